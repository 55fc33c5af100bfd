// The harness end to end: a click on a widget and typing into a key receiver, as window
// messages through the application's window procedure, with real modifier keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/guidelegate.h"
#include "guiharness.h"
#include "shell/mouse.h"

namespace
{
using guiharness::CGuiHarness;
using guiharness::CTestButton;
using guiharness::CTestKeyReceiver;

// The character codes among the keys, as one text.
std::string Characters(const CTestKeyReceiver& receiver)
{
    std::string sText;
    for (const CKey& key : receiver._aKeys)
        if (key.IsCharacter())
            sText += static_cast<char>(key.GetCode());
    return sText;
}
}

TEST(GuiHarnessTest, AClickFocusesTheReceiverAndTypedTextArrivesAsCodePage1252Characters)
{
    CGuiHarness harness;
    CTestKeyReceiver* pReceiver = CTestKeyReceiver::Create(harness.Manager(), 200, 200, 300, 40);
    harness.Type("lost");
    EXPECT_TRUE(pReceiver->_aKeys.empty());
    harness.Click(*pReceiver);
    EXPECT_TRUE(pReceiver->_bFocused);
    EXPECT_EQ(harness.Manager().GetFocus(), pReceiver);

    // Backspace and Enter come as characters 8 and 13 (their key downs stay with the
    // keyboard); the e with acute accent as its code page byte.
    harness.Type("Caf\xC3\xA9!\b\n");
    EXPECT_EQ(Characters(*pReceiver), "Caf\xE9!\b\r");
    EXPECT_TRUE(harness.Screen()._aUnhandled.empty());
}

TEST(GuiHarnessTest, ModifiersAreHeldWhileTheKeyIsHandledAndCtrlTurnsLettersIntoKeyDowns)
{
    CGuiHarness harness;
    CTestKeyReceiver* pReceiver = CTestKeyReceiver::Create(harness.Manager(), 0, 0, 100, 100);
    harness.Manager().SetFocus(pReceiver);

    harness.Key(SDLK_LEFT, CGuiHarness::_MOD_SHIFT_);
    // Shift's own key down, then Left with Shift held.
    ASSERT_EQ(pReceiver->_aKeys.size(), 2u);
    EXPECT_EQ(pReceiver->_aKeys[1], CKey(0x25, 0x100));
    EXPECT_EQ(pReceiver->_aiHeld[1], 1);
    EXPECT_FALSE(pReceiver->_aKeys[1].IsShiftLeft());   // asked now, with Shift up again

    pReceiver->_aKeys.clear();
    pReceiver->_aiHeld.clear();
    harness.Key(SDLK_c, CGuiHarness::_MOD_CTRL_);
    // Ctrl's key down, then C as a key down: a held Ctrl passes every key down and no
    // character.
    ASSERT_EQ(pReceiver->_aKeys.size(), 2u);
    EXPECT_EQ(pReceiver->_aKeys[1], CKey('C', 0x100));
    EXPECT_EQ(pReceiver->_aiHeld[1], 2);
}

TEST(GuiHarnessTest, TheWheelAndAPressOnEmptyScreenComeBackToTheScreen)
{
    CGuiHarness harness;
    CTestButton* pButton = CTestButton::Create(harness.Manager(), 10, 10, 20, 20);
    harness.MoveTo(20, 20);
    harness.Wheel(2);
    ASSERT_EQ(harness.Screen()._aUnhandled.size(), 1u);
    EXPECT_EQ(harness.Screen()._aUnhandled[0].GetCode(), CInputEvent::_CODE_BUTTON_PRESSED_);
    EXPECT_EQ(harness.Screen()._aUnhandled[0].GetValue(), CInputEvent::_BUTTON_WHEEL_);
    EXPECT_EQ(harness.Mouse()->GetWheelDelta(), 2);

    // The button's rectangle ends at its edge.
    harness.MoveTo(31, 31);
    EXPECT_EQ(pButton->GetState(), 0u);
    harness.Press();
    EXPECT_EQ(harness.Screen()._aUnhandled.size(), 1u);
    harness.Release();
    harness.MoveTo(30, 30);
    EXPECT_EQ(pButton->GetState(), 2u);
}

TEST(GuiHarnessTest, AButtonFromAFixtureTypeClicksOnceForEachMessageOfItsShortcutKey)
{
    CGuiHarness harness;
    ASSERT_TRUE(harness.ReadGuiFile("fixtures/harness.gui"));
    EXPECT_NE(harness.Manager().FindType("test_text"), nullptr);
    EXPECT_EQ(CTestButton::Create(harness.Manager(), "no_such_type"), nullptr);
    // A type of another kind makes no button.
    EXPECT_EQ(CTestButton::Create(harness.Manager(), "test_text"), nullptr);
    CTestButton* pButton = CTestButton::Create(harness.Manager(), "test_button");
    CTestButton* pPlain = CTestButton::Create(harness.Manager(), "TEST_PLAIN");
    ASSERT_NE(pButton, nullptr);
    ASSERT_NE(pPlain, nullptr);
    EXPECT_EQ(pButton->GetTypeName(), CString("test_button"));
    EXPECT_EQ(pButton->GetShortcut(), CKey(0x1B, 0x102));
    int iClicks = 0;
    class CCounter : public CGuiDelegate
    {
    public:
        explicit CCounter(int& iClicks) : _iClicks(iClicks) {}
        void OnClick() override { ++_iClicks; }
        void OnRadioClick() override {}
        void OnPress() override {}
        void OnRelease() override {}
        void OnFrameChange() override {}

    private:
        int& _iClicks;
    } counter(iClicks);
    pButton->AddListener(&counter);
    pPlain->AddListener(&counter);

    // Escape reaches the screen as its key down and its character: two clicks; the button
    // without a shortcut hears neither.
    harness.Key(SDLK_ESCAPE);
    EXPECT_EQ(iClicks, 2);
    harness.Click(*pButton);
    EXPECT_EQ(iClicks, 3);
    harness.Click(*pPlain);
    EXPECT_EQ(iClicks, 4);
}
