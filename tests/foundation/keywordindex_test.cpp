// The keyword index turns words into the ids that readers switch on and the binary stream
// carries; dynamic ids must be numbered the same on every machine.
#include "foundation/keywordindex.h"
#include "foundation/keywordregistry.h"
#include "foundation/lexer.h"
#include "foundation/token.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace
{
    TEST(KeywordRegistry, RecordsAreTheTable)
    {
        // Position and id differ: record 0 has id 11, and from record 1 on the id is the position
        // plus 20, so record 987 has id 1007.
        EXPECT_EQ(CKeywordRegistry::GetCount(), 988);
        EXPECT_EQ(CKeywordRegistry::GetKeyword(0).GetKind(), 11u);
        EXPECT_EQ(CKeywordRegistry::GetKeyword(0).GetText(), CString("id"));
        EXPECT_EQ(CKeywordRegistry::GetKeyword(1).GetKind(), 21u);
        EXPECT_EQ(CKeywordRegistry::GetKeyword(1).GetText(), CString("idtype"));
        EXPECT_EQ(CKeywordRegistry::GetKeyword(987).GetKind(), 1007u);
        EXPECT_EQ(CKeywordRegistry::GetKeyword(987).GetText(), CString("args"));
        EXPECT_EQ(CKeywordRegistry::GetHighestId(), 1007u);
    }

    TEST(KeywordIndex, FindsEveryStaticKeywordInAnyCase)
    {
        // The static words enter the index through this call. Without it the result would depend
        // on whether an earlier test had built or cleared the shared index.
        CLexer::EnsureKeywordIndex();
        const CKeywordIndex& index = GetKeywordIndex();
        for (int i = 0; i < CKeywordRegistry::GetCount(); ++i)
        {
            CString sText(CKeywordRegistry::GetRecordText(i));
            // One record, id 194, has an empty text. Find answers 0 for an empty word, so that id
            // cannot be reached by its text.
            if (sText.IsEmpty())
                continue;
            EXPECT_EQ(index.Find(sText), CKeywordRegistry::GetRecordId(i)) << sText;
            // Changes the text in place, so the second lookup uses the same word in capitals and
            // must still give the record's id.
            sText.ToUpper();
            EXPECT_EQ(index.Find(sText), CKeywordRegistry::GetRecordId(i)) << sText;
        }
        EXPECT_EQ(index.Find("QEVDIALOGTYPE"), 366u);
        EXPECT_EQ(index.Find(""), 0u);
        // One letter missing or one too many must give 0, the answer for an unknown word, and not
        // the id of the nearest keyword.
        EXPECT_EQ(index.Find("qevdialogtyp"), 0u);
        EXPECT_EQ(index.Find("qevdialogtypes"), 0u);
        // Median-first insertion keeps the tree shallow: far below the 988 of a sorted chain.
        EXPECT_LT(index.GetDepth(), 80);
    }

    TEST(KeywordIndex, BatchedInsertionEqualsDirectInsertion)
    {
        // The words al, alpha and alphabet are prefixes of one another, so a comparison that
        // stopped at the shorter length would confuse their ids.
        const char* aTexts[] = {"delta", "alpha", "Echo", "charlie", "bravo", "alphabet", "al"};
        CKeywordIndex direct;
        CKeywordIndex batched;
        // From here to EndBatch insertions are only collected: there is no root yet, and a lookup
        // answers 0 even for a word already inserted.
        batched.BeginBatch();
        std::uint32_t iId = 100;
        for (const char* pText : aTexts)
        {
            direct.Insert(CString(pText), iId);
            batched.Insert(CString(pText), iId);
            ++iId;
        }
        EXPECT_FALSE(batched.HasRoot());
        EXPECT_EQ(batched.Find("alpha"), 0u);
        batched.EndBatch();
        EXPECT_FALSE(batched.IsBatching());
        iId = 100;
        for (const char* pText : aTexts)
        {
            EXPECT_EQ(direct.Find(pText), iId);
            EXPECT_EQ(batched.Find(pText), iId);
            ++iId;
        }
        // A later insertion of the same text in another case replaces the id.
        direct.Insert(CString("ALPHA"), 7);
        EXPECT_EQ(direct.Find("alpha"), 7u);
    }

    TEST(KeywordFunctions, TextOfKindsStaticAndUnknownIds)
    {
        // Low ids are token kinds, and those that stand for fixed characters give these back. Kind
        // 17 is one indentation step of four spaces.
        EXPECT_EQ(KeywordToText(1), CString("="));
        EXPECT_EQ(KeywordToText(2), CString("\""));
        EXPECT_EQ(KeywordToText(3), CString("{"));
        EXPECT_EQ(KeywordToText(4), CString("}"));
        EXPECT_EQ(KeywordToText(9), CString("#"));
        EXPECT_EQ(KeywordToText(16), CString("\n"));
        EXPECT_EQ(KeywordToText(17), CString("    "));
        EXPECT_EQ(KeywordToText(18), CString(" "));
        // No text is the answer for kinds without fixed characters, for id 194 with its empty
        // record, and for ids beyond the table.
        for (std::uint32_t iKind : {0u, 7u, 10u, 12u, 13u, 14u, 15u, 19u, 20u, 194u, 5000u, 70000u})
            EXPECT_TRUE(KeywordToText(iKind).IsEmpty()) << iKind;
        EXPECT_EQ(KeywordToText(11), CString("id"));
        EXPECT_EQ(KeywordToText(417), CString("yes"));
        EXPECT_EQ(KeywordToText(1007), CString("args"));
    }

    TEST(KeywordFunctions, DynamicKeywordsAreNumberedInOrderOfAdding)
    {
        // Other tests may have added names to the shared index, so the expected ids are counted
        // from here. With none added the first new id is 1008, one above the highest static id.
        const std::uint32_t iBefore = GetDynamicKeywordCount();
        const std::uint32_t iFirst = AddKeyword(CString("TestProvinceNorth"));
        EXPECT_EQ(iFirst, 1008u + iBefore);
        EXPECT_EQ(AddKeyword(CString("TestProvinceSouth")), iFirst + 1);
        // Adding the same name again, in any case, answers the first id.
        EXPECT_EQ(AddKeyword(CString("testprovincenorth")), iFirst);
        EXPECT_EQ(GetDynamicKeywordCount(), iBefore + 2);
        // The text keeps the case of the first adding, although the name was added again in small
        // letters.
        EXPECT_EQ(KeywordToText(iFirst), CString("TestProvinceNorth"));
        EXPECT_EQ(GetKeywordIndex().Find("TESTPROVINCESOUTH"), iFirst + 1);
        // A static keyword in another case answers the static id and adds nothing.
        EXPECT_EQ(AddKeyword(CString("Capital")), 420u);
        EXPECT_EQ(GetDynamicKeywordCount(), iBefore + 2);
    }

    // The text writer takes the characters without a string: every id, static, dynamic
    // and unknown, must give the text KeywordToText gives.
    TEST(KeywordFunctions, CharsAreTheTextOfEveryId)
    {
        AddKeyword(CString("TestCharsDynamic"));
        // Runs three ids past the last dynamic one. With a single dynamic name, id 1008, the loop
        // ends at 1011 and so covers the unknown ids 1009 to 1011.
        const std::uint32_t iLast = CKeywordRegistry::GetHighestId() + GetDynamicKeywordCount() + 3;
        for (std::uint32_t iId = 0; iId <= iLast; ++iId)
        {
            const std::string_view chars = KeywordToChars(iId);
            ASSERT_EQ(std::string(chars), KeywordToText(iId).ToStdString()) << iId;
        }
        EXPECT_TRUE(KeywordToChars(70000).empty());
    }

    TEST(KeywordFunctions, ClearForgetsDynamicKeywordsAndRebuilds)
    {
        AddKeyword(CString("TestClearedName"));
        // Clearing drops the static words as well, so the index has no root until it is built
        // again.
        ClearKeywordIndex();
        EXPECT_FALSE(GetKeywordIndex().HasRoot());
        EXPECT_EQ(GetDynamicKeywordCount(), 0u);
        CLexer::EnsureKeywordIndex();
        EXPECT_EQ(GetKeywordIndex().Find("capital"), 420u);
        EXPECT_EQ(GetKeywordIndex().Find("TestClearedName"), 0u);
        // Numbering starts over at 1008, so ids handed out before a clear must not be kept across
        // it.
        EXPECT_EQ(AddKeyword(CString("TestAfterClear")), 1008u);
    }

    TEST(KeywordFunctions, BuildFromManyThreadsBuildsOnce)
    {
        // The index must be empty here, or the threads would find it built and never compete to
        // build it.
        ClearKeywordIndex();
        std::vector<std::thread> aThreads;
        for (int i = 0; i < 4; ++i)
            aThreads.emplace_back([] { CLexer::EnsureKeywordIndex(); });
        for (std::thread& thread : aThreads)
            thread.join();
        EXPECT_TRUE(GetKeywordIndex().IsBuilt());
        EXPECT_EQ(GetKeywordIndex().Find("machineid"), 22u);
    }
}
