#include "foundation/token.h"

#include "foundation/keywordindex.h"

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace
{
    // Number texts are read and written in the C locale whatever the process's locale is;
    // the switch is per thread and costs a pointer swap.
    class CCLocaleScope
    {
    public:
        CCLocaleScope() : _pPrevious(uselocale(GetCLocale())) {}
        ~CCLocaleScope() { uselocale(_pPrevious); }
        CCLocaleScope(const CCLocaleScope&) = delete;
        CCLocaleScope& operator=(const CCLocaleScope&) = delete;

    private:
        static locale_t GetCLocale()
        {
            static const locale_t s_pLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
            return s_pLocale;
        }

        locale_t _pPrevious;    // restored on leaving
    };

    template <typename... TArgs>
    CString Format(const char* pFormat, TArgs... args)
    {
        CCLocaleScope scope;
        char aBuffer[64];
        const int iLength = std::snprintf(aBuffer, sizeof(aBuffer), pFormat, args...);
        if (iLength < 0)
            return CString();
        if (static_cast<std::size_t>(iLength) < sizeof(aBuffer))
            return CString(aBuffer, static_cast<std::size_t>(iLength));
        // "%f" of a large float needs more than 64 characters.
        std::string sLong(static_cast<std::size_t>(iLength) + 1, '\0');
        std::snprintf(sLong.data(), sLong.size(), pFormat, args...);
        sLong.resize(static_cast<std::size_t>(iLength));
        return CString(sLong);
    }

    // The plain decimals that the writers write and data files hold are converted here
    // rather than by the C library's scans, which cost a locale switch and a format parse
    // each. Each function below either answers exactly what the scan answers, or false when
    // the text has another form (a blank, a hexadecimal or octal prefix, an exponent, more
    // digits than it takes exactly): the caller asks the scan then.

    bool IsDigit(char c)
    {
        return c >= '0' && c <= '9';
    }

    bool IsAsciiAlnum(char c)
    {
        return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }

    // 18 digits never overflow 64 bits, so the C library's long gives the same value.
    constexpr int MAX_EXACT_DIGITS = 18;

    // An optional sign and 1 to 18 decimal digits, ended by any other character: the value
    // "%u" and strtol in base 10 read (leading zeros are decimal there). For "%i"
    // (bLeadingZeroIsDecimal false) a 0 before a digit or an x makes octal or hexadecimal,
    // which the scan decides; a lone 0 is 0 either way.
    bool ScanPlainInteger(const char* p, bool bLeadingZeroIsDecimal, std::int64_t& iOut)
    {
        bool bNegative = false;
        if (*p == '-' || *p == '+')
            bNegative = *p++ == '-';
        if (!IsDigit(*p) || (*p == '0' && !bLeadingZeroIsDecimal && (IsDigit(p[1]) || p[1] == 'x' || p[1] == 'X')))
            return false;
        std::int64_t iValue = 0;
        int iDigits = 0;
        for (; IsDigit(*p); ++p)
        {
            if (++iDigits > MAX_EXACT_DIGITS)
                return false;
            iValue = iValue * 10 + (*p - '0');
        }
        iOut = bNegative ? -iValue : iValue;
        return true;
    }

    // An optional sign, digits with at most one '.' (at least one digit), ended by a
    // character that cannot continue a number (no letter: an exponent, "inf", a hexadecimal
    // form). The value is exactly iMantissa / 10^iScale, iMantissa below 2^53.
    struct SPlainDecimal
    {
        bool _bNegative;
        std::uint64_t _iMantissa;
        int _iScale;
    };

    bool ScanPlainDecimal(const char* p, SPlainDecimal& out)
    {
        out._bNegative = false;
        if (*p == '-' || *p == '+')
            out._bNegative = *p++ == '-';
        std::uint64_t iMantissa = 0;
        int iSignificant = 0;
        int iScale = 0;
        bool bDigit = false;
        bool bPoint = false;
        for (;; ++p)
        {
            if (IsDigit(*p))
            {
                bDigit = true;
                if (iMantissa != 0 || *p != '0')
                {
                    if (++iSignificant > 19)
                        return false;
                    iMantissa = iMantissa * 10 + static_cast<std::uint64_t>(*p - '0');
                }
                if (bPoint)
                    ++iScale;
            }
            else if (*p == '.' && !bPoint)
                bPoint = true;
            else
                break;
        }
        if (!bDigit || IsAsciiAlnum(*p) || iMantissa > (std::uint64_t(1) << 53) || iScale > 22)
            return false;
        out._iMantissa = iMantissa;
        out._iScale = iScale;
        return true;
    }

    // Both operands are exact doubles (10^22 is the last power of ten that is), so the one
    // correctly rounded division is the correctly rounded value of the text, as strtod's.
    double ExactQuotient(const SPlainDecimal& decimal)
    {
        static constexpr double c_aPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11,
                                                 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        const double fValue = static_cast<double>(decimal._iMantissa) / c_aPowers[decimal._iScale];
        return decimal._bNegative ? -fValue : fValue;
    }

    // The float nearest to the text, as strtof rounds it. Rounding the correctly rounded
    // double again to float gives the same float unless that double lies exactly halfway
    // between two floats; that case, and the range of subnormal and huge floats, is left
    // to the scan.
    bool NearestFloat(const SPlainDecimal& decimal, float& fOut)
    {
        const double fValue = ExactQuotient(decimal);
        if (decimal._iMantissa == 0)
        {
            fOut = static_cast<float>(fValue);
            return true;
        }
        const std::uint64_t iBits = std::bit_cast<std::uint64_t>(fValue);
        const int iExponent = static_cast<int>((iBits >> 52) & 0x7FF) - 1023;
        constexpr std::uint64_t HALF = std::uint64_t(1) << 28;  // the first bit below a float's 24
        if (iExponent < -126 || iExponent > 126 || (iBits & (2 * HALF - 1)) == HALF)
            return false;
        fOut = static_cast<float>(fValue);
        return true;
    }

    // What "%f" reads back from the CString of a float (six significant digits, a tie
    // rounded away from zero, then the float nearest to those digits), computed from the
    // value exactly in 128 bits for the floats from 1e-16 to 1e15; false for the others and
    // for ties of the last rounding, where the text is made and read instead.
    bool FloatThroughItsText(float fValue, float& fOut)
    {
        if (fValue == 0.0f)
        {
            fOut = fValue;      // "0" and "-0"
            return true;
        }
        const double fMagnitude = std::fabs(static_cast<double>(fValue));
        if (!(fMagnitude >= 1e-16 && fMagnitude <= 1e15))
            return false;
        // The magnitude is iMantissa * 2^iExponent exactly: a float has 24 bits.
        int iExponent = 0;
        const std::uint64_t iMantissa = static_cast<std::uint64_t>(std::ldexp(std::frexp(fMagnitude, &iExponent), 24));
        iExponent -= 24;
        // Six digits: 10^5 <= magnitude * 10^iScale < 10^6, the logarithm's guess corrected.
        int iScale = 5 - static_cast<int>(std::floor(std::log10(fMagnitude)));
        for (int iTry = 0; iTry < 3; ++iTry)
        {
            unsigned __int128 iNumerator = iMantissa;
            unsigned __int128 iDenominator = 1;
            for (int i = 0; i < iScale; ++i)
                iNumerator *= 10;
            for (int i = 0; i > iScale; --i)
                iDenominator *= 10;
            if (iExponent >= 0)
                iNumerator <<= iExponent;
            else
                iDenominator <<= -iExponent;
            unsigned __int128 iDigits = iNumerator / iDenominator;
            if (iDigits >= 1000000)
            {
                --iScale;
                continue;
            }
            if (iDigits < 100000)
            {
                ++iScale;
                continue;
            }
            if (2 * (iNumerator % iDenominator) >= iDenominator)
                ++iDigits;
            if (iScale > 22)
                return false;
            if (iScale >= 0)
                return NearestFloat(SPlainDecimal{fValue < 0.0f, static_cast<std::uint64_t>(iDigits), iScale}, fOut);
            // Whole digits followed by zeros: an integer below 2^53, exact in a double.
            std::uint64_t iWhole = static_cast<std::uint64_t>(iDigits);
            for (int i = 0; i > iScale; --i)
                iWhole *= 10;
            fOut = static_cast<float>(fValue < 0.0f ? -static_cast<double>(iWhole) : static_cast<double>(iWhole));
            return true;
        }
        return false;
    }

    bool EqualsNoCase(const CString& sText, const char* pWord)
    {
        std::size_t i = 0;
        for (; pWord[i] != '\0'; ++i)
        {
            if (i >= sText.Length())
                return false;
            char c = sText.GetAt(i);
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
            if (c != pWord[i])
                return false;
        }
        return i == sText.Length();
    }
}

CToken::CToken() : _iKind(_TOKEN_NONE_), _ePending(_PENDING_NONE_), _iValue(0), _pView(nullptr) {}

CToken::CToken(std::uint32_t iValue)
    : _iKind(_TOKEN_UNSIGNED_), _ePending(_PENDING_NONE_), _iValue(0), _pView(nullptr), _sText(static_cast<unsigned int>(iValue))
{
}

// The text waits until asked for: a binary writer takes the value as it is.
CToken::CToken(std::int32_t iValue)
    : _iKind(_TOKEN_NUMBER_), _ePending(_PENDING_INT_), _iValue(static_cast<std::uint32_t>(iValue)), _pView(nullptr)
{
}

CToken::CToken(float fValue)
    : _iKind(_TOKEN_FLOAT_), _ePending(_PENDING_NONE_), _iValue(0), _pView(nullptr), _sText(Format("%f", static_cast<double>(fValue)))
{
}

CToken::CToken(bool bValue) : _iKind(_TOKEN_BOOL_), _ePending(_PENDING_NONE_), _iValue(0), _pView(nullptr), _sText(bValue ? "yes" : "no") {}

CToken::CToken(const CString& sText) : _iKind(_TOKEN_STRING_), _ePending(_PENDING_NONE_), _iValue(0), _pView(nullptr), _sText(sText) {}

CToken::CToken(const char* pText) : _iKind(_TOKEN_STRING_), _ePending(_PENDING_NONE_), _iValue(0), _pView(nullptr), _sText(pText) {}

CToken::CToken(std::uint32_t iKind, const CString& sText) : _iKind(iKind), _ePending(_PENDING_NONE_), _iValue(0), _pView(nullptr), _sText(sText) {}

CToken::CToken(const CToken& other)
    : _iKind(other._iKind), _ePending(other._ePending), _iValue(other._iValue), _pView(nullptr),
      _sText(other._ePending == _PENDING_NONE_ ? other._sText : CString())
{
    // A copy may outlive the bytes a view sees.
    if (_ePending == _PENDING_VIEW_)
    {
        _sText.Assign(other._pView, other._iValue);
        _ePending = _PENDING_NONE_;
    }
}

void CToken::CopyText(const CToken& other)
{
    if (other._ePending == _PENDING_VIEW_)
    {
        _sText.Assign(other._pView, other._iValue);
        _ePending = _PENDING_NONE_;
    }
    else if (this != &other)
        _sText = other._sText;
}

void CToken::SetFloat(float fValue)
{
    _iKind = _TOKEN_FLOAT_;
    _iValue = std::bit_cast<std::uint32_t>(fValue);
    _ePending = _PENDING_FLOAT_;
}

void CToken::MakeText() const
{
    switch (_ePending)
    {
    case _PENDING_KEYWORD_: _sText = KeywordToText(_iKind); break;
    case _PENDING_INT_: _sText = CString(static_cast<int>(static_cast<std::int32_t>(_iValue))); break;
    case _PENDING_FLOAT_: _sText = CString(std::bit_cast<float>(_iValue)); break;
    case _PENDING_VIEW_: _sText.Assign(_pView, _iValue); break;
    case _PENDING_NONE_: break;
    }
    _ePending = _PENDING_NONE_;
}

// A text with an embedded zero converts only up to it, as the C scan sees it.
bool CToken::GetInt(std::int32_t& iOut) const
{
    // "%d" of a value reads back as the value.
    if (_ePending == _PENDING_INT_)
    {
        iOut = static_cast<std::int32_t>(_iValue);
        return true;
    }
    const char* pText = GetText().CStr();
    std::int64_t iValue = 0;
    if (ScanPlainInteger(pText, false, iValue))
    {
        // The scan's long narrowed to int, as the C library stores it.
        iOut = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(iValue)));
        return true;
    }
    CCLocaleScope scope;
    int iScanned = 0;
    const int iResult = std::sscanf(pText, "%i", &iScanned);
    if (iResult == 0)
        return false;
    if (iResult > 0)
        iOut = iScanned;
    return true;
}

bool CToken::GetUnsigned(std::uint32_t& iOut) const
{
    // "%u" of a negative text wraps: "-1" is 4294967295, the value's own bits.
    if (_ePending == _PENDING_INT_)
    {
        iOut = _iValue;
        return true;
    }
    const char* pText = GetText().CStr();
    std::int64_t iValue = 0;
    if (ScanPlainInteger(pText, true, iValue))
    {
        iOut = static_cast<std::uint32_t>(static_cast<std::uint64_t>(iValue));
        return true;
    }
    CCLocaleScope scope;
    unsigned iScanned = 0;
    const int iResult = std::sscanf(pText, "%u", &iScanned);
    if (iResult == 0)
        return false;
    if (iResult > 0)
        iOut = iScanned;
    return true;
}

bool CToken::GetUnsignedShort(std::uint16_t& iOut) const
{
    std::uint32_t iValue = 0;
    if (_ePending == _PENDING_INT_)
        iValue = _iValue;
    else
    {
        const char* pText = GetText().CStr();
        std::int64_t iPlain = 0;
        if (ScanPlainInteger(pText, true, iPlain))
            iValue = static_cast<std::uint32_t>(static_cast<std::uint64_t>(iPlain));
        else
        {
            CCLocaleScope scope;
            unsigned iScanned = 0;
            const int iResult = std::sscanf(pText, "%u", &iScanned);
            iOut = iResult > 0 ? static_cast<std::uint16_t>(iScanned & 0xFFFFu) : 0;
            return iResult != 0;
        }
    }
    iOut = static_cast<std::uint16_t>(iValue & 0xFFFFu);
    return true;
}

bool CToken::GetFloat(float& fOut) const
{
    // The nearest float to an integer is the integer rounded to float.
    if (_ePending == _PENDING_INT_)
    {
        fOut = static_cast<float>(static_cast<std::int32_t>(_iValue));
        return true;
    }
    if (_ePending == _PENDING_FLOAT_ && FloatThroughItsText(std::bit_cast<float>(_iValue), fOut))
        return true;
    const char* pText = GetText().CStr();
    SPlainDecimal decimal;
    if (ScanPlainDecimal(pText, decimal) && NearestFloat(decimal, fOut))
        return true;
    CCLocaleScope scope;
    float fValue = 0.0f;
    const int iResult = std::sscanf(pText, "%f", &fValue);
    if (iResult == 0)
        return false;
    if (iResult > 0)
        fOut = fValue;
    return true;
}

bool CToken::GetBool(bool& bOut) const
{
    // No "%d" text is yes or no.
    if (_ePending == _PENDING_INT_)
        return false;
    const CString& sText = GetText();
    if (EqualsNoCase(sText, "yes"))
    {
        bOut = true;
        return true;
    }
    if (EqualsNoCase(sText, "no"))
    {
        bOut = false;
        return true;
    }
    return false;
}

bool CToken::GetString(CString& sOut) const
{
    sOut = GetText();
    return true;
}

int CToken::ToInt() const
{
    if (_ePending == _PENDING_INT_)
        return static_cast<std::int32_t>(_iValue);
    const char* pText = GetText().CStr();
    std::int64_t iValue = 0;
    if (ScanPlainInteger(pText, true, iValue))
        return static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(iValue))));
    CCLocaleScope scope;
    // atoi of a number that does not fit is undefined; strtol's clamped value, narrowed,
    // is what atoi gives on this C library.
    return static_cast<int>(std::strtol(pText, nullptr, 10));
}

bool CToken::FloatThroughFixedText(float fValue, float& fOut)
{
    // Below 2^33 the value times 10^6 needs at most 24 + 20 bits: the product is exact, and
    // rounding it to an integer ties to even as "%f" does. The digits make an integer below
    // 2^53, so the text reads back as that integer over 10^6, correctly rounded, with the
    // sign the text shows ("-0.000000" for a negative value that rounds to nothing).
    const double fWide = static_cast<double>(fValue);
    const double fMagnitude = std::fabs(fWide);
    if (!(fMagnitude < 8589934592.0))
        return false;
    const double fDigits = std::nearbyint(fMagnitude * 1e6);
    const double fRead = fDigits / 1e6;
    fOut = static_cast<float>(std::signbit(fWide) ? -fRead : fRead);
    return true;
}

double CToken::ToDouble() const
{
    if (_ePending == _PENDING_INT_)
        return static_cast<double>(static_cast<std::int32_t>(_iValue));
    const char* pText = GetText().CStr();
    SPlainDecimal decimal;
    if (ScanPlainDecimal(pText, decimal))
        return ExactQuotient(decimal);
    CCLocaleScope scope;
    return std::strtod(pText, nullptr);
}
