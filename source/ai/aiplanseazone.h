// CAIPlanSeaZone: a plan whose target is a sea zone (the exploration plan is one). Init is its
// attachment: the parent, a fresh id, then the target.
#pragma once

#include "ai/aiplan.h"

#include <cstdint>

class CAIPlanSeaZone : public CAIPlan
{
public:
    explicit CAIPlanSeaZone(CAIKing* pKing) : CAIPlan(pKing) {}

    bool IsSeaZonePlan() const override { return true; }
    CAIPlanSeaZone* GetSeaZonePlan() { return this; }
    virtual void Init(CAIObject* pParent, std::int32_t iTarget);
    virtual std::int32_t GetTargetProvince() const { return _nTargetProvince; }

protected:
    std::int32_t _nTargetProvince = 0;
};

// CAIPlanExploreSeaZone: the EXPLORE_SEAZONE plan (type 50). One fleet led by an explorer sails
// for an undiscovered sea zone; every eighth day it is ordered there again. When it ends, its
// fleets go back to its parent.
class CAIPlanExploreSeaZone : public CAIPlanSeaZone
{
public:
    explicit CAIPlanExploreSeaZone(CAIKing* pKing) : CAIPlanSeaZone(pKing) {}

    void Think() override;
    void DetachChildren() override;
    // Started, first think the next day.
    void SpawnChildren() override;
    CList<CUnit*>* GetFleets() override { return &_Fleets; }
    // True even when the plan has ended and refuses the fleet.
    bool TakeFleet(CUnit* pNavy) override;
    void ReleaseFleet(CUnit* pNavy) override;
    std::int32_t GetPlanType() const override { return _PLAN_EXPLORE_SEAZONE_; }

    // Some fleet stands in the target.
    bool HasReachedTarget() const;
    // The weight: the worth of the sea zone's undiscovered coasts over a hundredth of the
    // country's distance to it; 0 without undiscovered land beside it, -1 at distance 0 or less.
    void ScoreSeaZone(std::int32_t iSeaZone);

private:
    CList<CUnit*> _Fleets;  // not owned
};
