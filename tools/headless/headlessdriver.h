// CHeadlessDriver: the bundled world run without window, sound or player, for tests and
// benchmarks. It loads the world through the game program's own start-up (CQevApplication
// with CQevGameSubsystems, over a factory with files but no window, sound or devices), so
// the order of the loading is the program's; starts a new game at 1453.5.30 as the in-game controller does, with every
// generator seeded from one number; and runs days on a manual clock, one fixed step per
// frame, with the computer players' queue run to empty in every frame, so no wall-clock
// time reaches the game.
//
// A network game is the same game on several processes of this machine: every machine sets
// it up alone from the same world and seed, the host (the authority) posts the days, and
// the clients execute what it relays. The machines run as fast as they compute, the host a
// day or two ahead of its slowest client at most. Only 127.0.0.0/8 is ever used; every wait
// is bounded.
//
// Promises: the same world and seed give the same state on every run (save text and the
// state after every day); the day handler is told of every day once, right after the day's
// whole tick and before any command after it, in every mode, so that every machine of a
// network game sees the same state there. One driver per process; it installs the process-wide services (ids,
// commands, transports, texts, logs) in LoadWorld and takes them down when destroyed. Main
// thread only.
#pragma once

#include "foundation/date.h"
#include "foundation/string.h"

#include <cstdint>
#include <functional>

class CHeadlessIdler;
class CLogFileTarget;
class CQevApplication;
class CSession;

class CSaveTransfer;

class CHeadlessDriver
{
public:
    // Told after every day with the new date.
    using FDayHandler = std::function<void(const CDate& date)>;

    // Seconds of one frame: one day at the fastest speed.
    static constexpr float FRAME_SECONDS = 0.05f;
    // A day that has not come after this many frames never will.
    static constexpr int MAX_FRAMES_PER_DAY = 1000;
    // What a network game may wait for: the clients, the next day, the clients' goodbyes.
    static constexpr double NETWORK_WAIT_SECONDS = 60.0;

    CHeadlessDriver();
    ~CHeadlessDriver();
    CHeadlessDriver(const CHeadlessDriver&) = delete;
    CHeadlessDriver& operator=(const CHeadlessDriver&) = delete;

    // The start-up's loading, from the assembled game folder (empty: the working folder),
    // up to the game state at the start date after the history's two passes. Throws
    // CException (a CFileException for a missing or unreadable file).
    void LoadWorld(const CString& sGameFolder);
    // The saved game at the host path in place of the start date's; before the game starts.
    // False, with the reason logged, when it could not be read.
    bool LoadGame(const CString& sPath);
    // The game run by this machine alone through a local session.
    void StartLocalGame(std::uint32_t iSeed);
    // The game hosted at 127.0.0.1 on the port; false when the clients did not all join
    // within NETWORK_WAIT_SECONDS. The game, its computer players included, starts only once
    // they have. With a save path, the save goes to every client first (the set-up's save
    // transfer) and the game starts once all have loaded it and the host has loaded it again;
    // false when that did not happen within NETWORK_WAIT_SECONDS.
    bool StartHostGame(std::uint16_t iPort, int iClientCount, std::uint32_t iSeed, const CString& sSendPath = CString());
    // The game joined at the host's loopback address; false when it did not admit this
    // machine. With bReceiveSave the game starts from the save the host sends, once it is
    // loaded; false when none was within NETWORK_WAIT_SECONDS.
    bool StartClientGame(const CString& sHostAddress, std::uint16_t iPort, std::uint32_t iSeed, bool bReceiveSave = false);

    void SetDayHandler(FDayHandler handler) { _DayHandler = std::move(handler); }
    // One frame: the clock's fixed step, the computer players' queue to empty, the session.
    void RunFrame();
    // Frames until the date has moved the days on. False when a day did not come within
    // MAX_FRAMES_PER_DAY frames (in a network game: NETWORK_WAIT_SECONDS) or the host was lost.
    bool RunDays(int iDays);
    bool RunDay() { return RunDays(1); }

    // A client: posts a daily tick of its own, which only the authority may send.
    void PostForgedTick();
    // A ducat more for the first country with land, here alone: the game's out-of-step check
    // must end this machine.
    static void PartFromTheGame();
    // The host: serves the clients until all have left; false when time ran out first.
    bool WaitForClientsToLeave();
    // A client: leaves the host.
    void LeaveHost();

    CDate GetDate() const;
    // The game's session (null before a game starts).
    CSession* GetSession() const { return _pSession; }
    // The save game: the file at the host path when one is given, else "save games\headless.qev"
    // in the user folder. False when it could not be written.
    bool Save(const CString& sPath) const;

    // Every generator started again from the seed, as the start of a game leaves them; a
    // game loaded from a save goes on from there. A game over another screen (a test's) is
    // seeded with it as a driver's is.
    static void SeedGenerators(std::uint32_t iSeed);
    // A game of this machine alone: what the last day posted (the computer players' answers
    // to the day's events) executes now, before the next day is posted, as it would at the
    // start of the next frame. A save taken after it holds no answer still on its way. A
    // network game is left to its machines.
    void ExecutePostedCommands();
    // The session, the screen and the game end; the loaded world stays, and LoadGame and a
    // Start...Game begin the next game on it.
    void EndGame();

    // The start date of every new game.
    static const CDate& GetStartDate();

private:
    // The screen, the seeds and the in-game controller's steps of a new game over the
    // session (owned from then on): OpenSession, then BeginGame.
    void StartGame(CSession* pSession, std::uint32_t iSeed);
    // The session (owned from then on) and the screen over it; no game runs yet.
    void OpenSession(CSession* pSession);
    // The seeds and the in-game controller's steps of a new game over the open session.
    void BeginGame(std::uint32_t iSeed);
    void UpdateSession();
    // Frames of the session and the transfer until the transfer is over; false on time-out.
    bool RunTransfer(CSaveTransfer& transfer);
    // Tells the handler of a day it has not been told of.
    void ReportDay();
    static void OnDayExecuted(void* pContext);
    bool IsSessionAlive() const;
    // A host whose clients have not yet acknowledged most of what it sent them.
    bool IsAheadOfClients() const;
    void InstallServices();
    void ReleaseWorld();
    void ReleaseServices();

    CQevApplication* _pApplication;     // owned; the program's start-up, owns the session
    CSession* _pSession;                // the application's game session while a game runs
    CHeadlessIdler* _pScreen;           // owned
    CLogFileTarget* _apLogTargets[5];   // owned; routed by the installed log manager
    FDayHandler _DayHandler;
    CDate _reportedDate;                // the last date the handler was told of
    bool _bServices;                    // the process-wide services are installed
    bool _bWorld;                       // the world is loaded
    bool _bNetwork;                     // the game's session is a host's or a client's
};
