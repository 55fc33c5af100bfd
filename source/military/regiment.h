// CRegiment: a land subunit; strength 1.0 is 1000 men, and its morale recovers towards the
// owner's land morale.
#pragma once

#include "military/subunit.h"

class CRegiment : public CSubUnit
{
public:
    CRegiment();
    ~CRegiment() override;

    bool IsRegiment() const override { return true; }
    CFixedPoint GetMaxMorale() const override;
    CFixedPoint GetSizeModifier() const override { return CFixedPoint(1000); }
    // The men count.
    CString GetSizeText() const override;
    CString GetTooltip() const override;
};
