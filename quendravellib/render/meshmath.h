// The geometry the meshes are tested with: rays against triangles, bounds of point sets and
// the six planes of a view volume against spheres and boxes. A box or sphere is inside a
// volume of planes when it is on or in front of (the positive side of) every plane.
#pragma once

#include <cstddef>

#include "render/plane.h"
#include "render/vector3.h"

struct SRayHit
{
    float _fDistance = 0.0f;   // along the direction, in its lengths
    float _fU = 0.0f;          // barycentric weights of the second and third corners
    float _fV = 0.0f;
};

// The ray origin + t direction (t >= 0) against the triangle a, b, c, both faces; false for
// a miss or a ray in the triangle's plane.
bool IntersectTriangle(const CVector3& origin, const CVector3& direction, const CVector3& a,
                       const CVector3& b, const CVector3& c, SRayHit& hit);

// The smallest box of the points; both zero for no point.
void ComputeBoundingBox(const CVector3* pPoints, std::size_t iCount, CVector3& minimum, CVector3& maximum);
// A sphere about the box centre that holds every point; zero for no point.
void ComputeBoundingSphere(const CVector3* pPoints, std::size_t iCount, CVector3& centre, float& fRadius);

// False when the sphere lies wholly behind one of the planes.
bool SphereInPlanes(const CPlane* pPlanes, std::size_t iPlanes, const CVector3& centre, float fRadius);
// False when all eight corners of the box lie behind one of the planes.
bool BoxInPlanes(const CPlane* pPlanes, std::size_t iPlanes, const CVector3& minimum, const CVector3& maximum);
