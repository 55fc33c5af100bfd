/*
 * Shares the single subject link with unions, so linking a vassalage displaces a union in that
 * record; overlords are recomputed afterwards.
 */
#include "country/vassal.h"

#include "foundation/keywords.h"
#include "country/relation.h"

bool CVassal::IsExpired(const CDate&) const
{
    return false;
}

std::uint32_t CVassal::GetType() const
{
    return _KEYWORD_VASSAL_;
}

void CVassal::Activate()
{
    LinkBoth(&CRelation::SetSubjectAgreement, true);
    RecomputeOverlords();
}

void CVassal::Deactivate()
{
    LinkBoth(&CRelation::SetSubjectAgreement, false);
    RecomputeOverlords();
}
