// CLoginResponceCommand ("loginresponce", 212): the login's answer: "loginclient" (the
// request's handler reference), "loginresult" (0 account unreadable, 1 logged in, 2 wrong
// password, 3 unknown user, 5 banned, 6 logged in already), "user" (the account id on
// success) and "type" (0 ordinary, 1 hollrim, 2 administrator); result and type keep the low
// 8 bits of what is read. Reaches the object its reference names.
#pragma once

#include "lobby/handlerref.h"
#include "lobby/lobbyanswer.h"

class CLoginResponceCommand : public CLobbyAnswer
{
public:
    CLoginResponceCommand();
    CLoginResponceCommand(std::uint8_t iResult, const CHandlerRef& handler, std::uint32_t iAddress,
                          std::uint16_t iPort, std::uint32_t iUserId, std::uint8_t iUserType);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    CCommand* Clone(const CString& sSessionName) const override;

    std::uint8_t GetResult() const { return _iResult; }
    std::uint32_t GetUserId() const { return _iUserId; }
    std::uint8_t GetUserType() const { return _iUserType; }
    const CHandlerRef& GetHandler() const { return _Handler; }

private:
    CHandlerRef _Handler;       // "loginclient"
    std::uint8_t _iResult;      // "loginresult"
    std::uint32_t _iUserId;     // "user"
    std::uint8_t _iUserType;    // "type"
};
