// CCampaignReport: the figures a modder balancing the world reads after a campaign, written
// by qevheadless --report FILE. What only the days show (advisors hired, loans taken,
// bankruptcies, the highest badboy, blockades, pirate ships, the regiments and ships that come
// and go, the provinces of every country on each 1 January, the technology, stability and
// money of 1650) is gathered day by day from Begin on; the rest is read from the game at the
// end: the technology of the countries with land, money, wars, relations, and from the
// provinces' histories the owner changes and the cessions.
//
// Counted as the balancing work counts them:
// - an owner change is a province history's owner entry dated after the run's first day, up
//   to today;
// - a cession is an owner change between two countries that took part in an ended war, dated
//   on the war's last day; it touches the receiver when a land neighbour of the province (a
//   bitmap border or a strait) was the receiver's at the end of that day, the same treaty's
//   other cessions included; the New World (provinces 210-248) is left out of the share;
// - a country overspends when its fixed monthly costs (land and naval upkeep at full
//   maintenance and interest) pass 1.2 times last month's income before upkeep (tax, trade,
//   production, gold, manufactories, vassals, duties and fees) and its treasury is below 1;
//   the estimated monthly income is what is left after upkeep;
// - medians are of the countries with land (rebels, pirates and natives aside), the lower of
//   the two middle values for an even count;
// - the great powers of the start are the eight countries with the most provinces then;
// - a war ceded nothing when no province passed between two of its participants on its last
//   day, nor on the day one side lost its last member before that (a member annexed, or
//   leaving at a treaty, empties the side; the daily war check ends the war a day or more
//   later); the attacker and defender of a war are the first of each side in its history;
// - an owner change between countries passes an Old-World province from one country to
//   another (rebels, pirates, natives and no owner are none), counted by the 50 years of its
//   date (1450-1499, 1500-1549, ...); the rebels never own land, they hold it (its controller),
//   and a province passes from rebel hold when its owner entry names a country and the
//   rebels held it at the end of the day before;
// - a regiment or ship is built when an id of an order (a run-time id) first appears under a
//   country; one with any other id is raised (by an event, the starting army of a country
//   that rises, rebels, natives); one is disbanded when it leaves every country while its
//   unit was neither in battle nor besieging the day before and its country still exists (so
//   a regiment worn to nothing on the march counts too); the others are lost;
// - the technology spread of a table is its median against its lowest level, with the
//   holder of the lowest; taken at the end and on the first day of 1650;
// - the faiths: the land provinces by religion and the countries with land by their state
//   religion on the first day of 1550, 1650 and 1750 and at the end, with the owners of the
//   Protestant and Reformed provinces;
// - an event fired when a firing first waits for its answer: at each day's end the firings
//   waiting then, against yesterday's (an answer executes before the next day); counted by
//   event and by the country or province it fired for;
// - the emperor as each day ends: his changes, the days he held no land and the days there
//   was none, against the emperor entries of the countries' histories dated after the start.
//
// FILE holds "<key> <value> ..." lines; beside it, "<FILE without extension>-<century>.svg"
// plots the provinces of every country on each 1 January of that century. Reading the game
// changes nothing of it, so a run with a report ends in the same save as one without.
#pragma once

#include "foundation/date.h"
#include "foundation/id.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

class CCountry;
class CGameState;

class CCampaignReport
{
public:
    // The New World, left out of the cessions' share and counted for colonisation.
    static constexpr int NEW_WORLD_FIRST = 210;
    static constexpr int NEW_WORLD_LAST = 248;
    static constexpr int GREAT_POWER_COUNT = 8;

    // One owner entry of a province's history: its date and the owner's letters.
    struct SOwnerEntry
    {
        CDate _date;
        std::string _sOwner;
    };
    // An ended war as the cessions read it.
    struct SEndedWar
    {
        CDate _end;
        std::set<std::string> _participants;
        CDate _emptied;     // the day a side lost its last member before the end; none by default
    };
    // A country joining or leaving a side, from a war's history in its order.
    struct SSideChange
    {
        CDate _date;
        bool _bAttacker = false;
        bool _bJoins = false;
        std::string _sTag;
    };
    struct SCessions
    {
        int _iCount = 0;            // Old-World cessions
        int _iUntouching = 0;       // of which touch nothing of the receiver
        int _iNewWorld = 0;         // cessions in the New World, not in the share
    };
    // Owner changes between countries and out of rebel hold.
    struct SOwnerChanges
    {
        static constexpr int PERIOD_YEARS = 50;
        std::map<int, int> _byPeriod;   // Old-World changes between countries, by the first year of their 50
        int _iFrom1650 = 0;             // of those, dated 1650 or later
        int _iFromRebels = 0;           // provinces passing from rebel hold to a country
    };
    // The provinces the rebels took: each controller entry of theirs is one hold, which lasts
    // up to the next controller entry or the end.
    struct SRebelHolds
    {
        static constexpr int YEARS_TO_PASS = 3;
        int _iTaken = 0;
        int _iHeldThreeYears = 0;       // of those, held for YEARS_TO_PASS years or more
        double _fLongestYears = 0.0;
        int _iLongestProvince = 0;
    };
    // A regiment or ship as one day's walk finds it.
    struct SSubUnitSeen
    {
        std::uint64_t _iId = 0;     // CId type and number
        int _iCountry = 0;          // owner's index
        bool _bNavy = false;
        bool _bBusy = false;        // its unit is in battle or besieging
        bool operator<(const SSubUnitSeen& other) const { return _iId < other._iId; }
    };
    struct SSubUnitCounts
    {
        std::int64_t _iRegimentsBuilt = 0;
        std::int64_t _iRegimentsDisbanded = 0;
        std::int64_t _iRegimentsLost = 0;
        std::int64_t _iShipsBuilt = 0;
        std::int64_t _iShipsDisbanded = 0;
        std::int64_t _iShipsLost = 0;
        std::int64_t _iRaised = 0;              // regiments and ships not built
        std::int64_t _iBuiltByComputer = 0;     // regiments and ships
    };

    // The longest stretch without a war running, from a day on to the end.
    struct SPeace
    {
        double _fYears = 0.0;
        CDate _from;
        CDate _to;
    };

    // The state the run starts from; the computer players explain their peacetime cycles from
    // here on.
    void Begin();
    // One day's end.
    void OnDay();
    // The text and the plots; false when a file cannot be written.
    bool Write(const std::string& sPath);

    // The cessions of the wars, from the provinces' owner entries (by province id, in date
    // order) and the land neighbours of a province.
    static SCessions CountCessions(const std::vector<std::vector<SOwnerEntry>>& aaOwners,
                                   const std::vector<SEndedWar>& aWars,
                                   const std::function<std::vector<int>(int iProvince)>& landNeighbours);
    // The owner at the end of the day: that of the last entry dated on or before it.
    static std::string OwnerAt(const std::vector<SOwnerEntry>& aEntries, const CDate& date);
    // The lower median; 0 for none.
    static int Median(std::vector<int> aiValues);
    // How many of the wars ceded nothing: no owner change between two of their participants
    // dated on their last day or on the day a side emptied.
    static int CountWarsWithoutCession(const std::vector<std::vector<SOwnerEntry>>& aaOwners, const std::vector<SEndedWar>& aWars);
    // The first day on which a side that had members has none left; a default date (year 1)
    // when none does.
    static CDate FindSideEmptied(const std::vector<SSideChange>& aChanges);
    // The owner entries dated after the start, up to the end; a country is a tag the test
    // answers for. The controller entries (in the owner entries' form) tell the rebels' hold:
    // a province passes from it when the rebels held it at the end of the day before.
    static SOwnerChanges CountOwnerChanges(const std::vector<std::vector<SOwnerEntry>>& aaOwners,
                                           const std::vector<std::vector<SOwnerEntry>>& aaControllers, const CDate& start,
                                           const CDate& end, const std::function<bool(const std::string& sTag)>& isCountry);
    // The rebels' holds begun after the start, up to the end, from the controller entries.
    static SRebelHolds CountRebelHolds(const std::vector<std::vector<SOwnerEntry>>& aaControllers, const CDate& start, const CDate& end);
    // Yesterday's walk against today's (both sorted by id): what appeared counts as built,
    // what went as disbanded or lost. bExists answers whether a country index still exists;
    // bComputer whether a computer player leads it.
    static void CountSubUnitChanges(const std::vector<SSubUnitSeen>& aYesterday, const std::vector<SSubUnitSeen>& aToday,
                                    const std::function<bool(int iCountry)>& exists, const std::function<bool(int iCountry)>& computerLed,
                                    SSubUnitCounts& counts);
    // The wars as their first and last day (in any order, overlapping or not); a war ends on
    // its last day, and a stretch begun before the first day counts from it.
    static SPeace FindLongestPeace(std::vector<std::pair<CDate, CDate>> aWars, const CDate& from, const CDate& to);
    static bool IsNewWorld(int iProvince) { return iProvince >= NEW_WORLD_FIRST && iProvince <= NEW_WORLD_LAST; }
    // A country of its own, with or without land: rebels, pirates and natives are not counted.
    static bool IsCountedCountry(const CCountry* pCountry);
    // A counted country that holds land today.
    static bool IsLandedCountry(const CCountry* pCountry);
    // The landed countries, in the database's order.
    static std::vector<const CCountry*> CountriesWithLand(const CGameState& state);

private:
    struct SSample
    {
        double _fYear;                  // the year and the part of it gone
        std::vector<int> _aiProvinces;  // by country index
    };

    void Sample();
    // The regiments and ships of every country, and what changed since yesterday.
    void WatchSubUnits();
    // The technology spread, the stability and the median inflation and treasury of the
    // countries with land, as lines of the report headed with the moment's name.
    static std::string DescribeCountries(const char* pWhen);
    bool WritePlots(const std::string& sPath) const;

    CDate _start;
    int _iLastSampledYear = 0;
    std::vector<SSample> _aSamples;
    std::vector<std::string> _asCountryTags;                // by country index, at Begin
    std::vector<std::pair<std::string, int>> _aGreatPowers; // tag and provinces at the start
    std::vector<int> _aiEmptyNewWorld;                      // New-World provinces without owner at the start
    // Yesterday's advisors and loans by country index, and the last bankruptcies seen.
    std::vector<std::set<CId>> _aAdvisors;
    std::vector<std::set<CId>> _aLoans;
    std::vector<CDate> _aLastBankruptcy;
    std::vector<bool> _abBlockaded;                         // yesterday's, by province id
    std::set<int> _blockadedPorts;
    std::int64_t _iAdvisorChanges = 0;
    std::int64_t _iLoansTaken = 0;
    std::int64_t _iBankruptcies = 0;
    std::int64_t _iBlockadesBegun = 0;
    double _fHighestBadboy = 0.0;
    std::string _sHighestBadboyTag;
    CDate _highestBadboyDate;
    int _iHighestPirateShips = 0;
    std::vector<SSubUnitSeen> _aSubUnits;       // yesterday's, sorted by id
    std::uint64_t _iSubUnitStamp = 0;           // yesterday's sum of ids and busy flags
    SSubUnitCounts _subUnitCounts;
    std::string _sMidCampaign;                  // DescribeCountries on the first day of 1650

    // --- the faiths, the events and the emperor ---
    // One firing that waits for its answer: the event's number and what it fired for.
    struct SFiring
    {
        std::uint32_t _iEvent = 0;
        int _iCountry = 0;          // the scope's country index; 0 for a province event
        int _iProvince = 0;
        std::int32_t _iSeed = 0;
        auto operator<=>(const SFiring&) const = default;
    };
    static std::vector<SFiring> GetWaitingFirings();
    void BeginHappenings();
    void WatchHappenings();
    // The census of the faiths, as lines of the report headed with the moment's name.
    static std::string DescribeFaiths(const char* pWhen);
    std::string DescribeEvents() const;
    std::string DescribeEmperor() const;
    std::string _sFaiths;                       // DescribeFaiths of the census years passed
    std::vector<SFiring> _aFirings;             // yesterday's waiting firings, sorted
    std::map<std::uint32_t, std::map<int, int>> _eventFirings;  // by event, by country index or -province
    std::string _sEmperor;                      // yesterday's emperor's letters
    CDate _emperorSince;
    int _iEmperorChanges = 0;
    int _iEmperorDaysWithoutLand = 0;
    int _iDaysWithoutEmperor = 0;
    int _iDaysWithoutEmperorWithElector = 0;    // of those, days an elector held land
};
