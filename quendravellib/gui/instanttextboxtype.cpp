#include "gui/instanttextboxtype.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"

CInstantTextBoxType::CInstantTextBoxType(CGraphics* pGraphics, CGuiManager* pManager)
    : CGuiTextType(pGraphics, pManager, "instanttextboxtype"), _iMaxWidth(0), _iMaxHeight(0), _bFixedSize(false), _iFormat(0)
{
}

CInstantTextBoxType::~CInstantTextBoxType() = default;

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
