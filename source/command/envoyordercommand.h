// CEnvoyOrderCommand: what the orders that send one envoy of a country to a province share:
// "country" (513) as the tag's letters and "location" (459) the province id, after the base
// keys; a player's order for his own country. The classes keep their own type, test and effect.
#pragma once

#include "command/countryorder.h"
#include "database/countrytag.h"
#include "session/command.h"

#include <cstdint>

class CCountry;

class CEnvoyOrderCommand : public CCommand, public CCountryOrder
{
public:
    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    bool IsLobbyCommand() const override;
    bool MayClientSend() const override;
    CCountryTag GetOrderingCountry() const override;

    const CCountryTag& GetCountry() const { return _country; }
    std::int32_t GetLocation() const { return _iLocation; }

protected:
    CEnvoyOrderCommand(std::uint32_t iType, const CCountryTag& country, std::int32_t iLocation);
    // The country of the game the order names, when the location is a province of the game;
    // null otherwise.
    CCountry* FindSender() const;

    CCountryTag _country;    // "country"
    std::int32_t _iLocation; // "location"
};
