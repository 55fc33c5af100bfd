// One frame of a few thousand textured, blended quads through the render device on OpenGL
// (Mesa's software renderer under SDL's offscreen driver, where no display is set), in
// frames per second; each quad is a draw of its own, as the interface's sprites draw.
#include "benchmain.h"
#include "platform/glrenderdevice.h"
#include "render/devicetexture.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace
{
// The fields must keep this order and stay unpadded, since SetFVF describes the same 28 bytes:
// four floats of transformed position, a 32-bit diffuse colour, then one pair of texture
// coordinates.
struct SVertex
{
    float x, y, z, rhw;
    std::uint32_t iColor;
    float u, v;
};

void BM_TexturedQuadFrame(benchmark::State& state)
{
    // The last argument 0 keeps a driver that the environment already names; offscreen is just the
    // default.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    CString sError;
    CGlRenderDevice* pDevice = CGlRenderDevice::CreateOffscreen(1024, 768, sError);
    if (pDevice == nullptr)
    {
        state.SkipWithError(sError.CStr());
        return;
    }
    CDeviceTexture* pTexture = pDevice->CreateTexture(64, 64, 0, _TEXTURE_2D_, _FMT_A8R8G8B8_);
    std::vector<std::uint32_t> aTexels(64 * 64);
    // An 8 by 8 texel checkerboard: i / 8 steps along a row, i / 512 steps every eight rows. Texel
    // 8 gives 1 + 0, odd, the half-transparent colour; texel 520 gives 65 + 1, even, the opaque
    // one.
    for (std::size_t i = 0; i < aTexels.size(); ++i)
        aTexels[i] = ((i / 8 + i / 512) % 2 == 0) ? 0xFFC08040u : 0x80406080u;
    pTexture->SetTexels(aTexels);
    pDevice->SetTexture(0, pTexture);
    pDevice->SetRenderState(_RS_ZENABLE_, 0);
    pDevice->SetRenderState(_RS_LIGHTING_, 0);
    pDevice->SetRenderState(_RS_ALPHABLENDENABLE_, 1);
    pDevice->SetRenderState(_RS_SRCBLEND_, _BLEND_SRCALPHA_);
    pDevice->SetRenderState(_RS_DESTBLEND_, _BLEND_INVSRCALPHA_);
    pDevice->SetTextureStageState(0, _TSS_ALPHAOP_, _TOP_MODULATE_);
    pDevice->SetSamplerState(0, _SAMP_MINFILTER_, _TEXF_LINEAR_);
    pDevice->SetSamplerState(0, _SAMP_MAGFILTER_, _TEXF_LINEAR_);
    pDevice->SetFVF(_FVF_XYZRHW_ | _FVF_DIFFUSE_ | _FVF_TEX1_);
    const int iQuads = static_cast<int>(state.range(0));
    std::int64_t iFrames = 0;
    for (auto _ : state)
    {
        pDevice->BeginScene();
        pDevice->Clear(0, nullptr, _CLEAR_TARGET_ | _CLEAR_ZBUFFER_, 0xFF000000u, 1.0f, 0);
        for (int i = 0; i < iQuads; ++i)
        {
            // The remainders keep each quad wholly on the target: x + 32 reaches at most 1022.5 of
            // 1024, and y + 32 at most 766.5 of 768. Quad 30 starts at 1110 % 992 - 0.5 = 117.5.
            const float x = static_cast<float>((i * 37) % 992) - 0.5f;
            const float y = static_cast<float>((i * 53) % 736) - 0.5f;
            // Alpha stays at 0xC0 so that blending has work to do; the low 24 bits of the wrapping
            // product scatter the colours. Quad 1 gets 0xC03779B1.
            const std::uint32_t iColor = 0xC0000000u | (static_cast<std::uint32_t>(i) * 2654435761u & 0xFFFFFFu);
            // Strip order, top left, top right, bottom left, bottom right: two triangles share the
            // middle two corners.
            const SVertex aVertices[4] = {{x, y, 0.5f, 1.0f, iColor, 0.0f, 0.0f},
                                          {x + 32.0f, y, 0.5f, 1.0f, iColor, 1.0f, 0.0f},
                                          {x, y + 32.0f, 0.5f, 1.0f, iColor, 0.0f, 1.0f},
                                          {x + 32.0f, y + 32.0f, 0.5f, 1.0f, iColor, 1.0f, 1.0f}};
            pDevice->DrawPrimitiveUP(_PT_TRIANGLESTRIP_, 2, aVertices, sizeof(SVertex));
        }
        pDevice->EndScene();
        pDevice->Present();
        // Finish stays inside the timed loop, so that the time it takes counts towards the frame.
        pDevice->Finish();
        ++iFrames;
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(iFrames), benchmark::Counter::kIsRate);
    state.counters["quads"] = static_cast<double>(iQuads);
    // The texture is unbound before its release, and the device that made it goes last.
    pDevice->SetTexture(0, nullptr);
    pTexture->Release();
    delete pDevice;
}
}

// 1,150: about as many as the large window of qev_bench_gui draws.
BENCHMARK(BM_TexturedQuadFrame)->Arg(1150)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

QEV_BENCHMARK_MAIN();
