// A frame of the bundled map on OpenGL under SDL's offscreen driver (Mesa's software
// renderer): the graphical map is built once, then an iteration is one frame as a screen
// draws it (the update pass, the shadow map, begin, clear, the draw pass, end, present), the
// camera one map pixel further east each frame from (1000, 600), in the terrain mode with
// every map option on, at the camera heights 20, 60, 110 and 200 (fully zoomed out).
// Wall-clock time: the renderer works on threads of its own. The game folder is
// QEV_GAME_DIR of the environment, else the build's assembled world; the caches go to a
// temporary user folder unless QEV_USER_DIR names one.
#include "foundation/persistentreader.h"
#include "foundation/textlexer.h"
#include "mapbench.h"
#include "maprender/graphicalmap.h"
#include "maprender/mapcamera.h"
#include "maprender/provincetype.h"
#include "platform/glhardwareprobe.h"
#include "platform/glrendersystem.h"
#include "render/graphics.h"
#include "render/renderview.h"
#include "shell/graphicssettings.h"
#include "shell/qevsettings.h"

#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <memory>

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

void Release()
{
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

benchmark::IterationCount Iterations(benchmark::IterationCount iCount)
{
    const char* pCap = std::getenv("QEV_BENCH_ITERATIONS");
    return pCap != nullptr && std::atoi(pCap) > 0 ? std::min<benchmark::IterationCount>(iCount, std::atoi(pCap)) : iCount;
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
    map.SetView(nullptr);
    map.SetCamera(nullptr);
}
}

BENCHMARK(BM_MapFrame)->Arg(20)->Arg(60)->Arg(110)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(Iterations(60))->UseRealTime();

BENCHMARK_MAIN();
