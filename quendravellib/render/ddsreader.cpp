/*
 * Turns the bytes of a DDS file into packed ARGB texels. Read consumes the header through one
 * forward-only pass of the reader, settles width, height and depth, then follows one of two paths:
 * 4 x 4 compressed blocks, or plain pixels picked apart by channel masks. Both paths compare the
 * bytes needed with the bytes remaining before they allocate the image, then take the data in file
 * order and store it through SetTexel. DecodeColorBlock supplies the colour part of the three
 * block formats, and Read lays the alpha of DXT3 and DXT5 over it.
 */
#include "render/ddsreader.h"

#include "render/littleendianreader.h"
#include "render/textureimage.h"

namespace
{
constexpr std::uint32_t FLAG_ALPHAPIXELS = 0x1;
constexpr std::uint32_t FLAG_ALPHA = 0x2;
constexpr std::uint32_t FLAG_FOURCC = 0x4;
constexpr std::uint32_t FLAG_RGB = 0x40;
constexpr std::uint32_t FLAG_LUMINANCE = 0x20000;
constexpr std::uint32_t CAPS2_CUBEMAP = 0x200;
constexpr std::uint32_t CAPS2_VOLUME = 0x200000;
constexpr std::uint32_t HEADER_DEPTH = 0x800000;

// The first character lands in the lowest byte, matching a code read as a little-endian number:
// 'D','X','T','1' gives 0x31545844. The casts through uint8_t keep a negative char from spreading
// its sign over the higher bytes.
constexpr std::uint32_t FourCC(char a, char b, char c, char d)
{
    return static_cast<std::uint32_t>(static_cast<std::uint8_t>(a)) | (static_cast<std::uint32_t>(static_cast<std::uint8_t>(b)) << 8)
         | (static_cast<std::uint32_t>(static_cast<std::uint8_t>(c)) << 16)
         | (static_cast<std::uint32_t>(static_cast<std::uint8_t>(d)) << 24);
}

// Repeats the top bits of each channel in its low bits, so the full range is reached: red 31
// becomes 248 | 7 = 255, and 0 stays 0. The top byte is left 0 for the caller to fill with alpha.
std::uint32_t Expand565(std::uint32_t v)
{
    const std::uint32_t r = (v >> 11) & 0x1F;
    const std::uint32_t g = (v >> 5) & 0x3F;
    const std::uint32_t b = v & 0x1F;
    return (((r << 3) | (r >> 2)) << 16) | (((g << 2) | (g >> 4)) << 8) | ((b << 3) | (b >> 2));
}

// Blends channel by channel, rounding down: 255 and 0 with weights 2 and 1 over 3 give 170. The
// weights must add up to the divisor, or a channel could pass 255 and spill into its neighbour.
// The loop stops before the top byte, so callers or in the alpha.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t iWeightA, std::uint32_t iWeightB, std::uint32_t iDivisor)
{
    std::uint32_t iResult = 0;
    for (int iShift = 0; iShift < 24; iShift += 8)
    {
        const std::uint32_t ca = (a >> iShift) & 0xFF;
        const std::uint32_t cb = (b >> iShift) & 0xFF;
        iResult |= ((ca * iWeightA + cb * iWeightB) / iDivisor) << iShift;
    }
    return iResult;
}
}

// Builds a palette of four colours from the two 565 endpoints, then looks up each texel in it.
// pBlock must have 8 readable bytes and pTexels room for 16 values.
void CDdsReader::DecodeColorBlock(const std::uint8_t* pBlock, bool bOneBitAlpha, std::uint32_t* pTexels)
{
    const std::uint32_t c0 = static_cast<std::uint32_t>(pBlock[0] | (pBlock[1] << 8));
    const std::uint32_t c1 = static_cast<std::uint32_t>(pBlock[2] | (pBlock[3] << 8));
    std::uint32_t aColors[4];
    aColors[0] = 0xFF000000u | Expand565(c0);
    aColors[1] = 0xFF000000u | Expand565(c1);
    // The order of the raw 565 values selects the mode, so they are compared before expansion.
    // DXT3 and DXT5 pass false for bOneBitAlpha and get four colours whatever the order.
    if (c0 > c1 || !bOneBitAlpha)
    {
        aColors[2] = 0xFF000000u | Mix(aColors[0], aColors[1], 2, 1, 3);
        aColors[3] = 0xFF000000u | Mix(aColors[0], aColors[1], 1, 2, 3);
    }
    else
    {
        aColors[2] = 0xFF000000u | Mix(aColors[0], aColors[1], 1, 1, 2);
        aColors[3] = 0x00000000u;
    }
    // Two bits for each texel, the first texel lowest: a fifth byte of 0xE4 gives the top row the
    // indices 0, 1, 2, 3.
    const std::uint32_t iIndices = static_cast<std::uint32_t>(pBlock[4]) | (static_cast<std::uint32_t>(pBlock[5]) << 8)
                                 | (static_cast<std::uint32_t>(pBlock[6]) << 16)
                                 | (static_cast<std::uint32_t>(pBlock[7]) << 24);
    for (int i = 0; i < 16; ++i)
        pTexels[i] = aColors[(iIndices >> (2 * i)) & 3];
}

// Failures go through CTextureImage::Fail, and sError is emptied only once the whole image is
// decoded.
bool CDdsReader::Read(const std::uint8_t* pData, std::size_t iSize, CTextureImage& image, CString& sError)
{
    CLittleEndianReader reader(pData, iSize);
    if (reader.U32() != FourCC('D', 'D', 'S', ' '))
        return CTextureImage::Fail(image, sError, "DDS", "not a DDS file");
    const std::uint32_t iHeaderSize = reader.U32();
    const std::uint32_t iFlags = reader.U32();
    const std::uint32_t iHeight = reader.U32();
    const std::uint32_t iWidth = reader.U32();
    reader.Skip(4);   // pitch or linear size: computed here instead
    const std::uint32_t iDepthField = reader.U32();
    reader.Skip(4 + 11 * 4);   // mip count, reserved
    const std::uint32_t iFormatSize = reader.U32();
    const std::uint32_t iFormatFlags = reader.U32();
    const std::uint32_t iFourCC = reader.U32();
    const std::uint32_t iBitCount = reader.U32();
    const std::uint32_t iRedMask = reader.U32();
    const std::uint32_t iGreenMask = reader.U32();
    const std::uint32_t iBlueMask = reader.U32();
    const std::uint32_t iAlphaMask = reader.U32();
    reader.Skip(4);   // caps
    const std::uint32_t iCaps2 = reader.U32();
    // The signature and header are now consumed, 128 bytes in all, and the reader stands at the
    // first pixel. The skips and reads above must keep that sum, or later fields and the pixels
    // shift.
    reader.Skip(12);  // caps 3, 4, reserved
    if (!reader.IsOk() || iHeaderSize != 124 || iFormatSize != 32)
        return CTextureImage::Fail(image, sError, "DDS", "the header is damaged");
    if ((iCaps2 & CAPS2_CUBEMAP) != 0)
        return CTextureImage::Fail(image, sError, "DDS", "cube maps are not read");
    // A depth counts only when both flags are set and it exceeds 1; otherwise the field is ignored
    // and the image has one slice.
    const bool bVolume = (iCaps2 & CAPS2_VOLUME) != 0 && (iFlags & HEADER_DEPTH) != 0 && iDepthField > 1;
    const std::uint32_t iDepth = bVolume ? iDepthField : 1;
    if (!CTextureImage::IsAcceptedSize(iWidth, iHeight, iDepth))
        return CTextureImage::Fail(image, sError, "DDS", "an image size out of range");

    if ((iFormatFlags & FLAG_FOURCC) != 0)
    {
        const bool bDxt1 = iFourCC == FourCC('D', 'X', 'T', '1');
        const bool bDxt3 = iFourCC == FourCC('D', 'X', 'T', '3');
        const bool bDxt5 = iFourCC == FourCC('D', 'X', 'T', '5');
        if (!bDxt1 && !bDxt3 && !bDxt5)
            return CTextureImage::Fail(image, sError, "DDS", "a compression that is not read");
        const std::uint32_t iBlockBytes = bDxt1 ? 8 : 16;
        // Rounded up, since a partly covered block is still stored whole: a width of 5 takes 2
        // blocks.
        const std::uint32_t iBlocksX = (iWidth + 3) / 4;
        const std::uint32_t iBlocksY = (iHeight + 3) / 4;
        // Computed in 64 bits to keep the product of 32-bit sizes from wrapping. A 5 x 5 DXT1
        // image needs 2 x 2 x 8 = 32 bytes; data beyond the first level is left unread.
        const std::uint64_t iBytes = static_cast<std::uint64_t>(iBlocksX) * iBlocksY * iBlockBytes * iDepth;
        if (iBytes > reader.GetRemaining())
            return CTextureImage::Fail(image, sError, "DDS", "the pixels are cut short");
        const ETextureFormat eFormat = bDxt1 ? _FMT_DXT1_ : bDxt3 ? _FMT_DXT3_ : _FMT_DXT5_;
        if (!image.Allocate(iWidth, iHeight, iDepth, eFormat))
            return CTextureImage::Fail(image, sError, "DDS", "an image size out of range");
        for (std::uint32_t z = 0; z < iDepth; ++z)
            for (std::uint32_t by = 0; by < iBlocksY; ++by)
                for (std::uint32_t bx = 0; bx < iBlocksX; ++bx)
                {
                    const std::uint8_t* pBlock = reader.Take(iBlockBytes);
                    std::uint32_t aTexels[16];
                    // The 16-byte formats keep 8 bytes of alpha first, so their colours start at
                    // byte 8.
                    DecodeColorBlock(bDxt1 ? pBlock : pBlock + 8, bDxt1, aTexels);
                    if (bDxt3)
                    {
                        for (int i = 0; i < 16; ++i)
                        {
                            // Four bits for each texel, the low half of a byte first. Multiplying
                            // by 17 stretches 0 to 15 over 0 to 255, so 8 becomes 136.
                            const std::uint32_t a = (pBlock[i / 2] >> ((i & 1) * 4)) & 0xF;
                            aTexels[i] = (aTexels[i] & 0x00FFFFFFu) | ((a * 17u) << 24);
                        }
                    }
                    else if (bDxt5)
                    {
                        const std::uint32_t a0 = pBlock[0];
                        const std::uint32_t a1 = pBlock[1];
                        std::uint32_t aAlpha[8] = {a0, a1, 0, 0, 0, 0, 0, 0};
                        // As with the colours, the endpoint order picks the mode. A larger a0
                        // gives six steps between the ends: 255 and 0 make entry 2 equal to 1530 /
                        // 7 = 218. Otherwise there are four steps, and the last two entries are
                        // fixed at 0 and 255.
                        if (a0 > a1)
                            for (std::uint32_t i = 1; i < 7; ++i)
                                aAlpha[i + 1] = ((7 - i) * a0 + i * a1) / 7;
                        else
                        {
                            for (std::uint32_t i = 1; i < 5; ++i)
                                aAlpha[i + 1] = ((5 - i) * a0 + i * a1) / 5;
                            aAlpha[6] = 0;
                            aAlpha[7] = 255;
                        }
                        // The 16 three-bit indices fill 48 bits and cross byte borders, so they
                        // are gathered into one 64-bit number first; texel 10 uses bits 30 to 32.
                        std::uint64_t iBits = 0;
                        for (int i = 0; i < 6; ++i)
                            iBits |= static_cast<std::uint64_t>(pBlock[2 + i]) << (8 * i);
                        for (int i = 0; i < 16; ++i)
                            aTexels[i] = (aTexels[i] & 0x00FFFFFFu) | (aAlpha[(iBits >> (3 * i)) & 7] << 24);
                    }
                    // Texel 6 of the second block in the top row lands at x = 4 + 2, y = 1. Where
                    // a side is not a multiple of 4, edge blocks also pass coordinates beyond the
                    // image to SetTexel.
                    for (std::uint32_t i = 0; i < 16; ++i)
                        image.SetTexel(bx * 4 + i % 4, by * 4 + i / 4, z, aTexels[i]);
                }
        sError = CString();
        return true;
    }

    const bool bRgb = (iFormatFlags & FLAG_RGB) != 0;
    const bool bLuminance = (iFormatFlags & FLAG_LUMINANCE) != 0;
    const bool bAlphaOnly = (iFormatFlags & FLAG_ALPHA) != 0 && !bRgb && !bLuminance;
    if (!bRgb && !bLuminance && !bAlphaOnly)
        return CTextureImage::Fail(image, sError, "DDS", "a pixel format that is not read");
    // Whole bytes only, at most four, so that a pixel fits iPixel below.
    if (iBitCount != 8 && iBitCount != 16 && iBitCount != 24 && iBitCount != 32)
        return CTextureImage::Fail(image, sError, "DDS", "a pixel depth that is not read");
    const bool bHasAlpha = (iFormatFlags & (FLAG_ALPHAPIXELS | FLAG_ALPHA)) != 0;
    const std::uint32_t iBytesPerPixel = iBitCount / 8;
    const std::uint64_t iRowBytes = static_cast<std::uint64_t>(iWidth) * iBytesPerPixel;
    const std::uint64_t iBytes = iRowBytes * iHeight * iDepth;
    if (iBytes > reader.GetRemaining())
        return CTextureImage::Fail(image, sError, "DDS", "the pixels are cut short");
    // Later tests override earlier ones. The format only labels the image here: the texels are
    // built as ARGB from the masks in each case. Luminance with alpha keeps the A8R8G8B8 label.
    ETextureFormat eFormat = bHasAlpha ? _FMT_A8R8G8B8_ : _FMT_X8R8G8B8_;
    if (bLuminance && !bHasAlpha)
        eFormat = _FMT_L8_;
    if (bAlphaOnly)
        eFormat = _FMT_A8_;
    if (iBitCount == 16 && bRgb)
        eFormat = bHasAlpha ? _FMT_A1R5G5B5_ : _FMT_R5G6B5_;
    if (!image.Allocate(iWidth, iHeight, iDepth, eFormat))
        return CTextureImage::Fail(image, sError, "DDS", "an image size out of range");
    // Without an alpha flag the file's alpha mask is replaced by 0, so stray bits in it cannot
    // reach the texels.
    const std::uint32_t iAlpha = bHasAlpha ? iAlphaMask : 0;
    for (std::uint32_t z = 0; z < iDepth; ++z)
        for (std::uint32_t y = 0; y < iHeight; ++y)
        {
            // Rows are taken as tightly packed, with no padding between them: three 24-bit pixels
            // occupy 9 bytes.
            const std::uint8_t* pRow = reader.Take(static_cast<std::size_t>(iRowBytes));
            for (std::uint32_t x = 0; x < iWidth; ++x)
            {
                const std::uint8_t* p = pRow + static_cast<std::size_t>(x) * iBytesPerPixel;
                std::uint32_t iPixel = 0;
                // Lowest byte first, as the masks expect: bytes 11, 22, 33 in hex become 0x332211.
                // Unused high bytes stay 0.
                for (std::uint32_t i = 0; i < iBytesPerPixel; ++i)
                    iPixel |= static_cast<std::uint32_t>(p[i]) << (8 * i);
                std::uint32_t r = 0;
                std::uint32_t g = 0;
                std::uint32_t b = 0;
                // Luminance has one channel, described by the red mask, and is copied to all
                // three; an alpha-only pixel becomes white.
                if (bRgb)
                {
                    r = CTextureImage::ScaleMaskedChannel(iPixel, iRedMask, 0);
                    g = CTextureImage::ScaleMaskedChannel(iPixel, iGreenMask, 0);
                    b = CTextureImage::ScaleMaskedChannel(iPixel, iBlueMask, 0);
                }
                else if (bLuminance)
                    r = g = b = CTextureImage::ScaleMaskedChannel(iPixel, iRedMask, 0);
                else
                    r = g = b = 255;
                const std::uint32_t a = CTextureImage::ScaleMaskedChannel(iPixel, iAlpha, 255);
                image.SetTexel(x, y, z, (a << 24) | (r << 16) | (g << 8) | b);
            }
        }
    sError = CString();
    return true;
}
