// The bundled world loaded as the program loads it, for the game-state tests that need the
// real data: the type databases, the countries, the map with the game's provinces, and the
// history over a game history world. Everything is released again after each test.
#pragma once

#include "smallworld.h"
#include "database/typedatabaserelease.h"

#include "country/country.h"
#include "database/advisortype.h"
#include "database/advisortypedatabase.h"
#include "database/buildingdatabase.h"
#include "database/countrydatabase.h"
#include "database/culturedatabase.h"
#include "database/governmentdatabase.h"
#include "database/ideadatabase.h"
#include "database/modifierkind.h"
#include "database/policy.h"
#include "database/policydatabase.h"
#include "database/religiondatabase.h"
#include "database/technologydatabase.h"
#include "database/tradegoodsdatabase.h"
#include "database/unittypedatabase.h"
#include "foundation/exception.h"
#include "foundation/idregistry.h"
#include "gamestate/gamehistoryworld.h"
#include "history/historydatabase.h"
#include "map/map.h"
#include "shell/nullsystemfactory.h"

#include <filesystem>
#include <memory>

// The null factory with the files the program sees: the map then finds the province path and
// sea distance caches the build made in the game folder, as the program does, instead of
// searching every border again in each test.
class CBundledFileFactory : public CNullSystemFactory
{
public:
    bool FileExists(const CString& sPath) override
    {
        std::error_code error;
        return std::filesystem::is_regular_file(CHostPath::ForReading(sPath).ToStdString(), error);
    }
};

class CBundledGameTest : public CGameStateTest
{
protected:
    void SetUp() override
    {
        CGameStateTest::SetUp();
        // Rulers and leaders of a save resolve through the registry, as in the program.
        InitIds(0, 1);
        InstallSystemFactory(new CBundledFileFactory());
#ifdef QEV_GAME_DIR
        CHostPath::SetGameFolder(CString(QEV_GAME_DIR));
        CHostPath::ClearCache();
#endif
        ReleaseTypeDatabases();
    }

    void TearDown() override
    {
        // The units a started game raised go while their countries and provinces exist.
        GetGameState().Reset();
        DestroyHistoryDatabase();
        _pWorld.reset();
        GetGameState().SetProvinces({});
        ReleaseProvinceList();
        delete GetMapLogic();
        ReleaseCountries();
        ReleaseTypeDatabases();
        CGameStateTest::TearDown();
        ShutdownIds();
        DeleteSystemFactory();
    }

    static void LoadCommon(const char* pName, void (*pLoad)(CPersistentReader&))
    {
        const CString sPath = CString("common\\") + pName;
        CPersistentReader reader(new CTextLexer(sPath), sPath);
        pLoad(reader);
    }

    // The databases in the start-up's order (policies before the countries: a country keeps
    // one setting per policy it knows), the map and the provinces made from it. Throws what
    // the readers throw; false without a map.
    static bool LoadDatabasesAndMap()
    {
        InitModifierKinds();
        LoadCommon("technology.txt", [](CPersistentReader& r) { GetTechnologyDatabase()->Load(r); });
        LoadCommon("policies.txt", [](CPersistentReader& r) { GetPolicyDatabase()->Load(r); });
        LoadCommon("cultures.txt", [](CPersistentReader& r) { GetCultureDatabase()->Load(r); });
        LoadCommon("religion.txt", [](CPersistentReader& r) { GetReligionDatabase()->Load(r); });
        LoadCommon("governments.txt", [](CPersistentReader& r) { GetGovernmentDatabase()->Load(r); });
        LoadCommon("ideas.txt", [](CPersistentReader& r) { GetIdeaDatabase()->Load(r); });
        LoadCommon("tradegoods.txt", [](CPersistentReader& r) { GetTradeGoodsDatabase()->Load(r); });
        LoadCommon("buildings.txt", [](CPersistentReader& r) { GetBuildingDatabase()->Load(r); });
        // The levels name buildings and governments; the countries size their levels by them.
        GetTechnologyDatabase()->LoadLevels();
        InstallCountryFactory();
        LoadCommon("countries.txt", [](CPersistentReader& r) { GetCountryDatabase()->Load(r); });
        CMapLogic* pMap = CreateMapLogic();
        if (pMap == nullptr)
            return false;
        CreateProvinceList(*pMap);
        return true;
    }

    // LoadDatabasesAndMap as a test step: a throw or a missing map fails the test (call it
    // inside ASSERT_NO_FATAL_FAILURE to stop there).
    static void LoadDatabasesAndMapOrFail()
    {
        try
        {
            ASSERT_TRUE(LoadDatabasesAndMap());
        }
        catch (const CException& exception)
        {
            FAIL() << exception.GetText().ToStdString();
        }
    }

    // The history world over the game state, then every history file.
    void LoadHistory()
    {
        _pWorld = std::make_unique<CGameHistoryWorld>(GetGameState());
        GetHistoryDatabase()->LoadAll();
    }

    // The databases, the map and the history up to the date, as a new game stands before its
    // start of play.
    void ApplyHistoryTo(const CDate& date)
    {
        ASSERT_TRUE(LoadDatabasesAndMap());
        LoadHistory();
        GetGameState().SetDate(date);
        GetGameState().Init();
        CHistoryDatabase* pDatabase = GetHistoryDatabase();
        pDatabase->Execute(DATE_BEGINNING, DATE_YEAR_TWO);
        pDatabase->Execute(DATE_YEAR_TWO, date);
    }

    // A new game at the date as the program starts one: the history up to the date, then the
    // game state's start of play.
    void StartNewGame(const CDate& date)
    {
        ApplyHistoryTo(date);
        if (HasFatalFailure())
            return;
        GetGameState().StartGame();
    }

    CCountryTag Tag(const char* pTag) const { return GetCountryDatabase()->FindTag(pTag); }
    CCountry& Country(const char* pTag) const
    {
        CCountry* pCountry = GetCountryDatabase()->GetCountry(Tag(pTag));
        EXPECT_NE(nullptr, pCountry) << pTag;
        return *pCountry;
    }
    CProvince& Province(int iId) const { return *GetProvinceList()[static_cast<std::size_t>(iId)]; }

    std::unique_ptr<CGameHistoryWorld> _pWorld;
};
