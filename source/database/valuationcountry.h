// CValuationCountry: what the valuation of modifier sets asks of a country. The country
// implements it; tests give their own. Every weight is already limited as the country
// computes it (at most 1).
#pragma once

#include "foundation/fixedpoint.h"

class CReligion;

class CValuationCountry
{
public:
    virtual ~CValuationCountry() = default;

    virtual CFixedPoint GetLandWeight() const = 0;
    virtual CFixedPoint GetNavalWeight() const = 0;
    virtual CFixedPoint GetTradeWeight() const = 0;
    virtual CFixedPoint GetProductionWeight() const = 0;
    virtual CFixedPoint GetColonialWeight() const = 0;
    virtual CFixedPoint GetInflation() const = 0;
    virtual CFixedPoint GetTradeEfficiency() const = 0;
    virtual int GetConnectedPortCount() const = 0;
    virtual int GetCityCount() const = 0;
    // For the religion's own valuation.
    virtual int GetOwnedProvinceCount() const = 0;
    virtual int GetProvinceCountOfReligion(const CReligion* pReligion) const = 0;
    virtual int GetCardinalCount() const = 0;
    // The religion of the capital province; may be null.
    virtual const CReligion* GetCapitalReligion() const = 0;
};
