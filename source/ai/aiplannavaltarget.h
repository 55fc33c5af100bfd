// CAIPlanNavalTarget: a plan that holds fleets for one target province (the BLOCKADE plan is
// one). It keeps its fleets in a list of its own and gives them up only to a plan weighing at
// least as much as its top plan. Setting a target starts its weight afresh at 1.0.
#pragma once

#include "ai/aiplan.h"

#include <cstdint>

class CProvince;

class CAIPlanNavalTarget : public CAIPlan
{
public:
    explicit CAIPlanNavalTarget(CAIKing* pKing) : CAIPlan(pKing) {}

    bool ProtectsUnits() const override { return true; }
    CAIPlanNavalTarget* GetNavalTargetPlan() override { return this; }
    CList<CUnit*>* GetFleets() override { return &_units; }

    // The weight back to 1.0, then the target.
    virtual void SetTarget(CProvince* pTarget);
    CProvince* GetTarget() const { return _pTarget; }
    // The Admiral's review moves the plan to a better target without starting its weight afresh.
    void Retarget(CProvince* pTarget) { _pTarget = pTarget; }
    // 0 without a target.
    std::int32_t GetTargetProvinceId() const;

protected:
    CProvince* _pTarget = nullptr;  // not owned
    CList<CUnit*> _units;           // the fleets held; not owned
};
