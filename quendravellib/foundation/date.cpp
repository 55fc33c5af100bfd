#include "foundation/date.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <vector>

#include "foundation/languagesetting.h"
#include "foundation/text.h"
#include "foundation/textform.h"

namespace
{
    const CLanguageSetting* s_pLanguage = nullptr;  // not owned

    CTextForm GetLanguageForm()
    {
        if (s_pLanguage != nullptr)
            return s_pLanguage->GetForm();
        static const CLanguageSetting s_english;
        return s_english.GetForm();
    }

    // One buffer, no temporary strings: every save writes dates by the thousand.
    CString NumbersJoined(int iYear, int iMonth, int iDay, char cSeparator)
    {
        // Eleven characters hold any int.
        char aBuffer[3 * 12];
        char* p = std::to_chars(aBuffer, aBuffer + 11, iYear).ptr;
        *p++ = cSeparator;
        p = std::to_chars(p, p + 11, iMonth).ptr;
        *p++ = cSeparator;
        p = std::to_chars(p, p + 11, iDay).ptr;
        return CString(aBuffer, static_cast<std::size_t>(p - aBuffer));
    }

    CString LongMonthName(const CDate& date)
    {
        return date.GetMonthName(false).GetString(GetLanguageForm());
    }
}

// Year 1 set on raw 0, then its first month and day: the raw value of one year. Dates are
// made by the million; the calendar sums of the three setters give this alone.
CDate::CDate()
{
    SetRaw(MICROSECONDS_PER_YEAR);
}

CDate::CDate(const CString& sText)
{
    SetFromText(sText);
}

CDate::CDate(const char* pText)
{
    SetFromText(CString(pText));
}

CDate::CDate(std::uint32_t iLow, std::uint32_t iHigh)
{
    SetStoredValue(static_cast<std::int64_t>((static_cast<std::uint64_t>(iHigh) << 32) | iLow));
}

CDate CDate::FromTotalDays(std::int64_t iDays)
{
    CDate date;
    date.SetTotalDays(iDays);
    return date;
}

int CDate::MonthFromName(const CString& sName)
{
    // Made on first use, so constants built during static initialisation can parse names.
    static const CString s_aNames[12] = { "jan", "feb", "mar", "apr", "may", "jun",
                                          "jul", "aug", "sep", "oct", "nov", "dec" };
    for (int i = 0; i < 12; ++i)
    {
        if (s_aNames[i] == sName)
            return i;
    }
    return -1;
}

void CDate::SetFromText(const CString& sText)
{
    std::vector<CString> vParts = sText.Split('.');
    if (vParts.size() != 3)
        return;
    int iYear = vParts[0].ToInt();
    int iNumber = vParts[1].ToInt();
    // In 64 bits: the texts may hold the smallest integer.
    std::int64_t iDay = static_cast<std::int64_t>(vParts[2].ToInt()) - 1;
    std::int64_t iMonth = iNumber != 0 ? static_cast<std::int64_t>(iNumber) - 1 : MonthFromName(vParts[1]);
    // A month past December would count days beyond the calendar: refuse it like any other
    // month that does not parse.
    if (iMonth < 0 || iMonth >= 12)
        return;
    SetYear(iYear);
    SetMonth(static_cast<int>(iMonth));
    SetDay(static_cast<int>(std::max<std::int64_t>(iDay, INT_MIN)));
}

CString CDate::ToString() const
{
    int iYear = 0, iMonth = 0, iDay = 0;
    GetYearMonthDay(iYear, iMonth, iDay);
    return NumbersJoined(iYear, iMonth + 1, iDay + 1, '.');
}

CString CDate::ToFileString() const
{
    int iYear = 0, iMonth = 0, iDay = 0;
    GetYearMonthDay(iYear, iMonth, iDay);
    return NumbersJoined(iYear, iMonth + 1, iDay + 1, '_');
}

CString CDate::ToLocalizedString() const
{
    return CString(GetDay() + 1) + " " + LongMonthName(*this) + ", " + CString(GetYear());
}

CString CDate::ToLocalizedYearFirst() const
{
    return CString(GetYear()) + " " + LongMonthName(*this) + " " + CString(GetDay() + 1);
}

void CDate::SetLanguageSetting(const CLanguageSetting* pSetting)
{
    s_pLanguage = pSetting;
}
