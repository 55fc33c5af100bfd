/*
 * Checks how CGregorianDate is written and read in both script forms. Text holds year, month and
 * day as separate keys, while binary holds the stored 64-bit value as two 32-bit halves. RoundTrip
 * goes through WriteObject and a braced block; Read takes bare members, as WriteMembers writes
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/gregoriandate.h"
#include "foundation/scripttesthelpers.h"

namespace
{
    // A date written with the writer's WriteObject and read back through a reader.
    CGregorianDate RoundTrip(const CGregorianDate& date, bool bBinary)
    {
        // WriteObject puts braces around the members, which WriteMembers does not.
        std::string sBytes = ScriptTest::Write(bBinary, [&](CPersistentWriter& writer) { writer.WriteObject(date); });
        ScriptTest::CMemoryReader reader(sBytes, bBinary);
        // The block's opening brace comes first.
        reader->NextToken();
        CGregorianDate back;
        back.Read(reader.Get());
        EXPECT_TRUE(reader->HasNoErrors()) << reader->GetErrors();
        return back;
    }

    // Expects reading without errors, so a test with malformed input has to build its own reader.
    // The check is an EXPECT because ASSERT cannot be used in a function that returns a value.
    CGregorianDate Read(const std::string& sText)
    {
        ScriptTest::CMemoryReader reader(sText, false);
        CGregorianDate date;
        date.Read(reader.Get());
        EXPECT_TRUE(reader->HasNoErrors()) << reader->GetErrors();
        return date;
    }
}

// Four of the six possible orders, with each key coming first at least once. The day may be known
// before its month or year, and the result must still be 30 May 1453.
TEST(GregorianDatePersistent, TextKeysInAnyOrderGiveTheSameDate)
{
    const std::vector<std::string> aTexts = {
        "year=1453\nmonth=4\nday=29\n",
        "day=29\nmonth=4\nyear=1453\n",
        "month=4\nyear=1453\nday=29\n",
        "day=29\nyear=1453\nmonth=4\n",
    };
    for (const std::string& sText : aTexts)
    {
        CGregorianDate date = Read(sText);
        EXPECT_EQ(1453, date.GetYear()) << sText;
        EXPECT_EQ(4, date.GetMonth()) << sText;
        EXPECT_EQ(29, date.GetDay()) << sText;
    }
}

// 30 May is written as month 4 and day 29, the same counting the setters take, so reading needs no
// shift by one.
TEST(GregorianDatePersistent, TextFormWritesZeroBasedMonthAndDay)
{
    CGregorianDate date;
    date.SetYear(1453);
    date.SetMonth(4);
    date.SetDay(29);
    std::string sText = ScriptTest::Write(false, [&](CPersistentWriter& writer) { date.WriteMembers(writer); });
    EXPECT_EQ("year=1453\nmonth=4\nday=29\n", sText);
    EXPECT_EQ(date, RoundTrip(date, false));
}

// Compares stored values and not calendar parts, so the time of day and the negative side count as
// well. The dates are raw 0, one with 61 minutes (past a full hour) and two in negative years.
TEST(GregorianDatePersistent, BinaryFormKeepsTheStoredValueExactly)
{
    std::vector<CGregorianDate> aDates(4);
    aDates[1].SetYear(1453);
    aDates[1].AddMinutes(61);
    aDates[2].SetYear(-1);
    aDates[3].SetYear(-5);
    aDates[3].AddDays(17);              // not the first day of a negative year
    aDates[3].AddMicroseconds(3);
    for (const CGregorianDate& date : aDates)
    {
        CGregorianDate back = RoundTrip(date, true);
        EXPECT_EQ(date.GetStoredValue(), back.GetStoredValue());
    }
}

// Pins the byte layout: each half takes 2 + 2 + 2 + 4 = 10 bytes, 20 in all. Swapping the halves
// would still pass a round trip if reader and writer changed together, but existing binary data
// would no longer read correctly.
TEST(GregorianDatePersistent, BinaryHalvesComeLowerFirst)
{
    CGregorianDate date;
    date.SetYear(1453);
    std::string sBytes = ScriptTest::Write(true, [&](CPersistentWriter& writer) { date.WriteMembers(writer); });
    // Unsigned, so that the shift by 32 below brings in zeros and the casts keep exactly the low
    // 32 bits.
    std::uint64_t iStored = static_cast<std::uint64_t>(date.GetStoredValue());
    // lower (358) then upper (357), each "=" (1) and an unsigned (20) with its 4 bytes.
    std::string sExpected = ScriptTest::U16(358) + ScriptTest::U16(1) + ScriptTest::U16(20) +
                            ScriptTest::U32(static_cast<std::uint32_t>(iStored)) + ScriptTest::U16(357) +
                            ScriptTest::U16(1) + ScriptTest::U16(20) + ScriptTest::U32(static_cast<std::uint32_t>(iStored >> 32));
    EXPECT_EQ(sExpected, sBytes);
}

// The block after weekday has to be skipped whole, or the reader would lose its place before
// month. The month that is no number leaves month at 0, and reading goes on to the day, so the
// date ends as 30 January 1453 with one error.
TEST(GregorianDatePersistent, OtherKeysAndMalformedValuesChangeNothing)
{
    ScriptTest::CMemoryReader reader("year=1453\nweekday={ a=1 }\nmonth=abc\nday=29\n", false);
    CGregorianDate date;
    date.Read(reader.Get());
    EXPECT_EQ(1453, date.GetYear());
    EXPECT_EQ(0, date.GetMonth());
    EXPECT_EQ(29, date.GetDay());
    // The unknown key is not an error; the malformed month is.
    ASSERT_EQ(1u, reader->GetErrorList().size());
}

TEST(GregorianDatePersistent, TypeKeywordIsGregoriandat)
{
    EXPECT_EQ(118u, CGregorianDate().GetTypeKeyword());
}
