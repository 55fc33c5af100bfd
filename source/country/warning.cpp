#include "country/warning.h"

#include "country/countrykeywords.h"
#include "country/relation.h"

bool CWarning::IsExpired(const CDate&) const
{
    return false;
}

std::uint32_t CWarning::GetType() const
{
    return GetCountryKeywords()._iWarning;
}

void CWarning::Activate()
{
    LinkBoth(&CRelation::SetWarning, true);
}

void CWarning::Deactivate()
{
    LinkBoth(&CRelation::SetWarning, false);
}
