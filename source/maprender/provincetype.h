// CProvinceType ("provinceType") and CProvinceWaterType ("provinceWaterType"): the .gfx types
// the map's province objects are made from, under the names "Provinces" (land) and
// "ProvinceWater" (sea zones). Both read only the keys every object type has. The water type
// owns one flat square of 20 x 20 units, 0.35 above its object's origin, which it draws for
// its objects; it lives between Load and Unload and survives a device reset.
//
// CreateProvinceObject and CreateProvinceWaterObject make one object of a type found by its
// exact name and add it to the scene, as the game's graphics object does for the map; an
// unknown name, or a name of another kind of type, gives null with a line on the Error
// channel. AddProvinceTypeMakers puts both keywords into an engine graphics object's type
// factory (the game's own graphics object makes both itself), before the .gfx files are read.
#pragma once

#include <cstdint>
#include <vector>

#include "map/intpoint.h"
#include "maprender/geometrybuffer.h"
#include "render/3dobjecttype.h"

class CGraphics;
class CProvinceMesh;
class CProvinceWaterObject;
class CScene;

class CProvinceType : public C3DObjectType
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

class CProvinceWaterType : public C3DObjectType
{
public:
    // A corner of the square: a position only.
    struct SVertex
    {
        float x, y, z;
    };

    explicit CProvinceWaterType(CGraphics* pGraphics);
    ~CProvinceWaterType() override;

    void Load(CGraphics* pGraphics) override;
    void Unload(CGraphics* pGraphics) override;
    // The square's two triangles with the device and the states set now.
    void Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float fTime,
                std::uint16_t iFrame, std::int32_t iValue) override;
    // The corners (-10, 0.35, -10), (-10, 0.35, 10), (10, 0.35, 10), (10, 0.35, -10) and the
    // indices 0, 1, 2, 2, 3, 0.
    static void BuildSquare(SVertex aVertices[4], std::uint16_t aiIndices[6]);
    CGeometryBuffer& GetSquare();

    CProvinceWaterObject* CreateWaterObject(const CIntPoint& position, std::int32_t iProvinceId);

private:
    CGraphics* _pGraphics;   // not owned
    CGeometryBuffer _Square; // while loaded
};

inline CGeometryBuffer& CProvinceWaterType::GetSquare() { return _Square; }

void AddProvinceTypeMakers(CGraphics& graphics);
CProvinceMesh* CreateProvinceObject(CGraphics& graphics, const CString& sTypeName, CScene* pScene,
                                    const std::vector<CIntPoint>& aCells, const CIntPoint& origin,
                                    const std::vector<float>& aHeights, std::int32_t iRowLength,
                                    std::int32_t iProvinceId, std::int32_t iValue);
CProvinceWaterObject* CreateProvinceWaterObject(CGraphics& graphics, const CString& sTypeName, CScene* pScene,
                                                const CIntPoint& position, std::int32_t iProvinceId);
