// ILobbyDatabase: the lobby server's one connection to its SQL database. The hosting program
// makes it and hands it to the server application; GetDatabase returns it to every request.
//
// Statements are constant texts with numbered placeholders $1, $2, ...; every value a client
// or a record supplies travels as a bound text value, never as statement text. Table names
// come from CLobbyTables only (validated and quoted). Results hold every column as text in
// the statement's column order; a NULL reads as the empty text.
//
// Failures throw CDatabaseException with the back end's description (never the values).
// Inside a request (BeginRequest to EndRequest) the statements share one transaction, and a
// failed statement undoes only itself: the ones before it stay, and later ones still run.
// Outside a request every statement stands alone. One thread.
#pragma once

#include "foundation/string.h"
#include "lobby/queryresult.h"

#include <vector>

class ILobbyDatabase
{
public:
    enum EDialect
    {
        _DIALECT_SQLITE_,
        _DIALECT_POSTGRESQL_
    };

    virtual ~ILobbyDatabase();
    // Opens the database: a file path for the embedded one, a database and host for the
    // server one. True when ready.
    virtual bool Connect(const CString& sName, const CString& sHost) = 0;
    virtual void Disconnect() = 0;
    // One statement with its values bound to $1, $2, ... in order.
    virtual CQueryResult Query(const CString& sStatement, const std::vector<CString>& aValues = {}) = 0;
    // Several statements without values (the schema).
    virtual void ExecuteScript(const CString& sScript) = 0;
    // The transaction of one request: committed at its end.
    virtual void BeginRequest() = 0;
    virtual void EndRequest() = 0;
    virtual EDialect GetDialect() const = 0;
};

// The server's database; null until the server application is made.
ILobbyDatabase* GetDatabase();
void SetDatabase(ILobbyDatabase* pDatabase);
