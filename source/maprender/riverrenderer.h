// CRiverRenderer: the rivers of the map, made once by world creation after the borders. The
// rivers are not traced or drawn yet: it builds nothing and Render does nothing.
#pragma once

#include <cstdint>

class CMapCamera;
class CProvinceManager;
class CRenderDevice;
class CRenderView;

class CRiverRenderer
{
public:
    CRiverRenderer(CProvinceManager& manager, CRenderDevice* pDevice, std::int32_t iBlockWidth,
                   std::int32_t iBlockHeight, std::int32_t iBlocksAcross, std::int32_t iBlocksDown);
    ~CRiverRenderer();

    // The time in seconds moves the water along.
    void Render(CMapCamera& mapCamera, CRenderView& view, float fTime);
};
