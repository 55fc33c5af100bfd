// The token converts plain decimals itself, without the C library's scans; every machine of
// a game must still read the same bits from a text as the scans read. Each conversion is
// compared with the scan it stands for, in the C locale, over texts of every shape: plain
// decimals of every length, the texts around float rounding ties, and the forms the scans
// decide themselves (blanks, signs, octal and hexadecimal prefixes, exponents, overflow).
#include "foundation/token.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>
#include <vector>

namespace
{
    class CScanInCLocale
    {
    public:
        CScanInCLocale() : _pLocale(newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0))), _pPrevious(uselocale(_pLocale)) {}
        ~CScanInCLocale()
        {
            uselocale(_pPrevious);
            freelocale(_pLocale);
        }
        CScanInCLocale(const CScanInCLocale&) = delete;
        CScanInCLocale& operator=(const CScanInCLocale&) = delete;

    private:
        locale_t _pLocale;
        locale_t _pPrevious;
    };

    // Every conversion of the token against the scan it stands for.
    void ExpectAgreement(const std::string& sText)
    {
        const CToken token(_TOKEN_NUMBER_, CString(sText));
        const char* pText = sText.c_str();
        CScanInCLocale scope;

        int iScanned = 0x5A5A;
        const int iIntResult = std::sscanf(pText, "%i", &iScanned);
        std::int32_t iInt = 0x5A5A;
        EXPECT_EQ(token.GetInt(iInt), iIntResult != 0) << sText;
        EXPECT_EQ(iInt, iScanned) << sText;

        unsigned iScannedUnsigned = 0xA5A5;
        const int iUnsignedResult = std::sscanf(pText, "%u", &iScannedUnsigned);
        std::uint32_t iUnsigned = 0xA5A5;
        EXPECT_EQ(token.GetUnsigned(iUnsigned), iUnsignedResult != 0) << sText;
        EXPECT_EQ(iUnsigned, iScannedUnsigned) << sText;
        std::uint16_t iShort = 0x1234;
        EXPECT_EQ(token.GetUnsignedShort(iShort), iUnsignedResult != 0) << sText;
        EXPECT_EQ(iShort, iUnsignedResult > 0 ? static_cast<std::uint16_t>(iScannedUnsigned & 0xFFFFu) : 0) << sText;

        float fScanned = 7.0f;
        const int iFloatResult = std::sscanf(pText, "%f", &fScanned);
        float fValue = 7.0f;
        EXPECT_EQ(token.GetFloat(fValue), iFloatResult != 0) << sText;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(fValue), std::bit_cast<std::uint32_t>(fScanned)) << sText;

        EXPECT_EQ(token.ToInt(), static_cast<int>(std::strtol(pText, nullptr, 10))) << sText;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(token.ToDouble()), std::bit_cast<std::uint64_t>(std::strtod(pText, nullptr))) << sText;
    }

    class CTextRandom
    {
    public:
        std::uint32_t Below(std::uint32_t iBound)
        {
            _iState = _iState * 6364136223846793005ull + 1442695040888963407ull;
            return static_cast<std::uint32_t>(_iState >> 33) % iBound;
        }

    private:
        std::uint64_t _iState = 88;
    };

    std::string Printed(const char* pFormat, double fValue)
    {
        char aBuffer[64];
        std::snprintf(aBuffer, sizeof(aBuffer), pFormat, fValue);
        return aBuffer;
    }
}

TEST(TokenScanAgreement, EdgeTexts)
{
    const char* const aTexts[] = {
        "", " ", " 5", "\t-3", "+", "-", ".", "-.", "+.5", "-.5", ".5", "5.", "0", "-0", "+0", "00", "-00.0", "0.", "0.0",
        "007", "010", "08", "09.5", "0x", "0x1F", "0X1f", "-0x10", "0x1p3", "1e5", "1E5", "1e", "1e-", "1.5e+3", "12abc",
        "1453.5.30", "1..2", "1.2.3", "5-3", "1,5", "1_000", "inf", "-inf", "nan", "INFINITY", "1.5\xFF", "\xFF",
        "2147483647", "2147483648", "-2147483648", "-2147483649", "4294967295", "4294967296", "-4294967296",
        "65535", "65536", "-1", "999999999999999999", "-999999999999999999", "1000000000000000000",
        "9223372036854775807", "9223372036854775808", "-9223372036854775809", "18446744073709551615",
        "18446744073709551616", "99999999999999999999", "9007199254740992", "9007199254740993", "9007199254740993.0",
        "16777216", "16777217", "16777218", "16777219", "33554433", "0.1", "0.2", "0.3", "2.675", "1.005",
        "0.00000000000000000000001", "1e-45", "1.4e-45", "1.17549435e-38", "0.0000000000000000000000000000000000000117549435",
        "3.4028235e38", "340282346638528859811704183484516925440", "3.4028236e38", "1e39",
        "8191.9995", "8192.0005", "20000.123000", "-20000.123000", "1234.567000", "0.000500", "1.00000000000000000000000",
        "123456789012345678.9", "12345678901234567.89", "0.1234567890123456789", "0.12345678901234567890"};
    for (const char* pText : aTexts)
        ExpectAgreement(pText);
    // An embedded zero ends the text for the scans.
    ExpectAgreement(std::string("12\0" "34", 5));
}

TEST(TokenScanAgreement, PlainDecimalsOfEveryLength)
{
    CTextRandom random;
    const char* const aEndings[] = {"", "", "", "", ".", "x", " 7", "e2", ".5", ",", "}", "\xA7"};
    for (int i = 0; i < 40000; ++i)
    {
        std::string sText;
        const std::uint32_t iSign = random.Below(6);
        if (iSign == 0)
            sText += '-';
        else if (iSign == 1)
            sText += '+';
        const std::uint32_t iWhole = random.Below(21);
        for (std::uint32_t j = 0; j < iWhole; ++j)
            sText += static_cast<char>('0' + (j == 0 && random.Below(4) != 0 ? 1 + random.Below(9) : random.Below(10)));
        if (random.Below(3) != 0)
        {
            sText += '.';
            const std::uint32_t iFraction = random.Below(26);
            for (std::uint32_t j = 0; j < iFraction; ++j)
                sText += static_cast<char>('0' + (random.Below(3) == 0 ? 0 : random.Below(10)));
        }
        sText += aEndings[random.Below(sizeof(aEndings) / sizeof(aEndings[0]))];
        ExpectAgreement(sText);
    }
}

TEST(TokenScanAgreement, TextsAroundFloatRoundingTies)
{
    // The decimals nearest to a point halfway between two floats: their nearest double may be
    // that point itself, where rounding again to float must not decide the tie.
    CTextRandom random;
    for (int i = 0; i < 20000; ++i)
    {
        const float fLow = std::ldexp(1.0f + static_cast<float>(random.Below(1 << 23)) / static_cast<float>(1 << 23),
                                      static_cast<int>(random.Below(60)) - 30);
        const double fHalf = (static_cast<double>(fLow) + static_cast<double>(std::nextafter(fLow, 2.0f * fLow))) / 2.0;
        for (const char* pFormat : {"%.15g", "%.16g", "%.17g", "%.9g", "%.8g", "%.20f", "%.10f"})
        {
            ExpectAgreement(Printed(pFormat, fHalf));
            ExpectAgreement(Printed(pFormat, std::nextafter(fHalf, 0.0)));
            ExpectAgreement(Printed(pFormat, std::nextafter(fHalf, 1e300)));
        }
        ExpectAgreement(Printed("%.9g", static_cast<double>(fLow)));
        // Fixed-point texts as the writer writes them.
        ExpectAgreement(Printed("%.6f", std::floor(static_cast<double>(fLow) * 1000.0) / 1000.0));
    }
}

TEST(TokenScanAgreement, BinaryFloatsReadAsTheirTexts)
{
    // A float of the binary form converts as its text would: six significant digits read
    // back by "%f".
    std::vector<float> aValues = {0.0f, -0.0f, 1.0f, -1.0f, 0.1f, 2.5f, 0.1234567f, 123456.5f, 999999.5f, 9999995.0f,
                                  1e-16f, 1e15f, 1e-17f, 1e16f, 3.4e38f, 1e-40f, 8191.9995f, 0.000012345f,
                                  std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                                  std::numeric_limits<float>::quiet_NaN()};
    CTextRandom random;
    for (int i = 0; i < 30000; ++i)
    {
        const std::uint32_t iBits = (random.Below(1u << 16) << 16) | random.Below(1u << 16);
        aValues.push_back(std::bit_cast<float>(iBits));
        // Values with few digits, whose six-digit texts end in ties.
        aValues.push_back(static_cast<float>(random.Below(20000000)) / 16.0f * (random.Below(2) ? 1.0f : -1.0f));
        aValues.push_back(std::ldexp(static_cast<float>(random.Below(1 << 24)), static_cast<int>(random.Below(100)) - 60));
    }
    CScanInCLocale scope;
    for (const float fValue : aValues)
    {
        CToken token;
        token.SetFloat(fValue);
        const CString sText(fValue);
        float fScanned = 7.0f;
        const int iResult = std::sscanf(sText.CStr(), "%f", &fScanned);
        float fRead = 7.0f;
        ASSERT_EQ(token.GetFloat(fRead), iResult != 0) << sText;
        ASSERT_EQ(std::bit_cast<std::uint32_t>(fRead), std::bit_cast<std::uint32_t>(fScanned)) << sText;
        ASSERT_EQ(token.GetText(), sText);
    }
}
