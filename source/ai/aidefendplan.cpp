/*
 * Runs a country's general defence: it holds armies and fleets, merges or splits them, storms
 * sieges the country leads, and works out how much each province needs defending. Its thoughts
 * alternate between merging armies and evaluating plus storming, and each begins by collecting
 * armies ordered earlier, whose ids wait in a pending list until the units exist. Border counts
 * and country threats are gathered first, and the defence values are then weighed from them.
 * During an evaluation, answers shared by many provinces are kept between BeginKeeping and
 * EndKeeping, and GetDefenceValue switches to them. The result is stored on the province, where
 * the front plan reads it too.
 */
#include "ai/aidefendplan.h"

#include "ai/aiking.h"
#include "ai/aiplandefendfront.h"
#include "ai/airandom.h"
#include "ai/aitally.h"
#include "command/assaultcommand.h"
#include "command/cancelmovementcommand.h"
#include "country/country.h"
#include "country/relation.h"
#include "database/countrydatabase.h"
#include "foundation/idregistry.h"
#include "foundation/random.h"
#include "map/adjacency.h"
#include "map/provincetemplate.h"
#include "military/combat.h"
#include "military/subunit.h"
#include "military/unit.h"
#include "military/unitlist.h"
#include "province/province.h"
#include "province/provincegroup.h"
#include "province/provincegroupset.h"

#include <algorithm>

namespace
{
    // The province's land neighbours (every adjacency but an impassable one, once per entry)
    // as the King keeps them, or worked out into the scratch list without one.
    CAIKing::CNeighbours LandNeighbours(const CAIKing* pKing, std::int32_t iProvince, std::vector<CProvince*>& apScratch)
    {
        // The result may refer to the scratch list, so the caller must keep that list alive and
        // unchanged while using it.
        if (pKing != nullptr)
            return pKing->GetLandNeighbours(iProvince);
        CAIPlanDefendFront::CollectLandNeighbours(iProvince, apScratch);
        return CAIKing::CNeighbours(apScratch);
    }
}

CAIDefendPlan::CAIDefendPlan(CAIKing* pKing) : CAIPlan(pKing) {}

// Two tags are the same country when their indices match; nothing else in the tag is compared.
bool CAIDefendPlan::IsOwn(const CCountryTag& tag, const CCountryTag& own)
{
    return tag.GetIndex() == own.GetIndex();
}

void CAIDefendPlan::SpawnChildren()
{
    CAIPlan::SpawnChildren();
    SetWeight(100.0f);
    // Starting at zero makes the first thought a merging one; the first evaluation follows on the
    // second.
    _iThinkCounter = 0;
    SetThinkCountdown(1);
}

void CAIDefendPlan::Think()
{
    if (!IsActive())
        return;
    // Comes first, so armies made since the last thought take part in this one.
    TakePendingArmies();
    if (_iThinkCounter % 2 != 0)
    {
        Evaluate();
        StormLedSieges(_armies, _tag);
    }
    else
        MergeArmies();
    ++_iThinkCounter;
    // For a non-negative draw the pause is 1 to 5: a draw of 7 gives 3.
    SetThinkCountdown(GetAIRandom().Next() % 5 + 1);
}

void CAIDefendPlan::TakePendingArmies()
{
    // Each id is looked at once: an army that was never made is forgotten.
    while (!_pendingArmies.IsEmpty())
    {
        // Popped before it is looked up, so the list drains even when nothing is found.
        const CId id = _pendingArmies.PopHead();
        CUnit* pArmy = AsUnit(FindIdObject(id));
        // An army already in the plan is not added twice.
        if (pArmy != nullptr && pArmy->IsArmy() && _armies.Find(pArmy) == nullptr)
            TakeArmy(pArmy);
    }
}

// Orders an assault on each siege where one of the given armies takes part and the tag's country
// comes first among the attackers. It needs no plan object, so the front plan uses it with its own
// armies.
void CAIDefendPlan::StormLedSieges(const CList<CUnit*>& armies, const CCountryTag& tag)
{
    std::vector<CProvince*> apSieges;
    for (CUnit* pArmy : armies)
    {
        CProvince* pProvince = pArmy->GetLocation();
        // Several armies in one siege lead to one entry, so a siege is not ordered to assault
        // twice in a pass.
        if (pArmy->IsInSiege() && pProvince != nullptr
            && std::find(apSieges.begin(), apSieges.end(), pProvince) == apSieges.end())
            apSieges.push_back(pProvince);
    }
    for (CProvince* pProvince : apSieges)
    {
        // Holding the shared pointer keeps the combat alive while its sides are read. The siege
        // test must come before the cast below.
        const std::shared_ptr<CCombat> pCombat = pProvince->GetSiege();
        if (pCombat == nullptr || !pCombat->IsSiege())
            continue;
        const auto& siege = static_cast<const CSiegeCombat&>(*pCombat);
        const CCombatSide& attacker = siege.GetAttacker();
        // Both lists must have a head, since the leader and the commanded unit are read from
        // there. An assault already running is left alone.
        if (siege.IsAssaulting() || attacker.GetCountries().IsEmpty() || attacker.GetUnits().IsEmpty())
            continue;
        if (!IsOwn(attacker.GetCountries().GetHead()->GetValue(), tag))
            continue;
        // The order goes to the first attacking unit, which need not be one of the armies passed
        // in.
        if (IsWorthStorming(siege.GetAssaultRatio()))
            PostAICommand(new CAssaultCommand(attacker.GetUnits().GetHead()->GetValue()));
    }
}

bool CAIDefendPlan::IsWorthStorming(CFixedPoint fAssaultRatio)
{
    // The bound itself counts: a ratio of exactly this raw value is stormed.
    return fAssaultRatio >= CFixedPoint::FromRaw(1330);
}

// Gathers the plan's standing armies province by province: the first suitable army found in a
// province takes in the others there.
void CAIDefendPlan::MergeArmies()
{
    std::vector<const CProvince*> apHandled;
    // A copy, because a merge can take armies off the plan's list during the loop.
    const std::vector<CUnit*> apArmies(_armies.begin(), _armies.end());
    for (CUnit* pArmy : apArmies)
    {
        const CProvince* pProvince = pArmy->GetLocation();
        if (pArmy->IsMoving() || pArmy->IsInBattle() || pProvince == nullptr || pProvince->GetUnits().GetCount() <= 1
            || std::find(apHandled.begin(), apHandled.end(), pProvince) != apHandled.end())
            continue;
        // Marked as soon as one army is chosen, so an army being merged away does not start a
        // merge of its own later in the loop.
        apHandled.push_back(pProvince);
        // A working list: the merged armies stay the plan's until the merge removes them. The
        // merge takes only those standing with the army, so only they are listed.
        CList<CUnit*> others;
        for (CUnit* pOther : _armies)
        {
            if (pOther != pArmy && !pOther->IsMoving() && pOther->GetLocation() == pProvince)
                others.AddTail(pOther);
        }
        // Alone, the army would merge with nothing and nothing would be posted.
        if (!others.IsEmpty())
            MergeWithUnits(pArmy, &others, false);
    }
}

// Adds the army and stops its march, so that it waits for this plan's orders. A retreating army
// keeps moving.
bool CAIDefendPlan::TakeArmy(CUnit* pArmy)
{
    if (pArmy->IsMoving() && !pArmy->IsRetreating())
        PostAICommand(new CCancelMovementCommand(pArmy));
    AddUnit(pArmy);
    return true;
}

void CAIDefendPlan::ReleaseArmy(CUnit* pArmy)
{
    // Only the list entry goes: no command is posted, and the army keeps any movement it had.
    UnlinkFromList(&_armies, pArmy);
}

bool CAIDefendPlan::TakeFleet(CUnit* pNavy)
{
    AddUnit(pNavy);
    return true;
}

void CAIDefendPlan::ReleaseFleet(CUnit* pNavy)
{
    UnlinkFromList(&_fleets, pNavy);
}

// Hands the armies back to the King, either all at once or all but those standing in the capital.
void CAIDefendPlan::ReleaseArmies(bool bKeepCapitalGarrison)
{
    CAIKing* pKing = GetKing();
    if (pKing == nullptr)
        return;
    if (!bKeepCapitalGarrison)
    {
        TransferUnits(pKing, _armies);
        return;
    }
    const CCountry* pCountry = PeekCountry(_tag);
    const int iCapital = pCountry != nullptr ? pCountry->GetCapital() : 0;
    // Walked as a copy, since the King taking an army may remove it from the plan's list.
    const std::vector<CUnit*> apArmies(_armies.begin(), _armies.end());
    for (CUnit* pArmy : apArmies)
    {
        // An army without a location cannot be guarding the capital, so it goes as well.
        if (pArmy->GetLocation() == nullptr || pArmy->GetLocation()->GetId() != iCapital)
            pKing->TakeArmy(pArmy);
    }
}

// Splits off regiments from the end of the army until iKeep remain, and at least one. With 8
// regiments and iKeep 5, the last three move to a new army, the very last one first.
void CAIDefendPlan::SplitFromEnd(CUnit* pDonor, int iKeep)
{
    const CList<CSubUnit*>& planned = pDonor->GetPlannedSubUnits();
    const int iMoving = planned.GetCount() - std::max(iKeep, 1);
    if (iMoving <= 0 || pDonor->GetLocation() == nullptr)
        return;
    // Chosen before any moves: the planned list changes with each.
    std::vector<CSubUnit*> apMoving(planned.begin(), planned.end());
    apMoving.erase(apMoving.begin(), apMoving.end() - iMoving);
    std::reverse(apMoving.begin(), apMoving.end());
    const CId id = CreateArmy(pDonor->GetLocation()->GetId());
    for (CSubUnit* pRegiment : apMoving)
        GetKing()->MoveRegiment(id, pRegiment);
}

// Collects armies for a province until iCount regiments are found, nearest first. For 6 regiments
// with armies of 4 and 5, the first is taken whole; the second sends 3 to a new army and joins
// with 2. When the armies run out, the result holds fewer than asked and the caller must check.
void CAIDefendPlan::HandOutArmies(int iCount, std::int32_t iProvince, CList<CUnit*>& result)
{
    while (iCount > 0)
    {
        // The result doubles as the list of armies to pass over, so none is handed out twice. An
        // army without regiments also ends up there and cannot stall the loop.
        CUnit* pArmy = PickArmyFor(iProvince, result);
        if (pArmy == nullptr)
            return;
        const int iRegiments = pArmy->GetNumPlannedSubUnits();
        if (iRegiments > iCount)
        {
            // The new army takes the regiments from the front; the chosen one keeps iCount.
            const CList<CSubUnit*>& planned = pArmy->GetPlannedSubUnits();
            std::vector<CSubUnit*> apMoving(planned.begin(), planned.end());
            apMoving.resize(static_cast<std::size_t>(iRegiments - iCount));
            // The location can be read without a test, because PickArmyFor returns only armies
            // that have one.
            const CId id = CreateArmy(pArmy->GetLocation()->GetId());
            for (CSubUnit* pRegiment : apMoving)
                GetKing()->MoveRegiment(id, pRegiment);
            result.AddTail(pArmy);
            return;
        }
        result.AddTail(pArmy);
        iCount -= iRegiments;
    }
}

// Finds the nearest free army whose province group lies in the same set of groups as the target.
// Returns null when the target has no group or no army qualifies.
CUnit* CAIDefendPlan::PickArmyFor(std::int32_t iProvince, const CList<CUnit*>& excluded)
{
    CProvince* pTarget = CProvince::FindProvince(iProvince);
    const CProvinceGroup* pTargetGroup = pTarget != nullptr ? pTarget->GetProvinceGroup() : nullptr;
    if (pTargetGroup == nullptr)
        return nullptr;
    // A group made since the sets were last built stands alone.
    const CProvinceGroupSet* pCluster = pTargetGroup->GetGroupSet();
    auto inCluster = [pTargetGroup, pCluster](const CProvinceGroup* pGroup)
    {
        if (pCluster == nullptr)
            return pGroup == pTargetGroup;
        return std::find(pCluster->_apGroups.begin(), pCluster->_apGroups.end(), pGroup) != pCluster->_apGroups.end();
    };
    CUnit* pBest = nullptr;
    float fBest = 0.0f;
    for (CUnit* pArmy : _armies)
    {
        const CProvince* pLocation = pArmy->GetLocation();
        if (pArmy->IsInBattle() || pArmy->IsRetreating() || excluded.Find(pArmy) != nullptr || pLocation == nullptr
            || pLocation->GetProvinceGroup() == nullptr || !inCluster(pLocation->GetProvinceGroup()))
            continue;
        const float fDistance = MapDistance(*pLocation, *pTarget);
        if (pBest == nullptr || fDistance < fBest)
        {
            pBest = pArmy;
            fBest = fDistance;
        }
    }
    // No path is asked for an army already at the target or one standing where there is no supply.
    if (pBest == nullptr || pBest->GetLocation() == pTarget || pBest->GetLocation()->HasNoSupply())
        return pBest;
    // Only the nearest army is tested. If it has no path the answer is null, and the next nearest
    // is not tried.
    return HasPath(pBest, pTarget) ? pBest : nullptr;
}

// Says whether the home side is strong enough to attack the given country. A bankrupt country is
// not ready, and one without a common border is ready at once; otherwise some border province must
// hold a unit, and each province group on the capital's continent must match the enemy near it.
bool CAIDefendPlan::IsReadyToAttack(const CCountryTag& tag)
{
    const CCountry* pOwn = PeekCountry(_tag);
    CAIKing* pKing = GetKing();
    if (pOwn == nullptr || pKing == nullptr || pOwn->IsBankrupt())
        return false;
    int iBorder = 0;
    int iGuarded = 0;
    for (int iProvince : pOwn->GetControlledProvinces())
    {
        const CProvince* pProvince = CProvince::FindProvince(iProvince);
        if (pProvince == nullptr || !pProvince->HasNeighbourControlledBy(tag))
            continue;
        ++iBorder;
        // A unit of any kind or owner counts as a guard here; the owner and kind are looked at in
        // the group comparison below.
        if (!pProvince->GetUnits().IsEmpty())
            ++iGuarded;
    }
    if (iBorder == 0)
        return true;
    // One guarded border province is enough to go on.
    if (iGuarded == 0)
        return false;
    const CProvince* pCapital = pOwn->GetCapitalProvince();
    const CContinent* pContinent = pCapital != nullptr ? pCapital->GetContinent() : nullptr;
    for (const CProvinceGroup* pGroup : pOwn->GetProvinceGroups())
    {
        const CProvince* pMain = CProvince::FindProvince(pGroup->GetMainProvince());
        // Groups on another continent than the capital are left out of the comparison.
        if (pMain == nullptr || pMain->GetContinent() != pContinent)
            continue;
        int iOwn = 0;
        for (const CProvince* pProvince : pGroup->GetMembers())
        {
            for (const CUnit* pUnit : pProvince->GetUnits())
            {
                if (pUnit->IsArmy() && IsOwn(pUnit->GetOwnerTag(), _tag))
                    iOwn += pUnit->GetNumPlannedSubUnits();
            }
        }
        int iEnemy = 0;
        for (const SProvinceGroupLink& link : pGroup->GetLinks())
        {
            const CCountryTag controller = link._pGroup->GetController();
            // Sums the enemy regiments near each linked group that the target country controls.
            if (controller.NamesCountry() && IsOwn(controller, tag))
                iEnemy += pKing->GetEnemyRegimentsNear(link._pGroup);
        }
        // Equal strength passes: 12 against 12 is enough, 13 against 12 is not. A single
        // outnumbered group refuses the attack.
        if (iEnemy > iOwn)
            return false;
    }
    return true;
}

// The id is made before the army exists, so callers can direct regiments to it at once. It then
// waits in the pending list until TakePendingArmies finds the unit.
CId CAIDefendPlan::CreateArmy(std::int32_t iProvince)
{
    const CId id = GenerateId();
    GetKing()->OrderNewArmy(id, iProvince);
    _pendingArmies.AddTail(id);
    return id;
}

// The strongest reason sets the threat; they do not add up. War with anyone gives 50, a casus
// belli in the country's relation to us 100, and a country not run by the AI 200, so one that
// meets all three scores 200.
float CAIDefendPlan::GetCountryThreat(const CCountry* pCountry) const
{
    if (pCountry == nullptr || IsOwn(pCountry->GetTag(), _tag))
        return 0.0f;
    float fThreat = pCountry->IsAtWar() ? 50.0f : 0.0f;
    const CRelation* pRelation = pCountry->GetRelation(_tag);
    if (pRelation != nullptr && pRelation->HasCasusBelli() && fThreat < 100.0f)
        fThreat = 100.0f;
    if (!pCountry->IsAI() && fThreat < 200.0f)
        fThreat = 200.0f;
    return fThreat;
}

// Rebuilds the list of bordering owners with their threat and border count. WeighController reads
// it, so this must run before defence values are weighed.
void CAIDefendPlan::UpdateNeighbourThreats()
{
    _aNeighbourThreats.clear();
    const CCountry* pOwn = PeekCountry(_tag);
    if (pOwn == nullptr)
        return;
    // One count per adjacency but the impassable ones: an owner met twice counts twice. The
    // King keeps the neighbours and who holds them (the counting changes neither). Each
    // owner's threat follows from the owner alone.
    std::vector<SBorderCount> aCounted;
    // With a King the counts come from a kept list that is often reused; without one they are
    // counted anew into the local list.
    if (_pKing != nullptr)
        CountBorders(*pOwn);
    else
    {
        std::size_t iLast = 0;
        std::vector<CProvince*> apScratch;
        for (int iProvince : pOwn->GetOwnedProvinces())
        {
            for (const CProvince* pNeighbour : LandNeighbours(nullptr, iProvince, apScratch))
                CountBorder(aCounted, iLast, pNeighbour->GetOwnerTag());
        }
    }
    // The threats are asked again each time even when the counts were kept, because wars and
    // relations change without touching the borders.
    for (const SBorderCount& border : _pKing != nullptr ? _aKeptBorders : aCounted)
        _aNeighbourThreats.push_back(SNeighbourThreat{border._tag, GetCountryThreat(PeekCountry(border._tag)), border._iCount});
}

// Adds one border to an owner's count; unowned land and our own are passed over. Owners A, A, B, A
// give A 3 and B 1.
void CAIDefendPlan::CountBorder(std::vector<SBorderCount>& aBorders, std::size_t& iLast, const CCountryTag& owner) const
{
    if (!owner.NamesCountry() || IsOwn(owner, _tag))
        return;
    // iLast is the entry used last and is tried before the search, since neighbours in a row often
    // share an owner. The size test covers the first call, when the list is still empty.
    if (iLast < aBorders.size() && IsOwn(aBorders[iLast]._tag, owner))
    {
        ++aBorders[iLast]._iCount;
        return;
    }
    auto it = std::find_if(aBorders.begin(), aBorders.end(), [&owner](const SBorderCount& border) { return IsOwn(border._tag, owner); });
    if (it != aBorders.end())
        ++it->_iCount;
    else
        it = aBorders.insert(aBorders.end(), SBorderCount{owner, 1});
    iLast = static_cast<std::size_t>(it - aBorders.begin());
}

// Recounts the borders only when something they depend on has changed: the country, the King, the
// province owners, the templates, the routes or the list of owned provinces. Anything new that
// affects the count must join this test.
void CAIDefendPlan::CountBorders(const CCountry& own)
{
    const std::vector<int>& aiOwned = own.GetOwnedProvinces();
    if (_pKeptBorderOwn == &own && _pKeptBorderKing == _pKing && _iKeptOwnerStamp == CProvince::GetOwnerStamp()
        && _iKeptTemplateStamp == CProvince::GetTemplateStamp()
        && _iKeptRouteGeneration == CProvinceTemplate::GetRouteGeneration() && _aiKeptOwned == aiOwned)
        return;
    _aKeptBorders.clear();
    std::size_t iLast = 0;
    const std::vector<CAIKing::SHolding>& aHoldings = _pKing->GetHoldings();
    for (int iProvince : aiOwned)
    {
        for (const std::int32_t iNeighbour : _pKing->GetLandNeighbourIds(iProvince))
            CountBorder(_aKeptBorders, iLast, aHoldings[static_cast<std::size_t>(iNeighbour)]._owner);
    }
    // Recorded after the count, so the list and the state it was counted from belong together.
    _pKeptBorderOwn = &own;
    _pKeptBorderKing = _pKing;
    _iKeptOwnerStamp = CProvince::GetOwnerStamp();
    _iKeptTemplateStamp = CProvince::GetTemplateStamp();
    _iKeptRouteGeneration = CProvinceTemplate::GetRouteGeneration();
    _aiKeptOwned = aiOwned;
}

// A front plan covers a province only when it belongs to the plan's group and also has a record
// there.
bool CAIDefendPlan::IsCoveredByRegionalPlan(const CProvince& province) const
{
    if (_pKing == nullptr)
        return false;
    for (const CAIPlanDefendFront* pPlan : _pKing->GetDefencePlans())
    {
        // BeginKeeping marks provinces by the same two conditions. Change both together, or values
        // would differ between an evaluation and a single call.
        if (pPlan->IsOfGroup(province.GetProvinceGroup()) && pPlan->FindRecord(province.GetId()) != nullptr)
            return true;
    }
    return false;
}

// Works out what bordering on a foreign controller means, whichever province asks. That makes the
// answer fit to be kept per controller during an evaluation.
CAIDefendPlan::SControllerAnswer CAIDefendPlan::WeighController(const CCountry& own, const CCountryTag& controller) const
{
    SControllerAnswer answer;
    answer._bKnown = true;
    const CRelation* pRelation = own.GetRelation(controller.GetIndex());
    const CCountry* pController = PeekCountry(controller);
    // Allies and our own subjects return before _bCounts is set, so they add neither danger nor a
    // foreign border.
    if ((pRelation != nullptr && pRelation->HasAlliance())
        || (pController != nullptr && IsOwn(pController->GetOverlord(), _tag)))
        return answer;
    answer._bCounts = true;
    const CAIKing* pKing = _pKing;
    answer._bWarTarget = pKing != nullptr && pKing->IsWarTarget(controller);
    auto it = std::find_if(_aNeighbourThreats.begin(), _aNeighbourThreats.end(),
                           [&controller](const SNeighbourThreat& record)
                           { return IsOwn(record._tag, controller) && record._fThreat > 0.0f; });
    // Twice the border count plus the threat: three borders with a country scoring 50 give 56. The
    // list holds owners, so a controller that owns no land on our border adds 0.
    answer._iContribution = it != _aNeighbourThreats.end()
                                ? static_cast<int>(2.0f * static_cast<float>(it->_iBorderCount) + it->_fThreat)
                                : 0;
    return answer;
}

// Takes a snapshot of what each defence value asks alike. Until EndKeeping, wars, front plan
// records and the country must stay as they are, since GetDefenceValue reads the snapshot and not
// the live state.
void CAIDefendPlan::BeginKeeping()
{
    _aControllerAnswers.clear();
    ForgetKeptCovered();
    if (_pKing != nullptr)
    {
        for (const CAIPlanDefendFront* pPlan : _pKing->GetDefencePlans())
        {
            for (const std::unique_ptr<CAIProvinceRecord>& pRecord : pPlan->GetRecords())
            {
                const CProvince* pProvince = CProvince::FindProvince(pRecord->_iProvince);
                if (pProvince == nullptr || pRecord->_iProvince < 0 || !pPlan->IsOfGroup(pProvince->GetProvinceGroup()))
                    continue;
                const auto iSlot = static_cast<std::size_t>(pRecord->_iProvince);
                // The marks are indexed by province id and grow only as far as the highest covered
                // one; IsKeptCovered takes ids beyond the end as not covered.
                if (iSlot >= _aiCoveredMarks.size())
                    _aiCoveredMarks.resize(iSlot + 1, 0);
                _aiCoveredMarks[iSlot] = 1;
                // Remembered so that clearing touches only the marked slots. An id listed twice
                // does no harm.
                _aiKeptCovered.push_back(pRecord->_iProvince);
            }
        }
    }
    _pKeptOwn = PeekCountry(_tag);
    _bKeptAtWar = _pKeptOwn != nullptr && _pKeptOwn->IsAtWar();
    _pKeptHoldings = _pKing != nullptr ? &_pKing->GetHoldings() : nullptr;
    _bKeeping = true;
}

void CAIDefendPlan::EndKeeping()
{
    _bKeeping = false;
    // Dropped at the end because both point at data this plan does not own.
    _pKeptOwn = nullptr;
    _pKeptHoldings = nullptr;
    _aControllerAnswers.clear();
    ForgetKeptCovered();
}

void CAIDefendPlan::ForgetKeptCovered()
{
    // Resets the marks but keeps the list's size, so the next evaluation need not grow it again.
    for (const std::int32_t iProvince : _aiKeptCovered)
        _aiCoveredMarks[static_cast<std::size_t>(iProvince)] = 0;
    _aiKeptCovered.clear();
}

bool CAIDefendPlan::IsKeptCovered(std::int32_t iProvince) const
{
    return iProvince >= 0 && static_cast<std::size_t>(iProvince) < _aiCoveredMarks.size()
           && _aiCoveredMarks[static_cast<std::size_t>(iProvince)] != 0;
}

// Scores how much a province needs defending, stores the score and its flags on the province and
// returns the score. Own worth comes first, then danger from the neighbours, then front plan
// cover; lack of supply overrides them all. The early returns give 0 and leave the stored value as
// it was.
float CAIDefendPlan::GetDefenceValue(CProvince& province)
{
    // An evaluation keeps what every value asks alike: its orders change none of it.
    const CCountry* pOwn = _bKeeping ? _pKeptOwn : PeekCountry(_tag);
    const CProvinceTemplate* pTemplate = province.GetTemplate();
    if (pOwn == nullptr || pTemplate == nullptr)
        return 0.0f;
    const CAIKing* pKing = GetKing();
    std::vector<CProvince*> apScratch;
    const CAIKing::CNeighbours apNeighbours = LandNeighbours(pKing, province.GetId(), apScratch);
    // A land neighbour is a way in; without one the adjacencies but the impassable ones are
    // asked, read in place.
    bool bLandWay = !apNeighbours.empty();
    if (!bLandWay)
    {
        const std::int32_t iAdjacencies = pTemplate->GetAdjacencyCount();
        for (std::int32_t i = 0; i < iAdjacencies && !bLandWay; ++i)
            bLandWay = pTemplate->GetAdjacency(i)._iKind != CAdjacency::_KIND_IMPASSABLE_;
    }
    // No way in by land: nothing to defend, and the stored value stays.
    if (!bLandWay)
        return 0.0f;
    const bool bAtWar = _bKeeping ? _bKeptAtWar : pOwn->IsAtWar();
    // Cover counts only in wartime; in peace the province is weighed in full.
    const bool bCovered = bAtWar && (_bKeeping ? IsKeptCovered(province.GetId()) : IsCoveredByRegionalPlan(province));
    float fValue = 0.0f;
    std::uint32_t iFlags = 0;
    if (province.GetId() == pOwn->GetCapitalId())
    {
        fValue = 100.0f;
        iFlags = _DEFENCE_CAPITAL_;
    }
    const float fRevoltRisk = static_cast<float>(province.GetBaseRevoltRisk().ToDouble());
    // A war score value of 10 and a revolt risk of 4 give 10 + 20 = 30.
    fValue += static_cast<float>(province.GetWarScoreValue()) + 5.0f * fRevoltRisk;
    if (fRevoltRisk > 0.0f)
        iFlags |= _DEFENCE_UNREST_;
    if (province.HasSiege())
    {
        // A siege and a battle each add 200, so a province with both gains 400, while the flag is
        // the same.
        fValue += 200.0f;
        iFlags |= _DEFENCE_FIGHTING_;
    }
    if (province.HasBattle())
    {
        fValue += 200.0f;
        iFlags |= _DEFENCE_FIGHTING_;
    }
    int iDanger = 0;
    bool bNeighbourCovered = false;
    bool bWarTargetNeighbour = false;
    // Who holds the neighbours as the King keeps it (nothing here changes it), else as they say.
    const std::vector<CAIKing::SHolding>* pHoldings = _bKeeping ? _pKeptHoldings
                                                      : pKing != nullptr ? &pKing->GetHoldings() : nullptr;
    const std::span<const std::int32_t> aiNeighbours = pKing != nullptr ? pKing->GetLandNeighbourIds(province.GetId())
                                                                         : std::span<const std::int32_t>();
    // Also guards the id list: without a King it is empty, and this being false keeps the loop
    // from reading it for the cover test.
    const bool bAnyPlan = pKing != nullptr && !pKing->GetDefencePlans().IsEmpty();
    // What a foreign controller gives follows from the controller alone: neighbours held by
    // the one just weighed take its answer, and an evaluation keeps every answer it found.
    std::int32_t iLastController = -1;
    SControllerAnswer last;
    for (std::size_t i = 0; i < apNeighbours.size(); ++i)
    {
        const CProvince* pNeighbour = apNeighbours[i];
        // Only a front plan of the King covers a province.
        if (bAnyPlan && !bNeighbourCovered
            && (_bKeeping ? IsKeptCovered(aiNeighbours[i]) : IsCoveredByRegionalPlan(*pNeighbour)))
            bNeighbourCovered = true;
        const CAIKing::SHolding* pHeld = pHoldings != nullptr ? &(*pHoldings)[static_cast<std::size_t>(aiNeighbours[i])] : nullptr;
        const CCountryTag& controller = pHeld != nullptr ? pHeld->_controller : pNeighbour->GetControllerTag();
        const CCountryTag& owner = pHeld != nullptr ? pHeld->_owner : pNeighbour->GetOwnerTag();
        // The cover test above has already run, so a neighbour we control can still count as
        // covered although it adds no danger.
        if (!owner.NamesCountry() || IsOwn(controller, _tag))
            continue;
        const std::int32_t iController = controller.GetIndex();
        if (iController != iLastController)
        {
            iLastController = iController;
            if (_bKeeping && iController >= 0)
            {
                const auto iSlot = static_cast<std::size_t>(iController);
                // Grown to fit the controller's index; new slots start as not known and are
                // weighed when first met.
                if (iSlot >= _aControllerAnswers.size())
                    _aControllerAnswers.resize(iSlot + 1);
                if (!_aControllerAnswers[iSlot]._bKnown)
                    _aControllerAnswers[iSlot] = WeighController(*pOwn, controller);
                // Copied out, since a later resize may move the list.
                last = _aControllerAnswers[iSlot];
            }
            else
                last = WeighController(*pOwn, controller);
        }
        if (!last._bCounts)
            continue;
        iFlags |= _DEFENCE_FOREIGN_BORDER_;
        if (last._bWarTarget)
        {
            bWarTargetNeighbour = true;
            iFlags |= _DEFENCE_WAR_TARGET_;
        }
        // Only the most dangerous neighbour counts: contributions of 56 and 104 give 104, not 160.
        iDanger = std::max(iDanger, last._iContribution);
    }
    const CProvinceGroup* pGroup = province.GetProvinceGroup();
    // In wartime a covered province in the capital's group is left to its front plan: the score so
    // far is wiped and the danger skipped. The flags stay, and a covered neighbour can still add
    // its 50 below.
    if (bCovered && pGroup != nullptr && pGroup == pOwn->GetCapitalGroup())
        fValue = 0.0f;
    else
    {
        iDanger = std::max(iDanger, 0);
        // Danger is added only when it exceeds the score so far: 30 with a danger of 56 becomes
        // 86, while 120 stays 120.
        if (fValue < static_cast<float>(iDanger))
            fValue += static_cast<float>(iDanger);
        if (bWarTargetNeighbour)
        {
            fValue += 100.0f;
            iFlags |= _DEFENCE_WAR_TARGET_;
        }
    }
    if (bNeighbourCovered)
    {
        fValue += 50.0f;
        iFlags |= _DEFENCE_COVERED_BORDER_;
    }
    // Must come after all additions, so that nothing raises an unsupplied province again. Its
    // flags are still stored.
    if (province.HasNoSupply())
        fValue = 0.0f;
    province.SetAIDefenceValue(CFixedPoint(fValue));
    province.SetAIDefenceFlags(iFlags);
    return fValue;
}
