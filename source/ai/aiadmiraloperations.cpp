// The Admiral's operations: the war fleets' orders, attacks on weaker ships at sea, the hunt
// for human enemies' fleets, answers to hostile navies off the coast, and the blockades.
#include "ai/aiadmiral.h"

#include "ai/aiking.h"
#include "ai/aiunitwalk.h"
#include "ai/aiplanblockade.h"
#include "ai/airandom.h"
#include "ai/aitally.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "database/technologystate.h"
#include "database/unittype.h"
#include "foundation/random.h"
#include "gamestate/gamestate.h"
#include "map/adjacency.h"
#include "map/map.h"
#include "map/provincetemplate.h"
#include "military/navy.h"
#include "military/subunit.h"
#include "province/province.h"

#include <algorithm>
#include <vector>

namespace
{
    // Asks visit(neighbour) of the neighbours of the province in adjacency order, of any kind
    // but the excluded one, until one answers true; whether one did. The map's neighbours are
    // walked in place.
    template <typename TVisit>
    bool AnyNeighbour(const CProvince& province, TVisit visit, int iExcludedKind = -1)
    {
        const CProvinceTemplate* pTemplate = province.GetTemplate();
        if (pTemplate == nullptr)
            return false;
        for (std::int32_t i = 0; i < pTemplate->GetAdjacencyCount(); ++i)
        {
            const CAdjacency& adjacency = pTemplate->GetAdjacency(i);
            if (adjacency._iKind == iExcludedKind)
                continue;
            CProvince* pNeighbour = CAIAdmiral::ProvinceOf(adjacency._iProvince);
            // The walk stops at the first visitor that answers true, so a visitor that gives an
            // order acts at most once successfully per walk. One that always answers false sees
            // every neighbour not excluded.
            if (pNeighbour != nullptr && visit(pNeighbour))
                return true;
        }
        return false;
    }
}

// Sums the base cannons of the planned ships. Armies, units without a location and fleets standing
// in a land province, which is how a fleet in port appears, count as 0. A docked fleet therefore
// never passes the strict comparison in AttackIfStronger, not even against ships without cannons.
float CAIAdmiral::GetFirepower(const CUnit& unit)
{
    const CProvince* pLocation = unit.GetLocation();
    if (unit.IsArmy() || pLocation == nullptr || pLocation->IsLand())
        return 0.0f;
    float fCannons = 0.0f;
    for (const CSubUnit* pShip : unit.GetPlannedSubUnits())
        fCannons += static_cast<float>(pShip->GetUnitType()->GetBaseCannons());
    return fCannons;
}

// Units of every owner in the list count. AttackIfStronger wants the hostile ones alone and so
// adds them up unit by unit instead.
float CAIAdmiral::GetFirepower(const CList<CUnit*>& units)
{
    float fCannons = 0.0f;
    for (const CUnit* pUnit : units)
        fCannons += GetFirepower(*pUnit);
    return fCannons;
}

// Works in two walks. The first notes where all the war fleets are heading, because
// HuntHumanFleets counts those entries and needs the whole list before the first fleet hunts. The
// second takes each idle fleet through reinforcement, repair, attack, hunt and the way home, in
// that order of precedence.
void CAIAdmiral::ManageWarFleets()
{
    _aEngaged.clear();
    for (CUnit* pFleet : CAIUnitWalk(_warFleets))
    {
        _aEngaged.push_back(DestinationOf(*pFleet));
        if (pFleet == _pBoundForDepot)
        {
            CUnit* pDepot = FindDepotAt(GetHomePortFor(*pFleet));
            // The merge waits until both stand in the same province. Until then _pBoundForDepot
            // stays set and the next pass tries again.
            if (pDepot != nullptr && pDepot->GetLocation() == pFleet->GetLocation())
            {
                MergeIntoDepot(pFleet, pDepot);
                _pBoundForDepot = nullptr;
            }
        }
    }
    const CCountry* pCountry = PeekCountry(_tag);
    if (pCountry == nullptr)
        return;
    const bool bAtWar = pCountry->IsAtWar();
    // The threshold is about a third of the country's naval morale: at 3.0 a fleet must average
    // more than roughly 0.99 to go on the offensive.
    const CFixedPoint fTired = pCountry->GetNavalMorale() * CFixedPoint(0.33f);
    // Who is human, lives and is at war follows from nothing the pass orders: the hunted
    // countries are listed once, when the first fleet hunts.
    bool bHumanEnemiesKnown = false;
    for (CUnit* pFleet : CAIUnitWalk(_warFleets))
    {
        if (pFleet->IsInBattle() || IsUnderWay(*pFleet) || pFleet->GetLocation() == nullptr)
            continue;
        const SShipCount count = CountShips(*pFleet);
        const float fPower = GetPower(*pFleet);
        // With a wanted size of 20, a fleet below a power of 16 looks for ships, provided its
        // planned ship count still leaves room under the maximum.
        if (fPower < 0.8f * static_cast<float>(_iWantedFleetSize) && pFleet->GetNumPlannedSubUnits() < MAX_FLEET_SIZE)
        {
            // A tie between big and light ships counts as big.
            CUnit* pDepot = FindDepotWithShipType(*pFleet, count._iBig >= count._iLight);
            if (pDepot != nullptr && pDepot->GetLocation() != nullptr)
            {
                // In war the reach shrinks as the fleet fills up: at half the wanted power it is
                // (0.9 - 0.5) * 6 = 2.4, so the distance must be below 5.76. In peace the limit is
                // 625. The test above admits only fleets below 0.8, which keeps the bracket
                // positive; a negative reach would turn into a positive limit when squared.
                const float fReach = bAtWar ? (0.9f - fPower / static_cast<float>(_iWantedFleetSize)) * 6.0f : 25.0f;
                if (MapDistance(*pFleet->GetLocation(), *pDepot->GetLocation()) < fReach * fReach)
                {
                    // A depot elsewhere costs the fleet this pass: it sails there, and a later
                    // pass that finds both in one place reinforces it. After reinforcing on the
                    // spot the fleet goes on to the checks below and may still get an order.
                    if (pDepot->GetLocation() != pFleet->GetLocation())
                    {
                        OrderFleet(pFleet, pDepot->GetLocation());
                        continue;
                    }
                    ReinforceFromDepot(pFleet, pDepot);
                }
            }
        }
        const bool bInPort = pFleet->GetLocation()->IsLand();
        // A damaged fleet does nothing else this pass. If it is already in port it gets no order
        // at all and stays there.
        if (NeedsRepair(*pFleet))
        {
            if (!bInPort)
                OrderFleet(pFleet, GetHomePortFor(*pFleet));
            continue;
        }
        if (pFleet->GetAverageMorale() > fTired)
        {
            // Half the time the fleet looks for weaker ships beside it, then one zone further.
            if (GetAIRandom().Next() % 100 < 50 && (AttackAdjacent(pFleet) || AttackNearby(pFleet)))
                continue;
            if (!bHumanEnemiesKnown)
            {
                CollectHumanEnemies(*pCountry, _apHumanEnemies);
                bHumanEnemiesKnown = true;
            }
            // A rested fleet that found nothing to fight waits in its home port. The location test
            // avoids ordering it to where it already is.
            if (!HuntHumanFleets(pFleet, _apHumanEnemies) && LocationOf(*pFleet) != GetHomePortFor(*pFleet))
                OrderFleet(pFleet, GetHomePortFor(*pFleet));
        }
        else if (!bInPort)
            OrderFleet(pFleet, FindNearestControlledProvince(LocationOf(*pFleet)));
    }
}

// Despite the name, the fleet needs only more than half the hostile firepower: against 100
// cannons, 51 are enough and 50 are not. Returns true only when the order has been given, which is
// what ends the neighbour walks of AttackAdjacent and AttackNearby.
bool CAIAdmiral::AttackIfStronger(CUnit* pFleet, const CList<CUnit*>& units)
{
    const CCountry* pCountry = PeekCountry(_tag);
    if (pCountry == nullptr)
        return false;
    // Own and allied ships are no target, and a fleet never attacks itself. The hostile ones'
    // firepower is summed in their order, as that of a list of them.
    const CUnit* pFirst = nullptr;
    float fHostile = 0.0f;
    for (const CUnit* pUnit : units)
    {
        if (pUnit == pFleet || !pCountry->IsAtWarWith(pUnit->GetOwnerTag()))
            continue;
        if (pFirst == nullptr)
            pFirst = pUnit;
        fHostile += GetFirepower(*pUnit);
    }
    // No hostile unit means no target, even if the zone is full of neutral ships.
    if (pFirst == nullptr)
        return false;
    if (!(GetFirepower(*pFleet) > 0.5f * fHostile))
        return false;
    CProvince* pTarget = pFirst->GetLocation();
    if (pTarget == nullptr)
        return false;
    // Recorded so that fleets hunting later in the same pass count this zone as already engaged.
    _aEngaged.push_back(pTarget->GetId());
    OrderFleet(pFleet, pTarget);
    return true;
}

bool CAIAdmiral::AttackAdjacent(CUnit* pFleet)
{
    if (pFleet->GetLocation() == nullptr)
        return false;
    // The land test comes first, so enemy ships lying in a port are not attacked. AttackIfStronger
    // gives the order itself, and its true ends the walk with the fleet bound for one zone.
    return AnyNeighbour(*pFleet->GetLocation(),
                        [this, pFleet](CProvince* pNeighbour) { return !pNeighbour->IsLand() && AttackIfStronger(pFleet, pNeighbour->GetUnits()); });
}

// Looks two steps out. The zone in between must be sea and hold less hostile strength than the
// fleet's own, since the fleet may have to pass through it; the zone beyond is then judged by
// AttackIfStronger.
bool CAIAdmiral::AttackNearby(CUnit* pFleet)
{
    CProvince* pHere = pFleet->GetLocation();
    if (pHere == nullptr)
        return false;
    return AnyNeighbour(*pHere,
                        [this, pFleet, pHere](CProvince* pNeighbour)
                        {
                            if (pNeighbour->IsLand() || !(pFleet->GetStrength() > CFixedPoint(pNeighbour->GetUnits().GetStrengthOfRelation(_tag))))
                                return false;
                            // The fleet's own zone is where it stands, not a target.
                            return AnyNeighbour(*pNeighbour,
                                                [this, pFleet, pHere](CProvince* pFurther)
                                                { return pFurther != pHere && !pFurther->IsLand() && AttackIfStronger(pFleet, pFurther->GetUnits()); });
                        });
}

// The variant for a single fleet collects the enemies itself. ManageWarFleets uses the other
// overload to share one list among its fleets. Both rely on _aEngaged as it stands.
bool CAIAdmiral::HuntHumanFleets(CUnit* pFleet)
{
    const CCountry* pCountry = PeekCountry(_tag);
    if (pCountry == nullptr)
        return false;
    std::vector<const CCountry*> apEnemies;
    CollectHumanEnemies(*pCountry, apEnemies);
    return HuntHumanFleets(pFleet, apEnemies);
}

void CAIAdmiral::CollectHumanEnemies(const CCountry& own, std::vector<const CCountry*>& apEnemies) const
{
    // Cleared before the peace test, so a list reused from an earlier pass comes back empty and
    // not stale.
    apEnemies.clear();
    // At peace no relation holds a war. The relation's war is read as the own country's byte
    // for it says it, before the other's state: most countries are no enemy.
    if (!own.IsAtWar())
        return;
    const CGameState& state = GetGameState();
    for (int i = 0; i < state.GetCountryCount(); ++i)
    {
        const CCountry* pOther = state.GetCountry(i);
        if (pOther != nullptr && pOther != &own && own.HasWarWith(pOther->GetTag().GetIndex()) && pOther->Exists() && !pOther->IsAI())
            apEnemies.push_back(pOther);
    }
}

// Chooses the nearest enemy navy at sea that the fleet can take on, not the weakest. Navies in
// port are passed over.
bool CAIAdmiral::HuntHumanFleets(CUnit* pFleet, const std::vector<const CCountry*>& apEnemies)
{
    // With no one to hunt the fleet's firepower is not needed.
    if (PeekCountry(_tag) == nullptr || pFleet->GetLocation() == nullptr || apEnemies.empty())
        return false;
    const float fOwn = GetFirepower(*pFleet);
    // The starting value doubles as the hunting range: a navy at a distance of 60 or more is never
    // chosen. Of two equally near, the first found is kept.
    float fBest = 60.0f;
    CUnit* pTarget = nullptr;
    for (const CCountry* pOther : apEnemies)
    {
        for (CUnit* pNavy : pOther->GetUnits())
        {
            if (!pNavy->IsNavy() || pNavy->GetLocation() == nullptr || pNavy->GetLocation()->IsLand())
                continue;
            const std::int32_t iZone = pNavy->GetLocation()->GetId();
            const auto iEngaged = std::count(_aEngaged.begin(), _aEngaged.end(), iZone);
            // A zone two fleets head for already is left to them.
            if (iEngaged >= 2)
                continue;
            // Where one fleet is heading already, this one counts only half its firepower. With
            // 100 cannons it counts 50, so a navy of 60 (45.6 after the factor) still qualifies
            // and one of 70 (53.2) does not; in a zone nobody heads for, the 70 would qualify too.
            const float fEffective = iEngaged == 1 ? fOwn * 0.5f : fOwn;
            const float fDistance = MapDistance(*pFleet->GetLocation(), *pNavy->GetLocation());
            if (GetFirepower(*pNavy) * 0.76f < fEffective && fDistance < fBest)
            {
                pTarget = pNavy;
                fBest = fDistance;
            }
        }
    }
    if (pTarget == nullptr)
        return false;
    OrderFleet(pFleet, pTarget->GetLocation());
    // Lets the next fleet of the pass see this hunt; without the entry, the limit of two fleets
    // per zone would not hold.
    _aEngaged.push_back(pTarget->GetLocation()->GetId());
    return true;
}

// Answers an enemy navy that enters a zone beside a province the country controls. If it carries
// troops, the war fleets and depots are called first; then, in either case, idle ships in the
// neighbouring provinces are sent until they outnumber it.
void CAIAdmiral::OnNavyArrived(CUnit* pNavy)
{
    const CCountry* pCountry = PeekCountry(_tag);
    CProvince* pZone = pNavy != nullptr ? pNavy->GetLocation() : nullptr;
    // The order of the tests matters: a null pNavy leaves pZone null, so the chain ends before
    // pNavy is dereferenced for its owner.
    if (!IsActive() || pCountry == nullptr || pZone == nullptr || !pCountry->IsAtWarWith(pNavy->GetOwnerTag()))
        return;
    if (!AnyNeighbour(*pZone, [this](const CProvince* p) { return p->GetControllerTag() == _tag; }, CAdjacency::_KIND_IMPASSABLE_))
        return;
    // A fleet sent to answer the threat is under way for the rest of the answer.
    BeginOrders();
    const CNavy* pAsNavy = pNavy->AsNavy();
    if (pAsNavy != nullptr && pAsNavy->IsTransporting())
        RespondToThreat(pZone->GetId(), true);
    // One ship more than the enemy has: against 7 ships the goal is 8. Whole fleets are sent, so
    // fleets of 5 and 6 both sail and a third stays.
    const int iNeeded = pNavy->GetNumSubUnits() + 1;
    int iSent = 0;
    AnyNeighbour(*pZone,
                 [&](CProvince* pNeighbour)
                 {
                     for (CUnit* pOwn : CAIUnitWalk(pNeighbour->GetUnits()))
                     {
                         // This leaves only the current province. The walk goes on to the other
                         // neighbours, but iSent is kept across them, so no further fleet is
                         // ordered.
                         if (iSent >= iNeeded)
                             break;
                         if (pOwn->IsArmy() || pOwn->GetOwnerTag() != _tag || pOwn->IsInBattle() || pOwn->IsRetreating() || IsUnderWay(*pOwn))
                             continue;
                         iSent += pOwn->GetNumPlannedSubUnits();
                         OrderFleet(pOwn, pZone);
                     }
                     return false;
                 });
    // Closes the bracket opened by BeginOrders. All early returns lie before that call; a return
    // added between the two would have to end the orders as well.
    EndOrders();
}

// Sends war fleets, and depots if allowed, until the planned ships sent cover the need. Returns
// what is still lacking: 0 or less means the need is met, and 0 is also the answer when the
// province does not exist.
int CAIAdmiral::RespondToThreat(std::int32_t iProvince, bool bUseDepots)
{
    CProvince* pZone = ProvinceOf(iProvince);
    if (pZone == nullptr)
        return 0;
    const float fTheirs = GetFirepower(pZone->GetUnits());
    int iNeeded = pZone->GetUnits().GetStrengthOfRelation(_tag) + 1;
    const int iHereHostile = pZone->GetUnits().GetNumSubUnitsOfRelation(_tag);
    for (CUnit* pFleet : CAIUnitWalk(_warFleets))
    {
        if (iNeeded < 1)
            break;
        if (pFleet->IsInBattle() || pFleet->GetLocation() == nullptr)
            continue;
        // One sailing into a bigger fight elsewhere keeps its course.
        const CProvince* pNext = pFleet->IsMoving() ? pFleet->GetNextProvince() : nullptr;
        if (pNext != nullptr && pNext->GetUnits().GetNumSubUnitsOfRelation(_tag) > iHereHostile)
            continue;
        // The distance is cut to a whole number before the comparison, so a fleet at 20.9 still
        // answers. The depots below must be under 20: 19.9 passes and 20.0 does not.
        if (pFleet->GetAverageMorale() < CFixedPoint(0.2f) || static_cast<int>(MapDistance(*pFleet->GetLocation(), *pZone)) > 20)
            continue;
        // Each fleet is measured alone against the whole zone, not together with those already
        // sent: against 100 cannons it needs about 70 of its own. Depots need about 90.
        if (fTheirs * 0.7f <= GetFirepower(*pFleet))
        {
            OrderFleet(pFleet, pZone);
            iNeeded -= pFleet->GetNumPlannedSubUnits();
        }
    }
    for (CUnit* pDepot : CAIUnitWalk(_depots))
    {
        if (!bUseDepots || iNeeded < 1)
            break;
        // Thirty, not three tenths, as the rule stands.
        if (pDepot->GetNumPlannedSubUnits() == 0 || pDepot->GetAverageMorale() < CFixedPoint(30) || pDepot->GetLocation() == nullptr)
            continue;
        if (fTheirs * 0.9f <= GetFirepower(*pDepot) && static_cast<int>(MapDistance(*pDepot->GetLocation(), *pZone)) < 20
            && pDepot->GetLocation() != pZone)
        {
            OrderFleet(pDepot, pZone);
            iNeeded -= pDepot->GetNumPlannedSubUnits();
        }
    }
    return iNeeded;
}

// Asks the country and stores the answer in a slot numbered by the country's index. The tag is
// kept beside it, so a slot can be matched against the tag it was filled for.
bool CAIAdmiral::CPassWars::Ask(const CCountryTag& tag)
{
    const bool bAtWar = _country.IsAtWarWith(tag);
    // A negative index has no slot, so such an answer is returned without being kept.
    if (tag.GetIndex() < 0)
        return bAtWar;
    const auto iSlot = static_cast<std::size_t>(tag.GetIndex());
    if (iSlot >= _aiAnswers.size())
    {
        // Both tables grow together and must stay the same length. Slots skipped on the way are
        // marked -1, not asked yet: a first question about index 12 makes 13 slots, of which only
        // the last is then filled.
        _aTags.resize(iSlot + 1);
        _aiAnswers.resize(iSlot + 1, -1);
    }
    _aTags[iSlot] = tag;
    _aiAnswers[iSlot] = bAtWar ? 1 : 0;
    return bAtWar;
}

float CAIAdmiral::GetBlockadeValue(const CProvince& seaZone) const
{
    const CCountry* pCountry = PeekCountry(_tag);
    if (pCountry == nullptr)
        return 0.0f;
    // Starts with an empty memory of wars, good for this one zone. A caller that values many zones
    // should share one CPassWars, as UpdateBlockadeTargets does.
    CPassWars wars(*pCountry);
    return GetBlockadeValue(seaZone, wars);
}

// Adds up the base tax of the adjacent port provinces whose owner is at war with the country.
// Enemy ports worth 5 and 3 beside a neutral one worth 9 give 8. The owner decides, not the
// controller, so an occupied enemy port still counts.
float CAIAdmiral::GetBlockadeValue(const CProvince& seaZone, CPassWars& wars)
{
    const CProvinceTemplate* pTemplate = seaZone.GetTemplate();
    if (pTemplate == nullptr)
        return 0.0f;
    const CGameState& state = GetGameState();
    const std::int32_t iProvinces = state.GetProvinceCount();
    float fValue = 0.0f;
    const std::int32_t iAdjacencies = pTemplate->GetAdjacencyCount();
    for (std::int32_t i = 0; i < iAdjacencies; ++i)
    {
        const std::int32_t iNeighbour = pTemplate->GetAdjacency(i)._iProvince;
        const CProvince* pNeighbour = iNeighbour > 0 && iNeighbour < iProvinces ? state.GetProvince(iNeighbour) : nullptr;
        if (pNeighbour == nullptr)
            continue;
        const CCountryTag& owner = pNeighbour->GetOwnerTag();
        if (owner.NamesCountry() && pNeighbour->HasPort() && wars.IsAtWarWith(owner))
            fValue += static_cast<float>(pNeighbour->GetBaseTax().ToDouble());
    }
    return fValue;
}

// Rebuilds the list from nothing. Because it is cleared first, each early return leaves it empty,
// and UpdateBlockadeTarget then dissolves plans whose zone has become worthless.
void CAIAdmiral::UpdateBlockadeTargets()
{
    _aBlockadeTargets.clear();
    const CCountry* pCountry = PeekCountry(_tag);
    const CMapLogic* pMap = GetMapLogic();
    if (pCountry == nullptr || pMap == nullptr || pCountry->GetCapitalGroup() == nullptr || !pCountry->IsAtWar())
        return;
    // A fleet of a country whose technology knows no blockade closes no port: a plan would
    // only keep it at sea.
    if (pCountry->GetTechnology() == nullptr || !pCountry->GetTechnology()->HasBlockade())
        return;
    // Shared by all zones of this pass, so an enemy bordering many zones need not be looked up
    // afresh for each. It is local because its answers would go stale once a war begins or ends.
    CPassWars wars(*pCountry);
    const CGameState& state = GetGameState();
    const std::int32_t iProvinces = state.GetProvinceCount();
    for (std::int32_t iZone = std::max(pMap->GetSeaStart(), 1); iZone < iProvinces; ++iZone)
    {
        CProvince* pZone = state.GetProvince(iZone);
        const CProvinceTemplate* pTemplate = pZone != nullptr ? pZone->GetTemplate() : nullptr;
        if (pTemplate != nullptr && pTemplate->IsCoastalSea() && !pTemplate->IsEnclosedSea())
            AddBlockadeTarget(pZone, GetBlockadeValue(*pZone, wars));
    }
}

void CAIAdmiral::AddBlockadeTarget(CProvince* pSeaZone)
{
    AddBlockadeTarget(pSeaZone, GetBlockadeValue(*pSeaZone));
}

// Keeps the list sorted from the highest value down, which AssignBlockades and
// UpdateBlockadeTarget rely on when they take the front as the best. Worthless zones, zones a
// blockade plan already targets and zones already listed are left out.
void CAIAdmiral::AddBlockadeTarget(CProvince* pSeaZone, float fValue)
{
    if (fValue <= 0.0f)
        return;
    for (CAIObject* pChild : _children)
    {
        CAIPlan* pPlan = pChild->AsPlan();
        if (pPlan != nullptr && pPlan->GetPlanType() == CAIPlan::_PLAN_BLOCKADE_ && pPlan->GetNavalTargetPlan() != nullptr
            && pPlan->GetNavalTargetPlan()->GetTarget() == pSeaZone)
            return;
    }
    // The place is the first entry of lower value, or the end if there is none: a new 6 in 9, 6, 2
    // goes between 6 and 2, behind its equal. The loop runs on after finding the place, because
    // the same zone may still stand further down.
    auto itFirstBelow = _aBlockadeTargets.end();
    for (auto it = _aBlockadeTargets.begin(); it != _aBlockadeTargets.end(); ++it)
    {
        if (it->_pSeaZone == pSeaZone)
            return;
        if (itFirstBelow == _aBlockadeTargets.end() && it->_fValue < fValue)
            itFirstBelow = it;
    }
    _aBlockadeTargets.insert(itFirstBelow, SBlockadeTarget{pSeaZone, fValue});
}

// Pairs targets and fleets greedily: the most valuable zone gets the nearest fit fleet, then the
// next zone chooses among those left. It ends when either side runs out.
void CAIAdmiral::AssignBlockades()
{
    std::vector<CUnit*> apCandidates;
    for (CUnit* pFleet : _blockadeFleets)
    {
        if (IsBlockadeSized(*pFleet) && !NeedsRepair(*pFleet))
            apCandidates.push_back(pFleet);
    }
    while (!apCandidates.empty() && !_aBlockadeTargets.empty())
    {
        // Copied, since the entry is erased at once. Removing it before the search also guarantees
        // that the loop ends when no fleet can be matched.
        const SBlockadeTarget target = _aBlockadeTargets.front();
        _aBlockadeTargets.erase(_aBlockadeTargets.begin());
        if (!(target._fValue > 0.0f))
            continue;
        auto itNearest = apCandidates.end();
        float fNearest = 99999997952.0f;
        for (auto it = apCandidates.begin(); it != apCandidates.end(); ++it)
        {
            if ((*it)->GetLocation() == nullptr)
                continue;
            const float fDistance = MapDistance(*(*it)->GetLocation(), *target._pSeaZone);
            if (fDistance < fNearest)
            {
                fNearest = fDistance;
                itNearest = it;
            }
        }
        // Reached when no remaining candidate has a location. The target is dropped, not put back.
        if (itNearest == apCandidates.end())
            continue;
        // The pointer is taken out before the erase, which invalidates the iterator. Erasing keeps
        // the fleet from being given to a second plan.
        CUnit* pFleet = *itNearest;
        apCandidates.erase(itNearest);
        CAIPlanBlockade* pPlan = new CAIPlanBlockade(_pKing);
        pPlan->AttachToParent(this);
        pPlan->SetTarget(target._pSeaZone);
        pPlan->SpawnChildren();
        AddChild(pPlan);
        pPlan->SetWeight(target._fValue);
        pPlan->TakeFleet(pFleet);
        --_iWantedBlockadeFleets;
        ++GetAITally()._iBlockadePlans;
    }
    // At most one fleet stays in reserve for blockades. The others, including those too small or
    // too damaged to be candidates, join the war fleets from the head of the list, so the last one
    // remains.
    while (_blockadeFleets.GetCount() > 1)
        _warFleets.AddTail(_blockadeFleets.PopHead());
}

// Moves a running plan when a better zone is listed. With no other target it gives up only if its
// own zone is worth nothing; a zone of reduced but positive value is kept.
void CAIAdmiral::UpdateBlockadeTarget(CAIPlanBlockade* pPlan)
{
    if (pPlan == nullptr || pPlan->GetTarget() == nullptr)
        return;
    const float fValue = GetBlockadeValue(*pPlan->GetTarget());
    if (_aBlockadeTargets.empty())
    {
        if (fValue == 0.0f)
            pPlan->Dissolve();
        return;
    }
    const SBlockadeTarget& best = _aBlockadeTargets.front();
    // Strictly less, so a plan does not leave its zone for one of equal value: at 8 it stays
    // against a best of 8 and moves for 9.
    if (fValue < best._fValue)
    {
        pPlan->Retarget(best._pSeaZone);
        pPlan->SetWeight(best._fValue);
    }
}
