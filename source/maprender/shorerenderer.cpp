#include "maprender/shorerenderer.h"

#include <algorithm>

CShoreRenderer::CShoreRenderer(CRenderDevice*, std::int32_t, std::int32_t, std::int32_t iBlocksAcross,
                               std::int32_t iBlocksDown)
    : _aaPieces(static_cast<std::size_t>(std::max(0, iBlocksAcross) * std::max(0, iBlocksDown)))
{
}

CShoreRenderer::~CShoreRenderer() = default;

void CShoreRenderer::AddPiece(std::int32_t iBlock, const SPiece& piece)
{
    if (iBlock >= 0 && iBlock < GetBlockCount())
        _aaPieces[static_cast<std::size_t>(iBlock)].push_back(piece);
}

const std::vector<CShoreRenderer::SPiece>& CShoreRenderer::GetPieces(std::int32_t iBlock) const
{
    static const std::vector<SPiece> s_aNone;
    return iBlock >= 0 && iBlock < GetBlockCount() ? _aaPieces[static_cast<std::size_t>(iBlock)] : s_aNone;
}

void CShoreRenderer::Update(const std::vector<std::int32_t>&) {}

void CShoreRenderer::Draw(CProvinceManager&, CMapCamera&, CRenderView&) {}
