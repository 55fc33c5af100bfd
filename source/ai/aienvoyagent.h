// CAIEnvoyAgent: the base of the King's standing agents that send one envoy at a time by a
// weighted draw (the colonisation and trade agents). While it has no plan of its type it
// looks, when the country may, for targets, draws one and starts the plan that carries the
// envoy there; while it has one, each think lets the plan try to send. It thinks on a
// countdown of its own range of days.
#pragma once

#include "ai/aidomainagent.h"
#include "ai/aiweightedtargets.h"

#include <cstdint>

class CAISendEnvoyPlan;
class CCountry;

class CAIEnvoyAgent : public CAIDomainAgent
{
public:
    // The plan type it keeps, and a think every iFirstDay to iFirstDay + iSpread - 1 days.
    CAIEnvoyAgent(CAIKing* pKing, std::int32_t iPlanType, int iFirstDay, int iSpread);

    // Active, a first choice, a think the next day.
    void SpawnChildren() override;
    void Think() override;
    // The targets are dropped, then the agent ends.
    void Shutdown() override;

    // With the country's leave, the targets collected and one drawn for a new plan.
    void ChooseTarget();
    // Init, child, start: the plan carries an envoy to the province.
    void StartPlan(CProvince* pProvince);

    const CAIWeightedTargets& GetTargets() const { return _targets; }

protected:
    virtual bool MayLookForTargets(const CCountry& country) const = 0;
    // The list emptied and filled again.
    virtual void CollectTargets() = 0;
    // A new plan of the agent's kind for its King.
    virtual CAISendEnvoyPlan* MakePlan() = 0;

    CAIWeightedTargets _targets;

private:
    std::int32_t _iPlanType;
    int _iFirstDay;
    int _iSpread;
};
