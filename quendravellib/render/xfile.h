// CXFile: the text form of the X files the models and animations are written in
// ("xof 0303txt 0032"): frames with their matrices and meshes (normals, texture
// coordinates, materials, skin weights) and the animation sets with their keys. The files
// come from mods, so the reader trusts nothing: the file size, every count against what
// follows it, every index against what it indexes, the bones of a mesh and the nesting
// depth are all bounded, and a file that breaks a rule is refused with its line.
// Template declarations are skipped; any other block is refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/string.h"
#include "render/matrix4.h"
#include "render/vector2.h"
#include "render/vector3.h"
#include "render/vector4.h"

struct SXMaterial
{
    CString _sName;
    CVector4 _diffuse;     // r, g, b, a
    float _fPower = 0.0f;
    CVector3 _specular;
    CVector3 _emissive;
    CString _sTextureFile;   // empty when the material has none
};

struct SXSkinWeights
{
    CString _sBone;                      // the frame the bone moves
    std::vector<std::uint32_t> _aVertices;
    std::vector<float> _aWeights;        // one per vertex above
    CMatrix4 _offset;                    // mesh space to bone space
};

struct SXMesh
{
    CString _sName;
    std::vector<CVector3> _aPositions;
    // Each face is a polygon of at least three vertex indices, all below the vertex count.
    std::vector<std::vector<std::uint32_t>> _aFaces;
    // The normals and, per face, the indices of its corners' normals (same sizes as the faces).
    std::vector<CVector3> _aNormals;
    std::vector<std::vector<std::uint32_t>> _aNormalFaces;
    std::vector<CVector2> _aTexCoords;   // empty, or one per vertex
    std::vector<SXMaterial> _aMaterials;
    std::vector<std::uint32_t> _aFaceMaterials;   // empty, or one per face, below the material count
    std::vector<SXSkinWeights> _aSkinWeights;     // at most _MAX_BONES_
    std::uint32_t _iMaxWeightsPerVertex = 0;
    std::uint32_t _iMaxWeightsPerFace = 0;
};

struct SXFrame
{
    CString _sName;
    CMatrix4 _transform;
    bool _bHasTransform = false;   // the frame had its own FrameTransformMatrix
    std::vector<SXMesh> _aMeshes;
    std::vector<std::unique_ptr<SXFrame>> _aChildren;
};

struct SXAnimationKeys
{
    enum EType : std::uint32_t
    {
        _ROTATION_ = 0,   // a quaternion w, x, y, z
        _SCALE_ = 1,
        _POSITION_ = 2,
        _MATRIX_ = 4
    };
    EType _eType = _ROTATION_;
    std::vector<std::uint32_t> _aTimes;   // in ticks, never decreasing
    std::vector<float> _aValues;          // ValueCount(_eType) per key
    static std::uint32_t ValueCount(EType eType);
};

struct SXAnimation
{
    CString _sFrame;
    std::vector<SXAnimationKeys> _aKeys;
};

struct SXAnimationSet
{
    CString _sName;
    std::vector<SXAnimation> _aAnimations;
};

class CXFile
{
public:
    static constexpr std::size_t _MAX_FILE_SIZE_ = 32u * 1024u * 1024u;
    static constexpr std::uint32_t _MAX_BONES_ = 256;
    static constexpr std::uint32_t _MAX_DEPTH_ = 64;

    // Reads a whole file; false with "line N: why" in sError and nothing kept otherwise.
    bool Parse(const char* pData, std::size_t iSize, CString& sError);
    // Reads the file of the path, found through the platform factory's file test, as Parse.
    bool Load(const CString& sPath, CString& sError);
    void Clear();

    // Top-level frames in file order; a top-level mesh is held by a frame without a name.
    const std::vector<std::unique_ptr<SXFrame>>& GetFrames() const;
    const std::vector<SXAnimationSet>& GetAnimationSets() const;
    // 4800 unless the file says otherwise.
    std::uint32_t GetTicksPerSecond() const;
    // The frame of the name, depth first; null when none has it.
    const SXFrame* FindFrame(const CString& sName) const;

private:
    std::vector<std::unique_ptr<SXFrame>> _aFrames;
    std::vector<SXAnimationSet> _aSets;
    std::uint32_t _iTicksPerSecond = 4800;
};

inline const std::vector<std::unique_ptr<SXFrame>>& CXFile::GetFrames() const { return _aFrames; }
inline const std::vector<SXAnimationSet>& CXFile::GetAnimationSets() const { return _aSets; }
inline std::uint32_t CXFile::GetTicksPerSecond() const { return _iTicksPerSecond; }
