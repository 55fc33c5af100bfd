#include "lobby/channeluserlistcommand.h"

#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "lobby/lobbyanswersink.h"
#include "lobby/lobbykeywords.h"
#include "lobby/lobbylists.h"

CChannelUserListCommand::CChannelUserListCommand()
    : CLobbyAnswer(LobbyKeyword::CHANNELUSERLIST, 0, 0)
{
}

CChannelUserListCommand::CChannelUserListCommand(const CString& sChannel, std::uint32_t iAddress, std::uint16_t iPort,
                                                 const CList<CString>& aUsers, const CHandlerRef& handler)
    : CLobbyAnswer(LobbyKeyword::CHANNELUSERLIST, iAddress, iPort), _aUsers(aUsers), _Handler(handler),
      _sChannel(sChannel)
{
}

void CChannelUserListCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    _Handler.Write(writer, LobbyKeyword::HANDLER);
    WriteStringList(writer, LobbyKeyword::USERSLIST, _aUsers);
    writer.WriteString(LobbyKeyword::CHANNEL, _sChannel);
}

void CChannelUserListCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case LobbyKeyword::HANDLER:
        _Handler.Read(reader);
        break;
    case LobbyKeyword::USERSLIST:
        ReadStringList(reader, _aUsers);
        break;
    case LobbyKeyword::CHANNEL:
        reader.ReadString(_sChannel, false);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CChannelUserListCommand::Execute()
{
    if (CLobbyAnswerSink* pSink = FindAnswerSink(_Handler.GetId()))
        pSink->OnChannelUsers(_aUsers, _sChannel);
}

std::uint32_t CChannelUserListCommand::GetType() const { return LobbyKeyword::CHANNELUSERLIST; }

CCommand* CChannelUserListCommand::Clone(const CString& sSessionName) const
{
    CChannelUserListCommand* pCopy = new CChannelUserListCommand(*this);
    pCopy->SetSessionName(sSessionName);
    return pCopy;
}
