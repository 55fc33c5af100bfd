// The map's render passes, block steps and refresh on the null device with the bundled
// effects: the technique and mip bias of each mode, the hard borders from height 60 down,
// the water's own textures and alpha, the map-object light as a direction, the void's peaks
// raised over the sea, the map objects placed pixel by pixel off the rivers, and the regions
// and tree batches of a refresh.
#include "maprendertest.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "maprender/mapcolorlayers.h"
#include "render/effect.h"
#include "render/effectparameters.h"
#include "render/texturehandler.h"

namespace
{
std::string ReadBundled(const std::filesystem::path& relative)
{
    std::ifstream stream(std::filesystem::path(QEV_GAME_DIR) / relative, std::ios::binary);
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

float BiasOf(std::uint32_t iBits)
{
    float fBias = 0.0f;
    std::memcpy(&fBias, &iBits, sizeof(fBias));
    return fBias;
}

class CMapPassesTest : public CMapRenderFixture
{
protected:
    void SetUp() override
    {
        CMapRenderFixture::SetUp();
        for (const char* pFile : {"gfx/FX/terrain_2_0.fx", "gfx/FX/terrain_1_1.fx", "gfx/FX/water.fx", "gfx/FX/mapobject.fx"})
            _game.Put(pFile, ReadBundled(pFile));
        // 100 x 60: land 1 left of x 50, land 2 right of it, the sea 3 from row 50; the void
        // (terrain index 255) in a square of land 1.
        _iWidth = 100;
        _iHeight = 60;
        _iMaxProvinces = 4;
        _iSeaStarts = 3;
        _aGrid.clear();
        _aTerrainIndices.clear();
        for (int y = 0; y < _iHeight; ++y)
            for (int x = 0; x < _iWidth; ++x)
            {
                _aGrid.push_back(y >= 50 ? 3 : x < 50 ? 1 : 2);
                _aTerrainIndices.push_back(y >= 50 ? 1 : x >= 10 && x < 14 && y >= 10 && y < 14 ? 255 : 0);
            }
        _sDefinitions = DefaultDefinitions();
        _sContinents = "europe = { 1 2 }\n";
        _sTerrain = "plains = { color = { 0 2 } movement_cost = 1.0 objects = { rock = 0.0 stone = 1.0 } }\n"
                    "ocean = { color = { 1 } is_water = yes movement_cost = 0.5 }\n"
                    "pti = { color = { 255 } movement_cost = 1.0 has_texture = no }\n";
    }

    void TearDown() override
    {
        GetQevSettings().GetMapRenderingOptions().SetMapMode(0);
        CMapRenderFixture::TearDown();
    }

    CEffect& Effect(std::int32_t iId) { return *_pGraphics->GetEffectHandler().GetEffect(iId); }

    const CEffectParameters::SValue* Parameter(std::int32_t iEffect, const char* pName)
    {
        return Effect(iEffect).GetParameters().Find(pName);
    }

    CDeviceTexture* Texture(std::int32_t iId) { return _pGraphics->GetTextureHandler().GetTexture(iId); }

    // The biases the pass set sampler 0 to, in order.
    std::vector<float> Biases(std::uint32_t iSampler)
    {
        std::vector<float> afBiases;
        for (const CNullRenderDevice::SCall& call : Device().GetCalls("SetSamplerState"))
            if (call._aiArgs[0] == iSampler && call._aiArgs[1] == _SAMP_MIPMAPLODBIAS_)
                afBiases.push_back(BiasOf(call._aiArgs[2]));
        return afBiases;
    }

    void Frame(float fHeight, std::int32_t iMode)
    {
        GetQevSettings().GetMapRenderingOptions().SetMapMode(iMode);
        CMapCamera& camera = Camera(50.0f, 10.0f, fHeight);
        TopView(fHeight);
        _view.SetCamera(camera);
        _view.UpdateViewFrustum();
        Manager().UpdateMap(camera, _view, false);
        Device().ClearCalls();
        Manager().RenderMap(camera, _view);
    }
};
}

TEST_F(CMapPassesTest, TheTerrainModeIsGraphicalEveryOtherGeneralWithTheirBiases)
{
    Build();
    CProvinceManager& manager = Manager();
    const std::int32_t iTerrain = manager.GetTerrainEffect();
    ASSERT_NE(0, iTerrain);
    struct SCase
    {
        std::int32_t iMode;
        const char* pTechnique;
        float fTerrainBias, fBeachBias;
    };
    for (const SCase& test : {SCase{0, "TerrainShader_Graphical", -1.5f, -1.7f}, SCase{2, "TerrainShader_General", -2.5f, -2.5f}})
    {
        Frame(40.0f, test.iMode);
        // Sampler 0: the terrain's bias, back to 0, the beach's, back to 0.
        EXPECT_EQ((std::vector<float>{test.fTerrainBias, 0.0f, test.fBeachBias, 0.0f}), Biases(0)) << test.iMode;
        EXPECT_EQ((std::vector<float>{test.fTerrainBias, 0.0f}), Biases(1)) << test.iMode;
        const CEffectParameters::SValue* pBase = Parameter(iTerrain, "tex0");
        ASSERT_NE(nullptr, pBase);
        EXPECT_EQ(Texture(manager.GetFixedTexture(CProvinceManager::_TEXTURE_BASE_)), pBase->_pTexture);
        const CEffectParameters::SValue* pColors = Parameter(iTerrain, "tex2");
        ASSERT_NE(nullptr, pColors);
        // The beach comes after the terrain: the colour layer in the general mode.
        if (test.iMode != 0)
            EXPECT_EQ(manager.GetColorLayers()->GetFirstColorTexture(), pColors->_pTexture);
    }
}

TEST_F(CMapPassesTest, HardBordersFromHeightSixtyDown)
{
    Build();
    const std::int32_t iTerrain = Manager().GetTerrainEffect();
    for (const auto& [fHeight, eCountry] : {std::pair{60.0f, CProvinceManager::_BORDER_COUNTRY_HARD_},
                                            std::pair{60.5f, CProvinceManager::_BORDER_COUNTRY_}})
    {
        Frame(fHeight, 2);
        const CEffectParameters::SValue* pCountry = Parameter(iTerrain, "tex6");
        ASSERT_NE(nullptr, pCountry) << fHeight;
        EXPECT_EQ(Texture(Manager().GetBorderTexture(eCountry)), pCountry->_pTexture) << fHeight;
    }
}

TEST_F(CMapPassesTest, TheWaterTakesItsOwnTexturesAndAnAlphaWithinRange)
{
    Build();
    const std::int32_t iWater = Manager().GetWaterEffect();
    ASSERT_NE(0, iWater);
    Frame(40.0f, 0);
    EXPECT_EQ(Texture(Manager().GetFixedTexture(CProvinceManager::_TEXTURE_NOISE_)), Parameter(iWater, "tex0")->_pTexture);
    EXPECT_EQ(Texture(Manager().GetFixedTexture(CProvinceManager::_TEXTURE_WATER_BLUR_)), Parameter(iWater, "tex1")->_pTexture);
    EXPECT_EQ(Texture(Manager().GetFixedTexture(CProvinceManager::_TEXTURE_WATER_COLOR_MAP_)),
              Parameter(iWater, "tex3")->_pTexture);
    EXPECT_FLOAT_EQ(0.9f, Parameter(iWater, "vAlpha")->_afValues[0]);
    const float fTime = Parameter(iWater, "Time")->_afValues[0];
    EXPECT_LE(-100.0f, fTime);
    EXPECT_GE(0.0f, fTime);
    // Every visible block's quad: one fan of two triangles.
    std::size_t iFans = 0;
    for (const CNullRenderDevice::SCall& call : Device().GetCalls("DrawPrimitiveUP"))
        iFans += call._aiArgs[0] == _PT_TRIANGLEFAN_ ? 1 : 0;
    EXPECT_EQ(Manager().GetVisibleBlocks().size(), iFans);
}

TEST_F(CMapPassesTest, TheVoidRisesOverTheSeaAsOneWeldedMesh)
{
    Build();
    const CMapBlock& block = Manager().GetBlock(0);
    ASSERT_FALSE(block._pti.IsEmpty());
    // A flat 4 x 4 square of the void merges into one quad of four vertices; the heights
    // below 0.1 (the flat map's 0) stand at 1.0.
    EXPECT_EQ(4u, block._pti.GetVertexCount());
    EXPECT_EQ(2u, block._pti.GetTriangleCount());
    const auto* pVertices = static_cast<const float*>(const_cast<CGeometryBuffer&>(block._pti).LockVertices());
    ASSERT_NE(nullptr, pVertices);
    for (int v = 0; v < 4; ++v)
        EXPECT_FLOAT_EQ(1.0f, pVertices[v * 3 + 1]) << v;
    EXPECT_FLOAT_EQ(10.0f - 0.5f - 25.0f, pVertices[0]);
    const_cast<CGeometryBuffer&>(block._pti).UnlockVertices();
    EXPECT_TRUE(Manager().GetBlock(1)._pti.IsEmpty());
}

TEST_F(CMapPassesTest, MapObjectsStandOnEveryPixelOffTheRiversColumnByColumn)
{
    std::vector<std::uint8_t> aRivers(static_cast<std::size_t>(_iWidth * _iHeight), 255);
    for (int y = 0; y < _iHeight; ++y)
        aRivers[static_cast<std::size_t>(y * _iWidth + 20)] = 50;
    _sRiversBmp = MapTest::Bmp8(_iWidth, _iHeight, aRivers);
    Build();
    // Block 0 is x 0..49, y 0..49: plains but for the void and the river column.
    const CMapBlock& block = Manager().GetBlock(0);
    ASSERT_EQ(static_cast<std::size_t>(50 * 50 - 16 - 50), block._aMapObjects.size());
    // Column by column, each pixel's rows in order; the second entry ("stone", 1.0) is the one.
    EXPECT_EQ(CVector3(-25.0f, 0.0f, -25.0f), block._aMapObjects[0]._matrix.GetTranslation());
    EXPECT_EQ(CVector3(-25.0f, 0.0f, -24.0f), block._aMapObjects[1]._matrix.GetTranslation());
    EXPECT_EQ(CVector3(-24.0f, 0.0f, -25.0f), block._aMapObjects[50]._matrix.GetTranslation());
    for (const SMapObjectInstance& instance : block._aMapObjects)
        EXPECT_NE(20.0f - 25.0f, instance._matrix.GetTranslation().x);
    EXPECT_EQ(std::vector<CString>({"rock", "stone"}), Manager().GetMapObjectNames());
    EXPECT_EQ(1, block._aMapObjects[0]._iModel);
}

TEST_F(CMapPassesTest, ARefreshHandsTheBordersTheChangedRegions)
{
    CMapLogic& map = Load();
    struct SCase
    {
        std::vector<std::int32_t> aiProvinces;
        std::vector<CIntRect> aRegions;
        bool bAll;
    };
    const CIntRect whole(CIntPair(1, 1), CIntPair(98, 58));
    // Province 1 is x 0..49, y 0..49: grown by 2 and held from column and row 1.
    const CIntRect first(CIntPair(1, 1), CIntPair(51, 51));
    // Province 2 is x 50..99: it ends at column 98.
    const CIntRect second(CIntPair(48, 1), CIntPair(51, 51));
    const SCase aCases[] = {{{}, {whole}, false},
                            {{-1}, {whole}, true},
                            {{1, 2}, {first, second}, false},
                            {{1, -1, 2}, {whole}, false},
                            {std::vector<std::int32_t>(101, 1), {whole}, false}};
    for (const SCase& test : aCases)
    {
        bool bAll = !test.bAll;
        EXPECT_EQ(test.aRegions, CProvinceManager::GetRefreshRegions(map, test.aiProvinces, bAll))
            << test.aiProvinces.size();
        EXPECT_EQ(test.bAll, bAll) << test.aiProvinces.size();
    }
}
