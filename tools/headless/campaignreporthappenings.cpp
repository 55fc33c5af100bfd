// The campaign report's faiths, events and emperor (see campaignreport.h).
#include "campaignreport.h"

#include "country/country.h"
#include "country/empire.h"
#include "database/countrydatabase.h"
#include "database/religion.h"
#include "database/religiondatabase.h"
#include "event/eventfiring.h"
#include "event/pendingevents.h"
#include "foundation/keywords.h"
#include "gamestate/gamestate.h"
#include "history/countryhistory.h"
#include "history/countryhistoryentries.h"
#include "province/province.h"

#include <algorithm>
#include <iterator>
#include <sstream>

namespace
{
    // Each year matches only when a day's watch finds the date at its 1 January, so a campaign
    // that ends in 1700 has the censuses of 1550 and 1650 and no lines for 1750.
    constexpr int CENSUS_YEARS[] = {1550, 1650, 1750};
    // An event that fires more often than this in a campaign is listed.
    constexpr int LISTED_FIRINGS = 5;

    std::string Letters(const CCountryTag& tag) { return tag.GetText().ToStdString(); }

    // A missing religion and one with an empty tag both become "none", so the result can always
    // serve as a map key and be printed.
    const char* FaithName(const CReligion* pReligion)
    {
        return pReligion != nullptr && !pReligion->GetTag().IsEmpty() ? pReligion->GetTag().CStr() : "none";
    }

    bool IsNewFaith(const CReligion* pReligion)
    {
        return pReligion != nullptr && (pReligion->GetTag() == "protestant" || pReligion->GetTag() == "reformed");
    }

    // The emperor entries below a history node dated after the start.
    int CountEmperorEntries(const CHistoryBlock& node, const CDate& date, const CDate& start)
    {
        // The date handed down is that of the dated block directly below the history's root, so an
        // entry nested deeper counts by the block that holds it. The comparison is strict: an
        // entry dated on the start day itself is part of the starting position and is not counted.
        int iEntries = 0;
        if (start < date && node.GetType() == _KEYWORD_EMPEROR_ && dynamic_cast<const CCountryHistoryEmpire*>(&node) != nullptr)
            ++iEntries;
        for (const CHistoryBlock* pChild : node.GetChildren())
            iEntries += CountEmperorEntries(*pChild, date, start);
        return iEntries;
    }
}

std::vector<CCampaignReport::SFiring> CCampaignReport::GetWaitingFirings()
{
    // Firings that are alike in every field stay in the list as often as they wait; the daily
    // comparison relies on these repeats.
    std::vector<SFiring> aFirings;
    for (const CEventFiring& firing : GetGameState().GetPendingEvents().GetFirings())
        aFirings.push_back({firing.GetEvent().GetNumber(), firing.GetCountry().GetIndex(), firing.GetProvince(), firing.GetSeed()});
    // Sorted by event, country, province and seed, the member order of SFiring. set_difference in
    // WatchHappenings needs both of its lists in this order.
    std::sort(aFirings.begin(), aFirings.end());
    return aFirings;
}

std::string CCampaignReport::DescribeFaiths(const char* pWhen)
{
    const CGameState& state = GetGameState();
    const CReligionDatabase* pReligions = GetReligionDatabase();
    // In the religion database's order, so that every report lists them alike.
    // Index 0 is the null religion, no faith.
    std::vector<std::string> asFaiths;
    // Without a religion database the list stays empty, and the faith lines below carry only their
    // headings.
    if (pReligions != nullptr)
    {
        for (int i = 1; i < pReligions->GetReligionCount(); ++i)
            asFaiths.push_back(FaithName(pReligions->Get(i)));
    }
    std::map<std::string, int> provinces;
    std::map<std::string, int> newFaithOwners;
    int iNewFaith = 0;
    int iNewFaithOldWorld = 0;
    // Province 0 is the null province.
    for (int i = 1; i < state.GetProvinceCount(); ++i)
    {
        const CProvince* pProvince = state.GetProvince(i);
        // Sea provinces and land without a religion are in no figure of the census, so the faiths
        // can add up to less than the number of land provinces.
        if (pProvince == nullptr || !pProvince->IsLand() || pProvince->GetReligion() == nullptr)
            continue;
        ++provinces[FaithName(pProvince->GetReligion())];
        if (IsNewFaith(pProvince->GetReligion()))
        {
            ++iNewFaith;
            iNewFaithOldWorld += IsNewWorld(i) ? 0 : 1;
            // Provinces whose owner tag names no country are gathered under "none", so the owners'
            // figures add up to iNewFaith.
            ++newFaithOwners[pProvince->GetOwnerTag().NamesCountry() ? Letters(pProvince->GetOwnerTag()) : "none"];
        }
    }
    std::map<std::string, std::vector<std::string>> countries;
    for (const CCountry* pCountry : CountriesWithLand(state))
        countries[FaithName(pCountry->GetReligion())].push_back(Letters(pCountry->GetTag()));
    std::ostringstream text;
    text << "faith_provinces " << pWhen;
    // Indexing the map yields 0 for a faith that no province holds, so each faith of the database
    // is listed in every census. A country's "none" from FaithName is printed only if the database
    // itself has a religion of that name.
    for (const std::string& sFaith : asFaiths)
        text << " " << sFaith << " " << provinces[sFaith];
    text << "\nfaith_countries " << pWhen;
    for (const std::string& sFaith : asFaiths)
    {
        const std::vector<std::string>& asTags = countries[sFaith];
        text << " " << sFaith << " " << asTags.size();
        if (!asTags.empty())
        {
            text << " (";
            for (std::size_t t = 0; t < asTags.size(); ++t)
                text << (t == 0 ? "" : " ") << asTags[t];
            text << ")";
        }
    }
    // Who holds them tells where the Reformation took.
    text << "\nprotestant_or_reformed_provinces " << pWhen << " " << iNewFaith << " old_world " << iNewFaithOldWorld;
    // Counts are stored negated so that the plain ascending sort puts the largest owner first and
    // orders equal ones by their letters: ENG 12, SWE 12 and HAN 3 sort as -12 ENG, -12 SWE, -3
    // HAN. The sign is turned back when printing.
    std::vector<std::pair<int, std::string>> aOwners;
    for (const auto& [sOwner, iCount] : newFaithOwners)
        aOwners.emplace_back(-iCount, sOwner);
    std::sort(aOwners.begin(), aOwners.end());
    for (std::size_t o = 0; o < aOwners.size(); ++o)
        text << (o == 0 ? " held by " : ", ") << aOwners[o].second << " " << -aOwners[o].first;
    text << "\n";
    return text.str();
}

void CCampaignReport::BeginHappenings()
{
    _sFaiths.clear();
    _eventFirings.clear();
    const CGameState& state = GetGameState();
    // What already waits at the start is taken as yesterday's list, so it is not counted as fired
    // during the campaign.
    _aFirings = GetWaitingFirings();
    const CCountryTag emperor = state.GetEmpire().GetEmperor();
    // An empty throne is written as "---", which lets the daily comparison treat a vacancy like
    // any other holder.
    _sEmperor = state.GetEmpire().HasEmperor() ? Letters(emperor) : std::string("---");
    _emperorSince = state.GetDate();
    _iEmperorChanges = 0;
    _iEmperorDaysWithoutLand = 0;
    _iDaysWithoutEmperor = 0;
    _iDaysWithoutEmperorWithElector = 0;
}

// Compares today with the state kept from the previous call and then replaces that state. It must
// run after BeginHappenings and once a day: a second call on the same day would count a day
// without emperor twice, and a skipped day would hide firings that came and went.
void CCampaignReport::WatchHappenings()
{
    const CGameState& state = GetGameState();
    const CDate today = state.GetDate();
    if (today.GetMonth() == 1 && today.GetDay() == 1
        && std::find(std::begin(CENSUS_YEARS), std::end(CENSUS_YEARS), today.GetYear()) != std::end(CENSUS_YEARS))
        _sFaiths += DescribeFaiths(std::to_string(today.GetYear()).c_str());

    // Most days nothing waits: the lists are compared only when one is not empty. What waits
    // today and did not yesterday fired today, as often as it stands there more often.
    if (!state.GetPendingEvents().IsEmpty() || !_aFirings.empty())
    {
        std::vector<SFiring> aToday = GetWaitingFirings();
        std::vector<SFiring> aNew;
        // Repeats are matched one for one: with A, A yesterday and A, A, A, B today the difference
        // is A, B. The seed takes part in the comparison, so a new firing of the same event for
        // the same country counts even while an earlier one with another seed still waits.
        std::set_difference(aToday.begin(), aToday.end(), _aFirings.begin(), _aFirings.end(), std::back_inserter(aNew));
        // One map serves both kinds of subject: country 7 is key 7, province 7 is key -7.
        // DescribeEvents reads the sign back.
        for (const SFiring& firing : aNew)
            ++_eventFirings[firing._iEvent][firing._iCountry != 0 ? firing._iCountry : -firing._iProvince];
        // Done even when nothing waits today, so that a firing equal to one already answered
        // counts again when it returns.
        _aFirings.swap(aToday);
    }

    const CEmpire& empire = state.GetEmpire();
    const std::string sEmperor = empire.HasEmperor() ? Letters(empire.GetEmperor()) : std::string("---");
    // A vacancy counts as a change in both directions: an emperor who is followed by nobody and
    // then returns makes two changes, and the date starts anew each time.
    if (sEmperor != _sEmperor)
    {
        ++_iEmperorChanges;
        _sEmperor = sEmperor;
        _emperorSince = today;
    }
    // A day goes either to the days without emperor or, below, to the days of an emperor whose
    // country is not found or does not exist, never to both.
    if (!empire.HasEmperor())
    {
        ++_iDaysWithoutEmperor;
        const CCountryDatabase* pCountries = PeekCountryDatabase();
        const bool bElectorWithLand =
            pCountries != nullptr && std::any_of(empire.GetElectors().begin(), empire.GetElectors().end(),
                                                 [pCountries](const CCountryTag& elector)
                                                 {
                                                     const CCountry* pElector = pCountries->GetCountry(elector);
                                                     return pElector != nullptr && pElector->Exists();
                                                 });
        if (bElectorWithLand)
            ++_iDaysWithoutEmperorWithElector;
    }
    else if (const CCountry* pEmperor = PeekCountry(empire.GetEmperor()); pEmperor == nullptr || !pEmperor->Exists())
        ++_iEmperorDaysWithoutLand;
}

std::string CCampaignReport::DescribeEvents() const
{
    const CGameState& state = GetGameState();
    std::ostringstream text;
    int iTotal = 0;
    // The total takes in every event, including those too rare for the list below.
    for (const auto& [iEvent, subjects] : _eventFirings)
        for (const auto& [iSubject, iCount] : subjects)
            iTotal += iCount;
    text << "events_fired " << iTotal << "\n";
    // Each with the country or province it fired for most: an event that happens once to its
    // subject has 1 there.
    text << "events_fired_more_than_" << LISTED_FIRINGS;
    bool bAny = false;
    for (const auto& [iEvent, subjects] : _eventFirings)
    {
        int iCount = 0;
        int iMost = 0;
        int iMostSubject = 0;
        for (const auto& [iSubject, iTimes] : subjects)
        {
            iCount += iTimes;
            // Only a strictly higher count replaces the leader, so a tie goes to the lower key.
            // Provinces have negative keys and come before countries: with province 12 and country
            // 5 at two firings each, province 12 is named.
            if (iTimes > iMost)
            {
                iMost = iTimes;
                iMostSubject = iSubject;
            }
        }
        // Exactly LISTED_FIRINGS firings are not enough; an event appears from the sixth on.
        if (iCount <= LISTED_FIRINGS)
            continue;
        // Stays empty when the index no longer leads to a country; the event is then listed with
        // its counts alone.
        std::string sSubject;
        if (iMostSubject < 0)
            sSubject = "province " + std::to_string(-iMostSubject);
        else if (iMostSubject < state.GetCountryCount() && state.GetCountry(iMostSubject) != nullptr)
            sSubject = Letters(state.GetCountry(iMostSubject)->GetTag());
        text << (bAny ? ", " : " ") << iEvent << " " << iCount << " most " << iMost << " " << sSubject;
        bAny = true;
    }
    text << (bAny ? "" : " none") << "\n";
    // The events that fired more than once for one country or province.
    text << "events_fired_twice_for_one";
    bAny = false;
    for (const auto& [iEvent, subjects] : _eventFirings)
    {
        // Counts subjects, not firings: an event that fired three times for one country, twice for
        // another and once for a third gives 2.
        int iTwice = 0;
        for (const auto& [iSubject, iTimes] : subjects)
            iTwice += iTimes > 1 ? 1 : 0;
        if (iTwice == 0)
            continue;
        text << (bAny ? ", " : " ") << iEvent << " " << iTwice;
        bAny = true;
    }
    text << (bAny ? "" : " none") << "\n";
    return text.str();
}

std::string CCampaignReport::DescribeEmperor() const
{
    const CGameState& state = GetGameState();
    int iEntries = 0;
    for (int i = 0; i < state.GetCountryCount(); ++i)
    {
        const CCountry* pCountry = state.GetCountry(i);
        const CHistoryBlock* pRoot = pCountry != nullptr ? pCountry->GetHistory() : nullptr;
        if (pRoot == nullptr)
            continue;
        // Starts from the root's children because their dates decide what counts; each passes its
        // own date down to everything below it.
        for (const CHistoryBlock* pChild : pRoot->GetChildren())
            iEntries += CountEmperorEntries(*pChild, pChild->GetDate(), _start);
    }
    std::ostringstream text;
    // If the emperor never changed, the date is that of the campaign's start, not of his
    // accession.
    text << "emperor " << _sEmperor << " since " << _emperorSince.ToString().CStr() << "\n";
    text << "emperor_changes " << _iEmperorChanges << " history_entries " << iEntries << "\n";
    text << "emperor_days_without_land " << _iEmperorDaysWithoutLand << "\n";
    text << "days_without_emperor " << _iDaysWithoutEmperor << " while_an_elector_holds_land "
         << _iDaysWithoutEmperorWithElector << "\n";
    return text.str();
}
