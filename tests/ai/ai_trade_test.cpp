// The trade agent and its merchant plans: when a country trades at all, the three passes over
// the centres of trade, what a centre weighs, and the treasury a merchant leaves on.
#include "aitest.h"

#include "ai/aisendmerchantplan.h"
#include "ai/aitradeagent.h"
#include "command/sendmerchantcommand.h"
#include "database/religiondatabase.h"
#include "database/tradegoods.h"
#include "database/tradegoodsdatabase.h"
#include "province/centeroftrade.h"
#include "province/cotmanager.h"

#include <string>
#include <vector>

namespace
{
    // The merchants' index among a country's envoy pools, as SetEnvoys takes it.
    constexpr int ENVOY_MERCHANT = 1;

    // Sweden's capital 1; Denmark's cities 2 and 3; 4 Sweden's too. All catholic, all known.
    class AITrade : public AITest::CAITest
    {
    protected:
        // Religions and goods are loaded first, because the steps after MakeWorld look them up by
        // name to hand them to countries and provinces.
        void SetUp() override
        {
            AITest::CAITest::SetUp();
            LoadReligions("christian = { catholic = { } } muslim = { sunni = { } }\n");
            GetTradeGoodsDatabase()->Load(*Reader("tradegoods.txt", "wine = { base_price = 400 }\nfish = { base_price = 200 }\ngrain = { base_price = 50 }\n"));
            MakeWorld("SWE = { }\nDAN = { }\nPIR = { }\nNAT = { }\n", 5);
            GiveCity(1, "SWE", 5);
            GiveCity(2, "DAN", 5);
            GiveCity(3, "DAN", 5);
            GiveCity(4, "SWE", 5);
            for (int i = 1; i <= 4; ++i)
            {
                Province(i).SetDiscoveredBy(Tag("SWE"), true);
                // Wine everywhere makes the centres equal in goods, so a weight differs by goods
                // only where a test changes them.
                Province(i).SetTradeGoods(GetTradeGoodsDatabase()->Find("wine"), false);
            }
            for (const char* pTag : {"SWE", "DAN"})
                Country(pTag).SetReligion(GetReligionDatabase()->Find("catholic"));
            Country("SWE").SetCapital(1);
            // One whole merchant is enough to trade without any growth of the pool; tests that
            // need less set their own number.
            Country("SWE").SetEnvoys(ENVOY_MERCHANT, CFixedPoint(1));
            // Only Sweden gets the technology. The first test relies on Denmark being without it.
            EnableTechnology("SWE", "merchants = yes");
        }

        void TearDown() override
        {
            // The centres are cleared while the base fixture's world still stands. The goods are
            // released only after the base has torn down, since the provinces were given pointers
            // to them.
            GetGameState().GetCotManager().Clear();
            AITest::CAITest::TearDown();
            ReleaseTradeGoodsDatabase();
        }

        // A centre seated in the province, the level of the tag's merchants set there.
        static CCenterOfTrade& Centre(int iSeat, const char* pTag = nullptr, int iLevel = 0)
        {
            // An existing centre is reused, so a second call for the same seat changes the tag's
            // level there instead of creating another centre.
            CCotManager& manager = GetGameState().GetCotManager();
            CCenterOfTrade* pCentre = manager.FindCenter(Province(iSeat));
            if (pCentre == nullptr)
                pCentre = manager.CreateCenter(Province(iSeat), false);
            if (pTag != nullptr)
                pCentre->GetMerchants(Tag(pTag))->SetLevel(iLevel);
            // Recalculated after the merchants' level is set, so that the centre's own level takes
            // the change into account.
            pCentre->RecalcLevel();
            return *pCentre;
        }

        // Each call spawns a King and puts a new agent under him. SpawnChildren comes last, once
        // the agent is attached, and may already start a merchant plan, so whatever decides that
        // must be set before the call.
        CAITradeAgent& StartAgent()
        {
            CAIKing& king = SpawnKing();
            auto* pAgent = new CAITradeAgent(&king);
            pAgent->AttachToParent(&king);
            king.AddChild(pAgent);
            pAgent->SpawnChildren();
            return *pAgent;
        }

        // The provinces' ids in the order of the entries, so a comparison checks the order of the
        // targets as well as the choice.
        static std::vector<int> Seats(const CAITradeAgent& agent)
        {
            std::vector<int> aiSeats;
            for (const CAIWeightedTargets::SEntry& entry : agent.GetTargets().GetEntries())
                aiSeats.push_back(entry._pProvince->GetId());
            return aiSeats;
        }

        // Sweden's cost of a merchant to the centre in this province. The province must have a
        // centre, as the pointer is dereferenced unchecked.
        static float Cost(int iSeat)
        {
            return static_cast<float>(Country("SWE").GetMerchantCost(*Province(iSeat).GetCenterOfTrade()).ToDouble());
        }
    };
}

TEST_F(AITrade, ACountryTradesWithAWholeMerchantOrAGrowingPoolAndATechnologyThatAllowsMerchants)
{
    // A centre to send to, so that an agent without a plan can only mean that the country does not
    // trade.
    Centre(2);
    // Denmark's technology allows no merchants.
    Country("DAN").SetEnvoys(ENVOY_MERCHANT, CFixedPoint(5));
    EXPECT_FALSE(CAITradeAgent::MayTrade(Country("DAN")));
    const struct
    {
        // Raw units are thousandths: 1000 is one whole merchant, 900 is short of one and trades
        // only when the modifier makes the pool grow.
        int _iThousandths;
        const char* _pBaseValues;
        bool _bTrades;
    } cases[] = {{1000, "", true}, {900, "", false}, {900, "merchants = 1", true}};
    for (const auto& test : cases)
    {
        LoadBaseValues(test._pBaseValues);
        Country("SWE").UpdateModifiers();
        Country("SWE").SetEnvoys(ENVOY_MERCHANT, CFixedPoint::FromRaw(test._iThousandths));
        EXPECT_EQ(test._bTrades, CAITradeAgent::MayTrade(Country("SWE"))) << test._iThousandths << " " << test._pBaseValues;
        CAITradeAgent& agent = StartAgent();
        EXPECT_EQ(test._bTrades ? 1 : 0, agent.GetChildren().GetCount()) << test._iThousandths;
        // Without a whole merchant the plan waits, however rich the country.
        SetTreasury("SWE", CFixedPoint(1000));
        auto* pPlan = agent.GetChildren().IsEmpty() ? nullptr : dynamic_cast<CAISendMerchantPlan*>(*agent.GetChildren().begin());
        if (pPlan != nullptr)
            pPlan->TrySend();
        // Only the first case sends. The third, 900 with a growing pool, has a plan too, but
        // TrySend posts nothing without a whole merchant.
        EXPECT_EQ(test._iThousandths >= 1000 && test._bTrades ? 1u : 0u, PostedOf<CSendMerchantCommand>().size());
        Posted().DeleteAll();
    }
}

TEST_F(AITrade, CentresWithRoomComeFirstThenAllCentresThenTheCapitalsOwn)
{
    // With the built-in 20 places, room means a level below 19.
    Centre(2, "DAN", 18);
    // 19 is not below 19, so this centre fails the first pass while the one at 18 passes, and the
    // second pass is not needed.
    Centre(3, "DAN", 19);
    CAITradeAgent& agent = StartAgent();
    agent.CollectTradeTargets();
    EXPECT_EQ((std::vector<int>{2}), Seats(agent));
    // Now neither centre has room, the first pass finds nothing and the second takes both. The
    // result is 2, 3 and not 2, 2, 3, so collecting replaces the earlier targets.
    Centre(2, "DAN", 19);
    agent.CollectTradeTargets();
    EXPECT_EQ((std::vector<int>{2, 3}), Seats(agent));

    // No centre is a target (Sweden knows none of them and has one merchant short of a
    // monopoly at home): the capital's own centre, weighing 1.
    Province(2).SetDiscoveredBy(Tag("SWE"), false);
    Province(3).SetDiscoveredBy(Tag("SWE"), false);
    Centre(1, "SWE", 5);
    // Confirms that the home centre is barred as an ordinary target, so its entry below can only
    // come from the last pass.
    EXPECT_FALSE(Country("SWE").CanTradeInCenter(Province(1)));
    agent.CollectTradeTargets();
    ASSERT_EQ((std::vector<int>{1}), Seats(agent));
    EXPECT_EQ(1, agent.GetTargets().GetTotal());
}

TEST_F(AITrade, ACentreWithoutValueWeighsItsGoodsPriceAndOneOfAnotherFaithGroupHalf)
{
    Centre(2);
    Centre(3);
    Province(3).SetTradeGoods(GetTradeGoodsDatabase()->Find("fish"), false);
    // With a value of 0 the weight rests on the goods' price, which is what the ratio below
    // compares.
    ASSERT_EQ(CFixedPoint(0), Province(2).GetCenterOfTrade()->GetValue());
    CAITradeAgent& agent = StartAgent();
    const float fWine = agent.GetTradeTargetValue(Province(2));
    const float fFish = agent.GetTradeTargetValue(Province(3));
    // A weight raised to the least one would distort the ratio, so the cheaper centre has to lie
    // above it.
    ASSERT_GT(fFish, 1.0f) << "above the least weight";
    // The ratio uses current prices, not the base prices loaded. At the base prices it would be
    // 400 / 200 = 2.
    const float fPrices = static_cast<float>(GetTradeGoodsDatabase()->Find("wine")->GetPrice().ToDouble()
                                             / GetTradeGoodsDatabase()->Find("fish")->GetPrice().ToDouble());
    EXPECT_FLOAT_EQ(fPrices, fWine / fFish);
    // The owner's religion is changed, not the province's: Denmark turns from the Christian group
    // to the Muslim one while Sweden stays catholic.
    Country("DAN").SetReligion(GetReligionDatabase()->Find("sunni"));
    EXPECT_FLOAT_EQ(fWine * 0.5f, agent.GetTradeTargetValue(Province(2)));
}

TEST_F(AITrade, AnOwnCentreWeighs500TimesAsMuchUpTo10000)
{
    Centre(4);
    CAITradeAgent& agent = StartAgent();
    // With wine the own centre reaches the cap, which hides the factor of 500. The cheaper grain
    // below brings it under the cap.
    EXPECT_EQ(10000.0f, agent.GetTradeTargetValue(Province(4)));
    // A poorer centre, first Denmark's: as Sweden's it weighs 500 times as much for the
    // merchant's cost at home (here made as dear as abroad).
    Province(4).SetTradeGoods(GetTradeGoodsDatabase()->Find("grain"), false);
    Give(4, "DAN", 5);
    // Weight and cost are both taken while Denmark holds the province, because giving it back to
    // Sweden changes them.
    const float fForeign = agent.GetTradeTargetValue(Province(4));
    const float fForeignCost = Cost(4);
    ASSERT_GT(fForeign, 1.0f);
    // Guards the comparison: the foreign weight must be below 20, or 500 times as much would meet
    // the cap of 10000.
    ASSERT_LT(fForeign * 500.0f, 10000.0f);
    Give(4, "SWE", 5);
    LoadBaseValues("merchant_cost = 0.25");
    Country("SWE").UpdateModifiers();
    // The costs must match, or the ratio of the weights would mix the difference in cost with the
    // factor of 500.
    ASSERT_FLOAT_EQ(fForeignCost, Cost(4));
    EXPECT_FLOAT_EQ(fForeign * 500.0f, agent.GetTradeTargetValue(Province(4)));
}

TEST_F(AITrade, AMerchantCosting30LeavesOnlyWhenTheTreasuryHolds31)
{
    LoadBaseValues("merchant_cost = 2");
    Country("SWE").UpdateModifiers();
    Centre(1);
    CAITradeAgent& agent = StartAgent();
    ASSERT_EQ(1, agent.GetChildren().GetCount());
    auto* pPlan = dynamic_cast<CAISendMerchantPlan*>(*agent.GetChildren().begin());
    ASSERT_NE(nullptr, pPlan);
    ASSERT_FLOAT_EQ(30.0f, Cost(1));
    // The plan asks for one ducat more than the merchant's cost: 30 + 1 = 31.
    EXPECT_EQ(31, pPlan->GetMerchantCost());
    // 30 would pay for the merchant but not for the extra ducat, so nothing is posted. The plan
    // survives the failed attempt and is tried again with 31.
    SetTreasury("SWE", CFixedPoint(30));
    pPlan->TrySend();
    EXPECT_TRUE(PostedOf<CSendMerchantCommand>().empty());
    SetTreasury("SWE", CFixedPoint(31));
    pPlan->TrySend();
    ASSERT_EQ(1u, PostedOf<CSendMerchantCommand>().size());
    EXPECT_EQ(1, PostedOf<CSendMerchantCommand>()[0]->GetLocation());
    // A plan sends one merchant and then ends.
    EXPECT_TRUE(pPlan->IsShuttingDown());
}
