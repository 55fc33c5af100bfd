// CTransformObject: a graphics object with a place in 3D space: a local matrix relative to
// its parent, a world matrix and a scale. Scenes hang their objects under one; cameras, 3D
// objects, unit models and effects derive from it. A child's world matrix is its local
// matrix x its parent's world matrix (row vectors, translation in the fourth row).
#pragma once

#include "render/basicgraphicsobject.h"

class CTransformObject : public CBasicGraphicsObject
{
public:
    CTransformObject();
    ~CTransformObject() override;

    // local = local x T(v): every row (x, y, z, w) becomes (x + w vx, y + w vy, z + w vz, w).
    void Translate(const CVector3& offset) override;
    // The orientation rows times Rx(x), then Ry(y), then Rz(z); the translation stays.
    void SetRotation(float fX, float fY, float fZ) override;
    // Orientation rows Rx(a), without scale.
    void SetRotationX(float fAngle) override;
    // Orientation rows Ry(a) times the scale.
    void SetRotationY(float fAngle) override;
    // Orientation rows Rz(a), without scale.
    void SetRotationZ(float fAngle) override;
    // Scale = s; the orientation rows are multiplied by s, so that successive calls multiply.
    void SetScale(float fScale) override;
    float GetScale() override;
    void SetLocalMatrix(const CMatrix4& matrix) override;
    // Identity, then SetRotation, then Translate.
    void ResetTransform(float fX, float fY, float fZ, const CVector3& position) override;
    // local = local x m.
    void Transform(const CMatrix4& matrix) override;
    const CMatrix4* GetLocalMatrix() override;
    const CMatrix4* GetWorldMatrix() override;
    void SetWorldMatrix(const CMatrix4& matrix) override;
    void UpdateWorldMatrix() override;
    std::int32_t GetMaterialTag() override;
    void SetMaterialTag(std::int32_t iTag) override;
    // The translation row becomes (x, y, z, 1).
    virtual void SetLocalPosition(const CVector3& position);
    // The world matrix's translation row becomes (x, y, z, 1).
    void SetWorldPosition3(const CVector3& position);

protected:
    // Rows 0 to 2 become the given rotation's, w of the translation 1.
    void SetOrientation(const CMatrix4& rotation, float fScale);

    CMatrix4 _LocalMatrix;   // orientation and scale in rows 0 to 2, translation in row 3
    CMatrix4 _WorldMatrix;   // last computed or set
    float _Scale;            // last SetScale
};
