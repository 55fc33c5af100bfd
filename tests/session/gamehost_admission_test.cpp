// The game host's admission of a client, seen by a bare peer (the exact message order) and
// by a real game client; bans, repeated requests, probes, peers never admitted, kicked
// machines that do not leave, and how long a silent machine keeps its link.
#include "networkgametestfixture.h"
#include "session/hostname.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace
{
    using CGameHostAdmissionTest = CNetworkGameTest;
    using HeaderList = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

    TEST_F(CGameHostAdmissionTest, AdmissionSendsItsMessagesInOrder)
    {
        _pHost->SetCurrentTick(40);
        ENetHost* pRaw = MakeRawPeer();
        RawSendHeader(pRaw, _NET_CONNECT_REQUEST_, 0);
        const std::vector<SRawMessage> aReceived = CollectRaw(pRaw, 5);
        const HeaderList aHeaders = Headers(aReceived);
        const std::uint32_t iAddress = StringToAddress("127.0.0.1");
        ASSERT_GE(aHeaders.size(), 7u);
        const std::uint32_t iTick = aHeaders[5].second;
        EXPECT_GE(iTick, 40u);
        const HeaderList aExpected = {{_NET_MACHINE_ID_, 2},  {_NET_MACHINE_JOINED_, 1}, {_NET_MACHINE_JOINED_, 2},
                                      {_NET_BACKUP_HOST_, 2}, {_NET_BACKUP_HOST_ADDRESS_, iAddress},
                                      {_NET_TICK_RESET_, iTick}, {_NET_GAME_STATE_, 0}};
        EXPECT_EQ(HeaderList(aHeaders.begin(), aHeaders.begin() + 7), aExpected);
        EXPECT_EQ(_pHost->GetMachines().GetCount(), 2);
        EXPECT_EQ(HostTransport()->GetMachineAddress(2), iAddress);
        EXPECT_EQ(HostTransport()->GetBackupHost(), 2);
    }

    TEST_F(CGameHostAdmissionTest, SecondClientHearsTheFirstAsBackupHost)
    {
        AdmitRawPeer();
        ENetHost* pSecond = MakeRawPeer();
        RawSendHeader(pSecond, _NET_CONNECT_REQUEST_, 0);
        const HeaderList aHeaders = Headers(CollectRaw(pSecond, 5));
        ASSERT_GE(aHeaders.size(), 8u);
        EXPECT_EQ(aHeaders[0], std::make_pair(std::uint32_t(_NET_MACHINE_ID_), 3u));
        EXPECT_EQ(aHeaders[4], std::make_pair(std::uint32_t(_NET_BACKUP_HOST_), 2u));
    }

    TEST_F(CGameHostAdmissionTest, RepeatedConnectRequestOfAnAdmittedPeerIsIgnored)
    {
        ENetHost* pRaw = AdmitRawPeer();
        RawSendHeader(pRaw, _NET_CONNECT_REQUEST_, 0);
        const HeaderList aHeaders = Headers(CollectRaw(pRaw, 5));
        for (const auto& header : aHeaders)
            EXPECT_NE(header.first, std::uint32_t(_NET_MACHINE_ID_));
        EXPECT_EQ(_pHost->GetMachines().GetCount(), 2);
        EXPECT_EQ(HostTransport()->GetClientCount(), 1u);
        EXPECT_EQ(CountLog("Repeated connection request ignored"), 1);
    }

    TEST_F(CGameHostAdmissionTest, BannedAddressGetsOnlyTheBan)
    {
        AdmitRawPeer();
        _pHost->BanMachine(2);
        ENetHost* pSecond = MakeRawPeer();
        RawSendHeader(pSecond, _NET_CONNECT_REQUEST_, 0);
        const HeaderList aHeaders = Headers(CollectRaw(pSecond, 5));
        EXPECT_EQ(aHeaders, HeaderList({{_NET_BANNED_, 0}}));
        EXPECT_EQ(HostTransport()->GetClientCount(), 1u);
    }

    TEST_F(CGameHostAdmissionTest, PeerNotAdmittedHearsNoTicksAndNoCommands)
    {
        ENetHost* pRaw = MakeRawPeer();
        CSession& client = JoinClient("Client");
        client.PostCommand(new CPlayerOrderCommand(5));
        _pHost->PostCommand(new CPlayerOrderCommand(6));
        const std::vector<SRawMessage> aReceived = CollectRaw(pRaw, 40);
        EXPECT_TRUE(aReceived.empty());
        std::vector<std::int32_t> aValues = CRecordingCommand::Values();
        std::sort(aValues.begin(), aValues.end());
        EXPECT_EQ(aValues, std::vector<std::int32_t>({5, 5, 6, 6}));
    }

    TEST_F(CGameHostAdmissionTest, ProbesAreAnsweredWithoutAdmission)
    {
        _pHost->GetGameInfo().SetGameName("Duel");
        _pHost->GetGameInfo().SetStatus(2);
        ENetHost* pRaw = MakeRawPeer();
        RawSendHeader(pRaw, _NET_GAME_INFO_REQUEST_, 0);
        const std::vector<SRawMessage> aReceived = CollectRaw(pRaw, 5);
        ASSERT_EQ(aReceived.size(), 3u);
        EXPECT_EQ(Headers({aReceived[0]}), HeaderList({{_NET_HOST_KIND_, 3}}));
        EXPECT_EQ(Headers({aReceived[1]}), HeaderList({{_NET_GAME_STATUS_, 2}}));
        EXPECT_EQ(std::string(aReceived[2]._aBytes.begin(), aReceived[2]._aBytes.end()), "Duel");
        EXPECT_EQ(HostTransport()->GetClientCount(), 0u);

        RawSendHeader(pRaw, _NET_REJOIN_, 7);
        EXPECT_EQ(Headers(CollectRaw(pRaw, 5)), HeaderList({{_NET_REJOIN_REFUSED_, 0}}));
    }

    // A browser needs one answer, not thousands: a flood of probes, from a connection that never
    // asked to join or from an admitted machine, gets a few answers a window of updates, keeps
    // no more queued for the prober than those answers and a ping, and the honest client's
    // ticks go on meanwhile.
    TEST_F(CGameHostAdmissionTest, AFloodOfProbesGetsAFewAnswersAWindowAndTheGameGoesOn)
    {
        constexpr int FLOOD = 300;
        // Each answer holds one header of the host's kind, or the refusal.
        const std::uint32_t aiProbes[] = {_NET_VERSION_REQUEST_, _NET_TYPE_REQUEST_, _NET_GAME_INFO_REQUEST_,
                                          _NET_REJOIN_};
        CSession& honest = JoinClient("Honest");
        for (const bool bAdmitted : {false, true})
            for (const std::uint32_t iProbe : aiProbes)
            {
                SCOPED_TRACE(std::to_string(iProbe) + (bAdmitted ? " admitted" : " never asked"));
                ENetHost* pRaw = bAdmitted ? AdmitRawPeer() : MakeRawPeer();
                const std::uint32_t iFirstTick = _pHost->GetCurrentTick();
                const std::uint32_t iHonestTick = honest.GetCurrentTick();
                std::uint8_t aBytes[CNetMessageHeader::_SIZE_];
                CNetMessageHeader(iProbe, 0).Encode(aBytes);
                for (int i = 0; i < FLOOD; ++i)
                    enet_peer_send(&pRaw->peers[0], _NET_CHANNEL_MESSAGES_,
                                   enet_packet_create(aBytes, sizeof(aBytes), ENET_PACKET_FLAG_RELIABLE));
                enet_host_flush(pRaw);
                std::uint32_t iAnswers = 0;
                for (const auto& [iId, iValue] :
                     Headers(CollectRaw(pRaw, 2 * static_cast<int>(CGameHost::_PROBE_WINDOW_UPDATES_))))
                    iAnswers += iId == _NET_HOST_KIND_ || iId == _NET_REJOIN_REFUSED_ ? 1 : 0;
                const std::uint32_t iWindows =
                    (_pHost->GetCurrentTick() - iFirstTick) / CGameHost::_PROBE_WINDOW_UPDATES_ + 1;
                EXPECT_GE(iAnswers, 1u);
                EXPECT_LE(iAnswers, iWindows * CGameHost::_PROBE_ANSWERS_);
                EXPECT_EQ(CountLog("come too often"), 1);
                ENetAddress local;
                ASSERT_EQ(enet_socket_get_address(pRaw->socket, &local), 0);
                const std::uint32_t iSlot = HostTransport()->FindConnectedPeer(StringToAddress("127.0.0.1"), local.port);
                ASSERT_NE(iSlot, CNetTransport::_NO_PEER_);
                // Under load the last answers (and a ping) may still wait for the next send; a
                // flood answered whole would leave hundreds.
                EXPECT_LE(enet_list_size(&HostTransport()->GetNetworkHost()->peers[iSlot].outgoingCommands),
                          iWindows * CGameHost::_PROBE_ANSWERS_ + 1);
                EXPECT_EQ(honest.GetState(), CSession::_STATE_RUNNING_);
                EXPECT_GT(honest.GetCurrentTick(), iHonestTick);
                enet_peer_disconnect_now(&pRaw->peers[0], 0);
                Pump(5);
                _pLog->Clear();
            }
    }

    std::uint32_t s_iClock = 0;
    std::uint32_t TestClock() { return s_iClock; }

    // Connections that never ask to join cannot keep the slots from a joiner: each is dropped
    // once the admission time-out has passed, and one address holds only a few of them.
    TEST_F(CGameHostAdmissionTest, ConnectionsThatNeverAskToJoinAreDroppedAndAJoinerGetsIn)
    {
        CGameHost::SetClock(&TestClock);
        s_iClock = 1000;
        JoinClient("Honest");
        // The other seven slots of the eight, from seven addresses.
        std::vector<ENetHost*> apSilent;
        for (int i = 0; i < 7; ++i)
            apSilent.push_back(MakeRawPeer(0, ("127.0.0." + std::to_string(2 + i)).c_str()));
        const auto Dropped = [&]() {
            int iDropped = 0;
            for (ENetHost* pRaw : apSilent)
            {
                bool bDisconnected = false;
                RawService(pRaw, nullptr, &bDisconnected);
                iDropped += bDisconnected || pRaw->peers[0].state != ENET_PEER_STATE_CONNECTED ? 1 : 0;
            }
            return iDropped;
        };
        s_iClock += CGameHost::_ADMISSION_TIMEOUT_ - 1;
        Pump(5);
        EXPECT_EQ(Dropped(), 0);
        EXPECT_EQ(_pHost->GetMachines().GetCount(), 2);
        s_iClock += 1;
        Pump(5);
        EXPECT_EQ(Dropped(), 7);
        EXPECT_EQ(CountLog("it has not asked to join"), 7);
        EXPECT_EQ(_pHost->GetMachines().GetCount(), 2) << "the honest machine was dropped too";
        CSession& joiner = JoinClient("Joiner");
        EXPECT_EQ(joiner.GetState(), CSession::_STATE_RUNNING_);

        // One address: a new connection that has not asked pushes out the oldest beyond four.
        apSilent.clear();
        for (std::uint32_t i = 0; i < CGameHost::_HALF_OPEN_PER_ADDRESS_ + 2; ++i)
        {
            apSilent.push_back(MakeRawPeer(0, "127.0.0.9"));
            s_iClock += 10;
        }
        Pump(5);
        EXPECT_EQ(Dropped(), 2);
        EXPECT_NE(apSilent[0]->peers[0].state, ENET_PEER_STATE_CONNECTED);
        EXPECT_NE(apSilent[1]->peers[0].state, ENET_PEER_STATE_CONNECTED);
        EXPECT_EQ(CountLog("too many connections"), 2);
    }

    TEST_F(CGameHostAdmissionTest, ClientJoinsAndFollowsTheHost)
    {
        for (int i = 0; i < 7; ++i)
            _pHost->Update();
        CSession& client = MakeClient("Client");
        ASSERT_TRUE(client.Connect(0));
        EXPECT_EQ(client.GetState(), CSession::_STATE_SYNCHRONISING_);
        EXPECT_EQ(client.GetMachineId(), 2u);
        EXPECT_EQ(client.GetNextMachineId(), 3u);
        EXPECT_TRUE(client.IsBackupHost());
        EXPECT_EQ(client.GetBackupHostAddress(), StringToAddress("127.0.0.1"));
        EXPECT_EQ(client.GetMachines().GetCount(), 2);
        client.RequestSynch();
        EXPECT_EQ(client.GetState(), CSession::_STATE_RUNNING_);
        // The tick message every 11th host update puts the client on the host's tick.
        Pump(30);
        const std::int32_t iDifference =
            static_cast<std::int32_t>(_pHost->GetCurrentTick()) - static_cast<std::int32_t>(client.GetCurrentTick());
        EXPECT_GE(iDifference, 0);
        EXPECT_LE(iDifference, 11);
        EXPECT_EQ(static_cast<std::uint32_t>(ClientTransport(client)->GetLastHostTick()) <= _pHost->GetCurrentTick(),
                  true);
    }

    TEST_F(CGameHostAdmissionTest, ConnectToNobodyFailsOnTheClock)
    {
        // A port with nobody behind it: a second host there, then gone.
        std::uint32_t iDeadPort = 0;
        {
            ENetAddress address;
            enet_address_set_host(&address, "127.0.0.1");
            address.port = 0;
            ENetHost* pTemporary = enet_host_create(&address, 1, 2, 0, 0);
            iDeadPort = pTemporary->address.port;
            enet_host_destroy(pTemporary);
        }
        CSession& client = MakeClient("Client", iDeadPort);
        EXPECT_FALSE(client.Connect(0));
        EXPECT_EQ(CountLog("Connection Failed"), 1);
    }

    TEST_F(CGameHostAdmissionTest, HostWithoutNetworkHostStillRunsItsOwnCommands)
    {
        CSession second("Second", "127.0.0.1", CSession::_MODE_HOST_, _iPort, 8, 0, 0, CStringHolder("v1"));
        CGameHost* pTransport = dynamic_cast<CGameHost*>(second.GetTransport());
        ASSERT_NE(pTransport, nullptr);
        EXPECT_EQ(pTransport->GetNetworkHost(), nullptr);
        second.PostCommand(new CPlayerOrderCommand(9));
        second.Update();
        second.KickMachine(2);
        second.Disconnect(100);
        EXPECT_EQ(CRecordingCommand::Values(), std::vector<std::int32_t>({9}));
    }

    TEST_F(CGameHostAdmissionTest, KickedClientEndsInStateEight)
    {
        CSession& client = JoinClient("Client");
        _pHost->KickMachine(2);
        Pump(10);
        EXPECT_EQ(client.GetState(), CSession::_STATE_KICKED_);
        // It left by itself, long before the host would have disconnected it.
        EXPECT_EQ(HostTransport()->GetClientCount(), 0u);
        EXPECT_EQ(CountLog("Kicked machine 2"), 0);
    }

    TEST_F(CGameHostAdmissionTest, KickedMachineThatStaysIsNotHeardAndIsDisconnected)
    {
        CSession& other = JoinClient("Other");
        ENetHost* pRaw = AdmitRawPeer();
        ASSERT_EQ(HostTransport()->GetClientCount(), 2u);
        _pHost->KickMachine(3);
        CPlayerOrderCommand order(7);
        const CByteBuffer packet = PacketOf(order);
        std::vector<SRawMessage> aReceived;
        bool bDisconnected = false;
        int iPasses = 0;
        for (; iPasses < 3 * CGameHost::_KICK_GRACE_ && !bDisconnected; ++iPasses)
        {
            if (iPasses % 10 == 0)
                RawSend(pRaw, _NET_CHANNEL_COMMANDS_, packet.GetData(), packet.GetSize());
            Pump(1);
            RawService(pRaw, &aReceived, &bDisconnected);
        }
        EXPECT_TRUE(bDisconnected);
        EXPECT_LE(iPasses, CGameHost::_KICK_GRACE_ + 10);
        EXPECT_TRUE(CRecordingCommand::Sink().empty());
        EXPECT_GE(CountLog("Command 875 of kicked machine 3 dropped"), 1);
        // The kick is the last the machine hears of the game: no tick, no order after it.
        ASSERT_FALSE(aReceived.empty());
        EXPECT_EQ(Headers({aReceived.back()}), HeaderList({{_NET_MACHINE_KICKED_, 3}}));
        EXPECT_EQ(std::count_if(aReceived.begin(), aReceived.end(),
                                [](const SRawMessage& message) { return message._iChannel == _NET_CHANNEL_COMMANDS_; }),
                  0);
        Pump(5);
        EXPECT_EQ(HostTransport()->GetClientCount(), 1u);
        EXPECT_EQ(HostTransport()->GetMachineAddress(3), 0xFFFFFFFFu);
        EXPECT_EQ(other.GetMachines().Find(3u), nullptr);
    }

    TEST_F(CGameHostAdmissionTest, KickedMachineThatAnswersNothingIsDroppedInBoundedTime)
    {
        JoinClient("Other");
        ENetHost* pRaw = AdmitRawPeer();
        _pHost->KickMachine(3);
        CPlayerOrderCommand order(8);
        const CByteBuffer packet = PacketOf(order);
        RawSend(pRaw, _NET_CHANNEL_COMMANDS_, packet.GetData(), packet.GetSize());
        // The peer is never serviced again: it acknowledges neither the kick nor the goodbye.
        int iPasses = 0;
        for (; iPasses < 3 * CGameHost::_KICK_GRACE_ && HostTransport()->GetClientCount() != 1; ++iPasses)
            Pump(1);
        EXPECT_EQ(HostTransport()->GetClientCount(), 1u);
        EXPECT_LE(iPasses, 2 * CGameHost::_KICK_GRACE_ + 1);
        EXPECT_TRUE(CRecordingCommand::Sink().empty());
        EXPECT_EQ(CountLog("does not leave"), 1);
        EXPECT_EQ(_pHost->GetMachines().Find(3u), nullptr);
    }

    TEST_F(CGameHostAdmissionTest, HostDisconnectReachesTheClient)
    {
        CSession& client = JoinClient("Client");
        _pHost->Disconnect(200);
        for (int i = 0; i < 20 && !client.IsServerLost(); ++i)
            ClientTransport(client)->Update(false);
        EXPECT_TRUE(client.IsServerLost());
    }

    TEST_F(CGameHostAdmissionTest, DepartureRemovesTheRecordAndAnnouncesIt)
    {
        CSession& first = JoinClient("First");
        CSession& second = JoinClient("Second");
        first.Disconnect(200);
        Pump(20);
        EXPECT_EQ(HostTransport()->GetMachineAddress(2), 0xFFFFFFFFu);
        EXPECT_EQ(_pHost->GetMachines().GetCount(), 2);
        EXPECT_EQ(second.GetMachines().Find(2u), nullptr);
        // The backup host left: the first machine left is the host's own, which has no record.
        EXPECT_EQ(HostTransport()->GetBackupHost(), 2);
    }

    // Longer than the network library's own 5 s minimum, well inside the game's time-out.
    constexpr auto BUSY_SPELL = std::chrono::seconds(7);

    // Only the one session is served for the spell, as while the other machine is busy.
    void ServeAlone(CSession& session, std::chrono::steady_clock::duration spell)
    {
        const auto end = std::chrono::steady_clock::now() + spell;
        while (std::chrono::steady_clock::now() < end)
        {
            session.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    TEST_F(CGameHostAdmissionTest, AMachineBusyForSecondsKeepsItsLinkEitherWay)
    {
        CSession& client = JoinClient("Client");
        Pump(5);
        // The host busy: the client waits for it, and does not take it for lost.
        ServeAlone(client, BUSY_SPELL);
        EXPECT_EQ(CountLog("Server lost!"), 0);
        // The client busy: the host keeps it.
        ServeAlone(*_pHost, BUSY_SPELL);
        EXPECT_EQ(CountLog("Client Dissconnneced"), 0);
        EXPECT_EQ(_pHost->GetMachines().GetCount(), 2);
        // And the link carries the game on: the host's order runs on both machines.
        _pHost->PostCommand(new CPlayerOrderCommand(5));
        Pump(20);
        EXPECT_EQ(CountLog("Server lost!"), 0);
        EXPECT_EQ(CRecordingCommand::Values(), std::vector<std::int32_t>({5, 5}));
    }

    TEST_F(CGameHostAdmissionTest, AMachineGoneWithoutAGoodbyeIsLostWithinTheTimeOut)
    {
        JoinClient("Client");
        Pump(5);
        // The client is never served again, as when its process ends.
        const auto start = std::chrono::steady_clock::now();
        const auto limit = start + std::chrono::milliseconds(CNetTransport::_PEER_TIMEOUT_MAXIMUM_ + 20000);
        while (_pHost->GetMachines().GetCount() == 2 && std::chrono::steady_clock::now() < limit)
        {
            _pHost->Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const auto iMilliseconds =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(_pHost->GetMachines().GetCount(), 1);
        EXPECT_EQ(CountLog("Client Dissconnneced"), 1);
        // Not the library's 5 s; at the latest soon after the maximum, at the next retry due. The
        // retries are spaced by the round trip the link measured, which a busy machine stretches
        // (27 s seen beside a heavy build), so the bound leaves room for one more.
        EXPECT_GE(iMilliseconds, CNetTransport::_PEER_TIMEOUT_MINIMUM_ - 1000);
        EXPECT_LE(iMilliseconds, CNetTransport::_PEER_TIMEOUT_MAXIMUM_ + 10000);
    }
}
