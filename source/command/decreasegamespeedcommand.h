// CDecreaseGameSpeedCommand ("decrease_game_speed", 587): one speed step slower. The game state
// clamps the index to 0..4, so at 0 it changes nothing. No fields beyond the base keys.
// The clock is the authority's: never taken from a client.
#pragma once

#include "foundation/keywords.h"
#include "session/command.h"

#include <cstdint>

class CDecreaseGameSpeedCommand : public CCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_DECREASE_GAME_SPEED_;

    CDecreaseGameSpeedCommand();

    void Execute() override;
    std::uint32_t GetType() const override;
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    bool IsValid() override;
};
