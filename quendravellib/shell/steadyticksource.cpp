/*
 * Supplies a tick count and its rate from the C++ steady clock.
 */
#include "shell/steadyticksource.h"

#include <chrono>

bool CSteadyTickSource::ReadFrequency(std::int64_t& iFrequency)
{
    // Has to match the nanosecond cast in ReadCounter.
    iFrequency = 1000000000;
    return true;
}

bool CSteadyTickSource::ReadCounter(std::int64_t& iCount)
{
    const auto tNow = std::chrono::steady_clock::now().time_since_epoch();
    iCount = std::chrono::duration_cast<std::chrono::nanoseconds>(tNow).count();
    return true;
}
