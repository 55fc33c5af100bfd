/*
 * Checks how CsvTable cuts a semicolon-separated text into rows of a key and the text of one
 * chosen language. The table-driven cases give a text, a language number and the rows expected,
 * read back through GetCell; the single tests cover where reading stops and what lies outside the
 * table. Semicolons, not line ends, close a cell, so many cases are about text that runs across
 * lines.
 */
#include "foundation/csvtable.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
    struct SRow
    {
        const char* _pKey;
        const char* _pText;
    };

    struct SCsvCase
    {
        const char* _pName;
        CString _sText;
        // Counts from 1: language n is the cell after the n-th ';' of the line, the key being the
        // cell before the first.
        int _iLanguage;
        std::vector<SRow> _aRows;
    };

    // Lets GoogleTest print the case's name on failure instead of the raw bytes of the struct.
    std::ostream& operator<<(std::ostream& stream, const SCsvCase& c) { return stream << c._pName; }

    class CsvTableCases : public ::testing::TestWithParam<SCsvCase>
    {
    };

    TEST_P(CsvTableCases, SplitsRowsAndCells)
    {
        const SCsvCase& c = GetParam();
        const CsvTable table(c._sText, c._iLanguage);
        // Has to stop the test on a mismatch, since the loop runs to the table's count and would
        // index past the expected rows.
        ASSERT_EQ(table.GetRowCount(), static_cast<int>(c._aRows.size()));
        for (int i = 0; i < table.GetRowCount(); ++i)
        {
            EXPECT_EQ(table.GetCell(i, 0), CString(c._aRows[i]._pKey)) << "row " << i;
            EXPECT_EQ(table.GetCell(i, 1), CString(c._aRows[i]._pText)) << "row " << i;
        }
    }

    // The opening ';' must be on the row's own line, but the closing one may come later, and the
    // next row still begins after the first line feed. In "A;a\nB;b;" the text of A is "a\nB", yet
    // B is then read again as the key of its own row. With language 2, "A;a" has only one ';', so
    // A gets an empty text instead of borrowing from the next line. A key is not bound to its line
    // either: without a ';' it runs on to the next one, or to the end of the text, which ends the
    // table.
    INSTANTIATE_TEST_SUITE_P(
        Rows, CsvTableCases,
        ::testing::Values(
            SCsvCase{ "first_language", "A;a;b;\nB;c;d;", 1, { { "A", "a" }, { "B", "c" } } },
            SCsvCase{ "second_language", "A;a;b;\nB;c;d;", 2, { { "A", "b" }, { "B", "d" } } },
            SCsvCase{ "seventh_language", "K;1;2;3;4;5;6;7;\n", 7, { { "K", "7" } } },
            SCsvCase{ "open_cell_runs_into_next_line", "A;a\nB;b;", 1, { { "A", "a\nB" }, { "B", "b" } } },
            SCsvCase{ "line_without_semicolon_joins_next_key", "nothing here\nK;k;", 1,
                      { { "nothing here\nK", "" }, { "K", "k" } } },
            SCsvCase{ "missing_trailing_semicolon_at_end", "A;a;\nB;b", 1, { { "A", "a" }, { "B", "" } } },
            SCsvCase{ "last_line_without_line_feed", "A;a;\nB;b;", 1, { { "A", "a" }, { "B", "b" } } },
            SCsvCase{ "no_empty_row_after_final_line_feed", "A;a;\n", 1, { { "A", "a" } } },
            SCsvCase{ "crlf_after_last_semicolon_ignored", "A;a;b;\r\nB;c;d;\r\n", 1, { { "A", "a" }, { "B", "c" } } },
            SCsvCase{ "crlf_inside_open_cell_kept", "A;a\r\nB;b;", 1, { { "A", "a\r\nB" }, { "B", "b" } } },
            SCsvCase{ "fewer_semicolons_than_language", "A;a\nB;b;c;", 2, { { "A", "" }, { "B", "c" } } },
            // The line's last ';' opens a cell that the next ';' closes, wherever it is.
            SCsvCase{ "last_semicolon_opens_a_cell", "A;a;\nB;b;c;", 2, { { "A", "\nB" }, { "B", "c" } } },
            SCsvCase{ "empty_cell", "K;;x;", 1, { { "K", "" } } },
            SCsvCase{ "comment_rows_are_rows", "#comment;x;\nA;a;", 1, { { "#comment", "x" }, { "A", "a" } } },
            SCsvCase{ "key_without_any_semicolon_stops", "A;a;\nrest", 1, { { "A", "a" }, { "rest", "" } } },
            SCsvCase{ "too_few_cells_on_every_line", "A;a;\nB;b\nC;c;", 3, { { "A", "" }, { "B", "" }, { "C", "" } } },
            SCsvCase{ "escaped_line_feed_stays_two_characters", "A;x\\ny;", 1, { { "A", "x\\ny" } } },
            SCsvCase{ "empty_text", "", 1, {} }),
        [](const ::testing::TestParamInfo<SCsvCase>& info) { return std::string(info.param._pName); });

    TEST(CsvTable, StopsAfterRowWhoseCellNeverCloses)
    {
        // The text cell of B opens but no ';' follows anywhere: B has no text and is the
        // last row, so the line C is never read.
        const CsvTable table("A;a;\nB;b\nC", 1);
        // Stops here if the row is missing; the empty-text check below would otherwise pass for a
        // row that does not exist.
        ASSERT_EQ(table.GetRowCount(), 2);
        EXPECT_EQ(table.GetCell(1, 0), CString("B"));
        EXPECT_TRUE(table.GetCell(1, 1).IsEmpty());
    }

    TEST(CsvTable, CellsOutsideTheTableAreEmpty)
    {
        const CsvTable table("A;a;", 1);
        // The key and the one chosen language, so column 2 is already outside.
        EXPECT_EQ(table.GetColumnCount(), 2);
        EXPECT_TRUE(table.GetCell(5, 0).IsEmpty());
        // A negative row is answered with an empty cell like one past the end, so callers may look
        // up any index.
        EXPECT_TRUE(table.GetCell(-1, 1).IsEmpty());
        EXPECT_TRUE(table.GetCell(0, 2).IsEmpty());
        EXPECT_TRUE(table.GetRow(3).empty());
        const std::vector<CString> aRow = table.GetRow(0);
        ASSERT_EQ(aRow.size(), 2u);
        EXPECT_EQ(aRow[0], CString("A"));
        EXPECT_EQ(aRow[1], CString("a"));

        const CsvTable empty("", 1);
        // Without rows there are no columns either, not the usual two.
        EXPECT_EQ(empty.GetColumnCount(), 0);
        EXPECT_EQ(empty.GetRowCount(), 0);
    }
}
