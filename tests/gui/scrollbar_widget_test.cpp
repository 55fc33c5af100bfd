// The scroll bar: its grid and snapping, what it tells its listeners, its layout, and the
// arrows, track and slider driven through the harness on the manual clock.
#include <gtest/gtest.h>

#include "gui/button.h"
#include "gui/guimanager.h"
#include "gui/multispritebutton.h"
#include "gui/plainbutton.h"
#include "gui/scrollbar.h"
#include "windowtest.h"

using windowtest::CBarRecorder;

namespace
{
class ScrollBarTest : public windowtest::WindowTest
{
protected:
    CScrollBar* Make(const char* pName)
    {
        CScrollBar* pBar = _Harness.Manager().CreateScrollBar(CString(pName));
        if (pBar != nullptr)
        {
            pBar->Show();
            pBar->AddListener(&_Recorder);
        }
        _Harness.Frame();
        return pBar;
    }

    // At the centre of an arrow, which stands where the bar's group puts it.
    void MoveOnto(const CGuiElement& part)
    {
        const CPoint16 position = part.GetScreenPosition();
        const CPoint16 size = part.GetSize();
        _Harness.MoveTo(static_cast<std::int16_t>(position.x) + size.x / 2,
                        static_cast<std::int16_t>(position.y) + size.y / 2);
    }
    void ClickOn(const CGuiElement& part)
    {
        MoveOnto(part);
        _Harness.Press();
        _Harness.Release();
    }

    CBarRecorder _Recorder;
};

CScrollBarRange Range(float fMin, float fMax, float fStep)
{
    return CScrollBarRange::Make(CFixedPoint(fMin), CFixedPoint(fMax), CFixedPoint(fStep));
}
}

TEST(ScrollBarRangeTest, TheCountOfPositionsIsHeldToAMillionAndAtLeastOne)
{
    struct SCase
    {
        float fMin, fMax, fStep;
        std::uint32_t iCount;
    };
    const SCase aCases[] = {
        {0, 10, 1, 11}, {0, 10, 3, 4}, {0, 1, 0.25f, 5}, {-5, 5, 2, 6},
        // A zero step divides to -0.001: one position.
        {0, 10, 0, 1},
        // A reversed range or a tiny step: held, where 32 bits gave billions.
        {10, 0, 1, 1}, {0, 100000, 0.001f, 1000000}, {0, 10, -1, 1},
    };
    guiharness::CGuiHarness harness;
    for (const SCase& c : aCases)
        EXPECT_EQ(CScrollBarRange::CountOf(CFixedPoint(c.fMin), CFixedPoint(c.fMax), CFixedPoint(c.fStep)), c.iCount)
            << c.fMin << " to " << c.fMax << " by " << c.fStep;
    EXPECT_TRUE(harness.Log().Contains("Scroll bar range 10 to 0 by 1 gives -9 positions; held to 1."));
    EXPECT_TRUE(harness.Log().Contains("gives 100000001 positions; held to 1000000."));
}

TEST_F(ScrollBarTest, SetValueSnapsToTheNearestPositionTheLowerOnATie)
{
    CScrollBar* pBar = Make("sb_ten");
    ASSERT_NE(pBar, nullptr);
    EXPECT_EQ(pBar->GetRange()._nCount, 11u);
    // Started as given, 7, on the grid of 0 to 10 by 1.
    EXPECT_FLOAT_EQ(pBar->GetValue(), 7.0f);
    struct SCase
    {
        float fMin, fMax, fStep, fValue, fExpected;
    };
    const SCase aCases[] = {
        {0, 10, 1, 4.6f, 5}, {0, 10, 1, 4.5f, 4}, {0, 10, 1, 12, 10}, {0, 10, 1, -3, 0},
        {0, 10, 3, 10, 9},   {0, 10, 3, 7.5f, 6}, {0, 10, 3, 7.6f, 9}, {2, 4, 0.5f, 3.3f, 3.5f},
        {0, 10, 0, 6, 0},
    };
    for (const SCase& c : aCases)
    {
        pBar->SetRange(Range(c.fMin, c.fMax, c.fStep));
        pBar->SetValue(c.fValue, false);
        EXPECT_FLOAT_EQ(pBar->GetValue(), c.fExpected) << c.fValue << " in " << c.fMin << " to " << c.fMax << " by " << c.fStep;
    }
}

TEST_F(ScrollBarTest, SetRangeClampsWithoutSnappingOrTelling)
{
    CScrollBar* pBar = Make("sb_ten");
    ASSERT_NE(pBar, nullptr);
    pBar->SetValue(4.0f, false);
    _Recorder._asEvents.clear();
    CScrollBarRange range = Range(5, 10, 1);
    range._nCount = 6;
    pBar->SetRange(range);
    EXPECT_FLOAT_EQ(pBar->GetValue(), 5.0f);
    EXPECT_EQ(pBar->GetRange()._nCount, 6u);
    // A value between the new range's positions stays between them.
    pBar->SetRange(Range(0, 10, 0.5f));
    pBar->SetValue(7.5f, false);
    _Recorder._asEvents.clear();
    pBar->SetRange(range);
    EXPECT_FLOAT_EQ(pBar->GetValue(), 7.5f);
    pBar->SetValue(12.0f, false);
    _Recorder._asEvents.clear();
    pBar->SetRange(Range(0, 8, 1));
    EXPECT_FLOAT_EQ(pBar->GetValue(), 8.0f);
    EXPECT_TRUE(_Recorder._asEvents.empty());
}

TEST_F(ScrollBarTest, EveryChangeTellsValueThenChangeAndAHorizontalBarTwiceWithTheUserFlag)
{
    CScrollBar* pVertical = Make("sb_v");
    CScrollBar* pHorizontal = Make("sb_h");
    ASSERT_NE(pVertical, nullptr);
    ASSERT_NE(pHorizontal, nullptr);
    EXPECT_FALSE(pVertical->IsHorizontal());
    EXPECT_TRUE(pHorizontal->IsHorizontal());
    _Recorder._asEvents.clear();
    pVertical->SetValue(30.0f, false);
    EXPECT_EQ(_Recorder._asEvents, (std::vector<std::string>{"V30000", "C"}));
    EXPECT_EQ(_Recorder._pSender, static_cast<CScrollBarValue*>(pVertical));
    EXPECT_FALSE(pVertical->TakeUserChanged());
    // Told also when nothing changed.
    _Recorder._asEvents.clear();
    pVertical->SetValue(30.0f, true);
    EXPECT_EQ(_Recorder._asEvents, (std::vector<std::string>{"V30000", "C"}));
    EXPECT_TRUE(pVertical->TakeUserChanged());
    EXPECT_FALSE(pVertical->TakeUserChanged());

    _Recorder._asEvents.clear();
    pHorizontal->SetValue(30.0f, false);
    EXPECT_EQ(_Recorder._asEvents, (std::vector<std::string>{"V30000", "C", "V30000", "C"}));
    EXPECT_TRUE(pHorizontal->TakeUserChanged());
}

TEST_F(ScrollBarTest, TheLayoutPutsTheArrowsTrackAndSliderAlongTheAxis)
{
    CScrollBar* pVertical = Make("sb_v");
    CScrollBar* pHorizontal = Make("sb_h");
    ASSERT_NE(pVertical, nullptr);
    ASSERT_NE(pHorizontal, nullptr);
    // The size and the place, which the bar used to report for both.
    EXPECT_EQ(pVertical->GetSize(), CPoint16(16, 200));
    EXPECT_EQ(pVertical->GetPosition(), CPoint16(500, 100));
    EXPECT_EQ(pVertical->GetRightButton()->GetPosition(), CPoint16(500, 100));
    EXPECT_EQ(pVertical->GetLeftButton()->GetPosition(), CPoint16(500, 284));
    EXPECT_EQ(pVertical->GetTrack()->GetButtonPosition(), CPoint16(500, 116));
    // Half of 152 pixels of travel for the value 50, below the upper arrow.
    EXPECT_FLOAT_EQ(pVertical->GetAxisOffset(), 76.0f);
    EXPECT_EQ(pVertical->GetSlider()->GetPosition(), CPoint16(500, 192));
    EXPECT_EQ(pVertical->GetScreenPositionForValue(100.0f), CIntPair(500, 268));

    EXPECT_EQ(pHorizontal->GetRightButton()->GetPosition(), CPoint16(284, 500));
    EXPECT_EQ(pHorizontal->GetLeftButton()->GetPosition(), CPoint16(100, 500));
    EXPECT_EQ(pHorizontal->GetTrack()->GetButtonPosition(), CPoint16(116, 500));
    EXPECT_EQ(pHorizontal->GetSlider()->GetPosition(), CPoint16(192, 500));
    EXPECT_EQ(pHorizontal->GetScreenPositionForValue(0.0f), CIntPair(116, 500));

    // The slider's picture is drawn over the track's.
    EXPECT_EQ(pVertical->GetContainer()->GetFirstChild()->GetNextSibling()->GetNextSibling()->GetNextSibling(),
              pVertical->GetSlider()->GetSprite());

    // An empty range has nowhere to put the slider but the start.
    pVertical->SetRange(Range(5, 5, 1));
    EXPECT_FLOAT_EQ(pVertical->GetAxisOffset(), 0.0f);
    EXPECT_EQ(pVertical->GetSlider()->GetPosition(), CPoint16(500, 116));
}

TEST_F(ScrollBarTest, SetSizeKeepsMinusOneGivesFortyForNegativeAndLaysOutAtTheGroupsOrigin)
{
    CScrollBar* pBar = Make("sb_v");
    ASSERT_NE(pBar, nullptr);
    const CPoint16 slider = pBar->GetSlider()->GetPosition();
    pBar->SetSize(CPoint16(0xFFFF, 0xFFFF));
    pBar->SetSize(CPoint16(16, 200));
    EXPECT_EQ(pBar->GetSlider()->GetPosition(), slider);
    pBar->SetSize(CPoint16(0xFFFF, static_cast<std::uint16_t>(-7)));
    EXPECT_EQ(pBar->GetSize(), CPoint16(16, 40));
    pBar->SetSize(CPoint16(0xFFFF, 116));
    EXPECT_EQ(pBar->GetSize(), CPoint16(16, 116));
    EXPECT_EQ(pBar->GetRightButton()->GetPosition(), CPoint16(0, 0));
    EXPECT_EQ(pBar->GetLeftButton()->GetPosition(), CPoint16(0, 100));
    // 100 - 16 - 16 = 68 pixels now; the value stays 50.
    EXPECT_FLOAT_EQ(pBar->GetAxisOffset(), 34.0f);
    // The group carries the bar's position, half a screen from the root's centre.
    pBar->SetPosition(CPoint16(10, 20));
    _Harness.Frame();
    EXPECT_EQ(pBar->GetRightButton()->GetScreenPosition(), CPoint16(10, 20));
}

TEST_F(ScrollBarTest, ArrowsStepOnClicksAndRepeatAfterHalfASecondWithoutAStepOnRelease)
{
    CScrollBar* pBar = Make("sb_v");
    ASSERT_NE(pBar, nullptr);
    ClickOn(*pBar->GetRightButton());
    EXPECT_FLOAT_EQ(pBar->GetValue(), 49.0f);
    EXPECT_TRUE(pBar->TakeUserChanged());
    ClickOn(*pBar->GetLeftButton());
    ClickOn(*pBar->GetLeftButton());
    EXPECT_FLOAT_EQ(pBar->GetValue(), 51.0f);
    // The slider followed.
    EXPECT_EQ(pBar->GetSlider()->GetPosition().y, 116 + static_cast<int>(51.0f / 100.0f * 152.0f));

    // Held less than the delay: one step on release.
    MoveOnto(*pBar->GetLeftButton());
    _Harness.Press();
    _Harness.Advance(0.4);
    EXPECT_FLOAT_EQ(pBar->GetValue(), 51.0f);
    _Harness.Release();
    EXPECT_FLOAT_EQ(pBar->GetValue(), 52.0f);

    // Held past it: a step every frame, none on release.
    _Harness.Press();
    _Harness.Advance(0.3);
    EXPECT_FLOAT_EQ(pBar->GetValue(), 52.0f);
    _Harness.Advance(0.3);
    EXPECT_FLOAT_EQ(pBar->GetValue(), 53.0f);
    EXPECT_EQ(pBar->GetRepeatState(), CScrollBar::_REPEAT_LEFT_);
    _Harness.Frame(2);
    EXPECT_FLOAT_EQ(pBar->GetValue(), 55.0f);
    _Harness.Release();
    EXPECT_FLOAT_EQ(pBar->GetValue(), 55.0f);
    EXPECT_EQ(pBar->GetRepeatState(), CScrollBar::_REPEAT_IDLE_);

    // The upper arrow repeats two steps a frame.
    MoveOnto(*pBar->GetRightButton());
    _Harness.Press();
    _Harness.Advance(0.6);
    EXPECT_FLOAT_EQ(pBar->GetValue(), 53.0f);
    _Harness.Advance(0.6);
    EXPECT_FLOAT_EQ(pBar->GetValue(), 51.0f);
    _Harness.Release();
    EXPECT_FLOAT_EQ(pBar->GetValue(), 51.0f);

    // After a hold past a second the next press steps once before it repeats again (a clock
    // stopped on its whole seconds would repeat at once).
    ClickOn(*pBar->GetRightButton());
    EXPECT_FLOAT_EQ(pBar->GetValue(), 50.0f);
}

TEST_F(ScrollBarTest, AnArrowLeftBeforeTheDelayKeepsItsClockAndAHeldOneStopsWhenLeft)
{
    CScrollBar* pBar = Make("sb_v");
    ASSERT_NE(pBar, nullptr);
    MoveOnto(*pBar->GetLeftButton());
    _Harness.Press();
    _Harness.Advance(0.2);
    _Harness.MoveTo(300, 300);
    _Harness.Release();
    _Harness.Advance(0.5);
    EXPECT_FLOAT_EQ(pBar->GetValue(), 50.0f);
    // The clock ran on: the next press repeats at once.
    MoveOnto(*pBar->GetLeftButton());
    _Harness.Press();
    EXPECT_FLOAT_EQ(pBar->GetValue(), 51.0f);
    EXPECT_EQ(pBar->GetRepeatState(), CScrollBar::_REPEAT_LEFT_);
    // Leaving it while held ends the repeat.
    _Harness.MoveTo(300, 300);
    const float fLeft = pBar->GetValue();
    EXPECT_EQ(pBar->GetRepeatState(), CScrollBar::_REPEAT_IDLE_);
    _Harness.Frame(3);
    EXPECT_FLOAT_EQ(pBar->GetValue(), fLeft);
    _Harness.Release();
}

TEST_F(ScrollBarTest, ShiftTakesTheFineStepOnClicksOnly)
{
    CScrollBar* pBar = Make("sb_v");
    ASSERT_NE(pBar, nullptr);
    _Harness.HoldModifiers(guiharness::CGuiHarness::_MOD_SHIFT_, true);
    _Recorder._asEvents.clear();
    // 1% of a step snaps back onto the grid, and the listeners are told.
    ClickOn(*pBar->GetLeftButton());
    EXPECT_FLOAT_EQ(pBar->GetValue(), 50.0f);
    EXPECT_EQ(_Recorder._asEvents, (std::vector<std::string>{"V50000", "C"}));
    pBar->SetFineStepPercent(30);
    ClickOn(*pBar->GetLeftButton());
    EXPECT_FLOAT_EQ(pBar->GetValue(), 50.0f);
    pBar->SetFineStepPercent(60);
    ClickOn(*pBar->GetLeftButton());
    EXPECT_FLOAT_EQ(pBar->GetValue(), 51.0f);
    // A held arrow steps whole steps.
    _Harness.Press();
    _Harness.Advance(0.6);
    EXPECT_FLOAT_EQ(pBar->GetValue(), 52.0f);
    _Harness.Release();
    _Harness.HoldModifiers(guiharness::CGuiHarness::_MOD_SHIFT_, false);
}

TEST_F(ScrollBarTest, TheTrackAndTheSliderSetTheValueFromThePointer)
{
    CScrollBar* pBar = Make("sb_v");
    ASSERT_NE(pBar, nullptr);
    // 38 of 152 pixels below the upper arrow's lower edge.
    _Harness.MoveTo(508, 116 + 38);
    _Harness.Press();
    _Harness.Release();
    EXPECT_FLOAT_EQ(pBar->GetValue(), 25.0f);
    EXPECT_EQ(pBar->GetSlider()->GetPosition().y, 116 + 38);
    // Dragged by the slider: the leading edge follows the pointer, past the end the maximum.
    const CPoint16 slider = pBar->GetSlider()->GetPosition();
    _Harness.MoveTo(508, slider.y + 8);
    _Harness.Press();
    _Harness.MoveTo(508, 116 + 76);
    EXPECT_FLOAT_EQ(pBar->GetValue(), 50.0f);
    _Harness.MoveTo(508, 700);
    EXPECT_FLOAT_EQ(pBar->GetValue(), 100.0f);
    _Harness.MoveTo(508, 10);
    EXPECT_FLOAT_EQ(pBar->GetValue(), 0.0f);
    _Harness.Release();
}

TEST_F(ScrollBarTest, ALockedSliderTakesNoTrackOrArrowClicksButHeldArrowsStep)
{
    CScrollBar* pBar = Make("sb_v");
    ASSERT_NE(pBar, nullptr);
    pBar->LockSlider();
    EXPECT_TRUE(pBar->IsSliderLocked());
    ClickOn(*pBar->GetLeftButton());
    _Harness.MoveTo(508, 120);
    _Harness.Press();
    _Harness.Release();
    EXPECT_FLOAT_EQ(pBar->GetValue(), 50.0f);
    MoveOnto(*pBar->GetLeftButton());
    _Harness.Press();
    _Harness.Advance(0.6);
    EXPECT_FLOAT_EQ(pBar->GetValue(), 51.0f);
    _Harness.Release();

    // Locked by code, the player cannot unlock it; unlocked, he locks and frees it himself.
    const CPoint16 slider = pBar->GetSlider()->GetPosition();
    _Harness.MoveTo(508, slider.y + 8);
    _Harness.RightClick(*pBar->GetSlider());
    EXPECT_TRUE(pBar->IsSliderLocked());
    pBar->UnlockSlider();
    EXPECT_FALSE(pBar->IsSliderLocked());
    _Harness.RightClick(*pBar->GetSlider());
    EXPECT_TRUE(pBar->IsSliderLocked());
    _Harness.RightClick(*pBar->GetSlider());
    EXPECT_FALSE(pBar->IsSliderLocked());
}

TEST_F(ScrollBarTest, ATrackClickBeforeTheBarHasSeenTheMouseMovesNothing)
{
    CScrollBar* pBar = _Harness.Manager().CreateScrollBar(CString("sb_v"));
    ASSERT_NE(pBar, nullptr);
    // Hidden, the bar takes no step; its track alone is shown.
    pBar->GetTrack()->Show();
    _Harness.MoveTo(508, 116 + 38);
    _Harness.Press();
    _Harness.Release();
    EXPECT_FLOAT_EQ(pBar->GetValue(), 50.0f);
    // Without drag the track and slider do nothing.
    CScrollBar* pStill = Make("sb_nodrag");
    ASSERT_NE(pStill, nullptr);
    pBar->GetTrack()->Hide();
    _Harness.MoveTo(508, 116 + 38);
    _Harness.Press();
    _Harness.Release();
    EXPECT_FLOAT_EQ(pStill->GetValue(), 50.0f);
}

TEST_F(ScrollBarTest, AReversedRangeAndATinyStepFinishAtOnce)
{
    CScrollBar* pBar = Make("sb_fine");
    ASSERT_NE(pBar, nullptr);
    EXPECT_EQ(pBar->GetRange()._nCount, 1000000u);
    pBar->SetValue(123.4567f, false);
    EXPECT_NEAR(pBar->GetValue(), 123.457f, 1e-4f);
    // Snapped to the minimum, then held to the maximum below it.
    pBar->SetRange(Range(10, 0, 1));
    pBar->SetValue(5.0f, false);
    EXPECT_FLOAT_EQ(pBar->GetValue(), 0.0f);
    CScrollBar* pReversed = Make("sb_reversed");
    ASSERT_NE(pReversed, nullptr);
    EXPECT_EQ(pReversed->GetRange()._nCount, 1u);
    // Past its maximum at once.
    ClickOn(*pReversed->GetLeftButton());
    EXPECT_FLOAT_EQ(pReversed->GetValue(), 0.001f);
}

TEST_F(ScrollBarTest, ShowHideAndCloseReachTheParts)
{
    CScrollBar* pBar = _Harness.Manager().CreateScrollBar(CString("sb_h"));
    ASSERT_NE(pBar, nullptr);
    // Made hidden, its parts too.
    EXPECT_FALSE(pBar->IsShown());
    EXPECT_FALSE(pBar->GetSlider()->IsShown());
    pBar->Show();
    for (CGuiElement* pPart : {static_cast<CGuiElement*>(pBar->GetSlider()), static_cast<CGuiElement*>(pBar->GetTrack()),
                               static_cast<CGuiElement*>(pBar->GetLeftButton()),
                               static_cast<CGuiElement*>(pBar->GetRightButton())})
        EXPECT_TRUE(pPart->IsShown());
    pBar->SetOwnerName(CString("owner"));
    EXPECT_EQ(pBar->GetTrack()->GetOwnerName(), CString("owner"));
    pBar->Hide();
    EXPECT_FALSE(pBar->GetLeftButton()->IsShown());
    const int iBefore = _Harness.Manager().GetObjects().GetCount();
    pBar->Close();
    EXPECT_TRUE(pBar->GetTrack()->IsClosed());
    _Harness.Frame();
    EXPECT_EQ(_Harness.Manager().GetObjects().GetCount(), iBefore - 5);
}

TEST_F(ScrollBarTest, AHorizontalBarStepsRightAndLeft)
{
    CScrollBar* pBar = Make("sb_h");
    ASSERT_NE(pBar, nullptr);
    ClickOn(*pBar->GetRightButton());
    EXPECT_FLOAT_EQ(pBar->GetValue(), 51.0f);
    ClickOn(*pBar->GetLeftButton());
    ClickOn(*pBar->GetLeftButton());
    EXPECT_FLOAT_EQ(pBar->GetValue(), 49.0f);
    MoveOnto(*pBar->GetRightButton());
    _Harness.Press();
    _Harness.Advance(0.6);
    EXPECT_FLOAT_EQ(pBar->GetValue(), 51.0f);
    _Harness.Release();
    // The slider keeps its line across the axis.
    EXPECT_EQ(pBar->GetSlider()->GetPosition().y, 500);
}
