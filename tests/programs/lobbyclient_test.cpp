// The lobby client of the front end on the bundled world, against a lobby server in this
// process: 127.0.0.1 at an ephemeral port, a fresh SQLite database in memory, four accounts.
// The client's blocking waits count a clock of their own and run the server meanwhile, so no
// test waits on real time; every loop is bounded. Nothing is sent to any other address.
#include <enet/enet.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bundledgame.h"
#include "database/countrydatabase.h"
#include "gamestate/gamestate.h"
#include "command/addplayercommand.h"
#include "command/setcontrollercommand.h"
#include "command/setrandomcommand.h"
#include "command/startgamecommand.h"
#include "foundation/textrequest.h"
#include "frontend/connectionview.h"
#include "frontend/frontend.h"
#include "frontend/frontendview.h"
#include "frontend/gamesetup.h"
#include "frontend/lobbyclient/channelhandler.h"
#include "frontend/lobbyclient/gamelistwindow.h"
#include "frontend/lobbyclient/lobbygame.h"
#include "frontend/lobbyclient/loginhandler.h"
#include "frontend/lobbyclient/metaserveradmin.h"
#include "frontend/metaserver.h"
#include "frontend/networkports.h"
#include "gui/checkbox.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guieditbox.h"
#include "gui/guimanager.h"
#include "gui/listbox.h"
#include "gui/textbox.h"
#include "lobby/chatcommands.h"
#include "lobby/gamecommands.h"
#include "lobby/gamelaunchedcommand.h"
#include "lobby/gamerecord.h"
#include "lobby/launchcommands.h"
#include "lobby/lobbyschema.h"
#include "lobby/logincommands.h"
#include "lobby/md5.h"
#include "lobby/metaserverapplication.h"
#include "lobby/metaserverchannel.h"
#include "lobby/metaserverconfig.h"
#include "lobby/notconnectedcommand.h"
#include "lobby/requestcommand.h"
#include "lobby/sqlitelobbydatabase.h"
#include "lobby/standardchatmessage.h"
#include "lobby/usercommands.h"
#include "lobby/userinfo.h"
#include "lobbyaccounts.h"
#include "loopbacknetwork.h"
#include "render/graphics.h"
#include "session/commandregistry.h"
#include "session/gameclient.h"
#include "session/netwait.h"
#include "session/networktransports.h"
#include "shell/clock.h"
#include "shell/nullkeyboard.h"
#include "shell/nullmouse.h"

#ifdef QEV_GAME_DIR
namespace
{

[[maybe_unused]] const bool s_bGame = CBundledGame::Register(false);

std::string Localised(const char* pKey)
{
    return CTextRequest(__FILE__, __LINE__).GetText(pKey).GetString(GetQevSettings().GetLanguage()).ToStdString();
}

// The lobby commands the server executes, by their keyword ids.
std::vector<std::uint32_t>& Executed()
{
    static std::vector<std::uint32_t> s_aTypes;
    return s_aTypes;
}

// A request of the server that counts itself as it runs.
template <typename TCommand>
class CCounted : public TCommand
{
public:
    void Execute() override
    {
        Executed().push_back(this->GetType());
        TCommand::Execute();
    }
    CCommand* Clone(const CString& sSessionName) const override
    {
        auto* pCopy = new CCounted(*this);
        pCopy->SetSessionName(sSessionName);
        return pCopy;
    }
};

// The registry finds the prototype added last: from then on the server reads these.
void CountServerRequests()
{
    static bool s_bAdded = false;
    if (s_bAdded)
        return;
    s_bAdded = true;
    CCommandRegistry::AddPrototype(new CCounted<CKeepAliveCommand>());
    CCommandRegistry::AddPrototype(new CCounted<CLogoutCommand>());
    CCommandRegistry::AddPrototype(new CCounted<CBanUserCommand>());
    CCommandRegistry::AddPrototype(new CCounted<CFindUser>());
    CCommandRegistry::AddPrototype(new CCounted<CRequestCommand>());
    CCommandRegistry::AddPrototype(new CCounted<CLaunchCommand>());
}

int CountExecuted(std::uint32_t iType)
{
    int iCount = 0;
    for (std::uint32_t i : Executed())
        iCount += i == iType ? 1 : 0;
    return iCount;
}

class CManualServerClock : public CClock
{
public:
    void Start() override {}
    void Reset() override {}
    void Stop() override {}
    void Resume() override {}
    double Now() override { return 0.0; }
    bool IsRunning() override { return true; }
};

class LobbyClientTest : public CBundledGameTest
{
protected:
    void SetUp() override
    {
        CBundledGameTest::SetUp();
        _pNetwork = std::make_unique<CLoopbackNetwork>();
        Executed().clear();
        CountServerRequests();
        StartServer();
        CreateAccounts();
        // The client's blocking waits run the server.
        _pNetwork->CountClientWaits([this]() { StepServer(); });
        _sServerAddress = GetQevSettings().GetServerAddress();
        GetQevSettings().SetServerAddress("127.0.0.1");
        _pFrontEnd = OpenMultiplayerMenu(_pApplication, &_mouse, &_keyboard);
        Click(_pFrontEnd->GetMenuWindow()->FindWindow("multiplayer_menu")->FindButton("metaserver"));
    }

    void TearDown() override
    {
        _pFrontEnd->Exit();
        delete _pFrontEnd;
        _pApplication->SetMetaServerSession(nullptr);
        _pApplication->SetMetaServerUser(CString());
        _pApplication->SetMetaServerPassword(CString());
        _pHost.reset();
        _pOther.reset();
        StopServer();
        GetQevSettings().SetOfflineAccount("kilp", Md5Hex("kilp"), "KILP");
        CMetaserverLoginWindow::SetLobbyPort(CMetaserverLoginWindow::LOBBY_PORT);
        GetQevSettings().SetServerAddress(_sServerAddress);
        _pNetwork.reset();
        CBundledGameTest::TearDown();
    }

    // The lobby server at a new ephemeral port, presenting the given version.
    void StartServer(const CStringHolder& version = CApplication::MakeBaseVersionRecord())
    {
        CMetaserverConfig config;
        config.LoadFromText("channellist={ channel={ name=\"GENERAL\" } channel={ name=\"Staff\" } }\n"
                            "name=\":memory:\"\n");
        _apChannels.clear();
        for (CMetaserverChannel* pChannel : config.GetChannels())
            _apChannels.emplace_back(pChannel);
        _pServerSession = std::make_unique<CSession>("METASESSION", "127.0.0.1", CSession::_MODE_LOBBY_LISTENER_, 0, 64,
                                                     0, 0, version);
        ASSERT_NE(nullptr, _pServerSession->GetTransport());
        ASSERT_NE(nullptr, _pServerSession->GetTransport()->GetNetworkHost());
        _pServerSession->GetTransport()->SetServiceTimeout(1);
        _iPort = _pServerSession->GetTransport()->GetNetworkHost()->address.port;
        CMetaserverLoginWindow::SetLobbyPort(_iPort);
        _pServerApplication = std::make_unique<CMetaserverApplication>(config, &_Database, _pServerSession.get(),
                                                                       new CManualServerClock(), "no-motd-here.txt");
        ASSERT_TRUE(_pServerApplication->Start());
    }

    void StopServer()
    {
        _pServerApplication.reset();
        _pServerSession.reset();
        _apChannels.clear();
    }

    void CreateAccounts()
    {
        CLobbySchema::Create(_Database);
        CLobbyAccounts accounts(_Database, 1000);
        CString sError;
        const std::pair<const char*, const char*> aAccounts[] = {
            {"anna", "administrator"}, {"bert", "normal"}, {"carl", "normal"}, {"dora", "hollrim"}};
        for (const auto& account : aAccounts)
            ASSERT_TRUE(accounts.Create(account.first, CString(account.first) + "-pw", account.second, sError)) << sError;
        ASSERT_TRUE(accounts.SetBanned("carl", true, sError)) << sError;
    }

    void StepServer()
    {
        if (_pServerApplication != nullptr)
            _pServerApplication->Step();
        if (_pHost != nullptr)
            _pHost->Update();
        if (_pOther != nullptr)
            _pOther->Update();
    }

    void Frame(double fSeconds = 0.05)
    {
        // The transports wait for traffic a millisecond at most: the frames stay quick.
        for (CSession* pSession : {_pApplication->GetSession(), _pApplication->GetMetaServerSession(), _pHost.get()})
            if (pSession != nullptr && pSession->GetTransport() != nullptr)
                pSession->GetTransport()->SetServiceTimeout(1);
        Advance(fSeconds);
        StepServer();
        _pFrontEnd->Update();
        StepServer();
    }

    // Frames until the condition holds, at most a bounded number.
    template <typename FDone>
    bool FramesUntil(FDone done, int iLimit = 400)
    {
        for (int i = 0; i < iLimit; ++i)
        {
            if (done())
                return true;
            Frame();
        }
        return done();
    }

    CMetaserverLoginWindow& View() const
    {
        return *dynamic_cast<CMetaserverLoginWindow*>(_pFrontEnd->GetView(CFrontEnd::_PANEL_LOBBY_LOGIN_));
    }

    void Type(CWindow* pWindow, const char* pName, const char* pText)
    {
        ASSERT_NE(nullptr, pWindow);
        CGuiEditBox* pEdit = pWindow->FindEditBox(pName);
        ASSERT_NE(nullptr, pEdit) << pName;
        pEdit->SetText(pText);
    }

    // Types the account and clicks "LoginButton"; false when no answer came.
    bool LogIn(const char* pName, const char* pPassword)
    {
        Type(View().GetLoginWindow(), "LoginNameEditbox", pName);
        Type(View().GetLoginWindow(), "LoginPassEditbox", pPassword);
        Click(View().GetLoginWindow()->FindButton("LoginButton"));
        return FramesUntil([this]() {
            return !View().IsProbing() &&
                   (View().GetLoginHandler() == nullptr || View().GetLoginHandler()->GetResult() != 0 ||
                    View().GetLobbySession() == nullptr);
        });
    }

    std::string ConnectionLog() const
    {
        std::string sLog;
        auto* pView = dynamic_cast<CMultiplayerConnectionView*>(_pFrontEnd->GetView(CFrontEnd::_PANEL_CONNECTION_));
        for (const CString& sLine : pView->GetLogLines())
            sLog += sLine.ToStdString() + "|";
        return sLog;
    }

    std::string Result() const { return View().GetResultText().ToStdString(); }

    CString _sServerAddress;
    std::unique_ptr<CLoopbackNetwork> _pNetwork;
    CSqliteLobbyDatabase _Database;
    std::vector<std::unique_ptr<CMetaserverChannel>> _apChannels;
    std::unique_ptr<CSession> _pServerSession;
    std::unique_ptr<CMetaserverApplication> _pServerApplication;
    std::unique_ptr<CSession> _pHost;
    std::unique_ptr<CSession> _pOther;    // another machine's lobby client
    std::uint32_t _iPort = 0;
    CPointerMouse _mouse;
    CNullKeyboard _keyboard;
    CFrontEnd* _pFrontEnd = nullptr;
};

TEST_F(LobbyClientTest, TheInterfaceFilesHoldEveryElementTheLobbyLooksUp)
{
    ASSERT_EQ(CFrontEnd::_PANEL_LOBBY_LOGIN_, _pFrontEnd->GetCurrentPanel());
    ASSERT_NE(nullptr, View().GetLoginWindow());
    EXPECT_TRUE(View().GetLoginWindow()->IsShown());
    const struct
    {
        CWindow* pWindow;
        std::vector<const char*> apButtons;
        std::vector<const char*> apEdits;
    } aWindows[] = {
        {View().GetLoginFrame(), {"BackButton"}, {}},
        {View().GetLoginWindow(), {"LoginButton", "BackButton"}, {"LoginNameEditbox", "LoginPassEditbox", "LoginServerEditbox"}},
        {View().GetMainWindow(), {"Backbutton", "CreateGame"}, {}},
        {View().GetCreateDialog(), {"StartGameButton", "BackButton"}, {"HostEditBox", "HostPassEditBox"}},
        {View().GetPasswordDialog(), {"JoinGameButton", "BackButton"}, {"HostEditBox"}},
        {View().GetConnectionFailedWindow(), {"OK_Button"}, {}},
        {View().GetNetworkInfoWindow(), {"OK_Button"}, {}},
    };
    for (const auto& window : aWindows)
    {
        ASSERT_NE(nullptr, window.pWindow);
        for (const char* pName : window.apButtons)
            EXPECT_NE(nullptr, window.pWindow->FindButton(pName)) << pName;
        for (const char* pName : window.apEdits)
            EXPECT_NE(nullptr, window.pWindow->FindEditBox(pName)) << pName;
    }
    EXPECT_NE(nullptr, View().GetLoginWindow()->FindTextBox("LoginResultText"));
    EXPECT_NE(nullptr, View().GetCreateDialog()->FindCheckBox("UsePasswordCheckBox"));
    for (const char* pType : {"GameListActionWindow", "GamesInfowindow", "ChannelListActionWindow", "MetaserverChatWindow",
                              "ChannelSelectionItem", "ChannelUserSelectionItem", "chat_message", "AdminActionwindow",
                              "AdminInfowindow"})
        EXPECT_NE(nullptr, CGuiManager::GetInstance()->FindType(pType)) << pType;
    EXPECT_EQ("", ErrorLines());
}

// Each answer of the server has its text; only a good login opens the main lobby and hands
// the application the user and the digest of the password. The offline account's name with
// another password is an online login like any other.
TEST_F(LobbyClientTest, EveryLoginResultShowsItsText)
{
    const struct
    {
        const char* pName;
        const char* pPassword;
        const char* pText;
        bool bLoggedIn;
    } aCases[] = {
        {"bert", "wrong", "Bad password!", false},
        {"nobody", "x", "Bad username!", false},
        {"kilp", "other", "Bad username!", false},
        {"carl", "carl-pw", "You have been banned!", false},
        {" bert\t", "bert-pw \n", "Login Successfull", true},
    };
    for (const auto& test : aCases)
    {
        ASSERT_TRUE(LogIn(test.pName, test.pPassword)) << test.pName;
        EXPECT_EQ(Localised(test.pText), Result()) << test.pName;
        EXPECT_EQ(test.bLoggedIn, View().GetMainWindow()->IsShown()) << test.pName;
        EXPECT_EQ(test.bLoggedIn, !View().GetLoginWindow()->IsShown()) << test.pName;
    }
    EXPECT_EQ("bert", _pApplication->GetMetaServerUser().ToStdString());
    EXPECT_EQ(Md5Hex("bert-pw").ToStdString(), _pApplication->GetMetaServerPassword().ToStdString());
    EXPECT_EQ("bert", GetQevSettings().GetLastPlayer().ToStdString());
    EXPECT_EQ(_pApplication->GetMetaServerSession(), View().GetLobbySession());
    EXPECT_NE(nullptr, _pServerApplication->FindUser("bert"));
    EXPECT_EQ(nullptr, View().GetAdminWindow()) << "bert is no staff member";

    // A second client of the same account while the first is logged in.
    Click(View().GetMainWindow()->FindButton("Backbutton"));
    ASSERT_EQ(CFrontEnd::_PANEL_CONNECTION_, _pFrontEnd->GetCurrentPanel());
    FramesUntil([this]() { return _pServerApplication->FindUser("bert") == nullptr; });
    ASSERT_EQ(nullptr, _pServerApplication->FindUser("bert")) << "Back logs out";
    Click(_pFrontEnd->GetMenuWindow()->FindWindow("multiplayer_menu")->FindButton("metaserver"));
    ASSERT_TRUE(LogIn("dora", "dora-pw"));
    ASSERT_EQ(Localised("Login Successfull"), Result());
    EXPECT_NE(nullptr, View().GetAdminWindow()) << "staff get the administrator window";
    View().Hide();
    View().Show();
    EXPECT_TRUE(View().GetMainWindow()->IsShown()) << "showing the panel again goes back to the lobby";
    ASSERT_TRUE(LogIn("dora", "dora-pw"));
    EXPECT_EQ(Localised("User allready logged in."), Result());
    EXPECT_EQ("", ErrorLines());
}

// While a login is tried the window says so and the busy cursor shows, frame after frame,
// until the answer; an attempt that sends nothing, and Back during a wait, end it.
TEST_F(LobbyClientTest, ALoginShowsTheBusyCursorAndItsProgressUntilTheAnswer)
{
    ASSERT_TRUE(LogIn("bert", "wrong"));
    ASSERT_EQ(Localised("Bad password!"), Result());
    Type(View().GetLoginWindow(), "LoginNameEditbox", "bert");
    Type(View().GetLoginWindow(), "LoginPassEditbox", "bert-pw");
    Click(View().GetLoginWindow()->FindButton("LoginButton"));
    EXPECT_EQ(Localised("MS_LOGGING_IN"), Result()) << "the last answer goes at once";
    int iWaitingFrames = 0;
    while (View().IsWaiting() && iWaitingFrames < 400)
    {
        EXPECT_EQ(1, _mouse.GetCursor()) << "frame " << iWaitingFrames;
        // A refresh of the map behind sets the normal cursor; the wait takes it back.
        _mouse.SetCursor(0);
        Frame();
        ++iWaitingFrames;
    }
    EXPECT_GE(iWaitingFrames, 1);
    ASSERT_EQ(Localised("Login Successfull"), Result());
    EXPECT_EQ(0, _mouse.GetCursor());

    // An attempt that sends nothing gives the normal cursor back at once.
    Click(View().GetMainWindow()->FindButton("Backbutton"));
    FramesUntil([this]() { return _pServerApplication->FindUser("bert") == nullptr; });
    Click(_pFrontEnd->GetMenuWindow()->FindWindow("multiplayer_menu")->FindButton("metaserver"));
    Type(View().GetLoginWindow(), "LoginServerEditbox", "no host here");
    Click(View().GetLoginWindow()->FindButton("LoginButton"));
    EXPECT_EQ(Localised("MS_BAD_SERVER_ADDRESS"), Result());
    EXPECT_EQ(0, _mouse.GetCursor());
    EXPECT_FALSE(View().IsWaiting());

    // Back while the probe runs leaves no busy cursor on the next panel.
    Type(View().GetLoginWindow(), "LoginServerEditbox", "127.0.0.1");
    Click(View().GetLoginWindow()->FindButton("LoginButton"));
    ASSERT_TRUE(View().IsWaiting());
    ASSERT_EQ(1, _mouse.GetCursor());
    Click(View().GetLoginWindow()->FindButton("BackButton"));
    EXPECT_EQ(0, _mouse.GetCursor());
    EXPECT_FALSE(View().IsWaiting());
}

// The login window as a player types into it: the password shows one mask character for each
// typed one and is never logged; the server's address is shown, and the one typed is where
// the login goes and what the setting keeps; one that names no host sends nothing.
TEST_F(LobbyClientTest, ThePasswordShowsMaskedAndTheServerAddressIsShownAndTaken)
{
    CScreenPointer pointer(*_pFrontEnd, _mouse, [this] { Frame(); });
    CWindow* pLogin = View().GetLoginWindow();
    CGuiEditBox* pName = pLogin->FindEditBox("LoginNameEditbox");
    CGuiEditBox* pPassword = pLogin->FindEditBox("LoginPassEditbox");
    CGuiEditBox* pServer = pLogin->FindEditBox("LoginServerEditbox");
    ASSERT_NE(nullptr, pName);
    ASSERT_NE(nullptr, pPassword);
    ASSERT_NE(nullptr, pServer);
    EXPECT_EQ("127.0.0.1", pServer->GetRawText().ToStdString());
    GetQevSettings().SetServerAddress("lobby.example");
    View().Hide();
    View().Show();
    EXPECT_EQ("lobby.example", pServer->GetRawText().ToStdString());

    // The last player's name stands in the box: cleared as a player clears it.
    pointer.Click(*pName);
    pointer.Type(std::string(pName->GetRawText().Length(), '\b'));
    pointer.Type("bert");
    pointer.Click(*pPassword);
    pointer.Type("bert-pw");
    EXPECT_EQ("bert-pw", pPassword->GetRawText().ToStdString());
    EXPECT_EQ("*******", pPassword->GetShownText().ToStdString());
    EXPECT_EQ("bert", pName->GetShownText().ToStdString());

    // An address that names no host: nothing goes out, the setting keeps its own.
    pServer->SetText("lobby\".example");
    pointer.Click(*pLogin->FindButton("LoginButton"));
    EXPECT_EQ(Localised("MS_BAD_SERVER_ADDRESS"), Result());
    EXPECT_EQ(nullptr, View().GetLobbySession());
    EXPECT_EQ("lobby.example", GetQevSettings().GetServerAddress().ToStdString());

    pServer->SetText(" 127.0.0.1 ");
    pointer.Click(*pLogin->FindButton("LoginButton"));
    ASSERT_TRUE(FramesUntil([this]() {
        return !View().IsProbing() && View().GetLoginHandler() != nullptr && View().GetLoginHandler()->GetResult() != 0;
    }));
    EXPECT_EQ(Localised("Login Successfull"), Result());
    EXPECT_EQ("127.0.0.1", GetQevSettings().GetServerAddress().ToStdString());
    EXPECT_EQ(Md5Hex("bert-pw").ToStdString(), _pApplication->GetMetaServerPassword().ToStdString());
    for (const CMemoryLogTarget::SEntry& entry : _pLog->GetEntries())
        EXPECT_EQ(std::string::npos, entry._sText.ToStdString().find("bert-pw")) << entry._sText.ToStdString();
    EXPECT_EQ("", ErrorLines());
}

// The keep-alive goes out every ten seconds of the view's clock while the panel is current
// and logged in; Back posts the logout and nothing goes out after it.
TEST_F(LobbyClientTest, KeepAlivesFollowTheClockAndBackLogsOut)
{
    ASSERT_TRUE(LogIn("bert", "bert-pw"));
    ASSERT_EQ(Localised("Login Successfull"), Result());
    Executed().clear();
    for (int i = 0; i < 25; ++i)
        Frame(1.0);
    for (int i = 0; i < 5; ++i)
        Frame(0.0);
    EXPECT_EQ(2, CountExecuted(_KEYWORD_KEEPALIVE_));
    EXPECT_EQ(0, CountExecuted(_KEYWORD_NOTCONNECTED_));
    EXPECT_EQ(0, CountExecuted(_KEYWORD_LOGOUT_));
    Click(View().GetMainWindow()->FindButton("Backbutton"));
    for (int i = 0; i < 5; ++i)
        Frame(0.0);
    EXPECT_EQ(1, CountExecuted(_KEYWORD_LOGOUT_));
    EXPECT_EQ(nullptr, _pServerApplication->FindUser("bert"));
    EXPECT_EQ(nullptr, _pApplication->GetMetaServerSession());
    EXPECT_EQ(CFrontEnd::_PANEL_CONNECTION_, _pFrontEnd->GetCurrentPanel());
    Click(_pFrontEnd->GetMenuWindow()->FindWindow("multiplayer_menu")->FindButton("metaserver"));
    EXPECT_TRUE(View().GetLoginWindow()->IsShown());
    for (int i = 0; i < 25; ++i)
        Frame(1.0);
    EXPECT_EQ(2, CountExecuted(_KEYWORD_KEEPALIVE_));
}

// A lost server and a "notconnected" answer both return to the login window.
TEST_F(LobbyClientTest, ALostServerOrNotConnectedReturnsToTheLoginWindow)
{
    for (const char* pCase : {"event", "notconnected"})
    {
        ASSERT_TRUE(LogIn(std::string(pCase) == "event" ? "bert" : "anna",
                          std::string(pCase) == "event" ? "bert-pw" : "anna-pw"));
        ASSERT_EQ(Localised("Login Successfull"), Result()) << pCase;
        ASSERT_NE(nullptr, View().GetChannelList()) << pCase;
        if (std::string(pCase) == "event")
            View().GetLobbySession()->OnHostLost();
        else
        {
            CNotConnectedCommand notice;
            notice.Execute();
            // The handler that ran it is gone: a second one finds nobody.
            CNotConnectedCommand again;
            again.Execute();
        }
        Frame();
        EXPECT_EQ(Localised("MS_CONNECTION_LOST"), Result()) << pCase;
        EXPECT_TRUE(View().GetLoginWindow()->IsShown()) << pCase;
        EXPECT_FALSE(View().GetMainWindow()->IsShown()) << pCase;
        EXPECT_EQ(nullptr, View().GetChannelList()) << pCase;
        EXPECT_NE(nullptr, View().GetLobbySession()) << pCase << ": the session stays until the next login";
    }
    EXPECT_EQ("", ErrorLines());
}

// The server going away for real: it drops its peers and is gone; the client hears the
// disconnection on the wire and returns to the login window.
TEST_F(LobbyClientTest, AServerThatGoesAwayShowsConnectionLost)
{
    ASSERT_TRUE(LogIn("bert", "bert-pw"));
    ASSERT_EQ(Localised("Login Successfull"), Result());
    ASSERT_TRUE(View().GetMainWindow()->IsShown());
    ENetHost* pServer = _pServerSession->GetTransport()->GetNetworkHost();
    int iDropped = 0;
    for (std::size_t i = 0; i < pServer->peerCount; ++i)
        if (pServer->peers[i].state == ENET_PEER_STATE_CONNECTED)
        {
            enet_peer_disconnect_now(&pServer->peers[i], 0);
            ++iDropped;
        }
    ASSERT_EQ(1, iDropped);
    StopServer();
    ASSERT_TRUE(FramesUntil([this]() { return Result() == Localised("MS_CONNECTION_LOST"); }, 100)) << Result();
    EXPECT_TRUE(View().GetLoginWindow()->IsShown());
    EXPECT_FALSE(View().GetMainWindow()->IsShown());
    EXPECT_EQ(nullptr, View().GetChannelList());
    EXPECT_EQ("", ErrorLines());
}

// A lobby server of another version answers the probe but is not connected to: the login
// window names the server's version and no login is asked.
TEST_F(LobbyClientTest, AServerOfAnotherVersionIsRefusedWithItsVersion)
{
    StopServer();
    StartServer(CStringHolder("Qev 0.9"));
    Executed().clear();
    ASSERT_TRUE(LogIn("bert", "bert-pw"));
    EXPECT_EQ(Localised("MS_BAD_VERSION") + "\nQev 0.9", Result());
    EXPECT_TRUE(View().GetLoginWindow()->IsShown());
    EXPECT_FALSE(View().GetMainWindow()->IsShown());
    EXPECT_EQ(nullptr, View().GetLoginHandler());
    for (int i = 0; i < 20; ++i)
        Frame(1.0);
    EXPECT_EQ(nullptr, _pServerApplication->FindUser("bert"));
    EXPECT_TRUE(Executed().empty()) << "nothing reached the server";
    EXPECT_TRUE(_pApplication->GetMetaServerUser().IsEmpty());
}

// Play on an announced game with two players asks the lobby server first: "launch" goes
// out, and only its "gamelaunched" answer starts the game on this host.
TEST_F(LobbyClientTest, PlayOnALobbyGameLaunchesItThroughTheServer)
{
    ASSERT_TRUE(LogIn("bert", "bert-pw"));
    Click(View().GetMainWindow()->FindButton("CreateGame"));
    Click(View().GetCreateDialog()->FindButton("StartGameButton"));
    ASSERT_TRUE(FramesUntil([this]() { return _pFrontEnd->GetCurrentPanel() == CFrontEnd::_PANEL_GAME_SETUP_; }));
    auto& setup = *dynamic_cast<CGameSetup*>(_pFrontEnd->GetView(CFrontEnd::_PANEL_GAME_SETUP_));
    CSession* pGame = _pApplication->GetSession();
    ASSERT_NE(nullptr, pGame);
    ASSERT_TRUE(FramesUntil([]() { return GetGameState().GetPlayers().GetCount() == 1; }, 50));
    // A second player, as a joined machine's commands bring it, and a country for each.
    pGame->PostCommand(new CAddPlayerCommand("cid", 7, true));
    pGame->PostCommand(new CSetControllerCommand(GetCountryDatabase()->FindTag("SWE"), CCountryTag(), 7));
    pGame->PostCommand(
        new CSetControllerCommand(GetCountryDatabase()->FindTag("FRA"), CCountryTag(), pGame->GetMachineId()));
    ASSERT_TRUE(FramesUntil([&]() { return setup.CanPlay(); }, 50));
    Executed().clear();
    setup.OnPlay();
    EXPECT_FALSE(_pFrontEnd->IsStartRequested()) << "a lobby game waits for the server";
    ASSERT_TRUE(FramesUntil([this]() { return _pFrontEnd->IsLaunchRequested(); }, 100));
    EXPECT_EQ(1, CountExecuted(_KEYWORD_LAUNCH_));
    EXPECT_TRUE(_pFrontEnd->IsMultiplayer());
}

// The offline account is whatever the settings name: the defaults stop opening it once
// others are set, and the marker stands for the user offline.
TEST_F(LobbyClientTest, TheOfflineAccountIsTheOneOfTheSettings)
{
    GetQevSettings().SetOfflineAccount("solo", Md5Hex("quiet"), "SOLO");
    const struct
    {
        const char* pName;
        const char* pPassword;
        bool bOffline;
    } aCases[] = {
        {"kilp", "kilp", false},
        {"solo", "loud", false},
        {"Solo", "quiet", false},
        {"solo", "quiet", true},
    };
    for (const auto& test : aCases)
    {
        ASSERT_TRUE(LogIn(test.pName, test.pPassword)) << test.pName;
        EXPECT_EQ(test.bOffline, View().IsOffline()) << test.pName << "/" << test.pPassword;
        EXPECT_EQ(Localised(test.bOffline ? "Login Successfull" : "Bad username!"), Result())
            << test.pName << "/" << test.pPassword;
    }
    EXPECT_EQ("SOLO", View().GetUserName().ToStdString());
    EXPECT_EQ("MetaDummy", View().GetLobbySession()->GetName().ToStdString());
}

// The offline account needs no server: nothing is sent, the result is there at once, the
// lists stay empty, the user list gets its 15 placeholder rows per showing, chat refuses
// outside a channel and joining passes no game.
TEST_F(LobbyClientTest, TheOfflineAccountOpensTheLobbyWithoutAServer)
{
    StopServer();
    Type(View().GetLoginWindow(), "LoginNameEditbox", "kilp");
    Type(View().GetLoginWindow(), "LoginPassEditbox", "kilp");
    Click(View().GetLoginWindow()->FindButton("LoginButton"));
    ASSERT_NE(nullptr, View().GetLoginHandler());
    EXPECT_EQ(CMetaserverLoginHandler::_RESULT_OFFLINE_, View().GetLoginHandler()->GetResult());
    EXPECT_EQ(0, View().GetLoginHandler()->GetUserId());
    EXPECT_EQ(Localised("Login Successfull"), Result());
    EXPECT_TRUE(View().IsOffline());
    ASSERT_NE(nullptr, View().GetLobbySession());
    EXPECT_EQ("MetaDummy", View().GetLobbySession()->GetName().ToStdString());
    EXPECT_EQ("KILP", View().GetUserName().ToStdString());
    EXPECT_TRUE(View().GetMainWindow()->IsShown());
    EXPECT_TRUE(_pApplication->GetMetaServerUser().IsEmpty());
    ASSERT_NE(nullptr, View().GetGameList());
    ASSERT_NE(nullptr, View().GetChannelList());
    EXPECT_EQ(15u, View().GetChannelList()->GetUserNames().size());
    View().GetChannelList()->Show();
    EXPECT_EQ(30u, View().GetChannelList()->GetUserNames().size());
    EXPECT_EQ("TestUser", View().GetChannelList()->GetUserNames().front().ToStdString());

    CMetaserverChatWindow& chat = *View().GetChannelList()->GetChat();
    Type(chat.GetWindow(), "ChatWindowEditBox", "hello");
    Click(chat.GetWindow()->FindButton("ChatSendButton"));
    ASSERT_EQ(1u, chat.GetChatLines().size());
    EXPECT_EQ(Localised("You are not in a channel."), chat.GetChatLines().back().ToStdString());
    EXPECT_TRUE(chat.GetWindow()->FindEditBox("ChatWindowEditBox")->GetRawText().IsEmpty());

    Click(View().GetGameList()->GetActionWindow()->FindButton("RefreshButton"));
    Click(View().GetGameList()->GetActionWindow()->FindButton("JoinButton"));
    EXPECT_TRUE(View().GetPasswordDialog()->IsShown());
    EXPECT_EQ(nullptr, View().GetPendingGame());
    Click(View().GetPasswordDialog()->FindButton("JoinGameButton"));
    EXPECT_FALSE(View().GetPasswordDialog()->IsShown());
    EXPECT_EQ(CFrontEnd::_PANEL_LOBBY_LOGIN_, _pFrontEnd->GetCurrentPanel());
    Click(View().GetMainWindow()->FindButton("CreateGame"));
    EXPECT_EQ("KILP's Game", View().GetCreateDialog()->FindEditBox("HostEditBox")->GetRawText().ToStdString());
    Click(View().GetCreateDialog()->FindButton("StartGameButton"));
    EXPECT_FALSE(View().GetCreateDialog()->IsShown());
    for (int i = 0; i < 30; ++i)
        Frame(1.0);
    EXPECT_TRUE(Executed().empty()) << "the offline lobby sends and runs no command";
    Click(View().GetMainWindow()->FindButton("Backbutton"));
    EXPECT_EQ(CFrontEnd::_PANEL_CONNECTION_, _pFrontEnd->GetCurrentPanel());
    EXPECT_TRUE(Executed().empty());
    EXPECT_EQ("", ErrorLines());
}

// Only the joinable games make rows, in answer order, "..." for a game without a name; a
// selection shows its creator and date, and checking another row unchecks the first.
TEST_F(LobbyClientTest, TheGameListShowsTheJoinableGamesAsOneRadioGroup)
{
    ASSERT_TRUE(LogIn("kilp", "kilp"));
    CGameListWindow& list = *View().GetGameList();
    const std::int32_t aDate[5] = {1999, 3, 4, 5, 6};
    CGameRecord fresh(2, 0x0100007F, 1632, "Crusade", "anna", false, "", aDate);
    CGameRecord running(2, 0x0100007F, 1632, "Running", "bert", false, "", aDate);
    running.SetStatus(1);
    CGameRecord saved(2, 0x0100007F, 1632, "", "carl", false, "*", aDate);
    saved.SetStatus(5);
    CList<CGameRecord*> aGames;
    aGames.AddTail(&fresh);
    aGames.AddTail(&running);
    aGames.AddTail(&saved);
    list.OnGameList(aGames);
    std::vector<std::string> asRows;
    std::vector<CGameListItem*> apRows;
    for (CListEntry* pRow : list.GetList()->GetRows())
    {
        auto* pItem = dynamic_cast<CGameListItem*>(pRow);
        ASSERT_NE(nullptr, pItem);
        asRows.push_back(pItem->GetCheckBox()->GetCaption().ToStdString());
        apRows.push_back(pItem);
    }
    EXPECT_EQ((std::vector<std::string>{"Crusade", "..."}), asRows);
    ASSERT_EQ(2u, apRows.size());

    apRows[0]->GetCheckBox()->CheckAndNotify();
    EXPECT_TRUE(apRows[0]->IsSelected());
    EXPECT_NE(std::string::npos, list.GetInfoText().ToStdString().find("anna"));
    EXPECT_NE(std::string::npos, list.GetInfoText().ToStdString().find(fresh.GetDateTimeText().ToStdString()));
    apRows[1]->GetCheckBox()->CheckAndNotify();
    EXPECT_TRUE(apRows[1]->IsSelected());
    EXPECT_FALSE(apRows[0]->IsSelected());
    EXPECT_FALSE(apRows[0]->GetCheckBox()->IsChecked());
    EXPECT_NE(std::string::npos, list.GetInfoText().ToStdString().find("carl"));

    // Names from the server are cut.
    CGameRecord longName(2, 0, 1632, CString(std::string(300, 'n')), "anna", false, "", aDate);
    CList<CGameRecord*> aLong;
    aLong.AddTail(&longName);
    list.OnGameList(aLong);
    ASSERT_EQ(1, list.GetList()->GetRowCount());
    EXPECT_EQ(MAX_LOBBY_NAME_LENGTH,
              dynamic_cast<CGameListItem*>(list.GetList()->GetRows().GetHead()->GetValue())->GetCheckBox()->GetCaption().Length());
}

// Announcing: the server stores the game and "announcedone" makes this machine host it on
// the set-up port in set-up mode 1; the host's Back removes it from the lobby and returns to
// the lobby.
TEST_F(LobbyClientTest, AnAnnouncedGameIsHostedAndRemovedOnBack)
{
    ASSERT_TRUE(LogIn("bert", "bert-pw"));
    Click(View().GetMainWindow()->FindButton("CreateGame"));
    ASSERT_TRUE(View().GetCreateDialog()->IsShown());
    EXPECT_EQ("bert's Game", View().GetCreateDialog()->FindEditBox("HostEditBox")->GetRawText().ToStdString());
    Type(View().GetCreateDialog(), "HostEditBox", " Crusade ");
    Type(View().GetCreateDialog(), "HostPassEditBox", "unused");
    Click(View().GetCreateDialog()->FindButton("StartGameButton"));
    ASSERT_TRUE(FramesUntil([this]() { return _pFrontEnd->GetCurrentPanel() == CFrontEnd::_PANEL_GAME_SETUP_; }));
    EXPECT_EQ(1, CFrontEndView::GetSetupMode());
    CSession* pGame = _pApplication->GetSession();
    ASSERT_NE(nullptr, pGame);
    EXPECT_TRUE(pGame->HasAuthority());
    EXPECT_EQ(CNetworkGamePorts::GetSetupPort(), pGame->GetPort());
    EXPECT_EQ(" Crusade ", _pFrontEnd->GetConnectInfo().GetGameInfo().GetGameName().ToStdString());
    const CGameRecord* pStored = _pServerApplication->FindCreatedGame("bert");
    ASSERT_NE(nullptr, pStored);
    EXPECT_EQ(" Crusade ", pStored->GetName().ToStdString());
    EXPECT_TRUE(pStored->GetPassword().IsEmpty()) << "the password box was not checked";
    ASSERT_NE(nullptr, GetLobbyGame(View().GetLobbySession()));
    EXPECT_EQ(pStored->GetIdentity(), GetLobbyGame(View().GetLobbySession())->GetIdentity());

    auto& setup = *dynamic_cast<CGameSetup*>(_pFrontEnd->GetView(CFrontEnd::_PANEL_GAME_SETUP_));
    Executed().clear();
    for (int i = 0; i < 11; ++i)
        Frame(1.0);
    for (int i = 0; i < 3; ++i)
        Frame(0.0);
    EXPECT_EQ(1, CountExecuted(_KEYWORD_KEEPALIVE_)) << "the set-up keeps the login alive";
    EXPECT_EQ(0, CountExecuted(_KEYWORD_NOTCONNECTED_)) << "its digest is the login's, not hashed again";
    setup.OnBack();
    FramesUntil([this]() { return _pServerApplication->FindCreatedGame("bert") == nullptr; }, 50);
    EXPECT_EQ(nullptr, _pServerApplication->FindCreatedGame("bert"));
    EXPECT_EQ(CFrontEnd::_PANEL_LOBBY_LOGIN_, _pFrontEnd->GetCurrentPanel());
    EXPECT_TRUE(View().GetMainWindow()->IsShown());
}

// Joining a listed game: without a password at once, with one through the dialog; the typed
// password goes to the server with the set-up's "joingame", and only the right one puts the
// player into the game's user list. The joining port is the set-up port whatever the record
// says.
TEST_F(LobbyClientTest, JoiningAGameLetsTheServerCheckThePassword)
{
    // anna announces a game with a password from another machine (its own lobby session).
    auto pAnna = std::make_unique<CSession>("ANNA_CLIENT", "127.0.0.1", CSession::_MODE_CLIENT_, _iPort, 1, 0, 0,
                                            CApplication::MakeBaseVersionRecord());
    ASSERT_TRUE(pAnna->Connect(0));
    pAnna->RequestSynch();
    // From here the server's steps update it too.
    _pOther = std::move(pAnna);
    CSession& anna = *_pOther;
    anna.PostCommand(new CRequestLoginCommand("anna", "anna-pw", CHandlerRef()));
    for (int i = 0; i < 20; ++i)
    {
        StepServer();
    }
    const std::int32_t aNoDate[5] = {0, 0, 0, 0, 0};
    anna.PostCommand(
        new CAnnounceCommand(CGameRecord(2, 0, 9999, "Armada", "anna", false, "door", aNoDate), "anna", "anna-pw", true));
    for (int i = 0; i < 20 && _pServerApplication->FindCreatedGame("anna") == nullptr; ++i)
    {
        StepServer();
    }
    ASSERT_NE(nullptr, _pServerApplication->FindCreatedGame("anna"));
    for (const char* pTyped : {"wrong", "door"})
    {
        // The game's host listens on the set-up port here; it and this machine share the
        // game state, so each attempt meets a new host and no player.
        GetGameState().ClearPlayers();
        _pHost.reset();
        _pHost = std::make_unique<CSession>(CMultiplayerConnectionView::MakeHostInfo("Armada", _pApplication->GetVersion()));
        _pHost->Connect(0);
        ASSERT_TRUE(LogIn("bert", "bert-pw"));
        Click(View().GetGameList()->GetActionWindow()->FindButton("RefreshButton"));
        ASSERT_TRUE(FramesUntil([this]() { return View().GetGameList()->GetList()->GetRowCount() == 1; })) << pTyped;
        auto* pRow = dynamic_cast<CGameListItem*>(View().GetGameList()->GetList()->GetRows().GetHead()->GetValue());
        ASSERT_NE(nullptr, pRow);
        EXPECT_EQ("*", pRow->GetGame().GetPassword().ToStdString()) << "the list hides the password";
        pRow->GetCheckBox()->CheckAndNotify();
        Click(View().GetGameList()->GetActionWindow()->FindButton("JoinButton"));
        ASSERT_TRUE(View().GetPasswordDialog()->IsShown());
        Click(View().GetPasswordDialog()->FindButton("JoinGameButton"));
        EXPECT_EQ(Localised("BAD PASSWORD"),
                  View().GetPasswordDialog()->FindEditBox("HostEditBox")->GetRawText().ToStdString());
        // The dialog's field is no masked one: the player reads why the join did not go out.
        EXPECT_EQ(Localised("BAD PASSWORD"),
                  View().GetPasswordDialog()->FindEditBox("HostEditBox")->GetShownText().ToStdString());
        Type(View().GetPasswordDialog(), "HostEditBox", pTyped);
        Click(View().GetPasswordDialog()->FindButton("JoinGameButton"));
        EXPECT_EQ(2, CFrontEndView::GetSetupMode());
        EXPECT_EQ(static_cast<std::int32_t>(CNetworkGamePorts::GetSetupPort()),
                  _pFrontEnd->GetConnectInfo().GetGameInfo().GetPort());
        EXPECT_EQ(pTyped, GetLobbyGame(View().GetLobbySession())->GetPassword().ToStdString());
        ASSERT_TRUE(FramesUntil([this]() { return _pFrontEnd->GetCurrentPanel() == CFrontEnd::_PANEL_GAME_SETUP_; }))
            << pTyped << ": " << ConnectionLog() << " address " << GetLobbyGame(View().GetLobbySession())->GetAddress();
        for (int i = 0; i < 5; ++i)
            Frame();
        const CList<CString>& users = _pServerApplication->FindCreatedGame("anna")->GetUserList();
        EXPECT_EQ(std::string(pTyped) == "door", users.Find(CString("bert")) != nullptr) << pTyped;
        // Leaving tells the lobby and returns to it.
        dynamic_cast<CGameSetup*>(_pFrontEnd->GetView(CFrontEnd::_PANEL_GAME_SETUP_))->OnBack();
        for (int i = 0; i < 5; ++i)
            Frame();
        EXPECT_EQ(nullptr, _pServerApplication->FindCreatedGame("anna")->GetUserList().Find(CString("bert"))) << pTyped;
        ASSERT_EQ(CFrontEnd::_PANEL_LOBBY_LOGIN_, _pFrontEnd->GetCurrentPanel());
        Click(View().GetMainWindow()->FindButton("Backbutton"));
        FramesUntil([this]() { return _pServerApplication->FindUser("bert") == nullptr; }, 50);
        Click(_pFrontEnd->GetMenuWindow()->FindWindow("multiplayer_menu")->FindButton("metaserver"));
    }
}

// The lobby server's "gamelaunched" starts the host's set-up game as its own play does: the
// seed, then startgame.
TEST_F(LobbyClientTest, GameLaunchedPostsTheSeedAndStartGame)
{
    CList<CCommand*>& posted = KeepPostedCommands();
    CGameLaunchedCommand(0, 0).Execute();
    std::vector<std::string> asPosted;
    for (CCommand* pCommand : posted)
        asPosted.push_back(dynamic_cast<CStartGameCommand*>(pCommand) != nullptr   ? "startgame"
                           : dynamic_cast<CSetRandomCommand*>(pCommand) != nullptr ? "setrandom"
                                                                                   : "other");
    EXPECT_EQ((std::vector<std::string>{"setrandom", "startgame"}), asPosted);
}

// Chat in "GENERAL": the login joins it, a line typed goes round through the server, the
// list keeps 500 rows, and notices about the player's own name change nothing.
TEST_F(LobbyClientTest, TheChatRunsInGeneralAndKeepsItsLimit)
{
    ASSERT_TRUE(LogIn("bert", "bert-pw"));
    CChannelListWindow& channels = *View().GetChannelList();
    CMetaserverChatWindow& chat = *channels.GetChat();
    ASSERT_TRUE(FramesUntil([&]() { return chat.IsInChannel() && !channels.GetUserNames().empty(); }));
    EXPECT_EQ("GENERAL", channels.GetCurrentChannel().ToStdString());
    EXPECT_EQ((std::vector<std::string>{"bert"}), [&]() {
        std::vector<std::string> as;
        for (const CString& s : channels.GetUserNames())
            as.push_back(s.ToStdString());
        return as;
    }());
    ASSERT_TRUE(FramesUntil([&]() { return channels.GetChannelList()->GetRowCount() == 2; }));
    Type(chat.GetWindow(), "ChatWindowEditBox", "good morning");
    Click(chat.GetWindow()->FindButton("ChatSendButton"));
    ASSERT_TRUE(FramesUntil([&]() {
        const std::vector<CString> asLines = chat.GetChatLines();
        return !asLines.empty() && asLines.back().ToStdString().find("good morning") != std::string::npos;
    }));

    const std::size_t iBefore = channels.GetUserNames().size();
    channels.OnChatUsersChange("bert", "GENERAL", false);
    channels.OnChatUsersChange("bert", "GENERAL", true);
    EXPECT_EQ(iBefore, channels.GetUserNames().size());
    channels.OnChatUsersChange("carl", "GENERAL", true);
    EXPECT_EQ(iBefore + 1, channels.GetUserNames().size());
    channels.OnChatUsersChange("carl", "GENERAL", false);
    EXPECT_EQ(iBefore, channels.GetUserNames().size());

    for (int i = 0; i < 510; ++i)
        chat.OnChatLine(CStandardChatMessage(CString(("line " + std::to_string(i)).c_str()), "dora"), false);
    const std::vector<CString> asLines = chat.GetChatLines();
    ASSERT_EQ(CMetaserverChatWindow::CHAT_ROW_LIMIT, asLines.size());
    EXPECT_NE(std::string::npos, asLines.front().ToStdString().find("line 10"));
    EXPECT_NE(std::string::npos, asLines.back().ToStdString().find("line 509"));
    EXPECT_EQ("", ErrorLines());
}

// The administrator finds a user, sees the derived texts and lifts or sets a ban by the
// user's status; the server's answer changes what the window shows.
TEST_F(LobbyClientTest, TheAdministratorFindsAndBansUsers)
{
    const struct
    {
        std::int32_t iType;
        const char* pText;
    } aTypes[] = {{0, "Normal"}, {1, "Hollrim"}, {2, "Administrator"}, {7, "Normal"}};
    for (const auto& test : aTypes)
        EXPECT_EQ(std::string(test.pText) == "Hollrim" ? "Hollrim" : Localised(test.pText),
                  CAdminWindow::TypeText(test.iType).ToStdString())
            << test.iType;
    EXPECT_EQ(Localised("Banned"), CAdminWindow::StatusText(1).ToStdString());
    EXPECT_EQ(Localised("Normal"), CAdminWindow::StatusText(0).ToStdString());

    ASSERT_TRUE(LogIn("anna", "anna-pw"));
    ASSERT_NE(nullptr, View().GetAdminWindow());
    CAdminWindow& admin = *View().GetAdminWindow();
    CEngineButton* pBan = admin.GetInfoWindow()->FindButton("BanUserButton");
    Executed().clear();
    Click(pBan);
    Click(admin.GetActionWindow()->FindButton("FindUserButton"));
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(0, CountExecuted(_KEYWORD_BANUSER_)) << "no user shown yet";
    EXPECT_EQ(0, CountExecuted(_KEYWORD_FINDUSER_)) << "an empty name is not looked up";
    Type(admin.GetActionWindow(), "AdminFindUserEditBox", "carl");
    Click(admin.GetActionWindow()->FindButton("FindUserButton"));
    ASSERT_TRUE(FramesUntil([&]() { return admin.GetShownUser().GetName() == CString("carl"); }));
    EXPECT_EQ(1, admin.GetShownUser().GetStatus());
    EXPECT_NE(std::string::npos,
              admin.GetInfoWindow()->FindTextBox("UserInfoBox")->GetText().ToStdString().find(Localised("Banned")));
    EXPECT_EQ(Localised("Unban"), pBan->GetText().ToStdString());
    Click(pBan);
    ASSERT_TRUE(FramesUntil([&]() { return admin.GetShownUser().GetStatus() == 0; }));
    EXPECT_EQ(Localised("Ban"), pBan->GetText().ToStdString());
    Click(pBan);
    ASSERT_TRUE(FramesUntil([&]() { return admin.GetShownUser().GetStatus() == 1; }));
    EXPECT_EQ(2, CountExecuted(_KEYWORD_BANUSER_));
    EXPECT_EQ("", ErrorLines());
}

}  // namespace
#endif
