// The DEFEND plan's evaluation: what each province group needs, the armies spread over the
// group's most valuable provinces, and the surplus sent to the groups that lack regiments.
#include "ai/aidefendplan.h"
#include "ai/aiplantransport.h"

#include "ai/aiking.h"
#include "ai/aiplandefendfront.h"
#include "country/country.h"
#include "country/relation.h"
#include "database/countrydatabase.h"
#include "map/provincetemplate.h"
#include "military/subunit.h"
#include "military/unit.h"
#include "military/unitlist.h"
#include "province/province.h"
#include "province/provincegroup.h"

#include <algorithm>
#include <cmath>

// The working state of one Evaluate call, handed by reference to EvaluateGroup and Reinforce. The
// threatened groups are complete before any group is evaluated; the ranking and the surplus grow
// with each group and are read as a whole only afterwards.
struct CAIDefendPlan::SEvaluation
{
    CCountry* _pOwn = nullptr;
    CAIKing* _pKing = nullptr;
    const CProvinceGroup* _pCapitalGroup = nullptr;
    std::int32_t _iCaution = 0;
    bool _bBordersWarTarget = false;
    bool _bAllThreatsInCapitalGroup = true;
    std::vector<CProvinceGroup*> _apThreatened;
    std::vector<CProvinceGroup*> _apRanking;    // by deficit, highest first
    CList<CUnit*> _surplus;

    bool IsThreatened(const CProvinceGroup* pGroup) const
    {
        return std::find(_apThreatened.begin(), _apThreatened.end(), pGroup) != _apThreatened.end();
    }

    // Asked once: it follows from the provinces' holders, which no order changes before the
    // tick runs it.
    CFixedPoint GetOccupiedShare()
    {
        if (!_bOccupiedShareKnown)
        {
            _fOccupiedShare = _pOwn->GetOccupiedShare();
            _bOccupiedShareKnown = true;
        }
        return _fOccupiedShare;
    }

private:
    bool _bOccupiedShareKnown = false;
    CFixedPoint _fOccupiedShare;
};

namespace
{
    // To the nearest, halves to the even neighbour (the rounding mode is never changed).
    int RoundHalfEven(float fValue)
    {
        return static_cast<int>(std::nearbyint(fValue));
    }

    // Reads the figure kept on the province and computes nothing, so the province must have been
    // valued earlier in the pass.
    float StoredValue(const CProvince& province)
    {
        return static_cast<float>(province.GetAIDefenceValue().ToDouble());
    }

    template <typename T>
    bool Holds(const std::vector<T>& aValues, const T& value)
    {
        return std::find(aValues.begin(), aValues.end(), value) != aValues.end();
    }

    // Before the first entry worth less, or worth the same and holding no fewer regiments.
    void InsertCandidate(std::vector<CProvince*>& apCandidates, CProvince* pProvince)
    {
        // Value and assigned regiments must both be set before the call, as they decide the place.
        // Of two provinces worth 30, the one with 2 regiments goes before the one with 4, and so
        // outlasts it when CollectCandidates cuts the tail.
        const CFixedPoint fValue = pProvince->GetAIDefenceValue();
        const int iAssigned = pProvince->GetAIAssignedRegiments();
        auto it = std::find_if(apCandidates.begin(), apCandidates.end(),
                               [fValue, iAssigned](const CProvince* pEntry)
                               {
                                   return pEntry->GetAIDefenceValue() < fValue ||
                                          (pEntry->GetAIDefenceValue() == fValue && pEntry->GetAIAssignedRegiments() >= iAssigned);
                               });
        apCandidates.insert(it, pProvince);
    }
}

// Works in three steps that depend on each other: mark the threatened groups, evaluate each group,
// then share out the surplus the groups gave up. Without a country or a King it returns before
// anything is touched.
void CAIDefendPlan::Evaluate()
{
    SEvaluation evaluation;
    evaluation._pOwn = PeekCountry(_tag);
    evaluation._pKing = GetKing();
    if (evaluation._pOwn == nullptr || evaluation._pKing == nullptr)
        return;
    UpdateNeighbourThreats();
    struct SKeeping
    {
        // Pairs BeginKeeping with EndKeeping by scope, so the keeping ends on whichever way the
        // function is left, after Reinforce has run.
        explicit SKeeping(CAIDefendPlan& plan) : _plan(plan) { _plan.BeginKeeping(); }
        ~SKeeping() { _plan.EndKeeping(); }
        CAIDefendPlan& _plan;
    } keeping(*this);
    evaluation._iCaution = evaluation._pKing->GetWarCaution();
    evaluation._pCapitalGroup = static_cast<const CProvinceGroup*>(evaluation._pOwn->GetCapitalGroup());
    // Orders change no group before they execute: the country's list stays as it is.
    const std::vector<CProvinceGroup*> apGroups = evaluation._pOwn->GetProvinceGroups();
    // This loop has to finish first: EvaluateGroup asks of each group whether any group is
    // threatened, including those later in the list.
    for (CProvinceGroup* pGroup : apGroups)
    {
        for (const CAIKing::SWarTarget& target : evaluation._pKing->GetWarTargets())
        {
            // Once one war target is found next to the country the remaining ones are not asked,
            // but the groups are still tested for hostile borders below.
            if (evaluation._bBordersWarTarget)
                break;
            if (pGroup->HasNeighbourOfCountry(target._tag))
                evaluation._bBordersWarTarget = true;
        }
        if (pGroup->BordersHostile())
        {
            evaluation._apThreatened.push_back(pGroup);
            if (pGroup != evaluation._pCapitalGroup)
                evaluation._bAllThreatsInCapitalGroup = false;
        }
    }
    for (CProvinceGroup* pGroup : apGroups)
    {
        // EvaluateGroup reads the first member, so a group without provinces must not reach it.
        // Such a group is not ranked either.
        if (!pGroup->GetMembers().empty())
            EvaluateGroup(evaluation, *pGroup);
    }
    // A shortage outside the capital group withdraws the flag, and with it the raised demand that
    // Reinforce would give the capital group.
    if (evaluation._bAllThreatsInCapitalGroup)
    {
        for (const CProvinceGroup* pGroup : evaluation._apRanking)
        {
            if (pGroup != evaluation._pCapitalGroup && pGroup->GetAIDeficit() >= 1)
                evaluation._bAllThreatsInCapitalGroup = false;
        }
    }
    Reinforce(evaluation);
}

// Settles how many regiments the group needs, stores need, holding and deficit on the group, ranks
// it, spreads its armies over the candidate provinces and at last gives up what is too much. The
// later steps rely on the deficit computed before them.
void CAIDefendPlan::EvaluateGroup(SEvaluation& evaluation, CProvinceGroup& group)
{
    const CCountry& own = *evaluation._pOwn;
    const std::vector<CProvince*>& apMembers = group.GetMembers();
    std::vector<CUnit*> armies;
    int iOwn = 0;
    // Their regiments as they stand, summed on the way.
    int iTotal = 0;
    // Two counts are kept: the planned regiments are compared with the need, the regiments as they
    // stand are what the candidates share.
    for (CUnit* pArmy : _armies)
    {
        const CProvince* pLocation = pArmy->GetLocation();
        if (IsOwn(pArmy->GetOwnerTag(), _tag) && pLocation != nullptr && pLocation->GetProvinceGroup() == &group)
        {
            armies.push_back(pArmy);
            iOwn += pArmy->GetNumPlannedSubUnits();
            iTotal += pArmy->GetNumSubUnits();
        }
    }
    // No transport plan carries armies yet, so none is bound for the group.

    float fSum = 0.0f;
    // Must precede the FillCandidate calls, since it sets the assigned counts and the sum of
    // values that they divide by.
    const std::vector<CProvince*> apCandidates = CollectCandidates(group, fSum);

    int iNeeded = 0;
    bool bCoreGroup = false;
    for (const CProvince* pProvince : apMembers)
    {
        // Two regiments for each province lost or under siege: three such provinces ask for 6.
        if (!IsOwn(pProvince->GetControllerTag(), _tag) || pProvince->HasSiege())
            iNeeded += 2;
        if (!bCoreGroup && pProvince->IsCore(_tag))
            bCoreGroup = true;
    }
    const CProvince* pCapital = own.GetCapitalProvince();
    const bool bCapitalLost = pCapital != nullptr && !IsOwn(pCapital->GetControllerTag(), _tag);
    // The capital group's holding is the one stored by SetAIOwn, which happens when that group is
    // evaluated; a group that comes before it in the list reads the figure stored earlier.
    const bool bCrisis = evaluation.GetOccupiedShare() > CFixedPoint::FromRaw(100) || bCapitalLost ||
                         (evaluation._pCapitalGroup != nullptr && evaluation._pCapitalGroup->GetAIOwn() < 1);
    const bool bCapitalGroup = &group == evaluation._pCapitalGroup;
    const bool bThreatened = evaluation.IsThreatened(&group);
    // In a crisis only core groups are held on to, and of those only the capital's and the
    // threatened ones.
    const bool bAbandon = bCrisis && !(bCoreGroup && (bCapitalGroup || bThreatened));

    if (bCapitalGroup)
        iNeeded = std::max(iNeeded, 1);
    else
    {
        float fFactor = 1.0f;
        const CProvinceTemplate* pTemplate = apMembers.front()->GetTemplate();
        // A lone island province worth less than 40 gets no garrison, unless the group is
        // threatened, which sets the factor back to 1 below.
        if (apMembers.size() == 1 && pTemplate != nullptr && pTemplate->IsIsland() &&
            evaluation._pKing->GetProvinceWorth(*apMembers.front()) < 40.0f)
            fFactor = 0.0f;
        if (bThreatened)
            fFactor = 1.0f;
        iNeeded = RoundHalfEven(static_cast<float>(iNeeded) * fFactor);
        // Gives a group with nothing lost or besieged its one regiment, but leaves the worthless
        // island at zero.
        if (iNeeded < 1 && fFactor > 0.0f)
            iNeeded = 1;
        // Comes after the minimum of one, which would otherwise put a regiment back into an
        // abandoned group.
        if (bAbandon)
            iNeeded = 0;
    }
    if (!evaluation._apThreatened.empty() && iNeeded > 0 && !bThreatened)
    {
        // Regiments that can walk to a threatened group are kept there rather than here. At
        // one regiment no reach cuts more (a third is raised back to one): none is asked.
        for (const CProvinceGroup* pThreatened : evaluation._apThreatened)
        {
            if (iNeeded == 1)
                break;
            // An empty group has no first province to walk to, and a landlocked group draws
            // nothing away unless it is the capital's.
            if (pThreatened->GetMembers().empty() ||
                (pThreatened->IsLandlocked() && pThreatened != evaluation._pCapitalGroup))
                continue;
            // Each threatened group within reach cuts the need to a third: 12 becomes 4 for the
            // first and 1 for the second, where the loop stops.
            if (own.CanReach(*apMembers.front(), *pThreatened->GetMembers().front()))
                iNeeded = std::max(iNeeded / 3, 1);
        }
    }
    // In peace, with a threat elsewhere, a quiet group keeps a single regiment at most.
    if (iNeeded > 1 && !own.IsAtWar() && !evaluation._apThreatened.empty() && !bThreatened)
        iNeeded = 1;

    // Positive means regiments are missing, negative means they can be spared: a need of 4 with 6
    // present gives -2.
    int iDeficit = iNeeded - iOwn;
    bool bFront = false;
    bool bDefended = false;
    if (bThreatened && (!bAbandon || bCapitalGroup) && (!group.IsLandlocked() || bCapitalGroup))
    {
        bDefended = true;
        // Added only after the deficit was taken from the need, so the front plans' regiments
        // weigh against the hostile armies below and enter the stored holding, but do not lower
        // the first deficit.
        for (const CAIPlanDefendFront* pPlan : evaluation._pKing->GetDefencePlans())
        {
            if (pPlan->IsOfGroup(&group))
                iOwn += pPlan->GetNumRegiments();
        }
        int iHostile = 0;
        for (const SProvinceGroupLink& link : group.GetLinks())
        {
            const CCountryTag controller = link._pGroup->GetController();
            if (!controller.NamesCountry() || !evaluation._pKing->IsAtWarWith(own, controller))
                continue;
            for (const CProvince* pProvince : link._pGroup->GetMembers())
            {
                // Hostile armies further inland, in provinces that touch nothing the country
                // controls, are left out.
                if (!pProvince->HasNeighbourControlledBy(_tag))
                    continue;
                for (const CUnit* pUnit : pProvince->GetUnits())
                {
                    if (pUnit->IsArmy() && evaluation._pKing->IsAtWarWith(own, pUnit->GetOwnerTag()))
                        iHostile += pUnit->GetNumPlannedSubUnits();
                }
            }
        }
        // Two regiments are wanted for each hostile one. With 5 hostile and 6 own the deficit is
        // at least 10 - 6 = 4, and 16 after the factor below when the capital group is not
        // threatened.
        iDeficit = std::max(iDeficit, 2 * iHostile - iOwn);
        if (!evaluation.IsThreatened(evaluation._pCapitalGroup))
            iDeficit *= 4;
    }
    if (evaluation._bBordersWarTarget)
    {
        for (const SProvinceGroupLink& link : group.GetLinks())
        {
            const CCountryTag controller = link._pGroup->GetController();
            if (controller.NamesCountry() && evaluation._pKing->IsWarTarget(controller))
            {
                // Only the first linked group held by a war target is measured; the loop ends
                // there.
                iDeficit = std::max(iDeficit, evaluation._pKing->GetEnemyRegimentsNear(link._pGroup));
                bFront = true;
                break;
            }
        }
    }
    if (!bDefended && !bFront && (evaluation._iCaution != 0 || evaluation._bBordersWarTarget))
    {
        // The division drops the remainder, so a need of 3 becomes 1 and a need of 1 becomes 0.
        // The deficit has to be taken again from the halved need.
        iNeeded /= 2;
        iDeficit = iNeeded - iOwn;
    }
    group.SetAIDeficit(iDeficit);
    group.SetAINeeded(iNeeded);
    group.SetAIOwn(iOwn);
    // Goes before the first group with a smaller deficit, so groups with equal deficits keep the
    // order in which they were evaluated.
    auto it = std::find_if(evaluation._apRanking.begin(), evaluation._apRanking.end(),
                           [iDeficit](const CProvinceGroup* pEntry) { return pEntry->GetAIDeficit() < iDeficit; });
    evaluation._apRanking.insert(it, &group);

    std::vector<CUnit*> apMoved;
    // apMoved is shared by all candidates of the group: an army ordered to one of them is not
    // ordered on to the next.
    for (CProvince* pCandidate : apCandidates)
    {
        if (!pCandidate->HasNoSupply())
            FillCandidate(*pCandidate, apCandidates, armies, fSum, iTotal, apMoved);
    }

    // With a single group there is nowhere to send a surplus. Each turn takes an army not yet in
    // the surplus and with at least one regiment, so the loop ends.
    while (iDeficit < 0 && own.GetProvinceGroups().size() >= 2)
    {
        CUnit* pArmy = PickSurplusArmy(group, evaluation._surplus);
        if (pArmy == nullptr)
            break;
        // With a deficit of -2 an army of 5 is split to give up only 2; an army that fits within
        // the surplus goes whole.
        if (-iDeficit < pArmy->GetNumPlannedSubUnits() && pArmy->GetNumPlannedSubUnits() > 1)
            SplitFromEnd(pArmy, -iDeficit);
        evaluation._surplus.AddTail(pArmy);
        iDeficit += pArmy->GetNumPlannedSubUnits();
    }
}

// Values the group's provinces, keeps the best of them in order and leaves in fSum the total value
// of those kept, which FillCandidate needs to turn values into shares.
std::vector<CProvince*> CAIDefendPlan::CollectCandidates(CProvinceGroup& group, float& fSum)
{
    const std::vector<CProvince*>& apMembers = group.GetMembers();
    // Starts just above zero so that a division by the sum stays defined when no province has a
    // value.
    fSum = 0.001f;
    std::vector<CProvince*> apCandidates;
    apCandidates.reserve(apMembers.size());
    for (CProvince* pProvince : apMembers)
    {
        // The cast drops the fraction, so a province worth 0.9 counts as worthless.
        const int iValue = static_cast<int>(GetDefenceValue(*pProvince));
        pProvince->SetAIAssignedRegiments(0);
        if (iValue <= 0)
            continue;
        pProvince->SetAIAssignedRegiments(GetPlanRegimentsAt(pProvince->GetId()));
        InsertCandidate(apCandidates, pProvince);
        fSum += StoredValue(*pProvince);
    }
    // One province in seven, and one more: 6 members keep 1 candidate, 7 keep 2 and 20 keep 3.
    const std::size_t iKeep = apMembers.size() / 7 + 1;
    while (apCandidates.size() > iKeep)
    {
        // Taken out of the sum as well, so that the shares of the remaining candidates add up to
        // about one.
        fSum -= StoredValue(*apCandidates.back());
        apCandidates.pop_back();
    }
    // When nothing has a value, the first supplied province without a siege stands in with the
    // value 10 and so gets nearly the whole share. If there is none either, the list stays empty
    // and no army is spread.
    if (apCandidates.empty())
    {
        for (CProvince* pProvince : apMembers)
        {
            if (!pProvince->HasSiege() && !pProvince->HasNoSupply())
            {
                pProvince->SetAIDefenceValue(CFixedPoint(10));
                fSum += 10.0f;
                apCandidates.push_back(pProvince);
                break;
            }
        }
    }
    return apCandidates;
}

// Brings a candidate up to its share of the group's regiments, one donor army per round, until the
// shortfall is gone or no army can come.
void CAIDefendPlan::FillCandidate(CProvince& candidate, const std::vector<CProvince*>& apCandidates,
                                  const std::vector<CUnit*>& armies, float fSum, int iTotal, std::vector<CUnit*>& apMoved)
{
    const float fShare = StoredValue(candidate) / fSum;
    // The regiments of the armies CollectArmiesAt would list there, moving ones included,
    // summed in place.
    int iPresent = 0;
    const std::int32_t iCandidate = candidate.GetId();
    for (const CUnit* pArmy : armies)
    {
        const CProvince* pLocation = pArmy->GetLocation();
        const CProvince* pNext = pArmy->GetNextProvince();
        if ((pLocation != nullptr && pLocation->GetId() == iCandidate && !pArmy->IsRetreating() && !pArmy->IsMoving())
            || (pArmy->IsMoving() && pNext != nullptr && pNext->GetId() == iCandidate))
            iPresent += pArmy->GetNumSubUnits();
    }
    const int iShare = RoundHalfEven(static_cast<float>(iTotal) * fShare);
    // The target never falls below the count of regiments the province's own unit list gives for
    // the country.
    const int iTarget = std::max(iShare, candidate.GetUnits().GetNumSubUnitsOfRelation(_tag));
    int iShortfall = iTarget - iPresent;
    if (iShortfall <= 0)
        return;
    // How badly the candidate lacks regiments: 2 missing with 4 present is 0.5, and an empty
    // province counts as 4. It is fixed before the loop and not lowered as armies are sent.
    const float fRatio = iPresent == 0 ? 4.0f : static_cast<float>(iShortfall) / static_cast<float>(iPresent);
    while (iShortfall > 0)
    {
        struct SDonor
        {
            CUnit* _pArmy;
            int _iTake;
            float _fScore;
        };
        // Gathered anew each round, because the last round changed army sizes and assigned counts.
        std::vector<SDonor> aDonors;
        for (CUnit* pArmy : armies)
        {
            CProvince* pLocation = pArmy->GetLocation();
            const int iRegiments = pArmy->GetNumPlannedSubUnits();
            if (pArmy->IsMoving() || pLocation == &candidate || pLocation == nullptr || pLocation->GetId() == 0 ||
                pArmy->IsInBattle() || pArmy->IsInSiege() || pArmy->IsRetreating() || Holds(apMoved, pArmy) ||
                iRegiments < 1)
                continue;
            int iTake = std::min(iRegiments, iShortfall);
            float fOver = 4.0f;
            if (Holds(apCandidates, pLocation))
            {
                const int iAssigned = pLocation->GetAIAssignedRegiments();
                const int iDonorShare = RoundHalfEven(StoredValue(*pLocation) / fSum * static_cast<float>(iTotal));
                if (iAssigned < 1)
                    continue;
                const int iSpare = iAssigned - 1;
                // Below zero when the donor holds more than its share: 7 assigned with a share of
                // 3 gives (3 - 6) / 6 = -0.5. A province with a single regiment keeps the 4 set
                // above, so it gives only to a candidate whose ratio is higher still.
                if (iSpare > 0)
                    fOver = static_cast<float>(iDonorShare - iSpare) / static_cast<float>(iSpare);
                if (fRatio <= fOver)
                    continue;
                // If losing the whole army would push the donor below its share, the take is
                // lowered to 1: 6 assigned, an army of 4 and a share of 3 would leave only 2.
                if (iAssigned - iRegiments < iDonorShare)
                    iTake = 1;
                // A lone regiment would only change places between two equal provinces.
                if (iRegiments == 1 && iShare == iDonorShare && iAssigned == iPresent + 1)
                    continue;
            }
            else
                fOver = 0.0f;
            // Crowding outweighs distance: -0.5 counts as -5000, while a distance of 20 adds only
            // 200. Overfull candidates thus give before provinces outside the list, which stand at
            // 0.
            const float fScore = MapDistance(*pLocation, candidate) * 10.0f + fOver * 10000.0f + StoredValue(*pLocation);
            aDonors.push_back(SDonor{pArmy, iTake, fScore});
        }
        // The lowest score that can get there, the first of equal ones: searched cheapest first.
        std::stable_sort(aDonors.begin(), aDonors.end(),
                         [](const SDonor& a, const SDonor& b) { return a._fScore < b._fScore; });
        const SDonor* pChosen = nullptr;
        for (const SDonor& donor : aDonors)
        {
            // The path search runs only until one donor passes, which is why the donors were
            // sorted first. An army in a province without supply is taken without asking for a
            // path.
            if (donor._pArmy->GetLocation()->HasNoSupply() || HasPath(donor._pArmy, &candidate))
            {
                pChosen = &donor;
                break;
            }
        }
        if (pChosen == nullptr)
            return;
        CUnit* pDonor = pChosen->_pArmy;
        CProvince* pFrom = pDonor->GetLocation();
        // The army is split only when it exceeds both the take and the shortfall; one that fits
        // into the shortfall marches whole. The size is therefore read again afterwards.
        if (pDonor->GetNumPlannedSubUnits() > pChosen->_iTake && pDonor->GetNumPlannedSubUnits() > iShortfall)
            SplitFromEnd(pDonor, pChosen->_iTake);
        const int iMoving = pDonor->GetNumPlannedSubUnits();
        iShortfall -= iMoving;
        // Lowered at once, so that the next round and the next candidate see what the donor has
        // left.
        pFrom->SetAIAssignedRegiments(pFrom->GetAIAssignedRegiments() - iMoving);
        MoveUnitTo(pDonor, &candidate, 0);
        apMoved.push_back(pDonor);
    }
}

// Serves the groups from the largest deficit down and stops when the surplus is used up. An army
// that cannot be sent to one group stays in the list for the next.
void CAIDefendPlan::Reinforce(SEvaluation& evaluation)
{
    for (CProvinceGroup* pGroup : evaluation._apRanking)
    {
        if (evaluation._surplus.IsEmpty())
            return;
        int iDemand = pGroup->GetAIDeficit();
        // When every threat lies at the capital, its group draws at least 10 regiments, even with
        // no deficit of its own.
        if (evaluation._bAllThreatsInCapitalGroup && pGroup == evaluation._pCapitalGroup && iDemand < 10)
            iDemand = 10;
        if (iDemand < 1)
            continue;
        CProvince* pTarget = nullptr;
        CProvince* pPort = nullptr;
        // A port of value 0 still qualifies, as the search starts at -10. The port is the most
        // valued one, while the walking target is the last controlled member with a positive
        // value.
        CFixedPoint fBestPort(-10);
        for (CProvince* pProvince : pGroup->GetMembers())
        {
            if (!IsOwn(pProvince->GetControllerTag(), _tag))
                continue;
            if (pProvince->GetAIDefenceValue() > CFixedPoint(0))
                pTarget = pProvince;
            if (pProvince->HasPort() && pProvince->GetAIDefenceValue() > fBestPort)
            {
                pPort = pProvince;
                fBestPort = pProvince->GetAIDefenceValue();
            }
        }
        // A copy, because armies are unlinked from the surplus while it is walked.
        const std::vector<CUnit*> apSurplus(evaluation._surplus.begin(), evaluation._surplus.end());
        for (CUnit* pArmy : apSurplus)
        {
            if (iDemand < 1)
                break;
            if (pArmy->GetAIAgent() != this)
            {
                UnlinkFromList(&evaluation._surplus, pArmy);
                continue;
            }
            const CProvince* pLocation = pArmy->GetLocation();
            const CProvinceGroup* pHome = pLocation != nullptr ? pLocation->GetProvinceGroup() : nullptr;
            if (pHome == pGroup)
                continue;
            // Searched from the back, where the groups with a surplus stand. A home group whose
            // deficit has risen to zero has given all it could, so its remaining armies leave the
            // surplus.
            auto home = std::find(evaluation._apRanking.rbegin(), evaluation._apRanking.rend(), pHome);
            if (pHome == nullptr || home == evaluation._apRanking.rend() || (*home)->GetAIDeficit() >= 0)
            {
                UnlinkFromList(&evaluation._surplus, pArmy);
                continue;
            }
            const bool bCanWalk = pTarget != nullptr && HasPath(pArmy, pTarget);
            const CAIPlanTransport* pTransport = evaluation._pKing->GetTransportPlan();
            const bool bCanShip = pPort != nullptr && pTransport != nullptr && pTransport->IsActive() && pTransport->CanShipArmy(pArmy, pPort->GetId());
            // Split only if it can get there by land or by sea; otherwise the army would be broken
            // up for nothing.
            if (pArmy->GetNumPlannedSubUnits() > iDemand && (bCanWalk || bCanShip))
                SplitFromEnd(pArmy, iDemand);
            const int iRegiments = pArmy->GetNumPlannedSubUnits();
            if (!bCanWalk)
            {
                // Anything but 0 counts as a refusal. It ends the search for this group, and the
                // armies left are tried for the next one.
                if (pPort == nullptr || evaluation._pKing->RequestTransport(pArmy, pPort->GetId(), false) != 0)
                    break;
            }
            // From here the army is spoken for. Its home's deficit rises by what leaves: a group
            // at -3 that sends 2 stands at -1 and can spare one more.
            UnlinkFromList(&evaluation._surplus, pArmy);
            iDemand -= iRegiments;
            (*home)->SetAIDeficit((*home)->GetAIDeficit() + iRegiments);
            // An army going by sea gets no march order here; the transport request above stands in
            // for it.
            if (bCanWalk)
                MoveUnitTo(pArmy, pTarget, 0);
        }
    }
}

// Lists the armies at a province, either from the province's own units or from the given list. The
// first way is open only when moving armies are not wanted, and it then ignores the given list.
void CAIDefendPlan::CollectArmiesAt(CUnitList& out, const CList<CUnit*>& armies, std::int32_t iProvince,
                                    bool bIncludeMoving, bool bUseProvinceUnits) const
{
    out.Clear();
    if (bUseProvinceUnits && !bIncludeMoving)
    {
        const CProvince* pProvince = CProvince::FindProvince(iProvince);
        if (pProvince == nullptr)
            return;
        for (CUnit* pUnit : pProvince->GetUnits())
        {
            if (pUnit->IsArmy() && !pUnit->IsRetreating() && !pUnit->IsMoving() && pUnit->GetAIAgent() == this)
                out.AddTail(pUnit);
        }
        return;
    }
    for (CUnit* pArmy : armies)
    {
        const CProvince* pLocation = pArmy->GetLocation();
        const CProvince* pNext = pArmy->GetNextProvince();
        // An army on the march is listed under its next province and not under the one it is
        // leaving.
        if (pLocation != nullptr && pLocation->GetId() == iProvince && !pArmy->IsRetreating() && !pArmy->IsMoving())
            out.AddTail(pArmy);
        else if (bIncludeMoving && pArmy->IsMoving() && pNext != nullptr && pNext->GetId() == iProvince)
            out.AddTail(pArmy);
    }
}

// Counts planned regiments, so splits and merges already ordered are reflected; an unknown
// province yields 0.
int CAIDefendPlan::GetPlanRegimentsAt(std::int32_t iProvince) const
{
    // The armies CollectArmiesAt would list from the province's units, summed in place.
    const CProvince* pProvince = CProvince::FindProvince(iProvince);
    if (pProvince == nullptr)
        return 0;
    int iRegiments = 0;
    for (const CUnit* pUnit : pProvince->GetUnits())
    {
        if (pUnit->IsArmy() && !pUnit->IsRetreating() && !pUnit->IsMoving() && pUnit->GetAIAgent() == this)
            iRegiments += pUnit->GetNumPlannedSubUnits();
    }
    return iRegiments;
}

// Returns the army the group can best do without, or null when none is free. Armies in excluded
// are passed over, which lets the caller ask again and again.
CUnit* CAIDefendPlan::PickSurplusArmy(const CProvinceGroup& group, const CList<CUnit*>& excluded)
{
    const CCountry* pOwn = PeekCountry(_tag);
    if (pOwn == nullptr)
        return nullptr;
    const float fMorale = static_cast<float>(pOwn->GetLandMorale().ToDouble());
    CUnit* pBest = nullptr;
    float fBest = 0.0f;
    const std::vector<CUnit*> apArmies(_armies.begin(), _armies.end());
    for (CUnit* pArmy : apArmies)
    {
        CProvince* pLocation = pArmy->GetLocation();
        const int iRegiments = pArmy->GetNumPlannedSubUnits();
        // The check for at least one regiment also guards the division by their number below.
        if (pArmy->GetAIAgent() != this || pLocation == nullptr || pLocation->GetProvinceGroup() != &group ||
            excluded.Find(pArmy) != nullptr || iRegiments < 1 || pArmy->IsMoving() || pArmy->IsInBattle() ||
            pArmy->IsRetreating() || pArmy->IsInSiege())
            continue;
        // Spared first: the army of the province worth least, with the freshest regiments.
        float fWear = 0.0f;
        for (const CSubUnit* pRegiment : pArmy->GetPlannedSubUnits())
        {
            // Lost morale and lost strength both raise the figure: country morale 3 with a
            // regiment at 2 and half strength gives 100 + 150 = 250.
            fWear += (fMorale - static_cast<float>(pRegiment->GetMorale().ToDouble())) * 100.0f +
                     (1.0f - static_cast<float>(pRegiment->GetStrength().ToDouble())) * 300.0f;
        }
        // Averaged over the regiments, so a large army does not look more worn than a small one.
        // On equal scores the earlier army in _armies stays chosen.
        const float fScore = GetDefenceValue(*pLocation) + fWear / static_cast<float>(iRegiments);
        if (pBest == nullptr || fScore < fBest)
        {
            pBest = pArmy;
            fBest = fScore;
        }
    }
    return pBest;
}
