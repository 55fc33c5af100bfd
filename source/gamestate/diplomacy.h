// CDiplomacy: every two-country agreement of the running game; its block is the save's diplomacy.
// Holds nothing yet: its reset clears nothing and its block is empty; the subsystem that
// owns it fills it in.
#pragma once

#include "foundation/persistent.h"

class CDiplomacy : public CPersistent
{
public:
    CDiplomacy();
    ~CDiplomacy() override;

    // Back to the start of a game.
    void Reset();
};
