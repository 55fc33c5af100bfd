#include "command/sendmissionarycommand.h"

#include "command/commandfields.h"
#include "country/country.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"

namespace
{
    constexpr int _ENVOY_MISSIONARY_ = 2;
}

CSendMissionaryCommand::CSendMissionaryCommand() : CCommand(_TYPE_, false, 0, 0), _iLocation(0) {}

CSendMissionaryCommand::CSendMissionaryCommand(const CCountryTag& country, std::int32_t iLocation)
    : CCommand(_TYPE_, false, 0, 0), _country(country), _iLocation(iLocation)
{
}

void CSendMissionaryCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    WriteCountryTag(writer, _KEYWORD_COUNTRY_, _country);
    writer.WriteInt(_KEYWORD_LOCATION_, _iLocation);
}

void CSendMissionaryCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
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

void CSendMissionaryCommand::Execute()
{
    // Waits for the province constructions: the missionary, its travel time and cost.
}

std::uint32_t CSendMissionaryCommand::GetType() const { return _TYPE_; }

bool CSendMissionaryCommand::IsLobbyCommand() const { return false; }

CCommand* CSendMissionaryCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CSendMissionaryCommand::IsValid()
{
    if (!_country.NamesCountry() || !IsProvinceOfGame(_iLocation) ||
        _country.GetIndex() >= GetGameState().GetCountryCount())
        return false;
    // The province's works and the missionary cost are tested with the constructions.
    const CCountry* pCountry = GetGameState().GetCountry(_country.GetIndex());
    return pCountry != nullptr && pCountry->GetEnvoys(_ENVOY_MISSIONARY_) >= 1;
}

bool CSendMissionaryCommand::MayClientSend() const { return true; }

CCountryTag CSendMissionaryCommand::GetOrderingCountry() const { return _country; }
