// CModifierValuation: the one number that says how good a set of modifiers is, for a country
// (GetAiValue) or for a province (GetAiProvinceValue): each entry, in kind order, turned
// into a worth with a weight built in for its kind, and summed. All fixed point, evaluated
// left to right, so every machine's computer players agree.
#pragma once

#include "foundation/fixedpoint.h"

class CModifierHolder;
class CValuationCountry;
class CValuationProvince;

class CModifierValuation
{
public:
    static CFixedPoint GetAiValue(const CModifierHolder& holder, const CValuationCountry& country);
    static CFixedPoint GetAiProvinceValue(const CModifierHolder& holder, const CValuationProvince& province);
    // The worth of one entry (kind index, value).
    static CFixedPoint GetCountryWorth(int iKind, CFixedPoint fValue, const CValuationCountry& country);
    static CFixedPoint GetProvinceWorth(int iKind, CFixedPoint fValue, const CValuationProvince& province);
};
