/*
 * Splits counted lines into the first few, which the caller writes, and a remainder it collects
 * for a summary.
 */
#include "foundation/countedlog.h"

bool CCountedLog::Count()
{
    if (++_iCount <= _LOGGED_)
        return true;
    // Stops at the largest value, as wrapping to 0 would make a flood look like silence.
    if (_iUnlogged < 0xFFFFFFFFu)
        ++_iUnlogged;
    return false;
}

std::uint32_t CCountedLog::TakeUnlogged()
{
    const std::uint32_t iCount = _iUnlogged;
    _iUnlogged = 0;
    return iCount;
}
