// The game's graphics types of the bundled world drawn by the OpenGL back end under SDL's
// offscreen driver, through the game's graphics object with the atlas of the bundled flags of
// Sweden, Denmark and England: a selection marker projected onto the ground, a waving flag, a
// shield, a unit's small flag marker with and without its retreat overlay, and a line of text
// with a flag and a coin. Each frame is saved as a bitmap in the temporary folder
// (QEV_SCREENSHOT_DIR when set) for a look at it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "maprender/gametypestest.h"
#include "maprender/projection.h"
#include "maprender/provincemesh.h"
#include "maprender/qevbitmapfonttype.h"
#include "maprender/unitflagmarker.h"
#include "maprender/wavingflag.h"
#include "pixeltest.h"
#include "render/renderdevice.h"
#include "render/scene.h"

using namespace pixeltest;

namespace
{
constexpr int WIDTH = 512;
constexpr int HEIGHT = 384;

// The flags' colours (common/country_colors.txt): Sweden's three, Denmark's three.
const std::uint32_t SWE_1 = Rgb(40, 90, 200);
const std::uint32_t SWE_2 = Rgb(100, 150, 255);
const std::uint32_t SWE_3 = Rgb(20, 45, 100);
const std::uint32_t DAN_1 = Rgb(200, 40, 40);
const std::uint32_t DAN_2 = Rgb(255, 100, 100);
const std::uint32_t DAN_3 = Rgb(100, 20, 20);
const std::uint32_t GREY = Rgb(60, 60, 60);

CGraphics* MakeGameGraphics(void* pWindow, CGraphicsSettings* pSettings, CRenderSystem* pSystem)
{
    return new CQevGraphics(pWindow, pSettings, pSystem);
}

class GameTypesPixelsTest : public GlGraphicsTest
{
protected:
    void SetUp() override
    {
        Open("game types", WIDTH, HEIGHT, "interface/fonts.gfx", &MakeGameGraphics);
        ASSERT_NE(_pGraphics, nullptr);
        EXPECT_EQ(CString(), _sReadErrors);
        EXPECT_EQ(CString(), ReadGfx("interface/map.gfx"));
        EXPECT_EQ(CString(), ReadGfx("interface/flags.gfx"));
        // Files as before, and a clock the test sets.
        InstallSystemFactory(new rendertest::CTestFactory());
        rendertest::CTestFactory::s_fNow = 0.0;
        FillSineTable();
        gametypestest::LoadCountries({"SWE", "DAN", "ENG"});
        Game().LoadFlags();
        _pView = _pGraphics->CreateRenderView(CRect16(CPoint16(0, 0), CPoint16(WIDTH, HEIGHT)), CVector3(0, 0, -10),
                                              CVector3(0, 0, 0), CVector3(0, 1, 0), false, 0.8f,
                                              static_cast<float>(WIDTH) / HEIGHT, 1.0f, 200.0f, true);
    }

    void TearDown() override
    {
        _scene.RemoveAllObjects();
        _pTarget.reset();
        Close();
        gametypestest::ReleaseCountries();
    }

    CQevGraphics& Game() { return static_cast<CQevGraphics&>(*_pGraphics); }

    void LookFrom(const CVector3& eye, const CVector3& lookAt, const CVector3& up)
    {
        pixeltest::LookFrom(*_pView, eye, lookAt, up);
    }
    CIntPair ToScreen(const CVector3& point) { return pixeltest::ToScreen(*_pView, point, WIDTH, HEIGHT); }
    std::uint32_t AtWorld(const CVector3& point)
    {
        const CIntPair p = ToScreen(point);
        return At(p.x, p.y);
    }

    // The scene drawn on the ground colour, read back and saved under the name.
    void DrawScene(const char* pName, int iGround)
    {
        _scene.UpdateTransforms();
        _scene.QueueAllObjects();
        _pGraphics->BeginFrame(false);
        _pGraphics->ClearToColor(iGround, iGround, iGround);
        _pGraphics->Render(_pView, &_scene, false);
        _pGraphics->EndFrame();
        SaveFrame(pName);
    }

    CRenderView* _pView = nullptr;
    CScene _scene;
    std::unique_ptr<CProvinceMesh> _pTarget;
};
}

TEST_F(GameTypesPixelsTest, TheBundledTypesAndFlagsLoadCleanly)
{
    EXPECT_FALSE(_pLog->Contains("Couldn't find texture"));
    EXPECT_FALSE(_pLog->Contains("Missing flag"));
    EXPECT_FALSE(_pLog->Contains("Unexpected"));
    EXPECT_EQ(CIntPair(2, 2), Game().GetFlagAtlas().GetGridSize());
}

TEST_F(GameTypesPixelsTest, ASelectionMarkerLightsTheGroundInsideItsSquareOnly)
{
    // A flat province of 16 x 16 cells about the origin, seen from straight above by an eye
    // over the origin, as the map camera stands over the point it draws the map about.
    std::vector<CIntPoint> aCells;
    for (int z = -8; z < 8; ++z)
        for (int x = -8; x < 8; ++x)
            aCells.emplace_back(x, z);
    _pTarget = std::make_unique<CProvinceMesh>(nullptr, _pGraphics, aCells, CIntPoint(0, 0),
                                               std::vector<float>(41 * 41, 0.0f), 41, 3, 0);
    LookFrom(CVector3(0, 20, 0), CVector3(0, 0, 0), CVector3(0, 0, 1));
    CProjection* pMarker = Game().CreateProjection("selection_projection", &_scene, _pTarget.get());
    ASSERT_NE(pMarker, nullptr);
    pMarker->Show();
    // Long grown; a pulse at its height.
    rendertest::CTestFactory::s_fNow = 10.0 + 0.25;
    DrawScene("selection-marker", 0);

    // The ring (outer radius 29 / 64 of the side 5, inner 22 / 64) in the ring's colour.
    const std::uint32_t iRing = AtWorld(CVector3(2.0f, 0.0f, 0.0f));
    EXPECT_GT((iRing >> 16) & 0xFF, 120u);
    EXPECT_GT((iRing >> 8) & 0xFF, 100u);
    EXPECT_TRUE(Near(AtWorld(CVector3(0.0f, 0.0f, -2.0f)), iRing, 12));
    EXPECT_TRUE(Near(AtWorld(CVector3(0.0f, 0.0f, 0.0f)), Rgb(0, 0, 0), 2));
    // Lit inside the square of side 5 about the target, nowhere else on the ground.
    const CIntPair a = ToScreen(CVector3(-2.5f, 0, 2.5f));
    const CIntPair b = ToScreen(CVector3(2.5f, 0, -2.5f));
    int iInside = 0;
    int iOutside = 0;
    const CIntPair ground0 = ToScreen(CVector3(-8.5f, 0, 7.5f));
    const CIntPair ground1 = ToScreen(CVector3(7.5f, 0, -8.5f));
    for (int y = std::max(0, ground0.y); y < std::min(Height(), ground1.y); ++y)
        for (int x = std::max(0, ground0.x); x < std::min(_iWidth, ground1.x); ++x)
        {
            const bool bLit = (At(x, y) & 0x00FFFFFFu) != 0;
            if (x >= a.x - 1 && x <= b.x + 1 && y >= a.y - 1 && y <= b.y + 1)
                iInside += bLit ? 1 : 0;
            else
                iOutside += bLit ? 1 : 0;
        }
    EXPECT_GT(iInside, 500);
    EXPECT_EQ(0, iOutside);
}

TEST_F(GameTypesPixelsTest, AWavingFlagShowsItsCountrysCellBesideABlackPole)
{
    LookFrom(CVector3(2.0f, 2.5f, -9.0f), CVector3(2.0f, 2.5f, 0.0f), CVector3(0, 1, 0));
    CWavingFlag* pFlag = Game().CreateWavingFlag(&_scene, CQevGraphics::_STANDARD_FLAG_, CCountryTag("SWE", 1));
    ASSERT_NE(pFlag, nullptr);
    pFlag->Show();
    for (int i = 0; i < 10; ++i)
        pFlag->Advance(0.05f);
    DrawScene("waving-flag", 60);

    // Near the pole the cloth hardly moves: Sweden's upper and lower colours as they are.
    EXPECT_TRUE(Near(AtWorld(CVector3(0.4f, 3.5f, 0.01f)), SWE_1, 6));
    EXPECT_TRUE(Near(AtWorld(CVector3(0.4f, 2.0f, 0.01f)), SWE_3, 6));
    // The disc in the middle, shaded by the waves by at most 15 %.
    const std::uint32_t iDisc = AtWorld(CVector3(2.0f, 2.75f, 0.01f));
    EXPECT_GT(iDisc & 0xFF, 200u);
    EXPECT_GT((iDisc >> 8) & 0xFF, 115u);
    EXPECT_LT((iDisc >> 16) & 0xFF, 110u);
    // The pole below the cloth, and the ground around.
    EXPECT_TRUE(Near(AtWorld(CVector3(0.05f, 0.8f, 0.0f)), Rgb(0, 0, 0), 4));
    EXPECT_TRUE(Near(AtWorld(CVector3(2.0f, 0.8f, 0.0f)), GREY, 2));
    EXPECT_TRUE(Near(AtWorld(CVector3(2.0f, 4.3f, 0.0f)), GREY, 2));
}

TEST_F(GameTypesPixelsTest, AShieldShowsTheFlagInsideItsMaskWithClearCorners)
{
    CGraphicsObject* pShield = _pGraphics->CreateGuiObject("GFX_shield", nullptr, false, CString());
    ASSERT_NE(pShield, nullptr);
    pShield->SetOwner(2);
    pShield->Show();
    pShield->SetPosition(CIntPair(100, 100));
    DrawScreen("shield");

    // Denmark's flag: its upper colour at the top, the disc in the middle, the lower colour
    // in the round foot; the gold rim on the left; the corners left clear.
    EXPECT_TRUE(Near(At(100 + 32, 100 + 9), DAN_1, 4));
    EXPECT_TRUE(Near(At(100 + 32, 100 + 32), DAN_2, 4));
    EXPECT_TRUE(Near(At(100 + 32, 100 + 50), DAN_3, 4));
    EXPECT_TRUE(Near(At(100 + 8, 100 + 20), Rgb(206, 168, 64), 4));
    for (const auto& [x, y] : {std::pair<int, int>{101, 101}, {162, 101}, {101, 162}, {162, 162}})
        EXPECT_TRUE(Near(At(x, y), Rgb(0, 0, 0), 2)) << x << ", " << y;
    // Clicks on a clear corner fall through; on the flag they hit.
    EXPECT_EQ(0.0f, pShield->HitTest(102, 102, nullptr, 0, 0, 0, nullptr, 0));
    EXPECT_EQ(1.0f, pShield->HitTest(132, 132, nullptr, 0, 0, 0, nullptr, 0));
}

TEST_F(GameTypesPixelsTest, ASmallFlagMarkerFacesTheViewerAndThinsItsFlagWhileRetreating)
{
    const CVector3 eye(0.0f, 3.0f, -3.0f);
    LookFrom(eye, CVector3(0, 0, 0), CVector3(0, 1, 0));
    auto* pMarker = new CUnitFlagMarker(_pGraphics, &Game().GetFlagAtlas(), true);
    _scene.AddObject(pMarker);
    pMarker->SetCountry(CCountryTag("SWE", 1));
    pMarker->Show();
    // The marker's face lies half a unit towards the eye; its width along the screen's x, its
    // height along the screen's y.
    const CVector3 toEye = eye.Normalized();
    const CVector3 up = CVector3(0.0f, 1.0f, 1.0f).Normalized();
    const auto OnFace = [&](float fX, float fZ) {
        return CVector3(fX, toEye.y * 0.5f + up.y * fZ, toEye.z * 0.5f + up.z * fZ);
    };
    struct SPoint
    {
        float fX;
        float fZ;
    };
    // Inside the disc on an opaque cell of the checker, inside it on a thinned cell, in the
    // flag's upper half, and on the frame beside the flag.
    const SPoint centre{0.05f, -0.05f};
    const SPoint thinned{0.15f, -0.05f};
    const SPoint upper{-0.4f, 0.25f};
    const SPoint frame{0.53f, 0.0f};

    pMarker->SetState(1);
    DrawScene("flag-marker", 60);
    EXPECT_TRUE(Near(AtWorld(OnFace(centre.fX, centre.fZ)), SWE_2, 6));
    EXPECT_TRUE(Near(AtWorld(OnFace(thinned.fX, thinned.fZ)), SWE_2, 6));
    EXPECT_TRUE(Near(AtWorld(OnFace(upper.fX, upper.fZ)), SWE_1, 6));
    EXPECT_TRUE(Near(AtWorld(OnFace(frame.fX, frame.fZ)), Rgb(20, 20, 20), 6));

    pMarker->SetState(CUnitFlagMarker::_STATE_RETREATING_);
    DrawScene("flag-marker-retreating", 60);
    EXPECT_TRUE(Near(AtWorld(OnFace(centre.fX, centre.fZ)), SWE_2, 6));
    // 72 / 255 of the flag over the grey ground.
    const float a = 72.0f / 255.0f;
    const std::uint32_t iThinned = Rgb(static_cast<std::uint32_t>(100 * a + 60 * (1 - a)),
                                       static_cast<std::uint32_t>(150 * a + 60 * (1 - a)),
                                       static_cast<std::uint32_t>(255 * a + 60 * (1 - a)));
    EXPECT_TRUE(Near(AtWorld(OnFace(thinned.fX, thinned.fZ)), iThinned, 8));
}

TEST_F(GameTypesPixelsTest, ALineOfTextShowsAFlagAfterTheAtSignAndACoinForTheGoldSign)
{
    auto* pFont = dynamic_cast<CQevBitmapFontType*>(_pGraphics->GetFont("Main_14"));
    ASSERT_NE(pFont, nullptr);
    _pGraphics->BeginFrame(false);
    _pGraphics->ClearToColor(0, 0, 0);
    CIntPair area;
    // The pen at (100, 50) from the top: the flag 23 x 11 from 3 below it, the coin 15 x 15
    // from the pen 24 further on; an unknown tag on the next line draws no flag.
    pFont->DrawScreenText("@SWE\xA4", 0, 0, CIntPair(100, 50), CIntPair(300, 0), 0, 0, area);
    pFont->DrawScreenText("@QQQ\xA4", 0, 0, CIntPair(100, 150), CIntPair(300, 0), 0, 0, area);
    _pGraphics->EndFrame();
    SaveFrame("text-icons");

    EXPECT_TRUE(Near(At(103, 54), SWE_1, 6));
    EXPECT_TRUE(Near(At(103, 62), SWE_3, 6));
    EXPECT_TRUE(Near(At(111, 58), SWE_2, 6));
    for (int x = 98; x < 126; ++x)
    {
        EXPECT_TRUE(Near(At(x, 52), Rgb(0, 0, 0), 2)) << x;
        EXPECT_TRUE(Near(At(x, 65), Rgb(0, 0, 0), 2)) << x;
    }
    EXPECT_TRUE(Near(At(131, 58), Rgb(236, 196, 64), 6));
    EXPECT_TRUE(Near(At(131, 158), Rgb(236, 196, 64), 6));
    for (int x = 98; x < 122; ++x)
        for (int y = 150; y < 166; ++y)
            EXPECT_TRUE(Near(At(x, y), Rgb(0, 0, 0), 2)) << x << ", " << y;
}
