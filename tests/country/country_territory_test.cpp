// The country's territory on the small world: the provinces report owner, controller and core
// changes to the countries' lists; the capital check chooses by weight and keeps a capital
// still owned; the core rules gain a city held long enough and lose an old claim.
#include "gamestate/smallworld.h"

#include "country/relation.h"
#include "database/culture.h"
#include "database/culturedatabase.h"
#include "database/gamelogchannel.h"

#include <string>

namespace
{
    class CountryTerritory : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            MakeProvinces(6);
            GetGameState().SetDate(CDate("1400.1.1"));
            // The small world's countries report their missing names as they load.
            _pLog->Clear();
        }

        void TearDown() override
        {
            CSmallWorldTest::TearDown();
            ReleaseCultureDatabase();
        }

        static bool Holds(const std::vector<int>& aiList, int iId)
        {
            return std::find(aiList.begin(), aiList.end(), iId) != aiList.end();
        }

        // A city of the country since today, by an owner entry in its history.
        static void Settle(int iProvince, const char* pTag)
        {
            Province(iProvince).SetOwner(Tag(pTag), GetGameState().GetDate(), true, false);
            Province(iProvince).SetCitySize(CFixedPoint(1000), false, false);
        }

        static void Advance(const char* pDate) { GetGameState().SetDate(CDate(pDate)); }
    };
}

TEST_F(CountryTerritory, ProvincesKeepTheCountriesListsInStep)
{
    Give(1, "SWE");
    Give(2, "SWE");
    EXPECT_EQ((std::vector<int>{1, 2}), Owned("SWE"));
    EXPECT_EQ((std::vector<int>{1, 2}), Country("SWE").GetControlledProvinces());
    EXPECT_TRUE(Country("SWE").Exists());
    EXPECT_FALSE(Country("DAN").Exists());

    // Occupied: the owner keeps it, the occupier controls it.
    Province(2).SetController(Tag("DAN"), GetGameState().GetDate(), false);
    EXPECT_EQ((std::vector<int>{1, 2}), Owned("SWE"));
    EXPECT_EQ((std::vector<int>{1}), Country("SWE").GetControlledProvinces());
    EXPECT_EQ((std::vector<int>{2}), Country("DAN").GetControlledProvinces());
    EXPECT_FALSE(Country("DAN").Exists());

    Province(3).AddCore(Tag("SWE"), false);
    Province(3).AddCore(Tag("DAN"), false);
    EXPECT_EQ((std::vector<int>{3}), Country("SWE").GetCores());
    Province(3).RemoveCore(Tag("SWE"), false);
    EXPECT_TRUE(Country("SWE").GetCores().empty());
    EXPECT_EQ((std::vector<int>{3}), Country("DAN").GetCores());

    // Twice in, once out.
    Country("SWE").AddOwnedProvince(1);
    EXPECT_EQ((std::vector<int>{1, 2}), Owned("SWE"));
    Country("SWE").RemoveCore(5);
    Province(1).SetOwner(Tag("DAN"), GetGameState().GetDate(), false, false);
    EXPECT_EQ((std::vector<int>{2}), Owned("SWE"));
    EXPECT_TRUE(Holds(Owned("DAN"), 1));
}

TEST_F(CountryTerritory, CapitalGoesToTheHeaviestOwnedProvinceFirstOfEquals)
{
    const struct
    {
        std::vector<std::pair<int, bool>> _aTaxAndCore;     // provinces 1, 2, ... in this order
        int _iCapital;
    } aCases[] = {
        {{{4, true}, {9, false}, {5, true}}, 3},    // 500, 10, 600
        {{{5, true}, {5, true}}, 1},                // the first of equals
        {{{0, false}, {0, true}}, 2},               // weights 1 and 100
        {{{0, false}}, 1},                          // base tax 0 still gives a capital
        {{{98, false}, {0, true}}, 2},              // 99 against 100
    };
    for (const auto& testCase : aCases)
    {
        CCountry& swe = Country("SWE");
        // The provinces of the case before go back to nobody.
        for (int i = 1; i < 6; ++i)
        {
            Province(i).RemoveCore(Tag("SWE"), false);
            Province(i).SetOwner(CCountryTag(), GetGameState().GetDate(), false, false);
        }
        swe.SetCapital(0);
        int iId = 1;
        for (const auto& province : testCase._aTaxAndCore)
        {
            Give(iId, "SWE", province.first);
            if (province.second)
                Province(iId).AddCore(Tag("SWE"), false);
            ++iId;
        }
        _pLog->Clear();
        swe.CheckCapital();
        EXPECT_EQ(testCase._iCapital, swe.GetCapital()) << testCase._aTaxAndCore.size();
        EXPECT_EQ(1u, Lines(_LOG_ERROR_).size());
        ASSERT_FALSE(Lines(_LOG_ERROR_).empty());
        EXPECT_EQ("SWE has NO capital defined.", Lines(_LOG_ERROR_).front());
    }
}

TEST_F(CountryTerritory, CapitalMovesOnlyWhenNoLongerOwned)
{
    CCountry& swe = Country("SWE");
    Give(1, "SWE", 2);
    Give(2, "SWE", 8);
    swe.SetCapital(1);
    swe.CheckCapital();
    EXPECT_EQ(1, swe.GetCapital());
    EXPECT_FALSE(swe.HasHistory());

    Province(1).SetOwner(Tag("DAN"), GetGameState().GetDate(), false, false);
    _pLog->Clear();
    swe.CheckCapital();
    EXPECT_EQ(2, swe.GetCapital());
    EXPECT_TRUE(swe.HasHistory());
    EXPECT_TRUE(Lines(_LOG_ERROR_).empty());

    // Without provinces the capital id stays; only a missing one is reported.
    Province(2).SetOwner(Tag("DAN"), GetGameState().GetDate(), false, false);
    swe.CheckCapital();
    EXPECT_EQ(2, swe.GetCapital());
    swe.SetCapital(0);
    swe.CheckCapital();
    EXPECT_EQ(0, swe.GetCapital());
    EXPECT_TRUE(Lines(_LOG_ERROR_).empty());

    // Ids outside the province list become 0.
    swe.SetCapital(6);
    EXPECT_EQ(0, swe.GetCapital());
    swe.SetCapital(5);
    EXPECT_EQ(5, swe.GetCapital());
}

TEST_F(CountryTerritory, OwnedCitiesBecomeCoresAfterTheYearsStrictly)
{
    CCountry& swe = Country("SWE");
    Settle(1, "SWE");
    // Owned as long, but no city.
    Province(2).SetOwner(Tag("SWE"), GetGameState().GetDate(), true, false);
    // A city without an owner entry in its history.
    Give(3, "SWE");
    Province(3).SetCitySize(CFixedPoint(1000), false, false);

    // 1400.1.1 + 25 years is not before 1425.1.1.
    Advance("1425.1.1");
    swe.UpdateCores(false);
    EXPECT_TRUE(swe.GetCores().empty());

    Advance("1425.1.2");
    swe.UpdateCores(false);
    EXPECT_EQ((std::vector<int>{1}), swe.GetCores());
    EXPECT_TRUE(Province(1).IsCore(Tag("SWE")));
    EXPECT_TRUE(Province(1).HasHistory());
    EXPECT_TRUE(Lines(_LOG_ERROR_).empty());
}

TEST_F(CountryTerritory, CheckOnlyStillChangesTheCoresAndLogsInsteadOfMessages)
{
    CCountry& swe = Country("SWE");
    Settle(4, "SWE");
    Advance("1430.1.1");
    _pLog->Clear();
    swe.UpdateCores(true);
    EXPECT_EQ((std::vector<int>{4}), swe.GetCores());
    ASSERT_EQ(1u, Lines(_LOG_ERROR_).size());
    EXPECT_EQ("SWE has #4 specified as non-core but it has been owned for enough years already.", Lines(_LOG_ERROR_)[0]);
}

TEST_F(CountryTerritory, OldClaimsAreLostUnlessKinOrFoughtOver)
{
    std::unique_ptr<CPersistentReader> pReader =
        Reader("cultures.txt", "scandinavian = { swedish danish }\ngermanic = { saxon }\n");
    GetCultureDatabase()->Load(*pReader);
    CCountry& swe = Country("SWE");
    swe.SetPrimaryCulture(GetCultureDatabase()->Find("swedish"));
    // The rules run only for a country that exists.
    Give(5, "SWE");
    // Province 1: a Saxon claim; 2: a Danish one (kin); 3: a Saxon one whose owner fought us
    // lately. All owned by Denmark now, all claimed (history entries) today.
    const char* apCultures[] = {"saxon", "danish", "saxon"};
    for (int iId = 1; iId <= 3; ++iId)
    {
        Province(iId).SetCulture(GetCultureDatabase()->Find(apCultures[iId - 1]), false);
        Province(iId).SetOwner(Tag("DAN"), GetGameState().GetDate(), false, false);
        Province(iId).AddCore(Tag("SWE"), true);
    }
    EXPECT_EQ((std::vector<int>{1, 2, 3}), swe.GetCores());

    // Fifty years of country define 7 after the claim: not yet on the day itself.
    Advance("1450.1.1");
    swe.UpdateCores(false);
    EXPECT_EQ((std::vector<int>{1, 2, 3}), swe.GetCores());

    swe.GetRelation(Tag("DAN").GetIndex())->SetLastWar(CDate("1420.1.1"));
    Advance("1450.1.2");
    swe.UpdateCores(false);
    // The recent war keeps every claim on that owner, kin or not.
    EXPECT_EQ((std::vector<int>{1, 2, 3}), swe.GetCores());
    Advance("1470.1.2");
    swe.UpdateCores(false);
    EXPECT_EQ((std::vector<int>{2}), swe.GetCores());
    EXPECT_FALSE(Province(1).IsCore(Tag("SWE")));
    EXPECT_TRUE(Province(2).IsCore(Tag("SWE")));
}
