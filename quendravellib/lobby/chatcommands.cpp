#include "lobby/chatcommands.h"

#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "lobby/lobbykeywords.h"
#include "lobby/metaserverapplication.h"
#include "lobby/metaserveruser.h"

namespace
{
    // The connected user of the id when it is the sender.
    CMetaserverUser* SendersRecord(std::uint32_t iUserId, const CString& sSender)
    {
        CMetaserverApplication* pApplication = CMetaserverApplication::Find();
        CMetaserverUser* pUser = pApplication != nullptr ? pApplication->FindUserById(iUserId) : nullptr;
        return pUser != nullptr && pUser->GetName() == sSender ? pUser : nullptr;
    }
}

CJoinChannelCommand::CJoinChannelCommand()
    : CMetaServerCommand(LobbyKeyword::JOINCHANNEL), _iUserId(0)
{
}

CJoinChannelCommand::CJoinChannelCommand(const CString& sChannel, std::uint32_t iUserId, const CString& sChannelPassword,
                                         const CString& sUser, const CString& sPassword, const CHandlerRef& handler)
    : CMetaServerCommand(LobbyKeyword::JOINCHANNEL, sUser, sPassword), _sChannel(sChannel), _iUserId(iUserId),
      _Handler(handler), _sChannelPassword(sChannelPassword)
{
}

void CJoinChannelCommand::WriteMembers(CPersistentWriter& writer) const
{
    CMetaServerCommand::WriteMembers(writer);
    writer.WriteUnsigned(LobbyKeyword::USER, _iUserId);
    writer.WriteString(LobbyKeyword::CHANNEL, _sChannel);
    _Handler.Write(writer, LobbyKeyword::HANDLER);
    writer.WriteString(LobbyKeyword::PASSWORD, _sChannelPassword);
}

void CJoinChannelCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case LobbyKeyword::USER:
        reader.ReadUnsigned(_iUserId);
        break;
    case LobbyKeyword::CHANNEL:
        reader.ReadString(_sChannel, false);
        break;
    case LobbyKeyword::HANDLER:
        _Handler.Read(reader);
        break;
    case LobbyKeyword::PASSWORD:
        reader.ReadString(_sChannelPassword, false);
        break;
    default:
        CMetaServerCommand::HandleToken(reader, iKey);
        break;
    }
}

void CJoinChannelCommand::Execute()
{
    if (!VerifySender())
        return;
    CMetaserverChannel* pChannel = GetApplication()->FindChannel(_sChannel);
    CMetaserverUser* pUser = SendersRecord(_iUserId, GetVerifiedUser());
    if (pChannel != nullptr && pUser != nullptr)
        pUser->JoinChannel(pChannel, _sChannelPassword);
}

std::uint32_t CJoinChannelCommand::GetType() const { return LobbyKeyword::JOINCHANNEL; }

CCommand* CJoinChannelCommand::Clone(const CString& sSessionName) const
{
    CJoinChannelCommand* pCopy = new CJoinChannelCommand(*this);
    pCopy->SetSessionName(sSessionName);
    return pCopy;
}

CMessageCommand::CMessageCommand()
    : CMetaServerCommand(LobbyKeyword::MESSAGE), _iUserId(0)
{
}

CMessageCommand::CMessageCommand(const CString& sText, std::uint32_t iUserId, const CString& sUser,
                                 const CString& sPassword)
    : CMetaServerCommand(LobbyKeyword::MESSAGE, sUser, sPassword), _sText(sText), _iUserId(iUserId)
{
}

void CMessageCommand::WriteMembers(CPersistentWriter& writer) const
{
    CMetaServerCommand::WriteMembers(writer);
    writer.WriteString(LobbyKeyword::CHATTEXT, _sText);
    writer.WriteUnsigned(LobbyKeyword::USER, _iUserId);
}

void CMessageCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == LobbyKeyword::CHATTEXT)
        reader.ReadString(_sText, false);
    else if (iKey == LobbyKeyword::USER)
        reader.ReadUnsigned(_iUserId);
    else
        CMetaServerCommand::HandleToken(reader, iKey);
}

void CMessageCommand::Execute()
{
    if (!VerifySender())
        return;
    if (CMetaserverUser* pUser = SendersRecord(_iUserId, GetVerifiedUser()))
        pUser->HandleChat(_sText);
}

std::uint32_t CMessageCommand::GetType() const { return LobbyKeyword::MESSAGE; }

CCommand* CMessageCommand::Clone(const CString& sSessionName) const
{
    CMessageCommand* pCopy = new CMessageCommand(*this);
    pCopy->SetSessionName(sSessionName);
    return pCopy;
}
