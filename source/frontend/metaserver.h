// CMetaserverLoginWindow: panel 5 of the front end, the lobby client. The player logs in to
// the lobby server of the setting serveradress (or enters the settings' offline account,
// which needs no server), then sees the main lobby: the announced games (CGameListWindow),
// the channels with their users and chat (CChannelListWindow), and for staff accounts the
// administrator window (CAdminWindow). From there the player announces a game and hosts it
// once the server has stored it, or joins a listed one (with its password, which the server
// checks).
//
// Promises:
// - the login window shows the server's address and takes another, kept in the setting; an
//   address that is no host name or address sends nothing;
// - the server's type is probed as a polled step (the frames go on); only a lobby server
//   (type 4) of the same version is logged in to;
// - the password field shows a mask character for each typed one; passwords leave this
//   machine only as MD5 digests and are never logged; the application keeps the digest of
//   the login for the set-up's requests;
// - a keep-alive goes out every KEEP_ALIVE_SECONDS while the panel is current, a login
//   handler exists, the login is online and there is a lobby session;
// - Back posts "logout" (online), updates the session once, drops it and shows panel 4;
// - a lost server or "notconnected" returns to the login window with "MS_CONNECTION_LOST";
// - the lobby windows never outlive the session and the login record they point to.
// CConnectionStatusHandler (28, 34) and CAnnounceDoneHandler (28, 31) are the view's answer
// sinks for "notconnected" and "announcedone". Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "foundation/idobject.h"
#include "frontend/frontendview.h"
#include "frontend/lobbyclient/loginhandler.h"
#include "gui/guiownerdelegate.h"
#include "lobby/gamerecord.h"
#include "lobby/lobbyanswersink.h"
#include "session/sessionlistener.h"

class CAdminWindow;
class CChannelListWindow;
class CClock;
class CGameListWindow;
class CGraphics;
class CGuiManager;
class CMetaserverLoginWindow;
class CScene;
class CSession;
class CStringHolder;
class CWindow;

class CConnectionStatusHandler : public CIdObject, public CLobbyAnswerSink
{
public:
    explicit CConnectionStatusHandler(const CString& sName) : CIdObject(FIXED_ID_CONNECTION_STATUS, sName) {}
    void OnNotConnected() override = 0;
    void OnMotd(const CString& sText) override = 0;
};

class CLoginWindowStatusHandler : public CConnectionStatusHandler
{
public:
    CLoginWindowStatusHandler(CMetaserverLoginWindow* pWindow, const CString& sName)
        : CConnectionStatusHandler(sName), _pWindow(pWindow)
    {
    }
    void OnNotConnected() override;
    void OnMotd(const CString&) override {}

private:
    CMetaserverLoginWindow* _pWindow;   // not owned
};

class CAnnounceDoneHandler : public CIdObject, public CLobbyAnswerSink
{
public:
    explicit CAnnounceDoneHandler(const CString& sName) : CIdObject(FIXED_ID_ANNOUNCE_HANDLER, sName) {}
    void OnAnnounceDone(const CGameRecord& game) override = 0;
};

class CLoginWindowAnnounceHandler : public CAnnounceDoneHandler
{
public:
    CLoginWindowAnnounceHandler(CMetaserverLoginWindow* pWindow, const CString& sName)
        : CAnnounceDoneHandler(sName), _pWindow(pWindow)
    {
    }
    void OnAnnounceDone(const CGameRecord& game) override;

private:
    CMetaserverLoginWindow* _pWindow;   // not owned
};

class CMetaserverLoginWindow : public CLoginResultListener, public CSessionListener, public CFrontEndView
{
public:
    using CDelegate = CGuiOwnerDelegate<CMetaserverLoginWindow>;

    static constexpr std::uint32_t LOBBY_PORT = 1636;
    static constexpr std::uint32_t LOBBY_HOST_TYPE = 4;
    static constexpr double KEEP_ALIVE_SECONDS = 10.0;
    static constexpr std::size_t MAX_SERVER_ADDRESS = 255;

    explicit CMetaserverLoginWindow(CFrontEnd* pOwner);
    ~CMetaserverLoginWindow() override;

    // CFrontEndView.
    void Enter() override {}
    void Show() override;
    void Hide() override;
    void Update() override;

    // CLoginResultListener.
    void UpdateLogin() override;
    // CSessionListener.
    void OnSessionEvent(std::int32_t iEvent) override;
    void OnApplicationMessage() override {}

    void OnNotConnected();
    void HideAll();
    void ShowMainLobby();
    void OnBack();
    void OnLogin();
    // A host name or an address as the login window takes one: letters, digits and . - _ :
    // [ ] only (nothing that could end the setting's text), at most MAX_SERVER_ADDRESS long.
    static bool IsServerAddress(const CString& sAddress);
    void OnConnectionFailedOk();

    // Creating and joining lobby games.
    void OnCreateGameButton();
    void OnStartGameButton();
    void AnnounceGame();
    void CreateGame(const CGameRecord& game);
    // The game list's join: the selected game (null offline).
    void JoinGame(const CGameRecord* pGame);
    void OnJoinWithPassword();
    void JoinLobbyGame(const CGameRecord& game);
    void OnCancelDialog();

    // Where the lobby server listens (a test moves it to a free port).
    static void SetLobbyPort(std::uint32_t iPort);
    static std::uint32_t GetLobbyPort();

    CWindow* GetLoginFrame() const { return _pLoginFrame; }
    CWindow* GetLoginWindow() const { return _pLoginWindow; }
    CWindow* GetMainWindow() const { return _pMainWindow; }
    CWindow* GetCreateDialog() const { return _pCreateDialog; }
    CWindow* GetPasswordDialog() const { return _pPasswordDialog; }
    CWindow* GetConnectionFailedWindow() const { return _pConnectionFailed; }
    CWindow* GetNetworkInfoWindow() const { return _pNetworkInfo; }
    CSession* GetLobbySession() const { return _pLobbySession.get(); }
    CMetaserverLoginHandler* GetLoginHandler() const { return _pLoginHandler.get(); }
    CGameListWindow* GetGameList() const { return _pGameList.get(); }
    CChannelListWindow* GetChannelList() const { return _pChannelList.get(); }
    CAdminWindow* GetAdminWindow() const { return _pAdmin.get(); }
    CString GetResultText() const;
    bool IsOffline() const { return _bOffline; }
    bool IsProbing() const { return _bProbing; }
    // The host probe or the login request is under way: the busy cursor shows.
    bool IsWaiting() const { return _bProbing || _bAwaitingLogin; }
    const CGameRecord* GetPendingGame() const { return _pPendingGame.get(); }
    const CString& GetUserName() const { return _sUserName; }

private:
    void SetResultText(const CString& sText);
    void SetResultKey(const char* pKey);
    void SetCursor(int iCursor) const;
    void ConnectionLost();
    // The session out of the application, then gone; the windows that point to it go first.
    void ReleaseLobbySession();
    // The rest of an online login once the probe has answered.
    void AfterProbe(std::uint32_t iKind);
    void NewLoginHandler();
    void OnlineLogin();
    void OfflineLogin();
    CStringHolder Version() const;

    CGuiManager* _pManager;
    CGraphics* _pGraphics;
    CScene* _pRoot;
    CDelegate _BackDelegate;
    CDelegate _LoginDelegate;
    CDelegate _CreateGameDelegate;
    CDelegate _StartGameDelegate;
    CDelegate _CancelDelegate;
    CDelegate _JoinPasswordDelegate;
    CDelegate _ConnectionFailedDelegate;
    CWindow* _pLoginFrame = nullptr;        // the GUI manager's, all seven
    CWindow* _pLoginWindow = nullptr;
    CWindow* _pMainWindow = nullptr;
    CWindow* _pCreateDialog = nullptr;
    CWindow* _pPasswordDialog = nullptr;
    CWindow* _pConnectionFailed = nullptr;
    CWindow* _pNetworkInfo = nullptr;
    std::unique_ptr<CSession> _pLobbySession;
    std::unique_ptr<CMetaserverLoginHandler> _pLoginHandler;
    std::unique_ptr<CChannelListWindow> _pChannelList;
    std::unique_ptr<CGameListWindow> _pGameList;
    std::unique_ptr<CAdminWindow> _pAdmin;
    std::unique_ptr<CLoginWindowAnnounceHandler> _pAnnounceHandler;
    std::unique_ptr<CLoginWindowStatusHandler> _pStatusHandler;
    // A status handler whose own call ended the connection: deleted on the next frame.
    std::unique_ptr<CLoginWindowStatusHandler> _pRetiredStatusHandler;
    bool _bOffline = false;
    bool _bProbing = false;
    bool _bAwaitingLogin = false;   // the server has our login request and has not answered
    double _fLastKeepAlive = 0.0;
    std::unique_ptr<CClock> _pClock;
    // A copy: the game list may drop its rows while the password dialog is open.
    std::unique_ptr<CGameRecord> _pPendingGame;
    CString _sUserName;
    CString _sPassword;
};
