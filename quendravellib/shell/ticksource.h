// CTickSource: where clocks read their counter. The program reads the steady clock; tests
// install a CManualTickSource and step time by hand, so nothing they check depends on the
// wall clock.
//
// A clock takes the installed source when it is made (a source of its own can be given
// instead) and keeps it for its life: install the source before the clocks are made.
#pragma once

#include <cstdint>

class CTickSource
{
public:
    virtual ~CTickSource();
    // Counts per second; false when there is no counter.
    virtual bool ReadFrequency(std::int64_t& iFrequency) = 0;
    // The counter now; false when it cannot be read.
    virtual bool ReadCounter(std::int64_t& iCount) = 0;

    // The installed source: the steady clock unless another was installed.
    static CTickSource* GetInstalled();
    // Not owned; null goes back to the steady clock.
    static void Install(CTickSource* pSource);
};
