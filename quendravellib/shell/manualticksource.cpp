/*
 * Simulates a tick counter whose count and failure switches are atomic, while the frequency stays
 * fixed from construction. A failing read returns false and leaves the caller's variable
 * unchanged.
 */
#include "shell/manualticksource.h"

#include <cmath>

CManualTickSource::CManualTickSource(std::int64_t iFrequency)
    : _iFrequency(iFrequency), _iCount(0), _bFrequencyFails(false), _bCounterFails(false)
{
}

bool CManualTickSource::ReadFrequency(std::int64_t& iFrequency)
{
    if (_bFrequencyFails.load())
        return false;
    iFrequency = _iFrequency;
    return true;
}

bool CManualTickSource::ReadCounter(std::int64_t& iCount)
{
    if (_bCounterFails.load())
        return false;
    iCount = _iCount.load();
    return true;
}

void CManualTickSource::Advance(double fSeconds)
{
    // At 1000000 counts per second, 0.25 s adds 250000 counts; 0.0000004 s rounds to 0, and
    // repeating it never accumulates.
    AdvanceCounts(static_cast<std::int64_t>(std::llround(fSeconds * static_cast<double>(_iFrequency))));
}

void CManualTickSource::AdvanceCounts(std::int64_t iCounts)
{
    _iCount += iCounts;
}

void CManualTickSource::SetFailing(bool bFrequency, bool bCounter)
{
    _bFrequencyFails.store(bFrequency);
    _bCounterFails.store(bCounter);
}
