#include "foundation/token.h"

#include <clocale>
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

CToken::CToken() : _iKind(_TOKEN_NONE_) {}

CToken::CToken(std::uint32_t iValue) : _iKind(_TOKEN_UNSIGNED_), _sText(Format("%u", static_cast<unsigned>(iValue))) {}

CToken::CToken(std::int32_t iValue) : _iKind(_TOKEN_NUMBER_), _sText(Format("%d", static_cast<int>(iValue))) {}

CToken::CToken(float fValue) : _iKind(_TOKEN_FLOAT_), _sText(Format("%f", static_cast<double>(fValue))) {}

CToken::CToken(bool bValue) : _iKind(_TOKEN_BOOL_), _sText(bValue ? "yes" : "no") {}

CToken::CToken(const CString& sText) : _iKind(_TOKEN_STRING_), _sText(sText) {}

CToken::CToken(const char* pText) : _iKind(_TOKEN_STRING_), _sText(pText) {}

CToken::CToken(std::uint32_t iKind, const CString& sText) : _iKind(iKind), _sText(sText) {}

// A text with an embedded zero converts only up to it, as the C scan sees it.
bool CToken::GetInt(std::int32_t& iOut) const
{
    CCLocaleScope scope;
    int iValue = 0;
    const int iResult = std::sscanf(_sText.CStr(), "%i", &iValue);
    if (iResult == 0)
        return false;
    if (iResult > 0)
        iOut = iValue;
    return true;
}

bool CToken::GetUnsigned(std::uint32_t& iOut) const
{
    CCLocaleScope scope;
    unsigned iValue = 0;
    const int iResult = std::sscanf(_sText.CStr(), "%u", &iValue);
    if (iResult == 0)
        return false;
    if (iResult > 0)
        iOut = iValue;
    return true;
}

bool CToken::GetUnsignedShort(std::uint16_t& iOut) const
{
    CCLocaleScope scope;
    unsigned iValue = 0;
    const int iResult = std::sscanf(_sText.CStr(), "%u", &iValue);
    iOut = iResult > 0 ? static_cast<std::uint16_t>(iValue & 0xFFFFu) : 0;
    return iResult != 0;
}

bool CToken::GetFloat(float& fOut) const
{
    CCLocaleScope scope;
    float fValue = 0.0f;
    const int iResult = std::sscanf(_sText.CStr(), "%f", &fValue);
    if (iResult == 0)
        return false;
    if (iResult > 0)
        fOut = fValue;
    return true;
}

bool CToken::GetBool(bool& bOut) const
{
    if (EqualsNoCase(_sText, "yes"))
    {
        bOut = true;
        return true;
    }
    if (EqualsNoCase(_sText, "no"))
    {
        bOut = false;
        return true;
    }
    return false;
}

bool CToken::GetString(CString& sOut) const
{
    sOut = _sText;
    return true;
}

int CToken::ToInt() const
{
    CCLocaleScope scope;
    // atoi of a number that does not fit is undefined; strtol's clamped value, narrowed,
    // is what atoi gives on this C library.
    return static_cast<int>(std::strtol(_sText.CStr(), nullptr, 10));
}

double CToken::ToDouble() const
{
    CCLocaleScope scope;
    return std::strtod(_sText.CStr(), nullptr);
}
