#include "lobby/chatuserschangecommand.h"

#include "foundation/id.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "lobby/lobbyanswersink.h"
#include "lobby/lobbykeywords.h"

CChatUsersChangeCommand::CChatUsersChangeCommand()
    : CLobbyAnswer(LobbyKeyword::CHATUSERSCHANGE, 0, 0), _bJoined(false)
{
}

CChatUsersChangeCommand::CChatUsersChangeCommand(bool bJoined, const CString& sUser, const CString& sChannel,
                                                 std::uint32_t iAddress, std::uint16_t iPort)
    : CLobbyAnswer(LobbyKeyword::CHATUSERSCHANGE, iAddress, iPort), _bJoined(bJoined), _sUser(sUser),
      _sChannel(sChannel)
{
}

void CChatUsersChangeCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    writer.WriteString(LobbyKeyword::USER, _sUser);
    writer.WriteBool(LobbyKeyword::TYPE, _bJoined);
    writer.WriteString(LobbyKeyword::CHANNEL, _sChannel);
}

void CChatUsersChangeCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case LobbyKeyword::USER:
        reader.ReadString(_sUser, false);
        break;
    case LobbyKeyword::TYPE:
        reader.ReadBool(_bJoined);
        break;
    case LobbyKeyword::CHANNEL:
        reader.ReadString(_sChannel, false);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CChatUsersChangeCommand::Execute()
{
    if (CLobbyAnswerSink* pSink = FindAnswerSink(FIXED_ID_CHANNEL_LIST))
        pSink->OnChatUsersChange(_sUser, _sChannel, _bJoined);
}

std::uint32_t CChatUsersChangeCommand::GetType() const { return LobbyKeyword::CHATUSERSCHANGE; }

CCommand* CChatUsersChangeCommand::Clone(const CString& sSessionName) const
{
    CChatUsersChangeCommand* pCopy = new CChatUsersChangeCommand(*this);
    pCopy->SetSessionName(sSessionName);
    return pCopy;
}
