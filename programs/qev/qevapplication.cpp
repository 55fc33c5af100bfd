/*
 * Takes the game from its data files to its start date, then serves the running session frame by
 * frame. Init sets the order: defines and clock, window and devices, graphics, interface
 * definitions, databases, events and sounds, then the history, the first screen and the bookmarks.
 * Work outside the shell goes to the installed subsystems object, often with a reader opened here
 * on a path resolved by the directory settings. ResetGame repeats only the history part for
 * another game and relies on the id counter that Init noted. The loading phases share one timing
 * mark, so a phase that follows untimed or separately timed work must set the mark again first.
 */
#include "qevapplication.h"

#include <cstdlib>
#include <ostream>

#include "database/gamelogchannel.h"
#include "emptyscreen.h"
#include "foundation/date.h"
#include "foundation/exception.h"
#include "foundation/idobject.h"
#include "gui/guimanager.h"
#include "ingame/nudgeidler.h"
#include "render/graphics.h"
#include "foundation/idregistry.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/random.h"
#include "foundation/text.h"
#include "foundation/textlexer.h"
#include "foundation/textrequest.h"
#include "gamestate/personids.h"
#include "qevfoldertypebuilder.h"
#include "qevsubsystems.h"
#include "session/command.h"
#include "session/session.h"
#include "shell/clock.h"
#include "shell/directorysettings.h"
#include "shell/messagebox.h"
#include "shell/mouse.h"
#include "shell/musicplayerbase.h"
#include "shell/nullsoundsystem.h"
#include "shell/qevsettings.h"
#include "shell/soundsystem.h"
#include "shell/systemfactory.h"

namespace
{
const char* const SOURCE_NAME = "UNNAMED_SESSION";

// The single-file rule of a folder, for a name with its leading separator.
CString ResolveFile(int iFolder, const char* pName) { return GetDirectorySettings()->ResolveFile(iFolder, pName); }

// The order is part of the meaning: Init loads the files in this order and picks a cursor by its
// position, so SetCursor(1) is the second entry, busy.ani. Inserting or moving an entry shifts
// those numbers.
const char* const CURSOR_FILES[10] = {
    "/cursors/normal.cur",     "/cursors/busy.ani",           "/cursors/cant_move.cur",
    "/cursors/dragselect.ani", "/cursors/selected.cur",       "/cursors/no_move.ani",
    "/cursors/friendly_move.ani", "/cursors/attack_move.ani", "/cursors/embark.cur",
    "/cursors/exploration.cur"};

// The base inputs of a folder unless it is replaced, the mod's unless it has none.
void SumFolder(CStringHolder& version, int iFolder, const std::vector<const char*>& apPatterns, bool bFiles)
{
    // Two independent tests on the mode give three outcomes: _MODE_REPLACE_ sums the mod's folder
    // only, _MODE_BASE_ the base folder only, and another mode sums both, base first. The patterns
    // are appended as they stand, so each needs its leading separator.
    CDirectorySettings* pDirectories = GetDirectorySettings();
    const int iMode = pDirectories->GetFolderMode(iFolder);
    const CString sBase = CDirectorySettings::GetFolderName(iFolder);
    const CString sMod = pDirectories->GetModPath(iFolder);
    if (iMode != CDirectorySettings::_MODE_REPLACE_)
    {
        for (const char* pPattern : apPatterns)
        {
            if (bFiles)
                version.AddFileChecksum(sBase + pPattern);
            else
                version.AddFolderChecksum(sBase + pPattern);
        }
    }
    if (iMode != CDirectorySettings::_MODE_BASE_)
    {
        for (const char* pPattern : apPatterns)
        {
            if (bFiles)
                version.AddFileChecksum(sMod + pPattern);
            else
                version.AddFolderChecksum(sMod + pPattern);
        }
    }
}
}

// Starts with the null subsystems, so calls through _pSubsystems need no null test even before
// SetSubsystems is called.
CQevApplication::CQevApplication(CSystemFactory* pFactory, CQevSettings* pSettings)
    : CApplication(pFactory, pSettings, "QEV", "QEV v1.1"),
      _pSubsystems(new CNullQevSubsystems()),
      _pClock(nullptr),
      _pSession(nullptr),
      _pMetaServerSession(nullptr),
      _pSoundSystemMaker(nullptr),
      _fMark(0.0),
      _bGraphicalMap(false),
      _iStartIdCounter(0)
{
    _pSession = MakeInitialSession();
    _pClock = pFactory->CreateClock();
}

// Deletes what the application owns in a fixed order. The subsystems go last, with Release called
// while the object is still whole. The lobby session is left alone because only its pointer is
// held.
CQevApplication::~CQevApplication()
{
    // A screen still waiting to be entered goes while the world it names is there.
    if (IsSwitchPending())
        SetState(nullptr);
    delete _pClock;
    delete _pSession;
    SetMusicPlayer(nullptr);
    SetSoundSystem(nullptr);
    CFolderTypeBuilder::DestroyInstance();
    _pSubsystems->Release();
    delete _pSubsystems;
}

void CQevApplication::SetSubsystems(CQevSubsystems* pSubsystems)
{
    // Null is ignored to keep the pointer valid at all times. Passing the installed object again
    // must also do nothing, or it would be deleted and then kept.
    if (pSubsystems == nullptr || pSubsystems == _pSubsystems)
        return;
    delete _pSubsystems;
    _pSubsystems = pSubsystems;
}

const CDate& CQevApplication::GetEndOfTime()
{
    // Built from its text on the first call and kept until the program ends, so callers may hold
    // the reference. The three dates below work the same way.
    static const CDate s_date("9999.1.1");
    return s_date;
}

const CDate& CQevApplication::GetBeginningOfTime()
{
    static const CDate s_date("-1.1.1");
    return s_date;
}

const CDate& CQevApplication::GetHistoryStart()
{
    static const CDate s_date("2.1.1");
    return s_date;
}

const CDate& CQevApplication::GetStartDate()
{
    static const CDate s_date("1453.5.30");
    return s_date;
}

CPersistentReader* CQevApplication::OpenReader(const CString& sPath)
{
    // The caller owns the returned reader and has to delete it, also when reading throws.
    return new CPersistentReader(new CTextLexer(sPath), SOURCE_NAME);
}

std::vector<CString> CQevApplication::ListInterfaceFiles(const CString& sSuffix)
{
    return GetDirectorySettings()->ListFiles(CDirectorySettings::_FOLDER_INTERFACE_, sSuffix);
}

void CQevApplication::LogTiming(const char* pPhase)
{
    // The phase text brings its own "<": with the mark at 10.0 and the clock at 12.5, "Loading
    // Flags <" is logged as "Loading Flags <2.5>". The clock is read again afterwards, so the time
    // spent writing the log line counts for neither phase.
    const double fNow = _pClock->Now();
    CLogStream(__FILE__, __LINE__, _LOG_TIMING_) << pPhase << (fNow - _fMark) << ">" << std::endl;
    _fMark = _pClock->Now();
}

void CQevApplication::ShowLoadingScreen(const char* pKey, bool bNextPicture)
{
    const CString sText = CTextRequest(__FILE__, __LINE__).GetText(pKey).GetString(GetQevSettings().GetLanguage());
    // Logged until the interface can show it.
    CLogStream(__FILE__, __LINE__, _LOG_SETUP_) << sText << std::endl;
    _pSubsystems->ShowLoadingScreen(sText, bNextPicture);
}

void CQevApplication::StartPass()
{
    // Passes can run without a graphics object; there is then no frame to show.
    if (g_pGraphics != nullptr)
        g_pGraphics->ShowPresentedFrame();
}

void CQevApplication::Init()
{
    // The files of the common folder that Init reads itself.
    const CString sDefines = ResolveFile(CDirectorySettings::_FOLDER_COMMON_, "\\defines.txt");
    const CString sCultureTypes = ResolveFile(CDirectorySettings::_FOLDER_COMMON_, "\\graphicalculturetype.txt");
    const CString sBookmarks = ResolveFile(CDirectorySettings::_FOLDER_COMMON_, "\\bookmarks.txt");

    // Defines.
    _pSubsystems->LoadDefines(sDefines);

    // The loading clock.
    _pClock->Reset();
    // The clock has to run before the mark is taken, since LogTiming subtracts the mark from the
    // clock. Loading the defines comes earlier and is not timed.
    _pClock->Start();
    _fMark = _pClock->Now();

    // Window and input devices.
    CApplication::Init();

    // Cursors; the busy one while loading.
    std::vector<CString> asCursors;
    for (const char* pCursor : CURSOR_FILES)
        asCursors.push_back(ResolveFile(CDirectorySettings::_FOLDER_GFX_, pCursor));
    GetMouse()->LoadCursors(asCursors);
    GetMouse()->SetCursor(1);
    GetMainWindow()->ShowSystemCursor(true);

    // Music and sound.
    SetMusicPlayer(GetFactory()->CreateMusicPlayer());
    // Only CSoundException is handled here; other exceptions leave Init. The silent system matters
    // later: LoadSoundEffects uses the installed system without a null test.
    try
    {
        SetSoundSystem(_pSoundSystemMaker != nullptr ? _pSoundSystemMaker() : GetFactory()->CreateSoundSystem());
    }
    catch (const CSoundException&)
    {
        SetSoundSystem(new CNullSoundSystem());
        CLogStream(__FILE__, __LINE__, _LOG_SETUP_) << "Failed to initialize sound. Sound card not installed."
                                                    << std::endl;
    }
    // The mark dates from before CApplication::Init, so this figure also includes the window, the
    // input devices and the cursors.
    LogTiming("Initiliasing Music & Sound<");

    // Graphics object.
    _pSubsystems->CreateGraphics(GetGraphicsSettings(), GetWindowHandle());

    // Graphical culture types.
    _pSubsystems->LoadGraphicalCultureTypes(OpenReader(sCultureTypes));

    // The .gfx files.
    for (const CString& sFile : ListInterfaceFiles(".gfx"))
    {
        CPersistentReader* pReader = OpenReader(sFile);
        _pSubsystems->ReadGfxFile(*pReader);
        delete pReader;
    }
    LogTiming("Loading .gfx files <");

    // Animated map sprites.
    ShowLoadingScreen("LOADING_MAP_SPRITES", true);
    // Installed before the type generation below; the destructor removes it through
    // DestroyInstance.
    CFolderTypeBuilder::SetInstance(new CQevFolderTypeBuilder());
    _pSubsystems->GenerateAnimationTypes("gfx\\anims\\");
    _pSubsystems->GenerateTextureTypes("gfx\\anims\\");
    _pSubsystems->PrepareGraphicsObjects();
    LogTiming("Loading Animanted Map-Sprites<");

    // The GUI manager and the .gui files.
    ShowLoadingScreen("LOADING_GUI_DEF", false);
    // Has to precede the .gui files, and the position editor further down fetches this manager
    // through GetInstance.
    _pSubsystems->CreateGuiManager(GetGuiSettings());
    for (const CString& sFile : ListInterfaceFiles(".gui"))
    {
        CPersistentReader* pReader = OpenReader(sFile);
        _pSubsystems->ReadGuiFile(*pReader, sFile);
        delete pReader;
        CLogStream(__FILE__, __LINE__, _LOG_SETUP_) << "Loaded GUI Definition File: " << sFile << std::endl;
    }
    _pSubsystems->ResolveGuiTypes();
    LogTiming("Loading GUI <");

    // Databases, map logic, checksum and history; they time themselves.
    LoadDatabases();
    // LoadDatabases keeps its own local mark and leaves _fMark alone. Without this line the time
    // for events would include the databases, the checksum and the history.
    _fMark = _pClock->Now();

    // Events.
    ShowLoadingScreen("LOAD_EVENTS", false);
    _pSubsystems->LoadEvents();
    LogTiming("Loading Events <");

    // Sound effects.
    ShowLoadingScreen("LOADING_SOUNDS", false);
    LoadSoundEffects();
    LogTiming("Loading Soundeffects <");

    // Flags.
    _pSubsystems->LoadFlags();
    LogTiming("Loading Flags <");

    // The start date, the game state and the history up to it.
    _pSubsystems->SetupNewGame(GetStartDate());
    ApplyHistoryToStartDate();
    // Noted after the history has been applied and before a screen exists, so it includes ids
    // drawn during the set-up. DeleteRuntimeIdObjects returns to this value.
    _iStartIdCounter = GetIdCounter();

    // The first screen.
    // QEV_NUDGE=1 opens the map-object position editor instead: the main menu keeps its button hidden.
    const char* pNudge = std::getenv("QEV_NUDGE");
    // Tests the first character only: unset, empty, "0" and "01" give the normal front end, while
    // "1" or "yes" opens the editor. The null test must stay first, as the later ones read through
    // the pointer.
    CIdler* pFrontEnd = pNudge != nullptr && *pNudge != 0 && *pNudge != '0'
                            ? new CNudgeIdler(g_pGraphics, CGuiManager::GetInstance(), this)
                            : _pSubsystems->CreateFrontEnd(*this);
    SetState(pFrontEnd != nullptr ? pFrontEnd : new CQevEmptyScreen(*this));
    LogTiming("Idler Initialised <");

    // Bookmarks.
    {
        CPersistentReader* pReader = OpenReader(sBookmarks);
        _pSubsystems->LoadBookmarks(*pReader);
        delete pReader;
    }
}

void CQevApplication::ApplyHistoryToStartDate()
{
    // The second pass starts at the date where the first ends: -1.1.1 to 2.1.1, then 2.1.1 to
    // 1453.5.30. Init and ResetGame both come through here, so a reset game gets the same two
    // passes as a new one.
    _pSubsystems->ExecuteHistory(GetBeginningOfTime(), GetHistoryStart());
    _pSubsystems->ExecuteHistory(GetHistoryStart(), GetStartDate());
}

void CQevApplication::ResetGame()
{
    // The steps depend on their order: old state and people go first, then the counters return,
    // and only then is the history read and applied again.
    _pSubsystems->ResetGameState();
    // The history owns the people it read and deletes them itself; only what is left over is
    // deleted by id. The counters are back at 1 before the history is read again, so it
    // numbers its people as the start-up did.
    _pSubsystems->ClearHistory();
    DeleteRuntimeIdObjects();
    _pSubsystems->ClearLoadedGame();
    _pSubsystems->ReloadHistory();
    // No set-up from the databases here: the countries and provinces stay as they are.
    _pSubsystems->SetGameDate(GetStartDate());
    ApplyHistoryToStartDate();
}

void CQevApplication::DeleteRuntimeIdObjects()
{
    struct SKind
    {
        std::uint16_t _iIdType;
        std::int32_t (*_pGetCounter)();
        void (*_pSetCounter)(std::int32_t);
    };
    // Ties each id type to the counter that numbers it. A new kind of person numbered at run time
    // needs a row here, or its objects and its counter survive a reset.
    static const SKind s_aKinds[] = {{MONARCH_ID_TYPE, &CPersonIds::GetMonarch, &CPersonIds::SetMonarch},
                                     {CARDINAL_ID_TYPE, &CPersonIds::GetCardinal, &CPersonIds::SetCardinal},
                                     {LEADER_ID_TYPE, &CPersonIds::GetLeader, &CPersonIds::SetLeader},
                                     {ADVISOR_ID_TYPE, &CPersonIds::GetAdvisor, &CPersonIds::SetAdvisor}};
    for (const SKind& kind : s_aKinds)
    {
        // The counter holds the next free number, so the loop stops below it: at 4 it deletes ids
        // 1, 2 and 3, at 1 nothing. Deleting a null result does nothing.
        const std::int32_t iCounter = kind._pGetCounter();
        for (std::int32_t i = 1; i < iCounter; ++i)
            delete FindIdObject(CId(kind._iIdType, static_cast<std::uint32_t>(i)));
        kind._pSetCounter(1);
    }
    // The rebels' and the starting armies' counters too: the next game's units must get the
    // ids a fresh process gives them, which the other machines' commands name.
    CPersonIds::Reset();
    // This machine's run-time ids (the computer players' new units among them) from where the
    // start-up left them, as in a new process: they are saved, and a peer's commands name them.
    SetIdCounter(_iStartIdCounter);
}

void CQevApplication::InitGraphicalMap()
{
    if (_bGraphicalMap)
        return;
    // Set before the work begins, so a repeated call returns at once, even one made from within
    // the steps below.
    _bGraphicalMap = true;
    // The old mark dates from an earlier phase; starting afresh keeps the time in between out of
    // the figure.
    _fMark = _pClock->Now();
    _pSubsystems->CreateGraphicalMap();
    LogTiming("Initialising Graphical Map <");
    _pSubsystems->BuildProvinceMapGraphics();
    CPersistentReader* pReader = OpenReader(ResolveFile(CDirectorySettings::_FOLDER_COMMON_, "\\natives.txt"));
    // The reader is a plain pointer, so it is deleted on both ways out, and the exception is
    // passed on unchanged.
    try
    {
        _pSubsystems->LoadNativeTypes(*pReader);
    }
    catch (...)
    {
        delete pReader;
        throw;
    }
    delete pReader;
}

void CQevApplication::LoadDatabases()
{
    // The handlers only report: each logs, shows the box and rethrows, so a failed load still
    // reaches the caller. The specific handler has to stand before the catch-all to be chosen.
    try
    {
        LoadDatabasesUnguarded();
    }
    catch (const CFileException& exception)
    {
        const CString sText = CString("File exception:\n") + exception.GetText();
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << sText << std::endl;
        ShowMessageBox("File exception!", sText, _MESSAGE_BOX_WARNING_);
        throw;
    }
    catch (...)
    {
        const CString sText = "Unknown error while loading files!\n";
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << sText;
        ShowMessageBox("Unknown exception!", sText, _MESSAGE_BOX_WARNING_);
        throw;
    }
}

void CQevApplication::LoadDatabasesUnguarded()
{
    // Shared by the three step lists: opens the step's file from the common folder, loads it, and
    // deletes the reader whether or not loading throws. A step without a message loads silently.
    const auto loadStep = [this](const SDatabaseStep& step)
    {
        CPersistentReader* pReader = OpenReader(ResolveFile(CDirectorySettings::_FOLDER_COMMON_, step._pFile));
        try
        {
            _pSubsystems->LoadDatabase(step._eDatabase, *pReader);
        }
        catch (...)
        {
            delete pReader;
            throw;
        }
        delete pReader;
        if (step._pMessage != nullptr)
            CLogStream(__FILE__, __LINE__, _LOG_SETUP_) << step._pMessage << std::endl;
    };

    // A local mark, because this total spans many steps and is logged without LogTiming.
    double fMark = _pClock->Now();
    ShowLoadingScreen("LOADING_DATABASES", false);
    _pSubsystems->InitModifierKinds();

    for (const SDatabaseStep& step : GetDatabaseStepsBeforeLevels())
        loadStep(step);
    // Sits between two step lists on purpose: the lists are split around this phase, so a step's
    // list decides whether it loads before or after the technology levels.
    _pSubsystems->LoadTechnologyLevels();
    CLogStream(__FILE__, __LINE__, _LOG_SETUP_) << "TechnologyDatabase Phase #2 Initialized" << std::endl;
    for (const SDatabaseStep& step : GetDatabaseStepsAfterLevels())
        loadStep(step);
    // The custom message types first, so the standard file knows them; both beside the program.
    const char* const pCustomTypes = "interface\\messagetypes_custom.txt";
    for (const char* pFile : {pCustomTypes, "interface\\messagetypes.txt"})
    {
        // Compares addresses, not text, which works because the list holds this very pointer. Only
        // the custom file may be absent; a missing standard file fails in OpenReader.
        if (pFile == pCustomTypes && !GetFactory()->FileExists(pFile))
            continue;
        CPersistentReader* pReader = OpenReader(pFile);
        try
        {
            _pSubsystems->LoadMessageTypes(*pReader);
        }
        catch (...)
        {
            delete pReader;
            throw;
        }
        delete pReader;
    }
    for (const SDatabaseStep& step : GetDatabaseStepsAfterMessages())
        loadStep(step);

    CLogStream(__FILE__, __LINE__, _LOG_TIMING_) << "Loading Databases <" << (_pClock->Now() - fMark) << ">"
                                                 << std::endl;

    ShowLoadingScreen("INIT_MAP_LOGIC", false);
    _pSubsystems->CreateMapLogic();
    CLogStream(__FILE__, __LINE__, _LOG_SETUP_) << "Map Initialized" << std::endl;

    ShowLoadingScreen("CREATING_CHKSUM", true);
    ComputeChecksum();

    // Restarted so that the map logic and the checksum do not count towards the history's time.
    fMark = _pClock->Now();
    ShowLoadingScreen("LOADING_HISTORY", false);
    _pSubsystems->LoadHistory();
    CLogStream(__FILE__, __LINE__, _LOG_SETUP_) << "History Initialized" << std::endl;
    CLogStream(__FILE__, __LINE__, _LOG_TIMING_) << "Loading History Database <" << (_pClock->Now() - fMark)
                                                 << ">" << std::endl;
}

void CQevApplication::ComputeChecksum()
{
    const float fStart = static_cast<float>(GetFactory()->GetTime());
    // A reference, so the sums go into the application's own version record and not into a copy.
    CStringHolder& version = GetVersion();
    SumFolder(version, CDirectorySettings::_FOLDER_COMMON_,
              {"\\*.txt", "\\countries\\*.txt", "\\technologies\\*.txt", "\\units\\*.txt"}, false);
    SumFolder(version, CDirectorySettings::_FOLDER_EVENTS_, {"\\*.txt"}, false);
    SumFolder(version, CDirectorySettings::_FOLDER_HISTORY_,
              {"\\advisors\\*.txt", "\\countries\\*.txt", "\\diplomacy\\*.txt", "\\provinces\\*.txt", "\\wars\\*.txt"},
              false);
    // The only call with bFiles true: these are two exact file names, not wildcards.
    SumFolder(version, CDirectorySettings::_FOLDER_MAP_, {"\\default.map", "\\cache\\time"}, true);
    const float fSeconds = static_cast<float>(GetFactory()->GetTime()) - fStart;
    CLogStream(__FILE__, __LINE__, _LOG_TIMING_) << "Creating checksum for all files took " << fSeconds
                                                 << " seconds." << std::endl;
    CLogStream(__FILE__, __LINE__, _LOG_SETUP_) << "Checksum is " << version.BuildLetterCode() << "    "
                                                << version.GetData() << std::endl;
}

void CQevApplication::LoadSoundEffects()
{
    // Needs an installed sound system, which Init provides beforehand. The path is used directly,
    // without the folder rules of ResolveFile.
    CPersistentReader* pReader = OpenReader("interface\\sound.sfx");
    try
    {
        GetSoundSystem()->LoadSounds(*pReader);
    }
    catch (...)
    {
        delete pReader;
        throw;
    }
    delete pReader;
}

void CQevApplication::PostCommand(CCommand* pCommand)
{
    // The command leaves the caller's hands in both cases, so the caller must not use the pointer
    // afterwards.
    if (_pSession != nullptr)
        _pSession->PostCommand(pCommand);
    else
        delete pCommand;
}

void CQevApplication::UpdateSession()
{
    // The flag is false only while the game session updates. It is true again before the lobby
    // session runs and stays so after the return.
    SetSyncedUpdateFlag(false);
    if (_pSession != nullptr)
        _pSession->Update();
    SetSyncedUpdateFlag(true);
    if (_pMetaServerSession != nullptr)
        _pMetaServerSession->Update();
}

CSession* CQevApplication::MakeInitialSession()
{
    // Uses no member, so the constructor can call it while the object is still being built.
    return new CSession("InitialSession", "NoAdress", CSession::_MODE_LOCAL_, 666, 32, 0, 0, CStringHolder());
}

void CQevApplication::SetSession(CSession* pSession)
{
    // Setting the current session again must do nothing, or it would be deleted and then kept.
    // Null is accepted: PostCommand then deletes its commands and UpdateSession skips the game
    // session.
    if (pSession == _pSession)
        return;
    delete _pSession;
    _pSession = pSession;
}
