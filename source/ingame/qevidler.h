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

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "database/countrytag.h"
#include "domestic/domestichost.h"
#include "foundation/date.h"
#include "foundation/intpair.h"
#include "foundation/list.h"
#include "foundation/point16.h"
#include "foundation/string.h"
#include "gamestate/gameidler.h"
#include "gamestate/pausestate.h"
#include "gamestate/tooltips.h"
#include "gui/domestictab.h"
#include "gui/guiownerdelegate.h"
#include "ingame/gamelaunchinfo.h"
#include "ingame/ingamewindows.h"
#include "outliner/tooltipdisplay.h"
#include "outliner/tooltiphost.h"
#include "panels/provincepanelhost.h"
#include "province/selection.h"
#include "render/renderview.h"
#include "render/scene.h"
#include "shell/idler.h"
#include "shell/inputevent.h"
#include "tutorial/tutorial.h"

class CChatBuffer;
class CCheatConsole;
class CChatMessage;
class CCityView;
class CInGameChat;
class CPlayerLostWindow;
class CTerrainAmbience;
class CCombat;
class CDialog;
class CAlertManager;
class CDiploMessageHandler;
class CClock;
class CEngineButton;
class CIdlerDialog;
class CInGameLobby;
class CInGameSettingsMenu;
class CPopup;
class CGraphicalMap;
class CGraphics;
class CLineGraphObject;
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
class CUnit;
class CWindow;

class CQevIdler : public CIdler, public CGameIdler, public CProvincePanelHost, public CDomesticHost, public CTooltipHost,
                  public CTutorialHost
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
        _STEP_AUTOSAVE_ = 12,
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
    // The autosave when one is due (qevidlerautosave.cpp), then the player's provinces float
    // their monthly tax income; the year floats their direct tax.
    void OnNewMonth() override;
    void OnNewYear() override;
    void OnChange() override;
    void ResetPersons() override;
    void CenterOnProvince(CProvince* pProvince) override;
    void SelectUnit(const CId& id) override;
    // The text rises over the province on the graphical map; nothing without one.
    void AddMessageMapText(CProvince* pProvince, const CString& sText) override;
    void AddMapText(CProvince* pProvince, const CString& sText, const char* pType, float fShift, float fHeight) override;
    // A message popup in the dialog list, unless the popup window type is incomplete.
    void AddMessagePopup(CMessage* pMessage, bool bCallback) override;
    // The message's log text, wrapped to the row width, as rows at the end of the log; each
    // row keeps its own copy. The oldest row goes once the log holds more than the limit.
    void AddLogText(CMessage* pMessage) override;
    // An event window for this machine's player; it posts the answer through the session.
    void ShowEvent(const CEvent& event, const CEventScope& scope) override;
    void NotifyChange(std::uint32_t iFlags, CProvince* pProvince) override;
    // A land province joined the selection: OnProvinceClicked.
    void OnProvinceSelected(CProvince* pProvince) override;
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
    // A unit joined or left the map selection: its panel, the list's layout, the single and
    // multi-unit panels and the battle and siege windows follow (qevidlerselection.cpp).
    void AddSelectedUnit(CUnit* pUnit) override;
    void RemoveSelectedUnit(CUnit* pUnit) override;
    // The unit is about to be deleted: it leaves the selection and the pending deselections.
    void OnUnitDeleted(CUnit* pUnit) override;
    // Which discovered provinces lie under the local player's fog of war; the provinces' own
    // flags, one machine's view, never saved nor compared between machines (qevidlerfog.cpp).
    void UpdateFogOfWar() override;
    void RefreshPapacyWindow() override;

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
    bool IsMultiplayer() const override { return _bMultiplayer; }
    // A network game's lobby and the game's chat (made by Init); null otherwise.
    CInGameLobby* GetInGameLobby() const { return _pInGameLobby.get(); }
    CChatBuffer* GetGameChat() const { return _pGameChat.get(); }
    const CGameLaunchInfo& GetLaunchInfo() const { return _LaunchInfo; }
    std::int32_t GetMarkedProvince() const { return _iMarkedProvince; }
    std::int32_t GetCursor() const { return _iCursor; }
    // A left press on the map is held and the mouse is a map unit or more from it.
    bool IsDragSelecting() const;
    // The box from the press to the map point under the mouse on the map plane, white and two
    // pixels wide, over whatever is drawn, depth left as it was.
    void DrawDragBox();
    const CLineGraphObject* GetSelectionLine() const { return _pSelectionLine.get(); }
    const CList<CInputEvent>& GetInputEvents() const { return _InputEvents; }
    int GetSelectionCount() const override { return _Selection.GetObjects().GetCount(); }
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
    void AddDiploMessage(CDialog* pDialog, std::int32_t iType, const CCountryTag& sender, const CDate& arrival);
    CDiploMessageHandler* GetDiploMessages() const { return _pDiploRequests.get(); }
    // CTooltipHost: the icon of the message row under the pointer.
    CTooltip GetDiploMessageTooltip(CGuiElement& element) override;
    // The alert bar, made by Init; its icons' tooltips.
    CAlertManager* GetAlertManager() const { return _pAlertManager.get(); }
    CTooltip GetAlertTooltip(CGuiElement& element) override;
    std::size_t GetDialogCount() const { return _Dialogs.size(); }

    // The province panel, made by Init and hidden: a province chosen on the map opens it.
    CProvincePanel* GetProvincePanel() const { return _pProvincePanel.get(); }
    // A land province chosen: the siege window when it is the player's own province under a
    // valid siege (the map view cleared), else the province panel. An open siege window goes
    // first; the battle window is not looked at.
    void OnProvinceClicked(CProvince* pProvince);
    // The same for the province of the index; an index that names none does nothing.
    void OnProvinceClickedById(std::int32_t iProvinceId);
    // The panel hidden; a siege window of a province the player controls goes with it.
    void DeselectProvince();
    // The panel shown on its province's centre of trade.
    void ShowCenterOfTradeView();
    // The panel shown or hidden, the diplomatic icons kept above whatever holds the corner;
    // showing it closes the empire and papacy windows.
    void ShowProvincePanel();
    void HideProvincePanel() override;

    // The battle and siege windows follow the selected units: the shown battle stays while a
    // selected unit fights in it, else the first battle of the selection opens; a battle wins
    // over a siege; never both open. Reached from inside a window's own update, the window is
    // only taken out and deleted once that update has returned.
    void SyncCombatAndSiegeViews();
    CBattleWindow* GetCombatView() const { return _pCombatView.get(); }
    CSiegeWindow* GetSiegeView() const { return _pSiegeView.get(); }
    // CTooltipHost: the open battle window answers for its elements; the siege window's siege
    // names the town and breach texts (qevidlercombat.cpp).
    CTooltip GetCombatViewTooltip(CGuiElement& element) override;
    const CCombat* GetSiegeWindowSubject() override;
    // CTooltipHost: the outliner's row that owns the element (qevidlersidewindows.cpp).
    CTooltip GetOutlinerTooltip(CGuiElement& element) override;
    CWindow* GetDiploIconsWindow() const { return _pDiploIconsWindow; }
    CWindow* GetMultiUnitPanel() const { return _pMultiUnitPanel; }
    // One entry per selected unit, in selection order, stacked from "unitlist_start" by
    // "unitlist_offset".
    const std::vector<std::unique_ptr<CUnitEntryWindow>>& GetSelectedUnitPanels() const { return _SelectedUnitPanels; }
    CUnitDetailWindow* GetSingleUnitPanel() const { return _pSingleUnitPanel.get(); }
    CUnitReorgWindow* GetReorgWindow() const { return _pReorgWindow.get(); }
    // The unit whose entry holds the element; null for any other element.
    CUnit* GetUnitOfElement(const CGuiElement* pElement) const;
    // Ctrl with the digit stores the selected units' ids as group N (nothing selected: the
    // group stays); the digit alone recalls the group's units that still exist, looked up by
    // id, unless it was the last one recalled and units are selected.
    void HandleUnitGroupKey(int iGroup);
    // Group N's ids; none for a number outside 0 to 9.
    std::vector<CId> GetUnitGroup(int iGroup) const
    {
        return iGroup >= 0 && iGroup < 10 ? _UnitGroups[static_cast<std::size_t>(iGroup)] : std::vector<CId>();
    }
    int GetLastRecalledGroup() const { return _nSelectionCycle; }
    // The multi-unit panel's buttons: merge posts merge_units with the selected units (every
    // machine tests the merge when it runs); reorganise opens the reorganisation window on
    // exactly two.
    void MergeSelectedUnits();
    void ReorganiseSelectedUnits();

    // The side windows (qevidlersidewindows.cpp). The empire and papacy windows exclude each
    // other and close the ledger, the map selection, the domestic panel and the menu panels.
    void ToggleHreView();
    void CloseHreView();
    void TogglePapacyView();
    void ClosePapacyView();
    // Only while the province panel is shown: the peace window with the province's owner.
    void OpenPeaceView();
    void ClosePeaceView();
    void ToggleGotoBox();
    // The ledger: in single player opening it pauses, closing it (on the next frame) gives
    // back the pause the player had; a multiplayer game runs on behind it.
    void ToggleLedger();
    void RequestLedgerClose(std::int32_t iPage);
    void RefreshLedger();
    void ToggleOutliner();
    void ShowOutlinerConfiguration(CGuiElement* pSender);
    CEmpireWindow* GetHreView() const { return _pHreView.get(); }
    CPapacyWindow* GetPapacyView() const { return _pPapacyView.get(); }
    CPeaceWindow* GetPeaceView() const { return _pPeaceView.get(); }
    CGotoWindow* GetGotoBox() const { return _pGotoBox.get(); }
    COutlinerWindow* GetOutliner() const { return _pOutliner.get(); }
    CLedgerWindow* GetLedger() const { return _pLedger.get(); }
    std::int32_t GetLedgerPage() const { return _iLedgerPage; }
    const CPauseState& GetPauseState() const { return _PauseState; }
    const CPauseState* FindPauseState() const override { return &_PauseState; }

    // What the pointer points at: a window's element, else what the map shows under it.
    CTooltip GetCurrentTooltip();
    // The dispatch's placed record for an element of the interface; the default one without.
    CTooltip GetTooltip(CGuiElement* pElement);
    // What the dispatch's rows leave, unplaced.
    CTooltip GetCommonTooltip(CGuiElement* pElement);
    // The tooltip box's upkeep, once a frame.
    void UpdateTooltip();
    CTextBox* GetTooltipBox() const { return _pTooltip; }
    // CTooltipHost: the windows the screen has, and the full-screen view's bottom.
    CTooltip GetProvincePanelTooltip(CGuiElement& element) override;
    CUnit* FindUnitOfElement(const CGuiElement& element) override { return GetUnitOfElement(&element); }
    CTooltip GetHreViewTooltip(CGuiElement& element) override;
    CTooltip GetPapacyViewTooltip(CGuiElement& element) override;
    bool IsPeaceViewShown() override { return _pPeaceView != nullptr && _pPeaceView->IsShown(); }
    CTooltip GetPeaceViewTooltip(CGuiElement& element) override;
    // CTooltipHost: the economy tab's budget sliders, the province panel's province
    // (qevidlervaluetooltips.cpp).
    float GetBudgetSliderValue(int iRow) const override;
    const CProvince* GetPanelProvince() const override;
    std::int32_t GetScreenHeight() const override;
    CPoint16 GetElementPosition(const CGuiElement& element) const override;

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
    void RequestTabRebuild() override { _bRebuildTab = true; }
    CGameIdler* GetDialogScreen() override { return this; }
    // CDomesticHost's map side (qevidlersidewindows.cpp): the province added to the selection
    // unless it is selected; opened as a click on the map opens it.
    void SelectProvince(CProvince* pProvince) override;
    void ShowProvince(CProvince* pProvince) override;
    void ClosePeaceWindow() override { ClosePeaceView(); }
    // CProvincePanelHost: the diplomacy view's peace request.
    void OpenPeaceWindow() override { OpenPeaceView(); }
    CTooltip GetDomesticTabTooltip(CGuiElement* pElement) override;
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
    // The religion of the player's country is the one named "catholic".
    bool IsPlayerCatholic() const;
    // The open province window on one of its views by the interface command's name
    // ("build_buildings", "build_army", "build_navy", "send_spies"; "cot" shows its province
    // and view again); false for a name of none. A closed window stays closed.
    bool ShowProvincePanelTab(const CString& sView);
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

    // The game menu (qevidlergamemenu.cpp). Opening it pauses the game, closing it does not
    // resume it; the close of a page leads back to the main panel.
    void ToggleGameMenu();
    void CloseGameMenu();
    void ShowGameOptions();
    // The saves of the save folder, and a proposed name in the name box.
    void ShowSaveWindow();
    // The row's name into the name box; every other row unchecked.
    void OnSaveEntryClicked(CGuiElement* pSender);
    // The typed name, trimmed and with its extension: nothing for an empty one, a notice for
    // a refused one, the overwrite question for an existing file, else the save.
    void OnSaveClicked();
    // The game into the file; a failure is logged and told in a notice, the old file kept.
    bool SaveGameToFile(const CString& sPath);
    void ShowQuitDialog();
    void ShowResignDialog();
    bool IsGameMenuShown() const;
    CWindow* GetGameMenu() const { return _pMenu; }
    CInGameSettingsMenu* GetSettingsMenu() const { return _pSettingsMenu.get(); }
    // CTooltipHost: the level the in-game Options page shows; -1 without an interface.
    std::int32_t GetSettingsMenuDifficulty() const override;
    // A notice of the two texts in the dialog list.
    void ShowNotice(const CString& sTitle, const CString& sText);

    // The message settings page (qevidlermessagesettings.cpp).
    void ShowMessageSettings();
    void CloseMessageSettings();
    // The custom file goes, a notice asks for a restart; closing writes nothing until a
    // route changes again.
    void ResetMessageSettings();
    void OnMessageTypeButton(CGuiElement* pSender);
    void CloseMessageSettingPopup();
    void OnMessageSettingPopupOk();
    CPopup* GetMessageSettingPopup() const { return _pMessageSettingPopup; }
    // The route of a row's icon under the pointer; empty for any other element.
    CTooltip GetMessageSettingsTooltip(CGuiElement& element) override;

    // The autosave (qevidlerautosave.cpp), in the save folder, with the previous one kept.
    static constexpr const char* AUTOSAVE_FILE = "autosave.qev";
    static constexpr const char* OLD_AUTOSAVE_FILE = "oldautosave.qev";
    // Whether the new month (the date's) is due for the autosave setting, numbered as the
    // settings number it (0 never, 1 monthly, 2 half-yearly, 3 yearly, 4 five-yearly).
    static bool IsAutosaveMonth(int iSetting, const CDate& date);

protected:
    // Each step of the frame as it begins; nothing here (tests record the order).
    virtual void OnFrameStep(EFrameStep) {}

    // The makers of the windows other screens fill (ingamewindows.h, qevidlerwindows.cpp); a
    // test puts a recording window in the place of one.
    virtual std::unique_ptr<CBattleWindow> MakeCombatView(const std::shared_ptr<CCombat>& pBattle);
    virtual std::unique_ptr<CSiegeWindow> MakeSiegeView(const std::shared_ptr<CCombat>& pSiege);
    virtual std::unique_ptr<CUnitEntryWindow> MakeUnitPanel(CUnit* pUnit);
    virtual std::unique_ptr<CUnitDetailWindow> MakeSingleUnitPanel();
    virtual std::unique_ptr<CUnitReorgWindow> MakeReorgWindow();
    virtual std::unique_ptr<CEmpireWindow> MakeHreView();
    virtual std::unique_ptr<CPapacyWindow> MakePapacyView();
    virtual std::unique_ptr<CPeaceWindow> MakePeaceView();
    virtual std::unique_ptr<CGotoWindow> MakeGotoBox();
    virtual std::unique_ptr<COutlinerWindow> MakeOutliner();
    virtual std::unique_ptr<CLedgerWindow> MakeLedger(std::int32_t iPage);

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
    // After a load: an icon again for every outstanding proposal to the player's country, dated
    // by the record, so none is lost before it expires; one already behind an icon or in an
    // open dialog is left as it is.
    void RestoreDiploMessages();
    // The mark of the primary player passed to this machine's player (another's left or
    // moved): the outstanding proposals to its country get their icons here.
    void WatchPrimaryMark();
    // The country this machine's player is the primary player of; 0: none.
    static std::int32_t AnsweredCountry();
    // Switches to tab N: shows the panel above the map, under the top bar.
    void ShowTab(int iIndex);
    void BuildDomesticTabs();
    // The rebuild a tab asked for, on the visible tab only.
    void RebuildVisibleTab();
    void LogMissing(const CString& sName);
    // The diplomatic icons by the lower-left corner's rule: above the province panel while it
    // is shown, else above the message log or chat, else at the screen's bottom left.
    void PlaceDiploIcons();
    // Right of a battle or siege window of the width that has just opened.
    void PlaceDiploIconsBeside(CWindow* pOpened);
    // The selection's windows made and bound (Init), dropped (Exit), driven once a frame.
    void InitSelectionWindows();
    void ExitSelectionWindows();
    void UpdateSelectionWindows();
    // The merge and reorganise buttons by the selected units, while the domestic panel is shut.
    void UpdateMultiUnitButtons();
    // The ledger's close request carried out, the pause given back.
    void UpdateLedgerClose();
    // The provinces the player's country learnt of by spread since the last frame, in one
    // message; the list is spent.
    void ReportDiscoveredProvinces();
    // The papacy's and the empire's buttons, enabled while their windows have something to
    // show the player.
    void UpdateSideWindowButtons();
    // The province panel shows a province of the selection: closed once the selection holds
    // none, whichever way it changed (a click, a box, a control group).
    void CloseProvincePanelWithoutProvince();
    // The countdown of a multiplayer pause, in whole seconds at this machine's session tick.
    void UpdatePauseCountdownText();
    // The province panel, domestic panel, empire and papacy windows and game menu shut.
    void ClearMapView();
    // The game menu and its panels shut.
    void HideGameMenu();
    void DropCombatView();
    void DropSiegeView();
    void LayoutUnitList();
    void AfterUnitListChanged(CUnit* pChanged);
    void SetUnitCountText(const CUnit* pUnit);
    void SetMapMode(int iMode);
    // The map's diplomatic colours follow the owner of this province (0: the player's own);
    // the map is coloured anew when the diplomatic mode is shown.
    void SetPanelProvinceOnMap(std::int32_t iProvinceId);
    // What the frame does with the queued input once the GUI has had it.
    void HandleQueuedInput();
    void UpdateCursor();
    void UpdatePauseDisplay();
    void UpdateMusic();
    // The device is usable again after a loss or a reset: the cursor shown anew, the camera's
    // scroll lock as it was before the loss and the wheel given back to it; after a loss the
    // sound effects and the terrain loops too.
    void OnDeviceBack();
    // The map position under the screen point, false off the map.
    bool ScreenToMap(float fX, float fY, float afPoint[3]) const;
    // The left button went down on the map and the pointer is a map unit or more from there.
    bool IsDragging(float fX, float fY) const;
    // A selection made anew: the selection and the unit panel emptied, the peace window and
    // an open domestic panel closed.
    void StartNewSelection();
    // The cursor over what is under the pointer with units of the kind selected first.
    std::int32_t GetOrderCursor(const CSelectable& first) const;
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
    std::unique_ptr<CLineGraphObject> _pSelectionLine;   // draws the drag box; with a graphics object
    bool _bQuitRequested = false;
    bool _bResignRequested = false;
    bool _bMessageLogToggledThisFrame = false;
    bool _bDeviceWasOk = true;
    bool _bSavedCameraFlag = false;        // the camera's scroll lock when the device was lost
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
    CTooltipDisplay _TooltipDisplay;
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
    std::unique_ptr<CDiploMessageHandler> _pDiploRequests;
    std::int32_t _iPrimaryCountry = 0;   // the country this machine's player answers for; 0: none
    std::unique_ptr<CAlertManager> _pAlertManager;
    std::unique_ptr<CProvincePanel> _pProvincePanel;   // uses the city view: goes first
    std::unique_ptr<CChatBuffer> _pGameChat;
    std::unique_ptr<CInGameLobby> _pInGameLobby;       // uses the chat: goes first
    CRenderView* _pMapView = nullptr;     // the graphics object's listed view, or _pOwnedMapView
    std::unique_ptr<CRenderView> _pOwnedMapView;   // without a graphics object
    CList<CInputEvent> _InputEvents;

    // The game menu, the message settings and the autosave.
    void BindGameMenu();
    void ReleaseGameMenu();
    CListBox* FindListBoxOf(const char* pWindow, const char* pList) const;
    void ClearMessageSettingRows();
    // The open popup, no longer this screen's; null for none.
    CPopup* TakeMessageSettingPopup();
    // The frame's autosave step: announce, then write where the session holds authority.
    void UpdateAutosave();
    void WriteAutosave();
    void FloatTaxTexts(bool bYearly);
    // Resigning ends here: the next screen is made once and set pending.
    void HandOverToEndOfGame();

    CQevIdlerDelegate _MenuToggleDelegate{this, &CQevIdler::ToggleGameMenu};
    CQevIdlerDelegate _MenuCloseDelegate{this, &CQevIdler::CloseGameMenu};
    CQevIdlerDelegate _ShowSaveDelegate{this, &CQevIdler::ShowSaveWindow};
    CQevIdlerDelegate _ShowOptionsDelegate{this, &CQevIdler::ShowGameOptions};
    CQevIdlerDelegate _ShowMessagesDelegate{this, &CQevIdler::ShowMessageSettings};
    CQevIdlerDelegate _ShowResignDelegate{this, &CQevIdler::ShowResignDialog};
    CQevIdlerDelegate _ShowQuitDelegate{this, &CQevIdler::ShowQuitDialog};
    CQevIdlerDelegate _SaveDelegate{this, &CQevIdler::OnSaveClicked};
    CQevIdlerDelegate _CloseMessagesDelegate{this, &CQevIdler::CloseMessageSettings};
    CQevIdlerDelegate _ResetMessagesDelegate{this, &CQevIdler::ResetMessageSettings};
    CQevIdlerDelegate _PopupOkDelegate{this, &CQevIdler::OnMessageSettingPopupOk};
    CQevIdlerDelegate _PopupCancelDelegate{this, &CQevIdler::CloseMessageSettingPopup};
    // Every row's "message" button: its value event carries the button.
    CQevIdlerDelegate _MessageTypeDelegate{
        this, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &CQevIdler::OnMessageTypeButton};
    // Defined where the settings menu's class is known.
    struct SSettingsMenuDeleter
    {
        void operator()(CInGameSettingsMenu* pMenu) const;
    };
    std::unique_ptr<CInGameSettingsMenu, SSettingsMenuDeleter> _pSettingsMenu;
    CPopup* _pMessageSettingPopup = nullptr;   // owned until a button hands it to the dialogs
    bool _bMessageSettingsReset = false;       // the custom file was deleted; no route changed since
    CTextBox* _pAutosaveText = nullptr;        // the GUI manager's
    bool _bHandedOver = false;
    // The selection's windows and the side windows (ingamewindows.h), made by Init.
    std::unique_ptr<CBattleWindow> _pCombatView;
    std::unique_ptr<CBattleWindow> _pClosingCombatView;   // taken out during its own update
    std::weak_ptr<CCombat> _ShownBattle;
    CBattleWindow* _pUpdatingCombatView = nullptr;       // the window whose Update runs
    std::unique_ptr<CSiegeWindow> _pSiegeView;
    std::unique_ptr<CSiegeWindow> _pClosingSiegeView;
    std::weak_ptr<CCombat> _ShownSiege;
    CSiegeWindow* _pUpdatingSiegeView = nullptr;
    bool _bSyncing = false;              // a synchronisation reached from inside one runs again
    bool _bSyncAgain = false;
    bool _bKeepSelection = false;        // the map view cleared for the selection keeps it
    std::vector<std::unique_ptr<CUnitEntryWindow>> _SelectedUnitPanels;
    std::unique_ptr<CUnitDetailWindow> _pSingleUnitPanel;
    std::unique_ptr<CUnitReorgWindow> _pReorgWindow;
    std::array<std::vector<CId>, 10> _UnitGroups;
    std::unique_ptr<CEmpireWindow> _pHreView;
    std::unique_ptr<CPapacyWindow> _pPapacyView;
    std::unique_ptr<CPeaceWindow> _pPeaceView;
    std::unique_ptr<CGotoWindow> _pGotoBox;
    std::unique_ptr<COutlinerWindow> _pOutliner;
    std::unique_ptr<CLedgerWindow> _pLedger;
    bool _bPausedBeforeLedger = false;
    bool _bLedgerCloseRequested = false;
    std::int32_t _iLedgerPage = 0;
    // The multiplayer pause as every machine decides it from the pausegame commands' stamps.
    CPauseState _PauseState;
    int _iShownCountdown = -1;
    CQevIdlerDelegate _MergeDelegate{this, &CQevIdler::MergeSelectedUnits};
    CQevIdlerDelegate _ReorganiseDelegate{this, &CQevIdler::ReorganiseSelectedUnits};
    CQevIdlerDelegate _HreDelegate{this, &CQevIdler::ToggleHreView};
    CQevIdlerDelegate _VaticanDelegate{this, &CQevIdler::TogglePapacyView};
    CQevIdlerDelegate _GotoDelegate{this, &CQevIdler::ToggleGotoBox};
    CQevIdlerDelegate _LedgerDelegate{this, &CQevIdler::ToggleLedger};
    CQevIdlerDelegate _OutlinerDelegate{this,    &CQevIdler::ToggleOutliner, nullptr, nullptr, nullptr, nullptr,
                                        nullptr, nullptr, &CQevIdler::ShowOutlinerConfiguration};

    // ---- The network game's parts: the player-lost window, the chat window and its lines
    // (qevidlerchat.cpp), and the terrain ambience.
public:
    // Made when startgame has executed, in a network game only: it hears the session.
    void ShowPlayerLostWindow();
    CPlayerLostWindow* GetPlayerLostWindow() const { return _pPlayerLostWindow.get(); }
    // This machine alone pauses by force (the host is gone: no command reaches the others).
    void ForcePause();
    // The chat window: only in a network game; the entries anew at each opening.
    void OpenChatWindow();
    void CloseChatWindow();
    void OnChatAllies();
    void OnChatEnemies();
    void OnChatAll();
    void OnChatPlayerName(CGuiElement* pWidget);
    CTooltip GetChatPlayerTooltip(CGuiElement& element) override;
    // Enter in "chat_message": the line to the players whose shield is unchecked.
    void SendChatMessage();
    // A line of this machine's chat buffer, shown when its player sent or receives it.
    void OnChatMessage(const CChatMessage& line);
    void ExpireChatLines();
    // The diplomatic icons follow the chat window.
    void OnChatWindowMoved() { PlaceDiploIcons(); }
    CInGameChat* GetChat() const { return _pChat.get(); }
    CTerrainAmbience& GetTerrainAmbience() { return *_pTerrainAmbience; }

private:
    // The frame's chat steps: Tab before the GUI, the rest with the drawing.
    void HandleChatKey();
    void UpdateChat();

    std::unique_ptr<CPlayerLostWindow> _pPlayerLostWindow;
    std::unique_ptr<CInGameChat> _pChat;
    std::unique_ptr<CTerrainAmbience> _pTerrainAmbience;
    bool _bAmbienceStarted = false;

    // ---- The cheat console (made by Init when there is an interface, hidden; the toggle
    // character shows and hides it) (qevidlerconsole.cpp).
public:
    CCheatConsole* GetCheatConsole() const { return _pCheatConsole.get(); }

private:
    void CreateCheatConsole();
    // The toggle character of a key event: the console shown or hidden; whether it was one.
    bool HandleConsoleKey(const CInputEvent& event);

    std::unique_ptr<CCheatConsole> _pCheatConsole;

    // ---- The tutorial: while the game state's tutorial flag is set the screen runs one,
    // and when it has ended the main menu follows (qevidlertutorial.cpp).
public:
    // The running tutorial deleted; with bOn a new manager starts tutorial iNumber (counted
    // from 1, a lower number is 1).
    void SetTutorial(bool bOn, int iNumber);
    bool IsTutorialRunning() const { return _pTutorial != nullptr; }
    CTutorialManager* GetTutorialManager() const { return _pTutorial.get(); }
    // CTutorialHost.
    void GoToProvince(std::int32_t iProvinceId) override;
    void RunInterfaceCommand(const CString& sSubject, const CString& sVerb, const CString& sArgument,
                             std::int32_t iNumber) override;
    // The screen's own session, as every window posts (also the tutorial's host).
    void PostCommand(CCommand* pCommand) override;

private:
    // The frame's tutorial step: started when the flag asks for one, advanced, ended.
    void UpdateTutorial();
    void HandOverToFrontEnd();

    std::unique_ptr<CTutorialManager> _pTutorial;
};
