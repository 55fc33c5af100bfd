// The transport base over real ENet hosts on 127.0.0.1 with an ephemeral port: what it sends
// on which channel, peer look-ups, and the client table. Every wait is bounded by a count of
// service passes, never by a clock.
#include "foundation/binarylexer.h"
#include "foundation/bytebuffer.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentreader.h"
#include "session/clientrecord.h"
#include "session/commandreader.h"
#include "session/hostname.h"
#include "session/netmessageheader.h"
#include "session/nettransport.h"
#include "session/session.h"
#include "sessiontestfixture.h"

#include <enet/enet.h>
#include <memory>
#include <vector>

namespace
{
    // The least that makes the base usable: Update does nothing, so packets move only when a test
    // services the hosts itself. The ENet host is handed to the base, and the fixture does not
    // destroy it on its own.
    class CLoopbackTransport : public CNetTransport
    {
    public:
        CLoopbackTransport(CSession* pSession, ENetHost* pHost) : CNetTransport(pSession, 0) { SetNetworkHost(pHost); }
        void Post(CCommand* pCommand) override { delete pCommand; }
        void Update(bool) override {}
        std::uint32_t GetHostKind() override { return 3; }
    };

    struct SPacket
    {
        std::uint8_t _iChannel;
        std::vector<std::uint8_t> _aBytes;
    };

    class NetTransportLoopbackTest : public CSessionTest
    {
    protected:
        void SetUp() override
        {
            CSessionTest::SetUp();
            // Has to run before the first ENet call below, since hosts cannot be created until the
            // library is started.
            CNetTransport::StartNetworkLibrary();
            _pSession = std::make_unique<CSession>("Host", "NoAdress", CSession::_MODE_LOCAL_, 0, 32, 0, 0,
                                                   CStringHolder("v"));
            ENetAddress address;
            address.host = StringToAddress("127.0.0.1");
            // Port 0 lets the system pick a free one; ENet stores the port it got in the host's
            // address, which is copied below for the client to connect to.
            address.port = 0;
            ENetHost* pServerHost = enet_host_create(&address, 4, _NET_CHANNEL_COUNT_, 0, 0);
            ASSERT_NE(pServerHost, nullptr);
            _pServer = std::make_unique<CLoopbackTransport>(_pSession.get(), pServerHost);
            // No address, because this host accepts no connections. It has a single peer slot,
            // which is why the look-ups on the client expect slot 0.
            ENetHost* pClientHost = enet_host_create(nullptr, 1, _NET_CHANNEL_COUNT_, 0, 0);
            ASSERT_NE(pClientHost, nullptr);
            _pClient = std::make_unique<CLoopbackTransport>(_pSession.get(), pClientHost);
            _ServerAddress = pServerHost->address;
            ASSERT_NE(_ServerAddress.port, 0) << "the network library did not report its bound port";
        }

        void TearDown() override
        {
            // Both transports were built with a pointer to the session, so they go before it.
            _pClient.reset();
            _pServer.reset();
            _pSession.reset();
            CSessionTest::TearDown();
        }

        // Services both hosts until the client has received iWanted packets or the passes run out.
        std::vector<SPacket> Pump(std::size_t iWanted, int iPasses = 200)
        {
            std::vector<SPacket> aReceived;
            // The count is checked between passes and one pass may drain several packets, so more
            // than iWanted can come back. Tests compare the exact size for that reason.
            for (int i = 0; i < iPasses && aReceived.size() < iWanted; ++i)
            {
                ServiceOnce(_pServer->GetNetworkHost(), nullptr);
                ServiceOnce(_pClient->GetNetworkHost(), &aReceived);
            }
            return aReceived;
        }

        // Drains the host until no event turns up within 2 ms. With a null pReceived, packets are
        // thrown away, so a test must not send anything it wants to see before Connect has
        // returned.
        void ServiceOnce(ENetHost* pHost, std::vector<SPacket>* pReceived)
        {
            ENetEvent event;
            while (enet_host_service(pHost, &event, 2) > 0)
            {
                // The client's host raises a connect event too; only the server's may set
                // _pServerPeer, which ClientSlot later uses as a pointer into the server's peer
                // array.
                if (event.type == ENET_EVENT_TYPE_CONNECT && pHost == _pServer->GetNetworkHost())
                    _pServerPeer = event.peer;
                if (event.type == ENET_EVENT_TYPE_RECEIVE)
                {
                    if (pReceived != nullptr)
                    {
                        // The bytes are copied because a received packet belongs to the receiver
                        // and is destroyed just below.
                        pReceived->push_back(SPacket{
                            event.channelID,
                            std::vector<std::uint8_t>(event.packet->data, event.packet->data + event.packet->dataLength)});
                    }
                    enet_packet_destroy(event.packet);
                }
            }
        }

        // Connects the client to the server; true when both ends saw it within the passes.
        bool Connect()
        {
            ENetPeer* pPeer = enet_host_connect(_pClient->GetNetworkHost(), &_ServerAddress, _NET_CHANNEL_COUNT_, 0);
            if (pPeer == nullptr)
                return false;
            // The two ends complete the handshake at different moments, so the loop goes on until
            // the server has had its event and the client's peer is connected. Stopping at the
            // first would let a test send too early.
            for (int i = 0; i < 300 && (_pServerPeer == nullptr || pPeer->state != ENET_PEER_STATE_CONNECTED); ++i)
            {
                ServiceOnce(_pClient->GetNetworkHost(), nullptr);
                ServiceOnce(_pServer->GetNetworkHost(), nullptr);
            }
            return _pServerPeer != nullptr && pPeer->state == ENET_PEER_STATE_CONNECTED;
        }

        std::uint32_t ClientSlot() const
        {
            // The peers lie in one array, so the pointer difference is the slot index. Valid only
            // after Connect has succeeded, as _pServerPeer is null until then.
            return static_cast<std::uint32_t>(_pServerPeer - _pServer->GetNetworkHost()->peers);
        }

        std::unique_ptr<CSession> _pSession;
        std::unique_ptr<CLoopbackTransport> _pServer;
        std::unique_ptr<CLoopbackTransport> _pClient;
        ENetAddress _ServerAddress{};
        ENetPeer* _pServerPeer = nullptr;
    };
}

TEST_F(NetTransportLoopbackTest, FindPeerSeesAConnectingPeerThatFindConnectedPeerDoesNot)
{
    ENetPeer* pPeer = enet_host_connect(_pClient->GetNetworkHost(), &_ServerAddress, _NET_CHANNEL_COUNT_, 0);
    ASSERT_NE(pPeer, nullptr);
    // No host has been serviced since enet_host_connect, so the peer is still connecting: FindPeer
    // already gives slot 0 while FindConnectedPeer gives none. The port counts in the match, as
    // one port higher finds nothing.
    EXPECT_EQ(_pClient->FindPeer(_ServerAddress.host, _ServerAddress.port), 0u);
    EXPECT_EQ(_pClient->FindConnectedPeer(_ServerAddress.host, _ServerAddress.port), CNetTransport::_NO_PEER_);
    EXPECT_EQ(_pClient->FindPeer(_ServerAddress.host, static_cast<std::uint16_t>(_ServerAddress.port + 1)),
              CNetTransport::_NO_PEER_);
    for (int i = 0; i < 300 && pPeer->state != ENET_PEER_STATE_CONNECTED; ++i)
    {
        ServiceOnce(_pClient->GetNetworkHost(), nullptr);
        ServiceOnce(_pServer->GetNetworkHost(), nullptr);
    }
    ASSERT_EQ(pPeer->state, ENET_PEER_STATE_CONNECTED);
    EXPECT_EQ(_pClient->FindConnectedPeer(_ServerAddress.host, _ServerAddress.port), 0u);
}

TEST_F(NetTransportLoopbackTest, GameStateOfAnEmptyListIsTheHeaderAlone)
{
    ASSERT_TRUE(Connect());
    _pServer->SendGameState(ClientSlot());
    std::vector<SPacket> aPackets = Pump(1);
    ASSERT_EQ(aPackets.size(), 1u);
    EXPECT_EQ(aPackets[0]._iChannel, _NET_CHANNEL_MESSAGES_);
    // Id 15 and value 0, both as four little-endian bytes. With no lobby commands not even an
    // empty block follows.
    const std::vector<std::uint8_t> aExpected{15, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(aPackets[0]._aBytes, aExpected);
}

TEST_F(NetTransportLoopbackTest, GameStateCarriesTheLobbyCommandsInOrder)
{
    ASSERT_TRUE(Connect());
    _pSession->GetLobbyCommands().AddTail(new CRecordingCommand(1, true));
    _pSession->GetLobbyCommands().AddTail(new CRecordingCommand(2, true));
    _pServer->SendGameState(ClientSlot());
    std::vector<SPacket> aPackets = Pump(1);
    ASSERT_EQ(aPackets.size(), 1u);
    CNetMessageHeader header;
    ASSERT_TRUE(header.Parse(aPackets[0]._aBytes.data(), static_cast<std::uint32_t>(aPackets[0]._aBytes.size())));
    EXPECT_EQ(header.GetId(), 15u);

    CByteBuffer payload;
    // Skips the 8 header bytes; what remains is a binary statement with key 200 whose block holds
    // the commands one after another.
    payload.Append(aPackets[0]._aBytes.data() + 8, static_cast<std::uint32_t>(aPackets[0]._aBytes.size() - 8));
    CPersistentReader reader(new CBinaryLexer(new CMemoryFile(&payload, false, CFile::_MODE_BINARY_)), "Client");
    ASSERT_TRUE(reader.ReadStatement());
    EXPECT_EQ(reader.GetKey().GetKind(), 200u);
    std::vector<std::int32_t> aValues;
    while (!reader.AtBlockEnd())
    {
        CPersistent* pObject = nullptr;
        reader.ReadCreatedObject(pObject, CCommandReader::GetShared());
        // The reader creates each object through the shared command reader and hands it over here,
        // so the unique_ptr has to free it. The cast holds because the test put in only
        // CRecordingCommand objects.
        std::unique_ptr<CRecordingCommand> pCommand(static_cast<CRecordingCommand*>(pObject));
        ASSERT_TRUE(pCommand);
        aValues.push_back(pCommand->GetValue());
    }
    EXPECT_EQ(aValues, (std::vector<std::int32_t>{1, 2}));
}

TEST_F(NetTransportLoopbackTest, OrdersGoOutOnChannelZeroAsBareCommands)
{
    ASSERT_TRUE(Connect());
    // With no orders waiting, SendOrders must not even write its log line; the count of 0 makes
    // the later "Sending 2 commands" check meaningful.
    _pServer->SendOrders();
    EXPECT_EQ(CountLog("Sending"), 0);
    for (std::int32_t i = 1; i <= 2; ++i)
    {
        CByteBuffer* pBuffer = new CByteBuffer();
        WriteCommandPacket(CRecordingCommand(i), *pBuffer);
        // The buffer is handed over with the call and not deleted here. It waits in the transport
        // until SendOrders, after which the count is back at 0.
        _pServer->AddOutgoingOrder(pBuffer);
    }
    _pServer->SendOrders();
    EXPECT_EQ(_pServer->GetOutgoingOrderCount(), 0);
    EXPECT_EQ(CountLog("Sending 2 commands"), 1);
    std::vector<SPacket> aPackets = Pump(2);
    ASSERT_EQ(aPackets.size(), 2u);
    for (std::int32_t i = 0; i < 2; ++i)
    {
        EXPECT_EQ(aPackets[i]._iChannel, _NET_CHANNEL_COMMANDS_);
        // Reading starts at byte 0, which works because orders carry no message header, unlike the
        // game state. The packets hold 1 and 2 in the order they were added, hence i + 1.
        std::unique_ptr<CCommand> pCommand(ReadCommandPacket(
            aPackets[i]._aBytes.data(), static_cast<std::uint32_t>(aPackets[i]._aBytes.size()), "Client"));
        ASSERT_TRUE(pCommand);
        EXPECT_EQ(static_cast<CRecordingCommand&>(*pCommand).GetValue(), i + 1);
    }
}

TEST_F(NetTransportLoopbackTest, AMissingPeerNeverTurnsAReplyIntoABroadcast)
{
    ASSERT_TRUE(Connect());
    // Nobody is connected from this address, so the look-up gives _NO_PEER_, and that value is
    // then passed on as the slot, just as a reply to a vanished peer would do.
    const std::uint32_t iSlot = _pServer->FindPeer(StringToAddress("127.0.0.2"), 1);
    ASSERT_EQ(iSlot, CNetTransport::_NO_PEER_);
    EXPECT_FALSE(_pServer->SendHeader(_NET_REJOIN_REFUSED_, 0, iSlot));
    _pServer->SendGameState(iSlot);
    _pServer->SendAppInitMessage(new CByteBuffer(), iSlot);
    // The connected client would receive any accidental broadcast. Silence can only be shown by
    // letting the passes run out, so they are limited to 30 here.
    EXPECT_TRUE(Pump(1, 30).empty());

    // What is meant for everybody reaches everybody.
    const std::uint8_t aBytes[8] = {5, 0, 0, 0, 10, 0, 0, 0};
    // Also proves that the silence above was not caused by a dead connection: the same client now
    // receives a message.
    EXPECT_TRUE(_pServer->BroadcastMessage(aBytes, 8, true));
    std::vector<SPacket> aPackets = Pump(1);
    ASSERT_EQ(aPackets.size(), 1u);
    EXPECT_EQ(aPackets[0]._iChannel, _NET_CHANNEL_MESSAGES_);
}

TEST_F(NetTransportLoopbackTest, AppInitMessageIsHeaderEighteenAndThePayload)
{
    ASSERT_TRUE(Connect());
    CByteBuffer* pPayload = new CByteBuffer();
    pPayload->Append("ab", 2);
    _pServer->SendAppInitMessage(pPayload, ClientSlot());
    std::vector<SPacket> aPackets = Pump(1);
    ASSERT_EQ(aPackets.size(), 1u);
    // Id 18, value 0, then the two payload bytes with no length in between, 10 bytes in all.
    const std::vector<std::uint8_t> aExpected{18, 0, 0, 0, 0, 0, 0, 0, 'a', 'b'};
    EXPECT_EQ(aPackets[0]._aBytes, aExpected);
}

TEST_F(NetTransportLoopbackTest, ClientTableChainsByMachineId)
{
    _pServer->AddClient(new CClientRecord(1, 11, 100));
    _pServer->AddClient(new CClientRecord(512, 12, 200));   // the same chain as 1
    _pServer->AddClient(new CClientRecord(3, 13, 300));
    EXPECT_EQ(_pServer->GetClientCount(), 3u);
    ASSERT_NE(_pServer->FindClient(512), nullptr);
    EXPECT_EQ(_pServer->FindClient(512)->GetAddress(), 12u);
    EXPECT_EQ(_pServer->FindClient(1)->GetPort(), 100);
    EXPECT_EQ(_pServer->FindClient(4), nullptr);
    // The id is passed in a heap-allocated holder that the call takes over. Removing 1 must unlink
    // that record alone: 512 sits in the same chain and has to stay reachable.
    _pServer->RemoveClient(new std::uint32_t(1));
    EXPECT_EQ(_pServer->FindClient(1), nullptr);
    EXPECT_NE(_pServer->FindClient(512), nullptr);
    EXPECT_EQ(_pServer->GetClientCount(), 2u);
    _pServer->RemoveClient(new std::uint32_t(77));   // no record: only the holder goes
    EXPECT_EQ(_pServer->GetClientCount(), 2u);
    // The record for 512 holds address 12, yet the answer has all bits set: the base class does
    // not consult the client table here.
    EXPECT_EQ(_pServer->GetMachineAddress(512), 0xFFFFFFFFu);   // the base knows no addresses
    EXPECT_EQ(_pServer->GetMachinePort(512), 0xFFFF);
}

TEST(ClientRecordTest, KeepsTheLastHundredIdentities)
{
    CClientRecord record(2, 0, 0);
    // One more than the record keeps: adding 101 pushes out 1, the oldest, and leaves 2 to 101,
    // exactly 100 identities.
    for (std::uint32_t i = 1; i <= 101; ++i)
        record.AddRecentIdentity(i);
    EXPECT_FALSE(record.HasRecentIdentity(1));
    EXPECT_TRUE(record.HasRecentIdentity(2));
    EXPECT_TRUE(record.HasRecentIdentity(101));
    EXPECT_EQ(record.GetRecentIdentities().GetCount(), 100);
}
