// The unit panels' tooltips in the in-game dispatch: the strength, attrition, leader and
// morale of the unit whose panel holds the element, and the four leader statistic icons.
// An element that no open unit panel holds, and a unit without a leader under the leader's
// name, say nothing (and the common tooltips are not asked). Only reads. Main thread only.
#pragma once

#include "foundation/string.h"
#include "gamestate/tooltips.h"

class CGuiElement;
class CTooltipHost;
class CUnit;

// By the element's type name: "unitstrength", "unitattrition", "unitleader", "unit_morale".
CTooltip BuildUnitPanelTooltip(CTooltipHost& host, CGuiElement& element);
// By the element's type name: "leader_maneuever", "leader_siege", "leader_fire", "leader_shock".
CTooltip BuildLeaderStatisticTooltip(CTooltipHost& host, CGuiElement& element);

// The first 50 subunits, a line each: " - ", the name, a blank, the size, "(", the type's
// localised name, ")" and a line feed.
CString FormatSubunitList(const CUnit& unit);
// The unit's map text, a line feed and its subunits.
CString FormatUnitStrengthTooltip(const CUnit& unit);
// The subunits' weight, the attrition of the province it stands in explained without the
// winter, and the province's highest attrition.
CString FormatUnitAttritionTooltip(const CUnit& unit);
// "2.75/4.10": the average morale against the owner's land morale for an army, naval for a
// navy.
CString FormatUnitMoraleTooltip(const CUnit& unit);
