// CSteadyClock: the clock of the factories, reading a tick source (the steady clock, or a
// manual source in tests).
//
// The time of a running clock is (counter - counter at Start) x seconds per count + the
// kept seconds; the kept seconds are whole: Stop truncates toward zero, so each Stop and
// Start loses the fraction of a second. A clock without a counter, with a counter rate of
// zero, or whose counter cannot be read at Start logs on "Clock Coarse" and throws
// CClockException.
#pragma once

#include <cstdint>

#include "shell/clock.h"

class CTickSource;

class CSteadyClock : public CClock
{
public:
    // Null takes the installed tick source.
    explicit CSteadyClock(CTickSource* pSource = nullptr);

    void Start() override;
    void Reset() override;
    void Stop() override;
    void Resume() override;
    double Now() override;
    bool IsRunning() override;

private:
    CTickSource* _pSource;          // not owned
    std::int64_t _iStartCount;      // the counter at the last Start
    std::int64_t _iSeconds;         // whole seconds kept from before the last Start
    double _fSecondsPerCount;       // 1 / counter rate
    bool _bStopped;                 // after construction, Reset and Stop
};
