/*
 * Replays the bundled history over the country records and compares text snapshots of them.
 * Describe turns one record into a line, and DescribeAll joins the lines and adds the emperor. The
 * test keeps one text from before any history and one from the start date, then moves through time
 * and expects one or the other back. Each Execute call begins at the date where the previous one
 * ended, and that chain must stay unbroken. The checks on France and Sweden pin real values, since
 * equal texts alone would show only that the replay agrees with itself.
 */
#include "bundledgamefixture.h"

#include "country/country.h"
#include "database/buildingdatabase.h"
#include "database/countrydatabase.h"
#include "database/culture.h"
#include "database/culturedatabase.h"
#include "database/government.h"
#include "database/governmentdatabase.h"
#include "database/ideadatabase.h"
#include "database/modifierkind.h"
#include "database/policy.h"
#include "database/policydatabase.h"
#include "database/religion.h"
#include "database/religiondatabase.h"
#include "database/technologydatabase.h"
#include "database/technologygroup.h"
#include "database/tradegoodsdatabase.h"
#include "foundation/exception.h"
#include "gamestate/gamehistoryworld.h"
#include "history/historyblock.h"
#include "history/historydatabase.h"
#include "map/map.h"

// The bundled world's history run over the game's own country records: the values it sets
// are the CCountry's, the emperor is the game state's, and moving back to an earlier date and
// forward again gives the same records.
namespace
{
// What history sets on a country record, as text.
std::string Describe(const CCountry& country)
{
    std::string sText = country.GetTag().GetText().ToStdString();
    // The objects are used without a null check because a record no history has touched is
    // described too; its government, for one, is then GetNullGovernment().
    sText += " culture=" + country.GetPrimaryCulture()->GetTag().ToStdString();
    sText += " religion=" + country.GetReligion()->GetTag().ToStdString();
    sText += " government=" + country.GetGovernment()->GetTag().ToStdString();
    sText += " group=" + country.GetTechnologyGroup()->GetTag().ToStdString();
    sText += " capital=" + std::to_string(country.GetCapital());
    CPolicyDatabase* pPolicies = GetPolicyDatabase();
    for (int i = 0; i < pPolicies->GetCount(); ++i)
        sText += " " + pPolicies->Get(i)->GetTag().ToStdString() + "=" + std::to_string(country.GetPolicy(pPolicies->Get(i)));
    return sText + "\n";
}

class HistorySetsBundledCountriesTest : public CBundledGameTest
{
protected:
    // Index 0 is left out. The emperor is added once at the end, as he belongs to the game state
    // and not to a country record.
    std::string DescribeAll() const
    {
        std::string sText;
        for (int i = 1; i < GetCountryDatabase()->GetCount(); ++i)
            sText += Describe(*GetCountryDatabase()->Get(i));
        return sText + "emperor=" + GetGameState().GetEmpire().GetEmperor().GetText().ToStdString();
    }
};
}

TEST_F(HistorySetsBundledCountriesTest, HistoryReplaysOntoTheCountryRecordsBothWays)
{
#ifndef QEV_GAME_DIR
    GTEST_SKIP() << "no assembled game folder in this build";
#else
    // A fatal assertion inside a helper ends only that helper; this macro ends the test as well.
    ASSERT_NO_FATAL_FAILURE(LoadDatabasesAndMapOrFail());
    // Without policies Describe would list none, and the comparisons below would pass without
    // covering them.
    ASSERT_GT(GetPolicyDatabase()->GetCount(), 0);
    ASSERT_NE(nullptr, GetTechnologyDatabase()->FindGroup("western"));

    LoadHistory();
    ASSERT_EQ(_pWorld.get(), GetHistoryWorld());
    CHistoryDatabase* pDatabase = GetHistoryDatabase();

    const std::string sEmpty = DescribeAll();
    CCountry& france = Country("FRA");
    CCountry& sweden = Country("SWE");
    EXPECT_EQ(0, france.GetCapital());
    EXPECT_EQ(GetNullGovernment(), france.GetGovernment());

    const CDate start("1453.5.30");
    pDatabase->Execute(DATE_BEGINNING, DATE_YEAR_TWO);
    pDatabase->Execute(DATE_YEAR_TWO, start);
    const std::string sAtStart = DescribeAll();
    EXPECT_NE(sEmpty, sAtStart);
    EXPECT_EQ(16, france.GetCapital());
    EXPECT_EQ(GetGovernmentDatabase()->Find("feudal_monarchy"), france.GetGovernment());
    EXPECT_EQ(GetCultureDatabase()->Find("Francien"), france.GetPrimaryCulture());
    EXPECT_EQ(GetTechnologyDatabase()->FindGroup("western"), france.GetTechnologyGroup());
    const CPolicy* pQuality = GetPolicyDatabase()->Find("quality_quantity");
    ASSERT_NE(nullptr, pQuality);
    EXPECT_EQ(3, france.GetPolicy(pQuality));
    EXPECT_EQ(57, sweden.GetCapital());
    EXPECT_EQ(GetReligionDatabase()->Find("catholic"), sweden.GetReligion());
    EXPECT_EQ(CString("HAB"), GetGameState().GetEmpire().GetEmperor().GetText());

    // Back before the undated entries and forward again.
    pDatabase->Execute(start, CDate("1399.1.1"));
    // What Describe shows at the start already holds on 1399.1.1, so this step back must leave the
    // text as it was.
    EXPECT_EQ(sAtStart, DescribeAll());
    pDatabase->Execute(CDate("1399.1.1"), DATE_BEGINNING);
    EXPECT_EQ(sEmpty, DescribeAll());
    // One call now covers the span that took two before, and has to end in the same records.
    pDatabase->Execute(DATE_BEGINNING, start);
    EXPECT_EQ(sAtStart, DescribeAll());

    // A dated change after the start: applied forward, then undone.
    pDatabase->Execute(start, DATE_NEVER);
    // Sweden was catholic at the start, so running to DATE_NEVER must have applied a later change.
    EXPECT_EQ(GetReligionDatabase()->Find("protestant"), sweden.GetReligion());
    pDatabase->Execute(DATE_NEVER, start);
    EXPECT_EQ(sAtStart, DescribeAll());
#endif
}
