// CIntPair: a persistent pair of signed 32-bit integers for positions and sizes (mouse
// positions and movements, the screen size, the resolution in the graphics settings).
// Written as the statements x and y; reading a block with only one of them leaves the other
// as it was.
#pragma once

#include "foundation/persistent.h"

#include <cstdint>

class CIntPair : public CPersistent
{
public:
    CIntPair();
    CIntPair(std::int32_t iX, std::int32_t iY);
    CIntPair(const CIntPair& other) = default;
    CIntPair& operator=(const CIntPair& other) = default;
    ~CIntPair() override;

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    bool operator==(const CIntPair& other) const;
    bool operator!=(const CIntPair& other) const;
    // Component-wise; a copy of the sum.
    CIntPair operator+=(const CIntPair& other);

    std::int32_t x;     // plain names: callers read them directly
    std::int32_t y;
};

inline bool CIntPair::operator==(const CIntPair& other) const { return x == other.x && y == other.y; }
inline bool CIntPair::operator!=(const CIntPair& other) const { return !(*this == other); }

inline CIntPair CIntPair::operator+=(const CIntPair& other)
{
    x += other.x;
    y += other.y;
    return *this;
}
