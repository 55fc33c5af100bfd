// CFrontEnd: the screen the program shows first: the world map as a backdrop under the menu
// window "country_selection_panel", whose panels are served by views (CFrontEndView), one
// shown at a time. The panel slots: 0 main menu, 1 empty, 2 settings, 3 game set-up,
// 4 multiplayer connection, 5 lobby login, 6 tutorials, 7 credits.
//
// Promises:
// - the screen is left only through a flag that the next frame acts on: a launch makes the
//   in-game controller the next screen, a quit ends the program; nothing is drawn on the
//   frame the launch flag is raised;
// - Quit may run more than once for one click: every step of it repeats without harm;
// - the set-up commands (a bookmark chosen or cleared, a save received or announced) reach
//   panel 3 whichever panel is current; startgame only raises the start request;
// - a map click reaches the current view only for an owned province whose owner is a country
//   other than "XXX";
// - the screen never writes game state from input: views post commands through the session.
// Main thread only.
#pragma once

#include <array>
#include <functional>
#include <cstdint>
#include <memory>
#include <vector>

#include "database/countrytag.h"
#include "foundation/string.h"
#include "foundation/list.h"
#include "gamestate/gameidler.h"
#include "gui/guiownerdelegate.h"
#include "ingame/gamelaunchinfo.h"
#include "outliner/frontendtooltips.h"
#include "outliner/tooltipdisplay.h"
#include "render/scene.h"
#include "shell/idler.h"
#include "shell/inputevent.h"

class CClock;
class CDialogWindow;
class CFrontEndView;
class CGraphics;
class CGuiElement;
class CGuiManager;
class CMapCamera;
class CQevApplication;
class CRenderView;
class CTextBox;
class CWindow;

class CFrontEnd : public CIdler, public CGameIdler, public CFrontEndTooltipHost
{
public:
    using CFrontEndDelegate = CGuiOwnerDelegate<CFrontEnd>;

    enum EPanel
    {
        _PANEL_MAIN_MENU_ = 0,
        _PANEL_SETTINGS_ = 2,
        _PANEL_GAME_SETUP_ = 3,
        _PANEL_CONNECTION_ = 4,
        _PANEL_LOBBY_LOGIN_ = 5,
        _PANEL_TUTORIALS_ = 6,
        _PANEL_CREDITS_ = 7,
        _PANEL_COUNT_ = 8
    };
    static const char* const MUSIC_FILE;

    // The graphics object may be null (a headless test); the application must not be.
    CFrontEnd(CGraphics* pGraphics, CGuiManager* pGuiManager, CQevApplication* pApplication);
    ~CFrontEnd() override;
    CFrontEnd(const CFrontEnd&) = delete;
    CFrontEnd& operator=(const CFrontEnd&) = delete;

    // CIdler.
    void Update() override;
    void Attach(CMouse* pMouse, CKeyboard* pKeyboard) override;
    void Init() override;
    void Exit() override;
    // Queued; the next Update acts on it.
    void HandleInput(CInputEvent& event) override;

    // CGameIdler.
    CSession* GetSession() override;
    void OnNewDay() override {}
    void OnNewMonth() override {}
    void OnNewYear() override {}
    void OnChange() override {}
    void ResetPersons() override;
    void CenterOnProvince(CProvince* pProvince) override;
    void SelectUnit(const CId&) override {}
    void AddMessageMapText(CProvince*, const CString&) override {}
    void NotifyChange(std::uint32_t iFlags, CProvince* pProvince) override;
    void OnProvinceSelected(CProvince*) override {}
    void AddRevealedProvince(CProvince*) override {}
    CSelection* GetSelection() override { return nullptr; }
    // startgame: the start request only.
    void StartGame() override;
    void SelectBookmark(const CBookmark& bookmark) override;
    void ClearBookmark() override;
    void LoadGame(CByteBuffer* pGame) override;
    void LoadGameStart() override;
    int GetMapMode() const override { return 1; }
    bool ShowsWholeMap() const override { return true; }
    CGraphicalMapBase& GetGraphicalMap() override;

    // What the views call.
    void ShowPanel(int iPanel);
    void PreparePanel(int iPanel);
    void RequestLaunch() { _bLaunchRequested = true; }
    void RequestNudgeEditor() { _bNudgeRequested = true; }
    void Quit();
    void SetConnectInfo(const CGameLaunchInfo& info) { _ConnectInfo = info; }
    CGameLaunchInfo& GetConnectInfo() { return _ConnectInfo; }
    bool IsStartRequested() const { return _bStartRequested; }
    void HideInterface();
    void ShowInterface();
    void SetMultiplayer(bool bValue) { _bMultiplayer = bValue; }
    // A notice of the "DefaultInfoDialog" type in front of the panels, closed by its button;
    // what is given for onClosed runs after the notices are closed.
    void ShowNotice(const CString& sTitle, const CString& sDescription, std::function<void()> onClosed = {});

    CGuiManager* GetGuiManager() const { return _pGuiManager; }
    CGraphics* GetGraphics() const { return _pGraphics; }
    CQevApplication* GetApplication() const { return _pApplication; }
    CScene* GetRootWindow() { return &_Scene; }
    CMapCamera* GetCamera() const { return _pCamera.get(); }
    CClock* GetClock() const { return _pFrameClock.get(); }
    CMouse* GetMouse() const { return _pMouse; }
    CCountryTag GetPlayerTag() const { return _PlayerTag; }
    CWindow* GetMenuWindow() const { return _pMenuWindow; }
    CWindow* FindPanelWindow(const char* pName) const;
    int GetCurrentPanel() const { return _iCurrentPanel; }
    CFrontEndView* GetView(int iPanel) const;
    // Replaces a panel's view (the front end owns it); for panels whose real view a test stands in for.
    void ReplaceView(int iPanel, std::unique_ptr<CFrontEndView> pView);
    bool IsLaunchRequested() const { return _bLaunchRequested; }
    bool IsQuitRequested() const { return _bQuitRequested; }
    bool IsNudgeRequested() const { return _bNudgeRequested; }
    bool IsMultiplayer() const { return _bMultiplayer; }
    // The elapsed time the last frame handed the camera.
    float GetLastElapsed() const { return _fLastElapsed; }
    const std::vector<CDialogWindow*>& GetNotices() const { return _apNotices; }
    // Frames drawn since Init (the device may refuse some).
    int GetDrawnFrames() const { return _iDrawnFrames; }

    // What the pointer points at: an element's record, else on the set-up screen the map's
    // unit under the pointer; the default record while a launch is on.
    CTooltip GetCurrentTooltip();
    // The front end's placed record for an element.
    CTooltip GetTooltip(CGuiElement* pElement);
    CTextBox* GetTooltipBox() const { return _pTooltip; }
    // CFrontEndTooltipHost.
    CTooltip GetGameSetupTooltip(CGuiElement& element) override;
    std::int32_t GetSettingsDifficulty() const override;
    std::int32_t GetScreenHeight() const override;
    CPoint16 GetElementPosition(const CGuiElement& element) const override;

private:
    void LaunchGame();
    void Render();
    void HandleMapClicks();
    // The tooltip box's upkeep, once a frame.
    void UpdateTooltip();
    void UpdateMusic();
    void OnNoticeClosed();
    void CloseNotices();

    CGraphics* _pGraphics;              // not owned; null headless
    CGuiManager* _pGuiManager;          // not owned
    CQevApplication* _pApplication;     // not owned
    CMouse* _pMouse = nullptr;          // not owned
    CKeyboard* _pKeyboard = nullptr;    // not owned
    CGameLaunchInfo _ConnectInfo;
    CFrontEndDelegate _QuitDelegate;
    CFrontEndDelegate _NoticeDelegate;
    CCountryTag _PlayerTag;
    CScene _Scene;
    CRenderView* _pView = nullptr;      // the graphics object's list holds it
    std::unique_ptr<CRenderView> _pOwnedView;   // headless: no graphics object to list it
    std::unique_ptr<CClock> _pFrameClock;
    std::unique_ptr<CMapCamera> _pCamera;
    CList<CInputEvent> _Events;
    CWindow* _pMenuWindow = nullptr;    // the GUI manager's
    std::array<std::unique_ptr<CFrontEndView>, _PANEL_COUNT_> _apViews;
    int _iCurrentPanel = 0;
    bool _bStartRequested = false;
    bool _bLaunchRequested = false;
    bool _bNudgeRequested = false;
    bool _bAudioActive = false;
    bool _bQuitRequested = false;
    bool _bMultiplayer = false;
    bool _bMusicMissing = false;
    bool _bSeamTried = false;
    bool _bSetupSeamTried = false;
    CString _SetupSeamTag;
    CTextBox* _pTooltip = nullptr;      // the GUI manager's
    CTooltipDisplay _TooltipDisplay;
    bool _bLaunched = false;
    std::uint32_t _nChangeMask = 0;
    std::vector<std::int32_t> _aiChanged;   // province ids; -1 for all
    float _fLastFrameTime = 0.0f;
    float _fLastElapsed = 0.0f;
    int _iDrawnFrames = 0;
    std::vector<CDialogWindow*> _apNotices;   // the GUI manager's
    std::function<void()> _NoticeClosed;
};
