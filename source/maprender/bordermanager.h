// CBorderManager: the province and country borders of the map. World creation makes it once
// its terrain exists; the update pass and the draw pass call it every frame. The borders are
// not drawn yet: it builds nothing, and Update and Draw do nothing.
#pragma once

#include <cstdint>

class CMapCamera;
class CRenderDevice;
class CRenderView;

class CBorderManager
{
public:
    // Whether the map's caches were current, and the terrain's block grid.
    CBorderManager(CRenderDevice* pDevice, bool bCacheValid, std::int32_t iBlockWidth, std::int32_t iBlockHeight,
                   std::int32_t iBlocksAcross, std::int32_t iBlocksDown);
    ~CBorderManager();

    void Update();
    void Draw(CMapCamera& mapCamera, CRenderView& view);
};
