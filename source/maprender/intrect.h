// CIntRect: a rectangle of map pixels by its top-left corner and its size, as the map's
// refresh hands the changed regions to the border renderer. A plain value.
#pragma once

#include "foundation/intpair.h"

class CIntRect
{
public:
    CIntRect() = default;
    CIntRect(const CIntPair& position, const CIntPair& size) : _position(position), _size(size) {}

    // Rectangles that only touch count as overlapping.
    bool Touches(const CIntRect& other) const
    {
        return _position.x <= other._position.x + other._size.x && other._position.x <= _position.x + _size.x
            && _position.y <= other._position.y + other._size.y && other._position.y <= _position.y + _size.y;
    }
    bool operator==(const CIntRect& other) const
    {
        return _position.x == other._position.x && _position.y == other._position.y && _size.x == other._size.x
            && _size.y == other._size.y;
    }

    CIntPair _position;
    CIntPair _size;
};
