/*
 * Adds a target province to the country order and gives derived orders one lookup, FindSender,
 * that checks both the province and the country.
 */
#include "command/envoyordercommand.h"

#include "command/commandfields.h"
#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

CEnvoyOrderCommand::CEnvoyOrderCommand(std::uint32_t iType, const CCountryTag& country, std::int32_t iLocation)
    : CCountryOrderCommand(iType, country), _iLocation(iLocation)
{
}

void CEnvoyOrderCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCountryOrderCommand::WriteMembers(writer);
    writer.WriteInt(_KEYWORD_LOCATION_, _iLocation);
}

void CEnvoyOrderCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_LOCATION_)
        reader.ReadInt(_iLocation);
    else
        CCountryOrderCommand::HandleToken(reader, iKey);
}

CCountry* CEnvoyOrderCommand::FindSender() const
{
    // The province is checked first, so a derived class has to test a single pointer: null means
    // that either the location or the country is unusable.
    return IsProvinceOfGame(_iLocation) ? FindCountry() : nullptr;
}
