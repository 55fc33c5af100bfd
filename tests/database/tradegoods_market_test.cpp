/*
 * Checks how trade goods are read from script text and how their supply, demand and price follow
 * from production, buildings and wars. The fixture loads two buildings first, since a good may
 * name a building as a demand key and a building may name the goods it makes; each test then loads
 * its goods through LoadGoods. Market figures are fixed-point numbers in thousandths, so the
 * expected raw values also pin where a product is cut off.
 */
#include "db2testsupport.h"

#include "database/building.h"
#include "database/buildingdatabase.h"
#include "database/tradegoods.h"
#include "database/tradegoodsdatabase.h"

namespace
{
    class TradeGoodsMarket : public CDb2Test
    {
    protected:
        void SetUp() override
        {
            CDb2Test::SetUp();
            SetModifierKindsComplete();
            ScriptTest::CMemoryReader buildings("workshop = { }\nmill = { onmap = yes manufactory = { grain cloth grain nothing } }\n",
                                                false, "buildings.txt");
            // The mill names grain and cloth before any good is loaded, so the names can be
            // resolved only when a test loads its goods.
            GetBuildingDatabase()->Load(buildings.Get());
        }

        void LoadGoods(const std::string& sText)
        {
            ScriptTest::CMemoryReader reader(sText, false, "tradegoods.txt");
            GetTradeGoodsDatabase()->Load(reader.Get());
        }
    };
}

TEST_F(TradeGoodsMarket, KeysDefaultsAndTheNullGood)
{
    // workshop counts as a demand key because SetUp has read a building of that tag; bogus matches
    // nothing and is logged once.
    LoadGoods("grain = { base_price = 2 }\ncloth = { min_demand = 0.2 max_demand = 3 war = 0.05 goldtype = yes "
              "plantation = no color = { 255 0 0 } workshop = 0.1 bogus = 4 }\n");
    CTradeGoodsDatabase* pDatabase = GetTradeGoodsDatabase();
    // Two goods are written and the null good at index 0 makes three, so grain has id 1.
    ASSERT_EQ(3, pDatabase->GetCount());
    EXPECT_EQ(CString("nogoods"), pDatabase->Get(0)->GetTag());
    EXPECT_FALSE(pDatabase->Get(0)->IsValid());
    const CTradeGoods* pGrain = pDatabase->Find("grain");
    EXPECT_EQ(1, pGrain->GetId());
    EXPECT_EQ(CFixedPoint(2), pGrain->GetPrice());
    EXPECT_EQ(CFixedPoint::FromRaw(10), pGrain->GetMinDemand());
    EXPECT_EQ(CFixedPoint(1), pGrain->GetMaxDemand());
    const CTradeGoods* pCloth = pDatabase->Find("cloth");
    EXPECT_TRUE(pCloth->IsGold());
    EXPECT_FALSE(pCloth->IsPlantation());
    EXPECT_FLOAT_EQ(1.0f, pCloth->GetColor().GetRed());
    EXPECT_FLOAT_EQ(0.0f, pCloth->GetColor().GetGreen());
    EXPECT_EQ(1, pCloth->GetBuildingDemandCount());
    EXPECT_EQ(1, CountLog("unknown trade-goods command 'bogus' in file tradegoods.txt"));
    EXPECT_EQ(1, CountLog("TradeGoods #1 tag = grain name = grain base_price = 2"));
    EXPECT_EQ(0, CountLog("Unexpected"));
}

TEST_F(TradeGoodsMarket, SupplyIsClampedAndPriceEvaluatedLeftToRight)
{
    LoadGoods("grain = { base_price = 2 max_demand = 2 }\n");
    CTradeGoods* pGrain = GetTradeGoodsDatabase()->Find("grain");
    pGrain->ResetProduction();
    pGrain->UpdateMarket(0);
    // With nothing produced, supply is raised to its floor of 0.01.
    EXPECT_EQ(CFixedPoint::FromRaw(10), pGrain->GetSupply());
    // 2 x 1.99 x 0.01
    EXPECT_EQ(CFixedPoint::FromRaw(39), pGrain->GetPrice());
    pGrain->ResetProduction();
    for (int i = 0; i < 175; ++i)
        pGrain->AddProduction(CFixedPoint(1));
    pGrain->UpdateMarket(0);
    EXPECT_EQ(CFixedPoint::FromRaw(1750), pGrain->GetSupply());
    // Production adds up without a reset: 175 + 100 = 275 units still give 1.75, the ceiling.
    pGrain->AddProduction(CFixedPoint(100));
    pGrain->UpdateMarket(0);
    EXPECT_EQ(CFixedPoint::FromRaw(1750), pGrain->GetSupply());
    // 2 x 0.25 = 0.5, then x 0.01 = 0.005: left to right.
    EXPECT_EQ(CFixedPoint::FromRaw(5), pGrain->GetPrice());
}

TEST_F(TradeGoodsMarket, DemandFromBuildingsAndWarsThenMaximumThenMinimum)
{
    LoadGoods("cloth = { min_demand = 0.5 max_demand = 10 war = 0.02 workshop = 0.1 }\n"
              "odd = { min_demand = 0.5 max_demand = 0.3 }\n"
              "tiny = { workshop = 0.0004 max_demand = 5 }\n");
    CBuilding* pWorkshop = GetBuildingDatabase()->Find("workshop");
    for (int i = 0; i < 30; ++i)
        pWorkshop->IncrementCount();
    GetTradeGoodsDatabase()->UpdateMarkets(5);
    // 0.5 minimum + 30 workshops x 0.1 + 5 wars x 0.02 = 3.6, below the maximum of 10.
    EXPECT_EQ(CFixedPoint::FromRaw(3600), GetTradeGoodsDatabase()->Find("cloth")->GetDemand());
    // The maximum cuts to 0.3 first and the minimum then lifts to 0.5; the other order would end
    // at 0.3.
    EXPECT_EQ(CFixedPoint::FromRaw(500), GetTradeGoodsDatabase()->Find("odd")->GetDemand());
    // 0.0004 reads as 0 thousandths.
    EXPECT_EQ(CFixedPoint::FromRaw(10), GetTradeGoodsDatabase()->Find("tiny")->GetDemand());
    GetBuildingDatabase()->ResetCounts();
    EXPECT_EQ(0, pWorkshop->GetCount());
}

TEST_F(TradeGoodsMarket, LoadingGoodsResolvesManufactoryGoods)
{
    LoadGoods("grain = { }\ncloth = { }\n");
    const CBuilding* pMill = GetBuildingDatabase()->Find("mill");
    ASSERT_EQ(3, pMill->GetManufactoryGoods().GetCount());
    EXPECT_TRUE(pMill->ProducesGoods(GetTradeGoodsDatabase()->Find("cloth")));
    EXPECT_FALSE(GetBuildingDatabase()->Find("workshop")->ProducesGoods(GetTradeGoodsDatabase()->Find("cloth")));
}
