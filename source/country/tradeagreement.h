// CTradeAgreement: a trade agreement. Never runs out by time; activating it links it into both countries'
// relation records.
#pragma once

#include "country/diplomaticagreement.h"

class CTradeAgreement : public CDiplomaticAgreement
{
public:
    bool IsExpired(const CDate& today) const override;
    std::uint32_t GetType() const override;
    void Activate() override;
    void Deactivate() override;
};
