// A large window of the bundled interface: a window type of 300 children (75 buttons, 75
// text boxes, 75 check boxes, 75 icons) over the window background. On the null render
// device: the window built from its type (and closed and swept, untimed), one manager Update
// of it with a frame of input (a key nobody takes and a left press on empty screen), and 300
// SetText calls with the texts the boxes hold. On OpenGL (Mesa's software renderer under
// SDL's offscreen driver): the window drawn, in frames per second, with the number of screen
// objects a frame draws, to set beside qev_bench_render's frame of as many quads.
#include "benchmain.h"
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/bytebuffer.h"
#include "foundation/languagesetting.h"
#include "foundation/list.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentreader.h"
#include "foundation/textlexer.h"
#include "glbench.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/textbox.h"
#include "render/graphics.h"
#include "render/nullrenderdevice.h"
#include "render/rendersystem.h"
#include "shell/inputevent.h"
#include "shell/keyboard.h"
#include "shell/mouse.h"

namespace
{
// Four kinds of 75 fill the 300 cells of the grid exactly. A larger number would start a sixteenth
// row at y = 758, running off the 768 high window.
constexpr int CHILDREN_PER_KIND = 75;

// The window type: four kinds of children in a grid of 20 columns and 15 rows.
std::string WindowText()
{
    // The background is a button type declared inside the window and named by its background
    // entry. It is not one of the 300 children that BM_BuildWindow checks for.
    std::string sText = "guiTypes = {\n windowType = {\n  name = \"bench_window\"\n  position = { x = 0 y = 0 }\n"
                        "  size = { x = 1024 y = 768 }\n  background = \"bench_bg\"\n"
                        "  guiButtonType = { name = \"bench_bg\" quadTextureSprite = \"GFX_standard_window_background\" }\n";
    int iCell = 0;
    // Each call takes the next cell, left to right and then down. Cell 47 is column 7 of row 2,
    // which gives x = 358 and y = 108.
    auto position = [&iCell]() {
        const int x = 8 + (iCell % 20) * 50;
        const int y = 8 + (iCell / 20) * 50;
        ++iCell;
        return "position = { x = " + std::to_string(x) + " y = " + std::to_string(y) + " }";
    };
    // The kinds alternate, so round 11 puts its button, text box, check box and icon in cells 44
    // to 47. The number in the name is what FillTexts later looks the text boxes up by.
    for (int i = 0; i < CHILDREN_PER_KIND; ++i)
    {
        const std::string sIndex = std::to_string(i);
        sText += "  guiButtonType = { name = \"button" + sIndex + "\" quadTextureSprite = \"GFX_square_button\" " +
                 position() + " }\n";
        sText += "  textBoxType = { name = \"text" + sIndex + "\" font = \"Main_14\" maxWidth = 48 maxHeight = 20 " +
                 position() + " }\n";
        sText += "  checkboxType = { name = \"check" + sIndex + "\" quadTextureSprite = \"GFX_standard_checkbox\" " +
                 position() + " }\n";
        // The frames run from 1 to 4 and start over: icon 5 shows frame 2.
        sText += "  iconType = { name = \"icon" + sIndex + "\" spriteType = \"GFX_standard_icons\" frame = " +
                 std::to_string(1 + i % 4) + " " + position() + " }\n";
    }
    sText += " }\n}\n";
    return sText;
}

// Parses the text from memory as if it were a file; "bench.gui" is only the name given to the
// reader. The buffer is declared first so that it outlives the memory file reading from it.
void ReadText(CGuiManager& manager, const std::string& sText)
{
    CByteBuffer buffer;
    buffer.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
    CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_)), "bench.gui");
    manager.ReadFile(reader);
}

// The manager over the graphics object with the bundled sprites and fonts and core.gui, and
// the bench window's type.
template <typename FBody>
void WithManager(CGraphics& graphics, FBody body)
{
    {
        // The caller must have read fonts.gfx already, as both callers do; the text boxes name a
        // font by its type.
        CPersistentReader reader(new CTextLexer(CString("interface/core.gfx")), "interface/core.gfx");
        reader.ReadObject(graphics);
    }
    graphics.LoadAllTypes();
    CLanguageSetting language;
    CGuiManager manager(&graphics, language);
    CPersistentReader core(new CTextLexer(CString("interface/core.gui")), "interface/core.gui");
    manager.ReadFile(core);
    ReadText(manager, WindowText());
    // Types are resolved once both core.gui and the bench window have been read, and before the
    // body creates a window.
    manager.ResolveTypes();
    body(manager);
}

// On the null device, in the game folder, with the bundled fonts read.
template <typename FBody>
void OnNullDevice(benchmark::State& state, FBody body)
{
    // The interface paths are relative, so the working folder must be the game folder before any
    // of them is read. It is the build's folder, and it stays the working folder afterwards.
    std::filesystem::current_path(QEV_GAME_DIR);
    InstallSystemFactory(new glbench::CFileFactory());
    SetLogTarget(new CNullLogTarget());
    {
        // The inner scope destroys the manager and the graphics object while the system factory
        // and the log target are still installed.
        CGraphicsSettings settings;
        settings.SetResolution(CIntPair(1024, 768));
        CGraphics graphics(nullptr, &settings, new CNullRenderSystem());
        CPersistentReader fonts(new CTextLexer(CString("interface/fonts.gfx")), "interface/fonts.gfx");
        fonts.ReadObject(graphics);
        WithManager(graphics, [&](CGuiManager& manager) { body(state, graphics, manager); });
    }
    SetLogTarget(nullptr);
    DeleteSystemFactory();
}

// A number in every text box.
void FillTexts(CWindow& window)
{
    // Box text0 gets 1000 and text74 gets 1074, so each text has four digits. The window must hold
    // all 75 boxes, since each one found is used directly.
    for (int i = 0; i < CHILDREN_PER_KIND; ++i)
        window.FindTextBox(CString(("text" + std::to_string(i)).c_str()))
            ->SetText(CString(std::to_string(1000 + i).c_str()));
}

// Close alone does not finish the job: the manager's next Update sweeps the window away, here with
// no input at all. The pointer must not be used afterwards.
void CloseAndSweep(CGuiManager& manager, CWindow* pWindow)
{
    pWindow->Close();
    CList<CInputEvent> none;
    manager.Update(nullptr, nullptr, none);
}

void BM_BuildWindow(benchmark::State& state)
{
    OnNullDevice(state, [](benchmark::State& s, CGraphics&, CGuiManager& manager) {
        for (auto _ : s)
        {
            CWindow* pWindow = manager.CreateWindow(CString("bench_window"), nullptr);
            benchmark::DoNotOptimize(pWindow);
            // Only CreateWindow is timed. The check and the sweep happen while the clock is
            // stopped, and sweeping each time keeps closed windows from piling up in the manager.
            s.PauseTiming();
            if (pWindow == nullptr || pWindow->GetChildren().GetCount() != 4 * CHILDREN_PER_KIND)
            {
                s.SkipWithError("the window has not its 300 children");
                break;
            }
            CloseAndSweep(manager, pWindow);
            s.ResumeTiming();
        }
        s.counters["children"] = 4 * CHILDREN_PER_KIND;
    });
}

void BM_UpdateWindow(benchmark::State& state)
{
    OnNullDevice(state, [](benchmark::State& s, CGraphics&, CGuiManager& manager) {
        CWindow* pWindow = manager.CreateWindow(CString("bench_window"), nullptr);
        // The press event below carries this mouse, so it is deleted only after the last Update.
        CMouse* pMouse = GetSystemFactory()->CreateMouse(nullptr, false);
        CKeyboard* pKeyboard = GetSystemFactory()->CreateKeyboard();
        pWindow->Show();
        for (auto _ : s)
        {
            // A new list for each pass gives every Update the same two events, whatever the
            // previous one did with its list. Building the list is part of the measured time.
            CList<CInputEvent> events;
            events.AddTail(CInputEvent(CKey('q', 0x102)));
            events.AddTail(CInputEvent(pMouse, CInputEvent::_CODE_BUTTON_PRESSED_, CInputEvent::_BUTTON_LEFT_));
            manager.Update(pMouse, pKeyboard, events);
            benchmark::DoNotOptimize(events.GetCount());
        }
        // Counted before the sweep, while the window's widgets are still in the manager.
        s.counters["widgets"] = static_cast<double>(manager.GetObjects().GetCount());
        CloseAndSweep(manager, pWindow);
        delete pKeyboard;
        delete pMouse;
    });
}

void BM_UnchangedSetText(benchmark::State& state)
{
    OnNullDevice(state, [](benchmark::State& s, CGraphics&, CGuiManager& manager) {
        CWindow* pWindow = manager.CreateWindow(CString("bench_window"), nullptr);
        std::vector<CTextBox*> apBoxes;
        std::vector<CString> asTexts;
        for (int i = 0; i < CHILDREN_PER_KIND; ++i)
        {
            CTextBox* pBox = pWindow->FindTextBox(CString(("text" + std::to_string(i)).c_str()));
            // The text is read back from the box, so the timed calls pass exactly what the box
            // holds. Finding the boxes is done here to keep the lookup by name out of the timing.
            pBox->SetText(CString(std::to_string(1000 + i).c_str()));
            apBoxes.push_back(pBox);
            asTexts.push_back(pBox->GetText());
        }
        for (auto _ : s)
        {
            // Four rounds over 75 boxes make the 300 calls reported as "calls". An iteration of 30
            // microseconds would mean 0.1 a call.
            for (int iRound = 0; iRound < 4; ++iRound)
                for (std::size_t i = 0; i < apBoxes.size(); ++i)
                    apBoxes[i]->SetText(asTexts[i]);
        }
        s.counters["calls"] = 4.0 * CHILDREN_PER_KIND;
        CloseAndSweep(manager, pWindow);
    });
}

// One screen pass of the window on the null device, which records the draws: the quads and
// the draw calls a frame of the window takes.
void BM_WindowQuadsOnNullDevice(benchmark::State& state)
{
    OnNullDevice(state, [](benchmark::State& s, CGraphics& graphics, CGuiManager& manager) {
        CWindow* pWindow = manager.CreateWindow(CString("bench_window"), nullptr);
        FillTexts(*pWindow);
        pWindow->Show();
        // The cast holds because OnNullDevice builds the graphics object on the null render
        // system.
        auto* pDevice = static_cast<CNullRenderDevice*>(graphics.GetDevice());
        std::uint64_t iTriangles = 0;
        std::size_t iDraws = 0;
        for (auto _ : s)
        {
            // The device records its calls, so without this the frames before would be counted
            // again.
            pDevice->ClearCalls();
            graphics.BeginFrame(false);
            graphics.RenderScreen(false);
            graphics.EndFrame();
            // Reset for each frame, so the counters give one frame and not the sum of them all.
            iTriangles = 0;
            iDraws = 0;
            for (const CNullRenderDevice::SCall& call : pDevice->GetCalls())
            {
                // The number of triangles sits at a different place in the arguments of each draw
                // call. Recorded calls that draw nothing are passed over and do not count as
                // draws.
                if (call._sName == CString("DrawPrimitiveUP") || call._sName == CString("DrawIndexedPrimitiveUP"))
                    iTriangles += call._aiArgs[call._sName == CString("DrawPrimitiveUP") ? 1 : 3];
                else if (call._sName == CString("DrawPrimitive"))
                    iTriangles += call._aiArgs[2];
                else if (call._sName == CString("DrawIndexedPrimitive"))
                    iTriangles += call._aiArgs.back();
                else
                    continue;
                ++iDraws;
            }
        }
        // A quad is two triangles, so 600 triangles are reported as 300 quads.
        s.counters["quads"] = static_cast<double>(iTriangles / 2);
        s.counters["draws"] = static_cast<double>(iDraws);
        CloseAndSweep(manager, pWindow);
    });
}

void BM_DrawWindowOnOpenGl(benchmark::State& state)
{
    // WithGraphics brings its own window, system factory and log target, so WithManager is used
    // here without OnNullDevice.
    glbench::WithGraphics(state, "gui", "interface/fonts.gfx", true, [&](CGraphics& graphics) {
        WithManager(graphics, [&](CGuiManager& manager) {
            CWindow* pWindow = manager.CreateWindow(CString("bench_window"), nullptr);
            // Returning leaves only the body; WithGraphics still takes down the window and SDL.
            if (pWindow == nullptr)
            {
                state.SkipWithError("no bench window");
                return;
            }
            FillTexts(*pWindow);
            pWindow->Show();
            std::int64_t iFrames = 0;
            std::uint32_t iDrawn = 0;
            for (auto _ : state)
            {
                graphics.BeginFrame(false);
                graphics.ClearToColor(0, 0, 0);
                graphics.RenderScreen(false);
                // Read right after RenderScreen, while the count belongs to this frame. The
                // counter reports the last frame's value.
                iDrawn = CGraphics::GetScreenObjectsDrawn();
                graphics.EndFrame();
                graphics.Present();
                ++iFrames;
            }
            state.counters["fps"] = benchmark::Counter(static_cast<double>(iFrames), benchmark::Counter::kIsRate);
            state.counters["objects"] = static_cast<double>(iDrawn);
            CloseAndSweep(manager, pWindow);
        });
    });
}
}

// Without fixed iterations the library may call these functions several times while it looks for a
// count. Each call builds its graphics object and manager anew and takes them down again, outside
// the timed loop.
BENCHMARK(BM_BuildWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnchangedSetText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowQuadsOnNullDevice)->Unit(benchmark::kMillisecond);
// The frame rate is measured in real time, so the time spent in the renderer's own threads counts
// too.
BENCHMARK(BM_DrawWindowOnOpenGl)->Unit(benchmark::kMillisecond)->UseRealTime();

QEV_BENCHMARK_MAIN();
