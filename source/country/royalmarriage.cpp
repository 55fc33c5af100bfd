/*
 * Links a marriage into the relation records through SetRoyalMarriage and unlinks it through the
 * same setter; time alone never ends it.
 */
#include "country/royalmarriage.h"

#include "foundation/keywords.h"
#include "country/relation.h"

bool CRoyalMarriage::IsExpired(const CDate&) const
{
    return false;
}

std::uint32_t CRoyalMarriage::GetType() const
{
    return _KEYWORD_ROYAL_MARRIAGE_;
}

void CRoyalMarriage::Activate()
{
    LinkBoth(&CRelation::SetRoyalMarriage, true);
}

void CRoyalMarriage::Deactivate()
{
    LinkBoth(&CRelation::SetRoyalMarriage, false);
}
