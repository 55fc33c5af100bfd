#include "country/tradeagreement.h"

#include "country/countrykeywords.h"
#include "country/relation.h"

bool CTradeAgreement::IsExpired(const CDate&) const
{
    return false;
}

std::uint32_t CTradeAgreement::GetType() const
{
    return GetCountryKeywords()._iTradeAgreement;
}

void CTradeAgreement::Activate()
{
    LinkBoth(&CRelation::SetTradeAgreement, true);
}

void CTradeAgreement::Deactivate()
{
    LinkBoth(&CRelation::SetTradeAgreement, false);
}
