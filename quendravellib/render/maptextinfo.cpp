/*
 * Fills a text description from a token stream, one key per HandleToken call. Values are stored as
 * they come, so a later key overwrites an earlier one, and position also adjusts the size already
 * held. Values of the wrong kind are reported or skipped, and reading goes on.
 */
#include "render/maptextinfo.h"

#include "foundation/keywords.h"
#include "foundation/lexer.h"
#include "foundation/persistentreader.h"

CMapTextInfo::CMapTextInfo() : _iFormat(0) {}

CMapTextInfo::CMapTextInfo(const CString& sText, const CIntRect& rect, const CString& sFont, const CColor& color,
                           std::int32_t iFormat)
    : _Color(color), _sFont(sFont), _sText(sText), _Position(rect.position), _Size(rect.size), _iFormat(iFormat)
{
}

CMapTextInfo::~CMapTextInfo() = default;

void CMapTextInfo::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_FONT_:
        reader.ReadString(_sFont);
        break;
    case _KEYWORD_TEXT_:
        reader.ReadString(_sText);
        break;
    case _KEYWORD_COLOR_:
    {
        if (!reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
        {
            reader.ReportMalformed();
            break;
        }
        _Color.Read(reader);
        // A value of more than four numbers leaves the rest of its block: it is stepped
        // over, so its tokens are not taken for keys of this block.
        CLexer& lexer = reader.GetLexer();
        int iDepth = 0;
        // Stops on the closing brace of the colour block without stepping past it. Depth counts
        // nested blocks, so in a rest of 5 { 6 } } the first closing brace only ends the inner
        // one.
        while (!lexer.GetToken().Is(_TOKEN_END_) && !(iDepth == 0 && lexer.GetToken().Is(_TOKEN_CLOSE_BRACE_)))
        {
            if (lexer.GetToken().Is(_TOKEN_OPEN_BRACE_))
                ++iDepth;
            else if (lexer.GetToken().Is(_TOKEN_CLOSE_BRACE_))
                --iDepth;
            // Ends the loop when no further token comes, as in a file cut off inside the block.
            if (reader.NextToken() == 0)
                break;
        }
        break;
    }
    case _KEYWORD_SIZE_:
        reader.ReadObject(_Size);
        break;
    case _KEYWORD_POSITION_:
    {
        // With position 10 and size 100, a new position of 30 gives size 100 + 10 - 30 = 80, and
        // the far corner stays at 110. The old position is needed for this, so it is replaced
        // last.
        CIntPair moved = _Position;
        reader.ReadObject(moved);
        // In unsigned arithmetic: outside numbers wrap instead of overflowing.
        _Size.x = static_cast<std::int32_t>(static_cast<std::uint32_t>(_Size.x) + static_cast<std::uint32_t>(_Position.x)
                                            - static_cast<std::uint32_t>(moved.x));
        _Size.y = static_cast<std::int32_t>(static_cast<std::uint32_t>(_Size.y) + static_cast<std::uint32_t>(_Position.y)
                                            - static_cast<std::uint32_t>(moved.y));
        _Position = moved;
        break;
    }
    case _KEYWORD_FORMAT_:
        if (reader.GetValue().Is(_KEYWORD_CENTRE_))
            _iFormat = 2;
        else if (reader.GetValue().Is(_KEYWORD_RIGHT_))
            _iFormat = 1;
        else if (reader.GetValue().Is(_KEYWORD_LEFT_))
            _iFormat = 0;
        else
            reader.SkipValue();
        break;
    default:
        reader.SkipValue();
        break;
    }
}
