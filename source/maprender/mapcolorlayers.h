// CMapColorLayers: the small textures that carry every province's map colours to the terrain
// shaders: the first and second colour layer (each province's pair of map-mode colours) and
// the winter layer (its winter level). The province manager makes one with itself and hands
// it the record list at once and again whenever a map mode's colours change.
//
// Promises: the layers are 256 texels wide and R rows high, R the least power of two from 16
// that covers every province id of the map, so no id falls outside them; province i lies in
// the texel (i mod 256, i div 256), rows from the top, and every texel no province writes is
// 0. Each layer is filled on the processor and uploaded whole, only when asked (a map mode, a
// winter change) or on the fifth Update after a device reset, never every frame. The winter
// layer stays clear until a game notifies a screen. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "render/deviceresource.h"

class CDeviceTexture;
class CGraphics;
class CProvinceGfx;
class CProvinceManager;

class CMapColorLayers : public CDeviceResource
{
public:
    static constexpr std::uint32_t _WIDTH_ = 256;
    static constexpr std::int32_t _RESET_COUNTDOWN_ = 5;

    // Rows enough for ids below iProvinceCount.
    CMapColorLayers(CGraphics& graphics, CProvinceManager& manager, std::int32_t iProvinceCount);
    ~CMapColorLayers() override;
    CMapColorLayers(const CMapColorLayers&) = delete;
    CMapColorLayers& operator=(const CMapColorLayers&) = delete;

    // The list is copied (not when it is the layers' own) and both colour layers drawn.
    void SetProvinceRecords(const std::vector<CProvinceGfx*>& apRecords);
    const std::vector<CProvinceGfx*>& GetProvinceRecords() const;
    void DrawColorLayers();
    // From the manager's records as they are now.
    void DrawWinterLayer();
    // Once a frame: the redraw a device reset asked for, on its fifth call.
    void Update();

    CDeviceTexture* GetFirstColorTexture() const;
    CDeviceTexture* GetSecondColorTexture() const;
    CDeviceTexture* GetWinterTexture() const;
    std::uint32_t GetRows() const;
    bool IsRedrawPending() const;

    void OnLostDevice() override;
    void OnResetDevice() override;

    // The least power of two from 16 whose rows of 256 hold every id below the count.
    static std::uint32_t RowsFor(std::int32_t iProvinceCount);
    // The ARGB value a winter level 0..3 is written as: every channel level x 85.
    static std::uint32_t WinterColor(std::int32_t iLevel);

private:
    void CreateTextures();
    void ReleaseTextures();
    // The texels of one layer, province i at (i mod 256, i div 256), uploaded.
    void Fill(CDeviceTexture* pLayer, const std::vector<std::uint32_t>& aiColors);

    CGraphics& _graphics;
    CProvinceManager& _manager;
    std::uint32_t _iRows;
    CDeviceTexture* _pFirst;                    // a reference each; null while the device is lost
    CDeviceTexture* _pSecond;
    CDeviceTexture* _pWinter;
    std::vector<CProvinceGfx*> _apRecords;      // not owned; index = province id, entry 0 null
    bool _bRedrawPending;
    std::int32_t _iRedrawCountdown;
};

inline const std::vector<CProvinceGfx*>& CMapColorLayers::GetProvinceRecords() const { return _apRecords; }
inline CDeviceTexture* CMapColorLayers::GetFirstColorTexture() const { return _pFirst; }
inline CDeviceTexture* CMapColorLayers::GetSecondColorTexture() const { return _pSecond; }
inline CDeviceTexture* CMapColorLayers::GetWinterTexture() const { return _pWinter; }
inline std::uint32_t CMapColorLayers::GetRows() const { return _iRows; }
inline bool CMapColorLayers::IsRedrawPending() const { return _bRedrawPending; }
