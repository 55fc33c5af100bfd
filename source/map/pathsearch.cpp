#include "map/pathsearch.h"

#include <algorithm>
#include <memory>

#include "map/map.h"
#include "map/pathaccess.h"
#include "map/pathnode.h"
#include "map/priorityqueue.h"
#include "map/provincepath.h"
#include "map/provincetemplate.h"

bool CPathSearch::CanStart(std::int32_t, std::int32_t)
{
    return true;
}

bool CPathSearch::CanStep(std::int32_t, std::int32_t iCurrent, std::int32_t iNeighbour, const CAdjacency& entry)
{
    return entry._iKind != CAdjacency::_KIND_IMPASSABLE_ && iCurrent != iNeighbour;
}

bool CPathSearch::IsGoal(std::int32_t iGoal, std::int32_t iCurrent)
{
    return iCurrent == iGoal;
}

std::int32_t CPathSearch::IntegerSquareRoot(std::int32_t iValue)
{
    if (iValue <= 1)
        return iValue;
    std::int32_t iRoot = iValue / 2;
    for (;;)
    {
        const std::int32_t iNext = (iValue / iRoot + iRoot) / 2;
        if (iNext >= iRoot)
            return iRoot;
        iRoot = iNext;
    }
}

bool CPathSearch::Search(std::int32_t iStart, std::int32_t iGoal, std::vector<std::int32_t>& aRoute)
{
    return Run(_VARIANT_UNIT_, nullptr, iStart, iGoal, aRoute);
}

bool CPathSearch::Search(std::int32_t iStart, std::int32_t iGoal, std::vector<std::int32_t>& aRoute, CFixedPoint& fCost)
{
    return Run(_VARIANT_UNIT_, nullptr, iStart, iGoal, aRoute, &fCost);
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

bool CPathSearch::Run(EVariant eVariant, const CPathAccess* pAccess, std::int32_t iStart, std::int32_t iGoal,
                      std::vector<std::int32_t>& aRoute, CFixedPoint* pCost)
{
    const CMapLogic* pMap = GetMapLogic();
    if (pMap == nullptr)
        return false;
    const std::int32_t iCount = pMap->GetNumProvinces();
    if (iStart < 0 || iStart >= iCount || iGoal < 0 || iGoal >= iCount)
        return false;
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
    const CProvinceTemplate* pGoal = pMap->GetProvinceTemplate(iGoal);

    // A province is looked at once: closed the first time any node sees it. So a search makes
    // at most one node a province, and the buffers, kept per thread from search to search,
    // never move a node that a parent link names.
    thread_local std::vector<std::uint8_t> aVisited;
    thread_local std::vector<CPathNode> aNodes;
    thread_local CPriorityQueue<CPathNode> open;
    aVisited.assign(static_cast<std::size_t>(iCount), 0);
    aNodes.clear();
    aNodes.reserve(static_cast<std::size_t>(iCount) + 1);
    open.Clear();
    aVisited[static_cast<std::size_t>(iStart)] = 1;
    aNodes.emplace_back(iStart, CFixedPoint(0), nullptr);
    open.Push(&aNodes.back());

    while (!open.IsEmpty())
    {
        CPathNode* pNode = open.PopMin();
        const std::int32_t iCurrent = pNode->_iProvince;
        const bool bGoal = eVariant == _VARIANT_UNIT_ ? IsGoal(iGoal, iCurrent) : iCurrent == iGoal;
        if (bGoal)
        {
            std::vector<std::int32_t> aFound;
            for (const CPathNode* pStep = pNode; pStep != nullptr; pStep = pStep->_pParent)
                aFound.push_back(pStep->_iProvince);
            aFound.pop_back();
            std::reverse(aFound.begin(), aFound.end());
            aRoute.insert(aRoute.end(), aFound.begin(), aFound.end());
            if (pCost != nullptr)
                *pCost = pNode->_fCost;
            open.Clear();
            return true;
        }
        const CProvinceTemplate* pCurrent = pMap->GetProvinceTemplate(iCurrent);
        if (bNoSteps || (eVariant == _VARIANT_LAND_ && !pCurrent->IsLand()))
            continue;
        for (std::int32_t i = 0; i < pCurrent->GetAdjacencyCount(); ++i)
        {
            const CAdjacency& entry = pCurrent->GetAdjacency(i);
            const std::int32_t iNeighbour = entry._iProvince;
            if (iNeighbour < 0 || iNeighbour >= iCount)
                continue;
            std::uint8_t& bVisited = aVisited[static_cast<std::size_t>(iNeighbour)];
            const CProvinceTemplate* pNeighbour = pMap->GetProvinceTemplate(iNeighbour);
            switch (eVariant)
            {
            case _VARIANT_UNIT_:
                if (!CanStep(iGoal, iCurrent, iNeighbour, entry))
                    continue;
                break;
            case _VARIANT_SEA_:
                if (entry._iKind == CAdjacency::_KIND_IMPASSABLE_)
                    continue;
                if (iNeighbour != iGoal && (pNeighbour->IsLand() || pNeighbour->IsEnclosedSea()))
                    continue;
                break;
            default:
                if (entry._iKind == CAdjacency::_KIND_IMPASSABLE_)
                    continue;
                break;
            }
            if (bVisited != 0)
                continue;
            const CFixedPoint fBorder = pCurrent->GetPathEntry(i).GetCost();
            if (fBorder >= CFixedPoint(0))
            {
                const CIntPoint delta = pGoal->GetCentroid() - pNeighbour->GetCentroid();
                const std::int32_t iRoot = IntegerSquareRoot(delta.x * delta.x + delta.y * delta.y);
                const CFixedPoint fEstimate = CFixedPoint::FromRaw(iRoot * 1250);
                aNodes.emplace_back(iNeighbour, pNode->_fCost + fBorder + fEstimate, pNode);
                open.Push(&aNodes.back());
            }
            bVisited = 1;
        }
    }
    open.Clear();
    return false;
}
