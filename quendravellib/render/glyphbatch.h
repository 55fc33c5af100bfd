// CGlyphBatch: the glyph quads of a face font's text in target pixels, gathered and drawn
// with one call. The graphics object keeps the one batch that every face font draws
// through, so the batch lives as long as any font can draw (no font owns it), and drawing
// allocates nothing once the batch has grown to the longest text. Main thread only; a font
// empties the batch before it gathers and draws what it gathered at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class CDeviceTexture;
class CRenderDevice;

class CGlyphBatch
{
public:
    // A pretransformed position, its packed ARGB colour and its texture coordinates.
    struct SVertex
    {
        float x, y, z, rhw;
        std::uint32_t iColor;
        float u, v;
    };

    void Clear();
    // Two triangles over [x0, x1) x [y0, y1) with the texture's [u0, u1) x [v0, v1).
    void AddQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, std::uint32_t iColor);
    std::size_t GetQuadCount() const;
    const std::vector<SVertex>& GetVertices() const;
    // The quads with the texture on stage 0, in the stage states as they are; the batch is
    // empty afterwards and the stage holds no texture.
    void Draw(CRenderDevice& device, CDeviceTexture* pTexture);

private:
    std::vector<SVertex> _aVertices;   // six a quad
};

inline std::size_t CGlyphBatch::GetQuadCount() const { return _aVertices.size() / 6; }
inline const std::vector<CGlyphBatch::SVertex>& CGlyphBatch::GetVertices() const { return _aVertices; }
