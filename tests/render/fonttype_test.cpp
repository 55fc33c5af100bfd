// The face font's entry over the null device, in a folder without faces: its keys and their
// defaults, the one colour it goes back to, the packed colour read back, and a face that
// cannot be opened measuring and drawing nothing, said once. What it draws from a real face
// is checked by the GL tests on the bundled world.
#include <gtest/gtest.h>

#include <string>

#include "render/fonttype.h"
#include "rendertest.h"

namespace
{
class FontTypeTest : public rendertest::GraphicsFixture
{
protected:
    CFontType* Read(const std::string& sKeys)
    {
        MakeGraphics();
        EXPECT_EQ(rendertest::ReadGfxText(*_pGraphics, "fonts = { font = { name = \"F\" " + sKeys + " } }"), "");
        auto* pFont = dynamic_cast<CFontType*>(_pGraphics->GetFont("F"));
        EXPECT_NE(pFont, nullptr);
        return pFont;
    }
};

std::size_t CountLines(const CMemoryLogTarget& log, const char* pText)
{
    std::size_t iCount = 0;
    for (const CString& sLine : log.GetLines())
        iCount += sLine.Find(pText) != CString::npos ? 1 : 0;
    return iCount;
}
}

TEST_F(FontTypeTest, TheEntrysKeysAndWhiteWithoutAColour)
{
    CFontType* pFont = Read("fontName = \"DejaVu Serif\" height = 18 charSet = \"ANSI\"");
    ASSERT_NE(pFont, nullptr);
    EXPECT_EQ(pFont->GetName(), CString("F"));
    EXPECT_EQ(pFont->GetFaceName(), CString("DejaVu Serif"));
    EXPECT_EQ(pFont->GetHeight(), 18);
    EXPECT_EQ(pFont->GetCharSet(), CString("ANSI"));
    EXPECT_EQ(pFont->GetPackedColor(), 0xFFFFFFFFu);
    EXPECT_TRUE(pFont->GetColor().IsWhite());

    EXPECT_EQ(rendertest::ReadGfxText(*_pGraphics, "fonts = { font = { name = \"G\" color = 0x80FF0000 } }"), "");
    auto* pHalf = dynamic_cast<CFontType*>(_pGraphics->GetFont("G"));
    ASSERT_NE(pHalf, nullptr);
    const CColor colour = pHalf->GetColor();
    EXPECT_EQ(colour.GetRed(), 1.0f);
    EXPECT_EQ(colour.GetGreen(), 0.0f);
    EXPECT_EQ(colour.GetBlue(), 0.0f);
    EXPECT_FLOAT_EQ(colour.GetAlpha(), 128.0f / 255.0f);
}

TEST_F(FontTypeTest, TwoPushesAndOnePopGoBackToTheColourBeforeTheSecond)
{
    CFontType* pFont = Read("color = 0xFF102030");
    ASSERT_NE(pFont, nullptr);
    pFont->SetColor(CColor(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(pFont->GetPackedColor(), 0xFFFF0000u);
    pFont->SetColor(CColor(0.0f, 0.5f, 0.0f, 0.5f));
    EXPECT_EQ(pFont->GetPackedColor(), 0x7F007F00u);
    pFont->RestoreColor();
    EXPECT_EQ(pFont->GetPackedColor(), 0xFFFF0000u);
    // Only one colour is kept: a second pop stays there.
    pFont->RestoreColor();
    EXPECT_EQ(pFont->GetPackedColor(), 0xFFFF0000u);
}

TEST_F(FontTypeTest, AFaceThatCannotBeOpenedMeasuresAndDrawsNothingAndSaysSoOnce)
{
    CFontType* pFont = Read("fontName = \"Nowhere Grotesque\" height = 14");
    ASSERT_NE(pFont, nullptr);
    EXPECT_EQ(CountLines(*_pLog, "no face of the family \"Nowhere Grotesque\"; DejaVu Sans stands in"), 1u);
    // The folder has no faces at all.
    EXPECT_FALSE(pFont->IsUsable());
    EXPECT_EQ(pFont->GetTextWidth("abc"), 0);
    EXPECT_EQ(pFont->GetTextHeight("abc"), 0);
    CString sOut = "unchanged";
    pFont->FitText("a long text", sOut, 10, 10, CIntPair());
    EXPECT_EQ(sOut, CString("unchanged"));
    CPoint16Value size{7, 9};
    EXPECT_EQ(pFont->MeasureTextBlock("abc", 100, 20, CIntPair(), size), 0);
    EXPECT_EQ(size.x, 7);
    Device().ClearCalls();
    CIntPair area;
    pFont->DrawScreenText("abc", 0, 0, CIntPair(10, 10), CIntPair(100, 20), 0, 0, area);
    CIntPair textureSize;
    CIntPair box;
    EXPECT_EQ(pFont->CreateTextTexture(nullptr, textureSize, box, "abc", nullptr, 0, 0, CIntPair(), 0, false, 1, false),
              nullptr);
    EXPECT_EQ(Device().CountCalls("DrawPrimitiveUP"), 0u);
    EXPECT_EQ(CountLines(*_pLog, "cannot be opened; the font draws and measures nothing"), 1u);
    EXPECT_EQ(pFont->GetHeight(), 14);
}

TEST_F(FontTypeTest, AHeightBeyondTheLimitIsDrawnAtIt)
{
    Read("fontName = \"DejaVu Sans\" height = 4000");
    EXPECT_EQ(CountLines(*_pLog, "a height of 4000 is drawn at 128"), 1u);
}
