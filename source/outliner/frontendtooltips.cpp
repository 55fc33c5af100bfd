/*
 * Builds and places the tooltips shown outside a running game. Elements of the set-up screen are
 * answered by the host, while the settings menu's difficulty is turned into text from the static
 * modifiers of its level. Both paths end in the same placement step, which replaces the record's
 * anchor. The difficulty text depends on no host, so the in-game tooltips use it too.
 */
#include "outliner/frontendtooltips.h"

#include "database/staticmodifier.h"
#include "database/staticmodifierdatabase.h"
#include "gui/guielement.h"
#include "outliner/tooltipplacement.h"
#include "outliner/tooltiptext.h"

namespace
{
    constexpr std::int32_t _NORMAL_ = 2;
    // By level; the normal level has none.
    constexpr CStaticModifierDatabase::ENamed PLAYER[5] = {
        CStaticModifierDatabase::_NAMED_VERY_EASY_PLAYER_, CStaticModifierDatabase::_NAMED_EASY_PLAYER_,
        CStaticModifierDatabase::_NAMED_COUNT_, CStaticModifierDatabase::_NAMED_HARD_PLAYER_,
        CStaticModifierDatabase::_NAMED_VERY_HARD_PLAYER_};
    // Runs parallel to PLAYER: one level indexes both tables.
    constexpr CStaticModifierDatabase::ENamed COMPUTER[5] = {
        CStaticModifierDatabase::_NAMED_VERY_EASY_AI_, CStaticModifierDatabase::_NAMED_EASY_AI_,
        CStaticModifierDatabase::_NAMED_COUNT_, CStaticModifierDatabase::_NAMED_HARD_AI_,
        CStaticModifierDatabase::_NAMED_VERY_HARD_AI_};

    CString EffectText(const CModifierHolder* pModifier) { return pModifier != nullptr ? pModifier->GetEffectText() : CString(); }
}

CFrontEndTooltipHost::~CFrontEndTooltipHost() = default;

CPoint16 CFrontEndTooltipHost::GetElementPosition(const CGuiElement& element) const { return element.GetPosition(); }

CTooltip BuildFrontEndTooltip(CFrontEndTooltipHost& host, CGuiElement& element)
{
    CTooltip tooltip;
    // The owner is tested first, so a difficulty_value inside the set-up screen gets that screen's
    // record.
    if (element.GetOwnerName() == "gamesetup")
        tooltip = host.GetGameSetupTooltip(element);
    else if (element.GetTypeName() == "difficulty_value")
        tooltip._sText = DifficultyTooltipText(host.GetSettingsDifficulty());
    return PlaceTooltipAt(tooltip, host.GetElementPosition(element), host.GetScreenHeight());
}

CString DifficultyTooltipText(std::int32_t iLevel)
{
    // Must precede the lookups, as the level indexes five-entry tables.
    if (iLevel < 0 || iLevel > 4)
        return CString();
    // Returning here keeps the placeholder at index 2 from being looked up.
    if (iLevel == _NORMAL_)
        return TooltipString("NO_EFFECT");
    const CStaticModifierDatabase* pDatabase = GetStaticModifierDatabase();
    return DifficultyTooltipText(pDatabase->GetNamed(PLAYER[iLevel]), pDatabase->GetNamed(COMPUTER[iLevel]));
}

CString DifficultyTooltipText(const CModifierHolder* pPlayer, const CModifierHolder* pComputer)
{
    return TooltipString("FOR_PLAYER") + "\n" + EffectText(pPlayer) + "\n" + TooltipString("FOR_AI") + "\n"
           + EffectText(pComputer);
}
