// The King's overseas steps: the standing transport plan, naval invasions and the strength
// estimates they rest on, evicted units sent home, withdrawal from foreign soil, exploration
// and conquest.
#include "ai/aiking.h"

#include "ai/aiadmiral.h"
#include "ai/aidefendplan.h"
#include "ai/aiinvasionneeds.h"
#include "ai/aiplanconquer.h"
#include "ai/aiplandefendfront.h"
#include "ai/aiplanseazone.h"
#include "ai/aiplantransport.h"
#include "ai/airandom.h"
#include "ai/aitally.h"
#include "ai/aiunitwalk.h"
#include "command/assignleadercommand.h"
#include "command/leadertemplatecommand.h"
#include "command/disbandunitcommand.h"
#include "command/moveordercommand.h"
#include "country/country.h"
#include "country/countrypathaccess.h"
#include "country/leader.h"
#include "country/relation.h"
#include "database/countrydatabase.h"
#include "foundation/idregistry.h"
#include "foundation/random.h"
#include "gamestate/gamestate.h"
#include "map/adjacency.h"
#include "map/map.h"
#include "map/pathsearch.h"
#include "map/provincepath.h"
#include "map/provincetemplate.h"
#include "military/army.h"
#include "military/navy.h"
#include "military/subunit.h"
#include "military/unit.h"
#include "province/province.h"
#include "province/provincegroup.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace
{
    CProvince* Province(std::int32_t iProvince)
    {
        return CAIAdmiral::ProvinceOf(iProvince);
    }

    float NavalDistance(std::int32_t iFrom, std::int32_t iTo)
    {
        const CMapLogic* pMap = GetMapLogic();
        return pMap != nullptr ? static_cast<float>(pMap->GetNavalDistance(iFrom, iTo).ToDouble()) : 0.0f;
    }

    bool IsAllied(const CCountry& own, const CCountryTag& tag)
    {
        if (tag.GetIndex() <= 0 || tag.GetIndex() == own.GetTag().GetIndex())
            return false;
        const CRelation* pRelation = own.GetRelation(tag.GetIndex());
        return pRelation != nullptr && pRelation->HasAlliance();
    }

    bool IsRealOwner(const CCountryTag& tag)
    {
        return !tag.IsNull() && !tag.IsXXX();
    }

    std::int32_t RoundHalfEven(float fValue)
    {
        return static_cast<std::int32_t>(std::nearbyint(fValue));
    }

    const CProvinceGroup* CapitalGroup(const CCountry& country)
    {
        return static_cast<const CProvinceGroup*>(country.GetCapitalGroup());
    }

    int RegimentsAndShips(const CProvince& province)
    {
        int iCount = 0;
        for (const CUnit* pUnit : province.GetUnits())
            iCount += pUnit->GetNumSubUnits();
        return iCount;
    }

    int ArmyRegiments(const CProvince& province)
    {
        int iCount = 0;
        for (const CUnit* pUnit : province.GetUnits())
        {
            if (pUnit->IsArmy())
                iCount += pUnit->GetNumSubUnits();
        }
        return iCount;
    }

    // Land components of the map over every border but an impassable one, from land only:
    // a land route between two land provinces exists when they share one. Empty when some
    // border cost is negative (a blocked border makes the answer depend on the search's order).
    const std::vector<std::int32_t>& LandComponents(const CMapLogic& map)
    {
        static const CMapLogic* s_pMap = nullptr;
        static std::int32_t s_iCount = -1;
        static std::vector<std::int32_t> s_aComponents;
        const std::int32_t iCount = map.GetNumProvinces();
        if (s_pMap == &map && s_iCount == iCount)
            return s_aComponents;
        s_pMap = &map;
        s_iCount = iCount;
        s_aComponents.assign(static_cast<std::size_t>(iCount), -1);
        for (std::int32_t i = 0; i < iCount; ++i)
        {
            const CProvinceTemplate* pTemplate = map.GetProvinceTemplate(i);
            if (pTemplate == nullptr)
                continue;
            for (std::int32_t k = 0; k < pTemplate->GetAdjacencyCount() && k < pTemplate->GetPathCount(); ++k)
            {
                if (pTemplate->GetPathEntry(k).GetCost() < CFixedPoint(0))
                {
                    s_aComponents.clear();
                    return s_aComponents;
                }
            }
        }
        std::int32_t iNext = 0;
        std::vector<std::int32_t> aStack;
        for (std::int32_t i = 0; i < iCount; ++i)
        {
            const CProvinceTemplate* pTemplate = map.GetProvinceTemplate(i);
            if (pTemplate == nullptr || !pTemplate->IsLand() || s_aComponents[static_cast<std::size_t>(i)] >= 0)
                continue;
            s_aComponents[static_cast<std::size_t>(i)] = iNext;
            aStack.assign(1, i);
            while (!aStack.empty())
            {
                const std::int32_t iAt = aStack.back();
                aStack.pop_back();
                const CProvinceTemplate* pAt = map.GetProvinceTemplate(iAt);
                for (std::int32_t k = 0; k < pAt->GetAdjacencyCount(); ++k)
                {
                    const CAdjacency& entry = pAt->GetAdjacency(k);
                    if (entry._iKind == CAdjacency::_KIND_IMPASSABLE_ || entry._iProvince < 0 || entry._iProvince >= iCount)
                        continue;
                    const CProvinceTemplate* pNeighbour = map.GetProvinceTemplate(entry._iProvince);
                    if (pNeighbour == nullptr || !pNeighbour->IsLand() || s_aComponents[static_cast<std::size_t>(entry._iProvince)] >= 0)
                        continue;
                    s_aComponents[static_cast<std::size_t>(entry._iProvince)] = iNext;
                    aStack.push_back(entry._iProvince);
                }
            }
            ++iNext;
        }
        return s_aComponents;
    }
}

namespace
{
    // The sea zones (from the map's first, in order) beside land the country has not
    // discovered: exploration scores every other zone 0, and a zone wins only above 0. Kept
    // per country while the map, the province count and its discovery stamp stay; a
    // discovery changes only the stamp's country's answer.
    const std::vector<std::int32_t>& ZonesBesideUnknownLand(const CMapLogic& map, const CCountryTag& tag)
    {
        struct SZones
        {
            const CMapLogic* _pMap = nullptr;
            std::int32_t _iProvinces = -1;
            std::uint64_t _iStamp = 0;
            std::vector<std::int32_t> _aiZones;
        };
        static std::vector<SZones> s_aByCountry;
        const std::size_t iIndex = static_cast<std::size_t>(std::max(tag.GetIndex(), 0));
        if (iIndex >= s_aByCountry.size())
            s_aByCountry.resize(iIndex + 1);
        SZones& zones = s_aByCountry[iIndex];
        const CGameState& state = GetGameState();
        const std::int32_t iProvinces = state.GetProvinceCount();
        const std::uint64_t iStamp = CProvince::GetDiscoveryStamp(tag);
        if (zones._pMap == &map && zones._iProvinces == iProvinces && zones._iStamp == iStamp)
            return zones._aiZones;
        zones._pMap = &map;
        zones._iProvinces = iProvinces;
        zones._iStamp = iStamp;
        zones._aiZones.clear();
        for (std::int32_t iZone = map.GetSeaStart(); iZone < map.GetNumProvinces(); ++iZone)
        {
            const CProvince* pSea = iZone > 0 && iZone < iProvinces ? state.GetProvince(iZone) : nullptr;
            const CProvinceTemplate* pTemplate = pSea != nullptr ? pSea->GetTemplate() : nullptr;
            for (std::int32_t i = 0; pTemplate != nullptr && i < pTemplate->GetAdjacencyCount(); ++i)
            {
                const std::int32_t iNeighbour = pTemplate->GetAdjacency(i)._iProvince;
                const CProvince* pNeighbour = iNeighbour > 0 && iNeighbour < iProvinces ? state.GetProvince(iNeighbour) : nullptr;
                if (pNeighbour != nullptr && pNeighbour->IsLand() && !pNeighbour->IsDiscoveredBy(tag))
                {
                    zones._aiZones.push_back(iZone);
                    break;
                }
            }
        }
        return zones._aiZones;
    }
}

namespace
{
    // The map distance from one province to others, as CAIObject::MapDistance gives it: made of
    // the two templates' centroids and the map's width alone. Kept per country, by province id,
    // while the province it is measured from, the map, its width and size and the templates'
    // route generation (which moves with every centroid) stay.
    float DistanceFrom(const CCountryTag& tag, const CProvince& from, const CProvince& to)
    {
        struct SDistances
        {
            const CMapLogic* _pMap = nullptr;
            std::uint64_t _iGeneration = 0;
            std::int32_t _iWidth = -1;
            std::int32_t _iFrom = -1;
            std::vector<float> _afDistances;
            std::vector<char> _abKnown;
        };
        static std::vector<SDistances> s_aByCountry;
        const CMapLogic* pMap = GetMapLogic();
        const std::int32_t iTo = to.GetId();
        if (pMap == nullptr || iTo < 0 || iTo >= pMap->GetNumProvinces())
            return CAIObject::MapDistance(from, to);
        const std::size_t iIndex = static_cast<std::size_t>(std::max(tag.GetIndex(), 0));
        if (iIndex >= s_aByCountry.size())
            s_aByCountry.resize(iIndex + 1);
        SDistances& distances = s_aByCountry[iIndex];
        const std::uint64_t iGeneration = CProvinceTemplate::GetRouteGeneration();
        const std::size_t iCount = static_cast<std::size_t>(pMap->GetNumProvinces());
        if (distances._pMap != pMap || distances._iGeneration != iGeneration || distances._iWidth != pMap->GetWidth()
            || distances._iFrom != from.GetId() || distances._abKnown.size() != iCount)
        {
            distances._pMap = pMap;
            distances._iGeneration = iGeneration;
            distances._iWidth = pMap->GetWidth();
            distances._iFrom = from.GetId();
            distances._afDistances.assign(iCount, 0.0f);
            distances._abKnown.assign(iCount, 0);
        }
        const std::size_t iAt = static_cast<std::size_t>(iTo);
        if (distances._abKnown[iAt] == 0)
        {
            distances._afDistances[iAt] = CAIObject::MapDistance(from, to);
            distances._abKnown[iAt] = 1;
        }
        return distances._afDistances[iAt];
    }
}

// ---- the transport plan and its services

void CAIKing::EnsureTransportPlan()
{
    if (_pTransportPlan != nullptr && _pTransportPlan->IsActive())
        return;
    CAIPlanTransport* pOld = _pTransportPlan;
    _pTransportPlan = new CAIPlanTransport(this);
    StartChild(_pTransportPlan);
    if (pOld != nullptr)
        pOld->HandOverAll();
}

std::int32_t CAIKing::RequestTransport(CUnit* pArmy, std::int32_t iProvince, bool bInvasion)
{
    if (_pTransportPlan == nullptr || !_pTransportPlan->IsActive())
        return 3;
    CArmy* pAsArmy = pArmy != nullptr ? pArmy->AsArmy() : nullptr;
    if (pAsArmy == nullptr || pArmy->GetNumPlannedSubUnits() == 0 || pArmy->IsInBattle() || pArmy->IsRetreating())
        return 3;
    if (pArmy->GetLocation() != nullptr && pArmy->GetLocation()->GetId() == iProvince)
        return 1;
    if (!_pTransportPlan->CanShipArmy(pArmy, iProvince))
        return 2;
    pAsArmy->SetPlannedTarget(iProvince);
    pAsArmy->SetPlannedInvasion(bInvasion);
    _pTransportPlan->TakeArmy(pArmy);
    return 0;
}

std::int32_t CAIKing::GetNeededRegiments(const CProvince& target) const
{
    // A fresh estimate in the room of the last one: asked daily for every embarking group.
    static CAIInvasionNeeds s_needs;
    s_needs.Reset(_tag);
    return s_needs.GetNeededRegiments(target);
}

std::int32_t CAIKing::GetInvasionNeed(const CProvinceGroup* pGroup) const
{
    if (pGroup == nullptr)
        return 0;
    const CCountryTag holder = pGroup->GetController();
    const CCountry* pHolder = PeekCountry(holder);
    int iEnemy = 0;
    for (const SProvinceGroupLink& link : pGroup->GetLinks())
    {
        if (link._pGroup == nullptr || pHolder == nullptr || !pHolder->IsAtWarWith(link._pGroup->GetController()))
            continue;
        for (const CProvince* pProvince : link._pGroup->GetMembers())
            iEnemy += RegimentsAndShips(*pProvince);
    }
    int iOwn = 0;
    for (const CProvince* pProvince : pGroup->GetMembers())
        iOwn += RegimentsAndShips(*pProvince);
    auto boundHere = [pGroup](const CUnit* pUnit)
    {
        const CArmy* pArmy = const_cast<CUnit*>(pUnit)->AsArmy();
        const CProvince* pTarget = pArmy != nullptr && pArmy->GetPlannedTarget() > 0 ? Province(pArmy->GetPlannedTarget()) : nullptr;
        return pTarget != nullptr && pTarget->GetProvinceGroup() == pGroup;
    };
    if (_pTransportPlan != nullptr)
    {
        for (const CUnit* pArmy : *_pTransportPlan->GetArmies())
        {
            if (boundHere(pArmy))
                iOwn += pArmy->GetNumPlannedSubUnits();
        }
    }
    if (pHolder != nullptr)
    {
        for (const CUnit* pUnit : pHolder->GetUnits())
        {
            if (pUnit->IsArmy() && boundHere(pUnit))
                iOwn += pUnit->GetNumPlannedSubUnits();
        }
    }
    return RoundHalfEven(static_cast<float>(iEnemy) * 1.5f - static_cast<float>(iOwn));
}

CId CAIKing::SplitOffUnit(std::int32_t iProvince)
{
    const CId id = GenerateId();
    OrderNewArmy(id, iProvince);
    ExpectUnit(id);
    return id;
}

CUnit* CAIKing::LendFleet(std::int32_t iSeaZone) const
{
    return FindWarFleetNear(iSeaZone);
}

// ---- the free armies

std::vector<CUnit*> CAIKing::CollectFreeArmies(const CProvince* pTarget, std::int32_t iEnough) const
{
    std::vector<CUnit*> apCollected;
    const CCountry* pOwn = PeekCountry(_tag);
    if (pOwn == nullptr)
        return apCollected;
    const CProvinceGroup* pCapital = CapitalGroup(*pOwn);
    const CProvince* pOrigin = Province(0);
    int iRegiments = 0;
    // Whether a province borders its controller's enemies, asked once per province: nothing
    // in the walk changes it.
    std::vector<std::pair<const CProvince*, bool>> aBorders;
    auto bordersEnemy = [&aBorders](const CProvince& province)
    {
        for (const auto& [pKnown, bBorders] : aBorders)
        {
            if (pKnown == &province)
                return bBorders;
        }
        const bool bBorders = province.BordersEnemyOf(province.GetControllerTag());
        aBorders.emplace_back(&province, bBorders);
        return bBorders;
    };
    // The repeated walks each take the last eligible army: one walk from the end.
    const CAIUnitWalk units(pOwn->GetUnits());
    for (auto it = units.GetUnits().rbegin(); it != units.GetUnits().rend(); ++it)
    {
        CUnit* pUnit = *it;
        if (iEnough > 0 && iRegiments >= iEnough)
            break;
        const CProvince* pLocation = pUnit->GetLocation();
        if (!pUnit->IsArmy() || pUnit->IsInBattle() || pUnit->IsRetreating() || pLocation == nullptr || pLocation->GetId() < 1)
            continue;
        const CAIObject* pAgent = pUnit->GetAIAgent();
        if (pAgent != nullptr && (pAgent->IsRegionalDefencePlan() || pAgent->IsTransportPlan()))
            continue;
        if (bordersEnemy(*pLocation))
            continue;
        float fScore = 0.0f;
        if (const CProvinceGroup* pGroup = pLocation->GetProvinceGroup())
        {
            const float fGarrison = -10.0f * static_cast<float>(pGroup->GetAIDeficit());
            if (pTarget == nullptr)
                fScore = fGarrison - (pOrigin != nullptr ? MapDistance(*pLocation, *pOrigin) : 0.0f);
            else
                fScore = (fGarrison - MapDistance(*pLocation, *pTarget)) * static_cast<float>(pUnit->GetNumPlannedSubUnits());
            if (pGroup == pCapital)
                fScore += 150.0f;
        }
        if (!(fScore > -100000.0f))
            continue;
        apCollected.push_back(pUnit);
        iRegiments += pUnit->GetNumPlannedSubUnits();
    }
    return apCollected;
}

// ---- invasions

void CAIKing::PlanNavalInvasion()
{
    const CCountry* pOwn = PeekCountry(_tag);
    if (pOwn == nullptr || _pTransportPlan == nullptr || !_pTransportPlan->IsActive())
        return;
    const CProvinceGroup* pCapital = CapitalGroup(*pOwn);
    for (const CAIPlanDefendFront* pPlan : _regionalPlans)
    {
        if (pCapital != nullptr && pPlan->IsOfGroup(pCapital))
            return;
    }
    // The groups wanted rise with the plan's transports: 1 above none, 2 above 10, 3 above 20,
    // 4 above 40. Whether one more is wanted is asked at the first candidate, before anything
    // is drawn or changed (a day at peace has none), and needs the ships counted only up to
    // the running groups' bound; the whole count waits for the first candidate that weighs it.
    const int iRunning = _pTransportPlan->GetNumEmbarkGroups();
    static constexpr int s_aiWantedAbove[] = {0, 10, 20, 40};
    if (iRunning < 0 || iRunning >= static_cast<int>(std::size(s_aiWantedAbove)))
        return;
    int iWanted = -1;
    auto wanted = [&]()
    {
        if (iWanted < 0)
            iWanted = CAIPlanTransport::HasTransportsAbove(*_pTransportPlan->GetFleets(), s_aiWantedAbove[iRunning]) ? 1 : 0;
        return iWanted == 1;
    };
    int iTransports = -1;
    auto transports = [&]()
    {
        if (iTransports < 0)
        {
            iTransports = 0;
            for (const CUnit* pFleet : *_pTransportPlan->GetFleets())
                iTransports += pFleet->GetNumTransports();
        }
        return iTransports;
    };
    // The free armies only when the capital has a port: without one nothing is planned.
    if (pCapital == nullptr)
        return;
    const CProvince* pMain = Province(pCapital->GetMainProvince());
    if (pMain == nullptr || !pMain->HasPort())
        return;
    // The free armies are collected when the first candidate needs their count: before it
    // nothing is drawn or changed, so no armies end the step there as before the walk.
    std::vector<CUnit*> apArmies;
    bool bCollected = false;
    int iCollected = 0;
    auto collect = [&]()
    {
        if (!bCollected)
        {
            bCollected = true;
            apArmies = CollectFreeArmies(nullptr, 0);
            for (const CUnit* pArmy : apArmies)
                iCollected += pArmy->GetNumSubUnits();
        }
        return !apArmies.empty();
    };
    // Nothing changes the units or the wars until the first order, after the target's need.
    // The estimate is made fresh in the room of the last day's.
    static CAIInvasionNeeds s_needs;
    CAIInvasionNeeds& needs = s_needs;
    // The transport plan's armies' targets, read once: nothing in the walk changes them. Most
    // days no province passes the tests that read none of them, and they are not read, nor
    // the estimate begun.
    static std::vector<std::int32_t> s_aiBound;
    static std::vector<const CProvinceGroup*> s_apBoundGroups;
    std::vector<std::int32_t>& aiBound = s_aiBound;
    std::vector<const CProvinceGroup*>& apBoundGroups = s_apBoundGroups;
    bool bBoundRead = false;
    auto readBound = [&]()
    {
        if (bBoundRead)
            return;
        bBoundRead = true;
        needs.Reset(_tag);
        aiBound.clear();
        apBoundGroups.clear();
        for (const CUnit* pArmy : *_pTransportPlan->GetArmies())
        {
            const CArmy* pAsArmy = const_cast<CUnit*>(pArmy)->AsArmy();
            if (pAsArmy == nullptr)
                continue;
            aiBound.push_back(pAsArmy->GetPlannedTarget());
            if (const CProvince* pBound = pAsArmy->GetPlannedTarget() > 0 ? Province(pAsArmy->GetPlannedTarget()) : nullptr)
                apBoundGroups.push_back(pBound->GetProvinceGroup());
        }
    };
    CProvince* pTarget = nullptr;
    float fBest = -100000.0f;
    for (const CCountryTag& tag : GetConsideredCountries())
    {
        if (!IsAtWarWith(*pOwn, tag))
            continue;
        const CCountry* pEnemy = PeekCountry(tag);
        if (pEnemy == nullptr)
            continue;
        const bool bRebels = tag.IsRebels();
        for (const CProvinceGroup* pGroup : pEnemy->GetProvinceGroups())
        {
            // A group an army of the plan is bound for is passed over whole: asked at its first
            // province that passes the tests before, all of which only read.
            bool bGroupAsked = false;
            for (CProvince* pProvince : pGroup->GetMembers())
            {
                // The tests that pass a province over only read, so their order is free: of the
                // rebels' provinces, every computer player's enemy's, only the country's own
                // can be taken, and asking that first spares the others' port, template and
                // island tests.
                if (bRebels && pProvince->GetOwnerTag() != _tag)
                    continue;
                if (!pProvince->HasPort())
                    continue;
                const CProvinceTemplate* pTemplate = pProvince->GetTemplate();
                if (pTemplate == nullptr)
                    continue;
                // The war-score value is at least 1, so this never skips; kept as the rule stands.
                if (pTemplate->IsIsland() && static_cast<float>(pProvince->GetWarScoreValue()) * 100.0f < 50.0f)
                    continue;
                readBound();
                if (!bGroupAsked)
                {
                    bGroupAsked = true;
                    if (std::find(apBoundGroups.begin(), apBoundGroups.end(), pGroup) != apBoundGroups.end())
                        break;
                }
                if (std::find(aiBound.begin(), aiBound.end(), pProvince->GetId()) != aiBound.end())
                    continue;
                if (!wanted() || !collect())
                    return;
                const int iNeed = needs.GetNeededRegiments(*pProvince);
                if (iNeed > iCollected || transports() / (iRunning + 1) < iNeed / 2)
                    continue;
                const int iStanding = ArmyRegiments(*pProvince);
                float fScore = static_cast<float>(GetAIRandom().Next() % 10) + 1.0f - 10.0f * NavalDistance(pProvince->GetId(), pMain->GetId());
                if (CAIInvasionNeeds::GetPlannedStrength(*pProvince) > 0.0f)
                    fScore -= 100.0f;
                if (pTemplate->IsIsland())
                    fScore += 1000.0f;
                if (pGroup->GetMembers().size() == 1)
                    fScore += 1000.0f;
                fScore -= static_cast<float>(iStanding);
                bool bDropped = false;
                for (std::int32_t k = 0; k < pTemplate->GetAdjacencyCount() && !bDropped; ++k)
                {
                    const CAdjacency& entry = pTemplate->GetAdjacency(k);
                    if (entry._iKind == CAdjacency::_KIND_IMPASSABLE_)
                        continue;
                    const CProvince* pNeighbour = Province(entry._iProvince);
                    if (pNeighbour == nullptr || !pNeighbour->IsLand() || !IsRealOwner(pNeighbour->GetOwnerTag()))
                        continue;
                    const CCountryTag& controller = pNeighbour->GetControllerTag();
                    if (IsAtWarWith(*pOwn, controller))
                        fScore -= 20.0f * static_cast<float>(iStanding);
                    else if (controller == _tag || IsAllied(*pOwn, controller))
                        bDropped = true;
                }
                if (!bDropped && fScore > fBest)
                {
                    fBest = fScore;
                    pTarget = pProvince;
                }
            }
        }
    }
    if (pTarget == nullptr)
        return;
    int iNeed = needs.GetNeededRegiments(*pTarget);
    const CProvinceGroup* pTargetGroup = pTarget->GetProvinceGroup();
    if (iNeed < 3 && pTargetGroup != nullptr && pTargetGroup->GetMembers().size() > 3 && iCollected > 2 && transports() > 2)
        iNeed = 3;
    int iAllShips = 0;
    for (const CUnit* pUnit : pOwn->GetUnits())
        iAllShips += pUnit->GetNumTransports();
    if (iNeed > iAllShips)
        iNeed = iAllShips;
    // The staging port.
    CProvince* pStaging = nullptr;
    float fBestPort = -100000.0f;
    const CGameState& state = GetGameState();
    for (int iCountry = 1; iCountry < state.GetCountryCount(); ++iCountry)
    {
        const CCountry* pCountry = state.GetCountry(iCountry);
        if (pCountry == nullptr || (pCountry->GetTag() != _tag && !IsAllied(*pOwn, pCountry->GetTag())))
            continue;
        for (const CProvinceGroup* pGroup : pCountry->GetProvinceGroups())
        {
            for (CProvince* pPort : pGroup->GetMembers())
            {
                if (!pPort->HasPort() || _pTransportPlan->IsEmbarkProvince(pPort->GetId()))
                    continue;
                float fScore = -NavalDistance(pPort->GetId(), pTarget->GetId());
                for (const CUnit* pArmy : apArmies)
                {
                    const CProvince* pAt = pArmy->GetLocation();
                    if (pAt == pPort)
                        fScore += 2.0f * static_cast<float>(pArmy->GetNumPlannedSubUnits());
                    else if (pAt != nullptr && pAt->GetProvinceGroup() == pGroup)
                        fScore += static_cast<float>(pArmy->GetNumPlannedSubUnits());
                }
                if (pGroup == pCapital)
                    fScore += 3.0f;
                if (pGroup->GetMembers().size() == 1)
                    fScore -= 4.0f;
                // The sea beside the port, the dearer question, only for a better score.
                if (fScore > fBestPort && CAIPlanTransport::GetAdjacentSeaZone(pPort->GetId()) >= 1)
                {
                    fBestPort = fScore;
                    pStaging = pPort;
                }
            }
        }
    }
    if (pStaging == nullptr)
        return;
    int iAssigned = 0;
    for (CUnit* pArmy : apArmies)
    {
        if (iAssigned >= iNeed)
            break;
        CArmy* pAsArmy = pArmy->AsArmy();
        if (pAsArmy == nullptr || pArmy->GetLocation() == nullptr)
            continue;
        // Each detached regiment, the last first while one stays, an army of its own.
        const std::vector<CSubUnit*> apPlanned(pArmy->GetPlannedSubUnits().begin(), pArmy->GetPlannedSubUnits().end());
        int iKeeps = static_cast<int>(apPlanned.size());
        while (iKeeps > iNeed - iAssigned && iKeeps >= 2)
        {
            --iKeeps;
            MoveRegiment(SplitOffUnit(pArmy->GetLocation()->GetId()), apPlanned[static_cast<std::size_t>(iKeeps)]);
        }
        iAssigned += iKeeps;
        pAsArmy->SetPlannedTarget(pTarget->GetId());
        pAsArmy->SetPlannedStaging(pStaging->GetId());
        if (pArmy->GetLocation() != pStaging && pArmy->GetLocation()->GetProvinceGroup() == pStaging->GetProvinceGroup())
            MoveUnitTo(pArmy, pStaging, 0);
        _pTransportPlan->TakeArmy(pArmy);
    }
    ++GetAITally()._iInvasions;
}

// ---- evicted units, withdrawal

void CAIKing::SendEvictedUnitsHome()
{
    const CCountry* pOwn = PeekCountry(_tag);
    if (pOwn == nullptr || pOwn->IsAtWar())
        return;
    // Only an evicted unit at rest, or a navy at rest of a country without a port, is sent or
    // disbanded: a day without one reads no port and walks no copy of the list.
    auto rests = [](const CUnit* pUnit) { return !pUnit->IsMoving() && (pUnit->IsEvicted() || pUnit->IsNavy()); };
    if (std::none_of(pOwn->GetUnits().begin(), pOwn->GetUnits().end(), rests))
        return;
    bool bPort = false;
    for (int iProvince : pOwn->GetOwnedProvinces())
    {
        const CProvince* pProvince = Province(iProvince);
        if (pProvince != nullptr && pProvince->HasPort())
        {
            bPort = true;
            break;
        }
    }
    if (bPort && std::none_of(pOwn->GetUnits().begin(), pOwn->GetUnits().end(),
                              [](const CUnit* pUnit) { return pUnit->IsEvicted() && !pUnit->IsMoving(); }))
        return;
    CProvince* pCapital = pOwn->GetCapitalProvince();
    for (CUnit* pUnit : CAIUnitWalk(pOwn->GetUnits()))
    {
        if (pUnit->IsEvicted() && !pUnit->IsMoving())
        {
            if (pCapital != nullptr && HasPath(pUnit, pCapital))
            {
                // An empty navy (a depot fleet) has no ships to sail: its order would be
                // refused, day after day.
                if (pUnit->GetNumSubUnits() > 0)
                    PostAICommand(new CMoveOrderCommand(pUnit, pCapital->GetId(), true), pUnit->IsNavy());
            }
            else
            {
                PostAICommand(new CDisbandUnitCommand(pUnit), pUnit->IsNavy());
                // Gone with the order, before the day's army plans are sent.
                if (CArmy* pArmy = pUnit->AsArmy())
                    pArmy->ClearPlanChanged();
                return;
            }
        }
        if (!bPort && !pUnit->IsMoving() && pUnit->IsNavy())
        {
            PostAICommand(new CDisbandUnitCommand(pUnit), true);
            return;
        }
    }
}

void CAIKing::WithdrawFromForeignSoil()
{
    const CCountry* pOwn = PeekCountry(_tag);
    if (pOwn == nullptr)
        return;
    // Which armies withdraw: pure tests of the army and its province. Most stand on their
    // own soil, and a day on which none withdraws walks no copy of the list.
    auto withdraws = [this, pOwn](const CUnit& army)
    {
        // The army's own state first, then its province's, then its agent's: each asks of
        // memory the one before did not.
        const CProvince* pHere = army.GetLocation();
        if (!army.IsArmy() || pHere == nullptr || army.IsMoving() || army.IsRetreating() || army.IsInBattle())
            return false;
        if (!IsRealOwner(pHere->GetOwnerTag()) || pHere->GetControllerTag() == _tag || pHere->GetId() == 0)
            return false;
        const CAIObject* pAgent = army.GetAIAgent();
        if (pAgent == nullptr || !(pAgent->IsDefendPlan() || pAgent->IsKing()))
            return false;
        const CCountryTag& controller = pHere->GetControllerTag();
        return !pOwn->IsAtWarWith(controller) && !(IsAllied(*pOwn, controller) && pAgent->IsTransportPlan());
    };
    if (std::none_of(pOwn->GetUnits().begin(), pOwn->GetUnits().end(), [&withdraws](const CUnit* pUnit) { return withdraws(*pUnit); }))
        return;
    for (CUnit* pArmy : CAIUnitWalk(pOwn->GetUnits()))
    {
        if (!withdraws(*pArmy))
            continue;
        CProvince* pHere = pArmy->GetLocation();
        CProvince* pNearest = nullptr;
        CProvince* pPort = nullptr;
        float fBest = 0.0f;
        float fBestPort = 0.0f;
        const CProvinceGroup* pHereGroup = pHere->GetProvinceGroup();
        for (const CProvinceGroup* pGroup : pOwn->GetProvinceGroups())
        {
            bool bLinked = false;
            if (pHereGroup != nullptr)
            {
                for (const SProvinceGroupLink& link : pGroup->GetLinks())
                    bLinked = bLinked || link._pGroup == pHereGroup;
            }
            for (CProvince* pProvince : pGroup->GetMembers())
            {
                const float fScore = MapDistance(*pHere, *pProvince) - (bLinked ? 1000.0f : 0.0f);
                if (pNearest == nullptr || fScore < fBest)
                {
                    fBest = fScore;
                    pNearest = pProvince;
                }
                if (pProvince->HasPort() && (pPort == nullptr || fScore < fBestPort))
                {
                    fBestPort = fScore;
                    pPort = pProvince;
                }
            }
        }
        if (pNearest == nullptr)
            continue;
        if (MoveUnitTo(pArmy, pNearest, 0) != _SEND_ORDERED_ && pPort != nullptr)
            RequestTransport(pArmy, pPort->GetId(), false);
    }
}

// ---- exploration and conquest

void CAIKing::PlanExploration()
{
    CCountry* pOwn = PeekCountry(_tag);
    const CMapLogic* pMap = GetMapLogic();
    if (pOwn == nullptr || pMap == nullptr)
        return;
    auto endPlan = [this]()
    {
        if (_pExplorePlan == nullptr)
            return;
        CAIPlanExploreSeaZone* pPlan = _pExplorePlan;
        _pExplorePlan = nullptr;
        if (pPlan->IsActive())
            pPlan->Dissolve();
    };
    // Whether there is an explorer, read only up to the first: the leaders are far apart, and
    // the best of them is looked for only when a fleet needs one (the list stays as it is).
    auto isExplorer = [](const CLeader* pLeader) { return pLeader->GetType() == CLeader::_TYPE_EXPLORER_; };
    if (std::none_of(pOwn->GetLeaders().begin(), pOwn->GetLeaders().end(), isExplorer))
    {
        if (!pOwn->CanRecruitLeader(CLeader::_TYPE_EXPLORER_))
        {
            endPlan();
            return;
        }
        // The country's request for a leader, through the computer players' count.
        PostAICommand(new CCreateLeaderCommand(_tag, CLeader::_TYPE_EXPLORER_));
        return;
    }
    auto isExplorerLed = [](const CUnit* pFleet)
    {
        const CLeader* pLeader = pFleet != nullptr ? pFleet->GetLeader() : nullptr;
        return pLeader != nullptr && (pLeader->GetType() == CLeader::_TYPE_DAVADIREZOZE_ || pLeader->GetType() == CLeader::_TYPE_EXPLORER_);
    };
    if (_pExplorePlan == nullptr)
    {
        auto* pPlan = new CAIPlanExploreSeaZone(this);
        std::int32_t iWinner = 0;
        float fBest = 0.0f;
        auto isCandidate = [this, pMap](std::int32_t iZone)
        {
            const CProvinceTemplate* pTemplate = pMap->GetProvinceTemplate(iZone);
            return iZone != _iLastExploreTarget && pTemplate != nullptr && !pTemplate->IsEnclosedSea();
        };
        std::int32_t iScored = -1;
        for (const std::int32_t iZone : ZonesBesideUnknownLand(*pMap, _tag))
        {
            if (!isCandidate(iZone))
                continue;
            pPlan->ScoreSeaZone(iZone);
            iScored = iZone;
            if (pPlan->GetWeight() > fBest)
            {
                fBest = pPlan->GetWeight();
                iWinner = iZone;
            }
        }
        // Before the winner becomes the last target, which the candidates leave out.
        std::int32_t iLast = pMap->GetNumProvinces() - 1;
        while (iLast >= pMap->GetSeaStart() && !isCandidate(iLast))
            --iLast;
        CUnit* pFleet = nullptr;
        if (iWinner != 0)
        {
            _iLastExploreTarget = iWinner;
            pFleet = FindFleetNear(iWinner);
        }
        if (pFleet == nullptr)
        {
            delete pPlan;
            return;
        }
        // The plan keeps the weight of the last zone scored over the whole map; a plan without
        // a fleet goes before its weight is read.
        if (iLast >= pMap->GetSeaStart() && iLast != iScored)
            pPlan->ScoreSeaZone(iLast);
        pPlan->Init(this, iWinner);
        pPlan->SpawnChildren();
        pPlan->TakeFleet(pFleet);
        _pExplorePlan = pPlan;
        AddChild(pPlan);
        ++GetAITally()._iExplorations;
        if (!isExplorerLed(pFleet))
        {
            CLeader* pBest = nullptr;
            int iBest = -1;
            for (CLeader* pLeader : pOwn->GetLeaders())
            {
                if (isExplorer(pLeader) && pLeader->GetManeuver() > iBest)
                {
                    iBest = pLeader->GetManeuver();
                    pBest = pLeader;
                }
            }
            if (pBest != nullptr)
                PostAICommand(new CAssignLeaderCommand(pFleet, pBest), true);
        }
        return;
    }
    CList<CUnit*>* pFleets = _pExplorePlan->GetFleets();
    int iShips = 0;
    for (const CUnit* pFleet : *pFleets)
        iShips += pFleet->GetNumSubUnits();
    const CUnit* pFirst = pFleets->IsEmpty() ? nullptr : pFleets->GetHead()->GetValue();
    if (iShips >= 1 && !_pExplorePlan->HasReachedTarget() && isExplorerLed(pFirst))
        return;
    endPlan();
}

bool CAIKing::HasLandRoute(std::int32_t iStart, std::int32_t iGoal)
{
    const auto key = std::make_pair(iStart, iGoal);
    auto byKey = [](const std::pair<std::pair<std::int32_t, std::int32_t>, bool>& entry, const std::pair<std::int32_t, std::int32_t>& wanted)
    { return entry.first < wanted; };
    auto it = std::lower_bound(_landRoutes.begin(), _landRoutes.end(), key, byKey);
    if (it != _landRoutes.end() && it->first == key)
        return it->second;
    const CMapLogic* pMap = GetMapLogic();
    bool bRoute = false;
    if (pMap != nullptr)
    {
        CCountryPathAccess access(_tag);
        const std::vector<std::int32_t>& aComponents = LandComponents(*pMap);
        const std::int32_t iCount = pMap->GetNumProvinces();
        const CProvinceTemplate* pStart = iStart >= 0 && iStart < iCount ? pMap->GetProvinceTemplate(iStart) : nullptr;
        const CProvinceTemplate* pGoal = iGoal >= 0 && iGoal < iCount ? pMap->GetProvinceTemplate(iGoal) : nullptr;
        if (!aComponents.empty() && pStart != nullptr && pGoal != nullptr && pStart->IsLand() && pGoal->IsLand())
        {
            // The search tests only the goal; the rest is the map's.
            bRoute = access.CanEnter(iGoal) && access.HasDiscovered(iGoal)
                     && aComponents[static_cast<std::size_t>(iStart)] == aComponents[static_cast<std::size_t>(iGoal)];
        }
        else
        {
            std::vector<std::int32_t> aRoute;
            CPathSearch search;
            bRoute = search.SearchLandRoute(access, iStart, iGoal, aRoute);
        }
    }
    _landRoutes.insert(std::lower_bound(_landRoutes.begin(), _landRoutes.end(), key, byKey), std::make_pair(key, bRoute));
    return bRoute;
}

void CAIKing::PlanConquest()
{
    const CCountry* pOwn = PeekCountry(_tag);
    if (pOwn == nullptr)
        return;
    const CProvinceGroup* pCapitalGroup = CapitalGroup(*pOwn);
    for (const CAIPlanDefendFront* pPlan : _regionalPlans)
    {
        if (pCapitalGroup != nullptr && pPlan->IsOfGroup(pCapitalGroup))
            return;
    }
    if (!pOwn->IsAtWar())
        return;
    if (_pConquerPlan != nullptr)
    {
        if (_pConquerPlan->IsActive() && _pConquerPlan->IsStillValid())
            return;
        CAIPlanConquer* pPlan = _pConquerPlan;
        _pConquerPlan = nullptr;
        if (pPlan->IsActive())
            pPlan->Dissolve();
        return;
    }
    const CProvince* pCapital = pOwn->GetCapitalProvince();
    if (pCapital == nullptr)
        return;
    CProvince* pTarget = nullptr;
    float fBest = 999999.0f;
    for (const CCountryTag& tag : pOwn->GetEnemies())
    {
        const CCountry* pEnemy = PeekCountry(tag);
        if (pEnemy == nullptr)
            continue;
        for (const CProvinceGroup* pGroup : pEnemy->GetProvinceGroups())
        {
            if (pGroup->GetMembers().empty() || !HasLandRoute(pCapital->GetId(), pGroup->GetMembers().front()->GetId()))
                continue;
            for (CProvince* pProvince : pGroup->GetMembers())
            {
                // The regiments add nothing below the distance: a province no nearer than the
                // best is passed over without its units read.
                const float fDistance = DistanceFrom(_tag, *pCapital, *pProvince);
                if (!(fDistance < fBest))
                    continue;
                const float fValue = fDistance + static_cast<float>(ArmyRegiments(*pProvince));
                if (fValue < fBest)
                {
                    fBest = fValue;
                    pTarget = pProvince;
                }
            }
        }
    }
    if (pTarget == nullptr)
        return;
    const int iNeed = ArmyRegiments(*pTarget) + 2;
    const std::vector<CUnit*> apArmies = CollectFreeArmies(pTarget, iNeed);
    int iHave = 0;
    for (const CUnit* pArmy : apArmies)
        iHave += pArmy->GetNumSubUnits();
    if (iHave < iNeed)
        return;
    auto* pPlan = new CAIPlanConquer(this);
    pPlan->Init(this, pTarget->GetId());
    pPlan->SpawnChildren();
    for (CUnit* pArmy : apArmies)
        pPlan->TakeArmy(pArmy);
    _pConquerPlan = pPlan;
    AddChild(pPlan);
    ++GetAITally()._iConquests;
}
