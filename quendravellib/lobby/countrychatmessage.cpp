/*
 * Adds a country to a personal chat line. Writing, reading and showing deal with the country's own
 * fields here and leave the rest to CPersonalMessage.
 */
#include "lobby/countrychatmessage.h"

#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/keywords.h"

CCountryChatMessage::CCountryChatMessage()
    : _iIdentity(-1)
{
}

CCountryChatMessage::CCountryChatMessage(std::int32_t iIdentity, const CString& sName, const CString& sMessage,
                                         const CString& sUser, const CList<CString>& aRecipients, bool bAllUserList)
    : CPersonalMessage(sMessage, sUser, aRecipients, bAllUserList), _iIdentity(iIdentity), _sName(sName)
{
}

void CCountryChatMessage::WriteMembers(CPersistentWriter& writer) const
{
    // The parent's fields go first, and HandleToken sends keys it does not know to the same
    // parent.
    CPersonalMessage::WriteMembers(writer);
    writer.WriteInt(_KEYWORD_IDENTITY_, _iIdentity);
    writer.WriteString(_KEYWORD_NAME_, _sName);
}

void CCountryChatMessage::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_IDENTITY_:
        reader.ReadInt(_iIdentity);
        break;
    case _KEYWORD_NAME_:
        reader.ReadString(_sName, false);
        break;
    default:
        CPersonalMessage::HandleToken(reader, iKey);
        break;
    }
}

std::uint32_t CCountryChatMessage::GetType() const
{
    return _KEYWORD_COUNTRYCHAT_;
}

// Copies made through a CChatMessage pointer, as CDistributeChatCommand makes them, keep the
// country only because of this override.
CChatMessage* CCountryChatMessage::Clone() const
{
    return new CCountryChatMessage(*this);
}

CString CCountryChatMessage::GetChatText() const
{
    // An empty name would show as bare parentheses, so the index alone does not bring in the
    // country form.
    if (_sName.IsEmpty())
        return CPersonalMessage::GetChatText();
    return GetUser() + "(" + _sName + ")" + (IsAllUserList() ? ": " : "*: ") + GetMessage();
}
