// The rivers of fixture maps: the walk (the staircase made a diagonal, a first step onto
// water, a ring that ends, junctions), the ribbon's vertex count and texture coordinates,
// the same meshes from two builds, and the bounds test when drawing.
#include "maprendertest.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "maprender/riverrenderer.h"

namespace
{
// Reads in binary mode, so the bytes arrive unchanged. A file that cannot be opened gives an empty
// string and no error, so a wrong path shows up only later, in the test that uses the text.
std::string ReadBundled(const std::filesystem::path& relative)
{
    std::ifstream stream(std::filesystem::path(QEV_GAME_DIR) / relative, std::ios::binary);
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

using SPoint = CRiverRenderer::SPoint;

// Each test calls UseRivers, then Load, then Make: UseRivers only fills the fixture's fields, and
// Make dereferences the map logic that Load has to have built.
class CRiverRendererTest : public CMapRenderFixture
{
protected:
    // 12 x 12 of land (province 1) with the sea (province 2) from row 8, and the river
    // pixels given.
    void UseRivers(const std::map<std::pair<int, int>, std::uint8_t>& aRivers)
    {
        _iWidth = 12;
        _iHeight = 12;
        _iMaxProvinces = 3;
        _iSeaStarts = 2;
        _aGrid.clear();
        for (int y = 0; y < _iHeight; ++y)
            for (int x = 0; x < _iWidth; ++x)
                _aGrid.push_back(y >= 8 ? 2 : 1);
        _sDefinitions = DefaultDefinitions();
        _sContinents = "europe = { 1 }\n";
        ClearBitmaps();
        // 255 marks a pixel without a river. The keys are (x, y), so (2, 1) lands at index 1 * 12
        // + 2 = 14.
        std::vector<std::uint8_t> aPixels(static_cast<std::size_t>(_iWidth * _iHeight), 255);
        for (const auto& river : aRivers)
            aPixels[static_cast<std::size_t>(river.first.second * _iWidth + river.first.first)] = river.second;
        _sRiversBmp = MapTest::Bmp8(_iWidth, _iHeight, aPixels);
    }

    // The ground is a tilted plane that stays above 0.5 on the whole map, so a vertex that takes
    // its height from it cannot be mistaken for one held at a fixed low height.
    std::unique_ptr<CRiverRenderer> Make(const std::vector<CIntPoint>& aSources)
    {
        const CMapLogic& map = *GetMapLogic();
        return std::make_unique<CRiverRenderer>(
            *_pGraphics, map, aSources, [](float fX, float fY) { return 0.5f + 0.01f * fX + 0.02f * fY; },
            [] { return nullptr; });
    }
};
}

TEST_F(CRiverRendererTest, TheWalkFollowsTheRiverPixels)
{
    struct SCase
    {
        const char* _pName;
        std::map<std::pair<int, int>, std::uint8_t> _aRivers;
        std::vector<CIntPoint> _aSources;
        std::vector<std::vector<SPoint>> _aExpected;
    };
    // The third number of a point follows from the pixel value: a source (0) gives 1, and values
    // from 2 up give the value less 2, so 5 gives 3. A junction (1) and the extra point past the
    // river's end repeat the number before them. In the first case (2, 1) and (3, 2) vanish as
    // stair corners, and (3, 4) is that extra point.
    const SCase aCases[] = {
        {"right, down, right, down becomes a diagonal",
         {{{1, 1}, 0}, {{2, 1}, 2}, {{2, 2}, 2}, {{3, 2}, 3}, {{3, 3}, 3}},
         {CIntPoint(1, 1)},
         {{{1, 1, 1}, {2, 2, 0}, {3, 3, 1}, {3, 4, 1}}}},
        {"a first step onto water",
         {{{1, 7}, 0}, {{1, 8}, 2}},
         {CIntPoint(1, 7)},
         {{{1, 7, 1}, {1, 8, 0}, {1, 9, 0}}}},
        {"a horizontal step, then down onto water, keeps the corner",
         {{{4, 7}, 0}, {{5, 7}, 3}, {{5, 8}, 4}},
         {CIntPoint(4, 7)},
         {{{4, 7, 1}, {5, 7, 1}, {5, 8, 2}, {5, 9, 2}}}},
        {"a source with nothing beside it",
         {{{6, 2}, 0}},
         {CIntPoint(6, 2)},
         {{{6, 2, 1}}}},
        {"a junction carries the first river across and a later one only gets its extension",
         {{{1, 3}, 0}, {{2, 3}, 2}, {{3, 3}, 1}, {{3, 5}, 0}, {{3, 4}, 2}},
         {CIntPoint(1, 3), CIntPoint(3, 5)},
         {{{1, 3, 1}, {2, 3, 0}, {3, 3, 0}, {4, 3, 0}}, {{3, 5, 1}, {3, 4, 0}, {3, 3, 0}}}},
        {"a junction above ends the trace without an extension",
         {{{6, 5}, 0}, {{6, 4}, 5}, {{6, 3}, 1}},
         {CIntPoint(6, 5)},
         {{{6, 5, 1}, {6, 4, 3}, {6, 3, 3}, {6, 2, 3}}}},
    };
    for (const SCase& test : aCases)
    {
        SCOPED_TRACE(test._pName);
        UseRivers(test._aRivers);
        Load();
        const std::unique_ptr<CRiverRenderer> pRivers = Make(test._aSources);
        EXPECT_EQ(test._aExpected, pRivers->GetRivers());
        // Each case has its own rivers, so the map goes before the next Load.
        DestroyMapLogic();
    }
}

TEST_F(CRiverRendererTest, ARingOrABlockOfRiverPixelsEnds)
{
    // A 2 x 2 block beside the source, and a ring of river pixels around a land pixel.
    UseRivers({{{1, 1}, 0}, {{2, 1}, 2}, {{3, 1}, 2}, {{2, 2}, 2}, {{3, 2}, 2},
               {{6, 1}, 0}, {{7, 1}, 2}, {{8, 1}, 2}, {{9, 1}, 2}, {{9, 2}, 2}, {{9, 3}, 2}, {{8, 3}, 2},
               {{7, 3}, 2}, {{7, 2}, 2}});
    Load();
    const std::unique_ptr<CRiverRenderer> pRivers = Make({CIntPoint(1, 1), CIntPoint(6, 1)});
    ASSERT_EQ(2u, pRivers->GetRivers().size());
    // Only the end of the walk is tested, not its path. The block has 5 pixels with its source and
    // the ring 9, so a walk that takes no pixel twice stays within 12 even with an extra point. At
    // least 3 points show that it left the source.
    for (const std::vector<SPoint>& aRiver : pRivers->GetRivers())
    {
        EXPECT_LE(aRiver.size(), 12u);
        EXPECT_GE(aRiver.size(), 3u);
    }
}

TEST_F(CRiverRendererTest, TheRibbonHasFourteenVerticesASegmentAndTheSameBytesOnEveryBuild)
{
    UseRivers({{{1, 1}, 0}, {{2, 1}, 2}, {{2, 2}, 2}, {{3, 2}, 3}, {{3, 3}, 3}, {{3, 4}, 4}, {{3, 5}, 4}, {{3, 6}, 5},
               {{3, 7}, 5}, {{3, 8}, 6}, {{6, 2}, 0}});
    Load();
    const std::unique_ptr<CRiverRenderer> pFirst = Make({CIntPoint(1, 1), CIntPoint(6, 2)});
    const std::unique_ptr<CRiverRenderer> pSecond = Make({CIntPoint(1, 1), CIntPoint(6, 2)});
    const std::vector<SPoint>& aRiver = pFirst->GetRivers()[0];
    const std::vector<CRiverRenderer::SVertex>& aVertices = pFirst->GetVertices()[0];
    ASSERT_EQ(14 * (aRiver.size() - 1), aVertices.size());
    // A river of one point has no mesh.
    EXPECT_TRUE(pFirst->GetVertices()[1].empty());
    // A segment has seven pairs of vertices, u0 being 1 on one side and 0 on the other. Along the
    // first segment v0 climbs in fourteenths from 0 to 6/14; pair 3, vertices 6 and 7, has 3/14.
    for (int k = 0; k < 7; ++k)
    {
        EXPECT_FLOAT_EQ(static_cast<float>(k) / 14.0f, aVertices[static_cast<std::size_t>(2 * k)].v0) << k;
        EXPECT_FLOAT_EQ(1.0f, aVertices[static_cast<std::size_t>(2 * k)].u0);
        EXPECT_FLOAT_EQ(0.0f, aVertices[static_cast<std::size_t>(2 * k + 1)].u0);
    }
    // After the first segment v0 no longer climbs but holds at 0.5, the value the ramp was heading
    // for.
    for (std::size_t i = 14; i < aVertices.size(); ++i)
        EXPECT_FLOAT_EQ(0.5f, aVertices[i].v0) << i;
    // The ribbon ends over the sea, where its sides stay at 0.15.
    EXPECT_FLOAT_EQ(0.15f, aVertices.back().y);
    // The last two vertices are the two sides of the river's end. The ground function would give
    // 0.71 at (3, 9), so 0.15 cannot come from it.
    EXPECT_FLOAT_EQ(0.15f, aVertices[aVertices.size() - 2].y);
    // Ribbon widths draw from a generator seeded alike on every build.
    ASSERT_EQ(aVertices.size(), pSecond->GetVertices()[0].size());
    // Compares raw bytes, so even the smallest float difference fails. The size check before it
    // keeps the comparison from reading past a shorter second mesh.
    EXPECT_EQ(0, std::memcmp(aVertices.data(), pSecond->GetVertices()[0].data(),
                             aVertices.size() * sizeof(CRiverRenderer::SVertex)));
    // The bounds hold every point.
    const CIntRect& bounds = pFirst->GetBounds()[0];
    // The second pair is a size, not a corner: x runs from 1 to 3 and y from 1 to 9, one row past
    // the last river pixel (3, 8).
    EXPECT_EQ(CIntRect(CIntPair(1, 1), CIntPair(2, 8)), bounds);
}

TEST_F(CRiverRendererTest, OnlyRiversWhoseBoundsMeetTheViewAreDrawn)
{
    _game.Put("gfx/FX/river.fx", ReadBundled("gfx/FX/river.fx"));
    UseRivers({{{1, 1}, 0}, {{2, 1}, 2}, {{2, 2}, 2}, {{2, 3}, 2}});
    Load();
    const std::unique_ptr<CRiverRenderer> pRivers = Make({CIntPoint(1, 1)});
    CMapCamera& near = Camera(3.0f, 3.0f, 20.0f);
    pRivers->Render(near, TopView(20.0f), 0.0f);
    EXPECT_EQ(1, pRivers->GetDrawnCount());
    // Far outside the 12 x 12 map. The count has to fall back to 0, so it covers the latest Render
    // only and is not a running total.
    CMapCamera& away = Camera(400.0f, 300.0f, 20.0f);
    pRivers->Render(away, TopView(20.0f), 0.0f);
    EXPECT_EQ(0, pRivers->GetDrawnCount());
}
