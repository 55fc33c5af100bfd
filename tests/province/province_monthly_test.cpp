#include "province/provincerulesfixture.h"

// The province's monthly step: its table rebuilt first, then garrison, population (cities
// that stay cities, abandoned colonies, the decade's record) and the decay of revolt risk.
namespace
{
    class ProvinceMonthlyTest : public CProvinceRulesTest
    {
    protected:
        void SetUp() override
        {
            CProvinceRulesTest::SetUp();
            // With the growth define of 0.03: -1.2 a year, a tenth of it a month.
            LoadStaticModifiers("land_province = { population_growth = -1.23 garrison_growth = 0.1 }\n");
            LoadBuildings("fort1 = { cost = 100 time = 12 fort_level = 1 }\n");
            GetGameState().SetDate(CDate("1500.1.1"));
        }
    };
}

TEST_F(ProvinceMonthlyTest, ADecadesFirstMonth)
{
    CProvince& city = Province(1);
    Give(1, "AAA");
    city.SetCitySize(CFixedPoint(1005), false, false);
    city.SetRevoltRisk(CFixedPoint(1), false);
    city.AddBuilding(GetBuildingDatabase()->Find("fort1"), false);
    CProvince& colony = Province(2);
    Give(2, "AAA");
    colony.SetCitySize(CFixedPoint::FromRaw(500), false, false);
    CProvince& unowned = Province(3);
    unowned.SetCitySize(CFixedPoint(3000), false, false);

    for (int i = 1; i <= 3; ++i)
        Province(i).MonthlyUpdate();

    // 1005 would fall to 994.95: a city stays one; the decade records it.
    EXPECT_EQ(CFixedPoint(1000), city.GetCitySize());
    EXPECT_TRUE(city.HasHistory());
    // The fort built before the month counts for the garrison at once.
    EXPECT_EQ(CFixedPoint(100), city.GetGarrison());
    EXPECT_EQ(CFixedPoint::FromRaw(917), city.GetBaseRevoltRisk());

    EXPECT_EQ(CFixedPoint(0), colony.GetCitySize());
    EXPECT_TRUE(colony.GetOwnerTag().IsNull());
    EXPECT_TRUE(colony.GetControllerTag().IsNull());
    EXPECT_EQ(std::vector<int>({1}), Owned("AAA"));

    // An unowned city is kept at 1000.
    EXPECT_EQ(CFixedPoint(1000), unowned.GetCitySize());
}

TEST_F(ProvinceMonthlyTest, OtherYearsKeepNoRecordAndTheGarrisonStopsAtTheFortsRoom)
{
    GetGameState().SetDate(CDate("1501.1.1"));
    CProvince& city = Province(1);
    Give(1, "AAA");
    city.SetCitySize(CFixedPoint(2000), false, false);
    city.AddBuilding(GetBuildingDatabase()->Find("fort1"), false);
    for (int iMonth = 0; iMonth < 12; ++iMonth)
        city.MonthlyUpdate();
    EXPECT_FALSE(city.HasHistory());
    EXPECT_EQ(CFixedPoint(1000), city.GetGarrison());
    EXPECT_EQ(CFixedPoint(0), city.GetBaseRevoltRisk());
}
