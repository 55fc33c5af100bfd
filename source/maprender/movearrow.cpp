#include "maprender/movearrow.h"

#include "gamestate/graphicalmapbase.h"

CMoveArrow::CMoveArrow(CArrowType* pType, CGraphics* pGraphics, CScene* pScene, const std::vector<SPathPiece>& aPath,
                       std::int32_t iFirstSpan, const CGraphicalMapBase* pMap, const std::vector<CVector3>& aSteps)
    : CPathArrow(pType, pGraphics, pScene, iFirstSpan), _pMap(pMap)
{
    BuildSegments(aPath, aSteps);
}

CMoveArrow::~CMoveArrow() = default;

float CMoveArrow::GetHeight(float fX, float fZ) const
{
    if (_pMap == nullptr)
        return 0.0f;
    // A leg across the seam asks beyond the map's edge: the point lies on the other side.
    const float fWidth = static_cast<float>(_pMap->GetMapWidth());
    if (fWidth > 0.0f)
    {
        while (fX < 0.0f)
            fX += fWidth;
        while (fX >= fWidth)
            fX -= fWidth;
    }
    return _pMap->GetTerrainHeight(fX, fZ);
}
