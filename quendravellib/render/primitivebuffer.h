// The vertex buffers the graphics object builds from point lists for map overlays, map
// texts, water and selection effects (CGraphics::CreateVertexStrip and
// CreatePrimitiveObject). A record belongs to its caller and releases its buffer with it.
// The buffers are write-only device buffers, so nothing is lost over a device reset.
#pragma once

#include <cstdint>

#include "render/matrix4.h"

class CDeviceBuffer;
class CRenderDevice;

// A vertex list with position, the normal (1, 1, 1) and colours and/or one set of texture
// coordinates.
struct CVertexStrip
{
    CVertexStrip() = default;
    CVertexStrip(const CVertexStrip&) = delete;
    CVertexStrip& operator=(const CVertexStrip&) = delete;
    ~CVertexStrip();

    CRenderDevice* _pDevice = nullptr;         // the device of the buffer; not owned
    CDeviceBuffer* _pVertexBuffer = nullptr;   // a reference
    std::uint16_t _iStride = 0;                // 36, 28 or 32
    std::uint16_t _iVertexCount = 0;
    std::uint32_t _iFormat = 0;
    CMatrix4 _transform;                       // the caller's; drawing does not apply it
};

// A vertex list for a textured or coloured surface, with the texture cache ids of its two
// texture names (-1 for an empty name or one the cache does not hold when it is built).
struct CPrimitiveBuffer
{
    CPrimitiveBuffer() = default;
    CPrimitiveBuffer(const CPrimitiveBuffer&) = delete;
    CPrimitiveBuffer& operator=(const CPrimitiveBuffer&) = delete;
    ~CPrimitiveBuffer();

    CRenderDevice* _pDevice = nullptr;         // not owned
    CDeviceBuffer* _pVertexBuffer = nullptr;   // a reference
    std::uint32_t _iStride = 0;                // 36, 28, 32 or 40
    std::uint32_t _iVertexCount = 0;
    std::uint32_t _iFormat = 0;
    CMatrix4 _transform;
    std::int32_t _iTextureId = -1;
    std::int32_t _iSecondTextureId = -1;
};
