// The fixed window: its children made by kind and placed in file order, the finds, showing
// and hiding, its sounds, its place, the bounds message, dragging by the background, the
// order of windows, added elements and nested windows.
#include <gtest/gtest.h>

#include <algorithm>

#include "gui/3dbutton.h"
#include "gui/button.h"
#include "gui/checkbox.h"
#include "gui/fixedwindow.h"
#include "gui/guieditbox.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "gui/multispritebutton.h"
#include "gui/scrollbar.h"
#include "gui/spritelistbutton.h"
#include "gui/textbox.h"
#include "gui/threedguiview.h"
#include "gui/windowtype.h"
#include "gui/fonttextobject.h"
#include "render/groupobject.h"
#include "windowcontract.h"
#include "windowtest.h"

using guiharness::EWindowChild;

namespace
{
// Adds two helpers to the window fixture: Make builds a window from a type name, and Places turns
// objects into their positions in a group, so draw order can be compared as plain numbers.
class FixedWindowTest : public windowtest::WindowTest
{
protected:
    // The window goes into the harness's scene and one frame runs before it is returned. Callers
    // assert that the result is not null before using it.
    CWindow* Make(const char* pName)
    {
        CWindow* pWindow = _Harness.Manager().CreateWindow(CString(pName), &_Harness.Scene());
        _Harness.Frame();
        return pWindow;
    }

    // The places of the objects among the group's children, -1 for one not there.
    static std::vector<int> Places(CGraphicsObject* pGroup, const std::vector<CGraphicsObject*>& apObjects)
    {
        // Only direct children are gathered, so an object deeper down counts as missing. With
        // children a, b, c and the question {c, a, x}, the answer is {2, 0, -1}: one number per
        // object asked for, in the order asked.
        std::vector<CGraphicsObject*> apChildren;
        for (CGraphicsObject* pChild = pGroup->GetFirstChild(); pChild != nullptr; pChild = pChild->GetNextSibling())
            apChildren.push_back(pChild);
        std::vector<int> aiPlaces;
        for (CGraphicsObject* pObject : apObjects)
        {
            const auto it = std::find(apChildren.begin(), apChildren.end(), pObject);
            aiPlaces.push_back(it == apChildren.end() ? -1 : static_cast<int>(it - apChildren.begin()));
        }
        return aiPlaces;
    }
};
}

TEST_F(FixedWindowTest, AWindowOfEveryKindButListBoxesHoldsItsChildrenByKindAndName)
{
    // MakeWindow reports through this string instead of failing the test itself. It must be empty
    // after the first call, because the second check compares the whole text.
    std::string sProblems;
    CWindow* pWindow = guiharness::MakeWindow(
        _Harness.Manager(), "w_main",
        {{EWindowChild::_TEXT_BOX_, "title"},      {EWindowChild::_BUTTON_, "ok"},
         {EWindowChild::_SCROLL_BAR_, "bar"},      {EWindowChild::_CHECK_BOX_, "tick"},
         {EWindowChild::_ICON_, "pic"},            {EWindowChild::_INSTANT_TEXT_BOX_, "fast"},
         {EWindowChild::_EDIT_BOX_, "entry"},      {EWindowChild::_SPRITE_BUTTON_, "sprites"},
         {EWindowChild::_BUTTON_3D_, "cube"},      {EWindowChild::_VIEW_3D_, "view"},
         {EWindowChild::_WINDOW_, "inner"},        {EWindowChild::_TEXT_BOX_, "label"}},
        sProblems, &_Harness.Scene());
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(sProblems, "");
    // The contract tells a wrong kind and a missing name.
    guiharness::MakeWindow(_Harness.Manager(), "w_main",
                           {{EWindowChild::_SPRITE_BUTTON_, "ok"}, {EWindowChild::_ICON_, "nothing"}}, sProblems);
    // Both complaints come from one call, so checking goes on after the first mismatch. "ok" does
    // exist, but as another kind of button, which gives a different message from a name that is
    // not there at all.
    EXPECT_EQ(sProblems, "not a sprite list button \"ok\"\nno icon \"nothing\"\n");
    // A find for one kind does not answer with a widget of another kind: "ok" is a button, so the
    // list box find gives null.
    EXPECT_EQ(pWindow->FindListBox(CString("ok")), nullptr);
    // The background is a plain button drawn at the window's size, its drag handle.
    ASSERT_NE(pWindow->GetBackground(), nullptr);
    EXPECT_TRUE(pWindow->GetBackground()->IsDragHandle());
    EXPECT_EQ(pWindow->GetBackground()->GetDragWindow(), pWindow);
    EXPECT_EQ(pWindow->GetWindowSize(), CPoint16(400, 300));
    EXPECT_TRUE(_Harness.Manager().HasObject(pWindow));
    EXPECT_TRUE(_Harness.Manager().HasObject(pWindow->FindButton(CString("ok"))));
}

TEST_F(FixedWindowTest, ChildrenComeUnderTheGroupAndIntoTheListInFileOrderSpriteListsLast)
{
    CWindow* pWindow = Make("w_main");
    ASSERT_NE(pWindow, nullptr);
    // The list is compared as a whole, so an extra, missing or moved child fails it. "sprites"
    // comes last here, behind even "label", which the finds also accept written as "Label".
    std::vector<CGuiElement*> apExpected = {
        pWindow->FindTextBox(CString("title")), pWindow->FindButton(CString("ok")),
        pWindow->FindScrollBar(CString("bar")), pWindow->FindCheckBox(CString("tick")),
        pWindow->FindIcon(CString("pic")),      pWindow->FindInstantTextBox(CString("fast")),
        pWindow->FindEditBox(CString("entry")), pWindow->FindButton(CString("cube")),
        pWindow->Find3dGuiObject(CString("view")), pWindow->FindWindow(CString("inner")),
        pWindow->FindTextBox(CString("Label")), pWindow->FindButton(CString("sprites"))};
    const std::vector<CGuiElement*> apChildren(pWindow->GetChildren().begin(), pWindow->GetChildren().end());
    EXPECT_EQ(apChildren, apExpected);

    CGraphicsObject* pGroup = pWindow->GetGraphicsObject();
    // The background leads, so it comes before all the other objects compared. The edit box and
    // the 3D button are left out of this comparison. The static_casts check nothing at run time:
    // the buttons named here must really be multi sprite buttons.
    const std::vector<int> aiPlaces = Places(
        pGroup, {pWindow->GetBackground()->GetSprite(), pWindow->FindTextBox(CString("title"))->GetTextObject(),
                 static_cast<CMultiSpriteButton*>(pWindow->FindButton(CString("ok")))->GetDisplayObject(),
                 pWindow->FindScrollBar(CString("bar"))->GetContainer(), pWindow->FindCheckBox(CString("tick"))->GetSprite(),
                 pWindow->FindIcon(CString("pic"))->GetSprite(), pWindow->FindInstantTextBox(CString("fast"))->GetObject(),
                 pWindow->Find3dGuiObject(CString("view"))->GetGraphic(),
                 pWindow->FindWindow(CString("inner"))->GetGraphicsObject(),
                 pWindow->FindTextBox(CString("Label"))->GetTextObject(),
                 static_cast<CMultiSpriteButton*>(pWindow->FindButton(CString("sprites")))->GetDisplayObject()});
    for (std::size_t i = 0; i < aiPlaces.size(); ++i)
    {
        // This check is needed beside the order check: a missing first object has place -1, which
        // is less than any real place and would pass as being in order. Gaps between places are
        // allowed.
        EXPECT_NE(aiPlaces[i], -1) << "object " << i << " is not under the window's group";
        if (i > 0)
        {
            EXPECT_LT(aiPlaces[i - 1], aiPlaces[i]) << "object " << i;
        }
    }
    // The nested window's own children under its group, which is under ours.
    CWindow* pInner = pWindow->FindWindow(CString("inner"));
    // Place 0 means that the button's object is the very first child of the nested group, with
    // nothing in front of it.
    EXPECT_EQ(Places(pInner->GetGraphicsObject(),
                     {static_cast<CMultiSpriteButton*>(pInner->FindButton(CString("inner_ok")))->GetDisplayObject()}),
              std::vector<int>{0});
}

TEST_F(FixedWindowTest, TheFindsKeepTheirPreferencesAndLetterCaseRules)
{
    CWindow* pWindow = Make("w_main");
    ASSERT_NE(pWindow, nullptr);
    EXPECT_NE(pWindow->FindButton(CString("OK")), nullptr);
    // FindButton also answers for 3D buttons, so a caller that needs the exact class has to check
    // it with a cast, as here.
    EXPECT_NE(dynamic_cast<C3dButton*>(pWindow->FindButton(CString("Cube"))), nullptr);
    EXPECT_EQ(pWindow->FindChild(CString("ok")), pWindow->FindButton(CString("ok")));
    EXPECT_EQ(pWindow->FindChild(CString("cube")), pWindow->FindButton(CString("cube")));
    EXPECT_EQ(pWindow->FindChild(CString("TITLE")), pWindow->FindTextBox(CString("title")));
    EXPECT_EQ(pWindow->FindChild(CString("entry")), pWindow->FindEditBox(CString("entry")));
    EXPECT_EQ(pWindow->FindChild(CString("inner")), pWindow->FindWindow(CString("inner")));
    // These five exist in the window and their own finds return them, yet the general find does
    // not cover their kinds. Code that looks for an icon, check box, scroll bar, instant text box
    // or 3D view must use the find for that kind.
    for (const char* pName : {"pic", "tick", "bar", "fast", "view"})
        EXPECT_EQ(pWindow->FindChild(CString(pName)), nullptr) << pName;
    EXPECT_EQ(pWindow->FindTextBox(CString("ok")), nullptr);
    // Nested windows by their exact name, a miss logged every time.
    EXPECT_EQ(pWindow->FindWindow(CString("Inner")), nullptr);
    EXPECT_EQ(pWindow->FindWindow(CString("Inner")), nullptr);
    EXPECT_EQ(Logged("Warning: Atempt to access nonexistant subwindow Inner in window 2 w_main"), 2);
    // Asked after the log has been counted, so whatever this call writes cannot change the count
    // above.
    EXPECT_EQ(pWindow->FindChild(CString("Inner")), nullptr);
}

TEST_F(FixedWindowTest, AnUpperRightWindowStandsByTheScreensWidth)
{
    CWindow* pWindow = Make("w_corner");
    ASSERT_NE(pWindow, nullptr);
    // The position read back is measured from the left edge, not from the corner the window is
    // tied to.
    EXPECT_EQ(pWindow->GetPosition(), CPoint16(824, 10));
    // Without a background: its size is the type's, and nothing is checked.
    EXPECT_EQ(pWindow->GetWindowSize(), CPoint16(100, 100));
    // A negative x counts back from the right edge of the screen, 1024 wide here: 1024 - 300 =
    // 724. The y value is taken as it is.
    pWindow->SetOrientedPosition(-300, 20);
    EXPECT_EQ(pWindow->GetPosition(), CPoint16(724, 20));
}

TEST_F(FixedWindowTest, AChildOnePixelPastTheBackgroundIsLoggedAndOneAtItsEdgeIsNot)
{
    CWindow* pWindow = Make("w_bounds");
    ASSERT_NE(pWindow, nullptr);
    // Two counters: iOver takes only the exact text for the child at x 401, iAll takes any message
    // of this sort. Both being 1 shows that the child one pixel too far is reported once and that
    // no other child is reported.
    int iOver = 0;
    int iAll = 0;
    for (const CMemoryLogTarget::SEntry& entry : _Harness.Log().GetEntries())
    {
        // The log also holds messages that have nothing to do with bounds; they are skipped before
        // the channel is checked.
        if (entry._sText.Find(CString("Illegal object boundaries")) == CString::npos)
            continue;
        ++iAll;
        EXPECT_EQ(entry._iChannel, 263u);
        if (entry._sText ==
            CString(" Illegal object boundaries with x: 401 and y: 10 in a window with size x: 400 and y: 300\n"))
            ++iOver;
    }
    EXPECT_EQ(iOver, 1);
    EXPECT_EQ(iAll, 1);
    // It stays where it is.
    EXPECT_EQ(pWindow->FindButton(CString("over"))->GetPosition(), CPoint16(401, 10));
}

TEST_F(FixedWindowTest, TheBackgroundDragsTheWindowAndXAndYStopAtZero)
{
    CWindow* pWindow = Make("w_bounds");
    CWindow* pStill = Make("w_still");
    ASSERT_NE(pWindow, nullptr);
    ASSERT_NE(pStill, nullptr);
    pWindow->Show();
    _Harness.MoveTo(300, 200);
    // The press takes hold of the background. From here the window follows the pointer: 50 right
    // and 30 down takes it from (0, 0) to (50, 30).
    _Harness.Press();
    _Harness.MoveTo(350, 230);
    EXPECT_EQ(pWindow->GetPosition(), CPoint16(50, 30));
    // The pointer goes back by 330 and 220, far more than the window's 50 and 30, so both
    // coordinates stop at 0 instead of turning negative.
    _Harness.MoveTo(20, 10);
    EXPECT_EQ(pWindow->GetPosition(), CPoint16(0, 0));
    // No clamp at the right or the bottom.
    _Harness.MoveTo(1000, 700);
    // The move counts from the last pointer position, (20, 10), not from the press: 1000 - 20 =
    // 980 and 700 - 10 = 690. Measured from the press at (300, 200) it would be (700, 500), so the
    // distance lost at the clamp is not made up later.
    EXPECT_EQ(pWindow->GetPosition(), CPoint16(980, 690));
    _Harness.Release();
    // Hidden so that only the second window is on screen for the next drag.
    pWindow->Hide();

    pStill->Show();
    _Harness.MoveTo(100, 100);
    _Harness.Press();
    _Harness.MoveTo(150, 150);
    _Harness.Release();
    // This window is dragged as well, whatever its name suggests: the pointer's move from (100,
    // 100) to (150, 150) is its new position.
    EXPECT_EQ(pStill->GetPosition(), CPoint16(50, 50));
}

TEST_F(FixedWindowTest, ShowAndHideOrdersSoundsAndTheSpriteListButtonsLeftHidden)
{
    CWindow* pWindow = Make("w_main");
    ASSERT_NE(pWindow, nullptr);
    CScrollBar* pBar = pWindow->FindScrollBar(CString("bar"));
    CEngineButton* pSprites = pWindow->FindButton(CString("sprites"));
    EXPECT_FALSE(pWindow->IsShown());
    EXPECT_FALSE(pBar->IsShown());
    // Drops whatever was played while the window was made, so the list below holds only the sounds
    // of the calls that follow.
    Sounds().clear();
    pWindow->Show();
    EXPECT_TRUE(pBar->IsShown());
    EXPECT_TRUE(pWindow->FindButton(CString("ok"))->IsShown());
    EXPECT_TRUE(pWindow->FindWindow(CString("inner"))->IsShown());
    EXPECT_TRUE(pWindow->Find3dGuiObject(CString("view"))->IsShown());
    // Showing the window shows its other children but passes over sprite list buttons; whoever
    // wants one visible must show it separately.
    EXPECT_FALSE(pSprites->IsShown());
    // Shown by hand so that Hide has something to undo. The second Show then proves that the
    // window does not remember the button was visible.
    pSprites->Show();
    pWindow->Hide();
    EXPECT_FALSE(pSprites->IsShown());
    EXPECT_FALSE(pWindow->FindIcon(CString("pic"))->IsShown());
    pWindow->Show();
    EXPECT_FALSE(pSprites->IsShown());
    // Three calls, three sounds: up, down, up. The nested window is shown and hidden along with
    // its parent but adds no sound of its own.
    EXPECT_EQ(Sounds(), (std::vector<std::int32_t>{windowtest::_SOUND_UP_, windowtest::_SOUND_DOWN_,
                                                   windowtest::_SOUND_UP_}));
    // The flag is handed on to the children and also silences the window itself: one more hide and
    // show leave the count at 3.
    pWindow->SetSoundEnabled(false);
    EXPECT_FALSE(pWindow->FindButton(CString("ok"))->IsSoundEnabled());
    pWindow->Hide();
    pWindow->Show();
    EXPECT_EQ(Sounds().size(), 3u);
}

TEST_F(FixedWindowTest, SetPositionAndSetGraphicsPositionPlaceTheGroupHalfAScreenApart)
{
    CWindow* pWindow = Make("w_main");
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(pWindow->GetGraphicsPosition(), CIntPair(100 + 512, 50 + 384));
    pWindow->SetPosition(10, 20);
    // SetPosition adds half the screen to reach the group's coordinates: 10 + 512 = 522 and 20 +
    // 384 = 404.
    EXPECT_EQ(pWindow->GetGraphicsPosition(), CIntPair(522, 404));
    // This call adds no offset, and both getters then return the same pair. The half screen
    // between them holds only after SetPosition, which is why the position is set again before the
    // child is checked.
    pWindow->SetGraphicsPosition(CIntPair(10, 20));
    EXPECT_EQ(pWindow->GetGraphicsPosition(), CIntPair(10, 20));
    EXPECT_EQ(pWindow->GetPosition(), CPoint16(10, 20));
    // A child stands at its place in the window.
    pWindow->SetPosition(100, 50);
    pWindow->Show();
    _Harness.Frame();
    // The window's place plus the child's place inside it: (100, 50) + (20, 40) = (120, 90).
    EXPECT_EQ(pWindow->FindButton(CString("ok"))->GetScreenPosition(), CPoint16(120, 90));
}

TEST_F(FixedWindowTest, FrontAndBackReorderTheGroupsAndTheManagersList)
{
    // The two corner windows put other groups under the root. SendToBack behaves differently when
    // there are fewer than two others, which the next test covers.
    CWindow* pFirst = Make("w_corner");
    Make("w_corner");
    CWindow* pWindow = Make("w_main");
    ASSERT_NE(pWindow, nullptr);
    CGroupObject& root = _Harness.Graphics().GetScreenRoot();
    pWindow->SendToBack();
    // Right after the root's first child.
    EXPECT_EQ(root.GetFirstChild()->GetNextSibling(), pWindow->GetGraphicsObject());
    // Each child to the back, the last first: the first ends last.
    EXPECT_EQ(_Harness.Manager().GetObjects().GetTail()->GetValue(), pWindow->FindTextBox(CString("title")));
    pWindow->BringToFront();
    // Under the root the order runs the other way from the manager's list: the front window's
    // group is the last sibling.
    EXPECT_EQ(CGraphics::GetLastSibling(root.GetFirstChild()), pWindow->GetGraphicsObject());
    // Each child to the front in order: the last first; a nested window's children after it.
    EXPECT_EQ(_Harness.Manager().GetObjects().GetHead()->GetValue(), pWindow->FindButton(CString("sprites")));
    const CWindow* pInner = pWindow->FindWindow(CString("inner"));
    const auto& objects = _Harness.Manager().GetObjects();
    const auto innerAt = std::find(objects.begin(), objects.end(), static_cast<const CGuiElement*>(pInner));
    ASSERT_NE(innerAt, objects.end());
    const auto before = std::find(objects.begin(), objects.end(),
                                  static_cast<const CGuiElement*>(pInner->FindButton(CString("inner_ok"))));
    // A smaller distance from the head means nearer the front, so the nested window's button lies
    // in front of the window itself. If the button were not in the list, its distance would be the
    // full length and the check would fail.
    EXPECT_LT(std::distance(objects.begin(), before), std::distance(objects.begin(), innerAt));
    EXPECT_NE(pFirst, nullptr);
}

TEST_F(FixedWindowTest, SendToBackWithFewerThanTwoOthersAppendsTheGroup)
{
    CWindow* pWindow = Make("w_corner");
    ASSERT_NE(pWindow, nullptr);
    CGroupObject& root = _Harness.Graphics().GetScreenRoot();
    // Whatever else hangs under the root, one other object at most.
    while (root.GetFirstChild() != nullptr && root.GetFirstChild() != pWindow->GetGraphicsObject())
        root.GetFirstChild()->Detach();
    CGraphicsObject* pAfter = pWindow->GetGraphicsObject()->GetNextSibling();
    while (pAfter != nullptr)
    {
        // The next sibling is read before Detach, because detaching takes the object out of the
        // chain the loop is walking.
        CGraphicsObject* pNext = pAfter->GetNextSibling();
        pAfter->Detach();
        pAfter = pNext;
    }
    pWindow->SendToBack();
    // Both loops have left the group alone under the root, so there is no first child to go
    // behind. The window must still be attached afterwards, and as the first child.
    EXPECT_EQ(root.GetFirstChild(), pWindow->GetGraphicsObject());
}

TEST_F(FixedWindowTest, AddedElementsNestedWindowsAndGraphEntries)
{
    CWindow* pWindow = Make("w_names");
    ASSERT_NE(pWindow, nullptr);
    CTextBox* pExtra = _Harness.Manager().CreateTextBox(CString("tip"));
    // The element is filed under the name given here, "extra", not under its type name "tip", and
    // is then found in any letter case.
    pWindow->AddElement(CString("extra"), pExtra);
    EXPECT_EQ(pWindow->FindChild(CString("EXTRA")), pExtra);
    EXPECT_EQ(Places(pWindow->GetGraphicsObject(), {pExtra->GetTextObject()})[0] >= 0, true);
    pWindow->RaiseElement(CString("extra"));
    // Raising an element moves it without adding a second entry.
    EXPECT_EQ(pWindow->GetAddedElements().GetCount(), 1);
    pWindow->RemoveAddedElements();
    // Removing the elements closes them, not just forgets them. The pointer is read before another
    // frame runs, since a frame takes closed widgets out of the manager's list.
    EXPECT_TRUE(pExtra->IsClosed());
    EXPECT_EQ(pWindow->FindChild(CString("extra")), nullptr);

    EXPECT_EQ(pWindow->FindWindow(CString("g1")), nullptr);
    // Makes a nested window from the type "graph_entry" and files it under the given name. From
    // then on GetTypeName returns "g1", and only the window type still tells "graph_entry".
    pWindow->AddGraphEntry(7, CString("g1"));
    CWindow* pEntry = pWindow->FindWindow(CString("g1"));
    ASSERT_NE(pEntry, nullptr);
    EXPECT_EQ(pEntry->GetTypeName(), CString("g1"));
    EXPECT_EQ(pEntry->GetWindowType()->GetName(), CString("graph_entry"));
    EXPECT_NE(pEntry->FindTextBox(CString("graph_value")), nullptr);
    // Removing an unknown name leaves the other windows alone: "g1" is still there for the next
    // call to close.
    pWindow->RemoveWindow(CString("nobody"));
    pWindow->RemoveWindow(CString("g1"));
    EXPECT_TRUE(pEntry->IsClosed());
    EXPECT_EQ(pWindow->FindWindow(CString("g1")), nullptr);

    // A null window is refused with a log message that names both this window and the name asked
    // for.
    pWindow->AddChildWindow(CString("none"), nullptr);
    EXPECT_EQ(Logged("Window \"w_names\": no window given to add as \"none\"."), 1);
    CWindow* pOther = Make("w_corner");
    pWindow->AddChildWindow(CString("other"), pOther);
    EXPECT_EQ(pWindow->FindChild(CString("other")), pOther);
    // A window made on its own is moved under this window's group when it is added, so it is drawn
    // as part of it.
    EXPECT_EQ(Places(pWindow->GetGraphicsObject(), {pOther->GetGraphicsObject()})[0] >= 0, true);
}

TEST_F(FixedWindowTest, AChildTypeFoundNowhereOrANameMadeAlreadyMakesNoWidget)
{
    CWindow* pWindow = Make("w_names");
    ASSERT_NE(pWindow, nullptr);
    // The later of the two types named "twice" is the text box's.
    EXPECT_EQ(pWindow->FindButton(CString("twice")), nullptr);
    EXPECT_NE(pWindow->FindTextBox(CString("twice")), nullptr);
    EXPECT_EQ(Logged("Window \"w_names\": no button type \"twice\" for a child; none made."), 1);
    EXPECT_NE(pWindow->FindIcon(CString("same")), nullptr);
    // The name is already taken by the first icon, so the second is logged and dropped; the window
    // itself is still made.
    EXPECT_EQ(Logged("Window \"w_names\": a second child of the name \"same\"; none made."), 1);
    // The text box, one icon and the nested window.
    EXPECT_EQ(pWindow->GetChildren().GetCount(), 3);
}

TEST_F(FixedWindowTest, OwnerNameSoundFlagAndNameReachTheKindsListed)
{
    CWindow* pWindow = Make("w_main");
    ASSERT_NE(pWindow, nullptr);
    pWindow->SetOwnerName(CString("country_view"));
    for (const char* pName : {"ok", "cube"})
        EXPECT_EQ(pWindow->FindButton(CString(pName))->GetOwnerName(), CString("country_view")) << pName;
    EXPECT_EQ(pWindow->FindScrollBar(CString("bar"))->GetOwnerName(), CString("country_view"));
    // The scroll bar passes the name on to its slider, and the nested window to its button, so the
    // name goes further than the direct children.
    EXPECT_EQ(pWindow->FindScrollBar(CString("bar"))->GetSlider()->GetOwnerName(), CString("country_view"));
    EXPECT_EQ(pWindow->FindWindow(CString("inner"))->FindButton(CString("inner_ok"))->GetOwnerName(),
              CString("country_view"));
    EXPECT_EQ(pWindow->GetBackground()->GetOwnerName(), CString("country_view"));
    // Not the sprite lists or the 3D views, and the window keeps none.
    EXPECT_EQ(pWindow->FindButton(CString("sprites"))->GetOwnerName(), CString());
    EXPECT_EQ(pWindow->Find3dGuiObject(CString("view"))->GetOwnerName(), CString());
    EXPECT_EQ(pWindow->GetOwnerName(), CString());

    EXPECT_EQ(pWindow->GetTypeName(), CString("w_main"));
    // GetTypeName returns a name that can be changed, so after SetName it no longer tells which
    // type the window was made from.
    pWindow->SetName(CString("renamed"));
    EXPECT_EQ(pWindow->GetTypeName(), CString("renamed"));
}

TEST_F(FixedWindowTest, ClosingTheWindowClosesEveryChildAndAModalOneSwallowsEvents)
{
    // Counted before the window exists, so the last check can show that nothing of it stays behind
    // in the manager's list.
    const int iBefore = _Harness.Manager().GetObjects().GetCount();
    CWindow* pWindow = Make("w_main");
    ASSERT_NE(pWindow, nullptr);
    pWindow->Show();
    pWindow->SetModal(true);
    CInputEvent event(CKey(65, 0x102));
    pWindow->HandleInput(event, _Harness.Mouse());
    // The event is given straight to the window, past the manager. The modal flag alone marks it
    // as handled, so it goes no further.
    EXPECT_TRUE(event.IsHandled());
    pWindow->Close();
    // Close reaches down through the nested window to its button at once. The finds still work
    // here because the frame that clears closed widgets has not run yet.
    EXPECT_TRUE(pWindow->FindWindow(CString("inner"))->FindButton(CString("inner_ok"))->IsClosed());
    _Harness.Frame();
    // One frame after Close the count is back where it began, so the background, the children and
    // the nested window's widgets have all left the list.
    EXPECT_EQ(_Harness.Manager().GetObjects().GetCount(), iBefore);
}
