/*
 * Checks how CBitmap loads, saves and combines images, using pictures of a few pixels. The load
 * tests build a file's bytes in a string, and the fixture's Load writes them to a temporary folder
 * and reads them back through a CDiscFile. Pixel addresses count rows from the top, while the file
 * holds the bottom row first, so the expected positions also check that the rows are turned over.
 */
#include <gtest/gtest.h>

#include "foundation/discfile.h"
#include "foundation/tempfolder.h"
#include "map/bitmap.h"
#include "mapfixture.h"

using namespace MapTest;

namespace
{
    class CBitmapTest : public ::testing::Test
    {
    protected:
        // Every call uses the same file name, so the cases of a table take turns in one file. The
        // answer is that of CBitmap::Load.
        bool Load(const std::string& sBytes, CBitmap& bitmap)
        {
            _folder.Put("image.bmp", sBytes);
            CDiscFile file(CString(_folder.Join("image.bmp")), 0, false, "");
            return bitmap.Load(file);
        }

        CTempFolder _folder;
    };
}

TEST_F(CBitmapTest, A24BitImageLoadsTopRowFirstWithPaddedFileRows)
{
    // 3 x 2: the file's last row is the image's top row.
    CBitmap bitmap;
    // The colours are 0xRRGGBB, top row first: 0x010203 is pixel (0, 0) and the fourth, 0x0A0B0C,
    // is (0, 1).
    ASSERT_TRUE(Load(Bmp24(3, 2, {0x010203, 0x040506, 0x070809, 0x0A0B0C, 0x0D0E0F, 0x101112}), bitmap));
    EXPECT_EQ(3, bitmap.GetWidth());
    EXPECT_EQ(2, bitmap.GetHeight());
    // Three pixels of three bytes make 9 in memory; in the file a row is filled up to a multiple
    // of four, so 12.
    EXPECT_EQ(9u, bitmap.GetRowBytes());
    EXPECT_EQ(12u, bitmap.GetFileRowBytes());
    const std::uint8_t* pPixel = bitmap.GetPixelAddress(0, 0);
    EXPECT_EQ(0x03, pPixel[0]);     // blue, green, red
    EXPECT_EQ(0x02, pPixel[1]);
    EXPECT_EQ(0x01, pPixel[2]);
    EXPECT_EQ(0x0C, bitmap.GetPixelAddress(0, 1)[0]);
}

TEST_F(CBitmapTest, An8BitImageKeepsItsIndicesAndReadsFromTheDataOffset)
{
    CBitmap bitmap;
    // The bytes are palette indices and come back as stored, not turned into colours.
    ASSERT_TRUE(Load(Bmp8(2, 2, {7, 8, 9, 254}), bitmap));
    EXPECT_EQ(8u, bitmap.GetBitsPerPixel());
    EXPECT_EQ(7, *bitmap.GetPixelAddress(0, 0));
    EXPECT_EQ(8, *bitmap.GetPixelAddress(1, 0));
    EXPECT_EQ(254, *bitmap.GetPixelAddress(1, 1));
}

TEST_F(CBitmapTest, A24BitImageIsReadFromItsDataOffsetToo)
{
    // The last argument is the data offset: 54 bytes of headers and a gap of 4 make 58. A loader
    // that ignored it would read 0x55 where 1 is expected.
    std::string s = Header(1, 1, 24, 0, 58);
    s += std::string(4, '\x55');    // a gap before the pixels
    // One pixel of three bytes and the zero that fills the row to four.
    s += Bytes({1, 2, 3, 0});
    FixFileSize(s);
    CBitmap bitmap;
    ASSERT_TRUE(Load(s, bitmap));
    EXPECT_EQ(1, bitmap.GetPixelAddress(0, 0)[0]);
}

TEST_F(CBitmapTest, Rle8RunsAbsoluteRunsDeltasAndLineEnds)
{
    // 4 x 2, bottom row first: a run of 3 x 5, end of line; top row: an absolute run of 3
    // bytes (odd, so padded), a run of 1 x 1, end of bitmap.
    const std::string sCodes = Bytes({3, 5, 0, 0, 0, 3, 1, 2, 3, 0, 1, 1, 0, 1});
    CBitmap bitmap;
    ASSERT_TRUE(Load(BmpRle8(4, 2, sCodes), bitmap));
    EXPECT_EQ(5, *bitmap.GetPixelAddress(0, 1));
    EXPECT_EQ(5, *bitmap.GetPixelAddress(2, 1));
    // The run covers columns 0 to 2; a pixel that no code writes stays 0.
    EXPECT_EQ(0, *bitmap.GetPixelAddress(3, 1));
    EXPECT_EQ(1, *bitmap.GetPixelAddress(0, 0));
    EXPECT_EQ(3, *bitmap.GetPixelAddress(2, 0));
    // Shows that the padding byte was skipped. Were it read as a code, the bytes 0, 1 would end
    // the bitmap here and this pixel would stay 0.
    EXPECT_EQ(1, *bitmap.GetPixelAddress(3, 0));
}

TEST_F(CBitmapTest, Rle8DeltaMovesRightAndUp)
{
    // The codes 0, 2, 1, 1 move one right and one up from the bottom left corner, then 1, 9 writes
    // a single 9, at (1, 0) counted from the top.
    const std::string sCodes = Bytes({0, 2, 1, 1, 1, 9, 0, 1});
    CBitmap bitmap;
    ASSERT_TRUE(Load(BmpRle8(3, 2, sCodes), bitmap));
    EXPECT_EQ(9, *bitmap.GetPixelAddress(1, 0));
    EXPECT_EQ(0, *bitmap.GetPixelAddress(0, 1));
}

TEST_F(CBitmapTest, Rle8EndOfBitmapFirstGivesAClearedImage)
{
    // An end code before any pixel is a valid image, not a damaged one.
    CBitmap bitmap;
    ASSERT_TRUE(Load(BmpRle8(2, 2, Bytes({0, 1})), bitmap));
    EXPECT_EQ(0, *bitmap.GetPixelAddress(1, 1));
}

// Each case must be refused and must also leave the bitmap empty, without pixels and with width 0.
TEST_F(CBitmapTest, RefusedFiles)
{
    // The usual 54 bytes already hold 40 of the 124, so 84 more follow and the pixels start at
    // 138.
    std::string sLongHeader = Header(1, 1, 24, 0, 54 + 84, 124);
    sLongHeader += std::string(84, '\0') + Bytes({1, 2, 3, 0});
    FixFileSize(sLongHeader);
    // A row of 4 pixels is 12 bytes and needs no padding, so the 5 bytes cut off are all pixel
    // data.
    std::string sShort = Bmp24(4, 4, std::vector<std::uint32_t>(16, 0x112233));
    sShort.resize(sShort.size() - 5);
    std::string sBadOffset = Bmp8(2, 1, {1, 2});
    // Byte 10 of a BMP file is where its data offset is stored.
    PutU32(sBadOffset, 10, 100000);
    // A negative height means that rows are stored top first.
    std::string sTopDown = Header(1, -1, 24, 0, 54) + Bytes({1, 2, 3, 0});
    // The data is just an end code, which fits an image of any size, so the width is left as the
    // reason to refuse.
    std::string sTooWide = Header(CBitmap::_MAX_SIDE_ + 1, 1, 8, 1, 54) + Bytes({0, 1});
    struct SCase
    {
        const char* pName;
        std::string sBytes;
    };
    // The RLE8 cases have sound headers and codes that leave the image or the data: 3, 7 writes
    // three pixels into a row of two, and 0, 6, 1, 2 announces six bytes but brings two.
    const SCase aCases[] = {
        {"type BA", "BA" + Bmp24(1, 1, {0}).substr(2)},
        {"header shorter than 54 bytes", std::string("BM") + std::string(20, '\0')},
        {"info header of 124 bytes", sLongHeader},
        {"32 bits per pixel", Header(1, 1, 32, 0, 54) + std::string(4, '\0')},
        {"compression 2", Header(2, 1, 8, 2, 54) + std::string(4, '\0')},
        {"RLE8 on 24 bits", Header(2, 1, 24, 1, 54) + Bytes({0, 1})},
        {"pixel data cut short", sShort},
        {"data offset beyond the file", sBadOffset},
        {"top-down height", sTopDown},
        {"width beyond the limit", sTooWide},
        {"zero width", Header(0, 1, 8, 0, 54) + std::string(4, '\0')},
        {"RLE8 run past the row", BmpRle8(2, 1, Bytes({3, 7, 0, 1}))},
        {"RLE8 absolute run past the row", BmpRle8(2, 1, Bytes({0, 3, 1, 2, 3, 0, 0, 1}))},
        {"RLE8 absolute run past the data", BmpRle8(8, 1, Bytes({0, 6, 1, 2}))},
        {"RLE8 delta past the right edge", BmpRle8(2, 2, Bytes({0, 2, 3, 0, 0, 1}))},
        {"RLE8 delta above the top row", BmpRle8(2, 2, Bytes({0, 2, 0, 2, 0, 1}))},
        {"RLE8 run after the top row", BmpRle8(2, 1, Bytes({0, 0, 1, 4, 0, 1}))},
        {"RLE8 code cut in half", BmpRle8(2, 1, Bytes({1}))},
    };
    for (const SCase& test : aCases)
    {
        CBitmap bitmap;
        EXPECT_FALSE(Load(test.sBytes, bitmap)) << test.pName;
        EXPECT_FALSE(bitmap.HasPixels()) << test.pName;
        EXPECT_EQ(0, bitmap.GetWidth()) << test.pName;
    }
}

TEST_F(CBitmapTest, SaveWritesWhatLoadReadsBack)
{
    CBitmap image(3, 2, 24);
    for (std::int32_t iY = 0; iY < 2; ++iY)
        for (std::int32_t iX = 0; iX < 3; ++iX)
        {
            // Blue holds the column and green the row, so that exchanged axes or rows would show
            // after loading.
            std::uint8_t* p = image.GetPixelAddress(iX, iY);
            p[0] = static_cast<std::uint8_t>(iX);
            p[1] = static_cast<std::uint8_t>(iY);
            p[2] = 200;
        }
    {
        // The block closes the file before its bytes are read below.
        CDiscFile file(CString(_folder.Join("saved.bmp")), 0, true, "");
        image.Save(file);
    }
    const std::string sBytes = _folder.Get("saved.bmp");
    // Headers of 54 bytes and two rows of 9, each padded to 12, give 78.
    ASSERT_EQ(54u + 12u * 2u, sBytes.size());
    CBitmap loaded;
    ASSERT_TRUE(Load(sBytes, loaded));
    EXPECT_TRUE(loaded.Matches(image, 0, 0, 1));
    EXPECT_EQ(2, loaded.GetPixelAddress(2, 1)[0]);
    EXPECT_EQ(1, loaded.GetPixelAddress(2, 1)[1]);
}

TEST_F(CBitmapTest, PackRgb565)
{
    EXPECT_EQ(0xFFFF, CBitmap::PackRgb565(255, 255, 255));
    // The smallest step of each channel: 8 >> 3 is 1 at bit 11, 4 >> 2 is 1 at bit 5 and 8 >> 3 is
    // 1 at bit 0, together 0x0821.
    EXPECT_EQ(0x0821, CBitmap::PackRgb565(8, 4, 8));
}

TEST_F(CBitmapTest, PasteCopyAndMatch)
{
    CBitmap target(4, 4, 8);
    CBitmap source(2, 2, 8);
    *source.GetPixelAddress(0, 0) = 1;
    *source.GetPixelAddress(1, 0) = 2;
    *source.GetPixelAddress(0, 1) = 3;
    *source.GetPixelAddress(1, 1) = 4;
    // The source moves by (3, -1): its top row falls above the target and its right column would
    // land at x = 4, outside.
    target.Paste(source, 3, -1);    // only (0, 1) of the source lands, at (3, 0)
    EXPECT_EQ(3, *target.GetPixelAddress(3, 0));
    EXPECT_EQ(0, *target.GetPixelAddress(3, 1));
    CBitmap copy(2, 2, 8);
    // Takes the 2 x 2 part of the target that starts at (2, 0), so the 3 at (3, 0) arrives at (1,
    // 0).
    copy.CopyFrom(target, 2, 0);
    EXPECT_EQ(3, *copy.GetPixelAddress(1, 0));
    EXPECT_FALSE(copy.Matches(target, 2, 0, 0));   // never with no difference allowed
    EXPECT_TRUE(copy.Matches(target, 2, 0, 1));
    // Images of different depth do not match, whatever difference is allowed.
    CBitmap wide(2, 2, 24);
    EXPECT_FALSE(copy.Matches(wide, 0, 0, 10));
}
