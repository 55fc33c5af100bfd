/*
 * Builds a DDS file in memory as a run of 32-bit little-endian values. The image overload refuses
 * volumes and hands its texels to the other, which checks the count and then writes header and
 * pixels in file order, so the sequence of Put calls is the file layout.
 */
#include "render/ddswriter.h"

#include "render/textureimage.h"

namespace
{
constexpr std::uint32_t HEADER_CAPS = 0x1;
constexpr std::uint32_t HEADER_HEIGHT = 0x2;
constexpr std::uint32_t HEADER_WIDTH = 0x4;
constexpr std::uint32_t HEADER_PITCH = 0x8;
constexpr std::uint32_t HEADER_PIXELFORMAT = 0x1000;
constexpr std::uint32_t FORMAT_ALPHAPIXELS = 0x1;
constexpr std::uint32_t FORMAT_RGB = 0x40;
constexpr std::uint32_t CAPS_TEXTURE = 0x1000;

void Put(std::vector<std::uint8_t>& aOut, std::uint32_t iValue)
{
    for (int i = 0; i < 4; ++i)
        aOut.push_back(static_cast<std::uint8_t>(iValue >> (8 * i)));
}
}

std::vector<std::uint8_t> CDdsWriter::WriteArgb(const CTextureImage& image)
{
    if (image.GetDepth() > 1)
        return {};
    return WriteArgb(image.GetWidth(), image.GetHeight(), image.GetTexels());
}

std::vector<std::uint8_t> CDdsWriter::WriteArgb(std::uint32_t iWidth, std::uint32_t iHeight,
                                                const std::vector<std::uint32_t>& aTexels)
{
    const std::uint64_t iTexels = static_cast<std::uint64_t>(iWidth) * iHeight;
    // A count that differs from width x height gives an empty result, so the header cannot
    // disagree with the data. A 2 x 2 image gives 128 + 16 bytes.
    if (iTexels == 0 || aTexels.size() != iTexels)
        return {};
    std::vector<std::uint8_t> aOut;
    aOut.reserve(128 + static_cast<std::size_t>(iTexels) * 4);
    Put(aOut, 0x20534444u);   // "DDS "
    Put(aOut, 124);
    Put(aOut, HEADER_CAPS | HEADER_HEIGHT | HEADER_WIDTH | HEADER_PITCH | HEADER_PIXELFORMAT);
    Put(aOut, iHeight);
    Put(aOut, iWidth);
    Put(aOut, iWidth * 4);   // pitch
    Put(aOut, 0);            // depth
    Put(aOut, 1);            // levels
    for (int i = 0; i < 11; ++i)
        Put(aOut, 0);
    Put(aOut, 32);
    Put(aOut, FORMAT_RGB | FORMAT_ALPHAPIXELS);
    Put(aOut, 0);            // no compression
    Put(aOut, 32);
    // Masks for red, green, blue and alpha, matching texels written whole.
    Put(aOut, 0x00FF0000u);
    Put(aOut, 0x0000FF00u);
    Put(aOut, 0x000000FFu);
    Put(aOut, 0xFF000000u);
    Put(aOut, CAPS_TEXTURE);
    // These four zeros complete the 32 header values.
    for (int i = 0; i < 4; ++i)
        Put(aOut, 0);
    for (std::uint32_t iTexel : aTexels)
        Put(aOut, iTexel);
    return aOut;
}
