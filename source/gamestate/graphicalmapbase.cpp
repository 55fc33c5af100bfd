#include "gamestate/graphicalmapbase.h"

CGraphicalMapBase::~CGraphicalMapBase() = default;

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
