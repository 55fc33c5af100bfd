// The Admiral's roster, its think cycle and the small rules its steps share.
#include "ai/aiadmiral.h"

#include "ai/aiking.h"
#include "ai/airandom.h"
#include "ai/aitally.h"
#include "ai/aiunitwalk.h"
#include "command/disbandunitcommand.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "foundation/idregistry.h"
#include "foundation/random.h"
#include "gamestate/gamestate.h"
#include "map/map.h"
#include "military/navy.h"
#include "military/subunit.h"
#include "province/province.h"
#include "province/provincegroup.h"

#include <algorithm>
#include <vector>

namespace
{
    // Without a map each distance is 0, so a nearest search then falls back on list order and the
    // repair penalty.
    float NavalDistance(std::int32_t iFrom, std::int32_t iTo)
    {
        const CMapLogic* pMap = GetMapLogic();
        return pMap != nullptr ? static_cast<float>(pMap->GetNavalDistance(iFrom, iTo).ToDouble()) : 0.0f;
    }

    // The cast is unchecked and relies on the capital group being a CProvinceGroup; null stays
    // null.
    const CProvinceGroup* CapitalGroupOf(const CCountry& country)
    {
        return static_cast<const CProvinceGroup*>(country.GetCapitalGroup());
    }

    // The capital group's main province; null without a group.
    CProvince* CapitalMainProvince(const CCountry& country)
    {
        const CProvinceGroup* pGroup = CapitalGroupOf(country);
        return pGroup != nullptr ? CAIAdmiral::ProvinceOf(pGroup->GetMainProvince()) : nullptr;
    }

    // A unit without a location does not count as at sea.
    bool IsAtSea(const CUnit& unit)
    {
        return unit.GetLocation() != nullptr && !unit.GetLocation()->IsLand();
    }

    // The nearest fleet with ships by naval distance, 10 farther for one in need of repair.
    CUnit* NearestByNavalDistance(const CAIAdmiral& admiral, const CList<CUnit*>& fleets, std::int32_t iProvince)
    {
        CUnit* pBest = nullptr;
        float fBest = 1000000.0f;
        for (CUnit* pFleet : fleets)
        {
            if (pFleet->GetNumPlannedSubUnits() < 1)
                continue;
            float fDistance = NavalDistance(iProvince, CAIAdmiral::LocationOf(*pFleet));
            if (admiral.NeedsRepair(*pFleet))
                fDistance += 10.0f;
            // Strictly nearer wins, so the earlier fleet keeps a tie. A fleet in need of repair at
            // distance 5 counts as 15 and loses to a sound one at 12.
            if (fDistance < fBest)
            {
                fBest = fDistance;
                pBest = pFleet;
            }
        }
        return pBest;
    }
}

CAIAdmiral::CAIAdmiral(CAIKing* pKing) : CAIAgent(pKing) {}

// Accepts ids from 1 to the province count less one. Id 0, which LocationOf gives for a unit
// without a location, answers null, so callers have to test the result.
CProvince* CAIAdmiral::ProvinceOf(std::int32_t iProvince)
{
    const CGameState& state = GetGameState();
    return iProvince > 0 && iProvince < state.GetProvinceCount() ? state.GetProvince(iProvince) : nullptr;
}

std::int32_t CAIAdmiral::LocationOf(const CUnit& unit)
{
    return unit.GetLocation() != nullptr ? unit.GetLocation()->GetId() : 0;
}

void CAIAdmiral::SpawnChildren()
{
    _bActive = true;
    _iWantedWarFleets = 0;
    _iWantedBlockadeFleets = 0;
    _iWantedFleetSize = 1;
    _iSpareShips = 0;
    _pBoundForDepot = nullptr;
    UpdateHomePorts();
    UpdateBlockadeTargets();
    UpdateFleetSizes();
    Subscribe(_EVENT_NAVY_ARRIVED_, false);
    // Brings the first Think sooner than the usual countdown does.
    SetThinkCountdown(1);
}

void CAIAdmiral::DetachChildren()
{
    // Pairs with the Subscribe in SpawnChildren.
    Unsubscribe(_EVENT_NAVY_ARRIVED_);
    CAIAgent::DetachChildren();
}

bool CAIAdmiral::TakeArmy(CUnit* pArmy)
{
    return GetKing()->TakeArmy(pArmy);
}

// Puts the fleet into one role list: depot, transport or war. An inactive Admiral refuses it and
// changes nothing. Blockade fleets are not chosen here.
bool CAIAdmiral::TakeFleet(CUnit* pNavy)
{
    if (!IsActive())
        return false;
    AddUnit(pNavy);
    // Filed once, whatever it was before.
    UnfileFleet(pNavy);
    const std::int32_t iProvince = LocationOf(*pNavy);
    // The fleet has to be unfiled before this test; a depot still in _depots would be found by
    // HasDepotAt and refiled as a war fleet. The first shipless fleet in a home port becomes its
    // depot, and a second one there goes to the war fleets.
    if (IsInHomePort(*pNavy) && !HasDepotAt(iProvince) && pNavy->GetNumPlannedSubUnits() == 0)
        _depots.AddTail(pNavy);
    else if (HasTransportShip(*pNavy))
        _transportFleets.AddTail(pNavy);
    else
        _warFleets.AddTail(pNavy);
    return true;
}

void CAIAdmiral::ReleaseFleet(CUnit* pNavy)
{
    UnlinkFromList(&_fleets, pNavy);
    UnfileFleet(pNavy);
}

// Tries all four role lists, so callers need not know the fleet's role. _fleets is left alone,
// which lets TakeFleet use this for refiling.
void CAIAdmiral::UnfileFleet(CUnit* pNavy)
{
    UnlinkFromList(&_depots, pNavy);
    UnlinkFromList(&_warFleets, pNavy);
    UnlinkFromList(&_blockadeFleets, pNavy);
    UnlinkFromList(&_transportFleets, pNavy);
    // Held elsewhere, merged or gone: no longer on its way to be merged here.
    if (_pBoundForDepot == pNavy)
        _pBoundForDepot = nullptr;
}

// Runs one planning round and sets the countdown to the next. The steps share the list of orders
// given in this round, so an earlier step has first call on a fleet.
void CAIAdmiral::Think()
{
    if (!IsActive())
        return;
    const CCountry* pCountry = PeekCountry(_tag);
    int iShips = 0;
    for (const CUnit* pFleet : _fleets)
        iShips += pFleet->GetNumSubUnits();
    // With no connected port, no navy or no ships there is nothing to plan, so the next look comes
    // only after 30.
    if (pCountry == nullptr || pCountry->GetConnectedPortCount() < 1 || !(pCountry->GetNavySize() > CFixedPoint(0)) || iShips < 1)
    {
        SetThinkCountdown(30);
        return;
    }
    // Has to be matched by EndOrders below, so no step in between may return from Think.
    BeginOrders();
    UpdateHomePorts();
    // Needs the home ports just refreshed, as it picks its destinations from them.
    LeaveForeignPorts();
    if (!_aHomePorts.empty())
    {
        // Targets are rebuilt when there are none, or when the draw leaves remainder 12 out of 20.
        // The draw is skipped for an empty list, so reordering the two tests would change the
        // sequence of random numbers.
        if (_aBlockadeTargets.empty() || GetAIRandom().Next() % 20 == 12)
            UpdateBlockadeTargets();
        UpdateFleetSizes();
        ManageDepots();
        AssignBlockades();
        ManageBlockadeFleets();
        BalanceWarFleets();
        ManageWarFleets();
        // Comes last so that it sends only fleets that no earlier step has ordered.
        SendFleetsHome();
    }
    EndOrders();
    // A draw of 7 gives 2 + 3 = 5.
    SetThinkCountdown(2 + GetAIRandom().Next() % 4);
}

// Leaves at most one home port: the port province of the capital group with the highest base tax.
// Without a country or a connected port the old list stays; without a capital group it ends up
// empty.
void CAIAdmiral::UpdateHomePorts()
{
    const CCountry* pCountry = PeekCountry(_tag);
    if (pCountry == nullptr || pCountry->GetConnectedPortCount() < 1)
        return;
    _aHomePorts.clear();
    const CProvinceGroup* pGroup = CapitalGroupOf(*pCountry);
    if (pGroup == nullptr)
        return;
    const CProvince* pBest = nullptr;
    int iBest = 0;
    for (const CProvince* pProvince : pGroup->GetMembers())
    {
        if (!pProvince->HasPort())
            continue;
        const int iTax = pProvince->GetBaseTax().ToInt();
        // Taxes are compared as whole numbers and must exceed 0, so a port whose tax converts to 0
        // is not taken. Among equals the first member stays.
        if (iTax > iBest)
        {
            iBest = iTax;
            pBest = pProvince;
        }
    }
    if (pBest != nullptr)
        _aHomePorts.push_back(pBest->GetId());
}

// Answers 0 when there is no home port. Callers can pass that on, since OrderFleet refuses a
// province that does not resolve.
std::int32_t CAIAdmiral::GetHomePortFor(const CUnit& fleet) const
{
    if (_aHomePorts.empty())
        return 0;
    if (_aHomePorts.size() == 1 || fleet.GetLocation() == nullptr)
        return _aHomePorts.front();
    // Stays the answer if none of the ids resolves to a province.
    std::int32_t iBest = _aHomePorts.front();
    int iBestDistance = 0;
    bool bFirst = true;
    for (std::int32_t iPort : _aHomePorts)
    {
        const CProvince* pPort = ProvinceOf(iPort);
        if (pPort == nullptr)
            continue;
        // The fraction is cut off, so distances of 4.8 and 4.2 tie at 4 and the earlier port
        // stays.
        const int iDistance = static_cast<int>(MapDistance(*fleet.GetLocation(), *pPort));
        if (bFirst || iDistance < iBestDistance)
        {
            bFirst = false;
            iBestDistance = iDistance;
            iBest = iPort;
        }
    }
    return iBest;
}

bool CAIAdmiral::IsInHomePort(const CUnit& fleet) const
{
    return std::find(_aHomePorts.begin(), _aHomePorts.end(), LocationOf(fleet)) != _aHomePorts.end();
}

// Prefers a depot with planned ships; otherwise the first empty one at the province, or null.
CUnit* CAIAdmiral::FindDepotAt(std::int32_t iProvince) const
{
    CUnit* pFirst = nullptr;
    for (CUnit* pDepot : _depots)
    {
        if (LocationOf(*pDepot) != iProvince)
            continue;
        if (pDepot->GetNumPlannedSubUnits() > 0)
            return pDepot;
        if (pFirst == nullptr)
            pFirst = pDepot;
    }
    return pFirst;
}

bool CAIAdmiral::HasDepotAt(std::int32_t iProvince) const
{
    return std::any_of(_depots.begin(), _depots.end(), [iProvince](const CUnit* pDepot) { return LocationOf(*pDepot) == iProvince; });
}

bool CAIAdmiral::HasTransportShip(const CUnit& fleet)
{
    const CList<CSubUnit*>& ships = fleet.GetPlannedSubUnits();
    return std::any_of(ships.begin(), ships.end(), [](const CSubUnit* pShip) { return pShip->IsTransport(); });
}

// True for 2, 3 or 4 planned ships.
bool CAIAdmiral::IsBlockadeSized(const CUnit& fleet)
{
    const int iShips = fleet.GetNumPlannedSubUnits();
    return iShips >= 2 && iShips < 5;
}

bool CAIAdmiral::NeedsRepair(const CUnit& fleet) const
{
    const CCountry* pCountry = PeekCountry(_tag);
    const CFixedPoint fMorale = pCountry != nullptr ? pCountry->GetNavalMorale() * CFixedPoint(0.75f) : CFixedPoint(0);
    for (const CSubUnit* pShip : fleet.GetPlannedSubUnits())
    {
        if (pShip->GetMorale() < fMorale || pShip->GetStrength() < CFixedPoint(0.75f))
            return true;
    }
    return false;
}

// Takes land distance from any controlled province, with or without a port, unlike FindRefugePort.
// The capital group's main province stands in when the start is unknown or nothing is controlled,
// and the result may be null.
CProvince* CAIAdmiral::FindNearestControlledProvince(std::int32_t iProvince) const
{
    const CCountry* pCountry = PeekCountry(_tag);
    if (pCountry == nullptr)
        return nullptr;
    const CProvince* pFrom = ProvinceOf(iProvince);
    if (pCountry->GetControlledProvinces().empty() || pFrom == nullptr)
        return CapitalMainProvince(*pCountry);
    CProvince* pBest = nullptr;
    float fBest = 1000000000.0f;
    for (int iControlled : pCountry->GetControlledProvinces())
    {
        CProvince* pProvince = ProvinceOf(iControlled);
        if (pProvince == nullptr)
            continue;
        const float fDistance = MapDistance(*pFrom, *pProvince);
        if (fDistance < fBest)
        {
            fBest = fDistance;
            pBest = pProvince;
        }
    }
    return pBest;
}

// Tries three answers in turn: the province itself when the country controls it, the nearest
// controlled port, then the capital group's main province. 0 means that none was found.
std::int32_t CAIAdmiral::FindRefugePort(std::int32_t iProvince) const
{
    const CCountry* pCountry = PeekCountry(_tag);
    const CProvince* pFrom = ProvinceOf(iProvince);
    if (pCountry == nullptr)
        return 0;
    if (pFrom != nullptr && pFrom->GetControllerTag() == _tag)
        return iProvince;
    std::int32_t iBest = 0;
    int iBestDistance = 99999999;
    if (pFrom != nullptr)
    {
        for (int iControlled : pCountry->GetControlledProvinces())
        {
            const CProvince* pProvince = ProvinceOf(iControlled);
            if (pProvince == nullptr || !pProvince->HasPort())
                continue;
            const float fDistance = MapDistance(*pFrom, *pProvince);
            // The best is kept as a whole number; a candidate must be strictly nearer than it.
            if (fDistance < static_cast<float>(iBestDistance))
            {
                // A best of 10.6 is kept as 10, so a later port at 10.3 does not replace it but
                // one at 9.9 does.
                iBestDistance = static_cast<int>(fDistance);
                iBest = pProvince->GetId();
            }
        }
    }
    if (iBest != 0)
        return iBest;
    const CProvince* pMain = CapitalMainProvince(*pCountry);
    return pMain != nullptr ? pMain->GetId() : 0;
}

void CAIAdmiral::LeaveForeignPorts()
{
    if (_aHomePorts.empty())
        return;
    for (CUnit* pFleet : CAIUnitWalk(_fleets))
    {
        const CProvince* pLocation = pFleet->GetLocation();
        if (IsUnderWay(*pFleet) || pLocation == nullptr || !pLocation->IsLand() || !pLocation->GetOwnerTag().NamesCountry())
            continue;
        // Only a fleet that may not enter the very province it lies in has to go; one with access
        // stays in the foreign port.
        if (!pFleet->CanEnter(pLocation))
        {
            const std::int32_t iPort = GetHomePortFor(*pFleet);
            if (iPort != 0)
                OrderFleet(pFleet, iPort);
        }
    }
}

// Looks only at idle fleets at sea and out of battle. Those in need of repair, with a transport
// ship or carrying troops go to a home port, very weak ones to the nearest controlled province,
// and the rest stay out.
void CAIAdmiral::SendFleetsHome()
{
    const CCountry* pCountry = PeekCountry(_tag);
    if (pCountry == nullptr || pCountry->GetConnectedPortCount() < 1)
        return;
    for (CUnit* pFleet : CAIUnitWalk(_fleets))
    {
        if (IsUnderWay(*pFleet) || pFleet->IsInBattle() || !IsAtSea(*pFleet))
            continue;
        if (!NeedsRepair(*pFleet))
        {
            // The limit grows with the planned ships: for 10 ships it is a strength of 4.
            if (pFleet->GetStrength() < CFixedPoint(0.4f) * CFixedPoint(pFleet->GetNumPlannedSubUnits()))
            {
                OrderFleet(pFleet, FindNearestControlledProvince(LocationOf(*pFleet)));
                continue;
            }
            const CNavy* pNavy = pFleet->AsNavy();
            if (!HasTransportShip(*pFleet) && (pNavy == nullptr || !pNavy->IsTransporting()))
                continue;
        }
        OrderFleet(pFleet, GetHomePortFor(*pFleet));
    }
}

// A blockade fleet is taken even when a war fleet lies nearer; war fleets are searched only if no
// blockade fleet has ships.
CUnit* CAIAdmiral::FindFleetNear(std::int32_t iProvince)
{
    if (CUnit* pFleet = NearestByNavalDistance(*this, _blockadeFleets, iProvince))
        return pFleet;
    return FindWarFleetNear(iProvince);
}

CUnit* CAIAdmiral::FindWarFleetNear(std::int32_t iProvince)
{
    return NearestByNavalDistance(*this, _warFleets, iProvince);
}

// Rounds can nest: only the outermost begin and end clear the list, so an inner pair keeps the
// orders already noted.
void CAIAdmiral::BeginOrders()
{
    if (_iOrderRounds++ == 0)
        _aOrdered.clear();
}

void CAIAdmiral::EndOrders()
{
    if (--_iOrderRounds == 0)
        _aOrdered.clear();
}

// Gives a fleet at most one order per round, and answers true only if the move was really ordered.
bool CAIAdmiral::OrderFleet(CUnit* pFleet, CProvince* pTarget)
{
    if (pFleet == nullptr || pTarget == nullptr || WasOrdered(pFleet))
        return false;
    // A failed move is not noted, so a later step may still order this fleet.
    if (MoveUnitTo(pFleet, pTarget, 0) != _SEND_ORDERED_)
        return false;
    // Outside a round nothing is noted, because no EndOrders would clear the entry.
    if (_iOrderRounds > 0)
        _aOrdered.push_back(SOrder{pFleet, pTarget});
    return true;
}

bool CAIAdmiral::OrderFleet(CUnit* pFleet, std::int32_t iProvince)
{
    return OrderFleet(pFleet, ProvinceOf(iProvince));
}

bool CAIAdmiral::WasOrdered(const CUnit* pFleet) const
{
    return std::any_of(_aOrdered.begin(), _aOrdered.end(), [pFleet](const SOrder& order) { return order._pFleet == pFleet; });
}

// Orders of the current round count as movement even if the unit does not report moving yet.
bool CAIAdmiral::IsUnderWay(const CUnit& fleet) const
{
    return fleet.IsMoving() || WasOrdered(&fleet);
}

// This round's order comes before the unit's own destination, which may still be the older one. An
// idle fleet answers its location, or 0 without one.
std::int32_t CAIAdmiral::DestinationOf(const CUnit& fleet) const
{
    for (const SOrder& order : _aOrdered)
    {
        if (order._pFleet == &fleet)
            return order._pTarget->GetId();
    }
    if (fleet.IsMoving() && fleet.GetDestination() != nullptr)
        return fleet.GetDestination()->GetId();
    return LocationOf(fleet);
}

void CAIAdmiral::CreateNavyAt(std::int32_t iProvince)
{
    GetKing()->OrderNewNavy(GenerateId(), iProvince);
}

void CAIAdmiral::TransferShip(CSubUnit* pShip, CUnit* pTo)
{
    GetKing()->MoveRegiment(pTo->GetId(), pShip);
}

void CAIAdmiral::MergeIntoDepot(CUnit* pFleet, CUnit* pDepot)
{
    // The fleet leaves the lists and loses its agent before the merge, so the Admiral holds no
    // pointer to a unit that the merge may use up.
    UnfileFleet(pFleet);
    UnlinkFromList(&_fleets, pFleet);
    pFleet->SetAIAgent(nullptr);
    CList<CUnit*> merged;
    merged.AddTail(pFleet);
    MergeWithUnits(pDepot, &merged, true);
}

// Only posts the command; the Admiral's lists still hold the fleet afterwards.
void CAIAdmiral::DisbandFleet(CUnit* pFleet)
{
    PostAICommand(new CDisbandUnitCommand(pFleet), true);
}

// Answers the first active transport plan among the king's children, or null.
CAIObject* CAIAdmiral::FindTransportPlan() const
{
    for (CAIObject* pChild : _pKing->GetChildren())
    {
        if (pChild->IsTransportPlan() && pChild->IsActive())
            return pChild;
    }
    return nullptr;
}
