/*
 * Attaches a sender's name and password digest to a request, streams both as keyed strings, and
 * checks them on the server against the logged-in user's record. A request gets them from a
 * constructor, from SetSenderDigest, or key by key through HandleToken. VerifySender has to pass
 * before a request acts on GetSender. Answers leave through PostAnswer, which takes over the
 * answer object.
 */
#include "lobby/metaservercommand.h"

#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "lobby/lobbyanswer.h"
#include "foundation/keywords.h"
#include "lobby/md5.h"
#include "lobby/metaserverapplication.h"
#include "lobby/metaserveruser.h"
#include "lobby/notconnectedcommand.h"
#include "lobby/passwordhash.h"

CMetaServerCommand::CMetaServerCommand(std::uint32_t iType)
    : CCommand(iType, true, 0, 0)
{
}

// Hashes the password here, so a caller that already holds a digest uses SetSenderDigest; a digest
// hashed twice would not match the login's.
CMetaServerCommand::CMetaServerCommand(std::uint32_t iType, const CString& sUser, const CString& sPassword)
    : CCommand(iType, true, 0, 0), _sVerifiedUser(sUser), _sVerifiedPass(Md5Hex(sPassword))
{
}

void CMetaServerCommand::SetSenderDigest(const CString& sUser, const CString& sDigest)
{
    _sVerifiedUser = sUser;
    _sVerifiedPass = sDigest;
}

void CMetaServerCommand::WriteMembers(CPersistentWriter& writer) const
{
    WriteBaseMembers(writer, true);
}

void CMetaServerCommand::WriteBaseMembers(CPersistentWriter& writer, bool bWithSender) const
{
    CCommand::WriteMembers(writer);
    if (!bWithSender)
        return;
    writer.WriteString(_KEYWORD_VERIFIEDUSER_, _sVerifiedUser);
    writer.WriteString(_KEYWORD_VERIFIEDPASS_, _sVerifiedPass);
}

void CMetaServerCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_VERIFIEDUSER_:
        reader.ReadString(_sVerifiedUser, false);
        break;
    case _KEYWORD_VERIFIEDPASS_:
        reader.ReadString(_sVerifiedPass, false);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

bool CMetaServerCommand::IsLobbyCommand() const { return true; }

bool CMetaServerCommand::IsValid() { return true; }

bool CMetaServerCommand::MayClientSend() const { return true; }

CMetaserverApplication* CMetaServerCommand::GetApplication()
{
    return CMetaserverApplication::Find();
}

CMetaserverUser* CMetaServerCommand::GetSender() const
{
    // Finds the record by name alone; address and digest are compared only in VerifySender.
    CMetaserverApplication* pApplication = GetApplication();
    return pApplication != nullptr ? pApplication->FindUser(_sVerifiedUser) : nullptr;
}

bool CMetaServerCommand::VerifySender()
{
    CMetaserverApplication* pApplication = GetApplication();
    if (pApplication == nullptr)
        return false;
    CMetaserverUser* pUser = pApplication->FindUser(_sVerifiedUser);
    if (pUser == nullptr)
        return false;
    const bool bSameConnection = pUser->GetAddress() == GetSenderAddress() && pUser->GetPort() == GetSenderPort();
    // The record holds a session key, not the digest, so the key is computed again from the
    // login's salt and the received digest. A request from another address or port stops before
    // that hash.
    if (bSameConnection &&
        CPasswordHash::Equal(pUser->GetPassword(), CPasswordHash::SessionKey(pUser->GetPasswordSuffix(), _sVerifiedPass)))
    {
        CMetaserverApplication::ResetIdleTime(pUser);
        return true;
    }
    PostAnswer(new CNotConnectedCommand(GetSenderAddress(), GetSenderPort()));
    return false;
}

void CMetaServerCommand::PostAnswer(CLobbyAnswer* pAnswer) const
{
    CMetaserverApplication* pApplication = GetApplication();
    // The request's session must be the application's own. Otherwise the answer is deleted here,
    // because the caller has handed it over and, as in VerifySender, keeps no pointer to it.
    if (pApplication == nullptr || pApplication->GetSessionName() != GetSessionName())
    {
        delete pAnswer;
        return;
    }
    pApplication->PostAnswer(pAnswer);
}
