// The DEFEND plan on small maps: its think rhythm, storming, handing armies out, the armies it
// orders and takes, readiness to attack, the defence values of provinces, and the evaluation's
// candidates, needs, deficits and reinforcements.
#include "aidefendtest.h"

#include "ai/aiplandefendfront.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace
{
    constexpr int K = MapTest::BLACK;

    class AIDefend : public AITest::CDefendTest
    {
    protected:
        // Sweden's 1 to 3 above Denmark's 4 to 6, three land contacts; Sweden's 7 beside 3
        // only over an impassable border; the capital in 1 and the groups built.
        void UseBorderMap()
        {
            UseMap(6, 4, {K, K, K, K, K, K,
                          K, 1, 2, 3, 7, K,
                          K, 4, 5, 6, K, K,
                          K, K, K, K, K, K}, 8, 8, "3;7;impassable;0;\n");
            for (int i : {1, 2, 3, 7})
                Give(i, "SWE");
            for (int i : {4, 5, 6})
                Give(i, "DAN");
            Country("SWE").SetCapital(1);
            BuildGroups();
        }
    };
}

TEST_F(AIDefend, TheFirstThinkOnlyMergesAndTheSecondEvaluatesWithoutMerging)
{
    UseRow(4);
    Give(1, "SWE");
    Give(2, "SWE");
    Country("SWE").SetCapital(1);
    BuildGroups();
    SpawnKing();
    Army("SWE", 1, 1);
    Army("SWE", 1, 1);
    CArmy* pMoving = Army("SWE", 1, 1);
    Posted().DeleteAll();
    pMoving->SetPath({2}, true);

    Plan().Think();
    EXPECT_EQ(1, CountPosted(_KEYWORD_MERGE_UNITS_));
    EXPECT_EQ(static_cast<int>(Posted().GetCount()), CountPosted(_KEYWORD_MERGE_UNITS_));
    EXPECT_EQ(1, Plan().GetThinkCounter());
    EXPECT_GE(Plan().GetThinkCountdown(), 1);
    EXPECT_LE(Plan().GetThinkCountdown(), 5);
    // Not evaluated yet: the capital has no value of its own.
    EXPECT_EQ(CFixedPoint(0), Province(1).GetAIDefenceValue());
    Posted().DeleteAll();

    Plan().Think();
    EXPECT_EQ(0, CountPosted(_KEYWORD_MERGE_UNITS_));
    // The quiet capital: 100 and its war-score value.
    EXPECT_EQ(CFixedPoint(101), Province(1).GetAIDefenceValue());
    EXPECT_EQ(static_cast<std::uint32_t>(CAIDefendPlan::_DEFENCE_CAPITAL_), Province(1).GetAIDefenceFlags());
    EXPECT_EQ(1, GroupOf(1)->GetAINeeded());
    EXPECT_EQ(2, Plan().GetThinkCounter());
}

TEST_F(AIDefend, TheKingsArmiesGoToTheDefendPlanAndAWarJoinedKeepsThemThere)
{
    UseRow(3);
    for (int i = 1; i <= 3; ++i)
        Give(i, "SWE");
    Give(3, "DAN");
    Country("SWE").SetCapital(1);
    BuildGroups();
    CArmy* pHome = Army("SWE", 1, 1, false);
    CArmy* pAway = Army("SWE", 2, 1, false);
    CAIKing& king = SpawnKing();
    ASSERT_EQ(&king, pAway->GetAIAgent());
    king.Think();
    EXPECT_EQ(&Plan(), pHome->GetAIAgent());
    EXPECT_EQ(&Plan(), pAway->GetAIAgent());
    EXPECT_TRUE(king.GetArmies()->IsEmpty());
    // A war joined: the armies away from the capital go back to the King, which hands them on
    // again, as it has no other plan for them.
    pAway->SetPath({3}, true);
    Posted().DeleteAll();
    StartWar("War", {"SWE"}, {"DAN"});
    EXPECT_EQ(&Plan(), pAway->GetAIAgent());
    EXPECT_EQ(2, Plan().GetArmies()->GetCount());
    EXPECT_EQ(1u, PostedOf<CCancelMovementCommand>().size()) << "the plan stops what it takes on the move";
}

TEST_F(AIDefend, TheKingsMarketTakesOnlyWhatTheGroupCanSpareAndOnlyForAPlanOneAboveTheDefence)
{
    // One group: its capital needs 1 regiment, and the plan's 3 there leave 2 to spare.
    UseRow(4);
    for (int i = 1; i <= 4; ++i)
        Give(i, "SWE");
    Country("SWE").SetCapital(1);
    BuildGroups();
    CAIKing& king = SpawnKing();
    CArmy* pArmy = Army("SWE", 1, 3);
    StartPlanning("SWE");
    Plan().Think();
    Plan().Think();
    ASSERT_EQ(1, GroupOf(1)->GetAINeeded());
    ASSERT_EQ(-2, GroupOf(1)->GetAIDeficit());
    Posted().DeleteAll();

    // A plan of 100.5 ranks too close to the plan's 100: nothing.
    AITest::CTestPlan& close = StartPlan(king, CAIPlan::_PLAN_DEFEND_, 100.5f);
    king.RequestArmies(&close, 1.0f, &Province(4), 0);
    king.ProcessRequests(CAIKing::_REQUEST_ARMIES_);
    EXPECT_EQ(&Plan(), pArmy->GetAIAgent());
    EXPECT_TRUE(Posted().IsEmpty());
    EXPECT_EQ(-2, GroupOf(1)->GetAIDeficit());

    // One of 101 gets an army of the 2; the third stays behind in a new army.
    AITest::CTestPlan& above = StartPlan(king, CAIPlan::_PLAN_DEFEND_, 101.0f);
    king.RequestArmies(&above, 1.0f, &Province(4), 0);
    king.ProcessRequests(CAIKing::_REQUEST_ARMIES_);
    EXPECT_EQ(&above, pArmy->GetAIAgent());
    EXPECT_EQ(1u, PostedOf<CCreateUnitCommand>().size());
    EXPECT_EQ(1u, PostedOf<CTransferSubunitCommand>().size());
    EXPECT_EQ(2, pArmy->GetNumPlannedSubUnits());
    EXPECT_EQ(0, GroupOf(1)->GetAIDeficit());
    StopPlanning("SWE");
}

TEST_F(AIDefend, OddsOfOnePointThreeThreeAreWorthAnAssault)
{
    for (const auto& [iRaw, bStorm] : {std::pair{1330, true}, std::pair{1329, false}, std::pair{1331, true}})
        EXPECT_EQ(bStorm, CAIDefendPlan::IsWorthStorming(CFixedPoint::FromRaw(iRaw))) << iRaw;
}

TEST_F(AIDefend, TheCountrysOwnSiegeIsStormedOnTheOddThinkWhenTheOddsAreGoodAndNoAssaultRuns)
{
    LoadForts();
    MakeProvinces(4);
    Give(1, "SWE");
    Give(2, "DAN");
    StartWar("War", {"SWE"}, {"DAN"});
    BuildForts({2});
    GiveInfantryShock("SWE");
    GiveInfantryShock("DAN");
    SpawnKing();
    CArmy* pBesiegers = Army("SWE", 2, 6);
    GetGameState().GetCombatManager().OnUnitEnteredProvince(pBesiegers, &Province(2));
    auto* pSiege = dynamic_cast<CSiegeCombat*>(Province(2).GetSiege().get());
    ASSERT_NE(nullptr, pSiege);
    const struct
    {
        std::int32_t _iGarrisonMorale;  // raw
        bool _bAssaulting;
        std::size_t _iAssaults;
    } cases[] = {{100, false, 1}, {100, true, 0}, {20000, false, 0}};
    for (const auto& test : cases)
    {
        pSiege->SetMorale(CFixedPoint::FromRaw(test._iGarrisonMorale));
        pSiege->SetAssault(test._bAssaulting);
        ASSERT_EQ(test._iAssaults == 1, CAIDefendPlan::IsWorthStorming(pSiege->GetAssaultRatio()) && !test._bAssaulting);
        Posted().DeleteAll();
        // The even think merges; the odd one evaluates and storms.
        Plan().Think();
        EXPECT_TRUE(PostedOf<CAssaultCommand>().empty());
        Plan().Think();
        const std::vector<const CAssaultCommand*> apAssaults = PostedOf<CAssaultCommand>();
        ASSERT_EQ(test._iAssaults, apAssaults.size()) << test._iGarrisonMorale;
        if (!apAssaults.empty())
            EXPECT_EQ(pBesiegers->GetId(), apAssaults.front()->GetUnit().GetId());
    }
}

TEST_F(AIDefend, TheKingsHoldingsAreTheProvincesAfterEveryChangeOfOwnerControllerOrSiege)
{
    LoadForts();
    MakeProvinces(4);
    Give(1, "SWE");
    Give(2, "DAN");
    Give(3, "DAN");
    StartWar("War", {"SWE"}, {"DAN"});
    BuildForts({2});
    CAIKing& king = SpawnKing();
    auto expectLive = [&king](const char* pStep)
    {
        const std::vector<CAIKing::SHolding>& aKept = king.GetHoldings();
        ASSERT_EQ(static_cast<std::size_t>(GetGameState().GetProvinceCount()), aKept.size()) << pStep;
        for (int i = 0; i < GetGameState().GetProvinceCount(); ++i)
        {
            const CProvince& province = *GetGameState().GetProvince(i);
            const CAIKing::SHolding& kept = aKept[static_cast<std::size_t>(i)];
            for (const auto& [live, held] : {std::pair{province.GetOwnerTag(), kept._owner},
                                             std::pair{province.GetControllerTag(), kept._controller},
                                             std::pair{province.GetEffectiveController(), kept._effective}})
            {
                EXPECT_EQ(live.GetIndex(), held.GetIndex()) << pStep << ", province " << i;
                EXPECT_STREQ(live.GetLetters(), held.GetLetters()) << pStep << ", province " << i;
            }
        }
        // Whether a country controls land of another owner, as the provinces say it.
        for (const char* pTag : {"SWE", "DAN"})
        {
            const int iIndex = Country(pTag).GetTag().GetIndex();
            bool bLive = false;
            for (int i = 0; i < GetGameState().GetProvinceCount(); ++i)
            {
                const CProvince& province = *GetGameState().GetProvince(i);
                bLive = bLive || (province.GetControllerTag().GetIndex() == iIndex && province.GetOwnerTag().GetIndex() != iIndex);
            }
            EXPECT_EQ(bLive, king.ControlsOthersLand(Country(pTag).GetTag())) << pStep << ", " << pTag;
        }
        // A day of the King's reads them once; the next change is read after it.
        king.DailyUpdate();
    };
    expectLive("as it began");
    Occupy(3, "SWE");
    expectLive("Sweden occupies 3");
    CArmy* pFirst = Army("SWE", 2, 2);
    GetGameState().GetCombatManager().OnUnitEnteredProvince(pFirst, &Province(2));
    ASSERT_NE(nullptr, Province(2).GetSiege());
    expectLive("Sweden besieges 2");
    GetGameState().DeleteUnit(pFirst);
    expectLive("the besiegers are gone");
    Occupy(3, "DAN");
    expectLive("Denmark takes 3 back");
    Give(3, "SWE");
    expectLive("Denmark cedes 3");
}

TEST_F(AIDefend, SixRegimentsAskedForFourSplitTwoOffTheFrontAndTheNearestArmyGoesFirst)
{
    UseRow(5);
    for (int i = 1; i <= 5; ++i)
        Give(i, "SWE");
    Country("SWE").SetCapital(1);
    BuildGroups();
    SpawnKing();
    CArmy* pSix = Army("SWE", 2, 6);
    StartPlanning("SWE");
    Posted().DeleteAll();
    CList<CUnit*> result;
    Plan().HandOutArmies(4, 3, result);
    ASSERT_EQ(1, result.GetCount());
    EXPECT_EQ(pSix, result.GetHead()->GetValue());
    EXPECT_EQ(4, pSix->GetNumPlannedSubUnits());
    const std::vector<const CCreateUnitCommand*> apMade = PostedOf<CCreateUnitCommand>();
    ASSERT_EQ(1u, apMade.size());
    EXPECT_EQ(2, apMade.front()->GetProvince());
    const std::vector<const CTransferSubunitCommand*> apMoved = PostedOf<CTransferSubunitCommand>();
    ASSERT_EQ(2u, apMoved.size());
    for (std::size_t i = 0; i < apMoved.size(); ++i)
    {
        EXPECT_EQ(apMade.front()->GetUnitId(), apMoved[i]->GetReceivingUnit());
        EXPECT_EQ(pSix->GetSubUnit(static_cast<int>(i))->GetId(), apMoved[i]->GetSubUnit().GetId()) << "from the front";
    }
    EXPECT_NE(nullptr, Plan().GetPendingArmies().Find(apMade.front()->GetUnitId()));
    StopPlanning("SWE");

    // Nearer first: the three in 4 beside the target, then one of the two in 1.
    Posted().DeleteAll();
    _pKing->TakeArmy(pSix);
    CArmy* pThree = Army("SWE", 4, 3);
    CArmy* pTwo = Army("SWE", 1, 2);
    result.Clear();
    StartPlanning("SWE");
    Plan().HandOutArmies(4, 3, result);
    const std::vector<CUnit*> apResult(result.begin(), result.end());
    EXPECT_EQ((std::vector<CUnit*>{pThree, pTwo}), apResult);
    EXPECT_EQ(1, pTwo->GetNumPlannedSubUnits());
    StopPlanning("SWE");
}

TEST_F(AIDefend, OnlyTheNearestArmyIsTriedAndOneWithoutAPathGivesNone)
{
    // 5 reaches 4 only over an impassable border.
    UseMap(7, 3, {K, K, K, K, K, K, K,
                  K, 1, 2, 3, 4, 5, K,
                  K, K, K, K, K, K, K}, 6, 6, "4;5;impassable;0;\n");
    for (int i = 1; i <= 5; ++i)
        Give(i, "SWE");
    BuildGroups();
    ASSERT_EQ(GroupOf(1), GroupOf(5));
    SpawnKing();
    CArmy* pFar = Army("SWE", 1, 2);
    Army("SWE", 5, 2);
    CList<CUnit*> none;
    EXPECT_EQ(nullptr, Plan().PickArmyFor(4, none));
    // Without the cut-off army the one that can walk is chosen.
    CList<CUnit*> excluded;
    for (CUnit* pArmy : *Plan().GetArmies())
        if (pArmy != pFar)
            excluded.AddTail(pArmy);
    EXPECT_EQ(pFar, Plan().PickArmyFor(4, excluded));
    // A target outside every group has no cluster.
    EXPECT_EQ(nullptr, Plan().PickArmyFor(0, none));
}

TEST_F(AIDefend, AnOrderedArmyIsTakenOnceItExistsAndAnIdNeverMadeIsDroppedAfterOneLook)
{
    Give(1, "SWE");
    SpawnKing();
    const CId made = Plan().CreateArmy(1);
    const CId never = Plan().CreateArmy(1);
    const std::vector<const CCreateUnitCommand*> apOrders = PostedOf<CCreateUnitCommand>();
    ASSERT_EQ(2u, apOrders.size());
    ASSERT_TRUE(Deliver(*apOrders.front()));
    CUnit* pMade = AsUnit(FindIdObject(made));
    ASSERT_NE(nullptr, pMade);
    EXPECT_EQ(2, Plan().GetPendingArmies().GetCount());

    Plan().Think();
    EXPECT_TRUE(Plan().GetPendingArmies().IsEmpty());
    EXPECT_EQ(&Plan(), pMade->GetAIAgent());
    EXPECT_EQ(1, Plan().GetArmies()->GetCount());
    EXPECT_EQ(nullptr, FindIdObject(never));
    Plan().Think();
    EXPECT_EQ(1, Plan().GetArmies()->GetCount());
}

TEST_F(AIDefend, ReadinessToAttackNeedsAGuardedBorderAndNoGroupOutnumbered)
{
    UseRow(6);
    for (int i = 1; i <= 3; ++i)
        Give(i, "SWE");
    Give(6, "DAN");
    Country("SWE").SetCapital(1);
    BuildGroups();
    CAIKing& king = SpawnKing();
    king.AddWarTarget(Tag("DAN"), 100.0f);
    // DAN is no neighbour: ready at once, with no army at all.
    EXPECT_TRUE(Plan().IsReadyToAttack(Tag("DAN")));

    Give(4, "DAN");
    Give(5, "DAN");
    BuildGroups();
    EXPECT_FALSE(Plan().IsReadyToAttack(Tag("DAN"))) << "an unguarded border";
    // Six Danish regiments count as three near the border.
    Army("DAN", 4, 6, false);
    CArmy* pGuard = Army("SWE", 3, 2);
    EXPECT_FALSE(Plan().IsReadyToAttack(Tag("DAN")));
    pGuard->AddSubUnit(new CRegiment());
    EXPECT_TRUE(Plan().IsReadyToAttack(Tag("DAN")));
    Country("SWE").Bankruptcy();
    EXPECT_FALSE(Plan().IsReadyToAttack(Tag("DAN")));
}

TEST_F(AIDefend, TheLandContactsByOwnerAreTheMapsAfterEveryChangeOfOwnerOrOfTheOwnProvinces)
{
    UseBorderMap();
    SpawnKing();
    CAIDefendPlan& plan = Plan();
    // The owners met over the own provinces' land neighbours, by index in the order met.
    auto plain = []
    {
        std::vector<std::pair<int, int>> aCounts;
        std::vector<CProvince*> apNeighbours;
        for (int iProvince : Country("SWE").GetOwnedProvinces())
        {
            CAIPlanDefendFront::CollectLandNeighbours(iProvince, apNeighbours);
            for (const CProvince* pNeighbour : apNeighbours)
            {
                const CCountryTag& owner = pNeighbour->GetOwnerTag();
                if (!owner.NamesCountry() || owner.GetIndex() == Tag("SWE").GetIndex())
                    continue;
                auto it = std::find_if(aCounts.begin(), aCounts.end(), [&owner](const auto& entry) { return entry.first == owner.GetIndex(); });
                if (it != aCounts.end())
                    ++it->second;
                else
                    aCounts.emplace_back(owner.GetIndex(), 1);
            }
        }
        return aCounts;
    };
    const std::vector<std::pair<const char*, std::function<void()>>> aSteps = {
        {"Denmark below", [] {}},
        {"5 goes to Norway", [] { Give(5, "NOR"); }},
        {"Sweden takes 4", [] { Give(4, "SWE"); }},
        {"6 is nobody's", [] { Province(6).Reset(); }},
        {"Sweden loses 3", [] { Give(3, "DAN"); }},
        {"Norway takes 2 and 7", [] { Give(2, "NOR"); Give(7, "NOR"); }},
    };
    for (const auto& [pStep, change] : aSteps)
    {
        SCOPED_TRACE(pStep);
        change();
        // Asked twice: the second count is the kept one.
        for (int i = 0; i < 2; ++i)
        {
            plan.UpdateNeighbourThreats();
            std::vector<std::pair<int, int>> aCounts;
            for (const CAIDefendPlan::SNeighbourThreat& threat : plan.GetNeighbourThreats())
                aCounts.emplace_back(threat._tag.GetIndex(), threat._iBorderCount);
            EXPECT_EQ(aCounts, plain());
        }
    }
    EXPECT_FALSE(plain().empty());
}

TEST_F(AIDefend, DefenceValuesFollowWorthThreatAndSupply)
{
    _sStaticModifiers += "core = { supply_limit = -1 }\n";
    UseBorderMap();
    Give(2, "SWE", 49);
    CAIKing& king = SpawnKing();
    MakeComputerLed("DAN");
    CAIDefendPlan& plan = Plan();

    plan.UpdateNeighbourThreats();
    ASSERT_EQ(1u, plan.GetNeighbourThreats().size());
    EXPECT_EQ(3, plan.GetNeighbourThreats().front()._iBorderCount);
    EXPECT_FLOAT_EQ(0.0f, plan.GetNeighbourThreats().front()._fThreat);
    EXPECT_FLOAT_EQ(101.0f, plan.GetDefenceValue(Province(1)));
    EXPECT_FLOAT_EQ(50.0f, plan.GetDefenceValue(Province(2)));
    EXPECT_EQ(static_cast<std::uint32_t>(CAIDefendPlan::_DEFENCE_FOREIGN_BORDER_), Province(2).GetAIDefenceFlags());

    // A human neighbour over three contacts: 50 + 2 x 3 + 200.
    Country("DAN").SetAI(nullptr);
    plan.UpdateNeighbourThreats();
    EXPECT_FLOAT_EQ(200.0f, plan.GetNeighbourThreats().front()._fThreat);
    EXPECT_FLOAT_EQ(256.0f, plan.GetDefenceValue(Province(2)));
    king.AddWarTarget(Tag("DAN"), 50.0f);
    EXPECT_FLOAT_EQ(356.0f, plan.GetDefenceValue(Province(2)));
    EXPECT_EQ(static_cast<std::uint32_t>(CAIDefendPlan::_DEFENCE_FOREIGN_BORDER_ | CAIDefendPlan::_DEFENCE_WAR_TARGET_),
              Province(2).GetAIDefenceFlags());
    EXPECT_EQ(CFixedPoint(356), Province(2).GetAIDefenceValue());

    // No way in by land: worth nothing, the stored value untouched.
    Province(7).SetAIDefenceValue(CFixedPoint(77));
    EXPECT_FLOAT_EQ(0.0f, plan.GetDefenceValue(Province(7)));
    EXPECT_EQ(CFixedPoint(77), Province(7).GetAIDefenceValue());

    // No supply (a core here): nothing, whatever else holds.
    Province(2).AddCore(Tag("SWE"), false);
    Province(2).Recalculate();
    ASSERT_TRUE(Province(2).HasNoSupply());
    EXPECT_FLOAT_EQ(0.0f, plan.GetDefenceValue(Province(2)));
    EXPECT_EQ(CFixedPoint(0), Province(2).GetAIDefenceValue());
}

TEST_F(AIDefend, AGroupKeepsOneCandidateForEverySevenProvincesAndOneMore)
{
    UseMap(7, 6, {K, K, K, K, K, K, K,
                  K, 1, 2, 3, 4, 5, K,
                  K, 6, 7, 8, 9, 10, K,
                  K, 11, 12, 13, 14, 15, K,
                  K, 16, 17, 18, 19, 20, K,
                  K, K, K, K, K, K, K}, 21, 21);
    for (int i = 1; i <= 20; ++i)
        GiveCity(i, "SWE", i);
    BuildGroups();
    SpawnKing();
    float fSum = 0.0f;
    std::vector<CProvince*> apCandidates = Plan().CollectCandidates(*GroupOf(1), fSum);
    // The richest three, richest first.
    ASSERT_EQ(3u, apCandidates.size());
    EXPECT_EQ(20, apCandidates[0]->GetId());
    EXPECT_EQ(19, apCandidates[1]->GetId());
    EXPECT_EQ(18, apCandidates[2]->GetId());
    EXPECT_NEAR(60.001, fSum, 0.0005);

    // Six provinces keep one.
    for (int i = 7; i <= 20; ++i)
        Province(i).ChangeOwner(Tag("DAN"), GetGameState().GetDate(), false);
    BuildGroups();
    ASSERT_EQ(6u, GroupOf(1)->GetMembers().size());
    apCandidates = Plan().CollectCandidates(*GroupOf(1), fSum);
    ASSERT_EQ(1u, apCandidates.size());
    EXPECT_EQ(6, apCandidates[0]->GetId());
}

TEST_F(AIDefend, AmongEqualValuesACandidateGoesAfterThoseHoldingFewerRegiments)
{
    UseRow(3);
    for (int i = 1; i <= 3; ++i)
        Give(i, "SWE");
    BuildGroups();
    SpawnKing();
    // Equal worth; the first holds two of the plan's regiments, the last one, the middle none:
    // the one holding fewest comes first, and the group keeps one.
    Army("SWE", 1, 2);
    Army("SWE", 3, 1);
    float fSum = 0.0f;
    std::vector<CProvince*> apCandidates = Plan().CollectCandidates(*GroupOf(1), fSum);
    ASSERT_EQ(1u, apCandidates.size());
    EXPECT_EQ(2, apCandidates[0]->GetId());
    EXPECT_EQ(2, Province(1).GetAIAssignedRegiments());
    EXPECT_EQ(1, Province(3).GetAIAssignedRegiments());
}

TEST_F(AIDefend, AGroupWorthNothingDefendsItsFirstSuppliedUnbesiegedProvinceAtTen)
{
    _sStaticModifiers += "core = { supply_limit = -1 }\n";
    // 1 and 2 touch only over an impassable border: no way in by land to either.
    UseMap(4, 3, {K, K, K, K,
                  K, 1, 2, K,
                  K, K, K, K}, 3, 3, "1;2;impassable;0;\n");
    Give(1, "SWE");
    Give(2, "SWE");
    // The first has no supply.
    Province(1).AddCore(Tag("SWE"), false);
    BuildGroups();
    ASSERT_EQ(GroupOf(1), GroupOf(2));
    ASSERT_TRUE(Province(1).HasNoSupply());
    SpawnKing();
    float fSum = 0.0f;
    const std::vector<CProvince*> apCandidates = Plan().CollectCandidates(*GroupOf(1), fSum);
    ASSERT_EQ(1u, apCandidates.size());
    EXPECT_EQ(2, apCandidates[0]->GetId());
    EXPECT_EQ(CFixedPoint(10), Province(2).GetAIDefenceValue());
    EXPECT_FLOAT_EQ(10.001f, fSum);
}

TEST_F(AIDefend, ALoneIslandOfLittleWorthNeedsNothingUnlessThreatened)
{
    // Land 1 and 2; the island 3 in the sea 4.
    UseMap(7, 5, {K, K, K, K, K, K, K,
                  K, 1, 2, 4, 4, 4, K,
                  K, K, K, 4, 3, 4, K,
                  K, K, K, 4, 4, 4, K,
                  K, K, K, K, K, K, K}, 5, 4);
    Give(1, "SWE");
    Give(2, "SWE");
    Give(3, "SWE");
    Country("SWE").SetCapital(1);
    Province(1).AddCore(Tag("SWE"), false);
    BuildGroups();
    ASSERT_TRUE(Province(3).GetTemplate()->IsIsland());
    SpawnKing();
    // Regiments in the capital's group: no crisis.
    Army("SWE", 1, 1);
    GroupOf(1)->SetAIOwn(1);
    Plan().Evaluate();
    EXPECT_EQ(0, GroupOf(3)->GetAINeeded());
    EXPECT_EQ(1, GroupOf(1)->GetAINeeded());

    // Held against its owner at war, the island is threatened and needs a regiment.
    Province(3).SetOwner(Tag("DAN"), GetGameState().GetDate(), false, false);
    Province(3).SetController(Tag("SWE"), GetGameState().GetDate(), false);
    StartWar("War", {"SWE"}, {"DAN"});
    BuildGroups();
    GroupOf(1)->SetAIOwn(1);
    ASSERT_TRUE(GroupOf(3)->BordersHostile());
    Plan().Evaluate();
    EXPECT_EQ(1, GroupOf(3)->GetAINeeded());
}

TEST_F(AIDefend, AThreatenedGroupReachableByLandCutsTheNeedToAThirdAndTwoToANinth)
{
    // Denmark's 2 beside the capital 1; Norway's 3 leads on to Sweden's 4 to 6, which Denmark
    // holds and Sweden besieges, and to Sweden's port 7 (on the sea 9), which faces Denmark's 8.
    LoadForts();
    UseMap(8, 5, {K, K, K, K, K, K, K, K,
                  K, 2, 1, 3, 4, 5, 6, K,
                  K, K, 9, 7, K, K, K, K,
                  K, K, K, 8, K, K, K, K,
                  K, K, K, K, K, K, K, K}, 10, 9, "", "7 = { port = { x = 2.5 y = 2.5 } }\n");
    Give(1, "SWE");
    Give(2, "DAN");
    Give(3, "NOR");
    for (int i : {4, 5, 6})
    {
        Give(i, "SWE");
        Occupy(i, "DAN");
    }
    Give(7, "SWE");
    Give(8, "DAN");
    Country("SWE").SetCapital(1);
    Province(1).AddCore(Tag("SWE"), false);
    StartWar("War", {"SWE"}, {"DAN"});
    RelationOf("SWE", "NOR").SetMilitaryAccess(true);
    BuildForts({4, 5, 6});
    for (int i : {4, 5, 6})
    {
        CArmy* pArmy = RaiseUnit<CArmy>("SWE", i, {1000});
        GetGameState().GetCombatManager().OnUnitEnteredProvince(pArmy, &Province(i));
        ASSERT_TRUE(Province(i).HasSiege()) << i;
    }
    BuildGroups();
    ASSERT_EQ(GroupOf(4), GroupOf(6));
    ASSERT_FALSE(GroupOf(4)->BordersHostile());
    ASSERT_TRUE(GroupOf(1)->BordersHostile());
    ASSERT_TRUE(GroupOf(7)->BordersHostile());
    ASSERT_FALSE(GroupOf(7)->IsLandlocked());
    SpawnKing();
    // Regiments in the capital's group: no crisis.
    Army("SWE", 1, 1);
    auto needOfTheBesieged = [this]()
    {
        GroupOf(1)->SetAIOwn(1);
        Plan().Evaluate();
        return GroupOf(4)->GetAINeeded();
    };
    // Two besieged provinces or more need 2 each: 6, a third for each threatened group in
    // reach (6 / 3 / 3 is 0: at least 1).
    EXPECT_EQ(1, needOfTheBesieged());
    // The port's group safe: only the capital's is threatened.
    Province(8).ChangeOwner(Tag("NOR"), GetGameState().GetDate(), false);
    BuildGroups();
    ASSERT_FALSE(GroupOf(7)->BordersHostile());
    EXPECT_EQ(2, needOfTheBesieged());
    // No way through Norway: nothing threatened is in reach.
    RelationOf("SWE", "NOR").SetMilitaryAccess(false);
    EXPECT_EQ(6, needOfTheBesieged());
}

TEST_F(AIDefend, HostileRegimentsAcrossTheBorderSetTheDeficitFourfoldWhenTheCapitalIsSafe)
{
    // The capital 1, Norway's 2, Sweden's port 3 facing Denmark's 4; sea 5 below.
    UseMap(6, 4, {K, K, K, K, K, K,
                  K, 1, 2, 3, 4, K,
                  K, K, K, 5, K, K,
                  K, K, K, K, K, K}, 6, 5, "", "3 = { port = { x = 3.5 y = 2.5 } }\n");
    Give(1, "SWE");
    Give(2, "NOR");
    Give(3, "SWE");
    Give(4, "DAN");
    Country("SWE").SetCapital(1);
    Province(1).AddCore(Tag("SWE"), false);
    Province(3).AddCore(Tag("SWE"), false);
    StartWar("War", {"SWE"}, {"DAN"});
    BuildGroups();
    SpawnKing();
    Army("DAN", 4, 5, false);
    Army("SWE", 3, 3);
    Army("SWE", 1, 1);
    GroupOf(1)->SetAIOwn(1);
    Plan().Evaluate();
    // 2 x 5 - 3 = 7, four times over: the capital's group is not threatened.
    EXPECT_EQ(28, GroupOf(3)->GetAIDeficit());
    EXPECT_EQ(3, GroupOf(3)->GetAIOwn());

    // The same border at the capital itself: 7.
    Country("SWE").SetCapital(3);
    Plan().Evaluate();
    EXPECT_EQ(7, GroupOf(3)->GetAIDeficit());
}

TEST_F(AIDefend, ASurplusArmyThatCanNeitherWalkNorShipIsTriedOnTheNextGroup)
{
    // The capital 1, no man's land 4, Sweden's 5; Sweden's island of 2 and 3 in the sea 6.
    UseMap(9, 5, {K, K, K, K, K, K, K, K, K,
                  K, 1, 4, 5, 6, 6, 6, 6, K,
                  K, K, K, K, 6, 2, 3, 6, K,
                  K, K, K, K, 6, 6, 6, 6, K,
                  K, K, K, K, K, K, K, K, K}, 7, 6);
    for (int i : {1, 2, 3, 5})
        Give(i, "SWE");
    Country("SWE").SetCapital(1);
    BuildGroups();
    SpawnKing();
    CArmy* pArmy = Army("SWE", 1, 3);
    GroupOf(1)->SetAIOwn(1);
    StartPlanning("SWE");
    Posted().DeleteAll();
    Plan().Evaluate();
    StopPlanning("SWE");
    // The capital needs 1 of its 3 and offers 2; the island ranks first but cannot be reached
    // and has no port, so 5 is tried next and needs 1: one splits off again and the army walks.
    EXPECT_EQ(1, GroupOf(2)->GetAIDeficit());
    EXPECT_EQ(1, GroupOf(5)->GetAIDeficit());
    EXPECT_EQ((std::vector<int>{4, 5}), OrderedTargets(pArmy));
    EXPECT_EQ(2, CountPosted(_KEYWORD_CREATE_UNIT_));
    EXPECT_EQ(2, CountPosted(_KEYWORD_TRANSFER_SUBUNIT_));
    EXPECT_EQ(-1, GroupOf(1)->GetAIDeficit());
}
