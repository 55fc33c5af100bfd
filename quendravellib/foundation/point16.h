// CPoint16: a persistent pair of unsigned 16-bit values, the position or size of a viewport
// rectangle. Written as the statements x and y (integers); reading stores the keys it knows
// and hands every other key to CPersistent, and a key it does not read leaves its value.
#pragma once

#include <cstdint>

#include "foundation/persistent.h"

class CPoint16 : public CPersistent
{
public:
    CPoint16();
    CPoint16(std::uint16_t iX, std::uint16_t iY);
    CPoint16(const CPoint16& other) = default;
    CPoint16& operator=(const CPoint16& other) = default;
    ~CPoint16() override;

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    bool operator==(const CPoint16& other) const;
    bool operator!=(const CPoint16& other) const;

    std::uint16_t x;    // plain names: the keys they are written under
    std::uint16_t y;
};

inline bool CPoint16::operator==(const CPoint16& other) const { return x == other.x && y == other.y; }
inline bool CPoint16::operator!=(const CPoint16& other) const { return !(*this == other); }
