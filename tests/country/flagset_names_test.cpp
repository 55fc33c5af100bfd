// Named flags: case-insensitive names that keep the case of their first use, entries made by
// every query, and a saved block of the set names only, in name order.
#include "countrytest.h"

#include "country/flagset.h"
#include "foundation/binarylexer.h"

#include <string>

namespace
{
    // The flag set written as a block's members and read back into a fresh set.
    void ReadInto(CFlagSet& flags, const std::string& sText)
    {
        // The text holds bare statements without outer braces, the same shape WriteMembersText
        // makes, so the output of one set can be fed straight to another.
        CTextSource source(sText);
        flags.Read(*source);
    }

    // Needs no world and no databases, only a log target. The framework builds a new fixture for
    // each test, so _flags starts out empty every time.
    class FlagSetNames : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            _pLog = new CMemoryLogTarget;
            SetLogTarget(_pLog);
        }
        void TearDown() override { SetLogTarget(nullptr); }

        CMemoryLogTarget* _pLog = nullptr;
        CFlagSet _flags;
    };
}

TEST_F(FlagSetNames, ANameSetInMixedCaseIsFoundInAnyCaseAndSavedAsFirstGiven)
{
    _flags.SetFlag("Crusade_Called");
    EXPECT_TRUE(_flags.IsSet("crusade_called"));
    EXPECT_TRUE(_flags.IsSet("CRUSADE_CALLED"));
    // One name stops a letter short of the stored one and the other runs past it: only a match
    // over the full length counts.
    EXPECT_FALSE(_flags.IsSet("crusade_calle"));
    EXPECT_FALSE(_flags.IsSet("crusade_called_twice"));
    EXPECT_EQ("Crusade_Called=yes\n", WriteMembersText(_flags));
}

TEST_F(FlagSetNames, SavedBlockHoldsTheSetNamesInNameOrder)
{
    _flags.SetFlag("b");
    _flags.SetFlag("A");
    _flags.SetFlag("ab");
    // Clearing a name that was never set still makes an entry, which must stay out of the saved
    // text.
    _flags.ClearFlag("c");
    EXPECT_EQ("A=yes\nab=yes\nb=yes\n", WriteMembersText(_flags));
}

TEST_F(FlagSetNames, OrderIgnoresCaseAndPutsAPrefixFirst)
{
    // Each of al, ALP, Alpha and alphabet begins the next, whatever the case. Plain byte order
    // would put ALP and Alpha before al.
    for (const char* pName : {"zeta", "Alpha", "alphabet", "ALP", "beta", "al"})
        _flags.SetFlag(pName);
    EXPECT_EQ("al=yes\nALP=yes\nAlpha=yes\nalphabet=yes\nbeta=yes\nzeta=yes\n", WriteMembersText(_flags));
}

TEST_F(FlagSetNames, AskingAboutANameMakesAClearedEntryThatIsNotSaved)
{
    EXPECT_FALSE(_flags.IsSet("never_used"));
    // The query itself raised the count from 0 to 1.
    EXPECT_EQ(1, _flags.GetInsertCount());
    EXPECT_EQ("", WriteMembersText(_flags));
    // The entry is there: asking again adds nothing.
    EXPECT_FALSE(_flags.IsSet("NEVER_USED"));
    EXPECT_EQ(1, _flags.GetInsertCount());
}

TEST_F(FlagSetNames, SettingThenClearingKeepsOneClearedEntry)
{
    CFlagEntry* pSet = _flags.SetFlag("war_won");
    CFlagEntry* pCleared = _flags.ClearFlag("WAR_WON");
    // Both calls return the entry they worked on, so equal pointers show that the second spelling
    // found the first entry.
    EXPECT_EQ(pSet, pCleared);
    EXPECT_FALSE(pCleared->IsSet());
    EXPECT_EQ(CString("war_won"), pCleared->GetName());
    EXPECT_EQ(1, _flags.GetInsertCount());
    EXPECT_FALSE(_flags.IsSet("war_won"));
}

TEST_F(FlagSetNames, ClearEmptiesTheSet)
{
    _flags.SetFlag("one");
    _flags.SetFlag("two");
    _flags.Clear();
    // Checked before the IsSet calls below, since each of those makes an entry again.
    EXPECT_EQ(0, _flags.GetDepth());
    EXPECT_EQ("", WriteMembersText(_flags));
    EXPECT_FALSE(_flags.IsSet("one"));
    EXPECT_FALSE(_flags.IsSet("two"));
}

TEST_F(FlagSetNames, AnEntryAddedAgainUnderItsNameReplacesTheOldOne)
{
    _flags.AddFlag("Seen", true);
    CFlagEntry* pNew = _flags.AddFlag("SEEN", false);
    // ClearFlag returns the entry it finds under the name, which serves here as a lookup: it has
    // to be the second one.
    EXPECT_EQ(pNew, _flags.ClearFlag("seen"));
    EXPECT_FALSE(_flags.IsSet("seen"));
    EXPECT_EQ("", WriteMembersText(_flags));
}

TEST_F(FlagSetNames, ReadingSetsOnlyTheYesStatements)
{
    struct SCase
    {
        const char* _pText;
        bool _bSet;
    };
    const SCase aCases[] = {
        {"flag_a = yes", true},
        {"flag_a = no", false},
        {"flag_a = \"yes\"", false},        // a quoted text is not the keyword
        {"flag_a = 1", false},
        {"flag_a = { yes }", false},
        {"FLAG_A = YES", true},             // keywords in any case
    };
    for (const SCase& c : aCases)
    {
        // A new set for each case, so that a flag_a set by one case cannot show up in the next.
        CFlagSet flags;
        ReadInto(flags, std::string(c._pText) + "\nflag_b = yes\n");
        EXPECT_EQ(c._bSet, flags.IsSet("flag_a")) << c._pText;
        // A block value is stepped over: the next statement is still read.
        EXPECT_TRUE(flags.IsSet("flag_b")) << c._pText;
    }
}

TEST_F(FlagSetNames, ANameThatIsAlsoAKeywordReadsBackAsAFlag)
{
    _flags.SetFlag("capital");
    _flags.SetFlag("my_own_flag");
    CFlagSet copy;
    ReadInto(copy, WriteMembersText(_flags));
    EXPECT_TRUE(copy.IsSet("capital"));
    EXPECT_TRUE(copy.IsSet("my_own_flag"));
    EXPECT_EQ(WriteMembersText(_flags), WriteMembersText(copy));
}

TEST_F(FlagSetNames, BinaryFormRoundTrip)
{
    _flags.SetFlag("Converted");
    _flags.SetFlag("capital");
    _flags.ClearFlag("lost");
    CByteBuffer buffer;
    {
        // The inner scope ends the writer before the buffer is read back.
        CPersistentWriter writer(new CMemoryFile(&buffer, true, CFile::_MODE_BINARY_));
        _flags.WriteMembers(writer);
    }
    CPersistentReader reader(new CBinaryLexer(new CMemoryFile(&buffer, false, CFile::_MODE_BINARY_)), CString("net"));
    CFlagSet copy;
    copy.Read(reader);
    EXPECT_TRUE(copy.IsSet("converted"));
    EXPECT_TRUE(copy.IsSet("CAPITAL"));
    EXPECT_FALSE(copy.IsSet("lost"));
    // The cleared entry that asking for "lost" made in the copy is not written. Ignoring case,
    // capital comes before Converted, as a sorts before o.
    EXPECT_EQ("capital=yes\nConverted=yes\n", WriteMembersText(copy));
}

TEST_F(FlagSetNames, AnEmptyNameIsNeverStored)
{
    // No entry means a null result, so a caller that uses the returned pointer must allow for it.
    EXPECT_EQ(nullptr, _flags.SetFlag(""));
    EXPECT_EQ(nullptr, _flags.ClearFlag(""));
    EXPECT_FALSE(_flags.IsSet(""));
    // Unlike other names, the empty one leaves no entry behind even when asked about.
    EXPECT_EQ(0, _flags.GetInsertCount());
    ReadInto(_flags, "\"\" = yes\nnext = yes\n");
    EXPECT_TRUE(_flags.IsSet("next"));
    EXPECT_EQ("next=yes\n", WriteMembersText(_flags));
}

TEST_F(FlagSetNames, AVeryLongNameIsWrittenAndFreedWithoutDeepRecursion)
{
    // Work that called itself once per character would go 200,000 calls deep here. The freeing
    // happens when the fixture, and _flags with it, is destroyed after the test body.
    const std::string sLong(200000, 'q');
    _flags.SetFlag(CString(sLong));
    EXPECT_TRUE(_flags.IsSet(CString(sLong)));
    EXPECT_EQ(sLong + "=yes\n", WriteMembersText(_flags));
}
