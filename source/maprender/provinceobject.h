// CProvinceObject: the base of the 3D objects that stand for one province on the map (the
// picking mesh of a land province, the water object of a sea zone). It keeps the type it was
// made from, the graphics object, the province's origin pixel and its id. Everything placed
// on the province (cities, flags, texts, unit models) hangs below it as a child.
//
// The object's in-view flag is the flag the map's update pass enables and culls with: a
// province is drawn and picked only while it is set.
#pragma once

#include <cstdint>

#include "map/intpoint.h"
#include "render/transformobject.h"

class CGraphics;
class CObjectType;

class CProvinceObject : public CTransformObject
{
public:
    CProvinceObject(CObjectType* pType, CGraphics* pGraphics, const CIntPoint& origin, std::int32_t iProvinceId);
    ~CProvinceObject() override;

    CObjectType* GetType() const;
    CGraphics* GetGraphics() const;
    CIntPoint GetOrigin() const;
    std::int32_t GetProvinceId() const;

private:
    CObjectType* _pType;          // not owned
    CGraphics* _pGraphics;        // not owned
    CIntPoint _origin;            // map pixel the object stands on
    std::int32_t _iProvinceId;
};

inline CObjectType* CProvinceObject::GetType() const { return _pType; }
inline CGraphics* CProvinceObject::GetGraphics() const { return _pGraphics; }
inline CIntPoint CProvinceObject::GetOrigin() const { return _origin; }
inline std::int32_t CProvinceObject::GetProvinceId() const { return _iProvinceId; }
