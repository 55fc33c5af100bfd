// The campaign report's counts that are easy to get wrong: which owner changes are cessions
// and whether a cession touches the receiver's land, and the median of the levels.
#include "campaignreport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace
{
using SOwner = CCampaignReport::SOwnerEntry;

const CDate START("1.1.1");
const CDate PEACE("1500.6.1");
const CDate LATER("1501.1.1");

// Provinces 1 to 5 in a row (each touches the next), 6 alone, and New-World province 220
// next to 5.
std::vector<int> Row(int iProvince)
{
    static const std::map<int, std::vector<int>> neighbours = {
        {1, {2}}, {2, {1, 3}}, {3, {2, 4}}, {4, {3, 5}}, {5, {4, 220}}, {6, {}}, {220, {5}}};
    const auto it = neighbours.find(iProvince);
    return it != neighbours.end() ? it->second : std::vector<int>();
}

struct SCase
{
    const char* _pName;
    std::map<int, std::vector<SOwner>> _owners;     // by province
    std::vector<CCampaignReport::SEndedWar> _wars;
    int _iCount;
    int _iUntouching;
    int _iNewWorld;
};
}

TEST(CampaignReportTest, CessionsAreChangesBetweenParticipantsOnThePeaceDayAndTouchTheReceiversLandOfThatDay)
{
    const CCampaignReport::SEndedWar war{PEACE, {"AAA", "BBB"}};
    const std::vector<SCase> aCases = {
        {"a province next to the receiver", {{1, {{START, "AAA"}}}, {2, {{START, "BBB"}, {PEACE, "AAA"}}}}, {war}, 1, 0, 0},
        {"a province far from the receiver", {{1, {{START, "AAA"}}}, {4, {{START, "BBB"}, {PEACE, "AAA"}}}}, {war}, 1, 1, 0},
        {"a province alone", {{1, {{START, "AAA"}}}, {6, {{START, "BBB"}, {PEACE, "AAA"}}}}, {war}, 1, 1, 0},
        // 3 touches 2, which the same treaty gives; 2 touches the receiver's 1.
        {"the treaty's other cession counts",
         {{1, {{START, "AAA"}}}, {2, {{START, "BBB"}, {PEACE, "AAA"}}}, {3, {{START, "BBB"}, {PEACE, "AAA"}}}},
         {war},
         2,
         0,
         0},
        {"a neighbour the receiver takes only later",
         {{1, {{START, "BBB"}, {LATER, "AAA"}}}, {2, {{START, "BBB"}, {PEACE, "AAA"}}}},
         {war},
         1,
         1,
         0},
        {"a neighbour the receiver lost that day",
         {{1, {{START, "AAA"}, {PEACE, "BBB"}}}, {2, {{START, "BBB"}, {PEACE, "AAA"}}}},
         {war},
         2,
         2,
         0},
        {"a change on another day is no cession", {{1, {{START, "AAA"}}}, {2, {{START, "BBB"}, {LATER, "AAA"}}}}, {war}, 0, 0, 0},
        {"a change to a country outside the war", {{1, {{START, "CCC"}}}, {2, {{START, "BBB"}, {PEACE, "CCC"}}}}, {war}, 0, 0, 0},
        {"two wars of the same day and sides count once",
         {{1, {{START, "AAA"}}}, {2, {{START, "BBB"}, {PEACE, "AAA"}}}},
         {war, war},
         1,
         0,
         0},
        {"the New World is counted apart", {{5, {{START, "AAA"}}}, {220, {{START, "BBB"}, {PEACE, "AAA"}}}}, {war}, 0, 0, 1},
        {"no war, no cession", {{2, {{START, "BBB"}, {PEACE, "AAA"}}}}, {}, 0, 0, 0},
    };
    for (const SCase& test : aCases)
    {
        std::vector<std::vector<SOwner>> aaOwners(CCampaignReport::NEW_WORLD_LAST + 1);
        for (const auto& [iProvince, aEntries] : test._owners)
            aaOwners[static_cast<std::size_t>(iProvince)] = aEntries;
        const CCampaignReport::SCessions cessions = CCampaignReport::CountCessions(aaOwners, test._wars, Row);
        EXPECT_EQ(test._iCount, cessions._iCount) << test._pName;
        EXPECT_EQ(test._iUntouching, cessions._iUntouching) << test._pName;
        EXPECT_EQ(test._iNewWorld, cessions._iNewWorld) << test._pName;
    }
}

TEST(CampaignReportTest, TheOwnerOfADayIsThatOfItsLastEntryAndTheMedianTheLowerMiddle)
{
    const std::vector<SOwner> aEntries = {{START, "AAA"}, {PEACE, "BBB"}, {PEACE, "CCC"}, {LATER, "DDD"}};
    EXPECT_EQ("", CCampaignReport::OwnerAt(aEntries, CDate("0.6.1")));
    EXPECT_EQ("AAA", CCampaignReport::OwnerAt(aEntries, CDate("1500.5.31")));
    EXPECT_EQ("CCC", CCampaignReport::OwnerAt(aEntries, PEACE));
    EXPECT_EQ("DDD", CCampaignReport::OwnerAt(aEntries, CDate("1600.1.1")));

    EXPECT_EQ(0, CCampaignReport::Median({}));
    EXPECT_EQ(7, CCampaignReport::Median({7}));
    EXPECT_EQ(2, CCampaignReport::Median({4, 1, 5, 2}));
    EXPECT_EQ(4, CCampaignReport::Median({9, 4, 1, 30, 4}));
}

TEST(CampaignReportTest, AWarCededSomethingWhenAProvincePassedBetweenItsParticipantsOnItsLastDay)
{
    const CCampaignReport::SEndedWar war{PEACE, {"AAA", "BBB"}};
    struct SWarCase
    {
        const char* _pName;
        std::vector<SOwner> _entries;
        int _iWithout;
    };
    const std::vector<SWarCase> aCases = {
        {"a cession on the peace day", {{START, "BBB"}, {PEACE, "AAA"}}, 0},
        {"a change the day after", {{START, "BBB"}, {LATER, "AAA"}}, 1},
        {"a change to an outsider", {{START, "BBB"}, {PEACE, "CCC"}}, 1},
        {"an entry of the same owner", {{START, "BBB"}, {PEACE, "BBB"}}, 1},
        {"no change at all", {{START, "BBB"}}, 1},
    };
    for (const SWarCase& test : aCases)
    {
        const std::vector<std::vector<SOwner>> aaOwners = {{}, test._entries};
        EXPECT_EQ(test._iWithout, CCampaignReport::CountWarsWithoutCession(aaOwners, {war})) << test._pName;
    }
    // Each war is judged alone: the second, of other sides, ceded nothing.
    const CCampaignReport::SEndedWar other{PEACE, {"CCC", "DDD"}};
    EXPECT_EQ(1, CCampaignReport::CountWarsWithoutCession({{}, {{START, "BBB"}, {PEACE, "AAA"}}}, {war, other}));
    // BBB was annexed in another war on 31 May, which emptied this war's side; the daily war
    // check ended this war the day after: the land passed between its sides all the same.
    const CDate ANNEXED("1500.5.31");
    const CCampaignReport::SEndedWar emptied{PEACE, {"AAA", "BBB"}, ANNEXED};
    EXPECT_EQ(0, CCampaignReport::CountWarsWithoutCession({{}, {{START, "BBB"}, {ANNEXED, "AAA"}}}, {emptied}));
    EXPECT_EQ(1, CCampaignReport::CountWarsWithoutCession({{}, {{START, "BBB"}, {ANNEXED, "AAA"}}}, {war}));
}

TEST(CampaignReportTest, ASideEmptiesOnTheDayItsLastMemberLeaves)
{
    using SChange = CCampaignReport::SSideChange;
    const CDate JOINED("1500.2.1");
    const CDate LEFT("1500.3.1");
    const CDate ANNEXED("1500.5.31");
    const CDate NONE;
    struct SSideCase
    {
        const char* _pName;
        std::vector<SChange> _changes;
        CDate _emptied;
    };
    const std::vector<SSideCase> aCases = {
        {"a peace that removes everyone on its day",
         {{START, true, true, "AAA"}, {START, false, true, "BBB"}, {PEACE, true, false, "AAA"}, {PEACE, false, false, "BBB"}},
         PEACE},
        {"the defender annexed before the end",
         {{START, true, true, "AAA"}, {START, false, true, "BBB"}, {ANNEXED, false, false, "BBB"}, {PEACE, true, false, "AAA"}},
         ANNEXED},
        {"an ally leaves, the leader stays",
         {{START, true, true, "AAA"},
          {START, false, true, "BBB"},
          {JOINED, false, true, "CCC"},
          {LEFT, false, false, "CCC"},
          {PEACE, false, false, "BBB"},
          {PEACE, true, false, "AAA"}},
         PEACE},
        {"the last of two defenders goes", {{START, true, true, "AAA"}, {START, false, true, "BBB"}, {JOINED, false, true, "CCC"},
                                            {LEFT, false, false, "BBB"}, {ANNEXED, false, false, "CCC"}, {PEACE, true, false, "AAA"}},
         ANNEXED},
        {"a leaving of a country never on the side", {{START, true, true, "AAA"}, {START, false, true, "BBB"}, {LEFT, false, false, "CCC"}}, NONE},
        {"a war still running", {{START, true, true, "AAA"}, {START, false, true, "BBB"}}, NONE},
    };
    for (const SSideCase& test : aCases)
        EXPECT_EQ(test._emptied, CCampaignReport::FindSideEmptied(test._changes)) << test._pName;
}

TEST(CampaignReportTest, OwnerChangesBetweenCountriesAreOldWorldOnesByFiftyYearsAndRebelsHandOverApart)
{
    const auto isCountry = [](const std::string& sTag) { return sTag == "AAA" || sTag == "BBB"; };
    std::vector<std::vector<SOwner>> aaOwners(CCampaignReport::NEW_WORLD_LAST + 1);
    std::vector<std::vector<SOwner>> aaControllers(aaOwners.size());
    aaOwners[1] = {{START, "AAA"}, {CDate("1460.3.1"), "BBB"}, {CDate("1499.12.31"), "AAA"}, {CDate("1500.1.1"), "BBB"}};
    // The rebels hold land, they never own it: a province they held passes to a country (a
    // defection writes the owner before the controller), and counts between countries too.
    aaOwners[2] = {{START, "AAA"}, {CDate("1652.1.1"), "BBB"}};
    aaControllers[2] = {{START, "AAA"}, {CDate("1651.1.1"), "REB"}, {CDate("1652.1.1"), "BBB"}};
    // Taken back by its owner's army, then ceded: no hand-over by the rebels.
    aaOwners[6] = {{START, "AAA"}, {CDate("1720.1.1"), "BBB"}};
    aaControllers[6] = {{START, "AAA"}, {CDate("1710.1.1"), "REB"}, {CDate("1719.12.31"), "AAA"}, {CDate("1720.1.1"), "BBB"}};
    // Natives and no owner are no countries.
    aaOwners[3] = {{START, "NAT"}, {CDate("1700.1.1"), "AAA"}, {CDate("1701.1.1"), "---"}, {CDate("1702.1.1"), "BBB"}};
    aaOwners[4] = {{START, "AAA"}, {CDate("1650.1.1"), "BBB"}, {CDate("1749.12.31"), "AAA"}};
    // The New World is left out of the changes between countries; the rebels' hand-over counts
    // everywhere (a rising country writes the controller first).
    aaOwners[220] = {{START, "AAA"}, {CDate("1660.1.1"), "BBB"}, {CDate("1665.1.1"), "AAA"}};
    aaControllers[220] = {{START, "AAA"}, {CDate("1660.1.1"), "BBB"}, {CDate("1661.1.1"), "REB"}, {CDate("1665.1.1"), "AAA"}};
    // Before the start and after the end nothing counts.
    aaOwners[5] = {{CDate("1300.1.1"), "AAA"}, {CDate("1400.1.1"), "BBB"}, {CDate("1800.1.1"), "AAA"}};

    const CCampaignReport::SOwnerChanges changes =
        CCampaignReport::CountOwnerChanges(aaOwners, aaControllers, CDate("1453.5.30"), CDate("1792.12.31"), isCountry);
    const std::map<int, int> expected = {{1450, 2}, {1500, 1}, {1650, 2}, {1700, 2}};
    EXPECT_EQ(expected, changes._byPeriod);
    EXPECT_EQ(4, changes._iFrom1650);
    EXPECT_EQ(2, changes._iFromRebels);
}

TEST(CampaignReportTest, RebelHoldsRunFromTheirControllerEntryToTheNextOne)
{
    const CDate start("1453.5.30");
    const CDate end("1792.12.31");
    std::vector<std::vector<SOwner>> aaControllers(8);
    // Two holds, the first of two years, the second of exactly three.
    aaControllers[1] = {{START, "AAA"}, {CDate("1500.1.1"), "REB"}, {CDate("1502.1.1"), "AAA"}, {CDate("1600.1.1"), "REB"},
                        {CDate("1603.1.1"), "BBB"}};
    // Held to the end, from 1700: the longest; a second rebel entry is the same hold.
    aaControllers[2] = {{START, "AAA"}, {CDate("1700.1.1"), "REB"}, {CDate("1701.1.1"), "REB"}};
    // Before the start, not counted.
    aaControllers[3] = {{CDate("1400.1.1"), "REB"}, {CDate("1450.1.1"), "AAA"}};
    // Held less than three years at the end.
    aaControllers[4] = {{START, "AAA"}, {CDate("1791.1.1"), "REB"}};

    const CCampaignReport::SRebelHolds holds = CCampaignReport::CountRebelHolds(aaControllers, start, end);
    EXPECT_EQ(4, holds._iTaken);
    EXPECT_EQ(2, holds._iHeldThreeYears);
    EXPECT_EQ(2, holds._iLongestProvince);
    EXPECT_NEAR(93.0, holds._fLongestYears, 0.1);
}

// Wars overlap, nest and run past the start of the count; the stretch between them is the
// longest without any, and one that began before the first day counts from it.
TEST(CampaignReportTest, TheLongestPeaceIsTheLongestStretchWithNoWarRunningFromTheFirstDayOn)
{
    const CDate from("1600.1.1");
    const CDate end("1793.1.1");
    using SWar = std::pair<CDate, CDate>;
    struct SPeaceCase
    {
        const char* _pName;
        std::vector<SWar> _wars;
        const char* _pFrom;
        const char* _pTo;
    };
    const std::vector<SPeaceCase> aCases = {
        {"no war at all", {}, "1600.1.1", "1793.1.1"},
        {"a war before the first day only", {{CDate("1500.1.1"), CDate("1520.1.1")}}, "1600.1.1", "1793.1.1"},
        {"the gap between overlapping and nested wars",
         {{CDate("1650.1.1"), CDate("1700.1.1")}, {CDate("1590.1.1"), CDate("1640.1.1")}, {CDate("1660.1.1"), CDate("1670.1.1")},
          {CDate("1760.1.1"), CDate("1793.1.1")}, {CDate("1690.1.1"), CDate("1710.1.1")}},
         "1710.1.1", "1760.1.1"},
        {"to the end when the last war ended early", {{CDate("1590.1.1"), CDate("1610.1.1")}, {CDate("1620.1.1"), CDate("1630.1.1")}},
         "1630.1.1", "1793.1.1"},
        {"begun before the first day, ended by the first war after it", {{CDate("1660.1.1"), CDate("1793.1.1")}}, "1600.1.1",
         "1660.1.1"},
    };
    for (const SPeaceCase& test : aCases)
    {
        SCOPED_TRACE(test._pName);
        const CCampaignReport::SPeace peace = CCampaignReport::FindLongestPeace(test._wars, from, end);
        EXPECT_EQ(std::string(test._pFrom), peace._from.ToString().CStr());
        EXPECT_EQ(std::string(test._pTo), peace._to.ToString().CStr());
        EXPECT_NEAR(static_cast<double>(CDate(test._pTo).GetTotalDays() - CDate(test._pFrom).GetTotalDays()) / 365.0, peace._fYears, 1e-9);
    }
    // Wars all the time: no stretch.
    EXPECT_EQ(0.0, CCampaignReport::FindLongestPeace({{CDate("1590.1.1"), end}}, from, end)._fYears);
}

TEST(CampaignReportTest, RegimentsOfOrdersThatAppearAreBuiltAndThoseThatGoOutsideBattleDisbanded)
{
    using SSeen = CCampaignReport::SSubUnitSeen;
    const std::uint64_t ORDER = static_cast<std::uint64_t>(4712) << 32;
    const std::uint64_t EVENT = static_cast<std::uint64_t>(30) << 32;
    // Country 1 is led by a computer player, 2 by a person, 3 is gone.
    const auto exists = [](int iCountry) { return iCountry != 3; };
    const auto computerLed = [](int iCountry) { return iCountry == 1; };
    const std::vector<SSeen> aYesterday = {
        {EVENT + 1, 1, false, false},       // disbanded
        {EVENT + 2, 1, false, true},        // lost in its battle
        {EVENT + 3, 3, false, false},       // gone with its country
        {EVENT + 4, 2, true, false},        // a ship disbanded
        {ORDER + 5, 2, false, false},       // stays
    };
    const std::vector<SSeen> aToday = {
        {EVENT + 6, 1, false, false},       // raised by an event
        {ORDER + 5, 1, false, false},       // the same regiment under another country
        {ORDER + 7, 1, false, false},       // built by the computer player
        {ORDER + 8, 2, true, false},        // a ship built by the person
        {ORDER + 9, 1, true, true},         // a ship built by the computer player, in battle at once
    };
    CCampaignReport::SSubUnitCounts counts;
    CCampaignReport::CountSubUnitChanges(aYesterday, aToday, exists, computerLed, counts);
    EXPECT_EQ(1, counts._iRegimentsBuilt);
    EXPECT_EQ(2, counts._iShipsBuilt);
    EXPECT_EQ(1, counts._iRaised);
    EXPECT_EQ(2, counts._iBuiltByComputer);
    EXPECT_EQ(1, counts._iRegimentsDisbanded);
    EXPECT_EQ(2, counts._iRegimentsLost);
    EXPECT_EQ(1, counts._iShipsDisbanded);
    EXPECT_EQ(0, counts._iShipsLost);
}
