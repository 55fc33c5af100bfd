// CProvinceType ("provinceType") and CProvinceWaterType ("provinceWaterType"): the .gfx types
// the map's province objects are made from, under the names "Provinces" (land) and
// "ProvinceWater" (sea zones). Both read only the keys every object type has.
//
// CreateProvinceObject and CreateProvinceWaterObject make one object of a type found by its
// exact name and add it to the scene, as the game's graphics object does for the map; an
// unknown name, or a name of another kind of type, gives null with a line on the Error
// channel. AddProvinceTypeMakers puts both keywords into the graphics object's type factory;
// the program calls it before the .gfx files are read.
#pragma once

#include <cstdint>
#include <vector>

#include "map/intpoint.h"
#include "render/objecttype.h"

class CGraphics;
class CProvinceMesh;
class CProvinceWaterObject;
class CScene;

class CProvinceType : public CObjectType
{
public:
    explicit CProvinceType(CGraphics* pGraphics);
    ~CProvinceType() override;

    // The values go to the mesh as they are (CProvinceMesh's constructor).
    CProvinceMesh* CreateProvinceMesh(const std::vector<CIntPoint>& aCells, const CIntPoint& origin,
                                      const std::vector<float>& aHeights, std::int32_t iRowLength,
                                      std::int32_t iProvinceId, std::int32_t iValue);

private:
    CGraphics* _pGraphics;   // not owned
};

class CProvinceWaterType : public CObjectType
{
public:
    explicit CProvinceWaterType(CGraphics* pGraphics);
    ~CProvinceWaterType() override;

    CProvinceWaterObject* CreateWaterObject(const CIntPoint& position, std::int32_t iProvinceId);

private:
    CGraphics* _pGraphics;   // not owned
};

void AddProvinceTypeMakers(CGraphics& graphics);
CProvinceMesh* CreateProvinceObject(CGraphics& graphics, const CString& sTypeName, CScene* pScene,
                                    const std::vector<CIntPoint>& aCells, const CIntPoint& origin,
                                    const std::vector<float>& aHeights, std::int32_t iRowLength,
                                    std::int32_t iProvinceId, std::int32_t iValue);
CProvinceWaterObject* CreateProvinceWaterObject(CGraphics& graphics, const CString& sTypeName, CScene* pScene,
                                                const CIntPoint& position, std::int32_t iProvinceId);
