// CRiverRenderer: the rivers of the map as textured ribbons on the terrain. World creation
// makes it once, after the borders: every river source of the map cache is traced along the
// river pixels of the rivers bitmap until it reaches water, and each river becomes one static
// triangle strip following a spline through its points, its width from the pixel values with
// a small variation from a generator of its own seeded with 42 (so the same map gives the
// same rivers on every run). Each frame the rivers whose bounds meet the visible rectangle
// are drawn with the effect "RiverShader".
//
// Decided where the rivers bitmap could mislead the walk: it never steps onto a pixel it has
// already walked in the same river, so a ring or a 2 x 2 block of river pixels ends; a river
// of one point gets no mesh; height and terrain samples off the map are clamped onto it.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "foundation/intrect.h"
#include "map/intpoint.h"

class CDeviceTexture;
class CGeometryBuffer;
class CGraphics;
class CMapCamera;
class CMapLogic;
class CRandom;
class CRenderView;

class CRiverRenderer
{
public:
    // A pixel of a river and its width class (the pixel value - 2; the source has 1).
    struct SPoint
    {
        std::int32_t x, y, w;
        bool operator==(const SPoint& other) const { return x == other.x && y == other.y && w == other.w; }
    };
    // A ribbon vertex: map x, height, map y, then two texture coordinate pairs.
    struct SVertex
    {
        float x, y, z;
        float u0, v0;
        float u1, v1;
    };
    // The terrain height at a map point, as the map cache answers it.
    using FHeight = std::function<float(float fX, float fY)>;
    using FTexture = std::function<CDeviceTexture*()>;

    // Traces and builds every river at once; the sources in the cache's order.
    CRiverRenderer(CGraphics& graphics, const CMapLogic& map, const std::vector<CIntPoint>& aSources, FHeight height,
                   FTexture borderTexture);
    ~CRiverRenderer();
    CRiverRenderer(const CRiverRenderer&) = delete;
    CRiverRenderer& operator=(const CRiverRenderer&) = delete;

    // One river from its source; the visited pixels are shared by the rivers of a pass.
    static std::vector<SPoint> TraceRiver(const CMapLogic& map, const CIntPoint& source, std::set<std::int64_t>& visited);
    // The ribbon of a river's points (14 vertices a segment; none for fewer than 2 points)
    // and its bounds; draws one number of the generator a sample.
    static std::vector<SVertex> BuildRiverVertices(const CMapLogic& map, const std::vector<SPoint>& aPoints,
                                                   const FHeight& height, CRandom& random, CIntRect& bounds);

    // The time in seconds moves the water along.
    void Render(CMapCamera& mapCamera, CRenderView& view, float fTime);

    const std::vector<std::vector<SPoint>>& GetRivers() const;
    const std::vector<std::vector<SVertex>>& GetVertices() const;
    const std::vector<CIntRect>& GetBounds() const;
    // How many rivers the last Render drew.
    std::int32_t GetDrawnCount() const;

private:
    CGraphics& _graphics;
    std::vector<std::vector<SPoint>> _aRivers;
    std::vector<std::vector<SVertex>> _aaVertices;          // by river, empty for a river without a mesh
    std::vector<std::unique_ptr<CGeometryBuffer>> _apMeshes;   // by river, null without a mesh
    std::vector<CIntRect> _aBounds;
    std::unique_ptr<CRandom> _pRandom;
    FTexture _borderTexture;
    std::int32_t _iEffect;
    std::int32_t _iBodyTexture;
    std::int32_t _iMovementTexture;
    std::int32_t _iWaterTexture;
    std::int32_t _iDrawn;
};

inline const std::vector<std::vector<CRiverRenderer::SPoint>>& CRiverRenderer::GetRivers() const { return _aRivers; }
inline const std::vector<std::vector<CRiverRenderer::SVertex>>& CRiverRenderer::GetVertices() const { return _aaVertices; }
inline const std::vector<CIntRect>& CRiverRenderer::GetBounds() const { return _aBounds; }
inline std::int32_t CRiverRenderer::GetDrawnCount() const { return _iDrawn; }
