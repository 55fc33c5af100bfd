// CCountryLedger: the money a country receives and spends, by category (14 income and 25
// expense categories), for this month, last month, this year and last year. The country books
// every income and expense through it, closes the month in its monthly update and the year in
// its yearly update, and saves it as its "ledger" block.
//
// Promises: every table keeps its fixed length for the ledger's life, entry i being category
// i; a category outside the ranges is ignored by the bookings and reads as 0, and its name is
// the text of "NONE". Saved amounts read back exactly in the text form. Last year's totals are
// not saved: reading rebuilds them from last year's tables. Main thread only.
#pragma once

#include "foundation/fixedpoint.h"
#include "foundation/persistent.h"
#include "foundation/string.h"

#include <vector>

class CCountryLedger : public CPersistent
{
public:
    static constexpr int _INCOME_COUNT_ = 14;
    static constexpr int _EXPENSE_COUNT_ = 25;

    // Income categories.
    enum EIncome
    {
        _INCOME_TAX_ = 0, _INCOME_TRADE_, _INCOME_MANUFACTORY_, _INCOME_GOLD_, _INCOME_PRODUCTION_,
        _INCOME_VASSAL_, _INCOME_LOAN_, _INCOME_GIFT_, _INCOME_EVENT_, _INCOME_SUBSIDIES_,
        _INCOME_PEACE_, _INCOME_EXPORT_DUTIES_, _INCOME_HARBOUR_FEES_, _INCOME_YEARLY_TAX_
    };
    // Expense categories.
    enum EExpense
    {
        _EXPENSE_LAND_MAINTENANCE_ = 0, _EXPENSE_NAVAL_MAINTENANCE_, _EXPENSE_ARMY_, _EXPENSE_FLEET_,
        _EXPENSE_BUILDING_, _EXPENSE_COLONIST_, _EXPENSE_TRA_, _EXPENSE_MISSIONARY_, _EXPENSE_MERCHANT_,
        _EXPENSE_SPIES_, _EXPENSE_TECHNOLOGY_BOOST_, _EXPENSE_STABILITY_BOOST_, _EXPENSE_PE_,
        _EXPENSE_MAN_, _EXPENSE_LOAN_, _EXPENSE_INTEREST_, _EXPENSE_GIFT_, _EXPENSE_COURT_,
        _EXPENSE_ADVISOR_HIRE_, _EXPENSE_LEADERS_, _EXPENSE_EVENTS_, _EXPENSE_BRIBES_, _EXPENSE_PEACE_,
        _EXPENSE_SUBSIDIES_, _EXPENSE_TRIBUTE_
    };

    // All tables and totals zero.
    CCountryLedger();
    ~CCountryLedger() override;

    // Adds to this month's and this year's entry of the category.
    void AddIncome(int iCategory, CFixedPoint fAmount);
    void AddExpense(int iCategory, CFixedPoint fAmount);
    // This month becomes last month (with its totals); this month starts at zero.
    void EndMonth();
    // This year becomes last year (with its totals); this year starts at zero. This month's
    // tables are the month close's business.
    void EndYear();
    // Every entry and total zero.
    void Reset();

    // The sums of this year's tables, in category order.
    CFixedPoint GetYearIncomeTotal() const;
    CFixedPoint GetYearExpenseTotal() const;
    CFixedPoint GetYearIncome(int iCategory) const;
    CFixedPoint GetYearExpense(int iCategory) const;
    CFixedPoint GetLastMonthIncome(int iCategory) const;
    CFixedPoint GetLastMonthExpense(int iCategory) const;
    CFixedPoint GetThisMonthIncome(int iCategory) const;
    CFixedPoint GetThisMonthExpense(int iCategory) const;
    CFixedPoint GetLastYearIncome(int iCategory) const;
    CFixedPoint GetLastYearExpense(int iCategory) const;
    CFixedPoint GetLastMonthIncomeTotal() const { return _fLastMonthIncomeTotal; }
    // Last month's income of the categories that come every month (tax, trade, manufactories,
    // gold, production, vassals, export duties, harbour fees): without the yearly tax, loans,
    // gifts, events, subsidies and peace money.
    CFixedPoint GetLastMonthRegularIncome() const;
    static bool IsMonthlyIncome(int iCategory);
    CFixedPoint GetLastMonthExpenseTotal() const { return _fLastMonthExpenseTotal; }
    CFixedPoint GetLastYearIncomeTotal() const { return _fLastYearIncomeTotal; }
    CFixedPoint GetLastYearExpenseTotal() const { return _fLastYearExpenseTotal; }

    // The localised name of the category; the text of "NONE" outside the range.
    static CString GetIncomeName(int iCategory);
    static CString GetExpenseName(int iCategory);

    // The eight tables as blocks of numbers, then last month's totals.
    void WriteMembers(CPersistentWriter& writer) const override;
    // Asks the memory for the tables a write reads, ahead of it.
    void PrefetchWrite() const;
    // The block, then last year's totals from the tables also when a statement of it was
    // refused (which keeps the reader from calling PostRead).
    void Read(CPersistentReader& reader) override;
    // A table block fills the table from its first entry; extra values are ignored, missing
    // ones leave the entry as it was.
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // Last year's totals from last year's tables.
    void PostRead() override;

private:
    using CTable = std::vector<CFixedPoint>;

    static CFixedPoint Entry(const CTable& afTable, int iCategory);
    static void Book(CTable& afTable, int iCategory, CFixedPoint fAmount);
    static CFixedPoint Sum(const CTable& afTable);
    static void WriteTable(CPersistentWriter& writer, std::uint32_t iKey, const CTable& afTable);
    static void ReadTable(CPersistentReader& reader, CTable& afTable);

    CTable _afLastMonthIncome;          // "lastmonthincometable"
    CTable _afLastMonthExpense;         // "lastmonthexpensetable"
    CTable _afThisMonthIncome;          // "thismonthincome"
    CTable _afThisMonthExpense;         // "thismonthexpense"
    CTable _afLastYearIncome;           // "lastyearincome"
    CTable _afLastYearExpense;          // "lastyearexpense"
    CTable _afYearIncome;               // "income"
    CTable _afYearExpense;              // "expense"
    CFixedPoint _fLastYearIncomeTotal;  // not saved
    CFixedPoint _fLastYearExpenseTotal; // not saved
    CFixedPoint _fLastMonthIncomeTotal; // "lastmonthincome"
    CFixedPoint _fLastMonthExpenseTotal;// "lastmonthexpense"
};
