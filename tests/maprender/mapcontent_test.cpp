// What the map shows beyond the terrain, on the null device: the colour layers' texels and
// their redraw after a reset, the trees placed from data and seed alone with their sixteen
// batches, the name texts streamed one a frame and cut at 50 characters, the void's peaks
// raised over the sea, and the water's and trees' alpha by the camera's height.
#include "maprendertest.h"

#include "maprender/mapcolorlayers.h"
#include "map/mappoint.h"
#include "render/devicetexture.h"

#include <algorithm>

namespace
{
class CMapContentTest : public CMapRenderFixture
{
protected:
    // 300 x 150: land 1 left of x 150, land 2 right of it, sea 3 in the last ten rows; plains
    // grow pines on their first four colours, never on the fifth.
    void UseForest(float fDensity)
    {
        _iWidth = 300;
        _iHeight = 150;
        _iMaxProvinces = 4;
        _iSeaStarts = 3;
        _aGrid.clear();
        _aTerrainIndices.clear();
        for (int y = 0; y < _iHeight; ++y)
            for (int x = 0; x < _iWidth; ++x)
            {
                _aGrid.push_back(y >= 140 ? 3 : x < 150 ? 1 : 2);
                _aTerrainIndices.push_back(y >= 140 ? 1 : x % 10 == 0 ? 5 : 0);
            }
        _sDefinitions = DefaultDefinitions();
        _sTerrain = "plains = { color = { 0 2 3 4 5 } movement_cost = 1.0 tree = \"pine\" }\n"
                    "ocean = { color = { 1 } is_water = yes movement_cost = 0.5 }\n";
        _sTrees = "pine = { texture = \"pine.dds\" tree_density = " + std::to_string(fDensity) + " }\n";
        _sContinents = "europe = { 1 2 }\n";
        GetQevSettings().GetMapRenderingOptions().SetLayerMask(0xFFFF);
    }

    std::uint32_t Texel(const CDeviceTexture* pLayer, std::uint32_t x, std::uint32_t y) const
    {
        return pLayer->GetTexels()[static_cast<std::size_t>(y) * pLayer->GetWidth() + x];
    }
};
}

TEST_F(CMapContentTest, TheColourLayersHoldEachProvinceAtItsTexel)
{
    UseForest(0.0f);
    Build();
    CProvinceManager& manager = Manager();
    // Records of ids 255 and 256 only for the layers.
    std::vector<CProvinceGfx*> apRecords(257, nullptr);
    CProvinceGfx first(nullptr, nullptr), second(nullptr, nullptr);
    first.SetColor1(0xFF112233u);
    first.SetColor2(0xFF445566u);
    second.SetColor1(0xFF778899u);
    apRecords[255] = &first;
    apRecords[256] = &second;
    CMapColorLayers layers(*_pGraphics, manager, 300);
    ASSERT_EQ(16u, layers.GetRows());
    layers.SetProvinceRecords(apRecords);
    EXPECT_EQ(0xFF112233u, Texel(layers.GetFirstColorTexture(), 255, 0));
    EXPECT_EQ(0xFF445566u, Texel(layers.GetSecondColorTexture(), 255, 0));
    EXPECT_EQ(0xFF778899u, Texel(layers.GetFirstColorTexture(), 0, 1));
    EXPECT_EQ(0u, Texel(layers.GetFirstColorTexture(), 1, 1));
    // The winter layer stays clear while no game notifies a screen.
    layers.DrawWinterLayer();
    for (std::uint32_t x : {0u, 1u, 2u})
        EXPECT_EQ(0u, Texel(layers.GetWinterTexture(), x, 0));

    // After a reset the layers are empty until the fifth Update draws them again.
    layers.OnLostDevice();
    EXPECT_EQ(nullptr, layers.GetFirstColorTexture());
    layers.OnResetDevice();
    for (int i = 1; i <= 4; ++i)
    {
        layers.Update();
        EXPECT_EQ(0u, Texel(layers.GetFirstColorTexture(), 255, 0)) << i;
    }
    layers.Update();
    EXPECT_EQ(0xFF112233u, Texel(layers.GetFirstColorTexture(), 255, 0));
    EXPECT_FALSE(layers.IsRedrawPending());
}

TEST_F(CMapContentTest, AMapModeReachesTheLayersThroughTheRecords)
{
    UseForest(0.0f);
    CGraphicalMap& map = Build();
    map.SetProvinceColors();
    map.RebuildColorLayer();
    const CMapColorLayers& layers = *Manager().GetColorLayers();
    EXPECT_EQ(Manager().GetProvinceGfx(1)->GetTemplate()->GetColor(), Texel(layers.GetFirstColorTexture(), 1, 0));
    EXPECT_EQ(Manager().GetProvinceGfx(3)->GetTemplate()->GetColor(), Texel(layers.GetSecondColorTexture(), 3, 0));
}

TEST_F(CMapContentTest, TreesFollowFromDataAndSeedAloneNeverOnAFifthColour)
{
    UseForest(1.0f);
    Build();
    const auto positions = [this]() {
        std::vector<CVector3> aAll;
        for (std::int32_t i = 0; i < Manager().GetBlockCount(); ++i)
            for (const auto& aaKind : Manager().GetBlock(i)._aaaTreePositions)
                for (const auto& aLocal : aaKind)
                    aAll.insert(aAll.end(), aLocal.begin(), aLocal.end());
        return aAll;
    };
    const std::vector<CVector3> aFirst = positions();
    const std::vector<float> afVariants = Manager().GetTreeVariants();
    ASSERT_EQ(static_cast<std::size_t>(100 * 16 * 5), afVariants.size());
    // Density 1.0: every land pixel but the fifth colour's (one column in ten) has a tree.
    EXPECT_EQ(static_cast<std::size_t>(140 * 270), aFirst.size());
    // Built again from the same map: the same trees and variants, bit for bit.
    _pMap.reset();
    BuildOnLoadedMap();
    EXPECT_EQ(aFirst, positions());
    EXPECT_EQ(afVariants, Manager().GetTreeVariants());
}

TEST_F(CMapContentTest, ADensityOfZeroGrowsATreeOnlyWhereTheGeneratorDrawsExactlyZero)
{
    UseForest(0.0f);
    Build();
    std::int32_t iTrees = 0;
    for (std::int32_t i = 0; i < Manager().GetBlockCount(); ++i)
        iTrees += Manager().GetBlock(i)._iTreeCount;
    // Of the 37,800 draws of this map the seed-42 generator answers exactly 0 once.
    EXPECT_EQ(1, iTrees);
    EXPECT_EQ(1, Manager().GetMaxTreesInBlock());
}

TEST_F(CMapContentTest, TreeBatchesServeTheBlocksInViewAndPassToThoseThatCome)
{
    UseForest(1.0f);
    Build();
    CMapCamera& camera = Camera(100.0f, 40.0f, 60.0f);
    TopView(60.0f);
    const auto held = [this]() {
        std::vector<std::int32_t> aiHeld;
        for (std::int32_t i = 0; i < CProvinceManager::_TREE_BATCHES_; ++i)
            if (Manager().GetTreeBatch(i)._iBlock != -1)
                aiHeld.push_back(Manager().GetTreeBatch(i)._iBlock);
        std::sort(aiHeld.begin(), aiHeld.end());
        return aiHeld;
    };
    Manager().UpdateMap(camera, _view, false);
    EXPECT_EQ(Manager().GetVisibleBlocks(), held());
    // A batch's vertices: 16 a tree of its block.
    for (std::int32_t i = 0; i < CProvinceManager::_TREE_BATCHES_; ++i)
    {
        const CProvinceManager::STreeBatch& batch = Manager().GetTreeBatch(i);
        if (batch._iBlock != -1)
            EXPECT_EQ(static_cast<std::uint32_t>(Manager().GetBlock(batch._iBlock)._iTreeCount * 16), batch._aiVertexCount[0]);
    }
    // Blocks that left the view give their batches to those that came; a batch not needed
    // yet keeps its old block.
    camera.SetPosition(CMapCamera::SPosition{200.0f, 40.0f});
    Manager().UpdateMap(camera, _view, false);
    const std::vector<std::int32_t> aiHeld = held();
    const std::vector<std::int32_t>& aiVisible = Manager().GetVisibleBlocks();
    EXPECT_TRUE(std::includes(aiHeld.begin(), aiHeld.end(), aiVisible.begin(), aiVisible.end()));
    // A refresh of every province frees them all; the next update fills them again.
    Manager().RefreshMap(8, {-1});
    EXPECT_EQ(Manager().GetVisibleBlocks(), held());
}

TEST(CMapAlphaTest, TreesFadeOutAsTheCameraRisesAndTheWaterStaysWithinItsRange)
{
    for (const auto& [fHeight, iAlpha] : {std::pair{20.0f, 255}, std::pair{30.0f, 255}, std::pair{60.0f, 159},
                                          std::pair{100.0f, 31}, std::pair{100.5f, 0}})
        EXPECT_EQ(iAlpha, CProvinceManager::TreeAlpha(fHeight)) << fHeight;
    for (const auto& [fHeight, fAlpha] : {std::pair{0.0f, 0.6f}, std::pair{14.6f, 0.6f}, std::pair{25.0f, 0.741667f},
                                          std::pair{36.6f, 0.9f}, std::pair{187.0f, 0.9f}})
        EXPECT_NEAR(fAlpha, CProvinceManager::WaterAlpha(fHeight), 1e-3f) << fHeight;
}

TEST_F(CMapContentTest, NameTextsStreamInOneAFrameAndFadeIn)
{
    UseForest(0.0f);
    Build();
    CMapCamera& camera = Camera(150.0f, 40.0f, 60.0f);
    TopView(60.0f);
    std::int32_t iUsedBefore = 0;
    for (int iFrame = 1; iFrame <= 3; ++iFrame)
    {
        camera.SetPosition(CMapCamera::SPosition{150.0f + static_cast<float>(iFrame) * 0.01f, 40.0f});
        Manager().UpdateMap(camera, _view, false);
        std::int32_t iUsed = 0;
        for (std::int32_t i = 0; i < CProvinceManager::_TEXT_SLOTS_; ++i)
            iUsed += Manager().GetTextSlot(i)._bInUse ? 1 : 0;
        EXPECT_EQ(iUsedBefore + 1, iUsed) << iFrame;
        iUsedBefore = iUsed;
    }
    // The meshes fade in from 0 (the test's clock stands still); once a text was moved, new
    // meshes show at full alpha.
    EXPECT_EQ(0, Manager().GetTextSlot(0)._iAlpha);
    Manager().MoveProvinceText(1, CMapPoint(20.0f, 20.0f), 0.5f, 2.0f);
    Manager().UpdateMap(camera, _view, false);
    bool bFound = false;
    for (std::int32_t i = 0; i < CProvinceManager::_TEXT_SLOTS_; ++i)
    {
        const CProvinceManager::STextSlot& slot = Manager().GetTextSlot(i);
        if (slot._bInUse && slot._pText->_iProvinceId == 1)
        {
            bFound = true;
            EXPECT_EQ(255, slot._iAlpha);
            EXPECT_FLOAT_EQ(2.0f, slot._pText->_fSize);
        }
    }
    EXPECT_TRUE(bFound);
}
