// Giving countries to players: validity, the written form, who ends up controlling what on
// this machine and on the others, and the log lines that say so.
#include "gamestate/smallworld.h"

#include "command/setcontrollercommand.h"
#include "database/gamelogchannel.h"
#include "foundation/stringholder.h"
#include "gamestate/nullgameidler.h"
#include "session/session.h"

namespace
{
    // A screen whose session is this machine's.
    class CSessionScreen : public CNullGameIdler
    {
    public:
        explicit CSessionScreen(CSession* pSession) : _pSession(pSession) {}
        CSession* GetSession() override { return _pSession; }

    private:
        CSession* _pSession;
    };

    class SetController : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            _pSession = std::make_unique<CSession>("Game", "NoAdress", CSession::_MODE_LOCAL_, 666, 32, 0, 0,
                                                   CStringHolder("1.0"));
            _pSession->SetMachineId(3);
            _pScreen = std::make_unique<CSessionScreen>(_pSession.get());
            GetGameState().SetScreen(_pScreen.get());
        }
        void TearDown() override
        {
            GetGameState().SetScreen(nullptr);
            _pScreen.reset();
            _pSession.reset();
            CSmallWorldTest::TearDown();
        }

        std::unique_ptr<CSession> _pSession;
        std::unique_ptr<CSessionScreen> _pScreen;
    };
}

TEST_F(SetController, OnlyACountryThatIsNamedMakesItValid)
{
    EXPECT_FALSE(CSetControllerCommand(CCountryTag(), CCountryTag(), 3).IsValid());
    EXPECT_FALSE(CSetControllerCommand(CCountryTag("XXX", 0), CCountryTag(), 3).IsValid());
    EXPECT_TRUE(CSetControllerCommand(Tag("DAN"), CCountryTag(), 3).IsValid());
    // No country for the player but one handed back.
    EXPECT_TRUE(CSetControllerCommand(CCountryTag(), Tag("SWE"), 3).IsValid());
}

TEST_F(SetController, AHandBackGivesTheCountryToTheComputerUnlessAnotherMachinesPlayerLeadsIt)
{
    CGameState& state = GetGameState();
    // Ann's machine is gone (her record removed); Bob and Cid lead Denmark together.
    state.AddPlayer(CPlayerRecord("Bob", 4, Tag("DAN"), false));
    state.AddPlayer(CPlayerRecord("Cid", 5, Tag("DAN"), false));
    state.SetController(Tag("SWE"), CGameState::_CONTROLLER_REMOTE_);
    state.SetController(Tag("DAN"), CGameState::_CONTROLLER_REMOTE_);

    CSetControllerCommand(CCountryTag(), Tag("SWE"), 3).Execute();
    EXPECT_EQ(CGameState::_CONTROLLER_COMPUTER_, state.GetController(Tag("SWE")));
    EXPECT_NE(std::string::npos, Logged(_LOG_AI_).find("AI will control"));
    EXPECT_EQ(std::string::npos, Logged(_LOG_ERROR_).find("Attempted to assign"));

    // Denmark stays with its remaining players, one of whom now answers for it.
    CSetControllerCommand(CCountryTag(), Tag("DAN"), 3).Execute();
    EXPECT_EQ(CGameState::_CONTROLLER_REMOTE_, state.GetController(Tag("DAN")));
    EXPECT_TRUE(state.FindPlayer(4).GetFlag());
    EXPECT_FALSE(state.FindPlayer(5).GetFlag());
    EXPECT_EQ(Tag("DAN"), state.FindPlayer(4).GetTag());
    EXPECT_EQ(std::string::npos, Logged(_LOG_ERROR_).find("Attempted to assign"));

    // A country the computer has already (the lost player's removal gave it back) is not
    // handed back twice, nor kept for a joiner.
    CSetControllerCommand again(CCountryTag(), Tag("SWE"), 3);
    const std::string sBefore = Logged(_LOG_AI_);
    again.Execute();
    EXPECT_EQ(sBefore, Logged(_LOG_AI_));
    EXPECT_FALSE(again.NeedsKeeping());
}

TEST_F(SetController, OtherIsWrittenOnlyWhenItNamesACountryAndTagsReadBack)
{
    const std::string sWithout = TextOf(CSetControllerCommand(Tag("SWE"), CCountryTag("XXX", 0), 3));
    EXPECT_EQ(std::string::npos, sWithout.find("other")) << sWithout;
    const std::string sWith = TextOf(CSetControllerCommand(Tag("SWE"), Tag("DAN"), 3));
    EXPECT_LT(sWith.find("identity="), sWith.find("machineid=3")) << sWith;
    EXPECT_LT(sWith.find("machineid=3"), sWith.find("country=\"SWE\"")) << sWith;
    EXPECT_LT(sWith.find("country="), sWith.find("other=\"DAN\"")) << sWith;

    std::unique_ptr<CCommand> pRead = RoundTrip(CSetControllerCommand(Tag("SWE"), Tag("DAN"), 3));
    ASSERT_NE(nullptr, pRead);
    auto& read = static_cast<CSetControllerCommand&>(*pRead);
    EXPECT_EQ(Tag("SWE"), read.GetCountry());
    EXPECT_EQ(Tag("DAN"), read.GetOther());
    EXPECT_EQ(3u, read.GetMachineId());
    // An unknown tag reads as the null tag, and the command is dropped.
    std::unique_ptr<CCommand> pUnknown = ReadText("set_controller={\n machineid=3\n country=\"QQQ\"\n}\n");
    ASSERT_NE(nullptr, pUnknown);
    EXPECT_FALSE(pUnknown->IsValid());
}

TEST_F(SetController, TheNamedMachineLeadsLocallyAndEveryOtherMachineRecordsARemoteHuman)
{
    CGameState& state = GetGameState();
    state.AddPlayer(CPlayerRecord("Mr Human", 3, CCountryTag(), false));
    state.AddPlayer(CPlayerRecord("Guest", 5, CCountryTag(), false));

    CSetControllerCommand local(Tag("SWE"), CCountryTag(), 3);
    local.Execute();
    EXPECT_EQ(CGameState::_CONTROLLER_LOCAL_, state.GetController(Tag("SWE")));
    EXPECT_EQ(Tag("SWE"), state.GetPlayerTag());
    EXPECT_NE(std::string::npos, Logged(_LOG_AI_).find("Local player will control "));

    CSetControllerCommand remote(Tag("DAN"), CCountryTag(), 5);
    remote.Execute();
    EXPECT_EQ(CGameState::_CONTROLLER_REMOTE_, state.GetController(Tag("DAN")));
    EXPECT_EQ(Tag("SWE"), state.GetPlayerTag());
    EXPECT_NE(std::string::npos, Logged(_LOG_AI_).find("Remote player will control "));
}

TEST_F(SetController, OtherGoesBackToTheComputerUnlessAnotherMachinesPlayerHoldsIt)
{
    CGameState& state = GetGameState();
    state.AddPlayer(CPlayerRecord("Mr Human", 3, Tag("SWE"), false));
    state.AddPlayer(CPlayerRecord("Guest", 5, Tag("DAN"), false));
    state.SetController(Tag("SWE"), CGameState::_CONTROLLER_LOCAL_);
    state.SetController(Tag("DAN"), CGameState::_CONTROLLER_REMOTE_);

    CSetControllerCommand(Tag("PIR"), Tag("DAN"), 3).Execute();
    EXPECT_EQ(CGameState::_CONTROLLER_REMOTE_, state.GetController(Tag("DAN")));
    EXPECT_EQ(std::string::npos, Logged(_LOG_AI_).find("AI will control"));

    CSetControllerCommand(Tag("PIR"), Tag("SWE"), 3).Execute();
    EXPECT_EQ(CGameState::_CONTROLLER_COMPUTER_, state.GetController(Tag("SWE")));
    EXPECT_NE(std::string::npos, Logged(_LOG_AI_).find("AI will control"));
}

TEST_F(SetController, AMachineWithoutAPlayerOnlyLogsAfterHandingOtherBack)
{
    CGameState& state = GetGameState();
    state.SetController(Tag("DAN"), CGameState::_CONTROLLER_REMOTE_);
    CSetControllerCommand(Tag("SWE"), Tag("DAN"), 9).Execute();
    EXPECT_EQ(CGameState::_CONTROLLER_COMPUTER_, state.GetController(Tag("DAN")));
    EXPECT_EQ(CGameState::_CONTROLLER_COMPUTER_, state.GetController(Tag("SWE")));
    EXPECT_NE(std::string::npos, Logged(_LOG_ERROR_).find("Attempted to assign SWE to nonextistant human 9"));
}

TEST_F(SetController, AClientMaySendItOnlyForItsOwnMachine)
{
    const CSetControllerCommand command(Tag("SWE"), CCountryTag(), 5);
    EXPECT_TRUE(command.MayClientSend());
    EXPECT_TRUE(command.MayComeFrom(5));
    EXPECT_FALSE(command.MayComeFrom(3));
    EXPECT_FALSE(command.MayComeFrom(0));
}

TEST_F(SetController, TheFirstHumanOnACountryIsPrimaryAndTheRecordTakesTheCountry)
{
    CGameState& state = GetGameState();
    state.AddPlayer(CPlayerRecord("Ann", 3, CCountryTag(), false));
    CSetControllerCommand(Tag("SWE"), CCountryTag(), 3).Execute();
    EXPECT_TRUE(state.FindPlayer(3).GetFlag());
    EXPECT_EQ(Tag("SWE"), state.FindPlayer(3).GetTag());

    // Moving the primary player: unset first, then primary again on a country nobody leads;
    // the country left goes back to the computer.
    CSetControllerCommand(Tag("DAN"), Tag("SWE"), 3).Execute();
    EXPECT_TRUE(state.FindPlayer(3).GetFlag());
    EXPECT_EQ(Tag("DAN"), state.FindPlayer(3).GetTag());
    EXPECT_EQ(CGameState::_CONTROLLER_COMPUTER_, state.GetController(Tag("SWE")));
    EXPECT_EQ("Human Ann set as primary local\nHuman Ann unset as primary local\nHuman Ann set as primary local\n",
              Logged(_LOG_GAME_));
}

TEST_F(SetController, NoMachineTakesOverOrHandsBackACountryAnotherMachinesPlayerLeads)
{
    CGameState& state = GetGameState();
    state.AddPlayer(CPlayerRecord("Ann", 3, Tag("SWE"), true));
    state.AddPlayer(CPlayerRecord("Bob", 4, Tag("DAN"), true));
    state.AddPlayer(CPlayerRecord("Cid", 5, CCountryTag(), false));
    state.SetController(Tag("SWE"), CGameState::_CONTROLLER_LOCAL_);
    state.SetController(Tag("DAN"), CGameState::_CONTROLLER_REMOTE_);

    struct SCase
    {
        const char* pCountry;
        const char* pOther;
        std::uint32_t iMachine;
    };
    // Cid takes Ann's or Bob's country, or picks a free one and hands another's back; Bob
    // takes Ann's while giving up his own.
    for (const SCase& order : {SCase{"SWE", "---", 5}, SCase{"DAN", "---", 5}, SCase{"PIR", "DAN", 5},
                               SCase{"PIR", "SWE", 5}, SCase{"SWE", "DAN", 4}})
    {
        CSetControllerCommand command(Tag(order.pCountry), order.pOther[0] == '-' ? CCountryTag() : Tag(order.pOther),
                                      order.iMachine);
        std::unique_ptr<CCommand> pRead = RoundTrip(command);
        ASSERT_NE(nullptr, pRead);
        // Refused where the host relays it and where it would execute.
        EXPECT_FALSE(pRead->IsValid()) << order.pCountry << " " << order.pOther << " " << order.iMachine;
        // A replayed lobby command reaches Execute without the test; it changes nothing either.
        pRead->Execute();
    }
    EXPECT_EQ(Tag("SWE"), state.FindPlayer(3).GetTag());
    EXPECT_EQ(Tag("DAN"), state.FindPlayer(4).GetTag());
    EXPECT_EQ(CCountryTag(), state.FindPlayer(5).GetTag());
    EXPECT_EQ(CGameState::_CONTROLLER_LOCAL_, state.GetController(Tag("SWE")));
    EXPECT_EQ(CGameState::_CONTROLLER_REMOTE_, state.GetController(Tag("DAN")));
    EXPECT_EQ(CGameState::_CONTROLLER_COMPUTER_, state.GetController(Tag("PIR")));

    // Its own and free countries stay open to every machine.
    EXPECT_TRUE(CSetControllerCommand(Tag("PIR"), Tag("DAN"), 4).IsValid());
    EXPECT_TRUE(CSetControllerCommand(Tag("SWE"), CCountryTag(), 3).IsValid());
    EXPECT_TRUE(CSetControllerCommand(Tag("PIR"), CCountryTag(), 5).IsValid());
}

TEST_F(SetController, WhenThePrimaryHumanLeavesTheNextHumanOfTheCountryTakesTheMark)
{
    CGameState& state = GetGameState();
    state.AddPlayer(CPlayerRecord("Ann", 3, Tag("SWE"), true));
    state.AddPlayer(CPlayerRecord("Bob", 4, Tag("SWE"), false));
    state.AddPlayer(CPlayerRecord("Cid", 5, Tag("SWE"), false));
    CSetControllerCommand(Tag("DAN"), CCountryTag(), 3).Execute();
    EXPECT_TRUE(state.FindPlayer(3).GetFlag());
    EXPECT_EQ(Tag("DAN"), state.FindPlayer(3).GetTag());
    // Sweden keeps a machine that answers for it: the first of its humans in player order.
    EXPECT_TRUE(state.FindPlayer(4).GetFlag());
    EXPECT_FALSE(state.FindPlayer(5).GetFlag());

    // A human who is not the primary one leaves: the mark stays where it is.
    CSetControllerCommand(Tag("PIR"), CCountryTag(), 5).Execute();
    EXPECT_TRUE(state.FindPlayer(4).GetFlag());
    EXPECT_TRUE(state.FindPlayer(5).GetFlag());
    EXPECT_EQ(Tag("PIR"), state.FindPlayer(5).GetTag());
}
