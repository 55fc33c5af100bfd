/*
 * Forwards time and sleep requests to replaceable functions, which start as the steady clock and a
 * real thread sleep.
 */
#include "session/netwait.h"

#include <chrono>
#include <thread>

namespace
{
    double SteadySeconds()
    {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }

    void RealSleep(std::uint32_t iMilliseconds)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(iMilliseconds));
    }
}

CNetWait::CNetWait() : _Clock(&SteadySeconds), _Sleep(&RealSleep) {}

double CNetWait::Now() const
{
    return _Clock();
}

void CNetWait::Sleep(std::uint32_t iMilliseconds) const
{
    _Sleep(iMilliseconds);
    // Calling an empty std::function throws, so the pump is tested first.
    if (_Pump)
        _Pump();
}

void CNetWait::SetClock(FClock clock)
{
    // Never left empty, so Now can call it untested.
    _Clock = clock ? std::move(clock) : FClock(&SteadySeconds);
}

void CNetWait::SetSleep(FSleep sleep)
{
    _Sleep = sleep ? std::move(sleep) : FSleep(&RealSleep);
}

void CNetWait::SetPump(FPump pump)
{
    _Pump = std::move(pump);
}
