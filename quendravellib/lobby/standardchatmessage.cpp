/*
 * Adds an optional sender name to a chat message, carries it through writing and reading next to
 * the base class's members, and puts it in front of the displayed text.
 */
#include "lobby/standardchatmessage.h"

#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/keywords.h"

CStandardChatMessage::CStandardChatMessage(const CString& sMessage, const CString& sUser)
    : CChatMessage(sMessage), _sUser(sUser)
{
}

void CStandardChatMessage::WriteMembers(CPersistentWriter& writer) const
{
    CChatMessage::WriteMembers(writer);
    // Leaving the key out loses nothing: a message built with the default sender and read without
    // "user" keeps the empty name.
    if (!_sUser.IsEmpty())
        writer.WriteString(_KEYWORD_USER_, _sUser);
}

void CStandardChatMessage::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_USER_)
        reader.ReadString(_sUser, false);
    else
        CChatMessage::HandleToken(reader, iKey);
}

std::uint32_t CStandardChatMessage::GetType() const
{
    return _KEYWORD_STANDARDCHATMESSAGE_;
}

CChatMessage* CStandardChatMessage::Clone() const
{
    return new CStandardChatMessage(*this);
}

// Sender "anna" and message "hello" give "anna> hello"; without a sender the result is "hello",
// with no "> " before it.
CString CStandardChatMessage::GetChatText() const
{
    if (_sUser.IsEmpty())
        return GetMessage();
    return _sUser + "> " + GetMessage();
}
