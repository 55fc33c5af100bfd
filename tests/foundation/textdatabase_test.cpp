/*
 * Feeds semicolon-separated rows into a text database and checks what comes out: the text shown
 * for a key in a given form, the stored variants, and the lines written to the text warning log.
 * The first tests go through the fixture's Load and the shared _pDatabase, with Show and
 * LoggedText as short cuts for the two kinds of result. Other tests work on the process-wide
 * database behind GetTextDatabase and SetTextDatabase, and reset it to null at the end. The last
 * part runs a table of inputs, each with its expected texts and its exact list of warnings.
 */
#include "localisationfixture.h"

#include "foundation/textvariant.h"

#include <algorithm>

namespace
{
    class TextDatabase : public CLocalisationTest
    {
    protected:
        // Looks the key up with Get and formats the result at once. Tests that look at the stored
        // entry itself use GetOrAdd instead.
        CString Show(const CString& sKey, const CTextForm& form = English())
        {
            return _pDatabase->Get(sKey).GetString(form);
        }

        // Compares whole log texts, so the quotes and the closing line feed have to be given too;
        // a part of a message is not found.
        bool LoggedText(const CString& sText) const
        {
            const std::vector<CString> aTexts = Logged(_LOG_TEXT_WARNINGS_);
            return std::find(aTexts.begin(), aTexts.end(), sText) != aTexts.end();
        }
    };

    TEST_F(TextDatabase, PicksTheColumnOfTheLanguage)
    {
        // Behind the key the first column is English and the second French, so the French load
        // takes "b" and "d". The last row has no line feed and is still read.
        Load("A;a;b;\nB;c;d;", CTextForm::_LANGUAGE_FRENCH_);
        EXPECT_EQ(Show("A"), CString("b"));
        EXPECT_EQ(Show("B"), CString("d"));
        // The stored variant carries the language of the load in its form, which is what the
        // choice of a variant later compares.
        EXPECT_EQ(_pDatabase->GetOrAdd("A")->GetVariant(0).GetForm().GetLanguage(), CTextForm::_LANGUAGE_FRENCH_);
    }

    TEST_F(TextDatabase, CommentRowsAreKeptAsideAndNotLookedUp)
    {
        // A row whose key cell starts with # goes to the comments, split into its cells with the
        // key at index 0. It is not counted as an entry, which leaves 1 for "A".
        Load("#KEY;ENGLISH;FRENCH;\nA;a;");
        EXPECT_FALSE(_pDatabase->Contains("#KEY"));
        EXPECT_EQ(_pDatabase->GetEntryCount(), 1);
        ASSERT_EQ(_pDatabase->GetComments().size(), 1u);
        EXPECT_EQ(_pDatabase->GetComments()[0][0], CString("#KEY"));
        EXPECT_EQ(_pDatabase->GetComments()[0][1], CString("ENGLISH"));
    }

    TEST_F(TextDatabase, FirstOccurrenceOfAKeyWins)
    {
        Load("A;first;\nA;second;\n");
        EXPECT_EQ(Show("A"), CString("first"));
        // The second row is dropped as a whole. Had it been added as a further variant of the same
        // entry, the count would be 2 although the shown text stayed "first".
        EXPECT_EQ(_pDatabase->GetOrAdd("A")->GetVariantCount(), 1);
        EXPECT_TRUE(LoggedText("Duplicate text-key \"A\".\n"));
    }

    TEST_F(TextDatabase, EmptyCellGivesTheKeyAsText)
    {
        Load("K;;\n");
        EXPECT_EQ(Show("K"), CString("K"));
        EXPECT_TRUE(LoggedText("Empty key \"K\" found.\n"));
        // The key is now a real text, so a second row of it is a duplicate.
        Load("K;late;\n");
        EXPECT_EQ(Show("K"), CString("K"));
    }

    TEST_F(TextDatabase, BackslashNBecomesALineFeed)
    {
        // The doubled backslashes belong to C++: the loaded cell of A holds a backslash and an n,
        // the cell of B two backslashes between a and b.
        Load("A;one\\ntwo;\nB;a\\\\b;\n");
        EXPECT_EQ(Show("A"), CString("one\ntwo"));
        // Any other backslash is left to the markup, which keeps the escaped character.
        EXPECT_EQ(Show("B"), CString("a\\b"));
    }

    TEST_F(TextDatabase, LogsAHeaderAndAFooter)
    {
        Load("A;a;");
        const std::vector<CString> aTexts = Logged(_LOG_TEXT_WARNINGS_);
        // Calling front or back on an empty vector is undefined, so a log that stayed empty has to
        // stop the test here.
        ASSERT_GE(aTexts.size(), 2u);
        EXPECT_EQ(aTexts.front(), CString("Text-log for language: ENGLISH\n\n"));
        // One operand must be a CString for the + to join texts; two plain literals could not be
        // added.
        EXPECT_EQ(aTexts.back(), "\n\n" + CString(std::string(59, '*')) + "\n\n\n");
    }

    TEST_F(TextDatabase, KeysCompareExactly)
    {
        Load("Key;text;");
        // The lookup is case-sensitive and an empty key does not count as contained.
        EXPECT_TRUE(_pDatabase->Contains("Key"));
        EXPECT_FALSE(_pDatabase->Contains("key"));
        EXPECT_FALSE(_pDatabase->Contains(""));
    }

    TEST_F(TextDatabase, EmptyKeyGivesTheDefaultEntry)
    {
        // The same entry comes back for each empty key, and it stays out of the entry count. Show
        // must then give an empty text and not some placeholder.
        CTextEntry* pDefault = _pDatabase->GetOrAdd("");
        EXPECT_EQ(_pDatabase->GetOrAdd(""), pDefault);
        EXPECT_EQ(_pDatabase->GetEntryCount(), 0);
        EXPECT_TRUE(Show("").IsEmpty());
    }

    TEST_F(TextDatabase, LongTextsAreKeptWhole)
    {
        // Long enough that a fixed-size line or cell buffer on the way from the row to the shown
        // text would show up as a shorter length.
        const std::string sLong(5000, 'x');
        Load(CString("LONG;" + sLong + ";\n"));
        EXPECT_EQ(Show("LONG").Length(), 5000u);
    }

    TEST_F(TextDatabase, VariantsAreChosenByForm)
    {
        // The tilde separates variants and the byte A3 starts the form words of the variant before
        // it. "one" has no words and keeps number 0, "two" gets number 1 from PLURAL; both take
        // language 1 from the load.
        Load("U;one~two\xA3PLURAL;\n");
        const CTextEntry* pEntry = _pDatabase->GetOrAdd("U");
        ASSERT_EQ(pEntry->GetVariantCount(), 2);
        EXPECT_EQ(pEntry->GetVariant(0).GetForm(), CTextForm(1, 0, 0, 0));
        EXPECT_EQ(pEntry->GetVariant(1).GetForm(), CTextForm(1, 1, 0, 0));
        EXPECT_EQ(Show("U", CTextForm(1, 1, 0, 0)), CString("two"));
        EXPECT_EQ(Show("U", CTextForm(1, 0, 0, 0)), CString("one"));
    }

    TEST_F(TextDatabase, TildeInsideMarkupRegionDoesNotCut)
    {
        // Only a tilde outside a $ or @ region cuts. Here the first one lies between two $ signs,
        // so the variants are "a$x~y$b" and "c".
        CTextEntry* pEntry = Define("T", "a$x~y$b~c");
        EXPECT_EQ(pEntry->GetVariantCount(), 2);
        // The same holds between @ signs: the text stays one variant, and PLURAL applies to all of
        // it.
        CTextEntry* pForm = Define("F", "@a~b@\xA3PLURAL");
        ASSERT_EQ(pForm->GetVariantCount(), 1);
        EXPECT_EQ(pForm->GetVariant(0).GetForm().GetNumber(), CTextForm::_NUMBER_PLURAL_);
    }

    TEST_F(TextDatabase, SelectionScoresFavourLanguageThenNumberCaseGender)
    {
        struct SCase
        {
            CTextForm _Variant;
            CTextForm _Requested;
            int _iScore;
        };
        // The form fields are language, number, case and gender. The right language adds 1000, and
        // number, case and gender together add 112. A variant of language 0 gets 999 for whatever
        // language is asked, so it loses to the right language but beats a wrong one; if 0 itself
        // is asked, it gets both. In the last row only the case differs, which costs 10: 1112 - 10
        // = 1102.
        const SCase aCases[] = {
            { CTextForm(1, 0, 0, 0), CTextForm(1, 0, 0, 0), 1112 },
            { CTextForm(0, 0, 0, 0), CTextForm(1, 0, 0, 0), 999 + 112 },
            { CTextForm(0, 0, 0, 0), CTextForm(0, 0, 0, 0), 999 + 1000 + 112 },
            { CTextForm(2, 1, 2, 1), CTextForm(1, 0, 0, 0), 0 },
            { CTextForm(1, 1, 0, 2), CTextForm(1, 1, 1, 2), 1102 },
        };
        for (const SCase& c : aCases)
            EXPECT_EQ(CTextEntry::Score(c._Variant, c._Requested), c._iScore);

        // The first of equal scores wins; no match at all gives the first variant.
        CTextEntry* pEntry = Define("G", "m\xA3MASCULINE~f\xA3" "FEMININE~f2\xA3" "FEMININE");
        EXPECT_EQ(pEntry->GetVariantCount(), 3);
        // Both feminine variants score the same here, so "f" shows that a later equal score does
        // not replace an earlier one.
        EXPECT_EQ(CText(pEntry).GetString(CTextForm(1, 0, 0, 1)), CString("f"));
        EXPECT_EQ(CText(pEntry).GetString(CTextForm(2, 1, 1, 2)), CString("m"));
    }

    TEST_F(TextDatabase, FormWordsApplyLeftToRight)
    {
        // Each word sets one field of a form that starts at zero, so the order of different words
        // is free and the language stays 0.
        EXPECT_EQ(CTextForm::Parse("PLURAL|FEMININE|DIRECT_OBJECT"), CTextForm(0, 1, 1, 1));
        // Both words set the number, and the later one overwrites the earlier.
        EXPECT_EQ(CTextForm::Parse("PLURAL|SINGULAR"), CTextForm(0, 0, 0, 0));
        // Words are matched with their case, so "plural" is ignored just like "nonsense" and the
        // number stays 0.
        EXPECT_EQ(CTextForm::Parse("plural|NEUTER|INDIRECT_OBJECT|nonsense"), CTextForm(0, 0, 2, 2));
        // Language 7 still has a name, while 8 lies outside the names and gives an empty text.
        EXPECT_EQ(CTextForm::GetLanguageName(7), CString("SWEDISH"));
        EXPECT_EQ(CTextForm::GetLanguageName(0), CString("CODE"));
        EXPECT_TRUE(CTextForm::GetLanguageName(8).IsEmpty());
    }

    TEST(TextDatabaseSingleton, GetMakesOneAndSetReplacesIt)
    {
        // Drops whatever database an earlier test may have left, so that the next call has to make
        // a new one.
        SetTextDatabase(nullptr);
        CTextDatabase* pFirst = GetTextDatabase();
        ASSERT_NE(pFirst, nullptr);
        EXPECT_EQ(GetTextDatabase(), pFirst);
        CTextDatabase* pSecond = new CTextDatabase();
        // pFirst must not be used after this line, because the database it points to has been
        // replaced.
        SetTextDatabase(pSecond);
        EXPECT_EQ(GetTextDatabase(), pSecond);
        SetTextDatabase(pSecond);   // the same one again is kept, not deleted
        // Writing through the pointer and finding the key through the getter shows that both still
        // mean one living object.
        pSecond->GetOrAdd("stillalive");
        EXPECT_TRUE(GetTextDatabase()->Contains("stillalive"));
        SetTextDatabase(nullptr);
    }
}

#include "foundation/bytebuffer.h"

namespace
{
    TEST(LoadTextDatabase, ReadsTheBufferUpToItsFirstZeroAndInstallsTheDatabase)
    {
        CMemoryLogTarget* pLog = new CMemoryLogTarget();
        SetLogTarget(pLog);
        CByteBuffer buffer;
        const char aBytes[] = "A;a;b;\nB;c;d;\n\0C;e;f;\n";
        // The size without the last byte leaves out the literal's own terminator but keeps the
        // zero before C. A strlen would stop at that zero, and the row of C would not reach the
        // buffer at all.
        buffer.Append(aBytes, sizeof(aBytes) - 1);
        LoadTextDatabase(buffer, CTextForm::_LANGUAGE_FRENCH_);
        CTextDatabase* pDatabase = GetTextDatabase();
        // Language 2 is French, the column that was loaded.
        EXPECT_EQ(pDatabase->Get("A").GetString(CTextForm(2, 0, 0, 0)), CString("b"));
        EXPECT_EQ(pDatabase->Get("B").GetString(CTextForm(2, 0, 0, 0)), CString("d"));
        EXPECT_FALSE(pDatabase->Contains("C"));
        EXPECT_TRUE(pLog->Contains("Text-log for language: FRENCH"));
        SetTextDatabase(nullptr);
        SetLogTarget(nullptr);
    }
}

namespace
{
    struct SShown
    {
        const char* _pKey;
        const char* _pText;
    };

    struct SDatabaseCase
    {
        // Also becomes the last part of the test name, so it must be unique and may hold only
        // letters, digits and underscores.
        const char* _pName;
        const char* _pCsv;
        std::vector<SShown> _aShown;
        std::vector<const char*> _aWarnings;   // between the load's header and footer
    };

    // GoogleTest prints the parameter of a failed test with this; without it the struct would
    // appear as raw bytes.
    std::ostream& operator<<(std::ostream& stream, const SDatabaseCase& c) { return stream << c._pName; }

    class DatabaseCases : public CLocalisationTest, public ::testing::WithParamInterface<SDatabaseCase>
    {
    };

    TEST_P(DatabaseCases, ShowsTextsAndLogs)
    {
        const SDatabaseCase& c = GetParam();
        Load(c._pCsv);
        for (const SShown& shown : c._aShown)
            EXPECT_EQ(_pDatabase->Get(shown._pKey).GetString(English()), CString(shown._pText)) << shown._pKey;
        // The log is read after the lookups, so a warning caused by Get or GetString would also
        // make the counts differ.
        std::vector<CString> aTexts = Logged(_LOG_TEXT_WARNINGS_);
        ASSERT_GE(aTexts.size(), 2u);
        // Takes off the header and, below, the footer. Both exist because of the size check above.
        aTexts.erase(aTexts.begin());
        aTexts.pop_back();
        // Must stop the test on a mismatch, since the loop uses one index for both lists.
        ASSERT_EQ(aTexts.size(), c._aWarnings.size());
        for (std::size_t i = 0; i < aTexts.size(); ++i)
            EXPECT_EQ(aTexts[i], CString(c._aWarnings[i]));
    }

    // A cell ends at its semicolon, not at the line end: in "A;a\nB;b;" the text of A runs on to
    // "a\nB", while B is still found with "b". An empty cell makes the key its own text, which is
    // why the second row of A in doubled_key_after_empty_cell is a duplicate, and the warnings
    // come in the order of the rows. Keys that differ only in case are two entries.
    INSTANTIATE_TEST_SUITE_P(
        Csv, DatabaseCases,
        ::testing::Values(
            SDatabaseCase{ "comment_row", "#CODE;ENGLISH;\nA;a;\n", { { "A", "a" } }, {} },
            SDatabaseCase{ "hash_inside_key_is_no_comment", "A#;a;\n", { { "A#", "a" } }, {} },
            SDatabaseCase{ "doubled_key", "A;one;\nB;b;\nA;two;\n", { { "A", "one" }, { "B", "b" } },
                           { "Duplicate text-key \"A\".\n" } },
            SDatabaseCase{ "doubled_key_after_empty_cell", "A;;\nA;two;\n", { { "A", "A" } },
                           { "Empty key \"A\" found.\n", "Duplicate text-key \"A\".\n" } },
            SDatabaseCase{ "empty_cell", "K;;\n", { { "K", "K" } }, { "Empty key \"K\" found.\n" } },
            SDatabaseCase{ "line_feed_escape", "A;x\\ny;\n", { { "A", "x\ny" } }, {} },
            SDatabaseCase{ "missing_trailing_semicolon", "A;a\nB;b;\n", { { "A", "a\nB" }, { "B", "b" } }, {} },
            SDatabaseCase{ "crlf_lines", "A;a;\r\nB;b;\r\n", { { "A", "a" }, { "B", "b" } }, {} },
            SDatabaseCase{ "crlf_without_trailing_semicolon", "A;a\r\nB;b;\r\n", { { "A", "a\r\nB" }, { "B", "b" } }, {} },
            SDatabaseCase{ "key_case_matters", "a;lower;\nA;upper;\n", { { "a", "lower" }, { "A", "upper" } }, {} }),
        [](const ::testing::TestParamInfo<SDatabaseCase>& info) { return std::string(info.param._pName); });
}
