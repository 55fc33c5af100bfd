// CPauseGameCommand ("pausegame", 874): a player pauses or resumes a multiplayer game for everybody
// (CPauseState has the rules); a forced pause is the player-lost window's, which pauses until
// another forced pause resumes. Kept by the session and replayed on a machine that joins later. Any
// player may send an ordinary pause; a forced pause only the host.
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
    std::uint32_t GetType() const override;
    // Yes: the session keeps it for machines that join later.
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    bool IsValid() override;
    bool MayClientSend() const override;
    // A forced pause is the host's.
    bool MayComeFrom(std::uint32_t iMachineId) const override;

    const CString& GetName() const { return _sName; }
    bool IsForced() const { return _bForced; }

private:
    CString _sName; // "name"; the pausing player
    bool _bForced;  // "value"
};
