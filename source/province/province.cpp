// The province record: construction and reset, the simple setters, the save block, the
// province's own history, and the province list of the program run.
#include "province/province.h"
#include "foundation/prefetch.h"
#include "province/provincegroup.h"

#include "country/country.h"
#include "country/datestatement.h"
#include "database/building.h"
#include "database/buildingdatabase.h"
#include "database/countrydatabase.h"
#include "database/culture.h"
#include "database/culturedatabase.h"
#include "database/databasekey.h"
#include "database/gamelogchannel.h"
#include "database/nativetype.h"
#include "database/nativetypedatabase.h"
#include "database/provincemodifiers.h"
#include "database/realobject.h"
#include "database/religion.h"
#include "database/religiondatabase.h"
#include "database/staticmodifierdatabase.h"
#include "database/technologydatabase.h"
#include "database/technologygroup.h"
#include "database/timedmodifier.h"
#include "database/tradegoods.h"
#include "database/tradegoodsdatabase.h"
#include "foundation/keywords.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/savevalue.h"
#include "gamestate/gameidler.h"
#include "gamestate/gamestate.h"
#include "history/provincehistory.h"
#include "history/provincehistoryentries.h"
#include "history/provincehistorytarget.h"
#include "map/map.h"
#include "map/provincetemplate.h"
#include "province/construction.h"
#include "province/port.h"

#include <algorithm>
#include <cstring>
#include <ostream>

namespace
{
    // Owns the provinces. The index is used as the province id by FindSavedProvince and
    // GetStrategicValue, so the order must not change once the list is filled.
    std::vector<CProvince*> g_apProvinces;

    constexpr int LOOTED_DAYS = 180;

    // Turns a negative count into 0, so that the casts to std::size_t in Reset cannot ask for an
    // enormous table.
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

    // Peeks at the database because a province can be made before the countries are loaded; the
    // discovery table then stays empty until a later Reset.
    int CountryCount()
    {
        const CCountryDatabase* pDatabase = PeekCountryDatabase();
        return pDatabase != nullptr ? CountOf(pDatabase->GetCount()) : 0;
    }

    // A braced list of words, each followed by a blank in the text form (tokens need none).
    void BeginWordList(CPersistentWriter& writer, std::uint32_t iKey)
    {
        writer.WriteKey(iKey);
        writer.WriteTokenKind(_TOKEN_OPEN_BRACE_);
    }

    void EndWordList(CPersistentWriter& writer)
    {
        writer.WriteTokenKind(_TOKEN_CLOSE_BRACE_);
        writer.WriteTokenKind(_TOKEN_NEWLINE_);
    }

    // The binary words of date lists written last, with the dates they are made from: many
    // provinces hold the same list, and a list's words depend on its dates alone.
    struct SKeptDateList
    {
        std::vector<std::int64_t> aiRaw;
        std::vector<std::uint8_t> aBytes;
    };
    constexpr int KEPT_DATE_LIST_BITS = 10;
    // 2 to the power of 10 gives 1024 slots for each thread, and since no slot is shared between
    // threads, none needs a lock.
    thread_local SKeptDateList t_aKeptDateLists[std::size_t{1} << KEPT_DATE_LIST_BITS];

    // The hash picks one slot, and a list that differs from the one kept there overwrites it. The
    // reference returned points into that slot, so it must be used before the next call on the
    // same thread.
    const std::vector<std::uint8_t>& DateListBytes(const std::vector<CDate>& aDates)
    {
        std::uint64_t iHash = aDates.size();
        for (const CDate& date : aDates)
            iHash = (iHash ^ static_cast<std::uint64_t>(date.GetRaw())) * 0x9e3779b97f4a7c15ull;
        // The shift by 64 - 10 = 54 leaves the top ten bits, a slot from 0 to 1023. The top bits
        // are taken because a multiplication carries its mixing upwards and leaves the low bits
        // poorly mixed.
        SKeptDateList& kept = t_aKeptDateLists[iHash >> (64 - KEPT_DATE_LIST_BITS)];
        // The hash only finds the slot. Two different lists can share one, so the raw dates are
        // compared in full; a slot not used yet matches only an empty list, whose words are empty
        // as well.
        bool bSame = kept.aiRaw.size() == aDates.size();
        for (std::size_t i = 0; bSame && i < aDates.size(); ++i)
            bSame = kept.aiRaw[i] == aDates[i].GetRaw();
        if (!bSame)
        {
            kept.aiRaw.clear();
            kept.aBytes.clear();
            for (const CDate& date : aDates)
            {
                kept.aiRaw.push_back(date.GetRaw());
                const SDateText text = GetDateText(date);
                CPersistentWriter::EncodeWordValue(text._pText, text._iLength, kept.aBytes);
            }
        }
        return kept.aBytes;
    }

    // The binary words WriteDateList gives for the dates, added to aBytes.
    void EncodeDateList(const std::vector<CDate>& aDates, std::vector<std::uint8_t>& aBytes)
    {
        // Appends to what aBytes already holds, so a caller that wants only these dates clears it
        // first, as WriteMembers does.
        for (const CDate& date : aDates)
        {
            const SDateText text = GetDateText(date);
            CPersistentWriter::EncodeWordValue(text._pText, text._iLength, aBytes);
        }
    }

    // WriteDateList's binary bytes, of the words kept.
    void WriteKeptDateList(CPersistentWriter& writer, std::uint32_t iKey, const std::vector<std::uint8_t>& aBytes)
    {
        BeginWordList(writer, iKey);
        writer.WriteEncodedValues(aBytes);
        EndWordList(writer);
    }

    void WriteDateList(CPersistentWriter& writer, std::uint32_t iKey, const std::vector<CDate>& aDates)
    {
        BeginWordList(writer, iKey);
        // Binary output goes through the thread's kept lists, while text output writes each date
        // as a word.
        if (writer.IsBinary())
            writer.WriteEncodedValues(DateListBytes(aDates));
        else
        {
            for (const CDate& date : aDates)
                WriteDateWord(writer, date);
        }
        EndWordList(writer);
    }

    // A tag's letters as its GetText holds them: up to the first zero.
    std::size_t LettersLength(const char* pLetters)
    {
        // Looks at no byte behind the first zero: the letters A, B, zero give 2, and three letters
        // without a zero give 3.
        return pLetters[0] == '\0' ? 0 : pLetters[1] == '\0' ? 1 : pLetters[2] == '\0' ? 2 : 3;
    }

    // fLetters(pLetters, iLength) for the tag of each country that discovered the province,
    // in index order.
    template <typename F>
    void ForEachDiscoverer(const std::vector<std::uint8_t>& aiDiscoveredBy, const CCountryDatabase& countries, F&& fLetters)
    {
        // Most countries have not discovered a province: eight flags are passed at once.
        const std::uint8_t* piFlags = aiDiscoveredBy.data();
        // The flag table keeps the size it got at the last Reset, while the database may hold
        // another count by now; the smaller of the two keeps both lookups in range.
        const std::size_t iCount = std::min(aiDiscoveredBy.size(), static_cast<std::size_t>(CountOf(countries.GetCount())));
        for (std::size_t i = 0; i < iCount;)
        {
            std::uint64_t iEight = 0;
            // With 20 countries the last four, 16 to 19, can only be looked at one by one if the
            // walk stands at 16. After a block that is not all zero the walk moves on by a single
            // flag and tests the eight from there, so blocks may overlap and start at any address,
            // which is why memcpy is used to read them.
            if (i + sizeof(iEight) <= iCount)
            {
                std::memcpy(&iEight, piFlags + i, sizeof(iEight));
                if (iEight == 0)
                {
                    i += sizeof(iEight);
                    continue;
                }
            }
            if (piFlags[i] != 0)
            {
                const CCountryTag tag = countries.GetTag(static_cast<int>(i));
                fLetters(tag.GetLetters(), LettersLength(tag.GetLetters()));
            }
            ++i;
        }
    }

    void WriteTagString(CPersistentWriter& writer, std::uint32_t iKey, const CCountryTag& tag)
    {
        writer.WriteString(iKey, tag.GetLetters(), LettersLength(tag.GetLetters()));
    }

    // Nothing but the exact text "yes" counts; other values are taken as no.
    bool IsYes(CPersistentReader& reader)
    {
        return reader.GetValue().GetText() == "yes";
    }

    // Another kind of construction that is to be saved must be named here too, or HandleToken
    // takes its key for a building's name and skips the block.
    bool IsConstructionKey(std::uint32_t iKey)
    {
        return iKey == _KEYWORD_COLONY_CONSTRUCTION_ || iKey == _KEYWORD_BUILDING_CONSTRUCTION_
               || iKey == _KEYWORD_MILITARY_CONSTRUCTION_ || iKey == _KEYWORD_MISSIONARY_CONSTRUCTION_;
    }
}

// The body calls Reset, which reads _pReligion, _pPort and _pTemplate. They need their null values
// from this list first, or Reset would work on pointers that were never set.
CProvince::CProvince(int iId)
    : _iId(iId), _pTemplate(nullptr), _pListener(nullptr), _modifiers(this), _pCenterOfTrade(nullptr),
      _pProvinceGroup(nullptr), _bInEmpire(false), _pCulture(nullptr), _pReligion(nullptr), _pTradeGoods(nullptr),
      _pPort(nullptr), _pContinent(nullptr), _iWinter(0), _pWinterModifier(nullptr), _iNativeFerocity(0),
      _iNativeHostileness(0), _bBlockaded(false), _bLoadedBlockade(false), _bFogOfWar(false), _pHistoryTarget(nullptr)
{
    if (const CMapLogic* pMap = GetMapLogic())
    {
        // An id outside the map leaves the template null; GetName then gives the id as text.
        if (iId >= 0 && iId < pMap->GetNumProvinces())
            _pTemplate = pMap->GetProvinceTemplate(iId);
    }
    MoveTemplateStamp();
    Reset();
}

// The constructor delegated to finds a template by id in the current map logic. The one handed in
// then replaces it, and Reset runs a second time so that this template's game data is cleared as
// well. A null template gives the province id 0.
CProvince::CProvince(CProvinceTemplate* pTemplate) : CProvince(pTemplate != nullptr ? pTemplate->GetId() : 0)
{
    _pTemplate = pTemplate;
    MoveTemplateStamp();
    Reset();
}

CProvince::~CProvince()
{
    DeleteOwnedLists();
    delete _pPort;
    MoveBlockadeStamp();
}

// Both lists hold plain pointers and own what they point at, so the objects are deleted before the
// lists are cleared. Reset and the destructor both call this; a second call finds nothing left to
// delete.
void CProvince::DeleteOwnedLists()
{
    for (CTimedModifier* pModifier : _timedModifiers)
        delete pModifier;
    _timedModifiers.Clear();
    for (CConstruction* pConstruction : _constructions)
        delete pConstruction;
    _constructions.Clear();
}

// Empties the province for a new game or a load but keeps its id, template, port, listener,
// continent and history target. A member added to the class needs its starting value here as well,
// or it carries over from the game before.
void CProvince::Reset()
{
    _iWinter = 0;
    _pWinterModifier = nullptr;
    _flags.Clear();
    _pProvinceGroup = nullptr;
    // The root is kept and only its children go, since it still belongs to the same history
    // target.
    if (_pHistory)
        _pHistory->DeleteChildren();
    _pBattle.reset();
    _pSiege.reset();
    _fBaseTax = _fManpower = _fCitySize = _fGarrison = _fRevoltRisk = CFixedPoint(0);
    _owner = CCountryTag();
    _controller = CCountryTag();
    MoveOwnerStamp();
    MoveControlStamp();
    MoveValuesStamp();
    _pCulture = GetNullCulture();
    // Through the setter: the religion counts the province no more.
    SetReligion(GetNullReligion(), false);
    _pTradeGoods = GetNullTradeGoods();
    _sCapital = CString();
    _bInEmpire = false;
    _pCenterOfTrade = nullptr;
    _bBlockaded = false;
    _bLoadedBlockade = false;
    MoveBlockadeStamp();
    _fNativeSize = CFixedPoint(0);
    _iNativeFerocity = _iNativeHostileness = 0;
    DeleteOwnedLists();
    // One slot for each building, indexed by the building's id and null where it does not stand.
    // BuildingSlot checks ids against this size.
    _apBuildings.assign(static_cast<std::size_t>(CountOf(GetBuildingDatabase()->GetCount())), nullptr);
    _modifiers.Clear();
    _aCores.clear();
    // The units are not deleted here: the list merely lets go of them, as the port's list of
    // navies does below.
    _units.Clear();
    ForgetUnitOwners();
    if (_pPort)
        _pPort->GetNavies().Clear();
    _seaCrossings.Clear();
    _mapObjects.Clear();
    _looted = CDate();
    // The tables follow the databases loaded now, so a province made before them still
    // gets one entry per group, religion and country.
    _aDiscoveryDates.assign(static_cast<std::size_t>(TechnologyGroupCount()), DATE_NEVER);
    _aReligionDates.assign(static_cast<std::size_t>(ReligionCount()), DATE_NEVER);
    // The version must move whenever the dates do; otherwise the next binary save would write the
    // bytes kept for the old ones.
    ++_iDateListsVersion;
    _aiDiscoveredBy.assign(static_cast<std::size_t>(CountryCount()), 0);
    ++_iDiscoveredByVersion;
    NoteDiscoveryReset();
    _bFogOfWar = false;
    // The computer players' scratch is not saved: a game loaded in this process starts
    // without it, as one loaded in a fresh process does.
    _pAIHolder = nullptr;
    _fAIDefenceValue = CFixedPoint(0);
    _iAIDefenceFlags = 0;
    _iAIAssignedRegiments = 0;
    _pAIDefendingPlan = nullptr;
    if (_pTemplate != nullptr)
        _pTemplate->ClearGameData();
}

CString CProvince::GetName() const
{
    return _pTemplate != nullptr ? _pTemplate->GetName() : CString(_iId);
}

void CProvince::OnSelected(CSelection&)
{
    if (_pListener != nullptr && IsLand())
        _pListener->OnProvinceSelected(this);
}

// Goes through the game state and gives null while there is none, or for an id out of range,
// without logging. Callers have to test the result.
CProvince* CProvince::FindProvince(int iId)
{
    const CGameState* pState = PeekGameState();
    if (pState == nullptr || iId < 0 || iId >= pState->GetProvinceCount())
        return nullptr;
    return pState->GetProvince(iId);
}

CCountry* CProvince::CountryOf(const CCountryTag& tag)
{
    return tag.NamesCountry() ? PeekCountry(tag) : nullptr;
}

// The tag must name a country before the indexes are compared; otherwise an unowned province could
// match a player tag that names none either.
bool CProvince::IsLocalPlayer(const CCountryTag& tag) const
{
    const CGameState* pState = PeekGameState();
    return pState != nullptr && tag.NamesCountry() && pState->GetPlayerTag().GetIndex() == tag.GetIndex();
}

void CProvince::Notify(std::uint32_t iFlags)
{
    // A change of ownership is reported with null in place of the province. The flags are compared
    // as a whole, so ownership combined with another flag still passes this province.
    if (_pListener != nullptr)
        _pListener->NotifyChange(iFlags, iFlags == _CHANGE_OWNERSHIP_ ? nullptr : this);
}

// ---- simple values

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
    // Null is replaced by the null culture, so the tag can be read from pNew without a test.
    // SetReligion and SetTradeGoods treat null the same way.
    CCulture* pNew = pCulture != nullptr ? pCulture : GetNullCulture();
    if (bHistory)
        AddHistoryEntry(new CHistoryTextEntry(_pHistoryTarget, _KEYWORD_CULTURE_, pNew->GetTag()), GetGameDate());
    _pCulture = pNew;
}

void CProvince::SetReligion(CReligion* pReligion, bool bHistory)
{
    CReligion* pNew = pReligion != nullptr ? pReligion : GetNullReligion();
    if (bHistory)
        AddHistoryEntry(new CHistoryTextEntry(_pHistoryTarget, _KEYWORD_RELIGION_, pNew->GetTag()), GetGameDate());
    // An unchanged religion must leave the counts alone. The history entry has been added by this
    // point, so setting the same religion again is still recorded.
    if (pNew == _pReligion)
        return;
    // The religions count their provinces; the null religion counts none.
    if (IsReal(_pReligion))
        _pReligion->SetProvinceCount(std::max(_pReligion->GetProvinceCount() - 1, 0));
    if (IsReal(pNew))
        pNew->SetProvinceCount(pNew->GetProvinceCount() + 1);
    _pReligion = pNew;
    MoveValuesStamp();
}

void CProvince::SetTradeGoods(CTradeGoods* pGoods, bool bHistory)
{
    CTradeGoods* pNew = pGoods != nullptr ? pGoods : GetNullTradeGoods();
    if (bHistory)
        AddHistoryEntry(new CHistoryTextEntry(_pHistoryTarget, _KEYWORD_TRADE_GOODS_, pNew->GetTag()), GetGameDate());
    _pTradeGoods = pNew;
    MoveValuesStamp();
}

bool CProvince::HasNatives() const
{
    return _fNativeSize > CFixedPoint(0);
}

void CProvince::SetNativeSize(CFixedPoint fValue, bool bHistory)
{
    SetAtLeastZero(_fNativeSize, fValue, _KEYWORD_NATIVE_SIZE_, bHistory);
    MoveValuesStamp();
}

void CProvince::SetNativeFerocity(int iValue, bool bHistory)
{
    // Limited before it is recorded, so the history holds the value in force: -3 is stored and
    // entered as 0.
    _iNativeFerocity = std::max(iValue, 0);
    MoveValuesStamp();
    if (bHistory)
        AddHistoryEntry(new CHistoryIntegerEntry(_pHistoryTarget, _KEYWORD_NATIVE_FEROCITY_, _iNativeFerocity),
                        GetGameDate());
}

void CProvince::SetNativeHostileness(int iValue, bool bHistory)
{
    _iNativeHostileness = std::max(iValue, 0);
    MoveValuesStamp();
    if (bHistory)
        AddHistoryEntry(new CHistoryIntegerEntry(_pHistoryTarget, _KEYWORD_NATIVE_HOSTILENESS_, _iNativeHostileness),
                        GetGameDate());
}

CNativeType* CProvince::GetNativeType() const
{
    return GetNativeTypeDatabase()->GetProvinceNativeType(_iId);
}

// Gives the index into _apBuildings, or -1 for null and for an id outside the table. The table is
// sized at Reset, so a building added to the database later has no slot until the next one.
int CProvince::BuildingSlot(const CBuilding* pBuilding) const
{
    if (pBuilding == nullptr)
        return -1;
    const int iSlot = pBuilding->GetId();
    return iSlot >= 0 && iSlot < static_cast<int>(_apBuildings.size()) ? iSlot : -1;
}

// Meant for two steps: false asks for the members from _apBuildings through _pTradeGoods, then
// true asks for the slots, whose address has to be read from the vector itself. The span depends
// on _pTradeGoods being declared after _apBuildings, so moving either member changes what is
// fetched.
void CProvince::PrefetchBuildingCount(bool bSlots) const
{
    if (bSlots)
        PrefetchElements(_apBuildings);
    else
        PrefetchSpan(&_apBuildings, &_pTradeGoods + 1);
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
    MoveValuesStamp();
    // HandleToken passes false while a save is read, so loading adds no entries and does not
    // recalculate once for each building; the new slot has no effect on the modifiers until
    // Recalculate runs.
    if (!bHistory)
        return;
    AddHistoryEntry(new CProvinceHistoryBuilding(_pHistoryTarget, pBuilding->GetKeyword(), pBuilding->GetTag(), true,
                                                 pBuilding->IsCapitalOnly()),
                    GetGameDate());
    Recalculate();
}

// Does not ask whether the building stood: with bHistory set, a removal is recorded even when the
// slot was already empty.
void CProvince::RemoveBuilding(const CBuilding* pBuilding, bool bHistory)
{
    const int iSlot = BuildingSlot(pBuilding);
    if (iSlot < 0)
        return;
    _apBuildings[static_cast<std::size_t>(iSlot)] = nullptr;
    MoveValuesStamp();
    if (!bHistory)
        return;
    AddHistoryEntry(new CProvinceHistoryBuilding(_pHistoryTarget, pBuilding->GetKeyword(), pBuilding->GetTag(), false,
                                                 pBuilding->IsCapitalOnly()),
                    GetGameDate());
    Recalculate();
}

void CProvince::SetHre(bool bHistory)
{
    if (bHistory)
        AddHistoryEntry(new CProvinceHistoryFlag(_pHistoryTarget, _KEYWORD_HRE_, true), GetGameDate());
    _bInEmpire = true;
    MoveValuesStamp();
    // The empire is told by province id so that its own list agrees with the flag. Without a game
    // state only the flag changes.
    if (CGameState* pState = PeekGameState())
        pState->GetEmpire().AddProvince(_iId);
}

void CProvince::ClearHre(bool bHistory)
{
    if (bHistory)
        AddHistoryEntry(new CProvinceHistoryFlag(_pHistoryTarget, _KEYWORD_HRE_, false), GetGameDate());
    _bInEmpire = false;
    MoveValuesStamp();
    if (CGameState* pState = PeekGameState())
        pState->GetEmpire().RemoveProvince(_iId);
}

bool CProvince::IsLooted() const
{
    // The default date means never looted, also while the game's date is still near it.
    if (_looted == CDate())
        return false;
    // A province looted on day 1000 counts as looted through day 1179, where 1179 - 180 = 999 is
    // still below 1000; on day 1180 it no longer does.
    return CDate::FromTotalDays(GetGameDate().GetTotalDays() - LOOTED_DAYS) < _looted;
}

void CProvince::SetLooted()
{
    _looted = GetGameDate();
}

// ---- timed modifiers

void CProvince::AddTimedModifier(const CString& sName, int iDays)
{
    CStaticModifier* pModifier = GetStaticModifierDatabase()->Find(sName);
    if (pModifier == nullptr)
    {
        CLogStream("province", __LINE__, _LOG_ERROR_) << "Unknown modifier '" << sName << "' for province " << _iId
                                                      << "; not added" << std::endl;
        return;
    }
    // The end date is today plus iDays. A name given twice adds a second entry instead of
    // lengthening the first. The list owns the object, and DeleteOwnedLists deletes it.
    _timedModifiers.AddTail(new CTimedModifier(pModifier, CDate::FromTotalDays(GetGameDate().GetTotalDays() + iDays)));
    Recalculate();
}

bool CProvince::HasTimedModifier(const CStaticModifier* pModifier) const
{
    // Compares pointers into the static modifier database and does not look at the end date, so an
    // expired modifier still counts for as long as it is in the list.
    return _timedModifiers.FindIf([pModifier](const CTimedModifier* pTimed) { return pTimed->GetModifier() == pModifier; })
           != nullptr;
}

// ---- modifiers and derived values

int CProvince::GetStrategicValue() const
{
    const CCountry* pOwner = _owner.NamesCountry() ? PeekCountry(_owner) : nullptr;
    // A capital starts at 6 and another province at 1. Each link to land of another country adds
    // 1, and so does having no land neighbour at all: a capital with two foreign land neighbours
    // gives 6 + 2 = 8, an ordinary island 1 + 1 = 2.
    int iValue = pOwner != nullptr && pOwner->GetCapital() == _iId ? 6 : 1;
    if (_pTemplate == nullptr)
        return iValue;
    bool bLandNeighbour = false;
    for (int i = 0; i < _pTemplate->GetAdjacencyCount(); ++i)
    {
        // A link of kind 3 counts neither as a land neighbour nor as a foreign border.
        if (_pTemplate->GetAdjacency(i)._iKind == 3)
            continue;
        const int iNeighbour = _pTemplate->GetNeighbour(i);
        // Guards the index below: the list can be shorter than the map while CreateProvinceList is
        // still filling it. Id 0 is passed over as well.
        if (iNeighbour <= 0 || iNeighbour >= static_cast<int>(g_apProvinces.size()))
            continue;
        const CProvince* pNeighbour = g_apProvinces[static_cast<std::size_t>(iNeighbour)];
        if (!pNeighbour->IsLand())
            continue;
        bLandNeighbour = true;
        // Unowned land counts as a land neighbour but adds nothing to the value.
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
    // An owner index of 0 or outside the database falls back to entry 0, so an unowned province is
    // still answered from the database; only a missing or empty database gives null here.
    const int iIndex = _owner.GetIndex() > 0 && _owner.GetIndex() < pDatabase->GetCount() ? _owner.GetIndex() : 0;
    return pDatabase->Get(iIndex);
}

// ---- history

void CProvince::SetHistoryTarget(CProvinceHistoryTarget* pTarget)
{
    // Any other call throws away the whole history, so the target has to be set before entries are
    // added.
    if (pTarget == _pHistoryTarget && _pHistory)
        return;
    // Entries point at their target: a new target needs a new root.
    _pHistory.reset();
    _pHistoryTarget = pTarget;
}

// Makes the root on first use, so a province nobody has recorded anything for has none. HasHistory
// therefore tests the pointer before it asks for children.
CProvinceHistoryBlock* CProvince::GetHistory()
{
    if (!_pHistory)
        _pHistory = std::make_unique<CProvinceHistoryBlock>(_pHistoryTarget);
    return _pHistory.get();
}

// Wraps a single entry in a dated block of its own and passes that to the root. Two changes made
// on the same day are handed over as two blocks.
void CProvince::AddHistoryEntry(CTargetHistory* pEntry, const CDate& date)
{
    CProvinceHistory* pBlock = new CProvinceHistory(_pHistoryTarget);
    pBlock->SetDate(date);
    pBlock->AddEntry(pEntry);
    AddHistoryBlock(pBlock);
}

void CProvince::AddHistoryBlock(CProvinceHistory* pBlock)
{
    CProvinceHistoryBlock* pRoot = GetHistory();
    // The root dates what it takes with its own scratch date.
    pRoot->SetDate(pBlock->GetDate());
    pRoot->AddEntry(pBlock);
}

void CProvince::AddNumberEntry(std::uint32_t iType, CFixedPoint fValue)
{
    // The entry takes a float, so digits of the fixed-point value beyond a float's precision are
    // lost in the history; the province's own value is not touched.
    AddHistoryEntry(new CProvinceHistoryNumber(_pHistoryTarget, iType, static_cast<float>(fValue.ToDouble())), GetGameDate());
}

bool CProvince::HasHistory() const
{
    return _pHistory && _pHistory->HasChildren();
}

// ---- save block

void CProvince::WriteMembers(CPersistentWriter& writer) const
{
    // Many members are left out while they hold their default, so a load counts on Reset having
    // put the defaults in place. A new saved member needs a line here and a branch in HandleToken.
    writer.WriteObject(_KEYWORD_FLAGS_, _flags);
    if (_owner.NamesCountry())
        WriteTagString(writer, _KEYWORD_OWNER_, _owner);
    if (_controller.NamesCountry())
        WriteTagString(writer, _KEYWORD_CONTROLLER_, _controller);
    for (const CCountryTag& core : _aCores)
        WriteTagString(writer, _KEYWORD_CORE_, core);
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
    // Each building is written under its own keyword, in database order. HandleToken finds these
    // keys by looking them up as building names once no fixed key has matched.
    for (const CBuilding* pBuilding : GetBuildingDatabase()->GetList())
    {
        if (HasBuilding(pBuilding))
            writer.WriteKeyword(pBuilding->GetKeyword(), _KEYWORD_YES_);
    }
    if (HasHistory())
        writer.WriteObject(_KEYWORD_HISTORY_, *_pHistory);
    // An ordinary binary writer takes the words kept in the province. One that works afresh goes
    // through WriteDateList and neither reads nor fills them, and text output has no use for them.
    if (writer.IsBinary() && !writer.IsAfresh())
    {
        // The words change only with the dates.
        if (_iDateBytesVersion != _iDateListsVersion)
        {
            _aDiscoveryDateBytes.clear();
            EncodeDateList(_aDiscoveryDates, _aDiscoveryDateBytes);
            _aReligionDateBytes.clear();
            EncodeDateList(_aReligionDates, _aReligionDateBytes);
            _iDateBytesVersion = _iDateListsVersion;
        }
        if (!_aDiscoveryDates.empty())
            WriteKeptDateList(writer, _KEYWORD_DISCOVERY_DATES_, _aDiscoveryDateBytes);
        if (!_aReligionDates.empty())
            WriteKeptDateList(writer, _KEYWORD_DISCOVERY_RELIGION_DATES_, _aReligionDateBytes);
    }
    else
    {
        if (!_aDiscoveryDates.empty())
            WriteDateList(writer, _KEYWORD_DISCOVERY_DATES_, _aDiscoveryDates);
        if (!_aReligionDates.empty())
            WriteDateList(writer, _KEYWORD_DISCOVERY_RELIGION_DATES_, _aReligionDates);
    }
    // The list is written even when nobody has discovered the province; it is then an empty pair
    // of braces.
    BeginWordList(writer, _KEYWORD_DISCOVERED_BY_);
    if (const CCountryDatabase* pCountries = PeekCountryDatabase())
    {
        if (writer.IsBinary())
            writer.WriteEncodedValues(DiscoveredByBytes(*pCountries));
        else
            ForEachDiscoverer(_aiDiscoveredBy, *pCountries,
                              [&writer](const char* pLetters, std::size_t iLength) { writer.WriteWordValue(pLetters, iLength); });
    }
    EndWordList(writer);
    // Hostileness and ferocity go into the save only together with a native size. With a size of 0
    // they are dropped, and a loaded game has them at 0 from Reset.
    if (_fNativeSize != CFixedPoint(0))
    {
        writer.WriteFixedPoint(_KEYWORD_NATIVE_SIZE_, _fNativeSize);
        writer.WriteInt(_KEYWORD_NATIVE_HOSTILENESS_, _iNativeHostileness);
        writer.WriteInt(_KEYWORD_NATIVE_FEROCITY_, _iNativeFerocity);
    }
    // A looting that has run out is not written, so the loaded province has the default date,
    // which IsLooted answers in the same way.
    if (IsLooted())
    {
        const SDateText looted = GetDateText(_looted);
        writer.WriteString(_KEYWORD_LOOTED_, looted._pText, looted._iLength);
    }
    if (_iWinter > 0)
        writer.WriteInt(_KEYWORD_WINTER_, _iWinter);
    // Kept, not worked out again on loading: the flag changes only when fleets move, control
    // changes or a peace is made, so the state of the units alone may tell otherwise.
    if (_bBlockaded)
        writer.WriteKeyword(_KEYWORD_BLOCKADE_, _KEYWORD_YES_);
    for (const CTimedModifier* pModifier : _timedModifiers)
        writer.WriteObject(_KEYWORD_MODIFIER_, *pModifier);
    for (const CConstruction* pConstruction : _constructions)
    {
        // A construction whose kind has no keyword is passed over, as there would be no key to
        // read it back by.
        if (pConstruction->GetKindKeyword() != 0)
            writer.WriteObject(pConstruction->GetKindKeyword(), *pConstruction);
    }
}

// The first of several steps that warm the cache ahead of WriteMembers: the members here, the
// arrays they point to in PrefetchWriteLists, then the history's own data. Each later step reads
// pointers that an earlier one asked for, so the order matters for speed alone; what is written
// does not depend on these calls.
void CProvince::PrefetchWriteMembers() const
{
    __builtin_prefetch(&_flags);
    __builtin_prefetch(&_timedModifiers);
    __builtin_prefetch(&_looted);
    __builtin_prefetch(&_sCapital);
    __builtin_prefetch(&_fRevoltRisk);
    __builtin_prefetch(&_aCores);
    __builtin_prefetch(&_fNativeSize);
    __builtin_prefetch(&_aReligionDates);
    __builtin_prefetch(&_aReligionDateBytes);
    __builtin_prefetch(&_iDiscoveredByBytesVersion);
    __builtin_prefetch(&_pHistory);
}

void CProvince::PrefetchWriteLists() const
{
    // The buffer addresses are read from the vectors themselves, so this step gains little unless
    // PrefetchWriteMembers has gone some time before it.
    PrefetchElements(_apBuildings);
    __builtin_prefetch(_aCores.data());
    PrefetchElements(_aDiscoveryDateBytes);
    PrefetchElements(_aReligionDateBytes);
    PrefetchElements(_aDiscoveredByBytes);
    // The root's own lines (when it has a history); its kept count's, one step later.
    if (_pHistory)
        PrefetchBytes(_pHistory.get(), 128);
}

void CProvince::PrefetchWriteHistory() const
{
    if (_pHistory)
        _pHistory->PrefetchRootCache();
}

void CProvince::PrefetchWriteRecording() const
{
    if (_pHistory)
        _pHistory->PrefetchRecording();
}

// Encodes again only when the flags' version or the database's stamp of its tags has moved. Code
// that changes _aiDiscoveredBy must therefore raise _iDiscoveredByVersion, or the save would list
// the former discoverers. The reference is to a member that a later call may rewrite.
const std::vector<std::uint8_t>& CProvince::DiscoveredByBytes(const CCountryDatabase& countries) const
{
    // The words depend on the flags and the tags by index alone.
    if (_iDiscoveredByBytesVersion != _iDiscoveredByVersion || _iDiscoveredByBytesTags != countries.GetTagsStamp())
    {
        _aDiscoveredByBytes.clear();
        ForEachDiscoverer(_aiDiscoveredBy, countries, [this](const char* pLetters, std::size_t iLength) {
            CPersistentWriter::EncodeWordValue(pLetters, iLength, _aDiscoveredByBytes);
        });
        _iDiscoveredByBytesVersion = _iDiscoveredByVersion;
        _iDiscoveredByBytesTags = countries.GetTagsStamp();
    }
    return _aDiscoveredByBytes;
}

// HandleToken puts the saved flag into _bLoadedBlockade, apart from the live one, so that changes
// to the live flag during the load cannot overwrite it. The loaded flag is used up here: a second
// call without a new load would set the blockade to false.
void CProvince::RestoreLoadedBlockade()
{
    _bBlockaded = _bLoadedBlockade;
    _bLoadedBlockade = false;
    MoveBlockadeStamp();
}

CCountryTag CProvince::ReadTag(CPersistentReader& reader) const
{
    CString sText;
    // A failed read gives the null tag without going through LookUpTag, and so without its
    // message.
    if (!reader.ReadString(sText))
        return CCountryTag();
    return LookUpTag(sText);
}

CCountryTag CProvince::LookUpTag(const CString& sText) const
{
    const CCountryDatabase* pCountries = PeekCountryDatabase();
    // Only text of exactly three characters is looked up, so "AB" and "ABCD" are logged and read
    // as no country. The text "---" stands for no country by itself and passes without a message.
    const CCountryTag tag = pCountries != nullptr && sText.Length() == 3 ? pCountries->FindTag(sText) : CCountryTag();
    if (tag.IsNull() && sText != "---")
        CLogStream("province", __LINE__, _LOG_ERROR_) << "Unknown country tag '" << sText << "' in province "
                                                      << _iId << "; read as ---" << std::endl;
    return tag;
}

void CProvince::ReadDateList(CPersistentReader& reader, std::vector<CDate>& aDates, const char* pKey) const
{
    // Dates by position: one per technology group or religion; more are dropped.
    std::vector<CString> asDates;
    ReadNameBlock(reader, asDates);
    // With three entries, a list of two dates sets the first two and leaves the third as it was,
    // which is DATE_NEVER straight after Reset; a list of four loses its fourth date.
    for (std::size_t i = 0; i < asDates.size() && i < aDates.size(); ++i)
    {
        CDate date;
        date.SetFromText(asDates[i]);
        aDates[i] = date;
    }
    // A save lists one date an entry; a list of another length is damaged.
    if (asDates.size() != aDates.size())
        CLogStream("province", __LINE__, _LOG_ERROR_)
            << reader.GetFileName() << " line " << reader.GetLineNumber() << ": province " << _iId << " lists "
            << asDates.size() << " dates under " << pKey << " for " << aDates.size() << " entries; "
            << (asDates.size() > aDates.size() ? "the rest are dropped" : "the others keep their dates") << std::endl;
}

// Reads the value of one key of the saved block. Setters are called without history, because the
// saved history comes under its own key and would otherwise gain entries dated by the load. Owner,
// controller, religion and cores go through their methods rather than straight into the members,
// so that whatever those methods keep in step is kept in step here too.
void CProvince::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    // A save's values are read past the setters.
    MoveValuesStamp();
    CString sText;
    if (iKey == _KEYWORD_BASE_TAX_)
        reader.ReadFixedPoint(_fBaseTax);
    else if (iKey == _KEYWORD_MANPOWER_)
        ReadSaveFixedPoint(reader, _fManpower, CFixedPoint(0), HighestSaveFixedPoint());
    else if (iKey == _KEYWORD_CITYSIZE_)
        ReadSaveFixedPoint(reader, _fCitySize, CFixedPoint(0), HighestSaveFixedPoint());
    else if (iKey == _KEYWORD_REVOLT_RISK_)
        reader.ReadFixedPoint(_fRevoltRisk);
    else if (iKey == _KEYWORD_GARRISON_)
        reader.ReadFixedPoint(_fGarrison);
    else if (iKey == _KEYWORD_CULTURE_)
    {
        // A name the database does not find leaves the present culture standing instead of setting
        // the null one; religion and trade goods behave the same way.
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
        // The null tag covers both "---" and names LookUpTag did not know, so neither becomes a
        // core.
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
            SetHre(false);
    }
    else if (iKey == _KEYWORD_HISTORY_)
        reader.ReadObject(*GetHistory());
    else if (iKey == _KEYWORD_FLAGS_)
    {
        // A value that is not a block cannot be read as an object and is skipped, leaving the
        // flags as they are.
        if (reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
            reader.ReadObject(_flags);
        else
            reader.SkipValue();
    }
    else if (iKey == _KEYWORD_DISCOVERY_DATES_)
    {
        ReadDateList(reader, _aDiscoveryDates, "discovery_dates");
        ++_iDateListsVersion;
    }
    else if (iKey == _KEYWORD_DISCOVERY_RELIGION_DATES_)
    {
        ReadDateList(reader, _aReligionDates, "discovery_religion_dates");
        ++_iDateListsVersion;
    }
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
        // Written as a fixed-point number: read back the same, never below none.
        ReadSaveFixedPoint(reader, _fNativeSize, CFixedPoint(0), HighestSaveFixedPoint());
    else if (iKey == _KEYWORD_NATIVE_FEROCITY_)
        reader.ReadInt(_iNativeFerocity);
    else if (iKey == _KEYWORD_NATIVE_HOSTILENESS_)
        reader.ReadInt(_iNativeHostileness);
    else if (iKey == _KEYWORD_BLOCKADE_)
        reader.ReadBool(_bLoadedBlockade);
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
        // The key is accepted and its date read, but the result goes into a local and is stored
        // nowhere.
        CDate dropped;
        ReadDateValue(reader, dropped);
    }
    else if (iKey == _KEYWORD_MODIFIER_)
    {
        if (!reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
        {
            reader.SkipValue();
            return;
        }
        // Owned by this branch until AddTail hands it to the list, so the early return below has
        // to delete it.
        CTimedModifier* pModifier = new CTimedModifier;
        reader.ReadObject(*pModifier);
        // A timed modifier stands for a static modifier; one of an unknown name is none.
        if (pModifier->GetModifier() == nullptr)
        {
            CLogStream("province", __LINE__, _LOG_ERROR_) << "Province " << _iId
                                                          << " names a timed modifier the static modifiers lack; dropped"
                                                          << std::endl;
            delete pModifier;
            return;
        }
        // The saved game held it until the next recalculation, even when it had expired.
        pModifier->KeepThrough(GetGameDate());
        _timedModifiers.AddTail(pModifier);
    }
    else if (IsConstructionKey(iKey))
    {
        if (!reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
        {
            reader.SkipValue();
            return;
        }
        // The key chooses the kind of object, which then reads its own members. Judging it must
        // wait until the whole block has been read. A sound one goes to the province, and a
        // refused one is deleted here because nothing else holds it.
        CConstruction* pConstruction = CConstruction::Create(iKey);
        reader.ReadObject(*pConstruction);
        if (pConstruction->IsSoundAfterReading(reader))
            AddConstruction(pConstruction);
        else
            delete pConstruction;
    }
    else if (CBuilding* pBuilding = GetBuildingDatabase()->Find(reader.GetKey().GetText()))
    {
        // A later entry can undo an earlier one: any value but "yes" clears the building's slot.
        // History is off, so the slot changes without a recalculation.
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

// Id 0 stands for no province and gives null silently, while a negative or too high id is logged
// before null is returned. It reads the program's own list, so it works without a game state,
// unlike CProvince::FindProvince.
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

// Replaces the present list with provinces of the ids 0 to iCount - 1, so that id and index agree.
// A count of 0 or less leaves the list empty.
void CreateProvinceList(int iCount)
{
    ReleaseProvinceList();
    for (int i = 0; i < iCount; ++i)
    {
        CProvince* pProvince = new CProvince(i);
        // Without a map, whatever map logic is about.
        pProvince->SetTemplate(nullptr);
        g_apProvinces.push_back(pProvince);
    }
}

// Makes one province for each map entry, in map order, since lookups take the index for the id.
// For the port, the sea zone's number is checked against the map's size before its template is
// fetched; the order of those conditions must stay.
void CreateProvinceList(CMapLogic& map)
{
    ReleaseProvinceList();
    for (int i = 0; i < map.GetNumProvinces(); ++i)
    {
        CProvinceTemplate* pTemplate = map.GetProvinceTemplate(i);
        CProvince* pProvince = new CProvince(pTemplate);
        pProvince->SetContinent(map.GetContinentOf(i));
        // Only land opens onto a sea zone; a mod's positions file may name anything.
        if (pTemplate != nullptr && pTemplate->IsLand() && pTemplate->_iSeaZone > 0
            && pTemplate->_iSeaZone < map.GetNumProvinces() && !map.GetProvinceTemplate(pTemplate->_iSeaZone)->IsLand())
            pProvince->CreatePort(pTemplate->_iSeaZone);
        g_apProvinces.push_back(pProvince);
    }
}

void ReleaseProvinceList()
{
    // The groups are reached through their provinces only.
    ClearProvinceGroups();
    // The provinces go after the groups, because clearing the groups needs provinces that still
    // exist. Pointers taken from GetProvinceList earlier are dangling once this loop has run.
    for (CProvince* pProvince : g_apProvinces)
        delete pProvince;
    g_apProvinces.clear();
}

// Walks the provinces by way of the game state, not the program's list, and does nothing while
// there is no game state. Null entries are passed over.
void RecalculateProvinces()
{
    const CGameState* pState = PeekGameState();
    if (pState == nullptr)
        return;
    for (int i = 0; i < pState->GetProvinceCount(); ++i)
    {
        if (CProvince* pProvince = pState->GetProvince(i))
            pProvince->Recalculate();
    }
}
