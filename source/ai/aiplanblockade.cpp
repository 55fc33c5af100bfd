/*
 * Runs a blockade from the fleets in _units: TakeFleet and ReleaseFleet change that list, Think
 * works from it, and DetachChildren offers what is left to the parent before the base class
 * detaches.
 */
#include "ai/aiplanblockade.h"

#include "ai/aiadmiral.h"
#include "ai/aiking.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "military/unit.h"

#include <vector>

void CAIPlanBlockade::SpawnChildren()
{
    SetThinkCountdown(1);
    CAIPlanNavalTarget::SpawnChildren();
}

bool CAIPlanBlockade::TakeFleet(CUnit* pNavy)
{
    AddUnit(pNavy);
    return true;
}

void CAIPlanBlockade::ReleaseFleet(CUnit* pNavy)
{
    UnlinkFromList(&_units, pNavy);
}

void CAIPlanBlockade::DetachChildren()
{
    if (_pParent != nullptr)
    {
        // Taking a fleet unlinks it here: the walk goes over a copy.
        const std::vector<CUnit*> apFleets(_units.begin(), _units.end());
        for (CUnit* pFleet : apFleets)
            _pParent->TakeFleet(pFleet);
    }
    CAIPlanNavalTarget::DetachChildren();
}

void CAIPlanBlockade::Think()
{
    const std::vector<CUnit*> apFleets(_units.begin(), _units.end());
    for (CUnit* pFleet : apFleets)
    {
        // Fleets under way or fighting keep their present orders.
        if (!pFleet->IsMoving() && !pFleet->IsInBattle() && pFleet->GetLocation() != _pTarget)
            MoveUnitTo(pFleet, _pTarget, 0);
    }
    // Ten ships need a summed strength of at least 3.3 to go on. With no ships the count alone
    // ends the plan.
    int iShips = 0;
    CFixedPoint fStrength(0);
    for (const CUnit* pFleet : _units)
    {
        iShips += pFleet->GetNumSubUnits();
        fStrength += pFleet->GetStrength();
    }
    const CCountry* pCountry = PeekCountry(_tag);
    // Worn below a third of full strength on average, or the war is over.
    if (iShips < 1 || fStrength < CFixedPoint(0.33f * static_cast<float>(iShips)) || pCountry == nullptr || !pCountry->IsAtWar())
    {
        Dissolve();
        // Dissolve has ended the plan, so neither the Admiral nor a new countdown may follow.
        return;
    }
    if (CAIAdmiral* pAdmiral = GetKing()->GetAdmiral())
        pAdmiral->UpdateBlockadeTarget(this);
    SetThinkCountdown(2);
}
