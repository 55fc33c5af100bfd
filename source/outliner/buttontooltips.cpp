// The tooltips of fixed keys (the unit panels' order buttons, the boost buttons, the map mode
// and zoom buttons, the menu buttons), of objects an element names by its own name (modifier
// icons, event options, regiments and ships of the unit panels).
#include "outliner/valuetooltips.h"

#include <vector>

#include "country/country.h"
#include "database/staticmodifier.h"
#include "database/timedmodifier.h"
#include "database/triggeredmodifier.h"
#include "database/triggeredmodifierdatabase.h"
#include "database/unittype.h"
#include "event/event.h"
#include "event/eventscope.h"
#include "foundation/idregistry.h"
#include "gamestate/gamestate.h"
#include "gui/guielement.h"
#include "military/subunit.h"
#include "outliner/tooltiphost.h"
#include "outliner/tooltiptext.h"
#include "province/province.h"

namespace
{
    // (type name, immediate key, delayed key or null), first match.
    struct SFixedButton
    {
        const char* _pType;
        const char* _pKey;
        const char* _pDelayedKey;
    };
    constexpr SFixedButton FIXED_BUTTONS[] = {
        {"disbandbutton", "DISBAND_UNIT", "DISBAND_UNIT_DRO"},
        {"newunitbutton", "NEW_UNIT", "NEW_UNIT_DRO"},
        {"mergebutton", "MERGE_UNITS", "MERGE_UNITS_DRO"},
        {"reinforcebutton", "REINFORCE_UNITS", "REINFORCE_UNITS_DRO"},
        {"transferbutton", "TRANSFER_SUB", "TRANSFER_SUB_DRO"},
        {"mapmode_1", "MAPMODE_TER", nullptr},
        {"mapmode_2", "MAPMODE_POL", nullptr},
        {"mapmode_3", "MAPMODE_REL", nullptr},
        {"mapmode_4", "MAPMODE_EMP", nullptr},
        {"mapmode_5", "MAPMODE_TRA", nullptr},
        {"mapmode_6", "MAPMODE_DIP", nullptr},
        {"zoom_in", "ZOOM_IN", nullptr},
        {"zoom_out", "ZOOM_OUT", nullptr},
    };
    constexpr SFixedButton MENU_BUTTONS[] = {
        {"button_home", "M_HOME_BUTTON", nullptr},
        {"button_goto", "M_GOTO_BUTTON", nullptr},
        {"ledger_button", "M_LEDGER_BUTTON", nullptr},
        {"menu_button", "M_MENU_BUTTON", nullptr},
    };

    // The boost order spends this much; the tooltip says so, and what it gives.
    constexpr int BOOST_COST = 200;
    constexpr int BOOST_EFFECT = 100;
    // From three selected objects on the reorganisation is refused.
    constexpr int REORGANISE_LIMIT = 3;

    template <std::size_t N>
    CTooltip Fixed(const SFixedButton (&aButtons)[N], const CString& sType)
    {
        CTooltip tooltip;
        for (const SFixedButton& button : aButtons)
            if (sType == button._pType)
            {
                tooltip._sText = TooltipString(button._pKey);
                if (button._pDelayedKey != nullptr)
                    tooltip._sDelayedText = TooltipString(button._pDelayedKey);
                break;
            }
        return tooltip;
    }

    // The static modifier's name, a middle line of its own, and its effects.
    CString ModifierText(const CStaticModifier& modifier, const CString& sMiddle)
    {
        return modifier.GetName() + sMiddle + modifier.GetEffectText();
    }

    // The condition in words on a line between the name and the effects.
    CString TriggeredText(const CTriggeredModifier& modifier)
    {
        const CString sTrigger = modifier.GetTriggerText();
        CString sMiddle;
        if (sTrigger.IsEmpty())
            sMiddle = TooltipString("TRIGGERED_MODIFIER_ALWAYS");
        else
        {
            CText text = TooltipText("TRIGGERED_MODIFIER_WHILE");
            text.SetArgument("TRIGGER", sTrigger);
            sMiddle = TooltipString(text);
        }
        return ModifierText(modifier, CString("\n") + sMiddle + "\n");
    }

    // The last timed modifier of the tag in the list, with its expiry date.
    template <class TList>
    CString TimedText(const TList& apTimed, const CString& sTag)
    {
        CString sText;
        for (const CTimedModifier* pTimed : apTimed)
        {
            const CStaticModifier* pModifier = pTimed != nullptr ? pTimed->GetModifier() : nullptr;
            if (pModifier != nullptr && pModifier->GetTag() == sTag)
                sText = ModifierText(*pModifier, CString("\n(") + pTimed->GetDate().ToString() + ")\n");
        }
        return sText;
    }

    // "<type>_<number>" of a subunit's id; false for a name without both parts or out of range.
    bool ParseSubUnitId(const CString& sName, CId& id)
    {
        const std::vector<CString> asParts = sName.Split('_');
        if (asParts.size() < 2)
            return false;
        const int iType = asParts[0].ToInt();
        const int iNumber = asParts[1].ToInt();
        if (iType < 0 || iType > 0xFFFF || iNumber < 0)
            return false;
        id = CId(static_cast<std::uint16_t>(iType), static_cast<std::uint32_t>(iNumber));
        return !id.IsNull();
    }

    // "KEY: value" lines, a line feed between two.
    CString ValueLines(std::initializer_list<std::pair<const char*, int>> aLines)
    {
        CString sText;
        for (const auto& [pKey, iValue] : aLines)
        {
            if (!sText.IsEmpty())
                sText += "\n";
            sText += TooltipString(pKey) + ": " + CString(iValue);
        }
        return sText;
    }
}

CTooltip BuildPanelButtonTooltip(CTooltipHost& host, CGuiElement& element)
{
    const CString sType = element.GetTypeName();
    CTooltip tooltip;
    if (sType == "boost_button")
    {
        CText text = TooltipText("BOOST_BUTTON");
        text.SetArgument("COST", TooltipText(CString(BOOST_COST).CStr()));
        text.SetArgument("EFFECT", TooltipText(CString(BOOST_EFFECT).CStr()));
        tooltip._sText = TooltipString(text);
        return tooltip;
    }
    if (sType == "reorganizebutton")
    {
        tooltip._sText = TooltipString(host.GetSelectionCount() < REORGANISE_LIMIT ? "REORGANISE_UNITS" : "NO_REORGANISE_UNITS");
        tooltip._sDelayedText = TooltipString("REORGANISE_UNITS_DRO");
        return tooltip;
    }
    return Fixed(FIXED_BUTTONS, sType);
}

CTooltip BuildEventOptionTooltip(CTooltipHost&, CGuiElement& element)
{
    // "<event>_<option>_<seed>_<province>", the word the event window gives its buttons: their
    // owner name is the window's.
    const std::vector<CString> asParts = element.GetScope().Split('_');
    CTooltip tooltip;
    if (asParts.size() < 4)
        return tooltip;
    const int iEvent = asParts[0].ToInt();
    const int iOption = asParts[1].ToInt();
    const int iSeed = asParts[2].ToInt();
    const int iProvince = asParts[3].ToInt();
    if (iEvent <= 0)
        return tooltip;
    CEvent* pEvent = FindEvent(CId(EVENT_ID_TYPE, static_cast<std::uint32_t>(iEvent)));
    if (pEvent == nullptr || !pEvent->HasOption(iOption))
        return tooltip;
    // A scope of its own, seeded as the event's: the text draws from it, never from the game.
    CEventScope scope;
    scope.SetSeed(iSeed);
    if (iProvince != 0)
        scope.SetProvince(iProvince);
    else
        scope.SetCountry(GetGameState().GetPlayerTag());
    scope.ResetRandom();
    tooltip._sText = pEvent->GetOptionTooltip(scope, iOption);
    return tooltip;
}

CTooltip BuildModifierIconTooltip(CTooltipHost& host, CGuiElement& element)
{
    const CString& sTag = element.GetOwnerName();
    CTooltip tooltip;
    if (element.GetTypeName() == "province_modifier")
    {
        if (const CProvince* pProvince = host.GetPanelProvince())
            tooltip._sText = TimedText(pProvince->GetTimedModifiers(), sTag);
        return tooltip;
    }
    if (const CTriggeredModifier* pTriggered = GetTriggeredModifierDatabase()->Find(sTag))
    {
        tooltip._sText = TriggeredText(*pTriggered);
        return tooltip;
    }
    if (const CCountry* pCountry = GetTooltipPlayerCountry())
        tooltip._sText = TimedText(pCountry->GetTimedModifiers(), sTag);
    return tooltip;
}

CTooltip BuildSubunitTooltip(CTooltipHost&, CGuiElement& element)
{
    CTooltip tooltip;
    CId id;
    if (!ParseSubUnitId(element.GetOwnerName(), id))
        return tooltip;
    const auto* pSubUnit = dynamic_cast<const CSubUnit*>(FindIdObject(id));
    const CUnitType* pType = pSubUnit != nullptr ? pSubUnit->GetUnitType() : nullptr;
    if (pType == nullptr)
        return tooltip;
    if (pSubUnit->IsRegiment())
        tooltip._sText = ValueLines({{"OFFENSIVE_FIRE", pType->GetOffensiveFire()},
                                     {"DEFENSIVE_FIRE", pType->GetDefensiveFire()},
                                     {"OFFENSIVE_SHOCK", pType->GetOffensiveShock()},
                                     {"DEFENSIVE_SHOCK", pType->GetDefensiveShock()},
                                     {"OFFENSIVE_MORALE", pType->GetOffensiveMorale()},
                                     {"DEFENSIVE_MORALE", pType->GetDefensiveMorale()},
                                     {"MANEUVER", pType->GetManeuver()}});
    else
        tooltip._sText = pType->GetCategoryName() + "\n"
                         + ValueLines({{"CANNONS", pType->GetBaseCannons()},
                                       {"HULLSIZE", pType->GetHullSize()},
                                       {"SAILSPEED", pType->GetSailSpeed()}});
    return tooltip;
}

CTooltip BuildMenuButtonTooltip(CTooltipHost&, CGuiElement& element)
{
    return Fixed(MENU_BUTTONS, element.GetTypeName());
}
