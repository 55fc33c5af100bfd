// CProvinceMesh: the invisible ground mesh of one land province, made for picking: one cell
// of two triangles per pixel of the province, lying on the drawn terrain (the corner heights
// of the map cache, a cell spanning its pixel +-0.5 as the terrain quads do), with the water
// pixels next to the coast added ahead of the province's own so that a click just off the
// shore still finds the province. It also gives the province a bounding sphere for culling.
//
// Promises:
// - the mesh is a triangle list kept on the processor, any size (no 16-bit limit); a cell is
//   x - 0.5 .. x + 0.5 by z - 0.5 .. z + 0.5 around its pixel, relative to the origin;
// - Pick answers the nearest hit along the view ray, in units of the direction it is given,
//   and exactly -1.0 when the ray misses or the object is culled (its in-view flag clear);
// - a water pixel next to several cells is added once per such cell (the fringe is not
//   de-duplicated); corner heights outside the grid are 0, columns wrap east to west.
// The geometry never changes after construction. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "maprender/provinceobject.h"
#include "render/vector3.h"

class CPlane;
class CRenderDevice;
class CRenderView;

class CProvinceMesh : public CProvinceObject
{
public:
    // Cells are the province's pixels relative to the origin; the heights are the map cache's
    // corner grid, rows of iRowLength floats (map width + 1). The last value is not used.
    CProvinceMesh(CObjectType* pType, CGraphics* pGraphics, const std::vector<CIntPoint>& aCells,
                  const CIntPoint& origin, const std::vector<float>& aHeights, std::int32_t iRowLength,
                  std::int32_t iProvinceId, std::int32_t iUnused);
    ~CProvinceMesh() override;

    // The pick ray in view space (the direction, not normalised) against the mesh.
    float Pick(const CMatrix4& view, const CVector3& direction);
    // The ray in the mesh's own space; the nearest hit, -1.0 for none.
    float RayPick(const CVector3& origin, const CVector3& direction) const;
    // The bounding sphere, moved by the world matrix, against six planes (positive inside);
    // the answer becomes the in-view flag.
    bool UpdateVisibility(const CPlane* pFrustum);
    // The triangles with whatever states the caller set (position-only vertices).
    void Draw(CRenderDevice& device) const;
    bool HasMesh() const;

    // The graphics object's pick and view tests.
    float HitTest(float fX, float fY, const CMatrix4* pView, float fDirectionX, float fDirectionY, float fDirectionZ,
                  CVector3* pHit, std::int32_t iProjection) override;
    bool IsInView(CRenderView* pView) override;

    // Six positions per cell, in cell order: the triangle list the mesh draws and picks.
    std::vector<CVector3> GetTriangleVertices() const;
    std::int32_t GetCellCount() const;
    const CVector3& GetBoundingCentre() const;
    float GetBoundingRadius() const;

private:
    struct SCell
    {
        float x;        // the pixel's centre, relative to the origin
        float z;
        float fA;       // corner heights: -x -z, +x -z, -x +z, +x +z
        float fB;
        float fC;
        float fD;
    };

    void BuildMesh(const std::vector<CIntPoint>& aCells, const std::vector<float>& aHeights,
                   std::int32_t iRowLength);
    // The six corners of a cell, two triangles.
    static void CellTriangles(const SCell& cell, CVector3* pOut);

    std::vector<SCell> _aCells;     // the water fringe first, then the province's pixels
    CVector3 _boundingCentre;       // local space
    float _fBoundingRadius;
};

inline bool CProvinceMesh::HasMesh() const { return true; }
inline std::int32_t CProvinceMesh::GetCellCount() const { return static_cast<std::int32_t>(_aCells.size()); }
inline const CVector3& CProvinceMesh::GetBoundingCentre() const { return _boundingCentre; }
inline float CProvinceMesh::GetBoundingRadius() const { return _fBoundingRadius; }
