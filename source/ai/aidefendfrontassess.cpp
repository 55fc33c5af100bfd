// The front plan's main pass: the assessment of its provinces and of the hostile provinces
// beside them, then the deployment of its armies on those figures.
#include "ai/aiplandefendfront.h"

#include "ai/aiking.h"
#include "ai/aitally.h"
#include "command/cancelmovementcommand.h"
#include "country/country.h"
#include "country/relation.h"
#include "database/countrydatabase.h"
#include "foundation/prefetch.h"
#include "military/subunit.h"
#include "military/unit.h"
#include "province/province.h"
#include "province/provincegroup.h"
#include "province/provincegroupset.h"

#include <algorithm>
#include <cmath>

namespace
{
    template <typename T>
    bool Holds(const std::vector<T>& aValues, const T& value)
    {
        return std::find(aValues.begin(), aValues.end(), value) != aValues.end();
    }

    // An index of zero or less has no relation to look up and counts as not at war.
    bool IsRelationAtWar(const CCountry& country, const CCountryTag& tag)
    {
        const CRelation* pRelation = tag.GetIndex() > 0 ? country.GetRelation(tag.GetIndex()) : nullptr;
        return pRelation != nullptr && pRelation->IsAtWar();
    }

    // The country's own tag is excluded, so its own armies are not counted a second time as an
    // ally's.
    bool IsAllied(const CCountry& country, const CCountryTag& tag)
    {
        const CRelation* pRelation = tag.GetIndex() > 0 && tag.GetIndex() != country.GetTag().GetIndex()
                                         ? country.GetRelation(tag.GetIndex())
                                         : nullptr;
        return pRelation != nullptr && pRelation->HasAlliance();
    }

    bool CanSupply(std::int32_t iProvince)
    {
        const CProvince* pProvince = CProvince::FindProvince(iProvince);
        return pProvince != nullptr && !pProvince->HasNoSupply();
    }
}

// Runs in a fixed order: hand over armies, reset the records, assess each province, then give
// orders. The later steps read the figures of the earlier ones and update them as armies are sent,
// so they cannot change places freely.
void CAIPlanDefendFront::Assess()
{
    const CCountry* pOwn = PeekCountry(_tag);
    CAIKing* pKing = GetKing();
    if (pOwn == nullptr || pKing == nullptr)
        return;
    // Armies standing in another plan's threatened province are the King's to share out.
    std::vector<CUnit*>& apArmies = _apArmiesScratch;
    // A copy, because TakeArmy is called on armies of this very plan while the list is walked.
    apArmies.assign(_armies.begin(), _armies.end());
    for (CUnit* pArmy : apArmies)
    {
        const CProvince* pLocation = pArmy->GetLocation();
        if (pLocation != nullptr && pLocation->GetAIDefendingPlan() != nullptr && pLocation->GetAIDefendingPlan() != this
            && !pArmy->IsMoving() && IsThreatened(pLocation->GetId()))
            pKing->TakeArmy(pArmy);
    }
    _bBusy = true;
    _iFriendlyLinks = 0;
    _fOwnStrength = 0.0f;
    _fEnemyStrength = 0.0f;
    _iEnemyRegiments = 0;
    _bOverextended = false;
    _bHumanEnemy = false;
    if (_aProvinces.empty())
        return;
    // No hostile neighbour last time: nothing to rest from.
    if (_aThreats.empty() && _bAssessed)
        _aReserveUnitIds.clear();
    else
        UpdateStaging();
    // The pass is a member so that its buffers keep their memory between thinks; everything in it
    // must therefore be cleared here. _aiThreatsMade and _aWeighed are read by the same index and
    // have to be emptied together.
    SPass& pass = _pass;
    pass._apAvailable.clear();
    pass._aiThreatsMade.clear();
    pass._aWeighed.clear();
    pass._afStrengths.clear();
    pass._aiSeen.clear();
    pass._fEnemy = 0.0f;
    pass._iAvailable = 0;
    for (CUnit* pArmy : _armies)
    {
        // Foreign armies led by this plan and those resting in reserve are neither deployed nor
        // counted as available.
        if (IsOwnCountry(pArmy->GetOwnerTag()) && !IsInReserve(*pArmy))
        {
            pass._apAvailable.push_back(pArmy);
            pass._iAvailable += pArmy->GetNumSubUnits();
        }
    }
    // The records lie apart, and each reset frees its lists' nodes: the record after next and
    // the next one's first nodes are asked for while one is reset.
    auto resetAll = [](std::vector<std::unique_ptr<CAIProvinceRecord>>& apRecords, auto&& after)
    {
        for (std::size_t i = 0; i < apRecords.size(); ++i)
        {
            // The prefetches are hints to the processor and change no result; the bounds checks
            // keep them within the list.
            if (i + 2 < apRecords.size())
                PrefetchBytes(apRecords[i + 2].get(), sizeof(CAIProvinceRecord));
            if (i + 1 < apRecords.size())
            {
                const CAIProvinceRecord& next = *apRecords[i + 1];
                __builtin_prefetch(next._units.GetHead());
                __builtin_prefetch(next._neighbours.GetHead());
                __builtin_prefetch(next._attackers.GetHead());
            }
            // Reset comes before the callback, since the callback may move the record away and
            // leave a null pointer behind.
            apRecords[i]->Reset();
            after(apRecords[i]);
        }
    };
    // Threat records are put aside for MakeThreatRecord to use again. The pointers left in
    // _aThreats are empty after the move, hence the clear that follows.
    resetAll(_aThreats, [this](std::unique_ptr<CAIProvinceRecord>& pThreat) { _aSpareThreats.push_back(std::move(pThreat)); });
    _aThreats.clear();
    // Every record is reset before any is assessed: an army on its way to a later record is
    // counted there while an earlier one is assessed, and must not be wiped again.
    resetAll(_aProvinces, [](std::unique_ptr<CAIProvinceRecord>&) {});
    for (const std::unique_ptr<CAIProvinceRecord>& pRecord : _aProvinces)
        AssessProvince(pass, *pRecord);
    // A record behind an exposed neighbour of a larger region takes the neighbour's threat too.
    const CProvinceGroup* pGroup = GetGroup();
    const CProvinceGroupSet* pCluster = pGroup != nullptr ? pGroup->GetGroupSet() : nullptr;
    // Done only after all records are assessed, because a neighbour's exposed flag is set during
    // its own assessment. Regions of three provinces or fewer are left as they are.
    if (pCluster != nullptr && CountGroupProvinces(pCluster->_apGroups) > 3)
    {
        for (const std::unique_ptr<CAIProvinceRecord>& pRecord : _aProvinces)
        {
            for (const CAIProvinceRecord* pNeighbour : pRecord->_neighbours)
            {
                if (pNeighbour->_bExposed)
                {
                    // Applied once for each exposed neighbour: a threat of 10 becomes 20 beside
                    // one and 40 beside two.
                    pRecord->_bThreatDoubled = true;
                    pRecord->_fThreat *= 2.0f;
                }
            }
        }
    }
    // The idle armies go first, so that the capital and the rebalancing see the records with those
    // armies already entered.
    RequestReinforcements();
    DeployIdleArmies(pass);
    GarrisonCapital(pass);
    Rebalance(pass);
    JudgeOverextension(pass);
    // Set last: until here the flag tells the steps above whether an earlier pass was completed.
    _bAssessed = true;
    _bBusy = false;
}

// Fills one record with the friendly forces in the province, the hostile provinces beside it and
// the figures drawn from both. Along the way it adds to the plan's totals and to _aThreats, so it
// must run once per record and pass.
void CAIPlanDefendFront::AssessProvince(SPass& pass, CAIProvinceRecord& record)
{
    // Not tested for null here: Assess has already returned when the country is missing.
    const CCountry& own = *PeekCountry(_tag);
    CProvince* pProvince = CProvince::FindProvince(record._iProvince);
    if (pProvince == nullptr)
        return;
    // Fort level 5 gives 10, which later divides the threat by 1.1.
    record._fFortValue = 2.0f * static_cast<float>(pProvince->GetFortLevel());
    float fOwn = 0.0f;
    int iOwnRegiments = 0;
    // Walked in place: the counting changes no unit list.
    for (CUnit* pUnit : pProvince->GetUnits())
    {
        const CCountryTag& owner = pUnit->GetOwnerTag();
        const int iRegiments = pUnit->GetNumPlannedSubUnits();
        if (pUnit->GetAIAgent() == this && IsOwnCountry(owner) && pUnit->IsArmy())
        {
            // The reserve rests: it counts nowhere.
            if (IsInReserve(*pUnit))
                continue;
            // The strength of an army counts where it stands, even when it marches. Its regiments
            // go to the record it is heading for, or to none if it leaves the region.
            fOwn += StrengthOf(*pUnit, false, true);
            if (!pUnit->IsMoving())
            {
                record._units.AddTail(pUnit);
                record._iRegiments += iRegiments;
            }
            else if (CAIProvinceRecord* pNext = pUnit->GetNextProvince() != nullptr ? FindRecord(pUnit->GetNextProvince()->GetId())
                                                                                      : nullptr)
            {
                pNext->_iRegiments += iRegiments;
                pNext->_units.AddTail(pUnit);
            }
        }
        else if (pUnit->IsArmy() && IsRelationAtWar(own, owner))
            _iEnemyRegiments += iRegiments;
        else if (!IsOwnCountry(owner) && IsAllied(own, owner) && !pUnit->IsMoving() && !pUnit->IsRetreating())
            fOwn += StrengthOf(*pUnit, false, true);
        // Wider than _iRegiments: it takes in allied units and the country's own units under other
        // agents, provided they stand still and do not retreat.
        if ((IsOwnCountry(owner) || IsAllied(own, owner)) && !pUnit->IsRetreating() && !pUnit->IsMoving())
            iOwnRegiments += iRegiments;
    }
    record._fOwnStrength = fOwn;
    record._iOwnRegiments = iOwnRegiments;
    _fOwnStrength += fOwn;

    bool bOnlyUnsupplied = true;
    int iFriendly = 0;
    int iHostileRegiments = 0;
    bool bFriendSafe = false;
    std::vector<std::int32_t>& aiSeen = pass._aiSeen;
    aiSeen.clear();
    // Who holds the neighbours and those beyond as the King keeps it: the assessment changes
    // no holder.
    const std::vector<CAIKing::SHolding>& aHoldings = _pKing->GetHoldings();
    // The two spans describe the same neighbours in the same order: one gives the province, the
    // other its id, which is the index into the King's holdings.
    const std::span<CProvince* const> apNeighbours = LandNeighboursOf(record._iProvince);
    const std::span<const std::int32_t> aiNeighbours = _pKing->GetLandNeighbourIds(record._iProvince);
    for (std::size_t iNeighbour = 0; iNeighbour < apNeighbours.size(); ++iNeighbour)
    {
        CProvince* pNeighbour = apNeighbours[iNeighbour];
        const CAIKing::SHolding& held = aHoldings[static_cast<std::size_t>(aiNeighbours[iNeighbour])];
        if (!held._owner.NamesCountry())
            continue;
        const CCountryTag& controller = held._effective;
        if (IsOwnAtWarWith(own, controller))
        {
            // A neighbour listed twice is weighed once for this record.
            if (Holds(aiSeen, pNeighbour->GetId()))
                continue;
            aiSeen.push_back(pNeighbour->GetId());
            std::unique_ptr<CAIProvinceRecord> pThreat;
            float fHostile = 0.0f;
            int iRegiments = 0;
            // A hostile province can border several records. It is weighed for the first of them;
            // the later ones take the stored figures, and no second threat record is made.
            const auto itMade = std::find(pass._aiThreatsMade.begin(), pass._aiThreatsMade.end(), pNeighbour->GetId());
            if (itMade != pass._aiThreatsMade.end())
            {
                // Weighed for an earlier record: the same strengths, added in the same order.
                const SPass::SWeighed& weighed = pass._aWeighed[static_cast<std::size_t>(itMade - pass._aiThreatsMade.begin())];
                for (std::size_t i = weighed._iFirst; i < weighed._iEnd; ++i)
                {
                    const float fStrength = pass._afStrengths[i];
                    fHostile += fStrength;
                    record._fEnemyStrength += fStrength;
                }
                iRegiments = weighed._iRegiments;
            }
            else
            {
                // Paired with the push to _aWeighed below: an id without its entry would shift the
                // index of every later lookup.
                pass._aiThreatsMade.push_back(pNeighbour->GetId());
                pThreat = MakeThreatRecord(pNeighbour->GetId());
                const std::size_t iFirst = pass._afStrengths.size();
                for (CUnit* pEnemy : pNeighbour->GetUnits())
                {
                    if (!pEnemy->IsArmy() || !IsOwnAtWarWith(own, pEnemy->GetOwnerTag()))
                        continue;
                    // Kept one by one and not only as a sum, because adding floats in another
                    // grouping could round differently for the next record.
                    const float fStrength = StrengthOf(*pEnemy, true, false);
                    fHostile += fStrength;
                    record._fEnemyStrength += fStrength;
                    pass._afStrengths.push_back(fStrength);
                    pThreat->_units.AddTail(pEnemy);
                    iRegiments += pEnemy->GetNumPlannedSubUnits();
                }
                pass._aWeighed.push_back(SPass::SWeighed{iFirst, pass._afStrengths.size(), iRegiments});
            }
            iHostileRegiments += iRegiments;
            // Strength is added for each record the hostile province borders, regiments only once:
            // strength 8 with 6 regiments beside two records adds 16 to the strength and 6 to the
            // regiments.
            _fEnemyStrength += fHostile;
            if (bOnlyUnsupplied && !pNeighbour->HasNoSupply())
                bOnlyUnsupplied = false;
            if (pThreat != nullptr)
            {
                pThreat->_fOwnStrength = fHostile;
                pThreat->_iRegiments = iRegiments;
                _iEnemyRegiments += iRegiments;
                // One hostile neighbour held by a player is enough; RequestReinforcements then
                // acts sooner and at a lower threshold.
                const CCountry* pController = PeekCountry(controller);
                if (pController != nullptr && !pController->IsAI())
                    _bHumanEnemy = true;
                _aThreats.push_back(std::move(pThreat));
            }
        }
        else if (IsFriendlyControllerTag(controller))
        {
            ++iFriendly;
            const std::int32_t iFriend = aiNeighbours[iNeighbour];
            CAIProvinceRecord* pFriend = FindRecord(iFriend);
            // Linked once and not to itself, so the donor search has no double edges.
            if (pFriend != nullptr && pFriend != &record && record._neighbours.Find(pFriend) == nullptr)
                record._neighbours.AddTail(pFriend);
            // Whether this friend stands clear of the enemy.
            bFriendSafe = true;
            // One province at war beyond the friend is enough to make it unsafe.
            for (const std::int32_t iBeyond : _pKing->GetLandNeighbourIds(iFriend))
            {
                const CAIKing::SHolding& beyond = aHoldings[static_cast<std::size_t>(iBeyond)];
                if (beyond._owner.NamesCountry() && IsRelationAtWar(own, beyond._controller))
                    bFriendSafe = false;
            }
        }
    }
    record._iFriendlyNeighbours = iFriendly;
    _iFriendlyLinks += iFriendly;
    // With fewer than two friendly neighbours the flag speaks of the only one there is, or is
    // still false when there is none. A province with no friend at all is therefore exposed, and
    // one with two or more is not.
    record._bExposed = iFriendly < 2 && !bFriendSafe;
    // Also true when there is no hostile neighbour, and Rebalance then leaves the province out.
    record._bOnlyUnsuppliedEnemies = bOnlyUnsupplied;
    record._iEnemyRegiments = iHostileRegiments;
    record._fValue = static_cast<float>(pProvince->GetWarScoreValue()) + 100.0f;
    if (pProvince->IsCore(pProvince->GetEffectiveController()))
        record._fValue += 20.0f;
    // Forts dampen the threat only slightly: enemy strength 110 with a fort value of 10 gives 110
    // / 1.1 = 100.
    record._fThreat = record._fEnemyStrength / (record._fFortValue * 0.01f + 1.0f);
    // The sum over all records is what Rebalance and the donor search divide by to get shares.
    pass._fEnemy += record._fEnemyStrength;
    OrganizeGarrison(record);
}

// A spare record was reset before it was put aside, so only its province has to be set.
std::unique_ptr<CAIProvinceRecord> CAIPlanDefendFront::MakeThreatRecord(std::int32_t iProvince)
{
    if (_aSpareThreats.empty())
        return std::make_unique<CAIProvinceRecord>(iProvince);
    std::unique_ptr<CAIProvinceRecord> pRecord = std::move(_aSpareThreats.back());
    _aSpareThreats.pop_back();
    pRecord->_iProvince = iProvince;
    return pRecord;
}

// Asks the King for armies when the enemy outweighs the plan's own. It does nothing for the first
// ten thinks, nor before a completed pass unless a player is the enemy.
void CAIPlanDefendFront::RequestReinforcements()
{
    if (_iThinkCount <= 10 || !(_bAssessed || _bHumanEnemy))
        return;
    const float fThreshold = _bHumanEnemy ? 1.0f : 1.5f;
    const int iRegiments = GetNumRegiments();
    // Against a computer enemy, 12 regiments facing 8 give exactly 1.5 and are enough to go on,
    // while 11 are not. A plan without regiments skips the division and goes on as well.
    if (iRegiments != 0 && static_cast<float>(_iEnemyRegiments) / static_cast<float>(iRegiments) < fThreshold)
    {
        _iRequestDelay = 0;
        return;
    }
    // A quarter of the present strength, but at least 2: 16 regiments ask for 4, and 4 ask for 2.
    int iNeed = std::max(static_cast<int>(std::nearbyint(static_cast<float>(iRegiments) * 0.25f)), 2);
    const int iRecords = GetRecordCount();
    // Asks for enough to put one regiment in each province: 4 regiments on 9 provinces ask for 5
    // rather than 2.
    if (iNeed + iRegiments < iRecords)
        iNeed = iRecords - iRegiments;
    // A computer enemy is given a pass to show it means it.
    if (_iRequestDelay < 1 && !_bHumanEnemy)
    {
        ++_iRequestDelay;
        return;
    }
    const CProvince* pBest = nullptr;
    CFixedPoint fBest;
    for (const std::unique_ptr<CAIProvinceRecord>& pRecord : _aProvinces)
    {
        const CProvince* pProvince = CProvince::FindProvince(pRecord->_iProvince);
        if (pProvince == nullptr || pProvince->HasNoSupply())
            continue;
        // The new armies are called to the supplied province that can feed the most; if none is
        // supplied, no request is made.
        const CFixedPoint fSupply = pProvince->GetSupplyLimit(_tag);
        if (pBest == nullptr || fSupply > fBest)
        {
            pBest = pProvince;
            fBest = fSupply;
        }
    }
    if (pBest == nullptr)
        return;
    GetKing()->AssignArmies(iNeed, this, pBest->GetId());
    // The next request against a computer enemy has to wait for a pass again.
    _iRequestDelay = 0;
}

// Sends armies that stand where no threat is, or that are marching out of the region, to the
// province under the greatest pressure within one step. Armies fighting, retreating, besieging or
// low in morale are left alone.
void CAIPlanDefendFront::DeployIdleArmies(const SPass& pass)
{
    const CCountry& own = *PeekCountry(_tag);
    const CFixedPoint fLowMorale = own.GetLandMorale() * CFixedPoint::FromRaw(500);
    for (CUnit* pArmy : pass._apAvailable)
    {
        CProvince* pLocation = pArmy->GetLocation();
        if (pLocation == nullptr || pArmy->IsRetreating() || pLocation->HasBattle() || pArmy->IsInBattle() || pArmy->IsInSiege()
            || AverageMorale(*pArmy) < fLowMorale)
            continue;
        if (!pArmy->IsMoving())
        {
            // Idle and safe.
            if (IsThreatened(pLocation->GetId()))
                continue;
        }
        else
        {
            // Only an army marching out of the region into land that is not the enemy's is
            // called back.
            const CProvince* pNext = pArmy->GetNextProvince();
            if (pNext == nullptr || FindRecord(pNext->GetId()) != nullptr
                || (HasRealOwner(*pNext) && IsAtWarWithController(*pNext)))
                continue;
        }
        std::vector<CAIProvinceRecord*>& apCandidates = _apChoiceScratch;
        apCandidates.clear();
        // A neighbour is read only once it is one of the records.
        const std::span<CProvince* const> apNeighbours = LandNeighboursOf(pLocation->GetId());
        const std::span<const std::int32_t> aiNeighbours = _pKing->GetLandNeighbourIds(pLocation->GetId());
        for (std::size_t i = 0; i < apNeighbours.size(); ++i)
        {
            CAIProvinceRecord* pRecord = FindRecord(aiNeighbours[i]);
            if (pRecord != nullptr && !apNeighbours[i]->HasNoSupply())
                apCandidates.push_back(pRecord);
        }
        // Its own province comes last among the candidates, and since only a higher pressure
        // replaces the best, a neighbour of equal pressure wins.
        if (CAIProvinceRecord* pHere = FindRecord(pLocation->GetId()))
            apCandidates.push_back(pHere);
        // An army with no record beside it or under it may go to any province of the plan.
        if (apCandidates.empty())
        {
            for (const std::unique_ptr<CAIProvinceRecord>& pRecord : _aProvinces)
                apCandidates.push_back(pRecord.get());
        }
        CAIProvinceRecord* pChoice = nullptr;
        float fBest = -100000.0f;
        for (CAIProvinceRecord* pCandidate : apCandidates)
        {
            // Hostile strength beside the province less the friendly strength in it; 30 against 12
            // gives 18.
            const float fPressure = pCandidate->_fEnemyStrength - pCandidate->_fOwnStrength;
            // Both only read: the supply, a modifier, is asked only of a new best.
            if (fPressure > fBest && CanSupply(pCandidate->_iProvince))
            {
                fBest = fPressure;
                pChoice = pCandidate;
            }
        }
        // No candidate could feed the army. The plan's first province is the last resort, and if
        // that has no supply either the army stays as it is.
        if (pChoice == nullptr)
        {
            if (!CanSupply(_aProvinces.front()->_iProvince))
                continue;
            pChoice = _aProvinces.front().get();
        }
        if (pChoice->_iProvince == pLocation->GetId())
        {
            // The army is already where it is wanted, so its march out of the region is called off
            // instead of a new one ordered.
            if (pArmy->IsMoving() && !pArmy->IsRetreating())
                PostAICommand(new CCancelMovementCommand(pArmy));
        }
        else
            MoveUnitTo(pArmy, CProvince::FindProvince(pChoice->_iProvince), 0);
        // Entered at once for the steps that follow. The record's strength stays as assessed, so
        // the next army weighs the same pressures.
        pChoice->_iRegiments += pArmy->GetNumPlannedSubUnits();
        pChoice->_units.AddTail(pArmy);
    }
}

// Sends one army to a capital that has none. This happens only when the plan has fewer available
// regiments than provinces, and only if the capital is one of its records.
void CAIPlanDefendFront::GarrisonCapital(const SPass& pass)
{
    const CCountry& own = *PeekCountry(_tag);
    CAIProvinceRecord* pCapital = FindRecord(own.GetCapital());
    if (pCapital == nullptr || !pCapital->_units.IsEmpty() || pass._iAvailable >= GetRecordCount())
        return;
    // The first free army goes, whatever its distance or size; one with an enemy beside it is not
    // pulled away.
    for (CUnit* pArmy : pass._apAvailable)
    {
        const CProvince* pLocation = pArmy->GetLocation();
        if (pArmy->IsRetreating() || pArmy->IsMoving() || pArmy->IsInBattle() || pLocation == nullptr
            || IsEnemyArmyPresent(pLocation->GetId()) || pArmy->IsInSiege())
            continue;
        MoveUnitTo(pArmy, CProvince::FindProvince(pCapital->_iProvince), 0);
        return;
    }
}

// Compares each record's share of the available regiments with a target share and fetches the
// difference from donors nearby. After the first completed pass it runs only while _iAttackPasses
// is above zero.
void CAIPlanDefendFront::Rebalance(const SPass& pass)
{
    const float fEnemy = pass._fEnemy;
    const int iAvailable = pass._iAvailable;
    // Shares of no enemy mean nothing: nothing is rebalanced then.
    if ((_bAssessed && _iAttackPasses <= 0) || iAvailable <= 0 || !(fEnemy > 0.0f))
        return;
    for (const std::unique_ptr<CAIProvinceRecord>& pRecord : _aProvinces)
    {
        CAIProvinceRecord& record = *pRecord;
        const CProvince* pProvince = CProvince::FindProvince(record._iProvince);
        if (pProvince == nullptr || record._bOnlyUnsuppliedEnemies || pProvince->HasNoSupply() || pProvince->HasSiege())
            continue;
        const float fTarget = 1.0f - record._fEnemyStrength / fEnemy;
        const float fPresent = static_cast<float>(record._iRegiments) / static_cast<float>(iAvailable);
        if (!(fTarget > fPresent))
            continue;
        // Turned from a share back into regiments, with the fraction dropped: a target of 0.75
        // with 0.25 present and 16 available wants 8.
        int iWanted = static_cast<int>((fTarget - fPresent) * static_cast<float>(iAvailable));
        if (iWanted == 0)
            continue;
        const int iCapacity = GetCapacity(record._iProvince);
        // The room left may be zero or less, in which case the donor loop below ends at once.
        if (iWanted + record._iRegiments > iCapacity)
            iWanted = iCapacity - record._iRegiments;
        std::vector<CAIProvinceRecord*>& apDonors = _apDonorScratch;
        std::vector<CAIProvinceRecord*>& apVisited = _apVisitedScratch;
        apDonors.clear();
        // The record counts as visited from the start, so that the search never offers it as its
        // own donor.
        apVisited.assign(1, &record);
        // The search changes no neighbour list.
        for (CAIProvinceRecord* pNeighbour : record._neighbours)
            SearchDonors(*pNeighbour, apDonors, apVisited, fEnemy, iAvailable, 1);
        for (CAIProvinceRecord* pDonor : apDonors)
        {
            if (iWanted <= 0)
                break;
            const CProvince* pFrom = CProvince::FindProvince(pDonor->_iProvince);
            if (pFrom == nullptr || pFrom->HasBattle())
                continue;
            // iWanted is passed by reference and falls by what was really sent, so the next donor
            // covers only the rest.
            MoveRegiments(*pDonor, record, iWanted, fEnemy, iAvailable);
        }
    }
}

// Walks the friendly links depth first and lists the records with regiments to spare, nearest
// first. It moves nothing; aVisited keeps it from running in circles.
void CAIPlanDefendFront::SearchDonors(CAIProvinceRecord& record, std::vector<CAIProvinceRecord*>& aDonors,
                                      std::vector<CAIProvinceRecord*>& aVisited, float fEnemy, int iAvailable, int iDepth) const
{
    auto itDonor = std::find(aDonors.begin(), aDonors.end(), &record);
    if (itDonor != aDonors.end())
    {
        // Found again nearer: it moves up the list.
        if (iDepth >= record._iSearchDepth)
            return;
        // Taken out of both lists, so that the record is judged and its neighbours searched again
        // at the smaller depth.
        aDonors.erase(itDonor);
        std::erase(aVisited, &record);
    }
    else if (Holds(aVisited, &record))
        return;
    const float fWanted = 1.0f - record._fThreat / fEnemy;
    const int iIdle = std::min(record._iOwnRegiments, CountIdleRegiments(record._iProvince));
    // With 8 idle regiments of 16 available and a wanted share of 0.25 the surplus is 0.5 - 0.25 =
    // 0.25, which makes 4 regiments.
    const float fSurplus = static_cast<float>(iIdle) / static_cast<float>(iAvailable) - fWanted;
    if (fSurplus > 0.0f && record._iRegiments > 0)
    {
        int iSpare = static_cast<int>(fSurplus * static_cast<float>(iAvailable));
        const int iCapacity = GetCapacity(record._iProvince);
        // Above its capacity, the province gives exactly the excess, whatever its share says.
        if (record._iRegiments > iCapacity)
            iSpare = record._iRegiments - iCapacity;
        if (iSpare > 0)
        {
            record._iSearchDepth = iDepth;
            // Placed behind the donors of equal depth and before the deeper ones, which keeps the
            // list sorted by distance.
            auto itAfter = std::find_if(aDonors.begin(), aDonors.end(),
                                        [iDepth](const CAIProvinceRecord* pDonor) { return pDonor->_iSearchDepth > iDepth; });
            aDonors.insert(itAfter, &record);
        }
    }
    aVisited.push_back(&record);
    // The search goes on through records that have nothing to spare, so a donor behind them is
    // still found.
    for (CAIProvinceRecord* pNeighbour : record._neighbours)
        SearchDonors(*pNeighbour, aDonors, aVisited, fEnemy, iAvailable, iDepth + 1);
}

// Picks regiments in the donor province, turns them into whole armies and sends these to the
// record, keeping both records and iWanted in step. It may split armies on the way, but leaves an
// army alone when all of it was picked.
void CAIPlanDefendFront::MoveRegiments(CAIProvinceRecord& donor, CAIProvinceRecord& record, int& iWanted, float fEnemy,
                                       int iAvailable)
{
    CProvince* pFrom = CProvince::FindProvince(donor._iProvince);
    CProvince* pTo = CProvince::FindProvince(record._iProvince);
    if (pFrom == nullptr || pTo == nullptr)
        return;
    const float fWanted = 1.0f - donor._fThreat / fEnemy;
    // Worked out again and not taken from the search, since moves for earlier records may have
    // changed the donor.
    const int iIdle = CountIdleRegiments(donor._iProvince);
    const int iHeld = std::min(donor._iOwnRegiments, iIdle);
    int iSpare = static_cast<int>((static_cast<float>(iHeld) / static_cast<float>(iAvailable) - fWanted)
                                  * static_cast<float>(iAvailable));
    // With many regiments per province a fifth is held back: 10 provinces set the limit at 19, so
    // with 20 available a spare 5 becomes 4.
    if (static_cast<float>(GetRecordCount()) * 1.4f + 5.0f < static_cast<float>(iAvailable))
        iSpare = static_cast<int>(static_cast<float>(iSpare) * 0.8f);
    const int iCapacity = GetCapacity(donor._iProvince);
    if (donor._iRegiments > iCapacity)
        iSpare = donor._iRegiments - iCapacity;

    // The freshest regiments go first.
    std::vector<CSubUnit*> apPicked;
    while (static_cast<int>(apPicked.size()) < iWanted && iSpare > 0)
    {
        CSubUnit* pBest = nullptr;
        float fBest = -1.0f;
        for (const CUnit* pArmy : donor._units)
        {
            // The record also lists armies still on their way to the province; those cannot be
            // sent on from here.
            if (pArmy->IsMoving() || pArmy->IsInBattle() || pArmy->IsRetreating() || pArmy->IsInSiege() || pArmy->GetLocation() != pFrom)
                continue;
            for (CSubUnit* pRegiment : pArmy->GetPlannedSubUnits())
            {
                const float fMaximum = static_cast<float>(pRegiment->GetMaxMorale().ToDouble());
                // Measured against the regiment's own maximum, so different troop types compare
                // fairly. A maximum of zero gives 0, which can still be picked when nothing better
                // is left.
                const float fPercent = fMaximum > 0.0f ? static_cast<float>(pRegiment->GetMorale().ToDouble()) * 100.0f / fMaximum : 0.0f;
                if (!Holds(apPicked, pRegiment) && fPercent > fBest)
                {
                    fBest = fPercent;
                    pBest = pRegiment;
                }
            }
        }
        if (pBest == nullptr)
            break;
        apPicked.push_back(pBest);
        --iSpare;
    }
    // One idle regiment stays behind.
    if (!apPicked.empty() && static_cast<int>(apPicked.size()) >= iIdle)
        apPicked.pop_back();

    std::vector<CUnit*> apMoving;
    for (CUnit* pArmy : std::vector<CUnit*>(donor._units.begin(), donor._units.end()))
    {
        const CList<CSubUnit*>& regiments = pArmy->GetPlannedSubUnits();
        const bool bAll = std::all_of(regiments.begin(), regiments.end(),
                                      [&apPicked](CSubUnit* pRegiment) { return Holds(apPicked, pRegiment); });
        if (!bAll || Holds(apMoving, pArmy))
            continue;
        apMoving.push_back(pArmy);
        // Struck from the list, so that only the regiments of partly picked armies remain for the
        // splitting below.
        for (CSubUnit* pRegiment : regiments)
            std::erase(apPicked, pRegiment);
    }
    // The rest of a partly picked army stays behind in a new army; the picked ones march.
    while (!apPicked.empty())
    {
        CSubUnit* pFirst = apPicked.front();
        // The unit a regiment is planned for comes before the one it stands in, which matches the
        // planned lists used above.
        CUnit* pArmy = pFirst->GetAIWorkUnit() != nullptr ? pFirst->GetAIWorkUnit() : pFirst->GetUnit();
        if (pArmy == nullptr)
        {
            // A regiment without any unit is dropped; left in, it would keep the loop from ending.
            apPicked.erase(apPicked.begin());
            continue;
        }
        const CId idKept = RequestNewUnit(donor._iProvince);
        // A copy, because regiments are moved out of the army while it is walked.
        const std::vector<CSubUnit*> apRegiments(pArmy->GetPlannedSubUnits().begin(), pArmy->GetPlannedSubUnits().end());
        for (CSubUnit* pRegiment : apRegiments)
        {
            if (Holds(apPicked, pRegiment))
                std::erase(apPicked, pRegiment);
            else
                GetKing()->MoveRegiment(idKept, pRegiment);
        }
        if (!Holds(apMoving, pArmy))
            apMoving.push_back(pArmy);
    }
    for (CUnit* pArmy : apMoving)
    {
        // Read after the split, so only the regiments that really march are booked from donor to
        // record.
        const int iRegiments = pArmy->GetNumPlannedSubUnits();
        donor._iRegiments -= iRegiments;
        donor._fOwnStrength -= StrengthOf(*pArmy, false, true);
        // Must go with the move: left in the donor's list, the army could be picked again for
        // another record.
        UnlinkFromList(&donor._units, pArmy);
        donor._iOwnRegiments -= iRegiments;
        iWanted -= iRegiments;
        record._iRegiments += iRegiments;
        record._fOwnStrength += StrengthOf(*pArmy, false, true);
        MoveUnitTo(pArmy, pTo, 0);
        record._units.AddTail(pArmy);
    }
}

// Sets the overextended flag when too many provinces stand empty although the plan has armies
// enough. Assess cleared the flag at the start, so here it is only ever raised.
void CAIPlanDefendFront::JudgeOverextension(const SPass& pass)
{
    if (pass._apAvailable.empty())
        return;
    const int iMoving = static_cast<int>(std::count_if(pass._apAvailable.begin(), pass._apAvailable.end(),
                                                       [this](const CUnit* pArmy) { return pArmy->IsMoving() && !IsInReserve(*pArmy); }));
    const int iRecords = GetRecordCount();
    // Judged only with more than three threats, at least two armies on the march and over five
    // regiments more than provinces; a smaller force would leave gaps in any case.
    if (static_cast<int>(_aThreats.size()) <= 3 || pass._iAvailable <= iRecords + 5 || iMoving <= 1 || iRecords < 1
        || _iAttackPasses >= 7)
        return;
    int iBare = 0;
    for (const std::unique_ptr<CAIProvinceRecord>& pRecord : _aProvinces)
        iBare += CountIdleArmies(pRecord->_iProvince) == 0 ? 1 : 0;
    // Two bare provinces of 12 are about 0.17 and raise the flag; one of 10 does not.
    if (static_cast<float>(iBare) / static_cast<float>(iRecords) > 0.15f)
        _bOverextended = true;
}
