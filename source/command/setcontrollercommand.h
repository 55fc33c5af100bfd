// CSetControllerCommand ("set_controller", 849): gives a country to the player of a machine,
// and may hand another country ("other") back to the computer. Kept by the session and
// replayed on a machine that joins later: the latest that changed something of each machine,
// which stands for its earlier picks. Players pick their country with it in the game set-up,
// so a client may send it, but only for its own machine (MayComeFrom), only for countries no
// other machine's player leads (tested by the host and again at execution), and only while
// its machine has a player; in a running game only to follow its country's tag change (the
// host's sender check).
//
// Fields, after the base keys: "machineid" (22), "country" (513) as the tag's letters, then
// "other" (866) only when it names a country (neither "---" nor "XXX"). Tags read through
// the country database; an unknown one reads as "---".
#pragma once

#include "database/countrytag.h"
#include "foundation/keywords.h"
#include "session/command.h"

#include <cstdint>

class CSetControllerCommand : public CCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_SET_CONTROLLER_;

    CSetControllerCommand();
    CSetControllerCommand(const CCountryTag& country, const CCountryTag& other, std::uint32_t iMachineId);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    // Yes: the session keeps it for machines that join later.
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    // The country is neither "---" nor "XXX", and neither it nor "other" is led by a player
    // of another machine: no machine takes over or hands back another machine's country. A
    // hand-back alone ("---" with "other" a country) is always valid: a country another
    // machine's player leads stays with that player.
    bool IsValid() override;
    bool MayClientSend() const override;
    // A client speaks only for its own machine.
    bool MayComeFrom(std::uint32_t iMachineId) const override;
    // Whether the last Execute gave or handed back a country.
    bool NeedsKeeping() const override;
    // The machine: its latest pick stands for its earlier ones.
    std::int64_t GetKeptSlot() const override;

    const CCountryTag& GetCountry() const { return _country; }
    const CCountryTag& GetOther() const { return _other; }
    std::uint32_t GetMachineId() const { return _iMachineId; }

    // Whether a player of a machine other than this one leads the country.
    static bool IsLedByAnotherMachine(const CCountryTag& tag, std::uint32_t iMachineId);
    // The first human of the country, in player order, becomes its primary one when none is.
    static void PassPrimaryMark(const CCountryTag& country);

private:
    bool IsLedByAnotherMachine(const CCountryTag& tag) const { return IsLedByAnotherMachine(tag, _iMachineId); }
    bool TakesOverAnotherPlayer() const;
    // Without a country: "other" goes back to the computer unless another machine's player
    // leads it or it is the computer's already; the machine's player loses the primary mark
    // of it. True when it went back.
    bool HandBack();

    CCountryTag _country;       // "country": to the player
    CCountryTag _other;         // "other": back to the computer, unless another human has it
    std::uint32_t _iMachineId;  // "machineid": the player's machine
    bool _bChanged = false;     // the last Execute changed a controller; not written
};
