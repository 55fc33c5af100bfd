// The minimap on the GUI harness: which clicks move the camera and where to, and when the
// view frame is drawn again and where.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "gui/minimap.h"
#include "gui/qevguimanager.h"
#include "guiharness.h"
#include "maprender/mapcamera.h"
#include "render/linegraphobject.h"

namespace
{
CGuiManager* MakeManager(CGraphics* pGraphics, const CLanguageSetting& language)
{
    return new CQevGuiManager(pGraphics, language);
}

constexpr int LEFT = 100;
constexpr int TOP = 50;
constexpr int WIDTH = 200;
constexpr int HEIGHT = 100;
constexpr float MAP_WIDTH = 1400.0f;
constexpr float MAP_HEIGHT = 800.0f;

class MinimapTest : public ::testing::Test
{
protected:
    MinimapTest() : _Harness(nullptr, &MakeManager) {}

    void SetUp() override
    {
        _Harness.AddSprite("GFX_minimap", 1, WIDTH, HEIGHT);
        _Harness.ReadGui("guiTypes = { iconType = { name = \"minimap_pic\" spriteType = \"GFX_minimap\" "
                         "position = { x = 100 y = 50 } } }");
        _pCamera = std::make_unique<CMapCamera>(_Harness.Graphics());
        _pMinimap = static_cast<CQevGuiManager&>(_Harness.Manager()).CreateMinimap("minimap_pic", nullptr);
        ASSERT_NE(_pMinimap, nullptr);
        _pMinimap->SetMapView(_pCamera.get(), MAP_WIDTH, MAP_HEIGHT);
        _pMinimap->Show();
        _Harness.Frame();
    }

    void Park() { _pCamera->SetPosition(CMapCamera::SPosition{-1.0f, -1.0f}); }

    // The frame's corners: x0, y0, x1, y1.
    std::array<float, 4> Corners() const
    {
        const CLineGraphObject& frame = *_pMinimap->GetViewFrame();
        EXPECT_EQ(5u, frame.GetPointCount());
        if (frame.GetPointCount() != 5)
            return {0, 0, 0, 0};
        return {frame.GetPoint(0).x, frame.GetPoint(0).y, frame.GetPoint(2).x, frame.GetPoint(2).y};
    }

    guiharness::CGuiHarness _Harness;
    std::unique_ptr<CMapCamera> _pCamera;
    CMinimap* _pMinimap = nullptr;
};
}

TEST_F(MinimapTest, ALeftPressInsideThePictureCentresTheCameraThere)
{
    struct SCase
    {
        int lx, ly;
        bool bMoves;
    };
    const SCase aCases[] = {
        {1, HEIGHT - 1, true},   // the bottom left: the map's first row
        {100, 50, true},
        {WIDTH - 1, 1, true},
        {0, 50, false},          // on the left edge
        {100, 0, false},         // on the top edge
        {WIDTH, 50, false},      // past the right edge
        {100, HEIGHT, false},
        {-5, 50, false},
    };
    for (const SCase& c : aCases)
    {
        Park();
        _Harness.MoveTo(LEFT + c.lx, TOP + c.ly);
        _Harness.Frame();
        _Harness.Press();
        _Harness.Frame();
        _Harness.Release();
        _Harness.Frame();
        const CMapCamera::SPosition& at = _pCamera->GetPosition();
        if (!c.bMoves)
        {
            EXPECT_EQ(-1.0f, at.x) << c.lx << "," << c.ly;
            EXPECT_EQ(-1.0f, at.z) << c.lx << "," << c.ly;
            continue;
        }
        EXPECT_FLOAT_EQ(static_cast<float>(c.lx - 1) * (MAP_WIDTH / WIDTH), at.x) << c.lx << "," << c.ly;
        EXPECT_FLOAT_EQ(static_cast<float>(HEIGHT - c.ly + 1) * (MAP_HEIGHT / HEIGHT), at.z) << c.lx << "," << c.ly;
    }
    // (1, h - 1) is the map's column 0 and row 2 x map height / h.
    Park();
    _Harness.MoveTo(LEFT + 1, TOP + HEIGHT - 1);
    _Harness.Frame();
    _Harness.Press();
    _Harness.Frame();
    EXPECT_FLOAT_EQ(0.0f, _pCamera->GetPosition().x);
    EXPECT_FLOAT_EQ(2.0f * MAP_HEIGHT / HEIGHT, _pCamera->GetPosition().z);
}

TEST_F(MinimapTest, OtherButtonsAndReleasesDoNothing)
{
    Park();
    _Harness.MoveTo(LEFT + 100, TOP + 50);
    _Harness.Frame();
    _Harness.RightClick(*_pMinimap);
    _Harness.Frame();
    _Harness.Release();          // a release without a press
    _Harness.Frame();
    EXPECT_EQ(-1.0f, _pCamera->GetPosition().x);
    EXPECT_EQ(-1.0f, _pCamera->GetPosition().z);
}

TEST_F(MinimapTest, TheFrameFollowsTheCameraAndTheWidget)
{
    _pCamera->SetPosition(CMapCamera::SPosition{700.0f, 400.0f});
    _Harness.Frame();
    const auto Half = [&](bool bWidth) {
        return (bWidth ? _pCamera->GetVisibleWidth() : _pCamera->GetVisibleHeight()) * 0.1f * 0.4f;
    };
    const auto Expect = [&](float fCentreX, float fCentreY, const char* pWhat) {
        const std::array<float, 4> c = Corners();
        EXPECT_EQ(static_cast<float>(static_cast<int>(fCentreX - Half(true))), c[0]) << pWhat;
        EXPECT_EQ(static_cast<float>(static_cast<int>(fCentreY - Half(false))), c[1]) << pWhat;
        EXPECT_EQ(static_cast<float>(static_cast<int>(fCentreX + Half(true))), c[2]) << pWhat;
        EXPECT_EQ(static_cast<float>(static_cast<int>(fCentreY + Half(false))), c[3]) << pWhat;
    };
    // The centre: w x (x / map width) + px, h - h x (y / map height) + py.
    Expect(200.0f, 100.0f, "at the middle");

    const std::array<float, 4> before = Corners();
    _pCamera->SetHeight(_pCamera->GetHeight() * 0.5f);
    _Harness.Frame();
    const std::array<float, 4> zoomed = Corners();
    EXPECT_NE(before[2] - before[0], zoomed[2] - zoomed[0]) << "a zoom changes the size";
    Expect(200.0f, 100.0f, "zoomed");

    _pCamera->SetPosition(CMapCamera::SPosition{350.0f, 200.0f});
    _Harness.Frame();
    const std::array<float, 4> moved = Corners();
    EXPECT_EQ(zoomed[2] - zoomed[0], moved[2] - moved[0]) << "a move keeps the size";
    Expect(150.0f, 125.0f, "moved");

    // Nothing changed: the frame is not drawn again.
    _pMinimap->GetViewFrame()->ClearPoints();
    _Harness.Frame();
    EXPECT_EQ(0u, _pMinimap->GetViewFrame()->GetPointCount());

    // The widget moved, the camera did not: drawn again at the new place.
    _pMinimap->SetPosition(CIntPair(300, 60));
    _Harness.Frame();
    Expect(350.0f, 135.0f, "widget moved");
}
