// A month of a country's money on the small world, worked out by hand: the tax into the current
// income, inflation from the treasury's share less its reduction, the interest of a country
// loan and a bank loan, the investment of the income through the budget's shares, the closed
// ledger month; a computer player's smaller inflation and its help when short of money; the
// budget's shares put in order by the month; the court's pay and the army's maintenance with
// its overrun beyond the force limit.
#include "country/countrytest.h"
#include "gamestate/smallworld.h"

#include "country/advisor.h"
#include "country/distributionsetting.h"
#include "database/advisortype.h"
#include "database/defines.h"
#include "database/unittype.h"
#include "military/army.h"
#include "military/regiment.h"

#include <memory>

namespace
{
    class CountryMonthlyLedger : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            GetGameState().SetDate(CDate("1500.3.1"));
            GetGameState().SetController(Tag("SWE"), CGameStateBase::_CONTROLLER_LOCAL_);
            LoadBaseValues("global_tax_modifier = 1 stability_cost = 100 stability_investment = 2 "
                           "inflation_reduction = 0.12");
        }

        // Yearly tax 36 from two provinces; treasury 50; shares 0.6 and 0.5 (clamped to 0.4);
        // 600 lent by the other country and 100 by the bank, both at 12 percent.
        static CCountry& Prepare(const char* pTag, const char* pLender, int iFirstProvince)
        {
            Give(iFirstProvince, pTag, 24);
            Give(iFirstProvince + 1, pTag, 12);
            CCountry& country = Country(pTag);
            const std::string sText = std::string("treasury = 50 distribution = { 0.6 0.5 }\n") +
                                      "loan = { lender = " + pLender + " interest = 12 amount = 600 expiry_date = 1501.1.1 }\n"
                                      "loan = { interest = 12 amount = 100 expiry_date = 1501.1.1 }\n";
            CTextSource block(sText);
            (*block).ReadObject(country);
            return country;
        }
    };
}

TEST_F(CountryMonthlyLedger, AHumanCountrysMonthByHand)
{
    CCountry& swe = Prepare("SWE", "DAN", 1);
    swe.MonthlyUpdate();
    const CCountryLedger& ledger = swe.GetLedger();
    // Tax 36 a year: 3 this month, all of it current income.
    EXPECT_EQ(3000, ledger.GetLastMonthIncome(CCountryLedger::_INCOME_TAX_).GetRaw());
    // The two provinces' export duties at the least trade efficiency: 2 x 0.01 / 12.
    EXPECT_EQ(1, ledger.GetLastMonthIncome(CCountryLedger::_INCOME_EXPORT_DUTIES_).GetRaw());
    EXPECT_EQ(3001, ledger.GetLastMonthIncomeTotal().GetRaw());
    // 600 x 0.01 + 100 x 0.01.
    EXPECT_EQ(7000, ledger.GetLastMonthExpense(CCountryLedger::_EXPENSE_INTEREST_).GetRaw());
    EXPECT_EQ(7000, ledger.GetLastMonthExpenseTotal().GetRaw());
    // The lender is paid at once; the bank is nobody.
    EXPECT_EQ(6000, Country("DAN").GetLedger().GetThisMonthIncome(CCountryLedger::_INCOME_LOAN_).GetRaw());
    EXPECT_EQ(6000, Country("DAN").GetTreasury().GetRaw());
    // 50 - 7 + 3 x 0.6; the stability takes 3 x 0.4 + 2.
    EXPECT_EQ(44800, swe.GetTreasury().GetRaw());
    EXPECT_EQ(3200, swe.GetStabilityInvestment().GetRaw());
    EXPECT_EQ(0, swe.GetCurrentIncome().GetRaw());
    EXPECT_EQ(3001, swe.GetEstimatedMonthlyIncome().GetRaw());
    // 0.6 / 12 - 0.12 / 12.
    EXPECT_EQ(40, swe.GetInflation().GetRaw());
    EXPECT_EQ(600, swe.GetDistribution()[0]->GetValue().GetRaw());
    EXPECT_EQ(400, swe.GetDistribution()[1]->GetValue().GetRaw());
    // This month starts empty.
    EXPECT_EQ(0, ledger.GetThisMonthIncome(CCountryLedger::_INCOME_TAX_).GetRaw());
}

TEST_F(CountryMonthlyLedger, AComputerCountryInflatesLessFromNormalAndIsHelpedWhenPoor)
{
    const struct { int _iDifficulty; std::int32_t _iInflation; } aCases[] = {
        {1, 40},    // 50 - 10
        {2, 6},     // 50 x 0.33 truncated to 16, - 10
        {4, 6},
    };
    for (const auto& testCase : aCases)
    {
        MakeWorld("SWE = { }\nDAN = { }\nPIR = { }\nNAT = { }\n", 5);
        GetGameState().SetDifficulty(testCase._iDifficulty);
        CCountry& dan = Prepare("DAN", "SWE", 3);
        dan.MonthlyUpdate();
        EXPECT_EQ(testCase._iInflation, dan.GetInflation().GetRaw()) << testCase._iDifficulty;
        // 44.8 as for a human, then twice last month's interest of 7.
        EXPECT_EQ(58800, dan.GetTreasury().GetRaw()) << testCase._iDifficulty;
    }
}

TEST_F(CountryMonthlyLedger, TheMonthPutsTheSharesInOrder)
{
    const struct { const char* _pShares; std::int32_t _iTreasury, _iStability; int _iStabilityLevel; } aCases[] = {
        {"0.7 0.5", 700, 300, 0},
        {"0.3 0.3", 700, 300, 0},       // what is missing goes to the treasury
        {"0.5 -0.2", 1000, 0, 0},       // a negative share becomes 0
        {"0.2 0.8", 1000, 0, 3},        // stability at its top gives its share away
    };
    for (const auto& testCase : aCases)
    {
        CCountry& swe = Country("SWE");
        swe.Reset();
        CTextSource block(std::string("stability = ") + std::to_string(testCase._iStabilityLevel) +
                          " distribution = { " + testCase._pShares + " }\n");
        (*block).ReadObject(swe);
        swe.MonthlyUpdate();
        EXPECT_EQ(testCase._iTreasury, swe.GetDistribution()[0]->GetValue().GetRaw()) << testCase._pShares;
        EXPECT_EQ(testCase._iStability, swe.GetDistribution()[1]->GetValue().GetRaw()) << testCase._pShares;
    }
}

TEST_F(CountryMonthlyLedger, StabilityAtItsTopReturnsItsMoneyAndAZeroShareStillGainsTheModifier)
{
    CCountry& swe = Country("SWE");
    swe.UpdateModifiers();
    CStabilitySetting& stability = static_cast<CStabilitySetting&>(*swe.GetDistribution()[1]);
    stability.SetValue(CFixedPoint(0));
    EXPECT_EQ(0, stability.Invest(CFixedPoint(30)).GetRaw());
    EXPECT_EQ(2000, swe.GetStabilityInvestment().GetRaw());
    stability.SetValue(CFixedPoint::FromRaw(500));
    swe.ChangeStability(CFixedPoint(3));
    EXPECT_TRUE(stability.IsAtMaximum());
    EXPECT_EQ(15000, stability.Invest(CFixedPoint(30)).GetRaw());
    EXPECT_EQ(2000, swe.GetStabilityInvestment().GetRaw());
    EXPECT_EQ(CString("treasury"), swe.GetDistribution()[0]->GetName());
    EXPECT_EQ(CString("stability"), stability.GetName());
}

TEST_F(CountryMonthlyLedger, TheCourtAndTheArmyArePaidFromTheTreasuryByHand)
{
    // Advisors' pay 2 a skill point, no advisor old enough to die; infantry costs 10.
    CTextSource defines("economy = { 2 } country = { 20 } military = { 0 0 0 0 0 0 0 0 0 0 0 0 0 10 }");
    (*defines).ReadObject(*GetDefines());
    CCountry& swe = Prepare("SWE", "DAN", 1);
    CTextSource sliders("land_maintenance = 0.5 naval_maintenance = 0.5\n");
    (*sliders).ReadObject(swe);
    auto pAdvisor = std::make_unique<CAdvisor>();
    pAdvisor->Set(nullptr, 3, CDate("1499.6.1"), 0);
    swe.AddAdvisor(pAdvisor.get());
    CUnitType* pInfantry = AddUnitType("inf", 1);
    CTextSource type("type = infantry\n");
    (*type).ReadObject(*pInfantry);
    // Twelve regiments against a force limit of 36 / 4 = 9.
    CArmy* pArmy = RaiseUnit<CArmy>("SWE", 1, {});
    for (int i = 0; i < 12; ++i)
    {
        CRegiment* pRegiment = new CRegiment();
        pRegiment->SetUnitType(pInfantry);
        pArmy->AddSubUnit(pRegiment);
    }
    swe.MonthlyUpdate();
    const CCountryLedger& ledger = swe.GetLedger();
    // 3 x 2, charged in full every month.
    EXPECT_EQ(6000, ledger.GetLastMonthExpense(CCountryLedger::_EXPENSE_COURT_).GetRaw());
    // 12 x 10 x 0.1 / 12 = 0.96; overrun (12 - 9) / 12 adds a quarter; slider 0.5 pays 0.75.
    EXPECT_EQ(900, ledger.GetLastMonthExpense(CCountryLedger::_EXPENSE_LAND_MAINTENANCE_).GetRaw());
    EXPECT_EQ(0, ledger.GetLastMonthExpense(CCountryLedger::_EXPENSE_NAVAL_MAINTENANCE_).GetRaw());
    EXPECT_EQ(13900, ledger.GetLastMonthExpenseTotal().GetRaw());
    // 50 - 7 interest - 6 - 0.9 + 3 x 0.6; the income itself was not touched.
    EXPECT_EQ(37900, swe.GetTreasury().GetRaw());
    // The tax and the two provinces' export duties (0.001).
    EXPECT_EQ(3001, swe.GetEstimatedMonthlyIncome().GetRaw());
    swe.RemoveAdvisor(pAdvisor.get());
    pAdvisor.reset();
    // The shared placeholder type was made over this test's modifier kinds, which go now.
    ReleaseNullAdvisorType();
    ReleaseDefines();
}
