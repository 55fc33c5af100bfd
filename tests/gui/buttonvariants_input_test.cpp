// The engine button's input as every button kind built on it takes it through the program's
// input path: the multi-sprite and sprite list buttons, the plain, press and 3D buttons and
// the icon. A press dragged off and released fires only the press; a press elsewhere
// released over the button fires nothing; a double click fires OnDoubleClick alone and
// leaves the button normal until the next step makes it hover; a shown modal disabled
// button swallows every event.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "buttontest.h"
#include "gui/3dbutton.h"
#include "gui/buttontype.h"
#include "gui/icon.h"
#include "gui/multispritebutton.h"
#include "gui/plainbutton.h"
#include "gui/pressbutton.h"
#include "gui/spritelistbutton.h"

namespace
{
using buttontest::Events;

struct SKind
{
    const char* pName;
    std::function<CEngineButton*(guiharness::CGuiHarness&)> make;
    int iX;     // a point over the button
    int iY;
};

CButtonType& Type(guiharness::CGuiHarness& harness, const char* pName)
{
    return *dynamic_cast<CButtonType*>(harness.Manager().FindType(pName));
}

template <typename TWidget>
CEngineButton* Registered(guiharness::CGuiHarness& harness, TWidget* pWidget)
{
    harness.Manager().AddObject(pWidget);
    return pWidget;
}

const SKind KINDS[] = {
    {"multi-sprite", [](guiharness::CGuiHarness& h) { return h.Manager().CreateMultiSpriteButton("b_quad"); }, 130,
     115},
    {"sprite list",
     [](guiharness::CGuiHarness& h) {
         CButtonType& type = Type(h, "b_quad");
         return Registered(h, type.CreateSpriteListButton(&h.Graphics(), &h.Manager(), nullptr, 1024, 768));
     },
     130, 115},
    {"plain", [](guiharness::CGuiHarness& h) { return h.Manager().CreateButtonVariant("b_quad"); }, 130, 115},
    {"press",
     [](guiharness::CGuiHarness& h) {
         return Registered(h, Type(h, "b_quad").CreatePressButton(&h.Graphics(), &h.Manager(), nullptr));
     },
     130, 115},
    {"3D", [](guiharness::CGuiHarness& h) { return h.Manager().Create3dButton("d3", &h.Scene()); }, 520, 210},
    {"icon", [](guiharness::CGuiHarness& h) { return h.Manager().CreateIcon("i_flat", &h.Scene()); }, 716, 516},
};

class ButtonVariantsInputTest : public buttontest::ButtonTest
{
protected:
    // The multi-sprite buttons' frame changes are theirs, not the engine button's.
    void SetUp() override
    {
        ButtonTest::SetUp();
        _A._bSkipFrameChange = true;
    }

    CEngineButton* Make(const SKind& kind)
    {
        CEngineButton* pButton = Shown(kind.make(_Harness));
        if (pButton != nullptr)
            pButton->AddListener(&_A);
        _Events.clear();
        return pButton;
    }
};
}

TEST_F(ButtonVariantsInputTest, APressDraggedOffAndReleasedFiresOnlyThePress)
{
    for (const SKind& kind : KINDS)
    {
        SCOPED_TRACE(kind.pName);
        CEngineButton* pButton = Make(kind);
        ASSERT_NE(pButton, nullptr);
        _Harness.MoveTo(kind.iX, kind.iY);
        EXPECT_EQ(pButton->GetState(), CEngineButton::_STATE_HOVER_);
        _Harness.Press();
        EXPECT_EQ(pButton->GetState(), CEngineButton::_STATE_PRESSED_);
        _Harness.MoveTo(10, 10);
        _Harness.Release();
        EXPECT_EQ(_Events, Events{"A4"});
        EXPECT_EQ(pButton->GetState(), CEngineButton::_STATE_NORMAL_);
        pButton->Close();
    }
}

TEST_F(ButtonVariantsInputTest, APressElsewhereReleasedOverTheButtonFiresNothing)
{
    for (const SKind& kind : KINDS)
    {
        SCOPED_TRACE(kind.pName);
        CEngineButton* pButton = Make(kind);
        ASSERT_NE(pButton, nullptr);
        _Harness.MoveTo(10, 10);
        _Harness.Press();
        _Harness.MoveTo(kind.iX, kind.iY);
        _Harness.Release();
        EXPECT_TRUE(_Events.empty());
        // A click over it still works afterwards.
        _Harness.Press();
        _Harness.Release();
        EXPECT_EQ(_Events, (Events{"A4", "A2", "A1"}));
        EXPECT_EQ(_A._pSender, pButton);
        pButton->Close();
        _Harness.MoveTo(10, 10);
    }
}

TEST_F(ButtonVariantsInputTest, ADoubleClickFiresOnlyItsEventAndLeavesTheButtonNormalUntilTheStep)
{
    for (const SKind& kind : KINDS)
    {
        SCOPED_TRACE(kind.pName);
        CEngineButton* pButton = Make(kind);
        ASSERT_NE(pButton, nullptr);
        _Harness.MoveTo(kind.iX, kind.iY);
        pButton->SetState(CEngineButton::_STATE_PRESSED_);
        pButton->SetMouseOver();
        CInputEvent event(_Harness.Mouse(), CInputEvent::_CODE_BUTTON_DOUBLE_CLICKED_, CInputEvent::_BUTTON_LEFT_);
        pButton->HandleInput(event, _Harness.Mouse());
        EXPECT_TRUE(event.IsHandled());
        EXPECT_EQ(_Events, Events{"A7"});
        EXPECT_EQ(pButton->GetState(), CEngineButton::_STATE_NORMAL_);
        pButton->Update(_Harness.Mouse());
        EXPECT_EQ(pButton->GetState(), CEngineButton::_STATE_HOVER_);
        pButton->Close();
        _Harness.MoveTo(10, 10);
    }
}

TEST_F(ButtonVariantsInputTest, AShownModalDisabledButtonSwallowsEveryEvent)
{
    for (const SKind& kind : KINDS)
    {
        SCOPED_TRACE(kind.pName);
        CEngineButton* pButton = Make(kind);
        ASSERT_NE(pButton, nullptr);
        pButton->SetModal(true);
        pButton->Disable();
        _Harness.MoveTo(kind.iX, kind.iY);
        _Harness.Press();
        EXPECT_TRUE(_Harness.Screen()._aUnhandled.empty());
        _Harness.Release();
        EXPECT_TRUE(_Harness.Screen()._aUnhandled.empty());
        EXPECT_EQ(KeyDownLeft(), 0u);
        EXPECT_TRUE(_Events.empty());
        EXPECT_EQ(pButton->GetState(), CEngineButton::_STATE_DISABLED_);
        // Hidden, it swallows nothing.
        pButton->Hide();
        EXPECT_GT(KeyDownLeft(), 0u);
        pButton->Close();
    }
}
