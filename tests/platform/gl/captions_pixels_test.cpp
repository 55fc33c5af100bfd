// The bundled world's captioned sprites, progress bars and charts drawn by the OpenGL back
// end under SDL's offscreen driver: a text sprite's caption over its plate, flat bars filled
// to a value in both directions, a line graph on its segments and a pie's slices at chosen
// angles. Each frame is also saved as a bitmap in the temporary folder (QEV_SCREENSHOT_DIR
// when set) for a look at it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "pixeltest.h"
#include "render/graphics.h"
#include "render/linegraphobject.h"
#include "render/piechartobject.h"
#include "render/spriteobject.h"

using namespace pixeltest;

namespace
{
constexpr int WIDTH = 640;
constexpr int HEIGHT = 480;

bool Lit(std::uint32_t iPixel) { return (iPixel & 0x00FFFFFFu) != 0; }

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
