// A march across Europe on the bundled world: Portugal's army at Lisboa, ordered to Moskva
// through the move order every machine carries out, walks its route in the daily cycle and
// enters each province on the day its speed and the border lengths of the route give.
#include "gamestate/bundledgamefixture.h"

#include "command/moveordercommand.h"
#include "country/leader.h"
#include "country/relation.h"
#include "database/defines.h"
#include "database/unittype.h"
#include "event/eventmanager.h"
#include "foundation/random.h"
#include "gamestate/gameeventlisteners.h"
#include "map/provincetemplate.h"
#include "military/army.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace
{
    const int LISBOA = 1;
    const int MOSKVA = 84;

    // The provinces one army entered, with the day of the march.
    class CMarchLog : public CGameEventListener
    {
    public:
        struct SArrival
        {
            int _iDay;
            int _iProvince;
            bool operator==(const SArrival&) const = default;
        };

        void OnArmyArrived(CUnit* pUnit) override
        {
            if (pUnit == _pArmy)
                _aSeen.push_back({_iDay, pUnit->GetLocation()->GetId()});
        }

        const CUnit* _pArmy = nullptr;
        int _iDay = 0;
        std::vector<SArrival> _aSeen;
    };

    class BundledMarch : public CBundledGameTest
    {
    protected:
        void TearDown() override
        {
            _log.Unsubscribe(CGameEventListener::_EVENT_ARMY_ARRIVED_);
            GetGameState().SetInPlay(false);
            ReleaseDefines();
            CBundledGameTest::TearDown();
        }

        // Every generator from the one seed, as a reproducible run seeds them (the rebels'
        // marches also draw from the C runtime's).
        static void SeedGenerators(std::uint32_t iSeed)
        {
            SetRandomSeed(static_cast<std::int32_t>(iSeed));
            SetRandomCallCount(0);
            ResetRandom();
            GetGameState().RecordRandomState();
            GetGameState().SeedPirateRandom(iSeed);
            GetGameState().SeedAnswerRandom(iSeed);
            GetEventManager().SeedChoiceRandom(iSeed);
            std::srand(iSeed);
        }

        // Distance a day by the slowest kind present, as the military defines give it: 8 with
        // artillery, else 6 with infantry, else 7; a leader adds 5% a point of manoeuvre.
        static CFixedPoint WrittenSpeed(const CArmy& army)
        {
            int iDefine = 7;
            if (army.GetStrengthOfCategory(CUnitType::_TYPE_ARTILLERY_) > CFixedPoint(0))
                iDefine = 8;
            else if (army.GetStrengthOfCategory(CUnitType::_TYPE_INFANTRY_) > CFixedPoint(0))
                iDefine = 6;
            CFixedPoint fSpeed = GetDefines()->GetMilitary(iDefine);
            if (army.HasLeader())
                fSpeed = fSpeed * (CFixedPoint(1) + CFixedPoint::FromRaw(50) * CFixedPoint(army.GetLeader()->GetManeuver()));
            return fSpeed;
        }

        // The border path's length from a province to its neighbour; 1.0 to itself.
        static CFixedPoint Leg(int iFrom, int iTo)
        {
            const CProvinceTemplate* pTemplate = GetMapLogic()->GetProvinceTemplate(iFrom);
            const std::int32_t iIndex = pTemplate->FindNeighbour(iTo);
            return iIndex < 0 ? CFixedPoint(1) : pTemplate->GetPathEntry(iIndex).GetCost();
        }

        // The first whole day whose distance covered is strictly beyond the leg.
        static int DaysFor(CFixedPoint fLength, CFixedPoint fSpeed)
        {
            int iDays = 1;
            while (!(CFixedPoint(iDays) * fSpeed > fLength))
                ++iDays;
            return iDays;
        }

        // The lines on the Error channel from the entry on.
        std::vector<std::string> ErrorsSince(std::size_t iFirst) const
        {
            std::vector<std::string> aLines;
            const auto& aEntries = _pLog->GetEntries();
            for (std::size_t i = iFirst; i < aEntries.size(); ++i)
                if (aEntries[i]._iChannel == _LOG_ERROR_)
                    aLines.push_back(aEntries[i]._sText.ToStdString());
            return aLines;
        }

        CMarchLog _log;
    };
}

TEST_F(BundledMarch, PortugalsArmyMarchesFromLisboaToMoskvaAndArrivesOnTheWorkedOutDay)
{
#ifndef QEV_GAME_DIR
    GTEST_SKIP() << "no assembled game folder in this build";
#else
    GetDefines()->Load(CString("common\\defines.txt"));
    // Risings draw from these: with this seed none bars the route (a battle on the way fails
    // the test, naming the province and who stood there).
    SeedGenerators(7);
    ASSERT_NO_FATAL_FAILURE(StartNewGame(CDate("1453.5.30")));
    GetGameState().SetInPlay(true);
    CCountry& portugal = Country("POR");
    CArmy* pArmy = nullptr;
    for (CUnit* pUnit : portugal.GetUnits())
        if (pArmy == nullptr && pUnit->IsArmy() && pUnit->GetLocation() == &Province(LISBOA))
            pArmy = pUnit->AsArmy();
    ASSERT_NE(nullptr, pArmy) << "Portugal's starting army stands in Lisboa";
    ASSERT_FALSE(pArmy->IsMoving());
    // Passage through every country's land, so that the route is the map's.
    for (int i = 1; i < GetCountryDatabase()->GetCount(); ++i)
        if (CRelation* pRelation = portugal.GetRelation(i))
            pRelation->SetMilitaryAccess(true);

    CMoveOrderCommand order(pArmy, MOSKVA, true);
    ASSERT_TRUE(order.IsValid());
    order.Execute();
    const std::vector<int> aRoute(pArmy->GetPath().begin(), pArmy->GetPath().end());
    ASSERT_GE(aRoute.size(), 10u) << "a march across Europe";
    EXPECT_EQ(LISBOA, aRoute.front()) << "the walk starts where the army stands";
    EXPECT_EQ(MOSKVA, aRoute.back());

    const CFixedPoint fSpeed = WrittenSpeed(*pArmy);
    EXPECT_EQ(fSpeed, pArmy->GetDailySpeed());
    std::vector<CMarchLog::SArrival> aExpected;
    int iDue = 0;
    int iFrom = LISBOA;
    for (int iTo : aRoute)
    {
        iDue += DaysFor(Leg(iFrom, iTo), fSpeed);
        aExpected.push_back({iDue, iTo});
        iFrom = iTo;
    }

    const std::size_t iFirstLine = _pLog->GetEntries().size();
    _log._pArmy = pArmy;
    _log.Subscribe(CGameEventListener::_EVENT_ARMY_ARRIVED_, false);
    const CDate start = GetGameState().GetDate();
    CGameState& state = GetGameState();
    for (_log._iDay = 1; _log._iDay <= iDue; ++_log._iDay)
    {
        state.DailyTick(state.GetRandomSeed(), state.GetRandomCallCount());
        if (pArmy->IsInBattle())
        {
            std::string sWho;
            for (CUnit* pUnit : pArmy->GetLocation()->GetUnits())
                sWho += std::string(pUnit->GetOwnerTag().GetLetters()) + " ";
            FAIL() << "a battle on day " << _log._iDay << " of " << iDue << " in " << pArmy->GetLocation()->GetId()
                   << " among " << sWho;
        }
    }
    EXPECT_EQ(aExpected, _log._aSeen);
    EXPECT_EQ(&Province(MOSKVA), pArmy->GetLocation());
    EXPECT_FALSE(pArmy->IsMoving());
    CDate arrival = start;
    arrival.AddDays(iDue);
    EXPECT_EQ(arrival.GetTotalDays(), state.GetDate().GetTotalDays()) << "arrived on " << state.GetDate().ToString().ToStdString();
    EXPECT_EQ(std::vector<std::string>(), ErrorsSince(iFirstLine)) << "the march's days log no error";
#endif
}
