/*
 * Runs the host's end of a multiplayer game over ENet: it admits clients, orders and relays their
 * commands, answers probes and drives the common tick. Update is the heart and its order matters:
 * own posted orders are sent and queued first, then a bounded share of network events is handled,
 * then kicks and idle connections are dealt with, and last the tick goes out and advances. A peer
 * counts as a client once its data pointer holds a machine id; until then it is known just by its
 * slot's entry in _aConnections. Commands from clients pass a chain of tests in HandleCommand
 * before they get the host's own tick and number and join the received list. Departures, by
 * disconnect or by reset, come together in Depart.
 */
#include "session/gamehost.h"
#include "session/hostprobe.h"

#include "foundation/bytebuffer.h"
#include "foundation/freedmemory.h"
#include "foundation/keywords.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentwriter.h"
#include "session/clientrecord.h"
#include "session/command.h"
#include "session/commandreader.h"
#include "session/hostname.h"
#include "session/netmessageheader.h"
#include "session/session.h"
#include "session/sessionlistener.h"

#include <algorithm>
#include <enet/enet.h>
#include <memory>
#include <ostream>

namespace
{
    // The hook sits in a function-local static, so one check serves all the hosts of the process.
    // Null means that HandleCommand asks no extra question about the sender.
    CGameHost::FSenderCheck& SenderCheck()
    {
        static CGameHost::FSenderCheck s_pCheck = nullptr;
        return s_pCheck;
    }

    // Shared by the hosts of the process in the same way; while it is null, Now reads ENet's
    // clock.
    CGameHost::FClock& Clock()
    {
        static CGameHost::FClock s_pClock = nullptr;
        return s_pClock;
    }

    struct SFreedMemory
    {
        CGameHost::FKeptMemory _pKept = nullptr;
        CGameHost::FHandBack _pHandBack = nullptr;
    };

    SFreedMemory& FreedMemory()
    {
        static SFreedMemory s_memory;
        return s_memory;
    }

    // Milliseconds in 32 bits that wrap, so times are compared by unsigned difference and not by
    // size. A start of 0xFFFFFF00 and a present of 0x00000100 give 0x200, 512 ms, across the wrap.
    std::uint32_t Now()
    {
        CGameHost::FClock pClock = Clock();
        return pClock != nullptr ? pClock() : enet_time_get();
    }

    CLogStream Log(const char* pFile, int iLine)
    {
        return CLogStream(pFile, iLine, _LOG_MESSAGING_DEBUG_);
    }

    // ENet copies the bytes into the packet, so the caller keeps its buffer. After a successful
    // send the packet belongs to ENet, which frees it once delivered.
    bool SendToPeer(ENetPeer* pPeer, std::uint8_t iChannel, const void* pData, std::uint32_t iLength)
    {
        ENetPacket* pPacket = enet_packet_create(pData, iLength, ENET_PACKET_FLAG_RELIABLE);
        if (pPacket == nullptr)
            return false;
        if (enet_peer_send(pPeer, iChannel, pPacket) != 0)
        {
            // A failed send leaves the packet with the caller. The count is tested because a
            // packet that a queue still refers to must not be destroyed under it.
            if (pPacket->referenceCount == 0)
                enet_packet_destroy(pPacket);
            return false;
        }
        return true;
    }
}

// "localhost" skips the lookup and listens on every interface. A name that does not resolve
// returns before Create, so no network host is made and the methods that test GetNetworkHost for
// null do nothing on the network. The lookup fills in just the address; the port reaches Create by
// its own parameter.
CGameHost::CGameHost(CSession* pSession, const CString& sHostName, std::uint32_t iPort, std::uint32_t iPeerCount,
                     std::uint32_t iInBandwidth, std::uint32_t iOutBandwidth)
    : CNetTransport(pSession, iPort), _iBackupHost(0), _iCommandSequence(0), _iTickCounter(0),
      _iTickPeriod(_TICK_PERIOD_), _bClientDeparted(false), _iUpdatesSinceSummary(0), _iUpdates(0)
{
    ENetAddress address;
    address.host = ENET_HOST_ANY;
    if (sHostName != CString("localhost") && enet_address_set_host(&address, sHostName.CStr()) != 0)
    {
        Log(__FILE__, __LINE__) << "Host name " << sHostName << " does not resolve" << std::endl;
        return;
    }
    Create(address.host, iPort, iPeerCount, iInBandwidth, iOutBandwidth);
}

CGameHost::CGameHost(CSession* pSession, std::uint32_t iAddress, std::uint32_t iPort, std::uint32_t iPeerCount,
                     std::uint32_t iInBandwidth, std::uint32_t iOutBandwidth)
    : CNetTransport(pSession, iPort), _iBackupHost(0), _iCommandSequence(0), _iTickCounter(0),
      _iTickPeriod(_TICK_PERIOD_), _bClientDeparted(false), _iUpdatesSinceSummary(0), _iUpdates(0)
{
    Create(iAddress, iPort, iPeerCount, iInBandwidth, iOutBandwidth);
}

// Opens the socket and sizes _aConnections to one entry per peer slot, which is what lets SlotOf
// index it without a range test. The vector must not be resized while a reference from Watch is in
// use. When ENet cannot create the host, null is stored and the vector stays empty.
void CGameHost::Create(std::uint32_t iAddress, std::uint32_t iPort, std::uint32_t iPeerCount,
                       std::uint32_t iInBandwidth, std::uint32_t iOutBandwidth)
{
    ENetAddress address;
    address.host = iAddress;
    address.port = static_cast<enet_uint16>(iPort);
    ENetHost* pHost = enet_host_create(&address, iPeerCount, _NET_CHANNEL_COUNT_, iInBandwidth, iOutBandwidth);
    if (pHost == nullptr)
        Log(__FILE__, __LINE__) << "Could not create the network host on port " << iPort << std::endl;
    else
        _aConnections.resize(pHost->peerCount);
    SetNetworkHost(pHost);
}

// The machine ids hang on the peers as plain void pointers, which ENet does not free, so they are
// deleted here while the peers can still be reached. Orders posted but not yet sent are dropped
// with their clones.
CGameHost::~CGameHost()
{
    if (ENetHost* pHost = GetNetworkHost())
    {
        for (std::size_t i = 0; i < pHost->peerCount; ++i)
            ReleasePeerData(&pHost->peers[i]);
    }
    _aOwnPending.DeleteAll();
    _aOwnOrders.DeleteAll();
}

void CGameHost::SetSenderCheck(FSenderCheck pCheck)
{
    SenderCheck() = pCheck;
}

void CGameHost::SetClock(FClock pClock)
{
    Clock() = pClock;
}

// Sets both hooks together, so passing two nulls restores the real allocator calls.
void CGameHost::SetFreedMemory(FKeptMemory pKept, FHandBack pHandBack)
{
    FreedMemory() = SFreedMemory{pKept, pHandBack};
}

void CGameHost::InitNetwork() {}

// A host has nobody to connect to: success is reported at once and both arguments are ignored.
bool CGameHost::Connect(bool, std::uint32_t)
{
    return true;
}

// ENet leaves the data pointer alone when it reuses a slot. Clearing it keeps the next connection
// there from passing for an admitted client, and makes a second call harmless, since deleting null
// does nothing.
void CGameHost::ReleasePeerData(ENetPeer* pPeer)
{
    delete static_cast<std::uint32_t*>(pPeer->data);
    pPeer->data = nullptr;
}

// Says goodbye to the peers and waits up to about iTimeout ms for them to go. Nothing here goes
// through Depart, so neither the session nor the other machines are told of single departures.
// With a time-out of 0 the wait is skipped and the peers still there are reset straight after the
// first flush.
void CGameHost::Disconnect(std::uint32_t iTimeout)
{
    ENetHost* pHost = GetNetworkHost();
    if (pHost == nullptr)
        return;
    // Only after what is queued for each peer has gone out: the last tick's commands (the
    // start of the game among them) must reach every client before the goodbye does.
    for (std::size_t i = 0; i < pHost->peerCount; ++i)
    {
        if (pHost->peers[i].state != ENET_PEER_STATE_DISCONNECTED)
            enet_peer_disconnect_later(&pHost->peers[i], 0);
    }
    enet_host_flush(pHost);
    // A peer reset at once never hears the goodbye: service until every peer has gone or
    // the time-out is used up, counting every pass as one wait.
    const std::uint32_t iStep = 10;
    // A pass costs 10 ms of the allowance even when an event ends it early. A time-out of 25
    // therefore gives three passes, at 0, 10 and 20. What clients still send meanwhile is thrown
    // away unread.
    for (std::uint32_t iWaited = 0; iWaited < iTimeout; iWaited += iStep)
    {
        bool bActive = false;
        for (std::size_t i = 0; i < pHost->peerCount && !bActive; ++i)
            bActive = pHost->peers[i].state != ENET_PEER_STATE_DISCONNECTED;
        if (!bActive)
            break;
        ENetEvent event;
        if (enet_host_service(pHost, &event, iStep) > 0)
        {
            if (event.type == ENET_EVENT_TYPE_RECEIVE)
                enet_packet_destroy(event.packet);
            else if (event.type == ENET_EVENT_TYPE_DISCONNECT)
                ReleasePeerData(event.peer);
        }
    }
    // Whoever has not answered by now is cut off. The ids are freed for every slot, including
    // those whose peers left without a disconnect event being taken here.
    for (std::size_t i = 0; i < pHost->peerCount; ++i)
    {
        ReleasePeerData(&pHost->peers[i]);
        if (pHost->peers[i].state != ENET_PEER_STATE_DISCONNECTED)
            enet_peer_reset(&pHost->peers[i]);
    }
    enet_host_flush(pHost);
    _aKicked.clear();
}

// The result is the peer's index in ENet's array and in _aConnections alike. The pointer must
// belong to this host's array, or the subtraction means nothing.
std::uint32_t CGameHost::SlotOf(const ENetPeer* pPeer) const
{
    ENetHost* pHost = GetNetworkHost();
    if (pHost == nullptr || pPeer == nullptr)
        return _NO_PEER_;
    return static_cast<std::uint32_t>(pPeer - pHost->peers);
}

// Each receiver gets a packet of its own, and a failed send is logged without keeping the data
// from the peers after it.
void CGameHost::SendToAdmitted(const void* pData, std::uint32_t iLength, std::uint8_t iChannel)
{
    ENetHost* pHost = GetNetworkHost();
    if (pHost == nullptr)
        return;
    for (std::size_t i = 0; i < pHost->peerCount; ++i)
    {
        ENetPeer& peer = pHost->peers[i];
        if (!IsAdmitted(peer))
            continue;
        if (!SendToPeer(&peer, iChannel, pData, iLength))
            Log(__FILE__, __LINE__) << "Failed to send to " << peer.address.host << " " << peer.address.port
                                    << std::endl;
    }
}

void CGameHost::SendHeaderToAdmitted(std::uint32_t iId, std::uint32_t iValue)
{
    std::uint8_t aBytes[CNetMessageHeader::_SIZE_];
    CNetMessageHeader(iId, iValue).Encode(aBytes);
    SendToAdmitted(aBytes, CNetMessageHeader::_SIZE_, _NET_CHANNEL_MESSAGES_);
}

// Takes ownership of the command, except for null, which is ignored. An ordinary command becomes a
// packet and a clone, both kept until the next Update. A targeted one goes at once to a single
// machine and is not run here; if that machine is not an admitted peer, the command is dropped
// without a word.
void CGameHost::Post(CCommand* pCommand)
{
    if (pCommand == nullptr)
        return;
    CSession* pSession = GetSession();
    // The stamp holds the low 16 bits of the tick: tick 70000 is sent as 4464. Stamp and identity
    // must be set before the packet is written, because the bytes are not touched again.
    pCommand->SetTickstamp(static_cast<std::uint16_t>(pSession->GetCurrentTick() & 0xFFFF));
    // HandleCommand draws from the same counter, so own and relayed commands share one sequence of
    // numbers.
    pCommand->SetIdentity(++_iCommandSequence);
    CByteBuffer* pBuffer = new CByteBuffer();
    WriteCommandPacket(*pCommand, *pBuffer);
    if (!pCommand->IsTargetAsynchronous())
    {
        // The two lists are filled in step: the bytes are for the clients, the clone is for this
        // machine's own received list.
        _aOwnOrders.AddTail(pBuffer);
        _aOwnPending.AddTail(pCommand->Clone(pSession->GetName()));
    }
    else
    {
        // For a targeted command the sender fields name the destination. They hold the address and
        // port that HandleCommand wrote into a client's command, so a command that carries them on
        // reaches that client.
        const std::uint32_t iSlot = FindPeer(pCommand->GetSenderAddress(), pCommand->GetSenderPort());
        ENetHost* pHost = GetNetworkHost();
        if (iSlot != _NO_PEER_ && IsAdmitted(pHost->peers[iSlot]))
        {
            if (!SendToPeer(&pHost->peers[iSlot], _NET_CHANNEL_COMMANDS_, pBuffer->GetData(), pBuffer->GetSize()))
                Log(__FILE__, __LINE__) << "Failed to post order!" << std::endl;
        }
        delete pBuffer;
    }
    delete pCommand;
}

// Sends the waiting packets in the order they were posted, then frees them. The clones in
// _aOwnPending are not handled here; Update moves them to the received list just before it calls
// this.
void CGameHost::SendOrders()
{
    if (!_aOwnOrders.IsEmpty())
        Log(__FILE__, __LINE__) << "Sending " << _aOwnOrders.GetCount() << " commands" << std::endl;
    for (CByteBuffer* pBuffer : _aOwnOrders)
        SendToAdmitted(pBuffer->GetData(), pBuffer->GetSize(), _NET_CHANNEL_COMMANDS_);
    _aOwnOrders.DeleteAll();
    CNetTransport::SendOrders();
}

void CGameHost::Update(bool)
{
    CSession* pSession = GetSession();
    _bClientDeparted = false;

    // Own orders run here in the update that sends them, before anything arriving now.
    if (!_aOwnOrders.IsEmpty())
    {
        // The base class's list is taken directly, as the clones already carry the present session
        // name and need no pass through GetReceivedCommands.
        CList<CCommand*>& aReceived = CNetTransport::GetReceivedCommands();
        for (CCommand* pCommand : _aOwnPending)
        {
            aReceived.AddTail(pCommand->Clone(pSession->GetName()));
            delete pCommand;
        }
        // Clear and not DeleteAll, since the loop above has already deleted the commands.
        _aOwnPending.Clear();
        SendOrders();
    }

    if (ENetHost* pHost = GetNetworkHost())
    {
        ENetEvent event;
        int iResult = 0;
        // A bounded share per update, about the time an update waits when all is quiet: a
        // flood waits in the network layer (which reads no more from the socket meanwhile)
        // rather than holding back the tick of every machine, or hurrying it.
        const enet_uint32 iStart = enet_time_get();
        // At least 1 ms: with a service time-out of 0 the test "elapsed < 0" would fail at once
        // and the network would not be read at all.
        const enet_uint32 iBudget = std::max<enet_uint32>(GetServiceTimeout(), 1);
        int iEvents = 0;
        // Three things end the loop: the event count, the time spent, and a service call that
        // finds nothing or fails. On a quiet network the first call waits out its time-out and the
        // loop ends. As a call begun just before the budget runs out may still wait in full, the
        // loop can last nearly twice the budget.
        while (iEvents < _EVENTS_PER_UPDATE_ && enet_time_get() - iStart < iBudget &&
               (iResult = enet_host_service(pHost, &event, GetServiceTimeout())) > 0)
        {
            ++iEvents;
            switch (event.type)
            {
            case ENET_EVENT_TYPE_CONNECT:
                OnConnectionDetected(event);
                OnConnected(event.peer);
                break;
            case ENET_EVENT_TYPE_DISCONNECT:
                // The order counts: the summary reads the slot's old watch, Depart needs the
                // machine id still on the peer, and the release comes last. For a peer that was
                // not admitted, Depart returns at once and there is no id to free.
                SummariseConnection(SlotOf(event.peer), *event.peer);
                Depart(event.peer);
                ReleasePeerData(event.peer);
                break;
            case ENET_EVENT_TYPE_RECEIVE:
                if (event.channelID == _NET_CHANNEL_MESSAGES_)
                    HandleMessage(event);
                else if (event.channelID == _NET_CHANNEL_COMMANDS_)
                    HandleCommand(event);
                // A received packet belongs to the receiver and is freed here on either channel,
                // handled or not. The handlers must copy what they want to keep.
                enet_packet_destroy(event.packet);
                break;
            default:
                Log(__FILE__, __LINE__) << "Unhandled network event" << std::endl;
                break;
            }
        }
        if (iResult < 0)
            Log(__FILE__, __LINE__) << "Network service call failed" << std::endl;
        // Both may close connections, so they run before the flush, which sends their goodbyes in
        // this update. Kicks that end here still set _bClientDeparted in time for the notice
        // below.
        EndKicks();
        DropUnaskedConnections();
        enet_host_flush(pHost);
        if (++_iUpdatesSinceSummary >= _REFUSAL_SUMMARY_UPDATES_)
            SummariseRefusalsNow();
        WatchMemory(iEvents);
    }

    // The counter passes through 0 up to the period, so the tick is sent once in period + 1
    // updates: with a period of 4, in every fifth. The session's tick advances in each update all
    // the same, and the value sent is the one before that step.
    if (_iTickCounter == _iTickPeriod)
    {
        SendHeaderToAdmitted(_NET_TICK_, pSession->GetCurrentTick());
        _iTickCounter = 0;
    }
    else
    {
        ++_iTickCounter;
    }
    pSession->AdvanceTick();

    ++_iUpdates;
    // One notice per update, however many machines went, and only after their removal and the tick
    // are complete.
    if (_bClientDeparted)
        pSession->NotifyListeners(CSessionListener::_EVENT_MACHINE_LOST_);
}

// Gives the watch of the peer's present connection. A slot is reused, so a changed ENet connection
// id starts a blank watch: the newcomer does not inherit the refusals, probe count or age of the
// one before. The reference points into _aConnections.
CGameHost::SConnection& CGameHost::Watch(ENetPeer* pPeer)
{
    SConnection& connection = _aConnections[SlotOf(pPeer)];
    if (connection._iConnectId != pPeer->connectID)
    {
        connection = SConnection();
        connection._iConnectId = pPeer->connectID;
        connection._iSince = Now();
        connection._iProbeWindow = _iUpdates;
    }
    return connection;
}

// Keeps one address from filling the slots with connections that do not ask to join. The newcomer
// counts too, and the longest waiting goes first: were the limit 4, a fifth connection would push
// out the oldest of the five. Clients already admitted from that address are not counted.
void CGameHost::OnConnected(ENetPeer* pPeer)
{
    Watch(pPeer);
    ENetHost* pHost = GetNetworkHost();
    for (;;)
    {
        // The connections of the address that have not asked to join, and the one that has
        // waited longest (its watch's age, which wraps as the clock does).
        std::uint32_t iWaiting = 0;
        ENetPeer* pOldest = nullptr;
        std::uint32_t iOldestAge = 0;
        const std::uint32_t iNow = Now();
        for (std::size_t i = 0; i < pHost->peerCount; ++i)
        {
            ENetPeer& peer = pHost->peers[i];
            if (peer.state != ENET_PEER_STATE_CONNECTED || peer.data != nullptr ||
                peer.address.host != pPeer->address.host)
                continue;
            ++iWaiting;
            const std::uint32_t iAge = iNow - Watch(&peer)._iSince;
            // The null test lets the first candidate in even at age 0. On equal ages the lower
            // slot is kept as the oldest.
            if (pOldest == nullptr || iAge > iOldestAge)
            {
                pOldest = &peer;
                iOldestAge = iAge;
            }
        }
        if (iWaiting <= _HALF_OPEN_PER_ADDRESS_ || pOldest == nullptr)
            return;
        // The dropped peer leaves the connected state at once, so the next round counts one fewer
        // and the loop comes to an end.
        DropUnasked(pOldest, "the address holds too many connections that have not");
    }
}

// pWhy is the first half of a sentence that " asked to join" completes in the log.
// enet_peer_disconnect_now raises no disconnect event on this side, so the summary and the
// clearing of the watch, which Update would otherwise start from that event, are done here
// beforehand.
void CGameHost::DropUnasked(ENetPeer* pPeer, const char* pWhy)
{
    Log(__FILE__, __LINE__) << "Connection of " << pPeer->address.host << " " << pPeer->address.port << " dropped: "
                            << pWhy << " asked to join" << std::endl;
    SummariseConnection(SlotOf(pPeer), *pPeer);
    _aConnections[SlotOf(pPeer)] = SConnection();
    enet_peer_disconnect_now(pPeer, 0);
}

// A connection without a machine id may stay for _ADMISSION_TIMEOUT_ ms. That covers machines that
// just probe and banned ones that stay connected after their refusal, as neither gets an id.
void CGameHost::DropUnaskedConnections()
{
    ENetHost* pHost = GetNetworkHost();
    const std::uint32_t iNow = Now();
    for (std::size_t i = 0; i < pHost->peerCount; ++i)
    {
        ENetPeer& peer = pHost->peers[i];
        if (peer.state == ENET_PEER_STATE_CONNECTED && peer.data == nullptr &&
            iNow - Watch(&peer)._iSince >= _ADMISSION_TIMEOUT_)
            DropUnasked(&peer, "it has not");
    }
}

// Divides time into windows of at least _QUIET_MS_ and calls a window busy by its events, its
// bytes or a departure. Memory is handed back in the first quiet window after a busy one, so the
// cost does not fall in the middle of the traffic.
void CGameHost::WatchMemory(int iEventsTaken)
{
    const ENetHost* pHost = GetNetworkHost();
    // ENet's totals are 32-bit and wrap, and so may their sum; the unsigned difference stays
    // right. From 4294967000 to 704 it is 1000 bytes.
    const std::uint32_t iWire = pHost->totalSentData + pHost->totalReceivedData;
    _iWindowBytes += iWire - _iWireBytes;
    _iWireBytes = iWire;
    _iWindowEvents += static_cast<std::uint32_t>(iEventsTaken);
    _bWindowDeparture = _bWindowDeparture || _bClientDeparted;
    const std::uint32_t iNow = Now();
    if (iNow - _iWindowStart < _QUIET_MS_)
        return;
    const bool bBusy = _iWindowEvents >= _BUSY_EVENTS_ || _iWindowBytes >= _BUSY_BYTES_ || _bWindowDeparture;
    _iWindowStart = iNow;
    _iWindowEvents = 0;
    _iWindowBytes = 0;
    _bWindowDeparture = false;
    if (bBusy)
    {
        _bBurstSeen = true;
        return;
    }
    if (!_bBurstSeen)
        return;
    // The first quiet window after a burst: the allocator is asked once.
    _bBurstSeen = false;
    const SFreedMemory& memory = FreedMemory();
    const std::size_t iKept = memory._pKept != nullptr ? memory._pKept() : CFreedMemory::GetKeptBytes();
    // The burst flag is already cleared, so when too little is kept the question is not asked
    // again until another busy window has passed.
    if (iKept < _KEPT_FREE_BYTES_)
        return;
    if (memory._pHandBack != nullptr)
        memory._pHandBack();
    else
        CFreedMemory::HandBack();
    Log(__FILE__, __LINE__) << "After a burst of traffic " << iKept / (1024 * 1024)
                            << " MB of freed memory handed back to the system" << std::endl;
}

// Allows _PROBE_ANSWERS_ answers per window, and the window is measured in updates, not
// milliseconds. The rejoin, version, type and game info requests of a connection share this one
// allowance. The log line comes once per connection, because a new window resets the count but not
// _bProbesDropped.
bool CGameHost::MayAnswerProbe(ENetPeer* pPeer)
{
    SConnection& connection = Watch(pPeer);
    if (_iUpdates - connection._iProbeWindow >= _PROBE_WINDOW_UPDATES_)
    {
        connection._iProbeWindow = _iUpdates;
        connection._iProbeAnswers = 0;
    }
    if (connection._iProbeAnswers < _PROBE_ANSWERS_)
    {
        ++connection._iProbeAnswers;
        return true;
    }
    if (!connection._bProbesDropped)
    {
        connection._bProbesDropped = true;
        Log(__FILE__, __LINE__) << "Probes of " << pPeer->address.host << " " << pPeer->address.port
                                << " come too often: the rest is dropped unanswered" << std::endl;
    }
    return false;
}

// Handles the message channel, for admitted peers and strangers alike. Malformed, unknown and
// repeated join messages are logged through RefuseMessage, which limits the lines one peer can
// cause.
void CGameHost::HandleMessage(ENetEvent& event)
{
    CNetMessageHeader header;
    if (!header.Parse(event.packet->data, static_cast<std::uint32_t>(event.packet->dataLength)))
    {
        if (RefuseMessage(*event.peer))
            Log(__FILE__, __LINE__) << "Unknown message received" << std::endl;
        return;
    }
    CSession* pSession = GetSession();
    const std::uint32_t iSlot = SlotOf(event.peer);
    const std::uint32_t iAddress = event.peer->address.host;
    const std::uint16_t iPort = event.peer->address.port;
    switch (header.GetId())
    {
    case _NET_CONNECT_REQUEST_:
        // A peer with an id has already joined; going through AcceptClient again would give the
        // same connection a second machine.
        if (event.peer->data != nullptr)
        {
            if (RefuseMessage(*event.peer))
                Log(__FILE__, __LINE__) << "Repeated connection request ignored" << std::endl;
        }
        else if (pSession->IsBanned(iAddress))
        {
            Log(__FILE__, __LINE__) << "Banned client attempt" << std::endl;
            if (!SendHeader(_NET_BANNED_, 0, iSlot))
                Log(__FILE__, __LINE__) << "Failed to send ban to " << iAddress << " " << iPort << std::endl;
        }
        else
        {
            Log(__FILE__, __LINE__) << "Connection request received" << std::endl;
            AcceptClient(event);
        }
        break;
    case _NET_REJOIN_:
        if (MayAnswerProbe(event.peer))
            SendHeader(_NET_REJOIN_REFUSED_, 0, iSlot);
        break;
    case _NET_VERSION_REQUEST_:
    {
        if (!MayAnswerProbe(event.peer))
            break;
        // The braces destroy the writer before its buffer is copied into the packet, so the copy
        // does not depend on when the writer empties itself.
        CByteBuffer version;
        {
            CPersistentWriter writer(new CMemoryFile(&version, true, CFile::_MODE_BINARY_));
            writer.WriteObject(_KEYWORD_VERSION_, pSession->GetVersionInfo());
        }
        CByteBuffer packet;
        CNetMessageHeader(_NET_APPLICATION_, 0).AppendTo(packet);
        packet.Append(version);
        if (!SendMessage(packet.GetData(), packet.GetSize(), iSlot, true))
            Log(__FILE__, __LINE__) << "Failed to send version" << std::endl;
        // The kind follows the version unasked, and the pair costs one probe answer.
        SendKind(*event.peer);
        break;
    }
    case _NET_TYPE_REQUEST_:
        if (MayAnswerProbe(event.peer))
            SendKind(*event.peer);
        break;
    case _NET_GAME_INFO_REQUEST_:
    {
        if (!MayAnswerProbe(event.peer))
            break;
        Log(__FILE__, __LINE__) << "Gameinfo request received." << std::endl;
        // Three messages go out in a fixed order: kind, status, name. No header is put before the
        // name, so its place in the order is what marks it.
        const CGameInfo& info = pSession->GetGameInfo();
        if (!SendHeader(_NET_HOST_KIND_, GetReportedHostKind(*pSession), iSlot))
            Log(__FILE__, __LINE__) << "Failed to send game info to " << iAddress << " " << iPort << std::endl;
        SendHeader(_NET_GAME_STATUS_, static_cast<std::uint32_t>(info.GetStatus()), iSlot);
        const CString& sName = info.GetGameName();
        if (!SendMessage(sName.CStr(), static_cast<std::uint32_t>(sName.Length()), iSlot, true))
            Log(__FILE__, __LINE__) << "Failed to send game info to " << iAddress << " " << iPort << std::endl;
        break;
    }
    default:
        if (RefuseMessage(*event.peer))
            Log(__FILE__, __LINE__) << "Unknown message received" << std::endl;
        break;
    }
}

// Sends the value of GetReportedHostKind, which is worked out from the session, and not the
// constant of GetHostKind.
void CGameHost::SendKind(ENetPeer& peer)
{
    Log(__FILE__, __LINE__) << "Type request received." << std::endl;
    if (!SendHeader(_NET_HOST_KIND_, GetReportedHostKind(*GetSession()), SlotOf(&peer)))
        Log(__FILE__, __LINE__) << "Failed to send type to " << peer.address.host << " " << peer.address.port
                                << std::endl;
}

// Counts the refusal and tells the caller whether to write its own log line. At the last logged
// one, the note that the rest is just counted appears before that line.
bool CGameHost::Refuse(CClientRecord& record)
{
    // A peer that floods refused commands is told of a bounded number of times: the rest is
    // counted and summed up now and then.
    if (!record.CountRefusal())
        return false;
    if (record.GetRefusals() == CClientRecord::_LOGGED_REFUSALS_)
        Log(__FILE__, __LINE__) << "Machine " << record.GetMachineId()
                                << ": further refused commands are only counted" << std::endl;
    return true;
}

// An admitted machine's bad messages count on its client record, together with its refused
// commands, so the two share one logging limit. Other peers are counted on their connection's
// watch.
bool CGameHost::RefuseMessage(ENetPeer& peer)
{
    const std::uint32_t* pId = static_cast<const std::uint32_t*>(peer.data);
    if (CClientRecord* pRecord = pId != nullptr ? FindClient(*pId) : nullptr)
        return Refuse(*pRecord);
    CCountedLog& refusals = Watch(&peer)._refusals;
    if (!refusals.Count())
        return false;
    if (refusals.IsLastLogged())
        Log(__FILE__, __LINE__) << "Connection of " << peer.address.host << " " << peer.address.port
                                << ": further refused messages are only counted" << std::endl;
    return true;
}

// Reads _aConnections directly because Watch would see the changed id and replace the entry with a
// blank one, losing the count to be reported.
void CGameHost::SummariseConnection(std::uint32_t iSlot, const ENetPeer& peer)
{
    // The slot's watch as it stands: a peer that went has no connection id left to match.
    if (const std::uint32_t iCount = _aConnections[iSlot]._refusals.TakeUnlogged(); iCount > 0)
        Log(__FILE__, __LINE__) << "Connection of " << peer.address.host << " " << peer.address.port << ": "
                                << iCount << " more messages refused" << std::endl;
}

void CGameHost::SummariseRefusals(CClientRecord& record)
{
    if (const std::uint32_t iCount = record.TakeUnloggedRefusals(); iCount > 0)
        Log(__FILE__, __LINE__) << "Machine " << record.GetMachineId() << ": " << iCount << " more commands refused"
                                << std::endl;
}

// The counter is reset before the test for a host. An admitted slot may produce two lines, one for
// its machine and one for refusals counted on the connection before it joined.
void CGameHost::SummariseRefusalsNow()
{
    _iUpdatesSinceSummary = 0;
    ENetHost* pHost = GetNetworkHost();
    if (pHost == nullptr)
        return;
    for (std::size_t i = 0; i < pHost->peerCount; ++i)
    {
        const std::uint32_t* pId = static_cast<const std::uint32_t*>(pHost->peers[i].data);
        if (CClientRecord* pRecord = pId != nullptr ? FindClient(*pId) : nullptr)
            SummariseRefusals(*pRecord);
        SummariseConnection(static_cast<std::uint32_t>(i), pHost->peers[i]);
    }
}

// Takes a client's command through tests in a fixed order: admitted sender, readable packet, not
// kicked, allowed for this sender, valid, allowed as targeted, not a duplicate. What passes is
// renumbered, queued here and, unless targeted, relayed to the admitted peers, the sender
// included. A failed test returns and the unique_ptr frees the command.
void CGameHost::HandleCommand(ENetEvent& event)
{
    CSession* pSession = GetSession();
    Log(__FILE__, __LINE__) << "COMMAND RECEIVED" << std::endl;
    const std::uint32_t* pMachineId = static_cast<const std::uint32_t*>(event.peer->data);
    CClientRecord* pRecord = pMachineId != nullptr ? FindClient(*pMachineId) : nullptr;
    // A peer that has not joined is turned away before its bytes are parsed.
    if (pRecord == nullptr)
        return;
    CString sWhy;
    std::unique_ptr<CCommand> pCommand(ReadCommandPacket(
        event.packet->data, static_cast<std::uint32_t>(event.packet->dataLength), pSession->GetName(), &sWhy));
    if (pCommand == nullptr)
    {
        if (Refuse(*pRecord))
            Log(__FILE__, __LINE__) << sWhy << " (machine " << *pMachineId << ")" << std::endl;
        return;
    }
    Log(__FILE__, __LINE__) << "Sent on tick " << pCommand->GetTickstamp() << " and its now "
                            << pSession->GetCurrentTick() << std::endl;
    if (IsKicked(*pMachineId))
    {
        if (Refuse(*pRecord))
            Log(__FILE__, __LINE__) << "Command " << pCommand->GetType() << " of kicked machine " << *pMachineId
                                    << " dropped" << std::endl;
        return;
    }
    // Authority stays with the host: a client gives only the orders a player may give, and
    // only for what it leads. Asked before the order's own test, which need never look at
    // what a client may not send at all.
    FSenderCheck pCheck = SenderCheck();
    if (!pCommand->MayClientSend() || !pCommand->MayComeFrom(*pMachineId) ||
        (pCheck != nullptr && !pCheck(*pCommand, *pMachineId)))
    {
        if (Refuse(*pRecord))
            Log(__FILE__, __LINE__) << "Command " << pCommand->GetType() << " refused from machine " << *pMachineId
                                    << std::endl;
        return;
    }
    if (!pCommand->IsValid())
    {
        if (Refuse(*pRecord))
            Log(__FILE__, __LINE__) << "COMMAND LOST! " << pCommand->GetType() << "; Sent: "
                                    << pCommand->GetTickstamp() << "; Received: " << pSession->GetCurrentTick()
                                    << std::endl;
        return;
    }
    // A targeted order runs here alone: one that changes the game would leave the other
    // machines behind.
    if (pCommand->IsTargetAsynchronous() && !pCommand->MayClientTarget())
    {
        if (Refuse(*pRecord))
            Log(__FILE__, __LINE__) << "Targeted command " << pCommand->GetType() << " refused from machine "
                                    << *pMachineId << std::endl;
        return;
    }
    // This compares the number the client gave, so it must come before the host's own identity is
    // written over it. A number is remembered only once the other tests are passed; a refused
    // command leaves no trace in the list.
    if (pRecord->HasRecentIdentity(pCommand->GetIdentity()))
    {
        if (Refuse(*pRecord))
            Log(__FILE__, __LINE__) << "Double received, dropping." << std::endl;
        return;
    }
    pRecord->AddRecentIdentity(pCommand->GetIdentity());
    // Post finds the receiver of a targeted command by these two fields. They are taken from the
    // connection, not from what the packet says.
    pCommand->SetSenderAddress(event.peer->address.host);
    pCommand->SetSenderPort(event.peer->address.port);
    // The sender's stamp is its own say: what is counted from a stamp counts from here.
    pCommand->SetTickstamp(static_cast<std::uint16_t>(pSession->GetCurrentTick() & 0xFFFF));
    pCommand->SetIdentity(++_iCommandSequence);
    // From here on the received list owns the command; the pointer is kept just to write the relay
    // packet.
    CCommand* pTaken = pCommand.release();
    CNetTransport::GetReceivedCommands().AddTail(pTaken);
    if (!pTaken->IsTargetAsynchronous())
    {
        // Written after the new stamp and identity are set, so the clients get the host's values
        // and not the sender's.
        CByteBuffer buffer;
        WriteCommandPacket(*pTaken, buffer);
        Log(__FILE__, __LINE__) << "New Command to all" << std::endl;
        SendToAdmitted(buffer.GetData(), buffer.GetSize(), _NET_CHANNEL_COMMANDS_);
    }
}

// Admits a peer in an order the newcomer relies on: its id, the machines already present, then its
// own joining together with everyone else. With machines 1 and 2 present and 3 arriving, it hears
// id 3, joined 1, joined 2, joined 3. The list must be sent before AddMachine, or the newcomer
// would be told of itself twice.
void CGameHost::AcceptClient(ENetEvent& event)
{
    CSession* pSession = GetSession();
    const std::uint32_t iAddress = event.peer->address.host;
    const std::uint16_t iPort = event.peer->address.port;
    const std::uint32_t iId = pSession->AllocateMachineId();
    const std::uint32_t iSlot = FindConnectedPeer(iAddress, iPort);
    SendHeader(_NET_MACHINE_ID_, iId, iSlot);
    for (std::uint32_t iMachine : pSession->GetMachines())
        SendHeader(_NET_MACHINE_JOINED_, iMachine, iSlot);
    AddClient(new CClientRecord(iId, iAddress, iPort));
    // Admitted from here on, so that the announcements to all reach the newcomer as well.
    event.peer->data = new std::uint32_t(iId);
    // From now on the peer is judged by the game's time-out instead of the one for connections
    // that have not joined.
    SetGamePeerTimeout(event.peer);
    pSession->AddMachine(iId);
    SendHeaderToAdmitted(_NET_MACHINE_JOINED_, iId);
    // 0 means that no backup is named yet, so this client becomes it. Otherwise the present backup
    // is announced again, which is how the newcomer learns of it.
    if (_iBackupHost == 0)
        SetBackupHost(iId, iAddress);
    else
        SetBackupHost(_iBackupHost, pSession->GetBackupHostAddress());
    // The tick goes out before the game state, and the flush between them sends the announcements
    // without waiting for the state to be put together.
    SendHeader(_NET_TICK_RESET_, pSession->GetCurrentTick(), iSlot);
    enet_host_flush(GetNetworkHost());
    SendGameState(iSlot);
    pSession->NotifyListeners(CSessionListener::_EVENT_CLIENT_CONNECTED_);
    enet_host_flush(GetNetworkHost());
    Log(__FILE__, __LINE__) << "New Client Connected" << std::endl;
}

// Machine ids travel and are kept here in 16 bits, so 65537 would be stored as 1. The id and the
// address are two messages, the id first.
void CGameHost::SetBackupHost(std::uint32_t iMachineId, std::uint32_t iAddress)
{
    SendHeaderToAdmitted(_NET_BACKUP_HOST_, iMachineId & 0xFFFF);
    _iBackupHost = static_cast<std::uint16_t>(iMachineId & 0xFFFF);
    GetSession()->SetBackupHostAddress(iAddress);
    SendHeaderToAdmitted(_NET_BACKUP_HOST_ADDRESS_, iAddress);
}

// Takes a machine out of the game, whether its connection ended or EndKicks gives up on it. It
// does nothing for a peer without an id, so a second call is harmless. The caller deals with the
// connection itself.
void CGameHost::Depart(ENetPeer* pPeer)
{
    std::uint32_t* pMachineId = static_cast<std::uint32_t*>(pPeer->data);
    if (pMachineId == nullptr)
        return;
    CSession* pSession = GetSession();
    // Copied, because the pointer is given away to RemoveClient below while the id is still
    // needed.
    const std::uint32_t iId = *pMachineId;
    std::erase_if(_aKicked, [iId](const SKick& kick) { return kick._iMachineId == iId; });
    const std::uint32_t iFirst = pSession->RemoveMachine(iId);
    CClientRecord* pRecord = FindClient(iId);
    pSession->AddLostConnection(iId, pRecord != nullptr ? pRecord->GetAddress() : 0,
                                pRecord != nullptr ? pRecord->GetPort() : 0);
    // When the backup host leaves, the machine that RemoveMachine returned takes over, provided it
    // has a client record to supply the address. Backup ids are compared in their 16-bit form.
    if (static_cast<std::uint16_t>(iId & 0xFFFF) == _iBackupHost && iFirst != 0)
    {
        if (CClientRecord* pNext = FindClient(iFirst))
            SetBackupHost(iFirst, pNext->GetAddress());
    }
    SendHeaderToAdmitted(_NET_MACHINE_LEFT_, iId);
    // The record must be read before RemoveClient, after which pRecord may no longer be used.
    if (pRecord != nullptr)
        SummariseRefusals(*pRecord);
    pPeer->data = nullptr;
    RemoveClient(pMachineId);
    Log(__FILE__, __LINE__) << "Client Dissconnneced" << std::endl;
    _bClientDeparted = true;
}

// Commands may have been queued under an earlier session name. They are brought to the present one
// on the way out, and those that already match are left untouched.
CList<CCommand*>& CGameHost::GetReceivedCommands()
{
    CList<CCommand*>& aReceived = CNetTransport::GetReceivedCommands();
    const CString& sName = GetSession()->GetName();
    for (CCommand* pCommand : aReceived)
    {
        if (pCommand->GetSessionName() != sName)
            pCommand->SetSessionName(sName);
    }
    return aReceived;
}

// Answered at once, without the probe that a client needs.
std::uint32_t CGameHost::GetHostKind()
{
    return 3;
}

// The notice goes out first, while the machine is still admitted and can hear it. Once it is in
// _aKicked, IsAdmitted is false and it gets no more broadcasts. Its id and client record stay
// until Depart. Kicking it again does not restart the grace.
void CGameHost::KickMachine(std::uint32_t iMachineId)
{
    SendHeaderToAdmitted(_NET_MACHINE_KICKED_, iMachineId);
    if (GetNetworkHost() != nullptr)
        enet_host_flush(GetNetworkHost());
    GetSession()->RemoveMachine(iMachineId);
    // The kicked client ends the connection itself; one that stays is not heard from the kick
    // on and is disconnected when its grace runs out.
    if (PeerOfMachine(iMachineId) != nullptr && !IsKicked(iMachineId))
    {
        Log(__FILE__, __LINE__) << "Machine " << iMachineId << " kicked" << std::endl;
        _aKicked.push_back(SKick{iMachineId, 0});
    }
}

bool CGameHost::IsKicked(std::uint32_t iMachineId) const
{
    return std::any_of(_aKicked.begin(), _aKicked.end(),
                       [iMachineId](const SKick& kick) { return kick._iMachineId == iMachineId; });
}

// The test behind every broadcast. A peer that is disconnecting may still hold its id, so the
// state is asked as well as the data.
bool CGameHost::IsAdmitted(const ENetPeer& peer) const
{
    return peer.state == ENET_PEER_STATE_CONNECTED && peer.data != nullptr &&
           !IsKicked(*static_cast<const std::uint32_t*>(peer.data));
}

// The connection state is not looked at, so a peer that is already disconnecting is found too;
// EndKicks relies on this to reset one that does not answer.
ENetPeer* CGameHost::PeerOfMachine(std::uint32_t iMachineId) const
{
    ENetHost* pHost = GetNetworkHost();
    if (pHost == nullptr)
        return nullptr;
    for (std::size_t i = 0; i < pHost->peerCount; ++i)
    {
        const std::uint32_t* pId = static_cast<const std::uint32_t*>(pHost->peers[i].data);
        if (pId != nullptr && *pId == iMachineId)
            return &pHost->peers[i];
    }
    return nullptr;
}

// Counts the updates since each kick and acts in two steps. Were the grace 50, the 50th update
// would start an ordinary disconnect and the 100th would reset the peer.
void CGameHost::EndKicks()
{
    for (std::size_t i = 0; i < _aKicked.size();)
    {
        SKick& kick = _aKicked[i];
        const std::uint32_t iMachineId = kick._iMachineId;
        ENetPeer* pPeer = PeerOfMachine(iMachineId);
        if (pPeer == nullptr)
        {
            // The machine has gone in the meantime. The next entry moves into this place, so the
            // index stays where it is.
            _aKicked.erase(_aKicked.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++kick._iUpdates;
        if (kick._iUpdates >= 2 * _KICK_GRACE_)
        {
            // Not even the disconnect was answered: dropped without a goodbye. The departure
            // takes the machine out of the list.
            Log(__FILE__, __LINE__) << "Kicked machine " << iMachineId << " does not leave: reset" << std::endl;
            // A reset raises no event, so the departure is carried out by hand. Depart also erases
            // this entry from _aKicked: the reference kick is not valid after it, and the loop
            // goes on without stepping the index.
            Depart(pPeer);
            ReleasePeerData(pPeer);
            enet_peer_reset(pPeer);
            continue;
        }
        if (kick._iUpdates == _KICK_GRACE_)
        {
            Log(__FILE__, __LINE__) << "Kicked machine " << iMachineId << " still connected: disconnecting"
                                    << std::endl;
            enet_peer_disconnect(pPeer, 0);
        }
        ++i;
    }
}

// An unknown machine gives the all-ones value, as GetMachinePort does in 16 bits. ENet reads that
// address as broadcast, so test for it before using the result.
std::uint32_t CGameHost::GetMachineAddress(std::uint32_t iMachineId)
{
    const CClientRecord* pRecord = FindClient(iMachineId);
    return pRecord != nullptr ? pRecord->GetAddress() : 0xFFFFFFFFu;
}

std::uint16_t CGameHost::GetMachinePort(std::uint32_t iMachineId)
{
    const CClientRecord* pRecord = FindClient(iMachineId);
    return pRecord != nullptr ? pRecord->GetPort() : 0xFFFF;
}

// Worked out from this machine's local address at each call, not from the address given to the
// constructor, which may stand for every interface.
std::uint32_t CGameHost::GetHostAddress()
{
    return StringToAddress(GetLocalAddress());
}
