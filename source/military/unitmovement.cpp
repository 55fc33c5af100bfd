// The units' movement: orders, the enter rules, the route a move order installs, the daily
// walk with its arrivals, stopping, the arrival estimate and the retreat destination.
#include "military/unit.h"

#include "gamestate/graphicalmapbase.h"

#include "command/cancelmovementcommand.h"
#include "command/moveordercommand.h"
#include "country/country.h"
#include "country/leader.h"
#include "country/relation.h"
#include "database/countrydatabase.h"
#include "database/defines.h"
#include "database/technologystate.h"
#include "database/unittype.h"
#include "foundation/random.h"
#include "gamestate/gameeventlisteners.h"
#include "gamestate/gameidler.h"
#include "gamestate/gamestate.h"
#include "gamestate/message.h"
#include "gamestate/messagetypedatabase.h"
#include "gamestate/messagevalue.h"
#include "map/provincetemplate.h"
#include "military/army.h"
#include "military/combat.h"
#include "military/combatmanager.h"
#include "military/navy.h"
#include "military/subunit.h"
#include "military/unitpathsearch.h"
#include "province/province.h"
#include "province/selection.h"
#include "shell/soundsystem.h"

#include <cstring>
#include <vector>

namespace
{
    constexpr int RANDOM_CALLER_MOVEMENT = 30;
    // Military defines of the speeds.
    constexpr int DEFINE_INFANTRY_SPEED = 6;
    constexpr int DEFINE_CAVALRY_SPEED = 7;
    constexpr int DEFINE_ARTILLERY_SPEED = 8;
    constexpr int DEFINE_BIG_SHIP_SPEED = 9;
    constexpr int DEFINE_LIGHT_SHIP_SPEED = 10;
    constexpr int DEFINE_GALLEY_SPEED = 11;

    bool HasLetters(const CCountryTag& tag, const char* pLetters)
    {
        return std::strcmp(tag.GetLetters(), pLetters) == 0;
    }

    // The adjacency record from the province to the neighbour; null when it is none.
    const CAdjacency* FindAdjacency(const CProvince* pFrom, std::int32_t iTo)
    {
        const CProvinceTemplate* pTemplate = pFrom != nullptr ? pFrom->GetTemplate() : nullptr;
        const std::int32_t iIndex = pTemplate != nullptr ? pTemplate->FindNeighbour(iTo) : -1;
        return iIndex >= 0 ? &pTemplate->GetAdjacency(iIndex) : nullptr;
    }

    // The share of the leg covered, truncated, at most 100.
    std::int32_t LegPercent(CFixedPoint fProgress, CFixedPoint fLength)
    {
        if (fLength <= CFixedPoint(0))
            return 100;
        const std::int32_t iPercent = (fProgress / fLength * CFixedPoint(100)).ToInt();
        return iPercent > 100 ? 100 : iPercent;
    }
}

CCountry* CUnit::GetOwnerCountry() const
{
    const CCountryDatabase* pCountries = PeekCountryDatabase();
    if (pCountries == nullptr || _owner.GetIndex() <= 0 || _owner.GetIndex() >= pCountries->GetCount())
        return nullptr;
    return pCountries->GetCountry(_owner);
}

void CUnit::OrderMove(CProvince* pTarget, bool bAppend)
{
    CGameState& state = GetGameState();
    if (pTarget == nullptr || state.GetScreen() == nullptr || GetNumSubUnits() < 1 || _bRetreat)
        return;
    if (pTarget == _pLocation && (!bAppend || !IsMoving()))
    {
        state.PostToScreenSession(new CCancelMovementCommand(this));
        return;
    }
    // The answer is the screen's own: a marker and a sound, never a message.
    const bool bLocalOwner = _owner.NamesCountry() && _owner.GetIndex() == state.GetPlayerTag().GetIndex();
    const bool bLegal = IsLegalDestination(pTarget);
    if (IsSelected())
        GetCurrentGraphicalMap().ShowOrderMarker(*this, *pTarget, bLegal);
    if (!bLegal)
    {
        if (bLocalOwner)
            PlaySoundOnce("illegal_moveorder");
        return;
    }
    state.PostToScreenSession(new CMoveOrderCommand(this, pTarget->GetId(), !bAppend));
    if (bLocalOwner)
        PlaySoundOnce(IsArmy() ? "army_move" : "navy_move");
}

bool CUnit::IsLegalDestination(const CProvince* pProvince) const
{
    if (pProvince == nullptr || !CanEnter(pProvince))
        return false;
    // A carried army lands only next to its fleet.
    if (IsArmy() && _pLocation != nullptr && !_pLocation->IsLand() && pProvince->IsLand())
        return FindAdjacency(_pLocation, pProvince->GetId()) != nullptr;
    return true;
}

bool CUnit::CanEnter(const CProvince* pProvince) const
{
    if (pProvince == nullptr)
        return false;
    const bool bDiscovered = pProvince->IsDiscoveredBy(_owner);
    if (!bDiscovered && _pLeader->IsValid() && _pLeader->IsExplorer())
        return true;
    const CCountry* pOwner = GetOwnerCountry();
    if (pOwner == nullptr)
        return false;
    // Every test here only reads the game, so the cheaper ones go first: a known province
    // needs only the country's own right to enter, an unknown one also a war with its owner
    // or the rebels' licence.
    if (!bDiscovered && !_owner.IsRebels() && !pOwner->IsAtWarWith(pProvince->GetOwnerTag()))
        return false;
    return pOwner->CanEnterProvince(*pProvince);
}

bool CArmy::CanEnter(const CProvince* pProvince) const
{
    if (pProvince == nullptr)
        return false;
    if (!pProvince->IsLand())
    {
        for (CUnit* pUnit : pProvince->GetUnits())
        {
            const CNavy* pNavy = pUnit->AsNavy();
            if (pNavy != nullptr && pNavy->CanCarry(this))
                return true;
        }
        return false;
    }
    if (IsEvicted() && GetLocation() != nullptr
        && pProvince->GetOwnerTag().GetIndex() == GetLocation()->GetOwnerTag().GetIndex())
        return true;
    return CUnit::CanEnter(pProvince);
}

bool CNavy::CanEnter(const CProvince* pProvince) const
{
    if (pProvince == nullptr)
        return false;
    if (pProvince->IsLand())
    {
        const CCountry* pOwner = GetOwnerCountry();
        if (!pProvince->HasPort() || pOwner == nullptr)
            return false;
        // A foreign port is mostly shut for want of access: that test first, both only read.
        if (!pOwner->HasTerritoryAccess(pProvince->GetControllerTag()) || pOwner->IsAtWarWith(pProvince->GetControllerTag()))
            return false;
        // The unit's test would end in the country's right to enter, which the access to the
        // controller's land just given grants: what is left of it is the discovery test.
        if (pProvince->IsDiscoveredBy(GetOwnerTag()))
            return true;
        if (GetLeader()->IsValid() && GetLeader()->IsExplorer())
            return true;
        return GetOwnerTag().IsRebels() || pOwner->IsAtWarWith(pProvince->GetOwnerTag());
    }
    return CUnit::CanEnter(pProvince);
}

void CUnit::SetPath(const std::vector<std::int32_t>& aProvinces, bool bClear)
{
    if (std::shared_ptr<CCombat> pSiege = GetSiege())
    {
        pSiege->RemoveUnit(this, false);
        // A siege whose besieging side is left without a country ends at once.
        if (pSiege->GetAttacker().GetCountries().IsEmpty())
            GetGameState().GetCombatManager().RemoveCombat(pSiege);
        ClearSiege();
    }
    if (std::shared_ptr<CCombat> pBattle = GetBattle())
    {
        _bRetreat = true;
        pBattle->RemoveUnit(this, false);
        ClearBattle();
    }
    // A unit is sent again and again: a new route takes the old one's nodes (a route being
    // walked only marks what it drops, so it is cleared instead).
    CList<std::int32_t>::CNode* pReused = nullptr;
    if (bClear)
    {
        _fMovementProgress = CFixedPoint(0);
        if (_path.IsWalking())
            _path.Clear();
        else
            pReused = _path.GetHead();
    }
    for (std::int32_t iProvince : aProvinces)
    {
        if (pReused != nullptr)
        {
            pReused->GetValue() = iProvince;
            pReused = pReused->GetNext();
        }
        else
            _path.AddTail(iProvince);
    }
    while (pReused != nullptr)
    {
        CList<std::int32_t>::CNode* pNext = pReused->GetNext();
        _path.Remove(pReused);
        pReused = pNext;
    }
    GetCurrentGraphicalMap().UpdateUnitMarker(*this);
    if (IsSelected())
        GetCurrentGraphicalMap().BuildMoveArrow(*this);
}

void CUnit::StopMoving()
{
    _fMovementProgress = CFixedPoint(0);
    _path.Clear();
    _iLegPercent = 0;
    GetCurrentGraphicalMap().DeleteMoveArrow(*this, false);
    GetCurrentGraphicalMap().UpdateUnitMarker(*this);
    const CCountry* pOwner = GetOwnerCountry();
    if (_pLocation != nullptr && pOwner != nullptr && pOwner->IsAtWarWith(_pLocation->GetControllerTag()) && !IsMoving()
        && !_bRetreat && !IsInSiege() && !IsInBattle())
        GetGameState().GetCombatManager().OnUnitEnteredProvince(this, _pLocation);
}

CFixedPoint CUnit::GetDailySpeed() const
{
    const CDefines* pDefines = GetDefines();
    const CFixedPoint fZero(0);
    // The strengths of the two categories that decide, from the unit's kept sums.
    const int iFirst = IsArmy() ? CUnitType::_TYPE_ARTILLERY_ : CUnitType::_TYPE_GALLEY_;
    const int iSecond = IsArmy() ? CUnitType::_TYPE_INFANTRY_ : CUnitType::_TYPE_BIG_SHIP_;
    const CFixedPoint fFirst = GetStrengthOfCategory(iFirst);
    const CFixedPoint fSecond = GetStrengthOfCategory(iSecond);
    if (IsArmy())
    {
        int iDefine = DEFINE_CAVALRY_SPEED;
        if (fFirst > fZero)
            iDefine = DEFINE_ARTILLERY_SPEED;
        else if (fSecond > fZero)
            iDefine = DEFINE_INFANTRY_SPEED;
        CFixedPoint fSpeed = pDefines->GetMilitary(iDefine);
        if (HasLeader())
            fSpeed = fSpeed * (CFixedPoint(1) + CFixedPoint::FromRaw(50) * CFixedPoint(_pLeader->GetManeuver()));
        return fSpeed;
    }
    int iDefine = DEFINE_LIGHT_SHIP_SPEED;
    if (fFirst > fZero)
        iDefine = DEFINE_GALLEY_SPEED;
    else if (fSecond > fZero)
        iDefine = DEFINE_BIG_SHIP_SPEED;
    return pDefines->GetMilitary(iDefine);
}

CFixedPoint CUnit::GetLegLength() const
{
    const CProvince* pNext = GetNextProvince();
    const CProvinceTemplate* pTemplate = _pLocation != nullptr ? _pLocation->GetTemplate() : nullptr;
    const std::int32_t iIndex = pNext != nullptr && pTemplate != nullptr ? pTemplate->FindNeighbour(pNext->GetId()) : -1;
    if (iIndex < 0 || iIndex >= pTemplate->GetPathCount())
        return CFixedPoint(1);
    return pTemplate->GetPathEntry(iIndex).GetCost();
}

const CUnit::SLegBorder& CUnit::GetLegBorder(std::int32_t iNext) const
{
    const std::int32_t iFrom = _pLocation != nullptr ? _pLocation->GetId() : -1;
    const std::uint64_t iRoutes = CProvinceTemplate::GetRouteGeneration();
    const std::uint64_t iTemplates = CProvince::GetTemplateStamp();
    if (_leg._iFrom == iFrom && _leg._iTo == iNext && _leg._iRoutes == iRoutes && _leg._iTemplates == iTemplates)
        return _leg;
    const CProvinceTemplate* pHere = _pLocation != nullptr ? _pLocation->GetTemplate() : nullptr;
    const std::int32_t iBorder = pHere != nullptr ? pHere->FindNeighbour(iNext) : -1;
    _leg._iRoutes = iRoutes;
    _leg._iTemplates = iTemplates;
    _leg._iFrom = iFrom;
    _leg._iTo = iNext;
    _leg._iBorder = iBorder;
    _leg._fLength =
        iBorder >= 0 && iBorder < pHere->GetPathCount() ? pHere->GetPathEntry(iBorder).GetCost() : CFixedPoint(1);
    _leg._crossing = iBorder >= 0 ? pHere->GetAdjacency(iBorder) : CAdjacency();
    return _leg;
}

CDate CUnit::GetArrivalDate() const
{
    const CFixedPoint fSpeed = GetDailySpeed();
    CFixedPoint fLeft = GetLegLength() - _fMovementProgress;
    std::int64_t iDays = 0;
    if (fLeft > CFixedPoint(0) && fSpeed > CFixedPoint(0))
    {
        const CFixedPoint fDays = fLeft / fSpeed;
        iDays = fDays.ToInt();
        if (CFixedPoint(static_cast<int>(iDays)) < fDays)
            ++iDays;
    }
    return CDate::FromTotalDays(GetGameDate().GetTotalDays() + iDays);
}

CProvince* CUnit::GetNextProvince() const
{
    for (std::int32_t iProvince : _path)
        return CProvince::FindProvince(iProvince);
    return nullptr;
}

CProvince* CUnit::GetDestination() const
{
    std::int32_t iLast = 0;
    for (std::int32_t iProvince : _path)
        iLast = iProvince;
    return IsMoving() ? CProvince::FindProvince(iLast) : nullptr;
}

bool CUnit::IsBusy() const
{
    return _bRetreat || IsInBattle() || GetNumSubUnits() >= 1;
}

bool CUnit::CanBlockade(const CProvince& province) const
{
    // Only fleets: an army carried in the sea zone stands in its list too, and its regiments
    // are no ships.
    if (!IsNavy() || IsInBattle() || _bRetreat)
        return false;
    const CCountry* pOwner = GetOwnerCountry();
    return pOwner != nullptr && pOwner->IsAtWarWith(province.GetControllerTag()) && pOwner->GetTechnology() != nullptr
           && pOwner->GetTechnology()->HasBlockade();
}

std::int32_t CUnit::GetPathCost(const CProvince* pFrom, const CProvince* pTo) const
{
    if (pFrom == nullptr || pTo == nullptr)
        return -1;
    CUnitPathSearch search(this);
    std::vector<std::int32_t> aRoute;
    CFixedPoint fCost(0);
    if (!search.IsNextStep(pFrom->GetId(), pTo->GetId(), fCost) && !search.Search(pFrom->GetId(), pTo->GetId(), aRoute, fCost))
        return -1;
    return fCost.ToInt();
}

bool CUnit::IsPathCostAbove(const CProvince* pFrom, const CProvince* pTo, std::int32_t iBound) const
{
    if (pFrom == nullptr || pTo == nullptr)
        return -1 > iBound;
    CUnitPathSearch search(this);
    CFixedPoint fCost(0);
    if (search.IsNextStep(pFrom->GetId(), pTo->GetId(), fCost))
        return fCost.ToInt() > iBound;
    // From where it stands, the unit's own route up to the goal, if it is on it, is the walk
    // most likely still allowed.
    thread_local std::vector<std::int32_t> aVia;
    aVia.clear();
    if (pFrom == _pLocation)
        for (std::int32_t iProvince : _path)
        {
            aVia.push_back(iProvince);
            if (iProvince == pTo->GetId())
                break;
        }
    return search.IsCostAbove(pFrom->GetId(), pTo->GetId(), iBound, aVia.empty() ? nullptr : &aVia);
}

void CUnit::UpdateMovement()
{
    // Standing is the common case and the cheapest to read.
    if (!IsMoving() || IsInBattle() || GetNumSubUnits() < 1)
        return;
    CProvince* pNext = GetNextProvince();
    if (pNext == nullptr || _pLocation == nullptr)
    {
        StopMoving();
        return;
    }
    _fMovementProgress += GetDailySpeed();
    // The border to the next province, for its length and its crossing.
    const SLegBorder& leg = GetLegBorder(pNext->GetId());
    const CFixedPoint fLength = leg._fLength;
    _iLegPercent = LegPercent(_fMovementProgress, fLength);
    GetCurrentGraphicalMap().AdvanceMoveArrow(*this, _iLegPercent, _fMovementProgress > fLength);

    if (leg._iBorder >= 0 && CUnitPathSearch::IsCrossingBlocked(this, leg._crossing))
    {
        StopMoving();
        return;
    }
    // Only a human player's unit stops short of undiscovered land: that is asked first, the
    // province's discoveries and the leader only for one (every test only reads).
    if (!CCountry::IsComputerCountry(_owner) && !pNext->IsDiscoveredBy(_owner)
        && !(_pLeader->IsValid() && _pLeader->IsExplorer()) && !HasLetters(_owner, "REB"))
    {
        StopMoving();
        return;
    }
    if (!(_fMovementProgress > fLength))
        return;

    CList<int> discovered;
    _iLegPercent = 0;
    GetCurrentGraphicalMap().FinishMoveArrowLeg(*this);
    if (!Arrive(pNext, discovered))
        return;
    if (!IsInBattle() && !IsMoving())
    {
        // The model stands idle again: the map poses it by the unit's state.
        _iArrowState = 0;
        _iLegPercent = 0;
        GetCurrentGraphicalMap().DeleteMoveArrow(*this, false);
    }
    const CProvinceTemplate* pTemplate = _pLocation->GetTemplate();
    const bool bCoastalSea = !_pLocation->IsLand() && pTemplate != nullptr && pTemplate->IsCoastalSea();
    if (!(IsNavy() && bCoastalSea))
        Attrition();

    const CCountryTag player = GetGameState().GetPlayerTag();
    if (discovered.IsEmpty() || player.IsNull())
        return;
    CList<CMessageValue> values;
    if (discovered.GetCount() == 1)
        values.AddTail(CMessageValue::Plain("PROV", CProvince::FindProvince(*discovered.begin())->GetName()));
    else
        values.AddTail(CMessageValue::Plain("PROV", FormatProvinceList(discovered)));
    CMessageTypeDatabase* pTypes = GetMessageTypeDatabase();
    const CMessage message(pTypes->Find("DISCOVER"), values, _owner, nullptr, _owner, CString(), NULL_ID);
    pTypes->Dispatch(message, pTypes, &CMessageTypeDatabase::JumpToMessage);
}

bool CUnit::Arrive(CProvince* pNext, CList<int>& discovered)
{
    _path.RemoveHead();
    _fMovementProgress = CFixedPoint(0);
    CArmy* pArmy = AsArmy();
    CProvince* pLeft = _pLocation;
    // A route's first leg ends where it began: a retreat lasts until the unit has left the
    // battle's province, or it would turn on the victors there again at once.
    if (pNext != pLeft)
        _bRetreat = false;
    // A carried army's route begins where its fleet lies: it stays aboard for that first leg,
    // which would otherwise land it and take it aboard again with its route emptied.
    if (pArmy != nullptr && pArmy->IsTransported() && pNext == pLeft)
    {
        _pPrevious = pLeft;
        return true;
    }
    if (pArmy != nullptr && pArmy->IsTransported())
    {
        _pPrevious = nullptr;
        pArmy->GetTransport()->UnloadArmy(pArmy);
    }
    CCombatManager& combat = GetGameState().GetCombatManager();
    if (pArmy != nullptr && !pNext->IsLand())
    {
        CNavy* pCarrier = nullptr;
        for (CUnit* pUnit : pNext->GetUnits())
        {
            CNavy* pNavy = pUnit->AsNavy();
            if (pNavy != nullptr && pNavy->CanCarry(pArmy))
            {
                pCarrier = pNavy;
                break;
            }
        }
        if (pCarrier == nullptr)
        {
            StopMoving();
            return false;
        }
        pCarrier->LoadArmy(pArmy);
        _pPrevious = pLeft;
        SetLocation(pNext);
        _path.Clear();
        // The player goes on with the fleet that took the army aboard; the selection is the
        // screen's, no game state.
        if (IsSelected())
            if (CSelection* pSelection = GetGameState().GetScreen() != nullptr ? GetGameState().GetScreen()->GetSelection() : nullptr)
            {
                pSelection->Remove(this);
                if (pSelection->CanAdd(pCarrier))
                    pSelection->Add(pCarrier);
            }
        return true;
    }

    DiscoverOnArrival(pNext, pLeft, discovered);
    _pPrevious = pLeft;
    PlaceModel(pNext);
    CNavy* pNavy = AsNavy();
    if (pNavy != nullptr && pNext->IsLand())
    {
        pNavy->SetMonthsAtSea(0);
        // In port the armies aboard go ashore, each one into the fight there may be there.
        std::vector<CArmy*> apCarried(pNavy->GetTransportedArmies().begin(), pNavy->GetTransportedArmies().end());
        for (CArmy* pCarried : apCarried)
        {
            pNavy->UnloadArmy(pCarried);
            pCarried->SetLocation(pNext);
            combat.OnUnitEnteredProvince(pCarried, pNext);
        }
    }
    combat.OnUnitEnteredProvince(this, _pLocation);
    if (pArmy != nullptr && pNext->GetNativeSize() > CFixedPoint(0))
    {
        const int iDraw = GetRandom(RANDOM_CALLER_MOVEMENT);
        if (iDraw % 10 < pNext->GetNativeHostileness())
            GetGameState().NativeUprising(pNext, true);
    }
    NotifyUnitArrived(this);
    return true;
}

void CUnit::DiscoverOnArrival(CProvince* pNext, CProvince* pLeft, CList<int>& discovered)
{
    CCountry* pOwner = GetOwnerCountry();
    const CCountryTag player = GetGameState().GetPlayerTag();
    const bool bLocal = !player.IsNull() && player.GetIndex() == _owner.GetIndex();
    const CDate today = GetGameDate();
    auto discover = [&](CProvince* pProvince) {
        pProvince->Discover(_owner, today, true, false);
        if (bLocal)
            discovered.AddTail(pProvince->GetId());
    };
    if (!pNext->IsDiscoveredBy(_owner))
    {
        if (pOwner != nullptr)
            pOwner->AddNavyTradition(CFixedPoint::FromRaw(10));
        discover(pNext);
    }
    if (!_pLeader->IsValid() || !_pLeader->IsExplorer())
        return;
    const CProvinceTemplate* pTemplate = pNext->GetTemplate();
    if (pTemplate == nullptr)
        return;
    const bool bFromSea = pLeft != nullptr && !pLeft->IsLand();
    if (!bFromSea && !IsArmy())
        return;
    const int iChance = _pLeader->GetManeuver() + 1;
    for (std::int32_t i = 0; i < pTemplate->GetAdjacencyCount(); ++i)
    {
        CProvince* pNeighbour = CProvince::FindProvince(pTemplate->GetAdjacency(i)._iProvince);
        if (pNeighbour == nullptr || pNeighbour->IsDiscoveredBy(_owner) || pNeighbour->IsLand() != bFromSea)
            continue;
        // From the sea each unknown coast is a draw; from land an army sees the seas around.
        if (bFromSea && GetRandom(RANDOM_CALLER_MOVEMENT) % 10 >= iChance)
            continue;
        discover(pNeighbour);
    }
}

CProvince* CUnit::GetRetreatProvince() const
{
    const CCountry* pOwner = GetOwnerCountry();
    const CProvinceTemplate* pTemplate = _pLocation != nullptr ? _pLocation->GetTemplate() : nullptr;
    if (HasLetters(_owner, "REB") || HasLetters(_owner, "NAT") || HasLetters(_owner, "PIR") || pOwner == nullptr
        || pTemplate == nullptr)
        return nullptr;
    const int iOwn = _owner.GetIndex();
    auto isAllied = [pOwner](const CCountryTag& tag) {
        const CRelation* pRelation = pOwner->GetRelation(tag.GetIndex());
        return pRelation != nullptr && pRelation->HasAlliance();
    };
    CProvince* pBest = nullptr;
    CFixedPoint fBest;
    for (std::int32_t i = 0; i < pTemplate->GetAdjacencyCount(); ++i)
    {
        CProvince* pNeighbour = CProvince::FindProvince(pTemplate->GetAdjacency(i)._iProvince);
        if (pNeighbour == nullptr || !CanEnter(pNeighbour))
            continue;
        CFixedPoint fScore(3);
        if (pNeighbour->IsLand())
        {
            const CProvinceTemplate* pTo = pNeighbour->GetTemplate();
            if (!_pLocation->IsLand() && (pTo == nullptr || pTo->_iSeaZone != _pLocation->GetId()))
                continue;
            const CCountryTag& owner = pNeighbour->GetOwnerTag();
            const CCountryTag& controller = pNeighbour->GetControllerTag();
            const int iEnemies = pNeighbour->GetUnits().GetNumSubUnitsOfRelation(_owner);
            if (iEnemies > 0)
                fScore = CFixedPoint(1) / CFixedPoint(iEnemies);
            else if (!owner.NamesCountry())
                fScore = CFixedPoint(4);
            else if (owner.GetIndex() == iOwn && controller.GetIndex() == iOwn)
                fScore = CFixedPoint(16);
            else if (controller.GetIndex() == iOwn)
                fScore = CFixedPoint(14);
            else if (isAllied(controller))
                fScore = CFixedPoint(12);
            else if (owner.GetIndex() == iOwn)
                fScore = CFixedPoint(8);
            else if (isAllied(owner))
                fScore = CFixedPoint(6);
            else
                fScore = CFixedPoint(2);
            if (pOwner->IsAtWarWith(controller) && !pNeighbour->HasSiege()
                && pNeighbour->GetGarrison() / CFixedPoint(1000) > GetStrength())
                fScore = CFixedPoint(0);
        }
        if (pBest == nullptr ? fScore > CFixedPoint::FromRaw(100) : fScore > fBest)
        {
            pBest = pNeighbour;
            fBest = fScore;
        }
    }
    return pBest;
}
