// A date's kept text is the text ToString makes, however many other dates were written
// between (the table keeps a few hundred and overwrites them).
#include "country/datestatement.h"

#include "foundation/date.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(DateStatementText, AKeptTextIsTheTextOfTheDate)
{
    std::vector<CDate> aDates;
    for (const char* pText : {"1453.5.30", "1.1.1", "9999.1.1", "1792.12.31", "1600.2.28", "-1.1.1", "0.1.1", "1604.2.29",
                              "-1453.12.31", "2147483.1.1", "1000000.12.31"})
        aDates.emplace_back(CString(pText));
    // Every day of a few years: more dates than the table holds, so entries are replaced.
    CDate day(CString("1453.1.1"));
    for (int i = 0; i < 3 * 365; ++i)
    {
        aDates.push_back(day);
        day.AddDays(1);
    }
    for (int iPass = 0; iPass < 2; ++iPass)
    {
        for (const CDate& date : aDates)
        {
            const SDateText text = GetDateText(date);
            ASSERT_EQ(date.ToString().ToStdString(), std::string(text._pText, text._iLength)) << iPass;
        }
    }
}
