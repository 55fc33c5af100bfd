// A country's reset and its start of a new game on the small world: the reset's defaults; the
// years since 1453 that the start counts (January a twelfth before its year); the start's
// inflation, stability, treasury, traditions, prestige, manpower and relations, at peace and
// at war.
#include "country/countrytest.h"
#include "gamestate/smallworld.h"

#include "country/loan.h"
#include "country/relation.h"
#include "database/technologystate.h"
#include "military/war.h"

#include <string>

namespace
{
    class CountryResetInitTest : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            GetGameState().SetDate(CDate("1500.3.1"));
            LoadBaseValues("global_tax_modifier = 1 global_manpower = 2");
        }

        static void ReadInto(CCountry& country, const std::string& sText)
        {
            CTextSource block(sText);
            (*block).ReadObject(country);
        }

        // Sweden (yearly tax 120) and Denmark, each with its capital, Denmark's known to
        // Sweden, their modifiers and manpower rebuilt as the start of a game leaves them.
        void PrepareStart()
        {
            Give(1, "SWE", 120);
            Give(2, "DAN", 24);
            Country("SWE").SetCapital(1);
            Country("DAN").SetCapital(2);
            Province(2).SetDiscoveredBy(Tag("SWE"), true);
            for (const char* pTag : {"SWE", "DAN"})
            {
                Country(pTag).UpdateStatistics();
                Country(pTag).UpdateModifiers();
                Country(pTag).UpdateMaxManpower();
            }
        }

        void SetAtWar(CWar& war)
        {
            Country("SWE").GetRelation(Tag("DAN").GetIndex())->SetWar(&war);
            Country("DAN").GetRelation(Tag("SWE").GetIndex())->SetWar(&war);
        }

        void EndWar()
        {
            Country("SWE").GetRelation(Tag("DAN").GetIndex())->SetWar(nullptr);
            Country("DAN").GetRelation(Tag("SWE").GetIndex())->SetWar(nullptr);
        }
    };
}

TEST_F(CountryResetInitTest, TheResetPutsThePerGameValuesBackToTheirDefaults)
{
    CCountry& swe = Country("SWE");
    Give(1, "SWE", 10);
    ReadInto(swe, "treasury = 50 current_income = 3 stability = 2 stability_investment = 7 inflation = 4 "
                  "land_maintenance = 0.5 naval_maintenance = 0.25 war_exhaustion = 2 army_tradition = 0.5 "
                  "navy_tradition = 0.4 badboy = 3 prestige = 0.4 estimated_monthly_income = 7 loan_size = 300 "
                  "manpower = 5 cancelled_loans = 2 distribution = { 0.5 0.3 } "
                  "loan = { interest = 12 amount = 100 expiry_date = 1501.1.1 }");
    swe.SetEnvoys(3, CFixedPoint(4));
    swe.UpdateMaxManpower();
    swe.GetLedger().AddIncome(0, CFixedPoint(5));
    swe.GetRelation(Tag("DAN").GetIndex())->SetValue(CFixedPoint(150));

    swe.Reset();

    const struct { const char* pName; std::int32_t iValue; std::int32_t iDefault; } aCases[] = {
        {"treasury", swe.GetTreasury().GetRaw(), 0},
        {"current income", swe.GetCurrentIncome().GetRaw(), 0},
        {"estimated income", swe.GetEstimatedMonthlyIncome().GetRaw(), 0},
        {"stability", swe.GetStability().GetRaw(), 0},
        {"stability investment", swe.GetStabilityInvestment().GetRaw(), 0},
        {"inflation", swe.GetInflation().GetRaw(), 0},
        {"land maintenance", swe.GetLandMaintenance().GetRaw(), 1000},
        {"naval maintenance", swe.GetNavalMaintenance().GetRaw(), 1000},
        {"war exhaustion", swe.GetWarExhaustion().GetRaw(), 0},
        {"army tradition", swe.GetArmyTradition().GetRaw(), 0},
        {"navy tradition", swe.GetNavyTradition().GetRaw(), 0},
        {"badboy", swe.GetBadboy().GetRaw(), 0},
        {"prestige", swe.GetPrestige().GetRaw(), 0},
        {"manpower", swe.GetManpower().GetRaw(), 0},
        {"maximum manpower", swe.GetMaxManpower().GetRaw(), 0},
        {"loan size", swe.GetLoanSize(), 200},
        {"loans", swe.GetLoanCount(), 0},
        {"cancelled loans", swe.GetCancelledLoans(), 0},
        {"spies", swe.GetEnvoys(3).GetRaw(), 0},
        {"capital", swe.GetCapital(), 0},
        {"relation", swe.GetRelation(Tag("DAN").GetIndex())->GetValue().GetRaw(), 0},
        {"ledger", swe.GetLedger().GetThisMonthIncome(0).GetRaw(), 0},
        // Two settings (treasury and stability) in this world: half each.
        {"treasury share", swe.GetDistribution()[0]->GetValue().GetRaw(), 500},
        {"stability share", swe.GetDistribution()[1]->GetValue().GetRaw(), 500},
    };
    for (const auto& testCase : aCases)
        EXPECT_EQ(testCase.iDefault, testCase.iValue) << testCase.pName;
    EXPECT_EQ(CDate("1.1.1"), swe.GetLastBankruptcy());
    EXPECT_EQ(CDate("1.1.1"), swe.GetMonarchSince());
    EXPECT_FALSE(swe.IsAI());
    EXPECT_FALSE(swe.HasIdler());
    EXPECT_FALSE(swe.IsConverting());
    EXPECT_FALSE(swe.IsLucky());
    EXPECT_TRUE(swe.GetOwnedProvinces().empty());
    EXPECT_TRUE(swe.GetModifiers().GetSources().IsEmpty());
}

TEST_F(CountryResetInitTest, TheStartCountsTheYearsSince1453WithJanuaryATwelfthBeforeItsYear)
{
    const struct { const char* pDate; std::int32_t iYears; } aCases[] = {
        {"1453.1.1", -83},      // 0 + (0 - 1) / 12
        {"1453.1.31", -83},
        {"1453.2.1", 0},
        {"1453.5.30", 250},     // the bundled start: 0 + 3 / 12
        {"1500.1.1", 46917},
        {"1500.12.31", 47833},  // 47 + 10 / 12
    };
    for (const auto& testCase : aCases)
        EXPECT_EQ(testCase.iYears, CCountry::GetYearsSinceAnchor(CDate(testCase.pDate)).GetRaw()) << testCase.pDate;
}

TEST_F(CountryResetInitTest, AStartAtPeaceAndAStartAtWar)
{
    PrepareStart();
    CWar war;
    const struct
    {
        bool bWar;
        const char* pDate;
        std::int32_t iInflation, iStability, iTradition, iPrestige, iRelation;
    } aCases[] = {
        // 47 1/12 years x country define 6 (0.1) x 0.01; no religion, culture or government
        // of either: +50 +50 +10.
        {false, "1500.3.1", 47, 1000, 0, 0, 110},
        // At war: stability -1, traditions 0.2, prestige -0.2, relation -200.
        {true, "1500.3.1", 47, 0, 200, -200, -90},
        // A January start in 1453 would give less than no inflation.
        {false, "1453.1.1", 0, 1000, 0, 0, 110},
    };
    for (const auto& testCase : aCases)
    {
        GetGameState().SetDate(CDate(testCase.pDate));
        for (const char* pTag : {"SWE", "DAN"})
        {
            CCountry& country = Country(pTag);
            country.GetRelation(Tag(pTag == std::string("SWE") ? "DAN" : "SWE").GetIndex())->SetValue(CFixedPoint(0));
            ReadInto(country, "treasury = 0 prestige = 0 army_tradition = 0 navy_tradition = 0");
        }
        if (testCase.bWar)
            SetAtWar(war);
        CCountry& swe = Country("SWE");
        swe.Init();
        EXPECT_EQ(testCase.iInflation, swe.GetInflation().GetRaw()) << testCase.pDate;
        EXPECT_EQ(testCase.iStability, swe.GetStability().GetRaw()) << testCase.bWar;
        // Twice the yearly tax.
        EXPECT_EQ(240000, swe.GetTreasury().GetRaw());
        EXPECT_EQ(testCase.iTradition, swe.GetArmyTradition().GetRaw()) << testCase.bWar;
        EXPECT_EQ(testCase.iTradition, swe.GetNavyTradition().GetRaw()) << testCase.bWar;
        EXPECT_EQ(testCase.iPrestige, swe.GetPrestige().GetRaw()) << testCase.bWar;
        EXPECT_EQ(swe.GetMaxManpower(), swe.GetManpower());
        // Both sides gain the value.
        EXPECT_EQ(testCase.iRelation, swe.GetRelation(Tag("DAN").GetIndex())->GetValue().ToInt()) << testCase.bWar;
        EXPECT_EQ(testCase.iRelation, Country("DAN").GetRelation(Tag("SWE").GetIndex())->GetValue().ToInt());
        EndWar();
    }
}

// The war exhaustion a country starts with: 0.05 a month since its earliest running war began
// (at most 4), or, at peace, the three points of its last war less 0.05 a month since it ended.
TEST_F(CountryResetInitTest, StartingWarExhaustionFollowsTheWarsDates)
{
    PrepareStart();
    struct SCase
    {
        const char* _pBegan;
        const char* _pEnded;    // null: still running on 1500.3.1
        std::int32_t _iExhaustion;
    };
    const SCase aCases[] = {
        {"1498.5.10", nullptr, 1100},       // 22 months
        {"1480.1.1", nullptr, 4000},        // capped
        {"1700.1.1", nullptr, 0},           // a war dated after today does not count
        {"1490.1.1", "1495.3.1", 0},        // ended 60 months ago
        {"1497.1.1", "1498.7.1", 2000},     // ended 20 months ago, the later of the two
    };
    CGameState& state = GetGameState();
    for (const SCase& test : aCases)
    {
        state.SetDate(CDate(test._pBegan));
        CWar* pWar = StartWar("War", {}, {});
        pWar->AddAttacker(Tag("SWE"), true);
        pWar->AddDefender(Tag("DAN"), true);
        if (test._pEnded != nullptr)
        {
            state.SetDate(CDate(test._pEnded));
            pWar->RemoveAttacker(Tag("SWE"), true);
            pWar->RemoveDefender(Tag("DAN"), true);
            state.RemoveActiveWar(pWar);
            state.AddPreviousWar(pWar);
        }
        state.SetDate(CDate("1500.3.1"));
        CCountry& swe = Country("SWE");
        swe.Init();
        EXPECT_EQ(test._iExhaustion, swe.GetWarExhaustion().GetRaw()) << test._pBegan;
        if (test._pEnded == nullptr)
        {
            pWar->RemoveAttacker(Tag("SWE"), false);
            pWar->RemoveDefender(Tag("DAN"), false);
            state.RemoveActiveWar(pWar);
            delete pWar;
        }
    }
}
