// CChatMessageReader: the stateless token handler through which a command's reader asks for
// a new chat line for a key; one shared object serves every reader. Also here: the chat line
// factory itself.
#pragma once

#include "foundation/tokenhandler.h"

#include <cstdint>

class CChatMessage;

class CChatMessageReader : public CTokenHandler
{
public:
    // The new, empty line of the key's class, or null for a key that is no chat line type
    // (nothing is recorded then: the caller handles the key as unknown).
    CPersistent* HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    using CTokenHandler::HandleToken;

    static CChatMessageReader& GetShared();
};

// 208 a standard line, 302 a system line, 303 a personal line, 339 a country line; null for
// any other id. The caller owns the line.
CChatMessage* CreateChatMessage(std::uint32_t iKeyword);
