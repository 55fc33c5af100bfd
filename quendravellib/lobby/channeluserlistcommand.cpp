/*
 * Carries a channel name and its users' names to the sink that the handler reference names. The
 * reference travels with the answer, so Execute needs no fixed id and finds its receiver from what
 * was read.
 */
#include "lobby/channeluserlistcommand.h"

#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "lobby/lobbyanswersink.h"
#include "foundation/keywords.h"
#include "lobby/lobbylists.h"

CChannelUserListCommand::CChannelUserListCommand()
    : CLobbyAnswer(_KEYWORD_CHANNELUSERLIST_, 0, 0)
{
}

CChannelUserListCommand::CChannelUserListCommand(const CString& sChannel, std::uint32_t iAddress, std::uint16_t iPort,
                                                 const CList<CString>& aUsers, const CHandlerRef& handler)
    : CLobbyAnswer(_KEYWORD_CHANNELUSERLIST_, iAddress, iPort), _aUsers(aUsers), _Handler(handler),
      _sChannel(sChannel)
{
}

void CChannelUserListCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    _Handler.Write(writer, _KEYWORD_HANDLER_);
    WriteStringList(writer, _KEYWORD_USERSLIST_, _aUsers);
    writer.WriteString(_KEYWORD_CHANNEL_, _sChannel);
}

void CChannelUserListCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    // Each key is handled by itself, so the fields may come in any order and a missing one keeps
    // its constructed value.
    switch (iKey)
    {
    case _KEYWORD_HANDLER_:
        _Handler.Read(reader);
        break;
    case _KEYWORD_USERSLIST_:
        ReadStringList(reader, _aUsers);
        break;
    case _KEYWORD_CHANNEL_:
        reader.ReadString(_sChannel, false);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CChannelUserListCommand::Execute()
{
    // When no sink is found under the id, the names are not delivered.
    if (CLobbyAnswerSink* pSink = FindAnswerSink(_Handler.GetId()))
        pSink->OnChannelUsers(_aUsers, _sChannel);
}

std::uint32_t CChannelUserListCommand::GetType() const { return _KEYWORD_CHANNELUSERLIST_; }

CCommand* CChannelUserListCommand::Clone(const CString& sSessionName) const
{
    // Users, handler and channel go along with the copy; only the session name is replaced.
    CChannelUserListCommand* pCopy = new CChannelUserListCommand(*this);
    pCopy->SetSessionName(sSessionName);
    return pCopy;
}
