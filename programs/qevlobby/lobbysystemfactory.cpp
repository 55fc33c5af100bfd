/*
 * Supplies a stopwatch on the steady clock, which changes to the system time do not move. A
 * reading is the kept seconds plus the current run since _start; Stop moves the run into the kept
 * part, and Resume begins a new run on top of it.
 */
#include "lobbysystemfactory.h"

#include "shell/clock.h"

#include <chrono>

namespace
{
    // Seconds since Start on the steady clock; the lobby server only starts it and reads it.
    class CMonotonicClock : public CClock
    {
    public:
        void Start() override
        {
            _start = std::chrono::steady_clock::now();
            _bRunning = true;
        }
        void Reset() override
        {
            _fKept = 0.0;
            _bRunning = false;
        }
        void Stop() override
        {
            // Now is read while _bRunning is still true, or the run would be lost. The cast drops
            // the fraction: 7.9 seconds are kept as 7.
            _fKept = static_cast<double>(static_cast<long long>(Now()));
            _bRunning = false;
        }
        void Resume() override { Start(); }
        double Now() override
        {
            if (!_bRunning)
                return _fKept;
            return _fKept + std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
        }
        bool IsRunning() override { return _bRunning; }

    private:
        std::chrono::steady_clock::time_point _start;
        double _fKept = 0.0;
        bool _bRunning = false;
    };
}

CClock* CLobbySystemFactory::CreateClock()
{
    return new CMonotonicClock();
}
