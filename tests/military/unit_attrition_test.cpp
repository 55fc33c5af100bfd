// Attrition on the small map: a month of a fleet at sea with a scripted draw (which ships the
// one draw hits, the ship that sinks, the months at sea), who takes none, and the monthly
// reinforcement from manpower.
#include "gamestate/smallworld.h"

#include "military/army.h"
#include "military/navy.h"

#include <vector>

namespace
{
    const int K = MapTest::BLACK;

    class UnitAttrition : public CSmallWorldTest
    {
    protected:
        // Land 1 and 2 of DAN by sea 3, which borders them; SWE is at sea, far from its land.
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            UseSmallMap(6, 5, {K, K, K, K, K, K,
                               K, 1, 1, 2, 2, K,
                               K, 3, 3, 3, 3, K,
                               K, 3, 3, 3, 3, K,
                               K, K, K, K, K, K}, 4, 3);
            Give(1, "DAN");
            Give(2, "DAN");
            GetGameState().SetInPlay(true);
        }

        void TearDown() override
        {
            GetGameState().SetInPlay(false);
            CSmallWorldTest::TearDown();
        }

        // A fleet of ships with the id numbers 1, 2, ... and these strengths (thousandths).
        CNavy* Fleet(const char* pCountry, std::initializer_list<std::int32_t> aiStrengths)
        {
            CNavy* pNavy = RaiseUnit<CNavy>(pCountry, 3, {});
            std::uint32_t iNumber = 0;
            for (std::int32_t iRaw : aiStrengths)
            {
                CShip* pShip = new CShip();
                pShip->Register(CId(4714, ++iNumber), CString());
                pShip->SetStrength(CFixedPoint::FromRaw(iRaw));
                pNavy->AddSubUnit(pShip);
            }
            return pNavy;
        }

        static std::vector<std::int32_t> Strengths(const CUnit& unit)
        {
            std::vector<std::int32_t> aiRaw;
            for (const CSubUnit* pSubUnit : unit.GetSubUnits())
                aiRaw.push_back(pSubUnit->GetStrength().GetRaw());
            return aiRaw;
        }
    };
}

TEST_F(UnitAttrition, AHumanPlayersFleetAtSeaLosesShipsTheOneDrawPicksByTheirIds)
{
    GetGameState().AddPlayer(CPlayerRecord("one", 3, Tag("SWE"), false));
    CNavy* pNavy = Fleet("SWE", {1000, 1000, 1000, 15});
    pNavy->SetMonthsAtSea(3);
    // By a coast: 2 x 3 + 1 = 7 percent. A draw ending in 3 gives ship n the value 3n mod 10:
    // 3, 6 and 2 are below 7, ship 3's 9 is not.
    EXPECT_EQ(CFixedPoint(7), pNavy->GetAttritionPercent());
    ASSERT_TRUE(SeedForDraws({[](int iDraw) { return iDraw % 10 == 3; }}));
    const std::uint32_t iDraws = GetRandomCallCount();
    pNavy->MonthlyUpdate();
    EXPECT_EQ(iDraws + 1, GetRandomCallCount());
    // Ship 4 falls to 0 and sinks; the unit stays while it has ships.
    EXPECT_EQ((std::vector<std::int32_t>{930, 930, 1000}), Strengths(*pNavy));
    EXPECT_EQ(4, pNavy->GetMonthsAtSea());
    EXPECT_TRUE(GetGameState().GetPendingUnitDeletions().IsEmpty());
}

TEST_F(UnitAttrition, AFleetWhoseLastShipSinksIsDeletedAfterTheTick)
{
    GetGameState().AddPlayer(CPlayerRecord("one", 3, Tag("SWE"), false));
    CNavy* pNavy = Fleet("SWE", {5});
    ASSERT_TRUE(SeedForDraws({[](int iDraw) { return iDraw % 10 == 0; }}));
    pNavy->Attrition();
    EXPECT_EQ(0, pNavy->GetNumSubUnits());
    EXPECT_EQ(1, GetGameState().GetPendingUnitDeletions().GetCount());
}

TEST_F(UnitAttrition, EveryStepDrawsOnceAlsoWhenNothingIsLost)
{
    const struct
    {
        const char* pName;
        const char* pCountry;
        bool bHuman;
        bool bOwnCoast;
    } aCases[] = {
        {"a computer player's fleet", "SWE", false, false},
        {"a fleet by its own coast", "SWE", true, true},
        {"pirates", "PIR", true, false},
    };
    for (const auto& item : aCases)
    {
        SCOPED_TRACE(item.pName);
        GetGameState().ClearPlayers();
        if (item.bHuman)
            GetGameState().AddPlayer(CPlayerRecord("one", 3, Tag(item.pCountry), false));
        Give(2, item.bOwnCoast ? item.pCountry : "DAN");
        CNavy* pNavy = Fleet(item.pCountry, {20, 1000});
        pNavy->SetMonthsAtSea(10);
        ASSERT_TRUE(SeedForDraws({[](int iDraw) { return iDraw % 10 == 0; }}));
        const std::uint32_t iDraws = GetRandomCallCount();
        pNavy->Attrition();
        EXPECT_EQ(iDraws + 1, GetRandomCallCount());
        EXPECT_EQ((std::vector<std::int32_t>{20, 1000}), Strengths(*pNavy));
        GetGameState().DeleteUnit(pNavy);
    }
}

TEST_F(UnitAttrition, ReinforcementTakesManpowerUpToTheRateAndMercenariesNone)
{
    Give(1, "SWE");
    Country("SWE").SetMaintenance(CFixedPoint(1), CFixedPoint(1));
    // Rate: land maintenance 1 x 0.05; regiments at 0.5, 0.5 (mercenary) and 0.98. Only the
    // applying walk spends manpower, so the need counts each regiment against all of it.
    const struct
    {
        std::int32_t iManpower;   // thousandths
        std::int32_t iNeed;
        std::int32_t iFirst;      // the regular regiments' strengths after
        std::int32_t iThird;
        std::int32_t iUsed;
        std::int32_t iLeft;
    } aCases[] = {{0, 0, 500, 980, 0, 0}, {20, 40, 520, 980, 20, 0}, {10000, 70, 550, 1000, 70, 9930}};
    for (const auto& item : aCases)
    {
        SCOPED_TRACE(item.iManpower);
        CArmy* pArmy = RaiseUnit<CArmy>("SWE", 1, {500, 500, 980});
        pArmy->GetSubUnit(1)->SetMercenary(true);
        Country("SWE").SetManpower(CFixedPoint::FromRaw(item.iManpower));
        EXPECT_EQ(CFixedPoint::FromRaw(item.iNeed), pArmy->GetReinforcementNeed());
        EXPECT_EQ(CFixedPoint::FromRaw(item.iManpower), Country("SWE").GetManpower());
        EXPECT_EQ(CFixedPoint::FromRaw(item.iUsed), pArmy->GetReinforcement(true));
        EXPECT_EQ((std::vector<std::int32_t>{item.iFirst, 550, item.iThird}), Strengths(*pArmy));
        EXPECT_EQ(CFixedPoint::FromRaw(item.iLeft), Country("SWE").GetManpower());
        GetGameState().DeleteUnit(pArmy);
    }
}

TEST_F(UnitAttrition, APendingReinforcementCapsEachRegimentByTheManpowerGivenAndChangesNothing)
{
    Give(1, "SWE");
    Country("SWE").SetMaintenance(CFixedPoint(1), CFixedPoint(1));
    CArmy* pArmy = RaiseUnit<CArmy>("SWE", 1, {500, 500, 980});
    pArmy->GetSubUnit(1)->SetMercenary(true);
    CNavy* pNavy = RaiseUnit<CNavy>("SWE", 1, {200});
    // The country has none: only the manpower given counts.
    Country("SWE").SetManpower(CFixedPoint(0));
    const struct
    {
        std::int32_t iGiven;      // thousandths
        std::int32_t iPending;
    } aCases[] = {{0, 0}, {10, 20}, {20, 40}, {10000, 70}};
    for (const auto& item : aCases)
    {
        EXPECT_EQ(CFixedPoint::FromRaw(item.iPending), pArmy->GetPendingReinforcement(CFixedPoint::FromRaw(item.iGiven)))
            << item.iGiven;
        EXPECT_EQ(CFixedPoint(0), pNavy->GetPendingReinforcement(CFixedPoint::FromRaw(item.iGiven)));
    }
    EXPECT_EQ(CFixedPoint(0), Country("SWE").GetManpower());
    EXPECT_EQ((std::vector<std::int32_t>{500, 500, 980}), Strengths(*pArmy));
    EXPECT_EQ((std::vector<std::int32_t>{200}), Strengths(*pNavy));
    GetGameState().DeleteUnit(pArmy);
    GetGameState().DeleteUnit(pNavy);
}
