#include "gui/editboxtype.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"

CEditBoxType::CEditBoxType(CGraphics* pGraphics, CGuiManager* pManager) : CGuiType(pGraphics, pManager), _iOrientation(0)
{
}

CEditBoxType::~CEditBoxType() = default;

void CEditBoxType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_BORDERSIZE_:
        reader.ReadObject(_BorderSize);
        break;
    case _KEYWORD_TEXTUREFILE_:
        ReadTextureFile(reader, _sTextureFile);
        break;
    case _KEYWORD_FONT_:
        reader.ReadString(_sFont);
        break;
    case _KEYWORD_TEXT_:
        ReadLocalisedText(reader, "editboxtype", _sText);
        break;
    case _KEYWORD_POSITION_:
        reader.ReadObject(_Position);
        break;
    case _KEYWORD_SIZE_:
        reader.ReadObject(_Size);
        break;
    case _KEYWORD_ORIENTATION_:
        reader.ReadString(_sOrientation);
        break;
    default:
        CGuiType::HandleToken(reader, iKey);
        break;
    }
}

void CEditBoxType::Resolve(const CGuiTypeMap&)
{
    _iOrientation = ReadOrientation(_sOrientation);
}

CString CEditBoxType::GetParent() const
{
    return CString();
}
