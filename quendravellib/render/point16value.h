// CPoint16Value: a plain pair of unsigned 16-bit values, a size or position on the screen
// (what GetSize of a graphics object answers); no virtual operations, passed by value.
#pragma once

#include <cstdint>

struct CPoint16Value
{
    std::uint16_t x = 0;   // width or x
    std::uint16_t y = 0;   // height or y
};
