#include "gamestate/smallworld.h"

#include "database/technologystate.h"
#include "database/technologytable.h"
#include "military/army.h"
#include "military/navy.h"
#include "province/port.h"

// Owner, controller and cores of a province, and the countries' owned-province lists that
// follow them.
namespace
{
    class ProvinceOwnershipTest : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            MakeWorld("AAA = { } BBB = { }", 6);
        }

        CDate Today() const { return GetGameState().GetDate(); }
    };
}

TEST_F(ProvinceOwnershipTest, HandOverMovesTheProvinceBetweenTheOwnedLists)
{
    Province(1).SetOwner(Tag("AAA"), Today(), false, false);
    Province(2).SetOwner(Tag("AAA"), Today(), false, false);
    Province(3).SetOwner(Tag("BBB"), Today(), false, false);

    Province(2).ChangeOwner(Tag("BBB"), Today(), false);

    EXPECT_EQ(std::vector<int>({1}), Owned("AAA"));
    EXPECT_EQ(std::vector<int>({3, 2}), Owned("BBB"));
    EXPECT_EQ(Tag("BBB"), Province(2).GetOwnerTag());
    EXPECT_EQ(Tag("BBB"), Province(2).GetControllerTag());

    // Back to nobody: the last owner's list loses it, nobody gains it.
    Province(2).ChangeOwner(CCountryTag(), Today(), false);
    EXPECT_EQ(std::vector<int>({3}), Owned("BBB"));
    EXPECT_TRUE(Country("AAA").Exists());
}

TEST_F(ProvinceOwnershipTest, TheSameOwnerTwiceIsListedOnce)
{
    Province(4).SetOwner(Tag("AAA"), Today(), false, false);
    Province(4).SetOwner(Tag("AAA"), Today(), false, false);
    Province(4).ChangeOwner(Tag("AAA"), Today(), false);
    EXPECT_EQ(std::vector<int>({4}), Owned("AAA"));
}

TEST_F(ProvinceOwnershipTest, SkippingTheListsLeavesBothCountriesAsTheyWere)
{
    Province(1).SetOwner(Tag("AAA"), Today(), false, false);
    Province(1).SetOwner(Tag("BBB"), Today(), false, true);
    EXPECT_EQ(Tag("BBB"), Province(1).GetOwnerTag());
    EXPECT_EQ(std::vector<int>({1}), Owned("AAA"));
    EXPECT_TRUE(Owned("BBB").empty());
}

TEST_F(ProvinceOwnershipTest, AnOwnerOfAnUncontrolledProvinceAlsoControlsIt)
{
    Province(1).SetOwner(Tag("AAA"), Today(), false, false);
    EXPECT_EQ(Tag("AAA"), Province(1).GetControllerTag());

    // An occupation keeps the owner.
    Province(1).SetController(Tag("BBB"), Today(), false);
    EXPECT_EQ(Tag("AAA"), Province(1).GetOwnerTag());
    EXPECT_EQ(Tag("BBB"), Province(1).GetControllerTag());

    // The placeholder is no country: it neither controls nor is listed.
    const CCountryTag placeholder = GetCountryDatabase()->FindTag("XXX");
    ASSERT_TRUE(placeholder.IsXXX());
    Province(2).SetOwner(placeholder, Today(), false, false);
    EXPECT_TRUE(Province(2).GetControllerTag().IsNull());

    // A controller of an unowned province becomes its owner.
    Province(3).SetController(Tag("BBB"), Today(), false);
    EXPECT_EQ(Tag("BBB"), Province(3).GetOwnerTag());
    EXPECT_EQ(std::vector<int>({3}), Owned("BBB"));
}

TEST_F(ProvinceOwnershipTest, ASecondOrAMissingCoreIsLoggedAndChangesNothing)
{
    Province(5).AddCore(Tag("AAA"), false);
    Province(5).AddCore(Tag("BBB"), false);
    Province(5).AddCore(Tag("AAA"), false);
    ASSERT_EQ(2u, Province(5).GetCores().size());
    EXPECT_EQ(Tag("AAA"), Province(5).GetCores()[0]);
    EXPECT_EQ(Tag("BBB"), Province(5).GetCores()[1]);

    Province(5).RemoveCore(Tag("AAA"), false);
    Province(5).RemoveCore(Tag("AAA"), false);
    ASSERT_EQ(1u, Province(5).GetCores().size());
    EXPECT_FALSE(Province(5).IsCore(Tag("AAA")));
    EXPECT_TRUE(Province(5).IsCore(Tag("BBB")));

    std::vector<std::string> aFailures;
    for (const std::string& sLine : Lines(_LOG_ERROR_))
        if (sLine.rfind("Failed", 0) == 0)
            aFailures.push_back(sLine);
    EXPECT_EQ(std::vector<std::string>({"Failed to set prov 5 as core for AAA, it is allready core!",
                                        "Failed to remove prov 5 as core for AAA, it hasnt got it!"}),
              aFailures);
}

TEST_F(ProvinceOwnershipTest, CoresCompareByCountryIndexOnly)
{
    Province(1).AddCore(Tag("AAA"), false);
    EXPECT_TRUE(Province(1).IsCore(CCountryTag("ZZZ", Tag("AAA").GetIndex())));
    EXPECT_FALSE(Province(1).IsCore(Tag("BBB")));
}

TEST_F(ProvinceOwnershipTest, APortCountsOnlyForAProvinceOwnedByACountry)
{
    CPort* pPort = new CPort(&Province(2), 5);
    Province(2).SetPort(pPort);
    EXPECT_EQ(5, Province(2).GetPort()->GetSeaZone());
    EXPECT_FALSE(Province(2).HasPort());
    Province(2).SetOwner(Tag("AAA"), Today(), false, false);
    EXPECT_TRUE(Province(2).HasPort());
}

TEST_F(ProvinceOwnershipTest, ARemovedUnitLeavesTheProvinceAndItsPort)
{
    Province(2).CreatePort(5);
    const CList<CNavy*>& harbour = Province(2).GetPort()->GetNavies();
    CArmy army;
    CNavy navy;
    Province(2).AddUnit(&army);
    Province(2).AddUnit(&navy);
    Province(2).AddUnit(&army);
    EXPECT_EQ(2, Province(2).GetUnits().GetCount());
    ASSERT_EQ(1, harbour.GetCount());
    EXPECT_EQ(&navy, harbour.GetHead()->GetValue());

    Province(2).RemoveUnit(&navy);
    EXPECT_EQ(1, Province(2).GetUnits().GetCount());
    EXPECT_EQ(&army, Province(2).GetUnits().GetHead()->GetValue());
    EXPECT_TRUE(harbour.IsEmpty());
    Province(2).RemoveUnit(&army);
    EXPECT_TRUE(Province(2).GetUnits().IsEmpty());
}

TEST_F(ProvinceOwnershipTest, TheCountryAnswersFromItsProvinces)
{
    Province(1).SetOwner(Tag("AAA"), Today(), false, false);
    Province(2).SetOwner(Tag("AAA"), Today(), false, false);
    Province(1).SetBaseTax(CFixedPoint(3), false);
    Province(2).SetBaseTax(CFixedPoint::FromRaw(2500), false);
    EXPECT_EQ(CFixedPoint::FromRaw(5500), Country("AAA").GetSummedTax());

    EXPECT_EQ(nullptr, Country("AAA").GetCapitalProvince());
    Country("AAA").SetCapital(6);
    EXPECT_EQ(nullptr, Country("AAA").GetCapitalProvince());
    Country("AAA").SetCapital(2);
    EXPECT_EQ(&Province(2), Country("AAA").GetCapitalProvince());

    // Without a map every province is on no continent, so every owned port counts, as the
    // monthly statistics count them.
    Country("AAA").UpdateStatistics();
    EXPECT_EQ(0, Country("AAA").GetConnectedPortCount());
    Province(1).SetPort(new CPort(&Province(1), 5));
    Country("AAA").UpdateStatistics();
    EXPECT_EQ(1, Country("AAA").GetConnectedPortCount());
}

TEST_F(ProvinceOwnershipTest, ANewOwnerInTheRunningGameDiscoversTheProvinceAndItsSeaZone)
{
    Province(2).CreatePort(5);
    Province(2).SetOwner(Tag("AAA"), Today(), false, false);
    Province(2).Discover(Tag("AAA"), Today(), false, false);

    // Handed over while the world is set up: discovery stays as the history has it.
    Province(2).ChangeOwner(Tag("BBB"), Today(), false);
    EXPECT_FALSE(Province(2).IsDiscoveredBy(Tag("BBB")));
    EXPECT_FALSE(Province(5).IsDiscoveredBy(Tag("BBB")));

    // Handed over in play (a peace, an annexation): the receiver finds what it now owns.
    Province(2).ChangeOwner(Tag("AAA"), Today(), false);
    GetGameState().SetNotifyScreen(true);
    Province(2).ChangeOwner(Tag("BBB"), Today(), true);
    GetGameState().SetNotifyScreen(false);
    EXPECT_TRUE(Province(2).IsDiscoveredBy(Tag("BBB")));
    EXPECT_TRUE(Province(5).IsDiscoveredBy(Tag("BBB")));
}

// A country without land that gets a province in play rises again: its levels are of the year
// it fell, so it takes up the levels of the land's last owner where they are higher. A change
// of the history, a country that holds land already, and land from nobody or the rebels leave
// its own levels.
TEST_F(ProvinceOwnershipTest, ACountryRisingAgainInPlayTakesUpTheLevelsOfItsLandsLastOwner)
{
    LoadTechnology("tables = { land = { technology = { average_year = 1400 } technology = { average_year = 1410 }\n"
                   "                    technology = { average_year = 1420 } technology = { average_year = 1430 } } }\n"
                   "groups = { }\n");
    // After the tables, so that every country's state keeps one for them.
    MakeWorld("AAA = { } BBB = { } CCC = { } DDD = { } REB = { }", 6);
    const CTechnologyTable* pLand = GetTechnologyDatabase()->GetTable(0);
    ASSERT_NE(nullptr, pLand);
    auto level = [pLand](const char* pTag) { return Country(pTag).GetTechnology()->GetLevel(pLand); };
    Country("AAA").GetTechnology()->SetLevel(pLand, 2, false);
    Country("CCC").GetTechnology()->SetLevel(pLand, 1, false);
    Country("DDD").GetTechnology()->SetLevel(pLand, 3, false);
    for (int i : {1, 2})
        Province(i).SetOwner(Tag("AAA"), Today(), false, false);
    Province(3).SetOwner(Tag("CCC"), Today(), false, false);
    Province(5).SetOwner(Tag("REB"), Today(), false, false);

    Province(1).ChangeOwner(Tag("BBB"), Today(), false);
    EXPECT_EQ(0, level("BBB")) << "a change of the history";
    Province(1).ChangeOwner(Tag("AAA"), Today(), false);

    Province(1).ChangeOwner(Tag("BBB"), Today(), true);
    EXPECT_EQ(2, level("BBB")) << "rises from the land of AAA";
    Province(2).ChangeOwner(Tag("CCC"), Today(), true);
    EXPECT_EQ(1, level("CCC")) << "holds land already";
    Province(3).ChangeOwner(Tag("DDD"), Today(), true);
    EXPECT_EQ(3, level("DDD")) << "never falls to the land's owner";
    // Without land again, and behind again: the rebels' land gives nothing.
    Province(1).ChangeOwner(Tag("CCC"), Today(), false);
    ASSERT_FALSE(Country("BBB").Exists());
    Country("BBB").GetTechnology()->SetLevel(pLand, 0, false);
    Province(5).ChangeOwner(Tag("BBB"), Today(), true);
    EXPECT_EQ(0, level("BBB")) << "rises from the rebels' land";
}
