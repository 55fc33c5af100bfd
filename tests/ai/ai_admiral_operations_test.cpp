// The Admiral's operations: attacks on weaker hostile ships at sea, the war fleets' orders
// (home, repair, a depot's ships), the hunt for human enemies' fleets, answers to hostile navies
// off the coast, the blockade targets and the plans started for them (and the exploration that
// takes a waiting blockade fleet), and a fleet ordered once in a think that is not ordered again
// in it.
#include "aifleettest.h"

#include "ai/aiplanblockade.h"
#include "ai/aiplanseazone.h"
#include "ai/aiplayer.h"
#include "country/leader.h"
#include "military/army.h"

#include <vector>

namespace
{
    using AITest::CTestPlan;

    class AIAdmiralOperations : public AITest::CFleetTest
    {
    };
}

TEST_F(AIAdmiralOperations, AFleetAtSeaAttacksAHostileZoneBesideItWhenItsCannonsPassHalfOfTheirs)
{
    UseCoast();
    StartWar("war", {"SWE"}, {"DAN"});
    EnableTechnology("SWE", "blockade = yes");
    CAIAdmiral& admiral = SpawnAdmiral();
    const struct
    {
        const char* _pCase;
        int _iFleetAt;
        const char* _pOwner;    // of the ships in zone 6
        int _iTheirCannons;
        bool _bAttacks;
    } cases[] = {
        {"10 against 19", 5, "DAN", 19, true},
        {"10 against 20", 5, "DAN", 20, false},
        // Own ships are no target, however weak.
        {"own ships only", 5, "SWE", 1, false},
        // From port no fleet attacks: its cannons count at sea only.
        {"from port", 1, "DAN", 1, false},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test._pCase);
        CNavy* pFleet = Fleet("SWE", test._iFleetAt, Ships(1, BIG, 10));
        CNavy* pThem = Fleet(test._pOwner, 6, Ships(1, BIG, test._iTheirCannons));
        admiral.ManageWarFleets();
        EXPECT_EQ(test._bAttacks, admiral.AttackAdjacent(pFleet));
        EXPECT_EQ(test._bAttacks ? 6 : 0, OrderedTo(pFleet));
        EXPECT_EQ(test._bAttacks, admiral.GetEngagedProvinces().size() == 1 && admiral.GetEngagedProvinces()[0] == 6);
        Posted().DeleteAll();
        GetGameState().DeleteUnit(pFleet);
        GetGameState().DeleteUnit(pThem);
    }
}

TEST_F(AIAdmiralOperations, AnIdleWarFleetWithoutATargetStaysInItsHomePortAndSailsHomeFromTheSea)
{
    UseCoast();
    CAIAdmiral& admiral = SpawnAdmiral();
    // A fleet of strong mix, neither weak nor in need of repair; both halves of the draw.
    for (std::uint32_t iSeed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u})
    {
        SeedAIRandom(iSeed);
        CNavy* pHome = Fleet("SWE", 1, Join(Ships(4, BIG), Ships(4, LIGHT)));
        CNavy* pAtSea = Fleet("SWE", 7, Join(Ships(4, BIG), Ships(4, LIGHT)));
        admiral.TakeFleet(pHome);
        admiral.TakeFleet(pAtSea);
        BeginPlanning();
        admiral.UpdateFleetSizes();
        admiral.ManageWarFleets();
        EndPlanning();
        EXPECT_TRUE(MovesOf(pHome).empty()) << iSeed;
        EXPECT_EQ(1, OrderedTo(pAtSea)) << iSeed;
        Posted().DeleteAll();
        GetGameState().DeleteUnit(pHome);
        GetGameState().DeleteUnit(pAtSea);
    }
}

TEST_F(AIAdmiralOperations, AWarFleetInNeedOfRepairGoesHomeAndAWeakOneToADepotWithTheShipsItLacks)
{
    UseCoast();
    CAIAdmiral& admiral = SpawnAdmiral();
    CNavy* pDepot = Fleet("SWE", 1, {});
    admiral.TakeFleet(pDepot);
    AddShips(pDepot, Ships(4, BIG));
    // One ship at 0.74 of its strength; the depot has none of the light ships these lack.
    CNavy* pDamaged = Fleet("SWE", 7, Join(Ships(4, BIG), Ships(4, LIGHT)));
    pDamaged->GetSubUnit(2)->SetStrength(CFixedPoint::FromRaw(740));
    CNavy* pDamagedInPort = Fleet("SWE", 2, Join(Ships(4, BIG), Ships(4, LIGHT)));
    pDamagedInPort->GetSubUnit(0)->SetStrength(CFixedPoint::FromRaw(740));
    CNavy* pWeak = Fleet("SWE", 6, Ships(3, LIGHT));
    for (CNavy* pNavy : {pDamaged, pDamagedInPort, pWeak})
        admiral.TakeFleet(pNavy);
    BeginPlanning();
    admiral.UpdateFleetSizes();
    admiral.ManageWarFleets();
    EndPlanning();
    EXPECT_EQ(1, OrderedTo(pDamaged));
    EXPECT_TRUE(MovesOf(pDamagedInPort).empty());
    // Light ships alone are weak: at peace any depot within 25 with big ships draws them.
    EXPECT_EQ(1, OrderedTo(pWeak));
    EXPECT_FALSE(admiral.NeedsRepair(*pWeak));
    pDamaged->GetSubUnit(2)->SetStrength(CFixedPoint::FromRaw(750));
    EXPECT_FALSE(admiral.NeedsRepair(*pDamaged));
}

TEST_F(AIAdmiralOperations, AHumanEnemysFleetIsHuntedStrictlyNearerThanSixtyWhenOutgunnedAndNotWhereTwoFleetsHeadAlready)
{
    UseOpenSea();
    StartWar("war", {"SWE"}, {"DAN", "NOR"});
    MakeComputerLed("NOR");
    CAIAdmiral& admiral = SpawnAdmiral();
    CNavy* pHunter = Fleet("SWE", 3, Ships(1, BIG, 10));
    CNavy* pScout = Fleet("SWE", 4, Ships(1, BIG, 100));
    const struct
    {
        const char* _pCase;
        const char* _pOwner;
        int _iZone;
        int _iCannons;
        int _iEngaged;      // times the zone was attacked already
        bool _bHunted;
    } cases[] = {
        {"59.84 away", "DAN", 6, 7, 0, true},
        {"60 away", "DAN", 7, 1, 0, false},
        {"outgunning", "DAN", 6, 14, 0, false},
        // Each fleet already sent there halves the hunter's cannons; two rule the zone out.
        {"engaged once, still outgunned", "DAN", 6, 1, 1, true},
        {"engaged once, no longer outgunned", "DAN", 6, 7, 1, false},
        {"engaged twice", "DAN", 6, 1, 2, false},
        {"a computer player's", "NOR", 6, 1, 0, false},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test._pCase);
        CNavy* pPrey = Fleet(test._pOwner, test._iZone, Ships(1, LIGHT, test._iCannons));
        admiral.ManageWarFleets();
        for (int i = 0; i < test._iEngaged; ++i)
            ASSERT_TRUE(admiral.AttackIfStronger(pScout, Province(test._iZone).GetUnits()));
        Posted().DeleteAll();
        EXPECT_EQ(test._bHunted, admiral.HuntHumanFleets(pHunter));
        EXPECT_EQ(test._bHunted ? test._iZone : 0, OrderedTo(pHunter));
        Posted().DeleteAll();
        GetGameState().DeleteUnit(pPrey);
    }
}

TEST_F(AIAdmiralOperations, AHostileNavyWithTroopsOffOwnLandDrawsTheWarFleetsWithinTwentyAndIdleNaviesBesideIt)
{
    UseOpenSea();
    CWar* pWar = StartWar("war", {"SWE"}, {"DAN"});
    CAIAdmiral& admiral = SpawnAdmiral();
    CNavy* pNear = Fleet("SWE", 4, Ships(1, BIG, 10));
    CNavy* pFar = Fleet("SWE", 5, Ships(1, BIG, 10));
    admiral.TakeFleet(pNear);
    admiral.TakeFleet(pFar);
    // Beside the zone: navies of the country the Admiral does not hold; ships until three.
    CTestPlan& plan = StartPlan(*_pKing);
    CNavy* pMoving = Fleet("SWE", 8, Ships(3, LIGHT));
    pMoving->SetPath({7}, true);
    CNavy* pFirstIdle = Fleet("SWE", 8, Ships(2, LIGHT));
    CNavy* pSecondIdle = Fleet("SWE", 8, Ships(1, LIGHT));
    CNavy* pThirdIdle = Fleet("SWE", 8, Ships(1, LIGHT));
    for (CNavy* pNavy : {pMoving, pFirstIdle, pSecondIdle, pThirdIdle})
        plan.TakeFleet(pNavy);

    CNavy* pInvader = Fleet("DAN", 3, Join(Ships(1, TRANSPORT, 0), Ships(1, BIG, 4)));
    CArmy* pTroops = RaiseUnit<CArmy>("DAN", 3, {1000});
    pInvader->GetTransportedArmies().AddTail(pTroops);
    NotifyUnitArrived(pInvader);
    EXPECT_EQ(3, OrderedTo(pNear));
    EXPECT_TRUE(MovesOf(pFar).empty());
    EXPECT_TRUE(MovesOf(pMoving).empty());
    EXPECT_EQ(3, OrderedTo(pFirstIdle));
    EXPECT_EQ(3, OrderedTo(pSecondIdle));
    EXPECT_TRUE(MovesOf(pThirdIdle).empty());

    // Without troops the war fleets stay; at peace nothing moves.
    Posted().DeleteAll();
    pInvader->GetTransportedArmies().Clear();
    NotifyUnitArrived(pInvader);
    EXPECT_TRUE(MovesOf(pNear).empty());
    EXPECT_EQ(3, OrderedTo(pFirstIdle));
    Posted().DeleteAll();
    pWar->RemoveDefender(Tag("DAN"), false);
    NotifyUnitArrived(pInvader);
    EXPECT_TRUE(Posted().IsEmpty());
}

TEST_F(AIAdmiralOperations, ADepotAnswersAThreatOnlyWithAMoraleOfThirty)
{
    UseCoast();
    StartWar("war", {"SWE"}, {"DAN"});
    CAIAdmiral& admiral = SpawnAdmiral();
    CNavy* pDepot = Fleet("SWE", 1, {});
    admiral.TakeFleet(pDepot);
    AddShips(pDepot, Ships(2, BIG));
    // Transports alone: no cannons to outgun.
    Fleet("DAN", 5, Ships(2, TRANSPORT, 0));
    for (const auto& [iRaw, bSent] : {std::pair{1000, false}, std::pair{29999, false}, std::pair{30000, true}})
    {
        for (CSubUnit* pShip : pDepot->GetSubUnits())
            pShip->SetMorale(CFixedPoint::FromRaw(iRaw));
        admiral.RespondToThreat(5, true);
        EXPECT_EQ(bSent ? 5 : 0, OrderedTo(pDepot)) << iRaw;
        Posted().DeleteAll();
    }
    // Not asked to use the depots, it stays.
    admiral.RespondToThreat(5, false);
    EXPECT_TRUE(MovesOf(pDepot).empty());
}

TEST_F(AIAdmiralOperations, AtWarTheCoastalZonesOffEnemyPortsAreBlockadeTargetsBestFirstAndACoveredZoneIsNotListed)
{
    UseCoast();
    Give(2, "DAN", 3);
    RebuildGroups();
    CAIAdmiral& admiral = SpawnAdmiral();
    admiral.UpdateBlockadeTargets();
    EXPECT_TRUE(admiral.GetBlockadeTargets().empty()) << "at peace";

    StartWar("war", {"SWE"}, {"DAN"});
    admiral.UpdateBlockadeTargets();
    EXPECT_TRUE(admiral.GetBlockadeTargets().empty()) << "without the technology of blockades";
    EnableTechnology("SWE", "blockade = yes");
    admiral.UpdateBlockadeTargets();
    // Zone 6 is off the ports of 3 and 4 (4 + 2), zone 5 off that of 2 (3); 7 is no coast.
    ASSERT_EQ(2u, admiral.GetBlockadeTargets().size());
    EXPECT_EQ(6, admiral.GetBlockadeTargets()[0]._pSeaZone->GetId());
    EXPECT_FLOAT_EQ(6.0f, admiral.GetBlockadeTargets()[0]._fValue);
    EXPECT_EQ(5, admiral.GetBlockadeTargets()[1]._pSeaZone->GetId());
    EXPECT_FLOAT_EQ(3.0f, admiral.GetBlockadeTargets()[1]._fValue);

    // The one ready blockade fleet takes the best target; the other target waits for a fleet,
    // and so does the blockade fleet in need of repair.
    CNavy* pDepot = Fleet("SWE", 1, {});
    CNavy* pDamaged = Fleet("SWE", 1, Ships(2, LIGHT));
    pDamaged->GetSubUnit(1)->SetStrength(CFixedPoint::FromRaw(500));
    CNavy* pOther = Fleet("SWE", 7, Ships(3, LIGHT));
    CNavy* pMain = Fleet("SWE", 7, Ships(8, LIGHT));
    for (CNavy* pNavy : {pDepot, pDamaged, pOther, pMain})
        admiral.TakeFleet(pNavy);
    BeginPlanning();
    admiral.UpdateFleetSizes();
    ASSERT_EQ(2, admiral.GetWantedBlockadeFleets());
    admiral.BalanceWarFleets();
    ASSERT_EQ(2, admiral.GetBlockadeFleets().GetCount());
    GetAITally() = SAITally();
    admiral.AssignBlockades();
    EndPlanning();
    EXPECT_EQ(1, GetAITally()._iBlockadePlans);
    ASSERT_EQ(1, admiral.GetChildren().GetCount());
    auto* pPlan = static_cast<CAIPlanBlockade*>(*admiral.GetChildren().begin());
    EXPECT_EQ(CAIPlan::_PLAN_BLOCKADE_, pPlan->GetPlanType());
    EXPECT_EQ(6, pPlan->GetTargetProvinceId());
    EXPECT_FLOAT_EQ(6.0f, pPlan->GetWeight());
    EXPECT_EQ(pPlan, pOther->GetAIAgent());
    EXPECT_EQ(1, admiral.GetWantedBlockadeFleets());
    ASSERT_EQ(1u, admiral.GetBlockadeTargets().size());
    EXPECT_EQ(5, admiral.GetBlockadeTargets()[0]._pSeaZone->GetId());
    EXPECT_NE(nullptr, admiral.GetBlockadeFleets().Find(pDamaged));
    // A fleet the King asks for near a zone (an exploration's) is a waiting blockade fleet
    // first, even one in need of repair, before the war fleets.
    EXPECT_EQ(pDamaged, _pKing->FindFleetNear(7));
    EXPECT_NE(pDamaged, _pKing->FindWarFleetNear(7));
    // Zone 6 is covered now and is not listed again.
    admiral.UpdateBlockadeTargets();
    ASSERT_EQ(1u, admiral.GetBlockadeTargets().size());
    EXPECT_EQ(5, admiral.GetBlockadeTargets()[0]._pSeaZone->GetId());

    // So the King's exploration of the zone off land it does not know sails with the waiting
    // blockade fleet, not with the war fleet.
    CLeader* pExplorer = new CLeader();
    Reader("leader.txt", "shock = 1 fire = 1")->ReadObject(*pExplorer);
    pExplorer->SetType(CLeader::_TYPE_EXPLORER_);
    pExplorer->AssignNewId();
    Country("SWE").AddLeader(pExplorer, GetGameState().GetDate(), true);
    Province(4).SetDiscoveredBy(Tag("SWE"), false);
    BeginPlanning();
    _pKing->PlanExploration();
    EndPlanning();
    ASSERT_NE(nullptr, _pKing->GetExplorationPlan()) << "no exploration";
    EXPECT_EQ(6, _pKing->GetLastExplorationTarget());
    CList<CUnit*>& explorers = *_pKing->GetExplorationPlan()->GetFleets();
    ASSERT_EQ(1, explorers.GetCount());
    EXPECT_EQ(pDamaged, explorers.GetHead()->GetValue());
}

TEST_F(AIAdmiralOperations, AZoneOffThePortsOfSeveralOwnersCountsOnlyThoseAtWarWithTheCountry)
{
    // Zone 6 lies off the ports of 3 (Denmark's, base tax 4) and 4 (2), zone 5 off those of 1
    // (own) and 2 (3). A pass asks each owner's war once and must answer every owner by its
    // own; each pass asks afresh (Norway's war begins on the way and stays).
    UseCoast();
    StartWar("war", {"SWE"}, {"DAN"});
    EnableTechnology("SWE", "blockade = yes");
    CAIAdmiral& admiral = SpawnAdmiral();
    const struct
    {
        const char* _pCase;
        const char* _pOwnerOf2;
        const char* _pOwnerOf4;
        bool _bNorwayAtWar;
        float _fZone6;
        float _fZone5;   // 0: no target
    } cases[] = {
        {"Denmark's port beside a neutral's", "SWE", "NOR", false, 4.0f, 0.0f},
        {"a neutral off both zones", "NOR", "NOR", false, 4.0f, 0.0f},
        {"two enemies", "NOR", "NOR", true, 6.0f, 3.0f},
        {"Denmark's port beside an own one", "NOR", "SWE", true, 4.0f, 3.0f},
    };
    for (const auto& test : cases)
    {
        Give(2, test._pOwnerOf2, 3);
        Give(4, test._pOwnerOf4, 2);
        RebuildGroups();
        if (test._bNorwayAtWar && !Country("SWE").IsAtWarWith(Tag("NOR")))
            StartWar("north", {"NOR"}, {"SWE"});
        admiral.UpdateBlockadeTargets();
        float fZone6 = 0.0f;
        float fZone5 = 0.0f;
        for (const auto& target : admiral.GetBlockadeTargets())
            (target._pSeaZone->GetId() == 6 ? fZone6 : fZone5) = target._fValue;
        EXPECT_FLOAT_EQ(test._fZone6, fZone6) << test._pCase;
        EXPECT_FLOAT_EQ(test._fZone5, fZone5) << test._pCase;
        // A single zone's value is asked the same way.
        EXPECT_FLOAT_EQ(test._fZone5, admiral.GetBlockadeValue(*CProvince::FindProvince(5))) << test._pCase;
    }
}

TEST_F(AIAdmiralOperations, AFleetSentToItsDepotIsNotOrderedAgainInTheSameThink)
{
    UseCoast();
    StartWar("war", {"SWE"}, {"DAN"});
    CNavy* pDepot = Fleet("SWE", 1, {});
    CNavy* pStrong = Fleet("SWE", 1, Join(Ships(4, BIG), Ships(4, LIGHT)));
    CNavy* pSmall = Fleet("SWE", 1, Ships(2, LIGHT));
    // The war fleet of least power, beside a weak human enemy it could attack or hunt.
    CNavy* pSurplus = Fleet("SWE", 7, Ships(5, BIG, 10));
    Fleet("DAN", 6, Ships(1, LIGHT, 1));
    CAIAdmiral& admiral = SpawnAdmiral();
    ASSERT_NE(nullptr, admiral.GetDepotFleets().Find(pDepot));
    ASSERT_EQ(3, admiral.GetWarFleets().GetCount());
    BeginPlanning();
    admiral.Think();
    // The smallest became the blockade fleet, the weakest of the rest is bound for the depot.
    EXPECT_NE(nullptr, admiral.GetBlockadeFleets().Find(pSmall));
    EXPECT_EQ(pSurplus, admiral.GetFleetBoundForDepot());
    // Along its route to the depot, once: 7 to 5, 5 to 1.
    EXPECT_EQ((std::vector<std::int32_t>{5, 1}), MovesOf(pSurplus));
    EXPECT_TRUE(MovesOf(pStrong).empty());
    // Idle as it still stands, it would have been sent against the enemy.
    Posted().DeleteAll();
    EXPECT_TRUE(admiral.HuntHumanFleets(pSurplus));
    EndPlanning();
}
