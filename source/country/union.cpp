#include "country/union.h"

#include "country/countrykeywords.h"
#include "country/relation.h"

bool CUnion::IsExpired(const CDate&) const
{
    return false;
}

std::uint32_t CUnion::GetType() const
{
    return GetCountryKeywords()._iUnion;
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
