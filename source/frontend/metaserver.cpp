/*
 * Runs the lobby login and what follows it: a typed name, password and server lead to a host
 * probe, a connection, a login request and then the main lobby. The probe and the login are waits
 * spread over frames: Update polls the first and UpdateLogin receives the second, with _bProbing
 * and _bAwaitingLogin marking which one is open. The lobby windows hold plain pointers to the
 * session, to the login record and partly to each other, so they are built late in ShowMainLobby
 * and destroyed first in ReleaseLobbySession. Hosting goes from the create dialog through the
 * announce command to CreateGame, while joining goes through JoinGame to the connection panel.
 */
#include "frontend/metaserver.h"

#include "foundation/stringholder.h"
#include "foundation/textrequest.h"
#include "frontend/connectionview.h"
#include "frontend/frontend.h"
#include "frontend/lobbyclient/channelhandler.h"
#include "frontend/lobbyclient/gamelistwindow.h"
#include "frontend/lobbyclient/lobbygame.h"
#include "frontend/lobbyclient/lobbyui.h"
#include "frontend/lobbyclient/metaserveradmin.h"
#include "frontend/networkports.h"
#include "gui/checkbox.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guieditbox.h"
#include "gui/guimanager.h"
#include "gui/textbox.h"
#include "lobby/gamecommands.h"
#include "lobby/launchcommands.h"
#include "lobby/logincommands.h"
#include "lobby/md5.h"
#include "lobby/usertype.h"
#include "qevapplication.h"
#include "session/gameinfo.h"
#include "session/hostprobe.h"
#include "session/session.h"
#include "shell/clock.h"
#include "shell/mouse.h"
#include "shell/qevsettings.h"
#include "shell/systemfactory.h"

namespace
{
    // One value for the whole process, shared by all instances. OnLogin reads it when it builds
    // the session, so a changed port takes effect at the next login and leaves a running session
    // alone.
    std::uint32_t s_iLobbyPort = CMetaserverLoginWindow::LOBBY_PORT;

    // Takes null because a window pointer may be null, so callers need not check first.
    void ShowWindow(CWindow* pWindow, bool bShow)
    {
        if (pWindow == nullptr)
            return;
        if (bShow)
            pWindow->Show();
        else
            pWindow->Hide();
    }

    // Takes the pointer by reference so that the caller's own member becomes null and cannot be
    // used after the close.
    void CloseWindow(CWindow*& pWindow)
    {
        if (pWindow != nullptr)
            pWindow->Close();
        pWindow = nullptr;
    }
}

// ---- the answer sinks

void CLoginWindowStatusHandler::OnNotConnected() { _pWindow->OnNotConnected(); }

// The server's answer to AnnounceGame arrives here, and only then is the game hosted.
void CLoginWindowAnnounceHandler::OnAnnounceDone(const CGameRecord& game) { _pWindow->CreateGame(game); }

// ---- the view

void CMetaserverLoginWindow::SetLobbyPort(std::uint32_t iPort) { s_iLobbyPort = iPort; }

std::uint32_t CMetaserverLoginWindow::GetLobbyPort() { return s_iLobbyPort; }

// Builds all seven windows and binds their buttons; only the login frame and the login window
// start visible. The Back delegate serves four buttons and the Cancel delegate two. Each binding
// made here has its counterpart in the destructor, so a new button must be added in both places.
CMetaserverLoginWindow::CMetaserverLoginWindow(CFrontEnd* pOwner)
    : CFrontEndView(pOwner),
      _pManager(pOwner->GetGuiManager()),
      _pGraphics(pOwner->GetGraphics()),
      _pRoot(pOwner->GetRootWindow()),
      _BackDelegate(this, &CMetaserverLoginWindow::OnBack),
      _LoginDelegate(this, &CMetaserverLoginWindow::OnLogin),
      _CreateGameDelegate(this, &CMetaserverLoginWindow::OnCreateGameButton),
      _StartGameDelegate(this, &CMetaserverLoginWindow::OnStartGameButton),
      _CancelDelegate(this, &CMetaserverLoginWindow::OnCancelDialog),
      _JoinPasswordDelegate(this, &CMetaserverLoginWindow::OnJoinWithPassword),
      _ConnectionFailedDelegate(this, &CMetaserverLoginWindow::OnConnectionFailedOk)
{
    const auto make = [this](const char* pType) { return LobbyUi::MakeWindow(_pManager, pType, _pRoot); };
    _pLoginFrame = make("MetaseverMainLoginWindow");
    LobbyUi::BindButton(_pLoginFrame, "BackButton", &_BackDelegate, true);
    ShowWindow(_pLoginFrame, true);
    _pLoginWindow = make("MetaserverLoginWindow");
    ShowWindow(_pLoginWindow, true);
    if (CGuiEditBox* pName = _pLoginWindow != nullptr ? _pLoginWindow->FindEditBox("LoginNameEditbox") : nullptr)
        pName->RequestFocus();
    // The password shows as one mask character a typed one; the login reads what was typed.
    if (CGuiEditBox* pPassword = _pLoginWindow != nullptr ? _pLoginWindow->FindEditBox("LoginPassEditbox") : nullptr)
        pPassword->SetPassword(true);
    LobbyUi::BindButton(_pLoginWindow, "LoginButton", &_LoginDelegate, true);
    LobbyUi::BindButton(_pLoginWindow, "BackButton", &_BackDelegate, true);
    _pMainWindow = make("MetaseverMainWindow");
    LobbyUi::BindButton(_pMainWindow, "Backbutton", &_BackDelegate, true);
    LobbyUi::BindButton(_pMainWindow, "CreateGame", &_CreateGameDelegate, true);
    ShowWindow(_pMainWindow, false);
    _pCreateDialog = make("CreateMetaGameWindow");
    LobbyUi::BindButton(_pCreateDialog, "StartGameButton", &_StartGameDelegate, true);
    LobbyUi::BindButton(_pCreateDialog, "BackButton", &_CancelDelegate, true);
    ShowWindow(_pCreateDialog, false);
    _pPasswordDialog = make("JoinGamePassword");
    LobbyUi::BindButton(_pPasswordDialog, "BackButton", &_CancelDelegate, true);
    LobbyUi::BindButton(_pPasswordDialog, "JoinGameButton", &_JoinPasswordDelegate, true);
    ShowWindow(_pPasswordDialog, false);
    _pConnectionFailed = make("ConnectionFailedWindow");
    ShowWindow(_pConnectionFailed, false);
    LobbyUi::BindButton(_pConnectionFailed, "OK_Button", &_ConnectionFailedDelegate, true);
    _pNetworkInfo = make("NetworkInfoWindow");
    ShowWindow(_pNetworkInfo, false);
    LobbyUi::BindButton(_pNetworkInfo, "OK_Button", &_BackDelegate, true);
    // Without a factory or a clock the panel still works, but Update then sends no keep-alive.
    if (CSystemFactory* pFactory = GetSystemFactory())
        _pClock.reset(pFactory->CreateClock());
    if (_pClock != nullptr)
        _pClock->Start();
}

// The order matters. The buttons let go of the delegates, which are members of this object, while
// their windows still exist. The lobby windows then go inside ReleaseLobbySession, before the
// login handler whose login record they point to.
CMetaserverLoginWindow::~CMetaserverLoginWindow()
{
    LobbyUi::BindButton(_pLoginFrame, "BackButton", &_BackDelegate, false);
    LobbyUi::BindButton(_pLoginWindow, "LoginButton", &_LoginDelegate, false);
    LobbyUi::BindButton(_pLoginWindow, "BackButton", &_BackDelegate, false);
    LobbyUi::BindButton(_pMainWindow, "Backbutton", &_BackDelegate, false);
    LobbyUi::BindButton(_pMainWindow, "CreateGame", &_CreateGameDelegate, false);
    LobbyUi::BindButton(_pCreateDialog, "StartGameButton", &_StartGameDelegate, false);
    LobbyUi::BindButton(_pCreateDialog, "BackButton", &_CancelDelegate, false);
    LobbyUi::BindButton(_pPasswordDialog, "BackButton", &_CancelDelegate, false);
    LobbyUi::BindButton(_pPasswordDialog, "JoinGameButton", &_JoinPasswordDelegate, false);
    LobbyUi::BindButton(_pConnectionFailed, "OK_Button", &_ConnectionFailedDelegate, false);
    LobbyUi::BindButton(_pNetworkInfo, "OK_Button", &_BackDelegate, false);
    // The list holds the addresses of the members, so CloseWindow sets the members themselves to
    // null and not copies.
    for (CWindow** ppWindow : {&_pLoginFrame, &_pLoginWindow, &_pMainWindow, &_pCreateDialog, &_pPasswordDialog,
                               &_pConnectionFailed, &_pNetworkInfo})
        CloseWindow(*ppWindow);
    _pAnnounceHandler.reset();
    ReleaseLobbySession();
    if (_pLoginHandler != nullptr)
        _pLoginHandler->RemoveListener(this);
    _pLoginHandler.reset();
    _pStatusHandler.reset();
    _pRetiredStatusHandler.reset();
}

// Without an application the version is an empty holder, and the session infos built from it carry
// no version text.
CStringHolder CMetaserverLoginWindow::Version() const
{
    CQevApplication* pApplication = GetOwner()->GetApplication();
    return pApplication != nullptr ? pApplication->GetVersion() : CStringHolder();
}

// In this class 1 is the busy cursor and 0 the normal one. A path that ends a wait has to set 0
// itself.
void CMetaserverLoginWindow::SetCursor(int iCursor) const
{
    if (CMouse* pMouse = GetOwner()->GetMouse())
        pMouse->SetCursor(iCursor);
}

void CMetaserverLoginWindow::SetResultText(const CString& sText)
{
    LobbyUi::SetBoxText(_pLoginWindow, "LoginResultText", sText);
}

void CMetaserverLoginWindow::SetResultKey(const char* pKey) { SetResultText(LobbyUi::Text(pKey)); }

CString CMetaserverLoginWindow::GetResultText() const { return LobbyUi::BoxText(_pLoginWindow, "LoginResultText"); }

// Can be called at any time, also without a session. The administrator window goes before the
// channel list because it was given a pointer to it, and both go before the session.
void CMetaserverLoginWindow::ReleaseLobbySession()
{
    // The lobby windows keep the session: they go with it.
    _pAdmin.reset();
    _pChannelList.reset();
    _pGameList.reset();
    // Ends a running probe too; otherwise Update would go on asking for the answer of a session
    // that is gone.
    _bProbing = false;
    if (_pLobbySession == nullptr)
        return;
    // The application is cleared only if it still holds this very session, so one registered by
    // somebody else stays in place.
    if (CQevApplication* pApplication = GetOwner()->GetApplication())
        if (pApplication->GetMetaServerSession() == _pLobbySession.get())
            pApplication->SetMetaServerSession(nullptr);
    _pLobbySession->RemoveListener(this);
    _pLobbySession.reset();
}

// ---- showing

void CMetaserverLoginWindow::Show()
{
    HideAll();
    // A player who is still logged in online goes straight back to the lobby and need not log in
    // again.
    if (_pLobbySession != nullptr && _pLoginHandler != nullptr &&
        _pLoginHandler->GetResult() == CMetaserverLoginHandler::_RESULT_OK_)
    {
        ShowMainLobby();
        return;
    }
    ShowWindow(_pLoginWindow, true);
    LobbyUi::SetEditText(_pLoginWindow, "LoginNameEditbox", GetQevSettings().GetLastPlayer());
    // The server the login goes to, which the player may change here.
    LobbyUi::SetEditText(_pLoginWindow, "LoginServerEditbox", GetQevSettings().GetServerAddress());
    // An answer left from an earlier attempt must not stand beside the freshly filled fields.
    SetResultText(CString());
}

void CMetaserverLoginWindow::Hide() { HideAll(); }

// The lobby windows exist only after a login, hence their null checks. The network info window is
// not covered; OnBack hides that one itself.
void CMetaserverLoginWindow::HideAll()
{
    ShowWindow(_pLoginFrame, false);
    ShowWindow(_pLoginWindow, false);
    ShowWindow(_pMainWindow, false);
    if (_pChannelList != nullptr)
        _pChannelList->HideAll();
    if (_pGameList != nullptr)
        _pGameList->Hide();
    if (_pAdmin != nullptr)
        _pAdmin->Hide();
    ShowWindow(_pCreateDialog, false);
    ShowWindow(_pConnectionFailed, false);
    ShowWindow(_pPasswordDialog, false);
}

// Builds the lobby windows on the first call and reuses them until ReleaseLobbySession or
// ConnectionLost drops them. They receive _bOffline when they are built, so the flag must be right
// before this is called.
void CMetaserverLoginWindow::ShowMainLobby()
{
    HideAll();
    ShowWindow(_pMainWindow, true);
    // Points into the login handler, so a window that keeps it must not be used once the handler
    // is replaced.
    CLoginInfo* pLogin = _pLoginHandler != nullptr ? &_pLoginHandler->GetLoginInfo() : nullptr;
    if (_pGameList == nullptr)
        _pGameList = std::make_unique<CGameListWindow>(this, _pLobbySession.get(), _pGraphics, _pManager, _pRoot, pLogin,
                                                       _bOffline);
    if (_pChannelList == nullptr)
        _pChannelList = std::make_unique<CChannelListWindow>(_pLobbySession.get(), _pGraphics, _pManager, _pRoot, pLogin,
                                                             _bOffline);
    // The server decides what staff may do; the window is only offered to them.
    if (_pAdmin == nullptr && !_bOffline && _pLoginHandler != nullptr && IsStaffType(_pLoginHandler->GetUserType()))
        _pAdmin = std::make_unique<CAdminWindow>(_pChannelList.get(), _pLobbySession.get(), _pManager, _pRoot, pLogin);
    // The channel list had to exist before the administrator window, which takes its pointer as
    // the list to go back to.
    _pChannelList->Show();
    _pGameList->Show();
    if (_pAdmin != nullptr)
        _pAdmin->Show();
}

// ---- per frame: the probe and the keep-alive

void CMetaserverLoginWindow::Update()
{
    // By now the call that retired the handler has returned, so deleting it no longer pulls the
    // object away under its own method.
    _pRetiredStatusHandler.reset();
    if (_bProbing)
    {
        if (_pLobbySession == nullptr)
            _bProbing = false;
        else if (!IsProbingHost(*_pLobbySession))
        {
            // Cleared before AfterProbe, which may release the session or start the login wait, so
            // the answer is handled once.
            _bProbing = false;
            AfterProbe(GetProbedHostKind(*_pLobbySession));
        }
    }
    // What else a frame does may set the normal cursor (a refresh of the map behind): the wait
    // keeps the busy one until the answer.
    if (IsWaiting())
        SetCursor(1);
    if (_bOffline || _pLoginHandler == nullptr || _pLobbySession == nullptr || _pClock == nullptr)
        return;
    const double fNow = _pClock->Now();
    // With the last one at 100.0 seconds, 110.0 sends nothing yet and the first frame after that
    // does. The time is then set to now, so a long stall leads to one command and not to a burst.
    if (fNow - _fLastKeepAlive <= KEEP_ALIVE_SECONDS)
        return;
    const CLoginInfo& login = _pLoginHandler->GetLoginInfo();
    _pLobbySession->PostCommand(new CKeepAliveCommand(login.GetUserName(), login.GetPassword()));
    _fLastKeepAlive = fNow;
}

// ---- logging in

void CMetaserverLoginWindow::NewLoginHandler()
{
    // The old handler is destroyed before the new one is built, so the two never exist together.
    // The session passed on may be null: the offline account logs in without one.
    if (_pLoginHandler != nullptr)
        _pLoginHandler->RemoveListener(this);
    _pLoginHandler.reset();
    _pLoginHandler = std::make_unique<CMetaserverLoginHandler>(_pLobbySession.get());
    _pLoginHandler->AddListener(this);
}

// Looks at length and characters only, not at whether the host exists or the form is complete.
// "localhost" and "[::1]:1636" pass; an empty text, "my host" with its space and a text of 256
// characters do not.
bool CMetaserverLoginWindow::IsServerAddress(const CString& sAddress)
{
    const std::string& s = sAddress.ToStdString();
    if (s.empty() || s.size() > MAX_SERVER_ADDRESS)
        return false;
    for (const char c : s)
    {
        // Plain ASCII ranges give the same result in every locale; accented letters are refused.
        const bool bLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!bLetter && c != '.' && c != '-' && c != '_' && c != ':' && c != '[' && c != ']')
            return false;
    }
    return true;
}

// Reads the fields, saves the settings and then takes one of three ways: the offline account, a
// refused address, or a new session with a probe. It returns while the probe runs, and Update
// carries on from there.
void CMetaserverLoginWindow::OnLogin()
{
    SetCursor(1);
    // The last attempt's answer goes; the window says a new one is under way.
    _bAwaitingLogin = false;
    SetResultKey("MS_LOGGING_IN");
    _sUserName = LobbyUi::EditText(_pLoginWindow, "LoginNameEditbox").Trim();
    _sPassword = LobbyUi::EditText(_pLoginWindow, "LoginPassEditbox").Trim();
    // The server's address as typed, kept in the setting when it is a host name or an
    // address; a window without the box logs in where the setting says.
    const bool bServerBox = _pLoginWindow != nullptr && _pLoginWindow->FindEditBox("LoginServerEditbox") != nullptr;
    const CString sServer = bServerBox ? LobbyUi::EditText(_pLoginWindow, "LoginServerEditbox").Trim() : CString();
    const bool bServerTyped = bServerBox && IsServerAddress(sServer);
    // Only an accepted address replaces the setting, so a typing error does not overwrite the last
    // usable one.
    if (bServerTyped)
        GetQevSettings().SetServerAddress(sServer);
    // The name is saved before the login is tried, so it is filled in again next time even if the
    // server refuses it.
    GetQevSettings().SetLastPlayer(_sUserName);
    GetQevSettings().Save();
    // Tested before the address, so the offline account works whatever the server box contains.
    if (IsOfflineAccount(_sUserName, _sPassword))
    {
        NewLoginHandler();
        _pLoginHandler->Login(_sUserName, _sPassword);
        return;
    }
    // No server to try: nothing is sent.
    if (bServerBox && !bServerTyped)
    {
        SetResultKey("MS_BAD_SERVER_ADDRESS");
        SetCursor(0);
        return;
    }
    // A new attempt replaces whatever the last one left.
    ReleaseLobbySession();
    CQevApplication* pApplication = GetOwner()->GetApplication();
    _pLobbySession = std::make_unique<CSession>("METASERVER_CLIENTSESSION", GetQevSettings().GetServerAddress(),
                                                CSession::_MODE_CLIENT_, s_iLobbyPort, 1, 0, 0,
                                                CApplication::MakeBaseVersionRecord());
    if (pApplication != nullptr)
        pApplication->SetMetaServerSession(_pLobbySession.get());
    // make_unique would build the new handler before the assignment destroys the old one. Both use
    // the same fixed id, so the reset keeps two of them from existing at once.
    _pStatusHandler.reset();
    _pStatusHandler = std::make_unique<CLoginWindowStatusHandler>(this, _pLobbySession->GetName());
    // A probe that cannot start is treated as one that found nothing: kind 0 is not
    // LOBBY_HOST_TYPE, so AfterProbe reports the failure and releases the session.
    if (!StartHostProbe(*_pLobbySession))
    {
        AfterProbe(0);
        return;
    }
    _bProbing = true;
}

// Goes on to the login only if the kind, the version and the connection all fit; each other way
// out sets a text and the normal cursor. The name and password are those OnLogin stored, so
// editing the fields during the probe changes nothing.
void CMetaserverLoginWindow::AfterProbe(std::uint32_t iKind)
{
    if (_pLobbySession == nullptr)
        return;
    if (iKind != LOBBY_HOST_TYPE)
    {
        SetResultKey("MS_CONNECTION_FAILED");
        SetCursor(0);
        ReleaseLobbySession();
        return;
    }
    // The probe hears the server's version: a different one is not connected to.
    const bool bSameVersion = _pLobbySession->GetState() != CSession::_STATE_VERSION_MISMATCH_;
    const bool bConnected = bSameVersion && _pLobbySession->Connect(0);
    if (bConnected)
    {
        _pLobbySession->AddListener(this);
        _pLobbySession->RequestSynch();
    }
    // The state is read again because a mismatch may turn up only during Connect or RequestSynch.
    if (bConnected && _pLobbySession->GetState() != CSession::_STATE_VERSION_MISMATCH_)
    {
        NewLoginHandler();
        // Set before Login because UpdateLogin clears it; in the other order an answer given
        // within the call would leave the wait on for good.
        _bAwaitingLogin = true;
        _pLoginHandler->Login(_sUserName, _sPassword);
        return;
    }
    // The version message has two lines, the second being the server's version name, cut to lobby
    // length.
    if (_pLobbySession->GetState() == CSession::_STATE_VERSION_MISMATCH_)
        SetResultText(LobbyUi::Text("MS_BAD_VERSION") + "\n" + CutLobbyName(_pLobbySession->GetHostVersionInfo().GetName()));
    else
        SetResultKey("MS_CONNECTION_FAILED");
    SetCursor(0);
}

// Called by the login handler when its result is in. Whatever the result, the wait ends and the
// cursor returns to normal; a result without a case here leaves the text as it was.
void CMetaserverLoginWindow::UpdateLogin()
{
    _bAwaitingLogin = false;
    switch (_pLoginHandler != nullptr ? _pLoginHandler->GetResult() : 0)
    {
    case CMetaserverLoginHandler::_RESULT_OK_:
        SetResultKey("Login Successfull");
        OnlineLogin();
        break;
    case CMetaserverLoginHandler::_RESULT_BAD_PASSWORD_: SetResultKey("Bad password!"); break;
    case CMetaserverLoginHandler::_RESULT_BAD_USER_: SetResultKey("Bad username!"); break;
    case CMetaserverLoginHandler::_RESULT_OFFLINE_:
        SetResultKey("Login Successfull");
        OfflineLogin();
        break;
    case CMetaserverLoginHandler::_RESULT_BANNED_: SetResultKey("You have been banned!"); break;
    case CMetaserverLoginHandler::_RESULT_ALREADY_LOGGED_IN_: SetResultKey("User allready logged in."); break;
    default: break;
    }
    SetCursor(0);
}

void CMetaserverLoginWindow::OnlineLogin()
{
    // An online login after an offline one in the same run is online again.
    _bOffline = false;
    ShowWindow(_pLoginWindow, false);
    ShowWindow(_pLoginFrame, false);
    ShowWindow(_pMainWindow, true);
    ShowMainLobby();
    const CLoginInfo& login = _pLoginHandler->GetLoginInfo();
    // From here on the names in the handler's login record count, not the typed ones; announced
    // games and the application use these copies.
    _sUserName = login.GetUserName();
    _sPassword = login.GetPassword();
    GetQevSettings().SetLastPlayer(_sUserName);
    _pAnnounceHandler.reset();
    _pAnnounceHandler = std::make_unique<CLoginWindowAnnounceHandler>(this, _pLobbySession->GetName());
    // Starts the interval at the login, so the first keep-alive follows ten seconds later and not
    // at once.
    if (_pClock != nullptr)
        _fLastKeepAlive = _pClock->Now();
    if (CQevApplication* pApplication = GetOwner()->GetApplication())
    {
        pApplication->SetMetaServerPassword(Md5Hex(_sPassword));
        pApplication->SetMetaServerUser(_sUserName);
    }
}

// Gives the lobby windows a local stand-alone session, so they get a valid pointer without any
// server. The release comes first so that windows built for an online login are rebuilt with the
// offline flag. That flag also holds back keep-alive, logout, announcing and joining.
void CMetaserverLoginWindow::OfflineLogin()
{
    ReleaseLobbySession();
    _pLobbySession = std::make_unique<CSession>(
        CGameInfo("MetaDummy", CString(), 0, CString(), 1, CSession::_MODE_LOCAL_, Version(), true));
    if (CQevApplication* pApplication = GetOwner()->GetApplication())
        pApplication->SetMetaServerSession(_pLobbySession.get());
    _bOffline = true;
    ShowWindow(_pLoginWindow, false);
    ShowWindow(_pLoginFrame, false);
    ShowWindow(_pMainWindow, true);
    ShowMainLobby();
    _sUserName = GetQevSettings().GetOfflineMarker();
    _sPassword = GetQevSettings().GetOfflineMarker();
    _pAnnounceHandler.reset();
    _pAnnounceHandler = std::make_unique<CLoginWindowAnnounceHandler>(this, _pLobbySession->GetName());
}

// ---- leaving and losing the server

void CMetaserverLoginWindow::OnBack()
{
    HideAll();
    // A wait left behind leaves no busy cursor behind.
    _bAwaitingLogin = false;
    SetCursor(0);
    // The logout needs the session and the login record, so it is posted before the release below.
    if (_pLobbySession != nullptr && _pLoginHandler != nullptr && !_bOffline)
    {
        const CLoginInfo& login = _pLoginHandler->GetLoginInfo();
        _pLobbySession->PostCommand(new CLogoutCommand(login.GetUserName(), login.GetPassword()));
    }
    // One last update gives the posted logout its chance to go out before the session is
    // destroyed.
    if (_pLobbySession != nullptr)
        _pLobbySession->Update();
    ReleaseLobbySession();
    ShowWindow(_pNetworkInfo, false);
    GetOwner()->ShowPanel(CFrontEnd::_PANEL_CONNECTION_);
    _pStatusHandler.reset();
}

void CMetaserverLoginWindow::OnSessionEvent(std::int32_t iEvent)
{
    if (iEvent == CSessionListener::_EVENT_HOST_LOST_)
        ConnectionLost();
}

void CMetaserverLoginWindow::OnNotConnected()
{
    // Called from the status handler itself: it leaves the registry now and goes next frame.
    if (_pStatusHandler != nullptr)
    {
        // Moving the handler away also keeps the reset in ConnectionLost from deleting it while
        // its method is still running; that reset then finds null.
        _pStatusHandler->Unregister();
        _pRetiredStatusHandler = std::move(_pStatusHandler);
    }
    ConnectionLost();
}

// Reached from a session event or from the status handler. The session object itself is not
// destroyed here, since the call may come from within it; the next online login or Back releases
// it.
void CMetaserverLoginWindow::ConnectionLost()
{
    HideAll();
    _bAwaitingLogin = false;
    SetCursor(0);
    _pAdmin.reset();
    _pChannelList.reset();
    _pStatusHandler.reset();
    ShowWindow(_pLoginWindow, true);
    SetResultKey("MS_CONNECTION_LOST");
}

void CMetaserverLoginWindow::OnConnectionFailedOk() { ShowWindow(_pConnectionFailed, false); }

// ---- creating a lobby game

void CMetaserverLoginWindow::OnCreateGameButton()
{
    HideAll();
    // For the user Anna the suggested name is "Anna's Game"; the player may change it before
    // starting.
    LobbyUi::SetEditText(_pCreateDialog, "HostEditBox", _sUserName + "'s Game");
    if (_pCreateDialog != nullptr)
    {
        _pCreateDialog->Show();
        _pCreateDialog->BringToFront();
    }
}

void CMetaserverLoginWindow::OnStartGameButton() { AnnounceGame(); }

// Only asks the server to store the game. The dialog stays open until the answer calls CreateGame;
// offline there is nobody to ask, so the dialog just closes.
void CMetaserverLoginWindow::AnnounceGame()
{
    if (_bOffline)
    {
        ShowWindow(_pCreateDialog, false);
        return;
    }
    if (_pLobbySession == nullptr)
        return;
    CString sGamePassword;
    CCheckBox* pUsePassword = _pCreateDialog != nullptr ? _pCreateDialog->FindCheckBox("UsePasswordCheckBox") : nullptr;
    // Text in the password box counts only with the check box set; otherwise the game is announced
    // with an empty password, which JoinGame takes as open to all.
    if (pUsePassword != nullptr && pUsePassword->IsChecked())
        sGamePassword = LobbyUi::EditText(_pCreateDialog, "HostPassEditBox");
    const std::int32_t aNoDate[5] = {0, 0, 0, 0, 0};
    const CGameRecord game(2, _pLobbySession->GetHostAddress(), _pLobbySession->GetPort(),
                           LobbyUi::EditText(_pCreateDialog, "HostEditBox"), _sUserName, false, sGamePassword, aNoDate);
    _pLobbySession->PostCommand(new CAnnounceCommand(game, _sUserName, _sPassword, true));
    SetLobbyGame(*_pLobbySession, game);
}

// Runs when the server has confirmed the announced game, and sets up the real game session, which
// is separate from the lobby session.
void CMetaserverLoginWindow::CreateGame(const CGameRecord& game)
{
    SetCursor(1);
    HideAll();
    if (_pLobbySession != nullptr)
        SetLobbyGame(*_pLobbySession, game);
    const CStringHolder version = Version();
    // The dialog is hidden by now but not closed, so its name field can still be read.
    const CGameInfo info = CMultiplayerConnectionView::MakeHostInfo(LobbyUi::EditText(_pCreateDialog, "HostEditBox"), version);
    GetOwner()->SetConnectInfo(CGameLaunchInfo(_sUserName, info, true));
    auto* pSession = new CSession(info);
    pSession->SetVersionInfo(version);
    CQevApplication* pApplication = GetOwner()->GetApplication();
    // Until SetSession the new session belongs to this method, so it must be deleted on this way
    // out.
    if (pApplication == nullptr)
    {
        delete pSession;
        return;
    }
    pApplication->SetSession(pSession);
    pSession->Connect(0);
    // Setup mode 1 goes with hosting here; JoinLobbyGame sets 2.
    SetSetupMode(1);
    GetOwner()->PreparePanel(CFrontEnd::_PANEL_GAME_SETUP_);
    GetOwner()->ShowPanel(CFrontEnd::_PANEL_GAME_SETUP_);
}

// ---- joining a lobby game

void CMetaserverLoginWindow::JoinGame(const CGameRecord* pGame)
{
    // An open game is joined at once. One with a password is copied and the dialog opens; offline
    // or without a selection the dialog opens with no pending game, and its join button then acts
    // as cancel.
    if (!_bOffline && pGame != nullptr && pGame->GetPassword().IsEmpty())
    {
        JoinLobbyGame(*pGame);
        return;
    }
    _pPendingGame.reset();
    if (!_bOffline && pGame != nullptr)
        _pPendingGame = std::make_unique<CGameRecord>(*pGame);
    LobbyUi::SetEditText(_pPasswordDialog, "HostEditBox", CString());
    if (_pPasswordDialog != nullptr)
    {
        _pPasswordDialog->Show();
        _pPasswordDialog->BringToFront();
    }
}

void CMetaserverLoginWindow::OnJoinWithPassword()
{
    if (_pPendingGame == nullptr)
    {
        // Offline there is no game to join.
        OnCancelDialog();
        return;
    }
    // The lists carry only that a game has a password: the server compares it. An empty one
    // cannot be the game's.
    const CString sTyped = LobbyUi::EditText(_pPasswordDialog, "HostEditBox");
    if (sTyped.IsEmpty())
    {
        LobbyUi::SetEditText(_pPasswordDialog, "HostEditBox", LobbyUi::Text("BAD PASSWORD"));
        return;
    }
    // The typed password goes into the copied record, which SetLobbyGame then receives with the
    // game; it is not compared here.
    _pPendingGame->SetPassword(sTyped);
    ShowWindow(_pPasswordDialog, false);
    // Copied to a local first, because the reset destroys the pending record and JoinLobbyGame
    // still needs the game.
    const CGameRecord game = *_pPendingGame;
    _pPendingGame.reset();
    JoinLobbyGame(game);
}

// Takes the address from the announced record but the port from this machine's own setup port
// setting. It does not connect; it stores the connect info and leaves the rest to the connection
// panel.
void CMetaserverLoginWindow::JoinLobbyGame(const CGameRecord& game)
{
    SetCursor(1);
    if (_pLobbySession != nullptr)
        SetLobbyGame(*_pLobbySession, game);
    const CGameInfo info("LobbySession", CString(), static_cast<std::int32_t>(CNetworkGamePorts::GetSetupPort()),
                         CutLobbyName(game.GetName()), game.GetAddress(), CMultiplayerConnectionView::JOIN_TYPE,
                         CSession::_MODE_CLIENT_, 1, Version(), true);
    GetOwner()->SetConnectInfo(CGameLaunchInfo(_sUserName, info, false));
    SetSetupMode(2);
    GetOwner()->ShowPanel(CFrontEnd::_PANEL_CONNECTION_);
}

// Shared by both dialogs, so it hides the two without asking which one was open.
void CMetaserverLoginWindow::OnCancelDialog()
{
    ShowWindow(_pCreateDialog, false);
    ShowWindow(_pPasswordDialog, false);
    ShowWindow(_pMainWindow, true);
    if (_pChannelList != nullptr)
        _pChannelList->Show();
    if (_pGameList != nullptr)
        _pGameList->Show();
}
