/*
 * Orders a missionary of a country into a province. IsValid weighs the province, the envoys and
 * the treasury, and Execute finds the sender again and leaves the sending itself to the country.
 */
#include "command/sendmissionarycommand.h"

#include "command/commandfields.h"
#include "country/country.h"
#include "gamestate/gamestate.h"
#include "province/province.h"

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
    // With no sender at execution the order does nothing.
    CCountry* pCountry = FindSender();
    if (pCountry != nullptr)
        pCountry->SendMissionary(*GetGameState().GetProvince(_iLocation));
}

std::uint32_t CSendMissionaryCommand::GetType() const { return _TYPE_; }

CCommand* CSendMissionaryCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CSendMissionaryCommand::IsValid()
{
    const CCountry* pCountry = FindSender();
    if (pCountry == nullptr)
        return false;
    const CProvince& province = *GetGameState().GetProvince(_iLocation);
    // Only a treasury smaller than the cost is refused, so one that equals it exactly still pays.
    return !province.HasNonMilitaryConstruction() && pCountry->GetEnvoys(_ENVOY_MISSIONARY_).ToInt() >= 1
           && !(pCountry->GetTreasury() < pCountry->GetMissionaryCost(province));
}
