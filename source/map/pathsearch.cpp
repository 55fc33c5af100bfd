#include "map/pathsearch.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "foundation/prefetch.h"
#include "map/map.h"
#include "map/pathaccess.h"
#include "map/pathnode.h"
#include "map/priorityqueue.h"
#include "map/provincepath.h"
#include "map/provincetemplate.h"

void CPathSearchRegion::Clear()
{
    _iGeneration = 0;
    _iMapRules = 0;
    _iStart = -1;
    _iGoal = -1;
    _aReached.clear();
    _aExits.clear();
}

void CPathSearchRecord::Clear()
{
    _iGeneration = 0;
    _iMapRules = 0;
    _iStart = -1;
    _iGoal = -1;
    _aAsks.clear();
    _aRoute.clear();
}

void CPathSearchRecord::PrefetchAsks() const
{
    // The first four lines: the replay reads on in a row, the rest coming as it goes.
    PrefetchBytes(_aAsks.data(), std::min(_aAsks.size() * sizeof(SAsk), std::size_t{4 * 64}));
}

bool CPathSearch::CanStart(std::int32_t, std::int32_t)
{
    return true;
}

bool CPathSearch::CanStep(std::int32_t, std::int32_t iCurrent, std::int32_t iNeighbour, const CAdjacency& entry)
{
    return CPathSearch::MayStep(iCurrent, iNeighbour, entry);
}

bool CPathSearch::MayStep(std::int32_t iCurrent, std::int32_t iNeighbour, const CAdjacency& entry)
{
    return entry._iKind != CAdjacency::_KIND_IMPASSABLE_ && iCurrent != iNeighbour;
}

std::int32_t CPathSearch::GetMapRules() const
{
    return 0;
}

std::int32_t CPathSearch::IntegerSquareRoot(std::int32_t iValue)
{
    if (iValue <= 1)
        return iValue;
    // Newton's iteration from iValue / 2 ends on the floor of the root; the double's root is
    // within one of it, and the corrections make it the floor exactly.
    std::int64_t iRoot = static_cast<std::int64_t>(std::sqrt(static_cast<double>(iValue)));
    while (iRoot * iRoot > iValue)
        --iRoot;
    while ((iRoot + 1) * (iRoot + 1) <= iValue)
        ++iRoot;
    return static_cast<std::int32_t>(iRoot);
}

bool CPathSearch::Search(std::int32_t iStart, std::int32_t iGoal, std::vector<std::int32_t>& aRoute)
{
    return Run(_VARIANT_UNIT_, nullptr, iStart, iGoal, aRoute);
}

bool CPathSearch::Search(std::int32_t iStart, std::int32_t iGoal, std::vector<std::int32_t>& aRoute, CFixedPoint& fCost)
{
    return Run(_VARIANT_UNIT_, nullptr, iStart, iGoal, aRoute, &fCost);
}

bool CPathSearch::Search(std::int32_t iStart, std::int32_t iGoal, std::vector<std::int32_t>& aRoute, CPathSearchRegion& region)
{
    return Run(_VARIANT_UNIT_, nullptr, iStart, iGoal, aRoute, nullptr, &region);
}

bool CPathSearch::Search(std::int32_t iStart, std::int32_t iGoal, std::vector<std::int32_t>& aRoute, CPathSearchRegion& region,
                         CPathSearchRecord& record)
{
    return Run(_VARIANT_UNIT_, nullptr, iStart, iGoal, aRoute, nullptr, &region, &record);
}

bool CPathSearch::SearchForCountry(const CPathAccess& access, std::int32_t iStart, std::int32_t iGoal,
                                   std::vector<std::int32_t>& aRoute)
{
    return Run(_VARIANT_COUNTRY_, &access, iStart, iGoal, aRoute);
}

bool CPathSearch::SearchLandRoute(const CPathAccess& access, std::int32_t iStart, std::int32_t iGoal,
                                  std::vector<std::int32_t>& aRoute)
{
    return Run(_VARIANT_LAND_, &access, iStart, iGoal, aRoute);
}

bool CPathSearch::SearchSea(std::int32_t iStart, std::int32_t iGoal, std::vector<std::int32_t>& aRoute)
{
    return Run(_VARIANT_SEA_, nullptr, iStart, iGoal, aRoute);
}

namespace
{
    // One adjacency record as the searches read it, with its border's cost.
    struct SRouteEdge
    {
        CAdjacency _adjacency;
        CFixedPoint _fBorder;
    };

    // What the searches read of the map's templates, in flat arrays by id: the records whose
    // neighbour is an id of the map (the searches skip the others before anything else),
    // their border costs, each province's centroid and whether it is land or an enclosed sea.
    // Built again whenever a template changed (CProvinceTemplate::GetRouteGeneration).
    struct SRouteTable
    {
        enum
        {
            _LAND_ = 1,
            _ENCLOSED_SEA_ = 2
        };

        const CMapLogic* _pMap = nullptr;
        std::uint64_t _iGeneration = 0;
        std::int32_t _iCount = -1;
        std::vector<std::int32_t> _aFirst;      // the edges of id i: _aFirst[i] to _aFirst[i + 1]
        std::vector<SRouteEdge> _aEdges;
        std::vector<CIntPoint> _aCentroids;
        std::vector<std::uint8_t> _aFlags;      // _LAND_, _ENCLOSED_SEA_
        std::vector<std::int32_t> _aPortSeas;   // see CPathSearch::GetPortSeas
        bool _bNegativeBorder = false;          // some border costs less than zero
        bool _bCostsFit = false;                // no route's cost can pass INT32_MAX raw
    };

    const SRouteTable& GetRouteTable(const CMapLogic& map)
    {
        thread_local SRouteTable table;
        const std::int32_t iCount = map.GetNumProvinces();
        if (table._pMap == &map && table._iGeneration == CProvinceTemplate::GetRouteGeneration() && table._iCount == iCount)
            return table;
        table._pMap = &map;
        table._iGeneration = CProvinceTemplate::GetRouteGeneration();
        table._iCount = iCount;
        table._aFirst.assign(1, 0);
        table._aEdges.clear();
        table._aCentroids.clear();
        table._aFlags.clear();
        table._aPortSeas.clear();
        table._bNegativeBorder = false;
        for (std::int32_t iId = 0; iId < iCount; ++iId)
        {
            const CProvinceTemplate* pTemplate = map.GetProvinceTemplate(iId);
            for (std::int32_t i = 0; i < pTemplate->GetAdjacencyCount(); ++i)
            {
                const CAdjacency& entry = pTemplate->GetAdjacency(i);
                if (entry._iProvince < 0 || entry._iProvince >= iCount)
                    continue;
                table._aEdges.push_back(SRouteEdge{entry, pTemplate->GetPathEntry(i).GetCost()});
                if (table._aEdges.back()._fBorder < CFixedPoint(0))
                    table._bNegativeBorder = true;
            }
            table._aFirst.push_back(static_cast<std::int32_t>(table._aEdges.size()));
            table._aCentroids.push_back(pTemplate->GetCentroid());
            table._aFlags.push_back(static_cast<std::uint8_t>((pTemplate->IsLand() ? SRouteTable::_LAND_ : 0)
                                                              | (pTemplate->IsEnclosedSea() ? SRouteTable::_ENCLOSED_SEA_ : 0)));
            table._aPortSeas.push_back(pTemplate->IsLand() ? pTemplate->_iSeaZone : -1);
        }
        // A route steps into a province at most once, each step adding a border and an estimate
        // no greater than the centroids' bounding box's diagonal allows: bounded so, no sum wraps.
        std::int64_t iMaxBorder = 0;
        for (const SRouteEdge& edge : table._aEdges)
            iMaxBorder = std::max<std::int64_t>(iMaxBorder, edge._fBorder.GetRaw());
        if (!table._aCentroids.empty())
        {
            std::int64_t iMinX = table._aCentroids[0].x, iMaxX = iMinX, iMinY = table._aCentroids[0].y, iMaxY = iMinY;
            for (const CIntPoint& centroid : table._aCentroids)
            {
                iMinX = std::min<std::int64_t>(iMinX, centroid.x);
                iMaxX = std::max<std::int64_t>(iMaxX, centroid.x);
                iMinY = std::min<std::int64_t>(iMinY, centroid.y);
                iMaxY = std::max<std::int64_t>(iMaxY, centroid.y);
            }
            const std::int64_t iSquare = (iMaxX - iMinX) * (iMaxX - iMinX) + (iMaxY - iMinY) * (iMaxY - iMinY);
            if (iSquare <= 0x7FFFFFFF)
            {
                const std::int64_t iMaxEstimate = static_cast<std::int64_t>(CPathSearch::IntegerSquareRoot(static_cast<std::int32_t>(iSquare))) * 1250;
                table._bCostsFit = static_cast<std::int64_t>(iCount) * (iMaxBorder + iMaxEstimate) < 0x7FFFFFFF;
            }
        }
        return table;
    }

    // A search's buffers, kept per thread from search to search: a province is closed in this
    // search when its stamp is the search's. Begin opens the start's node.
    struct SSearchBuffers
    {
        std::vector<std::uint32_t> _aClosed;
        std::uint32_t _iSearch = 0;
        std::vector<CPathNode> _aNodes;
        CPriorityQueue<CPathNode> _open;

        void Begin(std::int32_t iCount, std::int32_t iStart)
        {
            if (_aClosed.size() < static_cast<std::size_t>(iCount))
                _aClosed.resize(static_cast<std::size_t>(iCount), 0);
            if (++_iSearch == 0)
            {
                std::fill(_aClosed.begin(), _aClosed.end(), 0);
                _iSearch = 1;
            }
            // At most one node a province: the buffer never moves a node a parent link names.
            _aNodes.clear();
            _aNodes.reserve(static_cast<std::size_t>(iCount) + 1);
            _open.Clear();
            _aClosed[static_cast<std::size_t>(iStart)] = _iSearch;
            _aNodes.emplace_back(iStart, CFixedPoint(0), nullptr);
            _open.Push(&_aNodes.back());
        }
    };

    // The route table when the map is there and both ids are on it; null otherwise.
    const SRouteTable* GetRouteTableFor(std::int32_t iStart, std::int32_t iGoal)
    {
        const CMapLogic* pMap = GetMapLogic();
        if (pMap == nullptr)
            return nullptr;
        const std::int32_t iCount = pMap->GetNumProvinces();
        if (iStart < 0 || iStart >= iCount || iGoal < 0 || iGoal >= iCount)
            return nullptr;
        return &GetRouteTable(*pMap);
    }

    enum class EPopped
    {
        _STOP_,
        _EXPAND_,
        _SKIP_
    };

    // The searches' one expansion, from the node Begin opened: nodes come off the open list by
    // key; of each, Popped(node) says whether to stop, look out from it or take the next.
    // Step(iCurrent, edge) tells whether a step to a neighbour not yet closed is allowed; a
    // neighbour looked at so is closed, with a node (and Made(node) asked whether to stop)
    // unless its border costs less than zero. True when stopped; false once nothing is open.
    template <class FPopped, class FStep, class FMade>
    bool Expand(const SRouteTable& table, SSearchBuffers& buffers, std::int32_t iGoal, FPopped&& Popped, FStep&& Step, FMade&& Made)
    {
        std::vector<std::uint32_t>& aClosed = buffers._aClosed;
        const std::uint32_t iSearch = buffers._iSearch;
        std::vector<CPathNode>& aNodes = buffers._aNodes;
        CPriorityQueue<CPathNode>& open = buffers._open;
        const CIntPoint goal = table._aCentroids[static_cast<std::size_t>(iGoal)];
        while (!open.IsEmpty())
        {
            CPathNode* pNode = open.PopMin();
            const EPopped ePopped = Popped(*pNode);
            if (ePopped == EPopped::_STOP_)
            {
                open.Clear();
                return true;
            }
            if (ePopped == EPopped::_SKIP_)
                continue;
            const std::int32_t iCurrent = pNode->_iProvince;
            const std::int32_t iLast = table._aFirst[static_cast<std::size_t>(iCurrent) + 1];
            for (std::int32_t iEdge = table._aFirst[static_cast<std::size_t>(iCurrent)]; iEdge < iLast; ++iEdge)
            {
                const SRouteEdge& edge = table._aEdges[static_cast<std::size_t>(iEdge)];
                const std::int32_t iNeighbour = edge._adjacency._iProvince;
                std::uint32_t& iClosed = aClosed[static_cast<std::size_t>(iNeighbour)];
                // The step rules only read the game: asked of a closed province, their answer
                // would change nothing.
                if (iClosed == iSearch || !Step(iCurrent, edge))
                    continue;
                iClosed = iSearch;
                if (edge._fBorder < CFixedPoint(0))
                    continue;
                const CIntPoint delta = goal - table._aCentroids[static_cast<std::size_t>(iNeighbour)];
                const std::int32_t iRoot = CPathSearch::IntegerSquareRoot(delta.x * delta.x + delta.y * delta.y);
                const CFixedPoint fEstimate = CFixedPoint::FromRaw(iRoot * 1250);
                aNodes.emplace_back(iNeighbour, pNode->_fCost + edge._fBorder + fEstimate, pNode);
                open.Push(&aNodes.back());
                if (Made(aNodes.back()))
                {
                    open.Clear();
                    return true;
                }
            }
        }
        open.Clear();
        return false;
    }
}

bool CPathSearch::FindsEveryWalk()
{
    const CMapLogic* pMap = GetMapLogic();
    return pMap != nullptr && !GetRouteTable(*pMap)._bNegativeBorder;
}

const CAdjacency* CPathSearch::FindBorder(std::int32_t iStart, std::int32_t iGoal, CFixedPoint& fCost)
{
    const SRouteTable* pTable = GetRouteTableFor(iStart, iGoal);
    if (pTable == nullptr)
        return nullptr;
    const std::int32_t iLast = pTable->_aFirst[static_cast<std::size_t>(iStart) + 1];
    for (std::int32_t iEdge = pTable->_aFirst[static_cast<std::size_t>(iStart)]; iEdge < iLast; ++iEdge)
    {
        const SRouteEdge& edge = pTable->_aEdges[static_cast<std::size_t>(iEdge)];
        if (edge._adjacency._iProvince == iGoal)
        {
            fCost = edge._fBorder;
            return &edge._adjacency;
        }
    }
    return nullptr;
}

const std::int32_t* CPathSearch::GetPortSeas()
{
    return GetRouteTable(*GetMapLogic())._aPortSeas.data();
}

bool CPathSearch::CanReach(std::int32_t iStart, std::int32_t iGoal)
{
    return CanReach(iStart, iGoal, nullptr, nullptr);
}

bool CPathSearch::CanReach(std::int32_t iStart, std::int32_t iGoal, std::vector<std::int32_t>& aWalk)
{
    return CanReach(iStart, iGoal, &aWalk, nullptr);
}

bool CPathSearch::CanReach(std::int32_t iStart, std::int32_t iGoal, std::vector<std::int32_t>& aWalk, CPathSearchRegion& region)
{
    return CanReach(iStart, iGoal, &aWalk, &region);
}

bool CPathSearch::CanReach(std::int32_t iStart, std::int32_t iGoal, std::vector<std::int32_t>* pWalk, CPathSearchRegion* pRegion)
{
    if (pRegion != nullptr)
        pRegion->Clear();
    const SRouteTable* pTable = GetRouteTableFor(iStart, iGoal);
    if (pTable == nullptr)
        return false;
    const SRouteTable& table = *pTable;
    const std::int32_t iCount = table._iCount;
    // The terrain costs a border adds up are at least 0.01; a border that cost less than zero
    // all the same would close the province behind it unreached, and then what the search
    // finds would depend on the order it looks in.
    if (table._bNegativeBorder)
    {
        std::vector<std::int32_t> aRoute;
        if (!Run(_VARIANT_UNIT_, nullptr, iStart, iGoal, aRoute, nullptr, pRegion))
            return false;
        if (pWalk != nullptr)
            *pWalk = std::move(aRoute);
        return true;
    }
    if (!CanStart(iStart, iGoal))
        return false;
    if (IsGoal(iGoal, iStart))
    {
        if (pWalk != nullptr)
            pWalk->clear();
        return true;
    }
    // Without such borders the search closes only what it reaches and goes on until nothing
    // reachable is left: it finds a route exactly when a province the goal test accepts can be
    // reached by steps the rules allow. So here a step is asked only when it is the next
    // candidate, the one whose far end lies nearest the goal.
    struct SCandidate
    {
        std::int64_t _iDistance;    // the square of the far end's distance to the goal
        std::int32_t _iFrom;
        std::int32_t _iEdge;
        bool operator>(const SCandidate& other) const
        {
            return _iDistance != other._iDistance ? _iDistance > other._iDistance : _iEdge > other._iEdge;
        }
    };
    thread_local std::vector<std::uint32_t> aReached;
    thread_local std::uint32_t iSearch = 0;
    thread_local std::vector<SCandidate> aCandidates;
    thread_local std::vector<std::int32_t> aFrom;   // by province reached: the one it was reached from
    if (aReached.size() < static_cast<std::size_t>(iCount))
        aReached.resize(static_cast<std::size_t>(iCount), 0);
    if (pWalk != nullptr && aFrom.size() < static_cast<std::size_t>(iCount))
        aFrom.resize(static_cast<std::size_t>(iCount), -1);
    if (++iSearch == 0)
    {
        std::fill(aReached.begin(), aReached.end(), 0);
        iSearch = 1;
    }
    aCandidates.clear();
    const CIntPoint goal = table._aCentroids[static_cast<std::size_t>(iGoal)];
    const auto AddCandidates = [&](std::int32_t iFrom) {
        const std::int32_t iLast = table._aFirst[static_cast<std::size_t>(iFrom) + 1];
        for (std::int32_t iEdge = table._aFirst[static_cast<std::size_t>(iFrom)]; iEdge < iLast; ++iEdge)
        {
            const std::int32_t iTo = table._aEdges[static_cast<std::size_t>(iEdge)]._adjacency._iProvince;
            if (aReached[static_cast<std::size_t>(iTo)] == iSearch)
                continue;
            const CIntPoint delta = goal - table._aCentroids[static_cast<std::size_t>(iTo)];
            const std::int64_t iSquare = static_cast<std::int64_t>(delta.x) * delta.x + static_cast<std::int64_t>(delta.y) * delta.y;
            aCandidates.push_back(SCandidate{iSquare, iFrom, iEdge});
            std::push_heap(aCandidates.begin(), aCandidates.end(), std::greater<SCandidate>());
        }
    };
    aReached[static_cast<std::size_t>(iStart)] = iSearch;
    if (pRegion != nullptr)
        pRegion->_aReached.push_back(iStart);
    AddCandidates(iStart);
    while (!aCandidates.empty())
    {
        std::pop_heap(aCandidates.begin(), aCandidates.end(), std::greater<SCandidate>());
        const SCandidate candidate = aCandidates.back();
        aCandidates.pop_back();
        const CAdjacency& entry = table._aEdges[static_cast<std::size_t>(candidate._iEdge)]._adjacency;
        std::uint32_t& iReached = aReached[static_cast<std::size_t>(entry._iProvince)];
        if (iReached == iSearch || !CanStep(iGoal, candidate._iFrom, entry._iProvince, entry))
            continue;
        iReached = iSearch;
        if (pWalk != nullptr)
            aFrom[static_cast<std::size_t>(entry._iProvince)] = candidate._iFrom;
        if (IsGoal(iGoal, entry._iProvince))
        {
            if (pRegion != nullptr)
                pRegion->Clear();
            if (pWalk != nullptr)
            {
                pWalk->clear();
                for (std::int32_t iAt = entry._iProvince; iAt != iStart; iAt = aFrom[static_cast<std::size_t>(iAt)])
                    pWalk->push_back(iAt);
                std::reverse(pWalk->begin(), pWalk->end());
            }
            return true;
        }
        if (pRegion != nullptr)
            pRegion->_aReached.push_back(entry._iProvince);
        AddCandidates(entry._iProvince);
    }
    // Everything a walk reaches was reached, as the unit search would have, in another order.
    if (pRegion != nullptr)
        KeepRegion(iStart, iGoal, aReached, iSearch, *pRegion);
    return false;
}

bool CPathSearch::IsCostAbove(std::int32_t iStart, std::int32_t iGoal, std::int32_t iBound, const std::vector<std::int32_t>* pVia)
{
    const auto Above = [iBound](CFixedPoint fCost) { return fCost.ToInt() > iBound; };
    const SRouteTable* pTable = GetRouteTableFor(iStart, iGoal);
    if (pTable == nullptr)
        return false;
    if (pTable->_bNegativeBorder || !pTable->_bCostsFit)
    {
        std::vector<std::int32_t> aRoute;
        CFixedPoint fCost(0);
        return Search(iStart, iGoal, aRoute, fCost) && Above(fCost);
    }
    if (!CanStart(iStart, iGoal))
        return false;
    // Search's own steps, in its order. With no border below zero and no sum wrapping, a step
    // never costs less than its parent, so the nodes come off the open list in rising cost:
    // once the cheapest costs more than the bound, the goal found later does too, and only
    // whether there is one is left to ask. The goal's node, once made, bounds the goal found
    // from above: nothing of higher cost comes off before it.
    thread_local SSearchBuffers buffers;
    buffers.Begin(pTable->_iCount, iStart);
    bool bAbove = false;
    bool bReachLeft = false;
    bool bGoalMade = false;
    const bool bStopped = Expand(
        *pTable, buffers, iGoal,
        [&](const CPathNode& node) {
            if (IsGoal(iGoal, node._iProvince))
                bAbove = Above(node._fCost);
            else if (Above(node._fCost))
                bReachLeft = true;
            else
                return EPopped::_EXPAND_;
            return EPopped::_STOP_;
        },
        [&](std::int32_t iCurrent, const SRouteEdge& edge) { return CanStep(iGoal, iCurrent, edge._adjacency._iProvince, edge._adjacency); },
        [&](const CPathNode& node) {
            if (!IsGoal(iGoal, node._iProvince))
                return false;
            if (!Above(node._fCost))
                return true;
            bGoalMade = true;
            return false;
        });
    if (!bStopped)
        return false;
    if (bReachLeft)
        return bGoalMade || (pVia != nullptr && CanWalk(iStart, iGoal, *pVia)) || CanReach(iStart, iGoal);
    return bAbove;
}

bool CPathSearch::CanWalk(std::int32_t iStart, std::int32_t iGoal, const std::vector<std::int32_t>& aVia)
{
    const SRouteTable* pTable = GetRouteTableFor(iStart, iGoal);
    if (pTable == nullptr)
        return false;
    const SRouteTable& table = *pTable;
    const std::int32_t iCount = table._iCount;
    // As CanReach: without a border below zero the search reaches whatever a walk reaches.
    if (table._bNegativeBorder || !CanStart(iStart, iGoal))
        return false;
    std::int32_t iAt = iStart;
    const auto StepTo = [&](std::int32_t iNext) {
        if (iNext == iAt)
            return true;
        if (iNext < 0 || iNext >= iCount)
            return false;
        const std::int32_t iLast = table._aFirst[static_cast<std::size_t>(iAt) + 1];
        for (std::int32_t iEdge = table._aFirst[static_cast<std::size_t>(iAt)]; iEdge < iLast; ++iEdge)
        {
            const CAdjacency& entry = table._aEdges[static_cast<std::size_t>(iEdge)]._adjacency;
            if (entry._iProvince != iNext)
                continue;
            if (!CanStep(iGoal, iAt, iNext, entry))
                return false;
            iAt = iNext;
            return true;
        }
        return false;
    };
    for (std::int32_t iVia : aVia)
        if (!StepTo(iVia))
            return false;
    return StepTo(iGoal);
}

bool CPathSearch::IsShutIn(std::int32_t iStart, std::int32_t iGoal, const CPathSearchRegion& region)
{
    const CMapLogic* pMap = GetMapLogic();
    if (region.IsEmpty() || region._iStart != iStart || region._iGoal != iGoal || pMap == nullptr
        || region._iGeneration != CProvinceTemplate::GetRouteGeneration() || region._iMapRules != GetMapRules()
        || GetRouteTable(*pMap)._bNegativeBorder)
        return false;
    // The search would stop before its first step; else it can reach only what steps out of
    // the region lead to: the region, which holds no goal, while every way out is refused. The
    // ways left out stay refused under the same templates and map rules, or lead into a dead
    // end that is not the goal and from there nowhere but back.
    if (!CanStart(iStart, iGoal))
        return true;
    for (const CPathSearchRegion::SExit& exit : region._aExits)
        if (CanStep(iGoal, exit._iFrom, exit._adjacency._iProvince, exit._adjacency))
            return false;
    return true;
}

bool CPathSearch::Replays(std::int32_t iStart, std::int32_t iGoal, const CPathSearchRecord& record)
{
    if (record.IsEmpty() || record._iStart != iStart || record._iGoal != iGoal || record._iMapRules != GetMapRules()
        || record._iGeneration != CProvinceTemplate::GetRouteGeneration())
        return false;
    const SRouteTable* pTable = GetRouteTableFor(iStart, iGoal);
    if (pTable == nullptr || pTable->_iGeneration != record._iGeneration || !CanStart(iStart, iGoal))
        return false;
    // Under the same route generation the borders are the templates' as the record has them.
    for (const CPathSearchRecord::SAsk& ask : record._aAsks)
        if (CanStep(iGoal, ask._iCurrent, ask._adjacency._iProvince, ask._adjacency) != ask._bYes)
            return false;
    return true;
}

bool CPathSearch::Run(EVariant eVariant, const CPathAccess* pAccess, std::int32_t iStart, std::int32_t iGoal,
                      std::vector<std::int32_t>& aRoute, CFixedPoint* pCost, CPathSearchRegion* pRegion, CPathSearchRecord* pRecord)
{
    if (pRegion != nullptr)
        pRegion->Clear();
    if (pRecord != nullptr)
        pRecord->Clear();
    const SRouteTable* pTable = GetRouteTableFor(iStart, iGoal);
    if (pTable == nullptr)
        return false;
    const SRouteTable& table = *pTable;
    switch (eVariant)
    {
    case _VARIANT_UNIT_:
        if (!CanStart(iStart, iGoal))
            return false;
        break;
    case _VARIANT_COUNTRY_:
    case _VARIANT_LAND_:
        if (!pAccess->CanEnter(iGoal) || !pAccess->HasDiscovered(iGoal))
            return false;
        break;
    default:
        break;
    }
    // The colonist takes no step towards a country it is at war with.
    const bool bNoSteps = eVariant == _VARIANT_COUNTRY_ && pAccess->IsAtWarWithOwnerOf(iGoal);

    // A province is looked at once: closed the first time any node sees it.
    thread_local SSearchBuffers buffers;
    buffers.Begin(table._iCount, iStart);
    const CPathNode* pFound = nullptr;
    const bool bStopped = Expand(
        table, buffers, iGoal,
        [&](const CPathNode& node) {
            const std::int32_t iCurrent = node._iProvince;
            if (IsGoal(iGoal, iCurrent))
            {
                pFound = &node;
                return EPopped::_STOP_;
            }
            const std::uint8_t iFlags = table._aFlags[static_cast<std::size_t>(iCurrent)];
            if (bNoSteps || (eVariant == _VARIANT_LAND_ && (iFlags & SRouteTable::_LAND_) == 0))
                return EPopped::_SKIP_;
            return EPopped::_EXPAND_;
        },
        [&](std::int32_t iCurrent, const SRouteEdge& edge) {
            const std::int32_t iNeighbour = edge._adjacency._iProvince;
            switch (eVariant)
            {
            case _VARIANT_UNIT_:
            {
                const bool bYes = CanStep(iGoal, iCurrent, iNeighbour, edge._adjacency);
                if (pRecord != nullptr)
                    pRecord->_aAsks.push_back(CPathSearchRecord::SAsk{iCurrent, edge._adjacency, bYes});
                return bYes;
            }
            case _VARIANT_SEA_:
                return edge._adjacency._iKind != CAdjacency::_KIND_IMPASSABLE_
                       && (iNeighbour == iGoal || table._aFlags[static_cast<std::size_t>(iNeighbour)] == 0);
            default:
                return edge._adjacency._iKind != CAdjacency::_KIND_IMPASSABLE_;
            }
        },
        [](const CPathNode&) { return false; });
    if (bStopped)
    {
        std::size_t iLength = 0;
        for (const CPathNode* pStep = pFound; pStep->_pParent != nullptr; pStep = pStep->_pParent)
            ++iLength;
        const std::size_t iEnd = aRoute.size() + iLength;
        aRoute.resize(iEnd);
        std::size_t iAt = iEnd;
        for (const CPathNode* pStep = pFound; pStep->_pParent != nullptr; pStep = pStep->_pParent)
            aRoute[--iAt] = pStep->_iProvince;
        if (pCost != nullptr)
            *pCost = pFound->_fCost;
        if (pRecord != nullptr)
        {
            pRecord->_iGeneration = table._iGeneration;
            pRecord->_iMapRules = GetMapRules();
            pRecord->_iStart = iStart;
            pRecord->_iGoal = iGoal;
            pRecord->_aRoute.assign(aRoute.end() - static_cast<std::ptrdiff_t>(iLength), aRoute.end());
        }
        return true;
    }
    if (pRecord != nullptr)
        pRecord->Clear();
    // With no border below zero every province closed was reached, and every one reached was
    // looked out from: the borders to the others are the ways the rules refused.
    if (pRegion != nullptr && eVariant == _VARIANT_UNIT_ && !table._bNegativeBorder)
    {
        for (const CPathNode& node : buffers._aNodes)
            pRegion->_aReached.push_back(node._iProvince);
        KeepRegion(iStart, iGoal, buffers._aClosed, buffers._iSearch, *pRegion);
    }
    return false;
}

void CPathSearch::KeepRegion(std::int32_t iStart, std::int32_t iGoal, const std::vector<std::uint32_t>& aClosed, std::uint32_t iStamp,
                             CPathSearchRegion& region)
{
    const SRouteTable& table = GetRouteTable(*GetMapLogic());
    const auto IsIn = [&](std::int32_t iProvince) { return aClosed[static_cast<std::size_t>(iProvince)] == iStamp; };
    const auto Edges = [&table](std::int32_t iProvince) {
        return std::make_pair(table._aFirst[static_cast<std::size_t>(iProvince)], table._aFirst[static_cast<std::size_t>(iProvince) + 1]);
    };
    region._iGeneration = CProvinceTemplate::GetRouteGeneration();
    region._iMapRules = GetMapRules();
    region._iStart = iStart;
    region._iGoal = iGoal;
    // Far ends already judged, and how: 1 a dead end, 2 not.
    thread_local std::vector<std::uint8_t> aJudged;
    thread_local std::vector<std::int32_t> aJudgedIds;
    if (aJudged.size() < static_cast<std::size_t>(table._iCount))
        aJudged.resize(static_cast<std::size_t>(table._iCount), 0);
    for (std::int32_t iReached : region._aReached)
    {
        const auto [iFirst, iLast] = Edges(iReached);
        for (std::int32_t iEdge = iFirst; iEdge < iLast; ++iEdge)
        {
            const CAdjacency& entry = table._aEdges[static_cast<std::size_t>(iEdge)]._adjacency;
            const std::int32_t iFar = entry._iProvince;
            if (IsIn(iFar))
                continue;
            std::uint8_t& iJudged = aJudged[static_cast<std::size_t>(iFar)];
            if (iJudged == 0)
            {
                iJudged = 1;
                const auto [iFarFirst, iFarLast] = Edges(iFar);
                for (std::int32_t iOut = iFarFirst; iOut < iFarLast && iJudged == 1; ++iOut)
                {
                    const CAdjacency& out = table._aEdges[static_cast<std::size_t>(iOut)]._adjacency;
                    if (!IsIn(out._iProvince) && MayStep(iFar, out._iProvince, out))
                        iJudged = 2;
                }
                aJudgedIds.push_back(iFar);
            }
            if (MayStep(iReached, iFar, entry) && (iJudged != 1 || IsGoal(iGoal, iFar)))
                region._aExits.push_back(CPathSearchRegion::SExit{iReached, entry});
        }
    }
    for (std::int32_t iFar : aJudgedIds)
        aJudged[static_cast<std::size_t>(iFar)] = 0;
    aJudgedIds.clear();
}
