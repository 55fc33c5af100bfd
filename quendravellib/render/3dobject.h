// C3DObject: the generic object of a 3D type: a transform object that keeps its type (not
// owned) and hands drawing, the effect list, picking and its bounds to it. A hit test
// carries the pick ray from view space into the object's own space first: from the eye for
// a perspective view, and for an orthographic view from the cursor's point straight down
// the object's y axis (along z when the camera stands at or below height 0.01).
#pragma once

#include "foundation/string.h"
#include "render/transformobject.h"

class C3DObjectType;

class C3DObject : public CTransformObject
{
public:
    explicit C3DObject(C3DObjectType* pType);
    ~C3DObject() override;

    // Update, then the type draws with the same arguments.
    void Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float fTime,
                std::uint16_t iFrame, std::int32_t iUnused) override;
    void Prepare(CGraphics* pGraphics, std::int32_t iValue) override;
    CEffectList* GetEffectList() override;
    // 0 without a type; else the type's Pick of the ray in the object's space.
    float HitTest(float fX, float fY, const CMatrix4* pView, float fDirectionX, float fDirectionY, float fDirectionZ,
                  CVector3* pHit, std::int32_t iProjection) override;
    CVector4 GetBoundingBoxMax() override;
    CVector4 GetBoundingBoxMin() override;
    bool IsInView(CRenderView* pView) override;
    // Kept, and handed to every mesh part of the effect list in order.
    void SetMaterialTag(std::int32_t iTag) override;
    bool SetName(const CString& sName) override;
    const CString& GetName() override;
    bool IsTranslucent() override;
    void SetTranslucent(bool bTranslucent) override;
    void SetDrawOnTop(bool bOnTop) override;
    bool IsDrawnOnTop() override;
    C3DObjectType* GetObjectType() const;

    // The origin and direction HitTest hands its type (object space), for the given view
    // matrix, view-space direction and mode.
    void GetPickRay(const CMatrix4& view, const CVector3& direction, std::int32_t iMode, CVector3& origin,
                    CVector3& objectDirection);

private:
    C3DObjectType* _pType;     // not owned
    CString _Name;
    CString _SecondName;       // kept for derived objects
    bool _Translucent;
    bool _DrawOnTop;
};

inline C3DObjectType* C3DObject::GetObjectType() const { return _pType; }
