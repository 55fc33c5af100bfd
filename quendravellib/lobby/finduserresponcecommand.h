// CFindUserResponceCommand ("finduserresponce", 254): the user a look-up found ("user", a
// default record when none) and the look-up kind ("type", low 8 bits): 0 to the
// administrator window (28, 33), 1 to the ladder receiver (28, 36).
#pragma once

#include "lobby/lobbyanswer.h"
#include "lobby/userinfo.h"

class CFindUserResponceCommand : public CLobbyAnswer
{
public:
    CFindUserResponceCommand();
    CFindUserResponceCommand(const CUserInfo& user, std::uint32_t iAddress, std::uint16_t iPort, std::int32_t iKind);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    CCommand* Clone(const CString& sSessionName) const override;

    const CUserInfo& GetUser() const { return _User; }
    std::int32_t GetKind() const { return _iKind; }

private:
    CUserInfo _User;        // "user"
    std::int32_t _iKind;    // "type"
};
