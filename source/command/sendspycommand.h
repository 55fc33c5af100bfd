// CSendSpyCommand ("send_spy", 792): one spy mission of a country against a province. A player's
// order for his own country.
//
// Fields, after the base keys: "target" (106) the province id, "action" (679) the keyword that
// names the mission (not written without one), "country" (513) as the tag's letters.
#pragma once

#include "command/countryorder.h"
#include "database/countrytag.h"
#include "foundation/keywords.h"
#include "session/command.h"

#include <cstdint>

class CSpyAction;

class CSendSpyCommand : public CCommand, public CCountryOrder
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_SEND_SPY_;

    CSendSpyCommand();
    CSendSpyCommand(const CSpyAction* pAction, const CCountryTag& country, std::int32_t iTarget);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    // A known mission, a country that names a country, a province of the game, and the
    // country may send a spy on that mission there.
    bool IsValid() override;
    bool MayClientSend() const override;
    CCountryTag GetOrderingCountry() const override;

    std::int32_t GetTarget() const { return _iTarget; }
    const CSpyAction* GetAction() const { return _pAction; }
    const CCountryTag& GetCountry() const { return _country; }

private:
    std::int32_t _iTarget;      // "target"; the province spied upon; 0 when none
    const CSpyAction* _pAction; // "action"; not owned; null when none
    CCountryTag _country;       // "country"
};
