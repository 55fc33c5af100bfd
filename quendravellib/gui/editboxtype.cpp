/*
 * Reads the values of an edit field from a definition, four keywords itself and the rest through
 * the base type, then builds widgets from what it has stored. The tokens must be read before
 * CreateWidget, which takes the values as they stand.
 */
#include "gui/editboxtype.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "gui/guieditbox.h"

CEditBoxType::CEditBoxType(CGraphics* pGraphics, CGuiManager* pManager) : CGuiTextType(pGraphics, pManager, "editboxtype")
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
    case _KEYWORD_POSITION_:
        reader.ReadObject(_Position);
        break;
    case _KEYWORD_SIZE_:
        reader.ReadObject(_Size);
        break;
    // The base gets every key not listed above; font, text and orientation come from its getters.
    default:
        CGuiTextType::HandleToken(reader, iKey);
        break;
    }
}

CGuiEditBox* CEditBoxType::CreateWidget(CGraphics* pGraphics, CGuiManager* pManager, CGraphicsObject* pParent,
                                        std::int32_t iAreaWidth, std::int32_t iAreaHeight)
{
    return new CGuiEditBox(this, pGraphics, pManager, _sTextureFile, GetFont(), _BorderSize.x, _BorderSize.y, _Position,
                           GetText(), _Size, pParent, GetOrientation(), iAreaWidth, iAreaHeight);
}
