// The graphical map's side of the units (their models, markers and arrows: CMapUnitGraphics)
// and of the work in progress (CMapWorkGraphics).
#include "maprender/graphicalmap.h"
#include "maprender/mapunitgraphics.h"
#include "maprender/mapworkgraphics.h"

// Forwards the map's unit calls to CMapUnitGraphics and its construction calls to
// CMapWorkGraphics, so that game code needs only the base interface of the map. Both helpers are
// used through their pointers without a test, so they must exist before the first call. The one
// piece of map state added is _bFar, read at the moment of UpdateUnitGraphics: SetFar has to come
// before the update that is meant to see it.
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

void CGraphicalMap::AddSelectionMarker(CUnit& unit) { _pUnitGraphics->AddSelectionMarker(unit); }

void CGraphicalMap::RemoveSelectionMarker(CUnit& unit) { _pUnitGraphics->RemoveSelectionMarker(unit); }

void CGraphicalMap::ShowOrderMarker(CUnit& unit, const CProvince& target, bool bLegal)
{
    _pUnitGraphics->ShowOrderMarker(unit, target, bLegal);
}

// Constructions get no far flag, so unlike a unit's update this call does not depend on SetFar.
void CGraphicalMap::UpdateConstructionGraphics(CConstruction& construction) { _pWorkGraphics->UpdateConstruction(construction); }

void CGraphicalMap::ForgetConstruction(CConstruction& construction) { _pWorkGraphics->ForgetConstruction(construction); }
