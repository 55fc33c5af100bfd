// The texture readers decode what the files hold and refuse files that lie about
// themselves, before they allocate or read past the end.
#include "rendertest.h"

#include "render/bmptexturereader.h"
#include "render/ddsreader.h"
#include "render/textureimage.h"
#include "render/textureloader.h"
#include "render/tgareader.h"

using namespace rendertest;

TEST(TgaReaderTest, UncompressedAndRunLengthImagesDecode)
{
    CTextureImage image;
    CString sError;
    // The alpha values differ (0x80, 0xFF and 0x00), so comparing the whole list checks that alpha
    // is kept as well as the texel order.
    const std::vector<std::uint32_t> aTexels = {0x80FF0000u, 0xFF00FF00u, 0x000000FFu, 0xFFFFFFFFu};
    const std::vector<std::uint8_t> aFile = MakeTga32(2, 2, aTexels);
    ASSERT_TRUE(CTgaReader::Read(aFile.data(), aFile.size(), image, sError)) << sError;
    EXPECT_EQ(image.GetTexels(), aTexels);
    EXPECT_EQ(image.GetFormat(), _FMT_A8R8G8B8_);

    // 24 bits, run-length coded, rows bottom first: one run of 3 red, one raw blue pixel.
    std::vector<std::uint8_t> aRle;
    // The 18 header bytes are written field by field: image type 10 at byte 2, the width and
    // height from byte 12, then 24 bits a pixel. The zero in the last byte puts the origin at the
    // bottom left.
    Put(aRle, 0, 2);
    Put(aRle, 10, 1);
    Put(aRle, 0, 9);
    Put(aRle, 2, 2);
    Put(aRle, 2, 2);
    Put(aRle, 24, 1);
    Put(aRle, 0, 1);
    // The high bit marks a run and the low seven bits hold its length less one, so 0x82 is 2 + 1 =
    // 3 pixels. The 0x00 further down is a raw packet of 0 + 1 = 1 pixel.
    Put(aRle, 0x82, 1);
    // Low byte first, this is stored as 00 00 FF, which is red in the file's blue, green, red
    // order.
    Put(aRle, 0xFF0000, 3);
    Put(aRle, 0x00, 1);
    Put(aRle, 0x0000FF, 3);
    ASSERT_TRUE(CTgaReader::Read(aRle.data(), aRle.size(), image, sError)) << sError;
    // The file's first row is the bottom one.
    EXPECT_EQ(image.GetTexel(0, 1), 0xFFFF0000u);
    EXPECT_EQ(image.GetTexel(1, 1), 0xFFFF0000u);
    // The run's third pixel crosses into the next file row, which is the top row of the image; a
    // run doesn't have to stop at a row's end.
    EXPECT_EQ(image.GetTexel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(image.GetTexel(1, 0), 0xFF0000FFu);
    // With 24 bits there is no alpha in the file: the texels get 0xFF and the format says that the
    // alpha carries nothing.
    EXPECT_EQ(image.GetFormat(), _FMT_X8R8G8B8_);
}

// Each case must fail, give an error text and leave the image without texels. The case's name is
// printed when one of these doesn't hold.
TEST(TgaReaderTest, DamagedFilesAreRefused)
{
    struct SCase
    {
        const char* _pWhat;
        std::vector<std::uint8_t> _aBytes;
    };
    std::vector<std::uint8_t> aShort = MakeTga32(4, 4, std::vector<std::uint32_t>(16, 0));
    // The pixels need 4 x 4 x 4 = 64 bytes after the header, and 63 are left.
    aShort.resize(aShort.size() - 1);
    std::vector<std::uint8_t> aHuge = MakeTga32(1, 1, {0});
    // Bytes 12 and 13 are the width, which becomes 65535 while the data still holds a single
    // pixel.
    aHuge[12] = 0xFF;
    aHuge[13] = 0xFF;
    std::vector<std::uint8_t> aRun = MakeTga32(1, 1, {0});
    aRun[2] = 10;
    // Cutting back to the 18-byte header drops the raw pixel, so that the packet below comes
    // first.
    aRun.resize(18);
    Put(aRun, 0x85, 1);   // a run of 6 in a one-pixel image
    // The run's one 4-byte pixel value is present, so the data isn't short; it is the run's length
    // that doesn't fit.
    Put(aRun, 0, 4);
    std::vector<std::uint8_t> aMapped = MakeTga32(1, 1, {0});
    aMapped[2] = 1;       // colour-mapped without a colour map
    const SCase aCases[] = {{"empty", {}},
                            {"header only", std::vector<std::uint8_t>(aShort.begin(), aShort.begin() + 10)},
                            {"pixels cut short", aShort},
                            {"too large", aHuge},
                            {"run beyond the image", aRun},
                            {"colour map missing", aMapped}};
    for (const SCase& test : aCases)
    {
        CTextureImage image;
        CString sError;
        // For the empty case data() may be null, so the reader has to check the size before it
        // touches a byte.
        EXPECT_FALSE(CTgaReader::Read(test._aBytes.data(), test._aBytes.size(), image, sError)) << test._pWhat;
        EXPECT_FALSE(sError.IsEmpty()) << test._pWhat;
        EXPECT_TRUE(image.GetTexels().empty()) << test._pWhat;
    }
}

TEST(DdsReaderTest, DxtBlocksDecode)
{
    // One 4 x 4 block: colour 0 red, colour 1 blue, indices 0, 1, 2, 3 along each row.
    const std::vector<std::uint8_t> aColor = {0x00, 0xF8, 0x1F, 0x00, 0xE4, 0xE4, 0xE4, 0xE4};
    // The end colours are 5-6-5 values stored low byte first: 0xF800 is red and 0x001F is blue.
    // Since the first is the larger, the block has four colours. Each 0xE4 is 11 10 01 00 in
    // binary, read from the low bits up, which gives the indices 0, 1, 2, 3 from left to right.
    std::vector<std::uint8_t> aDxt1 = MakeDdsHeader(4, 4, 1, 4, "DXT1", 0, 0, 0, 0, 0);
    aDxt1.insert(aDxt1.end(), aColor.begin(), aColor.end());
    CTextureImage image;
    CString sError;
    ASSERT_TRUE(CDdsReader::Read(aDxt1.data(), aDxt1.size(), image, sError)) << sError;
    EXPECT_EQ(image.GetFormat(), _FMT_DXT1_);
    EXPECT_EQ(image.GetTexel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(image.GetTexel(1, 0), 0xFF0000FFu);
    // Index 2 is (2 x colour 0 + colour 1) / 3: red 510 / 3 = 170 = 0xAA, blue 255 / 3 = 85 =
    // 0x55.
    EXPECT_EQ(image.GetTexel(2, 2), 0xFFAA0055u);   // two thirds red, one third blue

    // DXT1 with colour 0 not above colour 1: the three-colour mode, index 3 transparent.
    std::vector<std::uint8_t> aOneBit = MakeDdsHeader(4, 4, 1, 4, "DXT1", 0, 0, 0, 0, 0);
    // The same two colours swapped, 0x001F before 0xF800; the index bytes of 0xFF give every texel
    // index 3.
    const std::vector<std::uint8_t> aLow = {0x1F, 0x00, 0x00, 0xF8, 0xFF, 0xFF, 0xFF, 0xFF};
    aOneBit.insert(aOneBit.end(), aLow.begin(), aLow.end());
    ASSERT_TRUE(CDdsReader::Read(aOneBit.data(), aOneBit.size(), image, sError)) << sError;
    EXPECT_EQ(image.GetTexel(3, 3), 0x00000000u);

    // DXT3: explicit alpha 4 bits a texel; DXT5: interpolated alpha.
    std::vector<std::uint8_t> aDxt3 = MakeDdsHeader(4, 4, 1, 4, "DXT3", 0, 0, 0, 0, 0);
    std::vector<std::uint8_t> aAlpha3(8, 0x00);
    aAlpha3[0] = 0xF8;   // texel 0: 8, texel 1: 15
    // The 8 alpha bytes come before the 8 colour bytes in a DXT3 block, and in the DXT5 block
    // below.
    aDxt3.insert(aDxt3.end(), aAlpha3.begin(), aAlpha3.end());
    aDxt3.insert(aDxt3.end(), aColor.begin(), aColor.end());
    ASSERT_TRUE(CDdsReader::Read(aDxt3.data(), aDxt3.size(), image, sError)) << sError;
    // Four bits widen to eight by a factor of 17, so 8 becomes 136 and 15 becomes exactly 255.
    EXPECT_EQ(image.GetTexel(0, 0) >> 24, 8u * 17u);
    EXPECT_EQ(image.GetTexel(1, 0) >> 24, 255u);
    EXPECT_EQ(image.GetTexel(2, 0) >> 24, 0u);

    std::vector<std::uint8_t> aDxt5 = MakeDdsHeader(4, 4, 1, 4, "DXT5", 0, 0, 0, 0, 0);
    // The first two bytes are the end values, followed by 3-bit indices from the low bits up. The
    // 0x01 gives texel 0 index 1, the second end value of 100; index 0 is the first, 200.
    std::vector<std::uint8_t> aAlpha5 = {200, 100, 0x01, 0, 0, 0, 0, 0};   // texel 0 index 1, others 0
    aDxt5.insert(aDxt5.end(), aAlpha5.begin(), aAlpha5.end());
    aDxt5.insert(aDxt5.end(), aColor.begin(), aColor.end());
    ASSERT_TRUE(CDdsReader::Read(aDxt5.data(), aDxt5.size(), image, sError)) << sError;
    EXPECT_EQ(image.GetTexel(0, 0) >> 24, 100u);
    EXPECT_EQ(image.GetTexel(1, 0) >> 24, 200u);
}

TEST(DdsReaderTest, MaskedPixelsAndVolumes)
{
    std::vector<std::uint8_t> aFile =
        MakeDdsHeader(1, 1, 2, 0x41, nullptr, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000);
    // The masks match the image's own layout, so each value must come through unchanged. The
    // slices follow one another in the file, and the third argument of GetTexel picks one.
    Put(aFile, 0x11223344u, 4);
    Put(aFile, 0x55667788u, 4);
    CTextureImage image;
    CString sError;
    ASSERT_TRUE(CDdsReader::Read(aFile.data(), aFile.size(), image, sError)) << sError;
    EXPECT_EQ(image.GetDepth(), 2u);
    EXPECT_EQ(image.GetTexel(0, 0, 0), 0x11223344u);
    EXPECT_EQ(image.GetTexel(0, 0, 1), 0x55667788u);

    // The alpha mask is 0, so texels come out opaque. Red fills its five bits, 31 of 31, and must
    // widen to the full 255.
    std::vector<std::uint8_t> a565 = MakeDdsHeader(1, 1, 1, 0x40, nullptr, 16, 0xF800, 0x07E0, 0x001F, 0);
    Put(a565, 0xF800, 2);
    ASSERT_TRUE(CDdsReader::Read(a565.data(), a565.size(), image, sError)) << sError;
    EXPECT_EQ(image.GetTexel(0, 0), 0xFFFF0000u);
}

TEST(DdsReaderTest, DamagedFilesAreRefused)
{
    std::vector<std::uint8_t> aCut = MakeDdsHeader(8, 8, 1, 4, "DXT1", 0, 0, 0, 0, 0);
    // At 8 x 8 there are 2 x 2 blocks of 8 bytes, 32 in all; 31 are added here.
    aCut.resize(aCut.size() + 8 * 4 - 1);   // one byte short of four blocks
    // 65536 x 65536 texels are 2^32, and so are the bytes: 16384 x 16384 blocks of 16. Either
    // product wraps to 0 in 32 bits, and a size check made that way would accept this file without
    // any pixels.
    std::vector<std::uint8_t> aHuge = MakeDdsHeader(0x10000, 0x10000, 1, 4, "DXT5", 0, 0, 0, 0, 0);
    std::vector<std::uint8_t> aFourCC = MakeDdsHeader(4, 4, 1, 4, "ATI2", 0, 0, 0, 0, 0);
    // Sixteen bytes are enough for one 4 x 4 block, so this case isn't about missing data but
    // about the format code.
    aFourCC.resize(aFourCC.size() + 16);
    std::vector<std::uint8_t> aHeader = MakeDdsHeader(4, 4, 1, 4, "DXT1", 0, 0, 0, 0, 0);
    // Byte 4 is the low byte of the header's own size field, which has to be 124. The last case
    // below ends inside that field.
    aHeader[4] = 100;
    const std::vector<std::uint8_t> aCases[] = {aCut, aHuge, aFourCC, aHeader, {'D', 'D', 'S', ' ', 124}};
    for (const auto& aBytes : aCases)
    {
        CTextureImage image;
        CString sError;
        EXPECT_FALSE(CDdsReader::Read(aBytes.data(), aBytes.size(), image, sError));
        EXPECT_FALSE(sError.IsEmpty());
    }
}

namespace
{
// Builds the 14-byte file header and the 40-byte info header, 54 bytes in all; the caller appends
// the colour table and pixels. iOffset is where the pixels start, so it must count the table at 4
// bytes a colour, as in 54 + 8 for two colours. The file size field stays 0, so a reader can't
// depend on it here.
std::vector<std::uint8_t> MakeBmpHeader(std::int32_t iWidth, std::int32_t iHeight, std::uint32_t iBits,
                                        std::uint32_t iCompression, std::uint32_t iColors, std::uint32_t iOffset)
{
    std::vector<std::uint8_t> aBytes;
    Put(aBytes, 0x4D42, 2);
    Put(aBytes, 0, 4);
    Put(aBytes, 0, 4);
    Put(aBytes, iOffset, 4);
    Put(aBytes, 40, 4);
    Put(aBytes, static_cast<std::uint32_t>(iWidth), 4);
    Put(aBytes, static_cast<std::uint32_t>(iHeight), 4);
    Put(aBytes, 1, 2);
    Put(aBytes, iBits, 2);
    Put(aBytes, iCompression, 4);
    Put(aBytes, 0, 12);
    Put(aBytes, iColors, 4);
    Put(aBytes, 0, 4);
    return aBytes;
}
}

TEST(BmpTextureReaderTest, RowsAndPalettes)
{
    // 3 x 2 at 24 bits: rows of 12 bytes in the file, the first one the bottom row.
    std::vector<std::uint8_t> a24 = MakeBmpHeader(3, 2, 24, 0, 0, 54);
    for (std::uint32_t iRow = 0; iRow < 2; ++iRow)
    {
        for (std::uint32_t x = 0; x < 3; ++x)
            Put(a24, iRow == 0 ? 0x0000FF : 0x00FF00, 3);
        // Three pixels take 9 bytes, and rows are filled up to a multiple of 4, hence 3 more.
        Put(a24, 0, 3);
    }
    CTextureImage image;
    CString sError;
    ASSERT_TRUE(CBmpTextureReader::Read(a24.data(), a24.size(), image, sError)) << sError;
    // The second row in the file, green, is the top of the image; the blue first row is the
    // bottom.
    EXPECT_EQ(image.GetTexel(0, 0), 0xFF00FF00u);
    EXPECT_EQ(image.GetTexel(2, 1), 0xFF0000FFu);

    // 8 bits with a colour table, pixels read from the data offset.
    std::vector<std::uint8_t> a8 = MakeBmpHeader(2, 1, 8, 0, 2, 54 + 8 + 4);
    // Table entries are blue, green, red and a spare byte, so entry 0 is red and entry 1 is blue.
    Put(a8, 0x00FF0000, 4);
    Put(a8, 0x000000FF, 4);
    Put(a8, 0xDEADBEEF, 4);   // padding before the pixels
    // Stored as 00 01: the left pixel has index 0 and the right one index 1. Two more bytes fill
    // the row up to 4.
    Put(a8, 0x0100, 2);
    Put(a8, 0, 2);
    ASSERT_TRUE(CBmpTextureReader::Read(a8.data(), a8.size(), image, sError)) << sError;
    EXPECT_EQ(image.GetTexel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(image.GetTexel(1, 0), 0xFF0000FFu);

    // RLE8: a run of 2 of colour 1, end of bitmap.
    std::vector<std::uint8_t> aRle = MakeBmpHeader(2, 1, 8, 1, 2, 54 + 8);
    Put(aRle, 0x00FF0000, 4);
    Put(aRle, 0x000000FF, 4);
    // Pairs of count and index: 2, 1 writes colour 1 twice. A count of 0 is an escape, and 0, 1
    // ends the bitmap.
    const std::vector<std::uint8_t> aRuns = {2, 1, 0, 1};
    aRle.insert(aRle.end(), aRuns.begin(), aRuns.end());
    ASSERT_TRUE(CBmpTextureReader::Read(aRle.data(), aRle.size(), image, sError)) << sError;
    EXPECT_EQ(image.GetTexel(1, 0), 0xFF0000FFu);
}

TEST(BmpTextureReaderTest, DamagedFilesAreRefused)
{
    std::vector<std::uint8_t> aRunOut = MakeBmpHeader(2, 1, 8, 1, 1, 54 + 4);
    // One table entry makes index 0 valid, so the run is wrong only in its length: 3 pixels in a
    // row of 2.
    Put(aRunOut, 0, 4);
    const std::vector<std::uint8_t> aLong = {3, 0, 0, 1};
    aRunOut.insert(aRunOut.end(), aLong.begin(), aLong.end());
    std::vector<std::uint8_t> aDelta = MakeBmpHeader(2, 1, 8, 1, 1, 54 + 4);
    Put(aDelta, 0, 4);
    // The escape 0, 2 moves the position, here 5 to the right in an image 2 wide.
    const std::vector<std::uint8_t> aFar = {0, 2, 5, 0, 0, 1};
    aDelta.insert(aDelta.end(), aFar.begin(), aFar.end());
    // The pixel offset of 5000 lies far beyond the 58 bytes of the file.
    std::vector<std::uint8_t> aOffset = MakeBmpHeader(1, 1, 24, 0, 0, 5000);
    Put(aOffset, 0, 4);
    // Rows of 300 bytes times 100 need 30000 bytes, and 4 are there.
    std::vector<std::uint8_t> aShort = MakeBmpHeader(100, 100, 24, 0, 0, 54);
    Put(aShort, 0, 4);
    std::vector<std::uint8_t> aDepth = MakeBmpHeader(1, 1, 7, 0, 0, 54);
    Put(aDepth, 0, 4);
    const std::vector<std::uint8_t> aCases[] = {aRunOut, aDelta, aOffset, aShort, aDepth, {'B', 'A'}};
    for (const auto& aBytes : aCases)
    {
        CTextureImage image;
        CString sError;
        EXPECT_FALSE(CBmpTextureReader::Read(aBytes.data(), aBytes.size(), image, sError));
        EXPECT_FALSE(sError.IsEmpty());
    }
}

TEST(BmpTextureReaderTest, WrittenScreenshotReadsBack)
{
    // Every pixel is opaque because the 24-bit file drops alpha and reading puts 0xFF back. The
    // channels all differ, so swapped colours or flipped rows would show.
    const std::vector<std::uint32_t> aPixels = {0xFF102030u, 0xFF405060u, 0xFF708090u,
                                                0xFFA0B0C0u, 0xFFD0E0F0u, 0xFF010203u};
    const std::vector<std::uint8_t> aFile = CBmpTextureReader::Write(aPixels, 3, 2);
    EXPECT_EQ(aFile.size(), 54u + 12u * 2u);
    CTextureImage image;
    CString sError;
    ASSERT_TRUE(CBmpTextureReader::Read(aFile.data(), aFile.size(), image, sError)) << sError;
    EXPECT_EQ(image.GetTexels(), aPixels);
}

TEST(TextureLoaderTest, FormatComesFromTheBytesThenTheName)
{
    const std::vector<std::uint8_t> aTga = MakeTga32(1, 1, {0xFF123456u});
    CTextureImage image;
    CString sError;
    // A TGA file has no signature at its start, so the name has to decide, whatever the case of
    // its extension. The same bytes under a .png name are refused.
    EXPECT_TRUE(CTextureLoader::DecodeImage(aTga.data(), aTga.size(), "a.TGA", image, sError)) << sError;
    EXPECT_FALSE(CTextureLoader::DecodeImage(aTga.data(), aTga.size(), "a.png", image, sError));
}
