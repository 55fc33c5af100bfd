/*
 * Puts one province's history through a chain of edits and, after each, compares the answers of
 * its index with those of slow recursive walks over the same tree. WalkFirst, WalkCount and
 * WalkLatest keep no state between calls and serve as the reference; ExpectWalksAnswers asks both
 * sides for a fixed set of tags. The edits share province 1 and build on each other, so their
 * order matters: a later step looks up blocks by dates that earlier steps gave them.
 */
#include "province/provincerulesfixture.h"

#include "history/historyentries.h"
#include "history/provincehistory.h"
#include "history/provincehistoryentries.h"
#include "history/provincehistoryindex.h"

#include <functional>

// The monthly rules ask a province's history when an owner or controller took it, how many
// owners it had in a row and when a country last owned, controlled or claimed it; the
// history's index answers. After every kind of change the answers must be the plain walks'
// through the tree, which follow here as the rules state them.
namespace
{
    // Letters of any other length give 0 without a lookup, the same value WalkCount takes as no
    // country.
    int LettersIndex(const CString& sLetters)
    {
        return sLetters.Length() == 3 ? GetCountryDatabase()->FindTag(sLetters).GetIndex() : 0;
    }

    // The date of the block holding the first entry the test accepts, depth first; a nested
    // block's answer counts only past year 1; the root's own entries answer with their date.
    CDate WalkFirst(const CHistoryBlock& node, const std::function<bool(const CHistoryBlock&)>& test)
    {
        for (const CHistoryBlock* pChild : node.GetChildren())
        {
            // A block without children takes the leaf path too; it passes no test, since the tests
            // cast to owner or controller entries.
            if (pChild->HasChildren())
            {
                const CDate date = WalkFirst(*pChild, test);
                // No match and a match in a block of year 1 look alike here, and the search goes
                // on with the next sibling. With the 1460 block re-dated to 1.1.1, its PIR owner
                // is passed over and the one in the 1470 block answers 1470.1.1.
                if (date.GetYear() > 1)
                    return date;
            }
            else if (test(*pChild))
                return node.IsRoot() ? pChild->GetDate() : node.GetDate();
        }
        return CDate();
    }

    // Each block counts at its first owner entry, +1 for a country, -1 for none; the root's
    // own owner entries count one by one; the first that names none ends the count.
    int WalkCount(const CHistoryBlock& node, bool& bStop)
    {
        int iCount = 0;
        for (const CHistoryBlock* pChild : node.GetChildren())
        {
            if (const auto* pOwner = dynamic_cast<const CProvinceHistoryOwner*>(pChild))
            {
                const int iOwner = LettersIndex(pOwner->GetTag()) != 0 ? 1 : -1;
                // Later owner entries of the same block are never reached: the 1470 block holds
                // none and then PIR, and yields -1.
                if (!node.IsRoot())
                    return iCount + iOwner;
                if (iOwner < 0)
                {
                    bStop = true;
                    return iCount;
                }
                iCount += iOwner;
                continue;
            }
            if (!pChild->HasChildren())
                continue;
            const int iNested = WalkCount(*pChild, bStop);
            // A negative sum from a nested block ends the whole count. It is not added, so the
            // caller keeps what it had before that block.
            if (iNested < 0)
                bStop = true;
            // The flag carries a stop up through every level; what the stopped block had counted
            // itself is dropped.
            if (bStop)
                return iCount;
            iCount += iNested;
        }
        return iCount;
    }

    // The recursion shares one result, so the caller must pass in a default date. Matching is by
    // letters regardless of case, not by country index as in the owner and controller searches.
    void WalkLatest(const CHistoryBlock& node, std::uint32_t iType, CString sTag, CDate& latest)
    {
        sTag.ToUpper();
        for (const CHistoryBlock* pChild : node.GetChildren())
        {
            if (pChild->HasChildren())
                WalkLatest(*pChild, iType, sTag, latest);
            else
            {
                CString sEntry = CProvinceHistoryIndex::GetEntryTag(*pChild);
                sEntry.ToUpper();
                // The entry's own date counts here, whereas WalkFirst answers with the block's.
                // The step that re-dates an entry to 1490.1.1 inside the 1465.1.1 block sets the
                // two apart.
                if (pChild->GetType() == iType && sEntry == sTag && latest < pChild->GetDate())
                    latest = pChild->GetDate();
            }
        }
    }

    class ProvinceHistorySearchesTest : public CProvinceRulesTest
    {
    protected:
        CProvinceHistoryTarget* Target() { return Province(1).GetHistoryTarget(); }

        // A block of the date holding the entries, as the game records changes.
        CHistoryBlock* AddBlock(const char* pDate, std::vector<CHistoryBlock*> apEntries)
        {
            // Date and entries are set before the block joins the history; changes to a block
            // already linked are steps of their own.
            CProvinceHistory* pBlock = new CProvinceHistory(Target());
            pBlock->SetDate(CDate(pDate));
            for (CHistoryBlock* pEntry : apEntries)
                pBlock->AddEntry(pEntry);
            Province(1).AddHistoryBlock(pBlock);
            return pBlock;
        }

        CHistoryBlock* Owner(const char* pLetters) { return new CProvinceHistoryOwner(Target(), pLetters); }
        CHistoryBlock* Controller(const char* pLetters) { return new CProvinceHistoryController(Target(), pLetters); }
        // A core has no entry class of its own here, so it can be told only by its type keyword,
        // as WalkLatest does.
        CHistoryBlock* Core(const char* pLetters)
        {
            return new CHistoryListEntry(Target(), _KEYWORD_ADD_CORE_, _KEYWORD_ADD_CORE_, pLetters);
        }

        // Looks only at the root's direct children and skips plain entries, even of the same date.
        // The steps use the result unchecked, so the date must exist by then.
        CHistoryBlock* Find(const char* pDate)
        {
            for (CHistoryBlock* pChild : Province(1).GetHistory()->GetChildren())
            {
                if (pChild->HasChildren() && pChild->GetDate() == CDate(pDate))
                    return pChild;
            }
            return nullptr;
        }

        void ExpectWalksAnswers(const char* pStep)
        {
            const CProvince& province = Province(1);
            const CProvinceHistoryBlock& root = *province.GetHistory();
            for (const char* pTag : {"AAA", "BBB", "PIR", "NAT", "REB", "---"})
            {
                const CCountryTag tag = Tag(pTag);
                const CDate owner = WalkFirst(root, [&](const CHistoryBlock& entry) {
                    const auto* pOwner = dynamic_cast<const CProvinceHistoryOwner*>(&entry);
                    return pOwner != nullptr && LettersIndex(pOwner->GetTag()) == tag.GetIndex();
                });
                const CDate controller = WalkFirst(root, [&](const CHistoryBlock& entry) {
                    const auto* pController = dynamic_cast<const CProvinceHistoryController*>(&entry);
                    return pController != nullptr && LettersIndex(pController->GetTag()) == tag.GetIndex();
                });
                EXPECT_EQ(owner, province.FindOwnerDate(tag)) << pStep << ", owner " << pTag;
                EXPECT_EQ(controller, province.FindControllerDate(tag)) << pStep << ", controller " << pTag;
                for (const std::uint32_t iType : {_KEYWORD_OWNER_, _KEYWORD_CONTROLLER_, _KEYWORD_ADD_CORE_})
                {
                    CDate walked;
                    WalkLatest(root, iType, CString(pTag), walked);
                    // Stays at the default date when the index finds nothing, just as the walk's
                    // result does, so a miss on both sides compares equal.
                    CDate indexed;
                    CString sUpper(pTag);
                    sUpper.ToUpper();
                    CDate found;
                    if (root.GetIndex().FindLatest(iType, sUpper, found) && indexed < found)
                        indexed = found;
                    EXPECT_EQ(walked, indexed) << pStep << ", latest " << iType << " " << pTag;
                }
            }
            bool bStop = false;
            EXPECT_EQ(WalkCount(root, bStop), province.CountOwnerChanges()) << pStep;
        }
    };
}

TEST_F(ProvinceHistorySearchesTest, TheIndexAnswersAsTheWalksAfterEveryKindOfChange)
{
    struct SStep
    {
        const char* _pWhat;
        std::function<void()> _change;
    };
    CProvince& province = Province(1);
    // Listing the steps changes nothing yet; each lambda runs in the loop below, on the tree its
    // predecessors left.
    const std::vector<SStep> aSteps = {
        {"an entry of the root's own", [&] { province.GetHistory()->AddEntry(Owner("AAA")); }},
        {"a block appended", [&] { AddBlock("1450.1.1", {Owner("BBB"), Controller("BBB")}); }},
        {"another block appended", [&] { AddBlock("1460.1.1", {Controller("REB"), Core("BBB"), Owner("PIR")}); }},
        {"a block between them, in other letter case", [&] { AddBlock("1455.1.1", {Owner("aaa"), Controller("PIR"), Core("bbb")}); }},
        {"a nameless owner added to a block", [&] { Find("1450.1.1")->AddEntry(Owner("XYZ")); }},
        {"an owner entry of none appended", [&] { AddBlock("1470.1.1", {Owner("---"), Controller("NAT"), Owner("PIR")}); }},
        {"a block re-dated to year 1", [&] { Find("1460.1.1")->SetDate(CDate("1.1.1")); }},
        {"a block re-dated back", [&] { Find("1.1.1")->SetDate(CDate("1465.1.1")); }},
        {"an entry re-dated inside its block", [&] { Find("1465.1.1")->GetChildren().GetHead()->GetValue()->SetDate(CDate("1490.1.1")); }},
        {"a block unlinked",
         [&] {
             // Found before unlinking, as Find sees linked blocks only. Once unlinked it no longer
             // belongs to the tree, so the step deletes it.
             CHistoryBlock* pBlock = Find("1455.1.1");
             province.GetHistory()->UnlinkChild(pBlock);
             delete pBlock;
         }},
        {"a block holding a block", [&] {
             CProvinceHistory* pInner = new CProvinceHistory(Target());
             pInner->SetDate(CDate("1480.1.1"));
             pInner->AddEntry(Owner("NAT"));
             AddBlock("1480.1.1", {pInner, Controller("AAA")});
             // A block within a block makes the index irregular, yet its answers must still match
             // the walks.
             EXPECT_FALSE(province.GetHistory()->GetIndex().IsRegular());
         }},
        {"every child deleted", [&] { province.GetHistory()->DeleteChildren(); }},
        {"a block appended to the empty history", [&] { AddBlock("1490.1.1", {Owner("AAA"), Controller("BBB")}); }},
        {"owners appended one after another", [&] {
             AddBlock("1491.1.1", {Owner("BBB")});
             // The index is also asked between the two appends, so the second one meets an index
             // that has already answered.
             ExpectWalksAnswers("between two appends");
             AddBlock("1492.1.1", {Owner("AAA"), Core("AAA")});
         }},
    };
    for (const SStep& step : aSteps)
    {
        step._change();
        ExpectWalksAnswers(step._pWhat);
    }
    // Regular again, because the nested block went with the deleted children and only flat blocks
    // followed.
    EXPECT_TRUE(province.GetHistory()->GetIndex().IsRegular());
    // AAA in 1490, BBB in 1491 and AAA in 1492: a returning owner counts again.
    EXPECT_EQ(3, province.CountOwnerChanges());
}
