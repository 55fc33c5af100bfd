#include "command/changemaintenancecommand.h"

#include "command/commandfields.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

CChangeMaintenanceCommand::CChangeMaintenanceCommand() : CCommand(_TYPE_, false, 0, 0) {}

CChangeMaintenanceCommand::CChangeMaintenanceCommand(const CCountryTag& country, CFixedPoint fLand, CFixedPoint fNaval)
    : CCommand(_TYPE_, false, 0, 0), _country(country), _fLand(fLand), _fNaval(fNaval)
{
}

void CChangeMaintenanceCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    WriteCountryTag(writer, _KEYWORD_COUNTRY_, _country);
    writer.WriteFixedPoint(_KEYWORD_LAND_MAINTENANCE_, _fLand);
    writer.WriteFixedPoint(_KEYWORD_NAVAL_MAINTENANCE_, _fNaval);
}

void CChangeMaintenanceCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_COUNTRY_:
        _country = ReadCountryTag(reader);
        break;
    case _KEYWORD_LAND_MAINTENANCE_:
        reader.ReadFixedPoint(_fLand);
        break;
    case _KEYWORD_NAVAL_MAINTENANCE_:
        reader.ReadFixedPoint(_fNaval);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CChangeMaintenanceCommand::Execute()
{
    if (CCountry* pCountry = PeekCountry(_country))
    {
        pCountry->SetMaintenance(_fLand, _fNaval);
        pCountry->UpdateMaxManpower();
    }
}

std::uint32_t CChangeMaintenanceCommand::GetType() const { return _TYPE_; }

bool CChangeMaintenanceCommand::IsLobbyCommand() const { return false; }

CCommand* CChangeMaintenanceCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CChangeMaintenanceCommand::IsValid() { return _country.NamesCountry(); }

bool CChangeMaintenanceCommand::MayClientSend() const { return true; }

CCountryTag CChangeMaintenanceCommand::GetOrderingCountry() const { return _country; }
