#include "foundation/fixedpoint.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <ostream>

namespace
{
    // The constants are single-precision on purpose: their float values belong to the
    // results that stored games and peers rely on.
    constexpr float HALF_THOUSANDTH = 0.0005f;
    constexpr float THOUSANDTH = 0.001f;
}

CFixedPoint::CFixedPoint(float fValue)
{
    const double fScaled = std::floor((static_cast<double>(fValue) + static_cast<double>(HALF_THOUSANDTH)) * 1000.0);
    // The comparison is false for a NaN, which then takes the out-of-range value too.
    if (fScaled >= -2147483648.0 && fScaled <= 2147483647.0)
        _iRaw = static_cast<std::int32_t>(fScaled);
    else
        _iRaw = std::numeric_limits<std::int32_t>::min();
}

CFixedPoint::CFixedPoint(double fValue)
{
    // Narrowed as a float parameter would narrow it; out-of-range doubles become infinities
    // explicitly rather than through an undefined conversion.
    float fNarrow;
    if (std::isnan(fValue))
        fNarrow = std::numeric_limits<float>::quiet_NaN();
    else if (fValue > static_cast<double>(FLT_MAX))
        fNarrow = std::numeric_limits<float>::infinity();
    else if (fValue < -static_cast<double>(FLT_MAX))
        fNarrow = -std::numeric_limits<float>::infinity();
    else
        fNarrow = static_cast<float>(fValue);
    *this = CFixedPoint(fNarrow);
}

double CFixedPoint::ToDouble() const
{
    return static_cast<double>(_iRaw) * static_cast<double>(THOUSANDTH);
}

std::ostream& operator<<(std::ostream& stream, CFixedPoint fValue)
{
    return stream << fValue.GetRaw();
}
