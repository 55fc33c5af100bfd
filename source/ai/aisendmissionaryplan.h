// CAISendMissionaryPlan: the religion plan's sub-plan for one missionary: it asks the King for
// the mission's cost (plus one), waits for the money and a free missionary and then posts
// send_missionary. It gives up when its money request is gone unpaid, or when the mission
// can no longer go (the province changed hands, the treasury is short): a sub-plan that gives
// up takes its religion plan with it.
#pragma once

#include "ai/aisendenvoyplan.h"

class CAISendMissionaryPlan : public CAISendEnvoyPlan
{
public:
    explicit CAISendMissionaryPlan(CAIKing* pKing) : CAISendEnvoyPlan(pKing) {}

    // The plan's start, priority 85, and the whole mission cost asked of the King.
    void SpawnChildren() override;
    // The colonist plan's type too: the religion plan knows its sub-plans by it.
    std::int32_t GetPlanType() const override { return _PLAN_SEND_COLONIST_; }
    void TrySend() override;

    // The country's missionary cost for the target, truncated, plus 1.
    int GetMissionCost() const;
    float GetWantedBudget() const { return _fWantedBudget; }

private:
    float _fWantedBudget = 0.0f;
};
