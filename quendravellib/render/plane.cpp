/*
 * Builds planes and measures points against them.
 */
#include "render/plane.h"

CPlane::CPlane() : a(0.0f), b(0.0f), c(0.0f), d(0.0f) {}

CPlane::CPlane(float fA, float fB, float fC, float fD) : a(fA), b(fB), c(fC), d(fD) {}

CPlane CPlane::FromPoints(const CVector3& p1, const CVector3& p2, const CVector3& p3)
{
    const CVector3 normal = (p2 - p1).Cross(p3 - p1).Normalized();
    // d makes p1 satisfy the equation: (0, 0, 2), (1, 0, 2) and (0, 1, 2) give normal (0, 0, 1)
    // and d = -2. The points must not lie on one line.
    return CPlane(normal.x, normal.y, normal.z, -normal.Dot(p1));
}

float CPlane::DotCoord(const CVector3& point) const { return a * point.x + b * point.y + c * point.z + d; }
