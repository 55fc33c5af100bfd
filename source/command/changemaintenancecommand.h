// CChangeMaintenanceCommand ("change_maintenance", 646): the country's land and naval maintenance
// sliders. A player's order for his own country.
//
// Fields, after the base keys: "country" (513) as the tag's letters, "land_maintenance" (644) and
// "naval_maintenance" (645) as decimal numbers.
#pragma once

#include "command/countryorder.h"
#include "database/countrytag.h"
#include "foundation/fixedpoint.h"
#include "foundation/keywords.h"
#include "session/command.h"

#include <cstdint>

class CChangeMaintenanceCommand : public CCommand, public CCountryOrder
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_CHANGE_MAINTENANCE_;

    CChangeMaintenanceCommand();
    CChangeMaintenanceCommand(const CCountryTag& country, CFixedPoint fLand, CFixedPoint fNaval);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    // The country names a country.
    bool IsValid() override;
    bool MayClientSend() const override;
    CCountryTag GetOrderingCountry() const override;

    const CCountryTag& GetCountry() const { return _country; }
    CFixedPoint GetLandMaintenance() const { return _fLand; }
    CFixedPoint GetNavalMaintenance() const { return _fNaval; }

private:
    CCountryTag _country; // "country"
    CFixedPoint _fLand;   // "land_maintenance"
    CFixedPoint _fNaval;  // "naval_maintenance"
};
