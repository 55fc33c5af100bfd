/*
 * Implements a placed object that leaves drawing, picking, bounds and effects to its type and adds
 * its own world matrix, name, tag and display flags. The type may be null: each method that uses
 * it checks first and then does nothing or returns an empty result. HitTest converts the view ray
 * with GetPickRay before it asks the type.
 */
#include "render/3dobject.h"

#include "render/3dobjecttype.h"
#include "render/meshpart.h"

C3DObject::C3DObject(C3DObjectType* pType) : _pType(pType), _Translucent(false), _DrawOnTop(false) {}

C3DObject::~C3DObject() = default;

void C3DObject::Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float fTime,
                       std::uint16_t iFrame, std::int32_t iUnused)
{
    // The object is updated on each render, even when there is no type to draw.
    Update();
    if (_pType != nullptr)
        _pType->Render(pGraphics, pDevice, pWorld, fTime, iFrame, iUnused);
}

void C3DObject::Prepare(CGraphics*, std::int32_t iValue)
{
    if (_pType != nullptr)
        _pType->UpdateType(0.0f, iValue);
}

CEffectList* C3DObject::GetEffectList() { return _pType != nullptr ? _pType->GetEffects() : nullptr; }

void C3DObject::GetPickRay(const CMatrix4& view, const CVector3& direction, std::int32_t iMode, CVector3& origin,
                           CVector3& objectDirection)
{
    // The inverse of world times view leads from view space straight back into the object's own
    // space.
    CMatrix4 inverse = _WorldMatrix * view;
    inverse.Invert();
    const auto& n = inverse.m;
    if (iMode == 0)
    {
        // The eye is the origin of view space, so its place in the object is the translation row.
        // The direction uses only the upper three rows and is not normalised.
        origin = CVector3(n[3][0], n[3][1], n[3][2]);
        objectDirection = CVector3(direction.x * n[0][0] + direction.y * n[1][0] + direction.z * n[2][0],
                                   direction.x * n[0][1] + direction.y * n[1][1] + direction.z * n[2][1],
                                   direction.x * n[0][2] + direction.y * n[1][2] + direction.z * n[2][2]);
        return;
    }
    // In the other modes the direction argument is a point in view space, hence the w of 1 that
    // applies the translation.
    const CVector4 point = CVector4(direction.x, direction.y, direction.z, 1.0f).Transformed(inverse);
    origin = CVector3(point.x, point.y, point.z);
    // The eye's height: the view's second row (without translation) against its translation.
    const auto& v = view.m;
    // For a view without scaling this is minus the eye's height. With no rotation and a
    // translation of (0, -5, 0) the eye is at height 5, the result is -5 and the ray points
    // straight down; at a height of 0.01 or less it runs along z.
    const float fHeight = v[1][0] * v[3][0] + v[1][1] * v[3][1] + v[1][2] * v[3][2];
    objectDirection = fHeight >= -0.01f ? CVector3(0.0f, 0.0f, 1.0f) : CVector3(0.0f, -1.0f, 0.0f);
}

float C3DObject::HitTest(float, float, const CMatrix4* pView, float fDirectionX, float fDirectionY, float fDirectionZ,
                         CVector3* pHit, std::int32_t iProjection)
{
    // The hit point is left untouched on this path.
    if (_pType == nullptr || pView == nullptr)
        return 0.0f;
    CVector3 origin;
    CVector3 direction;
    GetPickRay(*pView, CVector3(fDirectionX, fDirectionY, fDirectionZ), iProjection, origin, direction);
    return _pType->Pick(origin.x, origin.y, origin.z, direction.x, direction.y, direction.z, pHit, iProjection);
}

CVector4 C3DObject::GetBoundingBoxMax() { return _pType != nullptr ? _pType->GetBoundingBoxMax() : CVector4(); }

CVector4 C3DObject::GetBoundingBoxMin() { return _pType != nullptr ? _pType->GetBoundingBoxMin() : CVector4(); }

bool C3DObject::IsInView(CRenderView* pView)
{
    // The object's own flag is tested first, so a cleared flag spares the type's view test.
    return _InView && _pType != nullptr && _pType->IsInView(_WorldMatrix, pView);
}

void C3DObject::SetMaterialTag(std::int32_t iTag)
{
    _MaterialTag = iTag;
    // The tag is kept in the object even without a list. The list must not hold null parts, as
    // they are used unchecked.
    if (CEffectList* pList = GetEffectList())
        for (CMeshPart* pPart : *pList)
            pPart->SetMaterialTag(iTag);
}

bool C3DObject::SetName(const CString& sName)
{
    _Name = sName;
    return true;
}

const CString& C3DObject::GetName() { return _Name; }

bool C3DObject::IsTranslucent() { return _Translucent; }

void C3DObject::SetTranslucent(bool bTranslucent) { _Translucent = bTranslucent; }

void C3DObject::SetDrawOnTop(bool bOnTop) { _DrawOnTop = bOnTop; }

bool C3DObject::IsDrawnOnTop() { return _DrawOnTop; }
