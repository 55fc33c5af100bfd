// CSendColonistCommand ("send_colonist", 567): sends a colonist of the country to a province. A
// player's order for his own country; its fields are the envoy order's, "location" the target
// province.
#pragma once

#include "command/envoyordercommand.h"
#include "foundation/keywords.h"

#include <cstdint>

class CSendColonistCommand : public CEnvoyOrderCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_SEND_COLONIST_;

    CSendColonistCommand();
    CSendColonistCommand(const CCountryTag& country, std::int32_t iLocation);

    void Execute() override;
    std::uint32_t GetType() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    // The country names a country, the province is one of the game with no building,
    // colonist or missionary under way, and nobody else owns it. Money and colonists are the
    // poster's to check.
    bool IsValid() override;
};
