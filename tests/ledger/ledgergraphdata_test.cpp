// The ledger graph's data: the rounded range, the plot points, and the histories that would
// divide by zero or read past an end.
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <vector>

#include "ledger/ledgergraphdata.h"

namespace
{
CLedgerGraphSeries Series(const std::vector<std::pair<int, int>>& aPoints, const char* pName = "s")
{
    CLedgerGraphSeries series(CColor(1, 1, 1, 1), CString(pName));
    for (const auto& point : aPoints)
        series.AddPoint(point.first, point.second);
    return series;
}

// The cases fill this struct by position, so the order left, right, bottom, top must stay as it
// is.
struct SRange
{
    int iLeft, iRight, iBottom, iTop;
};

// The data is taken by non-const reference because the getters give the new range only after
// ComputeLayout has stored it.
SRange Layout(CLedgerGraphData& data)
{
    data.ComputeLayout();
    return SRange{data.GetLeft(), data.GetRight(), data.GetBottom(), data.GetTop()};
}
}

TEST(LedgerGraphDataTest, TheRangeRoundsToMultiplesOfFour)
{
    struct SCase
    {
        std::vector<std::pair<int, int>> aPoints;
        SRange range;
    };
    // The left edge stays at the first year and the span is rounded up: 1453 to 1458 is 5 years,
    // becomes 8 and ends at 1461. Values round outward instead, the bottom down and the top up.
    // The negative cases matter because integer division cuts toward zero: -3 / 4 is 0, which
    // would put the bottom above the sample, where -4 is expected.
    const SCase aCases[] = {
        {{{1453, 1}, {1454, 13}}, {1453, 1457, 0, 16}},
        {{{1453, 6}, {1454, 13}}, {1453, 1457, 4, 16}},
        {{{1453, -3}, {1454, 5}}, {1453, 1457, -4, 8}},
        {{{1453, 3}, {1454, 16}}, {1453, 1457, 0, 16}},
        {{{1453, 1}, {1458, 2}}, {1453, 1461, 0, 4}},
        {{{1453, 1}, {1457, 2}}, {1453, 1457, 0, 4}},
        {{{1453, -7}, {1456, -5}}, {1453, 1457, -8, -4}},
    };
    for (const SCase& c : aCases)
    {
        CLedgerGraphData data;
        data.AddSeries(Series(c.aPoints));
        const SRange range = Layout(data);
        EXPECT_EQ(range.iLeft, c.range.iLeft);
        EXPECT_EQ(range.iRight, c.range.iRight);
        EXPECT_EQ(range.iBottom, c.range.iBottom);
        EXPECT_EQ(range.iTop, c.range.iTop);
    }
}

TEST(LedgerGraphDataTest, PlotPointsGrowDownwardAndTruncateTowardZero)
{
    CLedgerGraphData data;
    // The years are out of order on purpose of the check below: plot points keep the order in
    // which samples were added and are not sorted.
    data.AddSeries(Series({{1453, 0}, {1455, 16}, {1454, 5}, {1457, 1}}));
    data.ComputeLayout();
    // The range is 1453 to 1457 by 0 to 16 on a plot of 640 by 400. For (1454, 5), x is 640 x 1 /
    // 4 = 160 and y is 400 - 400 x 5 / 16 = 275.
    const std::vector<CLedgerGraphSeries::CPoint> aExpected = {{0, 400}, {320, 0}, {160, 275}, {640, 375}};
    EXPECT_EQ(data.GetSeries()[0].GetPlotPoints(), aExpected);
    // A second layout replaces the points.
    data.ComputeLayout();
    // A layout that appended would leave eight points here.
    EXPECT_EQ(data.GetSeries()[0].GetPlotPoints().size(), 4u);
}

TEST(LedgerGraphDataTest, HistoriesThatWouldDivideByZeroGetAWidenedRange)
{
    struct SCase
    {
        const char* pName;
        std::vector<std::pair<int, int>> aPoints;
        SRange range;
        CLedgerGraphSeries::CPoint firstPlot;
    };
    // With a single year the left edge moves back by one before the span is rounded, so 1454 gives
    // 1453 to 1457 and the sample lands at x = 160. A lone 7 already gets 4 to 8 from rounding,
    // but zeros round to 0 both ways and are widened to -4 to 4, which puts them at mid-height, y
    // = 200.
    const SCase aCases[] = {
        // The first yearly sample: one year, one value.
        {"one sample", {{1454, 7}}, {1453, 1457, 4, 8}, {160, 100}},
        {"all zero", {{1454, 0}, {1455, 0}, {1456, 0}}, {1454, 1458, -4, 4}, {0, 200}},
        {"one zero", {{1454, 0}}, {1453, 1457, -4, 4}, {160, 200}},
        {"same year", {{1460, 3}, {1460, 9}}, {1459, 1463, 0, 12}, {160, 300}},
    };
    for (const SCase& c : aCases)
    {
        CLedgerGraphData data;
        data.AddSeries(Series(c.aPoints));
        const SRange range = Layout(data);
        EXPECT_EQ(range.iLeft, c.range.iLeft) << c.pName;
        EXPECT_EQ(range.iRight, c.range.iRight) << c.pName;
        EXPECT_EQ(range.iBottom, c.range.iBottom) << c.pName;
        EXPECT_EQ(range.iTop, c.range.iTop) << c.pName;
        EXPECT_EQ(data.GetSeries()[0].GetPlotPoints()[0], c.firstPlot) << c.pName;
    }
}

TEST(LedgerGraphDataTest, NoSeriesAndAnEmptyFirstSeriesLeaveTheBoundsToRealSamples)
{
    CLedgerGraphData none;
    const SRange empty = Layout(none);
    // Only the order of the bounds is required here: a range of zero size would bring back the
    // division by zero.
    EXPECT_LT(empty.iLeft, empty.iRight);
    EXPECT_LT(empty.iBottom, empty.iTop);

    CLedgerGraphData data;
    // The empty series comes first, so bounds seeded from the first series without looking for a
    // sample would go wrong. The span of 4 years stays as it is, and 30 rounds up to 32.
    data.AddSeries(Series({}, "empty"));
    data.AddSeries(Series({{1500, 20}, {1504, 30}}, "full"));
    const SRange range = Layout(data);
    EXPECT_EQ(range.iLeft, 1500);
    EXPECT_EQ(range.iRight, 1504);
    EXPECT_EQ(range.iBottom, 20);
    EXPECT_EQ(range.iTop, 32);
    EXPECT_TRUE(data.GetSeries()[0].GetPlotPoints().empty());
}

TEST(LedgerGraphDataTest, ASeriesKeepsItsLast500SamplesAndListsOfUnequalLengthPairUp)
{
    CLedgerGraphData data;
    std::vector<std::pair<int, int>> aPoints;
    // Of the samples 0 to 599 the oldest 100 are dropped, so the first one kept is (1100, 100).
    // The smallest x must follow the kept samples, or the graph would leave room for years it no
    // longer draws.
    for (int i = 0; i < 600; ++i)
        aPoints.emplace_back(1000 + i, i);
    data.AddSeries(Series(aPoints));
    data.ComputeLayout();
    ASSERT_EQ(data.GetSeries()[0].GetRawPoints().size(), 500u);
    EXPECT_EQ(data.GetSeries()[0].GetRawPoints().front(), (CLedgerGraphSeries::CPoint{1100, 100}));
    EXPECT_EQ(data.GetMinX(), 1100);
    EXPECT_EQ(data.GetSeries()[0].GetPlotPoints().size(), 500u);

    // Pairs are formed up to the end of the shorter list, and the surplus is ignored whichever
    // list is longer.
    const CLedgerGraphSeries longX =
        CLedgerGraphSeries::FromLists({1453, 1454, 1455, 1456}, {5, 6}, CColor(1, 0, 0, 1), CString("x longer"));
    EXPECT_EQ(longX.GetRawPoints(), (std::vector<CLedgerGraphSeries::CPoint>{{1453, 5}, {1454, 6}}));
    const CLedgerGraphSeries longY =
        CLedgerGraphSeries::FromLists({1453}, {5, 6, 7}, CColor(1, 0, 0, 1), CString("y longer"));
    EXPECT_EQ(longY.GetRawPoints().size(), 1u);
}

TEST(LedgerGraphDataTest, RandomHistoriesStayInsideTheirRangeWithoutOverflow)
{
    std::mt19937 random(1492);
    // The extremes strain the rounding and the spans: 2147483647 rounded up to a multiple of four
    // would be 2147483648, which no longer fits in 32 bits, while 2147483644 is the largest
    // multiple that does.
    const std::int32_t aiExtremes[] = {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
                                       0, -1, 1, 2147483644, -2147483647};
    for (int iRound = 0; iRound < 200; ++iRound)
    {
        CLedgerGraphData data;
        const int nSeries = static_cast<int>(random() % 4);
        for (int s = 0; s < nSeries; ++s)
        {
            std::vector<std::int32_t> aiX, aiY;
            const int nX = static_cast<int>(random() % 700);
            const int nY = static_cast<int>(random() % 700);
            // The generator is captured by reference, so each call advances the one shared state.
            auto value = [&]()
            {
                // About one value in four is an extreme, the rest lie in -1000 to 1000. The cast
                // comes before the subtraction, which would wrap around in the generator's
                // unsigned type.
                return random() % 4 == 0 ? aiExtremes[random() % 7] : static_cast<std::int32_t>(random() % 2001) - 1000;
            };
            for (int i = 0; i < nX; ++i)
                aiX.push_back(value());
            for (int i = 0; i < nY; ++i)
                aiY.push_back(value());
            data.AddSeries(CLedgerGraphSeries::FromLists(aiX, aiY, CColor(), CString("r")));
        }
        data.ComputeLayout();
        // Fatal checks, as the remaining ones mean little for an empty or inverted range.
        ASSERT_LT(data.GetLeft(), data.GetRight());
        ASSERT_LT(data.GetBottom(), data.GetTop());
        // The remainder also works below zero: -8 % 4 is 0, while -7 % 4 is -3.
        EXPECT_EQ(data.GetTop() % 4, 0);
        EXPECT_EQ(data.GetBottom() % 4, 0);
        for (const CLedgerGraphSeries& series : data.GetSeries())
        {
            ASSERT_LE(series.GetRawPoints().size(), 500u);
            // Each kept sample needs exactly one plot point, even when it shares its year or value
            // with others.
            ASSERT_EQ(series.GetPlotPoints().size(), series.GetRawPoints().size());
        }
    }
}
