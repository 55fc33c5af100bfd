/*
 * Runs script effects that change a country's values and checks both the result and the tooltip
 * text. A table pairs each script line with a preparation and a check, and RunCases works through
 * it on one and the same country, so a case starts from what earlier cases left behind. Tooltip
 * cases pair a line with the expected text and must leave the country alone. Two smaller tests
 * cover how a policy name is read before a block and how technology investments are worded.
 */
#include "event/effecttest.h"

#include "country/countryledger.h"
#include "database/policy.h"
#include "database/policydatabase.h"
#include "event/countryvalueeffects.h"
#include "event/scopeeffect.h"

namespace
{
    class CountryValueEffects : public CEffectVocabularyTest
    {
    protected:
        static CCountry& Sweden() { return Country("SWE"); }
        // The policy is looked up at each use, so the tests keep no pointer of their own into the
        // policy database.
        static const CPolicy* Slider() { return GetPolicyDatabase()->Find("aristocracy_plutocracy"); }
    };
}

// The effects add to the present value, except capital and loan_size, which set it.
TEST_F(CountryValueEffects, EachKeywordChangesItsValueOfTheScopesCountry)
{
    // The checks in the table capture this reference and f0 by reference, so both have to outlive
    // RunCases.
    CCountry& sweden = Sweden();
    const CFixedPoint f0(0);
    // The order of the cases is part of the test. Stability goes to 2 and then, with 5 more, stops
    // at 3; inflation goes to 3 and then, with -10, stops at 0. The policy is set to -4, falls by
    // 2 only as far as -5, and rises by 3 to -2. Raw fixed-point values count thousandths, so 800
    // is 0.8, and adding 0.5 to that stops at 1. An unknown province such as 99 leaves the capital
    // at 0.
    RunCases({
        {"treasury = 50", [&] {},
         [&]
         {
             EXPECT_EQ(sweden.GetTreasury(), CFixedPoint(50));
             // A gain is also booked in the ledger, under income entry 8 of the running month.
             EXPECT_EQ(sweden.GetLedger().GetThisMonthIncome(8), CFixedPoint(50));
         }},
        {"treasury = -30", [&] {},
         [&]
         {
             // The 50 of the case before, less 30.
             EXPECT_EQ(sweden.GetTreasury(), CFixedPoint(20));
             // A loss is booked as a positive amount under expense entry 20, not as a negative
             // income.
             EXPECT_EQ(sweden.GetLedger().GetThisMonthExpense(20), CFixedPoint(30));
         }},
        {"prestige = 0.5", [&] { sweden.AddPrestige(CFixedPoint::FromRaw(800)); },
         [&] { EXPECT_EQ(sweden.GetPrestige(), CFixedPoint(1)); }},
        {"prestige = -0.25", [&] {}, [&] { EXPECT_EQ(sweden.GetPrestige(), CFixedPoint::FromRaw(750)); }},
        {"inflation = 3", [&] {}, [&] { EXPECT_EQ(sweden.GetInflation(), CFixedPoint(3)); }},
        {"inflation = -10", [&] {}, [&] { EXPECT_EQ(sweden.GetInflation(), f0); }},
        {"stability = 2", [&] {}, [&] { EXPECT_EQ(sweden.GetStability(), CFixedPoint(2)); }},
        {"stability = 5", [&] {}, [&] { EXPECT_EQ(sweden.GetStability(), CFixedPoint(3)); }},
        {"war_exhaustion = 1.5", [&] {}, [&] { EXPECT_EQ(sweden.GetWarExhaustion(), CFixedPoint::FromRaw(1500)); }},
        {"war_exhaustion = -4", [&] {}, [&] { EXPECT_EQ(sweden.GetWarExhaustion(), f0); }},
        {"manpower = 2.5", [&] {}, [&] { EXPECT_EQ(sweden.GetManpower(), CFixedPoint::FromRaw(2500)); }},
        {"manpower = -9", [&] {}, [&] { EXPECT_EQ(sweden.GetManpower(), f0); }},
        {"army_tradition = 0.5", [&] { sweden.SetArmyTradition(CFixedPoint::FromRaw(800)); },
         [&] { EXPECT_EQ(sweden.GetArmyTradition(), CFixedPoint(1)); }},
        {"navy_tradition = -0.5", [&] { sweden.SetNavyTradition(CFixedPoint::FromRaw(200)); },
         [&] { EXPECT_EQ(sweden.GetNavyTradition(), f0); }},
        {"badboy = 2.5", [&] {}, [&] { EXPECT_EQ(sweden.GetBadboy(), CFixedPoint::FromRaw(2500)); }},
        {"badboy = -5", [&] {}, [&] { EXPECT_EQ(sweden.GetBadboy(), f0); }},
        {"capital = 2", [&] {}, [&] { EXPECT_EQ(sweden.GetCapitalId(), 2); }},
        {"capital = 99", [&] {}, [&] { EXPECT_EQ(sweden.GetCapitalId(), 0); }},
        {"loan_size = 300", [&] {}, [&] { EXPECT_EQ(sweden.GetLoanSize(), 300); }},
        {"colonists = 2 merchants = 1 missionaries = 3 spies = 1 diplomats = 2", [&] {},
         [&]
         {
             // The envoy kinds are indexed in the order the line names them: colonists 0,
             // merchants 1, missionaries 2, spies 3 and diplomats 4.
             EXPECT_EQ(sweden.GetEnvoys(0), CFixedPoint(2));
             EXPECT_EQ(sweden.GetEnvoys(1), CFixedPoint(1));
             EXPECT_EQ(sweden.GetEnvoys(2), CFixedPoint(3));
             EXPECT_EQ(sweden.GetEnvoys(3), CFixedPoint(1));
             EXPECT_EQ(sweden.GetEnvoys(4), CFixedPoint(2));
         }},
        {"aristocracy_plutocracy = -2", [&] { sweden.SetPolicy(Slider(), -4, false); },
         [&] { EXPECT_EQ(sweden.GetPolicy(Slider()), -5); }},
        {"aristocracy_plutocracy = 3", [&] {}, [&] { EXPECT_EQ(sweden.GetPolicy(Slider()), -2); }},
    });
    // Nothing of the other country moved.
    EXPECT_EQ(Country("DAN").GetTreasury(), f0);
    EXPECT_EQ(Country("DAN").GetStability(), f0);
}

// A name followed by a block could also be read as a change of scope. A policy name must give a
// policy effect in both forms.
TEST_F(CountryValueEffects, ASliderNameIsASliderEffectEvenBeforeABlock)
{
    const std::unique_ptr<CEffectList> pBlock = Read("aristocracy_plutocracy = 1 aristocracy_plutocracy = { treasury = 5 }");
    // Both entries have to survive the reading, or the loop below would check fewer than two.
    ASSERT_EQ(pBlock->GetChildren().GetCount(), 2);
    for (const CEffectList* pChild : pBlock->GetChildren())
    {
        EXPECT_NE(dynamic_cast<const CPolicyEffect*>(pChild), nullptr);
        EXPECT_EQ(dynamic_cast<const CScopeEffect*>(pChild), nullptr);
    }
}

TEST_F(CountryValueEffects, TooltipsNameTheChangeWithoutMakingIt)
{
    // The direction comes from the signed value before it is shortened, so -0.4 still reads as
    // lose with 0.00, while 0 counts as gain. Fractions are cut, not rounded: 25.7 shows 25.00,
    // and a prestige of -0.256 shows 25.00 per cent. Manpower is written in thousands, so 12.05
    // becomes 12,050, where the comma separates thousands and not arguments. For a policy the sign
    // picks the left or right text, and the size follows with gain.
    CheckTooltips({
        {"treasury = 25.7", "TREASURY_EFFECT(25.00,gain,0)"},
        {"treasury = -25.7", "TREASURY_EFFECT(25.00,lose,0)"},
        {"treasury = -0.4", "TREASURY_EFFECT(0.00,lose,0)"},
        {"treasury = 0", "TREASURY_EFFECT(0.00,gain,0)"},
        {"prestige = 0.05", "PRESTIGE_EFFECT(5.00,gain,0)"},
        {"prestige = -0.256", "PRESTIGE_EFFECT(25.00,lose,0)"},
        {"inflation = 2", "INFLATION_EFFECT(2.00,gain,0)"},
        {"stability = -1", "STABILITY_EFFECT(-1,lose,0)"},
        {"stability = 2", "STABILITY_EFFECT(2,gain,0)"},
        {"war_exhaustion = -2", "WAREXHAUSTION_EFFECT(2.00,lose,0)"},
        {"manpower = 12.05", "MANPOWER_EFFECT(12,050,gain)"},
        {"manpower = 0.5", "MANPOWER_EFFECT(500,gain)"},
        // A direction word is followed by the size of the change, never by a signed number.
        {"manpower = -0.064", "MANPOWER_EFFECT(64,lose)"},
        {"manpower = -12.05", "MANPOWER_EFFECT(12,050,lose)"},
        {"army_tradition = 0.125", "ARMYTRADITION_EFFECT(12.0,gain,0)"},
        {"navy_tradition = -0.5", "NAVYTRADITION_EFFECT(50.0,lose,0)"},
        {"badboy = 1", "BADBOY_EFFECT(1.00,gain,0)"},
        {"capital = 2", "CAPITAL_CHANGE(2)"},
        {"loan_size = 300", "LOAN_SIZE(300)"},
        {"colonists = 1", "COLONISTS(1,gain,0)"},
        {"merchants = -1", "MERCHANTS(-1,lose,0)"},
        {"missionaries = 1", "MISSIONARIES(1,gain,0)"},
        {"spies = 1", "SPIES(1,gain,0)"},
        {"diplomats = 2", "DIPLOMATS(2,gain,0)"},
        // The WHERE of a country line is the scope's province.
        {"treasury = 10 prestige = 0.05", "TREASURY_EFFECT(10.00,gain,1)PRESTIGE_EFFECT(5.00,gain,1)", "SWE", 1},
        {"aristocracy_plutocracy = 2", "POLICY_CHANGE(aristocracy_plutocracy_right,2,gain)"},
        {"aristocracy_plutocracy = -2", "POLICY_CHANGE(aristocracy_plutocracy_left,2,gain)"},
    });
}

TEST_F(CountryValueEffects, AnInvestmentLineNamesTheSizeOfTheChangeAfterItsDirection)
{
    // The text names land as a technology table, the keyword both lines below use, so it is loaded
    // before they are read.
    LoadTechnology("tables = { land = { technology = { average_year = 1400 } } } groups = { western = 1.0 }");
    Give(1, "SWE");
    // The sign only chooses the direction word: -50 reads as lose and 50.
    CheckTooltips({
        {"land = 50", "TECH_INVEST(land,gain,50)"},
        {"land = -50", "TECH_INVEST(land,lose,50)"},
    });
}
