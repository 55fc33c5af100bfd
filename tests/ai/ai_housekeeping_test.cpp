// A computer player's housekeeping of its forces: outdated ships and mercenaries in peace,
// a regiment for the upkeep, occupied enemy colonies seized or burnt by who leads the country,
// and free leaders for the strongest free forces.
#include "aitest.h"

#include "ai/aiplayer.h"
#include "command/assignleadercommand.h"
#include "command/burncolonycommand.h"
#include "command/disbandregimentcommand.h"
#include "command/seizecolonycommand.h"
#include "country/leader.h"
#include "military/army.h"
#include "military/combat.h"
#include "military/navy.h"

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace
{
    TEST(AIHousekeepingRules, UpkeepOfNineTenthsOfTheIncomeIsTooHighAndWithoutIncomeAnyIs)
    {
        EXPECT_TRUE(CAIPlayer::IsUpkeepTooHigh(45.0f, 50.0f));
        EXPECT_FALSE(CAIPlayer::IsUpkeepTooHigh(45.0f, 51.0f));
        EXPECT_TRUE(CAIPlayer::IsUpkeepTooHigh(5.0f, 0.0f));
        EXPECT_TRUE(CAIPlayer::IsUpkeepTooHigh(5.0f, -3.0f));
        EXPECT_FALSE(CAIPlayer::IsUpkeepTooHigh(0.0f, 0.0f));
        EXPECT_FALSE(CAIPlayer::IsUpkeepTooHigh(0.0f, 10.0f));
    }

    TEST(AIHousekeepingRules, LeaderChoicesRankHighestFirstAndEqualOnesKeepTheirOrder)
    {
        std::vector<CArmy> aArmies(4);
        const std::vector<CAIPlayer::SLeaderChoice> aRanked = CAIPlayer::RankLeaderChoices(
            {{nullptr, &aArmies[0], 3.0f}, {nullptr, &aArmies[1], 9.0f}, {nullptr, &aArmies[2], 3.0f}, {nullptr, &aArmies[3], 4.0f}});
        std::vector<CUnit*> apOrder;
        for (const CAIPlayer::SLeaderChoice& choice : aRanked)
            apOrder.push_back(choice._pUnit);
        EXPECT_EQ((std::vector<CUnit*>{&aArmies[1], &aArmies[3], &aArmies[0], &aArmies[2]}), apOrder);
    }

    // The ranking as it stands: every pair of a kind with a score above 0, sorted best first
    // with equal ones in leader-then-unit order, each taken when leader and unit are free.
    std::vector<std::pair<int, int>> RankedPicks(const std::vector<CAIPlayer::SLeaderEntry>& aLeaders,
                                                 const std::vector<CAIPlayer::SUnitEntry>& aUnits)
    {
        struct SPair
        {
            float _fScore;
            int _iLeader;
            int _iUnit;
        };
        std::vector<SPair> aPairs;
        for (int l = 0; l < static_cast<int>(aLeaders.size()); ++l)
        {
            for (int u = 0; u < static_cast<int>(aUnits.size()); ++u)
            {
                const float fScore = aLeaders[l]._fSkill * aUnits[u]._fStrength;
                if (aLeaders[l]._bLand == aUnits[u]._bArmy && fScore > 0.0f)
                    aPairs.push_back({fScore, l, u});
            }
        }
        std::stable_sort(aPairs.begin(), aPairs.end(), [](const SPair& a, const SPair& b) { return a._fScore > b._fScore; });
        std::vector<bool> abLeaderDone(aLeaders.size(), false);
        std::vector<bool> abUnitDone(aUnits.size(), false);
        std::vector<std::pair<int, int>> aPicks;
        for (const SPair& pair : aPairs)
        {
            if (abLeaderDone[pair._iLeader] || abUnitDone[pair._iUnit])
                continue;
            abLeaderDone[pair._iLeader] = true;
            abUnitDone[pair._iUnit] = true;
            aPicks.emplace_back(pair._iLeader, pair._iUnit);
        }
        return aPicks;
    }

    TEST(AIHousekeepingRules, TheLeaderMatchTakesThePairsOfTheRankingInItsOrder)
    {
        // Few distinct skills and strengths, so that scores tie across leaders and units, and
        // skills whose products round to equal scores from different strengths.
        const std::vector<float> afSkillSet{0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 6.0f, 0.7f, 1.0f / 3.0f};
        const std::vector<float> afStrengthSet{0.0f, 0.5f, 1.0f, 1.5f, 2.0f, 3.0f, 0.99999994f, 1.75f, 1.7500001f};
        std::mt19937 random(7);
        for (int iCase = 0; iCase < 3000; ++iCase)
        {
            const int iLeaders = static_cast<int>(random() % 7);
            const int iUnits = static_cast<int>(random() % 12);
            std::vector<CAIPlayer::SLeaderEntry> aLeaders;
            std::vector<CAIPlayer::SUnitEntry> aUnits;
            for (int l = 0; l < iLeaders; ++l)
                aLeaders.push_back({afSkillSet[random() % afSkillSet.size()], random() % 4 != 0});
            for (int u = 0; u < iUnits; ++u)
                aUnits.push_back({afStrengthSet[random() % afStrengthSet.size()], random() % 4 != 0});
            // Now and then a negative value, which only the ranking itself handles.
            if (iCase % 50 == 0 && iLeaders > 0)
                aLeaders[0]._fSkill = -2.0f;
            if (iCase % 70 == 0 && iUnits > 0)
                aUnits[0]._fStrength = -1.0f;
            std::vector<std::pair<int, int>> aMatched;
            for (const CAIPlayer::SLeaderPick& pick : CAIPlayer::MatchLeaders(aLeaders, aUnits))
                aMatched.emplace_back(pick._iLeader, pick._iUnit);
            ASSERT_EQ(RankedPicks(aLeaders, aUnits), aMatched) << "case " << iCase;
        }
    }

    class AIHousekeeping : public AITest::CAITest
    {
    protected:
        void SetUp() override
        {
            AITest::CAITest::SetUp();
            _pPlayer = std::make_unique<CAIPlayer>(Tag("SWE"));
        }

        void TearDown() override
        {
            for (CLeader* pLeader : Country("SWE").GetLeaders())
                pLeader->SetUnit(nullptr);
            _pPlayer.reset();
            AITest::CAITest::TearDown();
        }

        // A leader of Sweden's with these skills, owned by its history entry.
        CLeader* AddLeader(int iType, int iShock, int iFire)
        {
            CLeader* pLeader = new CLeader();
            Reader("leader.txt", "shock = " + std::to_string(iShock) + " fire = " + std::to_string(iFire))->ReadObject(*pLeader);
            pLeader->SetType(iType);
            pLeader->AssignNewId();
            Country("SWE").AddLeader(pLeader, GetGameState().GetDate(), true);
            return pLeader;
        }

        // The subunits the posted disband orders name.
        std::vector<CId> Disbanded()
        {
            std::vector<CId> aIds;
            for (const CDisbandRegimentCommand* pOrder : PostedOf<CDisbandRegimentCommand>())
                aIds.push_back(pOrder->GetSubUnit().GetId());
            return aIds;
        }

        std::unique_ptr<CAIPlayer> _pPlayer;
    };
}

TEST_F(AIHousekeeping, InPeaceOneOutdatedShipGoesAMonthAndNoneFromANavyCarryingTroops)
{
    CUnitType* pOld = AddCategoryType("carrack", 2, "big_ship");
    CUnitType* pNew = AddCategoryType("galleon", 5, "big_ship", {"SWE"});
    CNavy* pCarrying = RaiseUnit<CNavy>("SWE", 1, {1000});
    CNavy* pFirst = RaiseUnit<CNavy>("SWE", 1, {1000, 1000});
    CNavy* pSecond = RaiseUnit<CNavy>("SWE", 2, {1000});
    CArmy* pCargo = RaiseUnit<CArmy>("SWE", 1, {1000});
    pCarrying->GetSubUnit(0)->SetUnitType(pOld);
    pFirst->GetSubUnit(0)->SetUnitType(pNew);
    pFirst->GetSubUnit(1)->SetUnitType(pOld);
    pSecond->GetSubUnit(0)->SetUnitType(pOld);
    pCarrying->GetTransportedArmies().AddTail(pCargo);
    RegisterSubUnit(*pFirst, 1, 701);
    RegisterSubUnit(*pSecond, 0, 702);

    _pPlayer->ScrapOutdatedShips();
    EXPECT_EQ(std::vector<CId>{CId(4712, 701)}, Disbanded());

    // At war, or with a war target in view, nothing goes.
    Posted().DeleteAll();
    _pPlayer->GetKing()->AddWarTarget(Tag("DAN"), 1.0f);
    _pPlayer->ScrapOutdatedShips();
    EXPECT_TRUE(Posted().IsEmpty());
    _pPlayer->GetKing()->RemoveWarTarget(Tag("DAN"));
    StartWar("war", {"SWE"}, {"DAN"});
    _pPlayer->ScrapOutdatedShips();
    EXPECT_TRUE(Posted().IsEmpty());
    pCarrying->GetTransportedArmies().Clear();
}

TEST_F(AIHousekeeping, InPeaceEveryMercenaryGoesAtOnceButNoneFromABattle)
{
    CArmy* pHired = RaiseUnit<CArmy>("SWE", 1, {1000, 1000, 1000});
    CArmy* pFighting = RaiseUnit<CArmy>("SWE", 2, {1000});
    pHired->GetSubUnit(0)->SetMercenary(true);
    pHired->GetSubUnit(2)->SetMercenary(true);
    pFighting->GetSubUnit(0)->SetMercenary(true);
    RegisterSubUnit(*pHired, 0, 711);
    RegisterSubUnit(*pHired, 2, 712);
    const std::shared_ptr<CCombat> pBattle = std::make_shared<CLandCombat>();
    pFighting->SetBattle(pBattle);
    _pPlayer->DisbandMercenaries();
    EXPECT_EQ((std::vector<CId>{CId(4712, 711), CId(4712, 712)}), Disbanded());
    pFighting->ClearBattle();
}

TEST_F(AIHousekeeping, UpkeepBeyondTheIncomeCostsTheFirstRegimentOfTheFirstArmyNotFighting)
{
    CUnitType* pInfantry = AddCategoryType("pikemen", 1, "infantry", {"SWE"});
    CArmy* pFighting = RaiseUnit<CArmy>("SWE", 1, {1000});
    RaiseUnit<CArmy>("SWE", 1, {});
    CArmy* pHome = RaiseUnit<CArmy>("SWE", 2, {1000, 1000});
    for (CUnit* pUnit : {static_cast<CUnit*>(pFighting), static_cast<CUnit*>(pHome)})
    {
        for (CSubUnit* pRegiment : pUnit->GetSubUnits())
            pRegiment->SetUnitType(pInfantry);
    }
    RegisterSubUnit(*pHome, 0, 721);
    const std::shared_ptr<CCombat> pBattle = std::make_shared<CLandCombat>();
    pFighting->SetBattle(pBattle);
    ASSERT_GT(Country("SWE").GetLandMaintenanceCost(CFixedPoint(1)), CFixedPoint(0));
    // No income yet (a country before its first month): any upkeep is too much.
    _pPlayer->DisbandForUpkeep();
    EXPECT_EQ(std::vector<CId>{CId(4712, 721)}, Disbanded());

    Posted().DeleteAll();
    std::unique_ptr<CPersistentReader> pReader = Reader("income.txt", "c = { estimated_monthly_income = 1000 }");
    pReader->ReadStatement();
    pReader->ReadObject(Country("SWE"));
    _pPlayer->DisbandForUpkeep();
    EXPECT_TRUE(Posted().IsEmpty());
    pFighting->ClearBattle();
}

TEST_F(AIHousekeeping, AnOccupiedColonyIsSeizedByAComputerOrANeighbourAndBurntByAFarHumanOnce)
{
    UseRow();
    Give(1, "SWE");
    Give(3, "DAN");
    Give(5, "DAN");
    for (int i : {3, 5})
    {
        Province(i).SetCitySize(CFixedPoint(500), false, false);
        ASSERT_TRUE(Province(i).IsColony());
        Occupy(i, "SWE");
    }
    StartWar("war", {"SWE"}, {"DAN"});
    CArmy* pFar = RaiseUnit<CArmy>("SWE", 5, {1000});
    RaiseUnit<CArmy>("SWE", 5, {1000});
    RaiseUnit<CArmy>("SWE", 5, {1000});
    CArmy* pNext = RaiseUnit<CArmy>("SWE", 3, {1000});
    // Sweden owns Denmark's colony 3's neighbour 2; colony 5 has no Swedish neighbour and,
    // for the time being, not Sweden's culture.
    Give(2, "SWE");
    CCulture* pCulture = Province(5).GetCulture();
    ASSERT_NE(nullptr, pCulture);
    Country("SWE").SetPrimaryCulture(nullptr);

    struct SOrders
    {
        std::vector<CId> _aBurnt;
        std::vector<CId> _aSeized;
    };
    auto orders = [this]
    {
        SOrders result;
        for (const CBurnColonyCommand* pOrder : PostedOf<CBurnColonyCommand>())
            result._aBurnt.push_back(pOrder->GetUnit().GetId());
        for (const CSeizeColonyCommand* pOrder : PostedOf<CSeizeColonyCommand>())
            result._aSeized.push_back(pOrder->GetUnit().GetId());
        return result;
    };
    // Led by the computer: both are seized, by the first Swedish unit of each, once each.
    _pPlayer->HandleOccupiedColonies();
    SOrders done = orders();
    EXPECT_TRUE(done._aBurnt.empty());
    EXPECT_EQ((std::vector<CId>{pFar->GetId(), pNext->GetId()}), done._aSeized);

    // Led by a human: the far colony burns (the burning comes first), the neighbour is seized.
    Posted().DeleteAll();
    GetGameState().SetController(Tag("SWE"), CGameState::_CONTROLLER_REMOTE_);
    _pPlayer->HandleOccupiedColonies();
    done = orders();
    EXPECT_EQ(std::vector<CId>{pFar->GetId()}, done._aBurnt);
    EXPECT_EQ(std::vector<CId>{pNext->GetId()}, done._aSeized);
    ASSERT_EQ(2, Posted().GetCount());
    EXPECT_NE(nullptr, dynamic_cast<const CBurnColonyCommand*>(Posted().GetHead()->GetValue()));

    // Of the country's own culture, the far colony is seized too.
    Posted().DeleteAll();
    Country("SWE").SetPrimaryCulture(pCulture);
    _pPlayer->HandleOccupiedColonies();
    EXPECT_TRUE(orders()._aBurnt.empty());
    EXPECT_EQ(2u, orders()._aSeized.size());
    GetGameState().SetController(Tag("SWE"), CGameState::_CONTROLLER_COMPUTER_);
}

TEST_F(AIHousekeeping, FreeLeadersGoToTheStrongestFreeUnitsOfTheirKindBestPairFirst)
{
    CArmy* pSmall = RaiseUnit<CArmy>("SWE", 1, {1000});
    CArmy* pLarge = RaiseUnit<CArmy>("SWE", 1, {1000, 1000, 1000});
    CNavy* pNavy = RaiseUnit<CNavy>("SWE", 2, {1000});
    CLeader* pGeneral = AddLeader(CLeader::_TYPE_GENERAL_, 2, 1);
    CLeader* pSecond = AddLeader(CLeader::_TYPE_GENERAL_, 1, 0);
    AddLeader(CLeader::_TYPE_GENERAL_, 0, 0);
    AddLeader(CLeader::_TYPE_EXPLORER_, 3, 3);
    CLeader* pAdmiral = AddLeader(CLeader::_TYPE_ADMIRAL_, 1, 1);

    _pPlayer->AssignLeaders();
    std::vector<std::pair<CId, CId>> aAssigned;
    for (const CAssignLeaderCommand* pOrder : PostedOf<CAssignLeaderCommand>())
        aAssigned.emplace_back(pOrder->GetUnit().GetId(), pOrder->GetLeader().GetId());
    // 9 (the general and the large army) first; the general's 3 with the small army and the
    // second general's 3 with the large one find one of them taken; then the admiral's 2 and
    // the second general's 1 with the small army. The unskilled general and the explorer get
    // nothing.
    EXPECT_EQ((std::vector<std::pair<CId, CId>>{{pLarge->GetId(), pGeneral->GetId()},
                                                {pNavy->GetId(), pAdmiral->GetId()},
                                                {pSmall->GetId(), pSecond->GetId()}}),
              aAssigned);

    // A general who already commands his best army gets no order, and neither is used again.
    Posted().DeleteAll();
    pGeneral->SetUnit(pLarge);
    _pPlayer->AssignLeaders();
    aAssigned.clear();
    for (const CAssignLeaderCommand* pOrder : PostedOf<CAssignLeaderCommand>())
        aAssigned.emplace_back(pOrder->GetUnit().GetId(), pOrder->GetLeader().GetId());
    EXPECT_EQ((std::vector<std::pair<CId, CId>>{{pNavy->GetId(), pAdmiral->GetId()}, {pSmall->GetId(), pSecond->GetId()}}),
              aAssigned);

    // The large army worn down to 0.3: the general goes to the small one, the second general
    // to what is left of the large.
    Posted().DeleteAll();
    for (CSubUnit* pRegiment : pLarge->GetSubUnits())
        pRegiment->SetStrength(CFixedPoint::FromRaw(100));
    _pPlayer->AssignLeaders();
    aAssigned.clear();
    for (const CAssignLeaderCommand* pOrder : PostedOf<CAssignLeaderCommand>())
        aAssigned.emplace_back(pOrder->GetUnit().GetId(), pOrder->GetLeader().GetId());
    EXPECT_EQ((std::vector<std::pair<CId, CId>>{{pSmall->GetId(), pGeneral->GetId()},
                                                {pNavy->GetId(), pAdmiral->GetId()},
                                                {pLarge->GetId(), pSecond->GetId()}}),
              aAssigned);
}
