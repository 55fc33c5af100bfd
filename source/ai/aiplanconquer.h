// CAIPlanConquer: the CONQUER plan (type 11). The armies the King gives it march on one enemy
// province, ordered there again every eighth day; the King ends it once it no longer holds.
// When it ends, its armies go back to its parent.
#pragma once

#include "ai/aiplan.h"

#include <cstdint>

class CAIPlanConquer : public CAIPlan
{
public:
    explicit CAIPlanConquer(CAIKing* pKing) : CAIPlan(pKing) {}

    void Think() override;
    void DetachChildren() override;
    void SpawnChildren() override;
    CList<CUnit*>* GetArmies() override { return &_Armies; }
    // True even when the plan has ended and refuses the army.
    bool TakeArmy(CUnit* pArmy) override;
    void ReleaseArmy(CUnit* pArmy) override;
    std::int32_t GetPlanType() const override { return _PLAN_CONQUER_; }

    // The parent, a fresh id, then the target.
    void Init(CAIObject* pParent, std::int32_t iTarget);
    std::int32_t GetTargetProvince() const { return _nTargetProvince; }
    // It has armies, they are not fewer than the enemy's regiments and ships in the target, and
    // the target's controller is still at war with the country.
    bool IsStillValid() const;

private:
    CList<CUnit*> _Armies;          // not owned
    std::int32_t _nTargetProvince = 0;
};
