// The colonisation agent and its colonist plans on the row of six provinces: when a country
// looks for colonies at all, what each province weighs, which provinces count as near, and
// the reserve the colonist leaves on.
#include "aitest.h"

#include "ai/aicolonisationagent.h"
#include "ai/aisendcolonistplan.h"
#include "command/sendcolonistcommand.h"
#include "database/religion.h"
#include "database/religiondatabase.h"
#include "database/staticmodifierdatabase.h"
#include "map/continent.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
    constexpr int ENVOY_COLONIST = 0;

    // 1 Sweden's capital, 2 its colony of level 3, 3 and 4 empty land, 5 empty with a Swedish
    // colonist on the way once a test sends one, 6 Denmark's.
    class AIColonisation : public AITest::CAITest
    {
    protected:
        void SetUp() override
        {
            AITest::CAITest::SetUp();
            LoadReligions("christian = { catholic = { } } pagan = { animist = { annex = yes } }\n");
            // The countries after the religions, then the row.
            LoadCountries("SWE = { }\nDAN = { }\nPIR = { }\nNAT = { }\n");
            UseRow();
            // One continent: distances are the map's own.
            _pContinent = std::make_unique<CContinent>("europe");
            for (int i = 1; i <= 6; ++i)
                Province(i).SetContinent(_pContinent.get());
            GiveCity(1, "SWE", 50);
            Give(2, "SWE", 4);
            Province(2).SetCitySize(CFixedPoint(300), false, false);
            Province(3).SetBaseTax(CFixedPoint(6), false);
            Province(4).SetBaseTax(CFixedPoint(6), false);
            GiveCity(6, "DAN", 5);
            Province(1).AddCore(Tag("SWE"), false);
            CCountry& sweden = Country("SWE");
            sweden.SetCapital(1);
            sweden.SetReligion(GetReligionDatabase()->Find("catholic"));
            sweden.SetEnvoys(ENVOY_COLONIST, CFixedPoint(1));
            SetTreasury("SWE", CFixedPoint(100));
            // A direct tax of the capital's base tax: a tax factor of 1 and all of it direct.
            Modifiers("", 50);
        }

        // The base values and a direct tax of that much (the capital's base tax).
        void Modifiers(const std::string& sBaseValues, int iDirectTax)
        {
            ReleaseStaticModifierDatabase();
            GetStaticModifierDatabase()->Load(*Reader("static_modifiers.txt", "base_values = { " + sBaseValues
                                                                                  + " }\ncore = { local_tax_modifier = 1 "
                                                                                    "direct_tax_percentage = 1 }\n"));
            _bBaseValuesLoaded = true;
            Country("SWE").UpdateModifiers();
            Province(1).SetBaseTax(CFixedPoint(iDirectTax), false);
            for (int i = 1; i <= 6; ++i)
                Province(i).Recalculate();
        }

        CAIColonisationAgent& StartAgent()
        {
            CAIKing& king = SpawnKing();
            auto* pAgent = new CAIColonisationAgent(&king);
            pAgent->AttachToParent(&king);
            king.AddChild(pAgent);
            pAgent->SpawnChildren();
            return *pAgent;
        }

        std::unique_ptr<CContinent> _pContinent;

        static CAISendColonistPlan* OnlyPlan(const CAIObject& agent)
        {
            if (agent.GetChildren().GetCount() != 1)
                return nullptr;
            return dynamic_cast<CAISendColonistPlan*>(*agent.GetChildren().begin());
        }

        // What every colony target weighs before the ownership and neighbourhood factors.
        static float BaseValue(int iProvince)
        {
            const CCountry& sweden = Country("SWE");
            float fDistance = static_cast<float>(sweden.GetDistanceToProvince(Province(iProvince)).ToDouble());
            const float fValue = static_cast<float>(Province(iProvince).GetBaseTax().ToDouble()) / (fDistance * 0.01f)
                                 * static_cast<float>(sweden.GetColonistPlacementChance(Province(iProvince)).ToDouble());
            return std::max(fValue, 1.0f);
        }
    };
}

TEST_F(AIColonisation, ACountryColonisesWithAColonistOrAGrowingPoolAFaithThatDoesNotAnnexAndADirectTaxOfDefine19)
{
    const struct
    {
        const char* _pCase;
        int _iColonistThousandths;
        const char* _pBaseValues;
        int _iDirectTax;
        const char* _pReligion;
        bool _bColonises;
    } cases[] = {
        {"a colonist", 1000, "", 50, "catholic", true},
        {"half a colonist", 500, "", 50, "catholic", false},
        {"half a colonist and a growing pool", 500, "colonists = 1", 50, "catholic", true},
        {"a direct tax of 49", 1000, "", 49, "catholic", false},
        {"an annexing faith", 1000, "", 50, "animist", false},
    };
    for (const auto& test : cases)
    {
        Modifiers(test._pBaseValues, test._iDirectTax);
        Country("SWE").SetEnvoys(ENVOY_COLONIST, CFixedPoint::FromRaw(test._iColonistThousandths));
        Country("SWE").SetReligion(GetReligionDatabase()->Find(test._pReligion));
        EXPECT_EQ(CFixedPoint(test._iDirectTax), Country("SWE").GetDirectTaxIncome()) << test._pCase;
        EXPECT_EQ(test._bColonises, CAIColonisationAgent::MayColonise(Country("SWE"))) << test._pCase;
        CAIColonisationAgent& agent = StartAgent();
        CAISendColonistPlan* pPlan = OnlyPlan(agent);
        EXPECT_EQ(test._bColonises, pPlan != nullptr) << test._pCase;
        if (pPlan == nullptr)
            continue;
        // Without a whole colonist the plan waits.
        pPlan->TrySend();
        EXPECT_EQ(test._iColonistThousandths >= 1000 ? 1u : 0u, PostedOf<CSendColonistCommand>().size()) << test._pCase;
        Posted().DeleteAll();
    }
}

TEST_F(AIColonisation, AnOwnColonyWeighs5000TimesItsLevelPlusOneAndEmptyLandBesideOwnLand1000Times)
{
    CAIColonisationAgent& agent = StartAgent();
    ASSERT_EQ(3, Province(2).GetCitySizeLevel());
    // Rich and near enough that the tax and the distance count, not the least weight.
    ASSERT_GT(BaseValue(2), 1.0f);
    ASSERT_GT(BaseValue(3), 1.0f);
    EXPECT_FLOAT_EQ(BaseValue(2) * 5000.0f * 4.0f, agent.GetColonyTargetValue(Province(2)));
    EXPECT_FLOAT_EQ(BaseValue(3) * 1000.0f, agent.GetColonyTargetValue(Province(3)));
    // Not reachable, a city of its own, a province of another country's: no target.
    EXPECT_EQ(-1.0f, agent.GetColonyTargetValue(Province(4)));
    EXPECT_EQ(-1.0f, agent.GetColonyTargetValue(Province(1)));
    agent.CollectColonyTargets();
    std::vector<int> aiTargets;
    for (const CAIWeightedTargets::SEntry& entry : agent.GetTargets().GetEntries())
        aiTargets.push_back(entry._pProvince->GetId());
    EXPECT_EQ((std::vector<int>{2, 3}), aiTargets);

    // Land worth nothing still weighs 1 before its factor.
    Province(3).SetBaseTax(CFixedPoint(0), false);
    EXPECT_FLOAT_EQ(1000.0f, agent.GetColonyTargetValue(Province(3)));
    // A colony at the capital's own place is at no distance: its value stays finite.
    Province(1).SetCitySize(CFixedPoint(100), false, false);
    ASSERT_TRUE(Province(1).IsColony());
    ASSERT_EQ(0.0f, static_cast<float>(Country("SWE").GetDistanceToProvince(Province(1)).ToDouble()));
    const float fCapital = agent.GetColonyTargetValue(Province(1));
    EXPECT_TRUE(std::isfinite(fCapital));
    EXPECT_GT(fCapital, 5000.0f);
}

TEST_F(AIColonisation, AProvinceBesideOwnColonistsOnTheWayCountsAsNear)
{
    EXPECT_FALSE(CAIColonisationAgent::IsNearOwnLand(Country("SWE"), Province(4)));
    EXPECT_TRUE(CAIColonisationAgent::IsNearOwnLand(Country("SWE"), Province(3)));
    // Denmark's colonist on the way to 5 makes 4 near for Denmark, whose land is further
    // off, and not for Sweden.
    Country("DAN").SetCapital(6);
    Country("DAN").SetEnvoys(ENVOY_COLONIST, CFixedPoint(1));
    EXPECT_FALSE(CAIColonisationAgent::IsNearOwnLand(Country("DAN"), Province(4)));
    Country("DAN").SendColonist(Province(5));
    ASSERT_FALSE(Province(5).GetConstructions().IsEmpty());
    EXPECT_TRUE(CAIColonisationAgent::IsNearOwnLand(Country("DAN"), Province(4)));
    EXPECT_FALSE(CAIColonisationAgent::IsNearOwnLand(Country("SWE"), Province(4)));
}

TEST_F(AIColonisation, TheColonistLeavesOnAFiftiethOfItsCostInPeaceAndATenthAtWar)
{
    const struct
    {
        int _iCost;
        bool _bAtWar;
        int _iReserve;
    } cases[] = {{101, false, 2}, {101, true, 10}, {49, false, 0}, {150, true, 15}, {50, false, 1}};
    for (const auto& test : cases)
        EXPECT_EQ(test._iReserve, CAISendColonistPlan::GetReserve(test._iCost, test._bAtWar)) << test._iCost << " " << test._bAtWar;

    for (const bool bAtWar : {false, true})
    {
        if (bAtWar)
            StartWar("war", {"SWE"}, {"DAN"});
        CAIColonisationAgent& agent = StartAgent();
        CAISendColonistPlan* pPlan = OnlyPlan(agent);
        ASSERT_NE(nullptr, pPlan) << bAtWar;
        const int iReserve = CAISendColonistPlan::GetReserve(pPlan->GetColonistCost(), bAtWar);
        ASSERT_GT(iReserve, 0);
        SetTreasury("SWE", CFixedPoint(iReserve) - CFixedPoint::FromRaw(1));
        pPlan->TrySend();
        EXPECT_TRUE(PostedOf<CSendColonistCommand>().empty()) << bAtWar;
        SetTreasury("SWE", CFixedPoint(iReserve));
        pPlan->TrySend();
        ASSERT_EQ(1u, PostedOf<CSendColonistCommand>().size()) << bAtWar;
        EXPECT_EQ(pPlan->GetTarget()->GetId(), PostedOf<CSendColonistCommand>()[0]->GetLocation());
        EXPECT_TRUE(pPlan->IsShuttingDown());
        Posted().DeleteAll();
    }
}
