// qevlobbyload: a load driver for a lobby server running on this machine. It makes its
// accounts in the server's database (through the settings file the server reads), connects
// N clients of the session's client transport to 127.0.0.1, logs them all in, puts them in
// chat rooms of 20, and then drives list requests and chat lines round the clients for a
// bounded number of requests, counting the answers. It prints the clients held, the logins
// per second and the requests per second, and removes the accounts it made. Only 127.0.0.1 is
// ever a target. When the server stops answering (it was stopped or killed: a client's
// connection is lost, or no answer comes for STALL_SECONDS while answers are awaited) it stops
// with an error, and still removes its accounts.
//
//     qevlobbyload --config FILE [--port 1636] [--clients 1000] [--requests 100000]
#include "foundation/idobject.h"
#include "foundation/idregistry.h"
#include "foundation/logtarget.h"
#include "foundation/nulllogtarget.h"
#include "foundation/stringholder.h"
#include "lobby/chatcommands.h"
#include "lobby/chatmessage.h"
#include "lobby/gamerecord.h"
#include "lobby/lobbyanswersink.h"
#include "lobby/lobbycommands.h"
#include "lobby/lobbyschema.h"
#include "lobby/lobbytables.h"
#include "lobby/logincommands.h"
#include "lobby/metaserverchannel.h"
#include "lobby/metaserverconfig.h"
#include "lobby/postgreslobbydatabase.h"
#include "lobby/requestcommand.h"
#include "lobby/sqlitelobbydatabase.h"
#include "lobbyaccounts.h"
#include "session/commandregistry.h"
#include "session/gameclient.h"
#include "session/networktransports.h"
#include "session/session.h"
#include "session/sessionlistener.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace
{
    // Counts what reaches the lobby windows.
    class CCountingWindow : public CIdObject, public CLobbyAnswerSink
    {
    public:
        explicit CCountingWindow(const CId& id) : CIdObject(id, "load") {}
        void OnLoginResponce(std::uint32_t iResult, std::uint32_t, std::uint32_t) override
        {
            ++s_iAnswers;
            if (iResult == 1)
                ++s_iLogins;
        }
        void OnChannelList(CList<CMetaserverChannel*>& aChannels) override
        {
            ++s_iAnswers;
            aChannels.DeleteAll();
        }
        void OnChannelUsers(const CList<CString>&, const CString&) override { ++s_iAnswers; }
        void OnChatUsersChange(const CString&, const CString&, bool) override { ++s_iFanOut; }
        void OnChatLine(const CChatMessage&, bool) override { ++s_iFanOut; }
        void OnGameList(const CList<CGameRecord*>&) override { ++s_iAnswers; }
        void OnNotConnected() override { ++s_iRefused; }
        void OnMotd(const CString&) override {}

        static inline std::int64_t s_iAnswers = 0;
        static inline std::int64_t s_iLogins = 0;
        static inline std::int64_t s_iFanOut = 0;
        static inline std::int64_t s_iRefused = 0;
    };

    // Hears that a client's server has gone.
    class CLossListener : public CSessionListener
    {
    public:
        void OnSessionEvent(std::int32_t iEvent) override
        {
            if (iEvent == _EVENT_SERVER_LOST_ || iEvent == _EVENT_HOST_LOST_)
                s_bServerLost = true;
        }
        void OnApplicationMessage() override {}

        static inline bool s_bServerLost = false;
    };

    struct SClient
    {
        std::unique_ptr<CSession> _pSession;
        CString _sName;
        std::uint32_t _iUserId = 0;
    };

    // Clients between two progress lines while they connect.
    constexpr std::size_t CONNECT_PROGRESS = 100;
    // Awaited answers that do not come for this long: the server has stopped answering.
    constexpr double STALL_SECONDS = 5.0;

    double Seconds(std::chrono::steady_clock::time_point start)
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    void UpdateAll(std::vector<SClient>& aClients)
    {
        for (SClient& client : aClients)
            client._pSession->Update();
    }

    // Updates every client until the counter reaches the target or the time runs out. False
    // also, and at once, when the server is lost or stops answering; then ServerGone holds.
    bool WaitFor(std::vector<SClient>& aClients, const std::int64_t& iCounter, std::int64_t iTarget, double fLimit)
    {
        const auto start = std::chrono::steady_clock::now();
        auto lastProgress = start;
        std::int64_t iSeen = iCounter;
        while (iCounter < iTarget && Seconds(start) < fLimit && !CLossListener::s_bServerLost)
        {
            UpdateAll(aClients);
            if (iCounter != iSeen)
            {
                iSeen = iCounter;
                lastProgress = std::chrono::steady_clock::now();
            }
            else if (Seconds(lastProgress) > STALL_SECONDS)
            {
                CLossListener::s_bServerLost = true;
            }
        }
        return iCounter >= iTarget;
    }

    bool ServerGone() { return CLossListener::s_bServerLost; }
}

int main(int iArgumentCount, char** apArguments)
{
    std::string sConfig;
    int iPort = 1636;
    int iClients = 1000;
    long iRequests = 100000;
    for (int i = 1; i + 1 < iArgumentCount; i += 2)
    {
        const std::string sKey = apArguments[i];
        if (sKey == "--config")
            sConfig = apArguments[i + 1];
        else if (sKey == "--port")
            iPort = std::atoi(apArguments[i + 1]);
        else if (sKey == "--clients")
            iClients = std::atoi(apArguments[i + 1]);
        else if (sKey == "--requests")
            iRequests = std::atol(apArguments[i + 1]);
    }
    if (sConfig.empty() || iClients < 1 || iClients > 4000 || iRequests < 1 || iRequests > 10000000)
    {
        std::cerr << "Usage: qevlobbyload --config FILE [--port 1636] [--clients 1..4000] [--requests N]" << std::endl;
        return 2;
    }
    SetLogTarget(new CNullLogTarget());

    // The accounts, in the server's own database.
    CMetaserverConfig config;
    if (!config.Load(sConfig.c_str()))
    {
        std::cerr << "qevlobbyload: cannot read " << sConfig << std::endl;
        return 1;
    }
    if (config.GetDatabase() == "sqlite")
        config.SetName(CString((std::filesystem::absolute(sConfig).parent_path() /
                                (config.GetName().ToStdString() + ".sqlite")).string()));
    GetConfig() = config;
    std::unique_ptr<ILobbyDatabase> pDatabase;
    if (config.GetDatabase() == "postgresql")
        pDatabase = std::make_unique<CPostgresLobbyDatabase>();
    else
        pDatabase = std::make_unique<CSqliteLobbyDatabase>();
    if (!pDatabase->Connect(config.GetName(), config.GetAddress()))
    {
        std::cerr << "qevlobbyload: cannot open the server's database" << std::endl;
        return 1;
    }
    CLobbySchema::Create(*pDatabase);
    // The accounts this run made, removed again at its end; one that was there is left.
    std::vector<CString> asMade;
    {
        // Cheap hashes for the load accounts only: the logins measure the server, not PBKDF2.
        CLobbyAccounts accounts(*pDatabase, 1000);
        CString sError;
        for (int i = 0; i < iClients; ++i)
        {
            const CString sName("load" + std::to_string(i));
            if (accounts.Create(sName, CString("load-pw"), "normal", sError))
                asMade.push_back(sName);
        }
    }
    std::vector<std::uint32_t> aUserIds;
    for (int i = 0; i < iClients; ++i)
        aUserIds.push_back(static_cast<std::uint32_t>(
            pDatabase->Query(CString("SELECT id FROM ") + CLobbyTables::Accounts() + " WHERE username = $1",
                             {CString("load" + std::to_string(i))})
                .GetValue(0, 0)
                .ToInt()));
    pDatabase->Disconnect();

    InitIds(0, 1);
    CCommandRegistry::AddRegistrationStep(&AddLobbyCommandPrototypes);
    CCommandRegistry::RegisterAll();
    InstallNetworkTransports();
    std::vector<std::unique_ptr<CCountingWindow>> apWindows;
    for (const CId& id : {FIXED_ID_LOGIN_HANDLER, FIXED_ID_CHANNEL_LIST, FIXED_ID_CHAT_HANDLER, FIXED_ID_GAME_LIST,
                          FIXED_ID_CONNECTION_STATUS})
        apWindows.push_back(std::make_unique<CCountingWindow>(id));

    CLossListener lossListener;
    std::vector<SClient> aClients;
    aClients.reserve(static_cast<std::size_t>(iClients));
    const auto connectStart = std::chrono::steady_clock::now();
    for (int i = 0; i < iClients && !ServerGone(); ++i)
    {
        SClient client;
        client._sName = CString("load" + std::to_string(i));
        client._pSession = std::make_unique<CSession>(CString("load-session-" + std::to_string(i)), "127.0.0.1",
                                                      CSession::_MODE_CLIENT_, static_cast<std::uint32_t>(iPort), 1, 0, 0,
                                                      CStringHolder("v1"));
        if (client._pSession->GetTransport() == nullptr)
            break;
        client._pSession->GetTransport()->SetServiceTimeout(0);
        if (!client._pSession->Connect(0))
        {
            std::cerr << "qevlobbyload: client " << i << " could not connect" << std::endl;
            // The server that took the others and now takes no more has gone.
            CLossListener::s_bServerLost = !aClients.empty();
            break;
        }
        client._pSession->AddListener(&lossListener);
        client._pSession->RequestSynch();
        client._iUserId = aUserIds[static_cast<std::size_t>(i)];
        aClients.push_back(std::move(client));
        // The clients made earlier are kept alive while the others connect.
        UpdateAll(aClients);
        if (aClients.size() % CONNECT_PROGRESS == 0 && aClients.size() < static_cast<std::size_t>(iClients))
            std::cout << "Connecting: " << aClients.size() << " of " << iClients << " clients in "
                      << Seconds(connectStart) << " s" << std::endl;
    }
    std::cout << "Clients connected: " << aClients.size() << " in " << Seconds(connectStart) << " s" << std::endl;

    long iSent = 0;
    std::int64_t iAnswered = 0;
    long iChats = 0;
    if (!ServerGone())
    {
        const auto loginStart = std::chrono::steady_clock::now();
        for (SClient& client : aClients)
            client._pSession->PostCommand(
                new CRequestLoginCommand(client._sName, "load-pw", CHandlerRef(nullptr, FIXED_ID_LOGIN_HANDLER, "")));
        WaitFor(aClients, CCountingWindow::s_iAnswers, static_cast<std::int64_t>(aClients.size()), 120.0);
        const double fLoginSeconds = Seconds(loginStart);
        std::cout << "Logged in: " << CCountingWindow::s_iLogins << " in " << fLoginSeconds << " s ("
                  << CCountingWindow::s_iLogins / fLoginSeconds << " logins/s)" << std::endl;
    }

    if (!ServerGone())
    {
        for (std::size_t i = 0; i < aClients.size(); ++i)
        {
            SClient& client = aClients[i];
            client._pSession->PostCommand(new CMessageCommand(CString("/join room" + std::to_string(i / 20)),
                                                              client._iUserId, client._sName, "load-pw"));
        }
        WaitFor(aClients, CCountingWindow::s_iAnswers,
                CCountingWindow::s_iAnswers + static_cast<std::int64_t>(aClients.size()), 60.0);
    }

    if (!ServerGone())
    {
        // The mix: list requests answered one to one, and chat lines told to a room of 20.
        const std::int64_t iAnswersBefore = CCountingWindow::s_iAnswers;
        const std::int64_t iFanOutBefore = CCountingWindow::s_iFanOut;
        const auto loadStart = std::chrono::steady_clock::now();
        const long iBatch = static_cast<long>(aClients.size());
        while (iSent < iRequests && Seconds(loadStart) < 600.0 && !ServerGone())
        {
            for (std::size_t i = 0; i < aClients.size() && iSent < iRequests; ++i, ++iSent)
            {
                SClient& client = aClients[i];
                if (iSent % 10 == 0)
                {
                    client._pSession->PostCommand(new CMessageCommand("hello", client._iUserId, client._sName, "load-pw"));
                    ++iChats;
                }
                else
                {
                    client._pSession->PostCommand(new CRequestCommand(iSent % 2 == 0 ? 1 : 2, client._sName, "load-pw"));
                }
            }
            // Keep a bounded number in flight: wait for this round's list answers.
            WaitFor(aClients, CCountingWindow::s_iAnswers, iAnswersBefore + (iSent - iChats) - iBatch / 2, 60.0);
        }
        const std::int64_t iListTarget = iAnswersBefore + (iSent - iChats);
        WaitFor(aClients, CCountingWindow::s_iAnswers, iListTarget, 60.0);
        const double fLoadSeconds = Seconds(loadStart);
        iAnswered = CCountingWindow::s_iAnswers - iAnswersBefore;
        std::cout << "Requests: " << iSent << " (" << iChats << " chat lines) in " << fLoadSeconds << " s: "
                  << iSent / fLoadSeconds << " requests/s; list answers " << iAnswered << ", chat lines delivered "
                  << (CCountingWindow::s_iFanOut - iFanOutBefore) << ", refused " << CCountingWindow::s_iRefused
                  << std::endl;
        std::cout << "Clients held: " << aClients.size() << std::endl;
    }
    const bool bServerGone = ServerGone();
    if (bServerGone)
        std::cerr << "qevlobbyload: the server on port " << iPort << " stopped answering; stopping" << std::endl;

    for (SClient& client : aClients)
        client._pSession->Disconnect(0);
    aClients.clear();

    bool bRemoved = true;
    if (!asMade.empty())
    {
        if (pDatabase->Connect(config.GetName(), config.GetAddress()))
        {
            for (const CString& sName : asMade)
            {
                // The default layout keeps each account's counters in a table of their own.
                if (CLobbyTables::IsDefaultLayout())
                {
                    const CQueryResult account = pDatabase->Query(
                        CString("SELECT id FROM ") + CLobbyTables::Accounts() + " WHERE username = $1", {sName});
                    if (account.GetNumRows() > 0)
                        pDatabase->Query(CString("DELETE FROM ") + CLobbyTables::Counters() + " WHERE id = $1",
                                         {account.GetValue(0, 0)});
                }
                pDatabase->Query(CString("DELETE FROM ") + CLobbyTables::Accounts() + " WHERE username = $1", {sName});
            }
            pDatabase->Disconnect();
            std::cout << "Accounts removed: " << asMade.size() << std::endl;
        }
        else
        {
            bRemoved = false;
            std::cerr << "qevlobbyload: cannot open the server's database to remove the " << asMade.size()
                      << " accounts load0.. it made" << std::endl;
        }
    }
    apWindows.clear();
    CCommandRegistry::GetRegistry().Clear();
    ShutdownIds();
    for (CMetaserverChannel* pChannel : config.GetChannels())
        delete pChannel;
    SetLogTarget(nullptr);
    return !bServerGone && bRemoved && iSent == iRequests && iAnswered == iSent - iChats ? 0 : 1;
}
