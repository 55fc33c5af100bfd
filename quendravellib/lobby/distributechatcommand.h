// CDistributeChatCommand ("distributechat", 228): one chat line for one user: a line said in
// his channel, or a notice of the server to him alone ("type"). The line is written under
// "standardchatmessage" whatever its class; reading takes any chat line key through the
// chat line factory. Owns its line. Reaches the chat window (27, 28).
#pragma once

#include "lobby/lobbyanswer.h"

class CChatMessage;

class CDistributeChatCommand : public CLobbyAnswer
{
public:
    CDistributeChatCommand();
    // A standard line of the text without a sender.
    CDistributeChatCommand(const CString& sText, std::uint32_t iAddress, std::uint16_t iPort, bool bNotice);
    CDistributeChatCommand(const CDistributeChatCommand& other);
    CDistributeChatCommand& operator=(const CDistributeChatCommand&) = delete;
    ~CDistributeChatCommand() override;

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    CCommand* Clone(const CString& sSessionName) const override;

    const CChatMessage* GetLine() const { return _pLine; }
    bool IsNotice() const { return _bNotice; }

private:
    CChatMessage* _pLine;   // owned; null for none
    bool _bNotice;          // "type"
};
