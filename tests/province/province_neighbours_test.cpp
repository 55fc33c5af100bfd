#include "province/provincerulesfixture.h"

#include "military/army.h"

// What a province answers about its neighbours: impassable borders never count, a sea zone
// is no land neighbour, a sea crossing is one.
namespace
{
    class ProvinceNeighboursTest : public CProvinceRulesTest
    {
    protected:
        void SetUp() override
        {
            CProvinceRulesTest::SetUp();
            // 1 borders 2, 3 (impassable) and the sea zone 5, and reaches 4 across it; 2 is
            // an island of its own.
            CProvinceTemplate& home = Attach(1);
            Border(home, 2);
            Border(home, 3, CAdjacency::_KIND_IMPASSABLE_);
            Border(home, 5);
            home.AddNeighbour(CAdjacency(CAdjacency::_KIND_SEA_, 4, 5));
            Border(Attach(2), 5);
            Attach(3);
            Attach(4);
            Attach(5);
            Give(1, "AAA");
            Give(2, "BBB");
            Give(3, "PIR");
            Give(4, "BBB");
            Country("AAA").SetCapital(1);
        }
    };
}

TEST_F(ProvinceNeighboursTest, OwnersAndControllersAcrossTheBorders)
{
    const CProvince& home = Province(1);
    EXPECT_TRUE(home.HasNeighbourOwnedBy(Tag("BBB")));
    // Behind the impassable border only.
    EXPECT_FALSE(home.HasNeighbourOwnedBy(Tag("PIR")));
    EXPECT_TRUE(home.HasNoNeighbourOwnedBy(Tag("PIR")));
    EXPECT_FALSE(home.BordersEnemyOf(Tag("AAA")));
    EXPECT_FALSE(home.HasHostileNeighbour(false));

    Province(2).SetController(Tag("PIR"), Today(), false);
    EXPECT_TRUE(home.HasNeighbourControlledBy(Tag("PIR")));
    EXPECT_TRUE(home.HasNeighbourOwnedOrControlledBy(Tag("PIR")));
    // Province 4 across the sea still is BBB's own.
    EXPECT_TRUE(home.HasNeighbourOwnedAndControlledBy(Tag("BBB")));
    Province(4).SetController(Tag("PIR"), Today(), false);
    EXPECT_FALSE(home.HasNeighbourOwnedAndControlledBy(Tag("BBB")));
    EXPECT_TRUE(home.BordersEnemyOf(Tag("AAA")));
    EXPECT_TRUE(home.HasHostileNeighbour(false));
    // Only neighbours in which troops stand, with the flag.
    EXPECT_FALSE(home.HasHostileNeighbour(true));
    RaiseUnit<CArmy>("PIR", 4, {1000});
    EXPECT_TRUE(home.HasHostileNeighbour(true));
}

TEST_F(ProvinceNeighboursTest, AnIslandHasNoLandNeighbour)
{
    const CProvince& island = Province(2);
    EXPECT_TRUE(island.HasNoNeighbourOwnedBy(Tag("AAA")));
    EXPECT_FALSE(island.HasNeighbourOwnedBy(Tag("AAA")));
    EXPECT_FALSE(island.HasNeighbourControlledBy(Tag("AAA")));
    EXPECT_FALSE(island.HasNeighbourOwnedOrControlledBy(Tag("AAA")));
    // 1, and 1 more for having no land neighbour.
    EXPECT_EQ(2, island.GetExposure());
    // The capital's 6, and 1 for each land neighbour of another owner (2 and 4).
    EXPECT_EQ(8, Province(1).GetExposure());
}

TEST_F(ProvinceNeighboursTest, SeaCrossingsAreListedWithTheirWay)
{
    const CList<std::pair<std::int32_t, std::int32_t>>& crossings = Province(1).GetSeaCrossings();
    ASSERT_EQ(1, crossings.GetCount());
    EXPECT_EQ(std::make_pair(4, 5), crossings.GetHead()->GetValue());
    // Asked again, the list is refilled, not grown.
    EXPECT_EQ(1, Province(1).GetSeaCrossings().GetCount());
    EXPECT_EQ(0, Province(2).GetSeaCrossings().GetCount());
}

TEST_F(ProvinceNeighboursTest, TheWarScoreValueOfTheUnownedAndOfColonies)
{
    Province(3).SetCitySize(CFixedPoint(500), false, false);
    Province(2).SetCitySize(CFixedPoint(5000), false, false);
    Province(2).SetBaseTax(CFixedPoint(3), false);
    Province(2).SetManpower(CFixedPoint::FromRaw(1500), false);
    EXPECT_EQ(1, Province(5).GetWarScoreValue());
    EXPECT_EQ(2, Province(3).GetWarScoreValue());
    // 3 + 1 + the whole 1 of the manpower.
    EXPECT_EQ(5, Province(2).GetWarScoreValue());
}
