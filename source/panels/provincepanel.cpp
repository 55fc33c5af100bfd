/*
 * Runs the province window: it makes the window with its pages and side windows, and lets the
 * province's owner decide which of them appear. SetProvince stores the province and prepares
 * buttons, town and side windows; Show puts the panel on screen; both branch on Classify. One page
 * is current, indexed by _nCurrentView, and a switch hides the old page before the new one is
 * shown. _bShown tells an open panel from a hidden one, so SetProvince can prepare a hidden panel
 * without opening its side windows. The town's drawing and mouse input arrive through
 * "city_gfx_view" and are passed on only while the town is visible.
 */
#include "panels/provincepanel.h"

#include "country/country.h"
#include "database/countrydatabase.h"
#include "database/graphicalculturetype.h"
#include "database/building.h"
#include "database/buildingdatabase.h"
#include "dialogs/cityview.h"
#include "foundation/random.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/textbox.h"
#include "gui/threedguitype.h"
#include "gui/threedguiview.h"
#include "panels/diplomacyview.h"
#include "panels/buildarmyview.h"
#include "panels/buildingsview.h"
#include "panels/buildnavyview.h"
#include "panels/colonyview.h"
#include "panels/cotview.h"
#include "panels/provincepanelhost.h"
#include "panels/provinceview.h"
#include "panels/spiesview.h"
#include "panels/subviewsupport.h"
#include "province/centeroftrade.h"
#include "province/province.h"
#include "render/graphics.h"
#include "render/light.h"
#include "shell/soundsystem.h"

namespace
{
    // Indexed by the view constants, so the names must stay in the order of that enumeration; the
    // constructor looks each page's window up by this index.
    const char* const SUB_WINDOWS[CProvincePanel::_VIEW_COUNT_] = {"province_info_window", "marketplace",
                                                                   "build_buildings", "regimental_camp", "shipyard"};
    const char* const BUILD_BUTTONS[3] = {"build_navy_button", "build_landunit_button", "build_building_button"};
    // Buttons with captions that take the tooltip word themselves.
    const char* const WORDED_BUTTONS[4] = {"Center_of_trade_button", "build_building_button", "build_landunit_button",
                                           "build_navy_button"};
    constexpr const char* SCOPE = "province_view";

    // Null for an index of 0 or less, for one past the last country and when there is no country
    // database, so callers test the result instead of the tag.
    CCountry* CountryOf(const CCountryTag& tag)
    {
        CCountryDatabase* pCountries = PeekCountryDatabase();
        if (pCountries == nullptr || tag.GetIndex() <= 0 || tag.GetIndex() >= pCountries->GetCount())
            return nullptr;
        return pCountries->GetCountry(tag);
    }
}

CProvincePanel::CProvincePanel(CProvincePanelHost* pHost)
    : _pHost(pHost),
      _pCityView(pHost != nullptr ? pHost->GetCityView() : nullptr),
      _pWindow(nullptr),
      _pInfoWindow(nullptr),
      _pProvince(nullptr),
      _pReturnProvince(nullptr),
      _Callback(this, &CProvincePanel::OnCityViewInput),
      _CloseDelegate(this, &CProvincePanel::OnClose),
      _CotDelegate(this, &CProvincePanel::ShowCenterOfTrade),
      _BuildingsDelegate(this, &CProvincePanel::OnBuildBuildings),
      _ArmyDelegate(this, &CProvincePanel::OnBuildArmy),
      _NavyDelegate(this, &CProvincePanel::OnBuildNavy),
      _SpyDelegate(this, &CProvincePanel::OnSendSpy),
      _nCurrentView(_VIEW_PROVINCE_),
      _bShown(false),
      _pDiplomacyWindow(nullptr),
      _pSpiesWindow(nullptr),
      _pColonyWindow(nullptr)
{
    CGuiManager* pManager = _pHost != nullptr ? _pHost->GetGuiManager() : nullptr;
    // CreateWindow is asked only for a type that FindType knows; otherwise the window stays null
    // and the missing name is logged.
    if (pManager != nullptr && pManager->FindType(CString("provincepanel")) != nullptr)
        _pWindow = pManager->CreateWindow(CString("provincepanel"), _pHost->GetScene());
    if (_pWindow == nullptr)
        _Lookup.LogMissing(nullptr, CString("provincepanel"));
    Bind(_pWindow, "closebutton", _CloseDelegate);
    if (_pCityView != nullptr)
        _pCityView->SetOwner(this);
    if (CGraphics* pGraphics = _pHost != nullptr ? _pHost->GetGraphics() : nullptr)
    {
        // Makes "CityLight0", "CityLight1" and "CityLight2", the sources of the mix. They are only
        // read later; MixCityLight writes its result into _pCityLight.
        for (int i = 0; i < 3; ++i)
            _CityLights[static_cast<std::size_t>(i)] = pGraphics->CreateLight(CString("CityLight") + CString(i));
        _pCityLight = pGraphics->CreateLight(CString("CityLight0"));
    }
    PlaceCityView();
    _pInfoWindow = _Lookup.Window(_pWindow, "province_info_window");
    Bind(_pInfoWindow, "Center_of_trade_button", _CotDelegate);
    Bind(_pInfoWindow, "build_building_button", _BuildingsDelegate);
    Bind(_pInfoWindow, "build_landunit_button", _ArmyDelegate);
    Bind(_pInfoWindow, "build_navy_button", _NavyDelegate);
    if (CThreeDGuiView* pView = _Lookup.View(_pWindow, "city_gfx_view"))
    {
        pView->AddListener(&_Callback);
        // Through the virtual member: the panel's own override draws.
        pView->GetGraphic()->BindDraw(this, &CPanelBase::DrawView);
    }
    for (int i = 0; i < _VIEW_COUNT_; ++i)
    {
        // Page 0 reuses the information window found above, which spares a second lookup.
        CWindow* pChild = i == 0 ? _pInfoWindow : _Lookup.Window(_pWindow, SUB_WINDOWS[i]);
        std::unique_ptr<CProvinceSubView>& pView = _SubViews[static_cast<std::size_t>(i)];
        // Each slot gets a page even when its window is missing, so the rest of the class uses
        // _SubViews without null checks.
        switch (i)
        {
        case _VIEW_PROVINCE_: pView = std::make_unique<CProvinceView>(this, pChild); break;
        case _VIEW_COT_: pView = std::make_unique<CCotView>(this, pChild); break;
        case _VIEW_BUILDINGS_: pView = std::make_unique<CBuildingsView>(this, pChild); break;
        case _VIEW_ARMY_: pView = std::make_unique<CBuildArmyView>(this, pChild); break;
        default: pView = std::make_unique<CBuildNavyView>(this, pChild); break;
        }
    }
    // Matches the starting value of _nCurrentView: the information page is current and the others
    // are hidden.
    _SubViews[0]->Show();
    for (int i = 1; i < _VIEW_COUNT_; ++i)
        _SubViews[static_cast<std::size_t>(i)]->Hide();
    _pDiplomacyWindow = _Lookup.Window(_pWindow, "diplomacy");
    _pDiplomacyView = std::make_unique<CDiplomacyView>(_pHost, this, _pDiplomacyWindow);
    // Comes after the view is made, so that ShowSide hides the window through the view and the
    // view's own shown state agrees with it.
    ShowSide(_pDiplomacyWindow, false);
    Bind(_pDiplomacyWindow, "send_spy_button", _SpyDelegate);
    _pSpiesWindow = _Lookup.Window(_pWindow, "spies");
    _pSpiesView = std::make_unique<CSpiesView>(this, _pSpiesWindow);
    ShowSide(_pSpiesWindow, false);
    if (pManager != nullptr && pManager->FindType(CString("colonize")) != nullptr)
        _pColonyWindow = pManager->CreateWindow(CString("colonize"), _pHost->GetScene());
    if (_pColonyWindow == nullptr)
        _Lookup.LogMissing(nullptr, CString("colonize"));
    else if (_pWindow != nullptr)
        _pWindow->AddChildWindow(CString("ColonyWindow"), _pColonyWindow);
    _pColonyView = std::make_unique<CColonyView>(this, _pColonyWindow);
    if (_pWindow != nullptr)
        _pWindow->SetOwnerName(CString(SCOPE));
    for (const char* pName : WORDED_BUTTONS)
        if (CEngineButton* pButton = _Lookup.Button(_pInfoWindow, pName))
            pButton->SetOwnerName(CString(SCOPE));
}

CProvincePanel::~CProvincePanel()
{
    // Takes off exactly the listeners that Bind managed to add; buttons that were not found have
    // no entry.
    for (const std::pair<CEngineButton*, CProvincePanelDelegate*>& binding : _Bindings)
        binding.first->RemoveListener(binding.second);
    _Bindings.clear();
    if (_pWindow != nullptr)
        if (CThreeDGuiView* pView = _pWindow->Find3dGuiObject(CString("city_gfx_view")))
        {
            pView->RemoveListener(&_Callback);
            // The graphic holds a pointer to this panel for drawing, so the link is cut before the
            // panel goes.
            pView->GetGraphic()->BindDraw(nullptr, nullptr);
        }
    // The pages first: the information page takes its listener off its button.
    for (std::unique_ptr<CProvinceSubView>& pView : _SubViews)
        pView.reset();
    _pDiplomacyView.reset();
    _pSpiesView.reset();
    _pColonyView.reset();
    if (_pColonyWindow != nullptr)
        _pColonyWindow->Close();
    if (_pWindow != nullptr)
        _pWindow->Close();
    if (_pCityView != nullptr)
    {
        _pCityView->Hide();
        // The town view came from the host and is not destroyed here, so it must forget its owner.
        _pCityView->SetOwner(nullptr);
    }
}

void CProvincePanel::Bind(CWindow* pWindow, const char* pButton, CProvincePanelDelegate& delegate)
{
    if (CEngineButton* pFound = _Lookup.Button(pWindow, pButton))
    {
        pFound->AddListener(&delegate);
        // The pair is recorded only for a button that was found, which gives the destructor its
        // list to undo.
        _Bindings.emplace_back(pFound, &delegate);
    }
}

void CProvincePanel::PlaceCityView()
{
    if (_Lookup.Icon(_pWindow, "provincepanel_bg") == nullptr || _pCityView == nullptr)
        return;
    const CThreeDGuiView* pFrame = _pWindow->Find3dGuiObject(CString("city_gfx_view"));
    const auto* pType = pFrame != nullptr ? dynamic_cast<const CThreeDGuiType*>(pFrame->GetType()) : nullptr;
    if (pType == nullptr)
    {
        // The window's own place: the drawn sprite's is out of date until the next frame.
        const CIntPair position = GetPosition();
        // With the background's corner at (100, 50) the viewport starts at (118, 68).
        _pCityView->SetViewportPosition(CIntPair(position.x + 18, position.y + 18));
        return;
    }
    // The town takes its frame's rectangle, and its projection the frame's proportions: drawn
    // at the view's own size it would spill over the panel and under the panel's texts. From
    // the window's own place, as the sprite's is out of date until the next frame.
    const CPoint16 window = _pWindow->GetPosition();
    _pCityView->SetViewportRect(CIntPair(static_cast<std::int16_t>(window.x) + pType->GetPosition().x,
                                         static_cast<std::int16_t>(window.y) + pType->GetPosition().y),
                                pType->GetSize());
}

// Sorts a province into one of three states that SetProvince and Show act on. A colony of the
// player's own fails the first test because it is a colony and the second because it is the
// player's, so it is treated like land without an owner. A null province also counts as
// colonisation.
CProvincePanel::EState CProvincePanel::Classify(const CProvince* pProvince) const
{
    if (pProvince == nullptr)
        return _STATE_COLONISATION_;
    const CCountryTag player = _pHost != nullptr ? _pHost->GetPlayerTag() : CCountryTag();
    const CCountryTag& owner = pProvince->GetOwnerTag();
    const bool bOwn = !player.IsNull() && owner.GetIndex() == player.GetIndex();
    if (bOwn && !pProvince->IsColony())
        return _STATE_OWN_CITY_;
    if (owner.NamesCountry() && !bOwn)
        return _STATE_FOREIGN_;
    return _STATE_COLONISATION_;
}

CProvinceSubView* CProvincePanel::GetSubView(int iIndex) const
{
    return iIndex >= 0 && iIndex < _VIEW_COUNT_ ? _SubViews[static_cast<std::size_t>(iIndex)].get() : nullptr;
}

// The cast relies on slot 0 holding the CProvinceView that the constructor puts there.
CProvinceView* CProvincePanel::GetProvinceView() const { return static_cast<CProvinceView*>(_SubViews[0].get()); }

// Decides whether the diplomacy window may appear for a foreign province. False without a
// province, a host, a resolvable owner or a capital, so callers need no checks of their own.
bool CProvincePanel::IsOwnerCapitalDiscovered() const
{
    if (_pProvince == nullptr || _pHost == nullptr)
        return false;
    const CCountry* pOwner = CountryOf(_pProvince->GetOwnerTag());
    const CProvince* pCapital = pOwner != nullptr ? pOwner->GetCapitalProvince() : nullptr;
    return pCapital != nullptr && pCapital->IsDiscoveredBy(_pHost->GetPlayerTag());
}

// Every show or hide of a side window should pass through here. For diplomacy and spies the call
// goes to the view, whose IsShown is read elsewhere, for instance by Update; hiding the bare
// window could leave that state behind.
void CProvincePanel::ShowSide(CWindow* pWindow, bool bShown)
{
    if (pWindow == nullptr)
        return;
    // The views keep their shown state with their windows.
    if (pWindow == _pDiplomacyWindow && _pDiplomacyView != nullptr)
        bShown ? _pDiplomacyView->Show() : _pDiplomacyView->Hide();
    else if (pWindow == _pSpiesWindow && _pSpiesView != nullptr)
        bShown ? _pSpiesView->Show() : _pSpiesView->Hide();
    else if (bShown)
        pWindow->Show();
    else
        pWindow->Hide();
}

void CProvincePanel::ShowColony(bool bShown)
{
    if (bShown)
        _pColonyView->Show();
    else
        _pColonyView->Hide();
}

void CProvincePanel::ShowTownBackdrop(bool bShown)
{
    if (CIcon* pBackdrop = _Lookup.Icon(_pWindow, "city_backdrop"))
    {
        if (bShown)
            pBackdrop->Show();
        else
            pBackdrop->Hide();
    }
}

void CProvincePanel::SetBuildButtonsState(std::uint32_t iState)
{
    for (const char* pName : BUILD_BUTTONS)
        if (CEngineButton* pButton = _Lookup.Button(_pInfoWindow, pName))
            pButton->SetState(iState);
}

void CProvincePanel::HideBuildButtons()
{
    for (const char* pName : BUILD_BUTTONS)
        if (CEngineButton* pButton = _Lookup.Button(_pInfoWindow, pName))
            pButton->Hide();
}

void CProvincePanel::SetProvince(CProvince* pProvince)
{
    // Done while _pProvince is still the old one, so the page being left is updated with the
    // province it was showing. This also clears _pReturnProvince.
    if (_nCurrentView == _VIEW_COT_)
        ResetToProvinceView();
    // The viewport is computed from the window's current place, so it is worked out again at each
    // change of province.
    PlaceCityView();
    if (CTextBox* pName = _Lookup.TextBox(_pWindow, "provincetext_provincename"))
        pName->SetText(pProvince != nullptr ? pProvince->GetName() : CString());
    const CCountry* pOwner = pProvince != nullptr ? CountryOf(pProvince->GetOwnerTag()) : nullptr;
    const CGraphicalCultureType* pCulture = pOwner != nullptr ? pOwner->GetGraphicalCulture() : nullptr;
    _pProvince = pProvince;
    // The culture is set before the own-city case below stages the town. Without an owner or a
    // culture the town view keeps the one it had.
    if (pCulture != nullptr && _pCityView != nullptr)
        _pCityView->SetCulture(*pCulture);
    // A null province empties the name and changes nothing further; Show refuses to open without a
    // province.
    if (_pProvince == nullptr)
        return;
    switch (Classify(_pProvince))
    {
    case _STATE_OWN_CITY_:
    {
        // Without a town view (headless) there is nothing to stage and nothing to close for.
        if (_pCityView != nullptr && (pCulture == nullptr || !_pCityView->HasScene(pCulture->GetId())))
            OnClose();
        else if (_pCityView != nullptr)
            StageCityScene();
        const CCountryTag player = _pHost->GetPlayerTag();
        bool bAnyCore = false;
        bool bPlayerCore = false;
        // The army button needs a core of some country, the navy button one of the player's. With
        // a single core that belongs to another country, the army button is enabled and the navy
        // button disabled.
        for (const CCountryTag& core : _pProvince->GetCores())
        {
            bAnyCore = true;
            bPlayerCore = bPlayerCore || core.GetIndex() == player.GetIndex();
        }
        CEngineButton* pArmy = _Lookup.Button(_pInfoWindow, "build_landunit_button");
        CEngineButton* pNavy = _Lookup.Button(_pInfoWindow, "build_navy_button");
        if (pArmy != nullptr)
        {
            if (bAnyCore)
                pArmy->Enable();
            else
                pArmy->Disable();
        }
        if (pNavy != nullptr)
        {
            if (bPlayerCore)
                pNavy->Enable();
            else
                pNavy->Disable();
        }
        // The foreign case puts all three build buttons into state 3. Army and navy got Enable or
        // Disable above; this one is set back directly.
        if (CEngineButton* pBuildings = _Lookup.Button(_pInfoWindow, "build_building_button"))
            pBuildings->SetState(0);
        if (pNavy != nullptr)
        {
            // Visibility is separate from the enabling above: a core alone does not bring the
            // button up without a port and an owner able to build ships.
            if (_pProvince->HasPort() && pOwner != nullptr && pOwner->CanBuildShips())
                pNavy->Show();
            else
                pNavy->Hide();
        }
        if (_pWindow != nullptr)
            _pWindow->BringToFront();
        ShowSide(_pDiplomacyWindow, false);
        ShowSide(_pSpiesWindow, false);
        // On a hidden panel the town waits for Show.
        if (_pCityView != nullptr && _bShown)
            _pCityView->Show();
        ShowTownBackdrop(false);
        break;
    }
    case _STATE_FOREIGN_:
        if (_pCityView != nullptr)
            _pCityView->Hide();
        // No town stands for a province of another country: the frame shows one far off.
        ShowTownBackdrop(true);
        // The country is set before the window may appear, so it opens on the new owner.
        _pDiplomacyView->SetCountry(_pProvince->GetOwnerTag());
        ShowSide(_pDiplomacyWindow, _bShown && IsOwnerCapitalDiscovered());
        ShowColony(false);
        ShowSide(_pSpiesWindow, false);
        SetBuildButtonsState(3);
        break;
    case _STATE_COLONISATION_:
        if (_pCityView != nullptr)
            _pCityView->Hide();
        ShowTownBackdrop(true);
        ShowSide(_pDiplomacyWindow, false);
        ShowSide(_pSpiesWindow, false);
        // Opens at once on a panel already on screen; on a hidden one Show opens it later.
        ShowColony(_bShown);
        break;
    }
}

void CProvincePanel::Show()
{
    // Without a province there is nothing to classify, and ShowCurrentSubView below relies on this
    // check.
    if (_pProvince == nullptr || _pWindow == nullptr)
        return;
    // Arranging the pages plays no opening or closing sounds.
    _pWindow->SetSoundEnabled(false);
    _pWindow->Show();
    // The window showed all its icons again.
    ShowTownBackdrop(Classify(_pProvince) != _STATE_OWN_CITY_);
    switch (Classify(_pProvince))
    {
    case _STATE_OWN_CITY_:
        if (_pCityView != nullptr)
            _pCityView->Show();
        ShowCurrentSubView();
        ShowSide(_pDiplomacyWindow, false);
        ShowSide(_pSpiesWindow, false);
        // Set only after ShowCurrentSubView, which reads a false _bShown as a fresh opening and
        // returns to the information page. Set earlier, a reopened panel would come up on the page
        // used last.
        _bShown = true;
        ShowColony(false);
        break;
    case _STATE_FOREIGN_:
        ShowCurrentSubView();
        ShowSide(_pDiplomacyWindow, IsOwnerCapitalDiscovered());
        ShowSide(_pSpiesWindow, false);
        // Comes after the page is updated and shown, so that hiding the buttons is the last word
        // on them.
        HideBuildButtons();
        ShowColony(false);
        _bShown = true;
        break;
    case _STATE_COLONISATION_:
        ShowCurrentSubView();
        ShowColony(true);
        ShowSide(_pDiplomacyWindow, false);
        ShowSide(_pSpiesWindow, false);
        HideBuildButtons();
        _bShown = true;
        break;
    }
    // No case above returns early, so the sound is switched on again whichever state applied.
    _pWindow->SetSoundEnabled(true);
}

// Rebuilds the visible part of the panel from nothing: it hides the child windows, then brings
// back the diplomacy window if it applies and the current page. _pProvince must not be null; Show,
// Refresh and ReturnToProvinceView test it before they call.
void CProvincePanel::ShowCurrentSubView()
{
    if (_pWindow != nullptr)
        _pWindow->HideChildWindows();
    const CCountryTag player = _pHost != nullptr ? _pHost->GetPlayerTag() : CCountryTag();
    // An owner tag that names no known country also takes this branch, but it has no capital to be
    // discovered, so the window stays hidden.
    if (_pProvince->GetOwnerTag().GetIndex() != player.GetIndex())
        ShowSide(_pDiplomacyWindow, IsOwnerCapitalDiscovered());
    else if (_pCityView != nullptr)
        _pCityView->ResetCamera();
    // Only an open panel on an own city keeps its page, so a Refresh leaves the player on, say,
    // the buildings page. A first opening or another kind of province falls back to the
    // information page.
    if (!_bShown || Classify(_pProvince) != _STATE_OWN_CITY_)
    {
        _SubViews[static_cast<std::size_t>(_nCurrentView)]->Hide();
        _nCurrentView = _VIEW_PROVINCE_;
    }
    CProvinceSubView* pView = _SubViews[static_cast<std::size_t>(_nCurrentView)].get();
    pView->Update(_pProvince);
    pView->Show();
    // ReturnToProvinceView has used the stored province by the time it gets here, and other
    // callers drop a pending return.
    _pReturnProvince = nullptr;
}

// Makes iView the current page. The caller picks whether the page is updated before or after it is
// shown; the buildings page is filled first, while army and navy are shown first.
void CProvincePanel::SwitchTo(int iView, bool bUpdateFirst)
{
    _SubViews[static_cast<std::size_t>(_nCurrentView)]->Hide();
    _nCurrentView = iView;
    CProvinceSubView* pView = _SubViews[static_cast<std::size_t>(iView)].get();
    if (bUpdateFirst)
    {
        pView->Update(_pProvince);
        pView->Show();
    }
    else
    {
        pView->Show();
        pView->Update(_pProvince);
    }
}

void CProvincePanel::OnBuildBuildings()
{
    SwitchTo(_VIEW_BUILDINGS_, true);
    // There may be no sound system, and a negative id is not played.
    if (CSoundSystem* pSound = GetSoundSystem())
    {
        const std::int32_t iId = pSound->GetSoundId(CString("build_building"), true);
        if (iId >= 0)
            pSound->Play(iId);
    }
}

void CProvincePanel::OnBuildArmy() { SwitchTo(_VIEW_ARMY_, false); }

void CProvincePanel::OnBuildNavy() { SwitchTo(_VIEW_NAVY_, false); }

void CProvincePanel::ShowCenterOfTrade()
{
    const CCenterOfTrade* pCot = _pProvince != nullptr ? _pProvince->GetCenterOfTrade() : nullptr;
    CProvince* pSeat = pCot != nullptr ? pCot->GetProvince() : nullptr;
    if (pSeat == nullptr)
        return;
    // SetProvince forgets it again when the centre-of-trade page is current already: a
    // second jump returns nowhere.
    _pReturnProvince = _pProvince;
    // From province A with the seat in B, A is stored, SetProvince(B) leaves it alone while
    // another page is current, and the page below is filled with B. ReturnToProvinceView then
    // leads back to A.
    SetProvince(pSeat);
    _SubViews[static_cast<std::size_t>(_nCurrentView)]->Hide();
    _nCurrentView = _VIEW_COT_;
    _SubViews[_VIEW_COT_]->Update(pSeat);
    _SubViews[_VIEW_COT_]->Show();
}

void CProvincePanel::ReturnToProvinceView()
{
    _SubViews[static_cast<std::size_t>(_nCurrentView)]->Hide();
    // Changed before SetProvince is called, so its test for the centre-of-trade page fails and
    // ResetToProvinceView does not run in the middle of the return.
    _nCurrentView = _VIEW_PROVINCE_;
    if (_pReturnProvince != nullptr)
        SetProvince(_pReturnProvince);
    if (_pProvince != nullptr)
        ShowCurrentSubView();
}

// The lighter way back to the information page, used by SetProvince: the page being left is
// updated and hidden, and the information page is shown but not updated. The camera and the
// diplomacy window are not set up as in ShowCurrentSubView.
void CProvincePanel::ResetToProvinceView()
{
    if (_pWindow != nullptr)
        _pWindow->HideChildWindows();
    CProvinceSubView* pCurrent = _SubViews[static_cast<std::size_t>(_nCurrentView)].get();
    pCurrent->Update(_pProvince);
    pCurrent->Hide();
    _pReturnProvince = nullptr;
    _nCurrentView = _VIEW_PROVINCE_;
    _SubViews[_VIEW_PROVINCE_]->Show();
}

void CProvincePanel::Refresh()
{
    // A hidden panel is left alone, since ShowCurrentSubView would show a page and perhaps the
    // diplomacy window.
    if (!_bShown || _pProvince == nullptr)
        return;
    ShowCurrentSubView();
}

void CProvincePanel::OnSendSpy()
{
    // The page is hidden but _nCurrentView stays, so the next ShowCurrentSubView on an own city
    // can bring it back.
    _SubViews[static_cast<std::size_t>(_nCurrentView)]->Hide();
    // The target is set before the window opens; without a province it is an empty tag.
    _pSpiesView->SetTarget(_pProvince != nullptr ? _pProvince->GetOwnerTag() : CCountryTag());
    ShowSide(_pSpiesWindow, true);
}

void CProvincePanel::OnClose()
{
    if (_pHost == nullptr)
        return;
    // The panel does not hide itself here: the host first drops the selection and is then asked to
    // hide the panel.
    _pHost->ClearSelection();
    _pHost->HideProvincePanel();
}

void CProvincePanel::Hide()
{
    if (_pWindow != nullptr)
        _pWindow->Hide();
    if (_pCityView != nullptr)
        _pCityView->Hide();
    // _pProvince and _nCurrentView are kept. Show can reopen the same province, and the false flag
    // makes it start on the information page.
    _bShown = false;
    ShowSide(_pDiplomacyWindow, false);
    ShowSide(_pSpiesWindow, false);
    _SubViews[static_cast<std::size_t>(_nCurrentView)]->Hide();
}

// Does work only for what is on screen: the town, the current page, and the diplomacy and colony
// views each pass a test of their own visibility first.
void CProvincePanel::Update(float fTime)
{
    if (_pCityView != nullptr && _pCityView->IsVisible())
        _pCityView->Update(fTime);
    CProvinceSubView* pCurrent = _SubViews[static_cast<std::size_t>(_nCurrentView)].get();
    if (pCurrent->IsShown())
        pCurrent->Refresh();
    if (_pDiplomacyView->IsShown())
        _pDiplomacyView->Update();
    if (_pColonyView->IsShown())
        _pColonyView->Update();
}

CTooltip CProvincePanel::GetTooltip(CGuiElement* pElement)
{
    if (pElement == nullptr)
        return CTooltip();
    // The element's owner name picks the view that answers. Any other word, such as the
    // "province_view" given to the panel and its captioned buttons, goes to the current page.
    const CString& sWord = pElement->GetOwnerName();
    if (sWord == CDiplomacyView::OWNER_NAME)
        return _pDiplomacyView->GetTooltip(pElement);
    if (sWord == CSpiesView::OWNER_NAME)
        return _pSpiesView->GetTooltip(pElement);
    if (sWord == "colony_view")
        return _pColonyView->GetTooltip(pElement);
    return _SubViews[static_cast<std::size_t>(_nCurrentView)]->GetTooltip(pElement);
}

CIntPair CProvincePanel::GetPosition() const
{
    const CIcon* pBackground = _pWindow != nullptr ? _pWindow->FindIcon(CString("provincepanel_bg")) : nullptr;
    if (pBackground == nullptr)
        return CIntPair(0, 0);
    // From the window's own place, not the drawn sprite's: that one is brought up to date
    // only when the screen is next drawn, and the panel is asked right after it is shown.
    const CPoint16 window = _pWindow->GetPosition();
    const CPoint16 offset = pBackground->GetPosition();
    // A window at (200, 100) with its background at (10, 5) gives (210, 105).
    return CIntPair(window.x + offset.x, window.y + offset.y);
}

CIntPair CProvincePanel::GetSize() const
{
    const CIcon* pBackground = _pWindow != nullptr ? _pWindow->FindIcon(CString("provincepanel_bg")) : nullptr;
    if (pBackground == nullptr)
        return CIntPair(0, 0);
    const CPoint16 size = pBackground->GetSize();
    return CIntPair(size.x, size.y);
}

void CProvincePanel::DrawView()
{
    // The draw binding stays in place for the panel's lifetime, so a hidden town has to be skipped
    // here.
    if (_pCityView != nullptr && _pCityView->IsVisible())
        _pCityView->Render();
}

void CProvincePanel::OnCityViewInput(CInputEvent& event, CMouse* pMouse)
{
    if (_pCityView != nullptr && _pCityView->IsVisible())
        _pCityView->HandleMouse(event, pMouse);
}

float CProvincePanel::TownFactor(const CProvince& province)
{
    // Grows linearly with the city and stops at 1: a size of 10000 gives about 0.25, and 40000 or
    // more gives 1.
    return std::min(1.0f, static_cast<float>(province.GetCitySize().ToDouble()) * 0.000025f);
}

void CProvincePanel::MixCityLight(const CLight& light0, const CLight& light1, const CLight& light2,
                                  std::int32_t iProvinceId, CLight& mixed)
{
    CRandom random;
    // Seeding with the province id makes the mix repeatable: a province gets the same light each
    // time it is staged.
    random.Seed(static_cast<std::uint32_t>(iProvinceId));
    // The two shares are drawn once and used for direction, diffuse and ambient alike, so all
    // parts of the light are mixed in the same proportion.
    const float t1 = random.NextFloat();
    const float t2 = random.NextFloat();
    SLight a;
    SLight b;
    SLight c;
    light0.GetLight(&a);
    light1.GetLight(&b);
    light2.GetLight(&c);
    const auto mix = [t1, t2](float v0, float v1, float v2) {
        float v = v0;
        // Blends the first value towards the second by t1, then the result towards the third by
        // t2. For values 0, 1, 0 with t1 = 0.5 and t2 = 0.25 this gives 0.5 and then 0.375.
        v = v + (v1 - v) * t1;
        return v + (v2 - v) * t2;
    };
    mixed.SetLightDirection(mix(a._direction.x, b._direction.x, c._direction.x),
                            mix(a._direction.y, b._direction.y, c._direction.y),
                            mix(a._direction.z, b._direction.z, c._direction.z));
    mixed.SetDiffuse(mix(a._diffuse.r, b._diffuse.r, c._diffuse.r), mix(a._diffuse.g, b._diffuse.g, c._diffuse.g),
                     mix(a._diffuse.b, b._diffuse.b, c._diffuse.b), mix(a._diffuse.a, b._diffuse.a, c._diffuse.a));
    mixed.SetAmbient(mix(a._ambient.r, b._ambient.r, c._ambient.r), mix(a._ambient.g, b._ambient.g, c._ambient.g),
                     mix(a._ambient.b, b._ambient.b, c._ambient.b), mix(a._ambient.a, b._ambient.a, c._ambient.a));
}

void CProvincePanel::StageCityScene()
{
    if (_pCityView == nullptr || _pProvince == nullptr)
        return;
    // All four lights are needed; if one is missing, the town keeps the light it already has.
    if (_pCityLight != nullptr && _CityLights[0] != nullptr && _CityLights[1] != nullptr && _CityLights[2] != nullptr)
    {
        MixCityLight(*_CityLights[0], *_CityLights[1], *_CityLights[2], _pProvince->GetId(), *_pCityLight);
        _pCityView->SetLight(_pCityLight);
    }
    const CBuildingDatabase* pBuildings = GetBuildingDatabase();
    // Walks every building in the database, not just those the province has. The same town view
    // serves one province after another, so what the last one had must be hidden explicitly.
    for (int i = 0; pBuildings != nullptr && i < pBuildings->GetCount(); ++i)
    {
        const CBuilding* pBuilding = pBuildings->Get(i);
        if (pBuilding == nullptr || pBuilding->GetTag().IsEmpty())
            continue;
        if (_pProvince->HasBuilding(pBuilding))
            _pCityView->ShowBuilding(pBuilding->GetTag());
        else
            _pCityView->HideBuilding(pBuilding->GetTag());
    }
    // The water is set both ways for the same reason: an inland province would otherwise keep the
    // harbour of the one before.
    if (_pProvince->HasPort())
        _pCityView->ShowWater();
    else
        _pCityView->HideWater();
    _pCityView->SetCitySize(TownFactor(*_pProvince), _pProvince->GetId());
    _pCityView->SetFortLevel(_pProvince->GetFortLevel());
}

bool CProvincePanel::IsBuildingTag(const CString& sTag)
{
    const CBuildingDatabase* pBuildings = GetBuildingDatabase();
    return pBuildings != nullptr && pBuildings->Find(sTag) != nullptr;
}

void CProvincePanel::SetHoveredBuilding(const CString& sTag)
{
    const CBuildingDatabase* pBuildings = GetBuildingDatabase();
    // An unknown tag leaves the building null but is still stored as text, and GetBuildingTooltip
    // then shows the tag itself.
    _pHoveredBuilding = pBuildings != nullptr ? pBuildings->Find(sTag) : nullptr;
    _sHoveredTag = sTag;
}

void CProvincePanel::ClearHoveredBuilding()
{
    // Tag and building are cleared together, so the tooltip cannot pair one with a leftover of the
    // other.
    _sHoveredTag = CString();
    _pHoveredBuilding = nullptr;
}

CTooltip CProvincePanel::GetBuildingTooltip() const
{
    CTooltip tooltip;
    tooltip._sText = _sHoveredTag;
    if (_pHoveredBuilding != nullptr)
    {
        // A known building replaces the tag with its name and adds its effect as the delayed text.
        tooltip._sText = _pHoveredBuilding->GetName();
        tooltip._sDelayedText = _pHoveredBuilding->GetEffectText();
    }
    return tooltip;
}

void CProvincePanel::ShowBuildingInfo(const CString& sTag)
{
    if (_pWindow != nullptr)
        _pWindow->HideChildWindows();
    const CBuildingDatabase* pBuildings = GetBuildingDatabase();
    const CBuilding* pBuilding = pBuildings != nullptr ? pBuildings->Find(sTag) : nullptr;
    if (pBuilding == nullptr)
        return;
    CWindow* pInfo = _Lookup.Window(_pWindow, "building_info_window");
    if (pInfo == nullptr)
        return;
    if (CTextBox* pName = _Lookup.TextBox(pInfo, "name"))
        pName->SetText(pBuilding->GetName());
    if (CTextBox* pEffect = _Lookup.TextBox(pInfo, "effect"))
        pEffect->SetText(pBuilding->GetEffectText());
    // Without a province the date is a default one.
    const CDate built = _pProvince != nullptr ? _pProvince->FindBuildingDate(pBuilding) : CDate();
    CString sYear;
    // Year 1 or lower is treated as having no building year: 1 gives the "BEFORE_START" text,
    // while 1500 goes into "BUILDING_YEAR" as its DATE.
    if (built.GetYear() > 1)
    {
        CText year = SubViewSupport::Text("BUILDING_YEAR");
        year.SetArgument(CString("DATE"), static_cast<std::int32_t>(built.GetYear()));
        sYear = SubViewSupport::Finished(year);
    }
    else
        sYear = SubViewSupport::Localised("BEFORE_START");
    if (CTextBox* pYear = _Lookup.TextBox(pInfo, "build_year"))
        pYear->SetText(sYear);
    // Shown last, once the name, effect and year are filled in, so the previous building's texts
    // do not appear.
    pInfo->Show();
}
