/*
 * Carries one country tag through writing, reading and lookup for the commands built on it.
 * WriteMembers and HandleToken form a pair: both deal with the "country" key themselves and leave
 * the base keys to CCommand. FindCountry resolves the tag afresh on each call.
 */
#include "command/countryordercommand.h"

#include "command/commandfields.h"
#include "country/country.h"
#include "foundation/keywords.h"
#include "gamestate/gamestate.h"

CCountryOrderCommand::CCountryOrderCommand(std::uint32_t iType) : CCommand(iType, false, 0, 0) {}

CCountryOrderCommand::CCountryOrderCommand(std::uint32_t iType, const CCountryTag& country)
    : CCommand(iType, false, 0, 0), _country(country)
{
}

void CCountryOrderCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    WriteCountryTag(writer, _KEYWORD_COUNTRY_, _country);
}

void CCountryOrderCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_COUNTRY_)
        _country = ReadCountryTag(reader);
    else
        CCommand::HandleToken(reader, iKey);
}

bool CCountryOrderCommand::IsLobbyCommand() const { return false; }

bool CCountryOrderCommand::MayClientSend() const { return true; }

CCountryTag CCountryOrderCommand::GetOrderingCountry() const { return _country; }

CCountry* CCountryOrderCommand::FindCountry() const
{
    // NamesCountry comes first, then the bound: with 200 countries, index 199 is looked up and 200
    // gives null.
    if (!_country.NamesCountry() || _country.GetIndex() >= GetGameState().GetCountryCount())
        return nullptr;
    return GetGameState().GetCountry(_country.GetIndex());
}
