/*
 * Runs the settings window with its game, video, audio and controls pages, in the front end and in
 * a running game. CSettingsMenu finds the controls by name and ReadValues fills them from
 * CQevSettings; the arrow buttons then change only the menu's own fields and labels. Apply copies
 * the choices back through StoreValues and OnApply and has SaveSettings write them out. Volumes
 * take another path: UpdateMenu puts the slider values straight into the settings, and
 * RestoreVolumes puts the last snapshot back when the menu is left. The two derived menus differ
 * mainly in what Leave does to close the window.
 */
#include "frontend/frontendsettings.h"

#include <algorithm>
#include <filesystem>

#include "database/gamelogchannel.h"
#include "foundation/exception.h"
#include "foundation/hostpath.h"
#include "foundation/logstream.h"
#include "foundation/textrequest.h"
#include "frontend/frontend.h"
#include "gui/checkbox.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/instanttextbox.h"
#include "gui/multispritebutton.h"
#include "gui/scrollbar.h"
#include "render/graphics.h"
#include "shell/graphicssettings.h"
#include "shell/maprenderingoptions.h"
#include "shell/qevsettings.h"

namespace
{
    // The language is read on each call, so a label written again follows the language set at that
    // moment.
    CString Localised(const char* pKey)
    {
        return CTextRequest(__FILE__, __LINE__).GetText(pKey).GetString(GetQevSettings().GetLanguage());
    }

    // Indexed by _iDifficulty, so 0 is VERY_EASY and 2 is NORMAL. The length 5 is repeated in the
    // range check of ShowDifficulty and in the step handlers; a new level has to change all of
    // them. AUTOSAVE_KEYS is tied to _iAutosave in the same way.
    const char* const DIFFICULTY_KEYS[5] = {"VERY_EASY", "EASY", "NORMAL", "HARD", "VERY_HARD"};
    const char* const AUTOSAVE_KEYS[5] = {"NEVER", "MONTHLY", "HALFYEAR", "YEARLY", "FIVE_YEAR"};
    const char* const GAME = "menu_settings_GAME";
    const char* const VIDEO = "menu_settings_VIDEO";
    const char* const AUDIO = "menu_settings_AUDIO";
    const char* const CONTROLS = "menu_settings_CONTROLS";
    // The tab buttons and their pages; the current tab shows the selected face.
    const struct
    {
        const char* _pButton;
        const char* _pPage;
    } TABS[] = {{"settings_tab_1", GAME}, {"settings_tab_2", VIDEO}, {"settings_tab_3", AUDIO}, {"settings_tab_4", CONTROLS}};
    const char* const TAB = "GFX_standard_button_text";
    const char* const SELECTED_TAB = "GFX_selected_tab_text";
    const char* const MODE_BUTTONS[2] = {"decrease_resolution_button", "increase_resolution_button"};
    const char* const RATE_BUTTONS[2] = {"decrease_refreshrate_button", "increase_refreshrate_button"};
    const char* const MULTISAMPLE_BUTTONS[2] = {"decrease_multisample_button", "increase_multisample_button"};
    const char* const DIFFICULTY_BUTTONS[2] = {"decrease_difficulty_button", "increase_difficulty_button"};

    // Each button of the window or a page and its handler, in binding order.
    struct SBinding
    {
        const char* _pPage;   // null: the window itself
        const char* _pButton;
        void (CSettingsMenu::*_pHandler)();
    };
    // The position of an entry is also the index of its delegate in _aDelegates. A button is
    // searched for only inside the page its entry names, so moving a button to another page in the
    // GUI data means changing its entry here.
    const SBinding BINDINGS[] = {
        {nullptr, "BackButton", &CSettingsMenu::OnBack},
        {nullptr, "ApplyButton", &CSettingsMenu::OnApply},
        {nullptr, "settings_tab_1", &CSettingsMenu::ShowGamePage},
        {nullptr, "settings_tab_2", &CSettingsMenu::ShowVideoPage},
        {nullptr, "settings_tab_3", &CSettingsMenu::ShowAudioPage},
        {nullptr, "settings_tab_4", &CSettingsMenu::ShowControlsPage},
        {VIDEO, "decrease_resolution_button", &CSettingsMenu::OnDecreaseResolution},
        {VIDEO, "increase_resolution_button", &CSettingsMenu::OnIncreaseResolution},
        {VIDEO, "decrease_refreshrate_button", &CSettingsMenu::OnDecreaseRefreshRate},
        {VIDEO, "increase_refreshrate_button", &CSettingsMenu::OnIncreaseRefreshRate},
        {GAME, "decrease_autosave_button", &CSettingsMenu::OnDecreaseAutosave},
        {GAME, "increase_autosave_button", &CSettingsMenu::OnIncreaseAutosave},
        {GAME, "decrease_difficulty_button", &CSettingsMenu::OnDecreaseDifficulty},
        {GAME, "increase_difficulty_button", &CSettingsMenu::OnIncreaseDifficulty},
        {VIDEO, "decrease_multisample_button", &CSettingsMenu::OnDecreaseMultisample},
        {VIDEO, "increase_multisample_button", &CSettingsMenu::OnIncreaseMultisample},
    };

    // Keeps a gamma value on the slider's scale: 130 becomes 100, -5 becomes 0.
    float Clamped(float fValue) { return std::clamp(fValue, 0.0f, 100.0f); }

    // The first mode of the back buffer's size; -1 when the list has none.
    int FindMode(const std::vector<CGraphicsSettings::SDisplayMode>& aModes, const CIntPair& size)
    {
        for (std::size_t i = 0; i < aModes.size(); ++i)
            if (aModes[i]._iWidth == size.x && aModes[i]._iHeight == size.y)
                return static_cast<int>(i);
        return -1;
    }

    // Index of a refresh rate within one mode's list. With rates 60 and 75, asking for 75 gives 1.
    // A mode index outside the list, a mode without rates and a rate not found all give 0, so the
    // result alone doesn't prove that a rate exists at that index: check that the list isn't empty
    // before using it.
    int FindRate(const std::vector<CGraphicsSettings::SDisplayMode>& aModes, int iMode, std::int32_t iRate)
    {
        if (iMode < 0 || iMode >= static_cast<int>(aModes.size()))
            return 0;
        const std::vector<std::int32_t>& aiRates = aModes[static_cast<std::size_t>(iMode)]._aiRefreshRates;
        const auto it = std::find(aiRates.begin(), aiRates.end(), iRate);
        return it != aiRates.end() ? static_cast<int>(it - aiRates.begin()) : 0;
    }
}

// Builds the window, binds the buttons, opens the video page and fills the controls. When the
// window can't be made the object still exists with a null _pWindow, which the other methods check
// for. The listeners registered here are members of this object, passed by address, so they have
// to be removed before it dies.
CSettingsMenu::CSettingsMenu(CGuiManager* pGuiManager, CScene* pRoot, CGraphics* pGraphics, FNotice notice)
    : _pGuiManager(pGuiManager),
      _pGraphics(pGraphics),
      _Notice(std::move(notice)),
      _ShadowsDelegate(this, &CSettingsMenu::OnShadowsToggled, nullptr, nullptr, &CSettingsMenu::OnShadowsToggled),
      _TreesDelegate(this, &CSettingsMenu::OnTreesToggled, nullptr, nullptr, &CSettingsMenu::OnTreesToggled),
      _GammaDelegate(this, &CSettingsMenu::OnGammaChanged)
{
    // The type is looked up first, so a GUI without this window ends in the log line below and not
    // in a create call for an unknown type.
    if (_pGuiManager != nullptr && _pGuiManager->FindType("menu_settings") != nullptr)
        _pWindow = _pGuiManager->CreateWindow("menu_settings", pRoot);
    if (_pWindow == nullptr)
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "No window type menu_settings" << std::endl;
        return;
    }
    // The buttons are given the addresses of the elements in _aDelegates. The vector is therefore
    // filled completely before the binding starts and must not grow afterwards, as a reallocation
    // would leave the buttons with dangling pointers.
    _aDelegates.reserve(std::size(BINDINGS));
    for (const SBinding& binding : BINDINGS)
        _aDelegates.emplace_back(this, binding._pHandler);
    ForEachBinding(true);
    // Set before MarkTab, which compares _pPage with each tab's page to choose the selected face.
    _pPage = FindPage(VIDEO);
    _pWindow->Show();
    _pWindow->HideChildWindows();
    if (_pPage != nullptr)
        _pPage->Show();
    MarkTab();

    // The stored difficulty and autosave are read here only.
    _iDifficulty = GetQevSettings().GetDifficulty();
    _iAutosave = GetQevSettings().GetAutosave();
    ShowDifficulty();
    ShowAutosave();
    CWindow* pVideo = FindPage(VIDEO);
    CWindow* pAudio = FindPage(AUDIO);
    CWindow* pControls = FindPage(CONTROLS);
    // A page or control that the GUI data lacks leaves its pointer null. Each later use checks for
    // that, so the matching setting is neither shown nor changed by this menu.
    if (pVideo != nullptr)
    {
        _pTrees = pVideo->FindCheckBox("trees_checkbox");
        _pShadows = pVideo->FindCheckBox("shadows_checkbox");
        _pOnMap = pVideo->FindCheckBox("onmap_checkbox");
        _pGamma = pVideo->FindScrollBar("gamma_slider");
    }
    if (_pTrees != nullptr)
        _pTrees->AddListener(&_TreesDelegate);
    if (_pShadows != nullptr)
        _pShadows->AddListener(&_ShadowsDelegate);
    if (_pGamma != nullptr)
        _pGamma->AddListener(&_GammaDelegate);
    if (pAudio != nullptr)
    {
        _pMaster = pAudio->FindScrollBar("mastervolume_slider");
        _pEffects = pAudio->FindScrollBar("effectvolume_slider");
        _pMusic = pAudio->FindScrollBar("musicvolume_slider");
    }
    if (pControls != nullptr)
    {
        _pScrollSpeed = pControls->FindScrollBar("scrollspeed_slider");
        _pZoomSpeed = pControls->FindScrollBar("zoomspeed_slider");
    }
    // Comes last because it fills the controls looked up above and takes the first snapshot of the
    // volumes.
    ReadValues();
}

// The listeners go before the window closes: Unbind finds the buttons through _pWindow, and the
// delegates are destroyed with this object.
CSettingsMenu::~CSettingsMenu()
{
    if (_pWindow == nullptr)
        return;
    ForEachBinding(false);
    if (_pTrees != nullptr)
        _pTrees->RemoveListener(&_TreesDelegate);
    if (_pShadows != nullptr)
        _pShadows->RemoveListener(&_ShadowsDelegate);
    if (_pGamma != nullptr)
        _pGamma->RemoveListener(&_GammaDelegate);
    _pWindow->Close();
}

// Adds or removes all listeners of BINDINGS by the same walk, so that each button loses exactly
// the delegate it was given. Entry i goes with _aDelegates[i]; the second bound keeps the walk
// inside the vector should it be shorter than the table.
void CSettingsMenu::ForEachBinding(bool bBind)
{
    for (std::size_t i = 0; i < std::size(BINDINGS) && i < _aDelegates.size(); ++i)
    {
        CWindow* pWindow = BINDINGS[i]._pPage != nullptr ? FindPage(BINDINGS[i]._pPage) : _pWindow;
        if (bBind)
            Bind(pWindow, BINDINGS[i]._pButton, _aDelegates[i]);
        else
            Unbind(pWindow, BINDINGS[i]._pButton, _aDelegates[i]);
    }
}

// A missing page or button is logged and skipped, and the rest of the menu still works. Unbind
// passes over the same case silently, since it was reported here.
void CSettingsMenu::Bind(CWindow* pWindow, const char* pName, CDelegate& delegate)
{
    CEngineButton* pButton = pWindow != nullptr ? pWindow->FindButton(pName) : nullptr;
    if (pButton != nullptr)
        pButton->AddListener(&delegate);
    else
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "menu_settings has no button " << pName << std::endl;
}

void CSettingsMenu::Unbind(CWindow* pWindow, const char* pName, CDelegate& delegate)
{
    if (CEngineButton* pButton = pWindow != nullptr ? pWindow->FindButton(pName) : nullptr)
        pButton->RemoveListener(&delegate);
}

// Null when the window or the page is missing. Callers pass the result on and check it there.
CWindow* CSettingsMenu::FindPage(const char* pName) const
{
    return _pWindow != nullptr ? _pWindow->FindWindow(pName) : nullptr;
}

// As in BINDINGS, a null page name means the window itself; EnableButtons relies on this to reach
// Back and Apply.
CEngineButton* CSettingsMenu::FindPageButton(const char* pPage, const char* pName) const
{
    CWindow* pWindow = pPage != nullptr ? FindPage(pPage) : _pWindow;
    return pWindow != nullptr ? pWindow->FindButton(pName) : nullptr;
}

// An empty result means either an empty box or no such box.
CString CSettingsMenu::GetValueText(const char* pPage, const char* pName) const
{
    CWindow* pWindow = FindPage(pPage);
    CInstantTextBox* pBox = pWindow != nullptr ? pWindow->FindInstantTextBox(pName) : nullptr;
    return pBox != nullptr ? pBox->GetText() : CString();
}

void CSettingsMenu::SetValue(const char* pPage, const char* pName, const CString& sText)
{
    CWindow* pWindow = FindPage(pPage);
    if (CInstantTextBox* pBox = pWindow != nullptr ? pWindow->FindInstantTextBox(pName) : nullptr)
        pBox->SetText(sText);
}

// Names without a button are skipped. apNames must hold at least iCount entries.
void CSettingsMenu::SetButtonsEnabled(const char* pPage, const char* const* apNames, int iCount, bool bEnabled)
{
    for (int i = 0; i < iCount; ++i)
        if (CEngineButton* pButton = FindPageButton(pPage, apNames[i]))
        {
            if (bEnabled)
                pButton->Enable();
            else
                pButton->Disable();
        }
}

void CSettingsMenu::SetDifficultyButtonsEnabled(bool bEnabled) { SetButtonsEnabled(GAME, DIFFICULTY_BUTTONS, 2, bEnabled); }

// Opens the menu on the page that was current last. All child windows are hidden first so that
// only this page shows. ReadValues drops display mode, rate and multisample choices that were
// never applied, and takes the volume snapshot that RestoreVolumes needs, so it has to run before
// UpdateMenu writes slider values into the settings. Difficulty and autosave keep the values last
// picked.
void CSettingsMenu::ShowMenu()
{
    if (_pWindow == nullptr)
        return;
    _pWindow->Show();
    _pWindow->HideChildWindows();
    if (_pPage != nullptr)
        _pPage->Show();
    ReadValues();
    _pWindow->BringToFront();
    _bOpen = true;
}

// Only hides and clears _bOpen. The volumes aren't put back here; the Leave overrides do that.
void CSettingsMenu::HideMenu()
{
    if (_pWindow != nullptr)
    {
        _pWindow->Hide();
        _pWindow->HideChildWindows();
    }
    _bOpen = false;
}

// Makes the volume sliders audible before Apply by writing them into the live settings. The
// snapshot in the _fSaved fields stays untouched, so the change can still be undone.
void CSettingsMenu::UpdateMenu()
{
    CQevSettings& settings = GetQevSettings();
    if (_pMaster != nullptr)
        settings.SetMasterVolume(_pMaster->GetValue());
    if (_pEffects != nullptr)
        settings.SetSoundEffectsVolume(_pEffects->GetValue());
    if (_pMusic != nullptr)
        settings.SetMusicVolume(_pMusic->GetValue());
}

// Undoes what UpdateMenu wrote. If the master volume was 50 on opening and the slider was moved to
// 80, this sets 50 again; after an Apply the snapshot itself holds 80, so the same call keeps the
// new value.
void CSettingsMenu::RestoreVolumes()
{
    CQevSettings& settings = GetQevSettings();
    settings.SetMasterVolume(_fSavedMaster);
    settings.SetSoundEffectsVolume(_fSavedEffects);
    settings.SetMusicVolume(_fSavedMusic);
}

// A name with no page leaves _pPage null: the old page is hidden, none is shown and no tab is
// marked.
void CSettingsMenu::ShowPage(const char* pName)
{
    if (_pPage != nullptr)
        _pPage->Hide();
    _pPage = FindPage(pName);
    if (_pPage != nullptr)
        _pPage->Show();
    MarkTab();
}

// The null check on _pPage matters: FindPage gives null for a missing page, and without the check
// a null _pPage would equal it and mark that tab as selected. Tabs that aren't a
// CMultiSpriteButton are left as they are.
void CSettingsMenu::MarkTab()
{
    // The tabs are captioned faces of one frame, so the current one changes its face.
    for (std::size_t i = 0; i < std::size(TABS); ++i)
        if (auto* pTab = dynamic_cast<CMultiSpriteButton*>(_pWindow != nullptr ? _pWindow->FindButton(TABS[i]._pButton)
                                                                                 : nullptr))
            pTab->SetSprite(_pPage != nullptr && _pPage == FindPage(TABS[i]._pPage) ? SELECTED_TAB : TAB);
}

void CSettingsMenu::ShowGamePage() { ShowPage(GAME); }
void CSettingsMenu::ShowVideoPage() { ShowPage(VIDEO); }
void CSettingsMenu::ShowAudioPage() { ShowPage(AUDIO); }
void CSettingsMenu::ShowControlsPage() { ShowPage(CONTROLS); }

// A stored value outside 0 to 4 shows as an empty text instead of reading past the key table. The
// next step brings it back into range: from 7, either arrow gives 0.
void CSettingsMenu::ShowDifficulty()
{
    SetValue(GAME, "difficulty_value", _iDifficulty >= 0 && _iDifficulty < 5 ? Localised(DIFFICULTY_KEYS[_iDifficulty]) : CString());
}

void CSettingsMenu::ShowAutosave()
{
    SetValue(GAME, "autosave_value", _iAutosave >= 0 && _iAutosave < 5 ? Localised(AUTOSAVE_KEYS[_iAutosave]) : CString());
}

CString CSettingsMenu::ModeText(std::int32_t iWidth, std::int32_t iHeight)
{
    return CString(iWidth) + "x" + CString(iHeight);
}

CString CSettingsMenu::RateText(std::int32_t iRate) { return CString(iRate) + " Hz"; }

// Writes the labels for _iMode and _iRate and sets which arrows can be used. With a mode list
// present, _iMode must be a valid index into it, and _iRate one into that mode's rates if it has
// any. ReadValues and the step handlers keep both so.
void CSettingsMenu::ShowDisplayMode()
{
    const std::vector<CGraphicsSettings::SDisplayMode>& aModes = GetQevSettings().GetGraphicsSettings().GetDisplayModes();
    if (aModes.empty())
    {
        // No mode to step through: the size of the screen as it is.
        const CIntPair size = _pGraphics != nullptr ? _pGraphics->GetScreenSize() : GetQevSettings().GetGraphicsSettings().GetResolution();
        SetValue(VIDEO, "resolution_value", ModeText(size.x, size.y));
        SetValue(VIDEO, "refreshrate_value", RateText(GetQevSettings().GetGraphicsSettings().GetRefreshRate()));
        SetButtonsEnabled(VIDEO, MODE_BUTTONS, 2, false);
        SetButtonsEnabled(VIDEO, RATE_BUTTONS, 2, false);
        return;
    }
    const CGraphicsSettings::SDisplayMode& mode = aModes[static_cast<std::size_t>(_iMode)];
    SetValue(VIDEO, "resolution_value", ModeText(mode._iWidth, mode._iHeight));
    SetButtonsEnabled(VIDEO, MODE_BUTTONS, 2, true);
    // A mode may come without rates. It then shows "0 Hz" with the rate arrows disabled, and
    // _iRate isn't used as an index.
    const bool bRates = !mode._aiRefreshRates.empty();
    SetValue(VIDEO, "refreshrate_value", RateText(bRates ? mode._aiRefreshRates[static_cast<std::size_t>(_iRate)] : 0));
    SetButtonsEnabled(VIDEO, RATE_BUTTONS, 2, bRates);
}

// Loads the controls and fields from the settings and makes the settings' current volumes the
// snapshot. It should therefore run only while the settings hold volumes meant to be kept; after
// UpdateMenu has written a trial value, that value would become the one RestoreVolumes returns to.
void CSettingsMenu::ReadValues()
{
    CQevSettings& settings = GetQevSettings();
    CGraphicsSettings& graphics = settings.GetGraphicsSettings();
    const std::vector<CGraphicsSettings::SDisplayMode>& aModes = graphics.GetDisplayModes();
    // The size on screen counts where there is a graphics object; the stored resolution is used
    // only without one.
    const CIntPair size = _pGraphics != nullptr ? _pGraphics->GetScreenSize() : graphics.GetResolution();
    // A size missing from the list gives -1 and is taken as mode 0, which keeps _iMode usable as
    // an index. OnApply does the same, so an untouched menu doesn't count as a changed mode.
    _iMode = std::max(0, FindMode(aModes, size));
    _iRate = FindRate(aModes, _iMode, graphics.GetRefreshRate());
    _iMultisample = graphics.GetMultisampleType();
    bool bAnySupported = false;
    for (int iSamples = 2; iSamples <= 16; ++iSamples)
        bAnySupported = bAnySupported || CGraphicsSettings::GetMultisampleRecord(iSamples)._bSupported;
    // With no supported sample count each step could only end on 0, so the arrows are switched
    // off.
    if (!bAnySupported)
        SetButtonsEnabled(VIDEO, MULTISAMPLE_BUTTONS, 2, false);
    SetValue(VIDEO, "multisample_value", CString(_iMultisample));
    ShowDisplayMode();
    if (_pGamma != nullptr)
        _pGamma->SetValue(Clamped(graphics.GetGamma()), false);
    _bShadows = graphics.GetShadows();
    if (_pShadows != nullptr)
    {
        if (_bShadows)
            _pShadows->Check();
        else
            _pShadows->Reset();
    }
    _bTrees = settings.GetMapRenderingOptions().GetRenderTrees();
    if (_pTrees != nullptr)
    {
        if (_bTrees)
            _pTrees->Check();
        else
            _pTrees->Reset();
    }
    if (_pOnMap != nullptr)
    {
        if (settings.GetMapRenderingOptions().GetOnMap())
            _pOnMap->Check();
        else
            _pOnMap->Reset();
    }
    if (_pMaster != nullptr)
        _pMaster->SetValue(settings.GetMasterVolume(), false);
    if (_pEffects != nullptr)
        _pEffects->SetValue(settings.GetSoundEffectsVolume(), false);
    if (_pMusic != nullptr)
        _pMusic->SetValue(settings.GetMusicVolume(), false);
    // Read back from the settings and not from the sliders, so the snapshot holds even where a
    // slider is missing.
    _fSavedMaster = settings.GetMasterVolume();
    _fSavedEffects = settings.GetSoundEffectsVolume();
    _fSavedMusic = settings.GetMusicVolume();
    if (_pScrollSpeed != nullptr)
        _pScrollSpeed->SetValue(settings.GetScrollSpeed(), false);
    if (_pZoomSpeed != nullptr)
        _pZoomSpeed->SetValue(settings.GetZoomSpeed(), false);
}

// Moves one step and wraps at both ends. With 5 entries, up from 4 gives 0 and down from 0 gives
// 4. An empty list gives 0, so callers must still check for emptiness before indexing.
int CSettingsMenu::StepIndex(int iIndex, int iCount, bool bIncrease)
{
    if (iCount <= 0)
        return 0;
    iIndex += bIncrease ? 1 : -1;
    if (iIndex >= iCount)
        return 0;
    if (iIndex < 0)
        return iCount - 1;
    return iIndex;
}

// Steps to the next supported sample count, with 0 (off) as one more stop in the ring. Position i
// stands for i + 2 samples. With 2, 4 and 8 supported, up from 4 starts at position 2, passes 3 to
// 5 and stops at 6, which is 8; up again finds nothing more and ends on off. Down from 2 also
// gives off.
int CSettingsMenu::StepMultisample(int iCount, bool bIncrease, const bool abSupported[15])
{
    int iPosition = MULTISAMPLE_OFF;
    if (iCount != 0)
    {
        // A count that is neither 0 nor in 2 to 16 starts from position 0, as if it were 2.
        iPosition = 0;
        for (int i = 0; i < 15; ++i)
            if (i + 2 == iCount)
                iPosition = i;
    }
    // Both loops test for the off position before they read abSupported, which has no entry for
    // it. That stop also ends the search when nothing is supported.
    if (bIncrease)
    {
        do
        {
            ++iPosition;
            if (iPosition == MULTISAMPLE_OFF)
                break;
            // Only reached when the step began at off: the search goes on from the lowest count.
            if (iPosition > MULTISAMPLE_OFF)
                iPosition = 0;
        } while (!abSupported[iPosition]);
    }
    else
    {
        do
        {
            --iPosition;
            if (iPosition < 0)
            {
                iPosition = MULTISAMPLE_OFF;
                break;
            }
        } while (!abSupported[iPosition]);
    }
    return iPosition == MULTISAMPLE_OFF ? 0 : iPosition + 2;
}

void CSettingsMenu::OnDecreaseResolution()
{
    const int iCount = static_cast<int>(GetQevSettings().GetGraphicsSettings().GetDisplayModes().size());
    _iMode = StepIndex(_iMode, iCount, false);
    // Each mode has its own list of rates, so an index from the old mode could lie outside the new
    // one's list.
    _iRate = 0;
    ShowDisplayMode();
}

void CSettingsMenu::OnIncreaseResolution()
{
    const int iCount = static_cast<int>(GetQevSettings().GetGraphicsSettings().GetDisplayModes().size());
    _iMode = StepIndex(_iMode, iCount, true);
    _iRate = 0;
    ShowDisplayMode();
}

void CSettingsMenu::OnDecreaseRefreshRate()
{
    const auto& aModes = GetQevSettings().GetGraphicsSettings().GetDisplayModes();
    if (aModes.empty())
        return;
    // A mode without rates has a count of 0, for which StepIndex gives 0.
    _iRate = StepIndex(_iRate, static_cast<int>(aModes[static_cast<std::size_t>(_iMode)]._aiRefreshRates.size()), false);
    ShowDisplayMode();
}

void CSettingsMenu::OnIncreaseRefreshRate()
{
    const auto& aModes = GetQevSettings().GetGraphicsSettings().GetDisplayModes();
    if (aModes.empty())
        return;
    _iRate = StepIndex(_iRate, static_cast<int>(aModes[static_cast<std::size_t>(_iMode)]._aiRefreshRates.size()), true);
    ShowDisplayMode();
}

namespace
{
    // Fills the table in the layout StepMultisample expects: index 0 is 2 samples, index 14 is 16.
    void ReadSupported(bool abSupported[15])
    {
        for (int i = 0; i < 15; ++i)
            abSupported[i] = CGraphicsSettings::GetMultisampleRecord(i + 2)._bSupported;
    }
}

void CSettingsMenu::OnDecreaseMultisample()
{
    bool abSupported[15];
    ReadSupported(abSupported);
    // Changes only the menu's field. OnApply compares it with the stored type to decide whether a
    // restart is needed.
    _iMultisample = StepMultisample(_iMultisample, false, abSupported);
    SetValue(VIDEO, "multisample_value", CString(_iMultisample));
}

void CSettingsMenu::OnIncreaseMultisample()
{
    bool abSupported[15];
    ReadSupported(abSupported);
    _iMultisample = StepMultisample(_iMultisample, true, abSupported);
    SetValue(VIDEO, "multisample_value", CString(_iMultisample));
}

void CSettingsMenu::OnDecreaseDifficulty()
{
    // The setting itself stays as it was until StoreValues runs.
    _iDifficulty = StepIndex(_iDifficulty, 5, false);
    ShowDifficulty();
}

void CSettingsMenu::OnIncreaseDifficulty()
{
    _iDifficulty = StepIndex(_iDifficulty, 5, true);
    ShowDifficulty();
}

void CSettingsMenu::OnDecreaseAutosave()
{
    _iAutosave = StepIndex(_iAutosave, 5, false);
    ShowAutosave();
}

void CSettingsMenu::OnIncreaseAutosave()
{
    _iAutosave = StepIndex(_iAutosave, 5, true);
    ShowAutosave();
}

// Shows the new gamma on screen at once and leaves the stored setting alone. The slider's 0 to 100
// becomes 0 to 2 for the graphics object, so 50 gives 1.0.
void CSettingsMenu::OnGammaChanged()
{
    if (_pGamma != nullptr && _pGraphics != nullptr)
        _pGraphics->SetGamma(Clamped(_pGamma->GetValue()) * 0.02f);
}

void CSettingsMenu::EnableButtons()
{
    const char* const apNames[2] = {"BackButton", "ApplyButton"};
    SetButtonsEnabled(nullptr, apNames, 2, true);
}

// Copies the choices into the settings in memory; SaveSettings writes them out. Display mode,
// refresh rate and multisampling are left to OnApply, which needs their old values to tell whether
// a restart is due.
void CSettingsMenu::StoreValues()
{
    CQevSettings& settings = GetQevSettings();
    CGraphicsSettings& graphics = settings.GetGraphicsSettings();
    graphics.SetShadows(_bShadows);
    settings.GetMapRenderingOptions().SetRenderTrees(_bTrees);
    settings.SetDifficulty(_iDifficulty);
    settings.SetAutosave(_iAutosave);
    if (_pGamma != nullptr)
    {
        const float fGamma = Clamped(_pGamma->GetValue());
        // The settings keep the 0 to 100 value, while the graphics object gets the scaled one, as
        // in OnGammaChanged.
        graphics.SetGamma(fGamma);
        if (_pGraphics != nullptr)
            _pGraphics->SetGamma(fGamma * 0.02f);
    }
    if (_pMaster != nullptr)
        settings.SetMasterVolume(_pMaster->GetValue());
    if (_pEffects != nullptr)
        settings.SetSoundEffectsVolume(_pEffects->GetValue());
    if (_pMusic != nullptr)
        settings.SetMusicVolume(_pMusic->GetValue());
    // Renews the snapshot, so that the RestoreVolumes in the following Leave keeps the applied
    // volumes instead of bringing back the old ones.
    _fSavedMaster = settings.GetMasterVolume();
    _fSavedEffects = settings.GetSoundEffectsVolume();
    _fSavedMusic = settings.GetMusicVolume();
    if (_pScrollSpeed != nullptr)
        settings.SetScrollSpeed(_pScrollSpeed->GetValue());
    if (_pZoomSpeed != nullptr)
        settings.SetZoomSpeed(_pZoomSpeed->GetValue());
    if (_pOnMap != nullptr)
        settings.GetMapRenderingOptions().SetOnMap(_pOnMap->IsChecked());
}

// Turns a failure into a log line and false, so no exception leaves the button handler and OnApply
// can tell the player.
bool CSettingsMenu::SaveSettings()
{
    try
    {
        // Written under a temporary name and renamed into place: a failed write keeps the old file.
        GetQevSettings().Save();
    }
    catch (const CException& e)
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "settings.txt not saved: " << e.GetText() << std::endl;
        return false;
    }
    catch (...)
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "settings.txt not saved" << std::endl;
        return false;
    }
    // A rename that failed leaves no exception behind, only the old file (or what stands there).
    std::error_code error;
    // The overload with an error code returns false on a file system error where the other one
    // would throw.
    const bool bWritten = std::filesystem::is_regular_file(CHostPath::ForWriting("settings.txt").CStr(), error);
    if (!bWritten)
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "settings.txt not saved" << std::endl;
    return bWritten;
}

// Stores the choices, saves them, then closes the menu. New multisampling, mode or rate values are
// only recorded, and the player is told to restart. When saving fails the menu stays open after
// the notice.
void CSettingsMenu::OnApply()
{
    StoreValues();
    CQevSettings& settings = GetQevSettings();
    CGraphicsSettings& graphics = settings.GetGraphicsSettings();
    const std::vector<CGraphicsSettings::SDisplayMode>& aModes = graphics.GetDisplayModes();
    bool bRestart = false;
    if (graphics.GetMultisampleType() != _iMultisample)
    {
        graphics.Multisampling() = _iMultisample;
        bRestart = true;
    }
    // Without a mode list there is nothing the player could have chosen.
    if (!aModes.empty())
    {
        const CIntPair size = _pGraphics != nullptr ? _pGraphics->GetScreenSize() : graphics.GetResolution();
        const int iCurrentMode = std::max(0, FindMode(aModes, size));
        // The rate is looked up in the chosen mode, not the current one. If the mode differs, the
        // second comparison already reports a change; if it is the same, both lists are one and
        // the indices can be compared.
        const int iCurrentRate = FindRate(aModes, _iMode, graphics.GetRefreshRate());
        if (iCurrentRate != _iRate || iCurrentMode != _iMode)
        {
            const CGraphicsSettings::SDisplayMode& mode = aModes[static_cast<std::size_t>(_iMode)];
            bRestart = true;
            graphics.SetResolution(CIntPair(mode._iWidth, mode._iHeight));
            if (!mode._aiRefreshRates.empty())
                graphics.SetRefreshRate(mode._aiRefreshRates[static_cast<std::size_t>(_iRate)]);
        }
    }
    // Must follow all the setters above, or the file would lack the new display values.
    const bool bSaved = SaveSettings();
    const char* const apNames[2] = {"BackButton", "ApplyButton"};
    // Back and Apply stay disabled while the notice callback runs. Each way out of this method
    // enables them again; a new return has to do the same.
    SetButtonsEnabled(nullptr, apNames, 2, false);
    if (!bSaved)
    {
        if (_Notice)
            _Notice(Localised("SM_ALERT"), Localised("SM_WP"));
        EnableButtons();
        return;
    }
    if (bRestart)
    {
        if (_Notice)
            _Notice(Localised("RESTART_REQ"), Localised("RESTART_REQ_DESC"));
        EnableButtons();
        // With a graphics object this reads the size still on screen, so the menu shows the
        // running mode and not the one waiting for the restart.
        ReadValues();
        Leave();
        return;
    }
    EnableButtons();
    Leave();
    ReadValues();
    Leave();
}

// pFrontEnd must not be null, as it is used at once for the base's arguments. The notice callback
// keeps the plain pointer, so the front end has to outlive this menu.
CFrontEndSettingsMenu::CFrontEndSettingsMenu(CFrontEnd* pFrontEnd)
    : CSettingsMenu(pFrontEnd->GetGuiManager(), pFrontEnd->GetRootWindow(), pFrontEnd->GetGraphics(),
                    [pFrontEnd](const CString& sTitle, const CString& sText) { pFrontEnd->ShowNotice(sTitle, sText); }),
      CFrontEndView(pFrontEnd)
{
}

// Puts unapplied volumes back before the main menu panel is shown.
void CFrontEndSettingsMenu::Leave()
{
    HideMenu();
    RestoreVolumes();
    GetOwner()->ShowPanel(CFrontEnd::_PANEL_MAIN_MENU_);
}

// closeMenuPage may be empty; Leave then hides the window itself.
CInGameSettingsMenu::CInGameSettingsMenu(CGuiManager* pGuiManager, CScene* pRoot, CGraphics* pGraphics, FNotice notice,
                                         FCloseMenuPage closeMenuPage)
    : CSettingsMenu(pGuiManager, pRoot, pGraphics, std::move(notice)), _CloseMenuPage(std::move(closeMenuPage))
{
}

// The difficulty can't be changed from within a running game, so its arrows are disabled at each
// opening. The label still shows the value.
void CInGameSettingsMenu::ShowMenu()
{
    CSettingsMenu::ShowMenu();
    SetDifficultyButtonsEnabled(false);
}

// With a callback, closing the page is left to its owner, and HideMenu isn't called from here.
void CInGameSettingsMenu::Leave()
{
    RestoreVolumes();
    if (_CloseMenuPage)
        _CloseMenuPage();
    else
        HideMenu();
}
