// The province manager's trees: placed once per block from the terrain's tree kinds and the
// map's own generator (seed 42, after the map objects), so that the same map grows the same
// forests everywhere; 16 batches hand them to the blocks in view, and the terrain effect's
// tree technique draws them, fading out as the camera rises.
#include "maprender/provincemanager.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "foundation/random.h"
#include "map/map.h"
#include "map/provincetemplate.h"
#include "map/terrain.h"
#include "map/treedefinition.h"
#include "maprender/bordermanager.h"
#include "maprender/geometrybuffer.h"
#include "maprender/mapblock.h"
#include "maprender/mapcamera.h"
#include "province/province.h"
#include "render/effect.h"
#include "render/graphics.h"
#include "render/renderdevice.h"
#include "render/renderview.h"

namespace
{
// Matches the five floats per vertex that CreateProvinceTrees and FillTreeBatch write by hand: x,
// y, z, then one texture pair.
constexpr std::uint32_t TREE_FORMAT = _FVF_XYZ_ | _FVF_TEX1_;
// Five floats of four bytes each; the literal 5 used as a step in the variant table and in
// FillTreeBatch counts the same layout, so all of them must change together.
constexpr std::uint32_t TREE_STRIDE = 20;
// Four quads of two triangles each, so 4 * 6 indices for the 16 vertices of one tree.
constexpr std::int32_t TREE_INDICES = 24;
}

// Blocks are numbered row by row: with 10 blocks across, block 23 is column 3, row 2. The size is
// clipped at the right and lower map edges and never falls below 0, but the centre stays that of a
// full block, since tree positions are stored relative to it.
void CProvinceManager::GetBlockRectangle(std::int32_t iBlock, CIntPair& position, CIntPair& size,
                                         CIntPoint& centre) const
{
    const std::int32_t iColumn = iBlock % _iBlocksAcross;
    const std::int32_t iRow = iBlock / _iBlocksAcross;
    position = CIntPair(iColumn * _BLOCK_SIZE_, iRow * _BLOCK_SIZE_);
    size = CIntPair(std::max(0, std::min(_BLOCK_SIZE_, _map.GetWidth() - position.x)),
                    std::max(0, std::min(_BLOCK_SIZE_, _map.GetHeight() - position.y)));
    centre = CIntPoint(position.x + _BLOCK_SIZE_ / 2, position.y + _BLOCK_SIZE_ / 2);
}

// Placement has to come first, because it finds _iMaxTreesInBlock, from which both the vertex
// buffers and the shared index buffer are sized. The variant angles come last and draw from the
// same generator, so they depend on how many numbers the placement used up.
void CProvinceManager::CreateProvinceTrees()
{
    // The ascending order matters: the blocks share one random sequence, so visiting them in
    // another order would grow different forests.
    for (std::int32_t iBlock = 0; iBlock < GetBlockCount(); ++iBlock)
        PlaceBlockTrees(iBlock);
    const std::size_t iKinds = _aiTreeTextures.size();
    _aTreeBatches.clear();
    for (std::int32_t i = 0; i < _TREE_BATCHES_; ++i)
    {
        STreeBatch batch;
        // -1 marks a batch that holds no block; UpdateTreeBatches hands such batches out first and
        // RenderTrees skips them.
        batch._iBlock = -1;
        batch._aiFirstVertex.assign(iKinds, 0);
        batch._aiVertexCount.assign(iKinds, 0);
        batch._pVertices = std::make_unique<CGeometryBuffer>(0, 0);
        _aTreeBatches.push_back(std::move(batch));
    }
    CreateTreeBuffers();

    CRenderDevice& device = *_graphics.GetDevice();
    _pTreeIndices = std::make_unique<CGeometryBuffer>(1, 0);
    if (_iMaxTreesInBlock > 0)
    {
        const std::uint32_t iIndices = static_cast<std::uint32_t>(_iMaxTreesInBlock * TREE_INDICES);
        _pTreeIndices->CreateIndexBuffer(device, iIndices, 1);
        if (auto* pIndices = static_cast<std::uint16_t*>(_pTreeIndices->LockIndices()))
        {
            std::size_t iAt = 0;
            for (std::int32_t t = 0; t < _iMaxTreesInBlock; ++t)
                for (std::int32_t q = 0; q < 4; ++q)
                {
                    // First vertex of quad q of tree t. For t = 1 and q = 2 it is 16 + 8 = 24, and
                    // the two triangles become 24, 25, 26 and 26, 27, 24.
                    const auto i = static_cast<std::uint16_t>(16 * t + 4 * q);
                    for (std::uint16_t iIndex : {i, static_cast<std::uint16_t>(i + 1), static_cast<std::uint16_t>(i + 2),
                                                 static_cast<std::uint16_t>(i + 2), static_cast<std::uint16_t>(i + 3), i})
                        pIndices[iAt++] = iIndex;
                }
            _pTreeIndices->UnlockIndices();
        }
    }

    // Four layers of crown, each turned by the variant's angle.
    static const float s_afHeights[4] = {0.5f, 0.375f, 0.225f, 0.05f};
    _afTreeVariants.clear();
    _afTreeVariants.reserve(static_cast<std::size_t>(_TREE_VARIANTS_ * _TREE_VERTICES_ * 5));
    for (std::int32_t iVariant = 0; iVariant < _TREE_VARIANTS_; ++iVariant)
    {
        // One angle per variant turns all four layers together; FillTreeBatch later copies a
        // finished variant, so no sine or cosine is needed per tree.
        const float fAngle = 2.0f * 3.1415927f * _pRandom->NextFloat();
        const float c = std::cos(fAngle);
        const float s = std::sin(fAngle);
        const float r = 1.2f;
        for (std::int32_t k = 0; k < 4; ++k)
        {
            // Each layer takes its own strip of the texture, an eighth wide: layer 0 spans U 0.375
            // to 0.5 and layer 3 spans 0 to 0.125. A tree thus stays within the left half and the
            // top quarter, which leaves room for the winter and rank shifts added in
            // FillTreeBatch.
            const float fU1 = 0.5f - 0.125f * static_cast<float>(k);
            const float fU0 = fU1 - 0.125f;
            const float y = s_afHeights[k];
            // The corners lie a quarter turn apart on a circle of radius r, listed in order around
            // it as the quad indices expect. At angle 0 they are (0, -1.2), (-1.2, 0), (0, 1.2)
            // and (1.2, 0) in x and z, all at the same height, so each layer lies flat.
            const float afCorners[4][4] = {
                {s * r, -c * r, fU1, 0.0f}, {-c * r, -s * r, fU0, 0.0f}, {-s * r, c * r, fU0, 0.25f}, {c * r, s * r, fU1, 0.25f}};
            for (const auto& corner : afCorners)
                _afTreeVariants.insert(_afTreeVariants.end(), {corner[0], y, corner[1], corner[2], corner[3]});
        }
    }
}

// Works in two steps: the pixels are first sorted by tree kind and by province within the block,
// then turned into positions and ranks. The grouping lets FillTreeBatch draw each kind as one
// range and leave out undiscovered provinces whole.
void CProvinceManager::PlaceBlockTrees(std::int32_t iBlock)
{
    CMapBlock& block = *_apBlocks[static_cast<std::size_t>(iBlock)];
    const std::size_t iKinds = _aiTreeTextures.size();
    CIntPair position, size;
    CIntPoint centre;
    GetBlockRectangle(iBlock, position, size, centre);
    // Per kind, per local province: the pixels in placement order.
    std::vector<std::vector<std::vector<CIntPoint>>> aaaPixels(iKinds);
    block._aiTreeProvinces.clear();
    for (std::int32_t y = position.y; y < position.y + size.y; ++y)
        for (std::int32_t x = position.x; x < position.x + size.x; ++x)
        {
            const CIntPoint pixel(x, y);
            const CProvinceTemplate* pProvince = _map.GetProvinceTemplateAt(pixel);
            if (pProvince == nullptr)
                continue;
            const CTerrain* pTerrain = _map.GetTerrainAt(pixel);
            if (pTerrain == nullptr || pTerrain->GetTree().IsEmpty())
                continue;
            // Ranks of 0 and below grow no tree, so the row computed further down as 4 minus the
            // rank is at most 3.
            if (_map.GetTerrainColorRank(pixel) <= 0)
                continue;
            const CTreeDefinition* pDefinition = _map.FindTreeDefinition(pTerrain->GetTree());
            if (pDefinition == nullptr)
                continue;
            // A number is drawn only for pixels that passed the tests above, and before the kind
            // is looked up. Moving this line past another test, or adding a draw, shifts the
            // sequence for all later pixels and blocks.
            if (!(_pRandom->NextFloat() <= pDefinition->GetDensity()))
                continue;
            const auto kind = _treeIndices.find(pDefinition->GetName());
            if (kind == _treeIndices.end())
                continue;
            const auto local = std::find(block._aiTreeProvinces.begin(), block._aiTreeProvinces.end(), pProvince->GetId());
            // When the province is new, the search ends at end() and the distance is the old list
            // size, which is exactly the index its id receives from the push_back below.
            const std::size_t iLocal = static_cast<std::size_t>(local - block._aiTreeProvinces.begin());
            if (local == block._aiTreeProvinces.end())
                block._aiTreeProvinces.push_back(pProvince->GetId());
            std::vector<std::vector<CIntPoint>>& aaKind = aaaPixels[static_cast<std::size_t>(kind->second)];
            // Lists grow only when a kind needs them, so a kind may know fewer provinces than the
            // block has in the end.
            if (aaKind.size() <= iLocal)
                aaKind.resize(iLocal + 1);
            aaKind[iLocal].push_back(pixel);
        }
    const std::size_t iLocals = block._aiTreeProvinces.size();
    // Positions and ranks get the full size, kinds by provinces, even where no tree stands, so
    // FillTreeBatch can index any pair without a check. Both are filled in step: entry i of one
    // belongs to entry i of the other.
    block._aaaTreePositions.assign(iKinds, std::vector<std::vector<CVector3>>(iLocals));
    block._aaaTreeRanks.assign(iKinds, std::vector<std::vector<std::int32_t>>(iLocals));
    block._iTreeCount = 0;
    for (std::size_t iKind = 0; iKind < iKinds; ++iKind)
        for (std::size_t iLocal = 0; iLocal < aaaPixels[iKind].size(); ++iLocal)
            for (const CIntPoint& pixel : aaaPixels[iKind][iLocal])
            {
                const float fX = static_cast<float>(pixel.x);
                const float fY = static_cast<float>(pixel.y);
                // Map x and y become x and z relative to the block's centre, and the terrain
                // height becomes y. The block's matrix brings the trees to their place when
                // drawing.
                block._aaaTreePositions[iKind][iLocal].emplace_back(
                    fX - static_cast<float>(centre.x), GetInterpolatedHeight(fX - 1.0f, fY - 1.0f),
                    fY - static_cast<float>(centre.y));
                // Turns the rank into a row of the texture: rank 4 gives row 0, rank 1 gives row
                // 3.
                block._aaaTreeRanks[iKind][iLocal].push_back(4 - _map.GetTerrainColorRank(pixel));
                ++block._iTreeCount;
            }
    _iMaxTreesInBlock = std::max(_iMaxTreesInBlock, block._iTreeCount);
}

// Each batch gets room for the fullest block, so any batch can take any block. New buffers have no
// content yet, hence the reset to -1, which makes UpdateTreeBatches fill them again.
void CProvinceManager::CreateTreeBuffers()
{
    CRenderDevice* pDevice = _graphics.GetDevice();
    for (STreeBatch& batch : _aTreeBatches)
    {
        batch._iBlock = -1;
        if (pDevice != nullptr && _iMaxTreesInBlock > 0)
            batch._pVertices->CreateVertexBuffer(*pDevice,
                                                 static_cast<std::uint32_t>(_iMaxTreesInBlock * _TREE_VERTICES_),
                                                 TREE_STRIDE, TREE_FORMAT, 1, 0);
    }
}

// The batches themselves stay in place, marked empty so that RenderTrees does not draw from
// released buffers; CreateTreeBuffers gives them new ones.
void CProvinceManager::ReleaseTreeBuffers()
{
    for (STreeBatch& batch : _aTreeBatches)
    {
        batch._iBlock = -1;
        batch._pVertices->Release();
    }
}

// Gives batches to visible blocks that have none. Empty batches are used up first, then those
// whose block is out of view, so a block that leaves the view briefly may keep its trees and need
// no refill on return.
void CProvinceManager::UpdateTreeBatches()
{
    if (_aTreeBatches.empty())
        return;
    std::vector<STreeBatch*> apFree;
    for (STreeBatch& batch : _aTreeBatches)
        if (batch._iBlock == -1)
            apFree.push_back(&batch);
    // Reads the flags that UpdateMap sets, so the visibility pass must have run before.
    for (STreeBatch& batch : _aTreeBatches)
        if (batch._iBlock != -1 && !_apBlocks[static_cast<std::size_t>(batch._iBlock)]->_bVisible)
            apFree.push_back(&batch);
    std::size_t iNext = 0;
    for (std::int32_t iBlock : _aiVisibleBlocks)
    {
        // With no batch left, the remaining visible blocks go without trees until a later call
        // finds one free.
        if (iNext == apFree.size())
            break;
        const bool bHeld = std::any_of(_aTreeBatches.begin(), _aTreeBatches.end(),
                                       [iBlock](const STreeBatch& batch) { return batch._iBlock == iBlock; });
        if (!bHeld)
            FillTreeBatch(*apFree[iNext++], iBlock);
    }
}

// Discovery and winter are read here and baked into the vertices, so a batch shows the state of
// its last fill. The first pass counts, the second writes, and both must skip the same provinces.
void CProvinceManager::FillTreeBatch(STreeBatch& batch, std::int32_t iBlock)
{
    batch._iBlock = iBlock;
    const CMapBlock& block = *_apBlocks[static_cast<std::size_t>(iBlock)];
    std::vector<bool> abShown(block._aiTreeProvinces.size());
    std::vector<bool> abWinter(block._aiTreeProvinces.size());
    for (std::size_t i = 0; i < abShown.size(); ++i)
    {
        const CProvinceTemplate* pProvince = _map.GetProvinceTemplate(block._aiTreeProvinces[i]);
        abShown[i] = pProvince->GetVisibility() != CProvinceTemplate::_VISIBILITY_UNDISCOVERED_;
        // A province without a live object counts as having no winter.
        const CProvince* pLive = CProvince::FindProvince(block._aiTreeProvinces[i]);
        abWinter[i] = pLive != nullptr && pLive->GetWinter() > 0;
    }
    std::uint32_t iTotal = 0;
    for (std::size_t iKind = 0; iKind < batch._aiFirstVertex.size(); ++iKind)
    {
        std::uint32_t iTrees = 0;
        if (iKind < block._aaaTreePositions.size())
            for (std::size_t iLocal = 0; iLocal < abShown.size(); ++iLocal)
                if (abShown[iLocal])
                    iTrees += static_cast<std::uint32_t>(block._aaaTreePositions[iKind][iLocal].size());
        // Kinds follow each other without gaps: with 3 trees of the first kind and 2 of the
        // second, the ranges start at vertex 0 and 48 and hold 48 and 32 vertices.
        batch._aiFirstVertex[iKind] = iTotal;
        batch._aiVertexCount[iKind] = iTrees * _TREE_VERTICES_;
        iTotal += iTrees * _TREE_VERTICES_;
    }
    // The batch keeps its block even when empty, so it is not filled anew on each update; its zero
    // counts make RenderTrees pass over it.
    if (iTotal == 0)
        return;
    auto* pVertices = static_cast<float*>(batch._pVertices->LockVertices());
    if (pVertices == nullptr)
        return;
    const std::size_t iVariantFloats = static_cast<std::size_t>(_TREE_VERTICES_ * 5);
    std::size_t iTree = 0;
    for (std::size_t iKind = 0; iKind < batch._aiFirstVertex.size(); ++iKind)
    {
        // Also guards the indexing below: a kind beyond the block's position table was counted as
        // 0 above.
        if (batch._aiVertexCount[iKind] == 0)
            continue;
        for (std::size_t iLocal = 0; iLocal < abShown.size(); ++iLocal)
        {
            if (!abShown[iLocal])
                continue;
            const std::vector<CVector3>& aPositions = block._aaaTreePositions[iKind][iLocal];
            const std::vector<std::int32_t>& aiRanks = block._aaaTreeRanks[iKind][iLocal];
            for (std::size_t i = 0; i < aPositions.size(); ++i, ++iTree)
            {
                float* p = pVertices + iTree * iVariantFloats;
                // iTree runs on across kinds and provinces, so successive trees take successive
                // variants, starting over after the last.
                std::memcpy(p, &_afTreeVariants[(iTree % _TREE_VARIANTS_) * iVariantFloats], iVariantFloats * sizeof(float));
                for (std::int32_t v = 0; v < _TREE_VERTICES_; ++v, p += 5)
                {
                    p[0] += aPositions[i].x;
                    p[1] += aPositions[i].y;
                    p[2] += aPositions[i].z;
                    // Winter moves U by half the texture and the row moves V by quarters. Layer 0
                    // of a winter tree in row 2 reads U 0.875 to 1.0 and V 0.5 to 0.75.
                    p[3] += abWinter[iLocal] ? 0.5f : 0.0f;
                    p[4] += 0.25f * static_cast<float>(aiRanks[i]);
                }
            }
        }
    }
    batch._pVertices->UnlockVertices();
}

// Opaque up to height 30, then 0.0125 less per unit: height 70 gives 0.5 * 255, cut to 127. The
// fade has reached 31 at height 100, and anything above that is not drawn at all.
std::int32_t CProvinceManager::TreeAlpha(float fHeight)
{
    if (fHeight > 100.0f)
        return 0;
    if (fHeight <= 30.0f)
        return 255;
    const std::int32_t iAlpha = static_cast<std::int32_t>((1.0f - (fHeight - 30.0f) * 0.0125f) * 255.0f);
    return std::clamp(iAlpha, 0, 255);
}

void CProvinceManager::RenderTrees()
{
    if (_pMapCamera == nullptr || _pView == nullptr || _aTreeBatches.empty())
        return;
    const std::int32_t iAlpha = TreeAlpha(_pMapCamera->GetHeight());
    if (iAlpha == 0)
        return;
    std::uint32_t iPasses = 0;
    CEffect* pEffect = BeginEffect(_iTerrainEffect, _aiTerrainTechniques.size() > 6 ? _aiTerrainTechniques[6] : -1, iPasses);
    if (pEffect == nullptr)
        return;
    CRenderDevice& device = *_graphics.GetDevice();
    CCamera& camera = *_pView->GetCamera();
    pEffect->Pass(0);
    pEffect->SetFloat("vAlpha", static_cast<float>(iAlpha) / 255.0f);
    pEffect->SetMatrix("ViewMatrix", *camera.GetViewMatrix());
    pEffect->SetMatrix("ProjectionMatrix", *camera.GetProjectionMatrix());
    pEffect->SetTexture("tex1", BorderTexture());
    // Kinds form the outer loop so that each texture is set once for all batches.
    for (std::size_t iKind = 0; iKind < _aiTreeTextures.size(); ++iKind)
    {
        // A kind without a texture ("none", whose density 0 still places a tree where the
        // generator draws exactly 0) would draw as solid squares.
        if (_aiTreeTextures[iKind] < 0)
            continue;
        pEffect->SetTexture("tex0", Texture(_aiTreeTextures[iKind]));
        for (STreeBatch& batch : _aTreeBatches)
        {
            if (batch._iBlock == -1 || batch._aiVertexCount[iKind] == 0)
                continue;
            const CMapBlock& block = *_apBlocks[static_cast<std::size_t>(batch._iBlock)];
            // A batch may still hold a block that has left the view, as UpdateTreeBatches only
            // takes it back when another block needs it.
            if (!block._bVisible)
                continue;
            // The relative matrix places the block around the camera, across the map's seam if
            // need be; the absolute one keeps its true place on the map.
            pEffect->SetMatrix("WorldMatrix", block._relativeMatrix);
            pEffect->SetMatrix("AbsoluteWorldMatrix", block._matrix);
            batch._pVertices->DrawQuads(device, batch._aiFirstVertex[iKind], batch._aiVertexCount[iKind], *_pTreeIndices);
        }
    }
    pEffect->End();
}
