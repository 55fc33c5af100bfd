/*
 * Checks the rules of the history tree with small fake entries: how children are ordered and
 * dated, and which of them a date range applies or undoes. Entries write a signed name into a
 * trace when applied, so a test can compare the exact order of calls. AddEntry dates a child and
 * hands it to the block, while InsertChild only links it, so tests that use InsertChild delete
 * those children themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/date.h"
#include "foundation/keywords.h"
#include "history/historyblock.h"

namespace
{
// An entry that writes what it does into a shared trace.
class CTraceEntry : public CHistoryBlock
{
public:
    CTraceEntry(std::vector<std::string>& aTrace, std::string sName, bool bDiplomatic = false)
        : _aTrace(aTrace), _sName(std::move(sName)), _bDiplomatic(bDiplomatic)
    {
    }
    std::uint32_t GetType() const override { return _KEYWORD_BASE_TAX_; }
    bool IsDiplomaticHistory() const override { return _bDiplomatic; }
    // Applying "a" records "+a" and undoing it records "-a", so the trace shows both direction and
    // order.
    void Apply(bool bForward) override { _aTrace.push_back((bForward ? "+" : "-") + _sName); }

private:
    // Shared by reference between the entries of a test, so the vector has to outlive every Apply
    // call.
    std::vector<std::string>& _aTrace;
    std::string _sName;
    bool _bDiplomatic;
};

// A block with no behaviour of its own, so the tests see what the base class does. The flag
// chooses between a root and an ordinary block.
class CTraceBlock : public CHistoryBlock
{
public:
    explicit CTraceBlock(bool bRoot) : _bRoot(bRoot) {}
    std::uint32_t GetType() const override { return _KEYWORD_PROVINCE_; }
    bool IsRoot() const override { return _bRoot; }

private:
    bool _bRoot;
};

// Returns a new entry that the caller must either hand to a block with AddEntry or delete itself.
CTraceEntry* Dated(std::vector<std::string>& aTrace, const std::string& sName, const char* pDate, bool bDiplomatic = false)
{
    CTraceEntry* pEntry = new CTraceEntry(aTrace, sName, bDiplomatic);
    pEntry->SetDate(CDate(pDate));
    return pEntry;
}

std::vector<std::string> DatesOf(const CHistoryBlock& block)
{
    std::vector<std::string> aDates;
    for (const CHistoryBlock* pChild : block.GetChildren())
        aDates.push_back(pChild->GetDate().ToString().ToStdString());
    return aDates;
}
}

TEST(HistoryBlockTest, KeyIsADateWhenItsLeadingIntegerIsNotZero)
{
    // The key is read like a number that ends at the first other character: " 2.1.1" gives 2 and
    // "+7x" gives 7, both dates, while "0.1.1" and "owner" give 0.
    struct SCase
    {
        const char* _pKey;
        bool _bDate;
    } aCases[] = { { "1444.11.11", true }, { "-1.1.1", true }, { " 2.1.1", true }, { "0.1.1", false },
                   { "owner", false }, { "", false }, { "+7x", true } };
    for (const SCase& testCase : aCases)
        EXPECT_EQ(CHistoryBlock::IsDateKey(testCase._pKey), testCase._bDate) << testCase._pKey;
}

TEST(HistoryBlockTest, ChildrenStayInDateOrderAndEqualDatesKeepTheirInsertionOrder)
{
    std::vector<std::string> aTrace;
    CTraceBlock block(false);
    block.InsertChild(Dated(aTrace, "b", "1450.1.1"));
    block.InsertChild(Dated(aTrace, "a", "1400.1.1"));
    block.InsertChild(Dated(aTrace, "c", "1450.1.1"));
    block.InsertChild(Dated(aTrace, "d", "1420.6.1"));
    block.InsertChild(Dated(aTrace, "e", "1300.1.1"));
    // "b" and "c" share 1450.1.1, so dates alone cannot tell them apart; the trace below shows
    // that "b" stays first.
    EXPECT_EQ(DatesOf(block), (std::vector<std::string>{ "1300.1.1", "1400.1.1", "1420.6.1", "1450.1.1", "1450.1.1" }));
    block.Apply(true);
    EXPECT_EQ(aTrace, (std::vector<std::string>{ "+e", "+a", "+d", "+b", "+c" }));
    aTrace.clear();
    block.Apply(false);
    // Undoing runs from tail to head, the exact reverse of applying, so later changes are taken
    // back before the ones they were built on.
    EXPECT_EQ(aTrace, (std::vector<std::string>{ "-c", "-b", "-d", "-a", "-e" }));
    // InsertChild only links: the children belong to nobody here.
    for (CHistoryBlock* pChild : block.GetChildren())
        delete pChild;
    // The list still holds pointers to the deleted children, so it must be emptied before the
    // block goes away.
    block.UnlinkAll();
}

TEST(HistoryBlockTest, AChildAlreadyInTheListIsNotAddedTwice)
{
    std::vector<std::string> aTrace;
    CTraceBlock block(false);
    CTraceEntry* pEntry = Dated(aTrace, "a", "1400.1.1");
    // AddEntry twice and InsertChild once with the same pointer still leave one child, so it
    // cannot be applied or deleted twice.
    block.AddEntry(pEntry);
    block.AddEntry(pEntry);
    block.InsertChild(pEntry);
    EXPECT_EQ(block.GetChildCount(), 1);
}

TEST(HistoryBlockTest, RootRedatesChildlessEntriesButNotBlocksOrDiplomaticEntries)
{
    std::vector<std::string> aTrace;
    CTraceBlock root(true);
    CTraceBlock* pDated = new CTraceBlock(false);
    // Added while the block has no date yet; the SetDate that follows passes 1450.1.1 on to it.
    pDated->AddEntry(new CTraceEntry(aTrace, "inside"));
    pDated->SetDate(CDate("1450.1.1"));
    root.SetDate(CDate("1450.1.1"));
    root.AddEntry(pDated);
    root.AddEntry(Dated(aTrace, "undated", "1460.1.1"));
    root.InsertChild(Dated(aTrace, "relation", "1440.1.1", true));
    CTraceBlock* pEmpty = new CTraceBlock(false);
    root.AddEntry(pEmpty);

    // The childless entry loses its 1460.1.1 and the empty block gets 1.1.1 too. The block with a
    // child keeps 1450.1.1, and the diplomatic entry keeps 1440.1.1.
    EXPECT_EQ(DatesOf(root), (std::vector<std::string>{ "1.1.1", "1.1.1", "1440.1.1", "1450.1.1" }));
    EXPECT_EQ(pDated->GetChildren().GetHead()->GetValue()->GetDate(), CDate("1450.1.1"));
    // The linked diplomatic entry is not the root's to delete.
    CHistoryBlock* pRelation = root.GetChildren().GetHead()->GetNext()->GetNext()->GetValue();
    root.UnlinkChild(pRelation);
    delete pRelation;
}

TEST(HistoryBlockTest, ForwardRangeAppliesAfterFromUpToAndIncludingTo)
{
    std::vector<std::string> aTrace;
    CTraceBlock block(false);
    block.AddEntry(Dated(aTrace, "a", "1400.1.1"));
    block.AddEntry(Dated(aTrace, "b", "1450.1.1"));
    block.AddEntry(Dated(aTrace, "c", "1453.5.30"));
    block.AddEntry(Dated(aTrace, "d", "1460.1.1"));
    // AddEntry dates the child with the block's date: put the dates back.
    const char* aDates[] = { "1400.1.1", "1450.1.1", "1453.5.30", "1460.1.1" };
    // All four were given the same date when added and so kept their insertion order, which lets
    // the dates be put back by position.
    int i = 0;
    for (CHistoryBlock* pChild : block.GetChildren())
        pChild->SetDate(CDate(aDates[i++]));

    // "a" lies on the from date and counts as already applied; "c" lies on the to date and is
    // included.
    block.ExecuteRange(CDate("1400.1.1"), CDate("1453.5.30"));
    EXPECT_EQ(aTrace, (std::vector<std::string>{ "+b", "+c" }));
    aTrace.clear();
    block.ExecuteRange(CDate("1453.5.30"), CDate("1453.5.30"));
    EXPECT_TRUE(aTrace.empty());
    // Going back, the from date is included and the to date is not: "d" is undone and "a" stays. A
    // move back therefore undoes just what the same move forward applied.
    block.ExecuteRange(CDate("1460.1.1"), CDate("1400.1.1"));
    EXPECT_EQ(aTrace, (std::vector<std::string>{ "-d", "-c", "-b" }));
}

TEST(HistoryBlockTest, EveryChildIsTestedEvenWhenTheOrderWasBrokenAfterInsertion)
{
    std::vector<std::string> aTrace;
    CTraceBlock block(false);
    CTraceEntry* pFirst = Dated(aTrace, "a", "1400.1.1");
    block.InsertChild(pFirst);
    block.InsertChild(Dated(aTrace, "b", "1410.1.1"));
    block.InsertChild(Dated(aTrace, "c", "1420.1.1"));
    // A date changed in place: the first child now lies outside, a later one inside.
    pFirst->SetDate(CDate("1500.1.1"));
    // The head is now dated 1500, so a scan that stopped at the first child past 1450 would miss
    // "b" and "c".
    block.ExecuteRange(CDate("1405.1.1"), CDate("1450.1.1"));
    EXPECT_EQ(aTrace, (std::vector<std::string>{ "+b", "+c" }));
    aTrace.clear();
    // From the tail: "c" of 1420 is undone, "b" of 1410 lies before 1415 and is passed over, and
    // "a" of 1500 is undone.
    block.ExecuteRange(CDate("1600.1.1"), CDate("1415.1.1"));
    EXPECT_EQ(aTrace, (std::vector<std::string>{ "-c", "-a" }));
    for (CHistoryBlock* pChild : block.GetChildren())
        delete pChild;
    block.UnlinkAll();
}

TEST(HistoryBlockTest, SettingABlocksDateDatesItsChildrenButARootKeepsThem)
{
    std::vector<std::string> aTrace;
    CTraceBlock block(false);
    block.AddEntry(new CTraceEntry(aTrace, "a"));
    block.SetDate(CDate("1444.11.11"));
    EXPECT_EQ(block.GetChildren().GetHead()->GetValue()->GetDate(), CDate("1444.11.11"));

    CTraceBlock root(true);
    root.InsertChild(Dated(aTrace, "b", "1300.1.1", true));
    // An ordinary block would push 1444.11.11 down to its child. A root holds children of many
    // dates, so its own date must not overwrite theirs.
    root.SetDate(CDate("1444.11.11"));
    EXPECT_EQ(root.GetChildren().GetHead()->GetValue()->GetDate(), CDate("1300.1.1"));
    delete root.GetChildren().GetHead()->GetValue();
    root.UnlinkAll();
}
