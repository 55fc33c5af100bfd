/*
 * Paints a window of the province map into a pixel array, copies it to a texture and draws that on
 * a quad in screen space. The picture depends on offset, colours and map, so a method that changes
 * the offset or the colours ends in RebuildTexture; position and zoom take effect at the next
 * Draw. GetProvinceAt runs the same mapping backwards from a screen point, so a change to the
 * zoom, offset or row direction has to be made in both paths. The graphics and map objects are
 * held by reference and must outlive the widget.
 */
#include "maprender/mapwidget.h"

#include <algorithm>

#include "database/gamelogchannel.h"
#include "foundation/logstream.h"
#include "map/map.h"
#include "map/provincetemplate.h"
#include "maprender/geometrybuffer.h"
#include "render/devicetexture.h"
#include "render/effect.h"
#include "render/effecthandler.h"
#include "render/graphics.h"
#include "render/matrix4.h"
#include "render/renderdevice.h"

namespace
{
// The member order has to match the vertex format given to CreateVertexBuffer: position first,
// then one texture coordinate pair, without gaps.
struct SQuadVertex
{
    float x, y, z;
    float u, v;
};
}

// Sizes are raised to at least 1, since they serve as divisors later. Without a device no quad or
// texture is made, yet the pixels are still painted, so ColorAt works.
CMapWidget::CMapWidget(CGraphics& graphics, const CMapLogic& map, std::int32_t iLeft, std::int32_t iTop,
                       std::int32_t iWidth, std::int32_t iHeight, std::int32_t iOffsetX, std::int32_t iOffsetY,
                       const std::vector<std::uint32_t>& aColors)
    : _graphics(graphics), _iWidth(std::max(1, iWidth)), _iHeight(std::max(1, iHeight)), _iLeft(iLeft),
      _iTop(graphics.GetScreenSize().y - iTop), _iOffsetX(iOffsetX), _iOffsetY(iOffsetY), _fZoom(2.0f),
      _pTexture(nullptr), _aColors(aColors), _map(map), _iEffect(-1), _iPaints(0)
{
    _graphics.RegisterDeviceResource(this);
    CRenderDevice* pDevice = graphics.GetDevice();
    _iEffect = graphics.GetEffectHandler().LoadEffect("gfx//FX//mapwidget.fx", "MapWidget", pDevice);
    if (pDevice != nullptr)
    {
        _pQuad = std::make_unique<CGeometryBuffer>(1, 0);
        _pQuad->CreateVertexBuffer(*pDevice, 6, sizeof(SQuadVertex), _FVF_XYZ_ | _FVF_TEX1_, 0, 0);
        if (void* pData = _pQuad->LockVertices())
        {
            const float w = static_cast<float>(_iWidth), h = static_cast<float>(_iHeight);
            // Two triangles hanging down from the origin: y runs from 0 to -h because the
            // projection's y points up, while v grows from 0 at the top to 1 at the bottom. Depth
            // 0.5 lies between the projection's planes at 0 and 1.
            const SQuadVertex aVertices[6] = {{0, 0, 0.5f, 0, 0}, {0, -h, 0.5f, 0, 1}, {w, -h, 0.5f, 1, 1},
                                              {w, -h, 0.5f, 1, 1}, {w, 0, 0.5f, 1, 0},  {0, 0, 0.5f, 0, 0}};
            std::copy(aVertices, aVertices + 6, static_cast<SQuadVertex*>(pData));
            _pQuad->UnlockVertices();
        }
    }
    // The texture comes first, because RebuildTexture fills only a texture that already exists.
    CreateTexture();
    RebuildTexture();
}

CMapWidget::~CMapWidget()
{
    _graphics.UnregisterDeviceResource(this);
    if (_pTexture != nullptr)
        _pTexture->Release();
}

void CMapWidget::CreateTexture()
{
    CRenderDevice* pDevice = _graphics.GetDevice();
    if (pDevice == nullptr || _pTexture != nullptr)
        return;
    _pTexture = pDevice->CreateTexture(_TEXTURE_SIZE_, _TEXTURE_SIZE_, 1, _TEXTURE_2D_, _FMT_A8R8G8B8_);
    if (_pTexture == nullptr)
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "The map widget's texture could not be created." << std::endl;
}

void CMapWidget::SetPosition(std::int32_t iLeft, std::int32_t iTop)
{
    _iLeft = iLeft;
    _iTop = _graphics.GetScreenSize().y - iTop;
}

void CMapWidget::SetProvinceColors(const std::vector<std::uint32_t>& aColors)
{
    // Kept as a copy, because later repaints, after a new offset or a device reset, read the table
    // again.
    _aColors = aColors;
    RebuildTexture();
}

void CMapWidget::SetOffset(std::int32_t iX, std::int32_t iY)
{
    if (iX == _iOffsetX && iY == _iOffsetY)
        return;
    _iOffsetX = iX;
    _iOffsetY = iY;
    RebuildTexture();
}

void CMapWidget::FitRect(std::int32_t iX, std::int32_t iY, std::int32_t iW, std::int32_t iH)
{
    // Magnifies only when the rectangle is smaller than the widget both ways. For a 200 x 100
    // widget and a 50 x 40 rectangle at (300, 500), the offset becomes (300 - 75, 30 + 500 - 1) =
    // (225, 529) and the zoom min(4, 2.5) - 0.05 = 2.45; the 0.05 leaves a thin margin.
    if (iW < _iWidth && iH < _iHeight)
    {
        _iOffsetX = iX - (_iWidth - iW) / 2;
        _iOffsetY = (_iHeight - iH) / 2 + iY - 1;
        // An empty rectangle cannot be magnified to fit: it keeps the plain zoom.
        const float fZoom = iW > 0 && iH > 0 ? std::min(static_cast<float>(_iWidth) / static_cast<float>(iW),
                                                        static_cast<float>(_iHeight) / static_cast<float>(iH)) - 0.05f
                                             : 1.0f;
        // A rectangle that nearly fills the widget would otherwise be shrunk by the margin: 195 of
        // 200 columns gives about 1.03 - 0.05 = 0.98, which is raised to 1.
        _fZoom = std::max(1.0f, fZoom);
    }
    else
    {
        // A side that is too long starts at the rectangle's own edge and is cut off at the far
        // end; a shorter side is still centred.
        _iOffsetX = iX;
        _iOffsetY = iY;
        if (iW < _iWidth)
            _iOffsetX = iX - (_iWidth - iW) / 2;
        if (iH < _iHeight)
            _iOffsetY = (_iHeight - iH) / 2 + iY;
        _fZoom = 1.0f;
    }
    RebuildTexture();
}

void CMapWidget::SetZoom(float fZoom) { _fZoom = fZoom; }

std::uint32_t CMapWidget::ColorAt(std::int32_t iI, std::int32_t iJ) const
{
    // Outside the picture the answer is 0, fully transparent, which differs from every painted
    // pixel since those are opaque.
    if (iI < 0 || iJ < 0 || iI >= _iWidth || iJ >= _iHeight || _aPixels.empty())
        return 0;
    return _aPixels[static_cast<std::size_t>(iJ) * static_cast<std::size_t>(_iWidth) + static_cast<std::size_t>(iI)];
}

void CMapWidget::RebuildTexture()
{
    ++_iPaints;
    const std::int32_t iMapWidth = _map.GetWidth();
    const std::int32_t iMapHeight = _map.GetHeight();
    _aPixels.assign(static_cast<std::size_t>(_iWidth) * static_cast<std::size_t>(_iHeight), _SEA_COLOR_);
    for (std::int32_t j = 0; j < _iHeight; ++j)
        for (std::int32_t i = 0; i < _iWidth; ++i)
        {
            std::int32_t x = _iOffsetX + i;
            // Map rows grow upwards and widget rows downwards, so the offset names the map row
            // shown at the top.
            const std::int32_t y = _iOffsetY - j;
            if (x >= iMapWidth)
                x -= iMapWidth;
            if (y < 0 || y >= iMapHeight || x < 0 || x >= iMapWidth)
                continue;
            const CProvinceTemplate* pTemplate = _map.GetProvinceTemplateAt(CIntPoint(x, y));
            if (pTemplate == nullptr)
                continue;
            // A negative id shares entry 0 of the colour table.
            const std::size_t iId = static_cast<std::size_t>(std::max(0, pTemplate->GetId()));
            if (iId < _aColors.size())
                _aPixels[static_cast<std::size_t>(j) * static_cast<std::size_t>(_iWidth) + static_cast<std::size_t>(i)] =
                    _aColors[iId] | 0xFF000000u;
        }
    if (_pTexture == nullptr)
        return;
    // The widget's pixels stretched over the whole texture, as the painting pass draws them.
    std::uint32_t* pTexels = _pTexture->Lock();
    for (std::uint32_t ty = 0; ty < _TEXTURE_SIZE_; ++ty)
        for (std::uint32_t tx = 0; tx < _TEXTURE_SIZE_; ++tx)
        {
            // Nearest-pixel scaling: with a width of 200, texel 255 reads column 255 * 200 / 256 =
            // 199, so the index stays inside the picture. A width above 256 skips columns.
            const std::int32_t i = static_cast<std::int32_t>(tx * static_cast<std::uint32_t>(_iWidth) / _TEXTURE_SIZE_);
            const std::int32_t j = static_cast<std::int32_t>(ty * static_cast<std::uint32_t>(_iHeight) / _TEXTURE_SIZE_);
            pTexels[ty * _TEXTURE_SIZE_ + tx] = ColorAt(i, j);
        }
    _pTexture->Unlock();
}

void CMapWidget::Draw()
{
    CRenderDevice* pDevice = _graphics.GetDevice();
    CEffect* pEffect = _graphics.GetEffectHandler().GetEffect(_iEffect);
    if (pDevice == nullptr || pEffect == nullptr || _pTexture == nullptr || !_pQuad)
        return;
    const std::int32_t iTechnique = pEffect->GetTechniqueByName("MapWidget");
    if (iTechnique < 0 || !pEffect->SetTechnique(iTechnique))
        return;
    const CIntPair screen = _graphics.GetScreenSize();
    const CMatrix4 world = CMatrix4::Translation(static_cast<float>(_iLeft), static_cast<float>(_iTop), 0.0f);
    const CMatrix4 projection =
        CMatrix4::OrthoOffCenterLH(0.0f, static_cast<float>(screen.x), 0.0f, static_cast<float>(screen.y), 0.0f, 1.0f);
    // The caller's depth states are read before anything changes and put back last, after
    // SetDefaultRenderStates, which could overwrite them.
    const std::uint32_t iDepthTest = pDevice->GetRenderState(_RS_ZENABLE_);
    const std::uint32_t iDepthWrite = pDevice->GetRenderState(_RS_ZWRITEENABLE_);
    pDevice->SetRenderState(_RS_LIGHTING_, 0);
    pDevice->SetRenderState(_RS_ALPHABLENDENABLE_, 1);
    pDevice->SetRenderState(_RS_ZENABLE_, 0);
    pDevice->SetRenderState(_RS_ZWRITEENABLE_, 0);
    // One and zero as blend factors make the quad replace what lies behind it, whatever its alpha.
    pDevice->SetRenderState(_RS_SRCBLEND_, _BLEND_ONE_);
    pDevice->SetRenderState(_RS_DESTBLEND_, _BLEND_ZERO_);
    std::uint32_t iPasses = 0;
    if (pEffect->Begin(&iPasses, 0) == _DEVICE_OK_)
    {
        pEffect->Pass(0);
        pEffect->SetFloat("Zoom", _fZoom);
        pEffect->SetTexture("tex0", _pTexture);
        pEffect->SetMatrix("WorldViewProjectionMatrix", world * projection);
        _pQuad->Draw(*pDevice);
        pEffect->End();
    }
    pDevice->SetRenderState(_RS_ZENABLE_, 1);
    pDevice->SetRenderState(_RS_ZWRITEENABLE_, 1);
    pDevice->SetRenderState(_RS_SRCBLEND_, _BLEND_SRCALPHA_);
    pDevice->SetRenderState(_RS_DESTBLEND_, _BLEND_INVSRCALPHA_);
    _graphics.SetDefaultRenderStates();
    pDevice->SetRenderState(_RS_ZENABLE_, iDepthTest);
    pDevice->SetRenderState(_RS_ZWRITEENABLE_, iDepthWrite);
}

const CProvinceTemplate* CMapWidget::GetProvinceAt(std::int32_t iScreenX, std::int32_t iScreenY) const
{
    const std::int32_t lx = iScreenX - _iLeft;
    // Turns the bottom-up top edge back into a distance from the top of the screen.
    const std::int32_t ly = iScreenY - (_graphics.GetScreenSize().y - _iTop);
    if (lx < 0 || lx >= _iWidth || ly < 0 || ly >= _iHeight)
        return nullptr;
    const float w = static_cast<float>(_iWidth), h = static_cast<float>(_iHeight);
    // Undoes the zoom about the centre: in a 200 wide widget at zoom 2, local column 50 gives
    // (0.25 - 0.5) / 2 + 0.5 = 0.375, so picture column 75, to which the offset is added.
    std::int32_t x = static_cast<std::int32_t>(((static_cast<float>(lx) / w - 0.5f) / _fZoom + 0.5f) * w
                                               + static_cast<float>(_iOffsetX));
    const std::int32_t y = static_cast<std::int32_t>(static_cast<float>(_iOffsetY)
                                                     - ((static_cast<float>(ly) / h - 0.5f) / _fZoom + 0.5f) * h);
    const std::int32_t iMapWidth = _map.GetWidth();
    if (x >= iMapWidth)
        x -= iMapWidth;
    if (x < 0)
        x += iMapWidth;
    if (y < 0 || y >= _map.GetHeight() || x < 0 || x >= iMapWidth)
        return nullptr;
    return _map.GetProvinceTemplateAt(CIntPoint(x, y));
}

void CMapWidget::OnLostDevice()
{
    if (_pTexture != nullptr)
        _pTexture->Release();
    // The null pointer is what lets CreateTexture make a new texture after the reset; it returns
    // early while one is held.
    _pTexture = nullptr;
}

void CMapWidget::OnResetDevice()
{
    CreateTexture();
    RebuildTexture();
}
