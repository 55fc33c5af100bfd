#include "foundation/string.h"

#include "foundation/logescape.h"
#include "foundation/logstream.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>

#include "foundation/fixedpoint.h"

namespace
{
    // Number texts are formatted here rather than by the C library or a stream: the digits
    // must not depend on the process locale, and a value exactly halfway between two texts
    // rounds away from zero (2.5 with no decimals is "3"), which glibc does not do.

    // Decimal digits of a finite, non-negative double: value = 0.D x 10^iPoint, D without
    // trailing zeros ("" for zero).
    struct SDecimal
    {
        std::string _sDigits;   // significant digits, no leading or trailing zeros
        int _iPoint;            // position of the decimal point relative to the first digit
    };

    // Enough digits for the exact expansion of every double (at most 767 significant).
    constexpr int EXACT_DIGITS = 800;
    // Digits of the quick first try; correctly rounded, so they decide every rounding at an
    // earlier digit except a seeming tie.
    constexpr int QUICK_DIGITS = 40;

    SDecimal Digits(double fValue, int iDigits)
    {
        SDecimal decimal{std::string(), 0};
        if (fValue == 0.0)
            return decimal;
        char aBuffer[EXACT_DIGITS + 32];
        const std::to_chars_result result = std::to_chars(aBuffer, aBuffer + sizeof(aBuffer), fValue, std::chars_format::scientific, iDigits - 1);
        const std::string sText(aBuffer, result.ptr);
        const std::size_t iE = sText.find('e');
        std::string sDigits;
        for (std::size_t i = 0; i < iE; ++i)
        {
            if (sText[i] != '.')
                sDigits += sText[i];
        }
        const int iExponent = std::atoi(sText.c_str() + iE + 1);
        while (!sDigits.empty() && sDigits.back() == '0')
            sDigits.pop_back();
        decimal._sDigits = sDigits;
        decimal._iPoint = iExponent + 1;
        return decimal;
    }

    // The digits of fValue, exact wherever rounding to the number of digits that keep
    // answers (counted from the first digit; it may depend on the point) needs them.
    template <typename TKeep>
    SDecimal DigitsFor(double fValue, TKeep keep)
    {
        SDecimal decimal = Digits(fValue, QUICK_DIGITS);
        const int iKeep = keep(decimal);
        const bool bSeemingTie = static_cast<int>(decimal._sDigits.size()) == iKeep + 1 && decimal._sDigits.back() == '5';
        if (iKeep >= QUICK_DIGITS - 1 || bSeemingTie)
            decimal = Digits(fValue, EXACT_DIGITS);
        return decimal;
    }

    // Keeps the first iCount digits, rounding half away from zero; may carry into a new
    // leading digit. A count of 0 or less keeps nothing but a possible carry.
    void RoundDigits(SDecimal& decimal, int iCount)
    {
        if (iCount >= static_cast<int>(decimal._sDigits.size()))
            return;
        if (iCount < 0)
        {
            decimal._sDigits.clear();
            return;
        }
        const bool bUp = decimal._sDigits[static_cast<std::size_t>(iCount)] >= '5';
        decimal._sDigits.resize(static_cast<std::size_t>(iCount));
        if (bUp)
        {
            int i = iCount - 1;
            while (i >= 0 && decimal._sDigits[static_cast<std::size_t>(i)] == '9')
            {
                decimal._sDigits[static_cast<std::size_t>(i)] = '0';
                --i;
            }
            if (i >= 0)
                ++decimal._sDigits[static_cast<std::size_t>(i)];
            else
            {
                decimal._sDigits.insert(decimal._sDigits.begin(), '1');
                ++decimal._iPoint;
            }
        }
        while (!decimal._sDigits.empty() && decimal._sDigits.back() == '0')
            decimal._sDigits.pop_back();
        if (decimal._sDigits.empty())
            decimal._iPoint = 0;
    }

    // The digit at position iIndex of 0.D x 10^iPoint counted from the first digit; '0'
    // outside the stored digits.
    char DigitAt(const SDecimal& decimal, int iIndex)
    {
        if (iIndex < 0 || iIndex >= static_cast<int>(decimal._sDigits.size()))
            return '0';
        return decimal._sDigits[static_cast<std::size_t>(iIndex)];
    }

    bool FormatSpecial(double fValue, std::string& sOut)
    {
        if (std::isnan(fValue))
        {
            sOut = std::signbit(fValue) ? "-nan" : "nan";
            return true;
        }
        if (std::isinf(fValue))
        {
            sOut = fValue < 0 ? "-inf" : "inf";
            return true;
        }
        return false;
    }

    // Fixed notation with exactly iPrecision digits after the point, no point for 0.
    std::string FormatFixed(double fValue, int iPrecision)
    {
        std::string sOut;
        if (FormatSpecial(fValue, sOut))
            return sOut;
        if (iPrecision < 0)
            iPrecision = 0;
        SDecimal decimal = DigitsFor(std::fabs(fValue), [iPrecision](const SDecimal& d) { return d._iPoint + iPrecision; });
        RoundDigits(decimal, decimal._iPoint + iPrecision);
        if (std::signbit(fValue))
            sOut += '-';
        if (decimal._iPoint <= 0)
            sOut += '0';
        else
        {
            for (int i = 0; i < decimal._iPoint; ++i)
                sOut += DigitAt(decimal, i);
        }
        if (iPrecision > 0)
        {
            sOut += '.';
            for (int i = 0; i < iPrecision; ++i)
                sOut += DigitAt(decimal, decimal._iPoint + i);
        }
        return sOut;
    }

    // The general format of a default output stream: six significant digits, trailing zeros
    // and a trailing point dropped, exponent form below 1e-4 and from 1e6 up.
    std::string FormatGeneral(double fValue)
    {
        constexpr int PRECISION = 6;
        std::string sOut;
        if (FormatSpecial(fValue, sOut))
            return sOut;
        if (std::signbit(fValue))
            sOut += '-';
        SDecimal decimal = DigitsFor(std::fabs(fValue), [](const SDecimal&) { return PRECISION; });
        if (decimal._sDigits.empty())
            return sOut + "0";
        RoundDigits(decimal, PRECISION);
        const int iExponent = decimal._iPoint - 1;
        const int iCount = static_cast<int>(decimal._sDigits.size());
        if (iExponent < -4 || iExponent >= PRECISION)
        {
            sOut += decimal._sDigits[0];
            if (iCount > 1)
            {
                sOut += '.';
                sOut.append(decimal._sDigits, 1, std::string::npos);
            }
            sOut += iExponent < 0 ? "e-" : "e+";
            const int iMagnitude = iExponent < 0 ? -iExponent : iExponent;
            if (iMagnitude < 10)
                sOut += '0';
            sOut += std::to_string(iMagnitude);
            return sOut;
        }
        if (decimal._iPoint <= 0)
        {
            sOut += "0.";
            sOut.append(static_cast<std::size_t>(-decimal._iPoint), '0');
            sOut += decimal._sDigits;
            return sOut;
        }
        for (int i = 0; i < decimal._iPoint; ++i)
            sOut += DigitAt(decimal, i);
        if (iCount > decimal._iPoint)
        {
            sOut += '.';
            sOut.append(decimal._sDigits, static_cast<std::size_t>(decimal._iPoint), std::string::npos);
        }
        return sOut;
    }

    template <typename T>
    std::string FormatInteger(T iValue)
    {
        char aBuffer[32];
        const std::to_chars_result result = std::to_chars(aBuffer, aBuffer + sizeof(aBuffer), iValue);
        return std::string(aBuffer, result.ptr);
    }

    bool IsCSpace(char c)
    {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    }

    bool IsDigit(char c)
    {
        return c >= '0' && c <= '9';
    }

    // The leading number text a stream would take: white space skipped, an optional sign,
    // digits, and for floating numbers a point, more digits and an exponent whose 'e' is
    // only taken when digits follow it. Returns false when no digit is there.
    bool ScanNumber(const std::string& sText, bool bFloating, bool& bNegative, std::string& sNumber)
    {
        std::size_t i = 0;
        const std::size_t n = sText.size();
        while (i < n && IsCSpace(sText[i]))
            ++i;
        bNegative = false;
        if (i < n && (sText[i] == '+' || sText[i] == '-'))
        {
            bNegative = sText[i] == '-';
            ++i;
        }
        const std::size_t iStart = i;
        bool bDigits = false;
        while (i < n && IsDigit(sText[i]))
        {
            ++i;
            bDigits = true;
        }
        if (bFloating)
        {
            if (i < n && sText[i] == '.')
            {
                ++i;
                while (i < n && IsDigit(sText[i]))
                {
                    ++i;
                    bDigits = true;
                }
            }
            if (bDigits && i < n && (sText[i] == 'e' || sText[i] == 'E'))
            {
                std::size_t j = i + 1;
                if (j < n && (sText[j] == '+' || sText[j] == '-'))
                    ++j;
                if (j < n && IsDigit(sText[j]))
                {
                    while (j < n && IsDigit(sText[j]))
                        ++j;
                    i = j;
                }
            }
        }
        if (!bDigits)
            return false;
        sNumber.assign(sText, iStart, i - iStart);
        return true;
    }

    // Whether an unsigned decimal text that overflowed is large (true) or tiny (false).
    bool IsLargeMagnitude(const std::string& sNumber)
    {
        int iPosition = 0;      // decimal exponent of the first non-zero digit, plus one
        bool bSeenNonZero = false;
        bool bAfterPoint = false;
        std::size_t i = 0;
        for (; i < sNumber.size() && sNumber[i] != 'e' && sNumber[i] != 'E'; ++i)
        {
            const char c = sNumber[i];
            if (c == '.')
            {
                bAfterPoint = true;
                continue;
            }
            if (!bSeenNonZero)
            {
                if (c != '0')
                {
                    bSeenNonZero = true;
                    if (!bAfterPoint)
                        ++iPosition;
                }
                else if (bAfterPoint)
                    --iPosition;
            }
            else if (!bAfterPoint)
                ++iPosition;
        }
        long iExponent = 0;
        if (i < sNumber.size())
            iExponent = std::strtol(sNumber.c_str() + i + 1, nullptr, 10);
        return static_cast<long>(iPosition) + iExponent > 0;
    }

    template <typename T>
    T ParseFloating(const std::string& sText)
    {
        bool bNegative = false;
        std::string sNumber;
        if (!ScanNumber(sText, true, bNegative, sNumber))
            return T(0);
        T fValue = T(0);
        const std::from_chars_result result = std::from_chars(sNumber.data(), sNumber.data() + sNumber.size(), fValue);
        if (result.ec == std::errc::result_out_of_range)
            fValue = IsLargeMagnitude(sNumber) ? std::numeric_limits<T>::max() : T(0);
        else if (result.ec != std::errc())
            return T(0);
        return bNegative ? -fValue : fValue;
    }

    bool IsInSet(char c, const std::string& sSet)
    {
        return sSet.find(c) != std::string::npos;
    }
}

CString::CString() = default;

CString::CString(const char* pText) : _sText(pText != nullptr ? pText : "") {}

CString::CString(const char* pText, std::size_t iLength) : _sText(pText, iLength) {}

CString::CString(const std::string& sText) : _sText(sText) {}

CString::CString(const wchar_t* pText)
{
    if (pText == nullptr)
        return;
    for (const wchar_t* p = pText; *p != 0; ++p)
        _sText += static_cast<char>(static_cast<unsigned char>(static_cast<unsigned int>(*p) & 0xFFu));
}

CString::CString(const std::wstring& sText)
{
    std::string sBuffer(sText.size() + 1, '\0');
    std::wcstombs(sBuffer.data(), sText.c_str(), sText.size());
    // The buffer stays zeroed past what was converted, also after a failed conversion.
    _sText.assign(sBuffer.c_str());
}

CString::CString(const wchar_t* pText, std::size_t iLength)
    : CString(pText != nullptr ? std::wstring(pText, iLength) : std::wstring())
{
}

CString::CString(int iValue) : _sText(FormatInteger(iValue)) {}
CString::CString(unsigned int iValue) : _sText(FormatInteger(iValue)) {}
CString::CString(unsigned short iValue) : _sText(FormatInteger(static_cast<unsigned int>(iValue))) {}
CString::CString(char cValue) : _sText(1, cValue) {}
CString::CString(float fValue) : _sText(FormatGeneral(static_cast<double>(fValue))) {}
CString::CString(double fValue) : _sText(FormatGeneral(fValue)) {}
CString::CString(float fValue, int iPrecision) : _sText(FormatFixed(static_cast<double>(fValue), iPrecision)) {}

CString::CString(const CFixedPoint& fValue)
    : _sText(FormatGeneral(static_cast<double>(static_cast<float>(fValue.ToDouble()))))
{
}

CString::CString(const CFixedPoint& fValue, int iPrecision)
    : _sText(FormatFixed(static_cast<double>(static_cast<float>(fValue.ToDouble())), iPrecision))
{
}

const CString& CString::GetDefaultStaticObject()
{
    static const CString s_sEmpty;
    return s_sEmpty;
}

bool CString::IsBlank() const
{
    return _sText.find_first_not_of(' ') == std::string::npos;
}

void CString::Reserve(std::size_t iCount)
{
    _sText.reserve(iCount);
}

CString CString::Copy() const
{
    return *this;
}

CString& CString::operator+=(const CString& sOther)
{
    _sText += sOther._sText;
    return *this;
}

std::size_t CString::Find(char c, std::size_t iStart) const
{
    return _sText.find(c, iStart);
}

std::size_t CString::Find(const CString& sText, std::size_t iStart) const
{
    return _sText.find(sText._sText, iStart);
}

std::size_t CString::ReverseFind(char c, int iLimit) const
{
    if (_sText.empty())
        return npos;
    if (iLimit < 0)
        return _sText.rfind(c);
    const std::size_t iEnd = std::min(static_cast<std::size_t>(iLimit), _sText.size());
    if (iEnd == 0)
        return npos;
    return _sText.rfind(c, iEnd - 1);
}

int CString::FindOutside(char c, std::size_t iStart, const CString& sOpen, const CString& sClose) const
{
    if (iStart >= _sText.size())
        return -1;
    int iDepth = 0;
    for (std::size_t i = iStart; i < _sText.size(); ++i)
    {
        const char x = _sText[i];
        if (iDepth == 0 && x == c)
            return static_cast<int>(i);
        if ((iDepth & 1) == 0)
        {
            if (IsInSet(x, sOpen._sText))
                ++iDepth;
            else if (IsInSet(x, sClose._sText))
                --iDepth;
        }
        else
        {
            if (IsInSet(x, sClose._sText))
                --iDepth;
            else if (IsInSet(x, sOpen._sText))
                ++iDepth;
        }
    }
    return -1;
}

CString CString::SubString(std::size_t iStart, std::size_t iEnd) const
{
    // A start past the end is a caller's error; answer empty rather than throw.
    if (iStart >= _sText.size())
        return CString();
    const std::size_t iClamped = std::min(iEnd, _sText.size());
    // Below the start, the unsigned difference reaches past the end: the rest of the string.
    return CString(_sText.substr(iStart, iClamped - iStart));
}

CString CString::Trim() const
{
    static const char* const TRIMMED = "\n\t ";
    const std::size_t iFirst = _sText.find_first_not_of(TRIMMED);
    const std::size_t iLast = _sText.find_last_not_of(TRIMMED);
    if (iFirst == std::string::npos || iLast == std::string::npos)
        return *this;
    return CString(_sText.substr(iFirst, iLast - iFirst + 1));
}

std::vector<CString> CString::Split(char cSeparator) const
{
    std::vector<CString> aFields;
    std::size_t iCurrent = 0;
    for (;;)
    {
        const std::size_t k = Find(cSeparator, iCurrent);
        if (k == npos)
        {
            aFields.push_back(CString(_sText.substr(iCurrent)));
            return aFields;
        }
        aFields.push_back(CString(_sText.substr(iCurrent, k - iCurrent)));
        iCurrent = k + 1;
    }
}

std::vector<CString> CString::SplitOutside(char cSeparator, const CString& sOpen, const CString& sClose) const
{
    std::vector<CString> aFields;
    std::size_t iCurrent = 0;
    for (;;)
    {
        const int k = FindOutside(cSeparator, iCurrent, sOpen, sClose);
        if (k < 0)
        {
            aFields.push_back(CString(_sText.substr(iCurrent)));
            return aFields;
        }
        const std::size_t iK = static_cast<std::size_t>(k);
        aFields.push_back(CString(_sText.substr(iCurrent, iK - iCurrent)));
        iCurrent = iK + 1;
    }
}

void CString::ReplaceChar(char cFrom, char cTo)
{
    for (char& c : _sText)
    {
        if (c == cFrom)
            c = cTo;
    }
}

bool CString::Replace(const CString& sFind, const CString& sWith)
{
    const std::size_t i = _sText.find(sFind._sText);
    if (i == std::string::npos)
        return false;
    _sText.replace(i, sFind._sText.size(), sWith._sText);
    return true;
}

bool CString::ReplaceAll(const CString& sFind, const CString& sWith)
{
    // An empty text would match between every two characters without end.
    if (sFind._sText.empty())
        return false;
    std::size_t i = _sText.find(sFind._sText);
    if (i == std::string::npos)
        return false;
    std::string sResult;
    std::size_t iFrom = 0;
    while (i != std::string::npos)
    {
        sResult.append(_sText, iFrom, i - iFrom);
        sResult += sWith._sText;
        iFrom = i + sFind._sText.size();
        i = _sText.find(sFind._sText, iFrom);
    }
    sResult.append(_sText, iFrom, std::string::npos);
    _sText.swap(sResult);
    return true;
}

// tolower and toupper of the C locale, written out so that no locale can change them.
void CString::ToLower()
{
    for (char& c : _sText)
    {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
}

void CString::ToUpper()
{
    for (char& c : _sText)
    {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
}

void CString::CapitalizeWords()
{
    for (std::size_t i = 0; i < _sText.size(); ++i)
    {
        char& c = _sText[i];
        if ((i == 0 || _sText[i - 1] == ' ') && c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
}

int CString::ToInt() const
{
    bool bNegative = false;
    std::string sNumber;
    if (!ScanNumber(_sText, false, bNegative, sNumber))
        return 0;
    // Read the magnitude wide so that INT_MIN and overflow are handled without UB; an
    // overflowing text clamps as a stream does.
    unsigned long long iMagnitude = 0;
    const std::from_chars_result result = std::from_chars(sNumber.data(), sNumber.data() + sNumber.size(), iMagnitude);
    const unsigned long long iLimit = bNegative ? static_cast<unsigned long long>(INT_MAX) + 1u : static_cast<unsigned long long>(INT_MAX);
    if (result.ec != std::errc() || iMagnitude > iLimit)
        return bNegative ? INT_MIN : INT_MAX;
    if (bNegative)
        return static_cast<int>(0u - static_cast<unsigned int>(iMagnitude));
    return static_cast<int>(iMagnitude);
}

float CString::ToFloat() const
{
    return ParseFloating<float>(_sText);
}

double CString::ToDouble() const
{
    return ParseFloating<double>(_sText);
}

std::uint32_t CString::Hash() const
{
    std::uint32_t h = 0;
    for (const char c : _sText)
    {
        // Each byte as a signed 8-bit value, widened with its sign.
        const std::int32_t iSigned = static_cast<std::int8_t>(static_cast<unsigned char>(c));
        h = (h + static_cast<std::uint32_t>(iSigned)) * 61u;
    }
    return h;
}

bool operator==(const CString& sLeft, const CString& sRight)
{
    return sLeft.ToStdString() == sRight.ToStdString();
}

bool operator!=(const CString& sLeft, const CString& sRight)
{
    return sLeft.ToStdString() != sRight.ToStdString();
}

bool operator<(const CString& sLeft, const CString& sRight)
{
    return sLeft.ToStdString() < sRight.ToStdString();
}

CString operator+(const CString& sLeft, const CString& sRight)
{
    return CString(sLeft.ToStdString() + sRight.ToStdString());
}

CString operator+(const char* pLeft, const CString& sRight)
{
    return CString(pLeft) + sRight;
}

CString operator+(const CString& sLeft, const char* pRight)
{
    return sLeft + CString(pRight);
}

std::ostream& operator<<(std::ostream& stream, const CString& sText)
{
    // Names, chat and file text reach log lines as strings: there they cannot break the line
    // nor make it huge.
    if (dynamic_cast<CLogStream*>(&stream) != nullptr)
    {
        const std::string sEscaped = QuoteLogText(sText.ToStdString());
        return stream.write(sEscaped.data(), static_cast<std::streamsize>(sEscaped.size()));
    }
    return stream.write(sText.CStr(), static_cast<std::streamsize>(sText.Length()));
}
