// CRegiment: a land subunit; strength 1.0 is 1000 men.
#pragma once

#include "military/subunit.h"

class CRegiment : public CSubUnit
{
public:
    CRegiment();
    ~CRegiment() override;

    bool IsRegiment() const override { return true; }
};
