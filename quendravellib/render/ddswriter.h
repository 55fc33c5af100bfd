// CDdsWriter: writes an image as a DDS file of one level, 32-bit ARGB (8 bits for each of
// alpha, red, green and blue, stored blue first), the form the texture readers take back
// exactly. Used for caches the program makes for itself; nothing is compressed.
#pragma once

#include <cstdint>
#include <vector>

class CTextureImage;

class CDdsWriter
{
public:
    // The file's bytes: the 128-byte header, then the rows from the top. Empty for an image
    // without texels or of more than one slice.
    static std::vector<std::uint8_t> WriteArgb(const CTextureImage& image);
    static std::vector<std::uint8_t> WriteArgb(std::uint32_t iWidth, std::uint32_t iHeight,
                                               const std::vector<std::uint32_t>& aTexels);
};
