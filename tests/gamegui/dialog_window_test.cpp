// The dialog types and window of the game's manager, and the position, layout and drop-down
// types read beside them.
#include <gtest/gtest.h>

#include "gui/dialogtype.h"
#include "gui/dialogwindow.h"
#include "gui/dropdownmenutype.h"
#include "gui/icon.h"
#include "gui/layouttype.h"
#include "gui/multispritebutton.h"
#include "gui/positiontype.h"
#include "gui/qevguimanager.h"
#include "gui/textbox.h"
#include "guiharness.h"

namespace
{
// Handed to the harness as its factory, so that the manager under test is the game's and knows the
// dialog types.
CGuiManager* MakeManager(CGraphics* pGraphics, const CLanguageSetting& language)
{
    return new CQevGuiManager(pGraphics, language);
}

// The test framework builds a new fixture for each test, so the windows, the log and the manager's
// types start afresh every time. Tests may therefore count log lines and expect a certain element
// at the front of the list.
class DialogTest : public ::testing::Test
{
protected:
    DialogTest() : _Harness(nullptr, &MakeManager) {}

    void SetUp() override
    {
        _Harness.AddSprite("dlg_bg", 1, 400, 300);
        _Harness.AddSprite("dlg_button", 4, 256, 32);
        _Harness.AddSprite("dlg_shield", 4, 128, 32);
        // A fatal failure in SetUp keeps the test body from running, so no test looks for types in
        // a file that was not read.
        ASSERT_TRUE(_Harness.ReadGuiFile("fixtures/dialogs.gui"));
    }

    // The unchecked cast holds because MakeManager creates nothing but a CQevGuiManager; change
    // both together.
    CQevGuiManager& Manager() { return static_cast<CQevGuiManager&>(_Harness.Manager()); }

    // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns a
    // value. A null window therefore reaches the caller, which has to assert again before using
    // it.
    CDialogWindow* Make(const char* pName)
    {
        CDialogWindow* pWindow = Manager().CreateDialogWindow(CString(pName), &_Harness.Scene());
        EXPECT_NE(pWindow, nullptr) << pName;
        return pWindow;
    }

    // Null means either that the name is unknown or that the type found is of another kind, so a
    // check against null tests both.
    template <typename TType>
    TType* Type(const char* pName)
    {
        return dynamic_cast<TType*>(Manager().FindType(CString(pName)));
    }

    guiharness::CGuiHarness _Harness;
};
}

TEST_F(DialogTest, PositionsAndLayoutsAreFoundByNameInAnyCase)
{
    CPositionType* pButtons = Type<CPositionType>("POPUP_BOTTOM_BUTTON_POS");
    ASSERT_NE(pButtons, nullptr);
    EXPECT_EQ(pButtons->GetPosition(), CIntPair(12, 34));
    // Despite its name this type has to exist; it is a position that reads as (0, 0), not the case
    // of a failed lookup.
    ASSERT_NE(Type<CPositionType>("nowhere"), nullptr);
    EXPECT_EQ(Type<CPositionType>("nowhere")->GetPosition(), CIntPair(0, 0));
    CLayoutType* pLayout = Type<CLayoutType>("Two_Spots");
    ASSERT_NE(pLayout, nullptr);
    ASSERT_NE(pLayout->FindPosition(CString("left")), nullptr);
    EXPECT_EQ(pLayout->FindPosition(CString("left"))->GetPosition(), CIntPair(1, 2));
    ASSERT_NE(pLayout->FindPosition(CString("RIGHT")), nullptr);
    EXPECT_EQ(pLayout->FindPosition(CString("RIGHT"))->GetPosition(), CIntPair(3, 4));
    // An unknown name within a layout gives null, not a position at (0, 0).
    EXPECT_EQ(pLayout->FindPosition(CString("Middle")), nullptr);
}

TEST_F(DialogTest, DropDownTypesResolveAsWrittenAndTheirWalkIsBounded)
{
    CDropDownMenuType* pBase = Type<CDropDownMenuType>("dd_base");
    ASSERT_NE(pBase, nullptr);
    EXPECT_EQ(pBase->GetOrientation(), 4);
    EXPECT_EQ(pBase->GetPriority(), 3.0f);
    EXPECT_EQ(pBase->GetDropDown(), CString("list"));
    CDropDownMenuType* pChild = Type<CDropDownMenuType>("dd_child");
    ASSERT_NE(pChild, nullptr);
    // The child shows 0, 0 and an empty drop-down where the base has 4, 3 and "list": the base's
    // values do not appear in it. Only its own position, (5, 6), is set.
    EXPECT_EQ(pChild->GetOrientation(), 0);
    EXPECT_EQ(pChild->GetPriority(), 0.0f);
    EXPECT_EQ(pChild->GetPosition().x, 5);
    EXPECT_EQ(pChild->GetPosition().y, 6);
    EXPECT_TRUE(pChild->GetDropDown().IsEmpty());
    // A cycle ends the walk; both types are there.
    EXPECT_NE(Type<CDropDownMenuType>("dd_loop_a"), nullptr);
    EXPECT_NE(Type<CDropDownMenuType>("dd_loop_b"), nullptr);
}

// Follows one pair of shields through the window's life: shown from creation, hidden and shown
// with it, moved with it and closed with it. The shields are fetched once, so the same two objects
// must last throughout.
TEST_F(DialogTest, TheShieldsAreShownAndFollowTheWindow)
{
    CDialogWindow* pWindow = Make("dlg_full");
    ASSERT_NE(pWindow, nullptr);
    CIcon* pLeft = pWindow->FindShield(CString("LeftShield"));
    CIcon* pRight = pWindow->FindShield(CString("RightShield"));
    ASSERT_NE(pLeft, nullptr);
    ASSERT_NE(pRight, nullptr);
    EXPECT_TRUE(pLeft->IsShown());
    EXPECT_TRUE(pRight->IsShown());
    // The type's shields make no icon child of the window.
    EXPECT_EQ(pWindow->FindIcon(CString("LeftShield")), nullptr);
    pWindow->Hide();
    EXPECT_FALSE(pLeft->IsShown());
    EXPECT_FALSE(pRight->IsShown());
    pWindow->Show();
    EXPECT_TRUE(pLeft->IsShown());
    EXPECT_TRUE(pRight->IsShown());
    // They hang under the window: moving it moves them on the screen.
    _Harness.Frame();
    // A frame runs before each of the two readings, so both positions are taken in the same state
    // and their difference is the move alone.
    const CPoint16 before = pLeft->GetScreenPosition();
    pWindow->SetPosition(150, 120);
    _Harness.Frame();
    const CPoint16 after = pLeft->GetScreenPosition();
    // The coordinates are compared as signed 16-bit numbers. Differences of 50 and 20 for a move
    // to (150, 120) mean that the window stood at (100, 100) before.
    EXPECT_EQ(static_cast<std::int16_t>(after.x) - static_cast<std::int16_t>(before.x), 50);
    EXPECT_EQ(static_cast<std::int16_t>(after.y) - static_cast<std::int16_t>(before.y), 20);
    pWindow->Close();
    // The shields are still read after Close, so closing may mark them but must not delete them at
    // once.
    EXPECT_TRUE(pLeft->IsClosed());
    EXPECT_TRUE(pRight->IsClosed());
}

TEST_F(DialogTest, AnIconTakesTheShieldsPlaceUntilTheWindowIsShownAgain)
{
    CDialogWindow* pWindow = Make("dlg_full");
    ASSERT_NE(pWindow, nullptr);
    pWindow->Show();
    // The name of a dialog is not the name of a shield, so the manager makes no icon from it.
    CIcon* pIcon = Manager().CreateShield(CString("dlg_full"), &_Harness.Scene());
    EXPECT_EQ(pIcon, nullptr);
    // Any icon does; a shield type of the dialog is one at hand.
    CIcon* pStandIn = static_cast<CDialogType*>(pWindow->GetWindowType())
                          ->CreateShield(CString("LeftShield"), &_Harness.Scene(), nullptr);
    ASSERT_NE(pStandIn, nullptr);
    CIcon* pLeft = pWindow->FindShield(CString("LeftShield"));
    // The shield is only hidden, not replaced: pLeft stays valid, gives the icon its position and
    // comes back with the next Show.
    pWindow->SetLeftIcon(pStandIn);
    EXPECT_FALSE(pLeft->IsShown());
    EXPECT_EQ(pStandIn->GetPosition(), pLeft->GetPosition());
    EXPECT_EQ(pWindow->GetLeftIcon(), pStandIn);
    // The icon is found as "LeftIcon" although it was made from the type "LeftShield", so the
    // window looks it up by its role.
    EXPECT_EQ(pWindow->FindChild(CString("LeftIcon")), pStandIn);
    pWindow->Show();
    EXPECT_TRUE(pLeft->IsShown());
}

TEST_F(DialogTest, TheSettersFillTheChildren)
{
    CDialogWindow* pWindow = Make("dlg_full");
    ASSERT_NE(pWindow, nullptr);
    // Counted after the window is made, so that the comparison at the end covers the setters
    // alone. A missing title or description box would add a line, as it does for dlg_bare.
    const std::size_t iLines = _Harness.Log().GetCount();
    pWindow->SetTitle(CString("Peace?"));
    pWindow->SetDescription(CString("They offer peace."));
    pWindow->SetAgreeText(CString("Yes"));
    pWindow->SetDeclineText(CString("No"));
    EXPECT_EQ(pWindow->FindTextBox(CString("Title"))->GetText(), CString("Peace?"));
    EXPECT_EQ(pWindow->FindTextBox(CString("Description"))->GetText(), CString("They offer peace."));
    EXPECT_EQ(_Harness.Log().GetCount(), iLines);
}

// The counterpart of the test above, with a dialog that lacks children: lookups and setters must
// return normally, and the log tells what was left out.
TEST_F(DialogTest, MissingChildrenAreLoggedAndSkippedAndShieldsComeFromTheParent)
{
    CDialogWindow* pWindow = Make("dlg_bare");
    ASSERT_NE(pWindow, nullptr);
    ASSERT_NE(pWindow->FindShield(CString("LeftShield")), nullptr);
    ASSERT_NE(pWindow->FindShield(CString("RightShield")), nullptr);
    EXPECT_EQ(pWindow->FindShield(CString("LeftShield"))->GetPosition().x, 30);
    EXPECT_EQ(pWindow->FindShield(CString("RightShield"))->GetPosition().x, 340);
    // An unknown shield gives null and also writes a line, which the next check looks for.
    EXPECT_EQ(pWindow->FindShield(CString("Nowhere")), nullptr);
    EXPECT_TRUE(_Harness.Log().Contains("Dialog \"dlg_bare\": no icon type for the shield \"Nowhere\"; none made."));
    pWindow->SetTitle(CString("Peace?"));
    EXPECT_TRUE(_Harness.Log().Contains("Dialog \"dlg_bare\": no text box \"Title\"; its text is not shown."));
    pWindow->SetDescription(CString("x"));
    EXPECT_TRUE(_Harness.Log().Contains("no text box \"Description\""));
    // Counted again at this point, because the title and description have just added lines; the
    // two button setters must add none.
    const std::size_t iLines = _Harness.Log().GetCount();
    pWindow->SetAgreeText(CString("Yes"));
    pWindow->SetDeclineText(CString("No"));
    EXPECT_EQ(_Harness.Log().GetCount(), iLines);
    // "dd_base" does exist, but as a drop-down type. The dialog lookup has to check the kind as
    // well as the name, and reports it like an unknown name.
    EXPECT_EQ(Manager().CreateDialogWindow(CString("dd_base"), nullptr), nullptr);
    EXPECT_TRUE(_Harness.Log().Contains("No dialog type named \"dd_base\"."));
}

// Both windows come from one type and start at the same place, with the second shown last. The
// press must bring the first one forward again.
TEST_F(DialogTest, PressingTheBackgroundRaisesTheWindowAndItsShields)
{
    CDialogWindow* pFirst = Make("dlg_full");
    CDialogWindow* pSecond = Make("dlg_full");
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pSecond, nullptr);
    pFirst->Show();
    pSecond->Show();
    // Moves the first window clear of the second, so that the press can only meet the first.
    pFirst->SetPosition(500, 400);
    _Harness.Frame();
    // With the window at (500, 400) this point lies at (380, 280) within it, just inside the lower
    // right corner of the 400 by 300 background.
    _Harness.MoveTo(880, 680);
    _Harness.Press();
    _Harness.Release();
    // The shields came to the front of the manager's list after the window's children.
    EXPECT_EQ(*Manager().GetObjects().begin(), static_cast<CGuiElement*>(pFirst->FindShield(CString("RightShield"))));
}
