/*
 * Moves a country through dated ruler, leader, elector and flag entries, forwards and backwards in
 * time, and checks the live objects that result. Each test on the small fixture parses history
 * text into a block over an adapter; ExecuteRange then applies the entries between two dates, or
 * undoes them when the first date is the later one. Rulers are also found through the global id
 * registry, and the history world is a global pointer, so the fixture sets both up and takes them
 * down around each test. The last test makes similar checks on the bundled game's own history,
 * through the history database.
 */
#include "bundledgamefixture.h"

#include "country/country.h"
#include "country/empire.h"
#include "country/flagset.h"
#include "country/leader.h"
#include "country/monarch.h"
#include "database/buildingdatabase.h"
#include "database/culturedatabase.h"
#include "database/ideadatabase.h"
#include "database/modifierkind.h"
#include "database/policy.h"
#include "database/policydatabase.h"
#include "database/technologydatabase.h"
#include "foundation/bytebuffer.h"
#include "foundation/exception.h"
#include "foundation/idregistry.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentwriter.h"
#include "gamestate/countryhistoryadapter.h"
#include "gamestate/personids.h"
#include "history/countryhistory.h"
#include "history/historydatabase.h"
#include "history/historytargetset.h"

#include <memory>
#include <vector>

// The history's ruler and leader entries give the live country real rulers and leaders:
// applied forward the ruler takes over and the one before becomes a previous ruler, undone
// the previous ruler comes back, and forward again gives the same objects. Electors reach the
// game state's empire and flags the country's flag set.
namespace
{
class CountryHistoryRulersTest : public CGameStateTest
{
protected:
    void SetUp() override
    {
        CGameStateTest::SetUp();
        Release();
        // The registry must be up before the history makes any ruler, since rulers are looked up
        // in it by id.
        InitIds(0, 0);
        InitModifierKinds();
        GetTechnologyDatabase()->Load(*Reader("technology.txt", "tables = { land = { technology = { average_year = 1400 } } }\n"
                                                                "groups = { western = 1 }\n"));
        SetModifierKindsComplete();
        GetPolicyDatabase()->Load(*Reader("policies.txt", "quality_quantity = { }\n"));
        GetCultureDatabase()->Load(*Reader("cultures.txt", "french = { francien }\n"));
        GetIdeaDatabase()->Load(*Reader("ideas.txt", "land_ideas = { grand_army = { } }\n"));
        GetBuildingDatabase()->Load(*Reader("buildings.txt", "temple = { }\n"));
        GetTechnologyDatabase()->LoadLevels();
        _pWorld = std::make_unique<CHistoryTargetSet>(0, std::vector<CString>{ CString("FRA") });
        SetHistoryWorld(_pWorld.get());
    }

    void TearDown() override
    {
        // Detached first, because the global holds a plain pointer to the set that the next line
        // destroys.
        SetHistoryWorld(nullptr);
        _pWorld.reset();
        ShutdownIds();
        // The next ruler id is counted across tests. Without this reset, the id 1 expected for
        // Charles VII would depend on which tests ran before.
        CPersonIds::Reset();
        Release();
        CGameStateTest::TearDown();
    }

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

    // Owned here, while the global history world merely points at it between SetUp and TearDown.
    std::unique_ptr<CHistoryTargetSet> _pWorld;
};

// Covers both ways of getting an id, as Charles VII has none in the text and Louis XI brings 40,
// and both kinds of leader: Jean stands in a block of his own, Louis belongs to his ruler.
const char* const s_pFrance =
    "1422.10.21 = { monarch = { name = \"Charles VII\" DIP = 6 ADM = 6 MIL = 5 } }\n"
    "1450.1.1 = { leader = { name = \"Jean\" type = general fire = 2 } }\n"
    "1461.7.22 = { monarch = { name = \"Louis XI\" id = { id = 40 idtype = 37 } leader = { name = \"Louis\" } }\n"
    "              elector = yes set_country_flag = crusade }\n";

// A snapshot of plain pointers, owning nothing. Comparing two of them tests for the same objects,
// not for equal ones.
struct SState
{
    CMonarch* _pRuler;
    std::vector<CMonarch*> _apPrevious;
    std::vector<CLeader*> _apLeaders;
};

std::string WriteText(const CPersistent& object)
{
    CByteBuffer buffer;
    {
        // The inner scope ends the writer's life before the buffer is read, so nothing it still
        // holds is missing from the text.
        CPersistentWriter writer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_));
        writer.WriteTopLevel(object);
    }
    return std::string(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
}

SState StateOf(const CCountry& country)
{
    return { country.GetMonarch(), country.GetPreviousMonarchs(), country.GetLeaders() };
}
}

TEST_F(CountryHistoryRulersTest, RulerAndLeaderEntriesForwardBackAndForward)
{
    CCountry country("FRA", 1);
    CCountryHistoryAdapter adapter(country);
    auto pRoot = std::make_unique<CCountryHistoryBlock>(&adapter);
    Reader("FRA - France.txt", s_pFrance)->ReadObject(*pRoot);
    // Reading the text applies nothing yet. A country without a ruler answers with an invalid
    // placeholder rather than null, hence the IsValid test.
    EXPECT_FALSE(country.GetMonarch()->IsValid());

    // Takes in the blocks of 1422 and 1450 but not the one of 1461.
    pRoot->ExecuteRange(DATE_YEAR_TWO, CDate("1453.5.30"));
    CMonarch* pCharles = country.GetMonarch();
    ASSERT_TRUE(pCharles->IsValid());
    EXPECT_EQ(CString("Charles VII"), pCharles->GetName());
    EXPECT_EQ(6, pCharles->GetADM());
    // A block without an id gets the next ruler id.
    EXPECT_EQ(CId(CPersonIds::_ID_TYPE_MONARCH_, 1), pCharles->GetId());
    EXPECT_EQ(pCharles, FindIdObject(pCharles->GetId()));
    // The placeholder that Charles VII replaced is not filed as a previous ruler.
    EXPECT_TRUE(country.GetPreviousMonarchs().empty());
    ASSERT_EQ(1u, country.GetLeaders().size());
    CLeader* pJean = country.GetLeaders()[0];
    EXPECT_EQ(CString("Jean"), pJean->GetName());
    // A leader becomes active on the date of the block that names him.
    EXPECT_EQ(CDate("1450.1.1"), pJean->GetActivationDate());
    EXPECT_FALSE(GetGameState().GetEmpire().IsElector(country.GetTag()));

    pRoot->ExecuteRange(CDate("1453.5.30"), CDate("1470.1.1"));
    CMonarch* pLouis = country.GetMonarch();
    EXPECT_EQ(CString("Louis XI"), pLouis->GetName());
    // The id the block gave.
    EXPECT_EQ(CId(CPersonIds::_ID_TYPE_MONARCH_, 40), pLouis->GetId());
    EXPECT_EQ((std::vector<CMonarch*>{ pCharles }), country.GetPreviousMonarchs());
    ASSERT_NE(nullptr, pLouis->GetLeader());
    // Jean stays through the change of ruler, and the new ruler's own leader is added after him.
    EXPECT_EQ((std::vector<CLeader*>{ pJean, pLouis->GetLeader() }), country.GetLeaders());
    EXPECT_EQ(CDate("1461.7.22"), pLouis->GetLeader()->GetActivationDate());
    EXPECT_TRUE(GetGameState().GetEmpire().IsElector(country.GetTag()));
    EXPECT_TRUE(country.GetFlags().IsSet("crusade"));
    const SState later = StateOf(country);

    // From the later date to the earlier one, so the 1461 block is undone as a whole: ruler,
    // leader, elector and flag.
    pRoot->ExecuteRange(CDate("1470.1.1"), CDate("1453.5.30"));
    EXPECT_EQ(pCharles, country.GetMonarch());
    EXPECT_TRUE(country.GetPreviousMonarchs().empty());
    EXPECT_EQ((std::vector<CLeader*>{ pJean }), country.GetLeaders());
    EXPECT_FALSE(GetGameState().GetEmpire().IsElector(country.GetTag()));
    EXPECT_FALSE(country.GetFlags().IsSet("crusade"));

    pRoot->ExecuteRange(CDate("1453.5.30"), CDate("1470.1.1"));
    const SState again = StateOf(country);
    // Pointers are compared, so the entry has to keep its ruler alive while undone and put him
    // back, not make a second Louis XI.
    EXPECT_EQ(later._pRuler, again._pRuler);
    EXPECT_EQ(later._apPrevious, again._apPrevious);
    EXPECT_EQ(later._apLeaders, again._apLeaders);

    pRoot->ExecuteRange(CDate("1470.1.1"), DATE_YEAR_TWO);
    EXPECT_FALSE(country.GetMonarch()->IsValid());
    EXPECT_TRUE(country.GetLeaders().empty());
    EXPECT_TRUE(country.GetPreviousMonarchs().empty());
    // Done while pRoot is still alive; locals are destroyed in reverse order, so the block goes
    // before the country does.
    country.Reset();
}

TEST_F(CountryHistoryRulersTest, TheReplacedRulersOwnLeaderComesBackWithHisActivation)
{
    CCountry country("FRA", 1);
    CCountryHistoryAdapter adapter(country);
    auto pRoot = std::make_unique<CCountryHistoryBlock>(&adapter);
    Reader("FRA - France.txt", "1440.1.1 = { monarch = { name = \"Old\" leader = { name = \"Old\" } } }\n"
                               "1460.1.1 = { monarch = { name = \"New\" } }\n")->ReadObject(*pRoot);
    pRoot->ExecuteRange(DATE_YEAR_TWO, CDate("1450.1.1"));
    ASSERT_EQ(1u, country.GetLeaders().size());
    CLeader* pOld = country.GetLeaders()[0];
    pRoot->ExecuteRange(CDate("1450.1.1"), CDate("1461.1.1"));
    // A leader who came with a ruler leaves with him, unlike Jean in the test above, who had a
    // block of his own.
    EXPECT_TRUE(country.GetLeaders().empty());
    pRoot->ExecuteRange(CDate("1461.1.1"), CDate("1450.1.1"));
    EXPECT_EQ((std::vector<CLeader*>{ pOld }), country.GetLeaders());
    // Coming back must restore the first activation, 1440.1.1, and not stamp the 1460.1.1 of the
    // undone entry or the 1450.1.1 the range ends on.
    EXPECT_EQ(CDate("1440.1.1"), pOld->GetActivationDate());
    country.Reset();
}

TEST_F(CountryHistoryRulersTest, SavedHistoryWritesRealRulersOnly)
{
    CCountry country("FRA", 1);
    CCountryHistoryAdapter adapter(country);
    auto pRoot = std::make_unique<CCountryHistoryBlock>(&adapter);
    Reader("FRA - France.txt", s_pFrance)->ReadObject(*pRoot);
    // Written straight after reading, with no range executed: saving does not depend on the
    // entries having been applied.
    const std::string sSaved = WriteText(*pRoot);
    EXPECT_NE(std::string::npos, sSaved.find("name=\"Charles VII\"")) << sSaved;
    EXPECT_NE(std::string::npos, sSaved.find("idtype=37")) << sSaved;

    // A ruler entry the country files for the placeholder ruler writes nothing.
    CCountry other("FRA", 1);
    other.SetMonarch(nullptr, true);
    ASSERT_NE(nullptr, other.GetHistory());
    // Searches for the bare keyword, so even an empty monarch block would fail the test.
    EXPECT_EQ(std::string::npos, WriteText(*other.GetHistory()).find("monarch")) << WriteText(*other.GetHistory());
    other.Reset();
}

namespace
{
// Adds nothing to the bundled game fixture; it only gives these tests a suite name of their own.
class BundledRulersTest : public CBundledGameTest
{
};
}

TEST_F(BundledRulersTest, CountriesHaveTheirRulersAtTheStartDate)
{
#ifndef QEV_GAME_DIR
    GTEST_SKIP() << "no assembled game folder in this build";
#else
    // A fatal failure inside a helper ends just the helper, so the wrapper is what stops the test
    // when loading fails.
    ASSERT_NO_FATAL_FAILURE(LoadDatabasesAndMapOrFail());
    LoadHistory();
    CHistoryDatabase* pDatabase = GetHistoryDatabase();
    // Each call starts at the date where the one before ended, as the history is stepped from one
    // date to the next.
    pDatabase->Execute(DATE_BEGINNING, DATE_YEAR_TWO);
    pDatabase->Execute(DATE_YEAR_TWO, CDate("1453.5.30"));
    CCountry& france = Country("FRA");
    ASSERT_TRUE(france.GetMonarch()->IsValid());
    EXPECT_EQ(CString("Charles VII"), france.GetMonarch()->GetName());
    for (const CLeader* pLeader : france.GetLeaders())
        EXPECT_TRUE(pLeader->IsValid());
    // Later rulers have not come yet.
    EXPECT_TRUE(france.GetPreviousMonarchs().empty());

    pDatabase->Execute(CDate("1453.5.30"), CDate("1462.1.1"));
    EXPECT_EQ(CString("Louis XI"), france.GetMonarch()->GetName());
    ASSERT_EQ(1u, france.GetPreviousMonarchs().size());
    EXPECT_EQ(CString("Charles VII"), france.GetPreviousMonarchs()[0]->GetName());
    // Swapping the two dates undoes the step just made, the same way as for a single block.
    pDatabase->Execute(CDate("1462.1.1"), CDate("1453.5.30"));
    EXPECT_EQ(CString("Charles VII"), france.GetMonarch()->GetName());
    EXPECT_TRUE(france.GetPreviousMonarchs().empty());
#endif
}
