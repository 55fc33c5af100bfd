// CShip: a naval subunit; strength 1.0 is one whole ship.
#pragma once

#include "military/subunit.h"

class CShip : public CSubUnit
{
public:
    CShip();
    ~CShip() override;

    bool IsShip() const override { return true; }
};
