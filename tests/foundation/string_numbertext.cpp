#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <locale>
#include <limits>

#include "foundation/fixedpoint.h"
#include "foundation/string.h"

TEST(StringNumberText, Integers)
{
    EXPECT_EQ(CString(0), CString("0"));
    EXPECT_EQ(CString(-42), CString("-42"));
    // The lowest int has no positive counterpart in int, so a conversion that negates first and
    // then prints digits would overflow here.
    EXPECT_EQ(CString(std::numeric_limits<int>::min()), CString("-2147483648"));
    EXPECT_EQ(CString(4294967295u), CString("4294967295"));
    EXPECT_EQ(CString(static_cast<unsigned short>(65535)), CString("65535"));
    // A char is taken as a character; if it went through the int constructor the text would be
    // "120".
    EXPECT_EQ(CString('x'), CString("x"));
}

TEST(StringNumberText, GeneralFormatOfFloatsAndDoubles)
{
    struct SCase
    {
        double _fValue;
        const char* _pText;
    };
    // Six significant digits are kept and trailing zeros dropped. The exponent form starts below
    // 1e-4 and from 1e6 up, judged after rounding: 999999 stays plain, but 999999.5 rounds up to
    // seven digits and becomes "1e+06". 0.0009765625 is exactly 2^-10, so its seventh digit is a
    // true tie: printf's round-to-even would end in 2, here it ends in 3.
    const SCase aCases[] = {
        {0.0, "0"},
        {1.5, "1.5"},
        {100.0, "100"},
        {0.033, "0.033"},
        {123456.0, "123456"},
        {999999.0, "999999"},
        {1234567.0, "1.23457e+06"},
        {1000000.0, "1e+06"},
        {0.0001, "0.0001"},
        {0.00001234, "1.234e-05"},
        {-2.5, "-2.5"},
        {1e100, "1e+100"},
        {3.14159265, "3.14159"},
        // Exactly halfway at the sixth digit rounds away from zero.
        {1234565.0, "1.23457e+06"},
        {0.0009765625, "0.000976563"},
        {999999.5, "1e+06"},
    };
    for (const SCase& c : aCases)
        EXPECT_EQ(CString(c._fValue), CString(c._pText)) << c._pText;
    // 0.1f is really 0.100000001490116..., and the six-digit limit is what hides the tail.
    EXPECT_EQ(CString(0.1f), CString("0.1"));
    EXPECT_EQ(CString(2.5f), CString("2.5"));
    // The sign of a negative zero is kept, as printf does.
    EXPECT_EQ(CString(-0.0f), CString("-0"));
    EXPECT_EQ(CString(std::numeric_limits<float>::infinity()), CString("inf"));
}

TEST(StringNumberText, FixedNotationRoundsHalfAwayFromZero)
{
    struct SCase
    {
        float _fValue;
        int _iPrecision;
        const char* _pText;
    };
    // The ties here are exact in binary: 2.5, 12.5, 0.125 and 1234.5 would become 2, 12, 0.12 and
    // 1234 under round-to-even. 0.05f is no tie, since the stored float lies slightly above 0.05.
    // 9.96f shows a carry that adds a digit in front of the point, and 1e10f is an exact float, so
    // its digits carry no noise.
    const SCase aCases[] = {
        {2.5f, 0, "3"},         {12.5f, 0, "13"},       {-2.5f, 0, "-3"},
        {0.125f, 2, "0.13"},    {1.5f, 2, "1.50"},      {0.0f, 3, "0.000"},
        {2.4f, 0, "2"},         {9.96f, 1, "10.0"},     {0.001f, 2, "0.00"},
        {1234.5f, 0, "1235"},   {0.05f, 1, "0.1"},      {3.0f, 0, "3"},
        {1e10f, 1, "10000000000.0"},
    };
    for (const SCase& c : aCases)
        EXPECT_EQ(CString(c._fValue, c._iPrecision), CString(c._pText)) << c._pText;
}

TEST(StringNumberText, FixedPointGoesThroughFloat)
{
    struct SCase
    {
        std::int32_t _iRaw;
        const char* _pText;
    };
    // The raw integer counts thousandths, so 33 is 0.033. 1234567 stands for 1234.567 and loses
    // its last digit to the six-digit general form.
    const SCase aCases[] = {
        {1500, "1.5"}, {33, "0.033"}, {-2500, "-2.5"}, {1234567, "1234.57"}, {0, "0"}, {1000, "1"},
    };
    for (const SCase& c : aCases)
        EXPECT_EQ(CString(CFixedPoint::FromRaw(c._iRaw)), CString(c._pText)) << c._pText;
    EXPECT_EQ(CString(CFixedPoint::FromRaw(1500), 2), CString("1.50"));
    EXPECT_EQ(CString(CFixedPoint::FromRaw(0), 3), CString("0.000"));
    // Raw 2500 is 2.5, an exact tie, so the half-away rule for floats holds on this path too.
    EXPECT_EQ(CString(CFixedPoint::FromRaw(2500), 0), CString("3"));
}

namespace
{
    struct SCommaPunct : std::numpunct<char>
    {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        // The grouping string holds sizes as byte values, not digits: "\3" is the byte 3, a group
        // of three that repeats to the left.
        std::string do_grouping() const override { return "\3"; }
    };
}

TEST(StringNumberText, IgnoresTheProcessLocale)
{
    // A global stream locale with a decimal comma and grouping, and a C locale with a
    // decimal comma (the build makes it, LOCPATH): the texts must not change.
    const char* pOld = std::setlocale(LC_ALL, nullptr);
    // The text is copied because the pointer from setlocale may be overwritten by the next call to
    // it.
    const std::string sOld = pOld != nullptr ? pOld : "C";
    // A failed setlocale leaves the locale as it was, so leaving the test here needs no restore.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "the test locale de_DE.UTF-8 is missing";
    // The locale object takes over the facet and deletes it with its last user, so the bare new
    // has no matching delete. A locale built from a separate facet has no name, and so installing
    // it does not reset the C locale chosen above.
    const std::locale oldLocale = std::locale::global(std::locale(std::locale::classic(), new SCommaPunct));
    // These checks are EXPECT, not ASSERT, so that a failure still reaches the two restoring calls
    // at the end.
    EXPECT_EQ(CString(1.5f), CString("1.5"));
    EXPECT_EQ(CString(1234567), CString("1234567"));
    EXPECT_EQ(CString(1.5f, 2), CString("1.50"));
    // A reader that followed the C locale would stop at the point and give 0.
    EXPECT_EQ(CString("0.5").ToFloat(), 0.5f);
    // With the point taken as a thousands separator this would read 1234.
    EXPECT_EQ(CString("1.234").ToInt(), 1);
    std::setlocale(LC_ALL, sOld.c_str());
    std::locale::global(oldLocale);
}

TEST(StringNumberRead, ToIntReadsTheLeadingNumber)
{
    struct SCase
    {
        const char* _pText;
        int _iValue;
    };
    // Leading white space and one sign directly before the digits are accepted, then reading stops
    // at the first other character. "010" is decimal, not octal; a value out of range is clamped
    // to the nearest int limit; text without a number gives 0.
    const SCase aCases[] = {
        {"  42abc", 42}, {"abc", 0}, {"-7", -7}, {"+8", 8}, {"", 0}, {"-", 0},
        {"010", 10}, {"\t\n 3", 3}, {"-2147483648", std::numeric_limits<int>::min()},
        {"99999999999", std::numeric_limits<int>::max()}, {"1.9", 1}, {"- 5", 0},
    };
    for (const SCase& c : aCases)
        EXPECT_EQ(CString(c._pText).ToInt(), c._iValue) << c._pText;
}

TEST(StringNumberRead, ToFloatAndToDouble)
{
    EXPECT_EQ(CString("0.5").ToFloat(), 0.5f);
    EXPECT_EQ(CString(" -1.25xyz").ToFloat(), -1.25f);
    EXPECT_EQ(CString("abc").ToFloat(), 0.0f);
    EXPECT_EQ(CString(".5").ToFloat(), 0.5f);
    EXPECT_EQ(CString("2.").ToDouble(), 2.0);
    EXPECT_EQ(CString("1e3").ToDouble(), 1000.0);
    // An exponent without digits is left unread and the number before it still counts.
    EXPECT_EQ(CString("1e").ToDouble(), 1.0);
    EXPECT_EQ(CString("1e+").ToDouble(), 1.0);
    EXPECT_EQ(CString("0.1").ToDouble(), 0.1);
    EXPECT_EQ(CString("0.1").ToFloat(), 0.1f);
    // Too large a number is clamped to the largest finite value, with its sign, and does not
    // become infinity.
    EXPECT_EQ(CString("1e400").ToDouble(), std::numeric_limits<double>::max());
    EXPECT_EQ(CString("-1e50").ToFloat(), -std::numeric_limits<float>::max());
    EXPECT_EQ(CString("1e-400").ToDouble(), 0.0);
    // The special names and hexadecimal forms that strtod knows are not read: "inf" has no digits,
    // and "0x10" ends after its first zero.
    EXPECT_EQ(CString("inf").ToDouble(), 0.0);
    EXPECT_EQ(CString("0x10").ToDouble(), 0.0);
}

namespace
{
    // What the C library writes, with an exact tie rounded away from zero instead of to
    // even. glibc's printf is exact, so its long expansion shows whether a value is a tie.
    std::string Reference(double fValue, const char* pFormat, int iSignificantOrDecimals, bool bFixed)
    {
        char aText[512];
        std::snprintf(aText, sizeof(aText), pFormat, fValue);
        // 700 decimals show a widened float in full, since the smallest float, 2^-149, ends at its
        // 149th decimal.
        char aExact[1200];
        std::snprintf(aExact, sizeof(aExact), bFixed ? "%.700f" : "%.700e", std::fabs(fValue));
        std::string sDigits;
        for (const char* p = aExact; *p != 0 && *p != 'e'; ++p)
        {
            if (*p >= '0' && *p <= '9')
                sDigits += *p;
        }
        // Counts the digits that the format keeps. Fixed form adds those before the point: 12.5
        // with no decimals expands to "12.500...", the point is at index 2, so two digits stay and
        // the tail starts with 5.
        std::size_t iKeep = static_cast<std::size_t>(iSignificantOrDecimals);
        if (bFixed)
            iKeep += std::string(aExact).find('.');
        const std::string sTail = sDigits.substr(iKeep);
        // A tie is a 5 followed by nothing but zeros; any later non-zero digit means that printf
        // already rounds up.
        const bool bTie = !sTail.empty() && sTail[0] == '5' && sTail.find_first_not_of('0', 1) == std::string::npos;
        if (!bTie)
            return aText;
        // Round the kept digits up by hand through a nudge past the tie.
        const double fAway = std::nextafter(fValue, fValue < 0 ? -INFINITY : INFINITY);
        // For 2.5 and "%.0f", printf gives 2; the next double away from zero is just above the tie
        // and gives 3.
        std::snprintf(aText, sizeof(aText), pFormat, fAway);
        return aText;
    }
}

TEST(StringNumberText, MatchesTheCLibraryButForTies)
{
    // A fixed seed makes each run test the same values, so a mismatch can be repeated.
    std::uint32_t iState = 12345;
    auto next = [&iState]() {
        iState = iState * 1664525u + 1013904223u;
        return iState;
    };
    for (int i = 0; i < 20000; ++i)
    {
        // An example of the tie branch: a remainder of 10005 becomes 5, and an exponent of -1
        // makes it 2.5.
        const std::uint32_t iBits = next();
        float fValue;
        // Random bit patterns cover every exponent; small multiples of powers of two give ties.
        if (i % 2 == 0)
            std::memcpy(&fValue, &iBits, sizeof(fValue));
        else
            fValue = std::ldexp(static_cast<float>(static_cast<std::int32_t>(iBits % 20001) - 10000), -static_cast<int>(next() % 12));
        // Infinities and NaN print no digits, so the helper's substr would start past the end and
        // throw.
        if (!std::isfinite(fValue))
            continue;
        const double fWide = static_cast<double>(fValue);
        ASSERT_EQ(CString(fValue).ToStdString(), Reference(fWide, "%g", 6, false)) << fWide;
        const int iDecimals = static_cast<int>(next() % 4);
        const char* aFormats[] = {"%.0f", "%.1f", "%.2f", "%.3f"};
        ASSERT_EQ(CString(fValue, iDecimals).ToStdString(), Reference(fWide, aFormats[iDecimals], iDecimals, true)) << fWide << ' ' << iDecimals;
    }
}
