// What the host takes from a client and relays: the orders a client may give, for what it
// leads, each once, targeted only where their kind allows it, each packet one whole command;
// the client hears only its host; a joining client replays the game state before what
// arrived meanwhile.
#include "networkgametestfixture.h"
#include "session/clientrecord.h"
#include "session/chunkreceivedcommand.h"

#include <algorithm>

namespace
{
    using CGameRelayTest = CNetworkGameTest;

    // Every session of a test runs in one process and records into the same static sink, so a
    // machine's own runs are picked out here by session name. The result is a copy in the order of
    // execution, and an empty one means that the session ran nothing.
    std::vector<SExecution> ExecutionsOf(const char* pSession)
    {
        std::vector<SExecution> aFound;
        for (const SExecution& execution : CRecordingCommand::Sink())
        {
            if (execution._sSessionName == CString(pSession))
                aFound.push_back(execution);
        }
        return aFound;
    }

    // Comparing this list with an expected one checks three things at once: which orders ran, in
    // what order, and that none ran twice.
    std::vector<std::int32_t> ValuesOf(const char* pSession)
    {
        std::vector<std::int32_t> aValues;
        for (const SExecution& execution : ExecutionsOf(pSession))
            aValues.push_back(execution._iValue);
        return aValues;
    }

    TEST_F(CGameRelayTest, ClientOrderRunsOnEveryMachineInTheHostsNumbering)
    {
        CSession& first = JoinClient("First");
        CSession& second = JoinClient("Second");
        first.PostCommand(new CPlayerOrderCommand(1));
        // Pumping between the posts fixes the order in which the three orders reach the host.
        // Posted together from different machines, they would have no certain sequence to compare
        // with 1, 2, 3.
        Pump(10);
        second.PostCommand(new CPlayerOrderCommand(2));
        Pump(10);
        _pHost->PostCommand(new CPlayerOrderCommand(3));
        Pump(10);
        for (const char* pName : {"Host", "First", "Second"})
        {
            EXPECT_EQ(ValuesOf(pName), std::vector<std::int32_t>({1, 2, 3})) << pName;
            std::vector<SExecution> aRuns = ExecutionsOf(pName);
            ASSERT_EQ(aRuns.size(), 3u);
            EXPECT_LT(aRuns[0]._iIdentity, aRuns[1]._iIdentity);
            EXPECT_LT(aRuns[1]._iIdentity, aRuns[2]._iIdentity);
        }
        // The third order was posted on the host itself, and the client ran it under the identity
        // it has there. The rising identities checked above are therefore one numbering shared by
        // the machines, not a count each sender keeps for itself.
        EXPECT_EQ(ExecutionsOf("First")[2]._iIdentity, ExecutionsOf("Host")[2]._iIdentity);
    }

    TEST_F(CGameRelayTest, AuthorityOnlyCommandFromAClientIsRefused)
    {
        CSession& client = JoinClient("Client");
        client.PostCommand(new CRecordingCommand(4));   // may not come from a client
        // Sent behind the refused command, this order shows that a refusal costs only the command
        // concerned: the client stays connected and its next order is relayed.
        client.PostCommand(new CPlayerOrderCommand(5));
        Pump(10);
        EXPECT_EQ(ValuesOf("Host"), std::vector<std::int32_t>({5}));
        // The 4 is missing on the client as well, although the client posted it. Posting runs
        // nothing locally; a client runs its own order when the host relays it.
        EXPECT_EQ(ValuesOf("Client"), std::vector<std::int32_t>({5}));
        EXPECT_EQ(CountLog("refused from machine"), 1);
    }

    TEST_F(CGameRelayTest, TargetedOrderFromAClientRunsNowhereUnlessItsKindMayBeTargeted)
    {
        CSession& client = JoinClient("Client");
        // The flag alone would have the host run the order without the others.
        client.PostCommand(new CPlayerOrderCommand(5, true));
        Pump(10);
        EXPECT_TRUE(ValuesOf("Host").empty());
        EXPECT_TRUE(ValuesOf("Client").empty());
        // The refusal names the sender by machine id; the first client to join has the id 2.
        EXPECT_EQ(CountLog("Targeted command 875 refused from machine 2"), 1);

        client.PostCommand(new CTargetableOrderCommand(6));
        Pump(10);
        EXPECT_EQ(ValuesOf("Host"), std::vector<std::int32_t>({6}));
        // Taken as targeted, the order runs on the host and is not relayed, not even to the client
        // that gave it.
        EXPECT_TRUE(ValuesOf("Client").empty());
        // The log is not cleared within the test, so a count still at 1 means that the second
        // order added no refusal to the first one's.
        EXPECT_EQ(CountLog("refused from machine"), 1);
    }

    TEST_F(CGameRelayTest, EveryCutOfAnOrderIsRefusedOnTheHostAndOnTheClient)
    {
        CSession& client = JoinClient("Client");
        ENetHost* pRaw = AdmitRawPeer();
        ENetHost* pHostNet = HostTransport()->GetNetworkHost();
        ENetPeer* pToClient = nullptr;
        // The host's transport keeps a pointer to the machine id in the data of an ENet peer, null
        // where the slot has none. The slot that leads to the client is found through it, so that
        // packets can be put on that connection directly.
        for (std::size_t i = 0; i < pHostNet->peerCount; ++i)
        {
            const std::uint32_t* pId = static_cast<const std::uint32_t*>(pHostNet->peers[i].data);
            if (pId != nullptr && *pId == client.GetMachineId())
                pToClient = &pHostNet->peers[i];
        }
        ASSERT_NE(pToClient, nullptr);

        CPlayerOrderCommand order(7);
        order.SetIdentity(1);
        const CByteBuffer packet = PacketOf(order);
        // The cuts run from 1 byte to one byte short of the whole, so no packet is empty and none
        // is complete. A packet of n bytes gives n - 1 cuts, each sent once to the host and once
        // to the client.
        for (std::uint32_t iCut = 1; iCut < packet.GetSize(); ++iCut)
        {
            RawSend(pRaw, _NET_CHANNEL_COMMANDS_, packet.GetData(), iCut);
            enet_peer_send(pToClient, _NET_CHANNEL_COMMANDS_,
                           enet_packet_create(packet.GetData(), iCut, ENET_PACKET_FLAG_RELIABLE));
        }
        CollectRaw(pRaw, 20);
        EXPECT_TRUE(CRecordingCommand::Sink().empty());
        // The client tells of each; the host of its peer's first refusals only, and counts
        // the rest.
        const int iCuts = static_cast<int>(packet.GetSize() - 1);
        // With no more cuts than the host logs, nothing would be left to count, and the checks of
        // the notice and the summary below would have no ground.
        ASSERT_GT(iCuts, static_cast<int>(CClientRecord::_LOGGED_REFUSALS_));
        // Both sides write to the same log. With a limit of 20 and a packet of 31 bytes, there are
        // 30 cuts: the client logs 30 and the host 20, which makes 50, and the summary speaks of
        // the remaining 10.
        EXPECT_EQ(CountLog("Malformed command"), iCuts + static_cast<int>(CClientRecord::_LOGGED_REFUSALS_));
        EXPECT_EQ(CountLog("further refused commands are only counted"), 1);
        // The peer is still connected here: the summary also comes after this number of updates,
        // not only when a machine leaves.
        Pump(CGameHost::_REFUSAL_SUMMARY_UPDATES_);
        // The colon and space in front keep the number from matching the tail of a longer one, as
        // 10 would match within 110.
        const std::string sSummary = ": " + std::to_string(iCuts - static_cast<int>(CClientRecord::_LOGGED_REFUSALS_)) +
                                     " more commands refused";
        EXPECT_EQ(CountLog(sSummary.c_str()), 1);
    }

    TEST_F(CGameRelayTest, AReceiverAcknowledgesOnlyItsOwnChunks)
    {
        CSession& client = JoinClient("Client");
        // The id is the client's own plus 5, so the acknowledgement speaks for a machine other
        // than its sender.
        client.PostCommand(new CChunkReceivedCommand(static_cast<std::int32_t>(client.GetMachineId()) + 5, 0.5f, false));
        Pump(10);
        EXPECT_EQ(CountLog("refused from machine"), 1);
        client.PostCommand(new CChunkReceivedCommand(static_cast<std::int32_t>(client.GetMachineId()), 0.5f, false));
        Pump(10);
        // The same command with the sender's own id passes: the count stays at the one refusal
        // from before.
        EXPECT_EQ(CountLog("refused from machine"), 1);
        EXPECT_EQ(CountLog("Command 347 refused"), 1);
    }

    TEST_F(CGameRelayTest, SenderCheckDecidesWhatAMachineLeads)
    {
        CGameHost::SetSenderCheck([](const CCommand& command, std::uint32_t iMachineId) {
            // The cast gives null for a command of another kind, which this check then refuses
            // whoever sent it.
            const CPlayerOrderCommand* pOrder = dynamic_cast<const CPlayerOrderCommand*>(&command);
            // Machine 2 leads the values below 100.
            return pOrder != nullptr && iMachineId == 2 && pOrder->GetValue() < 100;
        });
        // The check names machine 2, so this client must be the first to join. Its 150 is then
        // refused and its 50 runs on both machines.
        CSession& client = JoinClient("Client");
        client.PostCommand(new CPlayerOrderCommand(150));
        client.PostCommand(new CPlayerOrderCommand(50));
        Pump(10);
        EXPECT_EQ(ValuesOf("Host"), std::vector<std::int32_t>({50}));
        EXPECT_EQ(ValuesOf("Client"), std::vector<std::int32_t>({50}));
    }

    TEST_F(CGameRelayTest, SameClientIdentityTwiceRunsOnce)
    {
        ENetHost* pRaw = AdmitRawPeer();
        CPlayerOrderCommand order(7);
        // The host recognises a repeat by the identity the sender wrote. Both packets carry 41, so
        // the second is dropped before it runs or is relayed.
        order.SetIdentity(41);
        const CByteBuffer packet = PacketOf(order);
        RawSend(pRaw, _NET_CHANNEL_COMMANDS_, packet.GetData(), packet.GetSize());
        RawSend(pRaw, _NET_CHANNEL_COMMANDS_, packet.GetData(), packet.GetSize());
        const std::vector<SRawMessage> aReceived = CollectRaw(pRaw, 10);
        EXPECT_EQ(ValuesOf("Host"), std::vector<std::int32_t>({7}));
        EXPECT_EQ(CountLog("Double received, dropping."), 1);
        // The relay reaches the sender too, once.
        int iCommands = 0;
        // Other messages of the host may arrive at the peer too, so only those on the command
        // channel are counted. A relayed repeat would make this 2.
        for (const SRawMessage& message : aReceived)
            iCommands += message._iChannel == _NET_CHANNEL_COMMANDS_ ? 1 : 0;
        EXPECT_EQ(iCommands, 1);
    }

    TEST_F(CGameRelayTest, CommandsOfAPeerNeverAdmittedAreIgnored)
    {
        // The peer connects but sends no connection request, so it has no machine id. The packet
        // below is a whole order, which leaves the missing admission as the reason why it does not
        // run.
        ENetHost* pRaw = MakeRawPeer();
        CPlayerOrderCommand order(8);
        const CByteBuffer packet = PacketOf(order);
        RawSend(pRaw, _NET_CHANNEL_COMMANDS_, packet.GetData(), packet.GetSize());
        CollectRaw(pRaw, 10);
        EXPECT_TRUE(CRecordingCommand::Sink().empty());
    }

    TEST_F(CGameRelayTest, ClientDisconnectsAPeerThatIsNotItsHost)
    {
        CSession& client = JoinClient("Client");
        ENetAddress bound;
        // The client's own socket is asked for the port it is bound to, so that the raw peer can
        // connect to the client directly and not to the host.
        ASSERT_EQ(enet_socket_get_address(ClientTransport(client)->GetNetworkHost()->socket, &bound), 0);
        ENetHost* pRaw = MakeRawPeer(bound.port);
        CPlayerOrderCommand order(9);
        const CByteBuffer packet = PacketOf(order);
        // Either packet would show if the client heeded it: the order would appear in the sink,
        // and the ban would end the running state.
        RawSend(pRaw, _NET_CHANNEL_COMMANDS_, packet.GetData(), packet.GetSize());
        RawSendHeader(pRaw, _NET_BANNED_, 0);
        bool bDisconnected = false;
        // The wait is bounded at 60 rounds, so a client that never disconnects the peer fails the
        // check below and does not hang the test.
        for (int i = 0; i < 60 && !bDisconnected; ++i)
        {
            Pump(1);
            RawService(pRaw, nullptr, &bDisconnected);
        }
        EXPECT_TRUE(bDisconnected);
        EXPECT_TRUE(CRecordingCommand::Sink().empty());
        EXPECT_EQ(client.GetState(), CSession::_STATE_RUNNING_);
    }

    TEST_F(CGameRelayTest, JoiningClientReplaysTheGameStateBeforeWhatArrivedMeanwhile)
    {
        _pHost->PostCommand(new CRecordingCommand(1, true));     // a lobby command: part of the game state
        // The lobby command is run on the host before the client exists, so the client can learn
        // of it only from the game state.
        _pHost->Update();
        CSession& client = MakeClient("Client");
        ASSERT_TRUE(client.Connect(0));
        ASSERT_EQ(client.GetState(), CSession::_STATE_SYNCHRONISING_);
        _pHost->PostCommand(new CPlayerOrderCommand(2));
        for (int i = 0; i < 10; ++i)
        {
            _pHost->Update();
            client.Update();
        }
        EXPECT_EQ(client.GetState(), CSession::_STATE_SYNCHRONISING_);
        EXPECT_TRUE(ValuesOf("Client").empty());
        // No update follows before the values are read, so this call itself runs the replayed 1
        // and then the order 2 that was held back while synchronising.
        client.RequestSynch();
        EXPECT_EQ(ValuesOf("Client"), std::vector<std::int32_t>({1, 2}));
    }

    TEST_F(CGameRelayTest, ClientBatchIsStampedWithTheTickOfTheBatch)
    {
        CSession& client = JoinClient("Client");
        CGameClient* pTransport = ClientTransport(client);
        client.PostCommand(new CPlayerOrderCommand(3));
        // The order is posted but not yet sent, and until it is, not even tick 0xFFFF counts as
        // past it.
        EXPECT_FALSE(pTransport->IsPastOwnOrders(0xFFFF));
        const std::uint32_t iTick = client.GetCurrentTick();
        pTransport->Update(false);
        // The comparison is strict: for a batch sent at tick 12, tick 13 is past the client's own
        // orders and tick 12 is not.
        EXPECT_TRUE(pTransport->IsPastOwnOrders(static_cast<std::uint16_t>(iTick + 1)));
        EXPECT_FALSE(pTransport->IsPastOwnOrders(static_cast<std::uint16_t>(iTick)));
        Pump(5);
        ASSERT_EQ(ExecutionsOf("Host").size(), 1u);
    }

    // What a sender writes in its stamp is its own say: a machine stamping its order before a
    // pause it wants to undo, or far ahead. The host stamps what it takes with its own tick,
    // and every machine runs the order with that stamp.
    TEST_F(CGameRelayTest, EveryMachineRunsAClientsOrderWithTheHostsStamp)
    {
        CSession& honest = JoinClient("Honest");
        ENetHost* pRaw = AdmitRawPeer();
        // Around tick 30000 the claimed stamps lie far behind (5), just behind (29990) and far
        // ahead (65000), and the host's real stamp stays clear of the 16-bit wrap, so plain
        // comparisons hold.
        _pHost->SetCurrentTick(30000);
        Pump(2);
        for (const std::uint16_t iClaimed : {std::uint16_t(5), std::uint16_t(29990), std::uint16_t(65000)})
        {
            CRecordingCommand::Sink().clear();
            CPlayerOrderCommand order(1);
            order.SetTickstamp(iClaimed);
            // The claimed values differ, so they also serve as identities; with a repeated one the
            // host would drop the later order as a double.
            order.SetIdentity(iClaimed);
            const CByteBuffer packet = PacketOf(order);
            // Read before the packet leaves, this tick and the host's tick after pumping enclose
            // the moment at which the host took the order.
            const std::uint32_t iBefore = _pHost->GetCurrentTick();
            RawSend(pRaw, _NET_CHANNEL_COMMANDS_, packet.GetData(), packet.GetSize());
            CollectRaw(pRaw, 10);
            const std::vector<SExecution> aOnHost = ExecutionsOf("Host");
            const std::vector<SExecution> aOnClient = ExecutionsOf("Honest");
            ASSERT_EQ(aOnHost.size(), 1u) << iClaimed;
            ASSERT_EQ(aOnClient.size(), 1u) << iClaimed;
            EXPECT_GE(aOnHost[0]._iTickstamp, iBefore) << iClaimed;
            EXPECT_LE(aOnHost[0]._iTickstamp, _pHost->GetCurrentTick()) << iClaimed;
            EXPECT_EQ(aOnClient[0]._iTickstamp, aOnHost[0]._iTickstamp) << iClaimed;
        }
        EXPECT_EQ(honest.GetState(), CSession::_STATE_RUNNING_);
    }

    // The host's computer players post while a command executes (a month begins inside the
    // day's execution); their orders must take the same place in every machine's order.
    TEST_F(CGameRelayTest, OrdersPostedOnTheHostDuringAnExecutionRunInTheSameOrderEverywhere)
    {
        CSession& first = JoinClient("First");
        CSession& second = JoinClient("Second");
        CSession* pHost = _pHost.get();
        // The hook is shared by all sessions of the process. Without the test for the host's name,
        // the clients would post orders of their own when they run the same commands. On the host,
        // 1 posts 10 and 11, and 10 posts 20, so posting is nested two deep.
        CRecordingCommand::Hook() = [pHost](CRecordingCommand& command)
        {
            if (command.GetSessionName() != CString("Host"))
                return;
            if (command.GetValue() == 1)
            {
                pHost->PostCommand(new CRecordingCommand(10));
                pHost->PostCommand(new CRecordingCommand(11));
            }
            else if (command.GetValue() == 10)
            {
                pHost->PostCommand(new CRecordingCommand(20));
            }
        };
        // The client's order reaches the host in the update that runs the host's first order.
        first.PostCommand(new CPlayerOrderCommand(2));
        first.Update();
        _pHost->PostCommand(new CRecordingCommand(1));
        Pump(5);
        second.PostCommand(new CPlayerOrderCommand(3));
        _pHost->PostCommand(new CRecordingCommand(4));
        Pump(10);
        // The hook holds a plain pointer to this test's host and is static, so it must be gone
        // before that host is.
        CRecordingCommand::Hook() = nullptr;
        const std::vector<std::int32_t> aHost = ValuesOf("Host");
        // Four orders are posted by the test and three by the hook. Seven entries among which each
        // of the seven values is found means that each ran exactly once.
        EXPECT_EQ(aHost.size(), 7u);
        for (int iValue : {1, 2, 3, 4, 10, 11, 20})
            EXPECT_NE(std::find(aHost.begin(), aHost.end(), iValue), aHost.end()) << iValue;
        for (const char* pName : {"First", "Second"})
        {
            // The host's own sequence is the measure, since the exact interleaving is not
            // prescribed; what must hold is that the clients repeat it, in values and in
            // identities.
            EXPECT_EQ(ValuesOf(pName), aHost) << pName;
            std::vector<std::uint32_t> aHostIds, aIds;
            for (const SExecution& execution : ExecutionsOf("Host"))
                aHostIds.push_back(execution._iIdentity);
            for (const SExecution& execution : ExecutionsOf(pName))
                aIds.push_back(execution._iIdentity);
            EXPECT_EQ(aIds, aHostIds) << pName;
        }
    }
}
