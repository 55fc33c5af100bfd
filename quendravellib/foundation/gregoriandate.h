// CGregorianDate: the engine's point in time, microseconds on a calendar of 365-day years
// with fixed month lengths (no leap years), with calendar getters and setters, arithmetic,
// localised month and weekday names, a format-driven text form and a persistent form.
//
// Promises:
// - months and days count from 0 in every operation (month 0 is January, day 0 the first);
//   text forms add 1;
// - raw = sign * ((|year| * 365 + day of year) * one day + time of day): a year before 0 is
//   mirrored, year -1 beginning 365 days before raw 0. Only the first day of a negative year
//   reads back as written;
// - a month index outside 0..11 never reads past the month table: GetMonthLength answers 0
//   for it, and SetMonth counts at most the twelve months of a year;
// - the script text form is year, month, day (0-based); the binary form is the stored value
//   as "lower" then "upper", bit for bit, also for dates before year 0.
// A value: copying copies the stored value; nothing fails and nothing is owned.
#pragma once

#include <cstdint>

#include "foundation/datebase.h"

class CText;
class CTextForm;

class CGregorianDate : public CDateBase
{
public:
    static constexpr std::int64_t MICROSECONDS_PER_MINUTE = 60000000LL;
    static constexpr std::int64_t MICROSECONDS_PER_HOUR = 3600000000LL;
    static constexpr std::int64_t MICROSECONDS_PER_DAY = 86400000000LL;
    static constexpr std::int64_t MICROSECONDS_PER_YEAR = 365LL * MICROSECONDS_PER_DAY;

    // Raw 0: year 0, month 0, day 0, midnight.
    CGregorianDate();
    ~CGregorianDate() override = default;

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // The keyword of the date's type, "gregoriandat".
    virtual std::uint32_t GetTypeKeyword() const;

    // Days of a 0-based month; 0 outside 0..11.
    static int GetMonthLength(int iMonth);
    // The Gregorian rule; no calendar operation here uses it.
    static bool IsLeapYear(int iYear);

    std::int64_t GetTotalMicroseconds() const;
    std::int64_t GetTotalMilliseconds() const;
    std::int64_t GetTotalSeconds() const;
    std::int64_t GetTotalMinutes() const;
    std::int64_t GetTotalHours() const;
    std::int64_t GetTotalDays() const;
    int GetYear() const;
    int GetDayOfYear() const;
    int GetMonth() const;
    int GetDay() const;
    // GetYear, GetMonth and GetDay at once, the day count worked out once.
    void GetYearMonthDay(int& iYear, int& iMonth, int& iDay) const;
    std::int64_t GetTimeOfDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetMillisecond() const;
    int GetMicrosecond() const;
    int GetTotalMonths() const;
    std::int64_t GetCalendarDays() const;
    // 0 Monday .. 6 Sunday; -1 for the day that begins at raw 0 (and negative before it).
    int GetWeekday() const;

    // Keeps the day of the year and the time of day.
    void SetYear(int iYear);
    // Keeps the day of the month (which may run into the next months) and the time.
    void SetMonth(int iMonth);
    // Any day: beyond the month it runs on into later months, below 0 into earlier ones.
    void SetDay(int iDay);
    // Midnight of day n.
    void SetTotalDays(std::int64_t iDays);
    void AddDays(int iDays);
    void AddYears(int iYears);
    // The day stays a count of days: 31 January plus one month is 3 March.
    void AddMonths(int iMonths);
    // These three move a date away from raw 0 on the side it lies on.
    void AddMicroseconds(std::int64_t iMicroseconds);
    void AddMinutes(int iMinutes);
    void AddHours(int iHours);

    // The localised month or weekday name; an index outside the table asks for the empty key.
    CText GetMonthName(bool bAbbreviated) const;
    CText GetWeekdayName(bool bAbbreviated) const;
    // The format's words, each a code ("y", "mw", "dws", "w", ...) or kept as it is.
    CString FormatDate(const CString& sFormat, const CTextForm& language) const;

protected:
    // Raw value of year, 0-based day of the year and time of day, mirrored before year 0.
    static std::int64_t ComposeRaw(std::int64_t iYear, std::int64_t iDayOfYear, std::int64_t iTimeOfDay);
    // Days of the months before a month; at most the twelve of one year.
    static std::int64_t DaysBeforeMonth(int iMonth);
    // The 0-based month a 0-based day of the year falls in; 11 past the year's end.
    static int MonthOfDayOfYear(std::int64_t iDayOfYear);

private:
    std::int64_t _iStaging;    // the binary form's halves while they are being read
};
