#include "command/changepoliciescommand.h"

#include "command/commandfields.h"
#include "country/country.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"

CChangePoliciesCommand::CChangePoliciesCommand() : CCommand(_TYPE_, false, 0, 0) {}

CChangePoliciesCommand::CChangePoliciesCommand(const CCountryTag& country, const std::vector<std::int32_t>& aiData)
    : CCommand(_TYPE_, false, 0, 0), _country(country), _aiData(aiData)
{
}

void CChangePoliciesCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    WriteCountryTag(writer, _KEYWORD_COUNTRY_, _country);
    WriteIntegerList(writer, _KEYWORD_DATA_, _aiData);
}

void CChangePoliciesCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_COUNTRY_:
        _country = ReadCountryTag(reader);
        break;
    case _KEYWORD_DATA_:
        ReadIntegerList(reader, _aiData);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CChangePoliciesCommand::Execute()
{
    // Waits for the countries' policies: the sliders, the next change date, the stability.
}

std::uint32_t CChangePoliciesCommand::GetType() const { return _TYPE_; }

bool CChangePoliciesCommand::IsLobbyCommand() const { return false; }

CCommand* CChangePoliciesCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CChangePoliciesCommand::IsValid()
{
    if (!_country.NamesCountry() || _country.GetIndex() >= GetGameState().GetCountryCount())
        return false;
    const CCountry* pCountry = GetGameState().GetCountry(_country.GetIndex());
    return pCountry != nullptr && pCountry->GetLastPolicyChange() <= GetGameState().GetDate() &&
           _aiData.size() == pCountry->GetPolicySettings().size();
}

bool CChangePoliciesCommand::MayClientSend() const { return true; }

CCountryTag CChangePoliciesCommand::GetOrderingCountry() const { return _country; }
