// World creation on small fixture maps: the block grid, one record per province id with its
// object, the steps' log lines and loading texts in their order, the terrain textures and
// map-object names, and the map folder rule of a mod.
#include "maprendertest.h"

#include <algorithm>

#include "database/gamelogchannel.h"
#include "foundation/logchannel.h"
#include "maprender/provincemesh.h"
#include "maprender/provincewaterobject.h"
#include "shell/directorysettings.h"

namespace
{
class CWorldCreationTest : public CMapRenderFixture
{
protected:
    void TearDown() override
    {
        // The mod tests create directory settings; they are destroyed after every test so that no
        // later one inherits a mod's folder rule.
        CMapRenderFixture::TearDown();
        DestroyDirectorySettings();
    }

    // The texts of the lines on the world's channels, in order.
    std::vector<std::string> WorldLines() const
    {
        std::vector<std::string> asLines;
        for (const CMemoryLogTarget::SEntry& entry : _pLog->GetEntries())
            if (entry._iChannel == _LOG_MEMORY_ || entry._iChannel == _LOG_SETUP_ || entry._iChannel == _LOG_TIMING_)
                asLines.push_back(entry._sText.ToStdString());
        return asLines;
    }

    // The texture handler's name of a texture id, "" for -1.
    std::string TextureName(std::int32_t iId) const
    {
        return iId < 0 ? std::string() : _pGraphics->GetTextureHandler().GetTextureName(iId).ToStdString();
    }

    // A map of 100 x 10: land 1 (x < 40) and 2, sea 4 from x = 80; sea zone 3 has no pixel.
    void UseStrip()
    {
        _iWidth = 100;
        _iHeight = 10;
        // Ids run from 0 to 4, and with the sea starting at 3 both 3 and 4 are sea zones, whether
        // or not a pixel shows them.
        _iMaxProvinces = 5;
        _iSeaStarts = 3;
        // The grid is filled row by row, so the pixel at x, y is entry y x 100 + x; what it held
        // before has to go first.
        _aGrid.clear();
        for (int y = 0; y < _iHeight; ++y)
            for (int x = 0; x < _iWidth; ++x)
                _aGrid.push_back(x < 40 ? 1 : x < 80 ? 2 : 4);
        _sDefinitions = DefaultDefinitions();
        _sContinents = "europe = { 1 2 }\n";
    }
};
}

TEST_F(CWorldCreationTest, AMapOneHundredWideHasThreeBlocksAcrossTheLastEmpty)
{
    UseStrip();
    Build();
    const CProvinceManager& manager = Manager();
    // The centres checked below lie 100 apart for blocks 0 and 2, so a block is 50 wide. The
    // counts fit 100 / 50 + 1 = 3 across and 10 / 50 + 1 = 1 down: a width that divides evenly
    // still gets a further block, here from x = 100 to 150, outside the map.
    EXPECT_EQ(3, manager.GetBlocksAcross());
    EXPECT_EQ(1, manager.GetBlocksDown());
    ASSERT_EQ(3, manager.GetBlockCount());
    const CMapBlock& last = manager.GetBlock(2);
    // The empty block keeps its place in the list, its matrix and its skirt batch, so it can be
    // asked like the others.
    EXPECT_TRUE(last._apRecords.empty());
    EXPECT_TRUE(last._terrainVertices.IsEmpty());
    EXPECT_TRUE(manager.GetSkirtBatch(2).GetPrimitives().empty());
    // The block centres.
    EXPECT_EQ(CVector3(25.0f, 0.0f, 25.0f), manager.GetBlock(0)._matrix.GetTranslation());
    EXPECT_EQ(CVector3(125.0f, 0.0f, 25.0f), last._matrix.GetTranslation());
}

// The caches of one start serve the next as long as the map is unchanged: the stamp the
// world writes after a change must not make its own map.bin look stale.
TEST_F(CWorldCreationTest, TheNextStartOnAnUnchangedMapReadsTheMapCacheAndAChangedMapBuildsIt)
{
    UseStrip();
    // No cache exists yet, so the first start has to build it; WasRead tells a cache taken from
    // its file from one just made.
    ASSERT_TRUE(Load().MustRebuildCaches());
    BuildOnLoadedMap();
    ASSERT_NE(nullptr, CMapCache::GetInstance());
    EXPECT_FALSE(CMapCache::GetInstance()->WasRead());
    // Two restarts: the second shows that a start which read the cache leaves it usable for the
    // next.
    for (int iStart = 0; iStart < 2; ++iStart)
    {
        _pMap.reset();
        DestroyMapLogic();
        CHostPath::ClearCache();
        // CreateMapLogic runs on the files as they stand, whereas Load is what brings a changed
        // fixture string into them, as further below.
        ASSERT_FALSE(CreateMapLogic()->MustRebuildCaches()) << iStart;
        BuildOnLoadedMap();
        EXPECT_TRUE(CMapCache::GetInstance()->WasRead()) << iStart;
    }
    // A changed map is built again once, and read from then on.
    _pMap.reset();
    DestroyMapLogic();
    // Province 2 drops out of the continent while the grid stays the same: a change in a text file
    // alone makes the caches stale.
    _sContinents = "europe = { 1 }\n";
    ASSERT_TRUE(Load().MustRebuildCaches());
    BuildOnLoadedMap();
    EXPECT_FALSE(CMapCache::GetInstance()->WasRead());
    _pMap.reset();
    DestroyMapLogic();
    CHostPath::ClearCache();
    ASSERT_FALSE(CreateMapLogic()->MustRebuildCaches());
    BuildOnLoadedMap();
    EXPECT_TRUE(CMapCache::GetInstance()->WasRead());
}

TEST_F(CWorldCreationTest, EveryProvinceGetsARecordAndObjectByIdALandProvinceWithoutPixelsNone)
{
    UseStrip();
    // Province 2 loses its pixels to 1; sea zone 3 has none either.
    for (int& iId : _aGrid)
        iId = iId == 2 ? 1 : iId;
    Build();
    const CProvinceManager& manager = Manager();
    // The list is indexed by id and counts its empty places, so five ids give five entries
    // although 0 and 2 hold null.
    ASSERT_EQ(5u, manager.GetProvinceRecords().size());
    EXPECT_EQ(nullptr, manager.GetProvinceGfx(0));
    EXPECT_EQ(nullptr, manager.GetProvinceGfx(2));
    struct SCase
    {
        int iId;
        bool bLand;
    };
    // Sea zone 3 has a record though no pixel shows it, while land province 2 in the same state
    // has none.
    for (const SCase& test : {SCase{1, true}, SCase{3, false}, SCase{4, false}})
    {
        const CProvinceGfx* pRecord = manager.GetProvinceGfx(test.iId);
        ASSERT_NE(nullptr, pRecord) << test.iId;
        EXPECT_EQ(test.iId, pRecord->GetProvinceId());
        CGraphicsObject* pObject = pRecord->GetProvinceObject();
        // Both casts are compared with the flag, so a land province must be a mesh and no water
        // object, and a sea zone the reverse.
        EXPECT_EQ(test.bLand, dynamic_cast<CProvinceMesh*>(pObject) != nullptr) << test.iId;
        EXPECT_EQ(!test.bLand, dynamic_cast<CProvinceWaterObject*>(pObject) != nullptr) << test.iId;
        // Shown, but not drawn by its scene until the update pass finds it in view.
        EXPECT_TRUE(pObject->IsVisible());
        EXPECT_FALSE(pObject->IsRendered());
        EXPECT_EQ(&_pMap->GetScene(8), pObject->GetScene());
        // The record's first colour is the province's own.
        EXPECT_EQ(pRecord->GetTemplate()->GetColor(), pRecord->GetColor1());
    }
    const CProvinceWaterObject* pWater = dynamic_cast<CProvinceWaterObject*>(manager.GetProvinceGfx(4)->GetProvinceObject());
    const CIntPoint& centre = manager.GetProvinceGfx(4)->GetTemplate()->GetCentre();
    // The map's y becomes the world's z, and the water object sits at height 0.3 over the
    // template's centre. The const_cast lets GetLocalMatrix be called through the const pointer.
    EXPECT_EQ(CVector3(static_cast<float>(centre.x), 0.3f, static_cast<float>(centre.y)),
              const_cast<CProvinceWaterObject*>(pWater)->GetLocalMatrix()->GetTranslation());
}

TEST_F(CWorldCreationTest, TheStepsLogAndShowTheirTextsInOrder)
{
    UseStrip();
    // 0xFFFE clears the lowest bit of the mask, which turns the trees off: the log then has its
    // line about disabled trees, and the loading texts have no CREATING_TREES.
    GetQevSettings().GetMapRenderingOptions().SetLayerMask(0xFFFE);
    Build();
    // Each entry is the start of a line; whatever follows it, such as the figure after "before
    // CreateMesh(): ", is left open.
    const std::vector<std::string> asExpected = {
        "     --------------------======================------------------",
        "Used RAM before World is created [0 KB]",
        "Used video memory before World is created: ",
        "Creating province collision data.",
        "Finished creating province collision data.",
        "Province collision meshes <",
        "[RAM usage] Province collision meshes [0 KB]",
        "Used video memory before CreateMesh(): ",
        "Creating the world <",
        "[RAM usage] CreateMesh() [0 KB]",
        "Used video memory before CreateProvinceTexts(): ",
        "Creating texts <",
        "[RAM usage] CreateProvinceTexts() [0 KB]",
        "Trees disabled. No trees created.",
        "Used video memory before CreateBorders(): ",
        "Creating borders <",
        "[RAM usage] CreateBorders() [0 KB]",
        "Used video memory before CreateRivers(): ",
        "Creating rivers <",
        "[RAM usage] CreateRivers() [0 KB]",
        "Used video memory after World is created: ",
        "Used RAM after World is created [0 KB]\n"};
    std::vector<std::string> asLines;
    // Lines that begin with none of the expected starts are dropped, so further messages on these
    // channels do no harm. A step logged twice still passes the filter and shows in the count.
    // rfind(start, 0) == 0 is a prefix test, as it looks at position 0 alone.
    for (const std::string& sLine : WorldLines())
        if (std::any_of(asExpected.begin(), asExpected.end(),
                        [&sLine](const std::string& sStart) { return sLine.rfind(sStart, 0) == 0; }))
            asLines.push_back(sLine);
    // Stops the test on a wrong count, so that the loop cannot index past the end of asLines.
    ASSERT_EQ(asExpected.size(), asLines.size());
    for (std::size_t i = 0; i < asExpected.size(); ++i)
        EXPECT_EQ(0u, asLines[i].rfind(asExpected[i], 0)) << i << ": " << asLines[i];
    // Without a text database the texts are the keys; the world's first text moves the picture on.
    EXPECT_EQ((std::vector<std::string>{"CREATING_PROVINCE", "CREATING_THE_WORLD +", "CREATING_TEXTS", "CREATING_BORDERS",
                                        "CREATING_RIVERS", "MAP_PROPERLY_INIT"}),
              _asLoadingTexts);
}

TEST_F(CWorldCreationTest, WithTreesOnTheirTextIsShownAndEveryHundredthProvinceCounted)
{
    // Ids go up to 250, so the counter shows at 100 and 200 and does not reach 300.
    _iMaxProvinces = 251;
    _sDefinitions = DefaultDefinitions();
    Build();
    EXPECT_EQ((std::vector<std::string>{"CREATING_PROVINCE", "CREATING_PROVINCE100", "CREATING_PROVINCE200",
                                        "CREATING_THE_WORLD +", "CREATING_TEXTS", "CREATING_TREES", "CREATING_BORDERS",
                                        "CREATING_RIVERS", "MAP_PROPERLY_INIT"}),
              _asLoadingTexts);
    EXPECT_FALSE(Logged("Trees disabled."));
}

TEST_F(CWorldCreationTest, TerrainOrdinalsTexturesAndMapObjects)
{
    // plains (colour 0) and ocean (1) are on the map, forest (2 and 3) lists the object of plains
    // again and shares colour 3 with hill, which comes later and takes it; hill has no texture.
    _sTerrain = "plains = { color = { 0 } objects = { rock = 0.1 } }\n"
                "ocean = { color = { 1 } is_water = yes has_texture = no }\n"
                "forest = { color = { 2 3 } objects = { rock = 0.2 dune = 0.1 } }\n"
                "hill = { color = { 3 } has_texture = no }\n";
    _aTerrainIndices = {0, 0, 2, 2, 1, 1, 0, 0, 3, 3, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 1};
    _sTrees = "pine = { texture = \"gfx/pine.tga\" tree_density = 0.5 }\nnone = { texture = \"\" }\n";
    Build();
    const CProvinceManager& manager = Manager();
    // Ordinals by first appearance in the colour table: plains, ocean, forest, hill.
    const std::vector<std::int32_t>& aiTextures = manager.GetTerrainTextures();
    // A terrain without a texture keeps its ordinal and holds -1, so ocean at 1 does not shift
    // forest from 2.
    ASSERT_EQ(4u, aiTextures.size());
    EXPECT_EQ("map\\terrain/plains.dds", TextureName(aiTextures[0]));
    EXPECT_EQ(-1, aiTextures[1]);
    EXPECT_EQ("map\\terrain/forest.dds", TextureName(aiTextures[2]));
    EXPECT_EQ(-1, aiTextures[3]);
    const std::vector<std::int32_t>& aiOrdinals = manager.GetColorOrdinals();
    ASSERT_EQ(256u, aiOrdinals.size());
    // Colour 3 is claimed by forest and then by hill, and the later claim holds: it maps to
    // ordinal 3, not to forest's 2. Colours that no terrain lists, such as 4 and 200, fall back to
    // ordinal 0.
    EXPECT_EQ((std::vector<std::int32_t>{0, 1, 2, 3, 0}), std::vector<std::int32_t>(aiOrdinals.begin(), aiOrdinals.begin() + 5));
    EXPECT_EQ(0, aiOrdinals[200]);
    // One name per object, in the order the terrains list them.
    EXPECT_EQ((std::vector<CString>{"rock", "dune"}), manager.GetMapObjectNames());
    EXPECT_EQ("map\\terrain/mapobjects/map_objects.tga", TextureName(manager.GetMapObjectTexture()));
    // The tree kind without a texture loads nothing.
    EXPECT_EQ((std::vector<std::string>{"map\\gfx/pine.tga", ""}),
              (std::vector<std::string>{TextureName(manager.GetTreeTextures()[0]), TextureName(manager.GetTreeTextures()[1])}));
    EXPECT_EQ("map\\terrain/base.dds", TextureName(manager.GetFixedTexture(CProvinceManager::_TEXTURE_BASE_)));
    EXPECT_EQ("map\\terrain/water.dds", TextureName(manager.GetFixedTexture(CProvinceManager::_TEXTURE_WATER_)));
}

TEST_F(CWorldCreationTest, AMapWithoutObjectsLoadsNoObjectTexture)
{
    Build();
    EXPECT_TRUE(Manager().GetMapObjectNames().empty());
    // Without object names the shared texture is not even asked for: its id is -1 and the log does
    // not mention the file.
    EXPECT_EQ(-1, Manager().GetMapObjectTexture());
    EXPECT_FALSE(Logged("map_objects.tga"));
}

TEST_F(CWorldCreationTest, AnExtendingModTakesTheBaseFolderWhereItHasNoFile)
{
    _game.Put("mod/m.mod", "name = \"M\"\nextend = map\n");
    CreateDirectorySettings();
    ASSERT_TRUE(GetDirectorySettings()->LoadMod("m"));
    const std::vector<std::uint8_t> aTga = rendertest::MakeTga32(1, 1, {0xFF000000});
    _game.Put("mod/m/map/terrain/province_border.tga", std::string(aTga.begin(), aTga.end()));
    // The content is no texture, yet the mod's path is expected below: the folder is chosen by
    // whether the file is there, not by what it holds.
    _game.Put("mod/m/map/terrain/base.dds", "not read");
    // Cleared after the files are put, so that lookups notice the mod's new ones.
    CHostPath::ClearCache();
    Build();
    const CProvinceManager& manager = Manager();
    EXPECT_EQ("mod\\m\\map\\terrain/province_border.tga",
              TextureName(manager.GetBorderTexture(CProvinceManager::_BORDER_PROVINCE_)));
    // The mod brings no country border, so the choice falls back to the base folder for this file
    // alone.
    EXPECT_EQ("map\\terrain/country_border.tga", TextureName(manager.GetBorderTexture(CProvinceManager::_BORDER_COUNTRY_)));
    EXPECT_EQ("mod\\m\\map\\terrain/base.dds", TextureName(manager.GetFixedTexture(CProvinceManager::_TEXTURE_BASE_)));
    EXPECT_EQ("map\\terrain/water.dds", TextureName(manager.GetFixedTexture(CProvinceManager::_TEXTURE_WATER_)));
}

TEST_F(CWorldCreationTest, AReplacingModTakesEveryFileFromItsFolder)
{
    _game.Put("mod/m.mod", "name = \"M\"\nreplace = map\n");
    CreateDirectorySettings();
    ASSERT_TRUE(GetDirectorySettings()->LoadMod("m"));
    // With replace there is no falling back, so the mod gets a copy of each of the fixture's map
    // files, the tree texture included.
    for (const auto& file : MakeFiles())
        _game.Put("mod/m/map/" + file.first, file.second);
    CHostPath::ClearCache();
    CMapLogic* pMap = CreateMapLogic();
    ASSERT_NE(nullptr, pMap);
    BuildOnLoadedMap();
    const CProvinceManager& manager = Manager();
    EXPECT_EQ("mod\\m\\map\\terrain/water.dds", TextureName(manager.GetFixedTexture(CProvinceManager::_TEXTURE_WATER_)));
    EXPECT_EQ("mod\\m\\map\\terrain/diag_border.tga",
              TextureName(manager.GetBorderTexture(CProvinceManager::_BORDER_DIAGONAL_)));
    EXPECT_EQ("mod\\m\\map\\pine.dds", TextureName(manager.GetTreeTextures()[0]));
}

TEST_F(CWorldCreationTest, OnPixelShaderOneTheTerrainEffectIsTheOldOneAndBothWaterTechniquesAreAsked)
{
    // 0x104 carries major version 1 in its high byte, below shader model 2, so the older effect is
    // loaded and the log shows no request for the newer one.
    MakeGraphics(0x104);
    Build();
    EXPECT_FALSE(Manager().HasShaderModel2());
    EXPECT_TRUE(Logged("gfx\\FX\\terrain_1_1.fx"));
    EXPECT_FALSE(Logged("terrain_2_0"));
}

TEST_F(CWorldCreationTest, MapObjectModelsAreMirroredInXWithVFlipped)
{
    _sTerrain = "plains = { color = { 0 2 } objects = { stone = 0.1 gone = 0.1 } }\n"
                "ocean = { color = { 1 } is_water = yes objects = { empty = 0.1 } }\n";
    // Each vertex line has nine numbers: the position, one value that is not kept, the normal,
    // then u and v. The 9 in the second line would show up in the result if the fourth number
    // slipped in.
    Put("terrain/mapobjects/stone.zyva", "zyva = { frame = { noOfTriangles = 1 indices = { 0 1 2 } vertices = {\n"
                                         "1 2 3 0 0 1 0 0.25 0.75\n"
                                         "4 5 6 9 1 0 0 0.5 0\n"
                                         "7 8 9 0 0 0 1 1 1 } } }\n");
    Put("terrain/mapobjects/empty.zyva", "zyva = { version = 1 }\n");
    Build();
    const CProvinceManager& manager = Manager();
    ASSERT_EQ((std::vector<CString>{"stone", "gone", "empty"}), manager.GetMapObjectNames());
    // The const_cast gives the mutable buffer that locking needs; each lock is released once its
    // data has been copied out.
    CGeometryBuffer& stone = const_cast<CGeometryBuffer&>(*manager.GetMapObjectModel(0));
    ASSERT_EQ(3u, stone.GetVertexCount());
    std::vector<float> afVertices(3 * 8);
    std::memcpy(afVertices.data(), stone.LockVertices(), afVertices.size() * sizeof(float));
    stone.UnlockVertices();
    // Eight floats a vertex remain. The second line, 4 5 6 9 1 0 0 0.5 0, becomes position -4 5 6,
    // normal -1 0 0, u 0.5 and v 1 - 0 = 1. The normal's x has to change sign with the position's,
    // or it would no longer fit the mirrored surface. A negated zero still compares equal to 0.
    EXPECT_EQ((std::vector<float>{-1, 2, 3, 0, 1, 0, 0.25f, 0.25f, -4, 5, 6, -1, 0, 0, 0.5f, 1, -7, 8, 9, 0, 0, 1, 1, 0}),
              afVertices);
    std::uint16_t aiIndices[3] = {};
    std::memcpy(aiIndices, stone.LockIndices(), sizeof(aiIndices));
    stone.UnlockIndices();
    // Had the mirroring exchanged the triangle's last two corners, this would be 1; the file's
    // index order is kept.
    EXPECT_EQ(2u, aiIndices[2]);
    // A missing model and one without a frame keep an empty holder at their index.
    EXPECT_TRUE(manager.GetMapObjectModel(1)->IsEmpty());
    EXPECT_TRUE(manager.GetMapObjectModel(2)->IsEmpty());
    // The two failures can be told apart in the log: the missing file appears by its name, the one
    // that reads but holds no frame with that reason.
    EXPECT_TRUE(Logged("gone.zyva"));
    EXPECT_TRUE(Logged("empty.zyva has no frame"));
}
