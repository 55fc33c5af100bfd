/*
 * Tells a client that one user joined or left one chat channel. The sender fills it through the
 * long constructor and WriteMembers puts it on the wire; the receiver starts from the default one,
 * HandleToken restores the fields key by key, and Execute passes them to the channel list's sink.
 */
#include "lobby/chatuserschangecommand.h"

#include "foundation/id.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "lobby/lobbyanswersink.h"
#include "foundation/keywords.h"

CChatUsersChangeCommand::CChatUsersChangeCommand()
    : CLobbyAnswer(_KEYWORD_CHATUSERSCHANGE_, 0, 0), _bJoined(false)
{
}

CChatUsersChangeCommand::CChatUsersChangeCommand(bool bJoined, const CString& sUser, const CString& sChannel,
                                                 std::uint32_t iAddress, std::uint16_t iPort)
    : CLobbyAnswer(_KEYWORD_CHATUSERSCHANGE_, iAddress, iPort), _bJoined(bJoined), _sUser(sUser),
      _sChannel(sChannel)
{
}

void CChatUsersChangeCommand::WriteMembers(CPersistentWriter& writer) const
{
    // The base fields go through CCommand here and in HandleToken's default branch; the two calls
    // are a pair and change together.
    CCommand::WriteMembers(writer);
    writer.WriteString(_KEYWORD_USER_, _sUser);
    writer.WriteBool(_KEYWORD_TYPE_, _bJoined);
    writer.WriteString(_KEYWORD_CHANNEL_, _sChannel);
}

void CChatUsersChangeCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_USER_:
        reader.ReadString(_sUser, false);
        break;
    case _KEYWORD_TYPE_:
        reader.ReadBool(_bJoined);
        break;
    case _KEYWORD_CHANNEL_:
        reader.ReadString(_sChannel, false);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CChatUsersChangeCommand::Execute()
{
    // When no sink is found the notice is dropped without an error.
    if (CLobbyAnswerSink* pSink = FindAnswerSink(FIXED_ID_CHANNEL_LIST))
        pSink->OnChatUsersChange(_sUser, _sChannel, _bJoined);
}

std::uint32_t CChatUsersChangeCommand::GetType() const { return _KEYWORD_CHATUSERSCHANGE_; }

CCommand* CChatUsersChangeCommand::Clone(const CString& sSessionName) const
{
    CChatUsersChangeCommand* pCopy = new CChatUsersChangeCommand(*this);
    pCopy->SetSessionName(sSessionName);
    return pCopy;
}
