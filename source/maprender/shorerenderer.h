// CShoreRenderer: the beach strip along every coast. World creation hands it the shore
// pieces of each terrain cell as it builds the terrain; it keeps them per cell in the order
// they came, and streams the pieces of the cells in view into 16 dynamic vertex buffers (a
// quad of four vertices a piece, 0.31 above the cell's plane), which the effect
// "BeachShader" draws through one shared quad index buffer.
//
// Promises: the batch buffers and the index buffer hold the fullest cell (at least 600
// pieces), sized when the batches are first filled after the pieces came, so a cell is
// always written whole and never past a buffer's end. A batch whose cell leaves the view
// keeps it, and is drawn, until a newly visible cell needs the batch. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "map/intpoint.h"
#include "render/deviceresource.h"

class CEffect;
class CGeometryBuffer;
class CGraphics;
class CMapCamera;
class CProvinceManager;
class CRenderView;

class CShoreRenderer : public CDeviceResource
{
public:
    static constexpr std::int32_t _BATCH_COUNT_ = 16;
    static constexpr std::int32_t _MIN_PIECES_ = 600;
    // One piece of beach: the water pixel it lies on, its shape (0 to 51) and the two (x, z)
    // offsets its kind adds to its corners.
    struct SPiece
    {
        CIntPoint _pixel;
        std::int32_t _iType;
        float _afLeft[2];       // (a, b)
        float _afRight[2];      // (c, d)
    };
    // A vertex of the strip: position and one pair of texture coordinates.
    struct SVertex
    {
        float x, y, z;
        float u, v;
    };
    struct SBatch
    {
        std::int32_t _iCell;            // -1: none
        std::uint32_t _iVertexCount;
    };

    // The cell size in map pixels and the cells across and down. A graphics object without a
    // device makes no buffers.
    CShoreRenderer(CGraphics& graphics, std::int32_t iCellWidth, std::int32_t iCellHeight, std::int32_t iCellsAcross,
                   std::int32_t iCellsDown);
    ~CShoreRenderer() override;
    CShoreRenderer(const CShoreRenderer&) = delete;
    CShoreRenderer& operator=(const CShoreRenderer&) = delete;

    // A cell index outside the grid is ignored.
    void AddShorePiece(std::int32_t iCell, const SPiece& piece);
    const std::vector<SPiece>& GetPieces(std::int32_t iCell) const;
    std::int32_t GetBlockCount() const;

    // The streaming step of every draw pass, with the cells in view in the manager's order.
    void UpdateBatches(const std::vector<std::int32_t>& aVisibleCells);
    void Draw(CProvinceManager& manager, CMapCamera& mapCamera, CRenderView& view);

    void OnLostDevice() override;
    void OnResetDevice() override;

    // The four vertices of a piece of a cell, as a batch holds them.
    void MakeVertices(std::int32_t iCell, const SPiece& piece, SVertex* pOut) const;
    const SBatch& GetBatch(std::int32_t iBatch) const;
    // The pieces a batch holds at most.
    std::int32_t GetCapacity() const;
    const CGeometryBuffer* GetBatchBuffer(std::int32_t iBatch) const;

private:
    // The buffers sized to the fullest cell, made again when a cell outgrew them.
    void SizeBuffers();
    void CreateBatchBuffers();

    CGraphics& _graphics;
    std::int32_t _iCellWidth;
    std::int32_t _iCellHeight;
    std::int32_t _iCellsAcross;
    std::int32_t _iCellsDown;
    std::vector<std::vector<SPiece>> _aaPieces;     // by cell index
    SBatch _aBatches[_BATCH_COUNT_];
    std::unique_ptr<CGeometryBuffer> _apBuffers[_BATCH_COUNT_];
    std::unique_ptr<CGeometryBuffer> _pQuadIndices;
    std::int32_t _iCapacity;                        // pieces a buffer holds; 0 before sizing
    std::int32_t _iEffect;
    std::int32_t _iShore;                           // texture ids, -1 when missing
    std::int32_t _iShoreAlpha;
};

inline std::int32_t CShoreRenderer::GetBlockCount() const { return static_cast<std::int32_t>(_aaPieces.size()); }
inline const CShoreRenderer::SBatch& CShoreRenderer::GetBatch(std::int32_t iBatch) const { return _aBatches[iBatch]; }
inline std::int32_t CShoreRenderer::GetCapacity() const { return _iCapacity; }
inline const CGeometryBuffer* CShoreRenderer::GetBatchBuffer(std::int32_t iBatch) const { return _apBuffers[iBatch].get(); }
