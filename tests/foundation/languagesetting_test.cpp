/*
 * Checks that the language setting starts as English, carries seven languages through text in both
 * directions and ignores what it does not know. Script text goes through a memory reader into
 * Read, and the output of WriteMembers is captured as text. Both directions rest on the same
 * pairing of the numbers 1 to 7 with keyword ids.
 */
#include "foundation/languagesetting.h"

#include "foundation/keywordregistry.h"
#include "scripttesthelpers.h"

#include <gtest/gtest.h>

namespace
{
    TEST(LanguageSetting, EnglishUntilRead)
    {
        const CLanguageSetting setting;
        EXPECT_EQ(setting.GetForm(), CTextForm(1, 0, 0, 0));
    }

    TEST(LanguageSetting, KeywordsOfTheSevenLanguages)
    {
        const char* const aKeywords[] = { "l_english", "l_french", "l_german", "l_polish",
                                          "l_spanish", "l_italian", "l_swedish" };
        for (int iLanguage = 1; iLanguage <= 7; ++iLanguage)
        {
            const std::uint32_t iKeyword = CLanguageSetting::LanguageToKeyword(iLanguage);
            // Languages count from 1 and the array from 0, so language 3 is compared with entry 2,
            // l_german.
            EXPECT_STREQ(CKeywordRegistry::FindText(iKeyword), aKeywords[iLanguage - 1]);
            EXPECT_EQ(CLanguageSetting::KeywordToLanguage(iKeyword), iLanguage);

            CLanguageSetting setting;
            ScriptTest::CMemoryReader reader("language=" + std::string(aKeywords[iLanguage - 1]) + "\n", false);
            setting.Read(reader.Get());
            EXPECT_EQ(setting.GetLanguage(), iLanguage);
            EXPECT_TRUE(reader->HasNoErrors());

            const std::string sText = ScriptTest::Write(false, [&](CPersistentWriter& writer) { setting.WriteMembers(writer); });
            // Compares only up to the first line end, whichever form it has.
            EXPECT_EQ(sText.substr(0, sText.find_first_of("\r\n")), "language=" + std::string(aKeywords[iLanguage - 1]));
        }
        EXPECT_EQ(CLanguageSetting::LanguageToKeyword(0), 0u);
        EXPECT_EQ(CLanguageSetting::LanguageToKeyword(8), 0u);
    }

    TEST(LanguageSetting, UnknownValueLeavesTheLanguage)
    {
        CLanguageSetting setting;
        // German differs from the English default, so falling back to the default would show as
        // well.
        setting.SetLanguage(3);
        // The second value begins with a valid keyword; matching only its start would set the
        // language to 1.
        ScriptTest::CMemoryReader reader("language=klingon\nlanguage=l_english_x\n", false);
        setting.Read(reader.Get());
        EXPECT_EQ(setting.GetLanguage(), 3);
    }

    TEST(LanguageSetting, LanguageOutsideTheTableWritesNothing)
    {
        CLanguageSetting setting;
        setting.SetLanguage(0);
        EXPECT_TRUE(ScriptTest::Write(false, [&](CPersistentWriter& writer) { setting.WriteMembers(writer); }).empty());
    }
}
