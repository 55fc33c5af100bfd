// The text lexer decides what every word of every data file means: a wrong class turns a
// number into a string, a keyword into a number, or swallows the brace that ends a block.
#include "scripttesthelpers.h"

#include "foundation/discfile.h"
#include "foundation/exception.h"
#include "foundation/keywords.h"
#include "foundation/scriptfile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using ScriptTest::Lex;
using ScriptTest::STokenSeen;

namespace
{
    // One input and the tokens it must give. Each expected token is a pair of kind and text, and
    // the list has to match in full, so an extra token at the end fails as well.
    struct SLexCase
    {
        const char* _pName;
        std::string _sInput;
        std::vector<STokenSeen> _aExpected;
    };

    // GoogleTest calls this to show the parameter; printing the name keeps the long inputs out of
    // the output.
    void PrintTo(const SLexCase& test, std::ostream* pStream) { *pStream << test._pName; }

    class TextLexerClassification : public ::testing::TestWithParam<SLexCase>
    {
    };

    TEST_P(TextLexerClassification, GivesTheTokens)
    {
        // Compares whole lists, so the kind, the text, the order and the number of tokens are
        // checked in one step.
        EXPECT_EQ(Lex(GetParam()._sInput, false), GetParam()._aExpected);
    }

    // These lengths would show a cut by a small fixed word buffer; the cases expect each of them
    // back as one token.
    const std::string LONG_WORD(300, 'w');
    const std::string LONG_QUOTE(1000, 'q');

    // Kind 12 is a number, 15 a string, 1 the equals sign, 3 and 4 the braces, 5 and 6 the
    // parentheses, 8 the comma. A keyword has its own number as kind, so "x" gives 31 and "y" 32
    // where "a" gives 15. The first character decides on a number: a digit, a minus or a point
    // makes the whole word 12, as in "12abc", but a plus does not. A backslash does not escape a
    // quote: "a\" ends right after the backslash, and b is a word of its own.
    INSTANTIATE_TEST_SUITE_P(
        Words, TextLexerClassification,
        ::testing::Values(
            SLexCase{"NoBlanks", "a=b\n", {{15, "a"}, {1, "="}, {15, "b"}}},
            SLexCase{"WordEndsBeforeComment", "abc#note = x\ny\n", {{15, "abc"}, {32, "y"}}},
            SLexCase{"OtherCommentStarts", "! one\n; two\nz\n", {{15, "z"}}},
            SLexCase{"QuoteKeepsEverything", "\"a#b={c}\nd\"\n", {{15, "a#b={c}\nd"}}},
            SLexCase{"UnterminatedQuoteTakesTheRest", "x=\"abc\ndef", {{31, "x"}, {1, "="}, {15, "abc\ndef"}}},
            SLexCase{"EmptyQuote", "\"\"\n", {{15, ""}}},
            SLexCase{"QuoteHasNoEscape", "\"a\\\"b\n", {{15, "a\\"}, {15, "b"}}},
            SLexCase{"LoneMinusIsNumber", "-\n", {{12, "-"}}},
            SLexCase{"DateIsNumber", "1453.5.30\n", {{12, "1453.5.30"}}},
            SLexCase{"LeadingPointIsNumber", ".5\n", {{12, ".5"}}},
            SLexCase{"PlusIsString", "+5\n", {{15, "+5"}}},
            SLexCase{"DigitFirstBeatsKeyword", "3dButtonType\n", {{12, "3dButtonType"}}},
            SLexCase{"NegativeNumber", "-3 12abc\n", {{12, "-3"}, {12, "12abc"}}},
            SLexCase{"KeywordAnyCase", "Yes YES yes\n", {{_KEYWORD_YES_, "Yes"}, {_KEYWORD_YES_, "YES"}, {_KEYWORD_YES_, "yes"}}},
            SLexCase{"KeywordMixedCase", "QevDialogType\n", {{_KEYWORD_QEVDIALOGTYPE_, "QevDialogType"}}},
            SLexCase{"UnknownTagIsString", "SWE\n", {{15, "SWE"}}},
            SLexCase{"Punctuation", "{(,)}\n", {{3, "{"}, {5, "("}, {8, ","}, {6, ")"}, {4, "}"}}},
            SLexCase{"CarriageReturnIsWhitespace", "a\r\nb\r\n", {{15, "a"}, {15, "b"}}},
            SLexCase{"HighBytesAreWordCharacters", "\xA7x\xE4\n", {{15, "\xA7x\xE4"}}},
            SLexCase{"LastWordWithoutLineBreak", "capital=12", {{_KEYWORD_CAPITAL_, "capital"}, {1, "="}, {12, "12"}}},
            SLexCase{"BraceAfterLastWord", "x={a}", {{31, "x"}, {1, "="}, {3, "{"}, {15, "a"}, {4, "}"}}},
            SLexCase{"LongWordKeptWhole", LONG_WORD + "\n", {{15, LONG_WORD}}},
            SLexCase{"LongQuoteKeptWhole", "\"" + LONG_QUOTE + "\"", {{15, LONG_QUOTE}}},
            SLexCase{"OnlyComment", "# nothing", {}},
            SLexCase{"Empty", "", {}}),
        [](const ::testing::TestParamInfo<SLexCase>& info) { return std::string(info.param._pName); });

    TEST(TextLexer, CharacterClasses)
    {
        // Class 1 is the equals sign, 2 the quote, 9 a character that starts a comment. Class 0 is
        // an ordinary word character, and the minus belongs there too.
        EXPECT_EQ(CTextLexer::GetCharClass('='), 1u);
        EXPECT_EQ(CTextLexer::GetCharClass('"'), 2u);
        EXPECT_EQ(CTextLexer::GetCharClass('#'), 9u);
        EXPECT_EQ(CTextLexer::GetCharClass('!'), 9u);
        EXPECT_EQ(CTextLexer::GetCharClass(';'), 9u);
        EXPECT_EQ(CTextLexer::GetCharClass('a'), 0u);
        EXPECT_EQ(CTextLexer::GetCharClass('-'), 0u);
        for (char c : {'\t', '\n', '\v', '\f', '\r', ' '})
            EXPECT_TRUE(CTextLexer::IsWhitespace(c)) << int(c);
        // 85 and A0 hex are blanks in some 8-bit character sets, but here they are parts of words.
        // Where char is signed the cast makes them negative, so the test also covers a lookup with
        // a negative character.
        for (int c : {0, 0x85, 0xA0, 0xFF})
            EXPECT_FALSE(CTextLexer::IsWhitespace(static_cast<char>(c))) << c;
    }

    TEST(TextLexer, LineOfATokenIsTheLineOfItsLastCharacter)
    {
        // The lines are: 1 "a", 2 "b c", 3 empty, 4 and 5 the quoted text with its line feed
        // inside.
        ScriptTest::CMemorySource source("a\nb c\n\n\"x\ny\"\n", false);
        CLexer& lexer = source.GetLexer();
        ASSERT_NE(lexer.NextToken(), 0);
        // The line feed that ended the word was read, the line advances only on the next read.
        EXPECT_EQ(lexer.GetLineNumber(), 1);
        // Reading on now counts the line feed behind "a". "b" ends at a blank, so the line is 2
        // and "c" is still to come on it.
        ASSERT_NE(lexer.NextToken(), 0);
        EXPECT_EQ(lexer.GetToken().GetText(), CString("b"));
        EXPECT_EQ(lexer.GetLineNumber(), 2);
        ASSERT_NE(lexer.NextToken(), 0);
        ASSERT_NE(lexer.NextToken(), 0);
        EXPECT_EQ(lexer.GetToken().GetText(), CString("x\ny"));
        EXPECT_EQ(lexer.GetLineNumber(), 5);
    }

    TEST(TextLexer, PeekShowsTheNextTokenAndEndOfInput)
    {
        ScriptTest::CMemorySource source("a =", false);
        CLexer& lexer = source.GetLexer();
        // Before the first NextToken the current token has kind 0, and peeking must not change
        // what is current.
        EXPECT_EQ(lexer.GetToken().GetKind(), 0u);
        EXPECT_EQ(lexer.PeekToken().GetText(), CString("a"));
        // A second peek gives the same token, since peeking does not use it up.
        EXPECT_EQ(lexer.PeekToken().GetText(), CString("a"));
        // Must hand out the token that was peeked; reading a new one here would lose "a".
        ASSERT_NE(lexer.NextToken(), 0);
        EXPECT_EQ(lexer.GetToken().GetText(), CString("a"));
        ASSERT_NE(lexer.NextToken(), 0);
        EXPECT_EQ(lexer.NextToken(), 0);
        // At the end the current token stays as it was; a peek shows the end.
        EXPECT_EQ(lexer.GetToken().GetKind(), 1u);
        EXPECT_EQ(lexer.PeekToken().GetKind(), static_cast<std::uint32_t>(_TOKEN_END_));
        // The peek at the end must not leave a token behind that NextToken would then deliver.
        EXPECT_EQ(lexer.NextToken(), 0);
        EXPECT_FALSE(lexer.IsBinary());
    }

    // Runs the lexer on real files, each test in a temporary folder that TearDown removes with its
    // content.
    class TextLexerScriptFile : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // The process id keeps test processes that run at the same time out of each other's
            // folder.
            _sFolder = std::filesystem::temp_directory_path() / ("qev_textlexer_" + std::to_string(::getpid()));
            std::filesystem::create_directories(_sFolder);
        }
        void TearDown() override { std::filesystem::remove_all(_sFolder); }

        CString WriteFile(const std::string& sName, const std::string& sBytes)
        {
            const std::filesystem::path path = _sFolder / sName;
            // Binary mode writes the bytes unchanged, carriage returns included. The stream is a
            // temporary, so the file is flushed and closed at the end of this statement, before a
            // lexer opens it.
            std::ofstream(path, std::ios::binary) << sBytes;
            return CString(path.string());
        }

        std::vector<STokenSeen> LexFile(const CString& sPath)
        {
            CTextLexer lexer(sPath);
            std::vector<STokenSeen> aTokens;
            // NextToken returns 0 at the end of the input. Each text is copied out before the next
            // call moves the lexer on.
            while (lexer.NextToken() != 0)
                aTokens.push_back({lexer.GetToken().GetKind(), lexer.GetToken().GetText().ToStdString()});
            return aTokens;
        }

        std::filesystem::path _sFolder;
    };

    // A script file reports not good right after its last byte: the last token must survive.
    TEST_F(TextLexerScriptFile, LastTokenWithoutLineBreakIsKept)
    {
        const std::vector<STokenSeen> aExpected{{15, "a"}, {1, "="}, {3, "{"}, {15, "b"}, {4, "}"}};
        EXPECT_EQ(LexFile(WriteFile("short.txt", "a={b}")), aExpected);
        // Here the last token is a plain word, which has no closing character of its own; only the
        // end of the file ends it.
        EXPECT_EQ(LexFile(WriteFile("word.txt", "a={b}\r\nlast")).back(), (STokenSeen{15, "last"}));
    }

    TEST_F(TextLexerScriptFile, FileOfExactlyOneBlockReadsToItsEnd)
    {
        // The blanks put "x=1" on the last three bytes of the block, so the end of the last token,
        // of the block and of the file fall together.
        std::string sBytes(CScriptFile::BLOCK_SIZE - 3, ' ');
        sBytes += "x=1";
        // Guards the 3 above: with a longer or shorter tail the file would no longer fill the
        // block exactly.
        ASSERT_EQ(sBytes.size(), static_cast<std::size_t>(CScriptFile::BLOCK_SIZE));
        const std::vector<STokenSeen> aExpected{{31, "x"}, {1, "="}, {12, "1"}};
        EXPECT_EQ(LexFile(WriteFile("block.txt", sBytes)), aExpected);
    }

    TEST_F(TextLexerScriptFile, MissingFileThrows)
    {
        const CString sPath((_sFolder / "missing.txt").string());
        try
        {
            // The constructor itself has to throw. If it returns, FAIL ends the test, and an
            // exception of another type passes the catch below and is reported as a failure too.
            CTextLexer lexer(sPath);
            FAIL() << "no exception";
        }
        catch (const CFileException& exception)
        {
            EXPECT_EQ(exception.GetDescription(), CString("Could not open file: ") + sPath);
        }
    }
}
