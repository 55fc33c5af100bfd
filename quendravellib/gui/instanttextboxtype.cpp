#include "gui/instanttextboxtype.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"

CInstantTextBoxType::CInstantTextBoxType(CGraphics* pGraphics, CGuiManager* pManager)
    : CGuiType(pGraphics, pManager), _iMaxWidth(0), _iMaxHeight(0), _bFixedSize(false), _iOrientation(0), _iFormat(0)
{
}

CInstantTextBoxType::~CInstantTextBoxType() = default;

void CInstantTextBoxType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_FONT_:
        reader.ReadString(_sFont);
        break;
    case _KEYWORD_TEXT_:
        ReadLocalisedText(reader, "instanttextboxtype", _sText);
        break;
    case _KEYWORD_MAXWIDTH_:
        reader.ReadUnsignedShort(_iMaxWidth);
        break;
    case _KEYWORD_MAXHEIGHT_:
        reader.ReadUnsignedShort(_iMaxHeight);
        break;
    case _KEYWORD_POSITION_:
        ReadPair16(reader, _Position);
        break;
    case _KEYWORD_BORDERSIZE_:
        ReadPair16(reader, _BorderSize);
        break;
    case _KEYWORD_FIXEDSIZE_:
        reader.ReadBool(_bFixedSize);
        break;
    case _KEYWORD_ORIENTATION_:
        reader.ReadString(_sOrientation);
        break;
    case _KEYWORD_FORMAT_:
        ReadFormat(reader, _iFormat);
        break;
    default:
        // textureFile among them.
        CGuiType::HandleToken(reader, iKey);
        break;
    }
}

void CInstantTextBoxType::Resolve(const CGuiTypeMap&)
{
    _iOrientation = ReadOrientation(_sOrientation);
}

CString CInstantTextBoxType::GetParent() const
{
    return CString();
}
