// The country at war.
#include "country/country.h"

#include "country/relation.h"

#include <algorithm>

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

bool CCountry::IsAtWar() const
{
    // The war state's own rebuild comes with the war rules; the relations hold the truth.
    return std::any_of(_apRelations.begin(), _apRelations.end(), [](const CRelation* pRelation) { return pRelation->IsAtWar(); });
}

void CCountry::RefreshAfterPeace() {}
