// The text box: its placement by orientation, no layout for an unchanged text, the text
// colour of a layout, the two independent shown flags, the clip, re-stacking, a box whose
// font is unknown, and the GUI manager's fallback on "defaultTextBox".
#include <gtest/gtest.h>

#include <string>

#include "gui/textbox.h"
#include "guiharness.h"
#include "render/spriteobject.h"
#include "render/spritevertex.h"

namespace
{
using guiharness::CGuiHarness;

std::uint32_t Pack(std::int16_t x, std::int16_t y)
{
    return static_cast<std::uint16_t>(x) | (static_cast<std::uint32_t>(static_cast<std::uint16_t>(y)) << 16);
}

class TextBoxTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(_Harness.ReadGuiFile("fixtures/textwidgets.gui")); }

    CTextBox* Make(const char* pName)
    {
        CTextBox* pBox = _Harness.Manager().CreateTextBox(pName);
        EXPECT_NE(pBox, nullptr) << pName;
        if (pBox != nullptr)
            pBox->Show();
        return pBox;
    }

    CGuiHarness _Harness;
};
}

TEST(TextBoxPlaceTest, TheCornerByOrientation)
{
    struct SCase
    {
        std::int16_t x, y;
        std::int32_t iOrientation;
        std::int32_t iFormat;
        std::uint16_t iMaxWidth;
        std::int32_t W, H;
        CIntPair expected;
    };
    const SCase aCases[] = {
        {-100, -20, 3, 0, 100, 1024, 768, CIntPair(924, 748)},
        // Centred text: the box's half goes off, the maximum width halved without remainder.
        {0, 0, 4, 2, 201, 1024, 768, CIntPair(412, 384)},
        {0, 0, 4, 0, 201, 1024, 768, CIntPair(512, 384)},
        {7, 9, 0, 0, 0, 1024, 768, CIntPair(7, 9)},
        {-50, 10, 1, 0, 0, 1024, 768, CIntPair(974, 10)},
        {5, -30, 2, 0, 0, 1024, 768, CIntPair(5, 738)},
        {-10, 5, 5, 0, 0, 1024, 768, CIntPair(502, 5)},
        {-10, -5, 6, 0, 0, 1024, 768, CIntPair(502, 763)},
        // Odd areas: the halves drop the remainder, toward zero below zero as well.
        {1, 1, 4, 0, 0, 1023, 767, CIntPair(512, 384)},
        {0, 0, 4, 0, 0, -7, -5, CIntPair(-3, -2)},
        // Any other orientation: the raw position.
        {-100, -20, 9, 2, 201, 1024, 768, CIntPair(-100, -20)},
    };
    for (const SCase& c : aCases)
        EXPECT_EQ(CTextBox::Place(Pack(c.x, c.y), c.iOrientation, c.iFormat, c.iMaxWidth, c.W, c.H), c.expected)
            << c.x << ", " << c.y << " orientation " << c.iOrientation;
}

TEST_F(TextBoxTest, AnUnchangedTextIsNotLaidOutAgain)
{
    CTextBox* pBox = Make("tb_corner");
    ASSERT_NE(pBox, nullptr);
    ASSERT_NE(pBox->GetTextObject(), nullptr);
    _Harness.Frame();
    std::vector<std::string>& asTextures = _Harness.Font()._asTextures;
    const std::size_t iMade = asTextures.size();
    pBox->SetText(CString("abc"));
    ASSERT_EQ(asTextures.size(), iMade + 1);
    EXPECT_EQ(asTextures.back(), "abc");
    pBox->SetText(CString("abc"));
    _Harness.Frame();
    EXPECT_EQ(asTextures.size(), iMade + 1);
    // Another text of the same length is laid out.
    pBox->SetText(CString("abd"));
    EXPECT_EQ(asTextures.size(), iMade + 2);
    // Moving never lays out.
    pBox->SetPosition(Pack(-200, -40));
    EXPECT_EQ(asTextures.size(), iMade + 2);
    EXPECT_EQ(pBox->GetPosition(), CPoint16(static_cast<std::uint16_t>(-200), static_cast<std::uint16_t>(-40)));
    EXPECT_EQ(pBox->GetBasePosition(), Pack(-100, -20));

    // The sprite's top-left corner where the orientation puts it, for the laid-out height.
    EXPECT_EQ(pBox->GetTextObject()->GetScreenPosition(), CIntPair(1024 - 200, 768 - 40));
    // Both limits given: the image is the box.
    EXPECT_EQ(pBox->GetSize(), CPoint16(100, 20));
}

TEST_F(TextBoxTest, TheTextColourOfALayout)
{
    CTextBox* pBox = Make("tb_corner");
    ASSERT_NE(pBox, nullptr);
    pBox->SetColor(CColor(1.0f, 0.0f, 0.0f, 1.0f));
    pBox->SetText(CString("red"));
    EXPECT_EQ(_Harness.Font()._TextureColor.GetGreen(), 0.0f);
    // The font has its own colour back.
    EXPECT_EQ(_Harness.Font().GetColor().GetGreen(), 1.0f);
    pBox->SetColor(CColor());
    pBox->SetText(CString("white"));
    EXPECT_EQ(_Harness.Font()._TextureColor.GetGreen(), 1.0f);
}

TEST_F(TextBoxTest, ShownAndTextShownAreApart)
{
    CTextBox* pBox = Make("tb_corner");
    ASSERT_NE(pBox, nullptr);
    CGraphicsObject* pObject = pBox->GetTextObject();
    ASSERT_NE(pObject, nullptr);
    EXPECT_TRUE(pObject->IsVisible());
    // HideText hides only what ShowText showed.
    pBox->HideText();
    EXPECT_TRUE(pObject->IsVisible());
    pBox->ShowText();
    pBox->HideText();
    EXPECT_FALSE(pObject->IsVisible());
    EXPECT_TRUE(pBox->IsShown());
    EXPECT_FALSE(pBox->IsTextShown());
    // Show shows the sprite whatever the text flag; Hide then HideText stays hidden.
    pBox->Show();
    EXPECT_TRUE(pObject->IsVisible());
    pBox->ShowText();
    pBox->Hide();
    EXPECT_FALSE(pObject->IsVisible());
    pBox->HideText();
    EXPECT_FALSE(pObject->IsVisible());
    EXPECT_FALSE(pBox->IsShown());
}

TEST_F(TextBoxTest, ClipAndReStacking)
{
    CTextBox* pFirst = Make("tb_corner");
    CTextBox* pSecond = Make("tb_corner");
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pSecond, nullptr);
    pFirst->SetText(CString("first"));
    pFirst->SetClip(2, 1, 3, 4);
    auto* pSprite = dynamic_cast<CSpriteObject*>(pFirst->GetTextObject());
    ASSERT_NE(pSprite, nullptr);
    CSpriteVertex aQuad[4];
    ASSERT_TRUE(pSprite->BuildQuad(0, aQuad));
    // Left 3 and bottom 1 in, right 2 and top 4 off the 100 by 20 image.
    EXPECT_EQ(aQuad[0].x, 3.0f);
    EXPECT_EQ(aQuad[0].y, 1.0f);
    EXPECT_EQ(aQuad[2].x, 100.0f - 2 - 1);
    EXPECT_EQ(aQuad[2].y, 20.0f - 4 - 1);

    CGroupObject& root = _Harness.Graphics().GetScreenRoot();
    pFirst->BringToFront();
    EXPECT_EQ(CGraphics::GetLastSibling(root.GetFirstChild()), pFirst->GetTextObject());
    EXPECT_EQ(_Harness.Manager().GetObjects().GetHead()->GetValue(), pFirst);
    pFirst->SendToBack();
    EXPECT_EQ(root.GetFirstChild(), pFirst->GetTextObject());
    EXPECT_EQ(_Harness.Manager().GetObjects().GetTail()->GetValue(), pFirst);
    pFirst->MoveToOverlay();
    EXPECT_EQ(_Harness.Graphics().GetOverlayRoot().GetFirstChild(), pFirst->GetTextObject());
}

TEST_F(TextBoxTest, AnUnknownFontIsLoggedOnceAndNothingIsLaidOut)
{
    const std::size_t iMade = _Harness.Font()._asTextures.size();
    CTextBox* pBox = Make("tb_nofont");
    ASSERT_NE(pBox, nullptr);
    EXPECT_EQ(pBox->GetTextObject(), nullptr);
    pBox->SetText(CString("lost"));
    pBox->SetTextFormatted(CString("lost too"), 2, true);
    pBox->SetPosition(Pack(10, 10));
    pBox->ShowText();
    _Harness.Frame();
    EXPECT_EQ(pBox->GetText(), CString("lost too"));
    EXPECT_EQ(pBox->GetSize(), CPoint16(0, 0));
    EXPECT_EQ(_Harness.Font()._asTextures.size(), iMade);
    int iLines = 0;
    for (const CMemoryLogTarget::SEntry& entry : _Harness.Log().GetEntries())
        if (entry._sText.Find(CString("Text box \"tb_nofont\": no font named \"no_such_font\"")) != CString::npos)
            ++iLines;
    EXPECT_EQ(iLines, 1);
}

TEST_F(TextBoxTest, AnUnknownNameTakesTheDefaultTextBox)
{
    CTextBox* pBox = _Harness.Manager().CreateTextBox("no_such_box");
    ASSERT_NE(pBox, nullptr);
    EXPECT_EQ(pBox->GetTypeName(), CString("defaultTextBox"));
    EXPECT_EQ(pBox->GetText(), CString("ERROR: The textbox didn't existno_such_box"));
    EXPECT_TRUE(_Harness.Manager().HasObject(pBox));
    EXPECT_TRUE(_Harness.Log().Contains("ERROR: The textbox didn't existno_such_box"));
    // A type of another kind is no text box either.
    CTextBox* pOther = _Harness.Manager().CreateTextBox("eb_chat");
    ASSERT_NE(pOther, nullptr);
    EXPECT_EQ(pOther->GetTypeName(), CString("defaultTextBox"));
}

TEST(TextBoxDefaultTest, WithoutTheDefaultTextBoxThereIsNoBox)
{
    CGuiHarness bare;
    EXPECT_EQ(bare.Manager().CreateTextBox("no_such_box"), nullptr);
    EXPECT_TRUE(bare.Log().Contains("No text box type named \"defaultTextBox\""));
}
