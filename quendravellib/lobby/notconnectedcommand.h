// CNotConnectedCommand ("notconnected", 256): tells a client that one of its requests failed
// the sender check. No fields of its own; reaches the login window's notice handler (28, 34).
#pragma once

#include "lobby/lobbyanswer.h"

class CNotConnectedCommand : public CLobbyAnswer
{
public:
    CNotConnectedCommand(std::uint32_t iAddress = 0, std::uint16_t iPort = 0);

    void Execute() override;
    std::uint32_t GetType() const override;
    CCommand* Clone(const CString& sSessionName) const override;
};
