/*
 * Gives a ship its morale ceiling and its tooltip text, which it puts together with the number,
 * morale and text helpers inherited from CSubUnit.
 */
#include "military/ship.h"

#include "database/unittype.h"

#include <cstdio>

CShip::CShip() = default;

CShip::~CShip() = default;

// Passing false picks the owner's naval morale; without an owner or its technology the result is
// 0.1.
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
    // Dereferenced without a check: CSubUnit::SetUnitType replaces null with the null type.
    const CUnitType& type = *GetUnitType();
    return GetName() + "\n" + TooltipText("REGIMENT_SIZE", "SIZE", GetSizeText())
           + TooltipText("CURRENT_MORALE", "SIZE", MoraleText()) + TooltipText("CATEGORY", "TYPE", type.GetName())
           + "\n" + TooltipText("CANNONS") + ": " + NumberText(type.GetBaseCannons()) + "\n" + TooltipText("HULLSIZE") + ": " + NumberText(type.GetHullSize()) + "\n"
           + TooltipText("SAILSPEED") + ": " + NumberText(type.GetSailSpeed());
}
