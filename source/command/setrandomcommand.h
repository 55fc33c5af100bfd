// CSetRandomCommand ("setrandom", 873): puts the synchronised generator of every machine where the
// sender's stands: seeded with "seed" and "count" values drawn. The game setup window posts it
// right before startgame, so every machine starts the game with the same generator. Only the host
// sends it.
//
// Fields, after the base keys: "seed" (785) and "count" (872) as integers.
#pragma once

#include "foundation/keywords.h"
#include "session/command.h"

#include <cstdint>

class CSetRandomCommand : public CCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_SETRANDOM_;

    CSetRandomCommand();
    CSetRandomCommand(std::int32_t iSeed, std::int32_t iCount);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // Re-seeds, replays the draws and records both values in the game state.
    void Execute() override;
    std::uint32_t GetType() const override;
    // Yes: the session keeps it for machines that join later.
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    // A count of 0 or more.
    bool IsValid() override;

    std::int32_t GetSeed() const { return _iSeed; }
    std::int32_t GetCount() const { return _iCount; }

private:
    std::int32_t _iSeed;  // "seed"
    std::int32_t _iCount; // "count"; values already drawn
};
