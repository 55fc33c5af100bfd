#include "maprender/provincetype.h"

#include "database/gamelogchannel.h"
#include "foundation/keywords.h"
#include "foundation/logstream.h"
#include "maprender/provincemesh.h"
#include "maprender/provincewaterobject.h"
#include "render/graphics.h"
#include "render/scene.h"

namespace
{
CPersistent* NewProvinceType(CGraphics& graphics) { return new CProvinceType(&graphics); }
CPersistent* NewProvinceWaterType(CGraphics& graphics) { return new CProvinceWaterType(&graphics); }

// The type of that exact name as the wanted class; null, logged, for none.
template <typename T>
T* FindType(CGraphics& graphics, const CString& sTypeName)
{
    T* pType = dynamic_cast<T*>(graphics.GetObjectType(sTypeName));
    if (pType == nullptr)
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "No province object type named " << sTypeName << std::endl;
    return pType;
}
}

CProvinceType::CProvinceType(CGraphics* pGraphics) : _pGraphics(pGraphics) {}

CProvinceType::~CProvinceType() = default;

CProvinceMesh* CProvinceType::CreateProvinceMesh(const std::vector<CIntPoint>& aCells, const CIntPoint& origin,
                                                 const std::vector<float>& aHeights, std::int32_t iRowLength,
                                                 std::int32_t iProvinceId, std::int32_t iValue)
{
    return new CProvinceMesh(this, _pGraphics, aCells, origin, aHeights, iRowLength, iProvinceId, iValue);
}

CProvinceWaterType::CProvinceWaterType(CGraphics* pGraphics) : _pGraphics(pGraphics) {}

CProvinceWaterType::~CProvinceWaterType() = default;

CProvinceWaterObject* CProvinceWaterType::CreateWaterObject(const CIntPoint& position, std::int32_t iProvinceId)
{
    return new CProvinceWaterObject(this, _pGraphics, position, iProvinceId);
}

void AddProvinceTypeMakers(CGraphics& graphics)
{
    graphics.AddTypeMaker(_KEYWORD_PROVINCETYPE_, &NewProvinceType);
    graphics.AddTypeMaker(_KEYWORD_PROVINCEWATERTYPE_, &NewProvinceWaterType);
}

CProvinceMesh* CreateProvinceObject(CGraphics& graphics, const CString& sTypeName, CScene* pScene,
                                    const std::vector<CIntPoint>& aCells, const CIntPoint& origin,
                                    const std::vector<float>& aHeights, std::int32_t iRowLength,
                                    std::int32_t iProvinceId, std::int32_t iValue)
{
    CProvinceType* pType = FindType<CProvinceType>(graphics, sTypeName);
    if (pType == nullptr)
        return nullptr;
    CProvinceMesh* pMesh = pType->CreateProvinceMesh(aCells, origin, aHeights, iRowLength, iProvinceId, iValue);
    if (pScene != nullptr)
        pScene->AddObject(pMesh);
    return pMesh;
}

CProvinceWaterObject* CreateProvinceWaterObject(CGraphics& graphics, const CString& sTypeName, CScene* pScene,
                                                const CIntPoint& position, std::int32_t iProvinceId)
{
    CProvinceWaterType* pType = FindType<CProvinceWaterType>(graphics, sTypeName);
    if (pType == nullptr)
        return nullptr;
    CProvinceWaterObject* pObject = pType->CreateWaterObject(position, iProvinceId);
    if (pScene != nullptr)
        pScene->AddObject(pObject);
    return pObject;
}
