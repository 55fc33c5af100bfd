// The icon buttons' faces of the bundled world (interface/buttonicons.gfx) drawn by the OpenGL
// back end under SDL's offscreen driver: each shows a picture of its own, unlike the plain
// square face and unlike each other; the selected frame (2, which the tab bars and map modes
// show for the current one) has a gold rim the normal frame lacks; the disabled frame is grey.
// Each frame is also saved as a bitmap in the temporary folder (QEV_SCREENSHOT_DIR when set).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/languagesetting.h"
#include "gui/guimanager.h"
#include "gui/multispritebutton.h"
#include "pixeltest.h"

using namespace pixeltest;

namespace
{
constexpr int WIDTH = 640;
constexpr int HEIGHT = 480;
constexpr int SIDE = 32;

// A few of every kind: speed, the outliner, a menu button, a map mode, a tab, a step button.
const char* const ICONS[] = {"slower", "pause", "faster", "list", "book", "terrain_mode", "political_mode",
                             "shield", "crown", "step_up", "close"};

std::string GuiText()
{
    std::string s = "guiTypes = {\n\tguiButtonType = { name = \"gl_square\" quadTextureSprite = \"GFX_square_button\" }\n";
    for (const char* pIcon : ICONS)
        s += std::string("\tguiButtonType = { name = \"gl_") + pIcon + "\" quadTextureSprite = \"GFX_button_" + pIcon
             + "\" }\n";
    return s + "}\n";
}

int Channel(std::uint32_t iPixel, int iShift) { return static_cast<int>((iPixel >> iShift) & 0xFF); }

class ButtonIconsPixelsTest : public GlGraphicsTest
{
protected:
    void SetUp() override
    {
        Open("button icons", WIDTH, HEIGHT, "interface/fonts.gfx");
        ASSERT_NE(_pGraphics, nullptr);
        ASSERT_EQ(CString(), ReadGfx("interface/buttonicons.gfx"));
        _sGui = GuiText();
        ASSERT_TRUE(OpenCoreGui(_pManager, _Language, _sGui.c_str(), "gl.gui").IsEmpty());
    }

    void TearDown() override
    {
        delete _pManager;
        Close();
    }

    // The button of the type at the place, on the frame.
    CMultiSpriteButton* Button(const std::string& sType, int x, int y, int iFrame)
    {
        CMultiSpriteButton* pButton = _pManager->CreateMultiSpriteButton(CString(sType.c_str()));
        if (pButton == nullptr)
            return nullptr;
        pButton->SetPosition(CPoint16(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y)));
        pButton->Show();
        pButton->SetFrame(iFrame);
        return pButton;
    }

    // The face drawn at the corner, rows from the top.
    std::vector<std::uint32_t> Face(int x0, int y0) const
    {
        std::vector<std::uint32_t> a;
        for (int y = y0; y < y0 + SIDE; ++y)
            for (int x = x0; x < x0 + SIDE; ++x)
                a.push_back(At(x, y) & 0xFFFFFFu);
        return a;
    }

    // Texels that differ clearly between two faces.
    static int Differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b)
    {
        int n = 0;
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        {
            int d = 0;
            for (int iShift : {16, 8, 0})
                d += std::abs(Channel(a[i], iShift) - Channel(b[i], iShift));
            n += d > 60 ? 1 : 0;
        }
        return n;
    }

    CLanguageSetting _Language;
    CGuiManager* _pManager = nullptr;
    std::string _sGui;
};
}

TEST_F(ButtonIconsPixelsTest, EachIconButtonShowsAPictureUnlikeThePlainSquareAndUnlikeTheOthers)
{
    ASSERT_NE(nullptr, Button("gl_square", 8, 8, 1));
    const int iCount = static_cast<int>(std::size(ICONS));
    for (int i = 0; i < iCount; ++i)
        ASSERT_NE(nullptr, Button(std::string("gl_") + ICONS[i], 8 + (i % 8) * 48, 56 + (i / 8) * 48, 1)) << ICONS[i];
    DrawScreen("button-icons");
    const std::vector<std::uint32_t> aSquare = Face(8, 8);
    std::vector<std::vector<std::uint32_t>> aaFaces;
    for (int i = 0; i < iCount; ++i)
        aaFaces.push_back(Face(8 + (i % 8) * 48, 56 + (i / 8) * 48));
    for (int i = 0; i < iCount; ++i)
    {
        SCOPED_TRACE(ICONS[i]);
        // The border and bevel are the plain face's; the picture covers a good part of the field.
        EXPECT_EQ(aSquare[0], aaFaces[static_cast<std::size_t>(i)][0]);
        EXPECT_GT(Differing(aSquare, aaFaces[static_cast<std::size_t>(i)]), 80);
        for (int j = 0; j < i; ++j)
            EXPECT_GT(Differing(aaFaces[static_cast<std::size_t>(j)], aaFaces[static_cast<std::size_t>(i)]), 40)
                << "alike: " << ICONS[j];
    }
}

TEST_F(ButtonIconsPixelsTest, TheSelectedFrameHasAGoldRimAndTheDisabledFrameIsGrey)
{
    for (int iFrame = 1; iFrame <= 4; ++iFrame)
        ASSERT_NE(nullptr, Button("gl_shield", 8 + (iFrame - 1) * 48, 8, iFrame));
    DrawScreen("button-icon-frames");
    const auto gold = [](std::uint32_t p) { return Channel(p, 16) > 180 && Channel(p, 8) > 140 && Channel(p, 0) < 110; };
    // The rim's middle on the left and the lower edge: gold on the selected frame only.
    for (int iFrame = 1; iFrame <= 4; ++iFrame)
    {
        SCOPED_TRACE(iFrame);
        const int x = 8 + (iFrame - 1) * 48;
        EXPECT_EQ(iFrame == 2, gold(At(x + 1, 8 + 16)));
        EXPECT_EQ(iFrame == 2, gold(At(x + 16, 8 + SIDE - 2)));
    }
    // The selected face also differs inside the rim: its field is sunk.
    EXPECT_GT(Differing(Face(8, 8), Face(56, 8)), 200);
    // Disabled: every texel grey.
    int iColoured = 0;
    for (std::uint32_t p : Face(8 + 3 * 48, 8))
    {
        const int r = Channel(p, 16), g = Channel(p, 8), b = Channel(p, 0);
        iColoured += std::max({r, g, b}) - std::min({r, g, b}) > 24 ? 1 : 0;
    }
    EXPECT_EQ(0, iColoured);
}
