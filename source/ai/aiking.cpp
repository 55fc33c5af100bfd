/*
 * Runs one country's AI as the root of its object tree. SpawnChildren starts the standing agents
 * and takes over units, provinces and treasury; from then on DailyUpdate balances the money pool,
 * lets the children act, updates the front plans and last serves the pending requests, so requests
 * filed earlier in the day are served the same day. Think adopts stray units, replans the defence
 * and considers overseas moves and conquest. Event handlers replan the defence between thinks.
 * Objects that leave the tree collect in one deletion list, emptied at the end of each think and
 * in the destructor.
 */
#include "ai/aiking.h"

#include "ai/aiadmiral.h"
#include "ai/aibuildarmyplan.h"
#include "ai/aidefendplan.h"
#include "ai/aidiplomatagent.h"
#include "ai/aicolonisationagent.h"
#include "ai/aigenocideplan.h"
#include "ai/aimanufactoryagent.h"
#include "ai/aiplan.h"
#include "ai/aiplanconquer.h"
#include "ai/aiplandefendfront.h"
#include "ai/aiplanseazone.h"
#include "ai/aiplantransport.h"
#include "military/army.h"
#include "ai/aitally.h"
#include "ai/aitradeagent.h"
#include "command/createunitcommand.h"
#include "command/transfersubunitcommand.h"
#include "country/country.h"
#include "country/relation.h"
#include "database/countrydatabase.h"
#include "foundation/idregistry.h"
#include "gamestate/gamestate.h"
#include "military/navy.h"
#include "military/subunit.h"
#include "military/unit.h"
#include "province/province.h"
#include "province/provincegroup.h"

#include <algorithm>
#include <cmath>

CAIKing::CAIKing(const CCountryTag& tag) : CAIObject(tag) {}

// Provinces outlive the King, so each one still naming it as holder is cleared first; otherwise it
// would keep a dangling pointer. The game state may already be gone at this point, and then there
// is nothing to clear.
CAIKing::~CAIKing()
{
    if (CGameState* pState = PeekGameState())
    {
        for (int i = 0; i < pState->GetProvinceCount(); ++i)
        {
            CProvince* pProvince = pState->GetProvince(i);
            if (pProvince != nullptr && pProvince->GetAIHolder() == this)
                pProvince->SetAIHolder(nullptr);
        }
    }
    // The front plans are no children, so they have to be moved to the deletion list here. A plan
    // that DetachChildren has already scheduled is skipped, since a second entry would delete it
    // twice.
    for (CAIPlanDefendFront* pPlan : _regionalPlans)
    {
        if (!IsScheduledForDeletion(pPlan))
            _toDelete.AddTail(pPlan);
    }
    _regionalPlans.Clear();
    // First, while every plan that may own one still lives.
    DeleteRequests();
    _toDelete.DeleteAll();
}

void CAIKing::SpawnChildren()
{
    // A loaded game resumes its invasions: the planning copies start from the saved values.
    if (const CCountry* pOwn = PeekCountry(_tag))
    {
        for (CUnit* pUnit : pOwn->GetUnits())
        {
            if (CArmy* pArmy = pUnit->AsArmy())
                pArmy->LoadPlansFromSaved();
        }
    }
    // The transport plan and the Admiral start before any unit is taken: TakeArmy passes armies
    // with a planned target on to the former, and HandFleetToAdmiral needs the latter.
    _pTransportPlan = new CAIPlanTransport(this);
    StartChild(_pTransportPlan);
    _pAdmiral = new CAIAdmiral(this);
    StartChild(_pAdmiral);
    CCountry* pCountry = PeekCountry(_tag);
    if (pCountry != nullptr)
    {
        // Copied: taking a unit never changes the country's list, but a handler might.
        const std::vector<CUnit*> apUnits(pCountry->GetUnits().begin(), pCountry->GetUnits().end());
        for (CUnit* pUnit : apUnits)
        {
            if (pUnit->IsArmy())
                TakeArmy(pUnit);
            else
                HandFleetToAdmiral(pUnit);
        }
        for (int iProvince : pCountry->GetOwnedProvinces())
        {
            CProvince* pProvince = GetGameState().GetProvince(iProvince);
            if (pProvince == nullptr)
                continue;
            _provinces.AddTail(pProvince);
            pProvince->SetAIHolder(this);
        }
        // Added to the pool rather than assigned, which is why DetachChildren resets the pools to
        // zero.
        AddMoney(static_cast<float>(pCountry->GetTreasury().ToDouble()));
    }
    _bActive = true;
    // In this order: the diplomatic agent, trade, colonisation, religion, army building,
    // manufactories, and the DEFEND plan last.
    _pDiplomatAgent = new CAIDiplomatAgent(this);
    StartChild(_pDiplomatAgent);
    _pTradeAgent = new CAITradeAgent(this);
    StartChild(_pTradeAgent);
    _pColonisationAgent = new CAIColonisationAgent(this);
    StartChild(_pColonisationAgent);
    _pReligionPlan = new CAIGenocidePlan(this);
    StartChild(_pReligionPlan);
    _pBuildArmyPlan = new CAIBuildArmyPlan(this);
    StartChild(_pBuildArmyPlan);
    _pManufactoryAgent = new CAIManufactoryAgent(this);
    StartChild(_pManufactoryAgent);
    _pDefendPlan = new CAIDefendPlan(this);
    StartChild(_pDefendPlan);
    for (int iKind : KING_EVENTS)
        Subscribe(iKind, IsPlan());
    SetThinkCountdown(1);
}

void CAIKing::StartChild(CAIObject* pChild)
{
    // The parent is set and the child listed before its own SpawnChildren runs, so the child can
    // already reach the King from there.
    pChild->AttachToParent(this);
    AddChild(pChild);
    pChild->SpawnChildren();
}

// Takes down what SpawnChildren built. Events are unsubscribed first, so none of the King's
// handlers is triggered by them halfway through.
void CAIKing::DetachChildren()
{
    for (int iKind : KING_EVENTS)
        Unsubscribe(iKind);
    CAIObject::DetachChildren();
    if (const CCountry* pCountry = PeekCountry(_tag))
    {
        // Runs after the base class has detached the children, and clears whichever agent a unit
        // still names, the King included.
        for (CUnit* pUnit : pCountry->GetUnits())
        {
            if (pUnit->GetAIAgent() != nullptr)
                pUnit->SetAIAgent(nullptr);
        }
    }
    _armies.Clear();
    _fleets.Clear();
    // Zeroed only after the children have gone, so whatever they hand back on leaving is dropped
    // as well.
    _fMoney = _fManpower = _fPool3 = _fPool4 = _fPool5 = 0.0f;
    _commitments.clear();
    _warTargets.clear();
    // The regional plans are no children: they end here and wait in the deletion list.
    while (!_regionalPlans.IsEmpty())
    {
        // Taken off the list before it is dissolved, so nothing reached from Dissolve finds it
        // among the front plans. The deletion itself waits, because callers may still hold the
        // pointer.
        CAIPlanDefendFront* pPlan = _regionalPlans.PopHead();
        if (pPlan->IsActive())
            pPlan->Dissolve();
        ScheduleDelete(pPlan);
    }
}

void CAIKing::Release()
{
    ClearExclusions();
}

void CAIKing::OnChildDissolved(CAIObject* pChild)
{
    // Released, so its money and units come back and it is deleted after the next think.
    DeleteChild(pChild);
}

void CAIKing::RemoveChild(CAIObject* pChild)
{
    // The named pointers below are what the rest of the King tests before using an agent, so one
    // left set would outlive its object.
    CAIObject::RemoveChild(pChild);
    if (pChild == _pBuildArmyPlan)
        _pBuildArmyPlan = nullptr;
    if (pChild == _pAdmiral)
        _pAdmiral = nullptr;
    if (pChild == _pDiplomatAgent)
        _pDiplomatAgent = nullptr;
    if (pChild == _pDefendPlan)
        _pDefendPlan = nullptr;
    if (pChild == _pTradeAgent)
        _pTradeAgent = nullptr;
    if (pChild == _pColonisationAgent)
        _pColonisationAgent = nullptr;
    if (pChild == _pReligionPlan)
        _pReligionPlan = nullptr;
    if (pChild == _pManufactoryAgent)
        _pManufactoryAgent = nullptr;
    if (pChild == _pTransportPlan)
        _pTransportPlan = nullptr;
    if (pChild == _pExplorePlan)
        _pExplorePlan = nullptr;
    if (pChild == _pConquerPlan)
        _pConquerPlan = nullptr;
}

void CAIKing::DailyUpdate()
{
    if (!IsActive())
        return;
    const CCountry* pCountry = PeekCountry(_tag);
    if (pCountry != nullptr)
    {
        for (auto it = _commitments.begin(); it != _commitments.end();)
        {
            // Counted down before the test, so a commitment made with 30 days gives its cost back
            // on the thirtieth active daily update. The sum below does not change through this:
            // the cost moves from the committed money to the pool.
            if (--it->_iDaysLeft > 0)
            {
                ++it;
                continue;
            }
            AddMoney(it->_fCost);
            it = _commitments.erase(it);
        }
        // The holders lie apart and each is asked for its money through its table: all are
        // asked of memory in a walk of the nodes before the sum reads them one by one.
        for (const auto* pNode = _holders[_REQUEST_MONEY_].GetHead(); pNode != nullptr; pNode = pNode->GetNext())
            __builtin_prefetch(pNode->GetValue());
        float fHeld = _fMoney + GetCommittedMoney();
        for (CAIObject* pHolder : _holders[_REQUEST_MONEY_])
            fHeld += pHolder->GetMoney();
        // What the treasury holds beyond the pool, the commitments and the holders' money. With
        // 100 in the treasury, 40 in the pool, 25 committed and 30 with holders, 95 is accounted
        // for and the pool gains 5. A difference of 0.9 truncates to 0 and is ignored, while 1.4
        // passes the test and is added in full, fraction included. A negative difference lowers
        // the pool.
        const float fDifference = static_cast<float>(pCountry->GetTreasury().ToDouble()) - fHeld;
        // Only whole units of money: sub-unit differences never touch the pool.
        if (static_cast<float>(static_cast<std::int32_t>(std::fabs(fDifference))) > 0.01f)
            AddMoney(fDifference);
    }
    // Path and land-route answers hold for one day only, as units and control move between days.
    _paths.clear();
    _landRoutes.clear();
    SyncNeighbours();
    // While this is set, the neighbour getters skip their own sync. It must be cleared again at
    // the end, or later calls would go on using an unchecked table.
    _bNeighboursSynced = true;
    // The pending lists are served once the children have thought and the front plans are
    // updated, and each serving waits on its list's head, its first node, then that node's
    // request: each is asked for one step earlier, the lists' heads before the children's think,
    // the first nodes after it and the first requests once the front plans' day has passed.
    for (const CList<CAIRequest*>& pending : _pending)
        __builtin_prefetch(&pending);
    CAIObject::DailyUpdate();
    for (const CList<CAIRequest*>& pending : _pending)
        __builtin_prefetch(pending.GetHead());
    _regionalPlans.Walk([](CList<CAIPlanDefendFront*>::CNode* pNode) { pNode->GetValue()->DailyUpdate(); });
    for (const CList<CAIRequest*>& pending : _pending)
    {
        if (const CList<CAIRequest*>::CNode* pFirst = pending.GetHead())
            __builtin_prefetch(pFirst->GetValue());
    }
    // A category with nothing pending serves nothing (the fleets still hand navies on): asked
    // here, before the call.
    for (int i = 0; i < _REQUEST_CATEGORY_COUNT_; ++i)
    {
        if (_pending[static_cast<std::size_t>(i)].GetHead() != nullptr || i == _REQUEST_FLEETS_)
            ProcessRequests(i);
    }
    _bNeighboursSynced = false;
    _bHoldingsSynced = false;
}

// A zero or negative cost is not recorded, so it can never match a payment.
void CAIKing::CommitMoney(float fCost)
{
    if (fCost > 0.0f)
        _commitments.push_back(SCommitment{fCost, COMMITMENT_DAYS});
}

float CAIKing::GetCommittedMoney() const
{
    float fCommitted = 0.0f;
    for (const SCommitment& commitment : _commitments)
        fCommitted += commitment._fCost;
    return fCommitted;
}

void CAIKing::OnTreasuryChanged(float fChange)
{
    if (fChange > 0.0f)
    {
        AddMoney(fChange);
        return;
    }
    for (auto it = _commitments.begin(); fChange < 0.0f && it != _commitments.end(); ++it)
    {
        if (std::fabs(it->_fCost + fChange) < 0.01f)
        {
            // Erasing invalidates the iterator, so the loop has to end here; one payment settles
            // one commitment.
            _commitments.erase(it);
            return;
        }
    }
    SubMoney(-fChange);
}

void CAIKing::Think()
{
    if (IsActive())
    {
        // Each id leaves the list whether or not its unit exists yet. A unit that appears later
        // without an agent is picked up by AdoptFreeUnits.
        while (!_expectedUnits.IsEmpty())
        {
            const CId id = _expectedUnits.PopHead();
            CUnit* pUnit = AsUnit(FindIdObject(id));
            if (pUnit != nullptr && _armies.Find(pUnit) == nullptr)
                TakeArmy(pUnit);
        }
        // Comes before the adoption, which asks the transport plan about pending units and hands
        // it armies bound overseas.
        EnsureTransportPlan();
        PruneWarTargets();
        AdoptFreeUnits();
        SendEvictedUnitsHome();
        ReplanDefence();
        WithdrawFromForeignSoil();
        PlanNavalInvasion();
        PlanExploration();
        PlanConquest();
    }
    SetThinkCountdown(1);
    // Last, so objects released during the steps above stay valid until those steps are over.
    DeleteScheduled();
}

const std::vector<CCountryTag>& CAIKing::GetConsideredCountries() const
{
    // The result is a reference, so the empty answer for a missing country needs a list that
    // outlives the call.
    static const std::vector<CCountryTag> s_none;
    const CCountry* pOwn = PeekCountry(_tag);
    return pOwn != nullptr ? _wars.GetEnemies(*pOwn) : s_none;
}

void CAIKing::PruneWarTargets()
{
    const CCountry* pOwn = PeekCountry(_tag);
    // A target goes when either country is missing, when it no longer exists, when war with it has
    // begun, or when the King's country is allied with it or guarantees it. With no relation on
    // record it stays.
    std::erase_if(_warTargets,
                  [pOwn](const SWarTarget& target)
                  {
                      const CCountry* pOther = PeekCountry(target._tag);
                      if (pOwn == nullptr || pOther == nullptr || !pOther->Exists() || pOwn->IsAtWarWith(target._tag))
                          return true;
                      const CRelation* pRelation = pOwn->GetRelation(target._tag);
                      return pRelation != nullptr && (pRelation->HasAlliance() || pRelation->IsGuaranteeing());
                  });
}

void CAIKing::AdoptFreeUnits()
{
    const CCountry* pCountry = PeekCountry(_tag);
    if (pCountry == nullptr)
        return;
    // Only a unit without an agent, or a navy the King holds, is handed on: most days every
    // unit has its agent, and the walk over a copy is left out.
    if (std::none_of(pCountry->GetUnits().begin(), pCountry->GetUnits().end(),
                     [this](const CUnit* pUnit) { return pUnit->GetAIAgent() == nullptr || pUnit->GetAIAgent() == this; }))
        return;
    const std::vector<CUnit*> apUnits(pCountry->GetUnits().begin(), pCountry->GetUnits().end());
    for (CUnit* pUnit : apUnits)
    {
        CAIObject* pAgent = pUnit->GetAIAgent();
        // A unit the transport plan asked for is its own once it exists.
        if (pAgent == nullptr && _pTransportPlan != nullptr && _pTransportPlan->IsPending(pUnit->GetId()))
            continue;
        // An army with any agent is left alone. A navy filed with the King itself is offered to
        // the Admiral again at each think, since the Admiral may have been missing or have refused
        // it before.
        if (pUnit->IsArmy())
        {
            if (pAgent == nullptr)
                TakeArmy(pUnit);
        }
        else if (pAgent == nullptr || pAgent == this)
            HandFleetToAdmiral(pUnit);
    }
}

void CAIKing::HandFleetToAdmiral(CUnit* pNavy)
{
    if (_pAdmiral == nullptr || !_pAdmiral->TakeFleet(pNavy))
        AddUnit(pNavy);
}

CUnit* CAIKing::FindWarFleetNear(std::int32_t iProvince) const
{
    return _pAdmiral != nullptr ? _pAdmiral->FindWarFleetNear(iProvince) : nullptr;
}

CUnit* CAIKing::FindFleetNear(std::int32_t iProvince) const
{
    return _pAdmiral != nullptr ? _pAdmiral->FindFleetNear(iProvince) : nullptr;
}

void CAIKing::DeleteScheduled()
{
    // Each object is taken off the list before it is deleted, so the list never holds a dead
    // pointer, and anything scheduled by a destructor is still reached by the loop.
    while (!_toDelete.IsEmpty())
        delete _toDelete.PopHead();
}

void CAIKing::OnProvinceOwnerChanged(const CCountryTag& previousOwner, CProvince* pProvince)
{
    if (!IsActive() || pProvince == nullptr)
        return;
    if (pProvince->GetOwnerTag() == _tag)
    {
        // The search keeps a province from being listed twice when the event repeats.
        if (_provinces.Find(pProvince) == nullptr)
            _provinces.AddTail(pProvince);
        pProvince->SetAIHolder(this);
    }
    if (previousOwner == _tag)
        UnlinkFromList(&_provinces, pProvince);
}

void CAIKing::OnJoinedWar(const CCountryTag& first, const CCountryTag& second)
{
    // Whether or not the King is active.
    if (first != _tag && second != _tag)
        return;
    // Called ahead of the replanning, so that the armies let go can be shared out among the fronts
    // again.
    if (_pDefendPlan != nullptr)
        _pDefendPlan->ReleaseArmies(true);
    ReplanDefence();
}

void CAIKing::ReplanDefence()
{
    UpdateDefencePlans();
    AllocateFront();
}

float CAIKing::GetProvinceWorth(const CProvince& province) const
{
    return static_cast<float>(province.GetWarScoreValue());
}

// Counts only armies of listed war targets, which are countries not yet fought: PruneWarTargets
// drops a target once war begins. The half is an integer division, so 7 regiments give 3, while 1
// or none give 1.
std::int32_t CAIKing::GetEnemyRegimentsNear(const CProvinceGroup* pGroup) const
{
    if (pGroup == nullptr)
        return 0;
    std::int32_t iRegiments = 0;
    for (const CProvince* pProvince : pGroup->GetMembers())
    {
        for (const CUnit* pUnit : pProvince->GetUnits())
        {
            if (pUnit->IsArmy() && IsWarTarget(pUnit->GetOwnerTag()))
                iRegiments += pUnit->GetNumPlannedSubUnits();
        }
    }
    return std::max(iRegiments / 2, 1);
}

void CAIKing::OnLeftWar(const CCountryTag& first, const CCountryTag& second)
{
    if (!IsActive() || (first != _tag && second != _tag))
        return;
    const CCountry* pOwn = PeekCountry(_tag);
    // Leaving one of several wars changes nothing here; the defence is replanned once the last one
    // ends.
    if (pOwn != nullptr && !pOwn->IsAtWar())
        ReplanDefence();
}

void CAIKing::OnGameEvent18(const CCountryTag& country, CProvince* pProvince)
{
    // A busy front plan holds this replanning back; the next think replans anyway.
    if (!IsActive() || pProvince == nullptr || IsAnyDefencePlanBusy())
        return;
    if (pProvince->GetControllerTag() == _tag || country == _tag)
        ReplanDefence();
}

bool CAIKing::TakeArmy(CUnit* pArmy)
{
    AddUnit(pArmy);
    const CArmy* pAsArmy = pArmy->AsArmy();
    // A planned target of 0 or below counts as none. The army is filed with the King first and
    // then passed on, so it has an agent even without an active transport plan.
    if (pAsArmy != nullptr && pAsArmy->GetPlannedTarget() > 0 && _pTransportPlan != nullptr && _pTransportPlan->IsActive())
        _pTransportPlan->TakeArmy(pArmy);
    return true;
}

void CAIKing::ReleaseArmy(CUnit* pArmy)
{
    UnlinkFromList(&_armies, pArmy);
}

bool CAIKing::TakeFleet(CUnit* pNavy)
{
    const CNavy* pAsNavy = pNavy->AsNavy();
    if (pAsNavy != nullptr && pAsNavy->IsTransporting())
    {
        if (IsActive())
            HandFleetToAdmiral(pNavy);
        else
            AddUnit(pNavy);
        return true;
    }
    // A lent fleet handed back by a live plan would stay that plan's: it lets go, and the
    // next think adopts the fleet as one without an agent.
    CAIObject* pAgent = pNavy->GetAIAgent();
    if (pAgent != nullptr && pAgent != this)
    {
        pAgent->ReleaseFleet(pNavy);
        pNavy->SetAIAgent(nullptr);
    }
    return true;
}

void CAIKing::ReleaseFleet(CUnit* pNavy)
{
    UnlinkFromList(&_fleets, pNavy);
}

bool CAIKing::RemoveProvince1(CProvince* pProvince)
{
    // Nothing is unlinked here: the answer only tells whether the King holds the province, and the
    // list itself follows ownership through OnProvinceOwnerChanged.
    return pProvince->GetAIHolder() == this;
}

void CAIKing::ScheduleDelete(CAIObject* pObject)
{
    // Removed as a holder in each category, because DailyUpdate asks the listed holders for their
    // money and would otherwise read a deleted object.
    for (int i = 0; i < _REQUEST_CATEGORY_COUNT_; ++i)
        RemoveHolder(i, pObject);
    if (!IsScheduledForDeletion(pObject))
        _toDelete.AddTail(pObject);
}

bool CAIKing::IsScheduledForDeletion(const CAIObject* pObject) const
{
    return _toDelete.Find(const_cast<CAIObject*>(pObject)) != nullptr;
}

void CAIKing::AddWarTarget(const CCountryTag& tag, float fScore)
{
    if (tag.IsNull())
        return;
    for (SWarTarget& target : _warTargets)
    {
        // Countries are compared by index, and a listed one only gets the new score, so each
        // appears once.
        if (target._tag.GetIndex() == tag.GetIndex())
        {
            target._fScore = fScore;
            return;
        }
    }
    _warTargets.push_back(SWarTarget{tag, fScore});
}

void CAIKing::RemoveWarTarget(const CCountryTag& tag)
{
    std::erase_if(_warTargets, [&tag](const SWarTarget& target) { return target._tag.GetIndex() == tag.GetIndex(); });
}

bool CAIKing::IsWarTarget(const CCountryTag& tag) const
{
    return std::any_of(_warTargets.begin(), _warTargets.end(),
                       [&tag](const SWarTarget& target) { return target._tag.GetIndex() == tag.GetIndex(); });
}

void CAIKing::OrderNewArmy(const CId& id, std::int32_t iProvince)
{
    PostAICommand(new CCreateUnitCommand(_tag, id, iProvince, false, false));
}

void CAIKing::OrderNewNavy(const CId& id, std::int32_t iProvince)
{
    // The last argument marks the order as naval; MoveRegiment passes the same mark for ships.
    PostAICommand(new CCreateUnitCommand(_tag, id, iProvince, true, false), true);
}

void CAIKing::MoveRegiment(const CId& idUnit, CSubUnit* pSubUnit)
{
    // The planned unit takes precedence over the real one, since an earlier move may not have been
    // carried out yet and the regiment is then listed under its planned unit.
    CUnit* pFrom = pSubUnit->GetAIWorkUnit() != nullptr ? pSubUnit->GetAIWorkUnit() : pSubUnit->GetUnit();
    if (pFrom != nullptr)
        UnlinkFromList(&pFrom->GetAISubUnits(), pSubUnit);
    // Cleared before the lookup: if the target unit does not exist yet, the regiment is in no
    // planned list, and the command below still names the target by its id.
    pSubUnit->SetAIWorkUnit(nullptr);
    if (CUnit* pTo = AsUnit(FindIdObject(idUnit)))
    {
        pTo->GetAISubUnits().AddTail(pSubUnit);
        pSubUnit->SetAIWorkUnit(pTo);
    }
    PostAICommand(new CTransferSubunitCommand(idUnit, pSubUnit, false), pSubUnit->IsShip());
}
