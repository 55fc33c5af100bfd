// CCotManager: every centre of trade of the world; its block is the save's trade.
// Holds nothing yet: the map subsystem fills in its centres, their colours and its load
// step.
#pragma once

#include "foundation/persistent.h"

class CCotManager : public CPersistent
{
public:
    CCotManager();
    ~CCotManager() override;

    // Back to the start of a game.
    void Reset();
    // Each centre's daily step; the month's step.
    void DailyUpdate();
    void MonthlyUpdate();
    // The centres' map colours, once at set-up.
    void Load();
    // What a loaded game needs after every block has been read.
    void PostLoad();
};
