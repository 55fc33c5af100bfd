/*
 * Exercises CLeader against the shared random generator, which each drawing test seeds first so
 * that its draws repeat from run to run and can be counted. Leaders get their skills from
 * GenerateSkills or from a text block, and the results are read back through the getters or as the
 * text of WriteMembersText. The last test links one leader with two armies and expects both sides
 * of the link to agree after every change.
 */
#include "countrytest.h"

#include "country/leader.h"
#include "military/army.h"
#include "foundation/random.h"

#include <algorithm>
#include <string>

// Military leaders: the skill draws and their caps, the recruiting cost, the file form and the
// placeholder.
namespace
{
class LeaderRecordsTest : public CCountryTest
{
};

// Without a bonus this sum is the number of points that landed, which both the tradition bounds
// and the draw count build on.
int SkillSum(const CLeader& leader)
{
    return leader.GetFire() + leader.GetShock() + leader.GetSiege() + leader.GetManeuver();
}
}

TEST_F(LeaderRecordsTest, TraditionGivesItsNumberOfPoints)
{
    // tradition, fewest points, most points (no bonus: every point lands while no skill is full).
    const struct { int _iTradition; int _iFewest; int _iMost; } aCases[] = { { 0, 1, 2 }, { 35, 4, 9 }, { 10, 2, 4 } };
    // The gap between the two bounds is the number of chance draws. At 35 there are four in the
    // loop and the 50 % one, so 4 + 5 = 9; at 0 only the 50 % draw is left, so 1 or 2.
    for (const auto& test : aCases)
    {
        GetGlobalRandom().Seed(99);
        int iFewest = 99;
        int iMost = 0;
        for (int i = 0; i < 400; ++i)
        {
            CLeader leader;
            leader.GenerateSkills(CFixedPoint(test._iTradition), 0, 0, 0, 0);
            iFewest = std::min(iFewest, SkillSum(leader));
            iMost = std::max(iMost, SkillSum(leader));
            EXPECT_LE(leader.GetSiege(), 1);
        }
        EXPECT_EQ(test._iFewest, iFewest) << "tradition " << test._iTradition;
        // Every loop draw succeeding is rare; the bound must hold all the same.
        EXPECT_LE(iMost, test._iMost) << "tradition " << test._iTradition;
        EXPECT_GE(iMost, test._iMost - 1) << "tradition " << test._iTradition;
    }
}

TEST_F(LeaderRecordsTest, BonusesAreCappedAndAdmiralsKeepNoSiege)
{
    // Bonuses of 20 and -20 lie far outside the range 0 to 6, so they show the clamping at both
    // ends; the 3 mixes with the drawn points.
    const struct { int _iType; int _iBonus; } aCases[] = {
        { CLeader::_TYPE_GENERAL_, 20 }, { CLeader::_TYPE_GENERAL_, -20 }, { CLeader::_TYPE_ADMIRAL_, 20 },
        { CLeader::_TYPE_EXPLORER_, 3 }, { CLeader::_TYPE_DAVADIREZOZE_, -20 } };
    for (const auto& test : aCases)
    {
        GetGlobalRandom().Seed(5);
        for (int i = 0; i < 50; ++i)
        {
            CLeader leader;
            leader.SetType(test._iType);
            leader.GenerateSkills(CFixedPoint(60), test._iBonus, test._iBonus, test._iBonus, test._iBonus);
            for (int iSkill : { leader.GetFire(), leader.GetShock(), leader.GetSiege(), leader.GetManeuver() })
            {
                EXPECT_GE(iSkill, 0);
                EXPECT_LE(iSkill, 6);
            }
            if (leader.IsNavalLeader())
            {
                EXPECT_EQ(0, leader.GetSiege()) << test._iType;
            }
            if (test._iBonus == 20)
            {
                EXPECT_EQ(6, leader.GetFire());
            }
            // The manoeuvre bonus is the naval one.
            if (test._iBonus == -20)
            {
                EXPECT_EQ(0, leader.GetFire() + leader.GetShock() + leader.GetSiege());
            }
        }
    }
}

TEST_F(LeaderRecordsTest, DrawsCountAsTheTraditionSays)
{
    // 35: the loop draws against 35, 25, 15 and 5, then the 50 % draw, then one per point.
    GetGlobalRandom().Seed(3);
    const std::uint32_t iBefore = GetRandomCallCount();
    CLeader leader;
    leader.GenerateSkills(CFixedPoint(35), 0, 0, 0, 0);
    // The total depends on the outcome, so it is built from the leader just made: 4 to 9 points
    // mean 9 to 14 calls.
    EXPECT_EQ(iBefore + 4 + 1 + static_cast<std::uint32_t>(SkillSum(leader)), GetRandomCallCount());
}

TEST_F(LeaderRecordsTest, CostFollowsTaxInflationAndLeadersOfTheType)
{
    // A tax of 80 costs only 50, and each leader of the type adds a tenth on top of that limit: 50
    // x 1.2 = 60. The fraction of the tax does not show: 30.7 at 10 % inflation gives 30 x 1.1 =
    // 33, not 33.77. Without tax the cost is 0 whatever the rest.
    const struct { double _fTax; double _fInflation; int _iCount; double _fCost; } aCases[] = {
        { 80.0, 0.0, 0, 50.0 }, { 80.0, 0.0, 2, 60.0 }, { 30.7, 10.0, 0, 33.0 }, { 20.0, 0.0, 3, 26.0 }, { 0.0, 5.0, 1, 0.0 } };
    for (const auto& test : aCases)
        EXPECT_EQ(CFixedPoint(test._fCost), GetLeaderCost(CFixedPoint(test._fTax), CFixedPoint(test._fInflation), test._iCount))
            << test._fTax << " " << test._fInflation << " " << test._iCount;
}

TEST_F(LeaderRecordsTest, BlockIgnoresRankAndKeepsTheTypeOfAnUnknownKeyword)
{
    CTextSource plain("name = \"Jean\" type = admiral fire = 2 shock = 3 manuever = 4 siege = 1 activation = 1450.1.1 death_date = 1477.7.7\n");
    CTextSource ranked("name = \"Jean\" rank = 3 type = admiral fire = 2 shock = 3 manuever = 4 siege = 1 activation = 1450.1.1 death_date = 1477.7.7\n");
    CLeader first;
    CLeader second;
    (*plain).ReadObject(first);
    (*ranked).ReadObject(second);
    EXPECT_EQ(WriteMembersText(first), WriteMembersText(second));
    EXPECT_EQ(CLeader::_TYPE_ADMIRAL_, first.GetType());
    EXPECT_EQ(CDate("1477.7.7"), first.GetDeathDate());
    EXPECT_EQ(CDate("1450.1.1"), first.GetActivationDate());
    const std::string sText = WriteMembersText(first);
    EXPECT_NE(std::string::npos, sText.find("type=admiral"));
    EXPECT_NE(std::string::npos, sText.find("activation="));
    // The death date is read but not written, so it does not survive a write and a read.
    EXPECT_EQ(std::string::npos, sText.find("death_date"));
    EXPECT_EQ(std::string::npos, sText.find("id="));

    // The second argument is the file name that the error message quotes. The leader is reused on
    // purpose: it is already an admiral, so a type that was reset would show.
    CTextSource unknown("type = hussar", "leaders.txt");
    (*unknown).ReadObject(first);
    EXPECT_EQ(CLeader::_TYPE_ADMIRAL_, first.GetType());
    const std::vector<std::string> aErrors = Logged(_LOG_ERROR_);
    EXPECT_NE(aErrors.end(), std::find(aErrors.begin(), aErrors.end(), "unknown leader-type 'hussar' in file leaders.txt"));
}

TEST_F(LeaderRecordsTest, NewLeaderWritesNoActivationAndAnOddTypeNoType)
{
    CLeader leader;
    // No keyword belongs to 7, so the type text is empty and the key is left out. Such a type
    // still counts as a land leader, as -1 does below.
    leader.SetType(7);
    const std::string sText = WriteMembersText(leader);
    EXPECT_EQ(std::string::npos, sText.find("activation"));
    EXPECT_EQ(std::string::npos, sText.find("type"));
    EXPECT_EQ(CString(), leader.GetTypeText());
    EXPECT_TRUE(leader.IsLandLeader());
    EXPECT_FALSE(leader.IsExplorer());
}

TEST_F(LeaderRecordsTest, KindsAndRating)
{
    const struct { int _iType; bool _bLand; bool _bExplorer; } aCases[] = {
        { 0, true, false }, { 1, false, false }, { 2, true, true }, { 3, false, true }, { -1, true, false } };
    for (const auto& test : aCases)
    {
        EXPECT_EQ(test._bLand, IsLandLeaderType(test._iType)) << test._iType;
        EXPECT_EQ(test._bExplorer, IsExplorerType(test._iType)) << test._iType;
    }
    CTextSource block("fire = 1 shock = 2 siege = 3 manuever = 4");
    CLeader leader;
    (*block).ReadObject(leader);
    // The skills alone add up to 10 while the rating is 22, so they are weighted and not just
    // summed.
    EXPECT_EQ(CFixedPoint(2 + 12 + 4 + 4), leader.GetRating());
    EXPECT_FALSE(GetNullLeader()->IsValid());
}

TEST_F(LeaderRecordsTest, ANewUnitLeavesTheFormerOneWithThePlaceholder)
{
    // Declared before the armies, the leader is destroyed after them.
    CLeader leader;
    CArmy first;
    CArmy second;
    first.SetLeader(&leader);
    EXPECT_EQ(&first, leader.GetUnit());
    second.SetLeader(&leader);
    EXPECT_EQ(&second, leader.GetUnit());
    EXPECT_EQ(&leader, second.GetLeader());
    // The army that loses its leader gets the placeholder and not a null pointer, so GetLeader()
    // can be followed at once and IsValid() tells the two apart.
    EXPECT_EQ(GetNullLeader(), first.GetLeader());
    EXPECT_FALSE(first.GetLeader()->IsValid());
    // Told from the leader's side the same happens.
    leader.SetUnit(&first);
    EXPECT_EQ(GetNullLeader(), second.GetLeader());
    EXPECT_EQ(&first, leader.GetUnit());
}
