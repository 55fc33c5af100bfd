// CPapacy: the papacy (the curia, cardinals, the papal controller); its block is the save's papacy.
// Holds nothing yet: its reset clears nothing and its block is empty; the subsystem that
// owns it fills it in.
#pragma once

#include "foundation/persistent.h"

class CPapacy : public CPersistent
{
public:
    CPapacy();
    ~CPapacy() override;

    // Back to the start of a game.
    void Reset();
    void DailyUpdate();
};
