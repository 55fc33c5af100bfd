// The icon: its picture follows SetState and SetFrame alone, HideForGood outlasts Show, the
// idle colour tints it while the pointer is away unless the highlight is forced, SetSprite
// with a known and an unknown type, the orientation of a 2D icon and the transform of a 3D
// one.
#include <gtest/gtest.h>

#include "buttontest.h"
#include "gui/icon.h"
#include "render/color.h"
#include "render/graphicsobject.h"

namespace
{
class IconTest : public buttontest::ButtonTest
{
protected:
    void SetUp() override
    {
        ButtonTest::SetUp();
        _pIcon = Shown(_Harness.Manager().CreateIcon("i_flat", &_Harness.Scene()));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use _pIcon
        // and its sprite without checking them again.
        ASSERT_NE(_pIcon, nullptr);
        ASSERT_NE(_pIcon->GetSprite(), nullptr);
    }

    // i_flat: 32 x 32 at (700, 500), frame 2.
    void Over() { _Harness.MoveTo(716, 516); }
    CColor Colour() const { return *_pIcon->GetSprite()->GetColor(); }

    CIcon* _pIcon = nullptr;
};
}

TEST_F(IconTest, ThePictureFollowsSetStateAndSetFrameOnly)
{
    EXPECT_EQ(_pIcon->GetFrame(), 2);
    // The icon's frame shows up as the sprite's state, while the icon's state picks the sprite's
    // frame, counted from one: state 2 gives frame 3 and state 0 gives frame 1.
    EXPECT_EQ(_pIcon->GetSprite()->GetState(), 2);
    _pIcon->SetState(2);
    EXPECT_EQ(_pIcon->GetSprite()->GetFrame(), 3);
    _pIcon->SetState(0);
    Over();
    _Harness.Press();
    // The press changes the icon's own state, yet the sprite stays at frame 1, where SetState(0)
    // put it.
    EXPECT_EQ(_pIcon->GetState(), CEngineButton::_STATE_PRESSED_);
    EXPECT_EQ(_pIcon->GetSprite()->GetFrame(), 1);
    _pIcon->SetFrame(4);
    EXPECT_EQ(_pIcon->GetFrame(), 4);
}

TEST_F(IconTest, HiddenForGoodItStaysHiddenThroughShow)
{
    _pIcon->HideForGood();
    _pIcon->Show();
    EXPECT_FALSE(_pIcon->IsShown());
    EXPECT_FALSE(_pIcon->GetSprite()->IsVisible());
    // A plain Hide does not outlast Show.
    CIcon* pOther = Shown(_Harness.Manager().CreateIcon("i_corner", nullptr));
    pOther->Hide();
    pOther->Show();
    EXPECT_TRUE(pOther->GetSprite()->IsVisible());
}

TEST_F(IconTest, TheIdleColourTintsWhileThePointerIsAwayUnlessForced)
{
    _Harness.Frame();
    EXPECT_TRUE(Colour().IsWhite());
    _pIcon->SetIdleColour("idle", 0.5f, 0.25f, 0.0f, 1.0f, true);
    _Harness.Frame();
    EXPECT_FLOAT_EQ(Colour().GetRed(), 0.5f);
    EXPECT_FLOAT_EQ(Colour().GetGreen(), 0.25f);
    EXPECT_FALSE(_pIcon->IsHighlighted());
    Over();
    EXPECT_TRUE(_pIcon->IsHighlighted());
    EXPECT_TRUE(Colour().IsWhite());
    // (10, 10) is outside the icon, so the tint returns; the white after SetForceHighlight then
    // comes from the force and not from the pointer.
    _Harness.MoveTo(10, 10);
    EXPECT_FLOAT_EQ(Colour().GetRed(), 0.5f);
    _pIcon->SetForceHighlight(true);
    _Harness.Frame();
    EXPECT_TRUE(Colour().IsWhite());
    // A new idle colour ends the forced highlight.
    _pIcon->SetIdleColour("idle", 0.0f, 0.0f, 1.0f, 1.0f, true);
    _Harness.Frame();
    EXPECT_FLOAT_EQ(Colour().GetBlue(), 1.0f);
    // White has full blue as well, so it is the zero red that proves the tint is back.
    EXPECT_FLOAT_EQ(Colour().GetRed(), 0.0f);
}

TEST_F(IconTest, SetSpriteWithAnUnknownTypeChangesNothingAndAKnownOneKeepsStateFrameAndPlace)
{
    // Kept for comparing addresses; it is not dereferenced once the sprite has been exchanged.
    CGraphicsObject* pOld = _pIcon->GetSprite();
    _pIcon->SetSprite("no_such_sprite");
    EXPECT_EQ(_pIcon->GetSprite(), pOld);
    // State 1 stands for sprite frame 2, and the sprite state 2 comes from the icon's own frame;
    // the new sprite must take over both.
    _pIcon->SetState(1);
    _pIcon->SetSprite("test_box");
    CGraphicsObject* pNew = _pIcon->GetSprite();
    ASSERT_NE(pNew, pOld);
    EXPECT_EQ(pNew->GetFrame(), 2);
    EXPECT_EQ(pNew->GetState(), 2);
    EXPECT_TRUE(pNew->IsVisible());
    _Harness.Frame();
    EXPECT_EQ(_pIcon->GetScreenPosition(), CPoint16(700, 500));
    // The size is the new sprite's. The pointer at (716, 516) is 16 pixels in from the corner at
    // (700, 500), so it still hits a 24 by 24 icon.
    EXPECT_EQ(_pIcon->GetSize(), CPoint16(24, 24));
    Over();
    EXPECT_EQ(_pIcon->GetState(), CEngineButton::_STATE_HOVER_);
}

TEST_F(IconTest, A2dIconStandsByItsOrientationAndA3dOneByItsTransform)
{
    CIcon* pCorner = Shown(_Harness.Manager().CreateIcon("i_corner", nullptr));
    ASSERT_NE(pCorner, nullptr);
    _Harness.Frame();
    // On a screen of 1024 by 768 this is 100 left of and 50 above the lower right corner.
    EXPECT_EQ(pCorner->GetPosition(), CPoint16(924, 718));
    EXPECT_EQ(pCorner->GetScreenPosition(), CPoint16(924, 718));
    // SetPosition applies no orientation.
    pCorner->SetPosition(CIntPair(10, 20));
    _Harness.Frame();
    EXPECT_EQ(pCorner->GetScreenPosition(), CPoint16(10, 20));

    CIcon* pMesh = Shown(_Harness.Manager().CreateIcon("i_mesh", &_Harness.Scene()));
    ASSERT_NE(pMesh, nullptr);
    ASSERT_FALSE(pMesh->Is2d());
    auto* pObject = dynamic_cast<guiharness::CTestMesh*>(pMesh->GetSprite());
    ASSERT_NE(pObject, nullptr);
    EXPECT_EQ(_Harness.Scene().GetObjects().count(pObject), 1u);
    const CMatrix4& local = *pObject->GetLocalMatrix();
    // Row 3 of the matrix holds the translation and m[0][0] the scale along x, so Set3dPosition
    // must replace the first and leave the 2.0 alone.
    EXPECT_FLOAT_EQ(local.m[3][0], 700.0f);
    EXPECT_FLOAT_EQ(local.m[3][1], 300.0f);
    EXPECT_FLOAT_EQ(local.m[0][0], 2.0f);
    pMesh->Set3dPosition(1.0f, 2.0f, 3.0f);
    EXPECT_FLOAT_EQ(pObject->GetLocalMatrix()->m[3][2], 3.0f);
    EXPECT_FLOAT_EQ(pObject->GetLocalMatrix()->m[0][0], 2.0f);
    pMesh->Close();
    // The mesh has left the scene by the end of the frame after Close, so the pointers to it are
    // not used beyond this.
    _Harness.Frame();
    EXPECT_TRUE(_Harness.Scene().GetObjects().empty());
}
