// CLedgerPieSlice: one slice of a ledger pie as the pie page gives it to the pie chart: its
// colour, its legend label (already localised) and its share in whole percent.
#pragma once

#include <cstdint>

#include "foundation/string.h"
#include "render/color.h"

class CLedgerPieSlice
{
public:
    CLedgerPieSlice(const CColor& colour, const CString& sLabel, std::int32_t iValue)
        : _Colour(colour), _sLabel(sLabel), _iValue(iValue)
    {
    }

    const CColor& GetColour() const { return _Colour; }
    const CString& GetLabel() const { return _sLabel; }
    std::int32_t GetValue() const { return _iValue; }

private:
    CColor _Colour;
    CString _sLabel;
    std::int32_t _iValue;   // whole percent
};
