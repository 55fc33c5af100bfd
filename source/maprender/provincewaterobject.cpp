/*
 * Places a sea zone's object on the map and counts the living ones, up in the constructor and down
 * in the destructor.
 */
#include "maprender/provincewaterobject.h"

CProvinceWaterObject::CProvinceWaterObject(CObjectType* pType, CGraphics* pGraphics, const CIntPoint& position,
                                           std::int32_t iProvinceId)
    : CProvinceObject(pType, pGraphics, position, iProvinceId)
{
    SetLocalPosition(CVector3(static_cast<float>(position.x), 0.3f, static_cast<float>(position.y)));
    // Has to follow the positioning: the world matrix is then usable before any update pass has
    // run.
    _WorldMatrix = _LocalMatrix;
    ++s_iInstances;
}

CProvinceWaterObject::~CProvinceWaterObject() { --s_iInstances; }

std::int32_t CProvinceWaterObject::GetInstanceCount() { return s_iInstances; }

bool CProvinceWaterObject::IsInView(CRenderView*) { return _InView; }
