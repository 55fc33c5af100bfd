#include "military/ship.h"

#include "database/unittype.h"

#include <cstdio>

CShip::CShip() = default;

CShip::~CShip() = default;

CFixedPoint CShip::GetMaxMorale() const
{
    return GetOwnerMorale(false);
}

CString CShip::GetSizeText() const
{
    char acText[32];
    std::snprintf(acText, sizeof(acText), "%.0f%%", (GetStrength() * CFixedPoint(100)).ToDouble());
    return CString(acText);
}

CString CShip::GetTooltip() const
{
    const CUnitType& type = *GetUnitType();
    char acMorale[32];
    std::snprintf(acMorale, sizeof(acMorale), "%.2f", GetMorale().ToDouble());
    char acValues[96];
    std::snprintf(acValues, sizeof(acValues), "%d", type.GetBaseCannons());
    const CString sCannons(acValues);
    std::snprintf(acValues, sizeof(acValues), "%d", type.GetHullSize());
    const CString sHull(acValues);
    std::snprintf(acValues, sizeof(acValues), "%d", type.GetSailSpeed());
    const CString sSail(acValues);
    return GetName() + "\n" + TooltipText("REGIMENT_SIZE", "SIZE", GetSizeText())
           + TooltipText("CURRENT_MORALE", "SIZE", CString(acMorale)) + TooltipText("CATEGORY", "TYPE", type.GetName())
           + "\n" + TooltipText("CANNONS") + ": " + sCannons + "\n" + TooltipText("HULLSIZE") + ": " + sHull + "\n"
           + TooltipText("SAILSPEED") + ": " + sSail;
}
