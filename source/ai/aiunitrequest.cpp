/*
 * Serves a plan's request for armies or fleets out of its country's units. Both FulfilAlt methods
 * take the same course: gather the eligible units with a score, sort them so that the lowest comes
 * first, note their ids, then offer them to the requester until the request is done or detached.
 * Orders given on the way may be executed at once and change the country's units, so the gathering
 * walks a copy of the list and the offering looks a candidate up by id before touching it. The
 * weight left in the request is the strength still wanted.
 */
#include "ai/aiunitrequest.h"

#include "ai/aiking.h"
#include "ai/aiplan.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "foundation/idregistry.h"
#include "military/navy.h"
#include "military/subunit.h"
#include "military/unit.h"
#include "province/province.h"
#include "province/provincegroup.h"

#include <utility>
#include <vector>

namespace
{
    float StrengthOf(const CUnit& unit)
    {
        return static_cast<float>(unit.GetStrength().ToDouble());
    }

    // The units held by a plan go only when it gives them up and ranks at least one below.
    bool HolderLetsGo(CAIObject& agent, float fRequesterPriority)
    {
        // An agent that is no plan never holds its unit back. For a requester of priority 5, a
        // willing holder of priority 4 lets go and one of 4.5 does not.
        CAIPlan* pHolder = agent.AsPlan();
        return pHolder == nullptr
               || (pHolder->ProtectsUnits() && !(CAIRequest::GetPriority(pHolder) > fRequesterPriority - 1.0f));
    }

    // Copied: an order executed at once (single player) may add units to the country's list.
    std::vector<CUnit*> UnitsOf(const CCountry& country)
    {
        return std::vector<CUnit*>(country.GetUnits().begin(), country.GetUnits().end());
    }

    // The candidate still exists (an order executed at once may have ended it).
    bool StillThere(const CUnit* pUnit, const CId& id)
    {
        // The pointer is compared but not followed, since the unit behind it may be gone; that is
        // why the id has to be noted beforehand.
        return AsUnit(FindIdObject(id)) == pUnit;
    }

    // The candidates' ids before any is offered.
    std::array<CId, CAIArmyRequest::MAX_CANDIDATES> IdsOf(const std::array<CAIArmyRequest::SCandidate, CAIArmyRequest::MAX_CANDIDATES>& aCandidates,
                                                         int iCount)
    {
        std::array<CId, CAIArmyRequest::MAX_CANDIDATES> aIds{};
        for (int i = 0; i < iCount; ++i)
            aIds[static_cast<std::size_t>(i)] = aCandidates[static_cast<std::size_t>(i)]._pUnit->GetId();
        return aIds;
    }

    // The requester's country when there is something to serve: a requester, units and a
    // target; a requester no longer active lets go of the request first.
    const CCountry* CountryToServe(CAIRequest& request, const CAIObject* pSource, const CProvince* pTarget)
    {
        CAIPlan* pOwner = request.GetOwner();
        if (pOwner == nullptr || pSource == nullptr)
            return nullptr;
        if (!pOwner->IsActive())
        {
            request.Detach();
            return nullptr;
        }
        const CCountry* pCountry = PeekCountry(pOwner->GetTag());
        return pCountry != nullptr && !pCountry->GetUnits().IsEmpty() && pTarget != nullptr ? pCountry : nullptr;
    }
}

CAIArmyRequest::CAIArmyRequest(CAIPlan* pOwner, CProvince* pTarget, std::int32_t iExtra)
    : CAIRequest(CAIKing::_REQUEST_ARMIES_, pOwner), _iExtra(iExtra), _pTarget(pTarget)
{
}

void CAIArmyRequest::SortCandidates(std::array<SCandidate, MAX_CANDIDATES>& aCandidates, int iCount)
{
    // The sort must stay within the first iCount slots: the unused ones hold score 0 and a null
    // unit and would move to the front.
    for (int i = 0; i < iCount; ++i)
    {
        for (int j = i + 1; j < iCount; ++j)
        {
            if (aCandidates[static_cast<std::size_t>(j)]._fScore < aCandidates[static_cast<std::size_t>(i)]._fScore)
                std::swap(aCandidates[static_cast<std::size_t>(i)], aCandidates[static_cast<std::size_t>(j)]);
        }
    }
}

void CAIArmyRequest::FulfilAlt(CAIObject* pSource)
{
    const CCountry* pCountry = CountryToServe(*this, pSource, _pTarget);
    if (pCountry == nullptr)
        return;
    CAIKing* pKing = _pOwner->GetKing();
    const float fPriority = GetOwnerPriority();
    CProvinceGroup* pTargetGroup = _pTarget->GetProvinceGroup();
    std::array<SCandidate, MAX_CANDIDATES> aCandidates{};
    int iCount = 0;
    for (CUnit* pUnit : UnitsOf(*pCountry))
    {
        // The limit counts accepted candidates in the order of the country's list, not by
        // distance. Reaching it ends the whole walk, so units further down are neither scored nor
        // handed to the source in this serving.
        if (iCount >= MAX_CANDIDATES)
            break;
        CAIObject* pAgent = pUnit->GetAIAgent();
        if (pAgent == nullptr)
        {
            pSource->AddUnit(pUnit);
            continue;
        }
        CProvince* pLocation = pUnit->GetLocation();
        if (pAgent == _pOwner || pLocation == nullptr || !pUnit->IsArmy() || !pUnit->IsBusy() || pUnit->IsRetreating()
            || pUnit->IsInBattle() || pAgent->IsTransportPlan() || !HolderLetsGo(*pAgent, fPriority) || _pOwner->IsExcluded(pUnit))
            continue;
        CProvinceGroup* pGroup = pLocation->GetProvinceGroup();
        if (pGroup != nullptr && pGroup->BordersHostile())
            continue;
        if (pAgent->IsDefendPlan() && pGroup != nullptr && pLocation->GetControllerTag() == _pOwner->GetTag())
        {
            if (pGroup->GetAIDeficit() > 0 && pGroup->GetAINeeded() > 0)
                continue;
            // What the group can spare goes; the rest stays behind in a new army.
            const int iSpare = -pGroup->GetAIDeficit();
            // A deficit of -3 means 3 regiments to spare: an army of 5 moves regiments out one at
            // a time, 5 to 4 to 3, and is then offered with 3. With nothing to spare it shrinks to
            // a single regiment, as the last one is never moved.
            if (iSpare < pUnit->GetNumPlannedSubUnits() && pUnit->GetNumPlannedSubUnits() > 1 && pKing != nullptr)
            {
                const CId idNew = GenerateId();
                pKing->OrderNewArmy(idNew, pLocation->GetId());
                // iLeft bounds the loop by the starting size, so it ends even when a move does not
                // lower the planned count.
                for (int iLeft = pUnit->GetNumPlannedSubUnits(); iLeft > 0 && iSpare < pUnit->GetNumPlannedSubUnits()
                                                                 && pUnit->GetNumPlannedSubUnits() >= 2;
                     --iLeft)
                    pKing->MoveRegiment(idNew, *pUnit->GetPlannedSubUnits().begin());
            }
        }
        // The surcharges rank kinds of candidates before distance counts: at distance 40 an army
        // in the target's group scores 40, one in a linked group 250040, one in an unlinked group
        // 1000040.
        float fScore = CAIObject::MapDistance(*pLocation, *_pTarget);
        if (pGroup != nullptr && pTargetGroup != nullptr && pGroup != pTargetGroup)
            fScore += pGroup->GetLinkCount(pTargetGroup) > 0 ? 250000.0f : 1000000.0f;
        // Armies of the defence plan, or of an agent that is no plan, carry no surcharge here;
        // those of other plans come later, and regional defence last of these.
        if (pAgent->IsRegionalDefencePlan())
            fScore += 20000.0f;
        else if (pAgent->IsPlan() && !pAgent->IsDefendPlan())
            fScore += 10000.0f;
        aCandidates[static_cast<std::size_t>(iCount++)] = SCandidate{fScore, pUnit};
    }
    SortCandidates(aCandidates, iCount);
    const std::array<CId, MAX_CANDIDATES> aIds = IdsOf(aCandidates, iCount);
    for (int i = 0; i < iCount && !IsDone() && !IsDetached(); ++i)
    {
        // Asked again before each offer, because serving an earlier candidate may have ended the
        // plan.
        if (!_pOwner->IsActive())
        {
            Detach();
            return;
        }
        CUnit* pUnit = aCandidates[static_cast<std::size_t>(i)]._pUnit;
        if (!StillThere(pUnit, aIds[static_cast<std::size_t>(i)]) || !_pOwner->TakeArmy(pUnit))
            continue;
        SetWeight(_fWeight - StrengthOf(*pUnit));
        // The group the army stands in is now short of these regiments: a deficit of -3 becomes 0
        // after 3 are taken, so a later serving finds nothing to spare there.
        if (CProvinceGroup* pGroup = pUnit->GetLocation() != nullptr ? pUnit->GetLocation()->GetProvinceGroup() : nullptr)
            pGroup->SetAIDeficit(pGroup->GetAIDeficit() + pUnit->GetNumPlannedSubUnits());
        // A remainder under half a point counts as met: 4.0 wanted and 3.6 taken leaves 0.4 and
        // resets the request.
        if (_fWeight < 0.5f)
            Reset();
    }
}

CAIFleetRequest::CAIFleetRequest(CAIPlan* pOwner, CProvince* pTarget, std::int32_t iTransports, std::int32_t iExtra)
    : CAIRequest(CAIKing::_REQUEST_FLEETS_, pOwner), _iExtra(iExtra), _pTarget(pTarget), _iTransports(iTransports > 0 ? iTransports : 0)
{
}

bool CAIFleetRequest::IsDone() const
{
    return CAIRequest::IsDone() && _iTransports <= 0;
}

void CAIFleetRequest::Reset()
{
    CAIRequest::Reset();
    _iTransports = 0;
}

void CAIFleetRequest::AddTransports(std::int32_t iTransports)
{
    _iTransports += iTransports;
    // Surplus ships are not carried over: 2 wanted and 5 delivered gives 0, not -3, which would
    // swallow the next 3 asked for.
    if (_iTransports < 0)
        _iTransports = 0;
}

namespace
{
    float FleetStrengthOf(CAIObject& object)
    {
        float fStrength = 0.0f;
        if (const CList<CUnit*>* pFleets = object.GetFleets())
        {
            for (const CUnit* pNavy : *pFleets)
                fStrength += StrengthOf(*pNavy);
        }
        return fStrength;
    }
}

void CAIFleetRequest::FulfilAlt(CAIObject* pSource)
{
    const CCountry* pCountry = CountryToServe(*this, pSource, _pTarget);
    if (pCountry == nullptr)
        return;
    const float fPriority = GetOwnerPriority();
    std::array<CAIArmyRequest::SCandidate, CAIArmyRequest::MAX_CANDIDATES> aCandidates{};
    int iCount = 0;
    for (CUnit* pUnit : UnitsOf(*pCountry))
    {
        if (iCount >= CAIArmyRequest::MAX_CANDIDATES)
            break;
        CAIObject* pAgent = pUnit->GetAIAgent();
        if (pAgent == nullptr)
        {
            pSource->AddUnit(pUnit);
            continue;
        }
        const CNavy* pNavy = pUnit->AsNavy();
        CProvince* pLocation = pUnit->GetLocation();
        // While transport ships are wanted, a navy without them is passed over, even if plain
        // strength is wanted too. This is settled while gathering, so the list is not widened once
        // the transports are found.
        if (pNavy == nullptr || pAgent == _pOwner || pLocation == nullptr || !pUnit->IsBusy() || pNavy->IsTransporting()
            || (_iTransports > 0 && pUnit->GetNumTransports() == 0) || pAgent->IsTransportPlan()
            || !HolderLetsGo(*pAgent, fPriority) || _pOwner->IsExcluded(pUnit))
            continue;
        float fScore = CAIObject::MapDistance(*pLocation, *_pTarget);
        // A plan's navy lying in a port province is put behind those at sea.
        if (pLocation->GetPort() != nullptr && pAgent->IsPlan())
            fScore += 250000.0f;
        aCandidates[static_cast<std::size_t>(iCount++)] = CAIArmyRequest::SCandidate{fScore, pUnit};
    }
    CAIArmyRequest::SortCandidates(aCandidates, iCount);
    const std::array<CId, CAIArmyRequest::MAX_CANDIDATES> aIds = IdsOf(aCandidates, iCount);
    for (int i = 0; i < iCount && !IsDone() && !IsDetached(); ++i)
    {
        if (!_pOwner->IsActive())
        {
            Detach();
            return;
        }
        CUnit* pUnit = aCandidates[static_cast<std::size_t>(i)]._pUnit;
        if (!StillThere(pUnit, aIds[static_cast<std::size_t>(i)]))
            continue;
        // What counts is the growth of the requester's own fleets, measured around the handover,
        // not the strength of the navy offered.
        const float fBefore = FleetStrengthOf(*_pOwner);
        if (!_pOwner->TakeFleet(pUnit))
            continue;
        SetWeight(_fWeight - (FleetStrengthOf(*_pOwner) - fBefore));
        // The weight alone is cleared, as Reset would also drop the transports. With 5 wanted and
        // 4.2 gained, the 0.8 left becomes 0, yet 2 missing transport ships keep the request open.
        if (_fWeight < 0.9f)
            _fWeight = 0.0f;
        AddTransports(-pUnit->GetNumTransports());
    }
}
