// The graphical map's movement arrows of the selected units: made from the border paths of
// the unit's route, advanced by the day's walk, and removed with their fill kept or not.
#include "maprender/mapunitgraphics.h"

#include <cmath>
#include <cstdlib>

#include "map/provincepath.h"
#include "map/provincetemplate.h"
#include "maprender/arrowsegment.h"
#include "maprender/graphicalmap.h"
#include "maprender/movearrow.h"
#include "military/unit.h"
#include "province/province.h"
#include "render/arrowtype.h"
#include "render/graphics.h"
#include "render/matrix4.h"

namespace
{
    // The sea leg of an army boarding or landing: points at these shares of the way.
    constexpr float SEA_LEG_SHARES[] = {0.0f, 0.15f, 0.5f};
}

// Brings x into the range from 0 up to, but not including, the width by adding or taking whole
// widths: with width 1000, -10 becomes 990 and 1000 becomes 0. A width of 0 or less returns x
// unchanged, since the loops could otherwise run without end.
float CMapUnitGraphics::WrapX(float fX, std::int32_t iWidth)
{
    if (iWidth <= 0)
        return fX;
    const float fWidth = static_cast<float>(iWidth);
    while (fX < 0.0f)
        fX += fWidth;
    while (fX >= fWidth)
        fX -= fWidth;
    return fX;
}

// Undoes the map seam between a leg and the province its segment stands at: a point more than half
// a map from the origin moves by one width. With width 1000 and origin 990, a point at 10 becomes
// 1010, so it lies 20 to the right instead of 980 to the left. The shift is made once per point.
void CMapUnitGraphics::KeepNearOrigin(std::vector<CVector3>& aPoints, float fOriginX, std::int32_t iWidth)
{
    if (iWidth <= 0)
        return;
    const float fWidth = static_cast<float>(iWidth);
    for (CVector3& point : aPoints)
    {
        if (point.x - fOriginX > fWidth * 0.5f)
            point.x -= fWidth;
        else if (fOriginX - point.x > fWidth * 0.5f)
            point.x += fWidth;
    }
}

// Follows the route province by province and takes for each step the border path that the earlier
// province's template holds for that neighbour. It stops at the first step without a neighbour
// entry or with an empty path, so the border legs are an unbroken beginning of the route. _aPoints
// and _aiProvinces grow together and share an index.
CMapUnitGraphics::SLegs CMapUnitGraphics::CollectArrowLegs(const CUnit& unit) const
{
    SLegs legs;
    const CProvince* pPrevious = unit.GetLocation();
    // A route begins with a leg that ends where the unit stands (it leaves on a later day's
    // walk): nothing to draw for it.
    std::int32_t iStandingLegs = 0;
    for (std::int32_t iProvince : unit.GetPath())
    {
        // Holds only while no leg is collected: a later return to the starting province is a real
        // leg and is drawn.
        if (legs._aiProvinces.empty() && pPrevious != nullptr && iProvince == pPrevious->GetId())
        {
            ++iStandingLegs;
            continue;
        }
        const CProvince* pNext = CProvince::FindProvince(iProvince);
        const CProvinceTemplate* pFrom = pPrevious != nullptr ? pPrevious->GetTemplate() : nullptr;
        const std::int32_t iIndex = pFrom != nullptr && pNext != nullptr ? pFrom->FindNeighbour(iProvince) : -1;
        if (iIndex < 0)
            break;
        const CProvincePath& path = pFrom->GetPathEntry(iIndex);
        if (path._aPoints.empty())
            break;
        std::vector<CVector3> aPoints;
        for (const CIntPoint& point : path._aPoints)
            aPoints.emplace_back(static_cast<float>(point.x), 0.0f, static_cast<float>(point.y));
        legs._aPoints.push_back(std::move(aPoints));
        legs._aiProvinces.push_back(iProvince);
        pPrevious = pNext;
    }

    // An army going aboard, or landing from its fleet, walks straight at the destination
    // when the border paths do not lead there.
    const CProvince* pLocation = unit.GetLocation();
    const CProvince* pDestination = unit.GetDestination();
    // Standing legs count as well: a route of four entries, one of them standing, is reached with
    // three legs that end at the destination.
    const bool bReached = !legs._aiProvinces.empty() && pDestination != nullptr
                          && legs._aiProvinces.back() == pDestination->GetId()
                          && static_cast<std::int32_t>(legs._aiProvinces.size()) + iStandingLegs == unit.GetPath().GetCount();
    // Holds when at least one end is not land; between two land provinces no straight leg is
    // added.
    if (unit.IsArmy() && !bReached && pLocation != nullptr && pDestination != nullptr
        && (!pDestination->IsLand() || (!pLocation->IsLand() && pDestination->IsLand())))
    {
        float fFromX = 0.0f, fFromY = 0.0f, fToX = 0.0f, fToY = 0.0f;
        if (unit.GetMapPosition(pLocation, fFromX, fFromY) && unit.GetMapPosition(pDestination, fToX, fToY))
        {
            std::vector<CVector3> aPoints;
            // From x 100 to x 200 the points are 100, 115 and 150, so the drawn leg ends halfway.
            for (float fShare : SEA_LEG_SHARES)
                aPoints.emplace_back(fFromX + (fToX - fFromX) * fShare, 0.0f, fFromY + (fToY - fFromY) * fShare);
            legs._aPoints.push_back(std::move(aPoints));
            legs._aiProvinces.push_back(pDestination->GetId());
        }
    }

    // Heights, from the terrain where the point lies on the map.
    const std::int32_t iWidth = _map.GetMapWidth();
    // Only the height lookup uses the wrapped x. The points keep their own, so a leg that crosses
    // the map's edge is not torn apart.
    for (std::vector<CVector3>& aPoints : legs._aPoints)
        for (CVector3& point : aPoints)
            point.y = _map.GetTerrainHeight(WrapX(point.x, iWidth), point.z);
    return legs;
}

// Replaces the unit's arrow and carries its fill over. The old arrow and the kept fill are taken
// out before the checks below, so a unit that no longer moves ends up with neither.
void CMapUnitGraphics::BuildMoveArrow(CUnit& unit)
{
    // The old arrow's fill, else the fill kept at the last deselection, else the leg's.
    std::int32_t iFill = unit.GetLegPercent();
    const auto itKept = _keptFills.find(&unit);
    if (itKept != _keptFills.end())
    {
        iFill = itKept->second;
        _keptFills.erase(itKept);
    }
    const auto itOld = _arrows.find(&unit);
    if (itOld != _arrows.end())
    {
        iFill = itOld->second._pArrow->GetProgress();
        delete itOld->second._pArrow;
        _arrows.erase(itOld);
    }
    if (!unit.IsMoving() || unit.GetLocation() == nullptr)
        return;
    auto* pType = dynamic_cast<CArrowType*>(_map.GetGraphics().GetObjectType("moveArrow"));
    if (pType == nullptr)
        return;
    const SLegs legs = CollectArrowLegs(unit);
    if (legs._aPoints.empty())
        return;
    // Each leg's segment stands at the centre of the province it leads into.
    std::vector<CVector3> aSteps;
    std::vector<CProvinceGfx*> apRecords;
    for (std::int32_t iProvince : legs._aiProvinces)
    {
        CProvinceGfx* pRecord = _map.GetProvinceGfx(iProvince);
        const CProvince* pProvince = CProvince::FindProvince(iProvince);
        const CProvinceTemplate* pTemplate = pProvince != nullptr ? pProvince->GetTemplate() : nullptr;
        // Stopping here leaves fewer steps than legs. aPieces is then cut to the number of steps,
        // so pieces, steps and records stay matched by index.
        if (pRecord == nullptr || pTemplate == nullptr)
            break;
        const CIntPoint& centre = pTemplate->GetCentre();
        aSteps.emplace_back(static_cast<float>(centre.x), 0.0f, static_cast<float>(centre.y));
        apRecords.push_back(pRecord);
    }
    std::vector<std::vector<CVector3>> aPieces(legs._aPoints.begin(), legs._aPoints.begin() + static_cast<std::ptrdiff_t>(aSteps.size()));
    for (std::size_t i = 0; i < aPieces.size(); ++i)
        KeepNearOrigin(aPieces[i], aSteps[i].x, _map.GetMapWidth());
    auto* pArrow = new CMoveArrow(pType, &_map.GetGraphics(), &_map.GetScene(CGraphicalMap::_ARROW_SCENE_), aPieces, 0,
                                   &_map, aSteps);
    const std::vector<CArrowSegment*>& apSegments = pArrow->GetSegments();
    for (std::size_t i = 0; i < apSegments.size() && i < apRecords.size(); ++i)
    {
        apSegments[i]->SetLocalMatrix(CMatrix4());
        _map.PlaceAtProvinceGfx(*apRecords[i], apSegments[i], false);
    }
    pArrow->AddProgress(CPathArrow::CarriedProgress(iFill));
    pArrow->ShowAll();
    // Finished legs count from 0 again, because the new arrow's route starts at the unit's present
    // location.
    _arrows[&unit] = SArrow{pArrow, 0};
}

// The leg that ends where the unit stands has no piece of the arrow: its walk fills nothing.
bool CMapUnitGraphics::IsStandingLeg(const CUnit& unit)
{
    const CProvince* pNext = unit.GetNextProvince();
    return pNext != nullptr && pNext == unit.GetLocation();
}

// Progress runs over the whole arrow at 100 a leg. With one leg finished, 40 percent of the next
// walked and progress at 120, the target is 140 and 20 is added.
void CMapUnitGraphics::AdvanceMoveArrow(CUnit& unit, std::int32_t iLegPercent, bool bLegDone)
{
    const auto it = _arrows.find(&unit);
    if (it == _arrows.end() || IsStandingLeg(unit))
        return;
    CMoveArrow& arrow = *it->second._pArrow;
    const std::int32_t iProgress = arrow.GetProgress();
    // Fills up to the next full hundred: at 130 it adds 70, at 100 a whole 100. Adding 100 before
    // the remainder keeps it from turning negative for progress down to -100: -40 gives 60, so 40
    // is added.
    if (bLegDone)
        arrow.AddProgress(100 - ((iProgress + 100) % 100));
    else
        arrow.AddProgress(100 * it->second._iFinishedLegs + iLegPercent - iProgress);
}

void CMapUnitGraphics::FinishMoveArrowLeg(CUnit& unit)
{
    const auto it = _arrows.find(&unit);
    if (it == _arrows.end() || IsStandingLeg(unit))
        return;
    it->second._pArrow->HideFirstShown();
    // Moves the base AdvanceMoveArrow measures from: 0 percent of the next leg now lies 100
    // further along.
    ++it->second._iFinishedLegs;
}

// With bKeepFill the progress waits for the next BuildMoveArrow, and a fill kept earlier stays if
// there is no arrow now. Without it the kept fill goes even when no arrow exists, so nothing stays
// under the unit's address.
void CMapUnitGraphics::DeleteMoveArrow(CUnit& unit, bool bKeepFill)
{
    const auto it = _arrows.find(&unit);
    if (it != _arrows.end())
    {
        if (bKeepFill)
            _keptFills[&unit] = it->second._pArrow->GetProgress();
        delete it->second._pArrow;
        _arrows.erase(it);
    }
    if (!bKeepFill)
        _keptFills.erase(&unit);
}

void CMapUnitGraphics::DeleteAllMoveArrows()
{
    // The map holds plain owning pointers, so the arrows are deleted before their entries are
    // cleared.
    for (auto& [pUnit, arrow] : _arrows)
        delete arrow._pArrow;
    _arrows.clear();
    _keptFills.clear();
}

CMoveArrow* CMapUnitGraphics::GetMoveArrow(const CUnit* pUnit) const
{
    // The cast only matches the map's key type; the unit itself is not touched.
    const auto it = _arrows.find(const_cast<CUnit*>(pUnit));
    return it != _arrows.end() ? it->second._pArrow : nullptr;
}

std::int32_t CMapUnitGraphics::GetKeptArrowFill(const CUnit* pUnit) const
{
    const auto it = _keptFills.find(const_cast<CUnit*>(pUnit));
    return it != _keptFills.end() ? it->second : -1;
}
