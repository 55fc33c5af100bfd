/*
 * Turns type names into province objects. A free function looks the type up in the graphics
 * object, has the type construct the object with itself as the object's type, and adds the result
 * to the scene if one is given. The water type also fills a vertex and an index buffer in Load,
 * which Render draws and both Unload and the destructor release. The two maker functions are what
 * a graphics object calls to build the types themselves.
 */
#include "maprender/provincetype.h"

#include <algorithm>
#include <cstring>

#include "database/gamelogchannel.h"
#include "foundation/keywords.h"
#include "foundation/logstream.h"
#include "maprender/provincemesh.h"
#include "maprender/provincewaterobject.h"
#include "render/graphics.h"
#include "render/renderdevice.h"
#include "render/scene.h"

namespace
{
CPersistent* NewProvinceType(CGraphics& graphics) { return new CProvinceType(&graphics); }
CPersistent* NewProvinceWaterType(CGraphics& graphics) { return new CProvinceWaterType(&graphics); }

// The type of that exact name as the wanted class; null, logged, for none.
template <typename T>
T* FindType(CGraphics& graphics, const CString& sTypeName)
{
    // The cast gives null both for an unknown name and for a type of another class, so one test
    // covers the two cases.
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
    // The mesh keeps this type as a plain pointer, so the type has to outlive the meshes it makes.
    return new CProvinceMesh(this, _pGraphics, aCells, origin, aHeights, iRowLength, iProvinceId, iValue);
}

CProvinceWaterType::CProvinceWaterType(CGraphics* pGraphics) : _pGraphics(pGraphics), _Square(1, 0) {}

// Covers a type destroyed while still loaded. After an Unload this is a second call, which Release
// has to tolerate.
CProvinceWaterType::~CProvinceWaterType() { _Square.Release(); }

void CProvinceWaterType::BuildSquare(SVertex aVertices[4], std::uint16_t aiIndices[6])
{
    const SVertex aCorners[4] = {{-10.0f, 0.35f, -10.0f}, {-10.0f, 0.35f, 10.0f}, {10.0f, 0.35f, 10.0f},
                                 {10.0f, 0.35f, -10.0f}};
    // Both triangles share the diagonal from corner 0 to corner 2 and go round in the same
    // direction, so back-face culling treats them alike. A new corner order needs new indices.
    const std::uint16_t aiTriangles[6] = {0, 1, 2, 2, 3, 0};
    std::copy(aCorners, aCorners + 4, aVertices);
    std::copy(aiTriangles, aiTriangles + 6, aiIndices);
}

void CProvinceWaterType::Load(CGraphics* pGraphics)
{
    C3DObjectType::Load(pGraphics);
    // The pointer tested is the constructor's; the argument only goes to the base class. With no
    // device the buffers are not created.
    if (_pGraphics == nullptr || _pGraphics->GetDevice() == nullptr)
        return;
    CRenderDevice& device = *_pGraphics->GetDevice();
    SVertex aVertices[4];
    std::uint16_t aiIndices[6];
    BuildSquare(aVertices, aiIndices);
    // A vertex is three floats, 12 bytes, which is exactly the position-only format; a field added
    // to SVertex would need a matching format here.
    _Square.CreateVertexBuffer(device, 4, sizeof(SVertex), _FVF_XYZ_, 0, 0);
    _Square.CreateIndexBuffer(device, 6, 1);
    if (void* pVertices = _Square.LockVertices())
    {
        // A failed lock skips only its own copy, so the vertices and the indices are filled
        // independently.
        std::memcpy(pVertices, aVertices, sizeof(aVertices));
        _Square.UnlockVertices();
    }
    if (void* pIndices = _Square.LockIndices())
    {
        std::memcpy(pIndices, aiIndices, sizeof(aiIndices));
        _Square.UnlockIndices();
    }
}

void CProvinceWaterType::Unload(CGraphics* pGraphics)
{
    C3DObjectType::Unload(pGraphics);
    _Square.Release();
}

void CProvinceWaterType::Render(CGraphics*, CRenderDevice* pDevice, const CMatrix4*, float, std::uint16_t,
                                std::int32_t)
{
    if (pDevice != nullptr)
        _Square.Draw(*pDevice);
}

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
    // Without a scene the object is only returned, and the caller holds the pointer to it.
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
