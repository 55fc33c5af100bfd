// The binary token stream is what peers send each other: every code and payload must read
// byte for byte as written, and a cut or lying stream must end the input, not the program.
#include "scripttesthelpers.h"

#include "foundation/logtarget.h"
#include "foundation/memorylogtarget.h"

#include <gtest/gtest.h>

using ScriptTest::Lex;
using ScriptTest::STokenSeen;
using ScriptTest::U16;
using ScriptTest::U32;

namespace
{
    struct SCodeCase
    {
        // Also becomes part of the test's name, so it must be unique in the suite and hold only
        // letters, digits and underscores.
        const char* _pName;
        std::string _sBytes;
        std::vector<STokenSeen> _aExpected;
    };

    // GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
    // SCodeCase; without it a failure would print the raw bytes of the struct.
    void PrintTo(const SCodeCase& test, std::ostream* pStream) { *pStream << test._pName; }

    class BinaryLexerCodes : public ::testing::TestWithParam<SCodeCase>
    {
    };

    TEST_P(BinaryLexerCodes, GiveTheTokens)
    {
        // The flag makes the lexer read binary. Whole lists are compared, so a surplus token fails
        // as surely as a wrong or absent one.
        EXPECT_EQ(Lex(GetParam()._sBytes, true), GetParam()._aExpected);
    }

    // 65535 is the largest length the 16-bit prefix can state.
    const std::string LONG_TEXT(65535, 'z');

    // Each expected token is a code and its text. Integers are 32-bit two's complement: 0xFFFFFF85
    // is 2^32 - 123 and reads as "-123". Code 20 comes out as kind 12, so 0xFFFFFFFF reads as
    // "-1". The zero byte is built with std::string(1, '\x00') because a plain literal would end
    // at it. A code without text still gives a token, whereas half a code gives none.
    INSTANTIATE_TEST_SUITE_P(
        Codes, BinaryLexerCodes,
        ::testing::Values(
            SCodeCase{"Int", U16(12) + U32(0xFFFFFF85u), {{12, "-123"}}},
            SCodeCase{"UnsignedArrivesSigned", U16(20) + U32(0xFFFFFFFFu), {{12, "-1"}}},
            SCodeCase{"FloatSixDigits", U16(13) + U32(0x3DFCD6DEu), {{13, "0.123457"}}},
            SCodeCase{"FloatWhole", U16(13) + U32(0x3FC00000u), {{13, "1.5"}}},
            SCodeCase{"BoolYes", U16(14) + std::string(1, '\x01'), {{14, "yes"}}},
            SCodeCase{"BoolNo", U16(14) + std::string(1, '\x00'), {{14, "no"}}},
            SCodeCase{"BoolOtherIsNoBool", U16(14) + std::string(1, '\x02'), {{14, ""}}},
            SCodeCase{"String", U16(15) + U16(3) + "a\"b", {{15, "a\"b"}}},
            SCodeCase{"EmptyString", U16(15) + U16(0), {{15, ""}}},
            SCodeCase{"LongestStringWhole", U16(15) + U16(65535) + LONG_TEXT, {{15, LONG_TEXT}}},
            SCodeCase{"Punctuation", U16(1) + U16(3) + U16(4), {{1, "="}, {3, "{"}, {4, "}"}}},
            SCodeCase{"KeywordIds", U16(11) + U16(420) + U16(194), {{11, "id"}, {420, "capital"}, {194, ""}}},
            SCodeCase{"DigitKeywordOnlyHere", U16(168), {{168, "3dButtonType"}}},
            SCodeCase{"UnknownIdHasNoText", U16(60000), {{60000, ""}}},
            SCodeCase{"HalfACode", std::string(1, '\x0C'), {}}),
        [](const ::testing::TestParamInfo<SCodeCase>& info) { return std::string(info.param._pName); });

    // The bytes begin with a payload code and stop before its payload is complete; the test puts
    // an intact token in front.
    struct STruncatedCase
    {
        const char* _pName;
        std::string _sBytes;
    };

    void PrintTo(const STruncatedCase& test, std::ostream* pStream) { *pStream << test._pName; }

    class BinaryLexerTruncated : public ::testing::TestWithParam<STruncatedCase>
    {
    };

    // A stream cut inside a payload: the tokens before it, then the end, and it is reported.
    TEST_P(BinaryLexerTruncated, EndsTheInputWithAnError)
    {
        CMemoryLogTarget* pLog = new CMemoryLogTarget();
        SetLogTarget(pLog);
        // Code 31 carries no payload, so it must come through whole whatever follows it.
        ScriptTest::CMemorySource source(U16(31) + GetParam()._sBytes, true);
        CLexer& lexer = source.GetLexer();
        ASSERT_NE(lexer.NextToken(), 0);
        EXPECT_EQ(lexer.GetToken().GetKind(), 31u);
        // The error may show only once the broken token is asked for, not while the good one
        // before it is current.
        EXPECT_FALSE(lexer.HasStreamError());
        EXPECT_EQ(lexer.NextToken(), 0);
        EXPECT_TRUE(lexer.HasStreamError());
        // Nothing after the break is taken for a token, and a peek shows the end.
        EXPECT_EQ(lexer.NextToken(), 0);
        EXPECT_EQ(lexer.PeekToken().GetKind(), static_cast<std::uint32_t>(_TOKEN_END_));
        // Checked before the log target is taken away below.
        EXPECT_TRUE(pLog->Contains(CString("ends inside the payload")));
        SetLogTarget(nullptr);
    }

    // Numbers need four payload bytes, so the cases give three, none or two. In "StringBytes" the
    // length claims 60000 but five bytes remain, "abc" and the two of code 32; that code belongs
    // to the claimed text and must not surface as a token.
    INSTANTIATE_TEST_SUITE_P(
        Payloads, BinaryLexerTruncated,
        ::testing::Values(
            STruncatedCase{"Int", U16(12) + std::string(3, '\x01')},
            STruncatedCase{"Unsigned", U16(20)},
            STruncatedCase{"Float", U16(13) + std::string(2, '\x01')},
            STruncatedCase{"Bool", U16(14)},
            STruncatedCase{"StringLength", U16(15) + std::string(1, '\x05')},
            // The length says more bytes than the stream holds.
            STruncatedCase{"StringBytes", U16(15) + U16(60000) + "abc" + U16(32)}),
        [](const ::testing::TestParamInfo<STruncatedCase>& info) { return std::string(info.param._pName); });

    TEST(BinaryLexer, IsBinaryAndPeeks)
    {
        ScriptTest::CMemorySource source(U16(3) + U16(4), true);
        CLexer& lexer = source.GetLexer();
        EXPECT_TRUE(lexer.IsBinary());
        // Peeking must not consume: the next NextToken has to deliver this same token 3, and token
        // 4 only after it.
        EXPECT_EQ(lexer.PeekToken().GetKind(), 3u);
        ASSERT_NE(lexer.NextToken(), 0);
        EXPECT_EQ(lexer.GetToken().GetKind(), 3u);
        ASSERT_NE(lexer.NextToken(), 0);
        EXPECT_EQ(lexer.GetToken().GetKind(), 4u);
        EXPECT_EQ(lexer.NextToken(), 0);
        // Tells an ordinary end from a cut one: NextToken returns 0 in both, and only the stream
        // error differs.
        EXPECT_FALSE(lexer.HasStreamError());
    }
}
