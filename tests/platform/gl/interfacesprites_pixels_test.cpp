// The bundled world's interface sprites drawn by the OpenGL back end under SDL's offscreen
// driver: a tinted frame, the button in each state through its effect, a nine-slice window,
// a tiled background, and a pick through the icon's transparent hole to the widget below.
// Each frame is also saved as a bitmap in the temporary folder (QEV_SCREENSHOT_DIR when
// set) for a look at it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/logtarget.h"
#include "foundation/memorylogtarget.h"
#include "foundation/persistentreader.h"
#include "foundation/textlexer.h"
#include "pixeltest.h"
#include "platform/glrendersystem.h"
#include "render/corneredtilespriteobject.h"
#include "render/graphics.h"
#include "render/renderdevice.h"
#include "render/camera.h"
#include "render/renderview.h"
#include "render/spritegroup.h"
#include "render/spritetype.h"
#include "shell/graphicssettings.h"

using namespace pixeltest;

namespace
{
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 768;

class CListener : public CPickListener
{
public:
    void SetMouseOver() override { ++iTold; }
    bool IsPickable() const override { return true; }
    int iTold = 0;
};

class InterfaceSpritesTest : public GlGraphicsTest
{
protected:
    void SetUp() override
    {
        Open("sprites", WIDTH, HEIGHT, "interface/interface.gfx");
    }

    void TearDown() override
    {
        Close();
    }

    CGraphicsObject* Make(const char* pType, int x, int y)
    {
        CGraphicsObject* pObject = _pGraphics->CreateGuiObject(pType, nullptr, false, CString());
        EXPECT_NE(pObject, nullptr) << pType;
        if (pObject == nullptr)
            return nullptr;
        pObject->Show();
        pObject->SetPosition(CIntPair(x, y));
        return pObject;
    }

    // One frame of the screen tree, read back and saved under the name.
    void Draw(const char* pName)
    {
        _pGraphics->BeginFrame(false);
        _pGraphics->ClearToColor(0, 0, 0);
        _pGraphics->RenderScreen(false);
        _pGraphics->EndFrame();
        SaveFrame(pName);
    }
};
}

TEST_F(InterfaceSpritesTest, TheBundledFileReadsCleanly)
{
    EXPECT_TRUE(_sReadErrors.IsEmpty()) << _sReadErrors;
    EXPECT_FALSE(_pLog->Contains("Unexpected"));
    EXPECT_FALSE(_pLog->Contains("Couldn't find texture"));
    EXPECT_NE(_pGraphics->GetSpriteType("GFX_window_frame"), nullptr);
}

TEST_F(InterfaceSpritesTest, ATintedFrame)
{
    CGraphicsObject* pSprite = Make("GFX_button_frames", 100, 100);
    ASSERT_NE(pSprite, nullptr);
    pSprite->SetFrame(3);
    pSprite->SetColor(CColor(1.0f, 0.5f, 0.5f, 1.0f), true);
    Draw("tinted-frame");
    // The over frame's fill (84, 130, 210) times the tint, inside its light border.
    EXPECT_TRUE(Near(At(132, 132), Rgb(84, 65, 105)));
    EXPECT_TRUE(Near(At(100 + 1, 100 + 32), Rgb(240, 112, 85)));
    // One frame wide: nothing right of it.
    EXPECT_TRUE(Near(At(166, 132), Rgb(0, 0, 0)));
}

TEST_F(InterfaceSpritesTest, EachButtonStateInItsTechniquesColour)
{
    struct SState
    {
        std::uint16_t iState;
        std::uint32_t iColour;
    };
    // The up frame's fill (48, 84, 150) through up, down (half), over (+64) and disable (grey).
    const SState aStates[] = {{1, Rgb(48, 84, 150)}, {2, Rgb(24, 42, 75)}, {3, Rgb(112, 148, 214)}, {4, Rgb(80, 80, 80)}};
    int x = 100;
    std::vector<CGraphicsObject*> apButtons;
    for (const SState& state : aStates)
    {
        CGraphicsObject* pButton = Make("GFX_button", x, 200);
        ASSERT_NE(pButton, nullptr);
        pButton->SetFrame(state.iState);
        apButtons.push_back(pButton);
        x += 80;
    }
    CGraphicsObject* pFramed = Make("GFX_framed_button", 100, 300);
    ASSERT_NE(pFramed, nullptr);
    pFramed->SetFrame(2);
    Draw("button-states");
    x = 100;
    for (const SState& state : aStates)
    {
        EXPECT_TRUE(Near(At(x + 32, 232), state.iColour)) << "state " << state.iState;
        x += 80;
    }
    // The nine-slice button through the down technique: its middle (232, 212, 162) halved.
    EXPECT_TRUE(Near(At(100 + 48, 300 + 32), Rgb(116, 106, 81)));
    EXPECT_TRUE(Near(At(100 + 8, 300 + 32), Rgb(70, 48, 22)));
}

TEST_F(InterfaceSpritesTest, AWindowOf200By120WithExactCornersAndTiledEdges)
{
    CGraphicsObject* pWindow = Make("GFX_window_frame", 300, 200);
    ASSERT_NE(pWindow, nullptr);
    Draw("window-frame");
    const std::uint32_t iCorner = Rgb(92, 60, 32);
    const std::uint32_t iTopEdge = Rgb(164, 120, 60);
    const std::uint32_t iSideEdge = Rgb(140, 96, 44);
    const std::uint32_t iMiddle = Rgb(232, 212, 162);
    // The four corners to their last pixel. The top border reaches one row above the
    // rectangle and every row is drawn half a pixel lower, so the first row is the window's
    // own and the frame ends one row below its 120: the texture shows one to one.
    EXPECT_TRUE(Near(At(300, 199), Rgb(0, 0, 0)));
    EXPECT_TRUE(Near(At(300, 200), iCorner));
    EXPECT_TRUE(Near(At(315, 215), iCorner));
    EXPECT_TRUE(Near(At(499, 200), iCorner));
    EXPECT_TRUE(Near(At(484, 215), iCorner));
    EXPECT_TRUE(Near(At(300, 320), iCorner));
    EXPECT_TRUE(Near(At(499, 320), iCorner));
    EXPECT_TRUE(Near(At(300, 305), iCorner));
    EXPECT_TRUE(Near(At(300, 304), iSideEdge));
    EXPECT_TRUE(Near(At(316, 208), iTopEdge));
    EXPECT_TRUE(Near(At(483, 208), iTopEdge));
    EXPECT_TRUE(Near(At(400, 312), iTopEdge));
    EXPECT_TRUE(Near(At(308, 260), iSideEdge));
    EXPECT_TRUE(Near(At(491, 260), iSideEdge));
    EXPECT_TRUE(Near(At(400, 260), iMiddle));
    // Nothing outside.
    EXPECT_TRUE(Near(At(500, 260), Rgb(0, 0, 0)));
    EXPECT_TRUE(Near(At(400, 321), Rgb(0, 0, 0)));
    EXPECT_TRUE(Near(At(299, 260), Rgb(0, 0, 0)));
}

TEST_F(InterfaceSpritesTest, ARepeatedTile)
{
    CGraphicsObject* pBackground = Make("GFX_tiled_background", 600, 400);
    ASSERT_NE(pBackground, nullptr);
    Draw("tiled-background");
    const std::uint32_t iFirst = Rgb(60, 90, 60);
    const std::uint32_t iSecond = Rgb(84, 120, 80);
    for (int iTile = 0; iTile < 4; ++iTile)
    {
        const int x = 600 + iTile * 32;
        EXPECT_TRUE(Near(At(x + 8, 408), iFirst)) << iTile;
        EXPECT_TRUE(Near(At(x + 24, 408), iSecond)) << iTile;
        EXPECT_TRUE(Near(At(x + 8, 424 + 64), iSecond)) << iTile;
    }
    EXPECT_TRUE(Near(At(600 + 130, 460), Rgb(0, 0, 0)));
}

TEST_F(InterfaceSpritesTest, APickThroughTheHoleReachesTheWidgetBelow)
{
    _pGraphics->CreateRenderView(CRect16(CPoint16(0, 0), CPoint16(WIDTH, HEIGHT)), CVector3(0, 0, -10),
                                 CVector3(0, 0, 0), CVector3(0, 1, 0), false, 0.8f, 1.0f, 1.0f, 100.0f, true)
        ->GetCamera()
        ->Show();
    CGraphicsObject* pWindow = Make("GFX_window_frame", 100, 100);
    CGraphicsObject* pIcon = Make("GFX_icon_hole", 150, 120);
    ASSERT_NE(pWindow, nullptr);
    ASSERT_NE(pIcon, nullptr);
    CListener windowListener;
    CListener iconListener;
    _pGraphics->AddScreenPickable(pWindow, &windowListener);
    _pGraphics->AddScreenPickable(pIcon, &iconListener);
    const auto pick = [&](float x, float y) {
        std::vector<CPickListener*> apPicked;
        _pGraphics->PickObjects(CVector2(x, y));
        Draw("pick");
        for (SPickRecord* pRecord : _pGraphics->PickObjects(CVector2(x, y)))
            apPicked.push_back(pRecord->_pListener);
        return apPicked;
    };
    // The icon's ring: the icon first (topmost), then the window.
    EXPECT_EQ(pick(150 + 32 + 20, 120 + 32), (std::vector<CPickListener*>{&iconListener, &windowListener}));
    // The hole: only the window.
    EXPECT_EQ(pick(150 + 32, 120 + 32), (std::vector<CPickListener*>{&windowListener}));
    EXPECT_TRUE(Near(At(150 + 32, 120 + 32), Rgb(232, 212, 162)));
    EXPECT_TRUE(Near(At(150 + 32 + 20, 120 + 32), Rgb(212, 170, 48)));
}
