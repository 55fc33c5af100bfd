// The element base's defaults, the pick listener it implements, and what the manager does
// with a widget's pick records when it deletes the widget.
#include <gtest/gtest.h>

#include "guiharness.h"
#include "render/vector2.h"

namespace
{
// Checks what the widget base class answers and does by itself, through a bare subclass that
// registers with the manager, shows and hides through SetShown and notes in its update whether the
// mouse was over it. Each test builds its own harness, so no widget, focus or pick record passes
// between them. The first reads the untouched defaults, the second follows the hover state through
// a step and a frame, and the third empties the manager outside a frame. Live counts are compared
// as differences from a count taken just before the deletion.
class CPlainElement : public CGuiElement
{
public:
    // The manager deletes the element, in its sweep after Close or in DestroyAll, so a test keeps
    // a plain pointer and must not use it after either.
    static CPlainElement* Create(CGuiManager& manager)
    {
        CPlainElement* pElement = new CPlainElement(manager);
        manager.AddObject(pElement);
        return pElement;
    }
    void HandleInput(CInputEvent&, CMouse*) override {}
    // Sampled here because the flag is down again once Tick has returned.
    void Update(CMouse*) override { _bOverInUpdate = IsMouseOver(); }
    void Show() override { SetShown(true); }
    void Hide() override { SetShown(false); }

    bool _bOverInUpdate = false;

private:
    // Private, so that Create is the one way to make an element and none goes unregistered.
    explicit CPlainElement(CGuiManager& manager) : CGuiElement(nullptr, &manager) {}
};
}

TEST(GuiElementTest, TheBaseStartsHiddenAndAnswersItsDefaults)
{
    guiharness::CGuiHarness harness;
    CPlainElement& element = *CPlainElement::Create(harness.Manager());
    EXPECT_FALSE(element.IsShown());
    EXPECT_FALSE(element.IsPickable());
    EXPECT_FALSE(element.IsClosed());
    EXPECT_FALSE(element.IsModal());
    EXPECT_TRUE(element.IsSoundEnabled());
    EXPECT_FALSE(element.CanTakeFocus());
    EXPECT_FALSE(element.IsDragHandle());
    EXPECT_EQ(element.GetFrame(), 0);
    EXPECT_EQ(element.GetSpriteValue(), -1);
    EXPECT_EQ(element.GetSize(), CPoint16(0, 0));
    EXPECT_EQ(element.GetPosition(), CPoint16(0, 0));
    EXPECT_EQ(element.GetScreenPosition(), CPoint16(0, 0));
    EXPECT_TRUE(element.GetTypeName().IsEmpty());
    EXPECT_FLOAT_EQ(element.GetPriority(), 0.0f);
    EXPECT_FALSE(element.ContainsPoint(CVector2(1.0f, 1.0f)));
    element.Show();
    EXPECT_TRUE(element.IsPickable());
    element.SetOwnerName("colony_view");
    EXPECT_EQ(element.GetOwnerName(), CString("colony_view"));

    // Close neither hides nor frees.
    element.Close();
    EXPECT_TRUE(element.IsShown());
    EXPECT_TRUE(harness.Manager().HasObject(&element));

    // A focus request is taken once; the locked form locks until unlocked.
    element.RequestFocusLocked();
    EXPECT_TRUE(element.IsFocusLocked());
    EXPECT_TRUE(element.TakeFocusRequest());
    EXPECT_FALSE(element.TakeFocusRequest());
    element.UnlockFocus();
    EXPECT_FALSE(element.IsFocusLocked());
}

TEST(GuiElementTest, APickedWidgetIsHoveredSeesItInItsStepAndLeavesNoHoveredWidgetBehind)
{
    guiharness::CGuiHarness harness;
    CPlainElement& element = *CPlainElement::Create(harness.Manager());
    element.Show();
    // An area pickable that forgets to leave: the manager takes its records with it.
    harness.Graphics().AddAreaPickable(&element);
    // Shown and registered, but containing not even the point (0, 0), the element is not hit by
    // the frame's pick.
    harness.Frame();
    EXPECT_FALSE(element.ContainsPoint(CVector2(0, 0)));
    EXPECT_EQ(harness.Manager().GetHovered(), nullptr);

    // Stands in for a hit by the pick, which this element cannot get by its area.
    element.SetMouseOver();
    EXPECT_EQ(harness.Manager().GetHovered(), &element);
    // Update runs with the flag still set; afterwards the hover has moved to WasMouseOver and
    // IsMouseOver is clear.
    element.Tick(nullptr);
    EXPECT_TRUE(element._bOverInUpdate);
    EXPECT_TRUE(element.WasMouseOver());
    EXPECT_FALSE(element.IsMouseOver());

    element.SetMouseOver();
    element.Close();
    // Taken after Close, which frees nothing, so the drop by one belongs to the frame's sweep.
    const int iLive = CGuiElement::GetLiveCount();
    // The sweep runs before the pick: the hovered widget goes, and its record with it.
    harness.Frame();
    EXPECT_EQ(CGuiElement::GetLiveCount(), iLive - 1);
    EXPECT_EQ(harness.Manager().GetHovered(), nullptr);
    EXPECT_EQ(harness.Graphics().GetAreaPickables().GetCount(), 0);
}

TEST(GuiElementTest, DestroyAllOutsideAFrameDeletesEveryWidgetAndThePickRecords)
{
    guiharness::CGuiHarness harness;
    guiharness::CTestButton* pButton = guiharness::CTestButton::Create(harness.Manager(), 0, 0, 10, 10);
    CPlainElement* pElement = CPlainElement::Create(harness.Manager());
    harness.Graphics().AddAreaPickable(pElement);
    harness.Manager().SetFocus(pButton);
    // Both widgets are alive here, hence the two fewer below; pButton and pElement dangle after
    // DestroyAll.
    const int iLive = CGuiElement::GetLiveCount();
    harness.Manager().DestroyAll();
    EXPECT_EQ(CGuiElement::GetLiveCount(), iLive - 2);
    EXPECT_EQ(harness.Manager().GetFocus(), nullptr);
    EXPECT_TRUE(harness.Manager().GetObjects().IsEmpty());
    EXPECT_EQ(harness.Graphics().GetAreaPickables().GetCount(), 0);
    EXPECT_EQ(harness.Graphics().GetScreenPickables().GetCount(), 0);
    // The next frame is a whole one.
    CPlainElement* pNew = CPlainElement::Create(harness.Manager());
    pNew->Show();
    pNew->SetMouseOver();
    // WasMouseOver shows that this frame ticked the new widget, so the manager still runs its
    // widgets after being emptied.
    harness.Frame();
    EXPECT_TRUE(pNew->WasMouseOver());
}
