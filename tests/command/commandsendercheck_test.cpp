// The host asks the game whether a client may have sent an order: only for a country one of
// that machine's players leads.
#include "gamestate/smallworld.h"

#include "command/buildunitcommand.h"
#include "command/commandsendercheck.h"
#include "command/dailytickcommand.h"
#include "command/moveordercommand.h"
#include "command/pausegamecommand.h"
#include "command/playerconnectedcommand.h"
#include "command/setcontrollercommand.h"
#include "foundation/idobject.h"
#include "gamestate/ingamelobbylistener.h"
#include "military/army.h"

#include <algorithm>
#include <vector>

namespace
{
    class CommandSenderCheck : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            GetGameState().AddPlayer(CPlayerRecord("Ann", 3, Tag("DAN"), false));
            _pArmy = new CArmy();
            _pArmy->Register(CId(4713, 12), CString());
            _pArmy->PlaceModel(GetProvinceList()[1]);
        }
        void TearDown() override
        {
            delete _pArmy;
            CSmallWorldTest::TearDown();
        }

        CArmy* _pArmy = nullptr;
    };

    // The in-game lobby as the host's check asks it: who is still awaited.
    class CAwaitingLobby : public CIdObject, public CInGameLobbyListener
    {
    public:
        void OnPlayerConnected(const CString&, std::int32_t) override {}
        void OnPlayerLeft(const CString&, std::int32_t) override {}
        bool IsAwaited(const CString& sName) const override
        {
            return std::find(_asAwaited.begin(), _asAwaited.end(), sName) != _asAwaited.end();
        }
        std::vector<CString> _asAwaited;
    };
}

TEST_F(CommandSenderCheck, AnOrderForACountryPassesOnlyFromTheMachineThatLeadsIt)
{
    const CBuildUnitCommand forDenmark(Tag("DAN"), nullptr, 1, CId(), CId(), 0);
    const CBuildUnitCommand forPirates(Tag("PIR"), nullptr, 1, CId(), CId(), 0);
    EXPECT_TRUE(IsSentForALedCountry(forDenmark, 3));
    EXPECT_FALSE(IsSentForALedCountry(forDenmark, 4));
    EXPECT_FALSE(IsSentForALedCountry(forPirates, 3));
}

TEST_F(CommandSenderCheck, AMoveOrderBelongsToTheUnitsOwner)
{
    _pArmy->SetOwnerTag(Tag("DAN"));
    const CMoveOrderCommand move(_pArmy, 2, true);
    EXPECT_TRUE(IsSentForALedCountry(move, 3));
    EXPECT_FALSE(IsSentForALedCountry(move, 5));
    _pArmy->SetOwnerTag(Tag("SWE"));
    EXPECT_FALSE(IsSentForALedCountry(move, 3));
}

TEST_F(CommandSenderCheck, OrdersWithoutACountryAreLeftToTheirOwnChecks)
{
    EXPECT_TRUE(IsSentForALedCountry(CDailyTickCommand(1, 2), 9));
}

// In the set-up a player picks his country and hands back the one he leads; in a running game a
// client's set_controller only follows its country's tag change (Ann's Denmark to Sweden, the computer's Castile left
// alone), and a machine without a player takes nothing at any time.
TEST_F(CommandSenderCheck, ASetControllerFromAClientInARunningGameOnlyFollowsItsTagChange)
{
    CGameState& state = GetGameState();
    const CCountryTag none;
    const struct
    {
        const char* pCase;
        bool bInPlay;
        bool bTagMoved;
        CSetControllerCommand command;
        std::uint32_t iMachine;
        bool bTaken;
    } aCases[] = {
        {"a pick in the set-up", false, false, {Tag("SWE"), Tag("DAN"), 3}, 3, true},
        {"a pick in the set-up that keeps the player's country", false, false, {Tag("SWE"), none, 3}, 3, false},
        {"a pick in the set-up that hands back another country", false, false, {Tag("SWE"), Tag("PIR"), 3}, 3, false},
        {"a pick of a machine without a player", false, false, {Tag("SWE"), none, 9}, 9, false},
        {"a computer country taken in a running game", true, false, {Tag("SWE"), Tag("DAN"), 3}, 3, false},
        {"a country taken with nothing handed back", true, true, {Tag("SWE"), none, 3}, 3, false},
        {"a hand-back in a running game", true, false, {none, Tag("DAN"), 3}, 3, false},
        {"the player follows its tag change", true, true, {Tag("SWE"), Tag("DAN"), 3}, 3, true},
        {"a tag change of another country", true, true, {Tag("SWE"), Tag("PIR"), 3}, 3, false},
        {"a machine without a player after the change", true, true, {Tag("SWE"), Tag("DAN"), 9}, 9, false},
    };
    for (const auto& item : aCases)
    {
        state.Reset();
        state.SetInPlay(item.bInPlay);
        if (item.bTagMoved)
            state.RecordTagMove(Tag("DAN"), Tag("SWE"));
        EXPECT_EQ(item.bTaken, IsSentForALedCountry(item.command, item.iMachine)) << item.pCase;
    }
}

TEST_F(CommandSenderCheck, APauseComesInTheNameOfTheSendingMachinesPlayer)
{
    EXPECT_TRUE(IsSentForALedCountry(CPauseGameCommand("Ann", false), 3));
    EXPECT_FALSE(IsSentForALedCountry(CPauseGameCommand("Bob", false), 3));
    EXPECT_FALSE(IsSentForALedCountry(CPauseGameCommand("Ann", false), 4));
    EXPECT_FALSE(IsSentForALedCountry(CPauseGameCommand("", false), 9));
}

// A machine takes one seat of the in-game lobby: Ann and Bob are awaited, their records with
// the ids of the set-up they were saved in (Bob's is 5, which the new session gave another).
TEST_F(CommandSenderCheck, AMachineReportsOnlyTheOneSeatItTakes)
{
    CGameState& state = GetGameState();
    state.ClearPlayers();
    state.AddPlayer(CPlayerRecord("Ann", 2, Tag("DAN"), false));
    state.AddPlayer(CPlayerRecord("Bob", 5, Tag("SWE"), false));
    CAwaitingLobby lobby;
    lobby.Register(CId(0, 38), CString());
    lobby._asAwaited = {CString("Ann"), CString("Bob")};
    const auto Report = [](const char* pName, std::int32_t iMachine, bool bConnected) {
        return IsSentForALedCountry(CPlayerConnectedCommand(pName, iMachine, bConnected, CId(0, 38)), static_cast<std::uint32_t>(iMachine));
    };
    // Machine 5 has no seat yet: it may take an awaited one, not say that somebody left.
    EXPECT_TRUE(Report("Ann", 5, true));
    EXPECT_FALSE(Report("Ann", 5, false));
    EXPECT_FALSE(Report("Bob", 5, false));
    // Ann's seat taken by machine 5: its reports are of Ann only.
    *state.FindPlayerToChange(5) = CPlayerRecord("Bob", 9, Tag("SWE"), false);
    *state.FindPlayerToChange(2) = CPlayerRecord("Ann", 5, Tag("DAN"), false);
    lobby._asAwaited = {CString("Bob")};
    EXPECT_TRUE(Report("Ann", 5, true));
    EXPECT_TRUE(Report("Ann", 5, false));
    EXPECT_FALSE(Report("Bob", 5, true));
    EXPECT_FALSE(Report("Bob", 5, false));
    // Another machine may not put Ann back among the awaited; its first report of a seat that
    // is not awaited goes through for the lobby to ban it.
    EXPECT_FALSE(Report("Ann", 6, false));
    EXPECT_TRUE(Report("Bob", 6, true));
}
