// Manpower and envoys on the small world: the maximum and the monthly gain count only the
// provinces the country both controls and owns; manpower never falls below 0; envoys are
// fractional stocks within 0 and 5, kept and saved by kind.
#include "country/countrytest.h"
#include "gamestate/smallworld.h"

#include "country/envoycount.h"
#include "database/staticmodifierdatabase.h"
#include "foundation/keywords.h"

namespace
{
    class CountryManpowerEnvoys : public CSmallWorldTest
    {
    protected:
        // A province of the owner with that manpower, controlled by the controller.
        static void Muster(int iProvince, const char* pOwner, const char* pController, int iManpower)
        {
            Give(iProvince, pOwner);
            Province(iProvince).SetController(Tag(pController), GetGameState().GetDate(), false);
            Province(iProvince).SetManpower(CFixedPoint(iManpower), false);
        }
    };
}

TEST_F(CountryManpowerEnvoys, OnlyProvincesHeldAndOwnedCount)
{
    CCountry& swe = Country("SWE");
    swe.UpdateMaxManpower();
    EXPECT_EQ(1000, swe.GetMaxManpower().GetRaw());     // never below 1
    EXPECT_EQ(0, swe.GetMonthlyManpowerGain().GetRaw());

    Muster(1, "SWE", "SWE", 96);
    Muster(2, "SWE", "DAN", 800);     // occupied by Denmark
    Muster(3, "DAN", "SWE", 800);     // Danish, occupied by us
    swe.UpdateMaxManpower();
    // 96 at the goods output of 1 in 8 gives 12; military define 5 (2) for the maximum only.
    EXPECT_EQ(24000, swe.GetMaxManpower().GetRaw());
    EXPECT_EQ(1000, swe.GetMonthlyManpowerGain().GetRaw());
    Country("DAN").UpdateMaxManpower();
    EXPECT_EQ(1000, Country("DAN").GetMaxManpower().GetRaw());
}

TEST_F(CountryManpowerEnvoys, ManpowerNeverFallsBelowZero)
{
    CCountry& swe = Country("SWE");
    swe.SetManpower(CFixedPoint(-3));
    EXPECT_EQ(0, swe.GetManpower().GetRaw());
    swe.AddManpower(CFixedPoint(7));
    swe.AddManpower(CFixedPoint(-100));
    EXPECT_EQ(0, swe.GetManpower().GetRaw());
    swe.AddManpower(CFixedPoint(1000));
    EXPECT_EQ(1000000, swe.GetManpower().GetRaw());
}

TEST_F(CountryManpowerEnvoys, EnvoyStocksStayWithinZeroAndFive)
{
    CEnvoyCount fresh(3, _KEYWORD_SPIES_);
    EXPECT_EQ(0, fresh.GetCount().GetRaw());
    const struct { std::int32_t _iFrom, _iDelta, _iTo; } aCases[] = {
        {4500, 1000, 5000}, {400, -1000, 0}, {0, 83, 83}, {4950, 100, 5000}, {2500, -1000, 1500}};
    for (const auto& testCase : aCases)
    {
        CEnvoyCount count(1, _KEYWORD_MERCHANTS_);
        count.SetCount(CFixedPoint::FromRaw(testCase._iFrom));
        count.AddCount(CFixedPoint::FromRaw(testCase._iDelta));
        EXPECT_EQ(testCase._iTo, count.GetCount().GetRaw()) << testCase._iFrom << " " << testCase._iDelta;
    }

    CCountry& swe = Country("SWE");
    swe.UseEnvoy(0);
    EXPECT_EQ(0, swe.GetEnvoys(0).GetRaw());
    swe.AddEnvoys(1, CFixedPoint(7));
    EXPECT_EQ(5000, swe.GetEnvoys(1).GetRaw());
    swe.UseEnvoy(1);
    EXPECT_EQ(4000, swe.GetEnvoys(1).GetRaw());
}

TEST_F(CountryManpowerEnvoys, EnvoysAreSavedByKindAndReadWithinTheirLimits)
{
    CCountry& swe = Country("SWE");
    CTextSource block("spies = 7 diplomats = -2 merchants = 1.25 colonists = 0.083\n");
    (*block).ReadObject(swe);
    // Kind 1 is merchants whatever the order of the modifier kinds.
    EXPECT_EQ(83, swe.GetEnvoys(0).GetRaw());
    EXPECT_EQ(1250, swe.GetEnvoys(1).GetRaw());
    EXPECT_EQ(0, swe.GetEnvoys(2).GetRaw());
    EXPECT_EQ(5000, swe.GetEnvoys(3).GetRaw());
    EXPECT_EQ(0, swe.GetEnvoys(4).GetRaw());

    const std::string sSaved = WriteMembersText(swe);
    Country("DAN").Reset();
    CTextSource again(sSaved);
    (*again).ReadObject(Country("DAN"));
    for (int i = 0; i < CCountry::_ENVOY_COUNT_; ++i)
        EXPECT_EQ(swe.GetEnvoys(i).GetRaw(), Country("DAN").GetEnvoys(i).GetRaw()) << i;
}

TEST_F(CountryManpowerEnvoys, TheMonthGrowsPoolsAndTraditionsAndWearsOffPrestigeAndExhaustion)
{
    GetStaticModifierDatabase()->Load(*Reader("static_modifiers.txt",
                                              "base_values = { colonists = 1.2 merchants = 2.4 army_tradition = 0.5 "
                                              "prestige_decay = 0.05 war_exhaustion = -0.5 max_war_exhaustion = 10 }\n"));
    CCountry& swe = Country("SWE");
    CTextSource block("colonists = 4.95 army_tradition = 0.99 prestige = 0.5 war_exhaustion = 0.3 manpower = 3\n");
    (*block).ReadObject(swe);
    swe.MonthlyUpdate();
    EXPECT_EQ(5000, swe.GetEnvoys(0).GetRaw());         // 4.95 + 0.1 stops at 5
    EXPECT_EQ(200, swe.GetEnvoys(1).GetRaw());          // merchants by name, not the next kind
    EXPECT_EQ(0, swe.GetEnvoys(2).GetRaw());
    EXPECT_EQ(1000, swe.GetArmyTradition().GetRaw());   // 0.99 + 0.041, never more than 1
    EXPECT_EQ(498, swe.GetPrestige().GetRaw());         // 0.5 x (1 - 0.004)
    EXPECT_EQ(0, swe.GetWarExhaustion().GetRaw());      // the whole monthly value, floored at 0
    // Above the maximum of 1 (no provinces): kept, not cut.
    EXPECT_EQ(1000, swe.GetMaxManpower().GetRaw());
    EXPECT_EQ(3000, swe.GetManpower().GetRaw());
    ReleaseStaticModifierDatabase();
}
