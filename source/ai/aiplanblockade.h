// CAIPlanBlockade: the BLOCKADE plan (type 15) that keeps fleets in a coastal sea zone off
// enemy ports while the country is at war. The Admiral makes it, aims it at the sea zone, starts
// it, lists it as its child and hands it a fleet. Every second day the plan sends its idle fleets
// to the zone; it fails without a ship, when its ships average below a third of their strength
// or at peace; else the Admiral reviews it (a better target, or failure for a worthless one).
// Ships and strength here are the real ones. When it ends, its fleets go back to its parent.
#pragma once

#include "ai/aiplannavaltarget.h"

class CAIPlanBlockade : public CAIPlanNavalTarget
{
public:
    explicit CAIPlanBlockade(CAIKing* pKing) : CAIPlanNavalTarget(pKing) {}

    void Think() override;
    // The fleets to the parent, then the children end.
    void DetachChildren() override;
    // A think the next day, then the plan's start.
    void SpawnChildren() override;
    // Taken unless the plan is ending; true either way.
    bool TakeFleet(CUnit* pNavy) override;
    void ReleaseFleet(CUnit* pNavy) override;
    std::int32_t GetPlanType() const override { return _PLAN_BLOCKADE_; }
};
