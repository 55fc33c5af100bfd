#include "gamestate/smallworld.h"

#include "database/religion.h"
#include "database/religiondatabase.h"
#include "database/technologydatabase.h"
#include "database/technologygroup.h"

// Knowledge of a province spreads to the countries of the technology group after 50 years and
// to those of the religion after 100; a new game runs the spread until it settles and lets
// every country find the capitals of the owners it knows.
namespace
{
    class DiscoverySpreadTest : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            LoadTechnologyGroups("western = 1.0 eastern = 0.8");
            LoadReligions("christian = { catholic = { } orthodox = { } } pagan = { animist = { annex = yes } }");
            // AAA and BBB own a province each so that they exist; CCC owns nothing.
            MakeWorld("AAA = { } BBB = { } CCC = { }", 8);
            _pWestern = GetTechnologyDatabase()->FindGroup("western");
            _pEastern = GetTechnologyDatabase()->FindGroup("eastern");
            _pCatholic = GetReligionDatabase()->Find("catholic");
            _pAnimist = GetReligionDatabase()->Find("animist");
            ASSERT_NE(nullptr, _pWestern);
            ASSERT_NE(nullptr, _pEastern);
            ASSERT_NE(nullptr, _pCatholic);
            ASSERT_NE(nullptr, _pAnimist);
            Setup("AAA", _pEastern, _pCatholic, 1);
            Setup("BBB", _pWestern, _pCatholic, 2);
            Setup("CCC", _pWestern, _pCatholic, 0);
        }

        // A country with its group and religion, owning its capital unless that is 0.
        void Setup(const char* pTag, CTechnologyGroup* pGroup, CReligion* pReligion, int iCapital)
        {
            Country(pTag).SetTechnologyGroup(pGroup);
            Country(pTag).SetReligion(pReligion);
            if (iCapital == 0)
                return;
            Province(iCapital).SetOwner(Tag(pTag), CDate(), false, false);
            Country(pTag).SetCapital(iCapital);
            Province(iCapital).SetDiscoveredBy(Tag(pTag), true);
        }

        void SetToday(const char* pDate) { GetGameState().SetDate(CDate(pDate)); }

        CTechnologyGroup* _pWestern = nullptr;
        CTechnologyGroup* _pEastern = nullptr;
        CReligion* _pCatholic = nullptr;
        CReligion* _pAnimist = nullptr;
    };
}

TEST_F(DiscoverySpreadTest, TheGroupFindsAProvinceFiftyYearsAfterItWasFound)
{
    CProvince& province = Province(5);
    province.SetDiscoveryDate(_pWestern, CDate("1500.1.1"), false);

    SetToday("1549.12.31");
    province.SpreadDiscovery(false);
    EXPECT_FALSE(province.IsDiscoveredBy(Tag("BBB")));

    SetToday("1550.1.1");
    province.SpreadDiscovery(false);
    EXPECT_TRUE(province.IsDiscoveredBy(Tag("BBB")));
    // Another group learns nothing from it, and a country that owns nothing is left out.
    EXPECT_FALSE(province.IsDiscoveredBy(Tag("AAA")));
    EXPECT_FALSE(province.IsDiscoveredBy(Tag("CCC")));
    EXPECT_EQ(CDate("1500.1.1"), province.GetDiscoveryDate(_pWestern));
}

TEST_F(DiscoverySpreadTest, TheReligionLearnsTheDayTheGroupsKnowledgeArrived)
{
    CProvince& province = Province(5);
    province.SetDiscoveryDate(_pWestern, CDate("1500.1.1"), false);
    SetToday("1560.3.1");
    province.SpreadDiscovery(false);
    ASSERT_TRUE(province.IsDiscoveredBy(Tag("BBB")));
    EXPECT_EQ(CDate("1550.1.1"), province.GetReligionDiscoveryDate(_pCatholic));
}

TEST_F(DiscoverySpreadTest, TheReligionFindsItAHundredYearsOnAndTellsTheGroup)
{
    CProvince& province = Province(5);
    province.SetReligionDiscoveryDate(_pCatholic, CDate("1400.6.1"), false);

    SetToday("1500.5.31");
    province.SpreadDiscovery(false);
    EXPECT_FALSE(province.IsDiscoveredBy(Tag("AAA")));

    SetToday("1500.6.1");
    province.SpreadDiscovery(false);
    EXPECT_TRUE(province.IsDiscoveredBy(Tag("AAA")));
    EXPECT_TRUE(province.IsDiscoveredBy(Tag("BBB")));

    // The group takes the day the religion's knowledge arrived, not today.
    CProvince& other = Province(6);
    other.SetReligionDiscoveryDate(_pCatholic, CDate("1400.6.1"), false);
    SetToday("1520.1.1");
    other.SpreadDiscovery(false);
    EXPECT_TRUE(other.IsDiscoveredBy(Tag("AAA")));
    EXPECT_EQ(CDate("1500.6.1"), other.GetDiscoveryDate(_pEastern));
}

TEST_F(DiscoverySpreadTest, AnAnnexingReligionSpreadsNothing)
{
    Country("AAA").SetReligion(_pAnimist);
    CProvince& province = Province(5);
    province.SetReligionDiscoveryDate(_pAnimist, CDate("1300.1.1"), false);
    SetToday("1600.1.1");
    province.SpreadDiscovery(false);
    EXPECT_FALSE(province.IsDiscoveredBy(Tag("AAA")));
}

TEST_F(DiscoverySpreadTest, TheEarliestDatesOfTheHistoryDoNotReachTheReligion)
{
    // A province known to the group since the first day of history.
    CProvince& province = Province(5);
    province.SetDiscoveryDate(_pWestern, CDate("1.1.1"), false);
    SetToday("1453.5.30");
    province.SpreadDiscovery(true);
    EXPECT_TRUE(province.IsDiscoveredBy(Tag("BBB")));
    EXPECT_EQ(CDate("1453.5.30"), province.GetReligionDiscoveryDate(_pCatholic));
}

TEST_F(DiscoverySpreadTest, NothingSpreadsFromAProvinceNobodyFound)
{
    SetToday("9000.1.1");
    for (int i = 0; i < 8; ++i)
        Province(i).SpreadDiscovery(false);
    for (int i = 3; i < 8; ++i)
    {
        EXPECT_FALSE(Province(i).IsDiscoveredBy(Tag("AAA"))) << i;
        EXPECT_FALSE(Province(i).IsDiscoveredBy(Tag("BBB"))) << i;
    }
}

TEST_F(DiscoverySpreadTest, FindingAnOwnedProvinceFindsItsOwnersCapital)
{
    // 6 belongs to AAA, whose capital is 1; BBB's group found 6 long ago.
    Province(6).SetOwner(Tag("AAA"), CDate(), false, false);
    Province(6).SetDiscoveryDate(_pWestern, CDate("1300.1.1"), false);
    SetToday("1453.5.30");
    Province(6).SpreadDiscovery(false);
    EXPECT_TRUE(Province(6).IsDiscoveredBy(Tag("BBB")));
    EXPECT_TRUE(Province(1).IsDiscoveredBy(Tag("BBB")));
}

TEST_F(DiscoverySpreadTest, ANewGameLetsKnowledgeCrossFromGroupToReligion)
{
    // The western group found 5 and 6 in 1300: BBB has them by 1350, and its religion with
    // it, so AAA (eastern, catholic) has them by 1450. AAA comes first in the country order,
    // so one pass does not reach it; the new game's passes do.
    SetToday("1453.5.30");
    Province(5).SetDiscoveryDate(_pWestern, CDate("1300.1.1"), false);
    Province(5).SpreadDiscovery(true);
    EXPECT_TRUE(Province(5).IsDiscoveredBy(Tag("BBB")));
    EXPECT_FALSE(Province(5).IsDiscoveredBy(Tag("AAA")));

    Province(6).SetDiscoveryDate(_pWestern, CDate("1300.1.1"), false);
    SpreadDiscoveryForNewGame();
    EXPECT_TRUE(Province(6).IsDiscoveredBy(Tag("BBB")));
    EXPECT_TRUE(Province(6).IsDiscoveredBy(Tag("AAA")));
    EXPECT_EQ(CDate("1450.1.1"), Province(6).GetDiscoveryDate(_pEastern));
    EXPECT_FALSE(Province(6).IsDiscoveredBy(Tag("CCC")));
}

TEST_F(DiscoverySpreadTest, ANewGameMakesEveryCountryKnowTheCapitalsOfTheOwnersItKnows)
{
    // AAA knows BBB's province 3, set by the history without BBB's capital 2.
    Province(3).SetOwner(Tag("BBB"), CDate(), false, false);
    Province(3).SetDiscoveredBy(Tag("AAA"), true);
    SetToday("1453.5.30");
    ASSERT_FALSE(Province(2).IsDiscoveredBy(Tag("AAA")));
    SpreadDiscoveryForNewGame();
    EXPECT_TRUE(Province(2).IsDiscoveredBy(Tag("AAA")));
    EXPECT_EQ(CDate("1453.5.30"), Province(2).GetDiscoveryDate(_pEastern));
    // Nothing else was found along the way.
    EXPECT_FALSE(Province(1).IsDiscoveredBy(Tag("BBB")));
    EXPECT_FALSE(Province(4).IsDiscoveredBy(Tag("AAA")));
}

TEST_F(DiscoverySpreadTest, AFindingInAWalkReachesTheCountriesAfterItThere)
{
    // CCC comes after BBB and AAA before it. What one country's finding sets (the religion's
    // date by the group, the group's by the religion) reaches those after it in the same walk.
    CReligion* pOrthodox = GetReligionDatabase()->Find("orthodox");
    ASSERT_NE(nullptr, pOrthodox);
    struct SCase
    {
        const char* pName;
        int iProvince;
        bool bWesternKnown;         // else the catholics know it since 1400.6.1
        const char* pToday;
        CReligion* pCccReligion;
        bool bAaa, bBbb, bCcc;
    };
    const SCase aCases[] = {
        // BBB finds it by its group in 1550 and tells the catholics: CCC, eastern and catholic,
        // follows a hundred years on; AAA alike, but it came first.
        {"group to religion, arrived", 4, true, "1650.1.1", _pCatholic, false, true, true},
        {"group to religion, not yet", 5, true, "1649.12.31", _pCatholic, false, true, false},
        // AAA finds it by its religion in 1500 and tells the eastern group: CCC, eastern and
        // orthodox, follows fifty years on.
        {"religion to group, arrived", 6, false, "1550.6.1", pOrthodox, true, true, true},
        {"religion to group, not yet", 7, false, "1550.5.31", pOrthodox, true, true, false},
    };
    Setup("CCC", _pEastern, _pCatholic, 3);
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pName);
        Country("CCC").SetReligion(c.pCccReligion);
        CProvince& province = Province(c.iProvince);
        if (c.bWesternKnown)
            province.SetDiscoveryDate(_pWestern, CDate("1500.1.1"), false);
        else
            province.SetReligionDiscoveryDate(_pCatholic, CDate("1400.6.1"), false);
        SetToday(c.pToday);
        province.SpreadDiscovery(false);
        EXPECT_EQ(c.bAaa, province.IsDiscoveredBy(Tag("AAA")));
        EXPECT_EQ(c.bBbb, province.IsDiscoveredBy(Tag("BBB")));
        EXPECT_EQ(c.bCcc, province.IsDiscoveredBy(Tag("CCC")));
    }
}
