// The manufactory agent and its building plans: which building the agent picks and where,
// when a running plan blocks a new one, the plans' weights, when a plan orders its building
// and when it gives up, and the King's standing agents that start them.
#include "aitest.h"

#include "ai/aicolonisationagent.h"
#include "ai/aigenocideplan.h"
#include "ai/aimanufactoryagent.h"
#include "ai/aiplanbuildmanufactory.h"
#include "ai/airequest.h"
#include "ai/aisendmissionaryplan.h"
#include "ai/aitradeagent.h"
#include "command/constructbuildingcommand.h"
#include "database/building.h"
#include "database/buildingdatabase.h"
#include "database/modifiervaluation.h"
#include "database/tradegoodsdatabase.h"

#include <set>
#include <string>
#include <vector>

namespace
{
    class AIBuilding : public AITest::CAITest
    {
    protected:
        void SetUp() override
        {
            AITest::CAITest::SetUp();
            GetBuildingDatabase()->Load(*Reader("buildings.txt", "temple = { cost = 100 time = 12 local_revolt_risk = -1 }\n"
                                                                 "courthouse = { cost = 100 time = 12 local_tax_modifier = 0.1 }\n"
                                                                 "refinery = { cost = 200 time = 36 onmap = yes manufactory = { sugar } }\n"
                                                                 "fort1 = { cost = 50 time = 12 fort_level = 1 }\n"));
            GetTradeGoodsDatabase()->Load(*Reader("tradegoods.txt", "wine = { }\nsugar = { }\n"));
            // The provinces after the buildings: each keeps a slot per building type.
            MakeProvinces(4);
            EnableTechnology("SWE", "temple = yes courthouse = yes refinery = yes fort1 = yes");
            for (int i = 1; i <= 3; ++i)
                GiveCity(i, "SWE", 5);
            Province(1).SetTradeGoods(GetTradeGoodsDatabase()->Find("wine"), false);
            Province(2).SetTradeGoods(GetTradeGoodsDatabase()->Find("sugar"), false);
            Province(3).SetTradeGoods(GetTradeGoodsDatabase()->Find("wine"), false);
            for (const char* pTag : {"temple", "courthouse", "refinery", "fort1"})
                Value(pTag, 0.0f);
        }

        void TearDown() override
        {
            AITest::CAITest::TearDown();
            ReleaseTradeGoodsDatabase();
            ReleaseBuildingDatabase();
        }

        static CBuilding* Building(const char* pTag) { return GetBuildingDatabase()->Find(pTag); }
        // The building's AI value, as the game's start leaves it.
        static void Value(const char* pTag, float fValue) { Building(pTag)->UpdateAiValue(CFixedPoint(fValue)); }

        CAIManufactoryAgent& StartAgent()
        {
            CAIKing& king = SpawnKing();
            auto* pAgent = new CAIManufactoryAgent(&king);
            pAgent->AttachToParent(&king);
            king.AddChild(pAgent);
            pAgent->SpawnChildren();
            return *pAgent;
        }

        // A building plan under the King, for the building in the province.
        CAIPlanBuildManufactory& StartBuildingPlan(const char* pBuilding, int iProvince)
        {
            if (!_pKing)
                SpawnKing();
            auto* pPlan = new CAIPlanBuildManufactory(_pKing.get());
            pPlan->Init(_pKing.get(), &Province(iProvince), Building(pBuilding));
            _pKing->AddChild(pPlan);
            pPlan->SpawnChildren();
            return *pPlan;
        }

        static CAIPlanBuildManufactory* OnlyPlan(const CAIObject& agent)
        {
            if (agent.GetChildren().GetCount() != 1)
                return nullptr;
            return dynamic_cast<CAIPlanBuildManufactory*>(*agent.GetChildren().begin());
        }

        std::vector<const CConstructBuildingCommand*> Orders() { return PostedOf<CConstructBuildingCommand>(); }
    };
}

TEST_F(AIBuilding, TheBestValueForItsCostWinsInOwnedAndControlledProvincesAManufactoryOnlyOnItsGoods)
{
    const struct
    {
        const char* _pCase;
        float _afValues[4];         // temple, courthouse, refinery, fort1
        int _iDanishController;     // a province Denmark controls (0: none)
        const char* _pBuilding;     // null: nothing
        int _iProvince;
    } cases[] = {
        // Per cost: temple 1, courthouse 2, refinery 2.5 (on sugar only), fort1 2.
        {"refinery on the sugar", {100, 200, 500, 100}, 0, "refinery", 2},
        {"refinery province occupied", {100, 200, 500, 100}, 2, "courthouse", 1},
        // Equal values: the first province, then the first building type.
        {"a tie keeps the first", {200, 200, 0, 0}, 0, "temple", 1},
        {"the fort per its cheaper cost", {100, 100, 0, 100}, 0, "fort1", 1},
        // Nothing worth anything still beats the lowest value.
        {"all worthless", {0, 0, 0, 0}, 0, "temple", 1},
    };
    for (const auto& test : cases)
    {
        const char* apTags[] = {"temple", "courthouse", "refinery", "fort1"};
        for (int i = 0; i < 4; ++i)
            Value(apTags[i], test._afValues[i]);
        for (int i = 1; i <= 3; ++i)
            Province(i).SetController(Tag(i == test._iDanishController ? "DAN" : "SWE"), GetGameState().GetDate(), false);
        const CAIManufactoryAgent::SCandidate best = CAIManufactoryAgent::FindBestCandidate(Country("SWE"));
        ASSERT_NE(nullptr, best._pProvince) << test._pCase;
        EXPECT_EQ(Building(test._pBuilding), best._pBuilding) << test._pCase;
        EXPECT_EQ(test._iProvince, best._pProvince->GetId()) << test._pCase;
    }
    // Owning provinces it controls none of, the country finds nothing and the agent starts nothing.
    for (int i = 1; i <= 3; ++i)
        Province(i).SetController(Tag("DAN"), GetGameState().GetDate(), false);
    EXPECT_EQ(nullptr, CAIManufactoryAgent::FindBestCandidate(Country("SWE"))._pProvince);
    EXPECT_TRUE(StartAgent().GetChildren().IsEmpty());
}

TEST_F(AIBuilding, ARunningPlanBlocksACandidateUpToATenthBetterThanItself)
{
    EXPECT_TRUE(CAIManufactoryAgent::Blocks(100.0f, 109.0f));
    EXPECT_FALSE(CAIManufactoryAgent::Blocks(100.0f, 111.0f));
    EXPECT_FALSE(CAIManufactoryAgent::Blocks(-10.0f, -10.0f));

    // A running temple plan is measured by the temple's worth for its own province; the
    // candidate (the courthouse, everything else worthless) by its AI value.
    Value("temple", 0.0f);
    CAIManufactoryAgent& agent = StartAgent();
    ASSERT_FALSE(agent.GetChildren().IsEmpty());
    CAIPlanBuildManufactory* pRunning = OnlyPlan(agent);
    ASSERT_NE(nullptr, pRunning);
    ASSERT_EQ(Building("temple"), pRunning->GetBuilding());
    const float fRunning =
        static_cast<float>(CModifierValuation::GetAiProvinceValue(*Building("temple"), *pRunning->GetProvince()).ToDouble()) / 100.0f;
    ASSERT_GT(fRunning, 0.0f);
    for (const float fShare : {1.09f, 1.11f})
    {
        Value("courthouse", fRunning * fShare * 100.0f);
        agent.ConsiderManufactory();
        EXPECT_EQ(fShare < 1.1f ? 1 : 2, agent.GetChildren().GetCount()) << fShare;
    }
}

TEST_F(AIBuilding, APlanWeighsNothingAtWarMostForAPlainBuildingAndLittleForAManufactoryOrAFort)
{
    const struct
    {
        const char* _pBuilding;
        bool _bAtWar;
        float _fWeight;
    } cases[] = {
        {"temple", false, CAIPlanBuildManufactory::PLAIN_WEIGHT}, {"refinery", false, CAIPlanBuildManufactory::OTHER_WEIGHT},
        {"fort1", false, CAIPlanBuildManufactory::OTHER_WEIGHT},  {"temple", true, 0.0f},
        {"fort1", true, 0.0f},
    };
    for (const auto& test : cases)
    {
        if (test._bAtWar && !Country("SWE").IsAtWar())
            StartWar("war", {"SWE"}, {"DAN"});
        CAIPlanBuildManufactory& plan = StartBuildingPlan(test._pBuilding, 2);
        EXPECT_EQ(test._fWeight, plan.GetWeight()) << test._pBuilding << " " << test._bAtWar;
        plan.Shutdown();
    }
}

TEST_F(AIBuilding, TheBuildingIsOrderedOnceTheGrantIsWithinAThousandthAndTheTreasuryCoversTheCost)
{
    const struct
    {
        const char* _pCase;
        float _fGranted;
        int _iTreasury;
        bool _bOrdered;
    } cases[] = {
        {"all of it", 100.0f, 100, true},
        {"within a thousandth", 99.9995f, 100, true},
        {"two thousandths short", 99.998f, 100, false},
        {"the treasury short", 100.0f, 99, false},
    };
    for (const auto& test : cases)
    {
        Posted().DeleteAll();
        SetTreasury("SWE", CFixedPoint(test._iTreasury));
        CAIPlanBuildManufactory& plan = StartBuildingPlan("temple", 1);
        ASSERT_FLOAT_EQ(100.0f, plan.GetCost());
        plan.AddMoney(test._fGranted);
        ASSERT_EQ(test._bOrdered ? 1u : 0u, Orders().size()) << test._pCase;
        if (test._bOrdered)
        {
            EXPECT_EQ(Building("temple"), Orders()[0]->GetBuilding());
            EXPECT_EQ(1, Orders()[0]->GetProvince());
            EXPECT_TRUE(plan.IsShuttingDown()) << test._pCase;
        }
        else
        {
            EXPECT_TRUE(plan.IsActive()) << test._pCase;
            plan.Shutdown();
        }
    }
    // A plan that waited for the treasury builds on a later grant once the treasury suffices.
    Posted().DeleteAll();
    SetTreasury("SWE", CFixedPoint(50));
    CAIPlanBuildManufactory& waiting = StartBuildingPlan("temple", 1);
    waiting.AddMoney(100.0f);
    EXPECT_TRUE(Orders().empty());
    SetTreasury("SWE", CFixedPoint(150));
    waiting.AddMoney(0.5f);
    EXPECT_EQ(1u, Orders().size());
}

// The building order runs some ticks after it is posted: till the treasury pays, its cost is
// neither the plan's nor the King's to give again (another order would find the treasury short).
TEST_F(AIBuilding, AnOrderedBuildingsCostStaysOutOfThePoolTillTheTreasuryPaysItOr30DaysPass)
{
    SetTreasury("SWE", CFixedPoint(150));
    CAIPlanBuildManufactory& plan = StartBuildingPlan("temple", 1);
    _pKing->DailyUpdate();
    ASSERT_EQ(1u, Orders().size());
    EXPECT_TRUE(plan.IsShuttingDown());
    EXPECT_FLOAT_EQ(50.0f, _pKing->GetMoney());
    EXPECT_FLOAT_EQ(100.0f, _pKing->GetCommittedMoney());
    // The pool's check against the treasury counts the committed cost as held.
    _pKing->DailyUpdate();
    EXPECT_FLOAT_EQ(50.0f, _pKing->GetMoney());

    // Another payment leaves the commitment; the order's own payment ends it.
    _pKing->OnTreasuryChanged(-30.0f);
    EXPECT_FLOAT_EQ(20.0f, _pKing->GetMoney());
    EXPECT_FLOAT_EQ(100.0f, _pKing->GetCommittedMoney());
    _pKing->OnTreasuryChanged(-100.0f);
    EXPECT_FLOAT_EQ(20.0f, _pKing->GetMoney());
    EXPECT_FLOAT_EQ(0.0f, _pKing->GetCommittedMoney());

    // An order that never ran gives its cost back on the 30th day.
    SetTreasury("SWE", CFixedPoint(120));
    _pKing->CommitMoney(100.0f);
    for (int iDay = 1; iDay < CAIKing::COMMITMENT_DAYS; ++iDay)
        _pKing->DailyUpdate();
    EXPECT_FLOAT_EQ(20.0f, _pKing->GetMoney());
    _pKing->DailyUpdate();
    EXPECT_FLOAT_EQ(120.0f, _pKing->GetMoney());
    EXPECT_FLOAT_EQ(0.0f, _pKing->GetCommittedMoney());
}

// A missionary's order would be refused in a province with a building under way: a province
// awaiting one of the religion plan's missionaries is no candidate for a building.
TEST_F(AIBuilding, AProvinceAwaitingAMissionaryIsNoCandidate)
{
    Value("refinery", 500.0f);
    Value("courthouse", 200.0f);
    const CAIManufactoryAgent::SCandidate all = CAIManufactoryAgent::FindBestCandidate(Country("SWE"));
    ASSERT_NE(nullptr, all._pProvince);
    EXPECT_EQ(2, all._pProvince->GetId());
    const CAIManufactoryAgent::SCandidate skipped = CAIManufactoryAgent::FindBestCandidate(Country("SWE"), {&Province(2)});
    ASSERT_NE(nullptr, skipped._pProvince);
    EXPECT_EQ(1, skipped._pProvince->GetId());
    EXPECT_EQ(Building("courthouse"), skipped._pBuilding);

    // The agent finds the missions among the religion plan's children.
    CAIKing& king = CAITest::SpawnKing("SWE", true);
    ASSERT_NE(nullptr, king.GetReligionPlan());
    ASSERT_NE(nullptr, king.GetManufactoryAgent());
    EXPECT_TRUE(king.GetManufactoryAgent()->CollectMissionTargets().empty());
    CAISendEnvoyPlan::Start(*king.GetReligionPlan(), new CAISendMissionaryPlan(&king), &Province(2));
    const std::vector<const CProvince*> apTargets = king.GetManufactoryAgent()->CollectMissionTargets();
    ASSERT_EQ(1u, apTargets.size());
    EXPECT_EQ(&Province(2), apTargets[0]);
}

TEST_F(AIBuilding, APlanGivesUpWhenTheBuildingMayNoLongerGoUpAndHandsItsMoneyBack)
{
    SetTreasury("SWE", CFixedPoint(500));
    // Standing already: no longer allowed. Lost to Denmark: the new owner would pay.
    const struct
    {
        const char* _pCase;
        int _iProvince;
    } cases[] = {{"built meanwhile", 3}, {"province lost", 2}};
    for (const auto& test : cases)
    {
        CAIPlanBuildManufactory& plan = StartBuildingPlan("temple", test._iProvince);
        if (test._iProvince == 3)
            Province(3).AddBuilding(Building("temple"), false);
        else
        {
            Give(2, "DAN", 5);
            Province(2).SetController(Tag("DAN"), GetGameState().GetDate(), false);
            ASSERT_TRUE(Country("SWE").CanBuild(Building("temple"), &Province(2))) << "the rules alone allow it";
        }
        const float fPool = _pKing->GetMoney();
        plan.AddMoney(100.0f);
        EXPECT_TRUE(Orders().empty()) << test._pCase;
        EXPECT_TRUE(plan.IsDissolving()) << test._pCase;
        EXPECT_FLOAT_EQ(fPool + 100.0f, _pKing->GetMoney()) << test._pCase;
    }
}

TEST_F(AIBuilding, AWarItsCountryJoinsEndsThePlanAndAWarOfTwoOthersLeavesItAlone)
{
    CAIPlanBuildManufactory& plan = StartBuildingPlan("temple", 1);
    CList<CCountryTag> others;
    others.AddTail(Tag("PIR"));
    NotifyJoinedWar(Tag("DAN"), others);
    EXPECT_TRUE(plan.IsActive());
    EXPECT_FALSE(plan.IsDissolving());
    CList<CCountryTag> swedes;
    swedes.AddTail(Tag("SWE"));
    NotifyJoinedWar(Tag("DAN"), swedes);
    EXPECT_TRUE(plan.IsDissolving());
    EXPECT_FALSE(_pKing->GetChildren().Find(&plan) != nullptr);
    // It heard its last war: deleted with the King's next think, it leaves no listener behind.
    _pKing->Think();
    NotifyJoinedWar(Tag("DAN"), swedes);
}

TEST_F(AIBuilding, TheAgentsThinkLetsItsPlanPayForItsBuildingAndThenPicksTheNext)
{
    Value("courthouse", 300.0f);
    Value("temple", 200.0f);
    SetTreasury("SWE", CFixedPoint(1000));
    CAIManufactoryAgent& agent = StartAgent();
    CAIPlanBuildManufactory* pPlan = OnlyPlan(agent);
    ASSERT_NE(nullptr, pPlan);
    EXPECT_EQ(Building("courthouse"), pPlan->GetBuilding());
    ASSERT_NE(nullptr, pPlan->RequestLink(CAIKing::_REQUEST_MONEY_));
    EXPECT_FLOAT_EQ(100.0f, pPlan->RequestLink(CAIKing::_REQUEST_MONEY_)->GetWeight());

    // The King pays it from the treasury and the plan orders the courthouse at once.
    _pKing->DailyUpdate();
    ASSERT_EQ(1u, Orders().size());
    EXPECT_EQ(Building("courthouse"), Orders()[0]->GetBuilding());
    EXPECT_EQ(1, Orders()[0]->GetProvince());
    // The order has not run here, so the next pick, days later, is that courthouse again.
    for (int iDay = 0; iDay < 5 && Orders().size() < 2; ++iDay)
        _pKing->DailyUpdate();
    ASSERT_EQ(2u, Orders().size());
    EXPECT_EQ(Building("courthouse"), Orders()[1]->GetBuilding());
    EXPECT_EQ(1, Orders()[1]->GetProvince());
}

TEST_F(AIBuilding, TheKingStartsItsStandingAgentsInOrderAndForgetsOneThatLeaves)
{
    CAIKing& king = SpawnKing("SWE", true);
    // Among them, in this order (other standing children come between with their rules).
    const std::set<std::string> mine = {"TradeAgent", "ColonisationAgent", "_CAI_PLAN_GENOCIDE_", "_CAI_PLAN_BUILDARMY_",
                                        "ManufactoryAgent"};
    std::vector<std::string> asNames;
    for (CAIObject* pChild : king.GetChildren())
    {
        if (mine.count(pChild->GetName().CStr()) != 0)
            asNames.push_back(pChild->GetName().CStr());
    }
    EXPECT_EQ((std::vector<std::string>{"TradeAgent", "ColonisationAgent", "_CAI_PLAN_GENOCIDE_", "_CAI_PLAN_BUILDARMY_",
                                        "ManufactoryAgent"}),
              asNames);
    ASSERT_NE(nullptr, king.GetTradeAgent());
    ASSERT_NE(nullptr, king.GetColonisationAgent());
    ASSERT_NE(nullptr, king.GetReligionPlan());
    ASSERT_NE(nullptr, king.GetManufactoryAgent());
    king.GetColonisationAgent()->Shutdown();
    EXPECT_EQ(nullptr, king.GetColonisationAgent());
    king.GetReligionPlan()->Dissolve();
    EXPECT_EQ(nullptr, king.GetReligionPlan());
    EXPECT_NE(nullptr, king.GetTradeAgent());
    king.Think();
}
