/*
 * Gathers textured, coloured quads as pretransformed triangle-list vertices and submits them in
 * one draw call; each way out of the draw empties the vector, so the next text starts clean while
 * the vector keeps its capacity.
 */
#include "render/glyphbatch.h"

#include "render/renderdevice.h"

void CGlyphBatch::Clear() { _aVertices.clear(); }

void CGlyphBatch::AddQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                          std::uint32_t iColor)
{
    const SVertex a{x0, y0, 0.0f, 1.0f, iColor, u0, v0};
    const SVertex b{x1, y0, 0.0f, 1.0f, iColor, u1, v0};
    const SVertex c{x0, y1, 0.0f, 1.0f, iColor, u0, v1};
    const SVertex d{x1, y1, 0.0f, 1.0f, iColor, u1, v1};
    // Both triangles wind clockwise on the screen, a b c and c b d, sharing the edge b-c.
    _aVertices.insert(_aVertices.end(), {a, b, c, c, b, d});
}

void CGlyphBatch::Draw(CRenderDevice& device, CDeviceTexture* pTexture)
{
    if (_aVertices.empty() || pTexture == nullptr)
    {
        _aVertices.clear();
        return;
    }
    device.SetTexture(0, pTexture);
    device.SetFVF(_FVF_XYZRHW_ | _FVF_DIFFUSE_ | _FVF_TEX1_);
    device.DrawPrimitiveUP(_PT_TRIANGLELIST_, static_cast<std::uint32_t>(_aVertices.size() / 3), _aVertices.data(),
                           sizeof(SVertex));
    device.SetTexture(0, nullptr);
    _aVertices.clear();
}
