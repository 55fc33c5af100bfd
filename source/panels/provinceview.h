// CProvinceView: the province panel's information page, the page every province opens on:
// population and growth, trade goods, religion, culture, capital, centre of trade, incomes,
// manpower, garrison, fort, supply, attrition and revolt risk, the province's timed
// modifiers as a row of icons, a shield per country with a core on it, straits, siege and
// occupation; for the player's own provinces the missionary box and the buttons that lead to
// the panel's other pages.
//
// Promises:
// - it writes no game state: the missionary button opens a confirmation that posts the
//   order through the session; cost, time and chance are only shown;
// - what the player may do decides what is visible (own city, own colony, own but occupied,
//   foreign, no real owner; "XXX" and index 0 are no owner), as Show, Update and Refresh
//   leave it;
// - a child missing from the window, or a missing position type, is logged once and its
//   step skipped: no row, no shield, no crash;
// - the shields are rebuilt only when the cores change, the occupation line only when the
//   occupier does.
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "database/countrytag.h"
#include "foundation/list.h"
#include "foundation/string.h"
#include "gui/guiownerdelegate.h"
#include "panels/panellookup.h"
#include "panels/provincesubview.h"

class CCountry;
class CIcon;

class CProvinceView : public CProvinceSubView
{
public:
    using CProvinceViewDelegate = CGuiOwnerDelegate<CProvinceView>;

    // The shields' spacing: up to five side by side, more closer together.
    static constexpr std::int32_t _SHIELD_STEP_ = 28;
    static constexpr std::int32_t _SHIELD_STEP_MANY_ = 15;
    static constexpr std::int32_t _SHIELDS_WIDE_ = 5;
    // The modifier kinds the texts explain.
    static constexpr int _KIND_POPULATION_GROWTH_ = 31;
    static constexpr int _KIND_TRADE_INCOME_ = 64;
    static constexpr int _KIND_TRADE_INCOME_MODIFIER_ = 76;
    static constexpr int _KIND_GARRISON_GROWTH_ = 77;
    // The country define of the yearly base growth.
    static constexpr int _DEFINE_BASE_GROWTH_ = 12;

    // The window is the panel window's "province_info_window".
    CProvinceView(CProvincePanel* pPanel, CWindow* pWindow);
    ~CProvinceView() override;

    void Show() override;
    // The shields, then the window.
    void Hide() override;
    void Update(CProvince* pProvince) override;
    void Refresh() override;
    CTooltip GetTooltip(CGuiElement* pElement) override;

    // The missionary button: the confirmation opens and the button waits in state 3.
    void OnSendMissionaryClicked();
    // The confirmation was declined: the button may be pressed again.
    void OnMissionaryDialogDeclined();

    // The modifier row's x positions for n modifiers from start by step (whole pixels).
    static std::vector<std::int32_t> ModifierPositions(int iCount, std::int32_t iStart, std::int32_t iStep);
    // "(+3%)" for 0.03, "(0%)" for 0, "(-2%)" for -0.02.
    static CString FormatGrowth(float fGrowth);

    const CList<CIcon*>& GetShieldIcons() const { return _ShieldIcons; }
    const CList<CCountryTag>& GetShownCores() const { return _ShownCores; }
    const CString& GetOccupierName() const { return _OccupierName; }
    int GetShieldRebuilds() const { return _iShieldRebuilds; }
    const CPanelLookup& GetLookup() const { return _Lookup; }

private:
    // The player and the province's owner and controller.
    CCountryTag Player() const;
    bool HasRealOwner() const;
    bool IsOwnedByPlayer() const;
    bool IsControlledByPlayer() const;
    bool CanBuildShipsHere() const;
    CCountry* PlayerCountry() const;

    void SetResourceIcon();
    void SetReligionIcon();
    void BuildModifierRow();
    void ApplyCotButtonRule();
    void FillMissionaryBox();
    void HideOwnerRows();
    void RefreshOccupation();
    bool ShieldsChanged() const;
    void RebuildShields();
    void RemoveShields();
    void PlayEnemySound();
    void SetText(const char* pName, const CString& sText);
    void ShowElement(CGuiElement* pElement, bool bShown);
    // The twelve texts that never change for one localisation and language.
    const CString& StaticText(int iIndex);

    CProvinceViewDelegate _Delegate;
    CList<CIcon*> _ShieldIcons;      // the manager's icons, in shield order
    CList<CCountryTag> _ShownCores;  // one per shield
    CString _OccupierName;
    CPanelLookup _Lookup;
    CWindow* _pMissionaryWindow;     // the child "send_missionary_window"; may be null
    int _iShieldRebuilds;
    std::vector<CString> _asStatic;  // the twelve texts of the cache's localisation
    std::uint32_t _iStaticGeneration;
    int _iStaticLanguage;
};
