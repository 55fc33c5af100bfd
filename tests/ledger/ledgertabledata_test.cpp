// The ledger table data: rows under unique keys, the column a key chooses, and sorts that
// show every row once in a repeatable order.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "ledger/ledgertabledata.h"

namespace
{
// Checks the ledger's table data without any window: how rows are stored under keys, how a column
// key is resolved, and the order a sort gives. Row makes a two-cell row of a number and a text,
// and Keys reads the shown order back from the row key in each row's first cell. That key is there
// because AddRow writes it when its last argument is true, so a test that compares through Keys
// has to add its rows that way. Each test sorts before it reads the shown rows.
CLedgerRow Row(std::int32_t iValue, const char* pText)
{
    return CLedgerRow{CLedgerCell(iValue, CString(), true), CLedgerCell(CString(pText), CString(), true)};
}

// The row keys of the shown rows, in order.
std::vector<std::string> Keys(const CLedgerTableData& data)
{
    std::vector<std::string> asKeys;
    for (const CLedgerRow& row : data.GetShownRows())
        asKeys.push_back(row.empty() ? std::string("<empty>") : row[0].GetRowKey().ToStdString());
    return asKeys;
}

// The number is padded to two digits so that text order equals number order: "k02" comes before
// "k10", while "k2" would come after it. This holds for 0 to 99.
std::string KeyOf(int i)
{
    char aBuffer[8];
    std::snprintf(aBuffer, sizeof aBuffer, "k%02d", i);
    return aBuffer;
}
}

TEST(LedgerTableDataTest, ARepeatedKeyReplacesTheRowAndTaggingWritesTheKeyIntoEveryCell)
{
    CLedgerTableData data(std::vector<CString>{CString("Value"), CString("Name")});
    CLedgerRow first = Row(1, "first");
    // The row carries a key of its own, and adding it with false leaves that key in the cell
    // although the row is stored under "A".
    first[0].SetRowKey(CString("other"));
    data.AddRow(CString("A"), first, false);
    EXPECT_EQ(data.GetRow(CString("A"))[0].GetRowKey(), CString("other"));
    data.AddRow(CString("A"), Row(2, "second"), true);
    data.SortBy(CString("Value"), true);
    ASSERT_EQ(data.GetRowCount(), 1u);
    EXPECT_EQ(data.GetShownRows()[0][1].GetText(), CString("second"));
    for (const CLedgerCell& cell : data.GetShownRows()[0])
        EXPECT_EQ(cell.GetRowKey(), CString("A"));
}

TEST(LedgerTableDataTest, AColumnKeyChoosesByHeaderTextOrIconTypeElseColumnZero)
{
    // Column 0 and column 2 share a text, column 1 is an icon column and column 3 has an empty
    // text, so each lookup below has a wrong candidate to avoid.
    CLedgerTableData data(std::vector<CLedgerColumnSpec>{
        {CString("Name"), false}, {CString("icon_tax"), true}, {CString("Name"), false}, {CString(""), false}});
    // Of two equal headers the first wins: 0, not 2.
    EXPECT_EQ(data.FindColumn(CString("Name")), 0u);
    EXPECT_EQ(data.FindColumn(CString("icon_tax")), 1u);
    // An empty key matches no empty header text, but the first column without an icon type.
    EXPECT_EQ(data.FindColumn(CString("")), 0u);
    EXPECT_EQ(data.FindColumn(CString("nothing")), 0u);
    EXPECT_TRUE(data.GetColumns()[1].HasIcon());
    EXPECT_EQ(data.GetColumns()[1].GetKey(), CString("icon_tax"));

    // The rows have one cell for four columns, which is enough because the unknown sort key falls
    // back to column 0; there "2" comes before "1" when descending.
    data.AddRow(CString("b"), CLedgerRow{CLedgerCell(CString("2"), -1, true)}, true);
    data.AddRow(CString("a"), CLedgerRow{CLedgerCell(CString("1"), -1, true)}, true);
    data.SortBy(CString("nothing"), false);
    // The key is kept as it was asked for, not replaced by the key of the column it fell back to.
    EXPECT_EQ(data.GetSortKey(), CString("nothing"));
    EXPECT_FALSE(data.IsAscending());
    EXPECT_EQ(Keys(data), (std::vector<std::string>{"b", "a"}));
}

TEST(LedgerTableDataTest, DescendingIntegersAndEqualCellsInRowKeyOrderBothWays)
{
    CLedgerTableData data(std::vector<CString>{CString("Value"), CString("Name")});
    data.AddRow(CString("x"), Row(3, "c"), true);
    data.AddRow(CString("y"), Row(1, "a"), true);
    data.AddRow(CString("z"), Row(2, "b"), true);
    data.SortBy(CString("Value"), false);
    std::vector<std::int32_t> aiValues;
    for (const CLedgerRow& row : data.GetShownRows())
        aiValues.push_back(row[0].GetIntegerValue());
    EXPECT_EQ(aiValues, (std::vector<std::int32_t>{3, 2, 1}));

    // Few and many rows: rows of equal cells stay in ascending row-key order, either way.
    for (int nRows : {5, 16, 17, 40})
    {
        CLedgerTableData table(std::vector<CString>{CString("Value"), CString("Name")});
        // Rows with an even number hold 0 and those with an odd number hold 1. With five rows,
        // ascending gives k00 k02 k04 k01 k03 and descending gives k01 k03 k00 k02 k04: the two
        // groups change places, but the keys inside a group still rise. Reversing the ascending
        // result would give k03 k01 k04 k02 k00 and fail.
        std::vector<std::string> asEven, asOdd;
        // Inserted out of key order, to show the order comes from the keys.
        for (int i = nRows - 1; i >= 0; --i)
        {
            table.AddRow(CString(KeyOf(i)), Row(i % 2, "same"), true);
        }
        for (int i = 0; i < nRows; ++i)
            (i % 2 == 0 ? asEven : asOdd).push_back(KeyOf(i));
        std::vector<std::string> asAscending = asEven;
        asAscending.insert(asAscending.end(), asOdd.begin(), asOdd.end());
        std::vector<std::string> asDescending = asOdd;
        asDescending.insert(asDescending.end(), asEven.begin(), asEven.end());
        table.SortBy(CString("Value"), true);
        EXPECT_EQ(Keys(table), asAscending) << nRows;
        table.SortBy(CString("Value"), false);
        EXPECT_EQ(Keys(table), asDescending) << nRows;
        // The name is "same" in each row, so the whole table is one tie and a descending sort
        // still runs from k00 upwards.
        table.SortBy(CString("Name"), false);
        std::vector<std::string> asAll;
        for (int i = 0; i < nRows; ++i)
            asAll.push_back(KeyOf(i));
        EXPECT_EQ(Keys(table), asAll) << nRows;
    }
}

TEST(LedgerTableDataTest, AMissingKeyAddsAnEmptyRowThatSortsFirstWithoutAReadPastItsEnd)
{
    CLedgerTableData data(std::vector<CString>{CString("Value"), CString("Name")});
    data.AddRow(CString("b"), Row(2, "b"), true);
    data.AddRow(CString("c"), Row(1, "c"), true);
    // GetRow stores an empty row when the key is unknown, hence three stored rows after two were
    // added.
    EXPECT_TRUE(data.GetRow(CString("a")).empty());
    EXPECT_EQ(data.GetStoredRowCount(), 3u);
    for (bool bAscending : {true, false})
    {
        // The sort reads column 1, which the empty row does not have; that row comes first in both
        // directions instead of moving to the end when descending.
        data.SortBy(CString("Name"), bAscending);
        ASSERT_EQ(data.GetRowCount(), 3u);
        EXPECT_TRUE(data.GetShownRows()[0].empty()) << bAscending;
    }
}

TEST(LedgerTableDataTest, MixedColumnsWithEmptyTextsSortTotallyAndRepeatably)
{
    // The fixed seed makes each run build the same tables, so a failure can be repeated.
    std::mt19937 random(1453);
    for (int iRound = 0; iRound < 30; ++iRound)
    {
        CLedgerTableData data(std::vector<CString>{CString("Mixed")});
        // From 1 to 60 rows, which keeps KeyOf within two digits.
        const int nRows = 1 + static_cast<int>(random() % 60);
        for (int i = 0; i < nRows; ++i)
        {
            const int iValue = static_cast<int>(random() % 5);
            CLedgerCell cell;
            // Unlike kinds of cell share one column, so the comparison also has to order a text
            // against a number or a list. A value of 0 gives an empty text in the first and last
            // kind and an empty list in case 4.
            switch (random() % 6)
            {
            case 0: cell = CLedgerCell(CString(iValue == 0 ? "" : "n" + std::to_string(iValue)), CString("ic"), true); break;
            case 1: cell = CLedgerCell(CString(""), iValue, true); break;
            case 2: cell = CLedgerCell(iValue, CString(), true); break;
            case 3: cell = CLedgerCell(static_cast<float>(iValue) / 2.0f, false, true, CString(), true); break;
            case 4: cell = CLedgerCell(std::vector<std::int32_t>(static_cast<std::size_t>(iValue), 1)); break;
            default: cell = CLedgerCell(CString(iValue == 0 ? "" : "t" + std::to_string(iValue)), -1, true); break;
            }
            data.AddRow(CString(KeyOf(i)), CLedgerRow{cell}, true);
        }
        for (bool bAscending : {true, false})
        {
            data.SortBy(CString("Mixed"), bAscending);
            const std::vector<std::string> asFirst = Keys(data);
            // Every row exactly once.
            ASSERT_EQ(std::set<std::string>(asFirst.begin(), asFirst.end()).size(), static_cast<std::size_t>(nRows));
            // Sorted by the cells' order, and the same again.
            const std::vector<CLedgerRow>& aRows = data.GetShownRows();
            // Only a neighbour in the wrong strict order fails; equal cells may follow each other
            // either way.
            for (std::size_t i = 1; i < aRows.size(); ++i)
                EXPECT_FALSE(bAscending ? aRows[i][0].IsLess(aRows[i - 1][0]) : aRows[i][0].IsGreater(aRows[i - 1][0]));
            // Sorting the other way first changes the order the second sort starts from. Equal
            // keys afterwards show that the result does not depend on the order before it.
            data.SortBy(CString("Mixed"), !bAscending);
            data.SortBy(CString("Mixed"), bAscending);
            EXPECT_EQ(Keys(data), asFirst);
        }
    }
}
