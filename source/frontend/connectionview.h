// CMultiplayerConnectionView: panel 4 of the front end, where a player hosts a network game,
// joins one that a scan of the local network found, or joins one at a typed address. It owns
// the naming dialog ("naming_window", for the hosted game's name or the typed address) and
// shows the connection log on "multiplayer_connect_menu"; it makes the sessions, stores the
// connect record and hands over to the game set-up (panel 3) once this machine hosts or a host
// has accepted it.
//
// Promises:
// - the host probe is a polled step of the client session, serviced by the session's update
//   every frame: "CONNECTING" shows at once and the frames go on while it runs; the
//   connection that follows a good answer blocks, as the session's Connect does;
// - only a host that answers with the joinable type (6) and the same version is joined;
// - "ok_host_button" has exactly one handler at any time, the one of the dialog's form;
// - a typed address is trimmed (and is the game name too); a hosted name is taken as typed;
// - every failed or abandoned attempt puts the initial local session back ("InitialSession"),
//   except a name already taken, whose disconnected session stays until "back".
// CLocalGameEntry: one row of "games", a found game with its check box "game".
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "frontend/frontendview.h"
#include "gui/guiownerdelegate.h"
#include "gui/listentry.h"
#include "session/gameinfo.h"
#include "session/sessionlistener.h"

class CCheckBox;
class CGuiManager;
class CListBox;
class CScene;
class CSession;

class CLocalGameEntry : public CListEntry
{
public:
    static const char* const TEMPLATE;

    CLocalGameEntry(CGuiManager* pManager, CScene* pParent, const CGameInfo& game);
    ~CLocalGameEntry() override;

    const CGameInfo& GetGameInfo() const { return _Game; }
    CCheckBox* GetCheckBox() const;

private:
    void OnChecked();
    void OnUnchecked();

    CGameInfo _Game;
    CGuiOwnerDelegate<CLocalGameEntry> _CheckDelegate;
};

class CMultiplayerConnectionView : public CFrontEndView, public CSessionListener
{
public:
    using CDelegate = CGuiOwnerDelegate<CMultiplayerConnectionView>;

    // The type a host of a joinable game reports, the type of a joining session.
    static constexpr std::int32_t HOST_TYPE = 6;
    static constexpr std::int32_t JOIN_TYPE = 7;

    // Either window may be null (no interface files): the view then shows nothing of it.
    CMultiplayerConnectionView(CFrontEnd* pOwner, CWindow* pMenu, CWindow* pConnect);
    ~CMultiplayerConnectionView() override;

    // CFrontEndView.
    void Enter() override {}
    void Show() override;
    void Hide() override;
    void Update() override;

    // CSessionListener.
    void OnSessionEvent(std::int32_t iEvent) override;
    void OnApplicationMessage() override {}

    void OnHost();
    void OnJoinDirect();
    void OnNamingBack();
    void OnConfirmHost();
    void OnConfirmJoinAddress();
    void OnJoin();
    void OnScan();
    void OnBack();
    void OnMetaserver();
    void OnConnectBack();

    // The initial local session in place of any other.
    void ResetToInitialSession();

    CWindow* GetMenuWindow() const { return _pMenu; }
    CWindow* GetConnectWindow() const { return _pConnect; }
    CWindow* GetNamingWindow() const { return _pNaming; }
    // The texts of the connection log, oldest first.
    std::vector<CString> GetLogLines() const;
    bool IsProbing() const { return _bProbing; }

    static CGameInfo MakeHostInfo(const CString& sGameName, const CStringHolder& version);
    static CGameInfo MakeJoinInfo(const CString& sTypedAddress);
    static CGameInfo MakeScanInfo(const CStringHolder& version);

private:
    void ConnectToGame();
    // The rest of ConnectToGame once the probe has answered.
    void AfterProbe(std::uint32_t iKind);
    void FailAttempt();
    void StopScanning();
    void AddLogLine(const char* pKey);
    void SetNamingHandler(bool bHost);
    // The naming dialog for hosting (an empty name) or for a typed address (the last one).
    void OpenNaming(const char* pTitleKey, bool bHost);
    void SetCursor(int iCursor) const;
    CSession* Session() const;
    CListBox* GamesList() const;
    CString PlayerName() const;
    CStringHolder Version() const;

    CWindow* _pMenu;      // the GUI manager's
    CWindow* _pConnect;   // the GUI manager's
    CWindow* _pNaming;    // the GUI manager's; made here
    std::vector<CGameInfo> _aFoundGames;
    bool _bProbing = false;
    CDelegate _HostDelegate;
    CDelegate _JoinDelegate;
    CDelegate _BackDelegate;
    CDelegate _ConnectBackDelegate;
    CDelegate _MetaserverDelegate;
    CDelegate _ScanDelegate;
    CDelegate _JoinDirectDelegate;
    CDelegate _ConfirmHostDelegate;
    CDelegate _ConfirmJoinDelegate;
    CDelegate _NamingBackDelegate;
};
