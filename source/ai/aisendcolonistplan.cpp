/*
 * Posts the colonist order once an envoy is free and the treasury reaches the reserve, then shuts
 * the plan down; until then each TrySend returns without changing anything.
 */
#include "ai/aisendcolonistplan.h"

#include "ai/aitally.h"
#include "command/sendcolonistcommand.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "province/province.h"

int CAISendColonistPlan::GetColonistCost() const
{
    const CCountry* pCountry = PeekCountry(_tag);
    if (pCountry == nullptr || _pTarget == nullptr)
        return 1;
    return (pCountry->GetColonistCost(*_pTarget) + CFixedPoint(1)).ToInt();
}

int CAISendColonistPlan::GetReserve(int iCost, bool bAtWar)
{
    // Truncated: a cost of 125 needs 2 in peace and 12 at war, and a peacetime cost of 49 needs 0.
    return static_cast<int>(static_cast<float>(iCost) * (bAtWar ? 0.1f : 0.02f));
}

void CAISendColonistPlan::TrySend()
{
    const CCountry* pCountry = PeekCountry(_tag);
    if (pCountry == nullptr || _pTarget == nullptr)
        return;
    if (!HasEnvoy(*pCountry, _ENVOY_COLONIST_))
        return;
    if (pCountry->GetTreasury() < CFixedPoint(GetReserve(GetColonistCost(), pCountry->IsAtWar())))
        return;
    PostAICommand(new CSendColonistCommand(_tag, _pTarget->GetId()));
    Shutdown();
}
