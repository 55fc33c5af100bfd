// CManualTickSource: a counter that moves only when told to, for tests: time in whole
// microseconds (a million counts per second by default), advanced by hand; it can also be
// made to fail, to show what a clock does without a counter.
#pragma once

#include <atomic>

#include "shell/ticksource.h"

class CManualTickSource : public CTickSource
{
public:
    explicit CManualTickSource(std::int64_t iFrequency = 1000000);

    bool ReadFrequency(std::int64_t& iFrequency) override;
    bool ReadCounter(std::int64_t& iCount) override;

    // Moves the counter on by the seconds, rounded to whole counts.
    void Advance(double fSeconds);
    void AdvanceCounts(std::int64_t iCounts);
    // Makes ReadFrequency or ReadCounter answer false.
    void SetFailing(bool bFrequency, bool bCounter);

private:
    std::int64_t _iFrequency;               // counts per second
    std::atomic<std::int64_t> _iCount;      // the counter
    std::atomic<bool> _bFrequencyFails;     // ReadFrequency answers false
    std::atomic<bool> _bCounterFails;       // ReadCounter answers false
};
