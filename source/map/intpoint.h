// CIntPoint: an integer pixel position of the province map (province centres, unit
// positions, path steps). A plain value, copied freely; x counts east, y counts down.
#pragma once

#include <cstdint>

class CIntPoint
{
public:
    CIntPoint();
    CIntPoint(std::int32_t iX, std::int32_t iY);

    void CopyFrom(const CIntPoint& other);
    CIntPoint Subtract(const CIntPoint& other) const;
    CIntPoint operator+(const CIntPoint& other) const;
    CIntPoint operator-(const CIntPoint& other) const;
    CIntPoint& operator+=(const CIntPoint& other);
    CIntPoint& operator-=(const CIntPoint& other);
    bool operator==(const CIntPoint& other) const;
    bool operator!=(const CIntPoint& other) const;

    // The square root of x squared plus y squared.
    double GetLength() const;
    // (x, 0, y): the map plane is the x-z plane of the scene.
    void ToVector3(float* pOut) const;
    // Each coordinate truncated toward zero.
    static CIntPoint FromFloatPoint(float fX, float fY);
    // Toward zero, saturated at the 32-bit range; 0 for a value that is no number.
    static std::int32_t TruncateToInt(float fValue);

    std::int32_t x;     // map pixels
    std::int32_t y;
};

inline bool CIntPoint::operator==(const CIntPoint& other) const { return x == other.x && y == other.y; }
inline bool CIntPoint::operator!=(const CIntPoint& other) const { return !(*this == other); }
