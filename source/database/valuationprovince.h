// CValuationProvince: what the province valuation of modifier sets asks of a province. The
// province implements it; tests give their own.
#pragma once

#include "foundation/fixedpoint.h"

class CValuationCountry;

class CValuationProvince
{
public:
    virtual ~CValuationProvince() = default;

    virtual CFixedPoint GetBaseTax() const = 0;
    // 6 for the owner's capital, else 1; +1 per adjacent land province of another owner;
    // +1 when there is no adjacent land province.
    virtual int GetStrategicValue() const = 0;
    // Never null.
    virtual const CValuationCountry* GetOwner() const = 0;
};
