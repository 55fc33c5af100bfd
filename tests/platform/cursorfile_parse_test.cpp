// Cursor files as the project's tools write them, and files that must be refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/cursorfile.h"

namespace
{
std::string U16(std::uint32_t i) { return std::string{static_cast<char>(i & 0xFF), static_cast<char>((i >> 8) & 0xFF)}; }
std::string U32(std::uint32_t i) { return U16(i & 0xFFFF) + U16(i >> 16); }

// A cursor file of one w x h image with the given bits per pixel; pixels and mask given
// bottom row first, already padded.
std::string MakeCursor(int w, int h, int iBits, const std::string& sPalette, const std::string& sPixels,
                       const std::string& sMask, int iHotX, int iHotY)
{
    std::string sImage = U32(40) + U32(w) + U32(2 * h) + U16(1) + U16(iBits) + U32(0) + U32(0) + U32(0) + U32(0)
        + U32(0) + U32(0);
    sImage += sPalette + sPixels + sMask;
    std::string sFile = U16(0) + U16(2) + U16(1);
    sFile += std::string{static_cast<char>(w), static_cast<char>(h), 0, 0};
    sFile += U16(iHotX) + U16(iHotY) + U32(static_cast<std::uint32_t>(sImage.size())) + U32(6 + 16);
    return sFile + sImage;
}

bool Parse(CCursorFile& file, const std::string& sBytes)
{
    return file.Parse(reinterpret_cast<const std::uint8_t*>(sBytes.data()), sBytes.size());
}

// 2 x 2, 32 bits: bottom row blue (opaque) and green (half), top row red and clear.
std::string Cursor32()
{
    const std::string sBottom = std::string("\xFF\x00\x00\xFF", 4) + std::string("\x00\xFF\x00\x80", 4);
    const std::string sTop = std::string("\x00\x00\xFF\xFF", 4) + std::string("\x00\x00\x00\x00", 4);
    const std::string sMask(8, '\0');
    return MakeCursor(2, 2, 32, "", sBottom + sTop, sMask, 1, 0);
}
}

TEST(CursorFileTest, ReadsA32BitCursorTopRowFirst)
{
    CCursorFile file;
    ASSERT_TRUE(Parse(file, Cursor32()));
    EXPECT_EQ(file.GetWidth(), 2);
    EXPECT_EQ(file.GetHeight(), 2);
    EXPECT_EQ(file.GetHotSpotX(), 1);
    EXPECT_EQ(file.GetHotSpotY(), 0);
    const auto& p = file.GetPixels();
    ASSERT_EQ(p.size(), 16u);
    // Top left red, opaque; top right clear.
    EXPECT_EQ(std::vector<std::uint8_t>(p.begin(), p.begin() + 4), (std::vector<std::uint8_t>{255, 0, 0, 255}));
    EXPECT_EQ(p[7], 0);
    // Bottom left blue; bottom right green at half.
    EXPECT_EQ(std::vector<std::uint8_t>(p.begin() + 8, p.begin() + 12), (std::vector<std::uint8_t>{0, 0, 255, 255}));
    EXPECT_EQ(p[15], 0x80);
}

TEST(CursorFileTest, OneBitCursorTakesItsTransparencyFromTheMask)
{
    // Palette black and white; rows of one byte padded to four. Bottom row: white, black.
    const std::string sPalette = std::string("\x00\x00\x00\x00", 4) + std::string("\xFF\xFF\xFF\x00", 4);
    const std::string sPixels = std::string("\x80\x00\x00\x00", 4) + std::string("\x40\x00\x00\x00", 4);
    // Bottom row: right pixel transparent.
    const std::string sMask = std::string("\x40\x00\x00\x00", 4) + std::string("\x00\x00\x00\x00", 4);
    CCursorFile file;
    ASSERT_TRUE(Parse(file, MakeCursor(2, 2, 1, sPalette, sPixels, sMask, 0, 0)));
    const auto& p = file.GetPixels();
    // Top row: black, white; bottom row: white, transparent.
    EXPECT_EQ(p[0], 0);
    EXPECT_EQ(p[3], 255);
    EXPECT_EQ(p[4], 255);
    EXPECT_EQ(p[8], 255);
    EXPECT_EQ(p[15], 0);
}

TEST(CursorFileTest, RefusesWhatDoesNotFit)
{
    CCursorFile file;
    const std::string sGood = Cursor32();
    // Every cut of the file is refused without reading past it.
    for (std::size_t i = 0; i < sGood.size(); ++i)
        EXPECT_FALSE(Parse(file, sGood.substr(0, i))) << i;
    std::string sBadType = sGood;
    sBadType[2] = 3;
    EXPECT_FALSE(Parse(file, sBadType));
    std::string sOffset = sGood;
    sOffset[6 + 12] = '\x7F';
    EXPECT_FALSE(Parse(file, sOffset));
    std::string sCompressed = sGood;
    sCompressed[6 + 16 + 16] = 3;
    EXPECT_FALSE(Parse(file, sCompressed));
    std::string sPng = sGood.substr(0, 22) + "\x89PNG\r\n\x1A\n" + std::string(40, '\0');
    EXPECT_FALSE(Parse(file, sPng));
    EXPECT_FALSE(file.Parse(nullptr, 0));
    EXPECT_TRUE(file.GetPixels().empty());
}
