/*
 * Holds at most one round of target choosing or sending in each think: without a child it draws a
 * target and starts a plan, otherwise its children try to send. The derived agent supplies the
 * leave to look, the target list and the plan.
 */
#include "ai/aienvoyagent.h"

#include "ai/aiking.h"
#include "ai/airandom.h"
#include "ai/aisendenvoyplan.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "foundation/random.h"

CAIEnvoyAgent::CAIEnvoyAgent(CAIKing* pKing, std::int32_t iPlanType, int iFirstDay, int iSpread)
    : CAIDomainAgent(pKing), _iPlanType(iPlanType), _iFirstDay(iFirstDay), _iSpread(iSpread)
{
}

void CAIEnvoyAgent::SpawnChildren()
{
    CAIObject::SpawnChildren();
    ChooseTarget();
    SetThinkCountdown(1);
}

void CAIEnvoyAgent::Think()
{
    // The countdown is set before the activity test, so an inactive agent still has its next
    // think. The spread must not be 0, as it divides here.
    SetThinkCountdown(GetAIRandom().Next() % _iSpread + _iFirstDay);
    if (!IsActive())
        return;
    if (_children.IsEmpty())
        ChooseTarget();
    else
        CAISendEnvoyPlan::TrySendEach(_children, _iPlanType);
}

void CAIEnvoyAgent::Shutdown()
{
    _targets.Clear();
    CAIDomainAgent::Shutdown();
}

void CAIEnvoyAgent::ChooseTarget()
{
    const CCountry* pCountry = PeekCountry(_tag);
    if (pCountry == nullptr || !MayLookForTargets(*pCountry))
        return;
    CollectTargets();
    if (CProvince* pChosen = _targets.Draw(GetAIRandom()))
        StartPlan(pChosen);
}

void CAIEnvoyAgent::StartPlan(CProvince* pProvince)
{
    CAISendEnvoyPlan::Start(*this, MakePlan(), pProvince);
}
