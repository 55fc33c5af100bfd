// CRect16: a viewport rectangle of two 16-bit points, its position and its size; a value.
#pragma once

#include "foundation/point16.h"

class CRect16
{
public:
    CRect16();
    CRect16(const CPoint16& position, const CPoint16& size);

    CPoint16 position;   // top-left corner in pixels
    CPoint16 size;       // width and height in pixels
};
