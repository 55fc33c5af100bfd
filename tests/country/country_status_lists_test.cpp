// The diplomatic status lists on the small world: which countries stand in which list, in
// what order, and which lines the country's status text gets.
#include "relationsworld.h"

#include "country/royalmarriage.h"

#include <string>
#include <vector>

namespace
{
    // Four countries with one province each, in a world of six provinces, with a text for each
    // kind of status line. Tests add agreements or relation flags and compare whole lists of
    // lines, so a line too many fails as surely as one missing.
    class CountryStatusLists : public CRelationsWorldTest
    {
    protected:
        void SetUp() override
        {
            CRelationsWorldTest::SetUp();
            InstallTexts({{"SWE", "Sweden"}, {"DAN", "Denmark"}, {"PIR", "Pirates"}, {"NAT", "Natives"}, {"AND", "and"},
                          {"ALLIEDWITH", "Allied with $LIST$."}, {"ROYALMARRIAGE", "Married to $LIST$."},
                          {"TRUCEWITH", "Truce with $LIST$."}, {"CD_ISEMBARGOED", "Embargoed by $LIST$."},
                          {"CD_ISEMBARGOING", "Embargoing $LIST$."}, {"CD_GIVESACCESS", "Access given by $LIST$."},
                          {"CD_HASACCESS", "Access into $LIST$."}, {"LEADVASSAL", "Overlord of $LIST$."},
                          {"AMVASSAL", "Vassal of $LIST$."}});
            // The countries take their names from the texts when they are read.
            MakeWorld("SWE = { }\nDAN = { }\nPIR = { }\nNAT = { }\n", 6);
            // Each country needs a province to be listed at all; the first test takes Denmark's
            // away to show it.
            Give(1, "SWE");
            Give(2, "DAN");
            Give(3, "PIR");
            Give(4, "NAT");
        }

        static std::vector<std::string> Status(const char* pTag)
        {
            std::vector<std::string> asLines;
            for (const CString& sLine : Country(pTag).FormatDiplomaticStatus())
                asLines.push_back(sLine.ToStdString());
            return asLines;
        }
    };
}

TEST_F(CountryStatusLists, NoRelationshipGivesNoLineAtAll)
{
    EXPECT_TRUE(Status("SWE").empty());
    // A partner without provinces is not listed although the alliance is recorded.
    Province(2).SetOwner(CCountryTag(), GetGameState().GetDate(), false, false);
    Agree<CAlliance>("SWE", "DAN");
    EXPECT_TRUE(Status("SWE").empty());
}

TEST_F(CountryStatusLists, AlliesAreNamedInDatabaseOrderOnOneLine)
{
    // Signed in the order Natives, Pirates, Denmark, with Sweden once as the second party. The
    // line follows the order of the countries in MakeWorld instead, whichever side Sweden signed
    // on.
    Agree<CAlliance>("SWE", "NAT");
    Agree<CAlliance>("PIR", "SWE");
    Agree<CAlliance>("SWE", "DAN");
    const std::vector<std::string> asLines = Status("SWE");
    ASSERT_EQ(1u, asLines.size());
    const std::string& sLine = asLines[0];
    EXPECT_EQ(0u, sLine.find("Allied with Denmark"));
    const std::size_t iPirates = sLine.find("Pirates");
    const std::size_t iAnd = sLine.find(" and ");
    const std::size_t iNatives = sLine.find("Natives.");
    EXPECT_LT(iPirates, iAnd) << sLine;
    EXPECT_LT(iAnd, iNatives) << sLine;
    // A failed find gives npos, the largest value, which would pass the comparison with iAnd
    // above; this check rules that out.
    EXPECT_NE(std::string::npos, iNatives);
}

TEST_F(CountryStatusLists, OneCountryStandsInEveryListThatHolds)
{
    Agree<CAlliance>("SWE", "DAN");
    Agree<CRoyalMarriage>("DAN", "SWE");
    // The first tag is the overlord and the second the vassal, so the two countries get different
    // lines here, while alliance and marriage read alike from both sides.
    Agree<CVassal>("DAN", "SWE");
    EXPECT_EQ((std::vector<std::string>{"Allied with Denmark.", "Married to Denmark.", "Vassal of Denmark."}), Status("SWE"));
    EXPECT_EQ((std::vector<std::string>{"Allied with Sweden.", "Married to Sweden.", "Overlord of Sweden."}), Status("DAN"));
}

TEST_F(CountryStatusLists, EmbargoAndAccessAreListedByWhoseRecordHoldsThem)
{
    // Denmark's record about Sweden holds the embargo, and Sweden's record about Pirates holds the
    // access, so the holder is the one that embargoes or may enter.
    Relation("DAN", "SWE").SetTradeRefusal(true);
    Relation("SWE", "PIR").SetMilitaryAccess(true);
    EXPECT_EQ((std::vector<std::string>{"Embargoed by Denmark.", "Access into Pirates."}), Status("SWE"));
    EXPECT_EQ((std::vector<std::string>{"Embargoing Sweden."}), Status("DAN"));
    EXPECT_EQ((std::vector<std::string>{"Access given by Sweden."}), Status("PIR"));
}

TEST_F(CountryStatusLists, ATruceEndsFiveYearsAfterTheLastWar)
{
    // The two wars lie one day apart, on either side of the limit: the truce is already over on
    // the fifth anniversary. The dates hang on the current date of the world, so moving that date
    // breaks the test.
    Relation("SWE", "DAN").SetLastWar(CDate("1495.1.2"));
    Relation("SWE", "PIR").SetLastWar(CDate("1495.1.1"));
    EXPECT_EQ((std::vector<std::string>{"Truce with Denmark."}), Status("SWE"));
}
