/*
 * Intersects rays with triangles, bounds point sets and tests volumes against planes, keeping no
 * state between calls. The sphere builds on the box: the box gives the centre, a second pass over
 * the points the radius. Both plane tests stop at the first plane that rejects the volume, so true
 * means only that no single plane did; a volume just outside a corner of the view can still pass.
 */
#include "render/meshmath.h"

#include <algorithm>
#include <cmath>

bool IntersectTriangle(const CVector3& origin, const CVector3& direction, const CVector3& a,
                       const CVector3& b, const CVector3& c, SRayHit& hit)
{
    const CVector3 edge1 = b - a;
    const CVector3 edge2 = c - a;
    const CVector3 p = direction.Cross(edge2);
    const float fDeterminant = edge1.Dot(p);
    // Near zero the ray runs along the triangle's plane or the triangle has no area, and the
    // division below would blow up. The absolute value keeps both faces, as the sign only tells
    // which one is hit.
    if (std::fabs(fDeterminant) < 1e-12f)
        return false;
    const float fInverse = 1.0f / fDeterminant;
    const CVector3 t = origin - a;
    const float fU = t.Dot(p) * fInverse;
    if (fU < 0.0f || fU > 1.0f)
        return false;
    const CVector3 q = t.Cross(edge1);
    const float fV = direction.Dot(q) * fInverse;
    if (fV < 0.0f || fU + fV > 1.0f)
        return false;
    const float fDistance = edge2.Dot(q) * fInverse;
    if (fDistance < 0.0f)
        return false;
    // Written only on success, so what the caller had in hit survives a miss.
    hit._fDistance = fDistance;
    hit._fU = fU;
    hit._fV = fV;
    return true;
}

void ComputeBoundingBox(const CVector3* pPoints, std::size_t iCount, CVector3& minimum, CVector3& maximum)
{
    minimum = CVector3();
    maximum = CVector3();
    if (iCount == 0)
        return;
    // Starting from the first point matters: points at x = 5 and 7 would give a minimum of 0 if
    // the zero box were grown instead.
    minimum = maximum = pPoints[0];
    for (std::size_t i = 1; i < iCount; ++i)
    {
        minimum = CVector3(std::min(minimum.x, pPoints[i].x), std::min(minimum.y, pPoints[i].y),
                           std::min(minimum.z, pPoints[i].z));
        maximum = CVector3(std::max(maximum.x, pPoints[i].x), std::max(maximum.y, pPoints[i].y),
                           std::max(maximum.z, pPoints[i].z));
    }
}

void ComputeBoundingSphere(const CVector3* pPoints, std::size_t iCount, CVector3& centre, float& fRadius)
{
    CVector3 minimum;
    CVector3 maximum;
    ComputeBoundingBox(pPoints, iCount, minimum, maximum);
    centre = (minimum + maximum) * 0.5f;
    fRadius = 0.0f;
    for (std::size_t i = 0; i < iCount; ++i)
        fRadius = std::max(fRadius, (pPoints[i] - centre).Length());
}

bool SphereInPlanes(const CPlane* pPlanes, std::size_t iPlanes, const CVector3& centre, float fRadius)
{
    // The planes need unit normals here, because DotCoord is compared with a length; BoxInPlanes
    // looks only at the sign.
    for (std::size_t i = 0; i < iPlanes; ++i)
        if (pPlanes[i].DotCoord(centre) < -fRadius)
            return false;
    return true;
}

bool BoxInPlanes(const CPlane* pPlanes, std::size_t iPlanes, const CVector3& minimum, const CVector3& maximum)
{
    for (std::size_t i = 0; i < iPlanes; ++i)
    {
        // The corner farthest along the plane's normal is behind only when all are.
        const CVector3 corner(pPlanes[i].a >= 0.0f ? maximum.x : minimum.x, pPlanes[i].b >= 0.0f ? maximum.y : minimum.y,
                              pPlanes[i].c >= 0.0f ? maximum.z : minimum.z);
        if (pPlanes[i].DotCoord(corner) < 0.0f)
            return false;
    }
    return true;
}
