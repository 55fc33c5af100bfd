/*
 * Posts the merchant order and shuts the plan down once a merchant is free and the treasury covers
 * the cost; otherwise it waits for the next TrySend.
 */
#include "ai/aisendmerchantplan.h"

#include "ai/aitally.h"
#include "command/sendmerchantcommand.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "province/centeroftrade.h"
#include "province/province.h"

int CAISendMerchantPlan::GetMerchantCost() const
{
    const CCountry* pCountry = PeekCountry(_tag);
    const CCenterOfTrade* pCenter = _pTarget != nullptr ? _pTarget->GetCenterOfTrade() : nullptr;
    if (pCountry == nullptr || pCenter == nullptr)
        return 1;
    // The 1 is added before truncating, so a cost of 12.4 gives a threshold of 13.
    return (pCountry->GetMerchantCost(*pCenter) + CFixedPoint(1)).ToInt();
}

void CAISendMerchantPlan::TrySend()
{
    const CCountry* pCountry = PeekCountry(_tag);
    if (pCountry == nullptr || _pTarget == nullptr)
        return;
    if (!HasEnvoy(*pCountry, _ENVOY_MERCHANT_))
        return;
    // A treasury exactly equal to the threshold is enough.
    if (pCountry->GetTreasury() < CFixedPoint(GetMerchantCost()))
        return;
    PostAICommand(new CSendMerchantCommand(_tag, _pTarget->GetId()));
    Shutdown();
}
