/*
 * Scans the text once per line, taking the key up to the first separator and then stepping to the
 * cell of the chosen language. Each line adds one key and one text, even when the text is empty,
 * so both lists keep the same length and one row index serves both.
 */
#include "foundation/csvtable.h"

CsvTable::CsvTable(const CString& sText, int iLanguage)
{
    Split(sText, iLanguage);
}

void CsvTable::Split(const CString& sText, int iLanguage)
{
    const std::size_t iEnd = sText.Length();
    std::size_t p = 0;
    // A text ending in a line feed has no further, empty line after it.
    while (p < iEnd)
    {
        std::size_t iLineEnd = sText.Find('\n', p);
        if (iLineEnd == CString::npos)
            iLineEnd = iEnd;

        // The search may pass the line end: in "A\nB;x;" the first key is "A\nB" with an empty
        // text, and the next row starts again at B.
        const std::size_t iKeyEnd = sText.Find(';', p);
        if (iKeyEnd == CString::npos)
        {
            _aKeys.push_back(sText.SubString(p, iEnd));
            _aTexts.push_back(CString());
            return;
        }
        _aKeys.push_back(sText.SubString(p, iKeyEnd));

        // The line's iLanguage-th ';' opens the cell, but only one before the line end.
        std::size_t iOpen = iKeyEnd;
        // For "KEY;a;b;" and language 2, one step moves from the separator at 3 to the one at 5,
        // and the cell is "b". Language 1 takes no step and gives "a".
        for (int k = 1; k < iLanguage && iOpen < iLineEnd; ++k)
        {
            iOpen = sText.Find(';', iOpen + 1);
            if (iOpen == CString::npos)
                iOpen = iEnd;
        }
        if (iLanguage < 1 || iOpen >= iLineEnd)
        {
            _aTexts.push_back(CString());
        }
        else
        {
            const std::size_t iClose = sText.Find(';', iOpen + 1);
            if (iClose == CString::npos)
            {
                // No separator follows anywhere in the text, so the scan ends here; the empty text
                // keeps the row paired with its key.
                _aTexts.push_back(CString());
                return;
            }
            _aTexts.push_back(sText.SubString(iOpen + 1, iClose));
        }
        // Goes on from this line's end even if the key or cell ran past it, so the next line still
        // gets a row of its own.
        p = iLineEnd + 1;
    }
}

int CsvTable::GetRowCount() const
{
    return static_cast<int>(_aKeys.size());
}

int CsvTable::GetColumnCount() const
{
    return _aKeys.empty() ? 0 : 2;
}

const CString& CsvTable::GetCell(int iRow, int iColumn) const
{
    // Tested before the column, since the lists are indexed without a range check.
    if (iRow < 0 || iRow >= GetRowCount())
        return _sEmptyCell;
    if (iColumn == 0)
        return _aKeys[iRow];
    if (iColumn == 1)
        return _aTexts[iRow];
    return _sEmptyCell;
}

std::vector<CString> CsvTable::GetRow(int iRow) const
{
    if (iRow < 0 || iRow >= GetRowCount())
        return std::vector<CString>();
    return std::vector<CString>{ _aKeys[iRow], _aTexts[iRow] };
}
