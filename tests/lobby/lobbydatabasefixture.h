// A lobby database of either back end with the lobby tables made for a game word: SQLite in
// memory, or a fresh schema of the throwaway PostgreSQL cluster. Installed as the server's
// database for the test; the settings are the defaults again afterwards.
#pragma once

#include "lobby/lobbydatabase.h"
#include "lobby/lobbyschema.h"
#include "lobby/metaserverconfig.h"
#include "lobby/postgreslobbydatabase.h"
#include "lobby/sqlitelobbydatabase.h"
#include "lobbytestsupport.h"
#include "postgrescluster.h"

#include <cstdlib>
#include <memory>
#include <string>

class CLobbyDatabaseTest : public CLobbyLogTest, public ::testing::WithParamInterface<ILobbyDatabase::EDialect>
{
protected:
    void SetUp() override
    {
        CLobbyLogTest::SetUp();
        GetConfig() = CMetaserverConfig();
        _pDatabase = MakeDatabase(GetParam());
        ASSERT_NE(_pDatabase, nullptr);
        UseGameWord("tessaline");
    }

    void TearDown() override
    {
        SetDatabase(nullptr);
        _pDatabase.reset();
        GetConfig() = CMetaserverConfig();
        CLobbyLogTest::TearDown();
    }

    // A connected, empty database of the dialect; null (with a test failure) when none.
    static std::unique_ptr<ILobbyDatabase> MakeDatabase(ILobbyDatabase::EDialect eDialect)
    {
        if (eDialect == ILobbyDatabase::_DIALECT_SQLITE_)
        {
            auto pDatabase = std::make_unique<CSqliteLobbyDatabase>();
            EXPECT_TRUE(pDatabase->Connect(":memory:", ""));
            return pDatabase;
        }
        CPostgresCluster* pCluster = CPostgresCluster::Get();
        if (pCluster == nullptr)
        {
            ADD_FAILURE() << "No PostgreSQL cluster: " << CPostgresCluster::GetError();
            return nullptr;
        }
        // The user comes from the standard environment, as an operator's would.
        setenv("PGUSER", CPostgresCluster::GetUserName(), 1);
        auto pDatabase = std::make_unique<CPostgresLobbyDatabase>();
        if (!pDatabase->Connect(CPostgresCluster::GetDatabaseName(), pCluster->GetHost().c_str()))
        {
            ADD_FAILURE() << "Cannot connect to the test cluster";
            return nullptr;
        }
        pDatabase->ExecuteScript("DROP SCHEMA public CASCADE; CREATE SCHEMA public;");
        return pDatabase;
    }

    // The word in the settings, its tables made, the database installed.
    void UseGameWord(const char* pWord)
    {
        GetConfig().SetGame(pWord);
        CLobbySchema::Create(*_pDatabase);
        SetDatabase(_pDatabase.get());
    }

    CQueryResult Query(const char* pStatement, const std::vector<CString>& aValues = {})
    {
        return _pDatabase->Query(pStatement, aValues);
    }

    std::unique_ptr<ILobbyDatabase> _pDatabase;
};

inline std::string DialectName(const ::testing::TestParamInfo<ILobbyDatabase::EDialect>& info)
{
    return info.param == ILobbyDatabase::_DIALECT_SQLITE_ ? "SQLite" : "PostgreSQL";
}

#define LOBBY_DATABASE_BACK_ENDS(suite)                                                                              \
    INSTANTIATE_TEST_SUITE_P(BackEnds, suite,                                                                        \
                             ::testing::Values(ILobbyDatabase::_DIALECT_SQLITE_, ILobbyDatabase::_DIALECT_POSTGRESQL_), \
                             DialectName)
