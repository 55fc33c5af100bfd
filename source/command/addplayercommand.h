// CAddPlayerCommand ("addplayer", 865): adds a human player to the game's player list (value yes)
// or removes the player of a machine (value no), and tells the game setup window when there is one.
// Kept by the session and replayed on a machine that joins later. A client may send it for its own
// machine only. A machine holds one player, as the set-up gives it: an add for a machine that
// holds another name is refused, as is a name another machine's player holds, and a name is
// at most MAX_NAME_LENGTH bytes. A removal hands the player's country back to the computer
// unless another machine's player leads it too, so that no country is left to nobody. The
// session keeps only the orders that changed the list, so a repeated add or a removal of nobody
// leaves no copy behind, and one add a machine: a removal takes the machine's kept add out with
// its pick (set_controller) after it, so that a client adding and removing its player again and
// again leaves a joiner nothing to replay.
//
// Fields, after the base keys: "name" (26) quoted, "machineid" (22) an integer, "value" (606) yes
// to add and no to remove.
#pragma once

#include "database/countrytag.h"
#include "foundation/keywords.h"
#include "session/command.h"

#include <cstdint>

class CAddPlayerCommand : public CCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_ADDPLAYER_;
    static constexpr int MAX_NAME_LENGTH = 64;

    CAddPlayerCommand();
    CAddPlayerCommand(const CString& sName, std::int32_t iMachineId, bool bAdd);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // A record of the name and machine without a country; removing matches the machine only.
    void Execute() override;
    std::uint32_t GetType() const override;
    // Yes: the session keeps it for machines that join later.
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    // A name of 1 to MAX_NAME_LENGTH bytes and a machine id other than -1; when adding, no
    // other machine's player holds the name and the machine holds no player of another name.
    bool IsValid() override;
    // Whether the last Execute added or removed a record.
    bool NeedsKeeping() const override;
    // The machine; a removal undoes its kept add, and the pick that followed it.
    std::int64_t GetKeptSlot() const override;
    bool UndoesKeptSlot() const override;
    std::vector<std::uint32_t> GetKeptFollowers() const override;
    bool MayClientSend() const override;
    // A client speaks only for its own machine.
    bool MayComeFrom(std::uint32_t iMachineId) const override;

    const CString& GetName() const { return _sName; }
    std::int32_t GetMachineId() const { return _iMachineId; }
    bool IsAdd() const { return _bAdd; }

private:
    bool IsNameOfAnotherMachine() const;
    // The removed player's country back to the computer; a player of another machine who
    // leads it too keeps it, with the primary mark if none holds it.
    void HandBack(const CCountryTag& country) const;
    bool IsNameOfThisMachine() const;
    bool HoldsAnotherName() const;

    CString _sName;           // "name"
    std::int32_t _iMachineId; // "machineid"; -1 for none
    bool _bAdd;               // "value"; false: remove
    bool _bChanged = false;   // the last Execute changed the player list; not written
};
