/*
 * Turns lists of beach pieces, filed by terrain cell, into quads and keeps up to 16 cells' worth
 * of them in vertex buffers. AddShorePiece fills the lists. UpdateBatches then sizes the buffers,
 * finds free batches and writes newly visible cells through MakeVertices, which combines the shape
 * and kind tables. Draw reads only what the batches hold, so UpdateBatches has to run before it.
 * The cell number ties everything together: it indexes the piece lists, marks a batch's owner and
 * picks the manager's block whose matrices place the quads.
 */
#include "maprender/shorerenderer.h"

#include <algorithm>
#include <cstring>

#include "maprender/bordermanager.h"
#include "maprender/geometrybuffer.h"
#include "maprender/mapblock.h"
#include "maprender/mapcamera.h"
#include "maprender/provincemanager.h"
#include "render/camera.h"
#include "render/effect.h"
#include "render/effecthandler.h"
#include "render/graphics.h"
#include "render/renderdevice.h"
#include "render/renderview.h"
#include "render/texturehandler.h"
#include "shell/systemfactory.h"

namespace
{
// Shape 0 and its mirror, shape 7, wind in opposite directions, so a pass that culled back faces
// would lose one of them.
struct SShape
{
    // Matched by value against the kind table, not used as an index: kind 10 sits at position 4
    // there.
    std::int32_t _iKind;
    float _afCorners[4][2];
};

// The 52 shapes: kind and the four corners (x, z) relative to the piece's pixel.
const SShape SHAPES[52] = {
    {0, {{-0.5f, 0}, {-0.5f, 1}, {0.5f, 1}, {0.5f, 0}}},
    {0, {{0, 0}, {-0.5f, 1}, {0.5f, 1}, {0, 0}}},
    {5, {{-0.5f, 0}, {0, 0.5f}, {0, 0.5f}, {0.5f, 0}}},
    {1, {{-0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0.5f, 1}}},
    {1, {{-0.5f, 0}, {0.5f, 0}, {-0.5f, 1}, {-0.5f, 1}}},
    {2, {{0.5f, 0}, {0.5f, 0}, {-0.5f, 1}, {0.5f, 1}}},
    {2, {{-0.5f, 0}, {-0.5f, 0}, {-0.5f, 1}, {0.5f, 1}}},
    {0, {{-0.5f, 0}, {-0.5f, -1}, {0.5f, -1}, {0.5f, 0}}},
    {0, {{0, 0}, {-0.5f, -1}, {0.5f, -1}, {0, 0}}},
    {5, {{-0.5f, 0}, {0, -0.5f}, {0, -0.5f}, {0.5f, 0}}},
    {1, {{-0.5f, 0}, {0.5f, 0}, {0.5f, -1}, {0.5f, -1}}},
    {1, {{-0.5f, 0}, {0.5f, 0}, {-0.5f, -1}, {-0.5f, -1}}},
    {2, {{0.5f, 0}, {0.5f, 0}, {-0.5f, -1}, {0.5f, -1}}},
    {2, {{-0.5f, 0}, {-0.5f, 0}, {-0.5f, -1}, {0.5f, -1}}},
    {0, {{0, 0.5f}, {-1, 0.5f}, {-1, -0.5f}, {0, -0.5f}}},
    {0, {{0, 0}, {-0.5f, -0.5f}, {-0.5f, 0.5f}, {0, 0}}},
    {5, {{0, 0.5f}, {-0.5f, 0}, {-0.5f, 0}, {0, -0.5f}}},
    {1, {{0, 0.5f}, {0, -0.5f}, {-1, -0.5f}, {-1, -0.5f}}},
    {1, {{0, 0.5f}, {0, -0.5f}, {-1, 0.5f}, {-1, 0.5f}}},
    {2, {{0, -0.5f}, {0, -0.5f}, {-1, -0.5f}, {-1, 0.5f}}},
    {2, {{0, 0.5f}, {0, 0.5f}, {-1, -0.5f}, {-1, 0.5f}}},
    {0, {{0, 0.5f}, {1, 0.5f}, {1, -0.5f}, {0, -0.5f}}},
    {0, {{0, 0}, {0.5f, -0.5f}, {0.5f, 0.5f}, {0, 0}}},
    {5, {{0, 0.5f}, {0.5f, 0}, {0.5f, 0}, {0, -0.5f}}},
    {1, {{0, 0.5f}, {0, -0.5f}, {1, -0.5f}, {1, -0.5f}}},
    {1, {{0, 0.5f}, {0, -0.5f}, {1, 0.5f}, {1, 0.5f}}},
    {2, {{0, -0.5f}, {0, -0.5f}, {1, 0.5f}, {1, -0.5f}}},
    {2, {{0, 0.5f}, {0, 0.5f}, {1, 0.5f}, {1, -0.5f}}},
    {0, {{-0.5f, 0}, {-1.5f, 1}, {-1, 1.5f}, {0, 0.5f}}},
    {10, {{0, 0.5f}, {-0.5f, 1}, {-1, 1}, {-0.25f, 0.25f}}},
    {11, {{0, 0.5f}, {-1, 1.5f}, {-1, 1}, {-0.25f, 0.25f}}},
    {12, {{-0.5f, 0}, {-1, 0.5f}, {-1, 1}, {-0.25f, 0.25f}}},
    {13, {{-0.5f, 0}, {-1.5f, 1}, {-1, 1}, {-0.25f, 0.25f}}},
    {0, {{0, -0.5f}, {-1, 0.5f}, {-0.5f, 1}, {0.5f, 0}}},
    {0, {{0, 0.5f}, {1, 1.5f}, {1.5f, 1}, {0.5f, 0}}},
    {10, {{0, 0.5f}, {0.5f, 1}, {1, 1}, {0.25f, 0.25f}}},
    {11, {{0, 0.5f}, {1, 1.5f}, {1, 1}, {0.25f, 0.25f}}},
    {12, {{0.5f, 0}, {1, 0.5f}, {1, 1}, {0.25f, 0.25f}}},
    {13, {{0.5f, 0}, {1.5f, 1}, {1, 1}, {0.25f, 0.25f}}},
    {0, {{-0.5f, 0}, {0.5f, 1}, {1, 0.5f}, {0, -0.5f}}},
    {0, {{0, -0.5f}, {-1, -1.5f}, {-1.5f, -1}, {-0.5f, 0}}},
    {10, {{-0.5f, 0}, {-1, -0.5f}, {-1, -1}, {-0.25f, -0.25f}}},
    {11, {{-0.5f, 0}, {-1.5f, -1}, {-1, -1}, {-0.25f, -0.25f}}},
    {12, {{0, -0.5f}, {-0.5f, -1}, {-1, -1}, {-0.25f, -0.25f}}},
    {13, {{0, -0.5f}, {-1, -1.5f}, {-1, -1}, {-0.25f, -0.25f}}},
    {0, {{0.5f, 0}, {-0.5f, -1}, {-1, -0.5f}, {0, 0.5f}}},
    {0, {{0.5f, 0}, {1.5f, -1}, {1, -1.5f}, {0, -0.5f}}},
    {10, {{0.5f, 0}, {1, -0.5f}, {1, -1}, {0.25f, -0.25f}}},
    {11, {{0.5f, 0}, {1.5f, -1}, {1, -1}, {0.25f, -0.25f}}},
    {12, {{0, -0.5f}, {0.5f, -1}, {1, -1}, {0.25f, -0.25f}}},
    {13, {{0, -0.5f}, {1, -1.5f}, {1, -1}, {0.25f, -0.25f}}},
    {0, {{0, 0.5f}, {1, -0.5f}, {0.5f, -1}, {-0.5f, 0}}},
};

// A kind's texture coordinates of corners 0 to 3 and the corners its two offsets move (-1:
// the offset is not applied).
struct SKind
{
    // The key KindOf searches for; the numbers have gaps, so the order of the table carries no
    // meaning.
    std::int32_t _iKind;
    float _afUV[4][2];
    // Kind 2 moves corners 0 and 1 by the same offset because its shapes have both at one point;
    // moving only one would open the triangle into a quad.
    std::int32_t _aiMoved[2][2];    // corners moved by (a, b), by (c, d)
};

// Each kind used in SHAPES needs a row here, with its corners in the order the shapes list them,
// since corner i takes coordinate pair i.
const SKind KINDS[8] = {
    {0, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {{0, -1}, {3, -1}}},
    {1, {{1, 0}, {0, 0}, {0, 1}, {1, 1}}, {{0, -1}, {1, -1}}},
    {2, {{1, 0}, {0, 0}, {0, 1}, {1, 1}}, {{0, 1}, {-1, -1}}},
    {5, {{0, 0}, {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}}, {{0, -1}, {3, -1}}},
    {10, {{0, 0}, {0, 0.5f}, {0.5f, 0.75f}, {0.5f, 0}}, {{0, -1}, {3, -1}}},
    {11, {{0, 0}, {0, 1}, {0.5f, 0.75f}, {0.5f, 0}}, {{0, -1}, {3, -1}}},
    {12, {{1, 0}, {1, 0.5f}, {0.5f, 0.75f}, {0.5f, 0}}, {{0, -1}, {3, -1}}},
    {13, {{1, 0}, {1, 1}, {0.5f, 0.75f}, {0.5f, 0}}, {{0, -1}, {3, -1}}},
};

const SKind& KindOf(std::int32_t iKind)
{
    for (const SKind& kind : KINDS)
        if (kind._iKind == iKind)
            return kind;
    // Reached only by a kind without a row; the shapes above all have one.
    return KINDS[0];
}

// The same for each vertex: the offsets shift x and z only, so the strip stays flat.
constexpr float SHORE_HEIGHT = 0.31f;
}

// Negative cell counts become 0, which gives an empty grid where each cell index is out of range.
CShoreRenderer::CShoreRenderer(CGraphics& graphics, std::int32_t iCellWidth, std::int32_t iCellHeight,
                               std::int32_t iCellsAcross, std::int32_t iCellsDown)
    : _graphics(graphics), _iCellWidth(iCellWidth), _iCellHeight(iCellHeight), _iCellsAcross(std::max(0, iCellsAcross)),
      _iCellsDown(std::max(0, iCellsDown)),
      _aaPieces(static_cast<std::size_t>(std::max(0, iCellsAcross) * std::max(0, iCellsDown))), _iCapacity(0),
      _iEffect(-1), _iShore(-1), _iShoreAlpha(-1)
{
    _graphics.RegisterDeviceResource(this);
    // SBatch has no defaults of its own, and 0 is a valid cell, so empty batches must be marked
    // with -1 before the first search for free ones.
    for (SBatch& batch : _aBatches)
        batch = SBatch{-1, 0};
    _iShore = graphics.GetTextureHandler().LoadTexture("gfx/test/shore.tga", true);
    _iShoreAlpha = graphics.GetTextureHandler().LoadTexture("gfx/test/shore_alpha.tga", true);
    _iEffect = graphics.GetEffectHandler().LoadEffect("gfx/FX/beach.fx", "BeachShader", graphics.GetDevice());
}

// Leaves the device callbacks first, so that none can arrive while the members are being torn
// down.
CShoreRenderer::~CShoreRenderer()
{
    _graphics.UnregisterDeviceResource(this);
    if (_iShore >= 0)
        _graphics.GetTextureHandler().ReleaseTexture(_iShore);
    if (_iShoreAlpha >= 0)
        _graphics.GetTextureHandler().ReleaseTexture(_iShoreAlpha);
}

// The type is checked here because MakeVertices indexes SHAPES with it unchecked. Pieces should
// arrive before their cell is streamed: a batch that already holds the cell is not rewritten for
// later additions.
void CShoreRenderer::AddShorePiece(std::int32_t iCell, const SPiece& piece)
{
    if (iCell >= 0 && iCell < GetBlockCount() && piece._iType >= 0 && piece._iType < 52)
        _aaPieces[static_cast<std::size_t>(iCell)].push_back(piece);
}

// An index outside the grid yields a shared empty list, which UpdateBatches treats like a cell
// without shore.
const std::vector<CShoreRenderer::SPiece>& CShoreRenderer::GetPieces(std::int32_t iCell) const
{
    static const std::vector<SPiece> s_aNone;
    return iCell >= 0 && iCell < GetBlockCount() ? _aaPieces[static_cast<std::size_t>(iCell)] : s_aNone;
}

// Writes exactly four vertices to pOut, relative to the cell's centre. The piece's type must be 0
// to 51.
void CShoreRenderer::MakeVertices(std::int32_t iCell, const SPiece& piece, SVertex* pOut) const
{
    // With 4 cells across, each 64 x 64, cell 6 is column 2, row 1, so its centre is (160, 96). A
    // piece at pixel (150, 100) then gets dx = -10 and dy = 4. The max keeps an empty grid from
    // dividing by zero.
    const std::int32_t cx = (iCell % std::max(1, _iCellsAcross)) * _iCellWidth + _iCellWidth / 2;
    const std::int32_t cy = (iCell / std::max(1, _iCellsAcross)) * _iCellHeight + _iCellHeight / 2;
    const float dx = static_cast<float>(piece._pixel.x - cx);
    const float dy = static_cast<float>(piece._pixel.y - cy);
    const SShape& shape = SHAPES[piece._iType];
    const SKind& kind = KindOf(shape._iKind);
    float afCorners[4][2];
    // The offsets are added to a copy, as the shape is shared by all pieces of its type.
    std::memcpy(afCorners, shape._afCorners, sizeof(afCorners));
    const float* apOffsets[2] = {piece._afLeft, piece._afRight};
    for (int iOffset = 0; iOffset < 2; ++iOffset)
        for (std::int32_t iCorner : kind._aiMoved[iOffset])
            if (iCorner >= 0)
            {
                // For shape 0 with left offset (0.1, 0.2), corner 0 goes from (-0.5, 0) to (-0.4,
                // 0.2); with dx = -10 and dy = 4 its vertex ends at x = -10.4, z = 4.2.
                afCorners[iCorner][0] += apOffsets[iOffset][0];
                afCorners[iCorner][1] += apOffsets[iOffset][1];
            }
    for (int i = 0; i < 4; ++i)
        pOut[i] = SVertex{afCorners[i][0] + dx, SHORE_HEIGHT, afCorners[i][1] + dy, kind._afUV[i][0], kind._afUV[i][1]};
}

// Capacity only grows. The scan over the cells runs on each UpdateBatches call, but buffers are
// made again only when the fullest cell exceeds the capacity.
void CShoreRenderer::SizeBuffers()
{
    std::size_t iFullest = 0;
    for (const std::vector<SPiece>& aPieces : _aaPieces)
        iFullest = std::max(iFullest, aPieces.size());
    // A fullest cell of 450 pieces gives 600, hence 2,400 vertices and 3,600 indices; one of 700
    // gives 2,800 and 4,200.
    const std::int32_t iNeeded = std::max<std::int32_t>(_MIN_PIECES_, static_cast<std::int32_t>(iFullest));
    if (iNeeded <= _iCapacity)
        return;
    _iCapacity = iNeeded;
    CRenderDevice* pDevice = _graphics.GetDevice();
    if (pDevice == nullptr)
        return;
    // Past 16,383 quads the indices need 32 bits.
    const bool bSixteenBit = _iCapacity * 4 <= 65536;
    _pQuadIndices = std::make_unique<CGeometryBuffer>(1, 0);
    const std::uint32_t iIndexCount = static_cast<std::uint32_t>(_iCapacity) * 6;
    _pQuadIndices->CreateIndexBuffer(*pDevice, iIndexCount, bSixteenBit ? 1 : 0);
    if (void* pIndices = _pQuadIndices->LockIndices())
    {
        for (std::uint32_t q = 0; q < static_cast<std::uint32_t>(_iCapacity); ++q)
        {
            const std::uint32_t v = 4 * q;
            // Two triangles sharing the diagonal from corner 0 to corner 2; quad 2 gives 8, 9, 10
            // and 10, 11, 8. Where a shape repeats a corner, one of them collapses and a single
            // triangle remains. The pattern fits each batch because its vertices start at 0.
            const std::uint32_t aQuad[6] = {v, v + 1, v + 2, v + 2, v + 3, v};
            for (int i = 0; i < 6; ++i)
            {
                // The element width written must match the format chosen at creation, or the
                // indices would be misread.
                if (bSixteenBit)
                    static_cast<std::uint16_t*>(pIndices)[q * 6 + static_cast<std::uint32_t>(i)] = static_cast<std::uint16_t>(aQuad[i]);
                else
                    static_cast<std::uint32_t*>(pIndices)[q * 6 + static_cast<std::uint32_t>(i)] = aQuad[i];
            }
        }
        _pQuadIndices->UnlockIndices();
    }
    // Must follow the update of _iCapacity, which sets the size of the vertex buffers.
    CreateBatchBuffers();
}

// Runs after growth and after a device reset. In both cases the new buffers have no contents, so
// the batches are emptied too and the next UpdateBatches writes the visible cells again.
void CShoreRenderer::CreateBatchBuffers()
{
    CRenderDevice* pDevice = _graphics.GetDevice();
    for (int i = 0; i < _BATCH_COUNT_; ++i)
    {
        _aBatches[i] = SBatch{-1, 0};
        if (pDevice == nullptr || _iCapacity == 0)
            continue;
        // The wrapper object survives a lost device, so it is made once and only its vertex buffer
        // is created anew.
        if (!_apBuffers[i])
            _apBuffers[i] = std::make_unique<CGeometryBuffer>(0, 0);
        // The format flags must describe SVertex exactly: three position floats and one texture
        // pair, 20 bytes a vertex.
        _apBuffers[i]->CreateVertexBuffer(*pDevice, static_cast<std::uint32_t>(_iCapacity) * 4, sizeof(SVertex),
                                          _FVF_XYZ_ | _FVF_TEX1_, 1, 0);
    }
}

// _iCapacity is kept, so the reset can recreate the vertex buffers at the same size without
// another scan.
void CShoreRenderer::OnLostDevice()
{
    for (int i = 0; i < _BATCH_COUNT_; ++i)
    {
        _aBatches[i] = SBatch{-1, 0};
        if (_apBuffers[i])
            _apBuffers[i]->Release();
    }
}

void CShoreRenderer::OnResetDevice() { CreateBatchBuffers(); }

// Assigns batches to visible cells that have none yet. Cells already held cost no upload, so a
// still view writes nothing.
void CShoreRenderer::UpdateBatches(const std::vector<std::int32_t>& aVisibleCells)
{
    // Comes before the search for free batches because growing the buffers empties all of them.
    SizeBuffers();
    std::vector<std::int32_t> aiFree;
    for (int i = 0; i < _BATCH_COUNT_; ++i)
        if (_aBatches[i]._iCell == -1)
            aiFree.push_back(i);
    // Batches of cells out of view are listed after the empty ones, so a cell that may come back
    // is overwritten only when no empty batch is left. Batches of visible cells are never listed.
    for (int i = 0; i < _BATCH_COUNT_; ++i)
        if (_aBatches[i]._iCell != -1
            && std::find(aVisibleCells.begin(), aVisibleCells.end(), _aBatches[i]._iCell) == aVisibleCells.end())
            aiFree.push_back(i);
    std::size_t iNext = 0;
    for (std::int32_t iCell : aVisibleCells)
    {
        // With 13 batches held by visible cells, 3 are free: the first three new cells with pieces
        // get them, and later ones wait for a subsequent call.
        if (iNext >= aiFree.size())
            return;
        const std::vector<SPiece>& aPieces = GetPieces(iCell);
        if (aPieces.empty())
            continue;
        // The search includes batches assigned earlier in this loop, so a cell listed twice still
        // takes only one.
        bool bHeld = false;
        for (const SBatch& batch : _aBatches)
            bHeld = bHeld || batch._iCell == iCell;
        if (bHeld)
            continue;
        const std::int32_t iBatch = aiFree[iNext++];
        // The cell is recorded even when there is no buffer, so the assignment works the same
        // without a device.
        _aBatches[iBatch] = SBatch{iCell, static_cast<std::uint32_t>(aPieces.size()) * 4};
        if (!_apBuffers[iBatch])
            continue;
        if (void* pData = _apBuffers[iBatch]->LockVertices())
        {
            SVertex* pVertices = static_cast<SVertex*>(pData);
            for (const SPiece& piece : aPieces)
            {
                // Cannot run past the buffer, since SizeBuffers has just made room for the fullest
                // cell.
                MakeVertices(iCell, piece, pVertices);
                pVertices += 4;
            }
            _apBuffers[iBatch]->UnlockVertices();
        }
    }
}

// Draws all filled batches, including those whose cell has left the view. Nothing is drawn until
// SizeBuffers has made the index buffer.
void CShoreRenderer::Draw(CProvinceManager& manager, CMapCamera&, CRenderView& view)
{
    CRenderDevice* pDevice = _graphics.GetDevice();
    CEffect* pEffect = _graphics.GetEffectHandler().GetEffect(_iEffect);
    if (pDevice == nullptr || pEffect == nullptr || !_pQuadIndices)
        return;
    const std::int32_t iTechnique = pEffect->GetTechniqueByName("BeachShader");
    if (iTechnique < 0 || !pEffect->SetTechnique(iTechnique))
        return;
    std::uint32_t iPasses = 0;
    // Each early return lies before a successful Begin, so End is owed only on the path that
    // reaches the loop.
    if (pEffect->Begin(&iPasses, 0) != _DEVICE_OK_)
        return;
    pEffect->Pass(0);
    CCamera& camera = *view.GetCamera();
    pEffect->SetMatrix("ViewMatrix", *camera.GetViewMatrix());
    pEffect->SetMatrix("ProjectionMatrix", *camera.GetProjectionMatrix());
    CTextureHandler& textures = _graphics.GetTextureHandler();
    pEffect->SetTexture("tex0", _iShore >= 0 ? textures.GetTexture(_iShore) : nullptr);
    pEffect->SetTexture("tex1", _iShoreAlpha >= 0 ? textures.GetTexture(_iShoreAlpha) : nullptr);
    pEffect->SetTexture("tex3", manager.GetBorderManager() != nullptr ? manager.GetBorderManager()->GetTexture() : nullptr);
    // Without a system factory the time stays at 0 and the effect gets a constant vTime.
    pEffect->SetFloat("vTime", static_cast<float>(GetSystemFactory() != nullptr ? GetSystemFactory()->GetTime() : 0.0));
    for (int i = 0; i < _BATCH_COUNT_; ++i)
    {
        const std::int32_t iCell = _aBatches[i]._iCell;
        // The manager's block count is checked as well, because the cell number comes from this
        // object's own grid and is about to index the manager's blocks.
        if (iCell == -1 || !_apBuffers[i] || iCell >= manager.GetBlockCount())
            continue;
        const CMapBlock& block = manager.GetBlock(iCell);
        // The vertices are relative to the cell's centre, so these have to be set for each batch
        // before its draw.
        pEffect->SetMatrix("WorldMatrix", block._relativeMatrix);
        pEffect->SetMatrix("AbsoluteWorldMatrix", block._matrix);
        // Only the filled part is drawn: 450 pieces make 1,800 vertices, even though the buffer
        // has room for at least 2,400.
        _apBuffers[i]->DrawQuads(*pDevice, 0, _aBatches[i]._iVertexCount, *_pQuadIndices);
    }
    pEffect->End();
}
