// The tooltip box of the bundled interface drawn by the OpenGL back end under SDL's offscreen
// driver with the bundled fonts: a record near the bottom of the screen raised onto its
// anchor, one near the top hanging below it, nothing left once the record is empty, and the
// box's dark plate under white text over a white ground. Each frame is saved as a bitmap in the temporary folder (QEV_SCREENSHOT_DIR when set) for a look.
#include <gtest/gtest.h>

#include "gui/textbox.h"
#include "outliner/tooltipdisplay.h"
#include "pixeltest.h"

using namespace pixeltest;

namespace
{
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 768;

class TooltipPixelsTest : public GlGraphicsTest
{
protected:
    void SetUp() override
    {
        Open("tooltip", WIDTH, HEIGHT, "interface/fonts.gfx");
        ASSERT_NE(_pGraphics, nullptr);
        for (const char* pGfx : {"interface/core.gfx", "interface/interface.gfx"})
            ASSERT_TRUE(ReadGfx(pGfx).IsEmpty()) << pGfx;
        _pManager = new CGuiManager(_pGraphics, _Language);
        for (const char* pGui : {"interface/core.gui", "interface/frontend.gui"})
        {
            CPersistentReader reader(new CTextLexer(CString(pGui)), pGui);
            _pManager->ReadFile(reader);
        }
        _pManager->ResolveTypes();
        _pBox = _pManager->CreateTextBox("ToolTip");
        ASSERT_NE(_pBox, nullptr);
        ASSERT_NE(_pBox->GetTextObject(), nullptr);
        _pBox->Hide();
    }

    void TearDown() override
    {
        delete _pManager;
        Close();
    }

    // One frame of the display, drawn; the box's corner and size.
    void Draw(const CTooltip& tooltip, const char* pName)
    {
        _Display.Update(_pBox, tooltip, CIntPair(500, 400), 5.0, CIntPair(WIDTH, HEIGHT));
        DrawScreen(std::string("tooltip-") + pName);
    }

    CLanguageSetting _Language;
    CGuiManager* _pManager = nullptr;
    CTextBox* _pBox = nullptr;
    CTooltipDisplay _Display;
};

CTooltip Placed(std::int16_t x, std::int16_t y, bool bBelow)
{
    CTooltip tooltip(CString("Stockholm\nTrade goods: grain\nRevolt risk: 2"), CString());
    tooltip._nX = x;
    tooltip._nY = y;
    tooltip._bBelow = bBelow;
    return tooltip;
}
}

TEST_F(TooltipPixelsTest, ARaisedBoxEndsOnItsAnchorAndAHangingOneStartsThere)
{
    int iInside = 0;
    int iOutside = 0;

    // Near the bottom: the box stands on the anchor, every line of it above.
    Draw(Placed(300, 700, false), "raised");
    const CPoint16 size = _pBox->GetTextSize();
    ASSERT_GT(size.y, 3 * 14) << "three lines";
    ASSERT_GT(size.x, 100);
    CountLit(300, 700 - size.y, 300 + size.x, 700, 30, iInside, iOutside);
    EXPECT_GT(iInside, 300);
    EXPECT_EQ(0, iOutside);

    // Near the top: it hangs from the anchor.
    Draw(Placed(100, 64, true), "hanging");
    CountLit(100, 64, 100 + size.x, 64 + size.y, 30, iInside, iOutside);
    EXPECT_GT(iInside, 300);
    EXPECT_EQ(0, iOutside);

    // Against the right edge it is pushed back inside.
    Draw(Placed(1000, 300, true), "right-edge");
    CountLit(WIDTH - size.x, 300, WIDTH, 300 + size.y, 30, iInside, iOutside);
    EXPECT_GT(iInside, 300);
    EXPECT_EQ(0, iOutside);

    // Nothing to say: nothing drawn.
    Draw(CTooltip(), "empty");
    CountLit(0, 0, WIDTH, HEIGHT, 0, iInside, iOutside);
    EXPECT_EQ(0, iInside);
}

TEST_F(TooltipPixelsTest, AValueTooltipDrawsItsColouredSourcesUnderTheRuleOnceThePointerRests)
{
    // The reputation's record: the figures at once, the sources in yellow once rested.
    CTooltip tooltip(CString("12.50/30.00"),
                     CString("Infamy from: \xA7YWars: 12.50\xA7W\nLimit from: \xA7YBase: 30.00\xA7W"));
    tooltip._nX = 100;
    tooltip._nY = 100;
    Draw(tooltip, "value-at-once");
    const CPoint16 once = _pBox->GetTextSize();
    const auto yellow = [this](const CPoint16& size) {
        int iYellow = 0;
        for (int y = 100; y < 100 + size.y; ++y)
            for (int x = 100; x < 100 + size.x; ++x)
            {
                const std::uint32_t iPixel = At(x, y);
                if (((iPixel >> 16) & 0xFF) > 150 && ((iPixel >> 8) & 0xFF) > 150 && (iPixel & 0xFF) < 100)
                    ++iYellow;
            }
        return iYellow;
    };
    EXPECT_EQ(0, yellow(once));
    // The pointer stays: two seconds on, the rule and the sources are added below.
    _Display.Update(_pBox, tooltip, CIntPair(500, 400), 7.5, CIntPair(WIDTH, HEIGHT));
    DrawScreen("tooltip-value-rested");
    const CPoint16 rested = _pBox->GetTextSize();
    EXPECT_GT(rested.y, once.y + 2 * 14) << "the rule and two lines more";
    EXPECT_GT(yellow(rested), 40);
}

TEST_F(TooltipPixelsTest, TheTextStandsOnADarkPlateOverALightGround)
{
    // Snow: a white screen under the box.
    _Display.Update(_pBox, Placed(300, 300, true), CIntPair(500, 400), 5.0, CIntPair(WIDTH, HEIGHT));
    _pGraphics->BeginFrame(false);
    _pGraphics->ClearToColor(255, 255, 255);
    _pGraphics->RenderScreen(false);
    _pGraphics->EndFrame();
    SaveFrame("tooltip-over-snow");
    const CPoint16 size = _pBox->GetTextSize();
    ASSERT_GT(size.x, 100);
    int iDark = 0;
    int iWhite = 0;
    int iTotal = 0;
    for (int y = 300 + 2; y < 300 + size.y - 2; ++y)
        for (int x = 300 + 2; x < 300 + size.x - 2; ++x)
        {
            const std::uint32_t iPixel = At(x, y);
            const int iLight = static_cast<int>(((iPixel >> 16) & 0xFF) + ((iPixel >> 8) & 0xFF) + (iPixel & 0xFF));
            ++iTotal;
            iDark += iLight < 3 * 64 ? 1 : 0;
            iWhite += iLight > 3 * 200 ? 1 : 0;
        }
    // Mostly plate; the white that is left is the glyphs, which the plate sets off.
    EXPECT_GT(iDark, iTotal * 6 / 10);
    EXPECT_GT(iWhite, 100) << "the text";
    EXPECT_LT(iWhite, iTotal / 4);
    // Outside the box the ground is untouched.
    EXPECT_EQ(0xFFFFFFu, At(300 + size.x + 8, 300 + size.y / 2) & 0xFFFFFFu);
}
