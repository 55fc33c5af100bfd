#include "maprender/riverrenderer.h"

CRiverRenderer::CRiverRenderer(CProvinceManager&, CRenderDevice*, std::int32_t, std::int32_t, std::int32_t,
                               std::int32_t)
{
}

CRiverRenderer::~CRiverRenderer() = default;

void CRiverRenderer::Render(CMapCamera&, CRenderView&, float) {}
