// The Unicode code point of a code page 1252 byte, the 8-bit text of the engine; 0 for the
// five bytes the code page leaves undefined.
#pragma once

#include <cstdint>

std::uint32_t CodePointOf1252(unsigned char cByte);
