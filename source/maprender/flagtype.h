// CFlagType ("flagType"): the cloth of the waving country flags, a strip of 2 x 40 vertices
// that the ripple effect bends. The key size holds a block of x (the width, 4 by default)
// and y (the height, 3). The cloth lies in the plane z = 0.01 from x 0 to the width; its two
// rows stand at y = height x (row x r + A) + B with r = height / width, A = 1 - (1 - r) / 2
// and B = 2 - height, so the default cloth spans y 1.625 to 3.875 beside a pole 3 high. The
// diffuse value of a column, s x s x 255 with s from 0 at the pole to 1 at the far end, tells
// the effect how far the column may move.
//
// The buffers live between Load and Unload and survive a device reset. The type makes no
// object itself: flags come from the game's graphics object (CWavingFlag). Main thread only.
#pragma once

#include <cstdint>

#include "render/3dobjecttype.h"
#include "render/devicetypes.h"

class CDeviceBuffer;

class CFlagType : public C3DObjectType
{
public:
    static constexpr std::uint32_t _COLUMNS_ = 40;
    static constexpr std::uint32_t _VERTEX_COUNT_ = 2 * _COLUMNS_;
    static constexpr std::uint32_t _TRIANGLE_COUNT_ = 2 * (_COLUMNS_ - 1);
    static constexpr std::uint32_t _FORMAT_ = _FVF_XYZ_ | _FVF_NORMAL_ | _FVF_DIFFUSE_ | _FVF_TEX1_;

    // One vertex of the cloth: 36 bytes.
    struct SVertex
    {
        float x, y, z;
        float nx, ny, nz;
        std::uint32_t iDiffuse;
        float u, v;
    };

    explicit CFlagType(CGraphics* pGraphics);
    ~CFlagType() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Load(CGraphics* pGraphics) override;
    void Unload(CGraphics* pGraphics) override;
    // Flags are made by the game's graphics object only.
    CGraphicsObject* CreateInstance() override;

    // The cloth as an indexed triangle list, with the states the caller set.
    void RenderFlagGeometry(CRenderDevice& device);

    // The cloth of a size: vertex (row, column) at row x 40 + column; for each column pair i
    // the triangles (i + 40, i, i + 1) and (i + 1, i + 41, i + 40).
    static void BuildCloth(float fWidth, float fHeight, SVertex* pVertices, std::uint16_t* pIndices);

    float GetWidth() const;
    float GetHeight() const;
    std::int32_t GetVertexCount() const;
    std::int32_t GetTriangleCount() const;
    CDeviceBuffer* GetVertexBuffer() const;
    CDeviceBuffer* GetIndexBuffer() const;

private:
    void ReleaseBuffers();

    CGraphics* _pGraphics;           // not owned
    CDeviceBuffer* _pVertices;       // a reference while loaded
    CDeviceBuffer* _pIndices;        // a reference while loaded
    std::int32_t _iVertexCount;      // 80 while loaded
    std::int32_t _iTriangleCount;    // 78 while loaded
    float _fWidth;                   // key size, x
    float _fHeight;                  // key size, y
};

inline float CFlagType::GetWidth() const { return _fWidth; }
inline float CFlagType::GetHeight() const { return _fHeight; }
inline std::int32_t CFlagType::GetVertexCount() const { return _iVertexCount; }
inline std::int32_t CFlagType::GetTriangleCount() const { return _iTriangleCount; }
inline CDeviceBuffer* CFlagType::GetVertexBuffer() const { return _pVertices; }
inline CDeviceBuffer* CFlagType::GetIndexBuffer() const { return _pIndices; }
