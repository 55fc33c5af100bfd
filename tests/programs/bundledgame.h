// The game application on the bundled world, started once for a whole test binary, and the
// per-test base that hands each test the application as a fresh start would leave it.
//
// The start-up reads every database, the map, the history and the interface files (and, with
// the graphical map, builds the 3D map), which costs many seconds under the sanitisers; a test
// needs a clean game, not a new process. Between tests the base clears the players and puts a
// new initial session in place; `ResetGame` (the game's own reset) brings the history back to
// the start date for tests that play days or change the world. Each test gets its own user
// folder and log target. The null render and sound systems stand in for the device.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "command/gamecommands.h"
#include "database/gamelogchannel.h"
#include "foundation/hostpath.h"
#include "foundation/idregistry.h"
#include "foundation/keywordindex.h"
#include "foundation/logchannel.h"
#include "foundation/logtarget.h"
#include "foundation/memorylogtarget.h"
#include "foundation/tempfolder.h"
#include "foundation/textdatabase.h"
#include "gamestate/gamestate.h"
#include "lobby/lobbycommands.h"
#include "headlesssystemfactory.h"
#include "programtest.h"
#include "screenpointer.h"
#include "qevapplication.h"
#include "qevgamesubsystems.h"
#include "qevlocalisation.h"
#include "session/commandregistry.h"
#include "session/session.h"
#include "shell/directorysettings.h"
#include "shell/manualticksource.h"
#include "shell/qevsettings.h"
#include "shell/systemfactory.h"
#include "shell/ticksource.h"

#ifdef QEV_GAME_DIR

// The headless factory whose mouse is the screens' pointer: the application's screens get it
// when they are attached, as a program's get the window's mouse.
class CPointerSystemFactory : public CHeadlessSystemFactory
{
public:
    CMouse* CreateMouse(void*, bool) override { return new CPointerMouse(); }
};

// One per binary, however many of its files ask for it.
class CBundledGame : public ::testing::Environment
{
public:
    // Call at namespace scope in each test file (`const bool s_bGame = CBundledGame::Register(...)`);
    // the game starts before the first test. The graphical map is built if any file asks for it.
    static bool Register(bool bGraphicalMap)
    {
        static CBundledGame* s_pGame = nullptr;
        if (s_pGame == nullptr)
        {
            s_pGame = new CBundledGame(bGraphicalMap);
            ::testing::AddGlobalTestEnvironment(s_pGame);
        }
        s_pGame->_bGraphicalMap = s_pGame->_bGraphicalMap || bGraphicalMap;
        return true;
    }

    void SetUp() override
    {
        _pUser = new CTempFolder();
        _pUserDir = new CScopedEnvironment("QEV_USER_DIR", _pUser->Path().c_str());
        _pNoSeam = new CScopedEnvironment("QEV_START_TAG", nullptr);
        CHostPath::SetGameFolder(QEV_GAME_DIR);
        CHostPath::ClearCache();
        // The factory's clock (the blinkers' time) runs on the test's ticks too.
        CTickSource::Install(&Ticks());
        InstallSystemFactory(new CPointerSystemFactory());
        InitIds(0, 1);
        // The local session carries the commands as text, which the registry reads back.
        CCommandRegistry::AddRegistrationStep(&AddGameCommandPrototypes);
        CCommandRegistry::AddRegistrationStep(&AddLobbyCommandPrototypes);
        CCommandRegistry::RegisterAll();
        CreateDirectorySettings();
        LoadQevLocalisation();
        GetQevSettings().GetMapRenderingOptions().SetRenderTrees(false);
        CQevGameSubsystems::SetRenderSystemMaker(&MakeNullRenderSystem);
        s_pApplication = new CQevApplication(GetSystemFactory(), &GetQevSettings());
        s_pApplication->SetSubsystems(new CQevGameSubsystems());
        s_pApplication->SetSoundSystemMaker(&MakeSilentSoundSystem);
        s_pApplication->Init();
        if (_bGraphicalMap)
            s_pApplication->InitGraphicalMap();
    }

    void TearDown() override
    {
        SetLogTarget(nullptr);
        CGameState& state = GetGameState();
        state.SetTutorial(false);
        state.Reset();
        state.SetProvinces({});
        state.SetCountries({});
        state.ClearPlayers();
        delete s_pApplication;
        s_pApplication = nullptr;
        CSession::SetTransportCreator(CSession::_MODE_HOST_, nullptr);
        CCommandRegistry::GetRegistry().Clear();
        CQevGameSubsystems::SetRenderSystemMaker(nullptr);
        SetTextDatabase(nullptr);
        ClearKeywordIndex();
        DestroyDirectorySettings();
        ShutdownIds();
        CTickSource::Install(nullptr);
        DeleteSystemFactory();
        CHostPath::SetGameFolder("");
        CHostPath::ClearCache();
        delete _pNoSeam;
        delete _pUserDir;
        delete _pUser;
    }

    // A new initial session, as the start-up leaves the application: commands posted on it
    // execute on this machine.
    static void UseInitialSession()
    {
        s_pApplication->SetSession(new CSession("InitialSession", "NoAdress", 2, 666, 32, 0, 0, CStringHolder()));
    }

    // The binary's clock, which moves only when a test says so.
    static CManualTickSource& Ticks()
    {
        static CManualTickSource s_ticks;
        return s_ticks;
    }

    // The application's mouse.
    static CPointerMouse& Pointer() { return *static_cast<CPointerMouse*>(s_pApplication->GetMouse()); }

    static inline CQevApplication* s_pApplication = nullptr;

private:
    explicit CBundledGame(bool bGraphicalMap) : _bGraphicalMap(bGraphicalMap) {}

    bool _bGraphicalMap;
    CTempFolder* _pUser = nullptr;
    CScopedEnvironment* _pUserDir = nullptr;
    CScopedEnvironment* _pNoSeam = nullptr;
};

// The base of a test over the bundled game: its own user folder and log, and a game with no
// players on the initial session, whatever the test before did.
class CBundledGameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(nullptr, CBundledGame::s_pApplication) << "the bundled game is not started";
        _pApplication = CBundledGame::s_pApplication;
        CBundledGame::UseInitialSession();
        _pLog = new CMemoryLogTarget();
        SetLogTarget(_pLog);
    }

    void TearDown() override
    {
        SetLogTarget(nullptr);
        _pLog = nullptr;
        CGameState& state = GetGameState();
        state.SetTutorial(false);
        state.ClearPlayers();
        state.SetPlayerTag(CCountryTag());
        CSession::SetTransportCreator(CSession::_MODE_HOST_, nullptr);
    }

    // One frame's time on the binary's clock.
    static void Advance(double fSeconds) { CBundledGame::Ticks().Advance(fSeconds); }

    // From now on the application's session keeps what is posted and executes nothing.
    CList<CCommand*>& KeepPostedCommands()
    {
        CSession::SetTransportCreator(CSession::_MODE_HOST_, &CreateKeepingTransport);
        CSession* pSession = new CSession("S", "127.0.0.1", CSession::_MODE_HOST_, 5000, 8, 0, 0, CStringHolder("v"));
        _pApplication->SetSession(pSession);
        return static_cast<CKeepingTransport&>(*pSession->GetTransport())._aPosted;
    }

    std::string LogText() const
    {
        std::string sText;
        for (const CMemoryLogTarget::SEntry& entry : _pLog->GetEntries())
            sText += entry._sText.ToStdString();
        return sText;
    }

    std::string ErrorLines() const
    {
        std::string sErrors;
        for (const CMemoryLogTarget::SEntry& entry : _pLog->GetEntries())
            if (entry._iChannel == _LOG_QUENDRAVEL_ERROR_ || entry._iChannel == _LOG_ERROR_)
                sErrors += entry._sText.ToStdString();
        return sErrors;
    }

    CTempFolder _user;
    CScopedEnvironment _userDir{"QEV_USER_DIR", _user.Path().c_str()};
    CQevApplication* _pApplication = nullptr;
    CMemoryLogTarget* _pLog = nullptr;   // owned by the log holder
};

#endif
