/*
 * Checks which provinces CMapLogic takes as neighbours and how the adjacencies table changes them.
 * A test first changes the fixture's grid, sizes or table and then calls Load, because the map is
 * built from them at that moment; a test that changes nothing gets the fixture's default map. The
 * results are read from the province templates and, for some, from the log.
 */
#include <gtest/gtest.h>

#include "map/provincetemplate.h"
#include "mapfixture.h"

using namespace MapTest;

namespace
{
    class CMapAdjacencyTest : public CMapFixture {};

    // Returns what iFrom holds about iTo. A missing entry is reported as a test failure and
    // answered with a static entry of -1 values, so the reference stays valid and the caller's
    // comparison can go on.
    const CAdjacency& EntryFor(const CMapLogic& map, int iFrom, int iTo)
    {
        const CProvinceTemplate* pTemplate = map.GetProvinceTemplate(iFrom);
        const std::int32_t iIndex = pTemplate->FindNeighbour(iTo);
        EXPECT_GE(iIndex, 0) << iFrom << " - " << iTo;
        static const CAdjacency none(-1, -1, -1);
        return iIndex >= 0 ? pTemplate->GetAdjacency(iIndex) : none;
    }
}

TEST_F(CMapAdjacencyTest, NeighboursComeInScanOrderAndWrapEastToWest)
{
    CMapLogic& map = Load();
    // Province 1's first pixel looks west across the edge first, at sea zone 4.
    EXPECT_EQ((std::vector<int>{4, 2, 3}), NeighboursOf(map, 1));
    // Neighbours must know each other from both sides. Province 0 is left out of the loop, as it
    // stands for unknown colours and has no neighbours.
    for (int iId = 1; iId < 6; ++iId)
        for (int iOther : NeighboursOf(map, iId))
            EXPECT_TRUE(map.GetProvinceTemplate(iOther)->IsNeighbour(iId)) << iId << " - " << iOther;
    EXPECT_TRUE(NeighboursOf(map, 0).empty());
    EXPECT_TRUE(Logged("Adjacencies for 1 ==> 4 2 3 "));
    EXPECT_TRUE(Logged("Adjacencies for 0 ==> NONE"));
}

TEST_F(CMapAdjacencyTest, TheTopAndBottomRowsDoNotTouch)
{
    _iWidth = 3;
    _iHeight = 3;
    // Rows wrap, so 1 in the first column meets 3 in the last. Columns do not: 1 and 2 at the top
    // must not meet 5 at the bottom.
    _aGrid = {1, 2, 3,
              4, 4, 4,
              5, 5, 5};
    _iSeaStarts = 6;
    // Made anew after the values above have changed.
    _sDefinitions = DefaultDefinitions();
    CMapLogic& map = Load();
    EXPECT_TRUE(map.GetProvinceTemplate(1)->IsNeighbour(3));
    EXPECT_TRUE(map.GetProvinceTemplate(3)->IsNeighbour(1));
    EXPECT_FALSE(map.GetProvinceTemplate(1)->IsNeighbour(5));
    EXPECT_FALSE(map.GetProvinceTemplate(5)->IsNeighbour(2));
}

TEST_F(CMapAdjacencyTest, PixelsOfUnknownColourAreProvinceZeroAndSplitBorders)
{
    _aGrid = {1, 0, 2, 2, 4, 4,
              1, 0, 2, 2, 4, 4,
              3, 3, 3, 3, 5, 5,
              3, 3, 3, 3, 5, 5};
    // The zeros just hold the place in the drawing above; UNKNOWN is what the map gets, a colour
    // that belongs to no province.
    for (int& iId : _aGrid)
        if (iId == 0)
            iId = UNKNOWN;
    CMapLogic& map = Load();
    // The unknown column lies between 1 and 2 in both rows, and they meet nowhere else.
    EXPECT_FALSE(map.GetProvinceTemplate(1)->IsNeighbour(2));
    EXPECT_FALSE(map.GetProvinceTemplate(1)->IsNeighbour(0));
    // The two unknown pixels, in column 1 of two rows, are gathered in province 0, though it gets
    // no neighbours.
    EXPECT_EQ(2u, map.GetProvinceTemplate(0)->GetPixels().size());
    EXPECT_EQ(1, map.GetProvinceTemplate(0)->GetBoundingBoxPosition().x);
    EXPECT_EQ(2, map.GetProvinceTemplate(0)->GetBoundingBoxSize().y);
}

TEST_F(CMapAdjacencyTest, BoundingBoxesAndAProvinceWithoutPixels)
{
    // Seven gives the ids 0 to 6, and the grid has no pixel of 6.
    _iMaxProvinces = 7;
    _sDefinitions = DefaultDefinitions();
    CMapLogic& map = Load();
    const CProvinceTemplate* p3 = map.GetProvinceTemplate(3);
    EXPECT_EQ(CIntPair(0, 2), p3->GetBoundingBoxPosition());
    EXPECT_EQ(CIntPair(4, 2), p3->GetBoundingBoxSize());
    // The log names two corners where the template holds position and size: (0,2) plus (4,2) gives
    // (4,4), one past the last pixel.
    EXPECT_TRUE(Logged("Bounding Box of 3 => (0,2) - (4,4)"));
    EXPECT_TRUE(Logged("Bounding Box of 6 => (0,0) - (0,0)"));
    EXPECT_TRUE(Logged("Adjacencies for 6 ==> NONE"));
    // Even without pixels the province has a centre.
    EXPECT_EQ(CIntPoint(1, 1), map.GetProvinceTemplate(6)->GetCentre());
}

TEST_F(CMapAdjacencyTest, TheAdjacenciesFileAddsAndReKindsCrossings)
{
    _sAdjacencies = "From;To;Type;Through;Comment\n"
                    "1;5;sea;4;a strait\n"          // a new pair, both ways
                    "2;1;river;0;x\n"               // an existing pair, re-kinded on both sides
                    "\n"
                    "some words;here\n"             // passed over field by field
                    "2;3;canal;0;x\n"               // another word: kind 0
                    "3;4;impassable;0;x\n"
                    "-1;-1;;-1;\n"
                    "2;5;sea;4;after the end\n";
    CMapLogic& map = Load();
    EXPECT_EQ(CAdjacency::_KIND_SEA_, EntryFor(map, 1, 5)._iKind);
    EXPECT_EQ(4, EntryFor(map, 1, 5)._iThrough);
    // The row says 1 to 5; kind and sea zone must be found from 5 as well.
    EXPECT_EQ(CAdjacency::_KIND_SEA_, EntryFor(map, 5, 1)._iKind);
    EXPECT_EQ(4, EntryFor(map, 5, 1)._iThrough);
    EXPECT_EQ(CAdjacency::_KIND_RIVER_, EntryFor(map, 1, 2)._iKind);
    EXPECT_EQ(CAdjacency::_KIND_RIVER_, EntryFor(map, 2, 1)._iKind);
    EXPECT_EQ(CAdjacency::_KIND_NORMAL_, EntryFor(map, 2, 3)._iKind);
    // Asked against the direction of the row, which names 3 first.
    EXPECT_EQ(CAdjacency::_KIND_IMPASSABLE_, EntryFor(map, 4, 3)._iKind);
    EXPECT_FALSE(map.GetProvinceTemplate(3)->IsLandNeighbour(4));
    EXPECT_TRUE(map.GetProvinceTemplate(3)->IsLandNeighbour(2));
    // The row with -1 twice ends the table, so the one behind it has no effect.
    EXPECT_FALSE(map.GetProvinceTemplate(2)->IsNeighbour(5));
}

TEST_F(CMapAdjacencyTest, RowsNamingProvincesOutsideTheTableAreSkippedWithALogLine)
{
    // Three rows name an id outside the table, each in another column: 9 as From, 0 as To and 77
    // as Through. The fourth is good and shows that reading goes on after them.
    _sAdjacencies = "From;To;Type;Through;Comment\n"
                    "9;1;sea;4;x\n"
                    "1;0;sea;4;x\n"
                    "1;5;sea;77;x\n"
                    "1;5;river;0;x\n"
                    "-1;-1;;-1;\n";
    CMapLogic& map = Load();
    EXPECT_EQ(3u, CountLogged("names a province outside 1..5"));
    EXPECT_FALSE(map.GetProvinceTemplate(1)->IsNeighbour(9));
    // Province 0 exists in the map, yet a row may not name it.
    EXPECT_FALSE(map.GetProvinceTemplate(1)->IsNeighbour(0));
    EXPECT_EQ(CAdjacency::_KIND_RIVER_, EntryFor(map, 1, 5)._iKind);
}

TEST_F(CMapAdjacencyTest, AFileWithoutItsEndRowEndsAtTheEndOfTheFile)
{
    // The last row breaks off before its Through field and is dropped; the complete row before it
    // counts, and the load still succeeds.
    _sAdjacencies = "From;To;Type;Through;Comment\n1;5;sea;4;x\n2;5;sea";
    CMapLogic& map = Load();
    EXPECT_EQ(CAdjacency::_KIND_SEA_, EntryFor(map, 1, 5)._iKind);
    EXPECT_FALSE(map.GetProvinceTemplate(2)->IsNeighbour(5));
    EXPECT_TRUE(map.IsInitialized());
}

TEST_F(CMapAdjacencyTest, CoastsAreMarkedFromTheNeighbours)
{
    CMapLogic& map = Load();
    EXPECT_TRUE(map.GetProvinceTemplate(2)->IsCoastalLand());
    EXPECT_TRUE(map.GetProvinceTemplate(4)->IsCoastalSea());
    EXPECT_FALSE(map.GetProvinceTemplate(4)->IsEnclosedSea());
    // Province 1 touches land as well as sea: its neighbours are 4, 2 and 3.
    EXPECT_FALSE(map.GetProvinceTemplate(1)->IsIsland());
}
