/*
 * Reads the values of a text box from a definition and builds boxes from them. HandleToken stores
 * the value of one key per call and passes keys it does not know to the base class; CreateWidget
 * then hands the collected values to a new CTextBox. Each call makes a separate box, and the text
 * blocks stay here and are not passed on.
 */
#include "gui/textboxtype.h"

#include "foundation/keywords.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "gui/textbox.h"
#include "render/maptextinfo.h"

#include <ostream>

CTextBoxType::CTextBoxType(CGraphics* pGraphics, CGuiManager* pManager)
    : CGuiTextType(pGraphics, pManager, "textboxtype"), _iMaxWidth(0), _iMaxHeight(0), _bFixedSize(false), _iFormat(0)
{
}

CTextBoxType::~CTextBoxType()
{
    _TextBlocks.DeleteAll();
}

CTextBox* CTextBoxType::CreateWidget(CGraphics* pGraphics, CGuiManager* pManager, CGraphicsObject* pParent,
                                     std::int32_t iAreaWidth, std::int32_t iAreaHeight)
{
    // Packs the two halves the way CTextBox::Place unpacks them: x = 10 and y holding the bits of
    // -10 give 0xFFF6000A.
    const std::uint32_t iPosition = static_cast<std::uint32_t>(_Position.x) | (static_cast<std::uint32_t>(_Position.y) << 16);
    const CIntPair border(static_cast<std::int16_t>(_BorderSize.x), static_cast<std::int16_t>(_BorderSize.y));
    return new CTextBox(this, pGraphics, pManager, pParent, GetName(), GetFont(), _sTextureFile, _iMaxWidth, _iMaxHeight,
                        border, iPosition, GetText(), _iFormat, _bFixedSize, GetOrientation(), iAreaWidth, iAreaHeight);
}

void CTextBoxType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_POSITION_:
        reader.ReadObject(_Position);
        break;
    case _KEYWORD_TEXTUREFILE_:
        ReadTextureFile(reader, _sTextureFile);
        break;
    case _KEYWORD_MAXWIDTH_:
        reader.ReadUnsignedShort(_iMaxWidth);
        break;
    case _KEYWORD_MAXHEIGHT_:
        reader.ReadUnsignedShort(_iMaxHeight);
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
    case _KEYWORD_TEXTBLOCK_:
    {
        // The read is judged by the growth of the error list, which may already hold errors from
        // earlier keys: 2 before and 2 after keeps the block, 2 and 3 drops it. The braces are
        // needed because later case labels may not jump past these initialised locals.
        const std::size_t iErrorsBefore = reader.GetErrorList().size();
        CMapTextInfo* pBlock = new CMapTextInfo();
        reader.ReadObject(*pBlock);
        if (reader.GetErrorList().size() == iErrorsBefore)
            _TextBlocks.AddTail(pBlock);
        else
        {
            delete pBlock;
            CLogStream("textboxtype", __LINE__, _LOG_KERNEL_DEBUG_)
                << "Error reading textblock in file " << GetFileName(reader) << std::endl;
        }
        break;
    }
    default:
        CGuiTextType::HandleToken(reader, iKey);
        break;
    }
}
