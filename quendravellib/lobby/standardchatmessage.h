// CStandardChatMessage ("standardchatmessage", 208): a line with its sender's name, shown as
// "user> message", or as the bare message when the sender is empty. The lobby server sends
// its channel lines this way with the speaker already in the text and no sender.
//
// Written: "message", then "user" only when it is not empty.
#pragma once

#include "lobby/chatmessage.h"

class CStandardChatMessage : public CChatMessage
{
public:
    explicit CStandardChatMessage(const CString& sMessage = CString(), const CString& sUser = CString());

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    std::uint32_t GetType() const override;
    CChatMessage* Clone() const override;
    CString GetChatText() const override;

    const CString& GetUser() const { return _sUser; }

private:
    CString _sUser;     // "user", the sender; empty for none
};
