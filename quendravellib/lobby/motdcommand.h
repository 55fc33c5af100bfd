// CMotdCommand ("motd", 257): the server's message of the day, sent right after a successful
// login. "chattext" may hold several lines. Reaches the notice handler (28, 34).
#pragma once

#include "lobby/lobbyanswer.h"

class CMotdCommand : public CLobbyAnswer
{
public:
    CMotdCommand();
    CMotdCommand(const CString& sText, std::uint32_t iAddress, std::uint16_t iPort);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    CCommand* Clone(const CString& sSessionName) const override;

    const CString& GetText() const { return _sText; }

private:
    CString _sText;     // "chattext"
};
