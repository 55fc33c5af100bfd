/*
 * Runs the lobby's statements on one SQLite connection. Query takes a compiled statement from the
 * cache that Prepare fills, binds the values, steps through the rows and copies them out as texts.
 * BeginRequest and EndRequest send their BEGIN and COMMIT through Query as well, while
 * ExecuteScript hands several statements to SQLite at once. Failures are thrown as
 * CDatabaseException, but Connect and EndRequest log theirs. Disconnect must finalize the cached
 * statements before it closes the database.
 */
#include "lobby/sqlitelobbydatabase.h"

#include "foundation/exception.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"

#include <cstdlib>
#include <ostream>
#include <sqlite3.h>

CSqliteLobbyDatabase::CSqliteLobbyDatabase()
    : _pDatabase(nullptr), _bInRequest(false)
{
}

CSqliteLobbyDatabase::~CSqliteLobbyDatabase()
{
    Disconnect();
}

bool CSqliteLobbyDatabase::Connect(const CString& sName, const CString&)
{
    Disconnect();
    // NOMUTEX leaves out SQLite's own locking of the connection, so two threads must not use this
    // object at the same time.
    const int iFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(sName.CStr(), &_pDatabase, iFlags, nullptr) != SQLITE_OK)
    {
        CLogStream(__FILE__, __LINE__, _LOG_METASERVER_)
            << "Could not open the lobby database " << sName << ": "
            << (_pDatabase != nullptr ? sqlite3_errmsg(_pDatabase) : "out of memory") << std::endl;
        // SQLite usually returns a handle even when opening fails. It carries the error text and
        // still has to be closed, so this comes after the log entry.
        Disconnect();
        return false;
    }
    // Another process may hold the write lock for a moment: wait for it rather than fail.
    sqlite3_busy_timeout(_pDatabase, 5000);
    try
    {
        // Write-ahead logging needs a file, so an in-memory database keeps its own journal mode.
        // Two statements in one text need ExecuteScript, because Prepare compiles only the first.
        if (sName != ":memory:")
            ExecuteScript("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;");
    }
    catch (const CDatabaseException& exception)
    {
        CLogStream(__FILE__, __LINE__, _LOG_METASERVER_) << exception.GetText() << std::endl;
        Disconnect();
        return false;
    }
    return true;
}

void CSqliteLobbyDatabase::Disconnect()
{
    // sqlite3_close refuses to close a database that still has unfinalized statements, so they go
    // first. Closing then rolls back a transaction left open.
    for (auto& entry : _aStatements)
        sqlite3_finalize(entry.second);
    _aStatements.clear();
    if (_pDatabase != nullptr)
        sqlite3_close(_pDatabase);
    _pDatabase = nullptr;
    _bInRequest = false;
}

void CSqliteLobbyDatabase::Fail(int iLine, const char* pWhat)
{
    throw CDatabaseException(iLine, __FILE__,
                             CString(pWhat) + ": " + (_pDatabase != nullptr ? sqlite3_errmsg(_pDatabase) : "not connected"));
}

// The cache key is the exact statement text. Values belong in "$k" parameters: written into the
// text, each different value would add an entry that stays until Disconnect. A text that fails to
// compile is not cached.
sqlite3_stmt* CSqliteLobbyDatabase::Prepare(const CString& sStatement)
{
    if (_pDatabase == nullptr)
        Fail(__LINE__, "Query");
    const auto found = _aStatements.find(sStatement.ToStdString());
    if (found != _aStatements.end())
        return found->second;
    sqlite3_stmt* pStatement = nullptr;
    if (sqlite3_prepare_v2(_pDatabase, sStatement.CStr(), static_cast<int>(sStatement.Length()), &pStatement,
                           nullptr) != SQLITE_OK)
        Fail(__LINE__, "Prepare");
    _aStatements.emplace(sStatement.ToStdString(), pStatement);
    return pStatement;
}

CQueryResult CSqliteLobbyDatabase::Query(const CString& sStatement, const std::vector<CString>& aValues)
{
    sqlite3_stmt* pStatement = Prepare(sStatement);
    // Left reset and unbound whatever happens, so the next use starts clean.
    struct SReset
    {
        // SQLite refuses to bind to a statement that has been stepped and not reset, and an
        // unreset one can keep its read lock. The destructor also runs when an exception leaves
        // Query.
        sqlite3_stmt* _p;
        ~SReset()
        {
            sqlite3_reset(_p);
            sqlite3_clear_bindings(_p);
        }
    } reset{pStatement};
    const int iParameters = sqlite3_bind_parameter_count(pStatement);
    for (int i = 1; i <= iParameters; ++i)
    {
        // "$k" takes the k-th value, wherever and however often it stands in the text.
        const char* pName = sqlite3_bind_parameter_name(pStatement, i);
        // SQLite numbers parameters by first appearance, so the name decides and not the index. In
        // "a = $2 AND b = $1" parameter 1 is named "$2" and takes aValues[1]. A plain "?" has no
        // name, gives 0 and is rejected below.
        const long iValue = pName != nullptr && pName[0] == '$' ? std::strtol(pName + 1, nullptr, 10) : 0;
        if (iValue < 1 || static_cast<std::size_t>(iValue) > aValues.size())
            throw CDatabaseException(__LINE__, __FILE__, "Statement names a value it was not given");
        const CString& sValue = aValues[static_cast<std::size_t>(iValue - 1)];
        if (sqlite3_bind_text(pStatement, i, sValue.CStr(), static_cast<int>(sValue.Length()), SQLITE_TRANSIENT) !=
            SQLITE_OK)
            Fail(__LINE__, "Bind");
    }
    CQueryResult result;
    for (;;)
    {
        // A statement without rows, such as BEGIN or an INSERT, reports SQLITE_DONE at the first
        // step and leaves the result empty.
        const int iStep = sqlite3_step(pStatement);
        if (iStep == SQLITE_DONE)
            break;
        if (iStep != SQLITE_ROW)
            Fail(__LINE__, "Step");
        const int iColumns = sqlite3_column_count(pStatement);
        CQueryResult::CRow row;
        row.reserve(static_cast<std::size_t>(iColumns));
        for (int j = 0; j < iColumns; ++j)
        {
            // The text must be fetched before its length: fetching may convert a number to text,
            // and the byte count then refers to the converted form. NULL gives a null pointer,
            // stored as an empty text.
            const unsigned char* pText = sqlite3_column_text(pStatement, j);
            const int iBytes = sqlite3_column_bytes(pStatement, j);
            row.emplace_back(pText != nullptr ? CString(reinterpret_cast<const char*>(pText), static_cast<std::size_t>(iBytes))
                                              : CString());
        }
        result.AddRow(row);
    }
    return result;
}

void CSqliteLobbyDatabase::ExecuteScript(const CString& sScript)
{
    if (_pDatabase == nullptr)
        Fail(__LINE__, "Script");
    char* pError = nullptr;
    if (sqlite3_exec(_pDatabase, sScript.CStr(), nullptr, nullptr, &pError) != SQLITE_OK)
    {
        // The message is allocated by SQLite, so it is copied before it is freed and the exception
        // is built from the copy.
        const CString sError(pError != nullptr ? pError : "unknown error");
        sqlite3_free(pError);
        throw CDatabaseException(__LINE__, __FILE__, CString("Script: ") + sError);
    }
}

void CSqliteLobbyDatabase::BeginRequest()
{
    if (_bInRequest || _pDatabase == nullptr)
        return;
    Query("BEGIN");
    // Set only after BEGIN succeeded, so a failed start leaves nothing for EndRequest to commit.
    _bInRequest = true;
}

void CSqliteLobbyDatabase::EndRequest()
{
    if (!_bInRequest)
        return;
    _bInRequest = false;
    try
    {
        Query("COMMIT");
    }
    catch (const CDatabaseException& exception)
    {
        CLogStream(__FILE__, __LINE__, _LOG_METASERVER_) << "Commit failed: " << exception.GetDescription() << std::endl;
        // A commit that fails because the database is busy leaves the transaction open, and the
        // next BEGIN would then fail. Autocommit is off only while a transaction is open, so the
        // rollback is skipped if SQLite has already ended it.
        if (!sqlite3_get_autocommit(_pDatabase))
            sqlite3_exec(_pDatabase, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

ILobbyDatabase::EDialect CSqliteLobbyDatabase::GetDialect() const
{
    return _DIALECT_SQLITE_;
}
