// CSteadyTickSource: the steady clock of the C++ library in nanoseconds; it never goes back
// and never fails.
#pragma once

#include "shell/ticksource.h"

class CSteadyTickSource : public CTickSource
{
public:
    bool ReadFrequency(std::int64_t& iFrequency) override;
    bool ReadCounter(std::int64_t& iCount) override;
};
