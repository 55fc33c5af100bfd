/*
 * Defines markup texts in the database, sets arguments on a CText made from the entry, and
 * compares the string it formats for a form. Most rules stand in one table of cases that goes
 * through Format. The separate tests cover refused formats, long results, missing keys and
 * arguments, a text that refers to itself, and what is logged when. Others copy, move and assign
 * texts, where each argument must end up pointing to the text that now holds it.
 */
#include "localisationfixture.h"

#include "foundation/textargument.h"
#include "foundation/textreferencepiece.h"
#include "foundation/textvariant.h"

#include <functional>
#include <utility>

namespace
{
    class TextMarkup : public CLocalisationTest
    {
    protected:
        // Defines the markup under a key of its own, lets the caller set the arguments, then
        // formats. The counter is raised first, so the keys run UNDER_TEST_1, UNDER_TEST_2 and so
        // on, and no call meets an entry left by an earlier one.
        CString Format(const CString& sMarkup, const std::function<void(CText&)>& fill,
                       const CTextForm& form = English())
        {
            CText text(Define("UNDER_TEST_" + CString(++_iKeys), sMarkup));
            fill(text);
            return text.GetString(form);
        }

        // Starts again at 0 in each test, because GoogleTest makes a new fixture object for each.
        int _iKeys = 0;
    };

    // Stands in the table where a case needs no arguments, so that Format can call its function
    // without a check.
    void None(CText&) {}

    struct SMarkupCase
    {
        const char* _pName;
        const char* _pMarkup;
        // Runs on the new text before it is formatted.
        std::function<void(CText&)> _Fill;
        const char* _pExpected;
    };

    std::ostream& operator<<(std::ostream& stream, const SMarkupCase& c) { return stream << c._pName; }

    class MarkupCases : public TextMarkup, public ::testing::WithParamInterface<SMarkupCase>
    {
    protected:
        void SetUp() override
        {
            // The base set-up goes first, since the entries below are defined on the fixture it
            // prepares.
            TextMarkup::SetUp();
            Define("UNIT", "unit~units\xA3PLURAL");
            // The part between the @ signs shows "Country" and also gives the text a feminine
            // form, which another text can follow.
            Define("COUNTRY", "@Country|FEMININE@");
            // The literal is split because F and E are hex digits: written in one piece, the
            // escape would swallow them. PLURAL above can follow directly, as P is no hex digit.
            Define("ADJ", "great~grande\xA3" "FEMININE");
        }
    };

    TEST_P(MarkupCases, Formats)
    {
        EXPECT_EQ(Format(GetParam()._pMarkup, GetParam()._Fill), CString(GetParam()._pExpected));
    }

    // In $UNIT#N$ the argument N only gives the form and UNIT the text: 1 picks "unit", while 3
    // and 0 pick "units". In $ADJ#C$ the argument is itself a text; COUNTRY consists of one form
    // marker, so its FEMININE selects "grande", while UNIT has no such form and leaves "great". A
    // format follows a colon and may go on after its conversion, with a doubled percent sign for a
    // plain one: "%d%% more" with 5 gives "5% more". Regions that are not closed still show their
    // content, without the sign.
    INSTANTIATE_TEST_SUITE_P(
        Markup, MarkupCases,
        ::testing::Values(
            SMarkupCase{ "plain", "just text", None, "just text" },
            SMarkupCase{ "string_argument", "Hello $NAME$!", [](CText& t) { t.SetArgument("NAME", "World"); },
                         "Hello World!" },
            SMarkupCase{ "escaped_dollar", "A \\$ sign", None, "A $ sign" },
            SMarkupCase{ "escape_keeps_any_character", "a\\qb\\@c", None, "aqb@c" },
            SMarkupCase{ "trailing_backslash_vanishes", "ab\\", None, "ab" },
            SMarkupCase{ "reference_singular", "$N$ $UNIT#N$", [](CText& t) { t.SetArgument("N", 1); }, "1 unit" },
            SMarkupCase{ "reference_plural", "$N$ $UNIT#N$", [](CText& t) { t.SetArgument("N", 3); }, "3 units" },
            SMarkupCase{ "reference_zero_is_plural", "$N$ $UNIT#N$", [](CText& t) { t.SetArgument("N", 0); }, "0 units" },
            SMarkupCase{ "format_int", "Total: $X:%d$", [](CText& t) { t.SetArgument("X", 42); }, "Total: 42" },
            SMarkupCase{ "format_negative", "$X:%d$", [](CText& t) { t.SetArgument("X", -7); }, "-7" },
            SMarkupCase{ "format_string", "[$X:%s$]", [](CText& t) { t.SetArgument("X", "abc"); }, "[abc]" },
            SMarkupCase{ "format_string_as_int", "$X:%d$", [](CText& t) { t.SetArgument("X", "12abc"); }, "12" },
            SMarkupCase{ "format_int_as_string", "$X:%s$", [](CText& t) { t.SetArgument("X", 5); }, "5" },
            SMarkupCase{ "format_tail_and_percent", "$X:%d%% more$", [](CText& t) { t.SetArgument("X", 5); },
                         "5% more" },
            SMarkupCase{ "format_width_unknown", "$X:%5d$", [](CText& t) { t.SetArgument("X", 5); },
                         "Unknown format: %5d" },
            SMarkupCase{ "format_without_percent", "$X:abc$", [](CText& t) { t.SetArgument("X", 5); },
                         "UNKNOWN TEXT FORMAT" },
            SMarkupCase{ "unclosed_argument", "Hi $NAME", None, "Hi NAME" },
            SMarkupCase{ "unclosed_marker", "Hi @NAME", None, "Hi NAME" },
            SMarkupCase{ "form_marker_shows_its_text", "@Country|FEMININE@", None, "Country" },
            SMarkupCase{ "form_marker_without_words", "<@Word@>", None, "<Word>" },
            SMarkupCase{ "empty_last_form_word_drops_the_piece", "@Word|PLURAL|@", None, "" },
            SMarkupCase{ "star_alone_is_empty", "*", None, "" },
            SMarkupCase{ "star_with_more_stays", "**", None, "**" },
            SMarkupCase{ "missing_argument", "$MISSING$", None, "NO_TEXT_FOR_KEY MISSING" },
            SMarkupCase{ "missing_format_argument", "$MISSING:%d$", None, "NO_TEXT_FOR_KEY MISSING" },
            SMarkupCase{ "missing_reference_argument", "$UNIT#MISSING$", None, "NO_TEXT_FOR_KEY MISSING" },
            SMarkupCase{ "name_before_hash_in_format_is_the_key", "$UNIT:junk#N$", [](CText& t) { t.SetArgument("N", 2); },
                         "units" },
            SMarkupCase{ "nested_text_gives_its_form", "$ADJ#C$ $C$",
                         [](CText& t) { t.SetArgument("C", GetTextDatabase()->Get("COUNTRY")); }, "grande Country" },
            SMarkupCase{ "nested_text_without_one_piece_gives_zero_form", "$ADJ#C$",
                         [](CText& t) { t.SetArgument("C", GetTextDatabase()->Get("UNIT")); }, "great" },
            SMarkupCase{ "later_argument_wins", "$A$", [](CText& t) { t.SetArgument("A", "old"); t.SetArgument("A", "new"); },
                         "new" }),
        [](const ::testing::TestParamInfo<SMarkupCase>& info) { return std::string(info.param._pName); });

    // Data texts are outside input: a format that printf would read as more than one
    // conversion, or as a write through %n, must never reach printf.
    TEST_F(TextMarkup, FormatsBeyondOneConversionAreRefused)
    {
        // Some of these, such as "%ld" or "%.3s", are single conversions, but only a bare %d or %s
        // is accepted. "%d %" and "%s%" fail because of the lone percent sign in the tail.
        const char* const aFormats[] = { "%d%n", "%n", "%s%s", "%d%s", "%x", "%", "%d %", "%ld", "%-d", "%.3s", "%s%" };
        for (const char* pFormat : aFormats)
        {
            // The format sits between the colon and the closing $, and a refused one is shown
            // whole behind the message.
            const CString sMarkup = "$X:" + CString(pFormat) + "$";
            EXPECT_EQ(Format(sMarkup, [](CText& t) { t.SetArgument("X", "v"); }), "Unknown format: " + CString(pFormat))
                << pFormat;
        }
    }

    TEST_F(TextMarkup, FormattedResultsAreNotCut)
    {
        // Longer than a usual fixed buffer for formatted text, so a cut would show in the length.
        const std::string sLong(6000, 'y');
        EXPECT_EQ(Format("$X:%s$", [&](CText& t) { t.SetArgument("X", CString(sLong)); }).Length(), 6000u);
    }

    TEST_F(TextMarkup, ReferenceToMissingKeyAddsItSilentlyAndShowsNothing)
    {
        EXPECT_EQ(Format("[$NOKEY#N$]", [](CText& t) { t.SetArgument("N", 1); }), CString("[]"));
        // Has to come before the GetOrAdd below, which would add the key itself and make this
        // check pass on its own.
        EXPECT_TRUE(_pDatabase->Contains("NOKEY"));
        // The added entry has no variants, which is why nothing stands between the brackets. A
        // missing argument, in contrast, shows NO_TEXT_FOR_KEY.
        EXPECT_EQ(_pDatabase->GetOrAdd("NOKEY")->GetVariantCount(), 0);
        EXPECT_TRUE(Logged(_LOG_TEXT_WARNINGS_).empty());
    }

    TEST_F(TextMarkup, ReferenceLoopInDataEnds)
    {
        // The text refers to itself, so each level writes one x and goes one deeper. The outermost
        // level plus MAX_DEPTH nested ones give MAX_DEPTH + 1 letters; without the limit the
        // formatting would not end.
        Define("LOOP", "x$LOOP#N$");
        CText text(_pDatabase->GetOrAdd("LOOP"));
        text.SetArgument("N", 1);
        const CString sResult = text.GetString(English());
        EXPECT_EQ(sResult, CString(std::string(CTextReferencePiece::MAX_DEPTH + 1, 'x')));
    }

    TEST_F(TextMarkup, MarkupErrorsAreLoggedOnceWhenParsed)
    {
        Define("BAD", "Hi $NAME");
        // Nothing has been formatted yet, so the one message must come from parsing the markup.
        const std::vector<CString> aTexts = Logged(_LOG_TEXT_WARNINGS_);
        ASSERT_EQ(aTexts.size(), 1u);
        EXPECT_EQ(aTexts[0], CString("TEXT ERROR: NAME\n"));
        // Formatting uses the parsed pieces again, so the count below has to stay at 1.
        CText(_pDatabase->GetOrAdd("BAD")).GetString(English());
        EXPECT_EQ(Logged(_LOG_TEXT_WARNINGS_).size(), 1u);
        // An unclosed region whose rest is empty is dropped silently.
        Define("BAD2", "Hi $");
        EXPECT_EQ(Logged(_LOG_TEXT_WARNINGS_).size(), 1u);
    }

    TEST_F(TextMarkup, MissingArgumentIsLoggedOnKernelDebug)
    {
        Format("$MISSING$", None);
        // A missing argument is found only while formatting, and it goes to the kernel debug log,
        // not to the text warnings.
        const std::vector<CString> aTexts = Logged(_LOG_KERNEL_DEBUG_);
        ASSERT_EQ(aTexts.size(), 1u);
        EXPECT_EQ(aTexts[0], CString("Failed to find text key MISSING\n"));
    }

    TEST_F(TextMarkup, CopiesFindTheSameArgumentsAsTheOriginal)
    {
        CText text(Define("TWICE", "$A$"));
        text.SetArgument("A", "old");
        // Setting a name again adds a second argument and does not overwrite the first, hence the
        // count of 2 below. The later one is the one found, and a copy must keep that.
        text.SetArgument("A", "new");
        const CText copy(text);
        CText assigned;
        assigned = text;
        EXPECT_EQ(copy.GetString(English()), CString("new"));
        EXPECT_EQ(assigned.GetString(English()), CString("new"));
        EXPECT_EQ(copy.GetArgumentCount(), 2u);

        CText outer(Define("OUTER", "<$T$>"));
        // The argument is a whole text with arguments of its own, and its $A$ is filled from
        // those, not from the outer text.
        outer.SetArgument("T", text);
        EXPECT_EQ(outer.GetString(English()), CString("<new>"));
    }

    TEST_F(TextMarkup, MovesKeepTheArgumentsInTheirOrder)
    {
        CText text(Define("MOVED", "$A$-$B$"));
        text.SetArgument("A", "old");
        text.SetArgument("B", 2);
        // The third argument, again named A. If a move changed the order, "old" could win.
        text.SetArgument("A", "new");
        CText moved(std::move(text));
        EXPECT_EQ(moved.GetString(English()), CString("new-2"));
        ASSERT_NE(moved.FindArgument("A"), nullptr);
        // An argument knows the text it belongs to. After the move that must be the new object, or
        // it would point to the one moved from.
        EXPECT_EQ(moved.FindArgument("A")->GetText(), &moved);

        CText assigned(Define("OTHER", "$C$"));
        assigned.SetArgument("C", "c");
        assigned = std::move(moved);
        // The three moved arguments replace the one that was there; merging them would give 4 and
        // leave C to be found.
        EXPECT_EQ(assigned.GetArgumentCount(), 3u);
        EXPECT_EQ(assigned.FindArgument("C"), nullptr);
        EXPECT_EQ(assigned.FindArgument("B")->GetText(), &assigned);
        EXPECT_EQ(assigned.GetString(English()), CString("new-2"));

        // A nested text handed over as a temporary formats as a copied one does.
        CText outer(Define("OUTER_MOVED", "<$T$>"));
        outer.SetArgument("T", CText(assigned));
        EXPECT_EQ(outer.GetString(English()), CString("<new-2>"));
    }

    TEST_F(TextMarkup, AssignmentReplacesArguments)
    {
        CText first(Define("ONE", "$A$$B$"));
        first.SetArgument("A", "a");
        CText second(Define("TWO", "$B$"));
        second.SetArgument("B", "b");
        first = second;
        EXPECT_EQ(first.GetArgumentCount(), 1u);
        EXPECT_EQ(first.FindArgument("A"), nullptr);
        ASSERT_NE(first.FindArgument("B"), nullptr);
        // Assignment must not copy this pointer from second, which would tie the argument to
        // another object's lifetime.
        EXPECT_EQ(first.FindArgument("B")->GetText(), &first);
        // The entry changes along with the arguments: first now formats "$B$". With its old
        // "$A$$B$" the missing A would show up in the result.
        EXPECT_EQ(first.GetString(English()), CString("b"));
    }

    TEST_F(TextMarkup, TextWithoutEntryIsEmpty)
    {
        // A default text has no entry to format, and gives an empty string.
        EXPECT_TRUE(CText().GetString(English()).IsEmpty());
    }

    TEST_F(TextMarkup, PiecesWriteBackAsMarkup)
    {
        // Holds one of each kind of piece: plain text with an escaped $, a form marker, an
        // argument, a format and a reference. The escape must be written back too, or the text
        // would be read differently the next time.
        const CString sMarkup = "a\\$b @W|PLURAL|FEMININE@ $N$ $X:%d$ $UNIT#N$";
        const CTextEntry* pEntry = Define("SRC", sMarkup);
        EXPECT_EQ(pEntry->GetVariant(0).ToSource(), sMarkup);
    }
}
