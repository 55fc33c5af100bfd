// A lobby server in this process on 127.0.0.1 (an ephemeral port, SQLite in memory, a
// manual clock) and lobby clients of the lockstep session's client transport. The clients'
// answers reach one recording window registered under every fixed lobby id; a client's
// answers are taken by updating that client alone, so each call is that client's.
#pragma once

#include "foundation/idobject.h"
#include "foundation/idregistry.h"
#include <enet/enet.h>

#include "lobby/chatmessage.h"
#include "lobby/gamerecord.h"
#include "lobby/lobbyanswersink.h"
#include "lobby/lobbycommands.h"
#include "lobby/logincommands.h"
#include "lobby/lobbyschema.h"
#include "lobby/metaserverapplication.h"
#include "lobby/metaserverchannel.h"
#include "lobby/metaserverconfig.h"
#include "lobby/sqlitelobbydatabase.h"
#include "lobbyaccounts.h"
#include "lobbytestsupport.h"
#include "session/commandregistry.h"
#include "session/gameclient.h"
#include "session/nettransport.h"
#include "session/networktransports.h"
#include "session/session.h"
#include "shell/clock.h"

#include <memory>
#include <string>
#include <vector>

// Runs a whole lobby exchange on one thread: the fixture steps the server application and updates
// one client in turn, and recording windows turn the delivered answers into lines of text. Connect
// adds a running client, Send and Login post a request, and Answers gathers the lines it led to.
// All windows write to one static list, which is why it is emptied around every exchange. The
// server's time is read through a pointer to the fixture's _fNow, which stands still until a test
// changes it. SetUp has to come before Connect, because it registers the commands and finds the
// port.
class CManualLobbyClock : public CClock
{
public:
    explicit CManualLobbyClock(double* pNow) : _pNow(pNow) {}
    void Start() override {}
    void Reset() override {}
    void Stop() override {}
    void Resume() override {}
    // Reads through the pointer on every call, so a new value in the pointed double counts at
    // once, and Stop or Reset do not affect it. The double must outlive the clock.
    double Now() override { return *_pNow; }
    bool IsRunning() override { return true; }

private:
    double* _pNow;
};

// Every answer a client window gets, as text.
class CRecordingWindow : public CIdObject, public CLobbyAnswerSink
{
public:
    explicit CRecordingWindow(const CId& id) : CIdObject(id, "window") {}

    void OnLoginResponce(std::uint32_t iResult, std::uint32_t iUserId, std::uint32_t iUserType) override
    {
        // Result, user id and user type in that order: (0, 7, 2) is recorded as "login 0 7 2".
        Add("login " + std::to_string(iResult) + " " + std::to_string(iUserId) + " " + std::to_string(iUserType));
    }
    void OnChannelList(CList<CMetaserverChannel*>& aChannels) override
    {
        std::string sText = "channels";
        for (CMetaserverChannel* pChannel : aChannels)
        {
            // The slash is written even without a password, so a channel GENERAL with an empty one
            // reads "GENERAL/".
            sText += " " + pChannel->GetName().ToStdString() + "/" + pChannel->GetPassword().ToStdString();
            delete pChannel;  // the window keeps what it was given
        }
        // The pointers were deleted in the loop, so the caller's list is emptied rather than left
        // with dangling entries.
        aChannels.Clear();
        Add(sText);
    }
    void OnChannelUsers(const CList<CString>& aUsers, const CString& sChannel) override
    {
        std::string sText = "members " + sChannel.ToStdString() + ":";
        for (const CString& sUser : aUsers)
            sText += " " + sUser.ToStdString();
        Add(sText);
    }
    void OnChatUsersChange(const CString& sUser, const CString& sChannel, bool bJoined) override
    {
        Add(std::string(bJoined ? "joined " : "left ") + sUser.ToStdString() + " " + sChannel.ToStdString());
    }
    void OnChatLine(const CChatMessage& line, bool bNotice) override
    {
        Add(std::string(bNotice ? "notice " : "chat ") + line.GetChatText().ToStdString());
    }
    // Unlike the channel list, this list is const and its records are only read, so they are not
    // deleted here.
    void OnGameList(const CList<CGameRecord*>& aGames) override
    {
        std::string sText = "games";
        for (const CGameRecord* pGame : aGames)
            sText += " " + pGame->GetName().ToStdString() + "/" + pGame->GetCreator().ToStdString() + "/" +
                     pGame->GetPassword().ToStdString();
        Add(sText);
    }
    void OnUsersGames(const CList<CGameRecord*>& aGames) override
    {
        // Same entry format as OnGameList; only the first word tells a test which of the two
        // answers arrived.
        std::string sText = "usersgames";
        for (const CGameRecord* pGame : aGames)
            sText += " " + pGame->GetName().ToStdString() + "/" + pGame->GetCreator().ToStdString() + "/" +
                     pGame->GetPassword().ToStdString();
        Add(sText);
    }
    void OnUserList(const CList<CUserInfo>& aUsers) override
    {
        std::string sText = "users";
        for (const CUserInfo& user : aUsers)
            sText += " " + user.GetName().ToStdString() + "/" + std::to_string(user.GetScore()) + "/" +
                     std::to_string(user.GetRank());
        Add(sText);
    }
    void OnFindUserResult(const CUserInfo& user) override
    {
        Add("found " + user.GetName().ToStdString() + " type " + std::to_string(user.GetType()) + " status " +
            std::to_string(user.GetStatus()) + " rank " + std::to_string(user.GetRank()));
    }
    void OnAnnounceDone(const CGameRecord& game) override
    {
        // The recorded text carries only name and port, so the identity is kept apart for tests
        // that must refer to this game later.
        LastGame() = game.GetIdentity();
        Add("announced " + game.GetName().ToStdString() + " port " + std::to_string(game.GetPort()));
    }
    void OnGameLaunched() override { Add("launched"); }
    void OnNotConnected() override { Add("notconnected"); }
    void OnMotd(const CString& sText) override { Add("motd " + sText.ToStdString()); }
    void OnStartOwn(const CGameRecord& game) override
    {
        // Missing game data and data of size zero both read "startown 0".
        Add("startown " + std::to_string(game.GetGameData() != nullptr ? game.GetGameData()->GetSize() : 0));
    }
    void OnSendGame(const CGameRecord& game) override
    {
        Add("sendgame " + std::to_string(game.GetGameData() != nullptr ? game.GetGameData()->GetSize() : 0));
    }

    static std::vector<std::string>& Calls()
    {
        // A function-local static, shared by all windows and returned by reference, so the fixture
        // can read and clear it without holding a window.
        static std::vector<std::string> s_aCalls;
        return s_aCalls;
    }
    static std::int32_t& LastGame()
    {
        // Neither SetUp nor TearDown resets this, so it is meaningful only after an announcement
        // in the same test.
        static std::int32_t s_iGame = 0;
        return s_iGame;
    }

private:
    static void Add(const std::string& sCall) { Calls().push_back(sCall); }
};

class CLobbyServerTest : public CLobbyLogTest
{
protected:
    void SetUp() override
    {
        CLobbyLogTest::SetUp();
        InitIds(0, 1);
        static bool s_bStepAdded = false;
        // The registration step is added once per process, while RegisterAll runs for every test
        // because TearDown clears the registry.
        if (!s_bStepAdded)
        {
            CCommandRegistry::AddRegistrationStep(&AddLobbyCommandPrototypes);
            s_bStepAdded = true;
        }
        CCommandRegistry::RegisterAll();
        InstallNetworkTransports();
        CMetaserverConfig config;
        config.LoadFromText("channellist={ channel={ name=\"GENERAL\" } channel={ name=\"Staff\" password=\"door\" } }\n"
                            "name=\":memory:\"\n");
        // The fixture takes ownership of the configured channels; they are freed in TearDown,
        // after the application is gone.
        for (CMetaserverChannel* pChannel : config.GetChannels())
            _apChannels.emplace_back(pChannel);
        _pServerSession = std::make_unique<CSession>("METASESSION", "127.0.0.1", CSession::_MODE_LOBBY_LISTENER_, 0,
                                                     4095, 0, 0, CStringHolder("v1"));
        // A failed ASSERT leaves SetUp at once, so the lines below never dereference a null
        // transport or host.
        ASSERT_NE(_pServerSession->GetTransport(), nullptr);
        ASSERT_NE(_pServerSession->GetTransport()->GetNetworkHost(), nullptr);
        _pServerSession->GetTransport()->SetServiceTimeout(1);
        // The session was opened with port 0, so the port really bound is read back from the ENet
        // host for Connect to use.
        _iPort = _pServerSession->GetTransport()->GetNetworkHost()->address.port;
        _pApplication = std::make_unique<CMetaserverApplication>(config, &_Database, _pServerSession.get(),
                                                                 new CManualLobbyClock(&_fNow), "no-motd-here.txt");
        ASSERT_TRUE(_pApplication->Start());
        // The tables must exist before accounts are created in them.
        CLobbySchema::Create(_Database);
        CLobbyAccounts accounts(_Database, 1000);
        CString sError;
        const std::pair<const char*, const char*> aAccounts[] = {
            {"anna", "administrator"}, {"bert", "normal"}, {"carl", "normal"}, {"dora", "hollrim"}};
        // Each password is the name plus "-pw", as in "anna-pw"; LoggedIn builds the same string.
        for (const auto& account : aAccounts)
            ASSERT_TRUE(accounts.Create(account.first, CString(account.first) + "-pw", account.second, sError)) << sError;
        for (const CId& id : {FIXED_ID_CHAT_HANDLER, FIXED_ID_CHANNEL_LIST, FIXED_ID_GAME_LIST, FIXED_ID_ANNOUNCE_HANDLER,
                              FIXED_ID_GAME_SETUP, FIXED_ID_ADMINISTRATOR, FIXED_ID_CONNECTION_STATUS,
                              FIXED_ID_STORED_GAMES, FIXED_ID_USER_GAMES, FIXED_ID_LOGIN_HANDLER})
            _apWindows.push_back(std::make_unique<CRecordingWindow>(id));
        CRecordingWindow::Calls().clear();
    }

    void TearDown() override
    {
        // Users go before what they use: clients, then the application, which holds a raw pointer
        // to the server session, then that session. The windows are id objects, so they go before
        // ShutdownIds.
        _apClients.clear();
        _pApplication.reset();
        _pServerSession.reset();
        _apWindows.clear();
        _apChannels.clear();
        CCommandRegistry::GetRegistry().Clear();
        ShutdownIds();
        CRecordingWindow::Calls().clear();
        CLobbyLogTest::TearDown();
    }

    // A connected, running client session.
    CSession& Connect(const char* pName)
    {
        _apClients.push_back(std::make_unique<CSession>(pName, "127.0.0.1", CSession::_MODE_CLIENT_, _iPort, 1, 0, 0,
                                                        CStringHolder("v1")));
        // The vector holds pointers, so this reference stays valid when later clients make it
        // grow.
        CSession& client = *_apClients.back();
        CGameClient* pTransport = dynamic_cast<CGameClient*>(client.GetTransport());
        pTransport->SetServiceTimeout(1);
        // Shared by the clock and sleep functions below, which outlive this call. Each clock
        // reading adds a millisecond and a sleep of 250 adds 0.25, so a wait runs out without real
        // time passing.
        std::shared_ptr<double> pNow = std::make_shared<double>(0.0);
        pTransport->GetWait().SetClock([pNow]() { return *pNow += 0.001; });
        pTransport->GetWait().SetSleep([pNow](std::uint32_t iMs) { *pNow += iMs / 1000.0; });
        CMetaserverApplication* pApplication = _pApplication.get();
        // Connecting waits for the server, which runs on this same thread; stepping it from inside
        // the wait is what lets it answer.
        pTransport->GetWait().SetPump([pApplication]() { pApplication->Step(); });
        EXPECT_TRUE(client.Connect(0));
        client.RequestSynch();
        EXPECT_EQ(client.GetState(), CSession::_STATE_RUNNING_);
        return client;
    }

    // Posts the request and returns every answer the client got for it.
    std::vector<std::string> Send(CSession& client, CCommand* pRequest)
    {
        CRecordingWindow::Calls().clear();
        client.PostCommand(pRequest);
        // The list was cleared before posting, so false keeps anything recorded while the command
        // was being posted.
        return Answers(client, false);
    }

    // What the client gets from now on (with bFresh, nothing it got before).
    std::vector<std::string> Answers(CSession& client, bool bFresh = true)
    {
        if (bFresh)
            CRecordingWindow::Calls().clear();
        // No answer marks the end, so a fixed number of rounds gives request and replies time to
        // cross the sockets. Other clients are not updated, so their answers stay out of the list.
        for (int i = 0; i < 40; ++i)
        {
            _pApplication->Step();
            client.Update();
        }
        std::vector<std::string> aCalls = CRecordingWindow::Calls();
        CRecordingWindow::Calls().clear();
        return aCalls;
    }

    std::vector<std::string> Login(CSession& client, const char* pName, const char* pPassword)
    {
        return Send(client, new CRequestLoginCommand(pName, pPassword, CHandlerRef(nullptr, FIXED_ID_LOGIN_HANDLER, "")));
    }

    // The account id, from the login answer.
    std::uint32_t LoggedIn(CSession& client, const char* pName)
    {
        const std::vector<std::string> aAnswers = Login(client, pName, (std::string(pName) + "-pw").c_str());
        EXPECT_FALSE(aAnswers.empty());
        // The id comes from the server's own user entry; the answer is only checked for being
        // there. Without an entry the test fails and 0 is returned.
        CMetaserverUser* pUser = _pApplication->FindUser(pName);
        EXPECT_NE(pUser, nullptr) << pName;
        return pUser != nullptr ? pUser->GetId() : 0;
    }

    CQueryResult Query(const char* pStatement, const std::vector<CString>& aValues = {})
    {
        return _Database.Query(pStatement, aValues);
    }

    double _fNow = 0.0;
    CSqliteLobbyDatabase _Database;
    std::vector<std::unique_ptr<CMetaserverChannel>> _apChannels;
    std::unique_ptr<CSession> _pServerSession;
    std::unique_ptr<CMetaserverApplication> _pApplication;
    std::vector<std::unique_ptr<CSession>> _apClients;
    std::vector<std::unique_ptr<CRecordingWindow>> _apWindows;
    std::uint32_t _iPort = 0;
};
