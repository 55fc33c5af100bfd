// One frame of the map's animated sprites and effects through the scene pass on OpenGL
// (Mesa's software renderer under SDL's offscreen driver): animated objects of the bundled
// soldier's walk, each a copy at its own place and phase, and smoke columns of 72
// particles each, in frames per second.
#include "benchmain.h"
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "foundation/persistentreader.h"
#include "foundation/textlexer.h"
#include "glbench.h"
#include "render/camera.h"
#include "render/flareobject.h"
#include "render/foldertypebuilder.h"
#include "render/graphics.h"
#include "render/renderview.h"
#include "render/scene.h"

namespace
{
// Everything up to the frame loop is setup outside the timing. The first argument is the number of
// walking objects, the second the number of smoke columns, and either may be 0.
void BM_AnimatedFrame(benchmark::State& state)
{
    // The animations' caches go to a folder of the run's own.
    const std::filesystem::path user =
        std::filesystem::temp_directory_path() / ("qev-bench-animated-" + std::to_string(::getpid()));
    // This replaces a QEV_USER_DIR that is already set, and it has to happen before the graphics
    // object is made. The process id in the name keeps programs running side by side apart.
    setenv("QEV_USER_DIR", user.c_str(), 1);
    glbench::WithGraphics(state, "animated", "interface/objects.gfx", true, [&](CGraphics& graphics) {
        {
            // WithGraphics has read and loaded objects.gfx only, so the types of this second file
            // need a LoadAllTypes of their own afterwards.
            CPersistentReader reader(new CTextLexer(CString("interface/effects.gfx")), "interface/effects.gfx");
            reader.ReadObject(graphics);
        }
        graphics.LoadAllTypes();
        CFolderTypeBuilder builder;
        builder.BuildAnimationTypes("gfx\\anims\\", &graphics);
        CRenderView* pView = graphics.CreateRenderView(CRect16(CPoint16(0, 0), CPoint16(1024, 768)), CVector3(0, 40, -60),
                                                       CVector3(0, 0, 0), CVector3(0, 1, 0), false, 0.8f,
                                                       1024.0f / 768.0f, 1.0f, 500.0f, true);
        // The scene is local to the body, so it is gone before WithGraphics destroys the graphics
        // object.
        CScene scene;
        const int iObjects = static_cast<int>(state.range(0));
        for (int i = 0; i < iObjects; ++i)
        {
            CGraphicsObject* pObject = graphics.CreateObject("dozirori_1_walk", &scene);
            // Rows of 40, two units apart: object 85 is in column 5 of row 2, at x = -30 and z =
            // -16.
            pObject->SetLocalMatrix(CMatrix4::Translation(static_cast<float>(i % 40) * 2.0f - 40.0f, 0.0f,
                                                          static_cast<float>(i / 40) * 2.0f - 20.0f));
            pObject->Show();
        }
        const int iFlares = static_cast<int>(state.range(1));
        for (int i = 0; i < iFlares; ++i)
        {
            CFlareObject* pFlare = dynamic_cast<CFlareObject*>(graphics.CreateObject("siege_smoke", &scene));
            // Rows of 10, six units apart along x and four along z: column 37 stands at x = 12, z
            // = -8.
            pFlare->SetLocalMatrix(CMatrix4::Translation(static_cast<float>(i % 10) * 6.0f - 30.0f, 2.0f,
                                                         static_cast<float>(i / 10) * 4.0f - 20.0f));
            pFlare->Emit(3, 72);
            pFlare->Show();
        }
        std::int64_t iFrames = 0;
        for (auto _ : state)
        {
            // Updating the transforms and queueing the objects are timed along with the drawing,
            // and both come before Render.
            scene.UpdateTransforms();
            scene.QueueAllObjects();
            graphics.BeginFrame(false);
            graphics.ClearToColor(0, 0, 0);
            graphics.Render(pView, &scene, false);
            graphics.EndFrame();
            graphics.Present();
            ++iFrames;
        }
        state.counters["fps"] = benchmark::Counter(static_cast<double>(iFrames), benchmark::Counter::kIsRate);
        state.counters["objects"] = static_cast<double>(iObjects);
        state.counters["flares"] = static_cast<double>(iFlares);
        scene.DeleteAllObjects();
    });
    // The graphics object is gone by now. If the setup was skipped and no folder was made,
    // remove_all finds nothing and does no harm.
    std::filesystem::remove_all(user);
}
}

// Both loads together, then each alone, so their costs can be told apart. Real time also counts
// work the renderer does on other threads.
BENCHMARK(BM_AnimatedFrame)->Args({1000, 100})->Args({1000, 0})->Args({0, 100})->Unit(benchmark::kMillisecond)->UseRealTime();

QEV_BENCHMARK_MAIN();
