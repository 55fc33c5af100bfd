// War standing on the small world: the confidence table (strength ratio and its bounds, the
// capital, allies, rounding, rebels and exhaustion), the occupied share, annexing a beaten
// country and the countries that could be released.
#include "relationsworld.h"

#include "database/religiondatabase.h"
#include "military/army.h"

#include <vector>

namespace
{
    class CountryWarStanding : public CRelationsWorldTest
    {
    protected:
        void SetUp() override
        {
            CRelationsWorldTest::SetUp();
            MakeWorld("SWE = { }\nDAN = { }\nNAT = { }\nREB = { }\n", 7);
            _pInfantry = AddUnitType("infantry", 1);
            for (int iProvince = 1; iProvince <= 6; ++iProvince)
                Give(iProvince, iProvince == 4 || iProvince == 5 ? "DAN" : "SWE");
            Country("SWE").SetCapital(1);
            Country("DAN").SetCapital(4);
        }

        // An army of infantry regiments of these strengths (thousandths).
        void Army(const char* pTag, std::initializer_list<std::int32_t> aiStrengths)
        {
            CArmy* pArmy = RaiseUnit<CArmy>(pTag, 1, aiStrengths);
            for (CSubUnit* pSubUnit : pArmy->GetSubUnits())
                pSubUnit->SetUnitType(_pInfantry);
        }

        // An active war of the game state, and the relation records of its enemies.
        void War(std::initializer_list<const char*> apAttackers, std::initializer_list<const char*> apDefenders)
        {
            CWar* pWar = new CWar();
            for (const char* pTag : apAttackers)
                pWar->AddAttacker(Tag(pTag), false);
            for (const char* pTag : apDefenders)
                pWar->AddDefender(Tag(pTag), false);
            GetGameState().AddActiveWar(pWar);
            for (const char* pAttacker : apAttackers)
                for (const char* pDefender : apDefenders)
                    AtWar(pAttacker, pDefender);
        }

        static void HoldBy(int iProvince, const char* pTag)
        {
            Province(iProvince).SetController(Tag(pTag), GetGameState().GetDate(), false);
        }

        void Exhaust(const char* pTag, const char* pValue)
        {
            Reader("exhaustion.txt", std::string("war_exhaustion = ") + pValue)->ReadObject(Country(pTag));
        }

        CUnitType* _pInfantry = nullptr;
    };
}

TEST_F(CountryWarStanding, LandStrengthSumsTheLandRegiments)
{
    Army("SWE", {1000, 500});
    Army("SWE", {250});
    EXPECT_EQ(CFixedPoint::FromRaw(1750), Country("SWE").GetLandStrength());
    EXPECT_EQ(CFixedPoint(0), Country("DAN").GetLandStrength());
}

TEST_F(CountryWarStanding, ConfidenceFollowsTheRatioOfStrengthAndTheCapital)
{
    EXPECT_EQ(100, Country("SWE").GetWarConfidence());
    HoldBy(1, "DAN");
    EXPECT_EQ(50, Country("SWE").GetWarConfidence());
    HoldBy(1, "SWE");
    // Alone against a distant enemy of 200: 200 / 5 = 40, 10 / 50 is held at 0.34.
    War({"DAN"}, {"SWE"});
    Army("DAN", {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000});
    for (int i = 0; i < 19; ++i)
        Army("DAN", {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000});
    EXPECT_EQ(34, Country("SWE").GetWarConfidence());
    HoldBy(1, "DAN");
    EXPECT_EQ(17, Country("SWE").GetWarConfidence());
    // The stronger side is held at a ratio of 3.
    EXPECT_EQ(100, Country("DAN").GetWarConfidence());
}

TEST_F(CountryWarStanding, ConfidenceRoundsHalvesToTheEvenNumber)
{
    struct SCase
    {
        std::int32_t _iOwn;     // thousandths of a regiment, in two regiments
        int _iExpected;
    };
    // Without its capital the base is 50: ratios 1.09, 1.11, 1.07 and 1.13 give 54.5, 55.5,
    // 53.5 and 56.5.
    const SCase aCases[] = {{900, 54}, {1100, 56}, {700, 54}, {1300, 56}};
    War({"SWE"}, {"DAN"});
    HoldBy(1, "DAN");
    for (const SCase& test : aCases)
    {
        Army("SWE", {test._iOwn / 2, test._iOwn - test._iOwn / 2});
        EXPECT_EQ(test._iExpected, Country("SWE").GetWarConfidence()) << test._iOwn;
        for (CUnit* pUnit : std::vector<CUnit*>(Country("SWE").GetUnits().begin(), Country("SWE").GetUnits().end()))
        {
            Country("SWE").RemoveUnit(pUnit);
            delete pUnit;
        }
    }
}

TEST_F(CountryWarStanding, AlliesCountAFifthAndRebelsAndExhaustionCostPoints)
{
    HoldBy(1, "DAN");
    War({"SWE", "NAT"}, {"DAN"});
    Army("NAT", {1000, 1000, 1000, 1000, 1000});
    // (0 + 5 / 5 + 10) / 10 = 1.1 of 50.
    EXPECT_EQ(55, Country("SWE").GetWarConfidence());
    // Rebels hold one province against the two it controls: 50 points.
    HoldBy(6, "REB");
    EXPECT_EQ(5, Country("SWE").GetWarConfidence());
    HoldBy(6, "SWE");
    Exhaust("SWE", "3.5");
    EXPECT_EQ(55 - 17, Country("SWE").GetWarConfidence());
    Exhaust("SWE", "20");
    EXPECT_EQ(0, Country("SWE").GetWarConfidence());
    // A country that controls no province has no confidence.
    for (int iProvince : {2, 3, 6})
        HoldBy(iProvince, "DAN");
    Exhaust("SWE", "0");
    EXPECT_EQ(0, Country("SWE").GetWarConfidence());
}

TEST_F(CountryWarStanding, WithoutCoresAtWarTheCountryCountsAsOccupied)
{
    EXPECT_EQ(CFixedPoint(0), Country("SWE").GetOccupiedShare());
    War({"SWE"}, {"DAN"});
    EXPECT_EQ(CFixedPoint(1), Country("SWE").GetOccupiedShare());
    HoldBy(1, "DAN");
    EXPECT_EQ(CFixedPoint::FromRaw(1100), Country("SWE").GetOccupiedShare());
}

TEST_F(CountryWarStanding, ABeatenCountryIsAnnexedOnlyWhenItHoldsNothing)
{
    LoadReligions("christian = { catholic = { } } pagan = { animist = { annex = yes } }");
    EXPECT_FALSE(Country("SWE").CanAnnexConquered(Tag("DAN")));
    War({"SWE"}, {"DAN"});
    EXPECT_FALSE(Country("SWE").CanAnnexConquered(Tag("DAN")));
    HoldBy(4, "SWE");
    EXPECT_FALSE(Country("SWE").CanAnnexConquered(Tag("DAN")));
    // It still owns two provinces.
    HoldBy(5, "NAT");
    EXPECT_FALSE(Country("SWE").CanAnnexConquered(Tag("DAN")));
    Country("DAN").SetReligion(GetReligionDatabase()->Find("animist"));
    EXPECT_TRUE(Country("SWE").CanAnnexConquered(Tag("DAN")));
    Country("DAN").SetReligion(GetReligionDatabase()->Find("catholic"));
    Province(5).SetOwner(Tag("NAT"), GetGameState().GetDate(), false, false);
    EXPECT_TRUE(Country("SWE").CanAnnexConquered(Tag("DAN")));
    // Its capital held by a third country is not enough.
    HoldBy(4, "NAT");
    EXPECT_FALSE(Country("SWE").CanAnnexConquered(Tag("DAN")));
}

TEST_F(CountryWarStanding, DeadCountriesWithCoresOutsideTheCapitalCanBeReleased)
{
    Province(1).AddCore(Tag("REB"), false);
    Province(2).AddCore(Tag("DAN"), false);
    Province(2).AddCore(Tag("NAT"), false);
    Province(3).AddCore(Tag("SWE"), false);
    Province(3).AddCore(Tag("NAT"), false);
    EXPECT_EQ(std::vector<CCountryTag>{Tag("NAT")}, Country("SWE").GetReleasableCountries());
    EXPECT_TRUE(Country("SWE").CanReleaseCountries());
    War({"SWE"}, {"DAN"});
    EXPECT_FALSE(Country("SWE").CanReleaseCountries());
    EXPECT_FALSE(Country("DAN").CanReleaseCountries());
}
