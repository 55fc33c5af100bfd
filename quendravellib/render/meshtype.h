// CMeshType: the "meshType" of the "objectTypes" block: one static mesh from a model file
// (all its meshes joined, each placed by its frames) with one CMeshMaterial per material of
// the file, material i drawing subset i, an optional effect file shared by the materials
// and up to four extra textures (texture file i on stage i of every material). Its objects
// share the mesh and hand the scene pass the materials as their mesh parts; drawn alone,
// an object is first tested with its sphere, then its box, against the six planes of the
// view volume. A type can also be made directly from a model and an effect file.
#pragma once

#include <cstdint>
#include <vector>

#include "render/3dobjecttype.h"
#include "render/mesh.h"
#include "render/plane.h"
#include "render/xfile.h"

class CEffectHandler;
class CMeshMaterial;

class CMeshType : public C3DObjectType
{
public:
    static constexpr std::size_t _MAX_TEXTURE_FILES_ = 4;

    CMeshType();
    // A type without a block: the effect is cached under its file's own name; the third
    // value is not used.
    CMeshType(const CString& sXFile, const CString& sEffectFile, std::int32_t iUnused, CEffectHandler* pEffectHandler);
    ~CMeshType() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Load(CGraphics* pGraphics) override;
    void Unload(CGraphics* pGraphics) override;
    // Draws nothing when the view volume of the device's view and projection misses it.
    void Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float fTime,
                std::uint16_t iFrame, std::int32_t iValue) override;
    std::int32_t ComputeBoundingBox() override;
    std::int32_t ComputeBoundingSphere() override;
    // The materials as mesh parts; null while nothing is loaded.
    CEffectList* GetEffects() override;
    // The materials, appended once after each load.
    void RegisterResources(std::vector<CMeshPart*>& aLoadedParts) override;
    // The nearest hit of the ray in the mesh's own space, -1 for a miss or no mesh.
    float Pick(float fOriginX, float fOriginY, float fOriginZ, float fDirectionX, float fDirectionY,
               float fDirectionZ, CVector3* pHit, std::int32_t iMode) override;
    // The y of the vertex nearest to (x, z) across; of equally near ones the later. -1 without.
    float GetHeightAt(float fX, float fZ) override;
    bool IsInView(const CMatrix4& world, CRenderView* pView) override;

    // The six planes of the volume that view x projection sees, facing in.
    static void GetViewPlanes(const CMatrix4& view, const CMatrix4& projection, CPlane aPlanes[6]);
    // The sphere test, then the box test, of the type's volumes placed by the world matrix.
    bool IsInVolume(const CMatrix4& world, const CPlane aPlanes[6]) const;

    // All meshes of the file in one, in the frames' places; a mesh without materials gets a
    // white one.
    static SXMesh JoinMeshes(const CXFile& file);

    const CMesh& GetMesh() const;
    const std::vector<SXMaterial>& GetMaterials() const;
    const std::vector<CMeshMaterial*>& GetMeshMaterials() const;
    const CString& GetXFile() const;
    const CString& GetEffectFile() const;
    const CString& GetEffectName() const;
    const std::vector<CString>& GetTextureFiles() const;
    bool IsMeshLoaded() const;
    bool GetTypeFlag() const;
    void SetTypeFlag(bool bFlag);

private:
    void DeleteMaterials();

    CString _sXFile;
    CString _sEffectFile;
    CString _sEffect;
    std::vector<CString> _asTextureFiles;   // at most four
    std::vector<std::int32_t> _aTextureIds;
    CMesh _mesh;
    bool _bMeshLoaded;
    std::vector<SXMaterial> _aMaterials;        // as the file gives them; material i draws subset i
    std::vector<CMeshMaterial*> _apMaterials;   // owned
    CEffectList _aParts;                        // the same materials
    bool _bMaterialsHandedOut;
    CEffectHandler* _pEffectHandler;            // not owned; null: the graphics object's
    CGraphics* _pGraphics;   // not owned
    bool _bTypeFlag;
};

inline const CMesh& CMeshType::GetMesh() const { return _mesh; }
inline const std::vector<SXMaterial>& CMeshType::GetMaterials() const { return _aMaterials; }
inline const std::vector<CMeshMaterial*>& CMeshType::GetMeshMaterials() const { return _apMaterials; }
inline const CString& CMeshType::GetXFile() const { return _sXFile; }
inline const CString& CMeshType::GetEffectFile() const { return _sEffectFile; }
inline const CString& CMeshType::GetEffectName() const { return _sEffect; }
inline const std::vector<CString>& CMeshType::GetTextureFiles() const { return _asTextureFiles; }
inline bool CMeshType::IsMeshLoaded() const { return _bMeshLoaded; }
inline bool CMeshType::GetTypeFlag() const { return _bTypeFlag; }
inline void CMeshType::SetTypeFlag(bool bFlag) { _bTypeFlag = bFlag; }
