#include "gamestate/countryhistoryadapter.h"

#include "country/country.h"
#include "database/culture.h"
#include "database/culturedatabase.h"
#include "database/government.h"
#include "database/governmentdatabase.h"
#include "database/policy.h"
#include "database/policydatabase.h"
#include "database/religion.h"
#include "database/religiondatabase.h"
#include "database/technologydatabase.h"
#include "database/technologygroup.h"

CCountryHistoryAdapter::CCountryHistoryAdapter(CCountry& country)
    : CCountryHistoryTarget(country.GetTag().GetText()), _country(country)
{
}

CCountryHistoryAdapter::~CCountryHistoryAdapter() = default;

CString CCountryHistoryAdapter::GetPrimaryCulture() const
{
    const CCulture* pCulture = _country.GetPrimaryCulture();
    return pCulture ? pCulture->GetTag() : CString();
}

void CCountryHistoryAdapter::SetPrimaryCulture(const CString& sTag)
{
    CCulture* pCulture = GetCultureDatabase()->Find(sTag);
    _country.SetPrimaryCulture(pCulture ? pCulture : GetNullCulture());
}

CString CCountryHistoryAdapter::GetReligion() const
{
    const CReligion* pReligion = _country.GetReligion();
    return pReligion ? pReligion->GetTag() : CString();
}

void CCountryHistoryAdapter::SetReligion(const CString& sTag)
{
    CReligion* pReligion = GetReligionDatabase()->Find(sTag);
    _country.SetReligion(pReligion ? pReligion : GetNullReligion());
}

int CCountryHistoryAdapter::GetCapital() const
{
    return _country.GetCapital();
}

void CCountryHistoryAdapter::SetCapital(int iProvince)
{
    _country.SetCapital(iProvince);
}

CString CCountryHistoryAdapter::GetGovernment() const
{
    const CGovernment* pGovernment = _country.GetGovernment();
    return pGovernment ? pGovernment->GetTag() : CString();
}

void CCountryHistoryAdapter::SetGovernment(const CString& sTag)
{
    CGovernment* pGovernment = GetGovernmentDatabase()->Find(sTag);
    _country.SetGovernment(pGovernment ? pGovernment : GetNullGovernment());
}

CString CCountryHistoryAdapter::GetTechnologyGroup() const
{
    const CTechnologyGroup* pGroup = _country.GetTechnologyGroup();
    return pGroup ? pGroup->GetTag() : CString();
}

void CCountryHistoryAdapter::SetTechnologyGroup(const CString& sTag)
{
    CTechnologyGroup* pGroup = GetTechnologyDatabase()->FindGroup(sTag);
    _country.SetTechnologyGroup(pGroup ? pGroup : GetNullTechnologyGroup());
}

int CCountryHistoryAdapter::GetPolicy(const CString& sPolicy) const
{
    if (const CPolicy* pPolicy = GetPolicyDatabase()->Find(sPolicy))
        return _country.GetPolicy(pPolicy);
    return CCountryHistoryTarget::GetPolicy(sPolicy);
}

void CCountryHistoryAdapter::SetPolicy(const CString& sPolicy, int iValue)
{
    if (const CPolicy* pPolicy = GetPolicyDatabase()->Find(sPolicy))
        _country.SetPolicy(pPolicy, iValue);
    else
        CCountryHistoryTarget::SetPolicy(sPolicy, iValue);
}
