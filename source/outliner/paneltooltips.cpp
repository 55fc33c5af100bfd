/*
 * Builds the hover texts for a unit's panel elements and for a leader's statistics. Both builders
 * choose the text by the element's type name and return an empty tooltip for a type they don't
 * know. For the unit panel, the host first resolves the element to its unit, and a formatter then
 * reads that unit's current figures. Nothing is kept between calls, so each tooltip reflects the
 * game state at the moment it is built.
 */
#include "outliner/paneltooltips.h"

#include "country/country.h"
#include "country/leader.h"
#include "database/countrydatabase.h"
#include "database/modifierholder.h"
#include "database/provincemodifiers.h"
#include "database/staticmodifier.h"
#include "database/unittype.h"
#include "foundation/text.h"
#include "gui/guielement.h"
#include "military/subunit.h"
#include "military/unit.h"
#include "outliner/tooltiphost.h"
#include "outliner/tooltiptext.h"
#include "province/province.h"

namespace
{
    // The modifier kind of attrition.
    constexpr int ATTRITION_KIND = 49;

    CString KeyWithValue(const char* pKey, std::int32_t iValue)
    {
        CText text = TooltipText(pKey);
        text.SetArgument("VALUE", CString(iValue));
        return TooltipString(text);
    }

    // The province's attrition explained by its sources, the current winter left out.
    CString AttritionWithoutWinter(const CProvince& province)
    {
        const CProvinceModifiers& modifiers = province.GetModifiers();
        const CModifierHolder* pWinter = province.GetWinterModifier();
        // A copy: the province keeps its own set.
        CModifierHolder copy;
        // Without a list of sources only the combined modifiers are available, so winter is taken
        // back out of a copy of them. With a list, the copy is built up from the sources and
        // winter is never added.
        if (modifiers.GetSources().IsEmpty())
        {
            copy.Assign(modifiers);
            if (pWinter != nullptr)
                copy.Remove(pWinter);
        }
        else
        {
            bool bSkipped = false;
            for (const CModifierHolder* pSource : modifiers.GetSources())
            {
                // Only the first match is left out: if the winter modifier were listed twice, the
                // second entry would still count.
                if (!bSkipped && pSource == pWinter)
                {
                    bSkipped = true;
                    continue;
                }
                copy.Add(pSource);
            }
        }
        return copy.GetSourceText(ATTRITION_KIND);
    }
}

CString FormatSubunitList(const CUnit& unit)
{
    // Longer lists would run off the screen.
    constexpr int MAX_LINES = 50;
    CString sText;
    int iLines = 0;
    for (const CSubUnit* pSubUnit : unit.GetSubUnits())
    {
        // The test reads the counter before raising it, so subunits 1 to 50 are written and the
        // 51st ends the loop.
        if (iLines++ == MAX_LINES)
            break;
        const CUnitType* pType = pSubUnit->GetUnitType();
        sText += CString(" - ") + pSubUnit->GetName() + " " + pSubUnit->GetSizeText() + "("
                 + (pType != nullptr ? pType->GetName() : CString()) + ")\n";
    }
    return sText;
}

CString FormatUnitStrengthTooltip(const CUnit& unit)
{
    return unit.GetTooltip(unit.GetLocation())._sText + "\n" + FormatSubunitList(unit);
}

// The weight shown is the number of subunits, not of men. A unit without a location gets that line
// alone, since the sources and the maximum come from the province.
CString FormatUnitAttritionTooltip(const CUnit& unit)
{
    CString sText = KeyWithValue("ATTRITION_WEIGHT", unit.GetNumSubUnits()) + "\n";
    if (const CProvince* pProvince = unit.GetLocation())
    {
        sText += AttritionWithoutWinter(*pProvince);
        sText += KeyWithValue("ATTRITION_MAX", pProvince->GetMaxAttrition());
    }
    return sText;
}

CString FormatUnitMoraleTooltip(const CUnit& unit)
{
    const CCountryTag& owner = unit.GetOwnerTag();
    // An owner tag that names no country is never looked up; the maximum then stays 0 and the
    // unit's average is still shown before the slash.
    const CCountry* pOwner = owner.NamesCountry() ? GetCountryDatabase()->GetCountry(owner) : nullptr;
    CFixedPoint fMaximum(0);
    if (pOwner != nullptr)
        fMaximum = unit.IsArmy() ? pOwner->GetLandMorale() : pOwner->GetNavalMorale();
    return CString(static_cast<float>(unit.GetAverageMorale().ToDouble()), 2) + "/"
           + CString(static_cast<float>(fMaximum.ToDouble()), 2);
}

CTooltip BuildUnitPanelTooltip(CTooltipHost& host, CGuiElement& element)
{
    CTooltip tooltip;
    const CUnit* pUnit = host.FindUnitOfElement(element);
    if (pUnit == nullptr)
        return tooltip;
    const CString sType = element.GetTypeName();
    if (sType == "unitstrength")
        tooltip._sText = FormatUnitStrengthTooltip(*pUnit);
    else if (sType == "unitattrition")
        tooltip._sText = FormatUnitAttritionTooltip(*pUnit);
    else if (sType == "unitleader")
    {
        // A unit without a leader leaves the text empty, and the leader is fetched only after this
        // check.
        if (pUnit->HasLeader())
            tooltip._sText = pUnit->GetLeader()->GetSkillText();
    }
    else if (sType == "unit_morale")
        tooltip._sText = FormatUnitMoraleTooltip(*pUnit);
    return tooltip;
}

CTooltip BuildLeaderStatisticTooltip(CTooltipHost&, CGuiElement& element)
{
    static const struct
    {
        const char* _pType;
        const char* _pKey;
    } KEYS[] = {{"leader_maneuever", "MANEUEVER"}, {"leader_siege", "SIEGE"}, {"leader_fire", "FIRE"}, {"leader_shock", "SHOCK"}};
    const CString sType = element.GetTypeName();
    CTooltip tooltip;
    for (const auto& key : KEYS)
        if (sType == key._pType)
            tooltip._sText = TooltipString(key._pKey);
    return tooltip;
}
