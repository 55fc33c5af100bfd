#include "maprender/movearrow.h"

#include "gamestate/graphicalmapbase.h"

CMoveArrow::CMoveArrow(CArrowType* pType, CGraphics* pGraphics, CScene* pScene, const std::vector<SPathPiece>& aPath,
                       std::int32_t iFirstSpan, const CGraphicalMapBase* pMap, const std::vector<CVector3>& aSteps)
    : CPathArrow(pType, pGraphics, pScene, iFirstSpan), _pMap(pMap)
{
    BuildSegments(aPath, aSteps);
}

CMoveArrow::~CMoveArrow() = default;

float CMoveArrow::GetHeight(float fX, float fZ) const { return _pMap != nullptr ? _pMap->GetTerrainHeight(fX, fZ) : 0.0f; }
