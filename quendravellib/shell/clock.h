// CClock: a clock that measures time in seconds as doubles. The platform object factory
// makes clocks and keeps the one global clock that GetTime reads.
//
// A clock is stopped after construction, Reset and Stop, and running after Start and
// Resume. A stopped clock's Now is constant; a clock never started reads 0. Stop keeps the
// whole seconds only: a clock stopped after 2.7 seconds reads 2, and Start goes on from 2.
#pragma once

class CClock
{
public:
    virtual ~CClock();
    // Starts (or restarts) the running interval from now; the kept seconds stay.
    virtual void Start() = 0;
    // Stops the clock and sets its kept seconds to 0.
    virtual void Reset() = 0;
    // Stops the clock, keeping the elapsed whole seconds.
    virtual void Stop() = 0;
    // The same as Start.
    virtual void Resume() = 0;
    // The clock's time in seconds.
    virtual double Now() = 0;
    virtual bool IsRunning() = 0;
};
