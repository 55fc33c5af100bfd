// CShip: a naval subunit; strength 1.0 is one whole ship, and its morale recovers towards
// the owner's naval morale.
#pragma once

#include "military/subunit.h"

class CShip : public CSubUnit
{
public:
    CShip();
    ~CShip() override;

    bool IsShip() const override { return true; }
    CFixedPoint GetMaxMorale() const override;
    // The strength in percent, "85%".
    CString GetSizeText() const override;
    CString GetTooltip() const override;
};
