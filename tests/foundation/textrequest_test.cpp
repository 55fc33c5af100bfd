/*
 * Looks texts up through CTextRequest, which also takes the source file and line of the caller. A
 * known key gives its text; a missing one is added to the database with the key as its text, and
 * is reported only if the last opened file is of certain kinds. That file is global state behind
 * LastOpenedFile, so the fixture saves it before each test and puts it back afterwards.
 */
#include "localisationfixture.h"

#include "foundation/file.h"
#include "foundation/textrequest.h"

namespace
{
    class TextRequest : public CLocalisationTest
    {
    protected:
        void SetUp() override
        {
            CLocalisationTest::SetUp();
            // LastOpenedFile returns a reference, and the tests write through it; without this
            // copy the changed name would reach later tests.
            _sSavedLastFile = LastOpenedFile();
        }
        void TearDown() override
        {
            LastOpenedFile() = _sSavedLastFile;
            CLocalisationTest::TearDown();
        }

        CString _sSavedLastFile;
    };

    TEST_F(TextRequest, KnownKeyGivesItsText)
    {
        Load("HELLO;Hello;\n");
        const CText text = CTextRequest("D:\\src\\window.cpp", 12).GetText("HELLO");
        EXPECT_EQ(text.GetString(English()), CString("Hello"));
        EXPECT_EQ(text.GetArgumentCount(), 0u);
        EXPECT_TRUE(Logged(_LOG_TEXT_WARNINGS_).size() == 2u);   // only the load's header and footer
    }

    // A last opened file, and whether a missing key is reported while it is the last one.
    struct SMissingCase
    {
        const char* _pLastFile;
        bool _bReported;
    };

    class MissingKey : public TextRequest, public ::testing::WithParamInterface<SMissingCase>
    {
    };

    TEST_P(MissingKey, IsAddedWithItsKeyAndReportedOnlyForSomeFiles)
    {
        // Must be set before the request, which reads it to decide about the report.
        LastOpenedFile() = GetParam()._pLastFile;
        const CText text = CTextRequest("D:\\src\\window.cpp", 12).GetText("NO_SUCH_KEY");
        EXPECT_EQ(text.GetString(English()), CString("NO_SUCH_KEY"));
        EXPECT_TRUE(_pDatabase->Contains("NO_SUCH_KEY"));

        const std::vector<CString> aTexts = Logged(_LOG_TEXT_WARNINGS_);
        // The key is added in both cases; only the message depends on the file.
        if (GetParam()._bReported)
        {
            ASSERT_EQ(aTexts.size(), 1u);
            EXPECT_EQ(aTexts[0], "Missing text-key \"NO_SUCH_KEY\" added to database [last file: "
                                     + CString(GetParam()._pLastFile) + ", sourcefile: D:\\src\\window.cpp(12)].\n");
        }
        else
            EXPECT_TRUE(aTexts.empty());

        // Found from now on, without another report, in any language.
        LastOpenedFile() = "interface\\main.gui";
        // The last file is now one that leads to a report, so silence here can only come from the
        // key being found.
        const CText again = CTextRequest("x", 1).GetText("NO_SUCH_KEY");
        EXPECT_EQ(again.GetString(CTextForm(3, 1, 0, 0)), CString("NO_SUCH_KEY"));
        EXPECT_EQ(Logged(_LOG_TEXT_WARNINGS_).size(), aTexts.size());
    }

    // The endings .gui, .cpp and .txt lead to a report. The comparison minds the case, so
    // "main.GUI" does not, and neither does "txt" without its point or an empty name.
    INSTANTIATE_TEST_SUITE_P(LastFile, MissingKey,
                             ::testing::Values(SMissingCase{ "interface\\main.gui", true },
                                               SMissingCase{ "source.cpp", true },
                                               SMissingCase{ "common\\defines.txt", true },
                                               SMissingCase{ "gfx\\interface.gfx", false },
                                               SMissingCase{ "main.GUI", false },
                                               SMissingCase{ "txt", false },
                                               SMissingCase{ "", false }));

    TEST_F(TextRequest, MissingKeyIsShownVerbatimNotAsMarkup)
    {
        LastOpenedFile() = "a.gfx";
        // Parsed as markup, $X$ would be taken for a missing argument and the backslash would be
        // dropped.
        const CText text = CTextRequest("x", 1).GetText("KEY_$X$_\\n");
        EXPECT_EQ(text.GetString(English()), CString("KEY_$X$_\\n"));
    }

    TEST_F(TextRequest, EmptyKeyIsNotGrownOnEveryLookup)
    {
        LastOpenedFile() = "a.gfx";
        // Three lookups, because a variant added on each miss would give 3 below instead of 0.
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(CTextRequest("x", 1).GetText("").GetString(English()).IsEmpty());
        EXPECT_EQ(_pDatabase->GetOrAdd("")->GetVariantCount(), 0);
    }
}
