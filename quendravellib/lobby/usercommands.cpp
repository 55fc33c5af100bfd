/*
 * Looks up users and bans or unbans them on request, answering with a CFindUserResponceCommand in
 * both cases. Both Execute methods begin with VerifySender and read through Guarded, which turns a
 * database failure into an empty result, so the code after it handles a failed query like an
 * unknown name. CFindUser answers even when nothing was found, whereas CBanUserCommand answers
 * only when the account can be read back. The ban works on the accounts table and also ends the
 * user's current login.
 */
#include "lobby/usercommands.h"

#include "foundation/exception.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "lobby/finduserresponcecommand.h"
#include "lobby/lobbydatabase.h"
#include "foundation/keywords.h"
#include "lobby/lobbyrows.h"
#include "lobby/lobbytables.h"
#include "lobby/metaserverapplication.h"
#include "lobby/metaserveruser.h"
#include "lobby/usertype.h"

#include <ostream>

namespace
{
    CLogStream Log(int iLine)
    {
        return CLogStream("metaservercommands", iLine, _LOG_METASERVER_);
    }

    // The statement's rows; empty after a logged failure.
    CQueryResult Guarded(const CString& sStatement, const CString& sName, const char* pPrefix, const char* pSuffix)
    {
        try
        {
            // sName is bound to $1, so every statement passed in must take exactly one parameter.
            // The prefix and suffix only frame the log line.
            return GetDatabase()->Query(sStatement, {sName});
        }
        catch (const CDatabaseException&)
        {
            Log(__LINE__) << pPrefix << sStatement << pSuffix << std::endl;
            return CQueryResult();
        }
    }
}

// ---- finduser ----

CFindUser::CFindUser()
    : CMetaServerCommand(_KEYWORD_FINDUSER_), _iKind(0)
{
}

CFindUser::CFindUser(const CString& sName, const CString& sUser, const CString& sPassword, std::int32_t iKind)
    : CMetaServerCommand(_KEYWORD_FINDUSER_, sUser, sPassword), _sName(sName), _iKind(iKind)
{
}

void CFindUser::WriteMembers(CPersistentWriter& writer) const
{
    CMetaServerCommand::WriteMembers(writer);
    writer.WriteString(_KEYWORD_USER_, _sName);
    writer.WriteInt(_KEYWORD_TYPE_, _iKind);
}

void CFindUser::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_USER_)
        reader.ReadString(_sName, false);
    else if (iKey == _KEYWORD_TYPE_)
    {
        // Read into a local so that a failed read leaves _iKind alone. Just the low 8 bits count:
        // 257 becomes 1, the ladder lookup.
        std::int32_t iKind = 0;
        if (reader.ReadInt(iKind))
            _iKind = iKind & 0xFF;
    }
    else
        CMetaServerCommand::HandleToken(reader, iKey);
}

void CFindUser::Execute()
{
    if (!VerifySender())
        return;
    const CString sName = _sName.Trim();
    const CString sUsers = CLobbyTables::Users();
    const CString sLadder = CLobbyTables::Ladder();
    const CString sAccount = CString("SELECT * FROM ") + CLobbyTables::Accounts() + " WHERE username = $1";
    const CString sPlain = CString("SELECT * FROM ") + sUsers + " WHERE username = $1";
    CQueryResult result;
    bool bLadderRow = false;
    // A kind other than 0 or 1 runs no query, so the answer then carries an empty user together
    // with that kind.
    if (_iKind == 0)
    {
        result = Guarded(sAccount, sName, "CFindUser Query: ", " caused exception,");
    }
    else if (_iKind == 1)
    {
        // The subquery counts the ladder rows with a strictly higher score, and its result becomes
        // the last column. The users columns come first, so the same row reader fits this join and
        // the plain query below.
        const CString sJoin = CString("SELECT *, (SELECT COUNT(*) FROM ") + sLadder + " AS higher WHERE higher.score > " +
                              sLadder + ".score) FROM " + sUsers + " JOIN " + sLadder + " ON " + sUsers + ".id = " +
                              sLadder + ".\"user\" WHERE " + sUsers + ".username = $1";
        result = Guarded(sJoin, sName, "CFindUser Query: ", " caused exception,");
        bLadderRow = !result.IsEmpty();
        // The inner join drops users without a ladder row, so a second query fetches the user
        // alone. bLadderRow remembers that this row has no ladder columns to read.
        if (!bLadderRow)
            result = Guarded(sPlain, sName, "CFindUser Query: ", " caused exception,");
    }
    // Stays at its defaults when no row was found; its score of -1 then keeps the ladder fields
    // out of what CUserInfo writes.
    CUserInfo user;
    if (!result.IsEmpty())
    {
        // The ladder join reads the fixed accounts table, whatever the layout.
        user = _iKind == 1 ? UserFromUsersRow(result, 0) : UserFromAccountRow(result, 0);
        // In this layout the ladder columns start at 6: finished, column 2 of the ladder table, is
        // column 8 here. Column 10 comes before 9 because SetLadder takes losses before wins. The
        // score loses its fraction, so 1512.9 becomes 1512. Column 13 is the count of higher
        // scores: with none the rank is 1, with two it is 3, and equal scores share a rank.
        if (bLadderRow && CLobbyTables::IsDefaultLayout())
            user.SetLadder(result.GetValue(0, 7).ToInt(), result.GetValue(0, 8).ToInt(), result.GetValue(0, 10).ToInt(),
                           result.GetValue(0, 9).ToInt(), result.GetValue(0, 11).ToInt(),
                           static_cast<std::int32_t>(result.GetValue(0, 12).ToDouble()),
                           result.GetValue(0, 13).ToInt() + 1);
    }
    PostAnswer(new CFindUserResponceCommand(user, GetSenderAddress(), GetSenderPort(), _iKind));
}

std::uint32_t CFindUser::GetType() const { return _KEYWORD_FINDUSER_; }

CCommand* CFindUser::Clone(const CString& sSessionName) const
{
    CFindUser* pCopy = new CFindUser(*this);
    pCopy->SetSessionName(sSessionName);
    return pCopy;
}

// ---- banuser ----

CBanUserCommand::CBanUserCommand()
    : CMetaServerCommand(_KEYWORD_BANUSER_), _bBan(false)
{
}

CBanUserCommand::CBanUserCommand(const CString& sName, bool bBan, const CString& sUser, const CString& sPassword)
    : CMetaServerCommand(_KEYWORD_BANUSER_, sUser, sPassword), _sName(sName), _bBan(bBan)
{
}

void CBanUserCommand::WriteMembers(CPersistentWriter& writer) const
{
    CMetaServerCommand::WriteMembers(writer);
    writer.WriteString(_KEYWORD_USER_, _sName);
    // The "type" keyword carries a truth value here, but a number in CFindUser.
    writer.WriteBool(_KEYWORD_TYPE_, _bBan);
}

void CBanUserCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_USER_)
        reader.ReadString(_sName, false);
    else if (iKey == _KEYWORD_TYPE_)
        reader.ReadBool(_bBan);
    else
        CMetaServerCommand::HandleToken(reader, iKey);
}

void CBanUserCommand::Execute()
{
    if (!VerifySender())
        return;
    const CString sAccounts = CLobbyTables::Accounts();
    // The sender's type is read from the accounts table for this request, and the column index
    // depends on the table layout, hence TypeColumn().
    const CQueryResult sender = Guarded(CString("SELECT * FROM ") + sAccounts + " WHERE username = $1",
                                        GetVerifiedUser(), "Query ", " cause exception");
    if (!IsStaffType(UserTypeFromText(sender.GetValue(0, CLobbyTables::TypeColumn()))))
        return;
    try
    {
        GetDatabase()->Query(CString("UPDATE ") + sAccounts + " SET status = $1 WHERE username = $2",
                             {_bBan ? "ban" : "normal", _sName});
        CMetaserverApplication* pApplication = GetApplication();
        // Runs only after the update succeeded, and both for banning and for lifting a ban. A user
        // who is not found among the application's users needs no logout.
        if (CMetaserverUser* pUser = pApplication->FindUser(_sName))
            pApplication->LogoutUser(pUser);
    }
    catch (const CDatabaseException&)
    {
        Log(__LINE__) << "Failed to ban user " << _sName << std::endl;
    }
    // Reads the account again so that the answer shows what is stored now. After a failed update
    // that is the unchanged status; for an unknown name there is no row and no answer.
    const CQueryResult account = Guarded(CString("SELECT * FROM ") + sAccounts + " WHERE username = $1", _sName,
                                         "Query ", " cause exception");
    if (account.IsEmpty())
        return;
    PostAnswer(new CFindUserResponceCommand(UserFromAccountRow(account, 0), GetSenderAddress(), GetSenderPort(), 0));
}

std::uint32_t CBanUserCommand::GetType() const { return _KEYWORD_BANUSER_; }

CCommand* CBanUserCommand::Clone(const CString& sSessionName) const
{
    CBanUserCommand* pCopy = new CBanUserCommand(*this);
    pCopy->SetSessionName(sSessionName);
    return pCopy;
}
