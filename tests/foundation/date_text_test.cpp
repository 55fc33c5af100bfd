/*
 * Checks how CDate goes from text to a date and back, with GoogleTest cases that compare calendar
 * fields, day counts and stored values. Months and days are 0-based inside and 1-based in text, so
 * 1453.5.30 is held as month 4, day 29. Parsing behaves like setting the year, then the month,
 * then the day, each on the date as it already stands, so the starting date can change the result.
 * Day numbers outside the month run on into neighbouring months, while a bad month or shape leaves
 * the target as it was.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/date.h"

namespace
{
    struct SYmd
    {
        int _iYear;
        int _iMonth;    // 0-based
        int _iDay;      // 0-based
    };

    // Compares the three calendar fields one by one, so a failure names the field that differs.
    // The time of day is not compared.
    void ExpectDate(const SYmd& expected, const CDate& date)
    {
        EXPECT_EQ(expected._iYear, date.GetYear());
        EXPECT_EQ(expected._iMonth, date.GetMonth());
        EXPECT_EQ(expected._iDay, date.GetDay());
    }

    // The order of the setters matters: a new date stands on the first day of a month, so setting
    // the month cannot spill over, and the day is then applied within the right month.
    CDate FromYmd(int iYear, int iMonth, int iDay)
    {
        CDate date;
        date.SetYear(iYear);
        date.SetMonth(iMonth);
        date.SetDay(iDay);
        return date;
    }
}

TEST(DateText, DefaultIsFirstOfJanuaryOfYearOne)
{
    CDate date;
    ExpectDate({ 1, 0, 0 }, date);
    EXPECT_EQ(0, date.GetTimeOfDay());
    EXPECT_EQ(CString("1.1.1"), date.ToString());
    // Bit for bit what the calendar setters make of raw 0.
    CGregorianDate fromZero;
    fromZero.SetYear(1);
    fromZero.SetMonth(0);
    fromZero.SetDay(0);
    EXPECT_EQ(fromZero.GetStoredValue(), date.GetStoredValue());
}

TEST(DateText, ParsingIntoANewDate)
{
    struct SCase
    {
        const char* _pText;
        SYmd _expected;
    };
    const std::vector<SCase> aCases = {
        { "1453.5.30", { 1453, 4, 29 } },
        { "1453.may.30", { 1453, 4, 29 } },
        { "1453.dec.31", { 1453, 11, 30 } },
        { "1453.12.31", { 1453, 11, 30 } },
        { "1453.2.31", { 1453, 2, 2 } },        // runs on to 3 March
        { "1453.5.0", { 1453, 3, 29 } },        // the day before 1 May
        { "1453.1.366", { 1454, 0, 0 } },
        { "9999.1.1", { 9999, 0, 0 } },
        { "-1.1.1", { -1, 0, 0 } },
        { "2.1.1", { 2, 0, 0 } },
        { " 1453.05.30", { 1453, 4, 29 } },    // leading blank and zero: as the string's integer reads them
    };
    for (const SCase& c : aCases)
    {
        CDate date(c._pText);
        ExpectDate(c._expected, date);
    }
}

TEST(DateText, TextsThatDoNotParseChangeNothing)
{
    const std::vector<const char*> aTexts = {
        "1453.May.30",      // abbreviations are lower case only
        "1453.0.30",
        "1453.5",
        "1453.5.30.1",
        "",
        "1453..30",
        "1453.-2.30",
        "1453.13.1",        // past December: refused, not counted past the calendar
        "1453.99.1",
        "1453.2147483647.1",
        "1453.-2147483648.1",
        "abc",
    };
    for (const char* pText : aTexts)
    {
        // A date unlike both the default and raw 0, so that a partial change, such as the year
        // alone being set before the month is refused, would show.
        CDate date = FromYmd(1600, 6, 3);
        CDate before = date;
        date.SetFromText(pText);
        EXPECT_EQ(before, date) << pText;
    }
    // The smallest day number stays defined behaviour (its date is nonsense).
    CDate farBack("1453.1.-2147483648");
    EXPECT_FALSE(farBack.ToString().IsEmpty());
    // Built from such a text, the date stays at raw 0.
    EXPECT_EQ(CString("0.1.1"), CDate("1453.May.30").ToString());
    EXPECT_EQ(CString("0.1.1"), CDate("1453.13.1").ToString());
}

TEST(DateText, ParsingIntoALateDayRunsOnFromTheNewMonth)
{
    // 31 January: the old day of the month carries into February at SetMonth.
    CDate date = FromYmd(1453, 0, 30);
    date.SetFromText("1453.2.5");
    ExpectDate({ 1453, 2, 4 }, date);
}

TEST(DateText, MonthNames)
{
    const std::vector<const char*> aNames = { "jan", "feb", "mar", "apr", "may", "jun",
                                              "jul", "aug", "sep", "oct", "nov", "dec" };
    for (int i = 0; i < 12; ++i)
    {
        EXPECT_EQ(i, CDate::MonthFromName(aNames[i]));
        CDate date(CString("1500.") + aNames[i] + ".1");
        EXPECT_EQ(i, date.GetMonth());
    }
    EXPECT_EQ(-1, CDate::MonthFromName("Jan"));
    EXPECT_EQ(-1, CDate::MonthFromName("january"));
    EXPECT_EQ(-1, CDate::MonthFromName(""));
}

TEST(DateText, TextForms)
{
    CDate date("1453.5.30");
    EXPECT_EQ(CString("1453.5.30"), date.ToString());
    EXPECT_EQ(CString("1453_5_30"), date.ToFileString());
    // Without a text database the month's key is its text.
    EXPECT_EQ(CString("30 May, 1453"), date.ToLocalizedString());
    EXPECT_EQ(CString("1453 May 30"), date.ToLocalizedYearFirst());
    EXPECT_EQ(CString("-1.1.1"), CDate("-1.1.1").ToString());
    EXPECT_EQ(CString("-1_1_1"), CDate("-1.1.1").ToFileString());
}

TEST(DateText, ToStringReadsBackForEveryMidnightFromYearZero)
{
    // Day 0 is 0.1.1, and the loop covers the 1095 days of years 0 to 2. Each text is parsed once
    // by the constructor and once into a default date, as the two start from different values.
    // Only midnights can read back equal, since the text carries no time of day.
    CDate date;
    date.SetTotalDays(0);
    for (int iDay = 0; iDay < 3 * 365; ++iDay)
    {
        CDate back(date.ToString());
        CDate parsedIntoDefault;
        parsedIntoDefault.SetFromText(date.ToString());
        ASSERT_EQ(date, parsedIntoDefault) << date.ToString();
        ASSERT_EQ(date, back) << date.ToString();
        date.AddDays(1);
    }
    for (const char* pText : { "1453.5.30", "1821.12.31", "9999.1.1" })
        EXPECT_EQ(CString(pText), CDate(pText).ToString());
}

TEST(DateText, SentinelsBracketEveryGameDate)
{
    const CDate beginning("-1.1.1");
    const CDate never("9999.1.1");
    EXPECT_EQ(beginning, DATE_BEGINNING);
    EXPECT_EQ(never, DATE_NEVER);
    // -1.1.1 lies 365 days before year 0.
    EXPECT_EQ(-365, DATE_BEGINNING.GetTotalDays());
    for (const char* pText : { "0.1.1", "1.1.1", "1453.5.30", "1821.12.31", "9998.12.31" })
    {
        CDate date(pText);
        EXPECT_LT(DATE_BEGINNING, date) << pText;
        EXPECT_GT(DATE_NEVER, date) << pText;
    }
    // One year back from the start of year two must equal the default date, 1.1.1.
    CDate yearTwo = DATE_YEAR_TWO;
    yearTwo.AddYears(-1);
    EXPECT_EQ(CDate(), yearTwo);
}

TEST(DateText, StoredHalvesAndDayCounts)
{
    CDate date("1453.5.30");
    std::uint64_t iStored = static_cast<std::uint64_t>(date.GetStoredValue());
    // The constructor takes the low 32 bits first and the high 32 bits second. Swapping them would
    // build another date.
    CDate copy(static_cast<std::uint32_t>(iStored & 0xFFFFFFFFu), static_cast<std::uint32_t>(iStored >> 32));
    EXPECT_EQ(date, copy);
    EXPECT_EQ(date, CDate::FromTotalDays(date.GetTotalDays()));
    // Year 0 takes day counts 0 to 364, so 365 is the first day of year 1.
    EXPECT_EQ(CString("1.1.1"), CDate::FromTotalDays(365).ToString());
}
