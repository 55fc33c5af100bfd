/*
 * Turns a signed 64-bit count of microseconds into calendar parts and back. The getters divide the
 * raw value down to days and split those with a fixed month table; SetYear, SetMonth and SetDay
 * read the parts they keep, combine them with the new one in ComposeRaw and store the result
 * through SetRaw. Apart from AddMonths, the Add methods work on the raw value directly. FormatDate
 * builds its text from the same getters. WriteMembers and HandleToken exchange the date as year,
 * month and day or as two 32-bit halves, of which the lower must arrive before the upper.
 */
#include "foundation/gregoriandate.h"

#include <sstream>

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/text.h"
#include "foundation/textform.h"
#include "foundation/textrequest.h"

namespace
{
    // The lengths must add up to 365, the year length used everywhere else here; February has 28
    // days in every year.
    constexpr int MONTH_LENGTHS[12] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };

    const char* const MONTH_KEYS[12] = { "January", "February", "March", "April", "May", "June", "July",
                                         "August", "September", "October", "November", "December" };
    const char* const MONTH_SHORT_KEYS[12] = { "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };
    const char* const WEEKDAY_KEYS[7] = { "Monday", "Tuesday", "Wednesday", "Thursday",
                                          "Friday", "Saturday", "Sunday" };
    const char* const WEEKDAY_SHORT_KEYS[7] = { "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun" };

    // The year of a day count: the product is exact at every year boundary for far more
    // years than a date can hold.
    int YearOfDays(std::int64_t iTotalDays)
    {
        // The cast truncates toward zero, so day 364 is in year 0 and day 365 in year 1, while
        // days -364 to -1 also give year 0 and day -365 is the first to give -1.
        return static_cast<int>(static_cast<double>(iTotalDays) * (1.0 / 365.0));
    }

    // Date arithmetic wraps modulo 2^64 rather than overflowing: absurd years from a data
    // file must not be undefined behaviour.
    std::int64_t WrapMul(std::int64_t iLeft, std::int64_t iRight)
    {
        // Unsigned multiplication is defined for every input, where a signed overflow would not
        // be.
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(iLeft) * static_cast<std::uint64_t>(iRight));
    }

    std::int64_t WrapAdd(std::int64_t iLeft, std::int64_t iRight)
    {
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(iLeft) + static_cast<std::uint64_t>(iRight));
    }

    std::int64_t WrapNeg(std::int64_t iValue)
    {
        // The smallest 64-bit value has no positive counterpart and comes back unchanged.
        return static_cast<std::int64_t>(0u - static_cast<std::uint64_t>(iValue));
    }

    // Matches a code written wholly in one case; a mixed form such as "Min" is no code and
    // FormatDate keeps it as text.
    bool IsCode(const std::string& sWord, const char* pLower, const char* pUpper)
    {
        return sWord == pLower || sWord == pUpper;
    }
}

CGregorianDate::CGregorianDate() : _iStaging(0) {}

int CGregorianDate::GetMonthLength(int iMonth)
{
    if (iMonth < 0 || iMonth >= 12)
        return 0;
    return MONTH_LENGTHS[iMonth];
}

bool CGregorianDate::IsLeapYear(int iYear)
{
    return (iYear % 4 == 0 && iYear % 100 != 0) || iYear % 400 == 0;
}

// Index 2 gives 31 + 28 = 59. A negative index gives 0 and one of 12 or more gives 365, since the
// loop stops at either bound.
std::int64_t CGregorianDate::DaysBeforeMonth(int iMonth)
{
    std::int64_t iDays = 0;
    for (int i = 0; i < iMonth && i < 12; ++i)
        iDays += MONTH_LENGTHS[i];
    return iDays;
}

// Builds the size from the year's absolute value and puts the sign on last. Year 2, day 31 gives 2
// * 365 + 31 = 761 days; year -1, day 0 gives -365 days.
std::int64_t CGregorianDate::ComposeRaw(std::int64_t iYear, std::int64_t iDayOfYear, std::int64_t iTimeOfDay)
{
    std::int64_t iAbsYear = iYear < 0 ? -iYear : iYear;
    std::int64_t iDays = WrapAdd(WrapMul(iAbsYear, 365), iDayOfYear);
    std::int64_t iRaw = WrapAdd(WrapMul(iDays, MICROSECONDS_PER_DAY), iTimeOfDay);
    return iYear < 0 ? WrapNeg(iRaw) : iRaw;
}

std::int64_t CGregorianDate::GetTotalMicroseconds() const { return GetRaw(); }
// This and the coarser totals below each divide the one before. Division truncates toward zero, so
// a moment less than one unit before raw 0 counts as 0, not -1.
std::int64_t CGregorianDate::GetTotalMilliseconds() const { return GetTotalMicroseconds() / 1000; }
std::int64_t CGregorianDate::GetTotalSeconds() const { return GetTotalMilliseconds() / 1000; }
std::int64_t CGregorianDate::GetTotalMinutes() const { return GetTotalSeconds() / 60; }
std::int64_t CGregorianDate::GetTotalHours() const { return GetTotalMinutes() / 60; }
std::int64_t CGregorianDate::GetTotalDays() const { return GetTotalHours() / 24; }

// Takes month lengths off until the rest falls below zero. Day 59 leaves 28 after January, 0 after
// February and -31 after March, so it is in month 2. A negative day is below zero at the first
// step and gives month 0.
int CGregorianDate::MonthOfDayOfYear(std::int64_t iDayOfYear)
{
    std::int64_t iLeft = iDayOfYear;
    for (int iMonth = 0; iMonth < 12; ++iMonth)
    {
        iLeft -= MONTH_LENGTHS[iMonth];
        if (iLeft < 0)
            return iMonth;
    }
    return 11;
}

int CGregorianDate::GetYear() const
{
    return YearOfDays(GetTotalDays());
}

// Can be negative before raw 0: day -366 is in year -1, and -366 + 365 leaves -1.
int CGregorianDate::GetDayOfYear() const
{
    return static_cast<int>(GetTotalDays() - 365LL * GetYear());
}

int CGregorianDate::GetMonth() const
{
    return MonthOfDayOfYear(GetDayOfYear());
}

int CGregorianDate::GetDay() const
{
    return static_cast<int>(GetDayOfYear() - DaysBeforeMonth(GetMonth()));
}

// Follows the same steps as the single getters, so a change to one of them belongs here as well.
void CGregorianDate::GetYearMonthDay(int& iYear, int& iMonth, int& iDay) const
{
    const std::int64_t iTotal = GetTotalDays();
    iYear = YearOfDays(iTotal);
    const int iDayOfYear = static_cast<int>(iTotal - 365LL * iYear);
    iMonth = MonthOfDayOfYear(iDayOfYear);
    iDay = static_cast<int>(iDayOfYear - DaysBeforeMonth(iMonth));
}

// Returns a magnitude: one hour before raw 0 reads as 1:00, not 23:00. This matches ComposeRaw,
// which adds the time before it applies the sign.
std::int64_t CGregorianDate::GetTimeOfDay() const
{
    std::int64_t iTime = GetRaw() % MICROSECONDS_PER_DAY;
    return iTime < 0 ? -iTime : iTime;
}

int CGregorianDate::GetHour() const { return static_cast<int>(GetTimeOfDay() / MICROSECONDS_PER_HOUR); }
int CGregorianDate::GetMinute() const
{
    return static_cast<int>((GetTimeOfDay() % MICROSECONDS_PER_HOUR) / MICROSECONDS_PER_MINUTE);
}
int CGregorianDate::GetSecond() const { return static_cast<int>((GetTimeOfDay() % MICROSECONDS_PER_MINUTE) / 1000000); }
int CGregorianDate::GetMillisecond() const { return static_cast<int>((GetTimeOfDay() % 1000000) / 1000); }
// Only the part below a millisecond, 0 to 999.
int CGregorianDate::GetMicrosecond() const { return static_cast<int>(GetTimeOfDay() % 1000); }

int CGregorianDate::GetTotalMonths() const { return GetMonth() + 12 * GetYear(); }

// Equals GetTotalDays, since GetDayOfYear is that total less 365 days for each year.
std::int64_t CGregorianDate::GetCalendarDays() const { return GetDayOfYear() + 365LL * GetYear(); }

// Day 1 is a Monday, as (1 - 1) % 7 is 0. A year is 52 weeks and one day, so each year begins one
// weekday later than the last. The remainder keeps the sign of its left side, which is why day 0
// gives -1.
int CGregorianDate::GetWeekday() const
{
    return static_cast<int>((GetTotalDays() - 1) % 7);
}

void CGregorianDate::SetYear(int iYear)
{
    SetRaw(ComposeRaw(iYear, GetDayOfYear(), GetTimeOfDay()));
}

// The day is carried over as a plain count. Day 30 moved to month 1 gives 30 + 31 = 61, and with
// 59 days before March that reads back as month 2, day 2.
void CGregorianDate::SetMonth(int iMonth)
{
    SetRaw(ComposeRaw(GetYear(), GetDay() + DaysBeforeMonth(iMonth), GetTimeOfDay()));
}

void CGregorianDate::SetDay(int iDay)
{
    SetRaw(ComposeRaw(GetYear(), iDay + DaysBeforeMonth(GetMonth()), GetTimeOfDay()));
}

// Multiplies the signed count directly, without ComposeRaw's mirroring, so GetTotalDays returns
// the same number for any count that does not wrap.
void CGregorianDate::SetTotalDays(std::int64_t iDays)
{
    SetRaw(WrapMul(iDays, MICROSECONDS_PER_DAY));
}

// Moves later for a positive count on both sides of raw 0, unlike AddMicroseconds and AddHours,
// which turn the direction round before it.
void CGregorianDate::AddDays(int iDays)
{
    SetRaw(WrapAdd(GetRaw(), WrapMul(iDays, MICROSECONDS_PER_DAY)));
}

void CGregorianDate::AddYears(int iYears)
{
    SetRaw(WrapAdd(GetRaw(), WrapMul(iYears, MICROSECONDS_PER_YEAR)));
}

// Works on the month index plus the change, in 64 bits so that the sum cannot overflow, and splits
// it into whole years and a month from 0 to 11.
void CGregorianDate::AddMonths(int iMonths)
{
    std::int64_t iMonth = static_cast<std::int64_t>(GetMonth()) + iMonths;
    // Truncating division makes this true for -11 to 11, so the sign still has to be tested: month
    // 2 less 5 is -3, which becomes month 9 of the year before.
    if (iMonth / 12 == 0)
    {
        if (iMonth >= 0)
        {
            SetMonth(static_cast<int>(iMonth));
        }
        else
        {
            AddYears(-1);
            SetMonth(static_cast<int>(iMonth + 12));
        }
        return;
    }
    std::int64_t iYears = iMonth / 12;
    // Rounds the years down instead of toward zero, so that the month left over is not negative.
    // Month 2 less 30 is -28: -28 / 12 is -2 with remainder -4, so the years become -3 and the
    // month -28 + 36 = 8.
    if (iMonth % 12 < 0)
        --iYears;
    // The year goes first because SetMonth composes its result from the year already stored.
    SetYear(static_cast<int>(GetYear() + iYears));
    SetMonth(static_cast<int>(iMonth - 12 * iYears));
}

void CGregorianDate::AddMicroseconds(std::int64_t iMicroseconds)
{
    std::int64_t iRaw = GetRaw();
    // Before raw 0 the change is subtracted: raw -10 with 3 added becomes -13.
    SetRaw(iRaw < 0 ? WrapAdd(iRaw, WrapNeg(iMicroseconds)) : WrapAdd(iRaw, iMicroseconds));
}

void CGregorianDate::AddMinutes(int iMinutes)
{
    std::int64_t iDelta = WrapMul(iMinutes, MICROSECONDS_PER_MINUTE);
    SetRaw(GetTotalMinutes() < 0 ? WrapAdd(GetRaw(), WrapNeg(iDelta)) : WrapAdd(GetRaw(), iDelta));
}

void CGregorianDate::AddHours(int iHours)
{
    // Before raw 0 the hours move the date further back, as microseconds and minutes do.
    std::int64_t iDelta = WrapMul(iHours, MICROSECONDS_PER_HOUR);
    SetRaw(GetRaw() < 0 ? WrapAdd(GetRaw(), WrapNeg(iDelta)) : WrapAdd(GetRaw(), iDelta));
}

CText CGregorianDate::GetMonthName(bool bAbbreviated) const
{
    int iMonth = GetMonth();
    const char* pKey = "";
    if (iMonth >= 0 && iMonth < 12)
        pKey = bAbbreviated ? MONTH_SHORT_KEYS[iMonth] : MONTH_KEYS[iMonth];
    return CTextRequest(__FILE__, __LINE__).GetText(pKey);
}

// GetWeekday can be negative for day 0 and earlier, and the empty key is then asked for; the range
// test keeps such an index away from the tables.
CText CGregorianDate::GetWeekdayName(bool bAbbreviated) const
{
    int iWeekday = GetWeekday();
    const char* pKey = "";
    if (iWeekday >= 0 && iWeekday < 7)
        pKey = bAbbreviated ? WEEKDAY_SHORT_KEYS[iWeekday] : WEEKDAY_KEYS[iWeekday];
    return CTextRequest(__FILE__, __LINE__).GetText(pKey);
}

// Splits the format at white space and joins the pieces with nothing between them, so a space in
// the output needs the code "w". For month 0, day 0 of year 5, "d . m w y" gives "1.1 5". Codes
// must stand as separate words: "d.m" is copied unchanged.
CString CGregorianDate::FormatDate(const CString& sFormat, const CTextForm& language) const
{
    CString sResult;
    std::istringstream stream(sFormat.ToStdString());
    std::string sWord;
    while (stream >> sWord)
    {
        if (IsCode(sWord, "y", "Y"))
        {
            // The sign is dropped here; the code "e" supplies the era instead.
            int iYear = GetYear();
            sResult += CString(iYear < 0 ? -iYear : iYear);
        }
        else if (IsCode(sWord, "m", "M"))
            sResult += CString(GetMonth() + 1);
        else if (IsCode(sWord, "mw", "MW"))
            sResult += GetMonthName(false).GetString(language);
        else if (IsCode(sWord, "mws", "MWS"))
            sResult += GetMonthName(true).GetString(language);
        else if (IsCode(sWord, "d", "D"))
            sResult += CString(GetDay() + 1);
        else if (IsCode(sWord, "dw", "DW"))
            sResult += GetWeekdayName(false).GetString(language);
        else if (IsCode(sWord, "dws", "DWS"))
            sResult += GetWeekdayName(true).GetString(language);
        else if (IsCode(sWord, "e", "E"))
            sResult += CString(GetYear() < 0 ? "BC" : "AD");
        else if (IsCode(sWord, "h", "H"))
            sResult += CString(GetHour());
        else if (IsCode(sWord, "min", "MIN"))
            sResult += CString(GetMinute());
        else if (IsCode(sWord, "sec", "SEC"))
            sResult += CString(GetSecond());
        else if (IsCode(sWord, "mil", "MIL"))
            sResult += CString(GetMillisecond());
        else if (IsCode(sWord, "mic", "MIC"))
            sResult += CString(GetMicrosecond());
        else if (IsCode(sWord, "p", "P"))
            sResult += CString(GetHour() <= 12 ? "AM" : "PM");
        else if (IsCode(sWord, "w", "W"))
            sResult += CString(" ");
        else
            sResult += CString(sWord);
    }
    return sResult;
}

std::uint32_t CGregorianDate::GetTypeKeyword() const
{
    return _KEYWORD_GREGORIANDAT_;
}

// The text form holds whole days only, so the time of day is lost in it; the binary form keeps the
// full value.
void CGregorianDate::WriteMembers(CPersistentWriter& writer) const
{
    if (writer.IsBinary())
    {
        std::uint64_t iStored = static_cast<std::uint64_t>(GetStoredValue());
        // The lower half goes first because HandleToken stores the date when it meets the upper
        // one.
        writer.WriteUnsigned(_KEYWORD_LOWER_, static_cast<std::uint32_t>(iStored & 0xFFFFFFFFu));
        writer.WriteUnsigned(_KEYWORD_UPPER_, static_cast<std::uint32_t>(iStored >> 32));
    }
    else
    {
        writer.WriteInt(_KEYWORD_YEAR_, GetYear());
        writer.WriteInt(_KEYWORD_MONTH_, GetMonth());
        writer.WriteInt(_KEYWORD_DAY_, GetDay());
    }
}

// Handles one key per call. Year, month and day each change the date already held at once, while
// the binary halves collect in _iStaging first.
void CGregorianDate::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    // Each target starts at the current value, so a malformed value changes nothing.
    std::uint64_t iStaging = static_cast<std::uint64_t>(_iStaging);
    std::int32_t iValue = 0;
    std::uint32_t iHalf = 0;
    switch (iKey)
    {
    // A save's parts stay within the calendar: a day or month out of it would run the date on.
    case _KEYWORD_YEAR_:
        iValue = GetYear();
        // Under strict numbers a value out of range is reported and the date stays as it was;
        // otherwise the value is applied as read.
        if (reader.ReadInt(iValue) && reader.HasStrictNumbers() && (iValue < -1 || iValue > 9999))
            reader.ReportOutOfRange();
        else
            SetYear(iValue);
        break;
    case _KEYWORD_MONTH_:
        iValue = GetMonth();
        if (reader.ReadInt(iValue) && reader.HasStrictNumbers() && (iValue < 0 || iValue > 11))
            reader.ReportOutOfRange();
        else
            SetMonth(iValue);
        break;
    case _KEYWORD_DAY_:
        iValue = GetDay();
        // The limit is the longest month's, whatever month is set, so day 30 in month 1 passes and
        // runs on into March.
        if (reader.ReadInt(iValue) && reader.HasStrictNumbers() && (iValue < 0 || iValue > 30))
            reader.ReportOutOfRange();
        else
            SetDay(iValue);
        break;
    case _KEYWORD_LOWER_:
        iHalf = static_cast<std::uint32_t>(iStaging & 0xFFFFFFFFu);
        reader.ReadUnsigned(iHalf);
        // Replaces the low 32 bits and keeps the high ones. The date itself does not change yet,
        // so a lower half without an upper one has no effect on it.
        _iStaging = static_cast<std::int64_t>((iStaging & 0xFFFFFFFF00000000ull) | iHalf);
        break;
    case _KEYWORD_UPPER_:
        iHalf = static_cast<std::uint32_t>(iStaging >> 32);
        reader.ReadUnsigned(iHalf);
        _iStaging = static_cast<std::int64_t>((iStaging & 0xFFFFFFFFull) | (static_cast<std::uint64_t>(iHalf) << 32));
        // Both halves are in place now, provided that the lower one came first.
        SetStoredValue(_iStaging);
        break;
    default:
        // Other keys of a date block are ignored, not reported.
        reader.SkipValue();
        break;
    }
}
