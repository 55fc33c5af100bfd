// CMoveArrow: the path arrow of a unit on the 3D map, its heights the graphical map's
// smoothed terrain (the mean of the nine samples around a point).
#pragma once

#include "maprender/patharrow.h"

class CGraphicalMapBase;

class CMoveArrow : public CPathArrow
{
public:
    CMoveArrow(CArrowType* pType, CGraphics* pGraphics, CScene* pScene, const std::vector<SPathPiece>& aPath,
               std::int32_t iFirstSpan, const CGraphicalMapBase* pMap, const std::vector<CVector3>& aSteps);
    ~CMoveArrow() override;

    float GetHeight(float fX, float fZ) const override;

private:
    const CGraphicalMapBase* _pMap;     // the height source; null answers 0
};
