/*
 * Carries province history over to a live province and the game state around it. History names
 * things by text, so the helpers in front turn tags and group names into game objects, and the
 * getters turn objects back into text. Values, cores and buildings go to the province, while
 * centres of trade go to the centre manager and advisors to the advisor pool, both reached through
 * the game state. Where a technology group, a building or an advisor has no counterpart in the
 * game, the call falls back to the CProvinceHistoryTarget base class.
 */
#include "gamestate/provincehistoryadapter.h"

#include "country/advisor.h"
#include "country/advisorpool.h"
#include "country/country.h"
#include "database/building.h"
#include "database/buildingdatabase.h"
#include "database/countrydatabase.h"
#include "database/culture.h"
#include "database/culturedatabase.h"
#include "database/religion.h"
#include "database/religiondatabase.h"
#include "database/technologydatabase.h"
#include "database/technologygroup.h"
#include "database/tradegoods.h"
#include "database/tradegoodsdatabase.h"
#include "gamestate/gamestate.h"
#include "province/cotmanager.h"
#include "province/province.h"

namespace
{
    // Exactly three letters name a country; anything else, and an unknown tag, is "---".
    CCountryTag FindTag(const CString& sTag)
    {
        // Empty text or text of another length never reaches the database. It gives the null tag,
        // which some callers skip and others pass on as no country.
        const CCountryDatabase* pCountries = PeekCountryDatabase();
        if (pCountries == nullptr || sTag.Length() != 3)
            return CCountryTag();
        return pCountries->FindTag(sTag);
    }

    CCountry* FindCountry(const CString& sTag)
    {
        const CCountryTag tag = FindTag(sTag);
        const CCountryDatabase* pCountries = PeekCountryDatabase();
        // The index is checked against the count before Get uses it. Callers see the same null for
        // a missing database, an unknown tag and an index out of range.
        if (tag.IsNull() || pCountries == nullptr || tag.GetIndex() >= pCountries->GetCount())
            return nullptr;
        return pCountries->Get(tag.GetIndex());
    }

    CTechnologyGroup* FindGroup(const CString& sGroup)
    {
        // An empty name, an unknown group and an invalid group all come back as null, which sends
        // the discovery date calls to the base class.
        if (sGroup.IsEmpty())
            return nullptr;
        CTechnologyGroup* pGroup = GetTechnologyDatabase()->FindGroup(sGroup);
        return pGroup != nullptr && pGroup->IsValid() ? pGroup : nullptr;
    }
}

// The adapter keeps a reference to the province, so the province must outlive it.
CProvinceHistoryAdapter::CProvinceHistoryAdapter(CProvince& province)
    : CProvinceHistoryTarget(province.GetId()), _province(province)
{
}

CProvinceHistoryAdapter::~CProvinceHistoryAdapter() = default;

CString CProvinceHistoryAdapter::GetName() const
{
    return _province.GetName();
}

CFixedPoint CProvinceHistoryAdapter::GetBaseTax() const { return _province.GetBaseTax(); }
void CProvinceHistoryAdapter::SetBaseTax(CFixedPoint fValue) { _province.SetBaseTax(fValue, false); }
CFixedPoint CProvinceHistoryAdapter::GetManpower() const { return _province.GetManpower(); }
void CProvinceHistoryAdapter::SetManpower(CFixedPoint fValue) { _province.SetManpower(fValue, false); }
CFixedPoint CProvinceHistoryAdapter::GetRevoltRisk() const { return _province.GetBaseRevoltRisk(); }
void CProvinceHistoryAdapter::SetRevoltRisk(CFixedPoint fValue) { _province.SetRevoltRisk(fValue, false); }
CFixedPoint CProvinceHistoryAdapter::GetCitySize() const { return _province.GetCitySize(); }
void CProvinceHistoryAdapter::SetCitySize(CFixedPoint fValue) { _province.SetCitySize(fValue, false, false); }
CFixedPoint CProvinceHistoryAdapter::GetNativeSize() const { return _province.GetNativeSize(); }
void CProvinceHistoryAdapter::SetNativeSize(CFixedPoint fValue) { _province.SetNativeSize(fValue, false); }
int CProvinceHistoryAdapter::GetNativeFerocity() const { return _province.GetNativeFerocity(); }
void CProvinceHistoryAdapter::SetNativeFerocity(int iValue) { _province.SetNativeFerocity(iValue, false); }
int CProvinceHistoryAdapter::GetNativeHostileness() const { return _province.GetNativeHostileness(); }
void CProvinceHistoryAdapter::SetNativeHostileness(int iValue) { _province.SetNativeHostileness(iValue, false); }

CString CProvinceHistoryAdapter::GetOwner() const
{
    return _province.GetOwnerTag().GetText();
}

CString CProvinceHistoryAdapter::GetController() const
{
    return _province.GetControllerTag().GetText();
}

void CProvinceHistoryAdapter::ChangeOwner(const CString& sTag)
{
    // Text that names no country is passed on as the null tag, not skipped as it is in AddCore;
    // SetOwner and SetController do the same.
    _province.ChangeOwner(FindTag(sTag), CDate(), false);
}

void CProvinceHistoryAdapter::SetOwner(const CString& sTag)
{
    _province.SetOwner(FindTag(sTag), CDate(), false, false);
}

void CProvinceHistoryAdapter::SetController(const CString& sTag)
{
    _province.SetController(FindTag(sTag), CDate(), false);
}

bool CProvinceHistoryAdapter::HasCore(const CString& sTag) const
{
    // The null tag is ruled out before the province is asked, so text that names no country is
    // never a core.
    const CCountryTag tag = FindTag(sTag);
    return !tag.IsNull() && _province.IsCore(tag);
}

void CProvinceHistoryAdapter::AddCore(const CString& sTag)
{
    // A core of no country would stay in the list as "---".
    const CCountryTag tag = FindTag(sTag);
    if (!tag.IsNull())
        _province.AddCore(tag, false);
}

void CProvinceHistoryAdapter::RemoveCore(const CString& sTag)
{
    // Skips the same tags as AddCore, so undoing an add that did nothing does nothing either.
    const CCountryTag tag = FindTag(sTag);
    if (!tag.IsNull())
        _province.RemoveCore(tag, false);
}

CString CProvinceHistoryAdapter::GetCulture() const
{
    // A province without a culture reads as empty text; religion and trade goods below follow the
    // same rule.
    const CCulture* pCulture = _province.GetCulture();
    return pCulture != nullptr ? pCulture->GetTag() : CString();
}

void CProvinceHistoryAdapter::SetCulture(const CString& sTag)
{
    _province.SetCulture(GetCultureDatabase()->Find(sTag), false);
}

CString CProvinceHistoryAdapter::GetReligion() const
{
    const CReligion* pReligion = _province.GetReligion();
    return pReligion != nullptr ? pReligion->GetTag() : CString();
}

void CProvinceHistoryAdapter::SetReligion(const CString& sTag)
{
    _province.SetReligion(GetReligionDatabase()->Find(sTag), false);
}

CString CProvinceHistoryAdapter::GetTradeGoods() const
{
    const CTradeGoods* pGoods = _province.GetTradeGoods();
    return pGoods != nullptr ? pGoods->GetTag() : CString();
}

void CProvinceHistoryAdapter::SetTradeGoods(const CString& sTag)
{
    _province.SetTradeGoods(GetTradeGoodsDatabase()->Find(sTag), false);
}

CString CProvinceHistoryAdapter::GetTownName() const
{
    // The province's capital is a town name here; IsOwnerCapital below deals with the owner's
    // capital, which is a province id.
    return _province.GetCapital();
}

void CProvinceHistoryAdapter::SetTownName(const CString& sName)
{
    _province.SetCapital(sName, false);
}

bool CProvinceHistoryAdapter::IsInEmpire() const
{
    return _province.IsInEmpire();
}

void CProvinceHistoryAdapter::SetInEmpire()
{
    _province.SetHre(false);
}

void CProvinceHistoryAdapter::RemoveFromEmpire()
{
    _province.ClearHre(false);
}

CDate CProvinceHistoryAdapter::GetDiscoveryDate(const CString& sGroup) const
{
    // Getter and setter choose by the same FindGroup test and must go on doing so: a date set
    // under a name the game does not know went to the base class, so it has to be asked for there
    // too.
    if (const CTechnologyGroup* pGroup = FindGroup(sGroup))
        return _province.GetDiscoveryDate(pGroup);
    return CProvinceHistoryTarget::GetDiscoveryDate(sGroup);
}

void CProvinceHistoryAdapter::SetDiscoveryDate(const CString& sGroup, const CDate& date, bool bForce)
{
    if (const CTechnologyGroup* pGroup = FindGroup(sGroup))
        _province.SetDiscoveryDate(pGroup, date, bForce);
    else
        CProvinceHistoryTarget::SetDiscoveryDate(sGroup, date, bForce);
}

void CProvinceHistoryAdapter::Discover(const CString& sTag, const CString& sGroup, const CDate& date)
{
    // The flag and the group's date only: undoing the entry must take back all it did, so
    // the owner's capital is not discovered along.
    const CCountryTag tag = FindTag(sTag);
    if (!tag.IsNull())
        _province.SetDiscoveredBy(tag, true);
    // Runs even when the tag names no country, so an entry with only a usable group still sets
    // that group's date.
    SetDiscoveryDate(sGroup, date, false);
}

void CProvinceHistoryAdapter::Undiscover(const CString& sTag)
{
    // There is no group parameter, so the adapter passes on the country alone; putting back a
    // group's earlier date is a separate SetDiscoveryDate call.
    const CCountryTag tag = FindTag(sTag);
    if (!tag.IsNull())
        _province.Undiscover(tag);
}

bool CProvinceHistoryAdapter::IsDiscoveredBy(const CString& sTag) const
{
    const CCountryTag tag = FindTag(sTag);
    return !tag.IsNull() && _province.IsDiscoveredBy(tag);
}

CString CProvinceHistoryAdapter::GetCountryTechnologyGroup(const CString& sTag) const
{
    // Empty text stands for an unknown country, a country without a group and an invalid group
    // alike. Given to GetDiscoveryDate, it finds no group and ends in the base class.
    const CCountry* pCountry = FindCountry(sTag);
    const CTechnologyGroup* pGroup = pCountry != nullptr ? pCountry->GetTechnologyGroup() : nullptr;
    return pGroup != nullptr && pGroup->IsValid() ? pGroup->GetTag() : CString();
}

bool CProvinceHistoryAdapter::HasBuilding(const CString& sTag) const
{
    // All three building methods make this same lookup. If one of them chose differently, a
    // building could be added on one side, the province or the base class, and then looked for or
    // removed on the other.
    if (const CBuilding* pBuilding = GetBuildingDatabase()->Find(sTag))
        return _province.HasBuilding(pBuilding);
    return CProvinceHistoryTarget::HasBuilding(sTag);
}

void CProvinceHistoryAdapter::AddBuilding(const CString& sTag)
{
    if (const CBuilding* pBuilding = GetBuildingDatabase()->Find(sTag))
        _province.AddBuilding(pBuilding, false);
    else
        CProvinceHistoryTarget::AddBuilding(sTag);
}

void CProvinceHistoryAdapter::RemoveBuilding(const CString& sTag)
{
    if (const CBuilding* pBuilding = GetBuildingDatabase()->Find(sTag))
        _province.RemoveBuilding(pBuilding, false);
    else
        CProvinceHistoryTarget::RemoveBuilding(sTag);
}

bool CProvinceHistoryAdapter::IsOwnerCapital() const
{
    // The owner's tag goes through its text so that FindCountry's checks apply; a province whose
    // owner is not found gives null here and so false.
    const CCountry* pOwner = FindCountry(_province.GetOwnerTag().GetText());
    return pOwner != nullptr && pOwner->GetCapital() == _province.GetId();
}

bool CProvinceHistoryAdapter::IsCenterOfTrade() const
{
    // The manager is asked on each call; the adapter keeps no copy of the answer that AddCenter or
    // RemoveCenter would have to update.
    return GetGameState().GetCotManager().FindCenter(_province) != nullptr;
}

void CProvinceHistoryAdapter::AddCenter()
{
    GetGameState().GetCotManager().CreateCenter(_province, false);
}

void CProvinceHistoryAdapter::RemoveCenter()
{
    GetGameState().GetCotManager().RemoveCenter(_province, false);
}

void CProvinceHistoryAdapter::AddAdvisor(CIdObject* pAdvisor)
{
    // Appended, the advisors would wait in the order the history happened to be moved in
    // (undone and applied again, one goes to the end): by date the order is always the same.
    if (CAdvisor* pGameAdvisor = dynamic_cast<CAdvisor*>(pAdvisor))
        GetGameState().GetAdvisorPool().InsertAdvisorByDate(pGameAdvisor);
    else
        CProvinceHistoryTarget::AddAdvisor(pAdvisor);
}

void CProvinceHistoryAdapter::RemoveAdvisor(CIdObject* pAdvisor)
{
    // The type test must match the one in AddAdvisor, so that an advisor is removed from the side
    // it was added to. A null pointer fails the cast and goes to the base class.
    if (CAdvisor* pGameAdvisor = dynamic_cast<CAdvisor*>(pAdvisor))
        GetGameState().GetAdvisorPool().RemoveAdvisor(pGameAdvisor);
    else
        CProvinceHistoryTarget::RemoveAdvisor(pAdvisor);
}
