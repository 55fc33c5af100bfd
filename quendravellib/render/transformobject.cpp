/*
 * Keeps an object's local and world matrices and edits them in place. Translate, SetRotation,
 * SetScale and Transform multiply onto the current local matrix, so their effect builds up with
 * each call. SetRotationX, SetRotationY and SetRotationZ go through SetOrientation and replace the
 * orientation rows instead. The world matrix is separate state: the local setters leave it as it
 * was.
 */
#include "render/transformobject.h"

// _MaterialTag is inherited, so it cannot stand in the initializer list and is set in the body.
CTransformObject::CTransformObject() : _Scale(1.0f) { _MaterialTag = 0; }

CTransformObject::~CTransformObject() = default;

void CTransformObject::Translate(const CVector3& offset)
{
    for (int i = 0; i < 4; ++i)
    {
        // A row with w 0, as an orientation row normally has, stays unchanged; the translation row
        // with w 1 takes the full offset: (5, 0, 0, 1) moved by (2, 0, 0) gives (7, 0, 0, 1).
        const float fW = _LocalMatrix.m[i][3];
        _LocalMatrix.m[i][0] += fW * offset.x;
        _LocalMatrix.m[i][1] += fW * offset.y;
        _LocalMatrix.m[i][2] += fW * offset.z;
    }
}

void CTransformObject::SetRotation(float fX, float fY, float fZ)
{
    for (const CMatrix4& rotation : {CMatrix4::RotationX(fX), CMatrix4::RotationY(fY), CMatrix4::RotationZ(fZ)})
    {
        const float a3x3[9] = {rotation.m[0][0], rotation.m[0][1], rotation.m[0][2], rotation.m[1][0], rotation.m[1][1],
                               rotation.m[1][2], rotation.m[2][0], rotation.m[2][1], rotation.m[2][2]};
        _LocalMatrix.MultiplyUpper3x3(a3x3);
    }
}

void CTransformObject::SetOrientation(const CMatrix4& rotation, float fScale)
{
    // The fourth column is copied unscaled, and x, y and z of the translation row are not touched,
    // so the object turns in place.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j)
            _LocalMatrix.m[i][j] = rotation.m[i][j] * (j < 3 ? fScale : 1.0f);
    _LocalMatrix.m[3][3] = 1.0f;
}

void CTransformObject::SetRotationX(float fAngle) { SetOrientation(CMatrix4::RotationX(fAngle), 1.0f); }

void CTransformObject::SetRotationY(float fAngle) { SetOrientation(CMatrix4::RotationY(fAngle), _Scale); }

void CTransformObject::SetRotationZ(float fAngle) { SetOrientation(CMatrix4::RotationZ(fAngle), 1.0f); }

void CTransformObject::SetScale(float fScale)
{
    _Scale = fScale;
    // With the scaling on the left, rows 0 to 2 are multiplied and row 3 is not, so the position
    // stays.
    _LocalMatrix = CMatrix4::Scaling(fScale, fScale, fScale) * _LocalMatrix;
}

float CTransformObject::GetScale() { return _Scale; }

void CTransformObject::SetLocalMatrix(const CMatrix4& matrix) { _LocalMatrix = matrix; }

void CTransformObject::ResetTransform(float fX, float fY, float fZ, const CVector3& position)
{
    // SetRotation multiplies onto what is there, so the old orientation must be gone first.
    _LocalMatrix = CMatrix4();
    SetRotation(fX, fY, fZ);
    Translate(position);
}

void CTransformObject::Transform(const CMatrix4& matrix) { _LocalMatrix = _LocalMatrix * matrix; }

const CMatrix4* CTransformObject::GetLocalMatrix() { return &_LocalMatrix; }

const CMatrix4* CTransformObject::GetWorldMatrix() { return &_WorldMatrix; }

void CTransformObject::SetWorldMatrix(const CMatrix4& matrix) { _WorldMatrix = matrix; }

void CTransformObject::UpdateWorldMatrix() { CBasicGraphicsObject::UpdateWorldMatrix(); }

std::int32_t CTransformObject::GetMaterialTag() { return _MaterialTag; }

void CTransformObject::SetMaterialTag(std::int32_t iTag) { _MaterialTag = iTag; }

void CTransformObject::SetLocalPosition(const CVector3& position)
{
    _LocalMatrix.SetTranslation(position);
    _LocalMatrix.m[3][3] = 1.0f;
}

void CTransformObject::SetWorldPosition3(const CVector3& position)
{
    _WorldMatrix.SetTranslation(position);
    _WorldMatrix.m[3][3] = 1.0f;
}
