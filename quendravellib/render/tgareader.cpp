/*
 * Decodes a TGA in stages: header, checks, optional colour map, pixels in file order, then a copy
 * that puts the rows and columns upright. The stages follow the file's layout, because the reader
 * moves forward through the bytes and each stage starts where the last one ended. Failures go
 * through CTextureImage::Fail, so a half-decoded image is not left behind.
 */
#include "render/tgareader.h"

#include <vector>

#include "render/littleendianreader.h"
#include "render/textureimage.h"

namespace
{
// One pixel of the given depth as ARGB; 16-bit pixels take their top bit as alpha only
// when bAlphaBit is set.
std::uint32_t DecodePixel(const std::uint8_t* p, std::uint32_t iBits, bool bAlphaBit)
{
    switch (iBits)
    {
    case 8:
        // The multiplication copies the grey value into all three channels: 0x80 gives 0xFF808080.
        return 0xFF000000u | (static_cast<std::uint32_t>(p[0]) * 0x010101u);
    case 15:
    case 16:
    {
        const std::uint32_t v = static_cast<std::uint32_t>(p[0] | (p[1] << 8));
        const std::uint32_t r = (v >> 10) & 0x1F;
        const std::uint32_t g = (v >> 5) & 0x1F;
        const std::uint32_t b = v & 0x1F;
        const std::uint32_t a = (!bAlphaBit || (v & 0x8000) != 0) ? 0xFFu : 0u;
        // Five bits widen to eight by repeating the top bits below, so 31 becomes 255 and not 248,
        // and 16 becomes 132. The pixel 0x7C00 gives 0xFFFF0000, or 0x00FF0000 when bAlphaBit is
        // set, as its top bit is clear.
        return (a << 24) | (((r << 3) | (r >> 2)) << 16) | (((g << 3) | (g >> 2)) << 8) | ((b << 3) | (b >> 2));
    }
    case 24:
        // Bytes are stored blue, green, red.
        return 0xFF000000u | (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[1]) << 8) | p[0];
    case 32:
        return (static_cast<std::uint32_t>(p[3]) << 24) | (static_cast<std::uint32_t>(p[2]) << 16)
             | (static_cast<std::uint32_t>(p[1]) << 8) | p[0];
    default:
        return 0;
    }
}

}

bool CTgaReader::Read(const std::uint8_t* pData, std::size_t iSize, CTextureImage& image, CString& sError)
{
    CLittleEndianReader reader(pData, iSize);
    const std::uint32_t iIdLength = reader.U8();
    const std::uint32_t iMapType = reader.U8();
    const std::uint32_t iImageType = reader.U8();
    const std::uint32_t iMapStart = reader.U16();
    const std::uint32_t iMapLength = reader.U16();
    const std::uint32_t iMapBits = reader.U8();
    reader.Skip(4);   // origin
    const std::uint32_t iWidth = reader.U16();
    const std::uint32_t iHeight = reader.U16();
    const std::uint32_t iBits = reader.U8();
    const std::uint32_t iDescriptor = reader.U8();
    if (!reader.IsOk())
        return CTextureImage::Fail(image, sError, "TGA", "the header is cut short");

    // Run-length types are the plain ones plus 8: type 10 becomes kind 2, true colour. Type 0 and
    // types 4 to 8 are refused below.
    const bool bRle = iImageType >= 9;
    const std::uint32_t iKind = bRle ? iImageType - 8 : iImageType;
    if (iKind < 1 || iKind > 3 || (iImageType > 3 && iImageType < 9) || iImageType > 11)
        return CTextureImage::Fail(image, sError, "TGA", "an image type that is not read");
    // A true colour or grey image may carry a map it does not use, but a colour-mapped one cannot
    // do without.
    if (iMapType > 1 || (iKind == 1 && iMapType != 1))
        return CTextureImage::Fail(image, sError, "TGA", "a colour map that does not fit the image type");
    const bool bPixelBitsOk = iKind == 1 ? iBits == 8 || iBits == 16
                            : iKind == 3 ? iBits == 8
                                         : iBits == 15 || iBits == 16 || iBits == 24 || iBits == 32;
    if (!bPixelBitsOk)
        return CTextureImage::Fail(image, sError, "TGA", "a pixel depth that does not fit the image type");
    // Checked before anything is allocated from the header's width and height.
    if (!CTextureImage::IsAcceptedSize(iWidth, iHeight, 1))
        return CTextureImage::Fail(image, sError, "TGA", "an image size out of range");

    // The id field lies between the header and the colour map, so it has to be passed even though
    // it is not used.
    reader.Skip(iIdLength);
    // The colour map, as ARGB, whether the image uses it or not.
    std::vector<std::uint32_t> aMap;
    // The descriptor's low four bits count the attribute bits per pixel; this also governs 15 and
    // 16-bit map entries.
    const bool bAlphaBit = (iDescriptor & 0x0F) >= 1;
    if (iMapType == 1)
    {
        if (iMapBits != 15 && iMapBits != 16 && iMapBits != 24 && iMapBits != 32)
            return CTextureImage::Fail(image, sError, "TGA", "a colour map depth that is not read");
        // Rounds up to whole bytes: 15 and 16 bits take 2, 24 take 3, 32 take 4.
        const std::uint32_t iEntryBytes = (iMapBits + 7) / 8;
        const std::uint8_t* pMap = reader.Take(static_cast<std::size_t>(iMapLength) * iEntryBytes);
        if (pMap == nullptr)
            return CTextureImage::Fail(image, sError, "TGA", "the colour map is cut short");
        aMap.resize(iMapLength);
        for (std::uint32_t i = 0; i < iMapLength; ++i)
            aMap[i] = DecodePixel(pMap + i * iEntryBytes, iMapBits, bAlphaBit);
    }

    // Texels are stored as ARGB in every case; the format is the one the loader later asks the
    // device for.
    const ETextureFormat eFormat = iKind == 3 ? _FMT_L8_
                                 : iBits == 32 || (iKind == 1 && iMapBits == 32) ? _FMT_A8R8G8B8_
                                 : (iBits == 16 || iBits == 15) && bAlphaBit ? _FMT_A1R5G5B5_
                                                                               : _FMT_X8R8G8B8_;
    if (!image.Allocate(iWidth, iHeight, 1, eFormat))
        return CTextureImage::Fail(image, sError, "TGA", "an image size out of range");

    const std::uint32_t iPixelBytes = (iBits + 7) / 8;
    const std::size_t iPixels = static_cast<std::size_t>(iWidth) * iHeight;
    // Gives false for an index outside the map. With a map start of 16 and 4 entries, index 18
    // reads aMap[2], while 15 and 20 fail. The lower bound is tested first because the unsigned
    // subtraction would wrap.
    const auto decode = [&](const std::uint8_t* p, std::uint32_t& iARGB) -> bool {
        if (iKind != 1)
        {
            iARGB = DecodePixel(p, iBits, bAlphaBit);
            return true;
        }
        const std::uint32_t iIndex = iBits == 8 ? p[0] : static_cast<std::uint32_t>(p[0] | (p[1] << 8));
        if (iIndex < iMapStart || iIndex - iMapStart >= aMap.size())
            return false;
        iARGB = aMap[iIndex - iMapStart];
        return true;
    };
    // Pixels in file order; placed by the descriptor's origin bits below.
    std::vector<std::uint32_t> aFile(iPixels, 0u);
    std::size_t iAt = 0;
    // An uncompressed image is handled as one raw packet of all the pixels. A packet holds at
    // least one pixel, so iAt moves on in each round and the loop ends.
    while (iAt < iPixels)
    {
        std::uint32_t iCount = 1;
        bool bRun = false;
        if (bRle)
        {
            const std::uint32_t iPacket = reader.U8();
            // The low seven bits hold the count less one, the top bit marks a run: 0x83 is one
            // pixel repeated 4 times, 0x02 is 3 separate pixels.
            iCount = (iPacket & 0x7F) + 1;
            bRun = (iPacket & 0x80) != 0;
            // Tested before any write to aFile, and by subtraction, which cannot wrap since iAt is
            // below iPixels here. A packet may cross from one row to the next, so the limit is the
            // image and not the row.
            if (iCount > iPixels - iAt)
                return CTextureImage::Fail(image, sError, "TGA", "a run goes beyond the image");
        }
        else
            iCount = static_cast<std::uint32_t>(iPixels - iAt);
        if (bRun)
        {
            const std::uint8_t* p = reader.Take(iPixelBytes);
            std::uint32_t iARGB = 0;
            if (p == nullptr)
                return CTextureImage::Fail(image, sError, "TGA", "the pixels are cut short");
            if (!decode(p, iARGB))
                return CTextureImage::Fail(image, sError, "TGA", "a colour index outside the colour map");
            for (std::uint32_t i = 0; i < iCount; ++i)
                aFile[iAt++] = iARGB;
            continue;
        }
        const std::uint8_t* p = reader.Take(static_cast<std::size_t>(iCount) * iPixelBytes);
        if (p == nullptr)
            return CTextureImage::Fail(image, sError, "TGA", "the pixels are cut short");
        for (std::uint32_t i = 0; i < iCount; ++i)
        {
            if (!decode(p + static_cast<std::size_t>(i) * iPixelBytes, aFile[iAt++]))
                return CTextureImage::Fail(image, sError, "TGA", "a colour index outside the colour map");
        }
    }

    const bool bTopFirst = (iDescriptor & 0x20) != 0;
    const bool bRightFirst = (iDescriptor & 0x10) != 0;
    std::vector<std::uint32_t>& aTexels = image.Texels();
    for (std::uint32_t y = 0; y < iHeight; ++y)
    {
        // Without the 0x20 bit the file starts with the bottom row: at height 4, file row 0 goes
        // to row 3. Columns are mirrored in the same way when 0x10 is set.
        const std::uint32_t iRow = bTopFirst ? y : iHeight - 1 - y;
        for (std::uint32_t x = 0; x < iWidth; ++x)
        {
            const std::uint32_t iColumn = bRightFirst ? iWidth - 1 - x : x;
            aTexels[static_cast<std::size_t>(iRow) * iWidth + iColumn] = aFile[static_cast<std::size_t>(y) * iWidth + x];
        }
    }
    // Clears any reason left in the caller's string by an earlier failure.
    sError = CString();
    return true;
}
