// The Admiral's roster and composition: when it thinks and when it rests, its home port, how it
// files the navies it is given, what the King hands it, the wanted fleet size, escorts for the
// transports, blockade fleets cut to size and the balance of the war fleets.
#include "aifleettest.h"

#include "ai/aiplantransport.h"

#include "ai/aibuildarmyplan.h"
#include "ai/aiplayer.h"
#include "command/buildunitcommand.h"
#include "foundation/random.h"
#include "military/army.h"

#include <memory>
#include <vector>

namespace
{
    using AITest::CTestPlan;

    class AIAdmiral : public AITest::CFleetTest
    {
    protected:
        static std::vector<CId> IdsOf(const CUnit& unit, std::initializer_list<int> aiPositions)
        {
            std::vector<CId> aIds;
            for (int iPosition : aiPositions)
                aIds.push_back(unit.GetSubUnit(iPosition)->GetId());
            return aIds;
        }
    };

    // A stand-in for the King's TRANSPORT plan: it keeps what it takes.
    class CTransportStandIn : public CTestPlan
    {
    public:
        using CTestPlan::CTestPlan;
        bool IsTransportPlan() const override { return true; }
    };
}

TEST_F(AIAdmiral, WithoutAConnectedPortAShipOrAShipOfItsOwnItRestsThirtyDaysAndDoesNothing)
{
    UseCoast();
    CAIAdmiral& admiral = SpawnAdmiral();
    const auto expectRest = [&](const char* pCase)
    {
        SCOPED_TRACE(pCase);
        const int iDepots = admiral.GetDepotFleets().GetCount();
        const int iWar = admiral.GetWarFleets().GetCount();
        BeginPlanning();
        admiral.Think();
        EndPlanning();
        EXPECT_EQ(30, admiral.GetThinkCountdown());
        EXPECT_TRUE(Posted().IsEmpty());
        EXPECT_EQ(iDepots, admiral.GetDepotFleets().GetCount());
        EXPECT_EQ(iWar, admiral.GetWarFleets().GetCount());
    };
    expectRest("no ship");

    Fleet("SWE", 1, {});
    Fleet("SWE", 5, {});
    _pKing->Think();
    ASSERT_EQ(2, admiral.GetFleets()->GetCount());
    expectRest("only empty navies");

    // The country has ships, but the Admiral holds none of them.
    CTestPlan& plan = StartPlan(*_pKing);
    plan.TakeFleet(Fleet("SWE", 5, Ships(3, BIG)));
    ASSERT_GT(Country("SWE").GetNavySize(), CFixedPoint(0));
    expectRest("ships held elsewhere");

    admiral.TakeFleet(Fleet("SWE", 5, Ships(2, BIG)));
    Province(1).SetPort(nullptr);
    Province(2).SetPort(nullptr);
    RebuildGroups();
    ASSERT_EQ(0, Country("SWE").GetConnectedPortCount());
    expectRest("no connected port");
}

TEST_F(AIAdmiral, WithPortsPoorerThanOneOnlyTheHomePortsAndForeignPortsAreLookedAtAndItThinksInTwoToFiveDays)
{
    UseCoast();
    Province(1).SetBaseTax(CFixedPoint(0.9f), false);
    Province(2).SetBaseTax(CFixedPoint(0.5f), false);
    StartWar("war", {"SWE"}, {"DAN"});
    // A fleet in an enemy port may not stay there.
    CNavy* pAbroad = Fleet("SWE", 3, Ships(2, BIG));
    Fleet("SWE", 1, Ships(3, BIG));
    CAIAdmiral& admiral = SpawnAdmiral();
    for (std::uint32_t iSeed : {1u, 2u, 3u, 4u, 5u, 6u})
    {
        SeedAIRandom(iSeed);
        CRandom probe;
        probe.Seed(iSeed);
        BeginPlanning();
        admiral.Think();
        EndPlanning();
        EXPECT_EQ(2 + probe.Next() % 4, admiral.GetThinkCountdown()) << iSeed;
        EXPECT_TRUE(admiral.GetHomePorts().empty());
        EXPECT_TRUE(Posted().IsEmpty()) << "no depot, no orders";
    }

    // With a home port the fleet abroad sails home.
    Province(2).SetBaseTax(CFixedPoint(2), false);
    BeginPlanning();
    admiral.Think();
    EndPlanning();
    EXPECT_EQ(std::vector<std::int32_t>{2}, admiral.GetHomePorts());
    EXPECT_EQ(2, OrderedTo(pAbroad));
}

TEST_F(AIAdmiral, TheHomePortIsTheStrictlyRichestPortOfTheCapitalsGroupByWholeBaseTax)
{
    UseCoast();
    CAIAdmiral& admiral = SpawnAdmiral();
    const struct
    {
        float _fFirst;
        float _fSecond;
        bool _bSecondPort;
        std::vector<std::int32_t> _aiHome;
    } cases[] = {
        {5.0f, 3.0f, true, {1}}, {3.0f, 5.0f, true, {2}},
        // 3.9 and 3.2 are both 3: the first stays.
        {3.9f, 3.2f, true, {1}}, {3.2f, 3.9f, true, {1}},
        {0.9f, 0.5f, true, {}},  {0.9f, 1.0f, true, {2}},
        // A richer province without a port is no home port.
        {2.0f, 9.0f, false, {1}},
    };
    for (const auto& test : cases)
    {
        Province(1).SetBaseTax(CFixedPoint(test._fFirst), false);
        Province(2).SetBaseTax(CFixedPoint(test._fSecond), false);
        Province(2).SetPort(test._bSecondPort ? new CPort(&Province(2), 5) : nullptr);
        admiral.UpdateHomePorts();
        EXPECT_EQ(test._aiHome, admiral.GetHomePorts()) << test._fFirst << " " << test._fSecond << " " << test._bSecondPort;
    }
    // Without a connected port the list stays as it was.
    Province(1).SetPort(nullptr);
    Province(2).SetPort(nullptr);
    RebuildGroups();
    admiral.UpdateHomePorts();
    EXPECT_EQ(std::vector<std::int32_t>{1}, admiral.GetHomePorts());
}

TEST_F(AIAdmiral, NaviesAreFiledAsTheDepotATransportFleetOrAWarFleetAndArmiesGoToTheKing)
{
    UseCoast();
    CAIAdmiral& admiral = SpawnAdmiral();
    ASSERT_EQ(std::vector<std::int32_t>{1}, admiral.GetHomePorts());
    CNavy* pDepot = Fleet("SWE", 1, {});
    CNavy* pSecondEmpty = Fleet("SWE", 1, {});
    CNavy* pTransport = Fleet("SWE", 2, Join(Ships(10, BIG), Ships(1, TRANSPORT)));
    CNavy* pAtSea = Fleet("SWE", 5, Ships(3, LIGHT));
    CNavy* pEmptyElsewhere = Fleet("SWE", 2, {});
    for (CNavy* pNavy : {pDepot, pSecondEmpty, pTransport, pAtSea, pEmptyElsewhere})
    {
        EXPECT_TRUE(admiral.TakeFleet(pNavy));
        EXPECT_EQ(&admiral, pNavy->GetAIAgent());
    }
    EXPECT_EQ(5, admiral.GetFleets()->GetCount());
    EXPECT_EQ(1, admiral.GetDepotFleets().GetCount());
    EXPECT_NE(nullptr, admiral.GetDepotFleets().Find(pDepot));
    EXPECT_EQ(1, admiral.GetTransportFleets().GetCount());
    EXPECT_NE(nullptr, admiral.GetTransportFleets().Find(pTransport));
    EXPECT_EQ(3, admiral.GetWarFleets().GetCount());
    for (CNavy* pNavy : {pSecondEmpty, pAtSea, pEmptyElsewhere})
        EXPECT_NE(nullptr, admiral.GetWarFleets().Find(pNavy));

    CArmy* pArmy = RaiseUnit<CArmy>("SWE", 1, {1000});
    EXPECT_TRUE(admiral.TakeArmy(pArmy));
    EXPECT_EQ(_pKing.get(), pArmy->GetAIAgent());
    EXPECT_NE(nullptr, _pKing->GetArmies()->Find(pArmy));

    // Released, a navy leaves every list.
    admiral.ReleaseFleet(pDepot);
    EXPECT_EQ(nullptr, admiral.GetFleets()->Find(pDepot));
    EXPECT_TRUE(admiral.GetDepotFleets().IsEmpty());
}

TEST_F(AIAdmiral, AFleetOfTwoToFourShipsIsBlockadeSized)
{
    UseCoast();
    const bool abSized[] = {false, false, true, true, true, false, false};
    for (int iShips = 0; iShips < 7; ++iShips)
        EXPECT_EQ(abSized[iShips], CAIAdmiral::IsBlockadeSized(*Fleet("SWE", 5, Ships(iShips, BIG)))) << iShips;
}

TEST_F(AIAdmiral, TheKingHandsTheAdmiralItsNaviesAndTakesThemBackWhenItEnds)
{
    UseCoast();
    CNavy* pAtStart = Fleet("SWE", 1, Ships(2, BIG));
    CAIAdmiral& admiral = SpawnAdmiral();
    EXPECT_EQ(&admiral, pAtStart->GetAIAgent());
    CAIKing& king = *_pKing;

    // A navy without troops handed to the King waits for its next think.
    CNavy* pLater = Fleet("SWE", 5, Ships(1, LIGHT));
    EXPECT_TRUE(king.TakeFleet(pLater));
    EXPECT_EQ(nullptr, pLater->GetAIAgent());
    king.Think();
    EXPECT_EQ(&admiral, pLater->GetAIAgent());

    // One with troops aboard goes on at once.
    CNavy* pCarrier = Fleet("SWE", 2, Ships(1, TRANSPORT, 0));
    CArmy* pTroops = RaiseUnit<CArmy>("SWE", 2, {1000});
    pCarrier->GetTransportedArmies().AddTail(pTroops);
    EXPECT_TRUE(king.TakeFleet(pCarrier));
    EXPECT_EQ(&admiral, pCarrier->GetAIAgent());
    EXPECT_NE(nullptr, admiral.GetTransportFleets().Find(pCarrier));

    // A navy the fleet requests left with the King goes on after their serving.
    CNavy* pKings = Fleet("SWE", 5, Ships(1, BIG));
    king.AddUnit(pKings);
    ASSERT_EQ(&king, pKings->GetAIAgent());
    king.ProcessRequests(CAIKing::_REQUEST_FLEETS_);
    EXPECT_EQ(&admiral, pKings->GetAIAgent());
    EXPECT_NE(nullptr, admiral.GetWarFleets().Find(king.FindWarFleetNear(5)));

    // Ended, the Admiral gives every navy back; the King files them itself from then on.
    admiral.Shutdown();
    king.Think();
    EXPECT_EQ(nullptr, king.GetAdmiral());
    for (CNavy* pNavy : {pAtStart, pLater, pCarrier, pKings})
    {
        EXPECT_EQ(&king, pNavy->GetAIAgent());
        EXPECT_NE(nullptr, king.GetFleets()->Find(pNavy));
    }
    pCarrier->GetTransportedArmies().Clear();
}

TEST_F(AIAdmiral, TheWantedFleetSizeIsTwiceTheBigShipsAboveFiveRaisedToAnEnemyNavyAtMostThirty)
{
    UseCoast();
    CAIAdmiral& admiral = SpawnAdmiral();
    const struct
    {
        int _iBig;          // in two fleets, one with a transport too
        int _iEnemyShips;
        bool _bWar;
        int _iWanted;
    } cases[] = {
        {8, 0, false, 16}, {3, 0, false, 5}, {5, 0, false, 5}, {6, 0, false, 12}, {20, 0, false, 30},
        {3, 40, true, 30}, {3, 7, true, 7}, {8, 7, true, 16},
        // A navy of a country at peace counts nothing.
        {3, 40, false, 5},
    };
    for (const auto& test : cases)
    {
        std::vector<CUnit*> apUnits = {Fleet("SWE", 1, Ships(test._iBig / 2, BIG)),
                                       Fleet("SWE", 5, Join(Ships(test._iBig - test._iBig / 2, BIG), Ships(1, TRANSPORT, 0)))};
        for (CUnit* pUnit : apUnits)
            admiral.TakeFleet(pUnit);
        apUnits.push_back(Fleet("DAN", 6, Ships(test._iEnemyShips, LIGHT)));
        CWar* pWar = test._bWar ? StartWar("war", {"SWE"}, {"DAN"}) : nullptr;
        BeginPlanning();
        admiral.UpdateFleetSizes();
        EndPlanning();
        EXPECT_EQ(test._iWanted, admiral.GetWantedWarFleetSize()) << test._iBig << " " << test._iEnemyShips << " " << test._bWar;
        EXPECT_EQ(1, admiral.GetWantedWarFleets());
        if (pWar != nullptr)
            pWar->RemoveDefender(Tag("DAN"), false);
        for (CUnit* pUnit : apUnits)
            GetGameState().DeleteUnit(pUnit);
    }
}

TEST_F(AIAdmiral, TheWantedFleetSizeCountsThePlannedBigShipsWhetherTheWorkListIsCopiedOrNot)
{
    UseCoast();
    CAIAdmiral& admiral = SpawnAdmiral();
    CNavy* pFirst = Fleet("SWE", 1, Ships(3, BIG));
    CNavy* pSecond = Fleet("SWE", 5, Join(Ships(3, BIG), Ships(1, TRANSPORT, 0)));
    CNavy* pElsewhere = Fleet("SWE", 1, {});
    admiral.TakeFleet(pFirst);
    admiral.TakeFleet(pSecond);
    // Six big ships want twice six, outside the planning day and on it before any move.
    admiral.UpdateFleetSizes();
    EXPECT_EQ(12, admiral.GetWantedWarFleetSize());
    for (CUnit* pUnit : Country("SWE").GetUnits())
        pUnit->BeginAIPlanning();
    ASSERT_TRUE(pFirst->IsAIListPending());
    admiral.UpdateFleetSizes();
    EXPECT_EQ(12, admiral.GetWantedWarFleetSize());
    // A big ship moved out in the plan leaves five planned, not above five.
    _pKing->MoveRegiment(pElsewhere->GetId(), pFirst->GetSubUnit(0));
    ASSERT_FALSE(pFirst->IsAIListPending());
    admiral.UpdateFleetSizes();
    EXPECT_EQ(5, admiral.GetWantedWarFleetSize());
    for (CUnit* pUnit : Country("SWE").GetUnits())
        pUnit->ClearAISubUnitList();
    admiral.UpdateFleetSizes();
    EXPECT_EQ(12, admiral.GetWantedWarFleetSize());
    Posted().DeleteAll();
}

TEST_F(AIAdmiral, ATransportFleetKeepsOneWarshipForThreeTransportsAndSettlesTheRestWithTheDepot)
{
    UseCoast();
    CAIAdmiral& admiral = SpawnAdmiral();
    CNavy* pDepot = Fleet("SWE", 1, {});
    admiral.TakeFleet(pDepot);
    ASSERT_NE(nullptr, admiral.GetDepotFleets().Find(pDepot));

    // 6 transports and 5 warships: the first three warships go to the depot.
    CNavy* pMany = Fleet("SWE", 1, Join(Ships(2, BIG), Join(Ships(6, TRANSPORT, 0), Ships(3, LIGHT))));
    admiral.TakeFleet(pMany);
    BeginPlanning();
    admiral.ManageTransportFleets();
    EXPECT_EQ(IdsOf(*pMany, {0, 1, 8}), TransfersInto(pDepot));
    EXPECT_EQ(2, CAIAdmiral::CountShips(*pMany)._iWarships);
    EXPECT_EQ(6, CAIAdmiral::CountShips(*pMany)._iTransports);
    EndPlanning();
    GetGameState().DeleteUnit(pMany);
    Posted().DeleteAll();

    // 9 transports and none: three of the depot's warships, not its transport.
    AddShips(pDepot, Join(Ships(1, TRANSPORT, 0), Ships(4, LIGHT)));
    CNavy* pFew = Fleet("SWE", 1, Ships(9, TRANSPORT, 0));
    admiral.TakeFleet(pFew);
    BeginPlanning();
    admiral.ManageTransportFleets();
    EXPECT_EQ(IdsOf(*pDepot, {1, 2, 3}), TransfersInto(pFew));
    EXPECT_EQ(3, CAIAdmiral::CountShips(*pFew)._iWarships);
    EndPlanning();
    GetGameState().DeleteUnit(pFew);
    Posted().DeleteAll();

    // Where no depot stands one is ordered.
    _pKing->GetTransportPlan()->Shutdown();
    CNavy* pAway = Fleet("SWE", 2, Join(Ships(1, TRANSPORT, 0), Ships(2, BIG)));
    admiral.TakeFleet(pAway);
    BeginPlanning();
    admiral.ManageTransportFleets();
    EndPlanning();
    EXPECT_EQ(std::vector<std::int32_t>{2}, NaviesOrderedAt());
    EXPECT_TRUE(PostedOf<CTransferSubunitCommand>().empty());
    // Without a TRANSPORT plan the transport fleet stays filed.
    EXPECT_NE(nullptr, admiral.GetTransportFleets().Find(pAway));
}

TEST_F(AIAdmiral, ATransportFleetGoesToTheKingsTransportPlanWhenThereIsOne)
{
    UseCoast();
    CAIAdmiral& admiral = SpawnAdmiral();
    // A plan of the King's other than its standing one.
    _pKing->GetTransportPlan()->Shutdown();
    auto* pPlan = new CTransportStandIn(_pKing.get(), CAIPlan::_PLAN_TRANSPORT_);
    pPlan->AttachToParent(_pKing.get());
    _pKing->AddChild(pPlan);
    pPlan->SpawnChildren();
    // The only navy, of transports alone.
    CNavy* pTransports = Fleet("SWE", 1, Ships(3, TRANSPORT, 0));
    admiral.TakeFleet(pTransports);
    BeginPlanning();
    admiral.ManageTransportFleets();
    EndPlanning();
    EXPECT_EQ(pPlan, pTransports->GetAIAgent());
    EXPECT_TRUE(admiral.GetTransportFleets().IsEmpty());
    EXPECT_EQ(nullptr, admiral.GetFleets()->Find(pTransports));
}

TEST_F(AIAdmiral, ABlockadeFleetIsCutToTwoToFourShipsAtItsDepot)
{
    UseCoast();
    CAIAdmiral& admiral = SpawnAdmiral();
    const struct
    {
        int _iShips;
        int _iDepotShips;
        int _iInto;         // ships moved into the fleet
        int _iOut;          // ships moved into the depot
    } cases[] = {
        {6, 0, 0, 0},   // beside an empty depot it stays as it is
        {6, 3, 0, 2}, {7, 1, 0, 3}, {1, 3, 1, 0}, {0, 1, 1, 0}, {3, 5, 0, 0},
    };
    for (const auto& test : cases)
    {
        // An empty navy in the home port is its depot; then it collects its ships.
        CNavy* pDepot = Fleet("SWE", 1, {});
        admiral.TakeFleet(pDepot);
        AddShips(pDepot, Ships(test._iDepotShips, LIGHT));
        // The fleet becomes a blockade fleet by the war fleets' surplus rule.
        CNavy* pFleet = Fleet("SWE", 1, Ships(test._iShips, BIG));
        admiral.TakeFleet(pFleet);
        ASSERT_NE(nullptr, admiral.GetWarFleets().Find(pFleet));
        CNavy* pWar = Fleet("SWE", 5, Ships(10, BIG));
        admiral.TakeFleet(pWar);
        BeginPlanning();
        admiral.UpdateFleetSizes();
        admiral.BalanceWarFleets();
        ASSERT_NE(nullptr, admiral.GetBlockadeFleets().Find(pFleet)) << test._iShips;
        Posted().DeleteAll();
        admiral.ResizeBlockadeFleets();
        EXPECT_EQ(static_cast<std::size_t>(test._iInto), TransfersInto(pFleet).size()) << test._iShips << " " << test._iDepotShips;
        EXPECT_EQ(static_cast<std::size_t>(test._iOut), TransfersInto(pDepot).size()) << test._iShips << " " << test._iDepotShips;
        EndPlanning();
        Posted().DeleteAll();
        for (CUnit* pUnit : {static_cast<CUnit*>(pDepot), static_cast<CUnit*>(pFleet), static_cast<CUnit*>(pWar)})
            GetGameState().DeleteUnit(pUnit);
    }
}

TEST_F(AIAdmiral, AWarFleetAtItsDepotIsFilledAndTrimmedToTwiceItsBigShipsAndOne)
{
    UseCoast();
    CAIAdmiral& admiral = SpawnAdmiral();
    CNavy* pDepot = Fleet("SWE", 1, {});
    CNavy* pFleet = Fleet("SWE", 1, Join(Ships(3, BIG), Ships(10, LIGHT)));
    // Five big ships elsewhere make sixteen wanted.
    CNavy* pCarrier = Fleet("SWE", 7, Join(Ships(5, BIG), Ships(1, TRANSPORT, 0)));
    for (CNavy* pNavy : {pDepot, pFleet, pCarrier})
        admiral.TakeFleet(pNavy);
    BeginPlanning();
    admiral.UpdateFleetSizes();
    ASSERT_EQ(16, admiral.GetWantedWarFleetSize());
    admiral.BalanceWarFleets();
    // An empty depot gives nothing; the fleet keeps 2 x 3 + 1.
    EXPECT_EQ(IdsOf(*pFleet, {12, 11, 10, 9, 8, 7}), TransfersInto(pDepot));
    EXPECT_EQ(7, pFleet->GetNumPlannedSubUnits());
    EXPECT_EQ(6, pDepot->GetNumPlannedSubUnits());
    EndPlanning();
    Posted().DeleteAll();

    // Meeting a depot of six light ships, three big ones take them all and give back two.
    AddShips(pDepot, Ships(6, LIGHT));
    CNavy* pSmall = Fleet("SWE", 1, Ships(3, BIG));
    admiral.TakeFleet(pSmall);
    BeginPlanning();
    admiral.ReinforceFromDepot(pSmall, pDepot);
    EXPECT_EQ(7, pSmall->GetNumPlannedSubUnits());
    EXPECT_EQ(6u, TransfersInto(pSmall).size());
    EXPECT_EQ(2u, TransfersInto(pDepot).size());
    EndPlanning();
}

TEST_F(AIAdmiral, ASurplusWarFleetBecomesABlockadeFleetWhileThoseAreShortElseItIsMergedIntoItsDepot)
{
    UseCoast();
    CAIAdmiral& admiral = SpawnAdmiral();
    CNavy* pDepot = Fleet("SWE", 1, {});
    admiral.TakeFleet(pDepot);
    // Two war fleets of two ships: the later one of equals becomes the blockade fleet.
    CNavy* pFirst = Fleet("SWE", 1, Join(Ships(1, BIG), Ships(1, LIGHT)));
    CNavy* pSecond = Fleet("SWE", 1, Join(Ships(1, BIG), Ships(1, LIGHT)));
    admiral.TakeFleet(pFirst);
    admiral.TakeFleet(pSecond);
    BeginPlanning();
    admiral.UpdateFleetSizes();
    ASSERT_EQ(1, admiral.GetWantedBlockadeFleets());
    admiral.BalanceWarFleets();
    EndPlanning();
    EXPECT_NE(nullptr, admiral.GetBlockadeFleets().Find(pSecond));
    EXPECT_NE(nullptr, admiral.GetWarFleets().Find(pFirst));
    EXPECT_EQ(1, admiral.GetWarFleets().GetCount());
    EXPECT_TRUE(PostedOf<CMergeUnitsCommand>().empty());

    // With the blockade fleets complete the weakest war fleet beside the depot is merged there.
    CNavy* pStrong = Fleet("SWE", 1, Join(Ships(4, BIG), Ships(4, LIGHT)));
    admiral.TakeFleet(pStrong);
    BeginPlanning();
    admiral.BalanceWarFleets();
    EndPlanning();
    const std::vector<const CMergeUnitsCommand*> apMerges = PostedOf<CMergeUnitsCommand>();
    ASSERT_EQ(1u, apMerges.size());
    std::vector<CId> aMerged;
    for (const CUnitRef& unit : apMerges[0]->GetUnits())
        aMerged.push_back(unit.GetId());
    EXPECT_EQ((std::vector<CId>{pDepot->GetId(), pFirst->GetId()}), aMerged);
    EXPECT_EQ(nullptr, pFirst->GetAIAgent());
    EXPECT_EQ(nullptr, admiral.GetFleets()->Find(pFirst));
    EXPECT_EQ(1, admiral.GetWarFleets().GetCount());
    Posted().DeleteAll();

    // One at sea sails to the depot and is the fleet bound for it.
    CNavy* pWeak = Fleet("SWE", 7, Ships(2, BIG));
    admiral.TakeFleet(pWeak);
    BeginPlanning();
    admiral.BalanceWarFleets();
    EndPlanning();
    EXPECT_EQ(1, OrderedTo(pWeak));
    EXPECT_EQ(pWeak, admiral.GetFleetBoundForDepot());
    EXPECT_TRUE(PostedOf<CMergeUnitsCommand>().empty());
    // Released, it is bound for the depot no longer.
    admiral.ReleaseFleet(pWeak);
    EXPECT_EQ(nullptr, admiral.GetFleetBoundForDepot());
}

TEST_F(AIAdmiral, TheArmyBuildingPlanBuildsShipsForTheAdmiralsWantedFleet)
{
    UseCoast();
    CUnitType* pBig = AddCategoryType("carrack", 2, "big_ship", {"SWE"});
    CUnitType* pLight = AddCategoryType("caravel", 3, "light_ship", {"SWE"});
    // Eight big ships want a fleet of sixteen, so up to eight light ships; three are afloat.
    Fleet("SWE", 5, std::vector<const CUnitType*>(8, pBig));
    Fleet("SWE", 5, std::vector<const CUnitType*>(3, pLight));
    CAIAdmiral& admiral = SpawnAdmiral();
    admiral.UpdateFleetSizes();
    ASSERT_EQ(16, admiral.GetWantedWarFleetSize());
    SetTreasury("SWE", CFixedPoint(10000));
    auto* pPlan = new CAIBuildArmyPlan(_pKing.get());
    pPlan->AttachToParent(_pKing.get());
    _pKing->AddChild(pPlan);
    pPlan->SpawnChildren();
    pPlan->AddMoney(5000.0f);
    SeedAIRandom(17);
    CRandom probe;
    probe.Seed(17);
    int iLightDays = 0;
    for (int iDay = 0; iDay < 12; ++iDay)
    {
        Posted().DeleteAll();
        const bool bLight = probe.Next() % 100 < 50;
        pPlan->BuildShips();
        const std::vector<const CBuildUnitCommand*> apBuilds = PostedOf<CBuildUnitCommand>();
        // The eight big ships meet the halved sixteen; the three light ones do not.
        ASSERT_EQ(bLight ? 1u : 0u, apBuilds.size()) << iDay;
        if (bLight)
        {
            EXPECT_EQ(pLight, apBuilds[0]->GetUnitType());
            ++iLightDays;
        }
    }
    EXPECT_GT(iLightDays, 0);
}
