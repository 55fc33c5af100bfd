/*
 * Checks how flat and rough map cells are turned into quads, and how a primitive batch adds up its
 * vertices and indices. The builder tests pass a cell list to the constructor, call Build, then
 * read the vertices and indices. Where only the number of quads matters, QuadCount runs that
 * sequence.
 */
#include <gtest/gtest.h>

#include "maprender/primitivebatch.h"
#include "maprender/terrainpatchbuilder.h"

namespace
{
    using SCell = CTerrainPatchBuilder::SCell;
    using SVertex = CTerrainPatchBuilder::SVertex;

    // A flat square of cells from (x, y), n on a side, at the height.
    std::vector<SCell> FlatSquare(std::int32_t iX, std::int32_t iY, std::int32_t n, float fHeight = 1.0f)
    {
        std::vector<SCell> aCells;
        // Row by row, so cell (i, j) lands at index j * n + i; the rough cell test picks its cell
        // by that index.
        for (std::int32_t j = 0; j < n; ++j)
            for (std::int32_t i = 0; i < n; ++i)
                aCells.push_back(SCell{iX + i, iY + j, fHeight, fHeight, fHeight, fHeight});
        return aCells;
    }

    std::size_t QuadCount(const std::vector<SCell>& aCells)
    {
        CTerrainPatchBuilder builder(aCells);
        builder.Build();
        // Four vertices and six indices a quad; cross-multiplied, the check also holds for no
        // cells.
        EXPECT_EQ(builder.GetVertices().size() * 6, builder.GetIndices().size() * 4);
        return builder.GetVertices().size() / 4;
    }

    void ExpectVertex(const SVertex& expected, const SVertex& actual)
    {
        EXPECT_FLOAT_EQ(expected.x, actual.x);
        EXPECT_FLOAT_EQ(expected.height, actual.height);
        EXPECT_FLOAT_EQ(expected.y, actual.y);
    }
}

// The corner x = -7 is odd, yet side 2 gives one quad, so blocks are not aligned to even map
// coordinates. Side 32 gives one quad and side 64 four, so merging stops at 32 x 32.
TEST(TerrainPatchBuilder, FlatSquaresMergeByAlignedBlocks)
{
    struct SCase
    {
        std::int32_t iSide;
        std::size_t iQuads;
    };
    // A side that is not a power of two leaves its last rows and columns as smaller blocks.
    for (const SCase& test : {SCase{1, 1}, SCase{2, 1}, SCase{3, 6}, SCase{4, 1}, SCase{8, 1}, SCase{32, 1}, SCase{64, 4},
                              SCase{5, 10}})
        EXPECT_EQ(test.iQuads, QuadCount(FlatSquare(-7, 40, test.iSide))) << test.iSide;
}

TEST(TerrainPatchBuilder, AMergedQuadTakesItsCornersHeightsAndRoughCellsComeFirst)
{
    // The first four cells differ in height but each is level in itself, which is enough to merge
    // them.
    std::vector<SCell> aCells = {SCell{0, 0, 1.0f, 1.0f, 1.0f, 1.0f}, SCell{1, 0, 2.0f, 2.0f, 2.0f, 2.0f},
                                 SCell{0, 1, 3.0f, 3.0f, 3.0f, 3.0f}, SCell{1, 1, 4.0f, 4.0f, 4.0f, 4.0f},
                                 SCell{5, 5, 1.0f, 2.0f, 3.0f, 4.0f}};
    CTerrainPatchBuilder builder(aCells);
    builder.Build();
    const std::vector<SVertex>& aVertices = builder.GetVertices();
    ASSERT_EQ(8u, aVertices.size());
    ExpectVertex({4.5f, 1.0f, 4.5f}, aVertices[0]);
    ExpectVertex({4.5f, 2.0f, 5.5f}, aVertices[1]);
    ExpectVertex({5.5f, 3.0f, 5.5f}, aVertices[2]);
    ExpectVertex({5.5f, 4.0f, 4.5f}, aVertices[3]);
    // Cells are centred on whole coordinates, so cells 0 to 1 span -0.5 to 1.5. Heights 1, 3, 4, 2
    // come from cells (0, 0), (0, 1), (1, 1), (1, 0), in corner order.
    ExpectVertex({-0.5f, 1.0f, -0.5f}, aVertices[4]);
    ExpectVertex({-0.5f, 3.0f, 1.5f}, aVertices[5]);
    ExpectVertex({1.5f, 4.0f, 1.5f}, aVertices[6]);
    ExpectVertex({1.5f, 2.0f, -0.5f}, aVertices[7]);
    // Both triangles of a quad share its first and third vertices; the second quad's indices start
    // at 4.
    EXPECT_EQ((std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}), builder.GetIndices());
}

TEST(TerrainPatchBuilder, RoughCellsNeverMergeAndNoCellsGiveNothing)
{
    std::vector<SCell> aCells = FlatSquare(0, 0, 2);
    aCells[3].h2 = 1.5f;
    EXPECT_EQ(3u, QuadCount(aCells)) << "the rough cell, the top row as one, the cell below it";
    EXPECT_EQ(0u, QuadCount({}));
    // A later flat cell at the same place replaces the earlier one.
    std::vector<SCell> aTwice = {SCell{0, 0, 1.0f, 1.0f, 1.0f, 1.0f}, SCell{0, 0, 2.0f, 2.0f, 2.0f, 2.0f}};
    CTerrainPatchBuilder builder(aTwice);
    builder.Build();
    ASSERT_EQ(4u, builder.GetVertices().size());
    EXPECT_FLOAT_EQ(2.0f, builder.GetVertices()[0].height);
}

TEST(PrimitiveBatch, QuadsAndTrianglesAreCounted)
{
    CPrimitiveBatch batch;
    batch.Add({1, 2, 3, 0});
    EXPECT_EQ(4u, batch.GetVertexCount());
    EXPECT_EQ(6u, batch.GetIndexCount());
    batch.Add({1, 2, 4, 0});
    // The two triangles add 3 vertices and 3 indices each: 4 + 3 + 3 = 10 and 6 + 3 + 3 = 12.
    batch.Add({1, 2, 7, 9});
    EXPECT_EQ(10u, batch.GetVertexCount());
    EXPECT_EQ(12u, batch.GetIndexCount());
    ASSERT_EQ(3u, batch.GetPrimitives().size());
    EXPECT_EQ(9, batch.GetPrimitives()[2].iValue);
}
