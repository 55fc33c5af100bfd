// The lobby listener: its peer limit, its answers, and what it takes from the network
// (admitted, unbanned peers; lobby commands that are valid).
#include "foundation/bytebuffer.h"
#include "networkgametestfixture.h"
#include "session/commandreader.h"
#include "session/incomingcommand.h"
#include "session/metaserverhost.h"

namespace
{
    // Runs a lobby session beside the game host that the base fixture starts. The base's Pump
    // reaches the lobby through _ExtraPump, while Collect updates the lobby alone.
    class CLobbyListenerTest : public CNetworkGameTest
    {
    protected:
        void SetUp() override
        {
            // The base goes first because it installs the network transports that the lobby
            // session's constructor needs to get its listener.
            CNetworkGameTest::SetUp();
            _pLobby = std::make_unique<CSession>("Lobby", "127.0.0.1", CSession::_MODE_LOBBY_LISTENER_, 0, 10000, 0, 0,
                                                 CStringHolder("v1"));
            ASSERT_NE(Listener(), nullptr);
            ASSERT_NE(Listener()->GetNetworkHost(), nullptr);
            Listener()->SetServiceTimeout(1);
            // The session was given port 0, so the system chose one; the bound port is read back
            // here for the peers to connect to.
            _iLobbyPort = Listener()->GetNetworkHost()->address.port;
            CSession* pLobby = _pLobby.get();
            _ExtraPump = [pLobby]() { pLobby->Update(); };
        }
        void TearDown() override
        {
            // The raw peers are destroyed and the list cleared here, before the lobby goes; the
            // base's TearDown walks the same list and would otherwise destroy them again.
            // _ExtraPump holds a plain pointer to the lobby, so it is dropped before the session
            // is.
            for (ENetHost* pRaw : _apRaw)
                enet_host_destroy(pRaw);
            _apRaw.clear();
            _ExtraPump = nullptr;
            _pLobby.reset();
            CNetworkGameTest::TearDown();
        }
        CMetaServerHost* Listener() const { return dynamic_cast<CMetaServerHost*>(_pLobby->GetTransport()); }

        ENetHost* LobbyPeer()
        {
            // MakeRawPeer waits for the connection by calling Pump, so this works because SetUp
            // put the lobby into _ExtraPump. Otherwise nothing would service the listener and the
            // handshake would not finish.
            return MakeRawPeer(_iLobbyPort);
        }

        // The flag behind pDisconnected is set to true on a disconnect but never cleared, so the
        // caller has to start it at false.
        std::vector<SRawMessage> Collect(ENetHost* pRaw, int iPasses = 20, bool* pDisconnected = nullptr)
        {
            std::vector<SRawMessage> aReceived;
            for (int i = 0; i < iPasses; ++i)
            {
                _pLobby->Update();
                RawService(pRaw, &aReceived, pDisconnected);
            }
            return aReceived;
        }

        static void SendCommand(ENetHost* pRaw, const CCommand& command)
        {
            CByteBuffer packet;
            WriteCommandPacket(command, packet);
            RawSend(pRaw, _NET_CHANNEL_COMMANDS_, packet.GetData(), packet.GetSize());
        }

        std::unique_ptr<CSession> _pLobby;
        std::uint32_t _iLobbyPort = 0;
    };

    TEST_F(CLobbyListenerTest, PeerLimitIsTheLibrarysMaximum)
    {
        EXPECT_EQ(Listener()->GetNetworkHost()->peerCount, CMetaServerHost::_MAX_PEERS_);
        EXPECT_EQ(_pLobby->GetHostKind(), 4u);
    }

    TEST_F(CLobbyListenerTest, VersionRequestIsAnsweredWithVersionThenKind)
    {
        ENetHost* pRaw = LobbyPeer();
        // No connect request was sent before this, so the answer also shows that a peer need not
        // be admitted to ask for the version.
        RawSendHeader(pRaw, _NET_VERSION_REQUEST_, 0);
        const auto aHeaders = Headers(Collect(pRaw));
        ASSERT_EQ(aHeaders.size(), 2u);
        EXPECT_EQ(aHeaders[0].first, std::uint32_t(_NET_APPLICATION_));
        EXPECT_EQ(aHeaders[1], std::make_pair(std::uint32_t(_NET_HOST_KIND_), 4u));
    }

    TEST_F(CLobbyListenerTest, OnlyValidLobbyCommandsOfAdmittedPeersExecute)
    {
        ENetHost* pRaw = LobbyPeer();
        SendCommand(pRaw, CRecordingCommand(1, true));     // before admission: dropped
        // These passes let the listener handle command 1 before the connect request is sent. The
        // two travel on different channels, and ENet keeps order only within a channel.
        Collect(pRaw, 5);
        RawSendHeader(pRaw, _NET_CONNECT_REQUEST_, 0);
        const auto aHeaders = Headers(Collect(pRaw, 5));
        ASSERT_FALSE(aHeaders.empty());
        EXPECT_EQ(aHeaders[0], std::make_pair(std::uint32_t(_NET_MACHINE_ID_), 2u));
        SendCommand(pRaw, CRecordingCommand(2, true));
        SendCommand(pRaw, CRecordingCommand(3, false));    // no lobby command
        SendCommand(pRaw, CRecordingCommand(-4, true));    // not valid
        Collect(pRaw, 10);
        CList<CIncomingCommand*> aRecords = _pLobby->TakeLobbyCommands();
        // Three records, for 2, 3 and -4: command 1 was dropped on arrival, but the kind and
        // validity of the others are not checked until ExecuteLobbyCommands, which lets just 2
        // through.
        EXPECT_EQ(aRecords.GetCount(), 3);
        ExecuteLobbyCommands(aRecords);
        EXPECT_TRUE(aRecords.IsEmpty());
        EXPECT_EQ(CRecordingCommand::Values(), std::vector<std::int32_t>({2}));
    }

    TEST_F(CLobbyListenerTest, BannedPeerGetsTheBanAndIsDisconnected)
    {
        ENetHost* pFirst = LobbyPeer();
        RawSendHeader(pFirst, _NET_CONNECT_REQUEST_, 0);
        Collect(pFirst, 5);
        // 2 is the machine id the first peer received. The ban reaches further than that machine:
        // the second peer, coming from the same address, is refused as well.
        _pLobby->BanMachine(2);
        ENetHost* pSecond = LobbyPeer();
        RawSendHeader(pSecond, _NET_CONNECT_REQUEST_, 0);
        bool bDisconnected = false;
        const auto aHeaders = Headers(Collect(pSecond, 40, &bDisconnected));
        // The whole list is compared, so a machine id sent before or after the ban would fail the
        // test.
        EXPECT_EQ(aHeaders, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{_NET_BANNED_, 0}}));
        EXPECT_TRUE(bDisconnected);
        // The admitted peer of that address is cut off at its next command.
        SendCommand(pFirst, CRecordingCommand(5, true));
        bool bFirstGone = false;
        Collect(pFirst, 40, &bFirstGone);
        EXPECT_TRUE(bFirstGone);
        // Command 5 must not be left for execution, although its sender had been admitted before
        // the ban.
        EXPECT_TRUE(_pLobby->TakeLobbyCommands().IsEmpty());
    }

    TEST_F(CLobbyListenerTest, ListenerWithoutNetworkHostDoesNothing)
    {
        // The port is already bound by the first listener, so ENet cannot create a host for this
        // one. The transport still exists, with a null host.
        CSession second("Lobby2", "127.0.0.1", CSession::_MODE_LOBBY_LISTENER_, _iLobbyPort, 10000, 0, 0,
                        CStringHolder("v1"));
        CMetaServerHost* pListener = dynamic_cast<CMetaServerHost*>(second.GetTransport());
        ASSERT_NE(pListener, nullptr);
        EXPECT_EQ(pListener->GetNetworkHost(), nullptr);
        // One targeted and one untargeted command are posted, so both kinds meet the null host, as
        // do Update and Disconnect after them.
        CRecordingCommand* pTargeted = new CRecordingCommand(6, true);
        pTargeted->SetTargetAsynchronous(true);
        second.PostCommand(pTargeted);
        second.PostCommand(new CRecordingCommand(7, true));
        second.Update();
        second.Disconnect(10);
        EXPECT_TRUE(second.TakeLobbyCommands().IsEmpty());
    }
}
