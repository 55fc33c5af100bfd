// The pixel paths of a province template and their cache file.
//
// Cache file: for each adjacency record in order, a little-endian unsigned 32-bit count and
// count points of two little-endian signed 32-bit values (x, y); no header. The number of
// records comes from the adjacency list, so a file that ends early, holds a count beyond its
// end, goes on past the last record or names a point off the map was written for other map
// data and is searched anew.
#include "map/provincetemplate.h"

#include <cmath>
#include <deque>

#include "database/gamelogchannel.h"
#include "foundation/hostpath.h"
#include "foundation/logstream.h"
#include "map/cachebytes.h"
#include "map/map.h"
#include "map/priorityqueue.h"
#include "map/terrain.h"
#include "shell/directorysettings.h"
#include "shell/systemfactory.h"

namespace
{
    // The order the eight steps are tried in.
    const CIntPoint STEPS[8] = {CIntPoint(1, 0),  CIntPoint(-1, 0), CIntPoint(0, 1), CIntPoint(0, -1),
                                CIntPoint(1, -1), CIntPoint(-1, -1), CIntPoint(1, 1), CIntPoint(-1, 1)};

    // One pixel reached by the search; the key is the total handed on to the successors.
    struct CPixelPathNode
    {
        CIntPoint _point;
        float _fKey;
        const CPixelPathNode* _pParent;

        float GetPriority() const { return _fKey; }
    };

    float MovementCostOf(const CTerrain& terrain)
    {
        return static_cast<float>(terrain.GetMovementCost().ToDouble());
    }
}

CString CProvinceTemplate::GetPathCacheFile() const
{
    return GetMapCacheFilePath(CString("cache/") + CString(static_cast<int>(_iId)) + "-paths.bin");
}

const CProvincePath& CProvinceTemplate::GetPathEntry(std::int32_t iIndex) const
{
    static const CProvincePath EMPTY;
    if (iIndex < 0 || iIndex >= GetPathCount())
        return EMPTY;
    return *_apPaths[static_cast<std::size_t>(iIndex)];
}

bool CProvinceTemplate::BuildPaths(bool bRebuild)
{
    ++s_iRouteGeneration;
    _apPaths.clear();
    const CString sFile = GetPathCacheFile();
    if (!bRebuild && GetSystemFactory()->FileExists(sFile) && ReadPaths(sFile))
        return true;
    const CMapLogic* pMap = GetMapLogic();
    std::vector<std::uint8_t> aVisited(static_cast<std::size_t>(pMap->GetWidth()) * static_cast<std::size_t>(pMap->GetHeight()), 0);
    for (std::int32_t i = 0; i < GetAdjacencyCount(); ++i)
    {
        _apPaths.push_back(std::make_unique<CProvincePath>());
        SearchPath(i, aVisited, *_apPaths.back());
    }
    return WritePaths(sFile);
}

bool CProvinceTemplate::ReadPaths(const CString& sFile)
{
    std::vector<std::uint8_t> aBytes;
    return MapCacheBytes::ReadFile(sFile, aBytes) && ParsePaths(aBytes);
}

bool CProvinceTemplate::ParsePaths(const std::vector<std::uint8_t>& aBytes)
{
    const CMapLogic* pMap = GetMapLogic();
    const std::int32_t iWidth = pMap != nullptr ? pMap->GetWidth() : 0;
    const std::int32_t iHeight = pMap != nullptr ? pMap->GetHeight() : 0;
    std::vector<std::unique_ptr<CProvincePath>> apPaths;
    std::size_t iAt = 0;
    for (std::int32_t i = 0; i < GetAdjacencyCount(); ++i)
    {
        if (aBytes.size() - iAt < 4)
            return false;
        const std::uint32_t iCount = MapCacheBytes::GetU32(&aBytes[iAt]);
        iAt += 4;
        if (iCount > (aBytes.size() - iAt) / 8)
            return false;
        auto pPath = std::make_unique<CProvincePath>();
        pPath->_aPoints.reserve(iCount);
        for (std::uint32_t iPoint = 0; iPoint < iCount; ++iPoint, iAt += 8)
        {
            const CIntPoint point(static_cast<std::int32_t>(MapCacheBytes::GetU32(&aBytes[iAt])),
                                  static_cast<std::int32_t>(MapCacheBytes::GetU32(&aBytes[iAt + 4])));
            // Units walk these points: one off the map was written for another map.
            if (point.x < 0 || point.y < 0 || point.x >= iWidth || point.y >= iHeight)
                return false;
            pPath->_aPoints.push_back(point);
        }
        apPaths.push_back(std::move(pPath));
    }
    if (iAt != aBytes.size())
        return false;
    ++s_iRouteGeneration;
    _apPaths = std::move(apPaths);
    return true;
}

bool CProvinceTemplate::WritePaths(const CString& sFile) const
{
    std::vector<std::uint8_t> aBytes;
    for (const auto& pPath : _apPaths)
    {
        MapCacheBytes::PutU32(aBytes, static_cast<std::uint32_t>(pPath->_aPoints.size()));
        for (const CIntPoint& point : pPath->_aPoints)
        {
            MapCacheBytes::PutU32(aBytes, static_cast<std::uint32_t>(point.x));
            MapCacheBytes::PutU32(aBytes, static_cast<std::uint32_t>(point.y));
        }
    }
    return MapCacheBytes::WriteFile(sFile, aBytes);
}

void CProvinceTemplate::SearchPath(std::int32_t iIndex, std::vector<std::uint8_t>& aVisited, CProvincePath& path) const
{
    const CMapLogic* pMap = GetMapLogic();
    const CProvinceTemplate* pNeighbour = pMap->GetProvinceTemplate(GetAdjacency(iIndex)._iProvince);
    const std::int32_t iWidth = pMap->GetWidth();
    const std::int32_t iHeight = pMap->GetHeight();
    // A land province's path to the sea leaves from its port, a sea zone's path to land ends
    // at the land's port.
    const CIntPoint start = IsLand() && !pNeighbour->IsLand() ? _port.ToIntPoint() : _unitPosition;
    const CIntPoint goal = pNeighbour->IsLand() && !IsLand() ? pNeighbour->_port.ToIntPoint() : pNeighbour->_unitPosition;

    // Only the pixels marked are cleared again, the same as clearing the whole grid.
    std::vector<std::size_t> aMarked;
    const auto Mark = [&](const CIntPoint& point) {
        const std::size_t iAt = static_cast<std::size_t>(point.y) * static_cast<std::size_t>(iWidth) + static_cast<std::size_t>(point.x);
        aVisited[iAt] = 1;
        aMarked.push_back(iAt);
    };
    const auto IsVisited = [&](const CIntPoint& point) {
        return aVisited[static_cast<std::size_t>(point.y) * static_cast<std::size_t>(iWidth) + static_cast<std::size_t>(point.x)] != 0;
    };
    const bool bStartOnMap = start.x >= 0 && start.x < iWidth && start.y >= 0 && start.y < iHeight;
    if (bStartOnMap)
        Mark(start);

    std::deque<CPixelPathNode> aNodes;
    CPriorityQueue<CPixelPathNode> open;
    aNodes.push_back(CPixelPathNode{start, 0.0f, nullptr});
    open.Push(&aNodes.back());
    while (!open.IsEmpty())
    {
        const CPixelPathNode* pNode = open.PopMin();
        if (pNode->_point == goal)
        {
            std::vector<CIntPoint> aPoints;
            for (const CPixelPathNode* pStep = pNode; pStep != nullptr; pStep = pStep->_pParent)
                aPoints.push_back(pStep->_point);
            path._aPoints.assign(aPoints.rbegin(), aPoints.rend());
            break;
        }
        for (const CIntPoint& step : STEPS)
        {
            CIntPoint next = pNode->_point + step;
            if (next.x < 0)
                next.x += iWidth;
            else if (next.x >= iWidth)
                next.x -= iWidth;
            // A start point off the map (a mod's position) has no place in the grid.
            if (next.y < 0 || next.y >= iHeight || next.x < 0 || next.x >= iWidth)
                continue;
            const CProvinceTemplate* pAt = pMap->GetProvinceTemplateAt(next);
            // Paths never cross a third land province.
            if (pAt != nullptr && pAt->IsLand() && pAt != this && pAt != pNeighbour)
                continue;
            if (IsVisited(next))
                continue;
            const CTerrain* pTerrain = pMap->GetTerrainAt(next);
            if (pTerrain == nullptr)
            {
                CLogStream(__FILE__, __LINE__, _LOG_ERROR_)
                    << "WARNING: Pixel without terrain found at " << next.x << " " << next.y << std::endl;
                continue;
            }
            float fCost = MovementCostOf(*pTerrain);
            if (IsLand() && !pNeighbour->IsLand() && pAt != nullptr && !pAt->IsLand())
                fCost = 0.01f;
            else if (pAt == nullptr)
                fCost = 200.0f;
            else if (pAt->IsLand() != IsLand())
                fCost = 200.0f;
            if (next == goal)
                fCost = 0.0f;
            else if (fCost < 0.0f)
            {
                Mark(next);
                continue;
            }
            const double fDX = static_cast<double>(goal.x - next.x);
            const double fDY = static_cast<double>(goal.y - next.y);
            const float fEstimate = static_cast<float>(1.5 * std::sqrt(fDX * fDX + fDY * fDY));
            const float fKey = static_cast<float>(static_cast<double>(pNode->_fKey) + static_cast<double>(fEstimate)
                                                  + static_cast<double>(fCost));
            aNodes.push_back(CPixelPathNode{next, fKey, pNode});
            open.Push(&aNodes.back());
            Mark(next);
        }
    }
    open.Clear();
    for (std::size_t iAt : aMarked)
        aVisited[iAt] = 0;
}

void CProvinceTemplate::ComputePathCosts()
{
    ++s_iRouteGeneration;
    const CMapLogic* pMap = GetMapLogic();
    for (std::int32_t i = 0; i < GetPathCount() && i < GetAdjacencyCount(); ++i)
    {
        CProvincePath& path = *_apPaths[static_cast<std::size_t>(i)];
        CFixedPoint fSum;
        for (const CIntPoint& point : path._aPoints)
        {
            // A point without terrain (a mod's position off the terrain) adds nothing.
            if (const CTerrain* pTerrain = pMap->GetTerrainAt(point))
                fSum += pTerrain->GetMovementCost();
            if (pMap->GetRiverAt(point) < 254 && pMap->GetProvinceTemplateAt(point) != this
                && _aAdjacencies[static_cast<std::size_t>(i)]._iKind == CAdjacency::_KIND_NORMAL_)
                _aAdjacencies[static_cast<std::size_t>(i)]._iKind = CAdjacency::_KIND_RIVER_;
        }
        path._fCost = fSum;
    }
}
