// CSqliteLobbyDatabase: the embedded lobby database: one SQLite file in the lobby server's
// data folder, in write-ahead logging mode (another process, the account tool, may write
// while the server runs), or an in-memory database for the name ":memory:".
//
// Statements are prepared once and kept by their text. A failed statement within a request
// is undone by SQLite itself and leaves the transaction open.
#pragma once

#include "lobby/lobbydatabase.h"

#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

class CSqliteLobbyDatabase : public ILobbyDatabase
{
public:
    CSqliteLobbyDatabase();
    ~CSqliteLobbyDatabase() override;
    CSqliteLobbyDatabase(const CSqliteLobbyDatabase&) = delete;
    CSqliteLobbyDatabase& operator=(const CSqliteLobbyDatabase&) = delete;

    // The name is the file path; the host plays no part.
    bool Connect(const CString& sName, const CString& sHost) override;
    void Disconnect() override;
    CQueryResult Query(const CString& sStatement, const std::vector<CString>& aValues = {}) override;
    void ExecuteScript(const CString& sScript) override;
    void BeginRequest() override;
    void EndRequest() override;
    EDialect GetDialect() const override;

private:
    sqlite3_stmt* Prepare(const CString& sStatement);
    [[noreturn]] void Fail(int iLine, const char* pWhat);

    sqlite3* _pDatabase;                                        // owned; null when closed
    std::unordered_map<std::string, sqlite3_stmt*> _aStatements;  // prepared, by text
    bool _bInRequest;
};
