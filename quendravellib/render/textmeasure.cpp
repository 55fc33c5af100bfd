// The bitmap font's measuring: the widest line, the size of a wrapped block and a text cut
// to fit a box. None of them draws or changes the font.
#include "render/bitmapfonttype.h"

#include <algorithm>

// Follows explicit line feeds only and does not wrap; a carriage return without a glyph has no
// effect.
std::int32_t CBitmapFontType::GetTextWidth(const CString& sText)
{
    std::int32_t iLine = 0;
    std::int32_t iWidest = 0;
    const std::size_t iLength = sText.Length();
    for (std::size_t i = 0; i < iLength; ++i)
    {
        const unsigned char c = static_cast<unsigned char>(sText.GetAt(i));
        if (c == _COLOR_ESCAPE_)
        {
            ++i;
            continue;
        }
        if (c == _TAG_ESCAPE_)
        {
            // A tag is 24 wide and a currency sign 16, the same steps the pen takes in
            // DrawScreenText; these numbers must change together. A tag cut short by the end of
            // the text still counts in full, and the loop then ends.
            iLine += 24;
            i += 3;
            continue;
        }
        if (c == _CURRENCY_ESCAPE_)
        {
            iLine += 16;
            continue;
        }
        const CBitmapGlyph* pGlyph = _Glyphs.GetGlyph(c);
        if (pGlyph != nullptr)
        {
            iLine += Advance(sText, i);
            if (pGlyph->height == 0)
                iWidest = std::max(iWidest, iLine);
        }
        else if (c == '\n')
        {
            iWidest = std::max(iWidest, iLine);
            iLine = 0;
        }
    }
    return std::max(iWidest, iLine);
}

void CBitmapFontType::MeasureLine(const CString& sLine, std::vector<SCharacterWidth>& aWidths)
{
    const std::size_t iLength = sLine.Length();
    // One entry per character, so an index into the line is also an index into the widths.
    // Characters taken by an escape keep the default entry.
    aWidths.assign(iLength, SCharacterWidth());
    for (std::size_t i = 0; i < iLength; ++i)
    {
        const unsigned char c = static_cast<unsigned char>(sLine.GetAt(i));
        if (c == _COLOR_ESCAPE_)
        {
            ++i;
            continue;
        }
        if (c == _TAG_ESCAPE_)
        {
            aWidths[i].iAdvance = 24;
            i += 3;
            continue;
        }
        if (c == _CURRENCY_ESCAPE_)
        {
            aWidths[i].iAdvance = 16;
            continue;
        }
        if (const CBitmapGlyph* pGlyph = _Glyphs.GetGlyph(c))
        {
            aWidths[i].iAdvance = pGlyph->xAdvance;
            // The pair adjustment is kept apart from the plain advance: an xAdvance of 10 with an
            // Advance of 9 stores -1.
            aWidths[i].iKerning = Advance(sLine, i) - pGlyph->xAdvance;
            aWidths[i].bBlank = pGlyph->height == 0;
        }
    }
}

// Counts the breaks and the widest line without building the wrapped text. The result is the outer
// size, with the border added on both sides.
std::int32_t CBitmapFontType::MeasureTextBlock(const CString& sText, std::int32_t iMaxWidth, std::int32_t,
                                               const CIntPair& border, CPoint16Value& size)
{
    const std::int32_t iMax = iMaxWidth != 0 ? iMaxWidth : 320;
    const std::int32_t iInner = iMax - 2 * border.x;
    std::int32_t iLine = 0;
    std::int32_t iWord = 0;
    std::int32_t iBreaks = 0;
    std::int32_t iWidest = 0;
    const std::size_t iLength = sText.Length();
    for (std::size_t i = 0; i < iLength; ++i)
    {
        const unsigned char c = static_cast<unsigned char>(sText.GetAt(i));
        if (c == _COLOR_ESCAPE_)
        {
            ++i;
            continue;
        }
        const CBitmapGlyph* pGlyph = _Glyphs.GetGlyph(c);
        if (pGlyph != nullptr)
        {
            const std::int32_t iAdvance = Advance(sText, i);
            iLine += iAdvance;
            iWord += iAdvance;
            if (pGlyph->height == 0)
            {
                // The word that ran over opens the next line. With a limit of 200, a line at 190
                // and a word of 30 with its blank, iLine reaches 220, one break is counted and the
                // new line starts at 30.
                if (iLine > iMax)
                {
                    ++iBreaks;
                    iLine = iWord;
                }
                iWord = 0;
                iWidest = std::max(iWidest, iLine);
            }
            else if (static_cast<std::uint32_t>(iLine) >= static_cast<std::uint32_t>(iInner) && iWord > 50)
            {
                // A long word that reaches the bordered width is broken where it stands.
                ++iBreaks;
                iLine = 0;
                iWord = 0;
                iWidest = iInner;
            }
        }
        else if (c == '\n' || c == '\r')
        {
            iWidest = std::max(iWidest, iLine);
            ++iBreaks;
            iLine = 0;
            iWord = 0;
        }
    }
    iWidest = std::max(iWidest, iLine);
    // There is one line more than there are breaks, so an empty text still has the height of one
    // line. Two breaks at a line height of 16 with a border of 4 give 3 * 16 + 8 = 56.
    const std::int32_t iHeight = _Glyphs.GetLineHeight() * (iBreaks + 1) + 2 * border.y;
    size.x = static_cast<std::uint16_t>(iWidest + 2 * border.x);
    size.y = static_cast<std::uint16_t>(iHeight);
    return iHeight;
}

// Walks the text until a new line would pass the bottom of the box, then cuts there. A text that
// fits is returned unchanged.
void CBitmapFontType::FitText(const CString& sText, CString& sOut, std::int32_t iMaxWidth, std::int32_t iMaxHeight,
                              const CIntPair& border)
{
    const std::int32_t iWidth = (iMaxWidth != 0 ? iMaxWidth : 320) - 2 * border.x;
    const std::int32_t iHeightLimit = iMaxHeight - 2 * border.y;
    const std::int32_t iLineHeight = _Glyphs.GetLineHeight();
    sOut = sText;
    // The first line is counted from the start and not tested, so a box lower than one line does
    // not cut by itself. With a limit of 40 and a line height of 16, a second line (32) fits and a
    // third (48) sets the cut.
    std::int32_t iHeight = iLineHeight;
    std::int32_t iLine = 0;
    std::int32_t iRun = 0;
    const std::size_t iLength = sText.Length();
    std::size_t iCut = std::string::npos;
    for (std::size_t i = 0; i < iLength && iCut == std::string::npos; ++i)
    {
        const unsigned char c = static_cast<unsigned char>(sText.GetAt(i));
        if (c == _COLOR_ESCAPE_)
        {
            ++i;
            continue;
        }
        if (_Glyphs.GetGlyph(c) != nullptr)
        {
            const std::int32_t iAdvance = Advance(sText, i);
            iLine += iAdvance;
            iRun += iAdvance;
            if (iLine > iWidth)
            {
                iLine = iRun;
                iHeight += iLineHeight;
                if (iHeight > iHeightLimit)
                    iCut = i;
                iRun = 0;
            }
        }
        else if (c == '\n' || c == '\r')
        {
            iLine = 0;
            iRun = 0;
            iHeight += iLineHeight;
            if (iHeight > iHeightLimit)
                iCut = i;
        }
    }
    if (iCut == std::string::npos)
        return;
    // The first iCut characters, their last four " ..."; fewer kept characters take the
    // end of it, so nothing is written past them.
    static const char s_aDots[] = " ...";
    std::string sCut = sText.ToStdString().substr(0, iCut);
    const std::size_t iDots = std::min<std::size_t>(4, iCut);
    // The dots replace characters and do not lengthen the text: a cut at 10 keeps six characters
    // and adds the four of the ending, while a cut at 2 leaves just two dots.
    sCut.replace(iCut - iDots, iDots, s_aDots + (4 - iDots), iDots);
    sOut = CString(sCut);
}
