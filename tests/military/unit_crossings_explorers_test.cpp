// A strait an enemy fleet bars (for the route search and for an army already on its way), and
// the coasts an explorer's fleet finds, one draw of the shared generator per unknown coast.
#include "gamestate/smallworld.h"

#include "command/moveordercommand.h"
#include "country/countrytest.h"
#include "country/leader.h"
#include "map/provincetemplate.h"
#include "military/army.h"
#include "military/navy.h"
#include "military/ship.h"
#include "military/unitpathsearch.h"
#include "session/executionobserver.h"
#include "session/session.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
    const int K = MapTest::BLACK;

    class UnitCrossings : public CSmallWorldTest
    {
    protected:
        // Land 1 and 2 of SWE with sea 3 between them and a strait from 1 to 2 across it.
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            UseSmallMap(7, 4, {K, K, K, K, K, K, K,
                               K, 1, 1, 3, 2, 2, K,
                               K, 1, 1, 3, 2, 2, K,
                               K, K, K, K, K, K, K}, 4, 3, "1;2;sea;3;\n");
            for (int i = 1; i <= 3; ++i)
                Province(i).SetDiscoveredBy(Tag("SWE"), true);
            Give(1, "SWE");
            Give(2, "SWE");
        }

        CNavy* Fleet(const char* pTag, int iProvince, int iShips)
        {
            CNavy* pNavy = RaiseUnit<CNavy>(pTag, iProvince, {});
            for (int i = 0; i < iShips; ++i)
                pNavy->AddSubUnit(new CShip());
            return pNavy;
        }
    };

    class UnitExplorers : public CSmallWorldTest
    {
    protected:
        // Land 1, 2 and 3 along the top; sea 4 under 1 and 2, sea 5 under 3.
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            UseSmallMap(9, 5, {K, K, K, K, K, K, K, K, K,
                               K, 1, 1, 2, 2, K, 3, 3, K,
                               K, 4, 4, 4, 4, 4, 5, 5, K,
                               K, 4, 4, 4, 4, 4, 5, 5, K,
                               K, K, K, K, K, K, K, K, K}, 6, 4);
            for (int i : {3, 4, 5})
                Province(i).SetDiscoveredBy(Tag("SWE"), true);
        }
    };
}

TEST_F(UnitCrossings, AStandingEnemyFleetWithShipsAtTheFarEndBarsTheStrait)
{
    const struct
    {
        const char* pName;
        int iShips;         // of DAN's fleet in 2; -1 for none
        bool bWar;
        bool bRetreating;
        bool bBarred;
    } aCases[] = {
        {"no fleet", -1, true, false, false},
        {"an enemy fleet", 2, true, false, true},
        {"an enemy fleet falling back", 2, true, true, false},
        {"an enemy fleet without ships", 0, true, false, false},
        {"a fleet of a country at peace", 2, false, false, false},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pName);
        CWar* pWar = c.bWar ? StartWar("War", {"SWE"}, {"DAN"}) : nullptr;
        CArmy* pArmy = RaiseUnit<CArmy>("SWE", 1, {1000});
        CNavy* pFleet = nullptr;
        if (c.iShips >= 0)
        {
            pFleet = Fleet("DAN", 2, c.iShips);
            pFleet->SetRetreat(c.bRetreating);
        }
        std::vector<std::int32_t> aRoute;
        CUnitPathSearch search(pArmy);
        EXPECT_EQ(!c.bBarred, search.Search(1, 2, aRoute));
        EXPECT_EQ(c.bBarred ? std::vector<std::int32_t>{} : std::vector<std::int32_t>{2}, aRoute);
        EXPECT_EQ(!c.bBarred, search.CanReach(1, 2));
        // The step straight over the strait, where the search takes it, at the search's cost.
        CFixedPoint fStep;
        CFixedPoint fSearched;
        std::vector<std::int32_t> aSearched;
        EXPECT_EQ(!c.bBarred, search.IsNextStep(1, 2, fStep));
        if (search.Search(1, 2, aSearched, fSearched))
            EXPECT_EQ(fSearched, fStep);

        // An army already on its way stops before the strait when the fleet comes.
        CArmy* pWalker = RaiseUnit<CArmy>("SWE", 1, {1000});
        CMoveOrderCommand order(pWalker, 2, true);
        if (pFleet != nullptr)
            pFleet->SetLocation(&Province(3));
        ASSERT_TRUE(order.IsValid());
        order.Execute();
        if (pFleet != nullptr)
            pFleet->SetLocation(&Province(2));
        for (int iDay = 0; iDay < 200 && pWalker->IsMoving(); ++iDay)
            pWalker->UpdateMovement();
        EXPECT_EQ(c.bBarred ? &Province(1) : &Province(2), pWalker->GetLocation());
        EXPECT_FALSE(pWalker->IsMoving());

        for (CUnit* pUnit : {static_cast<CUnit*>(pArmy), static_cast<CUnit*>(pWalker), static_cast<CUnit*>(pFleet)})
            if (pUnit != nullptr)
                GetGameState().DeleteUnit(pUnit);
        if (pWar != nullptr)
        {
            pWar->RemoveAttacker(Tag("SWE"), false);
            pWar->RemoveDefender(Tag("DAN"), false);
        }
    }
}

TEST_F(UnitCrossings, TheStraightStepReadsTheBorderAsTheSearchDoesAfterATemplateChanged)
{
    CArmy* pArmy = RaiseUnit<CArmy>("SWE", 1, {1000});
    CProvinceTemplate* pStart = GetMapLogic()->GetProvinceTemplate(1);
    const std::int32_t iStrait = pStart->FindNeighbour(2);
    ASSERT_GE(iStrait, 0);
    for (const std::int32_t iKind : {CAdjacency::_KIND_SEA_, CAdjacency::_KIND_IMPASSABLE_, CAdjacency::_KIND_SEA_})
    {
        SCOPED_TRACE(iKind);
        pStart->SetAdjacency(iStrait, iKind, 3);
        CUnitPathSearch search(pArmy);
        CFixedPoint fStep;
        CFixedPoint fSearched;
        std::vector<std::int32_t> aRoute;
        const bool bFound = search.Search(1, 2, aRoute, fSearched);
        EXPECT_EQ(iKind != CAdjacency::_KIND_IMPASSABLE_, bFound);
        EXPECT_EQ(bFound, search.IsNextStep(1, 2, fStep));
        if (bFound)
            EXPECT_EQ(fSearched, fStep);
    }
    GetGameState().DeleteUnit(pArmy);
}

TEST_F(UnitCrossings, ASearchRunAgainAfterTheGameChangedAsksTheUnitAgain)
{
    CArmy* pArmy = RaiseUnit<CArmy>("SWE", 1, {1000});
    CUnitPathSearch search(pArmy);
    // Each line follows a change of what the army may enter, on the same search object.
    const struct
    {
        const char* pName;
        bool bKnown;
        bool bFound;
    } aSteps[] = {{"known", true, true}, {"forgotten", false, false}, {"found again", true, true}};
    for (const auto& step : aSteps)
    {
        SCOPED_TRACE(step.pName);
        Province(2).SetDiscoveredBy(Tag("SWE"), step.bKnown);
        std::vector<std::int32_t> aRoute;
        EXPECT_EQ(step.bFound, search.Search(1, 2, aRoute));
        EXPECT_EQ(step.bFound, search.CanReach(1, 2));
        EXPECT_EQ(step.bFound, CMoveOrderCommand(pArmy, 2, true).IsValid());
    }
    GetGameState().DeleteUnit(pArmy);
}

TEST_F(UnitExplorers, AnExplorersFleetFromTheSeaDrawsOncePerUnknownCoastWithItsManoeuvrePlusOne)
{
    // The unknown coasts of 4, in the order of its borders.
    const CProvinceTemplate* pFour = Province(4).GetTemplate();
    std::vector<int> aCoasts;
    for (std::int32_t i = 0; i < pFour->GetAdjacencyCount(); ++i)
    {
        const int iNeighbour = pFour->GetNeighbour(i);
        if (iNeighbour != 3 && Province(iNeighbour).IsLand())
            aCoasts.push_back(iNeighbour);
    }
    ASSERT_EQ(2u, aCoasts.size());

    const struct
    {
        const char* pName;
        int iManeuver;
        int iFirst;      // the draws mod 10, in the order of 4's borders
        int iSecond;
        bool bFirstFound;
        bool bSecondFound;
    } aCases[] = {
        // Manoeuvre 3: a chance of 4 in 10.
        {"3 is below 4, 4 is not", 3, 3, 4, true, false},
        {"9 and 0", 3, 9, 0, false, true},
        {"manoeuvre 0: only a 0", 0, 1, 0, false, true},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pName);
        for (int iCoast : aCoasts)
            Province(iCoast).SetDiscoveredBy(Tag("SWE"), false);
        CLeader explorer;
        explorer.SetType(CLeader::_TYPE_EXPLORER_);
        CTextSource skills("manuever = " + std::to_string(c.iManeuver));
        explorer.Read(*skills);
        CNavy* pFleet = RaiseUnit<CNavy>("SWE", 5, {1000});
        pFleet->SetLeader(&explorer);
        CMoveOrderCommand order(pFleet, 4, true);
        ASSERT_TRUE(order.IsValid());
        order.Execute();
        // The first leg ends in 5 itself, whose only coast is known: no draw.
        const std::uint32_t iBefore = GetRandomCallCount();
        while (pFleet->GetPath().GetCount() > 1)
            pFleet->UpdateMovement();
        ASSERT_EQ(iBefore, GetRandomCallCount());

        ASSERT_TRUE(SeedForDraws({[&c](int iDraw) { return iDraw % 10 == c.iFirst; },
                                  [&c](int iDraw) { return iDraw % 10 == c.iSecond; }}));
        const std::uint32_t iDraws = GetRandomCallCount();
        while (pFleet->IsMoving())
            pFleet->UpdateMovement();
        EXPECT_EQ(&Province(4), pFleet->GetLocation());
        // Two coasts, two draws; a fleet in a coastal sea takes no attrition on arrival.
        EXPECT_EQ(iDraws + 2, GetRandomCallCount());
        EXPECT_EQ(c.bFirstFound, Province(aCoasts[0]).IsDiscoveredBy(Tag("SWE")));
        EXPECT_EQ(c.bSecondFound, Province(aCoasts[1]).IsDiscoveredBy(Tag("SWE")));
        pFleet->SetLeader(nullptr);
        GetGameState().DeleteUnit(pFleet);
    }
}

TEST_F(UnitCrossings, KeptEnterAnswersServeOnlyTheirUnitAndOnlyUntilACommandExecutes)
{
    CArmy* pArmy = RaiseUnit<CArmy>("SWE", 1, {1000});
    // Denmark has not discovered 2 and is at peace with its owner: its army may not go there.
    CArmy* pDanish = RaiseUnit<CArmy>("DAN", 1, {1000});
    CSession session("L", "NoAdress", CSession::_MODE_LOCAL_, 666, 32, 0, 0, CStringHolder("1.0"));
    const auto Found = [](CArmy* pUnit) {
        std::vector<std::int32_t> aRoute;
        return CUnitPathSearch(pUnit).Search(1, 2, aRoute);
    };
    CUnitPathSearch::KeepEnterAnswers(true);
    EXPECT_TRUE(Found(pArmy));
    EXPECT_FALSE(Found(pDanish));
    EXPECT_TRUE(Found(pArmy));
    // More units in turn than answers are kept for: each still gets its own.
    std::vector<CArmy*> apMore;
    for (int i = 0; i < 9; ++i)
        apMore.push_back(RaiseUnit<CArmy>(i % 2 == 0 ? "DAN" : "SWE", 1, {1000}));
    for (int iRound = 0; iRound < 2; ++iRound)
    {
        for (std::size_t i = 0; i < apMore.size(); ++i)
        {
            EXPECT_EQ(Found(apMore[i]), i % 2 == 1) << i;
            EXPECT_FALSE(Found(pDanish)) << i;
        }
    }
    for (CArmy* pMore : apMore)
        GetGameState().DeleteUnit(pMore);
    EXPECT_TRUE(Found(pArmy));
    // A command executes; what changed with it shows in the same unit's next search.
    session.PostCommand(new CMoveOrderCommand(pArmy, 2, true));
    session.Update();
    EXPECT_TRUE(pArmy->IsMoving());
    Province(2).SetDiscoveredBy(Tag("SWE"), false);
    EXPECT_FALSE(Found(pArmy));
    EXPECT_FALSE(CMoveOrderCommand(pArmy, 2, true).IsValid());
    // Kept no longer: a change shows at once.
    CUnitPathSearch::KeepEnterAnswers(false);
    Province(2).SetDiscoveredBy(Tag("SWE"), true);
    EXPECT_TRUE(Found(pArmy));
    GetGameState().DeleteUnit(pDanish);
    GetGameState().DeleteUnit(pArmy);
}

TEST_F(UnitCrossings, ANavyLeavesAndEntersLandOnlyThroughTheSeaItsPortOpensOn)
{
    // Land 1 above the seas 4 and 5, land 2 above 5, whose port opens on 5.
    UseSmallMap(5, 4, {K, K, K, K, K,
                       K, 1, 1, 2, K,
                       K, 4, 5, 5, K,
                       K, K, K, K, K}, 6, 4);
    CProvinceTemplate& first = *GetMapLogic()->GetProvinceTemplate(1);
    GetMapLogic()->GetProvinceTemplate(2)->SetSeaZone(5);
    CNavy* pNavy = Fleet("SWE", 4, 1);
    CArmy* pArmy = RaiseUnit<CArmy>("SWE", 1, {1000});
    const struct
    {
        int iFrom;
        int iTo;
        bool abNavy[2];     // 1's port on 4, then on 5
    } aSteps[] = {{4, 1, {true, false}}, {5, 1, {false, true}}, {1, 4, {true, false}}, {1, 5, {false, true}},
                  {4, 5, {true, true}},  {1, 2, {false, false}}, {5, 2, {true, true}}};
    // The port moved to the other sea after the first questions: the rule follows it.
    for (const int iPort : {0, 1})
    {
        first.SetSeaZone(4 + iPort);
        for (const auto& step : aSteps)
        {
            SCOPED_TRACE(std::to_string(step.iFrom) + " to " + std::to_string(step.iTo) + ", port on " + std::to_string(4 + iPort));
            const CAdjacency entry(CAdjacency::_KIND_NORMAL_, step.iTo, 0);
            EXPECT_EQ(CUnitPathSearch(pNavy).MayStep(step.iFrom, step.iTo, entry), step.abNavy[iPort]);
            EXPECT_TRUE(CUnitPathSearch(pArmy).MayStep(step.iFrom, step.iTo, entry));
        }
    }
    GetGameState().DeleteUnit(pArmy);
    GetGameState().DeleteUnit(pNavy);
}

TEST_F(UnitCrossings, AWayIsTakenAsFoundOnlyWhileTheProofOfItsSearchHolds)
{
    // Land 1 to 3 in a row: from 1 to 3 only through 2, no one's.
    UseSmallMap(5, 3, {K, K, K, K, K,
                       K, 1, 2, 3, K,
                       K, K, K, K, K}, 4, 4);
    for (int i = 1; i <= 3; ++i)
        Province(i).SetDiscoveredBy(Tag("SWE"), true);
    Give(1, "SWE");
    Give(3, "SWE");
    CArmy* pArmy = RaiseUnit<CArmy>("SWE", 1, {1000});
    CSession session("L", "NoAdress", CSession::_MODE_LOCAL_, 666, 32, 0, 0, CStringHolder("1.0"));
    const auto pWay = std::make_shared<const std::vector<std::int32_t>>(std::vector<std::int32_t>{2, 3});
    const auto Valid = [pArmy](const std::shared_ptr<const std::vector<std::int32_t>>& pAlong, const CUnitPathSearch::SKeptProof& proof) {
        CMoveOrderCommand order(pArmy, 3, true);
        order.SetWay(pAlong, 1, proof);
        return order.IsValid();
    };
    EXPECT_FALSE(CUnitPathSearch::HoldsNow(CUnitPathSearch::GetKeptProof()));
    CUnitPathSearch::KeepEnterAnswers(true);
    const CUnitPathSearch::SKeptProof proof = CUnitPathSearch::GetKeptProof();
    EXPECT_TRUE(CUnitPathSearch::HoldsNow(proof));
    EXPECT_TRUE(Valid(pWay, proof));
    // A command executes and Denmark, which gives no access, takes 2: the proof is over and
    // the check asks again.
    session.PostCommand(new CMoveOrderCommand(pArmy, 3, true));
    session.Update();
    EXPECT_FALSE(CUnitPathSearch::HoldsNow(proof));
    Give(2, "DAN");
    EXPECT_FALSE(Valid(pWay, proof));
    // A proof of an earlier time of keeping, and one given with a way the target is not next on.
    const CUnitPathSearch::SKeptProof earlier = CUnitPathSearch::GetKeptProof();
    CUnitPathSearch::KeepEnterAnswers(false);
    CUnitPathSearch::KeepEnterAnswers(true);
    EXPECT_FALSE(CUnitPathSearch::HoldsNow(earlier));
    EXPECT_FALSE(Valid(pWay, earlier));
    const auto pElsewhere = std::make_shared<const std::vector<std::int32_t>>(std::vector<std::int32_t>{2, 2});
    EXPECT_FALSE(Valid(pElsewhere, CUnitPathSearch::GetKeptProof()));
    CUnitPathSearch::KeepEnterAnswers(false);
    GetGameState().DeleteUnit(pArmy);
}

TEST_F(UnitCrossings, ARefusedOrderIsCheckedAsTheSearchAnswersAfterEveryChange)
{
    // Land 1 to 3 in a row with a sea under them: from 1 to 3 only through 2.
    UseSmallMap(5, 4, {K, K, K, K, K,
                       K, 1, 2, 3, K,
                       K, 4, 4, 4, K,
                       K, K, K, K, K}, 5, 4);
    for (int i = 1; i <= 4; ++i)
        Province(i).SetDiscoveredBy(Tag("SWE"), true);
    Give(1, "SWE");
    Give(3, "SWE");
    CArmy* pArmy = RaiseUnit<CArmy>("SWE", 1, {1000});
    CArmy* pOther = RaiseUnit<CArmy>("SWE", 1, {1000});
    // Sweden's record of Denmark: whether Denmark lets Swedish units through.
    CRelation* pAccess = Country("SWE").GetRelation(Tag("DAN"));
    ASSERT_NE(nullptr, pAccess);
    CWar* pWar = nullptr;
    const struct
    {
        const char* pName;
        std::function<void()> change;
        bool bThrough;      // the search's answer from 1 to 3
    } aSteps[] = {
        {"2 no one's", [] {}, true},
        {"2 Danish, no access", [this] { Give(2, "DAN"); Province(2).SetController(Tag("DAN"), GetGameState().GetDate(), false); }, false},
        {"asked again", [] {}, false},
        {"access given", [pAccess] { pAccess->SetMilitaryAccess(true); }, true},
        {"access taken back", [pAccess] { pAccess->SetMilitaryAccess(false); }, false},
        {"the way along the sea known no more", [this] { Province(4).SetDiscoveredBy(Tag("SWE"), false); }, false},
        {"at war with Denmark", [&] { pWar = StartWar("War", {"SWE"}, {"DAN"}); }, true},
    };
    for (const auto& step : aSteps)
    {
        SCOPED_TRACE(step.pName);
        step.change();
        std::vector<std::int32_t> aThrough;
        EXPECT_EQ(step.bThrough, CUnitPathSearch(pArmy).Search(1, 3, aThrough));
        for (CArmy* pUnit : {pArmy, pOther, pArmy})
            for (const std::int32_t iTarget : {3, 2})
            {
                std::vector<std::int32_t> aRoute;
                const bool bPlain = CUnitPathSearch(pUnit).Search(1, iTarget, aRoute);
                EXPECT_EQ(bPlain, CMoveOrderCommand(pUnit, iTarget, true).IsValid()) << iTarget;
            }
    }
    GetGameState().DeleteUnit(pOther);
    GetGameState().DeleteUnit(pArmy);
    pWar->RemoveAttacker(Tag("SWE"), false);
    pWar->RemoveDefender(Tag("DAN"), false);
}

TEST_F(UnitCrossings, OrdersCheckedInOnePassOfTheSessionPassAsEachCheckedAlone)
{
    // Land 1 to 3 in a row with a sea under them; 1 and 2 Swedish, 3 no one's. A Danish army,
    // at peace with Sweden and given no access, may enter 3 but not pass through 2.
    UseSmallMap(5, 4, {K, K, K, K, K,
                       K, 1, 2, 3, K,
                       K, 4, 4, 4, K,
                       K, K, K, K, K}, 5, 4);
    for (const char* pTag : {"SWE", "DAN"})
        for (int i = 1; i <= 4; ++i)
            Province(i).SetDiscoveredBy(Tag(pTag), true);
    Give(1, "SWE");
    Give(2, "SWE");
    struct SOrder
    {
        int iUnit;      // 0 Swedish, 1 Danish, both in 1
        std::int32_t iTarget;
        bool bClear;
    };
    // Whether Sweden lets Danish units through.
    CRelation* pAccess = Country("DAN").GetRelation(Tag("SWE"));
    ASSERT_NE(nullptr, pAccess);
    const struct
    {
        const char* pName;
        std::vector<SOrder> aOrders;
        bool bAccess;       // while the orders are posted, none once the first is checked
    } aCases[] = {
        {"on along the way", {{0, 2, true}, {0, 3, false}}, false},
        {"another unit after it", {{0, 2, true}, {1, 3, true}}, false},
        {"another unit after it, its way shut once posted", {{0, 2, true}, {1, 3, true}}, true},
        {"on into the sea", {{0, 3, true}, {0, 4, false}}, false},
        {"back and forth", {{0, 2, true}, {0, 1, false}, {0, 2, false}, {1, 2, true}, {0, 3, false}}, false},
    };
    CSession session("L", "NoAdress", CSession::_MODE_LOCAL_, 666, 32, 0, 0, CStringHolder("1.0"));
    // The routes the units end with and how many commands executed.
    const auto Run = [&](const std::vector<SOrder>& aOrders, bool bAccess, bool bOnePass) {
        CArmy* const apUnits[] = {RaiseUnit<CArmy>("SWE", 1, {1000}), RaiseUnit<CArmy>("DAN", 1, {1000})};
        const std::uint64_t iBefore = GetExecutedCommandCount();
        pAccess->SetMilitaryAccess(bAccess);
        for (const SOrder& order : aOrders)
        {
            session.PostCommand(new CMoveOrderCommand(apUnits[order.iUnit], order.iTarget, order.bClear));
            // Gone before the first check, either way.
            if (!bOnePass)
            {
                pAccess->SetMilitaryAccess(false);
                session.Update();
            }
        }
        pAccess->SetMilitaryAccess(false);
        session.Update();
        std::vector<std::vector<std::int32_t>> aaRoutes;
        for (CArmy* pUnit : apUnits)
        {
            aaRoutes.emplace_back(pUnit->GetPath().begin(), pUnit->GetPath().end());
            GetGameState().DeleteUnit(pUnit);
        }
        return std::make_pair(aaRoutes, GetExecutedCommandCount() - iBefore);
    };
    for (const auto& test : aCases)
    {
        SCOPED_TRACE(test.pName);
        const auto alone = Run(test.aOrders, test.bAccess, false);
        const auto together = Run(test.aOrders, test.bAccess, true);
        EXPECT_EQ(alone.first, together.first);
        EXPECT_EQ(alone.second, together.second);
        EXPECT_GT(alone.second, 0u);
    }
}
