/*
 * Linking and unlinking both go through CRelation::SetTradeAgreement, with the flag choosing
 * which; GetType tells the kind by its keyword.
 */
#include "country/tradeagreement.h"

#include "foundation/keywords.h"
#include "country/relation.h"

bool CTradeAgreement::IsExpired(const CDate&) const
{
    return false;
}

std::uint32_t CTradeAgreement::GetType() const
{
    return _KEYWORD_TRADE_AGREEMENT_;
}

void CTradeAgreement::Activate()
{
    LinkBoth(&CRelation::SetTradeAgreement, true);
}

void CTradeAgreement::Deactivate()
{
    LinkBoth(&CRelation::SetTradeAgreement, false);
}
