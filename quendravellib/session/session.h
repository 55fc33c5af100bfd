// CSession: one participation of this program in a game or in the lobby service, and the one
// place through which commands enter and leave a game. Code that wants something to happen
// posts a command (PostCommand); once per frame Update lets the transport move commands in
// and out and then executes, in the transport's order, every command it hands over.
//
// Modes: 0 client, 1 host, 2 local (single player), 3 lobby listener (and any other value).
// Mode 2 makes the local host; the other modes make the transport that a transport library
// has installed with SetTransportCreator. Without one the session has no transport: posted
// commands are deleted unexecuted and the pass-through operations answer as the base
// transport would.
//
// Guards: a command whose non-zero identity is among the last 100 executed is skipped
// ("Command double! Skipping."); a command whose IsValid is false when its turn comes is
// skipped; Update and RequestSynch reached from inside an Execute do nothing but update the
// transport. Posting never executes, so a command posted from an Execute runs on a later
// update. Executed lobby commands are kept (as clones named after the session) so that a
// joining machine can replay them, only as many as a joiner needs (CKeptLobbyCommands); a
// client, whom no machine joins, keeps only the list it replayed as it joined, so that a
// long-lived lobby client's memory stays bounded.
//
// States: 0 not connected, 4 running, 5 connected, 6 synchronising, 7 refused, 8 kicked,
// 9 banned, 10 version mismatch. Main thread only.
#pragma once

#include "foundation/list.h"
#include "foundation/string.h"
#include "foundation/stringholder.h"
#include "session/gameinfo.h"
#include "session/keptlobbycommands.h"
#include "session/sessionbase.h"

#include <cstdint>
#include <vector>

class CByteBuffer;
class CCommand;
class CIdObject;
class CIncomingCommand;
class CNetTransport;
class CSessionAttachment;

class CSession : public CSessionBase
{
public:
    enum EMode : std::int32_t
    {
        _MODE_CLIENT_ = 0,
        _MODE_HOST_ = 1,
        _MODE_LOCAL_ = 2,
        _MODE_LOBBY_LISTENER_ = 3
    };

    enum EState : std::int32_t
    {
        _STATE_NOT_CONNECTED_ = 0,
        _STATE_RUNNING_ = 4,
        _STATE_CONNECTED_ = 5,
        _STATE_SYNCHRONISING_ = 6,
        _STATE_REFUSED_ = 7,
        _STATE_KICKED_ = 8,
        _STATE_BANNED_ = 9,
        _STATE_VERSION_MISMATCH_ = 10
    };

    struct SLostConnection
    {
        std::uint32_t _iMachineId;
        std::uint32_t _iAddress;
        std::uint32_t _iPort;
    };

    // Makes the transport of a network mode: (session, address text, port, peer limit,
    // incoming and outgoing bandwidth in bytes per second, 0 for no limit).
    using FTransportCreator = CNetTransport* (*)(CSession& session, const CString& sAddress, std::uint32_t iPort,
                                                 std::uint32_t iPeerLimit, std::uint32_t iInBandwidth,
                                                 std::uint32_t iOutBandwidth);

    static constexpr int _HISTORY_LIMIT_ = 100;

    CSession(const CString& sName, const CString& sAddress, std::int32_t iMode, std::uint32_t iPort,
             std::uint32_t iPeerLimit, std::uint32_t iInBandwidth, std::uint32_t iOutBandwidth,
             const CStringHolder& version);
    // Mode, name, port and version from the description, which the session keeps a copy of.
    explicit CSession(const CGameInfo& gameInfo);
    ~CSession() override;

    // The transport of modes 0, 1 and 3 (null removes it).
    static void SetTransportCreator(std::int32_t iMode, FTransportCreator pCreator);

    // Hands the command to the transport, which owns it from then on.
    void PostCommand(CCommand* pCommand);
    // The frame's work; false in the refused state.
    bool Update();
    // Replays the received game state on a synchronising client and enters the running state.
    void RequestSynch();

    std::int32_t GetState() const { return _iState; }
    // Stores the state, then reports 0 on entering 4, 8 on entering 6, 9 whenever 8 is set.
    void SetState(std::int32_t iState);
    // Event 11 after the loss of the host was reported.
    void OnHostLost();

    std::uint32_t GetMachineId() const { return _iMachineId; }
    // Stores the id; logs "Machine id <id> assigned" every time.
    void SetMachineId(std::uint32_t iId);
    // The next machine id, then one more.
    std::uint32_t AllocateMachineId();
    std::uint32_t GetNextMachineId() const { return _iNextMachineId; }
    void SetNextMachineId(std::uint32_t iId) { _iNextMachineId = iId; }
    void AddMachine(std::uint32_t iId);
    // Every entry of the id leaves the machine list for the lost-machine list; the first
    // other id met, or 0.
    std::uint32_t RemoveMachine(std::uint32_t iId);
    const CList<std::uint32_t>& GetMachines() const { return _aMachines; }
    // The lost machines, oldest first; the list is left empty.
    CList<std::uint32_t> TakeLostMachines();
    void AddLostConnection(std::uint32_t iMachineId, std::uint32_t iAddress, std::uint32_t iPort);
    // The first entry of the machine, erased; {id, 0, 0} and no change without one.
    SLostConnection TakeLostConnection(std::uint32_t iMachineId);

    void KickMachine(std::uint32_t iId);
    // Bans the machine's address when the transport knows it.
    void BanMachine(std::uint32_t iId);
    bool IsBanned(std::uint32_t iAddress) const;

    CGameInfo& GetGameInfo() { return _GameInfo; }
    const CStringHolder& GetVersionInfo() const { return _Version; }
    void SetVersionInfo(const CStringHolder& version) { _Version = version; }
    const CStringHolder& GetHostVersionInfo() const { return _HostVersion; }
    void SetHostVersionInfo(const CStringHolder& version) { _HostVersion = version; }
    void SetBackupHostAddress(std::uint32_t iAddress) { _iBackupHostAddress = iAddress; }
    std::uint32_t GetBackupHostAddress() const { return _iBackupHostAddress; }
    void SetBackupHost(bool bValue) { _bBackupHost = bValue; }
    bool IsBackupHost() const { return _bBackupHost; }
    CList<CByteBuffer*>& GetApplicationMessages() { return _aApplicationMessages; }
    // Takes ownership; appends, then tells the listeners.
    void AddApplicationMessage(CByteBuffer* pMessage);
    // Deletes the previous attachment and keeps the new one (owned).
    void SetAttachment(CSessionAttachment* pAttachment);
    CSessionAttachment* GetAttachment() const { return _pAttachment; }

    // Passed through to the transport.
    bool Connect(std::uint32_t iArgument);
    void Disconnect(std::uint32_t iArgument);
    std::uint32_t GetHostKind();
    void StartGameSearch(std::int32_t iGameType);
    void StopGameSearch();
    bool IsSearching();
    std::uint32_t GetHostAddress();
    std::uint16_t GetPort();
    std::uint32_t GetMachineAddress(std::uint32_t iId);
    std::uint16_t GetMachinePort(std::uint32_t iId);
    CList<CIncomingCommand*> TakeLobbyCommands();
    bool HasLobbyCommands();
    // Copies of the found games of the searched type, in the transport's order.
    CList<CGameInfo> FindGames();

    bool HasAuthority() const { return _bAuthority; }
    // EMode: how the session was made.
    std::int32_t GetMode() const { return _iMode; }
    bool IsExecuting() const { return _bExecuting; }
    const CString& GetName() const { return _sName; }
    std::uint32_t GetCurrentTick() const { return _iCurrentTick; }
    void SetCurrentTick(std::uint32_t iTick) { _iCurrentTick = iTick; }
    void AdvanceTick() { ++_iCurrentTick; }
    CNetTransport* GetTransport() const { return _pTransport; }
    CList<CCommand*>& GetLobbyCommands() { return _aLobbyCommands; }
    const CList<std::uint32_t>& GetExecutedIdentities() const { return _aExecutedIdentities; }
    // Takes ownership of the game state a client received.
    void SetSynchData(CByteBuffer* pData);
    const CByteBuffer* GetSynchData() const { return _pSynchData; }
    void SetServerLost(bool bValue) { _bServerLost = bValue; }
    bool IsServerLost() const { return _bServerLost; }
    std::int32_t GetSearchedGameType() const { return _iSearchedGameType; }

private:
    void Create(const CString& sAddress, std::int32_t iMode, std::uint32_t iPort, std::uint32_t iPeerLimit,
                std::uint32_t iInBandwidth, std::uint32_t iOutBandwidth);
    void Init(std::int32_t iMode);
    // The double and validity tests; true when the command may run.
    bool PassesGuards(CCommand& command);
    void ExecuteOne(CCommand& command);
    void RecordIdentity(std::uint32_t iIdentity);
    void ExecuteEarlyTargeted();
    void HandleServerLost();
    void UpdateTransport();

    CNetTransport* _pTransport;                     // owned; null when no creator was installed
    std::int32_t _iState;                           // EState
    std::uint32_t _iCurrentTick;                    // this machine's tick
    bool _bExecuting;                               // only while an Execute runs
    CList<std::uint32_t> _aExecutedIdentities;      // oldest first, at most the limit
    std::int32_t _iHistoryLimit;                    // 100
    CList<CCommand*> _aWorkList;                    // owned for one update
    CList<CCommand*> _aLobbyCommands;               // owned clones of executed lobby commands
    CKeptLobbyCommands _KeptLobbyCommands;          // what goes into that list
    CByteBuffer* _pSynchData;                       // owned; the game state a client received
    bool _bServerLost;                              // raised by the client transport
    bool _bAuthority;                               // modes 1 and 2
    std::int32_t _iMode;                            // EMode
    CString _sName;                                 // registered in the id system's name list
    CIdObject* _pNameEntry;                         // that entry, owned
    std::uint32_t _iMachineId;                      // 1 until a host gives one
    std::uint32_t _iNextMachineId;                  // 2 at construction
    CList<std::uint32_t> _aMachines;                // in joining order
    CList<std::uint32_t> _aLostMachines;            // removed since last taken
    std::vector<SLostConnection> _aLostConnections; // filled by host transports
    CList<std::uint32_t> _aBanned;                  // refused addresses
    std::uint32_t _iBackupHostAddress;              // as the host announced it
    bool _bBackupHost;                              // this machine is the backup host
    CGameInfo _GameInfo;                            // the game hosted or joined
    CStringHolder _Version;                         // this program's version record
    CStringHolder _HostVersion;                     // the host's, as a client received it
    CList<CByteBuffer*> _aApplicationMessages;      // owned payloads from the host
    std::int32_t _iSearchedGameType;                // of the last game search
    CSessionAttachment* _pAttachment;               // owned
};
