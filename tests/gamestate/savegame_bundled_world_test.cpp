/*
 * Builds a full game from the assembled game folder, gives it a date, a controlled country, an
 * emperor, a defender of the faith and one statistics value, then saves it, loads it and saves it
 * again. The databases and the province list must be filled before the state's Init, and the
 * fixture releases them before the base fixture tears down. Without QEV_GAME_DIR the test is
 * skipped.
 */
#include "smallworld.h"

#include "country/country.h"
#include "database/countrydatabase.h"
#include "database/religion.h"
#include "database/religiondatabase.h"
#include "foundation/exception.h"
#include "gamestate/messagetypedatabase.h"
#include "gamestate/nullmessagetype.h"
#include "map/map.h"

// A game state set up from the bundled world: its religions, countries, map and message
// types through the real readers. Saving, loading and saving again must give the same bytes.
namespace
{
    class SaveGameBundledWorldTest : public CGameStateTest
    {
    protected:
        void SetUp() override
        {
            CGameStateTest::SetUp();
#ifdef QEV_GAME_DIR
            CHostPath::SetGameFolder(CString(QEV_GAME_DIR));
            CHostPath::ClearCache();
#endif
        }

        void TearDown() override
        {
            ReleaseMessageTypeDatabase();
            ReleaseCountries();
            ReleaseReligionDatabase();
            CGameStateTest::TearDown();
        }

        // The callback is a plain function pointer, so only lambdas without captures can be
        // passed.
        static void Load(const char* pPath, void (*pLoad)(CPersistentReader&))
        {
            CPersistentReader reader(new CTextLexer(pPath), pPath);
            pLoad(reader);
        }
    };
}

TEST_F(SaveGameBundledWorldTest, SetUpFromTheBundledWorldSavesLoadsAndSavesTheSameBytes)
{
#ifndef QEV_GAME_DIR
    GTEST_SKIP() << "no assembled game folder in this build";
#else
    try
    {
        Load("common\\religion.txt", [](CPersistentReader& reader) { GetReligionDatabase()->Load(reader); });
        InstallCountryFactory();
        Load("common\\countries.txt", [](CPersistentReader& reader) { GetCountryDatabase()->Load(reader); });
        GetMessageTypeDatabase()->LoadFiles();
        CMapLogic* pMap = CreateMapLogic();
        ASSERT_NE(nullptr, pMap);
        CreateProvinceList(pMap->GetNumProvinces());
    }
    catch (const CException& exception)
    {
        // FAIL returns from the test, so a reader's exception ends it here with the reader's own
        // text.
        FAIL() << exception.GetText().ToStdString();
    }
    EXPECT_GT(GetMessageTypeDatabase()->GetCount(), 10u);
    EXPECT_NE(GetNullMessageType(), GetMessageTypeDatabase()->Find("NATIVERISING"));

    CGameState& state = GetGameState();
    state.Init();
    // The count includes the null province 0, so ids run to 319, the block looked for in the save
    // below.
    EXPECT_EQ(320, state.GetProvinceCount());
    ASSERT_GT(state.GetCountryCount(), 2);
    state.SetDate(CDate("1453.5.30"));
    const CCountryTag swe = GetCountryDatabase()->FindTag("SWE");
    // Index 0 is the null tag's.
    ASSERT_NE(0, swe.GetIndex());
    state.SetController(swe, 1);
    state.GetEmpire().SetEmperor(swe, false);
    CReligion* pCatholic = GetReligionDatabase()->Find("catholic");
    ASSERT_NE(nullptr, pCatholic);
    pCatholic->SetDefender(swe.GetText(), swe.GetIndex());
    state.GetNationSizeStatistics().AddValue("SWE", 4, 1453);

    ASSERT_TRUE(state.SaveGame("world"));
    const std::string sFirst = _user.Get("save games/world.qev");
    // Position 0 means that the file opens with the date.
    EXPECT_EQ(0u, sFirst.find("date=\"1453.5.30\""));
    EXPECT_NE(std::string::npos, sFirst.find("emperor=\"SWE\""));
    EXPECT_NE(std::string::npos, sFirst.find("catholic=\"SWE\""));
    // The line break before the key keeps indented, nested entries from matching.
    EXPECT_NE(std::string::npos, sFirst.find("\nSWE={"));
    EXPECT_NE(std::string::npos, sFirst.find("\n319={"));

    // Cleared so that the emperor found after loading can only come from the save.
    state.GetEmpire().SetEmperor(CCountryTag(), false);
    ASSERT_TRUE(state.LoadGame("world"));
    EXPECT_EQ(swe, state.GetEmpire().GetEmperor());
    EXPECT_EQ(swe.GetIndex(), pCatholic->GetDefenderIndex());
    ASSERT_TRUE(state.SaveGame("world2"));
    EXPECT_EQ(sFirst, _user.Get("save games/world2.qev"));
    // pMap went out of scope with the try block, so the map is fetched again to be deleted.
    delete GetMapLogic();
#endif
}
