// The ledger's widgets drawn by the OpenGL back end under SDL's offscreen driver, over the
// bundled interface the world generator writes (interface/ledger.gui and ledger.gfx with the
// shield strip): a pie of 25 and 75 percent, a graph of two series with one of them cleared
// again, and a page of a sortable table with shields beside both. Each frame is also saved
// as a bitmap in the temporary folder (QEV_SCREENSHOT_DIR when set) for a look at it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/checkbox.h"
#include "gui/fixedwindow.h"
#include "gui/icon.h"
#include "gui/positiontype.h"
#include "ledger/graphicaltableledger.h"
#include "ledger/ledgergraph.h"
#include "ledger/ledgergraphdata.h"
#include "ledger/ledgerpiechart.h"
#include "ledger/ledgertabledata.h"
#include "ledger/ledgerwidgetowner.h"
#include "pixeltest.h"
#include "render/scene.h"

using namespace pixeltest;

namespace
{
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 768;

class CNoOwner : public CLedgerWidgetOwner
{
public:
    void OnRowClicked(CLedgerCell, CMouse*) override {}
    void RaiseControls() override {}
};

class LedgerPixelsTest : public GlGraphicsTest
{
protected:
    void SetUp() override
    {
        Open("ledger", WIDTH, HEIGHT, "interface/interface.gfx");
        ASSERT_NE(_pGraphics, nullptr);
        ASSERT_TRUE(ReadGfx("interface/fonts.gfx").IsEmpty());
        ASSERT_TRUE(ReadGfx("interface/ledger.gfx").IsEmpty());
        // The generated interface, read from the game folder (the test runs in it).
        const std::string sGui = ReadText("interface/ledger.gui");
        ASSERT_FALSE(sGui.empty());
        ASSERT_TRUE(OpenCoreGui(_pManager, _Language, sGui.c_str(), "interface/ledger.gui").IsEmpty());
    }

    void TearDown() override
    {
        delete _pManager;
        Close();
    }

    CLedgerPieChart* MakePie(int iCentreX, int iCentreY)
    {
        _aSlices = {CLedgerPieSlice(CColor(0.9f, 0.1f, 0.1f, 1.0f), CString("Core"), 25),
                    CLedgerPieSlice(CColor(0.1f, 0.2f, 0.9f, 1.0f), CString("Other"), 75)};
        auto* pPie = new CLedgerPieChart(&_aSlices, _pManager, _pGraphics, 100, 100, iCentreX, iCentreY, &_Owner);
        pPie->SetHeading(CString("Provinces"));
        pPie->Show();
        return pPie;
    }

    // Two series over 1453 to 1457 in a range of 4 to 12: white at 10, red at 6.
    CLedgerGraph* MakeGraph(CWindow*& pBackground)
    {
        _pGraphData = std::make_unique<CLedgerGraphData>();
        CLedgerGraphSeries white(CColor(1, 1, 1, 1), CString("Sweden"));
        CLedgerGraphSeries red(CColor(1, 0, 0, 1), CString("Denmark"));
        for (int k = 0; k < 5; ++k)
        {
            white.AddPoint(1453 + k, k == 0 ? 4 : 10);
            red.AddPoint(1453 + k, k == 0 ? 12 : 6);
        }
        _pGraphData->AddSeries(white);
        _pGraphData->AddSeries(red);
        _pGraphData->ComputeLayout();
        for (const char* pText : {"1454", "1455", "1456", "1457"})
            _pGraphData->AddHorizontalLabel(CString(pText));
        for (const char* pText : {"12", "10", "8", "6"})
            _pGraphData->AddVerticalLabel(CString(pText));
        pBackground = _pManager->CreateWindow(CString("graph_background"), &_Scene);
        EXPECT_NE(pBackground, nullptr);
        if (pBackground == nullptr)
            return nullptr;
        pBackground->Show();
        auto* pGraph = new CLedgerGraph(_pGraphData.get(), _pManager, _pGraphics, 640, 380, 100, 300, pBackground,
                                        &_Owner);
        pGraph->Show();
        return pGraph;
    }

    CLanguageSetting _Language;
    CGuiManager* _pManager = nullptr;
    CScene _Scene;
    CNoOwner _Owner;
    std::vector<CLedgerPieSlice> _aSlices;
    std::unique_ptr<CLedgerGraphData> _pGraphData;
};
}

TEST_F(LedgerPixelsTest, APieOfAQuarterAndThreeQuarters)
{
    MakePie(500, 300);
    DrawScreen("ledger-pie");
    // The pie object's origin is the lower left of its box: the centre stands a radius lower.
    const int cx = 500;
    const int cy = 300 + 100;
    const std::uint32_t iRed = Rgb(229, 25, 25);
    const std::uint32_t iBlue = Rgb(25, 51, 229);
    // Counter-clockwise from the right: the first quarter red, the rest blue.
    EXPECT_TRUE(Near(At(cx + 40, cy - 40), iRed, 4));
    EXPECT_TRUE(Near(At(cx + 80, cy - 10), iRed, 4));
    EXPECT_TRUE(Near(At(cx - 40, cy - 40), iBlue, 4));
    EXPECT_TRUE(Near(At(cx - 40, cy + 40), iBlue, 4));
    EXPECT_TRUE(Near(At(cx + 40, cy + 40), iBlue, 4));
    EXPECT_FALSE(Lit(At(cx + 90, cy - 90)));
    // The legend's marks, 10 pixels thick, 10 to 15 right of the pie's left edge, level
    // with the labels from 132 above the centre line it was given.
    EXPECT_TRUE(Near(At(500 - 100 + 12, 300 - 132), iRed, 4));
}

TEST_F(LedgerPixelsTest, TwoSeriesAndOneClearedAgain)
{
    CWindow* pBackground = nullptr;
    CLedgerGraph* pGraph = MakeGraph(pBackground);
    ASSERT_NE(pGraph, nullptr);
    ASSERT_FALSE(pGraph->IsBroken());
    DrawScreen("ledger-graph");
    // Plot y 100 and 300 of 400, then origin 300 less 190: rows 210 and 410.
    for (int x : {300, 500, 700})
    {
        EXPECT_TRUE(Near(At(x, 210), Rgb(255, 255, 255), 4)) << x;
        EXPECT_TRUE(Near(At(x, 410), Rgb(255, 0, 0), 4)) << x;
        EXPECT_FALSE(Lit(At(x, 214))) << x;
        EXPECT_FALSE(Lit(At(x, 406))) << x;
    }
    CCheckBox* pBox = pGraph->GetLegendEntries()[1]->FindCheckBox(CString("checkbox"));
    ASSERT_NE(pBox, nullptr);
    pBox->Uncheck();
    DrawScreen("ledger-graph-cleared");
    EXPECT_TRUE(Near(At(500, 210), Rgb(255, 255, 255), 4));
    EXPECT_FALSE(Lit(At(500, 410)));
}

TEST_F(LedgerPixelsTest, APageOfATableWithShieldsAPieAndAGraph)
{
    // The frames the pages place their table and pie by.
    for (const char* pName : {"ledger_UL", "ledger_LR", "pie_UL", "pie_LR"})
    {
        const auto* pPosition = dynamic_cast<const CPositionType*>(_pManager->FindType(CString(pName)));
        ASSERT_NE(pPosition, nullptr) << pName;
        EXPECT_GT(pPosition->GetPosition().x, 0) << pName;
    }
    CLedgerTableData data(std::vector<CString>{CString("Country"), CString("Provinces")});
    const char* const apNames[] = {"Sweden", "Denmark", "England", "Scotland"};
    for (int i = 0; i < 4; ++i)
        data.AddRow(CString(apNames[i]),
                    CLedgerRow{CLedgerCell(CString(apNames[i]), i + 1, true), CLedgerCell(10 - i, CString(), true)}, true);
    data.SortBy(CString("Country"), true);
    auto* pTable = new CGraphicalTableLedger(&data, _pManager, _pGraphics, {{0, 0, 160, 30}, {160, 0, 260, 30}},
                                             {{0, 30, 160, 60}, {160, 30, 260, 60}}, nullptr, 260, 160, 40, 600,
                                             &_Owner);
    pTable->Show();
    MakePie(820, 520);
    CWindow* pBackground = nullptr;
    MakeGraph(pBackground);
    DrawScreen("ledger-page");
    // Denmark's shield first (rows sort by name), Sweden's last: the field of each country's
    // first colour in the shield's upper half.
    const std::vector<CIcon*>& apIcons = pTable->GetCellIcons();
    ASSERT_EQ(apIcons.size(), 4u);
    EXPECT_EQ(apIcons[0]->GetFrame(), 2);
    const CPoint16 denmark = apIcons[0]->GetScreenPosition();
    const CPoint16 sweden = apIcons[3]->GetScreenPosition();
    EXPECT_TRUE(Near(At(denmark.x + 4, denmark.y + 4), Rgb(200, 40, 40), 6));
    EXPECT_TRUE(Near(At(sweden.x + 4, sweden.y + 4), Rgb(40, 90, 200), 6));
    EXPECT_TRUE(Near(At(500, 210), Rgb(255, 255, 255), 4));
    // The legend's swatches between each entry's check box and its label: the window at
    // (60, 90), the template entry at (20, 430) in it, each entry 10 further right.
    EXPECT_TRUE(Near(At(80 + 58, 520 + 50), Rgb(255, 255, 255), 4));
    EXPECT_TRUE(Near(At(80 + 170 + 58, 520 + 50), Rgb(255, 0, 0), 4));
}
