// CWriteToChatBufferCommand ("writetochatbuffer", 330): writes "user> chattext" into the
// chat buffer registered under the command's id on every machine. A lobby command: the
// session keeps the latest _KEPT_LINES_ of them, as many lines as a chat buffer keeps, so a
// machine that joins later gets the same recent chat.
//
// Fields after the base: "chatbuffer" (331) as an id block, then "chattext" (227) and
// "user" (225) as strings. Invalid where no chat buffer is registered under the id.
#pragma once

#include "foundation/keywords.h"
#include "session/chatbufferref.h"
#include "session/command.h"

class CWriteToChatBufferCommand : public CCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_WRITETOCHATBUFFER_;
    static constexpr std::size_t _KEPT_LINES_ = 100;

    CWriteToChatBufferCommand();
    CWriteToChatBufferCommand(const CId& chatBuffer, const CString& sText, const CString& sUser);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    bool IsLobbyCommand() const override;
    std::size_t GetKeptLimit() const override;
    CCommand* Clone(const CString& sSessionName) const override;
    bool IsValid() override;
    // Players chat: a client may send it.
    bool MayClientSend() const override;

    const CChatBufferRef& GetChatBuffer() const { return _ChatBuffer; }
    const CString& GetText() const { return _sText; }
    const CString& GetUser() const { return _sUser; }

private:
    CChatBufferRef _ChatBuffer;     // where the line goes
    CString _sText;                 // "chattext"
    CString _sUser;                 // "user", the writer of the line
};
