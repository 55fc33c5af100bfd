// CAnimatedMeshType: the "animatedMeshType" of the "objectTypes" block: a model file with a
// frame hierarchy, skinned on the processor, and the animation controller its objects clone
// and play. Every object poses the shared frames before it is drawn: it advances its own
// clone by the frame clock's time, calls UpdateFrameMatrices with its world matrix, then
// Render draws the frames as they stand. A material whose texture is "text.tga" shows the
// text texture an object hands in instead. With an effect file the materials' textures go
// to its "tex0" and their normal maps to its "tex1", and the effect draws the meshes that
// are neither skinned nor text. A model that cannot be read leaves the type without frames
// and controller: it then makes, draws and adds nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "render/3dobjecttype.h"
#include "render/meshhierarchy.h"

class CAnimationController;
class CDeviceTexture;
class CEffect;

class CAnimatedMeshType : public C3DObjectType
{
public:
    CAnimatedMeshType();
    ~CAnimatedMeshType() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Load(CGraphics* pGraphics) override;
    // The hierarchy stays until the type goes: objects may still hold its frames.
    void Unload(CGraphics* pGraphics) override;
    void Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float fTime,
                std::uint16_t iFrame, std::int32_t iValue) override;
    std::int32_t ComputeBoundingSphere() override;
    // A CAnimatedMeshObject of this type.
    CGraphicsObject* CreateInstance() override;
    // Objects test their rays with IntersectHierarchy; the type's own answer is 0.
    float Pick(float fOriginX, float fOriginY, float fOriginZ, float fDirectionX, float fDirectionY,
               float fDirectionZ, CVector3* pHit, std::int32_t iMode) override;
    bool HasFrameHierarchy() override;

    // The ray through the point (x, y, z) of the space that P maps to (with bFromPoint: along
    // +z from z = -10 in each frame's own space) or along the direction (x, y, z) from P's
    // origin; the distance of the first hit in walk order, -1 for none.
    float IntersectHierarchy(const CMatrix4& projection, float fX, float fY, float fZ, bool bFromPoint) const;
    // Merges the sets of the animation cache's file of that name and plays the first of
    // them; false when the cache does not know it or the type has no controller.
    bool AddAnimationFile(const CString& sName);
    bool AddAnimationSets(const CAnimationController& other);
    // Cross-fades to the set over one second; nothing for an index out of range.
    void PlayAnimationSet(std::uint32_t iIndex);
    void UpdateFrameMatrices(const CMatrix4& world);
    void SetTextTexture(CDeviceTexture* pTexture);
    void GetTextTextureSize(std::uint16_t& iWidth, std::uint16_t& iHeight) const;

    CAnimationController* GetAnimationController() const;
    // A clone with the same maxima; null when cloning fails or there is no controller.
    CAnimationController* CloneAnimationController() const;
    void AddInstance();
    void ReleaseInstance();
    std::int32_t GetInstanceCount() const;
    std::int32_t GetAddedAnimationFiles() const;
    std::uint32_t GetCurrentTrack() const;
    const CMeshHierarchy& GetHierarchy() const;

    const CString& GetXFile() const;
    const CString& GetEffectFile() const;
    const CString& GetEffectName() const;
    const CString& GetAnimationFile() const;

private:
    // The effect, when the type has one, draws the meshes that are neither skinned nor text.
    void DrawContainer(CRenderDevice& device, const SMeshFrame& frame, SMeshContainer& container, CEffect* pEffect);

    CString _sXFile;
    CString _sEffectFile;
    CString _sEffect;
    CString _sAnimationFile;
    CMeshHierarchy _hierarchy;
    std::unique_ptr<CAnimationController> _pController;
    const CAnimationController* _pLastAdded;   // not owned
    CDeviceTexture* _pTextTexture;             // not owned
    std::uint16_t _iTextWidth;
    std::uint16_t _iTextHeight;
    CGraphics* _pGraphics;                     // not owned
    std::vector<std::int32_t> _aTextureIds;    // loaded by this type, given back with it
    std::int32_t _iAddedFiles;
    std::uint32_t _iCurrentTrack;
    std::int32_t _iInstances;
};

inline CAnimationController* CAnimatedMeshType::GetAnimationController() const { return _pController.get(); }
inline std::int32_t CAnimatedMeshType::GetInstanceCount() const { return _iInstances; }
inline std::int32_t CAnimatedMeshType::GetAddedAnimationFiles() const { return _iAddedFiles; }
inline std::uint32_t CAnimatedMeshType::GetCurrentTrack() const { return _iCurrentTrack; }
inline const CMeshHierarchy& CAnimatedMeshType::GetHierarchy() const { return _hierarchy; }
inline const CString& CAnimatedMeshType::GetXFile() const { return _sXFile; }
inline const CString& CAnimatedMeshType::GetEffectFile() const { return _sEffectFile; }
inline const CString& CAnimatedMeshType::GetEffectName() const { return _sEffect; }
inline const CString& CAnimatedMeshType::GetAnimationFile() const { return _sAnimationFile; }
