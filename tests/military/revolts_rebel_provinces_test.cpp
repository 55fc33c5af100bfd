// The three-year rules of rebel-held provinces on the small world: a city whose core country
// no longer exists rises with it strictly after the three years, a province defects to the
// neighbour that scores best from the day the three years are complete.
#include "province/provincerulesfixture.h"

#include "military/revolts.h"

#include <string>

namespace
{
    class RevoltsRebelProvincesTest : public CProvinceRulesTest
    {
    protected:
        void SetUp() override
        {
            CProvinceRulesTest::SetUp();
            CUnitType* pPikes = AddUnitType("pikes", 1);
            pPikes->Read(*Reader("pikes.txt", "type = infantry\n"));
            // CCC owns nothing: the country of the cores that may rise.
            LoadCountries("AAA = { infantry = pikes } BBB = { } CCC = { infantry = pikes } DDD = { } "
                          "PIR = { } NAT = { } REB = { }\n");
            GetGameState().SetDate(CDate("1463.1.1"));
            for (int i = 1; i <= 4; ++i)
                Give(i, i <= 2 ? "AAA" : (i == 3 ? "BBB" : "DDD"));
            Country("AAA").SetCapital(2);
            // Province 1 borders 3 (BBB) first, then 4 (DDD); both know it.
            CProvinceTemplate& rebelHeld = Attach(1);
            Border(rebelHeld, 3);
            Border(rebelHeld, 4);
            for (const char* pTag : { "BBB", "DDD", "CCC" })
                Province(1).Discover(Tag(pTag), Today(), false, false);
        }

        // The rebels took the province on the date, with its history entry.
        static void TakenByRebels(int iProvince, const char* pDate)
        {
            Province(iProvince).SetController(Tag("REB"), CDate(pDate), true);
        }

        static std::string Owner(int iProvince) { return Province(iProvince).GetOwnerTag().GetText().ToStdString(); }
    };
}

TEST_F(RevoltsRebelProvincesTest, AProvinceDefectsFromTheDayItsThreeYearsAreComplete)
{
    TakenByRebels(1, "1460.1.2");
    GetRevolts().OnRebelProvince(Province(1));
    EXPECT_EQ("AAA", Owner(1)) << "a day short of three years";

    GetGameState().SetDate(CDate("1463.1.2"));
    // Equal scores (10 each): the earlier border, BBB's.
    GetRevolts().OnRebelProvince(Province(1));
    EXPECT_EQ("BBB", Owner(1));
    EXPECT_EQ("BBB", Province(1).GetControllerTag().GetText().ToStdString());
}

TEST_F(RevoltsRebelProvincesTest, TheNeighbourScoresDecideAndRebelsOrTheCapitalKeepTheProvince)
{
    TakenByRebels(1, "1459.1.1");
    // A core of DDD's: 10 + 20 beats BBB's 10.
    Province(1).AddCore(Tag("DDD"), false);
    GetRevolts().OnRebelProvince(Province(1));
    EXPECT_EQ("DDD", Owner(1));

    // A neighbour the rebels hold scores -1 and is never chosen; with no other, the claimant
    // rule looks for core countries that own nothing, and a defection to them changes nothing.
    Give(1, "AAA");
    TakenByRebels(1, "1459.1.1");
    TakenByRebels(3, "1459.1.1");
    Province(4).SetController(Tag("REB"), Today(), false);
    GetRevolts().OnRebelProvince(Province(1));
    EXPECT_EQ("AAA", Owner(1));

    // The owner's capital never defects.
    Province(3).SetController(Tag("BBB"), Today(), false);
    Country("AAA").SetCapital(1);
    GetRevolts().OnRebelProvince(Province(1));
    EXPECT_EQ("AAA", Owner(1));
}

TEST_F(RevoltsRebelProvincesTest, ACoreCountryRisesStrictlyAfterTheThreeYearsWithItsRebelsAndProvinces)
{
    // Provinces 1 and 2 are AAA's cities with cores of CCC, which owns nothing; the rebels
    // took both, and stand in province 1. Province 1 has no neighbours here, so it cannot
    // defect instead.
    Attach(1);
    for (int i : { 1, 2 })
    {
        Province(i).SetCitySize(CFixedPoint(5000), false, false);
        Province(i).AddCore(Tag("CCC"), false);
    }
    Country("AAA").SetCapital(3);
    TakenByRebels(1, "1460.1.1");
    TakenByRebels(2, "1462.6.1");
    GetRevolts().StartRevolt(Province(1), 2);
    ASSERT_EQ(1, Country("REB").GetUnits().GetCount());

    GetRevolts().CheckRebels(Country("AAA"));
    EXPECT_EQ("AAA", Owner(1)) << "on the day the three years are complete";

    GetGameState().SetDate(CDate("1463.1.2"));
    EXPECT_FALSE(GetRevolts().CheckRebels(Country("AAA")));
    // Province 2's own three years do not count: the rising takes every rebel-held core.
    EXPECT_EQ("CCC", Owner(1));
    EXPECT_EQ("CCC", Owner(2));
    EXPECT_EQ("CCC", Province(1).GetControllerTag().GetText().ToStdString());
    EXPECT_EQ(0, Country("REB").GetUnits().GetCount());
    EXPECT_EQ(1, Country("CCC").GetUnits().GetCount());
}

TEST_F(RevoltsRebelProvincesTest, AProvinceThatIsNoCityNeverStartsARising)
{
    Attach(1);
    Province(1).AddCore(Tag("CCC"), false);
    TakenByRebels(1, "1450.1.1");
    GetRevolts().CheckRebels(Country("AAA"));
    EXPECT_EQ("AAA", Owner(1));
}

TEST_F(RevoltsRebelProvincesTest, TheThreeYearsCountFromThePresentHoldNotAnEarlierOne)
{
    // Held once long ago and taken back, then taken again half a year before today.
    TakenByRebels(1, "1440.3.1");
    Province(1).SetController(Tag("AAA"), CDate("1441.5.1"), true);
    TakenByRebels(1, "1462.6.1");
    GetRevolts().OnRebelProvince(Province(1));
    EXPECT_EQ("AAA", Owner(1)) << "half a year into the present hold";

    GetGameState().SetDate(CDate("1465.6.1"));
    GetRevolts().OnRebelProvince(Province(1));
    EXPECT_EQ("BBB", Owner(1)) << "three years into it";
}
