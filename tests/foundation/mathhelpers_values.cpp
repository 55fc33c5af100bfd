#include <gtest/gtest.h>

#include "foundation/mathhelpers.h"

TEST(MathNextPowerOfTwo, SmallestPowerNotBelow)
{
    struct SCase
    {
        std::uint32_t _iIn;
        std::uint32_t _iOut;
    };
    const SCase aCases[] = {
        {0, 1}, {1, 1}, {2, 2}, {3, 4}, {5, 8}, {8, 8}, {1025, 2048},
        {0x80000000u, 0x80000000u}, {0x7FFFFFFFu, 0x80000000u}, {0x80000001u, 0},
    };
    for (const SCase& c : aCases)
        EXPECT_EQ(NextPowerOfTwo(c._iIn), c._iOut) << c._iIn;
}

TEST(MathSineTable, WholeDegreesThroughSinglePrecisionConstants)
{
    FillSineTable();
    EXPECT_EQ(SineTable[0], 0.0f);
    EXPECT_EQ(SineTable[90], 1.0f);
    EXPECT_NE(SineTable[180], 0.0f);
    EXPECT_NEAR(SineTable[180], -1.6e-7f, 0.2e-7f);
    EXPECT_EQ(SineTable[30 + 90], SineTable[120]);
    EXPECT_NEAR(SineTable[30], 0.5f, 1e-6f);
    EXPECT_NEAR(SineTable[449], SineTable[89], 1e-6f);
    EXPECT_EQ(SineTable[270], -1.0f);
}
