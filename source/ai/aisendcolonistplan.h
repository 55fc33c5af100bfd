// CAISendColonistPlan: the colonisation agent's sub-plan for one colonist: it waits for a
// free colonist and a small reserve in the treasury (a fiftieth of the colonist's cost in
// peace, a tenth at war) and posts send_colonist. A computer-led country pays nothing net for
// a colonist, so the plan asks the King for no money.
#pragma once

#include "ai/aisendenvoyplan.h"

class CAISendColonistPlan : public CAISendEnvoyPlan
{
public:
    explicit CAISendColonistPlan(CAIKing* pKing) : CAISendEnvoyPlan(pKing) {}

    std::int32_t GetPlanType() const override { return _PLAN_SEND_COLONIST_; }
    void TrySend() override;

    // The country's colonist cost for the target plus 1, truncated.
    int GetColonistCost() const;
    // The treasury a colonist of cost c (plus one, truncated) leaves on.
    static int GetReserve(int iCost, bool bAtWar);
};
