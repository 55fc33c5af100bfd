// One frame of the interface through the graphics object on OpenGL (Mesa's software
// renderer under SDL's offscreen driver): 2,000 sprite groups of the bundled world's
// sprites (buttons in their four states through the button effect, plain frames, the icon)
// and 50 nine-slice windows of differing sizes, in frames per second.
#include "benchmain.h"
#include <benchmark/benchmark.h>

#include <cstdint>

#include "glbench.h"
#include "render/graphics.h"

namespace
{
void BM_InterfaceFrame(benchmark::State& state)
{
    glbench::WithGraphics(state, "sprites", "interface/interface.gfx", true, [&](CGraphics& graphics) {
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
    });
}
}

BENCHMARK(BM_InterfaceFrame)->Args({2000, 50})->Args({2000, 0})->Args({0, 50})->Unit(benchmark::kMillisecond)->UseRealTime();

QEV_BENCHMARK_MAIN();
