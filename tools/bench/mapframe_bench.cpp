// A frame of the bundled map on OpenGL under SDL's offscreen driver (Mesa's software
// renderer): the graphical map is built once, then an iteration is one frame as a screen
// draws it (the update pass, the shadow map, begin, clear, the draw pass, end, present), the
// camera one map pixel further east each frame from (1000, 600), in the terrain mode with
// every map option on, at the camera heights 20, 60, 110 and 200 (fully zoomed out); and the
// same frame with a hundred armies, twenty constructions and a selected army's marker in the
// provinces around that point, at height 60 (BM_MapFrameUnits). The settings are those of a
// first run on the device (no multisampling on a software renderer). Wall-clock time, and the
// processor time of every thread: the renderer works on threads of its own. The game folder
// is QEV_GAME_DIR of the environment, else the build's assembled world; the caches go to a
// temporary user folder unless QEV_USER_DIR names one.
#include "foundation/persistentreader.h"
#include "foundation/textlexer.h"
#include "mapbench.h"
#include "maprender/bordermanager.h"
#include "maprender/graphicalmap.h"
#include "maprender/provincemanager.h"
#include "maprender/mapcamera.h"
#include "maprender/provincetype.h"
#include "gamestate/gamestate.h"
#include "map/provincetemplate.h"
#include "military/army.h"
#include "province/buildingconstruction.h"
#include "province/militaryconstruction.h"
#include "province/province.h"
#include "province/selection.h"
#include "render/foldertypebuilder.h"
#include "platform/glhardwareprobe.h"
#include "platform/glrendersystem.h"
#include "render/graphics.h"
#include "render/renderview.h"
#include "shell/graphicssettings.h"
#include "shell/qevsettings.h"

#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace
{
// The window, the graphics object and the map, made once for every height.
struct SFrameWorld
{
    SDL_Window* _pWindow = nullptr;
    std::unique_ptr<CGraphicsSettings> _pSettings;
    std::unique_ptr<CGraphics> _pGraphics;
    std::unique_ptr<CGraphicalMap> _pMap;
};
SFrameWorld* g_pWorld = nullptr;

// The units and works of BM_MapFrameUnits, made once.
struct SUnitsOnMap
{
    std::vector<std::unique_ptr<CArmy>> _apArmies;
    CSelection _selection;
};
SUnitsOnMap* g_pUnits = nullptr;

void ReleaseUnits()
{
    if (g_pUnits == nullptr)
        return;
    g_pUnits->_selection.Clear();
    g_pUnits->_apArmies.clear();
    // The provinces delete their constructions, which leave the map.
    GetGameState().SetProvinces({});
    ReleaseProvinceList();
    delete g_pUnits;
    g_pUnits = nullptr;
}

void Release()
{
    ReleaseUnits();
    if (g_pWorld != nullptr)
    {
        g_pWorld->_pMap.reset();
        g_pWorld->_pGraphics.reset();
        if (g_pWorld->_pWindow != nullptr)
            SDL_DestroyWindow(g_pWorld->_pWindow);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        delete g_pWorld;
        g_pWorld = nullptr;
    }
    mapbench::ReleaseBundledMap();
}

SFrameWorld* PrepareWorld(benchmark::State& state)
{
    if (g_pWorld != nullptr)
        return g_pWorld;
    if (!mapbench::LoadBundledMap(state, &Release))
        return nullptr;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        state.SkipWithError(SDL_GetError());
        return nullptr;
    }
    g_pWorld = new SFrameWorld();
    g_pWorld->_pWindow = SDL_CreateWindow("mapframe", 0, 0, 1024, 768, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    g_pWorld->_pSettings = std::make_unique<CGraphicsSettings>();
    g_pWorld->_pSettings->SetResolution(CIntPair(1024, 768));
    CGlHardwareProbe probe;
    g_pWorld->_pSettings->DetectHardware(probe);
    // The settings a first run of the game draws with on this device.
    g_pWorld->_pSettings->ChooseFirstRunDefaults();
    g_pWorld->_pGraphics = std::make_unique<CGraphics>(g_pWorld->_pWindow, g_pWorld->_pSettings.get(), new CGlRenderSystem());
    CGraphics& graphics = *g_pWorld->_pGraphics;
    AddProvinceTypeMakers(graphics);
    for (const char* pFile : {"interface/fonts.gfx", "interface/objects.gfx", "interface/map.gfx"})
    {
        CPersistentReader reader(new CTextLexer(CString(pFile)), pFile);
        reader.ReadObject(graphics);
    }
    CMapRenderingOptions& options = GetQevSettings().GetMapRenderingOptions();
    options.SetMapMode(0);
    options.SetLayerMask(0xFFFF);
    g_pWorld->_pMap = std::make_unique<CGraphicalMap>(graphics);
    g_pWorld->_pMap->UpdateOwnerColors();
    g_pWorld->_pMap->RebuildColorLayer();
    return g_pWorld;
}

void BM_MapFrame(benchmark::State& state)
{
    SFrameWorld* pWorld = PrepareWorld(state);
    if (pWorld == nullptr)
        return;
    CGraphics& graphics = *pWorld->_pGraphics;
    CGraphicalMap& map = *pWorld->_pMap;
    CMapCamera camera(graphics);
    camera.SetHeight(static_cast<float>(state.range(0)));
    CRenderView view(1024, 768);
    map.SetView(&view);
    map.SetCamera(&camera);
    float fX = 1000.0f;
    for (auto _ : state)
    {
        camera.SetPosition(CMapCamera::SPosition{fX, 600.0f});
        fX += 1.0f;
        view.SetCamera(camera);
        view.UpdateViewFrustum();
        map.Update(camera, view);
        map.RenderShadowMap(camera, view);
        graphics.BeginFrame(false);
        graphics.Clear();
        map.Render(camera, view);
        graphics.EndFrame();
        graphics.Present();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // The rectangles the border pass drew in the last frame.
    if (const CBorderManager* pBorders = map.GetProvinceManager().GetBorderManager())
        state.counters["border_quads"] = static_cast<double>(pBorders->GetLastQuadCount());
    map.SetView(nullptr);
    map.SetCamera(nullptr);
}

// A hundred armies in the 25 land provinces whose unit positions lie nearest the camera's
// point, twenty constructions (buildings and ships) in the first of them, the first army
// selected.
bool PrepareUnits(SFrameWorld& world)
{
    if (g_pUnits != nullptr)
        return true;
    CGraphics& graphics = *world._pGraphics;
    for (const char* pFile : {"interface/flags.gfx", "interface/unitmarkers.gfx", "interface/mapoverlays.gfx",
                              "interface/effects.gfx"})
    {
        CPersistentReader reader(new CTextLexer(CString(pFile)), pFile);
        reader.ReadObject(graphics);
    }
    CFolderTypeBuilder builder;
    builder.BuildAnimationTypes("gfx\\anims\\", &graphics);
    graphics.LoadAllTypes();
    CreateProvinceList(*GetMapLogic());
    GetGameState().SetProvinces(GetProvinceList());
    std::vector<CProvince*> apLand;
    for (CProvince* pProvince : GetProvinceList())
        if (pProvince != nullptr && pProvince->IsLand() && pProvince->GetTemplate() != nullptr
            && world._pMap->GetProvinceGfx(pProvince->GetId()) != nullptr)
            apLand.push_back(pProvince);
    const auto distance = [](const CProvince* pProvince) {
        const CIntPoint& at = pProvince->GetTemplate()->_unitPosition;
        return std::hypot(static_cast<double>(at.x) - 1015.0, static_cast<double>(at.y) - 600.0);
    };
    std::sort(apLand.begin(), apLand.end(), [&](const CProvince* a, const CProvince* b) { return distance(a) < distance(b); });
    if (apLand.size() > 25)
        apLand.resize(25);
    if (apLand.empty())
        return false;
    g_pUnits = new SUnitsOnMap();
    const CCountryTag owner("SWE", 1);
    for (int i = 0; i < 100; ++i)
    {
        auto pArmy = std::make_unique<CArmy>();
        pArmy->SetOwnerTag(owner);
        pArmy->PlaceModel(apLand[static_cast<std::size_t>(i) % apLand.size()]);
        pArmy->UpdateGraphics();
        g_pUnits->_apArmies.push_back(std::move(pArmy));
    }
    for (int i = 0; i < 20; ++i)
    {
        CConstruction* pWork = i % 2 == 0 ? static_cast<CConstruction*>(new CBuildingConstruction())
                                          : static_cast<CConstruction*>(new CMilitaryConstruction());
        pWork->SetCountry(owner);
        pWork->SetDates(GetGameState().GetDate(), CDate::FromTotalDays(GetGameState().GetDate().GetTotalDays() + 30 + i));
        apLand[static_cast<std::size_t>(i) % apLand.size()]->AddConstruction(pWork);
    }
    g_pUnits->_selection.Add(g_pUnits->_apArmies.front().get());
    return true;
}

void BM_MapFrameUnits(benchmark::State& state)
{
    SFrameWorld* pWorld = PrepareWorld(state);
    if (pWorld == nullptr)
        return;
    if (!PrepareUnits(*pWorld))
    {
        state.SkipWithError("no land around the camera's point");
        return;
    }
    CGraphics& graphics = *pWorld->_pGraphics;
    CGraphicalMap& map = *pWorld->_pMap;
    CMapCamera camera(graphics);
    camera.SetHeight(static_cast<float>(state.range(0)));
    CRenderView view(1024, 768);
    map.SetView(&view);
    map.SetCamera(&camera);
    float fX = 1000.0f;
    for (auto _ : state)
    {
        // Back and forth over the units, so that they stay on screen.
        camera.SetPosition(CMapCamera::SPosition{fX, 600.0f});
        fX = fX >= 1030.0f ? 1000.0f : fX + 1.0f;
        view.SetCamera(camera);
        view.UpdateViewFrustum();
        map.Update(camera, view);
        map.RenderShadowMap(camera, view);
        graphics.BeginFrame(false);
        graphics.Clear();
        map.Render(camera, view);
        graphics.EndFrame();
        graphics.Present();
        graphics.UpdateTimedObjects();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // What the last frame drew of the scenes: the units, works and marker among it.
    state.counters["objects"] = static_cast<double>(CGraphics::GetSceneObjectsDrawn());
    map.SetView(nullptr);
    map.SetCamera(nullptr);
}
}

BENCHMARK(BM_MapFrame)->Arg(20)->Arg(60)->Arg(110)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(benchmain::Iterations(60))->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_MapFrameUnits)->Arg(60)->Unit(benchmark::kMillisecond)->Iterations(benchmain::Iterations(60))->MeasureProcessCPUTime()->UseRealTime();

QEV_BENCHMARK_MAIN();
