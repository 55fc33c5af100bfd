// CQuitCommand ("quit", 856): exists so that the keyword reads; nothing builds it and executing it
// changes nothing. Never taken from a client.
// No fields beyond the base keys.
#pragma once

#include "foundation/keywords.h"
#include "session/command.h"

#include <cstdint>

class CQuitCommand : public CCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_QUIT_;

    CQuitCommand();

    void Execute() override;
    std::uint32_t GetType() const override;
    // Yes: the session keeps it for machines that join later.
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    bool IsValid() override;
};
