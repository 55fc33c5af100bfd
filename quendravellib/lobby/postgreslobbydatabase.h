// CPostgresLobbyDatabase: the lobby database on a PostgreSQL server, for a lobby that
// outgrows one machine. The connection takes the database name and host of the settings;
// what they leave open (port, user, password) comes from the standard PG environment
// variables and the password file, so no password stands in a settings file, a command line
// or a log. A host of the form "host:port" also names the port.
//
// Within a request every statement runs in a savepoint of its own: a failing statement is
// rolled back to it, so it does not abort the transaction and the statements after it run.
#pragma once

#include "lobby/lobbydatabase.h"

struct pg_conn;
struct pg_result;

class CPostgresLobbyDatabase : public ILobbyDatabase
{
public:
    CPostgresLobbyDatabase();
    ~CPostgresLobbyDatabase() override;
    CPostgresLobbyDatabase(const CPostgresLobbyDatabase&) = delete;
    CPostgresLobbyDatabase& operator=(const CPostgresLobbyDatabase&) = delete;

    // Empty texts leave the name or host to the environment.
    bool Connect(const CString& sName, const CString& sHost) override;
    void Disconnect() override;
    CQueryResult Query(const CString& sStatement, const std::vector<CString>& aValues = {}) override;
    void ExecuteScript(const CString& sScript) override;
    void BeginRequest() override;
    void EndRequest() override;
    EDialect GetDialect() const override;

private:
    // A statement without values whose failure throws.
    void Command(const char* pStatement);
    CQueryResult Run(const CString& sStatement, const std::vector<CString>& aValues);

    pg_conn* _pConnection;  // owned; null when closed
    bool _bInRequest;
};
