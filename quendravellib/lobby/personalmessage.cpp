#include "lobby/personalmessage.h"

#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "lobby/lobbykeywords.h"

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
    writer.WriteBool(LobbyKeyword::ALLUSERLIST, _bAllUserList);
    if (!_sUser.IsEmpty())
        writer.WriteString(LobbyKeyword::USER, _sUser);
    for (const CString& sRecipient : _aRecipients)
        writer.WriteString(LobbyKeyword::USERSLIST, sRecipient);
}

void CPersonalMessage::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case LobbyKeyword::ALLUSERLIST:
        reader.ReadBool(_bAllUserList);
        break;
    case LobbyKeyword::USER:
        reader.ReadString(_sUser, false);
        break;
    case LobbyKeyword::USERSLIST:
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
    return LobbyKeyword::PERSONALMESSAGE;
}

CChatMessage* CPersonalMessage::Clone() const
{
    return new CPersonalMessage(*this);
}

CString CPersonalMessage::GetChatText() const
{
    if (_sUser.IsEmpty())
        return GetMessage();
    return _sUser + (_bAllUserList ? "*> " : "> ") + GetMessage();
}
