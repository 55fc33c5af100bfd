// The beach strip: the vertices of shapes and kinds, the sixteen batches streaming the cells
// in view, a device reset, and a cell fuller than the usual batch drawn whole.
#include "maprendertest.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "maprender/geometrybuffer.h"
#include "maprender/shorerenderer.h"

namespace
{
std::string ReadBundled(const std::filesystem::path& relative)
{
    std::ifstream stream(std::filesystem::path(QEV_GAME_DIR) / relative, std::ios::binary);
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

using SPiece = CShoreRenderer::SPiece;
using SVertex = CShoreRenderer::SVertex;

class CShoreRendererTest : public CMapRenderFixture
{
protected:
    CShoreRenderer& Make()
    {
        _pShore = std::make_unique<CShoreRenderer>(*_pGraphics, 50, 50, 5, 5);
        return *_pShore;
    }
    void TearDown() override
    {
        _pShore.reset();
        CMapRenderFixture::TearDown();
    }

    std::vector<std::int32_t> HeldCells() const
    {
        std::vector<std::int32_t> aCells;
        for (int i = 0; i < CShoreRenderer::_BATCH_COUNT_; ++i)
            aCells.push_back(_pShore->GetBatch(i)._iCell);
        return aCells;
    }

    std::unique_ptr<CShoreRenderer> _pShore;
};
}

TEST_F(CShoreRendererTest, ShapesAndKindsGiveTheirCornersAndTextureCoordinates)
{
    CShoreRenderer& shore = Make();
    struct SCase
    {
        const char* _pName;
        std::int32_t _iCell;
        SPiece _piece;
        SVertex _aExpected[4];
    };
    const SCase aCases[] = {
        {"shape 0 at the cell's centre",
         0,
         SPiece{CIntPoint(25, 25), 0, {0, 0}, {0, 0}},
         {{-0.5f, 0.31f, 0, 0, 0}, {-0.5f, 0.31f, 1, 0, 1}, {0.5f, 0.31f, 1, 1, 1}, {0.5f, 0.31f, 0, 1, 0}}},
        {"shape 0 off the centre of cell 6 moves by the distance",
         6,
         SPiece{CIntPoint(77, 70), 0, {0.25f, 0.5f}, {-0.25f, 1}},
         {{-0.5f + 2 + 0.25f, 0.31f, -5 + 0.5f, 0, 0},
          {-0.5f + 2, 0.31f, -4, 0, 1},
          {0.5f + 2, 0.31f, -4, 1, 1},
          {0.5f + 2 - 0.25f, 0.31f, -5 + 1, 1, 0}}},
        {"kind 1 moves corners 0 and 1",
         0,
         SPiece{CIntPoint(25, 25), 3, {0.1f, 0.2f}, {0.3f, 0.4f}},
         {{-0.4f, 0.31f, 0.2f, 1, 0}, {0.8f, 0.31f, 0.4f, 0, 0}, {0.5f, 0.31f, 1, 0, 1}, {0.5f, 0.31f, 1, 1, 1}}},
        {"kind 2 moves corners 0 and 1 together and ignores the second offset",
         0,
         SPiece{CIntPoint(25, 25), 5, {0.1f, 0.2f}, {0.3f, 0.4f}},
         {{0.6f, 0.31f, 0.2f, 1, 0}, {0.6f, 0.31f, 0.2f, 0, 0}, {-0.5f, 0.31f, 1, 0, 1}, {0.5f, 0.31f, 1, 1, 1}}},
        {"kind 13",
         0,
         SPiece{CIntPoint(25, 25), 50, {0, 0}, {0, 0}},
         {{0, 0.31f, -0.5f, 1, 0}, {1, 0.31f, -1.5f, 1, 1}, {1, 0.31f, -1, 0.5f, 0.75f}, {0.25f, 0.31f, -0.25f, 0.5f, 0}}},
    };
    for (const SCase& test : aCases)
    {
        SCOPED_TRACE(test._pName);
        SVertex aVertices[4];
        shore.MakeVertices(test._iCell, test._piece, aVertices);
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_NEAR(test._aExpected[i].x, aVertices[i].x, 1e-6f) << i;
            EXPECT_FLOAT_EQ(test._aExpected[i].y, aVertices[i].y) << i;
            EXPECT_NEAR(test._aExpected[i].z, aVertices[i].z, 1e-6f) << i;
            EXPECT_FLOAT_EQ(test._aExpected[i].u, aVertices[i].u) << i;
            EXPECT_FLOAT_EQ(test._aExpected[i].v, aVertices[i].v) << i;
        }
    }
}

TEST_F(CShoreRendererTest, TwentyVisibleCellsFillSixteenBatchesAndTheRestComeAsBatchesFree)
{
    CShoreRenderer& shore = Make();
    std::vector<std::int32_t> aVisible;
    for (std::int32_t iCell = 0; iCell < 20; ++iCell)
    {
        shore.AddShorePiece(iCell, SPiece{CIntPoint(25, 25), 0, {0, 0}, {0, 0}});
        aVisible.push_back(iCell);
    }
    // A visible cell without pieces never takes a batch.
    aVisible.insert(aVisible.begin(), 24);
    shore.UpdateBatches(aVisible);
    std::vector<std::int32_t> aExpected;
    for (std::int32_t iCell = 0; iCell < 16; ++iCell)
        aExpected.push_back(iCell);
    EXPECT_EQ(aExpected, HeldCells());
    // Still in view: nothing moves, and the four others wait.
    shore.UpdateBatches(aVisible);
    EXPECT_EQ(aExpected, HeldCells());

    // Cells 0 to 3 leave the view: their batches go to cells 16 to 19; the others keep theirs.
    aVisible.erase(aVisible.begin() + 1, aVisible.begin() + 5);
    shore.UpdateBatches(aVisible);
    for (int i = 0; i < 4; ++i)
        aExpected[static_cast<std::size_t>(i)] = 16 + i;
    EXPECT_EQ(aExpected, HeldCells());
    EXPECT_EQ(4u, shore.GetBatch(0)._iVertexCount);

    // A cell that left the view keeps its batch, and is drawn, until a new cell needs it.
    shore.UpdateBatches({0});
    EXPECT_EQ(0, shore.GetBatch(0)._iCell);
    EXPECT_EQ(17, shore.GetBatch(1)._iCell);

    // After a reset no batch holds a cell; the next step loads the visible cells again.
    shore.OnLostDevice();
    shore.OnResetDevice();
    for (std::int32_t iCell : HeldCells())
        EXPECT_EQ(-1, iCell);
    shore.UpdateBatches({5, 6});
    EXPECT_EQ(5, shore.GetBatch(0)._iCell);
    EXPECT_EQ(6, shore.GetBatch(1)._iCell);
}

TEST_F(CShoreRendererTest, ACellOfSevenHundredPiecesIsWrittenAndDrawnWhole)
{
    // The beach effect of the bundled world, so that the pass runs.
    _game.Put("gfx/FX/beach.fx", ReadBundled("gfx/FX/beach.fx"));
    Load();
    CGraphicalMap& map = BuildOnLoadedMap();
    (void)map;
    CShoreRenderer& shore = Make();
    for (int i = 0; i < 700; ++i)
        shore.AddShorePiece(0, SPiece{CIntPoint(i % 20, i / 20), 0, {0, 0}, {0, 0}});
    shore.UpdateBatches({0});
    EXPECT_GE(shore.GetCapacity(), 700);
    ASSERT_EQ(0, shore.GetBatch(0)._iCell);
    EXPECT_EQ(2800u, shore.GetBatch(0)._iVertexCount);
    ASSERT_NE(nullptr, shore.GetBatchBuffer(0));
    EXPECT_GE(shore.GetBatchBuffer(0)->GetVertexCount(), 2800u);
    Device().ClearCalls();
    CMapCamera& camera = Camera(3.0f, 3.0f, 60.0f);
    shore.Draw(Manager(), camera, TopView(60.0f));
    std::uint32_t iTriangles = 0;
    for (const CNullRenderDevice::SCall& call : Device().GetCalls("DrawIndexedPrimitive"))
        iTriangles += call._aiArgs.back();
    EXPECT_EQ(1400u, iTriangles);
}
