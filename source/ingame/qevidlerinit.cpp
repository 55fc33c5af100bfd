// The in-game controller's set-up (Init) and teardown (Exit).
#include "ingame/qevidler.h"

#include "render/linegraphobject.h"

#include "country/country.h"
#include "country/successionprompt.h"
#include "dialogs/diplomacydialogs.h"
#include "panels/alertmanager.h"
#include "panels/diplomessagehandler.h"
#include "dialogs/cityview.h"
#include "database/buildingdatabase.h"
#include "database/gamelogchannel.h"
#include "foundation/logstream.h"
#include "foundation/textrequest.h"
#include "gamestate/chatbuffer.h"
#include "gamestate/gamestate.h"
#include "dialogs/cheatconsole.h"
#include "gamestate/messagetypedatabase.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/listbox.h"
#include "ingame/messagelogentry.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/minimap.h"
#include "gui/qevguimanager.h"
#include "gui/textbox.h"
#include "ingame/ingamechat.h"
#include "ingame/ingamelobby.h"
#include "ingame/playerlostwindow.h"
#include "ingame/terrainambience.h"
#include "maprender/graphicalmap.h"
#include "maprender/mapcamera.h"
#include "panels/provincepanel.h"
#include "province/province.h"
#include "qevapplication.h"
#include "qevsubsystems.h"
#include "render/graphics.h"
#include "render/objecttype.h"
#include "render/rect16.h"
#include "render/renderdevice.h"
#include "session/session.h"
#include "shell/clock.h"
#include "shell/qevsettings.h"
#include "shell/soundsystem.h"
#include "shell/systemfactory.h"

namespace
{
    CString Localised(const char* pKey)
    {
        return CTextRequest(__FILE__, __LINE__).GetText(pKey).GetString(GetQevSettings().GetLanguage());
    }

    void ShowLoadingText(CQevApplication* pApplication, const char* pKey)
    {
        if (pApplication != nullptr)
            pApplication->GetSubsystems().ShowLoadingScreen(Localised(pKey), false);
    }

    // The country that leads the capital's valuation: the player's, else the first with one.
    const CProvince* FindValuationCapital(const CGameState& state)
    {
        const CCountryTag player = state.GetPlayerTag();
        if (CProvince* pCapital = state.GetCapitalProvince(player))
            return pCapital;
        for (int i = 1; i < state.GetCountryCount(); ++i)
        {
            const CCountry* pCountry = state.GetCountry(i);
            if (pCountry != nullptr && pCountry->Exists() && pCountry->GetCapitalProvince() != nullptr)
                return pCountry->GetCapitalProvince();
        }
        return nullptr;
    }
}

CWindow* CQevIdler::MakeWindow(const char* pName)
{
    CWindow* pWindow = _pGuiManager != nullptr && _pGuiManager->FindType(pName) != nullptr
                           ? _pGuiManager->CreateWindow(pName, &_Scene)
                           : nullptr;
    if (pWindow == nullptr)
        LogMissing(pName);
    return pWindow;
}

CIcon* CQevIdler::MakeIcon(const char* pName)
{
    CIcon* pIcon = _pGuiManager != nullptr && _pGuiManager->FindType(pName) != nullptr
                       ? _pGuiManager->CreateIcon(pName, &_Scene)
                       : nullptr;
    if (pIcon == nullptr)
        LogMissing(pName);
    return pIcon;
}

CTextBox* CQevIdler::MakeTextBox(const char* pName)
{
    CTextBox* pBox = _pGuiManager != nullptr && _pGuiManager->FindType(pName) != nullptr
                         ? _pGuiManager->CreateTextBox(pName)
                         : nullptr;
    if (pBox == nullptr)
        LogMissing(pName);
    return pBox;
}

CEngineButton* CQevIdler::FindButton(CWindow* pWindow, const char* pName)
{
    CEngineButton* pButton = pWindow != nullptr ? pWindow->FindButton(pName) : nullptr;
    if (pButton == nullptr)
        LogMissing(pName);
    return pButton;
}

CWindow* CQevIdler::FindWindow(CWindow* pWindow, const char* pName)
{
    CWindow* pChild = pWindow != nullptr ? pWindow->FindWindow(pName) : nullptr;
    if (pChild == nullptr)
        LogMissing(pName);
    return pChild;
}

CTextBox* CQevIdler::FindTextBox(CWindow* pWindow, const char* pName)
{
    CTextBox* pBox = pWindow != nullptr ? pWindow->FindTextBox(pName) : nullptr;
    if (pBox == nullptr)
        LogMissing(pName);
    return pBox;
}

void CQevIdler::Bind(CWindow* pWindow, const char* pButton, CQevIdlerDelegate& delegate)
{
    if (CEngineButton* pFound = FindButton(pWindow, pButton))
    {
        pFound->AddListener(&delegate);
        _Bindings.emplace_back(pFound, &delegate);
    }
}

void CQevIdler::UnbindAll()
{
    // The buttons outlive the screen until the GUI manager's next update deletes them.
    for (const std::pair<CEngineButton*, CQevIdlerDelegate*>& binding : _Bindings)
        binding.first->RemoveListener(binding.second);
    _Bindings.clear();
}

void CQevIdler::Init()
{
    CGameState& state = GetGameState();
    CSession* pSession = GetSession();

    // 1 to 3: the in-game graphics, the sounds off while the game is prepared.
    ShowLoadingText(_pApplication, "LOAD_GFX");
    if (_pGraphics != nullptr)
    {
        _pGraphics->UnloadTypes(CObjectType::_LOAD_FRONTEND_);
        _pGraphics->LoadTypes(CObjectType::_LOAD_INGAME_);
    }
    if (CSoundSystem* pSound = GetSoundSystem())
        pSound->SetEnabled(false);

    // 4, 5: the start of play, on every machine alike. Its first evaluation of the triggered
    // modifiers posts their messages while no message reaches the player yet (42).
    ShowLoadingText(_pApplication, "ADAPTING_HISTORY");
    const bool bToldAtStart = GetMessageTypeDatabase()->IsEnabled();
    state.StartGame();
    if (const CProvince* pCapital = FindValuationCapital(state))
        GetBuildingDatabase()->UpdateAiValues(*pCapital);
    state.StartKings();

    _bPaused = true;
    _PauseState.OpenPaused();
    if (_pCamera != nullptr)
        _pCamera->SetScrollLock(false);
    OnHomeButton();
    state.SetNotifyScreen(true);

    // 12: the map's view over the whole screen.
    if (_pMapView == nullptr)
    {
        std::uint32_t iWidth = 1024;
        std::uint32_t iHeight = 768;
        if (_pGraphics != nullptr && _pGraphics->GetDevice() != nullptr)
            _pGraphics->GetDevice()->GetBackBufferSize(iWidth, iHeight);
        const float fAspect = static_cast<float>(iWidth) / static_cast<float>(iHeight);
        if (_pGraphics != nullptr)
        {
            // Listed with the graphics object, which picks through its views.
            _pMapView = _pGraphics->CreateRenderView(
                CRect16(CPoint16(0, 0), CPoint16(static_cast<std::int16_t>(iWidth), static_cast<std::int16_t>(iHeight))),
                CVector3(0, 0, -10), CVector3(0, 0, 0), CVector3(0, 1, 0), false, 0.785f, fAspect, 8.0f, 250.0f, true);
            _pMapView->GetCamera()->Show();
        }
        else
        {
            _pOwnedMapView = std::make_unique<CRenderView>(iWidth, iHeight);
            _pMapView = _pOwnedMapView.get();
        }
        _pMapView->SetViewport(0, 0, iWidth, iHeight, 0.0f, 1.0f);
        _pMapView->AppendObjectPointer(&_Scene);
        if (_pCamera != nullptr)
            _pMapView->SetCamera(*_pCamera);
        _pMapView->GetCamera()->Show();
        _pMapView->UpdateViewFrustum();
        if (_pGraphics != nullptr && _pSelectionLine == nullptr)
        {
            // It draws from memory and holds nothing of the device: not registered with the
            // graphics object, which may go before this screen does.
            _pSelectionLine = std::make_unique<CLineGraphObject>(
                CPoint16Value{static_cast<std::uint16_t>(iWidth), static_cast<std::uint16_t>(iHeight)}, nullptr);
            _pSelectionLine->SetWidth(2.0f);
            _pSelectionLine->SetColour(CColor(1.0f, 1.0f, 1.0f, 1.0f));
        }
    }
    if (g_pGraphicalMap != nullptr)
    {
        g_pGraphicalMap->SetView(_pMapView);
        g_pGraphicalMap->SetCamera(_pCamera.get());
        g_pGraphicalMap->UpdateProvinceMapObjects(0);
        g_pGraphicalMap->UpdateOwnerColors();
    }

    // 14: the game clock and the frame clock.
    _pGameClock.reset(GetSystemFactory()->CreateClock());
    _pGameClock->Start();
    _dStartTime = _pGameClock->Now();
    _fLastClockTime = 0.0f;
    _pFrameClock.reset(GetSystemFactory()->CreateClock());
    _pFrameClock->Start();

    // 16: the pause texts over their background.
    _pPauseText = MakeTextBox("PauseText");
    _pPauseText2 = MakeTextBox("PauseText_2");
    _pPauseBackground = MakeIcon("pause_bg");
    if (_pPauseText != nullptr)
        _pPauseText->Hide();
    if (_pPauseText2 != nullptr)
    {
        _pPauseText2->Hide();
        _pPauseText2->SetText("");
    }
    if (_pPauseBackground != nullptr)
    {
        _pPauseBackground->Hide();
        _pPauseBackground->BringToFront();
    }
    if (_pPauseText != nullptr)
        _pPauseText->BringToFront();
    if (_pPauseText2 != nullptr)
        _pPauseText2->BringToFront();

    // The tooltip box, over everything else once shown.
    _pTooltip = MakeTextBox("ToolTip");
    if (_pTooltip != nullptr)
    {
        _pTooltip->HideText();
        _pTooltip->Hide();
    }
    _TooltipDisplay.Reset();

    // 17: the domestic panel; its tabs are made once the bars exist.
    _pDomesticPanel = MakeWindow("domesticpanel");
    if (_pDomesticPanel != nullptr)
        _pDomesticPanel->Hide();

    // 19: the top bar; the speed buttons only where this machine decides the speed.
    _pTopBar = MakeWindow("topbar");
    if (_pTopBar != nullptr)
        _pTopBar->Show();
    Bind(_pTopBar, "button_pause", _PauseDelegate);
    if (pSession == nullptr || pSession->HasAuthority())
    {
        Bind(_pTopBar, "button_speedup", _SpeedUpDelegate);
        Bind(_pTopBar, "button_speeddown", _SpeedDownDelegate);
    }
    else
    {
        if (CEngineButton* pButton = FindButton(_pTopBar, "button_speedup"))
            pButton->Disable();
        if (CEngineButton* pButton = FindButton(_pTopBar, "button_speeddown"))
            pButton->Disable();
    }

    // 20: the menu bar, under every other window.
    _pMenuBar = MakeWindow("menubar");
    if (_pMenuBar != nullptr)
    {
        _pMenuBar->Show();
        _pMenuBar->SendToBack();
    }
    Bind(_pMenuBar, "button_home", _HomeDelegate);
    for (int i = 0; i < 6; ++i)
        Bind(_pMenuBar, MAP_MODES[i]._pButton, _MapModeDelegates[static_cast<std::size_t>(i)]);
    SetMapMode(0);
    Bind(_pMenuBar, "zoom_in", _ZoomInDelegate);
    Bind(_pMenuBar, "zoom_out", _ZoomOutDelegate);
    // The seven domestic tabs, the tab bar and the country's shield.
    BuildDomesticTabs();

    // 21, 23: the game menu and the multi-unit panel, hidden.
    _pMenu = MakeWindow("menu");
    if (_pMenu != nullptr)
        _pMenu->Hide();
    BindGameMenu();
    _pMultiUnitPanel = MakeWindow("multi_unitpanel");
    if (_pMultiUnitPanel != nullptr)
        _pMultiUnitPanel->Hide();

    // 24: the minimap.
    _pMinimapBackground = MakeIcon("minimap_bg");
    auto* pQevGui = dynamic_cast<CQevGuiManager*>(_pGuiManager);
    _pMinimapPicture = pQevGui != nullptr && pQevGui->FindType("minimap_pic") != nullptr
                           ? pQevGui->CreateMinimap("minimap_pic", nullptr)
                           : nullptr;
    if (_pMinimapPicture == nullptr)
        LogMissing("minimap_pic");
    if (_pMinimapBackground != nullptr)
        _pMinimapBackground->Show();
    if (_pMinimapPicture != nullptr)
        _pMinimapPicture->Show();

    // The province window's town, read once for the whole game.
    if (_pGraphics != nullptr)
    {
        ShowLoadingText(_pApplication, "LOAD_CITY");
        _pCityView = std::make_unique<CCityView>(_pGraphics);
        _pCityView->Init();
        _pCityView->Hide();
    }
    // The province panel for the whole game, hidden until a province is chosen.
    _pProvincePanel = std::make_unique<CProvincePanel>(this);
    _pProvincePanel->Hide();

    // 25: the log's and chat's buttons.
    _pMessageLogWindow = FindWindow(_pMenuBar, "messagelog_window");
    _pChatWindow = FindWindow(_pMenuBar, "chat_window");
    Bind(_pMessageLogWindow, "closebutton", _MessageLogToggleDelegate);
    _pMessageLog = _pMessageLogWindow != nullptr
                       ? dynamic_cast<CListBox*>(_pMessageLogWindow->FindListBox(CString("messagelog")))
                       : nullptr;
    if (_pMessageLogWindow != nullptr && _pMessageLog == nullptr)
        LogMissing("messagelog");
    Bind(_pMenuBar, "OPENbutton", _MessageLogToggleDelegate);
    if (_pMenuBar != nullptr)
    {
        _pMenuBar->Show();
        _pMenuBar->SendToBack();
    }

    // 26: the diplomatic icons right above the log.
    _pDiploIconsWindow = MakeWindow("diplomessageicons_window");
    if (_pDiploIconsWindow != nullptr && _pMessageLogWindow != nullptr)
    {
        const CPoint16 log = _pMessageLogWindow->GetPosition();
        _pDiploIconsWindow->SetPosition(log.x,
                                        static_cast<std::int16_t>(log.y - _pDiploIconsWindow->GetWindowSize().y));
    }
    if (_pDiploIconsWindow != nullptr)
        _pDiploIconsWindow->Show();
    _pDiploRequests = std::make_unique<CDiploMessageHandler>(this, _pDiploIconsWindow,
                                                             _pGameClock != nullptr ? _pGameClock->Now() : 0.0);
    RestoreDiploMessages();
    _iPrimaryCountry = AnsweredCountry();
    // The alert bar along the top; a click opens the alert's tab.
    _pAlertManager = std::make_unique<CAlertManager>(this, _pGuiManager,
                                                     [this](const CString& sAlert) { OnAlertClicked(sAlert); });
    // The player's country in a succession crisis asks which claimant to back.
    SuccessionPrompt() = [](CGameIdler& screen, const CCountryTag& first, const CCountryTag& second) {
        screen.AddDialog(new CSuccessionWarDialog(&screen, first, second));
    };

    // 27: the end-of-game dialog, hidden until the last year has passed.
    _pEndGameDialog = MakeWindow("endgame_dialog");
    Bind(_pEndGameDialog, "quit_button", _EndGameQuitDelegate);
    if (CTextBox* pHeadline = FindTextBox(_pEndGameDialog, "headline"))
        pHeadline->SetText(Localised("ENDOFTIME_TITLE"));
    if (CTextBox* pBody = FindTextBox(_pEndGameDialog, "bodytext"))
        pBody->SetText(Localised("ENDOFTIME_BODY"));
    if (_pEndGameDialog != nullptr)
        _pEndGameDialog->Hide();

    // The chat's window, buttons and list above the map; the game's chat buffer, which the
    // chatmessage command finds by its id on every machine.
    if (_bMultiplayer && _pGameChat == nullptr)
        _pGameChat = std::make_unique<CChatBuffer>(nullptr, CString("ingame"), CChatBuffer::GAME_CHAT_ID);
    _pChat->Init(_pMenuBar, _pGameClock.get());

    // 28, 30: the game starts with the log closed and its open button shown.
    if (CEngineButton* pOpen = FindButton(_pMenuBar, "OPENbutton"))
        pOpen->Hide();
    if (_pChatWindow != nullptr)
        _pChatWindow->Hide();
    if (_pMessageLogWindow != nullptr)
        _pMessageLogWindow->Show();
    _bMessageLogToggledThisFrame = false;
    ToggleMessageLog();

    // The selection's windows, the side windows and the player's first view of the fog.
    InitSelectionWindows();
    CreateCheatConsole();

    // 33: the consistency checks only log.
    state.Validate();

    // 37: sound from here on.
    if (CSoundSystem* pSound = GetSoundSystem())
        pSound->SetEnabled(true);
    _pTerrainAmbience->Start();
    _bAmbienceStarted = true;

    // 39: a single-player game connects its session; a multiplayer game pauses once more and
    // gathers its players in the in-game lobby.
    if (_bMultiplayer)
    {
        _bPaused = true;
        const std::int32_t iMode = _LaunchInfo.GetGameInfo().GetBasicType();
        if (iMode == CSession::_MODE_HOST_ || iMode == CSession::_MODE_CLIENT_)
            CreateInGameLobby();
    }
    else if (pSession != nullptr)
        pSession->Connect(0);

    // 42, 43: messages reach the player, the triggered modifiers the start found first; the
    // first frame refreshes the whole map.
    if (!state.IsTutorial())
    {
        GetMessageTypeDatabase()->Enable();
        const CCountryTag player = state.GetPlayerTag();
        if (!bToldAtStart && player.NamesCountry() && player.GetIndex() < state.GetCountryCount())
            if (const CCountry* pCountry = state.GetCountry(player.GetIndex()))
                pCountry->ReportTriggeredModifiers();
    }
    ClearChanges();
    QueueChange(0x17, -1);
    state.SetInPlay(true);
    _bInitDone = true;
}

void CQevIdler::Exit()
{
    CGameState& state = GetGameState();
    if (_bAmbienceStarted)
        _pTerrainAmbience->Stop();
    _bAmbienceStarted = false;
    _pPlayerLostWindow.reset();
    _pCheatConsole.reset();
    _pChat->Exit();
    _pInGameLobby.reset();
    // No event reaches this screen from here on; the blinkers go before their icons.
    UnbindAll();
    ReleaseGameMenu();
    // The rows and their message copies go before the log window.
    if (_pMessageLog != nullptr)
    {
        while (_pMessageLog->GetRowCount() > 0)
        {
            CListEntry* pRow = nullptr;
            for (CListEntry* pFirst : _pMessageLog->GetRows())
            {
                pRow = pFirst;
                break;
            }
            if (pRow == nullptr)
                break;
            if (CMessageLogEntry* pEntry = dynamic_cast<CMessageLogEntry*>(pRow))
                if (CEngineButton* pButton = pEntry->GetButton())
                    pButton->RemoveListener(&_MessageLogDelegate);
            _pMessageLog->RemoveRow(pRow, false);
            delete pRow;
        }
        _pMessageLog = nullptr;
    }
    DeleteDialogs();
    ExitSelectionWindows();
    _pDiploRequests.reset();
    _pAlertManager.reset();
    SuccessionPrompt() = nullptr;
    if (_pTooltip != nullptr)
    {
        _pTooltip->HideText();
        _pTooltip->Close();
        _pTooltip = nullptr;
    }
    // Each tab closes its window.
    _Tabs.clear();
    _bDomesticPanelShown = false;
    // The map's view goes first: nothing draws with it after this.
    if (g_pGraphicalMap != nullptr && g_pGraphicalMap->GetView() == _pMapView)
        g_pGraphicalMap->SetView(nullptr);
    if (_pGraphics != nullptr && _pMapView != nullptr && _pMapView != _pOwnedMapView.get())
        _pGraphics->DropListedObject(_pMapView);
    _pMapView = nullptr;
    _pOwnedMapView.reset();
    // The panel closes its windows and lets go of the city view before the view goes.
    _pProvincePanel.reset();
    _pCityView.reset();

    // The GUI manager deletes closed elements in its next update.
    CGuiElement* apClosed[] = {_pTopBar, _pMenuBar, _pDomesticPanel, _pMinimapPicture, _pMinimapBackground,
                               _pMenu, _pPauseText, _pPauseText2, _pPauseBackground};
    for (CGuiElement* pElement : apClosed)
        if (pElement != nullptr)
            pElement->Close();
    _pTopBar = _pMenuBar = _pDomesticPanel = _pMenu = nullptr;
    _pMessageLogWindow = _pChatWindow = nullptr;
    _pMinimapPicture = _pMinimapBackground = _pPauseBackground = nullptr;
    _pPauseText = _pPauseText2 = nullptr;
    // Windows the list above does not name are closed with the rest of the interface.
    CWindow* apOthers[] = {_pMultiUnitPanel, _pDiploIconsWindow, _pEndGameDialog};
    for (CWindow* pWindow : apOthers)
        if (pWindow != nullptr)
            pWindow->Close();
    _pMultiUnitPanel = _pDiploIconsWindow = _pEndGameDialog = nullptr;

    // The closed windows live in this screen's scene: the GUI manager deletes them now, while
    // the scene is there, not at an update that may never come (the program's last screen).
    if (_bInitDone && _pGuiManager != nullptr)
    {
        CList<CInputEvent> none;
        _pGuiManager->Update(_pMouse, _pKeyboard, none);
    }
    _bInitDone = false;
    _Selection.Clear();
    _PendingDeselection.Clear();
    _InputEvents.Clear();
    state.SetNotifyScreen(false);
    state.SetInPlay(false);
    // The screen is left: the next one, or the program's end, takes over from here.
    if (state.GetScreen() == this)
        state.SetScreen(nullptr);
    if (GetMessageTypeDatabase() != nullptr)
        GetMessageTypeDatabase()->Disable();
}

void CQevIdler::CreateInGameLobby()
{
    if (_pGameChat == nullptr)
        _pGameChat = std::make_unique<CChatBuffer>(nullptr, CString("ingame"), CChatBuffer::GAME_CHAT_ID);
    CInGameLobby::SController controller;
    controller._pGuiManager = _pGuiManager;
    controller._pRoot = &_Scene;
    controller._GetSession = [this] { return GetSession(); };
    controller._SetSession = [this](CSession* pSession) {
        if (_pApplication != nullptr)
            _pApplication->SetSession(pSession);
        else
            delete pSession;
    };
    controller._EndGame = [this] { RequestResign(); };
    _pInGameLobby = std::make_unique<CInGameLobby>(_LaunchInfo, _pGameChat.get(), std::move(controller));
    _pInGameLobby->Show();
}
