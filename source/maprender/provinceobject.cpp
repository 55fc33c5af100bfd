/*
 * Stores what identifies a province's object on the map; the two pointers are kept but not deleted
 * here.
 */
#include "maprender/provinceobject.h"

CProvinceObject::CProvinceObject(CObjectType* pType, CGraphics* pGraphics, const CIntPoint& origin,
                                 std::int32_t iProvinceId)
    : _pType(pType), _pGraphics(pGraphics), _origin(origin), _iProvinceId(iProvinceId)
{
}

CProvinceObject::~CProvinceObject() = default;
