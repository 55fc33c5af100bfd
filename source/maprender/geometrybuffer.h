// CGeometryBuffer: one vertex buffer and one index buffer of the render device, shared by
// the map's renderers (terrain, water, trees, shores, rivers, the map widget). It creates
// them with the usage its flags ask for, locks them, and draws triangle lists, triangle
// strips and runs of quads through an index buffer that another buffer holds (four vertices
// and two triangles a quad).
//
// Promises: a creation that the device refuses leaves that buffer empty (its count 0) and is
// logged; an empty buffer, or a draw whose buffers are missing, draws nothing. A dynamic
// vertex buffer is locked with discard unless it keeps its contents: the caller then writes
// every byte it draws. A buffer outside the managed pool is lost with the device; its owner
// calls Release and creates it again. Main thread only.
#pragma once

#include <cstdint>

#include "render/devicetypes.h"

class CDeviceBuffer;
class CRenderDevice;

class CGeometryBuffer
{
public:
    // A strip flag other than 0: drawn as a triangle strip, else as a triangle list.
    CGeometryBuffer(std::uint8_t iManaged, std::uint32_t iStrip);
    ~CGeometryBuffer();
    CGeometryBuffer(const CGeometryBuffer&) = delete;
    CGeometryBuffer& operator=(const CGeometryBuffer&) = delete;

    // The pool of later creations.
    void SetManaged(std::uint8_t iManaged);
    bool IsManaged() const;
    // No vertices and no triangles.
    bool IsEmpty() const;
    std::uint32_t GetVertexCount() const;
    std::uint32_t GetTriangleCount() const;

    // A write-only buffer of count x stride bytes, dynamic when asked; an earlier one is
    // released first.
    EDeviceResult CreateVertexBuffer(CRenderDevice& device, std::uint32_t iVertexCount, std::uint32_t iStride,
                                     std::uint32_t iFormat, std::uint8_t iDynamic, std::uint8_t iKeepContents);
    // Triangles = indices / 3, rounded down; 2 or 4 bytes an index.
    EDeviceResult CreateIndexBuffer(CRenderDevice& device, std::uint32_t iIndexCount, std::uint8_t iSixteenBit);

    // Whether LockVertices throws the old contents away.
    bool IsLockDiscarding() const;
    // The whole buffer; null when there is none.
    void* LockVertices();
    void UnlockVertices();
    void* LockIndices();
    void UnlockIndices();

    // Every vertex: a list of the triangles of the own index buffer (or of vertex count / 3
    // triangles without one), or a strip.
    void Draw(CRenderDevice& device);
    // A run of quads from the first vertex, through the index source's quad pattern.
    void DrawQuads(CRenderDevice& device, std::uint32_t iFirstVertex, std::uint32_t iVertexCount,
                   const CGeometryBuffer& indexSource);
    // Every vertex, with the index source's triangle list.
    void DrawWithIndices(CRenderDevice& device, const CGeometryBuffer& indexSource);
    // Both buffers go; the counts stay, so the owner can make them again alike.
    void Release();

private:
    // The format and the stream every draw starts with.
    void BindVertices(CRenderDevice& device);

    CDeviceBuffer* _pVertices;      // a reference; null until created
    CDeviceBuffer* _pIndices;       // a reference; null until created
    std::uint32_t _iVertexCount;
    std::uint32_t _iTriangleCount;
    std::uint8_t _iManaged;         // 1: kept over a device reset
    std::uint8_t _iDynamic;
    std::uint8_t _iKeepContents;    // a dynamic buffer locked without discard
    std::uint8_t _iSixteenBit;
    std::uint32_t _iStride;
    std::uint32_t _iFormat;
    std::uint32_t _iStrip;          // 0: triangle list
};

inline void CGeometryBuffer::SetManaged(std::uint8_t iManaged) { _iManaged = iManaged; }
inline bool CGeometryBuffer::IsManaged() const { return _iManaged != 0; }
inline bool CGeometryBuffer::IsEmpty() const { return _iVertexCount == 0 && _iTriangleCount == 0; }
inline std::uint32_t CGeometryBuffer::GetVertexCount() const { return _iVertexCount; }
inline std::uint32_t CGeometryBuffer::GetTriangleCount() const { return _iTriangleCount; }
inline bool CGeometryBuffer::IsLockDiscarding() const { return _iDynamic != 0 && _iKeepContents == 0; }
