// The fixed keyword table: the ids travel in the binary token stream and every reader
// switches on them, so a shifted or renumbered record breaks saves and multiplayer silently.
#include "foundation/keywordtable.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <set>
#include <string>

namespace
{

static_assert(sizeof(g_aKeywordTable) / sizeof(g_aKeywordTable[0]) == 988);
static_assert(KEYWORD_TABLE_SIZE == 988);

const SKeywordRecord* FindById(std::uint32_t iId)
{
    for (const SKeywordRecord& record : g_aKeywordTable)
    {
        if (record._iId == iId)
            return &record;
    }
    return nullptr;
}

TEST(KeywordTable, IdsAreElevenThenTwentyOneToOneThousandSevenInOrder)
{
    EXPECT_EQ(g_aKeywordTable[0]._iId, 11u);
    for (int i = 1; i < KEYWORD_TABLE_SIZE; ++i)
        ASSERT_EQ(g_aKeywordTable[i]._iId, static_cast<std::uint32_t>(i + 20)) << "record " << i;
    EXPECT_EQ(g_aKeywordTable[KEYWORD_TABLE_SIZE - 1]._iId, 1007u);
}

TEST(KeywordTable, OnlyIdOneHundredNinetyFourHasAnEmptyText)
{
    for (const SKeywordRecord& record : g_aKeywordTable)
    {
        ASSERT_NE(record._pText, nullptr) << "id " << record._iId;
        if (record._iId == 194)
            EXPECT_STREQ(record._pText, "");
        else
            EXPECT_NE(record._pText[0], '\0') << "id " << record._iId;
    }
}

TEST(KeywordTable, TextsAreWordCharactersThatFitAToken)
{
    for (const SKeywordRecord& record : g_aKeywordTable)
    {
        const std::size_t iLength = std::strlen(record._pText);
        EXPECT_LE(iLength, 255u) << "id " << record._iId;
        for (std::size_t i = 0; i < iLength; ++i)
        {
            const unsigned char c = static_cast<unsigned char>(record._pText[i]);
            const bool bWordCharacter = c < 128 && (std::isalnum(c) || c == '_');
            EXPECT_TRUE(bWordCharacter) << "id " << record._iId << " \"" << record._pText << "\"";
        }
    }
}

// The index matches words without regard to case, so two texts that differ only in case
// would make one of the ids unreachable.
TEST(KeywordTable, TextsAreUniqueWithoutRegardToCase)
{
    std::set<std::string> folded;
    for (const SKeywordRecord& record : g_aKeywordTable)
    {
        std::string sText(record._pText);
        for (char& c : sText)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_TRUE(folded.insert(sText).second) << "id " << record._iId << " \"" << record._pText << "\"";
    }
}

// Ids that the readers, commands and lobby messages switch on, spread over the table, and
// the texts whose exact case and spelling files rely on.
TEST(KeywordTable, KnownIdsHaveTheirTexts)
{
    const struct
    {
        std::uint32_t iId;
        const char* pText;
    } aCases[] = {
        { 11, "id" },
        { 21, "idtype" },
        { 22, "machineid" },
        { 27, "noOfFrames" },
        { 168, "3dButtonType" },
        { 193, "checkboxType" },
        { 195, "receiver" },
        { 196, "tickstamp" },
        { 201, "istargetasynchronous" },
        { 244, "identity" },
        { 366, "qevdialogtype" },
        { 377, "mapRenderingOptions" },
        { 417, "yes" },
        { 418, "no" },
        { 496, "maneuver" },
        { 543, "manuever" },
        { 581, "daily_tick" },
        { 830, "who" },
        { 915, "limit" },
        { 1006, "interactive" },
        { 1007, "args" },
    };
    for (const auto& test : aCases)
    {
        const SKeywordRecord* pRecord = FindById(test.iId);
        ASSERT_NE(pRecord, nullptr) << "id " << test.iId;
        EXPECT_STREQ(pRecord->_pText, test.pText) << "id " << test.iId;
    }
}

} // namespace
