// The economy page on the GUI harness: the balancing of the investment sliders, the shares
// posted on leaving, the boost and its threshold, locked settings handing their amount to the
// treasury, the budget's lines, and an income of 0, for which no shares can be formed.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "command/boostcommand.h"
#include "command/changeinvestmentcommand.h"
#include "country/country.h"
#include "country/countryledger.h"
#include "country/distributionsetting.h"
#include "country/loan.h"
#include "domestic/courtview.h"
#include "domestic/economyview.h"
#include "domesticpagesfixture.h"
#include "gui/scrollbar.h"

namespace
{
// Runs the economy page against a country whose monthly income each test chooses, and checks
// slider amounts, posted commands and budget texts. Setup gives SWE an income of 100, so amounts
// read as percentages unless a test changes it. Tests usually show the page, put the sliders in a
// known state with Place, then call Update, UpdateTexts or OnLeave and read the result back
// through Amounts, Investments or the text boxes. Slider indexes run front first, the reverse of
// the order of the country's distribution shares.
class EconomyViewTest : public CDomesticPagesTest
{
protected:
    void SetUp() override
    {
        CDomesticPagesTest::SetUp();
        SetIncome(100);
        _pView = std::make_unique<CEconomyView>(CString("domesticpanel_economy"), &_Host);
    }

    void ReleaseTabs() override { _pView.reset(); }

    void SetIncome(int iIncome)
    {
        // The income goes in through the country's own reader, as the text
        // "estimated_monthly_income = 50" for 50. A page already on show takes it up at its next
        // Update or UpdateTexts.
        Reader("country.txt", "estimated_monthly_income = " + std::to_string(iIncome) + "\n")->ReadObject(Country("SWE"));
    }

    // The sliders front first: government_tech, naval, land, stability, treasury.
    CInvestmentSlider& Slider(int iFront) const { return *_pView->GetSliders()[static_cast<std::size_t>(iFront)]; }
    // The bar carries the same name in each slider's window, so it is looked up inside the
    // slider's own window rather than the page's.
    CScrollBar* Bar(int iFront) const { return Slider(iFront).GetWindow()->FindScrollBar(CString("actual_slider")); }

    // The amounts in front order, none of them counting as moved.
    void Place(const std::vector<float>& afAmounts)
    {
        for (std::size_t i = 0; i < afAmounts.size(); ++i)
        {
            // Setting a value counts as a move, and a moved slider would be left out of the
            // balancing; latching and then clearing the flag takes that mark away again.
            Slider(static_cast<int>(i)).SetValue(afAmounts[i]);
            Slider(static_cast<int>(i)).LatchMovedFlag();
            Slider(static_cast<int>(i)).ClearMovedFlag();
        }
    }

    std::vector<float> Amounts() const
    {
        std::vector<float> af;
        for (const auto& pSlider : _pView->GetSliders())
            af.push_back(pSlider->GetValue());
        return af;
    }

    std::vector<const CChangeInvestmentCommand*> Investments()
    {
        // Other kinds of command are skipped. The pointers still belong to the posted list and are
        // good only as long as it keeps them.
        std::vector<const CChangeInvestmentCommand*> ap;
        for (CCommand* pCommand : Posted())
            if (auto* pInvestment = dynamic_cast<const CChangeInvestmentCommand*>(pCommand))
                ap.push_back(pInvestment);
        return ap;
    }

    std::unique_ptr<CEconomyView> _pView;
};

void ExpectAmounts(const std::vector<float>& afExpected, const std::vector<float>& afActual, const char* pCase)
{
    // A failed assertion returns from this helper alone, which is enough to keep the loop from
    // indexing past the shorter list.
    ASSERT_EQ(afExpected.size(), afActual.size()) << pCase;
    for (std::size_t i = 0; i < afExpected.size(); ++i)
        EXPECT_NEAR(afExpected[i], afActual[i], 0.001f) << pCase << ", slider " << i;
}
}

TEST_F(EconomyViewTest, OneSliderPerSettingInReverseOrderAndGetSliderValueCountsFromTheTreasury)
{
    ASSERT_EQ(5u, _pView->GetSliders().size());
    EXPECT_EQ(CString("government_tech"), Slider(0).GetSetting()->GetName());
    EXPECT_EQ(CString("treasury"), Slider(4).GetSetting()->GetName());
    _pView->Show();
    // Five different amounts make the mirrored index visible: 0 reads the treasury's 5 and 1 the
    // stability's 4, while 5 and -1 lie outside the list and give 0.
    Place({1, 2, 3, 4, 5});
    EXPECT_FLOAT_EQ(5.0f, _pView->GetSliderValue(0));
    EXPECT_FLOAT_EQ(4.0f, _pView->GetSliderValue(1));
    EXPECT_FLOAT_EQ(0.0f, _pView->GetSliderValue(5));
    EXPECT_FLOAT_EQ(0.0f, _pView->GetSliderValue(-1));
    // The tooltips tell the setting by the bar's name.
    EXPECT_EQ(CString("stability"), Bar(3)->GetOwnerName());
}

TEST_F(EconomyViewTest, TheFreeSlidersTakeUpTheDifferenceInListOrder)
{
    struct SCase
    {
        const char* pName;
        std::vector<float> afAmounts;   // front order
        int iDragged;                   // -1: none
        int iLocked;                    // -1: none
        std::vector<float> afAfter;
    };
    // The income is 100. In the second case the amounts sum to 106, so three free sliders give up
    // 2 each. In the third 0.2 is missing: a quarter of it, 0.05, rounds to a step of 0.1, and the
    // first two sliders use it all up. In the fourth 10 is missing and each of four free sliders
    // takes 2.5.
    const std::vector<SCase> aCases = {
        {"balanced", {40, 30, 30, 0, 0}, -1, -1, {40, 30, 30, 0, 0}},
        {"-6 over three free", {22, 22, 22, 40, 0}, 3, 4, {20, 20, 20, 40, 0}},
        {"0.2 over four free", {20, 20, 20, 39.8f, 0}, -1, 4, {20.1f, 20.1f, 20, 39.8f, 0}},
        {"a locked slider never moves", {10, 10, 10, 10, 50}, -1, 0, {10, 12.5f, 12.5f, 12.5f, 52.5f}},
        {"nothing free", {10, 10, 10, 10, 10}, 0, 4, {10, 10, 10, 10, 10}},
    };
    for (const SCase& row : aCases)
    {
        // The same page serves all the cases, so the locks left by the case before have to be
        // opened first.
        _pView->Show();
        for (int i = 0; i < 5; ++i)
            Bar(i)->UnlockSlider();
        Place(row.afAmounts);
        if (row.iLocked >= 0)
            Bar(row.iLocked)->LockSlider();
        // The value stays the same; setting it again after Place marks this slider as the one the
        // player moved.
        if (row.iDragged >= 0)
            Slider(row.iDragged).SetValue(row.afAmounts[static_cast<std::size_t>(row.iDragged)]);
        // With slider 0 dragged and 4 locked already, locking 1 to 3 leaves none to take the
        // missing 50, and the amounts must stay as they are.
        if (std::string(row.pName) == "nothing free")
            for (int i = 1; i < 4; ++i)
                Bar(i)->LockSlider();
        _pView->Update();
        ExpectAmounts(row.afAfter, Amounts(), row.pName);
    }
}

TEST_F(EconomyViewTest, AdjustSliderClampsAndReturnsWhatItMoved)
{
    _pView->Show();
    SetIncome(10);
    // Carries the new income of 10 into the sliders' maximum, on which the upper limit below
    // depends.
    _pView->UpdateTexts();
    Place({0.3f, 9.5f, 0, 0, 0});
    ASSERT_FLOAT_EQ(10.0f, Slider(1).GetMaximum());
    ASSERT_FLOAT_EQ(9.5f, Slider(1).GetValue());
    // Only 0.3 can be taken from 0.3, so -0.3 comes back instead of -0.5; likewise 9.5 plus 1
    // stops at 10 and returns 0.5. The caller learns from this how much of the difference is still
    // open.
    EXPECT_NEAR(-0.3f, CEconomyView::AdjustSlider(Slider(0), -0.5f), 0.0001f);
    EXPECT_FLOAT_EQ(0.0f, Slider(0).GetValue());
    EXPECT_NEAR(0.5f, CEconomyView::AdjustSlider(Slider(1), 1.0f), 0.0001f);
    EXPECT_FLOAT_EQ(10.0f, Slider(1).GetValue());
    // A locked slider refuses the change even though it has room, and reports 0 as moved.
    Bar(2)->LockSlider();
    EXPECT_FLOAT_EQ(0.0f, CEconomyView::AdjustSlider(Slider(2), 1.0f));
    EXPECT_FLOAT_EQ(0.0f, Slider(2).GetValue());
}

TEST_F(EconomyViewTest, RoundToTenthTakesHalvesAwayFromZero)
{
    // Both signs are tried because the difference to spread can be a shortage or an excess; 2.25
    // becomes 2.3 and -2.25 becomes -2.3.
    const std::vector<std::pair<float, float>> aCases = {{0.05f, 0.1f}, {-0.05f, -0.1f}, {0.04f, 0.0f},
                                                         {7.0f, 7.0f},  {2.25f, 2.3f},  {-2.25f, -2.3f}};
    for (const auto& [fValue, fRounded] : aCases)
        EXPECT_NEAR(fRounded, RoundToTenth(fValue), 0.00001f) << fValue;
}

TEST_F(EconomyViewTest, LeavingPostsTheSharesInDistributionOrderEveryTime)
{
    SetIncome(50);
    _pView->Show();
    // Divided by the income of 50 and read from the back, 25, 15 and 10 become the shares 0.5, 0.3
    // and 0.2, treasury first.
    Place({0, 0, 10, 15, 25});
    const std::vector<CFixedPoint> afBefore = Country("SWE").GetDistributionShares();
    // Leaving twice without a change in between must post twice, with the same content.
    _pView->OnLeave();
    _pView->OnLeave();
    const std::vector<const CChangeInvestmentCommand*> apPosted = Investments();
    ASSERT_EQ(2u, apPosted.size());
    const std::vector<CFixedPoint> afExpected = {CFixedPoint(0.5f), CFixedPoint(0.3f), CFixedPoint(0.2f), CFixedPoint(0),
                                                 CFixedPoint(0)};
    EXPECT_EQ(afExpected, apPosted[0]->GetData());
    EXPECT_EQ(TextOf(*apPosted[0]), TextOf(*apPosted[1]));
    EXPECT_EQ(Tag("SWE"), apPosted[0]->GetCountry());
    // The page wrote nothing itself.
    EXPECT_EQ(afBefore, Country("SWE").GetDistributionShares());
}

TEST_F(EconomyViewTest, WithoutAnIncomeLeavingPostsNothingAndTheSharesStay)
{
    SetIncome(0);
    _pView->Show();
    const std::vector<CFixedPoint> afBefore = Country("SWE").GetDistributionShares();
    // A share is an amount divided by the income, so with 0 there is nothing to form and no
    // command may be posted.
    _pView->OnLeave();
    _pView->OnLeave();
    EXPECT_TRUE(Investments().empty());
    EXPECT_EQ(afBefore, Country("SWE").GetDistributionShares());
}

TEST_F(EconomyViewTest, TheBoostNeedsATreasuryOf200AndPostsTheSettingsName)
{
    _pView->Show();
    CEngineButton* pBoost = Slider(3).GetWindow()->FindButton(CString("boost_button"));
    ASSERT_NE(nullptr, pBoost);
    // Adding the difference to the present treasury brings it to the wanted amount whatever the
    // country started with.
    Country("SWE").AddToTreasury(CFixedPoint(199.999f) - Country("SWE").GetTreasury());
    // The button's state follows the treasury only when the slider is updated.
    Slider(3).Update();
    EXPECT_FALSE(Enabled(pBoost));
    Country("SWE").AddToTreasury(CFixedPoint(200) - Country("SWE").GetTreasury());
    Slider(3).Update();
    EXPECT_TRUE(Enabled(pBoost));
    Slider(3).OnBoost();
    // The count is asserted first, so the command the loop ends with is the only one there is.
    ASSERT_EQ(1u, Posted().GetCount());
    const CBoostCommand* pPosted = nullptr;
    for (CCommand* pCommand : Posted())
        pPosted = dynamic_cast<const CBoostCommand*>(pCommand);
    ASSERT_NE(nullptr, pPosted);
    EXPECT_NE(std::string::npos, TextOf(*pPosted).find("\"stability\"")) << TextOf(*pPosted);
    EXPECT_NE(std::string::npos, TextOf(*pPosted).find("\"SWE\"")) << TextOf(*pPosted);
}

TEST_F(EconomyViewTest, ASettingAtItsMaximumIsLockedAtZeroAndItsAmountGoesToTheTreasury)
{
    // Stability at +3 is the stability setting's maximum.
    Country("SWE").ChangeStability(CFixedPoint(3) - Country("SWE").GetStability());
    // Shares are in distribution order: 0 is the treasury, 1 the stability. Of an income of 100
    // they make 50 and 10. The locked stability slider shows 0 but holds its 10, and the treasury
    // shows 50 + 10 = 60.
    std::vector<CFixedPoint> afShares(5, CFixedPoint(0));
    afShares[0] = CFixedPoint(0.5f);
    afShares[1] = CFixedPoint(0.1f);
    Country("SWE").SetDistributionShares(afShares);
    _pView->Show();
    EXPECT_TRUE(Slider(3).IsLocked());
    EXPECT_FLOAT_EQ(0.0f, Slider(3).GetValue());
    EXPECT_FLOAT_EQ(10.0f, Slider(3).GetHeldValue());
    EXPECT_NEAR(60.0f, Slider(4).GetValue(), 0.001f);
    EXPECT_FALSE(Slider(4).GetWindow()->FindButton(CString("boost_button"))->IsShown());
}

TEST_F(EconomyViewTest, TheBudgetLeavesTheSubsidiesOutOfTheTotalsAndAddsThemToTheBalance)
{
    CCountryLedger& ledger = Country("SWE").GetLedger();
    ledger.AddIncome(CCountryLedger::_INCOME_TAX_, CFixedPoint(10));
    ledger.AddIncome(CCountryLedger::_INCOME_SUBSIDIES_, CFixedPoint(5));
    ledger.AddExpense(CCountryLedger::_EXPENSE_SUBSIDIES_, CFixedPoint(2));
    // The amounts are booked into the running month, which is closed before the page is shown.
    ledger.EndMonth();
    SetIncome(20);
    _pView->Show();
    // Everything to the treasury: no investments.
    Place({0, 0, 0, 0, 20});
    _pView->UpdateTexts();
    const auto text = [this](const char* pBox) {
        return _pView->GetWindow()->FindInstantTextBox(CString(pBox))->GetText().ToStdString();
    };
    // Subsidies are shown net, 5 - 2 = 3. The income total counts the tax of 10 alone, and the
    // balance is 10 + 3 = 13 with no investments to subtract.
    EXPECT_EQ("3.0", text("domestictext_subsidies_value"));
    EXPECT_EQ("10.0", text("domestictext_incometotal_value"));
    EXPECT_EQ("0.0", text("domestictext_investments_value"));
    EXPECT_EQ("13.0", text("domestictext_balance_value"));
    EXPECT_EQ("(100%)", text("domestictext_taxes_modifier"));
}

TEST_F(EconomyViewTest, ALoanOf500At4PercentCosts1Point7AMonth)
{
    // 4 percent of 500 is 20 a year, or 1.67 a month, shown as 1.7. The loan is handed to the
    // country and not deleted here.
    Country("SWE").AddLoan(new CLoan(CCountryTag(), CId(), 4, 500, 12));
    _pView->Show();
    EXPECT_EQ("1.7",
              _pView->GetWindow()->FindInstantTextBox(CString("domestictext_interest_value"))->GetText().ToStdString());
}

TEST_F(EconomyViewTest, AChangedIncomeBecomesEverySlidersMaximum)
{
    SetIncome(80);
    _pView->Show();
    // The sliders use up the whole income of 80, so the rise to 90 leaves exactly 10 to spread.
    Place({0, 0, 0, 0, 80});
    SetIncome(90);
    _pView->Update();
    for (const auto& pSlider : _pView->GetSliders())
        EXPECT_FLOAT_EQ(90.0f, pSlider->GetMaximum());
    // The extra 10 starts to spread: the first free sliders took a step each.
    EXPECT_GT(Slider(0).GetValue(), 0.0f);
}

TEST_F(EconomyViewTest, EveryElementThePageLooksUpIsInTheInterfaceFiles)
{
    _pView->Show();
    _pView->Update();
    _pView->OnLeave();
    // The lookup logs names it could not find; showing, updating and leaving the page must add
    // none.
    EXPECT_TRUE(_pView->GetLookup().GetLogged().empty());
}
