// CIncreaseGameSpeedCommand ("increase_game_speed", 586): one speed step faster. The game state
// clamps the index to 0..4, so at 4 it changes nothing. No fields beyond the base keys.
// The clock is the authority's: never taken from a client.
#pragma once

#include "foundation/keywords.h"
#include "session/command.h"

#include <cstdint>

class CIncreaseGameSpeedCommand : public CCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_INCREASE_GAME_SPEED_;

    CIncreaseGameSpeedCommand();

    void Execute() override;
    std::uint32_t GetType() const override;
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    bool IsValid() override;
};
