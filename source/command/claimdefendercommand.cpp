#include "command/claimdefendercommand.h"

#include "command/commandfields.h"
#include "country/country.h"
#include "database/religion.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"

CClaimDefenderCommand::CClaimDefenderCommand() : CCommand(_TYPE_, false, 0, 0) {}

CClaimDefenderCommand::CClaimDefenderCommand(const CCountryTag& country)
    : CCommand(_TYPE_, false, 0, 0), _country(country)
{
}

void CClaimDefenderCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    WriteCountryTag(writer, _KEYWORD_COUNTRY_, _country);
}

void CClaimDefenderCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_COUNTRY_:
        _country = ReadCountryTag(reader);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CClaimDefenderCommand::Execute()
{
    // Waits for the countries' religion: the defender, the cost and the reports.
}

std::uint32_t CClaimDefenderCommand::GetType() const { return _TYPE_; }

bool CClaimDefenderCommand::IsLobbyCommand() const { return false; }

CCommand* CClaimDefenderCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CClaimDefenderCommand::IsValid()
{
    if (!_country.NamesCountry() || _country.GetIndex() >= GetGameState().GetCountryCount())
        return false;
    // The cost is tested with the countries' religion.
    const CCountry* pCountry = GetGameState().GetCountry(_country.GetIndex());
    return pCountry != nullptr && pCountry->GetReligion() != nullptr && !pCountry->GetReligion()->HasDefender();
}

bool CClaimDefenderCommand::MayClientSend() const { return true; }

CCountryTag CClaimDefenderCommand::GetOrderingCountry() const { return _country; }
