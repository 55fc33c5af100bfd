#include "event/eventmanager.h"

#include "command/selecteventoptioncommand.h"
#include "country/country.h"
#include "country/flagset.h"
#include "database/countrydatabase.h"
#include "database/gamelogchannel.h"
#include "event/event.h"
#include "event/eventoption.h"
#include "event/eventscope.h"
#include "foundation/exception.h"
#include "foundation/keywords.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/prefetch.h"
#include "foundation/textlexer.h"
#include "gamestate/gameidler.h"
#include "gamestate/gamestate.h"
#include "map/map.h"
#include "province/province.h"
#include "shell/directorysettings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace
{
    // Each kind is tried every second day, with the chance of two.
    constexpr int DAYS_PER_TRY = 2;
    // Labels the draw in the random log.
    constexpr int RANDOM_CALLER_EVENT = 32;
    // The weights are shared out in hundredths.
    constexpr float WEIGHT_UNIT = 0.01f;
    constexpr int WEIGHT_PARTS = 100;
    // A share beyond this comes only of weights that nearly cancel out; it decides as much.
    constexpr float LARGEST_SHARE = 1.0e9f;

    CEventManager* g_pEventManager = nullptr;

    // A weight in units, cut toward zero; nothing for what is no number.
    std::int64_t ToShare(float fWeight, float fUnit)
    {
        const float fShare = fWeight / fUnit;
        if (std::isnan(fShare))
            return 0;
        if (fShare > LARGEST_SHARE)
            return static_cast<std::int64_t>(LARGEST_SHARE);
        if (fShare < -LARGEST_SHARE)
            return -static_cast<std::int64_t>(LARGEST_SHARE);
        return static_cast<std::int64_t>(fShare);
    }

    // The country an event is about: the scope's, else the owner of its province.
    CCountryTag GetEventCountry(const CEventScope& scope)
    {
        return scope.GetCountry().NamesCountry() ? scope.GetCountry() : CEventScope::GetOwnerOf(scope.GetProvince());
    }

    CCountry* FindCountry(const CGameState& state, const CCountryTag& tag)
    {
        if (tag.GetIndex() <= 0 || tag.GetIndex() >= state.GetCountryCount())
            return nullptr;
        return state.GetCountry(tag.GetIndex());
    }

    bool HasOptions(const CEvent& event)
    {
        return !event.GetOptions().empty();
    }

    void LogError(const CString& sText)
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << sText << std::endl;
    }
}

CEventManager::CEventManager() : _bChoiceSeeded(false) {}

CEventManager::~CEventManager()
{
    Clear();
}

void CEventManager::Load()
{
    // Without settings (a tool, a test) the base folder alone, as the default settings say.
    const CDirectorySettings defaults;
    const CDirectorySettings* pSettings = GetDirectorySettings();
    const std::vector<CString> aPaths =
        (pSettings != nullptr ? *pSettings : defaults).ListFiles(CDirectorySettings::_FOLDER_EVENTS_, ".txt");
    for (const CString& sPath : aPaths)
    {
        try
        {
            // Named after the file, so that what it reports names the file.
            CPersistentReader reader(new CTextLexer(sPath), sPath);
            LoadFile(reader, sPath);
        }
        catch (const CFileException& exception)
        {
            LogError(CString("Events file ") + sPath + " could not be read: " + exception.GetDescription());
        }
    }
}

void CEventManager::LoadFile(CPersistentReader& reader, const CString& sPath)
{
    int iCount = 0;
    while (!reader.AtEnd())
    {
        if (!reader.ReadStatement())
            continue;
        const std::uint32_t iKey = reader.GetKey().GetKind();
        if (iKey != _KEYWORD_COUNTRY_EVENT_ && iKey != _KEYWORD_PROVINCE_EVENT_)
        {
            LogError(CString("Corrupt Event Table Entry - ") + reader.GetKey().GetText() + " in " + sPath);
            reader.SkipValue();
            continue;
        }
        CEvent* pEvent = new CEvent();
        (iKey == _KEYWORD_COUNTRY_EVENT_ ? _countryEvents : _provinceEvents).AddTail(pEvent);
        reader.ReadObject(*pEvent);
        ++iCount;
        const CString sNumber(pEvent->GetId().GetNumber());
        if (pEvent->GetTitle().IsEmpty())
            LogError(CString("Event #") + sNumber + " is missing a title in " + sPath);
        if (pEvent->GetDesc().IsEmpty())
            LogError(CString("Event #") + sNumber + " is missing a desc in " + sPath);
        if (!HasOptions(*pEvent))
            LogError(CString("Event #") + sNumber + " has no options in " + sPath);
    }
    CLogStream(__FILE__, __LINE__, _LOG_SETUP_) << "Events loaded " << sPath << "' #" << iCount << std::endl;
    _countryShares._bCounted = false;
    _provinceShares._bCounted = false;
    _aProvinceMemos.clear();
}

void CEventManager::SLeadResults::Begin(int iCount)
{
    _aaKept.resize(static_cast<std::size_t>(iCount));
    _abKnown.resize(static_cast<std::size_t>(iCount));
    Forget();
}

void CEventManager::SLeadResults::Forget()
{
    std::fill(_abKnown.begin(), _abKnown.end(), 0);
}

void CEventManager::CountShares(const CList<CEvent*>& events, SLeadShares& shares)
{
    // The keys of every event's leading lines, one more line at a time.
    std::vector<std::vector<std::string>> aasKeys;
    std::map<std::string, int> counts;
    for (const CEvent* pEvent : events)
    {
        std::vector<std::string>& asKeys = aasKeys.emplace_back();
        std::string sKey;
        for (std::size_t i = 0; i < pEvent->CountPureLead(); ++i)
        {
            if (!pEvent->AppendLeadKey(sKey, i))
                break;
            sKey += '\n';
            asKeys.push_back(sKey);
            ++counts[sKey];
        }
    }
    shares._aWalk.clear();
    shares._apLines.clear();
    for (const CEvent* pEvent : events)
    {
        const std::vector<const CTrigger*>& apLines = pEvent->GetTrigger().GetChildTable();
        shares._aWalk.push_back(SWalkEvent{pEvent, shares._apLines.size(), apLines.size()});
        shares._apLines.insert(shares._apLines.end(), apLines.begin(), apLines.end());
    }
    std::map<std::string, int> shareOf;
    shares._aaiShares.clear();
    shares._iCount = 0;
    for (const std::vector<std::string>& asKeys : aasKeys)
    {
        std::vector<int>& aiShares = shares._aaiShares.emplace_back();
        for (const std::string& sKey : asKeys)
        {
            if (counts[sKey] < 2)
                break;
            const auto [it, bNew] = shareOf.emplace(sKey, shares._iCount);
            if (bNew)
                ++shares._iCount;
            aiShares.push_back(it->second);
        }
    }
    shares._bCounted = true;
}

void CEventManager::PrefetchWalkEvent(const SLeadShares& shares, std::size_t iEvent)
{
    if (iEvent >= shares._aWalk.size())
        return;
    const SWalkEvent& walk = shares._aWalk[iEvent];
    PrefetchBytes(walk._pEvent, sizeof(CEvent));
    PrefetchElements(shares._aaiShares[iEvent]);
    if (walk._iLines == 0)
        return;
    PrefetchElements(walk._pEvent->GetTrigger().GetChildTable());
    // A line's test reads its object's start and the values past its base.
    for (std::size_t i = walk._iFirstLine; i < walk._iFirstLine + walk._iLines; ++i)
        PrefetchBytes(shares._apLines[i], sizeof(CTrigger) + 2 * sizeof(void*));
}

void CEventManager::DailyUpdate()
{
    CEventScope scope;
    scope.SetDate(GetGameState().GetDate());
    if (scope.GetDate().GetTotalDays() % DAYS_PER_TRY != 0)
        TryCountryEvents(scope);
    else
        TryProvinceEvents(scope);
}

void CEventManager::TryCountryEvents(CEventScope& scope)
{
    const CGameState& state = GetGameState();
    const CCountryDatabase* pCountries = PeekCountryDatabase();
    if (pCountries == nullptr)
        return;
    // The countries that exist, with their database positions. Trying changes no country; a
    // firing may, so after one the rest of the walk goes over those that exist then.
    std::vector<STriggerSubject>& aExisting = _aExisting;
    const auto collect = [&]()
    {
        aExisting.clear();
        constexpr int AHEAD = 4;
        for (int i = 0; i < pCountries->GetCount(); ++i)
        {
            if (i + AHEAD < pCountries->GetCount())
            {
                if (const CCountry* pAhead = FindCountry(state, pCountries->GetTag(i + AHEAD)))
                    __builtin_prefetch(&pAhead->GetOwnedProvinces());
            }
            const CCountryTag tag = pCountries->GetTag(i);
            const CCountry* pCountry = FindCountry(state, tag);
            if (pCountry != nullptr && pCountry->Exists())
                aExisting.push_back(STriggerSubject{tag, 0, nullptr, i});
        }
    };
    if (!_countryShares._bCounted)
        CountShares(_countryEvents, _countryShares);
    PrefetchWalkEvent(_countryShares, 0);
    aExisting.reserve(static_cast<std::size_t>(pCountries->GetCount()));
    collect();
    SLeadResults& results = _countryResults;
    results.Begin(_countryShares._iCount);
    std::vector<STriggerSubject>& aCandidates = _aCandidates;
    const std::vector<SWalkEvent>& aWalk = _countryShares._aWalk;
    for (std::size_t iEvent = 0; iEvent < aWalk.size(); ++iEvent)
    {
        PrefetchWalkEvent(_countryShares, iEvent + 1);
        const CEvent* pEvent = aWalk[iEvent]._pEvent;
        const std::vector<int>& aiShares = _countryShares._aaiShares[iEvent];
        if (!HasOptions(*pEvent))
            continue;
        TryAll(*pEvent, aiShares, results, scope, aExisting, aCandidates, nullptr, 0, [&](int) {
            collect();
            return aExisting;
        });
    }
}

void CEventManager::TryProvinceEvents(CEventScope& scope)
{
    const CGameState& state = GetGameState();
    scope.SetCountry(CCountryTag());
    // Land provinces come before the first sea zone; without a map every province is land.
    const CMapLogic* pMap = GetMapLogic();
    int iLand = state.GetProvinceCount();
    if (pMap != nullptr && pMap->GetSeaStart() < iLand)
        iLand = pMap->GetSeaStart();
    // The owned land provinces. Trying changes no owner; a firing may, so after one the rest of
    // the walk goes over those owned then.
    if (!_provinceShares._bCounted)
        CountShares(_provinceEvents, _provinceShares);
    PrefetchWalkEvent(_provinceShares, 0);
    SLeadResults& results = _provinceResults;
    results.Begin(_provinceShares._iCount);
    _aProvinceMemos.resize(static_cast<std::size_t>(_provinceEvents.GetCount()));
    std::vector<STriggerSubject>& aCandidates = _aCandidates;
    const std::vector<SWalkEvent>& aWalk = _provinceShares._aWalk;
    for (std::size_t iEvent = 0; iEvent < aWalk.size(); ++iEvent)
    {
        PrefetchWalkEvent(_provinceShares, iEvent + 1);
        const CEvent* pEvent = aWalk[iEvent]._pEvent;
        SValueMemo& memo = _aProvinceMemos[iEvent];
        const std::vector<int>& aiShares = _provinceShares._aaiShares[iEvent];
        if (!HasOptions(*pEvent))
            continue;
        // A firing may have changed the owners.
        const std::vector<STriggerSubject>& aAll = GetOwnedLand(iLand);
        TryAll(*pEvent, aiShares, results, scope, aAll, aCandidates, &memo, iLand,
               [&](int) -> const std::vector<STriggerSubject>& { return GetOwnedLand(iLand); });
    }
}

const std::vector<STriggerSubject>& CEventManager::GetOwnedLand(int iLand)
{
    const CGameState& state = GetGameState();
    const std::uint64_t iStamp = CProvince::GetControlStamp();
    if (iStamp == _iOwnedStamp && iLand == _iOwnedLand && state.GetProvinceCount() == _iOwnedProvinceCount)
        return _aOwnedLand;
    _aOwnedLand.clear();
    _aOwnedLand.reserve(static_cast<std::size_t>(iLand));
    for (int iProvince = 0; iProvince < iLand; ++iProvince)
    {
        CProvince* pProvince = state.GetProvince(iProvince);
        if (pProvince->GetOwnerTag().NamesCountry())
            _aOwnedLand.push_back(STriggerSubject{CCountryTag(), iProvince, pProvince, iProvince});
    }
    _iOwnedStamp = iStamp;
    _iOwnedLand = iLand;
    _iOwnedProvinceCount = state.GetProvinceCount();
    return _aOwnedLand;
}

std::size_t CEventManager::SiftLead(const CEvent& event, const std::vector<int>& aiShares, SLeadResults& results,
                                    CEventScope& scope, const std::vector<STriggerSubject>& aAll,
                                    std::vector<STriggerSubject>& aCandidates, SValueMemo* pMemo, int iLand)
{
    // Pure lines alike answer alike for the same subjects in the same state.
    const std::size_t iLead = event.CountPureLead();
    std::size_t iFirst = 0;
    for (std::size_t k = aiShares.size(); k > 0; --k)
    {
        const int iShare = aiShares[k - 1];
        if (results._abKnown[static_cast<std::size_t>(iShare)] != 0)
        {
            aCandidates = results._aaKept[static_cast<std::size_t>(iShare)];
            iFirst = k;
            break;
        }
    }
    // Lines that read province values alone answer as they did while no such value changed.
    std::size_t iMemo = 0;
    const int iProvinceCount = pMemo != nullptr ? GetGameState().GetProvinceCount() : 0;
    if (pMemo != nullptr)
    {
        if (!pMemo->_bCounted)
        {
            pMemo->_iLines = std::min(event.CountProvinceValueLead(), iLead);
            pMemo->_bCounted = true;
        }
        iMemo = pMemo->_iLines;
        if (iMemo > iFirst && pMemo->_iValuesStamp == CProvince::GetValuesStamp()
            && pMemo->_iFlagStamp == CFlagSet::GetChangeStamp() && pMemo->_iLand == iLand
            && pMemo->_iProvinceCount == iProvinceCount)
        {
            aCandidates = pMemo->_aKept;
            iFirst = iMemo;
            if (iMemo - 1 < aiShares.size())
            {
                const std::size_t iShare = static_cast<std::size_t>(aiShares[iMemo - 1]);
                results._aaKept[iShare] = aCandidates;
                results._abKnown[iShare] = 1;
            }
        }
    }
    if (iFirst == 0)
        aCandidates = aAll;
    for (std::size_t i = iFirst; i < iLead && !aCandidates.empty(); ++i)
    {
        event.KeepHoldingLine(scope, aCandidates, i);
        if (i < aiShares.size())
        {
            const std::size_t iShare = static_cast<std::size_t>(aiShares[i]);
            results._aaKept[iShare] = aCandidates;
            results._abKnown[iShare] = 1;
        }
        // Past the memo's last line, or none left before it: what its lines keep.
        if (i < iMemo && (i + 1 == iMemo || aCandidates.empty()))
        {
            pMemo->_aKept = aCandidates;
            pMemo->_iValuesStamp = CProvince::GetValuesStamp();
            pMemo->_iFlagStamp = CFlagSet::GetChangeStamp();
            pMemo->_iLand = iLand;
            pMemo->_iProvinceCount = iProvinceCount;
        }
    }
    return iLead;
}

template <typename TRecollect>
void CEventManager::TryAll(const CEvent& event, const std::vector<int>& aiShares, SLeadResults& results,
                           CEventScope& scope, const std::vector<STriggerSubject>& aAll,
                           std::vector<STriggerSubject>& aCandidates, SValueMemo* pMemo, int iLand,
                           TRecollect recollect)
{
    // The leading pure lines are tested for all candidates at once: until a firing changes the
    // state they answer for each as they would when its turn comes. After a firing the rest of
    // the walk, the subjects there are then past the one that fired, is sifted again.
    std::size_t iTested = SiftLead(event, aiShares, results, scope, aAll, aCandidates, pMemo, iLand);
    std::size_t k = 0;
    while (k < aCandidates.size())
    {
        const STriggerSubject subject = aCandidates[k];
        subject.Enter(scope);
        if (!Try(event, scope, iTested))
        {
            ++k;
            continue;
        }
        results.Forget();
        const std::vector<STriggerSubject>& aNow = recollect(subject._iPlace);
        aCandidates.clear();
        for (const STriggerSubject& other : aNow)
        {
            if (other._iPlace > subject._iPlace)
                aCandidates.push_back(other);
        }
        iTested = event.KeepPossibleLead(scope, aCandidates);
        k = 0;
    }
}

bool CEventManager::Try(const CEvent& event, CEventScope& scope, std::size_t iTested)
{
    if (!event.IsPossibleAfter(scope, iTested))
        return false;
    // Pure modifiers neither draw nor change anything: the draw may come before them, and a
    // draw at or above the highest chance they can make needs no chance of this scope.
    float fBound = 0.0f;
    if (event.GetMeanTimeToHappen().GetChanceBound(DAYS_PER_TRY, fBound))
    {
        const float fDraw = GetRandomFloat(RANDOM_CALLER_EVENT);
        if (!(fDraw < fBound) || !(fDraw < static_cast<float>(event.GetChance(scope, DAYS_PER_TRY))))
            return false;
    }
    else
    {
        const float fChance = static_cast<float>(event.GetChance(scope, DAYS_PER_TRY));
        if (!(GetRandomFloat(RANDOM_CALLER_EVENT) < fChance))
            return false;
    }
    // Not again while the last firing waits for its answer: a single happening sets its flag
    // only with the answer, and a player would be shown the same choice twice. The draw is
    // made all the same, so the draws of a day do not depend on what waits.
    if (GetGameState().GetPendingEvents().Waits(event.GetId(), scope))
        return false;
    FireEvent(event, scope);
    return true;
}

void CEventManager::FireEvent(const CEvent& event, const CEventScope& scope)
{
    CGameState& state = GetGameState();
    // On every machine, so that the answer finds it on every machine.
    state.GetPendingEvents().Add(event, scope);
    const CCountryTag country = GetEventCountry(scope);
    const CCountry* pCountry = FindCountry(state, country);
    if (pCountry != nullptr && pCountry->IsAI())
    {
        GetEventManager().Answer(event, scope);
        return;
    }
    const CCountryTag player = state.GetPlayerTag();
    if (!player.NamesCountry() || player.GetIndex() != country.GetIndex() || !state.FindLocalPlayer().GetFlag())
        return;
    if (CGameIdler* pScreen = state.GetScreen())
        pScreen->ShowEvent(event, scope);
}

int CEventManager::ChooseOption(const CEvent& event, CEventScope& scope)
{
    // Each weight once: a condition aimed at an ally draws from the scope.
    std::vector<float> afWeights;
    float fTotal = 0.0f;
    for (const CEventOption* pOption : event.GetOptions())
    {
        afWeights.push_back(pOption->GetAiWeight(scope));
        fTotal += afWeights.back();
    }
    if (!(fTotal > 0.0f) || std::isinf(fTotal))
        return 0;
    const float fUnit = fTotal * WEIGHT_UNIT;
    const int iRoll = GetChoiceRandom().Next() % WEIGHT_PARTS;
    std::int64_t iReached = 0;
    for (std::size_t i = 0; i < afWeights.size(); ++i)
    {
        iReached += ToShare(afWeights[i], fUnit);
        if (iRoll <= iReached)
            return static_cast<int>(i);
    }
    return 0;
}

void CEventManager::Answer(const CEvent& event, const CEventScope& scope)
{
    CEventScope weighing(scope);
    weighing.MakeRoot();
    const int iOption = ChooseOption(event, weighing);
    const CCountryTag country = GetEventCountry(scope);
    CLogStream(__FILE__, __LINE__, _LOG_AI_) << "AI of " << country.GetText() << " answers event "
                                             << event.GetId().GetNumber() << " with option " << iOption << std::endl;
    GetGameState().PostToScreenSession(new CSelectEventOptionCommand(&event, scope, iOption));
}

void CEventManager::AnswerPendingFirings()
{
    CGameState& state = GetGameState();
    if (!state.HasAuthority())
        return;
    // A copy: nothing is taken out before the answers execute, but the list is not walked
    // while they are posted.
    const std::vector<CEventFiring> aFirings = state.GetPendingEvents().GetFirings();
    for (const CEventFiring& firing : aFirings)
    {
        const CEvent* pEvent = FindEvent(firing.GetEvent());
        CEventScope scope;
        firing.FillScope(scope);
        scope.SetDate(state.GetDate());
        const CCountry* pCountry = FindCountry(state, GetEventCountry(scope));
        if (pEvent != nullptr && pCountry != nullptr && pCountry->IsAI())
            Answer(*pEvent, scope);
    }
}

bool CEventManager::IsProvinceEvent(const CEvent& event) const
{
    return _provinceEvents.Find(const_cast<CEvent*>(&event)) != nullptr;
}

void CEventManager::Clear()
{
    _countryEvents.DeleteAll();
    _provinceEvents.DeleteAll();
    _countryShares._bCounted = false;
    _provinceShares._bCounted = false;
    _aProvinceMemos.clear();
}

CRandom& CEventManager::GetChoiceRandom()
{
    if (!_bChoiceSeeded)
    {
        _choiceRandom.SeedRandomFromTime();
        _bChoiceSeeded = true;
    }
    return _choiceRandom;
}

void CEventManager::SeedChoiceRandom(std::uint32_t iSeed)
{
    _choiceRandom.Seed(iSeed);
    _bChoiceSeeded = true;
}

CEventManager& GetEventManager()
{
    if (g_pEventManager == nullptr)
    {
        g_pEventManager = new CEventManager();
        // Whoever did not destroy it, the program's end does.
        static const bool s_bAtExit = std::atexit(&DestroyEventManager) == 0;
        static_cast<void>(s_bAtExit);
    }
    return *g_pEventManager;
}

void DestroyEventManager()
{
    delete g_pEventManager;
    g_pEventManager = nullptr;
}
