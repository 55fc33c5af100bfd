// CDailyTickCommand ("daily_tick", 581): one game day. Only the authority posts it (the host,
// or the local session alone); it carries the synchronised generator's seed and call count
// as the authority recorded them at its previous tick and, in a network game, the digest of
// the state it took at the end of its previous day; every machine whose own values differ
// leaves the game (CGameState::DailyTick).
//
// Fields after the base keys: "value" (606, the seed) and "range" (77, the count), both
// integers, then "total" (924, the digest's 32 bits as a signed integer) when there is one.
// A day read without "total", as a peer of the two fields sends it, carries no digest and is
// checked by the generator alone. Never taken from a client.
#pragma once

#include "foundation/keywords.h"
#include "session/command.h"

#include <cstdint>
#include <optional>

class CDailyTickCommand : public CCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_DAILY_TICK_;

    CDailyTickCommand();
    CDailyTickCommand(std::int32_t iSeed, std::int32_t iCount, std::optional<std::uint32_t> digest = std::nullopt);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // The game state's daily tick with both values, nothing else.
    void Execute() override;
    std::uint32_t GetType() const override;
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    bool ClonesAsCopy() const override;
    bool IsValid() override;
    // Both numbers read back as written.
    bool ReadsBackUnchanged() const override;

    std::int32_t GetSeed() const { return _iSeed; }
    std::int32_t GetCount() const { return _iCount; }
    const std::optional<std::uint32_t>& GetDigest() const { return _digest; }

    // Told after every day a tick executed, on every machine, before anything executes after
    // it: a tool that follows the days sees each one, also where one session update executes
    // several, at the same point of the command order everywhere. Null for none.
    using FDayObserver = void (*)(void* pContext);
    static void SetDayObserver(FDayObserver pObserver, void* pContext);

private:
    std::int32_t _iSeed;    // "value"
    std::int32_t _iCount;   // "range"
    std::optional<std::uint32_t> _digest;   // "total"
};
