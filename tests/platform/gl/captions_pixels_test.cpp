// The bundled world's captioned sprites, face font, progress bars and charts drawn by the
// OpenGL back end under SDL's offscreen driver: a text sprite's caption over its plate, a
// button captioned in each of its frames, the face font's screen text, measures and
// nine-patch text texture, flat bars filled to a value in both directions, a line graph on
// its segments and a pie's slices at chosen angles. Each frame is also saved as a bitmap in the temporary folder (QEV_SCREENSHOT_DIR
// when set) for a look at it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "foundation/bytebuffer.h"
#include "foundation/memoryfile.h"
#include "gui/editbox.h"
#include "pixeltest.h"
#include "render/devicetexture.h"
#include "render/fonttype.h"
#include "render/graphics.h"
#include "render/renderdevice.h"
#include "render/texturehandler.h"
#include "render/linegraphobject.h"
#include "render/piechartobject.h"
#include "render/spriteobject.h"

using namespace pixeltest;

namespace
{
constexpr int WIDTH = 640;
constexpr int HEIGHT = 480;

// What a text wrapper was asked, and the two lines it gives back.
struct SWrapCall
{
    CString sText;
    std::int32_t iWidth;
    std::int32_t iHeight;
};
std::vector<SWrapCall> s_aWrapCalls;

// A bitmap font of the bundled glyphs under a name the interface files do not give.
CString ReadLateFont(CGraphics& graphics)
{
    const std::string sText =
        "bitmapfonts = { bitmapfont = { name = \"Late_Font\" fontName = \"Main_14\" color = 0xFFFFFFFF } }";
    CByteBuffer buffer;
    buffer.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
    CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, 0)), "late.gfx");
    reader.ReadObject(graphics);
    graphics.LoadAllTypes();
    return reader.GetErrors();
}

CString TwoLinesWrapper(CMaterialInfo&, const CString& sText, std::int32_t iWidth, std::int32_t iHeight)
{
    s_aWrapCalls.push_back(SWrapCall{sText, iWidth, iHeight});
    return CString("One\nTwo");
}

class CaptionsPixelsTest : public GlGraphicsTest
{
protected:
    void SetUp() override
    {
        Open("captions", WIDTH, HEIGHT, "interface/interface.gfx");
        ASSERT_NE(_pGraphics, nullptr);
        ASSERT_TRUE(ReadGfx("interface/fonts.gfx").IsEmpty());
    }

    void TearDown() override { Close(); }

    // One frame of the screen tree, read back and saved under the name.
    void Draw(const char* pName)
    {
        _pGraphics->BeginFrame(false);
        _pGraphics->ClearToColor(0, 0, 0);
        _pGraphics->RenderScreen(false);
        _pGraphics->EndFrame();
        SaveFrame(pName);
    }

    // Pixels of the rectangle [x0, x1) x [y0, y1) that are near the colour, and that are lit
    // brighter than the colour.
    void Count(int x0, int y0, int x1, int y1, std::uint32_t iColour, int& iNear, int& iBrighter) const
    {
        iNear = iBrighter = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
            {
                const std::uint32_t p = At(x, y);
                if (Near(p, iColour, 8))
                    ++iNear;
                else if (((p >> 8) & 0xFF) > ((iColour >> 8) & 0xFF) + 60)
                    ++iBrighter;
            }
    }
};
}

TEST_F(CaptionsPixelsTest, ATextSpritesCaptionOverItsPlate)
{
    EXPECT_TRUE(_sReadErrors.IsEmpty()) << _sReadErrors;
    auto* pCaption = dynamic_cast<CSpriteObject*>(_pGraphics->CreateGuiObject("GFX_caption", nullptr, false, "Main_14"));
    ASSERT_NE(pCaption, nullptr);
    pCaption->Show();
    pCaption->SetPosition(CIntPair(100, 100));
    pCaption->SetTextParameters("Caption", "Main_14", "", 0, 0, 4, 4, 2, 1);
    ASSERT_NE(pCaption->GetImage(), nullptr);
    // The size is known now: the caption is placed again, as a layout does.
    pCaption->SetPosition(CIntPair(100, 100));
    Draw("caption");
    const CIntPair size = pCaption->GetImageSize();
    EXPECT_EQ(size, CIntPair(120, 24));
    // The plate's dark field with the white caption in its middle, the light border at its
    // edge, and nothing outside it.
    const std::uint32_t iField = Rgb(40, 36, 30);
    int iNear = 0;
    int iBrighter = 0;
    Count(100 + 10, 100 + 6, 100 + 30, 100 + 18, iField, iNear, iBrighter);
    EXPECT_GT(iNear, 200);
    EXPECT_EQ(iBrighter, 0);
    Count(100 + 30, 100 + 4, 100 + 90, 100 + 20, iField, iNear, iBrighter);
    EXPECT_GT(iBrighter, 60);
    EXPECT_TRUE(Near(At(100 + 60, 103), Rgb(200, 170, 100), 12));
    EXPECT_TRUE(Near(At(100 + 1, 112), Rgb(200, 170, 100), 12));
    EXPECT_FALSE(Lit(At(100 + 60, 100 - 3)));
    EXPECT_FALSE(Lit(At(100 + size.x + 3, 100 + 10)));
    EXPECT_FALSE(Lit(At(100 - 3, 100 + 10)));
}

// A caption whose font comes after it is rendered when the screen pass first draws it; the
// pass goes on in its own target and transforms, so the caption after it stands in its place
// and nothing covers the rest of the screen.
TEST_F(CaptionsPixelsTest, ACaptionRenderedInThePassLeavesThePassAsItWas)
{
    auto* pLate = dynamic_cast<CSpriteObject*>(_pGraphics->CreateGuiObject("GFX_caption", nullptr, false, CString()));
    auto* pAfter = dynamic_cast<CSpriteObject*>(_pGraphics->CreateGuiObject("GFX_caption", nullptr, false, CString()));
    ASSERT_TRUE(pLate != nullptr && pAfter != nullptr);
    pLate->Show();
    pLate->SetPosition(CIntPair(100, 100));
    pLate->SetTextParameters("Late", "Late_Font", "", 0, 0, 4, 4, 2, 1);
    EXPECT_EQ(pLate->GetImage(), nullptr);
    pAfter->Show();
    pAfter->SetTextParameters("After", "Main_14", "", 0, 0, 4, 4, 2, 1);
    pAfter->SetPosition(CIntPair(100, 300));
    ASSERT_NE(pAfter->GetImage(), nullptr);
    EXPECT_EQ(ReadLateFont(*_pGraphics), CString());
    Draw("caption-late");
    EXPECT_NE(pLate->GetImage(), nullptr);
    // The second plate's border and field where they belong, the screen's far corner dark.
    EXPECT_TRUE(Near(At(100 + 60, 300 + 3), Rgb(200, 170, 100), 12));
    EXPECT_TRUE(Near(At(100 + 10, 300 + 12), Rgb(40, 36, 30), 8));
    EXPECT_FALSE(Lit(At(100 + 60, 300 - 3)));
    for (const auto& point : {CIntPair(400, 200), CIntPair(600, 450), CIntPair(20, 460), CIntPair(600, 20)})
        EXPECT_FALSE(Lit(At(point.x, point.y))) << point.x << ", " << point.y;
}

TEST_F(CaptionsPixelsTest, BarsFilledToTheirValueInBothDirections)
{
    CGraphicsObject* pAcross = _pGraphics->CreateGuiObject("GFX_progress_bar", nullptr, false, CString());
    CGraphicsObject* pUp = _pGraphics->CreateGuiObject("GFX_progress_bar_vertical", nullptr, false, CString());
    ASSERT_NE(pAcross, nullptr);
    ASSERT_NE(pUp, nullptr);
    pAcross->Show();
    pAcross->SetPosition(CIntPair(100, 200));
    pAcross->SetFrame(65);
    pUp->Show();
    pUp->SetPosition(CIntPair(400, 100));
    pUp->SetFrame(65);
    Draw("progress-bars");
    EXPECT_FALSE(_pLog->Contains("has no effect"));
    const std::uint32_t iFilled = Rgb(51, 178, 63);
    const std::uint32_t iRest = Rgb(89, 25, 20);
    // Across: the first colour to 65 % of the width, the second after it.
    EXPECT_TRUE(Near(At(100 + 60, 208), iFilled, 4));
    EXPECT_TRUE(Near(At(100 + 125, 208), iFilled, 4));
    EXPECT_TRUE(Near(At(100 + 135, 208), iRest, 4));
    EXPECT_TRUE(Near(At(100 + 160, 208), iRest, 4));
    EXPECT_FALSE(Lit(At(100 + 100, 200 - 2)));
    EXPECT_FALSE(Lit(At(100 + 202, 208)));
    // Upright: filled from the bottom, and lit right up to its right edge.
    const std::uint32_t iUpFilled = Rgb(216, 178, 51);
    const std::uint32_t iUpRest = Rgb(38, 38, 76);
    for (int x : {401, 408, 414})
    {
        EXPECT_TRUE(Near(At(x, 100 + 90), iUpFilled, 4)) << x;
        EXPECT_TRUE(Near(At(x, 100 + 40), iUpFilled, 4)) << x;
        EXPECT_TRUE(Near(At(x, 100 + 30), iUpRest, 4)) << x;
        EXPECT_TRUE(Near(At(x, 100 + 5), iUpRest, 4)) << x;
    }
    EXPECT_FALSE(Lit(At(400 + 18, 100 + 50)));
}

TEST_F(CaptionsPixelsTest, ALineGraphOnItsSegmentsAndAPiesSlicesAtTheirAngles)
{
    auto* pGraph = dynamic_cast<CLineGraphObject*>(_pGraphics->CreateLineObject(nullptr));
    ASSERT_NE(pGraph, nullptr);
    pGraph->Show();
    pGraph->AddPoint(50, 300);
    pGraph->AddPoint(250, 300);
    pGraph->AddPoint(250, 400);
    pGraph->SetColour(CColor(1.0f, 0.2f, 0.2f, 1.0f));
    auto* pPie = dynamic_cast<CPieChartObject*>(_pGraphics->CreatePieChart(nullptr));
    ASSERT_NE(pPie, nullptr);
    pPie->Show();
    pPie->SetVariant((60 << 16) | 60);
    pPie->SetSlices({CPieSlice{25, CColor(0.9f, 0.1f, 0.1f, 1.0f)}, CPieSlice{25, CColor(0.1f, 0.8f, 0.1f, 1.0f)},
                     CPieSlice{50, CColor(0.1f, 0.2f, 0.9f, 1.0f)}});
    // The pie's centre is its origin: the lower left corner of its box of 60 x 60.
    pPie->SetPosition(CIntPair(450, 190));
    Draw("charts");
    const std::uint32_t iLine = Rgb(255, 51, 51);
    // On the segments (3 pixels wide), not beside them.
    for (int x : {60, 150, 240})
        EXPECT_TRUE(Near(At(x, 300), iLine, 4)) << x;
    EXPECT_TRUE(Near(At(150, 301), iLine, 4));
    EXPECT_TRUE(Near(At(150, 299), iLine, 4));
    EXPECT_FALSE(Lit(At(150, 303)));
    EXPECT_FALSE(Lit(At(150, 297)));
    EXPECT_TRUE(Near(At(250, 350), iLine, 4));
    EXPECT_FALSE(Lit(At(253, 350)));
    EXPECT_FALSE(Lit(At(247, 350)));
    EXPECT_FALSE(Lit(At(150, 350)));
    // Counter-clockwise from the right: red above right, green above left, blue below.
    const int cx = 450;
    const int cy = 190 + 60;
    EXPECT_TRUE(Near(At(cx + 25, cy - 25), Rgb(229, 25, 25), 4));
    EXPECT_TRUE(Near(At(cx - 25, cy - 25), Rgb(25, 204, 25), 4));
    EXPECT_TRUE(Near(At(cx - 25, cy + 25), Rgb(25, 51, 229), 4));
    EXPECT_TRUE(Near(At(cx + 25, cy + 25), Rgb(25, 51, 229), 4));
    EXPECT_TRUE(Near(At(cx, cy + 55), Rgb(25, 51, 229), 4));
    EXPECT_FALSE(Lit(At(cx + 50, cy - 50)));
    EXPECT_FALSE(Lit(At(cx + 64, cy)));
}

TEST_F(CaptionsPixelsTest, TheFaceFontMeasuresFitsAndDrawsOnTheScreen)
{
    auto* pFont = dynamic_cast<CFontType*>(_pGraphics->GetFont("Serif_16"));
    ASSERT_NE(pFont, nullptr);
    ASSERT_TRUE(pFont->IsUsable());
    EXPECT_FALSE(_pLog->Contains("stands in"));
    EXPECT_GT(pFont->GetTextWidth("a "), pFont->GetTextWidth("a"));
    EXPECT_GT(pFont->GetTextWidth("a"), 0);
    EXPECT_GE(pFont->GetTextHeight("a"), 16);
    EXPECT_EQ(pFont->GetLineHeight(), pFont->GetTextHeight("a"));
    // The widths of a line's characters add up to the line's width.
    std::vector<SCharacterWidth> aWidths;
    pFont->MeasureLine("Ta Wo", aWidths);
    ASSERT_EQ(aWidths.size(), 5u);
    std::int32_t iSum = 0;
    for (const SCharacterWidth& width : aWidths)
        iSum += width.iAdvance + width.iKerning;
    EXPECT_EQ(iSum, pFont->GetTextWidth("Ta Wo"));
    EXPECT_TRUE(aWidths[2].bBlank);
    EXPECT_FALSE(aWidths[1].bBlank);
    // Three characters that do not fit stay as they were; a longer text is cut with dots.
    CString sOut = "before";
    pFont->FitText("WWW", sOut, 10, 10, CIntPair());
    EXPECT_EQ(sOut, CString("before"));
    pFont->FitText("A caption far too long for its box", sOut, 120, 24, CIntPair());
    EXPECT_NE(sOut, CString("before"));
    EXPECT_EQ(sOut.SubString(sOut.Length() - 3, sOut.Length()), CString("..."));
    EXPECT_LE(pFont->GetTextWidth(sOut), 120);

    _pGraphics->BeginFrame(false);
    _pGraphics->ClearToColor(0, 0, 0);
    CIntPair area;
    pFont->DrawScreenText("Serif face", 0, 0, CIntPair(50, 50), CIntPair(200, 40), 0, 0, area);
    _pGraphics->EndFrame();
    SaveFrame("face-font");
    EXPECT_EQ(area, CIntPair(WIDTH, HEIGHT));
    int iInside = 0;
    int iOutside = 0;
    for (int y = 30; y < 110; ++y)
        for (int x = 30; x < 300; ++x)
            if (Lit(At(x, y)))
                ++((x >= 50 && x < 250 && y >= 50 && y < 70) ? iInside : iOutside);
    EXPECT_GT(iInside, 150);
    EXPECT_EQ(iOutside, 0);
    // The font's colour where a stroke is solid.
    bool bColour = false;
    for (int y = 50; y < 70 && !bColour; ++y)
        for (int x = 50; x < 250 && !bColour; ++x)
            bColour = Near(At(x, y), Rgb(255, 240, 208), 6);
    EXPECT_TRUE(bColour);
}

TEST_F(CaptionsPixelsTest, TheFaceFontsTextTextureKeepsTheNinePatchCornersAndIsReused)
{
    auto* pFont = dynamic_cast<CFontType*>(_pGraphics->GetFont("Serif_16"));
    ASSERT_NE(pFont, nullptr);
    CTextureHandler& textures = _pGraphics->GetTextureHandler();
    const std::int32_t iPlate = textures.LoadTexture("gfx/interface/caption.tga", true);
    CDeviceTexture* pPlate = textures.GetTexture(iPlate);
    ASSERT_NE(pPlate, nullptr);
    CIntPair textureSize;
    CIntPair box = textures.GetTextureSize(iPlate);
    CDeviceTexture* pTexture =
        pFont->CreateTextTexture(nullptr, textureSize, box, "Nine", pPlate, 0, 0, CIntPair(4, 4), 0, false, 1, true);
    ASSERT_NE(pTexture, nullptr);
    CRenderDevice& device = *_pGraphics->GetDevice();
    ASSERT_EQ(device.SetRenderTarget(pTexture), _DEVICE_OK_);
    std::vector<std::uint32_t> aTexels;
    std::uint32_t iWidth = 0;
    std::uint32_t iHeight = 0;
    ASSERT_TRUE(device.ReadPixels(aTexels, iWidth, iHeight));
    device.SetRenderTarget(nullptr);
    EXPECT_EQ(CIntPair(static_cast<int>(iWidth), static_cast<int>(iHeight)), textureSize);
    const auto Texel = [&](int x, int y) { return aTexels[static_cast<std::size_t>(y) * iWidth + x]; };
    // The box in the top-left corner: the plate's 2-texel border at its corners, kept at
    // their size, and its field in the middle; transparent beyond it.
    ASSERT_GT(box.x, 10);
    ASSERT_GT(box.y, 10);
    const std::uint32_t iBorder = Rgb(200, 170, 100);
    const std::uint32_t iField = Rgb(40, 36, 30);
    for (const auto& corner : {CIntPair(0, 0), CIntPair(box.x - 1, 0), CIntPair(0, box.y - 1), CIntPair(box.x - 1, box.y - 1)})
    {
        EXPECT_TRUE(Near(Texel(corner.x, corner.y), iBorder, 4)) << corner.x << ", " << corner.y;
        EXPECT_EQ(Texel(corner.x, corner.y) >> 24, 0xFFu);
    }
    EXPECT_TRUE(Near(Texel(1, 1), iBorder, 4));
    EXPECT_TRUE(Near(Texel(2, 2), iField, 4));
    EXPECT_TRUE(Near(Texel(box.x - 3, box.y - 3), iField, 4));
    EXPECT_TRUE(Near(Texel(box.x / 2, 1), iBorder, 4));
    if (box.x < static_cast<int>(iWidth))
    {
        EXPECT_EQ(Texel(box.x, 2) >> 24, 0u);
    }
    // The text over the field.
    int iBright = 0;
    for (int y = 2; y < box.y - 2; ++y)
        for (int x = 2; x < box.x - 2; ++x)
            iBright += ((Texel(x, y) >> 8) & 0xFF) > 150 ? 1 : 0;
    EXPECT_GT(iBright, 20);
    // Asked again with the texture it gave, for a text of the same size: the same texture.
    CIntPair again = textures.GetTextureSize(iPlate);
    CDeviceTexture* pSecond =
        pFont->CreateTextTexture(pTexture, textureSize, again, "Nine", pPlate, 0, 0, CIntPair(4, 4), 0, false, 1, true);
    EXPECT_EQ(pSecond, pTexture);
    if (pSecond != nullptr)
        pSecond->Release();
    textures.ReleaseTexture(iPlate);
}

TEST_F(CaptionsPixelsTest, AButtonCarriesItsCaptionInEachOfItsFourFrames)
{
    const std::uint32_t aFills[4] = {Rgb(48, 84, 150), Rgb(28, 48, 96), Rgb(84, 130, 210), Rgb(112, 112, 112)};
    std::vector<CSpriteObject*> apButtons;
    for (int i = 0; i < 4; ++i)
    {
        auto* pButton =
            dynamic_cast<CSpriteObject*>(_pGraphics->CreateGuiObject("GFX_caption_button", nullptr, false, "Serif_16"));
        ASSERT_NE(pButton, nullptr);
        pButton->Show();
        pButton->SetTextParameters("OK", "Serif_16", "", 0, 0, 0, 0, 2, 1);
        pButton->SetFrame(static_cast<std::uint16_t>(i + 1));
        pButton->SetPosition(CIntPair(60 + 90 * i, 300));
        apButtons.push_back(pButton);
    }
    ASSERT_NE(apButtons[0]->GetImage(), nullptr);
    EXPECT_EQ(apButtons[0]->GetImageSize(), CIntPair(256, 64));
    EXPECT_EQ(apButtons[0]->GetSize().x, 64);
    Draw("caption-button");
    for (int i = 0; i < 4; ++i)
    {
        const int x0 = 60 + 90 * i;
        int iNear = 0;
        int iBrighter = 0;
        Count(x0 + 6, 300 + 6, x0 + 58, 300 + 58, aFills[i], iNear, iBrighter);
        EXPECT_GT(iNear, 1500) << "frame " << i + 1;
        EXPECT_GT(iBrighter, 30) << "frame " << i + 1;
        // The caption sits in the middle, the frame's corner is clear of it.
        Count(x0 + 6, 300 + 6, x0 + 16, 300 + 16, aFills[i], iNear, iBrighter);
        EXPECT_EQ(iBrighter, 0) << "frame " << i + 1;
    }
}

// A text rendered into a texture with a width is laid out by the installed wrapper, given the
// width less three margins and a height of 2000; the GUI's edit box wraps where the face's
// own word break (two margins) would not.
TEST_F(CaptionsPixelsTest, AFaceFontsTextureTextIsWrappedByTheInstalledWrapper)
{
    auto* pFont = dynamic_cast<CFontType*>(_pGraphics->GetFont("Serif_16"));
    ASSERT_NE(pFont, nullptr);
    const std::int32_t iLine = pFont->GetLineHeight();
    const CIntPair margins(4, 2);
    const auto Height = [&](const char* pText, std::int32_t iWidth) {
        CIntPair textureSize;
        CIntPair box;
        CDeviceTexture* pTexture =
            pFont->CreateTextTexture(nullptr, textureSize, box, pText, nullptr, iWidth, 0, margins, 0, false, 1, true);
        EXPECT_NE(pTexture, nullptr) << pText;
        if (pTexture != nullptr)
            pTexture->Release();
        return box.y;
    };
    const std::int32_t iOneLine = Height("One Two", 200);

    s_aWrapCalls.clear();
    CFontType::SetTextWrapper(&TwoLinesWrapper);
    EXPECT_EQ(Height("One Two", 200), iOneLine + iLine);
    // Without a width the wrapper is not asked.
    EXPECT_EQ(Height("OneTwo", 0), iOneLine);
    ASSERT_EQ(s_aWrapCalls.size(), 1u);
    EXPECT_EQ(s_aWrapCalls[0].sText, CString("One Two"));
    EXPECT_EQ(s_aWrapCalls[0].iWidth, 200 - 3 * margins.x);
    EXPECT_EQ(s_aWrapCalls[0].iHeight, 2000);

    // Just wide enough for the face's own break, not for the edit box's.
    const std::int32_t iWidth = pFont->GetTextWidth("One Two") + 2 * margins.x;
    CFontType::SetTextWrapper(nullptr);
    EXPECT_EQ(Height("One Two", iWidth), iOneLine);
    CFontType::SetTextWrapper(&CEditBox::WrapText);
    EXPECT_EQ(Height("One Two", iWidth), iOneLine + iLine);
    CFontType::SetTextWrapper(nullptr);
}

// Every face font draws through the graphics object's one glyph batch: a font that goes
// takes nothing from the others.
TEST_F(CaptionsPixelsTest, AFaceFontThatGoesLeavesTheOthersDrawing)
{
    auto* pGone = new CFontType(_pGraphics);
    {
        const std::string sEntry = "name = \"Gone\" fontName = \"DejaVu Sans\" height = 14";
        CByteBuffer buffer;
        buffer.Append(sEntry.data(), static_cast<std::uint32_t>(sEntry.size()));
        CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, 0)), "gone");
        reader.ReadObject(*pGone);
        EXPECT_TRUE(reader.GetErrors().IsEmpty()) << reader.GetErrors();
    }
    ASSERT_TRUE(pGone->IsUsable());
    auto* pFont = dynamic_cast<CFontType*>(_pGraphics->GetFont("Serif_16"));
    ASSERT_NE(pFont, nullptr);
    CIntPair area;
    _pGraphics->BeginFrame(false);
    _pGraphics->ClearToColor(0, 0, 0);
    pGone->DrawScreenText("First", 0, 0, CIntPair(50, 50), CIntPair(200, 40), 0, 0, area);
    delete pGone;
    pFont->DrawScreenText("Second", 0, 0, CIntPair(50, 150), CIntPair(200, 40), 0, 0, area);
    _pGraphics->EndFrame();
    SaveFrame("face-fonts-batch");
    int iFirst = 0;
    int iSecond = 0;
    int iOutside = 0;
    CountLit(50, 50, 250, 70, 0, iFirst, iOutside);
    CountLit(50, 150, 250, 170, 0, iSecond, iOutside);
    EXPECT_GT(iFirst, 100);
    EXPECT_GT(iSecond, 100);
}
