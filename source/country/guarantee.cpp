#include "country/guarantee.h"

#include "country/countrykeywords.h"
#include "country/relation.h"

bool CGuarantee::IsExpired(const CDate&) const
{
    return false;
}

std::uint32_t CGuarantee::GetType() const
{
    return GetCountryKeywords()._iGuarantee;
}

void CGuarantee::Activate()
{
    LinkBoth(&CRelation::SetGuarantee, true);
}

void CGuarantee::Deactivate()
{
    LinkBoth(&CRelation::SetGuarantee, false);
}
