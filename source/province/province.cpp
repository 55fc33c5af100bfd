#include "province/province.h"

#include "country/country.h"
#include "database/building.h"
#include "database/buildingdatabase.h"
#include "database/countrydatabase.h"
#include "database/culture.h"
#include "database/culturedatabase.h"
#include "database/databasekey.h"
#include "database/gamelogchannel.h"
#include "database/modifierkind.h"
#include "database/nativetype.h"
#include "database/nativetypedatabase.h"
#include "database/provincemodifiers.h"
#include "database/realobject.h"
#include "database/religion.h"
#include "database/religiondatabase.h"
#include "database/technologydatabase.h"
#include "database/technologygroup.h"
#include "database/tradegoods.h"
#include "database/tradegoodsdatabase.h"

#include "foundation/keywords.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"
#include "history/provincehistory.h"
#include "history/provincehistoryentries.h"
#include "history/provincehistorytarget.h"
#include "map/map.h"
#include "map/provincetemplate.h"
#include "province/port.h"

#include <algorithm>
#include <ostream>

namespace
{
    std::vector<CProvince*> g_apProvinces;

    const CFixedPoint CITY_THRESHOLD(1000);
    const CFixedPoint CITY_SIZE_MAX(999999);
    const CFixedPoint SETTLED_THRESHOLD = CFixedPoint::FromRaw(999);
    constexpr int LOOTED_DAYS = 180;

    int CountOf(int iCount)
    {
        return iCount > 0 ? iCount : 0;
    }

    int TechnologyGroupCount()
    {
        return CountOf(GetTechnologyDatabase()->GetGroupCount());
    }

    int ReligionCount()
    {
        return CountOf(GetReligionDatabase()->GetReligionCount());
    }

    int CountryCount()
    {
        const CCountryDatabase* pDatabase = PeekCountryDatabase();
        return pDatabase != nullptr ? CountOf(pDatabase->GetCount()) : 0;
    }

    void WriteDateList(CPersistentWriter& writer, std::uint32_t iKey, const std::vector<CDate>& aDates)
    {
        writer.WriteKey(iKey);
        writer.WriteTokenKind(_TOKEN_OPEN_BRACE_);
        // The text form separates the entries with a blank; tokens need none.
        for (const CDate& date : aDates)
            writer.WriteToken(CToken(_TOKEN_STRING_, writer.IsBinary() ? date.ToString() : date.ToString() + " "));
        writer.WriteTokenKind(_TOKEN_CLOSE_BRACE_);
        writer.WriteTokenKind(_TOKEN_NEWLINE_);
    }

    // Dates by position; dates past the table's end are dropped.
    void ReadDateList(CPersistentReader& reader, std::vector<CDate>& aDates)
    {
        std::vector<CString> asDates;
        ReadNameBlock(reader, asDates);
        for (std::size_t i = 0; i < asDates.size() && i < aDates.size(); ++i)
        {
            CDate date;
            date.SetFromText(asDates[i]);
            aDates[i] = date;
        }
    }

    void ReadDateValue(CPersistentReader& reader, CDate& date)
    {
        if (reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
            reader.ReadObject(date);
        else
            date.SetFromText(reader.GetValue().GetText());
    }

    bool IsYes(CPersistentReader& reader)
    {
        return reader.GetValue().GetText() == "yes";
    }
}

CProvince::CProvince(int iId)
    : _iId(iId), _pTemplate(nullptr), _bInEmpire(false), _pCulture(nullptr), _pReligion(nullptr),
      _pTradeGoods(nullptr), _pPort(nullptr), _pContinent(nullptr), _iWinter(0), _iNativeFerocity(0),
      _iNativeHostileness(0), _pHistoryTarget(nullptr)
{
    Reset();
}

CProvince::~CProvince()
{
    delete _pPort;
}

void CProvince::Reset()
{
    _iWinter = 0;
    if (_pHistory)
        _pHistory->DeleteChildren();
    _fBaseTax = _fManpower = _fCitySize = _fGarrison = _fRevoltRisk = CFixedPoint(0);
    _owner = CCountryTag();
    _controller = CCountryTag();
    _pCulture = GetNullCulture();
    _pReligion = GetNullReligion();
    _pTradeGoods = GetNullTradeGoods();
    _sCapital = CString();
    _bInEmpire = false;
    _fNativeSize = CFixedPoint(0);
    _iNativeFerocity = _iNativeHostileness = 0;
    _apBuildings.assign(static_cast<std::size_t>(CountOf(GetBuildingDatabase()->GetCount())), nullptr);
    _aCores.clear();
    _units.Clear();
    if (_pPort)
        _pPort->GetUnits().Clear();
    // Constructions are owned by the construction rules; the province only lists them.
    _constructions.Clear();
    _looted = CDate();
    // The tables follow the databases loaded now, so a province made before them still
    // gets one entry per group, religion and country.
    _aDiscoveryDates.assign(static_cast<std::size_t>(TechnologyGroupCount()), DATE_NEVER);
    _aReligionDates.assign(static_cast<std::size_t>(ReligionCount()), DATE_NEVER);
    _aiDiscoveredBy.assign(static_cast<std::size_t>(CountryCount()), 0);
}

void CProvince::DailyUpdate() {}

void CProvince::MonthlyUpdate() {}

CString CProvince::GetName() const
{
    return _pTemplate != nullptr ? _pTemplate->GetName() : CString(_iId);
}

bool CProvince::IsLand() const
{
    if (_pTemplate != nullptr)
        return _pTemplate->IsLand();
    return _iId > 0;
}

// ---- ownership and control

void CProvince::SetOwner(const CCountryTag& tag, const CDate& date, bool bHistory, bool bSkipLists)
{
    const CCountryTag old = _owner;
    if (bHistory && tag.GetIndex() != old.GetIndex())
        AddHistoryEntry(new CProvinceHistoryOwner(_pHistoryTarget, tag.GetText()), date);
    _owner = tag;
    if (!bSkipLists && tag.GetIndex() != old.GetIndex())
    {
        if (old.NamesCountry())
            if (CCountry* pOld = PeekCountry(old))
                pOld->RemoveOwnedProvince(_iId);
        if (tag.NamesCountry())
            if (CCountry* pNew = PeekCountry(tag))
                pNew->AddOwnedProvince(_iId);
    }
    if (!_controller.NamesCountry() && tag.NamesCountry())
        SetController(tag, date, false);
}

void CProvince::SetController(const CCountryTag& tag, const CDate& date, bool bHistory)
{
    // The capital's prestige, the blockade and the province groups follow once those rules
    // exist.
    const CCountryTag old = _controller;
    if (bHistory && tag.GetIndex() != old.GetIndex())
        AddHistoryEntry(new CProvinceHistoryController(_pHistoryTarget, tag.GetText()), date);
    _controller = tag;
    // The countries list what they control, so this province reports every change.
    if (tag.GetIndex() != old.GetIndex())
    {
        if (old.NamesCountry())
            if (CCountry* pOld = PeekCountry(old))
                pOld->RemoveControlledProvince(_iId);
        if (tag.NamesCountry())
            if (CCountry* pNew = PeekCountry(tag))
                pNew->AddControlledProvince(_iId);
    }
    if (!_owner.NamesCountry() && tag.NamesCountry())
        SetOwner(tag, date, false, false);
}

void CProvince::ChangeOwner(const CCountryTag& tag, const CDate& date, bool bHistory)
{
    SetController(tag, date, bHistory);
    SetOwner(tag, date, bHistory, false);
    const CGameState* pState = PeekGameState();
    if (HasPort() && pState != nullptr && pState->NotifiesScreen() && pState->GetProvinceCount() > 0)
    {
        const int iSeaZone = _pPort->GetSeaZone();
        if (iSeaZone > 0 && iSeaZone < pState->GetProvinceCount())
        {
            CProvince* pSeaZone = pState->GetProvince(iSeaZone);
            if (pSeaZone != nullptr && !pSeaZone->IsDiscoveredBy(tag))
                pSeaZone->Discover(tag, GetGameDate(), bHistory, bHistory);
        }
    }
}

// ---- cores

bool CProvince::IsCore(const CCountryTag& tag) const
{
    return std::any_of(_aCores.begin(), _aCores.end(),
                       [&tag](const CCountryTag& core) { return core.GetIndex() == tag.GetIndex(); });
}

void CProvince::AddCore(const CCountryTag& tag, bool bHistory)
{
    if (IsCore(tag))
    {
        CLogStream("province", __LINE__, _LOG_ERROR_) << "Failed to set prov " << _iId << " as core for "
                                                      << tag.GetText() << ", it is allready core!" << std::endl;
        return;
    }
    if (bHistory)
        AddHistoryEntry(new CHistoryListEntry(_pHistoryTarget, _KEYWORD_ADD_CORE_, _KEYWORD_ADD_CORE_, tag.GetText()), GetGameDate());
    _aCores.push_back(tag);
    // The country's core list mirrors the province's.
    if (tag.NamesCountry())
        if (CCountry* pCountry = PeekCountry(tag))
            pCountry->AddCore(_iId);
}

void CProvince::RemoveCore(const CCountryTag& tag, bool bHistory)
{
    auto it = std::find_if(_aCores.begin(), _aCores.end(),
                           [&tag](const CCountryTag& core) { return core.GetIndex() == tag.GetIndex(); });
    if (it == _aCores.end())
    {
        CLogStream("province", __LINE__, _LOG_ERROR_) << "Failed to remove prov " << _iId << " as core for "
                                                      << tag.GetText() << ", it hasnt got it!" << std::endl;
        return;
    }
    if (bHistory)
        AddHistoryEntry(new CHistoryListEntry(_pHistoryTarget, _KEYWORD_REMOVE_CORE_, _KEYWORD_ADD_CORE_, tag.GetText()), GetGameDate());
    _aCores.erase(it);
    if (tag.NamesCountry())
        if (CCountry* pCountry = PeekCountry(tag))
            pCountry->RemoveCore(_iId);
}

// ---- values

void CProvince::SetBaseTax(CFixedPoint fValue, bool bHistory)
{
    _fBaseTax = std::max(fValue, CFixedPoint(0));
    if (bHistory)
        AddNumberEntry(_KEYWORD_BASE_TAX_, _fBaseTax);
}

void CProvince::SetManpower(CFixedPoint fValue, bool bHistory)
{
    _fManpower = std::max(fValue, CFixedPoint(0));
    if (bHistory)
        AddNumberEntry(_KEYWORD_MANPOWER_, _fManpower);
}

void CProvince::SetRevoltRisk(CFixedPoint fValue, bool bHistory)
{
    _fRevoltRisk = std::max(fValue, CFixedPoint(0));
    if (bHistory)
        AddNumberEntry(_KEYWORD_REVOLT_RISK_, _fRevoltRisk);
}

void CProvince::SetCitySize(CFixedPoint fValue, bool bKeepCity, bool bHistory)
{
    const CFixedPoint fMinimum = bKeepCity && IsCity() ? CITY_THRESHOLD : CFixedPoint(0);
    _fCitySize = std::min(std::max(fValue, fMinimum), CITY_SIZE_MAX);
    if (bHistory)
        AddNumberEntry(_KEYWORD_CITYSIZE_, _fCitySize);
}

bool CProvince::IsSettled() const
{
    return _fCitySize >= SETTLED_THRESHOLD;
}

bool CProvince::IsColony() const
{
    return IsSettled() && _fCitySize < CITY_THRESHOLD;
}

bool CProvince::IsCity() const
{
    return IsSettled() && !IsColony();
}

int CProvince::GetCitySizeLevel() const
{
    // Size / 1000 x 10 in whole steps: a colony of 250 is level 2.
    const int iLevel = (_fCitySize / CFixedPoint(100)).ToInt();
    return std::max(iLevel, 1);
}

void CProvince::SetCapital(const CString& sName, bool bHistory)
{
    if (bHistory)
        AddHistoryEntry(new CHistoryTextEntry(_pHistoryTarget, _KEYWORD_CAPITAL_, sName), GetGameDate());
    _sCapital = sName;
}

CString CProvince::GetCapitalName() const
{
    return _sCapital.IsEmpty() ? GetName() : _sCapital;
}

void CProvince::SetCulture(CCulture* pCulture, bool bHistory)
{
    _pCulture = pCulture != nullptr ? pCulture : GetNullCulture();
    if (bHistory)
        AddHistoryEntry(new CHistoryTextEntry(_pHistoryTarget, _KEYWORD_CULTURE_, _pCulture->GetTag()), GetGameDate());
}

void CProvince::SetReligion(CReligion* pReligion, bool bHistory)
{
    // The religions' province counts come with the religion rules.
    _pReligion = pReligion != nullptr ? pReligion : GetNullReligion();
    if (bHistory)
        AddHistoryEntry(new CHistoryTextEntry(_pHistoryTarget, _KEYWORD_RELIGION_, _pReligion->GetTag()), GetGameDate());
}

void CProvince::SetTradeGoods(CTradeGoods* pGoods, bool bHistory)
{
    _pTradeGoods = pGoods != nullptr ? pGoods : GetNullTradeGoods();
    if (bHistory)
        AddHistoryEntry(new CHistoryTextEntry(_pHistoryTarget, _KEYWORD_TRADE_GOODS_, _pTradeGoods->GetTag()),
                        GetGameDate());
}

// ---- natives

void CProvince::SetNativeSize(CFixedPoint fValue, bool bHistory)
{
    _fNativeSize = std::max(fValue, CFixedPoint(0));
    if (bHistory)
        AddNumberEntry(_KEYWORD_NATIVE_SIZE_, _fNativeSize);
}

void CProvince::SetNativeFerocity(int iValue, bool bHistory)
{
    _iNativeFerocity = iValue;
    if (bHistory)
        AddHistoryEntry(new CHistoryIntegerEntry(_pHistoryTarget, _KEYWORD_NATIVE_FEROCITY_, iValue), GetGameDate());
}

void CProvince::SetNativeHostileness(int iValue, bool bHistory)
{
    _iNativeHostileness = iValue;
    if (bHistory)
        AddHistoryEntry(new CHistoryIntegerEntry(_pHistoryTarget, _KEYWORD_NATIVE_HOSTILENESS_, iValue), GetGameDate());
}

CNativeType* CProvince::GetNativeType() const
{
    return GetNativeTypeDatabase()->GetProvinceNativeType(_iId);
}

// ---- buildings

int CProvince::BuildingSlot(const CBuilding* pBuilding) const
{
    if (pBuilding == nullptr)
        return -1;
    const int iSlot = pBuilding->GetId();
    return iSlot >= 0 && iSlot < static_cast<int>(_apBuildings.size()) ? iSlot : -1;
}

bool CProvince::HasBuilding(const CBuilding* pBuilding) const
{
    const int iSlot = BuildingSlot(pBuilding);
    return iSlot >= 0 && IsReal(_apBuildings[static_cast<std::size_t>(iSlot)]);
}

void CProvince::AddBuilding(const CBuilding* pBuilding, bool bHistory)
{
    const int iSlot = BuildingSlot(pBuilding);
    if (iSlot < 0)
        return;
    _apBuildings[static_cast<std::size_t>(iSlot)] = pBuilding;
    if (bHistory)
        AddHistoryEntry(new CProvinceHistoryBuilding(_pHistoryTarget, pBuilding->GetKeyword(), pBuilding->GetTag(), true,
                                                     pBuilding->IsCapitalOnly()),
                        GetGameDate());
}

void CProvince::RemoveBuilding(const CBuilding* pBuilding, bool bHistory)
{
    const int iSlot = BuildingSlot(pBuilding);
    if (iSlot < 0)
        return;
    _apBuildings[static_cast<std::size_t>(iSlot)] = nullptr;
    if (bHistory)
        AddHistoryEntry(new CProvinceHistoryBuilding(_pHistoryTarget, pBuilding->GetKeyword(), pBuilding->GetTag(), false,
                                                     pBuilding->IsCapitalOnly()),
                        GetGameDate());
}

// ---- empire

void CProvince::SetInEmpire(bool bHistory)
{
    if (bHistory)
        AddHistoryEntry(new CProvinceHistoryFlag(_pHistoryTarget, _KEYWORD_HRE_, true), GetGameDate());
    _bInEmpire = true;
    if (CGameState* pState = PeekGameState())
        pState->GetEmpire().AddProvince(_iId);
}

void CProvince::RemoveFromEmpire(bool bHistory)
{
    if (bHistory)
        AddHistoryEntry(new CProvinceHistoryFlag(_pHistoryTarget, _KEYWORD_HRE_, false), GetGameDate());
    // The empire's member flag is cleared with the empire's own reset; it has no single
    // removal yet.
    _bInEmpire = false;
}

// ---- discovery

void CProvince::Discover(const CCountryTag& tag, const CDate& date, bool bHistory, bool bMessage)
{
    // Messages and the map's display flags belong to the screen; the values are kept here.
    (void)bMessage;
    CProvince* pProvince = this;
    // Each step moves to an owner's capital the tag has not found yet, so the walk ends
    // within as many steps as there are provinces.
    for (std::size_t iStep = 0; pProvince != nullptr && iStep <= g_apProvinces.size() + 1; ++iStep)
    {
        pProvince->SetDiscoveredBy(tag, true);
        if (const CCountry* pCountry = PeekCountry(tag))
        {
            pProvince->SetDiscoveryDate(pCountry->GetTechnologyGroup(), date, false);
            pProvince->SetReligionDiscoveryDate(pCountry->GetReligion(), date, false);
        }
        if (bHistory)
            pProvince->AddHistoryEntry(new CProvinceHistoryDiscoveredBy(pProvince->_pHistoryTarget, CString(), tag.GetText()),
                                       GetGameDate());
        CProvince* pNext = nullptr;
        if (pProvince->_owner.NamesCountry())
            if (const CCountry* pOwner = PeekCountry(pProvince->_owner))
                pNext = pOwner->GetCapitalProvince();
        if (pNext == nullptr || pNext->IsDiscoveredBy(tag))
            break;
        pProvince = pNext;
    }
}

void CProvince::Undiscover(const CCountryTag& tag)
{
    SetDiscoveredBy(tag, false);
}

void CProvince::SetDiscoveredBy(const CCountryTag& tag, bool bDiscovered)
{
    const int iIndex = tag.GetIndex();
    if (iIndex < 0)
        return;
    if (static_cast<std::size_t>(iIndex) >= _aiDiscoveredBy.size())
    {
        // A country the database got after this province was reset.
        if (iIndex >= CountryCount())
            return;
        _aiDiscoveredBy.resize(static_cast<std::size_t>(CountryCount()), 0);
    }
    _aiDiscoveredBy[static_cast<std::size_t>(iIndex)] = bDiscovered ? 1 : 0;
}

bool CProvince::IsDiscoveredBy(const CCountryTag& tag) const
{
    const int iIndex = tag.GetIndex();
    return iIndex >= 0 && static_cast<std::size_t>(iIndex) < _aiDiscoveredBy.size()
           && _aiDiscoveredBy[static_cast<std::size_t>(iIndex)] != 0;
}

CDate CProvince::GetDiscoveryDate(const CTechnologyGroup* pGroup) const
{
    if (pGroup == nullptr || pGroup->GetId() < 0 || static_cast<std::size_t>(pGroup->GetId()) >= _aDiscoveryDates.size())
        return DATE_NEVER;
    return _aDiscoveryDates[static_cast<std::size_t>(pGroup->GetId())];
}

void CProvince::SetDiscoveryDate(const CTechnologyGroup* pGroup, const CDate& date, bool bForce)
{
    if (pGroup == nullptr || pGroup->GetId() < 0 || static_cast<std::size_t>(pGroup->GetId()) >= _aDiscoveryDates.size())
        return;
    CDate& stored = _aDiscoveryDates[static_cast<std::size_t>(pGroup->GetId())];
    if (bForce || date < stored)
        stored = date;
}

CDate CProvince::GetReligionDiscoveryDate(const CReligion* pReligion) const
{
    if (pReligion == nullptr || pReligion->GetId() < 0
        || static_cast<std::size_t>(pReligion->GetId()) >= _aReligionDates.size())
        return DATE_NEVER;
    return _aReligionDates[static_cast<std::size_t>(pReligion->GetId())];
}

void CProvince::SetReligionDiscoveryDate(const CReligion* pReligion, const CDate& date, bool bForce)
{
    if (pReligion == nullptr || pReligion->GetId() < 0
        || static_cast<std::size_t>(pReligion->GetId()) >= _aReligionDates.size())
        return;
    CDate& stored = _aReligionDates[static_cast<std::size_t>(pReligion->GetId())];
    if (bForce || date < stored)
        stored = date;
}

// ---- map, units, port

int CProvince::GetFortLevel() const
{
    // The buildings' fort_level until the province keeps a modifier table.
    const int iKind = FindModifierKindIndex(_KEYWORD_FORT_LEVEL_);
    if (iKind < 0)
        return 0;
    CFixedPoint fLevel(0);
    for (const CBuilding* pBuilding : _apBuildings)
    {
        if (IsReal(pBuilding))
            fLevel += pBuilding->GetModifier(iKind);
    }
    return fLevel.ToInt();
}

void CProvince::AddUnit(CUnit* pUnit)
{
    if (pUnit == nullptr || _units.Find(pUnit) != nullptr)
        return;
    _units.AddTail(pUnit);
}

void CProvince::RemoveUnit(CUnit* pUnit)
{
    _units.Remove(_units.Find(pUnit));
    if (_pPort != nullptr)
        _pPort->GetUnits().Remove(_pPort->GetUnits().Find(pUnit));
}

bool CProvince::HasPort() const
{
    return _pPort != nullptr && _owner.NamesCountry();
}

void CProvince::SetPort(CPort* pPort)
{
    if (pPort == _pPort)
        return;
    delete _pPort;
    _pPort = pPort;
}

CFixedPoint CProvince::GetGoodsOutput() const
{
    if (IsCity())
        return CFixedPoint(1) + std::min(CFixedPoint(1), (_fCitySize - CITY_THRESHOLD) / CFixedPoint(200000));
    if (IsColony())
        return std::min(CFixedPoint(1), CFixedPoint(GetCitySizeLevel()) * CFixedPoint::FromRaw(100));
    return CFixedPoint(1);
}

// ---- modifiers and derived values

CProvinceModifiers& CProvince::GetModifiers() const
{
    if (!_pModifiers)
    {
        _pModifiers = std::make_unique<CProvinceModifiers>(const_cast<CProvince*>(this));
        _pModifiers->SetProvinceName(GetName());
    }
    return *_pModifiers;
}

CFixedPoint CProvince::CalcTaxIncome() const
{
    const CModifierHolder& table = GetModifiers();
    CFixedPoint fFactor = table.GetModifier(FindModifierKindIndex(_KEYWORD_LOCAL_TAX_MODIFIER_));
    if (const CCountry* pController = _controller.NamesCountry() ? PeekCountry(_controller) : nullptr)
    {
        fFactor += pController->GetModifierTotal(FindModifierKindIndex(_KEYWORD_GLOBAL_TAX_MODIFIER_));
        // Overseas: the group of the owner's capital differs (groups come with the map's
        // province groups; until then every province is at home).
        const CCountry* pOwner = _owner.NamesCountry() ? PeekCountry(_owner) : nullptr;
        const CProvince* pCapital = pOwner != nullptr ? pOwner->GetCapitalProvince() : nullptr;
        if (pCapital != nullptr && pCapital->GetProvinceGroup() != GetProvinceGroup())
            fFactor += pController->GetModifierTotal(FindModifierKindIndex(_KEYWORD_OVERSEAS_INCOME_));
    }
    if (fFactor < CFixedPoint(0))
        return CFixedPoint(0);
    return (_fBaseTax + table.GetModifier(FindModifierKindIndex(_KEYWORD_TAX_INCOME_))) * fFactor;
}

CFixedPoint CProvince::CalcManpower() const
{
    const CModifierHolder& table = GetModifiers();
    // The goods output is the population factor.
    const CFixedPoint fBase = _fManpower * (GetGoodsOutput() / CFixedPoint(8))
                              + table.GetModifier(FindModifierKindIndex(_KEYWORD_LOCAL_MANPOWER_));
    CFixedPoint fFactor = CFixedPoint(1) + table.GetModifier(FindModifierKindIndex(_KEYWORD_LOCAL_MANPOWER_MODIFIER_));
    if (const CCountry* pOwner = _owner.NamesCountry() ? PeekCountry(_owner) : nullptr)
        fFactor += pOwner->GetModifierTotal(FindModifierKindIndex(_KEYWORD_GLOBAL_MANPOWER_MODIFIER_));
    if (fFactor < CFixedPoint(0))
        fFactor = CFixedPoint(0);
    return std::max(fBase * fFactor, CFixedPoint(0));
}

int CProvince::GetStrategicValue() const
{
    const CCountry* pOwner = _owner.NamesCountry() ? PeekCountry(_owner) : nullptr;
    int iValue = pOwner != nullptr && pOwner->GetCapital() == _iId ? 6 : 1;
    if (_pTemplate == nullptr)
        return iValue;
    bool bLandNeighbour = false;
    for (int i = 0; i < _pTemplate->GetAdjacencyCount(); ++i)
    {
        if (_pTemplate->GetAdjacency(i)._iKind == 3)
            continue;
        const int iNeighbour = _pTemplate->GetNeighbour(i);
        if (iNeighbour <= 0 || iNeighbour >= static_cast<int>(g_apProvinces.size()))
            continue;
        const CProvince* pNeighbour = g_apProvinces[static_cast<std::size_t>(iNeighbour)];
        if (!pNeighbour->IsLand())
            continue;
        bLandNeighbour = true;
        if (pNeighbour->_owner.NamesCountry() && pNeighbour->_owner.GetIndex() != _owner.GetIndex())
            ++iValue;
    }
    return bLandNeighbour ? iValue : iValue + 1;
}

const CValuationCountry* CProvince::GetOwner() const
{
    const CCountryDatabase* pDatabase = PeekCountryDatabase();
    if (pDatabase == nullptr || pDatabase->GetCount() == 0)
        return nullptr;
    const int iIndex = _owner.GetIndex() > 0 && _owner.GetIndex() < pDatabase->GetCount() ? _owner.GetIndex() : 0;
    return pDatabase->Get(iIndex);
}

// ---- history

void CProvince::SetHistoryTarget(CProvinceHistoryTarget* pTarget)
{
    if (pTarget == _pHistoryTarget && _pHistory)
        return;
    // Entries point at their target: a new target needs a new root.
    _pHistory.reset();
    _pHistoryTarget = pTarget;
}

CProvinceHistoryBlock* CProvince::GetHistory()
{
    if (!_pHistory)
        _pHistory = std::make_unique<CProvinceHistoryBlock>(_pHistoryTarget);
    return _pHistory.get();
}

void CProvince::AddHistoryEntry(CTargetHistory* pEntry, const CDate& date)
{
    CProvinceHistory* pBlock = new CProvinceHistory(_pHistoryTarget);
    pBlock->SetDate(date);
    pBlock->AddEntry(pEntry);
    CProvinceHistoryBlock* pRoot = GetHistory();
    pRoot->SetDate(date);
    pRoot->AddEntry(pBlock);
}

void CProvince::AddNumberEntry(std::uint32_t iType, CFixedPoint fValue)
{
    AddHistoryEntry(new CProvinceHistoryNumber(_pHistoryTarget, iType, static_cast<float>(fValue.ToDouble())), GetGameDate());
}

bool CProvince::HasHistory() const
{
    return _pHistory && _pHistory->HasChildren();
}

// ---- save block

void CProvince::WriteMembers(CPersistentWriter& writer) const
{
    // An empty block under "flags" until provinces carry flags.
    writer.WriteKey(_KEYWORD_FLAGS_);
    writer.WriteTokenKind(_TOKEN_OPEN_BRACE_);
    writer.WriteTokenKind(_TOKEN_CLOSE_BRACE_);
    writer.WriteTokenKind(_TOKEN_NEWLINE_);
    if (_owner.NamesCountry())
        writer.WriteString(_KEYWORD_OWNER_, _owner.GetText());
    if (_controller.NamesCountry())
        writer.WriteString(_KEYWORD_CONTROLLER_, _controller.GetText());
    for (const CCountryTag& core : _aCores)
        writer.WriteString(_KEYWORD_CORE_, core.GetText());
    if (IsReal(_pCulture))
        writer.WriteKeyword(_KEYWORD_CULTURE_, _pCulture->GetKeyword());
    if (IsReal(_pReligion))
        writer.WriteKeyword(_KEYWORD_RELIGION_, _pReligion->GetKeyword());
    if (!_sCapital.IsEmpty())
        writer.WriteString(_KEYWORD_CAPITAL_, _sCapital);
    if (_fCitySize != CFixedPoint(0))
        writer.WriteFixedPoint(_KEYWORD_CITYSIZE_, _fCitySize);
    if (_fGarrison != CFixedPoint(0))
        writer.WriteFixedPoint(_KEYWORD_GARRISON_, _fGarrison);
    if (_fBaseTax != CFixedPoint(0))
        writer.WriteFixedPoint(_KEYWORD_BASE_TAX_, _fBaseTax);
    if (_fManpower != CFixedPoint(0))
        writer.WriteFixedPoint(_KEYWORD_MANPOWER_, _fManpower);
    if (_fRevoltRisk != CFixedPoint(0))
        writer.WriteFixedPoint(_KEYWORD_REVOLT_RISK_, _fRevoltRisk);
    if (_bInEmpire)
        writer.WriteKeyword(_KEYWORD_HRE_, _KEYWORD_YES_);
    if (IsReal(_pTradeGoods))
        writer.WriteKeyword(_KEYWORD_TRADE_GOODS_, _pTradeGoods->GetKeyword());
    for (const CBuilding* pBuilding : GetBuildingDatabase()->GetList())
    {
        if (HasBuilding(pBuilding))
            writer.WriteKeyword(pBuilding->GetKeyword(), _KEYWORD_YES_);
    }
    if (HasHistory())
        writer.WriteObject(_KEYWORD_HISTORY_, *_pHistory);
    if (!_aDiscoveryDates.empty())
        WriteDateList(writer, _KEYWORD_DISCOVERY_DATES_, _aDiscoveryDates);
    if (!_aReligionDates.empty())
        WriteDateList(writer, _KEYWORD_DISCOVERY_RELIGION_DATES_, _aReligionDates);
    writer.WriteKey(_KEYWORD_DISCOVERED_BY_);
    writer.WriteTokenKind(_TOKEN_OPEN_BRACE_);
    if (const CCountryDatabase* pCountries = PeekCountryDatabase())
    {
        for (std::size_t i = 0; i < _aiDiscoveredBy.size(); ++i)
        {
            if (_aiDiscoveredBy[i] != 0 && static_cast<int>(i) < pCountries->GetCount())
            {
                const CString sTag = pCountries->GetTag(static_cast<int>(i)).GetText();
                writer.WriteToken(CToken(_TOKEN_STRING_, writer.IsBinary() ? sTag : sTag + " "));
            }
        }
    }
    writer.WriteTokenKind(_TOKEN_CLOSE_BRACE_);
    writer.WriteTokenKind(_TOKEN_NEWLINE_);
    if (_fNativeSize != CFixedPoint(0))
    {
        writer.WriteFixedPoint(_KEYWORD_NATIVE_SIZE_, _fNativeSize);
        writer.WriteInt(_KEYWORD_NATIVE_HOSTILENESS_, _iNativeHostileness);
        writer.WriteInt(_KEYWORD_NATIVE_FEROCITY_, _iNativeFerocity);
    }
    if (IsLooted())
    {
        writer.WriteString(_KEYWORD_LOOTED_, _looted.ToString());
    }
    if (_iWinter > 0)
        writer.WriteInt(_KEYWORD_WINTER_, _iWinter);
    // Timed modifiers and constructions write their own blocks once provinces keep them.
}

bool CProvince::IsLooted() const
{
    // The default date means never looted, also while the game's date is still near it.
    if (_looted == CDate())
        return false;
    return CDate::FromTotalDays(GetGameDate().GetTotalDays() - LOOTED_DAYS) < _looted;
}

CCountryTag CProvince::ReadTag(CPersistentReader& reader) const
{
    CString sText;
    if (!reader.ReadString(sText))
        return CCountryTag();
    return LookUpTag(sText);
}

CCountryTag CProvince::LookUpTag(const CString& sText) const
{
    const CCountryDatabase* pCountries = PeekCountryDatabase();
    const CCountryTag tag = pCountries != nullptr && sText.Length() == 3 ? pCountries->FindTag(sText) : CCountryTag();
    if (tag.IsNull() && sText != "---")
        CLogStream("province", __LINE__, _LOG_ERROR_) << "Unknown country tag '" << sText << "' in province "
                                                      << _iId << "; read as ---" << std::endl;
    return tag;
}

void CProvince::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    CString sText;
    if (iKey == _KEYWORD_BASE_TAX_)
        reader.ReadFixedPoint(_fBaseTax);
    else if (iKey == _KEYWORD_MANPOWER_)
        reader.ReadFixedPoint(_fManpower);
    else if (iKey == _KEYWORD_CITYSIZE_)
        reader.ReadFixedPoint(_fCitySize);
    else if (iKey == _KEYWORD_REVOLT_RISK_)
        reader.ReadFixedPoint(_fRevoltRisk);
    else if (iKey == _KEYWORD_GARRISON_)
        reader.ReadFixedPoint(_fGarrison);
    else if (iKey == _KEYWORD_CULTURE_)
    {
        if (reader.ReadString(sText))
            if (CCulture* pCulture = GetCultureDatabase()->Find(sText))
                SetCulture(pCulture, false);
    }
    else if (iKey == _KEYWORD_RELIGION_)
    {
        if (reader.ReadString(sText))
            if (CReligion* pReligion = GetReligionDatabase()->Find(sText))
                SetReligion(pReligion, false);
    }
    else if (iKey == _KEYWORD_TRADE_GOODS_)
    {
        if (reader.ReadString(sText))
            if (CTradeGoods* pGoods = GetTradeGoodsDatabase()->Find(sText))
                SetTradeGoods(pGoods, false);
    }
    else if (iKey == _KEYWORD_OWNER_)
        SetOwner(ReadTag(reader), CDate(), false, false);
    else if (iKey == _KEYWORD_CONTROLLER_)
        SetController(ReadTag(reader), CDate(), false);
    else if (iKey == _KEYWORD_CORE_)
    {
        // A core of no country would be written back as "---" for ever.
        const CCountryTag tag = ReadTag(reader);
        if (!tag.IsNull())
            AddCore(tag, false);
    }
    else if (iKey == _KEYWORD_CAPITAL_)
    {
        if (reader.ReadString(sText))
            _sCapital = sText;
    }
    else if (iKey == _KEYWORD_HRE_)
    {
        if (IsYes(reader))
            SetInEmpire(false);
    }
    else if (iKey == _KEYWORD_HISTORY_)
        reader.ReadObject(*GetHistory());
    else if (iKey == _KEYWORD_FLAGS_)
        reader.SkipValue();
    else if (iKey == _KEYWORD_DISCOVERY_DATES_)
        ReadDateList(reader, _aDiscoveryDates);
    else if (iKey == _KEYWORD_DISCOVERY_RELIGION_DATES_)
        ReadDateList(reader, _aReligionDates);
    else if (iKey == _KEYWORD_DISCOVERED_BY_)
    {
        std::vector<CString> asTags;
        ReadNameBlock(reader, asTags);
        for (const CString& sTag : asTags)
        {
            const CCountryTag tag = LookUpTag(sTag);
            if (!tag.IsNull())
                SetDiscoveredBy(tag, true);
        }
    }
    else if (iKey == _KEYWORD_NATIVE_SIZE_)
    {
        // Stored as the whole number.
        CFixedPoint fSize;
        if (reader.ReadFixedPoint(fSize))
            _fNativeSize = CFixedPoint(fSize.ToInt());
    }
    else if (iKey == _KEYWORD_NATIVE_FEROCITY_)
        reader.ReadInt(_iNativeFerocity);
    else if (iKey == _KEYWORD_NATIVE_HOSTILENESS_)
        reader.ReadInt(_iNativeHostileness);
    else if (iKey == _KEYWORD_WINTER_)
    {
        // Levels 0 (none) to 3 (severe).
        if (reader.ReadInt(_iWinter))
            _iWinter = std::clamp(_iWinter, 0, 3);
    }
    else if (iKey == _KEYWORD_LOOTED_)
        ReadDateValue(reader, _looted);
    else if (iKey == _KEYWORD_LAST_CONTROL_CHANGE_)
    {
        CDate dropped;
        ReadDateValue(reader, dropped);
    }
    else if (CBuilding* pBuilding = GetBuildingDatabase()->Find(reader.GetKey().GetText()))
    {
        if (IsYes(reader))
            AddBuilding(pBuilding, false);
        else
            RemoveBuilding(pBuilding, false);
    }
    else
        reader.SkipValue();
}

// ---- the list

const std::vector<CProvince*>& GetProvinceList()
{
    return g_apProvinces;
}

CProvince* FindSavedProvince(std::int32_t iId)
{
    if (iId == 0)
        return nullptr;
    if (iId < 0 || static_cast<std::size_t>(iId) >= g_apProvinces.size())
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Province " << iId << " referenced but does not exist" << std::endl;
        return nullptr;
    }
    return g_apProvinces[static_cast<std::size_t>(iId)];
}

void CreateProvinceList(int iCount)
{
    ReleaseProvinceList();
    for (int i = 0; i < iCount; ++i)
        g_apProvinces.push_back(new CProvince(i));
}

void CreateProvinceList(CMapLogic& map)
{
    ReleaseProvinceList();
    for (int i = 0; i < map.GetNumProvinces(); ++i)
    {
        CProvince* pProvince = new CProvince(i);
        CProvinceTemplate* pTemplate = map.GetProvinceTemplate(i);
        pProvince->SetTemplate(pTemplate);
        pProvince->SetContinent(map.GetContinentOf(i));
        // Only land opens onto a sea zone; a mod's positions file may name anything.
        if (pTemplate != nullptr && pTemplate->IsLand() && pTemplate->_iSeaZone > 0
            && pTemplate->_iSeaZone < map.GetNumProvinces() && !map.GetProvinceTemplate(pTemplate->_iSeaZone)->IsLand())
            pProvince->SetPort(new CPort(pProvince, pTemplate->_iSeaZone));
        g_apProvinces.push_back(pProvince);
    }
}

void ReleaseProvinceList()
{
    for (CProvince* pProvince : g_apProvinces)
        delete pProvince;
    g_apProvinces.clear();
}

// ---- the spread of discovery

void CProvince::SpreadDiscovery(bool bSilent)
{
    // The screen's list of newly revealed provinces does not exist yet.
    (void)bSilent;
    const CGameState* pState = PeekGameState();
    if (pState == nullptr)
        return;
    const CDate today = pState->GetDate();
    // Index 0 is the null country.
    for (int i = 1; i < pState->GetCountryCount(); ++i)
    {
        const CCountry* pCountry = pState->GetCountry(i);
        if (pCountry == nullptr || !pCountry->Exists())
            continue;
        const CCountryTag tag = pCountry->GetTag();
        if (IsDiscoveredBy(tag))
            continue;
        const CTechnologyGroup* pGroup = pCountry->GetTechnologyGroup();
        const CReligion* pReligion = pCountry->GetReligion();
        bool bFound = false;
        // Unknown dates stay far beyond any game date, so nothing spreads from them.
        CDate byGroup = GetDiscoveryDate(pGroup);
        if (byGroup < DATE_NEVER)
        {
            byGroup.AddYears(50);
            if (!(today < byGroup))
            {
                bFound = true;
                if (byGroup.GetYear() > 100)
                    SetReligionDiscoveryDate(pReligion, byGroup, false);
            }
        }
        if (IsReal(pReligion) && !pReligion->MayAnnex())
        {
            CDate byReligion = GetReligionDiscoveryDate(pReligion);
            if (byReligion < DATE_NEVER)
            {
                byReligion.AddYears(100);
                if (!(today < byReligion))
                {
                    bFound = true;
                    SetDiscoveryDate(pGroup, byReligion, false);
                }
            }
        }
        if (bFound)
            Discover(tag, today, false, false);
    }
}

void SpreadDiscoveryForNewGame()
{
    const CGameState* pState = PeekGameState();
    if (pState == nullptr)
        return;
    for (int i = 0; i < pState->GetProvinceCount(); ++i)
    {
        CProvince* pProvince = pState->GetProvince(i);
        if (pProvince == nullptr)
            continue;
        for (int iPass = 0; iPass < 4; ++iPass)
            pProvince->SpreadDiscovery(true);
    }
    for (int i = 1; i < pState->GetCountryCount(); ++i)
    {
        const CCountry* pCountry = pState->GetCountry(i);
        if (pCountry == nullptr)
            continue;
        const CCountryTag tag = pCountry->GetTag();
        for (int j = 0; j < pState->GetProvinceCount(); ++j)
        {
            const CProvince* pProvince = pState->GetProvince(j);
            if (pProvince == nullptr || !pProvince->IsDiscoveredBy(tag) || !pProvince->GetOwnerTag().NamesCountry())
                continue;
            const CCountry* pOwner = PeekCountry(pProvince->GetOwnerTag());
            CProvince* pCapital = pOwner != nullptr ? pOwner->GetCapitalProvince() : nullptr;
            if (pCapital != nullptr && !pCapital->IsDiscoveredBy(tag))
                pCapital->Discover(tag, pState->GetDate(), false, false);
        }
    }
}
