// Cursor files as the project's tools write them, and files that must be refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/cursorbytes.h"
#include "platform/cursorfile.h"

using namespace CursorTest;

namespace
{
bool Parse(CCursorFile& file, const std::string& sBytes)
{
    return file.Parse(reinterpret_cast<const std::uint8_t*>(sBytes.data()), sBytes.size());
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

TEST(CursorFileTest, AnAnimatedCursorGivesItsFirstFrame)
{
    // The second frame: one white pixel, its hot spot elsewhere.
    const std::string sSecond = MakeCursor(1, 1, 32, "", std::string("\xFF\xFF\xFF\xFF", 4), std::string(4, '\0'), 0, 0);
    CCursorFile file;
    ASSERT_TRUE(Parse(file, MakeAnimation({Cursor32(), sSecond})));
    EXPECT_EQ(file.GetWidth(), 2);
    EXPECT_EQ(file.GetHeight(), 2);
    EXPECT_EQ(file.GetHotSpotX(), 1);
    EXPECT_EQ(file.GetHotSpotY(), 0);
    CCursorFile still;
    ASSERT_TRUE(Parse(still, Cursor32()));
    EXPECT_EQ(file.GetPixels(), still.GetPixels());
}

TEST(CursorFileTest, RefusesAnimationsThatDoNotFitOrHoldNoIconFrame)
{
    CCursorFile file;
    const std::string sGood = MakeAnimation({Cursor32(), Cursor32()});
    for (std::size_t i = 0; i < sGood.size(); ++i)
        EXPECT_FALSE(Parse(file, sGood.substr(0, i))) << i;
    // Frames of bare bitmaps, no frames, and an animation inside an animation.
    EXPECT_FALSE(Parse(file, MakeAnimation({Cursor32()}, 0)));
    EXPECT_FALSE(Parse(file, MakeAnimation({})));
    EXPECT_FALSE(Parse(file, MakeAnimation({sGood})));
    // A chunk that claims more than its form holds.
    std::string sLong = sGood;
    sLong[12 + 7] = '\x7F';
    EXPECT_FALSE(Parse(file, sLong));
    EXPECT_TRUE(file.GetPixels().empty());
}
