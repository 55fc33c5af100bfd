// Text of the bundled world's bitmap font "Main_14": a frame of 100 lines of 50 glyphs
// (5,000 glyphs) drawn with DrawScreenText through the OpenGL back end (Mesa's software
// renderer under SDL's offscreen driver), in frames per second; the layout alone (the
// wrapped block measured, the same 100 lines), in glyphs per second; and an edit control
// wrapping a long chat line in that font, in characters per second at three lengths (the
// rate stays when the wrapping time grows with the length alone).
#include "benchmain.h"
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "glbench.h"
#include "gui/editbox.h"
#include "render/graphics.h"
#include "render/materialinfo.h"

namespace
{
// 100 lines of 50 visible glyphs each, words of five letters, a colour code in every line.
std::vector<CString> MakeLines()
{
    std::vector<CString> asLines;
    const std::string sLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int iLine = 0; iLine < 100; ++iLine)
    {
        std::string sLine = "\xA7R";
        for (int i = 0; i < 50; ++i)
        {
            if (i > 0 && i % 5 == 0)
                sLine += ' ';
            sLine += sLetters[static_cast<std::size_t>(iLine * 7 + i * 3) % sLetters.size()];
        }
        asLines.emplace_back(sLine);
    }
    return asLines;
}

// The graphics object with the bundled fonts read; runs the body with "Main_14".
template <typename FBody>
void WithFont(benchmark::State& state, FBody body)
{
    glbench::WithGraphics(state, "text", "interface/fonts.gfx", false, [&](CGraphics& graphics) {
        CMaterialInfo* pFont = graphics.GetFont("Main_14");
        if (pFont == nullptr)
            state.SkipWithError("no font Main_14");
        else
            body(graphics, *pFont);
    });
}

void BM_ScreenTextFrame(benchmark::State& state)
{
    const std::vector<CString> asLines = MakeLines();
    WithFont(state, [&](CGraphics& graphics, CMaterialInfo& font) {
        std::int64_t iFrames = 0;
        for (auto _ : state)
        {
            graphics.BeginFrame(false);
            graphics.Clear();
            CIntPair area;
            for (std::size_t i = 0; i < asLines.size(); ++i)
                font.DrawScreenText(asLines[i], 0, 0, CIntPair(8, static_cast<std::int32_t>(i % 50) * 15),
                                    CIntPair(1000, 0), 0, 0, area);
            graphics.EndFrame();
            graphics.Present();
            ++iFrames;
        }
        state.counters["fps"] = benchmark::Counter(static_cast<double>(iFrames), benchmark::Counter::kIsRate);
        state.counters["glyphs"] = 5000;
    });
}

void BM_TextLayout(benchmark::State& state)
{
    const std::vector<CString> asLines = MakeLines();
    WithFont(state, [&](CGraphics&, CMaterialInfo& font) {
        std::int64_t iGlyphs = 0;
        for (auto _ : state)
        {
            for (const CString& sLine : asLines)
            {
                CPoint16Value size;
                benchmark::DoNotOptimize(font.MeasureTextBlock(sLine, 300, 0, CIntPair(4, 2), size));
            }
            iGlyphs += 5000;
        }
        state.counters["glyphs/s"] = benchmark::Counter(static_cast<double>(iGlyphs), benchmark::Counter::kIsRate);
    });
}

void BM_EditBoxLongLine(benchmark::State& state)
{
    std::string sText;
    while (sText.size() < static_cast<std::size_t>(state.range(0)))
        sText += "chat words \xA7Ycoloured\xA7W and more ";
    sText.resize(static_cast<std::size_t>(state.range(0)));
    const CString sLine(sText);
    WithFont(state, [&](CGraphics&, CMaterialInfo& font) {
        CString sClipboard;
        CEditBox box(&sClipboard, &font);
        box.SetAreaSize(400, 0);
        std::int64_t iCharacters = 0;
        for (auto _ : state)
        {
            box.SetText(sLine);
            benchmark::DoNotOptimize(box.GetLineCount());
            iCharacters += state.range(0);
        }
        state.counters["chars/s"] = benchmark::Counter(static_cast<double>(iCharacters), benchmark::Counter::kIsRate);
        state.counters["lines"] = box.GetLineCount();
    });
}
}

BENCHMARK(BM_ScreenTextFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TextLayout)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditBoxLongLine)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

QEV_BENCHMARK_MAIN();
