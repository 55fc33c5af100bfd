/*
 * Turns bitmap bytes into texels and packed pixels back into bitmap bytes. Reading goes strictly
 * forward: header fields and channel masks first, then the checks on size, depth and compression,
 * then the colour table, and only after that is the image allocated. From there the data takes one
 * of two paths, a run-length decoder that returns by itself or a row loop shared by the raw and
 * masked depths. Both write through SetTexel with y counted from the top, so the file's bottom-up
 * order is flipped at that point. Writing needs no state from reading.
 */
#include "render/bmptexturereader.h"

#include "render/littleendianreader.h"
#include "render/textureimage.h"

namespace
{
// Value 2, the 4-bit run-length coding, has no constant here, so such a file fails the compression
// check in Read.
constexpr std::uint32_t COMPRESSION_RGB = 0;
constexpr std::uint32_t COMPRESSION_RLE8 = 1;
constexpr std::uint32_t COMPRESSION_BITFIELDS = 3;

// Appends the low iCount bytes, lowest first, whatever the machine's byte order: 0x4D42 with a
// count of 2 gives 0x42, 0x4D. A count of 3 on an ARGB pixel drops the alpha and leaves blue,
// green, red, the order a 24-bit row needs. The count must not exceed 4, or the shift leaves the
// 32-bit value.
void Put(std::vector<std::uint8_t>& aBytes, std::uint32_t iValue, int iCount)
{
    for (int i = 0; i < iCount; ++i)
        aBytes.push_back(static_cast<std::uint8_t>(iValue >> (8 * i)));
}
}

bool CBmpTextureReader::Read(const std::uint8_t* pData, std::size_t iSize, CTextureImage& image, CString& sError)
{
    CLittleEndianReader reader(pData, iSize);
    if (reader.U16() != 0x4D42)
        return CTextureImage::Fail(image, sError, "BMP", "not a bitmap file");
    reader.Skip(8);   // file size, reserved
    const std::uint32_t iPixelOffset = reader.U32();
    const std::uint32_t iHeaderSize = reader.U32();
    // The reads below assume the field layout of the 40-byte header, which the longer ones extend.
    // The old 12-byte header has narrower fields and is refused here.
    if (!reader.IsOk() || (iHeaderSize != 40 && iHeaderSize != 52 && iHeaderSize != 56 && iHeaderSize != 108
                           && iHeaderSize != 124))
        return CTextureImage::Fail(image, sError, "BMP", "a header kind that is not read");
    const std::int32_t iWidth = reader.I32();
    const std::int32_t iRawHeight = reader.I32();
    reader.Skip(2);   // planes
    const std::uint32_t iBits = reader.U16();
    const std::uint32_t iCompression = reader.U32();
    reader.Skip(12);  // image size, resolution
    std::uint32_t iColorsUsed = reader.U32();
    reader.Skip(4);   // important colours
    // These defaults are the 5-5-5 layout for 16 bits. The 24- and 32-bit depths use a whole byte
    // per channel, and masks from the file replace either set.
    std::uint32_t iRedMask = 0x7C00;
    std::uint32_t iGreenMask = 0x03E0;
    std::uint32_t iBlueMask = 0x001F;
    std::uint32_t iAlphaMask = 0;
    if (iBits == 24 || iBits == 32)
    {
        iRedMask = 0x00FF0000u;
        iGreenMask = 0x0000FF00u;
        iBlueMask = 0x000000FFu;
    }
    if (iCompression == COMPRESSION_BITFIELDS)
    {
        // The masks follow the 40-byte header, inside the longer headers or after it.
        reader.Seek(14 + 40);
        iRedMask = reader.U32();
        iGreenMask = reader.U32();
        iBlueMask = reader.U32();
        // A 40- or 52-byte header holds no alpha mask, so the next four bytes would belong to
        // something else. The mask then stays 0 and the image gets the format without alpha.
        if (iHeaderSize >= 56)
            iAlphaMask = reader.U32();
    }
    if (!reader.IsOk())
        return CTextureImage::Fail(image, sError, "BMP", "the header is cut short");
    // INT32_MIN is refused because its negation, needed for the height of a top-down image,
    // overflows.
    if (iWidth <= 0 || iRawHeight == 0 || iRawHeight == INT32_MIN)
        return CTextureImage::Fail(image, sError, "BMP", "an image size out of range");
    const bool bTopDown = iRawHeight < 0;
    const std::uint32_t iHeight = static_cast<std::uint32_t>(bTopDown ? -iRawHeight : iRawHeight);
    if (!CTextureImage::IsAcceptedSize(static_cast<std::uint32_t>(iWidth), iHeight, 1))
        return CTextureImage::Fail(image, sError, "BMP", "an image size out of range");
    const bool bPalette = iBits == 1 || iBits == 4 || iBits == 8;
    if (!bPalette && iBits != 16 && iBits != 24 && iBits != 32)
        return CTextureImage::Fail(image, sError, "BMP", "a pixel depth that is not read");
    // Each compression has its own depths: RLE8 needs 8 bits, channel masks need 16 or 32, and
    // everything else must be raw. An RLE8 file of 4 bits fails here, before its runs could be
    // read against a 16-entry palette.
    if (iCompression == COMPRESSION_RLE8 ? iBits != 8
        : iCompression == COMPRESSION_BITFIELDS ? iBits != 16 && iBits != 32
                                                : iCompression != COMPRESSION_RGB)
        return CTextureImage::Fail(image, sError, "BMP", "a compression that does not fit the pixel depth");
    if (iCompression == COMPRESSION_BITFIELDS && (iRedMask == 0 || iGreenMask == 0 || iBlueMask == 0))
        return CTextureImage::Fail(image, sError, "BMP", "empty channel masks");
    if (iCompression == COMPRESSION_RLE8 && bTopDown)
        return CTextureImage::Fail(image, sError, "BMP", "a run-length coded image stored top-down");

    // The colour table stands right after the header (and the masks of a 40-byte header).
    std::vector<std::uint32_t> aPalette;
    if (bPalette)
    {
        const std::uint32_t iMaxColors = 1u << iBits;
        // A count of 0 means a full table, and a larger count is cut to what the depth can index,
        // which also bounds the copy into the palette.
        if (iColorsUsed == 0 || iColorsUsed > iMaxColors)
            iColorsUsed = iMaxColors;
        reader.Seek(14 + iHeaderSize);
        const std::uint8_t* pTable = reader.Take(static_cast<std::size_t>(iColorsUsed) * 4);
        if (pTable == nullptr)
            return CTextureImage::Fail(image, sError, "BMP", "the colour table is cut short");
        // The palette has an entry for every index the depth can form, even if the file defines
        // fewer. With 16 colours in an 8-bit file, pixel value 200 gives opaque black instead of
        // reading past the end.
        aPalette.assign(iMaxColors, 0xFF000000u);
        // Entries are stored blue, green, red and an unused byte: 10 20 30 00 in hex becomes
        // 0xFF302010.
        for (std::uint32_t i = 0; i < iColorsUsed; ++i)
            aPalette[i] = 0xFF000000u | (static_cast<std::uint32_t>(pTable[i * 4 + 2]) << 16)
                        | (static_cast<std::uint32_t>(pTable[i * 4 + 1]) << 8) | pTable[i * 4];
    }
    // The pixels are found by the header's offset, since a gap may follow the colour table.
    reader.Seek(iPixelOffset);
    if (!reader.IsOk())
        return CTextureImage::Fail(image, sError, "BMP", "the pixel data lies outside the file");

    const std::uint32_t iW = static_cast<std::uint32_t>(iWidth);
    const ETextureFormat eFormat = iAlphaMask != 0 ? _FMT_A8R8G8B8_ : _FMT_X8R8G8B8_;
    if (!image.Allocate(iW, iHeight, 1, eFormat))
        return CTextureImage::Fail(image, sError, "BMP", "an image size out of range");

    if (iCompression == COMPRESSION_RLE8)
    {
        std::uint32_t x = 0;
        std::uint32_t iRow = 0;   // counted from the bottom
        for (;;)
        {
            const std::uint32_t iCount = reader.U8();
            const std::uint32_t iValue = reader.U8();
            if (!reader.IsOk())
                return CTextureImage::Fail(image, sError, "BMP", "the runs are cut short");
            if (iCount > 0)
            {
                // An end-of-line code moves iRow on without a test, so the row is checked before
                // texels are written. x never exceeds iW, so iW - x cannot wrap.
                if (iRow >= iHeight || iCount > iW - x)
                    return CTextureImage::Fail(image, sError, "BMP", "a run goes beyond its row");
                for (std::uint32_t i = 0; i < iCount; ++i)
                    image.SetTexel(x++, iHeight - 1 - iRow, 0, aPalette[iValue]);
                continue;
            }
            if (iValue == 0)
            {
                x = 0;
                ++iRow;
                continue;
            }
            if (iValue == 1)
                break;
            if (iValue == 2)
            {
                const std::uint32_t dx = reader.U8();
                const std::uint32_t dy = reader.U8();
                // A delta may land exactly on the right or top edge; pixels placed there are
                // refused by the run checks.
                if (!reader.IsOk() || dx > iW - x || dy > iHeight - iRow)
                    return CTextureImage::Fail(image, sError, "BMP", "a delta goes beyond the image");
                x += dx;
                iRow += dy;
                continue;
            }
            // An absolute run is padded to an even length: a value of 5 takes 6 bytes but draws 5
            // texels. Without the extra byte the next code pair would be read one byte off.
            const std::uint8_t* pRun = reader.Take(iValue + (iValue & 1));
            if (pRun == nullptr)
                return CTextureImage::Fail(image, sError, "BMP", "the runs are cut short");
            if (iRow >= iHeight || iValue > iW - x)
                return CTextureImage::Fail(image, sError, "BMP", "a run goes beyond its row");
            for (std::uint32_t i = 0; i < iValue; ++i)
                image.SetTexel(x++, iHeight - 1 - iRow, 0, aPalette[pRun[i]]);
        }
        sError = CString();
        return true;
    }

    // Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4 words, 16
    // bytes. The 64-bit arithmetic keeps the products from overflowing.
    const std::uint64_t iRowBytes = ((static_cast<std::uint64_t>(iW) * iBits + 31) / 32) * 4;
    // This one test covers all rows, which is why Take is not checked inside the loop.
    if (iRowBytes * iHeight > reader.GetRemaining())
        return CTextureImage::Fail(image, sError, "BMP", "the pixels are cut short");
    for (std::uint32_t iFileRow = 0; iFileRow < iHeight; ++iFileRow)
    {
        const std::uint8_t* pRow = reader.Take(static_cast<std::size_t>(iRowBytes));
        const std::uint32_t y = bTopDown ? iFileRow : iHeight - 1 - iFileRow;
        for (std::uint32_t x = 0; x < iW; ++x)
        {
            std::uint32_t iARGB = 0;
            if (bPalette)
            {
                // The leftmost pixel sits in the highest bits. At 4 bits, x = 3 gives bit 12, so
                // byte 1 with a shift of 8 - 4 - 4 = 0, the low half.
                const std::uint32_t iBit = x * iBits;
                const std::uint32_t iByte = pRow[iBit / 8];
                const std::uint32_t iIndex = (iByte >> (8 - iBits - iBit % 8)) & ((1u << iBits) - 1);
                iARGB = aPalette[iIndex];
            }
            else
            {
                const std::uint8_t* p = pRow + static_cast<std::size_t>(x) * (iBits / 8);
                std::uint32_t iPixel = 0;
                for (std::uint32_t i = 0; i < iBits / 8; ++i)
                    iPixel |= static_cast<std::uint32_t>(p[i]) << (8 * i);
                iARGB = (CTextureImage::ScaleMaskedChannel(iPixel, iAlphaMask, 255) << 24)
                      | (CTextureImage::ScaleMaskedChannel(iPixel, iRedMask, 0) << 16)
                      | (CTextureImage::ScaleMaskedChannel(iPixel, iGreenMask, 0) << 8)
                      | CTextureImage::ScaleMaskedChannel(iPixel, iBlueMask, 0);
            }
            image.SetTexel(x, y, 0, iARGB);
        }
    }
    sError = CString();
    return true;
}

std::vector<std::uint8_t> CBmpTextureReader::Write(const std::vector<std::uint32_t>& aPixels, std::uint32_t iWidth,
                                                   std::uint32_t iHeight)
{
    // Rounds the row up to a multiple of 4: a width of 5 gives (15 + 3) & ~3 = 16 bytes, one of
    // them padding.
    const std::uint32_t iRowBytes = (iWidth * 3 + 3) & ~3u;
    std::vector<std::uint8_t> aBytes;
    aBytes.reserve(54 + static_cast<std::size_t>(iRowBytes) * iHeight);
    // The fields from here to the loop add up to 54 bytes, 14 of file header and 40 of image
    // header. Adding or resizing one means changing the 54 used for the file size and the pixel
    // offset too.
    Put(aBytes, 0x4D42, 2);
    Put(aBytes, 54 + iRowBytes * iHeight, 4);
    Put(aBytes, 0, 4);
    Put(aBytes, 54, 4);
    Put(aBytes, 40, 4);
    Put(aBytes, iWidth, 4);
    Put(aBytes, iHeight, 4);
    Put(aBytes, 1, 2);
    Put(aBytes, 24, 2);
    Put(aBytes, COMPRESSION_RGB, 4);
    Put(aBytes, iRowBytes * iHeight, 4);
    Put(aBytes, 2834, 4);
    Put(aBytes, 2834, 4);
    Put(aBytes, 0, 4);
    Put(aBytes, 0, 4);
    for (std::uint32_t iRow = 0; iRow < iHeight; ++iRow)
    {
        // The height is written positive, which means bottom-up, so the last row goes out first.
        const std::uint32_t y = iHeight - 1 - iRow;
        for (std::uint32_t x = 0; x < iWidth; ++x)
        {
            const std::size_t iAt = static_cast<std::size_t>(y) * iWidth + x;
            // A pixel array shorter than width times height is filled up with black.
            Put(aBytes, iAt < aPixels.size() ? aPixels[iAt] : 0u, 3);
        }
        for (std::uint32_t i = iWidth * 3; i < iRowBytes; ++i)
            aBytes.push_back(0);
    }
    return aBytes;
}
