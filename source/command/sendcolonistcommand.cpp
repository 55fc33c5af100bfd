#include "command/sendcolonistcommand.h"

#include "command/commandfields.h"
#include "gamestate/gamestate.h"
#include "province/province.h"

CSendColonistCommand::CSendColonistCommand() : CEnvoyOrderCommand(_TYPE_, CCountryTag(), 0) {}

CSendColonistCommand::CSendColonistCommand(const CCountryTag& country, std::int32_t iLocation)
    : CEnvoyOrderCommand(_TYPE_, country, iLocation)
{
}

void CSendColonistCommand::Execute()
{
    // Waits for the province constructions: the colonist, its travel time and cost.
}

std::uint32_t CSendColonistCommand::GetType() const { return _TYPE_; }

CCommand* CSendColonistCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CSendColonistCommand::IsValid()
{
    const CCountry* pCountry = FindSender();
    if (pCountry == nullptr)
        return false;
    // The province's works are tested with the constructions.
    const CCountryTag& owner = GetGameState().GetProvince(_iLocation)->GetOwnerTag();
    return !owner.NamesCountry() || owner.GetIndex() == _country.GetIndex();
}
