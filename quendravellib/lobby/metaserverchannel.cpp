/*
 * Holds one chat channel's settings and members, and turns each join, leave and chat line into
 * separate answers, one per receiver, addressed by the member's address and port. They leave
 * through PostLobbyAnswer, so without a running application they are dropped. Members are plain
 * pointers: a user has to be taken out before it is deleted.
 */
#include "lobby/metaserverchannel.h"

#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/id.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "lobby/channeluserlistcommand.h"
#include "lobby/chatuserschangecommand.h"
#include "lobby/distributechatcommand.h"
#include "lobby/handlerref.h"
#include "foundation/keywords.h"
#include "lobby/metaserverapplication.h"
#include "lobby/metaserveruser.h"

#include <ostream>

namespace
{
    CLogStream Log(int iLine)
    {
        return CLogStream("metaserverchannel", iLine, _LOG_METASERVER_);
    }
}

CMetaserverChannel::CMetaserverChannel()
    : _iType(1), _bTemporary(false)
{
}

CMetaserverChannel::CMetaserverChannel(const CString& sName, std::int32_t iType, bool bTemporary)
    : _sName(sName), _iType(iType), _bTemporary(bTemporary)
{
}

CMetaserverChannel::~CMetaserverChannel() = default;

void CMetaserverChannel::WriteMembers(CPersistentWriter& writer) const
{
    WriteFields(writer, false);
}

void CMetaserverChannel::WriteWithPassword(CPersistentWriter& writer) const
{
    writer.BeginBlock();
    WriteFields(writer, true);
    writer.EndBlock();
}

// The password key is written in both forms, so a reader meets the same three fields and only the
// value differs.
void CMetaserverChannel::WriteFields(CPersistentWriter& writer, bool bWithPassword) const
{
    writer.WriteString(_KEYWORD_NAME_, _sName);
    writer.WriteInt(_KEYWORD_TYPE_, _iType);
    // A channel's password is for those who know it: clients get the channel without it.
    writer.WriteString(_KEYWORD_PASSWORD_, bWithPassword ? _sPassword : CString());
}

// Keys may come in any order, and a missing one leaves the constructor's value, such as type 1.
// The temporary mark has no key, so reading never changes it.
void CMetaserverChannel::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_NAME_:
        reader.ReadString(_sName, false);
        break;
    case _KEYWORD_TYPE_:
        reader.ReadInt(_iType);
        break;
    case _KEYWORD_PASSWORD_:
        reader.ReadString(_sPassword, false);
        break;
    default:
        CPersistent::HandleToken(reader, iKey);
        break;
    }
}

// The password is tested before membership, so a member who repeats the join with a wrong one gets
// false but stays in.
bool CMetaserverChannel::Join(CMetaserverUser* pUser, const CString& sPassword)
{
    if (pUser == nullptr || sPassword != _sPassword)
        return false;
    if (_aMembers.Find(pUser) != nullptr)
        return true;
    // Added before the loop, so the joiner gets its own notice and stands in its own list. With
    // two members present, a join posts three notices and then one list of three names.
    _aMembers.AddTail(pUser);
    CList<CString> aNames;
    for (CMetaserverUser* pMember : _aMembers)
    {
        PostLobbyAnswer(new CChatUsersChangeCommand(true, pUser->GetName(), _sName, pMember->GetAddress(),
                                                    pMember->GetPort()));
        aNames.AddTail(pMember->GetName());
    }
    PostLobbyAnswer(new CChannelUserListCommand(_sName, pUser->GetAddress(), pUser->GetPort(), aNames,
                                                CHandlerRef(nullptr, FIXED_ID_CHANNEL_LIST, CString())));
    Log(__LINE__) << "User " << pUser->GetName() << " joined channel " << _sName << std::endl;
    return true;
}

// The removal follows the loop: done earlier, the leaver would miss its own notice.
void CMetaserverChannel::Leave(CMetaserverUser* pUser)
{
    if (pUser == nullptr)
        return;
    Log(__LINE__) << "User " << pUser->GetName() << " left channel " << _sName << std::endl;
    for (CMetaserverUser* pMember : _aMembers)
        PostLobbyAnswer(new CChatUsersChangeCommand(false, pUser->GetName(), _sName, pMember->GetAddress(),
                                                    pMember->GetPort()));
    _aMembers.Remove(_aMembers.Find(pUser));
}

// The sender's line comes back to the sender as to any other member: "hi" from guest reaches all
// as "guest> hi". A refused command is answered to the sender alone.
void CMetaserverChannel::Chat(const CString& sText, CMetaserverUser* pUser)
{
    if (pUser == nullptr)
        return;
    // The empty test guards GetAt(0). Only the very first character counts, so a slash after a
    // space is ordinary chat.
    if (!sText.IsEmpty() && sText.GetAt(0) == '/')
    {
        PostLobbyAnswer(new CDistributeChatCommand("Illegal Command!", pUser->GetAddress(), pUser->GetPort(), true));
        return;
    }
    const CString sLine = pUser->GetName() + "> " + sText;
    for (CMetaserverUser* pMember : _aMembers)
        PostLobbyAnswer(new CDistributeChatCommand(sLine, pMember->GetAddress(), pMember->GetPort(), false));
}
