/*
 * Ships armies overseas for one country. Think runs the day's pass: it adopts units ordered
 * earlier, gathers armies bound for one staging province into embark groups, books transports and
 * waiting regiments per sea zone, then sails fleets and moves armies aboard or ashore. An army's
 * planned staging, planned target and invasion flag carry its state from day to day, while the
 * groups and zone loads are rebuilt in the pass, so its steps depend on their order. The arrival
 * handlers react between passes. Armies the plan can't serve go back to the king.
 */
#include "ai/aiplantransport.h"

#include "ai/aiadmiral.h"
#include "ai/aiking.h"
#include "ai/airandom.h"
#include "ai/aitally.h"
#include "ai/aiunitwalk.h"
#include "country/country.h"
#include "country/relation.h"
#include "database/countrydatabase.h"
#include "foundation/idregistry.h"
#include "foundation/random.h"
#include "gamestate/gamestate.h"
#include "map/adjacency.h"
#include "map/map.h"
#include "map/provincetemplate.h"
#include "military/army.h"
#include "military/navy.h"
#include "military/subunit.h"
#include "military/unit.h"
#include "province/province.h"
#include "province/provincegroup.h"

#include <algorithm>
#include <cstdlib>

namespace
{
    std::vector<CUnit*> Copy(const CList<CUnit*>& list)
    {
        return std::vector<CUnit*>(list.begin(), list.end());
    }

    CProvince* Province(std::int32_t iProvince)
    {
        return CAIAdmiral::ProvinceOf(iProvince);
    }

    // 0 stands for no location. GetAdjacentSeaZone answers 0 for it too, so a unit without a
    // location drops out of the zone tests without a check of its own.
    std::int32_t LocationId(const CUnit& unit)
    {
        return unit.GetLocation() != nullptr ? unit.GetLocation()->GetId() : 0;
    }

    // Standing on land is the whole test; whether the province has a port isn't asked. Without a
    // location both this and IsAtSea are false, so one is not the opposite of the other.
    bool IsInPort(const CUnit& fleet)
    {
        return fleet.GetLocation() != nullptr && fleet.GetLocation()->IsLand();
    }

    bool IsAtSea(const CUnit& fleet)
    {
        return fleet.GetLocation() != nullptr && !fleet.GetLocation()->IsLand();
    }

    std::int32_t NextProvinceId(const CUnit& unit)
    {
        const CProvince* pNext = unit.GetNextProvince();
        return pNext != nullptr ? pNext->GetId() : 0;
    }

    // Without a map every distance is 0. The searches below compare with a strict "less than", so
    // the first candidate then wins.
    float NavalDistance(std::int32_t iFrom, std::int32_t iTo)
    {
        const CMapLogic* pMap = GetMapLogic();
        return pMap != nullptr ? static_cast<float>(pMap->GetNavalDistance(iFrom, iTo).ToDouble()) : 0.0f;
    }

    const CArmy* ArmyOf(const CUnit& unit)
    {
        return const_cast<CUnit&>(unit).AsArmy();
    }

    CNavy* CarrierOf(const CUnit& army)
    {
        const CArmy* pArmy = ArmyOf(army);
        return pArmy != nullptr ? pArmy->GetTransport() : nullptr;
    }

    // Returned as a copy, so a caller can hand armies back while walking it, as SailFleet and
    // NeedsPort do.
    std::vector<CArmy*> CarriedBy(const CUnit& fleet)
    {
        std::vector<CArmy*> apArmies;
        if (const CNavy* pNavy = const_cast<CUnit&>(fleet).AsNavy())
            apArmies.assign(pNavy->GetTransportedArmies().begin(), pNavy->GetTransportedArmies().end());
        return apArmies;
    }

    bool IsCarrying(const CUnit& fleet)
    {
        const CNavy* pNavy = const_cast<CUnit&>(fleet).AsNavy();
        return pNavy != nullptr && pNavy->IsTransporting();
    }

    // The planned count, which follows transfers in the day's planning, not the count of
    // GetSubUnits. For a fleet the same figure is its ships of every kind, not its transports
    // alone.
    int Regiments(const CUnit& unit)
    {
        return unit.GetNumPlannedSubUnits();
    }

    // The unit's last planned regiments (or ships), the last first, moved into the unit of
    // the id.
    void MoveLastRegiments(CAIKing& king, CUnit& from, const CId& idTo, int iCount)
    {
        // Copied before the first transfer, so the walk from the end doesn't hang on a list the
        // king's moves may change. A negative count takes nothing and one too large takes all.
        // With 5 regiments and iCount 2, those at index 4 and 3 go.
        std::vector<CSubUnit*> apMoving(from.GetPlannedSubUnits().begin(), from.GetPlannedSubUnits().end());
        const std::size_t iTake = std::min<std::size_t>(apMoving.size(), static_cast<std::size_t>(std::max(iCount, 0)));
        for (std::size_t i = 0; i < iTake; ++i)
            king.MoveRegiment(idTo, apMoving[apMoving.size() - 1 - i]);
    }

    bool IsRealTag(const CCountryTag& tag)
    {
        return !tag.IsNull() && !tag.IsXXX();
    }

    // The country isn't its own ally here: its own tag gives false, as does an index of 0 or less.
    // Callers that also accept the country's own land test for it separately, as FindPort does.
    bool IsAllied(const CCountry& own, const CCountryTag& tag)
    {
        if (tag.GetIndex() <= 0 || tag.GetIndex() == own.GetTag().GetIndex())
            return false;
        const CRelation* pRelation = own.GetRelation(tag.GetIndex());
        return pRelation != nullptr && pRelation->HasAlliance();
    }

    bool AtWar(const CCountry* pOwn, const CCountryTag& tag)
    {
        return pOwn != nullptr && !tag.IsNull() && pOwn->IsAtWarWith(tag);
    }

    // Regiments of the land units in the province whose owners are at war with the country.
    int EnemyRegimentsIn(const CProvince& province, const CCountry* pOwn)
    {
        int iEnemy = 0;
        for (const CUnit* pUnit : province.GetUnits())
        {
            if (pUnit->IsArmy() && AtWar(pOwn, pUnit->GetOwnerTag()))
                iEnemy += Regiments(*pUnit);
        }
        return iEnemy;
    }
}

void CAIPlanTransport::SpawnChildren()
{
    // The base class goes first, so the weight and the countdown set below are the ones that
    // stand.
    CAIPlan::SpawnChildren();
    _fWeight = 50.0f;
    SetThinkCountdown(1);
}

bool CAIPlanTransport::TakeArmy(CUnit* pArmy)
{
    if (!IsActive())
        return false;
    AddUnit(pArmy);
    return true;
}

// Counts the change, so PlanArmies and BoardArmies can tell through IsHeldSince that the army they
// reach in their walk may have left. The three plan fields are wiped for the next holder. Whoever
// still needs the army's target must read it before this call.
void CAIPlanTransport::ReleaseArmy(CUnit* pArmy)
{
    ++_iArmyChanges;
    UnlinkFromList(&_armies, pArmy);
    if (CArmy* pAsArmy = pArmy->AsArmy())
    {
        pAsArmy->SetPlannedStaging(0);
        pAsArmy->SetPlannedTarget(0);
        pAsArmy->SetPlannedInvasion(false);
    }
}

bool CAIPlanTransport::TakeFleet(CUnit* pNavy)
{
    if (!IsActive())
        return false;
    AddUnit(pNavy);
    return true;
}

// A fleet sits either among the plan's own or among the lent ones, so both lists are searched. No
// change counter is kept for fleets, which is why PositionFleets looks each one up again.
void CAIPlanTransport::ReleaseFleet(CUnit* pNavy)
{
    UnlinkFromList(&_fleets, pNavy);
    UnlinkFromList(&_lentFleets, pNavy);
}

void CAIPlanTransport::DetachChildren()
{
    // Lent fleets go back to the king before their list is cleared, or nobody would be told of
    // them. The groups are dropped as well, since they hold plain pointers to those fleets.
    CAIKing* pKing = GetKing();
    for (CUnit* pFleet : CAIUnitWalk(_lentFleets))
    {
        if (pKing != nullptr)
            pKing->TakeFleet(pFleet);
    }
    _lentFleets.Clear();
    _seaZoneLoads.clear();
    _embarkGroups.clear();
    CAIPlan::DetachChildren();
}

void CAIPlanTransport::HandOverAll()
{
    // Needs a king: unlike DetachChildren, it uses the pointer without a test.
    CAIKing* pKing = GetKing();
    for (CUnit* pArmy : CAIUnitWalk(_armies))
        pKing->TakeArmy(pArmy);
    for (CUnit* pFleet : CAIUnitWalk(_fleets))
        pKing->TakeFleet(pFleet);
    for (CUnit* pFleet : CAIUnitWalk(_lentFleets))
        pKing->TakeFleet(pFleet);
}

bool CAIPlanTransport::IsHeld(const CUnit* pUnit) const
{
    return _armies.Find(const_cast<CUnit*>(pUnit)) != nullptr;
}

void CAIPlanTransport::HandBack(CUnit* pArmy)
{
    // Released first, so the king receives an army with no staging, target or invasion flag left
    // from this plan. The army leaves _armies here, in the middle of a caller's loop, which is why
    // such loops go over CAIUnitWalk and not over the list itself.
    ReleaseArmy(pArmy);
    GetKing()->TakeArmy(pArmy);
}

// ---- queries

bool CAIPlanTransport::HasArmyBoundFor(std::int32_t iProvince) const
{
    return std::any_of(_armies.begin(), _armies.end(),
                       [iProvince](const CUnit* pArmy) { return ArmyOf(*pArmy) != nullptr && ArmyOf(*pArmy)->GetPlannedTarget() == iProvince; });
}

bool CAIPlanTransport::HasArmyBoundForGroup(const void* pGroup) const
{
    for (const CUnit* pArmy : _armies)
    {
        const CArmy* pAsArmy = ArmyOf(*pArmy);
        // A planned target of 0 means none and is not looked up. The groups are compared by
        // address alone, so the caller's untyped pointer is enough.
        const CProvince* pTarget = pAsArmy != nullptr && pAsArmy->GetPlannedTarget() > 0 ? Province(pAsArmy->GetPlannedTarget()) : nullptr;
        if (pTarget != nullptr && pTarget->GetProvinceGroup() == pGroup)
            return true;
    }
    return false;
}

bool CAIPlanTransport::IsEmbarkProvince(std::int32_t iProvince) const
{
    // Answers from the groups of the latest pass. Those that sailed or were cancelled in it are
    // already gone, and armies that got a staging province since then don't show up yet.
    return std::any_of(_embarkGroups.begin(), _embarkGroups.end(), [iProvince](const SEmbarkGroup& group) { return group._iProvince == iProvince; });
}

bool CAIPlanTransport::CanShipArmy(CUnit* pArmy, std::int32_t iTarget) const
{
    // Counts the plan's own fleets; transports on loan don't make an army shippable.
    if (TransportsOfFleets() < 1 || pArmy == nullptr)
        return false;
    // Also guards the next step: an army without a location has id 0, which has no sea zone, so
    // the function returns before GetLocation is followed.
    if (GetAdjacentSeaZone(iTarget) < 1 || GetAdjacentSeaZone(LocationId(*pArmy)) < 1)
        return false;
    const CProvinceGroup* pGroup = pArmy->GetLocation()->GetProvinceGroup();
    if (pGroup == nullptr)
        return false;
    // One coastal province with a sea zone anywhere in the army's group is enough.
    for (const CProvince* pProvince : pGroup->GetMembers())
    {
        const CProvinceTemplate* pTemplate = pProvince->GetTemplate();
        if (pTemplate != nullptr && pTemplate->IsCoastalLand() && GetAdjacentSeaZone(pProvince->GetId()) > 0)
            return true;
    }
    return false;
}

bool CAIPlanTransport::IsPending(const CId& id) const
{
    return std::any_of(_pendingFleets.begin(), _pendingFleets.end(), [&id](const SPendingFleet& fleet) { return fleet._id == id; })
           || std::any_of(_pendingArmies.begin(), _pendingArmies.end(), [&id](const SPendingArmy& army) { return army._id == id; });
}

// ---- tools

namespace
{
    // The sea zones found, by province id (-1: not asked yet). What they are made of (which
    // province stands at each id, its template, the template's neighbours and which of them
    // are land) changes only with the provinces' templates or the templates themselves, which
    // the stamps count: the memo holds while they stay as they were.
    struct SSeaZoneMemo
    {
        const CGameState* _pState = nullptr;
        std::uint64_t _iTemplateStamp = 0;
        std::uint64_t _iRouteGeneration = 0;
        std::vector<std::int32_t> _aZones;
    };

    SSeaZoneMemo& SeaZoneMemo()
    {
        // Each thread keeps a memo of its own, so looking up and filling it needs no lock.
        thread_local SSeaZoneMemo memo;
        return memo;
    }
}

std::int32_t CAIPlanTransport::GetAdjacentSeaZone(std::int32_t iProvince)
{
    SSeaZoneMemo& memo = SeaZoneMemo();
    const CGameState* pState = PeekGameState();
    if (pState == nullptr)
        return FindAdjacentSeaZone(iProvince);
    // Made for the state's province count: the count changes only with the template stamp.
    if (memo._pState != pState || memo._iTemplateStamp != CProvince::GetTemplateStamp()
        || memo._iRouteGeneration != CProvinceTemplate::GetRouteGeneration())
    {
        memo._pState = pState;
        memo._iTemplateStamp = CProvince::GetTemplateStamp();
        memo._iRouteGeneration = CProvinceTemplate::GetRouteGeneration();
        // Indexed by province id, so entry 0 goes unused. Refilling with -1 forgets every zone at
        // once.
        memo._aZones.assign(static_cast<std::size_t>(pState->GetProvinceCount()), -1);
    }
    if (iProvince < 1 || static_cast<std::size_t>(iProvince) >= memo._aZones.size())
        return FindAdjacentSeaZone(iProvince);
    // An answer of 0, no sea beside it, is stored like any other. Only -1 leads to a search, so
    // inland provinces are searched once too.
    std::int32_t& iZone = memo._aZones[static_cast<std::size_t>(iProvince)];
    if (iZone < 0)
        iZone = FindAdjacentSeaZone(iProvince);
    return iZone;
}

std::int32_t CAIPlanTransport::FindAdjacentSeaZone(std::int32_t iProvince)
{
    // Gives the first neighbour, in the template's order, that isn't land. A province on two seas
    // therefore counts for one of them alone, and always the same one while the template stays.
    // Fleets and armies find each other because both sides ask for the zone here. Sea provinces
    // and unknown ids give 0.
    const CProvince* pProvince = iProvince >= 1 ? Province(iProvince) : nullptr;
    if (pProvince == nullptr || !pProvince->IsLand() || pProvince->GetTemplate() == nullptr)
        return 0;
    const CProvinceTemplate& province = *pProvince->GetTemplate();
    // Asked many times a day: the provinces are looked up here, as Province does.
    const CGameState& state = GetGameState();
    const std::int32_t iProvinces = state.GetProvinceCount();
    for (std::int32_t i = 0; i < province.GetAdjacencyCount(); ++i)
    {
        const std::int32_t iNeighbour = province.GetAdjacency(i)._iProvince;
        const CProvince* pNeighbour = iNeighbour > 0 && iNeighbour < iProvinces ? state.GetProvince(iNeighbour) : nullptr;
        if (pNeighbour != nullptr && !pNeighbour->IsLand())
            return pNeighbour->GetId();
    }
    return 0;
}

bool CAIPlanTransport::HasTransportsAbove(const CList<CUnit*>& units, std::int32_t iAbove)
{
    // Even no transports at all are more than a negative number. PlanEmbarkGroup asks with the
    // ready regiments less 1, so 5 ready regiments ask for more than 4 and the count stops at the
    // fifth transport.
    if (iAbove < 0)
        return true;
    std::int32_t iCount = 0;
    for (const CUnit* pUnit : units)
    {
        for (const CSubUnit* pShip : pUnit->GetSubUnits())
        {
            if (pShip->IsTransport() && ++iCount > iAbove)
                return true;
        }
    }
    return false;
}

std::int32_t CAIPlanTransport::GetArmyGoal(const CUnit& army)
{
    const CArmy* pArmy = ArmyOf(army);
    if (pArmy == nullptr)
        return 0;
    // First the staging province, then the target. With staging 120 and target 450 the goal is 120
    // while the army is elsewhere and 450 as soon as it stands in 120. A staging of 0 leads
    // straight to the target.
    if (pArmy->GetPlannedStaging() > 0 && LocationId(army) != pArmy->GetPlannedStaging())
        return pArmy->GetPlannedStaging();
    return pArmy->GetPlannedTarget();
}

CId CAIPlanTransport::RequestNewFleet(std::int32_t iProvince)
{
    // The id is drawn before the fleet exists, so ships can be ordered into it at once. The note
    // in _pendingFleets lets AdoptPending find the fleet by that id and take it in later.
    const CId id = GenerateId();
    _pendingFleets.push_back(SPendingFleet{id, GetGameDate()});
    GetKing()->OrderNewNavy(id, iProvince);
    return id;
}

CId CAIPlanTransport::RequestNewArmy(std::int32_t iProvince)
{
    // Unlike RequestNewFleet, this records nothing. The caller must add the SPendingArmy itself,
    // because only it knows the staging, target and invasion flag the new army is to inherit.
    // Without that record AdoptPending wouldn't look for the army.
    const CId id = GenerateId();
    GetKing()->OrderNewArmy(id, iProvince);
    return id;
}

void CAIPlanTransport::SplitOffTransports(CUnit* pFleet, std::int32_t iCount)
{
    if (pFleet->GetLocation() == nullptr)
        return;
    // The new fleet is ordered before a single ship is counted, so callers pass only counts above
    // 0. Ships that aren't transports stay with the old fleet.
    const CId id = RequestNewFleet(pFleet->GetLocation()->GetId());
    const std::vector<CSubUnit*> apShips(pFleet->GetPlannedSubUnits().begin(), pFleet->GetPlannedSubUnits().end());
    for (CSubUnit* pShip : apShips)
    {
        if (iCount <= 0)
            break;
        if (!pShip->IsTransport())
            continue;
        GetKing()->MoveRegiment(id, pShip);
        --iCount;
    }
}

int CAIPlanTransport::SailFleet(CUnit* pFleet, std::int32_t iProvince)
{
    // A fleet at sea whose army is on the move is left where it is, and its armies stay with the
    // plan. This refusal returns before the hand-back below, which is for fleets that could not be
    // sent.
    if (IsCarryingMovingArmy(*pFleet))
        return _SEND_NOT_ALIVE_;
    CProvince* pTarget = Province(iProvince);
    const int iResult = pTarget != nullptr ? MoveUnitTo(pFleet, pTarget, 0) : _SEND_NO_PATH_;
    if (iResult != _SEND_ORDERED_)
    {
        // The fleet can't go, so the armies it carries would be stuck in a plan that can't deliver
        // them. Those held here go back to the king; armies aboard that belong to another are not
        // touched.
        for (CArmy* pArmy : CarriedBy(*pFleet))
        {
            if (IsHeld(pArmy))
                HandBack(pArmy);
        }
    }
    return iResult;
}

bool CAIPlanTransport::IsAtReadyEmbarkGroup(const CUnit& fleet) const
{
    // Here a group is ready only when all its regiments have arrived, a stricter test than the
    // nine tenths that PlanEmbarkGroup accepts. Groups have a staging id above 0, so a fleet
    // without a location matches none.
    const std::int32_t iHere = LocationId(fleet);
    return std::any_of(_embarkGroups.begin(), _embarkGroups.end(),
                       [iHere](const SEmbarkGroup& group) { return group._iProvince == iHere && group._iReady == group._iTotal; });
}

bool CAIPlanTransport::IsArmyBoarding(const CUnit& fleet) const
{
    if (!IsAtSea(fleet))
        return false;
    // The army heads for the zone, not for a certain fleet, so each fleet standing there counts as
    // being boarded.
    const std::int32_t iZone = LocationId(fleet);
    return std::any_of(_armies.begin(), _armies.end(),
                       [iZone](const CUnit* pArmy) { return pArmy->IsMoving() && NextProvinceId(*pArmy) == iZone; });
}

bool CAIPlanTransport::IsCarryingMovingArmy(const CUnit& fleet)
{
    if (!IsAtSea(fleet))
        return false;
    const std::vector<CArmy*> apCarried = CarriedBy(fleet);
    return std::any_of(apCarried.begin(), apCarried.end(), [](const CArmy* pArmy) { return pArmy->IsMoving(); });
}

std::int32_t CAIPlanTransport::FindPort(const CUnit& fleet) const
{
    const CCountry* pOwn = PeekCountry(_tag);
    const CProvince* pHere = fleet.GetLocation();
    if (pOwn == nullptr || pHere == nullptr)
        return 0;
    // Already in land held by the country or an ally: the fleet stays, whether or not the province
    // has a port.
    if (pHere->IsLand() && (pHere->GetControllerTag() == _tag || IsAllied(*pOwn, pHere->GetControllerTag())))
        return pHere->GetId();
    const std::int32_t iZone = pHere->IsLand() ? GetAdjacentSeaZone(pHere->GetId()) : pHere->GetId();
    std::int32_t iBest = 99999999;
    std::int32_t iPort = 0;
    const CGameState& state = GetGameState();
    const int iCountries = state.GetCountryCount();
    // The walk is short and each step would wait on a country's tag and on the own record of
    // it: all the tags are asked of memory at once, then the records, the tags having come.
    for (int iCountry = 0; iCountry < iCountries; ++iCountry)
    {
        if (const CCountry* pCountry = state.GetCountry(iCountry))
            __builtin_prefetch(&pCountry->GetTag());
    }
    for (int iCountry = 0; iCountry < iCountries; ++iCountry)
    {
        const CCountry* pCountry = state.GetCountry(iCountry);
        if (const CRelation* pRelation = pCountry != nullptr ? pOwn->GetRelation(pCountry->GetTag().GetIndex()) : nullptr)
            pRelation->PrefetchAlliance();
    }
    // The ports, in the walk's order, measured once all are known: each distance waits on its
    // province's template and on its entry of the table, asked of memory ahead for all.
    thread_local std::vector<const CProvince*> t_apPorts;
    // Reused from call to call on the same thread to spare the allocation. It is emptied on entry,
    // and its pointers serve this call alone.
    std::vector<const CProvince*>& apPorts = t_apPorts;
    apPorts.clear();
    for (int iCountry = 0; iCountry < iCountries; ++iCountry)
    {
        const CCountry* pCountry = state.GetCountry(iCountry);
        if (pCountry == nullptr || (pCountry->GetTag() != _tag && !IsAllied(*pOwn, pCountry->GetTag())))
            continue;
        for (const CProvinceGroup* pGroup : pCountry->GetProvinceGroups())
        {
            // The group's provinces likewise, all before the first is tested.
            for (const CProvince* pProvince : pGroup->GetMembers())
                pProvince->PrefetchPortTest();
            for (const CProvince* pProvince : pGroup->GetMembers())
            {
                // The port must be controlled by the country whose group it lies in, which leaves
                // out ports under occupation.
                if (pProvince->GetControllerTag() == pCountry->GetTag() && pProvince->HasPort())
                    apPorts.push_back(pProvince);
            }
        }
    }
    const CMapLogic* pMap = GetMapLogic();
    if (pMap != nullptr)
    {
        for (const CProvince* pProvince : apPorts)
        {
            if (const CProvinceTemplate* pTemplate = pProvince->GetTemplate())
                __builtin_prefetch(&pTemplate->_iNavalIndex);
        }
        for (const CProvince* pProvince : apPorts)
            pMap->PrefetchNavalDistance(pProvince->GetId(), iZone);
    }
    for (const CProvince* pProvince : apPorts)
    {
        // Cut to whole numbers before comparing: 12.9 and 12.1 are both 12, and the port met first
        // is kept.
        const std::int32_t iDistance = static_cast<std::int32_t>(NavalDistance(pProvince->GetId(), iZone));
        if (iDistance < iBest)
        {
            iBest = iDistance;
            iPort = pProvince->GetId();
        }
    }
    if (iPort != 0)
        return iPort;
    // No port was found: the capital group's main province is the last resort, and 0 means there
    // is no capital group either.
    const CProvinceGroup* pCapital = static_cast<const CProvinceGroup*>(pOwn->GetCapitalGroup());
    return pCapital != nullptr ? pCapital->GetMainProvince() : 0;
}

std::int32_t CAIPlanTransport::FindTransportGatheringPoint() const
{
    std::int32_t iBest = -10000;
    std::int32_t iProvince = 0;
    for (const CUnit* pFleet : _fleets)
    {
        const int iTransports = pFleet->GetNumTransports();
        const int iShips = Regiments(*pFleet);
        if (iTransports < 1 || pFleet->IsMoving() || iShips < 1)
            continue;
        // A whole-number quotient: 4 transports among 5 ships give 0, 5 among 5 give 1. A fleet of
        // transports alone thus beats a mixed one, and the first found wins a tie. Moving fleets
        // don't count, and 0 comes back when no fleet qualifies.
        const std::int32_t iQuotient = iTransports / iShips;
        if (iQuotient > iBest)
        {
            iBest = iQuotient;
            iProvince = LocationId(*pFleet);
        }
    }
    return iProvince;
}

bool CAIPlanTransport::NeedsPort(CUnit* pFleet)
{
    // Not a pure test: further down it may hand an army back to the king, so callers put it after
    // their cheaper checks. True sends a fleet at sea to port and keeps one in port there. Without
    // armies every fleet belongs in port.
    if (_armies.IsEmpty())
        return true;
    const std::vector<CArmy*> apCarried = CarriedBy(*pFleet);
    if (apCarried.empty() && !IsArmyBoarding(*pFleet))
    {
        // An empty fleet that nobody is boarding has no work left once every army has a carrier.
        if (std::all_of(_armies.begin(), _armies.end(), [](const CUnit* pArmy) { return CarrierOf(*pArmy) != nullptr; }))
            return true;
    }
    if (!apCarried.empty())
    {
        // The cargo is fighting or going ashore, so the fleet has to hold its place whatever state
        // its ships are in.
        if (std::any_of(apCarried.begin(), apCarried.end(), [](const CArmy* pArmy) { return pArmy->IsInBattle() || pArmy->IsMoving(); }))
            return false;
        for (CArmy* pArmy : apCarried)
        {
            if (pArmy->GetAIAgent() != this || GetAdjacentSeaZone(GetArmyGoal(*pArmy)) < 1)
                return true;
            // An invasion isn't pressed with troops below half average morale. The army leaves the
            // plan and the fleet takes it to port.
            if (pArmy->IsPlannedInvasion() && pArmy->GetAverageMorale() < CFixedPoint(0.5f))
            {
                HandBack(pArmy);
                return true;
            }
        }
        // A loaded fleet on a valid errand goes on; the checks of strength and morale below are
        // for empty ones.
        return false;
    }
    if (pFleet->GetNumTransports() > 0 && IsAtSea(*pFleet))
    {
        // An army is about to enter this zone, so its transports wait even if damaged.
        const std::int32_t iHere = LocationId(*pFleet);
        if (std::any_of(_armies.begin(), _armies.end(), [iHere](const CUnit* pArmy) { return pArmy->IsMoving() && NextProvinceId(*pArmy) == iHere; }))
            return false;
    }
    const bool bInPort = IsInPort(*pFleet);
    for (const CSubUnit* pShip : pFleet->GetSubUnits())
    {
        if (pShip->GetStrength().ToDouble() * 100.0 < 33.0)
            return true;
        // The two bounds keep a fleet from shuttling in and out. With a maximum of 3.0 it leaves
        // the sea when a ship falls below about 1.98, but stays in port until each ship is back at
        // 3.0. A ship under 33 percent strength keeps it in port in any case.
        const CFixedPoint fMax = pShip->GetMaxMorale();
        if (bInPort ? pShip->GetMorale() < fMax : pShip->GetMorale() < fMax * CFixedPoint(0.66f))
            return true;
    }
    if (!bInPort)
        return false;
    const CCountry* pOwn = PeekCountry(_tag);
    const CProvinceTemplate* pTemplate = pFleet->GetLocation()->GetTemplate();
    if (pOwn == nullptr || pTemplate == nullptr)
        return false;
    // Decides for a sound, empty fleet in port. One neighbouring province under the country's own
    // control settles it as false. Failing that, a neighbour controlled by an enemy makes it true.
    // Sea and unowned neighbours are passed over.
    bool bHostile = false;
    for (std::int32_t i = 0; i < pTemplate->GetAdjacencyCount(); ++i)
    {
        const CProvince* pNeighbour = Province(pTemplate->GetAdjacency(i)._iProvince);
        if (pNeighbour == nullptr || !pNeighbour->IsLand() || !IsRealTag(pNeighbour->GetOwnerTag()))
            continue;
        if (pNeighbour->GetControllerTag() == _tag)
            return false;
        if (AtWar(pOwn, pNeighbour->GetControllerTag()))
            bHostile = true;
    }
    return bHostile;
}

void CAIPlanTransport::MergeIdleFleets(CUnit* pFleet)
{
    if (pFleet->IsMoving() || pFleet->GetLocation() == nullptr || pFleet->GetLocation()->HasBattle() || _lentFleets.Find(pFleet) != nullptr)
        return;
    // Two fleets with armies aboard are not joined; one of the pair must be empty. Lent fleets
    // take no part, since they go back to the king as they came.
    const bool bCarrying = IsCarrying(*pFleet);
    CList<CUnit*> collected;
    for (CUnit* pOther : CAIUnitWalk(_fleets))
    {
        if (pOther == pFleet || pOther->GetLocation() != pFleet->GetLocation() || pOther->IsMoving() || _lentFleets.Find(pOther) != nullptr
            || (bCarrying && IsCarrying(*pOther)))
            continue;
        // Taken out of the plan before the merge, so no list here keeps a pointer to a fleet that
        // the merge dissolves.
        ReleaseFleet(pOther);
        collected.AddTail(pOther);
    }
    if (collected.IsEmpty())
        return;
    // Remembers who went in. After the merge each pointer is first looked up in collected and
    // followed only if still there, because a merged fleet may no longer exist.
    const std::vector<CUnit*> apCollected = Copy(collected);
    MergeWithUnits(pFleet, &collected, true);
    // Those the merge left out, and still afloat, stay the plan's.
    for (CUnit* pOther : apCollected)
    {
        if (collected.Find(pOther) != nullptr && pOther->GetLocation() != nullptr && _fleets.Find(pOther) == nullptr)
            _fleets.AddTail(pOther);
    }
}

std::int32_t CAIPlanTransport::TransportsOfFleets() const
{
    std::int32_t iTransports = 0;
    for (const CUnit* pFleet : _fleets)
        iTransports += pFleet->GetNumTransports();
    return iTransports;
}

CAIPlanTransport::SSeaZoneLoad* CAIPlanTransport::FindLoad(std::int32_t iSeaZone)
{
    // The pointer leads into the vector and holds only until LoadOf adds a zone.
    // RelieveShortSeaZones may keep one for a while because it adds none.
    auto it = std::find_if(_seaZoneLoads.begin(), _seaZoneLoads.end(), [iSeaZone](const SSeaZoneLoad& load) { return load._iSeaZone == iSeaZone; });
    return it != _seaZoneLoads.end() ? &*it : nullptr;
}

CAIPlanTransport::SSeaZoneLoad& CAIPlanTransport::LoadOf(std::int32_t iSeaZone)
{
    if (SSeaZoneLoad* pLoad = FindLoad(iSeaZone))
        return *pLoad;
    // A zone not seen before starts with no transports and nobody waiting. Adding it can move the
    // other entries, so callers use the reference within one statement and don't keep it.
    _seaZoneLoads.push_back(SSeaZoneLoad{iSeaZone, 0, 0});
    return _seaZoneLoads.back();
}

std::int32_t CAIPlanTransport::CarriedInvasionRegiments(const CUnit& army) const
{
    const CArmy* pArmy = ArmyOf(army);
    int iOwn = Regiments(army);
    if (pArmy == nullptr || !pArmy->IsPlannedInvasion())
        return iOwn;
    // Adds the other held armies that are aboard a fleet with the same target, in whatever zone
    // they are. An army of 3 with two more of 3 afloat counts as 9, and PlanArmy then lets it land
    // against 8 enemy regiments.
    for (const CUnit* pOther : _armies)
    {
        const CArmy* pOtherArmy = ArmyOf(*pOther);
        if (pOther != &army && pOtherArmy != nullptr && pOtherArmy->GetTransport() != nullptr
            && pOtherArmy->GetPlannedTarget() == pArmy->GetPlannedTarget())
            iOwn += Regiments(*pOther);
    }
    return iOwn;
}

// ---- events

void CAIPlanTransport::OnArmyArrived(CUnit* pArmy)
{
    if (!IsActive() || pArmy == nullptr || pArmy->IsMoving() || !IsHeld(pArmy))
        return;
    const CArmy* pAsArmy = pArmy->AsArmy();
    const std::int32_t iZone = GetAdjacentSeaZone(GetArmyGoal(*pArmy));
    // There is still a sea leg ahead: the goal lies on a coast and the army isn't at its final
    // target.
    if (iZone >= 1 && pAsArmy != nullptr && LocationId(*pArmy) != pAsArmy->GetPlannedTarget())
    {
        CNavy* pCarrier = pAsArmy->GetTransport();
        // Still ashore, with no ship. It stays held, and the next daily pass finds it one.
        if (pCarrier == nullptr)
            return;
        if (LocationId(*pCarrier) != iZone && !IsCarryingMovingArmy(*pCarrier))
        {
            int iOnBoard = 0;
            for (const CArmy* pCarried : pCarrier->GetTransportedArmies())
                iOnBoard += pCarried->GetNumSubUnits();
            // Transports beyond the regiments aboard are left behind for other armies. With 8
            // transports and 5 regiments, 3 split off and the rest sail. A carrier already in the
            // right zone does neither; PlanArmy orders the landing.
            if (pCarrier->GetNumTransports() > iOnBoard)
                SplitOffTransports(pCarrier, pCarrier->GetNumTransports() - iOnBoard);
            SailFleet(pCarrier, iZone);
        }
        return;
    }
    // Either the target is reached or the goal has no sea beside it, and in both cases the plan
    // has nothing more to do for the army.
    HandBack(pArmy);
}

void CAIPlanTransport::OnNavyArrived(CUnit* pNavy)
{
    if (!IsActive() || pNavy == nullptr || pNavy->IsMoving() || _fleets.Find(pNavy) == nullptr)
        return;
    if (IsInPort(*pNavy))
    {
        // Sound ships are sorted out from damaged ones: those above 33 percent strength go to a
        // new fleet that can sail again, the others stay for repair. One ship at least remains.
        // From strengths 0.2, 0.9 and 0.8 the last two go; from three sound ships, two go.
        CId idNew;
        bool bNew = false;
        const std::vector<CSubUnit*> apShips(pNavy->GetPlannedSubUnits().begin(), pNavy->GetPlannedSubUnits().end());
        // Counted here: an arrival comes outside the day's planning lists.
        std::size_t iLeft = apShips.size();
        for (CSubUnit* pShip : apShips)
        {
            if (iLeft <= 1)
                break;
            if (!(pShip->GetStrength().ToDouble() * 100.0 > 33.0))
                continue;
            if (!bNew)
            {
                idNew = RequestNewFleet(LocationId(*pNavy));
                bNew = true;
            }
            GetKing()->MoveRegiment(idNew, pShip);
            --iLeft;
        }
    }
    MergeIdleFleets(pNavy);
}

// ---- the daily pass

void CAIPlanTransport::Think()
{
    // Comes before the test for fleets, so that one ordered earlier and now in being can save the
    // armies from being handed back.
    AdoptPending();
    if (_fleets.IsEmpty())
    {
        for (CUnit* pArmy : CAIUnitWalk(_armies))
            HandBack(pArmy);
        // The plan itself lives on and looks again the next day, when a fleet may have come in.
        SetThinkCountdown(1);
        return;
    }
    _seaZoneLoads.clear();
    _embarkGroups.clear();
    if (!IsActive())
        return;
    MergeIdleFleets(_fleets.GetHead()->GetValue());
    for (CUnit* pFleet : CAIUnitWalk(_fleets))
    {
        // The fleet's own state before its province's: most fleets carry no one.
        if (!pFleet->IsMoving() && IsCarrying(*pFleet) && IsInPort(*pFleet))
            SailFleet(pFleet, GetAdjacentSeaZone(LocationId(*pFleet)));
    }
    // The order matters. Lent fleets are matched against the groups just formed, and
    // PositionFleets respects the groups still waiting. It books the transports and PlanArmies the
    // waiting regiments; relieving and boarding then read both figures. Run earlier, they would
    // see zones half counted.
    FormEmbarkGroups();
    MatchLentFleets();
    PlanEmbarkGroups();
    PositionFleets();
    PlanArmies();
    RelieveShortSeaZones();
    BoardArmies();
    // Idle fleets go home only on a day when no army was ordered aboard, ashore or to a coast. The
    // flag is cleared afterwards, so it speaks for a single pass.
    if (!_bMovedArmy)
        SendIdleFleetsToPort();
    _bMovedArmy = false;
    SetThinkCountdown(1);
}

void CAIPlanTransport::AdoptPending()
{
    // Most days wait for nothing.
    if (_pendingFleets.empty() && _pendingArmies.empty())
        return;
    const CDate today = GetGameDate();
    // Swapped out, so entries still waiting can be pushed back into the emptied list during the
    // walk.
    std::vector<SPendingFleet> aFleets;
    aFleets.swap(_pendingFleets);
    for (const SPendingFleet& pending : aFleets)
    {
        CUnit* pUnit = AsUnit(FindIdObject(pending._id));
        if (pUnit != nullptr)
        {
            if (_fleets.Find(pUnit) == nullptr)
                TakeFleet(pUnit);
        }
        else if (today.GetTotalDays() - pending._asked.GetTotalDays() < PENDING_DAYS)
            _pendingFleets.push_back(pending);
    }
    std::vector<SPendingArmy> aArmies;
    aArmies.swap(_pendingArmies);
    for (const SPendingArmy& pending : aArmies)
    {
        CUnit* pUnit = AsUnit(FindIdObject(pending._id));
        // A unit that exists but isn't an army is dropped, not waited for. The plan fields are set
        // before TakeArmy, so the army enters the plan with the errand of the one it was split
        // from.
        if (pUnit != nullptr && pUnit->AsArmy() != nullptr)
        {
            CArmy* pArmy = pUnit->AsArmy();
            pArmy->SetPlannedStaging(pending._iStaging);
            pArmy->SetPlannedTarget(pending._iTarget);
            pArmy->SetPlannedInvasion(pending._bInvasion);
            TakeArmy(pUnit);
        }
        else if (pUnit == nullptr && today.GetTotalDays() - pending._asked.GetTotalDays() < PENDING_DAYS)
            _pendingArmies.push_back(pending);
    }
}

void CAIPlanTransport::FormEmbarkGroups()
{
    for (CUnit* pArmy : CAIUnitWalk(_armies))
    {
        const CArmy* pAsArmy = pArmy->AsArmy();
        if (pAsArmy == nullptr || pAsArmy->GetPlannedTarget() < 1 || LocationId(*pArmy) == pAsArmy->GetPlannedTarget())
        {
            HandBack(pArmy);
            continue;
        }
        const std::int32_t iStaging = pAsArmy->GetPlannedStaging();
        // No staging province: the army travels on its own through PlanArmies and BoardArmies and
        // joins no group.
        if (iStaging <= 0)
            continue;
        auto it = std::find_if(_embarkGroups.begin(), _embarkGroups.end(), [iStaging](const SEmbarkGroup& group) { return group._iProvince == iStaging; });
        if (it == _embarkGroups.end())
        {
            SEmbarkGroup group;
            group._iProvince = iStaging;
            // The first army met for a staging province sets the target of the whole group.
            group._iTarget = pAsArmy->GetPlannedTarget();
            _embarkGroups.push_back(group);
            it = _embarkGroups.end() - 1;
        }
        // All regiments bound for the province against those already in it: 6 there and 4 on the
        // road make a total of 10 and 6 ready.
        it->_iTotal += Regiments(*pArmy);
        if (LocationId(*pArmy) == iStaging)
            it->_iReady += Regiments(*pArmy);
    }
}

void CAIPlanTransport::MatchLentFleets()
{
    for (CUnit* pFleet : CAIUnitWalk(_lentFleets))
    {
        bool bMatched = false;
        for (SEmbarkGroup& group : _embarkGroups)
        {
            // A lent fleet keeps its loan while it stands in a group's province or enters it next.
            // With no such group it returns to the king the same day, as when its group has sailed
            // or been cancelled.
            if (group._iProvince == LocationId(*pFleet) || group._iProvince == NextProvinceId(*pFleet))
            {
                group._pFleet = pFleet;
                bMatched = true;
            }
        }
        if (!bMatched)
        {
            UnlinkFromList(&_lentFleets, pFleet);
            GetKing()->TakeFleet(pFleet);
        }
    }
}

void CAIPlanTransport::CancelGroup(SEmbarkGroup& group)
{
    for (CUnit* pArmy : CAIUnitWalk(_armies))
    {
        const CArmy* pAsArmy = pArmy->AsArmy();
        if (pAsArmy != nullptr && pAsArmy->GetPlannedStaging() == group._iProvince)
            HandBack(pArmy);
    }
    // Marked, not erased: PlanEmbarkGroups is walking the vector and removes marked groups after
    // its loop.
    group._bRemove = true;
}

void CAIPlanTransport::PlanEmbarkGroups()
{
    for (SEmbarkGroup& group : _embarkGroups)
        PlanEmbarkGroup(group);
    std::erase_if(_embarkGroups, [](const SEmbarkGroup& group) { return group._bRemove; });
}

void CAIPlanTransport::PlanEmbarkGroup(SEmbarkGroup& group)
{
    const CCountry* pOwn = PeekCountry(_tag);
    const CProvince* pTarget = Province(group._iTarget);
    // Given up when the target is no longer in enemy hands or has grown too strong: a group of 10
    // goes on while up to 20 regiments are needed and is cancelled at 21.
    if (pTarget == nullptr || !AtWar(pOwn, pTarget->GetControllerTag())
        || GetKing()->GetNeededRegiments(*pTarget) > 2 * group._iTotal)
    {
        CancelGroup(group);
        return;
    }
    // Waits for stragglers, though not for the last one of a large group. Of 25 regiments 24 are
    // enough, being over 0.9 * 25 + 1 = 23.5. Of 5 all must be there, since 5.5 can't be reached
    // by fewer.
    if (group._iReady <= 0 || (group._iReady < group._iTotal && !(static_cast<float>(group._iReady) > 0.9f * static_cast<float>(group._iTotal) + 1.0f)))
        return;
    if (group._pFleet == nullptr)
    {
        CUnit* pLent = GetKing()->LendFleet(GetAdjacentSeaZone(group._iProvince));
        if (pLent != nullptr && pLent->GetAIAgent() != this)
        {
            // AddUnit files the fleet among the plan's own, so it is moved at once to the lent
            // list. There it is neither counted as the plan's transport, nor merged, nor sent
            // about by PositionFleets.
            AddUnit(pLent);
            UnlinkFromList(&_fleets, pLent);
            if (_lentFleets.Find(pLent) == nullptr)
                _lentFleets.AddTail(pLent);
            group._pFleet = pLent;
            if (CProvince* pEmbark = Province(group._iProvince))
                MoveUnitTo(pLent, pEmbark, 0);
        }
    }
    for (const CUnit* pFleet : _fleets)
    {
        if (LocationId(*pFleet) == group._iProvince && !pFleet->IsMoving())
        {
            group._iPresent += pFleet->GetNumTransports();
            group._iComing += pFleet->GetNumTransports();
        }
        else if (pFleet->IsMoving() && NextProvinceId(*pFleet) == group._iProvince)
            group._iComing += pFleet->GetNumTransports();
    }
    // Aims at a transport for each ready regiment, but at no more than about four fifths of the
    // plan's own. With 12 ready, 11 owned and 4 coming: 0.8 * 11 + 1 = 9.8, cut to 9, less 4
    // leaves 5 to find. At 0 or less no fleet is called.
    std::int32_t iNeed = std::min(group._iReady, static_cast<std::int32_t>(0.8f * static_cast<float>(TransportsOfFleets()) + 1.0f)) - group._iComing;
    // All the country's transports, counted only until they are as many as the ready regiments.
    if (!(pOwn != nullptr ? HasTransportsAbove(pOwn->GetUnits(), group._iReady - 1) : group._iReady <= 0))
    {
        CancelGroup(group);
        return;
    }
    std::int32_t iReserved = 0;
    // Each round calls the nearest free fleet, until the need is met. iReserved starts anew each
    // time, or fleets at ready groups would be counted once per round.
    for (int iRound = 0; iRound < _fleets.GetCount() && iNeed > 0; ++iRound)
    {
        iReserved = 0;
        CUnit* pBest = nullptr;
        float fBest = 10000000.0f;
        std::int32_t iTake = 0;
        for (CUnit* pFleet : _fleets)
        {
            if (IsAtReadyEmbarkGroup(*pFleet))
            {
                iReserved += pFleet->GetNumTransports();
                continue;
            }
            if (pFleet->IsMoving() || IsCarrying(*pFleet) || IsArmyBoarding(*pFleet))
                continue;
            const float fDistance = NavalDistance(LocationId(*pFleet), group._iProvince);
            if (fDistance < fBest)
            {
                fBest = fDistance;
                pBest = pFleet;
                iTake = std::min(iNeed, static_cast<std::int32_t>(Regiments(*pFleet)));
            }
        }
        if (pBest == nullptr || pBest->IsMoving())
            break;
        // Only what is needed sails: if 5 are wanted from a fleet of 8 transports, 3 are split off
        // first.
        if (iTake < pBest->GetNumTransports())
            SplitOffTransports(pBest, pBest->GetNumTransports() - iTake);
        // The split ships still count until their transfer executes: what sails is what is left.
        const std::int32_t iSailing = std::min(iTake, static_cast<std::int32_t>(pBest->GetNumTransports()));
        group._iComing += iSailing;
        iNeed -= iSailing;
        if (SailFleet(pBest, group._iProvince) != _SEND_ORDERED_)
            break;
    }
    // Still short after counting the transports that lie at ready groups: the group waits for
    // another day.
    if (iNeed - iReserved >= 1)
        return;
    // The fleet sails once more than a third of the ready regiments have transports on the spot.
    // With 12 ready the third is 4. Having 4 present and 9 coming means waiting, 4 present and no
    // others coming means cancelling, and 5 present means loading now.
    const std::int32_t iThird = group._iReady / 3;
    if (group._iComing != group._iPresent && group._iPresent <= iThird)
        return;
    if (group._iPresent < iThird + 1)
    {
        CancelGroup(group);
        return;
    }
    LoadAndSail(group);
    group._bRemove = true;
}

void CAIPlanTransport::PositionFleets()
{
    for (CUnit* pFleet : CAIUnitWalk(_fleets))
    {
        // Looked up again because a fleet can leave the list during the walk. Those in battle are
        // left alone.
        if (pFleet->IsInBattle() || _fleets.Find(pFleet) == nullptr)
            continue;
        std::int32_t iAt = 0;
        // Booked where it enters next, not where it is, so the zone being left doesn't rely on it.
        if (pFleet->IsMoving())
            iAt = NextProvinceId(*pFleet);
        else if (pFleet->GetNumTransports() == 0)
        {
            // Warships without transports join the transports and are booked nowhere, as they can
            // carry nobody.
            SailFleet(pFleet, FindTransportGatheringPoint());
            continue;
        }
        else if (IsInPort(*pFleet))
        {
            // Stays in port for repair, for a group about to load, or with an army aboard. Any
            // other fleet puts out and is booked for the sea zone at once, ahead of its arrival.
            if (NeedsPort(pFleet) || IsAtReadyEmbarkGroup(*pFleet) || IsCarrying(*pFleet))
                continue;
            iAt = GetAdjacentSeaZone(LocationId(*pFleet));
            if (iAt <= 0)
                continue;
            SailFleet(pFleet, iAt);
        }
        else
        {
            if (NeedsPort(pFleet))
            {
                SailFleet(pFleet, FindPort(*pFleet));
                continue;
            }
            iAt = LocationId(*pFleet);
        }
        LoadOf(iAt)._iTransports += pFleet->GetNumTransports();
    }
}

void CAIPlanTransport::PlanArmies()
{
    // Noted before the walk: planning one army can hand back others, and IsHeldSince compares
    // against this figure to pass over those that have left.
    const std::uint64_t iCopied = _iArmyChanges;
    for (CUnit* pArmy : CAIUnitWalk(_armies))
    {
        if (IsHeldSince(pArmy, iCopied))
            PlanArmy(pArmy);
    }
}

void CAIPlanTransport::PlanArmy(CUnit* pArmy)
{
    const CCountry* pOwn = PeekCountry(_tag);
    CArmy* pAsArmy = pArmy->AsArmy();
    if (pOwn == nullptr || pAsArmy == nullptr)
        return;
    const CProvince* pTarget = Province(pAsArmy->GetPlannedTarget());
    if (pTarget != nullptr)
    {
        const CCountryTag& controller = pTarget->GetControllerTag();
        // An ally holds the target and the group needs no help even if this army is taken away. A
        // need of -6 and an army of 4 give -2, so it goes back; a need of -3 gives 1 and it
        // carries on.
        if (IsRealTag(controller) && controller != _tag && IsAllied(*pOwn, controller)
            && GetKing()->GetInvasionNeed(pTarget->GetProvinceGroup()) + Regiments(*pArmy) <= 0)
        {
            HandBack(pArmy);
            return;
        }
    }
    if (CNavy* pCarrier = pAsArmy->GetTransport())
    {
        if (pArmy->IsInBattle() || pArmy->IsMoving())
            return;
        const std::int32_t iZone = GetAdjacentSeaZone(GetArmyGoal(*pArmy));
        if (iZone <= 0 || pCarrier->IsMoving())
            return;
        if (LocationId(*pCarrier) == iZone)
        {
            CProvince* pGoal = Province(GetArmyGoal(*pArmy));
            if (pGoal == nullptr)
                return;
            if (AtWar(pOwn, pGoal->GetControllerTag()))
            {
                // An enemy shore is attacked only with more regiments than stand there: 6 against
                // 6 is not enough, and the army goes back to the king. A shore not in enemy hands
                // is entered without a count.
                if (EnemyRegimentsIn(*pGoal, pOwn) < CarriedInvasionRegiments(*pArmy))
                {
                    _bMovedArmy = true;
                    MoveUnitTo(pArmy, pGoal, 0);
                }
                else
                    HandBack(pArmy);
            }
            else
            {
                _bMovedArmy = true;
                MoveUnitTo(pArmy, pGoal, 0);
            }
        }
        else if (!IsCarryingMovingArmy(*pCarrier))
            SailFleet(pCarrier, iZone);
        return;
    }
    if (pArmy->IsRetreating())
    {
        HandBack(pArmy);
        return;
    }
    // Arrived at its staging province, the army waits for PlanEmbarkGroup to load the whole group
    // and isn't booked for the zone here.
    if (pAsArmy->GetPlannedStaging() > 0 && LocationId(*pArmy) == pAsArmy->GetPlannedStaging())
        return;
    const std::int32_t iGoal = GetArmyGoal(*pArmy);
    CProvince* pGoal = Province(iGoal);
    const CProvince* pHere = pArmy->GetLocation();
    if (pHere == nullptr)
        return;
    // Goal and army share a province group, so it goes by land. If the order works, the army is
    // moving from here on and falls under the next test.
    if (!pArmy->IsMoving() && pGoal != nullptr && pHere->GetProvinceGroup() != nullptr && pHere->GetProvinceGroup() == pGoal->GetProvinceGroup())
        MoveUnitTo(pArmy, pGoal, 0);
    std::int32_t iCoast = 0;
    if (pArmy->IsMoving())
    {
        const CProvince* pNext = pArmy->GetNextProvince();
        // On the march and not about to enter coastal land, so it needs no transport yet.
        if (pNext == nullptr || !pNext->IsLand() || GetAdjacentSeaZone(pNext->GetId()) < 1)
            return;
        iCoast = pNext->GetId();
    }
    // The goal's sea only for an army at rest: a moving one goes on by its next province.
    else if (GetAdjacentSeaZone(iGoal) <= 0 || GetAdjacentSeaZone(pHere->GetId()) > 0)
        iCoast = pHere->GetId();
    else
    {
        const CProvinceGroup* pGroup = pHere->GetProvinceGroup();
        if (pGroup == nullptr)
        {
            HandBack(pArmy);
            return;
        }
        std::vector<const CProvinceGroup*> apGroups{pGroup};
        for (const SProvinceGroupLink& link : pGroup->GetLinks())
        {
            const CProvinceGroup* pOther = link._pGroup;
            // Linked groups widen the search for a coast. Whether the army may enter one is judged
            // by its first province alone.
            if (pOther != nullptr && !pOther->GetMembers().empty() && pArmy->CanEnter(pOther->GetMembers().front()))
                apGroups.push_back(pOther);
        }
        float fBest = 100000.0f;
        CProvince* pBest = nullptr;
        for (const CProvinceGroup* pCandidateGroup : apGroups)
        {
            for (CProvince* pProvince : pCandidateGroup->GetMembers())
            {
                // The nearest coast: the sea is looked for only beside a province nearer than
                // the best, the distance being the cheaper question.
                const float fDistance = MapDistance(*pHere, *pProvince);
                if (!(fDistance < fBest) || GetAdjacentSeaZone(pProvince->GetId()) < 1)
                    continue;
                fBest = fDistance;
                pBest = pProvince;
            }
        }
        if (pBest == nullptr)
        {
            HandBack(pArmy);
            return;
        }
        _bMovedArmy = true;
        if (MoveUnitTo(pArmy, pBest, 0) != _SEND_ORDERED_)
        {
            HandBack(pArmy);
            return;
        }
        // Booked for the coast it is marching to, so transports can gather there before it
        // arrives.
        iCoast = pBest->GetId();
    }
    const std::int32_t iFrom = GetAdjacentSeaZone(iCoast);
    if (iFrom < 1)
    {
        HandBack(pArmy);
        return;
    }
    LoadOf(iFrom)._iWaiting += Regiments(*pArmy);
}

void CAIPlanTransport::RelieveShortSeaZones()
{
    for (std::size_t i = 0; i < _seaZoneLoads.size(); ++i)
    {
        if (_seaZoneLoads[i]._iTransports >= _seaZoneLoads[i]._iWaiting)
            continue;
        // A zone with 9 regiments waiting and 4 transports is 5 short. The loop gives each short
        // zone at most one fleet a day.
        const std::int32_t iShort = _seaZoneLoads[i]._iWaiting - _seaZoneLoads[i]._iTransports;
        const std::int32_t iZone = _seaZoneLoads[i]._iSeaZone;
        CUnit* pBest = nullptr;
        std::size_t iFrom = 0;
        float fBest = 10000000.0f;
        std::int32_t iTake = 0;
        for (CUnit* pFleet : _fleets)
        {
            // The pure tests, the cheap ones first; the port test, which may hand an army
            // back, last as ever.
            if (pFleet->IsMoving() || IsCarrying(*pFleet) || LocationId(*pFleet) == iZone)
                continue;
            SSeaZoneLoad* pOther = FindLoad(LocationId(*pFleet));
            if (pOther == nullptr)
                continue;
            // What the fleet's whole zone can spare, not the fleet alone, so that its own waiting
            // regiments are not robbed.
            const std::int32_t iSpare = pOther->_iTransports - pOther->_iWaiting;
            if (iSpare <= 0 || IsArmyBoarding(*pFleet) || NeedsPort(pFleet))
                continue;
            float fDistance = NavalDistance(LocationId(*pFleet), iZone);
            // A zone that can cover the whole shortage counts as half as far: at distance 100 it
            // is rated 50 and beats a partial helper at 60.
            if (iSpare >= iShort)
                fDistance *= 0.5f;
            if (fDistance < fBest)
            {
                fBest = fDistance;
                pBest = pFleet;
                iTake = std::min(iSpare, iShort);
                iFrom = static_cast<std::size_t>(pOther - _seaZoneLoads.data());
            }
        }
        if (pBest == nullptr)
            continue;
        if (iTake < pBest->GetNumTransports())
            SplitOffTransports(pBest, pBest->GetNumTransports() - iTake);
        const std::int32_t iSailing = std::min(iTake, static_cast<std::int32_t>(pBest->GetNumTransports()));
        // Both zones are corrected at once, so the zones later in the loop don't count the same
        // transports again.
        _seaZoneLoads[i]._iTransports += iSailing;
        _seaZoneLoads[iFrom]._iTransports -= iSailing;
        SailFleet(pBest, iZone);
    }
}

void CAIPlanTransport::BoardArmies()
{
    const std::uint64_t iCopied = _iArmyChanges;
    for (CUnit* pArmy : CAIUnitWalk(_armies))
    {
        CArmy* pAsArmy = pArmy->AsArmy();
        if (!IsHeldSince(pArmy, iCopied) || pAsArmy == nullptr || pArmy->IsMoving() || pAsArmy->GetTransport() != nullptr || pArmy->IsInBattle()
            || pArmy->IsRetreating())
            continue;
        const std::int32_t iHere = LocationId(*pArmy);
        if (iHere == pAsArmy->GetPlannedTarget())
        {
            HandBack(pArmy);
            continue;
        }
        if (pAsArmy->GetPlannedStaging() > 0)
        {
            // Embark groups are loaded together by LoadAndSail, so an army at its staging province
            // is not put aboard singly. One that isn't there and has sunk below half morale is
            // given up.
            if (iHere == pAsArmy->GetPlannedStaging())
                continue;
            if (pArmy->GetAverageMorale() < CFixedPoint(0.5f))
            {
                HandBack(pArmy);
                continue;
            }
        }
        const std::int32_t iZone = GetAdjacentSeaZone(iHere);
        if (iZone < 1)
        {
            HandBack(pArmy);
            continue;
        }
        const SSeaZoneLoad* pLoad = FindLoad(iZone);
        const std::int32_t iTransports = pLoad != nullptr ? pLoad->_iTransports : 0;
        // Cut to what the zone can lift: of 7 regiments with 4 transports, the last 3 go to a new
        // army with the same errand, which follows once it exists. With no transports at all
        // nothing is split and the army waits.
        if (iTransports > 0 && iTransports < Regiments(*pArmy))
        {
            const CId id = RequestNewArmy(iHere);
            _pendingArmies.push_back(SPendingArmy{id, pAsArmy->GetPlannedStaging(), pAsArmy->GetPlannedTarget(), pAsArmy->IsPlannedInvasion(), GetGameDate()});
            MoveLastRegiments(*GetKing(), *pArmy, id, Regiments(*pArmy) - iTransports);
        }
        if (Regiments(*pArmy) > iTransports)
            continue;
        const std::int32_t iGoal = GetArmyGoal(*pArmy);
        for (CUnit* pFleet : _fleets)
        {
            const CNavy* pNavy = pFleet->AsNavy();
            if (pFleet->IsMoving() || LocationId(*pFleet) != iZone || pNavy == nullptr || !pNavy->CanCarry(pAsArmy))
                continue;
            bool bConflict = false;
            for (const CUnit* pOther : _armies)
            {
                if (pOther == pArmy || !pOther->IsMoving())
                    continue;
                // Armies going aboard in one zone together must share a goal, since a fleet can
                // sail to one place only. Another army entering the zone, or moving from this very
                // fleet, with a different goal rules the fleet out for now.
                if ((NextProvinceId(*pOther) == iZone || CarrierOf(*pOther) == pNavy) && GetArmyGoal(*pOther) != iGoal)
                    bConflict = true;
            }
            if (bConflict)
                continue;
            _bMovedArmy = true;
            // The order is to enter the sea zone; it names no fleet.
            MoveUnitTo(pArmy, pFleet->GetLocation(), 0);
            break;
        }
    }
}

void CAIPlanTransport::SendIdleFleetsToPort()
{
    for (CUnit* pFleet : CAIUnitWalk(_fleets))
    {
        // The pure tests, the cheap ones first; the port test, which may hand an army back,
        // last as ever.
        if (pFleet->IsInBattle() || pFleet->IsMoving() || IsCarrying(*pFleet))
            continue;
        const SSeaZoneLoad* pLoad = FindLoad(LocationId(*pFleet));
        // Only a surplus goes home: the zone must have more transports than waiting regiments, and
        // no army may be on its way aboard. A fleet in a province without a record is passed over.
        if (pLoad == nullptr || pLoad->_iTransports <= pLoad->_iWaiting || IsArmyBoarding(*pFleet) || IsCarryingMovingArmy(*pFleet)
            || NeedsPort(pFleet))
            continue;
        SailFleet(pFleet, FindPort(*pFleet));
    }
}

void CAIPlanTransport::LoadAndSail(SEmbarkGroup& group)
{
    std::vector<CUnit*> apSorted;
    std::vector<float> afKeys;
    for (CUnit* pArmy : CAIUnitWalk(_armies))
    {
        const CArmy* pAsArmy = pArmy->AsArmy();
        if (pAsArmy == nullptr || pAsArmy->GetPlannedStaging() != group._iProvince)
            continue;
        if (LocationId(*pArmy) != group._iProvince)
        {
            // The group sails without its stragglers, which go back to the king.
            HandBack(pArmy);
            continue;
        }
        float fSum = 0.0f;
        for (const CSubUnit* pRegiment : pArmy->GetPlannedSubUnits())
            fSum += static_cast<float>(pRegiment->GetStrength().ToDouble());
        const int iCount = Regiments(*pArmy);
        // The mean strength with its sign turned, sorted upwards, puts the strongest army first:
        // 0.9 gives -0.9 and comes before 0.6 with -0.6. Equal keys keep their order, and an army
        // with no regiments comes last with 0.
        const float fKey = iCount > 0 ? -fSum / static_cast<float>(iCount) : 0.0f;
        std::size_t iAt = 0;
        while (iAt < afKeys.size() && !(afKeys[iAt] > fKey))
            ++iAt;
        apSorted.insert(apSorted.begin() + static_cast<std::ptrdiff_t>(iAt), pArmy);
        afKeys.insert(afKeys.begin() + static_cast<std::ptrdiff_t>(iAt), fKey);
    }
    if (apSorted.empty())
        return;
    const std::int32_t iTarget = apSorted.back()->AsArmy()->GetPlannedTarget();
    // Pieces of three.
    for (CUnit* pArmy : std::vector<CUnit*>(apSorted))
    {
        if (Regiments(*pArmy) <= 3)
            continue;
        // Counted here: outside the day's planning lists a move changes no count at once.
        int iLeft = Regiments(*pArmy);
        for (CUnit* pOther : _armies)
        {
            if (pOther == pArmy || pOther->GetLocation() != pArmy->GetLocation())
                continue;
            // Small armies in the same place are filled up to three first, and only then are new
            // ones ordered. An army of 8 beside one of 1 gives it min(2, 5) = 2 and has 6 left; a
            // new army takes 3 and 3 remain.
            const int iTop = std::min(3 - Regiments(*pOther), iLeft - 3);
            if (iTop > 0)
            {
                MoveLastRegiments(*GetKing(), *pArmy, pOther->GetId(), iTop);
                iLeft -= iTop;
            }
        }
        const CArmy* pAsArmy = pArmy->AsArmy();
        while (iLeft > 3)
        {
            const CId id = RequestNewArmy(LocationId(*pArmy));
            _pendingArmies.push_back(SPendingArmy{id, pAsArmy->GetPlannedStaging(), pAsArmy->GetPlannedTarget(), pAsArmy->IsPlannedInvasion(), GetGameDate()});
            const int iMove = std::min(3, iLeft - 3);
            MoveLastRegiments(*GetKing(), *pArmy, id, iMove);
            iLeft -= iMove;
        }
    }
    // Landing provinces.
    std::vector<CProvince*> apChosen;
    const CProvince* pTarget = Province(iTarget);
    const CProvinceGroup* pTargetGroup = pTarget != nullptr ? pTarget->GetProvinceGroup() : nullptr;
    // At most five landing places, and no more than there are armies to land.
    const std::size_t iWanted = std::min<std::size_t>(apSorted.size(), 5);
    while (pTargetGroup != nullptr && apChosen.size() < iWanted)
    {
        CProvince* pBest = nullptr;
        float fBest = -100000.0f;
        for (CProvince* pProvince : pTargetGroup->GetMembers())
        {
            const CProvinceTemplate* pTemplate = pProvince->GetTemplate();
            if (pTemplate == nullptr || !pTemplate->IsCoastalLand() || std::find(apChosen.begin(), apChosen.end(), pProvince) != apChosen.end()
                || GetAdjacentSeaZone(pProvince->GetId()) < 1 || !pProvince->HasPort())
                continue;
            float fScore = 0.0f;
            // The target leads with 100, its neighbours get 50 and neighbours of a place already
            // chosen 25, each less half the combat value of the armies there, whoever owns them. A
            // target defended by 180 scores 10, so an empty neighbour with 50 is picked before it.
            if (pProvince == pTarget)
                fScore = 100.0f;
            else if (pTemplate->IsNeighbour(iTarget))
                fScore = 50.0f;
            else if (std::any_of(apChosen.begin(), apChosen.end(), [pTemplate](const CProvince* pChosen) { return pTemplate->IsNeighbour(pChosen->GetId()); }))
                fScore = 25.0f;
            for (const CUnit* pUnit : pProvince->GetUnits())
            {
                if (!pUnit->IsArmy())
                    continue;
                for (const CSubUnit* pRegiment : pUnit->GetPlannedSubUnits())
                    fScore -= 0.5f * static_cast<float>(pRegiment->GetCombatValue(false, false).ToDouble());
            }
            if (fScore > fBest)
            {
                fBest = fScore;
                pBest = pProvince;
            }
        }
        if (pBest == nullptr)
            break;
        apChosen.push_back(pBest);
    }
    // Loading.
    std::vector<std::int32_t> aiUsed;
    for (const CProvince* pLanding : apChosen)
    {
        int iLoaded = 0;
        for (CUnit* pArmy : apSorted)
        {
            // After 100 regiments the rest go on to the next landing place.
            if (iLoaded >= 100)
                break;
            CArmy* pAsArmy = pArmy->AsArmy();
            if (pAsArmy->GetTransport() != nullptr || !IsHeld(pArmy))
                continue;
            for (CUnit* pFleet : CAIUnitWalk(_fleets))
            {
                if (pFleet->GetLocation() != pArmy->GetLocation() || pFleet->IsMoving() || IsCarrying(*pFleet))
                    continue;
                if (pFleet->GetNumTransports() > Regiments(*pArmy))
                    SplitOffTransports(pFleet, pFleet->GetNumTransports() - Regiments(*pArmy));
                if (pFleet->GetNumTransports() >= Regiments(*pArmy))
                {
                    // Written before the fleet is ordered out. If the order fails, SailFleet hands
                    // back the armies aboard and clears these fields; set afterwards, they would
                    // stick to an army the plan no longer holds.
                    pAsArmy->SetPlannedInvasion(true);
                    pAsArmy->SetPlannedTarget(pLanding->GetId());
                    pAsArmy->SetPlannedStaging(0);
                    // Each landing place is listed once, so the draw below gives them equal shares
                    // however many armies go there.
                    if (std::find(aiUsed.begin(), aiUsed.end(), pLanding->GetId()) == aiUsed.end())
                        aiUsed.push_back(pLanding->GetId());
                    SailFleet(pFleet, GetAdjacentSeaZone(pLanding->GetId()));
                    iLoaded += Regiments(*pArmy);
                    break;
                }
            }
        }
    }
    for (CUnit* pArmy : apSorted)
    {
        CArmy* pAsArmy = pArmy->AsArmy();
        // Armies left on the quay follow to a landing place already in use. If no fleet was sent
        // to any, they go back to the king.
        if (!IsHeld(pArmy) || pAsArmy->GetTransport() != nullptr)
            continue;
        if (aiUsed.empty())
        {
            HandBack(pArmy);
            continue;
        }
        const std::int32_t iCount = static_cast<std::int32_t>(aiUsed.size());
        // Scales the draw to an index: with 3 places 16000 gives 48000 / 32767 = 1, while 32767
        // would give 3 and is held to 2.
        const std::int32_t iIndex = std::min(static_cast<std::int32_t>(static_cast<std::int64_t>(GetAIRandom().Next()) * iCount / 32767), iCount - 1);
        pAsArmy->SetPlannedTarget(aiUsed[static_cast<std::size_t>(iIndex)]);
        pAsArmy->SetPlannedInvasion(true);
        // With no staging province the army forms no new group the next day; BoardArmies ships it
        // as soon as the zone has transports.
        pAsArmy->SetPlannedStaging(0);
    }
}
