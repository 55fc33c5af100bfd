// The 3D map on the OpenGL back end under SDL's offscreen driver: the bundled map effects
// build every technique world creation asks for, and a province's highlight lies exactly on
// its pixels of a fixture map seen from above. The frame is saved as a bitmap in the
// temporary folder (QEV_SCREENSHOT_DIR when set).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "map/mapfixture.h"
#include "maprender/graphicalmap.h"
#include "maprender/mapcamera.h"
#include "maprender/provincetype.h"
#include "pixeltest.h"
#include "render/effect.h"
#include "render/rendertest.h"
#include "render/renderview.h"

using namespace pixeltest;

namespace
{
// The window, the graphics settings, the render view and the clip-to-pixel arithmetic of the
// highlight test all take these two values. They have to agree, or the sampled pixels no longer
// match the map points they stand for.
constexpr int WIDTH = 512;
constexpr int HEIGHT = 384;

// Nothing is drawn here; the small window only provides a device on which the effects can be
// built.
class MapEffectsPixelsTest : public GlGraphicsTest
{
protected:
    void SetUp() override { Open("effects", 64, 64, "interface/map.gfx"); }
    void TearDown() override { Close(); }
};

// Builds its own window and graphics on top of the map fixture instead of using GlGraphicsTest.
// The map and camera stay null until the test has filled in and loaded its grid.
class MapHighlightPixelsTest : public CMapFixture
{
protected:
    void SetUp() override
    {
        CMapFixture::SetUp();
        _pWindow = OpenWindow("map", WIDTH, HEIGHT);
        // A fatal failure here skips the test body, but TearDown still runs; _pGraphics is then
        // null and deleting it does nothing.
        ASSERT_NE(_pWindow, nullptr);
        InstallSystemFactory(new CFileFactory());
        _settings.SetResolution(CIntPair(WIDTH, HEIGHT));
        _pGraphics = new CGraphics(_pWindow, &_settings, new CGlRenderSystem());
        AddProvinceTypeMakers(*_pGraphics);
        rendertest::ReadGfxText(*_pGraphics, "objectTypes = { provinceType = { name = \"Provinces\" } "
                                             "provinceWaterType = { name = \"ProvinceWater\" } }\n"
                                             "lightTypes = { lightType = { name = \"MapSetLight\" } }\n");
    }

    void TearDown() override
    {
        // The map and the camera were built on *_pGraphics, so they go before it, and the window
        // it was created on is closed after it.
        _pMap.reset();
        _pCamera.reset();
        delete _pGraphics;
        DeleteSystemFactory();
        CloseWindow(_pWindow);
        CMapFixture::TearDown();
    }

    SDL_Window* _pWindow = nullptr;
    CGraphicsSettings _settings;
    CGraphics* _pGraphics = nullptr;
    std::unique_ptr<CGraphicalMap> _pMap;
    std::unique_ptr<CMapCamera> _pCamera;
};
}

TEST_F(MapEffectsPixelsTest, TheMapEffectsBuildEveryTechniqueTheWorldAsksFor)
{
    struct SCase
    {
        const char* pFile;
        std::vector<const char*> apTechniques;
    };
    // Both terrain files are held to this same list of seven techniques.
    const std::vector<const char*> aTerrain = {"TerrainShader_Graphical", "TerrainShader_General", "TerrainShader_Border",
                                               "BeachShader_Graphical",   "BeachShader_General",   "PTIShader",
                                               "TreeShader"};
    const SCase aCases[] = {{"gfx\\FX\\terrain_2_0.fx", aTerrain},
                            {"gfx\\FX\\terrain_1_1.fx", aTerrain},
                            {"gfx\\FX\\mapobject.fx", {"MapObjectShader"}},
                            {"gfx\\FX\\water.fx", {"WaterShader_2_0", "WaterShader_1_1"}}};
    CEffectHandler& effects = _pGraphics->GetEffectHandler();
    for (const SCase& test : aCases)
    {
        CEffect* pEffect = effects.GetEffect(effects.LoadEffect(test.pFile, test.pFile, _pGraphics->GetDevice()));
        ASSERT_NE(nullptr, pEffect) << test.pFile;
        // The exact count works together with the name look-ups below: seven distinct names found
        // among seven techniques leave no room for an unlisted one. A technique added to an effect
        // file therefore has to be added to the table too.
        EXPECT_EQ(static_cast<std::int32_t>(test.apTechniques.size()), pEffect->GetTechniqueCount()) << test.pFile;
        std::int32_t iValid = 0;
        // Starting from -1 makes index 0 a candidate, and a negative result ends the walk. The
        // count reaches the total only if no technique was skipped as invalid.
        for (std::int32_t i = pEffect->FindNextValidTechnique(-1); i >= 0; i = pEffect->FindNextValidTechnique(i))
            ++iValid;
        EXPECT_EQ(pEffect->GetTechniqueCount(), iValid) << test.pFile;
        for (const char* pName : test.apTechniques)
            EXPECT_LE(0, pEffect->GetTechniqueByName(pName)) << test.pFile << " " << pName;
    }
    // Checked after the loop, so that messages logged while loading any of the four files are
    // covered.
    for (const CMemoryLogTarget::SEntry& entry : _pLog->GetEntries())
        EXPECT_EQ(CString::npos, entry._sText.Find(CString("failed"))) << entry._sText;
}

TEST_F(MapHighlightPixelsTest, TheHighlightLiesOnTheProvincesPixels)
{
    // 20 x 10: land 1 left of x 10, land 2 right of it, sea 3 in the last three rows.
    _iWidth = 20;
    _iHeight = 10;
    // Four ids, 0 to 3; with the sea starting at 3, provinces 1 and 2 are land.
    _iMaxProvinces = 4;
    _iSeaStarts = 3;
    _aGrid.clear();
    // Row by row, so map pixel (x, y) is element y * 20 + x: (10, 0) is element 10 and belongs to
    // province 2, while (10, 7) is element 150 and is sea.
    for (int y = 0; y < _iHeight; ++y)
        for (int x = 0; x < _iWidth; ++x)
            _aGrid.push_back(y >= 7 ? 3 : x < 10 ? 1 : 2);
    _sDefinitions = DefaultDefinitions();
    _sContinents = "europe = { 1 2 }\n";
    Load();
    _pMap = std::make_unique<CGraphicalMap>(*_pGraphics);
    _pCamera = std::make_unique<CMapCamera>(*_pGraphics);
    // This map point is the one the test takes to lie at the world's origin, where the view looks;
    // the lambda below subtracts the same 10 and 4.
    _pCamera->SetPosition(CMapCamera::SPosition{10.0f, 4.0f});
    _pCamera->SetHeight(40.0f);
    // Straight down onto the map, 20 above it: about 33 map pixels across the screen.
    CRenderView view(CPoint16(0, 0), CPoint16(WIDTH, HEIGHT), CVector3(0.0f, 20.0f, 0.0f), CVector3(0.0f, 0.0f, 0.0f),
                     CVector3(0.0f, 0.0f, 1.0f), false, 1.2f, static_cast<float>(WIDTH) / HEIGHT, 1.0f, 100.0f, true);
    _pMap->SetView(&view);
    _pMap->Update(*_pCamera, view);
    _pMap->SetHighlightedProvince(2);
    _pGraphics->BeginFrame(false);
    // Black is also what the unlit cases expect, so whatever is drawn there must stay within the
    // tolerance of black.
    _pGraphics->ClearToColor(0, 0, 0);
    _pMap->Render(*_pCamera, view);
    _pGraphics->EndFrame();
    std::vector<std::uint32_t> aPixels;
    std::uint32_t iWidth = 0, iHeight = 0;
    ASSERT_TRUE(_pGraphics->GetDevice()->ReadPixels(aPixels, iWidth, iHeight));
    _pGraphics->SaveScreenshot(CString(ScreenshotPath("map-highlight").string()));
    // Where map points fall on the screen.
    const CMatrix4 viewProjection = *view.GetCamera()->GetViewMatrix() * *view.GetCamera()->GetProjectionMatrix();
    // Maps a map point to its pixel: map y becomes world z, and clip y is flipped because it grows
    // upwards while rows count downwards. Map point (10, 4) becomes the origin, clip (0, 0), and
    // so pixel (256, 192). There is no bounds check, so the points passed must be in view.
    const auto at = [&](float fMapX, float fMapY) {
        const CVector3 clip = CVector3(fMapX - 10.0f, 0.0f, fMapY - 4.0f).TransformCoord(viewProjection);
        const int x = static_cast<int>((clip.x + 1.0f) * 0.5f * WIDTH);
        const int y = static_cast<int>((1.0f - clip.y) * 0.5f * HEIGHT);
        return aPixels[static_cast<std::size_t>(y) * iWidth + static_cast<std::size_t>(x)];
    };
    struct SCase
    {
        float fX, fY;
        // Chooses between grey 0x18 (24) and black. With a tolerance of 2 no pixel can pass for
        // both. The pairs 9.7 and 9.3 in x, and 6.3 and 6.8 in y, pin the highlight's edges to
        // within half a map pixel.
        bool bLit;
    };
    // Province 2's pixels x 10..19, y 0..6 are drawn from x 9.5 and down to y 6.5.
    for (const SCase& test : {SCase{14.0f, 3.0f, true}, SCase{9.7f, 3.0f, true}, SCase{10.0f, 6.3f, true},
                              SCase{9.3f, 3.0f, false}, SCase{5.0f, 3.0f, false}, SCase{14.0f, 6.8f, false},
                              SCase{14.0f, 8.0f, false}})
        EXPECT_TRUE(Near(at(test.fX, test.fY), test.bLit ? Rgb(0x18, 0x18, 0x18) : Rgb(0, 0, 0), 2))
            << test.fX << " " << test.fY;
}
