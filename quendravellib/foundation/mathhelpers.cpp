#include "foundation/mathhelpers.h"

#include <cmath>
#include <limits>

float SineTable[SINE_TABLE_SIZE];

std::uint32_t NextPowerOfTwo(std::uint32_t n)
{
    if (n < 2)
        return 1;
    if (n > 0x80000000u)
        return 0;
    std::uint32_t iPower = 1;
    while (iPower < n)
        iPower <<= 1;
    return iPower;
}

double HalfToThePower(double x)
{
    // 0.5^x = 2^y with y = -x = k + f, k whole and 0 <= f < 1; 2^f = e^(f ln 2) by its series,
    // whose terms fall below the last place of the sum long before the twentieth.
    constexpr double LN_2 = 0.69314718055994530942;
    constexpr int SERIES_TERMS = 20;
    // Below 2^-1075 nothing is left, not even the smallest subnormal.
    constexpr double LOWEST_EXPONENT = -1080.0;
    // From 2^1024 on there is no double, and the exponent must fit an int.
    constexpr double HIGHEST_EXPONENT = 1024.0;
    const double y = -x;
    if (!(y >= LOWEST_EXPONENT))
        return y != y ? y : 0.0;
    if (y >= HIGHEST_EXPONENT)
        return std::numeric_limits<double>::infinity();
    const double k = std::floor(y);
    const double t = (y - k) * LN_2;
    double fSum = 1.0;
    for (int i = SERIES_TERMS; i >= 1; --i)
        fSum = 1.0 + (t / static_cast<double>(i)) * fSum;
    // Exact: only the exponent changes (or one rounding into the subnormals).
    return std::ldexp(fSum, static_cast<int>(k));
}

double RaiseToInteger(double fBase, int n)
{
    double fResult = 1.0;
    for (int i = 0; i < n; ++i)
        fResult *= fBase;
    return fResult;
}

void FillSineTable()
{
    constexpr float PI = 3.1415927f;
    constexpr float ONE_OVER_180 = 0.0055555557f;
    for (int i = 0; i < SINE_TABLE_SIZE; ++i)
    {
        const double fRadians = static_cast<double>(i) * static_cast<double>(PI) * static_cast<double>(ONE_OVER_180);
        SineTable[i] = static_cast<float>(std::sin(fRadians));
    }
}
