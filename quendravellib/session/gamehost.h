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
// machine leaves, so that a flood of refused commands cannot fill the log. Nothing goes to a
// peer that has not been admitted (probes included), and a second connection request of an
// admitted peer is ignored. Without a network host (the name did not resolve, the port was taken) every
// operation does nothing.
//
// A kicked machine is told so and is neither heard nor sent to from then on. It is expected
// to leave by itself; one that is still connected after _KICK_GRACE_ updates is disconnected,
// and after twice that many its peer is reset and its departure handled here. An admitted
// machine that goes without a goodbye is lost after the game's peer time-out (CNetTransport).
//
// Main thread only; everything runs in Update and Post.
#pragma once

#include "foundation/list.h"
#include "foundation/string.h"
#include "session/nettransport.h"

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

private:
    struct SKick
    {
        std::uint32_t _iMachineId;
        std::int32_t _iUpdates;                 // since the kick
    };

    void Create(std::uint32_t iAddress, std::uint32_t iPort, std::uint32_t iPeerCount, std::uint32_t iInBandwidth,
                std::uint32_t iOutBandwidth);
    void HandleMessage(_ENetEvent& event);
    void HandleCommand(_ENetEvent& event);
    // Counts a refusal of the machine's command: true when it is to be logged.
    bool Refuse(CClientRecord& record);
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

    std::uint16_t _iBackupHost;                 // machine id of the backup host; 0 none yet
    std::uint32_t _iCommandSequence;            // last identity given by this host
    std::int32_t _iTickCounter;                 // 0 .. period, once per update
    std::int32_t _iTickPeriod;                  // 10: the tick goes out every 11th update
    CList<CCommand*> _aOwnPending;              // owned clones of own orders not yet executed
    CList<CByteBuffer*> _aOwnOrders;            // owned: those orders serialised, to send
    std::vector<SKick> _aKicked;                // kicked machines still connected
    bool _bClientDeparted;                      // in this update
    std::int32_t _iUpdatesSinceSummary;         // of the refusals
};
