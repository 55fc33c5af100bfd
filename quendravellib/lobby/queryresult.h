// CQueryResult: what one lobby database statement returns: rows of column texts, each row in
// the column order of the statement's result (a table's column order for all its columns;
// for a join the first table's columns, then the second's). Numbers arrive as decimal text,
// a missing value as the empty text.
//
// Out-of-range look-ups give an empty row or an empty text, and the callers rely on that:
// a missing row reads as empty texts, and an empty number text reads as 0.
//
// Written as one "row" block of bare strings per row that has a column.
#pragma once

#include "foundation/persistent.h"
#include "foundation/string.h"

#include <cstdint>
#include <ostream>
#include <vector>

class CQueryResult : public CPersistent
{
public:
    using CRow = std::vector<CString>;

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    // Appends a copy of the row; only the database connections call it.
    void AddRow(const CRow& row);
    // A copy of the row; empty for an index outside the rows.
    CRow GetRow(std::int32_t iRow) const;
    // A copy of the column text; empty for a row or column outside the result.
    CString GetValue(std::int32_t iRow, std::int32_t iColumn) const;
    std::int32_t GetNumRows() const { return static_cast<std::int32_t>(_aRows.size()); }
    bool IsEmpty() const { return _aRows.empty(); }

private:
    std::vector<CRow> _aRows;   // in the order the database returned them
};

// Each row on one line, the columns separated by one blank; a diagnostic aid.
std::ostream& operator<<(std::ostream& stream, const CQueryResult& result);
