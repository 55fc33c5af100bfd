// CsvTable: the localisation text split for one language, two columns of cells: column 0
// the keys, column 1 the texts of the chosen language (the language's number is the column
// of the file), one row per line.
//
// The cell rules are those the localisation files were written for: every cell is closed by
// ';' and a search for the closing ';' is not limited to the line, so a cell left open runs
// on into the next line; what follows the last ';' of a line (a carriage return too) is
// ignored. Cells outside the table answer one empty cell.
#pragma once

#include "foundation/string.h"

#include <vector>

class CsvTable
{
public:
    // Splits sText for language column iLanguage (1 to 7).
    CsvTable(const CString& sText, int iLanguage);

    int GetRowCount() const;
    // 2 when there is at least one row, else 0.
    int GetColumnCount() const;
    // The empty cell for any row or column outside the table.
    const CString& GetCell(int iRow, int iColumn) const;
    // Both cells of a row, key first; empty for a row outside the table.
    std::vector<CString> GetRow(int iRow) const;

private:
    void Split(const CString& sText, int iLanguage);

    std::vector<CString> _aKeys;    // column 0
    std::vector<CString> _aTexts;   // column 1, one per key
    CString _sEmptyCell;            // what every request outside the table gets
};
