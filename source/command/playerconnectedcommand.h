// CPlayerConnectedCommand ("playerconnected", 869): tells the in-game lobby (the window that
// gathers the players of a saved multiplayer game) that a player has come (value yes) or gone. Kept
// by the session and replayed on a machine that joins later: only a report that changed whether
// the player is awaited, and of each player the latest arrival and the latest departure, which
// leave a joiner with the machine the player came on and whether he is here. A client may send
// it for its own machine only, and for the one seat it takes (the host's sender check); a name
// is at most as long as a player's (CAddPlayerCommand::MAX_NAME_LENGTH).
//
// Fields, after the base keys: "name" (26) quoted, "machineid" (22) an integer, "value" (606) yes
// or no, "object" (64) the in-game lobby window's id block.
#pragma once

#include "foundation/idref.h"
#include "foundation/keywords.h"
#include "gamestate/ingamelobbylistener.h"
#include "session/command.h"

#include <cstdint>

class CPlayerConnectedCommand : public CCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_PLAYERCONNECTED_;

    CPlayerConnectedCommand();
    CPlayerConnectedCommand(const CString& sName, std::int32_t iMachineId, bool bConnected, const CId& lobby);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // The lobby, looked up again, is told of the player.
    void Execute() override;
    std::uint32_t GetType() const override;
    // Yes: the session keeps it for machines that join later.
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    // The in-game lobby window is registered under the id, and the name is no longer than a
    // player's.
    bool IsValid() override;
    // Whether the last Execute changed whether the player is awaited.
    bool NeedsKeeping() const override;
    // The player's name and the value: a player's latest arrival stands for his earlier ones,
    // his latest departure for his earlier ones.
    std::int64_t GetKeptSlot() const override;
    bool MayClientSend() const override;
    // A client speaks only for its own machine.
    bool MayComeFrom(std::uint32_t iMachineId) const override;

    const CString& GetName() const { return _sName; }
    std::int32_t GetMachineId() const { return _iMachineId; }
    bool IsConnected() const { return _bConnected; }
    const CInGameLobbyRef& GetLobby() const { return _lobby; }

private:
    CString _sName;           // "name"
    std::int32_t _iMachineId; // "machineid"
    bool _bConnected;         // "value"; false: gone
    CInGameLobbyRef _lobby;   // "object"; the in-game lobby window
    bool _bChanged = false;   // the last Execute changed whether the player is awaited; not written
};
