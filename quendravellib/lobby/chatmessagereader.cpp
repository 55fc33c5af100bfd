/*
 * Turns a type keyword into an empty chat line of the matching class. The handler only forwards
 * the key to CreateChatMessage, so a new kind of line needs a case there and nothing in the
 * handler.
 */
#include "lobby/chatmessagereader.h"

#include "lobby/countrychatmessage.h"
#include "foundation/keywords.h"
#include "lobby/standardchatmessage.h"
#include "lobby/systemmessage.h"

CPersistent* CChatMessageReader::HandleToken(CPersistentReader&, std::uint32_t iKey)
{
    return CreateChatMessage(iKey);
}

CChatMessageReader& CChatMessageReader::GetShared()
{
    // Built on the first call and then reused by every caller.
    static CChatMessageReader s_Reader;
    return s_Reader;
}

CChatMessage* CreateChatMessage(std::uint32_t iKeyword)
{
    switch (iKeyword)
    {
    case _KEYWORD_STANDARDCHATMESSAGE_:
        return new CStandardChatMessage();
    case _KEYWORD_SYSTEMMESSAGE_:
        return new CSystemMessage();
    case _KEYWORD_PERSONALMESSAGE_:
        return new CPersonalMessage();
    case _KEYWORD_COUNTRYCHAT_:
        return new CCountryChatMessage();
    default:
        return nullptr;
    }
}
