/*
 * Packs per-province colours into three small lookup textures, one texel per province id, and
 * restores them after a device reset. The two colour layers are drawn from a record list kept
 * here, the winter layer from the manager's records and the running game's provinces. Both paths
 * build an array indexed by id and pass it to Fill, which pads and uploads it. A lost device frees
 * the textures; a reset recreates them blank and starts a countdown in Update, after which the
 * layers are drawn again.
 */
#include "maprender/mapcolorlayers.h"

#include "gamestate/gamestate.h"
#include "map/provincetemplate.h"
#include "maprender/provincegfx.h"
#include "maprender/provincemanager.h"
#include "province/province.h"
#include "render/devicetexture.h"
#include "render/graphics.h"
#include "render/renderdevice.h"

CMapColorLayers::CMapColorLayers(CGraphics& graphics, CProvinceManager& manager, std::int32_t iProvinceCount)
    : _graphics(graphics),
      _manager(manager),
      _iRows(RowsFor(iProvinceCount)),
      _pFirst(nullptr),
      _pSecond(nullptr),
      _pWinter(nullptr),
      _apRecords(1, nullptr),
      _bRedrawPending(false),
      _iRedrawCountdown(0)
{
    _graphics.RegisterDeviceResource(this);
    CreateTextures();
}

CMapColorLayers::~CMapColorLayers()
{
    // Unregistering comes first, so the graphics object no longer knows these layers when their
    // textures go.
    _graphics.UnregisterDeviceResource(this);
    ReleaseTextures();
}

std::uint32_t CMapColorLayers::RowsFor(std::int32_t iProvinceCount)
{
    std::uint32_t iRows = 16;
    // 5000 provinces need 32 rows: 16 x 256 = 4096 is too few, 8192 is enough. The product is
    // taken in 64 bits so that it cannot wrap.
    while (static_cast<std::int64_t>(iRows) * _WIDTH_ < static_cast<std::int64_t>(iProvinceCount))
        iRows *= 2;
    return iRows;
}

std::uint32_t CMapColorLayers::WinterColor(std::int32_t iLevel)
{
    // Level 2 gives 170 (0xAA) and so 0xAAAAAAAA. The mask keeps a higher level from spilling into
    // the neighbouring channels.
    const std::uint32_t iByte = static_cast<std::uint32_t>(iLevel) * 85u & 0xFFu;
    return iByte << 24 | iByte << 16 | iByte << 8 | iByte;
}

void CMapColorLayers::CreateTextures()
{
    CRenderDevice* pDevice = _graphics.GetDevice();
    // The old textures go before the device is checked, so without a device all three pointers end
    // up null and Fill skips them.
    ReleaseTextures();
    if (pDevice == nullptr)
        return;
    for (CDeviceTexture** ppLayer : {&_pFirst, &_pSecond, &_pWinter})
    {
        *ppLayer = pDevice->CreateTexture(_WIDTH_, _iRows, 1, _TEXTURE_2D_, _FMT_A8R8G8B8_);
        if (*ppLayer != nullptr)
            (*ppLayer)->SetTexels(std::vector<std::uint32_t>(static_cast<std::size_t>(_WIDTH_ * _iRows), 0));
    }
}

void CMapColorLayers::ReleaseTextures()
{
    for (CDeviceTexture** ppLayer : {&_pFirst, &_pSecond, &_pWinter})
    {
        if (*ppLayer != nullptr)
            (*ppLayer)->Release();
        *ppLayer = nullptr;
    }
}

void CMapColorLayers::Fill(CDeviceTexture* pLayer, const std::vector<std::uint32_t>& aiColors)
{
    if (pLayer == nullptr)
        return;
    std::vector<std::uint32_t> aiTexels(static_cast<std::size_t>(_WIDTH_ * _iRows), 0);
    // Entry 0 is the null province and stays clear.
    for (std::size_t i = 1; i < aiColors.size() && i < aiTexels.size(); ++i)
        aiTexels[i] = aiColors[i];
    pLayer->SetTexels(aiTexels);
}

void CMapColorLayers::SetProvinceRecords(const std::vector<CProvinceGfx*>& apRecords)
{
    if (&apRecords != &_apRecords)
        _apRecords = apRecords;
    DrawColorLayers();
}

void CMapColorLayers::DrawColorLayers()
{
    std::vector<std::uint32_t> aiFirst(_apRecords.size(), 0);
    std::vector<std::uint32_t> aiSecond(_apRecords.size(), 0);
    for (std::size_t i = 1; i < _apRecords.size(); ++i)
        if (const CProvinceGfx* pRecord = _apRecords[i])
        {
            aiFirst[i] = pRecord->GetColor1();
            aiSecond[i] = pRecord->GetColor2();
        }
    Fill(_pFirst, aiFirst);
    Fill(_pSecond, aiSecond);
}

void CMapColorLayers::DrawWinterLayer()
{
    const std::vector<CProvinceGfx*>& apRecords = _manager.GetProvinceRecords();
    std::vector<std::uint32_t> aiWinter(apRecords.size(), 0);
    const CGameState* pState = PeekGameState();
    if (pState != nullptr && pState->NotifiesScreen())
        for (std::size_t i = 1; i < apRecords.size(); ++i)
        {
            if (apRecords[i] == nullptr)
                continue;
            const CProvince* pProvince = CProvince::FindProvince(apRecords[i]->GetProvinceId());
            if (pProvince != nullptr && pProvince->GetWinter() > 0)
                aiWinter[i] = WinterColor(pProvince->GetWinter());
        }
    Fill(_pWinter, aiWinter);
}

void CMapColorLayers::Update()
{
    if (!_bRedrawPending)
        return;
    // The test sees the value before the decrement: from 5, the first four calls see 5 down to 2
    // and return, the fifth sees 1 and draws.
    if (_iRedrawCountdown-- != 1)
        return;
    DrawColorLayers();
    DrawWinterLayer();
    _bRedrawPending = false;
}

void CMapColorLayers::OnLostDevice() { ReleaseTextures(); }

void CMapColorLayers::OnResetDevice()
{
    CreateTextures();
    // Another reset during the wait starts the count at five again.
    _bRedrawPending = true;
    _iRedrawCountdown = _RESET_COUNTDOWN_;
}
