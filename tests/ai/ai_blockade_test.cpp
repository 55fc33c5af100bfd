// The BLOCKADE plan: its fleets sent to the target, failure without ships, with ships worn
// below a third or at peace, the Admiral's review that moves it to a better target or ends a
// worthless one, and its fleets back with the Admiral when it ends.
#include "aifleettest.h"

#include "ai/aiplanblockade.h"
#include "military/war.h"

#include <vector>

namespace
{
    class AIBlockade : public AITest::CFleetTest
    {
    protected:
        // Sweden, whose technology knows blockades, at war with Denmark, an Admiral, and
        // Denmark's ports of 3 and 4 worth the taxes.
        CAIAdmiral& SetUpWar(int iTax3 = 4, int iTax4 = 2)
        {
            UseCoast();
            Province(3).SetBaseTax(CFixedPoint(iTax3), false);
            Province(4).SetBaseTax(CFixedPoint(iTax4), false);
            _pWar = StartWar("war", {"SWE"}, {"DAN"});
            EnableTechnology("SWE", "blockade = yes");
            return SpawnAdmiral();
        }

        // A plan as the Admiral starts one: attached, aimed, started, its child, weighed, a fleet.
        CAIPlanBlockade& StartBlockade(CAIAdmiral& admiral, int iZone, CUnit* pFleet, float fWeight = 6.0f)
        {
            auto* pPlan = new CAIPlanBlockade(_pKing.get());
            pPlan->AttachToParent(&admiral);
            pPlan->SetTarget(&Province(iZone));
            pPlan->SpawnChildren();
            admiral.AddChild(pPlan);
            pPlan->SetWeight(fWeight);
            EXPECT_TRUE(pPlan->TakeFleet(pFleet));
            return *pPlan;
        }

        // A fleet at sea of ships at these strengths (thousandths).
        CNavy* Worn(std::initializer_list<std::int32_t> aiStrengths)
        {
            CNavy* pFleet = Fleet("SWE", 7, Ships(static_cast<int>(aiStrengths.size()), LIGHT));
            int i = 0;
            for (std::int32_t iRaw : aiStrengths)
                pFleet->GetSubUnit(i++)->SetStrength(CFixedPoint::FromRaw(iRaw));
            return pFleet;
        }

        CWar* _pWar = nullptr;
    };
}

TEST_F(AIBlockade, TheFleetsSailToTheTargetAndThePlanFailsWhenTheyAverageBelowAThirdOfTheirStrength)
{
    CAIAdmiral& admiral = SetUpWar();
    const struct
    {
        std::initializer_list<std::int32_t> _aiStrengths;
        bool _bHolds;
    } cases[] = {
        // 0.9 below 0.99; 1.0 not.
        {{300, 300, 300}, false},
        {{300, 300, 400}, true},
        {{330}, true},
        {{329}, false},
    };
    for (const auto& test : cases)
    {
        CNavy* pFleet = Worn(test._aiStrengths);
        CAIPlanBlockade& plan = StartBlockade(admiral, 6, pFleet);
        EXPECT_EQ(&plan, pFleet->GetAIAgent());
        EXPECT_EQ(CString("_CAI_PLAN_BLOCKADE_"), plan.GetName());
        admiral.UpdateBlockadeTargets();
        plan.Think();
        // Sent to the target first, whatever follows.
        EXPECT_EQ(6, OrderedTo(pFleet));
        EXPECT_EQ(test._bHolds, plan.IsActive());
        if (test._bHolds)
        {
            EXPECT_EQ(2, plan.GetThinkCountdown());
            plan.Dissolve();
        }
        // Ended, the plan hands its fleet back to the Admiral.
        EXPECT_EQ(&admiral, pFleet->GetAIAgent());
        EXPECT_NE(nullptr, admiral.GetFleets()->Find(pFleet));
        EXPECT_TRUE(admiral.GetChildren().IsEmpty());
        Posted().DeleteAll();
        _pKing->Think();
        GetGameState().DeleteUnit(pFleet);
    }
}

TEST_F(AIBlockade, APlanWhoseFleetsSankOrWhoseWarEndedFails)
{
    CAIAdmiral& admiral = SetUpWar();
    CNavy* pSunk = Fleet("SWE", 6, Ships(3, LIGHT));
    CAIPlanBlockade& sunk = StartBlockade(admiral, 6, pSunk);
    GetGameState().DeleteUnit(pSunk);
    sunk.Think();
    EXPECT_FALSE(sunk.IsActive());
    _pKing->Think();

    CNavy* pHealthy = Fleet("SWE", 6, Ships(3, LIGHT));
    CAIPlanBlockade& peace = StartBlockade(admiral, 6, pHealthy);
    _pWar->RemoveDefender(Tag("DAN"), false);
    ASSERT_FALSE(Country("SWE").IsAtWar());
    peace.Think();
    EXPECT_FALSE(peace.IsActive());
    EXPECT_EQ(&admiral, pHealthy->GetAIAgent());
}

TEST_F(AIBlockade, TheReviewMovesThePlanToABetterTargetAndEndsAWorthlessOneWithNoOtherTarget)
{
    CAIAdmiral& admiral = SetUpWar();
    Give(2, "DAN", 8);
    RebuildGroups();
    const struct
    {
        const char* _pCase;
        int _aiTaxes[3];    // of provinces 2, 3 and 4: zone 5 is worth the first, zone 6 the others
        int _iStartAt;
        bool _bActive;
        int _iTarget;
        float _fWeight;
    } cases[] = {
        {"8 against a best of 10", {8, 6, 4}, 5, true, 6, 10.0f},
        {"8 against a best of 8", {8, 6, 2}, 5, true, 5, 1.0f},
        // Nothing else to blockade: the plan off ports of no value fails.
        {"worthless, no target", {0, 0, 0}, 6, false, 6, 1.0f},
        {"worth something, no other target", {0, 1, 0}, 6, true, 6, 1.0f},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test._pCase);
        for (int i = 0; i < 3; ++i)
            Province(2 + i).SetBaseTax(CFixedPoint(test._aiTaxes[i]), false);
        CNavy* pFleet = Fleet("SWE", 7, Ships(3, LIGHT));
        CAIPlanBlockade& plan = StartBlockade(admiral, test._iStartAt, pFleet, 3.0f);
        // Aimed afresh, the weight starts at 1.0.
        plan.SetTarget(&Province(test._iStartAt));
        EXPECT_FLOAT_EQ(1.0f, plan.GetWeight());
        // The plan's own zone is covered: the list holds the others worth something.
        admiral.UpdateBlockadeTargets();
        plan.Think();
        EXPECT_EQ(test._bActive, plan.IsActive());
        EXPECT_EQ(test._iTarget, plan.GetTargetProvinceId());
        EXPECT_FLOAT_EQ(test._fWeight, plan.GetWeight());
        // The moved plan's target stays on the Admiral's list.
        if (test._iTarget != test._iStartAt)
            EXPECT_EQ(test._iTarget, admiral.GetBlockadeTargets()[0]._pSeaZone->GetId());
        if (plan.IsActive())
            plan.Dissolve();
        _pKing->Think();
        Posted().DeleteAll();
        GetGameState().DeleteUnit(pFleet);
    }
}

TEST_F(AIBlockade, AnAdmiralThinkingAtWarStartsAPlanThatBlockadesTheEnemyPort)
{
    CAIAdmiral& admiral = SetUpWar();
    Fleet("SWE", 1, {});
    Fleet("SWE", 1, Join(Ships(4, BIG), Ships(4, LIGHT)));
    CNavy* pSmall = Fleet("SWE", 1, Ships(2, LIGHT));
    _pKing->Think();
    ASSERT_EQ(3, admiral.GetFleets()->GetCount());
    GetAITally() = SAITally();
    // First think: the small fleet becomes the blockade fleet; the second gives it a plan.
    for (int iThink = 0; iThink < 2; ++iThink)
    {
        BeginPlanning();
        admiral.Think();
        EndPlanning();
    }
    EXPECT_EQ(1, GetAITally()._iBlockadePlans);
    ASSERT_EQ(1, admiral.GetChildren().GetCount());
    auto* pPlan = static_cast<CAIPlanBlockade*>(*admiral.GetChildren().begin());
    EXPECT_EQ(6, pPlan->GetTargetProvinceId());
    EXPECT_EQ(pPlan, pSmall->GetAIAgent());
    // Its day: the fleet is sent to the blockade.
    Posted().DeleteAll();
    BeginPlanning();
    pPlan->DailyUpdate();
    EndPlanning();
    EXPECT_EQ(6, OrderedTo(pSmall));
}
