// CBribeCardinalCommand ("bribe_cardinal", 834): one attempt of a country to buy a cardinal of the
// curia. A player's order for his own country.
//
// Fields, after the base keys: "country" (513) as the tag's letters, "cardinal" (833) the
// cardinal's id block.
#pragma once

#include "command/countryorder.h"
#include "database/countrytag.h"
#include "foundation/id.h"
#include "foundation/keywords.h"
#include "session/command.h"

#include <cstdint>

class CBribeCardinalCommand : public CCommand, public CCountryOrder
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_BRIBE_CARDINAL_;

    CBribeCardinalCommand();
    CBribeCardinalCommand(const CCountryTag& country, const CId& idCardinal);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    // The cardinal is found by its id; the curia keeps no cardinals yet, so none is.
    bool IsValid() override;
    bool MayClientSend() const override;
    CCountryTag GetOrderingCountry() const override;

    const CCountryTag& GetCountry() const { return _country; }
    const CId& GetCardinal() const { return _idCardinal; }

private:
    CCountryTag _country; // "country"
    CId _idCardinal;      // "cardinal"; looked up at every use
};
