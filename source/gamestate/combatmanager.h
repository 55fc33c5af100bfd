// CCombatManager: the running battles and sieges; its block is the save's combat.
// Holds nothing yet: its reset clears nothing and its block is empty; the subsystem that
// owns it fills it in.
#pragma once

#include "foundation/persistent.h"

class CCombatManager : public CPersistent
{
public:
    CCombatManager();
    ~CCombatManager() override;

    // Back to the start of a game.
    void Reset();
};
