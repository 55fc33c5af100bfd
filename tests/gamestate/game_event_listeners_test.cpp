// The game-event listeners: the registry's order and its unregistering during a notification,
// and the events the game raises on the small world: a unit's deletion, a province lost by a
// real country, a country joining and leaving a war (once per country on the other side).
#include "smallworld.h"

#include "gamestate/gameeventlisteners.h"
#include "military/army.h"
#include "military/navy.h"
#include "military/war.h"

#include <string>
#include <vector>

namespace
{
    class CRecordingListener : public CGameEventListener
    {
    public:
        CRecordingListener(std::vector<std::string>& asCalls, const char* pName) : _asCalls(asCalls), _sName(pName) {}

        void OnArmyRemoved(CUnit* pUnit) override { NoteDeleted(pUnit); }
        void OnNavyRemoved(CUnit* pUnit) override { NoteDeleted(pUnit); }
        void OnLeftWar(const CCountryTag& country, const CCountryTag& other) override
        {
            Note("left " + Text(country) + " " + Text(other));
        }
        void OnJoinedWar(const CCountryTag& country, const CCountryTag& other) override
        {
            Note("joined " + Text(country) + " " + Text(other));
        }
        void OnProvinceOwnerChanged(const CCountryTag& country, CProvince* pProvince) override
        {
            Note("lost " + Text(country) + " " + std::to_string(pProvince->GetId()));
            if (_iUnregisterKind >= 0)
                Unsubscribe(_iUnregisterKind);
        }

        int _iUnregisterKind = -1;      // unregisters from this kind when called for a province

    private:
        static std::string Text(const CCountryTag& tag) { return tag.GetText().ToStdString(); }
        void Note(const std::string& sCall) { _asCalls.push_back(_sName + ": " + sCall); }
        void NoteDeleted(const CUnit* pUnit) { Note("deleted " + std::string(pUnit->IsArmy() ? "army" : "navy")); }

        std::vector<std::string>& _asCalls;
        std::string _sName;
    };

    class GameEventListenersTest : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            ClearGameListeners();
        }

        void TearDown() override
        {
            ClearGameListeners();
            CSmallWorldTest::TearDown();
        }

        void Lose(int iProvince, const char* pNewOwner)
        {
            Province(iProvince).ChangeOwner(Tag(pNewOwner), GetGameState().GetDate(), true);
        }

        std::vector<std::string> _asCalls;
    };
}

TEST_F(GameEventListenersTest, ListenersAreCalledInOrderAndAnUnregisteredOneNeverAgain)
{
    constexpr int LOST = CGameEventListener::_EVENT_PROVINCE_OWNER_CHANGED_;
    Give(1, "SWE");
    Give(2, "SWE");
    CRecordingListener first(_asCalls, "first");
    CRecordingListener twice(_asCalls, "twice");
    CRecordingListener front(_asCalls, "front");
    first.Subscribe(LOST, false);
    twice.Subscribe(LOST, false);
    twice.Subscribe(LOST, false);
    front.Subscribe(LOST, true);
    // The first unregisters while its kind is being notified; the one registered twice
    // empties only the first of its nodes.
    first._iUnregisterKind = LOST;
    Lose(1, "DAN");
    twice.Unsubscribe(LOST);
    Lose(2, "DAN");

    EXPECT_EQ((std::vector<std::string>{"front: lost SWE 1", "first: lost SWE 1", "twice: lost SWE 1",
                                        "twice: lost SWE 1", "front: lost SWE 2", "twice: lost SWE 2"}),
              _asCalls);
}

TEST_F(GameEventListenersTest, OnlyAProvinceTakenFromARealCountryIsReported)
{
    CRecordingListener listener(_asCalls, "ai");
    listener.Subscribe(CGameEventListener::_EVENT_PROVINCE_OWNER_CHANGED_, false);
    Give(1, "SWE");
    Lose(1, "DAN");
    // Province 2 has no owner yet; taking it from nobody is no loss.
    Lose(2, "DAN");
    // Passing to the owner it has is no loss either.
    Lose(1, "DAN");
    EXPECT_EQ(std::vector<std::string>{"ai: lost SWE 1"}, _asCalls);
}

TEST_F(GameEventListenersTest, DeletingAUnitTellsTheListenersOfItsKind)
{
    CRecordingListener armies(_asCalls, "armies");
    CRecordingListener navies(_asCalls, "navies");
    armies.Subscribe(CGameEventListener::_EVENT_ARMY_REMOVED_, false);
    navies.Subscribe(CGameEventListener::_EVENT_NAVY_REMOVED_, false);
    GetGameState().DeleteUnit(RaiseUnit<CArmy>("SWE", 1, {500}));
    GetGameState().DeleteUnit(RaiseUnit<CNavy>("SWE", 2, {500}));
    EXPECT_EQ((std::vector<std::string>{"armies: deleted army", "navies: deleted navy"}), _asCalls);
}

TEST_F(GameEventListenersTest, JoiningAndLeavingAWarIsToldOncePerCountryOfTheOtherSide)
{
    CRecordingListener listener(_asCalls, "ai");
    listener.Subscribe(CGameEventListener::_EVENT_JOINED_WAR_, false);
    listener.Subscribe(CGameEventListener::_EVENT_LEFT_WAR_, false);
    CWar war;
    war.AddDefender(Tag("DAN"), false);
    war.AddDefender(Tag("NAT"), false);
    war.AddAttacker(Tag("SWE"), false);
    // Already an attacker: no change, no event.
    war.AddAttacker(Tag("SWE"), false);
    war.RemoveAttacker(Tag("SWE"), false);
    // Not on that side: nothing left.
    war.RemoveDefender(Tag("SWE"), false);
    EXPECT_EQ((std::vector<std::string>{"ai: joined SWE DAN", "ai: joined SWE NAT", "ai: left SWE DAN",
                                        "ai: left SWE NAT"}),
              _asCalls);
}
