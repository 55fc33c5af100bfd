// CChannelUserListCommand ("channeluserlist", 235): the names of the users in the channel
// just joined, for the joining user: "handler" (the receiving window's id), "userslist"
// (only with a name) and "channel". Reaches the object its reference names.
#pragma once

#include "foundation/list.h"
#include "lobby/handlerref.h"
#include "lobby/lobbyanswer.h"

class CChannelUserListCommand : public CLobbyAnswer
{
public:
    CChannelUserListCommand();
    CChannelUserListCommand(const CString& sChannel, std::uint32_t iAddress, std::uint16_t iPort,
                            const CList<CString>& aUsers, const CHandlerRef& handler);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    CCommand* Clone(const CString& sSessionName) const override;

    const CList<CString>& GetUsers() const { return _aUsers; }
    const CString& GetChannel() const { return _sChannel; }

private:
    CList<CString> _aUsers;     // "userslist"
    CHandlerRef _Handler;       // "handler"
    CString _sChannel;          // "channel"
};
