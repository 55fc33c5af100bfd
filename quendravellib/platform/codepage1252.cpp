/*
 * Decodes UTF-8 one sequence at a time: the lead byte gives the number of following bytes and the
 * smallest code point that length may carry. The gathered code point then goes through
 * FromCodePoint. Each sequence or bad byte gives one output byte, so the result is never longer
 * than the input.
 */
#include "platform/codepage1252.h"

#include "foundation/codepoint1252.h"

unsigned char CCodePage1252::FromCodePoint(unsigned int iCodePoint)
{
    if (iCodePoint < 0x80 || (iCodePoint >= 0xA0 && iCodePoint <= 0xFF))
        return static_cast<unsigned char>(iCodePoint);
    // Only 0x80 to 0x9F differ from the code point of the same number, so they are searched; 0
    // from the table never matches.
    for (unsigned int i = 0x80; i < 0xA0; ++i)
    {
        const std::uint32_t iByteCode = CodePointOf1252(static_cast<unsigned char>(i));
        if (iByteCode != 0 && iByteCode == iCodePoint)
            return static_cast<unsigned char>(i);
    }
    return '?';
}

std::string CCodePage1252::FromUtf8(const std::string& sText)
{
    return FromUtf8(sText.data(), sText.size());
}

std::string CCodePage1252::FromUtf8(const char* pText, std::size_t iLength)
{
    std::string sResult;
    sResult.reserve(iLength);
    const unsigned char* p = reinterpret_cast<const unsigned char*>(pText);
    std::size_t i = 0;
    while (i < iLength)
    {
        const unsigned char c = p[i];
        std::size_t iCount = 0;
        unsigned int iCodePoint = 0;
        unsigned int iMinimum = 0;
        if (c < 0x80)
        {
            sResult.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        if ((c & 0xE0) == 0xC0)
        {
            iCount = 1;
            iCodePoint = c & 0x1F;
            iMinimum = 0x80;
        }
        else if ((c & 0xF0) == 0xE0)
        {
            iCount = 2;
            iCodePoint = c & 0x0F;
            iMinimum = 0x800;
        }
        else if ((c & 0xF8) == 0xF0)
        {
            iCount = 3;
            iCodePoint = c & 0x07;
            iMinimum = 0x10000;
        }
        else
        {
            sResult.push_back('?');
            ++i;
            continue;
        }
        std::size_t iRead = 0;
        // The length is tested before the byte is read. For E2 82 AC the lead leaves 2, then 0x82,
        // then 0x20AC, the euro sign.
        while (iRead < iCount && i + 1 + iRead < iLength && (p[i + 1 + iRead] & 0xC0) == 0x80)
        {
            iCodePoint = (iCodePoint << 6) | (p[i + 1 + iRead] & 0x3F);
            ++iRead;
        }
        if (iRead < iCount)
        {
            // A cut sequence: its lead byte is bad, the rest is read afresh.
            sResult.push_back('?');
            ++i;
            continue;
        }
        i += 1 + iCount;
        // C0 80 decodes to 0, below the minimum 0x80 for two bytes, so the pair gives one '?'.
        const bool bBad = iCodePoint < iMinimum || iCodePoint > 0x10FFFF
            || (iCodePoint >= 0xD800 && iCodePoint <= 0xDFFF);
        sResult.push_back(bBad ? '?' : static_cast<char>(FromCodePoint(iCodePoint)));
    }
    return sResult;
}
