// CBmpTextureReader: reads a Windows bitmap file into a texture image, and writes packed
// ARGB pixels as a 24-bit bitmap file (the screenshots).
//
// Read: 1, 4 and 8 bits through the file's colour table, 16 bits (5-5-5 or channel masks),
// 24 bits, and 32 bits (opaque, or with the alpha mask of the newer headers); raw,
// run-length coded 8-bit (RLE8) and channel-mask files; rows bottom-up or, with a negative
// height, top-down. The file is outside input: the headers, the colour table, the pixel
// offset and every row are checked against the file, and an RLE8 run, absolute run or
// delta that would leave its row or the image fails the read; pixels the runs never reach
// stay transparent black.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/string.h"

class CTextureImage;

class CBmpTextureReader
{
public:
    // False with the reason in sError; the image is then empty.
    static bool Read(const std::uint8_t* pData, std::size_t iSize, CTextureImage& image, CString& sError);
    // A 24-bit file of the pixels (ARGB, rows from the top; alpha dropped).
    static std::vector<std::uint8_t> Write(const std::vector<std::uint32_t>& aPixels, std::uint32_t iWidth,
                                           std::uint32_t iHeight);
};
