// Loans in play on the small world with a session that keeps what is posted: loans fall due
// only on their exact day, a computer player's bank loan is dropped and its country loan paid
// or cancelled by a command of the authority; the month answers debt with a bank loan or a
// bankruptcy, posted only by the authority, never in January, never for NAT or PIR; the
// loan commands run their rules and name only loans of the country's own list, and a bank
// loan's id must be fresh and of the sender's own range.
#include "country/countrytest.h"
#include "gamestate/smallworld.h"

#include "command/cancelloancommand.h"
#include "command/extendloancommand.h"
#include "command/gobankruptcommand.h"
#include "command/payloancommand.h"
#include "command/takebankloancommand.h"
#include "country/loan.h"
#include "foundation/idregistry.h"
#include "foundation/keywords.h"

#include <string>
#include <vector>

namespace
{
    class CountryLoansInPlay : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            MakeWorld("SWE = { }\nDAN = { }\nPIR = { }\nNAT = { }\n", 5);
            StartSession(CSession::_MODE_HOST_);
            GetGameState().SetController(Tag("SWE"), CGameStateBase::_CONTROLLER_LOCAL_);
            Give(1, "SWE", 4);
            Give(2, "DAN", 4);
            Give(3, "PIR", 4);
            Give(4, "NAT", 4);
        }

        static void Read(CCountry& country, const std::string& sText)
        {
            CTextSource block(sText);
            (*block).ReadObject(country);
        }

        // The types of the commands posted so far, in order, and the list emptied.
        std::vector<std::uint32_t> TakePosted()
        {
            std::vector<std::uint32_t> aiTypes;
            for (CCommand* pCommand : Posted())
            {
                aiTypes.push_back(pCommand->GetType());
                _apTaken.emplace_back(pCommand);
            }
            Posted().Clear();
            return aiTypes;
        }

        // The last command taken, read back as another machine would.
        std::unique_ptr<CCommand> LastTakenReadBack() const { return RoundTrip(*_apTaken.back()); }

        std::vector<std::unique_ptr<CCommand>> _apTaken;
    };
}

TEST_F(CountryLoansInPlay, ALoanFallsDueOnlyOnItsExactDay)
{
    CCountry& dan = Country("DAN");
    CCountry& swe = Country("SWE");
    Read(dan, "treasury = 150\n"
              "loan = { id = { id = 101 idtype = 4712 } interest = 5 amount = 200 expiry_date = 1500.5.3 }\n"
              "loan = { id = { id = 102 idtype = 4712 } lender = SWE interest = 5 amount = 100 expiry_date = 1500.5.3 }\n"
              "loan = { id = { id = 103 idtype = 4712 } lender = SWE interest = 5 amount = 100 expiry_date = 1500.5.4 }\n");
    Read(swe, "loan = { id = { id = 104 idtype = 4712 } interest = 5 amount = 200 expiry_date = 1500.5.3 }\n");
    const struct { const char* _pDate; int _iLoans; std::vector<std::uint32_t> _aiPosted; } aDays[] = {
        {"1500.5.2", 3, {}},
        // The bank forgets the computer's loan; the country loan, 150 not above twice 100, is
        // cancelled by a command.
        {"1500.5.3", 2, {_KEYWORD_CANCEL_LOAN_}},
        {"1500.5.4", 2, {_KEYWORD_CANCEL_LOAN_}},
        {"1500.5.5", 2, {}},
    };
    for (const auto& day : aDays)
    {
        GetGameState().SetDate(CDate(day._pDate));
        dan.DailyUpdate();
        swe.DailyUpdate();
        EXPECT_EQ(day._iLoans, dan.GetLoanCount()) << day._pDate;
        EXPECT_EQ(day._aiPosted, TakePosted()) << day._pDate;
    }
    // No payment for the dropped bank loan; the player's own loan waits for his answer.
    EXPECT_EQ(150000, dan.GetTreasury().GetRaw());
    EXPECT_EQ(0, dan.GetLedger().GetYearExpenseTotal().GetRaw());
    EXPECT_EQ(1, swe.GetLoanCount());

    // The cancellation, read back, ends the loan it names and only that one.
    std::unique_ptr<CCommand> pCancel = RoundTrip(*_apTaken.front());
    ASSERT_TRUE(pCancel->IsValid());
    pCancel->Execute();
    EXPECT_EQ(1, dan.GetLoanCount());
    EXPECT_EQ(1, dan.GetCancelledLoans());
    EXPECT_EQ(150000, dan.GetTreasury().GetRaw());
    // Gone from the registry: the same order again is dropped.
    EXPECT_FALSE(pCancel->IsValid());
}

TEST_F(CountryLoansInPlay, AComputerPaysADueCountryLoanOnlyAboveTwiceItsAmount)
{
    const struct { int _iTreasury; std::uint32_t _iPosted; } aCases[] = {
        {201, _KEYWORD_PAY_LOAN_},
        {200, _KEYWORD_CANCEL_LOAN_},
    };
    for (const auto& testCase : aCases)
    {
        CCountry& dan = Country("DAN");
        dan.Reset();
        Read(dan, "treasury = " + std::to_string(testCase._iTreasury) +
                      "\nloan = { id = { id = 105 idtype = 4712 } lender = SWE interest = 5 amount = 100 expiry_date = 1500.5.3 }\n");
        GetGameState().SetDate(CDate("1500.5.3"));
        dan.HandleDueLoans();
        EXPECT_EQ(std::vector<std::uint32_t>{testCase._iPosted}, TakePosted()) << testCase._iTreasury;
    }
}

TEST_F(CountryLoansInPlay, PayingMovesTheMoneyAndEveryOrderNamesOnlyItsOwnCountrysLoan)
{
    CCountry& dan = Country("DAN");
    CCountry& swe = Country("SWE");
    Read(dan, "treasury = 300\nloan = { id = { id = 106 idtype = 4712 } lender = SWE interest = 5 amount = 100 expiry_date = 1501.1.1 }\n");
    Read(swe, "loan = { id = { id = 107 idtype = 4712 } interest = 10 amount = 120 expiry_date = 1500.3.15 }\n");
    CLoan* pDanish = dan.GetLoans()[0];
    CLoan* pSwedish = swe.GetLoans()[0];

    // Sweden cannot pay, cancel or extend Denmark's loan.
    EXPECT_FALSE(CPayLoanCommand(Tag("SWE"), pDanish).IsValid());
    EXPECT_FALSE(CCancelLoanCommand(Tag("SWE"), pDanish).IsValid());
    EXPECT_FALSE(CExtendLoanCommand(Tag("SWE"), pDanish).IsValid());
    EXPECT_FALSE(swe.PayLoan(pDanish));
    EXPECT_EQ(1, dan.GetLoanCount());

    CExtendLoanCommand extend(Tag("SWE"), pSwedish);
    ASSERT_TRUE(extend.IsValid());
    extend.Execute();
    EXPECT_EQ(CDate("1505.3.15"), pSwedish->GetExpiryDate());
    EXPECT_EQ(13, pSwedish->GetInterest());

    CPayLoanCommand pay(Tag("DAN"), pDanish);
    ASSERT_TRUE(pay.IsValid());
    pay.Execute();
    EXPECT_EQ(0, dan.GetLoanCount());
    EXPECT_EQ(200000, dan.GetTreasury().GetRaw());
    EXPECT_EQ(100000, dan.GetLedger().GetThisMonthExpense(CCountryLedger::_EXPENSE_LOAN_).GetRaw());
    EXPECT_EQ(100000, swe.GetLedger().GetThisMonthIncome(CCountryLedger::_INCOME_LOAN_).GetRaw());
    EXPECT_EQ(100000, swe.GetTreasury().GetRaw());
    EXPECT_FALSE(pay.IsValid());
}

TEST_F(CountryLoansInPlay, TheMonthAnswersDebtOnlyOnTheAuthorityAndNeverInJanuary)
{
    CCountry& dan = Country("DAN");
    Read(dan, "treasury = -10 loan_size = 100\n");
    Read(Country("PIR"), "treasury = -10\n");
    Read(Country("NAT"), "treasury = -10\n");
    const struct { const char* _pDate; std::vector<std::uint32_t> _aiPosted; } aMonths[] = {
        {"1500.1.1", {}},
        {"1500.2.1", {_KEYWORD_TAKE_BANK_LOAN_}},
        {"1500.12.1", {_KEYWORD_TAKE_BANK_LOAN_}},
    };
    for (const auto& month : aMonths)
    {
        GetGameState().SetDate(CDate(month._pDate));
        for (const char* pTag : {"DAN", "PIR", "NAT"})
            Country(pTag).PostBankLoanOrBankruptcy();
        EXPECT_EQ(month._aiPosted, TakePosted()) << month._pDate;
    }

    // The loan, as every machine makes it: the loan size at the country's interest for five
    // years, its amount into the treasury.
    std::unique_ptr<CCommand> pLoan = LastTakenReadBack();
    ASSERT_TRUE(pLoan->IsValid());
    pLoan->Execute();
    ASSERT_EQ(1, dan.GetLoanCount());
    const CLoan& loan = *dan.GetLoans()[0];
    EXPECT_TRUE(loan.IsBankLoan());
    EXPECT_EQ(100, loan.GetAmount());
    EXPECT_EQ(10, loan.GetInterest());
    EXPECT_EQ(CDate("1505.12.1"), loan.GetExpiryDate());
    EXPECT_EQ(90000, dan.GetTreasury().GetRaw());
    // Its id is taken now: the same command again would make a second loan under it.
    EXPECT_FALSE(pLoan->IsValid());

    // At the loan limit the month posts bankruptcy instead.
    Read(dan, "treasury = -10\n");
    ASSERT_FALSE(dan.CanTakeLoan());
    dan.PostBankLoanOrBankruptcy();
    EXPECT_EQ(std::vector<std::uint32_t>{_KEYWORD_GO_BANKRUPT_}, TakePosted());
    std::unique_ptr<CCommand> pBankrupt = LastTakenReadBack();
    ASSERT_TRUE(pBankrupt->IsValid());
    pBankrupt->Execute();
    EXPECT_TRUE(dan.IsBankrupt());
    EXPECT_EQ(0, dan.GetLoanCount());
    EXPECT_EQ(0, dan.GetTreasury().GetRaw());

    // A client machine posts nothing; nor does a country without provinces.
    Read(dan, "treasury = -10\n");
    StartSession(CSession::_MODE_CLIENT_);
    dan.PostBankLoanOrBankruptcy();
    EXPECT_TRUE(TakePosted().empty());
    StartSession(CSession::_MODE_HOST_);
    Read(Country("SWE"), "treasury = -10\n");
    Give(1, "DAN");
    Country("SWE").PostBankLoanOrBankruptcy();
    EXPECT_TRUE(TakePosted().empty());
}

TEST_F(CountryLoansInPlay, ABankLoanIdMustBeFreshAndOfTheSendersOwnRange)
{
    Read(Country("DAN"), "treasury = 10 loan_size = 100\n");
    CTakeBankLoanCommand order(Tag("DAN"));
    // Drawn by this machine, number 0: a client of machine 0 may send it, machine 3 not.
    EXPECT_TRUE(order.MayComeFrom(0));
    EXPECT_FALSE(order.MayComeFrom(3));
    EXPECT_TRUE(order.IsValid());
    const struct { const char* _pId; bool _bValid; } aIds[] = {
        {"id = { id = 999 idtype = 4715 }", true},   // another machine's run-time range
        {"id = { id = 5 idtype = 43 }", false},      // not a run-time id
    };
    for (const auto& testCase : aIds)
    {
        std::unique_ptr<CCommand> pRead = ReadText(std::string("take_bank_loan = { country = \"DAN\" ") + testCase._pId + " }\n");
        ASSERT_NE(nullptr, pRead);
        EXPECT_EQ(testCase._bValid, pRead->IsValid()) << testCase._pId;
        EXPECT_FALSE(pRead->MayComeFrom(0)) << testCase._pId;
    }
    // An id some object holds already.
    CLoan held(CCountryTag(), CId(4715, 999), 5, 10, 12);
    std::unique_ptr<CCommand> pReused = ReadText("take_bank_loan = { country = \"DAN\" id = { id = 999 idtype = 4715 } }\n");
    EXPECT_FALSE(pReused->IsValid());
}
