#include "render/textureimage.h"

CTextureImage::CTextureImage() : _iWidth(0), _iHeight(0), _iDepth(0), _eFormat(_FMT_UNKNOWN_) {}

bool CTextureImage::IsAcceptedSize(std::uint32_t iWidth, std::uint32_t iHeight, std::uint32_t iDepth)
{
    if (iWidth == 0 || iHeight == 0 || iDepth == 0)
        return false;
    const std::uint32_t iMaxSide = iDepth > 1 ? _MAX_VOLUME_SIDE_ : _MAX_SIDE_;
    if (iWidth > iMaxSide || iHeight > iMaxSide || iDepth > _MAX_VOLUME_SIDE_)
        return false;
    return static_cast<std::uint64_t>(iWidth) * iHeight * iDepth <= _MAX_TEXELS_;
}

bool CTextureImage::Allocate(std::uint32_t iWidth, std::uint32_t iHeight, std::uint32_t iDepth, ETextureFormat eFormat)
{
    Clear();
    if (!IsAcceptedSize(iWidth, iHeight, iDepth))
        return false;
    _iWidth = iWidth;
    _iHeight = iHeight;
    _iDepth = iDepth;
    _eFormat = eFormat;
    _aTexels.assign(static_cast<std::size_t>(iWidth) * iHeight * iDepth, 0u);
    return true;
}

void CTextureImage::Clear()
{
    _iWidth = 0;
    _iHeight = 0;
    _iDepth = 0;
    _eFormat = _FMT_UNKNOWN_;
    _aTexels.clear();
}

std::uint32_t CTextureImage::GetTexel(std::uint32_t iX, std::uint32_t iY, std::uint32_t iZ) const
{
    if (iX >= _iWidth || iY >= _iHeight || iZ >= _iDepth)
        return 0;
    return _aTexels[(static_cast<std::size_t>(iZ) * _iHeight + iY) * _iWidth + iX];
}

void CTextureImage::SetTexel(std::uint32_t iX, std::uint32_t iY, std::uint32_t iZ, std::uint32_t iARGB)
{
    if (iX >= _iWidth || iY >= _iHeight || iZ >= _iDepth)
        return;
    _aTexels[(static_cast<std::size_t>(iZ) * _iHeight + iY) * _iWidth + iX] = iARGB;
}
