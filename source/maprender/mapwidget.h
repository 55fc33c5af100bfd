// CMapWidget: a flat, coloured map of a rectangle of the province map inside a window (the
// peace window shows the provinces at stake with it). Every map pixel is painted with the
// colour its owner gives its province; sea, empty pixels, rows off the map and province ids
// beyond the colour table are opaque blue. The picture is painted on the CPU into a
// 256 x 256 texture once per change; the zoom around its centre is the shader's alone.
// Not a GUI element: it handles no input and its owner draws it.
//
// Promises: GetProvinceAt names what is seen (the shader samples at ((t - 0.5) / Zoom + 0.5))
// and answers null off the widget and for rows off the map; a texture that cannot be made
// is logged and the widget draws nothing. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "render/deviceresource.h"

class CDeviceTexture;
class CGeometryBuffer;
class CGraphics;
class CMapLogic;
class CProvinceTemplate;

class CMapWidget : public CDeviceResource
{
public:
    static constexpr std::uint32_t _TEXTURE_SIZE_ = 256;
    static constexpr std::uint32_t _SEA_COLOR_ = 0xFF0000FFu;

    // The screen y of the top edge is kept bottom-up, as screen height - y. The colours are
    // by province id, in the device's ARGB layout.
    CMapWidget(CGraphics& graphics, const CMapLogic& map, std::int32_t iLeft, std::int32_t iTop, std::int32_t iWidth,
               std::int32_t iHeight, std::int32_t iOffsetX, std::int32_t iOffsetY, const std::vector<std::uint32_t>& aColors);
    ~CMapWidget() override;
    CMapWidget(const CMapWidget&) = delete;
    CMapWidget& operator=(const CMapWidget&) = delete;

    // Moves the widget on screen; no repaint.
    void SetPosition(std::int32_t iLeft, std::int32_t iTop);
    void SetProvinceColors(const std::vector<std::uint32_t>& aColors);
    // Repaints only when an offset changed.
    void SetOffset(std::int32_t iX, std::int32_t iY);
    // Centres a map rectangle (left column, top row = its highest row number, size) and
    // picks the zoom; repaints.
    void FitRect(std::int32_t iX, std::int32_t iY, std::int32_t iW, std::int32_t iH);
    // No repaint: the shader applies it.
    void SetZoom(float fZoom);
    void Draw();
    // The province template under a screen point, or null.
    const CProvinceTemplate* GetProvinceAt(std::int32_t iScreenX, std::int32_t iScreenY) const;

    void OnLostDevice() override;
    void OnResetDevice() override;

    std::int32_t GetWidth() const;
    std::int32_t GetHeight() const;
    std::int32_t GetOffsetX() const;
    std::int32_t GetOffsetY() const;
    float GetZoom() const;
    // The colour of widget pixel (i, j), j from the top, as painted.
    std::uint32_t ColorAt(std::int32_t iI, std::int32_t iJ) const;
    // How often the picture was painted.
    std::int32_t GetPaintCount() const;
    CDeviceTexture* GetTexture() const;

private:
    void CreateTexture();
    void RebuildTexture();

    CGraphics& _graphics;
    std::int32_t _iWidth;
    std::int32_t _iHeight;
    std::int32_t _iLeft;
    std::int32_t _iTop;                         // bottom-up
    std::int32_t _iOffsetX;
    std::int32_t _iOffsetY;
    float _fZoom;
    CDeviceTexture* _pTexture;                  // a reference; null when it could not be made
    std::unique_ptr<CGeometryBuffer> _pQuad;
    std::vector<std::uint32_t> _aColors;
    const CMapLogic& _map;
    std::int32_t _iEffect;
    std::vector<std::uint32_t> _aPixels;        // width x height, rows from the top
    std::int32_t _iPaints;
};

inline std::int32_t CMapWidget::GetWidth() const { return _iWidth; }
inline std::int32_t CMapWidget::GetHeight() const { return _iHeight; }
inline std::int32_t CMapWidget::GetOffsetX() const { return _iOffsetX; }
inline std::int32_t CMapWidget::GetOffsetY() const { return _iOffsetY; }
inline float CMapWidget::GetZoom() const { return _fZoom; }
inline std::int32_t CMapWidget::GetPaintCount() const { return _iPaints; }
inline CDeviceTexture* CMapWidget::GetTexture() const { return _pTexture; }
