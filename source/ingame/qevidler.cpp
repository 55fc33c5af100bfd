/*
 * Runs the in-game screen's share of a running game: it ties the camera, the graphical map and the
 * game state together and gives the buttons their handlers. Changes reported by the game are
 * gathered as a bit mask and a bounded list of province ids until ClearChanges empties both.
 * Selection, pause and map mode are kept here as shared state, and the map mode is also written to
 * the rendering options in the settings. Commands leave through the application. The constructor
 * registers the screen with the game state before the computer players start, and the destructor
 * undoes the links that still point at this object.
 */
#include "ingame/qevidler.h"

#include "render/linegraphobject.h"

#include "dialogs/cheatconsole.h"

#include "command/decreasegamespeedcommand.h"
#include "command/increasegamespeedcommand.h"
#include "command/pausegamecommand.h"
#include "country/country.h"
#include "panels/alertmanager.h"
#include "panels/diplomessagehandler.h"
#include "dialogs/cityview.h"
#include "database/buildingdatabase.h"
#include "database/gamelogchannel.h"
#include "foundation/idregistry.h"
#include "foundation/logstream.h"
#include "foundation/textrequest.h"
#include "map/provincetemplate.h"
#include "foundation/random.h"
#include "gamestate/chatbuffer.h"
#include "gamestate/gamestate.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/textbox.h"
#include "ingame/ingamechat.h"
#include "ingame/ingamelobby.h"
#include "ingame/playerlostwindow.h"
#include "ingame/terrainambience.h"
#include "maprender/graphicalmap.h"
#include "maprender/mapcamera.h"
#include "military/unit.h"
#include "panels/provincepanel.h"
#include "province/province.h"
#include "qevapplication.h"
#include "render/graphics.h"
#include "session/session.h"
#include "shell/clock.h"
#include "shell/qevsettings.h"
#include "shell/soundsystem.h"
#include "shell/systemfactory.h"

namespace
{
    // The track of the last frame that chose one, for the whole program run.
    int s_iLastMusicTrack = -1;
}

// The index is the mode number that SetMapMode takes, and it differs from the colouring number
// beside it: mode 3 carries 5 and mode 4 carries 4. The masks clear bits of 0xffff: 0xffbe lacks
// 0x41, and 0xffba lacks 0x45.
const CQevIdler::SMapMode CQevIdler::MAP_MODES[6] = {
    {"mapmode_1", 0, 0xffff, "MAPMODE_TER"}, {"mapmode_2", 2, 0xffbe, "MAPMODE_POL"},
    {"mapmode_3", 3, 0xffba, "MAPMODE_REL"}, {"mapmode_4", 5, 0xffba, "MAPMODE_EMP"},
    {"mapmode_5", 4, 0xffba, "MAPMODE_TRA"}, {"mapmode_6", 6, 0xffba, "MAPMODE_DIP"}};

// ChooseMusicTrack computes with the literal 21, so a change in length must be made there too. Two
// files stand twice, at 6 and 8 and at 14 and 16, but no two neighbours are equal, nor are the
// last and the first.
const char* const CQevIdler::MUSIC_TRACKS[21] = {
    "music\\battleofdamascus.mp3",      "music\\chooseyourpath.mp3",         "music\\cityofjerusalem.mp3",
    "music\\mood_asongformerchants.mp3", "music\\einekleinecourtmusik.mp3",  "music\\emperoroftheselands.mp3",
    "music\\highlandwanderer.mp3",      "music\\mareatlanticum.mp3",         "music\\highlandwanderer.mp3",
    "music\\mood_discovernewland.mp3",  "music\\mood_nightoverourempire.mp3", "music\\parabellum.mp3",
    "music\\mood_landofglory.mp3",      "music\\swashbucklingprivateers.mp3", "music\\war_acrucevictoria.mp3",
    "music\\war_eastvswest.mp3",        "music\\war_acrucevictoria.mp3",     "music\\war_toconstantinople.mp3",
    "music\\prologue_velderon.mp3",     "music\\travelsouth.mp3",            "music\\somewhere.mp3"};

// Graphics may be null: then there is no camera, and the map is given a null one. The methods that
// move the camera check for this.
CQevIdler::CQevIdler(CGraphics* pGraphics, CGuiManager* pGuiManager, CQevApplication* pApplication,
                     bool bMultiplayer, const CGameLaunchInfo& launchInfo)
    : _pGraphics(pGraphics),
      _pGuiManager(pGuiManager),
      _pApplication(pApplication),
      _bMultiplayer(bMultiplayer),
      _LaunchInfo(launchInfo),
      _PauseDelegate(this, &CQevIdler::TogglePause),
      _SpeedUpDelegate(this, &CQevIdler::IncreaseSpeed),
      _SpeedDownDelegate(this, &CQevIdler::DecreaseSpeed),
      _HomeDelegate(this, &CQevIdler::OnHomeButton),
      _ZoomInDelegate(this, &CQevIdler::ZoomIn),
      _ZoomOutDelegate(this, &CQevIdler::ZoomOut),
      _EndGameQuitDelegate(this, &CQevIdler::RequestResign),
      _MessageLogToggleDelegate(this, &CQevIdler::ToggleMessageLog),
      _MessageLogDelegate(this, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                          &CQevIdler::OnMessageLogRowClicked, &CQevIdler::OnMessageLogRowRightClicked),
      _PlayerShieldDelegate(this, &CQevIdler::ToggleDomesticPanel),
      _pChat(std::make_unique<CInGameChat>(this)),
      _pTerrainAmbience(std::make_unique<CTerrainAmbience>())
{
    using FHandler = void (CQevIdler::*)();
    // The order matches MAP_MODES, so the delegate at index i switches to mode i.
    const FHandler apModes[6] = {&CQevIdler::SetMapModeTerrain, &CQevIdler::SetMapModePolitical,
                                 &CQevIdler::SetMapModeReligious, &CQevIdler::SetMapModeEmpire,
                                 &CQevIdler::SetMapModeTrade,    &CQevIdler::SetMapModeDiplomatic};
    // Reserved once: the buttons point at these delegates.
    _MapModeDelegates.reserve(6);
    for (FHandler pMode : apModes)
        _MapModeDelegates.emplace_back(this, pMode);
    const FHandler apTabs[7] = {&CQevIdler::ShowOverviewTab, &CQevIdler::ShowPoliciesTab, &CQevIdler::ShowEconomyTab,
                                &CQevIdler::ShowCourtTab,    &CQevIdler::ShowMilitaryTab, &CQevIdler::ShowReligionTab,
                                &CQevIdler::ShowLeadersTab};
    _TabDelegates.reserve(7);
    for (FHandler pTab : apTabs)
        _TabDelegates.emplace_back(this, pTab);

    SetSyncedUpdateFlag(false);
    if (_pGraphics != nullptr)
        _pCamera = std::make_unique<CMapCamera>(*_pGraphics);
    if (g_pGraphicalMap != nullptr)
        g_pGraphicalMap->SetCamera(_pCamera.get());
    // The screen opens in terrain mode. The options are written directly, without the click, the
    // button frames and the mode name that SetMapMode would add.
    CMapRenderingOptions& options = GetQevSettings().GetMapRenderingOptions();
    options.SetLayerMask(MAP_MODES[0]._iLayerMask);
    options.SetMapMode(MAP_MODES[0]._iColoring);

    // The game-start steps of the state itself run in CGameState::StartGame, inside Init.
    CGameState& state = GetGameState();
    _LastDate = state.GetDate();
    // The state must know its screen before StartAI, because the question of authority is answered
    // through the screen's session.
    state.SetScreen(this);
    // The computer players start on the authority only, which the screen's session tells.
    state.StartAI();
    SetSyncedUpdateFlag(false);
}

CQevIdler::~CQevIdler()
{
    // Exit deleted them; a screen never entered may still hold some.
    DeleteDialogs();

    if (g_pGraphicalMap != nullptr)
    {
        // Camera and view are taken off the map only if they are still this screen's own, so one
        // set by a later screen is left alone. Without this the map would keep a pointer to a
        // camera that dies with this object.
        if (g_pGraphicalMap->GetCamera() == _pCamera.get())
            g_pGraphicalMap->SetCamera(nullptr);
        if (g_pGraphicalMap->GetView() == _pMapView)
            g_pGraphicalMap->SetView(nullptr);
    }
    // Only a controller that was never entered is still the game state's screen (Exit leaves
    // it); the application deletes such a one while the world is still there.
    CGameState* pState = PeekGameState();
    if (pState != nullptr && pState->GetScreen() == this)
        pState->SetScreen(nullptr);
    // The selection only points; it must be empty before the objects may go.
    _Selection.Clear();
}

void CQevIdler::Attach(CMouse* pMouse, CKeyboard* pKeyboard)
{
    _pMouse = pMouse;
    _pKeyboard = pKeyboard;
}

// The event is only queued here; nothing acts on it during this call.
void CQevIdler::HandleInput(CInputEvent& event) { _InputEvents.AddTail(event); }

// Asked of the application on each call and not stored, since the application can replace its
// session. Callers must expect null.
CSession* CQevIdler::GetSession() { return _pApplication != nullptr ? _pApplication->GetSession() : nullptr; }

void CQevIdler::StartGame()
{
    if (_pInGameLobby != nullptr)
        _pInGameLobby->OnGameStarted();
    ShowPlayerLostWindow();
}

void CQevIdler::OnChange() { NotifyChange(CHANGE_MAP_MODE, nullptr); }

void CQevIdler::ResetPersons()
{
    if (_pApplication != nullptr)
        _pApplication->DeleteRuntimeIdObjects();
}

CCountryTag CQevIdler::GetPlayerTag() const { return GetGameState().GetPlayerTag(); }

CGraphicalMapBase& CQevIdler::GetGraphicalMap()
{
    if (g_pGraphicalMap != nullptr)
        return *g_pGraphicalMap;
    return CGameIdler::GetGraphicalMap();
}

// The flags accumulate by OR until ClearChanges. A null province or an id of 0 records flags
// alone. Once the list is full further ids are dropped while their flags still count, and an id
// reported twice is stored twice.
void CQevIdler::NotifyChange(std::uint32_t iFlags, CProvince* pProvince)
{
    _nChangeMask |= iFlags;
    const std::int32_t iId = pProvince != nullptr ? pProvince->GetId() : 0;
    if (iId != 0 && _aiChangedProvinces.size() < MAX_CHANGED_PROVINCES)
        _aiChangedProvinces.push_back(iId);
}

// Does the same as NotifyChange for callers that have only the id; 0 means no province.
void CQevIdler::QueueChange(std::uint32_t iFlags, std::int32_t iProvinceId)
{
    _nChangeMask |= iFlags;
    if (iProvinceId != 0 && _aiChangedProvinces.size() < MAX_CHANGED_PROVINCES)
        _aiChangedProvinces.push_back(iProvinceId);
}

void CQevIdler::ClearChanges()
{
    _nChangeMask = 0;
    _aiChangedProvinces.clear();
}

void CQevIdler::AddRevealedProvince(CProvince* pProvince)
{
    if (pProvince != nullptr)
        _DiscoveredProvinces.push_back(pProvince);
}

void CQevIdler::Pause(bool bForced, const CString& sName, std::uint16_t iTick)
{
    // A pausegame command reached every machine at the same tick: the pause state decides
    // alike on all of them, and the screen's flag follows it when it changes (the state opens
    // paused as the screen does, so the first pause after the start lets the game run).
    const bool bWasPaused = _PauseState.IsPaused();
    _PauseState.Pause(bForced, sName, iTick, _bMultiplayer);
    // The flag is written only on a change of the pause state. If a further request leaves the
    // state paused, whatever the flag held before stays.
    if (_PauseState.IsPaused() != bWasPaused)
        _bPaused = _PauseState.IsPaused();
    // The name is kept only while the game is paused and is emptied as soon as it runs.
    _PauseRequester = _PauseState.IsPaused() ? _PauseState.GetPausingPlayer() : CString();
}

void CQevIdler::CenterOnProvince(CProvince* pProvince)
{
    // A province without a template has no centre to move to, so the camera stays where it is. The
    // null check also serves callers that pass on a lookup's result unchecked.
    if (pProvince == nullptr || _pCamera == nullptr || pProvince->GetTemplate() == nullptr)
        return;
    const CIntPoint& centre = pProvince->GetTemplate()->GetCentre();
    _pCamera->CentreOn(CMapCamera::SPosition{static_cast<float>(centre.x), static_cast<float>(centre.y)});
}

void CQevIdler::CenterOnProvinceId(std::int32_t iProvinceId)
{
    CenterOnProvince(CProvince::FindProvince(iProvinceId));
}

void CQevIdler::SelectUnit(const CId& id)
{
    // The cast gives null both for an id that is not found and for an object that is no unit. The
    // present selection is then kept, as it is cleared only after this check.
    CUnit* pUnit = dynamic_cast<CUnit*>(FindIdObject(id));
    if (pUnit == nullptr)
        return;
    ClearSelection();
    if (_Selection.CanAdd(pUnit))
        _Selection.Add(pUnit);
    // The camera moves even when the selection refused the unit.
    CenterOnProvince(pUnit->GetLocation());
}

bool CQevIdler::AddToSelection(CSelectable* pObject)
{
    // CanAdd is asked before each Add, here as in SelectUnit; the result tells the caller whether
    // the object went in.
    if (pObject == nullptr || !_Selection.CanAdd(pObject))
        return false;
    _Selection.Add(pObject);
    return true;
}

// Null stands for the whole selection. The objects are only noted for later, and the selection
// itself is unchanged on return.
void CQevIdler::QueueDeselection(CSelectable* pObject)
{
    if (pObject != nullptr)
    {
        _PendingDeselection.AddTail(pObject);
        return;
    }
    for (CSelectable* pSelected : _Selection.GetObjects())
        _PendingDeselection.AddTail(pSelected);
}

// Null stands for the whole selection here too, but the removal happens at once. Each object then
// goes through the branch above by a call with its own pointer.
void CQevIdler::RemoveFromSelection(CSelectable* pObject)
{
    if (pObject != nullptr)
    {
        _Selection.Remove(pObject);
        return;
    }
    // The successor is taken before each removal.
    CList<CSelectable*>::CNode* pNode = _Selection.GetObjects().GetHead();
    while (pNode != nullptr)
    {
        CList<CSelectable*>::CNode* pNext = pNode->GetNext();
        // A node already marked as removed is skipped, so its object is not taken out a second
        // time.
        if (!pNode->IsRemoved())
            RemoveFromSelection(pNode->GetValue());
        pNode = pNext;
    }
}

void CQevIdler::ClearSelection() { _Selection.Clear(); }

// Ownership of the command passes to this method. With no application to take it the command is
// deleted here, so a caller must not touch it afterwards.
void CQevIdler::PostToSession(CCommand* pCommand)
{
    if (_pApplication != nullptr)
        _pApplication->PostCommand(pCommand);
    else
        delete pCommand;
}

void CQevIdler::OnHomeButton()
{
    const CCountryTag player = GetPlayerTag();
    // A player without a capital needs no check here, as CenterOnProvince ignores null.
    CenterOnProvince(GetGameState().GetCapitalProvince(player));
}

void CQevIdler::ZoomIn()
{
    PlaySoundOnce("click");
    if (_pCamera != nullptr)
        _pCamera->ZoomIn();
}

void CQevIdler::ZoomOut()
{
    PlaySoundOnce("click");
    if (_pCamera != nullptr)
        _pCamera->ZoomOut();
}

// The mode must lie between 0 and 5, since it indexes MAP_MODES unchecked. Mode 1, for example,
// lays the political colours, sets mask 0xffbe and colouring 2, and gives mapmode_2 frame 2 and
// the other five buttons frame 1.
void CQevIdler::SetMapMode(int iMode)
{
    // Choosing the mode shown already is silent, but its colours are laid again.
    if (_nMapMode != iMode)
        PlaySoundOnce("click");
    _nMapMode = iMode;
    // Terrain lays no province colours, so the colour layer is left as it was and only the options
    // change.
    if (iMode != 0 && g_pGraphicalMap != nullptr)
    {
        switch (iMode)
        {
        case 1:
            g_pGraphicalMap->SetPoliticalColors();
            break;
        case 2:
            g_pGraphicalMap->SetReligionColors();
            break;
        case 3:
            g_pGraphicalMap->SetEmpireColors();
            break;
        case 4:
            g_pGraphicalMap->SetTradeColors();
            break;
        // Takes mode 5, the diplomatic one.
        default:
            g_pGraphicalMap->SetDiplomaticColors();
            break;
        }
        // The calls above choose the colours; the layer is rebuilt from them afterwards, once for
        // whichever mode was chosen.
        g_pGraphicalMap->RebuildColorLayer();
    }
    // The mask only ever takes bits away from what the player allowed.
    CMapRenderingOptions& options = GetQevSettings().GetMapRenderingOptions();
    options.SetLayerMask(MAP_MODES[iMode]._iLayerMask);
    options.SetMapMode(MAP_MODES[iMode]._iColoring);
    for (int i = 0; i < 6; ++i)
        if (CEngineButton* pButton = FindButton(_pMenuBar, MAP_MODES[i]._pButton))
            pButton->SetFrame(i == iMode ? 2 : 1);
    // The name is looked up in the language set at this moment, so a later change of language
    // shows here only after the next call.
    if (CTextBox* pName = FindTextBox(_pMenuBar, "mapmode_name"))
        pName->SetText(CTextRequest(__FILE__, __LINE__)
                           .GetText(MAP_MODES[iMode]._pNameKey)
                           .GetString(GetQevSettings().GetLanguage()));
}

void CQevIdler::SetMapModeTerrain() { SetMapMode(0); }
void CQevIdler::SetMapModePolitical() { SetMapMode(1); }
void CQevIdler::SetMapModeReligious() { SetMapMode(2); }
void CQevIdler::SetMapModeEmpire() { SetMapMode(3); }
void CQevIdler::SetMapModeTrade() { SetMapMode(4); }
void CQevIdler::SetMapModeDiplomatic() { SetMapMode(5); }

void CQevIdler::ToggleMessageLog()
{
    // A second call within the same frame would undo the first and leave the log as it was, so it
    // is ignored while the flag is set.
    if (_bMessageLogToggledThisFrame)
        return;
    _bMessageLogToggledThisFrame = true;
    // The open button is the counterpart of the log: it is shown when the log is hidden and hidden
    // when the log is shown.
    CEngineButton* pOpen = FindButton(_pMenuBar, "OPENbutton");
    if (_pMessageLogWindow != nullptr && _pMessageLogWindow->IsShown())
    {
        _pMessageLogWindow->Hide();
        if (pOpen != nullptr)
            pOpen->Show();
    }
    else
    {
        if (_pMessageLogWindow != nullptr)
            _pMessageLogWindow->Show();
        if (pOpen != nullptr)
            pOpen->Hide();
    }
    // The icons may sit on top of the log, so they are placed anew after its visibility has
    // changed.
    PlaceDiploIcons();
}

// The icons take the first place that applies: above the province panel, above the message log, or
// in the lower left corner of the screen. It must be called again whenever one of those windows is
// shown, hidden or moved.
void CQevIdler::PlaceDiploIcons()
{
    if (_pDiploIconsWindow == nullptr || _pGuiManager == nullptr)
        return;
    const std::int16_t iHeight = _pDiploIconsWindow->GetWindowSize().y;
    if (_pProvincePanel != nullptr && _pProvincePanel->IsShown())
    {
        const CIntPair panel = _pProvincePanel->GetPosition();
        // The window's own height is subtracted so that its lower edge meets the panel's top: with
        // a panel at y 500 and icons 40 high, y becomes 460.
        _pDiploIconsWindow->SetPosition(static_cast<std::int16_t>(panel.x), static_cast<std::int16_t>(panel.y - iHeight));
        return;
    }
    // An open chat window counts like the log, but the position is still read from the log window,
    // even if that one is hidden.
    const bool bAboveLog = (_pMessageLogWindow != nullptr && _pMessageLogWindow->IsShown())
                           || (_pChatWindow != nullptr && _pChatWindow->IsShown());
    if (bAboveLog && _pMessageLogWindow != nullptr)
    {
        const CPoint16 log = _pMessageLogWindow->GetPosition();
        _pDiploIconsWindow->SetPosition(log.x, static_cast<std::int16_t>(log.y - iHeight));
        return;
    }
    const std::int32_t iScreenHeight = _pGuiManager->GetScreenSize().y;
    // On a screen 768 high with icons 40 high this gives y 728.
    _pDiploIconsWindow->SetPosition(0, static_cast<std::int16_t>(iScreenHeight - iHeight));
}

// The second modulo keeps negative seconds in range: -1 gives 20. Second 44 gives track 2, or 3 if
// 2 was the last one. After track 20 the step wraps to 0. A last track of -1, the value at program
// start, matches no result.
int CQevIdler::ChooseMusicTrack(std::int64_t iSeconds, int iLastTrack)
{
    const int iTrack = static_cast<int>(((iSeconds % 21) + 21) % 21);
    // Waiting for the next second would end on the next track; take it at once.
    return iTrack == iLastTrack ? (iLastTrack + 1) % 21 : iTrack;
}

int CQevIdler::GetLastMusicTrack() { return s_iLastMusicTrack; }

// The value is shared by every screen of the program run, so the next game still knows which track
// came last.
void CQevIdler::SetLastMusicTrack(int iTrack) { s_iLastMusicTrack = iTrack; }

void CQevIdler::LogMissing(const CString& sName)
{
    // Each name is logged once per screen, however often the missing element is asked for.
    for (const CString& sLogged : _asMissing)
        if (sLogged == sName)
            return;
    _asMissing.push_back(sName);
    CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "The in-game interface has no " << sName << std::endl;
}
