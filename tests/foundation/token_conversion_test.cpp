// Token texts and their conversions: every number of every data file goes through these, with
// the C library's rules (octal after a leading 0, "%u" of a negative text) that stored files
// depend on.
#include "foundation/token.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <limits>

namespace
{
    // Makes a string token from a literal, so the tests below start from the text alone.
    CToken Text(const char* pText)
    {
        return CToken(CString(pText));
    }

    struct SIntCase
    {
        const char* _pText;
        bool _bConverts;
        std::int32_t _iExpected;    // -99 when the target must stay unchanged
    };

    TEST(TokenConversion, GetIntFollowsTheCLibrary)
    {
        // The prefix chooses the base: "010" is octal 8, "0x1F" is 31. "08" gives 0, because 8 is
        // no octal digit and reading stops there. Trailing characters are ignored, so the date
        // gives 1453. An empty text counts as converted but writes nothing, which leaves -99.
        const SIntCase aCases[] = {
            {"12", true, 12},   {"010", true, 8},     {"08", true, 0},  {"0x1F", true, 31},
            {"-7", true, -7},   {"12abc", true, 12},  {"abc", false, -99}, {"", true, -99},
            {"+5", true, 5},    {"1453.5.30", true, 1453},
        };
        for (const SIntCase& test : aCases)
        {
            // Set anew for each case, so that an untouched target can be told from a written one.
            std::int32_t iValue = -99;
            EXPECT_EQ(Text(test._pText).GetInt(iValue), test._bConverts) << test._pText;
            EXPECT_EQ(iValue, test._iExpected) << test._pText;
        }
    }

    TEST(TokenConversion, UnsignedAndShort)
    {
        std::uint32_t iValue = 5;
        EXPECT_TRUE(Text("-1").GetUnsigned(iValue));
        // The negative value wraps round: 2^32 - 1.
        EXPECT_EQ(iValue, 4294967295u);
        EXPECT_TRUE(Text("").GetUnsigned(iValue));
        // An empty text again reports success and leaves the earlier value.
        EXPECT_EQ(iValue, 4294967295u);
        EXPECT_FALSE(Text("x").GetUnsigned(iValue));

        std::uint16_t iShort = 9;
        EXPECT_TRUE(Text("65537").GetUnsignedShort(iShort));
        // Only the low 16 bits are kept: 65537 - 65536 = 1.
        EXPECT_EQ(iShort, 1);
        iShort = 9;
        EXPECT_FALSE(Text("x").GetUnsignedShort(iShort));
        // Unlike the wider conversions, the short one overwrites its target when nothing could be
        // read, with 0 in place of the 9. The empty text below does the same although it reports
        // success.
        EXPECT_EQ(iShort, 0);
        iShort = 9;
        EXPECT_TRUE(Text("").GetUnsignedShort(iShort));
        EXPECT_EQ(iShort, 0);
    }

    TEST(TokenConversion, FloatBoolAndString)
    {
        float fValue = 2.0f;
        EXPECT_TRUE(Text("1.5").GetFloat(fValue));
        EXPECT_EQ(fValue, 1.5f);
        // The target keeps 1.5 both for the empty text, which reports success, and for "abc",
        // which fails.
        EXPECT_TRUE(Text("").GetFloat(fValue));
        EXPECT_EQ(fValue, 1.5f);
        EXPECT_FALSE(Text("abc").GetFloat(fValue));
        EXPECT_EQ(fValue, 1.5f);

        bool bValue = false;
        EXPECT_TRUE(Text("YES").GetBool(bValue));
        EXPECT_TRUE(bValue);
        EXPECT_TRUE(Text("No").GetBool(bValue));
        EXPECT_FALSE(bValue);
        // Set to true so that the three failing calls below would be noticed if they wrote false.
        bValue = true;
        // The whole word must match, in any case; digits and an empty text are no booleans.
        EXPECT_FALSE(Text("yess").GetBool(bValue));
        EXPECT_FALSE(Text("1").GetBool(bValue));
        EXPECT_FALSE(Text("").GetBool(bValue));
        EXPECT_TRUE(bValue);

        CString sValue;
        EXPECT_TRUE(Text("a b").GetString(sValue));
        EXPECT_EQ(sValue, CString("a b"));
        EXPECT_EQ(Text("42x").ToInt(), 42);
        EXPECT_EQ(Text("2.5e1").ToDouble(), 25.0);
    }

    TEST(TokenConversion, ConstructorsSetKindAndText)
    {
        // The constructor picks the kind from the type of its argument: 20 unsigned, 12 signed, 13
        // float, 14 bool, 15 string. The braces with the exact type keep the intended overload
        // from being left to a conversion.
        EXPECT_EQ(CToken(std::uint32_t{4294967295u}).GetKind(), 20u);
        EXPECT_EQ(CToken(std::uint32_t{4294967295u}).GetText(), CString("4294967295"));
        EXPECT_EQ(CToken(std::int32_t{-12}).GetKind(), 12u);
        EXPECT_EQ(CToken(std::int32_t{-12}).GetText(), CString("-12"));
        EXPECT_EQ(CToken(1.5f).GetKind(), 13u);
        EXPECT_EQ(CToken(1.5f).GetText(), CString("1.500000"));
        // The text has six decimals, so anything that rounds below 0.000001 is lost.
        EXPECT_EQ(CToken(0.0000001f).GetText(), CString("0.000000"));
        EXPECT_EQ(CToken(true).GetText(), CString("yes"));
        EXPECT_EQ(CToken(false).GetKind(), 14u);
        EXPECT_EQ(CToken("abc").GetKind(), 15u);
        EXPECT_EQ(CToken(7u, CString("x")).GetKind(), 7u);
        EXPECT_TRUE(CToken(7u, CString("x")).Is(7));
        EXPECT_EQ(CToken().GetKind(), 0u);
        EXPECT_TRUE(CToken().GetText().IsEmpty());
    }

    // A binary writer takes a float's "%f" text read back without making the text; the two
    // must agree to the bit, the sign of a zero included.
    std::uint32_t ThroughText(float fValue)
    {
        // Compares bits because 0.0f == -0.0f is true and would hide a lost sign.
        return std::bit_cast<std::uint32_t>(static_cast<float>(CToken(fValue).ToDouble()));
    }

    TEST(TokenConversion, FloatThroughFixedTextAgreesWithTheText)
    {
        // Covers both zeros, values on either side of the sixth decimal, the smallest floats and
        // values just under 2^33. 0.0234375 is the other tie: times 10^6 it is 23437.5, which goes
        // up to the even 23438, while 7812.5 goes down to 7812.
        const float afCases[] = {0.0f, -0.0f, 1.5f, -1.5f, 0.0000001f, -0.0000001f, 0.0000005f, -0.0000005f,
                                 0.0078125f /* x 10^6 = 7812.5: the tie goes to even */, 0.0234375f, -0.0234375f,
                                 1e-40f, -1e-40f, 0.1f, 123456.789f, 8589933568.0f, -8589933568.0f,
                                 std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min()};
        for (float fValue : afCases)
        {
            // Starts at a value that no case expects, so a target that was not written fails the
            // comparison.
            float fOut = 7.0f;
            ASSERT_TRUE(CToken::FloatThroughFixedText(fValue, fOut)) << fValue;
            EXPECT_EQ(std::bit_cast<std::uint32_t>(fOut), ThroughText(fValue)) << fValue;
        }
        float fOut = 0.0f;
        // The comma operator makes the call first and reads fOut afterwards. The value rounds to
        // zero but keeps its minus, as the text "-0.000000" does.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(-0.0f), (CToken::FloatThroughFixedText(-1e-9f, fOut), std::bit_cast<std::uint32_t>(fOut)));
        // From 2^33 upwards, and for infinity and NaN, the function declines, and a caller has to
        // go through the text itself.
        for (float fValue : {8589934592.0f, -1e20f, std::numeric_limits<float>::infinity(),
                             std::numeric_limits<float>::quiet_NaN()})
            EXPECT_FALSE(CToken::FloatThroughFixedText(fValue, fOut)) << fValue;
        // A sweep over the bit patterns, every sign, exponent and many mantissas.
        int iCompared = 0;
        // The counter needs 64 bits: a 32-bit one would wrap round and the loop would not end. The
        // step gives about 430000 patterns.
        for (std::uint64_t iBits = 0; iBits <= 0xFFFFFFFFull; iBits += 9973)
        {
            const float fValue = std::bit_cast<float>(static_cast<std::uint32_t>(iBits));
            if (!CToken::FloatThroughFixedText(fValue, fOut))
                continue;
            ++iCompared;
            ASSERT_EQ(std::bit_cast<std::uint32_t>(fOut), ThroughText(fValue)) << "bits " << iBits;
        }
        // Without this, a function that declined nearly all values would pass the sweep with
        // hardly anything compared.
        EXPECT_GT(iCompared, 200000);
    }

    // A process locale with a decimal comma must not change what files mean.
    TEST(TokenConversion, NumbersIgnoreTheProcessLocale)
    {
        // The build makes the locale (LOCPATH); a machine without it must not pass unseen.
        ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr) << "the test locale de_DE.UTF-8 is missing";
        char aText[16];
        // Proves that the locale is in force: the C library now writes a comma, so the checks
        // below really run under it.
        std::snprintf(aText, sizeof(aText), "%.1f", 1.5);
        ASSERT_STREQ(aText, "1,5");
        float fValue = 0.0f;
        // A reader that followed the locale would stop at the point and give 1.
        EXPECT_TRUE(Text("1.25").GetFloat(fValue));
        EXPECT_EQ(fValue, 1.25f);
        EXPECT_EQ(CToken(1.5f).GetText(), CString("1.500000"));
        EXPECT_EQ(Text("0.5").ToDouble(), 0.5);
        // The locale belongs to the whole process, so later tests would otherwise run with the
        // decimal comma.
        std::setlocale(LC_NUMERIC, "C");
    }
}
