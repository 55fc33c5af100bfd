// CProvincePanel: the window the player gets after choosing a province on the map: the
// province's name over its town scene and one of five switchable pages (0 information,
// 1 centre of trade, 2 buildings, 3 regiments, 4 ships), with the windows beside them for a
// foreign owner (diplomacy, spies) and for colonisation. Whom the province belongs to
// decides what is shown:
// - own city: the owner is the player's country and the province is no colony;
// - foreign: the owner names a country (not index 0, not "XXX") other than the player's;
// - colonisation: everything else (no owner, "XXX", the player's own colony).
//
// Promises:
// - it never writes game state: its pages post the orders;
// - a panel opened afresh starts on the information page; choosing another own city while
//   it is open stays on the page the player was on;
// - the tooltip lookup reaches its elements by the word "province_view" (set on the window,
//   its children and the buttons that carry captions);
// - every child it looks up by name is checked: a missing one is logged once and skipped;
// - it stages an own city's town (light, buildings, harbour, size, walls) with a generator of
//   its own seeded by the province id, never the game's, and owns what the town reports: the
//   building under the pointer and the information window of a clicked one.
// The working pages, the diplomacy, spy and colonisation windows are their views' (shown and
// hidden through them). The host owns the panel. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "dialogs/cityviewsubject.h"
#include "foundation/intpair.h"
#include "foundation/string.h"
#include "gui/guiownerdelegate.h"
#include "gui/panelbase.h"
#include "panels/panellookup.h"
#include "gamestate/tooltips.h"

class CBuilding;
class CCityView;
class CLight;
class CDiplomacyView;
class CColonyView;
class CEngineButton;
class CGuiElement;
class CInputEvent;
class CMouse;
class CProvince;
class CProvincePanelHost;
class CProvinceSubView;
class CProvinceView;
class CSpiesView;
class CWindow;

class CProvincePanel : public CPanelBase, public CCityViewOwner
{
public:
    using CProvincePanelDelegate = CGuiOwnerDelegate<CProvincePanel>;
    using CProvincePanelCallback = CGuiMemberCallback<CProvincePanel>;

    enum EView
    {
        _VIEW_PROVINCE_ = 0,
        _VIEW_COT_ = 1,
        _VIEW_BUILDINGS_ = 2,
        _VIEW_ARMY_ = 3,
        _VIEW_NAVY_ = 4,
        _VIEW_COUNT_ = 5
    };
    enum EState
    {
        _STATE_OWN_CITY_,
        _STATE_FOREIGN_,
        _STATE_COLONISATION_
    };

    // The window "provincepanel" under the host's scene; shown on its information page, which
    // the host hides at once.
    explicit CProvincePanel(CProvincePanelHost* pHost);
    ~CProvincePanel() override;
    CProvincePanel(const CProvincePanel&) = delete;
    CProvincePanel& operator=(const CProvincePanel&) = delete;

    void SetProvince(CProvince* pProvince);
    // Nothing without a province.
    void Show();
    void Hide();
    bool IsShown() const { return _bShown; }
    CProvince* GetProvince() const { return _pProvince; }
    // The frame's work of what is shown; the host's clock in seconds.
    void Update(float fTime);

    void OnClose();
    void ShowCenterOfTrade();
    void OnBuildBuildings();
    void OnBuildArmy();
    void OnBuildNavy();
    void OnSendSpy();
    void ReturnToProvinceView();
    // Page 0 current and shown, without filling it.
    void ResetToProvinceView();
    // Its province and current page shown again, filled anew; nothing while hidden.
    void Refresh();

    // By the element's word: the diplomacy, spy and colony windows' words go to them, any
    // other to the current page.
    CTooltip GetTooltip(CGuiElement* pElement);
    CProvincePanelHost* GetIdler() const { return _pHost; }
    // The position and size of the background "provincepanel_bg".
    CIntPair GetPosition() const;
    CIntPair GetSize() const;
    // The town scene.
    void DrawView() override;

    // Whom the province belongs to, for the player.
    EState Classify(const CProvince* pProvince) const;
    int GetCurrentView() const { return _nCurrentView; }
    CProvinceSubView* GetSubView(int iIndex) const;
    CProvinceView* GetProvinceView() const;
    CColonyView* GetColonyView() const { return _pColonyView.get(); }
    CWindow* GetWindow() const { return _pWindow; }
    CProvince* GetReturnProvince() const { return _pReturnProvince; }
    const CPanelLookup& GetLookup() const { return _Lookup; }
    CDiplomacyView* GetDiplomacyView() const { return _pDiplomacyView.get(); }
    CSpiesView* GetSpiesView() const { return _pSpiesView.get(); }

    // The town's buildings: the city view names the scene object under the pointer by its tag.
    static bool IsBuildingTag(const CString& sTag);
    // A tag that names no building is kept with no building: nothing is then hovered.
    void SetHoveredBuilding(const CString& sTag);
    void ClearHoveredBuilding();
    bool IsBuildingHovered() const { return _pHoveredBuilding != nullptr; }
    const CString& GetHoveredTag() const { return _sHoveredTag; }
    // The building's name and effect; the anchor is the caller's.
    CTooltip GetBuildingTooltip() const;
    // The information window in place of every other child window; nothing for an unknown tag.
    void ShowBuildingInfo(const CString& sTag) override;
    // CCityViewOwner.
    bool IsCityBuilding(const CString& sName) override { return IsBuildingTag(sName); }
    void SetHoverBuilding(const CString& sName) override { SetHoveredBuilding(sName); }
    void ClearHoverBuilding() override { ClearHoveredBuilding(); }
    void ShowOverview() override { ResetToProvinceView(); }

    // The town's light of the province: the three key lights mixed by two draws of a generator
    // seeded with the province id, never the game's; the same province always gets the same.
    static void MixCityLight(const CLight& light0, const CLight& light1, const CLight& light2,
                             std::int32_t iProvinceId, CLight& mixed);
    // Null headless.
    CLight* GetCityLight() const { return _pCityLight; }
    // The town's share of its houses for the city size: size x 0.000025, at most 1.
    static float TownFactor(const CProvince& province);

private:
    void Bind(CWindow* pWindow, const char* pButton, CProvincePanelDelegate& delegate);
    void PlaceCityView();
    void ShowCurrentSubView();
    void SwitchTo(int iView, bool bUpdateFirst);
    bool IsOwnerCapitalDiscovered() const;
    void ShowSide(CWindow* pWindow, bool bShown);
    void ShowColony(bool bShown);
    // The far view of a town in the town's frame, where no town is staged.
    void ShowTownBackdrop(bool bShown);
    void SetBuildButtonsState(std::uint32_t iState);
    void HideBuildButtons();
    void OnCityViewInput(CInputEvent& event, CMouse* pMouse);
    // The own city's scene: light, buildings, harbour, town size and walls.
    void StageCityScene();

    CProvincePanelHost* _pHost;          // not owned
    CCityView* _pCityView;               // the host's; may be null
    CWindow* _pWindow;                   // the manager's; closed with the panel
    CWindow* _pInfoWindow;               // "province_info_window"
    CProvince* _pProvince;
    CProvince* _pReturnProvince;         // shown before a jump to a centre of trade
    CPanelLookup _Lookup;
    CProvincePanelCallback _Callback;
    CProvincePanelDelegate _CloseDelegate;
    CProvincePanelDelegate _CotDelegate;
    CProvincePanelDelegate _BuildingsDelegate;
    CProvincePanelDelegate _ArmyDelegate;
    CProvincePanelDelegate _NavyDelegate;
    CProvincePanelDelegate _SpyDelegate;
    std::vector<std::pair<CEngineButton*, CProvincePanelDelegate*>> _Bindings;
    int _nCurrentView;
    std::array<std::unique_ptr<CProvinceSubView>, _VIEW_COUNT_> _SubViews;
    bool _bShown;
    CWindow* _pDiplomacyWindow;          // "diplomacy"
    CWindow* _pSpiesWindow;              // "spies"
    CWindow* _pColonyWindow;             // "colonize", attached as "ColonyWindow"
    std::unique_ptr<CDiplomacyView> _pDiplomacyView;
    std::unique_ptr<CSpiesView> _pSpiesView;
    std::unique_ptr<CColonyView> _pColonyView;
    const CBuilding* _pHoveredBuilding = nullptr;
    CString _sHoveredTag;
    std::array<CLight*, 3> _CityLights{};   // the graphics object's; never changed
    CLight* _pCityLight = nullptr;          // the graphics object's; the mixed light
};
