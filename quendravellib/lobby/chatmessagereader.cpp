#include "lobby/chatmessagereader.h"

#include "lobby/countrychatmessage.h"
#include "lobby/lobbykeywords.h"
#include "lobby/standardchatmessage.h"
#include "lobby/systemmessage.h"

CPersistent* CChatMessageReader::HandleToken(CPersistentReader&, std::uint32_t iKey)
{
    return CreateChatMessage(iKey);
}

CChatMessageReader& CChatMessageReader::GetShared()
{
    static CChatMessageReader s_Reader;
    return s_Reader;
}

CChatMessage* CreateChatMessage(std::uint32_t iKeyword)
{
    switch (iKeyword)
    {
    case LobbyKeyword::STANDARDCHATMESSAGE:
        return new CStandardChatMessage();
    case LobbyKeyword::SYSTEMMESSAGE:
        return new CSystemMessage();
    case LobbyKeyword::PERSONALMESSAGE:
        return new CPersonalMessage();
    case LobbyKeyword::COUNTRYCHAT:
        return new CCountryChatMessage();
    default:
        return nullptr;
    }
}
