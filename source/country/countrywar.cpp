// The country at war.
#include "country/country.h"

#include "country/relation.h"

bool CCountry::IsAtWarWith(const CCountryTag& tag) const
{
    auto isOutlaw = [](const CCountryTag& other)
    {
        const CString sText = other.GetText();
        return sText == "REB" || sText == "PIR" || sText == "NAT";
    };
    if (isOutlaw(tag) || isOutlaw(_tag))
        return true;
    const CRelation* pRelation = GetRelation(tag.GetIndex());
    return pRelation != nullptr && pRelation->GetWar() != nullptr;
}

void CCountry::RefreshAfterPeace() {}
