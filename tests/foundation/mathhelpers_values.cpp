/*
 * Checks the numeric helpers by value: the next power of two, the sine table in whole degrees,
 * powers of one half and integer powers. Expectations are exact where the result can be exact.
 * Roots are allowed a distance of two units in the last place, and some results are pinned to
 * their bit pattern so that every machine agrees. The sine table is shared state and has to be
 * filled before it is read.
 */
#include <gtest/gtest.h>

#include "foundation/mathhelpers.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

TEST(MathNextPowerOfTwo, SmallestPowerNotBelow)
{
    struct SCase
    {
        std::uint32_t _iIn;
        std::uint32_t _iOut;
    };
    // Zero gives 1, and a power of two gives itself. Above 0x80000000 no larger power fits into 32
    // bits, so 0x80000001 gives 0.
    const SCase aCases[] = {
        {0, 1}, {1, 1}, {2, 2}, {3, 4}, {5, 8}, {8, 8}, {1025, 2048},
        {0x80000000u, 0x80000000u}, {0x7FFFFFFFu, 0x80000000u}, {0x80000001u, 0},
    };
    for (const SCase& c : aCases)
        EXPECT_EQ(NextPowerOfTwo(c._iIn), c._iOut) << c._iIn;
}

TEST(MathSineTable, WholeDegreesThroughSinglePrecisionConstants)
{
    // Has to come first: the entries checked below are the ones this call writes.
    FillSineTable();
    EXPECT_EQ(SineTable[0], 0.0f);
    EXPECT_EQ(SineTable[90], 1.0f);
    // In single precision the angle lands slightly beyond pi, so the entry is about -1.6e-7 and
    // not zero. Code that compares it with zero would fail.
    EXPECT_NE(SineTable[180], 0.0f);
    EXPECT_NEAR(SineTable[180], -1.6e-7f, 0.2e-7f);
    EXPECT_EQ(SineTable[30 + 90], SineTable[120]);
    EXPECT_NEAR(SineTable[30], 0.5f, 1e-6f);
    // 449 is 360 + 89, so the table runs past a full turn and a cosine can be read 90 entries
    // further on for every degree up to 359.
    EXPECT_NEAR(SineTable[449], SineTable[89], 1e-6f);
    EXPECT_EQ(SineTable[270], -1.0f);
}

namespace
{
    // Distance in units of the last place between two finite doubles of the same sign.
    std::uint64_t UlpDistance(double a, double b)
    {
        std::uint64_t ia = 0;
        std::uint64_t ib = 0;
        // Copying the bytes gives the bit pattern without breaking the aliasing rules. For finite
        // doubles of one sign, neighbouring values have neighbouring patterns.
        std::memcpy(&ia, &a, sizeof(ia));
        std::memcpy(&ib, &b, sizeof(ib));
        // The smaller is taken from the larger because an unsigned difference would wrap around.
        return ia > ib ? ia - ib : ib - ia;
    }
}

TEST(MathHalfToThePower, ExactForWholeExponentsAndCloseToRootsElsewhere)
{
    // Whole exponents are exact, negative ones included.
    EXPECT_EQ(HalfToThePower(0.0), 1.0);
    EXPECT_EQ(HalfToThePower(1.0), 0.5);
    EXPECT_EQ(HalfToThePower(2.0), 0.25);
    EXPECT_EQ(HalfToThePower(-3.0), 8.0);
    // Two to the power of -1074 is the smallest positive double, so the result must not be flushed
    // to zero on the way there.
    EXPECT_EQ(HalfToThePower(1074.0), std::ldexp(1.0, -1074));
    // Against the correctly rounded square roots.
    EXPECT_LE(UlpDistance(HalfToThePower(0.5), std::sqrt(0.5)), 2u);
    EXPECT_LE(UlpDistance(HalfToThePower(0.25), std::sqrt(std::sqrt(0.5))), 2u);
    EXPECT_LE(UlpDistance(HalfToThePower(1.5), 0.5 * std::sqrt(0.5)), 2u);
    EXPECT_LE(UlpDistance(HalfToThePower(-0.5), std::sqrt(2.0)), 2u);
}

TEST(MathHalfToThePower, EndsOfTheRange)
{
    // Exponents far outside the range end in 0 or infinity, and a NaN comes back as a NaN.
    EXPECT_EQ(HalfToThePower(2000.0), 0.0);
    EXPECT_EQ(HalfToThePower(-2000.0), std::numeric_limits<double>::infinity());
    EXPECT_EQ(HalfToThePower(-1.0e300), std::numeric_limits<double>::infinity());
    EXPECT_EQ(HalfToThePower(std::numeric_limits<double>::infinity()), 0.0);
    EXPECT_TRUE(std::isnan(HalfToThePower(std::numeric_limits<double>::quiet_NaN())));
}

TEST(MathHalfToThePower, SameBitsAsEveryOtherMachine)
{
    // The one-day chances of the usual mean times (30, 360 and 365 days), pinned to the bit.
    const struct
    {
        double _fDays;
        std::uint64_t _iBits;
    } aCases[] = {
        {30.0, 0x3FEF44E4FB6C55D7ull},
        {360.0, 0x3FEFF03E0282170Full},
        {365.0, 0x3FEFF07537ACFB1Cull},
    };
    for (const auto& c : aCases)
    {
        // For 30 days the exponent is 1/30 and the result about 0.977.
        const double f = HalfToThePower(1.0 / c._fDays);
        std::uint64_t iBits = 0;
        std::memcpy(&iBits, &f, sizeof(iBits));
        // Compares patterns and not values, so even a difference in the last bit fails.
        EXPECT_EQ(iBits, c._iBits) << c._fDays;
    }
}

TEST(MathRaiseToInteger, MultipliesLeftToRight)
{
    EXPECT_EQ(RaiseToInteger(3.0, 0), 1.0);
    // An exponent of zero or below runs no multiplication: 3 to the power of -2 gives 1 here, not
    // 1/9.
    EXPECT_EQ(RaiseToInteger(3.0, -2), 1.0);
    EXPECT_EQ(RaiseToInteger(0.5, 3), 0.125);
    EXPECT_EQ(RaiseToInteger(0.9, 2), 0.9 * 0.9);
}
