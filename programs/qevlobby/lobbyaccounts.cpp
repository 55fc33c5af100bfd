/*
 * Turns account requests into SQL on the lobby database and answers with a bool, with the reason
 * for a false in sError. Create checks the name, hashes the password and inserts rows to suit the
 * table layout in use. The setters share Update, which changes one column of an existing account.
 * A CDatabaseException from a query is caught in Create and Update and becomes a false result.
 */
#include "lobbyaccounts.h"

#include "foundation/exception.h"
#include "lobby/gamerecord.h"
#include "lobby/lobbydatabase.h"
#include "lobby/lobbytables.h"
#include "lobby/loginthrottle.h"
#include "lobby/md5.h"
#include "lobby/metaserverapplication.h"
#include "lobby/passwordhash.h"
#include "lobby/usertype.h"

#include <string>

CLobbyAccounts::CLobbyAccounts(ILobbyDatabase& database, std::uint32_t iIterations)
    : _Database(database), _iIterations(iIterations)
{
}

// Lets a CDatabaseException through, so Create and Update call it inside their try blocks.
bool CLobbyAccounts::Exists(const CString& sName)
{
    return !_Database.Query(CString("SELECT id FROM ") + CLobbyTables::Accounts() + " WHERE username = $1", {sName})
                .IsEmpty();
}

bool CLobbyAccounts::Create(const CString& sName, const CString& sPassword, const CString& sType, CString& sError)
{
    // Comparing with the trimmed name finds blanks at either end: " bob" trims to "bob" and is
    // refused, while "bob smith" passes.
    if (sName.IsEmpty() || sName.Trim() != sName || sName.Find('\n') != CString::npos)
    {
        sError = "A user name may not be empty or begin or end with blanks";
        return false;
    }
    // The user's name is the player's name in a game, and the longest the login throttle
    // keeps apart.
    if (sName.Length() > CLoginThrottle::_LONGEST_NAME_)
    {
        sError = "A user name may be at most " + std::to_string(CLoginThrottle::_LONGEST_NAME_) + " bytes long";
        return false;
    }
    // The digest is hashed rather than the password, since the digest is what a client sends; a
    // hash of the plain text would not match it.
    const CString sHash = CPasswordHash::Make(Md5Hex(sPassword), _iIterations);
    const CString sTypeText = UserTypeText(UserTypeFromText(sType));
    try
    {
        if (Exists(sName))
        {
            sError = "The user exists already";
            return false;
        }
        if (CLobbyTables::IsDefaultLayout())
        {
            // The users row goes in first because its RETURNING id is the key of the counters row.
            const CQueryResult inserted = _Database.Query(
                CString("INSERT INTO ") + CLobbyTables::Users() +
                    " (username, password, idletime, type, status) VALUES ($1, $2, 0, $3, 'normal') RETURNING id",
                {sName, sHash, sTypeText});
            _Database.Query(CString("INSERT INTO ") + CLobbyTables::Counters() + " (id, loggedin, idletime) VALUES ($1, 0, 0)",
                            {inserted.GetValue(0, 0)});
        }
        else
        {
            std::int32_t aNow[5];
            CMetaserverApplication::GetCurrentDateTime(aNow);
            CGameRecord stamp;
            stamp.SetDateTime(aNow[0], aNow[1], aNow[2], aNow[3], aNow[4]);
            _Database.Query(CString("INSERT INTO ") + CLobbyTables::Accounts() +
                                " (created, username, password, type, status) VALUES ($1, $2, $3, $4, 'normal')",
                            {stamp.GetDateTimeText(), sName, sHash, sTypeText});
        }
    }
    catch (const CDatabaseException& exception)
    {
        sError = exception.GetDescription();
        return false;
    }
    return true;
}

// pColumn is joined into the statement because a placeholder can stand for a value but not for a
// column name. The callers here pass literals, and outside text must not reach it. Exists is asked
// first because an UPDATE that matches no row is no error in SQL.
bool CLobbyAccounts::Update(const char* pColumn, const CString& sValue, const CString& sName, CString& sError)
{
    try
    {
        if (!Exists(sName))
        {
            sError = "No such user";
            return false;
        }
        _Database.Query(CString("UPDATE ") + CLobbyTables::Accounts() + " SET " + pColumn + " = $1 WHERE username = $2",
                        {sValue, sName});
    }
    catch (const CDatabaseException& exception)
    {
        sError = exception.GetDescription();
        return false;
    }
    return true;
}

bool CLobbyAccounts::SetType(const CString& sName, const CString& sType, CString& sError)
{
    return Update("type", UserTypeText(UserTypeFromText(sType)), sName, sError);
}

bool CLobbyAccounts::SetPassword(const CString& sName, const CString& sPassword, CString& sError)
{
    return Update("password", CPasswordHash::Make(Md5Hex(sPassword), _iIterations), sName, sError);
}

// Unbanning writes "normal", the status Create gives a new account.
bool CLobbyAccounts::SetBanned(const CString& sName, bool bBanned, CString& sError)
{
    return Update("status", bBanned ? "ban" : "normal", sName, sError);
}
