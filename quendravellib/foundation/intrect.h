// CIntRect: a plain rectangle of two integer pairs, its top-left corner and its extent (the map
// text placements, the map's changed regions handed to the border renderer).
#pragma once

#include "foundation/intpair.h"

struct CIntRect
{
    CIntRect() = default;
    CIntRect(CIntPair position_, CIntPair size_) : position(position_), size(size_) {}

    // Rectangles that only touch count as overlapping.
    bool Touches(const CIntRect& other) const
    {
        return position.x <= other.position.x + other.size.x && other.position.x <= position.x + size.x
            && position.y <= other.position.y + other.size.y && other.position.y <= position.y + size.y;
    }
    bool operator==(const CIntRect& other) const
    {
        return position.x == other.position.x && position.y == other.position.y && size.x == other.size.x && size.y == other.size.y;
    }

    CIntPair position;
    CIntPair size;
};
