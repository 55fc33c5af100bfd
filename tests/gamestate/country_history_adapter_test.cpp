/*
 * Runs history entries through a country history adapter and compares what the adapter answers
 * with what the live country record holds. The fixture fills the process-wide databases from short
 * text tables, then each test makes a country and an adapter over it, either calling the adapter
 * directly or parsing history text into a block that drives it. Apply(true) runs the entries of
 * such a block forward and Apply(false) undoes them. Since the databases outlive a single test,
 * they are released both before loading and after the test, and the load order in SetUp matters.
 */
#include "smallworld.h"

#include "country/country.h"
#include "database/culture.h"
#include "database/culturedatabase.h"
#include "database/buildingdatabase.h"
#include "database/idea.h"
#include "database/ideadatabase.h"
#include "database/modifierkind.h"
#include "database/policy.h"
#include "database/policydatabase.h"
#include "database/technologydatabase.h"
#include "database/technologystate.h"
#include "database/technologytable.h"
#include "gamestate/countryhistoryadapter.h"
#include "history/countryhistory.h"

#include <memory>

// The country history adapter writes through to the country record: a tag that names nothing
// sets the null object, and a policy, accepted culture, idea or technology table the database
// does not know stays in the adapter. History entries applied through it change the record and
// undoing them puts the record back.
namespace
{
class CountryHistoryAdapterTest : public CGameStateTest
{
protected:
    void SetUp() override
    {
        CGameStateTest::SetUp();
        // Drops whatever an earlier test left in the global databases, so the tables below are the
        // only content.
        Release();
        InitModifierKinds();
        // The tables add their own modifier kinds.
        GetTechnologyDatabase()->Load(*Reader("technology.txt", "tables = {\n"
                                                                " land = { technology = { average_year = 1400 }\n"
                                                                "          technology = { average_year = 1430 }\n"
                                                                "          technology = { average_year = 1460 } }\n"
                                                                " naval = { technology = { average_year = 1400 }\n"
                                                                "           technology = { average_year = 1440 } }\n"
                                                                "}\n"
                                                                "groups = { western = 1 }\n"));
        // Has to follow the technology load, which still adds kinds.
        SetModifierKindsComplete();
        GetPolicyDatabase()->Load(*Reader("policies.txt", "quality_quantity = { }\n"));
        GetCultureDatabase()->Load(*Reader("cultures.txt", "french = { francien breton }\n"));
        // Before any country: a country sizes its idea slots and technology levels by them.
        GetIdeaDatabase()->Load(*Reader("ideas.txt", "land_ideas = {\n"
                                                      " grand_army = { global_manpower_modifier = 0.1 }\n"
                                                      " military_drill = { land_morale = 0.25 }\n"
                                                      "}\n"));
        GetBuildingDatabase()->Load(*Reader("buildings.txt", "temple = { }\n"));
        // Second step of the technology load, run once the ideas and buildings are in.
        GetTechnologyDatabase()->LoadLevels();
    }

    // A history file read the way the history database reads one, onto the adapter.
    std::unique_ptr<CCountryHistoryBlock> ReadHistory(CCountryHistoryAdapter& adapter, const std::string& sText)
    {
        // The block keeps the adapter's address, so the adapter must outlive it. The tests declare
        // the adapter first, and locals are destroyed in reverse order.
        auto pRoot = std::make_unique<CCountryHistoryBlock>(&adapter);
        Reader("FRA - France.txt", sText)->ReadObject(*pRoot);
        return pRoot;
    }

    static const CTechnologyTable* Table(const char* pTag) { return GetTechnologyDatabase()->FindTable(pTag); }
    static const CIdea* Idea(const char* pTag) { return GetIdeaDatabase()->Find(pTag); }
    // Not const like the two helpers above, because the accepted cultures are compared as a vector
    // of CCulture pointers.
    static CCulture* Culture(const char* pTag) { return GetCultureDatabase()->Find(pTag); }

    void TearDown() override
    {
        Release();
        CGameStateTest::TearDown();
    }

    // Goes through the databases in the reverse of their load order, with the modifier kinds, set
    // up first, freed last. SetUp calls it too, so it must also work when nothing has been loaded
    // yet.
    static void Release()
    {
        ReleaseTechnologyDatabase();
        ReleaseBuildingDatabase();
        ReleaseIdeaDatabase();
        ReleaseCultureDatabase();
        ReleasePolicyDatabase();
        ReleaseNullPolicy();
        FreeModifierKinds();
    }
};
}

TEST_F(CountryHistoryAdapterTest, ValuesGoToTheCountryRecord)
{
    CCountry country("FRA", 1);
    CCountryHistoryAdapter adapter(country);
    EXPECT_EQ(CString("FRA"), adapter.GetTag());

    adapter.SetPrimaryCulture("breton");
    EXPECT_EQ(GetCultureDatabase()->Find("breton"), country.GetPrimaryCulture());
    EXPECT_EQ(CString("breton"), adapter.GetPrimaryCulture());
    // An unknown tag replaces the culture set before; breton is not kept.
    adapter.SetPrimaryCulture("nonesuch");
    EXPECT_EQ(GetNullCulture(), country.GetPrimaryCulture());

    adapter.SetCapital(16);
    EXPECT_EQ(16, country.GetCapital());

    const CPolicy* pPolicy = GetPolicyDatabase()->Find("quality_quantity");
    ASSERT_NE(nullptr, pPolicy);
    adapter.SetPolicy("quality_quantity", 3);
    EXPECT_EQ(3, country.GetPolicy(pPolicy));
    EXPECT_EQ(3, adapter.GetPolicy("quality_quantity"));
    adapter.SetPolicy("nonesuch", 4);
    EXPECT_EQ(4, adapter.GetPolicy("nonesuch"));
    // The value 4 for the unknown policy must not land on a known one, which still reads 3.
    EXPECT_EQ(3, country.GetPolicy(pPolicy));
}

// The starting record is the opposite of what the history asks for, so each entry makes a real
// change that the undo has to reverse. Traced through: accepted cultures go breton, francien,
// breton; land goes 1, 2, 1; naval goes 0, 1, 0.
TEST_F(CountryHistoryAdapterTest, CulturesIdeasAndLevelsReachTheRecordAndUndoRestoresThem)
{
    CCountry country("FRA", 1);
    CCountryHistoryAdapter adapter(country);
    ASSERT_NE(nullptr, Table("land"));
    ASSERT_NE(nullptr, Idea("grand_army"));
    // What the country holds before its history runs.
    country.AddAcceptedCulture(Culture("breton"));
    country.AddIdea(GetIdeaDatabase()->Find("military_drill"));
    // Starts at 1 rather than 0, so that the undo is seen to restore the earlier level and not
    // merely to clear it.
    country.GetTechnology()->SetLevel(Table("land"), 1, false);

    auto pRoot = ReadHistory(adapter, "add_accepted_culture = francien\n"
                                      "remove_accepted_culture = breton\n"
                                      "grand_army = yes\n"
                                      "military_drill = no\n"
                                      "land = 2\n"
                                      "naval = 7\n");
    pRoot->Apply(true);
    EXPECT_EQ((std::vector<CCulture*>{ Culture("francien") }), country.GetAcceptedCultures());
    EXPECT_TRUE(adapter.HasAcceptedCulture("francien"));
    EXPECT_FALSE(adapter.HasAcceptedCulture("breton"));
    EXPECT_TRUE(country.HasIdea(Idea("grand_army")));
    EXPECT_FALSE(country.HasIdea(Idea("military_drill")));
    EXPECT_TRUE(adapter.HasIdea("grand_army"));
    EXPECT_EQ(2, country.GetTechnology()->GetLevel(Table("land")));
    // Kept within the table's two levels.
    EXPECT_EQ(1, country.GetTechnology()->GetLevel(Table("naval")));
    // The adapter reports the level that was kept, not the 7 in the text.
    EXPECT_EQ(1, adapter.GetTechnologyLevel("naval"));

    pRoot->Apply(false);
    EXPECT_EQ((std::vector<CCulture*>{ Culture("breton") }), country.GetAcceptedCultures());
    EXPECT_FALSE(country.HasIdea(Idea("grand_army")));
    EXPECT_TRUE(country.HasIdea(Idea("military_drill")));
    EXPECT_EQ(1, country.GetTechnology()->GetLevel(Table("land")));
    // Back to the level held before the entry, whatever number the entry named.
    EXPECT_EQ(0, country.GetTechnology()->GetLevel(Table("naval")));

    // Forward again: the same record.
    pRoot->Apply(true);
    // The undo must leave the entries able to run again with the same result.
    EXPECT_EQ((std::vector<CCulture*>{ Culture("francien") }), country.GetAcceptedCultures());
    EXPECT_TRUE(country.HasIdea(Idea("grand_army")));
    EXPECT_EQ(2, country.GetTechnology()->GetLevel(Table("land")));
}

// Both idea entries ask for what is already so: grand_army is held and military_drill is not.
// Undoing by simply doing the reverse would take the first away and grant the second, so the undo
// has to depend on whether the entry changed anything.
TEST_F(CountryHistoryAdapterTest, IdeaTheCountryHadAlreadyStaysWhenTheEntryIsUndone)
{
    CCountry country("FRA", 1);
    CCountryHistoryAdapter adapter(country);
    country.AddIdea(GetIdeaDatabase()->Find("grand_army"));
    auto pRoot = ReadHistory(adapter, "grand_army = yes\nmilitary_drill = no\n");
    pRoot->Apply(true);
    pRoot->Apply(false);
    EXPECT_TRUE(country.HasIdea(Idea("grand_army")));
    EXPECT_FALSE(country.HasIdea(Idea("military_drill")));
    // A remove-culture entry undone adds the culture, had the country it or not.
    auto pRemove = ReadHistory(adapter, "remove_accepted_culture = francien\n");
    pRemove->Apply(true);
    pRemove->Apply(false);
    EXPECT_TRUE(country.IsAcceptedCulture(Culture("francien")));
}

TEST_F(CountryHistoryAdapterTest, NamesTheDatabasesDoNotKnowStayOffTheRecord)
{
    CCountry country("FRA", 1);
    CCountryHistoryAdapter adapter(country);

    // The factory logs the culture and the entry carries the null culture's empty tag.
    auto pRoot = ReadHistory(adapter, "add_accepted_culture = nowhere\n");
    // Checked before Apply, as the error is logged while the text is being read.
    EXPECT_NE(std::string::npos, Logged(_LOG_ERROR_).find("Unknown add-culture nowhere in FRA"));
    pRoot->Apply(true);
    EXPECT_TRUE(country.GetAcceptedCultures().empty());
    EXPECT_TRUE(adapter.HasAcceptedCulture(CString()));
    pRoot->Apply(false);
    EXPECT_FALSE(adapter.HasAcceptedCulture(CString()));

    // A direct call does not pass through the entry factory, so the adapter keeps the name as
    // given instead of the null culture's tag.
    adapter.AddAcceptedCulture("nowhere");
    EXPECT_TRUE(country.GetAcceptedCultures().empty());
    EXPECT_TRUE(adapter.HasAcceptedCulture("nowhere"));

    // The idea database answers its null idea under its tag: no idea the country can hold.
    adapter.AdoptIdea(GetNullIdea()->GetTag());
    adapter.AdoptIdea("nonesuch");
    EXPECT_TRUE(adapter.HasIdea("nonesuch"));
    EXPECT_TRUE(adapter.HasIdea(GetNullIdea()->GetTag()));
    // A slot without an idea holds an invalid idea object, not a null pointer, so validity is what
    // tells whether either call above filled one.
    for (const CIdea* pSlot : country.GetIdeas())
        EXPECT_FALSE(pSlot->IsValid());
    // Nothing on the record matches this name; the drop only has to clear what the adapter kept
    // itself.
    adapter.DropIdea("nonesuch");
    EXPECT_FALSE(adapter.HasIdea("nonesuch"));

    adapter.SetTechnologyLevel("nonesuch", 4);
    EXPECT_EQ(4, adapter.GetTechnologyLevel("nonesuch"));
    // The 4 for the unknown table must not spill over into a real one.
    EXPECT_EQ(0, country.GetTechnology()->GetLevel(Table("land")));
}
