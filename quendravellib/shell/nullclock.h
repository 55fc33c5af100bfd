// CNullClock: the clock of the null factory: does nothing, reads 0, never runs.
#pragma once

#include "shell/clock.h"

class CNullClock : public CClock
{
public:
    void Start() override {}
    void Reset() override {}
    void Stop() override {}
    void Resume() override {}
    double Now() override { return 0.0; }
    bool IsRunning() override { return false; }
};
