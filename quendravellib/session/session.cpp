/*
 * Runs the command loop of a session: Update lets the transport work, takes the commands it
 * received, and guards, executes and records each one. The transport is chosen by mode during
 * construction and may be null, so calls to it are tested first. The state decides what Update
 * executes; a joining machine stays in the synchronising state until RequestSynch has replayed the
 * game state. The executing flag keeps commands from being run inside one another. Work list, kept
 * lobby commands, application messages, synch data and attachment are owned here and freed by the
 * destructor.
 */
#include "session/session.h"

#include "foundation/binarylexer.h"
#include "foundation/bytebuffer.h"
#include "foundation/idobject.h"
#include "foundation/idregistry.h"
#include "foundation/keywords.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentreader.h"
#include "foundation/random.h"
#include "foundation/token.h"
#include "session/command.h"
#include "session/commandreader.h"
#include "session/executionobserver.h"
#include "session/hostname.h"
#include "session/incomingcommand.h"
#include "session/localhost.h"
#include "session/nettransport.h"
#include "session/sessionattachment.h"
#include "session/sessionlistener.h"

#include <ostream>
#include <utility>

namespace
{
    const int MODE_SLOTS = 4;

    // Returns a reference, so the same lookup serves to register a creator and to read it. The
    // table is static and zeroed: a mode nobody registered gives null. Mode 7, for instance,
    // shares the slot of the lobby listener.
    CSession::FTransportCreator& Creator(std::int32_t iMode)
    {
        static CSession::FTransportCreator s_apCreators[MODE_SLOTS] = {};
        // Any unknown mode is a lobby listener.
        if (iMode < 0 || iMode >= MODE_SLOTS)
            iMode = CSession::_MODE_LOBBY_LISTENER_;
        return s_apCreators[iMode];
    }

    // An entry for the id system's list of session names. Reading names an id object after
    // its reader, and reading nothing registers nothing.
    CIdObject* MakeNameEntry(const CString& sName)
    {
        CIdObject* pEntry = new CIdObject();
        CByteBuffer empty;
        CPersistentReader reader(new CBinaryLexer(new CMemoryFile(&empty, false, CFile::_MODE_BINARY_)), sName);
        pEntry->Read(reader);
        return pEntry;
    }

    // The caller's limit counts for a host only. The 32 that the CGameInfo constructor passes, for
    // example, becomes 1 in client mode.
    std::uint32_t BasicPeerLimit(std::int32_t iMode, std::uint32_t iPeerLimit)
    {
        switch (iMode)
        {
        case CSession::_MODE_HOST_:
            return iPeerLimit;
        case CSession::_MODE_CLIENT_:
            return 1;   // a client's one peer is its host
        default:
            return 10000;
        }
    }
}

CSession::CSession(const CString& sName, const CString& sAddress, std::int32_t iMode, std::uint32_t iPort,
                   std::uint32_t iPeerLimit, std::uint32_t iInBandwidth, std::uint32_t iOutBandwidth,
                   const CStringHolder& version)
    : _pTransport(nullptr),
      _iState(_STATE_NOT_CONNECTED_),
      _iCurrentTick(0),
      _bExecuting(false),
      _iHistoryLimit(_HISTORY_LIMIT_),
      _KeptLobbyCommands(_aLobbyCommands),
      _pSynchData(nullptr),
      _bServerLost(false),
      _bAuthority(false),
      _iMode(iMode),
      _sName(sName),
      _pNameEntry(nullptr),
      _iMachineId(1),
      _iNextMachineId(2),
      _iBackupHostAddress(0),
      _bBackupHost(false),
      _GameInfo(sName, sAddress, static_cast<std::int32_t>(iPort), "Default Game", 0, 0, iMode, 1, CStringHolder(),
                false),
      _Version(version),
      _iSearchedGameType(0),
      _pAttachment(nullptr)
{
    // Create runs once all members are initialised, because the transport is given this session
    // while it is being built. Init follows and sets the state itself, so a state set during the
    // transport's construction does not last.
    Create(sAddress, iMode, iPort, iPeerLimit, iInBandwidth, iOutBandwidth);
    Init(iMode);
}

// Builds the session from a game description: name, mode, version, address and port come from it,
// and the bandwidth limits are 0.
CSession::CSession(const CGameInfo& gameInfo)
    : _pTransport(nullptr),
      _iState(_STATE_NOT_CONNECTED_),
      _iCurrentTick(0),
      _bExecuting(false),
      _iHistoryLimit(_HISTORY_LIMIT_),
      _KeptLobbyCommands(_aLobbyCommands),
      _pSynchData(nullptr),
      _bServerLost(false),
      _bAuthority(false),
      _iMode(gameInfo.GetBasicType()),
      _sName(gameInfo.GetSessionName()),
      _pNameEntry(nullptr),
      _iMachineId(1),
      _iNextMachineId(2),
      _iBackupHostAddress(0),
      _bBackupHost(false),
      _GameInfo(gameInfo),
      _Version(gameInfo.GetVersion()),
      _iSearchedGameType(0),
      _pAttachment(nullptr)
{
    // The address text wins; the numeric address is converted only when there is no text.
    const CString sAddress = !gameInfo.GetAddressText().IsEmpty() ? gameInfo.GetAddressText()
                                                                  : AddressToString(gameInfo.GetAddress());
    // The peer limit is the one the parameter constructor's callers give a host.
    Create(sAddress, gameInfo.GetBasicType(), static_cast<std::uint32_t>(gameInfo.GetPort()), 32, 0, 0);
    Init(gameInfo.GetBasicType());
}

CSession::~CSession()
{
    // The transport points back to this session, so it goes first, while the members are still
    // intact.
    delete _pTransport;
    _pTransport = nullptr;
    _aWorkList.DeleteAll();
    _aLobbyCommands.DeleteAll();
    _aApplicationMessages.DeleteAll();
    delete _pSynchData;
    delete _pAttachment;
    if (_pNameEntry != nullptr)
    {
        // The entry is taken out of the id system before it is freed, so that no dead pointer
        // stays registered.
        RemoveNamedObject(_sName);
        delete _pNameEntry;
    }
}

void CSession::SetTransportCreator(std::int32_t iMode, FTransportCreator pCreator)
{
    Creator(iMode) = pCreator;
}

// The local mode never consults the creator table. For the others, a missing creator leaves the
// transport null: the session still exists, but it deletes what is posted and connects to nothing.
void CSession::Create(const CString& sAddress, std::int32_t iMode, std::uint32_t iPort, std::uint32_t iPeerLimit,
                      std::uint32_t iInBandwidth, std::uint32_t iOutBandwidth)
{
    if (iMode == _MODE_LOCAL_)
    {
        _pTransport = new CLocalHost(this);
        return;
    }
    FTransportCreator pCreator = Creator(iMode);
    if (pCreator != nullptr)
        _pTransport = pCreator(*this, sAddress, iPort, BasicPeerLimit(iMode, iPeerLimit), iInBandwidth, iOutBandwidth);
    if (_pTransport == nullptr)
    {
        CLogStream(__FILE__, __LINE__, _LOG_MESSAGING_DEBUG_)
            << "No transport for session mode " << iMode << std::endl;
    }
}

// Host and local sessions hold the authority and start running at once. The state is assigned
// directly rather than through SetState, so listeners get no running event for it. Other modes
// wait unconnected for the transport to move them on.
void CSession::Init(std::int32_t iMode)
{
    _bExecuting = false;
    _bServerLost = false;
    _iHistoryLimit = _HISTORY_LIMIT_;
    _iCurrentTick = 0;
    _iMachineId = 1;
    // Id 1 is this machine's own until SetMachineId changes it, so the first id handed out is 2.
    _iNextMachineId = 2;
    _bAuthority = iMode == _MODE_HOST_ || iMode == _MODE_LOCAL_;
    // An empty name is never taken out again, so it is not put in either.
    if (!_sName.IsEmpty())
    {
        _pNameEntry = MakeNameEntry(_sName);
        AddNamedObject(_pNameEntry);
    }
    if (_pTransport != nullptr)
        _pTransport->SetSession(this);
    if (_bAuthority)
    {
        _iState = _STATE_RUNNING_;
        if (iMode == _MODE_HOST_)
            _aMachines.AddTail(1);
    }
    else
    {
        _iState = _STATE_NOT_CONNECTED_;
    }
}

// Takes the command over in every case: without a transport it is deleted here, so the caller must
// not touch it afterwards.
void CSession::PostCommand(CCommand* pCommand)
{
    if (pCommand == nullptr)
        return;
    if (_pTransport == nullptr)
    {
        delete pCommand;
        return;
    }
    _pTransport->Post(pCommand);
}

void CSession::UpdateTransport()
{
    if (_pTransport != nullptr)
        _pTransport->Update(false);
}

void CSession::HandleServerLost()
{
    // Cleared before the listeners run, so a listener that updates the session does not set off
    // the same events again.
    _bServerLost = false;
    NotifyListeners(CSessionListener::_EVENT_SERVER_LOST_);
    OnHostLost();
}

void CSession::OnHostLost()
{
    NotifyListeners(CSessionListener::_EVENT_HOST_LOST_);
}

namespace
{
    std::uint64_t s_iGuardChecks = 0;
    std::uint64_t s_iGuardCheck = 0;    // the check under way; 0 for none

    // A pass over commands begins: its first check follows no other of it.
    void BeginGuardPass()
    {
        // Uses up one number, so checks with consecutive numbers belong to the same pass. From 0,
        // a pass of two commands checks as 2 and 3; the next pass skips 4 and starts at 5, which
        // does not follow 3.
        ++s_iGuardChecks;
    }
}

std::uint64_t GetGuardCheck()
{
    return s_iGuardCheck;
}

// Refuses a command whose identity was executed recently, or which is not valid now. Identity 0
// means no identity and is never taken for a double. Nothing is recorded here: the caller does
// that after the Execute, so a refused command leaves no trace in the history.
bool CSession::PassesGuards(CCommand& command)
{
    const std::uint64_t iCheck = ++s_iGuardChecks;
    const std::uint32_t iIdentity = command.GetIdentity();
    if (iIdentity != 0 && _aExecutedIdentities.Find(iIdentity) != nullptr)
    {
        CLogStream(__FILE__, __LINE__, _LOG_MESSAGING_DEBUG_) << "Command double! Skipping." << std::endl;
        return false;
    }
    // Set only around IsValid, so GetGuardCheck tells code called from there which check it is in,
    // and returns 0 at other times.
    s_iGuardCheck = iCheck;
    const bool bValid = command.IsValid();
    s_iGuardCheck = 0;
    if (!bValid)
    {
        CLogStream(__FILE__, __LINE__, _LOG_MESSAGING_DEBUG_)
            << "Atempted to execute invalid order with stamp " << command.GetTickstamp() << " and token "
            << command.GetType() << std::endl;
        return false;
    }
    return true;
}

namespace
{
    FExecutionObserver s_pExecutionObserver = nullptr;
    std::uint64_t s_iExecutedCommands = 0;
}

std::uint64_t GetExecutedCommandCount()
{
    return s_iExecutedCommands;
}

void SetExecutionObserver(FExecutionObserver pObserver)
{
    s_pExecutionObserver = pObserver;
}

FExecutionObserver GetExecutionObserver()
{
    return s_pExecutionObserver;
}

void CSession::ExecuteOne(CCommand& command)
{
    // Before the Execute: some commands fill in their own fields as they run (a leader's name
    // and skills), and the observer must see the command as it was sent.
    if (s_pExecutionObserver != nullptr)
        s_pExecutionObserver(command);
    // While this is set, a nested Update executes no commands and a nested RequestSynch returns at
    // once.
    _bExecuting = true;
    // Counted before and after: a question asked while it runs sees a count of its own.
    ++s_iExecutedCommands;
    command.Execute();
    ++s_iExecutedCommands;
    _bExecuting = false;
}

// Remembers an executed identity and forgets the oldest beyond the limit. With a limit of 3 and 5,
// 6, 7 held, adding 8 drops 5, and a later command with identity 5 would no longer count as a
// double.
void CSession::RecordIdentity(std::uint32_t iIdentity)
{
    _aExecutedIdentities.AddTail(iIdentity);
    while (_aExecutedIdentities.GetCount() > _iHistoryLimit)
        _aExecutedIdentities.RemoveHead();
}

// Runs the targeted commands that the transport set aside while synchronising. They pass the same
// guards as ordinary ones and enter the same history, but are not kept for machines that join
// later.
void CSession::ExecuteEarlyTargeted()
{
    if (_pTransport == nullptr)
        return;
    CList<CCommand*>& aEarly = _pTransport->GetEarlyTargetedCommands();
    // Taken out first: an Execute may post, and must never meet a list it is walked from.
    CList<CCommand*> aTaken(std::move(aEarly));
    BeginGuardPass();
    for (CCommand* pCommand : aTaken)
    {
        if (PassesGuards(*pCommand))
        {
            ExecuteOne(*pCommand);
            RecordIdentity(pCommand->GetIdentity());
        }
    }
    // Frees the refused commands along with the executed ones.
    aTaken.DeleteAll();
}

// One step of the session, to be called repeatedly. Returns false only when the connection was
// refused. The transport works in every other state, but received commands are executed only while
// running, and early targeted ones while running or synchronising.
bool CSession::Update()
{
    if (_bServerLost)
        HandleServerLost();

    if (_iState == _STATE_REFUSED_)
    {
        NotifyListeners(CSessionListener::_EVENT_REFUSED_);
        return false;
    }

    // Neither running nor synchronising: the transport still has to work, since it is what moves
    // the session to another state, but nothing is executed.
    if (_iState != _STATE_RUNNING_ && _iState != _STATE_SYNCHRONISING_)
    {
        UpdateTransport();
        if (_bExecuting)
            CLogStream(__FILE__, __LINE__, _LOG_MESSAGING_DEBUG_) << "Update within execution. Skipping." << std::endl;
        return true;
    }

    // Comes before the test for a nested call, so an Execute that updates the session still keeps
    // the network served. What arrives meanwhile waits in the transport's list.
    UpdateTransport();
    if (_bExecuting)
    {
        CLogStream(__FILE__, __LINE__, _LOG_MESSAGING_DEBUG_) << "Update within execution. Skipping." << std::endl;
        return true;
    }

    if (_iState == _STATE_SYNCHRONISING_)
    {
        // The loss may have been noticed by the transport update just above; here it is reported
        // at once, while a running session reports it at the start of its next update.
        if (_bServerLost)
            HandleServerLost();
        ExecuteEarlyTargeted();
        return true;
    }

    _aWorkList.Clear();
    if (_pTransport != nullptr)
    {
        // The received nodes become the work list, in their order.
        _aWorkList = std::move(_pTransport->GetReceivedCommands());
    }

    BeginGuardPass();
    for (CCommand* pCommand : _aWorkList)
    {
        // A refused command stays in the work list and is freed with the rest after the loop.
        if (!PassesGuards(*pCommand))
            continue;
        if (IsRandomLogEnabled())
            CLogStream(__FILE__, __LINE__, _LOG_RANDOM_) << "Executing command " << pCommand->GetType() << std::endl;
        ExecuteOne(*pCommand);
        RecordIdentity(pCommand->GetIdentity());
        // Kept for the machines that join later; a client serves none, and a lobby client
        // executes an answer for every request it makes.
        if (pCommand->IsLobbyCommand() && _iMode != _MODE_CLIENT_)
            _KeptLobbyCommands.Keep(*pCommand, _sName);
    }

    // The received list was emptied above, so whatever it holds now reached the transport
    // while commands executed (an Execute that updated the session): it runs on the next
    // update, first, rather than being deleted unexecuted.
    _aWorkList.DeleteAll();

    // Empties what synchronising left over, after the ordinary commands of this update.
    ExecuteEarlyTargeted();
    return true;
}

// Brings a joining machine up to the present: reads all commands of the stored game state,
// executes them in order, then the early commands the transport held back, and only then enters
// the running state. Does nothing unless the session is synchronising and has the data.
void CSession::RequestSynch()
{
    if (_bExecuting)
        return;
    CLogStream(__FILE__, __LINE__, _LOG_MESSAGING_DEBUG_) << "REQUESTING SYNCH" << std::endl;
    if (_iState != _STATE_SYNCHRONISING_ || _pSynchData == nullptr)
        return;

    // The loop handles one statement per turn. A key the shared command reader knows yields a new
    // command; the list's own key yields none and is not skipped, so the following turns read the
    // statements inside its block.
    CPersistentReader reader(new CBinaryLexer(new CMemoryFile(_pSynchData, false, CFile::_MODE_BINARY_)), _sName);
    while (!reader.AtBlockEnd())
    {
        if (!reader.ReadStatement())
            continue;
        const std::uint32_t iKey = reader.GetKey().GetKind();
        CPersistent* pObject = CCommandReader::GetShared().HandleToken(reader, iKey);
        if (pObject == nullptr)
        {
            // The list's own key opens the block whose statements are the commands. Any
            // other unknown key is skipped whole, or its block would end the list early.
            if (iKey != _KEYWORD_COMMANDLIST_ || !reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
            {
                CLogStream(__FILE__, __LINE__, _LOG_MESSAGING_DEBUG_)
                    << "Unknown command " << iKey << " in game state skipped" << std::endl;
                reader.SkipValue();
            }
            continue;
        }
        CCommand* pCommand = static_cast<CCommand*>(pObject);
        // A command without a block has no members to read and is dropped.
        if (!reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
        {
            delete pCommand;
            continue;
        }
        reader.ReadObject(*pCommand);
        // The list owns the command from here and keeps it after execution.
        _aLobbyCommands.AddTail(pCommand);
    }
    reader.NextToken();
    CLogStream(__FILE__, __LINE__, _LOG_MESSAGING_DEBUG_)
        << "Executing " << _aLobbyCommands.GetCount() << " commands." << std::endl;

    // Still synchronising, so this serves the transport and runs early targeted commands, but
    // leaves the ordinary received ones waiting until the game state has been executed.
    Update();

    int iNumber = 0;
    for (CList<CCommand*>::CNode* pNode = _aLobbyCommands.GetHead(); pNode != nullptr; pNode = pNode->GetNext())
    {
        ExecuteOne(*pNode->GetValue());
        // Serves the transport during a long replay: with 12 commands, after the 5th and the 10th.
        // The executing flag is clear between commands, so this update is not taken for a nested
        // one.
        if (++iNumber % 5 == 0)
            Update();
    }

    if (_pTransport != nullptr)
    {
        // Moved, not copied: the lobby-command list owns them from here, and the
        // transport's list no longer holds them.
        CList<CCommand*> aEarly(std::move(_pTransport->GetEarlyCommands()));
        for (CCommand* pCommand : aEarly)
        {
            _aLobbyCommands.AddTail(pCommand);
            _bExecuting = true;
            // Counts twice per command, as ExecuteOne does. The validity test falls inside the
            // counted span, and GetGuardCheck returns 0 during it.
            ++s_iExecutedCommands;
            if (pCommand->IsValid())
                pCommand->Execute();
            else
                CLogStream(__FILE__, __LINE__, _LOG_MESSAGING_DEBUG_)
                    << "Atempted to execute invalid order with stamp " << pCommand->GetTickstamp() << std::endl;
            ++s_iExecutedCommands;
            _bExecuting = false;
        }
    }

    // Must precede the Update, which would otherwise take the synchronising branch and leave the
    // ordinary received commands waiting.
    SetState(_STATE_RUNNING_);
    Update();
    CLogStream(__FILE__, __LINE__, _LOG_MESSAGING_DEBUG_) << "REQUESTING SYNCHED" << std::endl;
}

// The new state is in place before listeners are told, so they read the current one. Running and
// synchronising are announced only on a change: setting running twice notifies once. Kicked is
// announced on each call.
void CSession::SetState(std::int32_t iState)
{
    const std::int32_t iOld = _iState;
    _iState = iState;
    if (iState == _STATE_RUNNING_ && iOld != _STATE_RUNNING_)
        NotifyListeners(CSessionListener::_EVENT_RUNNING_);
    else if (iState == _STATE_SYNCHRONISING_ && iOld != _STATE_SYNCHRONISING_)
        NotifyListeners(CSessionListener::_EVENT_SYNCHRONISING_);
    else if (iState == _STATE_KICKED_)
        NotifyListeners(CSessionListener::_EVENT_KICKED_);
}

void CSession::SetMachineId(std::uint32_t iId)
{
    _iMachineId = iId;
    CLogStream(__FILE__, __LINE__, _LOG_MESSAGING_DEBUG_) << "Machine id " << iId << " assigned" << std::endl;
}

std::uint32_t CSession::AllocateMachineId()
{
    return _iNextMachineId++;
}

void CSession::AddMachine(std::uint32_t iId)
{
    _aMachines.AddTail(iId);
}

// Moves the id from the machine list to the lost list and returns the first other machine in list
// order, or 0 if there is none. With 1, 2, 3 listed, removing 1 returns 2 and removing 3 returns
// 1.
std::uint32_t CSession::RemoveMachine(std::uint32_t iId)
{
    std::uint32_t iFirstOther = 0;
    bool bOtherFound = false;
    _aMachines.Walk(
        [&](CList<std::uint32_t>::CNode* pNode)
        {
            const std::uint32_t iEntry = pNode->GetValue();
            if (iEntry == iId)
            {
                _aMachines.Remove(pNode);
                _aLostMachines.AddTail(iId);
            }
            else if (!bOtherFound)
            {
                iFirstOther = iEntry;
                bOtherFound = true;
            }
        });
    return iFirstOther;
}

// Hands over the ids lost since the last call and leaves the list empty, so each loss is reported
// once.
CList<std::uint32_t> CSession::TakeLostMachines()
{
    CList<std::uint32_t> aTaken(std::move(_aLostMachines));
    _aLostMachines.Clear();
    return aTaken;
}

// Stores the address and port in the session itself, so they can be had without the transport's
// client record.
void CSession::AddLostConnection(std::uint32_t iMachineId, std::uint32_t iAddress, std::uint32_t iPort)
{
    _aLostConnections.push_back(SLostConnection{iMachineId, iAddress, iPort});
}

// Removes the oldest entry for the machine and returns it. An unknown machine gives its id with
// address 0 and port 0.
CSession::SLostConnection CSession::TakeLostConnection(std::uint32_t iMachineId)
{
    for (auto it = _aLostConnections.begin(); it != _aLostConnections.end(); ++it)
    {
        if (it->_iMachineId == iMachineId)
        {
            const SLostConnection found = *it;
            _aLostConnections.erase(it);
            return found;
        }
    }
    return SLostConnection{iMachineId, 0, 0};
}

void CSession::KickMachine(std::uint32_t iId)
{
    if (_pTransport != nullptr)
        _pTransport->KickMachine(iId);
}

// Bans by address, so other machines at the same address are covered too. The address comes from
// the transport's client record: once that is gone the answer is 0xFFFFFFFF and nothing is
// entered. The machine is not disconnected here.
void CSession::BanMachine(std::uint32_t iId)
{
    const std::uint32_t iAddress = GetMachineAddress(iId);
    if (iAddress != 0xFFFFFFFFu)
        _aBanned.AddTail(iAddress);
}

bool CSession::IsBanned(std::uint32_t iAddress) const
{
    return _aBanned.Find(iAddress) != nullptr;
}

// Takes ownership of the message. It is queued before the listeners are told, so they find it in
// the list.
void CSession::AddApplicationMessage(CByteBuffer* pMessage)
{
    _aApplicationMessages.AddTail(pMessage);
    NotifyListeners2();
}

void CSession::SetAttachment(CSessionAttachment* pAttachment)
{
    // Passing the attachment already held must not free it.
    if (pAttachment != _pAttachment)
        delete _pAttachment;
    _pAttachment = pAttachment;
}

// Takes ownership of the game state that RequestSynch reads. The buffer stays until it is replaced
// or the session ends.
void CSession::SetSynchData(CByteBuffer* pData)
{
    if (pData != _pSynchData)
        delete _pSynchData;
    _pSynchData = pData;
}

bool CSession::Connect(std::uint32_t iArgument)
{
    return _pTransport != nullptr && _pTransport->Connect(false, iArgument);
}

void CSession::Disconnect(std::uint32_t iArgument)
{
    if (_pTransport != nullptr)
        _pTransport->Disconnect(iArgument);
}

std::uint32_t CSession::GetHostKind()
{
    return _pTransport != nullptr ? _pTransport->GetHostKind() : 0;
}

void CSession::StartGameSearch(std::int32_t iGameType)
{
    if (_pTransport != nullptr)
        _pTransport->StartGameSearch();
    // Remembered even without a transport; it does not narrow the search itself but filters what
    // FindGames returns.
    _iSearchedGameType = iGameType;
}

void CSession::StopGameSearch()
{
    if (_pTransport != nullptr)
        _pTransport->StopGameSearch();
}

bool CSession::IsSearching()
{
    return _pTransport != nullptr && _pTransport->IsSearching();
}

std::uint32_t CSession::GetHostAddress()
{
    return _pTransport != nullptr ? _pTransport->GetHostAddress() : 0;
}

std::uint16_t CSession::GetPort()
{
    return _pTransport != nullptr ? _pTransport->GetPort() : 0;
}

std::uint32_t CSession::GetMachineAddress(std::uint32_t iId)
{
    // Without a transport the answer is the same as for a machine that has no client record, so
    // callers test one value for both.
    return _pTransport != nullptr ? _pTransport->GetMachineAddress(iId) : 0xFFFFFFFFu;
}

std::uint16_t CSession::GetMachinePort(std::uint32_t iId)
{
    return _pTransport != nullptr ? _pTransport->GetMachinePort(iId) : 0xFFFF;
}

CList<CIncomingCommand*> CSession::TakeLobbyCommands()
{
    if (_pTransport == nullptr)
        return CList<CIncomingCommand*>();
    return _pTransport->TakeLobbyCommands();
}

bool CSession::HasLobbyCommands()
{
    return _pTransport != nullptr && !_pTransport->GetReceivedLobbyCommands().IsEmpty();
}

// Returns copies of the games whose type matches the last StartGameSearch, or type 0 before any
// search. The transport's list keeps the others.
CList<CGameInfo> CSession::FindGames()
{
    CList<CGameInfo> aGames;
    if (_pTransport == nullptr)
        return aGames;
    for (const CGameInfo& game : _pTransport->FindLocalGames())
    {
        if (game.GetType() == _iSearchedGameType)
            aGames.AddTail(game);
    }
    return aGames;
}
