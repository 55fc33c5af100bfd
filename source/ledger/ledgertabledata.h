// CLedgerTableData: the content of one ledger table: its columns, its rows under unique row
// keys, the order in which the rows are shown and the direction of the last sort. It holds no
// GUI object.
//
// Promises:
// - a row added under a key already stored replaces that row;
// - SortBy shows every stored row exactly once, whatever the cells: it sorts the rows in
//   ascending row-key order (byte-wise) with a stable sort over the cells' total order, so
//   rows whose cells compare equal stay in row-key order in either direction, and a row
//   without a cell in the sorted column sorts first and is never read past its end;
// - a column key that names no column sorts by column 0 and is still kept as the sort key.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "foundation/string.h"
#include "ledger/ledgercell.h"
#include "ledger/ledgercolumn.h"

class CLedgerTableData
{
public:
    // One text column per header text.
    explicit CLedgerTableData(const std::vector<CString>& asHeaderTexts);
    // A text column per plain spec, an icon column per icon spec.
    explicit CLedgerTableData(const std::vector<CLedgerColumnSpec>& aSpecs);
    virtual ~CLedgerTableData();

    void SetName(const CString& sName) { _sName = sName; }
    CString GetName() const { return _sName; }
    CString GetSortKey() const { return _sSortKey; }
    // A copy of the row stored under the key, its cells tagged with the key when asked.
    void AddRow(const CString& sRowKey, const CLedgerRow& row, bool bTagCells);
    // The shown rows rebuilt from every stored row and sorted by the named column.
    void SortBy(const CString& sColumnKey, bool bAscending);
    // A copy of the stored row; a key with none stores an empty row under it first.
    CLedgerRow GetRow(const CString& sRowKey);
    // The stored row, or null; stores nothing.
    const CLedgerRow* FindRow(const CString& sRowKey) const;

    // The column SortBy chooses for a key: the first whose non-empty header text or whose
    // icon type equals it; 0 when none does.
    std::size_t FindColumn(const CString& sColumnKey) const;

    const std::vector<CLedgerColumn>& GetColumns() const { return _aColumns; }
    const std::vector<CLedgerRow>& GetShownRows() const { return _aShownRows; }
    std::size_t GetRowCount() const { return _aShownRows.size(); }
    std::size_t GetStoredRowCount() const { return _Rows.size(); }
    bool IsAscending() const { return _bAscending; }

private:
    // Row keys byte-wise, unsigned, a prefix before the longer key.
    struct SKeyOrder
    {
        bool operator()(const CString& sLeft, const CString& sRight) const
        {
            return sLeft.ToStdString().compare(sRight.ToStdString()) < 0;
        }
    };

    std::vector<CLedgerColumn> _aColumns;       // left to right
    std::map<CString, CLedgerRow, SKeyOrder> _Rows;
    std::vector<CLedgerRow> _aShownRows;        // display order; rebuilt by SortBy
    bool _bAscending;                           // of the last sort; true at first
    CString _sSortKey;                          // given to the last SortBy
    CString _sName;
};
