// CAIColonisationAgent: the King's standing agent for colonies. Every 7 to 13 days, while it
// has no colonist plan, it draws one land province by weight: its own colonies, which grow
// best, and empty land the country may settle, nearer and richer first, and next to its own
// land or its colonists on the way a thousand times more. A country colonises only with a
// colonist (or a colonists modifier), a state religion without the annex flag and a direct
// tax of at least the colonist's base cost (economy define 19).
#pragma once

#include "ai/aienvoyagent.h"

class CAIColonisationAgent : public CAIEnvoyAgent
{
public:
    // Colonist plans, a think every 7 to 13 days.
    explicit CAIColonisationAgent(CAIKing* pKing);

    CString GetName() const override { return "ColonisationAgent"; }

    void ChooseColonyTarget() { ChooseTarget(); }
    void CollectColonyTargets();
    // -1 for a province the country may not colonise; else base tax / (distance x 0.01) x
    // the placement chance, at least 1; x 5000 (and x colony level + 1) when its own, else
    // x 1000 next to its land or work.
    float GetColonyTargetValue(CProvince& province) const;
    void StartColonistPlan(CProvince* pProvince) { StartPlan(pProvince); }

    // The country may look for a colony at all.
    static bool MayColonise(const CCountry& country);
    // A neighbour of the province is the country's or holds work of the country's.
    static bool IsNearOwnLand(const CCountry& country, const CProvince& province);

protected:
    bool MayLookForTargets(const CCountry& country) const override { return MayColonise(country); }
    void CollectTargets() override { CollectColonyTargets(); }
    CAISendEnvoyPlan* MakePlan() override;
};
