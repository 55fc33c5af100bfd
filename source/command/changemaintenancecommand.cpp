/*
 * Carries the land and naval levels together and sets both in one call when executed, so changing
 * one slider means sending the other's current level along. The range is checked in IsValid alone.
 */
#include "command/changemaintenancecommand.h"

#include "command/commandfields.h"
#include "command/sliderrange.h"
#include "country/country.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

CChangeMaintenanceCommand::CChangeMaintenanceCommand() : CCountryOrderCommand(_TYPE_) {}

CChangeMaintenanceCommand::CChangeMaintenanceCommand(const CCountryTag& country, CFixedPoint fLand, CFixedPoint fNaval)
    : CCountryOrderCommand(_TYPE_, country), _fLand(fLand), _fNaval(fNaval)
{
}

void CChangeMaintenanceCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCountryOrderCommand::WriteMembers(writer);
    writer.WriteFixedPoint(_KEYWORD_LAND_MAINTENANCE_, _fLand);
    writer.WriteFixedPoint(_KEYWORD_NAVAL_MAINTENANCE_, _fNaval);
}

void CChangeMaintenanceCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_LAND_MAINTENANCE_:
        reader.ReadFixedPoint(_fLand);
        break;
    case _KEYWORD_NAVAL_MAINTENANCE_:
        reader.ReadFixedPoint(_fNaval);
        break;
    default:
        // Keys other than the two levels belong to the base order; without this call the country
        // would not be read.
        CCountryOrderCommand::HandleToken(reader, iKey);
        break;
    }
}

void CChangeMaintenanceCommand::Execute()
{
    if (CCountry* pCountry = FindCountry())
    {
        pCountry->SetMaintenance(_fLand, _fNaval);
        // Both rebuilds follow SetMaintenance so that they work from the new levels.
        pCountry->UpdateModifiers();
        pCountry->UpdateMaxManpower();
    }
}

std::uint32_t CChangeMaintenanceCommand::GetType() const { return _TYPE_; }

CCommand* CChangeMaintenanceCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CChangeMaintenanceCommand::IsValid()
{
    // One bad level refuses the whole order: land 0.5 with naval 1.2 changes neither.
    return FindCountry() != nullptr && AreAllWithin({_fLand, _fNaval}, CFixedPoint(0), CFixedPoint(1));
}
