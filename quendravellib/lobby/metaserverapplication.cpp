/*
 * Runs the lobby server's loop and keeps the tables its requests work on. Run connects the
 * database through Start, then repeats Step: the session is updated, arrived commands join
 * _aPending, and ExecuteRequests works through them until its time budget is spent. IdleStep does
 * the timed work when no request waits, and about once a second under load. Timeout, lost
 * connection and the end of Run all go through LogoutUser, so the database, the announced games
 * and the user tables change together. Answers leave through PostLobbyAnswer, which finds this
 * object by its fixed id.
 */
#include "lobby/metaserverapplication.h"

#include "foundation/bytebuffer.h"
#include "foundation/exception.h"
#include "foundation/file.h"
#include "foundation/idregistry.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentreader.h"
#include "foundation/textlexer.h"
#include "lobby/gamerecord.h"
#include "lobby/laddercalculator.h"
#include "lobby/lobbydatabase.h"
#include "lobby/lobbytables.h"
#include "lobby/metaserverchannel.h"
#include "lobby/metaservercommand.h"
#include "lobby/metaserverconfig.h"
#include "lobby/metaserveruser.h"
#include "session/command.h"
#include "session/incomingcommand.h"
#include "session/nettransport.h"
#include "session/session.h"
#include "shell/clock.h"
#include "shell/systemfactory.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <thread>

namespace
{
    // Shared by the whole process and not set back once true: a later Run would start, skip its
    // loop and log everyone out.
    std::atomic<bool> g_bStopRequested{false};

    CLogStream Log(int iLine)
    {
        return CLogStream("metaserverapplication", iLine, _LOG_METASERVER_);
    }

    // The value of the file's first statement, line breaks allowed; empty without one.
    CString ReadMotd(const CString& sPath)
    {
        std::ifstream file(sPath.CStr(), std::ios::binary);
        if (!file)
            return CString();
        const std::string sText((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // Declared before the reader and so destroyed after it: the memory file works on a pointer
        // to these bytes.
        CByteBuffer bytes;
        bytes.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
        CPersistentReader reader(new CTextLexer(new CMemoryFile(&bytes, false, CFile::_MODE_TEXT_)), "UNNAMED_SESSION");
        CString sMotd;
        if (reader.ReadStatement())
            reader.ReadString(sMotd, true);
        return sMotd;
    }
}

// A null session is allowed: the name is then empty, no events arrive and Step does idle work
// only.
CMetaserverApplication::CMetaserverApplication(const CMetaserverConfig& config, ILobbyDatabase* pDatabase,
                                               CSession* pSession, CClock* pClock, const CString& sMotdPath)
    : CIdObject(FIXED_ID_LOBBY_SERVER, pSession != nullptr ? pSession->GetName() : CString()),
      _pSession(pSession),
      _pDatabase(pDatabase),
      _pClock(pClock != nullptr ? pClock : GetSystemFactory()->CreateClock()),
      _fLastWalk(0.0),
      _fLastIdleStep(0.0),
      _iChannelCount(0),
      _iServiceWait(CNetTransport::_DEFAULT_SERVICE_WAIT_)
{
    GetConfig() = config;
    SetDatabase(pDatabase);
    _pClock->Start();
    std::cout << "Reading channels..." << std::endl;
    // The pointers are taken as they are and the destructor deletes only temporary channels, so
    // the configured ones must outlive this object.
    for (CMetaserverChannel* pChannel : config.GetChannels())
        _aChannels.emplace_back(pChannel->GetName(), pChannel);
    _iChannelCount = static_cast<std::int32_t>(_aChannels.size());
    std::cout << _iChannelCount << " Channels Read." << std::endl;
    _sMotd = ReadMotd(sMotdPath);
    if (_pSession != nullptr)
        _pSession->AddListener(this);
    // Remembered because ExecuteRequests sets the transport's wait to 0 while requests are queued
    // and has to put it back afterwards.
    if (_pSession != nullptr && _pSession->GetTransport() != nullptr)
        _iServiceWait = _pSession->GetTransport()->GetServiceTimeout();
}

// The listener goes first, so no session event reaches a half-destroyed object. Users go through
// RemoveUser, not LogoutUser, so no logout is written to the database here; Run does that before
// it returns.
CMetaserverApplication::~CMetaserverApplication()
{
    if (_pSession != nullptr)
        _pSession->RemoveListener(this);
    // The users' clean-up needs the database: before it goes.
    while (!_apUsers.empty())
        RemoveUser(_apUsers.back());
    for (auto& game : _aGames)
        delete game.second;
    for (auto& channel : _aChannels)
    {
        if (channel.second->IsTemporary())
            delete channel.second;
    }
    _aCalculators.DeleteAll();
    _aPending.DeleteAll();
    for (SHeldLogin& held : _aHeldLogins)
        delete held._pRequest;
    if (_pDatabase != nullptr)
        _pDatabase->Disconnect();
    // If another database has been installed since, that one stays in place.
    if (GetDatabase() == _pDatabase)
        SetDatabase(nullptr);
    delete _pClock;
}

CMetaserverApplication* CMetaserverApplication::Find()
{
    // The cast gives null when nothing, or an object of another class, is registered under the id.
    return dynamic_cast<CMetaserverApplication*>(FindIdObject(FIXED_ID_LOBBY_SERVER));
}

const CString& CMetaserverApplication::GetSessionName() const
{
    return GetName();
}

double CMetaserverApplication::GetTime()
{
    return _pClock->Now();
}

// A null database counts as a failed connection. The reset comes last because its statements need
// the connection.
bool CMetaserverApplication::Start()
{
    std::cout << "Metaserver started. Ctrl-C to quit" << std::endl;
    if (_pDatabase == nullptr || !_pDatabase->Connect(GetConfig().GetName(), GetConfig().GetAddress()))
    {
        std::cout << "Database connection Failed! Exiting." << std::endl;
        std::this_thread::sleep_for(std::chrono::milliseconds(2000));
        return false;
    }
    std::cout << "Database connection established" << std::endl;
    ResetDatabase();
    return true;
}

void CMetaserverApplication::Run()
{
    if (!Start())
        return;
    // The flag is read between passes, so a pass under way is completed before everyone is logged
    // out.
    while (!IsStopRequested())
        Step();
    LogoutEveryone();
}

void CMetaserverApplication::RequestStop()
{
    g_bStopRequested = true;
}

bool CMetaserverApplication::IsStopRequested()
{
    return g_bStopRequested;
}

void CMetaserverApplication::Step()
{
    if (_pSession != nullptr)
        _pSession->Update();
    // Requests left over from the last pass count too; without that test they would lie until new
    // traffic came.
    if (_pSession != nullptr && (_pSession->HasLobbyCommands() || !_aPending.IsEmpty()))
    {
        ExecuteRequests();
        // Under steady traffic the idle step still runs once a second.
        if (GetTime() - _fLastIdleStep > 1.0)
            IdleStep();
    }
    else
    {
        IdleStep();
    }
}

// Needs a session, which Step has tested. New arrivals queue behind the left-over requests, so
// arrival order holds across passes. The budget is checked before each request and interrupts
// none: with 0.05 seconds allowed and requests of 0.02 seconds each, the third still starts at
// 0.04, and the fourth waits for the next pass.
void CMetaserverApplication::ExecuteRequests()
{
    CList<CIncomingCommand*> aArrived = _pSession->TakeLobbyCommands();
    for (CIncomingCommand* pRecord : aArrived)
        _aPending.AddTail(pRecord);
    aArrived.Clear();
    const auto start = std::chrono::steady_clock::now();
    while (!_aPending.IsEmpty() &&
           std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < _REQUEST_BUDGET_)
    {
        CIncomingCommand* pRecord = _aPending.PopHead();
        CCommand* pCommand = pRecord->ReadCommand();
        delete pRecord;
        // Only requests run here: an answer sent to the server is no order for it.
        if (dynamic_cast<CMetaServerCommand*>(pCommand) == nullptr)
        {
            if (pCommand != nullptr)
                Log(__LINE__) << "Lobby command " << pCommand->GetType() << " is no request: dropped" << std::endl;
            delete pCommand;
            continue;
        }
        if (_pDatabase != nullptr)
            _pDatabase->BeginRequest();
        try
        {
            pCommand->Execute();
        }
        catch (const CDatabaseException& exception)
        {
            // A database failure costs only this request: EndRequest still follows, so each
            // BeginRequest has its match, and the loop goes on.
            Log(__LINE__) << "Request " << pCommand->GetType() << " failed: " << exception.GetDescription() << std::endl;
        }
        if (_pDatabase != nullptr)
            _pDatabase->EndRequest();
        delete pCommand;
    }
    // With requests waiting the next pass does not wait for traffic.
    if (CNetTransport* pTransport = _pSession->GetTransport())
        pTransport->SetServiceTimeout(_aPending.IsEmpty() ? _iServiceWait : 0);
}

void CMetaserverApplication::LogoutEveryone()
{
    // LogoutUser removes the user even when its database update fails, so the list shrinks each
    // time and the loop ends.
    while (!_apUsers.empty())
        LogoutUser(_apUsers.front());
}

CMetaserverUser* CMetaserverApplication::FindUser(const CString& sName) const
{
    const auto found = _aUsersByName.find(sName.ToStdString());
    return found != _aUsersByName.end() ? found->second : nullptr;
}

CMetaserverUser* CMetaserverApplication::FindUserById(std::uint32_t iId) const
{
    const auto found = _aUsersById.find(iId);
    return found != _aUsersById.end() ? found->second : nullptr;
}

// The list and both maps hold the same pointer: the list keeps the login order, the maps serve
// lookups by name and by id. A known name or a known id alone is enough to refuse. After a refusal
// the caller must not use the pointer again.
bool CMetaserverApplication::AddUser(CMetaserverUser* pUser)
{
    if (pUser == nullptr)
        return false;
    if (FindUser(pUser->GetName()) != nullptr || FindUserById(pUser->GetId()) != nullptr)
    {
        // The account table and the server disagree: the user logged in stays. The record
        // goes without its clean-up, which would touch the other user's games.
        Log(__LINE__) << "User " << pUser->GetName() << " is logged in already" << std::endl;
        pUser->Discard();
        delete pUser;
        return false;
    }
    _apUsers.push_back(pUser);
    _aUsersByName.emplace(pUser->GetName().ToStdString(), pUser);
    _aUsersById.emplace(pUser->GetId(), pUser);
    return true;
}

// Takes the user out of all three containers and deletes it. The map entries go before the delete
// because their keys are read from the user.
void CMetaserverApplication::RemoveUser(CMetaserverUser* pUser)
{
    if (pUser == nullptr)
        return;
    for (auto it = _apUsers.begin(); it != _apUsers.end(); ++it)
    {
        if (*it == pUser)
        {
            _apUsers.erase(it);
            break;
        }
    }
    _aUsersByName.erase(pUser->GetName().ToStdString());
    _aUsersById.erase(pUser->GetId());
    delete pUser;
}

void CMetaserverApplication::ResetIdleTime(CMetaserverUser* pUser)
{
    if (pUser != nullptr)
        pUser->SetIdleTime(0);
}

// The database is told first, then the user's announced game goes, and RemoveUser comes last
// because it deletes the object. A failed update is only logged, so the user leaves memory all the
// same. Null does nothing, which lets LogoutUserById pass on the result for an unknown id.
void CMetaserverApplication::LogoutUser(CMetaserverUser* pUser)
{
    if (pUser == nullptr)
        return;
    const CString sName = pUser->GetName();
    if (_pDatabase != nullptr)
    {
        try
        {
            _pDatabase->Query(CString("UPDATE ") + CLobbyTables::Accounts() + " SET idletime = 0 WHERE username = $1",
                              {sName});
        }
        catch (const CDatabaseException&)
        {
            Log(__LINE__) << "Failed to mark user " << sName << " logged out" << std::endl;
        }
    }
    std::cout << "User " << sName << " logged out." << std::endl;
    RemoveCreatedGames(sName);
    RemoveUser(pUser);
}

void CMetaserverApplication::LogoutUserById(std::uint32_t iId)
{
    LogoutUser(FindUserById(iId));
}

CMetaserverChannel* CMetaserverApplication::FindChannel(const CString& sName) const
{
    // The first match wins, so a configured channel, put in front by the constructor, is found
    // before a later one of the same name.
    for (const auto& channel : _aChannels)
    {
        if (channel.first == sName)
            return channel.second;
    }
    return nullptr;
}

void CMetaserverApplication::AddChannel(CMetaserverChannel* pChannel)
{
    if (pChannel != nullptr)
        _aChannels.emplace_back(pChannel->GetName(), pChannel);
}

// Only takes the entry out of the list; deleting the channel is left to the caller, as IdleStep
// does. The search runs from the back, so the latest channel of that name goes.
void CMetaserverApplication::RemoveChannel(const CString& sName)
{
    for (auto it = _aChannels.rbegin(); it != _aChannels.rend(); ++it)
    {
        if (it->first == sName)
        {
            // A reverse iterator's base lies one position after its element. With three channels
            // and a match on the last, base is index 3 and next(it).base() is index 2, the entry
            // to erase.
            _aChannels.erase(std::next(it).base());
            return;
        }
    }
}

// A snapshot: the server's list may change while a caller walks this one. The channels themselves
// are not copied, and IdleStep may delete a temporary one later.
CList<CMetaserverChannel*> CMetaserverApplication::GetChannels() const
{
    CList<CMetaserverChannel*> aChannels;
    for (const auto& channel : _aChannels)
        aChannels.AddTail(channel.second);
    return aChannels;
}

CGameRecord* CMetaserverApplication::FindCreatedGame(const CString& sCreator) const
{
    for (const auto& game : _aGames)
    {
        if (game.first == sCreator)
            return game.second;
    }
    return nullptr;
}

CList<CGameRecord*> CMetaserverApplication::GetCreatedGames() const
{
    CList<CGameRecord*> aGames;
    for (const auto& game : _aGames)
        aGames.AddTail(game.second);
    return aGames;
}

// Keeps one game per creator: the earlier entry goes and the new one joins at the back. Announcing
// the same object again only moves it there, hence the comparison before the delete. The database
// row is not touched.
void CMetaserverApplication::AddCreatedGame(CGameRecord* pGame)
{
    if (pGame == nullptr)
        return;
    for (auto it = _aGames.begin(); it != _aGames.end(); ++it)
    {
        if (it->first == pGame->GetCreator())
        {
            if (it->second != pGame)
                delete it->second;
            _aGames.erase(it);
            break;
        }
    }
    _aGames.emplace_back(pGame->GetCreator(), pGame);
}

// Deletes only rows with the status 'created'; a row with another status stays while the record in
// memory goes. A creator without a game in memory causes no query. One entry is enough to look
// for, since AddCreatedGame keeps one per creator.
void CMetaserverApplication::RemoveCreatedGames(const CString& sCreator)
{
    auto found = _aGames.begin();
    while (found != _aGames.end() && found->first != sCreator)
        ++found;
    if (found == _aGames.end())
        return;
    if (_pDatabase != nullptr)
    {
        try
        {
            _pDatabase->Query(CString("DELETE FROM ") + CLobbyTables::CreatedGames() +
                                  " WHERE creator = $1 AND status = 'created'",
                              {sCreator});
        }
        catch (const CDatabaseException&)
        {
            Log(__LINE__) << "Failed to remove games created by " << sCreator << std::endl;
        }
    }
    delete found->second;
    _aGames.erase(found);
}

// The tm structure counts years from 1900 and months from 0: tm_year 100 and tm_mon 0 come out as
// 2000 and 1. The array must have room for five values.
void CMetaserverApplication::GetCurrentDateTime(std::int32_t aDateTime[5])
{
    const std::time_t iNow = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&iNow, &parts);
    aDateTime[0] = parts.tm_year + 1900;
    aDateTime[1] = parts.tm_mon + 1;
    aDateTime[2] = parts.tm_mday;
    aDateTime[3] = parts.tm_hour;
    aDateTime[4] = parts.tm_min;
}

// Nothing is calculated yet, so the request that queues the work finishes without waiting for it.
void CMetaserverApplication::QueueCalculator(CLadderCalculator* pCalculator)
{
    if (pCalculator != nullptr)
        _aCalculators.AddTail(pCalculator);
}

// Idle times return to 0 and games still marked as running become 'SAVED'. Each statement has its
// own try, so one that fails does not keep the others from running.
void CMetaserverApplication::ResetDatabase()
{
    const CString asStatements[3] = {
        CString("UPDATE ") + CLobbyTables::Users() + " SET idletime = 0",
        CString("UPDATE ") + CLobbyTables::Counters() + " SET idletime = 0",
        CString("UPDATE ") + CLobbyTables::CreatedGames() +
            " SET status = 'SAVED' WHERE status = 'RUNNING' OR status = 'RUNNING_LOBBY'"};
    for (const CString& sStatement : asStatements)
    {
        try
        {
            _pDatabase->Query(sStatement);
        }
        catch (const CDatabaseException&)
        {
            std::cout << "Failed to reset Db" << std::endl;
        }
    }
}

// Calculators, marked games and held logins are handled on each call; idle times, empty channels
// and the throttle only when more than a second has passed since the last walk.
void CMetaserverApplication::IdleStep()
{
    _fLastIdleStep = GetTime();
    for (CLadderCalculator* pCalculator : _aCalculators)
    {
        pCalculator->Calculate();
        delete pCalculator;
    }
    _aCalculators.Clear();

    const double fElapsed = GetTime() - _fLastWalk;
    if (fElapsed > 1.0)
    {
        _fLastWalk = GetTime();
        // Whole seconds count: a walk 2.6 seconds after the last adds 2 to each user. The limit
        // must be exceeded, so a user at 300 stays and one at 301 goes.
        const std::uint32_t iSeconds = static_cast<std::uint32_t>(fElapsed);
        // Collected first, because LogoutUser erases from _apUsers and would invalidate the loop
        // over it.
        std::vector<CMetaserverUser*> apIdle;
        for (CMetaserverUser* pUser : _apUsers)
        {
            pUser->SetIdleTime(pUser->GetIdleTime() + iSeconds);
            if (pUser->GetIdleTime() > _IDLE_LIMIT_)
                apIdle.push_back(pUser);
        }
        for (CMetaserverUser* pUser : apIdle)
            LogoutUser(pUser);
        // The loop walks a copy because RemoveChannel changes _aChannels.
        const auto aChannels = _aChannels;
        for (const auto& channel : aChannels)
        {
            if (channel.second->IsTemporary() && channel.second->GetMembers().IsEmpty())
            {
                RemoveChannel(channel.first);
                delete channel.second;
            }
        }
        _Throttle.Prune(GetTime());
    }

    // The names are gathered before any removal, since RemoveCreatedGames erases from _aGames.
    std::vector<CString> asLeft;
    for (const auto& game : _aGames)
    {
        if (game.second->IsMarkedForRemoval())
            asLeft.push_back(game.second->GetCreator());
    }
    for (const CString& sCreator : asLeft)
        RemoveCreatedGames(sCreator);
    RunHeldLogins();
}

// Takes ownership of the request. It must not be the command now executing, because
// ExecuteRequests and RunHeldLogins delete that one as soon as it returns. A replaced request is
// dropped without being executed, and the newer one brings its own due time.
void CMetaserverApplication::HoldLogin(CCommand* pRequest, double fDueTime)
{
    if (pRequest == nullptr)
        return;
    // The port plays no part: users behind one shared address share one slot.
    const std::uint32_t iAddress = pRequest->GetSenderAddress();
    for (SHeldLogin& held : _aHeldLogins)
    {
        if (held._iAddress == iAddress)
        {
            // One attempt per address waits; a newer one takes its place.
            delete held._pRequest;
            held._pRequest = pRequest;
            held._fDueTime = fDueTime;
            return;
        }
    }
    _aHeldLogins.push_back(SHeldLogin{iAddress, fDueTime, pRequest});
}

void CMetaserverApplication::RunHeldLogins()
{
    if (_aHeldLogins.empty())
        return;
    const double fNow = GetTime();
    std::vector<CCommand*> apDue;
    for (auto it = _aHeldLogins.begin(); it != _aHeldLogins.end();)
    {
        if (it->_fDueTime <= fNow)
        {
            apDue.push_back(it->_pRequest);
            it = _aHeldLogins.erase(it);
        }
        else
        {
            ++it;
        }
    }
    for (CCommand* pRequest : apDue)
    {
        // Framed like a request from the network, and a database failure is logged, so the other
        // due logins still get their turn.
        if (_pDatabase != nullptr)
            _pDatabase->BeginRequest();
        try
        {
            pRequest->Execute();
        }
        catch (const CDatabaseException& exception)
        {
            Log(__LINE__) << "Held login failed: " << exception.GetDescription() << std::endl;
        }
        if (_pDatabase != nullptr)
            _pDatabase->EndRequest();
        delete pRequest;
    }
}

// Turns each lost connection into a logout. The session knows machines and the lobby knows users;
// the address and port of the connection link the two.
void CMetaserverApplication::OnSessionEvent(std::int32_t iEvent)
{
    if (iEvent != CSessionListener::_EVENT_MACHINE_LOST_ || _pSession == nullptr)
        return;
    CList<std::uint32_t> aLost = _pSession->TakeLostMachines();
    for (const std::uint32_t iMachine : aLost)
    {
        const CSession::SLostConnection lost = _pSession->TakeLostConnection(iMachine);
        CMetaserverUser* pFound = nullptr;
        for (CMetaserverUser* pUser : _apUsers)
        {
            // Both must match, since several users can share an address and differ only in the
            // port.
            if (pUser->GetAddress() == lost._iAddress && pUser->GetPort() == lost._iPort)
            {
                pFound = pUser;
                break;
            }
        }
        if (pFound != nullptr)
        {
            Log(__LINE__) << "Forced logout user " << pFound->GetName() << std::endl;
            LogoutUser(pFound);
        }
        else
        {
            // Happens for a peer that connected without being logged in, or whose user has been
            // logged out already.
            std::cout << "Connection lost, no user found though...." << std::endl;
        }
    }
}

void CMetaserverApplication::OnApplicationMessage() {}

// The caller gives the answer away: it goes to the session, or is deleted when there is none.
void CMetaserverApplication::PostAnswer(CCommand* pAnswer)
{
    if (_pSession == nullptr)
    {
        delete pAnswer;
        return;
    }
    _pSession->PostCommand(pAnswer);
}

// Lets lobby code answer without holding the application. The pointer must not be used after the
// call, whether the answer was posted or deleted.
void PostLobbyAnswer(CCommand* pAnswer)
{
    CMetaserverApplication* pApplication = CMetaserverApplication::Find();
    if (pApplication == nullptr)
    {
        delete pAnswer;
        return;
    }
    pApplication->PostAnswer(pAnswer);
}
