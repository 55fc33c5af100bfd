// The engine button through the program's input path: its state table row by row, the
// events each input fires at the listeners and in which order, shortcuts, the modal flag,
// listeners leaving in the middle of a walk, handler objects and the blinker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/buttonblinker.h"
#include "gui/guiownerdelegate.h"
#include "guiharness.h"

namespace
{
using guiharness::CGuiHarness;
using guiharness::CTestButton;

std::vector<std::string>& Events()
{
    static std::vector<std::string> s_asEvents;
    return s_asEvents;
}

// Writes "<name><slot>" for every event, and runs a hook on a click.
class CListener : public CGuiDelegate
{
public:
    explicit CListener(const char* pName) : _sName(pName) {}
    void OnClicked(CGuiElement* pSender) override
    {
        Record(1);
        _pSender = pSender;
    }
    void OnClick() override
    {
        Record(2);
        if (_pOnClick)
            _pOnClick(*this);
    }
    void OnRadioClick() override { Record(3); }
    void OnPress() override { Record(4); }
    void OnRelease() override { Record(5); }
    void OnFrameChange() override { Record(6); }
    void OnDoubleClick() override { Record(7); }
    void OnRightClick(CGuiElement* pSender) override
    {
        Record(8);
        _pSender = pSender;
    }

    std::string _sName;
    CGuiElement* _pSender = nullptr;
    void (*_pOnClick)(CListener&) = nullptr;
    CGuiEventSource* _pSource = nullptr;    // for the hooks
    CListener* _pOther = nullptr;

private:
    void Record(int iSlot) { Events().push_back(_sName + std::to_string(iSlot)); }
};

class EngineButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Events().clear();
        _pButton = CTestButton::Create(_Harness.Manager(), 100, 100, 80, 30);
        _pButton->AddListener(&_A);
    }

    CGuiHarness _Harness;
    CTestButton* _pButton = nullptr;
    CListener _A{"A"};
};

using V = std::vector<std::string>;
}

TEST_F(EngineButtonTest, StateTableRowByRow)
{
    CTestButton& button = *_pButton;
    EXPECT_EQ(button.GetState(), 0u);

    // Pointer over: hover; leaves: normal. No events.
    _Harness.MoveTo(140, 115);
    EXPECT_EQ(button.GetState(), 2u);
    EXPECT_EQ(_Harness.Manager().GetHovered(), &button);
    _Harness.MoveTo(10, 10);
    EXPECT_EQ(button.GetState(), 0u);
    EXPECT_EQ(_Harness.Manager().GetHovered(), nullptr);
    EXPECT_TRUE(Events().empty());

    // Left down over: pressed, press. Up over: hover, click then clicked with the widget.
    _Harness.MoveTo(140, 115);
    _Harness.Press();
    EXPECT_EQ(button.GetState(), 1u);
    EXPECT_EQ(Events(), V{"A4"});
    _Harness.Release();
    EXPECT_EQ(button.GetState(), 2u);
    EXPECT_EQ(Events(), (V{"A4", "A2", "A1"}));
    EXPECT_EQ(_A._pSender, &button);
    // The button took both: the screen got nothing back.
    EXPECT_TRUE(_Harness.Screen()._aUnhandled.empty());

    // Pressed, dragged off with the button held: stays pressed; released off: normal, no
    // click.
    Events().clear();
    _Harness.Press();
    _Harness.MoveTo(400, 400);
    EXPECT_EQ(button.GetState(), 1u);
    _Harness.Release();
    EXPECT_EQ(button.GetState(), 0u);
    EXPECT_EQ(Events(), V{"A4"});

    // Pressed off, released over: nothing.
    Events().clear();
    _Harness.Press();
    _Harness.MoveTo(140, 115);
    _Harness.Release();
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(button.GetState(), 2u);

    // Disable: state 3, no input; Enable: normal; SetState: any value, no event.
    button.Disable();
    _Harness.Click(button);
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(button.GetState(), 3u);
    button.Enable();
    EXPECT_EQ(button.GetState(), 0u);
    button.SetState(1);
    button.Enable();
    EXPECT_EQ(button.GetState(), 1u);
    EXPECT_TRUE(Events().empty());
    // Every frame shows the state.
    ASSERT_FALSE(button._aiShown.empty());
    EXPECT_EQ(button._aiShown.back(), 3u);
}

TEST_F(EngineButtonTest, DoubleClickLeavesTheButtonNormalUntilTheNextFrameAndRightClickNeedsBothOverIt)
{
    _Harness.DoubleClick(*_pButton);
    // Down, up (a click), then the double click in place of the second down, then an up
    // that finds the button normal.
    EXPECT_EQ(Events(), (V{"A4", "A2", "A1", "A7"}));
    EXPECT_EQ(_pButton->_aiShown.back(), 2u);

    Events().clear();
    _Harness.RightClick(*_pButton);
    EXPECT_EQ(Events(), V{"A8"});
    EXPECT_EQ(_A._pSender, _pButton);

    // Right press over, release off: nothing, and the press is forgotten.
    Events().clear();
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_RIGHT;
    down.button.state = SDL_PRESSED;
    down.button.clicks = 1;
    down.button.x = 140;
    down.button.y = 115;
    _Harness.Send(down);
    _Harness.Frame();
    EXPECT_TRUE(_pButton->IsRightPressed());
    _Harness.MoveTo(600, 600);
    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    up.button.state = SDL_RELEASED;
    up.button.x = 600;
    up.button.y = 600;
    _Harness.Send(up);
    _Harness.Frame();
    EXPECT_FALSE(_pButton->IsRightPressed());
    EXPECT_TRUE(Events().empty());
}

TEST_F(EngineButtonTest, ListenersHearAClickAsTwoWalksInTheOrderTheyWereAdded)
{
    CListener b("B");
    CListener c("C");
    _pButton->AddListener(&b);
    _pButton->AddListener(&c);
    _Harness.Click(*_pButton);
    EXPECT_EQ(Events(), (V{"A4", "B4", "C4", "A2", "B2", "C2", "A1", "B1", "C1"}));

    // Twice added, once removed: still called once. Never added: false, nothing changes.
    Events().clear();
    _pButton->AddListener(&b);
    EXPECT_TRUE(_pButton->RemoveListener(&b));
    CListener stranger("S");
    EXPECT_FALSE(_pButton->RemoveListener(&stranger));
    _Harness.Click(*_pButton);
    EXPECT_EQ(Events(), (V{"A4", "C4", "B4", "A2", "C2", "B2", "A1", "C1", "B1"}));
}

TEST_F(EngineButtonTest, AListenerRemovingItselfOrAnotherInItsHandlerIsNotCalledAgain)
{
    CListener b("B");
    CListener c("C");
    _pButton->AddListener(&b);
    _pButton->AddListener(&c);
    // A takes B and itself off while the click walk runs: B is never reached, and A gets no
    // OnClicked of the same click.
    _A._pSource = _pButton;
    _A._pOther = &b;
    _A._pOnClick = [](CListener& self) {
        self._pSource->RemoveListener(self._pOther);
        self._pSource->RemoveListener(&self);
    };
    _Harness.Click(*_pButton);
    EXPECT_EQ(Events(), (V{"A4", "B4", "C4", "A2", "C2", "C1"}));
    EXPECT_EQ(_pButton->GetListeners().GetCount(), 1);
}

TEST_F(EngineButtonTest, ShortcutsMatchTheLowByteOfAnyMessageAndLeaveTheState)
{
    // Not over the button, and no shortcut yet: keys do nothing.
    _Harness.Type("k");
    EXPECT_TRUE(Events().empty());
    ASSERT_EQ(_Harness.Screen()._aUnhandled.size(), 1u);

    // 'K' as a key down (0x4B); the character 'k' (0x6B) does not match, 0x14B does.
    _pButton->SetShortcutKey(CKey(0x4B, 0x100));
    _Harness.Type("k");
    EXPECT_TRUE(Events().empty());
    _Harness.Type("K");
    EXPECT_EQ(Events(), (V{"A2", "A1"}));
    EXPECT_EQ(_pButton->GetState(), 0u);
    Events().clear();
    _Harness.Manager().InjectKey(_Harness.Mouse(), _Harness.Keyboard(), CKey(0x14B, 0x102));
    EXPECT_EQ(Events(), (V{"A2", "A1"}));
    // A disabled button ignores its shortcut.
    Events().clear();
    _pButton->Disable();
    _Harness.Type("K");
    EXPECT_TRUE(Events().empty());
}

TEST_F(EngineButtonTest, AShownModalButtonSwallowsEveryEventEvenDisabled)
{
    CTestButton* pBehind = CTestButton::Create(_Harness.Manager(), 300, 300, 50, 50);
    pBehind->AddListener(&_A);
    _Harness.Manager().SendToBack(pBehind);
    _pButton->SetModal(true);
    _pButton->Disable();
    _Harness.Type("q");
    EXPECT_TRUE(_Harness.Screen()._aUnhandled.empty());
    // A mouse event goes only to the widgets under the pointer: the modal one is not.
    _Harness.Click(*pBehind);
    EXPECT_EQ(Events(), (V{"A4", "A2", "A1"}));
    _pButton->Hide();
    _Harness.Type("q");
    EXPECT_EQ(_Harness.Screen()._aUnhandled.size(), 1u);
}

namespace
{
class COwner
{
public:
    void Click() { _asCalls.push_back("click"); }
    void Press() { _asCalls.push_back("press"); }
    void Value(CGuiElement* pSender) { _apSenders.push_back(pSender); }

    std::vector<std::string> _asCalls;
    std::vector<CGuiElement*> _apSenders;
};
}

TEST_F(EngineButtonTest, AHandlerObjectRunsItsOwnersOperationsAndIgnoresEmptyEntries)
{
    COwner owner;
    CGuiOwnerDelegate<COwner> handler(&owner, &COwner::Click);
    handler.SetValueChange(&COwner::Value);
    CTestButton* pOther = CTestButton::Create(_Harness.Manager(), 400, 100, 40, 40);
    _pButton->AddListener(&handler);
    pOther->AddListener(&handler);
    _Harness.Click(*_pButton);
    _Harness.DoubleClick(*pOther);
    _Harness.RightClick(*pOther);
    // Press, double and right click have no entry: nothing.
    EXPECT_EQ(owner._asCalls, (std::vector<std::string>{"click", "click"}));
    EXPECT_EQ(owner._apSenders, (std::vector<CGuiElement*>{_pButton, pOther}));
    handler.SetPress(&COwner::Press);
    _Harness.Click(*_pButton);
    EXPECT_EQ(owner._asCalls, (std::vector<std::string>{"click", "click", "press", "click"}));

    // The base's value change and right click do nothing.
    CListener& plain = _A;
    static_cast<CGuiDelegate&>(plain).CGuiDelegate::OnClicked(_pButton);
    static_cast<CGuiDelegate&>(plain).CGuiDelegate::OnRightClick(_pButton);
    static_cast<CGuiDelegate&>(plain).CGuiDelegate::OnDoubleClick();
}

TEST_F(EngineButtonTest, TheBlinkerTogglesAtMostEveryTenthOfASecondAndLetsGoAfterTwoSeconds)
{
    _Harness.MoveTo(140, 115);
    _pButton->SetState(0);
    CButtonBlinker blinker(_pButton);
    EXPECT_TRUE(_pButton->IsHeld());
    // Held: the pointer over it no longer makes it hover.
    _Harness.Frame();
    EXPECT_EQ(_pButton->GetState(), 0u);
    _Harness.Advance(0.1);
    EXPECT_TRUE(blinker.Update());
    EXPECT_EQ(_pButton->GetState(), 0u);
    _Harness.Advance(0.01);
    EXPECT_TRUE(blinker.Update());
    EXPECT_EQ(_pButton->GetState(), 2u);
    EXPECT_TRUE(blinker.Update());
    EXPECT_EQ(_pButton->GetState(), 2u);
    _Harness.Advance(0.11);
    EXPECT_TRUE(blinker.Update());
    EXPECT_EQ(_pButton->GetState(), 0u);
    _Harness.Advance(1.77);
    EXPECT_TRUE(blinker.Update());
    _Harness.Advance(0.02);
    EXPECT_FALSE(blinker.Update());
    EXPECT_EQ(_pButton->GetState(), 0u);
    EXPECT_FALSE(_pButton->IsHeld());
    _Harness.Frame();
    EXPECT_EQ(_pButton->GetState(), 2u);
}
