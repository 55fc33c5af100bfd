/*
 * Runs a client's side of a network game over ENet: it connects to the host, sends local orders
 * and turns incoming packets into commands and session state. Update does the regular work: it
 * receives first, hands packets to HandleCommand or HandleMessage by channel, and then sends the
 * orders that Post has queued. The host probe and the local game search read events from the same
 * ENet host themselves, so Update gives way while either is under way. Connect watches the
 * session's state, which HandleMessage changes, to know when to stop waiting.
 */
#include "session/gameclient.h"

#include "foundation/binarylexer.h"
#include "foundation/bytebuffer.h"
#include "foundation/keywords.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentreader.h"
#include "foundation/stringholder.h"
#include "foundation/token.h"
#include "session/command.h"
#include "session/commandreader.h"
#include "session/hostname.h"
#include "session/netmessageheader.h"
#include "session/session.h"

#include <cstdint>
#include <enet/enet.h>
#include <iostream>
#include <ostream>

namespace
{
    const std::uint32_t SUBNET_SIZE = 254;

    CLogStream Log(const char* pFile, int iLine)
    {
        return CLogStream(pFile, iLine, _LOG_MESSAGING_DEBUG_);
    }

    // The version record of an application message: key "version" and its block.
    bool ReadVersion(const std::uint8_t* pData, std::uint32_t iSize, CStringHolder& version)
    {
        CByteBuffer buffer;
        buffer.Append(pData, iSize);
        CPersistentReader reader(new CBinaryLexer(new CMemoryFile(&buffer, false, CFile::_MODE_BINARY_)),
                                 CString("UNNAMED_SESSION"));
        if (!reader.ReadStatement() || reader.GetKey().GetKind() != _KEYWORD_VERSION_ ||
            !reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
            return false;
        reader.ReadObject(version);
        return reader.HasNoErrors();
    }

    // Handed out by reference so that SetWaitForNewClients can assign through it. Create copies
    // what it points to, so a change reaches just the clients built afterwards.
    const CNetWait*& WaitForNewClients()
    {
        static const CNetWait* s_pWait = nullptr;
        return s_pWait;
    }

    std::uintptr_t GamePosition(const ENetPeer* pPeer)
    {
        return reinterpret_cast<std::uintptr_t>(pPeer->data);
    }
}

// The name is resolved here for Connect. If that fails, _bHostAddressValid stays false: the object
// still gets its ENet host, but Connect dials nobody and returns false.
CGameClient::CGameClient(CSession* pSession, const CString& sHostName, std::uint32_t iPort, std::uint32_t,
                         std::uint32_t iInBandwidth, std::uint32_t iOutBandwidth)
    : CNetTransport(pSession, iPort), _sHostName(sHostName), _iHostAddress(0), _bHostAddressValid(false)
{
    ENetAddress address;
    if (enet_address_set_host(&address, sHostName.CStr()) == 0)
    {
        _iHostAddress = address.host;
        _bHostAddressValid = true;
    }
    else
    {
        Log(__FILE__, __LINE__) << "Host name " << sHostName << " does not resolve" << std::endl;
    }
    Create(iInBandwidth, iOutBandwidth);
}

CGameClient::CGameClient(CSession* pSession, std::uint32_t iHostAddress, std::uint32_t iPort, std::uint32_t,
                         std::uint32_t iInBandwidth, std::uint32_t iOutBandwidth)
    : CNetTransport(pSession, iPort), _iHostAddress(iHostAddress), _bHostAddressValid(true)
{
    // _sHostName stays empty in this constructor, and StartHostProbe then probes the session's
    // backup host address, so the address has to be stored there.
    if (pSession != nullptr)
        pSession->SetBackupHostAddress(iHostAddress);
    Create(iInBandwidth, iOutBandwidth);
}

// Both constructors end here, so members that their initialiser lists leave out get their first
// values in this method. A failed enet_host_create stores a null host, which the methods that use
// the host test for.
void CGameClient::Create(std::uint32_t iInBandwidth, std::uint32_t iOutBandwidth)
{
    _pHostPeer = nullptr;
    _iLastHostTick = 0;
    _bOrdersSent = true;
    _iLastSendTick = 0;
    _iCommandSequence = 0;
    _bKicked = false;
    _bUpdateClockRunning = false;
    _fUpdateClockStart = 0.0;
    _bSearching = false;
    _iSearchIndex = 0;
    _bSearchClockRunning = false;
    _fSearchClockStart = 0.0;
    _iProbePhase = _PROBE_IDLE_;
    _fProbeStart = 0.0;
    _iProbeKind = 0;
    if (const CNetWait* pWait = WaitForNewClients())
        _Wait = *pWait;
    SetServiceTimeout(_SERVICE_WAIT_);
    ENetHost* pHost = enet_host_create(nullptr, _PEER_COUNT_, _NET_CHANNEL_COUNT_, iInBandwidth, iOutBandwidth);
    if (pHost == nullptr)
        Log(__FILE__, __LINE__) << "Could not create the network host" << std::endl;
    SetNetworkHost(pHost);
}

CGameClient::~CGameClient()
{
    _aPendingOrders.DeleteAll();
}

void CGameClient::InitNetwork() {}

void CGameClient::SetWaitForNewClients(const CNetWait* pWait)
{
    WaitForNewClients() = pWait;
}

// Connect stops waiting on these states. CONNECTED is not among them: a machine id alone is not
// enough, the game state has to arrive too. BANNED and VERSION_MISMATCH are, so after a true
// result of Connect the caller must still read the session's state.
bool CGameClient::StateEndsWait() const
{
    const std::int32_t iState = GetSession()->GetState();
    return iState == CSession::_STATE_RUNNING_ || iState == CSession::_STATE_SYNCHRONISING_ ||
           iState == CSession::_STATE_BANNED_ || iState == CSession::_STATE_VERSION_MISMATCH_;
}

bool CGameClient::SendToHost(std::uint8_t iChannel, const void* pData, std::uint32_t iLength)
{
    // After enet_peer_reset the pointer still leads into ENet's peer array, but to a disconnected
    // slot, so the state is tested as well.
    if (_pHostPeer == nullptr || _pHostPeer->state != ENET_PEER_STATE_CONNECTED)
        return false;
    ENetPacket* pPacket = enet_packet_create(pData, iLength, ENET_PACKET_FLAG_RELIABLE);
    if (pPacket == nullptr)
        return false;
    if (enet_peer_send(_pHostPeer, iChannel, pPacket) != 0)
    {
        // A successful send passes the packet to ENet. After a failed one it must be destroyed
        // here, unless something queued still refers to it.
        if (pPacket->referenceCount == 0)
            enet_packet_destroy(pPacket);
        return false;
    }
    return true;
}

// True when the peer is not the host; the caller then skips the event but must still destroy a
// packet that came with it. While _pHostPeer is null, every peer counts as a stranger.
bool CGameClient::RefuseStranger(ENetPeer* pPeer)
{
    if (pPeer == _pHostPeer)
        return false;
    if (pPeer->state != ENET_PEER_STATE_DISCONNECTED && pPeer->state != ENET_PEER_STATE_ZOMBIE)
    {
        Log(__FILE__, __LINE__) << "Traffic from " << pPeer->address.host << " " << pPeer->address.port
                                << ", which is not the host: disconnected" << std::endl;
        enet_peer_disconnect(pPeer, 0);
    }
    return true;
}

// Blocks in two stages: up to 3 seconds for the ENet connection, then up to 30 for the host's
// answer to the request for a machine id. Packets that arrive in the first stage are destroyed
// unread.
bool CGameClient::Connect(bool, std::uint32_t)
{
    if (!_bUpdateClockRunning)
    {
        _bUpdateClockRunning = true;
        _fUpdateClockStart = _Wait.Now();
    }
    ENetHost* pHost = GetNetworkHost();
    bool bMade = false;
    int iResult = 0;
    if (pHost != nullptr && _bHostAddressValid)
    {
        ENetAddress address;
        address.host = _iHostAddress;
        address.port = GetPort();
        _pHostPeer = enet_host_connect(pHost, &address, _NET_CHANNEL_COUNT_, 0);
        enet_host_flush(pHost);
        const double fStart = _Wait.Now();
        while (_pHostPeer != nullptr && !bMade && _Wait.Now() - fStart < 3.0)
        {
            ENetEvent event;
            while ((iResult = enet_host_service(pHost, &event, GetServiceTimeout())) > 0)
            {
                if (event.type == ENET_EVENT_TYPE_RECEIVE)
                    enet_packet_destroy(event.packet);
                if (event.type == ENET_EVENT_TYPE_CONNECT && !RefuseStranger(event.peer))
                {
                    Log(__FILE__, __LINE__) << "Found server..." << std::endl;
                    bMade = true;
                }
                _Wait.Sleep(_SERVICE_WAIT_);
                if (bMade)
                    break;
            }
            if (bMade)
                break;
            enet_host_flush(pHost);
            _Wait.Sleep(_SERVICE_WAIT_);
        }
    }
    if (bMade)
    {
        SetGamePeerTimeout(_pHostPeer);
        // The difference of the pointers is the host peer's index in ENet's array, by which
        // SendHeader is told its target: the peer at peers[2] gives 2.
        SendHeader(_NET_CONNECT_REQUEST_, 0, static_cast<std::uint32_t>(_pHostPeer - pHost->peers));
        enet_host_flush(pHost);
        Log(__FILE__, __LINE__) << "Requesting machine id" << std::endl;
        const double fStart = _Wait.Now();
        while (!StateEndsWait() && _Wait.Now() - fStart < 30.0)
        {
            GetSession()->Update();
            _Wait.Sleep(30);
        }
        bMade = StateEndsWait();
    }
    if (iResult < 0)
        Log(__FILE__, __LINE__) << "Network service call failed" << std::endl;
    if (bMade)
    {
        Log(__FILE__, __LINE__) << "Connection Succeeded" << std::endl;
        return true;
    }
    Log(__FILE__, __LINE__) << "Connection Failed" << std::endl;
    if (pHost != nullptr)
    {
        enet_host_flush(pHost);
        if (_pHostPeer != nullptr)
        {
            enet_peer_disconnect(_pHostPeer, 0);
            enet_peer_reset(_pHostPeer);
        }
    }
    return false;
}

// iTimeout is in milliseconds and holds for each call of enet_host_service, not for the whole
// wait, so every event starts it afresh. The session goes to NOT_CONNECTED only when the
// disconnect event of the host peer comes in; otherwise the peer is reset and the session's state
// stays as it was.
void CGameClient::Disconnect(std::uint32_t iTimeout)
{
    ENetHost* pHost = GetNetworkHost();
    if (pHost == nullptr || _pHostPeer == nullptr)
        return;
    enet_host_flush(pHost);
    enet_peer_disconnect(_pHostPeer, 0);
    ENetEvent event;
    while (enet_host_service(pHost, &event, iTimeout) > 0)
    {
        if (event.type == ENET_EVENT_TYPE_RECEIVE)
        {
            enet_packet_destroy(event.packet);
        }
        else if (event.type == ENET_EVENT_TYPE_DISCONNECT && event.peer == _pHostPeer)
        {
            std::cout << "Disconnection succeeded." << std::endl;
            GetSession()->SetState(CSession::_STATE_NOT_CONNECTED_);
            return;
        }
    }
    enet_peer_reset(_pHostPeer);
}

// Takes ownership of the command. The counter is raised before use, so identities start at 1 and 0
// stays free for unnumbered commands. A targeted command is sent at once, without a tick stamp,
// and deleted whether or not the send worked; others wait for SendOrders.
void CGameClient::Post(CCommand* pCommand)
{
    if (pCommand == nullptr)
        return;
    Log(__FILE__, __LINE__) << "Posting command." << std::endl;
    pCommand->SetIdentity(++_iCommandSequence);
    if (!pCommand->IsTargetAsynchronous())
    {
        _aPendingOrders.AddTail(pCommand);
    }
    else
    {
        CByteBuffer buffer;
        WriteCommandPacket(*pCommand, buffer);
        if (!SendToHost(_NET_CHANNEL_COMMANDS_, buffer.GetData(), buffer.GetSize()))
            Log(__FILE__, __LINE__) << "Failed to post order!" << std::endl;
        delete pCommand;
    }
    _bOrdersSent = false;
}

// Sends each queued order as its own reliable packet, in the order of the posts, which ENet keeps
// within a channel. A failed send is logged and not repeated, since the list is emptied in either
// case.
void CGameClient::SendOrders()
{
    CSession* pSession = GetSession();
    if (!_aPendingOrders.IsEmpty())
        Log(__FILE__, __LINE__) << "Sending " << _aPendingOrders.GetCount() << " commands"
                                << " on tick " << pSession->GetCurrentTick() << std::endl;
    for (CCommand* pCommand : _aPendingOrders)
    {
        _bOrdersSent = true;
        _iLastSendTick = static_cast<std::int32_t>(pSession->GetCurrentTick());
        // The low 16 bits travel: tick 70000 is stamped as 4464.
        pCommand->SetTickstamp(static_cast<std::uint16_t>(pSession->GetCurrentTick() & 0xFFFF));
        CByteBuffer buffer;
        WriteCommandPacket(*pCommand, buffer);
        Log(__FILE__, __LINE__) << pSession->GetName() << " Sending packet size " << buffer.GetSize() << std::endl;
        if (!SendToHost(_NET_CHANNEL_COMMANDS_, buffer.GetData(), buffer.GetSize()))
            Log(__FILE__, __LINE__) << "Error while sending orders." << std::endl;
        if (GetNetworkHost() != nullptr)
            enet_host_flush(GetNetworkHost());
    }
    _aPendingOrders.DeleteAll();
}

bool CGameClient::IsPastOwnOrders(std::uint16_t iTickstamp)
{
    return _bOrdersSent && _iLastSendTick < static_cast<std::int32_t>(iTickstamp);
}

std::uint32_t CGameClient::GetHostAddress()
{
    return _iHostAddress;
}

void CGameClient::Update(bool)
{
    // FindLocalGames services the same ENet host during a search. An event taken here would be
    // lost to it, and the peers it has dialled would be disconnected by RefuseStranger.
    if (_bSearching)
        return;
    if (_iProbePhase != _PROBE_IDLE_)
    {
        ServiceHostProbe();
        return;
    }
    CSession* pSession = GetSession();
    if (_bUpdateClockRunning)
    {
        const double fGap = _Wait.Now() - _fUpdateClockStart;
        if (fGap > 1.0)
            Log(__FILE__, __LINE__) << "Long update! " << fGap << " since last update. " << std::endl;
        _bUpdateClockRunning = false;
    }
    if (ENetHost* pHost = GetNetworkHost())
    {
        ENetEvent event;
        int iResult = 0;
        // The state is tested before each event because HandleMessage can set BANNED inside this
        // loop; what the host sent after that is left unread.
        while (pSession->GetState() != CSession::_STATE_BANNED_ &&
               (iResult = enet_host_service(pHost, &event, GetServiceTimeout())) > 0)
        {
            if (RefuseStranger(event.peer))
            {
                if (event.type == ENET_EVENT_TYPE_RECEIVE)
                    enet_packet_destroy(event.packet);
                continue;
            }
            if (event.type == ENET_EVENT_TYPE_DISCONNECT)
            {
                Log(__FILE__, __LINE__) << "Server lost!" << std::endl;
                pSession->SetServerLost(true);
                event.peer->data = nullptr;
                return;
            }
            if (event.type == ENET_EVENT_TYPE_RECEIVE)
            {
                const std::uint32_t iSize = static_cast<std::uint32_t>(event.packet->dataLength);
                // The handlers get a pointer into the packet, which is destroyed right after they
                // return, so they must copy what they keep. Packets on other channels are dropped.
                if (event.channelID == _NET_CHANNEL_COMMANDS_)
                    HandleCommand(event.packet->data, iSize);
                else if (event.channelID == _NET_CHANNEL_MESSAGES_)
                    HandleMessage(event.packet->data, iSize);
                enet_packet_destroy(event.packet);
            }
        }
        if (iResult < 0)
            Log(__FILE__, __LINE__) << "Error while updating" << std::endl;
    }
    // Orders go out after the receive loop, so they are stamped with the tick that this round's
    // messages have just set.
    SendOrders();
    // HandleMessage just sets the flag. The kick is carried out here so that the events already
    // waiting are handled and the queued orders are sent before the connection is closed.
    if (_bKicked)
    {
        _bKicked = false;
        pSession->SetState(CSession::_STATE_KICKED_);
        if (_pHostPeer != nullptr)
            enet_peer_disconnect(_pHostPeer, 0);
        if (GetNetworkHost() != nullptr)
            enet_host_flush(GetNetworkHost());
    }
    _bUpdateClockRunning = true;
    _fUpdateClockStart = _Wait.Now();
}

// A command that was read ends in one of the session's lists or is deleted here. The state picks
// the list: in RUNNING it joins the received commands, while in CONNECTED and SYNCHRONISING the
// game state is not in place yet, so it is held as early. In other states it is dropped.
void CGameClient::HandleCommand(const std::uint8_t* pData, std::uint32_t iSize)
{
    CSession* pSession = GetSession();
    CCommand* pCommand = ReadCommandPacket(pData, iSize, pSession->GetName());
    if (pCommand == nullptr)
        return;
    switch (pSession->GetState())
    {
    case CSession::_STATE_RUNNING_:
        GetReceivedCommands().AddTail(pCommand);
        break;
    case CSession::_STATE_SYNCHRONISING_:
        Log(__FILE__, __LINE__) << "EARLY COMMAND RECEIVED" << std::endl;
        // After the game state, not before it: the synchronisation replays the state first
        // and then the early list.
        if (pCommand->IsTargetAsynchronous())
            GetEarlyTargetedCommands().AddTail(pCommand);
        else
            GetEarlyCommands().AddTail(pCommand);
        break;
    case CSession::_STATE_CONNECTED_:
        GetEarlyCommands().AddTail(pCommand);
        break;
    default:
        delete pCommand;
        break;
    }
}

// A message is an id with one value, for some ids followed by a payload, and the id decides what
// the value means. A packet whose header does not parse is ignored, as is an id without a case.
void CGameClient::HandleMessage(const std::uint8_t* pData, std::uint32_t iSize)
{
    CNetMessageHeader header;
    if (!header.Parse(pData, iSize))
        return;
    CSession* pSession = GetSession();
    const std::uint32_t iValue = header.GetValue();
    switch (header.GetId())
    {
    case _NET_MACHINE_ID_:
        pSession->SetMachineId(iValue);
        // With own id 3 the next one is 4, and a joining machine moves it on in the same way. From
        // the CONNECTED state on, HandleCommand keeps commands instead of deleting them.
        pSession->SetNextMachineId(iValue + 1);
        pSession->SetState(CSession::_STATE_CONNECTED_);
        Log(__FILE__, __LINE__) << "ASYNCHRONOUSLY_CONNECTED" << std::endl;
        break;
    case _NET_BACKUP_HOST_ADDRESS_:
        pSession->SetBackupHostAddress(iValue);
        break;
    case _NET_MACHINE_JOINED_:
        pSession->AddMachine(iValue);
        pSession->SetNextMachineId(iValue + 1);
        break;
    case _NET_MACHINE_LEFT_:
        pSession->RemoveMachine(iValue);
        break;
    case _NET_TICK_RESET_:
        _iLastHostTick = static_cast<std::int32_t>(iValue);
        pSession->SetCurrentTick(iValue);
        Log(__FILE__, __LINE__) << "Tick reset to " << iValue << std::endl;
        break;
    case _NET_TICK_:
        // A value that differs from the last one is taken as it is; an equal one means a step on
        // from where the session stands. With the last tick at 40, a message with 41 sets 41, and
        // a second one with 41 calls AdvanceTick instead. A tick reset records its value as well,
        // so a tick message that repeats it advances the session.
        if (static_cast<std::int32_t>(iValue) != _iLastHostTick)
        {
            pSession->SetCurrentTick(iValue);
            _iLastHostTick = static_cast<std::int32_t>(iValue);
        }
        else
        {
            pSession->AdvanceTick();
            _iLastHostTick = static_cast<std::int32_t>(pSession->GetCurrentTick());
        }
        break;
    case _NET_BACKUP_HOST_:
        if (iValue == pSession->GetMachineId())
            pSession->SetBackupHost(true);
        break;
    case _NET_REJOIN_REFUSED_:
        pSession->SetState(CSession::_STATE_REFUSED_);
        break;
    case _NET_GAME_STATE_:
    {
        Log(__FILE__, __LINE__) << "Reading Game State" << std::endl;
        CByteBuffer* pState = new CByteBuffer();
        pState->Append(CNetMessageHeader::GetPayload(pData), CNetMessageHeader::GetPayloadSize(iSize));
        pSession->SetSynchData(pState);
        // A version mismatch found earlier has to survive, or the join would go on with a host of
        // another version.
        if (pSession->GetState() != CSession::_STATE_VERSION_MISMATCH_)
            pSession->SetState(CSession::_STATE_SYNCHRONISING_);
        Log(__FILE__, __LINE__) << "WAITING FOR SYNCHCOMPLETE" << std::endl;
        break;
    }
    case _NET_MACHINE_KICKED_:
        if (iValue == pSession->GetMachineId())
            _bKicked = true;
        else
            pSession->RemoveMachine(iValue);
        break;
    case _NET_BANNED_:
        pSession->SetState(CSession::_STATE_BANNED_);
        break;
    case _NET_APPLICATION_:
    {
        Log(__FILE__, __LINE__) << "Application Message received" << std::endl;
        CByteBuffer* pMessage = new CByteBuffer();
        pMessage->Append(CNetMessageHeader::GetPayload(pData), CNetMessageHeader::GetPayloadSize(iSize));
        pSession->AddApplicationMessage(pMessage);
        break;
    }
    case _NET_CHECK_VERSION_:
    {
        // The version is not in this message but in the first application message received, so the
        // host has to send that one earlier. The state changes only for a record that reads
        // without error and differs from the session's own version.
        CList<CByteBuffer*>& aMessages = pSession->GetApplicationMessages();
        if (aMessages.IsEmpty())
            break;
        const CByteBuffer* pFirst = aMessages.GetHead()->GetValue();
        CStringHolder version;
        if (ReadVersion(pFirst->GetData(), pFirst->GetSize(), version) && version != pSession->GetVersionInfo())
        {
            pSession->SetState(CSession::_STATE_VERSION_MISMATCH_);
            pSession->SetHostVersionInfo(version);
        }
        break;
    }
    default:
        break;
    }
}

// ---- probing and the local game search ----

CString CGameClient::GetSubnetPrefix() const
{
    if (!_sSubnetPrefix.IsEmpty())
        return _sSubnetPrefix;
    const CString sAddress = GetLocalAddress();
    const std::string sText(sAddress.CStr());
    // The text is cut after its last dot, and the dot stays so that a number can be appended
    // directly: from a.b.c.d the part before d remains. A text without a dot gives an empty
    // prefix.
    const std::size_t iDot = sText.rfind('.');
    if (iDot == std::string::npos)
        return CString();
    return CString(sText.substr(0, iDot + 1).c_str());
}

// Drops all connections without waiting for their disconnect events. The user pointer is cleared
// on idle peers too, so that no old list position is read from a slot that ENet uses again.
void CGameClient::ResetAllPeers()
{
    ENetHost* pHost = GetNetworkHost();
    if (pHost == nullptr)
        return;
    for (std::size_t i = 0; i < pHost->peerCount; ++i)
    {
        ENetPeer& peer = pHost->peers[i];
        peer.data = nullptr;
        if (peer.state != ENET_PEER_STATE_DISCONNECTED)
        {
            enet_peer_disconnect(&peer, 0);
            enet_peer_reset(&peer);
        }
    }
    // The host peer is one of the slots just reset, so the pointer is dropped, and SendToHost
    // returns false until Connect or a probe sets it again.
    if (&pHost->peers[0] <= _pHostPeer && _pHostPeer < &pHost->peers[pHost->peerCount])
        _pHostPeer = nullptr;
    enet_host_flush(pHost);
}

// Blocks until the probe is over, about 8 seconds at worst: 5 for the answer and 3 for the
// goodbye. The result is 0 when the probe could not start or no kind arrived.
std::uint32_t CGameClient::GetHostKind()
{
    if (!StartHostProbe())
        return 0;
    while (!ServiceHostProbe())
        _Wait.Sleep(0);
    return _iProbeKind;
}

bool CGameClient::StartHostProbe()
{
    ENetHost* pHost = GetNetworkHost();
    CSession* pSession = GetSession();
    _iProbeKind = 0;
    _iProbePhase = _PROBE_IDLE_;
    if (pHost == nullptr)
        return false;
    ENetAddress address;
    address.port = GetPort();
    if (!_sHostName.IsEmpty())
    {
        if (enet_address_set_host(&address, _sHostName.CStr()) != 0)
            return false;
    }
    else
    {
        address.host = pSession->GetBackupHostAddress();
    }
    // The probe takes over _pHostPeer and closes that connection at its end, so Connect has to
    // dial again before orders can be sent.
    _pHostPeer = enet_host_connect(pHost, &address, _NET_CHANNEL_COUNT_, 0);
    if (_pHostPeer == nullptr)
        return false;
    _iProbePhase = _PROBE_ASKING_;
    _fProbeStart = _Wait.Now();
    return true;
}

// Does one step and returns true once the probe is over, or at once when none is under way. The
// phases run from asking, up to 5 seconds, to leaving, up to 3, and back to idle; _iProbeKind
// keeps the answer.
bool CGameClient::ServiceHostProbe()
{
    ENetHost* pHost = GetNetworkHost();
    CSession* pSession = GetSession();
    if (_iProbePhase == _PROBE_IDLE_ || pHost == nullptr)
    {
        _iProbePhase = _PROBE_IDLE_;
        return true;
    }
    if (_iProbePhase == _PROBE_ASKING_)
    {
        if (_Wait.Now() - _fProbeStart < 5.0)
        {
            ENetEvent event;
            while (enet_host_service(pHost, &event, 20) > 0)
            {
                if (event.peer != _pHostPeer)
                {
                    // Only the probed host is heard.
                    if (event.type == ENET_EVENT_TYPE_RECEIVE)
                        enet_packet_destroy(event.packet);
                    if (event.type == ENET_EVENT_TYPE_CONNECT)
                        enet_peer_disconnect(event.peer, 0);
                    continue;
                }
                if (event.type == ENET_EVENT_TYPE_CONNECT)
                {
                    SendHeader(_NET_VERSION_REQUEST_, 0, static_cast<std::uint32_t>(_pHostPeer - pHost->peers));
                }
                else if (event.type == ENET_EVENT_TYPE_RECEIVE)
                {
                    CNetMessageHeader header;
                    const std::uint32_t iSize = static_cast<std::uint32_t>(event.packet->dataLength);
                    if (event.channelID == _NET_CHANNEL_MESSAGES_ && header.Parse(event.packet->data, iSize))
                    {
                        // The version record is compared and can set a mismatch, but it does not
                        // end the asking phase; the host's kind does, once it is not 0.
                        if (header.GetId() == _NET_APPLICATION_)
                        {
                            Log(__FILE__, __LINE__) << "Version message received" << std::endl;
                            CStringHolder version;
                            if (ReadVersion(CNetMessageHeader::GetPayload(event.packet->data),
                                            CNetMessageHeader::GetPayloadSize(iSize), version) &&
                                version != pSession->GetVersionInfo())
                            {
                                pSession->SetState(CSession::_STATE_VERSION_MISMATCH_);
                                pSession->SetHostVersionInfo(version);
                                Log(__FILE__, __LINE__) << "Bad bad version" << std::endl;
                                Log(__FILE__, __LINE__) << version.BuildLetterCode() << std::endl;
                            }
                        }
                        else if (header.GetId() == _NET_HOST_KIND_)
                        {
                            _iProbeKind = header.GetValue();
                        }
                    }
                    enet_packet_destroy(event.packet);
                }
                Log(__FILE__, __LINE__) << "Type received " << _iProbeKind << std::endl;
            }
            // Tested after the waiting events have been handled, so a version record that came
            // along with the kind is still read. After 5 seconds the probe moves on without a
            // kind.
            if (_iProbeKind == 0)
                return false;
        }
        enet_host_flush(pHost);
        enet_peer_disconnect(_pHostPeer, 0);
        // Up to 3 s for the goodbye, on the wait's clock.
        _iProbePhase = _PROBE_LEAVING_;
        _fProbeStart = _Wait.Now();
        return false;
    }
    if (_Wait.Now() - _fProbeStart < 3.0)
    {
        ENetEvent event;
        int iResult = 0;
        while ((iResult = enet_host_service(pHost, &event, GetServiceTimeout())) > 0)
        {
            if (event.type == ENET_EVENT_TYPE_RECEIVE)
            {
                enet_packet_destroy(event.packet);
            }
            else if (event.type == ENET_EVENT_TYPE_DISCONNECT && event.peer == _pHostPeer)
            {
                _iProbePhase = _PROBE_IDLE_;
                return true;
            }
        }
        // A result of 0 means no event yet, so the next call looks again. An error or the end of
        // the 3 seconds leads to the reset, which ends the probe even if the host never replies.
        if (iResult >= 0)
            return false;
    }
    enet_peer_reset(_pHostPeer);
    _iProbePhase = _PROBE_IDLE_;
    return true;
}

// Adding a record may move the whole vector, so a pointer or reference to one holds only until the
// next addition. Null comes back just when the address is unknown and bAdd is false.
CGameClient::SAddressRecord* CGameClient::FindRecord(std::uint32_t iAddress, bool bAdd)
{
    for (SAddressRecord& record : _aAddressRecords)
    {
        if (record._iAddress == iAddress)
            return &record;
    }
    if (!bAdd)
        return nullptr;
    _aAddressRecords.push_back(SAddressRecord{iAddress, AddressToString(iAddress), -1});
    return &_aAddressRecords.back();
}

// A blocking sweep with its own list of addresses, which leaves the records of FindLocalGames
// alone. It dials an address, handles the events at hand and goes on to the next. The final
// ResetAllPeers also ends an open connection to a host.
std::vector<CGameInfo> CGameClient::ScanSubnetForGames()
{
    std::vector<CGameInfo> aResult;
    ENetHost* pHost = GetNetworkHost();
    if (pHost == nullptr)
        return aResult;
    const CString sPrefix = GetSubnetPrefix();
    std::vector<SAddressRecord> aProbed;
    std::int32_t iKind = 0;
    std::int32_t iStatus = 0;
    for (std::uint32_t i = 1; i <= SUBNET_SIZE; ++i)
    {
        const CString sText(std::string(sPrefix.CStr()) + std::to_string(i));
        ENetAddress address;
        address.host = StringToAddress(sText);
        address.port = GetPort();
        aProbed.push_back(SAddressRecord{address.host, sText, 0});
        enet_host_connect(pHost, &address, _NET_CHANNEL_COUNT_, 0);
        ENetEvent event;
        while (enet_host_service(pHost, &event, GetServiceTimeout()) > 0)
        {
            if (event.type == ENET_EVENT_TYPE_CONNECT)
            {
                Log(__FILE__, __LINE__) << "Found server..." << std::endl;
                SendHeader(_NET_GAME_INFO_REQUEST_, 0, FindPeer(event.peer->address.host, event.peer->address.port));
            }
            else if (event.type == ENET_EVENT_TYPE_DISCONNECT)
            {
                event.peer->data = nullptr;
            }
            else if (event.type == ENET_EVENT_TYPE_RECEIVE)
            {
                const std::uint32_t iSize = static_cast<std::uint32_t>(event.packet->dataLength);
                const std::uint8_t* pData = event.packet->data;
                CNetMessageHeader header;
                const bool bHeader = header.Parse(pData, iSize);
                if (event.channelID == _NET_CHANNEL_MESSAGES_)
                {
                    if (bHeader && header.GetId() == _NET_HOST_KIND_)
                    {
                        Log(__FILE__, __LINE__) << "Got gametype..." << std::endl;
                        iKind = static_cast<std::int32_t>(header.GetValue());
                    }
                    else if (bHeader && header.GetId() == _NET_GAME_STATUS_)
                    {
                        Log(__FILE__, __LINE__) << "Got gamestatus..." << std::endl;
                        iStatus = static_cast<std::int32_t>(header.GetValue());
                    }
                    else if (iStatus != 0)
                    {
                        // The name carries no id of its own: once a status has come, the next
                        // message that is neither kind nor status is taken whole as the name.
                        Log(__FILE__, __LINE__) << "Added game..." << std::endl;
                        const std::uint32_t iFrom = event.peer->address.host;
                        CString sFrom;
                        for (const SAddressRecord& record : aProbed)
                        {
                            if (record._iAddress == iFrom)
                                sFrom = record._sAddressText;
                        }
                        // The string is built with the packet's size because the bytes need not
                        // end in a zero; c_str then gives the text up to the first zero byte.
                        const CString sName(std::string(reinterpret_cast<const char*>(pData), iSize).c_str());
                        aResult.push_back(CGameInfo(GetSession()->GetName(), sFrom, GetPort(), sName, iFrom, iKind, 0,
                                                    iStatus, CStringHolder(), false));
                        iStatus = 0;
                    }
                }
                enet_packet_destroy(event.packet);
            }
        }
        _Wait.Sleep(0);
    }
    ResetAllPeers();
    return aResult;
}

// Lays out the work without dialling: 254 records with status -1. FindLocalGames then goes through
// one record per call, so a full pass takes 254 calls.
void CGameClient::StartGameSearch()
{
    _aAddressRecords.clear();
    _aFoundGames.Clear();
    _iSearchIndex = 0;
    _bSearching = true;
    const CString sPrefix = GetSubnetPrefix();
    for (std::uint32_t i = 1; i <= SUBNET_SIZE; ++i)
    {
        const CString sText(std::string(sPrefix.CStr()) + std::to_string(i));
        _aAddressRecords.push_back(SAddressRecord{StringToAddress(sText), sText, -1});
    }
}

// The games found stay listed until the next StartGameSearch. The host peer is reset with the
// others, so the client has to connect afterwards.
void CGameClient::StopGameSearch()
{
    _bSearching = false;
    _bSearchClockRunning = false;
    ResetAllPeers();
}

bool CGameClient::IsSearching()
{
    return _bSearching;
}

// Does a slice of the search per call: it dials at most one address, then handles the events at
// hand. The list returned is the member itself, which later calls change. A record's status shows
// how far its host has come: -1 to be dialled, 0 connected and asked, then the value the host
// sent, and 3 listed. A host that reports 1 goes through -1, 0, 1 and 3.
CList<CGameInfo>& CGameClient::FindLocalGames()
{
    ENetHost* pHost = GetNetworkHost();
    if (pHost == nullptr)
        return _aFoundGames;
    if (_iSearchIndex < _aAddressRecords.size())
    {
        SAddressRecord& record = _aAddressRecords[_iSearchIndex];
        if (record._iStatus < 0)
        {
            ENetAddress address;
            address.host = record._iAddress;
            address.port = GetPort();
            enet_host_connect(pHost, &address, _NET_CHANNEL_COUNT_, 0);
            _bSearchClockRunning = true;
            _fSearchClockStart = _Wait.Now();
        }
        ++_iSearchIndex;
    }
    else if (_bSearchClockRunning && _Wait.Now() - _fSearchClockStart > 5.0)
    {
        Log(__FILE__, __LINE__) << "Local games: Retry..." << std::endl;
        // After a whole pass and 5 seconds without a new dial, attempts still half open are
        // cancelled, which frees their peers for the next pass. Connected peers stay, since their
        // disconnect event is what takes a game off the list.
        for (std::size_t i = 0; i < pHost->peerCount; ++i)
        {
            ENetPeer& peer = pHost->peers[i];
            if (peer.state != ENET_PEER_STATE_CONNECTED && peer.state != ENET_PEER_STATE_DISCONNECTED)
            {
                enet_peer_disconnect(&peer, 0);
                enet_peer_reset(&peer);
            }
        }
        _iSearchIndex = 0;
    }
    if (!_bSearching)
        return _aFoundGames;
    std::int32_t iKind = 0;
    ENetEvent event;
    while (enet_host_service(pHost, &event, GetServiceTimeout()) > 0)
    {
        const std::uint32_t iFrom = event.peer->address.host;
        if (event.type == ENET_EVENT_TYPE_CONNECT)
        {
            Log(__FILE__, __LINE__) << "Local games: Found server..." << std::endl;
            SendHeader(_NET_GAME_INFO_REQUEST_, 0, FindPeer(iFrom, event.peer->address.port));
            FindRecord(iFrom, true)->_iStatus = 0;
        }
        else if (event.type == ENET_EVENT_TYPE_RECEIVE)
        {
            if (event.channelID == _NET_CHANNEL_MESSAGES_)
            {
                const std::uint32_t iSize = static_cast<std::uint32_t>(event.packet->dataLength);
                const std::uint8_t* pData = event.packet->data;
                CNetMessageHeader header;
                const bool bHeader = header.Parse(pData, iSize);
                SAddressRecord* pRecord = FindRecord(iFrom, true);
                if (bHeader && header.GetId() == _NET_HOST_KIND_)
                {
                    Log(__FILE__, __LINE__) << "Got gametype..." << std::endl;
                    iKind = static_cast<std::int32_t>(header.GetValue());
                }
                else if (bHeader && header.GetId() == _NET_GAME_STATUS_)
                {
                    Log(__FILE__, __LINE__) << "Got gamestatus..." << std::endl;
                    pRecord->_iStatus = static_cast<std::int32_t>(header.GetValue());
                }
                else if (pRecord->_iStatus == 1 || pRecord->_iStatus == 2)
                {
                    // A name counts while the status is 1 or 2; the 3 set below keeps a repeated
                    // name from being handled again.
                    Log(__FILE__, __LINE__) << "Added game..." << std::endl;
                    const CString sName(std::string(reinterpret_cast<const char*>(pData), iSize).c_str());
                    CGameInfo game(GetSession()->GetName(), pRecord->_sAddressText, GetPort(), sName, iFrom, iKind, 0,
                                   pRecord->_iStatus, CStringHolder(), false);
                    bool bKnown = false;
                    for (const CGameInfo& known : _aFoundGames)
                        bKnown = bKnown || known == game;
                    if (!bKnown)
                        _aFoundGames.AddTail(game);
                    // The position plus one, so that 0 stays "none".
                    event.peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(_aFoundGames.GetCount()));
                    pRecord->_iStatus = 3;
                }
            }
            enet_packet_destroy(event.packet);
        }
        else if (event.type == ENET_EVENT_TYPE_DISCONNECT)
        {
            const std::uintptr_t iPosition = GamePosition(event.peer);
            // The position is checked against the current length because removals shorten the
            // list. Position 1 is the head, and 3 takes two steps from it.
            if (iPosition != 0 && iPosition <= static_cast<std::uintptr_t>(_aFoundGames.GetCount()))
            {
                event.peer->data = nullptr;
                CList<CGameInfo>::CNode* pNode = _aFoundGames.GetHead();
                for (std::uintptr_t i = 1; i < iPosition; ++i)
                    pNode = pNode->GetNext();
                // The address is read from the node before the node is removed. Status -1 makes
                // the next pass dial that address again, so a game that returns can be found.
                if (SAddressRecord* pRecord = FindRecord(pNode->GetValue().GetAddress(), false))
                    pRecord->_iStatus = -1;
                _aFoundGames.Remove(pNode);
            }
        }
    }
    return _aFoundGames;
}
