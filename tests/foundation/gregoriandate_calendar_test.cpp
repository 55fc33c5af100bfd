/*
 * Checks the arithmetic, the ordering and the formatting of CGregorianDate. A date is a signed
 * count of microseconds from raw 0, stored with a bias added, and a year is 365 days long, so
 * year, month, day and weekday all follow from that one count. Setters and getters count months
 * and days from 0, while formatted text counts them from 1. Many tests build a date with MakeDate,
 * move it and compare it with ExpectDate; the format tests also take their language from English.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "foundation/gregoriandate.h"
#include "foundation/textform.h"

namespace
{
    // Uses the units of the setters and getters, so 30 May 1453 is { 1453, 4, 29 }.
    struct SYmd
    {
        int _iYear;
        int _iMonth;    // 0-based
        int _iDay;      // 0-based
    };

    // Starts from raw 0 and sets the year, then the month, then the day, so the day is counted
    // from the start of a month that is already fixed.
    CGregorianDate MakeDate(const SYmd& ymd)
    {
        CGregorianDate date;
        date.SetYear(ymd._iYear);
        date.SetMonth(ymd._iMonth);
        date.SetDay(ymd._iDay);
        return date;
    }

    // Uses EXPECT and not ASSERT, so a wrong year does not hide what month and day came out.
    void ExpectDate(const SYmd& expected, const CGregorianDate& date)
    {
        EXPECT_EQ(expected._iYear, date.GetYear());
        EXPECT_EQ(expected._iMonth, date.GetMonth());
        EXPECT_EQ(expected._iDay, date.GetDay());
    }

    CTextForm English()
    {
        return CTextForm(CTextForm::_LANGUAGE_ENGLISH_, 0, 0, 0);
    }
}

// The stored value of a new date is the bias itself, since the count behind it is 0. Year, month,
// day and hour all read 0 there.
TEST(GregorianDateCalendar, NewDateIsRawZero)
{
    CGregorianDate date;
    EXPECT_EQ(CDateBase::DATE_BIAS, date.GetStoredValue());
    EXPECT_EQ(0, date.GetTotalMicroseconds());
    ExpectDate({ 0, 0, 0 }, date);
    EXPECT_EQ(0, date.GetHour());
    // The day that begins at raw 0 has no weekday.
    EXPECT_EQ(-1, date.GetWeekday());
}

// Day 365 is the first day of year 1 because year 0 takes days 0 to 364. Weekdays run from 0 for
// Monday to 6 for Sunday, so six days later the answer is 6 and has not yet wrapped.
TEST(GregorianDateCalendar, YearOneBeginsOnAMonday)
{
    CGregorianDate date;
    date.SetTotalDays(365);
    ExpectDate({ 1, 0, 0 }, date);
    EXPECT_EQ(0, date.GetWeekday());
    date.AddDays(6);
    EXPECT_EQ(6, date.GetWeekday());
}

// The year is the day count divided by 365 and cut toward zero. Year 1 holds days 365 to 729 and
// year -1 holds days -365 to -729, while year 0 reaches from -364 to 364. Rounding down instead
// would put day -364 into year -1.
TEST(GregorianDateCalendar, YearIsExactAtEveryYearBoundary)
{
    CGregorianDate date;
    for (std::int64_t iYear = -20000; iYear <= 20000; ++iYear)
    {
        date.SetTotalDays(iYear * 365);
        ASSERT_EQ(iYear, date.GetYear()) << "first day";
        // The last day lies 364 days away from the first, on the side of the year's sign.
        date.SetTotalDays(iYear * 365 + (iYear < 0 ? -364 : 364));
        ASSERT_EQ(iYear, date.GetYear()) << "last day";
    }
}

// IsLeapYear answers by the Gregorian rule (2000 yes, 1900 no, 1452 yes), but the month lengths
// take no notice of it: February has 28 days and the twelve lengths must add up to 365, or month
// and year boundaries would drift apart.
TEST(GregorianDateCalendar, MonthLengthsHaveNoLeapYears)
{
    const std::vector<int> aLengths = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    int iSum = 0;
    for (int i = 0; i < 12; ++i)
    {
        EXPECT_EQ(aLengths[i], CGregorianDate::GetMonthLength(i));
        iSum += CGregorianDate::GetMonthLength(i);
    }
    EXPECT_EQ(365, iSum);
    // Outside the table nothing is read.
    EXPECT_EQ(0, CGregorianDate::GetMonthLength(12));
    EXPECT_EQ(0, CGregorianDate::GetMonthLength(-1));
    EXPECT_TRUE(CGregorianDate::IsLeapYear(2000));
    EXPECT_FALSE(CGregorianDate::IsLeapYear(1900));
    EXPECT_TRUE(CGregorianDate::IsLeapYear(1452));
}

// SetDay counts from the first day of the current month and does not clamp. From February, day 30
// passes the 28 days of that month and leaves 30 - 28 = 2, the third day of March. A negative day
// counts back into the month before.
TEST(GregorianDateCalendar, SetDayRunsAcrossMonthsAndYears)
{
    struct SCase
    {
        SYmd _start;
        int _iDay;
        SYmd _expected;
    };
    const std::vector<SCase> aCases = {
        { { 1453, 4, 0 }, -1, { 1453, 3, 29 } },    // the day before 1 May is 30 April
        { { 1453, 1, 0 }, 30, { 1453, 2, 2 } },     // "31 February" is 3 March
        { { 1453, 0, 0 }, -1, { 1452, 11, 30 } },   // into the year before
        { { 1453, 11, 0 }, 31, { 1454, 0, 0 } },    // into the next year
        { { 1453, 0, 0 }, 364, { 1453, 11, 30 } },
    };
    for (const SCase& c : aCases)
    {
        CGregorianDate date = MakeDate(c._start);
        date.SetDay(c._iDay);
        ExpectDate(c._expected, date);
    }
}

// The day survives as an offset from the start of the new month: 31 January is offset 30, and in
// February 30 - 28 = 2 gives 3 March. A month beyond the table adds at most the 365 days of the
// year, so 12 and 1000 both end on 1 January 1454.
TEST(GregorianDateCalendar, SetMonthKeepsTheDayAsACount)
{
    CGregorianDate date = MakeDate({ 1453, 0, 30 });
    date.SetMonth(1);
    ExpectDate({ 1453, 2, 2 }, date);
    // Past December the days of a whole year are counted and no more.
    CGregorianDate past = MakeDate({ 1453, 0, 0 });
    past.SetMonth(12);
    ExpectDate({ 1454, 0, 0 }, past);
    past = MakeDate({ 1453, 0, 0 });
    past.SetMonth(1000);
    ExpectDate({ 1454, 0, 0 }, past);
}

// Month and year behave like one running month number. January 1453 is 1453 * 12 = 17436; minus 13
// is 17423, which is 1451 * 12 + 11, December 1451. The day is carried as an offset, so it can
// still spill into the following month.
TEST(GregorianDateCalendar, AddMonthsCarriesIntoTheYear)
{
    struct SCase
    {
        SYmd _start;
        int _iMonths;
        SYmd _expected;
    };
    const std::vector<SCase> aCases = {
        { { 1453, 11, 0 }, 1, { 1454, 0, 0 } },
        { { 1453, 0, 0 }, -1, { 1452, 11, 0 } },
        { { 1453, 0, 0 }, -13, { 1451, 11, 0 } },
        { { 1453, 4, 29 }, 24, { 1455, 4, 29 } },
        { { 1453, 0, 30 }, 1, { 1453, 2, 2 } },     // 31 January + 1 month = 3 March
        { { 1453, 3, 0 }, -12, { 1452, 3, 0 } },
        { { 1453, 3, 0 }, -15, { 1452, 0, 0 } },
        { { 1453, 5, 9 }, 0, { 1453, 5, 9 } },
        { { 1453, 5, 9 }, 6, { 1453, 11, 9 } },
        { { 1453, 5, 9 }, 7, { 1454, 0, 9 } },
    };
    for (const SCase& c : aCases)
    {
        CGregorianDate date = MakeDate(c._start);
        date.AddMonths(c._iMonths);
        ExpectDate(c._expected, date);
    }
}

// No leap day can come between, so the same month and day return after exactly 365 days.
TEST(GregorianDateCalendar, AddYearsIsAddingThreeHundredSixtyFiveDays)
{
    CGregorianDate byYears = MakeDate({ 1453, 4, 29 });
    CGregorianDate byDays = byYears;
    byYears.AddYears(1);
    byDays.AddDays(365);
    EXPECT_EQ(byDays, byYears);
    ExpectDate({ 1454, 4, 29 }, byYears);
}

// Each part is the remainder below the next larger unit. The 9250125 microseconds added here split
// into 9 seconds, 250 milliseconds and 125 microseconds, and the sum stays under a day, so the
// date does not move.
TEST(GregorianDateCalendar, TimeOfDayParts)
{
    CGregorianDate date = MakeDate({ 1453, 4, 29 });
    date.AddHours(13);
    date.AddMinutes(7);
    date.AddMicroseconds(9 * 1000000LL + 250 * 1000LL + 125);
    EXPECT_EQ(13, date.GetHour());
    EXPECT_EQ(7, date.GetMinute());
    EXPECT_EQ(9, date.GetSecond());
    EXPECT_EQ(250, date.GetMillisecond());
    EXPECT_EQ(125, date.GetMicrosecond());
    ExpectDate({ 1453, 4, 29 }, date);
}

// On a negative date the amount is subtracted from the raw count: with iRaw at -365 days, adding 5
// microseconds gives iRaw - 5. The time of day thus grows away from raw 0 on both sides, and code
// that adds time must not expect a negative date to become later.
TEST(GregorianDateCalendar, AddingTimeMovesAwayFromRawZeroOnEitherSide)
{
    CGregorianDate before;
    before.SetYear(-1);
    std::int64_t iRaw = before.GetTotalMicroseconds();
    before.AddMicroseconds(5);
    EXPECT_EQ(iRaw - 5, before.GetTotalMicroseconds());
    before.AddHours(2);
    EXPECT_EQ(iRaw - 5 - 2 * CGregorianDate::MICROSECONDS_PER_HOUR, before.GetTotalMicroseconds());
    before.AddMinutes(1);
    EXPECT_EQ(iRaw - 5 - 2 * CGregorianDate::MICROSECONDS_PER_HOUR - CGregorianDate::MICROSECONDS_PER_MINUTE,
              before.GetTotalMicroseconds());
}

// The 149 is the days of January to April, 31 + 28 + 31 + 30 = 120, plus the 0-based day 29. That
// makes 530494 days in total, and (530494 - 1) % 7 = 5 is the weekday.
TEST(GregorianDateCalendar, TotalsAndCounts)
{
    CGregorianDate date = MakeDate({ 1453, 4, 29 });
    EXPECT_EQ(1453 * 365 + 149, date.GetTotalDays());
    EXPECT_EQ(date.GetTotalDays(), date.GetCalendarDays());
    EXPECT_EQ(1453 * 12 + 4, date.GetTotalMonths());
    EXPECT_EQ(149, date.GetDayOfYear());
    EXPECT_EQ(date.GetTotalDays() * 24, date.GetTotalHours());
    EXPECT_EQ(5, date.GetWeekday());    // a Saturday
}

// Order follows the signed count, so a date in year -1 comes before raw 0 as well as before 1453.
TEST(GregorianDateCalendar, LaterDatesCompareGreater)
{
    CGregorianDate earlier = MakeDate({ 1453, 4, 29 });
    CGregorianDate later = MakeDate({ 1453, 4, 30 });
    CGregorianDate negative;
    negative.SetYear(-1);
    EXPECT_LT(earlier, later);
    EXPECT_GT(later, earlier);
    EXPECT_NE(earlier, later);
    EXPECT_LT(negative, earlier);
    EXPECT_LT(negative, CGregorianDate());
}

// A signed 64-bit count of microseconds holds about 292000 years of 365 days, so two thousand
// million years cannot fit. The year that comes out has no meaning; what must hold is that the
// month still lies within 0 to 11, since it is used to pick month lengths and names.
TEST(GregorianDateCalendar, AbsurdYearsWrapInsteadOfOverflowing)
{
    // A data file may hold any year; the arithmetic must stay defined.
    CGregorianDate date;
    date.SetYear(2000000000);
    date.AddYears(2000000000);
    date.AddDays(-2000000000);
    date.SetDay(2000000000);
    EXPECT_GE(date.GetMonth(), 0);
    EXPECT_LE(date.GetMonth(), 11);
}

// The format is split at spaces, and the spaces themselves print nothing; the code w is what puts
// a space into the text. That is why "dw  d , mw y" runs together. Codes work in all lower or all
// upper case, and a word that is no code, such as a comma, is copied.
TEST(GregorianDateFormat, CodesAndWords)
{
    CGregorianDate date = MakeDate({ 1453, 4, 29 });
    struct SCase
    {
        const char* _pFormat;
        const char* _pExpected;
    };
    const std::vector<SCase> aCases = {
        { "", "" },
        { "dw w d , w mw w y", "Saturday 30, May 1453" },
        { "mw w y", "May 1453" },
        { "dw  d , mw y", "Saturday30,May1453" },
        { "DWS w MWS w M w D w E", "Sat May 5 30 AD" },
        { "Y M D", "1453530" },
        { "Mw today", "Mwtoday" },      // a code in mixed case is a plain word
    };
    for (const SCase& c : aCases)
        EXPECT_EQ(CString(c._pExpected), date.FormatDate(c._pFormat, English())) << c._pFormat;
}

// The hour is printed on the 24-hour scale, and hour 12 still counts as AM, so 12:30 gives "12 AM"
// and 13:00 gives "13 PM". Numbers are not padded: midnight prints single zeros.
TEST(GregorianDateFormat, HourAndMeridiem)
{
    CGregorianDate noon = MakeDate({ 1453, 4, 29 });
    noon.AddMinutes(12 * 60 + 30);
    EXPECT_EQ(CString("12 AM"), noon.FormatDate("h w p", English()));
    CGregorianDate one = MakeDate({ 1453, 4, 29 });
    one.AddHours(13);
    EXPECT_EQ(CString("13 PM"), one.FormatDate("H W P", English()));
    EXPECT_EQ(CString("0:0:0.0.0"), MakeDate({ 1, 0, 0 }).FormatDate("h : min : sec . mil . mic", English()));
}

// The sign goes into the era word, so year -1 prints as 1 with BC and no minus sign.
TEST(GregorianDateFormat, NegativeYearsShowTheEraAndTheAbsoluteYear)
{
    CGregorianDate date;
    date.SetYear(-1);
    EXPECT_EQ(CString("1 BC"), date.FormatDate("y w e", English()));
}

// Only the weekday falls outside its table at raw 0. Month 0 is a valid index there, so its name
// is found as usual.
TEST(GregorianDateFormat, NamesOutsideTheTablesAskForTheEmptyKey)
{
    // Raw 0 has weekday -1: its name is the text of the empty key.
    CGregorianDate date;
    EXPECT_EQ(CString(""), date.FormatDate("dw", English()));
    EXPECT_EQ(CString("January"), date.FormatDate("mw", English()));
}

// The step of 7 shares no factor with 365, so within seven years the loop meets every day of the
// year without trying every date. Starting at -800 takes in years -2 and -1 and the negative part
// of year 0, where remainders are negative too.
TEST(GregorianDateCalendar, YearMonthDayAtOnceAgreesWithEachPart)
{
    CGregorianDate date;
    for (std::int64_t iDays = -800; iDays < 365 * 2100; iDays += 7)
    {
        date.SetTotalDays(iDays);
        int iYear = 0, iMonth = 0, iDay = 0;
        date.GetYearMonthDay(iYear, iMonth, iDay);
        ASSERT_EQ(date.GetYear(), iYear) << iDays;
        ASSERT_EQ(date.GetMonth(), iMonth) << iDays;
        ASSERT_EQ(date.GetDay(), iDay) << iDays;
    }
}
