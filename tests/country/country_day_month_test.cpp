// A country's day, month and year on the small world: the steps in their written order as a
// listener hears them, a subject's tribute (half the tax to the overlord, the whole tax still
// its own income), a computer player's due bank loan forgiven, and a computer player's empty
// armies deleted while other units stay.
#include "country/countrytest.h"
#include "gamestate/smallworld.h"

#include "country/countrysteplistener.h"
#include "country/loan.h"
#include "country/vassal.h"
#include "military/army.h"
#include "military/navy.h"

#include <memory>
#include <utility>
#include <vector>

namespace
{
    // Keeps the steps of one country only, in the order they are reported, so steps of other
    // countries cannot disturb the comparison.
    class CRecordingSteps : public CCountryStepListener
    {
    public:
        void OnCountryStep(const CCountry& country, EUpdate eUpdate, int iStep) override
        {
            if (country.GetTag().GetText() == _sTag)
                _aSteps.emplace_back(eUpdate, iStep);
        }

        CString _sTag;
        std::vector<std::pair<EUpdate, int>> _aSteps;
    };

    class CountryDayMonthTest : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            GetGameState().SetDate(CDate("1500.3.1"));
            LoadBaseValues("global_tax_modifier = 1");
        }

        void TearDown() override
        {
            // The listener is a local of the test body and is already destroyed when TearDown
            // runs, so the pointer to it is dropped before the world is taken down.
            SetCountryStepListener(nullptr);
            CSmallWorldTest::TearDown();
        }

        // Both ends are included: 2 to 7 gives six entries.
        static std::vector<std::pair<CCountryStepListener::EUpdate, int>> Steps(CCountryStepListener::EUpdate eUpdate,
                                                                                int iFirst, int iLast)
        {
            std::vector<std::pair<CCountryStepListener::EUpdate, int>> aSteps;
            for (int i = iFirst; i <= iLast; ++i)
                aSteps.emplace_back(eUpdate, i);
            return aSteps;
        }

        static void ReadInto(CCountry& country, const std::string& sText)
        {
            CTextSource block(sText);
            (*block).ReadObject(country);
        }
    };
}

// The recorded list must equal the expected one exactly, so adding, dropping or swapping a step in
// an update fails here, and a new step means changing the ranges in the table.
TEST_F(CountryDayMonthTest, EachUpdateRunsItsStepsInTheWrittenOrder)
{
    Give(1, "SWE", 12);
    CRecordingSteps steps;
    steps._sTag = "SWE";
    SetCountryStepListener(&steps);
    const struct
    {
        void (CCountry::*pUpdate)();
        CCountryStepListener::EUpdate eUpdate;
        int iFirst;
        int iLast;
    } aCases[] = {
        // The day's first step only takes the date.
        {&CCountry::DailyUpdate, CCountryStepListener::_DAY_, 2, 7},
        {&CCountry::MonthlyUpdate, CCountryStepListener::_MONTH_, 1, 33},
        {&CCountry::YearlyUpdate, CCountryStepListener::_YEAR_, 1, 2},
    };
    for (const auto& testCase : aCases)
    {
        // Cleared for each update, since the listener stays registered and would otherwise still
        // hold the steps of the update before.
        steps._aSteps.clear();
        (Country("SWE").*testCase.pUpdate)();
        EXPECT_EQ(Steps(testCase.eUpdate, testCase.iFirst, testCase.iLast), steps._aSteps) << testCase.eUpdate;
    }
}

// Amounts are in thousandths. Sweden's month brings 120 / 12 = 10, booked as 10000, and half of
// it, 5000, goes out as tribute. Denmark books that 5000 as vassal income, apart from its own tax
// of 24 / 12 = 2.
TEST_F(CountryDayMonthTest, ASubjectPaysHalfItsTaxAsTributeAndStillBooksTheWholeTax)
{
    // Sweden (yearly tax 120) is Denmark's vassal; Denmark (yearly tax 24) pays nobody.
    Give(1, "SWE", 120);
    Give(2, "DAN", 24);
    auto pVassal = std::make_shared<CVassal>();
    pVassal->Set(Tag("DAN"), Tag("SWE"), CDate("1490.1.1"));
    pVassal->Activate();
    ASSERT_EQ(Tag("DAN").GetIndex(), Country("SWE").GetOverlord().GetIndex());

    // The subject's month runs before the overlord's, and the tribute then shows in Denmark's
    // figures for the month just closed.
    Country("SWE").MonthlyUpdate();
    Country("DAN").MonthlyUpdate();

    const CCountryLedger& swe = Country("SWE").GetLedger();
    const CCountryLedger& dan = Country("DAN").GetLedger();
    EXPECT_EQ(10000, swe.GetLastMonthIncome(CCountryLedger::_INCOME_TAX_).GetRaw());
    EXPECT_EQ(5000, swe.GetLastMonthExpense(CCountryLedger::_EXPENSE_TRIBUTE_).GetRaw());
    EXPECT_EQ(0, swe.GetLastMonthIncome(CCountryLedger::_INCOME_VASSAL_).GetRaw());
    EXPECT_EQ(5000, dan.GetLastMonthIncome(CCountryLedger::_INCOME_VASSAL_).GetRaw());
    EXPECT_EQ(2000, dan.GetLastMonthIncome(CCountryLedger::_INCOME_TAX_).GetRaw());
    EXPECT_EQ(0, dan.GetLastMonthExpense(CCountryLedger::_EXPENSE_TRIBUTE_).GetRaw());
    pVassal->Deactivate();
}

// The fixture's date is 1500.3.1, so of the two loans one falls due today and the other tomorrow.
// Both countries read the same text and differ only in who controls them.
TEST_F(CountryDayMonthTest, AComputerPlayersBankLoanFallingDueIsForgivenOnThatDayOnly)
{
    // Sweden is led by the computer, Denmark by the player of this machine.
    GetGameState().SetController(Tag("DAN"), CGameStateBase::_CONTROLLER_LOCAL_);
    const std::string sLoans = "treasury = 50\n"
                               "loan = { interest = 12 amount = 100 expiry_date = 1500.3.1 }\n"
                               "loan = { interest = 12 amount = 100 expiry_date = 1500.3.2 }\n";
    ReadInto(Country("SWE"), sLoans);
    ReadInto(Country("DAN"), sLoans);

    Country("SWE").DailyUpdate();
    Country("DAN").DailyUpdate();

    // An assertion that stops the test, because front() on an empty list is undefined.
    ASSERT_EQ(1, Country("SWE").GetLoanCount());
    EXPECT_EQ(CDate("1500.3.2"), Country("SWE").GetLoans().front()->GetExpiryDate());
    // The treasury still holds its 50 and no loan expense is booked, which tells a forgiven loan
    // from one paid back.
    EXPECT_EQ(50000, Country("SWE").GetTreasury().GetRaw());
    EXPECT_EQ(0, Country("SWE").GetLedger().GetThisMonthExpense(CCountryLedger::_EXPENSE_LOAN_).GetRaw());
    // The player answers in a dialog; the loan waits for the answer.
    EXPECT_EQ(2, Country("DAN").GetLoanCount());
}

// Sweden starts with three units and loses one: the army of 500 has a regiment, and the navy stays
// although it has no ships. Denmark's army is just as empty but belongs to the player.
TEST_F(CountryDayMonthTest, OnlyAComputerPlayersArmiesWithoutRegimentsAreDeleted)
{
    GetGameState().SetController(Tag("DAN"), CGameStateBase::_CONTROLLER_LOCAL_);
    CArmy* pEmpty = RaiseUnit<CArmy>("SWE", 1, {});
    RaiseUnit<CArmy>("SWE", 1, {500});
    RaiseUnit<CNavy>("SWE", 2, {});
    RaiseUnit<CArmy>("DAN", 3, {});
    // The id is copied before the update, because pEmpty must not be used once the army is
    // deleted; the lookup by id then shows that it is gone.
    const CId emptyId = pEmpty->GetId();

    Country("SWE").DailyUpdate();
    Country("DAN").DailyUpdate();

    EXPECT_EQ(2, Country("SWE").GetUnits().GetCount());
    EXPECT_EQ(nullptr, FindIdObject(emptyId));
    EXPECT_EQ(1, Country("DAN").GetUnits().GetCount());
}
