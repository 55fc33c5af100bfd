/*
 * Keeps a country's money by category in tables for the running month, last month, the running
 * year and last year. A booking goes into the running month and the running year at once, so
 * EndMonth and EndYear each close their own tables without needing the other. A close copies the
 * running table to its last-period twin, sums that into a stored total and zeroes the running one.
 * Saving writes the tables and last month's totals; reading routes each key back to its table,
 * then sums last year's totals anew.
 */
#include "country/countryledger.h"
#include "foundation/prefetch.h"

#include "foundation/keywords.h"
#include "foundation/lexer.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/text.h"
#include "foundation/textrequest.h"
#include "shell/qevsettings.h"

#include <cmath>
#include <initializer_list>
#include <cstdlib>

namespace
{
    // Indexed by EIncome, so the order must follow the enum. The array length is fixed: a key too
    // many fails to compile, but a key too few leaves a null pointer at the end.
    const char* const s_apIncomeKeys[CCountryLedger::_INCOME_COUNT_] = {
        "INCOMETAX", "INCOMETRADE", "INCOMEMANUFAC", "INCOMEGOLD", "INCOMEPROD", "INCOMEVASSAL",
        "INCOMELOAN", "INCOMEGIFT", "INCOMEEVENT", "INCOMESUBS", "INCOMESOW", "INCOMEEXPORTDUTIES",
        "INCOMEHARBORFEES", "INCOMEDTAX"};

    // 18 shares the key of 17 and 24 the key of the vassal income.
    const char* const s_apExpenseKeys[CCountryLedger::_EXPENSE_COUNT_] = {
        "EXPENSEAM", "EXPENSEFM", "EXPENSEARMY", "EXPENSEFLEET", "EXPENSEFORT", "EXPENSECOL",
        "EXPENSETRA", "EXPENSEMIS", "EXPENSEMER", "EXPENSESPIES", "EXPENSERSR", "EXPENSESTAB",
        "EXPENSEPE", "EXPENSEMAN", "EXPENSELOAN", "EXPENSEINTEREST", "EXPENSEGIFT", "EXPENSECOURT",
        "EXPENSECOURT", "EXPENSELEADERS", "EXPENSEEVENTS", "EXPENSEBRIBES", "EXPENSEPEACE",
        "EXPENSESUBS", "INCOMEVASSAL"};

    // Asks for the language on each call and caches nothing, so a changed language setting shows
    // with the next name.
    CString CategoryName(const char* pKey)
    {
        return CTextRequest(__FILE__, __LINE__).GetText(CString(pKey)).GetString(GetQevSettings().GetLanguage());
    }

    // A number of a table block to the nearest thousandth; a value beyond the fixed-point
    // range is cut to it rather than wrapped.
    CFixedPoint AmountFromText(const CString& sText)
    {
        // Adding a half and taking the floor rounds to nearest on both sides of zero: "-2.5004"
        // gives -2500.4, then -2499.9, then raw -2500, where a plain cast would give -2499. Text
        // without a number makes strtod return 0.
        const double fScaled = std::floor(std::strtod(sText.CStr(), nullptr) * 1000.0 + 0.5);
        // Written as a negated comparison so that a NaN, for which every ordered comparison is
        // false, also ends here instead of reaching the cast.
        if (!(fScaled >= -2147483648.0))
            return CFixedPoint::FromRaw(INT32_MIN);
        // Both limits are tested before the cast, because converting an out-of-range double to an
        // integer is undefined in C++. The largest amount kept is 2147483.647.
        if (fScaled > 2147483647.0)
            return CFixedPoint::FromRaw(INT32_MAX);
        return CFixedPoint::FromRaw(static_cast<std::int32_t>(fScaled));
    }
}

// The tables get their full length here and are never resized afterwards, which lets the closing
// loops index them without a check. The entries and the four totals rely on a default CFixedPoint
// being zero.
CCountryLedger::CCountryLedger()
    : _afLastMonthIncome(_INCOME_COUNT_), _afLastMonthExpense(_EXPENSE_COUNT_), _afThisMonthIncome(_INCOME_COUNT_),
      _afThisMonthExpense(_EXPENSE_COUNT_), _afLastYearIncome(_INCOME_COUNT_), _afLastYearExpense(_EXPENSE_COUNT_),
      _afYearIncome(_INCOME_COUNT_), _afYearExpense(_EXPENSE_COUNT_)
{
}

CCountryLedger::~CCountryLedger() = default;

// The amount's sign is not tested, so a negative one lowers both entries.
void CCountryLedger::AddIncome(int iCategory, CFixedPoint fAmount)
{
    Book(_afThisMonthIncome, iCategory, fAmount);
    Book(_afYearIncome, iCategory, fAmount);
}

void CCountryLedger::AddExpense(int iCategory, CFixedPoint fAmount)
{
    Book(_afThisMonthExpense, iCategory, fAmount);
    Book(_afYearExpense, iCategory, fAmount);
}

// A second call with no booking in between moves the zeroed tables across, leaving last month and
// its totals at zero.
void CCountryLedger::EndMonth()
{
    _fLastMonthIncomeTotal = CFixedPoint(0);
    _fLastMonthExpenseTotal = CFixedPoint(0);
    for (int i = 0; i < _EXPENSE_COUNT_; ++i)
    {
        // Copy, sum, then clear: clearing first would lose the month.
        _afLastMonthExpense[i] = _afThisMonthExpense[i];
        _fLastMonthExpenseTotal += _afLastMonthExpense[i];
        _afThisMonthExpense[i] = CFixedPoint(0);
    }
    for (int i = 0; i < _INCOME_COUNT_; ++i)
    {
        _afLastMonthIncome[i] = _afThisMonthIncome[i];
        _fLastMonthIncomeTotal += _afLastMonthIncome[i];
        _afThisMonthIncome[i] = CFixedPoint(0);
    }
}

// Last year's figures come from the year's own tables, not from adding up months, so the number of
// EndMonth calls during the year has no influence on them.
void CCountryLedger::EndYear()
{
    _fLastYearIncomeTotal = CFixedPoint(0);
    _fLastYearExpenseTotal = CFixedPoint(0);
    for (int i = 0; i < _INCOME_COUNT_; ++i)
    {
        _afLastYearIncome[i] = _afYearIncome[i];
        _fLastYearIncomeTotal += _afLastYearIncome[i];
    }
    for (int i = 0; i < _EXPENSE_COUNT_; ++i)
    {
        _afLastYearExpense[i] = _afYearExpense[i];
        _fLastYearExpenseTotal += _afLastYearExpense[i];
    }
    // This month is left alone: what is booked on 1 January after the month's close belongs to
    // January.
    for (int i = 0; i < _EXPENSE_COUNT_; ++i)
        _afYearExpense[i] = CFixedPoint(0);
    for (int i = 0; i < _INCOME_COUNT_; ++i)
        _afYearIncome[i] = CFixedPoint(0);
}

// Entries are zeroed in place rather than the vectors cleared, since the tables must keep their
// length.
void CCountryLedger::Reset()
{
    for (CTable* pTable : {&_afLastMonthIncome, &_afLastMonthExpense, &_afThisMonthIncome, &_afThisMonthExpense,
                           &_afLastYearIncome, &_afLastYearExpense, &_afYearIncome, &_afYearExpense})
    {
        for (CFixedPoint& fEntry : *pTable)
            fEntry = CFixedPoint(0);
    }
    _fLastYearIncomeTotal = _fLastYearExpenseTotal = CFixedPoint(0);
    _fLastMonthIncomeTotal = _fLastMonthExpenseTotal = CFixedPoint(0);
}

CFixedPoint CCountryLedger::GetYearIncomeTotal() const { return Sum(_afYearIncome); }
CFixedPoint CCountryLedger::GetYearExpenseTotal() const { return Sum(_afYearExpense); }
CFixedPoint CCountryLedger::GetYearIncome(int iCategory) const { return Entry(_afYearIncome, iCategory); }
CFixedPoint CCountryLedger::GetYearExpense(int iCategory) const { return Entry(_afYearExpense, iCategory); }
CFixedPoint CCountryLedger::GetLastMonthIncome(int iCategory) const { return Entry(_afLastMonthIncome, iCategory); }
CFixedPoint CCountryLedger::GetLastMonthExpense(int iCategory) const { return Entry(_afLastMonthExpense, iCategory); }
CFixedPoint CCountryLedger::GetThisMonthIncome(int iCategory) const { return Entry(_afThisMonthIncome, iCategory); }
CFixedPoint CCountryLedger::GetThisMonthExpense(int iCategory) const { return Entry(_afThisMonthExpense, iCategory); }
CFixedPoint CCountryLedger::GetLastYearIncome(int iCategory) const { return Entry(_afLastYearIncome, iCategory); }
CFixedPoint CCountryLedger::GetLastYearExpense(int iCategory) const { return Entry(_afLastYearExpense, iCategory); }

// The first test is a range over enum values 0 to 5, so a category inserted between tax and
// vassals would count as monthly without further change. Loans (6) give false, export duties (11)
// true.
bool CCountryLedger::IsMonthlyIncome(int iCategory)
{
    return (iCategory >= _INCOME_TAX_ && iCategory <= _INCOME_VASSAL_) || iCategory == _INCOME_EXPORT_DUTIES_ || iCategory == _INCOME_HARBOUR_FEES_;
}

// Summed on demand from the table. With 10 of tax and a loan of 200 last month this gives 10,
// while GetLastMonthIncomeTotal gives 210.
CFixedPoint CCountryLedger::GetLastMonthRegularIncome() const
{
    CFixedPoint fIncome;
    for (int i = 0; i < _INCOME_COUNT_; ++i)
    {
        if (IsMonthlyIncome(i))
            fIncome += GetLastMonthIncome(i);
    }
    return fIncome;
}

CString CCountryLedger::GetIncomeName(int iCategory)
{
    // The range test guards the key array, which has no bounds check of its own.
    return CategoryName(iCategory >= 0 && iCategory < _INCOME_COUNT_ ? s_apIncomeKeys[iCategory] : "NONE");
}

CString CCountryLedger::GetExpenseName(int iCategory)
{
    return CategoryName(iCategory >= 0 && iCategory < _EXPENSE_COUNT_ ? s_apExpenseKeys[iCategory] : "NONE");
}

void CCountryLedger::PrefetchWrite() const
{
    for (const CTable* pTable : {&_afYearIncome, &_afYearExpense, &_afThisMonthIncome, &_afThisMonthExpense,
                                 &_afLastMonthIncome, &_afLastMonthExpense, &_afLastYearIncome, &_afLastYearExpense})
    {
        PrefetchElements(*pTable);
    }
}

// Last year's tables are saved without their totals, whereas last month's totals are saved beside
// their tables. A new table has to be added here, in HandleToken, in Reset and in PrefetchWrite.
void CCountryLedger::WriteMembers(CPersistentWriter& writer) const
{
    WriteTable(writer, _KEYWORD_INCOME_, _afYearIncome);
    WriteTable(writer, _KEYWORD_EXPENSE_, _afYearExpense);
    WriteTable(writer, _KEYWORD_THISMONTHINCOME_, _afThisMonthIncome);
    WriteTable(writer, _KEYWORD_THISMONTHEXPENSE_, _afThisMonthExpense);
    WriteTable(writer, _KEYWORD_LASTMONTHINCOMETABLE_, _afLastMonthIncome);
    WriteTable(writer, _KEYWORD_LASTMONTHEXPENSETABLE_, _afLastMonthExpense);
    WriteTable(writer, _KEYWORD_LASTYEARINCOME_, _afLastYearIncome);
    WriteTable(writer, _KEYWORD_LASTYEAREXPENSE_, _afLastYearExpense);
    writer.WriteFixedPoint(_KEYWORD_LASTMONTHINCOME_, _fLastMonthIncomeTotal);
    writer.WriteFixedPoint(_KEYWORD_LASTMONTHEXPENSE_, _fLastMonthExpenseTotal);
}

void CCountryLedger::Read(CPersistentReader& reader)
{
    // The base class may already have called PostRead by the time this returns. The second call
    // does no harm, as PostRead assigns fresh sums instead of adding to the old ones.
    CPersistent::Read(reader);
    PostRead();
}

// For last month the plain key holds the total and the "table" key the entries; for last year the
// plain key holds the entries. Mixing them up would hand a block of numbers to ReadFixedPoint.
void CCountryLedger::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_LASTMONTHINCOME_)
        reader.ReadFixedPoint(_fLastMonthIncomeTotal);
    else if (iKey == _KEYWORD_LASTMONTHEXPENSE_)
        reader.ReadFixedPoint(_fLastMonthExpenseTotal);
    else if (iKey == _KEYWORD_INCOME_)
        ReadTable(reader, _afYearIncome);
    else if (iKey == _KEYWORD_EXPENSE_)
        ReadTable(reader, _afYearExpense);
    else if (iKey == _KEYWORD_THISMONTHINCOME_)
        ReadTable(reader, _afThisMonthIncome);
    else if (iKey == _KEYWORD_THISMONTHEXPENSE_)
        ReadTable(reader, _afThisMonthExpense);
    else if (iKey == _KEYWORD_LASTMONTHINCOMETABLE_)
        ReadTable(reader, _afLastMonthIncome);
    else if (iKey == _KEYWORD_LASTMONTHEXPENSETABLE_)
        ReadTable(reader, _afLastMonthExpense);
    else if (iKey == _KEYWORD_LASTYEARINCOME_)
        ReadTable(reader, _afLastYearIncome);
    else if (iKey == _KEYWORD_LASTYEAREXPENSE_)
        ReadTable(reader, _afLastYearExpense);
    else
        reader.SkipValue();     // keeps the reader in place behind a stray block
}

void CCountryLedger::PostRead()
{
    _fLastYearIncomeTotal = Sum(_afLastYearIncome);
    _fLastYearExpenseTotal = Sum(_afLastYearExpense);
}

CFixedPoint CCountryLedger::Entry(const CTable& afTable, int iCategory)
{
    if (iCategory < 0 || static_cast<std::size_t>(iCategory) >= afTable.size())
        return CFixedPoint(0);
    return afTable[static_cast<std::size_t>(iCategory)];
}

// The negative test comes first, because a negative category cast to std::size_t would become a
// huge number.
void CCountryLedger::Book(CTable& afTable, int iCategory, CFixedPoint fAmount)
{
    if (iCategory < 0 || static_cast<std::size_t>(iCategory) >= afTable.size())
        return;
    afTable[static_cast<std::size_t>(iCategory)] += fAmount;
}

CFixedPoint CCountryLedger::Sum(const CTable& afTable)
{
    CFixedPoint fSum;
    for (const CFixedPoint& fEntry : afTable)
        fSum += fEntry;
    return fSum;
}

void CCountryLedger::WriteTable(CPersistentWriter& writer, std::uint32_t iKey, const CTable& afTable)
{
    // An empty table leaves out the key as well, so no key stands without a block.
    if (afTable.empty())
        return;
    writer.WriteKey(iKey);
    writer.WriteTokenKind(_TOKEN_OPEN_BRACE_);
    // Both forms keep every thousandth: a float would lose some of large sums.
    writer.WriteFixedPointValues(afTable.data(), afTable.size());
    writer.WriteTokenKind(_TOKEN_CLOSE_BRACE_);
    writer.WriteTokenKind(_TOKEN_NEWLINE_);
}

void CCountryLedger::ReadTable(CPersistentReader& reader, CTable& afTable)
{
    // Lives outside the callback and is captured by reference, so the position carries over from
    // one token to the next. Only the token's position decides its category: the third value goes
    // to entry 2.
    std::size_t iIndex = 0;
    // The form is asked once per block. Binary tokens are converted by the reader, text tokens by
    // AmountFromText with its rounding and limits.
    const bool bBinary = reader.GetLexer().IsBinary();
    reader.ReadBareTokens([&afTable, &iIndex, bBinary](const CToken& token) {
        if (iIndex < afTable.size())
            afTable[iIndex++] = bBinary ? CPersistentReader::BinaryFixedPointValue(token) : AmountFromText(token.GetText());
    });
}
