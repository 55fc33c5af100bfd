// The plain button through the program's input path: its own input rules (press, drag,
// release, right and double clicks), the per-frame step that returns it to normal, its
// frames per state, a disabled button, its tooltip box that is never shown, and the
// positions and sizes a window or dialog gives it.
#include <gtest/gtest.h>

#include "buttontest.h"
#include "gui/button.h"
#include "gui/textbox.h"
#include "render/graphicsobject.h"

namespace
{
using buttontest::Events;

class ButtonInputTest : public buttontest::ButtonTest
{
protected:
    void SetUp() override
    {
        ButtonTest::SetUp();
        _pButton = Shown(_Harness.Manager().CreateButton("b_quad"));
        ASSERT_NE(_pButton, nullptr);
        _pButton->AddListener(&_A);
        // b_quad: 64 x 32 at (100, 100).
        _Harness.MoveTo(130, 115);
    }

    std::uint16_t Frame() const { return _pButton->GetSprite()->GetFrame(); }

    CButton* _pButton = nullptr;
};
}

TEST_F(ButtonInputTest, PressMoveAndReleaseFirePressClicksAndRelease)
{
    EXPECT_EQ(_pButton->GetSize(), CPoint16(64, 32));
    _Harness.Press();
    EXPECT_EQ(_Events, Events{"A4"});
    EXPECT_EQ(_pButton->GetState(), CButton::_STATE_HELD_);
    EXPECT_EQ(Frame(), 2);
    // One OnClick for each frame the pointer moved while held; none while it rests.
    _Harness.MoveTo(140, 118);
    _Harness.MoveTo(150, 120);
    _Harness.Frame(3);
    EXPECT_EQ(_Events, (Events{"A4", "A2", "A2"}));
    // Dragged off, still held, still clicking as it moves.
    _Harness.MoveTo(400, 400);
    EXPECT_EQ(_pButton->GetState(), CButton::_STATE_HELD_);
    EXPECT_EQ(_Events, (Events{"A4", "A2", "A2", "A2"}));
    _Harness.Release();
    EXPECT_EQ(_Events, (Events{"A4", "A2", "A2", "A2", "A5"}));
    EXPECT_EQ(_pButton->GetState(), CButton::_STATE_NORMAL_);
    EXPECT_EQ(Frame(), 1);
}

TEST_F(ButtonInputTest, APressAndReleaseInPlaceGivePressThenRelease)
{
    _Harness.Press();
    _Harness.Release();
    EXPECT_EQ(_Events, (Events{"A4", "A5"}));
    EXPECT_TRUE(_Harness.Screen()._aUnhandled.empty());
}

TEST_F(ButtonInputTest, RightPressAndReleaseFireRightClickWithTheButton)
{
    _Harness.RightClick(*_pButton);
    EXPECT_EQ(_Events, Events{"A8"});
    EXPECT_EQ(_A._pSender, _pButton);
    EXPECT_FALSE(_pButton->IsRightPressed());
}

TEST_F(ButtonInputTest, ARightReleaseWithoutItsPressIsNotHandled)
{
    _Harness.MoveTo(500, 500);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_RIGHT;
    press.button.state = SDL_PRESSED;
    press.button.clicks = 1;
    press.button.x = 500;
    press.button.y = 500;
    _Harness.Send(press);
    _Harness.Frame();
    _Harness.MoveTo(130, 115);
    SDL_Event release = press;
    release.type = SDL_MOUSEBUTTONUP;
    release.button.state = SDL_RELEASED;
    release.button.x = 130;
    release.button.y = 115;
    _Harness.Send(release);
    _Harness.Frame();
    EXPECT_TRUE(_Events.empty());
    ASSERT_EQ(_Harness.Screen()._aUnhandled.size(), 1u);
    EXPECT_EQ(_Harness.Screen()._aUnhandled[0].GetCode(), CInputEvent::_CODE_BUTTON_RELEASED_);
}

TEST_F(ButtonInputTest, ADoubleClickFiresItsEventAndTheReleaseAfterItPressesAgain)
{
    _Harness.DoubleClick(*_pButton);
    EXPECT_EQ(_Events, (Events{"A4", "A5", "A7", "A4", "A5"}));
    EXPECT_EQ(_pButton->GetState(), CButton::_STATE_NORMAL_);
}

TEST_F(ButtonInputTest, DisabledItTakesNoPressButStillReportsDoubleAndRightClicks)
{
    _pButton->Disable();
    _Harness.Press();
    _Harness.Release();
    EXPECT_TRUE(_Events.empty());
    EXPECT_EQ(_pButton->GetState(), CButton::_STATE_DISABLED_);
    EXPECT_EQ(Frame(), 4);
    // The press and release over it were still taken.
    EXPECT_TRUE(_Harness.Screen()._aUnhandled.empty());
    _Harness.RightClick(*_pButton);
    _Harness.DoubleClick(*_pButton);
    EXPECT_EQ(_Events, (Events{"A8", "A7"}));
    EXPECT_EQ(_pButton->GetState(), CButton::_STATE_DISABLED_);
}

TEST_F(ButtonInputTest, EnableLeavesAHeldButtonAndTurnsADisabledOneNormal)
{
    _Harness.Press();
    _pButton->Enable();
    EXPECT_EQ(_pButton->GetState(), CButton::_STATE_HELD_);
    _pButton->Disable();
    _pButton->Enable();
    EXPECT_EQ(_pButton->GetState(), CButton::_STATE_NORMAL_);
}

TEST_F(ButtonInputTest, AHeldButtonTakesKeyEventsWhileTheLeftButtonIsDown)
{
    EXPECT_EQ(KeyDownLeft(), 1u);
    _Harness.Press();
    EXPECT_EQ(KeyDownLeft(), 0u);
    EXPECT_EQ(_Events, Events{"A4"});
    EXPECT_EQ(_pButton->GetState(), CButton::_STATE_HELD_);
    // Dragged away (one click for the move), then with the left button up a key event
    // releases it.
    _Harness.MoveTo(500, 500);
    CInputEvent key(CKey(36, CKey::_MESSAGE_KEY_DOWN_));
    _pButton->HandleInput(key, nullptr);
    EXPECT_TRUE(key.IsHandled());
    EXPECT_EQ(_Events, (Events{"A4", "A2", "A5"}));
    EXPECT_EQ(_pButton->GetState(), CButton::_STATE_NORMAL_);
}

TEST_F(ButtonInputTest, TheTooltipBoxIsMadeAndPlacedButNeverShown)
{
    CTextBox* pTip = _pButton->GetTooltipBox();
    ASSERT_NE(pTip, nullptr);
    EXPECT_TRUE(_Harness.Manager().HasObject(pTip));
    EXPECT_EQ(pTip->GetPosition(), CPoint16(130, 110));
    for (int i = 0; i < 6; ++i)
    {
        _Harness.Advance(0.5);
        EXPECT_FALSE(pTip->IsShown());
        EXPECT_FALSE(pTip->IsTextShown());
    }
    // Closed with the button, and gone with it at the next frame.
    _pButton->Close();
    _Harness.Frame();
    EXPECT_FALSE(_Harness.Manager().HasObject(pTip));
    EXPECT_FALSE(_Harness.Manager().HasObject(_pButton));
}

TEST_F(ButtonInputTest, NoTooltipBoxForNotooltipAndHidingOrClosingTouchesNone)
{
    CButton* pButton = Shown(_Harness.Manager().CreateButton("b_notip"));
    ASSERT_NE(pButton, nullptr);
    EXPECT_EQ(pButton->GetTooltipBox(), nullptr);
    const std::int32_t iWidgets = _Harness.Manager().GetObjects().GetCount();
    pButton->Hide();
    pButton->Close();
    _Harness.Frame();
    EXPECT_EQ(_Harness.Manager().GetObjects().GetCount(), iWidgets - 1);
}

TEST_F(ButtonInputTest, FramesArePlainButtonsAndPositionsAreKeptOrNot)
{
    EXPECT_EQ(_pButton->GetFrame(), -1);
    _pButton->SetFrame(3);
    EXPECT_EQ(_pButton->GetFrame(), -1);
    EXPECT_EQ(Frame(), 1);
    // A dialog moves the sprite alone; Place stores the position too.
    _pButton->SetPosition(static_cast<std::uint32_t>(400 | (300 << 16)));
    _Harness.Frame();
    EXPECT_EQ(_pButton->GetPosition(), CPoint16(100, 100));
    EXPECT_EQ(_pButton->GetSprite()->GetPosition().x, 400.0f);
    EXPECT_EQ(_pButton->GetSprite()->GetPosition().y, 300.0f);
    _pButton->Place(CPoint16(20, 40));
    _Harness.Frame();
    EXPECT_EQ(_pButton->GetPosition(), CPoint16(20, 40));
    EXPECT_EQ(_pButton->GetSprite()->GetPosition().y, 40.0f);
    // A size given is read back; -1 keeps a side.
    _pButton->SetSize(200, 0xFFFF);
    EXPECT_EQ(_pButton->GetSize(), CPoint16(200, 32));
    CPoint16 sprite;
    _pButton->GetSize(sprite);
    EXPECT_EQ(sprite, CPoint16(64, 32));
}
