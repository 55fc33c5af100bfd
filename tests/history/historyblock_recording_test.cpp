// The state checksum writes every history root in the binary form, and a root gives the bytes
// of its last write again while nothing below it has changed. After every kind of change the
// bytes must be those a fresh write gives, also where another object's recording takes the
// root's bytes.
#include "historytest.h"

#include "foundation/keywords.h"
#include "history/battleresult.h"
#include "history/countryhistory.h"
#include "history/countryhistoryentries.h"
#include "history/diplomatichistory.h"
#include "history/historyagreement.h"
#include "history/historyentries.h"
#include "history/historyperson.h"
#include "history/historywrites.h"
#include "history/provincehistory.h"
#include "history/provincehistoryentries.h"
#include "history/warhistory.h"
#include "history/warhistorytarget.h"

#include <functional>

namespace
{
using historywrites::WriteFresh;
using historywrites::WriteInRecording;
using historywrites::WriteKept;

// The child of a root dated so, or null.
CHistoryBlock* ChildAt(CHistoryBlock& root, const char* pDate)
{
    for (CHistoryBlock* pChild : root.GetChildren())
    {
        // Entries lying directly in the root have no children and are passed over, so only a block
        // of that date can match. With two blocks of one date, the first is returned.
        if (pChild->HasChildren() && pChild->GetDate() == CDate(pDate))
            return pChild;
    }
    // The cases use the result without testing it, so the date they ask for must exist in their
    // history text.
    return nullptr;
}

// Runs a list of changes against history roots and compares the bytes a root keeps with a fresh
// write after each one. A test supplies a function that builds the root and the cases to run on
// it.
class CHistoryRecordingTest : public CHistoryTest
{
protected:
    // One change to try, with the words that name it in a failure message.
    struct SCase
    {
        const char* _pWhat;
        std::function<void(CHistoryBlock&)> _change;
        // False for a change that is not part of the written form, such as the root's own date;
        // the bytes must then stay equal.
        bool _bChangesBytes;
    };

    // Each case on a root of its own: written once (kept), changed, then written twice.
    void RunCases(const std::function<std::unique_ptr<CHistoryBlock>()>& makeRoot, const std::vector<SCase>& aCases)
    {
        for (const SCase& test : aCases)
        {
            // A new root for each case, so that one change cannot hide or cause the failure of the
            // next.
            std::unique_ptr<CHistoryBlock> pRoot = makeRoot();
            // Fills the kept bytes before the change. Without this write there would be nothing
            // stale to detect, and the later comparisons would prove little.
            const std::string sBefore = WriteKept(*pRoot, true);
            ASSERT_EQ(WriteFresh(*pRoot), sBefore) << test._pWhat;
            // The second kept write, with nothing changed in between, must repeat the first.
            ASSERT_EQ(WriteKept(*pRoot, true), sBefore) << test._pWhat;
            test._change(*pRoot);
            // The reference for all comparisons below. It is taken without renewing the kept
            // bytes, so the recording that follows still starts from the state before the change.
            const std::string sFresh = WriteFresh(*pRoot);
            // Inside a recording before the root's own bytes are renewed (kept bytes of before
            // the change), then after.
            const std::pair<std::string, std::string> stale = WriteInRecording(*pRoot);
            EXPECT_EQ(sFresh, stale.first) << test._pWhat << ", inside a recording";
            EXPECT_EQ(sFresh, stale.second) << test._pWhat << ", that recording replayed";
            // The first of these writes has to notice the change and renew the bytes; the second
            // has to give the renewed bytes again.
            EXPECT_EQ(sFresh, WriteKept(*pRoot, true)) << test._pWhat;
            EXPECT_EQ(sFresh, WriteKept(*pRoot, true)) << test._pWhat << ", written again";
            const std::pair<std::string, std::string> kept = WriteInRecording(*pRoot);
            EXPECT_EQ(sFresh, kept.first) << test._pWhat << ", inside a recording after";
            EXPECT_EQ(sFresh, kept.second) << test._pWhat << ", that recording replayed after";
            // Guards the cases themselves: a change meant to alter the bytes but without effect
            // would otherwise pass every comparison above.
            EXPECT_EQ(test._bChangesBytes, sFresh != sBefore) << test._pWhat;
        }
    }

    std::unique_ptr<CHistoryBlock> ReadProvince(const std::string& sText)
    {
        // The root belongs to province 1, the same target that Paris() returns, so entries added
        // by the cases match the root they go into.
        auto pRoot = std::make_unique<CProvinceHistoryBlock>(_pWorld->GetProvince(1));
        CHistoryTextReader reader(sText, "1 - Paris.txt");
        reader->ReadObject(*pRoot);
        return pRoot;
    }

    CProvinceHistoryTarget* Paris() { return _pWorld->GetProvince(1); }
};

// A root's change, as the game makes one: a block of the date holding the entry.
void AddBlock(CHistoryBlock& root, const char* pDate, CHistoryBlock* pEntry)
{
    // The cast is unchecked, so this helper may only be given province roots. The diplomacy and
    // war tests build their blocks themselves.
    CProvinceHistory* pBlock = new CProvinceHistory(static_cast<CProvinceHistoryBlock&>(root).GetProvince());
    pBlock->SetDate(CDate(pDate));
    // The block is dated first because AddEntry gives the entry the block's date. It is filled
    // before it enters the root, since a root re-dates a childless child to 1.1.1 and would sort
    // the block to the front.
    pBlock->AddEntry(pEntry);
    root.SetDate(CDate(pDate));
    root.AddEntry(pBlock);
}
}

TEST_F(CHistoryRecordingTest, AProvinceRootAfterEveryKindOfChange)
{
    // Two entries of the root's own, then two dated blocks. The cases look the blocks up by
    // 1450.1.1 and 1460.1.1, so changing these dates breaks them.
    const std::string sHistory = "owner = FRA\ncontroller = FRA\n"
                                 "1450.1.1 = { controller = ENG add_core = ENG }\n"
                                 "1460.1.1 = { owner = ENG base_tax = 4 }\n";
    // Declared outside the cases because one of them captures it by reference; it must live until
    // RunCases returns.
    CProvinceHistoryBlock other(Paris());
    const std::vector<SCase> aCases = {
        {"a block appended at the tail",
         [this](CHistoryBlock& root) { AddBlock(root, "1470.1.1", new CProvinceHistoryOwner(Paris(), "BUR")); }, true},
        {"blocks appended one after another, with a date of an earlier one",
         [this](CHistoryBlock& root) {
             AddBlock(root, "1470.1.1", new CProvinceHistoryOwner(Paris(), "BUR"));
             // Repeats the date of the block before it, so two neighbouring blocks share 1470.1.1
             // and the next one moves on to 1480.2.3.
             AddBlock(root, "1470.1.1", new CProvinceHistoryController(Paris(), "ENG"));
             AddBlock(root, "1480.2.3", new CHistoryListEntry(Paris(), _KEYWORD_ADD_CORE_, _KEYWORD_ADD_CORE_, "BUR"));
         },
         true},
        {"a block before the others",
         [this](CHistoryBlock& root) { AddBlock(root, "1440.1.1", new CProvinceHistoryController(Paris(), "BUR")); }, true},
        {"an entry of the root's own, among the first",
         [this](CHistoryBlock& root) { root.AddEntry(new CProvinceHistoryNumber(Paris(), _KEYWORD_MANPOWER_, 2.5f)); }, true},
        {"an entry added to a block below the root",
         [this](CHistoryBlock& root) { ChildAt(root, "1450.1.1")->AddEntry(new CProvinceHistoryOwner(Paris(), "BUR")); }, true},
        {"a block's date", [](CHistoryBlock& root) { ChildAt(root, "1460.1.1")->SetDate(CDate("1465.3.4")); }, true},
        {"an entry re-dated below its block's date, which no one writes",
         [](CHistoryBlock& root) { ChildAt(root, "1450.1.1")->GetChildren().GetHead()->GetValue()->SetDate(CDate("1451.1.1")); },
         false},
        {"the root's own date, scratch space", [](CHistoryBlock& root) { root.SetDate(CDate("1700.1.1")); }, false},
        {"a block unlinked",
         [](CHistoryBlock& root) {
             CHistoryBlock* pBlock = ChildAt(root, "1450.1.1");
             // Unlinking takes the block out of the list but does not free it, so the case deletes
             // it afterwards.
             root.UnlinkChild(pBlock);
             delete pBlock;
         },
         true},
        {"every child deleted", [](CHistoryBlock& root) { root.DeleteChildren(); }, true},
        {"every child unlinked, then one appended",
         [this](CHistoryBlock& root) {
             // Copies the pointers first, because UnlinkAll empties the list and the children
             // could no longer be reached for deletion.
             std::vector<CHistoryBlock*> apChildren(root.GetChildren().begin(), root.GetChildren().end());
             root.UnlinkAll();
             for (CHistoryBlock* pChild : apChildren)
                 delete pChild;
             AddBlock(root, "1470.1.1", new CProvinceHistoryOwner(Paris(), "BUR"));
         },
         true},
        {"an append after a change below",
         [this](CHistoryBlock& root) {
             // Changes an old block and then appends a new one. A root that only added the new
             // block's bytes to its kept ones would still write the old 1450.1.1 block.
             ChildAt(root, "1450.1.1")->AddEntry(new CProvinceHistoryOwner(Paris(), "BUR"));
             AddBlock(root, "1470.1.1", new CProvinceHistoryOwner(Paris(), "ENG"));
         },
         true},
        // Another root claims the block too: the change must reach both.
        {"a block linked into another root as well, changed after both were written",
         [this, &other](CHistoryBlock& root) {
             CHistoryBlock* pBlock = ChildAt(root, "1460.1.1");
             // InsertChild links the block without taking it over, so it now sits in two lists
             // while the first root still owns it.
             other.InsertChild(pBlock);
             // Makes the second root keep bytes too, so that the change below has stale bytes to
             // invalidate in both.
             const std::string sOther = WriteKept(other, true);
             pBlock->AddEntry(new CProvinceHistoryController(Paris(), "BUR"));
             EXPECT_NE(sOther, WriteKept(other, true));
             EXPECT_EQ(WriteFresh(other), WriteKept(other, true));
             // The first root is destroyed at the end of the case together with the block, and the
             // second must not be left pointing at it.
             other.UnlinkAll();
         },
         true},
    };
    RunCases([&]() { return ReadProvince(sHistory); }, aCases);
    // A history text with an error in it would be read only in part and weaken the cases without
    // failing them.
    EXPECT_TRUE(Logged(_LOG_ERROR_).empty());
}

// The end entry writes its agreement as cancelled; the agreement itself changes only when
// it is read or cancelled.
TEST_F(CHistoryRecordingTest, ADiplomacyRootAfterItsAgreementsChange)
{
    auto makeRoot = []() {
        auto pRoot = std::make_unique<CDiplomaticHistoryBlock>();
        CHistoryTextReader reader("alliance = { first = FRA second = BUR start_date = 1400.1.1 end_date = 1460.1.1 }\n"
                                  "vassal = { first = ENG second = BUR start_date = 1450.1.1 }\n",
                                  "alliances.txt");
        pRoot->Load(*reader);
        return std::unique_ptr<CHistoryBlock>(std::move(pRoot));
    };
    // The root's entries by date: the alliance's start, the vassalage's, the alliance's end.
    auto agreement = [](CHistoryBlock& root, int iChild) {
        // Counts children in date order: 0 is the alliance's start of 1400, 1 the vassalage of
        // 1450 and 2 the alliance's end of 1460.
        auto it = root.GetChildren().begin();
        std::advance(it, iChild);
        // Load puts the entries directly into the root, so the cast fits them. For a block like
        // the one added in the last case it would give null.
        return dynamic_cast<CDiplomaticHistoryEntry*>(*it)->GetAgreement();
    };
    const std::vector<SCase> aCases = {
        {"an agreement cancelled", [&](CHistoryBlock& root) { agreement(root, 1)->SetCancelled(true); }, true},
        {"an ended agreement cancelled, as its end entry writes it", [&](CHistoryBlock& root) { agreement(root, 0)->SetCancelled(true); }, true},
        {"an agreement read anew",
         [&](CHistoryBlock& root) {
             // Replaces ENG by FRA in the vassalage. The agreement is changed behind its entry,
             // without a call on the entry or the root.
             CHistoryTextReader reader("first = FRA");
             reader->ReadObject(*agreement(root, 1));
         },
         true},
        {"an agreement recorded as the game does",
         [](CHistoryBlock& root) {
             // Here the entry sits inside a dated block, unlike the loaded ones, so the root holds
             // both shapes side by side.
             CDiplomaticHistory* pBlock = new CDiplomaticHistory(false);
             pBlock->SetDate(CDate("1470.1.1"));
             pBlock->AddEntry(new CDiplomaticHistoryEntry(false, std::make_shared<CHistoryAgreement>(_KEYWORD_ALLIANCE_, "FRA", "ENG",
                                                                                                     CDate("1470.1.1"))));
             root.SetDate(CDate("1470.1.1"));
             root.AddEntry(pBlock);
         },
         true},
    };
    RunCases(makeRoot, aCases);
}

// A person of the plain targets changes only when read.
TEST_F(CHistoryRecordingTest, ACountryRootAfterItsRulerIsReadAnew)
{
    auto makeRoot = [this]() {
        auto pRoot = std::make_unique<CCountryHistoryBlock>(_pWorld->GetCountry(1));
        // The leader is nested in the monarch, which gives the two cases below objects at
        // different depths under the root.
        CHistoryTextReader reader("1422.10.21 = { monarch = { name = \"Charles VII\" DIP = 6 leader = { name = \"Charles\" } } }\n",
                                  "FRA - France.txt");
        reader->ReadObject(*pRoot);
        return std::unique_ptr<CHistoryBlock>(std::move(pRoot));
    };
    auto ruler = [](CHistoryBlock& root) {
        // Goes from the root to its block of 1422.10.21 and on to the block's first entry, the
        // monarch. This relies on the text above holding just that one block and entry.
        const CHistoryBlock* pEntry = root.GetChildren().GetHead()->GetValue()->GetChildren().GetHead()->GetValue();
        return static_cast<CHistoryPerson*>(dynamic_cast<const CCountryHistoryMonarch*>(pEntry)->GetMonarch());
    };
    const std::vector<SCase> aCases = {
        {"the ruler read anew",
         [&](CHistoryBlock& root) {
             // Reads into the ruler that already exists, so the root's list, block and entry all
             // stay the same objects and only the person's contents differ.
             CHistoryTextReader reader("ADM = 3");
             reader->ReadObject(*ruler(root));
         },
         true},
        {"the ruler's leader read anew",
         [&](CHistoryBlock& root) {
             // One level deeper: the change has to be noticed through leader, ruler, entry and
             // block before it reaches the root.
             CHistoryTextReader reader("name = \"Charles le Victorieux\"");
             reader->ReadObject(*ruler(root)->GetLeader());
         },
         true},
    };
    RunCases(makeRoot, aCases);
}

TEST_F(CHistoryRecordingTest, AWarRootAfterABattle)
{
    CWarHistoryBlock global(nullptr, nullptr);
    // Declared before the roots are made and used by all of them, so it outlives every entry that
    // holds its address.
    CWarHistoryTarget war(&global);
    auto makeRoot = [&]() {
        auto pRoot = std::make_unique<CWarHistoryBlock>(&war, nullptr);
        CHistoryTextReader reader("1450.1.1 = { add_attacker = FRA add_defender = ENG }\n"
                                  "1451.1.1 = { battle = { name = \"Formigny\" location = 3 result = yes"
                                  " attacker = { infantry = 100 losses = 10 } defender = { cavalry = 50 losses = 20 } } }\n",
                                  "war.txt");
        reader->ReadObject(*pRoot);
        return std::unique_ptr<CHistoryBlock>(std::move(pRoot));
    };
    const std::vector<SCase> aCases = {
        {"a battle recorded",
         [&](CHistoryBlock& root) {
             // The battle is filled in first and then moved into its record, which owns it from
             // there on; the local pointer is empty afterwards.
             auto pBattle = std::make_unique<CBattleResult>();
             pBattle->SetName("Castillon");
             pBattle->SetLocation(4);
             CWarHistory* pBlock = new CWarHistory(&war);
             pBlock->SetDate(CDate("1453.7.17"));
             pBlock->AddEntry(new CWarHistoryRecord(&war, std::move(pBattle)));
             // The same steps as for a province: date and fill the block, date the root, then add
             // the block. Here 1453.7.17 puts it behind the battle of 1451.
             root.SetDate(CDate("1453.7.17"));
             root.AddEntry(pBlock);
         },
         true},
        {"a side left", [&](CHistoryBlock& root) { ChildAt(root, "1450.1.1")->AddEntry(new CWarHistoryText(&war, _KEYWORD_REM_DEFENDER_, "ENG")); },
         true},
    };
    RunCases(makeRoot, aCases);
}
