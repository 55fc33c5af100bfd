// CTgaReader: reads a TGA image (uncompressed or run-length coded; colour-mapped, true
// colour or grey; 8, 15, 16, 24 or 32 bits) into a texture image. The file is outside
// input: every size, offset and run is checked against the file and the image before it is
// used, and a run that would leave the image fails the read. A 32-bit image keeps its
// alpha; 16-bit images keep their attribute bit as alpha when the header says it is one;
// every other image is opaque. Rows come out top first whatever the file's order.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/string.h"

class CTextureImage;

class CTgaReader
{
public:
    // False with the reason in sError; the image is then empty.
    static bool Read(const std::uint8_t* pData, std::size_t iSize, CTextureImage& image, CString& sError);
};
