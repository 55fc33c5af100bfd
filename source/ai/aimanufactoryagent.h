// CAIManufactoryAgent: the King's standing agent for buildings. It picks, over the provinces
// the country owns and controls, the building worth most for its cost (a manufactory only
// where the province yields one of its goods) and keeps a building plan for it; a running
// plan blocks a new one unless the new one is worth more than 1.1 times as much. It thinks
// every 2 to 4 days; the building plans save the money and order the buildings.
//
// A building's worth is its AI value (its modifiers valued at the player's capital when the
// game starts); a running plan is measured by its building's modifiers valued for its own
// province. Both per the country's cost.
#pragma once

#include "ai/aidomainagent.h"

#include <vector>

class CBuilding;
class CCountry;
class CProvince;

class CAIManufactoryAgent : public CAIDomainAgent
{
public:
    explicit CAIManufactoryAgent(CAIKing* pKing) : CAIDomainAgent(pKing) {}

    // Active, a first choice, a think the next day.
    void SpawnChildren() override;
    // The plans act on their money; without a plan left the next building is chosen.
    void Think() override;
    CString GetName() const override { return "ManufactoryAgent"; }

    // The best candidate, unless a running plan blocks it, becomes a new building plan.
    void ConsiderManufactory();

    struct SCandidate
    {
        CProvince* _pProvince = nullptr;
        const CBuilding* _pBuilding = nullptr;
        float _fValue = LOWEST_VALUE;
    };
    // The strictly best building per cost over the owned and controlled provinces, in list
    // and index order; no province when nothing qualifies. The skipped provinces await a
    // missionary, whose order a building under way there would have refused.
    static SCandidate FindBestCandidate(const CCountry& country, const std::vector<const CProvince*>& apSkipped = {});
    // The provinces the King's religion plan is sending missionaries to.
    std::vector<const CProvince*> CollectMissionTargets();
    // A running plan's measure blocks a candidate of that value.
    static bool Blocks(float fRunning, float fCandidate) { return fRunning * 1.1f > fCandidate; }

    static constexpr float LOWEST_VALUE = -99999997952.0f;
};
