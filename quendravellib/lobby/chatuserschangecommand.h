// CChatUsersChangeCommand ("chatuserschange", 237): a user joined ("type" true) or left a
// channel, for each member: "user", "type", "channel". Reaches the channel list window
// (28, 29).
#pragma once

#include "lobby/lobbyanswer.h"

class CChatUsersChangeCommand : public CLobbyAnswer
{
public:
    CChatUsersChangeCommand();
    CChatUsersChangeCommand(bool bJoined, const CString& sUser, const CString& sChannel, std::uint32_t iAddress,
                            std::uint16_t iPort);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    CCommand* Clone(const CString& sSessionName) const override;

    bool HasJoined() const { return _bJoined; }
    const CString& GetUser() const { return _sUser; }
    const CString& GetChannel() const { return _sChannel; }

private:
    bool _bJoined;      // "type"
    CString _sUser;     // "user"
    CString _sChannel;  // "channel"
};
