// The Admiral's composition of its fleets: sizes, depots, escorts, blockade fleets and the
// balance of the war fleets. Ship counts are planned ships; every move of a ship is a
// transfer_subunit, every join a merge_units.
#include "ai/aiadmiral.h"

#include "ai/aiking.h"
#include "ai/aiunitwalk.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "database/unittype.h"
#include "gamestate/gamestate.h"
#include "military/navy.h"
#include "military/subunit.h"
#include "province/province.h"

#include <algorithm>
#include <vector>

namespace
{
    int CategoryOf(const CSubUnit& ship)
    {
        return ship.GetUnitType()->GetCategory();
    }

    // Each move takes a ship out of one planned list: no loop runs longer than the ships there
    // were, even should a list not change.
    int TransferBound(const CUnit& first, const CUnit& second)
    {
        return first.GetNumPlannedSubUnits() + second.GetNumPlannedSubUnits() + 1;
    }

    // The reach within which a fleet sails to a depot for the ships it lacks: squared, at
    // peace always 25 squared.
    float DepotReach(float fPower, int iWanted, bool bAtWar)
    {
        // At war the reach shrinks as the fleet gets nearer to its wanted power: wanted 10 and
        // power 3 give (0.9 - 0.3) * 6 = 3.6, returned as 12.96, while peace gives 625. The caller
        // compares the result with MapDistance directly, so the two must stay in the same unit.
        // The wanted size must not be 0; UpdateFleetSizes keeps it at 5 or more.
        const float fReach = bAtWar ? (0.9f - fPower / static_cast<float>(iWanted)) * 6.0f : 25.0f;
        return fReach * fReach;
    }
}

// Reads the planned list, so ships handed over earlier in the same think already count for their
// new fleet. A warship of a category other than the three listed raises _iWarships alone, so that
// total can exceed the sum of big, light and galleys.
CAIAdmiral::SShipCount CAIAdmiral::CountShips(const CUnit& fleet)
{
    SShipCount count;
    for (const CSubUnit* pShip : fleet.GetPlannedSubUnits())
    {
        if (pShip->IsTransport())
        {
            ++count._iTransports;
            continue;
        }
        ++count._iWarships;
        switch (CategoryOf(*pShip))
        {
        case CUnitType::_TYPE_BIG_SHIP_:
            ++count._iBig;
            break;
        case CUnitType::_TYPE_LIGHT_SHIP_:
            ++count._iLight;
            break;
        case CUnitType::_TYPE_GALLEY_:
            ++count._iGalleys;
            break;
        default:
            break;
        }
    }
    return count;
}

// Up to as many light ships as big ones the mix is light over big, and one or two light ships more
// still give 1. Beyond that it falls again. With 4 big ships, 2 light give 0.5, 5 give 1 and 8
// give 6 / 8 = 0.75. Galleys and transports have no part in it, so a fleet of galleys alone gets
// 0.
float CAIAdmiral::GetShipMix(const SShipCount& count)
{
    const int iBig = count._iBig;
    const int iLight = count._iLight;
    if (iBig == 0 && iLight == 0)
        return 0.0f;
    // The test above has ruled out both counts being 0, so the big count is at least 1 here and
    // the division is defined.
    if (iLight <= iBig)
        return static_cast<float>(iLight) / static_cast<float>(iBig);
    if (iLight - iBig < 2)
        return 1.0f;
    return static_cast<float>(iBig + 2) / static_cast<float>(iLight);
}

// The factor is all planned ships, transports and galleys included, though the mix looks at big
// and light ships alone: 4 big, 2 light and 4 galleys make 10 * 0.5 = 5. BalanceWarFleets ranks
// fleets by this, so one without big or light ships has power 0 and is given up first.
float CAIAdmiral::GetPower(const CUnit& fleet)
{
    return static_cast<float>(fleet.GetNumPlannedSubUnits()) * GetShipMix(fleet);
}

void CAIAdmiral::UpdateFleetSizes()
{
    _iWantedWarFleets = 1;
    // Rounded down before the 1 is added: 5 targets want 3 blockade fleets, and with no target
    // there is still one wanted.
    _iWantedBlockadeFleets = static_cast<int>(_aBlockadeTargets.size()) / 2 + 1;
    _iWantedFleetSize = 5;
    int iBig = 0;
    // This walks all navies held, depots and transport fleets too, so a big ship waiting in a
    // depot already raises the wanted size.
    for (const CUnit* pFleet : _fleets)
    {
        // While the planned ships are the real ones the fleet's kept count by category says
        // it without a look at every ship.
        if (!pFleet->IsInAIPlanning() || pFleet->IsAIListPending())
        {
            iBig += pFleet->CountSubUnitsOfCategory(CUnitType::_TYPE_BIG_SHIP_);
            continue;
        }
        for (const CSubUnit* pShip : pFleet->GetPlannedSubUnits())
        {
            if (CategoryOf(*pShip) == CUnitType::_TYPE_BIG_SHIP_)
                ++iBig;
        }
    }
    // Five big ships leave the size at 5, six make it 12. The result may pass MAX_FLEET_SIZE here,
    // as the cap comes at the end. The divisor was set to 1 above; it must not become 0.
    if (5 < iBig / _iWantedWarFleets)
        _iWantedFleetSize = 2 * (iBig / _iWantedWarFleets);
    const CCountry* pCountry = PeekCountry(_tag);
    const CGameState& state = GetGameState();
    // At peace no relation holds a war: the walk would find none.
    const bool bAtWar = pCountry != nullptr && pCountry->IsAtWar();
    // bAtWar is tested first in the loop condition because it also proves pCountry is not null for
    // the body.
    for (int i = 0; bAtWar && i < state.GetCountryCount(); ++i)
    {
        // The relation's war as the own country's byte for it says it, asked before the
        // other's state: most countries are no enemy.
        const CCountry* pOther = state.GetCountry(i);
        if (pOther == nullptr || pOther == pCountry || !pCountry->HasWarWith(pOther->GetTag().GetIndex()) || !pOther->Exists())
            continue;
        for (const CUnit* pUnit : pOther->GetUnits())
        {
            // Another country's navy counts its real ships.
            if (pUnit->IsNavy() && pUnit->GetNumSubUnits() > _iWantedFleetSize)
                _iWantedFleetSize = pUnit->GetNumSubUnits();
        }
    }
    // The cap has to follow the enemy walk, since a single large enemy navy can raise the size
    // past it.
    _iWantedFleetSize = std::min(_iWantedFleetSize, MAX_FLEET_SIZE);
}

void CAIAdmiral::ManageDepots()
{
    // Needs _iWantedFleetSize from UpdateFleetSizes. The total is a snapshot: ships moved later in
    // the think do not lower it, and both ResizeBlockadeFleets and BalanceWarFleets read it to
    // decide whether new navies are worth creating.
    _iSpareShips = 0;
    for (std::int32_t iPort : _aHomePorts)
    {
        if (!HasDepotAt(iPort))
            CreateNavyAt(iPort);
    }
    for (const CUnit* pFleet : _warFleets)
    {
        // With a wanted size of 10, a war fleet of 14 adds 4, and a depot of 3 then brings the
        // total to 7.
        if (pFleet->GetNumPlannedSubUnits() > _iWantedFleetSize)
            _iSpareShips += pFleet->GetNumPlannedSubUnits() - _iWantedFleetSize;
    }
    for (const CUnit* pDepot : _depots)
        _iSpareShips += pDepot->GetNumPlannedSubUnits();
    // Escorts are settled first. Their transfers change the depot's planned list at once, so the
    // blockade fleets are then sized from what the depot really has left.
    ManageTransportFleets();
    ResizeBlockadeFleets();
}

CSubUnit* CAIAdmiral::PickShipToTransfer(const CUnit& fleet)
{
    const CList<CSubUnit*>& ships = fleet.GetPlannedSubUnits();
    const auto* pNavy = dynamic_cast<const CNavy*>(&fleet);
    const bool bCarrying = pNavy != nullptr && pNavy->IsTransporting();
    // A navy with troops aboard keeps its transports.
    for (const CList<CSubUnit*>::CNode* pNode = ships.GetTail(); pNode != nullptr; pNode = pNode->GetPrev())
    {
        if (pNode->IsRemoved())
            continue;
        if (!bCarrying || !pNode->GetValue()->IsTransport())
            return pNode->GetValue();
    }
    return nullptr;
}

void CAIAdmiral::ManageTransportFleets()
{
    for (CUnit* pFleet : CAIUnitWalk(_transportFleets))
    {
        const CNavy* pNavy = pFleet->AsNavy();
        // A fleet with troops aboard keeps its escort as it is, but it still reaches the hand-over
        // to the plan below.
        if (pNavy != nullptr && !pNavy->IsTransporting())
        {
            const SShipCount count = CountShips(*pFleet);
            int iWarships = count._iWarships;
            // Whole division: 7 transports want 2 warships, and fewer than 3 want none, which
            // makes all warships of such a fleet surplus.
            const int iEscort = count._iTransports / 3;
            const std::int32_t iHere = LocationOf(*pFleet);
            if (iWarships > iEscort)
            {
                CUnit* pDepot = FindDepotAt(iHere);
                // Creating a navy is a queued order, so no ship moves in this pass; the surplus
                // waits until a later one finds a depot here.
                if (pDepot == nullptr)
                    CreateNavyAt(iHere);
                else if (pDepot != pFleet)
                {
                    int iExcess = iWarships - iEscort;
                    // TransferShip changes the planned list at once, so the loop runs over a copy;
                    // walking the list itself would mean walking it while it shrinks.
                    const std::vector<CSubUnit*> apShips(pFleet->GetPlannedSubUnits().begin(), pFleet->GetPlannedSubUnits().end());
                    for (CSubUnit* pShip : apShips)
                    {
                        if (iExcess <= 0)
                            break;
                        if (pShip->IsTransport())
                            continue;
                        TransferShip(pShip, pDepot);
                        --iExcess;
                    }
                }
            }
            else if (iWarships < iEscort)
            {
                CUnit* pDepot = FindDepotAt(iHere);
                if (pDepot == nullptr)
                {
                    // Without a depot here there is nothing to draw on. The fleet heads for a
                    // refuge port, unless it is already moving or was ordered in this think.
                    if (!IsUnderWay(*pFleet))
                        OrderFleet(pFleet, FindRefugePort(iHere));
                }
                else if (pDepot != pFleet)
                {
                    // Copied for the same reason, this time from the depot. If the depot runs out
                    // of warships first, the fleet simply stays short until a later pass.
                    const std::vector<CSubUnit*> apShips(pDepot->GetPlannedSubUnits().begin(), pDepot->GetPlannedSubUnits().end());
                    for (CSubUnit* pShip : apShips)
                    {
                        if (iWarships >= iEscort)
                            break;
                        if (pShip->IsTransport())
                            continue;
                        TransferShip(pShip, pFleet);
                        ++iWarships;
                    }
                }
            }
        }
        // Without a TRANSPORT plan the fleet stays filed here.
        if (_fleets.GetCount() > 1 || pFleet->GetNumPlannedSubUnits() == pFleet->GetNumTransports())
        {
            // When this is the country's sole navy it is handed over just when it consists of
            // transports, so a last navy that has warships stays with the Admiral.
            if (CAIObject* pPlan = FindTransportPlan())
                pPlan->TakeFleet(pFleet);
        }
    }
}

void CAIAdmiral::ResizeBlockadeFleets()
{
    // The navies asked for here do not enter _blockadeFleets in this method. That list is filled
    // in BalanceWarFleets, which moves surplus war fleets into it.
    if (_blockadeFleets.GetCount() < _iWantedBlockadeFleets && _iSpareShips > 0)
    {
        for (std::int32_t iPort : _aHomePorts)
            CreateNavyAt(iPort);
    }
    for (CUnit* pFleet : CAIUnitWalk(_blockadeFleets))
    {
        CUnit* pDepot = FindDepotAt(GetHomePortFor(*pFleet));
        if (pDepot == nullptr)
            continue;
        // Ships change hands only where fleet and depot stand together. A fleet of the wrong size
        // is sent to the depot and resized in a later pass, while one of the right size stays
        // where it is.
        if (pDepot->GetLocation() != pFleet->GetLocation())
        {
            if (!IsBlockadeSized(*pFleet) && !IsUnderWay(*pFleet) && !pFleet->IsInBattle())
                OrderFleet(pFleet, pDepot->GetLocation());
            continue;
        }
        for (int iBound = TransferBound(*pFleet, *pDepot); !IsBlockadeSized(*pFleet) && iBound > 0; --iBound)
        {
            if (pDepot->GetNumPlannedSubUnits() == 0)
                break;
            // Inside the loop the fleet has either fewer than 2 ships or more than 4, so this test
            // cleanly picks the direction. The loop stops as soon as the size fits: a fleet of 1
            // takes one ship and stops at 2, a fleet of 7 gives up three and stops at 4.
            const bool bTake = pFleet->GetNumPlannedSubUnits() < 4;
            CSubUnit* pShip = PickShipToTransfer(bTake ? *pDepot : *pFleet);
            if (pShip == nullptr)
                break;
            TransferShip(pShip, bTake ? pFleet : pDepot);
        }
    }
}

void CAIAdmiral::ManageBlockadeFleets()
{
    for (CUnit* pFleet : CAIUnitWalk(_blockadeFleets))
    {
        if (IsInHomePort(*pFleet))
        {
            // The only blockade fleet stays.
            CUnit* pDepot = FindDepotAt(GetHomePortFor(*pFleet));
            // The count is read anew for each fleet because MergeIntoDepot takes the merged one
            // out of the list. Of three fleets lying in the home port, two are merged and the last
            // one stays.
            if (_blockadeFleets.GetCount() > 1 && pDepot != nullptr)
                MergeIntoDepot(pFleet, pDepot);
        }
        else if (IsUnderWay(*pFleet) || pFleet->IsInBattle())
        {
            if (pFleet->GetNumPlannedSubUnits() == 0)
                DisbandFleet(pFleet);
        }
        else
            OrderFleet(pFleet, GetHomePortFor(*pFleet));
    }
}

void CAIAdmiral::BalanceWarFleets()
{
    if (_warFleets.GetCount() < _iWantedWarFleets && _iSpareShips > 0)
    {
        for (std::int32_t iPort : _aHomePorts)
            CreateNavyAt(iPort);
    }
    // Surplus war fleets become blockade fleets while those are short: the fewest ships, the
    // entry nearest the end on ties.
    while (_warFleets.GetCount() > _iWantedWarFleets && _blockadeFleets.GetCount() < _iWantedBlockadeFleets)
    {
        CUnit* pFewest = nullptr;
        int iFewest = 100;
        for (const CList<CUnit*>::CNode* pNode = _warFleets.GetTail(); pNode != nullptr; pNode = pNode->GetPrev())
        {
            if (!pNode->IsRemoved() && pNode->GetValue()->GetNumPlannedSubUnits() < iFewest)
            {
                iFewest = pNode->GetValue()->GetNumPlannedSubUnits();
                pFewest = pNode->GetValue();
            }
        }
        if (pFewest == nullptr)
            break;
        // The fleet only changes its role and keeps its ships; the next ResizeBlockadeFleets
        // brings it to size.
        UnlinkFromList(&_warFleets, pFewest);
        _blockadeFleets.AddTail(pFewest);
    }
    // The rest go to their depot: the least power first, merged there or sent there.
    while (_warFleets.GetCount() > _iWantedWarFleets)
    {
        CUnit* pWeakest = nullptr;
        float fWeakest = 100.0f;
        for (const CList<CUnit*>::CNode* pNode = _warFleets.GetTail(); pNode != nullptr; pNode = pNode->GetPrev())
        {
            if (!pNode->IsRemoved() && GetPower(*pNode->GetValue()) < fWeakest)
            {
                fWeakest = GetPower(*pNode->GetValue());
                pWeakest = pNode->GetValue();
            }
        }
        // A null weakest fleet also yields a null depot, so the one check below covers both cases
        // and keeps the loop from running forever.
        CUnit* pDepot = pWeakest != nullptr ? FindDepotAt(GetHomePortFor(*pWeakest)) : nullptr;
        if (pDepot == nullptr)
            break;
        if (pDepot->GetLocation() != pWeakest->GetLocation())
        {
            // A fleet sent off stays in _warFleets, so the count does not drop and the next round
            // would pick it again. Hence the break: one surplus fleet sails at a time, and it is
            // merged in a later pass once it stands with the depot.
            OrderFleet(pWeakest, pDepot->GetLocation());
            _pBoundForDepot = pWeakest;
            break;
        }
        MergeIntoDepot(pWeakest, pDepot);
    }
    const CCountry* pCountry = PeekCountry(_tag);
    const bool bAtWar = pCountry != nullptr && pCountry->IsAtWar();
    for (CUnit* pFleet : CAIUnitWalk(_warFleets))
    {
        CUnit* pDepot = FindDepotAt(GetHomePortFor(*pFleet));
        if (pDepot == nullptr || pDepot->GetLocation() != pFleet->GetLocation())
            continue;
        SShipCount count = CountShips(*pFleet);
        for (int iBound = TransferBound(*pFleet, *pDepot);
             pFleet->GetNumPlannedSubUnits() < _iWantedFleetSize && pDepot->GetNumPlannedSubUnits() > 0 && iBound > 0; --iBound)
        {
            CSubUnit* pShip = PickShipToTransfer(*pDepot);
            if (pShip == nullptr)
                break;
            // The counts are carried along by hand as ships join, because the limit below depends
            // on the mix after filling.
            const int iCategory = CategoryOf(*pShip);
            count._iBig += iCategory == CUnitType::_TYPE_BIG_SHIP_ ? 1 : 0;
            count._iLight += iCategory == CUnitType::_TYPE_LIGHT_SHIP_ ? 1 : 0;
            count._iGalleys += iCategory == CUnitType::_TYPE_GALLEY_ ? 1 : 0;
            TransferShip(pShip, pFleet);
        }
        // Two big ships and one galley with a wanted size of 10 allow 1 + 1 + 4 = 6 ships. A fleet
        // without big ships or galleys is cut to 1. The limit is fixed before any ship goes back,
        // and ships leave from the tail whatever their kind.
        const int iLimit = std::min(count._iGalleys + 1 + 2 * count._iBig, _iWantedFleetSize);
        for (int iBound = TransferBound(*pFleet, *pDepot); pFleet->GetNumPlannedSubUnits() > iLimit && iBound > 0; --iBound)
        {
            CSubUnit* pShip = PickShipToTransfer(*pFleet);
            if (pShip == nullptr)
                break;
            TransferShip(pShip, pDepot);
        }
        const float fPower = GetPower(*pFleet);
        if (pFleet->GetNumPlannedSubUnits() < MAX_FLEET_SIZE && fPower < static_cast<float>(_iWantedFleetSize) && !NeedsRepair(*pFleet))
        {
            // Asks for the kind that is scarcer: 4 big and 3 light look for a light ship, 4 big
            // and 5 light for a big one. FindDepotWithShipType returns null for a fleet without a
            // location, so a source found also proves that the fleet's location can be
            // dereferenced below.
            const CUnit* pSource = FindDepotWithShipType(*pFleet, count._iLight <= count._iBig);
            if (pSource != nullptr && pSource->GetLocation() != nullptr
                && MapDistance(*pFleet->GetLocation(), *pSource->GetLocation())
                       < DepotReach(fPower, _iWantedFleetSize, bAtWar))
                OrderFleet(pFleet, pSource->GetLocation());
        }
    }
}

// Takes everything first so that the depot's big ships count towards the limit. A fleet of 2 big
// and 1 light with a depot of 1 big and 6 light grows to 10 ships; with 3 big ships and a wanted
// size of 10 the limit is 7, so three go back. Whether the two stand together is not checked here;
// that is up to the caller.
void CAIAdmiral::ReinforceFromDepot(CUnit* pFleet, CUnit* pDepot)
{
    SShipCount count = CountShips(*pFleet);
    for (int iBound = TransferBound(*pFleet, *pDepot); pDepot->GetNumPlannedSubUnits() > 0 && iBound > 0; --iBound)
    {
        CSubUnit* pShip = PickShipToTransfer(*pDepot);
        if (pShip == nullptr)
            break;
        count._iBig += CategoryOf(*pShip) == CUnitType::_TYPE_BIG_SHIP_ ? 1 : 0;
        count._iLight += CategoryOf(*pShip) == CUnitType::_TYPE_LIGHT_SHIP_ ? 1 : 0;
        TransferShip(pShip, pFleet);
    }
    // Unlike in BalanceWarFleets, galleys do not raise this limit: 3 big ships and 2 galleys allow
    // 7 ships here and 9 there.
    const int iLimit = std::min(2 * count._iBig + 1, _iWantedFleetSize);
    for (int iBound = TransferBound(*pFleet, *pDepot); pFleet->GetNumPlannedSubUnits() > iLimit && iBound > 0; --iBound)
    {
        CSubUnit* pShip = PickShipToTransfer(*pFleet);
        if (pShip == nullptr)
            break;
        TransferShip(pShip, pDepot);
    }
}

CUnit* CAIAdmiral::FindDepotWithShipType(const CUnit& fleet, bool bWantLight) const
{
    if (fleet.GetLocation() == nullptr)
        return nullptr;
    const int iCategory = bWantLight ? CUnitType::_TYPE_LIGHT_SHIP_ : CUnitType::_TYPE_BIG_SHIP_;
    CUnit* pBest = nullptr;
    float fBest = 9999999.0f;
    for (CUnit* pDepot : _depots)
    {
        if (pDepot->GetLocation() == nullptr)
            continue;
        const CList<CSubUnit*>& ships = pDepot->GetPlannedSubUnits();
        // Looks at planned ships, so a depot whose last ship of this kind was handed over earlier
        // in the think no longer qualifies.
        if (!std::any_of(ships.begin(), ships.end(), [iCategory](const CSubUnit* pShip) { return CategoryOf(*pShip) == iCategory; }))
            continue;
        const float fDistance = MapDistance(*fleet.GetLocation(), *pDepot->GetLocation());
        // Strictly nearer, so of depots at equal distance the first in the list wins. The result
        // stays null when no depot has such a ship.
        if (fDistance < fBest)
        {
            fBest = fDistance;
            pBest = pDepot;
        }
    }
    return pBest;
}
