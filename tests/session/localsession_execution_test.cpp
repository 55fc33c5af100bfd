// A single-player session: posted commands run on the next update, in posting order, from
// their decoded copies; doubles, invalid orders and re-entry are guarded.
#include "foundation/idregistry.h"
#include "foundation/logchannel.h"
#include "session/localhost.h"
#include "session/session.h"
#include "session/sessionlistener.h"
#include "sessiontestfixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
    // The name given here is the one that executed commands report, which lets the tests with two
    // sessions tell them apart.
    std::unique_ptr<CSession> MakeLocalSession(const char* pName = "InitialSession")
    {
        return std::make_unique<CSession>(pName, "NoAdress", CSession::_MODE_LOCAL_, 666, 32, 0, 0,
                                          CStringHolder("1.0"));
    }

    // Gives a command the identity by which doubles are recognised. The caller hands the returned
    // pointer on to PostCommand, and the tests do not touch the command after that.
    CRecordingCommand* Numbered(std::int32_t iValue, std::uint32_t iIdentity)
    {
        CRecordingCommand* pCommand = new CRecordingCommand(iValue);
        pCommand->SetIdentity(iIdentity);
        return pCommand;
    }
}

using LocalSessionTest = CSessionTest;

TEST_F(LocalSessionTest, LocalModeRunsAtOnceWithAuthorityAndMachineOne)
{
    // No Connect and no Update come before the checks: the constructor alone brings a local
    // session to the running state. The machine id is 1 although the machine list is empty.
    auto pSession = MakeLocalSession();
    EXPECT_EQ(pSession->GetState(), CSession::_STATE_RUNNING_);
    EXPECT_TRUE(pSession->HasAuthority());
    EXPECT_EQ(pSession->GetMachineId(), 1u);
    EXPECT_TRUE(pSession->GetMachines().IsEmpty());
    EXPECT_EQ(pSession->GetHostKind(), 3u);
    EXPECT_EQ(pSession->GetGameInfo().GetGameName(), CString("Default Game"));
    EXPECT_EQ(pSession->GetGameInfo().GetBasicType(), 2);
    EXPECT_EQ(pSession->GetGameInfo().GetStatus(), 1);
}

TEST_F(LocalSessionTest, PostedCommandsRunNextFrameInPostingOrderWithTheirStamp)
{
    auto pSession = MakeLocalSession();
    // Two empty updates bring the tick to 2, so the stamp checked below cannot be mistaken for a
    // default of zero.
    pSession->Update();
    pSession->Update();
    EXPECT_EQ(pSession->GetCurrentTick(), 2u);
    pSession->PostCommand(new CRecordingCommand(1));
    pSession->PostCommand(new CRecordingCommand(2));
    EXPECT_TRUE(CRecordingCommand::Sink().empty());
    // The commands are stamped with the tick before this update raises it: both carry 2, while the
    // session stands at 3 afterwards.
    pSession->Update();
    ASSERT_EQ(CRecordingCommand::Values(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(CRecordingCommand::Sink()[0]._iTickstamp, 2);
    EXPECT_EQ(CRecordingCommand::Sink()[1]._iTickstamp, 2);
    EXPECT_EQ(CRecordingCommand::Sink()[0]._sSessionName, CString("InitialSession"));
    EXPECT_EQ(pSession->GetCurrentTick(), 3u);
    // An update with nothing posted runs nothing, so executed commands have left the queue.
    pSession->Update();
    EXPECT_EQ(CRecordingCommand::Sink().size(), 2u);
}

TEST_F(LocalSessionTest, ExecutedCopyCarriesOnlyWrittenFields)
{
    auto pSession = MakeLocalSession();
    // The 99 goes into a field that the command does not write. The copy that runs is decoded from
    // bytes and so has 0 there, while the written value 5 arrives.
    pSession->PostCommand(new CRecordingCommand(5, false, 99));
    pSession->Update();
    ASSERT_EQ(CRecordingCommand::Sink().size(), 1u);
    EXPECT_EQ(CRecordingCommand::Sink()[0]._iUnwritten, 0);
}

// The claim is the command's: here the unwritten field shows which road the copy took.
TEST_F(LocalSessionTest, ACommandThatReadsBackUnchangedIsCopiedOnlyWhereItsBytesWouldGiveTheSame)
{
    // Each case states whether the command claims to read back unchanged, what is done to it
    // before posting, and what must come out. An unwritten value of 99 means it was copied, 0 that
    // it went through its bytes.
    struct SCase
    {
        const char* _pName;
        bool _bClaims;
        std::function<void(CCommand&)> _prepare;
        bool _bExecuted;
        std::int32_t _iUnwritten;   // as executed
    };
    // The claim alone does not decide. A sender address or taken flag that differs from the
    // prototype would survive a copy but not the trip through the bytes, so such a command is
    // decoded despite its claim. Without a prototype it could not be decoded at all, and the copy
    // is refused as well so that both ways agree.
    const std::vector<SCase> aCases = {
        {"no claim: read from its bytes", false, [](CCommand&) {}, true, 0},
        {"claimed: copied", true, [](CCommand&) {}, true, 99},
        {"a sender the prototype lacks: read", true, [](CCommand& command) { command.SetSenderAddress(7); }, true, 0},
        {"a taken flag the prototype lacks: read", true, [](CCommand& command) { command.SetTaken(true); }, true, 0},
        {"no prototype of the type: dropped, as when read", true,
         [](CCommand&) { CCommandRegistry::GetRegistry().Clear(); }, false, 0},
    };
    for (const SCase& test : aCases)
    {
        SCOPED_TRACE(test._pName);
        // The last case empties the registry, and the sink and the claim are shared by all
        // commands, so each pass sets up all three anew.
        CCommandRegistry::GetRegistry().Clear();
        CCommandRegistry::RegisterAll();
        CRecordingCommand::Sink().clear();
        CRecordingCommand::ClaimsToReadBackUnchanged() = test._bClaims;
        auto pSession = MakeLocalSession();
        // Raises the tick to 1, so the stamp expected below is not zero.
        pSession->Update();
        CRecordingCommand* pCommand = new CRecordingCommand(5, false, 99);
        pCommand->SetIdentity(31);
        // Runs after the command is built and before it is posted, as the choice between copying
        // and decoding depends on the state at posting.
        test._prepare(*pCommand);
        pSession->PostCommand(pCommand);
        pSession->Update();
        if (!test._bExecuted)
        {
            EXPECT_TRUE(CRecordingCommand::Sink().empty());
            continue;
        }
        ASSERT_EQ(CRecordingCommand::Sink().size(), 1u);
        const SExecution& executed = CRecordingCommand::Sink()[0];
        EXPECT_EQ(executed._iValue, 5);
        EXPECT_EQ(executed._iTickstamp, 1);
        EXPECT_EQ(executed._iIdentity, 31u);
        EXPECT_EQ(executed._sSessionName, CString("InitialSession"));
        EXPECT_EQ(executed._iUnwritten, test._iUnwritten);
    }
}

TEST_F(LocalSessionTest, InvalidAtPostingLeavesNoCopyAnywhere)
{
    auto pSession = MakeLocalSession();
    pSession->PostCommand(new CRecordingCommand(-1));
    // Posting delivers to the live local hosts, so their inboxes are looked at directly. An update
    // alone could not tell a command refused at posting from one dropped later.
    for (CLocalHost* pHost : CLocalHost::GetLocalHosts())
        EXPECT_TRUE(pHost->GetInbox().IsEmpty());
    pSession->Update();
    EXPECT_TRUE(CRecordingCommand::Sink().empty());
    // Refusal at posting is silent; the log line belongs to commands that become invalid before
    // their turn.
    EXPECT_EQ(CountLog("invalid order"), 0);
}

TEST_F(LocalSessionTest, DoublesAreSkippedAndZeroIdentitiesAlwaysRun)
{
    auto pSession = MakeLocalSession();
    // Commands 1 and 2 share identity 10, so the second is skipped and logged although its value
    // differs. Identity 0 means none was given and is exempt from the check, so 3 and 4 both run.
    pSession->PostCommand(Numbered(1, 10));
    pSession->PostCommand(Numbered(2, 10));
    pSession->PostCommand(Numbered(3, 0));
    pSession->PostCommand(Numbered(4, 0));
    pSession->Update();
    EXPECT_EQ(CRecordingCommand::Values(), (std::vector<std::int32_t>{1, 3, 4}));
    EXPECT_EQ(CountLog("Command double! Skipping."), 1);
}

TEST_F(LocalSessionTest, HistoryKeepsTheLastHundredIdentities)
{
    auto pSession = MakeLocalSession();
    // One identity more than the history holds. After the update it keeps 2 to 101, and identity 1
    // has been pushed out.
    for (std::uint32_t i = 1; i <= 101; ++i)
        pSession->PostCommand(Numbered(static_cast<std::int32_t>(i), i));
    pSession->Update();
    ASSERT_EQ(CRecordingCommand::Sink().size(), 101u);
    EXPECT_EQ(pSession->GetExecutedIdentities().GetCount(), 100);
    pSession->PostCommand(Numbered(1001, 1));     // left the history: runs
    pSession->PostCommand(Numbered(1101, 101));   // still in it: skipped
    pSession->Update();
    // Only 1001 was added, making 102 executions. Its identity 1 pushes out the oldest entry,
    // which leaves 101 in the history, so 1101 is still recognised as a double.
    EXPECT_EQ(CRecordingCommand::Sink().back()._iValue, 1001);
    EXPECT_EQ(CRecordingCommand::Sink().size(), 102u);
}

TEST_F(LocalSessionTest, CommandInvalidWhenItsTurnComesIsLoggedAndSkipped)
{
    auto pSession = MakeLocalSession();
    // All three are valid when posted, so the refusal of 2 can only come from a second check just
    // before execution. The refused order does not hold up 3 behind it.
    pSession->PostCommand(new CRecordingCommand(1));
    pSession->PostCommand(new CRecordingCommand(2));
    pSession->PostCommand(new CRecordingCommand(3));
    // The first execution makes the second order invalid by the time it runs.
    CRecordingCommand::Hook() = [&](CRecordingCommand& command)
    {
        if (command.GetValue() == 1)
            CRecordingCommand::RefusedValue() = 2;
    };
    pSession->Update();
    EXPECT_EQ(CRecordingCommand::Values(), (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(CountLog("Atempted to execute invalid order with stamp 0 and token 874"), 1);
    // The session must also leave its executing state after a skipped order, or later updates
    // would be taken for nested ones.
    EXPECT_FALSE(pSession->IsExecuting());
}

TEST_F(LocalSessionTest, UpdateFromInsideAnExecutionOnlyUpdatesTheTransport)
{
    auto pSession = MakeLocalSession();
    pSession->PostCommand(new CRecordingCommand(1));
    pSession->PostCommand(new CRecordingCommand(2));
    bool bInnerResult = false;
    CRecordingCommand::Hook() = [&](CRecordingCommand& command)
    {
        if (command.GetValue() == 1)
        {
            // Posted while 1 is running, so the inner update finds it in the inbox. That update
            // moves it on to the session but executes nothing and still returns true.
            pSession->PostCommand(new CRecordingCommand(3));
            bInnerResult = pSession->Update();
            pSession->RequestSynch();
        }
    };
    pSession->Update();
    EXPECT_TRUE(bInnerResult);
    EXPECT_EQ(CountLog("Update within execution. Skipping."), 1);
    // The outer update goes on with its own batch: 2 runs, while 3 waits for the next update
    // although it has already left the inbox.
    EXPECT_EQ(CRecordingCommand::Values(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_FALSE(pSession->IsExecuting());
    // The command the inner update moved is neither lost nor run twice.
    CRecordingCommand::Hook() = nullptr;
    pSession->Update();
    EXPECT_EQ(CRecordingCommand::Values(), (std::vector<std::int32_t>{1, 2, 3}));
    // One more update shows that 3 was not left behind in the queue it was moved from.
    pSession->Update();
    EXPECT_EQ(CRecordingCommand::Sink().size(), 3u);
}

// The inner update moved one command on; one posted after it joins that one behind it.
TEST_F(LocalSessionTest, ACommandPostedAfterAnInnerUpdateRunsBehindTheOneItMoved)
{
    // Covers both ways a command gets from the inbox to the session, since each has to append
    // behind commands already waiting there.
    for (bool bHanded : {false, true})
    {
        SCOPED_TRACE(bHanded ? "handed on" : "cloned");
        CRecordingCommand::Sink().clear();
        CRecordingCommand::ClaimsToCloneAsCopy() = bHanded;
        auto pSession = MakeLocalSession();
        pSession->PostCommand(new CRecordingCommand(1));
        CRecordingCommand::Hook() = [&](CRecordingCommand& command)
        {
            if (command.GetValue() != 1)
                return;
            // The update between the two posts splits them: 3 already waits in the session while 4
            // is still in the inbox. The next outer update must put 4 behind 3, which gives 1, 3,
            // 4.
            pSession->PostCommand(new CRecordingCommand(3));
            pSession->Update();
            pSession->PostCommand(new CRecordingCommand(4));
        };
        pSession->Update();
        // The hook outlives this pass and refers to its pSession, so it is removed before that
        // session is destroyed.
        CRecordingCommand::Hook() = nullptr;
        pSession->Update();
        EXPECT_EQ(CRecordingCommand::Values(), (std::vector<std::int32_t>{1, 3, 4}));
        pSession->Update();
        EXPECT_EQ(CRecordingCommand::Sink().size(), 3u);
    }
}

TEST_F(LocalSessionTest, CommandPostedDuringExecutionRunsOneFrameLater)
{
    auto pSession = MakeLocalSession();
    pSession->PostCommand(new CRecordingCommand(1));
    // The condition matters: posting on each execution would make command 2 post another one in
    // turn.
    CRecordingCommand::Hook() = [&](CRecordingCommand& command)
    {
        if (command.GetValue() == 1)
            pSession->PostCommand(new CRecordingCommand(2));
    };
    // The batch does not grow while it runs, so a command that posts another cannot keep one
    // update going without end.
    pSession->Update();
    EXPECT_EQ(CRecordingCommand::Values(), (std::vector<std::int32_t>{1}));
    pSession->Update();
    EXPECT_EQ(CRecordingCommand::Values(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(CRecordingCommand::Sink()[1]._iTickstamp, 1);   // stamped inside the update that made tick 1
}

TEST_F(LocalSessionTest, ExecutedLobbyCommandsLeaveANamedClone)
{
    auto pSession = MakeLocalSession("Game");
    // Two commands run, but only the one built with the second argument true is of the lobby type
    // and is kept.
    pSession->PostCommand(new CRecordingCommand(1, true));
    pSession->PostCommand(new CRecordingCommand(2, false));
    pSession->Update();
    ASSERT_EQ(pSession->GetLobbyCommands().GetCount(), 1);
    // The test only looks at the kept command; it stays with the session's list. Its name shows
    // that the clone was given the session's name, which the posted command did not set here.
    CCommand* pKept = pSession->GetLobbyCommands().GetHead()->GetValue();
    EXPECT_EQ(pKept->GetType(), CRecordingCommand::_LOBBY_TYPE_);
    EXPECT_EQ(pKept->GetSessionName(), CString("Game"));
}

TEST_F(LocalSessionTest, TickstampWrapsWhileTheTickCounts)
{
    auto pSession = MakeLocalSession();
    // The stamp has 16 bits while the tick has more. The first command gets 65535, the largest
    // stamp; the tick then becomes 65536, whose low 16 bits are 0, and that is the stamp of the
    // second.
    pSession->SetCurrentTick(65535);
    pSession->PostCommand(new CRecordingCommand(1));
    pSession->Update();
    pSession->PostCommand(new CRecordingCommand(2));
    pSession->Update();
    EXPECT_EQ(pSession->GetCurrentTick(), 65537u);
    ASSERT_EQ(CRecordingCommand::Sink().size(), 2u);
    EXPECT_EQ(CRecordingCommand::Sink()[0]._iTickstamp, 65535);
    EXPECT_EQ(CRecordingCommand::Sink()[1]._iTickstamp, 0);
}

TEST_F(LocalSessionTest, EveryLiveLocalSessionGetsItsOwnCopyInCreationOrder)
{
    // Read from its bytes, and copied: the last host takes the posted command itself.
    for (bool bClaims : {false, true})
    {
        SCOPED_TRACE(bClaims ? "copied" : "read");
        CRecordingCommand::Sink().clear();
        CRecordingCommand::ClaimsToReadBackUnchanged() = bClaims;
        auto pFirst = MakeLocalSession("First");
        auto pSecond = MakeLocalSession("Second");
        ASSERT_EQ(CLocalHost::GetLocalHosts().GetCount(), 2);
        // New hosts join at the end of the list, so its head is the transport of the session made
        // first.
        EXPECT_EQ(CLocalHost::GetLocalHosts().GetHead()->GetValue(), pFirst->GetTransport());
        pSecond->PostCommand(new CRecordingCommand(7, false, 99));
        // Posting through one session reaches both, but each runs its copy only in its own update.
        // Second is updated first and so comes first in the sink, whatever the order of creation.
        pSecond->Update();
        pFirst->Update();
        ASSERT_EQ(CRecordingCommand::Sink().size(), 2u);
        EXPECT_EQ(CRecordingCommand::Sink()[0]._sSessionName, CString("Second"));
        EXPECT_EQ(CRecordingCommand::Sink()[1]._sSessionName, CString("First"));
        for (const SExecution& executed : CRecordingCommand::Sink())
        {
            EXPECT_EQ(executed._iValue, 7);
            // Both sessions must see the same value, whether their copy was decoded or the last
            // host took the posted command itself.
            EXPECT_EQ(executed._iUnwritten, bClaims ? 99 : 0);
        }
        // Destroying a session takes its host off the list. First is now the last host as well as
        // the only one, and the next post must reach it and run once.
        pSecond.reset();
        EXPECT_EQ(CLocalHost::GetLocalHosts().GetCount(), 1);
        pFirst->PostCommand(new CRecordingCommand(8, false, 98));
        pFirst->Update();
        ASSERT_EQ(CRecordingCommand::Sink().size(), 3u);
        EXPECT_EQ(CRecordingCommand::Sink()[2]._iValue, 8);
        EXPECT_EQ(CRecordingCommand::Sink()[2]._iUnwritten, bClaims ? 98 : 0);
        EXPECT_EQ(CRecordingCommand::Sink()[2]._sSessionName, CString("First"));
    }
    // The claim is shared by all commands and would otherwise stay set after this test.
    CRecordingCommand::ClaimsToReadBackUnchanged() = false;
}

// A command whose clone is itself without a name is handed from the inbox to the session
// rather than cloned: it runs as its clone would, named as the clone is, once per session.
TEST_F(LocalSessionTest, ACommandThatClonesAsACopyRunsAsItsCloneWouldOnEverySession)
{
    // The two flags are independent: one chooses how a command gets into the inbox, the other how
    // it goes from there to the session. All four combinations must give the same values,
    // identities and stamps.
    for (bool bCopied : {false, true})
        for (bool bHanded : {false, true})
        {
            SCOPED_TRACE(std::string(bCopied ? "copied" : "read") + (bHanded ? ", handed on" : ", cloned"));
            CRecordingCommand::Sink().clear();
            CRecordingCommand::ClaimsToReadBackUnchanged() = bCopied;
            CRecordingCommand::ClaimsToCloneAsCopy() = bHanded;
            auto pFirst = MakeLocalSession("First");
            auto pSecond = MakeLocalSession("Second");
            CRecordingCommand* pCommand = new CRecordingCommand(7, false, 99);
            pCommand->SetIdentity(31);
            pFirst->PostCommand(pCommand);
            pFirst->PostCommand(new CRecordingCommand(8, false, 98));
            // First runs both of its commands before Second does, so the sink holds 7, 8, 7, 8
            // with the names in the order of aNames.
            pFirst->Update();
            pSecond->Update();
            // Posted and never handed on: the inbox still owns it when its host goes.
            pFirst->PostCommand(new CRecordingCommand(9));
            // Two commands on two sessions make four. The command with value 9 is not among them,
            // since no update follows its posting.
            ASSERT_EQ(CRecordingCommand::Sink().size(), 4u);
            const char* aNames[] = {"First", "First", "Second", "Second"};
            for (std::size_t i = 0; i < 4; ++i)
            {
                const SExecution& executed = CRecordingCommand::Sink()[i];
                // Even places hold the command with value 7 and identity 31, odd ones the command
                // with value 8, which was given no identity.
                EXPECT_EQ(executed._iValue, i % 2 == 0 ? 7 : 8);
                EXPECT_EQ(executed._iIdentity, i % 2 == 0 ? 31u : 0u);
                EXPECT_EQ(executed._iTickstamp, 0);
                EXPECT_EQ(executed._iUnwritten, bCopied ? (i % 2 == 0 ? 99 : 98) : 0);
                // A clone is given the session's name. A command that claims to clone as a plain
                // copy has a clone without a name, so it must also run without one when handed on.
                EXPECT_EQ(executed._sSessionName, bHanded ? CString() : CString(aNames[i]));
            }
        }
}

TEST_F(LocalSessionTest, ConnectAndDisconnectSetTheState)
{
    auto pSession = MakeLocalSession();
    // A local session starts out running, so the test first has to take it out of that state.
    pSession->Disconnect(0);
    EXPECT_EQ(pSession->GetState(), CSession::_STATE_NOT_CONNECTED_);
    pSession->PostCommand(new CRecordingCommand(1));
    pSession->Update();
    EXPECT_TRUE(CRecordingCommand::Sink().empty());   // nothing executes outside state 4
    // Connect brings a disconnected local session straight back to running, with no update in
    // between.
    EXPECT_TRUE(pSession->Connect(0));
    EXPECT_EQ(pSession->GetState(), CSession::_STATE_RUNNING_);
}

TEST_F(LocalSessionTest, SessionNameIsListedWhileTheSessionLives)
{
    {
        // The inner scope ends the session, and with it its entry in the list of named objects,
        // before the second lookup.
        auto pSession = MakeLocalSession("Listed");
        EXPECT_NE(FindNamedObject("Listed"), nullptr);
    }
    EXPECT_EQ(FindNamedObject("Listed"), nullptr);
}
