#include "lobby/chatmessage.h"

#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "lobby/lobbykeywords.h"

CChatMessage::CChatMessage(const CString& sMessage)
    : _sMessage(sMessage)
{
}

CChatMessage::~CChatMessage() = default;

void CChatMessage::WriteMembers(CPersistentWriter& writer) const
{
    writer.WriteString(LobbyKeyword::MESSAGE, _sMessage);
}

void CChatMessage::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == LobbyKeyword::MESSAGE)
        reader.ReadString(_sMessage, false);
    else
        CPersistent::HandleToken(reader, iKey);
}

CString CChatMessage::GetChatText() const
{
    return _sMessage;
}
