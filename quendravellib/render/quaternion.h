// CQuaternion: a rotation as w + x i + y j + z k, of length 1. Its matrix follows the
// device's row-vector convention: the rotation by a about z, (cos a/2, 0, 0, sin a/2), gives
// CMatrix4::RotationZ(a).
#pragma once

#include "render/matrix4.h"

class CQuaternion
{
public:
    // The identity rotation.
    CQuaternion();
    CQuaternion(float fW, float fX, float fY, float fZ);

    // The rotation of the upper 3 x 3 part, which must be a rotation (scale removed).
    static CQuaternion FromRotationMatrix(const CMatrix4& matrix);
    CMatrix4 ToMatrix() const;
    CQuaternion Normalized() const;
    float Dot(const CQuaternion& other) const;
    // The shorter way from a (t = 0) to b (t = 1) at constant speed.
    static CQuaternion Slerp(const CQuaternion& a, const CQuaternion& b, float fT);

    float w;
    float x;
    float y;
    float z;
};

// Scale, rotation and translation of a matrix without shear; M = S x R x T.
void DecomposeMatrix(const CMatrix4& matrix, CVector3& scale, CQuaternion& rotation, CVector3& translation);
CMatrix4 ComposeMatrix(const CVector3& scale, const CQuaternion& rotation, const CVector3& translation);
