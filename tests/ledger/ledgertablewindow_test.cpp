// The ledger's table window: headed groups of label and value lines in columns, the column
// break after the line that passes the limit, and the inputs it refuses; random inputs stay
// within their lists.
#include <random>
#include <string>
#include <vector>

#include "gui/instanttextbox.h"
#include "ledger/ledgertablewindow.h"
#include "ledgertest.h"
#include "gui/fonttextobject.h"

namespace
{
// Lays out groups of label and value lines in a table window and checks where each text box lands.
// Group builds a heading with its lines in one flat list, label and value in turn, and Make hands
// the groups to a window at 10, 20 and runs a frame. The window's boxes are read back as one flat
// list too: a heading, then the label and value of each pair, then the next heading. Windows that
// refuse their input are still objects of the manager and are closed like the others.
class TableWindowTest : public ledgertest::LedgerTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, since its interface defines the same two names at 150 by
        // 30. The fixed sizes given here are what the column test computes with, such as the 80 in
        // its value shift.
        LedgerTest::SetUp();
        _Harness.ReadGui(R"(guitypes = {
	instantTextBoxType = { name = "TableHeaderText" font = "test_font" maxWidth = 100 maxHeight = 20 fixedsize = yes }
	instantTextBoxType = { name = "TableItemText" font = "test_font" maxWidth = 80 maxHeight = 20 fixedsize = yes }
})", "interface\\sheet.gui");
    }

    CLedgerTableWindow* Make(std::vector<CLedgerTableGroup> aGroups, std::int32_t iLimit)
    {
        CLedgerTableWindow* pSheet = new CLedgerTableWindow(std::move(aGroups), &_Harness.Manager(), iLimit, 10, 20);
        _Harness.Frame();
        return pSheet;
    }

    static CLedgerTableGroup Group(const char* pHeading, int nPairs)
    {
        // The lines start empty, so no pairs gives a group of a heading alone.
        CLedgerTableGroup group{CString("TableHeaderText"), CString("TableItemText"), CString(pHeading), {}};
        for (int i = 0; i < nPairs; ++i)
        {
            group.asLines.push_back(CString("label" + std::to_string(i)));
            group.asLines.push_back(CString("value" + std::to_string(i)));
        }
        return group;
    }

    static CVector2 At(const CInstantTextBox* pText) { return pText->GetObject()->GetPosition(); }
};
}

TEST_F(TableWindowTest, LinesBreakIntoTheNextColumnAfterTheLineThatPassesTheLimit)
{
    // A header box is made only to be measured and is closed before the window exists; the line
    // height and the column step are taken from it.
    CInstantTextBox* pProbe = _Harness.Manager().CreateInstantTextBox(CString("TableHeaderText"));
    ASSERT_NE(pProbe, nullptr);
    const float h = static_cast<float>(pProbe->GetSize().y);
    const float fStep = static_cast<float>(pProbe->GetSize().x + 75);
    // A value stands 50 to the right of its label, 30 less than the item type's width of 80.
    const float fValueShift = 80.0f - 30.0f;
    pProbe->Close();
    ASSERT_GT(h, 0.0f);

    CLedgerTableWindow* pSheet = Make({Group("Land", 4), Group("Naval", 0)}, static_cast<std::int32_t>(2.5f * h));
    const std::vector<CInstantTextBox*>& apTexts = pSheet->GetTextBoxes();
    // A heading per group, two boxes per pair; the measuring sample is not among them.
    ASSERT_EQ(apTexts.size(), 1u + 8u + 1u);
    EXPECT_EQ(pSheet->GetTypeName(), CString("GraphicalTableLedger"));
    EXPECT_EQ(At(apTexts[0]).x, 10.0f);
    EXPECT_EQ(At(apTexts[0]).y, 20.0f);
    // Lines 1 and 2 of the first column, then lines 0 and 1 of the next.
    const float aExpected[][2] = {{10, 20 + h}, {10, 20 + 2 * h}, {10 + fStep, 20}, {10 + fStep, 20 + h}};
    for (int k = 0; k < 4; ++k)
    {
        // Box 0 is the heading, so pair k has its label at 1 + 2k and its value at 2 + 2k; the
        // second heading is box 9.
        EXPECT_EQ(At(apTexts[1 + 2 * k]).x, aExpected[k][0]) << k;
        EXPECT_EQ(At(apTexts[1 + 2 * k]).y, aExpected[k][1]) << k;
        EXPECT_EQ(At(apTexts[2 + 2 * k]).x, aExpected[k][0] + fValueShift) << k;
        EXPECT_EQ(apTexts[2 + 2 * k]->GetText(), CString("value" + std::to_string(k)));
    }
    // The next heading stands in the column of its counter, at the line reached.
    EXPECT_EQ(At(apTexts[9]).x, 10.0f + fStep);
    EXPECT_EQ(At(apTexts[9]).y, 20.0f + 2 * h);

    pSheet->Hide();
    EXPECT_FALSE(apTexts[3]->IsShown());
    pSheet->Show();
    EXPECT_TRUE(apTexts[3]->IsShown());
    // Taken out of the list before Close, because the list is reached by reference into the
    // window.
    CInstantTextBox* pFirst = apTexts[0];
    pSheet->Close();
    _Harness.Frame();
    EXPECT_FALSE(_Harness.Manager().HasObject(pFirst));
}

TEST_F(TableWindowTest, NoGroupOrAnOddLineListIsRefusedAndLogged)
{
    CLedgerTableWindow* pEmpty = Make({}, 100);
    EXPECT_TRUE(pEmpty->IsRefused());
    EXPECT_TRUE(pEmpty->GetTextBoxes().empty());
    EXPECT_TRUE(_Harness.Log().Contains(CString("Ledger table window: no group given")));

    // Two pairs make four lines, and the lonely label makes the five that the log names.
    CLedgerTableGroup odd = Group("Odd", 2);
    odd.asLines.push_back(CString("lonely label"));
    // The valid group comes first and still gets no box: one odd list refuses the whole window.
    CLedgerTableWindow* pOdd = Make({Group("Fine", 1), odd}, 100);
    EXPECT_TRUE(pOdd->IsRefused());
    EXPECT_TRUE(pOdd->GetTextBoxes().empty());
    EXPECT_TRUE(_Harness.Log().Contains(CString("has 5 lines, not label and value pairs")));
    pEmpty->Close();
    pOdd->Close();
    _Harness.Frame();
}

TEST_F(TableWindowTest, RandomGroupsMakeOneBoxPerHeadingAndTwoPerPair)
{
    std::mt19937 random(1517);
    for (int iRound = 0; iRound < 25; ++iRound)
    {
        std::vector<CLedgerTableGroup> aGroups;
        const int nGroups = static_cast<int>(random() % 5);
        std::size_t nExpected = 0;
        bool bOdd = false;
        for (int g = 0; g < nGroups; ++g)
        {
            CLedgerTableGroup group = Group("g", static_cast<int>(random() % 6));
            // Group always gives an even number of lines, so one extra line makes the count odd,
            // and the mark stays set for the rest of the round.
            if (random() % 8 == 0)
            {
                group.asLines.push_back(CString("extra"));
                bOdd = true;
            }
            // A type the files do not define makes no box.
            if (random() % 10 == 0)
                group.sLineType = CString("no_such_type");
            else
                nExpected += group.asLines.size();
            // The heading has a type of its own and is counted even when the line type is unknown.
            nExpected += 1;
            aGroups.push_back(group);
        }
        // Limits run from -20 to 179, so zero and negative ones occur; the number of boxes must
        // not depend on them.
        const std::int32_t iLimit = static_cast<std::int32_t>(random() % 200) - 20;
        CLedgerTableWindow* pSheet = Make(aGroups, iLimit);
        if (nGroups == 0 || bOdd)
            EXPECT_TRUE(pSheet->GetTextBoxes().empty());
        else
            EXPECT_EQ(pSheet->GetTextBoxes().size(), nExpected);
        pSheet->Close();
        _Harness.Frame();
    }
}
