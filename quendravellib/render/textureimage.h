// CTextureImage: the decoded level 0 of a texture file: its size (a depth above 1 for a
// volume), what the file held, and the texels as packed ARGB, rows from the top, slices one
// after another. The readers refuse images larger than _MAX_SIDE_ on a side, volumes larger
// than _MAX_VOLUME_SIDE_, and anything past _MAX_TEXELS_ in all, before they allocate.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/string.h"
#include "render/devicetypes.h"

class CTextureImage
{
public:
    static constexpr std::uint32_t _MAX_SIDE_ = 8192;
    static constexpr std::uint32_t _MAX_VOLUME_SIDE_ = 1024;
    static constexpr std::uint64_t _MAX_TEXELS_ = 64ull * 1024 * 1024;

    CTextureImage();

    // Sets the size and allocates the texels (all zero); false for a size the readers refuse.
    bool Allocate(std::uint32_t iWidth, std::uint32_t iHeight, std::uint32_t iDepth, ETextureFormat eFormat);
    void Clear();

    std::uint32_t GetWidth() const;
    std::uint32_t GetHeight() const;
    std::uint32_t GetDepth() const;
    ETextureFormat GetFormat() const;
    std::uint32_t GetTexel(std::uint32_t iX, std::uint32_t iY, std::uint32_t iZ = 0) const;
    void SetTexel(std::uint32_t iX, std::uint32_t iY, std::uint32_t iZ, std::uint32_t iARGB);
    const std::vector<std::uint32_t>& GetTexels() const;
    std::vector<std::uint32_t>& Texels();

    // Whether a size passes the limits above.
    static bool IsAcceptedSize(std::uint32_t iWidth, std::uint32_t iHeight, std::uint32_t iDepth);
    // The channel a mask selects, scaled to 0..255; the default when the mask is empty.
    static std::uint32_t ScaleMaskedChannel(std::uint32_t iPixel, std::uint32_t iMask, std::uint32_t iDefault);
    // A reader's failure: the image emptied, the reason with the format's name; false.
    static bool Fail(CTextureImage& image, CString& sError, const char* pFormat, const char* pWhy);

private:
    std::uint32_t _iWidth;
    std::uint32_t _iHeight;
    std::uint32_t _iDepth;
    ETextureFormat _eFormat;
    std::vector<std::uint32_t> _aTexels;
};

inline std::uint32_t CTextureImage::GetWidth() const { return _iWidth; }
inline std::uint32_t CTextureImage::GetHeight() const { return _iHeight; }
inline std::uint32_t CTextureImage::GetDepth() const { return _iDepth; }
inline ETextureFormat CTextureImage::GetFormat() const { return _eFormat; }
inline const std::vector<std::uint32_t>& CTextureImage::GetTexels() const { return _aTexels; }
inline std::vector<std::uint32_t>& CTextureImage::Texels() { return _aTexels; }
