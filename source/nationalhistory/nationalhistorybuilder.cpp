/*
 * Turns the recorded histories of provinces, wars and the player country into one record per
 * reign. The constructor fixes the player and the reigns; Build then makes an empty entry per
 * reign, collects province changes and country events into maps sorted by day, and hands them out.
 * The province changes are used twice: to find what changed hands on the days the player left a
 * war, and to fill each reign's own lists. The two walks that hand out dated changes lean on the
 * reigns being in date order.
 */
#include "nationalhistory/nationalhistorybuilder.h"

#include "country/country.h"
#include "country/monarch.h"
#include "database/building.h"
#include "database/buildingdatabase.h"
#include "database/countrydatabase.h"
#include "database/culture.h"
#include "database/culturedatabase.h"
#include "database/government.h"
#include "database/governmentdatabase.h"
#include "database/policy.h"
#include "database/policydatabase.h"
#include "database/religion.h"
#include "database/religiondatabase.h"
#include "foundation/keywords.h"
#include "gamestate/gamestate.h"
#include "history/countryhistory.h"
#include "history/countryhistoryentries.h"
#include "history/historyentries.h"
#include "history/provincehistory.h"
#include "history/provincehistoryentries.h"
#include "history/warhistory.h"
#include "military/war.h"
#include "nationalhistory/narrativetext.h"
#include "province/province.h"

namespace
{
    // The religion's or government's name, the null one's for an entry never applied.
    CString ReligionName(const CString& sTag)
    {
        // A tag the database doesn't know falls back to entry 0 just as an empty one does; with no
        // entries at all, the tag itself serves as the name.
        const CReligionDatabase* pReligions = GetReligionDatabase();
        const CReligion* pReligion = sTag.IsEmpty() ? nullptr : pReligions->Find(sTag);
        if (pReligion == nullptr && pReligions->GetReligionCount() > 0)
            pReligion = pReligions->Get(0);
        return pReligion != nullptr ? pReligion->GetName() : sTag;
    }

    CString GovernmentName(const CString& sTag)
    {
        const CGovernmentDatabase* pGovernments = GetGovernmentDatabase();
        const CGovernment* pGovernment = sTag.IsEmpty() ? nullptr : pGovernments->Find(sTag);
        if (pGovernment == nullptr && pGovernments->GetCount() > 0)
            pGovernment = pGovernments->Get(0);
        return pGovernment != nullptr ? pGovernment->GetName() : sTag;
    }

    CString CultureName(const CString& sTag)
    {
        // Cultures have no fallback entry, unlike religions and governments: a tag that isn't
        // found is shown as it stands.
        const CCulture* pCulture = GetCultureDatabase()->Find(sTag);
        return pCulture != nullptr ? pCulture->GetName() : sTag;
    }

    CCountryTag TagOf(const CString& sText)
    {
        const CCountryDatabase* pCountries = PeekCountryDatabase();
        return pCountries != nullptr ? pCountries->FindTag(sText) : CCountryTag();
    }

    // Compares whole days, the same measure as SByDay, so a time within the day makes no
    // difference.
    bool SameDay(const CDate& a, const CDate& b) { return a.GetTotalDays() == b.GetTotalDays(); }

    // The one event an entry of the country's history makes, if any.
    bool MakeEvent(const CHistoryBlock& entry, CCountryHistoryEvent& event)
    {
        // The type picks the expected entry class and the cast confirms it; an entry of another
        // class is passed over. Each failing return comes before the first write to event, so the
        // caller's object is unchanged when the result is false.
        switch (entry.GetType())
        {
        case _KEYWORD_RELIGION_:
        case _KEYWORD_GOVERNMENT_:
        {
            const auto* pText = dynamic_cast<const CHistoryTextEntry*>(&entry);
            if (pText == nullptr)
                return false;
            const bool bReligion = entry.GetType() == _KEYWORD_RELIGION_;
            event._eKind = bReligion ? CCountryHistoryEvent::_RELIGION_ : CCountryHistoryEvent::_GOVERNMENT_;
            event._sNew = bReligion ? ReligionName(pText->GetValue()) : GovernmentName(pText->GetValue());
            event._sOld = bReligion ? ReligionName(pText->GetOldValue()) : GovernmentName(pText->GetOldValue());
            return true;
        }
        case _KEYWORD_ADD_ACCEPTED_CULTURE_:
        case _KEYWORD_REMOVE_ACCEPTED_CULTURE_:
        {
            const auto* pList = dynamic_cast<const CHistoryListEntry*>(&entry);
            if (pList == nullptr)
                return false;
            event._eKind = entry.GetType() == _KEYWORD_ADD_ACCEPTED_CULTURE_ ? CCountryHistoryEvent::_CULTURE_ACCEPTED_
                                                                               : CCountryHistoryEvent::_CULTURE_REMOVED_;
            event._sNew = CultureName(pList->GetName());
            return true;
        }
        case _KEYWORD_CAPITAL_:
        {
            const auto* pCapital = dynamic_cast<const CHistoryIntegerEntry*>(&entry);
            if (pCapital == nullptr)
                return false;
            event._eKind = CCountryHistoryEvent::_CAPITAL_;
            event._iNew = pCapital->GetValue();
            event._iOld = pCapital->GetOldValue();
            return true;
        }
        case _KEYWORD_ELECTOR_:
        case _KEYWORD_EMPEROR_:
        {
            const auto* pEmpire = dynamic_cast<const CCountryHistoryEmpire*>(&entry);
            if (pEmpire == nullptr)
                return false;
            event._eKind = entry.GetType() == _KEYWORD_ELECTOR_ ? CCountryHistoryEvent::_ELECTOR_ : CCountryHistoryEvent::_EMPEROR_;
            // An elector entry can say yes or no, so its flag is read; an emperor entry counts as
            // yes.
            event._bYes = entry.GetType() == _KEYWORD_ELECTOR_ ? pEmpire->IsYes() : true;
            return true;
        }
        default:
            break;
        }
        // Policy levels are recognised by their class, as their type matches none of the cases
        // above. Technology levels share that class and are left out, and a tag that names no
        // policy makes no event.
        const auto* pLevel = dynamic_cast<const CCountryHistoryLevel*>(&entry);
        if (pLevel == nullptr || pLevel->IsTechnology())
            return false;
        const CPolicy* pPolicy = GetPolicyDatabase()->Find(pLevel->GetTag());
        if (pPolicy == nullptr)
            return false;
        event._eKind = CCountryHistoryEvent::_POLICY_;
        event._iNew = pPolicy->GetId();
        // The sum of the two positions, as the slider sentence reads it.
        event._iOld = pLevel->GetValue() + pLevel->GetOldValue();
        return true;
    }
}

// _vBuildings stays empty here; AddWars and AddProvinceChanges tell an owner change from a
// building by that.
CProvinceChange::CProvinceChange(int iProvince, const CCountryTag& oldOwner, const CCountryTag& newOwner)
    : _iProvince(iProvince), _tOldOwner(oldOwner), _tNewOwner(newOwner)
{
}

// Both tags keep their default, so the null tests in AddProvinceChanges stop a building from
// counting as a gain or a loss.
CProvinceChange::CProvinceChange(const std::vector<std::int32_t>& aiBuildings, int iProvince)
    : _iProvince(iProvince), _vBuildings(aiBuildings)
{
}

CNationalHistoryBuilder::CNationalHistoryBuilder()
{
    const CGameState& state = GetGameState();
    _Player = state.GetPlayerTag();
    const CCountry* pCountry = GetNarratedCountry();
    // With no country to narrate, the reigns stay empty and Build returns an empty map.
    if (pCountry == nullptr)
        return;
    for (const CMonarch* pRuler : pCountry->GetAllMonarchs())
    {
        // The placeholder stands for no ruler.
        if (pRuler == nullptr || !pRuler->IsValid())
            continue;
        // The end is only a filler here, because it depends on the next ruler that passes the test
        // above.
        _aReigns.push_back(SReign{pRuler->GetId().GetNumber(), CCountry::FindMonarchStartDate(pRuler->GetId(), pCountry->GetHistory()),
                                  CDate()});
    }
    // A reign ends where the next one starts, so this has to wait until the list is complete.
    // Starts in 1453 and 1460 with today in 1470 give reigns of 1453 to 1460 and 1460 to 1470.
    // Neighbours therefore share a boundary day, which the walks below have to assign to one of
    // them.
    for (std::size_t i = 0; i < _aReigns.size(); ++i)
        _aReigns[i]._end = i + 1 < _aReigns.size() ? _aReigns[i + 1]._start : state.GetDate();
}

bool CNationalHistoryBuilder::IsPlayer(const CString& sTag) const
{
    // Comparing indexes alone could match a null player with a tag that names no country.
    return !_Player.IsNull() && TagOf(sTag).GetIndex() == _Player.GetIndex();
}

CNationalHistory CNationalHistoryBuilder::Build() const
{
    CNationalHistory history;
    // Indexing creates the entry, so a ruler with nothing to tell still appears in the map.
    for (const SReign& reign : _aReigns)
        history[reign._iNumber];
    const CProvinceChanges changes = CollectProvinceChanges();
    AddWars(history, changes);
    AddProvinceChanges(history, changes);
    AddCountryEvents(history, CollectCountryEvents());
    return history;
}

CNationalHistoryBuilder::CProvinceChanges CNationalHistoryBuilder::CollectProvinceChanges() const
{
    CProvinceChanges changes;
    const CGameState& state = GetGameState();
    const CBuildingDatabase* pBuildings = GetBuildingDatabase();
    for (int iId = 0; iId < state.GetProvinceCount(); ++iId)
    {
        const CProvince* pProvince = state.GetProvince(iId);
        const CProvinceHistoryBlock* pRoot = pProvince != nullptr ? pProvince->GetHistory() : nullptr;
        if (pRoot == nullptr)
            continue;
        // Tracks who holds the province at the current point of its history. It starts null, so a
        // province that nobody owned before the player counts as a gain.
        CCountryTag owner;
        for (const CHistoryBlock* pNode : pRoot->GetChildren())
        {
            // An owner entry directly under the root sets the starting owner. It isn't a change,
            // so nothing is recorded for it.
            if (const auto* pOwner = dynamic_cast<const CProvinceHistoryOwner*>(pNode))
                owner = TagOf(pOwner->GetTag());
            for (const CHistoryBlock* pEntry : pNode->GetChildren())
            {
                if (const auto* pOwner = dynamic_cast<const CProvinceHistoryOwner*>(pEntry))
                {
                    const CCountryTag newOwner = TagOf(pOwner->GetTag());
                    // Both flags need the null test: without a player, a null owner could have the
                    // same index as _Player.
                    const bool bWasPlayer = owner.GetIndex() == _Player.GetIndex() && !_Player.IsNull();
                    const bool bIsPlayer = newOwner.GetIndex() == _Player.GetIndex() && !_Player.IsNull();
                    // An entry that repeats the current owner is no change. If the player holds
                    // the province and later blocks name B, B and the player again, the result is
                    // one loss and one gain.
                    if ((bWasPlayer || bIsPlayer) && owner.GetIndex() != newOwner.GetIndex())
                        changes.emplace(pNode->GetDate(), CProvinceChange(iId, owner, newOwner));
                    // Followed through the dated blocks too: the next change's previous
                    // owner is this one's new owner.
                    owner = newOwner;
                }
                else if (const auto* pBuilding = dynamic_cast<const CProvinceHistoryBuilding*>(pEntry))
                {
                    // The owner is the one reached so far, so the order of entries within a block
                    // counts: a building listed before the block's owner change belongs to the
                    // previous owner. What was built before the player took the province isn't
                    // told.
                    if (_Player.IsNull() || owner.GetIndex() != _Player.GetIndex())
                        continue;
                    const CBuilding* pType = pBuildings->Find(pBuilding->GetTag());
                    // The record stores the building's id, so an entry whose tag isn't in the
                    // database has nothing to store and is dropped.
                    if (pType != nullptr)
                        changes.emplace(pNode->GetDate(), CProvinceChange(std::vector<std::int32_t>{pType->GetId()}, iId));
                }
            }
        }
    }
    return changes;
}

CNationalHistoryBuilder::CCountryEvents CNationalHistoryBuilder::CollectCountryEvents() const
{
    CCountryEvents events;
    const CCountry* pCountry = GetNarratedCountry();
    const CCountryHistoryBlock* pRoot = pCountry != nullptr ? pCountry->GetHistory() : nullptr;
    if (pRoot == nullptr)
        return events;
    // An event takes its date from the block that holds it, so the walk looks one level down and
    // passes over values set directly under the root. Events of one day keep the order in which
    // they were met, as a multimap puts a new equal key after the existing ones.
    for (const CHistoryBlock* pNode : pRoot->GetChildren())
        for (const CHistoryBlock* pEntry : pNode->GetChildren())
        {
            CCountryHistoryEvent event;
            if (MakeEvent(*pEntry, event))
                events.emplace(pNode->GetDate(), event);
        }
    return events;
}

std::vector<std::pair<CNationalHistoryBuilder::SReign, int>>
CNationalHistoryBuilder::CollectWarRulers(const CDate& warStart, const CDate& warEnd, bool bAttacker) const
{
    CDate end = warEnd;
    // A war whose first and last dates share a day would otherwise count as lying within the reign
    // around it. Stretched, a war of 1500 ends in 1600: a reign of 1490 to 1510 then counts as
    // having started it, and a following reign of 1510 to 1530 as one it outlasted. Only the local
    // end moves.
    if (SameDay(warStart, warEnd))
    {
        end = warStart;
        end.AddMicroseconds(100 * CDate::MICROSECONDS_PER_YEAR);
    }
    const std::int64_t iWS = warStart.GetTotalDays();
    const std::int64_t iWE = end.GetTotalDays();
    std::vector<std::pair<SReign, int>> aFound;
    for (const SReign& reign : _aReigns)
    {
        const std::int64_t iS = reign._start.GetTotalDays();
        const std::int64_t iE = reign._end.GetTotalDays();
        // The tests overlap, so their order decides. For a war from 1500 to 1510, a reign of 1490
        // to 1520 contains it, one of 1505 to 1508 is outlasted by it, one of 1508 to 1520
        // inherits it and one of 1490 to 1505 started it. A reign of 1500 to 1505 also fits the
        // last test, but the second catches it first. A reign that doesn't touch the war stays at
        // -1.
        int iRelation = -1;
        if (iS <= iWS && iWE <= iE)
            iRelation = CWarRecord::_WAR_WITHIN_REIGN_;
        else if (iWS <= iS && iWS < iE && iE <= iWE)
            iRelation = CWarRecord::_WAR_OUTLASTED_REIGN_;
        else if (iWS < iS && iS <= iWE)
            iRelation = CWarRecord::_WAR_INHERITED_;
        else if (iS <= iWS && iWS <= iE && iE <= iWE)
            iRelation = bAttacker ? CWarRecord::_WAR_STARTED_AS_ATTACKER_ : CWarRecord::_WAR_STARTED_AS_DEFENDER_;
        // Zero is a valid relation, so the test is against negative values. A reign that ended on
        // the war's first day still passes the last test above, so two neighbouring reigns can
        // both receive the war.
        if (iRelation >= 0)
            aFound.emplace_back(reign, iRelation);
    }
    return aFound;
}

bool CNationalHistoryBuilder::TookPartInWar(const CWar& war) const
{
    // Membership is read from the war's dated entries, so a player who joined and later left still
    // counts.
    for (const CHistoryBlock* pNode : war.GetHistory().GetChildren())
        for (const CHistoryBlock* pEntry : pNode->GetChildren())
        {
            // The class alone isn't enough, since entries for joining and for leaving are both
            // CWarHistoryText.
            const std::uint32_t iType = pEntry->GetType();
            const auto* pText = dynamic_cast<const CWarHistoryText*>(pEntry);
            if (pText != nullptr && (iType == _KEYWORD_ADD_ATTACKER_ || iType == _KEYWORD_ADD_DEFENDER_)
                && IsPlayer(pText->GetValue()))
                return true;
        }
    return false;
}

std::vector<CDate> CNationalHistoryBuilder::CollectWarExitDates(const CWar& war) const
{
    std::vector<CDate> aDates;
    for (const CHistoryBlock* pNode : war.GetHistory().GetChildren())
        for (const CHistoryBlock* pEntry : pNode->GetChildren())
        {
            const std::uint32_t iType = pEntry->GetType();
            const auto* pText = dynamic_cast<const CWarHistoryText*>(pEntry);
            if (pText != nullptr && (iType == _KEYWORD_REM_ATTACKER_ || iType == _KEYWORD_REM_DEFENDER_)
                && IsPlayer(pText->GetValue()))
                aDates.push_back(pNode->GetDate());
        }
    return aDates;
}

void CNationalHistoryBuilder::AddWars(CNationalHistory& history, const CProvinceChanges& changes) const
{
    const CGameState& state = GetGameState();
    // Previous wars are added before active ones, and a reign keeps them in that order. It matters
    // because the narrative tells only the first _MAX_TOLD_ wars.
    for (const CList<CWar*>* pWars : {&state.GetPreviousWars(), &state.GetActiveWars()})
        for (const CWar* pWar : *pWars)
        {
            if (pWar == nullptr || !TookPartInWar(*pWar))
                continue;
            const CDate start = pWar->GetStartDate();
            const CDate end = pWar->GetLastHistoryDate();
            const std::vector<std::pair<SReign, int>> aRulers = CollectWarRulers(start, end, pWar->IsAttacker(_Player));
            // No reign overlaps the war, so there is no record to put it in.
            if (aRulers.empty())
                continue;
            // What the peace days gave and took; every reign of the war gets the same lists.
            std::vector<std::int32_t> aiLost;
            std::vector<std::int32_t> aiGained;
            for (const CDate& exit : CollectWarExitDates(*pWar))
            {
                // Matches by whole day, as the map's comparison does. A change holds no link to a
                // war, so the day alone ties it to the peace. A player who never left the war has
                // no exit date, and both lists stay empty.
                const auto range = changes.equal_range(exit);
                for (auto it = range.first; it != range.second; ++it)
                {
                    const CProvinceChange& change = it->second;
                    if (!change._vBuildings.empty())
                        continue;
                    // A recorded owner change has the player on exactly one side, so it goes into
                    // at most one list.
                    if (change._tNewOwner.GetIndex() == _Player.GetIndex())
                        aiGained.push_back(change._iProvince);
                    else if (change._tOldOwner.GetIndex() == _Player.GetIndex())
                        aiLost.push_back(change._iProvince);
                }
            }
            for (const auto& [reign, iRelation] : aRulers)
                history[reign._iNumber].AddWar(pWar->GetName(), start, end, aiLost, aiGained, iRelation);
        }
}

void CNationalHistoryBuilder::AddProvinceChanges(CNationalHistory& history, const CProvinceChanges& changes) const
{
    // One cursor serves all the reigns, which works because the map and the reigns both run
    // forward in time.
    auto it = changes.begin();
    for (const SReign& reign : _aReigns)
    {
        const std::int64_t iS = reign._start.GetTotalDays();
        const std::int64_t iE = reign._end.GetTotalDays();
        // A reign takes its start day but not its end day: with reigns of 1453 to 1460 and 1460 to
        // 1470, a change on the shared day goes to the second. When the next change lies outside
        // the reign, the cursor stays where it is for the reign that follows.
        if (it == changes.end() || it->first.GetTotalDays() < iS || it->first.GetTotalDays() >= iE)
            continue;
        CReignHistory& reignHistory = history[reign._iNumber];
        for (; it != changes.end() && it->first.GetTotalDays() < iE; ++it)
        {
            const CProvinceChange& change = it->second;
            // CollectProvinceChanges puts exactly one id into a building change, so the front
            // element is the whole list.
            if (!change._vBuildings.empty())
                reignHistory._vBuildings.emplace_back(change._vBuildings.front(), change._iProvince);
            // A null tag means a building or a side without an owner, and neither may match the
            // player.
            if (!change._tNewOwner.IsNull() && change._tNewOwner.GetIndex() == _Player.GetIndex())
                reignHistory._lProvincesGained.AddTail(change._iProvince);
            if (!change._tOldOwner.IsNull() && change._tOldOwner.GetIndex() == _Player.GetIndex())
                reignHistory._lProvincesLost.AddTail(change._iProvince);
        }
    }
}

void CNationalHistoryBuilder::AddCountryEvents(CNationalHistory& history, const CCountryEvents& events) const
{
    auto it = events.begin();
    for (const SReign& reign : _aReigns)
    {
        const std::int64_t iS = reign._start.GetTotalDays();
        const std::int64_t iE = reign._end.GetTotalDays();
        // The first event may fall on the reign's last day, the later ones may not.
        if (it == events.end() || it->first.GetTotalDays() < iS || it->first.GetTotalDays() > iE)
            continue;
        CReignHistory& reignHistory = history[reign._iNumber];
        // Lets the first event through without the end test, as the check above has already
        // admitted it. If a reign ends on day 500 and two events fall on that day, the first stays
        // here; the second fails the strict test and goes to the reign that starts on day 500.
        bool bFirst = true;
        for (; it != events.end() && (bFirst || it->first.GetTotalDays() < iE); ++it, bFirst = false)
        {
            const CCountryHistoryEvent& event = it->second;
            const CDate& date = it->first;
            switch (event._eKind)
            {
            case CCountryHistoryEvent::_RELIGION_:
                reignHistory.AddReligionChange(event._sNew, event._sOld, date);
                break;
            case CCountryHistoryEvent::_GOVERNMENT_:
                reignHistory.AddGovernmentChange(event._sNew, event._sOld);
                break;
            case CCountryHistoryEvent::_CULTURE_ACCEPTED_:
                reignHistory.AddAcceptedCulture(event._sNew);
                break;
            case CCountryHistoryEvent::_CULTURE_REMOVED_:
                reignHistory.AddRemovedCulture(event._sNew);
                break;
            case CCountryHistoryEvent::_CAPITAL_:
                reignHistory._vCapitalChanges.emplace_back(event._iNew, event._iOld);
                break;
            case CCountryHistoryEvent::_EMPEROR_:
                reignHistory.AddEmperorChange(true, date);
                break;
            case CCountryHistoryEvent::_ELECTOR_:
                reignHistory.AddElectorChange(event._bYes, date);
                break;
            case CCountryHistoryEvent::_POLICY_:
                // The record takes the amount first and then the policy, which MakeEvent keeps in
                // _iOld and _iNew.
                reignHistory._vPolicyChanges.emplace_back(event._iOld, event._iNew);
                break;
            case CCountryHistoryEvent::_IDEA_:
                reignHistory.AddIdea(event._sNew);
                break;
            }
        }
    }
}
