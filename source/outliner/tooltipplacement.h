// Where a screen's tooltip builder puts the record it built, before the display shows it: near
// the element the pointer rests on, hanging 64 pixels below it in the upper four fifths of the
// screen, standing on it (raised by its height) below that. Exactly one of the two applies; a
// builder's cleared _bBelow stays cleared. Coordinates are signed 16-bit and add as such.
#pragma once

#include <cstdint>

#include "foundation/point16.h"
#include "gamestate/tooltips.h"

class CGuiElement;
class CGuiManager;

// The in-game rule: the record's anchor is an offset from the element's position.
CTooltip PlaceTooltip(const CTooltip& tooltip, const CPoint16& elementPosition, std::int32_t iScreenHeight);
// The front end's rule: the element's position replaces the record's anchor.
CTooltip PlaceTooltipAt(const CTooltip& tooltip, const CPoint16& elementPosition, std::int32_t iScreenHeight);

// Where the element stands on the screen: a window's child reports its place in the window, so
// the windows of the manager that made it (nested ones too) add theirs, and a list row's
// window its list box's (a regiment's row, a diplomatic action's button).
CPoint16 GetElementScreenPosition(const CGuiManager* pManager, const CGuiElement& element);
