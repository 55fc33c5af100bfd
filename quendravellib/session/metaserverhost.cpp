/*
 * Runs the listening side of the lobby server on an ENet host. Update pumps network events: a
 * connection request leads to AssignMachineId, which hangs a heap-allocated id on the peer's data
 * pointer, and from then on HandleCommand accepts that peer's packets as raw records. A null data
 * pointer therefore means "not admitted", and the handlers depend on it. Replies go through Post,
 * which either sends to one peer at once or queues a broadcast that Update sends at the end of its
 * pass.
 */
#include "session/metaserverhost.h"

#include "foundation/bytebuffer.h"
#include "foundation/keywords.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentwriter.h"
#include "session/clientrecord.h"
#include "session/command.h"
#include "session/commandreader.h"
#include "session/incomingcommand.h"
#include "session/netmessageheader.h"
#include "session/session.h"
#include "session/sessionlistener.h"

#include <enet/enet.h>
#include <ostream>

namespace
{
    // Callers pass __LINE__ themselves, since inside this helper it would give the helper's own
    // line for every message.
    CLogStream Log(int iLine)
    {
        return CLogStream("server", iLine, _LOG_MESSAGING_DEBUG_);
    }
}

CMetaServerHost::CMetaServerHost(CSession* pSession, const CString& sAddress, std::uint32_t iPort,
                                 std::uint32_t iPeerLimit)
    : CNetTransport(pSession, iPort)
{
    // The early returns below leave the transport without a network host; Update and Post test for
    // that, directly or through FindPeer.
    ENetAddress address;
    address.host = ENET_HOST_ANY;
    if (sAddress != CString("localhost") && enet_address_set_host(&address, sAddress.CStr()) != 0)
    {
        Log(__LINE__) << "Address " << sAddress << " does not resolve" << std::endl;
        return;
    }
    address.port = static_cast<enet_uint16>(iPort);
    // The library refuses a host of more peers than it can number.
    const std::uint32_t iPeers = iPeerLimit < _MAX_PEERS_ ? iPeerLimit : _MAX_PEERS_;
    // A limit of 5000 becomes 4095 peers. The two zeros set no bandwidth limit in either
    // direction.
    ENetHost* pHost = enet_host_create(&address, iPeers, _NET_CHANNEL_COUNT_, 0, 0);
    if (pHost == nullptr)
    {
        Log(__LINE__) << "Could not create the network host on port " << iPort << std::endl;
        return;
    }
    SetNetworkHost(pHost);
    Log(__LINE__) << "META SERVER STARTED" << std::endl;
}

CMetaServerHost::~CMetaServerHost()
{
    if (ENetHost* pHost = GetNetworkHost())
    {
        // The ids must be freed here: the base destructor, which runs next, destroys the ENet host
        // and with it the peer array holding the only pointers to them.
        for (std::size_t i = 0; i < pHost->peerCount; ++i)
        {
            delete static_cast<std::uint32_t*>(pHost->peers[i].data);
            pHost->peers[i].data = nullptr;
        }
    }
}

// The base constructor has already started the library, and this class's constructor opens the
// host.
void CMetaServerHost::InitNetwork() {}

bool CMetaServerHost::Connect(bool, std::uint32_t)
{
    return true;
}

std::uint32_t CMetaServerHost::GetHostKind()
{
    return 4;
}

void CMetaServerHost::KickMachine(std::uint32_t) {}

std::uint32_t CMetaServerHost::GetMachineAddress(std::uint32_t iMachineId)
{
    // An unknown id gives 0xFFFFFFFF, the same answer the base class gives for any machine.
    const CClientRecord* pRecord = FindClient(iMachineId);
    return pRecord != nullptr ? pRecord->GetAddress() : 0xFFFFFFFFu;
}

// Takes ownership of the command. A broadcast lives on in the received list while its bytes wait
// for SendOrders; a targeted command is sent and deleted before the method returns.
void CMetaServerHost::Post(CCommand* pCommand)
{
    if (pCommand == nullptr)
        return;
    CSession* pSession = GetSession();
    // The stamp keeps the low 16 bits, so tick 70000 is stamped 4464. It is set before the command
    // is written so that the bytes carry it.
    pCommand->SetTickstamp(static_cast<std::uint16_t>(pSession->GetCurrentTick() & 0xFFFF));
    CByteBuffer* pBytes = new CByteBuffer();
    WriteCommandPacket(*pCommand, *pBytes);
    if (!pCommand->IsTargetAsynchronous())
    {
        // Both the command and its bytes change hands here, so this branch must return before the
        // deletes at the end.
        GetReceivedCommands().AddTail(pCommand);
        AddOutgoingOrder(pBytes);
        return;
    }
    // For a targeted command the sender fields name the client that is to receive it. FindPeer
    // ignores the connection state, hence the separate check below.
    const std::uint32_t iSlot = FindPeer(pCommand->GetSenderAddress(), pCommand->GetSenderPort());
    ENetHost* pHost = GetNetworkHost();
    if (iSlot != _NO_PEER_ && pHost->peers[iSlot].state == ENET_PEER_STATE_CONNECTED)
    {
        ENetPacket* pPacket = enet_packet_create(pBytes->GetData(), pBytes->GetSize(), ENET_PACKET_FLAG_RELIABLE);
        // ENet owns a packet it has accepted. After a refusal the packet is still ours, unless
        // something already refers to it.
        if (pPacket != nullptr && enet_peer_send(&pHost->peers[iSlot], _NET_CHANNEL_COMMANDS_, pPacket) != 0 &&
            pPacket->referenceCount == 0)
            enet_packet_destroy(pPacket);
    }
    delete pBytes;
    delete pCommand;
}

void CMetaServerHost::Update(bool)
{
    ENetHost* pHost = GetNetworkHost();
    if (pHost == nullptr)
    {
        // Nothing can go out: the broadcasts are dropped rather than piling up.
        SendOrders();
        return;
    }
    bool bDeparted = false;
    ENetEvent event;
    int iResult = 0;
    // Only the first call waits: under steady traffic the pass still ends and the lobby
    // server executes what came in.
    std::uint32_t iWait = GetServiceTimeout();
    int iEvents = 0;
    while (iEvents < _EVENTS_PER_UPDATE_ && (iResult = enet_host_service(pHost, &event, iWait)) > 0)
    {
        // With a wait of 10 ms, an idle pass blocks for up to 10 ms, but once one event has
        // arrived the remaining calls return at once.
        iWait = 0;
        ++iEvents;
        switch (event.type)
        {
        case ENET_EVENT_TYPE_CONNECT:
            event.peer->data = nullptr;
            Log(__LINE__) << "CONNECTION DETECTED" << std::endl;
            break;
        case ENET_EVENT_TYPE_DISCONNECT:
            // A peer that leaves before it was given an id has no client record and no machine in
            // the session, so there is nothing to undo.
            if (event.peer->data != nullptr)
            {
                HandleDeparture(event);
                bDeparted = true;
            }
            event.peer->data = nullptr;
            break;
        case ENET_EVENT_TYPE_RECEIVE:
            if (event.channelID == _NET_CHANNEL_MESSAGES_)
                HandleMessage(event);
            else if (event.channelID == _NET_CHANNEL_COMMANDS_)
                HandleCommand(event);
            // The packet is freed whichever handler ran, so a handler that needs the bytes later
            // must copy them, as HandleCommand does.
            enet_packet_destroy(event.packet);
            break;
        default:
            break;
        }
    }
    if (iResult < 0)
        Log(__LINE__) << "Error while updating" << std::endl;
    // Broadcasts go out after the events are handled, and the flush sends them now instead of at
    // the next service call.
    SendOrders();
    enet_host_flush(pHost);
    // Listeners hear of departures once per pass, however many there were, and only after the
    // clients and machines have been removed.
    if (bDeparted)
        GetSession()->NotifyListeners(CSessionListener::_EVENT_MACHINE_LOST_);
}

void CMetaServerHost::HandleMessage(ENetEvent& event)
{
    CNetMessageHeader header;
    if (!header.Parse(event.packet->data, static_cast<std::uint32_t>(event.packet->dataLength)))
        return;
    CSession* pSession = GetSession();
    const std::uint32_t iAddress = event.peer->address.host;
    const std::uint16_t iPort = event.peer->address.port;
    const std::uint32_t iSlot = FindPeer(iAddress, iPort);
    switch (header.GetId())
    {
    case _NET_CONNECT_REQUEST_:
        if (pSession->IsBanned(iAddress))
        {
            SendHeader(_NET_BANNED_, 0, iSlot);
            // The ban goes out first, then the connection ends.
            enet_peer_disconnect_later(event.peer, 0);
        }
        else if (event.peer->data != nullptr)
        {
            // Admitting the peer again would overwrite its stored id, leaving the first id and its
            // client record behind.
            Log(__LINE__) << "Repeated connection request ignored" << std::endl;
        }
        else
        {
            AssignMachineId(event);
        }
        break;
    // Type and version requests are answered without a machine id, so a client can ask before it
    // is admitted.
    case _NET_TYPE_REQUEST_:
        Log(__LINE__) << "Type requested" << std::endl;
        SendHeader(_NET_HOST_KIND_, pSession->GetHostKind(), iSlot);
        break;
    case _NET_VERSION_REQUEST_:
    {
        Log(__LINE__) << "Sending Version..." << std::endl;
        CByteBuffer version;
        {
            // The inner block ends the writer's life before the buffer it fills is copied into the
            // packet.
            CPersistentWriter writer(new CMemoryFile(&version, true, CFile::_MODE_BINARY_));
            writer.WriteObject(_KEYWORD_VERSION_, pSession->GetVersionInfo());
        }
        CByteBuffer packet;
        CNetMessageHeader(_NET_APPLICATION_, 0).AppendTo(packet);
        packet.Append(version);
        if (!SendMessage(packet.GetData(), packet.GetSize(), iSlot, true))
            Log(__LINE__) << "Failed to send version" << std::endl;
        Log(__LINE__) << "Sending Type..." << std::endl;
        if (!SendHeader(_NET_HOST_KIND_, pSession->GetHostKind(), iSlot))
            Log(__LINE__) << "Failed to send type to " << iAddress << " " << iPort << std::endl;
        break;
    }
    default:
        break;
    }
}

void CMetaServerHost::HandleCommand(ENetEvent& event)
{
    const std::uint32_t iAddress = event.peer->address.host;
    // Only AssignMachineId sets this pointer, so a peer must have had its connection request
    // accepted before its commands count.
    if (event.peer->data == nullptr)
    {
        Log(__LINE__) << "Command from a peer without machine id dropped" << std::endl;
        return;
    }
    // The ban is checked again here because an address can be banned after its peer was admitted.
    if (GetSession()->IsBanned(iAddress))
    {
        Log(__LINE__) << "Command from a banned address dropped" << std::endl;
        enet_peer_disconnect(event.peer, 0);
        return;
    }
    Log(__LINE__) << "COMMAND RECEIVED" << std::endl;
    CByteBuffer* pBytes = new CByteBuffer();
    pBytes->Append(event.packet->data, static_cast<std::uint32_t>(event.packet->dataLength));
    CIncomingCommand* pRecord = new CIncomingCommand(pBytes, GetSession()->GetName());
    // The sender is taken from the connection and not from the packet's contents. The bytes stay
    // undecoded until ExecuteLobbyCommands reads them.
    pRecord->SetSender(iAddress, event.peer->address.port);
    GetReceivedLobbyCommands().AddTail(pRecord);
}

void CMetaServerHost::HandleDeparture(ENetEvent& event)
{
    std::uint32_t* pMachineId = static_cast<std::uint32_t*>(event.peer->data);
    CSession* pSession = GetSession();
    const CClientRecord* pRecord = FindClient(*pMachineId);
    // Address and port are copied out because RemoveClient deletes the record; without a record
    // both are reported as 0.
    const std::uint32_t iAddress = pRecord != nullptr ? pRecord->GetAddress() : 0;
    const std::uint32_t iPort = pRecord != nullptr ? pRecord->GetPort() : 0;
    pSession->RemoveMachine(*pMachineId);
    pSession->AddLostConnection(*pMachineId, iAddress, iPort);
    // RemoveClient also frees the id this pointer refers to, so the peer must let go of it first.
    event.peer->data = nullptr;
    RemoveClient(pMachineId);
    Log(__LINE__) << "Client Dissconnneced" << std::endl;
}

// Admits a peer: it learns its id first, then is registered with the transport and the session,
// then receives the game state, and only then are listeners told.
void CMetaServerHost::AssignMachineId(ENetEvent& event)
{
    CSession* pSession = GetSession();
    const std::uint32_t iAddress = event.peer->address.host;
    const std::uint16_t iPort = event.peer->address.port;
    const std::uint32_t iId = pSession->AllocateMachineId();
    const std::uint32_t iSlot = FindPeer(iAddress, iPort);
    SendHeader(_NET_MACHINE_ID_, iId, iSlot);
    Log(__LINE__) << "Assigning machine id " << iId << std::endl;
    AddClient(new CClientRecord(iId, iAddress, iPort));
    pSession->AddMachine(iId);
    // From here on the peer counts as admitted. The id is freed by RemoveClient on departure, or
    // by the destructor.
    event.peer->data = new std::uint32_t(iId);
    // Sends the id on its way before the game state is built.
    enet_host_flush(GetNetworkHost());
    SendGameState(iSlot);
    pSession->NotifyListeners(CSessionListener::_EVENT_CLIENT_CONNECTED_);
    enet_host_flush(GetNetworkHost());
    Log(__LINE__) << "New Client Connected" << std::endl;
}

void ExecuteLobbyCommands(CList<CIncomingCommand*>& aRecords)
{
    for (CIncomingCommand* pRecord : aRecords)
    {
        // Null means the bytes gave no command; the record is still deleted below.
        CCommand* pCommand = pRecord->ReadCommand();
        if (pCommand != nullptr)
        {
            if (pCommand->IsLobbyCommand() && pCommand->IsValid())
                pCommand->Execute();
            else
                Log(__LINE__) << "Lobby request " << pCommand->GetType() << " refused" << std::endl;
            delete pCommand;
        }
        delete pRecord;
    }
    // The records are gone by now, so the list must drop its dangling pointers.
    aRecords.Clear();
}
