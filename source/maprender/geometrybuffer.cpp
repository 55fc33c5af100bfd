/*
 * Creates, locks, draws and releases a pair of device buffers, remembering the stride, format and
 * counts that the draws need. A creation sets its count after the device has delivered, so a
 * refused one leaves 0 there. Release drops the buffers but not the counts, which is why the draws
 * test the pointers as well as IsEmpty. DrawQuads and DrawWithIndices take their indices from
 * another buffer object, so that one pattern can serve many vertex buffers.
 */
#include "maprender/geometrybuffer.h"

#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "render/devicebuffer.h"
#include "render/renderdevice.h"

CGeometryBuffer::CGeometryBuffer(std::uint8_t iManaged, std::uint32_t iStrip)
    : _pVertices(nullptr), _pIndices(nullptr), _iVertexCount(0), _iTriangleCount(0), _iManaged(iManaged), _iDynamic(0),
      _iKeepContents(0), _iSixteenBit(0), _iStride(0), _iFormat(0), _iStrip(iStrip)
{
}

CGeometryBuffer::~CGeometryBuffer()
{
    Release();
}

EDeviceResult CGeometryBuffer::CreateVertexBuffer(CRenderDevice& device, std::uint32_t iVertexCount, std::uint32_t iStride,
                                                  std::uint32_t iFormat, std::uint8_t iDynamic, std::uint8_t iKeepContents)
{
    if (_pVertices != nullptr)
        _pVertices->Release();
    _pVertices = nullptr;
    _iStride = iStride;
    _iFormat = iFormat;
    _iDynamic = iDynamic;
    _iKeepContents = iKeepContents;
    _iVertexCount = 0;
    // Multiplied in 64 bits so that a huge request is refused instead of wrapping to a small
    // buffer: 70,000,000 vertices of 64 bytes are 4,480,000,000, above UINT32_MAX. A count or
    // stride of 0 fails the same way, with a log entry.
    const std::uint64_t iBytes = static_cast<std::uint64_t>(iVertexCount) * iStride;
    const std::uint32_t iUsage = iDynamic != 0 ? _USAGE_WRITEONLY_ | _USAGE_DYNAMIC_ : _USAGE_WRITEONLY_;
    if (iBytes > 0 && iBytes <= UINT32_MAX)
        _pVertices = device.CreateVertexBuffer(static_cast<std::uint32_t>(iBytes), iUsage, iFormat);
    if (_pVertices == nullptr)
    {
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "A vertex buffer of " << iVertexCount << " vertices of " << iStride << " bytes could not be made." << std::endl;
        return _DEVICE_FAILED_;
    }
    _iVertexCount = iVertexCount;
    return _DEVICE_OK_;
}

EDeviceResult CGeometryBuffer::CreateIndexBuffer(CRenderDevice& device, std::uint32_t iIndexCount, std::uint8_t iSixteenBit)
{
    if (_pIndices != nullptr)
        _pIndices->Release();
    _pIndices = nullptr;
    _iSixteenBit = iSixteenBit;
    _iTriangleCount = 0;
    // Same 64-bit check as for the vertices; 0 indices count as a failure too.
    const std::uint64_t iBytes = static_cast<std::uint64_t>(iIndexCount) * (iSixteenBit != 0 ? 2 : 4);
    if (iBytes > 0 && iBytes <= UINT32_MAX)
        _pIndices = device.CreateIndexBuffer(static_cast<std::uint32_t>(iBytes), _USAGE_WRITEONLY_,
                                             iSixteenBit != 0 ? _INDEX_16_ : _INDEX_32_);
    if (_pIndices == nullptr)
    {
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "An index buffer of " << iIndexCount << " indices could not be made." << std::endl;
        return _DEVICE_FAILED_;
    }
    // Leftover indices are ignored: 100 indices give 33 triangles.
    _iTriangleCount = iIndexCount / 3;
    return _DEVICE_OK_;
}

void* CGeometryBuffer::LockVertices()
{
    return _pVertices != nullptr ? _pVertices->Lock(0, 0) : nullptr;
}

void CGeometryBuffer::UnlockVertices()
{
    if (_pVertices != nullptr)
        _pVertices->Unlock();
}

void* CGeometryBuffer::LockIndices()
{
    return _pIndices != nullptr ? _pIndices->Lock(0, 0) : nullptr;
}

void CGeometryBuffer::UnlockIndices()
{
    if (_pIndices != nullptr)
        _pIndices->Unlock();
}

void CGeometryBuffer::BindVertices(CRenderDevice& device)
{
    device.SetFVF(_iFormat);
    device.SetStreamSource(0, _pVertices, 0, _iStride);
}

void CGeometryBuffer::Draw(CRenderDevice& device)
{
    // IsEmpty is false after Release, and also when just the index buffer was made, so the vertex
    // pointer needs its own test.
    if (IsEmpty() || _pVertices == nullptr)
        return;
    BindVertices(device);
    device.SetIndices(_pIndices);
    const EPrimitive ePrimitive = _iStrip != 0 ? _PT_TRIANGLESTRIP_ : _PT_TRIANGLELIST_;
    // With an index buffer the indexed path is final: no whole triangle means no draw, not a fall
    // back to the unindexed one.
    if (_pIndices != nullptr)
    {
        if (_iTriangleCount > 0)
            device.DrawIndexedPrimitive(ePrimitive, 0, 0, _iVertexCount, 0, _iTriangleCount);
        return;
    }
    // Ten vertices give 8 triangles as a strip and 3 as a list. The test for more than 2 keeps the
    // unsigned subtraction from wrapping.
    const std::uint32_t iTriangles = _iStrip != 0 ? (_iVertexCount > 2 ? _iVertexCount - 2 : 0) : _iVertexCount / 3;
    if (iTriangles > 0)
        device.DrawPrimitive(ePrimitive, 0, iTriangles);
}

void CGeometryBuffer::DrawQuads(CRenderDevice& device, std::uint32_t iFirstVertex, std::uint32_t iVertexCount,
                                const CGeometryBuffer& indexSource)
{
    if (IsEmpty() || _pVertices == nullptr || indexSource._pIndices == nullptr || iVertexCount / 2 == 0)
        return;
    BindVertices(device);
    device.SetIndices(indexSource._pIndices);
    // The first vertex is added to every index, so the pattern is read from its start wherever the
    // run lies. Eight vertices are two quads: 4 triangles, 12 indices. The caller provides a
    // pattern at least that long and a run inside the vertex buffer.
    device.DrawIndexedPrimitive(_PT_TRIANGLELIST_, static_cast<std::int32_t>(iFirstVertex), 0, iVertexCount, 0, iVertexCount / 2);
}

void CGeometryBuffer::DrawWithIndices(CRenderDevice& device, const CGeometryBuffer& indexSource)
{
    if (IsEmpty() || _pVertices == nullptr || indexSource._pIndices == nullptr || indexSource._iTriangleCount == 0)
        return;
    BindVertices(device);
    device.SetIndices(indexSource._pIndices);
    // The triangle count comes from the index source, the vertex range from this buffer, so the
    // source's indices must stay below this vertex count. The strip flag plays no part.
    device.DrawIndexedPrimitive(_PT_TRIANGLELIST_, 0, 0, _iVertexCount, 0, indexSource._iTriangleCount);
}

void CGeometryBuffer::Release()
{
    if (_pVertices != nullptr)
        _pVertices->Release();
    if (_pIndices != nullptr)
        _pIndices->Release();
    _pVertices = nullptr;
    _pIndices = nullptr;
}
