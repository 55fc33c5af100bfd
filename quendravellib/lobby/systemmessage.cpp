#include "lobby/systemmessage.h"

#include "lobby/lobbykeywords.h"

CSystemMessage::CSystemMessage(const CString& sMessage)
    : CChatMessage(sMessage)
{
}

std::uint32_t CSystemMessage::GetType() const
{
    return LobbyKeyword::SYSTEMMESSAGE;
}

CChatMessage* CSystemMessage::Clone() const
{
    return new CSystemMessage(*this);
}
