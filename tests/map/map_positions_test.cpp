/*
 * Checks the places a province gets for its units, city, port and text, both by default and from
 * positions.txt. The text is set in _sPositions before the map is loaded, and the results are read
 * from the province templates. Ports also settle which sea zone a province borders and the order
 * of the naval indices. The last test saves the positions, destroys the map and reads them back
 * through a new one.
 */
#include <gtest/gtest.h>

#include "map/provincetemplate.h"
#include "map/terrain.h"
#include "mapfixture.h"

using namespace MapTest;

namespace
{
    class CMapPositionsTest : public CMapFixture {};
}

TEST_F(CMapPositionsTest, DefaultPositionsLieInsideEveryProvince)
{
    CMapLogic& map = Load();
    for (int iId : {1, 3, 5})
    {
        const CProvinceTemplate* pTemplate = map.GetProvinceTemplate(iId);
        // The position is looked up in the province bitmap again, so the check holds for whatever
        // pixel was chosen inside the province.
        EXPECT_EQ(pTemplate, map.GetProvinceTemplateAt(pTemplate->GetCentre())) << iId;
        EXPECT_EQ(pTemplate, map.GetProvinceTemplateAt(pTemplate->_unitPosition)) << iId;
    }
    // A centroid on row 0 (provinces 2 and 4: rows 0 and 1 average to 0) is taken for "no
    // pixels" and placed at (1, 1).
    EXPECT_EQ(CIntPoint(1, 1), map.GetProvinceTemplate(2)->GetCentre());
    EXPECT_EQ(CIntPoint(1, 1), map.GetProvinceTemplate(4)->GetCentroid());
}

TEST_F(CMapPositionsTest, PortsFindWaterByTheirProbesAndTakeTableIndicesFirst)
{
    _sPositions = "2 = { port = { x = 3.5 y = 0.5 } port_rotation = 1.25 }\n"    // water one pixel east
                  "3 = { port = { x = 0 y = 2 } }\n"                             // water only far east: no port
                  "1 = { port = { x = 1 y = 1 } }\n"                             // probes reach (2, 2): land
                  "4 = { port = { x = 2 y = 3 } }\n";                            // a sea zone's own port line
    CMapLogic& map = Load();
    const CProvinceTemplate* p2 = map.GetProvinceTemplate(2);
    // The port at (3.5, 0.5) stands on pixel (3, 0), and the pixel east of it belongs to sea zone
    // 4. As the only port line that finds water, it takes naval index 0.
    EXPECT_EQ(4, p2->_iSeaZone);
    EXPECT_EQ(0, p2->_iNavalIndex);
    EXPECT_EQ(map.FindTerrain("ocean"), p2->_pPortTerrain);
    EXPECT_EQ(1.25f, p2->_fPortRotation);
    EXPECT_EQ(CMapPoint(3.5f, 0.5f), p2->_port);
    // Without water in reach the sea zone is 0 and the naval index -1, so both values mean that
    // there is no port.
    EXPECT_EQ(0, map.GetProvinceTemplate(3)->_iSeaZone);
    EXPECT_EQ(-1, map.GetProvinceTemplate(3)->_iNavalIndex);
    EXPECT_EQ(0, map.GetProvinceTemplate(1)->_iSeaZone);
    // Sea zone 4's port point lies on land (province 3): no water within its probes either.
    EXPECT_EQ(0, map.GetProvinceTemplate(4)->_iSeaZone);
    // Then the open sea zones in id order.
    EXPECT_EQ(1, map.GetProvinceTemplate(4)->_iNavalIndex);
    EXPECT_EQ(2, map.GetProvinceTemplate(5)->_iNavalIndex);
    // One land port and two sea zones make three: indices 0, 1 and 2 without gaps.
    EXPECT_EQ(3, map.GetPortCount());
}

TEST_F(CMapPositionsTest, UnitAndTextPositions)
{
    _sPositions = "1 = { unit = { x = 4 y = 0 } city = { x = 1.5 y = 0.5 } text_rotation = 0.3 }\n"
                  "5 = { text_position = { x = 4.9 y = 3.2 } }\n"
                  "4 = { text_position = { x = 0 y = 0 } }\n"
                  "9 = { city = { x = 1 y = 1 } }\n";
    CMapLogic& map = Load();
    const CProvinceTemplate* p1 = map.GetProvinceTemplate(1);
    // Pixel (4, 0) is sea, outside province 1. The position is kept all the same and only logged.
    EXPECT_EQ(CIntPoint(4, 0), p1->_unitPosition);
    EXPECT_TRUE(Logged("Unit position outside province for #1 "));
    EXPECT_EQ(CMapPoint(1.5f, 0.5f), p1->_city);
    EXPECT_FLOAT_EQ(0.3f, p1->_fTextRotation);
    EXPECT_EQ(1.0f, p1->_fTextScale);
    // A sea zone takes its unit position from the text position with the fractions cut off: (4.9,
    // 3.2) becomes (4, 3), which lies in zone 5 and so logs nothing. Zone 4's text at (0, 0) is on
    // land and does log.
    EXPECT_EQ(CIntPoint(4, 3), map.GetProvinceTemplate(5)->_unitPosition);
    EXPECT_TRUE(Logged("Unit position outside province for seazone #4 "));
    EXPECT_FALSE(Logged("seazone #5"));
    EXPECT_TRUE(Logged("Positions for province #9 outside 1..5"));
}

TEST_F(CMapPositionsTest, SavedPositionsReadBackTheSame)
{
    _sPositions = "1 = { city = { x = 1.26 y = 0.5 } unit = { x = 0 y = 1 } }\n"
                  "2 = { port = { x = 3.5 y = 0.5 } port_rotation = 2 trade = { x = 2 y = 1 } trade_nudge = 0.5 }\n"
                  "5 = { text_position = { x = 4.5 y = 3 } text_scale = 2 }\n";
    {
        CMapLogic& map = Load();
        map.SavePositions();
    }
    // The first map has to go before the next is created, so that the values below can only come
    // from the saved file.
    DestroyMapLogic();
    // Written to the user folder, where reading looks first.
    const std::string sSaved = _user.Get("map/positions.txt");
    ASSERT_FALSE(sSaved.empty());
    EXPECT_NE(std::string::npos, sSaved.find("#PROV1"));
    // Province 3 was given no positions, so no block is written for it.
    EXPECT_EQ(std::string::npos, sSaved.find("3 = {"));

    CMapLogic* pMap = CreateMapLogic();
    const CProvinceTemplate* p1 = pMap->GetProvinceTemplate(1);
    // Coordinates are saved with one decimal, so 1.26 comes back as 1.3. The other values in this
    // test have at most one decimal and survive unchanged.
    EXPECT_EQ(CMapPoint(1.3f, 0.5f), p1->_city);
    EXPECT_EQ(CIntPoint(0, 1), p1->_unitPosition);
    const CProvinceTemplate* p2 = pMap->GetProvinceTemplate(2);
    EXPECT_EQ(4, p2->_iSeaZone);
    EXPECT_EQ(2.0f, p2->_fPortRotation);
    EXPECT_EQ(CMapPoint(2.0f, 1.0f), p2->_trade);
    EXPECT_EQ(0.5f, p2->_fTradeNudge);
    const CProvinceTemplate* p5 = pMap->GetProvinceTemplate(5);
    EXPECT_EQ(CMapPoint(4.5f, 3.0f), p5->_textPosition);
    EXPECT_EQ(2.0f, p5->_fTextScale);
    EXPECT_EQ(CIntPoint(4, 3), p5->_unitPosition);
}
