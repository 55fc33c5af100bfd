/*
 * Carries one position per policy setting, matched by index, and writes them into the country's
 * settings when executed. The change then moves the next change date, costs stability and ends
 * with the rebuilds. IsValid asks whether a change is due; Execute does not ask again.
 */
#include "command/changepoliciescommand.h"

#include "command/commandfields.h"
#include "command/sliderrange.h"
#include "command/policychange.h"
#include "country/country.h"
#include "database/policysetting.h"

CChangePoliciesCommand::CChangePoliciesCommand() : CCountryOrderCommand(_TYPE_) {}

CChangePoliciesCommand::CChangePoliciesCommand(const CCountryTag& country, const std::vector<std::int32_t>& aiData)
    : CCountryOrderCommand(_TYPE_, country), _aiData(aiData)
{
}

void CChangePoliciesCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCountryOrderCommand::WriteMembers(writer);
    WriteIntegerList(writer, _KEYWORD_DATA_, _aiData);
}

void CChangePoliciesCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_DATA_)
        ReadIntegerList(reader, _aiData);
    else
        CCountryOrderCommand::HandleToken(reader, iKey);
}

void CChangePoliciesCommand::Execute()
{
    CCountry* pCountry = FindCountry();
    if (pCountry == nullptr)
        return;
    const std::vector<CPolicySetting*>& apSettings = pCountry->GetPolicySettings();
    // Stops at the shorter list: with three positions only the first three settings are set and
    // the others keep their values.
    for (std::size_t i = 0; i < apSettings.size() && i < _aiData.size(); ++i)
        apSettings[i]->SetValue(_aiData[i]);
    MoveNextPolicyChange(*pCountry);
    // The price is a flat 1, however many sliders moved and however far.
    pCountry->ChangeStability(CFixedPoint(-1));
    pCountry->UpdateModifiers();
    pCountry->UpdateMaxManpower();
}

std::uint32_t CChangePoliciesCommand::GetType() const { return _TYPE_; }

CCommand* CChangePoliciesCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CChangePoliciesCommand::ClonesAsCopy() const { return true; }

bool CChangePoliciesCommand::ReadsBackUnchanged() const { return TagReadsBackUnchanged(GetCountry()); }

bool CChangePoliciesCommand::IsValid()
{
    const CCountry* pCountry = FindCountry();
    // The lengths must match exactly, so in a valid order the loop in Execute reaches every
    // setting.
    return pCountry != nullptr && pCountry->CanChangePolicy() && _aiData.size() == pCountry->GetPolicySettings().size() &&
           AreAllWithin(_aiData, CPolicySetting::MIN_VALUE, CPolicySetting::MAX_VALUE);
}
