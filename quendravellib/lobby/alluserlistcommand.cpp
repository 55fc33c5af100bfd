#include "lobby/alluserlistcommand.h"

#include "foundation/id.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "lobby/lobbyanswersink.h"
#include "lobby/lobbykeywords.h"

CAllUserListCommand::CAllUserListCommand()
    : CLobbyAnswer(LobbyKeyword::ALLUSERLIST, 0, 0), _iKind(0)
{
}

CAllUserListCommand::CAllUserListCommand(std::uint32_t iAddress, std::uint16_t iPort, const CList<CUserInfo>& aUsers,
                                         std::int32_t iKind)
    : CLobbyAnswer(LobbyKeyword::ALLUSERLIST, iAddress, iPort), _aUsers(aUsers), _iKind(iKind)
{
}

void CAllUserListCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    if (!_aUsers.IsEmpty())
    {
        writer.WriteKey(LobbyKeyword::USERSLIST);
        writer.BeginBlock();
        for (const CUserInfo& user : _aUsers)
            writer.WriteObject(LobbyKeyword::USER, user);
        writer.EndBlock();
    }
    writer.WriteInt(LobbyKeyword::TYPE, _iKind & 0xFF);
}

void CAllUserListCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case LobbyKeyword::USERSLIST:
        ReadUserList(reader, _aUsers);
        break;
    case LobbyKeyword::TYPE:
        ReadKind(reader, _iKind);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CAllUserListCommand::Execute()
{
    const CId id = UserRecordReceiver(_iKind);
    if (id.IsNull())
        return;
    if (CLobbyAnswerSink* pSink = FindAnswerSink(id))
        pSink->OnUserList(_aUsers);
}

std::uint32_t CAllUserListCommand::GetType() const { return LobbyKeyword::ALLUSERLIST; }

CCommand* CAllUserListCommand::Clone(const CString& sSessionName) const
{
    CAllUserListCommand* pCopy = new CAllUserListCommand(*this);
    pCopy->SetSessionName(sSessionName);
    return pCopy;
}
