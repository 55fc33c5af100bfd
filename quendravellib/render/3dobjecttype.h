// C3DObjectType: the base of the types of the "objectTypes" block, things placed in 3D
// scenes. Its objects are by default a C3DObject that keeps a pointer to its type and hands
// drawing, picking and bounds questions to it. The base's answers: no box or sphere (both
// zero once computed), no effect list, no hit (-1), no height (-1), always in view.
#pragma once

#include <cstdint>

#include "render/objecttype.h"
#include "render/vector3.h"
#include "render/vector4.h"

class CRenderView;

class C3DObjectType : public CObjectType
{
public:
    C3DObjectType();
    ~C3DObjectType() override;

    // Both clear their values and answer 0.
    virtual std::int32_t ComputeBoundingBox();
    virtual std::int32_t ComputeBoundingSphere();
    // A new C3DObject of this type.
    CGraphicsObject* CreateInstance() override;
    // The mesh parts the scene pass batches; null: the object draws itself.
    virtual CEffectList* GetEffects();
    // The distance along the ray (origin and direction in the object's own space) to the
    // first hit, with the point; -1 for none.
    virtual float Pick(float fOriginX, float fOriginY, float fOriginZ, float fDirectionX, float fDirectionY,
                       float fDirectionZ, CVector3* pHit, std::int32_t iMode);
    virtual float GetHeightAt(float fX, float fZ);
    virtual void SetAnimationTime(float fTime);
    virtual CVector4 GetBoundingBoxMax();
    virtual CVector4 GetBoundingBoxMin();
    virtual bool Accepts(std::int32_t iValue);
    virtual bool IsInView(const CMatrix4& world, CRenderView* pView);
    virtual bool HasFrameHierarchy();

protected:
    CVector4 _BoxMin;
    CVector4 _BoxMax;
    CVector4 _SphereCentre;   // x, y and z are used
    float _SphereRadius;
};
