// CBorderManager: the province and country borders of the map. World creation makes it once
// its terrain exists; the update pass, the map refresh and the draw pass call it. The borders
// are not traced or drawn yet: it keeps only its texture, a 2048 x 1024 map of the clear
// texel (green 0x40, no shade), which the terrain, water, map-object and tree effects read,
// and Update, Refresh and Draw do nothing. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "maprender/intrect.h"

class CDeviceTexture;
class CMapCamera;
class CRenderDevice;
class CRenderView;

class CBorderManager
{
public:
    static constexpr std::uint32_t _TEXTURE_WIDTH_ = 2048;
    static constexpr std::uint32_t _TEXTURE_HEIGHT_ = 1024;
    // The texel of a pixel without a border: green 0x40, no shade.
    static constexpr std::uint32_t _CLEAR_TEXEL_ = 0x00004000u;

    // Whether the map's caches were current, and the terrain's block grid.
    CBorderManager(CRenderDevice* pDevice, bool bCacheValid, std::int32_t iBlockWidth, std::int32_t iBlockHeight,
                   std::int32_t iBlocksAcross, std::int32_t iBlocksDown);
    ~CBorderManager();
    CBorderManager(const CBorderManager&) = delete;
    CBorderManager& operator=(const CBorderManager&) = delete;

    void Update();
    // The change flags, the changed regions and whether every province changed.
    void Refresh(std::uint32_t iFlags, const std::vector<CIntRect>& aRegions, bool bAll);
    void Draw(CMapCamera& mapCamera, CRenderView& view);
    // Null when the device could not make it.
    CDeviceTexture* GetTexture() const;

private:
    CDeviceTexture* _pTexture;      // a reference
};

inline CDeviceTexture* CBorderManager::GetTexture() const { return _pTexture; }
