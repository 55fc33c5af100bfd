/*
 * Holds the state of one province as plain values that history entries read and change. The shared
 * entries reach it through keyword calls, which are passed on to the named getters and setters,
 * while the province's own entries call those directly. These are virtual, so a derived class can
 * put other storage behind them and the keyword calls will follow. Cores, buildings, discoverers
 * and advisors are lists without duplicates, and Describe turns the state into text for
 * comparison.
 */
#include "history/provincehistorytarget.h"

#include <algorithm>

#include "foundation/keywords.h"

namespace
{
// Keeps the order of first addition and ignores a tag already present.
void AddOnce(std::vector<CString>& aTags, const CString& sTag)
{
    if (std::find(aTags.begin(), aTags.end(), sTag) == aTags.end())
        aTags.push_back(sTag);
}

// Taking out the first match is enough, as AddOnce lets no tag in twice. A tag that is absent is
// ignored.
void RemoveOne(std::vector<CString>& aTags, const CString& sTag)
{
    auto it = std::find(aTags.begin(), aTags.end(), sTag);
    if (it != aTags.end())
        aTags.erase(it);
}

CString Joined(const std::vector<CString>& aTags)
{
    CString sText;
    for (const CString& sTag : aTags)
        sText += sTag + " ";
    return sText;
}
}

CProvinceHistoryTarget::CProvinceHistoryTarget(int iId) : _iId(iId) {}
CProvinceHistoryTarget::~CProvinceHistoryTarget() = default;

CString CProvinceHistoryTarget::GetText(std::uint32_t iKey) const
{
    switch (iKey)
    {
    case _KEYWORD_CULTURE_: return GetCulture();
    case _KEYWORD_RELIGION_: return GetReligion();
    case _KEYWORD_TRADE_GOODS_: return GetTradeGoods();
    // For a province, capital is the name of its town; whether it is the owner's capital is asked
    // through IsOwnerCapital.
    case _KEYWORD_CAPITAL_: return GetTownName();
    // Keywords not handled here go to the base class, and SetText must pass on the same ones, so
    // that a value is read from where it was written.
    default: return CHistoryTarget::GetText(iKey);
    }
}

void CProvinceHistoryTarget::SetText(std::uint32_t iKey, const CString& sValue)
{
    switch (iKey)
    {
    case _KEYWORD_CULTURE_: SetCulture(sValue); break;
    case _KEYWORD_RELIGION_: SetReligion(sValue); break;
    case _KEYWORD_TRADE_GOODS_: SetTradeGoods(sValue); break;
    case _KEYWORD_CAPITAL_: SetTownName(sValue); break;
    default: CHistoryTarget::SetText(iKey, sValue); break;
    }
}

int CProvinceHistoryTarget::GetInteger(std::uint32_t iKey) const
{
    switch (iKey)
    {
    case _KEYWORD_NATIVE_FEROCITY_: return GetNativeFerocity();
    case _KEYWORD_NATIVE_HOSTILENESS_: return GetNativeHostileness();
    default: return CHistoryTarget::GetInteger(iKey);
    }
}

void CProvinceHistoryTarget::SetInteger(std::uint32_t iKey, int iValue)
{
    switch (iKey)
    {
    case _KEYWORD_NATIVE_FEROCITY_: SetNativeFerocity(iValue); break;
    case _KEYWORD_NATIVE_HOSTILENESS_: SetNativeHostileness(iValue); break;
    default: CHistoryTarget::SetInteger(iKey, iValue); break;
    }
}

void CProvinceHistoryTarget::AddToList(std::uint32_t iList, const CString& sName)
{
    // The cores are the only list kept here; any other list keyword is ignored, and likewise on
    // removal.
    if (iList == _KEYWORD_ADD_CORE_)
        AddCore(sName);
}

void CProvinceHistoryTarget::RemoveFromList(std::uint32_t iList, const CString& sName)
{
    if (iList == _KEYWORD_ADD_CORE_)
        RemoveCore(sName);
}

bool CProvinceHistoryTarget::HasThing(const CString& sTag) const
{
    // The things of the shared presence entries are buildings here; all three calls must reach the
    // same list, or an entry would test one and change another.
    return HasBuilding(sTag);
}

void CProvinceHistoryTarget::AddThing(const CString& sTag)
{
    AddBuilding(sTag);
}

void CProvinceHistoryTarget::RemoveThing(const CString& sTag)
{
    RemoveBuilding(sTag);
}

CString CProvinceHistoryTarget::GetName() const
{
    // An unnamed province with id 12 is called "Province 12", so log lines can still tell which
    // one is meant.
    return _sName.IsEmpty() ? CString("Province ") + CString(_iId) : _sName;
}

void CProvinceHistoryTarget::SetNativeSize(CFixedPoint fValue)
{
    _fNativeSize = fValue < CFixedPoint(0) ? CFixedPoint(0) : fValue;
}

void CProvinceHistoryTarget::ChangeOwner(const CString& sTag)
{
    // Writes the fields directly, so a derived class that overrides SetOwner or SetController does
    // not see this change and has to override ChangeOwner as well.
    _sOwner = sTag;
    _sController = sTag;
}

bool CProvinceHistoryTarget::HasCore(const CString& sTag) const
{
    return std::find(_aCores.begin(), _aCores.end(), sTag) != _aCores.end();
}

void CProvinceHistoryTarget::AddCore(const CString& sTag)
{
    AddOnce(_aCores, sTag);
}

void CProvinceHistoryTarget::RemoveCore(const CString& sTag)
{
    RemoveOne(_aCores, sTag);
}

CDate CProvinceHistoryTarget::GetDiscoveryDate(const CString& sGroup) const
{
    auto it = _mDiscoveries.find(sGroup);
    // DATE_NEVER also serves as the starting point of the comparison in SetDiscoveryDate: a
    // group's first date is accepted because it is earlier than never.
    return it != _mDiscoveries.end() ? it->second : DATE_NEVER;
}

void CProvinceHistoryTarget::SetDiscoveryDate(const CString& sGroup, const CDate& date, bool bForce)
{
    // Unforced, only a strictly earlier date passes: with 1500 stored, 1520 and 1500 are ignored
    // and 1480 is taken. Forced, 1520 would replace it, which undoing needs.
    if (!bForce && !(date < GetDiscoveryDate(sGroup)))
        return;
    // "Never" is the same as no record, so that an undone discovery leaves nothing behind.
    if (date == DATE_NEVER)
        _mDiscoveries.erase(sGroup);
    else
        _mDiscoveries[sGroup] = date;
}

void CProvinceHistoryTarget::Discover(const CString& sTag, const CString& sGroup, const CDate& date)
{
    // The country is listed even when its group has an earlier date already and the date below is
    // refused.
    AddOnce(_aDiscoverers, sTag);
    SetDiscoveryDate(sGroup, date, false);
}

void CProvinceHistoryTarget::Undiscover(const CString& sTag)
{
    // The group's date is left alone; the discovery entry restores it by a forced SetDiscoveryDate
    // of its own.
    RemoveOne(_aDiscoverers, sTag);
}

bool CProvinceHistoryTarget::IsDiscoveredBy(const CString& sTag) const
{
    return std::find(_aDiscoverers.begin(), _aDiscoverers.end(), sTag) != _aDiscoverers.end();
}

CString CProvinceHistoryTarget::GetCountryTechnologyGroup(const CString&) const
{
    return CString();
}

bool CProvinceHistoryTarget::HasBuilding(const CString& sTag) const
{
    return std::find(_aBuildings.begin(), _aBuildings.end(), sTag) != _aBuildings.end();
}

void CProvinceHistoryTarget::AddBuilding(const CString& sTag)
{
    AddOnce(_aBuildings, sTag);
}

void CProvinceHistoryTarget::RemoveBuilding(const CString& sTag)
{
    RemoveOne(_aBuildings, sTag);
}

void CProvinceHistoryTarget::AddAdvisor(CIdObject* pAdvisor)
{
    // Compares pointers, not contents: two advisors with equal values are two items. The list does
    // not own them, so an advisor has to be removed before the entry owning him is destroyed.
    if (std::find(_aAdvisors.begin(), _aAdvisors.end(), pAdvisor) == _aAdvisors.end())
        _aAdvisors.push_back(pAdvisor);
}

void CProvinceHistoryTarget::RemoveAdvisor(CIdObject* pAdvisor)
{
    auto it = std::find(_aAdvisors.begin(), _aAdvisors.end(), pAdvisor);
    if (it != _aAdvisors.end())
        _aAdvisors.erase(it);
}

CString CProvinceHistoryTarget::Describe() const
{
    CString sText;
    // Raw fixed-point numbers are printed, so that two values differing only in a small fraction
    // do not look alike.
    sText += CString("tax ") + CString(_fBaseTax.GetRaw()) + " manpower " + CString(_fManpower.GetRaw())
             + " revolt " + CString(_fRevoltRisk.GetRaw()) + " city " + CString(_fCitySize.GetRaw())
             + " natives " + CString(_fNativeSize.GetRaw()) + " " + CString(_iNativeFerocity) + " "
             + CString(_iNativeHostileness) + "\n";
    sText += "owner " + _sOwner + " controller " + _sController + " cores " + Joined(_aCores) + "\n";
    sText += "culture " + _sCulture + " religion " + _sReligion + " goods " + _sTradeGoods + " town "
             + _sTownName + (_bInEmpire ? " hre" : "") + (_bCenterOfTrade ? " cot" : "") + "\n";
    // Lists appear in the order they are stored: the same buildings added in another order give a
    // different text.
    sText += "buildings " + Joined(_aBuildings) + " discoverers " + Joined(_aDiscoverers) + "\n";
    // The map runs in order of its keys, so the order in which groups discovered the province does
    // not show.
    for (const auto& discovery : _mDiscoveries)
        sText += "discovered " + discovery.first + " " + discovery.second.ToString() + "\n";
    // Advisors are compared by number only; replacing one by another leaves the text the same.
    sText += CString("advisors ") + CString(static_cast<int>(_aAdvisors.size())) + "\n";
    return sText;
}
