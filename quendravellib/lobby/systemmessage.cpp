/*
 * Gives a chat message its own type keyword and a Clone that preserves that type.
 */
#include "lobby/systemmessage.h"

#include "foundation/keywords.h"

CSystemMessage::CSystemMessage(const CString& sMessage)
    : CChatMessage(sMessage)
{
}

std::uint32_t CSystemMessage::GetType() const
{
    return _KEYWORD_SYSTEMMESSAGE_;
}

CChatMessage* CSystemMessage::Clone() const
{
    return new CSystemMessage(*this);
}
