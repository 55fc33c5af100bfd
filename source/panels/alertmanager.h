// CAlertManager: the row of alert icons on the in-game screen. Fifteen fixed alerts (a budget
// deficit, a free idea slot, a truce about to end, provinces at risk of revolt ...) are
// evaluated on the player's country at most once every 3.0 seconds of the clock, the first
// call at once; an alert whose condition holds gets an icon at the right end of the row, one
// whose condition no longer holds loses it and the icons right of it close the gap. Each
// icon's tooltip is its instant and delayed text, the lists of countries or provinces built
// by the evaluation; a click tells the screen the alert's name (it opens the matching tab).
//
// Promises:
// - it only reads the game state: nothing is written, no command posted and no draw made
//   from the game's generators;
// - the icons carry the word "alert_scope" (the window, its children and the button by name);
// - a missing "alerticon_window" or position type is logged once and the bar stays empty.
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "database/countrytag.h"
#include "foundation/list.h"
#include "foundation/string.h"
#include "gamestate/tooltips.h"
#include "gui/guiownerdelegate.h"

class CCountry;
class CGuiElement;
class CGuiManager;
class CProvincePanelHost;
class CWindow;

class CAlertManager
{
public:
    using CAlertManagerDelegate = CGuiOwnerDelegate<CAlertManager>;
    using FClock = std::function<double()>;
    using FClicked = std::function<void(const CString&)>;

    static constexpr int ALERT_COUNT = 15;
    static constexpr double UPDATE_INTERVAL = 3.0;

    enum EAlert
    {
        _DEFICITS_ = 0,
        _LOW_MAINTENANCE_,
        _CAN_CHANGE_SLIDER_,
        _IDEA_SLOT_,
        _ADVISOR_SLOT_,
        _LOAN_DUE_,
        _COUNTRY_AT_WAR_,
        _CASUS_BELLI_WILL_EXPIRE_,
        _TRUCE_WILL_EXPIRE_,
        _ARMY_TRADITION_HIGH_,
        _NAVY_TRADITION_HIGH_,
        _DIPLO_ANNEXING_,
        _BUILD_IMPROVEMENT_,
        _TROOPS_IN_FOREIGN_TERRITORY_,
        _REVOLT_RISK_
    };

    struct CAlert
    {
        std::int32_t _nX = 0;
        std::int32_t _nY = 0;
        CWindow* _pWindow = nullptr;   // the GUI manager's; null while hidden
        CTooltip _Tooltip;
        CString _sName;
    };

    // The clock defaults to the platform's; the click goes to the screen.
    CAlertManager(CProvincePanelHost* pHost, CGuiManager* pGuiManager, FClicked clicked, FClock clock = FClock());
    ~CAlertManager();
    CAlertManager(const CAlertManager&) = delete;
    CAlertManager& operator=(const CAlertManager&) = delete;

    // Once a frame: the evaluation when the gate is open.
    void Update();
    CTooltip GetTooltip(const CGuiElement& element) const;
    void OnIconClicked(CGuiElement* pElement);

    const CAlert& GetAlert(int i) const { return _aAlerts[static_cast<std::size_t>(i)]; }
    bool IsShown(int i) const { return GetAlert(i)._pWindow != nullptr; }
    std::int32_t GetNextX() const { return _nNextX; }
    std::int32_t GetStartX() const { return _nStartX; }
    std::int32_t GetStepX() const { return _nStepX; }
    bool IsReady() const { return _bReady; }

    // The order of evaluation: alert 2 before alert 1.
    static const int EVALUATION_ORDER[ALERT_COUNT];
    static const char* const ALERT_NAMES[ALERT_COUNT];

    // The show-or-hide step.
    void ShowAlert(int i);
    void HideAlert(int i);

private:
    void SetAlertName(int i, const char* pName);
    void ShowOrHide(int i, bool bCondition);
    void RefreshCountryListTooltip(int i);
    void RefreshTextListTooltip(int i, const CString& sText);
    void Evaluate(int i, const CCountry& country);
    void EvaluateDeficit(const CCountry& country);
    void EvaluateLowMaintenance(const CCountry& country);
    void EvaluateAdvisorSlot(const CCountry& country);
    void EvaluateLoanDue(const CCountry& country);
    void EvaluateAtWar(const CCountry& country);
    void EvaluateCasusBelli(const CCountry& country);
    void EvaluateTruce(const CCountry& country);
    void EvaluateAnnexing(const CCountry& country);
    void EvaluateImprovements(const CCountry& country);
    void EvaluateForeignTroops(const CCountry& country);
    void EvaluateRevoltRisk(const CCountry& country);
    // Whether the element is alert i's: its frame names the alert, or it is the alert's banner.
    bool Belongs(const CGuiElement& element, int i) const;

    std::int32_t _nNextX = 0;
    std::int32_t _nStartX = 0;
    std::int32_t _nY = 0;
    std::int32_t _nStepX = 0;
    CProvincePanelHost* _pHost;      // not owned
    CGuiManager* _pGuiManager;       // not owned
    std::array<CAlert, ALERT_COUNT> _aAlerts;
    double _fNextUpdate = 0.0;
    CAlertManagerDelegate _Delegate;
    std::array<CList<CCountryTag>, ALERT_COUNT> _aCountryLists;
    CString _sImprovementText;
    CList<int> _lForeignProvinces;
    CString _sListText;
    FClicked _Clicked;
    FClock _Clock;
    bool _bReady = false;
};
