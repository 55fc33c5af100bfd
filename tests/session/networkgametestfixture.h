// A game host and game clients in one process over real ENet on 127.0.0.1 with ephemeral
// ports. The clients' blocking loops run on a counted clock whose every sleep updates the
// host session, so no wait depends on wall-clock time; every other wait is a bounded
// number of update passes.
#pragma once

#include "foundation/bytebuffer.h"
#include "playerordercommand.h"
#include "session/commandreader.h"
#include "session/gameclient.h"
#include "session/gamehost.h"
#include "session/netmessageheader.h"
#include "session/networktransports.h"
#include "session/session.h"
#include "sessiontestfixture.h"

#include <enet/enet.h>
#include <functional>
#include <memory>
#include <vector>

struct SRawMessage
{
    std::uint8_t _iChannel;
    std::vector<std::uint8_t> _aBytes;
};

class CNetworkGameTest : public CSessionTest
{
protected:
    void SetUp() override
    {
        static bool s_bStepAdded = false;
        if (!s_bStepAdded)
        {
            CCommandRegistry::AddRegistrationStep(&RegisterPlayerOrder);
            s_bStepAdded = true;
        }
        CSessionTest::SetUp();
        InstallNetworkTransports();
        CGameHost::SetSenderCheck(nullptr);
        _pHost = std::make_unique<CSession>("Host", "127.0.0.1", CSession::_MODE_HOST_, 0, 8, 0, 0,
                                            CStringHolder("v1"));
        ASSERT_NE(HostTransport(), nullptr);
        ASSERT_NE(HostTransport()->GetNetworkHost(), nullptr);
        HostTransport()->SetServiceTimeout(1);
        _iPort = HostTransport()->GetNetworkHost()->address.port;
        ASSERT_NE(_iPort, 0);
    }

    void TearDown() override
    {
        for (ENetHost* pRaw : _apRaw)
            enet_host_destroy(pRaw);
        _apRaw.clear();
        _apClients.clear();
        _pHost.reset();
        CGameHost::SetSenderCheck(nullptr);
        CGameHost::SetClock(nullptr);
        CGameHost::SetFreedMemory(nullptr, nullptr);
        CSessionTest::TearDown();
    }

    CGameHost* HostTransport() const { return dynamic_cast<CGameHost*>(_pHost->GetTransport()); }

    static CGameClient* ClientTransport(CSession& session) { return dynamic_cast<CGameClient*>(session.GetTransport()); }

    // A client session aimed at the host, its waits counted and pumping the host.
    CSession& MakeClient(const char* pName, std::uint32_t iPort = 0, const char* pVersion = "v1")
    {
        _apClients.push_back(std::make_unique<CSession>(pName, "127.0.0.1", CSession::_MODE_CLIENT_,
                                                        iPort != 0 ? iPort : _iPort, 8, 0, 0, CStringHolder(pVersion)));
        CSession& session = *_apClients.back();
        CGameClient* pClient = ClientTransport(session);
        pClient->SetServiceTimeout(1);
        std::shared_ptr<double> pNow = std::make_shared<double>(0.0);
        double* pStep = &_fClockStep;
        pClient->GetWait().SetClock([pNow, pStep]() { return *pNow += *pStep; });
        pClient->GetWait().SetSleep([pNow](std::uint32_t iMs) { *pNow += iMs / 1000.0; });
        CSession* pHost = _pHost.get();
        pClient->GetWait().SetPump([pHost]() { pHost->Update(); });
        return session;
    }

    // Connected and synchronised: running.
    CSession& JoinClient(const char* pName)
    {
        CSession& session = MakeClient(pName);
        EXPECT_TRUE(session.Connect(0));
        EXPECT_EQ(session.GetState(), CSession::_STATE_SYNCHRONISING_);
        session.RequestSynch();
        EXPECT_EQ(session.GetState(), CSession::_STATE_RUNNING_);
        return session;
    }

    // Updates the host and every client the number of times.
    void Pump(int iPasses = 40)
    {
        for (int i = 0; i < iPasses; ++i)
        {
            _pHost->Update();
            for (std::unique_ptr<CSession>& pClient : _apClients)
                pClient->Update();
            if (_ExtraPump)
                _ExtraPump();
        }
    }

    // A bare ENet peer, connected to the given port of 127.0.0.1 (the host's by default), from
    // the given loopback address (any by default).
    ENetHost* MakeRawPeer(std::uint32_t iPort = 0, const char* pFrom = nullptr)
    {
        ENetAddress from;
        from.port = 0;
        if (pFrom != nullptr)
            enet_address_set_host_ip(&from, pFrom);
        ENetHost* pRaw = enet_host_create(pFrom != nullptr ? &from : nullptr, 1, _NET_CHANNEL_COUNT_, 0, 0);
        _apRaw.push_back(pRaw);
        ENetAddress address;
        enet_address_set_host(&address, "127.0.0.1");
        address.port = static_cast<enet_uint16>(iPort != 0 ? iPort : _iPort);
        enet_host_connect(pRaw, &address, _NET_CHANNEL_COUNT_, 0);
        for (int i = 0; i < 200 && pRaw->peers[0].state != ENET_PEER_STATE_CONNECTED; ++i)
        {
            RawService(pRaw);
            Pump(1);
        }
        EXPECT_EQ(pRaw->peers[0].state, ENET_PEER_STATE_CONNECTED);
        return pRaw;
    }

    // A bare peer that asked to join and was admitted; what the admission sent is dropped.
    ENetHost* AdmitRawPeer()
    {
        ENetHost* pRaw = MakeRawPeer();
        RawSendHeader(pRaw, _NET_CONNECT_REQUEST_, 0);
        CollectRaw(pRaw, 5);
        return pRaw;
    }

    // A command's bytes as a machine sends them on the command channel.
    static CByteBuffer PacketOf(const CCommand& command)
    {
        CByteBuffer packet;
        WriteCommandPacket(command, packet);
        return packet;
    }

    static void RawSend(ENetHost* pRaw, std::uint8_t iChannel, const void* pData, std::size_t iLength)
    {
        enet_peer_send(&pRaw->peers[0], iChannel, enet_packet_create(pData, iLength, ENET_PACKET_FLAG_RELIABLE));
        enet_host_flush(pRaw);
    }

    static void RawSendHeader(ENetHost* pRaw, std::uint32_t iId, std::uint32_t iValue)
    {
        std::uint8_t aBytes[CNetMessageHeader::_SIZE_];
        CNetMessageHeader(iId, iValue).Encode(aBytes);
        RawSend(pRaw, _NET_CHANNEL_MESSAGES_, aBytes, sizeof(aBytes));
    }

    // One service pass of a bare peer; what it received is appended.
    static void RawService(ENetHost* pRaw, std::vector<SRawMessage>* pReceived = nullptr, bool* pDisconnected = nullptr)
    {
        ENetEvent event;
        while (enet_host_service(pRaw, &event, 1) > 0)
        {
            if (event.type == ENET_EVENT_TYPE_RECEIVE)
            {
                if (pReceived != nullptr)
                    pReceived->push_back(SRawMessage{event.channelID, std::vector<std::uint8_t>(
                                                         event.packet->data, event.packet->data + event.packet->dataLength)});
                enet_packet_destroy(event.packet);
            }
            else if (event.type == ENET_EVENT_TYPE_DISCONNECT && pDisconnected != nullptr)
            {
                *pDisconnected = true;
            }
        }
    }

    // Pumps everything and collects what the bare peer receives.
    std::vector<SRawMessage> CollectRaw(ENetHost* pRaw, int iPasses = 60)
    {
        std::vector<SRawMessage> aReceived;
        for (int i = 0; i < iPasses; ++i)
        {
            Pump(1);
            RawService(pRaw, &aReceived);
        }
        return aReceived;
    }

    static std::vector<std::pair<std::uint32_t, std::uint32_t>> Headers(const std::vector<SRawMessage>& aMessages)
    {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> aHeaders;
        for (const SRawMessage& message : aMessages)
        {
            CNetMessageHeader header;
            if (message._iChannel == _NET_CHANNEL_MESSAGES_ &&
                header.Parse(message._aBytes.data(), static_cast<std::uint32_t>(message._aBytes.size())))
                aHeaders.emplace_back(header.GetId(), header.GetValue());
        }
        return aHeaders;
    }

    std::unique_ptr<CSession> _pHost;
    std::vector<std::unique_ptr<CSession>> _apClients;
    std::vector<ENetHost*> _apRaw;
    std::uint32_t _iPort = 0;
    std::function<void()> _ExtraPump;   // one more session to update on every pass
    double _fClockStep = 0.001;     // seconds the counted clock moves on every reading
};
