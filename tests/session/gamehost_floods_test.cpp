// A client that floods its host over the loopback with what a client may send (acknowledgements
// for its own machine, chat lines) or with what it may not: the host keeps for a machine that
// joins later only what that machine needs, tells of a bounded number of refusals, and its
// honest client runs on and joins in the same state.
#include "foundation/countedlog.h"
#include "foundation/idobject.h"
#include "foundation/idregistry.h"
#include "foundation/logchannel.h"
#include "networkgametestfixture.h"
#include "session/chatlinesink.h"
#include "session/chunkreceivedcommand.h"
#include "session/clientrecord.h"
#include "session/largeblob.h"
#include "session/starttransfercommand.h"
#include "session/transferlistener.h"
#include "session/writetochatbuffercommand.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
    // A chat buffer under a fixed id: the lines it was given.
    class CLineBuffer : public CIdObject, public CChatLineSink
    {
    public:
        static constexpr CId BUFFER_ID = CId(22, 26);
        CLineBuffer() : CIdObject(BUFFER_ID, CString("chat")) {}
        void AddLine(const CString& sLine) override { _asLines.push_back(sLine.ToStdString()); }
        std::vector<std::string> _asLines;
    };

    class CHostFloodTest : public CNetworkGameTest
    {
    protected:
        void SetUp() override
        {
            InitIds(0, 0);
            CNetworkGameTest::SetUp();
        }
        void TearDown() override
        {
            CNetworkGameTest::TearDown();
            ShutdownIds();
        }

        // A bare peer admitted as a machine, with the id the host gave it.
        ENetHost* AdmitHostilePeer(std::uint32_t& iMachineId)
        {
            ENetHost* pRaw = MakeRawPeer();
            RawSendHeader(pRaw, _NET_CONNECT_REQUEST_, 0);
            iMachineId = 0;
            for (const auto& [iId, iValue] : Headers(CollectRaw(pRaw, 5)))
            {
                if (iId == _NET_MACHINE_ID_)
                    iMachineId = iValue;
            }
            EXPECT_NE(iMachineId, 0u);
            return pRaw;
        }

        // Each command sent as its own packet, numbered in the sender's own count, and then
        // everything pumped until the host has taken all of them.
        void Flood(ENetHost* pRaw, const std::vector<std::unique_ptr<CCommand>>& apCommands)
        {
            std::uint32_t iIdentity = 0;
            for (const std::unique_ptr<CCommand>& pCommand : apCommands)
            {
                pCommand->SetIdentity(++iIdentity);
                const CByteBuffer packet = PacketOf(*pCommand);
                enet_peer_send(&pRaw->peers[0], _NET_CHANNEL_COMMANDS_,
                               enet_packet_create(packet.GetData(), packet.GetSize(), ENET_PACKET_FLAG_RELIABLE));
                // A bounded number in flight, as a sender whose queue is full waits.
                if (iIdentity % 200 == 0)
                    CollectRaw(pRaw, 2);
            }
            enet_host_flush(pRaw);
            PumpUntilTaken(pRaw);
        }

        // The packet sent iCount times on the channel, then everything pumped until the host
        // has taken all of them.
        void FloodRaw(ENetHost* pRaw, std::uint8_t iChannel, const CByteBuffer& packet, int iCount)
        {
            for (int i = 1; i <= iCount; ++i)
            {
                enet_peer_send(&pRaw->peers[0], iChannel,
                               enet_packet_create(packet.GetData(), packet.GetSize(), ENET_PACKET_FLAG_RELIABLE));
                if (i % 200 == 0)
                    CollectRaw(pRaw, 2);
            }
            enet_host_flush(pRaw);
            PumpUntilTaken(pRaw);
        }

        // The host takes a share of a flood per update: pumped until the sender has nothing
        // left to send or to see acknowledged and the host has taken all it received.
        void PumpUntilTaken(ENetHost* pRaw)
        {
            ENetHost* pHost = HostTransport()->GetNetworkHost();
            ENetPeer& sender = pRaw->peers[0];
            for (int i = 0; i < 2000; ++i)
            {
                CollectRaw(pRaw, 5);
                if (enet_list_empty(&sender.outgoingCommands) && enet_list_empty(&sender.sentReliableCommands) &&
                    enet_list_empty(&pHost->dispatchQueue))
                    break;
            }
            CollectRaw(pRaw, 10);
        }

        // The peer leaves: the refusals of its iRefused that were only counted are summed up once.
        void ExpectSummaryOnLeaving(ENetHost* pRaw, std::uint32_t iMachine, int iRefused)
        {
            enet_peer_disconnect(&pRaw->peers[0], 0);
            CollectRaw(pRaw, 30);
            const std::string sSummary = "Machine " + std::to_string(iMachine) + ": " +
                                         std::to_string(iRefused - static_cast<int>(CClientRecord::_LOGGED_REFUSALS_)) +
                                         " more commands refused";
            EXPECT_EQ(CountLog(sSummary.c_str()), 1);
        }

        std::size_t KeptOfType(std::uint32_t iType)
        {
            std::size_t iCount = 0;
            for (const CCommand* pCommand : _pHost->GetLobbyCommands())
                iCount += pCommand->GetType() == iType ? 1 : 0;
            return iCount;
        }
    };

    constexpr int FLOOD = 4000;

    TEST_F(CHostFloodTest, AFloodOfAcknowledgementsLeavesOneKeptPerMachineAndTheHonestClientRunning)
    {
        CSession& honest = JoinClient("Honest");
        std::uint32_t iHostile = 0;
        ENetHost* pRaw = AdmitHostilePeer(iHostile);
        honest.PostCommand(new CChunkReceivedCommand(static_cast<std::int32_t>(honest.GetMachineId()), 0.25f, false));
        Pump(10);
        std::vector<std::unique_ptr<CCommand>> apAcks;
        for (int i = 0; i < FLOOD; ++i)
            apAcks.push_back(std::make_unique<CChunkReceivedCommand>(static_cast<std::int32_t>(iHostile),
                                                                     static_cast<float>(i % 100) / 100.0f, i % 2 == 0));
        const std::uint32_t iTickBefore = honest.GetCurrentTick();
        Flood(pRaw, apAcks);

        // One record per acknowledging machine, the latest of each.
        ASSERT_EQ(KeptOfType(CChunkReceivedCommand::_TYPE_), 2u);
        const CChunkReceivedCommand* pLatest = nullptr;
        for (const CCommand* pCommand : _pHost->GetLobbyCommands())
        {
            const auto* pAck = dynamic_cast<const CChunkReceivedCommand*>(pCommand);
            if (pAck != nullptr && pAck->GetUser() == static_cast<std::int32_t>(iHostile))
                pLatest = pAck;
        }
        ASSERT_NE(pLatest, nullptr);
        EXPECT_FLOAT_EQ(pLatest->GetProgress(), static_cast<float>((FLOOD - 1) % 100) / 100.0f);
        EXPECT_FALSE(pLatest->IsAnnounceDone());
        // The honest client heard the host's ticks all along and runs on.
        EXPECT_EQ(honest.GetState(), CSession::_STATE_RUNNING_);
        EXPECT_GT(honest.GetCurrentTick(), iTickBefore);

        // A machine joining now replays the two records, not the flood.
        CSession& late = JoinClient("Late");
        std::size_t iReplayed = 0;
        for (const CCommand* pCommand : late.GetLobbyCommands())
            iReplayed += pCommand->GetType() == CChunkReceivedCommand::_TYPE_ ? 1 : 0;
        EXPECT_EQ(iReplayed, 2u);
    }

    TEST_F(CHostFloodTest, AFloodOfChatLinesKeepsTheLatestHundredForAJoiner)
    {
        CLineBuffer buffer;
        std::uint32_t iHostile = 0;
        ENetHost* pRaw = AdmitHostilePeer(iHostile);
        std::vector<std::unique_ptr<CCommand>> apLines;
        for (int i = 0; i < 300; ++i)
            apLines.push_back(std::make_unique<CWriteToChatBufferCommand>(CLineBuffer::BUFFER_ID,
                                                                          CString("line " + std::to_string(i)), "Eve"));
        Flood(pRaw, apLines);
        ASSERT_EQ(buffer._asLines.size(), 300u);
        EXPECT_EQ(KeptOfType(CWriteToChatBufferCommand::_TYPE_), CWriteToChatBufferCommand::_KEPT_LINES_);

        buffer._asLines.clear();
        JoinClient("Late");
        ASSERT_EQ(buffer._asLines.size(), CWriteToChatBufferCommand::_KEPT_LINES_);
        EXPECT_EQ(buffer._asLines.front(), "Eve> line 200");
        EXPECT_EQ(buffer._asLines.back(), "Eve> line 299");
    }

    TEST_F(CHostFloodTest, AFloodOfRefusedCommandsIsToldOfABoundedNumberOfTimes)
    {
        CSession& honest = JoinClient("Honest");
        std::uint32_t iHostile = 0;
        ENetHost* pRaw = AdmitHostilePeer(iHostile);
        // Acknowledgements in another machine's name, each with a long text the log never sees.
        std::vector<std::unique_ptr<CCommand>> apForged;
        for (int i = 0; i < FLOOD; ++i)
            apForged.push_back(std::make_unique<CChunkReceivedCommand>(static_cast<std::int32_t>(honest.GetMachineId()),
                                                                       0.5f, false));
        Flood(pRaw, apForged);
        EXPECT_EQ(CountLog("Command 347 refused from machine"), static_cast<int>(CClientRecord::_LOGGED_REFUSALS_));
        EXPECT_EQ(KeptOfType(CChunkReceivedCommand::_TYPE_), 0u);
        // The rest is summed up when the machine leaves.
        ExpectSummaryOnLeaving(pRaw, iHostile, FLOOD);
        EXPECT_EQ(honest.GetState(), CSession::_STATE_RUNNING_);
    }

    // What a peer repeats besides refused commands goes through the same count: messages of no
    // known kind or cut short, repeated connection requests, a command sent again. A machine's
    // first 20 are logged, the rest summed up when it leaves; a peer never admitted is counted
    // for its connection alike.
    TEST_F(CHostFloodTest, RepeatedMessagesAndCommandsAreToldOfABoundedNumberOfTimes)
    {
        constexpr int REPEATS = 300;
        std::uint8_t aHeader[CNetMessageHeader::_SIZE_];
        CByteBuffer unknown;
        CNetMessageHeader(0x7F7F, 0).Encode(aHeader);
        unknown.Append(aHeader, sizeof(aHeader));
        CByteBuffer cut;
        cut.Append(aHeader, 3);
        CByteBuffer request;
        CNetMessageHeader(_NET_CONNECT_REQUEST_, 0).Encode(aHeader);
        request.Append(aHeader, sizeof(aHeader));
        CPlayerOrderCommand order(7);
        order.SetIdentity(41);
        const CByteBuffer command = PacketOf(order);
        const struct
        {
            const char* _pCase;
            bool _bAdmitted;
            std::uint8_t _iChannel;
            const CByteBuffer& _packet;
            int _iRefused;          // of the REPEATS sent
            const char* _pLine;
        } aCases[] = {
            {"a message of no known kind", true, _NET_CHANNEL_MESSAGES_, unknown, REPEATS, "Unknown message received"},
            {"a message cut short", true, _NET_CHANNEL_MESSAGES_, cut, REPEATS, "Unknown message received"},
            {"a repeated connection request", true, _NET_CHANNEL_MESSAGES_, request, REPEATS,
             "Repeated connection request ignored"},
            // The first is taken.
            {"a command sent again", true, _NET_CHANNEL_COMMANDS_, command, REPEATS - 1, "Double received, dropping."},
            {"a message of no known kind before admission", false, _NET_CHANNEL_MESSAGES_, unknown, REPEATS,
             "Unknown message received"},
        };
        for (const auto& item : aCases)
        {
            SCOPED_TRACE(item._pCase);
            std::uint32_t iMachine = 0;
            ENetHost* pRaw = item._bAdmitted ? AdmitHostilePeer(iMachine) : MakeRawPeer();
            _pLog->Clear();
            FloodRaw(pRaw, item._iChannel, item._packet, REPEATS);
            const int iUnlogged = item._iRefused - static_cast<int>(CCountedLog::_LOGGED_);
            EXPECT_EQ(CountLog(item._pLine), static_cast<int>(CCountedLog::_LOGGED_));
            // A machine is named by its id, a connection by its address and port.
            const std::string sWho = item._bAdmitted ? "Machine " + std::to_string(iMachine) + ": " : " ";
            EXPECT_EQ(CountLog((sWho + (item._bAdmitted ? "further refused commands are only counted"
                                                         : "further refused messages are only counted"))
                                   .c_str()),
                      1);
            enet_peer_disconnect(&pRaw->peers[0], 0);
            CollectRaw(pRaw, 30);
            const std::string sSummary =
                sWho + std::to_string(iUnlogged) + (item._bAdmitted ? " more commands refused" : " more messages refused");
            EXPECT_EQ(CountLog(sSummary.c_str()), 1);
            EXPECT_EQ(CountLog(item._pLine), static_cast<int>(CCountedLog::_LOGGED_));
        }
    }

    // Packets that are no command (cut anywhere, the key of no command) go through the same
    // bounded refusals: the error log hears nothing of them, the network log a bounded few.
    TEST_F(CHostFloodTest, AFloodOfCutPacketsAddsNothingToTheErrorLog)
    {
        std::uint32_t iHostile = 0;
        ENetHost* pRaw = AdmitHostilePeer(iHostile);
        // A string field, so that cuts fall inside a payload as well as between tokens.
        CWriteToChatBufferCommand line(CLineBuffer::BUFFER_ID, CString(std::string(200, 'x')), "Eve");
        line.SetIdentity(1);
        const CByteBuffer whole = PacketOf(line);
        std::vector<std::uint8_t> aUnknown(whole.GetData(), whole.GetData() + whole.GetSize());
        aUnknown[0] = 0x7F;
        aUnknown[1] = 0x7F;
        _pLog->Clear();
        int iSent = 0;
        for (int iRound = 0; iRound < 4; ++iRound)
            for (std::uint32_t iCut = 1; iCut < whole.GetSize(); iCut += 3, ++iSent)
            {
                if (iSent % 50 == 7)
                    RawSend(pRaw, _NET_CHANNEL_COMMANDS_, aUnknown.data(), aUnknown.size());
                else
                    RawSend(pRaw, _NET_CHANNEL_COMMANDS_, whole.GetData(), iCut);
                if (iSent % 200 == 0)
                    CollectRaw(pRaw, 2);
            }
        CollectRaw(pRaw, 40);
        std::size_t iErrorBytes = 0;
        std::size_t iAllBytes = 0;
        for (const CMemoryLogTarget::SEntry& entry : _pLog->GetEntries())
        {
            iAllBytes += entry._sText.Length();
            if (entry._iChannel == _LOG_QUENDRAVEL_ERROR_)
                iErrorBytes += entry._sText.Length();
        }
        ASSERT_GT(iSent, 4 * static_cast<int>(CClientRecord::_LOGGED_REFUSALS_));
        EXPECT_EQ(iErrorBytes, 0u);
        EXPECT_EQ(CountLog("Malformed command") + CountLog("Unknown command"),
                  static_cast<int>(CClientRecord::_LOGGED_REFUSALS_));
        EXPECT_LT(iAllBytes, 64u * 1024);
        ExpectSummaryOnLeaving(pRaw, iHostile, iSent);
    }

    // The allocator and the clock, as the host sees them.
    std::size_t s_iKeptBytes = 0;
    int s_iHandedBack = 0;
    std::uint32_t s_iNow = 0;
    std::size_t KeptBytes() { return s_iKeptBytes; }
    void HandBack() { ++s_iHandedBack; }
    std::uint32_t Now() { return s_iNow; }

    // A flood's packets are freed once taken, but the allocator keeps their pages: the host
    // hands them back once, when the flood has been over for a while, and not while it lasts
    // or while traffic is ordinary.
    TEST_F(CHostFloodTest, FreedMemoryGoesBackOnceAFloodIsOver)
    {
        s_iNow = 1000;
        s_iHandedBack = 0;
        s_iKeptBytes = 4 * CGameHost::_KEPT_FREE_BYTES_;
        CGameHost::SetClock(&Now);
        CGameHost::SetFreedMemory(&KeptBytes, &HandBack);
        CSession& honest = JoinClient("Honest");
        std::uint32_t iHostile = 0;
        ENetHost* pRaw = AdmitHostilePeer(iHostile);
        // A joiner and a few orders are no flood.
        for (int i = 0; i < 5; ++i)
        {
            honest.PostCommand(new CChunkReceivedCommand(static_cast<std::int32_t>(honest.GetMachineId()), 0.1f * i, false));
            s_iNow += CGameHost::_QUIET_MS_;
            Pump(5);
        }
        EXPECT_EQ(s_iHandedBack, 0);

        // Acknowledgements in another machine's name, refused; the clock stands still meanwhile.
        const auto FloodOfRefused = [&]() {
            std::vector<std::unique_ptr<CCommand>> apForged;
            for (int i = 0; i < 1000; ++i)
                apForged.push_back(
                    std::make_unique<CChunkReceivedCommand>(static_cast<std::int32_t>(honest.GetMachineId()), 0.5f, false));
            Flood(pRaw, apForged);
        };
        FloodOfRefused();
        EXPECT_EQ(s_iHandedBack, 0);
        // The window of the flood closes; the next one must be quiet to its end.
        s_iNow += CGameHost::_QUIET_MS_;
        Pump(2);
        s_iNow += CGameHost::_QUIET_MS_ - 1;
        Pump(2);
        EXPECT_EQ(s_iHandedBack, 0);
        s_iNow += 1;
        Pump(1);
        EXPECT_EQ(s_iHandedBack, 1);
        EXPECT_EQ(CountLog("MB of freed memory handed back to the system"), 1);
        for (int i = 0; i < 5; ++i)
        {
            s_iNow += CGameHost::_QUIET_MS_;
            Pump(2);
        }
        EXPECT_EQ(s_iHandedBack, 1);

        // After the next flood the allocator keeps too little to be worth a walk.
        s_iKeptBytes = CGameHost::_KEPT_FREE_BYTES_ - 1;
        FloodOfRefused();
        for (int i = 0; i < 3; ++i)
        {
            s_iNow += CGameHost::_QUIET_MS_;
            Pump(2);
        }
        EXPECT_EQ(s_iHandedBack, 1);
        EXPECT_EQ(honest.GetState(), CSession::_STATE_RUNNING_);
    }

    // A host that announces transfers to a machine that takes none (a game that runs) makes it
    // keep nothing; a machine that takes them keeps the newest only.
    class CBlobOwner : public CTransferListener
    {
    public:
        explicit CBlobOwner(CSession* pSession) : _pSession(pSession) {}
        void OnChunkReceived(std::int32_t, float, bool) override {}
        void OnTransferStarted(CLargeBlob& blob) override
        {
            if (&blob != _pBlob.get())
                _pBlob.reset(&blob);
            ++_iStarted;
        }
        CSession* GetSession() override { return _pSession; }
        CSession* _pSession;
        std::unique_ptr<CLargeBlob> _pBlob;
        int _iStarted = 0;
    };

    TEST_F(CHostFloodTest, AnnouncedTransfersNobodyTakesMakeNoBlobAndANewOneReplacesTheOld)
    {
        CSession& client = JoinClient("Client");
        const auto Announce = [&](std::uint32_t iNumber) {
            CStartTransferCommand* pAnnouncement = nullptr;
            {
                // The sender's blob goes before the receiver hears of it: in one process both
                // would be the same id object.
                CLargeBlob blob(CId(26, iNumber), static_cast<std::int32_t>(client.GetMachineId()));
                blob.SetSession(_pHost.get());
                pAnnouncement = new CStartTransferCommand(64, blob, static_cast<std::int32_t>(client.GetMachineId()),
                                                          "x.qev", 0);
            }
            _pHost->PostCommand(pAnnouncement);
            Pump(4);
        };
        for (std::uint32_t i = 0; i < 50; ++i)
            Announce(0x20000 + i);
        for (std::uint32_t i = 0; i < 50; ++i)
            EXPECT_EQ(FindIdObject(CId(26, 0x20000 + i)), nullptr) << i;

        CBlobOwner owner(&client);
        for (std::uint32_t i = 0; i < 50; ++i)
            Announce(0x30000 + i);
        EXPECT_EQ(owner._iStarted, 50);
        for (std::uint32_t i = 0; i < 49; ++i)
            EXPECT_EQ(FindIdObject(CId(26, 0x30000 + i)), nullptr) << i;
        ASSERT_NE(owner._pBlob, nullptr);
        EXPECT_EQ(owner._pBlob->GetId(), CId(26, 0x30000 + 49));
        EXPECT_EQ(owner._pBlob->GetChunkCount(), 64);
    }
}
