// CAllUserListCommand ("alluserlist", 252): user records for one client: "userslist" (only
// with a user: one "user" block each) and "type", the list kind: 0 all accounts for the
// administrator window (28, 33), 1 the ladder for the ladder receiver (28, 36); "type" keeps
// the low 8 bits of what is read.
#pragma once

#include "foundation/list.h"
#include "lobby/lobbyanswer.h"
#include "lobby/userinfo.h"

class CAllUserListCommand : public CLobbyAnswer
{
public:
    CAllUserListCommand();
    CAllUserListCommand(std::uint32_t iAddress, std::uint16_t iPort, const CList<CUserInfo>& aUsers, std::int32_t iKind);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    CCommand* Clone(const CString& sSessionName) const override;

    const CList<CUserInfo>& GetUsers() const { return _aUsers; }
    std::int32_t GetKind() const { return _iKind; }

private:
    CList<CUserInfo> _aUsers;   // "userslist"
    std::int32_t _iKind;        // "type"
};
