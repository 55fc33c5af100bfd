// A front plan on small maps: its think without provinces and its queries, the assessment's
// figures of its provinces, the reinforcements it asks for, where it deploys and rebalances its
// armies, how it reorganises garrisons and storms sieges, its staging provinces and reserve,
// and its counter-attacks.
#include "aifronttest.h"

#include "ai/aitally.h"
#include "command/cancelmovementcommand.h"
#include "command/mergeunitscommand.h"
#include "country/alliance.h"
#include "session/session.h"

#include <algorithm>

namespace
{
    // Fills the border cells of the map grids, so that the numbered provinces are enclosed on
    // every side and the rows of a grid line up as they lie on the map.
    constexpr int K = MapTest::BLACK;

    // Shares the map of three rows and two helpers among the tests. A test first settles the map,
    // the holders, the capitals and the war, then builds the groups, spawns the king and makes the
    // plan. It then mostly calls one step of the plan directly, such as Assess, UpdateStaging or
    // CounterAttack, and reads its decisions from the posted commands, which stay unexecuted
    // unless a test delivers them or runs a session.
    class AIFrontPlan : public AITest::CFrontTest
    {
    protected:
        // Sweden's rear 1 to 3 above its front 4 to 6, Denmark's 7 to 9 below:
        //   K 1 2 3 K
        //   K 4 5 6 K
        //   K 7 8 9 K
        void UseRows()
        {
            // Each front province has a Swedish one above and a Danish one below, so 1 to 3 touch
            // no enemy while 4 to 6 each touch exactly one: 4 borders 7, 5 borders 8 and 6 borders
            // 9.
            UseMap(5, 5, {K, K, K, K, K,
                          K, 1, 2, 3, K,
                          K, 4, 5, 6, K,
                          K, 7, 8, 9, K,
                          K, K, K, K, K}, 10, 10);
            for (int i = 1; i <= 6; ++i)
                Give(i, "SWE");
            for (int i = 7; i <= 9; ++i)
                Give(i, "DAN");
            Country("SWE").SetCapital(2);
            Country("DAN").SetCapital(8);
            _pWar = StartWar("War", {"SWE"}, {"DAN"});
            // The groups come after the holders and the war are settled, an order kept by the
            // tests that lay out their own map. Tests look plans and groups up by province through
            // them, as with GroupOf(4).
            BuildGroups();
            MakeComputerLed("DAN");
        }

        // The armies of the list whose agent the plan is.
        static int CountHeldBy(const CAIPlanDefendFront& plan, const std::vector<CArmy*>& apArmies)
        {
            // Compares the agent's address with the plan, so an army held by the king, by another
            // plan or by nobody is not counted.
            return static_cast<int>(std::count_if(apArmies.begin(), apArmies.end(),
                                                  [&plan](const CArmy* pArmy) { return pArmy->GetAIAgent() == &plan; }));
        }

        std::vector<const CMergeUnitsCommand*> Merges() { return PostedOf<CMergeUnitsCommand>(); }
    };
}

// Runs in two halves: first a plan with no records, whose think takes in delivered armies and
// stops there, then the same plan with two records, whose group, demand and main enemy can be
// worked out.
TEST_F(AIFrontPlan, WithoutProvincesAPlanOnlyTakesItsNewArmiesAndItsDemandWithoutRegimentsIs10000)
{
    UseFront();
    SpawnKing();
    CAIPlanDefendFront& plan = MakeFront({});
    EXPECT_EQ(nullptr, plan.GetGroup());
    EXPECT_FLOAT_EQ(10000.0f, plan.GetRegimentDemand());
    // The id is handed out at once, before the unit exists; the plan keeps it among its pending
    // ids until a think looks it up.
    const CId id = plan.RequestNewUnit(1);
    ASSERT_EQ(1u, PostedOf<CCreateUnitCommand>().size());
    ASSERT_TRUE(Deliver(*PostedOf<CCreateUnitCommand>().front()));
    // This command is thrown away undelivered on the next line, so its id never gets a unit. It
    // stands for a request that failed, which must not stay pending for good.
    const CId never = plan.RequestNewUnit(1);
    Posted().DeleteAll();
    plan.Think();
    EXPECT_EQ(&plan, AsUnit(FindIdObject(id))->GetAIAgent());
    EXPECT_TRUE(plan.GetPendingUnitIds().empty()) << "an id never made is dropped too";
    EXPECT_EQ(nullptr, FindIdObject(never));
    // Without provinces the think ends before it is counted, yet the checks below show that it
    // still sets a countdown of 1 or 2 and orders nothing.
    EXPECT_EQ(0, plan.GetThinkCount());
    EXPECT_TRUE(Posted().IsEmpty());
    EXPECT_GE(plan.GetThinkCountdown(), 1);
    EXPECT_LE(plan.GetThinkCountdown(), 2);
    EXPECT_FALSE(plan.IsBusy());

    // The group of the first province that has one; the demand is the enemy per regiment.
    plan.AddRecord(&Province(4));
    // The order of adding matters here: 4 is the first record, so the group expected below is 4's
    // and not one found through 3.
    plan.AddRecord(&Province(3));
    EXPECT_EQ(GroupOf(4), plan.GetGroup());
    // Denmark's 3 regiments in 4 count there and again beside 3.
    Army("DAN", 4, 3, false);
    ArmyFor(&plan, "SWE", 1, 2);
    // The armies were added after the plan was made and no assessment runs here, so the count has
    // to be brought up to date by hand. It gives 3 + 3 = 6 hostile regiments against the plan's 2,
    // a demand of 3. The army delivered earlier adds no regiment to the divisor.
    plan.RecountEnemyRegiments();
    EXPECT_EQ(6, plan.GetEnemyRegiments());
    EXPECT_FLOAT_EQ(3.0f, plan.GetRegimentDemand());
    EXPECT_EQ(Tag("DAN").GetIndex(), plan.GetMainEnemy().GetIndex());
}

// The row puts each way of being exposed side by side. 2 lies between two Danish provinces; 4 has
// the friend 5, which itself borders 6; 7 has the friend 8, whose neighbours 7 and 9 are both
// Swedish; 8 has two friends.
TEST_F(AIFrontPlan, AProvinceIsExposedWithFewerThanTwoFriendsUnlessItsOneFriendStandsClearOfTheEnemy)
{
    // 1 D, 2 S, 3 D, 4 S, 5 S, 6 D, 7 S, 8 S, 9 S.
    UseRow(9);
    for (int i : {2, 4, 5, 7, 8, 9})
        Give(i, "SWE");
    for (int i : {1, 3, 6})
        Give(i, "DAN");
    Country("SWE").SetCapital(8);
    StartWar("War", {"SWE"}, {"DAN"});
    BuildGroups();
    MakeComputerLed("DAN");
    SpawnKing();
    CAIPlanDefendFront& plan = MakeFront({2, 4, 5, 7, 8, 9});
    // A hostile army inside an own province counts as enemy regiments, but as no strength.
    Army("DAN", 9, 4, false);
    plan.Assess();
    const struct
    {
        int _iProvince;
        int _iFriends;
        bool _bExposed;
    } cases[] = {
        {2, 0, true},   // no friend
        {4, 1, true},   // its friend 5 borders Denmark's 6
        {7, 1, false},  // its friend 8 stands clear
        {8, 2, false},
        {9, 1, false},
    };
    for (const auto& test : cases)
    {
        const CAIProvinceRecord& record = *plan.FindRecord(test._iProvince);
        EXPECT_EQ(test._iFriends, record._iFriendlyNeighbours) << test._iProvince;
        EXPECT_EQ(test._bExposed, record._bExposed) << test._iProvince;
    }
    const CAIProvinceRecord& quiet = *plan.FindRecord(9);
    // The flag holds for want of a counterexample: it says that no supplied enemy was met, not
    // that an unsupplied one was. Readers of it must not take it as proof that there are enemies.
    EXPECT_TRUE(quiet._bOnlyUnsuppliedEnemies) << "no hostile neighbour at all";
    EXPECT_FLOAT_EQ(0.0f, quiet._fThreat);
    EXPECT_FLOAT_EQ(0.0f, quiet._fEnemyStrength);
    EXPECT_EQ(4, plan.GetEnemyRegiments());
    EXPECT_FLOAT_EQ(0.0f, plan.GetEnemyStrength());
    // The threats are 1, 3 and 6. Province 3 borders both 2 and 4 but gets one threat, not two.
    EXPECT_EQ(3u, plan.GetThreats().size());
}

// Weighs three armies that each count in another way: an enemy next door, a resting one in the
// reserve, and one on the march between two records. The regiments of a marching army are booked
// at its destination, its strength where it stands.
TEST_F(AIFrontPlan, TheAssessmentRatesAFortOf3At6AndACoreWorth7At127AndLeavesTheReserveOut)
{
    // The fort buildings are loaded before the map is set up, as in the test of the sieges, so
    // that BuildForts has them to build.
    LoadForts();
    UseFront();
    GiveCity(3, "SWE", 3);
    Province(3).AddCore(Tag("SWE"), false);
    BuildForts({3}, "fort3");
    GiveTechnology("SWE", "land_morale = 1.0");
    SpawnKing();
    CAIPlanDefendFront& plan = MakeFront({2, 3});
    CArmy* pEnemy = Army("DAN", 4, 2, false);
    // Resting: far from its full morale.
    CArmy* pResting = ArmyFor(&plan, "SWE", 3, 3);
    SetMorale(pResting, 500);
    // These three regiments stand in 3 itself. Were the reserve counted, 3 would show 5 regiments
    // instead of 2 and some strength of its own instead of none.
    plan.AddToReserve(pResting->GetId());
    // One on its way from 2 to 3 counts at 3; its strength where it stands.
    CArmy* pComing = ArmyFor(&plan, "SWE", 2, 2);
    pComing->SetPath({3}, true);
    plan.Assess();
    const CAIProvinceRecord& fort = *plan.FindRecord(3);
    EXPECT_FLOAT_EQ(6.0f, fort._fFortValue);
    // The two flags choose how an army is weighed. Enemies are rated with (true, false), as the
    // attacker is in the test of the odds, and the plan's own armies with (false, true), as the
    // defender is there.
    const float fEnemy = CAIPlanDefendFront::StrengthOf(*pEnemy, true, false);
    EXPECT_FLOAT_EQ(fEnemy, fort._fEnemyStrength);
    // The fort's 6 works as a percentage that divides the hostile strength: 1 + 6 / 100 = 1.06.
    EXPECT_FLOAT_EQ(fEnemy / 1.06f, fort._fThreat);
    // Worth 7 in war score (its fort's 3 among it), and a core of its holder.
    ASSERT_EQ(7, Province(3).GetWarScoreValue());
    // Made up of the 100 that province 2 gets as well, the 7 of war score and 20 more, which 2,
    // given no core here, does not have.
    EXPECT_FLOAT_EQ(127.0f, fort._fValue);
    EXPECT_EQ(2, fort._iRegiments);
    EXPECT_EQ(0, fort._iOwnRegiments) << "the reserve counts nowhere";
    EXPECT_FLOAT_EQ(0.0f, fort._fOwnStrength);
    EXPECT_EQ(std::vector<CUnit*>{pComing}, std::vector<CUnit*>(fort._units.begin(), fort._units.end()));
    const CAIProvinceRecord& behind = *plan.FindRecord(2);
    EXPECT_EQ(0, behind._iRegiments);
    EXPECT_FLOAT_EQ(CAIPlanDefendFront::StrengthOf(*pComing, false, true), behind._fOwnStrength);
    EXPECT_FLOAT_EQ(100.0f + static_cast<float>(Province(2).GetWarScoreValue()), behind._fValue);
}

// Two records share one hostile neighbour, so its armies' strengths serve both. The three steps
// change morale and then position between assessments; a strength kept from an earlier pass would
// show at once.
TEST_F(AIFrontPlan, AHostileProvinceBesideTwoRecordsGivesEachItsArmiesStrengthsAsWeighedThatPass)
{
    // Sweden's 1 and 3 on either side of Denmark's 2.
    UseRow(3);
    Give(1, "SWE");
    Give(3, "SWE");
    Give(2, "DAN");
    Country("SWE").SetCapital(1);
    StartWar("War", {"SWE"}, {"DAN"});
    BuildGroups();
    MakeComputerLed("DAN");
    SpawnKing();
    CAIPlanDefendFront& plan = MakeFront({1, 3});
    CArmy* pLarge = Army("DAN", 2, 3, false);
    CArmy* pSmall = Army("DAN", 2, 1, false);
    SetMorale(pSmall, 300);
    // Each pass weighs the armies as they then stand.
    const struct
    {
        const char* _pStep;
        std::int32_t _iSmallMorale;
        int _iSmallAt;
    } steps[] = {
        {"both armies", 300, 2},
        {"the small one worn further", 120, 2},
        {"the small one gone", 120, 3},
    };
    for (const auto& step : steps)
    {
        SetMorale(pSmall, step._iSmallMorale);
        // In the last step the small army stands in Sweden's 3. It is then outside the hostile
        // neighbour, so even the record of 3 expects 3 enemy regiments and not 4.
        pSmall->SetLocation(&Province(step._iSmallAt));
        plan.Assess();
        // Weighed anew in each step and added in the order in which the armies were made, which is
        // also the order expected in the threat's list of units.
        float fHostile = CAIPlanDefendFront::StrengthOf(*pLarge, true, false);
        int iRegiments = 3;
        std::vector<CUnit*> apThere = {pLarge};
        if (step._iSmallAt == 2)
        {
            fHostile += CAIPlanDefendFront::StrengthOf(*pSmall, true, false);
            iRegiments += 1;
            apThere.push_back(pSmall);
        }
        for (int iProvince : {1, 3})
        {
            const CAIProvinceRecord& record = *plan.FindRecord(iProvince);
            EXPECT_FLOAT_EQ(fHostile, record._fEnemyStrength) << step._pStep << " at " << iProvince;
            EXPECT_EQ(iRegiments, record._iEnemyRegiments) << step._pStep << " at " << iProvince;
        }
        // The plan's total adds up its records, so the armies in 2 count once for 1 and once for
        // 3, although there is just one threat for 2.
        EXPECT_FLOAT_EQ(fHostile + fHostile, plan.GetEnemyStrength()) << step._pStep;
        ASSERT_EQ(1u, plan.GetThreats().size()) << step._pStep;
        const CAIProvinceRecord& threat = *plan.GetThreats().front();
        EXPECT_FLOAT_EQ(fHostile, threat._fOwnStrength) << step._pStep;
        EXPECT_EQ(iRegiments, threat._iRegiments) << step._pStep;
        EXPECT_EQ(apThere, std::vector<CUnit*>(threat._units.begin(), threat._units.end())) << step._pStep;
    }
}

// A quarter of 9 is 2.25 and of 10 is 2.5, and both ask for 2; a quarter of 14 is 3.5 and asks for
// 4. The last two cases set the threshold at one and a half enemies per regiment: 15 against 10
// asks, 14 against 10 does not.
TEST_F(AIFrontPlan, AnOutnumberedPlanAsksForAQuarterOfItsRegimentsRoundedToEvenAtLeastTwoAfterAPass)
{
    UseFront();
    CAIKing& king = SpawnKing();
    std::vector<CArmy*> apSpare;
    // Spare armies of one regiment each, held by the king, make the number of armies handed over
    // equal to the number of regiments asked for.
    for (int i = 0; i < 10; ++i)
        apSpare.push_back(ArmyFor(&king, "SWE", 1, 1));
    const struct
    {
        int _iRegiments;
        int _iEnemy;
        int _iAsked;
    } cases[] = {
        {9, 30, 2}, {10, 30, 2}, {14, 30, 4},
        // Exactly at the threshold it asks; below it, not.
        {10, 15, 2}, {10, 14, 0},
    };
    for (const auto& test : cases)
    {
        // Names the case in a failure by one number: 1430 is 14 regiments against 30.
        SCOPED_TRACE(test._iRegiments * 100 + test._iEnemy);
        // Takes back what the case before was given, so that each case starts with all ten spare
        // armies at the king.
        for (CArmy* pArmy : apSpare)
            king.TakeArmy(pArmy);
        CAIPlanDefendFront& plan = MakeFront({3});
        plan.SetThinkCount(11);
        plan.SetAssessed(true);
        CArmy* pHeld = ArmyFor(&plan, "SWE", 2, test._iRegiments);
        CArmy* pEnemy = Army("DAN", 4, test._iEnemy, false);
        plan.Think();
        EXPECT_EQ(0, CountHeldBy(plan, apSpare)) << "a computer enemy: one pass first";
        plan.Think();
        EXPECT_EQ(test._iAsked, CountHeldBy(plan, apSpare));
        // Holds in the cases that ask and in the one that does not: an army given from the king's
        // stock leaves no delay before the next request.
        EXPECT_EQ(0, plan.GetRequestDelay());
        // The plan goes first and its army after it, so the plan never holds a deleted army.
        // Leaving either regiment count on the map would falsify the ratio of the next case.
        king.DissolveDefencePlan(&plan);
        GetGameState().DeleteUnit(pHeld);
        GetGameState().DeleteUnit(pEnemy);
    }
}

// The first half shows where idle armies are sent, the second that an army already at its post is
// kept there by cancelling its march instead of by a new order.
TEST_F(AIFrontPlan, IdleArmiesGoWhereTheEnemyPressesMostAndOneOnTheMoveWhereItStandsIsStopped)
{
    UseFront();
    SpawnKing();
    CAIPlanDefendFront& front = MakeFront({2, 3});
    Army("DAN", 4, 2, false);
    CArmy* pRear = ArmyFor(&front, "SWE", 1, 1);
    CArmy* pMiddle = ArmyFor(&front, "SWE", 2, 1);
    // Drops what the setup posted, so that the orders read below come from this assessment alone.
    // The same is done before the step under test throughout.
    Posted().DeleteAll();
    front.Assess();
    // From 1 only 2 is in reach; from 2 the pressed 3.
    EXPECT_EQ(std::vector<int>{2}, OrderedTargets(pRear));
    EXPECT_EQ(std::vector<int>{3}, OrderedTargets(pMiddle));
    // Province 2 is used again by the next plan, so the first one must give up its records before
    // that plan is made.
    _pKing->DissolveDefencePlan(&front);

    CAIPlanDefendFront& behind = MakeFront({2});
    CArmy* pLeaving = ArmyFor(&behind, "SWE", 2, 1);
    pLeaving->SetPath({1}, true);
    CArmy* pStaying = ArmyFor(&behind, "SWE", 2, 1);
    Posted().DeleteAll();
    behind.Assess();
    EXPECT_TRUE(OrderedTargets(pStaying).empty());
    const std::vector<const CCancelMovementCommand*> apStops = PostedOf<CCancelMovementCommand>();
    ASSERT_EQ(1u, apStops.size());
    EXPECT_EQ(pLeaving->GetId(), apStops.front()->GetUnit().GetId());
    // Both count where they stay, the one counted before once more, as the rule stands.
    EXPECT_EQ(3, behind.FindRecord(2)->_iRegiments);
}

// One army for three provinces: the guard leaves 3, though the enemy stands right beside it,
// because the empty capital comes first. The way from 3 to 1 leads through 2, so both provinces
// appear in the order.
TEST_F(AIFrontPlan, AnUngarrisonedCapitalGetsTheFirstArmyFreeToGoWhileTheArmiesAreFewerThanTheProvinces)
{
    UseFront();
    SpawnKing();
    CAIPlanDefendFront& plan = MakeFront({1, 2, 3});
    Army("DAN", 4, 2, false);
    CArmy* pGuard = ArmyFor(&plan, "SWE", 3, 1);
    plan.Assess();
    EXPECT_EQ((std::vector<int>{2, 1}), OrderedTargets(pGuard));
}

TEST_F(AIFrontPlan, RegimentsMoveToTheProvinceFacingLessAtMostTheDonorsShareCutByAFifthWithTheFreshestFirst)
{
    // Set before the map is made. It leaves room for 20 regiments in a province, so that supply
    // does not limit the 14 that are to move.
    _sStaticModifiers = "land_province = { supply_limit = 20 }\n";
    // Denmark's 1 beside Sweden's 2 and 3, Denmark's 4 beyond.
    UseRow(4);
    Give(1, "DAN");
    Give(2, "SWE");
    Give(3, "SWE");
    Give(4, "DAN");
    Country("SWE").SetCapital(2);
    StartWar("War", {"SWE"}, {"DAN"});
    BuildGroups();
    MakeComputerLed("DAN");
    SpawnKing();
    // The wanted shares run against the strength faced: 2 faces the 9 regiments in 1 and wants 0.1
    // of the plan's regiments, while 3 faces the single one in 4 and wants 0.9.
    CAIPlanDefendFront& plan = MakeFront({2, 3});
    // Hostile strengths of 90 and 10 hundredths: 3 wants 0.9 of the 20 regiments, 2 only 0.1.
    Army("DAN", 1, 9, false);
    Army("DAN", 4, 1, false);
    CArmy* pFirst = ArmyFor(&plan, "SWE", 2, 10);
    CArmy* pSecond = ArmyFor(&plan, "SWE", 2, 10);
    StartPlanning("SWE");
    Posted().DeleteAll();
    // Worked through: 3 wants 0.9 x 20 = 18 and has none; 2 wants 2 and so can spare 18; four
    // fifths of 18 are 14.4, cut down to 14.
    plan.Assess();
    // 3 lacks 18; 2 can spare 18 of 20, cut by a fifth as the plan is large: 14 move, all of
    // the first army and 4 of the second, whose 6 others stay in a new army.
    EXPECT_EQ(std::vector<int>{3}, OrderedTargets(pFirst));
    EXPECT_EQ(std::vector<int>{3}, OrderedTargets(pSecond));
    // The planned count already takes the posted transfers into account, though none has been
    // executed. The tests that use it read it before StopPlanning ends the planning.
    EXPECT_EQ(4, pSecond->GetNumPlannedSubUnits());
    ASSERT_EQ(1u, PostedOf<CCreateUnitCommand>().size());
    EXPECT_EQ(2, PostedOf<CCreateUnitCommand>().front()->GetProvince());
    // The second army sheds the 6 that stay instead of the 4 that go, so the marching order can be
    // given to an army that already exists.
    EXPECT_EQ(6u, PostedOf<CTransferSubunitCommand>().size());
    EXPECT_EQ(14, plan.FindRecord(3)->_iRegiments);
    EXPECT_EQ(6, plan.FindRecord(2)->_iRegiments);
    StopPlanning("SWE");
}

// The limit is drawn from the average, in which the weak regiment counts too. With 1000, 1000 and
// 400 thousandths the average is 800 and half of it 400, so it stays; with 390 the average is
// about 797 and half of it about 398, so it goes.
TEST_F(AIFrontPlan, ARegimentBelowHalfItsArmysMoraleRestsApartAndOneAtExactlyHalfStays)
{
    UseFront();
    SpawnKing();
    for (const auto& [iWeakRaw, bApart] : {std::pair{400, false}, std::pair{390, true}})
    {
        SCOPED_TRACE(iWeakRaw);
        CAIPlanDefendFront& plan = MakeFront({2});
        CArmy* pArmy = ArmyFor(&plan, "SWE", 2, 3);
        pArmy->GetSubUnit(2)->SetMorale(CFixedPoint::FromRaw(iWeakRaw));
        StartPlanning("SWE");
        Posted().DeleteAll();
        plan.Assess();
        StopPlanning("SWE");
        const std::vector<const CTransferSubunitCommand*> apMoved = PostedOf<CTransferSubunitCommand>();
        ASSERT_EQ(bApart ? 1u : 0u, apMoved.size());
        if (bApart)
        {
            // The order must name the weakened regiment itself, the third at index 2, and not
            // merely move some regiment out.
            EXPECT_EQ(pArmy->GetSubUnit(2)->GetId(), apMoved.front()->GetSubUnit().GetId());
            EXPECT_EQ(1u, PostedOf<CCreateUnitCommand>().size());
        }
        _pKing->DissolveDefencePlan(&plan);
        GetGameState().DeleteUnit(pArmy);
    }
}

// Two armies for two provinces leave none to merge away, so regiments are moved instead. The small
// army lacks 2 of its four, which the big one can give and still keep four.
TEST_F(AIFrontPlan, WithNoMoreArmiesThanProvincesSmallArmiesAreToppedUpToFourWithTheWorstRegiments)
{
    UseFront();
    SpawnKing();
    CAIPlanDefendFront& plan = MakeFront({1, 2});
    CArmy* pBig = ArmyFor(&plan, "SWE", 2, 6);
    CArmy* pSmall = ArmyFor(&plan, "SWE", 2, 2);
    // The two worn regiments are neither first nor last and stand apart, so the choice cannot come
    // from their position. The worse one, at 500 thousandths, must be moved before the one at 600.
    pBig->GetSubUnit(1)->SetStrength(CFixedPoint::FromRaw(500));
    pBig->GetSubUnit(4)->SetStrength(CFixedPoint::FromRaw(600));
    StartPlanning("SWE");
    Posted().DeleteAll();
    plan.Assess();
    EXPECT_EQ(4, pSmall->GetNumPlannedSubUnits());
    EXPECT_EQ(4, pBig->GetNumPlannedSubUnits());
    StopPlanning("SWE");
    const std::vector<const CTransferSubunitCommand*> apMoved = PostedOf<CTransferSubunitCommand>();
    ASSERT_EQ(2u, apMoved.size());
    EXPECT_EQ(pBig->GetSubUnit(1)->GetId(), apMoved[0]->GetSubUnit().GetId());
    EXPECT_EQ(pBig->GetSubUnit(4)->GetId(), apMoved[1]->GetSubUnit().GetId());
    EXPECT_TRUE(Merges().empty());
}

// Five armies for one province. Each candidate sits on one side of a limit as measured against the
// first army: a morale 240 thousandths lower still joins and 250 lower does not; a speed of 2
// still joins and 2.05 does not.
TEST_F(AIFrontPlan, WithMoreArmiesThanProvincesArmiesOfLikeSpeedAndMoraleMergeWithinTheRoom)
{
    _sStaticModifiers = "land_province = { supply_limit = 20 }\n";
    UseFront();
    SpawnKing();
    CAIPlanDefendFront& plan = MakeFront({2});
    CArmy* pMain = ArmyFor(&plan, "SWE", 2, 1);
    CArmy* pTired = ArmyFor(&plan, "SWE", 2, 1);
    SetMorale(pTired, 750);
    CArmy* pNearlyFresh = ArmyFor(&plan, "SWE", 2, 1);
    SetMorale(pNearlyFresh, 760);
    CArmy* pFast = ArmyFor(&plan, "SWE", 2, 1);
    // The leader's figure raises the daily speed of 1 by a twentieth for each point: 21 give 2.05,
    // and the 20 of the next leader give exactly 2.
    Lead(pFast, 21);
    CArmy* pBrisk = ArmyFor(&plan, "SWE", 2, 1);
    Lead(pBrisk, 20);
    SetMorale(pMain, 1000);
    // A speed of 1 a day, against 2.05 and exactly 2.
    ASSERT_EQ(CFixedPoint(1), pMain->GetDailySpeed());
    Posted().DeleteAll();
    plan.Assess();
    const std::vector<const CMergeUnitsCommand*> apMerges = Merges();
    ASSERT_EQ(1u, apMerges.size());
    std::vector<CId> aMerged;
    for (const CUnitRef& unit : apMerges.front()->GetUnits())
        aMerged.push_back(unit.GetId());
    // The ids are compared in order: the army that the others join comes first in the command,
    // followed by those joining it in the order in which they were made.
    EXPECT_EQ((std::vector<CId>{pMain->GetId(), pNearlyFresh->GetId(), pBrisk->GetId()}), aMerged);
    // The merged armies left the plan; the others it keeps.
    EXPECT_EQ(nullptr, plan.GetArmies()->Find(pBrisk));
    EXPECT_NE(nullptr, plan.GetArmies()->Find(pTired));
    EXPECT_NE(nullptr, plan.GetArmies()->Find(pFast));
}

// Two sieges are made equally ripe for an assault and differ in who leads them: Sweden at 4,
// Norway at 5 with a Swedish army helping.
TEST_F(AIFrontPlan, OnlyTheSiegesThePlansCountryLeadsAreStormed)
{
    LoadForts();
    UseFront();
    _pWar->AddAttacker(Tag("NOR"), true, false);
    BuildForts({4, 5});
    GiveInfantryShock("SWE");
    GiveInfantryShock("NOR");
    GiveInfantryShock("DAN");
    SpawnKing();
    CAIPlanDefendFront& plan = MakeFront({3});
    CArmy* pOwnSiege = ArmyFor(&plan, "SWE", 4, 6);
    // The armies are placed straight into the provinces, so entering has to be reported by hand
    // for a siege to begin.
    GetGameState().GetCombatManager().OnUnitEnteredProvince(pOwnSiege, &Province(4));
    // Norway enters 5 before the Swedish helper does. The order decides who leads this siege;
    // turned round, Sweden would have two sieges to storm.
    CArmy* pAlly = Army("NOR", 5, 6, false);
    GetGameState().GetCombatManager().OnUnitEnteredProvince(pAlly, &Province(5));
    CArmy* pHelper = ArmyFor(&plan, "SWE", 5, 6);
    GetGameState().GetCombatManager().OnUnitEnteredProvince(pHelper, &Province(5));
    for (int i : {4, 5})
    {
        auto* pSiege = dynamic_cast<CSiegeCombat*>(Province(i).GetSiege().get());
        ASSERT_NE(nullptr, pSiege) << i;
        pSiege->SetMorale(CFixedPoint::FromRaw(100));
        // Makes sure that both garrisons are weak enough to be stormed. Without it the single
        // assault below could also come from a siege at 5 that was not worth one.
        ASSERT_TRUE(CAIDefendPlan::IsWorthStorming(pSiege->GetAssaultRatio())) << i;
    }
    Posted().DeleteAll();
    plan.AssaultSieges();
    const std::vector<const CAssaultCommand*> apAssaults = PostedOf<CAssaultCommand>();
    ASSERT_EQ(1u, apAssaults.size());
    EXPECT_EQ(pOwnSiege->GetId(), apAssaults.front()->GetUnit().GetId());
}

// Half the records, rounded down, gives the number kept: three records leave one staging province,
// and so do two.
TEST_F(AIFrontPlan, TheStagingProvincesBehindTheFrontArePrunedToHalfTheRecordsSparingTheCapital)
{
    UseRows();
    SpawnKing();
    const struct
    {
        std::vector<int> _aiRecords;
        int _iCapital;
        std::vector<std::int32_t> _aiStaging;
    } cases[] = {
        // Leaves go first, and the province they hang on is spared for the pass.
        {{4, 5, 6}, 2, {2}},
        // The capital is no leaf to prune, and its 5 keeps it over the middle.
        {{4, 5, 6}, 1, {1}},
        {{4, 5}, 2, {2}},
    };
    for (const auto& test : cases)
    {
        // Set before the plan works out its staging provinces, because the capital takes part in
        // the choice: with the same three records the result moves from 2 to 1 along with it.
        Country("SWE").SetCapital(test._iCapital);
        CAIPlanDefendFront* pPlan = _pKing->CreateDefencePlan(GroupOf(4));
        for (int iProvince : test._aiRecords)
            pPlan->AddRecord(&Province(iProvince));
        pPlan->UpdateStaging();
        EXPECT_EQ(test._aiStaging, pPlan->GetStagingProvinces()) << test._aiRecords.size() << " records";
        _pKing->DissolveDefencePlan(pPlan);
    }
}

// The first three cases hold 25 regiments, so the reserve aims at 5. Wear is one more than the
// missing percentage, 16 at 85 % and 26 at 75 %, and the limit of 20 lies between the two.
TEST_F(AIFrontPlan, AFifthOfTheRegimentsRestsInTheReserveTakenFromTheMostWornArmiesAboveAWearOf20)
{
    UseRows();
    // With this technology 1000 thousandths is a regiment's full morale, so that 850 can be read
    // as 85 %.
    GiveTechnology("SWE", "land_morale = 1.0");
    SpawnKing();
    const struct
    {
        const char* _pCase;
        std::vector<std::pair<int, std::int32_t>> _aArmies;   // regiments, morale
        std::vector<bool> _abReserved;                          // each army in the reserve
        int _iMovedToReserve;                                   // regiments split off into it
    } cases[] = {
        {"85 % is a wear of 16", {{5, 850}, {5, 1000}, {5, 1000}, {5, 1000}, {5, 1000}}, {false, false, false, false, false}, 0},
        {"75 % is a wear of 26", {{5, 750}, {5, 1000}, {5, 1000}, {5, 1000}, {5, 1000}}, {true, false, false, false, false}, 0},
        // The first worn army gives the five the reserve aims at; the second stays out.
        {"split to the target", {{6, 750}, {5, 750}, {5, 1000}, {5, 1000}, {4, 1000}}, {false, false, false, false, false}, 5},
        {"five regiments or fewer rest nowhere", {{5, 500}}, {false}, 0},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test._pCase);
        CAIPlanDefendFront& plan = MakeFront({4, 5, 6});
        std::vector<CArmy*> apArmies;
        for (const auto& [iRegiments, iMorale] : test._aArmies)
        {
            apArmies.push_back(ArmyFor(&plan, "SWE", 2, iRegiments));
            SetMorale(apArmies.back(), iMorale);
        }
        StartPlanning("SWE");
        Posted().DeleteAll();
        // An army no larger than the target goes into the reserve whole and needs no transfer. The
        // one of 6 is too large for a target of 5, so five of its regiments are split off and the
        // army itself stays out.
        plan.UpdateStaging();
        StopPlanning("SWE");
        for (std::size_t i = 0; i < apArmies.size(); ++i)
            EXPECT_EQ(test._abReserved[i], plan.IsInReserve(*apArmies[i])) << i;
        EXPECT_EQ(static_cast<std::size_t>(test._iMovedToReserve), PostedOf<CTransferSubunitCommand>().size());
        if (test._iMovedToReserve > 0)
        {
            ASSERT_EQ(1u, PostedOf<CCreateUnitCommand>().size());
            const CId idRest = PostedOf<CCreateUnitCommand>().front()->GetUnitId();
            // The reserve lists the new army by the id from the command, before any unit of that
            // id exists. That is why the reserve is kept as ids and not as armies.
            EXPECT_EQ(std::vector<CId>{idRest}, plan.GetReserveUnitIds());
        }
        _pKing->DissolveDefencePlan(&plan);
        for (CArmy* pArmy : apArmies)
            GetGameState().DeleteUnit(pArmy);
    }
}

// One thousandth separates the two armies: 950 is enough to return, 949 is not.
TEST_F(AIFrontPlan, AReserveArmyWhoseWorstRegimentRegained95PercentGoesBackToTheFront)
{
    UseRows();
    GiveTechnology("SWE", "land_morale = 1.0");
    SpawnKing();
    CAIPlanDefendFront& plan = MakeFront({4, 5, 6});
    CArmy* pRested = ArmyFor(&plan, "SWE", 2, 2);
    SetMorale(pRested, 950);
    CArmy* pTired = ArmyFor(&plan, "SWE", 2, 2);
    SetMorale(pTired, 949);
    // Both are put in by hand, because a plan of only 4 regiments takes none into its reserve by
    // itself. Being that small does not empty a reserve that is already there, since the tired
    // army stays in it.
    plan.AddToReserve(pRested->GetId());
    plan.AddToReserve(pTired->GetId());
    plan.UpdateStaging();
    EXPECT_FALSE(plan.IsInReserve(*pRested));
    EXPECT_TRUE(plan.IsInReserve(*pTired));
}

// The hostile neighbours of 5 and 6 are 7, 9 and 10. Friends are counted here from Denmark's side:
// 9 has only 10, 10 has 9 and 11, and 7 has only 11, its three other neighbours being Swedish.
TEST_F(AIFrontPlan, AHostileNeighbourIsExposedWithFewerThanTwoHoldersOfItsSideBesideItAndCoveredBesideAnotherFront)
{
    // Sweden's rear 1 to 4, its front 5 and 6 and another front at 8; Denmark's 7 and 9 to 12:
    //   K  1  2  3  4 K
    //   K  5  6  7  8 K
    //   K  9 10 11 12 K
    UseMap(6, 5, {K, K, K, K, K, K,
                  K, 1, 2, 3, 4, K,
                  K, 5, 6, 7, 8, K,
                  K, 9, 10, 11, 12, K,
                  K, K, K, K, K, K}, 13, 13);
    for (int i : {1, 2, 3, 4, 5, 6, 8})
        Give(i, "SWE");
    for (int i : {7, 9, 10, 11, 12})
        Give(i, "DAN");
    Country("SWE").SetCapital(2);
    Country("DAN").SetCapital(11);
    StartWar("War", {"SWE"}, {"DAN"});
    BuildGroups();
    MakeComputerLed("DAN");
    SpawnKing();
    CAIPlanDefendFront& plan = MakeFront({5, 6});
    // The second front has to exist before the counter-attack, which looks for another plan beside
    // each target. Without it 7 would not be covered.
    MakeFront({8});
    plan.Assess();
    // The assessment only lists the threats; the two flags checked below are filled in by the
    // counter-attack.
    plan.CounterAttack();
    const struct
    {
        int _iProvince;
        bool _bExposed;
        bool _bCovered;
    } cases[] = {
        {9, true, false},   // only 10 of Denmark beside it
        {10, false, false}, // 9 and 11
        {7, true, true},    // only 11, and beside the other front's 8
    };
    ASSERT_EQ(3u, plan.GetThreats().size());
    for (const auto& test : cases)
    {
        const auto it = std::find_if(plan.GetThreats().begin(), plan.GetThreats().end(),
                                     [&test](const std::unique_ptr<CAIProvinceRecord>& pThreat) { return pThreat->_iProvince == test._iProvince; });
        // Stops the test before the iterator is used, since a missing threat would otherwise be
        // read past the end.
        ASSERT_NE(plan.GetThreats().end(), it) << test._iProvince;
        EXPECT_EQ(test._bExposed, (*it)->_bExposed) << test._iProvince;
        EXPECT_EQ(test._bCovered, (*it)->_bCoveredByOtherPlan) << test._iProvince;
    }
}

// The odds are 19 / (20 x 0.9) = 1.056, just above one. With 0 or 1 passes behind it the plan asks
// for more and waits; from 2 on it accepts odds of one and launches.
TEST_F(AIFrontPlan, ACounterAttackGrowsBolderForThreePassesThenWaitsForOddsOfOne)
{
    UseFront();
    SpawnKing();
    CAIPlanDefendFront& plan = MakeFront({3});
    // 19 regiments against 20 that defend at 0.9: odds of 1.056.
    CArmy* pAttacker = ArmyFor(&plan, "SWE", 3, 19);
    Army("DAN", 4, 20, false);
    for (const auto& [iPasses, bLaunched] : {std::pair{0, false}, std::pair{1, false}, std::pair{2, true}, std::pair{5, true}})
    {
        // Assessing anew clears the attackers marked by the launch before, so that each count of
        // passes is judged from the same position.
        plan.Assess();
        plan.SetAttackPasses(iPasses);
        Posted().DeleteAll();
        EXPECT_EQ(1, plan.CounterAttack());
        EXPECT_EQ(bLaunched ? std::vector<int>{4} : std::vector<int>{}, OrderedTargets(pAttacker)) << iPasses;
        // The pass counts whether or not anything was launched, which is how a waiting plan comes
        // to lower its demand.
        EXPECT_EQ(iPasses + 1, plan.GetAttackPasses());
    }
    // At two thirds of its morale no army goes against defenders.
    GiveTechnology("SWE", "land_morale = 1.0");
    // 650 thousandths lie just under two thirds. The passes stand at 6 by now, so it is not
    // caution about the odds that has grown back since the last launch.
    SetMorale(pAttacker, 650);
    plan.Assess();
    Posted().DeleteAll();
    plan.CounterAttack();
    EXPECT_TRUE(OrderedTargets(pAttacker).empty());
}

// Against a defence of 20 x 0.9 = 18, 10 regiments give odds of 0.56 and 25 give 1.39. Going back
// to 10 shows that the strength of the larger army is not remembered.
TEST_F(AIFrontPlan, ACounterAttackWeighsTheArmiesAsTheyAreAtEachPass)
{
    UseFront();
    SpawnKing();
    CAIPlanDefendFront& plan = MakeFront({3});
    CArmy* pAttacker = ArmyFor(&plan, "SWE", 3, 10);
    Army("DAN", 4, 20, false);
    // 10 against 20, then 25 (the regiments come between the passes), then 10 again.
    for (const auto& [iRegiments, bLaunched] : {std::pair{10, false}, std::pair{25, true}, std::pair{10, false}})
    {
        SCOPED_TRACE(iRegiments);
        while (pAttacker->GetNumSubUnits() > iRegiments)
        {
            // Removing a regiment only takes it off the army's list, so it is deleted here; one
            // that is added is left to the army.
            CSubUnit* pLast = pAttacker->GetSubUnits().GetTail()->GetValue();
            pAttacker->RemoveSubUnit(pLast);
            delete pLast;
        }
        while (pAttacker->GetNumSubUnits() < iRegiments)
        {
            auto* pRegiment = new CRegiment();
            pRegiment->SetStrength(CFixedPoint(1));
            pRegiment->SetMorale(CFixedPoint(1));
            pAttacker->AddSubUnit(pRegiment);
        }
        plan.Assess();
        plan.SetAttackPasses(5);
        Posted().DeleteAll();
        plan.CounterAttack();
        EXPECT_EQ(bLaunched ? std::vector<int>{4} : std::vector<int>{}, OrderedTargets(pAttacker));
    }
}

// Each pass is checked against lists built here by a plain walk over all units of a country.
// Whatever the plan remembers to save that walk must give the same units in the same order.
TEST_F(AIFrontPlan, EachPassCountsTheArmiesOnTheirWayToEveryTargetAsTheyMoveThen)
{
    // Sweden's 8 between Denmark's 1 to 7 and 9 to 16: the targets 7 and 9.
    UseRow(16);
    for (int i = 1; i <= 16; ++i)
        Give(i, i == 8 ? "SWE" : "DAN");
    Country("SWE").SetCapital(8);
    Country("DAN").SetCapital(1);
    StartWar("War", {"SWE"}, {"DAN"});
    BuildGroups();
    MakeComputerLed("DAN");
    SpawnKing();
    CAIPlanDefendFront& plan = MakeFront({8});
    CArmy* pEast = Army("DAN", 16, 1, false);
    CArmy* pWest = Army("DAN", 1, 1, false);
    CArmy* pLate = Army("DAN", 16, 1, false);
    // The Swedish armies do not have the plan as their agent, so their marches are the ones set by
    // the test and not orders of the plan.
    CArmy* pFirst = Army("SWE", 8, 20, false);
    CArmy* pSecond = Army("SWE", 8, 20, false);
    // More armies than the ways walked side by side.
    std::vector<CArmy*> apMany;
    for (int i = 0; i < 11; ++i)
        apMany.push_back(Army("DAN", 16, 1, false));
    // The start is left out and the end included: from 16 to 12 the path is 15, 14, 13, 12. Both
    // directions are needed, as armies come from either end of the row.
    const auto Path = [](int iFrom, int iTo)
    {
        std::vector<std::int32_t> aiPath;
        for (int i = iFrom; i != iTo; i += iFrom < iTo ? 1 : -1)
            aiPath.push_back(i + (iFrom < iTo ? 1 : -1));
        return aiPath;
    };
    // Who stands in the target, then the holder's armies on a way through it more than 30
    // days off, in the order of its units; the own armies whose next step it is.
    const auto Defenders = [](int iTarget)
    {
        std::vector<const CUnit*> apUnits(Province(iTarget).GetUnits().begin(), Province(iTarget).GetUnits().end());
        for (const CUnit* pUnit : Country("DAN").GetUnits())
        {
            // The cost is asked for only once the path is known to contain the target. The limit
            // is strict, so the army from 1, at exactly 30 days, never counts at 7.
            if (pUnit->IsArmy() && pUnit->IsMoving() && pUnit->GetPath().Find(iTarget) != nullptr
                && pUnit->GetPathCost(pUnit->GetLocation(), &Province(iTarget)) > 30)
                apUnits.push_back(pUnit);
        }
        return apUnits;
    };
    const auto Attackers = [](int iTarget)
    {
        std::vector<const CUnit*> apUnits;
        for (const CUnit* pUnit : Country("SWE").GetUnits())
        {
            if (pUnit->IsArmy() && pUnit->IsMoving() && pUnit->GetNextProvince() == &Province(iTarget))
                apUnits.push_back(pUnit);
        }
        return apUnits;
    };
    struct SPass
    {
        std::vector<std::pair<CArmy*, std::vector<std::int32_t>>> _aPaths;
        std::vector<const CUnit*> _apAt7;     // beyond the fixed rule, what this pass must show
        std::vector<const CUnit*> _apAt9;
    };
    // A pass lists changes only: an army it does not name keeps the march it had. In the second
    // pass the western army is therefore still on its way to 7, and in the third the late one
    // still passes through both targets.
    std::vector<SPass> aPasses = {
        // From 16 through 9 is 40 days: it counts; from 1 to 7 is 30: it does not.
        {{{pEast, Path(16, 9)}, {pWest, Path(1, 7)}, {pFirst, {9}}}, {}, {pEast}},
        // The first stops, the late one sets out through both, the attack turns to 7.
        {{{pEast, {}}, {pLate, Path(16, 7)}, {pFirst, {}}, {pSecond, {7}}}, {pLate}, {pLate}},
        // Many set out, through 9 and 7, through 9 alone, short of both or by a longer way.
        {{{pWest, {}}, {pSecond, {}}}, {}, {}},
        // Everyone stands.
        {{{pLate, {}}}, {}, {}},
    };
    // The four ways are dealt out in turn. Armies 0, 4 and 8 go through 9 to 7 and armies 1, 5 and
    // 9 as far as 9, while the others stop at 12 or 10 and so must not appear at either target.
    for (std::size_t i = 0; i < apMany.size(); ++i)
    {
        const std::vector<std::vector<std::int32_t>> aWays = {Path(16, 7), Path(16, 9), Path(16, 12), Path(16, 10)};
        aPasses[2]._aPaths.emplace_back(apMany[i], aWays[i % aWays.size()]);
        aPasses[3]._aPaths.emplace_back(apMany[i], std::vector<std::int32_t>());
    }
    aPasses[2]._apAt7 = {apMany[8]};
    aPasses[2]._apAt9 = {apMany[0], apMany[9], apMany[8]};
    // The passes alone, then inside a computer player's step, where an army stops by an
    // executed command (the lists of a step are kept until one executes) and the ways are set
    // before it.
    struct SStepEnd
    {
        // Turns the remembering off again even when a failed ASSERT leaves the test early;
        // otherwise it would carry on into the tests that follow.
        ~SStepEnd() { RememberAISearches(false); }
    } stepEnd;
    // Goes through the passes twice. The last pass stops every army, so the second round starts
    // from the same standstill as the first.
    for (std::size_t iRun = 0; iRun < 2 * aPasses.size(); ++iRun)
    {
        const bool bInStep = iRun >= aPasses.size();
        const std::size_t iPass = iRun % aPasses.size();
        SCOPED_TRACE(bInStep ? "in a step" : "alone");
        SCOPED_TRACE(iPass);
        // Switched on once, before the first pass of the second round, so that what one pass
        // remembers is still there when the next one begins.
        if (bInStep && iPass == 0)
            RememberAISearches(true);
        CSession session("L", "NoAdress", CSession::_MODE_LOCAL_, 666, 32, 0, 0, CStringHolder("1.0"));
        for (const auto& [pArmy, aiPath] : aPasses[iPass]._aPaths)
        {
            if (bInStep && aiPath.empty())
                session.PostCommand(new CCancelMovementCommand(pArmy));
            else
                pArmy->SetPath(aiPath, true);
        }
        // Executes the posted stops after all new paths of the pass are set. In a step this is
        // what discards the remembered lists, and each pass from the second on stops at least one
        // army.
        session.Update();
        plan.Assess();
        plan.SetAttackPasses(5);
        plan.CounterAttack();
        ASSERT_EQ(2u, plan.GetThreats().size());
        for (const std::unique_ptr<CAIProvinceRecord>& pThreat : plan.GetThreats())
        {
            const int iTarget = pThreat->_iProvince;
            SCOPED_TRACE(iTarget);
            EXPECT_EQ(Defenders(iTarget), std::vector<const CUnit*>(pThreat->_units.begin(), pThreat->_units.end()));
            EXPECT_EQ(Attackers(iTarget), std::vector<const CUnit*>(pThreat->_attackers.begin(), pThreat->_attackers.end()));
            const std::vector<const CUnit*>& apOnTheWay = iTarget == 7 ? aPasses[iPass]._apAt7 : aPasses[iPass]._apAt9;
            // Guards against agreement by mistake: if the plan's list and the one built here both
            // missed an army, comparing them would not show it.
            for (const CUnit* pUnit : apOnTheWay)
                EXPECT_NE(pThreat->_units.Find(const_cast<CUnit*>(pUnit)), nullptr);
        }
    }
}

// The same two attackers face changing defenders and relations. Province 5 has Denmark's 6 behind
// it; 2 touches only Norway and Sweden, so it is backed only when Denmark has an alliance with
// Norway or access through it.
TEST_F(AIFrontPlan, EachTargetOfAPassIsWeighedByItsOwnDefendersAndByWhetherItIsALoneProvinceNoFriendBacks)
{
    // Norway's 1, Denmark's lone 2, Sweden's front 3 and 4, Denmark's 5 and 6: an army of two
    // regiments beside each target, the only one that can go there. Odds of 2 / (0.9 x the
    // defenders x 1.5 for the unbacked lone 2) launch from 1 on.
    UseRow(6);
    Give(1, "NOR");
    Give(2, "DAN");
    Give(3, "SWE");
    Give(4, "SWE");
    Give(5, "DAN");
    Give(6, "DAN");
    Country("SWE").SetCapital(3);
    Country("DAN").SetCapital(6);
    Country("NOR").SetCapital(1);
    StartWar("War", {"SWE"}, {"DAN"});
    BuildGroups();
    MakeComputerLed("DAN");
    MakeComputerLed("NOR");
    SpawnKing();
    CAIPlanDefendFront& plan = MakeFront({3, 4});
    CArmy* pAt3 = ArmyFor(&plan, "SWE", 3, 2);
    CArmy* pAt4 = ArmyFor(&plan, "SWE", 4, 2);
    CArmy* pIn2 = Army("DAN", 2, 1, false);
    CArmy* pIn5 = Army("DAN", 5, 1, false);
    const auto Resize = [](CArmy* pArmy, int iRegiments)
    {
        while (pArmy->GetNumSubUnits() > iRegiments)
        {
            CSubUnit* pLast = pArmy->GetSubUnits().GetTail()->GetValue();
            pArmy->RemoveSubUnit(pLast);
            delete pLast;
        }
        while (pArmy->GetNumSubUnits() < iRegiments)
        {
            auto* pRegiment = new CRegiment();
            pRegiment->SetStrength(CFixedPoint(1));
            pRegiment->SetMorale(CFixedPoint(1));
            pArmy->AddSubUnit(pRegiment);
        }
    };
    const struct
    {
        const char* _pCase;
        bool _bAllied;       // Norway and Denmark
        bool _bAccess;       // Denmark's access through Norway
        int _iAt2;           // Denmark's regiments in 2 and 5
        int _iAt5;
        bool _bLaunch2;
        bool _bLaunch5;
    } cases[] = {
        {"unbacked", false, false, 2, 2, false, true},     // 0.74 and 1.11
        {"allied", true, false, 2, 2, true, true},         // 1.11 each
        {"access", false, true, 2, 2, true, true},
        {"fewer at 2", true, false, 1, 3, true, false},    // 2.22 and 0.74
        {"fewer at 5", false, false, 3, 1, false, true},   // 0.49 and 2.22
    };
    // Kept across the cases, because an alliance is concluded or ended only when a case differs
    // from the one before. Once ended it is forgotten, so that the fourth case concludes a new
    // one.
    std::shared_ptr<CAlliance> pAlliance;
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test._pCase);
        if (test._bAllied && pAlliance == nullptr)
            pAlliance = Conclude<CAlliance>("NOR", "DAN");
        else if (!test._bAllied && pAlliance != nullptr)
        {
            pAlliance->Deactivate();
            pAlliance = nullptr;
        }
        // Set in every case, also to false, so that the access granted in the third case does not
        // back province 2 in the later ones.
        RelationOf("DAN", "NOR").SetMilitaryAccess(test._bAccess);
        Resize(pIn2, test._iAt2);
        Resize(pIn5, test._iAt5);
        plan.Assess();
        // Five passes behind it bring the plan to the point where odds of one are enough, so that
        // each case turns on its odds alone.
        plan.SetAttackPasses(5);
        Posted().DeleteAll();
        plan.CounterAttack();
        ASSERT_EQ(2u, plan.GetThreats().size());
        EXPECT_EQ(test._bLaunch2 ? std::vector<int>{2} : std::vector<int>{}, OrderedTargets(pAt3));
        EXPECT_EQ(test._bLaunch5 ? std::vector<int>{5} : std::vector<int>{}, OrderedTargets(pAt4));
    }
}

// Ten regiments against one are ample, so one army is enough and the question is which goes. The
// land beyond 2 and 4 changes hands between passes, and a count of hostile neighbours kept from an
// earlier pass would send the wrong one.
TEST_F(AIFrontPlan, TheSourceWithFewerHostileNeighboursAsTheyStandAtEachPassAttacksFirst)
{
    // Denmark's capital 3 between Sweden's 2 and 4; who holds 1 and 5 changes between the passes.
    UseRow(5);
    Give(1, "DAN");
    Give(2, "SWE");
    Give(3, "DAN");
    Give(4, "SWE");
    Give(5, "SWE");
    Country("SWE").SetCapital(2);
    Country("DAN").SetCapital(3);
    StartWar("War", {"SWE"}, {"DAN"});
    BuildGroups();
    MakeComputerLed("DAN");
    SpawnKing();
    CAIPlanDefendFront& plan = MakeFront({2, 4});
    CArmy* pAt2 = ArmyFor(&plan, "SWE", 2, 10);
    CArmy* pAt4 = ArmyFor(&plan, "SWE", 4, 10);
    CArmy* pDefender = Army("DAN", 3, 1, false);
    const auto Sent = [this](const CArmy* pArmy)
    {
        const std::vector<int> aiTargets = OrderedTargets(pArmy);
        // Asks only whether 3 is among the targets, because the army left over is free to be sent
        // elsewhere, for instance to an empty hostile 1 or 5.
        return std::find(aiTargets.begin(), aiTargets.end(), 3) != aiTargets.end();
    };
    const struct
    {
        const char* _pHolderOf1;
        const char* _pHolderOf5;
        int _iDefenders;
        int _iFrom;         // 0: none; one army of ten regiments takes the capital
    } cases[] = {
        {"DAN", "SWE", 1, 4},   // 2 beside two enemies, 4 beside one
        {"SWE", "SWE", 30, 0},  // too many: the pass orders nothing
        {"DAN", "SWE", 1, 4},
        {"SWE", "DAN", 1, 2},   // the other way round
        {"SWE", "SWE", 1, 2},   // both beside one: the plan's order
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(std::string(test._pHolderOf1) + " " + test._pHolderOf5 + " " + std::to_string(test._iDefenders));
        // The holders change without the groups being built again; the plan has to read who holds
        // a province at the time of the pass.
        TakeOver(1, test._pHolderOf1);
        TakeOver(5, test._pHolderOf5);
        while (pDefender->GetNumSubUnits() > test._iDefenders)
        {
            CSubUnit* pLast = pDefender->GetSubUnits().GetTail()->GetValue();
            pDefender->RemoveSubUnit(pLast);
            delete pLast;
        }
        while (pDefender->GetNumSubUnits() < test._iDefenders)
        {
            auto* pRegiment = new CRegiment();
            pRegiment->SetStrength(CFixedPoint(1));
            pRegiment->SetMorale(CFixedPoint(1));
            pDefender->AddSubUnit(pRegiment);
        }
        plan.Assess();
        plan.SetAttackPasses(5);
        Posted().DeleteAll();
        plan.CounterAttack();
        EXPECT_EQ(test._iFrom == 2, Sent(pAt2));
        EXPECT_EQ(test._iFrom == 4, Sent(pAt4));
    }
}

// Both targets are empty and one army borders both, so the ranking decides alone. An order to 1
// beside the one to 3 would mean that the army was used twice in the pass.
TEST_F(AIFrontPlan, TheEnemyCapitalIsAttackedFirstAndAnArmySentOnceIsNotSentAgainInThePass)
{
    // Denmark's 1 and its capital 3 on both sides of Sweden's 2.
    UseRow(3);
    Give(1, "DAN");
    Give(2, "SWE");
    Give(3, "DAN");
    Country("SWE").SetCapital(2);
    Country("DAN").SetCapital(3);
    StartWar("War", {"SWE"}, {"DAN"});
    BuildGroups();
    MakeComputerLed("DAN");
    GiveTechnology("SWE", "land_morale = 1.0");
    SpawnKing();
    CAIPlanDefendFront& plan = MakeFront({2});
    // Tired, but against nobody a fifth of the morale will do.
    CArmy* pArmy = ArmyFor(&plan, "SWE", 2, 2);
    SetMorale(pArmy, 250);
    plan.Assess();
    Posted().DeleteAll();
    plan.CounterAttack();
    EXPECT_EQ(std::vector<int>{3}, OrderedTargets(pArmy));
    EXPECT_EQ(2u, plan.GetThreats().size());
    // The order of the two threats is not fixed by the test, so the capital's is picked by its
    // province.
    const CAIProvinceRecord* pCapital = plan.GetThreats()[0]->_iProvince == 3 ? plan.GetThreats()[0].get() : plan.GetThreats()[1].get();
    EXPECT_EQ(100100 + 100 + Province(3).GetWarScoreValue(), pCapital->_iTargetValue);
}

// Assessment and counter-attack alternate three times over the same two threats. The
// counter-attack leaves its marks in them, and the next round's checks find any that were not
// cleared.
TEST_F(AIFrontPlan, EachAssessmentBeginsItsThreatsAfreshWhateverTheCounterAttackBeforeMarkedInThem)
{
    // Denmark's 1 and its capital 3 on both sides of Sweden's 2; one Danish army moves between them.
    UseRow(3);
    Give(1, "DAN");
    Give(2, "SWE");
    Give(3, "DAN");
    Country("SWE").SetCapital(2);
    Country("DAN").SetCapital(3);
    StartWar("War", {"SWE"}, {"DAN"});
    BuildGroups();
    MakeComputerLed("DAN");
    SpawnKing();
    CAIPlanDefendFront& plan = MakeFront({2});
    ArmyFor(&plan, "SWE", 2, 3);
    CArmy* pEnemy = Army("DAN", 3, 1, false);
    // The enemy goes to 1 and back to 3, so each province is seen both gaining and losing its army
    // after it has been marked.
    for (const int iEnemyAt : {3, 1, 3})
    {
        SCOPED_TRACE(iEnemyAt);
        pEnemy->SetLocation(&Province(iEnemyAt));
        plan.Assess();
        ASSERT_EQ(2u, plan.GetThreats().size());
        for (const std::unique_ptr<CAIProvinceRecord>& pThreat : plan.GetThreats())
        {
            const CAIProvinceRecord& threat = *pThreat;
            SCOPED_TRACE(threat._iProvince);
            // The assessment's own figures: the hostile armies there.
            const bool bHere = threat._iProvince == iEnemyAt;
            EXPECT_EQ(bHere ? std::vector<CUnit*>{pEnemy} : std::vector<CUnit*>{},
                      std::vector<CUnit*>(threat._units.begin(), threat._units.end()));
            EXPECT_EQ(bHere ? 1 : 0, threat._iRegiments);
            EXPECT_FLOAT_EQ(bHere ? CAIPlanDefendFront::StrengthOf(*pEnemy, true, false) : 0.0f, threat._fOwnStrength);
            // Nothing of an earlier pass: every other figure is a new record's.
            const CAIProvinceRecord fresh(threat._iProvince);
            EXPECT_TRUE(threat._attackers.IsEmpty());
            EXPECT_TRUE(threat._neighbours.IsEmpty());
            EXPECT_EQ(fresh._iTargetValue, threat._iTargetValue);
            EXPECT_EQ(fresh._iOwnRegiments, threat._iOwnRegiments);
            EXPECT_EQ(fresh._iFriendlyNeighbours, threat._iFriendlyNeighbours);
            EXPECT_EQ(fresh._iEnemyRegiments, threat._iEnemyRegiments);
            EXPECT_EQ(fresh._iSearchDepth, threat._iSearchDepth);
            EXPECT_EQ(fresh._fEnemyStrength, threat._fEnemyStrength);
            EXPECT_EQ(fresh._fFortValue, threat._fFortValue);
            EXPECT_EQ(fresh._fThreat, threat._fThreat);
            EXPECT_EQ(fresh._fValue, threat._fValue);
            EXPECT_EQ(fresh._bExposed, threat._bExposed);
            EXPECT_EQ(fresh._bThreatDoubled, threat._bThreatDoubled);
            EXPECT_EQ(fresh._bAttackReady, threat._bAttackReady);
            EXPECT_EQ(fresh._bCoveredByOtherPlan, threat._bCoveredByOtherPlan);
            EXPECT_EQ(fresh._bOnlyUnsuppliedEnemies, threat._bOnlyUnsuppliedEnemies);
        }
        // The counter-attack marks them: both lone beside Sweden, ranked, one attacked.
        Posted().DeleteAll();
        plan.CounterAttack();
        bool bAttacked = false;
        for (const std::unique_ptr<CAIProvinceRecord>& pThreat : plan.GetThreats())
        {
            EXPECT_TRUE(pThreat->_bExposed) << pThreat->_iProvince;
            EXPECT_NE(0, pThreat->_iTargetValue) << pThreat->_iProvince;
            // Gathers over both threats, since either may be the one attacked; one marked attacker
            // is enough to give the next assessment something to clear.
            bAttacked = bAttacked || !pThreat->_attackers.IsEmpty();
        }
        EXPECT_TRUE(bAttacked);
    }
}

// The bare ratio comes first: no attackers gives 0 even where there are no defenders either, so an
// empty attack on an empty province is never rated endless.
TEST_F(AIFrontPlan, OddsAreNoneWithoutAttackersEndlessWithoutDefendersAndElevenOriginsThinTheDefenceToATenth)
{
    EXPECT_FLOAT_EQ(0.0f, CAIPlanDefendFront::Ratio(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(0.0f, CAIPlanDefendFront::Ratio(0.0f, 5.0f));
    EXPECT_FLOAT_EQ(1000000.0f, CAIPlanDefendFront::Ratio(5.0f, 0.0f));
    EXPECT_FLOAT_EQ(2.0f, CAIPlanDefendFront::Ratio(10.0f, 5.0f));

    UseFront();
    SpawnKing();
    CAIPlanDefendFront& plan = MakeFront({3});
    // Filled by hand instead of by an assessment, so that exactly one army stands on each side and
    // the odds depend on nothing but the number of origins.
    CAIProvinceRecord target(4);
    CArmy* pDefender = Army("DAN", 4, 2, false);
    CArmy* pAttacker = ArmyFor(&plan, "SWE", 3, 2);
    target._units.AddTail(pDefender);
    target._attackers.AddTail(pAttacker);
    const float fPlain = CAIPlanDefendFront::StrengthOf(*pAttacker, true, false) / CAIPlanDefendFront::StrengthOf(*pDefender, false, true);
    // The factor drops in one step between 10 and 11 origins and falls no further at 25. Cutting
    // the defence to a tenth multiplies the odds by ten.
    for (const auto& [iOrigins, fFactor] : {std::pair{1, 1.0f}, std::pair{10, 1.0f}, std::pair{11, 0.1f}, std::pair{25, 0.1f}})
        EXPECT_FLOAT_EQ(fPlain / fFactor, plan.GetOdds(target, iOrigins)) << iOrigins;
}

// Three rules in the order in which they show: an army outside the plan's provinces goes before
// one inside, the weaker before the stronger, and the earlier before the later when they are
// equal.
TEST_F(AIFrontPlan, TheArmyReleasedFirstStandsOutsideThePlansProvincesAndOfEqualOnesIsTheEarliest)
{
    UseFront();
    SpawnKing();
    CAIPlanDefendFront& plan = MakeFront({3});
    ArmyFor(&plan, "SWE", 3, 1);
    CArmy* pFirstOutside = ArmyFor(&plan, "SWE", 1, 1);
    CArmy* pSecondOutside = ArmyFor(&plan, "SWE", 1, 1);
    EXPECT_EQ(pFirstOutside, plan.PickArmyToRelease());
    // Worn, it weighs less.
    SetMorale(pSecondOutside, 500);
    EXPECT_EQ(pSecondOutside, plan.PickArmyToRelease());
    // One beside an enemy army or besieging is never released.
    Army("NOR", 1, 1, false);
    // The Norwegian army becomes an enemy only with this war. It stands in 1 with both outside
    // armies, so neither may be picked any more, although they were the first choices a moment
    // ago.
    StartWar("North", {"SWE"}, {"NOR"});
    EXPECT_NE(pSecondOutside, plan.PickArmyToRelease());
    EXPECT_NE(pFirstOutside, plan.PickArmyToRelease());
}

// Denmark and Norway hold one province each beside 2, so the tie is broken by the order of the
// neighbours. The second half offers the plan a foreign one to merge and expects both to stay as
// they were.
TEST_F(AIFrontPlan, TheMainEnemyIsTheOneHoldingMostLandBesideTheFirstOfEqualsAndNoPlanOfAnotherCountryMergesIn)
{
    // Denmark's 1 and Norway's 3 on both sides of Sweden's 2.
    UseRow(3);
    Give(1, "DAN");
    Give(2, "SWE");
    Give(3, "NOR");
    Country("SWE").SetCapital(2);
    StartWar("War", {"SWE"}, {"DAN", "NOR"});
    BuildGroups();
    SpawnKing();
    CAIPlanDefendFront& plan = MakeFront({2});
    const CProvinceTemplate& middle = *Province(2).GetTemplate();
    // Reads the order of the neighbours from the map itself, as it is not fixed by the test; 0
    // serves as not found yet, which works because the provinces used here start at 1.
    int iFirst = 0;
    for (std::int32_t i = 0; i < middle.GetAdjacencyCount() && iFirst == 0; ++i)
        iFirst = middle.GetAdjacency(i)._iProvince == 1 || middle.GetAdjacency(i)._iProvince == 3 ? middle.GetAdjacency(i)._iProvince : 0;
    EXPECT_EQ(Province(iFirst).GetOwnerTag().GetIndex(), plan.GetMainEnemy().GetIndex());

    // This king and its plan live on the stack, outside the fixture's care, and are destroyed at
    // the end of the test.
    CAIKing dane(Tag("DAN"));
    CAIPlanDefendFront foreign(&dane);
    foreign.AddRecord(&Province(1));
    CArmy* pDanish = ArmyFor(&foreign, "DAN", 1, 1);
    plan.MergeFrom(foreign);
    EXPECT_EQ(1, plan.GetRecordCount());
    EXPECT_EQ(&foreign, pDanish->GetAIAgent());
    EXPECT_EQ(&foreign, FrontAt(1));
    // Takes the foreign plan off its province, and the next line off its army, before it is
    // destroyed; otherwise both would keep a pointer to a plan that is gone.
    foreign.RemoveRecord(1);
    pDanish->SetAIAgent(nullptr);
}

// Four looks at the same resting army: alone in 4, joined by another, and then with its refuge
// made unfit. No order is executed in between, so it stands in 4 throughout.
TEST_F(AIFrontPlan, AReserveArmyInAThreatenedProvinceFallsBackToTheNearestQuietStagingProvince)
{
    UseRows();
    GiveTechnology("SWE", "land_morale = 1.0");
    SpawnKing();
    CAIPlanDefendFront& plan = MakeFront({4, 5, 6});
    CArmy* pResting = ArmyFor(&plan, "SWE", 4, 1);
    SetMorale(pResting, 500);
    plan.AddToReserve(pResting->GetId());
    // Alone in a threatened province it stays; with another army there it falls back.
    Posted().DeleteAll();
    plan.UpdateStaging();
    // Makes sure that 2 is the one refuge, so that the order below can only lead there and a later
    // lack of orders can only come from 2 being refused.
    ASSERT_EQ(std::vector<std::int32_t>{2}, plan.GetStagingProvinces());
    EXPECT_TRUE(OrderedTargets(pResting).empty());
    // Takes over the post. With somebody left to hold 4, the resting army is free to go; until
    // then leaving would empty the province.
    ArmyFor(&plan, "SWE", 4, 1);
    plan.UpdateStaging();
    ASSERT_FALSE(OrderedTargets(pResting).empty());
    // The way from 4 to 2 takes more than one step, so only the last province of the order is
    // checked and the route is left open.
    EXPECT_EQ(2, OrderedTargets(pResting).back());
    // A staging province the DEFEND plan values is no place to rest.
    Posted().DeleteAll();
    Province(2).SetAIDefenceValue(CFixedPoint(1));
    plan.UpdateStaging();
    EXPECT_TRUE(OrderedTargets(pResting).empty());
}

