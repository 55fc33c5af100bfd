/*
 * Checks the table of numeric defines: its built-in defaults, the conversion of text to fixed
 * point, and how a file overrides values by position inside a named group. Some tests work on a
 * local object, others on the shared one, which the base fixture releases around each test so that
 * it starts from the defaults. Input that is empty, odd or missing must leave the untouched values
 * as they were.
 */
#include "databasetest.h"

namespace
{
    class DefinesTest : public CDatabaseTest
    {
    };

    // Raw values count thousandths, so Raw(1000) equals 1 and Raw(-10) equals -0.01.
    CFixedPoint Raw(int iRaw) { return CFixedPoint::FromRaw(iRaw); }

    TEST_F(DefinesTest, BuiltInDefaults)
    {
        const CDefines defines;
        EXPECT_EQ(Raw(100), defines.GetEconomy(0));
        EXPECT_EQ(Raw(-10), defines.GetEconomy(1));
        EXPECT_EQ(Raw(2), defines.GetEconomy(7));      // the float 0.0025 converts to 2 thousandths
        EXPECT_EQ(Raw(0), defines.GetEconomy(17));
        EXPECT_EQ(Raw(2000), defines.GetEconomy(25));
        EXPECT_EQ(Raw(1000000), defines.GetMilitary(0));
        EXPECT_EQ(Raw(750), defines.GetMilitary(8));
        EXPECT_EQ(Raw(9000), defines.GetMilitary(13));
        EXPECT_EQ(Raw(365000), defines.GetMilitary(23));
        EXPECT_EQ(Raw(200), defines.GetMilitary(31));
        EXPECT_EQ(Raw(1000000), defines.GetDiplomacy(0));
        EXPECT_EQ(Raw(10), defines.GetDiplomacy(2));
        EXPECT_EQ(Raw(20000), defines.GetCountry(0));
        EXPECT_EQ(Raw(125), defines.GetCountry(10));
        EXPECT_EQ(Raw(30), defines.GetCountry(12));
    }

    TEST_F(DefinesTest, NumbersGoThroughFloat)
    {
        // Text that starts with no number gives 0, and trailing letters are ignored, so "7x" is 7.
        // The conversion does not just cut off: 0.0015 is 1.5 thousandths and gives 2. Nor do
        // halves simply go up, as 0.0025 also gives 2 and -0.0005 gives 0.
        const struct
        {
            const char* _pText;
            int _iRaw;
        } aCases[] = {
            {"0.0025", 2}, {"0.1", 100}, {"-0.01", -10}, {"0.35", 350}, {"1000", 1000000},
            {"abc", 0}, {"7x", 7000}, {"-0.0005", 0}, {"1e2", 100000}, {"0.0015", 2},
        };
        for (const auto& c : aCases)
            EXPECT_EQ(Raw(c._iRaw), CDefines::ConvertNumber(c._pText)) << c._pText;
    }

    TEST_F(DefinesTest, FileOverridesByPositionAndKeepsTheRest)
    {
        CDefines* pDefines = GetDefines();
        pDefines->Load(CString(GetFixturePath("defines_partial.txt")));
        EXPECT_EQ(Raw(200), pDefines->GetEconomy(0));
        EXPECT_EQ(Raw(-20), pDefines->GetEconomy(1));
        EXPECT_EQ(Raw(6000), pDefines->GetEconomy(2));
        // The file does not reach this position, so the built-in value stays.
        EXPECT_EQ(Raw(2000), pDefines->GetEconomy(25));
        // Four numbers for a list of three: the fourth is ignored.
        EXPECT_EQ(Raw(5000), pDefines->GetDiplomacy(0));
        EXPECT_EQ(Raw(6000), pDefines->GetDiplomacy(1));
        EXPECT_EQ(Raw(7000), pDefines->GetDiplomacy(2));
        // The second military group starts again at position 0.
        EXPECT_EQ(Raw(9000), pDefines->GetMilitary(0));
        EXPECT_EQ(Raw(2000), pDefines->GetMilitary(1));
        EXPECT_EQ(Raw(3000), pDefines->GetMilitary(2));
        EXPECT_EQ(Raw(1000), pDefines->GetMilitary(4));
        // An empty block changes nothing.
        EXPECT_EQ(Raw(20000), pDefines->GetCountry(0));
        // The surplus number, the repeated group and the empty block are all accepted without an
        // error line.
        EXPECT_TRUE(Logged(_LOG_ERROR_).empty());
        EXPECT_TRUE(Logged(_LOG_QUENDRAVEL_ERROR_).empty());
    }

    TEST_F(DefinesTest, EmptyFileKeepsEveryDefault)
    {
        CDefines defines;
        CTextReader reader("");
        defines.Read(*reader);
        const CDefines defaults;
        // Comparing with a second untouched object keeps this test valid when a default is
        // changed.
        for (int i = 0; i < CDefines::ECONOMY_COUNT; ++i)
            EXPECT_EQ(defaults.GetEconomy(i), defines.GetEconomy(i));
        for (int i = 0; i < CDefines::MILITARY_COUNT; ++i)
            EXPECT_EQ(defaults.GetMilitary(i), defines.GetMilitary(i));
    }

    TEST_F(DefinesTest, SingleValueOrNestedBlockDoesNotDerailTheFile)
    {
        CDefines defines;
        // The plain value for economy is ignored and its default stays. In country the inner block
        // is skipped without using up a position, so 4 lands at position 1, right after 1. The
        // diplomacy group shows that reading goes on correctly behind both.
        CTextReader reader("economy = 5\ncountry = { 1 { 2 3 } 4 }\ndiplomacy = { 9 }");
        defines.Read(*reader);
        EXPECT_EQ(Raw(100), defines.GetEconomy(0));
        EXPECT_EQ(Raw(1000), defines.GetCountry(0));
        EXPECT_EQ(Raw(4000), defines.GetCountry(1));
        EXPECT_EQ(Raw(9000), defines.GetDiplomacy(0));
    }

    TEST_F(DefinesTest, MissingFileIsLoggedAndKeepsTheValues)
    {
        CDefines* pDefines = GetDefines();
        pDefines->Load(CString(GetFixturePath("no_such_defines.txt")));
        EXPECT_EQ(Raw(100), pDefines->GetEconomy(0));
        // Exactly one error line is expected for the whole failed load.
        EXPECT_EQ(1u, Logged(_LOG_ERROR_).size());
    }
}
