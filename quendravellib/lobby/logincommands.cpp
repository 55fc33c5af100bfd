/*
 * Carries the three login requests from client to server: the constructors fill the fields,
 * WriteMembers and HandleToken move them under matching keys, and Execute does the work. Both
 * logins ask PassesLoginThrottle before CheckLogin, so a held request reads no account data, and
 * its copy later comes back through the same Execute. Only requestlogin posts answers, sets the
 * user's type and counts the login. Logout demands a verified sender instead.
 */
#include "lobby/logincommands.h"

#include "foundation/exception.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "lobby/lobbydatabase.h"
#include "foundation/keywords.h"
#include "lobby/lobbytables.h"
#include "lobby/logincheck.h"
#include "lobby/loginresponcecommand.h"
#include "lobby/md5.h"
#include "lobby/metaserverapplication.h"
#include "lobby/metaserveruser.h"
#include "lobby/motdcommand.h"
#include "lobby/usertype.h"

#include <ostream>

namespace
{
    CLogStream Log(int iLine)
    {
        return CLogStream("metaservercommands", iLine, _LOG_METASERVER_);
    }
}

// A caller must stop at once on false: the held copy now stands for the request, and going on
// would test the login twice. The copy asks here again when it is executed, so it can be held
// again if more failures were recorded meanwhile.
bool PassesLoginThrottle(const CCommand& request, const CString& sAccount)
{
    CMetaserverApplication* pApplication = CMetaserverApplication::Find();
    if (pApplication == nullptr)
        return true;
    // The due time is a moment on the application's clock, not a duration; 0 means that no wait
    // applies.
    const double fDue = pApplication->GetLoginThrottle().GetDueTime(request.GetSenderAddress(), sAccount);
    if (fDue <= pApplication->GetTime())
        return true;
    Log(__LINE__) << "Login from " << request.GetSenderAddress() << " held: too many failed logins" << std::endl;
    pApplication->HoldLogin(request.Clone(request.GetSessionName()), fDue);
    return false;
}

// ---- requestlogin ----

CRequestLoginCommand::CRequestLoginCommand()
    : CMetaServerCommand(_KEYWORD_REQUESTLOGIN_)
{
}

// Only the MD5 digest of the password is kept and sent, not the text itself.
CRequestLoginCommand::CRequestLoginCommand(const CString& sName, const CString& sPassword, const CHandlerRef& handler)
    : CMetaServerCommand(_KEYWORD_REQUESTLOGIN_), _sName(sName), _sDigest(Md5Hex(sPassword)), _Handler(handler)
{
}

void CRequestLoginCommand::WriteMembers(CPersistentWriter& writer) const
{
    // The other two requests call CMetaServerCommand::WriteMembers here. This one cannot name a
    // verified user, because its sender is only about to log in.
    WriteBaseMembers(writer, false);
    writer.WriteString(_KEYWORD_NAME_, _sName);
    writer.WriteString(_KEYWORD_PASSWORD_, _sDigest);
    _Handler.Write(writer, _KEYWORD_LOGINCLIENT_);
}

void CRequestLoginCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_NAME_:
        reader.ReadString(_sName, false);
        break;
    case _KEYWORD_PASSWORD_:
        reader.ReadString(_sDigest, false);
        break;
    case _KEYWORD_LOGINCLIENT_:
        _Handler.Read(reader);
        break;
    // These keys go directly to CCommand, past CMetaServerCommand, whose other requests do carry
    // them.
    case _KEYWORD_VERIFIEDUSER_:
    case _KEYWORD_VERIFIEDPASS_:
        // Not fields of this request.
        CCommand::HandleToken(reader, iKey);
        break;
    default:
        CMetaServerCommand::HandleToken(reader, iKey);
        break;
    }
}

void CRequestLoginCommand::Execute()
{
    CMetaserverApplication* pApplication = GetApplication();
    if (pApplication == nullptr || !PassesLoginThrottle(*this, _sName))
        return;
    std::uint32_t iUserId = 0;
    const std::uint8_t iResult = CheckLogin(_sName, _sDigest, iUserId, GetSenderAddress(), GetSenderPort());
    // The type stays ordinary when no row is found or the query fails. After a refused login
    // iUserId is 0, so the lookup below runs with id 0.
    std::uint8_t iType = _USER_TYPE_NORMAL_;
    try
    {
        const CQueryResult type = GetDatabase()->Query(
            CString("SELECT type FROM ") + CLobbyTables::Accounts() + " WHERE id = $1", {CString(static_cast<unsigned int>(iUserId))});
        if (!type.IsEmpty())
            iType = static_cast<std::uint8_t>(UserTypeFromText(type.GetValue(0, 0)));
    }
    catch (const CDatabaseException&)
    {
        Log(__LINE__) << "Error: failed to get usertype for user id: " << iUserId << std::endl;
    }
    if (iResult == 1)
    {
        // CheckLogin creates the user record without a type, so it is filled in here once the type
        // has been read.
        if (CMetaserverUser* pUser = pApplication->FindUserById(iUserId))
            pUser->SetType(iType);
        try
        {
            const CString sCounters = CLobbyTables::Counters();
            const CString sId(static_cast<unsigned int>(iUserId));
            // The counter is read and written back one higher, 7 becoming 8; a user without a row
            // in the counters table is not counted. A database exception here costs only the
            // count, as the answer below is still posted.
            const CQueryResult count = GetDatabase()->Query(CString("SELECT loggedin FROM ") + sCounters + " WHERE id = $1", {sId});
            if (!count.IsEmpty())
                GetDatabase()->Query(CString("UPDATE ") + sCounters + " SET loggedin = $1 WHERE id = $2",
                                     {CString(count.GetValue(0, 0).ToInt() + 1), sId});
        }
        catch (const CDatabaseException&)
        {
            Log(__LINE__) << "Failed to count the login of user id " << iUserId << std::endl;
        }
    }
    // Posted for refusals as well, with the handler reference the client sent, by which its side
    // finds the object waiting for the answer.
    PostAnswer(new CLoginResponceCommand(iResult, _Handler, GetSenderAddress(), GetSenderPort(), iUserId, iType));
    if (iResult == 1)
        PostAnswer(new CMotdCommand(pApplication->GetMotd(), GetSenderAddress(), GetSenderPort()));
}

std::uint32_t CRequestLoginCommand::GetType() const { return _KEYWORD_REQUESTLOGIN_; }

// Copying the whole derived object keeps the name, digest and handler, which a held login needs
// when it is executed later.
CCommand* CRequestLoginCommand::Clone(const CString& sSessionName) const
{
    CRequestLoginCommand* pCopy = new CRequestLoginCommand(*this);
    pCopy->SetSessionName(sSessionName);
    return pCopy;
}

// ---- ingamelogin ----

CIngameLoginCommand::CIngameLoginCommand()
    : CMetaServerCommand(_KEYWORD_INGAMELOGIN_)
{
}

CIngameLoginCommand::CIngameLoginCommand(const CString& sName, const CString& sPassword)
    : CMetaServerCommand(_KEYWORD_INGAMELOGIN_, sName, sPassword), _sName(sName), _sDigest(Md5Hex(sPassword))
{
}

void CIngameLoginCommand::WriteMembers(CPersistentWriter& writer) const
{
    CMetaServerCommand::WriteMembers(writer);
    writer.WriteString(_KEYWORD_NAME_, _sName);
    writer.WriteString(_KEYWORD_PASSWORD_, _sDigest);
}

void CIngameLoginCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_NAME_)
        reader.ReadString(_sName, false);
    else if (iKey == _KEYWORD_PASSWORD_)
        reader.ReadString(_sDigest, false);
    else
        CMetaServerCommand::HandleToken(reader, iKey);
}

// The result is dropped, but the effects of CheckLogin remain: a success registers the user and
// failures count towards the throttle. Unlike requestlogin, this sets no type on the user and
// raises no login counter.
void CIngameLoginCommand::Execute()
{
    if (GetApplication() == nullptr || !PassesLoginThrottle(*this, _sName))
        return;
    std::uint32_t iUserId = 0;
    CheckLogin(_sName, _sDigest, iUserId, GetSenderAddress(), GetSenderPort());
}

std::uint32_t CIngameLoginCommand::GetType() const { return _KEYWORD_INGAMELOGIN_; }

CCommand* CIngameLoginCommand::Clone(const CString& sSessionName) const
{
    CIngameLoginCommand* pCopy = new CIngameLoginCommand(*this);
    pCopy->SetSessionName(sSessionName);
    return pCopy;
}

// ---- logout ----

CLogoutCommand::CLogoutCommand()
    : CMetaServerCommand(_KEYWORD_LOGOUT_)
{
}

CLogoutCommand::CLogoutCommand(const CString& sName, const CString& sPassword)
    : CMetaServerCommand(_KEYWORD_LOGOUT_, sName, sPassword), _sName(sName)
{
}

void CLogoutCommand::WriteMembers(CPersistentWriter& writer) const
{
    CMetaServerCommand::WriteMembers(writer);
    writer.WriteString(_KEYWORD_NAME_, _sName);
}

void CLogoutCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_NAME_)
        reader.ReadString(_sName, false);
    else
        CMetaServerCommand::HandleToken(reader, iKey);
}

void CLogoutCommand::Execute()
{
    // The name in the request is only a claim. It must equal the verified user, or one user could
    // log out another.
    if (!VerifySender() || _sName != GetVerifiedUser())
        return;
    std::uint32_t iId = 0;
    try
    {
        const CQueryResult result = GetDatabase()->Query(
            CString("SELECT id FROM ") + CLobbyTables::Accounts() + " WHERE username = $1", {_sName});
        iId = static_cast<std::uint32_t>(result.GetValue(0, 0).ToInt());
    }
    catch (const CDatabaseException&)
    {
        // The sender is known: log him out by his record all the same.
        if (CMetaserverUser* pUser = GetSender())
            iId = pUser->GetId();
    }
    GetApplication()->LogoutUserById(iId);
}

std::uint32_t CLogoutCommand::GetType() const { return _KEYWORD_LOGOUT_; }

CCommand* CLogoutCommand::Clone(const CString& sSessionName) const
{
    CLogoutCommand* pCopy = new CLogoutCommand(*this);
    pCopy->SetSessionName(sSessionName);
    return pCopy;
}
