// The in-game controller's frame (Update) and its render pass (Render).
#include "ingame/qevidler.h"

#include "country/country.h"
#include "database/countrydatabase.h"
#include "database/religion.h"
#include "gamestate/message.h"
#include "gamestate/messagetypedatabase.h"
#include "gamestate/messagevalue.h"
#include "province/province.h"
#include "panels/alertmanager.h"
#include "panels/diplomessagehandler.h"
#include "frontend/frontendsettings.h"
#include "foundation/textrequest.h"
#include "gamestate/gamestate.h"
#include "dialogs/cheatconsole.h"
#include "ingame/ingamechat.h"
#include "ingame/ingamelobby.h"
#include "ingame/terrainambience.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/textbox.h"
#include "maprender/graphicalmap.h"
#include "maprender/mapcamera.h"
#include "panels/provincepanel.h"
#include "province/selectable.h"
#include "qevapplication.h"
#include "render/graphics.h"
#include "shell/clock.h"
#include "shell/keyboard.h"
#include "shell/mouse.h"
#include "shell/musicplayerbase.h"
#include "shell/qevsettings.h"
#include "shell/soundsystem.h"

void CQevIdler::Update()
{
    // Handed over: every GUI object of this screen is closed and goes at the GUI manager's
    // next update; nothing here may run until the switch.
    if (_bHandedOver)
        return;
    CGameState& state = GetGameState();

    // Nothing reads the game state before the commands of this tick have executed.
    OnFrameStep(_STEP_SESSIONS_);
    if (_pApplication != nullptr)
        _pApplication->UpdateSession();
    if (_pInGameLobby != nullptr)
    {
        _pInGameLobby->Update();
        if (_pInGameLobby->HasGameStarted())
            _pInGameLobby->Hide();
    }

    // The open dialogs, after the player's pending diplomatic actions have opened theirs.
    OnFrameStep(_STEP_BASE_UPDATE_);
    OpenDiplomaticRequests();
    WatchPrimaryMark();
    if (_pDiploRequests != nullptr)
        _pDiploRequests->Update(_pGameClock != nullptr ? _pGameClock->Now() : 0.0);
    UpdateDialogs();
    if (_pCheatConsole != nullptr && _pCheatConsole->IsShown())
        _pCheatConsole->Update();

    // Frame time.
    OnFrameStep(_STEP_FRAME_TIME_);
    const float fNow = _pGameClock != nullptr ? static_cast<float>(_pGameClock->Now()) : 0.0f;
    const float fElapsed = _fLastFrameTime > 0.0f ? fNow - _fLastFrameTime : 0.0f;
    _fLastFrameTime = _pGameClock != nullptr ? static_cast<float>(_pGameClock->Now()) : 0.0f;

    // After the last year the game cannot be resumed.
    OnFrameStep(_STEP_END_YEAR_);
    if (state.GetDate().GetYear() > LAST_YEAR)
    {
        if (_pEndGameDialog != nullptr && !_pEndGameDialog->IsShown())
            _pEndGameDialog->Show();
        _bPaused = true;
    }

    // A due autosave is announced for a frame, then written.
    OnFrameStep(_STEP_AUTOSAVE_);
    UpdateAutosave();

    // The side windows, the unit panels, the battle and siege windows.
    UpdateSelectionWindows();

    // A reset the graphics completed, after a loss or at the console's display change.
    if (_pGraphics != nullptr && _pGraphics->WasDeviceReset())
    {
        _pGraphics->SetDeviceWasReset(false);
        OnDeviceBack();
    }

    // What the model changed, the map shows.
    OnFrameStep(_STEP_CHANGES_);
    if (_nChangeMask != 0)
    {
        if ((_nChangeMask & CHANGE_MAP_MODE) != 0 && _nMapMode >= 1 && _nMapMode <= 5)
            SetMapMode(_nMapMode);
        if ((_nChangeMask & CHANGE_MAP_REFRESH) != 0 && g_pGraphicalMap != nullptr)
        {
            if (_pMouse != nullptr)
                _pMouse->SetCursor(1);
            g_pGraphicalMap->RefreshMap(_nChangeMask, _aiChangedProvinces);
            if (_pMouse != nullptr)
                _pMouse->SetCursor(0);
        }
        ClearChanges();
    }

    // The mouse poll becomes events of its own, then the frame's key event.
    OnFrameStep(_STEP_MOUSE_POLL_);
    if (_pMouse != nullptr)
    {
        if (_pMouse->Update())
            _InputEvents.AddTail(CInputEvent(_pMouse, 1, 1));
        if (_pMouse->HadInput())
            _InputEvents.AddTail(CInputEvent(_pMouse, 2, 1));
    }
    _InputEvents.AddTail(CInputEvent(CKey(0, 0)));
    if (_pKeyboard != nullptr)
        _pKeyboard->Update();

    // Tab opens and closes the chat, once the game has started.
    HandleChatKey();

    // The GUI first: what a window takes leaves the queue.
    OnFrameStep(_STEP_GUI_);
    if (_pGuiManager != nullptr)
        _pGuiManager->Update(_pMouse, _pKeyboard, _InputEvents);
    if (_pProvincePanel != nullptr && _pProvincePanel->IsShown())
        _pProvincePanel->Update(fNow);
    if (_pSettingsMenu != nullptr && _pSettingsMenu->IsOpen())
        _pSettingsMenu->UpdateMenu();
    // The tutorial after the GUI, so a page's button ends it in the frame of the click; its
    // end hands over to the main menu at once.
    UpdateTutorial();
    if (_bHandedOver)
        return;

    // The map has no input step of its own: what the GUI left is handled with the queue below.
    OnFrameStep(_STEP_MAP_INPUT_);

    // The clock after the GUI; a pause is not made up afterwards.
    OnFrameStep(_STEP_GAME_CLOCK_);
    const float fClock = _pGameClock != nullptr ? static_cast<float>(_pGameClock->Now()) : 0.0f;
    if (!_bPaused)
        state.AdvanceClock(fClock - _fLastClockTime);
    _fLastClockTime = fClock;
    state.RunAIQueue();

    OnFrameStep(_STEP_DESELECTION_);
    for (CSelectable* pObject : _PendingDeselection)
        if (pObject->IsSelected())
            RemoveFromSelection(pObject);
    _PendingDeselection.Clear();
    RebuildVisibleTab();
    // With the domestic panel shut, the multi-unit panel's buttons.
    if (!_bDomesticPanelShown)
        UpdateMultiUnitButtons();

    ReportDiscoveredProvinces();

    OnFrameStep(_STEP_PAUSE_DISPLAY_);
    UpdatePauseDisplay();

    OnFrameStep(_STEP_INPUT_EVENTS_);
    HandleQueuedInput();
    _iMarkedProvince = -1;

    OnFrameStep(_STEP_CURSOR_);
    UpdateCursor();
    if (g_pGraphicalMap != nullptr)
        g_pGraphicalMap->SetHighlightedProvince(_iMarkedProvince);

    OnFrameStep(_STEP_CAMERA_);
    // The camera stays still behind the ledger.
    if (_pCamera != nullptr && _pKeyboard != nullptr && _pMouse != nullptr && g_pGraphicalMap != nullptr
        && _pLedger == nullptr)
    {
        std::vector<CInputEvent> aEvents;
        for (const CInputEvent& event : _InputEvents)
            aEvents.push_back(event);
        _pCamera->Update(*_pKeyboard, *_pMouse, g_pGraphicalMap->GetMapWidth(), aEvents, fElapsed);
    }

    // Events never outlive their frame.
    OnFrameStep(_STEP_DRAWING_);
    UpdateTooltip();
    RefreshTopBar();
    if (_pAlertManager != nullptr)
        _pAlertManager->Update();
    if (_pMapView != nullptr && _pCamera != nullptr)
    {
        _pMapView->SetCamera(*_pCamera);
        // The view's camera stays on: the interface and the scene are picked through it.
        _pMapView->GetCamera()->Show();
    }
    _InputEvents.Clear();
    UpdateChat();
    if (_bAmbienceStarted)
        _pTerrainAmbience->Update(_pGraphics, _pCamera.get(), _pMapView);
    Render();

    _bMessageLogToggledThisFrame = false;
    TrimMessageLog();

    OnFrameStep(_STEP_MUSIC_);
    UpdateMusic();

    // A player without provinces has lost.
    OnFrameStep(_STEP_LOST_GAME_);
    const CCountryTag player = GetPlayerTag();
    const CCountry* pPlayer =
        player.NamesCountry() && player.GetIndex() < state.GetCountryCount() ? state.GetCountry(player.GetIndex()) : nullptr;
    if (pPlayer != nullptr && pPlayer->GetOwnedProvinces().empty())
        _bResignRequested = true;

    // The hand-over is decided last; the switch itself follows the frame.
    OnFrameStep(_STEP_HAND_OVER_);
    if (_bResignRequested)
    {
        GetMusicPlayer()->Stop();
        HandOverToEndOfGame();
    }
    else if (_bQuitRequested)
    {
        GetMusicPlayer()->Stop();
        if (_pApplication != nullptr)
            _pApplication->Quit();
    }
    UpdateSideWindowButtons();
    CloseProvincePanelWithoutProvince();
    UpdateLedgerClose();
}

void CQevIdler::ReportDiscoveredProvinces()
{
    if (_DiscoveredProvinces.empty())
        return;
    CList<CSelectable*> provinces;
    for (CProvince* pProvince : _DiscoveredProvinces)
        provinces.AddTail(pProvince);
    const CCountryTag player = GetPlayerTag();
    CMessageTypeDatabase* pTypes = GetMessageTypeDatabase();
    if (pTypes != nullptr)
    {
        CList<CMessageValue> values;
        values.AddTail(CMessageValue::Plain("PROV", FormatSelectableList(provinces)));
        values.AddTail(CMessageValue::Plain("COUNTRY", player.GetName()));
        pTypes->Dispatch(CMessage(pTypes->Find("DISCOVERY_SPREAD"), values, player, _DiscoveredProvinces.front(),
                                  CCountryTag(), CString(), CId()),
                         pTypes, &CMessageTypeDatabase::JumpToMessage);
    }
    _DiscoveredProvinces.clear();
}

void CQevIdler::UpdateSideWindowButtons()
{
    const CGameState& state = GetGameState();
    const CCountry* pPlayer = PeekCountry(state.GetPlayerTag());
    const CReligion* pReligion = pPlayer != nullptr ? pPlayer->GetReligion() : nullptr;
    if (CEngineButton* pVatican = FindButton(_pMenuBar, "vatican_button"))
    {
        if (pReligion != nullptr && pReligion->HasPapacy())
            pVatican->Enable();
        else
            pVatican->Disable();
    }
    // The empire's window needs an emperor whose capital the player knows.
    const CProvince* pSeat = nullptr;
    if (const CCountry* pEmperor = PeekCountry(state.GetEmpire().GetEmperor()))
        pSeat = CProvince::FindProvince(pEmperor->GetCapitalId());
    if (CEngineButton* pEmpire = FindButton(_pMenuBar, "hre_button"))
    {
        if (pSeat != nullptr && pPlayer != nullptr && pSeat->IsDiscoveredBy(pPlayer->GetTag()))
            pEmpire->Enable();
        else
            pEmpire->Disable();
    }
}

void CQevIdler::UpdatePauseDisplay()
{
    if (!_bPaused)
    {
        if (_pPauseText != nullptr)
            _pPauseText->Hide();
        if (_pPauseText2 != nullptr)
            _pPauseText2->Hide();
        if (_pPauseBackground != nullptr)
            _pPauseBackground->Hide();
        return;
    }
    if (_pPauseBackground != nullptr)
        _pPauseBackground->Show();
    UpdatePauseCountdownText();
    if (_pPauseText != nullptr)
        _pPauseText->Show();
}

void CQevIdler::UpdateMusic()
{
    CMusicPlayerBase* pPlayer = GetMusicPlayer();
    // The first in-game frame of the program run stops what the front end played.
    if (GetLastMusicTrack() == -1)
    {
        pPlayer->Stop();
        SetLastMusicTrack(-2);
    }
    const bool bDeviceOk = _pGraphics == nullptr || _pGraphics->IsDeviceOk();
    if (!((bDeviceOk && !pPlayer->IsPlaying()) || pPlayer->HasFinished()))
        return;
    const std::int64_t iSeconds = _pGameClock != nullptr ? static_cast<std::int64_t>(_pGameClock->Now()) : 0;
    const int iTrack = ChooseMusicTrack(iSeconds, GetLastMusicTrack());
    SetLastMusicTrack(iTrack);
    // Run after Play: only it makes the player report playing, else every frame starts anew.
    if (bDeviceOk && pPlayer->Play(MUSIC_TRACKS[iTrack]))
        pPlayer->Run();
}

void CQevIdler::Render()
{
    if (_pMapView != nullptr)
        _pMapView->UpdateViewFrustum();
    _Scene.UpdateTransforms();
    if (_pGraphics == nullptr)
        return;
    CGraphicalMap* pMap = _pCamera != nullptr && _pMapView != nullptr ? g_pGraphicalMap : nullptr;
    // The map's per-frame pass while the device is usable; a loss is handled once.
    if (_pGraphics->IsDeviceOk())
    {
        if (pMap != nullptr)
            pMap->Update(*_pCamera, *_pMapView);
    }
    else
    {
        if (_bDeviceWasOk)
        {
            GetMusicPlayer()->TogglePause();
            if (CSoundSystem* pSound = GetSoundSystem())
                pSound->SetEnabled(false);
            // The map stands still until the device is back; the zoom request keeps the wheel out.
            if (_pCamera != nullptr)
            {
                _bSavedCameraFlag = _pCamera->IsScrollLocked();
                _pCamera->SetScrollLock(true);
                _pCamera->RequestZoom(1.0f);
            }
        }
        _bDeviceWasOk = false;
    }
    // Drawn only when the device may go on.
    if (_pGraphics->CheckDevice())
    {
        if (pMap != nullptr)
            pMap->RenderShadowMap(*_pCamera, *_pMapView);
        _pGraphics->BeginFrame(false);
        _pGraphics->Clear();
        if (pMap != nullptr)
        {
            pMap->Render(*_pCamera, *_pMapView);
            // The scene and the interface lie over the map, whatever depth it left.
            _pGraphics->ClearDepth();
        }
        if (IsDragSelecting())
            DrawDragBox();
        if (_pMapView != nullptr)
            _pGraphics->Render(_pMapView, &_Scene, false);
        _pGraphics->RenderScreen(false);
        _pGraphics->RenderOverlay(false);
        _pGraphics->EndFrame();
        _pGraphics->Present();
        // A device back without a reset reports none: drawn again, it is back all the same.
        if (!_bDeviceWasOk)
            OnDeviceBack();
    }
    // Timed objects end on time also in frames that were not drawn.
    _pGraphics->UpdateTimedObjects();
}

void CQevIdler::OnDeviceBack()
{
    if (_pMouse != nullptr)
        _pMouse->SetCursor(_pMouse->GetCursor());
    if (_pCamera != nullptr)
    {
        _pCamera->SetScrollLock(_bSavedCameraFlag);
        _pCamera->RequestZoom(-1.0f);
    }
    // The loss switched the effects off and silenced the loops; a reset without a loss (the
    // console's display change) left them as they were.
    if (!_bDeviceWasOk)
    {
        if (CSoundSystem* pSound = GetSoundSystem())
            pSound->SetEnabled(true);
        if (_bAmbienceStarted)
            _pTerrainAmbience->Start();
    }
    _bDeviceWasOk = true;
}
