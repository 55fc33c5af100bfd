// The front plan's frame: its life, its records and the queries the King and its own steps ask.
#include "ai/aiplandefendfront.h"

#include "ai/aiking.h"
#include "ai/airandom.h"
#include "country/country.h"
#include "country/relation.h"
#include "database/countrydatabase.h"
#include "foundation/idregistry.h"
#include "foundation/prefetch.h"
#include "foundation/random.h"
#include "gamestate/gamestate.h"
#include "map/adjacency.h"
#include "map/provincetemplate.h"
#include "military/subunit.h"
#include "military/unit.h"
#include "province/province.h"
#include "province/provincegroup.h"

#include <algorithm>
#include <cstring>
#include <map>

CAIPlanDefendFront::CAIPlanDefendFront(CAIKing* pKing) : CAIPlan(pKing) {}

// Provinces point back at the plan that defends them, so the pointer is cleared before this plan
// goes. The comparison leaves a province alone when another plan has claimed it since. After
// DetachChildren there are no records left and the loop does nothing.
CAIPlanDefendFront::~CAIPlanDefendFront()
{
    for (const std::unique_ptr<CAIProvinceRecord>& pRecord : _aProvinces)
    {
        CProvince* pProvince = CProvince::FindProvince(pRecord->_iProvince);
        if (pProvince != nullptr && pProvince->GetAIDefendingPlan() == this)
            pProvince->SetAIDefendingPlan(nullptr);
    }
}

void CAIPlanDefendFront::SpawnChildren()
{
    CAIPlan::SpawnChildren();
    SetWeight(1000.0f);
    SetThinkCountdown(1);
}

void CAIPlanDefendFront::DetachChildren()
{
    // The King's list of defence plans is left first, so nothing that walks it meets a plan whose
    // records are half gone.
    if (CAIKing* pKing = GetKing())
        UnlinkFromList(&pKing->GetDefencePlans(), this);
    // RemoveRecord takes the id by value, which matters here: the record the id is read from is
    // destroyed inside the call.
    while (!_aProvinces.empty())
        RemoveRecord(_aProvinces.front()->_iProvince);
    _aThreats.clear();
    _aSpareThreats.clear();
    _aReserveUnitIds.clear();
    CAIPlan::DetachChildren();
}

// The order of steps matters. Pending units join first so that the assessment sees them, sieges
// and counterattacks follow from that assessment, and merging comes last, when it is known which
// armies have stayed put. _bBusy is set for the whole pass.
void CAIPlanDefendFront::Think()
{
    _bBusy = true;
    TakePendingUnits();
    // One country's fronts think every day, as the rule stands.
    const int iCountdown = std::strcmp(_tag.GetLetters(), "BUR") == 0 ? 1 : static_cast<int>(GetAIRandom().Next() % 2) + 1;
    // The plan can become inactive or lose its records while it still has a think pending; then
    // the pass is skipped, but a new countdown is still set.
    if (IsActive() && !IsDissolving() && HasRecords())
    {
        ++_iThinkCount;
        Assess();
        AssaultSieges();
        // An overextended front does not counterattack; it counts the pass instead.
        if (!_bOverextended)
            CounterAttack();
        else
            ++_iAttackPasses;
        MergeBesiegers();
    }
    // The countdown was drawn before the assessment, so the draw is made whether or not the front
    // had anything to do. An even draw gives 1, a positive odd one 2.
    SetThinkCountdown(iCountdown);
    _bBusy = false;
}

void CAIPlanDefendFront::TakePendingUnits()
{
    // Each id is looked at once: a unit that was never made is forgotten.
    const std::vector<CId> aPending = std::move(_aPendingUnitIds);
    // Leaves the member certainly empty after the move. An id that RequestNewUnit adds during the
    // loop lands in the member, not in the list being walked.
    _aPendingUnitIds.clear();
    for (const CId& id : aPending)
    {
        CUnit* pUnit = AsUnit(FindIdObject(id));
        // An id without a unit is dropped, and a unit that has already joined is not added twice.
        if (pUnit == nullptr || _armies.Find(pUnit) != nullptr)
            continue;
        TakeArmy(pUnit);
        // The unit is also listed under the province it stands in, if that province is on the
        // front; otherwise it belongs to the plan without a record.
        if (CAIProvinceRecord* pRecord = pUnit->GetLocation() != nullptr ? FindRecord(pUnit->GetLocation()->GetId()) : nullptr)
            pRecord->_units.AddTail(pUnit);
    }
}

// Makes one merge at most for each province with a siege, led by the first besieging army met
// there. The scratch vectors are members so that their storage is reused from call to call.
void CAIPlanDefendFront::MergeBesiegers()
{
    std::vector<const CProvince*>& apHandled = _apHandledScratch;
    apHandled.clear();
    // A copy is walked because a merge can change _armies.
    _apBesiegerCopy.assign(_armies.begin(), _armies.end());
    for (CUnit* pArmy : _apBesiegerCopy)
    {
        const CProvince* pLocation = pArmy->GetLocation();
        // A count of 1 means that the besieger is alone. The count covers units of any owner, so
        // it is a cheap first test and does not prove that a partner is there.
        if (!pArmy->IsInSiege() || pLocation == nullptr || pLocation->GetUnits().GetCount() <= 1
            || std::find(apHandled.begin(), apHandled.end(), pLocation) != apHandled.end())
            continue;
        // The candidates are the plan's other armies that stand still, wherever they are; they are
        // not narrowed to the besieger's province here.
        CList<CUnit*> others;
        for (CUnit* pOther : _armies)
        {
            if (pOther != pArmy && !pOther->IsMoving())
                others.AddTail(pOther);
        }
        apHandled.push_back(pLocation);
        if (!others.IsEmpty())
            MergeWithUnits(pArmy, &others, true);
    }
}

bool CAIPlanDefendFront::TakeArmy(CUnit* pArmy)
{
    AddUnit(pArmy);
    return true;
}

// An army can be named in four places: the army list, the reserve (by id), a record's units and a
// threat's attackers. It must leave them together, or a later pass would follow a pointer to an
// army the plan no longer has.
void CAIPlanDefendFront::ReleaseArmy(CUnit* pArmy)
{
    UnlinkFromList(&_armies, pArmy);
    std::erase(_aReserveUnitIds, pArmy->GetId());
    for (const std::unique_ptr<CAIProvinceRecord>& pRecord : _aProvinces)
        UnlinkFromList(&pRecord->_units, pArmy);
    for (const std::unique_ptr<CAIProvinceRecord>& pThreat : _aThreats)
        UnlinkFromList(&pThreat->_attackers, pArmy);
}

bool CAIPlanDefendFront::IsInReserve(const CUnit& unit) const
{
    return std::find(_aReserveUnitIds.begin(), _aReserveUnitIds.end(), unit.GetId()) != _aReserveUnitIds.end();
}

bool CAIPlanDefendFront::IsOwnCountry(const CCountryTag& tag) const
{
    return tag.GetIndex() == _tag.GetIndex();
}

// Null when the province is not on the front. Records are held by unique_ptr, so the returned
// pointer survives the adding of other records, but not RemoveRecord for the same province.
CAIProvinceRecord* CAIPlanDefendFront::FindRecord(std::int32_t iProvince) const
{
    for (const std::unique_ptr<CAIProvinceRecord>& pRecord : _aProvinces)
    {
        if (pRecord->_iProvince == iProvince)
            return pRecord.get();
    }
    return nullptr;
}

// Does not look for an existing record, so the caller makes sure the province has none in this
// plan. The province's defending plan is overwritten, even when it named another plan.
CAIProvinceRecord* CAIPlanDefendFront::AddRecord(CProvince* pProvince)
{
    _aProvinces.push_back(std::make_unique<CAIProvinceRecord>(pProvince->GetId()));
    pProvince->SetAIDefendingPlan(this);
    return _aProvinces.back().get();
}

void CAIPlanDefendFront::RemoveRecord(std::int32_t iProvince)
{
    auto it = std::find_if(_aProvinces.begin(), _aProvinces.end(),
                           [iProvince](const std::unique_ptr<CAIProvinceRecord>& pRecord) { return pRecord->_iProvince == iProvince; });
    if (it == _aProvinces.end())
        return;
    // The other records' neighbour lists may name it until the next assessment.
    for (const std::unique_ptr<CAIProvinceRecord>& pRecord : _aProvinces)
        UnlinkFromList(&pRecord->_neighbours, it->get());
    // This destroys the record, so the neighbour lists had to be cleared of it above; from here on
    // only the id may be used.
    _aProvinces.erase(it);
    CProvince* pProvince = CProvince::FindProvince(iProvince);
    // A province that another plan has claimed in the meantime keeps that plan.
    if (pProvince != nullptr && pProvince->GetAIDefendingPlan() == this)
        pProvince->SetAIDefendingPlan(nullptr);
}

void CAIPlanDefendFront::SetGroup(const CProvinceGroup* pGroup)
{
    // The serial is kept and not the pointer, so a group that is later destroyed leaves nothing
    // dangling. -1 stands for no group.
    _iGroupSerial = pGroup != nullptr ? pGroup->GetSerial() : -1;
}

bool CAIPlanDefendFront::IsOfGroup(const CProvinceGroup* pGroup) const
{
    // A null group matches no plan, not even one whose serial is -1.
    return pGroup != nullptr && pGroup->GetSerial() == _iGroupSerial;
}

// Found through the provinces and not through the stored serial: the group of the first record
// whose province has one. Null when there is none.
CProvinceGroup* CAIPlanDefendFront::GetGroup() const
{
    for (const std::unique_ptr<CAIProvinceRecord>& pRecord : _aProvinces)
    {
        const CProvince* pProvince = CProvince::FindProvince(pRecord->_iProvince);
        if (pProvince != nullptr && pProvince->GetProvinceGroup() != nullptr)
            return pProvince->GetProvinceGroup();
    }
    return nullptr;
}

int CAIPlanDefendFront::GetNumRegiments() const
{
    int iRegiments = 0;
    for (const CUnit* pArmy : _armies)
        iRegiments += pArmy->GetNumSubUnits();
    return iRegiments;
}

// Enemy regiments for each one of ours: 30 against 20 gives 1.5. A front without regiments gets
// 10000, which avoids dividing by zero and puts it far above ordinary ratios. The enemy figure is
// as old as the last RecountEnemyRegiments.
float CAIPlanDefendFront::GetRegimentDemand() const
{
    const int iRegiments = GetNumRegiments();
    return iRegiments == 0 ? 10000.0f : static_cast<float>(_iEnemyRegiments) / static_cast<float>(iRegiments);
}

int CAIPlanDefendFront::CountIdleArmies(std::int32_t iProvince) const
{
    int iCount = 0;
    for (const CUnit* pArmy : _armies)
    {
        if (pArmy->GetLocation() != nullptr && pArmy->GetLocation()->GetId() == iProvince && !pArmy->IsMoving()
            && !pArmy->IsRetreating())
            ++iCount;
    }
    return iCount;
}

// Uses the same idea of idle as CountIdleArmies, but adds up planned regiments, whereas
// GetNumRegiments uses GetNumSubUnits. The two totals therefore need not agree.
int CAIPlanDefendFront::CountIdleRegiments(std::int32_t iProvince) const
{
    int iCount = 0;
    for (const CUnit* pArmy : _armies)
    {
        if (pArmy->GetLocation() != nullptr && pArmy->GetLocation()->GetId() == iProvince && !pArmy->IsMoving()
            && !pArmy->IsRetreating())
            iCount += pArmy->GetNumPlannedSubUnits();
    }
    return iCount;
}

namespace
{
    bool IsRelationAtWar(const CCountry* pCountry, const CCountryTag& tag)
    {
        // A tag with index 0 or below is not looked up, and a missing relation counts as peace.
        const CRelation* pRelation = pCountry != nullptr && tag.GetIndex() > 0 ? pCountry->GetRelation(tag.GetIndex()) : nullptr;
        return pRelation != nullptr && pRelation->IsAtWar();
    }

    // The armies in the province whose owner the country is at war with, and their regiments.
    int HostileRegimentsIn(const CCountry* pCountry, const CProvince& province)
    {
        int iRegiments = 0;
        for (const CUnit* pUnit : province.GetUnits())
        {
            if (pUnit->IsArmy() && IsRelationAtWar(pCountry, pUnit->GetOwnerTag()))
                iRegiments += pUnit->GetNumPlannedSubUnits();
        }
        return iRegiments;
    }
}

// Adds the hostile regiments inside the front's provinces to those in neighbours held by an enemy.
// In the front's own provinces the holder does not matter; in a neighbour, hostile armies count
// only if its owner is a real country and its controller is at war with ours. Without a country
// the total stays 0.
void CAIPlanDefendFront::RecountEnemyRegiments()
{
    const CCountry* pOwn = PeekCountry(_tag);
    _iEnemyRegiments = 0;
    if (pOwn == nullptr)
        return;
    // Who holds the neighbours as the King keeps it: the counting changes no holder.
    const std::vector<CAIKing::SHolding>& aHoldings = _pKing->GetHoldings();
    std::vector<const CProvince*>& apSeen = _apSeenScratch;
    for (const std::unique_ptr<CAIProvinceRecord>& pRecord : _aProvinces)
    {
        const CProvince* pProvince = CProvince::FindProvince(pRecord->_iProvince);
        if (pProvince == nullptr)
            continue;
        _iEnemyRegiments += HostileRegimentsIn(pOwn, *pProvince);
        // Cleared for each record, so a neighbour counts once per front province it touches. An
        // enemy province with 5 regiments that borders two of ours adds 10, which weighs it by the
        // length of the border.
        apSeen.clear();
        const std::span<CProvince* const> apNeighbours = LandNeighboursOf(pRecord->_iProvince);
        // This runs parallel to apNeighbours: entry i of both names the same province, and the id
        // is the index into the King's holdings.
        const std::span<const std::int32_t> aiNeighbours = _pKing->GetLandNeighbourIds(pRecord->_iProvince);
        for (std::size_t i = 0; i < apNeighbours.size(); ++i)
        {
            const CProvince* pNeighbour = apNeighbours[i];
            if (std::find(apSeen.begin(), apSeen.end(), pNeighbour) != apSeen.end())
                continue;
            apSeen.push_back(pNeighbour);
            const CAIKing::SHolding& held = aHoldings[static_cast<std::size_t>(aiNeighbours[i])];
            if (held._owner.NamesCountry() && IsOwnAtWarWith(*pOwn, held._effective))
                _iEnemyRegiments += HostileRegimentsIn(pOwn, *pNeighbour);
        }
    }
}

// Counts the regiments of this plan that stand in its staging or front provinces; armies elsewhere
// are left out, unlike in GetNumRegiments.
int CAIPlanDefendFront::CountRegimentsInRegion() const
{
    std::vector<std::int32_t>& aiProvinces = _aiRegionScratch;
    aiProvinces.assign(_aStagingProvinces.begin(), _aStagingProvinces.end());
    for (const std::unique_ptr<CAIProvinceRecord>& pRecord : _aProvinces)
    {
        // A staging province can be on the front as well, and listing it twice would count its
        // regiments twice.
        if (std::find(aiProvinces.begin(), aiProvinces.end(), pRecord->_iProvince) == aiProvinces.end())
            aiProvinces.push_back(pRecord->_iProvince);
    }
    int iRegiments = 0;
    for (std::int32_t iProvince : aiProvinces)
    {
        const CProvince* pProvince = CProvince::FindProvince(iProvince);
        if (pProvince == nullptr)
            continue;
        for (const CUnit* pUnit : pProvince->GetUnits())
        {
            if (pUnit->GetAIAgent() == this)
                iRegiments += pUnit->GetNumPlannedSubUnits();
        }
    }
    return iRegiments;
}

// The enemy that controls the most land neighbours of the front. A neighbour counts once for each
// border entry, so one that touches two front provinces adds 2. An empty tag comes back when the
// country is missing or no neighbour is hostile.
CCountryTag CAIPlanDefendFront::GetMainEnemy() const
{
    const CCountry* pOwn = PeekCountry(_tag);
    if (pOwn == nullptr)
        return CCountryTag();
    // Counted by country, in the order they were met.
    std::vector<std::pair<CCountryTag, int>>& aCounts = _aEnemyCounts;
    aCounts.clear();
    // Who holds the neighbours as the King keeps it.
    const std::vector<CAIKing::SHolding>& aHoldings = _pKing->GetHoldings();
    for (const std::unique_ptr<CAIProvinceRecord>& pRecord : _aProvinces)
    {
        for (const std::int32_t iNeighbour : _pKing->GetLandNeighbourIds(pRecord->_iProvince))
        {
            const CAIKing::SHolding& held = aHoldings[static_cast<std::size_t>(iNeighbour)];
            const CCountryTag& controller = held._effective;
            if (!held._owner.NamesCountry() || !IsOwnAtWarWith(*pOwn, controller))
                continue;
            auto it = std::find_if(aCounts.begin(), aCounts.end(),
                                   [&controller](const auto& entry) { return entry.first.GetIndex() == controller.GetIndex(); });
            if (it != aCounts.end())
                ++it->second;
            else
                aCounts.emplace_back(controller, 1);
        }
    }
    CCountryTag best;
    int iBest = 0;
    for (const auto& [tag, iCount] : aCounts)
    {
        // Strictly greater, so of two enemies with 3 neighbours each the one met first wins, and
        // the result follows the order of the records.
        if (iCount > iBest)
        {
            best = tag;
            iBest = iCount;
        }
    }
    return best;
}

// Joins the names of the front's provinces with hyphens, in record order: A, B and C give A-B-C.
CString CAIPlanDefendFront::GetDebugLabel() const
{
    CString sLabel;
    for (const std::unique_ptr<CAIProvinceRecord>& pRecord : _aProvinces)
    {
        const CProvince* pProvince = CProvince::FindProvince(pRecord->_iProvince);
        if (!sLabel.IsEmpty())
            sLabel += "-";
        if (pProvince != nullptr)
            sLabel += pProvince->GetName();
    }
    return sLabel;
}

// A province is threatened when a land neighbour is held by an enemy, or when it is our own and
// under siege. A province without supply is reported as not threatened even then.
bool CAIPlanDefendFront::IsThreatened(std::int32_t iProvince) const
{
    const CProvince* pProvince = CProvince::FindProvince(iProvince);
    const CCountry* pOwn = PeekCountry(_tag);
    if (pProvince == nullptr || pOwn == nullptr)
        return false;
    // The land provinces among the neighbours, and who holds them, as the King keeps them;
    // the supply, a modifier, is asked only of a province they threaten.
    const std::vector<CAIKing::SHolding>& aHoldings = _pKing->GetHoldings();
    const std::span<CProvince* const> apLand = _pKing->GetNeighbouringLand(iProvince);
    const std::span<const std::int32_t> aiLand = _pKing->GetNeighbouringLandIds(iProvince);
    for (std::size_t i = 0; i < apLand.size(); ++i)
    {
        const CAIKing::SHolding& held = aHoldings[static_cast<std::size_t>(aiLand[i])];
        if (!held._owner.NamesCountry())
            continue;
        const CCountryTag& controller = held._effective;
        // The answer depends on the asked province alone, so the first threatening neighbour
        // settles it.
        if (IsOwnAtWarWith(*pOwn, controller) || (IsOwnCountry(controller) && apLand[i]->HasSiege()))
            return !pProvince->HasNoSupply();
    }
    return false;
}

// Province 0 means none and gives false. The war test reads the country's own relation here, not
// the King's.
bool CAIPlanDefendFront::IsEnemyArmyPresent(std::int32_t iProvince) const
{
    const CProvince* pProvince = iProvince != 0 ? CProvince::FindProvince(iProvince) : nullptr;
    if (pProvince == nullptr)
        return false;
    const CCountry* pOwn = PeekCountry(_tag);
    for (const CUnit* pUnit : pProvince->GetUnits())
    {
        if (pUnit->IsArmy() && IsRelationAtWar(pOwn, pUnit->GetOwnerTag()))
            return true;
    }
    return false;
}

bool CAIPlanDefendFront::CanAnnexCountry(const CCountryTag& tag) const
{
    const CCountry* pOwn = PeekCountry(_tag);
    return pOwn != nullptr && pOwn->CanAnnexConquered(tag);
}

// Takes over the provinces, reserve and armies of another front of the same country. Merging with
// itself or with another country's plan does nothing, and the other plan is left without records
// for its owner to end.
void CAIPlanDefendFront::MergeFrom(CAIPlanDefendFront& other)
{
    if (&other == this || !IsOwnCountry(other.GetTag()))
        return;
    while (other.HasRecords())
    {
        const std::int32_t iProvince = other._aProvinces.front()->_iProvince;
        // Removed from the other plan before it is added here, so a province is not in both. The
        // loop ends even if a province cannot be found, since each turn removes one record. The
        // new record starts afresh and takes no unit list over.
        other.RemoveRecord(iProvince);
        if (CProvince* pProvince = CProvince::FindProvince(iProvince))
            AddRecord(pProvince);
    }
    // The reserve is copied before the armies move, because ReleaseArmy erases an army's id from
    // the reserve of the plan it leaves. Ids that no longer name an object are dropped.
    for (const CId& id : other._aReserveUnitIds)
    {
        if (FindIdObject(id) != nullptr)
            _aReserveUnitIds.push_back(id);
    }
    other._aReserveUnitIds.clear();
    // Walks a copy, since taking an army can unlink it from the other plan's list.
    for (CUnit* pArmy : std::vector<CUnit*>(other._armies.begin(), other._armies.end()))
        TakeArmy(pArmy);
}

// The id is made before the unit exists, and the King builds the army under it. TakePendingUnits
// resolves it at the start of the next think; an id that names no unit by then is forgotten.
CId CAIPlanDefendFront::RequestNewUnit(std::int32_t iProvince)
{
    const CId id = GenerateId();
    GetKing()->OrderNewArmy(id, iProvince);
    _aPendingUnitIds.push_back(id);
    return id;
}

// Chooses the army the front can best do without, which is the one with the lowest score; a tie
// keeps the earlier one. Armies that are retreating, besieging, beside an enemy army or on
// enemy-held land are passed over, so the result is null when none qualifies.
CUnit* CAIPlanDefendFront::PickArmyToRelease()
{
    const CCountry* pOwn = PeekCountry(_tag);
    CUnit* pChosen = nullptr;
    float fBest = 1000000.0f;
    for (CUnit* pArmy : _armies)
    {
        const CProvince* pLocation = pArmy->GetLocation();
        if (pLocation == nullptr || IsEnemyArmyPresent(pLocation->GetId()) || pArmy->IsRetreating() || pArmy->IsInSiege()
            || (pOwn != nullptr && IsOwnAtWarWith(*pOwn, pLocation->GetEffectiveController())))
            continue;
        // An army standing off the front starts at -1000 and so normally goes before those on it.
        float fScore = -1000.0f;
        // The term in brackets is how far the enemy outweighs us in the province; adding the
        // army's own strength gives that gap once it has left. With strength 8, enemy 12 and own
        // 20 the score is 0: the province would just hold its balance.
        if (const CAIProvinceRecord* pRecord = FindRecord(pLocation->GetId()))
            fScore = StrengthOf(*pArmy, false, false) + (pRecord->_fEnemyStrength - pRecord->_fOwnStrength);
        // Low morale makes an army easier to give up: an average of 0.6 takes 10 off the score.
        fScore -= (1.0f - static_cast<float>(AverageMorale(*pArmy).ToDouble())) * 25.0f;
        if (fScore < fBest)
        {
            fBest = fScore;
            pChosen = pArmy;
        }
    }
    return pChosen;
}

float CAIPlanDefendFront::StrengthOf(const CUnit& unit, bool bCurve, bool bPenalty)
{
    // The nodes and the regiments lie apart: the node after next and the next regiment are
    // asked for while one is weighed (a removed node's regiment may be gone: it is not).
    const CList<CSubUnit*>& regiments = unit.GetPlannedSubUnits();
    if (const CList<CSubUnit*>::CNode* pFirst = regiments.GetHead())
        __builtin_prefetch(pFirst->GetNext());
    float fStrength = 0.0f;
    for (const CList<CSubUnit*>::CNode* pNode = regiments.GetHead(); pNode != nullptr; pNode = pNode->GetNext())
    {
        if (const CList<CSubUnit*>::CNode* pNext = pNode->GetNext())
        {
            // The address may be null at the end of the list; a prefetch is a hint and does not
            // fault on it.
            __builtin_prefetch(pNext->GetNext());
            if (!pNext->IsRemoved())
                PrefetchBytes(pNext->GetValue(), sizeof(CSubUnit));
        }
        // The nodes are walked by hand, so removed ones must be skipped here; their values must
        // not be read.
        if (!pNode->IsRemoved())
            fStrength += static_cast<float>(pNode->GetValue()->GetCombatValue(bCurve, bPenalty).ToDouble());
    }
    return fStrength;
}

CFixedPoint CAIPlanDefendFront::AverageMorale(const CUnit& unit)
{
    const CList<CSubUnit*>& regiments = unit.GetPlannedSubUnits();
    // Without regiments the answer is 0, which also keeps the division below from dividing by
    // zero.
    if (regiments.IsEmpty())
        return CFixedPoint(0);
    CFixedPoint fSum(0);
    for (const CSubUnit* pRegiment : regiments)
        fSum += pRegiment->GetMorale();
    return fSum / CFixedPoint(regiments.GetCount());
}

// Finds the regiment with the highest damage score, or null for a unit without regiments. A tie
// keeps the earlier one.
CSubUnit* CAIPlanDefendFront::WeakestRegiment(const CUnit& unit)
{
    CSubUnit* pWeakest = nullptr;
    float fWorst = 0.0f;
    for (CSubUnit* pRegiment : unit.GetPlannedSubUnits())
    {
        const float fMaximum = static_cast<float>(pRegiment->GetMaxMorale().ToDouble());
        const float fShortfall = fMaximum - static_cast<float>(pRegiment->GetMorale().ToDouble());
        // Lost morale counts up to 50 when morale is at zero, lost strength up to 100. With
        // maximum morale 4, morale 1 and strength 0.8 the score is 37.5 + 20 = 57.5. A maximum of
        // zero would divide by zero, so its morale part is 0.
        const float fDamage = (fMaximum > 0.0f ? fShortfall * 50.0f / fMaximum : 0.0f)
                              + (1.0f - static_cast<float>(pRegiment->GetStrength().ToDouble())) * 100.0f;
        // The first regiment is taken whatever its score, so a unit in full health still yields
        // one.
        if (pWeakest == nullptr || fDamage > fWorst)
        {
            pWeakest = pRegiment;
            fWorst = fDamage;
        }
    }
    return pWeakest;
}

// The supply limit is the one that applies to our own country, scaled by a fixed factor. An
// unknown province has room for nothing.
int CAIPlanDefendFront::GetCapacity(std::int32_t iProvince) const
{
    const CProvince* pProvince = CProvince::FindProvince(iProvince);
    if (pProvince == nullptr)
        return 0;
    return (pProvince->GetSupplyLimit(_tag) * CFixedPoint::FromRaw(1250)).ToInt();
}

std::span<CProvince* const> CAIPlanDefendFront::LandNeighboursOf(std::int32_t iProvince) const
{
    return _pKing->GetLandNeighbours(iProvince);
}

// Builds the list straight from the map and replaces what apNeighbours held. It is left empty for
// an unknown province or one without a template. A neighbour the map lists twice appears twice.
void CAIPlanDefendFront::CollectLandNeighbours(std::int32_t iProvince, std::vector<CProvince*>& apNeighbours)
{
    apNeighbours.clear();
    const CGameState* pState = PeekGameState();
    // Without a game state the count is 0, so no id passes the range test and pState is not
    // dereferenced.
    const std::int32_t iCount = pState != nullptr ? pState->GetProvinceCount() : 0;
    const CProvince* pProvince = iProvince >= 0 && iProvince < iCount ? pState->GetProvince(iProvince) : nullptr;
    const CProvinceTemplate* pTemplate = pProvince != nullptr ? pProvince->GetTemplate() : nullptr;
    if (pTemplate == nullptr)
        return;
    for (std::int32_t i = 0; i < pTemplate->GetAdjacencyCount(); ++i)
    {
        const CAdjacency& adjacency = pTemplate->GetAdjacency(i);
        // Impassable borders are no way through for armies, and ids outside the map must not reach
        // GetProvince.
        if (adjacency._iKind == CAdjacency::_KIND_IMPASSABLE_ || adjacency._iProvince < 0 || adjacency._iProvince >= iCount)
            continue;
        if (CProvince* pNeighbour = pState->GetProvince(adjacency._iProvince))
            apNeighbours.push_back(pNeighbour);
    }
}

bool CAIPlanDefendFront::HasRealOwner(const CProvince& province)
{
    return province.GetOwnerTag().NamesCountry();
}

bool CAIPlanDefendFront::IsAtWarWithController(const CProvince& province) const
{
    const CCountry* pOwn = PeekCountry(_tag);
    return pOwn != nullptr && IsOwnAtWarWith(*pOwn, province.GetEffectiveController());
}

// The King's answer is preferred, so that war tests within a think agree with each other; the
// country is asked directly when there is no King.
bool CAIPlanDefendFront::IsOwnAtWarWith(const CCountry& own, const CCountryTag& tag) const
{
    return _pKing != nullptr ? _pKing->IsAtWarWith(own, tag) : own.IsAtWarWith(tag);
}

bool CAIPlanDefendFront::IsFriendlyController(const CProvince& province) const
{
    return IsFriendlyControllerTag(province.GetEffectiveController());
}

// Friendly means our own or an ally's. A controller with index 0 or below, or one without a
// relation to us, is not friendly.
bool CAIPlanDefendFront::IsFriendlyControllerTag(const CCountryTag& controller) const
{
    if (IsOwnCountry(controller))
        return true;
    const CCountry* pOwn = PeekCountry(_tag);
    const CRelation* pRelation = pOwn != nullptr && controller.GetIndex() > 0 ? pOwn->GetRelation(controller.GetIndex()) : nullptr;
    return pRelation != nullptr && pRelation->HasAlliance();
}
