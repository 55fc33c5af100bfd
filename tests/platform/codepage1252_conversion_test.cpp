// Host UTF-8 text to the engine's code page 1252 bytes.
#include <gtest/gtest.h>

#include <string>

#include "platform/codepage1252.h"

// Runs a table of UTF-8 strings through the converter and compares the bytes, then checks the
// pointer-and-length overload on a buffer with no terminator.
struct SConversionCase
{
    std::string sUtf8;
    std::string sExpected;
};

class CodePageTest : public ::testing::TestWithParam<SConversionCase>
{
};

TEST_P(CodePageTest, Converts)
{
    EXPECT_EQ(CCodePage1252::FromUtf8(GetParam().sUtf8), GetParam().sExpected);
}

// E2 82 AC decodes to U+20AC, which the code page holds at 0x80. The number of question marks
// matters: a cut E2 82 gives one for each byte, but a complete overlong or surrogate sequence
// gives one in all. "\x80" "a" is split because the hex escape would otherwise take the a as
// another digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, CodePageTest,
    ::testing::Values(SConversionCase{"plain", "plain"}, SConversionCase{"", ""},
                      SConversionCase{"\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F", "\xE4\xF6\xFC\xDF"},
                      SConversionCase{"\xC2\xA7\xC2\xA4", "\xA7\xA4"},
                      SConversionCase{"\xE2\x82\xAC", "\x80"}, SConversionCase{"\xE2\x80\x9C", "\x93"},
                      SConversionCase{"\xC5\xB8", "\x9F"}, SConversionCase{"\xE2\x84\xA2", "\x99"},
                      // Outside the code page, and the five holes of 0x80 to 0x9F.
                      SConversionCase{"\xF0\x9F\x98\x80", "?"}, SConversionCase{"\xC2\x81", "?"},
                      // Malformed: stray continuation, cut sequence, overlong, surrogate.
                      SConversionCase{"\x80" "a", "?a"}, SConversionCase{"\xE2\x82", "??"},
                      SConversionCase{"\xC0\xAF", "?"}, SConversionCase{"\xED\xA0\x80", "?"},
                      SConversionCase{"\xFF", "?"}));

TEST(CodePageBoundsTest, NeverReadsPastTheLength)
{
    // C3 opens a two-byte sequence, and no zero byte follows to stop a read that ignores the
    // length.
    const char aText[] = {'a', '\xC3'};
    EXPECT_EQ(CCodePage1252::FromUtf8(aText, 2), std::string("a?"));
    EXPECT_EQ(CCodePage1252::FromUtf8(aText, 1), std::string("a"));
}
