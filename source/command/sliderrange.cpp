/*
 * Tests each value of a list against a closed range and stops at the first one outside.
 */
#include "command/sliderrange.h"

bool AreAllWithin(const std::vector<CFixedPoint>& afValues, CFixedPoint fLowest, CFixedPoint fHighest)
{
    for (CFixedPoint fValue : afValues)
    {
        if (fValue < fLowest || fValue > fHighest)
            return false;
    }
    return true;
}

bool AreAllWithin(const std::vector<std::int32_t>& aiValues, std::int32_t iLowest, std::int32_t iHighest)
{
    // An empty list passes; with bounds 0 and 5, both 0 and 5 pass.
    for (std::int32_t iValue : aiValues)
    {
        if (iValue < iLowest || iValue > iHighest)
            return false;
    }
    return true;
}
