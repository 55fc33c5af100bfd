// The tooltips that explain the player's figures, on the small world: stability with the
// slider's word, manpower drawn without touching the stored manpower, the base with a zero
// divisor, the treasury's monthly balance, the envoys, the budget sliders without income, the
// recruit buttons' first refusal, loans and war taxes (also without their modifier), the fixed
// buttons, modifier icons and event options, regiments and ships, the menu buttons.
#include "gamestate/smallworld.h"

#include <string>
#include <vector>

#include "country/distributionsetting.h"
#include "country/leader.h"
#include "country/monarch.h"
#include "database/timedmodifier.h"
#include "event/event.h"
#include "event/eventscope.h"
#include "database/staticmodifierdatabase.h"
#include "foundation/bytebuffer.h"
#include "foundation/textdatabase.h"
#include "foundation/textform.h"
#include "military/army.h"
#include "military/navy.h"
#include "military/subunit.h"
#include "outliner/ingametooltips.h"
#include "outliner/valuetooltips.h"
#include "tooltipfixtures.h"

namespace
{
using tooltiptests::CBareHost;
using tooltiptests::CNamedElement;

// Texts whose arguments show where they went.
const char* const TEXTS = "STAB_IRO;stab $VALUE$|;x\n"
                          "MANPOWER_IRO;$CURRENT$|$MAX$|$YEARLY$|$USED$|$NEED$;x\n"
                          "MANPOWER_DRO;base $BASE$|;x\n"
                          "CASH_IRO;$CURRENT$|$MONTHLY$|$YEARLY$;x\n"
                          "SPIES_IRO;$CURRENT$|$YEARLY$;x\n"
                          "MISSIONARY_IRO;$CURRENT$|$YEARLY$;x\n"
                          "DIPLOMAT_IRO;$CURRENT$|$YEARLY$;x\n"
                          "SETTLER_IRO;$CURRENT$|$YEARLY$;x\n"
                          "MERCHANT_IRO;$CURRENT$|$YEARLY$;x\n"
                          "TAKE_BANK_LOAN;loan $AMOUNT$ of $SUPPORT$;x\n"
                          "WARTAX_TIP_DELAYED;for $TIME$ months;x\n"
                          "BOOST_BUTTON;$COST$ for $EFFECT$;x\n"
                          "RECRUIT_CANT_AFFORD;cannot pay $COST$;x\n"
                          "RECRUIT_ADMIRAL_IRO;admiral for $COST$;x\n";

// Answers for the windows the value builders ask. One row at a time has a slider value; with _iRow
// at -1, rows counted from 0 all answer 0, so a builder that asks for the wrong row shows up as a
// share of zero.
class CValueHost : public CBareHost
{
public:
    float GetBudgetSliderValue(int iRow) const override { return iRow == _iRow ? _fSlider : 0.0f; }
    int GetSelectionCount() const override { return _iSelected; }
    int _iRow = -1;
    float _fSlider = 0.0f;
    int _iSelected = 0;
};

// Each test sets figures on the country SWE, hovers an element made of two names and compares the
// text. Keys that TEXTS lacks read as themselves, so an expected text such as STAB_DRO proves
// which key the builder chose.
class ValueTooltipTest : public CSmallWorldTest
{
protected:
    // The base fixture sets up the world first, since the player's tag is then set on its game
    // state. The builders get no country from the tests, only the host and the element, so without
    // a player tag they would not explain SWE.
    void SetUp() override
    {
        CSmallWorldTest::SetUp();
        CByteBuffer buffer;
        buffer.Append(TEXTS, static_cast<std::uint32_t>(std::char_traits<char>::length(TEXTS)));
        LoadTextDatabase(buffer, CTextForm::_LANGUAGE_ENGLISH_);
        GetGameState().SetPlayerTag(Tag("SWE"));
    }

    // A static_modifiers.txt in place of the database there is, released after the test.
    void LoadStaticModifiers(const std::string& sText)
    {
        // The release comes before the load so that a second call within one test starts afresh.
        // Pointers to modifiers taken before this call must not be used after it.
        ReleaseStaticModifierDatabase();
        GetStaticModifierDatabase()->Load(*Reader("static_modifiers.txt", sText));
        _bBaseValuesLoaded = true;
    }

    // Reads over the country that is there and leaves what the text does not name: in the recruit
    // test the diplomat set beforehand is still there after the treasury is read.
    void ReadCountry(const std::string& sText) { Reader("swe.txt", sText)->ReadObject(Country("SWE")); }

    // Finds the table row for the element and calls its branch directly, without going through
    // BuildInGameTooltip. An empty result can therefore mean that no row matched or that the
    // branch had nothing to say; tests that must tell the two apart look up the row themselves.
    CTooltip Hover(const char* pOwnName, const char* pTypeName)
    {
        CNamedElement element(pOwnName, pTypeName);
        const STooltipRow* pRow = FindInGameTooltipRow(_host, element);
        return pRow != nullptr ? pRow->_pBranch(_host, element) : CTooltip();
    }
    std::string Text(const char* pOwnName, const char* pTypeName) { return Hover(pOwnName, pTypeName)._sText.ToStdString(); }
    // An event window's option button: the window's name as its owner name, the option's word
    // as its scope.
    std::string OptionText(const char* pWord, const char* pTypeName)
    {
        // The owner name is the same for every option, so only the scope word set on the next line
        // can tell the builder which option is meant.
        CNamedElement element("event_window", pTypeName);
        element.SetScope(pWord);
        const STooltipRow* pRow = FindInGameTooltipRow(_host, element);
        return pRow != nullptr ? pRow->_pBranch(_host, element)._sText.ToStdString() : std::string();
    }

    CValueHost _host;
};
}

TEST_F(ValueTooltipTest, StabilityIsTruncatedTowardZeroSignedAndFollowedByTheSlidersWord)
{
    // The cases run on both sides of zero: 2.7 is cut to +2, while -0.5 is cut to zero and so
    // loses its minus.
    const struct
    {
        const char* pStability;
        const char* pValue;
    } aCases[] = {{"2.7", "+2"}, {"-0.5", "+0"}, {"0", "+0"}, {"-3", "-3"}};
    for (const auto& c : aCases)
    {
        ReadCountry(std::string("stability = ") + c.pStability);
        // Entry 1 of the distribution is the stability slider. Its own tooltip at its present
        // value is the expected tail, so the test holds whatever value the world gives the slider.
        const CDistributionSetting& slider = *Country("SWE").GetDistribution()[1];
        const CTooltip tooltip = Hover("x", "icon_stability");
        EXPECT_EQ(std::string("stab ") + c.pValue + "|" + slider.GetTooltip(slider.GetValue())._sText.ToStdString(),
                  tooltip._sText.ToStdString())
            << c.pStability;
        EXPECT_EQ("STAB_DRO", tooltip._sDelayedText.ToStdString());
    }
}

TEST_F(ValueTooltipTest, TheManpowerUsedIsCappedByAMonthsMoreManpowerAndNavesDrawNothing)
{
    Give(1, "SWE");
    Country("SWE").SetMaintenance(CFixedPoint(20), CFixedPoint(20));
    // Regiments at half strength: each misses 0.5, which the rate allows in full.
    const auto armyOf = [this](int iRegiments) {
        CArmy* pArmy = RaiseUnit<CArmy>("SWE", 1, {});
        for (int i = 0; i < iRegiments; ++i)
        {
            CSubUnit* pRegiment = new CRegiment();
            pRegiment->SetStrength(CFixedPoint::FromRaw(500));
            pArmy->AddSubUnit(pRegiment);
        }
        return pArmy;
    };
    // Every regiment misses 0.5, so 14 of them ask for 7.0 but get 5.0 + 0.5 = 5.5. In the fourth
    // row 0.1 + 0.1 leaves 0.2: each regiment's 0.5 is cut to 0.2, the four add up to 0.8 and the
    // sum is cut to 0.2 again. In the fifth, 0.2 - 0.5 is below zero and the result is 0, not a
    // negative draw.
    const struct
    {
        int iRegiments;
        std::int32_t iManpower;     // thousandths
        std::int32_t iGain;
        std::int32_t iUsed;
    } aCases[] = {
        {14, 5000, 500, 5500},      // 7.0 pending, capped at manpower + gain
        {6, 5000, 500, 3000},       // 3.0 pending
        {11, 5000, 500, 5500},      // 5.5 pending: the cap itself
        {4, 100, 100, 200},         // each regiment capped by 0.2, then the sum by 0.2
        {4, 200, -500, 0},          // a negative gain: no manpower to draw
        {0, 5000, 500, 0},          // no regiments
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.iRegiments);
        CArmy* pArmy = armyOf(c.iRegiments);
        // The table counts on the full 0.5 for each regiment. A lower reinforcement rate would
        // make the pending sums smaller, so the case stops here instead of failing with a puzzling
        // figure.
        ASSERT_GE(pArmy->GetReinforcementRate(), CFixedPoint::FromRaw(500));
        // The two ships are at strengths 0.1 and 0.2 and miss 1.7 together. Were they counted, the
        // row without regiments would give 1.7 instead of 0.
        CNavy* pNavy = RaiseUnit<CNavy>("SWE", 1, {100, 200});
        Country("SWE").SetManpower(CFixedPoint::FromRaw(c.iManpower));
        EXPECT_EQ(CFixedPoint::FromRaw(c.iUsed),
                  GetUsedManpower(Country("SWE").GetUnits(), Country("SWE").GetManpower(), CFixedPoint::FromRaw(c.iGain)));
        // Read only.
        EXPECT_EQ(CFixedPoint::FromRaw(c.iManpower), Country("SWE").GetManpower());
        // The calculation must not reinforce anybody: the tooltip may be asked for again and
        // again, and a changed strength would alter the game by hovering.
        for (const CSubUnit* pRegiment : pArmy->GetSubUnits())
            EXPECT_EQ(CFixedPoint::FromRaw(500), pRegiment->GetStrength());
        // Both units go before the next case, because GetUnits hands over all the country's units
        // and leftover regiments would add to the next sum.
        GetGameState().DeleteUnit(pArmy);
        GetGameState().DeleteUnit(pNavy);
    }
}

TEST_F(ValueTooltipTest, TheManpowerTooltipShowsTheFiguresAsMenAndWritesNothing)
{
    Give(1, "SWE");
    Country("SWE").SetMaintenance(CFixedPoint(20), CFixedPoint(20));
    // Fourteen regiments at 500 thousandths miss 14 x 0.5 = 7.0, which is the 7,000 men of the
    // last field.
    CArmy* pArmy = RaiseUnit<CArmy>("SWE", 1, {500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500});
    RaiseUnit<CNavy>("SWE", 1, {100});
    Country("SWE").SetManpower(CFixedPoint(5));
    const CFixedPoint fGain = Country("SWE").GetMonthlyManpowerGain();
    // The expected text has a yearly gain of 0 and a cap of 5.0 written into it; with any other
    // monthly gain both would differ.
    ASSERT_EQ(CFixedPoint(0), fGain);
    // 7.0 pending, capped by the 5.0 there are; the navy misses nothing that counts.
    const CTooltip tooltip = Hover("x", "icon_manpower");
    // The fields are current, maximum, yearly, used and needed. One unit of manpower is a thousand
    // men, so 5 reads 5,000. Used stops at the 5,000 available while needed keeps the uncapped
    // 7,000.
    EXPECT_EQ("5,000|" + FormatMenCount(Country("SWE").GetMaxManpower()).ToStdString() + "|0|5,000|7,000",
              tooltip._sText.ToStdString());
    // A find that returns 0 means the text starts with these words; what follows them is left open
    // here, and the base figure has a test of its own.
    EXPECT_EQ(0u, tooltip._sDelayedText.ToStdString().find("base "));
    EXPECT_EQ(CFixedPoint(5), Country("SWE").GetManpower());
    for (const CSubUnit* pRegiment : pArmy->GetSubUnits())
        EXPECT_EQ(CFixedPoint::FromRaw(500), pRegiment->GetStrength());
}

TEST_F(ValueTooltipTest, TheBaseDividesOutTheModifierAndAZeroDivisorLeavesHalfTheMaximum)
{
    // The base is the maximum divided by one plus the modifier, then halved: 20 / 1.25 = 16, half
    // of it 8. At -1000 the divisor is zero, the division is left out and half of 20 remains.
    // Below that the divisor is negative and so is the result: 20 / -0.5 = -40, half of it -20.
    const struct
    {
        std::int32_t iModifier;     // thousandths
        std::int32_t iBase;
    } aCases[] = {{250, 8000}, {0, 10000}, {-1000, 10000}, {-1500, -20000}, {-500, 20000}};
    for (const auto& c : aCases)
        EXPECT_EQ(CFixedPoint::FromRaw(c.iBase), GetManpowerBase(CFixedPoint(20), CFixedPoint::FromRaw(c.iModifier)))
            << c.iModifier;
    EXPECT_EQ("8,000", FormatMenCount(GetManpowerBase(CFixedPoint(20), CFixedPoint::FromRaw(250))).ToStdString());
}

TEST_F(ValueTooltipTest, TheTreasurysMonthlyBalanceIsLastMonthsMoneyLessWhatGoesOutAgain)
{
    CCountryLedger& ledger = Country("SWE").GetLedger();
    // The three incomes that count add up to 15, the same figure the country is given below as its
    // estimated monthly income. The outgoings that count are 3 + 1 + 0.5 = 4.5.
    ledger.AddIncome(CCountryLedger::_INCOME_TAX_, CFixedPoint(10));
    ledger.AddIncome(CCountryLedger::_INCOME_TRADE_, CFixedPoint(4));
    ledger.AddIncome(CCountryLedger::_INCOME_GOLD_, CFixedPoint(1));
    // Neither a loan nor an event's money counts.
    ledger.AddIncome(CCountryLedger::_INCOME_LOAN_, CFixedPoint(100));
    // Each figure that must be left out is large enough to show: this one would raise the balance
    // by 7, the army's 50 below would turn it negative.
    ledger.AddIncome(CCountryLedger::_INCOME_EVENT_, CFixedPoint(7));
    ledger.AddExpense(CCountryLedger::_EXPENSE_LAND_MAINTENANCE_, CFixedPoint(3));
    ledger.AddExpense(CCountryLedger::_EXPENSE_NAVAL_MAINTENANCE_, CFixedPoint(1));
    ledger.AddExpense(CCountryLedger::_EXPENSE_INTEREST_, CFixedPoint::FromRaw(500));
    ledger.AddExpense(CCountryLedger::_EXPENSE_ARMY_, CFixedPoint(50));
    // The balance is taken from the closed month, so every entry has to be booked before this
    // call.
    ledger.EndMonth();
    ReadCountry("treasury = 105.3\nestimated_monthly_income = 15\n");
    Country("SWE").GetDistribution()[0]->SetValue(CFixedPoint::FromRaw(800));
    // 15 - 4.5 - 15 x 0.2.
    const CTooltip tooltip = Hover("x", "icon_gold");
    // Entry 0 of the distribution is the treasury's share. At 0.8 a fifth of the 15 is invested,
    // so 15 - 4.5 - 3 = 7.50.
    EXPECT_EQ("105.3|7.50|0.0", tooltip._sText.ToStdString());
    EXPECT_EQ("CASH_DRO", tooltip._sDelayedText.ToStdString());
    // All of the income to the treasury: nothing is invested.
    Country("SWE").GetDistribution()[0]->SetValue(CFixedPoint(1));
    // The share invested is now zero, which leaves 15 - 4.5 = 10.50.
    EXPECT_EQ("105.3|10.50|0.0", Text("x", "icon_gold"));
    // Before a month has closed only the investments count, with their minus.
    ledger.Reset();
    Country("SWE").GetDistribution()[0]->SetValue(CFixedPoint::FromRaw(500));
    // The reset clears the ledger but not the country's estimated income of 15. Half of that is
    // invested and nothing stands against it, so the balance is -7.50.
    EXPECT_EQ("105.3|-7.50|0.0", Text("x", "icon_gold"));
}

TEST_F(ValueTooltipTest, EnvoysShowTwoDecimalsAndTheirYearlyGrowthAlwaysSigned)
{
    // The kind is the index of the envoy pool that SetEnvoys and AddEnvoys take; it does not
    // follow the order of the icons.
    const struct
    {
        const char* pType;
        int iKind;
    } aCases[] = {{"icon_missionary", 2}, {"icon_spy", 3}, {"icon_diplomat", 4}, {"icon_settler", 0}, {"icon_merchant", 1}};
    for (const auto& c : aCases)
    {
        // The pool under test gets 1 and the other four 3, then 0.75 is added to the one. A
        // builder that read a neighbouring pool would show 3.00 instead of 1.75.
        for (int iKind = 0; iKind < 5; ++iKind)
            Country("SWE").SetEnvoys(iKind, CFixedPoint(iKind == c.iKind ? 1 : 3));
        Country("SWE").AddEnvoys(c.iKind, CFixedPoint::FromRaw(750));
        const CTooltip tooltip = Hover("x", c.pType);
        // The pool's own kind, with a growth of none.
        EXPECT_EQ("1.75|+0.00", tooltip._sText.ToStdString()) << c.pType;
    }
}

TEST_F(ValueTooltipTest, ABudgetSliderAsksItsEntryForTheShareOfTheIncomeAndZeroWithoutIncome)
{
    // The owner name stability leads to entry 1, the row for which the host answers. A slider at 5
    // out of an income of 10 is a share of 0.5, raw 500, and that is what the entry is asked
    // about.
    const CDistributionSetting& stability = *Country("SWE").GetDistribution()[1];
    _host._iRow = 1;
    _host._fSlider = 5.0f;
    ReadCountry("estimated_monthly_income = 10\n");
    // All six parts of a slider have to give the same text, so that the tooltip does not change as
    // the pointer crosses from the track to a button.
    for (const char* pType : {"domesticpanel_slider_progress", "actual_slider", "ds_TrackButton", "ds_SliderButton",
                              "ds_downButton", "ds_upButton"})
        EXPECT_EQ(stability.GetTooltip(CFixedPoint::FromRaw(500))._sText.ToStdString(), Text("stability", pType)) << pType;
    // No income: the share of no money is none.
    ReadCountry("estimated_monthly_income = 0\n");
    // The slider still stands at 5, so without a check the share would be a division by zero.
    EXPECT_EQ(stability.GetTooltip(CFixedPoint(0))._sText.ToStdString(), Text("stability", "actual_slider"));
    // A name that picks no slider says nothing, and the common tooltips are not asked.
    EXPECT_EQ("", Text("no_such_table", "actual_slider"));
}

TEST_F(ValueTooltipTest, TheRecruitButtonsNameTheFirstReasonTheOrderWouldBeRefused)
{
    // No idea that allows exploring: only the exploring kinds ask for one.
    Country("SWE").SetEnvoys(0, CFixedPoint::FromRaw(500));
    // Kind 0, the pool behind icon_settler, holds only half an envoy here, yet the missing idea is
    // the reason named.
    EXPECT_EQ("RECRUIT_NO_IDEA", Text("x", "button_recruit_explorer"));
    EXPECT_EQ("RECRUIT_NO_IDEA", Text("x", "button_recruit_davadirezoze"));
    // Kind 4 is the diplomats' pool. A whole one is needed: 0.999 is refused and is not rounded
    // up.
    Country("SWE").SetEnvoys(4, CFixedPoint::FromRaw(999));
    EXPECT_EQ("RECRUIT_NO_DIPLOMATS", Text("x", "button_recruit_admiral"));
    EXPECT_EQ("RECRUIT_NO_DIPLOMATS", Text("x", "button_recruit_general"));
    // Exactly one diplomat and a treasury of exactly the cost pass.
    Country("SWE").SetEnvoys(4, CFixedPoint(1));
    const CFixedPoint fCost = GetLeaderCost(1, Tag("SWE"));
    char acCost[32];
    // One string serves as the treasury and as the expected price. It stands for exactly the cost
    // only while the cost has no more than one decimal.
    std::snprintf(acCost, sizeof(acCost), "%.1f", fCost.ToDouble());
    ReadCountry("treasury = " + std::string(acCost) + "\n");
    const CTooltip tooltip = Hover("x", "button_recruit_admiral");
    EXPECT_EQ(std::string("admiral for ") + acCost, tooltip._sText.ToStdString());
    EXPECT_EQ("RECRUIT_ADMIRAL_DRO", tooltip._sDelayedText.ToStdString());
    // A thousandth less.
    Country("SWE").AddToTreasury(CFixedPoint::FromRaw(-1));
    // Guards the case itself: if the treasury had not fallen below the cost, the refusal checked
    // next would prove nothing.
    ASSERT_LT(Country("SWE").GetTreasury(), fCost);
    const CTooltip refused = Hover("x", "button_recruit_admiral");
    EXPECT_EQ(std::string("cannot pay ") + acCost, refused._sText.ToStdString());
    // A refusal carries the reason alone; the delayed explanation belongs to the order that can be
    // given.
    EXPECT_TRUE(refused._sDelayedText.IsEmpty());
}

TEST_F(ValueTooltipTest, TheRulerAsGeneralNamesTheFirstRuleThatHolds)
{
    // More than one rule can hold at once, and the rows fix their order: a ruler who already leads
    // comes before a woman, a woman before a regent. The third ruler is both woman and regent and
    // gets the woman's text.
    const struct
    {
        bool bFemale;
        bool bRegent;
        bool bLeads;
        const char* pStem;
    } aCases[] = {
        {false, false, false, "CONVERT_RULER"},
        {true, false, true, "CONVERT_RULER_NOT_POSSIBLE"},    // leading is asked before being a woman
        {true, true, false, "CONVERT_RULER_NOT_POSSIBLE_2"},
        {false, true, false, "CONVERT_RULER_NOT_POSSIBLE_3"},
    };
    for (const auto& c : aCases)
    {
        // Made anew in each round, so the same id can be registered again once the ruler of the
        // round before is gone.
        CMonarch ruler;
        ASSERT_TRUE(ruler.Register(CId(37, 70), CString("ruler")));
        ruler.SetFemale(c.bFemale);
        ruler.SetRegent(c.bRegent);
        if (c.bLeads)
            ruler.SetLeader(new CLeader());     // the ruler's own
        Country("SWE").SetMonarch(&ruler);
        const CTooltip tooltip = Hover("x", "button_makerulergeneral");
        EXPECT_EQ(std::string(c.pStem) + "_IRO", tooltip._sText.ToStdString());
        EXPECT_EQ(std::string(c.pStem) + "_DRO", tooltip._sDelayedText.ToStdString());
        // The country holds a pointer to a ruler that lives only in this round, so it has to be
        // taken back before the loop body ends.
        Country("SWE").SetMonarch(nullptr);
    }
}

TEST_F(ValueTooltipTest, TheRulerWithoutARuleThatMatchesGetsNothingAndTheChainStops)
{
    CNamedElement element("x", "button_makerulergeneral");
    ASSERT_FALSE(Country("SWE").CanRulerLead());
    const STooltipRow* pRow = FindInGameTooltipRow(_host, element);
    ASSERT_NE(nullptr, pRow);
    // Shows that a row did match, so the empty text below comes from its branch and not from a
    // failed lookup.
    EXPECT_STREQ("button_makerulergeneral", pRow->_pLiteral);
    // Goes through the whole builder, unlike Hover, because only that shows that nothing further
    // down the chain fills the empty record.
    const CTooltip tooltip = BuildInGameTooltip(_host, element);
    EXPECT_TRUE(tooltip._sText.IsEmpty());
    EXPECT_TRUE(tooltip._sDelayedText.IsEmpty());
}

TEST_F(ValueTooltipTest, TheLoanButtonEndsWithTheInterestInWholePercent)
{
    // The size is set so that the amount is known; the number of loans and the interest are read
    // from the country, so the test does not depend on the world's values for them.
    Country("SWE").SetLoanSize(250);
    const std::string sText = Text("x", "button_take_loan");
    const std::string sInterest = std::to_string(Country("SWE").GetLoanInterest());
    EXPECT_EQ("loan 250 of " + std::to_string(Country("SWE").GetMaxLoans()) + "\nINTEREST: " + sInterest + " %", sText);
}

TEST_F(ValueTooltipTest, TheWarTaxButtonWithoutItsModifierLogsOnceAndStillExplains)
{
    LoadStaticModifiers("base_values = { }\n");
    // Hovering asks again and again, so three calls stand for many; the count below must stay at
    // one line.
    for (int i = 0; i < 3; ++i)
    {
        const CTooltip tooltip = Hover("x", "button_raise_war_taxes");
        EXPECT_EQ("WT_NOT_AT_WAR", tooltip._sText.ToStdString());
        // Without the modifier there are no effects to list, so the text begins directly with the
        // duration.
        EXPECT_EQ(0u, tooltip._sDelayedText.ToStdString().find("for ")) << tooltip._sDelayedText.ToStdString();
    }
    // The world's own set-up errors aside, one line says what is missing.
    std::vector<std::string> asErrors;
    for (const std::string& sLine : Lines(_LOG_ERROR_))
        if (sLine.find("war_taxes") != std::string::npos)
            asErrors.push_back(sLine);
    EXPECT_EQ(1u, asErrors.size());

    // With it: its effects, then the duration on a line of its own.
    LoadStaticModifiers("base_values = { }\nwar_taxes = { global_tax_modifier = 0.1 }\n");
    // Fetched only after the second load, since the database it belongs to was replaced there.
    const CStaticModifier* pWarTaxes = GetStaticModifierDatabase()->GetNamed(CStaticModifierDatabase::_NAMED_WAR_TAXES_);
    ASSERT_NE(nullptr, pWarTaxes);
    const std::string sDelayed = Hover("x", "button_raise_war_taxes")._sDelayedText.ToStdString();
    // A find of 0 fixes the order: the effect text starts the tooltip and the duration follows on
    // the next line.
    EXPECT_EQ(0u, sDelayed.find(pWarTaxes->GetEffectText().ToStdString() + "\nfor ")) << sDelayed;
}

TEST_F(ValueTooltipTest, FixedButtonsTakeTheirKeysAndTheReorganiseButtonCountsTheSelection)
{
    // Two selected units can still be reorganised, three cannot; the delayed text stays the same
    // either way. The boost button's text has places for cost and effect, which come out as 200
    // and 100.
    const struct
    {
        int iSelected;
        const char* pType;
        const char* pText;
        const char* pDelayed;
    } aCases[] = {
        {0, "reorganizebutton", "REORGANISE_UNITS", "REORGANISE_UNITS_DRO"},
        {2, "reorganizebutton", "REORGANISE_UNITS", "REORGANISE_UNITS_DRO"},
        {3, "reorganizebutton", "NO_REORGANISE_UNITS", "REORGANISE_UNITS_DRO"},
        {0, "boost_button", "200 for 100", ""},
        {0, "disbandbutton", "DISBAND_UNIT", "DISBAND_UNIT_DRO"},
        {0, "transferbutton", "TRANSFER_SUB", "TRANSFER_SUB_DRO"},
        {0, "mapmode_1", "MAPMODE_TER", ""},
        {0, "mapmode_6", "MAPMODE_DIP", ""},
        {0, "zoom_out", "ZOOM_OUT", ""},
        // The unit panel's deselect button keeps the close text.
        {0, "remove_unit_from_selection_button", "CLOSE", ""},
        {0, "button_home", "M_HOME_BUTTON", ""},
        {0, "menu_button", "M_MENU_BUTTON", ""},
    };
    for (const auto& c : aCases)
    {
        _host._iSelected = c.iSelected;
        const CTooltip tooltip = Hover("x", c.pType);
        EXPECT_EQ(c.pText, tooltip._sText.ToStdString()) << c.pType << " " << c.iSelected;
        EXPECT_EQ(c.pDelayed, tooltip._sDelayedText.ToStdString()) << c.pType;
    }
    // The menu buttons go by their type name only.
    EXPECT_EQ("", Text("menu_button", "x"));
}

TEST_F(ValueTooltipTest, ModifierIconsFindTheirModifierByTheirNameAndTheLastTimedOneWins)
{
    LoadStaticModifiers("base_values = { }\nfestival = { global_tax_modifier = 0.1 }\n");
    // The date is fixed before the modifiers are added, because each one's end date is shown in
    // the tooltip.
    GetGameState().SetDate(CDate::FromTotalDays(1602 * 365));
    // Both carry the same name and differ only in how long they last. The list keeps them in the
    // order they were added, so the back one is the one with 75.
    Country("SWE").AddTimedModifier(CString("festival"), 10);
    Country("SWE").AddTimedModifier(CString("festival"), 75);
    const auto& apTimed = Country("SWE").GetTimedModifiers();
    ASSERT_EQ(2u, apTimed.size());
    const CStaticModifier& festival = *apTimed.back()->GetModifier();
    EXPECT_EQ(festival.GetName().ToStdString() + "\n(" + apTimed.back()->GetDate().ToString().ToStdString() + ")\n"
                  + festival.GetEffectText().ToStdString(),
              Text("festival", "modifier_icon"));
    // Were the two dates equal, the comparison above could not tell which modifier had been
    // chosen.
    EXPECT_NE(apTimed.front()->GetDate().ToString(), apTimed.back()->GetDate().ToString());
    // A name that names none, and a province modifier without a province shown.
    EXPECT_EQ("", Text("no_such_modifier", "modifier_icon"));
    EXPECT_EQ("", Text("festival", "province_modifier"));
}

TEST_F(ValueTooltipTest, AnEventOptionIsExplainedForAScopeOfItsOwnAndNothingForABadName)
{
    CEvent event;
    Reader("events.txt", "id = 77\noption = { name = A treasury = 25 }\noption = { name = B }\n")->ReadObject(event);
    // Reading the event is enough to make it known under its id, which is how the builder gets
    // from the 77 in the button's word to the event.
    ASSERT_EQ(&event, FindEvent(CId(EVENT_ID_TYPE, 77)));
    // The country event's scope is the player's, seeded as the button says.
    CEventScope scope;
    // The seed is set first and the generator is restarted from it afterwards. The third part of
    // the button's word holds the same 1234, so both sides draw the same numbers.
    scope.SetSeed(1234);
    scope.SetCountry(Tag("SWE"));
    scope.ResetRandom();
    const std::string sOption = event.GetOptionTooltip(scope, 0).ToStdString();
    EXPECT_EQ(sOption, OptionText("77_0_1234_0", "EventOptionButton1"));
    // Built again the same, whatever the game's generator did in between.
    EXPECT_EQ(sOption, OptionText("77_0_1234_0", "EventOptionButtonWide"));
    // The word needs four numbers, the first the event and the second the option. The event has
    // options 0 and 1, so 2 and -1 are out of range; 78 and 0 name no event. Each bad word must
    // give an empty text instead of reaching past the options.
    for (const char* pName : {"", "77", "77_0_1234", "x_y_z_w", "77_2_1234_0", "77_-1_1234_0", "78_0_1234_0", "0_0_41_0"})
        EXPECT_EQ("", OptionText(pName, "EventOptionButton1")) << pName;
    // The word, not the owner name, names the option.
    EXPECT_EQ("", Text("77_0_1234_0", "EventOptionButton1"));
}

TEST_F(ValueTooltipTest, ARegimentShowsItsSevenValuesAndAShipItsCategoryAndThree)
{
    CUnitType* pInfantry = AddCategoryType("tooltip_infantry", 1, "infantry");
    // Fills in the type made just above. The seven values are mixed and include a zero, which has
    // to be shown and not left out.
    Reader("tooltip_infantry2.txt",
           "offensive_fire = 2 defensive_fire = 1 offensive_shock = 1 defensive_shock = 0 offensive_morale = 3 "
           "defensive_morale = 2 maneuver = 1\n")
        ->ReadObject(*pInfantry);
    CUnitType* pShip = AddCategoryType("tooltip_ship", 2, "big_ship");
    Reader("tooltip_ship2.txt", "base_cannons = 40 hull_size = 12 sail_speed = 7\n")->ReadObject(*pShip);
    CArmy* pArmy = RaiseUnit<CArmy>("SWE", 1, {1000});
    pArmy->GetSubUnit(0)->SetUnitType(pInfantry);
    // The id is what ties the element to the regiment: type 4713 and number 1 make the name
    // 4713_1, and the builder finds the subunit by these two numbers.
    ASSERT_TRUE(pArmy->GetSubUnit(0)->Register(CId(4713, 1), CString()));
    CNavy* pNavy = RaiseUnit<CNavy>("SWE", 1, {1000});
    pNavy->GetSubUnit(0)->SetUnitType(pShip);
    ASSERT_TRUE(pNavy->GetSubUnit(0)->Register(CId(4713, 2), CString()));
    const auto nameOf = [](const CSubUnit& subUnit) {
        return std::to_string(subUnit.GetId().GetType()) + "_" + std::to_string(subUnit.GetId().GetNumber());
    };
    EXPECT_EQ("OFFENSIVE_FIRE: 2\nDEFENSIVE_FIRE: 1\nOFFENSIVE_SHOCK: 1\nDEFENSIVE_SHOCK: 0\nOFFENSIVE_MORALE: 3\n"
              "DEFENSIVE_MORALE: 2\nMANEUVER: 1",
              Text(nameOf(*pArmy->GetSubUnit(0)).c_str(), "subunit_entry"));
    // The ship is hovered under the mercenary entry's type name and still gets the ship's lines,
    // so the subunit found decides the layout, not the kind of entry.
    EXPECT_EQ(pShip->GetCategoryName().ToStdString() + "\nCANNONS: 40\nHULLSIZE: 12\nSAILSPEED: 7",
              Text(nameOf(*pNavy->GetSubUnit(0)).c_str(), "band_mercenary_regiment"));
    // No second part, nothing registered under the id, no number at all: nothing, and no
    // fallback below.
    for (const char* pName : {"4713", "4713_99999", "", "x_y"})
    {
        // Asked through the whole builder, so a fallback that answered for an unknown subunit
        // would show up here.
        CNamedElement element(pName, "subunit_entry");
        EXPECT_EQ("", BuildInGameTooltip(_host, element)._sText.ToStdString()) << pName;
    }
}
