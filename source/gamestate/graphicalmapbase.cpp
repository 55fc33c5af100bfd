/*
 * Keeps one pointer to the installed map and hands out the shared null map while there is none, so
 * callers get a reference and need no test. The pointer does not own the map.
 */
#include "gamestate/graphicalmapbase.h"

namespace
{
    CGraphicalMapBase* s_pCurrentMap = nullptr;
}

CGraphicalMapBase::~CGraphicalMapBase()
{
    // Only the installed map clears the pointer: if B was installed after A, destroying A leaves B
    // in place.
    if (s_pCurrentMap == this)
        s_pCurrentMap = nullptr;
}

// Empty bodies instead of pure methods let a map without unit graphics, such as the null map,
// override only the five pure ones.
void CGraphicalMapBase::UpdateUnitGraphics(CUnit&) {}
void CGraphicalMapBase::AddUnitMarker(CUnit&) {}
void CGraphicalMapBase::UpdateUnitMarker(CUnit&) {}
void CGraphicalMapBase::RemoveUnitMarker(CUnit&) {}
void CGraphicalMapBase::ForgetUnit(CUnit&) {}
void CGraphicalMapBase::BuildMoveArrow(CUnit&) {}
void CGraphicalMapBase::AdvanceMoveArrow(CUnit&, std::int32_t, bool) {}
void CGraphicalMapBase::FinishMoveArrowLeg(CUnit&) {}
void CGraphicalMapBase::DeleteMoveArrow(CUnit&, bool) {}
void CGraphicalMapBase::AddSelectionMarker(CUnit&) {}
void CGraphicalMapBase::RemoveSelectionMarker(CUnit&) {}
void CGraphicalMapBase::ShowOrderMarker(CUnit&, const CProvince&, bool) {}
void CGraphicalMapBase::UpdateConstructionGraphics(CConstruction&) {}
void CGraphicalMapBase::ForgetConstruction(CConstruction&) {}

CGraphicalMapBase& GetCurrentGraphicalMap() { return s_pCurrentMap != nullptr ? *s_pCurrentMap : GetNullGraphicalMap(); }

void SetCurrentGraphicalMap(CGraphicalMapBase* pMap) { s_pCurrentMap = pMap; }

std::int32_t CNullGraphicalMap::GetMapWidth() const { return 0; }
std::int32_t CNullGraphicalMap::GetMapHeight() const { return 0; }
float CNullGraphicalMap::GetTerrainHeight(float, float) const { return 0.0f; }
void CNullGraphicalMap::RebuildColorLayer() {}
void CNullGraphicalMap::UpdateOwnerColors() {}

CGraphicalMapBase& GetNullGraphicalMap()
{
    static CNullGraphicalMap s_map;
    return s_map;
}
