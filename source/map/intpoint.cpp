/*
 * Does integer arithmetic on pixel positions and converts them to and from floating point.
 */
#include "map/intpoint.h"

#include <cmath>
#include <cstdint>

CIntPoint::CIntPoint() : x(0), y(0) {}

CIntPoint::CIntPoint(std::int32_t iX, std::int32_t iY) : x(iX), y(iY) {}

void CIntPoint::CopyFrom(const CIntPoint& other)
{
    x = other.x;
    y = other.y;
}

CIntPoint CIntPoint::Subtract(const CIntPoint& other) const
{
    return CIntPoint(x - other.x, y - other.y);
}

CIntPoint CIntPoint::operator+(const CIntPoint& other) const
{
    return CIntPoint(x + other.x, y + other.y);
}

CIntPoint CIntPoint::operator-(const CIntPoint& other) const
{
    return Subtract(other);
}

CIntPoint& CIntPoint::operator+=(const CIntPoint& other)
{
    x += other.x;
    y += other.y;
    return *this;
}

CIntPoint& CIntPoint::operator-=(const CIntPoint& other)
{
    x -= other.x;
    y -= other.y;
    return *this;
}

double CIntPoint::GetLength() const
{
    // The squares are taken in double, because as 32-bit integers they would overflow from a
    // coordinate of 46341 on.
    const double fX = x;
    const double fY = y;
    return std::sqrt(fX * fX + fY * fY);
}

void CIntPoint::ToVector3(float* pOut) const
{
    pOut[0] = static_cast<float>(x);
    pOut[1] = 0.0f;
    pOut[2] = static_cast<float>(y);
}

// NaN fails the first comparison, so the negated test catches it and answers 0. The bound is the
// largest float below 2 to the power of 31; the bound itself already saturates. Within the range
// 3.9 gives 3 and -3.9 gives -3.
std::int32_t CIntPoint::TruncateToInt(float fValue)
{
    // Positions come from files: a value beyond the 32-bit range (or no number) must not
    // reach the conversion, whose result would be undefined.
    if (!(fValue > -2147483520.0f))
        return fValue != fValue ? 0 : INT32_MIN;
    if (!(fValue < 2147483520.0f))
        return INT32_MAX;
    return static_cast<std::int32_t>(fValue);
}

CIntPoint CIntPoint::FromFloatPoint(float fX, float fY)
{
    return CIntPoint(TruncateToInt(fX), TruncateToInt(fY));
}
