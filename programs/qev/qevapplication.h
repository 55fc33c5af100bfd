// CQevApplication: the game's application. It loads every data file of the game in a fixed
// order behind the loading screen (Init, LoadDatabases), sets the game up at its start date,
// makes the first screen pending, and owns the game session and the loading clock.
//
// Promises:
// - every data file is read through a new persistent reader over a new text lexer, named
//   "UNNAMED_SESSION", deleted as soon as its read returns; a file that cannot be opened
//   throws CFileException out of Init;
// - LoadDatabases shows every failure in a message box ("File exception!" or "Unknown
//   exception!") before passing it on;
// - the data checksum of the summed data files is added to the version record;
// - steps of subsystems outside the shell go through the installed CQevSubsystems (the null
//   one at construction); without a front end the first screen is CQevEmptyScreen;
// - the lobby password is kept only as the digest the lobby client hands over;
// - ResetGame brings a finished or abandoned game back to the start date without reading
//   the databases, the map or the interface files again.
// Main thread only. Nothing here needs SDL: the headless driver loads through it too.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/string.h"
#include "shell/application.h"

class CClock;
class CCommand;
class CDate;
class CPersistentReader;
class CQevSettings;
class CQevSubsystems;
class CSession;
class CSoundSystem;

class CQevApplication : public CApplication
{
public:
    // Also makes the main window, the initial local session and the clock.
    CQevApplication(CSystemFactory* pFactory, CQevSettings* pSettings);
    ~CQevApplication() override;

    // The start-up loading; once, after the graphics checks.
    void Init() override;
    // The frame the last pass presented reaches the window before this pass reads input.
    void StartPass() override;
    // Once, from the front end's initialisation: the graphical map and the native types.
    void InitGraphicalMap();
    bool HasGraphicalMap() const;
    // The common databases, the message types, the map logic, the checksum and the history.
    void LoadDatabases();
    // "interface\sound.sfx" into the installed sound system.
    void LoadSoundEffects();
    // The game state back to the start date with the history applied again, as the start-up
    // left it (every country computer-led, the players without countries); the databases, the
    // map and the interface stay loaded.
    void ResetGame();
    // Deletes every monarch, cardinal, leader and advisor made at run time and numbers
    // each kind from 1 again; the rebels' and the starting armies' unit counters start at 1
    // again too, and this machine's run-time ids where the start-up left them.
    void DeleteRuntimeIdObjects();
    // Posts to the game session; without one the command is deleted.
    void PostCommand(CCommand* pCommand);
    // The game session, then the lobby session; once per frame.
    void UpdateSession();

    CSession* GetSession() const;
    // Takes ownership; deletes the session it replaces.
    void SetSession(CSession* pSession);
    // The local session a machine holds outside a network game (new, the caller's).
    static CSession* MakeInitialSession();
    CSession* GetMetaServerSession() const;
    // Stores the pointer only.
    void SetMetaServerSession(CSession* pSession);
    CClock* GetClock() const;
    const CString& GetMetaServerUser() const;
    void SetMetaServerUser(const CString& sUser);
    // The digest of the lobby password, never the password itself.
    const CString& GetMetaServerPassword() const;
    void SetMetaServerPassword(const CString& sDigest);

    CQevSubsystems& GetSubsystems() const;
    // Takes ownership; deletes the one it replaces. Before Init.
    void SetSubsystems(CQevSubsystems* pSubsystems);
    // What Init installs as the sound system; null (the default) asks the platform
    // factory. The maker may throw CSoundException: Init then installs a silent system.
    using FSoundSystemMaker = CSoundSystem* (*)();
    void SetSoundSystemMaker(FSoundSystemMaker pMaker);

    // The id types of the people numbered at run time.
    static constexpr std::uint16_t MONARCH_ID_TYPE = 37;
    static constexpr std::uint16_t LEADER_ID_TYPE = 38;
    static constexpr std::uint16_t ADVISOR_ID_TYPE = 39;
    static constexpr std::uint16_t CARDINAL_ID_TYPE = 42;

    // "9999.1.1", "-1.1.1" and "2.1.1".
    static const CDate& GetEndOfTime();
    static const CDate& GetBeginningOfTime();
    static const CDate& GetHistoryStart();
    // 1453.5.30, where every new game starts.
    static const CDate& GetStartDate();

private:
    // A reader over the file; throws CFileException when it cannot be opened.
    static CPersistentReader* OpenReader(const CString& sPath);
    // The merged interface files of one kind, in reading order.
    static std::vector<CString> ListInterfaceFiles(const CString& sSuffix);
    void LoadDatabasesUnguarded();
    void ComputeChecksum();
    // The phase text, the seconds since the mark and ">"; then the mark moves on.
    void LogTiming(const char* pPhase);
    void ShowLoadingScreen(const char* pKey, bool bNextPicture);
    // The start date and the history's two passes up to it.
    void ApplyHistoryToStartDate();

    CQevSubsystems* _pSubsystems;    // owned, never null
    CClock* _pClock;                 // owned; times the loading phases
    CSession* _pSession;             // owned; the game session
    CSession* _pMetaServerSession;   // not owned; the lobby client session
    CString _sMetaServerUser;        // of the last successful lobby login
    CString _sMetaServerPassword;    // the digest of that login
    FSoundSystemMaker _pSoundSystemMaker;   // null: the factory's
    double _fMark;                   // the timing mark, in clock seconds
    bool _bGraphicalMap;             // InitGraphicalMap has run
    std::uint32_t _iStartIdCounter;  // the run-time id counter as the start-up left it
};

inline CSession* CQevApplication::GetSession() const { return _pSession; }
inline CSession* CQevApplication::GetMetaServerSession() const { return _pMetaServerSession; }
inline void CQevApplication::SetMetaServerSession(CSession* pSession) { _pMetaServerSession = pSession; }
inline CClock* CQevApplication::GetClock() const { return _pClock; }
inline const CString& CQevApplication::GetMetaServerUser() const { return _sMetaServerUser; }
inline void CQevApplication::SetMetaServerUser(const CString& sUser) { _sMetaServerUser = sUser; }
inline const CString& CQevApplication::GetMetaServerPassword() const { return _sMetaServerPassword; }
inline void CQevApplication::SetMetaServerPassword(const CString& sDigest) { _sMetaServerPassword = sDigest; }
inline bool CQevApplication::HasGraphicalMap() const { return _bGraphicalMap; }
inline CQevSubsystems& CQevApplication::GetSubsystems() const { return *_pSubsystems; }
inline void CQevApplication::SetSoundSystemMaker(FSoundSystemMaker pMaker) { _pSoundSystemMaker = pMaker; }
