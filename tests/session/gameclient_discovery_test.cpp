// Probing a host and finding games on the local subnet. The subnet is the injected prefix
// "127.0.0.", so nothing is ever sent outside 127.0.0.0/8.
#include "networkgametestfixture.h"
#include "session/hostname.h"
#include "session/hostprobe.h"

namespace
{
    using CGameDiscoveryTest = CNetworkGameTest;

    // A port of 127.0.0.1 that was free a moment ago: nobody answers there.
    std::uint32_t DeadPort()
    {
        ENetAddress address;
        enet_address_set_host(&address, "127.0.0.1");
        address.port = 0;
        ENetHost* pTemporary = enet_host_create(&address, 1, 2, 0, 0);
        const std::uint32_t iPort = pTemporary->address.port;
        enet_host_destroy(pTemporary);
        return iPort;
    }

    TEST_F(CGameDiscoveryTest, ProbeGivesTheHostKind)
    {
        CSession& client = MakeClient("Prober");
        EXPECT_EQ(client.GetHostKind(), 3u);
        EXPECT_NE(client.GetState(), CSession::_STATE_VERSION_MISMATCH_);
        EXPECT_EQ(HostTransport()->GetClientCount(), 0u);
    }

    TEST_F(CGameDiscoveryTest, ProbeOfAHostWithAnotherVersionMarksTheMismatch)
    {
        CSession& client = MakeClient("Prober", 0, "v2");
        EXPECT_EQ(client.GetHostKind(), 3u);
        EXPECT_EQ(client.GetState(), CSession::_STATE_VERSION_MISMATCH_);
        EXPECT_EQ(client.GetHostVersionInfo(), CStringHolder("v1"));
        EXPECT_EQ(CountLog("Bad bad version"), 1);
        // The host's version as its letter code, on a line of its own.
        int iCodeLines = 0;
        for (const CMemoryLogTarget::SEntry& entry : _pLog->GetEntries())
            iCodeLines += entry._sText == CString("v1 (AAAA)\n") ? 1 : 0;
        EXPECT_EQ(iCodeLines, 1);
    }

    TEST_F(CGameDiscoveryTest, ProbeOfNobodyGivesZeroOnTheClock)
    {
        const std::uint32_t iDeadPort = DeadPort();
        CSession& client = MakeClient("Prober", iDeadPort);
        _fClockStep = 0.05;
        EXPECT_EQ(client.GetHostKind(), 0u);
    }

    TEST_F(CGameDiscoveryTest, SubnetScanFindsTheListedGame)
    {
        _pHost->GetGameInfo().SetGameName("Crusade");
        _pHost->GetGameInfo().SetStatus(1);
        CSession& client = MakeClient("Scanner");
        CGameClient* pTransport = ClientTransport(client);
        pTransport->SetSubnetPrefix("127.0.0.");
        const std::vector<CGameInfo> aGames = pTransport->ScanSubnetForGames();
        ASSERT_EQ(aGames.size(), 1u);
        EXPECT_EQ(aGames[0].GetGameName(), CString("Crusade"));
        EXPECT_EQ(aGames[0].GetAddressText(), CString("127.0.0.1"));
        EXPECT_EQ(aGames[0].GetAddress(), StringToAddress("127.0.0.1"));
        EXPECT_EQ(aGames[0].GetStatus(), 1);
    }

    TEST_F(CGameDiscoveryTest, IncrementalSearchListsAGameOnceAndDropsItWhenItsHostGoes)
    {
        _pHost->GetGameInfo().SetGameName("Crusade");
        _pHost->GetGameInfo().SetStatus(2);
        CSession& client = MakeClient("Searcher");
        CGameClient* pTransport = ClientTransport(client);
        pTransport->SetSubnetPrefix("127.0.0.");
        client.StartGameSearch(0);
        ASSERT_TRUE(client.IsSearching());
        ASSERT_EQ(pTransport->GetAddressRecords().size(), 254u);
        EXPECT_EQ(pTransport->GetAddressRecords()[0]._sAddressText, CString("127.0.0.1"));
        for (int i = 0; i < 300; ++i)
        {
            pTransport->FindLocalGames();
            _pHost->Update();
        }
        ASSERT_EQ(pTransport->FindLocalGames().GetCount(), 1);
        EXPECT_EQ(pTransport->FindLocalGames().GetHead()->GetValue().GetGameName(), CString("Crusade"));
        EXPECT_EQ(pTransport->GetAddressRecords()[0]._iStatus, 3);

        _pHost->Disconnect(100);
        for (int i = 0; i < 20 && pTransport->FindLocalGames().GetCount() != 0; ++i)
            _pHost->Update();
        EXPECT_EQ(pTransport->FindLocalGames().GetCount(), 0);
        EXPECT_EQ(pTransport->GetAddressRecords()[0]._iStatus, -1);
        client.StopGameSearch();
        EXPECT_FALSE(client.IsSearching());
    }
}

namespace
{
    // The probe as a polled step: the caller's frames go on while the host answers; the
    // answer is the one the blocking probe gives, and the host is left with no client.
    TEST_F(CGameDiscoveryTest, PolledProbeAnswersOverSeveralFramesWithTheBlockingProbesKind)
    {
        CSession& client = MakeClient("Prober");
        ASSERT_TRUE(ClientTransport(client)->StartHostProbe());
        EXPECT_TRUE(ClientTransport(client)->IsProbingHost());
        int iFrames = 0;
        while (ClientTransport(client)->IsProbingHost() && iFrames < 500)
        {
            client.Update();
            _pHost->Update();
            ++iFrames;
        }
        EXPECT_FALSE(ClientTransport(client)->IsProbingHost());
        EXPECT_GT(iFrames, 1);
        EXPECT_EQ(ClientTransport(client)->GetProbedHostKind(), 3u);
        Pump();
        EXPECT_EQ(HostTransport()->GetClientCount(), 0u);
        // A second probe starts afresh.
        ASSERT_TRUE(ClientTransport(client)->StartHostProbe());
        EXPECT_EQ(ClientTransport(client)->GetProbedHostKind(), 0u);
        for (int i = 0; i < 500 && ClientTransport(client)->IsProbingHost(); ++i)
        {
            client.Update();
            _pHost->Update();
        }
        EXPECT_EQ(ClientTransport(client)->GetProbedHostKind(), 3u);
    }

    // Nobody answers: the probe ends with 0 after its 5 s on the wait's clock and frames
    // keep coming meanwhile.
    TEST_F(CGameDiscoveryTest, PolledProbeOfNobodyEndsWithZeroOnTheClock)
    {
        const std::uint32_t iDeadPort = DeadPort();
        CSession& client = MakeClient("Prober", iDeadPort);
        _fClockStep = 0.05;
        ASSERT_TRUE(ClientTransport(client)->StartHostProbe());
        int iFrames = 0;
        while (ClientTransport(client)->IsProbingHost() && iFrames < 1000)
        {
            client.Update();
            ++iFrames;
        }
        EXPECT_FALSE(ClientTransport(client)->IsProbingHost());
        EXPECT_GT(iFrames, 10);
        EXPECT_EQ(ClientTransport(client)->GetProbedHostKind(), 0u);
    }

    // A host made from a game description answers with the description's type (the front
    // end's joinable game is 6); one made from plain values with its transport's.
    TEST_F(CGameDiscoveryTest, AHostMadeFromAGameDescriptionAnswersWithItsType)
    {
        CSession host(CGameInfo("Hosted", "127.0.0.1", 0, "Crusade", 0, 6, CSession::_MODE_HOST_, 1, CStringHolder("v1"), true));
        auto* pHostTransport = dynamic_cast<CGameHost*>(host.GetTransport());
        ASSERT_NE(pHostTransport, nullptr);
        pHostTransport->SetServiceTimeout(1);
        EXPECT_EQ(GetReportedHostKind(host), 6u);
        EXPECT_EQ(GetReportedHostKind(*_pHost), 3u);
        CSession& client = MakeClient("Prober", pHostTransport->GetNetworkHost()->address.port);
        ClientTransport(client)->GetWait().SetPump([&host]() { host.Update(); });
        EXPECT_EQ(client.GetHostKind(), 6u);
    }
}
