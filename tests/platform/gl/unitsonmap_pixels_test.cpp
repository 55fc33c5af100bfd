// The player's units and works on the map on the OpenGL back end under SDL's offscreen
// driver, on a fixture map of flat land, with the bundled world's models, markers and bar,
// on a manual clock: a selected army's marker rings the ground around it and goes with the
// selection, a selected fleet's rings the water, a legal order's answer is green and an
// illegal one's red, the drag box is a white frame on the map plane, a recruitment and a
// building stand with their bars, and a colonist walks on its way. The frames are saved as
// bitmaps in the temporary folder (QEV_SCREENSHOT_DIR when set).
#include <algorithm>
#include <cmath>
#include <functional>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "country/countrytest.h"
#include "database/countrytag.h"
#include "database/unittype.h"
#include "gamestate/gamestate.h"
#include "map/mapfixture.h"
#include "maprender/graphicalmap.h"
#include "maprender/mapcamera.h"
#include "maprender/mapunitgraphics.h"
#include "maprender/mapworkgraphics.h"
#include "maprender/projectiontype.h"
#include "maprender/provincegfx.h"
#include "maprender/provincetype.h"
#include "military/army.h"
#include "military/navy.h"
#include "gui/qevgraphics.h"
#include "pixeltest.h"
#include "province/buildingconstruction.h"
#include "province/colonyconstruction.h"
#include "province/militaryconstruction.h"
#include "province/province.h"
#include "province/selection.h"
#include "render/foldertypebuilder.h"
#include "render/linegraphobject.h"
#include "render/renderview.h"
#include "render/rendertest.h"
#include "shell/manualticksource.h"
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

// The entry of a bundled *.gfx file that names the type, braces and all.
std::string BundledEntry(const char* pFile, const char* pName)
{
    const std::string sText = ReadBundled(pFile);
    const std::size_t iName = sText.find(std::string("name = \"") + pName + "\"");
    if (iName == std::string::npos)
        return std::string();
    std::size_t iOpen = sText.rfind('{', iName);
    const std::size_t iStart = sText.rfind('\n', iOpen) + 1;
    int iDepth = 0;
    for (std::size_t i = iOpen; i < sText.size(); ++i)
    {
        iDepth += sText[i] == '{' ? 1 : sText[i] == '}' ? -1 : 0;
        if (iDepth == 0)
            return sText.substr(iStart, i + 1 - iStart) + "\n";
    }
    return std::string();
}

int Distance(std::uint32_t a, std::uint32_t b)
{
    int iSum = 0;
    for (int iShift : {16, 8, 0})
        iSum += std::abs(static_cast<int>((a >> iShift) & 0xFF) - static_cast<int>((b >> iShift) & 0xFF));
    return iSum;
}

class UnitsOnMapPixelsTest : public CMapFixture
{
protected:
    void SetUp() override
    {
        CMapFixture::SetUp();
        // 60 x 40 of flat land: province 1 left of x 30, 2 right of it, the sea 3 below row 30.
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
        _sTerrain = "plains = { color = { 0 2 } movement_cost = 1.0 }\n"
                    "ocean = { color = { 1 } is_water = yes movement_cost = 0.5 }\n";
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(QEV_GAME_DIR) / "gfx" / "FX"))
            _game.Put("gfx/FX/" + entry.path().filename().string(),
                      ReadBundled(std::filesystem::path("gfx") / "FX" / entry.path().filename()));
        for (const char* pFile : {"gfx/interface/selection_ring.tga", "gfx/interface/legal_ring.tga",
                                  "gfx/interface/illegal_ring.tga", "gfx/striped.tga"})
            _game.Put(pFile, ReadBundled(pFile));
        for (const char* pModel : {"dozirori_1_idle", "dozirori_1_walk", "dozirori_1_fire", "build_army_idle", "build_idle",
                                   "colonist_idle", "colonist_walk"})
            _game.Put(std::string("gfx/anims/") + pModel + ".zyva", ReadBundled(std::string("gfx/anims/") + pModel + ".zyva"));
        for (const char* pSkin : {"dozirori_1", "build_army", "build", "colonist"})
            _game.Put(std::string("gfx/anims/") + pSkin + ".dds", ReadBundled(std::string("gfx/anims/") + pSkin + ".dds"));
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(QEV_GAME_DIR) / "map" / "terrain"))
            if (entry.is_regular_file())
                _game.Put("map/terrain/" + entry.path().filename().string(),
                          ReadBundled(std::filesystem::path("map") / "terrain" / entry.path().filename()));

        _pWindow = OpenWindow("units on the map", WIDTH, HEIGHT);
        ASSERT_NE(_pWindow, nullptr);
        // Growing, pulsing and fading run on the test's clock.
        CTickSource::Install(&_ticks);
        InstallSystemFactory(new CFileFactory());
        _settings.SetResolution(CIntPair(WIDTH, HEIGHT));
        // The game's graphics object: the markers' type is the game's.
        _pGraphics = new CQevGraphics(_pWindow, &_settings, new CGlRenderSystem());
        rendertest::ReadGfxText(*_pGraphics, "objectTypes = { provinceType = { name = \"Provinces\" } "
                                             "provinceWaterType = { name = \"ProvinceWater\" } }\n"
                                             "lightTypes = { lightType = { name = \"MapSetLight\" light = \"DirectionalLight\" "
                                             "diffuse = { 1 1 1 1 } ambient = { 0 0 0 1 } direction = { 0 -1 0 } } }\n");
        // The bundled markers and bar, as their files give them.
        std::string sTypes = "objectTypes = {\n";
        sTypes += BundledEntry("interface/flags.gfx", "selection_projection");
        sTypes += BundledEntry("interface/unitmarkers.gfx", "legal_selection_projection");
        sTypes += BundledEntry("interface/unitmarkers.gfx", "illegal_selection_projection");
        sTypes += BundledEntry("interface/mapoverlays.gfx", "construction_bar");
        sTypes += "}\n";
        EXPECT_TRUE(rendertest::ReadGfxText(*_pGraphics, sTypes).IsEmpty()) << sTypes;
        _iSavedMask = GetQevSettings().GetMapRenderingOptions().GetLayerMask();
        _iSavedMode = GetQevSettings().GetMapRenderingOptions().GetMapMode();
        Load();
        CFolderTypeBuilder builder;
        builder.BuildAnimationTypes("gfx\\anims\\", _pGraphics);
        builder.BuildTextureTypes("gfx\\anims\\", _pGraphics);
        _pGraphics->LoadAllTypes();
        _pMap = std::make_unique<CGraphicalMap>(*_pGraphics);
        _pCamera = std::make_unique<CMapCamera>(*_pGraphics);
        CreateProvinceList(*GetMapLogic());
        GetGameState().SetProvinces(GetProvinceList());
        for (std::int32_t iId : {1, 2})
        {
            _pMap->GetProvinceGfx(iId)->SetColor1(0xFF406030u);
            _pMap->GetProvinceGfx(iId)->SetColor2(0xFF406030u);
            CProvince::FindProvince(iId)->SetOwner(_sweden, CDate(), false, false);
        }
        _pMap->RebuildColorLayer();
        // Province 2's units stand away from its border.
        CProvinceTemplate& two = *GetMapLogic()->GetProvinceTemplate(2);
        two._unitPosition = CIntPoint(45, 15);
        two.ComputeMarkerAnchors();
        CProvinceTemplate& one = *GetMapLogic()->GetProvinceTemplate(1);
        one._unitPosition = CIntPoint(12, 15);
        one.ComputeMarkerAnchors();
    }

    void TearDown() override
    {
        _selection.Clear();
        _apArmies.clear();
        GetGameState().SetProvinces({});
        ReleaseProvinceList();
        GetQevSettings().GetMapRenderingOptions().SetLayerMask(_iSavedMask);
        GetQevSettings().GetMapRenderingOptions().SetMapMode(_iSavedMode);
        _pMap.reset();
        _pCamera.reset();
        delete _pGraphics;
        DeleteSystemFactory();
        // Back to the program's clock, which the tests after this one draw by.
        CTickSource::Install(&Ticks());
        CloseWindow(_pWindow);
        CMapFixture::TearDown();
    }

    CArmy* Raise(int iProvince)
    {
        _apArmies.push_back(std::make_unique<CArmy>());
        CArmy* pArmy = _apArmies.back().get();
        pArmy->SetOwnerTag(_sweden);
        pArmy->PlaceModel(CProvince::FindProvince(iProvince));
        pArmy->UpdateGraphics();
        return pArmy;
    }

    // Frames of the map around the point at height 40 in the political mode, the clock a
    // tenth of a second on before each; the last one read back and saved under the name.
    void Draw(const char* pName, int iFrames = 2, const std::function<void()>& overlay = {},
              CMapCamera::SPosition at = CMapCamera::SPosition{30.0f, 0.0f}, float fHeight = 40.0f)
    {
        GetQevSettings().GetMapRenderingOptions().SetMapMode(2);
        GetQevSettings().GetMapRenderingOptions().SetLayerMask(0xffbe & ~0x08u);
        _pCamera->SetPosition(at);
        _pCamera->SetHeight(fHeight);
        _view = CRenderView(WIDTH, HEIGHT);
        _view.SetCamera(*_pCamera);
        _view.UpdateViewFrustum();
        _pMap->SetView(&_view);
        for (int i = 0; i < iFrames; ++i)
        {
            _ticks.Advance(0.1);
            _pMap->Update(*_pCamera, _view);
            _pGraphics->BeginFrame(false);
            _pGraphics->ClearToColor(0, 0, 0);
            _pMap->Render(*_pCamera, _view);
            if (overlay)
                overlay();
            _pGraphics->EndFrame();
            _pGraphics->UpdateTimedObjects();
        }
        std::uint32_t iWidth = 0, iHeight = 0;
        ASSERT_TRUE(_pGraphics->GetDevice()->ReadPixels(_aPixels, iWidth, iHeight));
        _pGraphics->SaveScreenshot(CString(ScreenshotPath(pName).string()));
        _pGraphics->Present();
    }

    // The screen pixel of a map point at a height over the ground (bPlane: over the map plane).
    CIntPair ScreenOf(float fMapX, float fMapY, float fY, bool bPlane = false) const
    {
        if (!bPlane)
            fY += _pMap->GetTerrainHeight(fMapX, fMapY);
        CRenderView view = _view;
        const CMatrix4 viewProjection = *view.GetCamera()->GetViewMatrix() * *view.GetCamera()->GetProjectionMatrix();
        const CMapCamera::SPosition& position = _pCamera->GetPosition();
        const CVector3 clip = CVector3(fMapX - position.x, fY, fMapY - position.z).TransformCoord(viewProjection);
        return CIntPair(std::clamp(static_cast<int>((clip.x + 1.0f) * 0.5f * WIDTH), 0, WIDTH - 1),
                        std::clamp(static_cast<int>((1.0f - clip.y) * 0.5f * HEIGHT), 0, HEIGHT - 1));
    }

    std::uint32_t At(float fMapX, float fMapY, float fY) const
    {
        const CIntPair at = ScreenOf(fMapX, fMapY, fY);
        return _aPixels[static_cast<std::size_t>(at.y) * WIDTH + static_cast<std::size_t>(at.x)];
    }

    // The ground pixels (or those the rise above it) on a ring about a map point that differ
    // from the other frame's.
    int ChangedOnRing(const std::vector<std::uint32_t>& aOther, float fX, float fY, float fRadius, float fRise = 0.0f) const
    {
        int iChanged = 0;
        for (int i = 0; i < 24; ++i)
        {
            const float fAngle = static_cast<float>(i) * 3.14159265f / 12.0f;
            const CIntPair at = ScreenOf(fX + fRadius * std::cos(fAngle), fY + fRadius * std::sin(fAngle), fRise);
            const std::size_t iAt = static_cast<std::size_t>(at.y) * WIDTH + static_cast<std::size_t>(at.x);
            iChanged += Distance(_aPixels[iAt], aOther[iAt]) > 40 ? 1 : 0;
        }
        return iChanged;
    }

    CManualTickSource _ticks;
    SDL_Window* _pWindow = nullptr;
    CGraphicsSettings _settings;
    CGraphics* _pGraphics = nullptr;
    std::unique_ptr<CGraphicalMap> _pMap;
    std::unique_ptr<CMapCamera> _pCamera;
    CRenderView _view;
    std::vector<std::uint32_t> _aPixels;
    std::uint32_t _iSavedMask = 0xFFFF;
    std::int32_t _iSavedMode = 0;
    const CCountryTag _sweden{"SWE", 1};
    std::vector<std::unique_ptr<CArmy>> _apArmies;
    CSelection _selection;
};
}

TEST_F(UnitsOnMapPixelsTest, ASelectedArmysMarkerRingsTheGroundAroundItAndGoesWithTheSelection)
{
    Raise(2);
    Draw("units-army");
    const std::vector<std::uint32_t> aPlain = _aPixels;
    _selection.Add(_apArmies[0].get());
    ASSERT_NE(nullptr, _pMap->GetUnitGraphics().GetSelectionMarker(_apArmies[0].get()));
    // Grown (a quarter of a second) and pulsing.
    Draw("units-army-selected", 6);
    // The ring's middle, 25.5 / 64 of the side 5 from the army, lights up; far off nothing.
    EXPECT_GE(ChangedOnRing(aPlain, 45.0f, 15.0f, 2.0f), 16);
    EXPECT_EQ(0, ChangedOnRing(aPlain, 45.0f, 15.0f, 4.0f));
    const std::uint32_t iRing = At(47.0f, 15.0f, 0.0f);
    EXPECT_GT((iRing >> 16) & 0xFF, (aPlain[0] >> 16) & 0xFF);
    // Close to, for a look at it.
    Draw("units-army-selected-close", 2, {}, CMapCamera::SPosition{45.0f, 5.0f}, 12.0f);
    _selection.Clear();
    EXPECT_EQ(nullptr, _pMap->GetUnitGraphics().GetSelectionMarker(_apArmies[0].get()));
    Draw("units-army-deselected");
    EXPECT_EQ(0, ChangedOnRing(aPlain, 45.0f, 15.0f, 2.0f)) << "the marker outlived the selection";
}

// From high up, where a flag stands in for the army, its selection still shows: the ring is
// drawn at every height, under the flag, about it.
TEST_F(UnitsOnMapPixelsTest, ASelectedArmyIsRingedFromHighUpWhereItsFlagStandsIn)
{
    Raise(2);
    const float fHigh = CProvinceManager::_FAR_HEIGHT_ + 20.0f;
    Draw("units-army-high", 2, {}, CMapCamera::SPosition{45.0f, 15.0f}, fHigh);
    const std::vector<std::uint32_t> aPlain = _aPixels;
    _selection.Add(_apArmies[0].get());
    Draw("units-army-high-selected", 6, {}, CMapCamera::SPosition{45.0f, 15.0f}, fHigh);
    EXPECT_GE(ChangedOnRing(aPlain, 45.0f, 15.0f, 2.0f), 4) << "no ring from high up";
    EXPECT_EQ(0, ChangedOnRing(aPlain, 45.0f, 15.0f, 4.0f));
    _selection.Clear();
}

TEST_F(UnitsOnMapPixelsTest, ASelectedFleetAtSeaIsRingedOnTheWater)
{
    CProvinceTemplate& sea = *GetMapLogic()->GetProvinceTemplate(3);
    sea._unitPosition = CIntPoint(30, 35);
    sea.ComputeMarkerAnchors();
    CNavy navy;
    navy.SetOwnerTag(_sweden);
    navy.PlaceModel(CProvince::FindProvince(3));
    navy.UpdateGraphics();
    const CMapCamera::SPosition over{30.0f, 20.0f};
    Draw("units-fleet", 2, {}, over);
    const std::vector<std::uint32_t> aPlain = _aPixels;
    _selection.Add(&navy);
    ASSERT_NE(nullptr, _pMap->GetUnitGraphics().GetSelectionMarker(&navy));
    Draw("units-fleet-selected", 6, {}, over);
    // The ring on the water's surface (0.3 above the sea floor here) about the fleet.
    EXPECT_GE(ChangedOnRing(aPlain, 30.0f, 35.0f, 2.0f, 0.3f), 16) << "no ring about the fleet";
    EXPECT_EQ(0, ChangedOnRing(aPlain, 30.0f, 35.0f, 4.0f, 0.3f));
    _selection.Clear();
}

TEST_F(UnitsOnMapPixelsTest, ALegalOrdersAnswerIsGreenAndAnIllegalOnesRedUntilTheirTimeIsOut)
{
    CArmy* pArmy = Raise(1);
    Draw("units-before-orders");
    const std::vector<std::uint32_t> aPlain = _aPixels;
    _pMap->GetUnitGraphics().ShowOrderMarker(*pArmy, *CProvince::FindProvince(2), true);
    Draw("units-legal-order", 3);
    // On the ring 2.3 / 5 of the side from the centre: more green than red and blue.
    ASSERT_GE(ChangedOnRing(aPlain, 45.0f, 15.0f, 1.6f), 12);
    const std::uint32_t iLegal = At(46.6f, 15.0f, 0.0f);
    EXPECT_GT((iLegal >> 8) & 0xFF, ((iLegal >> 16) & 0xFF) + 20) << std::hex << iLegal;
    // Over by its life (0.6 s and 0.4 s of fade): gone.
    Draw("units-legal-order-over", 12);
    EXPECT_TRUE(_pMap->GetUnitGraphics().GetOrderMarkers().empty());
    EXPECT_EQ(0, ChangedOnRing(aPlain, 45.0f, 15.0f, 1.6f));

    _pMap->GetUnitGraphics().ShowOrderMarker(*pArmy, *CProvince::FindProvince(2), false);
    Draw("units-illegal-order", 3);
    ASSERT_GE(ChangedOnRing(aPlain, 45.0f, 15.0f, 1.6f), 12);
    const std::uint32_t iIllegal = At(46.6f, 15.0f, 0.0f);
    EXPECT_GT((iIllegal >> 16) & 0xFF, ((iIllegal >> 8) & 0xFF) + 20) << std::hex << iIllegal;
}

TEST_F(UnitsOnMapPixelsTest, TheDragBoxIsAWhiteFrameOnTheMapPlane)
{
    Raise(2);
    CLineGraphObject line(CPoint16Value{WIDTH, HEIGHT}, _pGraphics);
    line.SetWidth(2.0f);
    line.SetColour(CColor(1.0f, 1.0f, 1.0f, 1.0f));
    Draw("units-drag-box", 2, [&]() { DrawMapBox(*_pGraphics, line, *_pCamera, _view, 38.0f, 10.0f, 52.0f, 20.0f); });
    ASSERT_EQ(5u, line.GetPointCount());
    // White along every side, on the plane (height 0), and the inside left as it was.
    int iWhite = 0;
    for (float f = 0.2f; f < 0.8f; f += 0.1f)
        for (const CIntPair& at : {ScreenOf(38.0f + 14.0f * f, 10.0f, 0.0f, true), ScreenOf(38.0f + 14.0f * f, 20.0f, 0.0f, true),
                                   ScreenOf(38.0f, 10.0f + 10.0f * f, 0.0f, true), ScreenOf(52.0f, 10.0f + 10.0f * f, 0.0f, true)})
            iWhite += Near(_aPixels[static_cast<std::size_t>(at.y) * WIDTH + static_cast<std::size_t>(at.x)], Rgb(255, 255, 255), 30)
                          ? 1
                          : 0;
    EXPECT_GE(iWhite, 20);
    const CIntPair inside = ScreenOf(41.0f, 12.0f, 0.0f, true);
    EXPECT_FALSE(Near(_aPixels[static_cast<std::size_t>(inside.y) * WIDTH + static_cast<std::size_t>(inside.x)], Rgb(255, 255, 255), 60));
}

TEST_F(UnitsOnMapPixelsTest, WorksStandWithTheirBarsAndAColonistWalksOnItsWay)
{
    std::vector<std::uint32_t> aEmpty;
    Draw("units-no-works");
    aEmpty = _aPixels;
    CGameState& state = GetGameState();
    const CDate start = state.GetDate();
    // A regiment of foot raised in province 1.
    CUnitType foot(CString("foot"), 1);
    CTextSource source("type = infantry");
    foot.Read(*source);
    ASSERT_TRUE(foot.IsLand());
    auto* pRecruits = new CMilitaryConstruction();
    pRecruits->SetUnitType(&foot);
    pRecruits->SetCountry(_sweden);
    pRecruits->SetDates(start, CDate::FromTotalDays(start.GetTotalDays() + 10));
    CProvince::FindProvince(1)->AddConstruction(pRecruits);
    auto* pBuilding = new CBuildingConstruction();
    pBuilding->SetCountry(_sweden);
    pBuilding->SetDates(CDate::FromTotalDays(start.GetTotalDays() - 5), CDate::FromTotalDays(start.GetTotalDays() + 5));
    CProvince::FindProvince(2)->AddConstruction(pBuilding);
    ASSERT_NE(nullptr, _pMap->GetWorkGraphics().GetModel(pRecruits));
    ASSERT_NE(nullptr, _pMap->GetWorkGraphics().GetBar(pBuilding));
    EXPECT_EQ(50, _pMap->GetWorkGraphics().GetBar(pBuilding)->GetFrame());
    Draw("units-works", 3);
    const auto largestChange = [&](float fX, float fY, float fRise) {
        int iBest = 0;
        for (float fUp = 0.0f; fUp <= fRise; fUp += 0.25f)
            for (float fDX = -0.5f; fDX <= 0.5f; fDX += 0.25f)
            {
                const CIntPair at = ScreenOf(fX + fDX, fY, 0.3f + fUp);
                const std::size_t iAt = static_cast<std::size_t>(at.y) * WIDTH + static_cast<std::size_t>(at.x);
                iBest = std::max(iBest, Distance(_aPixels[iAt], aEmpty[iAt]));
            }
        return iBest;
    };
    EXPECT_GT(largestChange(12.0f, 15.0f, 1.0f), 40) << "the recruits' tent";
    EXPECT_GT(largestChange(45.0f, 15.0f, 0.6f), 40) << "the scaffolding";
    EXPECT_GT(largestChange(45.0f + 3.0f, 14.0f, 0.5f), 40) << "the building's bar";
    const std::vector<std::uint32_t> aWorks = _aPixels;
    Draw("units-works-close", 2, {}, CMapCamera::SPosition{45.0f, 6.0f}, 12.0f);
    Draw("units-recruits-close", 2, {}, CMapCamera::SPosition{12.0f, 6.0f}, 12.0f);
    _aPixels = aWorks;
    Draw("units-works", 1);

    // The recruits done, a colonist from province 1 on its way to province 2 (without
    // countries to search a route for, it walks on the spot where it set out).
    CProvince::FindProvince(1)->GetConstructions().Remove(CProvince::FindProvince(1)->GetConstructions().Find(pRecruits));
    delete pRecruits;
    EXPECT_EQ(1u, _pMap->GetWorkGraphics().GetCount());
    auto* pColonist = new CColonyConstruction();
    pColonist->SetOrigin(CProvince::FindProvince(1));
    pColonist->SetCountry(_sweden);
    pColonist->SetDates(CDate::FromTotalDays(start.GetTotalDays() - 6), CDate::FromTotalDays(start.GetTotalDays() + 4));
    CProvince::FindProvince(2)->AddConstruction(pColonist);
    float fX = 0.0f, fY = 0.0f;
    ASSERT_TRUE(_pMap->GetWorkGraphics().GetWalkerPoint(pColonist, fX, fY));
    Draw("units-colonist-close", 2, {}, CMapCamera::SPosition{fX, fY - 9.0f}, 12.0f);
    Draw("units-colonist", 3);
    EXPECT_GT(largestChange(fX, fY, 1.2f), 40) << "the colonist at " << fX << " " << fY;
}
