/*
 * Supplies the land side of a subunit: its morale ceiling comes from the owner's land morale, and
 * its size is shown as a number of men through FormatMenCount.
 */
#include "military/regiment.h"

#include "database/unittype.h"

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
    // The type is dereferenced without a test, so a regiment needs SetUnitType before its tooltip
    // is asked for.
    const CUnitType& type = *GetUnitType();
    return GetName() + "\n" + TooltipText("REGIMENT_SIZE", "SIZE", FormatMenCount(GetStrength()))
           + TooltipText("CURRENT_MORALE", "SIZE", MoraleText(), "STATS",
                         PairText(type.GetOffensiveMorale(), type.GetDefensiveMorale()))
           + TooltipText("CATEGORY", "TYPE", type.GetName())
           + TooltipText("FIRE_STATS", "STATS", PairText(type.GetOffensiveFire(), type.GetDefensiveFire()))
           + TooltipText("SHOCK_STATS", "STATS", PairText(type.GetOffensiveShock(), type.GetDefensiveShock()))
           + TooltipText("MAN_STATS", "STATS", NumberText(type.GetManeuver()));
}
