/*
 * Builds a province's surface from its pixels, one square of two triangles each, widened by a
 * fringe over neighbouring water. BuildMesh runs once in the constructor and stores the cells with
 * their corner heights and a bounding sphere; triangles are not kept but derived by CellTriangles
 * whenever they are needed. Picking and visibility both rely on that sphere, which is in mesh
 * space, and on the world matrix that places it. The visibility test also sets the flag that Pick
 * checks first.
 */
#include "maprender/provincemesh.h"

#include <algorithm>
#include <cmath>

#include "map/map.h"
#include "map/terrain.h"
#include "render/meshmath.h"
#include "render/renderdevice.h"
#include "render/renderview.h"

namespace
{
// Off the map counts as water (a fringe may reach the edge), columns wrap.
bool IsWaterPixel(const CMapLogic* pMap, std::int32_t iX, std::int32_t iY)
{
    if (pMap == nullptr)
        return false;
    const std::int32_t iWidth = pMap->GetWidth();
    if (iY < 0 || iY >= pMap->GetHeight() || iWidth <= 0)
        return true;
    // The remainder keeps the sign in C++, so the width is added before the second one: with width
    // 100, -1 becomes 99.
    iX = ((iX % iWidth) + iWidth) % iWidth;
    const CTerrain* pTerrain = pMap->GetTerrainAt(CIntPoint(iX, iY));
    return pTerrain != nullptr && pTerrain->IsWater();
}

// A corner of the grid: columns wrap (column -1 is column W - 1), rows outside are 0.
float GridHeight(const std::vector<float>& aHeights, std::int32_t iRowLength, std::int32_t iI, std::int32_t iJ)
{
    // A row holds one corner more than the map has columns, so a shorter row would make the width
    // 0 or less and break the remainder below.
    if (iRowLength < 2)
        return 0.0f;
    const std::int32_t iRows = static_cast<std::int32_t>(aHeights.size() / static_cast<std::size_t>(iRowLength));
    const std::int32_t iWidth = iRowLength - 1;
    if (iJ < 0 || iJ >= iRows)
        return 0.0f;
    iI = ((iI % iWidth) + iWidth) % iWidth;
    return aHeights[static_cast<std::size_t>(iJ) * static_cast<std::size_t>(iRowLength) + static_cast<std::size_t>(iI)];
}
}

// The world matrix starts equal to the local one, so the mesh can be tested and picked before it
// is placed relative to a camera.
CProvinceMesh::CProvinceMesh(CObjectType* pType, CGraphics* pGraphics, const std::vector<CIntPoint>& aCells,
                             const CIntPoint& origin, const std::vector<float>& aHeights, std::int32_t iRowLength,
                             std::int32_t iProvinceId, std::int32_t)
    : CProvinceObject(pType, pGraphics, origin, iProvinceId), _fBoundingRadius(0.0f)
{
    BuildMesh(aCells, aHeights, iRowLength);
    SetLocalPosition(CVector3(static_cast<float>(origin.x), 0.0f, static_cast<float>(origin.y)));
    _WorldMatrix = _LocalMatrix;
}

CProvinceMesh::~CProvinceMesh() = default;

void CProvinceMesh::BuildMesh(const std::vector<CIntPoint>& aCells, const std::vector<float>& aHeights,
                              std::int32_t iRowLength)
{
    const CMapLogic* pMap = GetMapLogic();
    const CIntPoint origin = GetOrigin();
    std::vector<CIntPoint> aFringe;
    for (const CIntPoint& cell : aCells)
    {
        // The third number is a bit for the side: 1 and 2 for x + 1 and x - 1, 4 and 8 for y + 1
        // and y - 1.
        static const std::int32_t s_aiSides[4][3] = {{1, 0, 1}, {-1, 0, 2}, {0, 1, 4}, {0, -1, 8}};
        std::int32_t iBits = 0;
        for (const auto& side : s_aiSides)
        {
            const CIntPoint neighbour(cell.x + side[0], cell.y + side[1]);
            if (IsWaterPixel(pMap, origin.x + neighbour.x, origin.y + neighbour.y))
            {
                // Two cells beside the same water pixel both add it; duplicates are kept and count
                // in the sphere's mean as well.
                aFringe.push_back(neighbour);
                iBits |= side[2];
            }
        }
        // A diagonal is added when both sides next to it were water; it is not tested itself.
        static const std::int32_t s_aiDiagonals[4][3] = {{1, 1, 1 | 4}, {-1, 1, 2 | 4}, {1, -1, 1 | 8}, {-1, -1, 2 | 8}};
        // Water at x + 1 and y + 1 gives bits 1 | 4 = 5, so the cell at (1, 1) closes the corner
        // between them.
        for (const auto& diagonal : s_aiDiagonals)
            if ((iBits & diagonal[2]) == diagonal[2])
                aFringe.emplace_back(cell.x + diagonal[0], cell.y + diagonal[1]);
    }
    // The province's own cells go last, after the fringe, and so are drawn after it.
    aFringe.insert(aFringe.end(), aCells.begin(), aCells.end());

    _aCells.reserve(aFringe.size());
    for (const CIntPoint& cell : aFringe)
    {
        const std::int32_t iX = origin.x + cell.x;
        const std::int32_t iY = origin.y + cell.y;
        // Corner heights are looked up by map position while x and z stay relative to the origin.
        // The order must match CellTriangles: lower x and y first, then higher x, then higher y,
        // then both.
        _aCells.push_back(SCell{static_cast<float>(cell.x), static_cast<float>(cell.y),
                                GridHeight(aHeights, iRowLength, iX - 1, iY - 1),
                                GridHeight(aHeights, iRowLength, iX, iY - 1),
                                GridHeight(aHeights, iRowLength, iX - 1, iY),
                                GridHeight(aHeights, iRowLength, iX, iY)});
    }

    // The sphere about the mean of the vertices, reaching the farthest one.
    if (_aCells.empty())
        return;
    double fSumX = 0.0, fSumY = 0.0, fSumZ = 0.0;
    CVector3 aCorners[6];
    for (const SCell& cell : _aCells)
    {
        CellTriangles(cell, aCorners);
        for (const CVector3& vertex : aCorners)
        {
            fSumX += vertex.x;
            fSumY += vertex.y;
            fSumZ += vertex.z;
        }
    }
    const double fCount = static_cast<double>(_aCells.size() * 6);
    _boundingCentre = CVector3(static_cast<float>(fSumX / fCount), static_cast<float>(fSumY / fCount),
                               static_cast<float>(fSumZ / fCount));
    for (const SCell& cell : _aCells)
    {
        CellTriangles(cell, aCorners);
        for (const CVector3& vertex : aCorners)
            _fBoundingRadius = std::max(_fBoundingRadius, (vertex - _boundingCentre).Length());
    }
}

// Writes six vertices, so pOut needs room for them. The square reaches half a unit around the cell
// and is split along b to c: for cell (3, 5), a lies at (2.5, 4.5) and d at (3.5, 5.5).
void CProvinceMesh::CellTriangles(const SCell& cell, CVector3* pOut)
{
    const CVector3 a(cell.x - 0.5f, cell.fA, cell.z - 0.5f);
    const CVector3 b(cell.x + 0.5f, cell.fB, cell.z - 0.5f);
    const CVector3 c(cell.x - 0.5f, cell.fC, cell.z + 0.5f);
    const CVector3 d(cell.x + 0.5f, cell.fD, cell.z + 0.5f);
    pOut[0] = a;
    pOut[1] = b;
    pOut[2] = c;
    pOut[3] = b;
    pOut[4] = d;
    pOut[5] = c;
}

std::vector<CVector3> CProvinceMesh::GetTriangleVertices() const
{
    std::vector<CVector3> aVertices(_aCells.size() * 6);
    for (std::size_t i = 0; i < _aCells.size(); ++i)
        CellTriangles(_aCells[i], &aVertices[i * 6]);
    return aVertices;
}

// Works in mesh space and returns the smallest hit distance, or -1 for no hit.
float CProvinceMesh::RayPick(const CVector3& origin, const CVector3& direction) const
{
    // A ray that misses the bounding sphere misses every cell (a little slack for rounding).
    const float fRadius = _fBoundingRadius * 1.001f + 0.01f;
    const CVector3 toCentre = origin - _boundingCentre;
    const float fA = direction.Dot(direction);
    const float fB = toCentre.Dot(direction);
    const float fC = toCentre.Dot(toCentre) - fRadius * fRadius;
    // Rejects a zero direction, a line that passes the sphere (negative discriminant), and an
    // origin outside with the sphere behind it. Ten units from the centre of a sphere of radius 2
    // and heading away, fC is 96 and fB positive.
    if (fA <= 0.0f || fB * fB - fA * fC < 0.0f || (fC > 0.0f && fB > 0.0f))
        return -1.0f;

    float fNearest = -1.0f;
    CVector3 aCorners[6];
    for (const SCell& cell : _aCells)
    {
        CellTriangles(cell, aCorners);
        for (int t = 0; t < 2; ++t)
        {
            SRayHit hit;
            if (IntersectTriangle(origin, direction, aCorners[t * 3], aCorners[t * 3 + 1], aCorners[t * 3 + 2], hit)
                && (fNearest < 0.0f || hit._fDistance < fNearest))
                fNearest = hit._fDistance;
        }
    }
    return fNearest;
}

float CProvinceMesh::Pick(const CMatrix4& view, const CVector3& direction)
{
    if (!_InView)
        return -1.0f;
    // The inverse takes view space to mesh space: its translation is the eye, and the direction is
    // turned without being moved. A matrix that cannot be inverted counts as a miss.
    CMatrix4 inverse = _WorldMatrix * view;
    if (!inverse.Invert())
        return -1.0f;
    return RayPick(inverse.GetTranslation(), direction.TransformNormal(inverse));
}

float CProvinceMesh::HitTest(float, float, const CMatrix4* pView, float fDirectionX, float fDirectionY,
                             float fDirectionZ, CVector3*, std::int32_t)
{
    if (pView == nullptr)
        return -1.0f;
    return Pick(*pView, CVector3(fDirectionX, fDirectionY, fDirectionZ));
}

// Expects six planes whose positive side faces inwards. The radius is used unscaled, so the world
// matrix must not enlarge the mesh. A sphere outside near a frustum corner may still pass.
bool CProvinceMesh::UpdateVisibility(const CPlane* pFrustum)
{
    const CVector3 centre = _boundingCentre.TransformCoord(_WorldMatrix);
    _InView = true;
    for (int i = 0; i < 6; ++i)
        if (pFrustum[i].DotCoord(centre) < -_fBoundingRadius)
        {
            _InView = false;
            break;
        }
    return _InView;
}

bool CProvinceMesh::IsInView(CRenderView* pView)
{
    // Without a view there is nothing to test against, so the last answer stands.
    if (pView == nullptr)
        return _InView;
    CPlane aFrustum[6];
    for (int i = 0; i < 6; ++i)
        aFrustum[i] = pView->GetFrustumPlane(i);
    return UpdateVisibility(aFrustum);
}

// Rebuilds the vertices on each call and sets no matrix, so the transform set on the device
// beforehand applies. Ten cells give 60 vertices, drawn as 20 triangles.
void CProvinceMesh::Draw(CRenderDevice& device) const
{
    const std::vector<CVector3> aVertices = GetTriangleVertices();
    if (aVertices.empty())
        return;
    device.SetFVF(_FVF_XYZ_);
    device.DrawPrimitiveUP(_PT_TRIANGLELIST_, static_cast<std::uint32_t>(aVertices.size() / 3), aVertices.data(),
                           sizeof(CVector3));
}
