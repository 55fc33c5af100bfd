/*
 * Holds level 0 in memory and synchronises it with the device copy. Unlock and SetTexels push
 * texels out through Upload, while MarkDrawn only sets a flag that makes the next Lock or
 * GetTexels pull them back through Download.
 */
#include "render/devicetexture.h"

#include <algorithm>

namespace
{
// 0 asks for every level down to 1 x 1.
std::uint32_t LevelsOf(std::uint32_t iLevels, std::uint32_t iWidth, std::uint32_t iHeight, std::uint32_t iDepth)
{
    if (iLevels != 0)
        return iLevels;
    // Halves the largest side until it reaches 1: 256 x 64 gives 9 levels, and 5 x 5 gives 3 (5,
    // 2, 1).
    std::uint32_t iSize = std::max({iWidth, iHeight, iDepth, 1u});
    std::uint32_t iCount = 1;
    while (iSize > 1)
    {
        iSize /= 2;
        ++iCount;
    }
    return iCount;
}
}

CDeviceTexture::CDeviceTexture(ETextureKind eKind, std::uint32_t iWidth, std::uint32_t iHeight, std::uint32_t iDepth,
                               std::uint32_t iLevels, ETextureFormat eFormat)
    : _eKind(eKind),
      _iWidth(iWidth),
      _iHeight(iHeight),
      _iDepth(iDepth == 0 ? 1 : iDepth),
      _iLevels(LevelsOf(iLevels, iWidth, iHeight, iDepth)),
      _eFormat(eFormat),
      _aTexels(static_cast<std::size_t>(iWidth) * iHeight * (iDepth == 0 ? 1 : iDepth), 0u),
      _bDrawn(false)
{
}

CDeviceTexture::~CDeviceTexture() = default;

std::uint32_t* CDeviceTexture::Lock()
{
    if (_bDrawn)
    {
        _bDrawn = false;
        Download(_aTexels.data());
    }
    return _aTexels.data();
}

const std::uint32_t* CDeviceTexture::GetTexels() const
{
    // The copy is the texture's contents as the caller sees them, so bringing it up to date
    // changes nothing the caller can tell.
    return const_cast<CDeviceTexture*>(this)->Lock();
}

void CDeviceTexture::MarkDrawn() { _bDrawn = true; }

// Does nothing by default, so a read back leaves the memory copy as it was.
void CDeviceTexture::Download(std::uint32_t*) {}

void CDeviceTexture::Unlock() { Upload(); }

bool CDeviceTexture::SetTexels(const std::vector<std::uint32_t>& aTexels)
{
    if (aTexels.size() != _aTexels.size())
        return false;
    _aTexels = aTexels;
    // The whole copy was just replaced; a flag left set would let the next Lock overwrite it with
    // the device's texels.
    _bDrawn = false;
    Upload();
    return true;
}
