/*
 * Reads the cloth's size from the script, fills a vertex and an index buffer from it in Load, and
 * draws them with whatever render states the caller has set. The geometry is fixed when Load runs,
 * so a size read later shows after Unload and another Load. Load ends with both buffers filled and
 * the counts set, or with neither buffer, and then drawing does nothing.
 */
#include "maprender/flagtype.h"

#include <cstring>

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "map/mappoint.h"
#include "render/devicebuffer.h"
#include "render/graphics.h"
#include "render/renderdevice.h"

// Position 12, normal 12, diffuse 4 and one texture pair 8 bytes: the layout _FORMAT_ describes.
// The size is also the stream's stride, so a new field or padding would shift what the device
// reads.
static_assert(sizeof(CFlagType::SVertex) == 36, "the cloth's vertices are 36 bytes");

CFlagType::CFlagType(CGraphics* pGraphics)
    : _pGraphics(pGraphics), _pVertices(nullptr), _pIndices(nullptr), _iVertexCount(0), _iTriangleCount(0),
      _fWidth(4.0f), _fHeight(3.0f)
{
}

CFlagType::~CFlagType() { ReleaseBuffers(); }

void CFlagType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey != _KEYWORD_SIZE_)
    {
        C3DObjectType::HandleToken(reader, iKey);
        return;
    }
    // The point starts at the current size. The width must not be 0, because BuildCloth divides by
    // it.
    CMapPoint size(_fWidth, _fHeight);
    reader.ReadObject(size);
    _fWidth = size.x;
    _fHeight = size.y;
}

void CFlagType::BuildCloth(float fWidth, float fHeight, SVertex* pVertices, std::uint16_t* pIndices)
{
    const float r = fHeight / fWidth;
    const float A = 1.0f - (1.0f - r) * 0.5f;
    const float B = 2.0f - fHeight;
    for (std::uint32_t iRow = 0; iRow < 2; ++iRow)
        for (std::uint32_t c = 0; c < _COLUMNS_; ++c)
        {
            const float s = static_cast<float>(c) / static_cast<float>(_COLUMNS_ - 1);
            SVertex& vertex = pVertices[iRow * _COLUMNS_ + c];
            vertex.x = fWidth * s;
            // For 4 by 3, r = 0.75, A = 0.875 and B = -1: row 0 stands at 3 x 0.875 - 1 = 1.625,
            // row 1 at 3 x 1.625 - 1 = 3.875.
            vertex.y = fHeight * (static_cast<float>(iRow) * r + A) + B;
            vertex.z = 0.01f;
            vertex.nx = vertex.ny = vertex.nz = 0.0f;
            // Truncated to 0..255, so it fills the lowest byte alone: column 20 has s = 20 / 39
            // and gets 67, column 39 gets 255.
            vertex.iDiffuse = static_cast<std::uint32_t>(s * s * 255.0f);
            vertex.u = s;
            vertex.v = 1.0f - static_cast<float>(iRow);
        }
    for (std::uint32_t i = 0; i + 1 < _COLUMNS_; ++i)
    {
        // For i = 0 these are (40, 0, 1) and (1, 41, 40). Both run the same way round, so culling
        // treats them alike.
        const std::uint16_t aTriangles[6] = {static_cast<std::uint16_t>(i + _COLUMNS_), static_cast<std::uint16_t>(i),
                                             static_cast<std::uint16_t>(i + 1),         static_cast<std::uint16_t>(i + 1),
                                             static_cast<std::uint16_t>(i + _COLUMNS_ + 1),
                                             static_cast<std::uint16_t>(i + _COLUMNS_)};
        std::memcpy(pIndices + 6 * i, aTriangles, sizeof(aTriangles));
    }
}

void CFlagType::Load(CGraphics* pGraphics)
{
    C3DObjectType::Load(pGraphics);
    // Existing buffers are kept, so a second Load without Unload changes nothing here.
    if (_pVertices != nullptr || _pGraphics == nullptr || _pGraphics->GetDevice() == nullptr)
        return;
    CRenderDevice& device = *_pGraphics->GetDevice();
    _pVertices = device.CreateVertexBuffer(_VERTEX_COUNT_ * sizeof(SVertex), _USAGE_WRITEONLY_, _FORMAT_);
    _pIndices = device.CreateIndexBuffer(_TRIANGLE_COUNT_ * 3 * sizeof(std::uint16_t), _USAGE_WRITEONLY_, _INDEX_16_);
    std::uint8_t* pVertexBytes = _pVertices != nullptr ? _pVertices->Lock(0, 0) : nullptr;
    std::uint8_t* pIndexBytes = _pIndices != nullptr ? _pIndices->Lock(0, 0) : nullptr;
    if (pVertexBytes == nullptr || pIndexBytes == nullptr)
    {
        ReleaseBuffers();
        return;
    }
    BuildCloth(_fWidth, _fHeight, reinterpret_cast<SVertex*>(pVertexBytes), reinterpret_cast<std::uint16_t*>(pIndexBytes));
    _pVertices->Unlock();
    _pIndices->Unlock();
    _iVertexCount = static_cast<std::int32_t>(_VERTEX_COUNT_);
    _iTriangleCount = static_cast<std::int32_t>(_TRIANGLE_COUNT_);
}

void CFlagType::Unload(CGraphics* pGraphics)
{
    C3DObjectType::Unload(pGraphics);
    ReleaseBuffers();
}

void CFlagType::ReleaseBuffers()
{
    // Nulling the pointers lets Unload and then the destructor call this without releasing a
    // reference twice, and lets Load create anew.
    _iVertexCount = 0;
    _iTriangleCount = 0;
    if (_pVertices != nullptr)
        _pVertices->Release();
    if (_pIndices != nullptr)
        _pIndices->Release();
    _pVertices = nullptr;
    _pIndices = nullptr;
}

CGraphicsObject* CFlagType::CreateInstance() { return nullptr; }

void CFlagType::RenderFlagGeometry(CRenderDevice& device)
{
    if (_pVertices == nullptr || _pIndices == nullptr)
        return;
    device.SetFVF(_FORMAT_);
    device.SetStreamSource(0, _pVertices, 0, sizeof(SVertex));
    device.SetIndices(_pIndices);
    device.DrawIndexedPrimitive(_PT_TRIANGLELIST_, 0, 0, static_cast<std::uint32_t>(_iVertexCount), 0,
                                static_cast<std::uint32_t>(_iTriangleCount));
}
