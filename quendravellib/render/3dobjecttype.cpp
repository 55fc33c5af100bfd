/*
 * Gives the neutral answers a 3D type falls back on until a derived type overrides them.
 */
#include "render/3dobjecttype.h"

#include "render/3dobject.h"

C3DObjectType::C3DObjectType() : _SphereRadius(0.0f) {}

C3DObjectType::~C3DObjectType() = default;

std::int32_t C3DObjectType::ComputeBoundingBox()
{
    // The getters return these stored corners, so a derived type that fills them here needs no
    // getters of its own.
    _BoxMin = CVector4();
    _BoxMax = CVector4();
    return 0;
}

std::int32_t C3DObjectType::ComputeBoundingSphere()
{
    _SphereCentre = CVector4();
    _SphereRadius = 0.0f;
    return 0;
}

// The object keeps this type without owning it, so the type has to outlive the objects it makes.
CGraphicsObject* C3DObjectType::CreateInstance() { return new C3DObject(this); }

CEffectList* C3DObjectType::GetEffects() { return nullptr; }

float C3DObjectType::Pick(float, float, float, float, float, float, CVector3*, std::int32_t) { return -1.0f; }

float C3DObjectType::GetHeightAt(float, float) { return -1.0f; }

void C3DObjectType::SetAnimationTime(float) {}

CVector4 C3DObjectType::GetBoundingBoxMax() { return _BoxMax; }

CVector4 C3DObjectType::GetBoundingBoxMin() { return _BoxMin; }

bool C3DObjectType::Accepts(std::int32_t) { return false; }

bool C3DObjectType::IsInView(const CMatrix4&, CRenderView*) { return true; }

bool C3DObjectType::HasFrameHierarchy() { return false; }
