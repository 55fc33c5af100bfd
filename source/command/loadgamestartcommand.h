// CLoadGameStartCommand ("loadgamestart", 383): a saved game is about to start: the hosting machine
// sends it with loadgame, the others wait for it. Nothing builds it; it executes when it arrives.
// The host alone sets the game up.
// No fields beyond the base keys.
#pragma once

#include "foundation/keywords.h"
#include "session/command.h"

#include <cstdint>

class CLoadGameStartCommand : public CCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_LOADGAMESTART_;

    CLoadGameStartCommand();

    // The current screen's LoadGameStart.
    void Execute() override;
    std::uint32_t GetType() const override;
    // Yes: the session keeps it for machines that join later.
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    bool IsValid() override;
};
