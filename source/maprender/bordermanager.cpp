#include "maprender/bordermanager.h"

#include "render/devicetexture.h"
#include "render/renderdevice.h"

CBorderManager::CBorderManager(CRenderDevice* pDevice, bool, std::int32_t, std::int32_t, std::int32_t, std::int32_t)
    : _pTexture(nullptr)
{
    if (pDevice == nullptr)
        return;
    _pTexture = pDevice->CreateTexture(_TEXTURE_WIDTH_, _TEXTURE_HEIGHT_, 1, _TEXTURE_2D_, _FMT_A8R8G8B8_);
    if (_pTexture != nullptr)
        _pTexture->SetTexels(std::vector<std::uint32_t>(static_cast<std::size_t>(_TEXTURE_WIDTH_ * _TEXTURE_HEIGHT_),
                                                        _CLEAR_TEXEL_));
}

CBorderManager::~CBorderManager()
{
    if (_pTexture != nullptr)
        _pTexture->Release();
}

void CBorderManager::Update() {}

void CBorderManager::Refresh(std::uint32_t, const std::vector<CIntRect>&, bool) {}

void CBorderManager::Draw(CMapCamera&, CRenderView&) {}
