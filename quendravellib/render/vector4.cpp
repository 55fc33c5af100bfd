/*
 * Four-component arithmetic in which w is treated like the other components. Transform is
 * Transformed assigned back, so both share one product loop.
 */
#include "render/vector4.h"

#include "render/matrix4.h"

CVector4::CVector4() : x(0.0f), y(0.0f), z(0.0f), w(0.0f) {}

CVector4::CVector4(float fX, float fY, float fZ, float fW) : x(fX), y(fY), z(fZ), w(fW) {}

bool CVector4::operator==(const CVector4& other) const
{
    return x == other.x && y == other.y && z == other.z && w == other.w;
}

// The product is complete before the assignment, so no component is overwritten while it is still
// needed.
void CVector4::Transform(const CMatrix4& matrix) { *this = Transformed(matrix); }

CVector4 CVector4::Transformed(const CMatrix4& matrix) const
{
    const float a[4] = {x, y, z, w};
    float result[4];
    for (int j = 0; j < 4; ++j)
        result[j] = a[0] * matrix.m[0][j] + a[1] * matrix.m[1][j] + a[2] * matrix.m[2][j] + a[3] * matrix.m[3][j];
    return CVector4(result[0], result[1], result[2], result[3]);
}

// w is scaled too: (1, 2, 3, 1) times 2 gives (2, 4, 6, 2).
CVector4 CVector4::Scaled(float fFactor) const { return CVector4(x * fFactor, y * fFactor, z * fFactor, w * fFactor); }
