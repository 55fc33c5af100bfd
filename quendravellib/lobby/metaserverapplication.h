// CMetaserverApplication: the core of the lobby server. It holds the server's state in
// memory (the logged-in users, the chat channels, the announced games, the ladder
// calculations waiting to run) and runs the one loop: it updates the lobby session (which
// waits a few milliseconds for traffic instead of spinning), executes every request that
// came in, each in one database transaction of its own, and between requests runs the idle
// step (ladder calculations, idle users logged out after 300 seconds, empty user-made
// channels removed, games whose creator left dropped, held logins taken up again).
//
// Registered under the fixed id (23, 25), where the requests find it (Find). The hosting
// program owns the settings, the database and the session; the application owns the users,
// the run-time channels, the announced games and the calculators. One thread.
#pragma once

#include "foundation/idobject.h"
#include "foundation/list.h"
#include "lobby/loginthrottle.h"
#include "session/sessionlistener.h"

#include <atomic>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

class CClock;
class CCommand;
class CGameRecord;
class CIncomingCommand;
class CLadderCalculator;
class CMetaserverChannel;
class CMetaserverConfig;
class CMetaserverUser;
class CSession;
class ILobbyDatabase;

class CMetaserverApplication : public CIdObject, public CSessionListener
{
public:
    static constexpr std::uint32_t _IDLE_LIMIT_ = 300;
    // The longest run of requests between two services of the network, in seconds.
    static constexpr double _REQUEST_BUDGET_ = 0.05;

    // Copies the settings into GetConfig, installs the database, takes the configured
    // channels and reads the message of the day from the file (none when it is missing).
    // The clock is owned; null takes one from the platform factory.
    CMetaserverApplication(const CMetaserverConfig& config, ILobbyDatabase* pDatabase, CSession* pSession,
                           CClock* pClock = nullptr, const CString& sMotdPath = "motd.txt");
    ~CMetaserverApplication() override;

    // Connects the database and brings it in line with an empty server; false on failure
    // ("Database connection Failed! Exiting.").
    bool Start();
    // Start, then the loop until Stop is asked for; then every user is logged out.
    void Run();
    // One pass of the loop.
    void Step();
    // Ends Run after its current pass; safe from a signal handler.
    static void RequestStop();
    static bool IsStopRequested();
    // Logs every user out, as the end of the server does.
    void LogoutEveryone();

    CMetaserverUser* FindUser(const CString& sName) const;
    CMetaserverUser* FindUserById(std::uint32_t iId) const;
    // Takes ownership; a second user of the same name is refused and deleted (false).
    bool AddUser(CMetaserverUser* pUser);
    void RemoveUser(CMetaserverUser* pUser);
    static void ResetIdleTime(CMetaserverUser* pUser);
    void LogoutUser(CMetaserverUser* pUser);
    void LogoutUserById(std::uint32_t iId);
    const std::vector<CMetaserverUser*>& GetUsers() const { return _apUsers; }

    CMetaserverChannel* FindChannel(const CString& sName) const;
    // Takes ownership of a temporary channel.
    void AddChannel(CMetaserverChannel* pChannel);
    void RemoveChannel(const CString& sName);
    CList<CMetaserverChannel*> GetChannels() const;

    CGameRecord* FindCreatedGame(const CString& sCreator) const;
    CList<CGameRecord*> GetCreatedGames() const;
    // Takes ownership; the creator's earlier game is deleted.
    void AddCreatedGame(CGameRecord* pGame);
    void RemoveCreatedGames(const CString& sCreator);
    // Year, month, day, hour, minute of now in UTC.
    static void GetCurrentDateTime(std::int32_t aDateTime[5]);

    // Takes ownership; run by the next idle step.
    void QueueCalculator(CLadderCalculator* pCalculator);
    void ResetDatabase();
    void IdleStep();

    // Event 5: the lost connections' users are logged out.
    void OnSessionEvent(std::int32_t iEvent) override;
    void OnApplicationMessage() override;

    // The answer goes to the one peer it names.
    void PostAnswer(CCommand* pAnswer);
    // Keeps a login request of a throttled address until its time (one per address).
    void HoldLogin(CCommand* pRequest, double fDueTime);
    CLoginThrottle& GetLoginThrottle() { return _Throttle; }
    double GetTime();

    const CString& GetMotd() const { return _sMotd; }
    const CString& GetSessionName() const;
    CSession* GetSession() const { return _pSession; }

    // The application registered under its fixed id, or null.
    static CMetaserverApplication* Find();

private:
    // Executes waiting requests for at most a short time, so the network is serviced
    // between long runs of them (a peer not answered for seconds is dropped).
    void ExecuteRequests();
    void RunHeldLogins();

    struct SHeldLogin
    {
        std::uint32_t _iAddress;
        double _fDueTime;
        CCommand* _pRequest;    // owned
    };

    CSession* _pSession;                                            // not owned
    ILobbyDatabase* _pDatabase;                                     // not owned
    std::vector<CMetaserverUser*> _apUsers;                         // owned, in login order
    std::unordered_map<std::string, CMetaserverUser*> _aUsersByName;
    std::unordered_map<std::uint32_t, CMetaserverUser*> _aUsersById;
    std::vector<std::pair<CString, CMetaserverChannel*>> _aChannels;  // configured first
    std::vector<std::pair<CString, CGameRecord*>> _aGames;          // owned, one per creator
    CClock* _pClock;                                                // owned
    double _fLastWalk;                                              // clock time
    double _fLastIdleStep;                                          // clock time
    std::int32_t _iChannelCount;                                    // from the settings
    CString _sMotd;
    CList<CLadderCalculator*> _aCalculators;                        // owned
    CLoginThrottle _Throttle;
    std::vector<SHeldLogin> _aHeldLogins;
    CList<CIncomingCommand*> _aPending;                             // owned, in arrival order
    std::uint32_t _iServiceWait;                                    // the transport's own wait, ms
};

// Posts the answer through the server application; deleted when there is none.
void PostLobbyAnswer(CCommand* pAnswer);
