/*
 * Checks how FormatMenCount prints a raw fixed-point strength as men: plain below 1000, with a
 * comma from there, in K from 100000.
 */
#include <gtest/gtest.h>

#include "military/mencount.h"

#include <cstdint>
#include <utility>

TEST(FormatMenCount, ShowsMenThousandsAndHundredsOfThousands)
{
    const std::pair<std::int32_t, const char*> CASES[] = {
        {0, "0"}, {850, "850"}, {999, "999"}, {1000, "1,000"}, {1005, "1,005"}, {12050, "12,050"}, {100000, "100K"},
        {153210, "153K"}};
    for (const auto& [iRaw, pText] : CASES)
        EXPECT_EQ(FormatMenCount(CFixedPoint::FromRaw(iRaw)).ToStdString(), pText) << iRaw;
}
