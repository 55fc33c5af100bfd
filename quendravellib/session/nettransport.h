// CNetTransport: the transport that a session owns and drives once per frame: the session
// hands it every command to send (Post), lets it work (Update), then executes what
// GetReceivedCommands holds, in that order. The game host, the game client, the lobby
// listener and the socket-less transports derive from it.
//
// The base holds what they share: the network host (ENet, two reliable channels; created by
// the derived constructor, destroyed here), the command and message lists, the client table
// (511 chains by machine id, newest first), the sending of messages, game states and order
// batches, and inert defaults for what only some transports do.
//
// Wire rules (see netmessageheader.h): channel 1 carries the 8-byte header and a payload,
// channel 0 one bare command per packet; everything is sent reliable. SendMessage sends to
// one peer slot only: a slot the network host does not have, the "no peer" answer of
// FindPeer included, sends nothing and is logged, so a reply whose peer was not found never
// goes to everybody. Sending to every connected peer is BroadcastMessage.
//
// The network library is started by the first transport of the process and stopped at exit.
// Main thread only; nothing is locked. Log lines go to "Messaging debug".
#pragma once

#include "foundation/list.h"
#include "session/gameinfo.h"

#include <cstdint>
#include <vector>

class CByteBuffer;
class CClientRecord;
class CCommand;
class CIncomingCommand;
class CSession;
struct _ENetEvent;
struct _ENetHost;
struct _ENetPeer;

class CNetTransport
{
public:
    // FindPeer's answer when no slot matches.
    static constexpr std::uint32_t _NO_PEER_ = 0xFFFFFFFFu;
    static constexpr std::uint32_t _CLIENT_BUCKETS_ = 511;
    static constexpr std::uint32_t _DEFAULT_SERVICE_WAIT_ = 15;
    // How long (ms) a game's peer may leave reliable data unacknowledged before its link
    // counts as lost. A machine serves no peer while it works between two updates (a game
    // read again or set up, a save, a long frame on a slow or busy machine), and the network
    // library's own minimum of 5 s dropped its peers meanwhile. A machine that has gone
    // without a goodbye is found after the minimum once the library has used up its
    // retries, and at the latest at its first retry due after the maximum.
    static constexpr std::uint32_t _PEER_TIMEOUT_MINIMUM_ = 15000;
    static constexpr std::uint32_t _PEER_TIMEOUT_MAXIMUM_ = 20000;

    CNetTransport(CSession* pSession, std::uint32_t iPort);
    virtual ~CNetTransport();
    CNetTransport(const CNetTransport&) = delete;
    CNetTransport& operator=(const CNetTransport&) = delete;

    // Starts the network library once per process.
    virtual void InitNetwork();
    // True when connected; the base is never connected.
    virtual bool Connect(bool bFlag, std::uint32_t iArgument);
    virtual void Disconnect(std::uint32_t iTimeout);
    // One channel-1 packet of the bytes to one peer slot; false when nothing was sent (no
    // network host, no such slot, or the library refused, which is logged).
    virtual bool SendMessage(const void* pData, std::uint32_t iLength, std::uint32_t iPeerSlot, bool bReliable);
    // Takes ownership of the command.
    virtual void Post(CCommand* pCommand) = 0;
    // Once per session update; the session always passes false.
    virtual void Update(bool bFlag) = 0;
    // The commands due on this machine now, in execution order.
    virtual CList<CCommand*>& GetReceivedCommands();
    // 3 game host and local host, 4 lobby listener, 5 queued transport.
    virtual std::uint32_t GetHostKind() = 0;
    virtual std::vector<CGameInfo> ScanSubnetForGames();
    virtual void StartGameSearch();
    virtual void StopGameSearch();
    virtual CList<CGameInfo>& FindLocalGames();
    virtual bool IsSearching();
    // Deletes every command still in the received list and empties it.
    virtual void DeleteReceivedCommands();
    virtual void KickMachine(std::uint32_t iMachineId);
    // The client record's address, 0xFFFFFFFF without a record.
    virtual std::uint32_t GetMachineAddress(std::uint32_t iMachineId);
    // The client record's port, 0xFFFF without a record.
    virtual std::uint16_t GetMachinePort(std::uint32_t iMachineId);
    virtual CList<CCommand*>& GetEarlyCommands();
    virtual CList<CCommand*>& GetEarlyTargetedCommands();
    virtual bool IsPastOwnOrders(std::uint16_t iTickstamp);
    virtual std::uint32_t GetHostAddress();
    // The port's low 16 bits.
    virtual std::uint16_t GetPort();
    // Clears the event peer's user value; logs "CONNECTION DETECTED".
    virtual void OnConnectionDetected(_ENetEvent& event);
    virtual void ReservedA(std::uint32_t iValue);
    virtual void ReservedB(std::uint32_t iValue);
    // Message 15 with the session's lobby-command list to one peer slot.
    virtual void SendGameState(std::uint32_t iPeerSlot);
    // Every outgoing order buffer to every connected peer on channel 0, then none is left.
    virtual void SendOrders();

    // One channel-1 packet to every connected peer; false without a network host.
    bool BroadcastMessage(const void* pData, std::uint32_t iLength, bool bReliable);
    // The header alone, to one peer slot.
    bool SendHeader(std::uint32_t iId, std::uint32_t iValue, std::uint32_t iPeerSlot);
    // The first slot, whatever its state, with the address and port; _NO_PEER_ when none.
    std::uint32_t FindPeer(std::uint32_t iAddress, std::uint16_t iPort) const;
    // The same among the connected peers only.
    std::uint32_t FindConnectedPeer(std::uint32_t iAddress, std::uint16_t iPort) const;
    // Message 18 with the payload to one peer slot; takes ownership of the payload.
    void SendAppInitMessage(CByteBuffer* pPayload, std::uint32_t iPeerSlot);
    // The received lobby commands in order; none is left.
    CList<CIncomingCommand*> TakeLobbyCommands();
    void SetServiceTimeout(std::uint32_t iMilliseconds);
    // A connected peer has sends queued behind a full window, or more than iBytes of reliable
    // data sent and not yet acknowledged.
    bool HasPeerBehind(std::uint32_t iBytes) const;

    // The client table. AddClient takes ownership of the record (newest first in its chain).
    void AddClient(CClientRecord* pRecord);
    CClientRecord* FindClient(std::uint32_t iMachineId) const;
    // Removes and frees the record of the machine id the holder points to, then the holder.
    void RemoveClient(std::uint32_t* pMachineIdHolder);
    std::uint32_t GetClientCount() const { return _iClientCount; }

    void SetSession(CSession* pSession) { _pSession = pSession; }
    CSession* GetSession() const { return _pSession; }
    _ENetHost* GetNetworkHost() const { return _pNetworkHost; }
    std::uint32_t GetServiceTimeout() const { return _iServiceWait; }
    CList<CIncomingCommand*>& GetReceivedLobbyCommands() { return _aLobbyCommands; }
    // Takes ownership of a serialised command for the next SendOrders.
    void AddOutgoingOrder(CByteBuffer* pBuffer);
    int GetOutgoingOrderCount() const { return _aOutgoingOrders.GetCount(); }

    // Starts the network library if no transport did yet.
    static void StartNetworkLibrary();
    // The game's time-outs above on one peer (the library's retry limit stays).
    static void SetGamePeerTimeout(_ENetPeer* pPeer);

protected:
    // Takes ownership of the host that the derived constructor created.
    void SetNetworkHost(_ENetHost* pHost) { _pNetworkHost = pHost; }

private:
    struct SClientNode
    {
        CClientRecord* _pRecord;    // owned
        SClientNode* _pNext;        // towards older entries
    };

    bool SendPacket(const void* pData, std::uint32_t iLength, std::uint32_t iPeerSlot, std::uint8_t iChannel,
                    bool bReliable, const char* pFailure);

    CList<CGameInfo> _aGames;                       // found games; empty in the base
    std::uint32_t _iPort;                           // listened on or connected to
    _ENetHost* _pNetworkHost;                       // owned; null for socket-less transports
    CSession* _pSession;                            // the owner, not owned
    std::uint32_t _iServiceWait;                    // ms one service call may wait
    CList<CCommand*> _aEarlyCommands;               // owned: after the machine id, before the state
    CList<CCommand*> _aEarlyTargetedCommands;       // owned: targeted ones while synchronising
    CList<CIncomingCommand*> _aLobbyCommands;       // owned: lobby requests received
    CList<CByteBuffer*> _aOutgoingOrders;           // owned: serialised commands to send
    CList<CCommand*> _aReceivedCommands;            // owned: handed to the session in order
    SClientNode* _apClients[_CLIENT_BUCKETS_] = {}; // client table chains by machine id
    std::uint32_t _iClientCount;                    // records in the table
};
