/*
 * Checks how a province template derives its default positions from its pixels, keeps its
 * adjacency records and writes itself as text. The position tests add pixels, call
 * ComputeDefaultPositions and read the resulting points. The writing tests move some points away
 * from those defaults and search the text, so the defaults have to be computed before a point is
 * moved. Writing also rounds the stored points, which is why the province itself is looked at
 * again afterwards.
 */
#include <gtest/gtest.h>

#include "foundation/bytebuffer.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentwriter.h"
#include "map/provincetemplate.h"

namespace
{
    std::string WriteText(const CProvinceTemplate& province)
    {
        CByteBuffer buffer;
        {
            // The inner scope ends the writer's life before the buffer is read, so output it
            // delivers only on destruction is included.
            CPersistentWriter writer(new CMemoryFile(&buffer, true, 1));
            province.Write(writer);
        }
        return std::string(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
    }
}

TEST(CProvinceTemplateTest, AProvinceWithoutPixelsSitsAtOneOne)
{
    CProvinceTemplate province(7, 0x112233, 10);
    province.ComputeDefaultPositions();
    EXPECT_EQ(CIntPoint(1, 1), province.GetCentroid());
    EXPECT_EQ(CIntPoint(1, 1), province.GetCentre());
    EXPECT_EQ(CIntPoint(1, 1), province._unitPosition);
    EXPECT_EQ(CMapPoint(1.0f, 1.0f), province._city);
    // The text's default lies two rows above the centre, 1 - 2 = -1, and is not held inside the
    // map.
    EXPECT_EQ(CMapPoint(1.0f, -1.0f), province._textPosition);
    EXPECT_TRUE(province.IsLand());
}

TEST(CProvinceTemplateTest, TheCentreIsTheNearestPixelAndTiesKeepTheEarlierOne)
{
    CProvinceTemplate province(1, 0, 10);
    // Centroid (5, 5); (4, 5) and (6, 5) are both one step away; (4, 5) comes first.
    for (const CIntPoint& point : {CIntPoint(2, 5), CIntPoint(4, 5), CIntPoint(6, 5), CIntPoint(8, 5)})
        province.AddPixel(point);
    province.ComputeDefaultPositions();
    EXPECT_EQ(CIntPoint(5, 5), province.GetCentroid());
    EXPECT_EQ(CIntPoint(4, 5), province.GetCentre());
    // Measured from the centre (4, 5), not from the centroid, which would give x = 5.
    EXPECT_EQ(CMapPoint(4.0f, 3.0f), province._textPosition);
    // The pixel list now holds offsets from the centroid.
    EXPECT_EQ(CIntPoint(-3, 0), province.GetPixels()[0]);
}

TEST(CProvinceTemplateTest, ACentroidOnColumnZeroMovesToOneOne)
{
    CProvinceTemplate province(1, 0, 10);
    province.AddPixel(CIntPoint(0, 3));
    province.AddPixel(CIntPoint(0, 5));
    province.ComputeDefaultPositions();
    // The mean is (0, 4). A zero in x replaces the whole point, so y becomes 1 as well.
    EXPECT_EQ(CIntPoint(1, 1), province.GetCentre());
}

TEST(CProvinceTemplateTest, AdjacencyRecords)
{
    CProvinceTemplate province(1, 0, 10);
    province.AddNeighbour(CAdjacency(0, 4, 0));
    province.AddNeighbour(CAdjacency(1, 4, 9));     // already listed: ignored
    province.AddNeighbour(CAdjacency(3, 12, 0));
    EXPECT_EQ(2, province.GetAdjacencyCount());
    // Kind 0 shows that the first record for 4 was kept; the ignored one carried kind 1.
    EXPECT_EQ(0, province.GetAdjacency(0)._iKind);
    // An index below zero or at the count gives 0, while FindNeighbour answers -1 for a miss
    // because 0 is a valid index.
    EXPECT_EQ(0, province.GetNeighbour(-1));
    EXPECT_EQ(0, province.GetNeighbour(2));
    EXPECT_EQ(12, province.GetNeighbour(1));
    EXPECT_EQ(-1, province.FindNeighbour(5));
    EXPECT_TRUE(province.IsLandNeighbour(4));
    EXPECT_FALSE(province.IsLandNeighbour(12));
    // Changes the kind and the through province of record 0 and leaves its neighbour, 4, alone.
    province.SetAdjacency(0, 2, 7);
    EXPECT_EQ(2, province.GetAdjacency(0)._iKind);
    EXPECT_EQ(7, province.GetAdjacency(0)._iThrough);
    EXPECT_EQ(4, province.GetAdjacency(0)._iProvince);
    EXPECT_FALSE(province.IsIsland());      // 4 is land

    CProvinceTemplate sea(11, 0, 10);
    EXPECT_TRUE(sea.IsEnclosedSea());
    sea.AddNeighbour(CAdjacency(0, 12, 0));
    EXPECT_FALSE(sea.IsEnclosedSea());
}

TEST(CProvinceTemplateTest, ASeaZoneAtItsDefaultsWritesNothingAndAMovedTextWritesTextAndScale)
{
    CProvinceTemplate sea(12, 0, 10);
    sea.AddPixel(CIntPoint(4, 4));
    sea.ComputeDefaultPositions();
    sea._city = CMapPoint(9.0f, 9.0f);     // never written for a sea zone
    EXPECT_EQ("", WriteText(sea));
    sea._textPosition = CMapPoint(7.04f, 3.96f);
    const std::string sText = WriteText(sea);
    EXPECT_NE(std::string::npos, sText.find("12 = {"));
    EXPECT_NE(std::string::npos, sText.find("text_position"));
    // The scale was not touched; the moved text alone brings it out.
    EXPECT_NE(std::string::npos, sText.find("text_scale=1.000000"));
    EXPECT_EQ(std::string::npos, sText.find("city"));
    EXPECT_EQ(std::string::npos, sText.find("text_rotation"));
    EXPECT_EQ(std::string::npos, sText.find("unit"));
    // Writing rounds the member to one decimal, 7.04 to 7.0 and 3.96 to 4.0, so a second write
    // gives the same text.
    EXPECT_EQ(CMapPoint(7.0f, 4.0f), sea._textPosition);
    EXPECT_EQ(sText, WriteText(sea));
}

TEST(CProvinceTemplateTest, ALandProvinceWritesItsMovedPositionsInOrder)
{
    CProvinceTemplate land(3, 0, 10);
    land.AddPixel(CIntPoint(4, 4));
    land.ComputeDefaultPositions();
    land._city = CMapPoint(5.26f, 4.0f);
    land._unitPosition = CIntPoint(3, 4);
    land._port = CMapPoint(8.0f, 8.0f);     // not coastal: not written
    // The trade point stays at its default, yet a changed nudge makes both trade and trade_nudge
    // appear.
    land._fTradeNudge = 1.5f;
    const std::string sText = WriteText(land);
    const std::size_t iCity = sText.find("city=");
    const std::size_t iUnit = sText.find("unit=");
    const std::size_t iTrade = sText.find("trade=");
    const std::size_t iNudge = sText.find("trade_nudge=1.500000");
    ASSERT_NE(std::string::npos, iCity);
    ASSERT_NE(std::string::npos, iUnit);
    ASSERT_NE(std::string::npos, iTrade);
    ASSERT_NE(std::string::npos, iNudge);
    EXPECT_LT(iCity, iUnit);
    EXPECT_LT(iUnit, iTrade);
    EXPECT_LT(iTrade, iNudge);
    EXPECT_EQ(std::string::npos, sText.find("port"));
    EXPECT_EQ(std::string::npos, sText.find("manufactory"));
    EXPECT_EQ(0u, sText.find("#"));
    EXPECT_FLOAT_EQ(5.3f, land._city.x);
    // The port moved above is written once the province is coastal.
    land.MarkCoastal();
    EXPECT_NE(std::string::npos, WriteText(land).find("port_rotation=0.000000"));
}
