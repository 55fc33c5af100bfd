// CAIPlanBuildManufactory: a computer player's plan to put up one building in one province of
// its own. It asks the King for the building's cost, collects what the King grants and, once
// the money is there and the treasury covers the current cost, orders the building
// (constructbuilding) and is done. A war its country joins, on either side, ends it.
//
// Its weight, the priority by which the King serves it, is 0 at war, 55555 for a building
// that is neither a manufactory nor a fortress and 100 otherwise.
//
// Promises: nothing is ordered for a province its country no longer owns (the command would
// have the new owner pay); what the plan was granted goes back to the King when it ends.
#pragma once

#include "ai/aiplan.h"

class CBuilding;

class CAIPlanBuildManufactory : public CAIPlan
{
public:
    explicit CAIPlanBuildManufactory(CAIKing* pKing);
    // Off the war list.
    ~CAIPlanBuildManufactory() override;

    // The parent, a fresh id, the province and the building.
    void Init(CAIObject* pParent, CProvince* pProvince, const CBuilding* pBuilding);
    // Active, weighed, the cost asked of the King; then it hears of every war joined.
    void SpawnChildren() override;
    // Off the war list, then the children end.
    void DetachChildren() override;
    // Either side its own country: given up.
    void OnJoinedWar(const CCountryTag& first, const CCountryTag& second) override;
    std::int32_t GetPlanType() const override { return _PLAN_BUILD_MANUFACTORY_; }
    float GetMoney() const override { return _fFunds; }
    // The grant, then CheckFunds.
    void AddMoney(float fAmount) override;
    void SubMoney(float fAmount) override { _fFunds -= fAmount; }

    void ComputeWeight();
    // Weighed again; with the cost granted (to a thousandth) and the treasury covering the
    // current cost the building is ordered when it still may be built, else the plan gives up.
    void CheckFunds();
    // constructbuilding, then done.
    void Complete();

    const CBuilding* GetBuilding() const { return _pBuilding; }
    CProvince* GetProvince() const { return _pProvince; }
    float GetCost() const { return _fCost; }

    static constexpr float PLAIN_WEIGHT = 55555.0f;
    static constexpr float OTHER_WEIGHT = 100.0f;

private:
    const CBuilding* _pBuilding = nullptr;  // not owned
    CProvince* _pProvince = nullptr;        // not owned
    float _fFunds = 0.0f;                   // granted by the King
    float _fCost = 0.0f;                    // the country's cost when the plan started
};
