#include "platform/codepage1252.h"

namespace
{
// The code points of bytes 0x80 to 0x9F; 0 where the code page has no character.
const unsigned int g_aiHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};
}

unsigned char CCodePage1252::FromCodePoint(unsigned int iCodePoint)
{
    if (iCodePoint < 0x80 || (iCodePoint >= 0xA0 && iCodePoint <= 0xFF))
        return static_cast<unsigned char>(iCodePoint);
    for (unsigned int i = 0; i < 32; ++i)
    {
        if (g_aiHighControls[i] != 0 && g_aiHighControls[i] == iCodePoint)
            return static_cast<unsigned char>(0x80 + i);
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
        const bool bBad = iCodePoint < iMinimum || iCodePoint > 0x10FFFF
            || (iCodePoint >= 0xD800 && iCodePoint <= 0xDFFF);
        sResult.push_back(bBad ? '?' : static_cast<char>(FromCodePoint(iCodePoint)));
    }
    return sResult;
}
