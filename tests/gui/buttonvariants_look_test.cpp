// What the plain, press and 3D buttons show per state: the plain button's four frames and no
// tooltip however long the pointer rests, the press button's one picture but when disabled
// and its tooltip between 0.5 and 2.0 s, and the 3D button's object framed only on a change
// of state, its caption and its 3D position.
#include <gtest/gtest.h>

#include "buttontest.h"
#include "gui/3dbutton.h"
#include "gui/buttontype.h"
#include "gui/plainbutton.h"
#include "gui/pressbutton.h"
#include "gui/textbox.h"
#include "render/graphicsobject.h"

namespace
{
class ButtonVariantsLookTest : public buttontest::ButtonTest
{
protected:
    CButtonType& Type(const char* pName) { return *dynamic_cast<CButtonType*>(_Harness.Manager().FindType(pName)); }
};
}

TEST_F(ButtonVariantsLookTest, APlainButtonShowsAFramePerStateAndNoTooltip)
{
    const std::int32_t iWidgets = _Harness.Manager().GetObjects().GetCount();
    CPlainButton* pButton = Shown(_Harness.Manager().CreateButtonVariant("b_quad"));
    ASSERT_NE(pButton, nullptr);
    // The type names a tooltip box; none is made.
    EXPECT_EQ(_Harness.Manager().GetObjects().GetCount(), iWidgets + 1);
    CGraphicsObject* pSprite = pButton->GetSprite();
    EXPECT_EQ(pButton->GetPosition(), CPoint16(0, 0));
    EXPECT_EQ(pButton->GetButtonPosition(), CPoint16(100, 100));
    _Harness.Frame();
    EXPECT_EQ(pSprite->GetFrame(), 1);
    _Harness.MoveTo(130, 115);
    EXPECT_EQ(pSprite->GetFrame(), 3);
    _Harness.Press();
    EXPECT_EQ(pSprite->GetFrame(), 2);
    _Harness.Release();
    pButton->Disable();
    _Harness.Advance(3.0);
    EXPECT_EQ(pSprite->GetFrame(), 4);
    EXPECT_EQ(_Harness.Manager().GetObjects().GetCount(), iWidgets + 1);
    pButton->SetPosition(CPoint16(40, 60));
    _Harness.Frame();
    EXPECT_EQ(pButton->GetScreenPosition(), CPoint16(40, 60));
}

TEST_F(ButtonVariantsLookTest, APressButtonShowsOnePictureButWhenDisabledAndItsTooltipForAWhile)
{
    CPressButton* pButton = Shown(Type("b_quad").CreatePressButton(&_Harness.Graphics(), &_Harness.Manager(), nullptr));
    _Harness.Manager().AddObject(pButton);
    CGraphicsObject* pSprite = pButton->GetSprite();
    CTextBox* pTip = pButton->GetTooltipBox();
    ASSERT_NE(pTip, nullptr);
    EXPECT_EQ(pTip->GetText(), "Okay");
    _Harness.MoveTo(130, 115);
    EXPECT_EQ(pSprite->GetFrame(), 1);
    EXPECT_EQ(pButton->GetLastPointer(), CIntPair(130, 115));
    _Harness.Advance(0.4);
    EXPECT_FALSE(pTip->IsShown());
    _Harness.Advance(0.6);
    EXPECT_TRUE(pTip->IsShown());
    EXPECT_EQ(pTip->GetText(), "Okay");
    _Harness.Advance(1.5);
    EXPECT_FALSE(pTip->IsShown());
    _Harness.Press();
    EXPECT_EQ(pSprite->GetFrame(), 1);
    _Harness.Release();
    pButton->Disable();
    _Harness.Frame();
    EXPECT_EQ(pSprite->GetFrame(), 4);
    // Its size and owner.
    pButton->SetSize(300, 40);
    CPoint16 size;
    pButton->GetSize(size);
    EXPECT_EQ(size, CPoint16(300, 40));
    EXPECT_FALSE(pButton->IsDragHandle());
    pButton->SetOwner(true, pButton);
    EXPECT_TRUE(pButton->IsDragHandle());
    pButton->Close();
    _Harness.Frame();
    EXPECT_FALSE(_Harness.Manager().HasObject(pTip));
}

TEST_F(ButtonVariantsLookTest, A3dButtonSetsItsObjectsFrameOnlyWhenItsStateChanges)
{
    C3dButton* pButton = Shown(_Harness.Manager().Create3dButton("d3", &_Harness.Scene()));
    ASSERT_NE(pButton, nullptr);
    auto* pMesh = dynamic_cast<guiharness::CTestMesh*>(pButton->GetMesh());
    ASSERT_NE(pMesh, nullptr);
    EXPECT_EQ(pMesh->_sText, "Okay");
    EXPECT_EQ(pMesh->_iAlignment, 2);
    EXPECT_EQ(pButton->GetFont(), "test_font");
    EXPECT_EQ(pMesh->GetFrame(), 1);
    _Harness.Frame(3);
    const int iSet = pMesh->_iFramesSet;
    // d3: 40 x 20 at (500, 200).
    _Harness.MoveTo(520, 210);
    _Harness.Frame(4);
    EXPECT_EQ(pMesh->GetFrame(), 3);
    EXPECT_EQ(pMesh->_iFramesSet, iSet + 1);
    _Harness.Press();
    _Harness.Frame(2);
    EXPECT_EQ(pMesh->GetFrame(), 2);
    EXPECT_EQ(pMesh->_iFramesSet, iSet + 2);
    // SetPosition (x, y) is the 3D position (x, y, 0); the priority stays 0.
    pButton->SetPosition(CPoint16(30, 40));
    EXPECT_FLOAT_EQ(pButton->Get3dPosition()[0], 30.0f);
    EXPECT_FLOAT_EQ(pButton->Get3dPosition()[1], 40.0f);
    EXPECT_FLOAT_EQ(pButton->Get3dPosition()[2], 0.0f);
    EXPECT_FLOAT_EQ(pMesh->GetLocalMatrix()->m[3][1], 40.0f);
    pButton->SetPriority(5.0f);
    EXPECT_FLOAT_EQ(pButton->GetPriority(), 0.0f);
    // Closed, it leaves the 3D picking; deleted, its object leaves the scene.
    pButton->Close();
    EXPECT_TRUE(_Harness.Graphics().GetWorldPickables().IsEmpty());
    _Harness.Frame();
    EXPECT_TRUE(_Harness.Scene().GetObjects().empty());
}
