// CGameClient: the transport of a machine that joins a multiplayer game. It connects to the
// host and gets a machine id, follows the host's tick, numbers the commands its session
// posts and sends them to the host (targeted ones at once, the others as one batch at the
// end of every update), and hands every command the host relays to its session in arrival
// order. It also probes hosts and looks for games on the local /24 subnet.
//
// Only the host peer is listened to while a game runs: any other peer that connects or
// sends is disconnected and its packets are dropped. Commands that arrive while the client
// synchronises wait in the early list, so they run after the game state is replayed. Once the
// connection is made, the host is lost only after the game's peer time-out (CNetTransport).
//
// The host probe is a polled step (StartHostProbe, then one ServiceHostProbe per update) with
// the limits of the blocking GetHostKind, which runs the same steps in a loop: up to 5 s for
// the answer, then up to 3 s for the goodbye. While it runs the probe owns the peer's events.
//
// The blocking loops (Connect, GetHostKind) and the probe's clock run on the clock, sleep and
// pump of GetWait, so a test can drive a host in the same process; SetWaitForNewClients gives
// every client made from then on a copy of a test's wait. Main thread only.
#pragma once

#include "foundation/list.h"
#include "foundation/string.h"
#include "session/gameinfo.h"
#include "session/netwait.h"
#include "session/nettransport.h"

#include <cstdint>
#include <vector>

struct _ENetPeer;

class CGameClient : public CNetTransport
{
public:
    static constexpr std::uint32_t _SERVICE_WAIT_ = 35;
    static constexpr std::uint32_t _PEER_COUNT_ = 255;

    struct SAddressRecord
    {
        std::uint32_t _iAddress;
        CString _sAddressText;
        std::int32_t _iStatus;  // -1 to probe, 0 answered, 1..2 listed status, 3 in the found games
    };

    // The host by name or dotted address; a name that does not resolve leaves the client
    // without a host address, and every attempt fails.
    CGameClient(CSession* pSession, const CString& sHostName, std::uint32_t iPort, std::uint32_t iPeerCount,
                std::uint32_t iInBandwidth, std::uint32_t iOutBandwidth);
    // The host by address; also the session's backup host address.
    CGameClient(CSession* pSession, std::uint32_t iHostAddress, std::uint32_t iPort, std::uint32_t iPeerCount,
                std::uint32_t iInBandwidth, std::uint32_t iOutBandwidth);
    ~CGameClient() override;

    void InitNetwork() override;
    // Blocks: up to 3 s for the connection, then up to 30 s for the state 4, 6, 9 or 10.
    bool Connect(bool bFlag, std::uint32_t iArgument) override;
    void Disconnect(std::uint32_t iTimeout) override;
    void Post(CCommand* pCommand) override;
    void Update(bool bFlag) override;
    void SendOrders() override;
    bool IsPastOwnOrders(std::uint16_t iTickstamp) override;
    std::uint32_t GetHostAddress() override;

    // Blocks up to 5 s (and 3 s for the goodbye): what the host reports of itself, 0 none.
    std::uint32_t GetHostKind() override;
    // The probe's first step: the connection to the host is opened; false when none could be.
    bool StartHostProbe();
    // One pass of the probe; true once it has ended (the kind is then GetProbedHostKind).
    bool ServiceHostProbe();
    bool IsProbingHost() const { return _iProbePhase != _PROBE_IDLE_; }
    std::uint32_t GetProbedHostKind() const { return _iProbeKind; }
    std::vector<CGameInfo> ScanSubnetForGames() override;
    void StartGameSearch() override;
    void StopGameSearch() override;
    // One step of the search; the games found so far.
    CList<CGameInfo>& FindLocalGames() override;
    bool IsSearching() override;

    CNetWait& GetWait() { return _Wait; }
    // Null: the real clock and sleep for the clients made from now on.
    static void SetWaitForNewClients(const CNetWait* pWait);
    // The subnet searched, up to and including its last '.'; empty takes this machine's.
    void SetSubnetPrefix(const CString& sPrefix) { _sSubnetPrefix = sPrefix; }
    CString GetSubnetPrefix() const;
    std::int32_t GetLastHostTick() const { return _iLastHostTick; }
    const std::vector<SAddressRecord>& GetAddressRecords() const { return _aAddressRecords; }

private:
    enum EProbePhase
    {
        _PROBE_IDLE_,
        _PROBE_ASKING_,     // waiting for the version and the kind
        _PROBE_LEAVING_     // waiting for the goodbye
    };

    void Create(std::uint32_t iInBandwidth, std::uint32_t iOutBandwidth);
    void HandleMessage(const std::uint8_t* pData, std::uint32_t iSize);
    void HandleCommand(const std::uint8_t* pData, std::uint32_t iSize);
    // Disconnects a peer that is not the host; true when it was one.
    bool RefuseStranger(_ENetPeer* pPeer);
    bool SendToHost(std::uint8_t iChannel, const void* pData, std::uint32_t iLength);
    void ResetAllPeers();
    SAddressRecord* FindRecord(std::uint32_t iAddress, bool bAdd);
    bool StateEndsWait() const;

    CString _sHostName;                     // empty when made from an address
    std::uint32_t _iHostAddress;            // where Connect goes
    bool _bHostAddressValid;                // the name resolved
    _ENetPeer* _pHostPeer;                  // of the last connection opened
    std::int32_t _iLastHostTick;            // of the last tick or tick reset
    CList<CCommand*> _aPendingOrders;       // owned; ordinary commands since the last batch
    bool _bOrdersSent;                      // false from a Post until the next batch
    std::int32_t _iLastSendTick;            // the tick of the last batch
    std::uint32_t _iCommandSequence;        // last identity given
    bool _bKicked;                          // a 16 named this machine in this update
    bool _bUpdateClockRunning;              // measuring the gap between updates
    double _fUpdateClockStart;              // when it started
    CNetWait _Wait;                         // clock, sleep and pump of the blocking loops
    std::vector<SAddressRecord> _aAddressRecords;   // the search's addresses
    CList<CGameInfo> _aFoundGames;          // in order of discovery
    bool _bSearching;
    std::uint32_t _iSearchIndex;            // next record to probe
    bool _bSearchClockRunning;
    double _fSearchClockStart;              // started at every probe
    CString _sSubnetPrefix;                 // injected; empty: this machine's subnet
    EProbePhase _iProbePhase;
    double _fProbeStart;                    // of the phase, on the wait's clock
    std::uint32_t _iProbeKind;              // the host's answer; 0 none
};
