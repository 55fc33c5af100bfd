// CCasusBelli: a casus belli that first holds against second for one year from its start;
// only first's relation record about second lists it.
#pragma once

#include "country/diplomaticagreement.h"

class CCasusBelli : public CDiplomaticAgreement
{
public:
    bool IsExpired(const CDate& today) const override;
    std::uint32_t GetType() const override;
    void Activate() override;
    void Deactivate() override;
};
