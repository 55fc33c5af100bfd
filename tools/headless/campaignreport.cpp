/*
 * Follows a running game day by day and writes what happened as lines of text, with one SVG chart
 * per century beside them. Begin records the starting state and has to come before the first
 * OnDay, which compares each day with the stored day before and counts the differences. Write
 * joins those counters with what the histories and the final state show. The counting functions
 * that take vectors work on dated entries in history order, indexed by province id; helpers here
 * gather those vectors from the game state.
 */
#include "campaignreport.h"

#include "ai/aitally.h"

#include "country/advisor.h"
#include "country/country.h"
#include "country/countryledger.h"
#include "country/loan.h"
#include "country/relation.h"
#include "database/countrydatabase.h"
#include "database/technologydatabase.h"
#include "database/technologystate.h"
#include "database/technologytable.h"
#include "foundation/idregistry.h"
#include "foundation/keywords.h"
#include "gamestate/gamestate.h"
#include "history/historyblock.h"
#include "history/provincehistoryentries.h"
#include "history/warhistory.h"
#include "map/provincetemplate.h"
#include "military/subunit.h"
#include "military/unit.h"
#include "military/unitlist.h"
#include "military/war.h"
#include "province/province.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace
{
    // Full costs have to pass income by more than a fifth: with an income of 10.0, costs of 12.5
    // qualify and costs of 11.5 do not. Write also asks for a treasury below 1.
    constexpr double OVERSPENT_FACTOR = 1.2;
    constexpr int RELATION_FLOOR = -200;
    // Compared as text with the tags in the controller entries.
    const std::string REBELS = "REB";

    std::string Tag(const CCountry* pCountry) { return pCountry->GetTag().GetText().ToStdString(); }

    // Rounds to the given number of decimals, so Fixed(12.34, 1) gives "12.3". The result is cut
    // at 63 characters, since snprintf keeps within the buffer and terminates it.
    std::string Fixed(double fValue, int iDecimals)
    {
        char acText[64];
        std::snprintf(acText, sizeof acText, "%.*f", iDecimals, fValue);
        return acText;
    }

    // Every year counts as 365 days, so 730 days are 2.0 years. The result is negative when the
    // second date is the earlier one.
    double YearsBetween(const CDate& from, const CDate& to)
    {
        return static_cast<double>(to.GetTotalDays() - from.GetTotalDays()) / 365.0;
    }

    // A root entry answers with its own date, the entries of a dated block with the block's;
    // deeper blocks take the date of the block below the root.
    void CollectHolders(const CHistoryBlock& node, const CDate& date, std::vector<CCampaignReport::SOwnerEntry>& aOwners,
                        std::vector<CCampaignReport::SOwnerEntry>& aControllers)
    {
        // The node is tested before its children, so both lists keep the order of the history. The
        // date is handed down unchanged through the recursion.
        if (const CProvinceHistoryOwner* pOwner = node.AsProvinceOwner())
            aOwners.push_back({date, pOwner->GetTag().ToStdString()});
        if (const CProvinceHistoryController* pController = node.AsProvinceController())
            aControllers.push_back({date, pController->GetTag().ToStdString()});
        for (const CHistoryBlock* pChild : node.GetChildren())
            CollectHolders(*pChild, date, aOwners, aControllers);
    }

    // The owner and the controller entries of every province's history, by province id.
    struct SHolders
    {
        std::vector<std::vector<CCampaignReport::SOwnerEntry>> _aaOwners;
        std::vector<std::vector<CCampaignReport::SOwnerEntry>> _aaControllers;
    };

    // Both outer vectors get one element per province, so a province id indexes them directly; a
    // missing province or one without a history leaves its element empty. The entries are not
    // sorted here, so the date order OwnerAt relies on is that of the history itself.
    SHolders GatherHolders(const CGameState& state)
    {
        SHolders holders;
        holders._aaOwners.resize(static_cast<std::size_t>(state.GetProvinceCount()));
        holders._aaControllers.resize(holders._aaOwners.size());
        for (int i = 0; i < state.GetProvinceCount(); ++i)
        {
            const CProvince* pProvince = state.GetProvince(i);
            const CHistoryBlock* pRoot = pProvince != nullptr ? pProvince->GetHistory() : nullptr;
            if (pRoot == nullptr)
                continue;
            for (const CHistoryBlock* pChild : pRoot->GetChildren())
                CollectHolders(*pChild, pChild->GetDate(), holders._aaOwners[static_cast<std::size_t>(i)],
                               holders._aaControllers[static_cast<std::size_t>(i)]);
        }
        return holders;
    }

    // An id out of range, a missing province or one without a template gives an empty list, so
    // callers need not check first. A neighbour listed twice in the adjacencies appears twice,
    // which does not matter to CountCessions: it stops at the first match.
    std::vector<int> LandNeighbours(const CGameState& state, int iProvince)
    {
        std::vector<int> aiNeighbours;
        const CProvince* pProvince = iProvince >= 0 && iProvince < state.GetProvinceCount() ? state.GetProvince(iProvince) : nullptr;
        const CProvinceTemplate* pTemplate = pProvince != nullptr ? pProvince->GetTemplate() : nullptr;
        if (pTemplate == nullptr)
            return aiNeighbours;
        for (std::int32_t i = 0; i < pTemplate->GetAdjacencyCount(); ++i)
        {
            const int iNeighbour = pTemplate->GetAdjacency(i)._iProvince;
            // Id 0 is passed over as well as ids beyond the province count, before the province is
            // looked up.
            if (iNeighbour > 0 && iNeighbour < state.GetProvinceCount() && state.GetProvince(iNeighbour) != nullptr
                && state.GetProvince(iNeighbour)->IsLand())
                aiNeighbours.push_back(iNeighbour);
        }
        return aiNeighbours;
    }

    // Last month's income before upkeep: the categories that reach the current income.
    double GrossMonthlyIncome(const CCountry& country)
    {
        return country.GetLedger().GetLastMonthRegularIncome().ToDouble();
    }

    // Adds up the sub-units and not the fleets: two navies of 3 and 5 ships give 8. Land units are
    // skipped.
    int CountShips(const CCountry& country)
    {
        int iShips = 0;
        for (const CUnit* pUnit : country.GetUnits())
        {
            if (pUnit->IsNavy())
                iShips += pUnit->GetNumSubUnits();
        }
        return iShips;
    }

    // Null when there is no country database or when the tag's index is 0 or lies beyond the
    // country count. Callers therefore have to test the result.
    const CCountry* FindCountry(const CGameState& state, const char* pTag)
    {
        const CCountryDatabase* pDatabase = PeekCountryDatabase();
        const CCountryTag tag = pDatabase != nullptr ? pDatabase->FindTag(pTag) : CCountryTag();
        return tag.GetIndex() > 0 && tag.GetIndex() < state.GetCountryCount() ? state.GetCountry(tag.GetIndex()) : nullptr;
    }

    // This year appears in the printed keys as well as in the comparisons, so another value also
    // renames the lines in the report. The same goes for the year the peace is measured from.
    constexpr int MID_CAMPAIGN_YEAR = 1650;
    constexpr int PEACE_FROM_YEAR = 1600;

    // The diplomatic agents' account of their peacetime cycles, a line per half-century and
    // kind of key: the cycles by what came of them, what the best target under the bar lacked,
    // and every country a cycle dealt with by its verdict.
    void WriteWarDecisions(std::ostringstream& text)
    {
        constexpr int PERIOD_YEARS = CCampaignReport::SOwnerChanges::PERIOD_YEARS;
        static_assert(PERIOD_YEARS == AI_WAR_DECISION_PERIOD_YEARS, "the decisions are counted by the report's half-centuries");
        // The map is sorted by period and then by text, so the entries of one period stand
        // together, and within it those with one prefix. The loops below use this: lower_bound
        // finds the first entry and the loop stops at the first that no longer matches.
        const std::map<std::pair<int, std::string>, std::int64_t>& decisions = GetAITally()._warDecisions;
        std::set<int> periods;
        for (const auto& [key, iCount] : decisions)
            periods.insert(key.first);
        // By country: the most common outcome of its peacetime cycles with its share of them
        // and, for a target it had in mind, the most common one.
        for (int iPeriod : periods)
        {
            std::map<std::string, std::map<std::string, std::int64_t>> outcomes;   // by country
            std::map<std::string, std::map<std::string, std::int64_t>> targets;
            for (auto it = decisions.lower_bound({iPeriod, ""}); it != decisions.end() && it->first.first == iPeriod; ++it)
            {
                const std::string& sKey = it->first.second;
                // Finds the second colon of a key with three parts. For "country:AAA:peace" the
                // colons stand at 7 and 11, giving the kind "country", the country "AAA" and the
                // outcome "peace". Keys with fewer colons are left to the second half of this
                // function; with none at all, npos + 1 wraps to 0 and the search fails again.
                const std::size_t iColon = sKey.find(':', sKey.find(':') + 1);
                if (iColon == std::string::npos)
                    continue;
                const std::string sKind = sKey.substr(0, sKey.find(':'));
                const std::string sCountry = sKey.substr(sKind.size() + 1, iColon - sKind.size() - 1);
                if (sKind == "country")
                    outcomes[sCountry][sKey.substr(iColon + 1)] += it->second;
                else if (sKind == "target")
                    targets[sCountry][sKey.substr(iColon + 1)] += it->second;
            }
            std::ostringstream line;
            for (const auto& [sCountry, counts] : outcomes)
            {
                // A cycle without a diplomat decides nothing: the shares are of those with one.
                const auto peace = counts.find("peace");
                const auto none = counts.find("no_diplomat");
                // With 40 peacetime cycles, 10 of them without a diplomat, the share is taken of
                // 30. An outcome seen 18 times then prints as 60%.
                const std::int64_t iPeace = (peace != counts.end() ? peace->second : 0) - (none != counts.end() ? none->second : 0);
                std::string sMost;
                std::int64_t iMost = 0;
                for (const auto& [sOutcome, iCount] : counts)
                {
                    // These three keys are not outcomes that compete here, so they cannot become
                    // the most common one. The comparison is strict and the map sorted, so of two
                    // equal counts the first by name stays.
                    if (sOutcome != "peace" && sOutcome != "at_war" && sOutcome != "no_diplomat" && iCount > iMost)
                    {
                        sMost = sOutcome;
                        iMost = iCount;
                    }
                }
                // Also keeps the division below from meeting a zero. A country that had no cycle
                // with a diplomat, or no other outcome, is left out of the line.
                if (iPeace == 0 || sMost.empty())
                    continue;
                line << " " << sCountry << " " << sMost << " " << Fixed(100.0 * iMost / static_cast<double>(iPeace), 0) << "%";
                std::string sTarget;
                std::int64_t iTarget = 0;
                // The subscript adds an empty map for a country without targets, so the loop does
                // not run and sTarget stays empty.
                for (const auto& [sOther, iCount] : targets[sCountry])
                {
                    if (iCount > iTarget)
                    {
                        sTarget = sOther;
                        iTarget = iCount;
                    }
                }
                if (!sTarget.empty() && sMost != "subject")
                    line << "(" << sTarget << ")";
            }
            if (!line.str().empty())
                text << "war_decisions_by_country " << iPeriod << "-" << iPeriod + PERIOD_YEARS - 1 << line.str() << "\n";
        }
        // The kinds printed as plain totals, one line per kind and period. The "country" and
        // "target" keys were used above and are not repeated here.
        for (const char* pKind : {"cycle", "not_ready", "refused", "under_bar", "candidate"})
        {
            const std::string sPrefix = std::string(pKind) + ":";
            for (int iPeriod : periods)
            {
                std::ostringstream line;
                std::int64_t iUnder = 0;
                for (auto it = decisions.lower_bound({iPeriod, sPrefix}); it != decisions.end() && it->first.first == iPeriod &&
                                                                             it->first.second.compare(0, sPrefix.size(), sPrefix) == 0;
                     ++it)
                {
                    const std::string sKey = it->first.second.substr(sPrefix.size());
                    // The entry holds a sum in tenths, so it is divided by 10 and by the number of
                    // cycles under the bar: 450 over 3 cycles gives a mean of 15.0. With no such
                    // cycle the mean prints as 0.0.
                    if (sKey == "score_tenths")
                    {
                        const auto under = decisions.find({iPeriod, "cycle:under_bar"});
                        iUnder = under != decisions.end() ? under->second : 0;
                        line << " mean_best_score " << Fixed(iUnder > 0 ? it->second / 10.0 / static_cast<double>(iUnder) : 0.0, 1);
                    }
                    else
                        line << " " << sKey << " " << it->second;
                }
                if (!line.str().empty())
                    text << "war_decisions_" << pKind << " " << iPeriod << "-" << iPeriod + PERIOD_YEARS - 1 << line.str() << "\n";
            }
        }
    }
    constexpr int STABILITY_TOP = 3;

    // The type fills the upper 32 bits and the number the lower ones. Ids thus sort by type first,
    // and shifting right by 32 gives the type back, which CountSubUnitChanges uses.
    std::uint64_t IdValue(const CId& id) { return (static_cast<std::uint64_t>(id.GetType()) << 32) | id.GetNumber(); }

    // Spreads an id over the word, so that a day's sum of them changes with any change of the set.
    std::uint64_t Mixed(std::uint64_t iValue)
    {
        // Each step can be undone in 64-bit arithmetic, so two different inputs never give the
        // same word. Unsigned overflow wraps and is intended. Adding up plain ids would let one
        // gain cancel another loss, such as 3 and 6 replaced by 4 and 5.
        iValue += 0x9E3779B97F4A7C15ull;
        iValue = (iValue ^ (iValue >> 30)) * 0xBF58476D1CE4E5B9ull;
        iValue = (iValue ^ (iValue >> 27)) * 0x94D049BB133111EBull;
        return iValue ^ (iValue >> 31);
    }

    // The first attacker and the first defender a war's history names.
    void FirstSides(const CHistoryBlock& block, std::string& sAttacker, std::string& sDefender)
    {
        // The two strings carry the result through the recursion: a name once found is not
        // replaced, and the search ends as soon as both are set. A side the history never names
        // stays empty.
        for (const CHistoryBlock* pChild : block.GetChildren())
        {
            if (!sAttacker.empty() && !sDefender.empty())
                return;
            if (const auto* pText = dynamic_cast<const CWarHistoryText*>(pChild))
            {
                if (pText->GetType() == _KEYWORD_ADD_ATTACKER_ && sAttacker.empty())
                    sAttacker = pText->GetValue().ToStdString();
                else if (pText->GetType() == _KEYWORD_ADD_DEFENDER_ && sDefender.empty())
                    sDefender = pText->GetValue().ToStdString();
            }
            // The descent comes after the child's own test, so the earliest entry in the history's
            // order wins.
            FirstSides(*pChild, sAttacker, sDefender);
        }
    }

    // The joinings and leavings of a war's history in its order, each dated by its block
    // below the root.
    void CollectSideChanges(const CHistoryBlock& block, const CDate& date, std::vector<CCampaignReport::SSideChange>& aChanges)
    {
        // The block itself is tested before its children, which keeps the changes in history
        // order. FindSideEmptied replays them in that order.
        if (const auto* pText = dynamic_cast<const CWarHistoryText*>(&block))
        {
            const std::uint32_t iType = pText->GetType();
            if (iType == _KEYWORD_ADD_ATTACKER_ || iType == _KEYWORD_REM_ATTACKER_ || iType == _KEYWORD_ADD_DEFENDER_
                || iType == _KEYWORD_REM_DEFENDER_)
            {
                // The first flag says which side is meant and the second whether the country
                // joins: adding an attacker gives true and true, removing an attacker true and
                // false, removing a defender false and false.
                aChanges.push_back({date, iType == _KEYWORD_ADD_ATTACKER_ || iType == _KEYWORD_REM_ATTACKER_,
                                    iType == _KEYWORD_ADD_ATTACKER_ || iType == _KEYWORD_ADD_DEFENDER_, pText->GetValue().ToStdString()});
            }
        }
        for (const CHistoryBlock* pChild : block.GetChildren())
            CollectSideChanges(*pChild, date, aChanges);
    }

    // A colour per country index, far apart for neighbouring indexes.
    std::string PlotColour(int iIndex)
    {
        // Indexes 1, 2 and 3 get the hues 137, 274 and 51. As 137 and 360 share no factor, the
        // hues repeat only after 360 indexes.
        const int iHue = (iIndex * 137) % 360;
        char acText[32];
        std::snprintf(acText, sizeof acText, "hsl(%d,70%%,40%%)", iHue);
        return acText;
    }
}

// Takes its own copy, since it sorts. With an even number of values it gives the lower of the two
// middle ones: for 1, 3, 5 and 9 the index is (4 - 1) / 2 = 1 and the median 3. An empty list
// gives 0.
int CCampaignReport::Median(std::vector<int> aiValues)
{
    if (aiValues.empty())
        return 0;
    std::sort(aiValues.begin(), aiValues.end());
    return aiValues[(aiValues.size() - 1) / 2];
}

// The entries have to be in ascending order of date, as the search stops at the first later one.
// An entry dated on the day itself already applies, and of several on one day the last wins.
// Before the first entry the result is empty.
std::string CCampaignReport::OwnerAt(const std::vector<SOwnerEntry>& aEntries, const CDate& date)
{
    std::string sOwner;
    for (const SOwnerEntry& entry : aEntries)
    {
        if (date < entry._date)
            break;
        sOwner = entry._sOwner;
    }
    return sOwner;
}

// A cession is a change of owner dated on the day a war ended, where both the old and the new
// owner took part in that war. Each entry is compared with the one before it, so the first entry
// of a province only serves as the starting owner. A province ceded in several wars counts each
// time.
CCampaignReport::SCessions CCampaignReport::CountCessions(const std::vector<std::vector<SOwnerEntry>>& aaOwners,
                                                          const std::vector<SEndedWar>& aWars,
                                                          const std::function<std::vector<int>(int iProvince)>& landNeighbours)
{
    SCessions cessions;
    for (int iProvince = 0; iProvince < static_cast<int>(aaOwners.size()); ++iProvince)
    {
        const std::vector<SOwnerEntry>& aEntries = aaOwners[static_cast<std::size_t>(iProvince)];
        for (std::size_t i = 1; i < aEntries.size(); ++i)
        {
            const std::string& sFrom = aEntries[i - 1]._sOwner;
            const std::string& sTo = aEntries[i]._sOwner;
            if (sFrom == sTo)
                continue;
            // One treaty is enough: wars that end on one day between the same countries
            // count the province once.
            const auto war = std::find_if(aWars.begin(), aWars.end(),
                                          [&](const SEndedWar& ended)
                                          {
                                              return ended._end == aEntries[i]._date && ended._participants.count(sFrom) != 0
                                                     && ended._participants.count(sTo) != 0;
                                          });
            if (war == aWars.end())
                continue;
            // The New World is kept apart: its provinces raise neither the count nor the
            // untouching ones, so the share Write prints covers the other provinces only.
            if (IsNewWorld(iProvince))
            {
                ++cessions._iNewWorld;
                continue;
            }
            ++cessions._iCount;
            bool bTouches = false;
            for (const int iNeighbour : landNeighbours(iProvince))
            {
                // Ownership is asked for on the day the war ended, and OwnerAt includes that day's
                // entries. Two neighbouring provinces gained in one treaty therefore touch each
                // other, even when neither borders older land of the new owner.
                if (iNeighbour >= 0 && iNeighbour < static_cast<int>(aaOwners.size())
                    && OwnerAt(aaOwners[static_cast<std::size_t>(iNeighbour)], war->_end) == sTo)
                {
                    bTouches = true;
                    break;
                }
            }
            if (!bTouches)
                ++cessions._iUntouching;
        }
    }
    return cessions;
}

// Looks from the war's side: one matching change in any province is enough, New World included,
// and ends both loops. Besides the last day, the day one side became empty is accepted.
int CCampaignReport::CountWarsWithoutCession(const std::vector<std::vector<SOwnerEntry>>& aaOwners, const std::vector<SEndedWar>& aWars)
{
    int iWithout = 0;
    for (const SEndedWar& war : aWars)
    {
        bool bCeded = false;
        for (std::size_t p = 0; p < aaOwners.size() && !bCeded; ++p)
        {
            const std::vector<SOwnerEntry>& aEntries = aaOwners[p];
            for (std::size_t i = 1; i < aEntries.size() && !bCeded; ++i)
            {
                const CDate& date = aEntries[i]._date;
                // The test of the year passes over the default date that FindSideEmptied returns
                // when no side emptied. The result is assigned afresh for each entry, which works
                // because the loop conditions stop at the first true.
                bCeded = (date == war._end || (war._emptied.GetYear() > 1 && date == war._emptied))
                         && aEntries[i - 1]._sOwner != aEntries[i]._sOwner
                         && war._participants.count(aEntries[i - 1]._sOwner) != 0 && war._participants.count(aEntries[i]._sOwner) != 0;
            }
        }
        if (!bCeded)
            ++iWithout;
    }
    return iWithout;
}

// Replays the joinings and leavings and returns the first day a side lost its last member. With
// attackers A and B, the leaving of A changes nothing and the leaving of B gives the date. Someone
// joining that side later does not alter the answer.
CDate CCampaignReport::FindSideEmptied(const std::vector<SSideChange>& aChanges)
{
    std::set<std::string> attackers;
    std::set<std::string> defenders;
    for (const SSideChange& change : aChanges)
    {
        std::set<std::string>& side = change._bAttacker ? attackers : defenders;
        if (change._bJoins)
            side.insert(change._sTag);
        else if (side.erase(change._sTag) != 0 && side.empty())
            return change._date;
    }
    return CDate();
}

// Counts changes dated after the start and up to the end, the end day included, whose new owner is
// a country. The two tallies are separate: a change after rebel control counts wherever it happens
// and whoever owned the province before, while the tally by period also needs a country as the old
// owner and a province outside the New World.
CCampaignReport::SOwnerChanges CCampaignReport::CountOwnerChanges(const std::vector<std::vector<SOwnerEntry>>& aaOwners,
                                                                  const std::vector<std::vector<SOwnerEntry>>& aaControllers,
                                                                  const CDate& start, const CDate& end,
                                                                  const std::function<bool(const std::string& sTag)>& isCountry)
{
    SOwnerChanges changes;
    for (std::size_t p = 0; p < aaOwners.size(); ++p)
    {
        const std::vector<SOwnerEntry>& aEntries = aaOwners[p];
        for (std::size_t i = 1; i < aEntries.size(); ++i)
        {
            const SOwnerEntry& entry = aEntries[i];
            const std::string& sFrom = aEntries[i - 1]._sOwner;
            if (!(start < entry._date) || end < entry._date || sFrom == entry._sOwner || !isCountry(entry._sOwner))
                continue;
            // The rebels never own land: they hold it, and a province they held passes on.
            if (p < aaControllers.size()
                && OwnerAt(aaControllers[p], CDate::FromTotalDays(entry._date.GetTotalDays() - 1)) == REBELS)
                ++changes._iFromRebels;
            if (isCountry(sFrom) && !IsNewWorld(static_cast<int>(p)))
            {
                const int iYear = entry._date.GetYear();
                // The remainder takes the year down to the start of its period: with
                // half-centuries, 1687 goes under 1650. Periods without a change get no entry and
                // so are not printed.
                ++changes._byPeriod[iYear - iYear % SOwnerChanges::PERIOD_YEARS];
                if (iYear >= MID_CAMPAIGN_YEAR)
                    ++changes._iFrom1650;
            }
        }
    }
    return changes;
}

// A hold is a run of consecutive rebel entries for one province, measured from the first of them.
// It is counted only when it begins after the start and no later than the end.
CCampaignReport::SRebelHolds CCampaignReport::CountRebelHolds(const std::vector<std::vector<SOwnerEntry>>& aaControllers,
                                                              const CDate& start, const CDate& end)
{
    SRebelHolds holds;
    for (std::size_t p = 0; p < aaControllers.size(); ++p)
    {
        const std::vector<SOwnerEntry>& aEntries = aaControllers[p];
        for (std::size_t i = 0; i < aEntries.size(); ++i)
        {
            const SOwnerEntry& entry = aEntries[i];
            // When the entry before also names the rebels, this one continues a run already
            // counted, so it is passed over.
            if (entry._sOwner != REBELS || !(start < entry._date) || end < entry._date || (i > 0 && aEntries[i - 1]._sOwner == REBELS))
                continue;
            std::size_t iEnd = i + 1;
            // Ends on the first entry with another controller. If there is none, iEnd equals the
            // size and the rebels still hold the province.
            while (iEnd < aEntries.size() && aEntries[iEnd]._sOwner == REBELS)
                ++iEnd;
            // A hold that outlasts the observed days is cut off at the end date.
            const double fYears = YearsBetween(entry._date, iEnd < aEntries.size() && aEntries[iEnd]._date < end ? aEntries[iEnd]._date : end);
            ++holds._iTaken;
            CDate passes = entry._date;
            passes.AddYears(SRebelHolds::YEARS_TO_PASS);
            // Compares calendar dates and not the 365-day years above. With three years, a hold
            // from 1500.3.1 qualifies when the next controller comes on 1503.3.1 or later; one
            // still running qualifies when the end date has reached that day.
            if (iEnd < aEntries.size() ? !(aEntries[iEnd]._date < passes) : !(end < passes))
                ++holds._iHeldThreeYears;
            if (fYears > holds._fLongestYears)
            {
                holds._fLongestYears = fYears;
                holds._iLongestProvince = static_cast<int>(p);
            }
        }
    }
    return holds;
}

// Walks two lists in step, both of which must be sorted by id. The smaller id is the one missing
// from the other list: with 3, 5, 8 yesterday and 3, 8, 9 today, 5 is gone and 9 is new. Equal ids
// move both positions on and count nothing.
void CCampaignReport::CountSubUnitChanges(const std::vector<SSubUnitSeen>& aYesterday, const std::vector<SSubUnitSeen>& aToday,
                                          const std::function<bool(int iCountry)>& exists,
                                          const std::function<bool(int iCountry)>& computerLed, SSubUnitCounts& counts)
{
    auto built = [&](const SSubUnitSeen& seen)
    {
        // The shift recovers the id's type and binds tighter than the comparison. Types below the
        // limit count as raised and return before the building counters are touched.
        if (seen._iId >> 32 < RUNTIME_ID_TYPE)
        {
            ++counts._iRaised;
            return;
        }
        // The conditional yields the counter itself, not a copy, so the increment reaches the
        // chosen member.
        ++(seen._bNavy ? counts._iShipsBuilt : counts._iRegimentsBuilt);
        if (computerLed(seen._iCountry))
            ++counts._iBuiltByComputer;
    };
    auto gone = [&](const SSubUnitSeen& seen)
    {
        // Something that vanished counts as disbanded only if it was in no battle or siege when
        // last seen and its country still exists. Otherwise it is lost. The flag comes from the
        // stored list, since today's no longer holds it.
        const bool bDisbanded = !seen._bBusy && exists(seen._iCountry);
        if (seen._bNavy)
            ++(bDisbanded ? counts._iShipsDisbanded : counts._iShipsLost);
        else
            ++(bDisbanded ? counts._iRegimentsDisbanded : counts._iRegimentsLost);
    };
    std::size_t y = 0;
    std::size_t t = 0;
    while (y < aYesterday.size() || t < aToday.size())
    {
        if (t == aToday.size() || (y < aYesterday.size() && aYesterday[y]._iId < aToday[t]._iId))
            gone(aYesterday[y++]);
        else if (y == aYesterday.size() || aToday[t]._iId < aYesterday[y]._iId)
            built(aToday[t++]);
        else
        {
            ++y;
            ++t;
        }
    }
}

// Lists every regiment and ship with its owner and whether it is in a battle or siege, and
// compares that with the stored list. The stamp spares the sorting and comparing on days when
// nothing in the set has changed.
void CCampaignReport::WatchSubUnits()
{
    const CGameState& state = GetGameState();
    // Static so that its memory is reused from day to day. The swap at the end hands it the old
    // list, so the contents mean nothing until they are cleared.
    static std::vector<SSubUnitSeen> s_aToday;
    s_aToday.clear();
    std::uint64_t iStamp = 0;
    for (int i = 0; i < state.GetCountryCount(); ++i)
    {
        const CCountry* pCountry = state.GetCountry(i);
        if (pCountry == nullptr)
            continue;
        for (const CUnit* pUnit : pCountry->GetUnits())
        {
            const bool bBusy = pUnit->IsInBattle() || pUnit->IsInSiege();
            const bool bNavy = pUnit->IsNavy();
            for (const CSubUnit* pSubUnit : pUnit->GetSubUnits())
            {
                SSubUnitSeen seen{IdValue(pSubUnit->GetId()), i, bNavy, bBusy};
                // The flag takes the lowest bit, so the start or end of a battle changes the stamp
                // as well. The stored list is then renewed, and CountSubUnitChanges later sees the
                // right flag. A sum does not depend on order, so it can be formed before sorting.
                iStamp += Mixed(seen._iId * 2 + (bBusy ? 1 : 0));
                s_aToday.push_back(seen);
            }
        }
    }
    // Most days no regiment comes or goes and no battle begins or ends.
    if (iStamp == _iSubUnitStamp && s_aToday.size() == _aSubUnits.size())
        return;
    _iSubUnitStamp = iStamp;
    // Needed by the walk in CountSubUnitChanges. The stored list is already in order, as it was
    // sorted here on an earlier day.
    std::sort(s_aToday.begin(), s_aToday.end());
    CountSubUnitChanges(
        _aSubUnits, s_aToday,
        [&state](int iCountry) { return iCountry < state.GetCountryCount() && state.GetCountry(iCountry) != nullptr && state.GetCountry(iCountry)->Exists(); },
        [&state](int iCountry)
        {
            // IsCountedCountry also refuses a null pointer, so the tag is read only from a country
            // that is there.
            const CCountry* pCountry = iCountry < state.GetCountryCount() ? state.GetCountry(iCountry) : nullptr;
            return IsCountedCountry(pCountry) && state.IsComputerControlled(pCountry->GetTag());
        },
        _subUnitCounts);
    _aSubUnits.swap(s_aToday);
}

// The label follows each key, so the same keys can stand twice in the report, once for the middle
// of the campaign and once for the end. Write puts both texts in one file.
std::string CCampaignReport::DescribeCountries(const char* pWhen)
{
    const CGameState& state = GetGameState();
    const std::vector<const CCountry*> apLanded = CountriesWithLand(state);
    std::ostringstream text;
    if (const CTechnologyDatabase* pTechnology = GetTechnologyDatabase())
    {
        // Starts below any real gap, so that the first table is named even when its gap is 0. With
        // no table at all, the printed value is raised to 0.
        int iWidest = -1;
        std::string sWidest;
        for (int t = 0; t < pTechnology->GetTableCount(); ++t)
        {
            const CTechnologyTable* pTable = pTechnology->GetTable(t);
            std::vector<int> aiLevels;
            int iLowest = 0;
            std::string sLowest;
            for (const CCountry* pCountry : apLanded)
            {
                const int iLevel = pCountry->GetTechnology() != nullptr ? pCountry->GetTechnology()->GetLevel(pTable) : 0;
                // The empty list marks the first country, whose level is taken whatever it is. A
                // country without technology counts as level 0, and of equal levels the first by
                // country index is named.
                if (aiLevels.empty() || iLevel < iLowest)
                {
                    iLowest = iLevel;
                    sLowest = Tag(pCountry);
                }
                aiLevels.push_back(iLevel);
            }
            const int iMedian = Median(aiLevels);
            text << "technology_spread " << pWhen << " " << pTable->GetTag().CStr() << " median " << iMedian << " lowest " << iLowest
                 << " " << sLowest << " below_median " << iMedian - iLowest << "\n";
            // For levels 4, 6 and 9 the median is 6, the lowest 4 and the gap 2. Of equal gaps the
            // earlier table stays.
            if (iMedian - iLowest > iWidest)
            {
                iWidest = iMedian - iLowest;
                sWidest = std::string(pTable->GetTag().CStr()) + " " + sLowest;
            }
        }
        text << "technology_spread_widest " << pWhen << " " << std::max(iWidest, 0) << " " << sWidest << "\n";
    }
    int iTop = 0;
    for (const CCountry* pCountry : apLanded)
    {
        // Written as "not less than", so a stability of exactly 3 counts as the top.
        if (!(pCountry->GetStability() < CFixedPoint(STABILITY_TOP)))
            ++iTop;
    }
    text << "stability_top_share " << pWhen << " " << Fixed(apLanded.empty() ? 0.0 : 100.0 * iTop / static_cast<double>(apLanded.size()), 1)
         << "% " << iTop << " of " << apLanded.size() << "\n";
    // In tenths, as the median of the incomes.
    std::vector<int> aiInflations;
    std::vector<int> aiTreasuries;
    for (const CCountry* pCountry : apLanded)
    {
        // Median works on whole numbers, so the values are kept in tenths and cut, not rounded: an
        // inflation of 2.37 becomes 23 and prints as 2.3 if it is the median.
        aiInflations.push_back(static_cast<int>(pCountry->GetInflation().ToDouble() * 10.0));
        aiTreasuries.push_back(static_cast<int>(pCountry->GetTreasury().ToDouble() * 10.0));
    }
    text << "money_median " << pWhen << " inflation " << Fixed(Median(aiInflations) / 10.0, 1) << " treasury "
         << Fixed(Median(aiTreasuries) / 10.0, 1) << "\n";
    return text.str();
}

// Accepts null and answers false, so the result of a country lookup can be passed straight in.
// Rebels, pirates and natives have tags too and are excluded by name.
bool CCampaignReport::IsCountedCountry(const CCountry* pCountry)
{
    if (pCountry == nullptr || !pCountry->GetTag().NamesCountry())
        return false;
    const CCountryTag& tag = pCountry->GetTag();
    return !tag.IsRebels() && !tag.IsPirates() && !tag.IsNatives();
}

bool CCampaignReport::IsLandedCountry(const CCountry* pCountry) { return IsCountedCountry(pCountry) && pCountry->Exists(); }

// Keeps the order of the country indexes, which settles ties wherever the first of several equal
// countries is named.
std::vector<const CCountry*> CCampaignReport::CountriesWithLand(const CGameState& state)
{
    std::vector<const CCountry*> apLanded;
    for (int i = 0; i < state.GetCountryCount(); ++i)
    {
        const CCountry* pCountry = state.GetCountry(i);
        if (IsLandedCountry(pCountry))
            apLanded.push_back(pCountry);
    }
    return apLanded;
}

// Sorts its own copy by starting day and moves the quiet day forward past each war. From 1600 to
// 1620, with wars in 1590 to 1605 and 1610 to 1612, the quiet stretches are 1605 to 1610 and 1612
// to 1620; the second is returned. Of equal stretches the earlier one stays.
CCampaignReport::SPeace CCampaignReport::FindLongestPeace(std::vector<std::pair<CDate, CDate>> aWars, const CDate& from, const CDate& to)
{
    std::sort(aWars.begin(), aWars.end());
    SPeace longest;
    CDate quiet = from;     // the first day with no war known to run
    auto stretch = [&](const CDate& end)
    {
        const double fYears = YearsBetween(quiet, end);
        if (fYears > longest._fYears)
            longest = SPeace{fYears, quiet, end};
    };
    for (const auto& [start, end] : aWars)
    {
        // The list is sorted, so the remaining wars start later still. The stretch up to the last
        // day is then added after the loop.
        if (to < start)
            break;
        if (quiet < start)
            stretch(start);
        // Moves only forward: a short war inside a longer one must not bring the quiet day back.
        if (quiet < end)
            quiet = end;
    }
    if (quiet < to)
        stretch(to);
    return longest;
}

// Takes the starting state that the daily comparisons need. The per-country vectors are sized here
// and indexed by country, with an empty tag for an index that has no country.
void CCampaignReport::Begin()
{
    ExplainAIWarDecisions(true);
    const CGameState& state = GetGameState();
    _start = state.GetDate();
    const std::size_t iCountries = static_cast<std::size_t>(state.GetCountryCount());
    _asCountryTags.assign(iCountries, std::string());
    _aAdvisors.assign(iCountries, {});
    _aLoans.assign(iCountries, {});
    _aLastBankruptcy.assign(iCountries, CDate());
    // With the sizes negated, an ascending sort puts the largest first and breaks ties by the
    // lower index: (-30, 5), (-30, 9), (-12, 2).
    std::vector<std::pair<int, int>> aSizes;    // provinces (negated, for the order) and index
    for (int i = 0; i < state.GetCountryCount(); ++i)
    {
        const CCountry* pCountry = state.GetCountry(i);
        if (pCountry == nullptr)
            continue;
        const std::size_t iIndex = static_cast<std::size_t>(i);
        _asCountryTags[iIndex] = Tag(pCountry);
        // Advisors, loans and the last bankruptcy already there are stored, so the first day does
        // not count them as new.
        for (const CAdvisor* pAdvisor : pCountry->GetAdvisors())
            _aAdvisors[iIndex].insert(pAdvisor->GetId());
        for (const CLoan* pLoan : pCountry->GetLoans())
            _aLoans[iIndex].insert(pLoan->GetId());
        _aLastBankruptcy[iIndex] = pCountry->GetLastBankruptcy();
        if (IsLandedCountry(pCountry))
            aSizes.emplace_back(-pCountry->GetOwnedProvinceCount(), i);
    }
    std::sort(aSizes.begin(), aSizes.end());
    _aGreatPowers.clear();
    for (std::size_t i = 0; i < aSizes.size() && i < static_cast<std::size_t>(GREAT_POWER_COUNT); ++i)
        _aGreatPowers.emplace_back(_asCountryTags[static_cast<std::size_t>(aSizes[i].second)], -aSizes[i].first);
    _aiEmptyNewWorld.clear();
    _abBlockaded.assign(static_cast<std::size_t>(state.GetProvinceCount()), false);
    for (int i = 0; i < state.GetProvinceCount(); ++i)
    {
        const CProvince* pProvince = state.GetProvince(i);
        if (pProvince == nullptr)
            continue;
        // Land in the New World that no country owns at the start. Write later counts how many of
        // these same provinces have an owner, so the list must not change during the run.
        if (IsNewWorld(i) && pProvince->IsLand() && !pProvince->GetOwnerTag().NamesCountry())
            _aiEmptyNewWorld.push_back(i);
        // A port already under blockade at the start is not counted as a blockade begun.
        _abBlockaded[static_cast<std::size_t>(i)] = pProvince->IsBlockaded();
    }
    _aSamples.clear();
    _iLastSampledYear = 0;
    Sample();
    _aSubUnits.clear();
    _iSubUnitStamp = 0;
    _subUnitCounts = SSubUnitCounts();
    // What stands at the start was not built in the run.
    WatchSubUnits();
    // With an empty stored list, the call above counts everything standing as new. The list it
    // stored is kept and only the counts are thrown away.
    _subUnitCounts = SSubUnitCounts();
    _sMidCampaign.clear();
    BeginHappenings();
}

// Stores the provinces of each country at one moment, with the date as a fraction of the year. The
// vector matches the tags by index, so a country that is missing or not counted keeps a 0 in its
// place.
void CCampaignReport::Sample()
{
    const CGameState& state = GetGameState();
    const CDate date = state.GetDate();
    SSample sample{date.GetYear() + date.GetDayOfYear() / 365.0, std::vector<int>(_asCountryTags.size(), 0)};
    // Bounded by the tags taken in Begin as well, since the vectors indexed alongside them have
    // that size.
    for (int i = 0; i < state.GetCountryCount() && i < static_cast<int>(_asCountryTags.size()); ++i)
    {
        const CCountry* pCountry = state.GetCountry(i);
        if (IsCountedCountry(pCountry))
            sample._aiProvinces[static_cast<std::size_t>(i)] = pCountry->GetOwnedProvinceCount();
    }
    _aSamples.push_back(std::move(sample));
    _iLastSampledYear = date.GetYear();
}

// Meant to be called once for each day that passes. Changes are found by comparing with the
// previous call, so a loan taken and repaid between two calls would leave no trace.
void CCampaignReport::OnDay()
{
    const CGameState& state = GetGameState();
    const CDate today = state.GetDate();
    for (int i = 0; i < state.GetCountryCount() && i < static_cast<int>(_asCountryTags.size()); ++i)
    {
        const CCountry* pCountry = state.GetCountry(i);
        if (pCountry == nullptr)
            continue;
        const std::size_t iIndex = static_cast<std::size_t>(i);
        std::set<CId> advisors;
        for (const CAdvisor* pAdvisor : pCountry->GetAdvisors())
        {
            advisors.insert(pAdvisor->GetId());
            // Only arrivals count: replacing one advisor by another is one change, and a dismissal
            // alone is none. The loans below follow the same rule, so repaying one is not counted.
            if (_aAdvisors[iIndex].count(pAdvisor->GetId()) == 0)
                ++_iAdvisorChanges;
        }
        _aAdvisors[iIndex] = std::move(advisors);
        std::set<CId> loans;
        for (const CLoan* pLoan : pCountry->GetLoans())
        {
            loans.insert(pLoan->GetId());
            if (_aLoans[iIndex].count(pLoan->GetId()) == 0)
                ++_iLoansTaken;
        }
        _aLoans[iIndex] = std::move(loans);
        // The game keeps only the date of the last bankruptcy here, so a later date than the
        // stored one means a new one.
        if (_aLastBankruptcy[iIndex] < pCountry->GetLastBankruptcy())
            ++_iBankruptcies;
        _aLastBankruptcy[iIndex] = pCountry->GetLastBankruptcy();
        const double fBadboy = pCountry->GetBadboy().ToDouble();
        // Strictly greater, so the date printed is the first day the highest value was reached.
        if (IsCountedCountry(pCountry) && fBadboy > _fHighestBadboy)
        {
            _fHighestBadboy = fBadboy;
            _sHighestBadboyTag = _asCountryTags[iIndex];
            _highestBadboyDate = today;
        }
    }
    const int iProvinces = std::min(state.GetProvinceCount(), static_cast<int>(_abBlockaded.size()));
    for (int i = 0; i < iProvinces; ++i)
    {
        const CProvince* pProvince = state.GetProvince(i);
        const bool bBlockaded = pProvince != nullptr && pProvince->IsBlockaded();
        // Counts the day a blockade begins, not each day it lasts. A port blockaded twice gives
        // two blockades but one entry in the set of ports.
        if (bBlockaded && !_abBlockaded[static_cast<std::size_t>(i)])
        {
            ++_iBlockadesBegun;
            _blockadedPorts.insert(i);
        }
        _abBlockaded[static_cast<std::size_t>(i)] = bBlockaded;
    }
    // The pirates' ships are counted on the first of each month, so the highest figure is that of
    // those days. Write also takes the count at the end into account.
    if (today.GetDay() == 1)
    {
        if (const CCountry* pPirates = FindCountry(state, "PIR"))
            _iHighestPirateShips = std::max(_iHighestPirateShips, CountShips(*pPirates));
    }
    // Sample stores the new year, so this is true once a year. The description of the middle year
    // is therefore made on the first day seen of it, and only in a run that began earlier.
    if (today.GetYear() != _iLastSampledYear)
    {
        Sample();
        if (today.GetYear() == MID_CAMPAIGN_YEAR && _start.GetYear() < MID_CAMPAIGN_YEAR)
            _sMidCampaign = DescribeCountries(std::to_string(MID_CAMPAIGN_YEAR).c_str());
    }
    WatchSubUnits();
    WatchHappenings();
}

// Builds the whole text in memory before opening the file. Returns false when the report or one of
// the plots cannot be written. It also adds a closing sample, so it changes the object.
bool CCampaignReport::Write(const std::string& sPath)
{
    const CGameState& state = GetGameState();
    const CDate today = state.GetDate();
    std::ostringstream text;
    text << "# Campaign report, " << _start.ToString().CStr() << " to " << today.ToString().CStr() << "\n";

    // Technology of the countries with land.
    const std::vector<const CCountry*> apLanded = CountriesWithLand(state);
    text << "countries_with_land " << apLanded.size() << "\n";
    if (const CTechnologyDatabase* pTechnology = GetTechnologyDatabase())
    {
        for (int t = 0; t < pTechnology->GetTableCount(); ++t)
        {
            const CTechnologyTable* pTable = pTechnology->GetTable(t);
            std::vector<int> aiLevels;
            std::string sBest;
            // Below any real level, so a country at level 0 is still named as the best. Without
            // countries the printed value is raised to 0.
            int iBest = -1;
            for (const CCountry* pCountry : apLanded)
            {
                const int iLevel = pCountry->GetTechnology() != nullptr ? pCountry->GetTechnology()->GetLevel(pTable) : 0;
                aiLevels.push_back(iLevel);
                if (iLevel > iBest)
                {
                    iBest = iLevel;
                    sBest = Tag(pCountry);
                }
            }
            text << "technology " << pTable->GetTag().CStr() << " median " << Median(aiLevels) << " highest "
                 << std::max(iBest, 0) << " " << sBest << " lowest "
                 << (aiLevels.empty() ? 0 : *std::min_element(aiLevels.begin(), aiLevels.end())) << "\n";
        }
    }

    // The first part is empty when the run did not pass into the middle year, and then no lines
    // with that label appear.
    text << _sMidCampaign << DescribeCountries("end");

    // Money.
    text << "loans_taken " << _iLoansTaken << "\n";
    text << "bankruptcies " << _iBankruptcies << "\n";
    std::vector<int> aiIncomes;
    std::ostringstream overspent;
    int iOverspent = 0;
    int iPoor = 0;
    for (const CCountry* pCountry : apLanded)
    {
        const double fIncome = GrossMonthlyIncome(*pCountry);
        // Army and navy upkeep at a factor of 1 and last month's interest, set against last
        // month's regular income. The median printed further down uses the estimated income
        // instead, so the two figures need not agree.
        const double fCosts = (pCountry->GetLandMaintenanceCost(CFixedPoint(1)) + pCountry->GetNavalMaintenanceCost(CFixedPoint(1))
                               + pCountry->GetLedger().GetLastMonthExpense(CCountryLedger::_EXPENSE_INTEREST_))
                                  .ToDouble();
        const double fTreasury = pCountry->GetTreasury().ToDouble();
        aiIncomes.push_back(static_cast<int>(pCountry->GetEstimatedMonthlyIncome().ToDouble() * 10.0));
        if (fTreasury < 1.0)
            ++iPoor;
        if (fCosts > OVERSPENT_FACTOR * fIncome && fTreasury < 1.0)
        {
            ++iOverspent;
            overspent << " " << Tag(pCountry) << "(income " << Fixed(fIncome, 1) << " costs " << Fixed(fCosts, 1) << " treasury "
                      << Fixed(fTreasury, 1) << ")";
        }
    }
    text << "overspent_countries " << iOverspent << overspent.str() << "\n";
    text << "treasuries_below_1 " << iPoor << "\n";
    text << "median_estimated_monthly_income " << Fixed(Median(aiIncomes) / 10.0, 1) << "\n";

    // Wars: the longest one that ran in these days, and the cessions of those that ended.
    std::vector<SEndedWar> aEnded;
    const CWar* pLongest = nullptr;
    double fLongest = -1.0;
    CDate longestEnd;
    // Handles one war, with its last recorded day as its end if it is over and today if it still
    // runs. A war that ended on or before the first day of the run is ignored.
    auto considerWar = [&](const CWar* pWar, bool bEnded)
    {
        const CDate end = bEnded ? pWar->GetLastHistoryDate() : today;
        if (!(_start < end))
            return;
        // Measured from the war's own beginning, so a war already under way when the run began
        // counts with its full length.
        const double fYears = YearsBetween(pWar->GetStartDate(), end);
        if (fYears > fLongest)
        {
            fLongest = fYears;
            pLongest = pWar;
            longestEnd = end;
        }
        if (!bEnded)
            return;
        std::vector<SSideChange> aChanges;
        for (const CHistoryBlock* pChild : pWar->GetHistory().GetChildren())
            CollectSideChanges(*pChild, pChild->GetDate(), aChanges);
        // The participants start empty and are filled in below; the third value is the day a side
        // lost its last member, or the default date.
        SEndedWar ended{end, {}, FindSideEmptied(aChanges)};
        for (int i = 1; i < state.GetCountryCount(); ++i)
        {
            const CCountry* pCountry = state.GetCountry(i);
            if (pCountry != nullptr && pWar->HasTakenPart(pCountry->GetTag()))
                ended._participants.insert(Tag(pCountry));
        }
        aEnded.push_back(std::move(ended));
    };
    // Wars begun in these days, by their first attacker and defender.
    std::map<std::pair<std::string, std::string>, int> pairs;
    // Wars begun before the run are left out, as are those whose history lacks a first attacker or
    // a first defender.
    auto countPair = [&](const CWar* pWar)
    {
        if (pWar->GetStartDate() < _start)
            return;
        std::string sAttacker;
        std::string sDefender;
        FirstSides(pWar->GetHistory(), sAttacker, sDefender);
        if (!sAttacker.empty() && !sDefender.empty())
            ++pairs[{sAttacker, sDefender}];
    };
    for (const CWar* pWar : state.GetPreviousWars())
    {
        considerWar(pWar, true);
        countPair(pWar);
    }
    int iRunning = 0;
    for (const CWar* pWar : state.GetActiveWars())
    {
        considerWar(pWar, false);
        countPair(pWar);
        ++iRunning;
    }
    text << "wars_ended " << aEnded.size() << "\n";
    text << "wars_running " << iRunning << "\n";
    // Counts are negated so that the ascending sort puts the largest first and orders equal ones
    // by tag. The sign is turned back when the first three are printed.
    std::vector<std::pair<int, std::pair<std::string, std::string>>> aPairs;
    for (const auto& [sides, iCount] : pairs)
        aPairs.emplace_back(-iCount, sides);
    std::sort(aPairs.begin(), aPairs.end());
    text << "most_wars_on_one_defender";
    if (aPairs.empty())
        text << " 0";
    for (std::size_t i = 0; i < aPairs.size() && i < 3; ++i)
        text << (i == 0 ? " " : ", ") << -aPairs[i].first << " " << aPairs[i].second.first << " on " << aPairs[i].second.second;
    text << "\n";
    if (pLongest != nullptr)
    {
        text << "longest_war_years " << Fixed(fLongest, 1) << " \"" << pLongest->GetName().CStr() << "\" "
             << pLongest->GetStartDate().ToString().CStr() << " to " << longestEnd.ToString().CStr() << (longestEnd == today ? " (running)" : "")
             << " battles " << pLongest->GetBattleResults().size() << "\n";
    }
    else
        text << "longest_war_years 0\n";
    std::vector<std::pair<CDate, CDate>> aWarDays;
    std::map<int, int> begun;
    for (const CWar* pWar : state.GetPreviousWars())
        aWarDays.emplace_back(pWar->GetStartDate(), pWar->GetLastHistoryDate());
    // A running war gets today as its end, so FindLongestPeace finds no quiet stretch after it has
    // begun.
    for (const CWar* pWar : state.GetActiveWars())
        aWarDays.emplace_back(pWar->GetStartDate(), today);
    for (const auto& [start, end] : aWarDays)
    {
        // Wars begun on the first day itself count. The integer division gives the same periods as
        // CountOwnerChanges: with half-centuries, 1687 / 50 * 50 is 1650.
        if (_start < start || start == _start)
            ++begun[start.GetYear() / SOwnerChanges::PERIOD_YEARS * SOwnerChanges::PERIOD_YEARS];
    }
    text << "wars_begun";
    for (const auto& [iPeriod, iCount] : begun)
        text << " " << iPeriod << "-" << iPeriod + SOwnerChanges::PERIOD_YEARS - 1 << " " << iCount;
    text << "\n";
    const CDate peaceFrom((std::to_string(PEACE_FROM_YEAR) + ".1.1").c_str());
    // Measured from the later of the fixed year and the beginning of the run. If the run ends
    // before that year there is no stretch, so 0.0 is printed without dates.
    const SPeace peace = FindLongestPeace(aWarDays, peaceFrom < _start ? _start : peaceFrom, today);
    text << "longest_peace_after_" << PEACE_FROM_YEAR << " " << Fixed(peace._fYears, 1);
    if (peace._fYears > 0.0)
        text << " " << peace._from.ToString().CStr() << " to " << peace._to.ToString().CStr();
    text << "\n";
    WriteWarDecisions(text);

    const SHolders holders = GatherHolders(state);
    const std::vector<std::vector<SOwnerEntry>>& aaOwners = holders._aaOwners;
    int iOwnerChanges = 0;
    int iMostChanged = 0;
    int iMostChangedProvince = 0;
    for (std::size_t p = 0; p < aaOwners.size(); ++p)
    {
        int iChanges = 0;
        // Counts each owner entry dated within the run, whoever the owner is and wherever the
        // province lies. This total is therefore wider than the cessions and the changes between
        // countries.
        for (const SOwnerEntry& entry : aaOwners[p])
        {
            if (_start < entry._date && !(today < entry._date))
                ++iChanges;
        }
        iOwnerChanges += iChanges;
        if (iChanges > iMostChanged)
        {
            iMostChanged = iChanges;
            iMostChangedProvince = static_cast<int>(p);
        }
    }
    const SCessions cessions =
        CountCessions(aaOwners, aEnded, [&state](int iProvince) { return LandNeighbours(state, iProvince); });
    text << "cessions " << cessions._iCount << " untouching " << cessions._iUntouching << " share "
         << Fixed(cessions._iCount > 0 ? 100.0 * cessions._iUntouching / cessions._iCount : 0.0, 1) << "% new_world "
         << cessions._iNewWorld << "\n";
    text << "owner_changes " << iOwnerChanges << " most " << iMostChanged << " province " << iMostChangedProvince << "\n";
    const int iWithoutCession = CountWarsWithoutCession(aaOwners, aEnded);
    // What the last day alone would give, for comparison with earlier reports.
    std::vector<SEndedWar> aLastDays = aEnded;
    // With the default date in place, CountWarsWithoutCession accepts the last day only.
    for (SEndedWar& war : aLastDays)
        war._emptied = CDate();
    const int iWithoutOnLastDay = CountWarsWithoutCession(aaOwners, aLastDays);
    text << "wars_ended_without_cession " << iWithoutCession << " of " << aEnded.size() << " share "
         << Fixed(aEnded.empty() ? 0.0 : 100.0 * iWithoutCession / static_cast<double>(aEnded.size()), 1) << "% on_last_day_only "
         << iWithoutOnLastDay << "\n";
    const CCountryDatabase* pCountries = PeekCountryDatabase();
    // Remembers the answer for each tag, since CountOwnerChanges asks again for every change. The
    // rule is that of IsCountedCountry, applied to the tag alone.
    std::map<std::string, bool> countryTags;
    const SOwnerChanges changes = CountOwnerChanges(aaOwners, holders._aaControllers, _start, today,
                                                    [&](const std::string& sTag)
                                                    {
                                                        const auto it = countryTags.find(sTag);
                                                        if (it != countryTags.end())
                                                            return it->second;
                                                        const CCountryTag tag = pCountries != nullptr ? pCountries->FindTag(sTag.c_str()) : CCountryTag();
                                                        const bool bCountry = tag.NamesCountry() && !tag.IsRebels() && !tag.IsPirates() && !tag.IsNatives();
                                                        countryTags.emplace(sTag, bCountry);
                                                        return bCountry;
                                                    });
    text << "old_world_changes_between_countries";
    for (const auto& [iPeriod, iCount] : changes._byPeriod)
        text << " " << iPeriod << "-" << iPeriod + SOwnerChanges::PERIOD_YEARS - 1 << " " << iCount;
    text << " from_" << MID_CAMPAIGN_YEAR << " " << changes._iFrom1650 << "\n";
    const SRebelHolds rebels = CountRebelHolds(holders._aaControllers, _start, today);
    text << "rebel_holds " << rebels._iTaken << " held_" << SRebelHolds::YEARS_TO_PASS << "_years " << rebels._iHeldThreeYears
         << " longest_years " << Fixed(rebels._fLongestYears, 1) << " province " << rebels._iLongestProvince << "\n";
    text << "provinces_from_rebels " << changes._iFromRebels << "\n";

    // People, reputation and relations.
    text << "advisor_changes " << _iAdvisorChanges << "\n";
    double fEndBadboy = 0.0;
    std::string sEndBadboy;
    for (const CCountry* pCountry : apLanded)
    {
        // Starts from 0, so if no country is above that the line shows 0.0 and no tag.
        if (pCountry->GetBadboy().ToDouble() > fEndBadboy)
        {
            fEndBadboy = pCountry->GetBadboy().ToDouble();
            sEndBadboy = Tag(pCountry);
        }
    }
    text << "highest_badboy " << Fixed(_fHighestBadboy, 1) << " " << _sHighestBadboyTag << " "
         << _highestBadboyDate.ToString().CStr() << "\n";
    text << "highest_badboy_at_end " << Fixed(fEndBadboy, 1) << " " << sEndBadboy << "\n";
    int iPairs = 0;
    int iFloor = 0;
    for (const CCountry* pCountry : apLanded)
    {
        // Pairs are counted in both directions, so three countries give up to six. A country with
        // itself, or a pair without a relation, is skipped and does not enter the percentage.
        for (const CCountry* pOther : apLanded)
        {
            const CRelation* pRelation = pCountry != pOther ? pCountry->GetRelation(pOther->GetTag()) : nullptr;
            if (pRelation == nullptr)
                continue;
            ++iPairs;
            if (pRelation->GetValue() <= CFixedPoint(RELATION_FLOOR))
                ++iFloor;
        }
    }
    text << "relations_at_floor " << Fixed(iPairs > 0 ? 100.0 * iFloor / iPairs : 0.0, 1) << "% of " << iPairs << " pairs\n";

    // The seas and the New World.
    const CCountry* pPirates = FindCountry(state, "PIR");
    const int iPirateShips = pPirates != nullptr ? CountShips(*pPirates) : 0;
    int iNavalShips = 0;
    for (const CCountry* pCountry : apLanded)
        iNavalShips += CountShips(*pCountry);
    text << "pirate_ships " << iPirateShips << " highest " << std::max(_iHighestPirateShips, iPirateShips) << " national_ships "
         << iNavalShips << "\n";
    text << "blockades_begun " << _iBlockadesBegun << " ports " << _blockadedPorts.size() << "\n";
    int iOwnedNewWorld = 0;
    for (const int iProvince : _aiEmptyNewWorld)
    {
        if (iProvince < state.GetProvinceCount() && state.GetProvince(iProvince)->GetOwnerTag().NamesCountry())
            ++iOwnedNewWorld;
    }
    text << "new_world_owned " << iOwnedNewWorld << " of " << _aiEmptyNewWorld.size() << "\n";

    // Armies and fleets.
    const SSubUnitCounts& units = _subUnitCounts;
    int iRegiments = 0;
    for (const CCountry* pCountry : apLanded)
        iRegiments += pCountry->GetUnits().GetNumArmySubUnits();
    text << "regiments_built " << units._iRegimentsBuilt << " disbanded " << units._iRegimentsDisbanded << " lost "
         << units._iRegimentsLost << " standing " << iRegiments << "\n";
    text << "ships_built " << units._iShipsBuilt << " disbanded " << units._iShipsDisbanded << " lost " << units._iShipsLost << "\n";
    text << "regiments_and_ships_raised_otherwise " << units._iRaised << "\n";
    text << "units_built_by_computer_players " << units._iBuiltByComputer << "\n";

    // The great powers of the start.
    std::ostringstream powers;
    int iHolding = 0;
    for (const auto& [sTag, iProvinces] : _aGreatPowers)
    {
        // Looked up again by tag. A power that cannot be found counts as holding no provinces and
        // still appears in the line.
        const CCountry* pCountry = FindCountry(state, sTag.c_str());
        const int iNow = pCountry != nullptr ? pCountry->GetOwnedProvinceCount() : 0;
        if (iNow > 0)
            ++iHolding;
        powers << " " << sTag << " " << iProvinces << "->" << iNow;
    }
    text << "great_powers_holding_land " << iHolding << " of " << _aGreatPowers.size() << powers.str() << "\n";
    int iSubjects = 0;
    int iLucky = 0;
    for (const CCountry* pCountry : apLanded)
    {
        iSubjects += pCountry->IsSubject() ? 1 : 0;
        iLucky += pCountry->IsLucky() ? 1 : 0;
    }
    // The countries with land on 1 January of every half-century's first year, from the plots' samples.
    text << "countries_with_land_by_year";
    for (const SSample& sample : _aSamples)
    {
        const int iYear = static_cast<int>(sample._fYear);
        // Only samples lying exactly on the start of the year pass, such as 1650.0; a first sample
        // taken in the middle of such a year is left out.
        if (iYear % SOwnerChanges::PERIOD_YEARS != 0 || sample._fYear != static_cast<double>(iYear))
            continue;
        text << " " << iYear << " " << std::count_if(sample._aiProvinces.begin(), sample._aiProvinces.end(), [](int iCount) { return iCount > 0; });
    }
    text << "\n";
    text << "subjects_at_end " << iSubjects << " of " << apLanded.size() << "\n";
    text << "lucky_at_end " << iLucky << " of " << apLanded.size() << "\n";

    // The faiths, the events and the emperor.
    text << _sFaiths << DescribeFaiths("end") << DescribeEvents() << DescribeEmperor();

    // Added after the lines above and before the plots, so that the curves run up to the last day.
    Sample();
    std::ofstream file(sPath, std::ios::binary | std::ios::trunc);
    file << text.str();
    file.flush();
    // Tested after the flush, since an error may show only when the buffered text reaches the
    // disc.
    if (!file)
        return false;
    return WritePlots(sPath);
}

// Writes one file per century, named after the report: "out/report.txt" gives
// "out/report-1600.svg". It stops with false at the first file that cannot be written.
bool CCampaignReport::WritePlots(const std::string& sPath) const
{
    std::string sStem = sPath;
    const std::size_t iSlash = sStem.find_last_of('/');
    const std::size_t iDot = sStem.find_last_of('.');
    // A dot counts only after the last slash, so the dot in "run.1/report" belongs to the folder
    // and stays.
    if (iDot != std::string::npos && (iSlash == std::string::npos || iDot > iSlash))
        sStem.erase(iDot);
    constexpr int WIDTH = 640;
    constexpr int HEIGHT = 360;
    constexpr int MARGIN = 40;
    constexpr int LEGEND = 110;
    std::map<int, std::vector<const SSample*>> centuries;
    // The integer division gives the century, so 1687.5 goes under 1600. The pointers stay valid
    // because the samples do not change while the plots are written.
    for (const SSample& sample : _aSamples)
        centuries[static_cast<int>(sample._fYear) / 100 * 100].push_back(&sample);
    for (const auto& [iCentury, apSamples] : centuries)
    {
        // Starts at 1 so that the vertical scale never divides by 0, even when no country holds a
        // province.
        int iHighest = 1;
        for (const SSample* pSample : apSamples)
            for (const int iCount : pSample->_aiProvinces)
                iHighest = std::max(iHighest, iCount);
        // The width left for 100 years is 640 - 80 - 110 = 450, or 4.5 pixels a year. The height
        // is 280, so with 40 provinces at most one province takes 7 pixels.
        const double fX = static_cast<double>(WIDTH - 2 * MARGIN - LEGEND) / 100.0;
        const double fY = static_cast<double>(HEIGHT - 2 * MARGIN) / iHighest;
        std::ostringstream svg;
        svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << WIDTH << "\" height=\"" << HEIGHT
            << "\" font-family=\"sans-serif\" font-size=\"10\">\n"
            << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
            << "<text x=\"" << MARGIN << "\" y=\"16\" font-size=\"12\">Provinces per country, " << iCentury << "-"
            << iCentury + 99 << "</text>\n";
        const int iBottom = HEIGHT - MARGIN;
        svg << "<line x1=\"" << MARGIN << "\" y1=\"" << iBottom << "\" x2=\"" << WIDTH - MARGIN - LEGEND << "\" y2=\"" << iBottom
            << "\" stroke=\"black\"/>\n<line x1=\"" << MARGIN << "\" y1=\"" << MARGIN << "\" x2=\"" << MARGIN << "\" y2=\"" << iBottom
            << "\" stroke=\"black\"/>\n";
        for (int iYear = 0; iYear <= 100; iYear += 25)
            svg << "<text x=\"" << MARGIN + iYear * fX << "\" y=\"" << iBottom + 14 << "\" text-anchor=\"middle\">" << iCentury + iYear
                << "</text>\n";
        svg << "<text x=\"" << MARGIN - 4 << "\" y=\"" << MARGIN + 4 << "\" text-anchor=\"end\">" << iHighest << "</text>\n"
            << "<text x=\"" << MARGIN - 4 << "\" y=\"" << iBottom << "\" text-anchor=\"end\">0</text>\n";
        // The legend names the countries by their largest size in the century, largest first.
        std::vector<std::pair<int, std::size_t>> aOrder;
        for (std::size_t c = 0; c < _asCountryTags.size(); ++c)
        {
            int iMost = 0;
            for (const SSample* pSample : apSamples)
                iMost = std::max(iMost, c < pSample->_aiProvinces.size() ? pSample->_aiProvinces[c] : 0);
            // A country without a province in this century gets neither a curve nor a place in the
            // legend. Negated sizes again sort the largest first, with equal ones by index.
            if (iMost > 0)
                aOrder.emplace_back(-iMost, c);
        }
        std::sort(aOrder.begin(), aOrder.end());
        int iLine = 0;
        for (const auto& [iMost, c] : aOrder)
        {
            const std::string sColour = PlotColour(static_cast<int>(c));
            svg << "<polyline fill=\"none\" stroke=\"" << sColour << "\" stroke-width=\"1.5\" points=\"";
            for (const SSample* pSample : apSamples)
            {
                const int iCount = c < pSample->_aiProvinces.size() ? pSample->_aiProvinces[c] : 0;
                // SVG counts y downwards, so the height is taken from the bottom line. With the
                // scales above, 10 provinces in 1650.0 give x = 40 + 50 * 4.5 = 265 and y = 320 -
                // 70 = 250.
                svg << Fixed(MARGIN + (pSample->_fYear - iCentury) * fX, 1) << "," << Fixed(iBottom - iCount * fY, 1) << " ";
            }
            svg << "\"/>\n";
            // The legend has room for 24 names: the last stands at y = 40 + 23 * 12 = 316, just
            // above the axis at 320. The curves of the remaining countries are still drawn.
            if (iLine < 24)
                svg << "<text x=\"" << WIDTH - MARGIN - LEGEND + 10 << "\" y=\"" << MARGIN + iLine * 12 << "\" fill=\"" << sColour
                    << "\">" << _asCountryTags[c] << " " << -iMost << "</text>\n";
            ++iLine;
        }
        svg << "</svg>\n";
        std::ofstream file(sStem + "-" + std::to_string(iCentury) + ".svg", std::ios::binary | std::ios::trunc);
        file << svg.str();
        file.flush();
        if (!file)
            return false;
    }
    return true;
}
