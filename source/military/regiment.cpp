#include "military/regiment.h"

#include "database/unittype.h"

#include <cstdio>

CRegiment::CRegiment() = default;

CRegiment::~CRegiment() = default;

CFixedPoint CRegiment::GetMaxMorale() const
{
    return GetOwnerMorale(true);
}

CString CRegiment::GetSizeText() const
{
    return FormatMenCount(GetStrength());
}

CString CRegiment::GetTooltip() const
{
    const CUnitType& type = *GetUnitType();
    char acMorale[32];
    std::snprintf(acMorale, sizeof(acMorale), "%.2f", GetMorale().ToDouble());
    char acManeuver[16];
    std::snprintf(acManeuver, sizeof(acManeuver), "%d", type.GetManeuver());
    return GetName() + "\n" + TooltipText("REGIMENT_SIZE", "SIZE", FormatMenCount(GetStrength()))
           + TooltipText("CURRENT_MORALE", "SIZE", CString(acMorale), "STATS",
                         PairText(type.GetOffensiveMorale(), type.GetDefensiveMorale()))
           + TooltipText("CATEGORY", "TYPE", type.GetName())
           + TooltipText("FIRE_STATS", "STATS", PairText(type.GetOffensiveFire(), type.GetDefensiveFire()))
           + TooltipText("SHOCK_STATS", "STATS", PairText(type.GetOffensiveShock(), type.GetDefensiveShock()))
           + TooltipText("MAN_STATS", "STATS", CString(acManeuver));
}
