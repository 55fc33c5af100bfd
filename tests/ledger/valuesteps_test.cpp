// The stepped value range: snapping to the nearest allowed value and the remainder of the
// integer parts.
#include <gtest/gtest.h>

#include "ledger/valuesteps.h"

TEST(ValueStepsTest, SnapTakesTheNearestAllowedValueTheEarlierOnATie)
{
    struct SCase
    {
        double fFirst, fStep;
        std::uint32_t iCount;
        double fValue, fExpected;
    };
    // The allowed values are first + i * step for i below the count. The first rows allow 0 to
    // 1.0, and 0.375 lies midway between 0.25 and 0.5, so 0.25 wins. A step of -2 allows 10, 8 and
    // 6: 7.2 snaps to 8, and 1 stops at the end, 6.
    const SCase aCases[] = {
        {0, 0.25, 5, 0.3, 0.25}, {0, 0.25, 5, 0.375, 0.25}, {0, 0.25, 5, 2.0, 1.0}, {0, 0.25, 5, -1.0, 0},
        {10, -2, 3, 7.2, 8}, {10, -2, 3, 1, 6}, {10, -2, 3, 12, 10},
        // No allowed value: first.
        {3, 1, 0, 100, 3},
    };
    for (const SCase& c : aCases)
        EXPECT_EQ(CValueSteps(CFixedPoint(c.fFirst), CFixedPoint(c.fStep), c.iCount).Snap(CFixedPoint(c.fValue)).GetRaw(),
                  CFixedPoint(c.fExpected).GetRaw())
            << c.fFirst << " by " << c.fStep << " x" << c.iCount << " at " << c.fValue;
}

TEST(ValueStepsTest, RemainderOfTheIntegerPartsHasTheValuesSignAndAZeroStepGivesZero)
{
    // Both sides lose their fraction first: 7.8 and 3.9 become 7 and 3, the remainder is 1, and
    // its raw value is 1000. Steps of 0.9 and -0.5 become 0, which must not be divided by.
    const CValueSteps steps(CFixedPoint(0), CFixedPoint(3.9), 4);
    EXPECT_EQ(steps.Remainder(CFixedPoint(7.8)).GetRaw(), 1000);
    EXPECT_EQ(steps.Remainder(CFixedPoint(-7.8)).GetRaw(), -1000);
    EXPECT_EQ(CValueSteps(CFixedPoint(0), CFixedPoint(0.9), 4).Remainder(CFixedPoint(7.8)).GetRaw(), 0);
    EXPECT_EQ(CValueSteps(CFixedPoint(0), CFixedPoint(-0.5), 4).Remainder(CFixedPoint(-7.8)).GetRaw(), 0);
}
