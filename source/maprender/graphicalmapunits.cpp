// The graphical map's side of the units: their models and markers (CMapUnitGraphics).
#include "maprender/graphicalmap.h"
#include "maprender/mapunitgraphics.h"

void CGraphicalMap::UpdateUnitGraphics(CUnit& unit) { _pUnitGraphics->UpdateUnitGraphics(unit, _bFar); }

void CGraphicalMap::AddUnitMarker(CUnit& unit) { _pUnitGraphics->AddUnitMarker(unit); }

void CGraphicalMap::UpdateUnitMarker(CUnit& unit) { _pUnitGraphics->UpdateUnitMarker(unit); }

void CGraphicalMap::RemoveUnitMarker(CUnit& unit) { _pUnitGraphics->RemoveUnitMarker(unit); }

void CGraphicalMap::ForgetUnit(CUnit& unit) { _pUnitGraphics->ForgetUnit(unit); }
