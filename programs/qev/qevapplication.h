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
// - the lobby password is kept only as the digest the lobby client hands over.
// Main thread only.
#pragma once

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

class CQevApplication : public CApplication
{
public:
    // Also makes the main window, the initial local session and the clock.
    CQevApplication(CSystemFactory* pFactory, CQevSettings* pSettings);
    ~CQevApplication() override;

    // The start-up loading; once, after the graphics checks.
    void Init() override;
    // Once, from the front end's initialisation: the graphical map and the native types.
    void InitGraphicalMap();
    bool HasGraphicalMap() const;
    // The common databases, the message types, the map logic, the checksum and the history.
    void LoadDatabases();
    // "interface\sound.sfx" into the installed sound system.
    void LoadSoundEffects();
    // Posts to the game session; without one the command is deleted.
    void PostCommand(CCommand* pCommand);
    // The game session, then the lobby session; once per frame.
    void UpdateSession();

    CSession* GetSession() const;
    // Takes ownership; deletes the session it replaces.
    void SetSession(CSession* pSession);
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

    // "9999.1.1", "-1.1.1" and "2.1.1".
    static const CDate& GetEndOfTime();
    static const CDate& GetBeginningOfTime();
    static const CDate& GetHistoryStart();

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

    CQevSubsystems* _pSubsystems;    // owned, never null
    CClock* _pClock;                 // owned; times the loading phases
    CSession* _pSession;             // owned; the game session
    CSession* _pMetaServerSession;   // not owned; the lobby client session
    CString _sMetaServerUser;        // of the last successful lobby login
    CString _sMetaServerPassword;    // the digest of that login
    double _fMark;                   // the timing mark, in clock seconds
    bool _bGraphicalMap;             // InitGraphicalMap has run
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
