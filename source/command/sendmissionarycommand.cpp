#include "command/sendmissionarycommand.h"

#include "command/commandfields.h"
#include "country/country.h"

namespace
{
    constexpr int _ENVOY_MISSIONARY_ = 2;
}

CSendMissionaryCommand::CSendMissionaryCommand() : CEnvoyOrderCommand(_TYPE_, CCountryTag(), 0) {}

CSendMissionaryCommand::CSendMissionaryCommand(const CCountryTag& country, std::int32_t iLocation)
    : CEnvoyOrderCommand(_TYPE_, country, iLocation)
{
}

void CSendMissionaryCommand::Execute()
{
    // Waits for the province constructions: the missionary, its travel time and cost.
}

std::uint32_t CSendMissionaryCommand::GetType() const { return _TYPE_; }

CCommand* CSendMissionaryCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CSendMissionaryCommand::IsValid()
{
    // The province's works and the missionary cost are tested with the constructions.
    const CCountry* pCountry = FindSender();
    return pCountry != nullptr && pCountry->GetEnvoys(_ENVOY_MISSIONARY_) >= 1;
}
