// CCreateVassalCommand ("createvassal", 776): releases a country that does not exist from the cores
// of the releasing country, as its vassal. A player's order for his own (releasing) country.
//
// Fields, after the base keys: "from" (777) and "to" (778) as the tags' letters.
#pragma once

#include "command/countryorder.h"
#include "database/countrytag.h"
#include "foundation/keywords.h"
#include "session/command.h"

#include <cstdint>

class CCreateVassalCommand : public CCommand, public CCountryOrder
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_CREATEVASSAL_;

    CCreateVassalCommand();
    CCreateVassalCommand(const CCountryTag& from, const CCountryTag& to);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    // Both name countries and the released one owns no province.
    bool IsValid() override;
    bool MayClientSend() const override;
    CCountryTag GetOrderingCountry() const override;

    const CCountryTag& GetFrom() const { return _from; }
    const CCountryTag& GetTo() const { return _to; }

private:
    CCountryTag _from; // "from"; the country released
    CCountryTag _to;   // "to"; the releasing country, the overlord
};
