// CShoreRenderer: the beach strip along every coast. World creation hands it the shore
// pieces of each map block as it builds the terrain; it keeps them per block in the order
// they came. The strip is not drawn yet: Update and Draw do nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "map/intpoint.h"

class CMapCamera;
class CProvinceManager;
class CRenderDevice;
class CRenderView;

class CShoreRenderer
{
public:
    // One piece of beach: the water pixel it lies on, its kind (the coast's side or diagonal
    // and its variant) and the two (x, z) offsets of its ends.
    struct SPiece
    {
        CIntPoint _pixel;
        std::int32_t _iType;
        float _afLeft[2];
        float _afRight[2];
    };

    // The block grid of the terrain: cell size in map pixels and the cells across and down.
    CShoreRenderer(CRenderDevice* pDevice, std::int32_t iBlockWidth, std::int32_t iBlockHeight,
                   std::int32_t iBlocksAcross, std::int32_t iBlocksDown);
    ~CShoreRenderer();

    // A block index outside the grid is ignored.
    void AddPiece(std::int32_t iBlock, const SPiece& piece);
    const std::vector<SPiece>& GetPieces(std::int32_t iBlock) const;
    std::int32_t GetBlockCount() const;

    void Update(const std::vector<std::int32_t>& aVisibleBlocks);
    void Draw(CProvinceManager& manager, CMapCamera& mapCamera, CRenderView& view);

private:
    std::vector<std::vector<SPiece>> _aaPieces;   // by block index
};

inline std::int32_t CShoreRenderer::GetBlockCount() const { return static_cast<std::int32_t>(_aaPieces.size()); }
