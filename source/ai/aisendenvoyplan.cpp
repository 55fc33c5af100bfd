#include "ai/aisendenvoyplan.h"

#include "country/country.h"
#include "database/modifierkind.h"
#include "foundation/keywords.h"

void CAISendEnvoyPlan::Init(CAIObject* pParent, CProvince* pProvince)
{
    _pTarget = pProvince;
    AttachToParent(pParent);
}

void CAISendEnvoyPlan::SpawnChildren()
{
    CAIPlan::SpawnChildren();
    SetWeight(PRIORITY);
}

void CAISendEnvoyPlan::AddMoney(float fAmount)
{
    _fBudget += fAmount;
    if (IsActive())
        TrySend();
}

bool CAISendEnvoyPlan::HasEnvoy(const CCountry& country, int iKind)
{
    return !(country.GetEnvoys(iKind) < CFixedPoint(1));
}

bool CAISendEnvoyPlan::MayLookForTarget(const CCountry& country, int iKind, CFixedPoint fLeast, std::uint32_t iModifier)
{
    if (!(country.GetEnvoys(iKind) < fLeast))
        return true;
    const int iIndex = FindModifierKindIndex(iModifier);
    return iIndex >= 0 && country.GetModifierTotal(iIndex) > CFixedPoint(0);
}
