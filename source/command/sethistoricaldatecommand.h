// CSetHistoricalDateCommand ("sethistoricaldate", 854): the set-up's start date. Every machine
// applies the history from the game's date to the carried date and takes that date; the map
// then shows the set-up view (the political mode and the set-up layers). Kept by the session
// and replayed on a machine that joins later. The host alone sets the game up.
//
// Fields, after the base keys: "date" (419) as a nested date block.
#pragma once

#include "foundation/date.h"
#include "foundation/keywords.h"
#include "session/command.h"

#include <cstdint>

class CSetHistoricalDateCommand : public CCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_SETHISTORICALDATE_;
    // The layers the set-up view draws, and its map mode (political).
    static constexpr std::uint32_t SETUP_LAYER_MASK = 0xFF9A;
    static constexpr std::int32_t SETUP_MAP_MODE = 2;

    CSetHistoricalDateCommand();
    explicit CSetHistoricalDateCommand(const CDate& date);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    // Yes: the session keeps it for machines that join later.
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    bool IsValid() override;

    const CDate& GetDate() const { return _date; }

private:
    CDate _date;    // "date"
};
