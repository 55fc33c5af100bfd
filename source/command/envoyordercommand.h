// CEnvoyOrderCommand: what the orders that send one envoy of a country to a province share:
// the country order's "country" (513), then "location" (459) the province id; a player's order
// for his own country. The classes keep their own type, test and effect.
#pragma once

#include "command/countryordercommand.h"

#include <cstdint>

class CEnvoyOrderCommand : public CCountryOrderCommand
{
public:
    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    std::int32_t GetLocation() const { return _iLocation; }

protected:
    CEnvoyOrderCommand(std::uint32_t iType, const CCountryTag& country, std::int32_t iLocation);
    // The country of the game the order names, when the location is a province of the game;
    // null otherwise.
    CCountry* FindSender() const;

    std::int32_t _iLocation; // "location"
};
