// The King's fronts: the front plans kept to the threatened provinces of the regions the
// country dominates, and the armies shared between them and the DEFEND plan. A region is a
// group set (one group each); a plan knows its group by serial.
#include "ai/aiking.h"
#include "foundation/prefetch.h"

#include "ai/aidefendplan.h"
#include "ai/aiplandefendfront.h"
#include "ai/airandom.h"
#include "ai/aitally.h"
#include "country/country.h"
#include "country/relation.h"
#include "database/countrydatabase.h"
#include "foundation/random.h"
#include "gamestate/gamestate.h"
#include "map/adjacency.h"
#include "map/provincetemplate.h"
#include "military/unit.h"
#include "province/province.h"
#include "province/provincegroup.h"
#include "province/provincegroupset.h"

#include <algorithm>

namespace
{
    template <typename T>
    std::vector<T> Copy(const CList<T>& list)
    {
        return std::vector<T>(list.begin(), list.end());
    }

    bool HoldsGroup(const CProvinceGroupSet& region, const CProvinceGroup* pGroup)
    {
        return pGroup != nullptr && std::find(region._apGroups.begin(), region._apGroups.end(), pGroup) != region._apGroups.end();
    }

    bool HoldsGroupOf(const CProvinceGroupSet& region, const CAIPlanDefendFront& plan)
    {
        return std::any_of(region._apGroups.begin(), region._apGroups.end(),
                           [&plan](const CProvinceGroup* pGroup) { return plan.IsOfGroup(pGroup); });
    }


    // Whether the country holds sway over the region. A region of its own groups alone is its
    // own; the weighing is needed only when another country holds a group in it. A group's
    // controller is its first member's effective controller, as the King's holdings keep it.
    bool HoldsSway(const CProvinceGroupSet& region, const CCountryTag& tag, const std::vector<std::int32_t>& aiEffective)
    {
        const bool bAllOwn = std::all_of(region._apGroups.begin(), region._apGroups.end(),
                                         [&tag, &aiEffective](const CProvinceGroup* pGroup)
                                         {
                                             if (pGroup == nullptr || pGroup->GetMembers().empty())
                                                 return true;
                                             const std::size_t iFirst = static_cast<std::size_t>(pGroup->GetMembers().front()->GetId());
                                             const int iController = iFirst < aiEffective.size() ? aiEffective[iFirst]
                                                                                                 : pGroup->GetController().GetIndex();
                                             return iController == tag.GetIndex();
                                         });
        return bAllOwn || ChooseCountryOfGroups(region._apGroups, tag).GetIndex() == tag.GetIndex();
    }

    bool IsAllied(const CCountry& own, const CCountryTag& tag)
    {
        const CRelation* pRelation = tag.GetIndex() > 0 && tag.GetIndex() != own.GetTag().GetIndex() ? own.GetRelation(tag.GetIndex()) : nullptr;
        return pRelation != nullptr && pRelation->HasAlliance();
    }

    // Asks memory for an object's first three cache lines, where the fields the King's walks
    // read of a unit (its agent, its kind) and of a province (its id, its front plan) lie.
    template <typename T>
    void PrefetchHead(const T* pObject)
    {
        PrefetchBytes(pObject, 192);
    }

    float Held(const CAIPlanDefendFront& plan)
    {
        return static_cast<float>(plan.GetNumRegiments());
    }
}

std::weak_ptr<const CAIKing::SNeighbourTable> CAIKing::s_pLastNeighbours;

void CAIKing::SyncNeighbours() const
{
    const CGameState* pState = PeekGameState();
    const std::size_t iCount = pState != nullptr ? static_cast<std::size_t>(pState->GetProvinceCount()) : 0;
    if (_pNeighbours != nullptr && _pNeighbours->_aSlices.size() == iCount)
        return;
    // The last one made, when it was made of the same world.
    auto isOfThisWorld = [pState, iCount](const SNeighbourTable& table)
    {
        if (table._pState != pState || table._apProvinces.size() != iCount
            || table._iRouteGeneration != CProvinceTemplate::GetRouteGeneration())
            return false;
        for (std::size_t i = 0; i < iCount; ++i)
        {
            if (table._apProvinces[i] != pState->GetProvince(static_cast<int>(i)))
                return false;
        }
        return true;
    };
    std::shared_ptr<const SNeighbourTable> pLast = s_pLastNeighbours.lock();
    if (pLast != nullptr && isOfThisWorld(*pLast))
    {
        _pNeighbours = std::move(pLast);
        return;
    }
    auto pTable = std::make_shared<SNeighbourTable>();
    pTable->_pState = pState;
    pTable->_iRouteGeneration = CProvinceTemplate::GetRouteGeneration();
    std::vector<CProvince*> apOne;
    for (std::size_t i = 0; i < iCount; ++i)
    {
        pTable->_apProvinces.push_back(pState->GetProvince(static_cast<int>(i)));
        CAIPlanDefendFront::CollectLandNeighbours(static_cast<std::int32_t>(i), apOne);
        SNeighbourSlices slices{};
        slices._iAll = static_cast<std::int32_t>(pTable->_apAll.size());
        slices._iLand = static_cast<std::int32_t>(pTable->_apLand.size());
        for (CProvince* pNeighbour : apOne)
        {
            pTable->_apAll.push_back(pNeighbour);
            pTable->_aiAll.push_back(pNeighbour->GetId());
            if (pNeighbour->IsLand())
            {
                pTable->_apLand.push_back(pNeighbour);
                pTable->_aiLand.push_back(pNeighbour->GetId());
            }
        }
        slices._iAllEnd = static_cast<std::int32_t>(pTable->_apAll.size());
        slices._iLandEnd = static_cast<std::int32_t>(pTable->_apLand.size());
        pTable->_aSlices.push_back(slices);
    }
    s_pLastNeighbours = pTable;
    _pNeighbours = std::move(pTable);
}

const std::vector<CAIKing::SHolding>& CAIKing::SyncHoldings() const
{
    EnsureNeighbours();
    _bHoldingsSynced = _bNeighboursSynced;
    const SNeighbourTable& table = *_pNeighbours;
    if (table._iControlStamp != CProvince::GetControlStamp())
    {
        table._aHoldings.clear();
        table._aiEffective.clear();
        std::fill(table._abControlsOthers.begin(), table._abControlsOthers.end(), 0);
        for (const CProvince* pProvince : table._apProvinces)
        {
            table._aHoldings.push_back(pProvince != nullptr ? SHolding{pProvince->GetOwnerTag(), pProvince->GetControllerTag(),
                                                                       pProvince->GetEffectiveController()}
                                                            : SHolding{});
            const SHolding& holding = table._aHoldings.back();
            table._aiEffective.push_back(holding._effective.GetIndex());
            const int iController = holding._controller.GetIndex();
            if (iController >= 0 && holding._owner.GetIndex() != iController)
            {
                const std::size_t iSlot = static_cast<std::size_t>(iController);
                if (iSlot >= table._abControlsOthers.size())
                    table._abControlsOthers.resize(iSlot + 1, 0);
                table._abControlsOthers[iSlot] = 1;
            }
        }
        table._iControlStamp = CProvince::GetControlStamp();
    }
    return table._aHoldings;
}

const std::vector<std::int32_t>& CAIKing::GetEffectiveIndices() const
{
    GetHoldings();
    return _pNeighbours->_aiEffective;
}

bool CAIKing::ControlsOthersLand(const CCountryTag& tag) const
{
    GetHoldings();
    const std::vector<char>& abControls = _pNeighbours->_abControlsOthers;
    const std::size_t iSlot = static_cast<std::size_t>(tag.GetIndex());
    return tag.GetIndex() >= 0 && iSlot < abControls.size() && abControls[iSlot] != 0;
}

CAIPlanDefendFront* CAIKing::CreateDefencePlan(const CProvinceGroup* pGroup)
{
    auto* pPlan = new CAIPlanDefendFront(this);
    pPlan->AttachToParent(this);
    pPlan->SpawnChildren();
    pPlan->SetGroup(pGroup);
    _regionalPlans.AddTail(pPlan);
    ++GetAITally()._iFrontPlans;
    return pPlan;
}

void CAIKing::DissolveDefencePlan(CAIPlanDefendFront* pPlan)
{
    if (CList<CUnit*>* pArmies = pPlan->GetArmies())
        pPlan->TransferUnits(this, *pArmies);
    UnlinkFromList(&_regionalPlans, pPlan);
    if (pPlan->IsActive())
        pPlan->Dissolve();
    else
        ScheduleDelete(pPlan);
}

bool CAIKing::IsAnyDefencePlanBusy() const
{
    return std::any_of(_regionalPlans.begin(), _regionalPlans.end(), [](const CAIPlanDefendFront* pPlan) { return pPlan->IsBusy(); });
}

void CAIKing::UpdateDefencePlans()
{
    CCountry* pOwn = PeekCountry(_tag);
    if (!IsActive() || pOwn == nullptr)
        return;
    SReplanLists ownLists;
    const bool bKept = !_bReplanListsInUse;
    SReplanLists& lists = bKept ? _replanLists : ownLists;
    struct SInUse
    {
        bool& _bFlag;
        bool _bSet;
        ~SInUse() { if (_bSet) _bFlag = false; }
    } inUse{_bReplanListsInUse, bKept};
    _bReplanListsInUse = true;
    // The world's provinces stay while the King walks them.
    EnsureNeighbours();
    // An army whose agent ends comes home; one its agent lost track of is listed there again.
    // Whether an agent's list holds the army: a short list is walked; a long one is asked of a
    // sorted copy made when it is first asked about. Only this walk changes lists while it
    // runs, and any change it makes lets the copies go.
    // Filled in one walk of the list (an assign of its iterators walks it twice).
    // The units are asked for as the list's nodes are walked: their agents are read next, and
    // the walk of the nodes waits on each node in turn while the units may come meanwhile.
    lists._apUnits.clear();
    for (CUnit* pUnit : pOwn->GetUnits())
    {
        PrefetchHead(pUnit);
        lists._apUnits.push_back(pUnit);
    }
    std::vector<SReplanLists::SListed>& aListed = lists._aListed;
    std::size_t iListed = 0;
    auto isListed = [&aListed, &iListed](const CList<CUnit*>& list, const CUnit* pArmy)
    {
        if (list.GetCount() <= 8)
            return list.Find(const_cast<CUnit*>(pArmy)) != nullptr;
        auto it = std::find_if(aListed.begin(), aListed.begin() + static_cast<std::ptrdiff_t>(iListed),
                               [&list](const SReplanLists::SListed& entry) { return entry._pList == &list; });
        if (it == aListed.begin() + static_cast<std::ptrdiff_t>(iListed))
        {
            if (iListed == aListed.size())
                aListed.emplace_back();
            it = aListed.begin() + static_cast<std::ptrdiff_t>(iListed++);
            it->_pList = &list;
            it->_apUnits.clear();
            for (const CUnit* pListed : list)
                it->_apUnits.push_back(pListed);
            std::sort(it->_apUnits.begin(), it->_apUnits.end());
        }
        return std::binary_search(it->_apUnits.begin(), it->_apUnits.end(), pArmy);
    };
    const std::size_t iUnits = lists._apUnits.size();
    for (std::size_t i = 0; i < iUnits; ++i)
    {
        CUnit* pArmy = lists._apUnits[i];
        // The agent of a unit two on, whose unit has come by now, is asked for ahead.
        if (i + 2 < iUnits)
            __builtin_prefetch(lists._apUnits[i + 2]->GetAIAgent());
        CAIObject* pAgent = pArmy->GetAIAgent();
        if (pAgent == nullptr || !pArmy->IsArmy())
            continue;
        if (pAgent->IsDissolving() || !pAgent->IsActive())
        {
            TakeArmy(pArmy);
            iListed = 0;
        }
        else if (CList<CUnit*>* pList = pAgent->GetArmies(); pList != nullptr && !isListed(*pList, pArmy))
        {
            pList->AddTail(pArmy);
            iListed = 0;
        }
    }

    const std::vector<CProvinceGroupSet*>& apSets = GetProvinceGroupSets(_tag);
    lists._apRegions.assign(apSets.begin(), apSets.end());
    const std::vector<CProvinceGroupSet*>& apRegions = lists._apRegions;
    // Who holds sway over a region depends on the map and the wars, which this walk leaves
    // alone: asked once per region.
    std::vector<std::pair<const CProvinceGroupSet*, bool>>& aDominated = lists._aDominated;
    aDominated.clear();
    auto isDominated = [this, &aDominated](const CProvinceGroupSet* pRegion)
    {
        for (const auto& entry : aDominated)
        {
            if (entry.first == pRegion)
                return entry.second;
        }
        const bool bOwn = HoldsSway(*pRegion, _tag, GetEffectiveIndices());
        aDominated.emplace_back(pRegion, bOwn);
        return bOwn;
    };
    // The plans made in this call, one per group a province drifted into.
    std::vector<CAIPlanDefendFront*> apMade;
    lists._apPlans.clear();
    for (CAIPlanDefendFront* pPlan : _regionalPlans)
        lists._apPlans.push_back(pPlan);
    std::vector<std::int32_t>& aiProvinces = lists._aiProvinces;
    for (CAIPlanDefendFront* pPlan : lists._apPlans)
    {
        if (pPlan->IsBusy())
            return;
        if (!pPlan->HasRecords() || pPlan->GetThinkCount() > 8640)
        {
            DissolveDefencePlan(pPlan);
            continue;
        }
        aiProvinces.clear();
        for (const std::unique_ptr<CAIProvinceRecord>& pRecord : pPlan->GetRecords())
            aiProvinces.push_back(pRecord->_iProvince);
        for (std::int32_t iProvince : aiProvinces)
        {
            CProvince* pProvince = CProvince::FindProvince(iProvince);
            const CProvinceGroup* pGroup = pProvince != nullptr ? pProvince->GetProvinceGroup() : nullptr;
            const CProvinceGroupSet* pRegion = nullptr;
            for (const CProvinceGroupSet* pSet : apRegions)
            {
                if (HoldsGroup(*pSet, pGroup))
                    pRegion = pSet;
            }
            if (pRegion == nullptr)
            {
                pPlan->RemoveRecord(iProvince);
                if (!pPlan->HasRecords())
                {
                    DissolveDefencePlan(pPlan);
                    break;
                }
                continue;
            }
            if (!isDominated(pRegion))
            {
                DissolveDefencePlan(pPlan);
                break;
            }
            if (HoldsGroupOf(*pRegion, *pPlan))
                continue;
            // The province drifted into another region: it goes to that region's new plan with
            // the armies standing in it.
            auto itMade = std::find_if(apMade.begin(), apMade.end(),
                                       [pGroup](const CAIPlanDefendFront* pMade) { return pMade->IsOfGroup(pGroup); });
            CAIPlanDefendFront* pTarget = itMade != apMade.end() ? *itMade : nullptr;
            if (pTarget == nullptr)
            {
                pTarget = CreateDefencePlan(pGroup);
                apMade.push_back(pTarget);
            }
            pPlan->RemoveRecord(iProvince);
            pTarget->AddRecord(pProvince);
            for (CUnit* pArmy : Copy(*pPlan->GetArmies()))
            {
                if (pArmy->GetLocation() == pProvince)
                    pTarget->TakeArmy(pArmy);
            }
        }
    }

    // Each group's members walked in a copy. Covering a province changes no controller and no
    // war link (the King's orders run after its day): the holdings and the war answers are
    // taken once for the walk, and who holds sway over a region and which provinces its groups
    // hold are the same before the covers as between them, so the dominated regions' members
    // are copied first, in the walk's order, into one list.
    std::vector<CProvince*>& apMembers = lists._apMembers;
    const SCoverWalk walk{*pOwn, GetHoldings().data(), GetEffectiveIndices().data()};
    _wars.Refresh(*pOwn);
    // The weighing of a region reads its groups' first members, a chain of objects apart: each
    // step is asked of memory for every region before the next one reads it.
    for (const CProvinceGroupSet* pRegion : apRegions)
        __builtin_prefetch(pRegion);
    for (const CProvinceGroupSet* pRegion : apRegions)
        PrefetchElements(pRegion->_apGroups);
    for (const CProvinceGroupSet* pRegion : apRegions)
    {
        for (const CProvinceGroup* pGroup : pRegion->_apGroups)
        {
            if (pGroup != nullptr)
                PrefetchHead(pGroup);
        }
    }
    for (const CProvinceGroupSet* pRegion : apRegions)
    {
        for (const CProvinceGroup* pGroup : pRegion->_apGroups)
        {
            if (pGroup != nullptr && !pGroup->GetMembers().empty())
            {
                __builtin_prefetch(pGroup->GetMembers().data());
                PrefetchHead(pGroup->GetMembers().front());
            }
        }
    }
    apMembers.clear();
    for (const CProvinceGroupSet* pRegion : apRegions)
    {
        if (!isDominated(pRegion))
            continue;
        for (const CProvinceGroup* pGroup : pRegion->_apGroups)
            apMembers.insert(apMembers.end(), pGroup->GetMembers().begin(), pGroup->GetMembers().end());
    }
    // The provinces lie apart, and each cover reads its province, then its land neighbours'
    // slice and their ids: the province is asked for four ahead, its slice two ahead (once the
    // province has come) and the neighbours' ids one ahead (once the slice has).
    const std::size_t iMembers = apMembers.size();
    const SNeighbourTable* pTable = _pNeighbours.get();
    for (std::size_t i = 0; i < iMembers; ++i)
    {
        if (i + 4 < iMembers)
            PrefetchHead(apMembers[i + 4]);
        if (i + 2 < iMembers)
        {
            if (const SNeighbourSlices* pSlices = SlicesAt(apMembers[i + 2]->GetId()))
                __builtin_prefetch(pSlices);
        }
        if (i + 1 < iMembers)
        {
            if (const SNeighbourSlices* pSlices = SlicesAt(apMembers[i + 1]->GetId()))
            {
                __builtin_prefetch(pTable->_aiLand.data() + pSlices->_iLand);
                __builtin_prefetch(pTable->_apLand.data() + pSlices->_iLand);
            }
        }
        CoverProvince(walk, *apMembers[i]);
    }
}

void CAIKing::CoverProvince(const SCoverWalk& walk, CProvince& province)
{
    CCountry& own = walk._own;
    CAIPlanDefendFront* pPlan = province.GetAIDefendingPlan();
    if (pPlan != nullptr)
    {
        if (!pPlan->IsActive() || pPlan->IsDissolving())
        {
            province.SetAIDefendingPlan(nullptr);
            pPlan = nullptr;
        }
        else if (pPlan->GetKing() != this)
        {
            // Another computer player's plan that still names the province lets it go,
            // unless it is thinking.
            if (pPlan->IsBusy())
                return;
            pPlan->RemoveRecord(province.GetId());
            province.SetAIDefendingPlan(nullptr);
            pPlan = nullptr;
        }
    }
    // Threatened from a land neighbour held by a country at war with it that is no ally, when
    // the country may enter it and the province has supply, and the neighbour has supply or
    // troops. The tests only read the game, so the first threat found answers, and they are
    // asked in any order.
    // The table was synchronised as the walk began.
    const SNeighbourSlices* pSlices = SlicesAt(province.GetId());
    const SNeighbourTable* pTable = pSlices != nullptr ? _pNeighbours.get() : nullptr;
    const CNeighbours apAll = pTable != nullptr ? CNeighbours(pTable->_apAll.data() + pSlices->_iAll, pTable->_apAll.data() + pSlices->_iAllEnd)
                                                : CNeighbours();
    const CNeighbours apLand = pTable != nullptr ? CNeighbours(pTable->_apLand.data() + pSlices->_iLand, pTable->_apLand.data() + pSlices->_iLandEnd)
                                                 : CNeighbours();
    const std::int32_t* piLand = pTable != nullptr ? pTable->_aiLand.data() + pSlices->_iLand : nullptr;
    bool bThreatened = false;
    // The effective controllers as the walk's holdings keep them (the tests below change
    // none): most neighbours are the King's own, and only the others are looked at; the
    // province's own supply only once a neighbour would threaten it.
    const int iOwn = _tag.GetIndex();
    for (std::size_t i = 0; i < apLand.size(); ++i)
    {
        const std::size_t iNeighbour = static_cast<std::size_t>(piLand[i]);
        const int iController = walk._piEffective[iNeighbour];
        if (iController == iOwn)
            continue;
        // A controller's kept answer is read by its index; the holding's tag only when the war
        // answer must be asked or the neighbour may threaten.
        const int iAtWar = _wars.PeekFresh(own, iController);
        if (iAtWar == 0)
            continue;
        const CCountryTag& controller = walk._pHoldings[iNeighbour]._effective;
        const CProvince* pNeighbour = apLand[i];
        if ((iAtWar > 0 || _wars.IsAtWarWithFresh(own, controller)) && !IsAllied(own, controller) && own.CanEnterProvince(*pNeighbour)
            && (!pNeighbour->HasNoSupply() || !pNeighbour->GetUnits().IsEmpty()))
        {
            bThreatened = !province.HasNoSupply();
            break;
        }
    }
    if (!bThreatened)
    {
        // Most provinces are in no plan's records: the walk over a copy only when one holds it.
        const bool bRecorded = std::any_of(_regionalPlans.begin(), _regionalPlans.end(),
                                           [&province](const CAIPlanDefendFront* pHolder) { return pHolder->FindRecord(province.GetId()) != nullptr; });
        for (CAIPlanDefendFront* pHolder : bRecorded ? Copy(_regionalPlans) : std::vector<CAIPlanDefendFront*>())
        {
            if (pHolder->FindRecord(province.GetId()) == nullptr)
                continue;
            pHolder->RemoveRecord(province.GetId());
            if (!pHolder->HasRecords())
                DissolveDefencePlan(pHolder);
        }
        province.SetAIDefendingPlan(nullptr);
        return;
    }
    if (pPlan != nullptr)
        return;
    // The King's live plans on land neighbours, the first three met.
    CAIPlanDefendFront* apMet[3] = {nullptr, nullptr, nullptr};
    int iMet = 0;
    for (const CProvince* pNeighbour : apLand)
    {
        CAIPlanDefendFront* pMet = pNeighbour->GetAIDefendingPlan();
        if (pMet != nullptr && pMet->GetKing() == this && pMet->IsActive() && iMet < 3
            && std::find(apMet, apMet + iMet, pMet) == apMet + iMet)
            apMet[iMet++] = pMet;
    }
    pPlan = apMet[0] != nullptr ? apMet[0] : CreateDefencePlan(province.GetProvinceGroup());
    pPlan->AddRecord(&province);
    auto handOver = [this, pPlan](const CProvince& from)
    {
        for (CUnit* pArmy : Copy<CUnit*>(from.GetUnits()))
        {
            const CAIObject* pAgent = pArmy->GetAIAgent();
            if (pArmy->IsArmy() && pArmy->GetOwnerTag().GetIndex() == _tag.GetIndex()
                && (pAgent == nullptr || !pAgent->IsRegionalDefencePlan()))
                pPlan->TakeArmy(pArmy);
        }
    };
    handOver(province);
    for (const CProvince* pNeighbour : apAll)
    {
        const CAIPlanDefendFront* pThere = pNeighbour->GetAIDefendingPlan();
        if (pThere == nullptr || pThere == pPlan || pThere->GetTag().GetIndex() != _tag.GetIndex())
            handOver(*pNeighbour);
    }
    // Plans that meet here become one: the one holding more regiments takes the other in, of
    // equal ones the plan found later.
    CAIPlanDefendFront* pSurvivor = pPlan;
    for (int i = 1; i < iMet; ++i)
    {
        CAIPlanDefendFront* pOther = apMet[i];
        if (pOther == pSurvivor)
            continue;
        CAIPlanDefendFront* pKeeper = Held(*pSurvivor) > Held(*pOther) ? pSurvivor : pOther;
        CAIPlanDefendFront* pAbsorbed = pKeeper == pSurvivor ? pOther : pSurvivor;
        pKeeper->MergeFrom(*pAbsorbed);
        DissolveDefencePlan(pAbsorbed);
        pSurvivor = pKeeper;
    }
}

void CAIKing::AllocateFront()
{
    const CCountry* pOwn = PeekCountry(_tag);
    if (!IsActive() || _pDefendPlan == nullptr || pOwn == nullptr)
        return;
    // With no army left to hand out and no front plan there is nothing to share: most days,
    // for most countries, the walk over the regions would find nothing.
    if (_armies.IsEmpty() && _regionalPlans.IsEmpty())
        return;
    std::vector<CAIPlanDefendFront*> apFront;
    for (const CProvinceGroupSet* pRegion : GetProvinceGroupSets(_tag))
    {
        apFront.clear();
        float fTotal = 0.0f;
        for (const CProvinceGroup* pGroup : pRegion->_apGroups)
        {
            // Whatever the King still holds goes out with the first group. Who holds sway
            // matters only then; it is asked of the map and the wars, which handing out
            // armies leaves alone.
            if (!_armies.IsEmpty())
            {
                const bool bDominated = HoldsSway(*pRegion, _tag, GetEffectiveIndices());
                for (CUnit* pArmy : Copy(_armies))
                    FrontFor(pArmy, bDominated)->TakeArmy(pArmy);
            }
            for (CAIPlanDefendFront* pPlan : _regionalPlans)
            {
                if (pPlan->HasRecords() && pPlan->IsOfGroup(pGroup)
                    && std::find(apFront.begin(), apFront.end(), pPlan) == apFront.end())
                {
                    apFront.push_back(pPlan);
                    fTotal += Held(*pPlan);
                }
            }
        }
        // A region without a front plan has nothing to share (and shares of nothing end at
        // once); whether it borders an enemy is asked only of one with plans.
        const bool bHostile = !apFront.empty()
                              && std::any_of(pRegion->_apGroups.begin(), pRegion->_apGroups.end(),
                                             [](const CProvinceGroup* pGroup) { return pGroup->BordersHostile(); });
        if (bHostile)
            ShareFront(apFront, fTotal);
    }
}

CAIObject* CAIKing::FrontFor(CUnit* pArmy, bool bDominated) const
{
    if (!bDominated || pArmy->GetLocation() == nullptr)
        return _pDefendPlan;
    const CProvince* pLocation = pArmy->GetLocation();
    CAIPlanDefendFront* pCovering = pLocation->GetAIDefendingPlan();
    if (pCovering != nullptr && pCovering->GetKing() == this && pCovering->IsActive() && pCovering->HasRecords())
        return pCovering;
    for (CAIPlanDefendFront* pPlan : _regionalPlans)
    {
        if (pPlan->HasRecords() && pPlan->IsOfGroup(pLocation->GetProvinceGroup()))
            return pPlan;
    }
    return _pDefendPlan;
}

void CAIKing::ShareFront(const std::vector<CAIPlanDefendFront*>& apFront, float fTotal)
{
    struct SFront
    {
        CAIPlanDefendFront* _pPlan;
        float _fFactor;
        float _fNeed;
    };
    std::vector<SFront> aFronts;
    for (CAIPlanDefendFront* pPlan : apFront)
    {
        // No plan attacks here, so no factor is raised or halved for it.
        const CCountry* pOpponent = PeekCountry(pPlan->GetMainEnemy());
        const float fFactor = pOpponent != nullptr && pOpponent->Exists() ? 2.0f : 4.0f;
        const float fNeed = std::max(std::max(static_cast<float>(pPlan->GetEnemyRegiments()),
                                              static_cast<float>(pPlan->GetRecordCount() + 2)),
                                     1.0f);
        aFronts.push_back(SFront{pPlan, fFactor, fNeed});
    }
    for (const SFront& front : aFronts)
        front._pPlan->RecountEnemyRegiments();
    float fLowest = 1.0f;
    float fHeldOfLowest = 1.0f;
    for (const SFront& front : aFronts)
    {
        if (!front._pPlan->HasRecords())
            continue;
        const float fRatio = Held(*front._pPlan) / front._fNeed / front._fFactor;
        if (fRatio < fLowest)
        {
            fLowest = fRatio;
            fHeldOfLowest = std::max(Held(*front._pPlan), 1.0f);
        }
    }
    float fLevel = 1.0f - (1.0f - fLowest) * 0.5f;

    // Rich plans give armies to the reserve.
    float fReserve = 0.0f;
    for (const SFront& front : aFronts)
    {
        CAIPlanDefendFront& plan = *front._pPlan;
        if (!plan.HasRecords() || !(Held(plan) > static_cast<float>(plan.GetRecordCount())))
            continue;
        while (static_cast<float>(plan.CountRegimentsInRegion()) / front._fNeed >= front._fFactor * fLevel * 1.2f + 1.0f
               && plan.GetArmies()->GetCount() > plan.GetRecordCount())
        {
            CUnit* pArmy = plan.PickArmyToRelease();
            if (pArmy == nullptr)
                break;
            const float fRegiments = static_cast<float>(pArmy->GetNumPlannedSubUnits());
            _pDefendPlan->TakeArmy(pArmy);
            fReserve += fRegiments;
            fLevel += fRegiments / fHeldOfLowest;
            fHeldOfLowest += fRegiments;
            fLevel = std::min(fLevel, 1.0f);
        }
    }
    // No regiment held anywhere in the region: shares of it mean nothing.
    if (!(fTotal > 0.0f))
        return;
    // Short plans get armies of the reserve.
    for (const SFront& front : aFronts)
    {
        CAIPlanDefendFront& plan = *front._pPlan;
        const float fHeld = Held(plan);
        if (!plan.HasRecords() || !(fHeld / front._fNeed < front._fFactor * fLevel * 0.95f))
            continue;
        const int iShort = static_cast<int>(front._fFactor * front._fNeed - fHeld);
        const int iRecords = plan.GetRecordCount();
        const int iSpare = fHeld < static_cast<float>(iRecords)
                               ? std::min(iRecords - static_cast<int>(fHeld), static_cast<int>(fReserve))
                               : static_cast<int>((fReserve / fTotal - 0.2f) * fReserve);
        const int iCount = std::min(iShort, iSpare);
        if (iCount < 1)
            break;
        CList<CUnit*> handed;
        _pDefendPlan->HandOutArmies(iCount, plan.GetRecords().front()->_iProvince, handed);
        for (CUnit* pArmy : Copy(handed))
        {
            plan.TakeArmy(pArmy);
            fReserve -= static_cast<float>(pArmy->GetNumPlannedSubUnits());
            const int iPick = static_cast<int>(GetAIRandom().Next() % static_cast<std::uint32_t>(plan.GetRecordCount()));
            plan.MoveUnitTo(pArmy, CProvince::FindProvince(plan.GetRecords()[static_cast<std::size_t>(iPick)]->_iProvince), 0);
        }
    }
    // The reserve refills from the plan best off while it is low.
    while (fReserve / fTotal < 0.1f)
    {
        CAIPlanDefendFront* pRichest = nullptr;
        float fRichest = 0.0f;
        for (const SFront& front : aFronts)
        {
            CAIPlanDefendFront& plan = *front._pPlan;
            const float fDivisor = std::max(std::max(static_cast<float>(plan.GetEnemyRegiments()),
                                                     static_cast<float>(plan.GetRecordCount())),
                                            1.0f);
            const float fRatio = Held(plan) / fDivisor;
            if (pRichest == nullptr || fRatio > fRichest)
            {
                pRichest = &plan;
                fRichest = fRatio;
            }
        }
        if (pRichest == nullptr || fRichest < 0.75f || pRichest->GetArmies()->GetCount() <= 1)
            return;
        CUnit* pArmy = pRichest->PickArmyToRelease();
        if (pArmy == nullptr
            || !(static_cast<float>(pArmy->GetNumPlannedSubUnits()) / static_cast<float>(pRichest->GetArmies()->GetCount()) < 0.2f))
            return;
        fReserve += static_cast<float>(pArmy->GetNumPlannedSubUnits());
        _pDefendPlan->TakeArmy(pArmy);
    }
}

bool CAIKing::HasPathToday(CUnit* pUnit, CProvince* pTarget)
{
    const CPathKey key(pUnit, pUnit->GetLocation() != nullptr ? pUnit->GetLocation()->GetId() : 0, pTarget->GetId());
    auto it = std::lower_bound(_paths.begin(), _paths.end(), key,
                               [](const std::pair<CPathKey, bool>& entry, const CPathKey& wanted) { return entry.first < wanted; });
    if (it != _paths.end() && it->first == key)
        return it->second;
    const bool bPath = HasPath(pUnit, pTarget);
    // The search changes no answer kept before it, but the list is found again for the entry.
    it = std::lower_bound(_paths.begin(), _paths.end(), key,
                          [](const std::pair<CPathKey, bool>& entry, const CPathKey& wanted) { return entry.first < wanted; });
    _paths.insert(it, std::make_pair(key, bPath));
    return bPath;
}

std::int32_t CAIKing::AssignArmies(std::int32_t iAmount, CAIPlanDefendFront* pPlan, std::int32_t iProvince)
{
    const CCountry* pOwn = PeekCountry(_tag);
    CProvince* pTarget = CProvince::FindProvince(iProvince);
    const CProvinceGroup* pGroup = pTarget != nullptr ? pTarget->GetProvinceGroup() : nullptr;
    // Only a plan with provinces asks; one without has nowhere to score from.
    if (pOwn == nullptr || pGroup == nullptr || pPlan == nullptr || !pPlan->HasRecords())
        return 0;
    auto inGroup = [pGroup](const CUnit* pUnit)
    {
        const CProvince* pLocation = pUnit->GetLocation();
        return pLocation != nullptr && pLocation->GetId() > 0 && pLocation->GetProvinceGroup() == pGroup;
    };
    int iTotal = 0;
    int iDefend = 0;
    for (const CUnit* pUnit : pOwn->GetUnits())
    {
        if (!pUnit->IsArmy() || !inGroup(pUnit))
            continue;
        iTotal += pUnit->GetNumPlannedSubUnits();
        if (pUnit->GetAIAgent() == _pDefendPlan)
            iDefend += pUnit->GetNumPlannedSubUnits();
    }
    if (iTotal == 0 || iAmount <= 0)
        return 0;
    const float fDefendShare = static_cast<float>(iDefend) / static_cast<float>(iTotal);
    int iAssigned = 0;
    while (iAssigned < iAmount)
    {
        const int iPick = static_cast<int>(GetAIRandom().Next() % static_cast<std::uint32_t>(pPlan->GetRecordCount()));
        const CProvince* pScoredFrom = CProvince::FindProvince(pPlan->GetRecords()[static_cast<std::size_t>(iPick)]->_iProvince);
        const float fPlanHeld = Held(*pPlan);
        const int iPlanRecords = pPlan->GetRecordCount();
        struct SCandidate
        {
            CUnit* _pArmy;
            float _fScore;
        };
        std::vector<SCandidate> aCandidates;
        for (CUnit* pArmy : pOwn->GetUnits())
        {
            const int iRegiments = pArmy->GetNumPlannedSubUnits();
            CAIObject* pAgent = pArmy->GetAIAgent();
            if (!pArmy->IsArmy() || pArmy->IsInBattle() || pArmy->IsRetreating() || !inGroup(pArmy) || pAgent == pPlan
                || iAssigned + iRegiments > iAmount)
                continue;
            float fScore = pScoredFrom != nullptr ? CAIObject::MapDistance(*pArmy->GetLocation(), *pScoredFrom) : 0.0f;
            if (pAgent != nullptr && pAgent->IsTransportPlan())
                fScore += 20.0f;
            if (pAgent != nullptr && pAgent == _pDefendPlan)
            {
                if (!(fDefendShare > 0.25f) && !(fPlanHeld < 2.0f * static_cast<float>(iPlanRecords)))
                    continue;
            }
            else if (pAgent != nullptr && pAgent->IsRegionalDefencePlan())
            {
                const auto& other = static_cast<const CAIPlanDefendFront&>(*pAgent);
                fScore += 100.0f;
                const float fOtherLeft = Held(other) - static_cast<float>(iRegiments);
                if (other.GetThinkCount() < 120 || other.GetRegimentDemand() * 1.25f > pPlan->GetRegimentDemand()
                    || fOtherLeft < static_cast<float>(other.GetRecordCount()))
                    continue;
                if (pArmy->GetLocation()->BordersEnemyOf(_tag) && other.CountIdleArmies(pArmy->GetLocation()->GetId()) < 2)
                    continue;
                if (fPlanHeld >= static_cast<float>(iPlanRecords))
                {
                    // Nothing is left to weigh against when the army would leave the plan bare.
                    if (!(fOtherLeft > 0.0f))
                        continue;
                    const float fMine = static_cast<float>(pPlan->GetEnemyRegiments()) / (fPlanHeld > 0.0f ? fPlanHeld : 0.00001f);
                    if (static_cast<float>(other.GetEnemyRegiments()) / fOtherLeft > fMine)
                        continue;
                }
            }
            aCandidates.push_back(SCandidate{pArmy, fScore});
        }
        // The lowest score that can get there, the first of equals: searched cheapest first.
        std::stable_sort(aCandidates.begin(), aCandidates.end(),
                         [](const SCandidate& a, const SCandidate& b) { return a._fScore < b._fScore; });
        CUnit* pChosen = nullptr;
        for (const SCandidate& candidate : aCandidates)
        {
            if (candidate._pArmy->GetLocation()->HasNoSupply() || HasPathToday(candidate._pArmy, pTarget))
            {
                pChosen = candidate._pArmy;
                break;
            }
        }
        if (pChosen == nullptr)
            break;
        iAssigned += pChosen->GetNumPlannedSubUnits();
        CAIObject* pAgent = pChosen->GetAIAgent();
        // The transport plan is made again on the King's next think.
        if (pAgent != nullptr && pAgent->IsTransportPlan())
            pAgent->Dissolve();
        pPlan->TakeArmy(pChosen);
        pPlan->MoveUnitTo(pChosen, pTarget, 0);
    }
    return iAssigned;
}
