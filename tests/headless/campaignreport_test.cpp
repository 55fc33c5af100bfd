// The campaign report's counts that are easy to get wrong: which owner changes are cessions
// and whether a cession touches the receiver's land, and the median of the levels.
#include "campaignreport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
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
