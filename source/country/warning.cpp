/*
 * Links through SetWarning but unlinks by address, since a null given to SetWarning would also
 * clear the opposite direction's warning.
 */
#include "country/warning.h"

#include "foundation/keywords.h"
#include "country/relation.h"

bool CWarning::IsExpired(const CDate&) const
{
    return false;
}

std::uint32_t CWarning::GetType() const
{
    return _KEYWORD_WARNING_;
}

void CWarning::Activate()
{
    LinkBoth(&CRelation::SetWarning, true);
}

void CWarning::Deactivate()
{
    UnlinkBoth(&CRelation::UnlinkWarning);
}
