// The country's money on the small world: incomes by category into the current income or the
// treasury, payments with the draw on the current income and the computer's limit, inflation
// and its gold share, the loan interest and limit, loans removed by lender, bankruptcy and war
// taxes.
#include "country/countrytest.h"
#include "gamestate/smallworld.h"

#include "country/advisor.h"
#include "country/loan.h"
#include "database/defines.h"
#include "foundation/keywords.h"

namespace
{
    class CountryTreasury : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            GetGameState().SetDate(CDate("1500.3.10"));
            // Sweden is led by the player of this machine; Denmark by the computer.
            GetGameState().SetController(Tag("SWE"), CGameStateBase::_CONTROLLER_LOCAL_);
        }

        // A treasury and a current income set through the ledger's own bookings.
        static CCountry& WithMoney(const char* pTag, int iTreasury, int iCurrent)
        {
            CCountry& country = Country(pTag);
            country.AddIncome(8, CFixedPoint(iTreasury));
            country.AddIncome(0, CFixedPoint(iCurrent));
            return country;
        }

        static CLoan* Loan(const char* pLender, int iAmount)
        {
            return new CLoan(pLender != nullptr ? Tag(pLender) : CCountryTag(), CId(), 4, iAmount, 12);
        }
    };
}

TEST_F(CountryTreasury, IncomesGoToTheCurrentIncomeOrTheTreasuryByCategory)
{
    CCountry& swe = Country("SWE");
    for (int iCategory = 0; iCategory < 14; ++iCategory)
        swe.AddIncome(iCategory, CFixedPoint(1));
    swe.AddIncome(40, CFixedPoint(1));
    // 0 to 5, 11 and 12 wait; 6 to 10, 13 and any other reach the treasury.
    EXPECT_EQ(8000, swe.GetCurrentIncome().GetRaw());
    EXPECT_EQ(7000, swe.GetTreasury().GetRaw());
    EXPECT_EQ(1000, swe.GetLedger().GetThisMonthIncome(12).GetRaw());
    EXPECT_EQ(1000, swe.GetLedger().GetThisMonthIncome(13).GetRaw());
}

TEST_F(CountryTreasury, PaymentsDrawOnTheCurrentIncomeOnlyForMaintenanceAndCourt)
{
    const struct
    {
        const char* _pTag;
        int _iTreasury, _iCurrent, _iCategory, _iAmount;
        std::int32_t _iTreasuryAfter, _iCurrentAfter;
    } aCases[] = {
        {"SWE", 10, 0, 2, 50, -40000, 0},
        {"SWE", 10, 25, 0, 50, -15000, 0},
        {"SWE", 10, 60, 17, 50, 0, 20000},
        {"SWE", 10, 60, 18, 50, -40000, 60000},
        {"DAN", 10, 0, 2, 50, 0, 0},        // the computer pays at most its treasury
        {"DAN", 10, 25, 1, 50, 0, 0},
    };
    for (const auto& testCase : aCases)
    {
        CCountry& country = Country(testCase._pTag);
        country.Reset();
        WithMoney(testCase._pTag, testCase._iTreasury, testCase._iCurrent);
        country.Spend(testCase._iCategory, CFixedPoint(testCase._iAmount));
        EXPECT_EQ(testCase._iTreasuryAfter, country.GetTreasury().GetRaw()) << testCase._pTag << " " << testCase._iCategory;
        EXPECT_EQ(testCase._iCurrentAfter, country.GetCurrentIncome().GetRaw()) << testCase._pTag << " " << testCase._iCategory;
        // The ledger books the whole amount.
        EXPECT_EQ(testCase._iAmount * 1000, country.GetLedger().GetThisMonthExpense(testCase._iCategory).GetRaw());
    }
    // A computer country already in debt ends any payment at 0.
    CCountry& dan = Country("DAN");
    dan.Reset();
    dan.Spend(2, CFixedPoint(5));
    dan.AddToTreasury(CFixedPoint(-5));
    dan.Spend(3, CFixedPoint(1));
    EXPECT_EQ(0, dan.GetTreasury().GetRaw());
}

TEST_F(CountryTreasury, InflationStaysAboveZeroAndGoldAboveItsShareRaisesIt)
{
    CCountry& swe = Country("SWE");
    swe.AddInflation(CFixedPoint::FromRaw(200));
    swe.AddInflation(CFixedPoint::FromRaw(-500));
    EXPECT_EQ(0, swe.GetInflation().GetRaw());

    EXPECT_EQ(0, swe.GetGoldInflation().GetRaw());
    // Gold 40 of 100: exactly define 6, nothing.
    swe.AddIncome(3, CFixedPoint(40));
    swe.AddIncome(0, CFixedPoint(30));
    swe.AddIncome(1, CFixedPoint(20));
    swe.AddIncome(4, CFixedPoint(10));
    EXPECT_EQ(0, swe.GetGoldInflation().GetRaw());
    // Gold alone: define 7 x (1 - define 6), in thousandths.
    CCountry& dan = Country("DAN");
    dan.AddIncome(3, CFixedPoint(100));
    const std::int32_t iGoldOnly = (GetDefines()->GetEconomy(7) * CFixedPoint::FromRaw(600)).GetRaw();
    EXPECT_EQ(iGoldOnly, dan.GetGoldInflation().GetRaw());
    // Other incomes do not count in the total; tax does.
    dan.AddIncome(8, CFixedPoint(1000));
    dan.AddIncome(11, CFixedPoint(1000));
    EXPECT_EQ(iGoldOnly, dan.GetGoldInflation().GetRaw());
    dan.AddIncome(0, CFixedPoint(100));
    EXPECT_EQ(0, dan.GetGoldInflation().GetRaw());
}

TEST_F(CountryTreasury, LoanLimitAndInterest)
{
    CCountry& swe = Country("SWE");
    // No modifier set yet: 10 percent.
    EXPECT_EQ(10, swe.GetLoanInterest());
    EXPECT_EQ(1, swe.GetMaxLoans());        // loan size 0: the zero divisor's answer, then 1
    EXPECT_TRUE(swe.CanTakeLoan());

    CTextSource block("loan_size = 1200 estimated_monthly_income = 30\n");
    (*block).ReadObject(swe);
    EXPECT_EQ(2, swe.GetMaxLoans());        // cost 10 + 20 a month, once covered
    CTextSource poor("estimated_monthly_income = -5\n");
    (*poor).ReadObject(swe);
    EXPECT_EQ(1, swe.GetMaxLoans());
}

TEST_F(CountryTreasury, LoansFromOneLenderLeaveTogether)
{
    CCountry& swe = Country("SWE");
    CTextSource block("loan = { lender = DAN interest = 4 amount = 100 expiry_date = 1501.1.1 }\n"
                      "loan = { interest = 5 amount = 200 expiry_date = 1501.1.1 }\n"
                      "loan = { lender = DAN interest = 4 amount = 50 expiry_date = 1502.1.1 }\n");
    (*block).ReadObject(swe);
    ASSERT_EQ(3, swe.GetLoanCount());
    EXPECT_EQ(1, swe.CountBankLoans());
    swe.RemoveLoansFrom(Tag("DAN"));
    ASSERT_EQ(1, swe.GetLoanCount());
    EXPECT_TRUE(swe.GetLoans()[0]->IsBankLoan());
}

TEST_F(CountryTreasury, BankruptcyWipesLoansAdvisorsAndTreasury)
{
    CCountry& swe = Country("SWE");
    Give(1, "SWE");
    CTextSource block("treasury = 250 stability = 1 inflation = 0.5\n"
                      "loan = { lender = DAN interest = 4 amount = 100 expiry_date = 1501.1.1 }\n"
                      "loan = { interest = 5 amount = 200 expiry_date = 1501.1.1 }\n"
                      "loan = { interest = 5 amount = 300 expiry_date = 1501.1.1 }\n");
    (*block).ReadObject(swe);
    EXPECT_FALSE(swe.IsBankrupt());
    swe.Bankruptcy();
    EXPECT_EQ(8500, swe.GetInflation().GetRaw());   // 0.5 + 5 + one for each of the 3 loans
    EXPECT_EQ(0, swe.GetLoanCount());
    EXPECT_TRUE(swe.GetAdvisors().empty());
    EXPECT_EQ(0, swe.GetTreasury().GetRaw());
    EXPECT_EQ(-2000, swe.GetStability().GetRaw());
    EXPECT_TRUE(swe.IsBankrupt());

    // Economy define 8: five whole years, the last day included.
    GetGameState().SetDate(CDate("1505.3.10"));
    EXPECT_TRUE(swe.IsBankrupt());
    GetGameState().SetDate(CDate("1505.3.11"));
    EXPECT_FALSE(swe.IsBankrupt());
}

TEST_F(CountryTreasury, WarTaxesLastTwelveMonthsAndTireTheCountry)
{
    CCountry& swe = Country("SWE");
    EXPECT_FALSE(swe.CanRaiseWarTaxes());       // at peace
    swe.RaiseWarTaxes();
    EXPECT_EQ(1000, swe.GetWarExhaustion().GetRaw());
    EXPECT_TRUE(swe.IsWarTaxActive());
    GetGameState().SetDate(CDate("1501.3.10"));
    EXPECT_TRUE(swe.IsWarTaxActive());
    GetGameState().SetDate(CDate("1501.3.11"));
    EXPECT_FALSE(swe.IsWarTaxActive());
}
