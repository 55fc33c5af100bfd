// The move order: its written form (own keys before the base keys), the forms every machine
// refuses (tested again when the session executes it) and the route it installs.
#include "gamestate/smallworld.h"

#include "command/cancelmovementcommand.h"
#include "command/moveordercommand.h"
#include "military/army.h"
#include "session/localhost.h"

namespace
{
    class MoveOrder : public CSmallWorldTest
    {
    protected:
        // Land 1, 2 and 3 in a row of SWE's, 4 by itself; a regiment of SWE in 1.
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            const int K = MapTest::BLACK;
            UseSmallMap(7, 3, {K, K, K, K, K, K, K,
                               K, 1, 2, 3, K, 4, K,
                               K, K, K, K, K, K, K}, 5, 5);
            for (int i = 1; i <= 4; ++i)
            {
                Give(i, "SWE");
                Province(i).SetDiscoveredBy(Tag("SWE"), true);
            }
            _pArmy = new CArmy();
            _pArmy->Register(CId(4713, 12), CString());
            Country("SWE").AddUnit(_pArmy);
            _pArmy->SetOwnerTag(Tag("SWE"));
            _pArmy->PlaceModel(&Province(1));
            _pArmy->AddSubUnit(new CRegiment());
        }
        void TearDown() override
        {
            GetGameState().SetScreen(nullptr);
            _pLocal.reset();
            CSmallWorldTest::TearDown();
        }

        // The screen's session plays alone: what it posts is tested, then executed by Deliver.
        void StartLocalSession()
        {
            _pLocal = std::make_unique<CSession>("Local", "NoAdress", CSession::_MODE_LOCAL_, 0, 1, 0, 0, CStringHolder("v"));
            _pLocal->Connect(0);
            _screen._pSession = _pLocal.get();
            GetGameState().SetScreen(&_screen);
        }
        const CList<CCommand*>& Inbox() const { return static_cast<CLocalHost*>(_pLocal->GetTransport())->GetInbox(); }
        void Deliver()
        {
            _pLocal->Update();
            _pLocal->Update();
        }
        std::vector<int> Route() const { return std::vector<int>(_pArmy->GetPath().begin(), _pArmy->GetPath().end()); }

        // Province 3 goes to the country, owner and controller.
        static void HandThreeTo(const char* pTag)
        {
            Province(3).SetOwner(Tag(pTag), GetGameDate(), false, false);
            Province(3).SetController(Tag(pTag), GetGameDate(), false);
        }

        CArmy* _pArmy = nullptr;    // SWE's list owns it
        std::unique_ptr<CSession> _pLocal;
    };
}

TEST_F(MoveOrder, WritesUnitProvinceLocationAndClearBeforeTheBaseKeys)
{
    CMoveOrderCommand command(_pArmy, 3, true);
    EXPECT_EQ(1, command.GetOrigin());
    const std::string sText = TextOf(command);
    const char* const apOrder[] = {"unit={", "id=12", "idtype=4713", "province=3", "location=1", "clear=yes",
                                   "tickstamp=", "istargetasynchronous=", "identity="};
    std::size_t iLast = 0;
    for (const char* pKey : apOrder)
    {
        const std::size_t iAt = sText.find(pKey);
        ASSERT_NE(std::string::npos, iAt) << pKey << "\n" << sText;
        EXPECT_LE(iLast, iAt) << pKey << "\n" << sText;
        iLast = iAt;
    }
    // A clear flag that is not set is not written.
    EXPECT_EQ(std::string::npos, TextOf(CMoveOrderCommand(_pArmy, 3, false)).find("clear"));
}

TEST_F(MoveOrder, AReadOrderFindsItsUnitOnlyAtTheFirstLookUp)
{
    std::unique_ptr<CCommand> pRead = RoundTrip(CMoveOrderCommand(_pArmy, 2, true));
    ASSERT_NE(nullptr, pRead);
    auto& order = static_cast<CMoveOrderCommand&>(*pRead);
    EXPECT_EQ(CId(4713, 12), order.GetUnit().GetId());
    EXPECT_EQ(nullptr, order.GetUnit().GetCached());
    EXPECT_EQ(2, order.GetTarget());
    EXPECT_EQ(1, order.GetOrigin());
    EXPECT_TRUE(order.IsClear());
    EXPECT_TRUE(order.IsValid());
    EXPECT_EQ(_pArmy, order.GetUnit().GetCached());
    // The route starts where the unit stands.
    order.Execute();
    EXPECT_EQ((std::vector<int>{1, 2}), Route());
}

TEST_F(MoveOrder, IsInvalidWithoutItsUnitOrWithATargetItCannotReach)
{
    const struct { std::int32_t iTarget; bool bValid; } aCases[] = {{0, false}, {-1, false}, {5, false}, {1000000, false},
                                                                    {4, false}, {3, true}, {1, true}};
    for (const auto& item : aCases)
        EXPECT_EQ(item.bValid, CMoveOrderCommand(_pArmy, item.iTarget, false).IsValid()) << item.iTarget;

    CMoveOrderCommand orphan(_pArmy, 3, false);
    CCancelMovementCommand cancel(_pArmy);
    GetGameState().DeleteUnit(_pArmy);
    _pArmy = nullptr;
    EXPECT_FALSE(orphan.IsValid());
    EXPECT_FALSE(cancel.IsValid());
    orphan.Execute();
    cancel.Execute();
}

TEST_F(MoveOrder, TheSessionDropsEveryOrderTheUnitCannotCarryOut)
{
    StartLocalSession();
    // With 3 DAN's, at peace with SWE, it is no place SWE's army may go.
    const struct { const char* pName; std::int32_t iTarget; const char* pThree; bool bEmpty; } aCases[] = {
        {"no province", 0, "SWE", false}, {"below the list", -1, "SWE", false}, {"past the list", 5, "SWE", false},
        {"no way there", 4, "SWE", false}, {"no entry", 3, "DAN", false}, {"no regiments", 2, "SWE", true},
    };
    for (const auto& item : aCases)
    {
        SCOPED_TRACE(item.pName);
        HandThreeTo(item.pThree);
        CSubUnit* pRegiment = _pArmy->GetSubUnit(0);
        if (item.bEmpty)
            _pArmy->RemoveSubUnit(pRegiment);
        GetGameState().PostToScreenSession(new CMoveOrderCommand(_pArmy, item.iTarget, true));
        // A unit without regiments has nothing to stop either.
        GetGameState().PostToScreenSession(new CCancelMovementCommand(_pArmy));
        EXPECT_EQ(item.bEmpty ? 0 : 1, Inbox().GetCount());
        Deliver();
        EXPECT_TRUE(Route().empty());
        if (item.bEmpty)
            _pArmy->AddSubUnit(pRegiment);
    }
    HandThreeTo("SWE");

    // Tested again when it runs: a unit that lost its regiments meanwhile gets no route.
    GetGameState().PostToScreenSession(new CMoveOrderCommand(_pArmy, 3, true));
    ASSERT_EQ(1, Inbox().GetCount());
    CSubUnit* pRegiment = _pArmy->GetSubUnit(0);
    _pArmy->RemoveSubUnit(pRegiment);
    Deliver();
    EXPECT_TRUE(Route().empty());
    _pArmy->AddSubUnit(pRegiment);
    GetGameState().PostToScreenSession(new CMoveOrderCommand(_pArmy, 3, true));
    Deliver();
    EXPECT_EQ((std::vector<int>{1, 2, 3}), Route());

    // A unit gone before the tick: both orders are dropped when they run.
    GetGameState().PostToScreenSession(new CMoveOrderCommand(_pArmy, 2, true));
    GetGameState().PostToScreenSession(new CCancelMovementCommand(_pArmy));
    EXPECT_EQ(2, Inbox().GetCount());
    GetGameState().DeleteUnit(_pArmy);
    _pArmy = nullptr;
    Deliver();
}

TEST_F(MoveOrder, TheMapsOrderCancelsForTheUnitsOwnProvinceUnlessItAppendsToAMovingUnitsRoute)
{
    StartLocalSession();
    _pArmy->OrderMove(&Province(1), false);
    ASSERT_EQ(1, Inbox().GetCount());
    EXPECT_EQ(CCancelMovementCommand::_TYPE_, Inbox().GetHead()->GetValue()->GetType());
    Deliver();
    _pArmy->OrderMove(&Province(3), false);
    Deliver();
    EXPECT_EQ((std::vector<int>{1, 2, 3}), Route());
    // Appending the way back to where it stands, from the route's end.
    _pArmy->OrderMove(&Province(1), true);
    Deliver();
    EXPECT_EQ((std::vector<int>{1, 2, 3, 3, 2, 1}), Route());
    // Without appending, its own province stops it.
    _pArmy->OrderMove(&Province(1), false);
    Deliver();
    EXPECT_TRUE(Route().empty());
    // A province it may not enter is refused on the map already.
    HandThreeTo("DAN");
    _pArmy->OrderMove(&Province(3), false);
    EXPECT_EQ(0, Inbox().GetCount());
}

TEST_F(MoveOrder, AProvinceThatIsNoNumberReadsAsZeroAndTheOrderIsDropped)
{
    std::unique_ptr<CCommand> pRead =
        ReadText("move_order={\n unit={ id=12 idtype=4713 }\n province=abc\n location=1\n clear=no\n}\n");
    ASSERT_NE(nullptr, pRead);
    auto& order = static_cast<CMoveOrderCommand&>(*pRead);
    EXPECT_EQ(0, order.GetTarget());
    EXPECT_FALSE(order.IsClear());
    EXPECT_FALSE(order.IsValid());
}
