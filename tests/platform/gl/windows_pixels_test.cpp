// A window of the bundled interface art with a child of every kind but list boxes, drawn by
// the OpenGL back end under SDL's offscreen driver: the background, a button, the scroll
// bar with its slider where SetValue put it, a check box, an icon, a text box and a
// sprite-list button, each where the window placed it and moving with it. Each frame is
// also saved as a bitmap in the temporary folder (QEV_SCREENSHOT_DIR when set) for a look.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "foundation/languagesetting.h"
#include "gui/button.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/multispritebutton.h"
#include "gui/scrollbar.h"
#include "gui/textbox.h"
#include "pixeltest.h"
#include "render/graphicsobject.h"
#include "render/scene.h"
#include "render/vector2.h"
#include "windowcontract.h"

using namespace pixeltest;
using guiharness::EWindowChild;

namespace
{
constexpr int WIDTH = 800;
constexpr int HEIGHT = 600;

const char* const GUI_TEXT = R"(guiTypes = {
    windowType = {
        name = "gl_window"
        position = { x = 100 y = 80 }
        size = { x = 400 y = 300 }
        background = "gl_bg"
        guiButtonType = { name = "gl_bg" quadTextureSprite = "GFX_standard_window_background" }
        textBoxType = {
            name = "title"
            font = "Main_14"
            position = { x = 40 y = 10 }
            maxWidth = 200
            maxHeight = 20
            format = left
        }
        guiButtonType = { name = "ok" quadTextureSprite = "GFX_standard_button" position = { x = 40 y = 40 } }
        scrollbarType = {
            name = "bar"
            parent = "standardScrollbar"
            slider = "standardScrollbarSlider"
            track = "standardScrollbarTrack"
            rightButton = "standardScrollbarUp"
            leftButton = "standardScrollbarDown"
            position = { x = 360 y = 20 }
            size = { x = 16 y = 200 }
            maxValue = 100
            stepSize = 1
        }
        checkboxType = { name = "tick" quadTextureSprite = "GFX_standard_checkbox" position = { x = 40 y = 100 } }
        iconType = { name = "pic" spriteType = "GFX_standard_icons" position = { x = 100 y = 100 } frame = 1 }
        instantTextBoxType = { name = "fast" font = "Main_14" position = { x = 40 y = 160 } maxWidth = 200 }
        editBoxType = {
            name = "entry"
            font = "Main_14"
            textureFile = "gfx/interface/editbox.tga"
            position = { x = 40 y = 200 }
            size = { x = 200 y = 24 }
            borderSize = { x = 4 y = 4 }
        }
        multiSpriteButtonType = { name = "sprites" quadTextureSprite = "GFX_small_button" position = { x = 200 y = 100 } }
        3dButtonType = { name = "tower" buttonMesh = "tower" 3dposition = { 0 0 0 } }
        threeDguiType = { name = "view" position = { x = 10 y = 20 } size = { x = 50 y = 40 } orientation = "LOWER_LEFT" }
        windowType = {
            name = "inner"
            position = { x = 260 y = 240 }
            size = { x = 64 y = 32 }
            guiButtonType = { name = "inner_ok" quadTextureSprite = "GFX_small_button" }
        }
    }
})";

const int FACE[3] = {58, 92, 140};         // a button's normal face
const int PANEL[3] = {44, 52, 64};         // the window background's middle
const int TRACK[3] = {18, 22, 30};         // inside the scroll bar's track
const int ARROW[3] = {230, 224, 200};      // the arrows' triangles
const int FIELD[3] = {24, 28, 36};         // an unchecked check box

std::uint32_t Rgb(const int (&a)[3]) { return pixeltest::Rgb(a[0], a[1], a[2]); }

class WindowsPixelsTest : public GlGraphicsTest
{
protected:
    void SetUp() override
    {
        Open("windows", WIDTH, HEIGHT, "interface/fonts.gfx");
        ASSERT_NE(_pGraphics, nullptr);
        ASSERT_TRUE(ReadGfx("interface/models.gfx").IsEmpty());
        ASSERT_TRUE(OpenCoreGui(_pManager, _Language, GUI_TEXT, "gl.gui").IsEmpty());
    }

    void TearDown() override
    {
        delete _pManager;
        Close();
    }

    CLanguageSetting _Language;
    CGuiManager* _pManager = nullptr;
    CScene _Scene;
};
}

TEST_F(WindowsPixelsTest, AWindowOfEveryKindDrawsItsChildrenWhereItPlacedThem)
{
    std::string sProblems;
    CWindow* pWindow = guiharness::MakeWindow(
        *_pManager, "gl_window",
        {{EWindowChild::_TEXT_BOX_, "title"},    {EWindowChild::_BUTTON_, "ok"},
         {EWindowChild::_SCROLL_BAR_, "bar"},    {EWindowChild::_CHECK_BOX_, "tick"},
         {EWindowChild::_ICON_, "pic"},          {EWindowChild::_INSTANT_TEXT_BOX_, "fast"},
         {EWindowChild::_EDIT_BOX_, "entry"},    {EWindowChild::_SPRITE_BUTTON_, "sprites"},
         {EWindowChild::_BUTTON_3D_, "tower"},   {EWindowChild::_VIEW_3D_, "view"},
         {EWindowChild::_WINDOW_, "inner"}},
        sProblems, &_Scene);
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(sProblems, "");
    EXPECT_FALSE(_pLog->Contains("Illegal object boundaries"));
    pWindow->FindTextBox(CString("title"))->SetText(CString("Window"));
    CScrollBar* pBar = pWindow->FindScrollBar(CString("bar"));
    ASSERT_NE(pBar, nullptr);
    pWindow->Show();
    // Shown apart: the window leaves its sprite-list buttons to their owner.
    pWindow->FindButton(CString("sprites"))->Show();
    pBar->SetValue(25.0f, false);
    DrawScreen("window");

    const int x0 = 100;
    const int y0 = 80;
    EXPECT_TRUE(Near(At(x0 + 200, y0 + 280), Rgb(PANEL), 4));
    EXPECT_TRUE(Near(At(x0 + 40 + 64, y0 + 40 + 16), Rgb(FACE), 4));
    EXPECT_TRUE(Near(At(x0 + 40 + 16, y0 + 100 + 16), Rgb(FIELD), 4));
    EXPECT_TRUE(Near(At(x0 + 200 + 32, y0 + 100 + 16), Rgb(FACE), 4));
    EXPECT_TRUE(Near(At(x0 + 260 + 32, y0 + 240 + 16), Rgb(FACE), 4));
    // The bar at (360, 20): its upper arrow, the track, and the slider of 16 x 32 a quarter
    // down its 136 pixels of travel.
    EXPECT_TRUE(Near(At(x0 + 368, y0 + 28), Rgb(ARROW), 6));
    EXPECT_TRUE(Near(At(x0 + 364, y0 + 24), Rgb(FACE), 4));
    EXPECT_TRUE(Near(At(x0 + 368, y0 + 44), Rgb(TRACK), 4));
    const int iSliderTop = y0 + 20 + 16 + 34;
    const CVector2 slider = pBar->GetSlider()->GetSprite()->GetPosition();
    EXPECT_EQ(CIntPair(static_cast<int>(slider.x), static_cast<int>(slider.y)), CIntPair(x0 + 360, iSliderTop));
    EXPECT_TRUE(Near(At(x0 + 368, iSliderTop + 16), Rgb(FACE), 4));
    EXPECT_TRUE(Near(At(x0 + 368, iSliderTop - 4), Rgb(TRACK), 4));
    EXPECT_TRUE(Near(At(x0 + 368, iSliderTop + 36), Rgb(TRACK), 4));
    // The title's text lies within its box.
    int iInside = 0;
    int iOutside = 0;
    CountLit(x0 + 40, y0 + 10, x0 + 240, y0 + 30, 0, iInside, iOutside);
    EXPECT_GT(iInside, 20);
    // Nothing outside the window.
    EXPECT_FALSE(Lit(At(x0 - 4, y0 + 100)));
    EXPECT_FALSE(Lit(At(x0 + 404, y0 + 100)));

    // Moved, every child goes with it.
    pWindow->SetPosition(300, 200);
    DrawScreen("window-moved");
    EXPECT_TRUE(Near(At(300 + 40 + 64, 200 + 40 + 16), Rgb(FACE), 4));
    EXPECT_TRUE(Near(At(300 + 200 + 32, 200 + 100 + 16), Rgb(FACE), 4));
    EXPECT_TRUE(Near(At(300 + 368, 200 + 20 + 16 + 34 + 16), Rgb(FACE), 4));
    EXPECT_FALSE(Lit(At(x0 + 40 + 64, y0 + 40 + 16)));
    pWindow->Close();
}
