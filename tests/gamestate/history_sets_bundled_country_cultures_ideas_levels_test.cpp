/*
 * Replays the bundled history and checks three things on each country record that hold several
 * values: accepted cultures, ideas and technology levels. DescribeAll writes them out as text, and
 * the test compares that text before any history, at the start date and after each return to one
 * of these points. Level, Accepts and Holds look up a database entry by its name and ask a single
 * record about it, which pins the expected values for France, Poland and Castile. The databases
 * must be loaded before any of these helpers is called, and each Execute has to begin at the date
 * the previous one reached.
 */
#include "bundledgamefixture.h"

#include "country/country.h"
#include "database/buildingdatabase.h"
#include "database/countrydatabase.h"
#include "database/culture.h"
#include "database/culturedatabase.h"
#include "database/governmentdatabase.h"
#include "database/idea.h"
#include "database/ideadatabase.h"
#include "database/modifierkind.h"
#include "database/policy.h"
#include "database/policydatabase.h"
#include "database/religiondatabase.h"
#include "database/technologydatabase.h"
#include "database/technologystate.h"
#include "database/technologytable.h"
#include "database/tradegoodsdatabase.h"
#include "database/unittypedatabase.h"
#include "foundation/exception.h"
#include "gamestate/gamehistoryworld.h"
#include "history/historyblock.h"
#include "history/historydatabase.h"
#include "map/map.h"

// The bundled world's history gives the game's own country records their accepted cultures,
// ideas and technology levels, and moving back and forward again gives the same records.
namespace
{
// The accepted cultures, ideas and technology levels of a record, as text.
std::string Describe(const CCountry& country)
{
    std::string sText = country.GetTag().GetText().ToStdString() + " accepted";
    // The cultures are written in the order the record holds them, so a replay that restores the
    // same cultures in another order fails the comparison.
    for (const CCulture* pCulture : country.GetAcceptedCultures())
        sText += " " + pCulture->GetTag().ToStdString();
    sText += " ideas";
    for (const CIdea* pIdea : country.GetIdeas())
    {
        // The list can hold entries that are not valid ideas; they are left out of the text.
        if (pIdea->IsValid())
            sText += " " + pIdea->GetTag().ToStdString();
    }
    const CTechnologyDatabase* pTechnology = GetTechnologyDatabase();
    // Every table is written, also at level 0, so a level that is not taken back shows up as a
    // difference.
    for (int i = 0; i < pTechnology->GetTableCount(); ++i)
    {
        const CTechnologyTable* pTable = pTechnology->GetTable(i);
        sText += " " + pTable->GetTag().ToStdString() + "=" + std::to_string(country.GetTechnology()->GetLevel(pTable));
    }
    return sText + "\n";
}

class HistorySetsBundledCountryCulturesIdeasLevelsTest : public CBundledGameTest
{
protected:
    std::string DescribeAll() const
    {
        std::string sText;
        for (int i = 1; i < GetCountryDatabase()->GetCount(); ++i)
            sText += Describe(*GetCountryDatabase()->Get(i));
        return sText;
    }

    static int Level(const CCountry& country, const char* pTable)
    {
        return country.GetTechnology()->GetLevel(GetTechnologyDatabase()->FindTable(pTable));
    }

    static bool Accepts(const CCountry& country, const char* pCulture)
    {
        return country.IsAcceptedCulture(GetCultureDatabase()->Find(pCulture));
    }

    static bool Holds(const CCountry& country, const char* pIdea)
    {
        return country.HasIdea(GetIdeaDatabase()->Find(pIdea));
    }
};
}

TEST_F(HistorySetsBundledCountryCulturesIdeasLevelsTest, HistoryGivesTheRecordsTheirCulturesIdeasAndLevels)
{
#ifndef QEV_GAME_DIR
    GTEST_SKIP() << "no assembled game folder in this build";
#else
    ASSERT_NO_FATAL_FAILURE(LoadDatabasesAndMapOrFail());
    ASSERT_NE(nullptr, GetTechnologyDatabase()->FindTable("land"));
    // France is expected at level 3 below, so the table must have more than three levels.
    ASSERT_GT(GetTechnologyDatabase()->FindTable("land")->GetLevelCount(), 3);
    ASSERT_NE(nullptr, GetIdeaDatabase()->Find("grand_army"));
    ASSERT_NE(nullptr, GetCultureDatabase()->Find("Ruthenian"));

    LoadHistory();
    CHistoryDatabase* pDatabase = GetHistoryDatabase();

    // Taken before the first Execute, as this is the text that a full return to DATE_BEGINNING
    // must give again.
    const std::string sEmpty = DescribeAll();
    CCountry& france = Country("FRA");
    CCountry& poland = Country("POL");
    CCountry& castile = Country("CAS");
    EXPECT_FALSE(Holds(france, "grand_army"));
    EXPECT_EQ(0, Level(france, "land"));

    const CDate start("1453.5.30");
    pDatabase->Execute(DATE_BEGINNING, DATE_YEAR_TWO);
    pDatabase->Execute(DATE_YEAR_TWO, start);
    const std::string sAtStart = DescribeAll();
    EXPECT_NE(sEmpty, sAtStart);

    EXPECT_TRUE(Holds(france, "grand_army"));
    // An idea France must not have, so a history that handed out every idea would fail here.
    EXPECT_FALSE(Holds(france, "naval_glory"));
    for (const char* pTable : {"land", "naval", "trade", "production", "statecraft"})
        EXPECT_EQ(3, Level(france, pTable)) << pTable;
    // The whole list is compared, by pointer: Occitan must be there, and no other culture beside
    // it.
    EXPECT_EQ((std::vector<CCulture*>{ GetCultureDatabase()->Find("Occitan") }), france.GetAcceptedCultures());

    EXPECT_EQ((std::vector<CCulture*>{ GetCultureDatabase()->Find("Ruthenian") }), poland.GetAcceptedCultures());
    EXPECT_TRUE(Holds(poland, "national_conscripts"));
    // Poland's levels differ between tables, 2 for land and 1 for naval, which shows that each
    // table gets its own value.
    EXPECT_EQ(2, Level(poland, "land"));
    EXPECT_EQ(1, Level(poland, "naval"));
    EXPECT_EQ(2, Level(poland, "statecraft"));

    EXPECT_TRUE(Holds(castile, "deus_vult"));
    // The counterpart of the check after DATE_NEVER below: at the start the culture must still be
    // missing.
    EXPECT_FALSE(Accepts(castile, "Andalusian"));

    // Back to the beginning and forward again.
    pDatabase->Execute(start, DATE_BEGINNING);
    // The way back is a single step although the way forward took two; the undo must not depend on
    // how the span was divided.
    EXPECT_EQ(sEmpty, DescribeAll());
    pDatabase->Execute(DATE_BEGINNING, start);
    EXPECT_EQ(sAtStart, DescribeAll());

    // Castile accepts the culture of its conquest only after the start; undone, it is gone.
    pDatabase->Execute(start, DATE_NEVER);
    EXPECT_TRUE(Accepts(castile, "Andalusian"));
    pDatabase->Execute(DATE_NEVER, start);
    EXPECT_FALSE(Accepts(castile, "Andalusian"));
    // The check on Castile covers one culture; this one shows that the other changes after the
    // start were undone too, in every described country.
    EXPECT_EQ(sAtStart, DescribeAll());
#endif
}
