// The country's modifier set over the bundled databases: a rebuild from a known ruler,
// government, policies, ideas, religion, stability, prestige, sliders and a timed modifier
// gives the totals worked out by hand from the data files; a save read back gives the same
// set; the least diplomats, the sign of negative stability, the expiry of timed modifiers and
// the technology spread.
#include "bundledworld.h"

#include "country/monarch.h"
#include "database/idea.h"
#include "database/modifierkind.h"
#include "database/policy.h"
#include "database/staticmodifier.h"
#include "database/technologygroup.h"
#include "database/technologystate.h"
#include "database/technologytable.h"
#include "database/timedmodifier.h"
#include "foundation/keywords.h"
#include "gamestate/gamestate.h"

#include <string>

namespace
{
    class CountryModifierSet : public CBundledWorldTest
    {
    protected:
        void SetUp() override
        {
            CBundledWorldTest::SetUp();
            GetGameState().SetDate(CDate("1453.5.30"));
            CTextSource ruler("name = \"Karl\" DIP = 5 ADM = 6 MIL = 7\n");
            (*ruler).ReadObject(_ruler);
        }

        void TearDown() override
        {
            for (CCountry* pCountry : _apCountries)
                pCountry->SetMonarch(nullptr);
            GetGameState().SetDate(CDate());
            CBundledWorldTest::TearDown();
        }

        CCountry& ByTag(const char* pTag) { return Country(GetCountryDatabase()->FindTag(pTag).GetIndex()); }

        // Sweden as the hand-worked table assumes it: every slider at 0 but centralisation at
        // +5 (two steps past the feudal limit of +3), two ideas, the ruler above.
        CCountry& SetUpSweden()
        {
            CCountry& swe = ByTag("SWE");
            swe.Reset();
            CTextSource block("government = feudal_monarchy\nreligion = catholic\nprimary_culture = swedish\n"
                              "technology_group = western\nprestige = 0.5 stability = -2\n"
                              "land_maintenance = 0.5 naval_maintenance = 0.5\n"
                              "military_drill = yes bureaucracy = yes\n");
            (*block).ReadObject(swe);
            for (int i = 0; i < GetPolicyDatabase()->GetCount(); ++i)
                swe.SetPolicy(GetPolicyDatabase()->Get(i), 0);
            swe.SetPolicy(GetPolicyDatabase()->Find("centralization_decentralization"), 5);
            swe.SetMonarch(&_ruler);
            return swe;
        }

        static CFixedPoint Total(const CCountry& country, std::uint32_t iKeyword)
        {
            return country.GetModifiers().GetModifier(FindModifierKindIndex(iKeyword));
        }

        CMonarch _ruler;
    };

    struct SKindTotal
    {
        std::uint32_t _iKeyword;
        std::int32_t _iRaw;
    };
}

TEST_F(CountryModifierSet, RebuildGivesTheHandWorkedTotals)
{
    CCountry& swe = SetUpSweden();
    swe.AddTimedModifier("war_taxes", 10);

    // Sources per kind: base values, ruler (ADM 6, DIP 5, MIL 7), catholic, feudal monarchy,
    // the policy limit, centralisation +5, military drill and bureaucracy, peace, prestige
    // 0.5, stability -2 (its negative side changes sign), sliders 0.5, war taxes for 10 days.
    const SKindTotal aExpected[] = {
        {_KEYWORD_GLOBAL_TAX_MODIFIER_, 60 + 100 + 500},        // ruler, -0.05 x -2, war taxes
        {_KEYWORD_LAND_MORALE_, 100 + 250 + 70 + 50 + 500},      // government, drill, ruler, prestige, slider
        {_KEYWORD_NAVAL_MORALE_, 50 + 500},                      // prestige, slider
        {_KEYWORD_GLOBAL_REVOLT_RISK_, 2000 - 1000 + 2000 + 2000},  // limit, policy, stability, war taxes
        {_KEYWORD_STABILITY_COST_, 400000 - 25000},              // base values, centralisation -5 a step
        {_KEYWORD_STABILITY_COST_MODIFIER_, -150},               // bureaucracy
        {_KEYWORD_TOLERANCE_, 1000 + 2500},                      // catholic, the policy's right side
        {_KEYWORD_DIPLOMATS_, 2000 + 250},                       // base values, ruler
        {_KEYWORD_MISSIONARIES_, 500 + 200},                     // base values, catholic
        {_KEYWORD_LEADER_SHOCK_, 1000 + 700},                    // government, ruler
        {_KEYWORD_BADBOY_, -600 - 25},                           // base values, ruler
        {_KEYWORD_STABILITY_INVESTMENT_, 6000},                  // ruler
        {_KEYWORD_MAX_WAR_EXHAUSTION_, 10000},                   // base values
        {_KEYWORD_BUILD_COST_, 0},                               // inflation 0
    };
    for (const SKindTotal& expected : aExpected)
        EXPECT_EQ(expected._iRaw, Total(swe, expected._iKeyword).GetRaw()) << expected._iKeyword;
}

TEST_F(CountryModifierSet, ASaveReadBackRebuildsTheSameSet)
{
    CCountry& swe = SetUpSweden();
    swe.AddTimedModifier("war_taxes", 10);
    const std::string sSaved = WriteMembersText(swe);
    std::vector<CFixedPoint> afBefore;
    for (int i = 0; i < swe.GetModifiers().GetEntryCount(); ++i)
        afBefore.push_back(swe.GetModifiers().GetModifier(i));

    swe.Reset();
    CTextSource again(sSaved);
    (*again).ReadObject(swe);
    // The ruler is saved by id; the record itself stands outside the block.
    swe.SetMonarch(&_ruler);
    EXPECT_EQ(0, swe.GetModifiers().GetModifier(FindModifierKindIndex(_KEYWORD_DIPLOMATS_)).GetRaw());
    swe.UpdateModifiers();
    ASSERT_EQ(static_cast<int>(afBefore.size()), swe.GetModifiers().GetEntryCount());
    for (int i = 0; i < swe.GetModifiers().GetEntryCount(); ++i)
        EXPECT_EQ(afBefore[static_cast<std::size_t>(i)].GetRaw(), swe.GetModifiers().GetModifier(i).GetRaw()) << i;
}

TEST_F(CountryModifierSet, TimedModifiersApplyThroughTheirDayAndLeaveTheDayAfter)
{
    CCountry& swe = SetUpSweden();
    swe.AddTimedModifier("war_taxes", 0);
    swe.AddTimedModifier("no_such_modifier", 5);
    ASSERT_EQ(2u, swe.GetTimedModifiers().size());
    EXPECT_EQ(nullptr, swe.GetTimedModifiers()[1]->GetModifier());
    const std::int32_t iWithTaxes = Total(swe, _KEYWORD_GLOBAL_TAX_MODIFIER_).GetRaw();

    CDate tomorrow = GetGameState().GetDate();
    tomorrow.AddDays(1);
    GetGameState().SetDate(tomorrow);
    swe.UpdateModifiers();
    ASSERT_EQ(1u, swe.GetTimedModifiers().size());
    EXPECT_EQ(iWithTaxes - 500, Total(swe, _KEYWORD_GLOBAL_TAX_MODIFIER_).GetRaw());
    EXPECT_FALSE(swe.HasTimedModifier(GetStaticModifierDatabase()->Find("war_taxes")));
}

TEST_F(CountryModifierSet, DiplomatsNeverFallBelowOne)
{
    CCountry& swe = SetUpSweden();
    for (const auto& testCase : {std::pair<const char*, std::int32_t>{"0.4", 1000}, {"1.3", 1300}, {"1", 1000}})
    {
        CTextSource modifiers(std::string("base_values = { diplomats = ") + testCase.first + " }\n");
        GetStaticModifierDatabase()->Load(*modifiers);
        swe.UpdateModifiers();
        EXPECT_EQ(testCase.second, Total(swe, _KEYWORD_DIPLOMATS_).GetRaw()) << testCase.first;
    }
}

TEST_F(CountryModifierSet, StabilityScalesEachSideWithItsSign)
{
    CCountry& swe = SetUpSweden();
    // Stability +2: the positive side (+0.02 a point) and the plain stability (-1 a point).
    swe.ChangeStability(CFixedPoint(4));
    swe.UpdateModifiers();
    EXPECT_EQ(60 + 40, Total(swe, _KEYWORD_GLOBAL_TAX_MODIFIER_).GetRaw());
    EXPECT_EQ(2000 - 1000 - 2000, Total(swe, _KEYWORD_GLOBAL_REVOLT_RISK_).GetRaw());

    // Stability 0 adds neither side.
    swe.ChangeStability(CFixedPoint(-2));
    swe.UpdateModifiers();
    EXPECT_EQ(60, Total(swe, _KEYWORD_GLOBAL_TAX_MODIFIER_).GetRaw());
    EXPECT_EQ(2000 - 1000, Total(swe, _KEYWORD_GLOBAL_REVOLT_RISK_).GetRaw());
}

TEST_F(CountryModifierSet, TechnologySpreadCountsOnlyALeadGreaterThanOurLevel)
{
    CCountry& swe = SetUpSweden();
    CCountry& dan = ByTag("DAN");
    CTechnologyGroup* pWestern = GetTechnologyDatabase()->FindGroup("western");
    dan.SetTechnologyGroup(pWestern);
    // Both exist; their provinces need not be on a map for that.
    swe.AddOwnedProvince(1);
    dan.AddOwnedProvince(2);
    const CTechnologyTable* pLand = GetTechnologyDatabase()->FindTable("land");
    ASSERT_NE(nullptr, pLand);
    swe.GetTechnology()->SetLevel(pLand, 3, false);

    const struct { int _iTheirs; std::int32_t _iRaw; } aCases[] = {
        {6, 0},     // 6 - 3 is not greater than 3
        {7, 125},   // 0.125 x (7 - 6)
        {9, 375},   // 0.125 x (9 - 6)
        {2, 0},     // behind us
    };
    for (const auto& testCase : aCases)
    {
        dan.GetTechnology()->SetLevel(pLand, testCase._iTheirs, false);
        swe.UpdateModifiers();
        EXPECT_EQ(testCase._iRaw, swe.GetModifiers().GetModifier(pLand->GetCostModifierKind()).GetRaw()) << testCase._iTheirs;
    }

    // A country of another group, or one that owns nothing, does not count.
    dan.GetTechnology()->SetLevel(pLand, 9, false);
    dan.RemoveOwnedProvince(2);
    swe.UpdateModifiers();
    EXPECT_EQ(0, swe.GetModifiers().GetModifier(pLand->GetCostModifierKind()).GetRaw());
    swe.RemoveOwnedProvince(1);
}

// The empire's and the curia's titles and the cardinals a country controls each add their
// modifier: emperor (with the states-in-empire share, none here without member states), the
// curia's controller, and one controlled_cardinals per cardinal, all counted from the papacy.
TEST_F(CountryModifierSet, TitlesOfTheEmpireAndTheCuriaAndTheCardinalsAddTheirModifiers)
{
    struct SCase
    {
        const char* _pName;
        bool _bEmperor;
        bool _bCuriaController;
        int _iCardinals;
        std::int32_t _iPrestige;            // over the country with none of them
        std::int32_t _iDiplomats;
        std::int32_t _iStabilityInvestment;
    };
    const SCase aCases[] = {
        {"emperor", true, false, 0, 10, 500, 0},
        {"curia controller", false, true, 0, 10, 0, 5000},
        {"three cardinals", false, false, 3, 6, 0, 0},
        {"all of it", true, true, 2, 10 + 10 + 4, 500, 5000},
    };
    CCountry& swe = SetUpSweden();
    CGameState& state = GetGameState();
    auto measure = [&swe]()
    {
        swe.UpdateStatistics();
        swe.UpdateModifiers();
        return std::vector<std::int32_t>{Total(swe, _KEYWORD_PRESTIGE_).GetRaw(), Total(swe, _KEYWORD_DIPLOMATS_).GetRaw(),
                                         Total(swe, _KEYWORD_STABILITY_INVESTMENT_).GetRaw()};
    };
    const std::vector<std::int32_t> aiBase = measure();
    EXPECT_EQ(0, swe.GetCardinalCount());
    for (const SCase& test : aCases)
    {
        std::string sPapacy = test._bCuriaController ? "controller = SWE\n" : "";
        for (int i = 0; i < test._iCardinals; ++i)
            sPapacy += "cardinal = { name = \"C" + std::to_string(i) + "\" location = 0 controller = SWE }\n";
        sPapacy += "cardinal = { name = \"Other\" location = 0 controller = DAN }\n";
        state.GetPapacy().Clear();
        CTextSource papacy(sPapacy);
        (*papacy).ReadObject(state.GetPapacy());
        state.GetEmpire().SetEmperor(test._bEmperor ? swe.GetTag() : CCountryTag(), false);

        const std::vector<std::int32_t> aiNow = measure();
        EXPECT_EQ(test._iCardinals, swe.GetCardinalCount()) << test._pName;
        EXPECT_EQ(test._iPrestige, aiNow[0] - aiBase[0]) << test._pName;
        EXPECT_EQ(test._iDiplomats, aiNow[1] - aiBase[1]) << test._pName;
        EXPECT_EQ(test._iStabilityInvestment, aiNow[2] - aiBase[2]) << test._pName;
    }
    state.GetPapacy().Clear();
    state.GetEmpire().SetEmperor(CCountryTag(), false);
}

// A new curia controller takes the modifier from the old one at once, without waiting for the
// month's rebuild.
TEST_F(CountryModifierSet, ACuriaControllerChangeRebuildsBothCountries)
{
    CCountry& swe = SetUpSweden();
    CCountry& dan = ByTag("DAN");
    CGameState& state = GetGameState();
    state.GetPapacy().Clear();
    CTextSource papacy("controller = DAN\ncardinal = { name = \"A\" location = 0 controller = SWE }\n");
    (*papacy).ReadObject(state.GetPapacy());
    dan.UpdateModifiers();
    swe.UpdateModifiers();
    const std::int32_t iDanBefore = Total(dan, _KEYWORD_STABILITY_INVESTMENT_).GetRaw();
    const std::int32_t iSweBefore = Total(swe, _KEYWORD_STABILITY_INVESTMENT_).GetRaw();

    state.GetPapacy().UpdateController();
    EXPECT_EQ(swe.GetTag().GetIndex(), state.GetPapacy().GetController().GetIndex());
    EXPECT_EQ(iSweBefore + 5000, Total(swe, _KEYWORD_STABILITY_INVESTMENT_).GetRaw());
    EXPECT_EQ(iDanBefore - 5000, Total(dan, _KEYWORD_STABILITY_INVESTMENT_).GetRaw());
    state.GetPapacy().Clear();
}
