// Units on the move over a small map: the route a move order installs (starting at the unit's
// own province), the day of each arrival from the speeds and the border lengths, the stops
// before undiscovered land, boarding and landing, and where a beaten unit falls back to.
#include "gamestate/smallworld.h"

#include "command/cancelmovementcommand.h"
#include "command/moveordercommand.h"
#include "country/countrytest.h"
#include "country/leader.h"
#include "gamestate/gameeventlisteners.h"
#include "map/pathsearch.h"
#include "map/provincetemplate.h"
#include "military/army.h"
#include "military/navy.h"
#include "military/unitpathsearch.h"

#include <functional>
#include <utility>
#include <vector>

namespace
{
    // A one-letter name keeps the rows of the map below aligned, so that the provinces can be read
    // off as a picture. It fills the frame around provinces 1 to 6.
    const int K = MapTest::BLACK;

    // Who arrived where, on which day of the walk.
    class CArrivals : public CGameEventListener
    {
    public:
        // The day is read through the pointer at the moment of the event, so _pDay must be set
        // before the first arrival. The unit's location is already the province it arrived in.
        void OnArmyArrived(CUnit* pUnit) override { _aSeen.push_back({*_pDay, pUnit->GetLocation()->GetId()}); }
        struct SArrival
        {
            int _iDay;
            int _iProvince;
            // Comparing day and province together lets a test compare the whole list of arrivals
            // at once, order included.
            bool operator==(const SArrival&) const = default;
        };
        std::vector<SArrival> _aSeen;
        // Points at the test's own day counter, which has to live as long as the listener is
        // subscribed.
        const int* _pDay = nullptr;
    };

    class UnitMovement : public CSmallWorldTest
    {
    protected:
        // Land 1 to 4 in a row along the top, seas 5 (under 1 and 2) and 6 (under 3 and 4).
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            UseSmallMap(10, 6, {K, K, K, K, K, K, K, K, K, K,
                                K, 1, 1, 2, 2, 3, 3, 4, 4, K,
                                K, 1, 1, 2, 2, 3, 3, 4, 4, K,
                                K, 5, 5, 5, 5, 6, 6, 6, 6, K,
                                K, 5, 5, 5, 5, 6, 6, 6, 6, K,
                                K, K, K, K, K, K, K, K, K, K}, 7, 5);
            // The seas are discovered as well, but only the land 1 to 4 gets an owner. Tests that
            // need unknown land take the discovery back for one province.
            for (int i = 1; i <= 6; ++i)
                Province(i).SetDiscoveredBy(Tag("SWE"), true);
            for (int i = 1; i <= 4; ++i)
                Give(i, "SWE");
        }

        void TearDown() override
        {
            // A test that stops at a failed ASSERT does not reach its own Unsubscribe, so the
            // listeners are dropped here, before the world they listen to is torn down.
            ClearGameListeners();
            CSmallWorldTest::TearDown();
        }

        CUnitType* TypeOf(const char* pName, const char* pCategory)
        {
            // The number passed is one more than the count of types so far: 1 while there are
            // none, 2 once there is one.
            CUnitType* pType = AddUnitType(pName, static_cast<int>(_apUnitTypes.size()) + 1);
            // The category is given as text and goes through the type's own reader, so a test
            // names it as a data file would, for example "type = infantry".
            CTextSource source(std::string("type = ") + pCategory);
            pType->Read(*source);
            return pType;
        }

        // A unit of SWE whose subunits are all of one type.
        template <typename TUnit>
        TUnit* Raise(int iProvince, const CUnitType* pType, int iCount, const char* pCountry = "SWE")
        {
            // The unit is raised with an empty list of subunits and filled below, which lets a
            // test choose both the type and the count.
            TUnit* pUnit = RaiseUnit<TUnit>(pCountry, iProvince, {});
            for (int i = 0; i < iCount; ++i)
            {
                // The cast gives both branches one common pointer type, which a regiment and a
                // ship do not have by themselves. The choice is made at run time, so the same
                // template serves armies and navies.
                CSubUnit* pSubUnit = pUnit->IsArmy() ? static_cast<CSubUnit*>(new CRegiment()) : new CShip();
                pSubUnit->SetUnitType(pType);
                pUnit->AddSubUnit(pSubUnit);
            }
            return pUnit;
        }

        // The order as every machine runs it: tested, then carried out.
        static bool Order(CUnit* pUnit, int iTarget, bool bClear)
        {
            // With bClear the new route replaces the old one, without it the route is appended. A
            // refused order returns false before Execute, so nothing of it is carried out.
            CMoveOrderCommand order(pUnit, iTarget, bClear);
            if (!order.IsValid())
                return false;
            order.Execute();
            return true;
        }

        static std::vector<int> PathOf(const CUnit& unit)
        {
            // A copy, so it can be compared as a whole and stays as it was when the unit walks on.
            return std::vector<int>(unit.GetPath().begin(), unit.GetPath().end());
        }

        // The border path's length from one province to its neighbour.
        static CFixedPoint Border(int iFrom, int iTo)
        {
            // The two provinces must share a border, as the index found is used for the path entry
            // without a check.
            const CProvinceTemplate* pTemplate = Province(iFrom).GetTemplate();
            return pTemplate->GetPathEntry(pTemplate->FindNeighbour(iTo)).GetCost();
        }

        // Days a leg takes: the first whole day whose progress is strictly beyond its length.
        static int DaysFor(CFixedPoint fLength, CFixedPoint fSpeed)
        {
            // Progress equal to the length is not enough. For a length of 1.0, speed 1 takes 2
            // days (1.0 is not beyond 1.0, 2.0 is), speed 1.5 takes 1 day and speed 0.75 takes 2
            // (0.75, then 1.5). The speed must be above zero, or the loop does not end.
            int iDays = 1;
            while (!(CFixedPoint(iDays) * fSpeed > fLength))
                ++iDays;
            return iDays;
        }

        static void War(const char* pFirst, const char* pSecond) { StartWar("War", {pFirst}, {pSecond}); }
    };
}

TEST_F(UnitMovement, ARouteSetAgainIsTheNewRouteWhateverTheOldOneWas)
{
    CArmy* pArmy = Raise<CArmy>(1, TypeOf("foot", "infantry"), 1);
    // Each step: the route given, whether it replaces the old one, the route then held.
    const struct
    {
        std::vector<int> aiGiven;
        bool bClear;
        std::vector<int> aiHeld;
    } aSteps[] = {
        {{1, 2, 3, 4}, true, {1, 2, 3, 4}},
        {{1, 2}, true, {1, 2}},         // shorter: the rest goes
        {{3, 4}, false, {1, 2, 3, 4}},  // appended
        {{1, 2, 3, 4, 3, 2}, true, {1, 2, 3, 4, 3, 2}},     // longer
        {{}, true, {}},
        {{2}, false, {2}},
        {{4, 3}, true, {4, 3}},
    };
    for (const auto& step : aSteps)
    {
        // The difference of the pointers is the index of the step, which a failure message then
        // shows.
        SCOPED_TRACE(&step - aSteps);
        // Progress is set to 1 before each step to make the effect of SetPath visible: a replaced
        // route starts again from 0, an appended one keeps the progress already made.
        pArmy->SetMovementProgress(CFixedPoint(1));
        pArmy->SetPath(step.aiGiven, step.bClear);
        EXPECT_EQ(step.aiHeld, PathOf(*pArmy));
        // The list's own count is checked besides its elements, since a route that shrinks or
        // grows could leave the two apart.
        EXPECT_EQ(static_cast<int>(step.aiHeld.size()), pArmy->GetPath().GetCount());
        EXPECT_EQ(step.bClear ? CFixedPoint(0) : CFixedPoint(1), pArmy->GetMovementProgress());
    }
}

TEST_F(UnitMovement, EachOrderInstallsItsOwnRouteAfterLongerAndShorterOnes)
{
    CArmy* pArmy = Raise<CArmy>(1, TypeOf("foot", "infantry"), 1);
    // Both armies stand in 1 and no day passes in this test, so each expected route starts with 1.
    // Orders of the two alternate, so that a route left over from the other army's search, or from
    // a longer one before, would show.
    CArmy* pOther = Raise<CArmy>(1, TypeOf("guard", "infantry"), 1);
    // Orders one after another, of one unit and of another: the target, the route then held
    // (the unit's own province first).
    const struct
    {
        CArmy* pUnit;
        int iTarget;
        std::vector<int> aiHeld;
    } aOrders[] = {
        {pArmy, 4, {1, 2, 3, 4}},
        {pArmy, 2, {1, 2}},         // the next step, without a search
        {pOther, 3, {1, 2, 3}},
        {pArmy, 3, {1, 2, 3}},
        {pOther, 2, {1, 2}},
        {pArmy, 4, {1, 2, 3, 4}},
    };
    for (const auto& order : aOrders)
    {
        SCOPED_TRACE(&order - aOrders);
        ASSERT_TRUE(Order(order.pUnit, order.iTarget, true));
        EXPECT_EQ(order.aiHeld, PathOf(*order.pUnit));
    }
}

TEST_F(UnitMovement, AMarchArrivesOnTheDaysTheSpeedAndTheBorderLengthsGive)
{
    const struct
    {
        const char* pCategory;
        // A raw value of 1000 is 1.0, so these speeds are 1, 1.5 and 0.75.
        CFixedPoint fSpeed;
    } aCases[] = {{"infantry", CFixedPoint(1)}, {"cavalry", CFixedPoint::FromRaw(1500)}, {"artillery", CFixedPoint::FromRaw(750)}};
    for (const auto& item : aCases)
    {
        SCOPED_TRACE(item.pCategory);
        CArmy* pArmy = Raise<CArmy>(1, TypeOf(item.pCategory, item.pCategory), 2);
        // Two regiments of one type march at the speed of that type; the number of regiments does
        // not add to it.
        EXPECT_EQ(item.fSpeed, pArmy->GetDailySpeed());
        int iDay = 0;
        CArrivals arrivals;
        arrivals._pDay = &iDay;
        arrivals.Subscribe(CGameEventListener::_EVENT_ARMY_ARRIVED_, false);

        ASSERT_TRUE(Order(pArmy, 4, true));
        // The walk starts with the unit's own province, a leg of length 1.0.
        EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), PathOf(*pArmy));
        EXPECT_EQ(CFixedPoint(1), pArmy->GetLegLength());
        const int iFirst = DaysFor(CFixedPoint(1), item.fSpeed);
        // The date and the walk differ at speed 1. The date is one day ahead, as 1.0 covers the
        // leg exactly, but the step itself needs progress beyond the leg and so comes on day 2. At
        // 0.75 both give 2 days, at 1.5 both give 1.
        EXPECT_EQ(GetGameDate().GetTotalDays() + (item.fSpeed < CFixedPoint(1) ? 2 : 1),
                  pArmy->GetArrivalDate().GetTotalDays());

        // The first arrival is in the province the army already stands in, because the route
        // begins with it.
        std::vector<CArrivals::SArrival> aExpected = {{iFirst, 1}};
        int iDue = iFirst;
        for (int iTo = 2; iTo <= 4; ++iTo)
        {
            // Each leg is counted in whole days from zero, so what a day's march has left over at
            // a border is not carried into the next leg.
            iDue += DaysFor(Border(iTo - 1, iTo), item.fSpeed);
            aExpected.push_back({iDue, iTo});
        }
        // The loop variable is the counter the listener reads, so each arrival gets the day being
        // stepped. The three days past the last due one show that nothing more arrives.
        for (iDay = 1; iDay <= iDue + 3; ++iDay)
            pArmy->UpdateMovement();
        EXPECT_EQ(aExpected, arrivals._aSeen);
        EXPECT_EQ(&Province(4), pArmy->GetLocation());
        EXPECT_EQ(&Province(3), pArmy->GetPrevious());
        EXPECT_FALSE(pArmy->IsMoving());
        EXPECT_EQ(CFixedPoint(0), pArmy->GetMovementProgress());
        // The listener is local to this round of the loop and has to be taken off before it goes
        // out of scope.
        arrivals.Unsubscribe(CGameEventListener::_EVENT_ARMY_ARRIVED_);
    }
}

// An army on its way keeps what it read of its border for the leg: after every change of the
// map, its place or its route it steps as an army set down in the same state for the first time.
TEST_F(UnitMovement, AnArmyOnItsWayStepsAsAFreshOneAfterEveryChangeOfItsBorder)
{
    // Artillery is the slowest of the types in the march test, at 0.75 a day, which helps to catch
    // the army between two provinces.
    CUnitType* pGuns = TypeOf("guns", "artillery");
    CUnitType* pFrigate = TypeOf("frigate", "big_ship");
    // Kept apart from the province, because one case gives province 2 another template and the
    // clean-up needs the first one back.
    CProvinceTemplate* pTwo = Province(2).GetTemplate();
    const int iToThree = pTwo->FindNeighbour(3);
    ASSERT_GE(iToThree, 0);
    // The turn to the sea is a change only for a border of another length.
    ASSERT_NE(Border(2, 3), Border(2, 5));
    // Set only by the case that starts a war; the clean-up after each case ends that war and
    // clears the pointer again.
    CWar* pWar = nullptr;
    const struct
    {
        const char* pName;
        std::function<void(CArmy&)> change;
    } aCases[] = {
        {"nothing", [](CArmy&) {}},
        {"the border becomes a strait an enemy fleet bars",
         [&](CArmy&) {
             // The war makes the Danish fleet an enemy's. Only the entry of 2 for its neighbour 3
             // is changed after that, which is the border the army is crossing at that moment.
             pWar = StartWar("War", {"SWE"}, {"DAN"});
             Raise<CNavy>(3, pFrigate, 1, "DAN");
             pTwo->SetAdjacency(iToThree, CAdjacency::_KIND_SEA_, 5);
         }},
        {"the province takes another's template", [](CArmy&) { Province(2).SetTemplate(Province(1).GetTemplate()); }},
        {"the army stands elsewhere", [](CArmy& army) { army.SetLocation(&Province(1)); }},
        {"the route turns to the sea",
         [](CArmy& army) {
             // In 2 the head of the route is the next province, 3. Exchanging it for 5 in the list
             // itself goes past SetPath, so the progress stays and the army gets no notice of a
             // new route.
             army.GetPath().RemoveHead();
             army.GetPath().AddHead(5);
         }},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pName);
        CArmy* pArmy = Raise<CArmy>(1, pGuns, 2);
        ASSERT_TRUE(Order(pArmy, 4, true));
        // Into 2 and a day or more on the way to 3.
        const auto onTheWay = [pArmy] {
            // Progress above zero in 2 means that at least one day was already spent on the border
            // to 3, so the army has had cause to read it.
            return pArmy->GetLocation() == &Province(2) && pArmy->GetMovementProgress() > CFixedPoint(0);
        };
        // The limit of 60 days makes an army that never gets there fail the checks below instead
        // of running the loop forever.
        for (int iDay = 0; iDay < 60 && !onTheWay(); ++iDay)
            pArmy->UpdateMovement();
        ASSERT_EQ(&Province(2), pArmy->GetLocation());
        ASSERT_EQ(&Province(3), pArmy->GetNextProvince());
        c.change(*pArmy);
        // The second army is raised after the change and where the first one stands now, so it can
        // hold nothing read from the old border.
        CArmy* pFresh = Raise<CArmy>(pArmy->GetLocation()->GetId(), pGuns, 2);
        // The route goes first: SetPath with clearing sets the progress to 0, so the progress
        // copied over would be lost if the two calls were swapped.
        pFresh->SetPath(PathOf(*pArmy), true);
        pFresh->SetMovementProgress(pArmy->GetMovementProgress());
        // Both armies take each day together and are compared after it, so a difference shows on
        // the day it arises.
        for (int iDay = 0; iDay < 3; ++iDay)
        {
            SCOPED_TRACE(iDay);
            pArmy->UpdateMovement();
            pFresh->UpdateMovement();
            EXPECT_EQ(pFresh->GetLocation(), pArmy->GetLocation());
            EXPECT_EQ(PathOf(*pFresh), PathOf(*pArmy));
            EXPECT_EQ(pFresh->GetMovementProgress(), pArmy->GetMovementProgress());
            EXPECT_EQ(pFresh->GetLegPercent(), pArmy->GetLegPercent());
        }
        // The border entry is restored through the kept pointer, since province 2 may be holding
        // the template of 1 at this point; then the province gets its own template back.
        pTwo->SetAdjacency(iToThree, CAdjacency::_KIND_NORMAL_, 0);
        Province(2).SetTemplate(pTwo);
        // DeleteUnit changes the country's list of units, so the loop walks a copy of it. The
        // armies of this case go as well as the fleet.
        for (const char* pTag : {"SWE", "DAN"})
            for (CUnit* pUnit : std::vector<CUnit*>(Country(pTag).GetUnits().begin(), Country(pTag).GetUnits().end()))
                GetGameState().DeleteUnit(pUnit);
        if (pWar != nullptr)
        {
            // Both sides are taken out so that the next case starts at peace, and with no war left
            // to end twice.
            pWar->RemoveAttacker(Tag("SWE"), false);
            pWar->RemoveDefender(Tag("DAN"), false);
            pWar = nullptr;
        }
    }
}

TEST_F(UnitMovement, AnAppendedOrderGoesOnFromTheDestinationAndCancelStopsTheUnit)
{
    CArmy* pArmy = Raise<CArmy>(1, TypeOf("foot", "infantry"), 1);
    ASSERT_TRUE(Order(pArmy, 2, true));
    ASSERT_TRUE(Order(pArmy, 3, false));
    // The second order's route starts at the destination of the first, so 2 stands in the list
    // twice: {1, 2} followed by {2, 3}.
    EXPECT_EQ((std::vector<int>{1, 2, 2, 3}), PathOf(*pArmy));
    EXPECT_EQ(&Province(3), pArmy->GetDestination());
    // One day at speed 1 brings the progress to exactly 1.0, which is not beyond the first leg, so
    // the army is still in 1 and has progress for the next order to clear.
    pArmy->UpdateMovement();
    EXPECT_EQ(CFixedPoint(1), pArmy->GetMovementProgress());
    // Clearing replaces the route and the progress.
    ASSERT_TRUE(Order(pArmy, 4, true));
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), PathOf(*pArmy));
    EXPECT_EQ(CFixedPoint(0), pArmy->GetMovementProgress());

    // Another day of progress, again too little to leave the leg, gives the cancel something to
    // reset. The army therefore ends where it began.
    pArmy->UpdateMovement();
    CCancelMovementCommand cancel(pArmy);
    ASSERT_TRUE(cancel.IsValid());
    cancel.Execute();
    EXPECT_FALSE(pArmy->IsMoving());
    EXPECT_EQ(CFixedPoint(0), pArmy->GetMovementProgress());
    EXPECT_EQ(&Province(1), pArmy->GetLocation());
}

TEST_F(UnitMovement, AHumanPlayersArmyStopsBeforeUndiscoveredLandAComputerPlayersWalksInAndFindsIt)
{
    // 3 belongs to an enemy SWE has not found: the war lets it in, discovery decides the rest.
    Give(3, "DAN");
    War("SWE", "DAN");
    Province(3).SetDiscoveredBy(Tag("SWE"), false);
    // The same walk once with a player record for SWE and once without, which leaves the country
    // to the computer.
    for (bool bHuman : {true, false})
    {
        SCOPED_TRACE(bHuman);
        GetGameState().ClearPlayers();
        if (bHuman)
            GetGameState().AddPlayer(CPlayerRecord("one", 3, Tag("SWE"), false));
        // Taken back in each round, because the walk itself can discover the province.
        Province(3).SetDiscoveredBy(Tag("SWE"), false);
        // Read before the walk, since finding the province raises it: the computer's army adds a
        // raw 10, which is 0.01, and the stopped one adds nothing.
        const CFixedPoint fTradition = Country("SWE").GetNavyTradition();
        CArmy* pArmy = Raise<CArmy>(2, TypeOf("foot", "infantry"), 1);
        // The order is accepted in both rounds. The difference comes only during the walk, when
        // the human player's army is halted at the border and loses its route.
        ASSERT_TRUE(Order(pArmy, 3, true));
        for (int iDay = 0; iDay < 60; ++iDay)
            pArmy->UpdateMovement();
        EXPECT_EQ(bHuman ? &Province(2) : &Province(3), pArmy->GetLocation());
        EXPECT_FALSE(pArmy->IsMoving());
        EXPECT_EQ(!bHuman, Province(3).IsDiscoveredBy(Tag("SWE")));
        EXPECT_EQ(bHuman ? fTradition : fTradition + CFixedPoint::FromRaw(10), Country("SWE").GetNavyTradition());
    }
}

TEST_F(UnitMovement, AnArmyBoardsAFleetThatCanCarryItAndLandsOnlyNextToIt)
{
    CUnitType* pFoot = TypeOf("foot", "infantry");
    CUnitType* pTransport = TypeOf("hulk", "transport");
    // Province 2 borders sea 5, so boarding takes a single border and the only question is room on
    // the ships.
    CArmy* pArmy = Raise<CArmy>(2, pFoot, 2);
    CNavy* pSmall = Raise<CNavy>(5, pTransport, 1);
    // One transport carries one regiment: the army of two may not go to sea yet.
    EXPECT_FALSE(pArmy->IsLegalDestination(&Province(5)));
    EXPECT_FALSE(Order(pArmy, 5, true));
    // The larger fleet joins the small one in the same sea. The order becomes legal, and the army
    // has to board the fleet with room for both regiments, not the first one it meets.
    CNavy* pFleet = Raise<CNavy>(5, pTransport, 2);
    ASSERT_TRUE(Order(pArmy, 5, true));
    for (int iDay = 0; iDay < 60 && pArmy->IsMoving(); ++iDay)
        pArmy->UpdateMovement();
    EXPECT_EQ(&Province(5), pArmy->GetLocation());
    EXPECT_EQ(pFleet, pArmy->GetTransport());
    EXPECT_EQ(1, pFleet->GetTransportedArmies().GetCount());
    EXPECT_TRUE(pSmall->GetTransportedArmies().IsEmpty());

    // From the fleet only the land by its sea: 4 lies by the other one.
    EXPECT_FALSE(pArmy->IsLegalDestination(&Province(4)));
    EXPECT_FALSE(Order(pArmy, 4, true));
    // Province 1 lies by sea 5, so it can be reached from the fleet directly. Arriving on land
    // breaks the link on both sides, which the checks below look at.
    ASSERT_TRUE(Order(pArmy, 1, true));
    for (int iDay = 0; iDay < 60 && pArmy->IsMoving(); ++iDay)
        pArmy->UpdateMovement();
    EXPECT_EQ(&Province(1), pArmy->GetLocation());
    EXPECT_EQ(nullptr, pArmy->GetTransport());
    EXPECT_TRUE(pFleet->GetTransportedArmies().IsEmpty());
}

TEST_F(UnitMovement, ABeatenArmyFallsBackToTheBestScoredNeighbour)
{
    War("SWE", "DAN");
    // 2's land neighbours are 1 and 3; of two equal scores the one first in 2's borders wins.
    const CProvinceTemplate* pTwo = Province(2).GetTemplate();
    // Which of the two comes first depends on how the map was built, so it is read from the
    // template instead of being written into the table.
    const int iFirstOfTwo = pTwo->FindNeighbour(1) < pTwo->FindNeighbour(3) ? 1 : 3;
    const CCountryTag none;
    // Scores behind the last rows: two enemy regiments in 1 give 1/2, so 3 without troops is
    // better. Ten in each give 1/10, and a score has to be above 0.1 to count, so no province is
    // left. A garrison of 5000 outweighs the single regiment, while one of 1000 only equals it and
    // changes nothing.
    const struct
    {
        const char* pName;
        const char* pOwner1;
        const char* pController1;
        const char* pOwner3;
        const char* pController3;
        int iEnemies1;      // DAN regiments standing in 1 and 3
        int iEnemies3;
        int iGarrison1;     // men
        int iExpected;      // 0 for none
    } aCases[] = {
        {"own land before no man's land", "SWE", "SWE", nullptr, nullptr, 0, 0, 0, 1},
        {"held land before own land an enemy holds", "SWE", "DAN", "DAN", "SWE", 0, 0, 0, 3},
        {"equal scores: the first border", "SWE", "SWE", "SWE", "SWE", 0, 0, 0, iFirstOfTwo},
        {"enemy troops score one over their count", "DAN", "DAN", "DAN", "DAN", 2, 0, 0, 3},
        {"a garrison stronger than the army", "DAN", "DAN", "DAN", "DAN", 0, 0, 5000, 3},
        {"a garrison of the army's strength", "DAN", "DAN", "DAN", "DAN", 0, 0, 1000, iFirstOfTwo},
        {"ten enemy regiments score no more than 0.1", "DAN", "DAN", "DAN", "DAN", 10, 10, 0, 0},
    };
    CUnitType* pFoot = TypeOf("foot", "infantry");
    for (const auto& item : aCases)
    {
        SCOPED_TRACE(item.pName);
        for (int iProvince : {1, 3})
        {
            const char* pOwner = iProvince == 1 ? item.pOwner1 : item.pOwner3;
            const char* pController = iProvince == 1 ? item.pController1 : item.pController3;
            // Owner and controller of both provinces are set anew in each case, with the empty tag
            // for no man's land, as they would otherwise carry over from the case before.
            Province(iProvince).SetOwner(pOwner != nullptr ? Tag(pOwner) : none, GetGameDate(), false, false);
            Province(iProvince).SetController(pController != nullptr ? Tag(pController) : none, GetGameDate(), false);
            // As a save gives it: without a fort the garrison has no room to grow into.
            CTextSource garrison("garrison = " + std::to_string(iProvince == 1 ? item.iGarrison1 : 0));
            // Province 3 is given 0 each time, and 1 its value from the table, so the 5000 men of
            // one case do not stay for the next.
            Province(iProvince).Read(*garrison);
        }
        std::vector<CUnit*> apEnemies;
        if (item.iEnemies1 > 0)
            apEnemies.push_back(Raise<CArmy>(1, pFoot, item.iEnemies1, "DAN"));
        if (item.iEnemies3 > 0)
            apEnemies.push_back(Raise<CArmy>(3, pFoot, item.iEnemies3, "DAN"));
        CArmy* pArmy = Raise<CArmy>(2, pFoot, 1);
        // The army is asked directly where it would go; no battle is fought and it does not move.
        EXPECT_EQ(item.iExpected != 0 ? &Province(item.iExpected) : nullptr, pArmy->GetRetreatProvince());
        // Regiments left standing would count as enemy troops in the following cases.
        for (CUnit* pUnit : apEnemies)
            GetGameState().DeleteUnit(pUnit);
        GetGameState().DeleteUnit(pArmy);
    }
    // Outlaws have nowhere to fall back to.
    EXPECT_EQ(nullptr, Raise<CArmy>(2, pFoot, 1, "PIR")->GetRetreatProvince());
}

TEST_F(UnitMovement, ThePathCostIsTheSearchsCostWithItsEstimatesTruncated)
{
    CArmy* pArmy = Raise<CArmy>(1, TypeOf("foot", "infantry"), 1);
    // The estimate of a step: 1.25 x the integer root of the squared centre distance to the goal.
    auto estimate = [](int iFrom, int iGoal)
    {
        // The distance is taken between the centres of the two provinces. A difference of (3, 4)
        // gives 25, the root 5 and the raw value 6250, which is 6.25.
        const CIntPoint delta = Province(iGoal).GetTemplate()->GetCentroid() - Province(iFrom).GetTemplate()->GetCentroid();
        return CFixedPoint::FromRaw(CPathSearch::IntegerSquareRoot(delta.x * delta.x + delta.y * delta.y) * 1250);
    };
    // Only the estimate at the province in between is part of the cost; the one at the start is
    // not. The fractions are added up first and cut off once, by ToInt on the sum.
    const CFixedPoint fToThree = Border(1, 2) + estimate(2, 3) + Border(2, 3);
    // With an estimate of zero the case of two borders could not tell whether it was counted.
    ASSERT_GT(estimate(2, 3), CFixedPoint(0));
    const struct
    {
        const char* pName;
        int iFrom;
        int iTo;
        // A cost of 0 is a real answer, for a route within one province. No route is -1.
        std::int32_t iCost;
    } aCases[] = {
        {"one province", 1, 1, 0},
        {"one border", 1, 2, Border(1, 2).ToInt()},
        {"two borders and the estimate between", 1, 3, fToThree.ToInt()},
        // No fleet to carry it: no route, unlike a free province.
        {"the sea without a fleet", 1, 5, -1},
    };
    for (const auto& item : aCases)
    {
        SCOPED_TRACE(item.pName);
        EXPECT_EQ(item.iCost, pArmy->GetPathCost(&Province(item.iFrom), &Province(item.iTo)));
    }
    // A missing start province is answered like a route that does not exist.
    EXPECT_EQ(-1, pArmy->GetPathCost(nullptr, &Province(2)));
}

TEST_F(UnitMovement, AnOrdersCheckWalksTheWayItsSenderFoundAndSearchesWhenTheWayIsShut)
{
    CArmy* pArmy = Raise<CArmy>(1, TypeOf("foot", "infantry"), 1);
    const struct
    {
        const char* pName;
        bool bTwoKnown;
        // The way leaves out the army's own province as well as the target: from 1 to 3 it is just
        // {2}. Neither {3} nor an empty way can be walked, as 1 and 3 share no border, so the
        // check has to search.
        std::vector<std::int32_t> aWay;    // before the target 3
        bool bValid;
    } aCases[] = {
        {"the way walked", true, {2}, true},
        {"its province unknown now, and no other way", false, {2}, false},
        {"a way without a border from the army's province: searched", true, {3}, true},
        {"no way", true, {}, true},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pName);
        // Province 2 is the only land link between 1 and 3, and there is no fleet for the sea.
        // Hiding 2 therefore shuts the way that was given and leaves a search nothing to find.
        Province(2).SetDiscoveredBy(Tag("SWE"), c.bTwoKnown);
        CMoveOrderCommand order(pArmy, 3, true);
        // The order gets the way as a shared, read-only list together with the number of entries
        // that count, here all of them.
        order.SetWay(std::make_shared<const std::vector<std::int32_t>>(c.aWay), c.aWay.size());
        EXPECT_EQ(c.bValid, order.IsValid());
        // An order without any way must come to the same verdict: the way may save a search but
        // may not change the answer.
        EXPECT_EQ(c.bValid, CMoveOrderCommand(pArmy, 3, true).IsValid());
    }
}

TEST_F(UnitMovement, KeptEnterAnswersServeTogetherOnlyUnitsAlikeInAllTheirTestReads)
{
    CUnitType* pFoot = TypeOf("foot", "infantry");
    CUnitType* pTransport = TypeOf("hulk", "transport");
    // One leader on the stack serves all rounds, so it must be taken off its army before that army
    // is deleted.
    CLeader explorer;
    explorer.SetType(CLeader::_TYPE_EXPLORER_);
    const auto toDenmark = [](int iProvince)
    {
        // Owner and controller are both changed, and no war is started, so for a Swedish army this
        // is foreign land at peace.
        Give(iProvince, "DAN");
        Province(iProvince).SetController(Tag("DAN"), GetGameState().GetDate(), false);
    };
    // Each case raises the units; the first two search in turn towards the goal, each from
    // where it stands.
    const struct
    {
        const char* pName;
        // A function and not a ready list, because each case runs twice and the changes to the
        // provinces, undone after each round, have to be made again.
        std::function<std::vector<CUnit*>()> raise;
        // The goal is chosen so that the difference between the two units decides the result. At
        // sea 5, for instance, one transport has room for one regiment but not for two.
        int iGoal;
        bool bSame;     // whether the two find the same
    } aCases[] = {
        {"two armies of one owner", [&] { return std::vector<CUnit*>{Raise<CArmy>(1, pFoot, 1), Raise<CArmy>(1, pFoot, 2)}; }, 3, true},
        {"the other led by an explorer, the goal unknown",
         [&]
         {
             // The changes to the map come before the searches of both units, so the two face the
             // same map and differ only in leader, owner, size, kind or eviction.
             Province(3).SetDiscoveredBy(Tag("SWE"), false);
             CArmy* pLed = Raise<CArmy>(2, pFoot, 1);
             pLed->SetLeader(&explorer);
             return std::vector<CUnit*>{Raise<CArmy>(2, pFoot, 1), pLed};
         },
         3, false},
        {"another owner's army", [&] { return std::vector<CUnit*>{Raise<CArmy>(1, pFoot, 1), Raise<CArmy>(1, pFoot, 1, "DAN")}; }, 2, false},
        {"the other evicted from the land it stands in",
         [&]
         {
             toDenmark(2);
             toDenmark(3);
             CArmy* pEvicted = Raise<CArmy>(2, pFoot, 1);
             pEvicted->SetEvicted(true);
             return std::vector<CUnit*>{Raise<CArmy>(2, pFoot, 1), pEvicted};
         },
         3, false},
        {"the other too large for the fleet at sea",
         [&] { return std::vector<CUnit*>{Raise<CArmy>(1, pFoot, 1), Raise<CArmy>(1, pFoot, 2), Raise<CNavy>(5, pTransport, 1)}; }, 5, false},
        {"a fleet, the goal without a port", [&] { return std::vector<CUnit*>{Raise<CArmy>(1, pFoot, 1), Raise<CNavy>(5, pTransport, 1)}; }, 2, false},
    };
    const auto search = [](CUnit* pUnit, int iGoal)
    {
        std::vector<std::int32_t> aRoute;
        // Each call makes a new search object, so what one search can take over from another is
        // only what is kept outside these objects.
        const bool bFound = CUnitPathSearch(pUnit).Search(pUnit->GetLocation()->GetId(), iGoal, aRoute);
        // Found or not and the route are returned together, so a comparison covers both.
        return std::make_pair(bFound, aRoute);
    };
    for (const auto& c : aCases)
    {
        // A kept answer could be wrong for whichever unit asks second, so each pair is tried in
        // both orders.
        for (const bool bSwapped : {false, true})
        {
            SCOPED_TRACE(std::string(c.pName) + (bSwapped ? ", the other first" : ""));
            std::vector<CUnit*> apUnits = c.raise();
            // Only the first two search. A third unit, the fleet that offers the room, keeps its
            // place.
            if (bSwapped)
                std::swap(apUnits[0], apUnits[1]);
            // These two searches run without keeping and give the answers to measure against.
            const auto first = search(apUnits[0], c.iGoal);
            const auto second = search(apUnits[1], c.iGoal);
            // Makes sure the case tests what it says: two units that differ must really find
            // different things, or a shared answer would go unnoticed.
            EXPECT_EQ(c.bSame, first == second);
            // Kept, each gets what it got asked alone, also once the other has asked.
            CUnitPathSearch::KeepEnterAnswers(true);
            EXPECT_EQ(first, search(apUnits[0], c.iGoal));
            EXPECT_EQ(second, search(apUnits[1], c.iGoal));
            // The first unit asks again after the second, to show that the second's answers have
            // not replaced its own.
            EXPECT_EQ(first, search(apUnits[0], c.iGoal));
            // Switched off before the units go and the provinces are reset, so the next round's
            // first two searches again run without kept answers.
            CUnitPathSearch::KeepEnterAnswers(false);
            for (CUnit* pUnit : apUnits)
            {
                // The leader belongs to the test and not to the unit, so it is detached before the
                // unit is deleted; for a unit without one this changes nothing.
                pUnit->SetLeader(nullptr);
                GetGameState().DeleteUnit(pUnit);
            }
            for (int i = 1; i <= 4; ++i)
            {
                // Owner, controller and discovery go back to the state of SetUp for all four land
                // provinces, whichever of them the case has changed.
                Give(i, "SWE");
                Province(i).SetController(Tag("SWE"), GetGameState().GetDate(), false);
                Province(i).SetDiscoveredBy(Tag("SWE"), true);
            }
        }
    }
}
