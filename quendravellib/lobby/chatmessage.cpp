#include "lobby/chatmessage.h"

#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/keywords.h"

CChatMessage::CChatMessage(const CString& sMessage)
    : _sMessage(sMessage)
{
}

CChatMessage::~CChatMessage() = default;

void CChatMessage::WriteMembers(CPersistentWriter& writer) const
{
    writer.WriteString(_KEYWORD_MESSAGE_, _sMessage);
}

void CChatMessage::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_MESSAGE_)
        reader.ReadString(_sMessage, false);
    else
        CPersistent::HandleToken(reader, iKey);
}

CString CChatMessage::GetChatText() const
{
    return _sMessage;
}
