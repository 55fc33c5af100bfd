// CIntRect: a plain rectangle of two integer pairs, its top-left corner and its extent.
#pragma once

#include "foundation/intpair.h"

struct CIntRect
{
    CIntRect() = default;
    CIntRect(CIntPair position_, CIntPair size_) : position(position_), size(size_) {}

    CIntPair position;
    CIntPair size;
};
