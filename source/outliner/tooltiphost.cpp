/*
 * Gives each optional question of the tooltip builders a neutral answer: a default record, null,
 * false or zero. A screen therefore overrides only what it has, while the pure virtual questions
 * stay its duty.
 */
#include "outliner/tooltiphost.h"

#include "gui/guielement.h"

CTooltipHost::~CTooltipHost() = default;

// The windows that answer here are built elsewhere; until the screen has one, its section
// answers nothing.
CTooltip CTooltipHost::GetMessageSettingsTooltip(CGuiElement&) { return CTooltip(); }
CTooltip CTooltipHost::GetDiploMessageTooltip(CGuiElement&) { return CTooltip(); }
CTooltip CTooltipHost::GetOutlinerTooltip(CGuiElement&) { return CTooltip(); }
CTooltip CTooltipHost::GetCombatViewTooltip(CGuiElement&) { return CTooltip(); }
const CCombat* CTooltipHost::GetSiegeWindowSubject() { return nullptr; }
CTooltip CTooltipHost::GetChatPlayerTooltip(CGuiElement&) { return CTooltip(); }
CTooltip CTooltipHost::GetHreViewTooltip(CGuiElement&) { return CTooltip(); }
CTooltip CTooltipHost::GetPapacyViewTooltip(CGuiElement&) { return CTooltip(); }
bool CTooltipHost::IsPeaceViewShown() { return false; }
CTooltip CTooltipHost::GetPeaceViewTooltip(CGuiElement&) { return CTooltip(); }
CTooltip CTooltipHost::GetAlertTooltip(CGuiElement&) { return CTooltip(); }
CTooltip CTooltipHost::GetProvincePanelTooltip(CGuiElement&) { return CTooltip(); }
CUnit* CTooltipHost::FindUnitOfElement(const CGuiElement&) { return nullptr; }
// -1 lies outside the levels 0 to 4, so a missing menu is not mistaken for level 0.
std::int32_t CTooltipHost::GetSettingsMenuDifficulty() const { return -1; }
// For a window's child this is its place inside the window, so a screen with nested windows must
// override it to get screen coordinates.
CPoint16 CTooltipHost::GetElementPosition(const CGuiElement& element) const { return element.GetPosition(); }
float CTooltipHost::GetBudgetSliderValue(int) const { return 0.0f; }
int CTooltipHost::GetSelectionCount() const { return 0; }
const CProvince* CTooltipHost::GetPanelProvince() const { return nullptr; }
