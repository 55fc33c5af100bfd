// CMapPoint: a persistent point of two floats on the world map, the form in which the
// positions file and the position editor keep city, port, trade and text positions.
// Script form: a block of "x" = number and "y" = number, written in that order; read in any
// order, a missing key leaving its coordinate as it was, any other key reported as
// unexpected. A plain value, copied freely.
#pragma once

#include "foundation/persistent.h"
#include "map/intpoint.h"

class CMapPoint : public CPersistent
{
public:
    CMapPoint();
    CMapPoint(float fX, float fY);
    explicit CMapPoint(const CIntPoint& point);
    CMapPoint(const CMapPoint& other) = default;
    CMapPoint& operator=(const CMapPoint& other) = default;
    CMapPoint& operator=(const CIntPoint& point);
    ~CMapPoint() override;

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    bool operator==(const CMapPoint& other) const;
    bool operator!=(const CMapPoint& other) const;
    // Both coordinates truncated toward zero.
    CIntPoint ToIntPoint() const;
    // (x, 0, y).
    void ToVector3(float* pOut) const;

    float x;    // map pixels, fractions allowed
    float y;
};

inline bool CMapPoint::operator==(const CMapPoint& other) const { return x == other.x && y == other.y; }
inline bool CMapPoint::operator!=(const CMapPoint& other) const { return !(*this == other); }
