// The front plan's garrisons, sieges and staging: worn regiments split off, small armies merged
// or topped up, the sieges it leads stormed, and the safe provinces behind the front where a
// reserve of tired armies rests.
#include "ai/aiplandefendfront.h"

#include "ai/aidefendplan.h"
#include "ai/aiking.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "foundation/idregistry.h"
#include "military/subunit.h"
#include "military/unit.h"
#include "province/province.h"

#include <algorithm>

namespace
{
    template <typename T>
    bool Holds(const std::vector<T>& aValues, const T& value)
    {
        return std::find(aValues.begin(), aValues.end(), value) != aValues.end();
    }

    // Absolute difference, taken by comparing first, so the result is not negative whichever value
    // is larger.
    CFixedPoint Distance(CFixedPoint fA, CFixedPoint fB)
    {
        return fA > fB ? fA - fB : fB - fA;
    }

    // Counts planned regiments, the same measure the capacity and reserve limits below are
    // compared with.
    int RegimentsOf(const std::vector<CUnit*>& apArmies)
    {
        int iRegiments = 0;
        for (const CUnit* pArmy : apArmies)
            iRegiments += pArmy->GetNumPlannedSubUnits();
        return iRegiments;
    }
}

// Tidies the armies standing in one record's province. Each idle army first sheds its worn
// regiments, then either absorbs whole armies (when the plan has more armies than records) or
// gives regiments to small ones. Returns false only when an enemy army is present; true does not
// mean that an order was given.
bool CAIPlanDefendFront::OrganizeGarrison(CAIProvinceRecord& record)
{
    if (IsEnemyArmyPresent(record._iProvince))
        return false;
    CAIKing* pKing = GetKing();
    // A running count for this call: each split adds one and each planned merge takes one off, so
    // later armies in the loop see the effect of earlier orders.
    int iArmies = _armies.GetCount();
    const int iRecords = GetRecordCount();
    // An army merged away here is gone once the order runs: it is not merged again.
    std::vector<CUnit*>& apMerged = _apMergedScratch;
    apMerged.clear();
    // The loop walks a copy because the orders given inside it may change who belongs to the
    // record.
    _apGarrisonCopy.assign(record._units.begin(), record._units.end());
    for (CUnit* pArmy : _apGarrisonCopy)
    {
        if (pArmy->IsInBattle() || pArmy->IsMoving() || pArmy->IsRetreating() || Holds(apMerged, pArmy))
            continue;
        // Regiments far below their army's morale rest apart.
        CFixedPoint fMorale = AverageMorale(*pArmy);
        _apRegimentCopy.assign(pArmy->GetPlannedSubUnits().begin(), pArmy->GetPlannedSubUnits().end());
        for (CSubUnit* pRegiment : _apRegimentCopy)
        {
            // The last regiment stays, so splitting cannot empty the army.
            if (pArmy->GetNumPlannedSubUnits() <= 1)
                break;
            if (!(pRegiment->GetMorale() < fMorale * CFixedPoint::FromRaw(500)))
                continue;
            const CId id = RequestNewUnit(record._iProvince);
            pKing->MoveRegiment(id, pRegiment);
            // The average is asked again after each move, so the next regiment is measured against
            // the army as it then stands.
            fMorale = AverageMorale(*pArmy);
            // A regiment split from a reserve army stays in the reserve: its new army's id is
            // listed too.
            if (IsInReserve(*pArmy))
                _aReserveUnitIds.push_back(id);
            ++iArmies;
        }
        // Measured after the splits, which may have made room. Zero or less means that the army
        // absorbs nobody.
        int iRoom = GetCapacity(record._iProvince) - pArmy->GetNumPlannedSubUnits();
        // The record count is the number of armies aimed at. With 7 armies and 5 records, two
        // merges are allowed before the loop turns to topping up instead.
        if (iArmies > iRecords)
        {
            CList<CUnit*> merge;
            for (CUnit* pOther : record._units)
            {
                if (iRoom <= 0 || iArmies <= iRecords)
                    break;
                // Others join whole or not at all, and only with similar speed and morale. With
                // room for 4, an army of 3 is taken and leaves 1; a following army of 2 is passed
                // over, but a single regiment after it still fits.
                if (!pOther->IsArmy() || pOther == pArmy || pOther->IsMoving() || pOther->IsInBattle() || pOther->IsInSiege()
                    || Holds(apMerged, pOther) || pOther->GetNumPlannedSubUnits() > iRoom
                    || Distance(pArmy->GetDailySpeed(), pOther->GetDailySpeed()) > CFixedPoint(1)
                    || !(Distance(AverageMorale(*pArmy), AverageMorale(*pOther)) < CFixedPoint::FromRaw(250)))
                    continue;
                merge.AddTail(pOther);
                iRoom -= pOther->GetNumPlannedSubUnits();
                --iArmies;
            }
            if (!merge.IsEmpty())
            {
                apMerged.insert(apMerged.end(), merge.begin(), merge.end());
                MergeWithUnits(pArmy, &merge, false);
            }
        }
        else
        {
            // Small armies take the worst regiments of this one.
            _apToppedCopy.assign(record._units.begin(), record._units.end());
            for (CUnit* pOther : _apToppedCopy)
            {
                if (!pOther->IsArmy() || pOther == pArmy || pOther->IsMoving() || pOther->IsInBattle())
                    continue;
                // Tops the other army up to four regiments: one holding 2 receives two. It ends
                // sooner when WeakestRegiment finds nothing to give.
                while (pOther->GetNumPlannedSubUnits() <= 3)
                {
                    CSubUnit* pWeakest = WeakestRegiment(*pArmy);
                    if (pWeakest == nullptr)
                        break;
                    pKing->MoveRegiment(pOther->GetId(), pWeakest);
                }
            }
        }
    }
    return true;
}

void CAIPlanDefendFront::AssaultSieges()
{
    // The defence plan storms by this same function, so both plans judge a siege by one rule.
    CAIDefendPlan::StormLedSieges(_armies, _tag);
}

// Rebuilds the staging area and then the reserve that uses it. The order matters: provinces are
// gathered and trimmed first, then the reserve is resolved, filled and relieved of rested armies,
// and only the armies left in it are pulled back to the staging provinces just chosen.
void CAIPlanDefendFront::UpdateStaging()
{
    const CCountry* pOwn = PeekCountry(_tag);
    if (pOwn == nullptr)
        return;
    _aStagingProvinces.clear();
    // The choice gives no order: a province's threat is asked once, and one weighed for an
    // earlier record is not weighed again.
    std::vector<std::pair<std::int32_t, bool>>& aThreats = _aStagingThreats;
    aThreats.clear();
    auto isThreatened = [this, &aThreats](std::int32_t iId)
    {
        for (const auto& [iKnown, bThreatened] : aThreats)
        {
            if (iKnown == iId)
                return bThreatened;
        }
        aThreats.emplace_back(iId, IsThreatened(iId));
        return aThreats.back().second;
    };
    std::vector<std::int32_t>& aiWeighed = _aiStagingWeighed;
    aiWeighed.clear();
    // The land provinces among the neighbours, their ids and who holds them as the King keeps
    // them: a province is read only for its supply, a modifier, asked last (every test only
    // reads). A neighbour of another kind is never staged, and never weighed again.
    const std::vector<CAIKing::SHolding>& aHoldings = _pKing->GetHoldings();
    for (const std::unique_ptr<CAIProvinceRecord>& pRecord : _aProvinces)
    {
        // Two parallel lists: index i names the same province in both.
        const std::span<CProvince* const> apLand = _pKing->GetNeighbouringLand(pRecord->_iProvince);
        const std::span<const std::int32_t> aiLand = _pKing->GetNeighbouringLandIds(pRecord->_iProvince);
        for (std::size_t i = 0; i < apLand.size(); ++i)
        {
            const std::int32_t iId = aiLand[i];
            if (Holds(aiWeighed, iId))
                continue;
            // Marked before the tests, so a province that fails them is not tested again through
            // another record.
            aiWeighed.push_back(iId);
            const CAIKing::SHolding& held = aHoldings[static_cast<std::size_t>(iId)];
            if (!held._owner.NamesCountry() || !IsFriendlyControllerTag(held._effective) || apLand[i]->HasNoSupply())
                continue;
            // Weighed once: its answer is new to the list.
            aThreats.emplace_back(iId, IsThreatened(iId));
            if (!aThreats.back().second)
                _aStagingProvinces.push_back(iId);
        }
    }
    // With nowhere to rest, the reserve is dissolved. Its armies stay with the plan and no move is
    // ordered here.
    if (_aStagingProvinces.empty())
    {
        _aReserveUnitIds.clear();
        return;
    }
    // Half the records, rounded down, but at least one: 7 records allow 3 staging provinces, 1
    // record allows 1.
    const std::size_t iLimit = static_cast<std::size_t>(std::max(GetRecordCount() / 2, 1));
    const std::int32_t iCapital = pOwn->GetCapital();
    // Counts the neighbours still in the staging area. The last one found is written to pLast,
    // which is the sole neighbour when the count is 1.
    auto stagingNeighbours = [this](std::int32_t iProvince, std::int32_t* pLast)
    {
        int iCount = 0;
        for (const std::int32_t iNeighbour : _pKing->GetLandNeighbourIds(iProvince))
        {
            if (Holds(_aStagingProvinces, iNeighbour))
            {
                ++iCount;
                if (pLast != nullptr)
                    *pLast = iNeighbour;
            }
        }
        return iCount;
    };
    // Leaves of the staging area go first; the province they hang on stays this pass.
    std::vector<std::int32_t>& aiProtected = _aiProtectedScratch;
    aiProtected.clear();
    // The copy is walked while the live list shrinks, so each count sees the removals made so far.
    // In a chain A-B-C-D with limit 1, A goes and protects B, C still has two neighbours, then D
    // goes and protects C.
    _aiStagingCopy.assign(_aStagingProvinces.begin(), _aStagingProvinces.end());
    for (std::int32_t iStaging : _aiStagingCopy)
    {
        if (Holds(aiProtected, iStaging))
            continue;
        std::int32_t iLast = 0;
        if (stagingNeighbours(iStaging, &iLast) == 1 && _aStagingProvinces.size() > iLimit && iStaging != iCapital)
        {
            std::erase(_aStagingProvinces, iStaging);
            aiProtected.push_back(iLast);
        }
    }
    // Whatever is still over the limit goes one at a time, with scores worked out anew after each
    // removal because the neighbour counts change.
    while (_aStagingProvinces.size() > iLimit)
    {
        std::int32_t iWorst = 0;
        int iWorstScore = 100000;
        for (std::int32_t iStaging : _aStagingProvinces)
        {
            // The lowest score is dropped. Two staging neighbours and one threatened neighbour
            // give -2 + 1 = -1; the capital's extra 5 makes it likely to stay. On a tie the
            // earlier entry goes.
            int iScore = -stagingNeighbours(iStaging, nullptr);
            for (const std::int32_t iNeighbour : _pKing->GetLandNeighbourIds(iStaging))
                iScore += isThreatened(iNeighbour) ? 1 : 0;
            if (iStaging == iCapital)
                iScore += 5;
            if (iScore < iWorstScore)
            {
                iWorstScore = iScore;
                iWorst = iStaging;
            }
        }
        // Id 0 stands for no choice; leaving here keeps the loop from running on without a
        // removal.
        if (iWorst == 0)
            break;
        std::erase(_aStagingProvinces, iWorst);
    }

    std::vector<CUnit*>& apReserve = _apReserveScratch;
    apReserve.clear();
    _aReserveIdsCopy.assign(_aReserveUnitIds.begin(), _aReserveUnitIds.end());
    // Ids are resolved anew on each pass, and one that finds no army of this plan is dropped. The
    // copy allows erasing from the live list meanwhile.
    for (const CId& id : _aReserveIdsCopy)
    {
        CUnit* pArmy = AsUnit(FindIdObject(id));
        if (pArmy != nullptr && _armies.Find(pArmy) != nullptr)
            apReserve.push_back(pArmy);
        else
            std::erase(_aReserveUnitIds, id);
    }
    if (GetNumRegiments() > 5)
        FillReserve(apReserve);
    // Rested armies go back to the front.
    _apReserveCopy.assign(apReserve.begin(), apReserve.end());
    for (CUnit* pArmy : _apReserveCopy)
    {
        // The weakest regiment decides, so an army with one tired regiment keeps resting. An army
        // without a weakest regiment stays too.
        const CSubUnit* pWeakest = WeakestRegiment(*pArmy);
        if (pWeakest != nullptr && !(pWeakest->GetMorale() / pWeakest->GetMaxMorale() < CFixedPoint::FromRaw(950)))
        {
            // Taken off both lists, so PullBackReserve below does not move it and the next pass
            // does not find it in the reserve.
            std::erase(apReserve, pArmy);
            std::erase(_aReserveUnitIds, pArmy->GetId());
        }
    }
    PullBackReserve(apReserve);
}

// Adds the most worn army again and again until the reserve is within one regiment of its target,
// taking whole armies where they fit and splitting one that would overshoot.
void CAIPlanDefendFront::FillReserve(std::vector<CUnit*>& aReserve)
{
    // The caller must have checked that the country exists, as UpdateStaging does at its start.
    const CCountry& own = *PeekCountry(_tag);
    // A fifth of the regiments, rounded down: 30 give a target of 6, and the loop below stops once
    // 5 are held. Below 10 regiments the target is at most 1, so nothing is added.
    const int iTarget = static_cast<int>(static_cast<float>(GetNumRegiments()) * 0.2f);
    const float fLandMorale = static_cast<float>(own.GetLandMorale().ToDouble());
    // Regiments already moved into new reserve armies this pass count, though those armies
    // are not in the list until they exist: else every worn army would be split into it.
    int iOrdered = 0;
    while (RegimentsOf(aReserve) + iOrdered < iTarget - 1)
    {
        CUnit* pWorn = nullptr;
        float fWorst = -50.0f;
        for (CUnit* pArmy : _armies)
        {
            const CProvince* pLocation = pArmy->GetLocation();
            // An army is passed over when it is busy, already in the reserve, or needed where it
            // stands: a threatened province must hold at least two idle armies before one may
            // leave.
            if (pLocation == nullptr || pLocation->GetId() == 0 || pLocation->HasBattle() || pArmy->IsInBattle()
                || pArmy->IsRetreating() || pArmy->IsMoving() || Holds(aReserve, pArmy)
                || (IsThreatened(pLocation->GetId()) && CountIdleArmies(pLocation->GetId()) < 2))
                continue;
            const float fMorale = fLandMorale > 0.0f ? static_cast<float>(AverageMorale(*pArmy).ToDouble()) / fLandMorale : 0.0f;
            // Wear is the morale missing against the country's land morale, in percent, plus one.
            // Half morale gives 51 and counts as worn; nine tenths gives 11 and does not.
            const float fWear = (1.0f - fMorale) * 100.0f + 1.0f;
            if (fWear > 20.0f && fWear > fWorst)
            {
                fWorst = fWear;
                pWorn = pArmy;
            }
        }
        if (pWorn == nullptr)
            return;
        const int iHeld = RegimentsOf(aReserve) + iOrdered;
        if (pWorn->GetNumPlannedSubUnits() + iHeld > iTarget && pWorn->GetNumPlannedSubUnits() > 1 && WeakestRegiment(*pWorn) != nullptr)
        {
            // Only what the reserve lacks rests: the worst regiments in a new army.
            const CId id = RequestNewUnit(pWorn->GetLocation()->GetId());
            int iMoved = 0;
            // Fills exactly what is lacking. With a target of 6, 3 held and a worn army of 5,
            // three regiments move and two stay.
            while (pWorn->GetNumPlannedSubUnits() > 1 && iHeld + 1 + iMoved <= iTarget)
            {
                CSubUnit* pWeakest = WeakestRegiment(*pWorn);
                if (pWeakest == nullptr)
                    break;
                GetKing()->MoveRegiment(id, pWeakest);
                ++iMoved;
            }
            _aReserveUnitIds.push_back(id);
            iOrdered += iMoved;
            // Without a move the same army would be chosen again for ever.
            if (iMoved == 0)
                return;
        }
        else
        {
            // Listed both by id, which lasts to later passes, and by pointer, which makes the loop
            // count it and not pick it again.
            _aReserveUnitIds.push_back(pWorn->GetId());
            aReserve.push_back(pWorn);
        }
    }
}

// Moves a reserve army only when the province it stands in, or the next one on its way, is
// threatened. Armies resting in quiet places get no order.
void CAIPlanDefendFront::PullBackReserve(const std::vector<CUnit*>& aReserve)
{
    for (CUnit* pArmy : aReserve)
    {
        const CProvince* pLocation = pArmy->GetLocation();
        if (pArmy->IsInBattle() || pArmy->IsRetreating() || pLocation == nullptr)
            continue;
        const CProvince* pAt = pArmy->IsMoving() ? pArmy->GetNextProvince() : pLocation;
        if (pAt == nullptr || !IsThreatened(pAt->GetId()))
            continue;
        // The last idle army of a threatened province holds it, even though it is tired.
        if (IsThreatened(pLocation->GetId()) && CountIdleArmies(pLocation->GetId()) < 2)
            continue;
        CProvince* pSafest = nullptr;
        float fNearest = 1000000.0f;
        for (std::int32_t iStaging : _aStagingProvinces)
        {
            CProvince* pStaging = CProvince::FindProvince(iStaging);
            // Reads the defence value stored on the province, which CAIDefendPlan::GetDefenceValue
            // writes; a value below 1 rules the province out.
            if (pStaging == nullptr || pStaging == pAt || !(pStaging->GetAIDefenceValue() < CFixedPoint(1)))
                continue;
            // Measured from where the army stands, even when it is already marching. The nearest
            // staging province wins, and if none fits the army gets no order.
            const float fDistance = MapDistance(*pLocation, *pStaging);
            if (fDistance < fNearest)
            {
                fNearest = fDistance;
                pSafest = pStaging;
            }
        }
        if (pSafest != nullptr)
            MoveUnitTo(pArmy, pSafest, 0);
    }
}
