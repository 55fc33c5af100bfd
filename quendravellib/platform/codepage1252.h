// CCodePage1252: the host's UTF-8 text (typed text, clipboard, file names shown) turned
// into the 8-bit code page 1252 bytes that the engine's text uses.
//
// A character outside the code page becomes '?'. A stray or cut-off byte gives one '?'
// and reading goes on at the next byte; an overlong form, a surrogate or a value beyond
// U+10FFFF gives one '?' for the whole sequence. Never reads past the given length.
#pragma once

#include <cstddef>
#include <string>

class CCodePage1252
{
public:
    static std::string FromUtf8(const char* pText, std::size_t iLength);
    static std::string FromUtf8(const std::string& sText);
    // The byte of one code point; '?' for none.
    static unsigned char FromCodePoint(unsigned int iCodePoint);
};
