// The front plan's counter-attacks: the hostile provinces beside the front ranked by worth,
// armies gathered from the own provinces beside each until the odds are good, then sent in.
#include "ai/aiplandefendfront.h"

#include "ai/aiking.h"
#include "ai/aitally.h"
#include "country/country.h"
#include "country/relation.h"
#include "database/countrydatabase.h"
#include "map/provincetemplate.h"
#include "military/unit.h"
#include "military/unitpathsearch.h"
#include "province/province.h"
#include "province/provincegroup.h"
#include "province/provincegroupset.h"

#include <algorithm>

namespace
{
    // A linear search, meant for the short scratch lists of this plan. T is deduced from both
    // arguments, so the value's pointer type must match the list's element type exactly, constness
    // included. That is why some callers cast.
    template <typename T>
    bool Holds(const std::vector<T>& aValues, const T& value)
    {
        return std::find(aValues.begin(), aValues.end(), value) != aValues.end();
    }

    // The relation of the country with the other: allied, or giving it military access.
    const CRelation* RelationOf(const CCountryTag& country, const CCountryTag& other)
    {
        const CCountry* pCountry = PeekCountry(country);
        // Gives null for an unknown country, for a tag whose index is not above zero and for a
        // country paired with itself. IsAlliedWith and GivesAccessTo then answer false, so a
        // caller that wants the country itself counted as a friend must test for that separately.
        return pCountry != nullptr && other.GetIndex() > 0 && other.GetIndex() != country.GetIndex()
                   ? pCountry->GetRelation(other.GetIndex())
                   : nullptr;
    }

    bool IsAlliedWith(const CCountryTag& country, const CCountryTag& other)
    {
        const CRelation* pRelation = RelationOf(country, other);
        return pRelation != nullptr && pRelation->HasAlliance();
    }

    // The same with the country (of that tag) looked up once.
    bool IsAlliedOf(const CCountry* pCountry, const CCountryTag& country, const CCountryTag& other)
    {
        const CRelation* pRelation = pCountry != nullptr && other.GetIndex() > 0 && other.GetIndex() != country.GetIndex()
                                         ? pCountry->GetRelation(other.GetIndex())
                                         : nullptr;
        return pRelation != nullptr && pRelation->HasAlliance();
    }

    bool GivesAccessTo(const CCountryTag& country, const CCountryTag& other)
    {
        const CRelation* pRelation = RelationOf(country, other);
        return pRelation != nullptr && pRelation->GivesMilitaryAccess();
    }

    // By army, 1 where its path holds the province. Each walk waits on one node after
    // another, and the paths' nodes lie apart: several paths are walked side by side, so that
    // memory serves their nodes together.
    void MarkPathsThrough(const std::vector<CUnit*>& apArmies, std::int32_t iProvince, std::vector<std::uint8_t>& abThrough)
    {
        using CNode = CList<std::int32_t>::CNode;
        constexpr std::size_t WALKS = 8;
        // Every army starts at 0, so those with an empty path, for which no walk is started, are
        // answered as well.
        abThrough.assign(apArmies.size(), 0);
        const CNode* apNode[WALKS];
        std::size_t aiArmy[WALKS];
        std::size_t iWalks = 0;
        std::size_t iNext = 0;
        // A walk ends at its path's end or at the province; the next army's takes its place.
        auto refill = [&](std::size_t iSlot)
        {
            // Armies with an empty path are passed over here. iNext is shared by all slots, so
            // each army is started at most once. False means the armies have run out.
            while (iNext < apArmies.size())
            {
                const std::size_t iArmy = iNext++;
                if (const CNode* pHead = apArmies[iArmy]->GetPath().GetHead())
                {
                    apNode[iSlot] = pHead;
                    aiArmy[iSlot] = iArmy;
                    return true;
                }
            }
            return false;
        };
        while (iWalks < WALKS && refill(iWalks))
            ++iWalks;
        while (iWalks > 0)
        {
            // The step has no increment in its header because a slot that takes over the last walk
            // must be looked at in the same round. Otherwise that walk would be skipped once.
            for (std::size_t iSlot = 0; iSlot < iWalks;)
            {
                const CNode* pNode = apNode[iSlot];
                // A node marked as removed may still be linked in the path. It does not count as a
                // hit, but the walk goes on through it to the next one.
                const bool bFound = !pNode->IsRemoved() && pNode->GetValue() == iProvince;
                if (bFound)
                    abThrough[aiArmy[iSlot]] = 1;
                apNode[iSlot] = bFound ? nullptr : pNode->GetNext();
                if (apNode[iSlot] != nullptr || refill(iSlot))
                {
                    ++iSlot;
                    continue;
                }
                // No army left to start: the last walk moves into the slot.
                --iWalks;
                // The running walks stay packed in slots 0 to iWalks - 1. With walks A, B, C and A
                // finished, C moves to slot 0 and two remain. If the finished walk was itself the
                // last, it is copied onto itself and the loop ends.
                apNode[iSlot] = apNode[iWalks];
                aiArmy[iSlot] = aiArmy[iWalks];
            }
        }
    }
}

// The attack is tested first, so nothing against nothing gives 0 and not the huge value. A target
// for which no army was found therefore does not pass as a won fight, while any real force against
// an empty province gets 1000000, far above every threshold used here.
float CAIPlanDefendFront::Ratio(float fAttack, float fDefence)
{
    if (fAttack == 0.0f)
        return 0.0f;
    if (fDefence == 0.0f)
        return 1000000.0f;
    return fAttack / fDefence;
}

// The defenders' strength is scaled by circumstances: up for attackers from more than two distinct
// provinces, and by half again for a lone province without friends beside it. An island gets
// neither. The result depends on the target's current attackers, so it must be asked for anew
// whenever one is added or removed.
float CAIPlanDefendFront::GetDefenceStrength(const CAIProvinceRecord& target, bool bCurve) const
{
    const CProvince* pProvince = CProvince::FindProvince(target._iProvince);
    if (pProvince == nullptr)
        return 0.0f;
    float fMultiplier = 1.0f;
    const CProvinceTemplate* pTemplate = pProvince->GetTemplate();
    if (pTemplate == nullptr || !pTemplate->IsIsland())
    {
        // The distinct origins, gathered in a list kept for its room.
        std::vector<const CProvince*>& apOrigins = _apOriginScratch;
        apOrigins.clear();
        for (const CUnit* pAttacker : target._attackers)
        {
            if (pAttacker->GetLocation() != nullptr && !Holds(apOrigins, static_cast<const CProvince*>(pAttacker->GetLocation())))
                apOrigins.push_back(pAttacker->GetLocation());
        }
        // One or two origins leave the multiplier at 1, three make it 2 and four make it 3. Four
        // origins against an unbacked lone province give 3 * 1.5 = 4.5.
        if (apOrigins.size() > 2)
            fMultiplier = static_cast<float>(apOrigins.size() - 2) + 1.0f;
        if (IsUnbackedLoneProvince(target, *pProvince))
            fMultiplier *= 1.5f;
    }
    // The defenders' strength without the curve goes through the value remembered for the weighed
    // target. With the curve it is summed on each call.
    return fMultiplier * (bCurve ? GetDefendersStrength(target, true) : DefendersStrengthOf(target));
}

// True for a province whose group has fewer than two members and no linked group held by a country
// that is allied to the controller or bound to it by military access. A group without links counts
// as unbacked, a province without a group does not. For the weighed target the answer is
// remembered: -1 is not yet known, 0 no, 1 yes.
bool CAIPlanDefendFront::IsUnbackedLoneProvince(const CAIProvinceRecord& target, const CProvince& province) const
{
    const bool bWeighed = &target == _pWeighedTarget;
    if (bWeighed && _iWeighedUnbacked >= 0)
        return _iWeighedUnbacked != 0;
    // A lone province no friend of its holder stands by is defended harder.
    bool bUnbacked = false;
    const CProvinceGroup* pGroup = province.GetProvinceGroup();
    if (pGroup != nullptr && pGroup->GetMembers().size() < 2)
    {
        const CCountryTag controller = province.GetControllerTag();
        bUnbacked = std::none_of(pGroup->GetLinks().begin(), pGroup->GetLinks().end(),
                                 [&controller](const SProvinceGroupLink& link)
                                 {
                                     const CCountryTag holder = link._pGroup->GetController();
                                     return holder.NamesCountry()
                                            && (GivesAccessTo(controller, holder) || IsAlliedWith(controller, holder));
                                 });
    }
    if (bWeighed)
        _iWeighedUnbacked = bUnbacked ? 1 : 0;
    return bUnbacked;
}

// The sum over the defenders is made once for the weighed target, as each army picked asks for the
// odds again. This holds because the target's defenders are not changed between WeighTarget and
// the orders.
float CAIPlanDefendFront::DefendersStrengthOf(const CAIProvinceRecord& target) const
{
    if (&target != _pWeighedTarget)
        return GetDefendersStrength(target, false);
    if (!_bWeighedDefendersKnown)
    {
        _fWeighedDefenders = GetDefendersStrength(target, false);
        _bWeighedDefendersKnown = true;
    }
    return _fWeighedDefenders;
}

// Makes this the target whose defence is remembered and drops what was known of the one before. It
// must be called again, with null or another target, before the defending units may change. Null
// turns the remembering off.
void CAIPlanDefendFront::WeighTarget(const CAIProvinceRecord* pTarget) const
{
    _pWeighedTarget = pTarget;
    _bWeighedDefendersKnown = false;
    _iWeighedUnbacked = -1;
}

float CAIPlanDefendFront::GetDefendersStrength(const CAIProvinceRecord& target, bool bCurve) const
{
    float fStrength = 0.0f;
    // Retreating units add nothing, so a province held by them alone counts as undefended.
    for (const CUnit* pDefender : target._units)
    {
        if (!pDefender->IsRetreating())
            fStrength += KeptStrengthOf(*pDefender, bCurve, true);
    }
    return fStrength;
}

float CAIPlanDefendFront::GetAttackStrength(const CAIProvinceRecord& target, bool bCurve) const
{
    float fStrength = 0.0f;
    // Takes the armies gathered so far, those still standing in their own provinces included.
    // Unlike for defenders, the strength is asked for without the penalty.
    for (const CUnit* pAttacker : target._attackers)
    {
        if (!pAttacker->IsRetreating())
            fStrength += KeptStrengthOf(*pAttacker, bCurve, false);
    }
    return fStrength;
}

float CAIPlanDefendFront::GetOdds(const CAIProvinceRecord& target, int iOrigins) const
{
    // From eleven origins on the integer tenth would leave nothing (or less) of the defence.
    const float fFactor = std::max(1.0f - static_cast<float>((iOrigins - 1) / 10), 0.1f);
    return Ratio(GetAttackStrength(target, true), GetDefenceStrength(target, false) * fFactor);
}

// Finds the strongest army that stands idle in the source, has planned regiments, is neither used
// in this pass nor already gathered for this target, and has morale enough. Of equals the first
// wins. Null means the source has nothing more to give, or has a battle of its own.
CUnit* CAIPlanDefendFront::PickAttacker(const CAIProvinceRecord& source, CAIProvinceRecord& target,
                                        const std::vector<CUnit*>& aUsed) const
{
    const CProvince* pSource = CProvince::FindProvince(source._iProvince);
    const CCountry* pOwn = PeekCountry(_tag);
    if (pSource == nullptr || pOwn == nullptr || pSource->HasBattle())
        return nullptr;
    // Against nothing even a tired army will do. The defence's multiplier is never below 1:
    // the defence is nothing exactly when its defenders' strength is.
    const bool bNoDefence = CProvince::FindProvince(target._iProvince) == nullptr || DefendersStrengthOf(target) == 0.0f;
    // The bound is compared with the army's average morale as a share of the country's land
    // morale, and is the lower of the two when there is nothing to fight.
    const CFixedPoint fThreshold = bNoDefence ? CFixedPoint::FromRaw(200) : CFixedPoint::FromRaw(660);
    const CFixedPoint fLandMorale = pOwn->GetLandMorale();
    CUnit* pBest = nullptr;
    float fBest = 0.0f;
    for (CUnit* pArmy : source._units)
    {
        if (pArmy->IsMoving() || pArmy->IsRetreating() || pArmy->GetLocation() != pSource || pArmy->GetNumPlannedSubUnits() == 0
            || Holds(aUsed, pArmy) || target._attackers.Find(pArmy) != nullptr || AverageMorale(*pArmy) / fLandMorale < fThreshold)
            continue;
        const float fStrength = KeptStrengthOf(*pArmy, true, true);
        if (pBest == nullptr || fStrength > fBest)
        {
            pBest = pArmy;
            fBest = fStrength;
        }
    }
    return pBest;
}

// Fills in the target's worth and inserts it into the candidates, the highest first. It reads the
// exposed flags of other threats too, so those must be set for every threat before the first call.
// A target that is turned away is left out of the list, and so gets no attack in this pass.
void CAIPlanDefendFront::RankTarget(CAIProvinceRecord& target, std::vector<CAIProvinceRecord*>& aCandidates)
{
    const CCountry* pOwn = PeekCountry(_tag);
    CProvince* pProvince = CProvince::FindProvince(target._iProvince);
    if (pOwn == nullptr || pProvince == nullptr || !pOwn->CanEnterProvince(*pProvince))
        return;
    const CCountryTag controller = pProvince->GetEffectiveController();
    // A country that can be annexed is left alone, but for a lone empty province.
    if (controller.NamesCountry() && CanAnnexCountry(controller) && !target._bCoveredByOtherPlan)
    {
        const CProvinceGroup* pGroup = pProvince->GetProvinceGroup();
        if (pGroup == nullptr || pGroup->GetMembers().size() != 1 || !target._units.IsEmpty())
            return;
    }
    // Defenders on their way count when they are more than 30 days off, as the rule stands.
    if (const CCountry* pHolder = PeekCountry(controller))
    {
        const std::vector<CUnit*>& apMoving = MovingArmiesOf(*pHolder);
        MarkPathsThrough(apMoving, target._iProvince, _abThroughScratch);
        for (std::size_t i = 0; i < apMoving.size(); ++i)
        {
            if (_abThroughScratch[i] == 0)
                continue;
            CUnit* pUnit = apMoving[i];
            if (pUnit->IsPathCostAbove(pUnit->GetLocation(), pProvince, 30))
            {
                // The added army counts from here on in the defenders' strength. The strengths
                // remembered by WeighTarget stay right because the ranking of all targets is done
                // before the first one is weighed.
                target._units.AddTail(pUnit);
                target._fOwnStrength += KeptStrengthOf(*pUnit, false, false);
            }
        }
    }
    int iValue = 0;
    for (const CProvince* pNeighbour : LandNeighboursOf(target._iProvince))
    {
        // The neighbour's threat record is looked for only beside a large region.
        const CProvinceGroup* pGroup = pNeighbour->GetProvinceGroup();
        if (pGroup != nullptr && pGroup->GetMembers().size() > 3)
        {
            const auto itThreat = std::find_if(_aThreats.begin(), _aThreats.end(),
                                               [pNeighbour](const std::unique_ptr<CAIProvinceRecord>& pThreat)
                                               { return pThreat->_iProvince == pNeighbour->GetId(); });
            if (itThreat != _aThreats.end() && (*itThreat)->_bExposed)
                target._bThreatDoubled = true;
        }
        // Each neighbour under own control adds 100, so a target deep in the own lines goes before
        // one touched at a single place.
        if (IsOwnCountry(pNeighbour->GetEffectiveController()))
            iValue += 100;
    }
    iValue += pProvince->GetWarScoreValue();
    if (const CCountry* pHolder = PeekCountry(controller); pHolder != nullptr && pHolder->GetCapital() == target._iProvince)
        iValue += 100100;
    // The additions form steps. A capital with two own neighbours and a war score value of 5 comes
    // to 200 + 5 + 100100 = 100305, and an ordinary target that another plan also covers still
    // goes before it with its 200000.
    if (target._bCoveredByOtherPlan)
        iValue += 200000;
    if (target._bThreatDoubled)
        iValue = static_cast<int>(static_cast<float>(iValue) + 1000.0f);
    if (pProvince->HasNoSupply())
        return;
    target._iTargetValue = iValue;
    // The place is before the first candidate of strictly lower value, so equals keep the order of
    // the threats.
    auto itLower = std::find_if(aCandidates.begin(), aCandidates.end(),
                                [iValue](const CAIProvinceRecord* pCandidate) { return pCandidate->_iTargetValue < iValue; });
    aCandidates.insert(itLower, &target);
}

struct CAIPlanDefendFront::SStepMovingArmies
{
    SMovingArmies _entry;
    CUnitPathSearch::SKeptProof _proof;     // still holding: no command executed since
};

// One set of lists shared by all plans, as the function's static outlives any of them. The entries
// are held by pointer, so a reference to one stays good when the vector grows.
std::vector<std::unique_ptr<CAIPlanDefendFront::SStepMovingArmies>>& CAIPlanDefendFront::StepMovingArmies()
{
    static std::vector<std::unique_ptr<SStepMovingArmies>> s_aLists;
    return s_aLists;
}

// Fills the entry anew for the country. Clearing the vector keeps its room, so refilling a used
// entry seldom needs memory.
void CAIPlanDefendFront::ListMovingArmies(const CCountry& country, SMovingArmies& entry)
{
    entry._pCountry = &country;
    entry._apArmies.clear();
    for (CUnit* pUnit : country.GetUnits())
    {
        if (pUnit->IsArmy() && pUnit->IsMoving())
            entry._apArmies.push_back(pUnit);
    }
}

// Finds or makes the list in one of three ways. While the path search gives a proof, the shared
// lists serve and outdated ones are refilled. Without a proof, but during a counter-attack pass,
// the plan's own lists stand until forgotten. Outside both, the first entry is made anew on each
// call, so a result must be used up before the next call.
CAIPlanDefendFront::SMovingArmies& CAIPlanDefendFront::MovingEntryOf(const CCountry& country) const
{
    const CUnitPathSearch::SKeptProof proof = CUnitPathSearch::GetKeptProof();
    if (proof._iKeeping != 0)
    {
        // A list made since the last executed command stands; one made before is room.
        std::vector<std::unique_ptr<SStepMovingArmies>>& aLists = StepMovingArmies();
        SStepMovingArmies* pRoom = nullptr;
        for (const std::unique_ptr<SStepMovingArmies>& pList : aLists)
        {
            // An outdated list is not matched even if it is for the right country. The search goes
            // on after room is found, since a valid list may stand further back.
            if (!CUnitPathSearch::HoldsNow(pList->_proof))
            {
                if (pRoom == nullptr)
                    pRoom = pList.get();
            }
            else if (pList->_entry._pCountry == &country)
                return pList->_entry;
        }
        if (pRoom == nullptr)
            pRoom = aLists.emplace_back(std::make_unique<SStepMovingArmies>()).get();
        pRoom->_proof = proof;
        ListMovingArmies(country, pRoom->_entry);
        return pRoom->_entry;
    }
    if (_bKeepingStrengths)
    {
        for (std::size_t i = 0; i < _iMovingArmiesKept; ++i)
        {
            if (_aMovingArmies[i]._pCountry == &country)
                return _aMovingArmies[i];
        }
    }
    else
        _iMovingArmiesKept = 0;
    if (_iMovingArmiesKept == _aMovingArmies.size())
        _aMovingArmies.emplace_back();
    SMovingArmies& entry = _aMovingArmies[_iMovingArmiesKept++];
    ListMovingArmies(country, entry);
    return entry;
}

// Remembers up to four strengths for each unit during a pass, one for each combination of curve
// and penalty. With the curve and without the penalty the slot is 2 and the bit 4. The bits tell a
// strength that is known to be 0 from one not yet asked for. Outside a pass nothing is kept.
float CAIPlanDefendFront::KeptStrengthOf(const CUnit& unit, bool bCurve, bool bPenalty) const
{
    if (!_bKeepingStrengths)
        return StrengthOf(unit, bCurve, bPenalty);
    const int iSlot = (bCurve ? 2 : 0) + (bPenalty ? 1 : 0);
    const std::uint8_t iBit = static_cast<std::uint8_t>(1U << iSlot);
    auto it = std::find_if(_aKeptStrengths.begin(), _aKeptStrengths.end(),
                           [&unit](const SKeptStrength& kept) { return kept._pUnit == &unit; });
    if (it == _aKeptStrengths.end())
        it = _aKeptStrengths.insert(_aKeptStrengths.end(), SKeptStrength{&unit, {}, 0});
    if ((it->_iKnown & iBit) == 0)
    {
        it->_afStrength[iSlot] = StrengthOf(unit, bCurve, bPenalty);
        it->_iKnown = static_cast<std::uint8_t>(it->_iKnown | iBit);
    }
    return it->_afStrength[iSlot];
}

// Runs one pass: flags the threats, ranks them, then for each target gathers armies from the own
// provinces beside it and sends them if the odds allow. Armies are used up by the targets of
// higher worth first. Without provinces or a country it ends before anything is changed, and such
// a call does not count as a pass.
int CAIPlanDefendFront::CounterAttack()
{
    const CCountry* pOwn = PeekCountry(_tag);
    if (_aProvinces.empty() || pOwn == nullptr)
        return 6;
    // Kept for this pass only: the next one may follow regiments moved in between.
    struct SKeeping
    {
        explicit SKeeping(const CAIPlanDefendFront& plan) : _plan(plan)
        {
            _plan._aKeptStrengths.clear();
            _plan.ForgetMovingArmies();
            _plan._bKeepingStrengths = true;
        }
        // Runs on every way out of the pass, so neither strengths nor pointers to units and
        // targets are carried over into later calls.
        ~SKeeping()
        {
            _plan._bKeepingStrengths = false;
            _plan._aKeptStrengths.clear();
            _plan.ForgetMovingArmies();
            _plan.WeighTarget(nullptr);
        }
        const CAIPlanDefendFront& _plan;
    } keeping(*this);
    for (const std::unique_ptr<CAIProvinceRecord>& pThreat : _aThreats)
    {
        const CProvince* pProvince = CProvince::FindProvince(pThreat->_iProvince);
        if (pProvince == nullptr)
            continue;
        const CCountryTag controller = pProvince->GetEffectiveController();
        const CCountry* pController = PeekCountry(controller);
        int iSupport = 0;
        // The land provinces among the neighbours and who holds them as the King keeps them;
        // the tests only read.
        const std::vector<CAIKing::SHolding>& aHoldings = _pKing->GetHoldings();
        // The two spans are read by the same index: the id at i belongs to the province at i and
        // leads to its entry in the holdings.
        const std::span<CProvince* const> apNeighbours = _pKing->GetNeighbouringLand(pThreat->_iProvince);
        const std::span<const std::int32_t> aiNeighbours = _pKing->GetNeighbouringLandIds(pThreat->_iProvince);
        for (std::size_t i = 0; i < apNeighbours.size(); ++i)
        {
            const CProvince* pNeighbour = apNeighbours[i];
            const CAIKing::SHolding& held = aHoldings[static_cast<std::size_t>(aiNeighbours[i])];
            if (!held._owner.NamesCountry())
                continue;
            const CCountryTag& holder = held._effective;
            // The controller's own provinces are tested apart, because IsAlliedOf answers false
            // for a country and itself.
            if (holder.GetIndex() == controller.GetIndex() || IsAlliedOf(pController, controller, holder))
                ++iSupport;
            const CAIPlanDefendFront* pOther = pNeighbour->GetAIDefendingPlan();
            if (pOther != nullptr && pOther != this && IsOwnCountry(pOther->GetTag()) && pOther->HasRecords()
                && IsFriendlyControllerTag(holder))
                pThreat->_bCoveredByOtherPlan = true;
        }
        // With fewer than two neighbours held by the controller or its allies, the province counts
        // as exposed. This loop ends before the ranking starts, as RankTarget asks for this flag
        // on the neighbours' records as well.
        if (iSupport < 2)
            pThreat->_bExposed = true;
    }
    std::vector<CAIProvinceRecord*>& apCandidates = _apTargetScratch;
    apCandidates.clear();
    for (const std::unique_ptr<CAIProvinceRecord>& pThreat : _aThreats)
        RankTarget(*pThreat, apCandidates);

    const CProvinceGroup* pGroup = GetGroup();
    const CProvinceGroupSet* pCluster = pGroup != nullptr ? pGroup->GetGroupSet() : nullptr;
    const CProvinceGroup* pCapitalGroup = static_cast<const CProvinceGroup*>(pOwn->GetCapitalGroup());
    std::vector<CAIProvinceRecord*>& apLaunched = _apLaunchedScratch;
    std::vector<CUnit*>& apUsed = _apUsedScratch;
    apLaunched.clear();
    apUsed.clear();
    for (CAIProvinceRecord* pTarget : apCandidates)
    {
        CAIProvinceRecord& target = *pTarget;
        CProvince* pProvince = CProvince::FindProvince(target._iProvince);
        WeighTarget(pTarget);
        // The odds that suffice sink from pass to pass: 1.25 in the first, 1.10 in the second,
        // then 1.0, where the lower bound holds them. For a target that another plan covers, 0.7
        // is enough in any pass.
        float fBoldness = std::max(1.25f - static_cast<float>(_iAttackPasses) * 0.15f, 1.0f);
        if (target._bCoveredByOtherPlan)
            fBoldness = 0.7f;
        const std::span<CProvince* const> apNeighbours = LandNeighboursOf(target._iProvince);
        const std::span<const std::int32_t> aiNeighbours = _pKing->GetLandNeighbourIds(target._iProvince);
        // The own provinces beside it, in the plan's order, the fewest hostile neighbours first.
        std::vector<CAIProvinceRecord*>& apSources = _apSourceScratch;
        apSources.clear();
        // -1 marks a count not yet made. The entries go by position in _aProvinces, so a different
        // number of records makes them all unknown again.
        if (_aiSourceHostile.size() != _aProvinces.size())
            _aiSourceHostile.assign(_aProvinces.size(), -1);
        for (std::size_t iRecord = 0; iRecord < _aProvinces.size(); ++iRecord)
        {
            CAIProvinceRecord* pSource = _aProvinces[iRecord].get();
            if (std::find(aiNeighbours.begin(), aiNeighbours.end(), pSource->_iProvince) == aiNeighbours.end())
                continue;
            // Who holds the neighbours as the King keeps it; the same for every target until
            // the pass orders.
            int& iKept = _aiSourceHostile[iRecord];
            if (iKept < 0)
            {
                iKept = 0;
                const std::vector<CAIKing::SHolding>& aHoldings = _pKing->GetHoldings();
                for (const std::int32_t iBeyond : _pKing->GetLandNeighbourIds(pSource->_iProvince))
                    iKept += IsOwnAtWarWith(*pOwn, aHoldings[static_cast<std::size_t>(iBeyond)]._effective) ? 1 : 0;
            }
            const int iHostile = iKept;
            // For a source the field holds the number of hostile neighbours and serves as the key
            // of the sort just below, not as a worth.
            pSource->_iTargetValue = iHostile;
            auto itHigher = std::find_if(apSources.begin(), apSources.end(),
                                         [iHostile](const CAIProvinceRecord* pOther) { return pOther->_iTargetValue > iHostile; });
            apSources.insert(itHigher, pSource);
        }
        std::vector<const CProvince*>& apOrigins = _apAttackOrigins;
        apOrigins.clear();
        // Armies already marching into the target count as attackers, so that no second force is
        // gathered for an attack under way. If they alone reach odds of 3, say 3000 against 1000,
        // the target needs nothing more.
        for (CUnit* pUnit : MovingArmiesOf(*pOwn))
        {
            if (pUnit->GetNextProvince() == pProvince)
            {
                target._attackers.AddTail(pUnit);
                if (!Holds(apOrigins, static_cast<const CProvince*>(pUnit->GetLocation())))
                    apOrigins.push_back(pUnit->GetLocation());
            }
        }
        if (!target._attackers.IsEmpty() && GetOdds(target, static_cast<int>(apOrigins.size())) >= 3.0f)
        {
            if (!Holds(apLaunched, pTarget))
                apLaunched.push_back(pTarget);
            continue;
        }
        int iOrigins = static_cast<int>(apOrigins.size());
        const int iCapacity = GetCapacity(target._iProvince);
        for (CAIProvinceRecord* pSource : apSources)
        {
            if (target._bAttackReady)
                break;
            const CProvince* pFrom = CProvince::FindProvince(pSource->_iProvince);
            // Counts the regiments that already go from this source to the target, since the
            // capacity below is held against what comes from one source, not from all together.
            int iRegiments = 0;
            for (const CUnit* pAttacker : target._attackers)
                iRegiments += pAttacker->GetLocation() == pFrom ? pAttacker->GetNumPlannedSubUnits() : 0;
            CUnit* pAttacker = PickAttacker(*pSource, target, apUsed);
            if (pAttacker == nullptr)
                continue;
            if (!Holds(apOrigins, pFrom))
                ++iOrigins;
            // An exposed province is not stripped to attack unless friends hold the target's
            // other side.
            if (pSource->_bExposed && pCluster != nullptr)
            {
                // The care for exposed sources is dropped where the source has a port and the
                // capital's group is not in this cluster. It is also dropped when the cluster has
                // no more than two provinces.
                const bool bPortAbroad = pFrom != nullptr && pFrom->HasPort() && !Holds(pCluster->_apGroups, const_cast<CProvinceGroup*>(pCapitalGroup));
                if (!bPortAbroad && CountGroupProvinces(pCluster->_apGroups) > 2)
                {
                    int iFriends = 0;
                    for (const CProvince* pNeighbour : apNeighbours)
                    {
                        const CCountryTag holder = pNeighbour->GetEffectiveController();
                        if (IsOwnCountry(holder)
                            || (HasRealOwner(*pNeighbour) && (IsAlliedWith(_tag, holder) || GivesAccessTo(_tag, holder))))
                            ++iFriends;
                    }
                    // At least two neighbours of the target must be held by the own country or by
                    // friends. Otherwise this source is passed over, and the next one is tried.
                    if (iFriends <= 1)
                        continue;
                }
            }
            std::vector<CUnit*>& apAdded = _apAddedScratch;
            apAdded.clear();
            do
            {
                // The army must be in the list before the next one is picked: PickAttacker passes
                // over those already there, and that is what brings the loop to an end.
                target._attackers.AddTail(pAttacker);
                apAdded.push_back(pAttacker);
                iRegiments += pAttacker->GetNumPlannedSubUnits();
                target._bAttackReady = GetOdds(target, iOrigins) >= 3.0f;
                pAttacker = PickAttacker(*pSource, target, apUsed);
            } while (pAttacker != nullptr && !target._bAttackReady);
            if (iRegiments > iCapacity)
            {
                // The newest armies stay home while the target could not feed them.
                int iExcess = iRegiments - iCapacity;
                // Whole armies are dropped from the newest back, each only if it fits into what is
                // still too much. With a capacity of 10 and armies of 6, 4 and 2 added in that
                // order, the excess is 2: the last one stays home and the others go.
                for (auto it = apAdded.rbegin(); it != apAdded.rend(); ++it)
                {
                    const int iArmy = (*it)->GetNumPlannedSubUnits();
                    if (iArmy > iExcess)
                        continue;
                    UnlinkFromList(&target._attackers, *it);
                    iExcess -= iArmy;
                }
                // The armies taken out may have been the ones that made the odds, so the answer is
                // worked out again. If it is now no, the next source may still add its own.
                target._bAttackReady = GetOdds(target, iOrigins) >= 3.0f;
            }
        }
        // Odds of 3 end the gathering, but a target that fell short is still attacked if the odds
        // reach the boldness. In the first pass 1.3 goes ahead and 1.2 does not. With no attackers
        // the odds are 0 and the target is dropped. The armies let go here were not marked as
        // used, so later targets can have them.
        if (!target._bAttackReady && GetOdds(target, iOrigins) < fBoldness)
        {
            target._attackers.Clear();
            continue;
        }
        if (!Holds(apLaunched, pTarget))
            apLaunched.push_back(pTarget);
        // The remembered defence is given up before the first order, because an order may change
        // the units it was summed from.
        WeighTarget(nullptr);
        bool bSent = false;
        // The walk goes over a copy, so it does not depend on the target's list staying as it is
        // while orders are carried out.
        _apSentScratch.assign(target._attackers.begin(), target._attackers.end());
        for (CUnit* pAttacker : _apSentScratch)
        {
            // Marked as used even if no order follows, so that an army already on its way here is
            // not counted on for another target. It also leaves the reserve.
            apUsed.push_back(pAttacker);
            std::erase(_aReserveUnitIds, pAttacker->GetId());
            if (pAttacker->IsMoving() || pAttacker->IsInSiege())
                continue;
            // An order may run at once and move, merge or end units: the lists are made again.
            ForgetMovingArmies();
            if (MoveUnitTo(pAttacker, pProvince, 0) == _SEND_ORDERED_)
                bSent = true;
        }
        // Counts one counter-attack for the target, however many armies were sent, and none if all
        // of them were already marching or in a siege.
        if (bSent)
            ++GetAITally()._iCounterAttacks;
    }
    // Lowers the boldness asked for in the next pass, whether or not this one sent anything.
    ++_iAttackPasses;
    return 1;
}
