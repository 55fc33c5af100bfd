// The composed branches of the in-game tooltip dispatch that explain the player's figures:
// the top bar (leader types, stability, close buttons, manpower, treasury, envoys), the
// domestic panel (religion, morale, the budget sliders, reputation, inflation, culture), the
// leaders tab (the ruler as general, recruitment, traditions), the loan and war tax buttons,
// the panels' fixed buttons and map controls, modifier icons and event options, regiments and
// ships of the unit panels and the menu buttons.
//
// Each takes the element the dispatch matched and fills the immediate and delayed texts of a
// default record (unplaced: the dispatch places it). The values are the player's country's,
// read at the call; without a player's country a branch answers the default record. The
// builders only read the game: none writes state or posts a command. Main thread only.
#pragma once

#include "foundation/fixedpoint.h"
#include "gamestate/tooltips.h"

class CCountry;
class CGuiElement;
class CTooltipHost;
class CUnitList;

// The top bar (topbartooltips.cpp).
CTooltip BuildLeaderTypeTooltip(CTooltipHost& host, CGuiElement& element);
CTooltip BuildStabilityTooltip(CTooltipHost& host, CGuiElement& element);
CTooltip BuildCloseTooltip(CTooltipHost& host, CGuiElement& element);
CTooltip BuildManpowerTooltip(CTooltipHost& host, CGuiElement& element);
// The treasury and the five envoy pools, told apart by the type name.
CTooltip BuildTopBarResourceTooltip(CTooltipHost& host, CGuiElement& element);

// The domestic panel and the leaders tab (domestictooltips.cpp), each told apart by the type
// name; the budget sliders' own name picks the slider.
CTooltip BuildDomesticPanelTooltip(CTooltipHost& host, CGuiElement& element);
CTooltip BuildLeaderRecruitmentTooltip(CTooltipHost& host, CGuiElement& element);
// The loan and the war tax buttons.
CTooltip BuildLoanButtonTooltip(CTooltipHost& host, CGuiElement& element);

// Buttons, modifiers, events, subunits, menus (buttontooltips.cpp).
CTooltip BuildPanelButtonTooltip(CTooltipHost& host, CGuiElement& element);
CTooltip BuildEventOptionTooltip(CTooltipHost& host, CGuiElement& element);
CTooltip BuildModifierIconTooltip(CTooltipHost& host, CGuiElement& element);
CTooltip BuildSubunitTooltip(CTooltipHost& host, CGuiElement& element);
CTooltip BuildMenuButtonTooltip(CTooltipHost& host, CGuiElement& element);

// The local player's country; null without one.
CCountry* GetTooltipPlayerCountry();
// Half the maximum manpower without the global manpower modifier: max x 0.5 / (1 + modifier),
// in floating point; a divisor of exactly 0 leaves max x 0.5 as it is.
CFixedPoint GetManpowerBase(CFixedPoint fMaximum, CFixedPoint fModifier);
// What the units would draw at their next reinforcement with a month's more manpower: each
// army's regiments capped by the assumed manpower (manpower + the monthly gain, never below
// 0), summed in single precision, the sum capped by that manpower; navies draw nothing. The
// stored manpower is not touched.
CFixedPoint GetUsedManpower(const CUnitList& units, CFixedPoint fManpower, CFixedPoint fMonthlyGain);
