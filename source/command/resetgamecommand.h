// CResetGameCommand ("resetgame", 387): the game setup window goes back to a new game at the
// default start date (after a saved game was chosen). Without a game setup window it does nothing.
// The host alone sets the game up.
// No fields beyond the base keys.
#pragma once

#include "foundation/keywords.h"
#include "session/command.h"

#include <cstdint>

class CResetGameCommand : public CCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_RESETGAME_;

    CResetGameCommand();

    // The game setup window's Reset, when there is one.
    void Execute() override;
    std::uint32_t GetType() const override;
    // Yes: the session keeps it for machines that join later.
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    bool IsValid() override;
};
