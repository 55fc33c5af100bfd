// Cursor files as the project's tools write them, and files that must be refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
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

TEST(CursorFileTest, AnAnimatedCursorGivesEveryFrameAndTheStepsItShowsThemIn)
{
    // The second frame: one white pixel, its hot spot elsewhere.
    const std::string sSecond = MakeCursor(1, 1, 32, "", std::string("\xFF\xFF\xFF\xFF", 4), std::string(4, '\0'), 0, 0);
    CCursorFile file;
    ASSERT_TRUE(Parse(file, MakeAnimation({Cursor32(), sSecond})));
    // What a still cursor is asked for is the first frame's.
    EXPECT_EQ(file.GetWidth(), 2);
    EXPECT_EQ(file.GetHeight(), 2);
    EXPECT_EQ(file.GetHotSpotX(), 1);
    EXPECT_EQ(file.GetHotSpotY(), 0);
    CCursorFile still;
    ASSERT_TRUE(Parse(still, Cursor32()));
    EXPECT_EQ(file.GetPixels(), still.GetPixels());
    ASSERT_EQ(1u, still.GetSteps().size());
    ASSERT_EQ(2u, file.GetFrames().size());
    EXPECT_EQ(1, file.GetFrames()[1]._iWidth);
    EXPECT_EQ(std::vector<std::uint8_t>({0xFF, 0xFF, 0xFF, 0xFF}), file.GetFrames()[1]._aPixels);

    // The steps: frame order at the header's rate, or the sequence's order at each step's rate.
    struct SCase
    {
        const char* pWhat;
        std::uint32_t iRate;
        std::string sChunks;
        std::uint32_t iSteps;
        std::vector<std::pair<int, int>> aExpected;   // frame, jiffies
    };
    const SCase aCases[] = {
        {"header rate", 10, "", 0, {{0, 10}, {1, 10}}},
        {"no rate counts as one jiffy", 0, "", 0, {{0, 1}, {1, 1}}},
        {"a rate a step", 10, Chunk("rate", U32s({5, 30})), 0, {{0, 5}, {1, 30}}},
        {"a sequence", 8, Chunk("seq ", U32s({1, 0, 1})), 3, {{1, 8}, {0, 8}, {1, 8}}},
        {"a sequence with its rates, the missing one the header's", 8,
         Chunk("seq ", U32s({1, 1, 0})) + Chunk("rate", U32s({2, 3})), 3, {{1, 2}, {1, 3}, {0, 8}}},
        {"a sequence longer than the header counts", 8, Chunk("seq ", U32s({1, 0, 1})), 2, {{1, 8}, {0, 8}}},
    };
    for (const SCase& c : aCases)
    {
        ASSERT_TRUE(Parse(file, MakeAnimation({Cursor32(), sSecond}, 1, c.iRate, c.sChunks, c.iSteps))) << c.pWhat;
        std::vector<std::pair<int, int>> aSteps;
        for (const CCursorFile::SStep& step : file.GetSteps())
            aSteps.emplace_back(step._iFrame, step._iJiffies);
        EXPECT_EQ(c.aExpected, aSteps) << c.pWhat;
    }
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
    // A step that names no frame, and a sequence of no step.
    EXPECT_FALSE(Parse(file, MakeAnimation({Cursor32(), Cursor32()}, 1, 10, Chunk("seq ", U32s({0, 2})), 2)));
    EXPECT_FALSE(Parse(file, MakeAnimation({Cursor32(), Cursor32()}, 1, 10, Chunk("seq ", ""), 2)));
    EXPECT_TRUE(file.GetFrames().empty());
    // A chunk that claims more than its form holds.
    std::string sLong = sGood;
    sLong[12 + 7] = '\x7F';
    EXPECT_FALSE(Parse(file, sLong));
    EXPECT_TRUE(file.GetPixels().empty());
}
