#include "command/sendcolonistcommand.h"

#include "command/commandfields.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"
#include "province/province.h"

CSendColonistCommand::CSendColonistCommand() : CCommand(_TYPE_, false, 0, 0), _iLocation(0) {}

CSendColonistCommand::CSendColonistCommand(const CCountryTag& country, std::int32_t iLocation)
    : CCommand(_TYPE_, false, 0, 0), _country(country), _iLocation(iLocation)
{
}

void CSendColonistCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    WriteCountryTag(writer, _KEYWORD_COUNTRY_, _country);
    writer.WriteInt(_KEYWORD_LOCATION_, _iLocation);
}

void CSendColonistCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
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

void CSendColonistCommand::Execute()
{
    // Waits for the province constructions: the colonist, its travel time and cost.
}

std::uint32_t CSendColonistCommand::GetType() const { return _TYPE_; }

bool CSendColonistCommand::IsLobbyCommand() const { return false; }

CCommand* CSendColonistCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CSendColonistCommand::IsValid()
{
    if (!_country.NamesCountry() || !IsProvinceOfGame(_iLocation))
        return false;
    // The province's works are tested with the constructions.
    const CCountryTag& owner = GetGameState().GetProvince(_iLocation)->GetOwnerTag();
    return !owner.NamesCountry() || owner.GetIndex() == _country.GetIndex();
}

bool CSendColonistCommand::MayClientSend() const { return true; }

CCountryTag CSendColonistCommand::GetOrderingCountry() const { return _country; }
