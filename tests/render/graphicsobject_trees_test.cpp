// The object trees: attaching, detaching, deleting nodes that have children, the colour's
// translucency, and the null object's neutral answers.
#include <gtest/gtest.h>

#include "render/basicgraphicsobject.h"
#include "render/nullgraphicsobject.h"

namespace
{
// Remembers what SetColor decided.
class CTranslucentObject : public CBasicGraphicsObject
{
public:
    // SetColor reports its decision through this virtual call. Keeping the flag lets the test read
    // it back.
    void SetTranslucent(bool bTranslucent) override { _bTranslucent = bTranslucent; }
    bool IsTranslucent() override { return _bTranslucent; }

private:
    bool _bTranslucent = false;
};
}

TEST(GraphicsObjectTreeTest, AttachingAppendsInOrder)
{
    CBasicGraphicsObject parent;
    CBasicGraphicsObject a;
    CBasicGraphicsObject b;
    CBasicGraphicsObject c;
    a.AttachTo(&parent);
    b.AttachTo(&parent);
    c.AttachTo(&parent);
    EXPECT_EQ(parent.GetFirstChild(), &a);
    // GetPrevious has two meanings: for the first child it gives the parent, for later ones the
    // sibling before it.
    EXPECT_EQ(a.GetPrevious(), &parent);
    EXPECT_EQ(a.GetNextSibling(), &b);
    EXPECT_EQ(b.GetNextSibling(), &c);
    EXPECT_EQ(c.GetPrevious(), &b);
    // From c the way back leads over b and a before it reaches the parent. A root has nothing
    // before it and yields null.
    EXPECT_EQ(CBasicGraphicsObject::FindParent(&c), &parent);
    EXPECT_EQ(CBasicGraphicsObject::FindParent(&parent), nullptr);
}

TEST(GraphicsObjectTreeTest, DetachingRelinksTheSiblingsAndTheParent)
{
    CBasicGraphicsObject parent;
    CBasicGraphicsObject a;
    CBasicGraphicsObject b;
    CBasicGraphicsObject c;
    a.AttachTo(&parent);
    b.AttachTo(&parent);
    c.AttachTo(&parent);

    EXPECT_TRUE(b.Detach());
    EXPECT_EQ(a.GetNextSibling(), &c);
    EXPECT_EQ(c.GetPrevious(), &a);
    // Both links of the removed node are cleared, so it can't lead back into the tree it left.
    EXPECT_EQ(b.GetPrevious(), nullptr);
    EXPECT_EQ(b.GetNextSibling(), nullptr);

    EXPECT_TRUE(a.DetachFromParent());
    // When the first child goes, the parent's own pointer moves on to the next sibling, which is c
    // because b has already left.
    EXPECT_EQ(parent.GetFirstChild(), &c);
    EXPECT_EQ(c.GetPrevious(), &parent);
}

TEST(GraphicsObjectTreeTest, DeletingANodeOrphansItsChildren)
{
    CBasicGraphicsObject root;
    CBasicGraphicsObject child;
    // Read after root and child exist, so just the heap node changes the count. The counter is
    // shared by the class, so an absolute number would depend on other objects alive.
    const std::int32_t iBefore = CBasicGraphicsObject::GetInstanceCount();
    CBasicGraphicsObject* pMiddle = new CBasicGraphicsObject();
    EXPECT_EQ(CBasicGraphicsObject::GetInstanceCount(), iBefore + 1);
    pMiddle->AttachTo(&root);
    child.AttachTo(pMiddle);
    delete pMiddle;
    EXPECT_EQ(CBasicGraphicsObject::GetInstanceCount(), iBefore);
    // The child is not handed up to the root: both ends of the deleted node are simply cut.
    EXPECT_EQ(root.GetFirstChild(), nullptr);
    EXPECT_EQ(child.GetPrevious(), nullptr);
}

TEST(GraphicsObjectTreeTest, AlphaOfTheColourDecidesTranslucency)
{
    CTranslucentObject object;
    object.SetColor(CColor(1, 1, 1, 0.5f), true);
    EXPECT_TRUE(object.IsTranslucent());
    // White includes alpha: (1, 1, 1, 0.5) does not count as white.
    EXPECT_FALSE(object.GetColor()->IsWhite());
    object.SetColor(CColor(1, 1, 1, 1.0f), false);
    // Setting alpha back to 1 must clear the flag that the first colour raised.
    EXPECT_FALSE(object.IsTranslucent());
    EXPECT_TRUE(object.GetColor()->IsWhite());
    EXPECT_FALSE(object.IsColorEnabled());
}

TEST(GraphicsObjectTreeTest, BasicObjectDefaults)
{
    CBasicGraphicsObject object;
    CVector3 hit;
    // A miss is -1 here, whereas the 2D group objects answer 0.
    EXPECT_EQ(object.HitTest(10, 10, nullptr, 0, 0, 1, &hit, 0), -1.0f);
    EXPECT_FALSE(object.IsVisible());
    EXPECT_FALSE(object.IsRendered());
    object.Show();
    // Rendered means shown and in view. Show() alone is enough at first, so an object starts in
    // view, and SetInView(false) then hides it.
    EXPECT_TRUE(object.IsRendered());
    object.SetInView(false);
    EXPECT_FALSE(object.IsRendered());
    EXPECT_EQ(object.GetState(), -1);
    EXPECT_EQ(object.GetUserValue(), -1);
    EXPECT_EQ(object.GetOwner(), -1);
    EXPECT_EQ(*object.GetWorldMatrix(), CMatrix4());
    EXPECT_FALSE(object.SetName("ignored"));
    EXPECT_TRUE(object.GetName().IsEmpty());
}

TEST(GraphicsObjectTreeTest, NullObjectAnswersNothing)
{
    CGraphicsObject* pNull = GetNullGraphicsObject();
    CVector3 hit;
    EXPECT_EQ(pNull->HitTest(0, 0, nullptr, 0, 0, 0, &hit, 0), -1.0f);
    EXPECT_EQ(pNull->GetOwner(), -1);
    // The matrix passed in is ignored, not returned.
    EXPECT_EQ(pNull->AdjustMatrix(CMatrix4::Translation(1, 2, 3)), CMatrix4());
    EXPECT_TRUE(pNull->GetColor()->IsWhite());
    pNull->Show();
    // Show() has no effect, so a caller can't change what the null object answers to others.
    EXPECT_FALSE(pNull->IsVisible());
    EXPECT_EQ(pNull->GetFirstChild(), nullptr);
    EXPECT_EQ(pNull->GetEffectList(), nullptr);
}
