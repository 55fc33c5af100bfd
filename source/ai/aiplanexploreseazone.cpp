/*
 * Sends fleets to one target sea zone and rates how worthwhile a zone is to explore. ScoreSeaZone
 * sets the weight from the unknown coasts around a zone and its distance from the country. Once
 * fleets are added, each think orders the idle ones towards the target, and HasReachedTarget
 * reports an arrival. When the plan detaches, its fleets go to the parent.
 */
#include "ai/aiplanseazone.h"

#include "ai/aiadmiral.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "database/tradegoods.h"
#include "gamestate/gamestate.h"
#include "map/adjacency.h"
#include "map/provincetemplate.h"
#include "military/unit.h"
#include "province/province.h"

#include <vector>

void CAIPlanSeaZone::Init(CAIObject* pParent, std::int32_t iTarget)
{
    CAIPlan::AttachToParent(pParent);
    _nTargetProvince = iTarget;
}

void CAIPlanExploreSeaZone::SpawnChildren()
{
    CAIPlan::SpawnChildren();
    SetThinkCountdown(1);
}

bool CAIPlanExploreSeaZone::TakeFleet(CUnit* pNavy)
{
    AddUnit(pNavy);
    return true;
}

void CAIPlanExploreSeaZone::ReleaseFleet(CUnit* pNavy)
{
    UnlinkFromList(&_Fleets, pNavy);
}

void CAIPlanExploreSeaZone::DetachChildren()
{
    if (_pParent != nullptr)
    {
        // Works on a copy, so the loop stays valid if the parent's TakeFleet changes _Fleets.
        const std::vector<CUnit*> apFleets(_Fleets.begin(), _Fleets.end());
        for (CUnit* pFleet : apFleets)
            _pParent->TakeFleet(pFleet);
    }
    CAIPlanSeaZone::DetachChildren();
}

void CAIPlanExploreSeaZone::Think()
{
    CProvince* pTarget = CAIAdmiral::ProvinceOf(_nTargetProvince);
    const std::vector<CUnit*> apFleets(_Fleets.begin(), _Fleets.end());
    for (CUnit* pFleet : apFleets)
    {
        // A fleet already under way is left alone, so its movement isn't ordered again at every
        // think.
        if (pTarget != nullptr && pFleet->GetLocation() != pTarget && !pFleet->IsMoving())
            MoveUnitTo(pFleet, pTarget, 0);
    }
    SetThinkCountdown(8);
}

// One fleet in the zone is enough, even if it is still moving; without fleets the answer is false.
bool CAIPlanExploreSeaZone::HasReachedTarget() const
{
    for (const CUnit* pFleet : _Fleets)
    {
        if (pFleet->GetLocation() != nullptr && pFleet->GetLocation()->GetId() == _nTargetProvince)
            return true;
    }
    return false;
}

void CAIPlanExploreSeaZone::ScoreSeaZone(std::int32_t iSeaZone)
{
    ResetWeight();
    const CProvince* pSea = CAIAdmiral::ProvinceOf(iSeaZone);
    const CCountry* pOwn = PeekCountry(_tag);
    if (pSea == nullptr || pSea->GetTemplate() == nullptr || pOwn == nullptr)
    {
        _fWeight = 0.0f;
        return;
    }
    const CProvinceTemplate& sea = *pSea->GetTemplate();
    // Every sea zone is scored daily while no exploration runs: the neighbours are walked in
    // place, and only up to the first unknown coast when there is none.
    const CGameState& state = GetGameState();
    const std::int32_t iProvinces = state.GetProvinceCount();
    // Ids outside 1 to count - 1 give null, which both loops below skip.
    auto provinceOf = [&state, iProvinces](std::int32_t iProvince) { return iProvince > 0 && iProvince < iProvinces ? state.GetProvince(iProvince) : nullptr; };
    float fScore = 0.0f;
    bool bUndiscovered = false;
    for (std::int32_t i = 0; i < sea.GetAdjacencyCount() && !bUndiscovered; ++i)
    {
        const CProvince* pNeighbour = provinceOf(sea.GetAdjacency(i)._iProvince);
        bUndiscovered = pNeighbour != nullptr && pNeighbour->IsLand() && !pNeighbour->IsDiscoveredBy(_tag);
    }
    // Without an unknown coast the weight is 0, even if the sea zone itself is undiscovered.
    if (!bUndiscovered)
    {
        _fWeight = fScore;
        return;
    }
    if (!pSea->IsDiscoveredBy(_tag))
        fScore = 1.0f;
    // Known land and undiscovered sea neighbours add nothing.
    for (std::int32_t i = 0; i < sea.GetAdjacencyCount(); ++i)
    {
        const CProvince* pNeighbour = provinceOf(sea.GetAdjacency(i)._iProvince);
        if (pNeighbour == nullptr)
            continue;
        const bool bDiscovered = pNeighbour->IsDiscoveredBy(_tag);
        if (!bDiscovered && pNeighbour->IsLand())
        {
            float fValue = static_cast<float>(pNeighbour->GetBaseTax().ToDouble());
            if (const CTradeGoods* pGoods = pNeighbour->GetTradeGoods())
                fValue += static_cast<float>(pGoods->GetBasePrice().ToDouble());
            const CCountryTag& owner = pNeighbour->GetOwnerTag();
            if (owner.IsNull() || owner.IsXXX())
                fValue *= 2.0f;
            // The floor comes after the doubling: an unowned coast worth 0.3 becomes 0.6, then 1.
            if (fValue < 1.0f)
                fValue = 1.0f;
            fScore += fValue;
        }
        else if (bDiscovered && !pNeighbour->IsLand())
            fScore += 5.0f;
    }
    const float fDistance = static_cast<float>(pOwn->GetDistanceToProvince(*pSea).ToDouble());
    // A distance of zero would divide by zero, so it gets -1, below a zone with nothing to find.
    // Otherwise nearer zones weigh more: an undiscovered zone (1) with an unowned unknown coast of
    // tax 3 and goods price 2 (10) and one known sea neighbour (5) scores 16, which at distance
    // 200 gives 8.
    _fWeight = fDistance <= 0.0f ? -1.0f : fScore / (fDistance * 0.01f);
}
