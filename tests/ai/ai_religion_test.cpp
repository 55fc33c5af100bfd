// The religion plan and its missionaries: the bribe budget, which cardinal is bribed, when a
// missionary plan starts and where it goes, the tolerances, the change of religion, and a
// missionary plan that gives up ending alone while the religion plan goes on.
#include "aitest.h"

#include "ai/aigenocideplan.h"
#include "ai/airandom.h"
#include "ai/airequest.h"
#include "ai/aisendmissionaryplan.h"
#include "command/bribecardinalcommand.h"
#include "command/changetolerancecommand.h"
#include "command/convertcommand.h"
#include "command/sendmissionarycommand.h"
#include "country/cardinal.h"
#include "country/papacy.h"
#include "database/governmentdatabase.h"
#include "database/religion.h"
#include "database/religiondatabase.h"
#include "foundation/random.h"

#include <string>
#include <vector>

namespace
{
    constexpr int ENVOY_MISSIONARY = 2;

    class AIReligion : public AITest::CAITest
    {
    protected:
        void SetUp() override
        {
            AITest::CAITest::SetUp();
            LoadReligions("christian = { catholic = { papacy = yes stability_investment = 1.6 allowed_conversion = { orthodox } }\n"
                          "orthodox = { stability_investment = 2 allowed_conversion = { catholic } } }\npagan = { animist = { } }\n");
            // The countries after the religions: each counts its provinces by religion.
            MakeWorld("SWE = { }\nDAN = { }\nPIR = { }\nNAT = { }\n", 5);
            for (int i = 1; i <= 3; ++i)
                GiveCity(i, "SWE", 5);
            GiveCity(4, "DAN", 5);
            for (int i = 1; i <= 4; ++i)
                Province(i).SetReligion(Religion("catholic"), false);
            Country("SWE").SetReligion(Religion("catholic"));
            Country("DAN").SetReligion(Religion("catholic"));
            Country("SWE").SetCapital(1);
        }

        void TearDown() override
        {
            GetGameState().GetPapacy().Clear();
            AITest::CAITest::TearDown();
            if (_bGovernments)
                ReleaseGovernmentDatabase();
        }

        static CReligion* Religion(const char* pTag) { return GetReligionDatabase()->Find(pTag); }

        // The country's base values, taken at once.
        void BaseValues(const std::string& sValues)
        {
            LoadBaseValues(sValues);
            for (const char* pTag : {"SWE", "DAN"})
                Country(pTag).UpdateModifiers();
        }

        // A cardinal of the controller seated in the province; the papacy owns him.
        static CCardinal& AddCardinal(const char* pController, int iProvince)
        {
            CCardinal* pCardinal = new CCardinal;
            pCardinal->AssignNewId();
            pCardinal->SetLocation(iProvince);
            pCardinal->SetController(Tag(pController));
            const_cast<CList<CCardinal*>&>(GetGameState().GetPapacy().GetCardinals()).AddTail(pCardinal);
            return *pCardinal;
        }

        // The religion plan under a King of no other children; with a seed, the computer
        // players' generator starts from it just before.
        CAIGenocidePlan& StartReligionPlan(std::uint32_t iSeed = 0)
        {
            CAIKing& king = SpawnKing();
            if (iSeed != 0)
                SeedAIRandom(iSeed);
            auto* pPlan = new CAIGenocidePlan(&king);
            pPlan->AttachToParent(&king);
            king.AddChild(pPlan);
            pPlan->SpawnChildren();
            return *pPlan;
        }

        static CAISendMissionaryPlan* MissionaryPlan(const CAIGenocidePlan& plan)
        {
            if (plan.GetChildren().GetCount() != 1)
                return nullptr;
            return dynamic_cast<CAISendMissionaryPlan*>(*plan.GetChildren().begin());
        }

        bool _bGovernments = false;
    };

    CCountryTag Sweden()
    {
        return GetCountryDatabase()->FindTag("SWE");
    }

    // The change count read into the cardinal: his chance falls by one per change.
    void SetChanges(CCardinal& cardinal, int iChanges)
    {
        CByteBuffer buffer;
        const std::string sText = "badboy = " + std::to_string(iChanges) + "\n";
        buffer.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
        CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_)), CString("cardinal"));
        reader.ReadObject(cardinal);
    }

    // As many changes as bring Sweden's bribe chance down to the given one.
    CCardinal& WithChance(CCardinal& cardinal, int iChance)
    {
        for (int iChanges = 0; iChanges <= 200 && cardinal.GetBribeChance(Sweden()) > iChance; ++iChanges)
            SetChanges(cardinal, iChanges);
        EXPECT_EQ(iChance, cardinal.GetBribeChance(Sweden()));
        return cardinal;
    }

    float CostFor(const CCardinal& cardinal)
    {
        return static_cast<float>(cardinal.GetBribeCost(Sweden()).ToDouble());
    }
}

TEST_F(AIReligion, TheBudgetIsAskedOnlyWithAPapalReligionForTheDearestCardinalOfAChanceFrom33)
{
    BaseValues("missionaries = 4");
    EXPECT_FLOAT_EQ(1.0f, CAIGenocidePlan::GetWantedBribeBudget(Country("SWE")));
    CCardinal& low = WithChance(AddCardinal("DAN", 4), 32);
    EXPECT_FLOAT_EQ(1.0f, CAIGenocidePlan::GetWantedBribeBudget(Country("SWE")));
    CCardinal& high = WithChance(AddCardinal("DAN", 4), 33);
    const float fWanted = 1.0f + CostFor(high);
    EXPECT_FLOAT_EQ(fWanted, CAIGenocidePlan::GetWantedBribeBudget(Country("SWE")));
    // Sweden's own cardinal is not bribed, however dear.
    SetChanges(low, 0);
    low.SetController(Tag("SWE"));
    EXPECT_FLOAT_EQ(fWanted, CAIGenocidePlan::GetWantedBribeBudget(Country("SWE")));
    // The chances it asked, which the bribe of the same think reads: each cardinal's, in the
    // list's order, and 0 for Sweden's own.
    std::vector<int> aiChances;
    EXPECT_FLOAT_EQ(fWanted, CAIGenocidePlan::GetWantedBribeBudget(Country("SWE"), aiChances));
    EXPECT_EQ((std::vector<int>{0, high.GetBribeChance(Sweden())}), aiChances);

    CAIGenocidePlan& plan = StartReligionPlan();
    ASSERT_NE(nullptr, plan.RequestLink(CAIKing::_REQUEST_MONEY_));
    EXPECT_FLOAT_EQ(fWanted, plan.RequestLink(CAIKing::_REQUEST_MONEY_)->GetWeight());
    EXPECT_EQ(CAIGenocidePlan::PRIORITY, plan.GetWeight());

    // Without a papal state religion nothing is wanted and nothing bribed.
    Country("SWE").SetReligion(Religion("orthodox"));
    EXPECT_FLOAT_EQ(0.0f, CAIGenocidePlan::GetWantedBribeBudget(Country("SWE")));
    plan.AddMoney(1000.0f);
    plan.BribeCardinal();
    EXPECT_TRUE(PostedOf<CBribeCardinalCommand>().empty());
}

TEST_F(AIReligion, ACardinalIsBribedOnlyBelowTheBudgetAndOneInAnOwnProvinceCountsTwice)
{
    BaseValues("missionaries = 4");
    CCardinal& abroad = WithChance(AddCardinal("DAN", 4), 40);
    CAIGenocidePlan& plan = StartReligionPlan();
    const float fCost = CostFor(abroad);
    const float fBudget = plan.GetBudget();
    // A budget of exactly the cost bribes nobody; a ducat more does.
    plan.AddMoney(fCost - fBudget);
    plan.BribeCardinal();
    EXPECT_TRUE(PostedOf<CBribeCardinalCommand>().empty());
    plan.AddMoney(1.0f);
    plan.BribeCardinal();
    ASSERT_EQ(1u, PostedOf<CBribeCardinalCommand>().size());
    EXPECT_EQ(abroad.GetId(), PostedOf<CBribeCardinalCommand>()[0]->GetCardinal().GetId());

    // A cardinal seated in Sweden at a lower chance per cost, but counted twice, wins.
    Posted().DeleteAll();
    CCardinal& home = WithChance(AddCardinal("DAN", 2), 50);
    ASSERT_LT(50.0f / CostFor(home), 40.0f / fCost);
    ASSERT_GT(2.0f * 50.0f / CostFor(home), 40.0f / fCost);
    plan.AddMoney(100.0f);
    plan.BribeCardinal();
    ASSERT_EQ(1u, PostedOf<CBribeCardinalCommand>().size());
    EXPECT_EQ(home.GetId(), PostedOf<CBribeCardinalCommand>()[0]->GetCardinal().GetId());

    // Without a missionaries modifier only the cardinal at home is weighed; at war nobody.
    Posted().DeleteAll();
    EXPECT_GT(plan.GetBribeScore(Country("SWE"), abroad), 0.0f);
    BaseValues("");
    EXPECT_EQ(-100.0f, plan.GetBribeScore(Country("SWE"), abroad));
    EXPECT_GT(plan.GetBribeScore(Country("SWE"), home), 0.0f);
    StartWar("war", {"SWE"}, {"PIR"});
    plan.BribeCardinal();
    EXPECT_TRUE(PostedOf<CBribeCardinalCommand>().empty());
}

TEST_F(AIReligion, AMissionaryPlanStartsFromAQuarterOfAMissionaryOrAGrowingPool)
{
    Province(2).SetReligion(Religion("orthodox"), false);
    const struct
    {
        int _iThousandths;
        bool _bModifier;
        bool _bStarted;
    } cases[] = {{200, false, false}, {250, false, true}, {200, true, true}, {0, true, true}};
    for (const auto& test : cases)
    {
        BaseValues(test._bModifier ? "missionaries = 0.5" : "");
        Country("SWE").SetEnvoys(ENVOY_MISSIONARY, CFixedPoint::FromRaw(test._iThousandths));
        CAIGenocidePlan& plan = StartReligionPlan();
        CAISendMissionaryPlan* pMission = MissionaryPlan(plan);
        EXPECT_EQ(test._bStarted, pMission != nullptr) << test._iThousandths << " " << test._bModifier;
        if (pMission == nullptr)
            continue;
        EXPECT_EQ(&Province(2), pMission->GetTarget());
        // It asks for the mission's cost plus one at once.
        EXPECT_EQ(static_cast<float>(pMission->GetMissionCost()), pMission->GetWantedBudget());
        ASSERT_NE(nullptr, pMission->RequestLink(CAIKing::_REQUEST_MONEY_));
        EXPECT_FLOAT_EQ(pMission->GetWantedBudget(), pMission->RequestLink(CAIKing::_REQUEST_MONEY_)->GetWeight());
    }
}

TEST_F(AIReligion, TargetsWeighChanceTimesTaxPerCostPlusOneAndTheDrawFollowsTheWeights)
{
    BaseValues("missionaries = 0.5");
    // Chance 0.01, cost 100: a tax of 20000 weighs 3, a tax of 0 weighs 1.
    for (int i : {2, 3})
        Province(i).SetReligion(Religion("orthodox"), false);
    Province(2).SetBaseTax(CFixedPoint(20000), false);
    Province(3).SetBaseTax(CFixedPoint(0), false);
    for (int r = 0; r < 4; ++r)
    {
        std::uint32_t iSeed = 1;
        for (;; ++iSeed)
        {
            CRandom probe;
            probe.Seed(iSeed);
            if (probe.Next() % 4 == r)
                break;
        }
        CAIGenocidePlan& plan = StartReligionPlan(iSeed);
        ASSERT_EQ(2u, plan.GetTargets().GetEntries().size());
        EXPECT_EQ(3, plan.GetTargets().GetEntries()[0]._iWeight);
        EXPECT_EQ(1, plan.GetTargets().GetEntries()[1]._iWeight);
        ASSERT_NE(nullptr, MissionaryPlan(plan));
        EXPECT_EQ(r < 3 ? 2 : 3, MissionaryPlan(plan)->GetTarget()->GetId()) << "r = " << r;
    }

    // No province of another faith that is a colony or held by another is a target.
    Province(2).SetCitySize(CFixedPoint(500), false, false);
    Province(3).SetController(Tag("DAN"), GetGameState().GetDate(), false);
    CAIGenocidePlan& none = StartReligionPlan();
    EXPECT_LT(none.GetMissionaryTargetValue(Province(2)), 0.0f);
    EXPECT_LT(none.GetMissionaryTargetValue(Province(3)), 0.0f);
    EXPECT_TRUE(none.GetTargets().GetEntries().empty());
    EXPECT_TRUE(none.GetChildren().IsEmpty());

    // A free mission weighs the most a target can.
    Province(2).SetCitySize(CFixedPoint(5000), false, false);
    BaseValues("missionaries = 0.5 missionary_cost = -1");
    CAIGenocidePlan& free = StartReligionPlan();
    ASSERT_EQ(1u, free.GetTargets().GetEntries().size());
    EXPECT_EQ(CAIWeightedTargets::MAX_WEIGHT, free.GetTargets().GetEntries()[0]._iWeight);
}

TEST_F(AIReligion, TolerancesAreFivePlusForTheProvincesReligionsAndMinusElseAndMatchingOnesPostNothing)
{
    Province(2).SetReligion(Religion("orthodox"), false);
    Country("SWE").UpdateStatistics();
    CAIGenocidePlan& plan = StartReligionPlan();
    plan.UpdateTolerance();
    const std::vector<const CChangeToleranceCommand*> apChanges = PostedOf<CChangeToleranceCommand>();
    ASSERT_EQ(1u, apChanges.size());
    // In the religion database's order: the null religion (no province holds none), catholic,
    // orthodox, animist.
    EXPECT_EQ((std::vector<CFixedPoint>{CFixedPoint(-5), CFixedPoint(5), CFixedPoint(5), CFixedPoint(-5)}), apChanges[0]->GetData());

    // Whole parts that match already: nothing to post.
    Posted().DeleteAll();
    Country("SWE").GetToleranceList() = {CFixedPoint::FromRaw(-5300), CFixedPoint::FromRaw(5400), CFixedPoint::FromRaw(5900),
                                         CFixedPoint::FromRaw(-5200)};
    plan.UpdateTolerance();
    EXPECT_TRUE(PostedOf<CChangeToleranceCommand>().empty());
    for (const std::size_t iReligion : {std::size_t{0}, std::size_t{3}})
    {
        Posted().DeleteAll();
        const CFixedPoint fKept = Country("SWE").GetToleranceList()[iReligion];
        Country("SWE").GetToleranceList()[iReligion] = CFixedPoint::FromRaw(-4900);
        plan.UpdateTolerance();
        EXPECT_EQ(1u, PostedOf<CChangeToleranceCommand>().size()) << iReligion;
        Country("SWE").GetToleranceList()[iReligion] = fKept;
    }
}

TEST_F(AIReligion, TheStateReligionChangesOnlyForMoreThanATenthMoreAndNeverUnderAReligiousGovernment)
{
    // Orthodox Sweden with an orthodox capital. Each faith is worth its modifiers (2 for the
    // orthodox, 1.6 for the catholic) by its share of the provinces, the capital's twice, and
    // the papacy 10 more for each cardinal Sweden controls.
    Country("SWE").SetReligion(Religion("orthodox"));
    GiveCity(4, "SWE", 5);
    enum ERegime
    {
        LESS,
        WITHIN_A_TENTH,
        MORE
    };
    const struct
    {
        const char* _pCase;
        const char* _apReligions[4];    // provinces 1 to 4
        bool _bCardinal;
        bool _bReligious;
        ERegime _eRegime;
        bool _bConverts;
    } cases[] = {
        {"less worth", {"orthodox", "orthodox", "catholic", "catholic"}, false, false, LESS, false},
        {"within a tenth", {"orthodox", "catholic", "catholic", "catholic"}, false, false, WITHIN_A_TENTH, false},
        {"far more worth", {"orthodox", "catholic", "catholic", "catholic"}, true, false, MORE, true},
        {"a religious government", {"orthodox", "catholic", "catholic", "catholic"}, true, true, MORE, false},
    };
    for (const auto& test : cases)
    {
        Posted().DeleteAll();
        for (int i = 0; i < 4; ++i)
            Province(i + 1).SetReligion(Religion(test._apReligions[i]), false);
        if (test._bCardinal && GetGameState().GetPapacy().GetCardinals().IsEmpty())
            AddCardinal("SWE", 4);
        if (test._bReligious)
        {
            GetGovernmentDatabase()->Load(*Reader("governments.txt", "theocracy = { religion = yes }\n"));
            _bGovernments = true;
            Country("SWE").SetGovernment(GetGovernmentDatabase()->Find("theocracy"));
        }
        Country("SWE").UpdateStatistics();
        const float fCurrent = static_cast<float>(Religion("orthodox")->GetAiValue(Country("SWE")).ToDouble());
        const float fCatholic = static_cast<float>(Religion("catholic")->GetAiValue(Country("SWE")).ToDouble());
        ASSERT_GT(fCurrent, 0.0f) << test._pCase;
        const ERegime eRegime = fCatholic <= fCurrent ? LESS : fCatholic <= fCurrent * 1.1f ? WITHIN_A_TENTH : MORE;
        ASSERT_EQ(test._eRegime, eRegime) << test._pCase << ": " << fCatholic << " against " << fCurrent;
        CAIGenocidePlan& plan = StartReligionPlan();
        plan.ConsiderConversion();
        const std::vector<const CConvertCommand*> apConverts = PostedOf<CConvertCommand>();
        EXPECT_EQ(test._bConverts ? 1u : 0u, apConverts.size()) << test._pCase;
        if (!apConverts.empty())
            EXPECT_EQ(Religion("catholic"), apConverts[0]->GetReligion());
    }
}

TEST_F(AIReligion, AMissionGoesOnceTheKingHasPaidItsCost)
{
    Province(2).SetReligion(Religion("orthodox"), false);
    Country("SWE").SetEnvoys(ENVOY_MISSIONARY, CFixedPoint(1));
    SetTreasury("SWE", CFixedPoint(500));
    CAIGenocidePlan& plan = StartReligionPlan();
    CAISendMissionaryPlan* pMission = MissionaryPlan(plan);
    ASSERT_NE(nullptr, pMission);
    const int iCost = pMission->GetMissionCost();
    ASSERT_EQ(101, iCost);
    for (int i = 0; i < CAIKing::_REQUEST_CATEGORY_COUNT_; ++i)
        _pKing->ProcessRequests(i);
    const std::vector<const CSendMissionaryCommand*> apSent = PostedOf<CSendMissionaryCommand>();
    ASSERT_EQ(1u, apSent.size());
    EXPECT_EQ(2, apSent[0]->GetLocation());
    EXPECT_TRUE(plan.GetChildren().IsEmpty());
    EXPECT_TRUE(plan.IsActive());
    // The mission's cost stays out of the pool till the treasury pays it; the spare ducat is back.
    auto held = [this]()
    {
        float fHeld = _pKing->GetMoney();
        for (CAIObject* pHolder : _pKing->GetHolders(CAIKing::_REQUEST_MONEY_))
            fHeld += pHolder->GetMoney();
        return fHeld;
    };
    EXPECT_FLOAT_EQ(100.0f, _pKing->GetCommittedMoney());
    EXPECT_FLOAT_EQ(400.0f, held());
    _pKing->OnTreasuryChanged(-100.0f);
    EXPECT_FLOAT_EQ(0.0f, _pKing->GetCommittedMoney());
    EXPECT_FLOAT_EQ(400.0f, held());
}

TEST_F(AIReligion, AMissionToAProvinceThatChangedHandsGivesUpAloneItsMoneyGoesToTheKingAndTheReligionPlanGoesOn)
{
    Province(2).SetReligion(Religion("orthodox"), false);
    Country("SWE").SetEnvoys(ENVOY_MISSIONARY, CFixedPoint(1));
    SetTreasury("SWE", CFixedPoint(500));
    CAIKing& king = SpawnKing("SWE", true);
    CAIGenocidePlan* pReligion = king.GetReligionPlan();
    ASSERT_NE(nullptr, pReligion);
    CAISendMissionaryPlan* pMission = MissionaryPlan(*pReligion);
    ASSERT_NE(nullptr, pMission);
    ASSERT_EQ(&Province(2), pMission->GetTarget());

    // Denmark takes the province before the money comes; the King's market then pays.
    Give(2, "DAN", 5);
    const float fTreasury = 500.0f;
    for (int i = 0; i < CAIKing::_REQUEST_CATEGORY_COUNT_; ++i)
        king.ProcessRequests(i);
    EXPECT_TRUE(PostedOf<CSendMissionaryCommand>().empty());
    ASSERT_EQ(pReligion, king.GetReligionPlan());
    EXPECT_TRUE(pReligion->IsActive());
    EXPECT_TRUE(pReligion->GetChildren().IsEmpty());
    // Every ducat is the King's or another holder's again.
    float fHeld = king.GetMoney();
    for (CAIObject* pHolder : king.GetHolders(CAIKing::_REQUEST_MONEY_))
        fHeld += pHolder->GetMoney();
    EXPECT_FLOAT_EQ(fTreasury, fHeld);

    // The next province of another faith gets the next missionary plan.
    Province(3).SetReligion(Religion("orthodox"), false);
    pReligion->Think();
    CAISendMissionaryPlan* pNext = MissionaryPlan(*pReligion);
    ASSERT_NE(nullptr, pNext);
    EXPECT_EQ(&Province(3), pNext->GetTarget());
    king.Think();
    king.DailyUpdate();
    EXPECT_EQ(pReligion, king.GetReligionPlan());
}

TEST_F(AIReligion, AMissionGivingUpInTheReligionPlansStepLeavesThePlanToRunItsStep)
{
    Province(2).SetReligion(Religion("orthodox"), false);
    Country("SWE").UpdateStatistics();
    SetTreasury("SWE", CFixedPoint(500));
    // Half a missionary: the plan starts and its money comes, but it waits for a whole one.
    Country("SWE").SetEnvoys(ENVOY_MISSIONARY, CFixedPoint::FromRaw(500));
    CAIGenocidePlan& plan = StartReligionPlan();
    CAISendMissionaryPlan* pMission = MissionaryPlan(plan);
    ASSERT_NE(nullptr, pMission);
    for (int i = 0; i < CAIKing::_REQUEST_CATEGORY_COUNT_; ++i)
        _pKing->ProcessRequests(i);
    ASSERT_FLOAT_EQ(static_cast<float>(pMission->GetMissionCost()), pMission->GetMoney());
    ASSERT_TRUE(PostedOf<CSendMissionaryCommand>().empty());

    // Denmark takes the province; the step's push finds the mission impossible.
    Give(2, "DAN", 5);
    Country("SWE").SetEnvoys(ENVOY_MISSIONARY, CFixedPoint(1));
    Posted().DeleteAll();
    plan.Think();
    EXPECT_TRUE(plan.IsActive());
    EXPECT_TRUE(plan.GetChildren().IsEmpty());
    EXPECT_TRUE(PostedOf<CSendMissionaryCommand>().empty());
    // The rest of the step ran: the tolerances were set.
    EXPECT_EQ(1u, PostedOf<CChangeToleranceCommand>().size());
    _pKing->Think();
    bool bKept = false;
    for (CAIObject* pChild : _pKing->GetChildren())
        bKept = bKept || pChild == &plan;
    EXPECT_TRUE(bKept);
}
