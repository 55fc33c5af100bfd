/*
 * An alliance never expires by date; activating and deactivating it set and clear one flag through
 * LinkBoth.
 */
#include "country/alliance.h"

#include "foundation/keywords.h"
#include "country/relation.h"

bool CAlliance::IsExpired(const CDate&) const
{
    return false;
}

std::uint32_t CAlliance::GetType() const
{
    return _KEYWORD_ALLIANCE_;
}

void CAlliance::Activate()
{
    LinkBoth(&CRelation::SetAlliance, true);
}

void CAlliance::Deactivate()
{
    LinkBoth(&CRelation::SetAlliance, false);
}
