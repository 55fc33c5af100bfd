// The graphical map's side of the units: their models, markers and arrows (CMapUnitGraphics).
#include "maprender/graphicalmap.h"
#include "maprender/mapunitgraphics.h"

void CGraphicalMap::UpdateUnitGraphics(CUnit& unit) { _pUnitGraphics->UpdateUnitGraphics(unit, _bFar); }

void CGraphicalMap::AddUnitMarker(CUnit& unit) { _pUnitGraphics->AddUnitMarker(unit); }

void CGraphicalMap::UpdateUnitMarker(CUnit& unit) { _pUnitGraphics->UpdateUnitMarker(unit); }

void CGraphicalMap::RemoveUnitMarker(CUnit& unit) { _pUnitGraphics->RemoveUnitMarker(unit); }

void CGraphicalMap::ForgetUnit(CUnit& unit) { _pUnitGraphics->ForgetUnit(unit); }

void CGraphicalMap::BuildMoveArrow(CUnit& unit) { _pUnitGraphics->BuildMoveArrow(unit); }

void CGraphicalMap::AdvanceMoveArrow(CUnit& unit, std::int32_t iLegPercent, bool bLegDone)
{
    _pUnitGraphics->AdvanceMoveArrow(unit, iLegPercent, bLegDone);
}

void CGraphicalMap::FinishMoveArrowLeg(CUnit& unit) { _pUnitGraphics->FinishMoveArrowLeg(unit); }

void CGraphicalMap::DeleteMoveArrow(CUnit& unit, bool bKeepFill) { _pUnitGraphics->DeleteMoveArrow(unit, bKeepFill); }
