/*
 * Gives the envoy plans their common start, budget and retry. Start attaches a plan and runs it;
 * later payments or a walk over the parent's children call TrySend, where the derived plan
 * decides.
 */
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
    // Money paid before the plan runs is only banked; it triggers no attempt.
    if (IsActive())
        TrySend();
}

void CAISendEnvoyPlan::Start(CAIObject& parent, CAISendEnvoyPlan* pPlan, CProvince* pTarget)
{
    // The target and parent must be set before SpawnChildren, which derived plans use to price the
    // mission.
    pPlan->Init(&parent, pTarget);
    parent.AddChild(pPlan);
    pPlan->SpawnChildren();
}

void CAISendEnvoyPlan::TrySendEach(CList<CAIObject*>& children, std::int32_t iPlanType)
{
    // A plan that sends leaves the list at once: the walk has taken the next node.
    children.Walk(
        [iPlanType](CList<CAIObject*>::CNode* pNode)
        {
            CAIPlan* pPlan = pNode->GetValue()->AsPlan();
            if (pPlan != nullptr && pPlan->GetPlanType() == iPlanType)
                static_cast<CAISendEnvoyPlan*>(pPlan)->TrySend();
        });
}

bool CAISendEnvoyPlan::HasEnvoy(const CCountry& country, int iKind)
{
    // The pool can hold fractions: 0.9 of an envoy is not enough.
    return !(country.GetEnvoys(iKind) < CFixedPoint(1));
}

bool CAISendEnvoyPlan::MayLookForTarget(const CCountry& country, int iKind, CFixedPoint fLeast, std::uint32_t iModifier)
{
    if (!(country.GetEnvoys(iKind) < fLeast))
        return true;
    const int iIndex = FindModifierKindIndex(iModifier);
    // An unknown modifier gives a negative index, which must be ruled out before the lookup.
    return iIndex >= 0 && country.GetModifierTotal(iIndex) > CFixedPoint(0);
}
