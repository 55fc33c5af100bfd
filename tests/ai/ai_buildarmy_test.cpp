// The army-building plan: its arithmetic (the land target, the target against enemies, the
// cavalry share, the upkeep limit), its budget asked of the King and refilled after each
// purchase, the regiment it raises (its own where it can, a hire only beside one in wartime)
// and when it raises none, ships big or light by the draw,
// no order that its execution would refuse, and the leaders it asks for.
#include "aitest.h"

#include "ai/aibuildarmyplan.h"
#include "ai/airandom.h"
#include "ai/airequest.h"
#include "command/buildunitcommand.h"
#include "command/leadertemplatecommand.h"
#include "country/leader.h"
#include "country/mercenarypool.h"
#include "country/monarch.h"
#include "database/technologydatabase.h"
#include "database/technologygroup.h"
#include "database/unittype.h"
#include "foundation/random.h"
#include "military/army.h"
#include "military/navy.h"
#include "military/regiment.h"
#include "province/militaryconstruction.h"
#include "province/port.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
    TEST(AIBuildArmyRules, TheLandTargetIsWhatAThirdOfTheIncomeKeepsAQuarterInPeaceAtLeastOne)
    {
        const float fShare = 0.1f / 12.0f;
        const struct
        {
            float _fIncome;
            float _fCost;
            bool _bWartime;
            int _iTarget;
        } cases[] = {
            {100.0f, 9.0f, true, 400}, {100.0f, 9.0f, false, 100}, {10.0f, 9.0f, true, 40}, {10.0f, 9.0f, false, 10},
            {1.0f, 9.0f, false, 1},    {1.0f, 9.0f, true, 4},
            // Nothing to divide by, or nothing to divide: one regiment.
            {0.0f, 9.0f, true, 1},     {-5.0f, 9.0f, true, 1},   {100.0f, 0.0f, true, 1},  {std::nanf(""), 9.0f, true, 1},
        };
        for (const auto& test : cases)
            EXPECT_EQ(test._iTarget, CAIBuildArmyPlan::GetLandTarget(test._fIncome, test._fCost, fShare, test._bWartime))
                << test._fIncome << " " << test._fCost << " " << test._bWartime;
        EXPECT_EQ(1, CAIBuildArmyPlan::GetLandTarget(100.0f, 9.0f, 0.0f, true));
        // Against an enemy of 50 regiments at least 55.
        EXPECT_EQ(55, CAIBuildArmyPlan::RaiseTargetAgainst(3, 50));
        EXPECT_EQ(60, CAIBuildArmyPlan::RaiseTargetAgainst(60, 50));
        EXPECT_EQ(9, CAIBuildArmyPlan::RaiseTargetAgainst(1, 9));
    }

    TEST(AIBuildArmyRules, TheCavalryShareIsItsPartOfTheLandFireAndShockAtMost66)
    {
        const struct
        {
            int _aiRaw[4];  // infantry fire, shock, cavalry fire, shock
            float _fShare;
        } cases[] = {
            {{1000, 1000, 1000, 1000}, 50.0f}, {{1000, 0, 1000, 0}, 50.0f}, {{1000, 1000, 5000, 5000}, 66.0f},
            {{0, 0, 1000, 0}, 66.0f},          {{2000, 2000, 0, 0}, 0.0f},  {{0, 0, 0, 0}, 0.0f},
            {{3000, 0, 1000, 0}, 25.0f},
            // A third is not rounded down: draws 0 to 33 make cavalry.
            {{1000, 1000, 1000, 0}, 100.0f / 3.0f},
        };
        for (const auto& test : cases)
            EXPECT_FLOAT_EQ(test._fShare, CAIBuildArmyPlan::GetCavalryShare(CFixedPoint::FromRaw(test._aiRaw[0]), CFixedPoint::FromRaw(test._aiRaw[1]),
                                                                            CFixedPoint::FromRaw(test._aiRaw[2]), CFixedPoint::FromRaw(test._aiRaw[3])))
                << test._aiRaw[0] << " " << test._aiRaw[2];
        EXPECT_LT(33.0f, CAIBuildArmyPlan::GetCavalryShare(CFixedPoint(1), CFixedPoint(1), CFixedPoint(1), CFixedPoint(0)));
    }

    TEST(AIBuildArmyRules, UpkeepIsTooHighAboveTwoThirdsOfTheIncomeOnceThereAreRegiments)
    {
        EXPECT_FALSE(CAIBuildArmyPlan::IsUpkeepTooHigh(0, 100.0f, 1.0f));
        EXPECT_FALSE(CAIBuildArmyPlan::IsUpkeepTooHigh(0, 100.0f, 0.0f));
        EXPECT_FALSE(CAIBuildArmyPlan::IsUpkeepTooHigh(1, 66.0f, 100.0f));
        EXPECT_TRUE(CAIBuildArmyPlan::IsUpkeepTooHigh(1, 67.0f, 100.0f));
        EXPECT_TRUE(CAIBuildArmyPlan::IsUpkeepTooHigh(3, 5.0f, 0.0f));
        EXPECT_TRUE(CAIBuildArmyPlan::IsUpkeepTooHigh(3, 0.0f, -3.0f));
    }

    class AIBuildArmy : public AITest::CAITest
    {
    protected:
        void SetUp() override
        {
            AITest::CAITest::SetUp();
            GetMercenaryPool().Clear();
            _pInfantry = AddCategoryType("pikemen", 1, "infantry", {"SWE"});
            // Sweden's provinces 1 (tax 4) and 2 (tax 8), both its cores: a force limit of 3.
            Give(1, "SWE", 4);
            Give(2, "SWE", 8);
            Province(1).AddCore(Tag("SWE"), false);
            Province(2).AddCore(Tag("SWE"), false);
            SetIncome(1000);
            // The orders' own test asks the treasury for the cost and the manpower of a
            // regiment when they execute.
            SetTreasury("SWE", CFixedPoint(10000));
            SetManpower(10);
        }

        void TearDown() override
        {
            GetMercenaryPool().Clear();
            AITest::CAITest::TearDown();
        }

        void SetManpower(int iManpower)
        {
            std::unique_ptr<CPersistentReader> pReader = Reader("manpower.txt", "c = { manpower = " + std::to_string(iManpower) + " }");
            pReader->ReadStatement();
            pReader->ReadObject(Country("SWE"));
        }

        // A regiment under way in the province.
        void Recruit(int iProvince)
        {
            auto* pRecruit = new CMilitaryConstruction();
            pRecruit->SetCountry(Tag("SWE"));
            pRecruit->SetUnitType(_pInfantry);
            Province(iProvince).AddConstruction(pRecruit);
        }

        void SetIncome(int iIncome)
        {
            std::unique_ptr<CPersistentReader> pReader =
                Reader("income.txt", "c = { estimated_monthly_income = " + std::to_string(iIncome) + " }");
            pReader->ReadStatement();
            pReader->ReadObject(Country("SWE"));
        }

        // A started plan under a King of no other children, holding the budget.
        CAIBuildArmyPlan& StartBuilder(float fBudget)
        {
            CAIKing& king = SpawnKing();
            auto* pPlan = new CAIBuildArmyPlan(&king);
            pPlan->AttachToParent(&king);
            king.AddChild(pPlan);
            pPlan->SpawnChildren();
            pPlan->AddMoney(fBudget);
            return *pPlan;
        }

        // An army of Sweden's of that many pikemen regiments.
        CUnit* RaiseRegiments(int iProvince, int iCount)
        {
            CUnit* pArmy = RaiseUnit<CArmy>("SWE", iProvince, {});
            for (int i = 0; i < iCount; ++i)
            {
                CSubUnit* pRegiment = new CRegiment();
                pRegiment->SetUnitType(_pInfantry);
                pArmy->AddSubUnit(pRegiment);
            }
            return pArmy;
        }

        std::vector<const CBuildUnitCommand*> Builds() { return PostedOf<CBuildUnitCommand>(); }

        CUnitType* _pInfantry = nullptr;
    };
}

TEST_F(AIBuildArmy, TheBudgetAimsAtTheDearestPurchasePlusOneAndIsAskedAgainAfterEachPurchase)
{
    CAIBuildArmyPlan& plan = StartBuilder(0.0f);
    float fDearest = 0.0f;
    for (int i = 0; i < CUnitType::_TYPE_COUNT_; ++i)
        fDearest = std::max(fDearest, static_cast<float>(Country("SWE").GetUnitCost(i, false).ToDouble()));
    EXPECT_EQ(CAIBuildArmyPlan::PRIORITY, plan.GetWeight());
    EXPECT_FLOAT_EQ(fDearest + 1.0f, plan.GetWantedBudget());
    ASSERT_NE(nullptr, plan.RequestLink(CAIKing::_REQUEST_MONEY_));
    EXPECT_FLOAT_EQ(fDearest + 1.0f, plan.RequestLink(CAIKing::_REQUEST_MONEY_)->GetWeight());

    // Served, the plan asks for no more than the fraction that the whole ducats left out; a
    // purchase goes back to the pool and is asked for again, in whole ducats.
    _pKing->AddMoney(200.0f);
    _pKing->ProcessRequests(CAIKing::_REQUEST_MONEY_);
    EXPECT_FLOAT_EQ(fDearest + 1.0f, plan.GetBudget());
    EXPECT_EQ(nullptr, plan.RequestLink(CAIKing::_REQUEST_MONEY_));
    plan.UpdateBudgetRequest();
    if (const CAIRequest* pRest = plan.RequestLink(CAIKing::_REQUEST_MONEY_))
        EXPECT_LT(pRest->GetWeight(), 1.0f);
    _pKing->ProcessRequests(CAIKing::_REQUEST_MONEY_);
    const float fPool = _pKing->GetMoney();
    plan.SpendBudget(9.5f);
    EXPECT_FLOAT_EQ(fDearest + 1.0f - 9.5f, plan.GetBudget());
    EXPECT_FLOAT_EQ(fPool + 9.5f, _pKing->GetMoney());
    ASSERT_NE(nullptr, plan.RequestLink(CAIKing::_REQUEST_MONEY_));
    EXPECT_FLOAT_EQ(9.0f, plan.RequestLink(CAIKing::_REQUEST_MONEY_)->GetWeight());
    // The wanted budget never falls.
    Country("SWE").SetMaintenance(CFixedPoint(1), CFixedPoint(1));
    plan.UpdateBudgetRequest();
    EXPECT_FLOAT_EQ(fDearest + 1.0f, plan.GetWantedBudget());
}

TEST_F(AIBuildArmy, ARegimentIsRaisedInTheRichestCoreProvinceAndPaidForAtOnce)
{
    CAIBuildArmyPlan& plan = StartBuilder(20.0f);
    const float fCost = static_cast<float>(Country("SWE").GetUnitCost(CUnitType::_TYPE_INFANTRY_, false).ToDouble());
    plan.BuildLandUnit();
    const std::vector<const CBuildUnitCommand*> apBuilds = Builds();
    ASSERT_EQ(1u, apBuilds.size());
    EXPECT_EQ(2, apBuilds[0]->GetProvince());
    EXPECT_EQ(_pInfantry, apBuilds[0]->GetUnitType());
    EXPECT_EQ(-1, apBuilds[0]->GetMercenary());
    EXPECT_NE(apBuilds[0]->GetUnitId(), apBuilds[0]->GetRegimentId());
    EXPECT_FLOAT_EQ(20.0f - fCost, plan.GetBudget());
}

TEST_F(AIBuildArmy, NoRegimentWithoutTheBudgetAboveTwiceTheForceLimitOrWhileAHireIsUnderWay)
{
    ASSERT_EQ(3, Country("SWE").GetLandForceLimit().ToInt());
    const struct
    {
        const char* _pCase;
        float _fBudget;
        int _iRegiments;
        bool _bHiring;
        int _iProvince;     // 0: nothing raised
    } cases[] = {
        {"budget", 5.0f, 0, false, 0},
        {"six regiments", 50.0f, 6, false, 2},
        {"seven regiments", 50.0f, 7, false, 0},
        {"hiring", 50.0f, 0, true, 0},
    };
    for (const auto& test : cases)
    {
        Posted().DeleteAll();
        CUnit* pArmy = RaiseRegiments(1, test._iRegiments);
        if (test._bHiring)
            GetMercenaryPool().AddPending(Tag("SWE"));
        CAIBuildArmyPlan& plan = StartBuilder(test._fBudget);
        plan.BuildLandUnit();
        const std::vector<const CBuildUnitCommand*> apBuilds = Builds();
        EXPECT_EQ(test._iProvince != 0 ? 1u : 0u, apBuilds.size()) << test._pCase;
        if (!apBuilds.empty())
            EXPECT_EQ(test._iProvince, apBuilds[0]->GetProvince()) << test._pCase;
        _pKing->Shutdown();
        _pKing.reset();
        GetGameState().DeleteUnit(pArmy);
        GetMercenaryPool().Clear();
    }
}

TEST_F(AIBuildArmy, InPeaceAProvinceAlreadyRaisingAUnitIsPassedOver)
{
    Recruit(2);
    CAIBuildArmyPlan& plan = StartBuilder(50.0f);
    plan.BuildLandUnit();
    const std::vector<const CBuildUnitCommand*> apBuilds = Builds();
    ASSERT_EQ(1u, apBuilds.size());
    EXPECT_EQ(1, apBuilds[0]->GetProvince());
}

TEST_F(AIBuildArmy, AWarshipIsBigOrLightOnHalfTheDrawsAgainstTheSameHalvedFleet)
{
    CUnitType* pBig = AddCategoryType("carrack", 2, "big_ship", {"SWE"});
    CUnitType* pLight = AddCategoryType("caravel", 3, "light_ship", {"SWE"});
    Province(2).SetPort(new CPort(&Province(2), 3));
    CAIBuildArmyPlan& plan = StartBuilder(5000.0f);
    SeedAIRandom(17);
    CRandom probe;
    probe.Seed(17);
    int aiBuilt[2] = {0, 0};
    for (int iDay = 0; iDay < 16; ++iDay)
    {
        Posted().DeleteAll();
        const bool bLight = probe.Next() % 100 < 50;
        plan.BuildShips();
        const std::vector<const CBuildUnitCommand*> apBuilds = Builds();
        ASSERT_EQ(1u, apBuilds.size()) << iDay;
        EXPECT_EQ(bLight ? pLight : pBig, apBuilds[0]->GetUnitType()) << iDay;
        EXPECT_EQ(2, apBuilds[0]->GetProvince());
        ++aiBuilt[bLight ? 1 : 0];
    }
    EXPECT_GT(aiBuilt[0], 0);
    EXPECT_GT(aiBuilt[1], 0);

    // Two light ships afloat meet the halved fleet of five: only big ships come.
    CNavy* pNavy = RaiseUnit<CNavy>("SWE", 2, {1000, 1000});
    for (CSubUnit* pShip : pNavy->GetSubUnits())
        pShip->SetUnitType(pLight);
    for (int iDay = 0; iDay < 16; ++iDay)
    {
        Posted().DeleteAll();
        const bool bLight = probe.Next() % 100 < 50;
        plan.BuildShips();
        EXPECT_EQ(bLight ? 0u : 1u, Builds().size()) << iDay;
    }
}

TEST_F(AIBuildArmy, NoOrderGoesThatItsExecutionWouldRefuse)
{
    CUnitType* pBig = AddCategoryType("carrack", 2, "big_ship", {"SWE"});
    AddCategoryType("caravel", 3, "light_ship", {"SWE"});
    Province(1).SetPort(new CPort(&Province(1), 3));
    Province(2).SetPort(new CPort(&Province(2), 3));
    CAIBuildArmyPlan& plan = StartBuilder(5000.0f);
    // The richer port is already raising a ship: the next one goes to the other port.
    auto* pShip = new CMilitaryConstruction();
    pShip->SetCountry(Tag("SWE"));
    pShip->SetUnitType(pBig);
    Province(2).AddConstruction(pShip);
    plan.BuildShips();
    ASSERT_EQ(1u, Builds().size());
    EXPECT_EQ(1, Builds()[0]->GetProvince());

    // A treasury short of the unit's cost: however full the budget, nothing is ordered.
    const CFixedPoint fInfantry = Country("SWE").GetUnitCost(CUnitType::_TYPE_INFANTRY_, false);
    const CFixedPoint fShips = std::min(Country("SWE").GetUnitCost(CUnitType::_TYPE_BIG_SHIP_, false),
                                        Country("SWE").GetUnitCost(CUnitType::_TYPE_LIGHT_SHIP_, false));
    ASSERT_GT(fInfantry, CFixedPoint(0));
    SetTreasury("SWE", std::min(fInfantry, fShips) - CFixedPoint::FromRaw(1));
    Posted().DeleteAll();
    plan.BuildShips();
    plan.BuildLandUnit();
    EXPECT_TRUE(Builds().empty());
    SetTreasury("SWE", fInfantry);
    // Nor without the manpower of a regiment.
    SetManpower(0);
    plan.BuildLandUnit();
    EXPECT_TRUE(Builds().empty());
    SetManpower(1);
    plan.BuildLandUnit();
    EXPECT_EQ(1u, Builds().size());
}

TEST_F(AIBuildArmy, AHireClaimsAnOfferOfItsGroupTillItsOrderHasRun)
{
    LoadTechnologyGroups("western = 1.0");
    CTechnologyGroup* pWestern = GetTechnologyDatabase()->FindGroup("western");
    for (const char* pTag : {"SWE", "DAN"})
        Country(pTag).SetTechnologyGroup(pWestern);
    std::unique_ptr<CPersistentReader> pReader =
        Reader("pool.txt", "pool = { technology_group = \"western\" provinces = { 1 } }");
    pReader->ReadStatement();
    pReader->ReadObject(GetMercenaryPool());
    CMercenaryPool& pool = GetMercenaryPool();
    ASSERT_EQ(1, pool.GetCount(pWestern->GetId()));
    CAIBuildArmyPlan& plan = StartBuilder(5000.0f);

    // A province that can raise its own regiment raises it, in peace and in war alike: a hire
    // would go at the next peace.
    for (const bool bWartime : {false, true})
    {
        Posted().DeleteAll();
        if (bWartime)
            _pKing->AddWarTarget(Tag("DAN"), 1.0f);
        plan.BuildLandUnit();
        ASSERT_EQ(1u, Builds().size()) << bWartime;
        EXPECT_EQ(-1, Builds()[0]->GetMercenary()) << bWartime;
        EXPECT_FALSE(pool.IsPending(Tag("SWE"))) << bWartime;
    }

    // In wartime both provinces already raise one: a hire adds one, but Denmark's hire of
    // today claims the one company.
    Recruit(1);
    Recruit(2);
    Posted().DeleteAll();
    pool.AddPending(Tag("DAN"));
    plan.BuildLandUnit();
    EXPECT_TRUE(Builds().empty());

    // With the company free, Sweden hires it and claims it till its order has run.
    pool.DropPending(Tag("DAN"));
    Posted().DeleteAll();
    plan.BuildLandUnit();
    ASSERT_EQ(1u, Builds().size());
    EXPECT_EQ(1, Builds()[0]->GetMercenary());
    EXPECT_TRUE(pool.IsPending(Tag("SWE")));
    EXPECT_EQ(1, pool.CountPending(pWestern->GetId()));

    // Its order was refused overnight: the next day the mark is gone and the company free.
    CDate tomorrow = GetGameDate();
    tomorrow.AddDays(1);
    GetGameState().SetDate(tomorrow);
    Posted().DeleteAll();
    plan.BuildLandUnit();
    ASSERT_EQ(1u, Builds().size());
    EXPECT_EQ(1, Builds()[0]->GetMercenary());
}

TEST_F(AIBuildArmy, ALeaderIsAskedForOnlyWhenTheCountryMayHaveOneAndItCostsMoreThanTheBudget)
{
    // Without direct taxes a leader costs nothing.
    ASSERT_EQ(CFixedPoint(0), GetLeaderCost(0, Tag("SWE")));
    const struct
    {
        float _fBudget;
        int _iDiplomats;
        bool _bAsked;
    } cases[] = {{0.0f, 1, false}, {-5.0f, 1, true}, {-5.0f, 0, false}};
    for (const auto& test : cases)
    {
        Posted().DeleteAll();
        Country("SWE").SetEnvoys(4, CFixedPoint(test._iDiplomats));
        CAIBuildArmyPlan& plan = StartBuilder(test._fBudget);
        plan.RecruitLeaders();
        const std::vector<const CCreateLeaderCommand*> apAsked = PostedOf<CCreateLeaderCommand>();
        ASSERT_EQ(test._bAsked ? 1u : 0u, apAsked.size()) << test._fBudget << " " << test._iDiplomats;
        if (test._bAsked)
            EXPECT_EQ(0, apAsked[0]->GetLeader().GetType());
        _pKing->Shutdown();
        _pKing.reset();
    }
}

TEST_F(AIBuildArmy, AtWarARulerAboveTenTimesTheTraditionTakesTheFieldBeforeAnyLeaderIsAskedFor)
{
    StartWar("war", {"SWE"}, {"DAN"});
    Country("SWE").SetEnvoys(4, CFixedPoint(1));
    CMonarch* pRuler = new CMonarch();
    Reader("ruler.txt", "name = \"Karl\" mil = 5")->ReadObject(*pRuler);
    Country("SWE").SetMonarch(pRuler, true);
    for (const int iTraditionRaw : {400, 600})
    {
        Posted().DeleteAll();
        Country("SWE").SetArmyTradition(CFixedPoint::FromRaw(iTraditionRaw));
        CAIBuildArmyPlan& plan = StartBuilder(-5.0f);
        plan.RecruitLeaders();
        const bool bRuler = iTraditionRaw == 400;
        EXPECT_EQ(bRuler ? 1u : 0u, PostedOf<CConvertKingCommand>().size()) << iTraditionRaw;
        EXPECT_EQ(bRuler ? 0u : 1u, PostedOf<CCreateLeaderCommand>().size()) << iTraditionRaw;
        _pKing->Shutdown();
        _pKing.reset();
    }
}

TEST_F(AIBuildArmy, TheDaysBuilderTurnsInThreesOnActiveDaysOnly)
{
    CAIBuildArmyPlan& plan = StartBuilder(0.0f);
    for (int iDay = 0; iDay < 4; ++iDay)
        plan.Think();
    EXPECT_EQ(4, plan.GetRotation());
    plan.Shutdown();
    plan.Think();
    EXPECT_EQ(4, plan.GetRotation());
    _pKing->Think();
}

TEST_F(AIBuildArmy, TheWantedBudgetKeptFromDayToDayRisesAsThePlainPricesAfterEveryChangeOfWhatTheyAreMadeOf)
{
    // Cheap units and cores paying a direct tax: a general's price (the tax up to 50, more
    // with inflation and more generals) is the dearest, and each step below raises it through
    // one thing it is made of.
    LoadStaticModifiers("base_values = { global_tax_modifier = 1 infantry_cost = -0.9 cavalry_cost = -0.9 artillery_cost = -0.9 "
                        "bigship_cost = -0.9 lightship_cost = -0.9 galley_cost = -0.9 transport_cost = -0.9 }\n"
                        "core = { direct_tax_percentage = 1 }\n"
                        "good_harvest = { local_tax_modifier = 0.25 }\n"
                        "tax_reform = { global_tax_modifier = 0.25 }\n"
                        "war_chest = { infantry_cost = 30 }\n");
    CCountry& sweden = Country("SWE");
    // Sweden's core 3 stands occupied by Denmark as the plan starts.
    Give(3, "SWE", 4);
    Province(3).AddCore(Tag("SWE"), false);
    Occupy(3, "DAN");
    for (int iProvince : {1, 2, 3})
        Province(iProvince).Recalculate();
    sweden.UpdateModifiers();
    auto addGeneral = [&sweden]
    {
        CLeader* pLeader = new CLeader();
        pLeader->SetType(0);
        pLeader->AssignNewId();
        sweden.AddLeader(pLeader, GetGameState().GetDate(), true);
    };
    addGeneral();
    CAIBuildArmyPlan& plan = StartBuilder(0.0f);
    // What the plan aims at, worked out afresh from the country's prices.
    auto plainPrice = [&sweden]
    {
        CFixedPoint fDearest = sweden.GetUnitCost(0, false);
        for (int i = 1; i < CUnitType::_TYPE_COUNT_; ++i)
            fDearest = std::max(fDearest, sweden.GetUnitCost(i, false));
        for (int iType = 0; iType < 4; ++iType)
            fDearest = std::max(fDearest, GetLeaderCost(sweden.GetDirectTaxIncome(), sweden.GetInflation(), sweden.CountLeaders(iType)));
        return static_cast<float>(fDearest.ToDouble()) + 1.0f;
    };
    const std::vector<std::pair<const char*, std::function<void()>>> aSteps = {
        {"nothing changed", [] {}},
        {"a province's base tax rises", [] { Province(2).SetBaseTax(CFixedPoint(12), false); }},
        {"a province's modifiers change", [] { Province(1).AddTimedModifier("good_harvest", 30); }},
        {"the country's tax modifier rises", [&sweden] { sweden.AddTimedModifier("tax_reform", 30); }},
        {"inflation rises", [&sweden] { sweden.AddInflation(CFixedPoint(20)); }},
        {"a second general", addGeneral},
        {"the occupied province is won back", [] { Occupy(3, "SWE"); }},
        {"the country's infantry grows dear", [&sweden] { sweden.AddTimedModifier("war_chest", 30); }},
        {"nothing changed again", [] {}},
        // The tax out of the question: what it is made of moves unseen until the country's
        // own inputs bring it back.
        {"a base tax falls while the infantry is the dearest", [] { Province(1).SetBaseTax(CFixedPoint(2), false); }},
        {"inflation soars above the infantry", [&sweden] { sweden.AddInflation(CFixedPoint(3000)); }},
        {"a province's modifiers change again", [] { Province(2).AddTimedModifier("good_harvest", 30); }},
    };
    float fBefore = plan.GetWantedBudget();
    EXPECT_FLOAT_EQ(plainPrice(), fBefore);
    for (const auto& [pStep, change] : aSteps)
    {
        change();
        plan.UpdateBudgetRequest();
        const float fPlain = plainPrice();
        EXPECT_FLOAT_EQ(std::max(fBefore, fPlain), plan.GetWantedBudget()) << pStep;
        // Each change raised the price (the test would miss a change it did not show).
        if (std::string(pStep).find("nothing") == std::string::npos && std::string(pStep).find("while") == std::string::npos)
            EXPECT_GT(fPlain, fBefore) << pStep;
        fBefore = plan.GetWantedBudget();
    }
}
