// The list box: its visible rows and scroll range, where the rows stand for a scroll value,
// both refresh modes, the wheel, what it does with key events, the rows it owns, and the
// names and priorities it hands its rows.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/exception.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/listbox.h"
#include "gui/listentry.h"
#include "gui/scrollbar.h"
#include "guiharness.h"
#include "windowcontract.h"
#include "shell/inputevent.h"

namespace
{
// Counts the rows alive, to see who deletes them.
class CCountedRow : public CListEntry
{
public:
    // The rows of a test share one counter through the reference, so it tells how many exist,
    // whoever deletes them.
    CCountedRow(CGuiManager& manager, CScene& scene, const char* pTemplate, int& iAlive)
        : CListEntry(&manager, &scene, CString(pTemplate)), _iAlive(iAlive)
    {
        ++_iAlive;
    }
    ~CCountedRow() override { --_iAlive; }
    // Keeps the value for the test to read and does not pass it on to CListEntry.
    void SetPriority(float fPriority) override { _fPriority = fPriority; }

    int& _iAlive;
    float _fPriority = 0.0f;
};

class ListBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _Harness.AddSprite("lb_part", 4, 64, 16);
        _Harness.AddSprite("lb_track", 1, 16, 64);
        _Harness.AddSprite("lb_bg", 1, 200, 100);
        ASSERT_TRUE(_Harness.ReadGuiFile("fixtures/lists.gui"));
    }

    // EXPECT is used because a fatal ASSERT needs a function returning void; after a failure the
    // null list goes back to the caller.
    CListBox* Make(const char* pName)
    {
        CListBox* pList = _Harness.Manager().CreateListBox(CString(pName));
        EXPECT_NE(pList, nullptr);
        return pList;
    }

    // The caller owns the row until it is added to a list. A row taken out again with RemoveRow or
    // Clear has to be deleted by the test.
    CCountedRow* Row(const char* pTemplate = "lb_row")
    {
        return new CCountedRow(_Harness.Manager(), _Harness.Scene(), pTemplate, _iAlive);
    }

    void Fill(CListBox& list, int iRows, const char* pTemplate = "lb_row")
    {
        for (int i = 0; i < iRows; ++i)
            list.AddRow(Row(pTemplate), true);
    }

    // The rows shown, by index, and where each stands.
    std::vector<int> Shown(CListBox& list, std::vector<int>* paiY = nullptr)
    {
        std::vector<int> aiShown;
        int i = 0;
        for (CListEntry* pRow : list.GetRows())
        {
            if (pRow->IsVisible())
            {
                aiShown.push_back(i);
                CPoint16 position;
                pRow->GetPosition(position);
                // The cast reads y as a signed 16-bit number, so a row above the top edge comes
                // out negative and not as a large value.
                if (paiY != nullptr)
                    paiY->push_back(static_cast<std::int16_t>(position.y));
                EXPECT_EQ(static_cast<std::int16_t>(position.x), 2);
            }
            // Hidden rows count too, so the numbers are places in the whole list and not among the
            // shown rows.
            ++i;
        }
        return aiShown;
    }

    guiharness::CGuiHarness _Harness;
    // GoogleTest makes a new fixture for each test, so the count starts at zero every time.
    int _iAlive = 0;
};
}

TEST_F(ListBoxTest, TenRowsOfTwentyInAHundredScrollOverSixPositions)
{
    CListBox* pList = Make("lb_100");
    ASSERT_NE(pList, nullptr);
    pList->Show();
    Fill(*pList, 10);
    ASSERT_NE(pList->GetScrollBar(), nullptr);
    // A height of 100 holds five rows of 20. Ten rows leave 10 - 5 = 5 as the highest first row,
    // and the values 0 to 5 make six positions.
    EXPECT_EQ(pList->GetVisibleRows(), 5);
    EXPECT_EQ(pList->GetScrollBar()->GetMinValue(), 0.0f);
    EXPECT_EQ(pList->GetScrollBar()->GetMaxValue(), 5.0f);
    EXPECT_EQ(pList->GetScrollBar()->GetRange()._nCount, 6u);
    EXPECT_TRUE(pList->GetScrollBar()->IsShown());
    pList->GetScrollBar()->SetValue(3.0f, true);
    std::vector<int> aiY;
    // The value is the index of the first row shown. That row stands at y 2 and the next ones
    // follow 20 apart, which puts the fifth at 2 + 4 * 20 = 82.
    EXPECT_EQ(Shown(*pList, &aiY), (std::vector<int>{3, 4, 5, 6, 7}));
    EXPECT_EQ(aiY, (std::vector<int>{2, 22, 42, 62, 82}));
}

TEST_F(ListBoxTest, VisibleRowsAndTheBarFollowTheHeights)
{
    struct SCase
    {
        const char* pList;
        const char* pRow;
        int iRows;
        int iVisible;
        float fMax;
        bool bBar;
    };
    // In the first case four rows are fewer than the five that fit, so the maximum is 0 and the
    // bar is hidden. In the second, 90 / 20 is cut down to 4 whole rows, which leaves 6 - 4 = 2 to
    // scroll.
    const SCase aCases[] = {
        {"lb_100", "lb_row", 4, 5, 0.0f, false},
        {"lb_90", "lb_row", 6, 4, 2.0f, true},
        // A row without a height counts as one pixel high.
        {"lb_100", "lb_flat", 3, 100, 0.0f, false},
    };
    for (const SCase& c : aCases)
    {
        CListBox* pList = Make(c.pList);
        ASSERT_NE(pList, nullptr);
        pList->Show();
        Fill(*pList, c.iRows, c.pRow);
        EXPECT_EQ(pList->GetVisibleRows(), c.iVisible) << c.pList << " " << c.pRow;
        EXPECT_EQ(pList->GetScrollBar()->GetMaxValue(), c.fMax) << c.pList << " " << c.pRow;
        EXPECT_EQ(pList->GetScrollBar()->IsShown(), c.bBar) << c.pList << " " << c.pRow;
        EXPECT_EQ(static_cast<int>(Shown(*pList).size()), std::min(c.iRows, c.iVisible)) << c.pList;
        // Closed before the next case, so that the lists do not pile up; lb_100 is made twice.
        pList->Close();
    }
}

TEST_F(ListBoxTest, TheWheelScrollsByAStepAndStopsAtTheTop)
{
    CListBox* pList = Make("lb_100");
    pList->Show();
    Fill(*pList, 10);
    pList->GetScrollBar()->SetValue(3.0f, true);
    _Harness.MoveTo(350, 250);
    _Harness.Wheel(1);
    // Wheel(1) lowers the value by one, from 3 to 2. At 0 it has no effect, and Wheel(-2) then
    // raises the value to 2.
    EXPECT_EQ(pList->GetScrollBar()->GetValue(), 2.0f);
    EXPECT_EQ(Shown(*pList), (std::vector<int>{2, 3, 4, 5, 6}));
    pList->GetScrollBar()->SetValue(0.0f, true);
    _Harness.Wheel(1);
    EXPECT_EQ(pList->GetScrollBar()->GetValue(), 0.0f);
    _Harness.Wheel(-2);
    EXPECT_EQ(pList->GetScrollBar()->GetValue(), 2.0f);
}

TEST_F(ListBoxTest, KeysPassAndMouseEventsAreTakenOnlyWithABarAndRows)
{
    CListBox* pList = Make("lb_100");
    pList->Show();
    CInputEvent key(CKey(65, 0x100));
    pList->HandleInput(key, nullptr);
    EXPECT_FALSE(key.IsHandled());
    CInputEvent emptyClick(nullptr, CInputEvent::_CODE_BUTTON_PRESSED_, CInputEvent::_BUTTON_LEFT_);
    // With a bar the list takes the press even though it has no rows yet.
    pList->HandleInput(emptyClick, nullptr);
    EXPECT_TRUE(emptyClick.IsHandled());
    Fill(*pList, 3);
    CInputEvent key2(CKey(65, 0x100));
    pList->HandleInput(key2, nullptr);
    EXPECT_FALSE(key2.IsHandled());

    CListBox* pOpen = Make("lb_open");
    pOpen->Show();
    Fill(*pOpen, 3);
    CInputEvent click(nullptr, CInputEvent::_CODE_BUTTON_PRESSED_, CInputEvent::_BUTTON_WHEEL_);
    // This list has three rows but no bar, and the press stays unhandled.
    pOpen->HandleInput(click, nullptr);
    EXPECT_FALSE(click.IsHandled());
}

TEST_F(ListBoxTest, AListBoxWithoutABarShowsTheRowsThatFitFromTheTop)
{
    CListBox* pList = Make("lb_open");
    ASSERT_EQ(pList->GetScrollBar(), nullptr);
    pList->Show();
    Fill(*pList, 8);
    std::vector<int> aiY;
    // Eight rows with room for five: the last three stay hidden, and without a bar the wheel does
    // not bring them up.
    EXPECT_EQ(Shown(*pList, &aiY), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(aiY.front(), 2);
    _Harness.MoveTo(350, 250);
    _Harness.Wheel(1);
    EXPECT_EQ(Shown(*pList), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(ListBoxTest, RemoveAndClearKeepTheRangeAndHandTheRowsBack)
{
    CListBox* pList = Make("lb_100");
    pList->Show();
    Fill(*pList, 10);
    CListEntry* pThird = *std::next(pList->GetRows().begin(), 2);
    pList->RemoveRow(pThird, true);
    EXPECT_EQ(pList->GetRowCount(), 9);
    EXPECT_EQ(pList->GetCount(), 9);
    // Removing a row does not recompute the range: nine rows would give 9 - 5 = 4, but the maximum
    // stays 5.
    EXPECT_EQ(pList->GetScrollBar()->GetMaxValue(), 5.0f);
    EXPECT_EQ(_iAlive, 10);
    // RemoveRow took the row out without deleting it, as the count of 10 shows, so that is left to
    // the caller.
    delete pThird;
    // Copied first because Clear empties the list without deleting the rows; the copy is how the
    // test still reaches them.
    std::vector<CListEntry*> apRows(pList->GetRows().begin(), pList->GetRows().end());
    pList->Clear();
    EXPECT_EQ(pList->GetRowCount(), 0);
    EXPECT_EQ(pList->GetScrollBar()->GetMaxValue(), 5.0f);
    EXPECT_EQ(_iAlive, 9);
    for (CListEntry* pRow : apRows)
        delete pRow;
    // The next AddRow counts from the cleared count.
    Fill(*pList, 1);
    EXPECT_EQ(pList->GetScrollBar()->GetMaxValue(), 0.0f);
    // Unlike Clear, this deletes the rows as well as taking them out.
    pList->DeleteAllRows();
    EXPECT_EQ(_iAlive, 0);
}

TEST_F(ListBoxTest, TheSmoothRowLimitKeepsOneMoreAndDeletesTheDropped)
{
    CListBox* pList = Make("lb_100");
    pList->Show();
    pList->SetSmoothScrolling();
    // In smooth mode the value is no longer a row index: the range ends at 1 and has 101 values,
    // even before a row is added.
    EXPECT_EQ(pList->GetScrollBar()->GetMaxValue(), 1.0f);
    EXPECT_EQ(pList->GetScrollBar()->GetRange()._nCount, 101u);
    pList->SetMaxRows(50);
    Fill(*pList, 51);
    EXPECT_EQ(pList->GetRowCount(), 51);
    // Under a limit of 50 the list holds 51 rows. The next one pushes out the oldest, so the
    // second row becomes the first, and 51 alive of 52 made shows that the list deleted the
    // dropped one.
    CListEntry* pSecond = *std::next(pList->GetRows().begin());
    Fill(*pList, 1);
    EXPECT_EQ(pList->GetRowCount(), 51);
    EXPECT_EQ(*pList->GetRows().begin(), pSecond);
    EXPECT_EQ(_iAlive, 51);
    // At the bottom the last rows show; at the top the first ones.
    pList->ScrollToEnd();
    EXPECT_TRUE((pList->GetRows().GetTail()->GetValue())->IsVisible());
    EXPECT_FALSE(pSecond->IsVisible());
    pList->ScrollToStart();
    EXPECT_TRUE(pSecond->IsVisible());
    EXPECT_TRUE(pList->GetScrollBar()->IsShown());
}

TEST_F(ListBoxTest, SmoothRowsThatFitStandOneBelowTheOtherWithoutABar)
{
    CListBox* pList = Make("lb_100");
    pList->Show();
    pList->SetSmoothScrolling();
    Fill(*pList, 3);
    std::vector<int> aiY;
    EXPECT_EQ(Shown(*pList, &aiY), (std::vector<int>{0, 1, 2}));
    // Three rows of 20 take 60 of the 100 pixels, so nothing needs scrolling.
    EXPECT_EQ(aiY, (std::vector<int>{2, 22, 42}));
    EXPECT_FALSE(pList->GetScrollBar()->IsShown());
}

TEST_F(ListBoxTest, NamesAndPrioritiesReachTheRows)
{
    CListBox* pList = Make("lb_100");
    Fill(*pList, 2);
    // The rows are added first, so this shows the name reaching rows already in the list. It
    // arrives at the button in each row's window, while the list's own name stays empty.
    pList->SetOwnerName(CString("chat"));
    EXPECT_TRUE(pList->GetOwnerName().IsEmpty());
    for (CListEntry* pRow : pList->GetRows())
        EXPECT_EQ(pRow->GetWindow()->FindButton(CString("pick"))->GetOwnerName(), CString("chat"));
    pList->SetPriority(50.0f);
    // The cast is valid because Fill adds nothing but CCountedRow. The rows get the list's
    // priority plus 0.1.
    for (CListEntry* pRow : pList->GetRows())
        EXPECT_FLOAT_EQ(static_cast<CCountedRow*>(pRow)->_fPriority, 50.1f);
    EXPECT_FLOAT_EQ(pList->GetPriority(), 50.0f);
}

TEST_F(ListBoxTest, SingleChoiceRowsDeselectTheOthersAndSingleChoiceIsRefusedOverTwo)
{
    CListBox* pList = Make("lb_100");
    Fill(*pList, 3);
    CListEntry* pFirst = *pList->GetRows().begin();
    CListEntry* pLast = pList->GetRows().GetTail()->GetValue();
    pFirst->Select();
    pLast->Select();
    EXPECT_EQ(pList->GetSelected().GetCount(), 2);
    // Two selected rows are more than a single choice can hold, so the call throws. With one left
    // it is accepted, and selecting pLast then drops pFirst.
    EXPECT_THROW(pList->SetSingleChoice(true), CChoiceException);
    pLast->Deselect();
    pList->SetSingleChoice(true);
    pLast->Select();
    ASSERT_EQ(pList->GetSelected().GetCount(), 1);
    EXPECT_EQ(*pList->GetSelected().begin(), pLast);
}

TEST_F(ListBoxTest, AWindowMakesItsListBoxChildren)
{
    std::string sProblems;
    CWindow* pWindow = guiharness::MakeWindow(_Harness.Manager(), "lb_window",
                                              {{guiharness::EWindowChild::_LIST_BOX_, "Entries"}}, sProblems);
    ASSERT_NE(pWindow, nullptr);
    // An empty text says that Entries was found and is a CListBox.
    EXPECT_EQ(sProblems, "");
    CListBox* pList = dynamic_cast<CListBox*>(pWindow->FindListBox(CString("Entries")));
    ASSERT_NE(pList, nullptr);
    EXPECT_FALSE(_Harness.Log().Contains("list box"));
}

TEST_F(ListBoxTest, ClosingTheListBoxClosesTheRowsWindowsAndTheBar)
{
    CListBox* pList = Make("lb_100");
    Fill(*pList, 2);
    CWindow* pRowWindow = (*pList->GetRows().begin())->GetWindow();
    CScrollBar* pBar = pList->GetScrollBar();
    pList->Close();
    // Checked before the frame runs, since the rows are gone by its end and their windows may be
    // too.
    EXPECT_TRUE(pRowWindow->IsClosed());
    EXPECT_TRUE(pBar->IsClosed());
    _Harness.Frame();
    EXPECT_EQ(_iAlive, 0);
}
