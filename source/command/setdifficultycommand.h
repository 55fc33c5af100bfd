// CSetDifficultyCommand ("setdifficulty", 388): the game's difficulty, 0 "VERY_EASY" to 4
// "VERY_HARD". It is the game's value (the game state's, saved with the game), so the rules read
// the host's choice on every machine; the settings file keeps it too, for the next game. Only the
// host sends it: every set-up window posts its own machine's setting, and a client's is refused, so
// the host's value holds.
//
// Fields, after the base keys: "difficulty" (794) as an integer.
#pragma once

#include "foundation/keywords.h"
#include "session/command.h"

#include <cstdint>

class CSetDifficultyCommand : public CCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_SETDIFFICULTY_;

    CSetDifficultyCommand();
    explicit CSetDifficultyCommand(int iDifficulty);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // The game state and the game settings take the difficulty.
    void Execute() override;
    std::uint32_t GetType() const override;
    // Yes: the session keeps it for machines that join later.
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    // A difficulty of 0..4; the value comes from the network.
    bool IsValid() override;

    std::int32_t GetDifficulty() const { return _iDifficulty; }

private:
    std::int32_t _iDifficulty; // "difficulty"; 0..4
};
