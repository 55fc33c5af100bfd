// CPauseGameCommand ("pausegame", 874): a player pauses or resumes a multiplayer game for everybody
// (CPauseState has the rules); a forced pause is the player-lost window's, which pauses until
// another forced pause resumes. Kept by the session and replayed on a machine that joins later,
// as a path of pause states: only a pause that changed the state is kept, and one that brings
// the state back to where an earlier kept one left it takes the pauses since out again, so a
// joiner replays at most three. Any player may send an ordinary pause, in his own name (the
// host's sender check); a forced pause only the host. A name is at most as long as a player's
// (CAddPlayerCommand::MAX_NAME_LENGTH).
//
// Fields, after the base keys: "name" (26) quoted, "value" (606) yes for a forced pause, else no.
#pragma once

#include "foundation/keywords.h"
#include "session/command.h"

#include <cstdint>

class CPauseGameCommand : public CCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_PAUSEGAME_;

    CPauseGameCommand();
    CPauseGameCommand(const CString& sName, bool bForced);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // The current screen's Pause with the flag, the name and the command's tick.
    void Execute() override;
    // Whether the last Execute changed the screen's pause state, and the state it left.
    bool NeedsKeeping() const override;
    std::int64_t GetKeptState() const override;
    std::uint32_t GetType() const override;
    // Yes: the session keeps it for machines that join later.
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    // A name no longer than a player's.
    bool IsValid() override;
    bool MayClientSend() const override;
    // A forced pause is the host's.
    bool MayComeFrom(std::uint32_t iMachineId) const override;

    const CString& GetName() const { return _sName; }
    bool IsForced() const { return _bForced; }

private:
    CString _sName;                 // "name"; the pausing player
    bool _bForced;                  // "value"
    std::int64_t _iKeptState = -1;  // the state the last Execute changed to; -1 none; not written
};
