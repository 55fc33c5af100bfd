// CLedgerRect: a rectangle of a ledger table, relative to the table's top left corner; a
// point lies inside only strictly between its edges.
#pragma once

#include <cstdint>

struct CLedgerRect
{
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    bool Contains(std::int32_t x, std::int32_t y) const { return left < x && x < right && top < y && y < bottom; }
    CLedgerRect Moved(std::int32_t x, std::int32_t y) const { return CLedgerRect{left + x, top + y, right + x, bottom + y}; }
};
