/*
 * Uses the subject link that vassalages use too, so GetType must tell them apart; overlords are
 * recomputed after each link change.
 */
#include "country/union.h"

#include "foundation/keywords.h"
#include "country/relation.h"

bool CUnion::IsExpired(const CDate&) const
{
    return false;
}

std::uint32_t CUnion::GetType() const
{
    return _KEYWORD_UNION_;
}

void CUnion::Activate()
{
    LinkBoth(&CRelation::SetSubjectAgreement, true);
    RecomputeOverlords();
}

void CUnion::Deactivate()
{
    LinkBoth(&CRelation::SetSubjectAgreement, false);
    RecomputeOverlords();
}
