// The binary cache of the text animations: its bytes field by field, a round trip that keeps
// everything drawing needs, and the caches a damaged or hostile file makes: every one is
// refused whole (logged), changes nothing, and reads no byte outside the file.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "animatedtest.h"
#include "foundation/bytebuffer.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentreader.h"
#include "foundation/textlexer.h"
#include "render/animationdata.h"
#include "render/animationframe.h"

using namespace animatedtest;
using namespace rendertest;

namespace
{
std::vector<std::uint8_t> ReadBytes(const std::string& sPath)
{
    std::ifstream stream(sPath, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

void U16(std::vector<std::uint8_t>& aBytes, std::uint32_t iValue) { Put(aBytes, iValue, 2); }

void F32(std::vector<std::uint8_t>& aBytes, float fValue)
{
    std::uint32_t iBits = 0;
    std::memcpy(&iBits, &fValue, 4);
    Put(aBytes, iBits, 4);
}

// The cache of a one-triangle animation of the given frames, each with the locator "gun"
// (matrix row 3 = (frame, 2, 3, 1)), written by hand as the format says.
std::vector<std::uint8_t> HandWrittenCache(int iFrames)
{
    std::vector<std::uint8_t> aBytes = {'Z', 'Y', 'V', 'A', 'B', 0};
    U16(aBytes, 1);
    U16(aBytes, 4);
    U16(aBytes, static_cast<std::uint32_t>(iFrames));
    U16(aBytes, 3);   // indices
    U16(aBytes, 1);   // triangles
    F32(aBytes, 12.5f);
    U16(aBytes, 2);   // EffectStartFrame
    U16(aBytes, 5);
    for (char c : std::string("a.tga"))
        aBytes.push_back(static_cast<std::uint8_t>(c));
    aBytes.push_back(0);
    for (std::uint32_t i : {0u, 2u, 1u})
        U16(aBytes, i);
    U16(aBytes, 1);
    U16(aBytes, 3);
    for (char c : std::string("gun"))
        aBytes.push_back(static_cast<std::uint8_t>(c));
    aBytes.push_back(0);
    for (int iFrame = 0; iFrame < iFrames; ++iFrame)
    {
        U16(aBytes, 1);
        for (int i = 0; i < 12; ++i)
            F32(aBytes, i % 5 == 0 ? 1.0f : 0.0f);
        for (float f : {static_cast<float>(iFrame), 2.0f, 3.0f, 1.0f})
            F32(aBytes, f);
        U16(aBytes, 27);
        for (int i = 0; i < 27; ++i)
            F32(aBytes, static_cast<float>(iFrame * 100 + i));
    }
    return aBytes;
}

using ZyvabCacheTest = GraphicsFixture;
}

TEST_F(ZyvabCacheTest, TheWriterWritesTheFormatFieldByField)
{
    CScratchFolder folder;
    CAnimationData data;
    ASSERT_TRUE(data.ReadZyvabFile(CString(folder.Write("hand.zyvab", HandWrittenCache(2)))));
    const CString sCopy(folder.Path("copy.zyvab"));
    ASSERT_TRUE(data.WriteZyvabFile(sCopy));
    EXPECT_EQ(ReadBytes(sCopy.ToStdString()), HandWrittenCache(2));
}

TEST_F(ZyvabCacheTest, ARoundTripKeepsWhatDrawingNeedsAndMatricesUntransposed)
{
    CScratchFolder folder;
    CAnimationData data;
    ReadAnimation(data, ReadSeed("twoframes.zyva"));
    // A matrix whose transpose differs everywhere off the diagonal.
    CAnimationFrame::CLocators locators = data.GetFrames()[1]->GetLocators();
    for (int i = 0; i < 16; ++i)
        locators["muzzle"].m[i / 4][i % 4] = static_cast<float>(i) + 0.5f;
    data.GetFrames()[1]->SetLocators(locators);
    const CString sCache(folder.Path("two.zyvab"));
    ASSERT_TRUE(data.WriteZyvabFile(sCache));

    CAnimationData copy;
    ASSERT_TRUE(copy.ReadZyvabFile(sCache));
    EXPECT_EQ(copy.GetSpeed(), 10.0f);
    EXPECT_EQ(copy.GetEffectStartFrame(), 1);
    EXPECT_EQ(copy.GetTextureFile(), CString("gfx/anims/skin.tga"));
    ASSERT_EQ(copy.GetFrames().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        const CAnimationFrame& frame = *copy.GetFrames()[i];
        EXPECT_EQ(frame.GetVertices(), data.GetFrames()[i]->GetVertices());
        EXPECT_EQ(frame.GetIndices(), data.GetFrames()[0]->GetIndices());
        EXPECT_EQ(frame.GetNoOfTriangles(), 1);
        ASSERT_EQ(frame.GetLocators().size(), 2u);
        for (const auto& entry : data.GetFrames()[i]->GetLocators())
            EXPECT_EQ(frame.GetLocators().at(entry.first), entry.second) << entry.first.CStr();
    }
    // What the cache does not hold keeps its first value.
    EXPECT_EQ(copy.GetVersionName(), CString());
    EXPECT_EQ(copy.GetFrames()[0]->GetStance(), 0);
}

TEST_F(ZyvabCacheTest, NoLocatorsAndAnEmptyTextureNameAreWrittenAsNothingAndOneZero)
{
    CScratchFolder folder;
    CAnimationData data;
    ReadAnimation(data, "zyva = { speed = 1 frame = { vertices = { 1 2 3 4 5 6 7 8 9 } } frame = { vertices = { 9 8 7 6 5 4 3 2 1 } } }");
    const CString sCache(folder.Path("plain.zyvab"));
    ASSERT_TRUE(data.WriteZyvabFile(sCache));
    const std::vector<std::uint8_t> aBytes = ReadBytes(sCache.ToStdString());
    // Length 0 at 22 and one zero byte, no indices, no names (N at 25), no locators (M at 27).
    ASSERT_EQ(aBytes.size(), 27u + 2u * (2u + 2u + 36u));
    for (std::size_t i = 22; i < 29; ++i)
        EXPECT_EQ(aBytes[i], 0) << i;
    CAnimationData copy;
    ASSERT_TRUE(copy.ReadZyvabFile(sCache));
    ASSERT_EQ(copy.GetFrames().size(), 2u);
    EXPECT_TRUE(copy.GetFrames()[1]->GetLocators().empty());
    EXPECT_EQ(copy.GetFrames()[1]->GetVertices()[0], 9.0f);
}

TEST_F(ZyvabCacheTest, EveryDamagedOrLyingCacheIsRefusedWholeAndChangesNothing)
{
    struct SCase
    {
        const char* pName;
        std::size_t iOffset;   // the byte (of a two-frame cache) that is changed
        std::uint8_t iValue;
    };
    // Offsets in HandWrittenCache(2): 6 format A, 8 format B, 10 F, 12 I, 14 triangles,
    // 22 L, 30 indices, 36 N, 44 frame 0's M, 110 its V, 286 frame 1's V.
    const SCase aCases[] = {
        {"format 1.3", 8, 3},           {"another magic", 0, 'X'},          {"no frames", 10, 0},
        {"more frames than written", 10, 3}, {"indices not in threes", 12, 4}, {"more triangles than indices", 14, 2},
        {"a name past the end", 23, 0xFF}, {"an index past the vertices", 30, 3}, {"more locators than names", 44, 2},
        {"vertices not whole", 110, 26},  {"vertex counts that differ", 286, 18},
    };
    CScratchFolder folder;
    for (const SCase& test : aCases)
    {
        SCOPED_TRACE(test.pName);
        _pLog->Clear();
        std::vector<std::uint8_t> aBytes = HandWrittenCache(2);
        aBytes[test.iOffset] = test.iValue;
        CAnimationData data;
        EXPECT_FALSE(data.ReadZyvabFile(CString(folder.Write("bad.zyvab", aBytes))));
        EXPECT_TRUE(data.GetFrames().empty());
        EXPECT_EQ(data.GetSpeed(), 0.0f);
        EXPECT_TRUE(data.GetTextureFile().IsEmpty());
        EXPECT_TRUE(_pLog->Contains("bad.zyvab refused: "));
    }
    // Cut anywhere, or with a byte after the last frame.
    const std::vector<std::uint8_t> aWhole = HandWrittenCache(2);
    // Every byte of the header and names, then a few inside each frame's fields.
    std::vector<std::size_t> aiSizes = {aWhole.size() - 1, aWhole.size() + 1};
    for (std::size_t iSize = 0; iSize < aWhole.size(); iSize += iSize < 48 ? 1 : 7)
        aiSizes.push_back(iSize);
    for (std::size_t iSize : aiSizes)
    {
        std::vector<std::uint8_t> aBytes(aWhole.begin(), aWhole.begin() + static_cast<std::ptrdiff_t>(std::min(iSize, aWhole.size())));
        if (iSize > aWhole.size())
            aBytes.push_back(0);
        CAnimationData data;
        EXPECT_FALSE(data.ReadZyvabFile(CString(folder.Write("cut.zyvab", aBytes)))) << iSize;
        EXPECT_TRUE(data.GetFrames().empty());
    }
    CAnimationData data;
    EXPECT_FALSE(data.ReadZyvabFile(CString(folder.Path("missing.zyvab"))));
}

TEST_F(ZyvabCacheTest, AnimationsBeyondTheSixteenBitCountsOrWithoutFramesAreNotCached)
{
    CScratchFolder folder;
    CAnimationData empty;
    EXPECT_FALSE(empty.CanBeCached());
    EXPECT_FALSE(empty.WriteZyvabFile(CString(folder.Path("empty.zyvab"))));
    EXPECT_TRUE(_pLog->Contains("is not cached"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path("empty.zyvab")));

    CAnimationData large;
    CAnimationFrame* pFrame = new CAnimationFrame();
    pFrame->SetVertices(std::vector<float>(65538, 0.0f));
    large.GetFrames().push_back(pFrame);
    EXPECT_FALSE(large.CanBeCached());
    pFrame->SetVertices(std::vector<float>(65529, 0.0f));
    EXPECT_TRUE(large.CanBeCached());
}
