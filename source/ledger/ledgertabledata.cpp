/*
 * Keeps table rows under their keys and a separate sorted copy for display. SortBy rebuilds that
 * copy from the stored rows, so a row added or replaced later shows up in it only after the next
 * SortBy.
 */
#include "ledger/ledgertabledata.h"

#include <algorithm>

CLedgerTableData::CLedgerTableData(const std::vector<CString>& asHeaderTexts) : _bAscending(true)
{
    for (const CString& sText : asHeaderTexts)
        _aColumns.emplace_back(sText, CString(), false);
}

CLedgerTableData::CLedgerTableData(const std::vector<CLedgerColumnSpec>& aSpecs) : _bAscending(true)
{
    for (const CLedgerColumnSpec& spec : aSpecs)
    {
        // A column carries either a header text or an icon type, the other staying empty;
        // FindColumn relies on this to match both kinds by one key.
        if (spec.bIsIcon)
            _aColumns.emplace_back(CString(), spec.sText, true);
        else
            _aColumns.emplace_back(spec.sText, CString(), false);
    }
}

CLedgerTableData::~CLedgerTableData() = default;

// A key already present has its row replaced. Tagging works on the stored copy, so the caller's
// row stays untagged.
void CLedgerTableData::AddRow(const CString& sRowKey, const CLedgerRow& row, bool bTagCells)
{
    CLedgerRow& stored = _Rows[sRowKey];
    stored = row;
    if (bTagCells)
        for (CLedgerCell& cell : stored)
            cell.SetRowKey(sRowKey);
}

std::size_t CLedgerTableData::FindColumn(const CString& sColumnKey) const
{
    for (std::size_t i = 0; i < _aColumns.size(); ++i)
    {
        const CLedgerColumn& column = _aColumns[i];
        if ((!column.GetHeaderText().IsEmpty() && column.GetHeaderText() == sColumnKey)
            || column.GetIconType() == sColumnKey)
            return i;
    }
    // An unknown key gives the same answer as a match on the first column, so SortBy then sorts by
    // that column.
    return 0;
}

void CLedgerTableData::SortBy(const CString& sColumnKey, bool bAscending)
{
    _sSortKey = sColumnKey;
    _bAscending = bAscending;
    const std::size_t iColumn = FindColumn(sColumnKey);
    _aShownRows.clear();
    _aShownRows.reserve(_Rows.size());
    for (const auto& entry : _Rows)
        _aShownRows.push_back(entry.second);
    // Stable over a total order: equal cells keep the row-key order in either direction.
    std::stable_sort(_aShownRows.begin(), _aShownRows.end(),
                     [iColumn, bAscending](const CLedgerRow& a, const CLedgerRow& b)
                     {
                         const bool bHasA = iColumn < a.size();
                         const bool bHasB = iColumn < b.size();
                         // A row too short to have the column goes first in both directions; two
                         // such rows compare as equal, which the sort needs for a consistent
                         // order.
                         if (!bHasA || !bHasB)
                             return !bHasA && bHasB;
                         // Descending swaps the comparison instead of reversing the result, which
                         // would also reverse ties.
                         return bAscending ? a[iColumn].IsLess(b[iColumn]) : a[iColumn].IsGreater(b[iColumn]);
                     });
}

// Returns a copy, so edits to it do not reach the table. An unknown key is added with an empty
// row; FindRow looks without adding and gives null instead.
CLedgerRow CLedgerTableData::GetRow(const CString& sRowKey) { return _Rows[sRowKey]; }

const CLedgerRow* CLedgerTableData::FindRow(const CString& sRowKey) const
{
    const auto it = _Rows.find(sRowKey);
    return it != _Rows.end() ? &it->second : nullptr;
}
