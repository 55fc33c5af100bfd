/*
 * Checks what the map takes from the terrain, tree, continent and climate files and from the
 * terrain and height bitmaps. Each test replaces one or two of the fixture's inputs, loads the map
 * and compares both the lookups and the log. Much of it concerns conflicts: the last terrain wins
 * a colour index, while the first continent keeps its province.
 */
#include <gtest/gtest.h>

#include "map/continent.h"
#include "map/provincetemplate.h"
#include "map/terrain.h"
#include "map/treedefinition.h"
#include "mapfixture.h"

using namespace MapTest;

namespace
{
    class CMapTerrainTest : public CMapFixture {};
}

TEST_F(CMapTerrainTest, TheLastTerrainToClaimAnIndexTakesItAndTheClashIsLogged)
{
    _sTerrain = "plains = { color = { 0 12 } movement_cost = 1.0 }\n"
                "forest = { color = { 12 7 1 } movement_cost = 0.01 tree = \"pine\" defender = 1 objects = { house = 0.5 } }\n"
                "marsh = { movement_cost = 0 }\n";
    // Index 12 is claimed by plains and then by forest, which gives one clash. The colour count in
    // the log is the length of forest's own list.
    CMapLogic& map = Load();
    EXPECT_TRUE(Logged("Terrain <forest> attempts to use index (12), which is already used."));
    EXPECT_EQ(1u, CountLogged("attempts to use index"));
    CTerrain* pForest = map.FindTerrain("forest");
    ASSERT_NE(nullptr, pForest);
    EXPECT_EQ(pForest, map.GetTerrainOfIndex(12));
    EXPECT_TRUE(Logged("Terrain <marsh> has no colors assigned to it."));
    EXPECT_TRUE(Logged("Terrain #1 name = forest with 3 colors assigned."));
    // A cost of 0.01 is kept silently; 0 is raised with one warning (marsh's).
    EXPECT_EQ(10, pForest->GetMovementCost().GetRaw());
    // The raw movement cost is in thousandths, so 0.01 is 10, the lowest value accepted without a
    // warning.
    EXPECT_EQ(1u, CountLogged("WARNING: Terrain with movement_cost < 0.01"));
    EXPECT_EQ(CString("pine"), pForest->GetTree());
    EXPECT_EQ(1, pForest->GetDefender());
    ASSERT_EQ(1u, pForest->GetObjects().size());
    EXPECT_EQ(0.5f, pForest->GetObjects()[0]._fValue);
    EXPECT_TRUE(pForest->HasTexture());
    // Index order of first appearance: plains (0), forest (1, 7, 12).
    EXPECT_EQ(2, map.CountTerrains());
    EXPECT_EQ(map.FindTerrain("plains"), map.GetTerrains()[0]);
    // Terrains are found through the index table, so marsh, which has no index, is logged while
    // reading but cannot be looked up afterwards.
    EXPECT_EQ(nullptr, map.FindTerrain("marsh"));
}

TEST_F(CMapTerrainTest, ColourIndicesOutsideTheTableAreRefused)
{
    _sTerrain = "plains = { color = { 0 256 -1 2 } }\nocean = { color = { 1 } }\n";
    CMapLogic& map = Load();
    // 256 and -1 fall on either side of the 256 entries and are dropped one by one; 0 and 2 stay
    // in their order.
    EXPECT_EQ((std::vector<std::int32_t>{0, 2}), map.FindTerrain("plains")->GetColors());
    EXPECT_EQ(2u, CountLogged("outside 0..255"));
}

TEST_F(CMapTerrainTest, ColourRankAndPixelsWithoutTerrain)
{
    _sTerrain = "plains = { color = { 20 21 22 23 24 25 } }\nocean = { color = { 1 } }\n";
    _aTerrainIndices = {20, 21, 22, 24, 25, 1,
                        99, 255, 255, 0, 1, 1,
                        20, 20, 20, 20, 1, 1,
                        20, 20, 20, 20, 1, 1};
    CMapLogic& map = Load();
    // The rank is 4 less the position of the pixel's index in its terrain's colour list, but at
    // least 0. Index 20 is first and gives 4, 22 gives 2, 24 gives 0, and 25 would give -1 and is
    // held at 0.
    EXPECT_EQ(4, map.GetTerrainColorRank(CIntPoint(0, 0)));
    EXPECT_EQ(2, map.GetTerrainColorRank(CIntPoint(2, 0)));
    EXPECT_EQ(0, map.GetTerrainColorRank(CIntPoint(3, 0)));
    EXPECT_EQ(0, map.GetTerrainColorRank(CIntPoint(4, 0)));
    EXPECT_EQ(0, map.GetTerrainColorRank(CIntPoint(0, 1)));     // index 99: no terrain
    EXPECT_EQ(nullptr, map.GetTerrainAt(CIntPoint(0, 1)));
    EXPECT_EQ(0, map.GetTerrainColorRank(CIntPoint(-3, 0)));
    EXPECT_TRUE(Logged("Terrain bitmap has invalid color at <0, 1>."));
    EXPECT_TRUE(Logged("Terrain bitmap has invalid color at <2, 1>."));
    EXPECT_EQ((std::vector<CIntPoint>{CIntPoint(1, 1), CIntPoint(2, 1)}),
              map.CollectIndex255Pixels(CIntPair(0, 0), CIntPair(6, 4)));
    // An area reaching past the map is cut to it. It starts at column 2, so (1, 1) drops out.
    EXPECT_EQ(std::vector<CIntPoint>{CIntPoint(2, 1)}, map.CollectIndex255Pixels(CIntPair(2, -5), CIntPair(10, 10)));
}

TEST_F(CMapTerrainTest, AltitudeAndInterpolatedHeight)
{
    _aHeights.assign(static_cast<std::size_t>(_iWidth * _iHeight), 0);
    _aHeights[0] = 255;
    _aHeights[1] = 100;
    // Index 7 is pixel (1, 1) of the 6 wide map.
    _aHeights[7] = 10;
    CMapLogic& map = Load();
    EXPECT_EQ(0.0f, map.GetAltitudeAt(CIntPoint(-1, 5)));
    EXPECT_EQ(0.0f, map.GetAltitudeAt(CIntPoint(3, 3)));
    const float fA = (255.0f + 256.0f) * 0.001369863f;
    // fA is 511 * 0.001369863, about 0.7; twice its square is 0.98, and times 25.5 that is 24.99.
    // The last factor is a double and the product is rounded to float once, which the exact
    // comparison relies on.
    EXPECT_EQ(static_cast<float>((fA * fA + fA * fA) * (255 / 10.0)), map.GetAltitudeAt(CIntPoint(0, 0)));
    EXPECT_NEAR(24.99f, map.GetAltitudeAt(CIntPoint(0, 0)), 0.01f);
    // At (ix - 0.5, iy - 0.5) the height is exactly the altitude of (ix - 1, iy - 1).
    EXPECT_EQ(map.GetAltitudeAt(CIntPoint(0, 0)), map.GetHeightAt(0.5f, 0.5f));
    EXPECT_EQ(map.GetAltitudeAt(CIntPoint(1, 1)), map.GetHeightAt(1.5f, 1.5f));
    // Halfway between (0, 0) and (1, 0) on the top row.
    const float fMid = map.GetHeightAt(1.0f, 0.5f);
    // Pixel centres lie at 0.5 and 1.5, so x = 1.0 weighs both pixels equally. The tolerance
    // allows for rounding in the interpolation.
    EXPECT_NEAR((map.GetAltitudeAt(CIntPoint(0, 0)) + map.GetAltitudeAt(CIntPoint(1, 0))) / 2.0f, fMid, 1e-4f);
}

TEST_F(CMapTerrainTest, TreesAreListedInFileOrder)
{
    _sTrees = "pine = { texture = \"pine.dds\" tree_density = 0.5 }\nbare = { leaves = no }\n";
    CMapLogic& map = Load();
    EXPECT_TRUE(Logged("Tree #0 name = pine with texture pine.dds added."));
    // The two spaces are intended: the empty texture name stands between them. A missing texture
    // does not stop the tree from being listed, and its density defaults to 1.
    EXPECT_TRUE(Logged("Tree #1 name = bare with texture  added."));
    const CTreeDefinition* pBare = map.FindTreeDefinition("bare");
    ASSERT_NE(nullptr, pBare);
    EXPECT_TRUE(pBare->GetTexture().IsEmpty());
    EXPECT_EQ(1.0f, pBare->GetDensity());
    EXPECT_EQ(0.5f, map.FindTreeDefinition("pine")->GetDensity());
    EXPECT_EQ(2u, map.GetTreeDefinitions().size());
    EXPECT_EQ(nullptr, map.FindTreeDefinition("oak"));
}

TEST_F(CMapTerrainTest, TheFirstContinentKeepsAProvinceAndBadIdsAreSkipped)
{
    _sContinents = "europe = { 1 2 }\nasia = { 2 3 40 0 }\n";
    CMapLogic& map = Load();
    EXPECT_EQ(map.FindContinent("europe"), map.GetContinentOf(2));
    EXPECT_EQ(map.FindContinent("asia"), map.GetContinentOf(3));
    EXPECT_EQ(nullptr, map.GetContinentOf(4));
    EXPECT_TRUE(Logged("Province #2 assigned to multiple continents."));
    // The log counts the ids as listed, 2, 3, 40 and 0, including the one already taken by europe
    // and the two that do not exist.
    EXPECT_TRUE(Logged("Continent #1 name = asia with 4 province assigned."));
    EXPECT_EQ(2u, CountLogged("Continent asia lists province"));
}

TEST_F(CMapTerrainTest, ClimateListsApplyInFileOrder)
{
    _sClimate = "tropical = { 1 }\nmild_winter = { 2 3 }\nsevere_winter = { 2 }\nmonsoon = { 3 }\nnormal_winter = { 0 9 }\n";
    CMapLogic& map = Load();
    EXPECT_TRUE(map.GetProvinceTemplate(1)->_bTropical);
    // Province 2 is in the mild list and then in the severe one, and the later list sets the value
    // 3. Province 3 is only in the mild one and keeps 1; the monsoon list does not touch its
    // winter.
    EXPECT_EQ(3, map.GetProvinceTemplate(2)->_iWinter);
    EXPECT_EQ(1, map.GetProvinceTemplate(3)->_iWinter);
    EXPECT_EQ(2u, CountLogged("Climate list normal_winter names province"));
}
