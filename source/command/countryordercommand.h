// CCountryOrderCommand: what the orders that act on the sender's own country share: written
// after the base keys as "country" (513), the tag's letters (a text that names no country
// reads as "---"), then the class's own keys; a player may send one for the country he leads
// (the host's sender check asks GetOrderingCountry). The classes keep their type, their own
// fields, their test and their effect.
#pragma once

#include "command/countryorder.h"
#include "database/countrytag.h"
#include "session/command.h"

#include <cstdint>

class CCountry;

class CCountryOrderCommand : public CCommand, public CCountryOrder
{
public:
    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    bool IsLobbyCommand() const override;
    bool MayClientSend() const override;
    CCountryTag GetOrderingCountry() const override;

    const CCountryTag& GetCountry() const { return _country; }

protected:
    explicit CCountryOrderCommand(std::uint32_t iType);
    CCountryOrderCommand(std::uint32_t iType, const CCountryTag& country);

    // The country of the game the tag names; null for "---", "XXX" or a tag the game has no
    // country for.
    CCountry* FindCountry() const;

private:
    CCountryTag _country; // "country"
};
