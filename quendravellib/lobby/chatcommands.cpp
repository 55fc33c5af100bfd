/*
 * Two requests that act on the sender's own user object. Each carries a user id beside the
 * sender's name and password, which the base class holds. Execute first verifies the sender, then
 * SendersRecord looks the id up among the users and accepts it only if the name matches, and only
 * then is the user object told to join a channel or handle a text. A request that fails a step
 * ends there and changes nothing further.
 */
#include "lobby/chatcommands.h"

#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/keywords.h"
#include "lobby/metaserverapplication.h"
#include "lobby/metaserveruser.h"

namespace
{
    // The connected user of the id when it is the sender.
    CMetaserverUser* SendersRecord(std::uint32_t iUserId, const CString& sSender)
    {
        // The id is read from the message and could be any user's, so the name ties it to the
        // verified sender. If id 7 belongs to user "a" and the verified sender is "b", the result
        // is null, as it is when there is no application or no user with that id.
        CMetaserverApplication* pApplication = CMetaserverApplication::Find();
        CMetaserverUser* pUser = pApplication != nullptr ? pApplication->FindUserById(iUserId) : nullptr;
        return pUser != nullptr && pUser->GetName() == sSender ? pUser : nullptr;
    }
}

CJoinChannelCommand::CJoinChannelCommand()
    : CMetaServerCommand(_KEYWORD_JOINCHANNEL_), _iUserId(0)
{
}

CJoinChannelCommand::CJoinChannelCommand(const CString& sChannel, std::uint32_t iUserId, const CString& sChannelPassword,
                                         const CString& sUser, const CString& sPassword, const CHandlerRef& handler)
    : CMetaServerCommand(_KEYWORD_JOINCHANNEL_, sUser, sPassword), _sChannel(sChannel), _iUserId(iUserId),
      _Handler(handler), _sChannelPassword(sChannelPassword)
{
}

void CJoinChannelCommand::WriteMembers(CPersistentWriter& writer) const
{
    CMetaServerCommand::WriteMembers(writer);
    writer.WriteUnsigned(_KEYWORD_USER_, _iUserId);
    writer.WriteString(_KEYWORD_CHANNEL_, _sChannel);
    _Handler.Write(writer, _KEYWORD_HANDLER_);
    writer.WriteString(_KEYWORD_PASSWORD_, _sChannelPassword);
}

void CJoinChannelCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_USER_:
        reader.ReadUnsigned(_iUserId);
        break;
    case _KEYWORD_CHANNEL_:
        reader.ReadString(_sChannel, false);
        break;
    case _KEYWORD_HANDLER_:
        _Handler.Read(reader);
        break;
    // In a join request this key is the channel's password and never reaches the base class; the
    // sender's own password is a separate value given to the base constructor.
    case _KEYWORD_PASSWORD_:
        reader.ReadString(_sChannelPassword, false);
        break;
    default:
        CMetaServerCommand::HandleToken(reader, iKey);
        break;
    }
}

void CJoinChannelCommand::Execute()
{
    // Comes before any lookup, because the verified name is what SendersRecord compares with.
    if (!VerifySender())
        return;
    CMetaserverChannel* pChannel = GetApplication()->FindChannel(_sChannel);
    CMetaserverUser* pUser = SendersRecord(_iUserId, GetVerifiedUser());
    // Both the channel and the user must be found. The channel password is not compared here but
    // handed to JoinChannel together with the channel.
    if (pChannel != nullptr && pUser != nullptr)
        pUser->JoinChannel(pChannel, _sChannelPassword);
}

std::uint32_t CJoinChannelCommand::GetType() const { return _KEYWORD_JOINCHANNEL_; }

CCommand* CJoinChannelCommand::Clone(const CString& sSessionName) const
{
    // The copy is a new object that differs from this one only in its session name.
    CJoinChannelCommand* pCopy = new CJoinChannelCommand(*this);
    pCopy->SetSessionName(sSessionName);
    return pCopy;
}

CMessageCommand::CMessageCommand()
    : CMetaServerCommand(_KEYWORD_MESSAGE_), _iUserId(0)
{
}

CMessageCommand::CMessageCommand(const CString& sText, std::uint32_t iUserId, const CString& sUser,
                                 const CString& sPassword)
    : CMetaServerCommand(_KEYWORD_MESSAGE_, sUser, sPassword), _sText(sText), _iUserId(iUserId)
{
}

void CMessageCommand::WriteMembers(CPersistentWriter& writer) const
{
    CMetaServerCommand::WriteMembers(writer);
    writer.WriteString(_KEYWORD_CHATTEXT_, _sText);
    writer.WriteUnsigned(_KEYWORD_USER_, _iUserId);
}

void CMessageCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_CHATTEXT_)
        reader.ReadString(_sText, false);
    else if (iKey == _KEYWORD_USER_)
        reader.ReadUnsigned(_iUserId);
    else
        CMetaServerCommand::HandleToken(reader, iKey);
}

void CMessageCommand::Execute()
{
    if (!VerifySender())
        return;
    // The text reaches HandleChat only through the sender's own record; with no such record it is
    // dropped.
    if (CMetaserverUser* pUser = SendersRecord(_iUserId, GetVerifiedUser()))
        pUser->HandleChat(_sText);
}

std::uint32_t CMessageCommand::GetType() const { return _KEYWORD_MESSAGE_; }

CCommand* CMessageCommand::Clone(const CString& sSessionName) const
{
    CMessageCommand* pCopy = new CMessageCommand(*this);
    pCopy->SetSessionName(sSessionName);
    return pCopy;
}
