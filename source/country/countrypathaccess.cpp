/*
 * Each query looks up the province, and the country where it needs one, afresh from the stored
 * tag. Nothing is cached between calls, and a province or country that can't be found makes the
 * answer no.
 */
#include "country/countrypathaccess.h"

#include "country/country.h"
#include "country/relation.h"
#include "database/countrydatabase.h"
#include "province/province.h"

CCountryPathAccess::CCountryPathAccess(const CCountryTag& tag) : _tag(tag) {}

bool CCountryPathAccess::CanEnter(std::int32_t iProvince) const
{
    const CProvince* pProvince = CProvince::FindProvince(iProvince);
    const CCountry* pCountry = GetCountryDatabase()->GetCountry(_tag);
    return pProvince != nullptr && pCountry != nullptr && pCountry->CanEnterProvince(*pProvince);
}

bool CCountryPathAccess::HasDiscovered(std::int32_t iProvince) const
{
    const CProvince* pProvince = CProvince::FindProvince(iProvince);
    return pProvince != nullptr && pProvince->IsDiscoveredBy(_tag);
}

bool CCountryPathAccess::IsAtWarWithOwnerOf(std::int32_t iProvince) const
{
    const CProvince* pProvince = CProvince::FindProvince(iProvince);
    const CCountry* pCountry = GetCountryDatabase()->GetCountry(_tag);
    if (pProvince == nullptr || pCountry == nullptr)
        return false;
    // Only this country's own record about the owner is read; without such a record the answer is
    // no war.
    const CRelation* pRelation = pCountry->GetRelation(pProvince->GetOwnerTag().GetIndex());
    return pRelation != nullptr && pRelation->GetWar() != nullptr;
}
