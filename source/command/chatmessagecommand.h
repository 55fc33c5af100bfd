// CChatMessageCommand ("chatmessage", 332): a chat line for the game chat buffer, registered
// under the same id on every machine (type 22, number 26). Any player may send one.
//
// Fields, after the base keys: "chatbuffer" (331) as an id block, then the chat line under its
// own type keyword (standardchatmessage, systemmessage, personalmessage or countrychat) as a
// nested block. The command owns its line; a copy holds a copy of the line.
//
// The line goes to the stored lines and the listeners of the chat buffer (CChatBuffer) found
// under the id. A host relays a client's line only when its user is that machine's player
// (IsSentForALedCountry).
#pragma once

#include "foundation/keywords.h"
#include "session/chatbufferref.h"
#include "session/command.h"

#include <cstdint>
#include <memory>

class CChatMessage;

class CChatMessageCommand : public CCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_CHATMESSAGE_;

    CChatMessageCommand();
    // Owns the line from now on.
    CChatMessageCommand(CChatMessage* pLine, const CId& chatBuffer);
    CChatMessageCommand(const CChatMessageCommand& other);
    CChatMessageCommand& operator=(const CChatMessageCommand&) = delete;
    ~CChatMessageCommand() override;

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    bool IsLobbyCommand() const override;
    CCommand* Clone(const CString& sSessionName) const override;
    // A chat buffer is found by its id.
    bool IsValid() override;
    bool MayClientSend() const override;

    const CChatMessage* GetLine() const { return _pLine.get(); }
    const CChatBufferRef& GetChatBuffer() const { return _chatBuffer; }

private:
    CChatBufferRef _chatBuffer;             // "chatbuffer"
    std::unique_ptr<CChatMessage> _pLine;   // under the line's type keyword; may be null
};
