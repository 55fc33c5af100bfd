#include "headlessdriver.h"

#include "command/commandsendercheck.h"
#include "command/dailytickcommand.h"
#include "command/gamecommands.h"
#include "country/country.h"
#include "database/buildingdatabase.h"
#include "database/gamelogchannel.h"
#include "event/eventmanager.h"
#include "foundation/discfile.h"
#include "foundation/exception.h"
#include "foundation/hostpath.h"
#include "foundation/idregistry.h"
#include "foundation/keywordindex.h"
#include "foundation/logchannel.h"
#include "foundation/logfiletarget.h"
#include "foundation/logmanager.h"
#include "foundation/logstream.h"
#include "foundation/mathhelpers.h"
#include "foundation/persistentwriter.h"
#include "foundation/random.h"
#include "foundation/textdatabase.h"
#include "frontend/savetransfer.h"
#include "gamestate/gamestate.h"
#include "gamestate/messagetypedatabase.h"
#include "headlessidler.h"
#include "headlesssystemfactory.h"
#include "province/province.h"
#include "qevapplication.h"
#include "qevgamesubsystems.h"
#include "qevlocalisation.h"
#include "session/commandregistry.h"
#include "session/nettransport.h"
#include "session/networktransports.h"
#include "session/session.h"
#include "shell/directorysettings.h"
#include "shell/qevsettings.h"
#include "shell/systemfactory.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <thread>

// The game's channels, as the game program names them.
CLogChannel g_HeadlessSetupChannel(_LOG_SETUP_, "Setup");
CLogChannel g_HeadlessAiChannel(_LOG_AI_, "AI");
CLogChannel g_HeadlessGameChannel(_LOG_GAME_, "Game");
CLogChannel g_HeadlessErrorChannel(_LOG_ERROR_, "Error");

namespace
{
    // Apart from the game's own logs, which a run in the player's user folder must not clobber.
    const char* const LOG_FILES[4] = {"logs\\headless_game.log", "logs\\headless_ai.log", "logs\\headless_setup.log",
                                      "logs\\headless_error.log"};

    // The transports' own lines: admissions, refused commands, lost peers.
    const char* const NETWORK_LOG_FILE = "logs\\headless_network.log";

    // Loopback only: the host listens here; the options let a client name nothing else.
    const char* const HOST_ADDRESS = "127.0.0.1";
    // Between the frames of a network game that wait for the other machines.
    constexpr std::chrono::milliseconds NETWORK_FRAME_SLEEP(1);
    // What one network service call may wait for traffic. The game waits 15 ms a frame on a
    // host and 35 ms on a client, which paces a player's frames; here nobody watches, the
    // host posts a day every frame and a waiting client sleeps NETWORK_FRAME_SLEEP instead,
    // so the machines run as fast as they compute.
    constexpr std::uint32_t HEADLESS_SERVICE_WAIT_MS = 0;

    // How much of what the host sent a client may still wait for the client's acknowledgement
    // before the host posts no further day: a day or two of days' traffic. The game's host
    // never waits for its clients, since at a player's pace they keep up; a host running at
    // full speed would run years ahead of a client that computes more slowly, and leave before
    // it ends, and a client's dated order would reach it days late.
    constexpr std::uint32_t MAX_UNACKNOWLEDGED_BYTES = 64;

    CSession* WithHeadlessPace(CSession* pSession)
    {
        if (CNetTransport* pTransport = pSession->GetTransport())
            pTransport->SetServiceTimeout(HEADLESS_SERVICE_WAIT_MS);
        return pSession;
    }
    // Given to a disconnect so that the goodbye reaches the peer.
    constexpr std::uint32_t DISCONNECT_MILLISECONDS = 1000;
    const char* const DEFAULT_SAVE = "headless";

    // The fastest speed: one day per frame of FRAME_SECONDS.
    constexpr int HEADLESS_SPEED = 4;

    // The pirates' generator must not walk in step with the synchronised one.
    constexpr std::uint32_t PIRATE_SEED_MIX = 0x9E3779B9u;
    // Nor the computer players' choice among an event's options.
    constexpr std::uint32_t EVENT_CHOICE_SEED_MIX = 0x85EBCA6Bu;
    // Nor the computer players' answers to diplomatic proposals.
    constexpr std::uint32_t ANSWER_SEED_MIX = 0xC2B2AE35u;

    // The province the buildings are valued at for the computer players: the capital of the
    // player's country, as the game's own screen takes it; an onlooker's run, whose player
    // leads none, takes the capital of the first country in tag order that has one.
    const CProvince* FindValuationCapital(const CGameState& state)
    {
        const CCountryTag player = state.GetPlayerTag();
        const CCountry* pPlayer =
            player.NamesCountry() && player.GetIndex() < state.GetCountryCount() ? state.GetCountry(player.GetIndex()) : nullptr;
        if (pPlayer != nullptr && pPlayer->GetCapitalProvince() != nullptr)
            return pPlayer->GetCapitalProvince();
        for (int i = 1; i < state.GetCountryCount(); ++i)
        {
            const CCountry* pCountry = state.GetCountry(i);
            if (pCountry != nullptr && pCountry->Exists() && pCountry->GetCapitalProvince() != nullptr)
                return pCountry->GetCapitalProvince();
        }
        return nullptr;
    }
}

CHeadlessDriver::CHeadlessDriver()
    : _pApplication(nullptr),
      _pSession(nullptr),
      _pScreen(nullptr),
      _apLogTargets{},
      _bServices(false),
      _bWorld(false),
      _bNetwork(false)
{
}

CHeadlessDriver::~CHeadlessDriver()
{
    ReleaseWorld();
    ReleaseServices();
}

const CDate& CHeadlessDriver::GetStartDate()
{
    return CQevApplication::GetStartDate();
}

CDate CHeadlessDriver::GetDate() const
{
    return GetGameState().GetDate();
}

void CHeadlessDriver::InstallServices()
{
    if (_bServices)
        return;
    _bServices = true;
    FillSineTable();
    InstallSystemFactory(new CHeadlessSystemFactory());
    CLogManager* pLogManager = new CLogManager();
    for (int i = 0; i < 4; ++i)
        _apLogTargets[i] = new CLogFileTarget(
            new CDiscFile(LOG_FILES[i], CFile::_MODE_TEXT_, true, "", CDiscFile::_WRITE_STREAMED_));
    _apLogTargets[4] =
        new CLogFileTarget(new CDiscFile(NETWORK_LOG_FILE, CFile::_MODE_TEXT_, true, "", CDiscFile::_WRITE_STREAMED_));
    pLogManager->AddRoute(_LOG_GAME_, _apLogTargets[0]);
    pLogManager->AddRoute(_LOG_AI_, _apLogTargets[1]);
    pLogManager->AddRoute(_LOG_SETUP_, _apLogTargets[2]);
    pLogManager->AddRoute(_LOG_ERROR_, _apLogTargets[3]);
    pLogManager->AddRoute(_LOG_QUENDRAVEL_ERROR_, _apLogTargets[3]);
    pLogManager->AddRoute(_LOG_MESSAGING_DEBUG_, _apLogTargets[4]);
    SetLogTarget(pLogManager);
    InitIds(0, 1);
    CCommandRegistry::RegisterAll();
    RegisterGameCommands();
    // Every machine's days, its own and those the host relays.
    CDailyTickCommand::SetDayObserver(&CHeadlessDriver::OnDayExecuted, this);
    InstallNetworkTransports();
    InstallCommandSenderCheck();
    CreateDirectorySettings();
}

void CHeadlessDriver::ReleaseServices()
{
    if (!_bServices)
        return;
    _bServices = false;
    CDailyTickCommand::SetDayObserver(nullptr, nullptr);
    CCommandRegistry::GetRegistry().Clear();
    SetTextDatabase(nullptr);
    ClearKeywordIndex();
    DestroyDirectorySettings();
    ShutdownIds();
    SetLogTarget(nullptr);
    for (CLogFileTarget*& pTarget : _apLogTargets)
    {
        delete pTarget;
        pTarget = nullptr;
    }
    DeleteSystemFactory();
}

void CHeadlessDriver::LoadWorld(const CString& sGameFolder)
{
    InstallServices();
    CHostPath::SetGameFolder(sGameFolder);
    CHostPath::ClearCache();
    _bWorld = true;

    // The program's start-up from the localisation on, over a window and devices that are
    // not there; then what the front end loads with the graphical map.
    LoadQevLocalisation();
    _pApplication = new CQevApplication(GetSystemFactory(), &GetQevSettings());
    _pApplication->SetSubsystems(new CQevGameSubsystems());
    _pApplication->Init();
    _pApplication->InitGraphicalMap();
}

void CHeadlessDriver::ReleaseWorld()
{
    EndGame();
    if (!_bWorld)
        return;
    _bWorld = false;
    CGameState& state = GetGameState();
    state.Reset();
    state.SetProvinces({});
    state.SetCountries({});
    state.ClearPlayers();
    delete _pApplication;
    _pApplication = nullptr;
}

void CHeadlessDriver::StartLocalGame(std::uint32_t iSeed)
{
    StartGame(new CSession("InitialSession", "NoAdress", CSession::_MODE_LOCAL_, 666, 32, 0, 0, CStringHolder()),
              iSeed);
}

void CHeadlessDriver::StartGame(CSession* pSession, std::uint32_t iSeed)
{
    OpenSession(pSession);
    BeginGame(iSeed);
}

void CHeadlessDriver::OpenSession(CSession* pSession)
{
    EndGame();
    _pApplication->SetSession(pSession);
    _pSession = pSession;
    _pScreen = new CHeadlessIdler(_pSession);
}

void CHeadlessDriver::BeginGame(std::uint32_t iSeed)
{
    CGameState& state = GetGameState();

    SeedGenerators(iSeed);
    state.SetSpeed(HEADLESS_SPEED);
    state.SetNotifyScreen(true);
    // The screen first: the computer players start on the authority only, which the
    // screen's session tells.
    state.SetScreen(_pScreen);
    state.StartAI();
    state.StartGame();
    if (const CProvince* pCapital = FindValuationCapital(state))
        GetBuildingDatabase()->UpdateAiValues(*pCapital);
    // The Kings take over a country that is set up: a province gained from no owner tells no one.
    state.StartKings();
    GetMessageTypeDatabase()->Enable();
    state.Validate();
    // The set-up is done: from here the game runs.
    state.SetInPlay(true);
    _reportedDate = state.GetDate();
}

void CHeadlessDriver::SeedGenerators(std::uint32_t iSeed)
{
    // Every generator from the one seed: the synchronised one as the setrandom command
    // leaves it on every machine, the pirates' own, the computer players' choice of event
    // options, and the C runtime's for the rebels.
    // A loaded game whose save holds the synchronised generator goes on drawing from it; an
    // older save's starts from the seed, as a new game's does.
    CGameState& state = GetGameState();
    if (!state.IsLoadedGame() || !state.HasSavedRandomState())
    {
        SetRandomSeed(static_cast<std::int32_t>(iSeed));
        SetRandomCallCount(0);
        ResetRandom();
    }
    state.RecordRandomState();
    state.SeedPirateRandom(iSeed ^ PIRATE_SEED_MIX);
    state.SeedAnswerRandom(iSeed ^ ANSWER_SEED_MIX);
    GetEventManager().SeedChoiceRandom(iSeed ^ EVENT_CHOICE_SEED_MIX);
    std::srand(iSeed);
}

bool CHeadlessDriver::LoadGame(const CString& sPath)
{
    return GetGameState().LoadFile(sPath);
}

void CHeadlessDriver::EndGame()
{
    if (_pSession == nullptr && _pScreen == nullptr)
        return;
    CGameState& state = GetGameState();
    state.SetScreen(nullptr);
    state.SetNotifyScreen(false);
    state.SetInPlay(false);
    GetMessageTypeDatabase()->Disable();
    delete _pScreen;
    _pScreen = nullptr;
    if (_pApplication != nullptr)
        _pApplication->SetSession(nullptr);
    _pSession = nullptr;
    _bNetwork = false;
}

bool CHeadlessDriver::RunTransfer(CSaveTransfer& transfer)
{
    const auto start = std::chrono::steady_clock::now();
    while (transfer.IsTransferring() || (!transfer.HasLoadedSave() && !_pSession->HasAuthority()))
    {
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > NETWORK_WAIT_SECONDS
            || !IsSessionAlive())
            return false;
        UpdateSession();
        transfer.Update();
        std::this_thread::sleep_for(NETWORK_FRAME_SLEEP);
    }
    return transfer.HasLoadedSave();
}

bool CHeadlessDriver::StartHostGame(std::uint16_t iPort, int iClientCount, std::uint32_t iSeed, const CString& sSendPath)
{
    OpenSession(WithHeadlessPace(new CSession("HeadlessHost", HOST_ADDRESS, CSession::_MODE_HOST_, iPort,
                                              static_cast<std::uint32_t>(iClientCount), 0, 0, CStringHolder())));
    _bNetwork = true;
    _pScreen->SetMultiplayer(true);
    // The game starts once every client is in: what the start posts (the computer players'
    // answers to a loaded save's pending events, their first orders) would otherwise execute
    // here alone and reach no client.
    const auto start = std::chrono::steady_clock::now();
    while (_pSession->GetMachines().GetCount() < 1 + iClientCount)
    {
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > NETWORK_WAIT_SECONDS)
            return false;
        UpdateSession();
        std::this_thread::sleep_for(NETWORK_FRAME_SLEEP);
    }
    if (!sSendPath.IsEmpty())
    {
        CSaveTransfer transfer([this] { return _pSession; }, nullptr);
        for (std::uint32_t iMachine : _pSession->GetMachines())
            transfer.AddMachine(iMachine);
        const std::string sName = std::filesystem::path(sSendPath.ToStdString()).filename().string();
        if (!transfer.SendSave(sSendPath, CString(sName.c_str())) || !RunTransfer(transfer))
            return false;
    }
    BeginGame(iSeed);
    return true;
}

bool CHeadlessDriver::StartClientGame(const CString& sHostAddress, std::uint16_t iPort, std::uint32_t iSeed,
                                      bool bReceiveSave)
{
    const auto makeSession = [&sHostAddress, iPort]()
    {
        return WithHeadlessPace(
            new CSession("HeadlessClient", sHostAddress, CSession::_MODE_CLIENT_, iPort, 1, 0, 0, CStringHolder()));
    };
    // The game first: the connection's wait already executes what the host sends. A save
    // to come is listened for from the start, and the game waits for it.
    std::unique_ptr<CSaveTransfer> pTransfer;
    if (bReceiveSave)
    {
        pTransfer = std::make_unique<CSaveTransfer>([this] { return _pSession; }, nullptr);
        OpenSession(makeSession());
    }
    else
        StartGame(makeSession(), iSeed);
    _bNetwork = true;
    _pScreen->SetMultiplayer(true);
    const auto start = std::chrono::steady_clock::now();
    // The host may still be loading: a failed attempt starts again on a new session.
    while (!_pSession->Connect(0))
    {
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > NETWORK_WAIT_SECONDS)
            return false;
        _pSession = makeSession();
        _pApplication->SetSession(_pSession);
        _pScreen->SetSession(_pSession);
    }
    if (_pSession->GetState() == CSession::_STATE_SYNCHRONISING_)
        _pSession->RequestSynch();
    if (_pSession->GetState() != CSession::_STATE_RUNNING_)
        return false;
    if (pTransfer == nullptr)
        return true;
    if (!RunTransfer(*pTransfer))
        return false;
    BeginGame(iSeed);
    return true;
}

bool CHeadlessDriver::IsSessionAlive() const
{
    if (_pSession == nullptr || _pSession->IsServerLost())
        return false;
    const std::int32_t iState = _pSession->GetState();
    return iState == CSession::_STATE_RUNNING_ || iState == CSession::_STATE_SYNCHRONISING_;
}

void CHeadlessDriver::PostForgedTick()
{
    if (_pSession == nullptr)
        return;
    const CGameState& state = GetGameState();
    _pSession->PostCommand(new CDailyTickCommand(state.GetRandomSeed(), state.GetRandomCallCount()));
}

void CHeadlessDriver::PartFromTheGame()
{
    CGameState& state = GetGameState();
    for (int i = 1; i < state.GetCountryCount(); ++i)
    {
        CCountry* pCountry = state.GetCountry(i);
        if (pCountry != nullptr && pCountry->Exists())
        {
            pCountry->AddToTreasury(CFixedPoint(1));
            return;
        }
    }
}

bool CHeadlessDriver::WaitForClientsToLeave()
{
    if (_pSession == nullptr)
        return true;
    const auto start = std::chrono::steady_clock::now();
    while (_pSession->GetMachines().GetCount() > 1)
    {
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > NETWORK_WAIT_SECONDS)
            return false;
        UpdateSession();
        std::this_thread::sleep_for(NETWORK_FRAME_SLEEP);
    }
    return true;
}

void CHeadlessDriver::LeaveHost()
{
    if (_pSession != nullptr)
        _pSession->Disconnect(DISCONNECT_MILLISECONDS);
}

void CHeadlessDriver::UpdateSession()
{
    if (_pApplication != nullptr)
        _pApplication->UpdateSession();
}

void CHeadlessDriver::ExecutePostedCommands()
{
    if (!_bNetwork)
        UpdateSession();
}

void CHeadlessDriver::RunFrame()
{
    CGameState& state = GetGameState();
    // A paused game's clock stands, as under a player's screen.
    if (_pScreen == nullptr || !_pScreen->IsPaused())
        state.AdvanceClock(FRAME_SECONDS);
    while (!state.GetComputerPlayerQueue().IsEmpty())
        state.RunAIQueue();
    UpdateSession();
}

void CHeadlessDriver::OnDayExecuted(void* pContext)
{
    static_cast<CHeadlessDriver*>(pContext)->ReportDay();
}

void CHeadlessDriver::ReportDay()
{
    const CDate date = GetDate();
    if (date == _reportedDate)
        return;
    _reportedDate = date;
    if (_DayHandler)
        _DayHandler(date);
}

bool CHeadlessDriver::IsAheadOfClients() const
{
    if (!_bNetwork || _pSession == nullptr || !_pSession->HasAuthority() || _pSession->GetTransport() == nullptr)
        return false;
    return _pSession->GetTransport()->HasPeerBehind(MAX_UNACKNOWLEDGED_BYTES);
}

bool CHeadlessDriver::RunDays(int iDays)
{
    const std::int64_t iTarget = GetDate().GetTotalDays() + iDays;
    int iIdleFrames = 0;
    auto lastDay = std::chrono::steady_clock::now();
    while (GetDate().GetTotalDays() < iTarget)
    {
        const CDate before = GetDate();
        // A host that is ahead serves its clients until they have caught up.
        if (IsAheadOfClients())
            UpdateSession();
        else
            RunFrame();
        if (GetDate() != before)
        {
            iIdleFrames = 0;
            lastDay = std::chrono::steady_clock::now();
            continue;
        }
        if (!_bNetwork)
        {
            if (++iIdleFrames >= MAX_FRAMES_PER_DAY)
                return false;
            continue;
        }
        // The other machines set the pace; wall time only bounds the wait.
        if (!IsSessionAlive())
            return false;
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - lastDay).count() > NETWORK_WAIT_SECONDS)
            return false;
        // A host's frame without a day was the computer players' turn, and the next frame
        // posts the day, unless the host waits for its clients; a client waits for the host.
        // A paused host waits for the pause command that resumes it.
        if (!_pSession->HasAuthority() || IsAheadOfClients() || _pScreen->IsPaused())
            std::this_thread::sleep_for(NETWORK_FRAME_SLEEP);
    }
    return true;
}

bool CHeadlessDriver::Save(const CString& sPath) const
{
    const CGameState& state = GetGameState();
    if (sPath.IsEmpty())
        return state.SaveGame(DEFAULT_SAVE);
    try
    {
        CPersistentWriter writer(sPath, false, false, 0);
        writer.WriteTopLevel(state);
        return true;
    }
    catch (const CFileException& exception)
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Failed to write save file " << sPath << " File exception: "
                                                    << exception.GetDescription() << std::endl;
        return false;
    }
}
