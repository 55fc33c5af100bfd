/*
 * Links a guarantee into its relation on activation and out again on deactivation; no date makes
 * it expire.
 */
#include "country/guarantee.h"

#include "foundation/keywords.h"
#include "country/relation.h"

bool CGuarantee::IsExpired(const CDate&) const
{
    return false;
}

std::uint32_t CGuarantee::GetType() const
{
    return _KEYWORD_GUARANTEE_;
}

void CGuarantee::Activate()
{
    LinkBoth(&CRelation::SetGuarantee, true);
}

void CGuarantee::Deactivate()
{
    UnlinkBoth(&CRelation::UnlinkGuarantee);
}
