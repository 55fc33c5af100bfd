// One frame of the interface through the graphics object on OpenGL (Mesa's software
// renderer under SDL's offscreen driver): 2,000 sprite groups of the bundled world's
// sprites (buttons in their four states through the button effect, plain frames, the icon)
// and 50 nine-slice windows of differing sizes, in frames per second.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "foundation/hostpath.h"
#include "foundation/logtarget.h"
#include "foundation/nulllogtarget.h"
#include "foundation/persistentreader.h"
#include "foundation/textlexer.h"
#include "platform/glrendersystem.h"
#include "render/graphics.h"
#include "shell/graphicssettings.h"
#include "shell/nullsystemfactory.h"

namespace
{
class CFileFactory : public CNullSystemFactory
{
public:
    bool FileExists(const CString& sPath) override
    {
        std::ifstream stream(CHostPath::ForReading(sPath).CStr(), std::ios::binary);
        return static_cast<bool>(stream);
    }
};

void BM_InterfaceFrame(benchmark::State& state)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Window* pWindow = SDL_CreateWindow("sprites", 0, 0, 1024, 768, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    std::filesystem::current_path(QEV_GAME_DIR);
    InstallSystemFactory(new CFileFactory());
    SetLogTarget(new CNullLogTarget());
    CGraphicsSettings settings;
    settings.SetResolution(CIntPair(1024, 768));
    {
        CGraphics graphics(pWindow, &settings, new CGlRenderSystem());
        {
            CPersistentReader reader(new CTextLexer(CString("interface/interface.gfx")), "interface/interface.gfx");
            reader.ReadObject(graphics);
        }
        graphics.LoadAllTypes();
        const char* apSprites[] = {"GFX_button", "GFX_button_frames", "GFX_icon_hole"};
        const int iSprites = static_cast<int>(state.range(0));
        for (int i = 0; i < iSprites; ++i)
        {
            CGraphicsObject* pObject = graphics.CreateGuiObject(apSprites[i % 3], nullptr, false, CString());
            pObject->Show();
            pObject->SetFrame(static_cast<std::uint16_t>(1 + i % 4));
            pObject->SetPosition(CIntPair((i * 37) % 960, (i * 53) % 704));
        }
        const int iWindows = static_cast<int>(state.range(1));
        for (int i = 0; i < iWindows; ++i)
        {
            CGraphicsObject* pWindowObject = graphics.CreateGuiObject("GFX_window_frame", nullptr, false, CString());
            pWindowObject->SetVariant((120 + (i * 29) % 300) | ((80 + (i * 41) % 200) << 16));
            pWindowObject->Show();
            pWindowObject->SetPosition(CIntPair((i * 71) % 600, (i * 43) % 480));
        }
        std::int64_t iFrames = 0;
        for (auto _ : state)
        {
            graphics.BeginFrame(false);
            graphics.Clear();
            graphics.RenderScreen(false);
            graphics.EndFrame();
            graphics.Present();
            ++iFrames;
        }
        state.counters["fps"] = benchmark::Counter(static_cast<double>(iFrames), benchmark::Counter::kIsRate);
        state.counters["sprites"] = static_cast<double>(iSprites);
        state.counters["windows"] = static_cast<double>(iWindows);
    }
    SetLogTarget(nullptr);
    DeleteSystemFactory();
    SDL_DestroyWindow(pWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
}

BENCHMARK(BM_InterfaceFrame)->Args({2000, 50})->Args({2000, 0})->Args({0, 50})->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
