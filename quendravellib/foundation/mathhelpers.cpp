#include "foundation/mathhelpers.h"

#include <cmath>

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
