#include <gtest/gtest.h>

#include "gamestate/smallworld.h"
#include "map/map.h"
#include "map/mapfixture.h"
#include "military/army.h"
#include "military/combat.h"
#include "province/provincegroup.h"
#include "province/provincegroupset.h"

using namespace MapTest;

namespace
{
    // Scripted costs for the walk over groups, by the id of the group's first member.
    class CScriptedCost : public CGroupCostFunctor
    {
    public:
        float GetCost(const CProvinceGroup& group) const override
        {
            const int iFirst = group.GetMembers().empty() ? 0 : group.GetMembers().front()->GetId();
            for (const auto& [iId, fCost] : _aCosts)
                if (iId == iFirst)
                    return fCost;
            return 1.0f;
        }

        std::vector<std::pair<int, float>> _aCosts;
    };

    class CProvinceGroupTest : public CSmallWorldTest
    {
    protected:
        void TearDown() override
        {
            ClearProvinceGroups();
            MakeProvinces(4);
            DestroyMapLogic();
            CSmallWorldTest::TearDown();
        }

        // A map of land provinces only, from a grid of ids (BLACK for none), and its provinces
        // in the game.
        void UseGrid(int iWidth, int iHeight, const std::vector<int>& aGrid, int iProvinces)
        {
            UseSmallMap(iWidth, iHeight, aGrid, iProvinces, iProvinces);
        }

        // Land 1 to 5 in a row.
        void UseChain()
        {
            const int K = BLACK;
            UseGrid(7, 3, {K, K, K, K, K, K, K,
                           K, 1, 2, 3, 4, 5, K,
                           K, K, K, K, K, K, K}, 6);
        }

        static CProvince& Province(int iId) { return *CProvince::FindProvince(iId); }
        static CProvinceGroup* GroupOf(int iId) { return Province(iId).GetProvinceGroup(); }

        void Control(int iId, const char* pTag, bool bGame = false)
        {
            Province(iId).SetController(Tag(pTag), GetGameState().GetDate(), bGame);
        }

        static std::vector<int> Members(const CProvinceGroup* pGroup)
        {
            std::vector<int> aIds;
            for (const CProvince* pProvince : pGroup->GetMembers())
                aIds.push_back(pProvince->GetId());
            return aIds;
        }

        // Every link has its mirror with the same count.
        static void ExpectMirroredLinks()
        {
            for (CProvince* pProvince : GetProvinceList())
            {
                const CProvinceGroup* pGroup = pProvince->GetProvinceGroup();
                if (pGroup == nullptr)
                    continue;
                for (const SProvinceGroupLink& link : pGroup->GetLinks())
                    EXPECT_EQ(link._iCount, link._pGroup->GetLinkCount(pGroup)) << "group of " << pProvince->GetId();
            }
        }
    };
}

TEST_F(CProvinceGroupTest, TheBuildGroupsConnectedProvincesOfOneControllerAndCountsTheirLinks)
{
    UseChain();
    for (int iId : {1, 2, 4})
        Control(iId, "SWE");
    Control(3, "DAN");
    BuildProvinceGroups();
    EXPECT_EQ(GroupOf(1), GroupOf(2));
    EXPECT_NE(GroupOf(2), GroupOf(4));
    EXPECT_EQ(nullptr, GroupOf(5)) << "no controller, no group";
    EXPECT_EQ((std::vector<int>{1, 2}), Members(GroupOf(1)));
    EXPECT_EQ(2u, Country("SWE").GetProvinceGroups().size());
    EXPECT_EQ(1, GroupOf(1)->GetLinkCount(GroupOf(3)));
    EXPECT_EQ(1, GroupOf(4)->GetLinkCount(GroupOf(3)));
    EXPECT_EQ(Tag("SWE").GetIndex(), GroupOf(4)->GetController().GetIndex());
    EXPECT_TRUE(GroupOf(3)->HasNeighbourOfCountry(Tag("SWE")));
    EXPECT_FALSE(GroupOf(3)->HasNeighbourOfCountry(Tag("PIR")));
    EXPECT_EQ(1, GroupOf(1)->GetMainProvince()) << "without ports the first member";
    ExpectMirroredLinks();

    RebuildProvinceGroupSets();
    ASSERT_NE(nullptr, GroupOf(1)->GetGroupSet());
    EXPECT_EQ(std::vector<CProvinceGroup*>{GroupOf(1)}, GroupOf(1)->GetGroupSet()->_apGroups);
    EXPECT_EQ(2u, GetProvinceGroupSets(Tag("SWE")).size());
    std::vector<CProvinceGroup*> apGroups;
    CollectGroups(GetProvinceGroupSets(Tag("SWE")), apGroups);
    EXPECT_EQ(3, CountGroupProvinces(apGroups));
}

// Each rebuild replaces every set: after changes of control and a second rebuild every group
// has one set of its own, listed once, at its controller's list alone.
TEST_F(CProvinceGroupTest, EveryRebuildListsEachGroupOnceAtItsController)
{
    UseChain();
    for (int iId : {1, 3, 5})
        Control(iId, "SWE");
    for (int iId : {2, 4})
        Control(iId, "DAN");
    BuildProvinceGroups();
    RebuildProvinceGroupSets();
    Control(2, "SWE", true);
    Control(5, "DAN", true);
    RebuildProvinceGroupSets();
    for (const char* pTag : {"SWE", "DAN"})
    {
        std::vector<CProvinceGroup*> apListed;
        CollectGroups(GetProvinceGroupSets(Tag(pTag)), apListed);
        std::vector<CProvinceGroup*> apHeld;
        for (CProvinceGroup* pGroup : Country(pTag).GetProvinceGroups())
        {
            ASSERT_NE(nullptr, pGroup->GetGroupSet()) << pTag;
            EXPECT_EQ(std::vector<CProvinceGroup*>{pGroup}, pGroup->GetGroupSet()->_apGroups) << pTag;
            apHeld.push_back(pGroup);
        }
        EXPECT_EQ(apHeld, apListed) << pTag;
    }
    EXPECT_EQ((std::vector<int>{1, 3, 2}), Members(GroupOf(1)));
    EXPECT_EQ(1u, GetProvinceGroupSets(Tag("SWE")).size());
    EXPECT_EQ(1u, GetProvinceGroupSets(Tag("DAN")).size());
}

TEST_F(CProvinceGroupTest, TakingTheMiddleSplitsTheGroupAndTheOldObjectKeepsTheFirstMember)
{
    UseChain();
    for (int iId : {1, 2, 3})
        Control(iId, "SWE");
    for (int iId : {4, 5})
        Control(iId, "DAN");
    BuildProvinceGroups();
    CProvinceGroup* pSwedish = GroupOf(1);
    CProvinceGroup* pDanish = GroupOf(4);
    const int iSerial = pSwedish->GetSerial();

    Control(2, "DAN", true);
    EXPECT_EQ(pSwedish, GroupOf(1));
    EXPECT_EQ(iSerial, pSwedish->GetSerial());
    EXPECT_EQ((std::vector<int>{1}), Members(pSwedish));
    ASSERT_NE(nullptr, GroupOf(3));
    EXPECT_NE(pSwedish, GroupOf(3));
    EXPECT_GT(GroupOf(3)->GetSerial(), iSerial);
    EXPECT_EQ((std::vector<int>{3}), Members(GroupOf(3)));
    EXPECT_NE(pDanish, GroupOf(2)) << "2 touches no Danish province";
    EXPECT_EQ(2u, Country("SWE").GetProvinceGroups().size());
    EXPECT_EQ(1, GroupOf(2)->GetLinkCount(pSwedish));
    EXPECT_EQ(1, GroupOf(2)->GetLinkCount(GroupOf(3)));
    EXPECT_EQ(1, GroupOf(3)->GetLinkCount(pDanish));
    EXPECT_EQ(0, pSwedish->GetLinkCount(GroupOf(3)));
    ExpectMirroredLinks();

    // 3 joins both Danish groups: the larger one absorbs the smaller, and the Swedish group
    // that held only 3 goes, with every link to it.
    CProvinceGroup* pLone = GroupOf(2);
    Control(3, "DAN", true);
    EXPECT_EQ(pDanish, GroupOf(3));
    EXPECT_EQ(pDanish, GroupOf(2));
    EXPECT_EQ((std::vector<int>{4, 5, 2, 3}), Members(pDanish));
    EXPECT_EQ(1u, Country("DAN").GetProvinceGroups().size());
    EXPECT_EQ(1u, Country("SWE").GetProvinceGroups().size());
    EXPECT_EQ(1, pDanish->GetLinkCount(pSwedish));
    EXPECT_EQ(1u, pSwedish->GetLinks().size());
    static_cast<void>(pLone);
    ExpectMirroredLinks();

    // No real controller: no group.
    Control(5, "XXX", true);
    EXPECT_EQ(nullptr, GroupOf(5));
    EXPECT_EQ((std::vector<int>{4, 2, 3}), Members(pDanish));
}

TEST_F(CProvinceGroupTest, OfTwoEqualGroupsTheOneFoundFirstAbsorbsTheOther)
{
    UseChain();
    Control(1, "SWE");
    Control(2, "DAN");
    Control(3, "SWE");
    BuildProvinceGroups();
    CProvinceGroup* pWest = GroupOf(1);
    CProvinceGroup* pEast = GroupOf(3);
    Control(2, "SWE", true);
    // 2's neighbours in adjacency order: 1 first.
    EXPECT_EQ(pWest, GroupOf(2));
    EXPECT_EQ(pWest, GroupOf(3));
    EXPECT_EQ((std::vector<int>{1, 3, 2}), Members(pWest));
    EXPECT_EQ(std::vector<CProvinceGroup*>{pWest}, Country("SWE").GetProvinceGroups());
    static_cast<void>(pEast);
    EXPECT_TRUE(Country("DAN").GetProvinceGroups().empty()) << "its last province gone, the group is too";
    ExpectMirroredLinks();
}

TEST_F(CProvinceGroupTest, AProvinceBesiegedWhenTheGroupsAreBuiltIsListedAtItsBesieger)
{
    UseChain();
    Control(1, "SWE");
    Control(2, "DAN");
    Control(3, "DAN");
    const auto pSiege = std::make_shared<CSiegeCombat>();
    pSiege->CreateSides();
    CArmy* pBesieger = RaiseUnit<CArmy>("SWE", 3, {1000});
    pSiege->AddAttackerUnit(pBesieger);
    Province(3).SetSiege(pSiege);
    ASSERT_EQ(Tag("SWE").GetIndex(), Province(3).GetEffectiveController().GetIndex());
    BuildProvinceGroups();
    EXPECT_EQ(Tag("SWE").GetIndex(), GroupOf(3)->GetController().GetIndex());
    EXPECT_EQ((std::vector<CProvinceGroup*>{GroupOf(1), GroupOf(3)}), Country("SWE").GetProvinceGroups());
    EXPECT_EQ(std::vector<CProvinceGroup*>{GroupOf(2)}, Country("DAN").GetProvinceGroups());
    ExpectMirroredLinks();
    Province(3).ClearSiege();
    // The fixture takes the map down before the units.
    GetGameState().DeleteUnit(pBesieger);
}

TEST_F(CProvinceGroupTest, TheWalkOverGroupsReachesAGoalItMayNotEnterThroughAnotherGroup)
{
    // 1 touches 2 and 3, which touch each other.
    const int K = BLACK;
    UseGrid(4, 4, {K, K, K, K,
                   K, 1, 2, K,
                   K, 3, 3, K,
                   K, K, K, K}, 4);
    Control(1, "SWE");
    Control(2, "DAN");
    Control(3, "PIR");
    BuildProvinceGroups();
    CScriptedCost cost;
    std::vector<CProvinceGroup*> apRoute;
    EXPECT_TRUE(FindPath(GroupOf(1), GroupOf(1), cost, apRoute));
    EXPECT_TRUE(apRoute.empty());
    ASSERT_TRUE(FindPath(GroupOf(1), GroupOf(2), cost, apRoute));
    EXPECT_EQ(std::vector<CProvinceGroup*>{GroupOf(2)}, apRoute);
    // The direct step into the goal counts its cost; the last step of a longer walk does not.
    cost._aCosts = {{2, -1.0f}};
    apRoute.clear();
    ASSERT_TRUE(FindPath(GroupOf(1), GroupOf(2), cost, apRoute));
    EXPECT_EQ((std::vector<CProvinceGroup*>{GroupOf(3), GroupOf(2)}), apRoute);
    cost._aCosts = {{2, -1.0f}, {3, -1.0f}};
    apRoute.clear();
    EXPECT_FALSE(FindPath(GroupOf(1), GroupOf(2), cost, apRoute));
    EXPECT_TRUE(apRoute.empty());
}

TEST_F(CProvinceGroupTest, ClearingLeavesNoGroupBehind)
{
    UseChain();
    for (int iId : {1, 2, 3, 4, 5})
        Control(iId, iId % 2 == 0 ? "DAN" : "SWE");
    BuildProvinceGroups();
    RebuildProvinceGroupSets();
    ClearProvinceGroups();
    for (int iId = 1; iId <= 5; ++iId)
        EXPECT_EQ(nullptr, GroupOf(iId));
    EXPECT_TRUE(Country("SWE").GetProvinceGroups().empty());
}

TEST_F(CProvinceGroupTest, ACountryReachesALandGoalOnlyThroughGroupsItMayEnter)
{
    // Sweden holds 1 and 3 with Denmark's 2 between them.
    UseChain();
    const CDate today = GetGameState().GetDate();
    for (int i : {1, 3})
        Province(i).SetOwner(Tag("SWE"), today, false, false);
    Province(2).SetOwner(Tag("DAN"), today, false, false);
    BuildProvinceGroups();
    const CCountry& sweden = Country("SWE");
    EXPECT_TRUE(sweden.CanReach(Province(1), Province(1)));
    // The goal itself is accepted whatever entering it would cost.
    EXPECT_TRUE(sweden.CanReach(Province(1), Province(2)));
    EXPECT_FALSE(sweden.CanReach(Province(1), Province(3)));
    // An enemy's land may be entered.
    StartWar("War", {"SWE"}, {"DAN"});
    EXPECT_TRUE(sweden.CanReach(Province(1), Province(3)));
    // A province without a group is reached by nothing.
    EXPECT_FALSE(sweden.CanReach(Province(1), Province(5)));
}

TEST_F(CProvinceGroupTest, DistancesFromTheCapitalAreStraightWithinItsGroupAndNeedPortsBeyond)
{
    UseChain();
    const CDate today = GetGameState().GetDate();
    for (int i : {1, 2})
        Province(i).SetOwner(Tag("SWE"), today, false, false);
    Province(4).SetOwner(Tag("DAN"), today, false, false);
    BuildProvinceGroups();
    CCountry& sweden = Country("SWE");
    sweden.SetCapital(1);
    Country("DAN").SetCapital(4);
    EXPECT_EQ(GetMapLogic()->GetDistance(1, 2), sweden.GetDistanceToProvince(Province(2)));
    EXPECT_LT(CFixedPoint(0), sweden.GetDistanceToProvince(Province(2)));
    // No continent joins them and no port opens a sea way: unreachable.
    EXPECT_EQ(CFixedPoint(2000), sweden.GetDistanceToProvince(Province(4)));
    EXPECT_EQ(CFixedPoint(2000), sweden.GetDistanceToCountry(Tag("DAN")));
    // Capitals in touching groups are measured straight.
    Province(3).SetOwner(Tag("DAN"), today, false, false);
    BuildProvinceGroups();
    Country("DAN").SetCapital(3);
    EXPECT_EQ(GetMapLogic()->GetDistance(1, 3), sweden.GetDistanceToCountry(Tag("DAN")));
}

// The share of its core land a country at war has lost counts the cores in its capital's
// group and in every group next to it (an occupied province among them), not those beyond.
TEST_F(CProvinceGroupTest, TheOccupiedShareCountsTheCapitalsGroupAndTheGroupsNextToIt)
{
    UseChain();
    for (int iId = 1; iId <= 5; ++iId)
    {
        GiveCity(iId, "SWE", 0);
        Province(iId).AddCore(Tag("SWE"), false);
    }
    Country("SWE").SetCapital(1);
    StartWar("War", {"DAN"}, {"SWE"});
    Control(3, "DAN");
    BuildProvinceGroups();
    ASSERT_EQ(GroupOf(1), GroupOf(2));
    ASSERT_EQ(GroupOf(4), GroupOf(5));
    ASSERT_EQ(0, GroupOf(4)->GetLinkCount(GroupOf(1)));

    // 1 and 2 held, 3 lost, 4 and 5 beyond the enemy's group: 1 - 2 / 3.
    EXPECT_EQ(CFixedPoint(1) - CFixedPoint(2) / CFixedPoint(3), Country("SWE").GetOccupiedShare());
}
