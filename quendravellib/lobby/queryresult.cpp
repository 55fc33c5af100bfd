/*
 * Holds a statement's rows as texts, which the database connections append and the lobby commands
 * read by row and column index. The same rows can be written to and read from a persistent stream,
 * one keyword block per row, in unchanged order.
 */
#include "lobby/queryresult.h"

#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/keywords.h"
#include "lobby/lobbylists.h"

void CQueryResult::WriteMembers(CPersistentWriter& writer) const
{
    for (const CRow& row : _aRows)
        WriteStringList(writer, _KEYWORD_ROW_, row);
}

void CQueryResult::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey != _KEYWORD_ROW_)
    {
        CPersistent::HandleToken(reader, iKey);
        return;
    }
    CRow row;
    ReadStringList(reader, row);
    // Rows are appended to those already held, so reading into a result that is not empty extends
    // it.
    _aRows.push_back(row);
}

void CQueryResult::AddRow(const CRow& row)
{
    _aRows.push_back(row);
}

CQueryResult::CRow CQueryResult::GetRow(std::int32_t iRow) const
{
    if (iRow < 0 || iRow >= GetNumRows())
        return CRow();
    return _aRows[static_cast<std::size_t>(iRow)];
}

// Looks into the stored row directly, without the copy of the whole row that GetRow makes. With 2
// rows of 3 columns, (1, 2) is the last text, while (2, 0) and (1, 3) are empty.
CString CQueryResult::GetValue(std::int32_t iRow, std::int32_t iColumn) const
{
    if (iRow < 0 || iRow >= GetNumRows())
        return CString();
    const CRow& row = _aRows[static_cast<std::size_t>(iRow)];
    if (iColumn < 0 || iColumn >= static_cast<std::int32_t>(row.size()))
        return CString();
    return row[static_cast<std::size_t>(iColumn)];
}

std::ostream& operator<<(std::ostream& stream, const CQueryResult& result)
{
    for (std::int32_t i = 0; i < result.GetNumRows(); ++i)
    {
        const CQueryResult::CRow row = result.GetRow(i);
        for (std::size_t j = 0; j < row.size(); ++j)
            stream << (j > 0 ? " " : "") << row[j];
        stream << "\n";
    }
    return stream;
}
