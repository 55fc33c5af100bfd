// The computer players overseas on two shores: Sweden holds 1 (inland) and 2 (its port on sea
// 7), Denmark 3 and 4 (port on sea 8), Norway 5 and 6 (port on sea 8); the shores touch only
// by sea. The transport plan, invasions, exploration, conquest and the army plans command.
//
//   K 1 1 K 3 3 K 5 5 K
//   K 2 2 K 4 4 K 6 6 K
//   K 7 7 7 8 8 8 8 8 K
//   K 9 9 9 9 9 9 9 9 K
#include "aifleettest.h"

#include "ai/aiinvasionneeds.h"
#include "ai/aiplanconquer.h"
#include "ai/aiplanseazone.h"
#include "ai/aiplantransport.h"
#include "command/setarmyplanscommand.h"
#include "country/alliance.h"
#include "country/countrytest.h"
#include "database/tradegoods.h"
#include "database/tradegoodsdatabase.h"
#include "command/disbandunitcommand.h"
#include "country/leader.h"
#include "map/map.h"
#include "map/provincetemplate.h"
#include "military/army.h"
#include "military/regiment.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace AITest
{
    class COverseasTest : public CFleetTest
    {
    protected:
        void SetUp() override
        {
            CFleetTest::SetUp();
            LoadCountries("SWE = { }\nDAN = { }\nNOR = { }\nREB = { }\nPIR = { }\nNAT = { }\n");
            GetGameState().SetDate(CDate("1460.6.1"));
        }

        void UseShores()
        {
            UseSmallMap(10, 4, {K, 1, 1, K, 3, 3, K, 5, 5, K,
                                K, 2, 2, K, 4, 4, K, 6, 6, K,
                                K, 7, 7, 7, 8, 8, 8, 8, 8, K,
                                K, 9, 9, 9, 9, 9, 9, 9, 9, K}, 10, 7, "",
                        "2 = { port = { x = 1.5 y = 2.5 } }\n4 = { port = { x = 4.5 y = 2.5 } }\n6 = { port = { x = 7.5 y = 2.5 } }\n");
            Give(1, "SWE", 2);
            Give(2, "SWE", 5);
            Give(3, "DAN", 2);
            Give(4, "DAN", 4);
            Give(5, "NOR", 2);
            Give(6, "NOR", 3);
            Country("SWE").SetCapital(2);
            Country("DAN").SetCapital(4);
            Country("NOR").SetCapital(6);
            for (CProvince* pProvince : GetProvinceList())
            {
                for (const char* pTag : {"SWE", "DAN", "NOR"})
                    pProvince->SetDiscoveredBy(Tag(pTag), true);
            }
            RebuildGroups();
        }

        // Sweden's King with only its transport plan of the standing children.
        CAIPlanTransport& TransportKing()
        {
            SpawnKing("SWE");
            _pKing->EnsureTransportPlan();
            CAIPlanTransport* pPlan = _pKing->GetTransportPlan();
            EXPECT_NE(nullptr, pPlan);
            return *pPlan;
        }

        // A Swedish army of n full regiments in the province.
        CArmy* Army(int iProvince, int iRegiments, const char* pTag = "SWE")
        {
            CArmy* pArmy = RaiseUnit<CArmy>(pTag, iProvince, {});
            for (int i = 0; i < iRegiments; ++i)
            {
                CRegiment* pRegiment = new CRegiment();
                pRegiment->Register(CId(RUNTIME_ID_TYPE, 60000 + ++_iRegiments), CString());
                pRegiment->SetStrength(CFixedPoint(1));
                pArmy->AddSubUnit(pRegiment);
            }
            return pArmy;
        }

        // An army held by the plan that waits in its staging province for the target.
        CArmy* Waiting(CAIPlanTransport& plan, int iProvince, int iRegiments, int iStaging, int iTarget)
        {
            CArmy* pArmy = Army(iProvince, iRegiments);
            pArmy->SetPlannedStaging(iStaging);
            pArmy->SetPlannedTarget(iTarget);
            EXPECT_TRUE(plan.TakeArmy(pArmy));
            return pArmy;
        }

        CNavy* Transports(CAIPlanTransport& plan, int iProvince, int iCount)
        {
            CNavy* pFleet = Fleet("SWE", iProvince, Ships(iCount, TRANSPORT));
            EXPECT_TRUE(plan.TakeFleet(pFleet));
            return pFleet;
        }

        // The King and every unit gone, the posted orders dropped: the next case on the same map.
        void NextCase()
        {
            EndPlanning();
            EndKing();
            // One at a time: a navy takes the armies it carries with it.
            for (CCountry* pCountry : _apCountries)
            {
                while (!pCountry->GetUnits().IsEmpty())
                    GetGameState().DeleteUnit(*pCountry->GetUnits().begin());
            }
            Posted().DeleteAll();
        }

        bool HasGroupAt(const CAIPlanTransport& plan, int iProvince)
        {
            for (const CAIPlanTransport::SEmbarkGroup& group : plan.GetEmbarkGroups())
            {
                if (group._iProvince == iProvince)
                    return true;
            }
            return false;
        }

        std::uint32_t _iRegiments = 0;
    };

    using TransportPlan = COverseasTest;
    using NavalInvasion = COverseasTest;
    using Exploration = COverseasTest;
    using ArmyPlans = COverseasTest;
}

using namespace AITest;

TEST_F(TransportPlan, AGroupLoadsWhenAllOrMoreThanNineTenthsPlusOneAreReady)
{
    struct SCase
    {
        int iReady;
        int iTotal;
        bool bLoads;
    };
    UseShores();
    StartWar("War", {"SWE"}, {"DAN"});
    for (const SCase& test : {SCase{10, 10, true}, SCase{9, 10, false}, SCase{10, 12, false}})
    {
        CAIPlanTransport& plan = TransportKing();
        CArmy* pReady = Waiting(plan, 2, test.iReady, 2, 4);
        if (test.iTotal > test.iReady)
            Waiting(plan, 1, test.iTotal - test.iReady, 2, 4);
        Transports(plan, 2, 12);
        BeginPlanning();
        plan.Think();
        EndPlanning();
        EXPECT_EQ(test.bLoads, pReady->IsPlannedInvasion()) << test.iReady << " of " << test.iTotal;
        EXPECT_EQ(!test.bLoads, HasGroupAt(plan, 2)) << test.iReady << " of " << test.iTotal;
        NextCase();
    }
}

TEST_F(TransportPlan, ReadyNineWithThreeTransportsArrivedIsCancelledWithFourItLoads)
{
    UseShores();
    StartWar("War", {"SWE"}, {"DAN"});
    for (int iTransports : {3, 4})
    {
        CAIPlanTransport& plan = TransportKing();
        CArmy* pArmy = Waiting(plan, 2, 9, 2, 4);
        Transports(plan, 2, iTransports);
        // The country's other transports, not the plan's.
        Fleet("SWE", 2, Ships(6, TRANSPORT));
        BeginPlanning();
        plan.Think();
        EndPlanning();
        if (iTransports == 3)
        {
            EXPECT_EQ(nullptr, plan.GetArmies()->Find(pArmy));
            EXPECT_EQ(0, pArmy->GetPlannedTarget());
        }
        else
            EXPECT_TRUE(pArmy->IsPlannedInvasion());
        NextCase();
    }
}

TEST_F(TransportPlan, AReadyArmyOfTenEndsInPiecesOfThreeThreeThreeAndOne)
{
    UseShores();
    StartWar("War", {"SWE"}, {"DAN"});
    CAIPlanTransport& plan = TransportKing();
    CArmy* pArmy = Waiting(plan, 2, 10, 2, 4);
    Transports(plan, 2, 10);
    BeginPlanning();
    plan.Think();
    EXPECT_EQ(3, pArmy->GetNumPlannedSubUnits());
    EndPlanning();
    std::map<std::uint32_t, int> pieces;
    for (const CTransferSubunitCommand* pTransfer : PostedOf<CTransferSubunitCommand>())
    {
        if (pTransfer->GetSubUnit().GetId().GetNumber() < 60000)
            continue;
        ++pieces[pTransfer->GetReceivingUnit().GetNumber()];
    }
    std::vector<int> aSizes;
    for (const auto& piece : pieces)
        aSizes.push_back(piece.second);
    EXPECT_EQ((std::vector<int>{3, 3, 1}), aSizes);
    // The new armies wait with the army's plans for their first days.
    ASSERT_EQ(3u, plan.GetPendingArmies().size());
    EXPECT_EQ(4, plan.GetPendingArmies().front()._iTarget);
}

TEST_F(TransportPlan, ACarriedArmyLandsOnlyOnAWeakerEnemy)
{
    UseShores();
    StartWar("War", {"SWE"}, {"DAN"});
    for (int iEnemy : {6, 5})
    {
        CAIPlanTransport& plan = TransportKing();
        CNavy* pFleet = Transports(plan, 8, 6);
        CArmy* pArmy = Army(8, 6);
        pFleet->LoadArmy(pArmy);
        pArmy->SetPlannedTarget(4);
        ASSERT_TRUE(plan.TakeArmy(pArmy));
        Army(4, iEnemy, "DAN");
        BeginPlanning();
        plan.Think();
        EndPlanning();
        if (iEnemy == 6)
        {
            EXPECT_EQ(nullptr, plan.GetArmies()->Find(pArmy));
            EXPECT_EQ(0, OrderedTo(pArmy));
        }
        else
            EXPECT_EQ(4, OrderedTo(pArmy));
        NextCase();
    }
}

TEST_F(TransportPlan, WithoutFleetsEveryArmyGoesBack)
{
    UseShores();
    StartWar("War", {"SWE"}, {"DAN"});
    CAIPlanTransport& plan = TransportKing();
    CArmy* pArmy = Waiting(plan, 2, 3, 2, 4);
    plan.Think();
    EXPECT_TRUE(plan.GetArmies()->IsEmpty());
    EXPECT_EQ(_pKing.get(), pArmy->GetAIAgent());
    EXPECT_EQ(0, pArmy->GetPlannedTarget());
    EXPECT_EQ(0, pArmy->GetPlannedStaging());
}

TEST_F(TransportPlan, AFleetInPortLeavesItsWeakShipsThereAndNeverSplitsALastShip)
{
    UseShores();
    CAIPlanTransport& plan = TransportKing();
    CNavy* pFleet = Transports(plan, 2, 3);
    const std::int32_t aiStrengths[] = {200, 500, 900};
    int i = 0;
    for (CSubUnit* pShip : pFleet->GetSubUnits())
        pShip->SetStrength(CFixedPoint::FromRaw(aiStrengths[i++]));
    plan.OnNavyArrived(pFleet);
    const std::vector<const CTransferSubunitCommand*> apTransfers = PostedOf<CTransferSubunitCommand>();
    ASSERT_EQ(2u, apTransfers.size());
    EXPECT_EQ(apTransfers[0]->GetReceivingUnit(), apTransfers[1]->GetReceivingUnit());
    EXPECT_EQ(pFleet->GetSubUnit(1)->GetId(), apTransfers[0]->GetSubUnit().GetId());
    EXPECT_EQ(pFleet->GetSubUnit(2)->GetId(), apTransfers[1]->GetSubUnit().GetId());
    EXPECT_EQ(1u, plan.GetPendingFleets().size());

    Posted().DeleteAll();
    CNavy* pSingle = Transports(plan, 2, 1);
    plan.OnNavyArrived(pSingle);
    EXPECT_TRUE(PostedOf<CTransferSubunitCommand>().empty());
}

TEST_F(TransportPlan, AWornOrTiredShipSendsAnIdleFleetToPort)
{
    UseShores();
    CAIPlanTransport& plan = TransportKing();
    // An army still waits to be carried.
    Waiting(plan, 1, 2, 2, 4);
    struct SCase
    {
        int iProvince;
        std::int32_t iStrength;
        float fMorale;
        bool bNeeds;
    };
    for (const SCase& test : {SCase{9, 300, 1.0f, true}, SCase{2, 300, 1.0f, true}, SCase{9, 1000, 0.7f, false}, SCase{2, 1000, 0.7f, true}})
    {
        CNavy* pFleet = Transports(plan, test.iProvince, 1);
        CSubUnit* pShip = pFleet->GetSubUnit(0);
        pShip->SetStrength(CFixedPoint::FromRaw(test.iStrength));
        pShip->SetMorale(pShip->GetMaxMorale() * CFixedPoint(test.fMorale));
        EXPECT_EQ(test.bNeeds, plan.NeedsPort(pFleet)) << test.iProvince << " " << test.iStrength << " " << test.fMorale;
    }
}

TEST_F(TransportPlan, AnArmyWithoutASeaNeighbourCannotBeShippedAndASeaZoneHasNoAdjacentSea)
{
    UseShores();
    CAIPlanTransport& plan = TransportKing();
    Transports(plan, 2, 2);
    EXPECT_FALSE(plan.CanShipArmy(Army(1, 1), 4));
    EXPECT_TRUE(plan.CanShipArmy(Army(2, 1), 4));
    EXPECT_EQ(0, CAIPlanTransport::GetAdjacentSeaZone(8));
    EXPECT_EQ(8, CAIPlanTransport::GetAdjacentSeaZone(4));
}

TEST_F(TransportPlan, ThePassFindsTheSeaZonesOfTheMapItRunsOn)
{
    // Each pass with the sea the army at 2 waits at: 7 on the shores, then 9 once the two
    // seas change places under 2 (the pass before must not answer for this one).
    for (const auto& [bSwapped, iSea] : {std::pair{false, 7}, std::pair{true, 9}, std::pair{false, 7}})
    {
        SCOPED_TRACE(iSea);
        UseShores();
        if (bSwapped)
            UseSmallMap(10, 4, {K, 1, 1, K, 3, 3, K, 5, 5, K,
                                K, 2, 2, K, 4, 4, K, 6, 6, K,
                                K, 9, 9, 9, 8, 8, 8, 8, 8, K,
                                K, 7, 7, 7, 7, 7, 7, 7, 7, K}, 10, 7, "",
                        "2 = { port = { x = 1.5 y = 2.5 } }\n4 = { port = { x = 4.5 y = 2.5 } }\n6 = { port = { x = 7.5 y = 2.5 } }\n");
        EXPECT_EQ(iSea, CAIPlanTransport::GetAdjacentSeaZone(2));
        CAIPlanTransport& plan = TransportKing();
        CArmy* pArmy = Army(2, 2);
        pArmy->SetPlannedTarget(4);
        EXPECT_TRUE(plan.TakeArmy(pArmy));
        Transports(plan, 6, 1);
        BeginPlanning();
        plan.Think();
        EndPlanning();
        std::vector<std::pair<std::int32_t, std::int32_t>> aWaiting;
        for (const CAIPlanTransport::SSeaZoneLoad& load : plan.GetSeaZoneLoads())
        {
            if (load._iWaiting > 0)
                aWaiting.emplace_back(load._iSeaZone, load._iWaiting);
        }
        EXPECT_EQ(aWaiting, (std::vector<std::pair<std::int32_t, std::int32_t>>{{iSea, 2}}));
        EXPECT_EQ(iSea, CAIPlanTransport::GetAdjacentSeaZone(2));
        NextCase();
    }
}

TEST_F(TransportPlan, AFleetPutsInAtThePortsOfTheAlliesItHasOnTheDayOfThePass)
{
    // A fleet at sea 8 with no army to carry makes for the nearest port of Sweden or its
    // allies: Sweden's 2 alone, Denmark's 4 on the day Denmark is an ally, 2 again once the
    // alliance is over (a pass reads the allies of its own day).
    UseShores();
    // Access throughout, so that only the alliance decides.
    RelationOf("SWE", "DAN").SetMilitaryAccess(true);
    CAIPlanTransport& plan = TransportKing();
    CNavy* pFleet = Transports(plan, 8, 2);
    std::shared_ptr<CAlliance> pAlliance;
    for (const auto& [bAllied, iPort] : {std::pair{false, 2}, std::pair{true, 4}, std::pair{false, 2}})
    {
        SCOPED_TRACE(iPort);
        if (bAllied)
            pAlliance = Conclude<CAlliance>("SWE", "DAN");
        else if (pAlliance != nullptr)
            pAlliance->Deactivate();
        BeginPlanning();
        plan.Think();
        EndPlanning();
        EXPECT_EQ(iPort, OrderedTo(pFleet));
        Posted().DeleteAll();
    }
}

TEST_F(TransportPlan, APortCountsWhileTheOwnCountryOrAnAllyHoldsIt)
{
    // Denmark's 4, taken by Norway, is no port to put in at for Denmark's ally: Sweden's far 2
    // is. With Norway an ally too, Norway's ports count as well as Denmark's: its 6 on the
    // fleet's sea is the nearest.
    UseShores();
    for (const char* pTag : {"DAN", "NOR"})
        RelationOf("SWE", pTag).SetMilitaryAccess(true);
    Conclude<CAlliance>("SWE", "DAN");
    Occupy(4, "NOR");
    CAIPlanTransport& plan = TransportKing();
    CNavy* pFleet = Transports(plan, 8, 2);
    EXPECT_EQ(2, plan.FindPort(*pFleet));
    Conclude<CAlliance>("SWE", "NOR");
    EXPECT_EQ(6, plan.FindPort(*pFleet));
}

TEST_F(TransportPlan, AnIdNotSeenForThirtyDaysIsDropped)
{
    UseShores();
    CAIPlanTransport& plan = TransportKing();
    Transports(plan, 2, 4);
    GetGameState().SetDate(CDate("1460.6.1"));
    plan.RequestNewFleet(2);
    ASSERT_EQ(1u, plan.GetPendingFleets().size());
    GetGameState().SetDate(CDate("1460.6.30"));
    plan.Think();
    EXPECT_EQ(1u, plan.GetPendingFleets().size());
    GetGameState().SetDate(CDate("1460.7.1"));
    plan.Think();
    EXPECT_TRUE(plan.GetPendingFleets().empty());
}

TEST_F(NavalInvasion, TargetsAnEnemyPortOutOfReachByLandAndSplitsTheArmyToTheNeed)
{
    UseShores();
    StartWar("War", {"SWE"}, {"DAN"});
    CAIPlanTransport& plan = TransportKing();
    Transports(plan, 2, 10);
    // Denmark's 2.5 regiments in 4 need 5.
    RaiseUnit<CArmy>("DAN", 4, {1000, 1000, 500});
    CArmy* pArmy = Army(2, 8);
    _pKing->TakeArmy(pArmy);
    BeginPlanning();
    EXPECT_EQ(5, _pKing->GetNeededRegiments(Province(4)));
    _pKing->PlanNavalInvasion();
    EXPECT_EQ(5, pArmy->GetNumPlannedSubUnits());
    EndPlanning();
    EXPECT_EQ(4, pArmy->GetPlannedTarget());
    EXPECT_EQ(2, pArmy->GetPlannedStaging());
    EXPECT_EQ(&plan, pArmy->GetAIAgent());
    int iNewArmies = 0;
    for (const CCreateUnitCommand* pCreate : PostedOf<CCreateUnitCommand>())
        iNewArmies += pCreate->IsNavy() || pCreate->GetProvince() != 2 ? 0 : 1;
    EXPECT_EQ(3, iNewArmies);
    EXPECT_EQ(3u, PostedOf<CTransferSubunitCommand>().size());
    EXPECT_EQ(3, _pKing->GetExpectedUnits().GetCount());
}

TEST_F(NavalInvasion, NeverTargetsAProvinceBesideOwnLandAndRebelsOnlyAtHome)
{
    struct SCase
    {
        const char* pOwnerOf3;
        const char* pEnemy;
        bool bSwedishFour;
        int iTarget;
    };
    UseShores();
    StartWar("War", {"SWE"}, {"DAN"});
    StartWar("Revolt", {"SWE"}, {"REB"});
    for (const SCase& test : {SCase{"DAN", "DAN", false, 4}, SCase{"SWE", "DAN", false, 0}, SCase{"REB", "REB", false, 0},
                              SCase{"REB", "REB", true, 4}})
    {
        Give(3, test.pOwnerOf3, 2);
        Occupy(3, test.pOwnerOf3);
        Give(4, "DAN", 4);
        Occupy(4, "DAN");
        if (test.bSwedishFour)
        {
            Give(4, "SWE", 4);
            Occupy(4, "REB");
        }
        else if (std::string(test.pEnemy) == "REB")
        {
            Give(4, "REB", 4);
            Occupy(4, "REB");
        }
        RebuildGroups();
        CAIPlanTransport& plan = TransportKing();
        Transports(plan, 2, 10);
        CArmy* pArmy = Army(2, 3);
        _pKing->TakeArmy(pArmy);
        BeginPlanning();
        _pKing->PlanNavalInvasion();
        EndPlanning();
        EXPECT_EQ(test.iTarget, pArmy->GetPlannedTarget()) << test.pOwnerOf3 << " " << test.pEnemy;
        NextCase();
    }
}

TEST_F(NavalInvasion, PassesOverTheGroupsAndProvincesThePlansArmiesAreBoundFor)
{
    // Denmark's 3 and 4 are one group, Norway's 5 and 6 another; 3 and 5 have no port. An
    // army bound for either province of a group leaves the other group's port the target.
    UseShores();
    StartWar("War", {"SWE"}, {"DAN", "NOR"});
    struct SCase
    {
        int iBound;     // the target of an army the plan already holds
        int iTarget;
    };
    for (const SCase& test : {SCase{3, 6}, SCase{4, 6}, SCase{5, 4}, SCase{6, 4}})
    {
        SCOPED_TRACE(test.iBound);
        CAIPlanTransport& plan = TransportKing();
        Transports(plan, 2, 10);
        Waiting(plan, 1, 1, 1, test.iBound);
        CArmy* pArmy = Army(2, 3);
        _pKing->TakeArmy(pArmy);
        BeginPlanning();
        _pKing->PlanNavalInvasion();
        EndPlanning();
        EXPECT_EQ(test.iTarget, pArmy->GetPlannedTarget());
        NextCase();
    }
}

TEST_F(NavalInvasion, TenTransportsRunOneInvasionElevenTwo)
{
    UseShores();
    StartWar("War", {"SWE"}, {"DAN", "NOR"});
    // The plan's fleets (in port and at sea, where the port's do not merge with them),
    // counted over all of them and only their transports.
    struct SCase
    {
        std::vector<std::vector<const CUnitType*>> aFleets;
        bool bSecond;
    };
    const std::vector<SCase> aCases{{{Ships(10, TRANSPORT)}, false},
                                    {{Ships(11, TRANSPORT)}, true},
                                    {{Join(Ships(3, BIG), Ships(10, TRANSPORT))}, false},
                                    {{Ships(5, TRANSPORT), Join(Ships(2, BIG), Ships(6, TRANSPORT))}, true}};
    for (std::size_t iCase = 0; iCase < aCases.size(); ++iCase)
    {
        SCOPED_TRACE(iCase);
        const SCase& test = aCases[iCase];
        CAIPlanTransport& plan = TransportKing();
        for (std::size_t i = 0; i < test.aFleets.size(); ++i)
            EXPECT_TRUE(plan.TakeFleet(Fleet("SWE", i == 0 ? 2 : 7, test.aFleets[i])));
        // One invasion still gathers (inland, so its transports never get there).
        Waiting(plan, 1, 2, 1, 4);
        BeginPlanning();
        plan.Think();
        EndPlanning();
        ASSERT_EQ(1, plan.GetNumEmbarkGroups());
        CArmy* pArmy = Army(2, 1);
        _pKing->TakeArmy(pArmy);
        BeginPlanning();
        _pKing->PlanNavalInvasion();
        EndPlanning();
        EXPECT_EQ(test.bSecond ? 6 : 0, pArmy->GetPlannedTarget());
        NextCase();
    }
}

TEST_F(NavalInvasion, TheNeedIsThreeForASmallEnemyAndOneForNone)
{
    UseShores();
    StartWar("War", {"SWE"}, {"DAN"});
    SpawnKing("SWE");
    EXPECT_EQ(1, _pKing->GetNeededRegiments(Province(4)));
    RaiseUnit<CArmy>("DAN", 4, {500});
    EXPECT_EQ(3, _pKing->GetNeededRegiments(Province(4)));
}

TEST_F(NavalInvasion, OneEstimateForManyProvincesGivesEachTheNeedOfItsOwn)
{
    // Sweden's 1 2 3 in a row, Denmark's 4 5, and below them Norway's 6 (under 1 to 3) and 7
    // (under 3 to 5): Norway's group borders both others, each with other provinces. Each
    // province of one estimate's run has to come out as if asked alone.
    UseSmallMap(12, 4, {K, K, K, K, K, K, K, K, K, K, K, K,
                        K, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, K,
                        K, 6, 6, 6, 6, 6, 7, 7, 7, 7, 7, K,
                        K, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, K}, 9, 8);
    for (int i : {1, 2, 3})
        Give(i, "SWE", 2);
    for (int i : {4, 5})
        Give(i, "DAN", 2);
    for (int i : {6, 7})
        Give(i, "NOR", 2);
    RebuildGroups();
    SpawnKing("SWE");
    RaiseUnit<CArmy>("DAN", 1, {1000, 1000, 1000});
    RaiseUnit<CArmy>("DAN", 3, {1000, 500});
    RaiseUnit<CArmy>("SWE", 2, {1000, 1000, 1000});
    RaiseUnit<CArmy>("NOR", 6, {1000, 1000, 1000, 1000, 1000, 800});
    RaiseUnit<CArmy>("NOR", 7, {1000, 700});
    const std::vector<int> aiTargets{1, 4, 3, 6, 2, 5, 7, 1, 4, 6};
    // And an estimate made afresh in the room of the last step's, after one for another
    // country: nothing of what it read before may stay.
    CAIInvasionNeeds kept(Tag("NOR"));
    auto check = [&](const char* pStep)
    {
        CAIInvasionNeeds needs(Tag("SWE"));
        kept.Reset(Tag("NOR"));
        for (int iTarget : aiTargets)
            kept.GetNeededRegiments(Province(iTarget));
        kept.Reset(Tag("SWE"));
        for (int iTarget : aiTargets)
        {
            const int iAlone = _pKing->GetNeededRegiments(Province(iTarget));
            EXPECT_EQ(iAlone, needs.GetNeededRegiments(Province(iTarget))) << pStep << " " << iTarget;
            EXPECT_EQ(iAlone, kept.GetNeededRegiments(Province(iTarget))) << pStep << " kept " << iTarget;
        }
    };
    check("at peace");
    StartWar("War", {"SWE"}, {"DAN"});
    check("Sweden against Denmark");
    StartWar("Second", {"NOR"}, {"DAN"});
    check("Norway against Denmark too");
    // One group's provinces under two controllers.
    Occupy(4, "NOR");
    Occupy(1, "DAN");
    check("Norway in 4, Denmark in 1");
    StartWar("Third", {"SWE"}, {"NOR"});
    check("Sweden against Norway as well");
    RaiseUnit<CArmy>("SWE", 4, {1000});
    RaiseUnit<CArmy>("DAN", 5, {1000, 1000});
    check("more armies");
    // A threat far in the group beyond the one in and beside the target: what borders the
    // group counts.
    for (int i = 0; i < 3; ++i)
        RaiseUnit<CArmy>("NOR", 6, {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000});
    check("a large army in 6");
}

TEST_F(Exploration, ASeaZoneScoresItsUndiscoveredCoasts)
{
    GetTradeGoodsDatabase()->Load(*Reader("tradegoods.txt", "fish = { base_price = 2 }\nsalt = { base_price = 0.2 }\n"));
    UseShores();
    SpawnKing("SWE");
    // Sea 8 lies beside land 4 and 6 and seas 7 and 9: only 6 and the zone itself undiscovered.
    Province(6).SetDiscoveredBy(Tag("SWE"), false);
    Province(8).SetDiscoveredBy(Tag("SWE"), false);
    const float fDistance = static_cast<float>(Country("SWE").GetDistanceToProvince(Province(8)).ToDouble());
    ASSERT_GT(fDistance, 0.0f);
    struct SCase
    {
        const char* pGoods;
        float fTax;
        bool bOwned;
        float fScore;
    };
    for (const SCase& test : {SCase{"fish", 3.0f, true, 6.0f}, SCase{"fish", 3.0f, false, 11.0f}, SCase{"salt", 0.1f, true, 2.0f},
                              SCase{"salt", 0.1f, false, 2.0f}})
    {
        Province(6).SetBaseTax(CFixedPoint(test.fTax), false);
        Province(6).SetTradeGoods(GetTradeGoodsDatabase()->Find(test.pGoods), false);
        Province(6).SetOwner(test.bOwned ? Tag("NOR") : CCountryTag(), CDate("1460.1.1"), false, false);
        CAIPlanExploreSeaZone plan(_pKing.get());
        plan.ScoreSeaZone(8);
        // And 5 for each discovered sea beside the zone.
        EXPECT_NEAR((test.fScore + 10.0f) / (fDistance * 0.01f), plan.GetWeight(), 0.01f) << test.pGoods << " " << test.bOwned;
    }
    Province(6).SetDiscoveredBy(Tag("SWE"), true);
    CAIPlanExploreSeaZone known(_pKing.get());
    known.ScoreSeaZone(8);
    EXPECT_EQ(0.0f, known.GetWeight());
}

TEST_F(Exploration, TheZoneChosenIsTheBestOfAllZonesAfterEveryDiscovery)
{
    // Sweden's 1 and 2 (its port on sea 5), Denmark's 3 above sea 6 and 4 above sea 7. Sea 5
    // is at no distance and scores -1. Without a war fleet the plan ends at once, the chosen
    // zone kept as the last target, which the next search passes over.
    UseSmallMap(10, 4, {K, K, K, K, K, K, K, K, K, K,
                        K, 1, 1, 2, 2, 3, 3, 4, 4, K,
                        K, 5, 5, 5, 5, 6, 6, 7, 7, K,
                        K, K, K, K, K, K, K, K, K, K}, 8, 5, "", "1 = { port = { x = 1.5 y = 1.5 } }\n");
    Give(1, "SWE", 2);
    Give(2, "SWE", 2);
    Give(3, "DAN", 3);
    Give(4, "DAN", 5);
    Country("SWE").SetCapital(1);
    for (CProvince* pProvince : GetProvinceList())
        pProvince->SetDiscoveredBy(Tag("SWE"), true);
    RebuildGroups();
    SpawnKing("SWE");
    CLeader* pExplorer = new CLeader();
    Reader("leader.txt", "shock = 1 fire = 1")->ReadObject(*pExplorer);
    pExplorer->SetType(CLeader::_TYPE_EXPLORER_);
    pExplorer->AssignNewId();
    Country("SWE").AddLeader(pExplorer, GetGameState().GetDate(), true);
    // The best zone by every zone's score, as the search would find it from scratch.
    auto bestZone = [this]()
    {
        const CMapLogic& map = *GetMapLogic();
        CAIPlanExploreSeaZone plan(_pKing.get());
        std::int32_t iWinner = 0;
        float fBest = 0.0f;
        for (std::int32_t iZone = map.GetSeaStart(); iZone < map.GetNumProvinces(); ++iZone)
        {
            const CProvinceTemplate* pTemplate = map.GetProvinceTemplate(iZone);
            if (iZone == _pKing->GetLastExplorationTarget() || pTemplate == nullptr || pTemplate->IsEnclosedSea())
                continue;
            plan.ScoreSeaZone(iZone);
            if (plan.GetWeight() > fBest)
            {
                fBest = plan.GetWeight();
                iWinner = iZone;
            }
        }
        return iWinner != 0 ? iWinner : _pKing->GetLastExplorationTarget();
    };
    struct SStep
    {
        int iProvince;
        bool bDiscovered;
        int iChosen;
    };
    for (const SStep& step : {SStep{3, false, 6}, SStep{4, false, 7}, SStep{3, true, 7}, SStep{3, false, 6}, SStep{4, true, 6}})
    {
        Province(step.iProvince).SetDiscoveredBy(Tag("SWE"), step.bDiscovered);
        const int iExpected = bestZone();
        _pKing->PlanExploration();
        EXPECT_EQ(iExpected, _pKing->GetLastExplorationTarget()) << step.iProvince;
        EXPECT_EQ(step.iChosen, _pKing->GetLastExplorationTarget()) << step.iProvince << " " << step.bDiscovered;
        EXPECT_EQ(nullptr, _pKing->GetExplorationPlan());
    }
}

TEST_F(Exploration, AConquestNeedsAsManyRegimentsAsTheEnemyInItsTarget)
{
    UseShores();
    StartWar("War", {"SWE"}, {"DAN"});
    SpawnKing("SWE");
    RaiseUnit<CArmy>("DAN", 4, {1000, 1000, 1000, 1000, 1000, 1000});
    for (int iOwn : {5, 6})
    {
        auto* pPlan = new CAIPlanConquer(_pKing.get());
        pPlan->Init(_pKing.get(), 4);
        pPlan->SpawnChildren();
        _pKing->AddChild(pPlan);
        pPlan->TakeArmy(Army(2, iOwn));
        EXPECT_EQ(iOwn == 6, pPlan->IsStillValid()) << iOwn;
        pPlan->Dissolve();
    }
}

TEST_F(Exploration, AConquestGoesForTheEnemyProvinceNearestTheCapitalOfTheDay)
{
    // Denmark's 1 and 5 at both ends of Sweden's 2 3 4, a free Swedish army in 3: from a
    // capital in 2 the conquest goes for 1, from one in 4 for 5, and from 2 again for 1.
    UseSmallMap(12, 3, {K, K, K, K, K, K, K, K, K, K, K, K,
                        K, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, K,
                        K, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, K}, 7, 6);
    for (int i : {1, 5})
        Give(i, "DAN", 2);
    for (int i : {2, 3, 4})
        Give(i, "SWE", 2);
    for (CProvince* pProvince : GetProvinceList())
        pProvince->SetDiscoveredBy(Tag("SWE"), true);
    RebuildGroups();
    StartWar("War", {"SWE"}, {"DAN"});
    for (const auto& [iCapital, iTarget] : {std::pair{2, 1}, std::pair{4, 5}, std::pair{2, 1}})
    {
        SCOPED_TRACE(iCapital);
        Country("SWE").SetCapital(iCapital);
        SpawnKing("SWE");
        Army(3, 2);
        _pKing->PlanConquest();
        ASSERT_NE(nullptr, _pKing->GetConquestPlan());
        EXPECT_EQ(iTarget, _pKing->GetConquestPlan()->GetTargetProvince());
        NextCase();
    }
}

TEST_F(Exploration, TheDaysLandRoutesAnswerAsAFreshKingDoesInAnyOrderAndAfreshTheNextDay)
{
    // Sweden at war with Denmark: within each shore a route, between the shores none. One King
    // asked every pair in a scrambled order, twice, answers each as a King asked it alone; the
    // next day the answers follow a province no longer discovered.
    UseShores();
    StartWar("War", {"SWE"}, {"DAN"});
    auto fresh = [this](int iStart, int iGoal)
    {
        SpawnKing("SWE");
        const bool bRoute = _pKing->HasLandRoute(iStart, iGoal);
        EndKing();
        return bRoute;
    };
    std::vector<std::pair<int, int>> aPairs;
    for (int iStep = 0; iStep < 36; ++iStep)
    {
        const int iMixed = (iStep * 7) % 36;
        aPairs.emplace_back(iMixed / 6 + 1, iMixed % 6 + 1);
    }
    std::vector<bool> abExpected;
    for (const auto& [iStart, iGoal] : aPairs)
        abExpected.push_back(fresh(iStart, iGoal));
    EXPECT_NE(std::count(abExpected.begin(), abExpected.end(), true), 0);
    EXPECT_NE(std::count(abExpected.begin(), abExpected.end(), false), 0);
    SpawnKing("SWE");
    for (int iPass = 0; iPass < 2; ++iPass)
    {
        for (std::size_t i = 0; i < aPairs.size(); ++i)
            EXPECT_EQ(abExpected[i], _pKing->HasLandRoute(aPairs[i].first, aPairs[i].second))
                << iPass << ": " << aPairs[i].first << " to " << aPairs[i].second;
    }
    ASSERT_TRUE(_pKing->HasLandRoute(1, 2));
    Province(2).SetDiscoveredBy(Tag("SWE"), false);
    EXPECT_TRUE(_pKing->HasLandRoute(1, 2));
    _pKing->DailyUpdate();
    EXPECT_FALSE(_pKing->HasLandRoute(1, 2));
}

TEST_F(Exploration, AtPeaceACountryWithoutPortsDisbandsOneIdleNavyAndEvictedUnitsAtWarStay)
{
    UseShores();
    Give(2, "DAN", 5);
    Country("SWE").SetCapital(1);
    RebuildGroups();
    SpawnKing("SWE");
    CNavy* pFirst = Fleet("SWE", 9, Ships(1, LIGHT));
    Fleet("SWE", 9, Ships(1, LIGHT));
    Posted().DeleteAll();
    _pKing->SendEvictedUnitsHome();
    const std::vector<const CDisbandUnitCommand*> apDisbands = PostedOf<CDisbandUnitCommand>();
    ASSERT_EQ(1u, apDisbands.size());
    EXPECT_EQ(pFirst->GetId(), apDisbands[0]->GetUnit().GetId());

    Posted().DeleteAll();
    StartWar("War", {"SWE"}, {"NOR"});
    CArmy* pEvicted = Army(3, 1);
    pEvicted->SetEvicted(true);
    _pKing->SendEvictedUnitsHome();
    EXPECT_TRUE(Posted().IsEmpty());
}

TEST_F(Exploration, AtPeaceEvictedUnitsWithRegimentsOrShipsAreSentHomeAndAnEmptyNavyIsNot)
{
    UseShores();
    SpawnKing("SWE");
    CArmy* pArmy = Army(1, 1);
    CNavy* pNavy = Fleet("SWE", 4, Ships(1, LIGHT));
    CNavy* pEmpty = Fleet("SWE", 4, {});
    for (CUnit* pUnit : std::initializer_list<CUnit*>{pArmy, pNavy, pEmpty})
        pUnit->SetEvicted(true);
    Posted().DeleteAll();
    _pKing->SendEvictedUnitsHome();
    // The empty one has no ships to sail: its order would be refused every day.
    std::vector<CId> aSent;
    for (const CMoveOrderCommand* pOrder : PostedOf<CMoveOrderCommand>())
        aSent.push_back(pOrder->GetUnit().GetId());
    EXPECT_EQ(std::vector<CId>({pArmy->GetId(), pNavy->GetId()}), aSent);
    EXPECT_TRUE(PostedOf<CDisbandUnitCommand>().empty());
}

TEST_F(ArmyPlans, EveryMachineSetsTheSavedFieldsAndSkipsBadEntries)
{
    UseShores();
    CArmy* pOwn = Army(2, 1);
    CArmy* pForeign = Army(4, 1, "DAN");
    CSetArmyPlansCommand command(Tag("SWE"));
    command.AddEntry({pOwn->GetId(), 2, 4, true});
    command.AddEntry({pForeign->GetId(), 2, 4, true});          // another country's
    command.AddEntry({CId(RUNTIME_ID_TYPE, 99999), 2, 4, true}); // no such army
    command.AddEntry({pOwn->GetId(), 2, 77, false});            // no such province: the first stays
    ASSERT_TRUE(Deliver(command));
    EXPECT_EQ(2, pOwn->GetStagingProvince());
    EXPECT_EQ(4, pOwn->GetTarget());
    EXPECT_TRUE(pOwn->IsInvasion());
    EXPECT_EQ(0, pForeign->GetTarget());
    // The computer player's copy is its own and not saved.
    EXPECT_EQ(0, pOwn->GetPlannedTarget());
    std::string sSaved = WriteMembersText(*pOwn);
    std::erase(sSaved, ' ');
    EXPECT_NE(std::string::npos, sSaved.find("invasion=yes\ntarget=4\nstaging_province=2\n")) << sSaved;
    // Only the authority's computer players send it.
    EXPECT_FALSE(HostRelays(command, 2));
    // A computer player taking the country over starts from the saved values: the army goes
    // on to the transport plan with its goal.
    _pKing = std::make_unique<CCountingKing>(Tag("SWE"));
    _pKing->RegisterWithNewId();
    _pKing->SpawnChildren();
    EXPECT_EQ(4, pOwn->GetPlannedTarget());
    EXPECT_EQ(2, pOwn->GetPlannedStaging());
    EXPECT_EQ(_pKing->GetTransportPlan(), pOwn->GetAIAgent());
}

TEST_F(ArmyPlans, TheDailyStepSendsOnlyTheArmiesWhoseCopyChanged)
{
    UseShores();
    MakeComputerLed("SWE");
    CArmy* pChanged = Army(2, 1);
    Army(2, 1);
    pChanged->SetPlannedTarget(4);
    _apPlayers.back()->PostArmyPlans();
    std::vector<const CSetArmyPlansCommand*> apSent = PostedOf<CSetArmyPlansCommand>();
    ASSERT_EQ(1u, apSent.size());
    ASSERT_EQ(1u, apSent[0]->GetEntries().size());
    EXPECT_EQ(pChanged->GetId(), apSent[0]->GetEntries()[0]._idArmy);
    EXPECT_EQ(4, apSent[0]->GetEntries()[0]._iTarget);
    Posted().DeleteAll();
    _apPlayers.back()->PostArmyPlans();
    EXPECT_TRUE(PostedOf<CSetArmyPlansCommand>().empty());
}

TEST_F(ArmyPlans, AnArmyMergedAwayTheSameDaySendsNoPlan)
{
    UseShores();
    MakeComputerLed("SWE");
    CAIPlanTransport& plan = TransportKing();
    CArmy* pReceiver = Army(2, 1);
    CArmy* pMerged = Army(2, 1);
    pReceiver->SetPlannedTarget(4);
    pMerged->SetPlannedTarget(4);
    CList<CUnit*> armies;
    armies.AddTail(pMerged);
    ASSERT_TRUE(plan.MergeWithUnits(pReceiver, &armies, false));
    Posted().DeleteAll();
    // The merge runs before the day's plans: only the receiver's plan goes.
    _apPlayers.back()->PostArmyPlans();
    const std::vector<const CSetArmyPlansCommand*> apSent = PostedOf<CSetArmyPlansCommand>();
    ASSERT_EQ(1u, apSent.size());
    ASSERT_EQ(1u, apSent[0]->GetEntries().size());
    EXPECT_EQ(pReceiver->GetId(), apSent[0]->GetEntries()[0]._idArmy);
}

TEST_F(ArmyPlans, AnEvictedArmyDisbandedTheSameDaySendsNoPlan)
{
    UseShores();
    MakeComputerLed("SWE");
    SpawnKing("SWE");
    CArmy* pAtHome = Army(2, 1);
    // On Denmark's shore, with no way home by land: disbanded.
    CArmy* pEvicted = Army(3, 1);
    pEvicted->SetEvicted(true);
    pAtHome->SetPlannedTarget(4);
    pEvicted->SetPlannedTarget(4);
    Posted().DeleteAll();
    _pKing->SendEvictedUnitsHome();
    const std::vector<const CDisbandUnitCommand*> apDisbands = PostedOf<CDisbandUnitCommand>();
    ASSERT_EQ(1u, apDisbands.size());
    EXPECT_EQ(pEvicted->GetId(), apDisbands[0]->GetUnit().GetId());
    Posted().DeleteAll();
    // The disband runs before the day's plans: only the army at home sends its plan.
    _apPlayers.back()->PostArmyPlans();
    const std::vector<const CSetArmyPlansCommand*> apSent = PostedOf<CSetArmyPlansCommand>();
    ASSERT_EQ(1u, apSent.size());
    ASSERT_EQ(1u, apSent[0]->GetEntries().size());
    EXPECT_EQ(pAtHome->GetId(), apSent[0]->GetEntries()[0]._idArmy);
}

TEST_F(ArmyPlans, TheCountOfChangedPlansIsTheWalksAndNoneChangedSendsNothing)
{
    UseShores();
    MakeComputerLed("SWE");
    CArmy* pFirst = Army(2, 1);
    CArmy* pSecond = Army(2, 1);
    CArmy* pForeign = Army(2, 1, "DAN");
    auto walked = [this]()
    {
        int iCount = 0;
        for (int i = 0; i < GetGameState().GetCountryCount(); ++i)
            if (const CCountry* pCountry = GetGameState().GetCountry(i))
                for (CUnit* pUnit : pCountry->GetUnits())
                    iCount += pUnit->AsArmy() != nullptr && pUnit->AsArmy()->HasPlanChanged() ? 1 : 0;
        return iCount;
    };
    struct SStep
    {
        const char* _pName;
        std::function<void()> _do;
    };
    const SStep aSteps[] = {
        {"the same target", [&] { pFirst->SetPlannedTarget(pFirst->GetPlannedTarget()); }},
        {"a new target", [&] { pFirst->SetPlannedTarget(4); }},
        {"and a new staging", [&] { pFirst->SetPlannedStaging(3); }},
        {"another's invasion", [&] { pSecond->SetPlannedInvasion(!pSecond->IsPlannedInvasion()); }},
        {"a foreign army's target", [&] { pForeign->SetPlannedTarget(4); }},
        {"cleared", [&] { pSecond->ClearPlanChanged(); }},
        {"cleared again", [&] { pSecond->ClearPlanChanged(); }},
        {"taken over from the saved plan", [&] { pFirst->LoadPlansFromSaved(); }},
        {"marked and deleted", [&]
         {
             pSecond->SetPlannedStaging(4);
             GetGameState().DeleteUnit(pSecond);
         }},
    };
    // Armies outside this world (none, unless a test before kept one) count apart.
    const int iOutside = CArmy::GetPlanChangedCount() - walked();
    for (const SStep& step : aSteps)
    {
        step._do();
        EXPECT_EQ(walked() + iOutside, CArmy::GetPlanChangedCount()) << step._pName;
    }
    ASSERT_EQ(iOutside + 1, CArmy::GetPlanChangedCount());
    // Only another country's plan changed: this one sends nothing, and that one's mark stays.
    _apPlayers.back()->PostArmyPlans();
    EXPECT_TRUE(PostedOf<CSetArmyPlansCommand>().empty());
    EXPECT_TRUE(pForeign->HasPlanChanged());
    pForeign->ClearPlanChanged();
    EXPECT_EQ(iOutside, CArmy::GetPlanChangedCount());
}
