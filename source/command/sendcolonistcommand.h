// CSendColonistCommand ("send_colonist", 567): sends a colonist of the country to a province. A
// player's order for his own country.
//
// Fields, after the base keys: "country" (513) as the tag's letters, "location" (459) the province
// id.
#pragma once

#include "command/countryorder.h"
#include "database/countrytag.h"
#include "foundation/keywords.h"
#include "session/command.h"

#include <cstdint>

class CSendColonistCommand : public CCommand, public CCountryOrder
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_SEND_COLONIST_;

    CSendColonistCommand();
    CSendColonistCommand(const CCountryTag& country, std::int32_t iLocation);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    // The country names a country, the province is one of the game and nobody else owns it.
    bool IsValid() override;
    bool MayClientSend() const override;
    CCountryTag GetOrderingCountry() const override;

    const CCountryTag& GetCountry() const { return _country; }
    std::int32_t GetLocation() const { return _iLocation; }

private:
    CCountryTag _country;    // "country"
    std::int32_t _iLocation; // "location"; the target province
};
