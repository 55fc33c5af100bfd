// CGameHost: the transport of the machine that hosts a multiplayer game, and so the game's
// authority. It admits clients and numbers them, refuses banned addresses, answers probes,
// advances the tick once per update and sends it to the clients every 11th update, numbers
// every command of the game, executes it through its own session and relays it to every
// admitted client in that order. The first admitted client is the backup host.
//
// A client's command is taken only when the command says a client may send it
// (CCommand::MayClientSend) and the sender check, which the game installs to ask whether the
// sending machine leads the country the order is for, agrees; a targeted one only when its
// kind may be targeted (CCommand::MayClientTarget), since the host runs that one alone.
// Anything else is dropped, logged, and never relayed; the order's own test (CCommand::IsValid)
// is asked only of what the client may send at all. A machine's first refusals are logged one
// by one, later ones counted and summed up every _REFUSAL_SUMMARY_UPDATES_ updates and when the
// machine leaves, so that a flood of refused commands cannot fill the log; the reason a packet
// is no command (cut, unknown) goes the same way, and nothing else logs a word of it. So do a
// command that came twice, a message of no known kind and a repeated connection request; a
// peer not admitted has its unknown messages counted for its connection, summed up as well and
// when it is dropped or goes. A taken command is stamped with the host's tick before it runs
// and is relayed, so that what every machine counts from a command's stamp (a pause's
// countdown) is counted from when the host took it, not from when the sender says it sent it.
//
// A peer that has not been admitted hears only the answers to its probes (version, kind,
// game information, rejoin) and at most _PROBE_ANSWERS_ of them in _PROBE_WINDOW_UPDATES_
// updates: a browser asks once, and a flood is dropped unanswered. A connection that has not
// asked to join within _ADMISSION_TIMEOUT_ ms is dropped, and one address holds at most
// _HALF_OPEN_PER_ADDRESS_ such connections (a new one pushes out its oldest), so that peers
// that connect and never ask cannot keep the slots from a joiner. A second connection request
// of an admitted peer is ignored. Without a network host (the name did not resolve, the port
// was taken) every operation does nothing.
//
// The host counts its traffic in windows of _QUIET_MS_. After a burst (a window of
// _BUSY_EVENTS_ network events or more, or of _BUSY_BYTES_ over the wire, or in which a
// machine left), at the end of the first quiet window, it asks the allocator once how much
// freed memory it keeps and hands it back to the system when that is _KEPT_FREE_BYTES_ or
// more: a flood's packets are freed once taken, but their pages would stay resident. This
// changes nothing any machine computes.
//
// A kicked machine is told so and is neither heard nor sent to from then on. It is expected
// to leave by itself; one that is still connected after _KICK_GRACE_ updates is disconnected,
// and after twice that many its peer is reset and its departure handled here. An admitted
// machine that goes without a goodbye is lost after the game's peer time-out (CNetTransport).
//
// Main thread only; everything runs in Update and Post.
#pragma once

#include "foundation/countedlog.h"
#include "foundation/list.h"
#include "foundation/string.h"
#include "session/nettransport.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CByteBuffer;
class CClientRecord;
struct _ENetPeer;

class CGameHost : public CNetTransport
{
public:
    // Whether the machine may give this order (the game: does it lead the order's country).
    using FSenderCheck = bool (*)(const CCommand& command, std::uint32_t iMachineId);

    static constexpr std::int32_t _TICK_PERIOD_ = 10;
    // Updates a kicked machine has to leave by itself (about a second at the 15 ms service wait).
    static constexpr std::int32_t _KICK_GRACE_ = 64;
    // Updates between two summaries of the refusals counted and not logged (about 15 s).
    static constexpr std::int32_t _REFUSAL_SUMMARY_UPDATES_ = 1000;
    // Network events an update takes at most, and for no longer than the service time-out:
    // the rest of a flood waits for the next updates, and the tick goes out at its pace.
    static constexpr int _EVENTS_PER_UPDATE_ = 20000;
    // Probes one connection has answered in a window of updates (about a second at the 15 ms
    // service wait).
    static constexpr std::uint32_t _PROBE_ANSWERS_ = 4;
    static constexpr std::uint32_t _PROBE_WINDOW_UPDATES_ = 64;
    // How long (ms) a connection may stay without asking to join, and how many connections
    // that have not asked one address may hold.
    static constexpr std::uint32_t _ADMISSION_TIMEOUT_ = 10000;
    static constexpr std::uint32_t _HALF_OPEN_PER_ADDRESS_ = 4;
    // The milliseconds the admission time-out is counted in; the network library's by default.
    using FClock = std::uint32_t (*)();
    // The traffic window (ms), what makes a window part of a burst, and how much freed
    // memory is worth handing back.
    static constexpr std::uint32_t _BUSY_EVENTS_ = 256;
    static constexpr std::uint32_t _BUSY_BYTES_ = 1024 * 1024;
    static constexpr std::uint32_t _QUIET_MS_ = 250;
    static constexpr std::size_t _KEPT_FREE_BYTES_ = 8 * 1024 * 1024;
    // The allocator's freed memory: how much is kept, and handing it back (CFreedMemory's by
    // default).
    using FKeptMemory = std::size_t (*)();
    using FHandBack = void (*)();

    // "localhost" binds to any address, another name to the address it resolves to.
    CGameHost(CSession* pSession, const CString& sHostName, std::uint32_t iPort, std::uint32_t iPeerCount,
              std::uint32_t iInBandwidth, std::uint32_t iOutBandwidth);
    CGameHost(CSession* pSession, std::uint32_t iAddress, std::uint32_t iPort, std::uint32_t iPeerCount,
              std::uint32_t iInBandwidth, std::uint32_t iOutBandwidth);
    ~CGameHost() override;

    void InitNetwork() override;
    // True; the host is its own game.
    bool Connect(bool bFlag, std::uint32_t iArgument) override;
    // Asks every peer to disconnect, waits up to the time-out (ms) for the goodbyes to go
    // out, then resets whatever peer is left.
    void Disconnect(std::uint32_t iTimeout) override;
    void Post(CCommand* pCommand) override;
    void Update(bool bFlag) override;
    CList<CCommand*>& GetReceivedCommands() override;
    std::uint32_t GetHostKind() override;
    // Tells every admitted machine, takes the machine out of the session's list and stops
    // hearing it at once.
    void KickMachine(std::uint32_t iMachineId) override;
    std::uint32_t GetMachineAddress(std::uint32_t iMachineId) override;
    std::uint16_t GetMachinePort(std::uint32_t iMachineId) override;
    std::uint32_t GetHostAddress() override;
    // The own orders to every admitted client.
    void SendOrders() override;

    void AcceptClient(_ENetEvent& event);
    void SetBackupHost(std::uint32_t iMachineId, std::uint32_t iAddress);

    std::uint16_t GetBackupHost() const { return _iBackupHost; }
    std::uint32_t GetCommandSequence() const { return _iCommandSequence; }
    // Program-wide; null accepts every sender.
    static void SetSenderCheck(FSenderCheck pCheck);
    // Program-wide; null is the network library's clock.
    static void SetClock(FClock pClock);
    // Program-wide; null is the C library's allocator.
    static void SetFreedMemory(FKeptMemory pKept, FHandBack pHandBack);

private:
    struct SKick
    {
        std::uint32_t _iMachineId;
        std::int32_t _iUpdates;                 // since the kick
    };
    // What the host watches of the connection in one peer slot.
    struct SConnection
    {
        std::uint32_t _iConnectId = 0;          // the library's id of the connection watched
        std::uint32_t _iSince = 0;              // the clock when it connected
        std::uint32_t _iProbeWindow = 0;        // the update its probe window began
        std::uint32_t _iProbeAnswers = 0;       // answered in that window
        bool _bProbesDropped = false;           // the log was told once
        CCountedLog _refusals;                  // its messages refused before it was admitted
    };

    void Create(std::uint32_t iAddress, std::uint32_t iPort, std::uint32_t iPeerCount, std::uint32_t iInBandwidth,
                std::uint32_t iOutBandwidth);
    void HandleMessage(_ENetEvent& event);
    // The answer to a type request, and the end of the answer to a version request.
    void SendKind(_ENetPeer& peer);
    void HandleCommand(_ENetEvent& event);
    // Counts a refusal of the machine's command: true when it is to be logged.
    bool Refuse(CClientRecord& record);
    // Counts a refused message (one of no known kind, a repeated connection request) as the
    // machine's refusal, or, from a peer not admitted, as its connection's: true when it is to
    // be logged.
    bool RefuseMessage(_ENetPeer& peer);
    // Logs how many refused messages of the slot's connection before its admission went
    // unlogged since the last summary.
    void SummariseConnection(std::uint32_t iSlot, const _ENetPeer& peer);
    // Logs how many refusals of the machine went unlogged since the last summary.
    void SummariseRefusals(CClientRecord& record);
    // Every machine's summary, once every _REFUSAL_SUMMARY_UPDATES_ updates.
    void SummariseRefusalsNow();
    // The bookkeeping of a machine that left (or was dropped): the machine lists, the backup
    // host, the announcement and the client record. Nothing for a peer never admitted.
    void Depart(_ENetPeer* pPeer);
    // Connected, admitted and not kicked: the peers the game's messages go to.
    bool IsAdmitted(const _ENetPeer& peer) const;
    bool IsKicked(std::uint32_t iMachineId) const;
    _ENetPeer* PeerOfMachine(std::uint32_t iMachineId) const;
    // Once per update: disconnects, then drops, the kicked machines that have not left.
    void EndKicks();
    // One packet on the channel to every connected peer that was admitted.
    void SendToAdmitted(const void* pData, std::uint32_t iLength, std::uint8_t iChannel);
    void SendHeaderToAdmitted(std::uint32_t iId, std::uint32_t iValue);
    std::uint32_t SlotOf(const _ENetPeer* pPeer) const;
    void ReleasePeerData(_ENetPeer* pPeer);
    // The watch of the peer's connection, begun anew for a new connection in the slot.
    SConnection& Watch(_ENetPeer* pPeer);
    // A new connection: watched, and the oldest of its address's connections that have not
    // asked to join dropped while there are too many.
    void OnConnected(_ENetPeer* pPeer);
    // Once per update: drops the connections that have not asked to join in time.
    void DropUnaskedConnections();
    void DropUnasked(_ENetPeer* pPeer, const char* pWhy);
    // Whether a probe of the peer is answered now; counts it.
    bool MayAnswerProbe(_ENetPeer* pPeer);
    // Once per update, with the network events it took: counts the traffic window, and at the
    // first quiet window after a burst lets the freed memory go back.
    void WatchMemory(int iEventsTaken);

    std::uint16_t _iBackupHost;                 // machine id of the backup host; 0 none yet
    std::uint32_t _iCommandSequence;            // last identity given by this host
    std::int32_t _iTickCounter;                 // 0 .. period, once per update
    std::int32_t _iTickPeriod;                  // 10: the tick goes out every 11th update
    CList<CCommand*> _aOwnPending;              // owned clones of own orders not yet executed
    CList<CByteBuffer*> _aOwnOrders;            // owned: those orders serialised, to send
    std::vector<SKick> _aKicked;                // kicked machines still connected
    bool _bClientDeparted;                      // in this update
    std::int32_t _iUpdatesSinceSummary;         // of the refusals
    std::uint32_t _iUpdates;                    // since the host was made
    std::vector<SConnection> _aConnections;     // by peer slot
    std::uint32_t _iWireBytes = 0;              // the network host's bytes sent and received, at the last update
    std::uint32_t _iWindowStart = 0;            // the clock when the traffic window began
    std::uint32_t _iWindowEvents = 0;           // network events taken in the window
    std::uint32_t _iWindowBytes = 0;            // bytes sent and received in the window
    bool _bWindowDeparture = false;             // a machine left in the window
    bool _bBurstSeen = false;                   // a burst since the allocator was last asked
};
