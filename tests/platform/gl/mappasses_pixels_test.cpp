// The map's render passes on the OpenGL back end under SDL's offscreen driver, on a fixture
// map of flat land with a river, with the bundled world's effects, textures and name font,
// the light straight down: the political colours of a province and of an occupied one, the
// sea in the water's colour, the terrain mode's tile, a name text on its label's pixels, the
// trees drawn just below height 100 but not above it, and the country border, the river and
// the beach at height 60; a town, an idle army with its marker and a marching army's arrow at
// height 60. The frames are saved as bitmaps in the temporary
// folder (QEV_SCREENSHOT_DIR when set).
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "database/countrytag.h"
#include "gamestate/gamestate.h"
#include "map/mapfixture.h"
#include "maprender/arrowsegment.h"
#include "maprender/flagatlas.h"
#include "maprender/mapunitgraphics.h"
#include "maprender/movearrow.h"
#include "maprender/unitflagmarker.h"
#include "military/army.h"
#include "province/province.h"
#include "province/selection.h"
#include "maprender/bordermanager.h"
#include "maprender/graphicalmap.h"
#include "maprender/mapcamera.h"
#include "maprender/provincemanager.h"
#include "maprender/provincegfx.h"
#include "maprender/provincetype.h"
#include "pixeltest.h"
#include "platform/glhardwareprobe.h"
#include "render/effect.h"
#include "render/effecthandler.h"
#include "render/renderview.h"
#include "render/rendertest.h"
#include "shell/qevsettings.h"

using namespace pixeltest;

namespace
{
constexpr int WIDTH = 512;
constexpr int HEIGHT = 384;

std::string ReadBundled(const std::filesystem::path& relative)
{
    std::ifstream stream(std::filesystem::path(QEV_GAME_DIR) / relative, std::ios::binary);
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

int Distance(std::uint32_t a, std::uint32_t b)
{
    int iSum = 0;
    for (int iShift : {16, 8, 0})
        iSum += std::abs(static_cast<int>((a >> iShift) & 0xFF) - static_cast<int>((b >> iShift) & 0xFF));
    return iSum;
}

class MapPassesPixelsTest : public CMapFixture
{
protected:
    void SetUp() override
    {
        CMapFixture::SetUp();
        // 60 x 40 of flat land well above the sea: province 1 left of x 30, 2 right of it,
        // the sea zone 3 in the last ten rows; pines on the plains.
        _iWidth = 60;
        _iHeight = 40;
        _iMaxProvinces = 4;
        _iSeaStarts = 3;
        _aGrid.clear();
        for (int y = 0; y < _iHeight; ++y)
            for (int x = 0; x < _iWidth; ++x)
                _aGrid.push_back(y >= 30 ? 3 : x < 30 ? 1 : 2);
        _aHeights.assign(static_cast<std::size_t>(_iWidth * _iHeight), 0);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < _iWidth; ++x)
                _aHeights[static_cast<std::size_t>(y * _iWidth + x)] = 40;
        _sDefinitions = DefaultDefinitions();
        _sContinents = "europe = { 1 2 }\n";
        _sTerrain = "plains = { color = { 0 2 } movement_cost = 1.0 tree = \"pine\" }\n"
                    "ocean = { color = { 1 } is_water = yes movement_cost = 0.5 }\n";
        _sTrees = "pine = { texture = \"gfx/map/tree_pine.tga\" tree_density = 0.3 }\n";
        // A river from a source at (52, 6) straight down to the sea.
        std::vector<std::uint8_t> aRivers(static_cast<std::size_t>(_iWidth * _iHeight), 255);
        for (int y = 6; y <= 30; ++y)
            aRivers[static_cast<std::size_t>(y * _iWidth + 52)] = y == 6 ? 0 : 6;
        _sRiversBmp = MapTest::Bmp8(_iWidth, _iHeight, aRivers);
        // What the map draws with, from the bundled world.
        for (const char* pFile : {"gfx/FX/terrain_2_0.fx", "gfx/FX/terrain_1_1.fx", "gfx/FX/water.fx", "gfx/FX/mapobject.fx",
                                  "gfx/FX/borders_2_0.fx", "gfx/FX/beach.fx", "gfx/FX/river.fx", "gfx/test/shore.tga",
                                  "gfx/test/shore_alpha.tga",
                                  "gfx/fonts/tahoma_60.fnt", "gfx/fonts/tahoma_60.tga", "map/gfx/map/tree_pine.tga",
                                  "gfx/FX/movearrow.fx", "gfx/striped.tga", "gfx/flags/SWE.tga"})
            _game.Put(pFile, ReadBundled(pFile));
        // The bundled town and soldier the map objects show, as the folder's types name them.
        std::string sModelTypes = "objectTypes = {\n";
        for (const char* pModel : {"dozirori_city_1_1", "dozirori_1_idle", "dozirori_1_walk", "dozirori_1_fire"})
        {
            const std::string sFile = std::string("gfx/anims/") + pModel + ".zyva";
            _game.Put(sFile, ReadBundled(sFile));
            sModelTypes += std::string("animatedType = { name = \"") + pModel + "\" xfile = \"" + sFile + "\" }\n";
        }
        for (const char* pSkin : {"gfx/anims/dozirori_city.dds", "gfx/anims/dozirori_1.dds"})
            _game.Put(pSkin, ReadBundled(pSkin));
        // The movement arrow of the bundled objects.gfx.
        const std::string sObjects = ReadBundled("interface/objects.gfx");
        const std::size_t iArrow = sObjects.find("arrowType = {");
        sModelTypes += sObjects.substr(iArrow, sObjects.find('}', sObjects.find("effect", iArrow)) - iArrow + 1) + "\n}\n";
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(QEV_GAME_DIR) / "map" / "terrain"))
            if (entry.is_regular_file())
                _game.Put("map/terrain/" + entry.path().filename().string(),
                          ReadBundled(std::filesystem::path("map") / "terrain" / entry.path().filename()));

        _pWindow = OpenWindow("map passes", WIDTH, HEIGHT);
        ASSERT_NE(_pWindow, nullptr);
        InstallSystemFactory(new CFileFactory());
        _settings.SetResolution(CIntPair(WIDTH, HEIGHT));
        // Single samples, as a software renderer draws by default, whatever detection an
        // earlier test ran.
        _settings.Multisampling() = 0;
        _pGraphics = new CGraphics(_pWindow, &_settings, new CGlRenderSystem());
        AddProvinceTypeMakers(*_pGraphics);
        rendertest::ReadGfxText(*_pGraphics, "objectTypes = { provinceType = { name = \"Provinces\" } "
                                             "provinceWaterType = { name = \"ProvinceWater\" } }\n"
                                             "lightTypes = { lightType = { name = \"MapSetLight\" light = \"DirectionalLight\" "
                                             "diffuse = { 1 1 1 1 } ambient = { 0 0 0 1 } direction = { 0 -1 0 } } }\n"
                                             "bitmapfonts = { bitmapfont = { name = \"tahoma_60\" fontName = \"tahoma_60\" "
                                             "color = 0xFFFFFFFF } }\n");
        EXPECT_TRUE(rendertest::ReadGfxText(*_pGraphics, sModelTypes).IsEmpty()) << sModelTypes;
        _pGraphics->LoadAllTypes();
        _iSavedMask = GetQevSettings().GetMapRenderingOptions().GetLayerMask();
        _iSavedMode = GetQevSettings().GetMapRenderingOptions().GetMapMode();
        Load();
        _pMap = std::make_unique<CGraphicalMap>(*_pGraphics);
        _pCamera = std::make_unique<CMapCamera>(*_pGraphics);
    }

    void TearDown() override
    {
        GetQevSettings().GetMapRenderingOptions().SetLayerMask(_iSavedMask);
        GetQevSettings().GetMapRenderingOptions().SetMapMode(_iSavedMode);
        _pMap.reset();
        _pCamera.reset();
        delete _pGraphics;
        DeleteSystemFactory();
        CloseWindow(_pWindow);
        CMapFixture::TearDown();
    }

    // One frame of the map through its own camera, at a map point and height, in a mode
    // with a layer mask, read back into the pixels. Frames are drawn until the name texts
    // have streamed in, the test's clock moved by the seconds between them.
    void Draw(const char* pName, float fX, float fZ, float fHeight, std::int32_t iMode, std::uint32_t iMask, int iFrames = 1,
              double fSecondsBetweenFrames = 0.0)
    {
        GetQevSettings().GetMapRenderingOptions().SetMapMode(iMode);
        GetQevSettings().GetMapRenderingOptions().SetLayerMask(iMask);
        _pCamera->SetPosition(CMapCamera::SPosition{fX, fZ});
        _pCamera->SetHeight(fHeight);
        _view = CRenderView(WIDTH, HEIGHT);
        _view.SetCamera(*_pCamera);
        _view.UpdateViewFrustum();
        _pMap->SetView(&_view);
        for (int i = 0; i < iFrames; ++i)
        {
            if (i > 0)
                Ticks().Advance(fSecondsBetweenFrames);
            _pMap->Update(*_pCamera, _view);
            _pGraphics->BeginFrame(false);
            _pGraphics->ClearToColor(0, 0, 0);
            _pMap->Render(*_pCamera, _view);
            _pGraphics->EndFrame();
        }
        std::uint32_t iWidth = 0, iHeight = 0;
        ASSERT_TRUE(_pGraphics->GetDevice()->ReadPixels(_aPixels, iWidth, iHeight));
        _pGraphics->SaveScreenshot(CString(ScreenshotPath(pName).string()));
        _pGraphics->Present();
    }

    // The pixel where a map point at a height shows through the camera of the last frame.
    std::uint32_t At(float fMapX, float fMapY, float fY = 1.3f) const
    {
        CRenderView view = _view;
        const CMatrix4 viewProjection = *view.GetCamera()->GetViewMatrix() * *view.GetCamera()->GetProjectionMatrix();
        const CMapCamera::SPosition& position = _pCamera->GetPosition();
        const CVector3 clip = CVector3(fMapX - position.x, fY, fMapY - position.z).TransformCoord(viewProjection);
        const int x = std::clamp(static_cast<int>((clip.x + 1.0f) * 0.5f * WIDTH), 0, WIDTH - 1);
        const int y = std::clamp(static_cast<int>((1.0f - clip.y) * 0.5f * HEIGHT), 0, HEIGHT - 1);
        return _aPixels[static_cast<std::size_t>(y) * WIDTH + static_cast<std::size_t>(x)];
    }

    // The water moves with the clock between two frames: only land pixels count.
    static bool IsWater(std::uint32_t iPixel) { return (iPixel & 0xFF) > ((iPixel >> 8) & 0xFF); }

    std::size_t CountDifferent(const std::vector<std::uint32_t>& aOther) const
    {
        std::size_t iCount = 0;
        for (std::size_t i = 0; i < _aPixels.size() && i < aOther.size(); ++i)
            iCount += Distance(_aPixels[i], aOther[i]) > 6 && !IsWater(_aPixels[i]) && !IsWater(aOther[i]) ? 1 : 0;
        return iCount;
    }

    SDL_Window* _pWindow = nullptr;
    CGraphicsSettings _settings;
    CGraphics* _pGraphics = nullptr;
    std::unique_ptr<CGraphicalMap> _pMap;
    std::unique_ptr<CMapCamera> _pCamera;
    CRenderView _view;
    std::vector<std::uint32_t> _aPixels;
    std::uint32_t _iSavedMask = 0xFFFF;
    std::int32_t _iSavedMode = 0;
};
}

TEST_F(MapPassesPixelsTest, PoliticalColoursOwnerOccupierAndTheSea)
{
    const std::uint32_t iRed = 0xFFC02020u, iBlue = 0xFF2040C0u, iYellow = 0xFFE0D020u;
    _pMap->GetProvinceGfx(1)->SetColor1(iRed);
    _pMap->GetProvinceGfx(1)->SetColor2(iRed);
    _pMap->GetProvinceGfx(2)->SetColor1(iBlue);
    _pMap->GetProvinceGfx(2)->SetColor2(iYellow);
    _pMap->RebuildColorLayer();
    Draw("map-political", 30.0f, 0.0f, 110.0f, 2, 0xffbe);
    // Province 1 in its owner's colour: the light is straight down on flat land.
    EXPECT_LE(Distance(At(15.0f, 15.0f), iRed), 12) << std::hex << At(15.0f, 15.0f);
    // The occupied province shows both colours in its bands.
    int iBlueSeen = 0, iYellowSeen = 0;
    for (float fX = 35.0f; fX < 55.0f; fX += 0.25f)
    {
        iBlueSeen += Distance(At(fX, 15.0f), iBlue) <= 12 ? 1 : 0;
        iYellowSeen += Distance(At(fX, 15.0f), iYellow) <= 12 ? 1 : 0;
    }
    EXPECT_GT(iBlueSeen, 5);
    EXPECT_GT(iYellowSeen, 5);
    // The sea in the water's colour: blue over green over red.
    const std::uint32_t iSea = At(30.0f, 36.0f, 0.3f);
    EXPECT_GT(iSea & 0xFF, (iSea >> 8) & 0xFF) << std::hex << iSea;
    EXPECT_GT((iSea >> 8) & 0xFF, (iSea >> 16) & 0xFF) << std::hex << iSea;
}

TEST_F(MapPassesPixelsTest, TheTerrainModeShowsTheTerrainsTile)
{
    Draw("map-terrain", 30.0f, 0.0f, 110.0f, 0, 0xffff);
    // The plains' tile, a fill of (156, 179, 90) with its grain.
    int iNear = 0;
    for (float fX = 5.0f; fX < 25.0f; fX += 1.0f)
        iNear += Distance(At(fX, 15.0f), Rgb(156, 179, 90)) <= 60 ? 1 : 0;
    EXPECT_GE(iNear, 12);
}

TEST_F(MapPassesPixelsTest, ANameTextCoversItsLabelsPixels)
{
    const std::uint32_t iMask = 0xffff & ~0x01u;
    // A text streamed in fades in over 1.5 seconds: by the last frame every one is whole.
    Draw("map-no-names", 15.0f, 0.0f, 40.0f, 0, iMask & ~0x08u, 4, 1.5);
    const std::vector<std::uint32_t> aWithout = _aPixels;
    Draw("map-names", 15.0f, 0.0f, 40.0f, 0, iMask, 4, 1.5);
    // The screen rectangles of the drawn texts' meshes, from their vertices.
    CRenderView view = _view;
    const CMatrix4 viewProjection = *view.GetCamera()->GetViewMatrix() * *view.GetCamera()->GetProjectionMatrix();
    const CProvinceManager& manager = _pMap->GetProvinceManager();
    struct SBox
    {
        int x0 = WIDTH, y0 = HEIGHT, x1 = -1, y1 = -1;
    };
    std::vector<SBox> aBoxes;
    for (std::int32_t i = 0; i < CProvinceManager::_TEXT_SLOTS_; ++i)
    {
        const CProvinceManager::STextSlot& slot = manager.GetTextSlot(i);
        if (!slot._bInUse || slot._pText->_afVertices.empty())
            continue;
        const CMapBlock& block = manager.GetBlock(slot._pText->_iBlock);
        SBox box;
        for (std::size_t v = 0; v + 4 < slot._pText->_afVertices.size(); v += 5)
        {
            const float* p = &slot._pText->_afVertices[v];
            const CVector3 clip = (CVector3(p[0], p[1], p[2]) * 1.0f).TransformCoord(block._relativeMatrix * viewProjection);
            const int x = static_cast<int>((clip.x + 1.0f) * 0.5f * WIDTH);
            const int y = static_cast<int>((1.0f - clip.y) * 0.5f * HEIGHT);
            box = SBox{std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x), std::max(box.y1, y)};
        }
        aBoxes.push_back(box);
    }
    ASSERT_FALSE(aBoxes.empty());
    // The beach strip along the coast (row 30) washes with the clock, as the water does.
    const auto screenY = [&](float fMapY) {
        const CVector3 clip = CVector3(0.0f, 0.31f, fMapY - _pCamera->GetPosition().z).TransformCoord(viewProjection);
        return static_cast<int>((1.0f - clip.y) * 0.5f * HEIGHT);
    };
    const int iBeachTop = std::min(screenY(28.8f), screenY(31.2f)), iBeachBottom = std::max(screenY(28.8f), screenY(31.2f));
    std::size_t iInside = 0, iOutside = 0;
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x)
        {
            const std::size_t iAt = static_cast<std::size_t>(y) * WIDTH + static_cast<std::size_t>(x);
            if (Distance(_aPixels[iAt], aWithout[iAt]) <= 6 || (IsWater(aWithout[iAt]) && IsWater(_aPixels[iAt]))
                || (y >= iBeachTop && y <= iBeachBottom))
                continue;
            const bool bIn = std::any_of(aBoxes.begin(), aBoxes.end(), [x, y](const SBox& box) {
                return x >= box.x0 - 1 && x <= box.x1 + 1 && y >= box.y0 - 1 && y <= box.y1 + 1;
            });
            (bIn ? iInside : iOutside) += 1;
        }
    EXPECT_GT(iInside, 50u);
    EXPECT_EQ(0u, iOutside);
}

TEST_F(MapPassesPixelsTest, TreesShowUpToHeightOneHundredButNotAboveIt)
{
    const std::uint32_t iAll = 0xffff & ~0x08u;
    // Just below 100 the trees are drawn at their faintest (alpha 32; the draw pass draws
    // them only below 100, where their alpha would be 31).
    Draw("map-trees-100", 15.0f, 0.0f, 99.9f, 0, iAll);
    const std::vector<std::uint32_t> aWith = _aPixels;
    Draw("map-no-trees-100", 15.0f, 0.0f, 99.9f, 0, iAll & ~0x01u);
    EXPECT_GT(CountDifferent(aWith), 20u);
    Draw("map-trees-100.5", 15.0f, 0.0f, 100.5f, 0, iAll);
    const std::vector<std::uint32_t> aAbove = _aPixels;
    Draw("map-no-trees-100.5", 15.0f, 0.0f, 100.5f, 0, iAll & ~0x01u);
    EXPECT_EQ(0u, CountDifferent(aAbove));
}

TEST_F(MapPassesPixelsTest, TheCountryBorderTheRiverAndTheBeachShowAtHeightSixty)
{
    // The borders are drawn on shader model 2 hardware: the map again on the device's own caps.
    CGlHardwareProbe probe;
    _settings.DetectHardware(probe);
    _pMap.reset();
    _pMap = std::make_unique<CGraphicalMap>(*_pGraphics);
    const std::uint32_t iRed = 0xFFC02020u, iBlue = 0xFF2040C0u;
    _pMap->GetProvinceGfx(1)->SetColor1(iRed);
    _pMap->GetProvinceGfx(1)->SetColor2(iRed);
    _pMap->GetProvinceGfx(2)->SetColor1(iBlue);
    _pMap->GetProvinceGfx(2)->SetColor2(iBlue);
    _pMap->RebuildColorLayer();
    // Provinces 1 and 2 of two owners: a country edge along x = 29.5.
    CBorderManager* pBorders = _pMap->GetProvinceManager().GetBorderManager();
    ASSERT_NE(nullptr, pBorders);
    CEffect* pEffect = _pGraphics->GetEffectHandler().GetEffectByKey("Borders");
    ASSERT_NE(nullptr, pEffect);
    EXPECT_TRUE(pEffect->ValidateTechnique(pEffect->GetTechniqueByName("ProvinceBorderShader")));
    EXPECT_TRUE(_pMap->GetProvinceManager().HasShaderModel2());
    pBorders->SetOwnerIndex([](std::int32_t iId) { return iId; });
    pBorders->UpdateRegions(1, {CIntRect(CIntPair(1, 1), CIntPair(_iWidth - 2, _iHeight - 2))}, false);

    const std::uint32_t iAll = 0xffbe;
    Draw("map-borders-60", 40.0f, -10.0f, 60.0f, 2, iAll);
    const std::uint32_t iEdge = At(29.5f, 15.0f, 0.31f);
    EXPECT_GT((iEdge >> 16) & 0xFF, 120u) << std::hex << iEdge;
    EXPECT_LT((iEdge >> 8) & 0xFF, 60u) << std::hex << iEdge;
    EXPECT_LT(iEdge & 0xFF, 60u) << std::hex << iEdge;
    // Inside a province the fill.
    EXPECT_LE(Distance(At(20.0f, 15.0f), iRed), 12) << std::hex << At(20.0f, 15.0f);
    EXPECT_LE(Distance(At(40.0f, 15.0f), iBlue), 12) << std::hex << At(40.0f, 15.0f);
    // The river in its body's colour, over province 2's fill.
    const std::uint32_t iRiver = At(52.0f, 18.0f, 1.5f);
    EXPECT_GT(iRiver & 0xFF, 100u) << std::hex << iRiver;
    EXPECT_GT((iRiver >> 8) & 0xFF, 60u) << std::hex << iRiver;
    EXPECT_GT(Distance(iRiver, iBlue), 60) << std::hex << iRiver;
    // The beach along the coast: sand, redder than the sea beside it.
    const std::uint32_t iBeach = At(20.0f, 30.0f, 0.31f);
    const std::uint32_t iSea = At(20.0f, 35.0f, 0.3f);
    EXPECT_GT((iBeach >> 16) & 0xFF, (iBeach & 0xFF) + 20) << std::hex << iBeach;
    EXPECT_GT(iSea & 0xFF, (iSea >> 16) & 0xFF) << std::hex << iSea;

    // Without the borders and the rivers those pixels show the fills.
    Draw("map-no-borders-60", 40.0f, -10.0f, 60.0f, 2, iAll & ~0x280u);
    EXPECT_GT(Distance(At(29.5f, 15.0f, 0.31f), iEdge), 60) << std::hex << At(29.5f, 15.0f, 0.31f);
    EXPECT_LE(Distance(At(52.0f, 18.0f, 1.5f), iBlue), 20) << std::hex << At(52.0f, 18.0f, 1.5f);
}

// The border pass draws rectangles over the texels that draw something, and they show what
// the view's whole quad shows: the country edge, and the shades of a running game's fog (province
// 2) and terra incognita (the sea), at the heights of the hard and of the soft lines, and with
// the camera by the map's west end, where the view reaches across the seam.
TEST_F(MapPassesPixelsTest, TheBorderRectanglesDrawWhatTheWholeViewDraws)
{
    CGlHardwareProbe probe;
    _settings.DetectHardware(probe);
    _pMap.reset();
    _pMap = std::make_unique<CGraphicalMap>(*_pGraphics);
    CBorderManager* pBorders = _pMap->GetProvinceManager().GetBorderManager();
    ASSERT_NE(nullptr, pBorders);
    ASSERT_LT(_pGraphics->GetPresentParameters()._iMultiSampleType, 2);
    pBorders->SetOwnerIndex([](std::int32_t iId) { return iId; });
    GetGameState().SetNotifyScreen(true);
    GetMapLogic()->GetProvinceTemplate(2)->_bFogOfWar = true;
    GetMapLogic()->GetProvinceTemplate(3)->_bTerraIncognita = true;
    pBorders->UpdateRegions(3, {CIntRect(CIntPair(1, 1), CIntPair(_iWidth - 2, _iHeight - 2))}, false);
    struct SView
    {
        const char* _pName;
        float x, z, fHeight;
    };
    // Each view's plane starts at the texture's first row: the pass draws nothing off the texture.
    const SView aViews[] = {{"20", 30.0f, 8.0f, 20.0f}, {"60", 40.0f, 15.0f, 60.0f}, {"110", 30.0f, 25.0f, 110.0f},
                            {"seam", 3.0f, 15.0f, 60.0f}};
    for (const SView& view : aViews)
    {
        SCOPED_TRACE(view._pName);
        // No names: they fade in from frame to frame.
        const std::uint32_t iAll = 0xffbe & ~0x08u;
        Draw((std::string("map-border-none-") + view._pName).c_str(), view.x, view.z, view.fHeight, 2, iAll & ~0x200u);
        const std::vector<std::uint32_t> aNone = _aPixels;
        pBorders->SetMostQuads(CBorderManager::_MOST_QUADS_);
        Draw((std::string("map-border-rectangles-") + view._pName).c_str(), view.x, view.z, view.fHeight, 2, iAll);
        const std::int32_t iQuads = pBorders->GetLastQuadCount();
        const std::vector<std::uint32_t> aRectangles = _aPixels;
        pBorders->SetMostQuads(0);
        Draw((std::string("map-border-whole-") + view._pName).c_str(), view.x, view.z, view.fHeight, 2, iAll);
        std::size_t iDrawn = 0, iDifferent = 0;
        for (std::size_t i = 0; i < _aPixels.size(); ++i)
        {
            iDrawn += Distance(_aPixels[i], aNone[i]) > 6 ? 1 : 0;
            // The water's waves may move a step between the frames.
            iDifferent += Distance(_aPixels[i], aRectangles[i]) > 6 ? 1 : 0;
        }
        EXPECT_GT(iQuads, 0);
        EXPECT_LE(iQuads, static_cast<std::int32_t>(CBorderManager::_MOST_QUADS_));
        // The lines and the shades cover a good part of the picture.
        EXPECT_GT(iDrawn, _aPixels.size() / 10) << iDrawn;
        // Pixel for pixel, but for a rare one on a rectangle's edge whose coordinate rounds
        // the other way.
        EXPECT_LE(iDifferent, iDrawn / 10000) << "of " << iDrawn << " drawn, with " << iQuads << " rectangles";
    }
    pBorders->SetMostQuads(CBorderManager::_MOST_QUADS_);
    GetGameState().SetNotifyScreen(false);
}

TEST_F(MapPassesPixelsTest, ATownAnIdleArmyWithItsMarkerAndAMarchingArmysArrowShowAtHeightSixtyTheArrowAlsoFromOneHundredAndTen)
{
    CreateProvinceList(*GetMapLogic());
    GetGameState().SetProvinces(GetProvinceList());
    SetCurrentGraphicalMap(_pMap.get());
    CFlagAtlas atlas;
    CFlagAtlas::SFolders folders;
    folders._sCacheFolder = CString("gfx\\flags");
    folders._sBasePath = CString("gfx");
    atlas.Load(folders, {CString("---"), CString("SWE")}, *_pGraphics->GetDevice(), true);
    _pMap->SetFlagAtlas(&atlas);
    const CCountryTag sweden("SWE", 1);
    for (std::int32_t iId : {1, 2})
    {
        _pMap->GetProvinceGfx(iId)->SetColor1(0xFF2040C0u);
        _pMap->GetProvinceGfx(iId)->SetColor2(0xFF2040C0u);
    }
    _pMap->RebuildColorLayer();
    struct SPoint
    {
        float x, z, y;
    };
    SPoint town{}, army{}, marker{}, arrow{};
    std::vector<std::uint32_t> aOn;
    {
        // Province 1's town at its city point.
        CProvince& one = *CProvince::FindProvince(1);
        one.SetController(sweden, CDate(), false);
        CProvinceGfx& record = *_pMap->GetProvinceGfx(1);
        record.GetProvinceObject()->SetInView(true);
        record.GetTemplate()->_city = CMapPoint(20.0f, 22.0f);
        for (int i = 0; i < 150; ++i)
            record.Update(*_pGraphics, nullptr, *_pMap, false);
        ASSERT_NE(nullptr, record.GetCityModel());
        town = SPoint{20.0f, 22.0f, _pMap->GetTerrainHeight(20.0f, 22.0f)};
        // An idle army in province 2, away from the border paths.
        CProvinceTemplate& two = *GetMapLogic()->GetProvinceTemplate(2);
        two._unitPosition = CIntPoint(46, 22);
        two.ComputeMarkerAnchors();
        CArmy idle;
        idle.SetOwnerTag(sweden);
        idle.PlaceModel(CProvince::FindProvince(2));
        idle.UpdateGraphics();
        ASSERT_NE(nullptr, _pMap->GetUnitGraphics().GetModel(&idle));
        army = SPoint{46.0f, 22.0f, _pMap->GetTerrainHeight(46.0f, 22.0f)};
        const CMapUnitGraphics::SProvinceMarkers* pMarkers = _pMap->GetUnitGraphics().GetProvinceMarkers(2);
        ASSERT_NE(nullptr, pMarkers);
        CUnitFlagMarker* pMarker = pMarkers->_aTable[0][0]._pMarker;
        ASSERT_NE(nullptr, pMarker);
        const CMatrix4& local = *pMarker->GetLocalMatrix();
        marker = SPoint{static_cast<float>(two.GetCentre().x) + local.m[3][0],
                        static_cast<float>(two.GetCentre().y) + local.m[3][2], local.m[3][1]};
        // A selected army of province 1 ordered into province 2 shows its arrow.
        CArmy marcher;
        marcher.SetOwnerTag(sweden);
        marcher.PlaceModel(&one);
        CSelection selection;
        selection.Add(&marcher);
        marcher.SetPath({2}, true);
        CMoveArrow* pArrow = _pMap->GetUnitGraphics().GetMoveArrow(&marcher);
        ASSERT_NE(nullptr, pArrow);
        ASSERT_EQ(1u, pArrow->GetSegments().size());
        // The ribbon's middle, a third of the way: relative to the centre of province 2.
        const CArrowSegment::SRibbon& ribbon = pArrow->GetSegments()[0]->GetRibbon();
        ASSERT_GE(ribbon._aPositions.size(), 10u);
        const std::size_t iMiddle = (ribbon._aPositions.size() / 3) & ~static_cast<std::size_t>(1);
        const CVector3 a = ribbon._aPositions[iMiddle], b = ribbon._aPositions[iMiddle + 1];
        arrow = SPoint{static_cast<float>(two.GetCentre().x) + (a.x + b.x) * 0.5f,
                       static_cast<float>(two.GetCentre().y) + (a.z + b.z) * 0.5f, a.y};

        const std::uint32_t iAll = 0xffbe & ~0x08u;
        // From the start zoom too, where flags stand in for the units: the arrow's red shows.
        Draw("map-arrow-110", 30.0f, -10.0f, 110.0f, 2, iAll, 3);
        const std::uint32_t iFar = At(arrow.x, arrow.z, arrow.y);
        EXPECT_GT((iFar >> 16) & 0xFF, ((iFar >> 8) & 0xFF) + 50) << "no arrow from height 110: " << std::hex << iFar;
        Draw("map-objects-60", 30.0f, -10.0f, 60.0f, 2, iAll, 3);
        aOn = _aPixels;
        Draw("map-no-objects-60", 30.0f, -10.0f, 60.0f, 2, iAll & ~0x20u, 3);
        selection.Clear();
    }
    GetGameState().SetProvinces({});
    ReleaseProvinceList();
    _pMap->SetFlagAtlas(nullptr);

    // Something stands up from the ground over each point: a pixel just above it differs.
    const std::vector<std::uint32_t> aOff = _aPixels;
    const auto largestChange = [&](const SPoint& point, float fRise) {
        int iBest = 0;
        for (float fUp = 0.0f; fUp <= fRise; fUp += 0.25f)
            for (float fDX = -0.5f; fDX <= 0.5f; fDX += 0.25f)
            {
                _aPixels = aOn;
                const std::uint32_t iOn = At(point.x + fDX, point.z, point.y + fUp);
                _aPixels = aOff;
                iBest = std::max(iBest, Distance(iOn, At(point.x + fDX, point.z, point.y + fUp)));
            }
        return iBest;
    };
    EXPECT_GT(largestChange(town, 1.0f), 40) << "the town";
    EXPECT_GT(largestChange(army, 1.5f), 40) << "the idle army";
    EXPECT_GT(largestChange(marker, 0.5f), 40) << "the army's marker";
    // The arrow's ribbon in its red over the blue fill of the political mode.
    _aPixels = aOn;
    const std::uint32_t iArrow = At(arrow.x, arrow.z, arrow.y);
    EXPECT_GT((iArrow >> 16) & 0xFF, ((iArrow >> 8) & 0xFF) + 50) << std::hex << iArrow;
    EXPECT_GT((iArrow >> 16) & 0xFF, (iArrow & 0xFF) + 50) << std::hex << iArrow;
    _aPixels = aOff;
}
