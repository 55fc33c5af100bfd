// CValueSteps: a stepped value range: a first value, a step (which may be negative) and a
// number of steps; the allowed values are first + k x step for k from 0 to count - 1. Snap
// moves a value onto the nearest allowed value (the earlier one on a tie); Remainder gives
// the remainder of the integer parts of a value and the step. Neither changes the range.
// Fixed-point arithmetic on the raw thousandths throughout.
#pragma once

#include <cstdint>

#include "foundation/fixedpoint.h"

class CValueSteps
{
public:
    CValueSteps(CFixedPoint first, CFixedPoint step, std::uint32_t iCount) : _First(first), _Step(step), _iCount(iCount)
    {
    }

    // The nearest allowed value; first when there are none.
    CFixedPoint Snap(CFixedPoint value) const;
    // The value's integer part modulo the step's, with the sign of the value, as a whole
    // number; 0 when the step's integer part is 0.
    CFixedPoint Remainder(CFixedPoint value) const;

    CFixedPoint GetFirst() const { return _First; }
    CFixedPoint GetStep() const { return _Step; }
    std::uint32_t GetCount() const { return _iCount; }

private:
    CFixedPoint _First;
    CFixedPoint _Step;
    std::uint32_t _iCount;
};
