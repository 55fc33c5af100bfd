/*
 * Runs the menu screen over a live map, from the building of its windows and panels to the
 * hand-over to the game. Init makes the view, the menu window and one view object per panel;
 * Update then drives each frame, and Exit takes it all down again. ShowPanel moves between panels
 * through _iCurrentPanel, and only the current one is updated and told of map clicks. Slow or
 * far-reaching steps are not taken where they are asked for: map changes, a launch, the editor and
 * quitting leave flags that a later point in Update acts on. Input gathers in _Events, passes the
 * GUI first, then the camera and the map, and is cleared before drawing.
 */
#include "frontend/frontend.h"

#include <algorithm>
#include <cstdlib>

#include "country/country.h"
#include "database/bookmark.h"
#include "database/countrydatabase.h"
#include "database/gamelogchannel.h"
#include "emptyscreen.h"
#include "foundation/hostpath.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/textrequest.h"
#include "frontend/connectionview.h"
#include "frontend/creditsview.h"
#include "frontend/frontendsettings.h"
#include "frontend/frontendview.h"
#include "frontend/gamesetup.h"
#include "frontend/metaserver.h"
#include "frontend/tutorialmenu.h"
#include "gamestate/gamestate.h"
#include "gamestate/messagetypedatabase.h"
#include "gui/dialogwindow.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/qevguimanager.h"
#include "gui/textbox.h"
#include "ingame/newgamestart.h"
#include "ingame/nudgeidler.h"
#include "ingame/qevidler.h"
#include "map/provincetemplate.h"
#include "maprender/graphicalmap.h"
#include "maprender/mapcamera.h"
#include "maprender/provincegfx.h"
#include "province/province.h"
#include "qevapplication.h"
#include "qevsubsystems.h"
#include "render/graphics.h"
#include "render/objecttype.h"
#include "render/rect16.h"
#include "render/renderdevice.h"
#include "render/renderview.h"
#include "session/session.h"
#include "shell/clock.h"
#include "shell/keyboard.h"
#include "shell/mouse.h"
#include "shell/musicplayerbase.h"
#include "shell/qevsettings.h"
#include "shell/soundsystem.h"
#include "shell/systemfactory.h"

const char* const CFrontEnd::MUSIC_FILE = "music\\davadirezoze_maintheme.mp3";

namespace
{
    CString Localised(const char* pKey)
    {
        return CTextRequest(__FILE__, __LINE__).GetText(pKey).GetString(GetQevSettings().GetLanguage());
    }

    // The map refresh flags of every province.
    constexpr std::uint32_t CHANGE_ALL = 0x1F;
    // The front end's and the game set-up's view of the map.
    constexpr std::uint32_t FRONT_END_LAYERS = 0xFF9A;
    constexpr std::int32_t FRONT_END_COLORING = 2;

    // The program's name and its version code.
    CString VersionText(CQevApplication* pApplication)
    {
        // Without an application the text is empty, so the label then holds the mod part alone, if
        // there is one.
        if (pApplication == nullptr)
            return CString();
        CStringHolder& version = pApplication->GetVersion();
        const CString sCode = version.BuildLetterCode();
        return version.GetName().IsEmpty() ? CString("QEV 1453") + sCode : sCode;
    }

    // Quit disables these together, so that none of these choices can be made while the program
    // closes. A name the panel does not have is skipped.
    const char* const QUIT_BUTTONS[] = {"exit_button",    "settings_button", "single_player_button",
                                        "multi_player_button", "credits_button", "tutorial_button"};
}

CFrontEnd::CFrontEnd(CGraphics* pGraphics, CGuiManager* pGuiManager, CQevApplication* pApplication)
    : _pGraphics(pGraphics),
      _pGuiManager(pGuiManager),
      _pApplication(pApplication),
      _QuitDelegate(this, &CFrontEnd::Quit),
      _NoticeDelegate(this, &CFrontEnd::OnNoticeClosed)
{
    if (_pGraphics != nullptr)
    {
        // Without graphics there is no camera at all, which is why the other methods test _pCamera
        // before they use it.
        _pCamera = std::make_unique<CMapCamera>(*_pGraphics);
        _pCamera->SetPosition(CMapCamera::SPosition{1000.0f, 600.0f});
        _pCamera->SetHeight(187.0f);
        // The backdrop stands still; the game set-up frees it.
        _pCamera->SetScrollLock(true);
    }
}

// The map is global and outlives this screen, so it must not keep pointers into it. Each pointer
// is cleared only if it is still this screen's own, since another screen may have set its camera
// or view by now. Exit clears the view but not the camera; that is left to this destructor, whose
// body runs before the member is destroyed.
CFrontEnd::~CFrontEnd()
{
    if (g_pGraphicalMap != nullptr)
    {
        if (_pCamera && g_pGraphicalMap->GetCamera() == _pCamera.get())
            g_pGraphicalMap->SetCamera(nullptr);
        if (_pView != nullptr && g_pGraphicalMap->GetView() == _pView)
            g_pGraphicalMap->SetView(nullptr);
    }
    // A front end deleted while pending (never entered) is still the game state's screen.
    CGameState* pState = PeekGameState();
    if (pState != nullptr && pState->GetScreen() == this)
        pState->SetScreen(nullptr);
}

void CFrontEnd::Attach(CMouse* pMouse, CKeyboard* pKeyboard)
{
    _pMouse = pMouse;
    _pKeyboard = pKeyboard;
}

// Only queues the event. It is dealt with in the next Update, ahead of the mouse and key events
// that Update adds itself.
void CFrontEnd::HandleInput(CInputEvent& event) { _Events.AddTail(event); }

CSession* CFrontEnd::GetSession() { return _pApplication != nullptr ? _pApplication->GetSession() : nullptr; }

void CFrontEnd::ResetPersons()
{
    if (_pApplication != nullptr)
        _pApplication->DeleteRuntimeIdObjects();
}

void CFrontEnd::CenterOnProvince(CProvince* pProvince)
{
    if (pProvince == nullptr || pProvince->GetTemplate() == nullptr || !_pCamera)
        return;
    const CIntPoint& centre = pProvince->GetTemplate()->GetCentre();
    // The camera aims 20 map units off the province's centre in the second coordinate: a centre of
    // (500, 300) gives (500, 280).
    _pCamera->CentreOn(CMapCamera::SPosition{static_cast<float>(centre.x), static_cast<float>(centre.y) - 20.0f});
}

// Gathers changes for one RefreshMap call in the next Update instead of redrawing at once. Flags
// are or-ed together, so 0x01 and 0x10 leave 0x11, while ids are listed in order with repeats
// kept; a null province goes in as -1. A call with no flags adds its id but triggers nothing until
// some later call brings a flag.
void CFrontEnd::NotifyChange(std::uint32_t iFlags, CProvince* pProvince)
{
    _nChangeMask |= iFlags;
    _aiChanged.push_back(pProvince != nullptr ? pProvince->GetId() : -1);
}

void CFrontEnd::StartGame() { _bStartRequested = true; }

void CFrontEnd::SelectBookmark(const CBookmark& bookmark)
{
    CFrontEndView* pSetup = GetView(_PANEL_GAME_SETUP_);
    if (pSetup == nullptr)
        return;
    // The cursor changes only when another bookmark is picked, and before the view starts its
    // work. The view is told in either case, even if the same bookmark is picked again.
    if (_pMouse != nullptr && pSetup->GetSelectedBookmark() != bookmark.GetName())
        _pMouse->SetCursor(1);
    pSetup->OnBookmarkSelected(bookmark);
}

void CFrontEnd::ClearBookmark()
{
    if (CFrontEndView* pSetup = GetView(_PANEL_GAME_SETUP_))
        pSetup->OnBookmarkCleared();
}

// The set-up view takes the data while it exists. Before Init and after Exit there are no views,
// and the base class handles the load.
void CFrontEnd::LoadGame(CByteBuffer* pGame)
{
    if (CFrontEndView* pSetup = GetView(_PANEL_GAME_SETUP_))
        pSetup->OnGameDataReceived(pGame);
    else
        CGameIdler::LoadGame(pGame);
}

void CFrontEnd::LoadGameStart()
{
    if (CFrontEndView* pSetup = GetView(_PANEL_GAME_SETUP_))
        pSetup->OnLoadGameStart();
}

// The global map comes first; the base class is asked only while there is none, so that a
// reference can be returned either way.
CGraphicalMapBase& CFrontEnd::GetGraphicalMap()
{
    if (g_pGraphicalMap != nullptr)
        return *g_pGraphicalMap;
    return CGameIdler::GetGraphicalMap();
}

// Gives null for a number out of range as well as for a panel that has no view, so callers need
// one test only. All slots are empty again after Exit.
CFrontEndView* CFrontEnd::GetView(int iPanel) const
{
    return iPanel >= 0 && iPanel < _PANEL_COUNT_ ? _apViews[static_cast<std::size_t>(iPanel)].get() : nullptr;
}

// Takes ownership and destroys the view that was there. The new view is neither entered nor shown,
// even when it replaces the current panel; with a number out of range it is destroyed on return.
void CFrontEnd::ReplaceView(int iPanel, std::unique_ptr<CFrontEndView> pView)
{
    if (iPanel >= 0 && iPanel < _PANEL_COUNT_)
        _apViews[static_cast<std::size_t>(iPanel)] = std::move(pView);
}

// A panel missing from the menu window is logged by name. When the menu window itself is missing
// nothing is logged here, since Init has already reported that once. The result may be null in
// both cases and goes to the views as it is.
CWindow* CFrontEnd::FindPanelWindow(const char* pName) const
{
    CWindow* pWindow = _pMenuWindow != nullptr ? _pMenuWindow->FindWindow(pName) : nullptr;
    if (pWindow == nullptr && _pMenuWindow != nullptr)
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "country_selection_panel has no window " << pName << std::endl;
    return pWindow;
}

void CFrontEnd::Init()
{
    CGameState& state = GetGameState();

    // What the construction would do to the game state waits until the screen is current:
    // a front end that stays pending (a headless run) leaves the game untouched.
    state.UpdateCountryStatistics();
    state.SetScreen(this);
    if (CMessageTypeDatabase* pMessages = GetMessageTypeDatabase())
        pMessages->Disable();

    state.ClearPlayers();
    if (_pApplication != nullptr)
        _pApplication->GetSubsystems().ShowLoadingScreen(Localised("LOAD_GFX"), false);
    // 3: the game's types go, the front end's come.
    if (_pGraphics != nullptr)
    {
        // The in-game types are unloaded before the front end's are loaded, so the two sets need
        // not be held together.
        _pGraphics->UnloadTypes(CObjectType::_LOAD_INGAME_);
        _pGraphics->LoadTypes(CObjectType::_LOAD_FRONTEND_);
    }

    // 4: the map's view over the whole back buffer.
    if (_pView == nullptr)
    {
        // This size serves when there is no device to ask. It gives an aspect of 1024 / 768, about
        // 1.33.
        std::uint32_t iWidth = 1024;
        std::uint32_t iHeight = 768;
        if (_pGraphics != nullptr && _pGraphics->GetDevice() != nullptr)
            _pGraphics->GetDevice()->GetBackBufferSize(iWidth, iHeight);
        const float fAspect = static_cast<float>(iWidth) / static_cast<float>(iHeight);
        if (_pGraphics != nullptr)
            _pView = _pGraphics->CreateRenderView(
                CRect16(CPoint16(0, 0), CPoint16(static_cast<std::int16_t>(iWidth), static_cast<std::int16_t>(iHeight))),
                CVector3(0, 0, -10), CVector3(0, 0, 0), CVector3(0, 1, 0), false, 0.785f, fAspect, 8.0f, 250.0f, true);
        else
        {
            // Without graphics the screen owns its view; otherwise the graphics object made it.
            // Exit compares _pView with _pOwnedView to tell which way the view has to be released.
            _pOwnedView = std::make_unique<CRenderView>(iWidth, iHeight);
            _pView = _pOwnedView.get();
        }
        _pView->SetViewport(0, 0, iWidth, iHeight, 0.0f, 1.0f);
        _pView->AppendObjectPointer(&_Scene);
        if (_pCamera)
            _pView->SetCamera(*_pCamera);
        _pView->GetCamera()->Show();
        _pView->UpdateViewFrustum();
    }

    // 5, 6: the graphical map, made on the first entry only.
    if (_pApplication != nullptr && !_pApplication->HasGraphicalMap())
        _pApplication->InitGraphicalMap();
    if (g_pGraphicalMap != nullptr)
    {
        // Needed on every entry, since Exit takes the view away from the map while the map itself
        // stays.
        g_pGraphicalMap->SetView(_pView);
        g_pGraphicalMap->UpdateProvinceMapObjects(0);
    }

    _pFrameClock.reset(GetSystemFactory()->CreateClock());
    _pFrameClock->Start();
    // Zero stands for no frame yet, and Update then reports no elapsed time. Without the reset a
    // second entry would measure from the last visit's clock.
    _fLastFrameTime = 0.0f;

    // 9 to 11: the menu window with the version label.
    if (_pGuiManager != nullptr && _pGuiManager->FindType("country_selection_panel") != nullptr)
        _pMenuWindow = _pGuiManager->CreateWindow("country_selection_panel", &_Scene);
    if (_pMenuWindow == nullptr)
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "No window type country_selection_panel" << std::endl;
    if (_pMenuWindow != nullptr)
    {
        if (CTextBox* pLabel = _pMenuWindow->FindTextBox("version_label"))
        {
            CString sVersion = VersionText(_pApplication);
            const CString& sMod = GetQevSettings().GetModName();
            if (!sMod.IsEmpty())
                sVersion = sVersion + "    Mod: " + Localised(sMod.CStr());
            pLabel->SetText(sVersion);
        }
        _pMenuWindow->Show();
        // The panels are child windows of this one. They are hidden after the parent is shown, and
        // each view brings up its own when its panel is opened.
        _pMenuWindow->HideChildWindows();
    }

    // The tooltip box, hidden until something under the pointer explains itself.
    if (_pGuiManager != nullptr && _pGuiManager->FindType("ToolTip") != nullptr)
        _pTooltip = _pGuiManager->CreateTextBox("ToolTip");
    if (_pTooltip != nullptr)
    {
        _pTooltip->HideText();
        _pTooltip->Hide();
    }
    _TooltipDisplay.Reset();

    // 12: the views in their order; only the main menu is shown.
    auto make = [this](int iPanel, CFrontEndView* pView) { _apViews[static_cast<std::size_t>(iPanel)].reset(pView); };
    // Each view is hidden straight after it is made, before any Enter, so a view's Hide has to
    // cope with windows it has not opened yet, as the credits view does with its null check.
    make(_PANEL_GAME_SETUP_, new CGameSetup(this, FindPanelWindow("lobby")));
    GetView(_PANEL_GAME_SETUP_)->Hide();
    make(_PANEL_CONNECTION_, new CMultiplayerConnectionView(this, FindPanelWindow("multiplayer_menu"),
                                                            FindPanelWindow("multiplayer_connect_menu")));
    GetView(_PANEL_CONNECTION_)->Hide();
    make(_PANEL_MAIN_MENU_, new CMainMenuView(this, FindPanelWindow("mainmenu_panel")));
    // The main menu is the one panel that comes up here by Show alone, without Enter.
    GetView(_PANEL_MAIN_MENU_)->Show();
    make(_PANEL_SETTINGS_, new CFrontEndSettingsMenu(this));
    GetView(_PANEL_SETTINGS_)->Hide();
    make(_PANEL_LOBBY_LOGIN_, new CMetaserverLoginWindow(this));
    GetView(_PANEL_LOBBY_LOGIN_)->Hide();
    make(_PANEL_CREDITS_, new CCreditsView(this, _pGuiManager, _pGraphics, &_Scene));
    GetView(_PANEL_CREDITS_)->Hide();
    make(_PANEL_TUTORIALS_, new CTutorialMenuView(this, FindPanelWindow("tutorial_panel")));
    GetView(_PANEL_TUTORIALS_)->Hide();
    _iCurrentPanel = _PANEL_MAIN_MENU_;

    // The quit listener points into this object. Exit must remove it before the menu window is
    // closed.
    if (CWindow* pMain = _pMenuWindow != nullptr ? _pMenuWindow->FindWindow("mainmenu_panel") : nullptr)
        if (CEngineButton* pExit = pMain->FindButton("exit_button"))
            pExit->AddListener(&_QuitDelegate);
    // The lock set in the constructor still holds here, so the map stands still behind the menu
    // until ShowPanel opens the set-up.
    if (g_pGraphicalMap != nullptr)
        g_pGraphicalMap->SetCamera(_pCamera.get());

    // 15, 16: the tune, when there is one; the front end runs silent without it.
    if (_pGraphics != nullptr && _pGraphics->IsDeviceOk())
    {
        if (!CHostPath::Exists(CHostPath::ForReading(MUSIC_FILE)))
        {
            // Remembered so that UpdateMusic returns at once instead of trying the absent file
            // every frame. The file is looked for only with a working device.
            _bMusicMissing = true;
            CLogStream(__FILE__, __LINE__, _LOG_SYSTEM_COARSE_)
                << "Warning: no front-end music " << MUSIC_FILE << "; the menu runs silent." << std::endl;
        }
        else
        {
            GetMusicPlayer()->Stop();
            // Run follows only when Play succeeds; a tune that cannot be played leaves the player
            // stopped, and UpdateMusic tries again in later frames.
            if (GetMusicPlayer()->Play(MUSIC_FILE))
                GetMusicPlayer()->Run();
        }
    }
    if (_pMouse != nullptr)
        _pMouse->SetCursor(0);

    if (CSystemFactory* pFactory = GetSystemFactory())
        CLogStream(__FILE__, __LINE__, _LOG_TIMING_)
            << "\n\n\nTotal loadtime was " << static_cast<float>(pFactory->GetTime())
            << " seconds.\n\n\n" << std::endl;

    // 18: the political map of the set-up; the test seam QEV_MAP_VIEW may name another.
    CMapRenderingOptions& options = GetQevSettings().GetMapRenderingOptions();
    // The options must be set before the owner colours are updated and the colour layer is rebuilt
    // further down, or the first picture would still have the old mode.
    options.SetLayerMask(FRONT_END_LAYERS);
    options.SetMapMode(FRONT_END_COLORING);
    if (const char* pText = std::getenv("QEV_MAP_VIEW"))
    {
        CQevEmptyScreen::SMapView view;
        // The options and the camera are changed only after the whole text has been parsed. A text
        // that does not fit is logged and leaves the front end's own mode, layers and camera as
        // they are.
        if (CQevEmptyScreen::ParseMapView(pText, view))
        {
            options.SetMapMode(view._iColoring);
            options.SetLayerMask(view._iLayerMask);
            if (_pCamera)
            {
                _pCamera->SetPosition(CMapCamera::SPosition{view._fX, view._fZ});
                _pCamera->SetHeight(view._fHeight);
            }
        }
        else
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "QEV_MAP_VIEW is not <colouring>,<mask>,<x>,<z>,<height>: "
                                                        << pText << std::endl;
    }
    if (g_pGraphicalMap != nullptr)
    {
        g_pGraphicalMap->UpdateOwnerColors();
        g_pGraphicalMap->RebuildColorLayer();
    }

    // 19, 20: back from a tutorial, the tutorial menu is current.
    state.SetNotifyScreen(false);
    // Leaves one entry, -1, with all five flags set, so the first Update refreshes the map before
    // it draws.
    NotifyChange(CHANGE_ALL, nullptr);
    // Read before the tutorial number is reset on the next line, as the answer is still needed
    // below.
    const bool bTutorial = state.IsTutorial();
    state.SetTutorialNumber(0);
    if (bTutorial)
    {
        // The same steps as ShowPanel, in the same order: the old panel is hidden, the number
        // changed, then the new one entered and shown.
        GetView(_iCurrentPanel)->Hide();
        _iCurrentPanel = _PANEL_TUTORIALS_;
        GetView(_iCurrentPanel)->Enter();
        GetView(_iCurrentPanel)->Show();
    }

    if (g_pGraphicalMap != nullptr)
        g_pGraphicalMap->SetHighlightedProvince(-1);
}

// The order matters. The map lets go of the view before the view is released, and the panel views
// go before the menu window they have their windows from. The GUI manager runs once more near the
// end, after everything has been closed, so that the closed windows are gone while the scene still
// exists.
void CFrontEnd::Exit()
{
    if (g_pGraphicalMap != nullptr && _pView != nullptr && g_pGraphicalMap->GetView() == _pView)
        g_pGraphicalMap->SetView(nullptr);
    // Only a view made by the graphics object is handed back to it. The screen's own view is freed
    // by the reset below, after _pView has been cleared so that it cannot dangle.
    if (_pGraphics != nullptr && _pView != nullptr && _pView != _pOwnedView.get())
        _pGraphics->DropListedObject(_pView);
    _pView = nullptr;
    _pOwnedView.reset();

    if (CWindow* pMain = _pMenuWindow != nullptr ? _pMenuWindow->FindWindow("mainmenu_panel") : nullptr)
        if (CEngineButton* pExit = pMain->FindButton("exit_button"))
            pExit->RemoveListener(&_QuitDelegate);
    // Destroying a view lets it close what it opened; the credits view closes its boxes and window
    // this way. That has to come before the GUI manager's last Update.
    for (std::unique_ptr<CFrontEndView>& pView : _apViews)
        pView.reset();
    CloseNotices();
    if (_pTooltip != nullptr)
    {
        _pTooltip->HideText();
        _pTooltip->Close();
        _pTooltip = nullptr;
    }
    if (_pMenuWindow != nullptr)
    {
        _pMenuWindow->Hide();
        _pMenuWindow->Close();
        _pMenuWindow = nullptr;
    }
    // The closed windows live in this screen's scene: deleted now, while the scene is there.
    if (_pGuiManager != nullptr)
    {
        // An empty list, so that events still queued in _Events reach no window on this last pass.
        CList<CInputEvent> none;
        _pGuiManager->Update(_pMouse, _pKeyboard, none);
    }
    _Events.Clear();
    CGameState& state = GetGameState();
    // Left alone if another screen has already put itself there.
    if (state.GetScreen() == this)
        state.SetScreen(nullptr);
}

// Hides the current panel, then enters and shows the next. A number without a view changes
// nothing, so the current panel stays up. Asking for the current panel again hides it and enters
// it anew, which for the credits means starting from the first line.
void CFrontEnd::ShowPanel(int iPanel)
{
    CFrontEndView* pNext = GetView(iPanel);
    if (pNext == nullptr)
        return;
    // The set-up lets the player move the map. Leaving it for another panel does not lock the map
    // again here; ShowInterface does that.
    if (iPanel == _PANEL_GAME_SETUP_ && _pCamera)
        _pCamera->SetScrollLock(false);
    if (CFrontEndView* pCurrent = GetView(_iCurrentPanel))
        pCurrent->Hide();
    // Set before Enter, so that anything Enter calls back already sees the new panel as the
    // current one.
    _iCurrentPanel = iPanel;
    pNext->Enter();
    pNext->Show();
}

// Runs a view's Prepare without switching to it. The QEV_SETUP path in Update calls this just
// before ShowPanel.
void CFrontEnd::PreparePanel(int iPanel)
{
    if (CFrontEndView* pView = GetView(iPanel))
        pView->Prepare();
}

void CFrontEnd::Quit()
{
    if (CWindow* pMain = _pMenuWindow != nullptr ? _pMenuWindow->FindWindow("mainmenu_panel") : nullptr)
        for (const char* pName : QUIT_BUTTONS)
            if (CEngineButton* pButton = pMain->FindButton(pName))
                pButton->Disable();
    GetMusicPlayer()->Stop();
    // Besides asking for the end, this flag stops UpdateMusic from finding the player stopped and
    // starting the tune again. Update also repeats the request to the application each frame while
    // it is set.
    _bQuitRequested = true;
    if (_pMouse != nullptr)
        _pMouse->SetCursor(1);
    if (_pApplication != nullptr)
        _pApplication->Quit();
}

void CFrontEnd::HideInterface()
{
    if (_pMenuWindow != nullptr)
        _pMenuWindow->Hide();
}

void CFrontEnd::ShowInterface()
{
    if (_pMenuWindow != nullptr)
    {
        _pMenuWindow->Show();
        _pMenuWindow->HideChildWindows();
    }
    if (_pCamera)
    {
        // Puts the backdrop back in place and locks it, undoing what ShowPanel allowed for the
        // set-up. The height is not changed.
        _pCamera->SetScrollLock(true);
        _pCamera->SetPosition(CMapCamera::SPosition{960.0f, 530.0f});
    }
}

// Opens an info dialog in this screen's scene. This needs a CQevGuiManager that knows the dialog
// type; otherwise title and text go to the log and onClosed is not called.
void CFrontEnd::ShowNotice(const CString& sTitle, const CString& sDescription, std::function<void()> onClosed)
{
    auto* pManager = dynamic_cast<CQevGuiManager*>(_pGuiManager);
    CDialogWindow* pNotice = pManager != nullptr && pManager->FindType("DefaultInfoDialog") != nullptr
                                 ? pManager->CreateDialogWindow("DefaultInfoDialog", &_Scene)
                                 : nullptr;
    if (pNotice == nullptr)
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << sTitle << ": " << sDescription << std::endl;
        return;
    }
    pNotice->SetTitle(sTitle);
    pNotice->SetDescription(sDescription);
    if (CEngineButton* pOk = pNotice->FindButton("AgreeButton"))
        pOk->AddListener(&_NoticeDelegate);
    pNotice->Show();
    pNotice->BringToFront();
    // Several notices can be open, but there is one callback slot for them all. A new callback
    // replaces the one before, while a notice without one leaves the stored callback in place.
    _apNotices.push_back(pNotice);
    if (onClosed)
        _NoticeClosed = std::move(onClosed);
}

void CFrontEnd::OnNoticeClosed()
{
    // The callback is taken out and the notices are closed before it runs, because it may call
    // ShowNotice itself. In the other order the new notice would be closed at once and its
    // callback wiped.
    std::function<void()> closed = std::move(_NoticeClosed);
    _NoticeClosed = {};
    CloseNotices();
    if (closed)
        closed();
}

// Closes every open notice, whichever one was clicked, and forgets the pointers. Exit uses it too,
// and there the stored callback is not run.
void CFrontEnd::CloseNotices()
{
    for (CDialogWindow* pNotice : _apNotices)
    {
        if (CEngineButton* pOk = pNotice->FindButton("AgreeButton"))
            pOk->RemoveListener(&_NoticeDelegate);
        pNotice->Hide();
        pNotice->Close();
    }
    _apNotices.clear();
}

void CFrontEnd::Update()
{
    CGameState& state = GetGameState();

    // 2: the position editor's button is never offered.
    if (CWindow* pMain = _pMenuWindow != nullptr ? _pMenuWindow->FindWindow("mainmenu_panel") : nullptr)
        if (CEngineButton* pNudge = pMain->FindButton("nudge_button"))
            pNudge->Hide();

    // 3: the first frame hands the camera no time.
    const float fNow = _pFrameClock ? static_cast<float>(_pFrameClock->Now()) : 0.0f;
    // With a first frame at 0.50 and a second at 0.52, the camera gets 0 and then 0.02. Without
    // the test the first step would be the whole 0.50.
    _fLastElapsed = _fLastFrameTime > 0.0f ? fNow - _fLastFrameTime : 0.0f;
    _fLastFrameTime = fNow;

    // 5: what the model changed, the map shows.
    if (_nChangeMask != 0)
    {
        if (_pMouse != nullptr)
            _pMouse->SetCursor(1);
        // Flags outside the lower five bits do not refresh the map: 0x20 & 0x1F is 0. The mask and
        // the list are emptied together afterwards, whether or not a refresh took place.
        if ((_nChangeMask & CHANGE_ALL) != 0 && g_pGraphicalMap != nullptr)
            g_pGraphicalMap->RefreshMap(3, _aiChanged);
        _nChangeMask = 0;
        _aiChanged.clear();
        if (_pMouse != nullptr)
            _pMouse->SetCursor(0);
    }

    if (_pApplication != nullptr)
        _pApplication->UpdateSession();

    // The start seam: a new game with that country at once, as the set-up's launch makes it.
    if (!_bSeamTried)
    {
        // Set before the variable is read, so the start is tried once per front end, even if it
        // fails. An empty value counts as not set.
        _bSeamTried = true;
        const char* pSeam = std::getenv("QEV_START_TAG");
        if (pSeam != nullptr && *pSeam != 0 && _pApplication != nullptr)
        {
            if (CNewGameStart::SetUpPlayer(*_pApplication, pSeam))
                RequestLaunch();
            // Makes this front end the state's screen again after the player set-up, whether that
            // succeeded or not; it has to run on until the launch takes over.
            state.SetScreen(this);
        }
    }

    // The set-up seam: single player opened as its button opens it, and the named country
    // clicked, so the set-up can be looked at without a pointer.
    if (!_bSetupSeamTried)
    {
        _bSetupSeamTried = true;
        const char* pSetup = std::getenv("QEV_SETUP");
        // A launch asked for by QEV_START_TAG just above takes precedence. An empty QEV_SETUP
        // still opens the panel, but then no country is clicked.
        if (pSetup != nullptr && _iCurrentPanel == _PANEL_MAIN_MENU_ && !_bLaunchRequested)
        {
            CFrontEndView::SetSetupMode(0);
            PreparePanel(_PANEL_GAME_SETUP_);
            ShowPanel(_PANEL_GAME_SETUP_);
            _SetupSeamTag = pSetup;
        }
    }
    else if (!_SetupSeamTag.IsEmpty() && _iCurrentPanel == _PANEL_GAME_SETUP_)
    {
        // A frame later: the player the set-up added is in the list by now.
        const CCountryTag tag = GetCountryDatabase() != nullptr ? GetCountryDatabase()->FindTag(_SetupSeamTag) : CCountryTag();
        // The index is checked against the country count before it is used, so an unknown tag ends
        // in the log line below and not in a bad lookup.
        const CCountry* pCountry = tag.NamesCountry() && tag.GetIndex() < state.GetCountryCount() ? state.GetCountry(tag.GetIndex()) : nullptr;
        if (CProvince* pCapital = pCountry != nullptr ? pCountry->GetCapitalProvince() : nullptr)
            GetView(_PANEL_GAME_SETUP_)->OnProvinceClicked(pCapital);
        else
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "QEV_SETUP: no country " << _SetupSeamTag << " with a capital" << std::endl;
        // Cleared in both cases, so the click is tried only once.
        _SetupSeamTag = CString();
    }

    // 7, 8: the GUI takes its events first.
    if (_pMouse != nullptr)
    {
        if (_pMouse->Update())
            _Events.AddTail(CInputEvent(_pMouse, 1, 1));
        if (_pMouse->HadInput())
            _Events.AddTail(CInputEvent(_pMouse, 2, 1));
    }
    // Added on every frame, so the GUI manager is never given an empty list.
    _Events.AddTail(CInputEvent(CKey(0, 0)));
    if (_pKeyboard != nullptr)
        _pKeyboard->Update();
    if (_pGuiManager != nullptr)
        _pGuiManager->Update(_pMouse, _pKeyboard, _Events);

    // Comes after the GUI, so a button pressed in this frame already counts. On an ordinary frame
    // this call is also what updates the current panel.
    LaunchGame();

    if (_pCamera && _pKeyboard != nullptr && _pMouse != nullptr && g_pGraphicalMap != nullptr)
    {
        // The camera takes a vector, so the list is copied. The copy is made after the GUI has run
        // and carries the marks of the events it has handled.
        std::vector<CInputEvent> aEvents;
        for (const CInputEvent& event : _Events)
            aEvents.push_back(event);
        _pCamera->Update(*_pKeyboard, *_pMouse, g_pGraphicalMap->GetMapWidth(), aEvents, _fLastElapsed);
    }
    if (_pView != nullptr && _pCamera)
    {
        // Handed over again each frame, after the camera has moved, so that picking and drawing
        // below use the same position.
        _pView->SetCamera(*_pCamera);
        _pView->GetCamera()->Show();
    }
    // Must run before the list is cleared, and after the GUI, whose handled marks keep a click on
    // a window from also hitting the map.
    HandleMapClicks();
    UpdateTooltip();

    // 13, 14: nothing is drawn once the launch is on.
    _Events.Clear();
    if (!_bLaunchRequested)
        Render();

    UpdateMusic();
    if (_bQuitRequested && _pApplication != nullptr)
        _pApplication->Quit();
}

void CFrontEnd::HandleMapClicks()
{
    CFrontEndView* pView = GetView(_iCurrentPanel);
    if (pView == nullptr || _bLaunchRequested)
        return;
    for (const CInputEvent& event : _Events)
    {
        // Only a press of the left button that no window has taken goes on to the map.
        if (event.GetKind() != CInputEvent::_KIND_DEVICE_ || event.IsHandled()
            || event.GetCode() != CInputEvent::_CODE_BUTTON_PRESSED_ || event.GetValue() != CInputEvent::_BUTTON_LEFT_)
            continue;
        if (g_pGraphicalMap == nullptr || _pView == nullptr)
            continue;
        bool bOverSea = false;
        if (_pMouse == nullptr)
            continue;
        // The pointer's place is read now and not taken from the event, so several clicks within
        // one frame all pick the same spot.
        const CIntPair at = _pMouse->GetPosition();
        CProvinceGfx* pRecord = g_pGraphicalMap->PickProvince(
            CVector2(static_cast<float>(at.x), static_cast<float>(at.y)), _pView, bOverSea);
        CProvince* pProvince = pRecord != nullptr ? CProvince::FindProvince(pRecord->GetProvinceId()) : nullptr;
        if (pProvince == nullptr)
            continue;
        const CCountryTag& owner = pProvince->GetOwnerTag();
        // Reached only when the owner tag has an index other than 0 and a text other than XXX; for
        // other provinces the view hears nothing.
        if (owner.GetIndex() != 0 && owner.GetText() != "XXX")
            pView->OnProvinceClicked(pProvince);
    }
}

// Decides what the frame does, in order of precedence: a requested launch, then the editor, and
// otherwise the current panel's Update. On a launch or a switch to the editor the panel is not
// updated.
void CFrontEnd::LaunchGame()
{
    if (_bLaunchRequested)
    {
        // The request stays set after the launch, and Update may still run before the new state
        // takes over. This flag keeps a second idler from being made in the meantime.
        if (_bLaunched)
            return;
        _bLaunched = true;
        if (_pMouse != nullptr)
            _pMouse->SetCursor(1);
        CGameState& state = GetGameState();
        const CCountryTag player = state.GetPlayerTag();
        const CCountry* pCountry = player.NamesCountry() && player.GetIndex() < state.GetCountryCount()
                                       ? state.GetCountry(player.GetIndex())
                                       : nullptr;
        // Without a valid country the log shows the bare tag instead of a localised name.
        const CString sCountry = pCountry != nullptr ? Localised(player.GetText().CStr()) : player.GetText();
        CLogStream log(__FILE__, __LINE__, _LOG_GAME_);
        if (_bMultiplayer)
            log << "\n\n\t\t[[ Launching MULTIPLAYER-game ]]\n"
                << "\tServer: " << (_ConnectInfo.IsServer() ? "yes" : "no") << "\n";
        else
            log << "\n\n\t\t[[ Launching SINGLEPLAYER-game ]]\n";
        log << "\tStart-date: " << state.GetDate().ToString() << "\n"
            << "\tCountry: " << sCountry << "\n\n" << std::endl;
        CQevIdler* pIdler = new CQevIdler(_pGraphics, _pGuiManager, _pApplication, _bMultiplayer, _ConnectInfo);
        // The application takes the new idler. With no application nobody would own it, so it is
        // deleted here.
        if (_pApplication != nullptr)
            _pApplication->SetState(pIdler);
        else
            delete pIdler;
        if (CFrontEndView* pView = GetView(_iCurrentPanel))
            pView->Hide();
        return;
    }
    if (_bNudgeRequested)
    {
        // Once: the switch to the editor takes effect between frames.
        _bNudgeRequested = false;
        if (_pMouse != nullptr)
            _pMouse->SetCursor(1);
        CNudgeIdler* pEditor = new CNudgeIdler(_pGraphics, _pGuiManager, _pApplication);
        if (_pApplication != nullptr)
            _pApplication->SetState(pEditor);
        else
            delete pEditor;
        return;
    }
    if (CFrontEndView* pView = GetView(_iCurrentPanel))
        pView->Update();
}

void CFrontEnd::Render()
{
    // Done before the graphics check, so the scene's transforms stay current even when nothing can
    // be drawn.
    _Scene.UpdateTransforms();
    if (_pGraphics == nullptr)
        return;
    // The map counts only when both camera and view exist, so the calls below need to test pMap
    // alone before they use all three.
    CGraphicalMap* pMap = _pCamera && _pView != nullptr ? g_pGraphicalMap : nullptr;
    // 2: sound follows the device.
    const bool bDeviceOk = _pGraphics->IsDeviceOk();
    if (!bDeviceOk && _bAudioActive)
    {
        // TogglePause flips the state, so it must run once for each loss of the device and not
        // every frame. _bAudioActive sees to that.
        GetMusicPlayer()->TogglePause();
        GetSoundSystem()->SetEnabled(false);
        _bAudioActive = false;
    }
    else if (bDeviceOk && !_bAudioActive)
    {
        GetSoundSystem()->SetEnabled(true);
        _bAudioActive = true;
    }
    if (_pView != nullptr)
        _pView->UpdateViewFrustum();
    if (pMap != nullptr && bDeviceOk)
        pMap->Update(*_pCamera, *_pView);
    if (_pGraphics->CheckDevice())
    {
        // The shadow map is drawn ahead of BeginFrame, since the map's own drawing in the frame
        // comes after it.
        if (pMap != nullptr)
            pMap->RenderShadowMap(*_pCamera, *_pView);
        _pGraphics->BeginFrame(false);
        _pGraphics->Clear();
        if (pMap != nullptr)
        {
            pMap->Render(*_pCamera, *_pView);
            // Without this the depth values left by the map could hide parts of the scene that is
            // drawn over it next.
            _pGraphics->ClearDepth();
        }
        if (_pView != nullptr)
            _pGraphics->Render(_pView, &_Scene, false);
        _pGraphics->RenderScreen(false);
        _pGraphics->RenderOverlay(false);
        _pGraphics->EndFrame();
        _pGraphics->Present();
        // Counts only frames that were really presented; a frame skipped by CheckDevice is not
        // included.
        ++_iDrawnFrames;
    }
    // Runs even when the device check failed and no frame was drawn.
    _pGraphics->UpdateTimedObjects();
}

// Keeps the tune going in a loop: once it has finished or stopped it is played from the file
// again. A failed Play is simply tried again next frame, and a missing file, a quit request or a
// lost device leaves the player alone.
void CFrontEnd::UpdateMusic()
{
    if (_bMusicMissing || _bQuitRequested || _pGraphics == nullptr || !_pGraphics->IsDeviceOk())
        return;
    CMusicPlayerBase* pPlayer = GetMusicPlayer();
    // Run after Play: only it makes the player report playing, else every frame starts anew.
    if ((!pPlayer->IsPlaying() || pPlayer->HasFinished()) && pPlayer->Play(MUSIC_FILE))
        pPlayer->Run();
}
