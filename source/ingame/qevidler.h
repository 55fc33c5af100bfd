// CQevIdler: the in-game controller, the screen the application runs while a game is played.
// Its constructor prepares the game state for play (computer players, province groups, the
// screen and listener registration), Init builds the interface and runs the game state's
// start of play, and Update is the whole frame: sessions, GUI, map input, clock, drawing,
// music and the hand-over to the next screen, in that order.
//
// Promises:
// - it never writes game state from input: orders, speed, multiplayer pauses go out as
//   commands through the session; selection, the marked province, cursor and camera are
//   its own;
// - every input event the application hands over is queued and acted on in the next
//   Update; events the GUI handles leave the queue before the map sees it;
// - a window of the interface files it does not find is logged once on the Error channel
//   and stays null; nothing null is used;
// - Exit closes and deletes what Init made, in a fixed order; the destructor releases the
//   rest.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "database/countrytag.h"
#include "foundation/date.h"
#include "foundation/intpair.h"
#include "foundation/list.h"
#include "foundation/point16.h"
#include "foundation/string.h"
#include "gamestate/gameidler.h"
#include "gui/domestictab.h"
#include "gui/guiownerdelegate.h"
#include "ingame/gamelaunchinfo.h"
#include "panels/provincepanelhost.h"
#include "province/selection.h"
#include "province/tooltip.h"
#include "render/renderview.h"
#include "render/scene.h"
#include "shell/idler.h"
#include "shell/inputevent.h"

class CChatBuffer;
class CCityView;
class CDialog;
class CDiplomaticRequestRow;
class CClock;
class CEngineButton;
class CIdlerDialog;
class CInGameLobby;
class CGraphicalMap;
class CGraphics;
class CGuiElement;
class CGuiManager;
class CIcon;
class CListBox;
class CMapCamera;
class CMessage;
class CMessageType;
class CProvincePanel;
class CQevApplication;
class CTextBox;
class CWindow;

class CQevIdler : public CIdler, public CGameIdler, public CProvincePanelHost
{
public:
    using CQevIdlerDelegate = CGuiOwnerDelegate<CQevIdler>;

    // The frame's steps, in their order; a test hook hears each one as it begins.
    enum EFrameStep
    {
        _STEP_SESSIONS_ = 1,
        _STEP_BASE_UPDATE_ = 2,
        _STEP_FRAME_TIME_ = 8,
        _STEP_END_YEAR_ = 11,
        _STEP_CHANGES_ = 19,
        _STEP_MOUSE_POLL_ = 21,
        _STEP_GUI_ = 23,
        _STEP_MAP_INPUT_ = 24,
        _STEP_GAME_CLOCK_ = 25,
        _STEP_DESELECTION_ = 26,
        _STEP_PAUSE_DISPLAY_ = 31,
        _STEP_INPUT_EVENTS_ = 32,
        _STEP_CURSOR_ = 34,
        _STEP_CAMERA_ = 35,
        _STEP_DRAWING_ = 36,
        _STEP_MUSIC_ = 38,
        _STEP_LOST_GAME_ = 39,
        _STEP_HAND_OVER_ = 40
    };

    // The map modes' values (button, mode, colouring, layer mask, name key).
    struct SMapMode
    {
        const char* _pButton;
        std::int32_t _iColoring;
        std::uint32_t _iLayerMask;
        const char* _pNameKey;
    };
    static const SMapMode MAP_MODES[6];
    // The 21 music tracks by number.
    static const char* const MUSIC_TRACKS[21];
    // The change flags (a province's own, Notify) and the queue's bound.
    static constexpr std::uint32_t CHANGE_MAP_REFRESH = 0x1F;
    static constexpr std::uint32_t CHANGE_MAP_MODE = 0x100;
    static constexpr std::size_t MAX_CHANGED_PROVINCES = 110;
    // The last year a game may be played in.
    static constexpr int LAST_YEAR = 1792;

    // Prepares the game state for play; the graphics object may be null (a headless test).
    CQevIdler(CGraphics* pGraphics, CGuiManager* pGuiManager, CQevApplication* pApplication, bool bMultiplayer,
              const CGameLaunchInfo& launchInfo);
    ~CQevIdler() override;
    CQevIdler(const CQevIdler&) = delete;
    CQevIdler& operator=(const CQevIdler&) = delete;

    // CIdler.
    void Update() override;
    void Attach(CMouse* pMouse, CKeyboard* pKeyboard) override;
    void Init() override;
    void Exit() override;
    // Queues the event; it is acted on in the next Update.
    void HandleInput(CInputEvent& event) override;

    // CGameIdler.
    CSession* GetSession() override;
    void OnNewDay() override {}
    void OnNewMonth() override {}
    void OnNewYear() override {}
    void OnChange() override;
    void ResetPersons() override;
    void CenterOnProvince(CProvince* pProvince) override;
    void SelectUnit(const CId& id) override;
    // The text rises over the province on the graphical map; nothing without one.
    void AddMessageMapText(CProvince* pProvince, const CString& sText) override;
    // A message popup in the dialog list, unless the popup window type is incomplete.
    void AddMessagePopup(CMessage* pMessage, bool bCallback) override;
    // The message's log text, wrapped to the row width, as rows at the end of the log; each
    // row keeps its own copy. The oldest row goes once the log holds more than the limit.
    void AddLogText(CMessage* pMessage) override;
    // An event window for this machine's player; it posts the answer through the session.
    void ShowEvent(const CEvent& event, const CEventScope& scope) override;
    void NotifyChange(std::uint32_t iFlags, CProvince* pProvince) override;
    void OnProvinceSelected(CProvince*) override {}
    void AddRevealedProvince(CProvince* pProvince) override;
    CSelection* GetSelection() override { return &_Selection; }
    void Pause(bool bForced, const CString& sName, std::uint16_t iTick) override;
    // A network game's in-game lobby hears that startgame has executed.
    void StartGame() override;
    int GetMapMode() const override { return _nMapMode; }
    CGraphicalMapBase& GetGraphicalMap() override;
    // The open tab of the domestic panel fills itself anew; nothing while the panel is closed.
    void RefreshDomesticTab() override;
    // The autosave is due (true) or done (false, which also forgets the notice shown).
    void SetAutosavePending(bool bValue) override;

    // The controller's own interface.
    CGuiManager* GetGuiManager() const override { return _pGuiManager; }
    CGraphics* GetGraphics() const override { return _pGraphics; }
    CScene* GetScene() override { return &_Scene; }
    CQevApplication* GetApplication() const { return _pApplication; }
    CClock* GetGameClock() const { return _pGameClock.get(); }
    CMapCamera* GetCamera() const { return _pCamera.get(); }
    // The province window's town, made by Init and hidden; null without a graphics object.
    CCityView* GetCityView() const override { return _pCityView.get(); }
    CRenderView* GetMapView() const { return _pMapView; }
    CCountryTag GetPlayerTag() const override;
    bool IsPaused() const { return _bPaused; }
    bool IsMultiplayer() const { return _bMultiplayer; }
    // A network game's lobby and the game's chat (made by Init); null otherwise.
    CInGameLobby* GetInGameLobby() const { return _pInGameLobby.get(); }
    CChatBuffer* GetGameChat() const { return _pGameChat.get(); }
    const CGameLaunchInfo& GetLaunchInfo() const { return _LaunchInfo; }
    std::int32_t GetMarkedProvince() const { return _iMarkedProvince; }
    std::int32_t GetCursor() const { return _iCursor; }
    const CList<CInputEvent>& GetInputEvents() const { return _InputEvents; }
    int GetSelectionCount() const { return _Selection.GetObjects().GetCount(); }
    // The change notification the frame consumes: flags ORed in, ids queued (-1 for all).
    void QueueChange(std::uint32_t iFlags, std::int32_t iProvinceId);
    void ClearChanges();
    std::uint32_t GetChangeMask() const { return _nChangeMask; }
    const std::vector<std::int32_t>& GetChangedProvinces() const { return _aiChangedProvinces; }
    bool IsQuitRequested() const { return _bQuitRequested; }
    bool IsResignRequested() const { return _bResignRequested; }

    // Selection (the player's own; no game state).
    bool AddToSelection(CSelectable* pObject);
    void QueueDeselection(CSelectable* pObject);
    void RemoveFromSelection(CSelectable* pObject);
    void ClearSelection() override;
    void CenterOnProvinceId(std::int32_t iProvinceId);

    // The buttons' and keys' handlers. Speed and multiplayer pauses go out as commands; a
    // single-player pause is the screen's own flag.
    void TogglePause();
    void IncreaseSpeed();
    void DecreaseSpeed();
    void OnHomeButton();
    void ZoomIn();
    void ZoomOut();
    void SetMapModeTerrain();
    void SetMapModePolitical();
    void SetMapModeReligious();
    void SetMapModeEmpire();
    void SetMapModeTrade();
    void SetMapModeDiplomatic();

    // The top bar, refreshed from the game state once a frame; it writes nothing.
    void RefreshTopBar();
    CWindow* GetTopBar() const { return _pTopBar; }
    CWindow* GetMenuBar() const { return _pMenuBar; }
    // The list of open dialogs and effects (icon blinkers): each is updated once a frame and
    // deleted once it answers false; the screen owns them and deletes those left at Exit.
    void AddDialog(CIdlerDialog* pDialog) override;
    // The repay dialog of the loan, into the dialog list.
    void OnPlayerLoanDue(CLoan* pLoan, const CCountryTag& debtor, const CDate& today) override;
    // A proposal to the player's country, behind its icon in the diplomatic message row when
    // this machine's player is the country's primary one; deleted at once otherwise (the
    // primary player's machine answers).
    void AddDiplomaticRequest(CDialog* pDialog, std::int32_t iKind, const CCountryTag& sender, const CDate& arrival);
    CDiplomaticRequestRow* GetDiplomaticRequests() const { return _pDiploRequests.get(); }
    std::size_t GetDialogCount() const { return _Dialogs.size(); }

    // The province panel, made by Init and hidden: a province chosen on the map opens it.
    CProvincePanel* GetProvincePanel() const { return _pProvincePanel.get(); }
    // The panel for the province, shown (the map's province choice).
    void OnProvinceClicked(CProvince* pProvince);
    // The panel shown or hidden, the diplomatic icons kept above whatever holds the corner.
    void ShowProvincePanel();
    void HideProvincePanel() override;

    // What the pointer points at: a window's element, else what the map shows under it.
    CTooltip GetMouseOverTooltip();
    // The tooltip of an element of the interface (the tooltip builder's place); empty for
    // elements whose windows give none.
    CTooltip GetTooltip(CGuiElement* pElement);
    // The tooltip box's upkeep, once a frame.
    void UpdateTooltip();
    CTextBox* GetTooltipBox() const { return _pTooltip; }
    // The anchor packed into a tooltip: x in the low 16 bits, y in the high ones.
    static std::uint32_t PackAnchor(std::int32_t iX, std::int32_t iY);

    // The domestic panel and its seven tabs (0 overview, 1 policies, 2 economy, 3 court,
    // 4 military, 5 religion, 6 leaders).
    void ToggleDomesticPanel();
    void ShowOverviewTab();
    void ShowPoliciesTab();
    void ShowEconomyTab();
    void ShowCourtTab();
    void ShowMilitaryTab();
    void ShowReligionTab();
    void ShowLeadersTab();
    void ResetTabButtons();
    void RequestTabRebuild() { _bRebuildTab = true; }
    CTooltip GetDomesticTabTooltip(CGuiElement* pElement);
    bool IsDomesticPanelShown() const { return _bDomesticPanelShown; }
    int GetCurrentTab() const { return _iCurrentTab; }
    CWindow* GetDomesticPanel() const { return _pDomesticPanel; }
    CDomesticTab* GetDomesticTab(int iIndex) const;
    // Puts a tab in the place of the one at the index (the old one is deleted).
    void ReplaceDomesticTab(int iIndex, std::unique_ptr<CDomesticTab> pTab);
    // Closes the domestic panel, then the papacy, game menu and empire windows there are.
    void CloseAllPanels();
    bool IsAutosaveDue() const { return _bAutosaveDue; }
    bool IsAutosaveAnnounced() const { return _bAutosaveAnnounced; }
    // A skill's icon frame: value - 3 within 0..6.
    static std::int32_t GetSkillIconFrame(std::int32_t iValue);
    void RequestQuit() { _bQuitRequested = true; }
    void RequestResign() { _bResignRequested = true; }
    void ToggleMessageLog();
    // One row above the limit goes, the oldest; called after each message and once a frame.
    void TrimMessageLog();
    CListBox* GetMessageLog() const { return _pMessageLog; }
    // The value event and the right click of a row's button.
    void OnMessageLogRowClicked(CGuiElement* pWidget);
    void OnMessageLogRowRightClicked(CGuiElement* pWidget);
    // The tutorial's and Init's small command language (whole words, case counts); anything
    // it does not know, or a unit or province index that names nothing, is logged and
    // ignored: a tutorial script is outside input.
    void ExecuteInterfaceCommand(const CString& sCommand, const CString& sFirst, const CString& sSecond,
                                 int iNumber);
    // What the message is about: a domestic tab, the papacy, or its province.
    void GoToMessageSubject(const CMessage* pMessage);
    // The alert's tab; an unknown alert opens nothing.
    void OnAlertClicked(const CString& sAlert);
    static constexpr int _nMessageLogLimit = 100;
    // The message-setting popup of the type, 150 pixels above the pointer and kept on screen;
    // a right click on a log row or a message popup opens it.
    virtual void OpenMessageSettings(CMessageType* pType, const CIntPair& cursor);
    // Where the pointer is, (0, 0) without a mouse.
    CIntPair GetMousePosition() const;

    // The render pass of one frame.
    void Render();

    // The track the music plays next after the last one, at the clock's whole second: that
    // second modulo 21, or the next track when it is the last one (never waits).
    static int ChooseMusicTrack(std::int64_t iSeconds, int iLastTrack);
    // The last track chosen in this program run (-1 before the first in-game frame).
    static int GetLastMusicTrack();
    static void SetLastMusicTrack(int iTrack);

protected:
    // Each step of the frame as it begins; nothing here (tests record the order).
    virtual void OnFrameStep(EFrameStep) {}

private:
    // A window of the interface files under the scene; null (logged once) when missing.
    CWindow* MakeWindow(const char* pName);
    CIcon* MakeIcon(const char* pName);
    CTextBox* MakeTextBox(const char* pName);
    // The named child of a window, or null (logged once) for a missing one or window.
    CEngineButton* FindButton(CWindow* pWindow, const char* pName);
    CWindow* FindWindow(CWindow* pWindow, const char* pName);
    CTextBox* FindTextBox(CWindow* pWindow, const char* pName);
    void Bind(CWindow* pWindow, const char* pButton, CQevIdlerDelegate& delegate);
    // Every delegate off the buttons it was bound to, before the buttons or this screen go.
    void UnbindAll();
    void UpdateDialogs();
    void DeleteDialogs();
    // The pending actions of the player's country open their request dialogs; the list empties.
    void OpenDiplomaticRequests();
    // Switches to tab N: shows the panel above the map, under the top bar.
    void ShowTab(int iIndex);
    void BuildDomesticTabs();
    // The rebuild a tab asked for, on the visible tab only.
    void RebuildVisibleTab();
    void LogMissing(const CString& sName);
    void PlaceDiploIcons();
    void SetMapMode(int iMode);
    // What the frame does with the queued input once the GUI has had it.
    void HandleQueuedInput();
    void UpdateCursor();
    void UpdatePauseDisplay();
    void UpdateMusic();
    // The map position under the screen point, false off the map.
    bool ScreenToMap(float fX, float fY, float afPoint[3]) const;
    // The left button went down on the map and the pointer is a map unit or more from there.
    bool IsDragging(float fX, float fY) const;
    // The player's units standing in the box from the press to the point are selected.
    void SelectInBox(float fX, float fY, bool bShift);
    CProvince* PickProvinceAt(float fX, float fY) const;
    CSelectable* PickSelectableAt(float fX, float fY) const;
    void SelectAfterMouse(CSelectable* pPicked, bool bShift);
    void PostToSession(class CCommand* pCommand);
    void CreateInGameLobby();

    CGraphics* _pGraphics;                 // not owned; null headless
    CGuiManager* _pGuiManager;             // not owned
    CQevApplication* _pApplication;        // not owned
    bool _bMultiplayer;
    CGameLaunchInfo _LaunchInfo;
    CMouse* _pMouse = nullptr;             // not owned
    CKeyboard* _pKeyboard = nullptr;       // not owned

    CQevIdlerDelegate _PauseDelegate;
    CQevIdlerDelegate _SpeedUpDelegate;
    CQevIdlerDelegate _SpeedDownDelegate;
    CQevIdlerDelegate _HomeDelegate;
    CQevIdlerDelegate _ZoomInDelegate;
    CQevIdlerDelegate _ZoomOutDelegate;
    CQevIdlerDelegate _EndGameQuitDelegate;
    CQevIdlerDelegate _MessageLogToggleDelegate;
    CQevIdlerDelegate _MessageLogDelegate;  // every log row's button
    CQevIdlerDelegate _PlayerShieldDelegate;
    std::vector<CQevIdlerDelegate> _MapModeDelegates;
    std::vector<CQevIdlerDelegate> _TabDelegates;
    std::vector<std::pair<CEngineButton*, CQevIdlerDelegate*>> _Bindings;

    int _nMapMode = 0;
    bool _bPaused = false;
    bool _bLeftPressed = false;
    bool _bDragPending = false;
    float _DragStart[3] = {0.0f, 0.0f, 0.0f};
    bool _bDragStartOnMap = false;
    int _nSelectionCycle = -1;
    CSelection _Selection;
    CList<CSelectable*> _PendingDeselection;
    std::int32_t _iMarkedProvince = -1;    // what the map marks; -1 none
    std::int32_t _iCursor = 0;
    bool _bQuitRequested = false;
    bool _bResignRequested = false;
    bool _bMessageLogToggledThisFrame = false;
    bool _bDeviceWasOk = true;
    bool _bInitDone = false;
    float _fLastFrameTime = -1.0f;
    float _fLastClockTime = 0.0f;
    double _dStartTime = 0.0;
    CDate _LastDate;
    std::vector<CString> _asMissing;       // names already logged as missing
    std::uint32_t _nChangeMask = 0;
    std::vector<std::int32_t> _aiChangedProvinces;
    std::vector<CProvince*> _DiscoveredProvinces;   // revealed to the player since the last frame
    CString _PauseRequester;

    // The top bar's last shown values: nothing blinks before the first refresh.
    CDate _LastShownDate;                  // year 1: the first refresh writes the date
    std::int32_t _iShownStability = -1;
    std::int32_t _aiShownEnvoys[5] = {-1, -1, -1, -1, -1};
    bool _bTopBarShown = false;
    std::vector<CIdlerDialog*> _Dialogs;   // owned
    CTextBox* _pTooltip = nullptr;         // the GUI manager's
    CString _TooltipText;
    // The domestic panel.
    std::vector<std::unique_ptr<CDomesticTab>> _Tabs;
    std::int32_t _iCurrentTab = 0;
    bool _bDomesticPanelShown = false;
    bool _bRebuildTab = false;
    CPoint16 _ChatListPosition;
    bool _bAutosaveDue = false;
    bool _bAutosaveAnnounced = false;

    CWindow* _pTopBar = nullptr;           // the windows: the GUI manager deletes them once closed
    CWindow* _pMenuBar = nullptr;
    CWindow* _pDomesticPanel = nullptr;
    CWindow* _pMenu = nullptr;
    CWindow* _pMultiUnitPanel = nullptr;
    CWindow* _pDiploIconsWindow = nullptr;
    CWindow* _pEndGameDialog = nullptr;
    CWindow* _pMessageLogWindow = nullptr;
    CWindow* _pChatWindow = nullptr;
    CListBox* _pMessageLog = nullptr;      // "messagelog" of the log window; owns its rows
    CIcon* _pMinimapBackground = nullptr;
    CIcon* _pMinimapPicture = nullptr;
    CTextBox* _pPauseText = nullptr;
    CTextBox* _pPauseText2 = nullptr;
    CIcon* _pPauseBackground = nullptr;

    CScene _Scene;
    std::unique_ptr<CClock> _pGameClock;
    std::unique_ptr<CClock> _pFrameClock;
    std::unique_ptr<CMapCamera> _pCamera;
    std::unique_ptr<CCityView> _pCityView;
    std::unique_ptr<CDiplomaticRequestRow> _pDiploRequests;
    std::unique_ptr<CProvincePanel> _pProvincePanel;   // uses the city view: goes first
    std::unique_ptr<CChatBuffer> _pGameChat;
    std::unique_ptr<CInGameLobby> _pInGameLobby;       // uses the chat: goes first
    CRenderView* _pMapView = nullptr;     // the graphics object's listed view, or _pOwnedMapView
    std::unique_ptr<CRenderView> _pOwnedMapView;   // without a graphics object
    CList<CInputEvent> _InputEvents;
};
