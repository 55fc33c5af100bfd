// CAIGenocidePlan: the King's standing plan for everything religious. Every 2 to 4 days, in
// peace, it keeps one missionary plan going to an own province of another faith (chosen by a
// weighted draw); and at war or in peace it claims the defender of the faith when it may,
// bribes at most one cardinal, sets its tolerances to +5 towards the religions of its
// provinces and -5 towards the rest, and changes its state religion when an allowed one is
// worth more than 1.1 times as much (never under a religious government).
//
// Its budget, asked of the King by the money rule of the budget plans, is a reserve and a
// gate for bribes: 1 + the dearest bribe among the cardinals worth bribing, 0 without a
// papal state religion; a bribe never lowers it. A missionary plan that gives up ends alone:
// this plan chooses the next target at its next step in peace, as after a mission sent.
#pragma once

#include "ai/aiplan.h"
#include "ai/aiweightedtargets.h"

#include <vector>

class CCardinal;
class CCountry;

class CAIGenocidePlan : public CAIPlan
{
public:
    static constexpr float PRIORITY = 25.0f;
    // The bribe chance from which a cardinal is considered.
    static constexpr int LOWEST_BRIBE_CHANCE = 33;

    explicit CAIGenocidePlan(CAIKing* pKing) : CAIPlan(pKing) {}

    // The plan's start, the budget, a first missionary target, priority 25, a think tomorrow.
    void SpawnChildren() override;
    void Think() override;
    // The targets are dropped, then the plan ends.
    void Shutdown() override;
    // The missionary plan that gave up is deleted; this plan goes on. Ending with it, as a plan
    // ends with its dissolved sub-plan, would end the country's religious decisions for good:
    // the King makes no second religion plan.
    void OnChildDissolved(CAIObject* pChild) override { DeleteChild(pChild); }
    std::int32_t GetPlanType() const override { return _PLAN_GENOCIDE_; }
    float GetMoney() const override { return _fBudget; }
    void AddMoney(float fAmount) override { _fBudget += fAmount; }
    void SubMoney(float fAmount) override { _fBudget -= fAmount; }

    void UpdateBudgetRequest();
    // With a missionary or a positive missionaries modifier, a drawn target gets its plan.
    void ChooseMissionaryTarget();
    void CollectMissionaryTargets();
    // -1 for a province the country may not convert; else chance x base tax / cost + 1
    // (infinite at a cost of 0).
    float GetMissionaryTargetValue(CProvince& province) const;
    void StartMissionaryPlan(CProvince* pProvince);
    void BribeCardinal();
    void UpdateTolerance();
    void ConsiderConversion();

    // What a bribe of the cardinal is worth to the country (above 0 to be bribed).
    float GetBribeScore(const CCountry& country, const CCardinal& cardinal) const;
    // The same with the cardinal's bribe chance for the country already asked.
    float GetBribeScore(const CCountry& country, const CCardinal& cardinal, int iChance) const;
    // The budget the curia asks of the country: 0 without a papal state religion.
    static float GetWantedBribeBudget(const CCountry& country);
    // The same, each cardinal's bribe chance for the country kept in the list's order (0 for
    // the country's own cardinals, whose chance is not asked); the list is left empty without
    // a papal state religion.
    static float GetWantedBribeBudget(const CCountry& country, std::vector<int>& aiChances);

    float GetBudget() const { return _fBudget; }
    float GetWantedBudget() const { return _fWantedBudget; }
    const CAIWeightedTargets& GetTargets() const { return _targets; }

private:
    CAIWeightedTargets _targets;
    // The chances the budget asked during the think, read again by its bribe: no order
    // executes and nothing they are made of changes between the two.
    std::vector<int> _aiKeptChances;
    bool _bChancesKept = false;
    float _fBudget = 0.0f;
    float _fWantedBudget = 0.0f;    // never falls
};
