/*
 * Drives the multiplayer panel from the choice of a game to the set-up panel. Hosting makes and
 * connects a session at once; the joining paths store a connect record and meet in ConnectToGame,
 * which starts a probe that Update polls and AfterProbe judges. A successful connection then waits
 * for the session's running event, and OnSessionEvent opens the set-up. Sessions are handed to the
 * application and read back through the front end, so a pointer to one must be fetched again after
 * a step that may replace it.
 */
#include "frontend/connectionview.h"

#include "foundation/logstream.h"
#include "foundation/stringholder.h"
#include "foundation/text.h"
#include "foundation/textrequest.h"
#include "frontend/frontend.h"
#include "frontend/networkports.h"
#include "gamestate/gamestate.h"
#include "gamestate/playerrecord.h"
#include "gui/checkbox.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guieditbox.h"
#include "gui/guimanager.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "qevapplication.h"
#include "session/gameclient.h"
#include "session/hostprobe.h"
#include "session/session.h"
#include "shell/mouse.h"
#include "shell/qevsettings.h"
#include "shell/soundsystem.h"

const char* const CLocalGameEntry::TEMPLATE = "local_game_entry";

namespace
{
    const char* const LOG_ROW = "connection_log_text";

    CString Localised(const char* pKey)
    {
        return CTextRequest(__FILE__, __LINE__).GetText(pKey).GetString(GetQevSettings().GetLanguage());
    }

    CString EditText(CWindow* pWindow, const char* pName)
    {
        // A missing window or box reads as an empty text, so callers can go on without interface
        // files.
        CGuiEditBox* pEdit = pWindow != nullptr ? pWindow->FindEditBox(pName) : nullptr;
        return pEdit != nullptr ? pEdit->GetRawText() : CString();
    }

    void SetEditText(CWindow* pWindow, const char* pName, const CString& sText)
    {
        if (CGuiEditBox* pEdit = pWindow != nullptr ? pWindow->FindEditBox(pName) : nullptr)
        {
            pEdit->SetText(sText);
            pEdit->RefreshText();
        }
    }

    // One function adds and removes, so the constructor and destructor can name the same buttons
    // in matching lists. A button bound in one must be unbound in the other, since the delegates
    // are members of the view and die with it.
    void Bind(CWindow* pWindow, const char* pName, CGuiDelegate* pDelegate, bool bAdd)
    {
        CEngineButton* pButton = pWindow != nullptr ? pWindow->FindButton(pName) : nullptr;
        if (pButton == nullptr)
            return;
        if (bAdd)
            pButton->AddListener(pDelegate);
        else
            pButton->RemoveListener(pDelegate);
    }
}

// ---- the row of a found game

CLocalGameEntry::CLocalGameEntry(CGuiManager* pManager, CScene* pParent, const CGameInfo& game)
    : CListEntry(pManager, pParent, TEMPLATE), _Game(game), _CheckDelegate(this, &CLocalGameEntry::OnChecked)
{
    // The delegate carries two callbacks: the one given at construction selects the row, this one
    // deselects it. The row's selection, which OnJoin reads from the list, thus follows the check
    // box.
    _CheckDelegate.SetRadioClick(&CLocalGameEntry::OnUnchecked);
    if (CCheckBox* pBox = GetCheckBox())
    {
        pBox->SetCaption(_Game.GetGameName(), CString());
        pBox->AddListener(&_CheckDelegate);
    }
}

CLocalGameEntry::~CLocalGameEntry()
{
    if (CCheckBox* pBox = GetCheckBox())
        pBox->RemoveListener(&_CheckDelegate);
}

CCheckBox* CLocalGameEntry::GetCheckBox() const
{
    return GetWindow() != nullptr ? GetWindow()->FindCheckBox("game") : nullptr;
}

void CLocalGameEntry::OnChecked() { Select(); }

void CLocalGameEntry::OnUnchecked() { Deselect(); }

// ---- the view

CMultiplayerConnectionView::CMultiplayerConnectionView(CFrontEnd* pOwner, CWindow* pMenu, CWindow* pConnect)
    : CFrontEndView(pOwner),
      _pMenu(pMenu),
      _pConnect(pConnect),
      _pNaming(nullptr),
      _HostDelegate(this, &CMultiplayerConnectionView::OnHost),
      _JoinDelegate(this, &CMultiplayerConnectionView::OnJoin),
      _BackDelegate(this, &CMultiplayerConnectionView::OnBack),
      _ConnectBackDelegate(this, &CMultiplayerConnectionView::OnConnectBack),
      _MetaserverDelegate(this, &CMultiplayerConnectionView::OnMetaserver),
      _ScanDelegate(this, &CMultiplayerConnectionView::OnScan),
      _JoinDirectDelegate(this, &CMultiplayerConnectionView::OnJoinDirect),
      _ConfirmHostDelegate(this, &CMultiplayerConnectionView::OnConfirmHost),
      _ConfirmJoinDelegate(this, &CMultiplayerConnectionView::OnConfirmJoinAddress),
      _NamingBackDelegate(this, &CMultiplayerConnectionView::OnNamingBack)
{
    Bind(_pMenu, "host", &_HostDelegate, true);
    Bind(_pMenu, "join", &_JoinDelegate, true);
    Bind(_pMenu, "back", &_BackDelegate, true);
    Bind(_pConnect, "back", &_ConnectBackDelegate, true);
    Bind(_pMenu, "metaserver", &_MetaserverDelegate, true);
    Bind(_pMenu, "scan", &_ScanDelegate, true);
    if (CEngineButton* pScan = _pMenu != nullptr ? _pMenu->FindButton("scan") : nullptr)
        pScan->SetText(Localised("SCAN"), CString());
    Bind(_pMenu, "join_direct", &_JoinDirectDelegate, true);
    CGuiManager* pManager = GetOwner()->GetGuiManager();
    // The type is looked up first, so that without a definition of the dialog no window is made
    // and _pNaming stays null; the uses below all allow for that.
    if (pManager != nullptr && pManager->FindType("naming_window") != nullptr)
        _pNaming = pManager->CreateWindow("naming_window", GetOwner()->GetRootWindow());
    // The dialog starts in its hosting form; SetNamingHandler changes the handler whenever the
    // dialog is opened.
    Bind(_pNaming, "ok_host_button", &_ConfirmHostDelegate, true);
    Bind(_pNaming, "back_button", &_NamingBackDelegate, true);
    if (_pNaming != nullptr)
        _pNaming->Hide();
}

CMultiplayerConnectionView::~CMultiplayerConnectionView()
{
    Bind(_pMenu, "host", &_HostDelegate, false);
    Bind(_pMenu, "join", &_JoinDelegate, false);
    Bind(_pMenu, "back", &_BackDelegate, false);
    Bind(_pConnect, "back", &_ConnectBackDelegate, false);
    Bind(_pMenu, "metaserver", &_MetaserverDelegate, false);
    Bind(_pMenu, "scan", &_ScanDelegate, false);
    Bind(_pMenu, "join_direct", &_JoinDirectDelegate, false);
    Bind(_pNaming, "ok_host_button", &_ConfirmHostDelegate, false);
    // Which of the two confirm delegates is bound depends on how the dialog was last opened, so
    // both are taken off.
    Bind(_pNaming, "ok_host_button", &_ConfirmJoinDelegate, false);
    Bind(_pNaming, "back_button", &_NamingBackDelegate, false);
    // The rows hold delegates of their own: they go with the view.
    if (CListBox* pGames = GamesList())
        pGames->DeleteAllRows();
    // The session belongs to the application and can outlive the view, so it must not keep a
    // listener that is about to be destroyed.
    if (CSession* pSession = Session())
        pSession->RemoveListener(this);
}

CSession* CMultiplayerConnectionView::Session() const { return GetOwner()->GetSession(); }

CListBox* CMultiplayerConnectionView::GamesList() const
{
    return _pMenu != nullptr ? dynamic_cast<CListBox*>(_pMenu->FindListBox("games")) : nullptr;
}

CString CMultiplayerConnectionView::PlayerName() const { return EditText(_pMenu, "playername"); }

CStringHolder CMultiplayerConnectionView::Version() const
{
    CQevApplication* pApplication = GetOwner()->GetApplication();
    return pApplication != nullptr ? pApplication->GetVersion() : CStringHolder();
}

void CMultiplayerConnectionView::SetCursor(int iCursor) const
{
    if (CMouse* pMouse = GetOwner()->GetMouse())
        pMouse->SetCursor(iCursor);
}

CGameInfo CMultiplayerConnectionView::MakeHostInfo(const CString& sGameName, const CStringHolder& version)
{
    return CGameInfo("LobbySession", "localhost", static_cast<std::int32_t>(CNetworkGamePorts::GetSetupPort()), sGameName,
                     0, HOST_TYPE, CSession::_MODE_HOST_, 1, version, true);
}

CGameInfo CMultiplayerConnectionView::MakeJoinInfo(const CString& sTypedAddress)
{
    const CString sAddress = sTypedAddress.Trim();
    return CGameInfo("LobbySession", sAddress, static_cast<std::int32_t>(CNetworkGamePorts::GetSetupPort()), sAddress, 0,
                     JOIN_TYPE, CSession::_MODE_CLIENT_, 1, CStringHolder(), true);
}

CGameInfo CMultiplayerConnectionView::MakeScanInfo(const CStringHolder& version)
{
    return CGameInfo("LobbySession", " ", static_cast<std::int32_t>(CNetworkGamePorts::GetSetupPort()), "scaning_session",
                     0, JOIN_TYPE, CSession::_MODE_CLIENT_, 1, version, true);
}

// ---- showing

void CMultiplayerConnectionView::Show()
{
    if (_pMenu != nullptr)
        _pMenu->Show();
    if (_pConnect != nullptr)
        _pConnect->Hide();
    const CString sLast = GetQevSettings().GetLastPlayer();
    // With no last player stored, the box keeps the text it already has.
    if (!sLast.IsEmpty())
    {
        SetEditText(_pMenu, "playername", sLast);
        if (CGuiEditBox* pEdit = _pNaming != nullptr ? _pNaming->FindEditBox("edit") : nullptr)
            pEdit->RequestFocus();
    }
    CQevApplication* pApplication = GetOwner()->GetApplication();
    // With a metaserver session present, showing the panel starts a connection at once, from the
    // connect record the front end already holds.
    if (pApplication != nullptr && pApplication->GetMetaServerSession() != nullptr)
        ConnectToGame();
}

void CMultiplayerConnectionView::Hide()
{
    if (_pMenu != nullptr)
        _pMenu->Hide();
    if (_pConnect != nullptr)
        _pConnect->Hide();
}

void CMultiplayerConnectionView::Update()
{
    if (_bProbing)
    {
        // The session may have gone since the probe began; polling then simply ends, with no log
        // line.
        CSession* pSession = Session();
        if (pSession == nullptr)
            _bProbing = false;
        else if (!IsProbingHost(*pSession))
        {
            // Cleared before the answer is handled, so one probe leads to one call of AfterProbe.
            _bProbing = false;
            AfterProbe(GetProbedHostKind(*pSession));
        }
    }
    CListBox* pGames = GamesList();
    if (pGames == nullptr)
        return;
    // Fetched anew, because AfterProbe above may have put another session in place.
    CSession* pSession = Session();
    if (pSession != nullptr && pSession->IsSearching())
    {
        // The search result is compared with the rows in place, so a game still found keeps its
        // row and its selection. With rows A and B and a search that finds B and C, B is matched
        // and struck from _aFoundGames, A goes to apGone, and C is left over and gets a new row.
        _aFoundGames.clear();
        for (const CGameInfo& game : pSession->FindGames())
            _aFoundGames.push_back(game);
        // Rows to drop are only collected here, because removing them inside the loop would change
        // the list being walked.
        std::vector<CListEntry*> apGone;
        for (CListEntry* pRow : pGames->GetRows())
        {
            auto* pEntry = dynamic_cast<CLocalGameEntry*>(pRow);
            if (pEntry == nullptr)
                continue;
            bool bFound = false;
            for (auto it = _aFoundGames.begin(); it != _aFoundGames.end(); ++it)
                if (*it == pEntry->GetGameInfo())
                {
                    // Each row uses up one entry, so two equal games keep two rows. The erase
                    // invalidates the iterator, which is why the loop must end right after it.
                    _aFoundGames.erase(it);
                    bFound = true;
                    break;
                }
            if (!bFound)
                apGone.push_back(pRow);
        }
        for (CListEntry* pRow : apGone)
        {
            pRow->Hide();
            pGames->RemoveRow(pRow, false);
            delete pRow;
        }
        for (const CGameInfo& game : _aFoundGames)
            pGames->AddRow(new CLocalGameEntry(GetOwner()->GetGuiManager(), GetOwner()->GetRootWindow(), game), false);
        // Rows were added and removed with the layout flag false, so the list is refreshed once
        // for the whole batch.
        pGames->Refresh();
    }
    // _pMenu needs no test here: GamesList returns a list only when the menu window exists.
    if (CEngineButton* pJoin = _pMenu->FindButton("join"))
    {
        if (pGames->GetSelected().IsEmpty())
            pJoin->Disable();
        else
            pJoin->Enable();
    }
}

// ---- the naming dialog

void CMultiplayerConnectionView::SetNamingHandler(bool bHost)
{
    // Both handlers are taken off before one is added, whichever was bound. Opening the same form
    // twice therefore doesn't bind its handler twice, and one click can't both host and join.
    Bind(_pNaming, "ok_host_button", &_ConfirmHostDelegate, false);
    Bind(_pNaming, "ok_host_button", &_ConfirmJoinDelegate, false);
    Bind(_pNaming, "ok_host_button", bHost ? &_ConfirmHostDelegate : &_ConfirmJoinDelegate, true);
    if (CEngineButton* pOk = _pNaming != nullptr ? _pNaming->FindButton("ok_host_button") : nullptr)
        pOk->SetText(Localised(bHost ? "HOST_BUTTON" : "JOIN_BUTTON"), CString());
}

void CMultiplayerConnectionView::OpenNaming(const char* pTitleKey, bool bHost)
{
    if (CInstantTextBox* pTitle = _pNaming != nullptr ? _pNaming->FindInstantTextBox("Title") : nullptr)
        pTitle->SetText(Localised(pTitleKey));
    SetNamingHandler(bHost);
    // Only the address form is prefilled, with the last host from the settings.
    if (!bHost)
        SetEditText(_pNaming, "edit", GetQevSettings().GetLastHost());
    if (CGuiEditBox* pEdit = _pNaming != nullptr ? _pNaming->FindEditBox("edit") : nullptr)
        pEdit->RequestFocus();
    if (_pNaming != nullptr)
        _pNaming->Show();
    if (_pMenu != nullptr)
        _pMenu->Hide();
}

void CMultiplayerConnectionView::OnHost() { OpenNaming("HOST_TITLE", true); }

void CMultiplayerConnectionView::OnJoinDirect() { OpenNaming("JOIN_IP_TITLE", false); }

void CMultiplayerConnectionView::OnNamingBack()
{
    if (_pNaming != nullptr)
        _pNaming->Hide();
    if (_pMenu != nullptr)
        _pMenu->Show();
}

void CMultiplayerConnectionView::OnConfirmHost()
{
    const CStringHolder version = Version();
    const CGameInfo info = MakeHostInfo(EditText(_pNaming, "edit"), version);
    // The record is stored with its server flag true; the joining paths store false.
    GetOwner()->SetConnectInfo(CGameLaunchInfo(PlayerName(), info, true));
    auto* pSession = new CSession(info);
    pSession->SetVersionInfo(version);
    // The application takes the session over. Without an application nobody would own it, so it is
    // deleted here.
    if (CQevApplication* pApplication = GetOwner()->GetApplication())
        pApplication->SetSession(pSession);
    else
        delete pSession;
    // Read back rather than reused, since the local pointer may have just been deleted; the tests
    // for null below depend on this.
    pSession = Session();
    // The set-up hears of a lost connection itself: no session takes over a lost host here.
    if (pSession != nullptr)
        pSession->Connect(0);
    // Mode 1 goes with hosting; both joining paths set 2.
    SetSetupMode(1);
    if (_pNaming != nullptr)
        _pNaming->Hide();
    // The set-up takes over from here, so the view must not react to this session's running event,
    // which it handles as the end of a join.
    if (pSession != nullptr)
        pSession->RemoveListener(this);
    GetOwner()->PreparePanel(CFrontEnd::_PANEL_GAME_SETUP_);
    GetOwner()->ShowPanel(CFrontEnd::_PANEL_GAME_SETUP_);
}

void CMultiplayerConnectionView::OnConfirmJoinAddress()
{
    const CGameInfo info = MakeJoinInfo(EditText(_pNaming, "edit"));
    if (_pNaming != nullptr)
        _pNaming->Hide();
    // The record must be stored before ConnectToGame, which takes no arguments and reads the
    // address and player name from it.
    GetOwner()->SetConnectInfo(CGameLaunchInfo(PlayerName(), info, false));
    SetSetupMode(2);
    ConnectToGame();
}

// ---- the menu

void CMultiplayerConnectionView::OnJoin()
{
    CListBox* pGames = GamesList();
    // Update disables the button while nothing is selected, but the selection is tested again here
    // because its head is read next.
    if (pGames == nullptr || pGames->GetSelected().IsEmpty())
        return;
    auto* pEntry = dynamic_cast<CLocalGameEntry*>(pGames->GetSelected().GetHead()->GetValue());
    if (pEntry == nullptr)
        return;
    GetOwner()->SetConnectInfo(CGameLaunchInfo(PlayerName(), pEntry->GetGameInfo(), false));
    SetSetupMode(2);
    ConnectToGame();
}

void CMultiplayerConnectionView::OnScan()
{
    CSession* pCurrent = Session();
    // The same button starts and stops a scan: a click during a search ends it and goes no
    // further.
    if (pCurrent != nullptr && pCurrent->IsSearching())
    {
        StopScanning();
        return;
    }
    if (CListBox* pGames = GamesList())
        pGames->DeleteAllRows();
    CQevApplication* pApplication = GetOwner()->GetApplication();
    if (pApplication == nullptr)
        return;
    // The current session is let go before the scanning one is made, in the same order as in
    // ConnectToGame.
    pApplication->SetSession(nullptr);
    auto* pSession = new CSession(MakeScanInfo(Version()));
    // The prefix is given to the transport before the search starts. With a transport that is no
    // CGameClient the cast yields null and the search starts without one.
    if (auto* pClient = dynamic_cast<CGameClient*>(pSession->GetTransport()))
        pClient->SetSubnetPrefix(CNetworkGamePorts::GetScanPrefix());
    pSession->StartGameSearch(HOST_TYPE);
    _aFoundGames.clear();
    pApplication->SetSession(pSession);
    if (CEngineButton* pScan = _pMenu != nullptr ? _pMenu->FindButton("scan") : nullptr)
        pScan->SetText(Localised("STOP_SCAN"), CString());
}

void CMultiplayerConnectionView::StopScanning()
{
    if (CSession* pSession = Session())
        pSession->StopGameSearch();
    if (CEngineButton* pScan = _pMenu != nullptr ? _pMenu->FindButton("scan") : nullptr)
        pScan->SetText(Localised("SCAN"), CString());
    // A fresh initial session replaces the searching one. The rows stay listed, since Update
    // changes them only during a search, so a found game can still be selected and joined after
    // the scan has stopped.
    if (CQevApplication* pApplication = GetOwner()->GetApplication())
        pApplication->SetSession(CQevApplication::MakeInitialSession());
}

void CMultiplayerConnectionView::OnBack()
{
    CSession* pSession = Session();
    // The scan is stopped before leaving, which also gives the button its "SCAN" text back for the
    // next visit.
    if (pSession != nullptr && pSession->IsSearching())
        StopScanning();
    GetOwner()->ShowPanel(CFrontEnd::_PANEL_MAIN_MENU_);
}

void CMultiplayerConnectionView::OnMetaserver()
{
    CSession* pSession = Session();
    if (pSession != nullptr && pSession->IsSearching())
        StopScanning();
    GetOwner()->ShowPanel(CFrontEnd::_PANEL_LOBBY_LOGIN_);
}

void CMultiplayerConnectionView::OnConnectBack()
{
    CQevApplication* pApplication = GetOwner()->GetApplication();
    // With a metaserver session the way back is the login panel, not this view's own menu; the
    // steps below are for a connection started from that menu.
    if (pApplication != nullptr && pApplication->GetMetaServerSession() != nullptr)
    {
        GetOwner()->ShowPanel(CFrontEnd::_PANEL_LOBBY_LOGIN_);
        return;
    }
    // An attempt still probing is abandoned with its session.
    _bProbing = false;
    if (_pMenu != nullptr)
        _pMenu->Show();
    if (_pConnect != nullptr)
        _pConnect->Hide();
    // Player records left from the abandoned attempt go too, as OnSessionEvent compares names
    // against this list.
    GetGameState().ClearPlayers();
    ResetToInitialSession();
}

// ---- connecting

void CMultiplayerConnectionView::AddLogLine(const char* pKey)
{
    CListBox* pLog = _pConnect != nullptr ? dynamic_cast<CListBox*>(_pConnect->FindListBox("info_list")) : nullptr;
    if (pLog == nullptr)
        return;
    auto* pRow = new CListEntry(GetOwner()->GetGuiManager(), GetOwner()->GetRootWindow(), LOG_ROW);
    if (CInstantTextBox* pText = pRow->GetWindow() != nullptr ? pRow->GetWindow()->FindInstantTextBox("text") : nullptr)
        pText->SetText(Localised(pKey));
    // The row is named by the untranslated key, so its name doesn't depend on the language as its
    // text does.
    pRow->SetName(pKey);
    pLog->AddRow(pRow, true);
}

std::vector<CString> CMultiplayerConnectionView::GetLogLines() const
{
    std::vector<CString> asLines;
    CListBox* pLog = _pConnect != nullptr ? dynamic_cast<CListBox*>(_pConnect->FindListBox("info_list")) : nullptr;
    if (pLog == nullptr)
        return asLines;
    // Rows without the text box are skipped, so the result can be shorter than the list.
    for (CListEntry* pRow : pLog->GetRows())
        if (CInstantTextBox* pText = pRow->GetWindow() != nullptr ? pRow->GetWindow()->FindInstantTextBox("text") : nullptr)
            asLines.push_back(pText->GetText());
    return asLines;
}

void CMultiplayerConnectionView::ConnectToGame()
{
    PlaySoundOnce("connecting");
    if (_pMenu != nullptr)
        _pMenu->Hide();
    if (_pConnect != nullptr)
        _pConnect->Show();
    CQevApplication* pApplication = GetOwner()->GetApplication();
    if (pApplication == nullptr)
        return;
    pApplication->SetSession(nullptr);
    // The game's own session is made from this description later: it must speak this
    // program's version too, or the host's version check refuses it there.
    const CGameLaunchInfo& connect = GetOwner()->GetConnectInfo();
    const CGameInfo& known = connect.GetGameInfo();
    // Everything but the version is carried over unchanged. A typed address arrives with an empty
    // version, and a scanned game with the one in its found description.
    const CGameInfo game(known.GetSessionName(), known.GetAddressText(), known.GetPort(), known.GetGameName(),
                         known.GetAddress(), known.GetType(), known.GetBasicType(), known.GetStatus(), Version(),
                         known.IsFlagged());
    GetOwner()->SetConnectInfo(CGameLaunchInfo(connect.GetPlayerName(), game, connect.IsServer()));
    auto* pSession = new CSession(game);
    pApplication->SetSession(pSession);
    pSession->SetVersionInfo(Version());
    // The probe runs in the session's updates from here; the frames go on meanwhile.
    AddLogLine("CONNECTING");
    // A probe that can't start is handled as an answer of kind 0. That differs from HOST_TYPE, so
    // AfterProbe logs "GAME_NOT_FOUND" and resets the session.
    if (!StartHostProbe(*pSession))
    {
        AfterProbe(0);
        return;
    }
    // From here Update polls the probe, and the rest of the attempt runs in AfterProbe.
    _bProbing = true;
}

void CMultiplayerConnectionView::AfterProbe(std::uint32_t iKind)
{
    CSession* pSession = Session();
    if (pSession == nullptr)
        return;
    // Only kind 6 goes on. A machine that reports 7, the type of a joining session, is refused in
    // the same way as a probe that found nothing.
    if (iKind != static_cast<std::uint32_t>(HOST_TYPE))
    {
        AddLogLine("GAME_NOT_FOUND");
        FailAttempt();
        return;
    }
    if (pSession->GetState() == CSession::_STATE_VERSION_MISMATCH_)
    {
        AddLogLine("BAD_VERSION");
        FailAttempt();
        return;
    }
    GetOwner()->PreparePanel(CFrontEnd::_PANEL_GAME_SETUP_);
    // The listener is added before Connect, so a running event raised during the connection isn't
    // missed.
    pSession->AddListener(this);
    // Connect can return true while the state says banned, so both are tested before the view
    // starts to wait.
    if (pSession->Connect(0) && pSession->GetState() != CSession::_STATE_BANNED_)
    {
        // The view waits for the session's running event, with the connect window showing.
        pSession->RequestSynch();
        return;
    }
    // The state is read before FailAttempt, which replaces the session it belongs to.
    AddLogLine(pSession->GetState() == CSession::_STATE_BANNED_ ? "BANNED" : "CONNECTION_FAILED");
    FailAttempt();
}

void CMultiplayerConnectionView::FailAttempt()
{
    // The connect window is left open, so the player can read the reason in the log and leave with
    // "back".
    ResetToInitialSession();
    SetCursor(0);
}

void CMultiplayerConnectionView::OnSessionEvent(std::int32_t iEvent)
{
    // Other events are ignored: the join is decided only when the session runs and the player
    // records can be checked.
    if (iEvent != CSessionListener::_EVENT_RUNNING_)
        return;
    const CString sName = GetOwner()->GetConnectInfo().GetPlayerName();
    for (const CPlayerRecord& player : GetGameState().GetPlayers())
    {
        // A record that already bears the chosen name ends the attempt. The session is
        // disconnected but not replaced, and the return keeps the connect window and its log on
        // screen instead of opening the set-up.
        if (player.GetName() == sName)
        {
            AddLogLine("NAME_TAKEN");
            if (CSession* pSession = Session())
            {
                pSession->Disconnect(3000);
                pSession->Update();
            }
            SetCursor(0);
            return;
        }
    }
    GetOwner()->ShowPanel(CFrontEnd::_PANEL_GAME_SETUP_);
    SetCursor(0);
}

void CMultiplayerConnectionView::ResetToInitialSession()
{
    CSession* pSession = Session();
    // The initial session is known by its name. Returning here makes repeated calls harmless, for
    // example "back" after an attempt that has already failed and been reset.
    if (pSession != nullptr && pSession->GetName() == CString("InitialSession"))
        return;
    if (pSession != nullptr)
    {
        // The listener goes first, so no event from the disconnection comes back to the view.
        pSession->RemoveListener(this);
        pSession->Disconnect(3000);
    }
    if (CQevApplication* pApplication = GetOwner()->GetApplication())
        pApplication->SetSession(CQevApplication::MakeInitialSession());
}
