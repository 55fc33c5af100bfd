/*
 * Turns the polygons of an X file mesh into an indexed triangle list grouped by attribute, and
 * copies it to device buffers for drawing. Build fills the CPU arrays and drops the old buffers,
 * so CreateBuffers has to follow before DrawSubset draws anything. Ray tests and bounds read the
 * CPU arrays alone and work without buffers. Changed vertices show up in drawing only after
 * UpdateVertexBuffer.
 */
#include "render/mesh.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <utility>

#include "render/devicebuffer.h"
#include "render/renderdevice.h"
#include "render/xfile.h"

CMesh::CMesh() : _pVertexBuffer(nullptr), _pIndexBuffer(nullptr) {}

CMesh::~CMesh() { ReleaseBuffers(); }

void CMesh::Build(const SXMesh& source)
{
    ReleaseBuffers();
    _aVertices.clear();
    _aIndices.clear();
    _aAttributes.clear();
    _aTable.clear();
    _aSourceVertices.clear();
    // Normals are used only when there is a normal list for every face; otherwise the whole mesh
    // gets flat face normals.
    const bool bNormals = source._aNormalFaces.size() == source._aFaces.size() && !source._aNormals.empty();
    // A corner's vertex is shared by every corner of the same position and normal; without
    // normals by the corners of one face only, so each face keeps its own.
    std::map<std::pair<std::uint32_t, std::uint64_t>, std::uint32_t> vertexOf;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> aTriangleOrder;   // attribute, first index
    std::vector<std::uint32_t> aCorners;
    for (std::size_t iFace = 0; iFace < source._aFaces.size(); ++iFace)
    {
        const std::vector<std::uint32_t>& aFace = source._aFaces[iFace];
        CVector3 faceNormal;
        if (!bNormals)
        {
            const CVector3& a = source._aPositions[aFace[0]];
            faceNormal = (source._aPositions[aFace[1]] - a).Cross(source._aPositions[aFace[2]] - a).Normalized();
        }
        aCorners.clear();
        for (std::size_t j = 0; j < aFace.size(); ++j)
        {
            const std::uint32_t iPosition = aFace[j];
            // With normals the key is the normal's index, not its value. Without them it is the
            // face number with bit 32 set, for example 4294967299 for face 3, so no two faces
            // share a vertex.
            const std::uint64_t iNormalKey = bNormals ? source._aNormalFaces[iFace][j] : (std::uint64_t(1) << 32) | iFace;
            const auto [it, bNew] = vertexOf.emplace(std::make_pair(iPosition, iNormalKey),
                                                      static_cast<std::uint32_t>(_aVertices.size()));
            // The number given to emplace is the index the vertex is about to get. Both arrays
            // grow together here, which keeps _aSourceVertices parallel to _aVertices.
            if (bNew)
            {
                SMeshVertex vertex;
                vertex._position = source._aPositions[iPosition];
                vertex._normal = bNormals ? source._aNormals[source._aNormalFaces[iFace][j]] : faceNormal;
                if (iPosition < source._aTexCoords.size())
                    vertex._texCoord = source._aTexCoords[iPosition];
                _aVertices.push_back(vertex);
                _aSourceVertices.push_back(iPosition);
            }
            aCorners.push_back(it->second);
        }
        const std::uint32_t iAttribute = iFace < source._aFaceMaterials.size() ? source._aFaceMaterials[iFace] : 0;
        // The fan turns about the first corner: corners 0, 1, 2, 3 become the triangles 0, 1, 2
        // and 0, 2, 3, with the winding kept.
        for (std::size_t j = 1; j + 1 < aCorners.size(); ++j)
        {
            aTriangleOrder.emplace_back(iAttribute, static_cast<std::uint32_t>(_aIndices.size()));
            _aIndices.push_back(aCorners[0]);
            _aIndices.push_back(aCorners[j]);
            _aIndices.push_back(aCorners[j + 1]);
        }
    }
    // Stable, so triangles of one attribute keep the file's order. Attributes 1, 0, 1 put the
    // triangles in the order 1, 0, 2 and give two ranges: attribute 0 from face 0 with one face,
    // attribute 1 from face 1 with two.
    std::stable_sort(aTriangleOrder.begin(), aTriangleOrder.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::uint32_t> aSorted;
    aSorted.reserve(_aIndices.size());
    for (const auto& [iAttribute, iFirst] : aTriangleOrder)
    {
        // The number of triangles placed so far, since each turn of the loop adds one attribute at
        // its end.
        const std::uint32_t iFace = static_cast<std::uint32_t>(_aAttributes.size());
        if (_aTable.empty() || _aTable.back()._iAttribute != iAttribute)
        {
            SAttributeRange range;
            range._iAttribute = iAttribute;
            range._iFaceStart = iFace;
            // The largest value marks a range that has no vertex yet, so the first index always
            // replaces it.
            range._iVertexStart = std::numeric_limits<std::uint32_t>::max();
            _aTable.push_back(range);
        }
        SAttributeRange& range = _aTable.back();
        ++range._iFaceCount;
        // The end has to be worked out before the start moves down. After the triangle 4, 9, 6 the
        // range is start 4, count 6; for 2, 5, 7 the end 10 is kept, the start becomes 2 and the
        // count 8.
        std::uint32_t iEnd = range._iVertexStart == std::numeric_limits<std::uint32_t>::max()
                                 ? 0 : range._iVertexStart + range._iVertexCount;
        for (std::uint32_t k = 0; k < 3; ++k)
        {
            const std::uint32_t iVertex = _aIndices[iFirst + k];
            aSorted.push_back(iVertex);
            range._iVertexStart = std::min(range._iVertexStart, iVertex);
            iEnd = std::max(iEnd, iVertex + 1);
        }
        range._iVertexCount = iEnd - range._iVertexStart;
        _aAttributes.push_back(iAttribute);
    }
    // Until here the old order was needed, because aTriangleOrder holds positions in it.
    _aIndices = std::move(aSorted);
}

bool CMesh::CreateBuffers(CRenderDevice& device)
{
    ReleaseBuffers();
    if (_aIndices.empty())
        return false;
    // Counted in 64 bits so that the limit test sees the true size: 2^30 indices take 2^32 bytes,
    // which would wrap to 0 in 32 bits.
    const std::uint64_t iVertexBytes = std::uint64_t(_aVertices.size()) * sizeof(SMeshVertex);
    const std::uint64_t iIndexBytes = std::uint64_t(_aIndices.size()) * sizeof(std::uint32_t);
    if (iVertexBytes > std::numeric_limits<std::uint32_t>::max() || iIndexBytes > std::numeric_limits<std::uint32_t>::max())
        return false;
    _pVertexBuffer = device.CreateVertexBuffer(static_cast<std::uint32_t>(iVertexBytes), _USAGE_WRITEONLY_, _FVF_);
    _pIndexBuffer = device.CreateIndexBuffer(static_cast<std::uint32_t>(iIndexBytes), _USAGE_WRITEONLY_, _INDEX_32_);
    if (_pVertexBuffer == nullptr || _pIndexBuffer == nullptr)
    {
        // One of the two may exist; both go, so the mesh has either a pair of buffers or none.
        ReleaseBuffers();
        return false;
    }
    UpdateVertexBuffer();
    if (std::uint8_t* pBytes = _pIndexBuffer->Lock(0, 0))
    {
        std::memcpy(pBytes, _aIndices.data(), static_cast<std::size_t>(iIndexBytes));
        _pIndexBuffer->Unlock();
    }
    return true;
}

// Copies as many vertices as the CPU array has now into a buffer sized by CreateBuffers, so code
// that writes through GetVertices may change values but must not add vertices in between.
void CMesh::UpdateVertexBuffer()
{
    if (_pVertexBuffer == nullptr)
        return;
    if (std::uint8_t* pBytes = _pVertexBuffer->Lock(0, 0))
    {
        std::memcpy(pBytes, _aVertices.data(), _aVertices.size() * sizeof(SMeshVertex));
        _pVertexBuffer->Unlock();
    }
}

void CMesh::ReleaseBuffers()
{
    if (_pVertexBuffer != nullptr)
        _pVertexBuffer->Release();
    if (_pIndexBuffer != nullptr)
        _pIndexBuffer->Release();
    // Cleared so that a second call, or the destructor after an explicit release, does not give up
    // the same reference twice.
    _pVertexBuffer = nullptr;
    _pIndexBuffer = nullptr;
}

void CMesh::DrawSubset(CRenderDevice& device, std::uint32_t iAttribute) const
{
    if (_pVertexBuffer == nullptr || _pIndexBuffer == nullptr)
        return;
    for (const SAttributeRange& range : _aTable)
    {
        if (range._iAttribute != iAttribute)
            continue;
        device.SetFVF(_FVF_);
        device.SetStreamSource(0, _pVertexBuffer, 0, sizeof(SMeshVertex));
        device.SetIndices(_pIndexBuffer);
        // Indices count from the start of the whole vertex buffer, hence the base of 0. The face
        // start times 3 is the first index: a range from face 1 with two faces starts at index 3.
        device.DrawIndexedPrimitive(_PT_TRIANGLELIST_, 0, range._iVertexStart, range._iVertexCount,
                                    range._iFaceStart * 3, range._iFaceCount);
    }
}

// Tests every triangle and keeps the smallest distance; at equal distances the earlier one stays.
// On a miss hit and iFace are left untouched. The face number refers to the sorted order, so it
// fits GetAttributes but not the file's list of faces.
bool CMesh::Intersect(const CVector3& origin, const CVector3& direction, SRayHit& hit, std::uint32_t& iFace) const
{
    bool bHit = false;
    for (std::size_t i = 0; i + 2 < _aIndices.size(); i += 3)
    {
        SRayHit candidate;
        if (IntersectTriangle(origin, direction, _aVertices[_aIndices[i]]._position, _aVertices[_aIndices[i + 1]]._position,
                              _aVertices[_aIndices[i + 2]]._position, candidate) &&
            (!bHit || candidate._fDistance < hit._fDistance))
        {
            hit = candidate;
            iFace = static_cast<std::uint32_t>(i / 3);
            bHit = true;
        }
    }
    return bHit;
}

namespace
{
// The bounds routines take a plain array of positions, while the vertices have normals and texture
// coordinates in between.
std::vector<CVector3> PositionsOf(const std::vector<SMeshVertex>& aVertices)
{
    std::vector<CVector3> aPositions;
    aPositions.reserve(aVertices.size());
    for (const SMeshVertex& vertex : aVertices)
        aPositions.push_back(vertex._position);
    return aPositions;
}
}

// Worked out anew from the current CPU vertices at each call, so it follows skinning but costs a
// copy of all positions.
void CMesh::GetBoundingBox(CVector3& minimum, CVector3& maximum) const
{
    const std::vector<CVector3> aPositions = PositionsOf(_aVertices);
    ComputeBoundingBox(aPositions.data(), aPositions.size(), minimum, maximum);
}

void CMesh::GetBoundingSphere(CVector3& centre, float& fRadius) const
{
    const std::vector<CVector3> aPositions = PositionsOf(_aVertices);
    ComputeBoundingSphere(aPositions.data(), aPositions.size(), centre, fRadius);
}
