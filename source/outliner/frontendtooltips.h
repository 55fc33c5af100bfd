// The front end's tooltips: everything of the game set-up screen, which that screen explains
// itself, and the difficulty of the settings menu, which says what the chosen level does to
// the player and to the computer players. Every record, the set-up screen's included, is
// anchored at the element (its own anchor replaced) and hung below it, or raised in the
// lowest fifth of the screen. The builders only read. Main thread only.
#pragma once

#include <cstdint>

#include "foundation/point16.h"
#include "gamestate/tooltips.h"

class CGuiElement;
class CModifierHolder;

// What the front end's builder needs of the front end.
class CFrontEndTooltipHost
{
public:
    virtual ~CFrontEndTooltipHost();
    // The set-up screen's record for one of its elements.
    virtual CTooltip GetGameSetupTooltip(CGuiElement& element) = 0;
    // The level the settings menu shows (0 very easy .. 4 very hard).
    virtual std::int32_t GetSettingsDifficulty() const = 0;
    // The bottom of the front end's screen view, in pixels.
    virtual std::int32_t GetScreenHeight() const = 0;
    // Where the element stands on the screen; its own position by default.
    virtual CPoint16 GetElementPosition(const CGuiElement& element) const;
};

// The front end's tooltip of the element, placed.
CTooltip BuildFrontEndTooltip(CFrontEndTooltipHost& host, CGuiElement& element);

// What a difficulty level does: the player's and the computer players' difficulty modifiers
// under their headings (a missing modifier says nothing, its lines stay); "no effect" for the
// normal level; empty outside 0 to 4.
CString DifficultyTooltipText(std::int32_t iLevel);
// The two headings and effect texts, either modifier may be null.
CString DifficultyTooltipText(const CModifierHolder* pPlayer, const CModifierHolder* pComputer);
