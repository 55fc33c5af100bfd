// The frame hierarchy of a model file with its meshes, and their skinning on the processor.
// Every frame has its own matrix (which an animation controller may drive) and the combined
// one, its matrix times its parents'. A skinned container keeps the bind-pose vertices and
// writes the posed ones into its mesh: each vertex is the weighted sum of its bones'
// (offset x combined) transforms, at most 256 bones a mesh.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/string.h"
#include "render/matrix4.h"
#include "render/mesh.h"
#include "render/xfile.h"

class CAnimationController;
struct SMaterial;

// The folder of a model file, where its textures are looked for: the path up to its last
// backslash, else its last slash; empty without either.
CString ModelDirectory(const CString& sPath);
// The normal map of a model texture: the path without its last nine characters, "normal",
// then its last four ("unit_color.dds" gives "unit_normal.dds"); a shorter path gives what
// of those parts it has.
CString NormalMapPath(const CString& sPath);
class CPersistentReader;
// Reads the keys xFile, effectFile and effect of the model types' blocks; false for any
// other key.
bool ReadModelKey(CPersistentReader& reader, std::uint32_t iKey, CString& sXFile, CString& sEffectFile, CString& sEffect);
// The device's material of a file's material; the ambient colour is the diffuse one.
SMaterial ToDeviceMaterial(const SXMaterial& material);

class CMeshSkin
{
public:
    // The bones of the file's mesh over the vertices of the mesh built from it; false with
    // the reason when it has more bones than the matrix buffer holds.
    bool Build(const SXMesh& source, const CMesh& mesh, CString& sError);
    std::uint32_t GetBoneCount() const;
    const CString& GetBoneName(std::uint32_t iBone) const;
    const CMatrix4& GetBoneOffset(std::uint32_t iBone) const;
    // The posed vertices from the bind-pose ones, with one matrix per bone (offset x
    // combined). A vertex no bone moves stays where it is.
    void Update(const CMatrix4* pBoneMatrices, const std::vector<SMeshVertex>& aBindPose,
                std::vector<SMeshVertex>& aPosed) const;

private:
    struct SInfluence
    {
        std::uint32_t _iBone;
        float _fWeight;
    };
    std::vector<CString> _asBones;
    std::vector<CMatrix4> _aOffsets;
    std::vector<std::uint32_t> _aFirst;       // per vertex, into _aInfluences; one more at the end
    std::vector<SInfluence> _aInfluences;
};

struct SMeshContainer
{
    CString _sName;
    CMesh _mesh;
    std::vector<SXMaterial> _aMaterials;        // at least one
    bool _bSkinned = false;
    CMeshSkin _skin;
    std::vector<SMeshVertex> _aBindPose;        // skinned only
    std::vector<const CMatrix4*> _apBoneMatrices;   // the combined matrices of the bones' frames
};

struct SMeshFrame
{
    CString _sName;
    CMatrix4 _transform;
    CMatrix4 _combined;
    std::vector<std::unique_ptr<SMeshContainer>> _aContainers;
    std::vector<std::unique_ptr<SMeshFrame>> _aChildren;
};

class CMeshHierarchy
{
public:
    static constexpr std::uint32_t _MAX_BONES_ = CXFile::_MAX_BONES_;

    // The frames and meshes of the file; false with the reason (and nothing kept) when a
    // mesh has more bones than allowed or a bone names no frame.
    bool Build(const CXFile& file, CString& sError);
    void Clear();
    bool IsEmpty() const;
    const std::vector<std::unique_ptr<SMeshFrame>>& GetFrames() const;
    SMeshFrame* FindFrame(const CString& sName) const;
    // Every frame's matrix becomes an output of the controller, by frame name.
    void RegisterOutputs(CAnimationController& controller) const;
    // The combined matrices from the top down, the top frames' parent being the world matrix.
    void UpdateFrameMatrices(const CMatrix4& world);
    // Poses every skinned mesh from the combined matrices and gives it to its vertex buffer.
    void Skin();
    // Device buffers of every mesh; false when one cannot be made.
    bool CreateBuffers(CRenderDevice& device);
    // The first hit in walk order, not the nearest: the first mesh of each frame of a list,
    // then the lists of their children, the last frame's first (a frame's siblings before
    // its children); the ray in world space. -1 for none.
    float Intersect(const CVector3& origin, const CVector3& direction) const;
    // As above, with the ray made for every frame from the inverse of its combined matrix
    // (the identity for a skinned mesh, whose vertices are posed already).
    using FLocalRay = std::function<void(const CMatrix4& inverse, CVector3& origin, CVector3& direction)>;
    float Intersect(const FLocalRay& makeRay) const;
    // A sphere about every posed vertex in world space.
    void GetBoundingSphere(CVector3& centre, float& fRadius) const;

private:
    std::vector<std::unique_ptr<SMeshFrame>> _aFrames;
    std::vector<CMatrix4> _aBoneBuffer;   // _MAX_BONES_ matrices, reused by every container
};

inline bool CMeshHierarchy::IsEmpty() const { return _aFrames.empty(); }
inline const std::vector<std::unique_ptr<SMeshFrame>>& CMeshHierarchy::GetFrames() const { return _aFrames; }
inline std::uint32_t CMeshSkin::GetBoneCount() const { return static_cast<std::uint32_t>(_asBones.size()); }
inline const CString& CMeshSkin::GetBoneName(std::uint32_t iBone) const { return _asBones[iBone]; }
inline const CMatrix4& CMeshSkin::GetBoneOffset(std::uint32_t iBone) const { return _aOffsets[iBone]; }
