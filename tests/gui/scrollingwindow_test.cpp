// The scrolling window's placement, clips and bars, and the 3D view element of a window: its
// placement, hit rectangle, input and drawing.
#include <gtest/gtest.h>

#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/multispritebutton.h"
#include "gui/panelbase.h"
#include "gui/pressbutton.h"
#include "gui/scrollbar.h"
#include "gui/scrollingwindow.h"
#include "gui/textbox.h"
#include "gui/threedguitype.h"
#include "gui/threedguiview.h"
#include "render/graphicsobject.h"
#include "render/spritegroup.h"
#include "render/spritetype.h"
#include "shell/inputevent.h"
#include "windowtest.h"

namespace
{
// Make runs one frame before handing the window back, so each test sees bars and clips as they
// stand after a step of the manager, not just after creation.
class ScrollingWindowTest : public windowtest::WindowTest
{
protected:
    // An unknown type name does not fail here: Show is skipped, the frame still runs, and the null
    // goes back to the caller, which has to assert on it before using it.
    CScrollingWindow* Make(const char* pName)
    {
        CScrollingWindow* pWindow = _Harness.Manager().CreateScrollingWindow(CString(pName));
        if (pWindow != nullptr)
            pWindow->Show();
        _Harness.Frame();
        return pWindow;
    }

    // Right, bottom, left and top cut off a button's sprite, as it hands them to its type
    // to draw.
    static std::vector<int> Clip(CEngineButton* pButton)
    {
        // The static_cast is unchecked, so pButton must be non-null and a multi-sprite button.
        // Only the display object is tested: if it is no sprite group, the result is an empty
        // vector, which equals no list of four numbers and so fails the comparison.
        auto* pSprite = dynamic_cast<CSpriteGroup*>(static_cast<CMultiSpriteButton*>(pButton)->GetDisplayObject());
        if (pSprite == nullptr)
            return {};
        // The crops are read from the sprite's type, not from the sprite itself. Update has to
        // come first, because it is what puts this sprite's own crops there; without it the type
        // could hold values that are not this button's.
        pSprite->Update();
        const CSpriteType* pType = pSprite->GetSpriteType();
        // Brought to signed 16 bits, a wrapped crop shows up as a negative number: 65533 would
        // read as -3.
        return {static_cast<std::int16_t>(pType->GetCropRight()), static_cast<std::int16_t>(pType->GetCropBottom()),
                static_cast<std::int16_t>(pType->GetCropLeft()), static_cast<std::int16_t>(pType->GetCropTop())};
    }
};

using Clips = std::vector<int>;
}

TEST_F(ScrollingWindowTest, ChildrenInsideTheViewportShowNoBarAndNoClip)
{
    CScrollingWindow* pWindow = Make("sw_inside");
    ASSERT_NE(pWindow, nullptr);
    ASSERT_NE(pWindow->GetHorizontalBar(), nullptr);
    ASSERT_NE(pWindow->GetVerticalBar(), nullptr);
    EXPECT_FALSE(pWindow->GetHorizontalBar()->IsShown());
    EXPECT_FALSE(pWindow->GetVerticalBar()->IsShown());
    EXPECT_EQ(Clip(pWindow->FindButton(CString("inside"))), (Clips{0, 0, 0, 0}));
    // Placed from the type positions, relative to the window.
    EXPECT_EQ(pWindow->FindButton(CString("inside"))->GetPosition(), CPoint16(110, 110));
    EXPECT_EQ(pWindow->FindTextBox(CString("words"))->GetPosition(), CPoint16(110, 160));
    EXPECT_EQ(pWindow->FindChild(CString("words")), pWindow->FindTextBox(CString("words")));
    // The name belongs to a button, and the icon lookup does not return a child of another kind.
    EXPECT_EQ(pWindow->FindIcon(CString("inside")), nullptr);
    EXPECT_EQ(pWindow->GetWindowSize(), CPoint16(200, 100));
    // The ranges of the bars are the viewport's size.
    EXPECT_FLOAT_EQ(pWindow->GetHorizontalBar()->GetMaxValue(), 200.0f);
    EXPECT_FLOAT_EQ(pWindow->GetVerticalBar()->GetMaxValue(), 100.0f);
    // Placing again changes nothing.
    pWindow->SetPosition(100, 100);
    // Children are placed from their type position, here 100 + 10 = 110. If the window's position
    // were added to the child's current one instead, the second placement would give (210, 210).
    EXPECT_EQ(pWindow->FindButton(CString("inside"))->GetPosition(), CPoint16(110, 110));
}

TEST_F(ScrollingWindowTest, AChildPastTheRightEdgeIsClippedAndScrollingMovesEveryChild)
{
    CScrollingWindow* pWindow = Make("sw_view");
    ASSERT_NE(pWindow, nullptr);
    CEngineButton* pNear = pWindow->FindButton(CString("near"));
    CEngineButton* pFar = pWindow->FindButton(CString("far"));
    ASSERT_NE(pNear, nullptr);
    ASSERT_NE(pFar, nullptr);
    // The borders are frame pieces, not buttons.
    EXPECT_EQ(pWindow->FindButton(CString("sw_hborder")), nullptr);
    EXPECT_EQ(Clip(pNear), (Clips{0, 0, 0, 0}));
    // The viewport runs from x = 100 to 300 and 30 pixels of this button lie past 300. That one
    // cut is enough to show the horizontal bar; nothing is cut above or below, so the vertical one
    // stays hidden.
    EXPECT_EQ(Clip(pFar), (Clips{30, 0, 0, 0}));
    EXPECT_TRUE(pWindow->GetHorizontalBar()->IsShown());
    EXPECT_FALSE(pWindow->GetVerticalBar()->IsShown());

    pWindow->GetHorizontalBar()->SetValue(30.0f, false);
    EXPECT_EQ(pWindow->GetScrollX(), 30);
    // Scrolling by 30 moves the children 30 to the left: this button goes from x = 100 to 70 and
    // loses 30 on its left, while the far one now ends inside the viewport.
    EXPECT_EQ(pNear->GetPosition(), CPoint16(70, 110));
    EXPECT_EQ(Clip(pNear), (Clips{0, 0, 30, 0}));
    EXPECT_EQ(Clip(pFar), (Clips{0, 0, 0, 0}));
    // The bar stays because the near button is now the one being cut; compare the window with a
    // single wide child, where the same scroll hides it.
    EXPECT_TRUE(pWindow->GetHorizontalBar()->IsShown());

    // The bars below and right of the viewport, the borders around it, sized to it.
    EXPECT_EQ(pWindow->GetHorizontalBar()->GetPosition(), CPoint16(100, 150));
    EXPECT_EQ(pWindow->GetVerticalBar()->GetPosition(), CPoint16(250, 100));
    // Each bar is 40 shorter here than the viewport side it runs along: 200 - 40 = 160 and 100 -
    // 40 = 60.
    EXPECT_EQ(pWindow->GetHorizontalBar()->GetSize(), CPoint16(160, 16));
    EXPECT_EQ(pWindow->GetVerticalBar()->GetSize(), CPoint16(16, 60));
    // Piece 0 stands at the viewport's right edge, 100 + 200 = 300, and piece 1 at its bottom
    // edge, 100 + 100 = 200. Both start 6 before the viewport's corner: 100 - 6 = 94.
    EXPECT_EQ(pWindow->GetBorder(0)->GetButtonPosition(), CPoint16(300, 94));
    EXPECT_EQ(pWindow->GetBorder(1)->GetButtonPosition(), CPoint16(94, 200));
    CPoint16 size(0, 0);
    pWindow->GetBorder(3)->GetSize(size);
    // The border pieces are 10 longer than the side they follow, 200 + 10 and 100 + 10, and 5
    // thick.
    EXPECT_EQ(size, CPoint16(210, 5));
    pWindow->GetBorder(2)->GetSize(size);
    EXPECT_EQ(size, CPoint16(5, 110));
}

TEST_F(ScrollingWindowTest, ScrollingTheOnlyWideChildInHidesTheBarAgain)
{
    CScrollingWindow* pWindow = Make("sw_lone");
    ASSERT_NE(pWindow, nullptr);
    EXPECT_TRUE(pWindow->GetHorizontalBar()->IsShown());
    pWindow->GetHorizontalBar()->SetValue(30.0f, false);
    // Bars follow the clips, not the scroll value. After the scroll of 30 the only wide child fits
    // and no other child is cut, so the bar goes although its value is no longer 0.
    EXPECT_FALSE(pWindow->GetHorizontalBar()->IsShown());
    EXPECT_EQ(Clip(pWindow->FindButton(CString("far"))), (Clips{0, 0, 0, 0}));
}

TEST_F(ScrollingWindowTest, AChildAboveAndLeftOfTheViewportIsClippedThere)
{
    CScrollingWindow* pWindow = Make("sw_corner");
    ASSERT_NE(pWindow, nullptr);
    // This child starts 3 pixels left of the viewport and 12 above it. Cuts on those sides call
    // for the bars just as cuts on the right and bottom do.
    EXPECT_EQ(Clip(pWindow->FindButton(CString("above"))), (Clips{0, 0, 3, 12}));
    EXPECT_TRUE(pWindow->GetHorizontalBar()->IsShown());
    EXPECT_TRUE(pWindow->GetVerticalBar()->IsShown());
}

TEST_F(ScrollingWindowTest, WithoutItsBarsAWindowIsLoggedAndDoesNotScroll)
{
    CScrollingWindow* pWindow = Make("sw_nobars");
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(pWindow->GetHorizontalBar(), nullptr);
    EXPECT_EQ(pWindow->GetVerticalBar(), nullptr);
    EXPECT_EQ(Logged("Window \"sw_nobars\": no scroll bar type \"Scroll\" for a child; none made."), 1);
    EXPECT_EQ(Logged("Window \"sw_nobars\": no scroll bar type \"Scroll2\" for a child; none made."), 1);
    // Clipping does not depend on the bars: the child past the right edge still loses its 30
    // pixels when both bar pointers are null.
    EXPECT_EQ(Clip(pWindow->FindButton(CString("far"))), (Clips{30, 0, 0, 0}));
}

TEST_F(ScrollingWindowTest, DepthsCountFromNinetyFourAndTheMouseOnTheFrameChangesNothing)
{
    CScrollingWindow* pWindow = Make("sw_view");
    ASSERT_NE(pWindow, nullptr);
    EXPECT_FLOAT_EQ(pWindow->GetBackground()->GetPriority(), 94.0f);
    // The layers are offsets from the background's 94: 0.01 for a border, 0.1 for a child and 0.2
    // for a bar. Borders thus rank between background and children, and bars above both.
    EXPECT_FLOAT_EQ(pWindow->FindButton(CString("near"))->GetPriority(), 94.1f);
    EXPECT_FLOAT_EQ(pWindow->GetHorizontalBar()->GetPriority(), 94.2f);
    EXPECT_FLOAT_EQ(pWindow->GetBorder(0)->GetPriority(), 94.01f);
    // The window's own priority stays 0, so the 94 is not taken from it.
    EXPECT_FLOAT_EQ(pWindow->GetPriority(), 0.0f);
    // A press and a click on the background and on a border piece.
    for (const CIntPair& point : {CIntPair(150, 180), CIntPair(302, 150)})
    {
        _Harness.MoveTo(point.x, point.y);
        _Harness.Press();
        // Moving while the button is down makes this a drag of 40 right and 10 down. A window that
        // could be dragged by its background would end at (140, 110).
        _Harness.MoveTo(point.x + 40, point.y + 10);
        _Harness.Release();
    }
    EXPECT_EQ(pWindow->GetPosition(), CPoint16(100, 100));
    EXPECT_EQ(pWindow->GetWindowSize(), CPoint16(200, 100));
    // Hide and Show reach the background and the children, not the bars.
    pWindow->Hide();
    EXPECT_FALSE(pWindow->GetBackground()->IsShown());
    EXPECT_FALSE(pWindow->FindButton(CString("far"))->IsShown());
    // The bar's visibility is not tied to the window's, so hiding the window leaves it on show;
    // only Close below reaches the bars and borders.
    EXPECT_TRUE(pWindow->GetHorizontalBar()->IsShown());
    pWindow->Close();
    // These pointers are read right after Close with no frame in between, so the test relies on
    // closing marking the objects, not freeing them at once.
    EXPECT_TRUE(pWindow->GetHorizontalBar()->IsClosed());
    EXPECT_TRUE(pWindow->GetBorder(2)->IsClosed());
}

namespace
{
// Counts the calls that arrive through the two routes of a view: Input as a listener's callback,
// Draw as the owner's bound draw member.
class CPanel : public CPanelBase
{
public:
    void Input(CInputEvent&, CMouse*) { ++_iInputs; }
    void Draw() { ++_iDraws; }
    int _iInputs = 0;
    int _iDraws = 0;
};

class ThreeDViewTest : public windowtest::WindowTest
{
};
}

TEST_F(ThreeDViewTest, TheOrientationPlacesTheViewOnTheScreen)
{
    const CIntPair screen(1024, 768);
    // LOWER_LEFT adds half the width and takes off half the height: 10 + 512 = 522 and 20 - 384 =
    // -364.
    EXPECT_EQ(CThreeDGuiType::Place(CString("LOWER_LEFT"), CIntPair(10, 20), screen), CIntPair(522, -364));
    // CENTRE keeps the x of 10 and sets y to twice the screen's height, 2 * 768 = 1536.
    EXPECT_EQ(CThreeDGuiType::Place(CString("CENTRE"), CIntPair(10, 20), screen), CIntPair(10, 1536));
    EXPECT_EQ(CThreeDGuiType::Place(CString("CENTER"), CIntPair(10, 20), screen), CIntPair(0, 0));
    // Names are matched exactly, case included; one that is not known gives (0, 0), whatever the
    // offset passed in.
    EXPECT_EQ(CThreeDGuiType::Place(CString("lower_left"), CIntPair(10, 20), screen), CIntPair(0, 0));
    // An odd height shows the rounding: half of 767 is 383.5 and the result is -384, where a
    // truncating division would give -383.
    EXPECT_EQ(CThreeDGuiType::Place(CString("LOWER_LEFT"), CIntPair(0, 0), CIntPair(1024, 767)), CIntPair(512, -384));

    CWindow* pWindow = _Harness.Manager().CreateWindow(CString("w_views"), nullptr);
    ASSERT_NE(pWindow, nullptr);
    const struct
    {
        const char* pName;
        CIntPair expected;
    } aCases[] = {{"lower", CIntPair(522, -364)}, {"centre", CIntPair(10, 1536)}, {"other", CIntPair(0, 0)},
                  {"none", CIntPair(0, 0)}};
    for (const auto& c : aCases)
    {
        CThreeDGuiView* pView = pWindow->Find3dGuiObject(CString(c.pName));
        ASSERT_NE(pView, nullptr) << c.pName;
        EXPECT_EQ(CIntPair(pView->GetX(), pView->GetY()), c.expected) << c.pName;
        EXPECT_EQ(CIntPair(pView->GetWidth(), pView->GetHeight()), CIntPair(50, 40));
    }
}

TEST_F(ThreeDViewTest, TheHitRectangleIncludesItsEdgesFromThePlacementsTranslation)
{
    CWindow* pWindow = _Harness.Manager().CreateWindow(CString("w_views"), nullptr);
    ASSERT_NE(pWindow, nullptr);
    CThreeDGuiGraphic* pGraphic = pWindow->Find3dGuiObject(CString("none"))->GetGraphic();
    ASSERT_NE(pGraphic, nullptr);
    // The translation is centred on the reference screen, y up: pixel (100, 200) is
    // (100 - W/2, H/2 - 200).
    const CPoint16Value reference = pGraphic->GetReferenceSize();
    CMatrix4 placement;
    // The fourth row of the matrix holds the translation. With a reference of 1024 by 768, pixel
    // (100, 200) would become (-412, 184).
    placement.m[3][0] = 100.0f - reference.x / 2.0f;
    placement.m[3][1] = reference.y / 2.0f - 200.0f;
    pGraphic->SetWorldMatrix(placement);
    struct SCase
    {
        float x, y;
        float fHit;
    };
    // The view is 50 by 40, so both corners (100, 200) and (150, 240) still hit, and each miss
    // lies one pixel beyond one side.
    const SCase aCases[] = {{100, 200, 1}, {150, 240, 1}, {125, 220, 1}, {99, 220, 0},
                            {151, 220, 0}, {125, 241, 0}, {125, 199, 0}};
    for (const SCase& c : aCases)
        EXPECT_EQ(pGraphic->HitTest(c.x, c.y, nullptr, 0, 0, 0, nullptr, 0), c.fHit) << c.x << ", " << c.y;
}

TEST_F(ThreeDViewTest, TheScreensPickFindsAnUnanchoredViewWhereItStandsInAPlacedWindow)
{
    // "none" stands at (10, 20) in its window, 50 by 40; the window at (100, 216).
    CWindow* pWindow = _Harness.Manager().CreateWindow(CString("w_views"), nullptr);
    ASSERT_NE(pWindow, nullptr);
    pWindow->SetPosition(100, 216);
    pWindow->Show();
    CThreeDGuiView* pView = pWindow->Find3dGuiObject(CString("none"));
    ASSERT_NE(pView, nullptr);
    pView->Show();
    CPanel panel;
    CGuiMemberCallback<CPanel> callback(&panel, &CPanel::Input);
    pView->AddListener(&callback);
    _Harness.Frame(2);
    struct SCase
    {
        int x, y;
        bool bReached;
    };
    // Its corners and centre, and one pixel outside each side.
    const SCase aCases[] = {{110, 236, true},  {160, 276, true},  {135, 256, true}, {109, 256, false},
                            {161, 256, false}, {135, 235, false}, {135, 277, false}};
    for (const SCase& c : aCases)
    {
        _Harness.MoveTo(c.x, c.y);
        // A press and a release may each reach the callback, so the case compares the count before
        // and after instead of expecting an exact number.
        const int iBefore = panel._iInputs;
        _Harness.Press();
        _Harness.Release();
        EXPECT_EQ(panel._iInputs > iBefore, c.bReached) << c.x << ", " << c.y;
    }
    // The callback is a local of this test while the view lives on in the manager's window, so it
    // has to be taken off before it goes out of scope.
    pView->RemoveListener(&callback);
}

TEST_F(ThreeDViewTest, InputReachesTheCallbacksOnlyWhileTheMouseOverFlagIsSetAndTheOwnerDraws)
{
    CWindow* pWindow = _Harness.Manager().CreateWindow(CString("w_views"), nullptr);
    ASSERT_NE(pWindow, nullptr);
    CThreeDGuiView* pView = pWindow->Find3dGuiObject(CString("none"));
    CPanel panel;
    CGuiMemberCallback<CPanel> callback(&panel, &CPanel::Input);
    // A callback with no object or member bound: the view calls its listeners with this one among
    // them, and that must do nothing.
    CGuiMemberCallback<CPanel> unbound;
    pView->AddListener(&callback);
    pView->AddListener(&unbound);
    CInputEvent event(CKey(65, 0x102));
    pView->HandleInput(event, _Harness.Mouse());
    // The view was not shown yet and its mouse-over flag is clear, so the event is dropped before
    // any listener.
    EXPECT_EQ(panel._iInputs, 0);
    // Shown: the flag holds until the manager's next step of the view.
    EXPECT_FALSE(pView->IsShown());
    pView->Show();
    EXPECT_TRUE(pView->IsShown());
    pView->HandleInput(event, _Harness.Mouse());
    EXPECT_EQ(panel._iInputs, 1);
    _Harness.Frame();
    pView->HandleInput(event, _Harness.Mouse());
    // The frame cleared the flag that Show had set, so the same event no longer arrives although
    // the view was not hidden.
    EXPECT_EQ(panel._iInputs, 1);
    // Picked, it does not become the manager's hovered widget.
    pView->SetMouseOver();
    EXPECT_TRUE(pView->IsMouseOver());
    EXPECT_NE(_Harness.Manager().GetHovered(), pView);
    pView->Hide();
    EXPECT_FALSE(pView->IsShown());
    pView->HandleInput(event, _Harness.Mouse());
    // Hide leaves the mouse-over flag set by SetMouseOver alone, so a hidden view still passes
    // this event on.
    EXPECT_EQ(panel._iInputs, 2);
    EXPECT_EQ(pView->GetFrame(), -1);

    // Drawn with the screen: the owner's draw member when one is bound, else nothing.
    pView->ShowGraphic();
    _Harness.Frame();
    EXPECT_EQ(panel._iDraws, 0);
    // The member pointer is cast to the type the graphic stores, so the object given with it must
    // really be a CPanel. The view itself is still hidden here: drawing follows ShowGraphic and
    // HideGraphic, not Show and Hide.
    pView->GetGraphic()->BindDraw(&panel, static_cast<CThreeDGuiGraphic::FDraw>(&CPanel::Draw));
    _Harness.Frame();
    EXPECT_EQ(panel._iDraws, 1);
    pView->HideGraphic();
    _Harness.Frame();
    EXPECT_EQ(panel._iDraws, 1);
    pView->RemoveListener(&callback);
    pView->RemoveListener(&unbound);
}
