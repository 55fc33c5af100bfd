// World creation of the bundled map: an iteration builds the graphical map (every province
// object, the terrain textures and models, the terrain blocks) and deletes it again, with the
// map cache's map.bin already written, once on the null render device and once on OpenGL
// under SDL's offscreen driver (Mesa's software renderer takes the buffers). The map is
// loaded once per process, its caches in a temporary user folder unless QEV_USER_DIR names
// one; the game folder is QEV_GAME_DIR of the environment, else the build's assembled world.
#include "foundation/persistentreader.h"
#include "foundation/textlexer.h"
#include "mapbench.h"
#include "maprender/graphicalmap.h"
#include "maprender/provincetype.h"
#include "platform/glhardwareprobe.h"
#include "platform/glrendersystem.h"
#include "render/graphics.h"
#include "render/rendersystem.h"
#include "shell/graphicssettings.h"

#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <cstdlib>

namespace
{
// The map logic of the game folder with its caches written, map.bin among them.
bool PrepareMap(benchmark::State& state) { return mapbench::LoadBundledMap(state, &mapbench::ReleaseBundledMap); }

// The map's object and light types, as the program reads them.
void ReadMapTypes(CGraphics& graphics)
{
    AddProvinceTypeMakers(graphics);
    for (const char* pFile : {"interface/objects.gfx", "interface/map.gfx"})
    {
        CPersistentReader reader(new CTextLexer(CString(pFile)), pFile);
        reader.ReadObject(graphics);
    }
}

void CreateWorlds(benchmark::State& state, CGraphics& graphics)
{
    ReadMapTypes(graphics);
    for (auto _ : state)
    {
        CGraphicalMap* pMap = new CGraphicalMap(graphics);
        benchmark::DoNotOptimize(pMap);
        delete pMap;
    }
}

void BM_CreateWorldNullDevice(benchmark::State& state)
{
    if (!PrepareMap(state))
        return;
    CGraphicsSettings settings;
    settings.SetResolution(CIntPair(1024, 768));
    CGraphics graphics(nullptr, &settings, new CNullRenderSystem());
    CreateWorlds(state, graphics);
}

void BM_CreateWorldOpenGl(benchmark::State& state)
{
    if (!PrepareMap(state))
        return;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Window* pWindow = SDL_CreateWindow("createworld", 0, 0, 1024, 768, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    {
        CGraphicsSettings settings;
        settings.SetResolution(CIntPair(1024, 768));
        CGlHardwareProbe probe;
        settings.DetectHardware(probe);
        CGraphics graphics(pWindow, &settings, new CGlRenderSystem());
        CreateWorlds(state, graphics);
    }
    SDL_DestroyWindow(pWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
}

BENCHMARK(BM_CreateWorldNullDevice)->Unit(benchmark::kMillisecond)->Iterations(benchmain::Iterations(5))->UseRealTime();
BENCHMARK(BM_CreateWorldOpenGl)->Unit(benchmark::kMillisecond)->Iterations(benchmain::Iterations(5))->UseRealTime();

QEV_BENCHMARK_MAIN();
