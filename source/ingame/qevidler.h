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
#include <vector>

#include "database/countrytag.h"
#include "foundation/date.h"
#include "foundation/list.h"
#include "foundation/string.h"
#include "gamestate/gameidler.h"
#include "gui/guiownerdelegate.h"
#include "ingame/gamelaunchinfo.h"
#include "province/selection.h"
#include "render/renderview.h"
#include "render/scene.h"
#include "shell/idler.h"
#include "shell/inputevent.h"

class CCityView;
class CClock;
class CEngineButton;
class CGraphicalMap;
class CGraphics;
class CGuiElement;
class CGuiManager;
class CIcon;
class CMapCamera;
class CQevApplication;
class CTextBox;
class CWindow;

class CQevIdler : public CIdler, public CGameIdler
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
    void AddMessageMapText(CProvince*, const CString&) override {}
    void NotifyChange(std::uint32_t iFlags, CProvince* pProvince) override;
    void OnProvinceSelected(CProvince*) override {}
    void AddRevealedProvince(CProvince* pProvince) override;
    CSelection* GetSelection() override { return &_Selection; }
    void Pause(bool bForced, const CString& sName, std::uint16_t iTick) override;
    int GetMapMode() const override { return _nMapMode; }
    CGraphicalMapBase& GetGraphicalMap() override;

    // The controller's own interface.
    CGuiManager* GetGuiManager() const { return _pGuiManager; }
    CGraphics* GetGraphics() const { return _pGraphics; }
    CScene* GetScene() { return &_Scene; }
    CQevApplication* GetApplication() const { return _pApplication; }
    CClock* GetGameClock() const { return _pGameClock.get(); }
    CMapCamera* GetCamera() const { return _pCamera.get(); }
    // The province window's town, made by Init and hidden; null without a graphics object.
    CCityView* GetCityView() const { return _pCityView.get(); }
    CRenderView* GetMapView() const { return _pMapView; }
    CCountryTag GetPlayerTag() const;
    bool IsPaused() const { return _bPaused; }
    bool IsMultiplayer() const { return _bMultiplayer; }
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
    void ClearSelection();
    void CenterOnProvinceId(std::int32_t iProvinceId);

    // The buttons' and keys' handlers.
    void OnPauseButton();
    void OnSpeedUp();
    void OnSpeedDown();
    void OnHomeButton();
    void OnZoomIn();
    void OnZoomOut();
    void SetTerrainMapMode();
    void SetPoliticalMapMode();
    void SetReligionMapMode();
    void SetEmpireMapMode();
    void SetTradeMapMode();
    void SetDiplomacyMapMode();
    void RequestQuit() { _bQuitRequested = true; }
    void RequestResign() { _bResignRequested = true; }
    void ToggleMessageLog();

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
    CProvince* PickProvinceAt(float fX, float fY) const;
    CSelectable* PickSelectableAt(float fX, float fY) const;
    void SelectAfterMouse(CSelectable* pPicked, bool bShift);
    void PostToSession(class CCommand* pCommand);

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
    std::vector<CQevIdlerDelegate> _MapModeDelegates;

    int _nMapMode = 0;
    bool _bPaused = false;
    bool _bLeftPressed = false;
    bool _bDragPending = false;
    float _DragStart[3] = {0.0f, 0.0f, 0.0f};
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

    CWindow* _pTopBar = nullptr;           // the windows: the GUI manager deletes them once closed
    CWindow* _pMenuBar = nullptr;
    CWindow* _pDomesticPanel = nullptr;
    CWindow* _pMenu = nullptr;
    CWindow* _pMultiUnitPanel = nullptr;
    CWindow* _pDiploIconsWindow = nullptr;
    CWindow* _pEndGameDialog = nullptr;
    CWindow* _pMessageLogWindow = nullptr;
    CWindow* _pChatWindow = nullptr;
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
    CRenderView* _pMapView = nullptr;     // the graphics object's listed view, or _pOwnedMapView
    std::unique_ptr<CRenderView> _pOwnedMapView;   // without a graphics object
    CList<CInputEvent> _InputEvents;
};
