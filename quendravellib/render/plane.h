// CPlane: a plane a x + b y + c z + d = 0 with its normal (a, b, c); a point is on the
// positive side when the sum is above zero.
#pragma once

#include "render/vector3.h"

class CPlane
{
public:
    // All zero.
    CPlane();
    CPlane(float fA, float fB, float fC, float fD);

    // The plane through three points, its normal (p2 - p1) x (p3 - p1) of length 1.
    static CPlane FromPoints(const CVector3& p1, const CVector3& p2, const CVector3& p3);
    // a x + b y + c z + d.
    float DotCoord(const CVector3& point) const;

    float a;
    float b;
    float c;
    float d;
};
