// CAISendMerchantPlan: the trade agent's sub-plan for one merchant: it waits for a free
// merchant and the merchant's cost plus one in the treasury and posts send_merchant for the
// centre of trade its target province is the seat of. A computer-led country pays nothing
// net for a merchant, so the plan asks the King for no money.
#pragma once

#include "ai/aisendenvoyplan.h"

class CAISendMerchantPlan : public CAISendEnvoyPlan
{
public:
    explicit CAISendMerchantPlan(CAIKing* pKing) : CAISendEnvoyPlan(pKing) {}

    std::int32_t GetPlanType() const override { return _PLAN_SEND_MERCHANT_; }
    void TrySend() override;

    // The country's merchant cost for the target's centre plus 1, truncated; 1 without a centre.
    int GetMerchantCost() const;
};
