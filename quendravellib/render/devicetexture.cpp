#include "render/devicetexture.h"

CDeviceTexture::CDeviceTexture(ETextureKind eKind, std::uint32_t iWidth, std::uint32_t iHeight, std::uint32_t iDepth,
                               std::uint32_t iLevels, ETextureFormat eFormat)
    : _eKind(eKind),
      _iWidth(iWidth),
      _iHeight(iHeight),
      _iDepth(iDepth == 0 ? 1 : iDepth),
      _iLevels(iLevels == 0 ? 1 : iLevels),
      _eFormat(eFormat),
      _aTexels(static_cast<std::size_t>(iWidth) * iHeight * (iDepth == 0 ? 1 : iDepth), 0u)
{
}

CDeviceTexture::~CDeviceTexture() = default;

std::uint32_t* CDeviceTexture::Lock() { return _aTexels.data(); }

void CDeviceTexture::Unlock() { Upload(); }

bool CDeviceTexture::SetTexels(const std::vector<std::uint32_t>& aTexels)
{
    if (aTexels.size() != _aTexels.size())
        return false;
    _aTexels = aTexels;
    Upload();
    return true;
}
