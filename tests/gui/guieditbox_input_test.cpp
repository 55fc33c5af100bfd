// The edit box widget in the harness: typed text from SDL text input through the platform's
// translation and the application's window procedure into the edit control as code page
// 1252 bytes, the keys the box lets through and those it leaves to the next widget, focus,
// the caret's blink by the box's clock, its place by the orientation, and the manager's
// edit box and frame-rate text makers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/editbox.h"
#include "gui/editboxlistener.h"
#include "gui/guieditbox.h"
#include "guiharness.h"
#include "render/graphicsobject.h"

namespace
{
using guiharness::CGuiHarness;
using guiharness::CTestKeyReceiver;

class CEnterCounter : public CEditBoxListener
{
public:
    void OnEnter(CEditBox&) override { ++_iEntered; }
    int _iEntered = 0;
};

class GuiEditBoxTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(_Harness.ReadGuiFile("fixtures/textwidgets.gui")); }

    // Made, shown and focused.
    CGuiEditBox* Make(const char* pName = "eb_chat")
    {
        CGuiEditBox* pBox = _Harness.Manager().CreateEditBox(pName);
        EXPECT_NE(pBox, nullptr) << pName;
        if (pBox == nullptr)
            return nullptr;
        pBox->Show();
        _Harness.Manager().SetFocus(pBox);
        return pBox;
    }
    std::string Raw(const CGuiEditBox& box) const { return box.GetRawText().ToStdString(); }
    bool CaretShown(CGuiEditBox& box) const { return box.GetCaret() != nullptr && box.GetCaret()->IsVisible(); }

    CGuiHarness _Harness;
};
}

TEST_F(GuiEditBoxTest, TypedTextArrivesAsCodePage1252Bytes)
{
    CGuiEditBox* pBox = Make();
    ASSERT_NE(pBox, nullptr);
    _Harness.Type("Gr\xC3\xB6\xC3\x9F" "e \xE2\x82\xAC");
    EXPECT_EQ(Raw(*pBox), "Gr\xF6\xDF" "e \x80");
    // Outside the code page a question mark; the font's markup bytes stay as typed.
    _Harness.Type("\xE2\x9C\x93\xC2\xA7R@SWE\xC2\xA4");
    EXPECT_EQ(Raw(*pBox), "Gr\xF6\xDF" "e \x80?\xA7R@SWE\xA4");
    EXPECT_TRUE(_Harness.Screen()._aUnhandled.empty());
    // The text sprite is given the display text.
    EXPECT_EQ(pBox->GetText(), pBox->GetRawText());
}

TEST_F(GuiEditBoxTest, TheKeysTheBoxLetsThrough)
{
    // A receiver further back takes what the box leaves.
    CTestKeyReceiver* pNext = CTestKeyReceiver::Create(_Harness.Manager(), 0, 0, 10, 10);
    CGuiEditBox* pBox = Make();
    ASSERT_NE(pBox, nullptr);
    pNext->_bFocused = true;
    pBox->AddForbiddenChar('~');
    CEnterCounter enter;
    pBox->AddListener(&enter);
    _Harness.Manager().CopyBuffer() = CString("zz");

    // What the next widget should get is the key itself (a key down) or the typed
    // character; the window procedure hands the screen only the key downs of special keys.
    struct SCase
    {
        const char* pName;
        SDL_Keycode iKey;               // 0: typed text instead
        int iModifiers;
        std::string sTyped;
        CKey expected;                  // what the box takes or leaves
        std::string sRaw;               // after, from "abc" with the cursor at its end
        bool bNextGotIt;
    };
    const int shift = CGuiHarness::_MOD_SHIFT_;
    const int ctrl = CGuiHarness::_MOD_CTRL_;
    const int down = CKey::_MESSAGE_KEY_DOWN_;
    const int character = CKey::_MESSAGE_CHARACTER_;
    const SCase aCases[] = {
        {"Backspace", 0, 0, "\b", CKey(8, character), "ab", false},
        {"Enter", 0, 0, "\n", CKey(13, character), "abc", false},
        {"Left", SDLK_LEFT, 0, "", CKey(0x25, down), "abc", false},
        {"Home", SDLK_HOME, 0, "", CKey(0x24, down), "abc", false},
        {"Delete at the end", SDLK_DELETE, 0, "", CKey(0x2E, down), "abc", false},
        {"Tab", SDLK_TAB, 0, "", CKey(0x09, down), "abc", true},
        {"Up", SDLK_UP, 0, "", CKey(0x26, down), "abc", true},
        {"Ctrl+Left", SDLK_LEFT, ctrl, "", CKey(0x25, down), "abc", true},
        {"Shift+Left", SDLK_LEFT, shift, "", CKey(0x25, down), "abc", true},
        {"Shift+Insert", SDLK_INSERT, shift, "", CKey(0x2D, down), "abc", true},
        {"a forbidden character", 0, 0, "~", CKey('~', character), "abc", true},
    };
    for (const SCase& c : aCases)
    {
        pBox->SetText(CString("abc"));
        pNext->_aKeys.clear();
        if (c.iKey != 0)
            _Harness.Key(c.iKey, c.iModifiers);
        else
            _Harness.Type(c.sTyped);
        EXPECT_EQ(Raw(*pBox), c.sRaw) << c.pName;
        bool bNextGot = false;
        for (const CKey& key : pNext->_aKeys)
            bNextGot = bNextGot || key == c.expected;
        EXPECT_EQ(bNextGot, c.bNextGotIt) << c.pName;
    }
    EXPECT_EQ(enter._iEntered, 1);

    // Left, Home and Delete reach the control.
    pBox->SetText(CString("abc"));
    _Harness.Key(SDLK_LEFT);
    _Harness.Type("x");
    EXPECT_EQ(Raw(*pBox), "abxc");
    _Harness.Key(SDLK_HOME);
    _Harness.Key(SDLK_DELETE);
    EXPECT_EQ(Raw(*pBox), "bxc");
    _Harness.Key(SDLK_END);
    _Harness.Type("!");
    EXPECT_EQ(Raw(*pBox), "bxc!");
    pBox->RemoveListener(&enter);
}

TEST_F(GuiEditBoxTest, AHiddenOrUnfocusedBoxLeavesKeysAlone)
{
    CGuiEditBox* pBox = Make();
    ASSERT_NE(pBox, nullptr);
    pBox->Hide();
    _Harness.Type("a");
    EXPECT_EQ(Raw(*pBox), "");
    EXPECT_FALSE(_Harness.Screen()._aUnhandled.empty());
    pBox->Show();
    CGuiEditBox* pOther = Make("eb_other");
    ASSERT_NE(pOther, nullptr);
    _Harness.Type("b");
    EXPECT_EQ(Raw(*pBox), "");
    EXPECT_EQ(Raw(*pOther), "b");
    // Tab moves the focus between the two.
    _Harness.Key(SDLK_TAB);
    _Harness.Type("c");
    EXPECT_EQ(Raw(*pBox), "c");
    EXPECT_FALSE(pOther->IsFocused());
}

TEST_F(GuiEditBoxTest, AClickTakesTheFocusFromAnotherBox)
{
    CGuiEditBox* pChat = Make("eb_chat");
    CGuiEditBox* pOther = Make("eb_other");
    ASSERT_NE(pChat, nullptr);
    ASSERT_NE(pOther, nullptr);
    ASSERT_TRUE(pOther->IsFocused());
    _Harness.Click(*pChat);
    EXPECT_TRUE(pChat->IsFocused());
    EXPECT_FALSE(pOther->IsFocused());
    EXPECT_EQ(_Harness.Manager().GetFocus(), pChat);
    // The press and release were the box's: nothing left for the map.
    EXPECT_TRUE(_Harness.Screen()._aUnhandled.empty());
    _Harness.Type("hi");
    EXPECT_EQ(Raw(*pChat), "hi");

    // A right click is swallowed without asking for the focus.
    _Harness.RightClick(*pOther);
    EXPECT_TRUE(pChat->IsFocused());
    EXPECT_TRUE(_Harness.Screen()._aUnhandled.empty());
    // Elsewhere a left press drops the focus.
    _Harness.MoveTo(900, 100);
    _Harness.Press();
    EXPECT_EQ(_Harness.Manager().GetFocus(), nullptr);
    EXPECT_FALSE(pChat->IsFocused());
    _Harness.Release();
}

TEST_F(GuiEditBoxTest, TheCaretBlinksByTheBoxsClock)
{
    CGuiEditBox* pBox = Make();
    ASSERT_NE(pBox, nullptr);
    ASSERT_NE(pBox->GetCaret(), nullptr);
    struct SStep
    {
        double fAdvance;
        bool bShown;
    };
    // Shown below half a second, hidden to a second, then again from the restarted clock.
    const SStep aSteps[] = {{0.2, true}, {0.2, true}, {0.3, false}, {0.25, false}, {0.1, false}, {0.1, true}, {0.2, true}};
    for (const SStep& step : aSteps)
    {
        _Harness.Advance(step.fAdvance);
        EXPECT_EQ(CaretShown(*pBox), step.bShown) << "after " << step.fAdvance;
    }
    // A key hides it until the blink shows it again.
    _Harness.Type("a");
    EXPECT_FALSE(CaretShown(*pBox));
    _Harness.Advance(0.05);
    EXPECT_FALSE(CaretShown(*pBox));
    // No focus, no caret.
    _Harness.Manager().SetFocus(Make("eb_other"));
    EXPECT_FALSE(CaretShown(*pBox));
}

// A password field keeps what is typed and shows a mask character for each one; the
// clipboard never gets it.
TEST_F(GuiEditBoxTest, APasswordFieldShowsAMaskForEachTypedCharacterAndCopiesNothing)
{
    CGuiEditBox* pBox = Make();
    ASSERT_NE(pBox, nullptr);
    _Harness.Type("ab");
    pBox->SetPassword(true);
    EXPECT_EQ(_Harness.Font()._asTextures.back(), "**");
    _Harness.Type("c d\xC3\xB6");
    EXPECT_EQ(Raw(*pBox), "abc d\xF6");
    EXPECT_EQ(pBox->GetShownText().ToStdString(), "******");
    EXPECT_EQ(_Harness.Font()._asTextures.back(), "******");
    // The control's own copy and cut of a selection.
    _Harness.Manager().CopyBuffer() = CString("zz");
    pBox->SelectLeft();
    pBox->SelectLeft();
    pBox->Copy();
    pBox->Cut();
    EXPECT_EQ(_Harness.Manager().CopyBuffer(), CString("zz"));
    EXPECT_EQ(Raw(*pBox), "abc d\xF6");
    // Unmasked again, it shows what was typed.
    pBox->SetPassword(false);
    EXPECT_EQ(_Harness.Font()._asTextures.back(), "abc d\xF6");
}

TEST_F(GuiEditBoxTest, TextAndCaretStandAtTheOrientationsAnchor)
{
    CGuiEditBox* pBox = Make("eb_corner");
    ASSERT_NE(pBox, nullptr);
    // (-200, -30) from the lower right corner of 1024 x 768, the border (4, 4) inside.
    EXPECT_EQ(pBox->GetTextCorner(), CIntPair(1024 - 200 + 4, 768 - 30 + 4));
    _Harness.Type("abc");
    EXPECT_EQ(pBox->GetCaretCorner(), CIntPair(828 + 3 + 3 * 8, 742));
    EXPECT_EQ(pBox->GetCaret()->GetScreenPosition(), CIntPair(828 + 3 + 3 * 8, 742));
    EXPECT_EQ(pBox->GetPosition(), pBox->GetTypePosition());
    // The control wraps at the size less the borders.
    EXPECT_EQ(pBox->GetAreaSize(), CIntPair(200, 16));

    // Borders wider than the box leave the control a pixel, and typing still ends.
    CGuiEditBox* pTiny = Make("eb_tiny");
    ASSERT_NE(pTiny, nullptr);
    EXPECT_EQ(pTiny->GetAreaSize(), CIntPair(1, 1));
    _Harness.Type("abc");
    EXPECT_EQ(pTiny->GetText(), CString("a\nb\nc\n"));
}

TEST_F(GuiEditBoxTest, TheManagersMakers)
{
    EXPECT_EQ(_Harness.Manager().CreateEditBox("no_such_box"), nullptr);
    EXPECT_EQ(_Harness.Manager().CreateEditBox("it_plain"), nullptr);
    EXPECT_TRUE(_Harness.Log().Contains("No edit box type named \"no_such_box\""));

    // The frame-rate text: not registered, measured with the font "fps".
    const int iObjects = _Harness.Manager().GetObjects().GetCount();
    std::unique_ptr<CEditBox> pFps(_Harness.Manager().CreateFpsText(0));
    ASSERT_NE(pFps, nullptr);
    EXPECT_EQ(_Harness.Manager().GetObjects().GetCount(), iObjects);
    EXPECT_EQ(pFps->GetFont(), _Harness.Graphics().GetFont(CString(CGuiHarness::_FPS_FONT_)));
    pFps->SetText(CString("60 fps"));
    EXPECT_EQ(pFps->GetCursorPixel(), CIntPair(3 + 6 * 8, 0));
}
