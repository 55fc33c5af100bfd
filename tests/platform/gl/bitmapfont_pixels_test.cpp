// The bundled world's bitmap fonts, as the font tool made them, drawn by the OpenGL back end
// under SDL's offscreen driver: the tool's output read back, screen text lit inside its
// glyph cells and dark between, a colour code, a text texture read back and a label in the
// world. Each frame is also saved as a bitmap in the temporary folder (QEV_SCREENSHOT_DIR
// when set) for a look at it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "pixeltest.h"
#include "render/bitmapfonttype.h"
#include "render/devicetexture.h"
#include "render/textlayout.h"
#include "render/texturehandler.h"
#include "render/vector3.h"

namespace
{
constexpr int WIDTH = 640;
constexpr int HEIGHT = 480;

class BitmapFontPixelsTest : public pixeltest::GlGraphicsTest
{
protected:
    void SetUp() override
    {
        Open("fonts", WIDTH, HEIGHT, "interface/fonts.gfx");
        ASSERT_NE(_pGraphics, nullptr);
        _pFont = dynamic_cast<CBitmapFontType*>(_pGraphics->GetFont("Main_14"));
        ASSERT_NE(_pFont, nullptr);
    }

    void TearDown() override { Close(); }

    void Begin()
    {
        _pGraphics->BeginFrame(false);
        _pGraphics->ClearToColor(0, 0, 0);
    }

    // The frame read back and saved under the name.
    void End(const char* pName)
    {
        _pGraphics->EndFrame();
        SaveFrame((std::string("font-") + pName).c_str());
    }

    CBitmapFontType* _pFont = nullptr;
};
}

TEST_F(BitmapFontPixelsTest, TheToolsFontsReadBackWithEveryCell)
{
    EXPECT_TRUE(_sReadErrors.IsEmpty()) << _sReadErrors;
    EXPECT_FALSE(_pLog->Contains("Couldn't find texture"));
    EXPECT_FALSE(_pLog->Contains("no descriptor"));
    for (const char* pName : {"Main_14", "Loading_Font", "FPS_Font", "tahoma_60", "AnimatedMapText", "fps"})
    {
        auto* pFont = dynamic_cast<CBitmapFontType*>(_pGraphics->GetFont(pName));
        ASSERT_NE(pFont, nullptr) << pName;
        const CBitmapGlyphTable& glyphs = pFont->GetGlyphs();
        EXPECT_GT(glyphs.GetLineHeight(), 0) << pName;
        CDeviceTexture* pTexture = _pGraphics->GetTextureHandler().GetTexture(pFont->GetTextureId());
        ASSERT_NE(pTexture, nullptr) << pName;
        const std::uint32_t iWidth = pTexture->GetWidth();
        const std::uint32_t iHeight = pTexture->GetHeight();
        EXPECT_EQ(iWidth & (iWidth - 1), 0u) << pName;
        EXPECT_EQ(iHeight & (iHeight - 1), 0u) << pName;
        const std::uint32_t* pTexels = pTexture->GetTexels();
        ASSERT_NE(pTexels, nullptr);
        // Every byte of code page 1252 from 32 on: the five bytes it leaves undefined and the
        // delete control have no record, the others a cell inside the atlas with coverage in
        // it, the blanks none.
        std::size_t iPairs = 0;
        for (int c = 32; c <= 255; ++c)
        {
            const CBitmapGlyph* pGlyph = glyphs.GetGlyph(static_cast<unsigned char>(c));
            const bool bUndefined = c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
            if (bUndefined)
            {
                EXPECT_EQ(pGlyph, nullptr) << pName << " " << c;
                continue;
            }
            ASSERT_NE(pGlyph, nullptr) << pName << " " << c;
            EXPECT_GT(pGlyph->xAdvance, 0) << pName << " " << c;
            iPairs += pGlyph->_Kerning.size();
            if (c == 32 || c == 0xA0)
            {
                EXPECT_EQ(pGlyph->height, 0) << pName << " " << c;
                continue;
            }
            ASSERT_GT(pGlyph->height, 0) << pName << " " << c;
            ASSERT_LE(static_cast<std::uint32_t>(pGlyph->x + pGlyph->width), iWidth) << pName << " " << c;
            ASSERT_LE(static_cast<std::uint32_t>(pGlyph->y + pGlyph->height), iHeight) << pName << " " << c;
            std::uint32_t iCoverage = 0;
            for (int y = pGlyph->y; y < pGlyph->y + pGlyph->height; ++y)
                for (int x = pGlyph->x; x < pGlyph->x + pGlyph->width; ++x)
                    iCoverage = std::max(iCoverage, pTexels[static_cast<std::size_t>(y) * iWidth + x] >> 24);
            EXPECT_GT(iCoverage, 0u) << pName << " " << c;
        }
        EXPECT_GT(iPairs, 100u) << pName;
    }
    // A pair of the face arrives: A before T moves closer.
    const CBitmapGlyph* pA = _pFont->GetGlyphs().GetGlyph('A');
    bool bFound = false;
    for (const CKerningPair& pair : pA->_Kerning)
        bFound = bFound || (pair.second == 'T' && pair.amount < 0);
    EXPECT_TRUE(bFound);
}

TEST_F(BitmapFontPixelsTest, HiIsLitInsideItsCellsAndDarkBetween)
{
    Begin();
    CIntPair area;
    _pFont->DrawScreenText("Hi", 0, 0, CIntPair(100, 100), CIntPair(400, 0), 0, 0, area);
    End("hi");
    const CBitmapGlyph& h = *_pFont->GetGlyphs().GetGlyph('H');
    const CBitmapGlyph& i = *_pFont->GetGlyphs().GetGlyph('i');
    // Screen rows of a cell: from the position's row down by the glyph's offset. Its columns
    // from the pen and the offset, one further right: the cells are drawn half a pixel right
    // of the pen, past the first column's centre.
    const int iHLeft = 100 + h.xOffset + 1;
    const int iILeft = 100 + h.xAdvance + i.xOffset + 1;
    int iInside = 0;
    int iOutside = 0;
    CountLit(iHLeft, 100 + h.yOffset, iHLeft + h.width, 100 + h.yOffset + h.height, 0, iInside, iOutside);
    EXPECT_GT(iInside, h.height * 2);
    CountLit(iILeft, 100 + i.yOffset, iILeft + i.width, 100 + i.yOffset + i.height, 0, iInside, iOutside);
    EXPECT_GT(iInside, i.height);
    // Between the two cells and around the word: dark.
    for (int x = iHLeft + h.width; x < iILeft; ++x)
        for (int y = 95; y < 125; ++y)
            EXPECT_FALSE(Lit(At(x, y))) << x << ", " << y;
    const int iRight = iILeft + i.width;
    CountLit(iHLeft, 100, iRight, 100 + _pFont->GetGlyphs().GetLineHeight(), 20, iInside, iOutside);
    EXPECT_EQ(iOutside, 0);
    // The H's stems: lit at its left column, white.
    const std::uint32_t iStem = At(iHLeft + 1, 100 + h.yOffset + h.height / 2);
    EXPECT_GT((iStem >> 16) & 0xFF, 200u);
    EXPECT_GT(iStem & 0xFF, 200u);
}

TEST_F(BitmapFontPixelsTest, AColourCodeTurnsTheNextGlyphRed)
{
    Begin();
    CIntPair area;
    _pFont->DrawScreenText("H\xA7RH", 0, 0, CIntPair(100, 100), CIntPair(400, 0), 0, 0, area);
    End("red");
    const CBitmapGlyph& h = *_pFont->GetGlyphs().GetGlyph('H');
    const int y = 100 + h.yOffset + h.height / 2;
    const std::uint32_t iWhite = At(100 + h.xOffset + 2, y);
    const std::uint32_t iRed = At(100 + h.xAdvance + h.xOffset + 2, y);
    EXPECT_GT(iWhite & 0xFF, 200u);
    EXPECT_GT((iRed >> 16) & 0xFF, 180u);
    EXPECT_LT((iRed >> 8) & 0xFF, 100u);
    EXPECT_LT(iRed & 0xFF, 100u);
}

TEST_F(BitmapFontPixelsTest, ATextTextureReadsBack)
{
    CIntPair textureSize;
    CIntPair box;
    CDeviceTexture* pTexture = _pFont->CreateTextTexture(nullptr, textureSize, box, "Hi there", nullptr, 0, 0,
                                                         CIntPair(4, 2), 0, false, 0, false);
    ASSERT_NE(pTexture, nullptr);
    CRenderDevice& device = *_pGraphics->GetDevice();
    ASSERT_EQ(device.SetRenderTarget(pTexture), _DEVICE_OK_);
    std::vector<std::uint32_t> aTexels;
    std::uint32_t iWidth = 0;
    std::uint32_t iHeight = 0;
    ASSERT_TRUE(device.ReadPixels(aTexels, iWidth, iHeight));
    device.SetRenderTarget(nullptr);
    EXPECT_EQ(CIntPair(static_cast<int>(iWidth), static_cast<int>(iHeight)), textureSize);
    // The clear colour with alpha 0 outside the box; the glyphs' coverage in alpha inside.
    EXPECT_EQ(aTexels.back(), 0x00FFFF99u);
    std::uint32_t iCovered = 0;
    for (std::uint32_t y = 0; y < static_cast<std::uint32_t>(box.y); ++y)
        for (std::uint32_t x = 0; x < static_cast<std::uint32_t>(box.x); ++x)
            if ((aTexels[y * iWidth + x] >> 24) > 128)
                ++iCovered;
    EXPECT_GT(iCovered, 40u);
    for (std::uint32_t y = static_cast<std::uint32_t>(box.y) + 1; y < iHeight; ++y)
        EXPECT_EQ(aTexels[y * iWidth + 1] >> 24, 0u) << y;
    pTexture->Release();
}

TEST_F(BitmapFontPixelsTest, AWorldLabelOnItsQuad)
{
    Begin();
    CRenderDevice& device = *_pGraphics->GetDevice();
    // The world in screen pixels, y up: a font pixel at scale 20 is one unit.
    device.SetTransform(_TS_WORLD_, CMatrix4());
    device.SetTransform(_TS_VIEW_, CMatrix4());
    device.SetTransform(_TS_PROJECTION_, TextOrthoOffCenter(0.0f, WIDTH, 0.0f, HEIGHT, 0.0f, 1.0f));
    device.SetRenderState(_RS_ZENABLE_, 0);
    const CVector3 position(200.0f, 200.0f, 0.5f);
    const CVector3 up(0.0f, 1.0f, 0.0f);
    const CVector3 right(1.0f, 0.0f, 0.0f);
    _pFont->DrawText3D("Label", 2, 0, &position, &up, &right, 20.0f, 1.0f);
    End("label");
    // Centred on x 200, the line's top 15 pixels above the position (screen row 480 - 215).
    const int iWidth = _pFont->GetTextWidth("Label");
    int iInside = 0;
    int iOutside = 0;
    CountLit(200 - iWidth / 2 - 1, HEIGHT - 215 - 1, 200 + iWidth / 2 + 2, HEIGHT - 200 + 4, 20, iInside, iOutside);
    EXPECT_GT(iInside, 40);
    EXPECT_EQ(iOutside, 0);
}
