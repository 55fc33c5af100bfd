/*
 * Saves up for one building and orders it. SpawnChildren asks the King for the cost, each grant
 * arrives through AddMoney, and CheckFunds then decides whether to wait, to order through Complete
 * or to dissolve. _fCost stays as it was at the start, while the treasury test and the final
 * payment use the current cost.
 */
#include "ai/aiplanbuildmanufactory.h"

#include "ai/aiking.h"
#include "ai/aitally.h"
#include "command/constructbuildingcommand.h"
#include "country/country.h"
#include "database/building.h"
#include "database/countrydatabase.h"
#include "database/modifierkind.h"
#include "province/province.h"

namespace
{
    float ToFloat(CFixedPoint fValue)
    {
        return static_cast<float>(fValue.ToDouble());
    }
}

CAIPlanBuildManufactory::CAIPlanBuildManufactory(CAIKing* pKing) : CAIPlan(pKing) {}

CAIPlanBuildManufactory::~CAIPlanBuildManufactory()
{
    // Repeated here for a plan destroyed without DetachChildren, so that the event list keeps no
    // pointer to it.
    Unsubscribe(_EVENT_JOINED_WAR_);
}

void CAIPlanBuildManufactory::Init(CAIObject* pParent, CProvince* pProvince, const CBuilding* pBuilding)
{
    AttachToParent(pParent);
    _pBuilding = pBuilding;
    _pProvince = pProvince;
}

void CAIPlanBuildManufactory::SpawnChildren()
{
    CAIObject::SpawnChildren();
    // Weighed before the money is asked for, so the request already has its priority.
    ComputeWeight();
    const CCountry* pCountry = PeekCountry(_tag);
    _fCost = pCountry != nullptr ? ToFloat(pCountry->GetBuildCost(_pBuilding)) : 0.0f;
    if (CAIKing* pKing = GetKing())
        pKing->RequestMoney(this, _fCost);
    Subscribe(_EVENT_JOINED_WAR_, true);
}

void CAIPlanBuildManufactory::DetachChildren()
{
    Unsubscribe(_EVENT_JOINED_WAR_);
    CAIPlan::DetachChildren();
}

void CAIPlanBuildManufactory::OnJoinedWar(const CCountryTag& first, const CCountryTag& second)
{
    if (IsActive() && (first == _tag || second == _tag))
        Dissolve();
}

void CAIPlanBuildManufactory::AddMoney(float fAmount)
{
    _fFunds += fAmount;
    CheckFunds();
}

void CAIPlanBuildManufactory::ComputeWeight()
{
    const CCountry* pCountry = PeekCountry(_tag);
    if (pCountry == nullptr || pCountry->IsAtWar())
    {
        SetWeight(0.0f);
        return;
    }
    const int iFortLevel = FindModifierKindIndex(_KEYWORD_FORT_LEVEL_);
    // A fort level of 1 or more counts as a fortress.
    const bool bFort = _pBuilding != nullptr && !(_pBuilding->GetModifier(iFortLevel) < CFixedPoint(1));
    if (bFort || _pBuilding == nullptr)
        SetWeight(OTHER_WEIGHT);
    else
        SetWeight(_pBuilding->IsOnMap() ? OTHER_WEIGHT : PLAIN_WEIGHT);
}

void CAIPlanBuildManufactory::CheckFunds()
{
    if (!IsActive())
        return;
    ComputeWeight();
    // The thousandth absorbs float rounding: with a cost of 200, grants of 199.9995 are enough and
    // 199.5 keeps waiting.
    if (_fCost - _fFunds >= 0.001f)
        return;
    const CCountry* pCountry = PeekCountry(_tag);
    if (pCountry == nullptr || _pProvince == nullptr)
        return;
    // A short treasury does not end the plan; the test is made again at the next CheckFunds.
    if (pCountry->GetTreasury() < pCountry->GetBuildCost(_pBuilding))
        return;
    // The command's province owner pays: a province lost meanwhile is no longer ours to build in.
    if (_pProvince->GetOwnerTag().GetIndex() == _tag.GetIndex() && pCountry->CanBuild(_pBuilding, _pProvince))
        Complete();
    else
        Dissolve();
}

void CAIPlanBuildManufactory::Complete()
{
    // The treasury pays when the order runs: till then the cost is the order's, not the pool's
    // (committed first, as the order may run at once).
    const CCountry* pCountry = PeekCountry(_tag);
    CAIKing* pKing = GetKing();
    if (pCountry != nullptr && pKing != nullptr)
    {
        const float fCost = ToFloat(pCountry->GetBuildCost(_pBuilding));
        // Today's cost is taken, not _fCost: with 200 granted and a cost now of 190, 10 stays in
        // _fFunds.
        _fFunds -= fCost;
        pKing->CommitMoney(fCost);
    }
    PostAICommand(new CConstructBuildingCommand(_pBuilding, _pProvince->GetId()));
    Shutdown();
}
