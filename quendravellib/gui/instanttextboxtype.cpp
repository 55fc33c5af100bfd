/*
 * Reads the size, placement and format keys itself and leaves the others to the text type, whose
 * text, font and orientation CreateWidget joins with them in a new box.
 */
#include "gui/instanttextboxtype.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "gui/instanttextbox.h"

CInstantTextBoxType::CInstantTextBoxType(CGraphics* pGraphics, CGuiManager* pManager)
    : CGuiTextType(pGraphics, pManager, "instanttextboxtype"), _iMaxWidth(0), _iMaxHeight(0), _bFixedSize(false), _iFormat(0)
{
}

CInstantTextBoxType::~CInstantTextBoxType() = default;

CInstantTextBox* CInstantTextBoxType::CreateWidget(CGuiManager* pManager, CGraphicsObject* pParent, const CIntPair& area)
{
    // The values are handed over at creation, so a key read later affects only boxes created after
    // it. The 16-bit limits widen without change, and a limit that was not read arrives as 0, for
    // which the object uses its own default size.
    return new CInstantTextBox(this, GetGraphics(), pManager, pParent, GetText(), GetFont(), _Position, _iMaxWidth,
                               _iMaxHeight, _BorderSize, _iFormat, GetOrientation(), area.x, area.y, _bFixedSize);
}

void CInstantTextBoxType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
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
    case _KEYWORD_FORMAT_:
        ReadFormat(reader, _iFormat);
        break;
    default:
        // textureFile among them.
        CGuiTextType::HandleToken(reader, iKey);
        break;
    }
}
