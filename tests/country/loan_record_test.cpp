// The loan record: due dates counted in months, who the lender is, and the "loan" block read
// back with its id.
#include "countrytest.h"

#include "country/loan.h"
#include "foundation/idregistry.h"
#include "foundation/logchannel.h"
#include "gamestate/gamestate.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
    // Gives every test an id registry and the countries AAA and BBB; any other tag is unknown to
    // the database.
    class LoanRecord : public CCountryTest
    {
    protected:
        void SetUp() override
        {
            CCountryTest::SetUp();
            InitIds(0, 0);
            LoadCountries("AAA = { }\nBBB = { }\n");
        }
        // Undoes SetUp in reverse. The loans are locals of the test bodies, so they are gone
        // before the registry is shut down.
        void TearDown() override
        {
            ShutdownIds();
            CCountryTest::TearDown();
        }

        // The loan lives on the heap because the registry hands out its address: tests compare
        // FindIdObject with the pointer returned here, which stays the same when ownership moves
        // to the caller.
        std::unique_ptr<CLoan> ReadLoan(const std::string& sText)
        {
            auto pLoan = std::make_unique<CLoan>();
            CTextSource source(sText);
            pLoan->Read(*source);
            return pLoan;
        }

        CCountryTag Tag(const char* pText) { return GetCountryDatabase()->FindTag(pText); }
    };
}

TEST_F(LoanRecord, ANewLoanFallsDueMonthsLater)
{
    struct SCase
    {
        const char* _pFrom;
        int _iMonths;
        const char* _pDue;
    };
    // Months carry over into years while the day is kept: 60 months are five years, November + 3
    // is February of the next year, and 31 December + 1 is 31 January. Zero months fall due on the
    // start date itself.
    const SCase aCases[] = {
        {"1500.11.15", 60, "1505.11.15"},
        {"1500.11.15", 3, "1501.2.15"},
        {"1453.1.1", 0, "1453.1.1"},
        {"1499.12.31", 1, "1500.1.31"},
    };
    // Each row takes an id number of its own.
    std::uint32_t iNumber = 1;
    for (const SCase& c : aCases)
    {
        CLoan loan(Tag("BBB"), CId(50, iNumber++), 10, 200, c._iMonths, CDate(c._pFrom));
        EXPECT_EQ(CString(c._pDue), loan.GetExpiryDate().ToString()) << c._pFrom << " + " << c._iMonths;
    }
}

TEST_F(LoanRecord, ANewLoanCountsFromTheGameDateAndIsRegistered)
{
    GetGameState().SetDate(CDate("1500.11.15"));
    CLoan loan(CCountryTag(), CId(50, 7), 12, 300, 60);
    // The date is put back before the checks, so the due date must have been fixed when the loan
    // was made and not worked out on request.
    GetGameState().SetDate(CDate());
    EXPECT_EQ(CString("1505.11.15"), loan.GetExpiryDate().ToString());
    EXPECT_EQ(&loan, FindIdObject(CId(50, 7)));
    EXPECT_EQ(12, loan.GetInterest());
    EXPECT_EQ(300, loan.GetAmount());
    EXPECT_TRUE(loan.IsBankLoan());
}

TEST_F(LoanRecord, TheLenderDecidesWhetherItIsABankLoan)
{
    struct SCase
    {
        const char* _pLender;
        const char* _pTag;
        bool _bBank;
    };
    // Lower case finds the country and gives back the tag as the database spells it. "XXX" keeps
    // its text, while a tag the database lacks turns into "---"; both count as the bank.
    const SCase aCases[] = {
        {"BBB", "BBB", false},
        {"bbb", "BBB", false},
        {"XXX", "XXX", true},
        {"---", "---", true},
        {"ZZZ", "---", true},      // not in the database
    };
    for (const SCase& c : aCases)
    {
        std::unique_ptr<CLoan> pLoan = ReadLoan(std::string("lender = \"") + c._pLender + "\"\n");
        EXPECT_EQ(CString(c._pTag), pLoan->GetLender().GetText()) << c._pLender;
        EXPECT_EQ(c._bBank, pLoan->IsBankLoan()) << c._pLender;
    }
    // A tag named "XXX" is the bank whatever its index says.
    CLoan loan(CCountryTag("XXX", 1), CId(50, 1), 10, 1, 1, CDate("1500.1.1"));
    EXPECT_TRUE(loan.IsBankLoan());
}

TEST_F(LoanRecord, ASavedLoanReadsBackUnderItsId)
{
    // The lambda limits the first loan's life to the writing. Its id is free again afterwards, so
    // the loan read below can register under the same one.
    const std::string sText = [this] {
        CLoan loan(Tag("AAA"), CId(50, 41), 13, 250, 60, CDate("1510.4.2"));
        return WriteMembersText(loan);
    }();
    EXPECT_EQ(nullptr, FindIdObject(CId(50, 41)));
    // The keys must come in this order without gaps; the date is 1510.4.2 plus 60 months.
    EXPECT_NE(std::string::npos, sText.find("lender=\"AAA\"\ninterest=13\namount=250\nexpiry_date=1515.4.2\n"))
        << sText;
    std::unique_ptr<CLoan> pLoan = ReadLoan(sText);
    EXPECT_EQ(CId(50, 41), pLoan->GetId());
    EXPECT_EQ(pLoan.get(), FindIdObject(CId(50, 41)));
    EXPECT_EQ(Tag("AAA"), pLoan->GetLender());
    EXPECT_EQ(13, pLoan->GetInterest());
    EXPECT_EQ(250, pLoan->GetAmount());
    EXPECT_EQ(CString("1515.4.2"), pLoan->GetExpiryDate().ToString());
    EXPECT_EQ(sText, WriteMembersText(*pLoan));
    EXPECT_TRUE(pLoan->GetName().IsEmpty());
}

TEST_F(LoanRecord, ABlockWithoutADateKeepsTheDefaultDate)
{
    // In text the id's number comes first and its type second, the reverse of the constructor:
    // this block is CId(50, 3).
    std::unique_ptr<CLoan> pLoan = ReadLoan("id = { id = 3 idtype = 50 }\ninterest = 7\namount = 100\n");
    EXPECT_EQ(CDate(), pLoan->GetExpiryDate());
    EXPECT_EQ(7, pLoan->GetInterest());
}

TEST_F(LoanRecord, NumbersAreReadFromTheirLeadingDigitsAndABlockIsSteppedOver)
{
    // The date after the amount shows that the reader passed the whole { 5 } block: had it stopped
    // inside, the closing brace would have come where a key is expected.
    std::unique_ptr<CLoan> pLoan = ReadLoan("interest = 12abc\namount = { 5 }\nexpiry_date = 1460.2.3\n");
    EXPECT_EQ(12, pLoan->GetInterest());
    EXPECT_EQ(0, pLoan->GetAmount());
    EXPECT_EQ(CString("1460.2.3"), pLoan->GetExpiryDate().ToString());
}

TEST_F(LoanRecord, TheIdBlockReadTwiceIsNoDuplicateOfItself)
{
    // Registering the same object again under its own id must leave the entry in place and log
    // nothing.
    std::unique_ptr<CLoan> pLoan =
        ReadLoan("id = { id = 9 idtype = 50 }\nid = { id = 9 idtype = 50 }\namount = 1\n");
    EXPECT_EQ(pLoan.get(), FindIdObject(CId(50, 9)));
    EXPECT_TRUE(Logged(_LOG_QUENDRAVEL_ERROR_).empty());
}

TEST_F(LoanRecord, ANegativeAmountIsLoggedWithItsLineAndClampedToNothing)
{
    std::unique_ptr<CLoan> pLoan = ReadLoan("interest = 5\n\namount = -200000\n");
    EXPECT_EQ(0, pLoan->GetAmount());
    EXPECT_EQ(5, pLoan->GetInterest());
    const std::vector<std::string> asErrors = Logged(_LOG_ERROR_);
    // Only this part of the message is compared, so text around it may change, but it must be
    // logged exactly once.
    EXPECT_EQ(1, std::count_if(asErrors.begin(), asErrors.end(), [](const std::string& sLine) {
                  return sLine.find(" line 3: amount=-200000 out of range, clamped") != std::string::npos;
              }));
}
