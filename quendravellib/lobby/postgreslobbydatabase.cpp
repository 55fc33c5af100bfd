/*
 * Runs the lobby's statements through libpq on one owned connection. Query and the transaction
 * calls go through Run, which sends one statement and either copies its result into texts or
 * throws CDatabaseException; ExecuteScript goes past it to send several statements at once.
 * BeginRequest and EndRequest bracket a transaction, and the flag they share makes Query wrap each
 * statement in a savepoint. Connect has to succeed first: without a connection Run and
 * ExecuteScript throw, while BeginRequest does nothing.
 */
#include "lobby/postgreslobbydatabase.h"

#include "foundation/exception.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"

#include <libpq-fe.h>
#include <ostream>
#include <string>

namespace
{
    // The server's message without its trailing line break.
    CString ErrorText(const PGconn* pConnection)
    {
        // The message is copied because libpq's text belongs to the connection and changes with
        // later calls on it. The pointer is null when libpq could not even allocate a connection.
        std::string sText = pConnection != nullptr ? PQerrorMessage(pConnection) : "not connected";
        while (!sText.empty() && (sText.back() == '\n' || sText.back() == '\r'))
            sText.pop_back();
        return CString(sText);
    }
}

CPostgresLobbyDatabase::CPostgresLobbyDatabase()
    : _pConnection(nullptr), _bInRequest(false)
{
}

CPostgresLobbyDatabase::~CPostgresLobbyDatabase()
{
    Disconnect();
}

bool CPostgresLobbyDatabase::Connect(const CString& sName, const CString& sHost)
{
    // A second Connect replaces the first connection instead of leaking it.
    Disconnect();
    std::string sHostPart = sHost.ToStdString();
    std::string sPort;
    const std::size_t iColon = sHostPart.rfind(':');
    // Only a colon followed by nothing but digits splits off a port: "db:5433" gives host "db" and
    // port "5433", while "db:" and "db:x" stay whole as the host. ":5433" leaves the host empty,
    // so only the port is passed on.
    if (iColon != std::string::npos && iColon + 1 < sHostPart.size() &&
        sHostPart.find_first_not_of("0123456789", iColon + 1) == std::string::npos)
    {
        sPort = sHostPart.substr(iColon + 1);
        sHostPart.resize(iColon);
    }
    // libpq reads the keys up to the first null. At most five are filled below, so the sixth entry
    // stays null and ends the list; another key needs larger arrays.
    const char* apKeys[6] = {};
    const char* apValues[6] = {};
    int iCount = 0;
    if (!sName.IsEmpty())
    {
        apKeys[iCount] = "dbname";
        apValues[iCount++] = sName.CStr();
    }
    if (!sHostPart.empty())
    {
        apKeys[iCount] = "host";
        apValues[iCount++] = sHostPart.c_str();
    }
    if (!sPort.empty())
    {
        apKeys[iCount] = "port";
        apValues[iCount++] = sPort.c_str();
    }
    apKeys[iCount] = "application_name";
    apValues[iCount++] = "qevlobby";
    // "Already exists, skipping" and the like are no news for the lobby's operator.
    apKeys[iCount] = "options";
    apValues[iCount++] = "-c client_min_messages=warning";
    // No expansion of the name: a database name is only a name.
    _pConnection = PQconnectdbParams(apKeys, apValues, 0);
    // libpq returns an object for a failed attempt too. It holds the error text and must still be
    // freed, so the message is logged before Disconnect.
    if (_pConnection == nullptr || PQstatus(_pConnection) != CONNECTION_OK)
    {
        CLogStream(__FILE__, __LINE__, _LOG_METASERVER_)
            << "Could not connect to the lobby database " << sName << ": " << ErrorText(_pConnection) << std::endl;
        Disconnect();
        return false;
    }
    return true;
}

void CPostgresLobbyDatabase::Disconnect()
{
    // Closing the connection makes the server roll back an open transaction, so the request flag
    // is cleared along with the pointer.
    if (_pConnection != nullptr)
        PQfinish(_pConnection);
    _pConnection = nullptr;
    _bInRequest = false;
}

CQueryResult CPostgresLobbyDatabase::Run(const CString& sStatement, const std::vector<CString>& aValues)
{
    if (_pConnection == nullptr)
        throw CDatabaseException(__LINE__, __FILE__, "Query: not connected");
    std::vector<const char*> apValues;
    std::vector<int> aiLengths;
    apValues.reserve(aValues.size());
    for (const CString& sValue : aValues)
    {
        apValues.push_back(sValue.CStr());
        aiLengths.push_back(static_cast<int>(sValue.Length()));
    }
    // Untyped text values: the server takes each value's type from its place in the
    // statement.
    PGresult* pResult = PQexecParams(_pConnection, sStatement.CStr(), static_cast<int>(aValues.size()), nullptr,
                                     apValues.data(), aiLengths.data(), nullptr, 0);
    // A null result means that libpq ran out of memory or could not send the statement; it counts
    // as a fatal error, and PQclear accepts the null.
    const ExecStatusType eStatus = pResult != nullptr ? PQresultStatus(pResult) : PGRES_FATAL_ERROR;
    if (eStatus != PGRES_COMMAND_OK && eStatus != PGRES_TUPLES_OK)
    {
        const CString sError = ErrorText(_pConnection);
        PQclear(pResult);
        throw CDatabaseException(__LINE__, __FILE__, CString("Query: ") + sError);
    }
    CQueryResult result;
    const int iRows = PQntuples(pResult);
    const int iColumns = PQnfields(pResult);
    for (int i = 0; i < iRows; ++i)
    {
        // libpq reports a NULL column as an empty string of length 0, so it ends up as an empty
        // text.
        CQueryResult::CRow row;
        row.reserve(static_cast<std::size_t>(iColumns));
        for (int j = 0; j < iColumns; ++j)
            row.emplace_back(CString(PQgetvalue(pResult, i, j), static_cast<std::size_t>(PQgetlength(pResult, i, j))));
        result.AddRow(row);
    }
    PQclear(pResult);
    return result;
}

// Goes to Run and not to Query, so that the savepoint statements do not ask for savepoints of
// their own.
void CPostgresLobbyDatabase::Command(const char* pStatement)
{
    Run(CString(pStatement), {});
}

CQueryResult CPostgresLobbyDatabase::Query(const CString& sStatement, const std::vector<CString>& aValues)
{
    if (!_bInRequest)
        return Run(sStatement, aValues);
    // A failed statement aborts a whole transaction here: each one gets its own savepoint.
    Command("SAVEPOINT lobby_statement");
    try
    {
        CQueryResult result = Run(sStatement, aValues);
        Command("RELEASE SAVEPOINT lobby_statement");
        return result;
    }
    catch (const CDatabaseException&)
    {
        // Rolling back to a savepoint keeps it in existence, hence the release after it. A failure
        // in here is only logged, so that the caller gets the statement's own error.
        try
        {
            Command("ROLLBACK TO SAVEPOINT lobby_statement");
            Command("RELEASE SAVEPOINT lobby_statement");
        }
        catch (const CDatabaseException& exception)
        {
            CLogStream(__FILE__, __LINE__, _LOG_METASERVER_)
                << "Could not roll back a failed statement: " << exception.GetDescription() << std::endl;
        }
        // The inner handler has ended by now, so this rethrows the exception of the failed
        // statement and not one from the rollback.
        throw;
    }
}

void CPostgresLobbyDatabase::ExecuteScript(const CString& sScript)
{
    if (_pConnection == nullptr)
        throw CDatabaseException(__LINE__, __FILE__, "Script: not connected");
    // PQexec accepts several statements separated by semicolons, which PQexecParams in Run
    // refuses. It stops at the first error and returns only the last result.
    PGresult* pResult = PQexec(_pConnection, sScript.CStr());
    const ExecStatusType eStatus = pResult != nullptr ? PQresultStatus(pResult) : PGRES_FATAL_ERROR;
    PQclear(pResult);
    if (eStatus != PGRES_COMMAND_OK && eStatus != PGRES_TUPLES_OK)
        throw CDatabaseException(__LINE__, __FILE__, CString("Script: ") + ErrorText(_pConnection));
}

void CPostgresLobbyDatabase::BeginRequest()
{
    if (_bInRequest || _pConnection == nullptr)
        return;
    Command("BEGIN");
    // Set only after BEGIN succeeded: if that throws, Query goes on without savepoints, which are
    // an error outside a transaction.
    _bInRequest = true;
}

void CPostgresLobbyDatabase::EndRequest()
{
    if (!_bInRequest)
        return;
    // Cleared before the commit, so that whatever its outcome the next BeginRequest opens a new
    // transaction. A failed commit is logged and not thrown.
    _bInRequest = false;
    try
    {
        Command("COMMIT");
    }
    catch (const CDatabaseException& exception)
    {
        CLogStream(__FILE__, __LINE__, _LOG_METASERVER_) << "Commit failed: " << exception.GetDescription() << std::endl;
        try
        {
            Command("ROLLBACK");
        }
        catch (const CDatabaseException&)
        {
        }
    }
}

ILobbyDatabase::EDialect CPostgresLobbyDatabase::GetDialect() const
{
    return _DIALECT_POSTGRESQL_;
}
