// The instant text box and its font text object in the harness, with the fake font: every
// text handed over, the 200 by 200 box of a type without limits, fitting only with a fixed
// size, what the object draws and where (the parent's offset added), its hit test and size,
// and the object staying attached after Close until the box is deleted.
#include <gtest/gtest.h>

#include <string>

#include "gui/fonttextobject.h"
#include "gui/instanttextbox.h"
#include "guiharness.h"
#include "render/groupobject.h"

namespace
{
using guiharness::CGuiHarness;

class InstantTextBoxTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(_Harness.ReadGuiFile("fixtures/textwidgets.gui")); }

    CInstantTextBox* Make(const char* pName)
    {
        CInstantTextBox* pBox = _Harness.Manager().CreateInstantTextBox(pName);
        EXPECT_NE(pBox, nullptr) << pName;
        if (pBox != nullptr)
            pBox->Show();
        return pBox;
    }

    int RootChildren()
    {
        int iCount = 0;
        for (CGraphicsObject* p = _Harness.Graphics().GetScreenRoot().GetFirstChild(); p != nullptr; p = p->GetNextSibling())
            ++iCount;
        return iCount;
    }

    CGuiHarness _Harness;
};
}

TEST_F(InstantTextBoxTest, ATypeWithoutLimitsDrawsInTwoHundredByTwoHundred)
{
    CInstantTextBox* pBox = Make("it_plain");
    ASSERT_NE(pBox, nullptr);
    EXPECT_EQ(pBox->GetMaxWidth(), 0);
    EXPECT_EQ(pBox->GetObject()->GetWidth(), 200);
    EXPECT_EQ(pBox->GetObject()->GetHeight(), 200);
    EXPECT_EQ(pBox->GetSize(), CPoint16(200, 200));
    EXPECT_TRUE(_Harness.Manager().HasObject(pBox));

    pBox->SetText(CString("Hello"));
    _Harness.Font()._aDrawn.clear();
    _Harness.Frame();
    ASSERT_EQ(_Harness.Font()._aDrawn.size(), 1u);
    const auto& drawn = _Harness.Font()._aDrawn[0];
    EXPECT_EQ(drawn.sText, "Hello");
    EXPECT_EQ(drawn.position, CIntPair(10, 20));
    EXPECT_EQ(drawn.size, CIntPair(200, 200));
    EXPECT_EQ(drawn.iAlignment, 0);

    // Hidden, nothing is drawn.
    pBox->Hide();
    _Harness.Font()._aDrawn.clear();
    _Harness.Frame();
    EXPECT_TRUE(_Harness.Font()._aDrawn.empty());
}

TEST_F(InstantTextBoxTest, EveryTextIsHandedOverAndFittedOnlyWithAFixedSize)
{
    CInstantTextBox* pFixed = Make("it_fixed");
    CInstantTextBox* pFree = Make("it_free");
    ASSERT_NE(pFixed, nullptr);
    ASSERT_NE(pFree, nullptr);
    const std::string sLong(100, 'w');

    int iFits = _Harness.Font()._iFits;
    pFixed->SetText(CString("same"));
    pFixed->SetText(CString("same"));
    EXPECT_EQ(_Harness.Font()._iFits, iFits + 2);

    // 80 by 32 hold two lines of ten characters: the fitted text ends in " ...".
    pFixed->SetText(CString(sLong));
    EXPECT_EQ(pFixed->GetText(), CString(sLong));
    EXPECT_EQ(pFixed->GetObject()->GetString(), CString(std::string(16, 'w') + " ..."));
    pFree->SetText(CString(sLong));
    EXPECT_EQ(pFree->GetObject()->GetString(), CString(sLong));

    // An empty text is kept and not fitted.
    iFits = _Harness.Font()._iFits;
    pFixed->SetText(CString());
    EXPECT_EQ(_Harness.Font()._iFits, iFits);
    EXPECT_TRUE(pFixed->GetObject()->GetString().IsEmpty());

    // The object keeps the format and orientation and hands them to the font.
    pFixed->SetText(CString("x"));
    _Harness.Font()._aDrawn.clear();
    _Harness.Frame();
    ASSERT_FALSE(_Harness.Font()._aDrawn.empty());
    EXPECT_EQ(_Harness.Font()._aDrawn[0].iAlignment, 2);
    EXPECT_EQ(_Harness.Font()._aDrawn[0].iOrientation, 4);
}

TEST_F(InstantTextBoxTest, ColourAndLimitsGoToTheObject)
{
    CInstantTextBox* pBox = Make("it_free");
    ASSERT_NE(pBox, nullptr);
    pBox->SetText(CString("red"));
    pBox->SetColor(CColor(1.0f, 0.0f, 0.0f, 1.0f));
    pBox->SetMaxWidth(120);
    pBox->SetMaxHeight(48);
    EXPECT_EQ(pBox->GetObject()->GetWidth(), 120);
    EXPECT_EQ(pBox->GetMaxHeight(), 48);
    _Harness.Font()._aDrawn.clear();
    _Harness.Frame();
    ASSERT_EQ(_Harness.Font()._aDrawn.size(), 1u);
    EXPECT_EQ(_Harness.Font()._aDrawn[0].color.GetGreen(), 0.0f);
    EXPECT_EQ(_Harness.Font()._aDrawn[0].size, CIntPair(120, 48));
    // The font's own colour is back after the draw.
    EXPECT_EQ(_Harness.Font().GetColor().GetGreen(), 1.0f);
}

TEST_F(InstantTextBoxTest, CloseLeavesTheObjectUntilTheBoxIsDeleted)
{
    const int iBefore = RootChildren();
    CInstantTextBox* pBox = Make("it_plain");
    ASSERT_NE(pBox, nullptr);
    EXPECT_EQ(RootChildren(), iBefore + 1);
    pBox->Close();
    EXPECT_EQ(RootChildren(), iBefore + 1);
    EXPECT_TRUE(pBox->GetObject()->IsVisible());
    _Harness.Frame();
    EXPECT_FALSE(_Harness.Manager().HasObject(pBox));
    EXPECT_EQ(RootChildren(), iBefore);
}

TEST_F(InstantTextBoxTest, TheFontTextObject)
{
    CGraphics& graphics = _Harness.Graphics();
    // Under a group at (100, 50), the way widgets place their groups: half the screen added.
    CGroupObject group(CPoint16Value{1024, 768});
    group.SetPosition(CIntPair(100 + 512, 50 + 384));
    group.AttachTo(&graphics.GetScreenRoot());
    CFontTextObject object(&graphics, CString(CGuiHarness::_FONT_), CIntPair(10, 20), 0, 40, CString(), CIntPair(2, 2),
                           0, 0, CIntPair(), false);
    object.AttachTo(&group);
    object.Show();
    EXPECT_EQ(object.GetWidth(), 200);
    EXPECT_EQ(object.GetHeight(), 40);
    // An empty text measures as the box; a longer one as its block.
    EXPECT_EQ(object.GetSize().x, 200);
    object.SetString(CString(std::string(30, 'm')));
    EXPECT_EQ(object.GetSize().x, 30 * 8 + 4);
    EXPECT_EQ(object.GetSize().y, 40);

    _Harness.Font()._aDrawn.clear();
    _Harness.Frame();
    ASSERT_EQ(_Harness.Font()._aDrawn.size(), 1u);
    EXPECT_EQ(_Harness.Font()._aDrawn[0].position, CIntPair(110, 70));
    // Strictly inside the box where it was drawn.
    struct SPoint
    {
        float x, y;
        bool bHit;
    };
    const SPoint aPoints[] = {{110, 80, false}, {111, 80, true}, {309, 80, true}, {310, 80, false},
                              {200, 70, false}, {200, 71, true}, {200, 109, true}, {200, 110, false}};
    for (const SPoint& p : aPoints)
        EXPECT_EQ(object.HitTest(p.x, p.y, nullptr, 0, 0, 0, nullptr, 0), p.bHit ? 1.0f : 0.0f) << p.x << ", " << p.y;
    object.Detach();
    group.Detach();
}

TEST_F(InstantTextBoxTest, AnUnknownTypeGivesNoBox)
{
    EXPECT_EQ(_Harness.Manager().CreateInstantTextBox("no_such_type"), nullptr);
    EXPECT_EQ(_Harness.Manager().CreateInstantTextBox("eb_chat"), nullptr);
    EXPECT_TRUE(_Harness.Log().Contains("No instant text box type named \"no_such_type\""));
}
