// CRevolts: the revolt logic's unit ids. Rebel and native armies and their regiments take
// ids of type 40 numbered by one counter that starts at 1; the save game carries it under
// "rebel" (the counter lives in CPersonIds with the person counters it is saved and reset
// with). Main thread only.
#pragma once

#include "foundation/id.h"

#include <cstdint>

class CRevolts
{
public:
    static constexpr std::uint16_t _UNIT_ID_TYPE_ = 40;

    // {40, counter}; the counter then grows by one.
    static CId NewUnitId();
    static std::int32_t GetUnitIdCounter();
    static void SetUnitIdCounter(std::int32_t iValue);
};
