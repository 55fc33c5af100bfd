// CPersonalMessage ("personalmessage", 303): a line from a sender to some or all players.
// Shown as "user> message" to all, "user*> message" when addressed to only some
// (alluserlist set), the bare message without a sender.
//
// Written: "message", "alluserlist" always, "user" when not empty, then one "userslist"
// statement per recipient in order; each read "userslist" appends, so the list comes back
// in stream order.
#pragma once

#include "foundation/list.h"
#include "lobby/chatmessage.h"

class CPersonalMessage : public CChatMessage
{
public:
    CPersonalMessage();
    CPersonalMessage(const CString& sMessage, const CString& sUser, const CList<CString>& aRecipients,
                     bool bAllUserList);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    std::uint32_t GetType() const override;
    CChatMessage* Clone() const override;
    CString GetChatText() const override;

    const CString& GetUser() const { return _sUser; }
    const CList<CString>& GetUserList() const { return _aRecipients; }
    bool IsAllUserList() const { return _bAllUserList; }

private:
    bool _bAllUserList;             // "alluserlist": addressed to only some of the players
    CString _sUser;                 // "user", the sender
    CList<CString> _aRecipients;    // "userslist", in the order given
};
