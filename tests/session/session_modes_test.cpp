// Sessions of the network modes over a stand-in transport: states and events, machines,
// bans, game search, and the catch-up of a synchronising client.
#include "foundation/bytebuffer.h"
#include "foundation/keywords.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentwriter.h"
#include "session/nettransport.h"
#include "session/session.h"
#include "session/sessionattachment.h"
#include "session/sessionlistener.h"
#include "sessiontestfixture.h"

#include <memory>
#include <vector>

namespace
{
    // Holds what is posted and hands over what a test puts in its received list.
    class CStandInTransport : public CNetTransport
    {
    public:
        // The session's peer limit is kept here so that a test can read which limit the session
        // chose for its mode. The 5000 handed to the base is fixed and does not come from the
        // session.
        CStandInTransport(CSession* pSession, std::uint32_t iPeerLimit)
            : CNetTransport(pSession, 5000), _iPeerLimit(iPeerLimit)
        {
        }
        // Posted commands belong to this transport. They stay in the list, are not moved to the
        // received commands, and are deleted here with it.
        ~CStandInTransport() override { _aPosted.DeleteAll(); }
        void Post(CCommand* pCommand) override { _aPosted.AddTail(pCommand); }
        // Delivers nothing by itself. The count shows when, and whether, the session ran its
        // transport, and the optional function lets a test act at that moment.
        void Update(bool) override
        {
            ++_iUpdates;
            if (_OnUpdate)
                _OnUpdate();
        }
        std::uint32_t GetHostKind() override { return 3; }
        // Machine 2 is the one machine with an address; any other id gives 0xFFFFFFFF, the same
        // answer a session without a transport gives. The ban test relies on both cases.
        std::uint32_t GetMachineAddress(std::uint32_t iId) override { return iId == 2 ? 0x0200007F : 0xFFFFFFFFu; }

        CList<CCommand*> _aPosted;
        int _iUpdates = 0;
        std::uint32_t _iPeerLimit;
        std::function<void()> _OnUpdate;
    };

    CNetTransport* CreateStandIn(CSession& session, const CString&, std::uint32_t, std::uint32_t iPeerLimit,
                                 std::uint32_t, std::uint32_t)
    {
        return new CStandInTransport(&session, iPeerLimit);
    }

    class CEventRecorder : public CSessionListener
    {
    public:
        // The event is recorded before the removal, so a listener that leaves still keeps the
        // event it left on. The removal happens while the session is going through its listeners.
        void OnSessionEvent(std::int32_t iEvent) override
        {
            _aEvents.push_back(iEvent);
            if (_pRemoveOnEvent != nullptr)
                _pRemoveOnEvent->RemoveListener(this);
        }
        void OnApplicationMessage() override { ++_iMessages; }
        std::vector<std::int32_t> _aEvents;
        int _iMessages = 0;
        CSession* _pRemoveOnEvent = nullptr;
    };

    class CSessionModesTest : public CSessionTest
    {
    protected:
        void SetUp() override
        {
            CSessionTest::SetUp();
            for (std::int32_t iMode : {0, 1, 3})
                CSession::SetTransportCreator(iMode, &CreateStandIn);
        }
        void TearDown() override
        {
            // The creators are static and outlive the test, so they are emptied for the tests that
            // follow.
            for (std::int32_t iMode : {0, 1, 3})
                CSession::SetTransportCreator(iMode, nullptr);
            CSessionTest::TearDown();
        }

        static std::unique_ptr<CSession> Make(std::int32_t iMode)
        {
            // The 8 is the peer limit asked for. A host passes it on unchanged, while the other
            // modes replace it with their own.
            return std::make_unique<CSession>("S", "127.0.0.1", iMode, 5000, 8, 0, 0, CStringHolder("v"));
        }
        static CStandInTransport& StandIn(CSession& session)
        {
            // Valid only for a session whose transport came from CreateStandIn. Without a
            // transport this would dereference null, so the test that removes the creator does not
            // call it.
            return static_cast<CStandInTransport&>(*session.GetTransport());
        }
    };
}

TEST_F(CSessionModesTest, ModesGiveTheirStatesAuthorityAndPeerLimits)
{
    auto pHost = Make(CSession::_MODE_HOST_);
    EXPECT_EQ(pHost->GetState(), CSession::_STATE_RUNNING_);
    EXPECT_TRUE(pHost->HasAuthority());
    ASSERT_EQ(pHost->GetMachines().GetCount(), 1);
    // A host counts itself as machine 1, which is why the first id it allocates for another
    // machine is 2.
    EXPECT_EQ(pHost->GetMachines().GetHead()->GetValue(), 1u);
    EXPECT_EQ(StandIn(*pHost)._iPeerLimit, 8u);

    auto pClient = Make(CSession::_MODE_CLIENT_);
    EXPECT_EQ(pClient->GetState(), CSession::_STATE_NOT_CONNECTED_);
    EXPECT_FALSE(pClient->HasAuthority());
    EXPECT_EQ(StandIn(*pClient)._iPeerLimit, 1u);

    auto pListener = Make(7);   // an unknown mode is a lobby listener
    EXPECT_EQ(pListener->GetState(), CSession::_STATE_NOT_CONNECTED_);
    EXPECT_EQ(StandIn(*pListener)._iPeerLimit, 10000u);
}

TEST_F(CSessionModesTest, WithoutATransportPostedCommandsAreDeletedAndNothingBreaks)
{
    // This must come before Make: the creator is looked up while the session is constructed, as
    // the log count right after it shows.
    CSession::SetTransportCreator(CSession::_MODE_HOST_, nullptr);
    auto pSession = Make(CSession::_MODE_HOST_);
    EXPECT_EQ(pSession->GetTransport(), nullptr);
    EXPECT_EQ(CountLog("No transport for session mode 1"), 1);
    pSession->PostCommand(new CRecordingCommand(1));
    EXPECT_TRUE(pSession->Update());
    EXPECT_TRUE(CRecordingCommand::Sink().empty());
    EXPECT_EQ(pSession->GetMachineAddress(2), 0xFFFFFFFFu);
}

TEST_F(CSessionModesTest, StateChangesReportTheirEvents)
{
    auto pSession = Make(CSession::_MODE_CLIENT_);
    CEventRecorder recorder;
    pSession->AddListener(&recorder);
    pSession->SetState(5);
    pSession->SetState(6);
    pSession->SetState(6);
    pSession->SetState(4);
    pSession->SetState(8);
    pSession->SetState(8);
    // Six calls leave four events, so some changes are silent. Setting 6 twice adds no repeated
    // event, but the two settings of 8 end the list with 9 twice: repeats are not dropped in
    // general.
    EXPECT_EQ(recorder._aEvents, (std::vector<std::int32_t>{8, 0, 9, 9}));
}

TEST_F(CSessionModesTest, RefusedStateReportsEveryUpdateAndSkipsTheTransport)
{
    auto pSession = Make(CSession::_MODE_CLIENT_);
    CEventRecorder recorder;
    pSession->AddListener(&recorder);
    pSession->SetState(CSession::_STATE_REFUSED_);
    EXPECT_FALSE(pSession->Update());
    EXPECT_FALSE(pSession->Update());
    // The event is sent again by each Update, not once by the change of state, and each of those
    // calls returns false.
    EXPECT_EQ(recorder._aEvents, (std::vector<std::int32_t>{2, 2}));
    EXPECT_EQ(StandIn(*pSession)._iUpdates, 0);
}

TEST_F(CSessionModesTest, LostServerIsReportedThenHandled)
{
    auto pSession = Make(CSession::_MODE_CLIENT_);
    CEventRecorder recorder;
    pSession->AddListener(&recorder);
    pSession->SetServerLost(true);
    EXPECT_TRUE(pSession->Update());
    // A single Update sends both events in this order and clears the flag, so the next one does
    // not report the same loss again. Unlike the refused state, it still returns true.
    EXPECT_EQ(recorder._aEvents, (std::vector<std::int32_t>{3, 11}));
    EXPECT_FALSE(pSession->IsServerLost());
}

TEST_F(CSessionModesTest, AListenerMayRemoveItselfWhileBeingTold)
{
    auto pSession = Make(CSession::_MODE_CLIENT_);
    CEventRecorder leaving;
    CEventRecorder staying;
    leaving._pRemoveOnEvent = pSession.get();
    // The leaving listener is added first on purpose: it removes itself while the second still
    // waits for event 5. A loop that lost its place on the removal would skip the second one.
    pSession->AddListener(&leaving);
    pSession->AddListener(&staying);
    pSession->NotifyListeners(5);
    pSession->NotifyListeners(6);
    EXPECT_EQ(leaving._aEvents, (std::vector<std::int32_t>{5}));
    EXPECT_EQ(staying._aEvents, (std::vector<std::int32_t>{5, 6}));
    EXPECT_EQ(pSession->GetListenerCount(), 1);
    // The listener is told at once, with no Update in between. The listener that left is not told,
    // and the count of 1 belongs to the one that stayed.
    pSession->AddApplicationMessage(new CByteBuffer());
    EXPECT_EQ(staying._iMessages, 1);
}

TEST_F(CSessionModesTest, MachineBookkeeping)
{
    auto pSession = Make(CSession::_MODE_HOST_);
    EXPECT_EQ(pSession->AllocateMachineId(), 2u);
    EXPECT_EQ(pSession->AllocateMachineId(), 3u);
    pSession->AddMachine(2);
    pSession->AddMachine(3);
    // A duplicate id is accepted, so the machines are now 1, 2, 3, 2.
    pSession->AddMachine(2);
    // One call removes both entries of machine 2 and leaves 1 and 3. The result is therefore not
    // the number of entries removed.
    EXPECT_EQ(pSession->RemoveMachine(2), 1u);
    std::vector<std::uint32_t> aLeft(pSession->GetMachines().begin(), pSession->GetMachines().end());
    EXPECT_EQ(aLeft, (std::vector<std::uint32_t>{1, 3}));
    CList<std::uint32_t> aLost = pSession->TakeLostMachines();
    std::vector<std::uint32_t> aLostValues(aLost.begin(), aLost.end());
    // Each removed entry is recorded as lost, so the duplicate gives 2 twice. Taking the list
    // empties it, and a second call returns nothing.
    EXPECT_EQ(aLostValues, (std::vector<std::uint32_t>{2, 2}));
    EXPECT_TRUE(pSession->TakeLostMachines().IsEmpty());

    auto pOther = Make(CSession::_MODE_HOST_);
    EXPECT_EQ(pOther->RemoveMachine(1), 0u);

    pSession->SetMachineId(1);
    pSession->SetMachineId(1);
    // The assignment is logged even when the id does not change.
    EXPECT_EQ(CountLog("Machine id 1 assigned"), 2);
}

TEST_F(CSessionModesTest, LostConnectionsAndBans)
{
    auto pSession = Make(CSession::_MODE_HOST_);
    pSession->AddLostConnection(4, 0x0400007F, 3000);
    pSession->AddLostConnection(4, 0x0500007F, 3001);
    // Two connections were stored under id 4, and the one added first is returned. An id with no
    // entry, such as 9, gives address 0 and port 0 instead of an error.
    CSession::SLostConnection taken = pSession->TakeLostConnection(4);
    EXPECT_EQ(taken._iAddress, 0x0400007Fu);
    EXPECT_EQ(taken._iPort, 3000u);
    taken = pSession->TakeLostConnection(9);
    EXPECT_EQ(taken._iAddress, 0u);
    EXPECT_EQ(taken._iPort, 0u);

    // A ban is held by address, not by id: machine 2 becomes 0x0200007F through the transport.
    // Machine 5 gives 0xFFFFFFFF, which must not enter the bans, or it would match other machines
    // of unknown address.
    pSession->BanMachine(2);
    pSession->BanMachine(5);   // address unknown: nothing banned
    EXPECT_TRUE(pSession->IsBanned(0x0200007F));
    EXPECT_FALSE(pSession->IsBanned(0x0300007F));
    EXPECT_FALSE(pSession->IsBanned(0xFFFFFFFFu));
}

TEST_F(CSessionModesTest, FindGamesCopiesOnlyTheSearchedType)
{
    auto pSession = Make(CSession::_MODE_CLIENT_);
    CList<CGameInfo>& aFound = pSession->GetTransport()->FindLocalGames();
    aFound.AddTail(CGameInfo("a", "10.0.0.1", 1, "A", 0, 3, 0, 1, CStringHolder(), false));
    aFound.AddTail(CGameInfo("b", "10.0.0.2", 2, "B", 0, 4, 0, 1, CStringHolder(), false));
    aFound.AddTail(CGameInfo("c", "10.0.0.3", 3, "C", 0, 3, 0, 1, CStringHolder(), false));
    // The search compares the sixth constructor argument, here 3, 4 and 3. Games "a" and "c" are
    // returned in the order they were found, and "b" is left out.
    pSession->StartGameSearch(3);
    CList<CGameInfo> aGames = pSession->FindGames();
    ASSERT_EQ(aGames.GetCount(), 2);
    EXPECT_EQ(aGames.GetHead()->GetValue().GetSessionName(), CString("a"));
    EXPECT_EQ(aGames.GetTail()->GetValue().GetSessionName(), CString("c"));
}

TEST_F(CSessionModesTest, ConnectedClientExecutesNothing)
{
    auto pSession = Make(CSession::_MODE_CLIENT_);
    pSession->SetState(CSession::_STATE_CONNECTED_);
    pSession->GetTransport()->GetReceivedCommands().AddTail(new CRecordingCommand(1));
    pSession->GetTransport()->GetEarlyTargetedCommands().AddTail(new CRecordingCommand(2));
    pSession->Update();
    EXPECT_TRUE(CRecordingCommand::Sink().empty());
}

TEST_F(CSessionModesTest, SynchronisingClientRunsOnlyEarlyTargetedCommands)
{
    auto pSession = Make(CSession::_MODE_CLIENT_);
    pSession->SetState(CSession::_STATE_SYNCHRONISING_);
    pSession->GetTransport()->GetReceivedCommands().AddTail(new CRecordingCommand(1));
    pSession->GetTransport()->GetEarlyTargetedCommands().AddTail(new CRecordingCommand(2));
    // A negative value makes the command invalid. It is logged and not executed, yet it still
    // leaves the list, so it cannot come up again on the next Update.
    pSession->GetTransport()->GetEarlyTargetedCommands().AddTail(new CRecordingCommand(-3));
    pSession->Update();
    EXPECT_EQ(CRecordingCommand::Values(), (std::vector<std::int32_t>{2}));
    EXPECT_TRUE(pSession->GetTransport()->GetEarlyTargetedCommands().IsEmpty());
    EXPECT_TRUE(pSession->GetLobbyCommands().IsEmpty());
    EXPECT_EQ(CountLog("Atempted to execute invalid order with stamp 65535"), 1);
}

TEST_F(CSessionModesTest, RequestSynchReplaysTheGameStateAndEntersRunning)
{
    auto pSession = Make(CSession::_MODE_CLIENT_);
    CEventRecorder recorder;
    pSession->AddListener(&recorder);

    CByteBuffer* pState = new CByteBuffer();
    {
        // The inner scope ends the writer before the buffer goes to the session, so nothing is
        // still writing to it when the replay reads it.
        CPersistentWriter writer(new CMemoryFile(pState, true, CFile::_MODE_BINARY_));
        writer.WriteKey(_KEYWORD_COMMANDLIST_);
        writer.BeginBlock();
        for (std::int32_t i = 1; i <= 12; ++i)
        {
            // Lobby commands are written under their own type key, which the fixture has
            // registered, so the replay can create them again from that key.
            CRecordingCommand command(i, true);
            writer.WriteObject(command.GetType(), command);
            if (i == 6)
            {
                // An unknown key with a block inside the list ends nothing.
                CRecordingCommand other(0);
                // The value 0 inside this block must not be executed: the expected values run from
                // 6 straight to 7.
                writer.WriteObject(_KEYWORD_ZOOM_, other);
            }
        }
        writer.EndBlock();
    }
    // Both the state and the data are needed. If either is missing, RequestSynch only logs and the
    // state stays as it was.
    pSession->SetState(CSession::_STATE_SYNCHRONISING_);
    pSession->SetSynchData(pState);
    // Arrived while the client synchronised; the session takes them over.
    pSession->GetTransport()->GetEarlyCommands().AddTail(new CRecordingCommand(20));
    pSession->GetTransport()->GetEarlyCommands().AddTail(new CRecordingCommand(-21));
    pSession->GetLobbyCommands().AddTail(new CRecordingCommand(0, true));
    const int iUpdatesBefore = StandIn(*pSession)._iUpdates;

    pSession->RequestSynch();

    EXPECT_EQ(pSession->GetState(), CSession::_STATE_RUNNING_);
    // The order shows the three sources in turn: the waiting lobby command (0), the replayed list
    // (1 to 12), then the early commands. Of those only 20 runs, since -21 is invalid.
    std::vector<std::int32_t> aExpected{0};
    for (std::int32_t i = 1; i <= 12; ++i)
        aExpected.push_back(i);
    aExpected.push_back(20);
    EXPECT_EQ(CRecordingCommand::Values(), aExpected);
    // Before the replay, after the 5th, 10th (of 13 in the list), and after entering 4.
    EXPECT_EQ(StandIn(*pSession)._iUpdates - iUpdatesBefore, 4);
    EXPECT_TRUE(pSession->GetTransport()->GetEarlyCommands().IsEmpty());
    EXPECT_EQ(pSession->GetLobbyCommands().GetCount(), 15);
    EXPECT_EQ(recorder._aEvents, (std::vector<std::int32_t>{8, 0}));
    EXPECT_EQ(CountLog("REQUESTING SYNCHED"), 1);
}

// A lobby client executes an answer for each of its requests for as long as it runs: it
// keeps none of them, while a host keeps each for the machines that join it.
TEST_F(CSessionModesTest, AClientKeepsNoLobbyAnswerItExecutesAndAHostKeepsThem)
{
    // Sent as 100 batches of 1000 with values 0 to 99999, so none is refused as negative. The
    // check after each batch stops the test at the first answer that is kept.
    constexpr int ANSWERS = 100000;
    auto pClient = Make(CSession::_MODE_CLIENT_);
    pClient->SetState(CSession::_STATE_RUNNING_);
    for (int iBatch = 0; iBatch < ANSWERS / 1000; ++iBatch)
    {
        for (int i = 0; i < 1000; ++i)
            pClient->GetTransport()->GetReceivedCommands().AddTail(new CRecordingCommand(iBatch * 1000 + i, true));
        pClient->Update();
        ASSERT_TRUE(pClient->GetLobbyCommands().IsEmpty()) << "after " << (iBatch + 1) * 1000 << " answers";
        // The sink is static and would otherwise grow to 100000 records.
        CRecordingCommand::Sink().clear();
    }

    auto pHost = Make(CSession::_MODE_HOST_);
    pHost->SetState(CSession::_STATE_RUNNING_);
    for (int i = 0; i < 3; ++i)
        pHost->GetTransport()->GetReceivedCommands().AddTail(new CRecordingCommand(i, true));
    // A command that is not a lobby command must not be kept: four are received and three remain.
    pHost->GetTransport()->GetReceivedCommands().AddTail(new CRecordingCommand(7, false));
    pHost->Update();
    EXPECT_EQ(pHost->GetLobbyCommands().GetCount(), 3);
}

TEST_F(CSessionModesTest, RequestSynchWithoutDataOrOutsideSynchronisingOnlyLogs)
{
    auto pSession = Make(CSession::_MODE_CLIENT_);
    pSession->RequestSynch();
    pSession->SetState(CSession::_STATE_SYNCHRONISING_);
    pSession->RequestSynch();
    EXPECT_EQ(pSession->GetState(), CSession::_STATE_SYNCHRONISING_);
    // The count matches part of a message, so this text would also match the longer one that a
    // successful request logs. Two means one message for each call.
    EXPECT_EQ(CountLog("REQUESTING SYNCH"), 2);
}

TEST_F(CSessionModesTest, SessionFromAGameDescriptionTakesItsValues)
{
    CStringHolder version("2.0");
    version.SetExecutable(7);
    CGameInfo info("Joined", "", 6000, "A game", 0x0100007F, 3, CSession::_MODE_CLIENT_, 1, version, false);
    CSession session(info);
    EXPECT_EQ(session.GetName(), CString("Joined"));
    EXPECT_EQ(session.GetState(), CSession::_STATE_NOT_CONNECTED_);
    EXPECT_EQ(session.GetVersionInfo(), version);
    EXPECT_EQ(session.GetGameInfo().GetGameName(), CString("A game"));
    // The version in the description becomes the session's own. The host's version is a separate
    // record and does not take over the executable number 7.
    EXPECT_EQ(session.GetHostVersionInfo().GetExecutable(), 0);
}

TEST_F(CSessionModesTest, AttachmentIsReplacedAndDeleted)
{
    struct CCounted : CSessionAttachment
    {
        explicit CCounted(int& iDeleted) : _iDeleted(iDeleted) {}
        ~CCounted() override { ++_iDeleted; }
        int& _iDeleted;
    };
    // Declared outside the inner scope because the attachments hold a reference to it and the last
    // one is deleted only when the session ends.
    int iDeleted = 0;
    {
        auto pSession = Make(CSession::_MODE_HOST_);
        pSession->SetAttachment(new CCounted(iDeleted));
        pSession->SetAttachment(new CCounted(iDeleted));
        // Replacing an attachment deletes the previous one at once. The second deletion comes from
        // the session's destructor.
        EXPECT_EQ(iDeleted, 1);
    }
    EXPECT_EQ(iDeleted, 2);
}
