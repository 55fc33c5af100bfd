// The King's fronts on small maps: which provinces front plans cover, plans that meet, grow old,
// lose their group or are busy, how the King hands its armies to them, shares a region's armies
// with the DEFEND plan, and assigns armies to a plan that asks.
#include "aifronttest.h"

#include "ai/aidefendplan.h"

#include <algorithm>
#include <initializer_list>

namespace
{
    constexpr int K = MapTest::BLACK;

    class AIFront : public AITest::CFrontTest
    {
    protected:
        // Sweden's 2, 3 and 4 between Denmark's 1 and 5, and 6 below 3 (Swedish unless a test
        // gives it away):
        //   K 1 2 3 4 5 K
        //   K K K 6 K K K
        void UseCross()
        {
            UseMap(7, 4, {K, K, K, K, K, K, K,
                          K, 1, 2, 3, 4, 5, K,
                          K, K, K, 6, K, K, K,
                          K, K, K, K, K, K, K}, 7, 7);
            SwedenAgainstDenmark({2, 3, 4, 6}, 3, {1, 5}, 1);
        }

        // Sweden's and computer-led Denmark's provinces and capitals, the two at war.
        void SwedenAgainstDenmark(std::initializer_list<int> aiSwedish, int iSwedishCapital,
                                  std::initializer_list<int> aiDanish, int iDanishCapital)
        {
            for (int i : aiSwedish)
                Give(i, "SWE");
            for (int i : aiDanish)
                Give(i, "DAN");
            Country("SWE").SetCapital(iSwedishCapital);
            Country("DAN").SetCapital(iDanishCapital);
            _pWar = StartWar("War", {"SWE"}, {"DAN"});
            BuildGroups();
            MakeComputerLed("DAN");
        }

        // The neighbour of 3 whose plan the upkeep meets first: 2 or 4, by the adjacency order.
        static int FirstMetBeside3()
        {
            const CProvinceTemplate& centre = *Province(3).GetTemplate();
            for (std::int32_t i = 0; i < centre.GetAdjacencyCount(); ++i)
            {
                const int iNeighbour = centre.GetAdjacency(i)._iProvince;
                if (iNeighbour == 2 || iNeighbour == 4)
                    return iNeighbour;
            }
            return 0;
        }
    };
}

TEST_F(AIFront, AProvinceBesideAnEnemyWithSupplyOrTroopsIsCoveredAndOneWithoutSupplyNever)
{
    _sStaticModifiers += "core = { supply_limit = -1 }\n";
    UseFront();
    CAIKing& king = SpawnKing();
    const struct
    {
        const char* _pCase;
        bool _bEnemyUnsupplied;
        bool _bEnemyTroops;
        bool _bOwnUnsupplied;
        bool _bCovered;
    } cases[] = {
        {"an enemy province with supply", false, false, false, true},
        {"one without supply or troops", true, false, false, false},
        {"one without supply but with troops", true, true, false, true},
        {"an own province without supply", false, false, true, false},
        {"again a threatened one", false, false, false, true},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test._pCase);
        if (test._bEnemyUnsupplied)
            Province(4).AddCore(Tag("DAN"), false);
        else
            Province(4).RemoveCore(Tag("DAN"), false);
        if (test._bOwnUnsupplied)
            Province(3).AddCore(Tag("SWE"), false);
        else
            Province(3).RemoveCore(Tag("SWE"), false);
        Province(3).Recalculate();
        Province(4).Recalculate();
        CArmy* pEnemy = test._bEnemyTroops ? Army("DAN", 4, 1, false) : nullptr;
        king.UpdateDefencePlans();
        EXPECT_EQ(test._bCovered, FrontAt(3) != nullptr);
        EXPECT_EQ(nullptr, FrontAt(2)) << "no enemy beside it";
        // A plan whose province became safe is gone with it.
        ASSERT_EQ(test._bCovered ? 1u : 0u, Fronts().size());
        if (test._bCovered)
        {
            EXPECT_NE(nullptr, Fronts().front()->FindRecord(3));
            EXPECT_EQ(1, Fronts().front()->GetRecordCount());
            EXPECT_TRUE(Fronts().front()->IsOfGroup(GroupOf(3)));
        }
        if (pEnemy != nullptr)
            GetGameState().DeleteUnit(pEnemy);
    }
}

TEST_F(AIFront, APlanCoveringAProvinceTakesTheArmiesThereAndBesideItButNoneOfAnotherFront)
{
    UseCross();
    CAIKing& king = SpawnKing();
    CArmy* pAtFront = ArmyFor(king.GetDefendPlan(), "SWE", 2, 1);
    CArmy* pBehind = ArmyFor(nullptr, "SWE", 3, 1);
    CArmy* pFar = ArmyFor(king.GetDefendPlan(), "SWE", 6, 1);
    king.UpdateDefencePlans();
    ASSERT_NE(nullptr, FrontAt(2));
    ASSERT_NE(nullptr, FrontAt(4));
    EXPECT_NE(FrontAt(2), FrontAt(4));
    EXPECT_EQ(FrontAt(2), pAtFront->GetAIAgent());
    // 3 stands beside both: the plan of 2, covered first, took it and the other leaves it.
    EXPECT_EQ(FrontAt(2), pBehind->GetAIAgent());
    EXPECT_EQ(king.GetDefendPlan(), pFar->GetAIAgent());
    EXPECT_EQ(nullptr, FrontAt(3));
    EXPECT_EQ(nullptr, FrontAt(6));
}

TEST_F(AIFront, PlansMeetingAtAProvinceMergeIntoTheOneHoldingMoreRegimentsAndOfEqualOnesTheSecond)
{
    UseCross();
    CAIKing& king = SpawnKing();
    const int iFirst = FirstMetBeside3();
    const int iSecond = iFirst == 2 ? 4 : 2;
    for (const auto& [iFirstRegiments, iSecondRegiments, bFirstSurvives] :
         {std::tuple{1, 1, false}, std::tuple{2, 1, true}, std::tuple{1, 2, false}})
    {
        SCOPED_TRACE(iFirstRegiments * 10 + iSecondRegiments);
        CArmy* pFirstArmy = ArmyFor(nullptr, "SWE", iFirst, iFirstRegiments);
        CArmy* pSecondArmy = ArmyFor(nullptr, "SWE", iSecond, iSecondRegiments);
        king.UpdateDefencePlans();
        CAIPlanDefendFront* pFirst = FrontAt(iFirst);
        CAIPlanDefendFront* pSecond = FrontAt(iSecond);
        ASSERT_NE(nullptr, pFirst);
        ASSERT_NE(nullptr, pSecond);
        ASSERT_EQ(iFirstRegiments, pFirst->GetNumRegiments());
        // Denmark takes 6: 3 between the two fronts is threatened now and joins them.
        TakeOver(6, "DAN");
        ASSERT_EQ(GroupOf(2), GroupOf(4));
        king.UpdateDefencePlans();
        CAIPlanDefendFront* pSurvivor = bFirstSurvives ? pFirst : pSecond;
        ASSERT_EQ(1u, Fronts().size());
        EXPECT_EQ(pSurvivor, Fronts().front());
        for (int i : {2, 3, 4})
            EXPECT_EQ(pSurvivor, FrontAt(i)) << i;
        EXPECT_EQ(3, pSurvivor->GetRecordCount());
        EXPECT_EQ(iFirstRegiments + iSecondRegiments, pSurvivor->GetNumRegiments());
        // Back as it was, without plans or armies, for the next case.
        TakeOver(6, "SWE");
        while (!king.GetDefencePlans().IsEmpty())
            king.DissolveDefencePlan(king.GetDefencePlans().GetHead()->GetValue());
        GetGameState().DeleteUnit(pFirstArmy);
        GetGameState().DeleteUnit(pSecondArmy);
    }
}

TEST_F(AIFront, APlanOlderThan8640ThinksEndsAndItsArmiesGoBackToTheKing)
{
    UseFront();
    CAIKing& king = SpawnKing();
    king.UpdateDefencePlans();
    CAIPlanDefendFront* pPlan = FrontAt(3);
    ASSERT_NE(nullptr, pPlan);
    CArmy* pArmy = ArmyFor(pPlan, "SWE", 1, 2);
    pPlan->SetThinkCount(8640);
    king.UpdateDefencePlans();
    EXPECT_EQ(pPlan, FrontAt(3));
    EXPECT_EQ(pPlan, pArmy->GetAIAgent());

    pPlan->SetThinkCount(8641);
    king.UpdateDefencePlans();
    EXPECT_FALSE(pPlan->IsActive());
    EXPECT_EQ(&king, pArmy->GetAIAgent());
    // The front is still there: a new plan holds it.
    ASSERT_EQ(1u, Fronts().size());
    EXPECT_NE(pPlan, Fronts().front());
    EXPECT_EQ(Fronts().front(), FrontAt(3));
    EXPECT_EQ(0, Fronts().front()->GetThinkCount());
}

TEST_F(AIFront, ABusyPlanStopsTheUpkeepWhereItStandsAfterTheArmiesAndTheEarlierPlans)
{
    UseCross();
    CAIKing& king = SpawnKing();
    king.UpdateDefencePlans();
    ASSERT_EQ(2u, Fronts().size());
    CAIPlanDefendFront* pEarlier = Fronts()[0];
    CAIPlanDefendFront* pBusy = Fronts()[1];
    // An army of an agent that ended comes home in the first step.
    AITest::CTestPlan& ended = StartPlan(king);
    CArmy* pOrphan = ArmyFor(&ended, "SWE", 6, 1);
    ended.Shutdown();
    ASSERT_FALSE(ended.IsActive());
    pOrphan->SetAIAgent(&ended);
    pEarlier->SetThinkCount(8641);
    pBusy->SetBusy(true);
    TakeOver(6, "DAN");
    king.UpdateDefencePlans();
    EXPECT_EQ(&king, pOrphan->GetAIAgent());
    EXPECT_FALSE(pEarlier->IsActive()) << "before the busy plan";
    EXPECT_TRUE(pBusy->IsActive());
    EXPECT_EQ(nullptr, FrontAt(3)) << "the regions wait for the next call";

    pBusy->SetBusy(false);
    king.UpdateDefencePlans();
    EXPECT_NE(nullptr, FrontAt(3));
    EXPECT_EQ(FrontAt(3), FrontAt(2));
}

TEST_F(AIFront, AProvinceWhosePlansGroupWasMergedAwayGoesToANewPlanOfItsGroupWithItsArmies)
{
    UseFront();
    CAIKing& king = SpawnKing();
    king.UpdateDefencePlans();
    CAIPlanDefendFront* pOld = FrontAt(3);
    ASSERT_NE(nullptr, pOld);
    CArmy* pArmy = ArmyFor(pOld, "SWE", 3, 2);
    CArmy* pElsewhere = ArmyFor(pOld, "SWE", 1, 1);
    // The groups made anew: the plan's group is no more, its serial never comes back.
    const std::int32_t iSerial = pOld->GetGroupSerial();
    BuildGroups();
    ASSERT_NE(iSerial, GroupOf(3)->GetSerial());
    king.UpdateDefencePlans();
    CAIPlanDefendFront* pNew = FrontAt(3);
    ASSERT_NE(nullptr, pNew);
    EXPECT_NE(pOld, pNew);
    EXPECT_TRUE(pNew->IsOfGroup(GroupOf(3)));
    EXPECT_EQ(pNew, pArmy->GetAIAgent());
    EXPECT_EQ(pOld, pElsewhere->GetAIAgent());
    EXPECT_FALSE(pOld->HasRecords());
    // Left without provinces, the old plan ends at the next upkeep; its army comes home.
    king.UpdateDefencePlans();
    EXPECT_FALSE(pOld->IsActive());
    EXPECT_EQ(&king, pElsewhere->GetAIAgent());
    EXPECT_EQ(1u, Fronts().size());
}

TEST_F(AIFront, TheKingsArmiesGoToThePlanCoveringTheirProvinceOrOfTheirGroupElseToTheDefendPlan)
{
    UseCross();
    CAIKing& king = SpawnKing();
    king.UpdateDefencePlans();
    CArmy* pCovered = ArmyFor(&king, "SWE", 4, 1);
    CArmy* pInGroup = ArmyFor(&king, "SWE", 6, 1);
    king.AllocateFront();
    EXPECT_EQ(FrontAt(4), pCovered->GetAIAgent());
    // 6 is covered by no plan: the first plan of its group takes it.
    EXPECT_EQ(king.GetDefencePlans().GetHead()->GetValue(), pInGroup->GetAIAgent());
    EXPECT_TRUE(king.GetArmies()->IsEmpty());

    // Without a plan in the group the reserve takes them.
    while (!king.GetDefencePlans().IsEmpty())
        king.DissolveDefencePlan(king.GetDefencePlans().GetHead()->GetValue());
    CArmy* pLeft = ArmyFor(&king, "SWE", 4, 1);
    king.AllocateFront();
    EXPECT_EQ(king.GetDefendPlan(), pLeft->GetAIAgent());
}

TEST_F(AIFront, AHostileRegionWithoutRegimentsKeepsItsReserveAndARichPlanGivesTheReserveItsSurplus)
{
    UseFront();
    CAIKing& king = SpawnKing();
    king.UpdateDefencePlans();
    CAIPlanDefendFront* pPlan = FrontAt(3);
    ASSERT_NE(nullptr, pPlan);
    // No front regiment in the region: nothing to weigh the reserve against, and it stays.
    CArmy* pReserve = ArmyFor(king.GetDefendPlan(), "SWE", 1, 6);
    king.AllocateFront();
    EXPECT_EQ(king.GetDefendPlan(), pReserve->GetAIAgent());
    EXPECT_EQ(0, pPlan->GetNumRegiments());

    // Far more than the front needs (its need is 3, the factor 2: one plan is low at 8 of
    // 6): the reserve takes armies while what stands there is at least 1.2 times the level
    // over the need, and the plan keeps more armies than provinces.
    std::vector<CArmy*> apArmies;
    for (int i = 0; i < 6; ++i)
        apArmies.push_back(ArmyFor(pPlan, "SWE", 3, 4));
    king.AllocateFront();
    int iKept = 0;
    for (CArmy* pArmy : apArmies)
        iKept += pArmy->GetAIAgent() == pPlan ? 1 : 0;
    // 24, 20, 16 and 12 of a need of 3 stand at 3.4 times it or more; 8 does not.
    EXPECT_EQ(2, iKept);
}

TEST_F(AIFront, AssignArmiesGivesNothingForNoAmountAndTakesATransportArmyDissolvingItsPlan)
{
    UseFront();
    CAIKing& king = SpawnKing();
    CAIPlanDefendFront& plan = MakeFront({3});
    struct CTransport : AITest::CTestPlan
    {
        using CTestPlan::CTestPlan;
        bool IsTransportPlan() const override { return true; }
    };
    auto* pTransport = new CTransport(&king, CAIPlan::_PLAN_TRANSPORT_);
    pTransport->AttachToParent(&king);
    king.AddChild(pTransport);
    pTransport->SpawnChildren();
    CArmy* pCarried = ArmyFor(pTransport, "SWE", 1, 2);
    Posted().DeleteAll();
    EXPECT_EQ(0, king.AssignArmies(0, &plan, 3));
    EXPECT_TRUE(Posted().IsEmpty());
    EXPECT_EQ(pTransport, pCarried->GetAIAgent());

    EXPECT_EQ(2, king.AssignArmies(2, &plan, 3));
    EXPECT_EQ(&plan, pCarried->GetAIAgent());
    EXPECT_FALSE(pTransport->IsActive());
    EXPECT_EQ((std::vector<int>{2, 3}), OrderedTargets(pCarried));
    // An army that does not fit the amount stays.
    CArmy* pBig = ArmyFor(king.GetDefendPlan(), "SWE", 1, 3);
    EXPECT_EQ(0, king.AssignArmies(2, &plan, 3));
    EXPECT_EQ(king.GetDefendPlan(), pBig->GetAIAgent());
}

TEST_F(AIFront, AssignArmiesTakesAnotherFrontsArmyOnlyOnceThatPlanHasThought120Times)
{
    UseCross();
    CAIKing& king = SpawnKing();
    CAIPlanDefendFront& asking = MakeFront({2});
    CAIPlanDefendFront& donor = MakeFront({4});
    // Two idle armies beside the enemy, one regiment for its one province kept.
    CArmy* pOne = ArmyFor(&donor, "SWE", 4, 1);
    CArmy* pTwo = ArmyFor(&donor, "SWE", 4, 1);
    for (const auto& [iThinks, iTaken] : {std::pair{119, 0}, std::pair{120, 1}})
    {
        donor.SetThinkCount(iThinks);
        EXPECT_EQ(iTaken, king.AssignArmies(1, &asking, 2)) << iThinks;
    }
    EXPECT_EQ(&asking, pOne->GetAIAgent()) << "of equal ones the first";
    EXPECT_EQ(&donor, pTwo->GetAIAgent());
    // Its last regiment the donor keeps.
    EXPECT_EQ(0, king.AssignArmies(1, &asking, 2));
}

TEST_F(AIFront, AssignArmiesTakesTheDefendPlansArmiesWhileTheyHoldAQuarterOrThePlanIsBare)
{
    UseFront();
    CAIKing& king = SpawnKing();
    CAIPlanDefendFront& plan = MakeFront({3});
    // The DEFEND plan's 1 of 5 regiments is no quarter; the plan holds none of its two a
    // province: it may take one while it holds fewer than 2.
    CArmy* pReserve = ArmyFor(king.GetDefendPlan(), "SWE", 1, 1);
    ArmyFor(nullptr, "SWE", 2, 4);
    CArmy* pHeld = ArmyFor(&plan, "SWE", 3, 2);
    EXPECT_EQ(0, king.AssignArmies(1, &plan, 3));
    EXPECT_EQ(king.GetDefendPlan(), pReserve->GetAIAgent());
    // Bare, the plan may draw on the reserve.
    king.TakeArmy(pHeld);
    EXPECT_EQ(1, king.AssignArmies(1, &plan, 3));
    EXPECT_EQ(&plan, pReserve->GetAIAgent());
}

TEST_F(AIFront, TheEnemyNearAGroupIsHalfTheWarTargetsRegimentsThereAtLeastOne)
{
    UseFront();
    CAIKing& king = SpawnKing();
    EXPECT_EQ(0, king.GetEnemyRegimentsNear(nullptr));
    EXPECT_EQ(1, king.GetEnemyRegimentsNear(GroupOf(4)));
    Army("DAN", 5, 5, false);
    EXPECT_EQ(1, king.GetEnemyRegimentsNear(GroupOf(4))) << "no war target";
    king.AddWarTarget(Tag("DAN"), 100.0f);
    EXPECT_EQ(2, king.GetEnemyRegimentsNear(GroupOf(4)));
}

TEST_F(AIFront, TheDefendPlanLeavesACoveredProvinceOfTheCapitalsGroupToItsFrontAndCountsTheFrontsRegiments)
{
    UseFront();
    CAIKing& king = SpawnKing();
    king.UpdateDefencePlans();
    CAIPlanDefendFront* pFront = FrontAt(3);
    ASSERT_NE(nullptr, pFront);
    CAIDefendPlan& defence = *king.GetDefendPlan();
    defence.UpdateNeighbourThreats();
    EXPECT_FLOAT_EQ(0.0f, defence.GetDefenceValue(Province(3))) << "covered, in the capital's group, at war";
    // Beside the covered province: 50 more and the mark of it.
    EXPECT_FLOAT_EQ(static_cast<float>(Province(2).GetWarScoreValue()) + 50.0f, defence.GetDefenceValue(Province(2)));
    EXPECT_EQ(static_cast<std::uint32_t>(CAIDefendPlan::_DEFENCE_COVERED_BORDER_), Province(2).GetAIDefenceFlags());

    ArmyFor(pFront, "SWE", 3, 3);
    ArmyFor(&defence, "SWE", 1, 1);
    defence.Evaluate();
    EXPECT_EQ(4, GroupOf(1)->GetAIOwn()) << "the DEFEND plan's regiment and the front's three";
}

TEST_F(AIFront, AnEvaluationTakesTheProvincesTheFrontsCoverAsTheyStandWhenItBegins)
{
    UseFront();
    CAIKing& king = SpawnKing();
    king.UpdateDefencePlans();
    CAIPlanDefendFront* pFront = FrontAt(3);
    ASSERT_NE(nullptr, pFront);
    CAIDefendPlan& defence = *king.GetDefendPlan();
    defence.UpdateNeighbourThreats();
    // The front gives up its province, takes it back, then also takes 2: each evaluation's
    // values and marks are those asked outside one.
    const struct
    {
        const char* _pStep;
        std::vector<int> _aiRemoved;
        std::vector<int> _aiAdded;
        std::uint32_t _iFlagsOf2;
    } steps[] = {
        {"as made", {}, {}, CAIDefendPlan::_DEFENCE_COVERED_BORDER_},
        {"3 given up", {3}, {}, 0},
        {"3 taken back", {}, {3}, CAIDefendPlan::_DEFENCE_COVERED_BORDER_},
        {"2 taken too", {}, {2}, CAIDefendPlan::_DEFENCE_COVERED_BORDER_},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step._pStep);
        for (int iProvince : step._aiRemoved)
            pFront->RemoveRecord(iProvince);
        for (int iProvince : step._aiAdded)
            pFront->AddRecord(&Province(iProvince));
        defence.Evaluate();
        for (int iProvince : {1, 2, 3})
        {
            const CFixedPoint fKept = Province(iProvince).GetAIDefenceValue();
            const std::uint32_t iKeptFlags = Province(iProvince).GetAIDefenceFlags();
            const float fPlain = defence.GetDefenceValue(Province(iProvince));
            EXPECT_EQ(CFixedPoint(fPlain), fKept) << iProvince;
            EXPECT_EQ(Province(iProvince).GetAIDefenceFlags(), iKeptFlags) << iProvince;
        }
        EXPECT_EQ(step._iFlagsOf2, Province(2).GetAIDefenceFlags() & CAIDefendPlan::_DEFENCE_COVERED_BORDER_);
    }
}

TEST_F(AIFront, AnotherComputerPlayersPlanThatStillNamesAnOwnProvinceLetsItGoUnlessItIsThinking)
{
    UseFront();
    CAIKing& king = SpawnKing();
    CAIKing dane(Tag("DAN"));
    // Made and ended as the other King does: it deletes what ended.
    auto* pForeign = new CAIPlanDefendFront(&dane);
    pForeign->SpawnChildren();
    pForeign->AddRecord(&Province(2));
    pForeign->SetBusy(true);
    king.UpdateDefencePlans();
    EXPECT_EQ(pForeign, FrontAt(2));
    pForeign->SetBusy(false);
    king.UpdateDefencePlans();
    EXPECT_EQ(nullptr, FrontAt(2));
    EXPECT_FALSE(pForeign->HasRecords());
    // A plan that ended is simply forgotten.
    pForeign->Dissolve();
    Province(2).SetAIDefendingPlan(pForeign);
    king.UpdateDefencePlans();
    EXPECT_EQ(nullptr, FrontAt(2));
}

TEST_F(AIFront, AnEvaluationGivesEveryProvinceThePlainDefenceValueAndFlags)
{
    UseFront();
    CAIKing& king = SpawnKing();
    CAIDefendPlan& defence = *king.GetDefendPlan();
    // The evaluation keeps the controllers' answers and the covered provinces while it runs;
    // each case changes what they are made of between evaluations.
    const struct
    {
        const char* _pCase;
        bool _bWarTarget;
        bool _bFronts;
    } cases[] = {
        {"no war target, no front", false, false},
        {"Denmark a war target", true, false},
        {"the King's fronts made", true, true},
        {"no longer a war target", false, true},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test._pCase);
        if (test._bWarTarget && !king.IsWarTarget(Tag("DAN")))
            king.AddWarTarget(Tag("DAN"), 100.0f);
        if (!test._bWarTarget)
            king.RemoveWarTarget(Tag("DAN"));
        if (test._bFronts)
            king.UpdateDefencePlans();
        defence.UpdateNeighbourThreats();
        float afPlain[4] = {};
        std::uint32_t aiFlags[4] = {};
        for (int i = 1; i <= 3; ++i)
        {
            afPlain[i] = defence.GetDefenceValue(Province(i));
            aiFlags[i] = Province(i).GetAIDefenceFlags();
        }
        defence.Evaluate();
        for (int i = 1; i <= 3; ++i)
        {
            EXPECT_FLOAT_EQ(afPlain[i], static_cast<float>(Province(i).GetAIDefenceValue().ToDouble())) << i;
            EXPECT_EQ(aiFlags[i], Province(i).GetAIDefenceFlags()) << i;
        }
    }
}

TEST_F(AIFront, EveryRegionBesideTheEnemyGetsItsOwnPlanInTheRegionsOrderWithItsThreatenedProvincesOnly)
{
    // Sweden's 1 and 2, and 4 and 5, two regions apart, between Denmark's 3 and 6.
    UseRow(6);
    SwedenAgainstDenmark({1, 2, 4, 5}, 1, {3, 6}, 6);
    CAIKing& king = SpawnKing();
    king.UpdateDefencePlans();
    const std::vector<CProvinceGroupSet*>& apRegions = GetProvinceGroupSets(Tag("SWE"));
    ASSERT_EQ(2u, apRegions.size());
    ASSERT_EQ(2u, Fronts().size());
    for (std::size_t i = 0; i < 2; ++i)
    {
        ASSERT_EQ(1u, apRegions[i]->_apGroups.size());
        EXPECT_TRUE(Fronts()[i]->IsOfGroup(apRegions[i]->_apGroups.front())) << "plan " << i;
    }
    EXPECT_EQ(nullptr, FrontAt(1)) << "beside its own province only";
    ASSERT_NE(nullptr, FrontAt(2));
    EXPECT_EQ(1, FrontAt(2)->GetRecordCount());
    ASSERT_NE(nullptr, FrontAt(4));
    EXPECT_EQ(FrontAt(4), FrontAt(5)) << "5 meets the plan of 4 beside it";
    EXPECT_EQ(2, FrontAt(4)->GetRecordCount());
    EXPECT_NE(FrontAt(2), FrontAt(4));
}
