// The check box through the program's input path: the click rule with its events, the hover
// rule and the tooltip times, the frames by state, the operations that change the state
// without redrawing, a radio member's and a disabled box's rules, and its placement.
#include <gtest/gtest.h>

#include "buttontest.h"
#include "gui/checkbox.h"
#include "gui/textbox.h"
#include "render/graphicsobject.h"

namespace
{
using buttontest::Events;

class CheckBoxTest : public buttontest::ButtonTest
{
protected:
    void SetUp() override
    {
        ButtonTest::SetUp();
        _pBox = Shown(_Harness.Manager().CreateCheckBox("cb_plain"));
        ASSERT_NE(_pBox, nullptr);
        _pBox->AddListener(&_A);
    }

    // cb_plain: 24 x 24 at (100, 400).
    void Over() { _Harness.MoveTo(112, 412); }
    std::uint16_t Frame() const { return _pBox->GetSprite()->GetFrame(); }

    CCheckBox* _pBox = nullptr;
};
}

TEST_F(CheckBoxTest, AClickChecksWithClickThenPressAndASecondUnchecksWithRadioClick)
{
    Over();
    EXPECT_EQ(_pBox->GetState(), CCheckBox::_STATE_HOVER_);
    EXPECT_EQ(Frame(), 1);
    _Harness.Press();
    EXPECT_TRUE(_pBox->IsChecked());
    EXPECT_EQ(_Events, (Events{"A2", "A4"}));
    EXPECT_TRUE(_Harness.Screen()._aUnhandled.empty());
    _Harness.Release();
    EXPECT_EQ(Frame(), 2);
    _Harness.Press();
    // Unchecked, and the step after the press finds the pointer over it.
    EXPECT_EQ(_pBox->GetState(), CCheckBox::_STATE_HOVER_);
    EXPECT_EQ(_Events, (Events{"A2", "A4", "A3"}));
}

TEST_F(CheckBoxTest, ACheckedRadioMemberStaysCheckedAndTheClickIsStillTaken)
{
    _pBox->SetRadioMember(true);
    _pBox->Check();
    Over();
    _Harness.Press();
    EXPECT_TRUE(_pBox->IsChecked());
    EXPECT_TRUE(_Events.empty());
    EXPECT_TRUE(_Harness.Screen()._aUnhandled.empty());
}

TEST_F(CheckBoxTest, ADisabledBoxIgnoresPressAndPointerAndShowsFrameFour)
{
    _pBox->Disable();
    EXPECT_EQ(Frame(), 4);
    Over();
    _Harness.Press();
    EXPECT_EQ(_pBox->GetState(), CCheckBox::_STATE_DISABLED_);
    EXPECT_TRUE(_Events.empty());
    EXPECT_EQ(_Harness.Screen()._aUnhandled.size(), 1u);
    _pBox->Enable();
    EXPECT_EQ(_pBox->GetState(), CCheckBox::_STATE_UNCHECKED_);
    EXPECT_EQ(Frame(), 1);
}

TEST_F(CheckBoxTest, StateChangesWithoutRedrawAndTheirNotifications)
{
    _pBox->Check();
    EXPECT_TRUE(_pBox->IsChecked());
    EXPECT_EQ(Frame(), 1);
    _Harness.Frame();
    EXPECT_EQ(Frame(), 2);
    EXPECT_TRUE(_Events.empty());
    // Uncheck tells the listeners even when the box already was unchecked.
    _pBox->Uncheck();
    _pBox->Uncheck();
    EXPECT_EQ(_Events, (Events{"A3", "A3"}));
    // CheckAndNotify: OnClick only; a radio member keeps a pending radio click.
    _Events.clear();
    _pBox->CheckAndNotify();
    EXPECT_EQ(_Events, Events{"A2"});
    EXPECT_FALSE(_pBox->TakeRadioClick());
    _pBox->SetRadioMember(true);
    _pBox->CheckAndNotify();
    EXPECT_TRUE(_pBox->TakeRadioClick());
    EXPECT_FALSE(_pBox->TakeRadioClick());
}

TEST_F(CheckBoxTest, ResetKeepsADisabledRadioMemberAndUnchecksADisabledPlainBox)
{
    _pBox->Disable();
    _pBox->Reset();
    EXPECT_EQ(_pBox->GetState(), CCheckBox::_STATE_UNCHECKED_);
    _pBox->SetRadioMember(true);
    _pBox->Disable();
    _pBox->Reset();
    EXPECT_EQ(_pBox->GetState(), CCheckBox::_STATE_DISABLED_);
    _pBox->Enable();
    _pBox->Check();
    _pBox->Reset();
    EXPECT_EQ(_pBox->GetState(), CCheckBox::_STATE_UNCHECKED_);
    EXPECT_TRUE(_Events.empty());
}

TEST_F(CheckBoxTest, TheTooltipAfterHalfASecondTheDelayedTextAfterTwoAndGoneOnLeaving)
{
    CTextBox* pTip = _pBox->GetTooltipBox();
    ASSERT_NE(pTip, nullptr);
    EXPECT_FLOAT_EQ(pTip->GetPriority(), 10.0f);
    EXPECT_EQ(pTip->GetPosition(), CPoint16(130, 410));
    Over();
    _Harness.Advance(0.4);
    EXPECT_FALSE(pTip->IsTextShown());
    _Harness.Advance(0.6);
    EXPECT_TRUE(pTip->IsTextShown());
    EXPECT_EQ(pTip->GetText(), "Okay");
    _Harness.Advance(1.0);
    EXPECT_EQ(pTip->GetText(), "Okay");
    _Harness.Advance(0.5);
    EXPECT_EQ(pTip->GetText(), "Hello there");
    _Harness.MoveTo(600, 600);
    EXPECT_FALSE(pTip->IsTextShown());
    EXPECT_EQ(_pBox->GetState(), CCheckBox::_STATE_UNCHECKED_);
    // Back over it, the delay starts again.
    Over();
    _Harness.Advance(0.4);
    EXPECT_FALSE(pTip->IsTextShown());
    // Hidden, the tooltip goes with it; closed, its box closes too.
    _Harness.Advance(0.6);
    ASSERT_TRUE(pTip->IsTextShown());
    _pBox->Hide();
    EXPECT_FALSE(pTip->IsTextShown());
    _pBox->Close();
    _Harness.Frame();
    EXPECT_FALSE(_Harness.Manager().HasObject(pTip));
}

TEST_F(CheckBoxTest, ACentredBoxStandsAtTheCentrePlusItsPositionAndNotooltipMakesNoBox)
{
    const std::int32_t iWidgets = _Harness.Manager().GetObjects().GetCount();
    CCheckBox* pBox = Shown(_Harness.Manager().CreateCheckBox("cb_center"));
    ASSERT_NE(pBox, nullptr);
    EXPECT_EQ(pBox->GetTooltipBox(), nullptr);
    EXPECT_EQ(_Harness.Manager().GetObjects().GetCount(), iWidgets + 1);
    _Harness.Frame();
    // (-16, -8) from the centre of 1024 x 768.
    const CVector2 position = pBox->GetSprite()->GetPosition();
    EXPECT_EQ(position.x, 496.0f);
    EXPECT_EQ(position.y, 376.0f);
    EXPECT_EQ(pBox->GetSize(), CPoint16(24, 24));
    EXPECT_EQ(pBox->GetSprite()->GetName(), "CheckBox");
}
