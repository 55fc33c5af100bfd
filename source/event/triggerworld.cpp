/*
 * Finds the country, religion or culture a scope stands for, answering null where the scope leads
 * to none, so callers must check the result.
 */
#include "event/triggerworld.h"

#include "country/country.h"
#include "database/countrydatabase.h"
#include "event/eventscope.h"
#include "province/province.h"

const CCountry* FindScriptCountry(const CCountryTag& tag)
{
    const CCountryDatabase* pCountries = PeekCountryDatabase();
    // The index is checked before Get is called: with 3 countries, 0 to 2 pass.
    if (pCountries == nullptr || tag.GetIndex() < 0 || tag.GetIndex() >= pCountries->GetCount())
        return nullptr;
    return pCountries->Get(tag.GetIndex());
}

const CCountry* GetScopeCountry(const CEventScope& scope)
{
    return FindScriptCountry(scope.GetCountry());
}

const CReligion* GetScopeReligion(const CEventScope& scope)
{
    // A province number other than 0 decides alone: when its province is null the answer is null,
    // without falling back to the scope's country.
    if (scope.GetProvince() != 0)
    {
        const CProvince* pProvince = GetScopeProvince(scope);
        return pProvince != nullptr ? pProvince->GetReligion() : nullptr;
    }
    const CCountry* pCountry = GetScopeCountry(scope);
    return pCountry != nullptr ? pCountry->GetReligion() : nullptr;
}

const CCulture* GetScopeCulture(const CEventScope& scope)
{
    if (scope.GetProvince() != 0)
    {
        const CProvince* pProvince = GetScopeProvince(scope);
        return pProvince != nullptr ? pProvince->GetCulture() : nullptr;
    }
    const CCountry* pCountry = GetScopeCountry(scope);
    return pCountry != nullptr ? pCountry->GetPrimaryCulture() : nullptr;
}
