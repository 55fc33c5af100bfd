// CBorderManager: the province and country borders of the map and the shade of terra
// incognita and fog of war. It keeps a four-byte record per map pixel (province edges, shade,
// country edges, corner piece), computes it once from the province layout and the map
// cache's corner flags, and recomputes rectangles of it when owners, discovery or fog change.
// The record reaches the GPU as one 2048 x 1024 texture, a texel per map pixel: blue the
// province edges x 16, green the shade in a running game (else 0x40), red the country edges
// x 16, alpha the corner piece x 16. The texels are written from the record on the CPU and
// uploaded. Each frame the effect "Borders" turns the texel bits into lines on a flat plane
// over the visible map, drawn as rectangles over the texels that draw something (an edge, a
// diagonal or a shade) with the texture coordinates the view's whole quad has there: the same
// pixels, without shading the rest of the view only to discard it (a software rasteriser's
// cost is its pixels). The view's quad (two across the east-west seam) is drawn whole when
// there are more rectangles than the most, and on a multisampled back buffer. The plane ends
// with the texture: past the map's north edge it draws nothing.
//
// Promises: a rectangle handed to UpdateRegions that leaves columns 1 .. width - 2 or rows
// 1 .. height - 2 is an internal fault (asserted) and is clamped; maps wider than 2048 or
// taller than 1024 pixels are refused by the constructor. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/intrect.h"
#include "render/deviceresource.h"

class CDeviceTexture;
class CEffect;
class CGraphics;
class CMapCache;
class CMapCamera;
class CMapLogic;
class CProvinceTemplate;
class CRenderView;

class CBorderManager : public CDeviceResource
{
public:
    static constexpr std::uint32_t _TEXTURE_WIDTH_ = 2048;
    static constexpr std::uint32_t _TEXTURE_HEIGHT_ = 1024;
    // The texel of a pixel without a border: green 0x40, no shade.
    static constexpr std::uint32_t _CLEAR_TEXEL_ = 0x00004000u;
    // The most rectangles a frame draws before it draws the view's quad instead.
    static constexpr std::size_t _MOST_QUADS_ = 6000;
    // A province's owner index, by province id.
    using FOwnerIndex = std::function<std::int32_t(std::int32_t iProvinceId)>;

    // The corner flags come from the cache (none without one). Throws CException when
    // the texture cannot be made on a device that exists, or the map does not fit it.
    CBorderManager(CGraphics& graphics, const CMapLogic& map, const CMapCache* pCache);
    ~CBorderManager() override;
    CBorderManager(const CBorderManager&) = delete;
    CBorderManager& operator=(const CBorderManager&) = delete;

    // Flags: bit 0 the country edges, bit 1 or 2 the shade. Recomputes the rectangles, then
    // rewrites their texels that changed; bRedrawAll rewrites every texel of the rectangles.
    void UpdateRegions(std::uint32_t iFlags, const std::vector<CIntRect>& aRegions, bool bRedrawAll);
    // Once a frame from the update pass: the full redraw a device reset scheduled.
    void UpdatePendingRedraw();
    void Draw(CMapCamera& mapCamera, CRenderView& view);
    // Null when the device could not make it.
    CDeviceTexture* GetTexture() const;

    void OnLostDevice() override;
    void OnResetDevice() override;

    // The record of a map pixel: byte 0 in the low byte .. byte 3 in the high one.
    std::uint32_t GetRecord(std::int32_t iX, std::int32_t iY) const;
    // The texel the record gives pixel (x, y) now (what the texture must hold).
    std::uint32_t ExpectedTexel(std::int32_t iX, std::int32_t iY) const;
    // Replaces how owners are found (the provinces of the game by default).
    void SetOwnerIndex(FOwnerIndex ownerIndex);
    // The pixels the last recomputation's first pass looked at.
    std::int32_t GetLastVisitCount() const;
    // The rectangles over drawn texels the last Draw found (it drew the view's quad instead
    // when there were more than the most); 0 on a multisampled back buffer, where it looks
    // for none.
    std::int32_t GetLastQuadCount() const;
    void SetMostQuads(std::size_t iMost);

private:
    enum
    {
        _EDGES_ = 0,
        _SHADE_,
        _COUNTRY_,
        _CORNER_
    };

    struct SQuadVertex
    {
        float x, y, z;
        float u, v;
    };
    // The view's part of the plane: a strip of z, with texture rows from v0 to v1, and one or
    // two pieces of x (two across the seam), each with its texture columns from u0 to u1.
    struct SWindow
    {
        struct SPiece
        {
            float _x0, _x1, _u0, _u1;

            bool operator==(const SPiece& other) const = default;
        };
        float _z0 = 0.0f, _z1 = 0.0f, _v0 = 0.0f, _v1 = 0.0f;
        SPiece _aPieces[2] = {};
        std::int32_t _iPieces = 0;

        bool operator==(const SWindow& other) const = default;
    };

    void CreateTexture();
    // The rectangles of this frame into _aQuadVertices, for a back buffer of that many samples.
    void BuildQuads(const SWindow& window, std::int32_t iSamples);
    void AppendQuad(float x0, float x1, float z0, float z1, const SWindow& window, const SWindow::SPiece& piece);
    // The view's quad, one a piece.
    void AppendWindowQuads(const SWindow& window);
    void ComputeBorderInfo();
    void RecomputeRegions(std::uint32_t iFlags, const std::vector<CIntRect>& aRegions, bool bRedrawAll);
    void DrawProvinceEdges();
    void DrawDirtyTexels(const std::vector<CIntRect>& aRegions);
    // Rectangles held inside the map's inner ring.
    std::vector<CIntRect> Clamped(const std::vector<CIntRect>& aRegions) const;

    std::uint8_t& Byte(std::int32_t iX, std::int32_t iY, int iByte);
    std::uint8_t Byte(std::int32_t iX, std::int32_t iY, int iByte) const;
    const CProvinceTemplate* At(std::int32_t iX, std::int32_t iY) const;
    std::uint8_t Corner(std::int32_t iX, std::int32_t iY) const;
    std::size_t Index(std::int32_t iX, std::int32_t iY) const;
    std::int32_t Owner(const CProvinceTemplate* pTemplate) const;
    bool InRunningGame() const;
    // The province diagonal rules on a byte of the record; the country form marks bit 3 of
    // byte 3 instead of writing the diagonal.
    void ApplyDiagonals(std::int32_t iX, std::int32_t iY, int iByte, bool bCountry);

    CGraphics& _graphics;
    const CMapLogic& _map;
    std::int32_t _iW;                       // map width + 1
    std::int32_t _iH;                       // map height + 1
    std::int32_t _iStride;                  // _iW rounded up to 16
    std::vector<std::uint8_t> _aRecord;     // 4 bytes a pixel, rows of _iStride
    std::vector<const CProvinceTemplate*> _apTemplates;   // map pixels, null for none
    std::vector<std::uint8_t> _aCorners;    // corner flags of map pixels
    std::vector<bool> _abDirty;             // _iW x _iH, row length _iW
    std::vector<bool> _abVisited;
    CDeviceTexture* _pTexture;              // a reference; null without a device
    std::int32_t _iEffect;
    CEffect* _pEffect;                      // the effect handler's
    std::int32_t _iTechnique;
    std::int32_t _aiPatterns[3];            // province border, diagonal, water colours
    bool _bRedrawPending;
    std::int32_t _iRedrawCountdown;
    FOwnerIndex _ownerIndex;
    std::vector<std::int32_t> _aiOwners;    // by province id, for one recomputation
    std::int32_t _iLastVisits;
    std::vector<std::int32_t> _aiSignature; // owners, discovery and fog at the last update
    std::uint32_t _iCoveredFlags;           // recomputed over the whole map under that signature
    std::size_t _iMostQuads;                // rectangles before the view's quad is drawn
    std::int32_t _iLastQuads;               // rectangles the last Draw found
    std::vector<SQuadVertex> _aQuadVertices;   // the triangles drawn
    // What the triangles were built for: a frame of the same window, texels, limit and back
    // buffer draws them again.
    bool _bQuadsStale;
    SWindow _quadsWindow;
    std::int32_t _iQuadsSamples;
};

inline CDeviceTexture* CBorderManager::GetTexture() const { return _pTexture; }
inline std::int32_t CBorderManager::GetLastVisitCount() const { return _iLastVisits; }
inline std::int32_t CBorderManager::GetLastQuadCount() const { return _iLastQuads; }
inline void CBorderManager::SetMostQuads(std::size_t iMost)
{
    _iMostQuads = iMost;
    _bQuadsStale = true;
}
