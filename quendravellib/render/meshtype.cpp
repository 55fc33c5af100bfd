/*
 * Turns one model file into a mesh, its materials and its bounding volumes, then draws, culls and
 * picks with them. Tokens or the second constructor supply the file names; Load then joins the
 * file's meshes, builds the mesh and makes one material per subset, and Unload or the destructor
 * undoes this. _apMaterials owns the materials while _aParts holds the same pointers for the scene
 * pass, so the two lists are filled and cleared together. _pGraphics remembers where textures were
 * taken and parts registered, and is needed to give them back.
 */
#include "render/meshtype.h"

#include <limits>

#include "foundation/keywords.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "render/camera.h"
#include "render/devicetypes.h"
#include "render/effecthandler.h"
#include "render/graphics.h"
#include "render/meshhierarchy.h"
#include "render/meshmaterial.h"
#include "render/renderdevice.h"
#include "render/renderview.h"
#include "render/texturehandler.h"
#include "shell/systemfactory.h"

namespace
{
// Walks the frame tree depth first, appending to the one joined mesh. The frame's own transform
// stands first in the product, so a point goes into the parent's space and from there on to the
// root; swapping the factors would misplace nested frames.
void JoinFrame(const SXFrame& frame, const CMatrix4& parent, SXMesh& joined)
{
    const CMatrix4 combined = frame._transform * parent;
    for (const SXMesh& mesh : frame._aMeshes)
    {
        // Taken before anything of this mesh is appended, since each mesh numbers its own entries
        // from 0. After meshes of 8 and 4 vertices, index 2 of the next one becomes 14.
        const std::uint32_t iVertexBase = static_cast<std::uint32_t>(joined._aPositions.size());
        const std::uint32_t iNormalBase = static_cast<std::uint32_t>(joined._aNormals.size());
        const std::uint32_t iMaterialBase = static_cast<std::uint32_t>(joined._aMaterials.size());
        for (const CVector3& position : mesh._aPositions)
            joined._aPositions.push_back(position.TransformCoord(combined));
        // Normals per corner when some mesh has them: one of each face's own for those without.
        for (const CVector3& normal : mesh._aNormals)
            joined._aNormals.push_back(normal.TransformNormal(combined).Normalized());
        // Padded to one entry per position: a mesh without texture coordinates would otherwise
        // shift those of later meshes against their vertices.
        for (std::size_t i = 0; i < mesh._aPositions.size(); ++i)
            joined._aTexCoords.push_back(i < mesh._aTexCoords.size() ? mesh._aTexCoords[i] : CVector2());
        for (std::size_t iFace = 0; iFace < mesh._aFaces.size(); ++iFace)
        {
            std::vector<std::uint32_t> aFace;
            std::vector<std::uint32_t> aNormalFace;
            for (std::size_t j = 0; j < mesh._aFaces[iFace].size(); ++j)
            {
                aFace.push_back(iVertexBase + mesh._aFaces[iFace][j]);
                if (iFace < mesh._aNormalFaces.size())
                    aNormalFace.push_back(iNormalBase + mesh._aNormalFaces[iFace][j]);
            }
            if (aNormalFace.empty())
            {
                // A mesh without normals: its face's own, made here.
                const CVector3& a = joined._aPositions[aFace[0]];
                joined._aNormals.push_back(
                    (joined._aPositions[aFace[1]] - a).Cross(joined._aPositions[aFace[2]] - a).Normalized());
                // All corners of the face share the one normal just added, so the face is shaded
                // flat.
                aNormalFace.assign(aFace.size(), static_cast<std::uint32_t>(joined._aNormals.size() - 1));
            }
            joined._aFaces.push_back(std::move(aFace));
            joined._aNormalFaces.push_back(std::move(aNormalFace));
            joined._aFaceMaterials.push_back(
                iMaterialBase + (iFace < mesh._aFaceMaterials.size() ? mesh._aFaceMaterials[iFace] : 0));
        }
        // A face without a material entry was given iMaterialBase + 0 above, so even a mesh
        // without materials has to add one. Otherwise its faces would take the first material of
        // the next mesh or point past the end.
        if (mesh._aMaterials.empty())
        {
            SXMaterial material;
            material._diffuse = CVector4(1.0f, 1.0f, 1.0f, 1.0f);
            joined._aMaterials.push_back(material);
        }
        else
            joined._aMaterials.insert(joined._aMaterials.end(), mesh._aMaterials.begin(), mesh._aMaterials.end());
    }
    for (const std::unique_ptr<SXFrame>& pChild : frame._aChildren)
        JoinFrame(*pChild, combined, joined);
}
}

CMeshType::CMeshType()
    : _bMeshLoaded(false), _bMaterialsHandedOut(false), _pEffectHandler(nullptr), _pGraphics(nullptr), _bTypeFlag(false)
{
}

CMeshType::CMeshType(const CString& sXFile, const CString& sEffectFile, std::int32_t, CEffectHandler* pEffectHandler)
    : _sXFile(sXFile),
      _sEffectFile(sEffectFile),
      _sEffect(sEffectFile),
      _bMeshLoaded(false),
      _bMaterialsHandedOut(false),
      _pEffectHandler(pEffectHandler),
      _pGraphics(nullptr),
      _bTypeFlag(false)
{
}

// Covers a type that is destroyed while loaded. After an Unload the lists are already empty, so
// nothing is released twice.
CMeshType::~CMeshType()
{
    DeleteMaterials();
    if (_pGraphics != nullptr)
        for (std::int32_t iId : _aTextureIds)
            _pGraphics->GetTextureHandler().ReleaseTexture(iId);
}

void CMeshType::DeleteMaterials()
{
    // RegisterResources hands out raw pointers, so the graphics object is told to forget the parts
    // while they still exist, before the loop deletes them.
    if (_pGraphics != nullptr)
        _pGraphics->ForgetTypeResources(_aParts);
    for (CMeshMaterial* pMaterial : _apMaterials)
        delete pMaterial;
    _apMaterials.clear();
    _aParts.clear();
    // Lets the parts of a later Load be registered again.
    _bMaterialsHandedOut = false;
}

void CMeshType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (ReadModelKey(reader, iKey, _sXFile, _sEffectFile, _sEffect))
        return;
    if (iKey != _KEYWORD_TEXTUREFILE_)
    {
        C3DObjectType::HandleToken(reader, iKey);
        return;
    }
    // The value is read even when the list is full, so that the reader moves past a fifth file
    // name before it is dropped with a log line.
    CString sFile;
    reader.ReadString(sFile);
    if (_asTextureFiles.size() < _MAX_TEXTURE_FILES_)
        _asTextureFiles.push_back(sFile);
    else
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "Mesh type " << _Name << " takes four texture files, not " << sFile << std::endl;
}

SXMesh CMeshType::JoinMeshes(const CXFile& file)
{
    SXMesh joined;
    for (const std::unique_ptr<SXFrame>& pFrame : file.GetFrames())
        JoinFrame(*pFrame, CMatrix4(), joined);
    return joined;
}

void CMeshType::Load(CGraphics* pGraphics)
{
    C3DObjectType::Load(pGraphics);
    // The base Load runs on every call, but a repeated one stops here and so makes no second set
    // of materials or texture references. When the file can't be read _bMeshLoaded stays false,
    // and a later call tries again.
    if (pGraphics == nullptr || _bMeshLoaded)
        return;
    _pGraphics = pGraphics;
    _pTextureHandler = &pGraphics->GetTextureHandler();
    CRenderDevice* pDevice = pGraphics->GetDevice();
    CXFile file;
    CString sError;
    if (!file.Load(_sXFile, sError))
    {
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "Couldn't load mesh " << _Name << " from " << _sXFile << ": " << sError << std::endl;
        return;
    }
    const SXMesh joined = JoinMeshes(file);
    _mesh.Build(joined);
    // Without a device the mesh is still built and its bounds computed; only the buffers are left
    // out.
    if (pDevice != nullptr)
        _mesh.CreateBuffers(*pDevice);
    _bMeshLoaded = true;
    CEffect* pEffect = nullptr;
    std::int32_t iEffectId = 0;
    if (!_sEffectFile.IsEmpty())
    {
        // A handler given to the constructor takes precedence over the graphics object's own.
        CEffectHandler& effects = _pEffectHandler != nullptr ? *_pEffectHandler : pGraphics->GetEffectHandler();
        iEffectId = effects.LoadEffect(_sEffectFile, _sEffect, pDevice);
        pEffect = effects.GetEffect(iEffectId);
    }
    _aMaterials = joined._aMaterials;
    CTextureHandler& textures = pGraphics->GetTextureHandler();
    const CString sDirectory = ModelDirectory(_sXFile);
    for (std::size_t i = 0; i < _aMaterials.size(); ++i)
    {
        // The file gives no ambient colour: the first material takes its diffuse one.
        SMaterial material = ToDeviceMaterial(_aMaterials[i]);
        if (i > 0)
            material._ambient = SColorValue();
        const std::uint32_t iSubset = static_cast<std::uint32_t>(i);
        // With an effect, all materials share the one pointer and id. Without one, each is given
        // the graphics object's effect pool, or null in its place when the type has an effect
        // handler of its own.
        CMeshMaterial* pMaterial =
            pEffect != nullptr
                ? new CMeshMaterial(pDevice, &_mesh, iSubset, material, _aMaterials[i]._sTextureFile, &textures, pEffect,
                                    iEffectId, sDirectory)
                : new CMeshMaterial(pDevice, &_mesh, iSubset, material, _aMaterials[i]._sTextureFile, &textures,
                                    _pEffectHandler == nullptr ? &pGraphics->GetEffectPool() : nullptr, sDirectory);
        _apMaterials.push_back(pMaterial);
        _aParts.push_back(pMaterial);
    }
    // Both take their values from _mesh, so they must come after Build.
    ComputeBoundingBox();
    ComputeBoundingSphere();
    for (std::size_t i = 0; i < _asTextureFiles.size(); ++i)
    {
        // This reference is the type's own, and its id is kept for Unload or the destructor to
        // release. With three materials each file is loaded four times: once here and once per
        // material.
        _aTextureIds.push_back(textures.LoadTexture(_asTextureFiles[i], true));
        // Every material holds a reference of its own.
        for (CMeshMaterial* pMaterial : _apMaterials)
            pMaterial->SetStageTexture(static_cast<std::uint32_t>(i), textures.LoadTexture(_asTextureFiles[i], true));
    }
}

void CMeshType::Unload(CGraphics* pGraphics)
{
    DeleteMaterials();
    if (_pGraphics != nullptr)
        for (std::int32_t iId : _aTextureIds)
            _pGraphics->GetTextureHandler().ReleaseTexture(iId);
    _aTextureIds.clear();
    _aMaterials.clear();
    // GetHeightAt doesn't ask _bMeshLoaded; it is the emptied vertex list that makes it return -1
    // after an Unload.
    _mesh.Build(SXMesh());
    _bMeshLoaded = false;
    C3DObjectType::Unload(pGraphics);
}

CEffectList* CMeshType::GetEffects() { return _bMeshLoaded ? &_aParts : nullptr; }

void CMeshType::RegisterResources(std::vector<CMeshPart*>& aLoadedParts)
{
    // A call that comes before the mesh is loaded leaves the flag unset, so it doesn't use up the
    // one registration.
    if (_bMaterialsHandedOut || !_bMeshLoaded)
        return;
    _bMaterialsHandedOut = true;
    for (CMeshPart* pPart : _aParts)
    {
        // The size before the append is the part's position in the list: with 5 parts already
        // there, the first one here gets index 5.
        pPart->SetIndex(static_cast<std::int32_t>(aLoadedParts.size()));
        aLoadedParts.push_back(pPart);
    }
}

std::int32_t CMeshType::ComputeBoundingBox()
{
    CVector3 minimum;
    CVector3 maximum;
    _mesh.GetBoundingBox(minimum, maximum);
    _BoxMin = CVector4(minimum.x, minimum.y, minimum.z, 1.0f);
    _BoxMax = CVector4(maximum.x, maximum.y, maximum.z, 1.0f);
    return 0;
}

std::int32_t CMeshType::ComputeBoundingSphere()
{
    CVector3 centre;
    _mesh.GetBoundingSphere(centre, _SphereRadius);
    _SphereCentre = CVector4(centre.x, centre.y, centre.z, 1.0f);
    return 0;
}

// Takes the eight corners of the clip-space box back through the inverse of view x projection,
// then lays a plane through three corners of each side. This way one routine serves any invertible
// projection, perspective or parallel.
void CMeshType::GetViewPlanes(const CMatrix4& view, const CMatrix4& projection, CPlane aPlanes[6])
{
    CMatrix4 inverse = view * projection;
    inverse.Invert();
    CVector3 aCorners[8];
    // Bits 0, 1 and 2 of i choose x, y and z, with z running from 0 to 1 as in Direct3D. Corner 5,
    // binary 101, is (1, -1, 1).
    for (int i = 0; i < 8; ++i)
        aCorners[i] = CVector3((i & 1) != 0 ? 1.0f : -1.0f, (i & 2) != 0 ? 1.0f : -1.0f, (i & 4) != 0 ? 1.0f : 0.0f)
                          .TransformCoord(inverse);
    // In order: near, far, left, right, top, bottom. The order within a triple decides which way
    // the plane faces; swapping two corners would turn it outwards and reject what is in view.
    const int aaiTriples[6][3] = {{0, 1, 2}, {6, 7, 5}, {2, 6, 4}, {7, 3, 5}, {2, 3, 6}, {1, 0, 4}};
    for (int i = 0; i < 6; ++i)
        aPlanes[i] = CPlane::FromPoints(aCorners[aaiTriples[i][0]], aCorners[aaiTriples[i][1]], aCorners[aaiTriples[i][2]]);
}

bool CMeshType::IsInVolume(const CMatrix4& world, const CPlane aPlanes[6]) const
{
    // The radius is not scaled with the world matrix: the types are placed unscaled.
    const CVector3 centre = CVector3(_SphereCentre.x, _SphereCentre.y, _SphereCentre.z).TransformCoord(world);
    // One volume wholly behind a plane is enough to reject the object, so the box is only tried
    // once the sphere has passed.
    if (!SphereInPlanes(aPlanes, 6, centre, _SphereRadius))
        return false;
    const CVector3 a = CVector3(_BoxMin.x, _BoxMin.y, _BoxMin.z).TransformCoord(world);
    const CVector3 b = CVector3(_BoxMax.x, _BoxMax.y, _BoxMax.z).TransformCoord(world);
    return BoxInPlanes(aPlanes, 6, CVector3(std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)),
                       CVector3(std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)));
}

bool CMeshType::IsInView(const CMatrix4& world, CRenderView* pView)
{
    // Without a camera there is nothing to test against, so the object counts as visible.
    if (pView == nullptr || pView->GetCamera() == nullptr)
        return true;
    CPlane aPlanes[6];
    GetViewPlanes(*pView->GetCamera()->GetViewMatrix(), *pView->GetCamera()->GetProjectionMatrix(), aPlanes);
    return IsInVolume(world, aPlanes);
}

void CMeshType::Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float, std::uint16_t, std::int32_t)
{
    if (pGraphics == nullptr || pDevice == nullptr || !_bMeshLoaded)
        return;
    CPlane aPlanes[6];
    // The matrices come from the device and not from a camera, so view and projection must be set
    // on it before this call.
    GetViewPlanes(pDevice->GetTransform(_TS_VIEW_), pDevice->GetTransform(_TS_PROJECTION_), aPlanes);
    // pWorld serves only this test here, and null counts as the identity.
    if (!IsInVolume(pWorld != nullptr ? *pWorld : CMatrix4(), aPlanes))
        return;
    // No texture is handed in here: stage 0 starts with the cache's texture 1, which every
    // material then replaces with its own.
    CTextureHandler& textures = pGraphics->GetTextureHandler();
    pDevice->SetTexture(0, textures.GetTexture(1));
    for (CMeshMaterial* pMaterial : _apMaterials)
        pMaterial->DrawFixedFunction(pGraphics, *pDevice, &textures);
}

float CMeshType::Pick(float fOriginX, float fOriginY, float fOriginZ, float fDirectionX, float fDirectionY,
                      float fDirectionZ, CVector3* pHit, std::int32_t)
{
    if (!_bMeshLoaded)
        return -1.0f;
    const CVector3 origin(fOriginX, fOriginY, fOriginZ);
    const CVector3 direction(fDirectionX, fDirectionY, fDirectionZ);
    SRayHit hit;
    std::uint32_t iFace = 0;
    if (!_mesh.Intersect(origin, direction, hit, iFace))
        return -1.0f;
    // The distance counts in lengths of the direction, which therefore needn't be normalised: with
    // a direction of length 2, a hit 6 units away gives 3, and three times the direction leads
    // back to the point.
    if (pHit != nullptr)
        *pHit = origin + direction * hit._fDistance;
    return hit._fDistance;
}

// Looks through all vertices and compares squared distances in x and z, which order the same as
// the distances themselves. Nothing is interpolated: between vertices of height 0 and 10 the
// result is one or the other.
float CMeshType::GetHeightAt(float fX, float fZ)
{
    // Also a limit: a vertex whose squared distance exceeds this is passed over, and -1 remains if
    // no other is found.
    double fBest = 4294967295.0;
    double fHeight = -1.0;
    for (const SMeshVertex& vertex : _mesh.GetVertices())
    {
        const double fDX = static_cast<double>(fX) - vertex._position.x;
        const double fDZ = static_cast<double>(fZ) - vertex._position.z;
        const double fDistance = fDX * fDX + fDZ * fDZ;
        // With <= a later vertex wins a tie: of two at the same x and z with y = 1 and then y = 5,
        // the result is 5.
        if (fDistance <= fBest)
        {
            fBest = fDistance;
            fHeight = vertex._position.y;
        }
    }
    return static_cast<float>(fHeight);
}
