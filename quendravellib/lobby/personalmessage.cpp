/*
 * Adds a sender, a recipient list and a flag to a chat message and builds the line players see.
 * WriteMembers writes the base message first, and HandleToken takes the same keys back, leaving
 * others to the base class. GetChatText forms the line from sender, flag and message.
 */
#include "lobby/personalmessage.h"

#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/keywords.h"

CPersonalMessage::CPersonalMessage()
    : _bAllUserList(false)
{
}

CPersonalMessage::CPersonalMessage(const CString& sMessage, const CString& sUser, const CList<CString>& aRecipients,
                                   bool bAllUserList)
    : CChatMessage(sMessage), _bAllUserList(bAllUserList), _sUser(sUser), _aRecipients(aRecipients)
{
}

void CPersonalMessage::WriteMembers(CPersistentWriter& writer) const
{
    CChatMessage::WriteMembers(writer);
    writer.WriteBool(_KEYWORD_ALLUSERLIST_, _bAllUserList);
    // An empty sender is left out; a newly made object that reads the text then keeps its empty
    // name, and its line shows without a prefix.
    if (!_sUser.IsEmpty())
        writer.WriteString(_KEYWORD_USER_, _sUser);
    for (const CString& sRecipient : _aRecipients)
        writer.WriteString(_KEYWORD_USERSLIST_, sRecipient);
}

void CPersonalMessage::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_ALLUSERLIST_:
        reader.ReadBool(_bAllUserList);
        break;
    case _KEYWORD_USER_:
        reader.ReadString(_sUser, false);
        break;
    case _KEYWORD_USERSLIST_:
    {
        CString sRecipient;
        reader.ReadString(sRecipient, false);
        _aRecipients.AddTail(sRecipient);
        break;
    }
    default:
        CChatMessage::HandleToken(reader, iKey);
        break;
    }
}

std::uint32_t CPersonalMessage::GetType() const
{
    return _KEYWORD_PERSONALMESSAGE_;
}

CChatMessage* CPersonalMessage::Clone() const
{
    return new CPersonalMessage(*this);
}

CString CPersonalMessage::GetChatText() const
{
    if (_sUser.IsEmpty())
        return GetMessage();
    // Sender scout with message hi gives "scout> hi", or "scout*> hi" with the flag set.
    return _sUser + (_bAllUserList ? "*> " : "> ") + GetMessage();
}
