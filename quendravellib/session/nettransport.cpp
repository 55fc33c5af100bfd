/*
 * Holds what the transports share: the one-time start of ENet, the network host, the command
 * queues, the table of clients, and the sending helpers. Many virtual operations here do nothing
 * or give a neutral answer, and a derived transport overrides those it supports. Outgoing
 * broadcasts collect in _aOutgoingOrders until SendOrders empties it; incoming lobby records
 * collect in _aLobbyCommands until TakeLobbyCommands hands them over. The destructor frees
 * whatever is still queued, along with the client records.
 */
#include "session/nettransport.h"

#include "foundation/bytebuffer.h"
#include "foundation/keywords.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentwriter.h"
#include "session/clientrecord.h"
#include "session/command.h"
#include "session/incomingcommand.h"
#include "session/netmessageheader.h"
#include "session/session.h"

#include <cstdlib>
#include <enet/enet.h>
#include <ostream>

namespace
{
    bool& NetworkStarted()
    {
        // One flag for the whole process, so that several transports start the library only once.
        static bool s_bStarted = false;
        return s_bStarted;
    }

    void StopNetworkLibrary()
    {
        enet_deinitialize();
    }
}

CNetTransport::CNetTransport(CSession* pSession, std::uint32_t iPort)
    : _iPort(iPort), _pNetworkHost(nullptr), _pSession(pSession), _iServiceWait(_DEFAULT_SERVICE_WAIT_), _iClientCount(0)
{
    StartNetworkLibrary();
}

CNetTransport::~CNetTransport()
{
    // Ids hung on the peers' data pointers are not freed here. A transport that puts them there
    // must free them in its own destructor, which runs earlier, as CMetaServerHost does.
    if (_pNetworkHost != nullptr)
    {
        enet_host_destroy(_pNetworkHost);
        _pNetworkHost = nullptr;
    }
    _aEarlyCommands.DeleteAll();
    _aEarlyTargetedCommands.DeleteAll();
    _aLobbyCommands.DeleteAll();
    _aOutgoingOrders.DeleteAll();
    _aReceivedCommands.DeleteAll();
    for (SClientNode*& pHead : _apClients)
    {
        while (pHead != nullptr)
        {
            // The link is read before the node holding it is deleted.
            SClientNode* pNext = pHead->_pNext;
            delete pHead->_pRecord;
            delete pHead;
            pHead = pNext;
        }
    }
    _iClientCount = 0;
}

void CNetTransport::StartNetworkLibrary()
{
    if (NetworkStarted())
        return;
    if (enet_initialize() != 0)
    {
        CLogStream(__FILE__, __LINE__, _LOG_MESSAGING_DEBUG_) << "Network library failed to start" << std::endl;
        return;
    }
    // Set only on success, so after a failure the next transport or InitNetwork call tries again.
    // It also keeps the exit handler from being registered twice.
    NetworkStarted() = true;
    std::atexit(StopNetworkLibrary);
}

void CNetTransport::SetGamePeerTimeout(ENetPeer* pPeer)
{
    // The 0 keeps ENet's default retry limit; only the minimum and maximum times are changed.
    if (pPeer != nullptr)
        enet_peer_timeout(pPeer, 0, _PEER_TIMEOUT_MINIMUM_, _PEER_TIMEOUT_MAXIMUM_);
}

void CNetTransport::InitNetwork()
{
    StartNetworkLibrary();
}

bool CNetTransport::Connect(bool, std::uint32_t)
{
    return false;
}

void CNetTransport::Disconnect(std::uint32_t) {}

bool CNetTransport::SendPacket(const void* pData, std::uint32_t iLength, std::uint32_t iPeerSlot,
                               std::uint8_t iChannel, bool bReliable, const char* pFailure)
{
    if (_pNetworkHost == nullptr)
        return false;
    // The last valid slot is peerCount - 1: with 32 peers, slot 31 passes and 32 is refused.
    if (iPeerSlot >= _pNetworkHost->peerCount)
    {
        CLogStream(__FILE__, __LINE__, _LOG_MESSAGING_DEBUG_) << pFailure << "no peer " << iPeerSlot << std::endl;
        return false;
    }
    ENetPacket* pPacket = enet_packet_create(pData, iLength, bReliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (pPacket == nullptr)
        return false;
    ENetPeer& peer = _pNetworkHost->peers[iPeerSlot];
    // ENet refuses a peer that is not connected, so callers may pass such a slot and get false. A
    // refused packet has no owner unless it is already referenced, and is destroyed here.
    if (enet_peer_send(&peer, iChannel, pPacket) != 0)
    {
        if (pPacket->referenceCount == 0)
            enet_packet_destroy(pPacket);
        CLogStream(__FILE__, __LINE__, _LOG_MESSAGING_DEBUG_)
            << pFailure << peer.address.host << " " << peer.address.port << std::endl;
        return false;
    }
    return true;
}

bool CNetTransport::SendMessage(const void* pData, std::uint32_t iLength, std::uint32_t iPeerSlot, bool bReliable)
{
    return SendPacket(pData, iLength, iPeerSlot, _NET_CHANNEL_MESSAGES_, bReliable, "Failed to send message to ");
}

bool CNetTransport::BroadcastMessage(const void* pData, std::uint32_t iLength, bool bReliable)
{
    if (_pNetworkHost == nullptr)
        return false;
    ENetPacket* pPacket = enet_packet_create(pData, iLength, bReliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (pPacket == nullptr)
        return false;
    // ENet destroys the packet itself when no connected peer takes it, so the result is true even
    // with nobody listening.
    enet_host_broadcast(_pNetworkHost, _NET_CHANNEL_MESSAGES_, pPacket);
    return true;
}

bool CNetTransport::SendHeader(std::uint32_t iId, std::uint32_t iValue, std::uint32_t iPeerSlot)
{
    // A local array is enough, because ENet copies the bytes when it creates the packet.
    std::uint8_t aBytes[CNetMessageHeader::_SIZE_];
    CNetMessageHeader(iId, iValue).Encode(aBytes);
    return SendMessage(aBytes, CNetMessageHeader::_SIZE_, iPeerSlot, true);
}

CList<CCommand*>& CNetTransport::GetReceivedCommands()
{
    return _aReceivedCommands;
}

std::vector<CGameInfo> CNetTransport::ScanSubnetForGames()
{
    return std::vector<CGameInfo>();
}

void CNetTransport::StartGameSearch() {}

void CNetTransport::StopGameSearch() {}

CList<CGameInfo>& CNetTransport::FindLocalGames()
{
    return _aGames;
}

bool CNetTransport::IsSearching()
{
    // The search operations here are placeholders for transports that look for no games: the lists
    // stay empty and no search is ever running.
    return false;
}

void CNetTransport::DeleteReceivedCommands()
{
    _aReceivedCommands.DeleteAll();
}

void CNetTransport::KickMachine(std::uint32_t) {}

std::uint32_t CNetTransport::GetMachineAddress(std::uint32_t)
{
    return 0xFFFFFFFFu;
}

std::uint16_t CNetTransport::GetMachinePort(std::uint32_t)
{
    return 0xFFFF;
}

CList<CCommand*>& CNetTransport::GetEarlyCommands()
{
    return _aEarlyCommands;
}

CList<CCommand*>& CNetTransport::GetEarlyTargetedCommands()
{
    return _aEarlyTargetedCommands;
}

bool CNetTransport::IsPastOwnOrders(std::uint16_t)
{
    return true;
}

std::uint32_t CNetTransport::GetHostAddress()
{
    return 0;
}

std::uint16_t CNetTransport::GetPort()
{
    return static_cast<std::uint16_t>(_iPort);
}

void CNetTransport::OnConnectionDetected(ENetEvent& event)
{
    // A null pointer marks a peer that has no machine id yet, so nothing from an earlier use of
    // the slot may remain.
    if (event.peer != nullptr)
        event.peer->data = nullptr;
    CLogStream(__FILE__, __LINE__, _LOG_MESSAGING_DEBUG_) << "CONNECTION DETECTED" << std::endl;
}

void CNetTransport::ReservedA(std::uint32_t) {}

void CNetTransport::ReservedB(std::uint32_t) {}

// Sends the session's lobby commands, written as one block in list order, to a single peer. With
// no commands the packet is still sent, as the 8 header bytes alone.
void CNetTransport::SendGameState(std::uint32_t iPeerSlot)
{
    CByteBuffer state;
    if (_pSession != nullptr && !_pSession->GetLobbyCommands().IsEmpty())
    {
        // The writer must be gone before the state's size is taken for the packet below.
        CPersistentWriter writer(new CMemoryFile(&state, true, CFile::_MODE_BINARY_));
        writer.WriteKey(_KEYWORD_COMMANDLIST_);
        writer.BeginBlock();
        for (CCommand* pCommand : _pSession->GetLobbyCommands())
            writer.WriteObject(pCommand->GetType(), *pCommand);
        writer.EndBlock();
    }
    CByteBuffer packet(CNetMessageHeader::_SIZE_ + state.GetSize());
    CNetMessageHeader(_NET_GAME_STATE_, 0).AppendTo(packet);
    packet.Append(state);
    SendPacket(packet.GetData(), packet.GetSize(), iPeerSlot, _NET_CHANNEL_MESSAGES_, true,
               "Failed to send gamestate to ");
}

void CNetTransport::SendOrders()
{
    if (!_aOutgoingOrders.IsEmpty() && _pNetworkHost != nullptr)
    {
        CLogStream(__FILE__, __LINE__, _LOG_MESSAGING_DEBUG_)
            << "Sending " << _aOutgoingOrders.GetCount() << " commands" << std::endl;
        // Each order travels in its own reliable packet, and ENet delivers those of one channel in
        // the order they were sent.
        for (CByteBuffer* pBuffer : _aOutgoingOrders)
        {
            ENetPacket* pPacket = enet_packet_create(pBuffer->GetData(), pBuffer->GetSize(), ENET_PACKET_FLAG_RELIABLE);
            if (pPacket != nullptr)
                enet_host_broadcast(_pNetworkHost, _NET_CHANNEL_COMMANDS_, pPacket);
        }
    }
    // The buffers can go because ENet has copied them. Without a network host they are dropped
    // unsent, which keeps the queue from growing.
    _aOutgoingOrders.DeleteAll();
}

void CNetTransport::AddOutgoingOrder(CByteBuffer* pBuffer)
{
    _aOutgoingOrders.AddTail(pBuffer);
}

std::uint32_t CNetTransport::FindPeer(std::uint32_t iAddress, std::uint16_t iPort) const
{
    if (_pNetworkHost == nullptr)
        return _NO_PEER_;
    // Returns the lowest matching slot whatever its state; use FindConnectedPeer where a peer that
    // has left must not match.
    for (std::size_t i = 0; i < _pNetworkHost->peerCount; ++i)
    {
        const ENetPeer& peer = _pNetworkHost->peers[i];
        if (peer.address.host == iAddress && peer.address.port == iPort)
            return static_cast<std::uint32_t>(i);
    }
    return _NO_PEER_;
}

std::uint32_t CNetTransport::FindConnectedPeer(std::uint32_t iAddress, std::uint16_t iPort) const
{
    if (_pNetworkHost == nullptr)
        return _NO_PEER_;
    for (std::size_t i = 0; i < _pNetworkHost->peerCount; ++i)
    {
        const ENetPeer& peer = _pNetworkHost->peers[i];
        if (peer.state == ENET_PEER_STATE_CONNECTED && peer.address.host == iAddress && peer.address.port == iPort)
            return static_cast<std::uint32_t>(i);
    }
    return _NO_PEER_;
}

// Takes ownership of the payload, which may be null; then the header goes out alone.
void CNetTransport::SendAppInitMessage(CByteBuffer* pPayload, std::uint32_t iPeerSlot)
{
    CByteBuffer packet;
    CNetMessageHeader(_NET_APPLICATION_, 0).AppendTo(packet);
    if (pPayload != nullptr)
        packet.Append(*pPayload);
    delete pPayload;
    SendPacket(packet.GetData(), packet.GetSize(), iPeerSlot, _NET_CHANNEL_MESSAGES_, true,
               "Failed to send app initmessage ");
}

CList<CIncomingCommand*> CNetTransport::TakeLobbyCommands()
{
    CList<CIncomingCommand*> aTaken(std::move(_aLobbyCommands));
    // Makes the member empty for certain after the move, so no record is owned twice. The caller
    // must now delete the records, as ExecuteLobbyCommands does.
    _aLobbyCommands.Clear();
    return aTaken;
}

void CNetTransport::SetServiceTimeout(std::uint32_t iMilliseconds)
{
    _iServiceWait = iMilliseconds;
}

bool CNetTransport::HasPeerBehind(std::uint32_t iBytes) const
{
    if (_pNetworkHost == nullptr)
        return false;
    for (std::size_t i = 0; i < _pNetworkHost->peerCount; ++i)
    {
        const ENetPeer& peer = _pNetworkHost->peers[i];
        if (peer.state != ENET_PEER_STATE_CONNECTED)
            continue;
        // A peer is behind when commands still wait to be sent, or when more than iBytes are sent
        // but unacknowledged. With iBytes at 1000, 1000 bytes in transit pass and 1001 do not.
        if (!enet_list_empty(&peer.outgoingCommands) || peer.reliableDataInTransit > iBytes)
            return true;
    }
    return false;
}

void CNetTransport::AddClient(CClientRecord* pRecord)
{
    // The reference to the bucket's head lets the new node go in front in one step. Should an id
    // be added twice, FindClient returns the newer record.
    SClientNode*& pHead = _apClients[pRecord->GetMachineId() % _CLIENT_BUCKETS_];
    pHead = new SClientNode{pRecord, pHead};
    ++_iClientCount;
}

CClientRecord* CNetTransport::FindClient(std::uint32_t iMachineId) const
{
    for (const SClientNode* pNode = _apClients[iMachineId % _CLIENT_BUCKETS_]; pNode != nullptr; pNode = pNode->_pNext)
    {
        if (pNode->_pRecord->GetMachineId() == iMachineId)
            return pNode->_pRecord;
    }
    return nullptr;
}

// Deletes the client's record and also the id passed in, so the caller must not use that pointer
// afterwards. The id is freed even when no record matches.
void CNetTransport::RemoveClient(std::uint32_t* pMachineIdHolder)
{
    if (pMachineIdHolder == nullptr)
        return;
    const std::uint32_t iMachineId = *pMachineIdHolder;
    // Walking the links instead of the nodes lets the first node of a bucket be unlinked just like
    // a later one.
    for (SClientNode** ppLink = &_apClients[iMachineId % _CLIENT_BUCKETS_]; *ppLink != nullptr;
         ppLink = &(*ppLink)->_pNext)
    {
        SClientNode* pNode = *ppLink;
        if (pNode->_pRecord->GetMachineId() == iMachineId)
        {
            *ppLink = pNode->_pNext;
            delete pNode->_pRecord;
            delete pNode;
            --_iClientCount;
            break;
        }
    }
    delete pMachineIdHolder;
}
