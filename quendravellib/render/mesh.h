// CMesh: a triangle mesh made from one mesh of an X file, kept twice: a CPU copy (vertices,
// indices, one attribute per triangle) that picking, bounds and skinning read, and the
// device's vertex and index buffers that drawing uses. Triangles are sorted by attribute,
// so every subset is one range of the attribute table. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "render/meshmath.h"
#include "render/vector2.h"
#include "render/vector3.h"

class CDeviceBuffer;
class CRenderDevice;
struct SXMesh;

struct SMeshVertex
{
    CVector3 _position;
    CVector3 _normal;
    CVector2 _texCoord;
};

struct SAttributeRange
{
    std::uint32_t _iAttribute = 0;
    std::uint32_t _iFaceStart = 0;
    std::uint32_t _iFaceCount = 0;
    std::uint32_t _iVertexStart = 0;
    std::uint32_t _iVertexCount = 0;
};

class CMesh
{
public:
    static constexpr std::uint32_t _FVF_ = 0x112;   // position, normal, one texture coordinate set

    CMesh();
    CMesh(const CMesh&) = delete;
    CMesh& operator=(const CMesh&) = delete;
    ~CMesh();

    // The triangles of the file's mesh (polygons as fans); a corner becomes one vertex per
    // distinct position and normal. Faces without material take attribute 0. A mesh without
    // normals gets each face's own.
    void Build(const SXMesh& source);
    // The device buffers from the CPU copy; false when the device cannot make them.
    bool CreateBuffers(CRenderDevice& device);
    // Gives the CPU copy's vertices to the vertex buffer again (after skinning).
    void UpdateVertexBuffer();
    void ReleaseBuffers();
    // Draws the triangles of one attribute; nothing for an attribute without triangles.
    void DrawSubset(CRenderDevice& device, std::uint32_t iAttribute) const;

    // The nearest triangle the ray hits, in the mesh's own space.
    bool Intersect(const CVector3& origin, const CVector3& direction, SRayHit& hit, std::uint32_t& iFace) const;
    void GetBoundingBox(CVector3& minimum, CVector3& maximum) const;
    void GetBoundingSphere(CVector3& centre, float& fRadius) const;

    std::vector<SMeshVertex>& GetVertices();
    const std::vector<SMeshVertex>& GetVertices() const;
    const std::vector<std::uint32_t>& GetIndices() const;
    const std::vector<std::uint32_t>& GetAttributes() const;
    const std::vector<SAttributeRange>& GetAttributeTable() const;
    // The file's vertex index each vertex came from (what the skin weights name).
    const std::vector<std::uint32_t>& GetSourceVertices() const;
    std::uint32_t GetFaceCount() const;
    CDeviceBuffer* GetVertexBuffer() const;
    CDeviceBuffer* GetIndexBuffer() const;

private:
    std::vector<SMeshVertex> _aVertices;
    std::vector<std::uint32_t> _aIndices;      // three per triangle
    std::vector<std::uint32_t> _aAttributes;   // one per triangle
    std::vector<SAttributeRange> _aTable;
    std::vector<std::uint32_t> _aSourceVertices;
    CDeviceBuffer* _pVertexBuffer;   // a reference
    CDeviceBuffer* _pIndexBuffer;    // a reference
};

inline std::vector<SMeshVertex>& CMesh::GetVertices() { return _aVertices; }
inline const std::vector<SMeshVertex>& CMesh::GetVertices() const { return _aVertices; }
inline const std::vector<std::uint32_t>& CMesh::GetIndices() const { return _aIndices; }
inline const std::vector<std::uint32_t>& CMesh::GetAttributes() const { return _aAttributes; }
inline const std::vector<SAttributeRange>& CMesh::GetAttributeTable() const { return _aTable; }
inline const std::vector<std::uint32_t>& CMesh::GetSourceVertices() const { return _aSourceVertices; }
inline std::uint32_t CMesh::GetFaceCount() const { return static_cast<std::uint32_t>(_aAttributes.size()); }
inline CDeviceBuffer* CMesh::GetVertexBuffer() const { return _pVertexBuffer; }
inline CDeviceBuffer* CMesh::GetIndexBuffer() const { return _pIndexBuffer; }
