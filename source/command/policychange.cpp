/*
 * Stores a new policy date on a country, counted from the current game date.
 */
#include "command/policychange.h"

#include "country/country.h"
#include "database/government.h"
#include "gamestate/gamestate.h"

void MoveNextPolicyChange(CCountry& country)
{
    CDate date = GetGameDate();
    // Without a government no years are added and today itself is stored.
    if (const CGovernment* pGovernment = country.GetGovernment())
        date.AddYears(pGovernment->GetAdmEfficiency().ToInt());
    country.SetLastPolicyChange(date);
}
