// The ledger cells: the texts their kinds show and the one total order they sort by, also
// over columns that mix kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "ledger/ledgercell.h"

namespace
{
std::string Text(const CLedgerCell& cell) { return cell.GetText().ToStdString(); }
}

TEST(LedgerCellTest, EachKindShowsItsText)
{
    struct SCase
    {
        CLedgerCell cell;
        std::string sText;
    };
    // The byte 0xA4 is the currency sign in Latin-1. The cell texts are compared as raw bytes, so
    // a UTF-8 spelling of the sign would not match.
    const std::string sMoney = "\xA4";
    // The two flags after a float ask for percent and for money. Percentages are cut toward zero,
    // not rounded: -0.129 gives -12.9 and shows "-12%". The 0.29 case pins the precision: in
    // single precision 0.29f times 100 comes out as 29, while the same product in double is
    // 28.9999992 and would be cut to 28. A plain float shows six significant digits, hence
    // 1.23457e+06.
    const SCase aCases[] = {
        {CLedgerCell(0.125f, true, false, CString(), true), "12%"},
        {CLedgerCell(-0.5f, true, false, CString(), true), "-50%"},
        {CLedgerCell(-0.129f, true, false, CString(), true), "-12%"},
        {CLedgerCell(0.29f, true, false, CString(), true), "29%"},
        // Percent wins over money.
        {CLedgerCell(0.5f, true, true, CString(), true), "50%"},
        // Beyond 32 bits the percentage is held, not undefined.
        {CLedgerCell(1e30f, true, false, CString(), true), "2147483647%"},
        {CLedgerCell(std::numeric_limits<float>::quiet_NaN(), true, false, CString(), true), "0%"},
        {CLedgerCell(12.34f, false, true, CString(), true), sMoney + "12.3"},
        {CLedgerCell(-3.0f, false, true, CString(), true), sMoney + "-3.0"},
        {CLedgerCell(2.5f, false, false, CString(), true), "2.5"},
        {CLedgerCell(1234567.0f, false, false, CString(), true), "1.23457e+06"},
        {CLedgerCell(-7, CString(), true), "-7"},
        {CLedgerCell(std::vector<std::int32_t>{4, 5, 6}), "3"},
        {CLedgerCell(CString("Sweden"), 5, true), "Sweden"},
        {CLedgerCell(CString(""), CString("icon_a"), true), ""},
    };
    for (const SCase& c : aCases)
        EXPECT_EQ(Text(c.cell), c.sText);
}

TEST(LedgerCellTest, WithinAKindTheKindsOwnComparisonHolds)
{
    struct SCase
    {
        CLedgerCell less;
        CLedgerCell more;
    };
    const SCase aCases[] = {
        {CLedgerCell(-3, CString(), true), CLedgerCell(2, CString(), true)},
        {CLedgerCell(1.5f, false, false, CString(), true), CLedgerCell(2.5f, false, false, CString(), true)},
        // Case-sensitive bytes: upper case before lower case; a prefix first.
        {CLedgerCell(CString("Zulu"), -1, true), CLedgerCell(CString("alpha"), -1, true)},
        {CLedgerCell(CString("Ab"), CString(), true), CLedgerCell(CString("Abc"), CString(), true)},
        // Bytes above 0x7F sort after ASCII (unsigned).
        {CLedgerCell(CString("z"), -1, true), CLedgerCell(CString("\xE4"), -1, true)},
        // A flag list sorts by its count's text: 10 before 9.
        {CLedgerCell(std::vector<std::int32_t>(10, 1)), CLedgerCell(std::vector<std::int32_t>(9, 1))},
        // An empty text sorts by its shield.
        {CLedgerCell(CString(""), 11, true), CLedgerCell(CString(""), 12, true)},
        {CLedgerCell(CString(""), 12, true), CLedgerCell(CString(""), 13, true)},
        // An empty text with an icon sorts by the icon type; with a text the icon is ignored.
        {CLedgerCell(CString(""), CString("a"), true), CLedgerCell(CString(""), CString("b"), true)},
        {CLedgerCell(CString("a"), CString("z"), true), CLedgerCell(CString("b"), CString("a"), true)},
    };
    // Both comparisons are asked in both directions, so an IsLess that is true for any pair, or an
    // IsGreater that is not its mirror, fails here.
    for (const SCase& c : aCases)
    {
        EXPECT_TRUE(c.less.IsLess(c.more)) << Text(c.less) << " < " << Text(c.more);
        EXPECT_FALSE(c.less.IsGreater(c.more));
        EXPECT_TRUE(c.more.IsGreater(c.less));
        EXPECT_FALSE(c.more.IsLess(c.less));
    }
    // The integers match while the icon types and the last flags differ. Neither difference may
    // break the tie, or equal values would sort by something the reader cannot see.
    const CLedgerCell a(4, CString(), true);
    const CLedgerCell b(4, CString("x"), false);
    EXPECT_FALSE(a.IsLess(b));
    EXPECT_FALSE(a.IsGreater(b));
}

TEST(LedgerCellTest, MixedKindsSortByOneTotalOrder)
{
    // A plain < is false between NaN and any number, so NaN would tie with both 2.0 and -1.0
    // although those two differ. The cell has to give it a fixed place instead.
    const float fNan = std::numeric_limits<float>::quiet_NaN();
    // NaN stands in the list twice, so that two separate non-numbers are compared with each other
    // and not just a cell with itself.
    const std::vector<CLedgerCell> aCells = {
        CLedgerCell(CString("beta"), -1, true),
        CLedgerCell(CString(""), 3, true),
        CLedgerCell(CString(""), CString("icon_b"), true),
        CLedgerCell(2.0f, false, true, CString(), true),
        CLedgerCell(fNan, false, false, CString(), true),
        CLedgerCell(-1.0f, true, false, CString(), true),
        CLedgerCell(7, CString(), true),
        CLedgerCell(CString("alpha"), CString(), true),
        CLedgerCell(CString(""), CString("icon_a"), true),
        CLedgerCell(std::vector<std::int32_t>{1, 2}),
        CLedgerCell(CString(""), CString(""), true),
        CLedgerCell(fNan, false, false, CString(), true),
    };
    // Irreflexive, asymmetric, transitive, and equal cells are equal to the same cells.
    for (const CLedgerCell& a : aCells)
    {
        EXPECT_FALSE(a.IsLess(a));
        for (const CLedgerCell& b : aCells)
        {
            EXPECT_FALSE(a.IsLess(b) && b.IsLess(a));
            EXPECT_EQ(a.IsGreater(b), b.IsLess(a));
            // All 12 x 12 x 12 triples are tried, since a break in the order may show only when
            // three different kinds meet.
            for (const CLedgerCell& c : aCells)
            {
                if (a.IsLess(b) && b.IsLess(c))
                {
                    EXPECT_TRUE(a.IsLess(c));
                }
                // Two cells tie when neither is less. Ties must carry over as well (a ties b, b
                // ties c, so a ties c), which a transitive IsLess alone does not guarantee.
                const bool bAB = !a.IsLess(b) && !b.IsLess(a);
                const bool bBC = !b.IsLess(c) && !c.IsLess(b);
                if (bAB && bBC)
                {
                    EXPECT_TRUE(!a.IsLess(c) && !c.IsLess(a));
                }
            }
        }
    }
    // The kinds in order: icon types (empty texts), integers (empty texts with a shield
    // among them), floats (a non-number last), texts.
    std::vector<CLedgerCell> aSorted = aCells;
    // std::stable_sort has undefined behaviour unless the comparison is a strict weak order, which
    // is what the loops above check.
    std::stable_sort(aSorted.begin(), aSorted.end(), [](const CLedgerCell& a, const CLedgerCell& b) { return a.IsLess(b); });
    // Each cell is written as icon type, bar, text. The two bare "|" entries expected below are
    // different cells: the first has neither text nor icon type, the fourth is the empty text with
    // shield 3, which sorts as the integer 3 before 7.
    std::vector<std::string> asOrder;
    for (const CLedgerCell& cell : aSorted)
        asOrder.push_back(cell.GetIconType().ToStdString() + "|" + Text(cell));
    // Floats go by value and not by shown text, so -1.0 ("-100%") precedes 2.0. The literal is
    // split after \xA4 because a hex escape would otherwise take the digit 2 as part of itself.
    const std::vector<std::string> asExpected = {"|",       "icon_a|", "icon_b|", "|",     "|7",     "|-100%",
                                                 "|\xA4" "2.0", "|nan", "|nan",    "|2",    "|alpha", "|beta"};
    ASSERT_EQ(asOrder.size(), asExpected.size());
    for (std::size_t i = 0; i < asOrder.size(); ++i)
    {
        // "|nan" only marks the place: the spelling of a printed NaN can differ between C
        // libraries, so the value is tested instead.
        if (asExpected[i] == "|nan")
        {
            EXPECT_TRUE(std::isnan(aSorted[i].GetFloatValue())) << i;
        }
        else
        {
            EXPECT_EQ(asOrder[i], asExpected[i]) << i;
        }
    }
}

TEST(LedgerCellTest, CopiesCarryEveryFieldAndTheRowKey)
{
    CLedgerCell cell(std::vector<std::int32_t>{3, 1});
    cell.SetRowKey(CString("SWE"));
    // The target starts as another kind with shield 2, so a field that assignment forgets would
    // show up below, for instance as a shield index other than -1.
    CLedgerCell copy(CString("x"), 2, false);
    copy = cell;
    EXPECT_TRUE(copy.IsFlagList());
    EXPECT_EQ(copy.GetFlags(), (std::vector<std::int32_t>{3, 1}));
    EXPECT_EQ(copy.GetRowKey(), CString("SWE"));
    EXPECT_EQ(copy.GetShieldIndex(), -1);
    // Copying the copy puts the copy constructor to the test after the assignment. The text "2" is
    // the count of the two flags.
    const CLedgerCell second(copy);
    EXPECT_EQ(second.GetText(), CString("2"));
    EXPECT_EQ(second.GetRowKey(), CString("SWE"));
}
