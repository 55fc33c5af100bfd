// CDdsReader: reads the first level of a DDS file into a texture image: block-compressed
// DXT1, DXT3 and DXT5 (decoded to ARGB here), and uncompressed images of 8, 16, 24 or 32
// bits described by channel masks (RGB, luminance, alpha only). A volume file (the volume
// flag with a depth) gives all its slices. Cube maps and other compressions are refused.
// The file is outside input: the header's sizes are checked against the limits of the
// texture image and the data against the file's length before anything is decoded.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/string.h"

class CTextureImage;

class CDdsReader
{
public:
    // False with the reason in sError; the image is then empty.
    static bool Read(const std::uint8_t* pData, std::size_t iSize, CTextureImage& image, CString& sError);
    // The 16 texels of one 8-byte DXT1 block (bOneBitAlpha: the three-colour mode gives
    // transparent black), row by row.
    static void DecodeColorBlock(const std::uint8_t* pBlock, bool bOneBitAlpha, std::uint32_t* pTexels);
};
