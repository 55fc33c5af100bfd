// The ledger's line graph on the harness: the lines from the plot points, the legend of two
// rows of four, the check boxes that take lines away and bring them back in series order,
// and the interface it lacks.
#include <random>
#include <string>
#include <vector>

#include "gui/checkbox.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/instanttextbox.h"
#include "ledger/ledgergraph.h"
#include "ledger/ledgergraphdata.h"
#include "ledgertest.h"
#include "render/linegraphobject.h"

namespace
{
// Tests call Fill before Make, because the graph is built on the raw pointer held by _pData. That
// data has to outlive the graph until its Close.
class GraphTest : public ledgertest::LedgerTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, as the lines below already use _Harness. A failed ASSERT in
        // SetUp makes googletest skip the test body, so no test runs with a null background.
        LedgerTest::SetUp();
        _pBackground = _Harness.Manager().CreateWindow(CString("graph_background"), nullptr);
        ASSERT_NE(_pBackground, nullptr);
        _pBackground->Show();
    }

    // n series "s0".."s<n-1>" of three samples, series i at value 4i.
    void Fill(int nSeries)
    {
        _pData = std::make_unique<CLedgerGraphData>();
        for (int i = 0; i < nSeries; ++i)
        {
            // The green part carries the series number, which LineSeries reads back. Series 2 gets
            // green 0.2 and the values 8, 9 and 10 for 1453 to 1455.
            CLedgerGraphSeries series(CColor(1.0f, 0.1f * i, 0.0f, 1.0f), CString("s" + std::to_string(i)));
            for (int k = 0; k < 3; ++k)
                series.AddPoint(1453 + k, 4 * i + k);
            _pData->AddSeries(series);
        }
        // The layout is computed once all series are in, since it derives the plot points from the
        // samples present at that moment.
        _pData->ComputeLayout();
        for (const char* pText : {"1454", "1455", "1456", "1457"})
            _pData->AddHorizontalLabel(CString(pText));
        for (const char* pText : {"30", "20", "10", "0"})
            _pData->AddVerticalLabel(CString(pText));
    }

    CLedgerGraph* Make(CWindow* pBackground = nullptr)
    {
        // The test never deletes the graph: after Close and a further frame the manager no longer
        // holds it, and _pGraph must not be used from then on.
        _pGraph = new CLedgerGraph(_pData.get(), &_Harness.Manager(), &_Harness.Graphics(), 640, 380, 100, 300,
                                   pBackground != nullptr ? pBackground : _pBackground, &_Owner);
        _pGraph->Show();
        _Harness.Frame();
        return _pGraph;
    }

    // The colours' green of the lines, which tells the series apart.
    std::vector<int> LineSeries() const
    {
        // Green times ten gives the series number back. Adding 0.5 before the cast rounds to the
        // nearest integer, as 0.1 has no exact float form and a product just under 3 would
        // otherwise be cut to 2.
        std::vector<int> aiSeries;
        for (CGraphicsObject* pObject : _pGraph->GetSeriesLines())
            aiSeries.push_back(static_cast<int>(static_cast<CLineGraphObject*>(pObject)->GetColour().GetGreen() * 10.0f + 0.5f));
        return aiSeries;
    }

    // The index is a series number and stays valid while lines are hidden, because the legend
    // keeps its entry when a line is taken away.
    CCheckBox* Box(int i) const { return _pGraph->GetLegendEntries()[static_cast<std::size_t>(i)]->FindCheckBox(CString("checkbox")); }

    CWindow* _pBackground = nullptr;
    std::unique_ptr<CLedgerGraphData> _pData;
    CLedgerGraph* _pGraph = nullptr;
};
}

TEST_F(GraphTest, LinesFollowThePlotPointsShiftedUpByHalfThePlotHeight)
{
    Fill(2);
    Make();
    ASSERT_EQ(_pGraph->GetSeriesLines().size(), 2u);
    auto* pLine = static_cast<CLineGraphObject*>(_pGraph->GetSeriesLines()[1]);
    const std::vector<CLedgerGraphSeries::CPoint>& aPlot = _pData->GetSeries()[1].GetPlotPoints();
    // A fatal check, since the loop reads aPlot by the line's own point count and would run past
    // the end if the line had more points.
    ASSERT_EQ(pLine->GetPointCount(), aPlot.size());
    for (std::uint32_t k = 0; k < pLine->GetPointCount(); ++k)
    {
        // The graph stands at (100, 300) with a height of 380, half of which is 190. The sample
        // (1454, 5) lies in the range 1453 to 1457 by 0 to 8, so its plot point is (160, 150) and
        // its place on screen is (260, 260).
        EXPECT_EQ(pLine->GetPoint(k).x, static_cast<float>(aPlot[k].first + 100));
        EXPECT_EQ(pLine->GetPoint(k).y, static_cast<float>(aPlot[k].second + 300 - 190));
    }
    EXPECT_FLOAT_EQ(pLine->GetWidth(), 2.0f);
    EXPECT_TRUE(pLine->IsVisible());
    // The names of the label boxes count from 1, so horizontal_3 holds the third label added.
    EXPECT_EQ(_pBackground->FindInstantTextBox(CString("horizontal_3"))->GetText(), CString("1455"));
    EXPECT_EQ(_pBackground->FindInstantTextBox(CString("vertical_4"))->GetText(), CString("0"));
    EXPECT_GE(_Owner._iRaised, 1);
}

TEST_F(GraphTest, EightSeriesMakeTwoLegendRowsOfFour)
{
    Fill(8);
    Make();
    const std::vector<CWindow*>& apEntries = _pGraph->GetLegendEntries();
    ASSERT_EQ(apEntries.size(), 8u);
    ASSERT_EQ(_pGraph->GetSwatches().size(), 8u);
    // Entry i stands in column i % 4 and row i / 4, with steps of 170 and 60 pixels. Entry 7 is in
    // column 3 of row 1: 30 + 3 x 170 = 540 across and 400 + 60 = 460 down.
    const CPoint16 first = apEntries[0]->GetPosition();
    EXPECT_EQ(first, CPoint16(30, 400));
    EXPECT_EQ(apEntries[3]->GetPosition(), CPoint16(30 + 3 * 170, 400));
    EXPECT_EQ(apEntries[4]->GetPosition(), CPoint16(30, 460));
    EXPECT_EQ(apEntries[7]->GetPosition(), CPoint16(30 + 3 * 170, 460));
    EXPECT_EQ(apEntries[5]->FindInstantTextBox(CString("legend_label"))->GetText(), CString("s5"));
    // Each swatch 30 pixels long, level, one entry further right than the one before.
    const auto* pFirst = static_cast<CLineGraphObject*>(_pGraph->GetSwatches()[0]);
    const auto* pSecond = static_cast<CLineGraphObject*>(_pGraph->GetSwatches()[1]);
    // Series 4 opens the second row, so its swatch returns to the x of the first one and lies a
    // row step lower.
    const auto* pFifth = static_cast<CLineGraphObject*>(_pGraph->GetSwatches()[4]);
    EXPECT_EQ(pFirst->GetPoint(1).x - pFirst->GetPoint(0).x, 30.0f);
    EXPECT_EQ(pFirst->GetPoint(0).y, pFirst->GetPoint(1).y);
    EXPECT_EQ(pSecond->GetPoint(0).x - pFirst->GetPoint(0).x, 170.0f);
    EXPECT_EQ(pFifth->GetPoint(0).x, pFirst->GetPoint(0).x);
    EXPECT_EQ(pFifth->GetPoint(0).y - pFirst->GetPoint(0).y, 60.0f);
    // Every box checked, and the template hidden again.
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(Box(i)->IsChecked());
    EXPECT_FALSE(_pBackground->FindWindow(CString("graph_entry"))->IsShown());
}

TEST_F(GraphTest, CheckBoxesTakeLinesAwayAndBringThemBackInSeriesOrder)
{
    Fill(4);
    Make();
    EXPECT_EQ(LineSeries(), (std::vector<int>{0, 1, 2, 3}));
    // Clearing the box of series 1 (what a click on it does).
    Box(1)->Uncheck();
    EXPECT_FALSE(Box(1)->IsChecked());
    EXPECT_EQ(LineSeries(), (std::vector<int>{0, 2, 3}));
    Box(3)->Uncheck();
    Box(0)->Uncheck();
    EXPECT_EQ(LineSeries(), (std::vector<int>{2}));
    // Box 3 is checked before box 1, yet the lines end up as 1, 2, 3: a returning line goes to its
    // place by series number and is not appended. Series 0 stays out, as its box is still clear.
    Box(3)->CheckAndNotify();
    Box(1)->CheckAndNotify();
    EXPECT_EQ(LineSeries(), (std::vector<int>{1, 2, 3}));
    Box(1)->Uncheck();
    Box(2)->Uncheck();
    Box(3)->Uncheck();
    EXPECT_TRUE(_pGraph->GetSeriesLines().empty());
    // Swatches and legend entries outlast their lines, or there would be no box left to bring a
    // line back with.
    EXPECT_EQ(_pGraph->GetSwatches().size(), 4u);
    EXPECT_EQ(_pGraph->GetLegendEntries().size(), 4u);
}

TEST_F(GraphTest, OneSampleAnAllZeroHistoryAndNoSeriesDrawWithoutDividingByZero)
{
    _pData = std::make_unique<CLedgerGraphData>();
    CLedgerGraphSeries one(CColor(1, 1, 1, 1), CString("one"));
    one.AddPoint(1454, 12);
    _pData->AddSeries(one);
    CLedgerGraphSeries zero(CColor(1, 0, 0, 1), CString("zero"));
    // Five samples share one year with the other series, so the history has no width at all until
    // the layout widens it.
    for (int k = 0; k < 5; ++k)
        zero.AddPoint(1454, 0);
    _pData->AddSeries(zero);
    _pData->ComputeLayout();
    Make();
    ASSERT_EQ(_pGraph->GetSeriesLines().size(), 2u);
    EXPECT_EQ(static_cast<CLineGraphObject*>(_pGraph->GetSeriesLines()[0])->GetPointCount(), 1u);
    // The graph is closed before _pData is replaced, because the assignment destroys the data the
    // graph was built on.
    _pGraph->Close();
    _Harness.Frame();

    _pData = std::make_unique<CLedgerGraphData>();
    // With no series there are no samples to take bounds from, and the graph still has to build on
    // the layout.
    _pData->ComputeLayout();
    Make();
    EXPECT_TRUE(_pGraph->GetSeriesLines().empty());
    EXPECT_TRUE(_pGraph->GetLegendEntries().empty());
}

TEST_F(GraphTest, AWindowWithoutTheChildrenLogsOneWarningAndDrawsNothing)
{
    Fill(3);
    CWindow* pBare = _Harness.Manager().CreateWindow(CString("graph_bare"), nullptr);
    ASSERT_NE(pBare, nullptr);
    Make(pBare);
    EXPECT_TRUE(_pGraph->IsBroken());
    EXPECT_TRUE(_pGraph->GetSeriesLines().empty());
    EXPECT_TRUE(_pGraph->GetSwatches().empty());
    // Entries are counted by the prefix of the message, so one warning per absent child would
    // fail. The names of two such children are then looked for in the log.
    int nWarnings = 0;
    for (const CMemoryLogTarget::SEntry& entry : _Harness.Log().GetEntries())
        if (entry._sText.Find(CString("Ledger graph:")) != CString::npos)
            ++nWarnings;
    EXPECT_EQ(nWarnings, 1);
    EXPECT_TRUE(_Harness.Log().Contains(CString("\"graph_entry\"")));
    EXPECT_TRUE(_Harness.Log().Contains(CString("\"vertical_4\"")));
}

TEST_F(GraphTest, CloseReleasesEachLineOnceAndStopsListening)
{
    Fill(3);
    Make();
    // The box is fetched now because Close empties the legend list. After the frame both pointers
    // are only handed to HasObject and not followed.
    CCheckBox* pBox = Box(0);
    _pGraph->Close();
    EXPECT_TRUE(_pGraph->GetSeriesLines().empty());
    EXPECT_TRUE(_pGraph->GetSwatches().empty());
    EXPECT_TRUE(_pGraph->GetLegendEntries().empty());
    // The data may go now: nothing calls the graph back.
    _pData.reset();
    _Harness.Frame();
    EXPECT_FALSE(_Harness.Manager().HasObject(_pGraph));
    EXPECT_FALSE(_Harness.Manager().HasObject(pBox));
}

TEST_F(GraphTest, RandomHistoriesBuildAndCloseCleanly)
{
    // A fixed seed gives the same histories in each run, so a failure can be repeated. Adding or
    // removing a draw changes all the later ones.
    std::mt19937 random(1588);
    for (int iRound = 0; iRound < 12; ++iRound)
    {
        _pData = std::make_unique<CLedgerGraphData>();
        const int nSeries = static_cast<int>(random() % 11);
        for (int s = 0; s < nSeries; ++s)
        {
            // The lists get independent lengths from 0 to 619, which covers empty series, unequal
            // pairs and histories above the 500 samples a series keeps.
            std::vector<std::int32_t> aiX(random() % 620), aiY(random() % 620);
            for (std::int32_t& x : aiX)
                x = static_cast<std::int32_t>(random());
            for (std::int32_t& y : aiY)
                y = static_cast<std::int32_t>(random());
            // Names repeat from the fourth series on (s % 3), so the graph has to cope with series
            // that share a name.
            _pData->AddSeries(CLedgerGraphSeries::FromLists(aiX, aiY, CColor(1, 1, 1, 1), CString("r" + std::to_string(s % 3))));
        }
        _pData->ComputeLayout();
        for (int i = 0; i < static_cast<int>(random() % 6); ++i)
            _pData->AddHorizontalLabel(CString("h"));
        Make();
        for (CGraphicsObject* pLine : _pGraph->GetSeriesLines())
            EXPECT_LE(static_cast<CLineGraphObject*>(pLine)->GetPointCount(), CLineGraphObject::_MAX_POINTS_);
        // The guard is needed because a round may have no series, and a remainder by zero is
        // undefined.
        if (!_pGraph->GetLegendEntries().empty())
            Box(static_cast<int>(random() % _pGraph->GetLegendEntries().size()))->Uncheck();
        // Closing with a line already taken away also covers the release of a partly hidden graph,
        // and it must come before the next round replaces the data.
        _pGraph->Close();
        _Harness.Frame();
    }
}
