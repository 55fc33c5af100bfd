// The ledger's pie on the harness: the slices handed on unchanged, the legend of labels and
// marks, the heading, and what Show, Hide and Close do.
#include <vector>

#include "gui/instanttextbox.h"
#include "ledger/ledgerpiechart.h"
#include "ledgertest.h"
#include "gui/fonttextobject.h"
#include "render/linegraphobject.h"
#include "render/piechartobject.h"

namespace
{
// Builds a pie chart from a list of slices on the harness and checks the objects it makes for
// drawing. Make fills the fixture's list, constructs the chart from it, empties the list again,
// then sets the heading, shows the chart and runs one frame. The tests read the result back
// through the chart's accessors: the pie object, the labels with their parallel swatches, and the
// heading box. Closing works in two steps: the chart's own lists empty at once, and the manager is
// asked about the objects after a further frame.
class PieTest : public ledgertest::LedgerTest
{
protected:
    CLedgerPieChart* Make(const std::vector<CLedgerPieSlice>& aSlices)
    {
        // The chart is given the address of this member, so the slices are copied here first.
        _aSlices = aSlices;
        CLedgerPieChart* pPie =
            new CLedgerPieChart(&_aSlices, &_Harness.Manager(), &_Harness.Graphics(), 80, 60, 400, 300, &_Owner);
        // The page may free its list at once: the chart read it while built.
        _aSlices.clear();
        pPie->SetHeading(CString("Religions"));
        pPie->Show();
        _Harness.Frame();
        return pPie;
    }

    std::vector<CLedgerPieSlice> _aSlices;
};
}

TEST_F(PieTest, SlicesGoToThePieUnchangedWithALegendLinePerSlice)
{
    CLedgerPieChart* pPie = Make({CLedgerPieSlice(CColor(1, 0, 0, 1), CString("Catholic"), 50),
                                  CLedgerPieSlice(CColor(0, 1, 0, 1), CString("Orthodox"), 20),
                                  CLedgerPieSlice(CColor(0, 0, 1, 1), CString("Sunni"), 10)});
    auto* pObject = dynamic_cast<CPieChartObject*>(pPie->GetPieObject());
    ASSERT_NE(pObject, nullptr);
    // 80 in all: not rescaled.
    ASSERT_EQ(pObject->GetSlices().size(), 3u);
    // The values 50, 20 and 10 add up to 80; scaled to a full circle the first would read 62
    // instead of 50.
    EXPECT_EQ(pObject->GetSlices()[0].percent, 50);
    EXPECT_EQ(pObject->GetSlices()[2].percent, 10);
    EXPECT_EQ(pObject->GetSize().x, 80);
    EXPECT_EQ(pObject->GetSize().y, 60);

    const std::vector<CInstantTextBox*>& apLabels = pPie->GetLabels();
    ASSERT_EQ(apLabels.size(), 3u);
    // The line height comes from a label itself, so the expected positions follow the font in use.
    const float h = static_cast<float>(apLabels[0]->GetSize().y);
    for (std::size_t i = 0; i < 3; ++i)
    {
        const CVector2 position = apLabels[i]->GetObject()->GetPosition();
        // The labels start at x = 350 and y = 160 and go down by one label height each: 160, 160 +
        // h, 160 + 2h.
        EXPECT_EQ(position.x, 400.0f - 80.0f + 30.0f) << i;
        EXPECT_EQ(position.y, 300.0f - 140.0f + h * static_cast<float>(i)) << i;
        auto* pMark = static_cast<CLineGraphObject*>(pPie->GetSwatches()[i]);
        // A mark is a horizontal line from 330 to 335, 20 to the left of its label, and its width
        // of 10 makes it a block.
        EXPECT_EQ(pMark->GetPoint(0).x, 330.0f);
        EXPECT_EQ(pMark->GetPoint(1).x, 335.0f);
        EXPECT_EQ(pMark->GetPoint(0).y, position.y + 8.0f);
        EXPECT_FLOAT_EQ(pMark->GetWidth(), 10.0f);
        EXPECT_TRUE(pMark->IsVisible());
    }
    EXPECT_EQ(apLabels[1]->GetText(), CString("Orthodox"));
    EXPECT_EQ(pPie->GetHeadingBox()->GetText(), CString("Religions"));
    // The heading shares the marks' left edge and stands 30 above the first label's 160.
    EXPECT_EQ(pPie->GetHeadingBox()->GetObject()->GetPosition().x, 330.0f);
    EXPECT_EQ(pPie->GetHeadingBox()->GetObject()->GetPosition().y, 130.0f);
    // Make calls Show once; construction, heading and frame add no further raise.
    EXPECT_EQ(_Owner._iRaised, 1);
}

TEST_F(PieTest, HideKeepsTheHeadingAndCloseRemovesEverythingOnce)
{
    CLedgerPieChart* pPie = Make({CLedgerPieSlice(CColor(1, 0, 0, 1), CString("Core"), 25),
                                  CLedgerPieSlice(CColor(0, 0, 1, 1), CString("Other"), 75)});
    pPie->Hide();
    EXPECT_TRUE(pPie->GetHeadingBox()->IsShown());
    EXPECT_FALSE(pPie->GetLabels()[0]->IsShown());
    EXPECT_FALSE(pPie->GetSwatches()[1]->IsVisible());
    pPie->Show();
    EXPECT_TRUE(pPie->GetLabels()[1]->IsShown());
    // Fetched before Close; afterwards it serves only as the address to ask the manager about.
    CInstantTextBox* pHeading = pPie->GetHeadingBox();
    pPie->Close();
    EXPECT_TRUE(pPie->GetLabels().empty());
    EXPECT_TRUE(pPie->GetSwatches().empty());
    EXPECT_EQ(pPie->GetPieObject(), nullptr);
    _Harness.Frame();
    EXPECT_FALSE(_Harness.Manager().HasObject(pHeading));
    EXPECT_FALSE(_Harness.Manager().HasObject(pPie));
}

TEST_F(PieTest, AnEmptyListDrawsNoSlice)
{
    CLedgerPieChart* pPie = Make({});
    auto* pObject = dynamic_cast<CPieChartObject*>(pPie->GetPieObject());
    // An empty list still makes a pie object, one with no slices in it.
    ASSERT_NE(pObject, nullptr);
    EXPECT_TRUE(pObject->GetSlices().empty());
    EXPECT_TRUE(pPie->GetLabels().empty());
    pPie->Close();
    _Harness.Frame();
}
