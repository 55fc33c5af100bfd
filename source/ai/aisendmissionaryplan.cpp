/*
 * Saves up a missionary's cost through the King's market, then posts the order. Each TrySend
 * compares the budget with the wanted sum and waits, asks for more, sends or dissolves the plan.
 */
#include "ai/aisendmissionaryplan.h"

#include "ai/aiking.h"
#include "ai/aitally.h"
#include "command/sendmissionarycommand.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "province/province.h"

void CAISendMissionaryPlan::SpawnChildren()
{
    CAISendEnvoyPlan::SpawnChildren();
    // Set before asking, because a payment leads to TrySend, which measures the budget against it.
    _fWantedBudget = static_cast<float>(GetMissionCost());
    if (CAIKing* pKing = GetKing())
        pKing->RequestMoney(this, _fWantedBudget);
}

int CAISendMissionaryPlan::GetMissionCost() const
{
    const CCountry* pCountry = PeekCountry(_tag);
    if (pCountry == nullptr || _pTarget == nullptr)
        return 1;
    return pCountry->GetMissionaryCost(*_pTarget).ToInt() + 1;
}

void CAISendMissionaryPlan::TrySend()
{
    CAIKing* pKing = GetKing();
    const CCountry* pCountry = PeekCountry(_tag);
    if (pKing == nullptr || pCountry == nullptr || _pTarget == nullptr)
        return;
    const bool bPending = RequestLink(CAIKing::_REQUEST_MONEY_) != nullptr;
    // More than 0.01 short: wait while the request is pending, give up once it is gone.
    if (_fWantedBudget - _fBudget > 0.01f)
    {
        if (!bPending)
            Dissolve();
        return;
    }
    if (!HasEnvoy(*pCountry, _ENVOY_MISSIONARY_))
        return;
    const int iCost = GetMissionCost();
    const int iRise = iCost - static_cast<int>(_fWantedBudget);
    // Only a shortfall of at most 0.01 gets here, such as 50.995 of 51; the rest is asked for.
    if (!bPending && _fBudget < _fWantedBudget)
    {
        pKing->RequestMoney(this, _fWantedBudget - _fBudget);
        return;
    }
    // If the cost rose from 51 to 54, 3 more are asked for and the plan waits; a fall needs
    // nothing.
    if (iRise > 0)
    {
        pKing->RequestMoney(this, static_cast<float>(iRise));
        _fWantedBudget = static_cast<float>(iCost);
        return;
    }
    // Checks the exact cost, which the truncated cost plus 1 covers while the price holds.
    if (pCountry->CanSendMissionary(*_pTarget) && !(static_cast<float>(pCountry->GetMissionaryCost(*_pTarget).ToDouble()) > _fBudget))
    {
        // The treasury pays when the order runs: till then the cost is the order's, not the
        // pool's (committed first, as the order may run at once).
        const float fCost = static_cast<float>(pCountry->GetMissionaryCost(*_pTarget).ToDouble());
        _fBudget -= fCost;
        pKing->CommitMoney(fCost);
        PostAICommand(new CSendMissionaryCommand(_tag, _pTarget->GetId()));
        Shutdown();
    }
    else
        Dissolve();
}
