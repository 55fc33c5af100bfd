/*
 * Runs a country's history forwards and backwards and checks the state it leaves on the country.
 * Each test reads a short text into a block bound to a country target, then applies it, either
 * whole with Apply or between two dates with ExecuteRange. Going back relies on what the entries
 * did when applied, so a test applies before it undoes. The last test also writes a block out and
 * compares a second country run from that text.
 */
#include "historytest.h"

#include "history/countryhistory.h"
#include "history/countryhistorytarget.h"
#include "history/historyrecord.h"

namespace
{
class CCountryHistoryTest : public CHistoryTest
{
protected:
    CCountryHistoryTarget& France() { return *_pWorld->GetCountry(1); }

    // The block keeps working on the France of the fixture's world, so what a test applies shows
    // there. The file name passed to the reader turns up in its error messages.
    std::unique_ptr<CCountryHistoryBlock> Read(const std::string& sText)
    {
        auto pRoot = std::make_unique<CCountryHistoryBlock>(&France());
        CHistoryTextReader reader(sText, "FRA - France.txt");
        reader->ReadObject(*pRoot);
        return pRoot;
    }
};

CString RulerName(const CCountryHistoryTarget& country)
{
    return country.GetPersonName(country.GetMonarch());
}
}

TEST_F(CCountryHistoryTest, RulersFollowOneAnotherAndComeBackInReverse)
{
    // No date is given for the leader inside the second ruler's block, so he is expected to be
    // active from the entry's own date.
    auto pRoot = Read("1422.10.21 = { monarch = { name = \"Charles VII\" DIP = 6 } }\n"
                      "1461.7.22 = { monarch = { name = \"Louis XI\" leader = { name = \"Louis\" } } }\n");
    pRoot->ExecuteRange(DATE_YEAR_TWO, CDate("1453.5.30"));
    EXPECT_EQ(RulerName(France()), CString("Charles VII"));
    EXPECT_EQ(France().GetPreviousMonarchCount(), 0);
    pRoot->ExecuteRange(CDate("1453.5.30"), CDate("1470.1.1"));
    EXPECT_EQ(RulerName(France()), CString("Louis XI"));
    ASSERT_EQ(France().GetPreviousMonarchCount(), 1);
    EXPECT_EQ(France().GetPersonName(France().GetPreviousMonarch(0)), CString("Charles VII"));
    ASSERT_EQ(France().GetLeaderCount(), 1);
    EXPECT_EQ(France().GetPersonName(France().GetLeader(0)), CString("Louis"));
    EXPECT_EQ(France().GetLeaderActivation(0), CDate("1461.7.22"));
    // Going back past 1461.7.22 must undo all that entry did: the ruler returns from the list of
    // previous ones, and the leader goes.
    pRoot->ExecuteRange(CDate("1470.1.1"), CDate("1453.5.30"));
    EXPECT_EQ(RulerName(France()), CString("Charles VII"));
    EXPECT_EQ(France().GetPreviousMonarchCount(), 0);
    EXPECT_EQ(France().GetLeaderCount(), 0);
    pRoot->ExecuteRange(CDate("1453.5.30"), DATE_YEAR_TWO);
    EXPECT_EQ(France().GetMonarch(), nullptr);
}

TEST_F(CCountryHistoryTest, UnknownPrimaryCultureSetsTheNullCultureAndUndoRestores)
{
    France().SetPrimaryCulture("francien");
    auto pRoot = Read("primary_culture = nowhere");
    // The name is reported while reading, before anything is applied, yet the entry stays in the
    // block and still takes effect.
    EXPECT_TRUE(LoggedContains(_LOG_ERROR_, "Unknown primary culture nowhere in FRA"));
    pRoot->Apply(true);
    EXPECT_EQ(France().GetPrimaryCulture(), CString());
    pRoot->Apply(false);
    EXPECT_EQ(France().GetPrimaryCulture(), CString("francien"));
}

TEST_F(CCountryHistoryTest, KeyStartingWithZeroIsAnUnknownCommandNotADate)
{
    auto pRoot = Read("0.5.1 = { capital = 3 }\ncapital = 16\n");
    // Only capital = 16 becomes a child. The rejected key takes its whole block with it, so the
    // capital = 3 inside never reaches the country.
    EXPECT_EQ(pRoot->GetChildCount(), 1);
    EXPECT_TRUE(LoggedContains(_LOG_ERROR_, "Unknown History Command ==>'0.5.1'<==  for CountryFRA - France.txt"));
    pRoot->Apply(true);
    EXPECT_EQ(France().GetCapital(), 16);
}

TEST_F(CCountryHistoryTest, ElectorNoUndoneAddsTheCountryWhateverItWasBefore)
{
    auto pRoot = Read("elector = no");
    pRoot->Apply(true);
    EXPECT_FALSE(_pWorld->GetEmpire()->IsElector("FRA"));
    // The undo does the opposite of the entry instead of restoring a remembered state, so France
    // ends up an elector here.
    pRoot->Apply(false);
    EXPECT_TRUE(_pWorld->GetEmpire()->IsElector("FRA"));
}

TEST_F(CCountryHistoryTest, EmperorAcceptedCulturesAndFlags)
{
    // An emperor set beforehand gives the undo a name to return to.
    _pWorld->GetEmpire()->SetEmperor("BUR");
    auto pRoot = Read("emperor = yes remove_accepted_culture = nowhere set_country_flag = \"crusade\" clr_country_flag = old");
    France().SetFlag("old");
    pRoot->Apply(true);
    EXPECT_EQ(_pWorld->GetEmpire()->GetEmperor(), CString("FRA"));
    EXPECT_TRUE(France().HasFlag("crusade"));
    EXPECT_FALSE(France().HasFlag("old"));
    pRoot->Apply(false);
    EXPECT_EQ(_pWorld->GetEmpire()->GetEmperor(), CString("BUR"));
    EXPECT_FALSE(France().HasFlag("crusade"));
    EXPECT_TRUE(France().HasFlag("old"));
    // Undoing a removal adds the culture even if the country never had it.
    EXPECT_TRUE(France().HasAcceptedCulture(CString()));
}

TEST_F(CCountryHistoryTest, SavedFormReadsBackToTheSameState)
{
    // The flag with a space in it survives only if the writer puts it in quotes.
    auto pRoot = Read("capital = 16 elector = yes\n1422.10.21 = { monarch = { name = \"Charles VII\" DIP = 6 } set_country_flag = \"a b\" }\n");
    const std::string sSaved = WriteText(*pRoot);
    CCountryHistoryTarget other("FRA");
    CCountryHistoryBlock copy(&other);
    CHistoryTextReader reader(sSaved);
    reader->ReadObject(copy);
    EXPECT_TRUE(reader->HasNoErrors()) << sSaved;
    // Equal text alone would not show that the entries still work, so both blocks are also run to
    // the same date and their countries compared.
    EXPECT_EQ(WriteText(copy), sSaved);
    pRoot->ExecuteRange(DATE_BEGINNING, CDate("1453.5.30"));
    copy.ExecuteRange(DATE_BEGINNING, CDate("1453.5.30"));
    EXPECT_EQ(other.Describe(), France().Describe());
}
