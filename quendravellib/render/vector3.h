// CVector3: three floats x, y, z, laid out as the device expects a position or a direction.
// Transformations follow the row-vector convention of the device: a point is p x M, the
// translation is the fourth row of M.
#pragma once

class CMatrix4;

class CVector3
{
public:
    // Zero.
    CVector3();
    CVector3(float fX, float fY, float fZ);

    CVector3 operator+(const CVector3& other) const;
    CVector3 operator-(const CVector3& other) const;
    CVector3 operator*(float fFactor) const;
    bool operator==(const CVector3& other) const;

    float Dot(const CVector3& other) const;
    CVector3 Cross(const CVector3& other) const;
    float Length() const;
    // The vector of length 1 in the same direction; the zero vector stays zero.
    CVector3 Normalized() const;

    // (x, y, z, 1) x M, divided by the resulting w (a w of 0 leaves the undivided values).
    CVector3 TransformCoord(const CMatrix4& matrix) const;
    // (x, y, z, 0) x M: a direction, the translation ignored.
    CVector3 TransformNormal(const CMatrix4& matrix) const;

    float x;
    float y;
    float z;
};
