/*
 * Measures elapsed seconds from a counter supplied by another object. The constructor turns the
 * counter's rate into a factor, Start takes a base count, and Now scales the distance from that
 * base. The source must outlive the clock.
 */
#include "shell/steadyclock.h"

#include "foundation/exception.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "shell/ticksource.h"

CSteadyClock::CSteadyClock(CTickSource* pSource)
    : _pSource(pSource != nullptr ? pSource : CTickSource::GetInstalled()), _iStartCount(0), _iSeconds(0),
      _fSecondsPerCount(0.0), _bStopped(true)
{
    std::int64_t iFrequency = 0;
    if (!_pSource->ReadFrequency(iFrequency))
    {
        CLogStream(__FILE__, __LINE__, _LOG_CLOCK_COARSE_) << "No clock found!" << std::endl;
        throw CClockException(__LINE__, __FILE__, "Could not find clock!");
    }
    if (iFrequency <= 0)
    {
        CLogStream(__FILE__, __LINE__, _LOG_CLOCK_COARSE_) << "Clock rate is zero!" << std::endl;
        throw CClockException(__LINE__, __FILE__, "Clock rate is zero!");
    }
    _fSecondsPerCount = 1.0 / static_cast<double>(iFrequency);
}

// On a running clock this drops the time since the last Start, because only Stop moves it into
// _iSeconds.
void CSteadyClock::Start()
{
    _bStopped = false;
    if (!_pSource->ReadCounter(_iStartCount))
    {
        CLogStream(__FILE__, __LINE__, _LOG_CLOCK_COARSE_) << "Failed to get value of clock!" << std::endl;
        throw CClockException(__LINE__, __FILE__, "Failed to get value of clock!");
    }
}

void CSteadyClock::Reset()
{
    _bStopped = true;
    _iSeconds = 0;
}

void CSteadyClock::Stop()
{
    // Now must be read before the flag is set. A run of 2.7 seconds keeps 2, and Resume goes on
    // from 2.0.
    _iSeconds = static_cast<std::int64_t>(Now());
    _bStopped = true;
}

void CSteadyClock::Resume()
{
    Start();
}

double CSteadyClock::Now()
{
    if (_bStopped)
        return static_cast<double>(_iSeconds);
    // Preset so that a failed read that leaves the count alone adds no elapsed time.
    std::int64_t iCount = _iStartCount;
    _pSource->ReadCounter(iCount);
    return static_cast<double>(iCount - _iStartCount) * _fSecondsPerCount + static_cast<double>(_iSeconds);
}

bool CSteadyClock::IsRunning()
{
    return !_bStopped;
}
