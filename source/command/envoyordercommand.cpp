#include "command/envoyordercommand.h"

#include "command/commandfields.h"
#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"

CEnvoyOrderCommand::CEnvoyOrderCommand(std::uint32_t iType, const CCountryTag& country, std::int32_t iLocation)
    : CCommand(iType, false, 0, 0), _country(country), _iLocation(iLocation)
{
}

void CEnvoyOrderCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    WriteCountryTag(writer, _KEYWORD_COUNTRY_, _country);
    writer.WriteInt(_KEYWORD_LOCATION_, _iLocation);
}

void CEnvoyOrderCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_COUNTRY_:
        _country = ReadCountryTag(reader);
        break;
    case _KEYWORD_LOCATION_:
        reader.ReadInt(_iLocation);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

bool CEnvoyOrderCommand::IsLobbyCommand() const { return false; }

bool CEnvoyOrderCommand::MayClientSend() const { return true; }

CCountryTag CEnvoyOrderCommand::GetOrderingCountry() const { return _country; }

CCountry* CEnvoyOrderCommand::FindSender() const
{
    if (!_country.NamesCountry() || !IsProvinceOfGame(_iLocation) ||
        _country.GetIndex() >= GetGameState().GetCountryCount())
        return nullptr;
    return GetGameState().GetCountry(_country.GetIndex());
}
