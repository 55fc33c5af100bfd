// CChangeMaintenanceCommand ("change_maintenance", 646): the country's land and naval maintenance
// sliders. A player's order for his own country.
//
// Fields: those of every country order (CCountryOrderCommand), then "land_maintenance" (644) and
// "naval_maintenance" (645) as decimal numbers.
#pragma once

#include "command/countryordercommand.h"
#include "foundation/fixedpoint.h"
#include "foundation/keywords.h"

#include <cstdint>

class CChangeMaintenanceCommand : public CCountryOrderCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_CHANGE_MAINTENANCE_;

    CChangeMaintenanceCommand();
    CChangeMaintenanceCommand(const CCountryTag& country, CFixedPoint fLand, CFixedPoint fNaval);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // The values as the sliders sent them, then the modifier and manpower rebuilds.
    void Execute() override;
    std::uint32_t GetType() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    // The country names a country of the game, and each level lies between 0 and 1.
    bool IsValid() override;

    CFixedPoint GetLandMaintenance() const { return _fLand; }
    CFixedPoint GetNavalMaintenance() const { return _fNaval; }

private:
    CFixedPoint _fLand;  // "land_maintenance"
    CFixedPoint _fNaval; // "naval_maintenance"
};
