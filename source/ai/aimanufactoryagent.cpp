/*
 * Scores the allowed pairs of province and building by AI value per cost and starts a plan for the
 * best one. The first choice is made when the agent spawns its children; later thinks let the
 * running plans check their funds and choose again only once no child is left. A choice collects
 * the missionary targets, searches the other provinces, then weighs the winner against the running
 * plans. The child list links these steps, as it decides both when to choose and what can block
 * the choice.
 */
#include "ai/aimanufactoryagent.h"

#include "ai/aigenocideplan.h"
#include "ai/aiking.h"
#include "ai/aiplanbuildmanufactory.h"
#include "ai/airandom.h"
#include "ai/aisendmissionaryplan.h"
#include "country/country.h"
#include "database/building.h"
#include "database/buildingdatabase.h"
#include "database/countrydatabase.h"
#include "database/modifiervaluation.h"
#include "foundation/random.h"
#include "gamestate/gamestate.h"
#include "province/province.h"

#include <algorithm>
#include <vector>

namespace
{
    float ToFloat(CFixedPoint fValue)
    {
        return static_cast<float>(fValue.ToDouble());
    }
}

void CAIManufactoryAgent::SpawnChildren()
{
    CAIObject::SpawnChildren();
    ConsiderManufactory();
    SetThinkCountdown(1);
}

void CAIManufactoryAgent::Think()
{
    // Set before the active test, so that an early return still leaves a countdown: DailyUpdate
    // thinks only when it reaches exactly 0. The remainder 0, 1 or 2 gives 2, 3 or 4 days.
    SetThinkCountdown(2 + GetAIRandom().Next() % 3);
    if (!IsActive())
        return;
    _children.Walk(
        [](CList<CAIObject*>::CNode* pNode)
        {
            CAIPlan* pPlan = pNode->GetValue()->AsPlan();
            if (pPlan != nullptr && pPlan->GetPlanType() == CAIPlan::_PLAN_BUILD_MANUFACTORY_)
                static_cast<CAIPlanBuildManufactory*>(pPlan)->CheckFunds();
        });
    // Tested after the walk, so a plan that left the list during it can be replaced in the same
    // think.
    if (_children.IsEmpty())
        ConsiderManufactory();
}

std::vector<const CProvince*> CAIManufactoryAgent::CollectMissionTargets()
{
    std::vector<const CProvince*> apTargets;
    const CAIKing* pKing = GetKing();
    const CAIGenocidePlan* pReligion = pKing != nullptr ? pKing->GetReligionPlan() : nullptr;
    if (pReligion == nullptr)
        return apTargets;
    for (const CAIObject* pChild : pReligion->GetChildren())
    {
        // The religion plan's children may be of other kinds, for which the cast gives null.
        const auto* pMission = dynamic_cast<const CAISendMissionaryPlan*>(pChild);
        if (pMission != nullptr && pMission->IsActive() && pMission->GetTarget() != nullptr)
            apTargets.push_back(pMission->GetTarget());
    }
    return apTargets;
}

CAIManufactoryAgent::SCandidate CAIManufactoryAgent::FindBestCandidate(const CCountry& country,
                                                                       const std::vector<const CProvince*>& apSkipped)
{
    SCandidate best;
    const CGameState& state = GetGameState();
    const CBuildingDatabase* pBuildings = GetBuildingDatabase();
    for (const int iProvince : country.GetOwnedProvinces())
    {
        CProvince* pProvince = iProvince > 0 && iProvince < state.GetProvinceCount() ? state.GetProvince(iProvince) : nullptr;
        // An owned province under another country's control is passed over, as are those awaiting
        // a missionary.
        if (pProvince == nullptr || pProvince->GetControllerTag().GetIndex() != country.GetTag().GetIndex()
            || std::find(apSkipped.begin(), apSkipped.end(), pProvince) != apSkipped.end())
            continue;
        for (const CBuilding* pBuilding : pBuildings->GetList())
        {
            if (pBuilding == nullptr || !pBuilding->IsValid() || pProvince->HasBuilding(pBuilding))
                continue;
            if (pBuilding->IsOnMap() && !pBuilding->ProducesGoods(pProvince->GetTradeGoods()))
                continue;
            if (!country.CanBuild(pBuilding, pProvince))
                continue;
            // Value 6 at cost 50 scores 0.12 and beats value 10 at cost 100, which scores 0.1.
            const float fValue = pBuilding->GetAiValue() / ToFloat(country.GetBuildCost(pBuilding));
            if (fValue > best._fValue)
                best = SCandidate{pProvince, pBuilding, fValue};
        }
    }
    return best;
}

void CAIManufactoryAgent::ConsiderManufactory()
{
    const CCountry* pCountry = PeekCountry(_tag);
    if (pCountry == nullptr)
        return;
    const SCandidate best = FindBestCandidate(*pCountry, CollectMissionTargets());
    if (best._pProvince == nullptr)
        return;
    for (CAIObject* pChild : _children)
    {
        CAIPlan* pPlan = pChild->AsPlan();
        if (pPlan == nullptr || !pPlan->IsActive() || pPlan->GetPlanType() != CAIPlan::_PLAN_BUILD_MANUFACTORY_)
            continue;
        const auto* pRunning = static_cast<const CAIPlanBuildManufactory*>(pPlan);
        // A plan without a building or province cannot be measured, so it blocks nothing.
        if (pRunning->GetBuilding() == nullptr || pRunning->GetProvince() == nullptr)
            continue;
        const float fRunning = ToFloat(CModifierValuation::GetAiProvinceValue(*pRunning->GetBuilding(), *pRunning->GetProvince()))
                               / ToFloat(pCountry->GetBuildCost(pRunning->GetBuilding()));
        // A running plan at 0.10 counts as 0.11: it blocks a candidate at 0.105 but not one at
        // 0.12. In the latter case the running plan is kept and the new one joins it.
        if (Blocks(fRunning, best._fValue))
            return;
    }
    auto* pPlan = new CAIPlanBuildManufactory(GetKing());
    pPlan->Init(this, best._pProvince, best._pBuilding);
    // From here the agent owns the plan and deletes it with its other children. It is linked
    // before it spawns its own, so it is already in the list when it starts to act.
    AddChild(pPlan);
    pPlan->SpawnChildren();
}
