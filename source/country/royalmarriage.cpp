#include "country/royalmarriage.h"

#include "country/countrykeywords.h"
#include "country/relation.h"

bool CRoyalMarriage::IsExpired(const CDate&) const
{
    return false;
}

std::uint32_t CRoyalMarriage::GetType() const
{
    return GetCountryKeywords()._iRoyalMarriage;
}

void CRoyalMarriage::Activate()
{
    LinkBoth(&CRelation::SetRoyalMarriage, true);
}

void CRoyalMarriage::Deactivate()
{
    LinkBoth(&CRelation::SetRoyalMarriage, false);
}
