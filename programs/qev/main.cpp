// The program's entry: brings the engine's services up one after another, creates the game
// application, checks the graphics hardware, runs it and takes everything down again in a
// fixed order. The game folder is the working folder; "-mod <name>" names a mod.
//
// Headless runs (the program's own tests): QEV_EXIT_AFTER_FRAMES=<n> ends the main loop
// after n passes; QEV_SCREENSHOT=<file> saves the last drawn frame as a bitmap file when the
// loop ends (a relative name goes to the user folder); QEV_INPUT_SCRIPT and QEV_NETWORK_PORTS
// (inputscript.h) drive the screens and move the network ports; SIGINT and SIGTERM end the loop as
// closing the window does.
#include <chrono>
#include <cstdlib>
#include <exception>
#include <thread>

#include <SDL2/SDL.h>

#include "command/commandsendercheck.h"
#include "command/gamecommands.h"
#include "database/gamelogchannel.h"
#include "foundation/debuglogtarget.h"
#include "foundation/discfile.h"
#include "foundation/exception.h"
#include "foundation/hostpath.h"
#include "foundation/idregistry.h"
#include "foundation/keywordindex.h"
#include "foundation/largepages.h"
#include "foundation/logchannel.h"
#include "foundation/logfiletarget.h"
#include "foundation/logmanager.h"
#include "foundation/logstream.h"
#include "foundation/mathhelpers.h"
#include "foundation/textdatabase.h"
#include "lobby/lobbycommands.h"
#include "platform/glrendersystem.h"
#include "platform/linuxsystemfactory.h"
#include "platform/posixprocess.h"
#include "platform/sdlmainwindow.h"
#include "platform/sdlmessagebox.h"
#include "inputscript.h"
#include "qevapplication.h"
#include "qevgamesubsystems.h"
#include "qevlocalisation.h"
#include "qevsoundsystem.h"
#include "render/graphics.h"
#include "session/commandregistry.h"
#include "session/networktransports.h"
#include "shell/directorysettings.h"
#include "shell/graphicssettings.h"
#include "shell/messagebox.h"
#include "shell/qevsettings.h"
#include "shell/systemfactory.h"

// The game's own channels.
CLogChannel g_SetupChannel(_LOG_SETUP_, "Setup");
CLogChannel g_AiChannel(_LOG_AI_, "AI");
CLogChannel g_GameChannel(_LOG_GAME_, "Game");
CLogChannel g_ErrorChannel(_LOG_ERROR_, "Error");
CLogChannel g_MemoryChannel(_LOG_MEMORY_, "Memory");
CLogChannel g_TimingChannel(_LOG_TIMING_, "Timing");

// The factory's time right after it was installed; the front end logs the load time from it.
float g_fProgramStartTime = 0.0f;

namespace
{
const char* const LOG_FILES[10] = {"logs\\game.log",   "logs\\ai.log",     "logs\\setup.log", "logs\\error.log",
                                   "logs\\system.log", "logs\\memory.log", "logs\\time.log",  "logs\\message.log",
                                   "logs\\text.log",   "logs\\random.log"};

const char* const MOVIE_PLAYER = "movies\\binkplay.exe";

// Starts the outside program and waits for its end, polling every 2 seconds. A program that
// cannot be started ends the wait at once.
void RunExternalProgram(const CString& sCommandLine)
{
    CPosixProcess process(sCommandLine);
    while (process.IsRunning())
        std::this_thread::sleep_for(std::chrono::milliseconds(2000));
}

// Only when there is a player and the movie.
void PlayMovie(const char* pMovie, const char* pOptions)
{
    if (!CHostPath::Exists(CHostPath::ForReading(MOVIE_PLAYER)) || !CHostPath::Exists(CHostPath::ForReading(pMovie)))
        return;
    RunExternalProgram(CString(MOVIE_PLAYER) + " " + pMovie + " " + pOptions);
}

// The whole command line of the process, as one text.
CString BuildCommandLine(int iArgumentCount, char** apArguments)
{
    CString sLine;
    for (int i = 0; i < iArgumentCount; ++i)
    {
        if (i > 0)
            sLine += " ";
        sLine += apArguments[i];
    }
    return sLine;
}

// Everything behind the first "-mod ", trimmed; empty without one.
CString ParseModOption(const CString& sCommandLine)
{
    const std::size_t iAt = sCommandLine.Find("-mod ");
    if (iAt == CString::npos)
        return CString();
    return sCommandLine.SubString(iAt + 4, sCommandLine.Length()).Trim();
}

// An exception that left the start-up or the loop: logged where the log still is, shown.
void ReportEscapedException(const CString& sText)
{
    CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << sText << std::endl;
    ShowMessageBox("Error!", sText, _MESSAGE_BOX_ERROR_);
}

CSoundSystem* CreateQevSoundSystem() { return new CQevSoundSystem(); }

CRenderSystem* CreateGlRenderSystem() { return new CGlRenderSystem(); }

// The last frame as a bitmap file, when the environment names one.
void SaveRequestedScreenshot()
{
    const char* pFile = std::getenv("QEV_SCREENSHOT");
    if (pFile == nullptr || *pFile == 0 || g_pGraphics == nullptr)
        return;
    if (!g_pGraphics->SaveScreenshot(pFile))
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Could not save the screenshot " << pFile << std::endl;
}

std::int64_t ReadPassLimit()
{
    const char* pValue = std::getenv("QEV_EXIT_AFTER_FRAMES");
    if (pValue == nullptr || *pValue == 0)
        return 0;
    char* pEnd = nullptr;
    const long long iValue = std::strtoll(pValue, &pEnd, 10);
    return (*pEnd == 0 && iValue > 0) ? iValue : 0;
}

int Run(int iArgumentCount, char** apArguments)
{
    // The intro movies.
    PlayMovie("movies\\hollrim.bik", "/C /I2 /R /D508 /B2");
    PlayMovie("movies\\game_intro.bik", "/C /I2 /R /D509 /B2");

    FillSineTable();

    CLinuxSystemFactory* pLinuxFactory = new CLinuxSystemFactory();
    InstallSystemFactory(pLinuxFactory);
    CSdlMainWindow::Install(&pLinuxFactory->GetInputHost());
    InstallInputScript(pLinuxFactory->GetInputHost());
    InstallSdlMessageBox();
    g_fProgramStartTime = static_cast<float>(GetSystemFactory()->GetTime());

    CLogManager* pLogManager = new CLogManager();
    CLogFileTarget* apLogTargets[10];
    for (int i = 0; i < 10; ++i)
        apLogTargets[i] = new CLogFileTarget(
            new CDiscFile(LOG_FILES[i], CFile::_MODE_TEXT_, true, "", CDiscFile::_WRITE_STREAMED_));
    pLogManager->SetDefaultTarget(new CDebugLogTarget());
    pLogManager->AddRoute(_LOG_KERNEL_RELEASE_, apLogTargets[4]);
    pLogManager->AddRoute(_LOG_GAME_, apLogTargets[0]);
    pLogManager->AddRoute(_LOG_AI_, apLogTargets[1]);
    pLogManager->AddRoute(_LOG_QUENDRAVEL_ERROR_, apLogTargets[3]);
    // The game's own errors (files, saves, commands) belong with the engine's.
    pLogManager->AddRoute(_LOG_ERROR_, apLogTargets[3]);
    pLogManager->AddRoute(_LOG_SETUP_, apLogTargets[2]);
    SetLogTarget(pLogManager);

    CLogStream(__FILE__, __LINE__, _LOG_MEMORY_) << "Not compiled with _DEBUG. Memory usage info will be limited."
                                                 << std::endl;
    InitIds(0, 1);
    CCommandRegistry::AddRegistrationStep(&AddGameCommandPrototypes);
    // The lobby client reads the lobby server's answers.
    CCommandRegistry::AddRegistrationStep(&AddLobbyCommandPrototypes);
    CCommandRegistry::RegisterAll();
    InstallNetworkTransports();
    ApplyTestNetworkPorts();
    InstallCommandSenderCheck();
    CQevSettings& settings = GetQevSettings();
    settings.Load();
    CreateDirectorySettings();
    const CString sModName = ParseModOption(BuildCommandLine(iArgumentCount, apArguments));
    CLogStream(__FILE__, __LINE__, _LOG_KERNEL_RELEASE_) << "Qev Version " << __DATE__ << " : " << __TIME__
                                                         << std::endl;
    if (!sModName.IsEmpty())
    {
        if (GetDirectorySettings()->LoadMod(sModName))
        {
            CLogStream(__FILE__, __LINE__, _LOG_KERNEL_RELEASE_) << "\tMod: " << sModName << std::endl;
            settings.SetModName(sModName);
        }
        else
            CLogStream(__FILE__, __LINE__, _LOG_KERNEL_RELEASE_) << "\tFailed to load mod: " << sModName << std::endl;
    }
    try
    {
        LoadQevLocalisation();
    }
    catch (const CFileException& exception)
    {
        const CString sText = CString("File exception: ") + exception.GetText();
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << sText << std::endl;
        ShowMessageBox("Error!", sText, _MESSAGE_BOX_WARNING_);
        return 1;
    }

    CQevApplication* pApplication = new CQevApplication(GetSystemFactory(), &settings);
    CQevGameSubsystems::SetRenderSystemMaker(&CreateGlRenderSystem);
    pApplication->SetSubsystems(new CQevGameSubsystems());
    pApplication->SetSoundSystemMaker(&CreateQevSoundSystem);
    const std::int64_t iPassLimit = ReadPassLimit();
    if (iPassLimit > 0)
        pApplication->SetPassLimit(iPassLimit);

    const std::int32_t iVideoMemory = settings.GetGraphicsSettings().GetVideoMemory();
    if (iVideoMemory < 50)
    {
        CLogStream(__FILE__, __LINE__, _LOG_KERNEL_RELEASE_)
            << "ERROR, 128MB of video memory is required, you have " << iVideoMemory << "." << std::endl;
        ShowMessageBox("Warning",
                       "128MB of video memory is required to run this game!\n However the game will start but this "
                       "may cause instability and reduced graphics preformance.",
                       _MESSAGE_BOX_PLAIN_);
    }
    if (settings.GetGraphicsSettings().GetPixelShaderVersion() < 0x200)
    {
        CLogStream(__FILE__, __LINE__, _LOG_KERNEL_RELEASE_) << "ERROR, this game require PixelShader 2.0 or higher to run."
                                                             << std::endl;
        ShowMessageBox("Error", "This game require PixelShader 2.0 or higher to run.", _MESSAGE_BOX_PLAIN_);
        return 1;
    }

    pApplication->Init();
    pApplication->Run();
    SaveRequestedScreenshot();

    // Shutdown.
    try
    {
        settings.Save();
    }
    catch (...)
    {
    }
    CCommandRegistry::GetRegistry().Clear();
    delete pApplication;
    DeleteSystemFactory();
    CSdlMainWindow::Install(nullptr);
    SetLogTarget(nullptr);
    for (CLogFileTarget* pTarget : apLogTargets)
        delete pTarget;
    SetTextDatabase(nullptr);
    ClearKeywordIndex();
    DestroyDirectorySettings();
    ShutdownIds();
    return 0;
}
}

int main(int iArgumentCount, char** apArguments)
{
    CLargePages::Request(apArguments);
    int iResult = 1;
    try
    {
        iResult = Run(iArgumentCount, apArguments);
    }
    catch (const CException& exception)
    {
        ReportEscapedException(exception.GetText());
    }
    catch (const std::exception& exception)
    {
        ReportEscapedException(CString("Unexpected error: ") + exception.what());
    }
    catch (...)
    {
        ReportEscapedException("Unknown error.");
    }
    SDL_Quit();
    return iResult;
}
