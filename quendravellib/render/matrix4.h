// CMatrix4: a 4 x 4 float matrix stored row by row, the layout the device takes a transform
// in. The conventions are the device's: row vectors (a point is p x M), the translation in
// the fourth row, a child's world matrix = its local matrix x its parent's world matrix,
// left-handed views and perspective projections with depth from 0 to 1; the orthographic
// projection the screens use is the right-handed one, as they were written against it.
//
// The builders give exactly the matrices the screens and cameras expect (the numbers are
// checked in the tests): rotations about one axis, yaw-pitch-roll, scaling, translation,
// look-at, perspective by field of view and the two orthographic projections.
#pragma once

#include "render/vector3.h"
#include "render/vector4.h"

class CMatrix4
{
public:
    // The identity.
    CMatrix4();
    // d on the diagonal, 0 elsewhere: 1 gives the identity, 0 the zero matrix.
    explicit CMatrix4(float fDiagonal);
    CMatrix4(const CMatrix4& other) = default;
    CMatrix4& operator=(const CMatrix4& other) = default;

    bool operator==(const CMatrix4& other) const;
    bool operator!=(const CMatrix4& other) const;
    // This x other.
    CMatrix4 operator*(const CMatrix4& other) const;

    // Fills the four rows in order.
    void FromRows(const CVector4& row0, const CVector4& row1, const CVector4& row2, const CVector4& row3);
    CVector4 GetRow(int iRow) const;
    void SetRow(int iRow, const CVector4& row);
    // The product with a column vector: result[i] = row i . (x, y, z, w).
    CVector4 MultiplyColumn(const CVector4& column) const;
    // The upper-left 3 x 3 part times a 3 x 3 matrix given as nine floats row by row, in
    // place; the fourth row and column stay.
    void MultiplyUpper3x3(const float* pMatrix3x3);
    // x, y and z of one row times a 3 x 3 matrix given as nine floats row by row, in place.
    void MultiplyRow3x3(int iRow, const float* pMatrix3x3);
    // The translation row's x, y, z.
    CVector3 GetTranslation() const;
    void SetTranslation(const CVector3& position);

    // The inverse; false (and the matrix unchanged) when it has none.
    bool Invert();
    CMatrix4 Transposed() const;

    static CMatrix4 Translation(float fX, float fY, float fZ);
    static CMatrix4 Scaling(float fX, float fY, float fZ);
    // Rx(a) = (1, 0, 0), (0, cos a, sin a), (0, -sin a, cos a); Ry and Rz alike.
    static CMatrix4 RotationX(float fAngle);
    static CMatrix4 RotationY(float fAngle);
    static CMatrix4 RotationZ(float fAngle);
    // Roll about z, then pitch about x, then yaw about y.
    static CMatrix4 RotationYawPitchRoll(float fYaw, float fPitch, float fRoll);
    static CMatrix4 LookAtLH(const CVector3& eye, const CVector3& at, const CVector3& up);
    // Vertical field of view in radians; depth 0 at the near plane, 1 at the far plane.
    static CMatrix4 PerspectiveFovLH(float fFieldOfView, float fAspect, float fNear, float fFar);
    static CMatrix4 OrthoRH(float fWidth, float fHeight, float fNear, float fFar);
    static CMatrix4 OrthoLH(float fWidth, float fHeight, float fNear, float fFar);
    static CMatrix4 OrthoOffCenterLH(float fLeft, float fRight, float fBottom, float fTop, float fNear, float fFar);

    float m[4][4];   // m[row][column]
};
