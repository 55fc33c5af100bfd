// The ledger's table on the harness: its layout of rows, shields and flags, header clicks
// that sort and flip the direction, row clicks that tell the owner, the wheel and the
// slider.
#include <string>
#include <vector>

#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "gui/scrollbar.h"
#include "ledger/graphicaltableledger.h"
#include "ledger/ledgertabledata.h"
#include "ledgertest.h"
#include "gui/fonttextobject.h"

namespace
{
constexpr int LEFT = 100;
constexpr int TOP = 50;

class TableTest : public ledgertest::LedgerTest
{
protected:
    // Rows "r00".."rNN" of (name, value), the values descending so that the two columns
    // sort apart.
    void Fill(int nRows)
    {
        _pData = std::make_unique<CLedgerTableData>(std::vector<CString>{CString("Name"), CString("Value")});
        for (int i = 0; i < nRows; ++i)
        {
            char aKey[8];
            std::snprintf(aKey, sizeof aKey, "r%02d", i);
            _pData->AddRow(CString(aKey),
                           CLedgerRow{CLedgerCell(CString(std::string("n") + aKey), -1, true),
                                      CLedgerCell(nRows - i, CString(), true)},
                           true);
        }
        _pData->SortBy(CString("Name"), true);
    }

    CGraphicalTableLedger* Make(int iHeight = 450, std::vector<CLedgerRect> aRowRects = {{0, 30, 200, 60}, {200, 30, 300, 60}})
    {
        _pTable = new CGraphicalTableLedger(_pData.get(), &_Harness.Manager(), &_Harness.Graphics(),
                                            {{0, 0, 200, 30}, {200, 0, 300, 30}}, std::move(aRowRects), nullptr, 300,
                                            iHeight, LEFT, TOP, &_Owner);
        _pTable->Show();
        _Harness.Frame();
        return _pTable;
    }

    // The texts of the first column's cells, top to bottom.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> asTexts;
        const std::vector<CInstantTextBox*>& apTexts = _pTable->GetCellTextBoxes();
        for (std::size_t i = 0; i < apTexts.size(); i += 2)
            asTexts.push_back(apTexts[i]->GetText().ToStdString());
        return asTexts;
    }

    void ClickAt(int x, int y)
    {
        _Harness.MoveTo(x, y);
        _Harness.Press();
        _Harness.Release();
    }

    std::unique_ptr<CLedgerTableData> _pData;
    CGraphicalTableLedger* _pTable = nullptr;
};
}

TEST_F(TableTest, RowsThatFitBelowTheHeaderAndTheSliderOverTheRest)
{
    Fill(30);
    Make();
    EXPECT_EQ(_pTable->GetVisibleRows(), 14);
    ASSERT_NE(_pTable->GetSlider(), nullptr);
    EXPECT_FLOAT_EQ(_pTable->GetSlider()->GetMaxValue(), 16.0f);
    EXPECT_TRUE(_pTable->GetSlider()->IsShown());
    // The first row at y 30 and every row that fits whole: 30 + 14 x 30 = 450.
    EXPECT_EQ(Shown().size(), 14u);
    EXPECT_EQ(Shown().front(), "nr00");
    EXPECT_EQ(_pTable->GetHeaderTextBoxes().size(), 2u);
    EXPECT_EQ(_pTable->GetTypeName(), CString("GraphicalTableLedger"));
    EXPECT_GE(_Owner._iRaised, 2);
}

TEST_F(TableTest, RowsThatAllFitHideTheSliderAndABadRowRectGivesNoRows)
{
    Fill(10);
    Make();
    EXPECT_FALSE(_pTable->GetSlider()->IsShown());
    EXPECT_FLOAT_EQ(_pTable->GetSlider()->GetMaxValue(), 1.0f);
    EXPECT_EQ(Shown().size(), 10u);
    _pTable->Close();
    _Harness.Frame();

    for (const CLedgerRect& rect : {CLedgerRect{0, 30, 200, 30}, CLedgerRect{0, 60, 200, 30}})
    {
        Fill(5);
        Make(450, {rect});
        EXPECT_EQ(_pTable->GetVisibleRows(), 0);
        // Only the first row: no step down without a height.
        EXPECT_LE(_pTable->GetCellTextBoxes().size(), 2u);
        _pTable->Close();
        _Harness.Frame();
    }
    // A table smaller than its header.
    Fill(5);
    Make(10);
    EXPECT_EQ(_pTable->GetVisibleRows(), 0);
}

TEST_F(TableTest, HeaderClicksSortAndFlipTheDirectionWhicheverColumn)
{
    Fill(5);
    Make();
    // Inside the first header rect, then the second; every click flips.
    ClickAt(LEFT + 50, TOP + 15);
    EXPECT_FALSE(_pData->IsAscending());
    EXPECT_EQ(Shown().front(), "nr04");
    ClickAt(LEFT + 50, TOP + 15);
    EXPECT_TRUE(_pData->IsAscending());
    EXPECT_EQ(Shown().front(), "nr00");
    ClickAt(LEFT + 250, TOP + 15);
    EXPECT_FALSE(_pData->IsAscending());
    EXPECT_EQ(_pData->GetSortKey(), CString("Value"));
    EXPECT_EQ(Shown().front(), "nr00");
    // On an edge: nothing.
    ClickAt(LEFT + 200, TOP + 15);
    EXPECT_FALSE(_pData->IsAscending());
    EXPECT_TRUE(_Owner._asClicked.empty());
}

TEST_F(TableTest, ARowClickTellsTheOwnerTheRowKeyButNotInTheLastColumn)
{
    Fill(5);
    Make();
    ClickAt(LEFT + 50, TOP + 30 + 30 * 2 + 15);
    EXPECT_EQ(_Owner._asClicked, (std::vector<std::string>{"r02"}));
    // The last column's cells select nothing; neither does the space below the rows.
    ClickAt(LEFT + 250, TOP + 30 + 15);
    ClickAt(LEFT + 50, TOP + 30 + 30 * 6 + 15);
    EXPECT_EQ(_Owner._asClicked.size(), 1u);
}

TEST_F(TableTest, TheWheelStepsAgainstItsSignWithinTheSlidersRange)
{
    Fill(30);
    Make();
    _Harness.MoveTo(LEFT + 50, TOP + 100);
    _Harness.Wheel(-1);
    _Harness.Frame();
    EXPECT_FLOAT_EQ(_pTable->GetSlider()->GetValue(), 1.0f);
    EXPECT_EQ(Shown().front(), "nr01");
    _Harness.Wheel(1);
    _Harness.Wheel(1);
    _Harness.Frame();
    EXPECT_FLOAT_EQ(_pTable->GetSlider()->GetValue(), 0.0f);
    EXPECT_EQ(Shown().front(), "nr00");
    // The slider set by the program rebuilds at the next frame; a header click keeps the
    // first row's index.
    _pTable->GetSlider()->SetValue(16.0f, true);
    _Harness.Frame();
    EXPECT_EQ(Shown().front(), "nr16");
    ClickAt(LEFT + 50, TOP + 15);
    EXPECT_EQ(Shown().front(), "nr13");
}

TEST_F(TableTest, ShieldsIconsAndFlagsStandBeforeTheirTexts)
{
    _pData = std::make_unique<CLedgerTableData>(
        std::vector<CLedgerColumnSpec>{{CString("Country"), false}, {CString("icon_tax"), true}, {CString("Allies"), false}});
    _pData->SetName(CString("Buildings"));
    _pData->AddRow(CString("SWE"),
                   CLedgerRow{CLedgerCell(CString("Sweden"), 5, true), CLedgerCell(CString(""), 7, true),
                              CLedgerCell(std::vector<std::int32_t>{1, 2, 3, 4, 5, 6})},
                   true);
    _pData->SortBy(CString("Country"), true);
    _pTable = new CGraphicalTableLedger(_pData.get(), &_Harness.Manager(), &_Harness.Graphics(),
                                        {{0, 0, 200, 30}, {200, 0, 300, 30}, {300, 0, 400, 30}},
                                        {{0, 30, 200, 60}, {200, 30, 300, 60}, {300, 30, 400, 60}}, nullptr, 400,
                                        450, LEFT, TOP, &_Owner);
    _pTable->Show();
    _Harness.Frame();
    // The icon column's header: its icon named after the table, its text box off screen.
    ASSERT_EQ(_pTable->GetHeaderIcons().size(), 1u);
    EXPECT_EQ(_pTable->GetHeaderIconNames()[0], CString("BUILDINGSICON_TAX"));
    EXPECT_EQ(_pTable->GetHeaderIcons()[0]->GetPosition(), CPoint16(LEFT + 200, TOP));
    // A shield with a name, a shield alone, then six flags in 90 pixels: 90 / 7 apart.
    const std::vector<CIcon*>& apIcons = _pTable->GetCellIcons();
    ASSERT_EQ(apIcons.size(), 8u);
    EXPECT_EQ(apIcons[0]->GetFrame(), 5);
    EXPECT_EQ(apIcons[0]->GetPosition(), CPoint16(LEFT, TOP + 30 - 8));
    EXPECT_EQ(apIcons[1]->GetFrame(), 7);
    const int aiFlagX[] = {0, 12, 24, 36, 48, 60};
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(apIcons[2 + i]->GetFrame(), i + 1);
        EXPECT_EQ(apIcons[2 + i]->GetPosition().x, LEFT + 300 + aiFlagX[i]) << i;
    }
    const std::vector<CInstantTextBox*>& apTexts = _pTable->GetCellTextBoxes();
    ASSERT_EQ(apTexts.size(), 2u);
    EXPECT_EQ(apTexts[0]->GetText(), CString("Sweden"));
    EXPECT_EQ(apTexts[0]->GetObject()->GetPosition().x, static_cast<float>(LEFT + ledgertest::SHIELD_WIDTH));
    EXPECT_EQ(apTexts[1]->GetText(), CString(""));
    // The key cell is the first cell that is no flag list.
    ASSERT_EQ(_pTable->GetRowHitAreas().size(), 1u);
    EXPECT_EQ(_pTable->GetRowHitAreas()[0].second.GetRowKey(), CString("SWE"));
}

TEST_F(TableTest, CloseLeavesNothingBehindAndTheManagerDeletesTheRest)
{
    Fill(30);
    Make();
    const int nBefore = _Harness.Manager().GetObjects().GetCount();
    _pTable->Close();
    EXPECT_TRUE(_pTable->GetCellTextBoxes().empty());
    EXPECT_EQ(_pTable->GetSlider(), nullptr);
    _Harness.Frame();
    EXPECT_LT(_Harness.Manager().GetObjects().GetCount(), nBefore);
    EXPECT_FALSE(_Harness.Manager().HasObject(_pTable));
}
