// The country ledger: bookings into this month and this year, the month and year closes, the
// category names, and the "ledger" block read back.
#include "countrytest.h"

#include "country/countryledger.h"

#include <sstream>
#include <string>
#include <vector>

namespace
{
    using L = CCountryLedger;

    // Takes thousandths, so Fp(1500) is 1.5, while CFixedPoint(3) elsewhere in these tests is
    // three whole units. Mixing the two up is off by a factor of a thousand.
    CFixedPoint Fp(int iRaw) { return CFixedPoint::FromRaw(iRaw); }

    // GoogleTest builds a new fixture object for each test, so _ledger starts untouched every time
    // and no booking carries over from one test to the next.
    class CountryLedgerClosing : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            _pLog = new CMemoryLogTarget;
            SetLogTarget(_pLog);
        }
        void TearDown() override { SetLogTarget(nullptr); }

        // Reads on top of what the ledger already holds, with no reset first: entries the text
        // does not mention keep their old amounts, which the short block test relies on.
        void ReadInto(CCountryLedger& ledger, const std::string& sText)
        {
            CTextSource source(sText);
            ledger.Read(*source);
        }

        CMemoryLogTarget* _pLog = nullptr;
        CCountryLedger _ledger;
    };
}

TEST_F(CountryLedgerClosing, ANewLedgerIsAllZero)
{
    // Runs one step past both ends on purpose: the getters must answer zero for -1 and for the
    // count itself. The expense table is the longer one, so the income getters are also asked far
    // beyond their own 14 categories.
    for (int i = -1; i <= L::_EXPENSE_COUNT_; ++i)
    {
        EXPECT_EQ(CFixedPoint(0), _ledger.GetYearIncome(i));
        EXPECT_EQ(CFixedPoint(0), _ledger.GetYearExpense(i));
        EXPECT_EQ(CFixedPoint(0), _ledger.GetLastMonthIncome(i));
        EXPECT_EQ(CFixedPoint(0), _ledger.GetLastMonthExpense(i));
    }
    EXPECT_EQ(CFixedPoint(0), _ledger.GetYearIncomeTotal());
    EXPECT_EQ(CFixedPoint(0), _ledger.GetYearExpenseTotal());
    EXPECT_EQ(CFixedPoint(0), _ledger.GetLastMonthIncomeTotal());
    EXPECT_EQ(CFixedPoint(0), _ledger.GetLastYearExpenseTotal());
}

TEST_F(CountryLedgerClosing, LastMonthsRegularIncomeLeavesOutTheYearlyTaxAndTheOneOffs)
{
    // Every category once, its amount its number plus one: the regular ones are tax, trade,
    // manufactories, gold, production, vassals, export duties and harbour fees.
    for (int i = 0; i < L::_INCOME_COUNT_; ++i)
        _ledger.AddIncome(i, CFixedPoint(i + 1));
    // The bookings are still in the running month, so nothing shows as last month's until the
    // close.
    EXPECT_EQ(CFixedPoint(0), _ledger.GetLastMonthRegularIncome());
    _ledger.EndMonth();
    // Categories 0 to 5, 11 and 12 give 46 of the full 105. The 59 left out are 7 + 8 + 9 + 10 +
    // 11 from categories 6 to 10 and 14 from the yearly tax, category 13.
    EXPECT_EQ(CFixedPoint(1 + 2 + 3 + 4 + 5 + 6 + 12 + 13), _ledger.GetLastMonthRegularIncome());
    EXPECT_EQ(CFixedPoint(14 * 15 / 2), _ledger.GetLastMonthIncomeTotal());
    EXPECT_FALSE(L::IsMonthlyIncome(L::_INCOME_YEARLY_TAX_));
    EXPECT_FALSE(L::IsMonthlyIncome(-1));
    EXPECT_FALSE(L::IsMonthlyIncome(L::_INCOME_COUNT_));
}

TEST_F(CountryLedgerClosing, ClosingTheMonthMovesThisMonthToLastMonthAndKeepsTheYear)
{
    // One booking counts in two places at once, this month and this year. The month's close may
    // move only the first of them.
    _ledger.AddIncome(L::_INCOME_PRODUCTION_, CFixedPoint(10));
    _ledger.AddExpense(L::_EXPENSE_LAND_MAINTENANCE_, CFixedPoint(3));
    _ledger.EndMonth();
    // Reading by plain number pins the constants to their positions: production is 4, land
    // maintenance 0. The saved tables are bare lists of amounts, so renumbering a category would
    // shift what an existing save means.
    EXPECT_EQ(CFixedPoint(10), _ledger.GetLastMonthIncome(4));
    EXPECT_EQ(CFixedPoint(10), _ledger.GetLastMonthIncomeTotal());
    EXPECT_EQ(CFixedPoint(3), _ledger.GetLastMonthExpense(0));
    EXPECT_EQ(CFixedPoint(3), _ledger.GetLastMonthExpenseTotal());
    EXPECT_EQ(CFixedPoint(0), _ledger.GetThisMonthIncome(4));
    EXPECT_EQ(CFixedPoint(0), _ledger.GetThisMonthExpense(0));
    EXPECT_EQ(CFixedPoint(10), _ledger.GetYearIncome(4));
    EXPECT_EQ(CFixedPoint(3), _ledger.GetYearExpense(0));
    EXPECT_EQ(CFixedPoint(0), _ledger.GetLastYearIncome(4));

    // The next month's close replaces last month, it does not add to it.
    _ledger.AddIncome(L::_INCOME_PRODUCTION_, CFixedPoint(2));
    _ledger.EndMonth();
    EXPECT_EQ(CFixedPoint(2), _ledger.GetLastMonthIncome(4));
    EXPECT_EQ(CFixedPoint(2), _ledger.GetLastMonthIncomeTotal());
    // The second month booked no expense, so the 3 of the month before must give way to zero. A
    // close that copied only the categories booked would leave it standing.
    EXPECT_EQ(CFixedPoint(0), _ledger.GetLastMonthExpenseTotal());
    EXPECT_EQ(CFixedPoint(12), _ledger.GetYearIncome(4));
}

TEST_F(CountryLedgerClosing, ClosingTheYearLeavesLastMonthAlone)
{
    _ledger.AddIncome(L::_INCOME_TAX_, CFixedPoint(5));
    _ledger.AddExpense(L::_EXPENSE_INTEREST_, CFixedPoint(1));
    _ledger.EndMonth();
    // Booked after the month's close and before the year's, so the 7 belongs to the ending year (5
    // + 7 = 12) but not yet to any closed month.
    _ledger.AddIncome(L::_INCOME_TRADE_, CFixedPoint(7));
    _ledger.EndYear();
    EXPECT_EQ(CFixedPoint(5), _ledger.GetLastMonthIncome(0));
    EXPECT_EQ(CFixedPoint(5), _ledger.GetLastMonthIncomeTotal());
    EXPECT_EQ(CFixedPoint(1), _ledger.GetLastMonthExpenseTotal());
    EXPECT_EQ(CFixedPoint(5), _ledger.GetLastYearIncome(0));
    EXPECT_EQ(CFixedPoint(7), _ledger.GetLastYearIncome(1));
    EXPECT_EQ(CFixedPoint(12), _ledger.GetLastYearIncomeTotal());
    EXPECT_EQ(CFixedPoint(1), _ledger.GetLastYearExpenseTotal());
    // The year starts empty, but this month keeps what it holds: the month closes on its own.
    EXPECT_EQ(CFixedPoint(7), _ledger.GetThisMonthIncome(1));
    EXPECT_EQ(CFixedPoint(0), _ledger.GetYearIncomeTotal());
    EXPECT_EQ(CFixedPoint(0), _ledger.GetYearExpenseTotal());
    _ledger.EndMonth();
    EXPECT_EQ(CFixedPoint(7), _ledger.GetLastMonthIncome(1));
    EXPECT_EQ(CFixedPoint(7), _ledger.GetLastMonthIncomeTotal());
}

TEST_F(CountryLedgerClosing, TheYearlyTaxOfTheFirstDayReachesLastYearAndStaysInJanuary)
{
    _ledger.AddIncome(L::_INCOME_TAX_, CFixedPoint(4));
    // The first day of the year: the month closes, then the yearly tax, then the year.
    _ledger.EndMonth();
    // The order decides where the tax shows. Booked before EndMonth, the 30 would land in last
    // month's total and make it 34 instead of 4.
    _ledger.AddIncome(L::_INCOME_YEARLY_TAX_, CFixedPoint(30));
    _ledger.EndYear();
    EXPECT_EQ(CFixedPoint(30), _ledger.GetLastYearIncome(13));
    EXPECT_EQ(CFixedPoint(34), _ledger.GetLastYearIncomeTotal());
    EXPECT_EQ(CFixedPoint(0), _ledger.GetLastMonthIncome(13));
    EXPECT_EQ(CFixedPoint(4), _ledger.GetLastMonthIncomeTotal());
    // The tax was booked on 1 January: January's ledger shows it, the new year does not.
    EXPECT_EQ(CFixedPoint(30), _ledger.GetThisMonthIncome(13));
    EXPECT_EQ(CFixedPoint(0), _ledger.GetYearIncome(13));
    _ledger.EndMonth();
    EXPECT_EQ(CFixedPoint(30), _ledger.GetLastMonthIncome(13));
    EXPECT_EQ(CFixedPoint(30), _ledger.GetLastMonthIncomeTotal());
}

TEST_F(CountryLedgerClosing, TotalsSumTheYearInCategoryOrder)
{
    _ledger.AddIncome(0, Fp(1500));
    _ledger.AddIncome(13, Fp(250));
    _ledger.AddExpense(24, Fp(4000));
    _ledger.AddExpense(17, Fp(1));
    EXPECT_EQ(Fp(1750), _ledger.GetYearIncomeTotal());
    EXPECT_EQ(Fp(4001), _ledger.GetYearExpenseTotal());
}

TEST_F(CountryLedgerClosing, BookingsOutsideTheCategoriesAreIgnored)
{
    // The income count, 14, is a valid expense number, so each side has to check against its own
    // count.
    _ledger.AddIncome(L::_INCOME_COUNT_, CFixedPoint(9));
    _ledger.AddIncome(-1, CFixedPoint(9));
    _ledger.AddExpense(L::_EXPENSE_COUNT_, CFixedPoint(9));
    EXPECT_EQ(CFixedPoint(0), _ledger.GetYearIncomeTotal());
    EXPECT_EQ(CFixedPoint(0), _ledger.GetYearExpenseTotal());
    EXPECT_EQ(CFixedPoint(0), _ledger.GetYearIncome(L::_INCOME_COUNT_));
}

TEST_F(CountryLedgerClosing, ResetZeroesEverything)
{
    // Two closes and one more booking put amounts into the running, last month and last year
    // tables, so Reset has something to clear in each period.
    _ledger.AddIncome(2, CFixedPoint(8));
    _ledger.AddExpense(3, CFixedPoint(6));
    _ledger.EndMonth();
    _ledger.EndYear();
    _ledger.AddIncome(2, CFixedPoint(1));
    _ledger.Reset();
    CCountryLedger fresh;
    EXPECT_EQ(WriteMembersText(fresh), WriteMembersText(_ledger));
    // The written text has no key for last year's totals, so the comparison above cannot show a
    // stale one; it has to be asked for directly.
    EXPECT_EQ(CFixedPoint(0), _ledger.GetLastYearIncomeTotal());
    EXPECT_EQ(CFixedPoint(0), _ledger.GetLastMonthExpenseTotal());
}

TEST_F(CountryLedgerClosing, CategoryNamesFollowTheirKeys)
{
    // Names are not unique: expenses 17 and 18 share one, and so do income 5 and expense 24. A
    // name therefore cannot serve to look a category up. Numbers out of range on either side all
    // get one common name.
    EXPECT_EQ(CCountryLedger::GetExpenseName(17), CCountryLedger::GetExpenseName(18));
    EXPECT_EQ(CCountryLedger::GetIncomeName(5), CCountryLedger::GetExpenseName(24));
    EXPECT_EQ(CCountryLedger::GetIncomeName(-1), CCountryLedger::GetIncomeName(14));
    EXPECT_EQ(CCountryLedger::GetIncomeName(14), CCountryLedger::GetExpenseName(25));
    // Without this, the equalities above would also hold if every category had the same name.
    EXPECT_NE(CCountryLedger::GetIncomeName(0), CCountryLedger::GetIncomeName(14));
}

TEST_F(CountryLedgerClosing, WritesTheTablesInTheirOrderThenLastMonthsTotals)
{
    _ledger.AddIncome(1, Fp(2500));
    _ledger.EndMonth();
    const std::string sText = WriteMembersText(_ledger);
    std::vector<std::string> asKeys;
    std::istringstream lines(sText);
    // Counts on each member being written on one line, tables included; the key is what stands
    // before the first equals sign.
    for (std::string sLine; std::getline(lines, sLine);)
        asKeys.push_back(sLine.substr(0, sLine.find('=')));
    const std::vector<std::string> asExpected = {"income", "expense", "thismonthincome", "thismonthexpense",
        "lastmonthincometable", "lastmonthexpensetable", "lastyearincome", "lastyearexpense", "lastmonthincome",
        "lastmonthexpense"};
    EXPECT_EQ(asExpected, asKeys);
    // Only the year's table can match here: after the close this month is zero again, last year is
    // still empty, and last month's table has a key ending in "table". The 2.5 is still there
    // because EndMonth leaves the year alone.
    EXPECT_NE(std::string::npos, sText.find("income={0.000000 2.500000 0.000000 "));
    EXPECT_NE(std::string::npos, sText.find("lastmonthincome=2.500000"));
}

TEST_F(CountryLedgerClosing, ASavedLedgerReadsBackTheSame)
{
    // The bookings and closes are arranged so that all eight tables hold something when the ledger
    // is written; a table lost or swapped in reading would change the second text.
    _ledger.AddIncome(0, Fp(12345678));     // beyond what a float keeps to the thousandth
    _ledger.AddExpense(24, Fp(1));
    _ledger.EndMonth();
    _ledger.AddIncome(13, Fp(999));
    _ledger.EndYear();
    _ledger.AddIncome(3, Fp(70));
    _ledger.AddExpense(5, Fp(2000000001));
    CCountryLedger copy;
    ReadInto(copy, WriteMembersText(_ledger));
    EXPECT_EQ(WriteMembersText(_ledger), WriteMembersText(copy));
    EXPECT_EQ(Fp(12345678 + 999), copy.GetLastYearIncomeTotal());
    EXPECT_EQ(Fp(1), copy.GetLastYearExpenseTotal());
    EXPECT_EQ(Fp(12345678), copy.GetLastMonthIncomeTotal());
    EXPECT_EQ(Fp(2000000001), copy.GetYearExpense(5));
}

TEST_F(CountryLedgerClosing, ShortAndLongTableBlocks)
{
    // A short list replaces only the entries it names, so the 9 in category 2 survives. The
    // expense list has 27 numbers for 25 categories: the last two must be dropped without writing
    // past the table, and the statement after it must still be read.
    _ledger.AddIncome(2, CFixedPoint(9));
    ReadInto(_ledger, "income = { 1.5 2.0004 }\n"
                      "expense = { 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 }\n"
                      "lastmonthincome = 3.25\n");
    EXPECT_EQ(Fp(1500), _ledger.GetYearIncome(0));
    EXPECT_EQ(Fp(2000), _ledger.GetYearIncome(1));     // to the nearest thousandth
    EXPECT_EQ(CFixedPoint(9), _ledger.GetYearIncome(2));
    EXPECT_EQ(CFixedPoint(24), _ledger.GetYearExpense(24));
    EXPECT_EQ(Fp(3250), _ledger.GetLastMonthIncomeTotal());
}

TEST_F(CountryLedgerClosing, LastYearsTotalsComeFromTheTablesAsRead)
{
    // As if the file had been edited: the tables hold 6 and 10, whatever the totals were.
    ReadInto(_ledger, "lastyearincome = { 1 2 3 }\nlastyearexpense = { 10 }\nlastmonthincome = 100\n");
    // Last year's totals are added up from the tables, 1 + 2 + 3 = 6, since the file carries none.
    // Last month's totals have keys of their own, so the 100 stands although no table backs it.
    EXPECT_EQ(CFixedPoint(6), _ledger.GetLastYearIncomeTotal());
    EXPECT_EQ(CFixedPoint(10), _ledger.GetLastYearExpenseTotal());
    // Last month's total stays as read.
    EXPECT_EQ(CFixedPoint(100), _ledger.GetLastMonthIncomeTotal());
}

TEST_F(CountryLedgerClosing, LastYearsTotalsFollowTheTablesAlsoPastARefusedStatement)
{
    // Each of these the reader refuses; the tables read before and after still count.
    for (const char* pBad : {"lastmonthincome = { 1 }", "income = 5", "lastyearexpense = 7"})
    {
        // A new ledger for each bad statement, so that a total left by the round before cannot
        // make this one pass.
        CCountryLedger ledger;
        // The bad statement stands between two good ones: 1 + 2 = 3 shows that what came before it
        // is kept, 0 + 4 = 4 that reading goes on after it and the totals are still added up.
        ReadInto(ledger, std::string("lastyearincome = { 1 2 }\n") + pBad + "\nlastyearexpense = { 0 4 }\n");
        EXPECT_EQ(CFixedPoint(3), ledger.GetLastYearIncomeTotal()) << pBad;
        EXPECT_EQ(CFixedPoint(4), ledger.GetLastYearExpenseTotal()) << pBad;
    }
}

TEST_F(CountryLedgerClosing, StrayBlocksAndHugeNumbersKeepTheReaderInPlace)
{
    // Skipped blocks must be left at their own closing brace, or the next key would be read at the
    // wrong depth. The inner { 7 7 } takes up no category, so the 2 lands in category 1.
    ReadInto(_ledger, "unknown = { a = { b } }\n"
                      "income = { 1 { 7 7 } 2 1e300 -1e300 }\n"
                      "lastmonthexpense = 4\n");
    EXPECT_EQ(CFixedPoint(1), _ledger.GetYearIncome(0));
    EXPECT_EQ(CFixedPoint(2), _ledger.GetYearIncome(1));
    // Amounts too large are held at the ends of the 32-bit range. Converting such a double
    // straight to an integer is undefined in C++, so the limit has to be applied before the
    // conversion.
    EXPECT_EQ(CFixedPoint::FromRaw(INT32_MAX), _ledger.GetYearIncome(2));
    EXPECT_EQ(CFixedPoint::FromRaw(INT32_MIN), _ledger.GetYearIncome(3));
    EXPECT_EQ(CFixedPoint(4), _ledger.GetLastMonthExpenseTotal());
}
