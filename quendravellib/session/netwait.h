// CNetWait: the clock, the sleep and the pump of a blocking network loop (the client's
// connection attempt, the host probe). By default the clock is the steady clock of the
// process, the sleep really sleeps and the pump does nothing; a test replaces them so that a
// host and a client run in one process and every wait is bounded by a count, not by time.
#pragma once

#include <cstdint>
#include <functional>

class CNetWait
{
public:
    using FClock = std::function<double()>;
    using FSleep = std::function<void(std::uint32_t)>;
    using FPump = std::function<void()>;

    CNetWait();

    // Seconds on the clock.
    double Now() const;
    // Sleeps the milliseconds, then runs the pump once.
    void Sleep(std::uint32_t iMilliseconds) const;

    // A null function restores the default.
    void SetClock(FClock clock);
    void SetSleep(FSleep sleep);
    void SetPump(FPump pump);

private:
    FClock _Clock;   // seconds
    FSleep _Sleep;   // milliseconds
    FPump _Pump;     // run after every sleep
};
