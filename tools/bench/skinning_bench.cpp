// Skinned figures: a two-bone figure of 1,000 vertices (a blend of both bones around the
// shoulder) posed and skinned on the processor 200 times a frame, as 200 figures of one type
// each drawing their own pose. BM_Skinning times the skinning alone; BM_SkinnedFiguresFrame
// draws the figures through the OpenGL back end (Mesa's software renderer under SDL's
// offscreen driver), in frames per second.
#include "benchmain.h"
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "glbench.h"
#include "render/animatedmeshtype.h"
#include "render/animationcontroller.h"
#include "render/animationloader.h"
#include "render/camera.h"
#include "render/graphics.h"
#include "render/meshhierarchy.h"
#include "render/renderdevice.h"
#include "render/renderview.h"
#include "render/xfile.h"

namespace
{
// Shared by both benchmarks, so their times cover the same number of figures; it is also the
// number of places PlaceOf lays out, 20 x 10.
constexpr int _FIGURES_ = 200;

// An arm of 500 rings of two vertices along x, the inner half on the body, the outer on the
// arm, the middle fifth shared by both; the arm waves about z.
std::string FigureText()
{
    const int iRings = 500;
    std::string sVertices;
    std::string sFaces;
    // One scratch buffer serves each piece of text. The longest, a pair of triangles with
    // three-digit indices, takes 32 characters, well inside the 96.
    char acText[96];
    // Ring by ring, so vertex v is 2 * i + j. The faces and the weights below both rely on this
    // numbering.
    for (int i = 0; i < iRings; ++i)
        for (int j = 0; j < 2; ++j)
        {
            std::snprintf(acText, sizeof(acText), "%s%g;%g;0;", sVertices.empty() ? "" : ", ", i * 0.004, j * 0.1);
            sVertices += acText;
        }
    int iFaces = 0;
    for (int i = 0; i + 1 < iRings; ++i)
    {
        // The two triangles of the strip between ring i and ring i + 1. For i = 3, a is 6 and they
        // are 6,8,7 and 7,8,9. The last ring starts no strip, which leaves 499 strips and 998
        // triangles.
        const int a = 2 * i;
        std::snprintf(acText, sizeof(acText), "%s3;%d,%d,%d;, 3;%d,%d,%d;", sFaces.empty() ? "" : ", ", a, a + 2, a + 1,
                      a + 1, a + 2, a + 3);
        sFaces += acText;
        iFaces += 2;
    }
    std::string sBody, sBodyWeights, sArm, sArmWeights;
    int iBody = 0;
    int iArm = 0;
    for (int v = 0; v < 2 * iRings; ++v)
    {
        // v / 2 is an integer division on purpose: both vertices of a ring get the same weights.
        // Ring 225 lies at 0.45, so the arm has 0.25 of it and the body 0.75; the two shares add
        // up to 1.
        const double fAlong = (v / 2) / double(iRings);
        const double fArm = fAlong < 0.4 ? 0.0 : fAlong > 0.6 ? 1.0 : (fAlong - 0.4) / 0.2;
        if (fArm < 1.0)
        {
            std::snprintf(acText, sizeof(acText), "%s%d", iBody++ == 0 ? "" : ",", v);
            sBody += acText;
            std::snprintf(acText, sizeof(acText), "%s%g", sBodyWeights.empty() ? "" : ",", 1.0 - fArm);
            sBodyWeights += acText;
        }
        if (fArm > 0.0)
        {
            std::snprintf(acText, sizeof(acText), "%s%d", iArm++ == 0 ? "" : ",", v);
            sArm += acText;
            std::snprintf(acText, sizeof(acText), "%s%g", sArmWeights.empty() ? "" : ",", fArm);
            sArmWeights += acText;
        }
    }
    // The arm's frame sits at x = 1, the middle of the blend, and its SkinWeights matrix moves by
    // -1, so the two cancel at rest and the arm turns about the shoulder rather than the origin.
    // Rotation keys are w,x,y,z: 0.7071068 in w and z is a quarter turn about z, reached at tick
    // 100 and undone at tick 200, one second each way at 100 ticks a second. The position key
    // keeps the arm at x = 1 meanwhile.
    return "xof 0303txt 0032\nFrame Body {\n FrameTransformMatrix { 1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1;; }\n"
           " Frame Arm { FrameTransformMatrix { 1,0,0,0, 0,1,0,0, 0,0,1,0, 1,0,0,1;; } }\n"
           " Mesh Figure {\n  " + std::to_string(2 * iRings) + "; " + sVertices + ";\n  " + std::to_string(iFaces) +
           "; " + sFaces + ";\n  XSkinMeshHeader { 2; 2; 2; }\n  SkinWeights { \"Body\"; " + std::to_string(iBody) + "; " +
           sBody + "; " + sBodyWeights + "; 1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1;; }\n  SkinWeights { \"Arm\"; " +
           std::to_string(iArm) + "; " + sArm + "; " + sArmWeights + "; 1,0,0,0, 0,1,0,0, 0,0,1,0, -1,0,0,1;; }\n }\n}\n"
           "AnimTicksPerSecond { 100; }\nAnimationSet Wave { Animation { { Arm }\n"
           " AnimationKey { 0; 3; 0;4;1,0,0,0;;, 100;4;0.7071068,0,0,0.7071068;;, 200;4;1,0,0,0;;; }\n"
           " AnimationKey { 2; 1; 0;3;1,0,0;;; } } }\n";
}

// Where figure i stands: a grid of 20 x 10 in front of the camera.
CMatrix4 PlaceOf(int i) { return CMatrix4::Translation(static_cast<float>(i % 20) * 1.5f - 15.0f, static_cast<float>(i / 20) - 5.0f, 20.0f); }

void BM_Skinning(benchmark::State& state)
{
    const std::string sText = FigureText();
    CXFile file;
    CString sError;
    CMeshHierarchy hierarchy;
    if (!file.Parse(sText.data(), sText.size(), sError) || !hierarchy.Build(file, sError))
    {
        state.SkipWithError(sError.CStr());
        return;
    }
    std::unique_ptr<CAnimationController> pType(CXFileAnimationLoader::CreateController(file));
    // Registered before the cloning below; the clones are not registered themselves.
    hierarchy.RegisterOutputs(*pType);
    std::vector<std::unique_ptr<CAnimationController>> apFigures;
    for (int i = 0; i < _FIGURES_; ++i)
        apFigures.emplace_back(pType->Clone(pType->GetMaxNumAnimationOutputs(), pType->GetMaxNumAnimationSets(),
                                            pType->GetMaxNumTracks(), pType->GetMaxNumEvents()));
    for (auto _ : state)
        for (int i = 0; i < _FIGURES_; ++i)
        {
            // All the clones pose the one hierarchy, so each figure has to be advanced, placed and
            // skinned before the next overwrites its frames. The step is fixed, so the poses do
            // not depend on the machine's speed.
            apFigures[static_cast<std::size_t>(i)]->AdvanceTime(0.016);
            hierarchy.UpdateFrameMatrices(PlaceOf(i));
            hierarchy.Skin();
        }
    state.counters["figures"] = _FIGURES_;
    // Written out by hand: twice iRings in FigureText, and to be changed with it.
    state.counters["vertices"] = 1000;
    state.SetItemsProcessed(state.iterations() * _FIGURES_);
}

void BM_SkinnedFiguresFrame(benchmark::State& state)
{
    // The type is read from a block of its own over a model file of the figure.
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "qev-bench-figure.x";
    const std::filesystem::path gfx = std::filesystem::temp_directory_path() / "qev-bench-figure.gfx";
    // The streams are temporaries, closed at the end of their statements, so both files are
    // complete on disk before the graphics are set up.
    std::ofstream(path) << FigureText();
    std::ofstream(gfx) << "objectTypes = { animatedMeshType = { name = \"figure\" xFile = \"" + path.string() + "\" } }";
    glbench::WithGraphics(state, "skinning", gfx.c_str(), true, [&](CGraphics& graphics) {
        // The cast gives null for a missing type and for one of another class alike, so one test
        // covers both.
        auto* pType = dynamic_cast<CAnimatedMeshType*>(graphics.GetObjectType("figure"));
        if (pType == nullptr || pType->GetHierarchy().IsEmpty())
        {
            state.SkipWithError("the figure does not load");
            // Leaves only the lambda; the temporary files are still removed below.
            return;
        }
        std::vector<std::unique_ptr<CAnimationController>> apFigures;
        for (int i = 0; i < _FIGURES_; ++i)
            apFigures.emplace_back(pType->CloneAnimationController());
        CRenderDevice& device = *graphics.GetDevice();
        CCamera& camera = *graphics.GetMainView()->GetCamera();
        camera.SetEye(CVector3(0, 0, -5));
        camera.SetLookAt(CVector3(0, 0, 20));
        camera.UpdateViewMatrix();
        std::int64_t iFrames = 0;
        for (auto _ : state)
        {
            graphics.BeginFrame(false);
            graphics.Clear();
            device.SetTransform(_TS_VIEW_, *camera.GetViewMatrix());
            device.SetTransform(_TS_PROJECTION_, *camera.GetProjectionMatrix());
            device.SetRenderState(_RS_LIGHTING_, 0);
            for (int i = 0; i < _FIGURES_; ++i)
            {
                apFigures[static_cast<std::size_t>(i)]->AdvanceTime(0.016);
                const CMatrix4 place = PlaceOf(i);
                pType->UpdateFrameMatrices(place);
                // Drawn at once, since the next figure poses the same pType.
                pType->Render(&graphics, &device, &place, 0.0f, 0, 0);
            }
            graphics.EndFrame();
            graphics.Present();
            ++iFrames;
        }
        state.counters["fps"] = benchmark::Counter(static_cast<double>(iFrames), benchmark::Counter::kIsRate);
        state.counters["figures"] = _FIGURES_;
    });
    std::filesystem::remove(path);
    std::filesystem::remove(gfx);
}
}

// An iteration is all 200 figures: 10 ms would mean 50 microseconds each.
BENCHMARK(BM_Skinning)->Unit(benchmark::kMillisecond);
// Wall-clock time, which also makes the fps counter a rate per real second and includes work the
// renderer does on other threads.
BENCHMARK(BM_SkinnedFiguresFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

QEV_BENCHMARK_MAIN();
