// CSettingsMenu: the options window "menu_settings" with its pages GAME, VIDEO, AUDIO and
// CONTROLS. Nothing it shows reaches the settings before Apply, except the live preview of
// the three volumes (withdrawn on leaving) and of gamma (on the device only). Apply stores
// every value, writes settings.txt at once and tells the player when a change needs a
// restart (display mode, refresh rate, multisampling); a failed write shows a notice, keeps
// the menu open and loses nothing (the file on disk stays as it was).
//
// A display without a usable mode (no mode of 1024 x 768 at 60 Hz or more) leaves the mode
// list empty: the menu then shows the back buffer's size, disables the resolution and
// refresh buttons, and Apply writes no size or rate. A mode without rates shows "0 Hz" with
// its refresh buttons disabled.
//
// CFrontEndSettingsMenu: the front end's panel 2; leaving returns to the main menu.
// CInGameSettingsMenu: the running game's; difficulty cannot change there, and leaving hands
// back to the in-game menu through its owner.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/string.h"
#include "frontend/frontendview.h"
#include "gui/guiownerdelegate.h"
#include "gui/scrollbarvalue.h"

class CCheckBox;
class CEngineButton;
class CGraphics;
class CGuiElement;
class CGuiManager;
class CInstantTextBox;
class CScene;
class CScrollBar;
class CWindow;

class CSettingsMenu
{
public:
    using CDelegate = CGuiOwnerDelegate<CSettingsMenu>;
    using CSliderDelegate = CScrollBarDelegate<CSettingsMenu>;
    // Shows a notice (title and description texts) in front of the owner's screen.
    using FNotice = std::function<void(const CString&, const CString&)>;

    static constexpr int MULTISAMPLE_OFF = 15;   // the table position that stands for off

    // Builds the window under the root and reads the values; the window is left shown.
    CSettingsMenu(CGuiManager* pGuiManager, CScene* pRoot, CGraphics* pGraphics, FNotice notice);
    virtual ~CSettingsMenu();
    CSettingsMenu(const CSettingsMenu&) = delete;
    CSettingsMenu& operator=(const CSettingsMenu&) = delete;

    virtual void ShowMenu();
    virtual void HideMenu();
    bool IsOpen() const { return _bOpen; }
    // The live volume preview; every frame while open.
    void UpdateMenu();
    virtual void Leave() = 0;
    std::int32_t GetDifficulty() const { return _iDifficulty; }

    // The handlers.
    void OnApply();
    void OnBack() { Leave(); }
    void ShowGamePage();
    void ShowVideoPage();
    void ShowAudioPage();
    void ShowControlsPage();
    void OnDecreaseResolution();
    void OnIncreaseResolution();
    void OnDecreaseRefreshRate();
    void OnIncreaseRefreshRate();
    void OnDecreaseMultisample();
    void OnIncreaseMultisample();
    void OnDecreaseDifficulty();
    void OnIncreaseDifficulty();
    void OnDecreaseAutosave();
    void OnIncreaseAutosave();
    void OnShadowsToggled() { _bShadows = !_bShadows; }
    void OnTreesToggled() { _bTrees = !_bTrees; }
    void OnGammaChanged();

    // The stepping rules. A list index steps with wrap-around (an empty list stays at 0).
    static int StepIndex(int iIndex, int iCount, bool bIncrease);
    // The multisample count after a step over the table of 2 to 16 samples (supported[i] for
    // i + 2 samples); 0 is off.
    static int StepMultisample(int iCount, bool bIncrease, const bool abSupported[15]);
    // The text of a display mode and of a rate.
    static CString ModeText(std::int32_t iWidth, std::int32_t iHeight);
    static CString RateText(std::int32_t iRate);
    // settings.txt written; false (the old file kept) when the write failed.
    static bool SaveSettings();

    // What the menu shows now.
    int GetPendingMode() const { return _iMode; }
    int GetPendingRate() const { return _iRate; }
    int GetPendingMultisample() const { return _iMultisample; }
    int GetPendingAutosave() const { return _iAutosave; }
    bool GetPendingShadows() const { return _bShadows; }
    bool GetPendingTrees() const { return _bTrees; }
    CWindow* GetWindow() const { return _pWindow; }
    CWindow* GetCurrentPage() const { return _pPage; }
    // The named control of a page, for the owners and the tests.
    CEngineButton* FindPageButton(const char* pPage, const char* pName) const;
    CString GetValueText(const char* pPage, const char* pName) const;

protected:
    void ReadValues();
    void StoreValues();
    void EnableButtons();
    void RestoreVolumes();
    void SetDifficultyButtonsEnabled(bool bEnabled);

private:
    CWindow* FindPage(const char* pName) const;
    void ShowPage(const char* pName);
    // The current page's tab on its selected face, the others on the plain one.
    void MarkTab();
    void SetValue(const char* pPage, const char* pName, const CString& sText);
    void ShowDisplayMode();
    void ShowDifficulty();
    void ShowAutosave();
    void SetButtonsEnabled(const char* pPage, const char* const* apNames, int iCount, bool bEnabled);
    void Bind(CWindow* pWindow, const char* pName, CDelegate& delegate);
    void Unbind(CWindow* pWindow, const char* pName, CDelegate& delegate);
    void ForEachBinding(bool bBind);

    CGuiManager* _pGuiManager;   // not owned
    CGraphics* _pGraphics;       // not owned; may be null
    FNotice _Notice;
    bool _bOpen = false;
    int _iMode = 0;
    int _iRate = 0;
    int _iMultisample = 0;
    int _iAutosave = 0;
    int _iDifficulty = 2;
    bool _bShadows = false;
    bool _bTrees = true;
    float _fSavedMaster = 100.0f;
    float _fSavedEffects = 100.0f;
    float _fSavedMusic = 100.0f;
    CWindow* _pWindow = nullptr;   // the GUI manager's
    CWindow* _pPage = nullptr;
    CCheckBox* _pShadows = nullptr;
    CCheckBox* _pTrees = nullptr;
    CCheckBox* _pOnMap = nullptr;
    CScrollBar* _pGamma = nullptr;
    CScrollBar* _pMaster = nullptr;
    CScrollBar* _pEffects = nullptr;
    CScrollBar* _pMusic = nullptr;
    CScrollBar* _pScrollSpeed = nullptr;
    CScrollBar* _pZoomSpeed = nullptr;
    std::vector<CDelegate> _aDelegates;
    CDelegate _ShadowsDelegate;
    CDelegate _TreesDelegate;
    CSliderDelegate _GammaDelegate;
};

class CFrontEnd;

class CFrontEndSettingsMenu : public CSettingsMenu, public CFrontEndView
{
public:
    explicit CFrontEndSettingsMenu(CFrontEnd* pFrontEnd);

    // Hides the volume preview and returns to the main menu.
    void Leave() override;

    void Enter() override {}
    void Show() override { ShowMenu(); }
    void Hide() override { HideMenu(); }
    void Update() override { UpdateMenu(); }
};

class CInGameSettingsMenu : public CSettingsMenu
{
public:
    // What leaving does in the running game: the in-game menu's page is closed.
    using FCloseMenuPage = std::function<void()>;

    CInGameSettingsMenu(CGuiManager* pGuiManager, CScene* pRoot, CGraphics* pGraphics, FNotice notice,
                        FCloseMenuPage closeMenuPage);

    // The base's, with the difficulty buttons disabled.
    void ShowMenu() override;
    void Leave() override;

private:
    FCloseMenuPage _CloseMenuPage;
};
