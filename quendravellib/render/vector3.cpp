/*
 * Arithmetic on three floats, each operation returning a new vector and leaving its operands
 * alone. Normalized builds on Length. TransformCoord and TransformNormal differ in the implied
 * fourth component, 1 or 0, which decides whether the matrix's translation row counts.
 */
#include "render/vector3.h"

#include <cmath>

#include "render/matrix4.h"

CVector3::CVector3() : x(0.0f), y(0.0f), z(0.0f) {}

CVector3::CVector3(float fX, float fY, float fZ) : x(fX), y(fY), z(fZ) {}

CVector3 CVector3::operator+(const CVector3& other) const { return CVector3(x + other.x, y + other.y, z + other.z); }

CVector3 CVector3::operator-(const CVector3& other) const { return CVector3(x - other.x, y - other.y, z - other.z); }

CVector3 CVector3::operator*(float fFactor) const { return CVector3(x * fFactor, y * fFactor, z * fFactor); }

// Exact comparison: two results that differ by rounding alone are unequal.
bool CVector3::operator==(const CVector3& other) const { return x == other.x && y == other.y && z == other.z; }

float CVector3::Dot(const CVector3& other) const { return x * other.x + y * other.y + z * other.z; }

CVector3 CVector3::Cross(const CVector3& other) const
{
    // The order of the operands sets the sign: x axis cross y axis gives (0, 0, 1), the reverse
    // (0, 0, -1).
    return CVector3(y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x);
}

float CVector3::Length() const { return std::sqrt(x * x + y * y + z * z); }

CVector3 CVector3::Normalized() const
{
    const float fLength = Length();
    // Dividing by a length of 0 would give NaN components.
    if (fLength == 0.0f)
        return *this;
    return CVector3(x / fLength, y / fLength, z / fLength);
}

CVector3 CVector3::TransformCoord(const CMatrix4& matrix) const
{
    const float fX = x * matrix.m[0][0] + y * matrix.m[1][0] + z * matrix.m[2][0] + matrix.m[3][0];
    const float fY = x * matrix.m[0][1] + y * matrix.m[1][1] + z * matrix.m[2][1] + matrix.m[3][1];
    const float fZ = x * matrix.m[0][2] + y * matrix.m[1][2] + z * matrix.m[2][2] + matrix.m[3][2];
    const float fW = x * matrix.m[0][3] + y * matrix.m[1][3] + z * matrix.m[2][3] + matrix.m[3][3];
    // With a fourth column of (0, 0, 0, 1) w is 1 and the division changes nothing; a projection
    // gives other values, so (4, 2, 6) with w 2 becomes (2, 1, 3).
    if (fW == 0.0f)
        return CVector3(fX, fY, fZ);
    return CVector3(fX / fW, fY / fW, fZ / fW);
}

CVector3 CVector3::TransformNormal(const CMatrix4& matrix) const
{
    return CVector3(x * matrix.m[0][0] + y * matrix.m[1][0] + z * matrix.m[2][0],
                    x * matrix.m[0][1] + y * matrix.m[1][1] + z * matrix.m[2][1],
                    x * matrix.m[0][2] + y * matrix.m[1][2] + z * matrix.m[2][2]);
}
