/*
 * Holds one decoded image as a flat texel array and guards its size limits. A reader calls
 * Allocate, then fills texels through SetTexel or Texels, and leaves through Fail when the data is
 * bad.
 */
#include "render/textureimage.h"

CTextureImage::CTextureImage() : _iWidth(0), _iHeight(0), _iDepth(0), _eFormat(_FMT_UNKNOWN_) {}

bool CTextureImage::IsAcceptedSize(std::uint32_t iWidth, std::uint32_t iHeight, std::uint32_t iDepth)
{
    if (iWidth == 0 || iHeight == 0 || iDepth == 0)
        return false;
    // Depth picks the limit: 2048 x 16 passes as a 2D image but not with two slices.
    const std::uint32_t iMaxSide = iDepth > 1 ? _MAX_VOLUME_SIDE_ : _MAX_SIDE_;
    if (iWidth > iMaxSide || iHeight > iMaxSide || iDepth > _MAX_VOLUME_SIDE_)
        return false;
    return static_cast<std::uint64_t>(iWidth) * iHeight * iDepth <= _MAX_TEXELS_;
}

bool CTextureImage::Allocate(std::uint32_t iWidth, std::uint32_t iHeight, std::uint32_t iDepth, ETextureFormat eFormat)
{
    // Cleared first, so a refused size leaves an empty image, not the previous one.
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
    // In a 4 x 3 x 2 image, texel (1, 2, 1) is at (1 * 3 + 2) * 4 + 1 = 21.
    return _aTexels[(static_cast<std::size_t>(iZ) * _iHeight + iY) * _iWidth + iX];
}

void CTextureImage::SetTexel(std::uint32_t iX, std::uint32_t iY, std::uint32_t iZ, std::uint32_t iARGB)
{
    if (iX >= _iWidth || iY >= _iHeight || iZ >= _iDepth)
        return;
    _aTexels[(static_cast<std::size_t>(iZ) * _iHeight + iY) * _iWidth + iX] = iARGB;
}

// Rounds to nearest: mask 0x7C00 gives a shift of 10 and a maximum of 31, so a value of 16 becomes
// (4080 + 15) / 31 = 132. The empty mask must return early, or the shift loop would find no bit to
// stop at.
std::uint32_t CTextureImage::ScaleMaskedChannel(std::uint32_t iPixel, std::uint32_t iMask, std::uint32_t iDefault)
{
    if (iMask == 0)
        return iDefault;
    std::uint32_t iShift = 0;
    while (((iMask >> iShift) & 1u) == 0)
        ++iShift;
    const std::uint32_t iMax = iMask >> iShift;
    const std::uint32_t iValue = (iPixel & iMask) >> iShift;
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(iValue) * 255u + iMax / 2) / iMax);
}

bool CTextureImage::Fail(CTextureImage& image, CString& sError, const char* pFormat, const char* pWhy)
{
    image.Clear();
    sError = CString(pFormat) + ": " + pWhy;
    return false;
}
