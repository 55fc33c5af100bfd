// The country's own history: what the setters file with the history flag, how entries of one
// date share a block, that the block is saved only when it holds an entry, and that the reset
// deletes what the country made while leaving records of others alone.
#include "bundledworld.h"

#include "database/culture.h"
#include "database/government.h"
#include "database/idea.h"
#include "database/religion.h"
#include "database/technologygroup.h"
#include "foundation/keywords.h"
#include "gamestate/countryhistoryadapter.h"
#include "history/countryhistory.h"
#include "history/countryhistoryentries.h"

#include <functional>

namespace
{
    class CountryHistory : public CBundledWorldTest
    {
    protected:
        CCountry& Sweden() { return Country(GetCountryDatabase()->FindTag("SWE").GetIndex()); }

        static std::string HistoryText(const CCountry& country) { return WriteMembersText(*country.GetHistory()); }

        // An entry of the country's own that nothing else knows.
        static CTargetHistory* Entry(CCountry& country, const char* pReligion)
        {
            return new CHistoryTextEntry(country.GetHistoryTarget(), _KEYWORD_RELIGION_, pReligion);
        }
    };
}

TEST_F(CountryHistory, SettersFileTheirChangeOnlyWithTheFlag)
{
    CCountry& swe = Sweden();
    CCulture* pFinnish = GetCultureDatabase()->Find("Finnish");
    CIdea* pIdea = GetIdeaDatabase()->Find("grand_army");
    CPolicy* pPolicy = GetPolicyDatabase()->Find("aristocracy_plutocracy");
    ASSERT_NE(nullptr, pPolicy);
    struct SCase
    {
        const char* pExpected;
        std::function<void(bool)> change;
    };
    const SCase aCases[] = {
        {"primary_culture=\"Finnish\"", [&](bool b) { swe.SetPrimaryCulture(pFinnish, b); }},
        {"add_accepted_culture=\"Finnish\"", [&](bool b) { swe.RemoveAcceptedCulture(pFinnish); swe.AddAcceptedCulture(pFinnish, b); }},
        {"remove_accepted_culture=\"Finnish\"", [&](bool b) { swe.RemoveAcceptedCulture(pFinnish, b); }},
        {"religion=\"catholic\"", [&](bool b) { swe.SetReligion(GetReligionDatabase()->Find("catholic"), b); }},
        {"government=\"feudal_monarchy\"", [&](bool b) { swe.SetGovernment(GetGovernmentDatabase()->Find("feudal_monarchy"), b); }},
        {"technology_group=\"western\"", [&](bool b) { swe.SetTechnologyGroup(GetTechnologyDatabase()->FindGroup("western"), b); }},
        {"capital=", [&](bool b) { swe.SetCapital(1, b); }},
        // The entry holds the position the setting kept.
        {"aristocracy_plutocracy=5", [&](bool b) { swe.SetPolicy(pPolicy, 9, b); }},
        {"grand_army=yes", [&](bool b) { swe.RemoveIdea(pIdea); swe.AddIdea(pIdea, b); }},
    };
    for (const SCase& c : aCases)
    {
        swe.Reset();
        c.change(false);
        EXPECT_FALSE(swe.HasHistory()) << c.pExpected;
        c.change(true);
        EXPECT_TRUE(swe.HasHistory()) << c.pExpected;
        EXPECT_NE(std::string::npos, HistoryText(swe).find(c.pExpected)) << HistoryText(swe);
    }
    // Removing a culture that was never accepted is filed all the same; adding one accepted
    // already is not.
    swe.Reset();
    swe.RemoveAcceptedCulture(pFinnish, true);
    EXPECT_TRUE(swe.HasHistory());
    swe.Reset();
    swe.AddAcceptedCulture(pFinnish, false);
    swe.AddAcceptedCulture(pFinnish, true);
    EXPECT_FALSE(swe.HasHistory());
}

TEST_F(CountryHistory, EntriesOfOneDateShareTheirBlock)
{
    CCountry& swe = Sweden();
    swe.AddHistoryEntry(Entry(swe, "catholic"), CDate("1460.5.1"));
    swe.AddHistoryEntry(Entry(swe, "orthodox"), CDate("1460.5.1"));
    ASSERT_EQ(1, swe.GetHistory()->GetChildCount());
    EXPECT_EQ(2, swe.GetHistory()->GetChildren().GetHead()->GetValue()->GetChildCount());
    swe.AddHistoryEntry(Entry(swe, "catholic"), CDate("1460.5.2"));
    ASSERT_EQ(2, swe.GetHistory()->GetChildCount());
    const CHistoryBlock* pLast = swe.GetHistory()->GetChildren().GetTail()->GetValue();
    EXPECT_EQ(CDate("1460.5.2"), pLast->GetDate());
    EXPECT_EQ(CDate("1460.5.2"), pLast->GetChildren().GetHead()->GetValue()->GetDate());
}

TEST_F(CountryHistory, ARecordOfOthersWithTodaysDateTakesNoEntryAndSurvivesTheReset)
{
    CCountry& swe = Sweden();
    // As a starting game links the history database's records into the live root.
    CCountryHistory linked(swe.GetHistoryTarget());
    linked.SetDate(CDate("1460.5.1"));
    linked.AddEntry(Entry(swe, "orthodox"));
    swe.GetHistory()->SetDate(CDate("1460.5.1"));
    swe.GetHistory()->LinkEntry(&linked);

    swe.AddHistoryEntry(Entry(swe, "catholic"), CDate("1460.5.1"));
    EXPECT_EQ(1, linked.GetChildCount());
    EXPECT_EQ(2, swe.GetHistory()->GetChildCount());

    // The filed entry is deleted (the leak check would see it otherwise), the linked record
    // only unlinked (it is destroyed with this test's frame).
    swe.Reset();
    EXPECT_FALSE(swe.GetHistory()->HasChildren());
    EXPECT_EQ(1, linked.GetChildCount());
    EXPECT_FALSE(swe.HasHistory());
}

TEST_F(CountryHistory, SavedFirstOnlyWhenItHoldsAnEntryAndReadBack)
{
    CCountry& swe = Sweden();
    swe.Reset();
    EXPECT_EQ(std::string::npos, WriteMembersText(swe).find("history"));

    swe.SetGovernment(GetGovernmentDatabase()->Find("feudal_monarchy"), true);
    swe.AddHistoryEntry(Entry(swe, "catholic"), CDate("1460.2.3"));
    const std::string sWritten = WriteMembersText(swe);
    EXPECT_EQ(0u, sWritten.find("history={")) << sWritten;

    CCountry copy(swe.GetTag().GetText(), swe.GetTag().GetIndex());
    copy.CreateRelations(GetCountryDatabase()->GetCount());
    CTextSource back(sWritten);
    (*back).ReadObject(copy);
    EXPECT_TRUE((*back).HasNoErrors()) << (*back).GetErrors().ToStdString();
    EXPECT_EQ(swe.GetHistory()->GetChildCount(), copy.GetHistory()->GetChildCount());
    EXPECT_EQ(HistoryText(swe), HistoryText(copy));
    EXPECT_EQ(sWritten, WriteMembersText(copy));

    // The last block read takes the entries of its own date.
    copy.AddHistoryEntry(Entry(copy, "orthodox"), CDate("1460.2.3"));
    EXPECT_EQ(swe.GetHistory()->GetChildCount(), copy.GetHistory()->GetChildCount());
}

TEST_F(CountryHistory, EntriesReadFromASaveChangeTheCountryWhenTheHistoryRuns)
{
    CCountry& swe = Sweden();
    swe.Reset();
    CTextSource source("history = { 1460.2.3 = { government = feudal_monarchy religion = catholic } }");
    (*source).ReadObject(swe);
    EXPECT_FALSE(swe.GetGovernment()->IsValid());
    swe.GetHistory()->ExecuteRange(CDate("1460.1.1"), CDate("1460.2.3"));
    EXPECT_EQ(CString("feudal_monarchy"), swe.GetGovernment()->GetTag());
    EXPECT_EQ(CString("catholic"), swe.GetReligion()->GetTag());
}
