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

// A city has no natives: a colony whose growth makes it a city loses them that month, as the
// start of a loaded game would clear them; a colony that stays one keeps them.
TEST_F(ProvinceMonthlyTest, AColonyThatGrowsIntoACityLosesItsNatives)
{
    // 1.2 a year with the define: a tenth of a twelfth of it, 1 %, a month.
    LoadStaticModifiers("land_province = { population_growth = 1.17 }\n");
    GetGameState().SetDate(CDate("1501.3.1"));
    struct SCase
    {
        int iProvince;
        std::int32_t iSizeRaw;
        bool bCity;     // after the month
    };
    for (const SCase& test : {SCase{1, 995000, true}, SCase{2, 500000, false}})
    {
        CProvince& province = Province(test.iProvince);
        Give(test.iProvince, "AAA");
        province.SetCitySize(CFixedPoint::FromRaw(test.iSizeRaw), false, false);
        province.SetNativeSize(CFixedPoint(40), false);
        province.SetNativeHostileness(3, false);
        province.SetNativeFerocity(2, false);
        province.MonthlyUpdate();
        EXPECT_EQ(test.bCity, province.IsCity()) << test.iProvince;
        EXPECT_EQ(test.bCity ? CFixedPoint(0) : CFixedPoint(40), province.GetNativeSize()) << test.iProvince;
    }
}
