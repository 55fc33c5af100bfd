// The terrain of the map blocks on fixture maps: quads with their neighbour masks, corner
// types, heights and province texels, the skirts and shore pieces of coasts, the coastal
// marks, and index lists of any length.
#include "maprendertest.h"

#include <cmath>
#include <functional>

#include "maprender/shorerenderer.h"

namespace
{
using STerrainVertex = CMapBlock::STerrainVertex;

class CTerrainBlocksTest : public CMapRenderFixture
{
protected:
    // A map of the size whose province ids and terrain indices come from the functions.
    void UseMap(int iWidth, int iHeight, int iMaxProvinces, int iSeaStarts, const std::function<int(int, int)>& id,
                const std::function<std::uint8_t(int, int)>& terrain)
    {
        _iWidth = iWidth;
        _iHeight = iHeight;
        _iMaxProvinces = iMaxProvinces;
        _iSeaStarts = iSeaStarts;
        _aGrid.clear();
        _aTerrainIndices.clear();
        for (int y = 0; y < iHeight; ++y)
            for (int x = 0; x < iWidth; ++x)
            {
                _aGrid.push_back(id(x, y));
                _aTerrainIndices.push_back(terrain(x, y));
            }
        _sDefinitions = DefaultDefinitions();
        _sContinents = "europe = { 1 }\n";
        _sTerrain = maprendertest::TWO_LANDS;
    }

    static std::vector<STerrainVertex> Vertices(const CMapBlock& block)
    {
        CGeometryBuffer& buffer = const_cast<CGeometryBuffer&>(block._terrainVertices);
        std::vector<STerrainVertex> aVertices(buffer.GetVertexCount());
        if (const void* pData = buffer.LockVertices())
        {
            std::memcpy(aVertices.data(), pData, aVertices.size() * sizeof(STerrainVertex));
            buffer.UnlockVertices();
        }
        return aVertices;
    }

    // The four vertices of the quad a pixel of block 0 (centre (25, 25)) is drawn with.
    static std::vector<STerrainVertex> QuadOf(const std::vector<STerrainVertex>& aVertices, int iX, int iY)
    {
        for (std::size_t q = 0; q + 3 < aVertices.size(); q += 4)
        {
            float fMinX = 1e9f, fMinZ = 1e9f;
            for (std::size_t v = q; v < q + 4; ++v)
            {
                fMinX = std::min(fMinX, aVertices[v].x);
                fMinZ = std::min(fMinZ, aVertices[v].z);
            }
            if (fMinX == static_cast<float>(iX - 25) - 0.5f && fMinZ == static_cast<float>(iY - 25) - 0.5f)
                return std::vector<STerrainVertex>(aVertices.begin() + static_cast<long>(q),
                                                   aVertices.begin() + static_cast<long>(q + 4));
        }
        return {};
    }

    // A vertex's corner of its pixel: "A" (-x -z), "B" (+x -z), "C" (-x +z), "D" (+x +z).
    static std::string Corners(const std::vector<STerrainVertex>& aQuad, int iX, int iY)
    {
        std::string sCorners;
        for (const STerrainVertex& vertex : aQuad)
        {
            const bool bRight = vertex.x > static_cast<float>(iX - 25);
            const bool bDown = vertex.z > static_cast<float>(iY - 25);
            sCorners += bDown ? (bRight ? 'D' : 'C') : (bRight ? 'B' : 'A');
        }
        return sCorners;
    }

    static std::vector<std::uint32_t> Indices(const CGeometryBuffer& constBuffer)
    {
        CGeometryBuffer& buffer = const_cast<CGeometryBuffer&>(constBuffer);
        std::vector<std::uint32_t> aiIndices(buffer.GetTriangleCount() * 3);
        if (const void* pData = buffer.LockIndices())
        {
            std::memcpy(aiIndices.data(), pData, aiIndices.size() * 4);
            buffer.UnlockIndices();
        }
        return aiIndices;
    }
};

}

TEST_F(CTerrainBlocksTest, QuadsTakeTheirNeighbourMaskHeightsAndProvinceTexel)
{
    UseMap(8, 8, 2, 2, [](int, int) { return 1; },
           [](int x, int y) { return static_cast<std::uint8_t>((x == 4 && y == 3) || (x == 3 && y == 4) ? 2 : 0); });
    Load();
    ChangeMapCache([this](std::vector<std::uint8_t>& aBytes) { SetGridHeight(aBytes, 3, 3, 2.5f); });
    BuildOnLoadedMap();
    const std::vector<STerrainVertex> aVertices = Vertices(Manager().GetBlock(0));
    // A quad a pixel, the far view's squares after them.
    ASSERT_LE(64u * 4, aVertices.size());
    struct SCase
    {
        int x, y;
        float fLowU, fLowV;   // the atlas cell of the mask
    };
    // Mask 0: the cell (0, 0); mask 9 (the right and the lower neighbour differ): u 0.25, v 0.5.
    for (const SCase& test : {SCase{2, 2, 0.0f, 0.0f}, SCase{3, 3, 0.25f, 0.5f}})
    {
        const std::vector<STerrainVertex> aQuad = QuadOf(aVertices, test.x, test.y);
        ASSERT_EQ(4u, aQuad.size()) << test.x;
        EXPECT_EQ("ACDB", Corners(aQuad, test.x, test.y));
        const float afU[4] = {test.fLowU, test.fLowU, test.fLowU + 0.25f, test.fLowU + 0.25f};
        const float afV[4] = {test.fLowV + 0.25f, test.fLowV, test.fLowV, test.fLowV + 0.25f};
        for (int v = 0; v < 4; ++v)
        {
            EXPECT_EQ(afU[v], aQuad[v].u0) << test.x << " " << v;
            EXPECT_EQ(afV[v], aQuad[v].v0) << test.x << " " << v;
            EXPECT_EQ(1.0f / 256.0f + 1.0f / 512.0f, aQuad[v].u1);
            EXPECT_EQ(1.0f / 32.0f, aQuad[v].v1);
        }
    }
    // Corner point (3, 3) is the corner D of pixel (3, 3) and the corner A of pixel (4, 4).
    EXPECT_EQ(2.5f, QuadOf(aVertices, 3, 3)[2].y);
    EXPECT_EQ(0.0f, QuadOf(aVertices, 3, 3)[0].y);
    EXPECT_EQ(2.5f, QuadOf(aVertices, 4, 4)[0].y);
}

TEST_F(CTerrainBlocksTest, ACutCornerLeavesOneTriangleOfThreeCorners)
{
    UseMap(8, 8, 2, 2, [](int, int) { return 1; }, [](int, int) { return std::uint8_t(0); });
    Load();
    struct SCase
    {
        int x;
        std::uint8_t iFlags;
        const char* pCorners;   // the fourth vertex repeats the third
    };
    const SCase aCases[] = {{1, 1, "ACBB"}, {2, 2, "CDBB"}, {3, 4, "ADBB"}, {4, 8, "ACDD"}};
    ChangeMapCache([&](std::vector<std::uint8_t>& aBytes) {
        for (const SCase& test : aCases)
            CornerFlags(aBytes, test.x, 3) = test.iFlags;
    });
    BuildOnLoadedMap();
    const std::vector<STerrainVertex> aVertices = Vertices(Manager().GetBlock(0));
    for (const SCase& test : aCases)
        EXPECT_EQ(test.pCorners, Corners(QuadOf(aVertices, test.x, 3), test.x, 3)) << int(test.iFlags);
}

TEST_F(CTerrainBlocksTest, AOnePixelIslandHasEightSkirtsAndItsShorePieces)
{
    UseMap(7, 7, 3, 2, [](int x, int y) { return x == 3 && y == 3 ? 1 : 2; },
           [](int x, int y) { return static_cast<std::uint8_t>(x == 3 && y == 3 ? 0 : 1); });
    Load();
    ChangeMapCache([this](std::vector<std::uint8_t>& aBytes) {
        SetGridHeight(aBytes, 2, 3, 1.0f);   // corner C of the island
        SetGridHeight(aBytes, 3, 3, 2.0f);   // corner D
    });
    BuildOnLoadedMap();
    const CProvinceManager& manager = Manager();
    std::vector<int> aiSkirts;
    for (const CPrimitiveBatch::SPrimitive& record : manager.GetSkirtBatch(0).GetPrimitives())
    {
        EXPECT_EQ(CIntPoint(3, 3), CIntPoint(record.x, record.y));
        EXPECT_EQ(1, record.iValue);
        aiSkirts.push_back(record.iKind);
    }
    // Below, above, right, left, then up-left, up-right, down-left, down-right.
    EXPECT_EQ((std::vector<int>{2, 3, 0, 1, 7, 6, 5, 4}), aiSkirts);
    std::vector<std::pair<int, CIntPoint>> aPieces;
    for (const CShoreRenderer::SPiece& piece : manager.GetShoreRenderer()->GetPieces(0))
        aPieces.emplace_back(piece._iType, piece._pixel);
    const std::vector<std::pair<int, CIntPoint>> aExpected = {
        {9, {3, 4}},  {2, {3, 2}},  {16, {4, 3}}, {23, {2, 3}}, {35, {2, 2}}, {37, {2, 2}},
        {29, {4, 2}}, {31, {4, 2}}, {47, {2, 4}}, {49, {2, 4}}, {41, {4, 4}}, {43, {4, 4}}};
    EXPECT_EQ(aExpected, aPieces);
    // The piece below the island reaches out along its edge and down the coast.
    const CShoreRenderer::SPiece& below = manager.GetShoreRenderer()->GetPieces(0).front();
    EXPECT_EQ(-1.0f, below._afLeft[0]);
    EXPECT_EQ(1.0f, below._afLeft[1]);
    EXPECT_EQ(2.0f, below._afRight[0]);
    EXPECT_EQ(2.0f, below._afRight[1]);
    // Four quads and four triangles of skirt, in buffers of the sizes the batch counted.
    const CMapBlock& block = manager.GetBlock(0);
    EXPECT_EQ(4u * 4 + 4 * 3, block._skirt.GetVertexCount());
    EXPECT_EQ(36u, Indices(block._skirt).size());
    EXPECT_EQ(manager.GetSkirtBatch(0).GetVertexCount(), block._skirt.GetVertexCount());
    EXPECT_EQ(manager.GetSkirtBatch(0).GetIndexCount(), Indices(block._skirt).size());
    // Both sides know they are on the coast; the island's one quad is coastal.
    EXPECT_TRUE(manager.GetProvinceGfx(1)->GetTemplate()->IsCoastalLand());
    EXPECT_TRUE(manager.GetProvinceGfx(2)->GetTemplate()->IsCoastalSea());
    EXPECT_EQ(6u, Indices(block._coastalIndices).size());
}

TEST_F(CTerrainBlocksTest, WaterOnlyAcrossADiagonalMakesOneShorePieceAndNoSkirt)
{
    UseMap(8, 8, 3, 2, [](int x, int y) { return x == 4 && y == 4 ? 2 : 1; },
           [](int x, int y) { return static_cast<std::uint8_t>(x == 4 && y == 4 ? 1 : 0); });
    Load();
    ChangeMapCache([this](std::vector<std::uint8_t>& aBytes) {
        SetGridHeight(aBytes, 4, 3, -0.5f);
        SetGridHeight(aBytes, 3, 4, 0.75f);
    });
    BuildOnLoadedMap();
    const CProvinceManager& manager = Manager();
    for (const CPrimitiveBatch::SPrimitive& record : manager.GetSkirtBatch(0).GetPrimitives())
        EXPECT_NE(CIntPoint(3, 3), CIntPoint(record.x, record.y));
    std::vector<CShoreRenderer::SPiece> aDownRight;
    for (const CShoreRenderer::SPiece& piece : manager.GetShoreRenderer()->GetPieces(0))
        if (piece._iType == 40 + 5)
            aDownRight.push_back(piece);
    ASSERT_EQ(1u, aDownRight.size());
    EXPECT_EQ(CIntPoint(4, 4), aDownRight[0]._pixel);
    // The heights of the diagonal pixel's two corners beside the shared one, not clamped.
    EXPECT_EQ(-0.5f, aDownRight[0]._afLeft[0]);
    EXPECT_EQ(-0.5f, aDownRight[0]._afLeft[1]);
    EXPECT_EQ(0.75f, aDownRight[0]._afRight[0]);
    EXPECT_EQ(0.75f, aDownRight[0]._afRight[1]);
}

// A lake inside a land province: its shore is drawn, but the province has no sea beside it
// and stays inland, as the map logic made it on a machine that draws no map.
TEST_F(CTerrainBlocksTest, ALakeShoreIsDrawnAndLeavesItsProvinceInland)
{
    UseMap(7, 7, 3, 2, [](int, int) { return 1; },
           [](int x, int y) { return static_cast<std::uint8_t>(x == 3 && y == 3 ? 1 : 0); });
    Load();
    ASSERT_FALSE(GetMapLogic()->GetProvinceTemplate(1)->IsCoastalLand());
    BuildOnLoadedMap();
    EXPECT_FALSE(Manager().GetSkirtBatch(0).GetPrimitives().empty());
    EXPECT_FALSE(Manager().GetShoreRenderer()->GetPieces(0).empty());
    EXPECT_FALSE(Manager().GetProvinceGfx(1)->GetTemplate()->IsCoastalLand());
}

TEST_F(CTerrainBlocksTest, AProvinceOfFourThousandPixelsIsDrawnWhole)
{
    UseMap(80, 50, 2, 2, [](int, int) { return 1; }, [](int, int) { return std::uint8_t(0); });
    Build();
    const CMapBlock& block = Manager().GetBlock(0);
    ASSERT_EQ(1u, block._apRecords.size());
    // A quad a pixel first, then the far view's.
    EXPECT_LE(16000u, block._terrainVertices.GetVertexCount());
    const std::vector<std::uint32_t> aiIndices = Indices(*block._apProvinceIndices[0]);
    ASSERT_EQ(24000u, aiIndices.size());
    EXPECT_EQ(15999u, *std::max_element(aiIndices.begin(), aiIndices.end()));
    EXPECT_EQ(1u, block._aiProvinceIds[0]);
    EXPECT_EQ(aiIndices, Indices(*block._apTerrainIndices[0]));
}

// What a far camera draws of a province of 80 x 50 pixels, the outermost ring of them on the
// coast: every inland 2 x 2 square at an even column and row is one flat-spanning quad, every
// other pixel keeps its own quad, and together they cover each pixel once.
TEST_F(CTerrainBlocksTest, AFarViewDrawsInland2By2SquaresAsOneQuadAndEveryPixelOnce)
{
    UseMap(80, 50, 2, 2, [](int, int) { return 1; }, [](int, int) { return std::uint8_t(0); });
    Build();
    const CMapBlock& block = Manager().GetBlock(0);
    const std::vector<STerrainVertex> aVertices = Vertices(block);
    const std::vector<std::uint32_t> aiFar = Indices(*block._apFarTerrainIndices[0]);
    ASSERT_EQ(0u, aiFar.size() % 6);
    float fArea = 0.0f;
    int iSquares = 0;
    for (std::size_t q = 0; q < aiFar.size(); q += 6)
    {
        // Each quad as its two triangles A C D and D B A name it.
        const STerrainVertex& a = aVertices.at(aiFar[q]);
        const STerrainVertex& d = aVertices.at(aiFar[q + 2]);
        EXPECT_EQ(aiFar[q + 2], aiFar[q + 3]);
        EXPECT_EQ(aiFar[q], aiFar[q + 5]);
        const float fWidth = d.x - a.x;
        const float fDepth = d.z - a.z;
        fArea += fWidth * fDepth;
        if (fWidth == 2.0f)
        {
            ++iSquares;
            EXPECT_EQ(2.0f, fDepth);
            EXPECT_EQ(aiFar[q], static_cast<std::uint32_t>(16000 + 4 * (iSquares - 1))) << "the squares follow the pixels";
            // Its pixel columns and rows start even: the left edge lies half a pixel before one.
            EXPECT_EQ(0, static_cast<int>(a.x + 25.5f) % 2);
            EXPECT_EQ(0, static_cast<int>(a.z + 25.5f) % 2);
            EXPECT_EQ(0.0f, a.u0);
            EXPECT_EQ(0.25f, a.v0);
            EXPECT_EQ(0.25f, d.u0);
            EXPECT_EQ(0.0f, d.v0);
        }
        else
            EXPECT_EQ(1.0f, fWidth);
    }
    EXPECT_EQ(4000.0f, fArea);
    // The ring of coastal pixels and one more on the sides of an odd start stay single.
    EXPECT_GT(iSquares, 800);
    EXPECT_EQ(16000u + 4u * static_cast<std::uint32_t>(iSquares), block._terrainVertices.GetVertexCount());
}

TEST(CProvinceTexelTest, IdsBeyondARowOfTheLayerMoveDown)
{
    struct SCase
    {
        int iId;
        float fU, fV;
    };
    for (const SCase& test : {SCase{1, 1.0f / 256 + 1.0f / 512, 1.0f / 32}, SCase{255, 255.0f / 256 + 1.0f / 512, 1.0f / 32},
                              SCase{256, 1.0f / 512, 1.0f / 16 + 1.0f / 32}, SCase{300, 44.0f / 256 + 1.0f / 512, 1.0f / 16 + 1.0f / 32}})
    {
        float fU = 0.0f, fV = 0.0f;
        CProvinceManager::GetProvinceTexel(test.iId, 16, fU, fV);
        EXPECT_EQ(test.fU, fU) << test.iId;
        EXPECT_EQ(test.fV, fV) << test.iId;
    }
}
