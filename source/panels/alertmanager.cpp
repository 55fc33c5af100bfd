/*
 * Keeps a row of alert icons in step with the state of the player's country. At a fixed interval
 * Update runs the checks in EVALUATION_ORDER; each works out its condition, prepares its text
 * where it has one, and has ShowAlert or HideAlert open or close the alert's window. Open windows
 * stand side by side, and _nNextX is where the next one goes. An icon's frame is its alert's index
 * plus one, which is how clicks and tooltips find their way back to the alert. Two checks share
 * _sListText, so each must fill it before its icon is shown.
 */
#include "panels/alertmanager.h"

#include <vector>

#include "country/advisor.h"
#include "country/advisorpool.h"
#include "country/advisorpoolgroup.h"
#include "country/casusbelli.h"
#include "country/country.h"
#include "country/countryledger.h"
#include "country/diplomaticagreement.h"
#include "country/loan.h"
#include "country/relation.h"
#include "database/building.h"
#include "database/buildingdatabase.h"
#include "database/gamelogchannel.h"
#include "diplomacy/annexationaction.h"
#include "foundation/keywords.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "gamestate/gamestate.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/positiontype.h"
#include "military/unit.h"
#include "panels/provincepanelhost.h"
#include "panels/subviewsupport.h"
#include "province/province.h"
#include "shell/systemfactory.h"

namespace
{
    const char* const WINDOW_TYPE = "alerticon_window";
    const char* const ICON = "alerticon";
    const char* const BANNER = "alerticon_banner";
    const char* const SCOPE = "alert_scope";

    CString Localised(const CString& sKey) { return SubViewSupport::Localised(sKey.CStr()); }

    float Float(const CFixedPoint& f) { return static_cast<float>(f.ToDouble()); }

    CProvince* ProvinceOf(int iId) { return CProvince::FindProvince(iId); }

    bool HoldsCountry(const CList<CCountryTag>& tags, const CCountryTag& tag)
    {
        // Countries are compared by index alone.
        return tags.FindIf([&tag](const CCountryTag& held) { return held.GetIndex() == tag.GetIndex(); }) != nullptr;
    }

    const CCountry* ExistingCountry(const CCountryTag& tag)
    {
        // NamesCountry is asked first, so a tag without a country is never looked up.
        const CCountry* pCountry = tag.NamesCountry() ? SubViewSupport::CountryOf(tag) : nullptr;
        return pCountry != nullptr && pCountry->Exists() ? pCountry : nullptr;
    }

    CDate MonthsFrom(const CDate& date, int iMonths)
    {
        // Works on a copy, because AddMonths changes the date it is called on. A negative count
        // goes back in time.
        CDate moved = date;
        moved.AddMonths(iMonths);
        return moved;
    }
}

// Alerts that come up in the same update take their places in this order, as ShowAlert puts a new
// icon at the end of the row. The slider alert (2) thus stands before low maintenance (1). Each
// index must appear exactly once, or its alert would be left out or checked twice.
const int CAlertManager::EVALUATION_ORDER[ALERT_COUNT] = {0, 2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

// Indexed by alert number, so the order must match the enumerators. A name is also the stem of the
// text keys ("_instant", "_delayed") and what the click callback receives, so renaming one means
// renaming its texts.
const char* const CAlertManager::ALERT_NAMES[ALERT_COUNT] = {
    "alert_deficits",
    "alert_low_maintenance",
    "alert_can_change_slider",
    "alert_idea_slot",
    "alert_advisor_slot",
    "alert_loan_due",
    "alert_country_at_war",
    "alert_casus_belli_will_expire",
    "alert_truce_will_expire",
    "alert_army_tradition_high_no_general",
    "alert_navy_tradition_high_no_admiral",
    "alert_diplo_annexing",
    "alert_build_province_improvement",
    "alert_troops_in_foreign_territory",
    "alert_revoltrisk_in_provinces"};

// The delegate is given only a click handler. The names and texts are set before the interface is
// looked at, so they are there even when the bar can't be shown.
CAlertManager::CAlertManager(CProvincePanelHost* pHost, CGuiManager* pGuiManager, FClicked clicked, FClock clock)
    : _pHost(pHost),
      _pGuiManager(pGuiManager),
      _Delegate(this, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &CAlertManager::OnIconClicked),
      _Clicked(std::move(clicked)),
      _Clock(std::move(clock))
{
    // A caller may supply its own clock; the default one reads 0 while there is no system factory.
    if (!_Clock)
        _Clock = [] { return GetSystemFactory() != nullptr ? GetSystemFactory()->GetTime() : 0.0; };
    for (int i = 0; i < ALERT_COUNT; ++i)
        SetAlertName(i, ALERT_NAMES[i]);
    if (_pGuiManager == nullptr)
        return;
    const auto* pStart = dynamic_cast<const CPositionType*>(_pGuiManager->FindType(CString("alerticon_startposition")));
    const auto* pOffset = dynamic_cast<const CPositionType*>(_pGuiManager->FindType(CString("alerticon_offset")));
    const bool bWindow = _pGuiManager->FindType(CString(WINDOW_TYPE)) != nullptr;
    // Without both positions and the window type _bReady is not set, and ShowAlert then returns at
    // once. The checks still run.
    if (pStart == nullptr || pOffset == nullptr || !bWindow)
    {
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "Alert bar: the interface lacks \"" << (!bWindow ? WINDOW_TYPE : pStart == nullptr ? "alerticon_startposition" : "alerticon_offset")
            << "\"; no alert is shown." << std::endl;
        return;
    }
    _nStartX = pStart->GetPosition().x;
    _nNextX = _nStartX;
    _nY = pStart->GetPosition().y;
    // Only the horizontal part of the offset is used; the icons share one height.
    _nStepX = pOffset->GetPosition().x;
    _bReady = true;
}

CAlertManager::~CAlertManager()
{
    for (CAlert& alert : _aAlerts)
    {
        if (alert._pWindow == nullptr)
            continue;
        // The button holds a pointer to _Delegate, a member of this object, so it must let go
        // before the object is gone.
        if (CEngineButton* pIcon = alert._pWindow->FindButton(CString(ICON)))
            pIcon->RemoveListener(&_Delegate);
        alert._pWindow->Hide();
        alert._pWindow->Close();
        alert._pWindow = nullptr;
    }
}

void CAlertManager::SetAlertName(int i, const char* pName)
{
    CAlert& alert = _aAlerts[static_cast<std::size_t>(i)];
    alert._sName = CString(pName);
    // This is the plain text without arguments. Alerts with a list or a figure replace the delayed
    // part later; the others keep it as it is.
    alert._Tooltip = CTooltip(Localised(alert._sName + "_instant"), Localised(alert._sName + "_delayed"));
}

void CAlertManager::Update()
{
    const double fNow = _Clock();
    if (fNow < _fNextUpdate)
        return;
    // Set before the country is looked up, so an update without a country also waits for the full
    // interval.
    _fNextUpdate = fNow + UPDATE_INTERVAL;
    const CCountry* pCountry = _pHost != nullptr ? SubViewSupport::CountryOf(_pHost->GetPlayerTag()) : nullptr;
    if (pCountry == nullptr)
        return;
    for (int i : EVALUATION_ORDER)
        Evaluate(i, *pCountry);
}

void CAlertManager::Evaluate(int i, const CCountry& country)
{
    switch (i)
    {
    case _DEFICITS_: EvaluateDeficit(country); break;
    case _LOW_MAINTENANCE_: EvaluateLowMaintenance(country); break;
    case _CAN_CHANGE_SLIDER_: ShowOrHide(i, country.CanChangePolicy()); break;
    // The technology is tested first, so the idea slots are not asked of a country that has none
    // yet.
    case _IDEA_SLOT_: ShowOrHide(i, country.GetTechnology() != nullptr && country.GetFreeIdeaSlots() != 0); break;
    case _ADVISOR_SLOT_: EvaluateAdvisorSlot(country); break;
    case _LOAN_DUE_: EvaluateLoanDue(country); break;
    case _COUNTRY_AT_WAR_: EvaluateAtWar(country); break;
    case _CASUS_BELLI_WILL_EXPIRE_: EvaluateCasusBelli(country); break;
    case _TRUCE_WILL_EXPIRE_: EvaluateTruce(country); break;
    case _ARMY_TRADITION_HIGH_:
        // Raw values are thousandths, so the tradition must be above 0.9; exactly 0.9 does not
        // raise the alert. A single leader of the kind is enough to keep it down.
        ShowOrHide(i, country.GetLeaderCount(0) == 0 && country.GetArmyTradition() > CFixedPoint::FromRaw(900));
        break;
    case _NAVY_TRADITION_HIGH_:
        ShowOrHide(i, country.GetLeaderCount(1) == 0 && country.GetNavyTradition() > CFixedPoint::FromRaw(900));
        break;
    case _DIPLO_ANNEXING_: EvaluateAnnexing(country); break;
    case _BUILD_IMPROVEMENT_: EvaluateImprovements(country); break;
    case _TROOPS_IN_FOREIGN_TERRITORY_: EvaluateForeignTroops(country); break;
    // The one index without a case of its own is revolt risk, so a new alert needs its own case or
    // it would land here.
    default: EvaluateRevoltRisk(country); break;
    }
}

// Acts only on a change. An alert that is already in the right state keeps its window, its place
// and its text.
void CAlertManager::ShowOrHide(int i, bool bCondition)
{
    if (IsShown(i) && !bCondition)
        HideAlert(i);
    else if (!IsShown(i) && bCondition)
        ShowAlert(i);
}

void CAlertManager::ShowAlert(int i)
{
    CAlert& alert = _aAlerts[static_cast<std::size_t>(i)];
    if (!_bReady || alert._pWindow != nullptr || _pHost == nullptr)
        return;
    alert._pWindow = _pGuiManager->CreateWindow(CString(WINDOW_TYPE), _pHost->GetScene());
    // Tested before the row is touched: a window that could not be made takes no place, and
    // _nNextX stays put.
    if (alert._pWindow == nullptr)
        return;
    CWindow& window = *alert._pWindow;
    window.Show();
    window.BringToFront();
    // The window, the icon and the banner all carry the same owner name.
    window.SetOwnerName(CString(SCOPE));
    if (CEngineButton* pIcon = window.FindButton(CString(ICON)))
    {
        pIcon->SetOwnerName(CString(SCOPE));
        // Belongs reads the alert back from this frame, so it must stay index plus one.
        pIcon->SetFrame(i + 1);
        pIcon->AddListener(&_Delegate);
    }
    if (CIcon* pBanner = window.FindIcon(CString(BANNER)))
    {
        pBanner->SetOwnerName(CString(SCOPE));
        // Frame 0 gives index -1 in Belongs, so the banner is never taken for an alert by its
        // frame and is recognised by its address instead.
        pBanner->SetFrame(0);
    }
    window.SetPosition(static_cast<std::int16_t>(_nNextX), static_cast<std::int16_t>(_nY));
    alert._nX = _nNextX;
    alert._nY = _nY;
    _nNextX += _nStepX;
    // These alerts have their list ready but may not have put it in the tooltip yet. The casus
    // belli and annexation checks refresh theirs before the icon comes, so they need no case.
    switch (i)
    {
    case _COUNTRY_AT_WAR_:
    case _TRUCE_WILL_EXPIRE_: RefreshCountryListTooltip(i); break;
    case _BUILD_IMPROVEMENT_: RefreshTextListTooltip(i, _sImprovementText); break;
    case _TROOPS_IN_FOREIGN_TERRITORY_:
    case _REVOLT_RISK_: RefreshTextListTooltip(i, _sListText); break;
    default: break;
    }
}

void CAlertManager::HideAlert(int i)
{
    CAlert& hidden = _aAlerts[static_cast<std::size_t>(i)];
    if (hidden._pWindow == nullptr)
        return;
    if (CEngineButton* pIcon = hidden._pWindow->FindButton(CString(ICON)))
        pIcon->RemoveListener(&_Delegate);
    hidden._pWindow->Hide();
    hidden._pWindow->Close();
    hidden._pWindow = nullptr;
    // Closes the gap. With icons at 100, 140 and 180 and a step of 40, hiding the one at 140 moves
    // the one at 180 to 140 and _nNextX from 220 to 180. The hidden alert is passed over because
    // its window is already null.
    for (CAlert& alert : _aAlerts)
    {
        if (alert._pWindow == nullptr || alert._nX <= hidden._nX)
            continue;
        alert._nX -= _nStepX;
        alert._pWindow->SetPosition(static_cast<std::int16_t>(alert._nX), static_cast<std::int16_t>(alert._nY));
    }
    _nNextX -= _nStepX;
}

void CAlertManager::RefreshCountryListTooltip(int i)
{
    CAlert& alert = _aAlerts[static_cast<std::size_t>(i)];
    CText text = SubViewSupport::Text((alert._sName + "_delayed").CStr());
    // The text is fetched anew each time and its LIST argument filled in, so an earlier list is
    // not carried over.
    text.SetArgument(CString("LIST"), FormatCountryListWithFlags(_aCountryLists[static_cast<std::size_t>(i)]));
    alert._Tooltip._sDelayedText = SubViewSupport::Finished(text);
}

void CAlertManager::RefreshTextListTooltip(int i, const CString& sList)
{
    CAlert& alert = _aAlerts[static_cast<std::size_t>(i)];
    CText text = SubViewSupport::Text((alert._sName + "_delayed").CStr());
    text.SetArgument(CString("LIST"), sList);
    alert._Tooltip._sDelayedText = SubViewSupport::Finished(text);
}

bool CAlertManager::Belongs(const CGuiElement& element, int i) const
{
    // The frame alone decides here, whether or not the alert has a window. This fits the alert
    // icons, whose frames ShowAlert sets, so elements from elsewhere should not be passed in.
    if (element.GetFrame() - 1 == i)
        return true;
    const CAlert& alert = GetAlert(i);
    return alert._pWindow != nullptr && alert._pWindow->FindIcon(CString(BANNER)) == &element;
}

CTooltip CAlertManager::GetTooltip(const CGuiElement& element) const
{
    // The first alert that claims the element answers; an element none claims gets an empty
    // record.
    for (int i = 0; i < ALERT_COUNT; ++i)
        if (Belongs(element, i))
            return GetAlert(i)._Tooltip;
    return CTooltip();
}

void CAlertManager::OnIconClicked(CGuiElement* pElement)
{
    if (pElement == nullptr)
        return;
    for (int i = 0; i < ALERT_COUNT; ++i)
        if (Belongs(*pElement, i) && _Clicked)
            _Clicked(GetAlert(i)._sName);
}

// ---- Economy, court and military.

void CAlertManager::EvaluateDeficit(const CCountry& country)
{
    const CCountryLedger& ledger = country.GetLedger();
    float fIncome = 0.0f;
    for (int iCategory : {0, 1, 2, 3, 4, 5, 11, 12})
        fIncome += Float(ledger.GetLastMonthIncome(iCategory));
    float fExpenses = 0.0f;
    for (int iCategory : {0, 1, 15, 17})
        fExpenses += Float(ledger.GetLastMonthExpense(iCategory));
    const float fTreasuryShare = Float(country.GetTreasuryShare());
    // The share of the income that does not reach the treasury counts as money spent: with a share
    // of 0.6 and an income of 10, 4 is taken off.
    const float fInvestment = (1.0f - fTreasuryShare) * Float(country.GetEstimatedMonthlyIncome());
    const float fSubsidies = Float(ledger.GetLastMonthIncome(9)) - Float(ledger.GetLastMonthExpense(23));
    const float fBalance = fIncome - fExpenses - fInvestment + fSubsidies;

    CAlert& alert = _aAlerts[_DEFICITS_];
    // The text is renewed on each update while the deficit lasts, before the icon is shown, so
    // ShowAlert finds it ready. The bound also keeps the division below away from zero.
    if (fBalance < -0.05f)
    {
        CText text = SubViewSupport::Text((alert._sName + "_delayed").CStr());
        text.SetArgument(CString("BALANCE"), CString(-fBalance, 1));
        CString sText = SubViewSupport::Finished(text);
        // Whole months the treasury lasts, rounded down: 12 in the treasury and a balance of -2.5
        // give 4.8, so 4.
        const int iMonths = static_cast<int>(Float(country.GetTreasury()) / -fBalance);
        const CDate today = GetGameState().GetDate();
        const CDate dry = MonthsFrom(today, iMonths);
        // The date is mentioned only if the money runs out within the current calendar year. Four
        // months from March still count, four months from October do not.
        if (dry.GetYear() == today.GetYear())
        {
            CText when = SubViewSupport::Text("DEFICIT_WHEN");
            when.SetArgument(CString("WHEN"), dry.ToLocalizedString());
            sText += CString(" ") + SubViewSupport::Finished(when);
        }
        alert._Tooltip._sDelayedText = sText;
    }
    // The alert comes below -0.05 but goes only at 0 or above. In between it stays as it was, so a
    // balance hovering around the threshold does not make the icon flicker.
    if (IsShown(_DEFICITS_) && fBalance >= 0.0f)
        HideAlert(_DEFICITS_);
    else if (!IsShown(_DEFICITS_) && fBalance < -0.05f)
        ShowAlert(_DEFICITS_);
}

void CAlertManager::EvaluateLowMaintenance(const CCountry& country)
{
    const bool bLand = Float(country.GetLandMaintenance()) < 1.0f;
    const bool bNaval = Float(country.GetNavalMaintenance()) < 1.0f;
    const bool bCondition = country.IsAtWar() && (bLand || bNaval);
    // Noted before ShowOrHide changes it, to tell an icon that has just come from one that was
    // already there.
    const bool bWasShown = IsShown(_LOW_MAINTENANCE_);
    ShowOrHide(_LOW_MAINTENANCE_, bCondition);
    if (bWasShown || !IsShown(_LOW_MAINTENANCE_))
        return;
    // Only as the icon comes: the text stays while it is shown.
    CString sText = bLand ? country.GetLandForceLimitText() : CString();
    if (bNaval)
        sText += CString("\n") + country.GetNavalForceLimitText();
    _aAlerts[_LOW_MAINTENANCE_]._Tooltip._sDelayedText = sText;
}

void CAlertManager::EvaluateAdvisorSlot(const CCountry& country)
{
    bool bCondition = false;
    // An open place alone is not enough: the country's pool must also hold an advisor available to
    // it. The first one found settles it.
    if (country.GetAdvisors().size() < static_cast<std::size_t>(CCountry::_ADVISOR_LIMIT_))
        if (CAdvisorPoolGroup* pGroup = GetGameState().GetAdvisorPool().GetGroupFor(country.GetTag()))
            for (const CAdvisor* pAdvisor : pGroup->GetAdvisors())
                if (pAdvisor != nullptr && pAdvisor->IsAvailableTo(country.GetTag()))
                {
                    bCondition = true;
                    break;
                }
    ShowOrHide(_ADVISOR_SLOT_, bCondition);
}

void CAlertManager::EvaluateLoanDue(const CCountry& country)
{
    const CDate limit = MonthsFrom(GetGameState().GetDate(), 3);
    bool bCondition = false;
    // A loan counts if it expires on or before the day three months from now, overdue ones
    // included. On 1 January that takes in 1 April but not 2 April.
    for (const CLoan* pLoan : country.GetLoans())
        bCondition = bCondition || (pLoan != nullptr && !(limit < pLoan->GetExpiryDate()));
    ShowOrHide(_LOAN_DUE_, bCondition);
}

// ---- Relations and provinces.

void CAlertManager::EvaluateAtWar(const CCountry& country)
{
    CList<CCountryTag>& list = _aCountryLists[_COUNTRY_AT_WAR_];
    // The old count is kept because the list is rebuilt from nothing on each update.
    const int iPrevious = list.GetCount();
    list.Clear();
    if (country.IsAtWar())
    {
        for (const CRelation* pRelation : country.GetRelations())
            if (pRelation != nullptr && pRelation->GetTargetTag().NamesCountry() && pRelation->IsAtWar())
                list.AddTail(pRelation->GetTargetTag());
        // Covers a war that gains or loses enemies while the icon is up. When the list was empty
        // before, ShowAlert writes the text as the icon comes.
        if (iPrevious != 0 && iPrevious != list.GetCount())
            RefreshCountryListTooltip(_COUNTRY_AT_WAR_);
    }
    ShowOrHide(_COUNTRY_AT_WAR_, country.IsAtWar());
}

void CAlertManager::EvaluateCasusBelli(const CCountry& country)
{
    CList<CCountryTag>& list = _aCountryLists[_CASUS_BELLI_WILL_EXPIRE_];
    const int iPrevious = list.GetCount();
    list.Clear();
    // A casus belli counts once it is more than nine months old: on 1 October the limit is 1
    // January, so one from 31 December counts and one from 1 January does not.
    const CDate limit = MonthsFrom(GetGameState().GetDate(), -9);
    for (const CRelation* pRelation : country.GetRelations())
    {
        if (pRelation == nullptr || ExistingCountry(pRelation->GetTargetTag()) == nullptr)
            continue;
        for (const auto& pCasusBelli : pRelation->GetCasusBelliList())
            if (pCasusBelli != nullptr && pCasusBelli->GetStartDate() < limit
                && !HoldsCountry(list, pRelation->GetTargetTag()))
                list.AddTail(pRelation->GetTargetTag());
    }
    // A list that was empty and now is not always differs in count, so the text is written before
    // the icon appears.
    if (!list.IsEmpty() && list.GetCount() != iPrevious)
        RefreshCountryListTooltip(_CASUS_BELLI_WILL_EXPIRE_);
    ShowOrHide(_CASUS_BELLI_WILL_EXPIRE_, !list.IsEmpty());
}

void CAlertManager::EvaluateTruce(const CCountry& country)
{
    CList<CCountryTag>& list = _aCountryLists[_TRUCE_WILL_EXPIRE_];
    const int iPrevious = list.GetCount();
    list.Clear();
    const CDate today = GetGameState().GetDate();
    CDate limit = today;
    // The last war must lie more than four years and nine months back while the truce still holds
    // today. On 1 October 1500 the limit is 1 January 1496.
    limit.AddYears(-4);
    limit.AddMonths(-9);
    for (const CRelation* pRelation : country.GetRelations())
        if (pRelation != nullptr && pRelation->GetTargetTag().NamesCountry() && pRelation->HasTruce(today)
            && ExistingCountry(pRelation->GetTargetTag()) != nullptr && pRelation->GetLastWar() < limit)
            list.AddTail(pRelation->GetTargetTag());
    if (!list.IsEmpty() && list.GetCount() != iPrevious)
        RefreshCountryListTooltip(_TRUCE_WILL_EXPIRE_);
    ShowOrHide(_TRUCE_WILL_EXPIRE_, !list.IsEmpty());
}

void CAlertManager::EvaluateAnnexing(const CCountry& country)
{
    CList<CCountryTag>& list = _aCountryLists[_DIPLO_ANNEXING_];
    const int iPrevious = list.GetCount();
    list.Clear();
    // Without positive stability the list stays empty, and the alert is taken down by the last
    // line.
    if (country.GetStability() > CFixedPoint(0))
    {
        const CDate today = GetGameState().GetDate();
        for (const CRelation* pRelation : country.GetRelations())
        {
            if (pRelation == nullptr || ExistingCountry(pRelation->GetTargetTag()) == nullptr)
                continue;
            const auto pSubject = pRelation->GetSubjectAgreement();
            // Only vassals are considered; another kind of subject is passed over.
            if (pSubject == nullptr || pSubject->GetType() != _KEYWORD_VASSAL_)
                continue;
            // The action is built here just to be rated and is dropped at the end of the loop
            // step. A rating of exactly 50 is not enough.
            const CAnnexationAction action(country.GetTag(), pRelation->GetTargetTag(), today);
            if (action.AIEvaluate() > 50)
                list.AddTail(pRelation->GetTargetTag());
        }
        if (!list.IsEmpty() && list.GetCount() != iPrevious)
            RefreshCountryListTooltip(_DIPLO_ANNEXING_);
    }
    ShowOrHide(_DIPLO_ANNEXING_, !list.IsEmpty());
}

void CAlertManager::EvaluateImprovements(const CCountry& country)
{
    // Only the length of the old text is kept, as the measure of whether it has changed.
    const std::size_t iPrevious = _sImprovementText.Length();
    _sImprovementText = CString();
    const CString sIn = SubViewSupport::Localised("IN");
    const CString sAnd = SubViewSupport::Localised("AND");
    const CString sMore = SubViewSupport::Localised("MORE_THAN_THREE_PROV");
    bool bCondition = false;
    // A country without its technology yet can build nothing.
    const CBuildingDatabase* pBuildings = country.GetTechnology() != nullptr ? GetBuildingDatabase() : nullptr;
    // A null database ends the loop before it starts; the text is then empty and the alert goes.
    for (int b = 0; pBuildings != nullptr && b < pBuildings->GetCount(); ++b)
    {
        const CBuilding* pBuilding = pBuildings->Get(b);
        if (pBuilding == nullptr)
            continue;
        std::vector<CString> asNames;
        CString sName;
        for (int iId : country.GetOwnedProvinces())
        {
            const CProvince* pProvince = ProvinceOf(iId);
            // The price must be strictly below the treasury, so a building that would take the
            // last coin is not offered. Provinces are judged one by one, and the sum of several
            // buildings is not considered.
            if (pProvince == nullptr || pProvince->HasBuilding(pBuilding) || !country.CanBuild(pBuilding, pProvince)
                || !(country.GetBuildCost(pBuilding) < country.GetTreasury()))
                continue;
            bCondition = true;
            if (sName.IsEmpty())
                sName = pBuilding->GetName();
            asNames.push_back(pProvince->GetName());
        }
        if (asNames.empty())
            continue;
        // The line feed goes between buildings, so there is none before the first or after the
        // last.
        if (!_sImprovementText.IsEmpty())
            _sImprovementText += "\n";
        _sImprovementText += CString("\xA7Y") + sName + "\xA7W " + sIn + " ";
        // Up to three provinces are named. From four on a general phrase takes their place, and
        // the full stop below is skipped as well.
        if (asNames.size() > 3)
        {
            _sImprovementText += sMore;
            continue;
        }
        for (std::size_t n = 0; n < asNames.size(); ++n)
        {
            _sImprovementText += asNames[n];
            // The number of names still to come picks the joint. With three names, the first has
            // two after it and gets a comma, the second has one and gets the word for "and", and
            // the last gets nothing but the full stop.
            const std::size_t iAfter = asNames.size() - n - 1;
            if (iAfter >= 2)
                _sImprovementText += ", ";
            else if (iAfter == 1)
                _sImprovementText += CString(" ") + sAnd;
        }
        _sImprovementText += ".";
    }
    // An empty old text is left to ShowAlert, which writes the tooltip as the icon comes.
    if (iPrevious != 0 && iPrevious != _sImprovementText.Length())
        RefreshTextListTooltip(_BUILD_IMPROVEMENT_, _sImprovementText);
    ShowOrHide(_BUILD_IMPROVEMENT_, bCondition);
}

void CAlertManager::EvaluateForeignTroops(const CCountry& country)
{
    const int iPrevious = _lForeignProvinces.GetCount();
    _lForeignProvinces.Clear();
    bool bCondition = false;
    for (const CUnit* pUnit : country.GetUnits())
    {
        // Navies and units without a location can't be standing in foreign land.
        if (pUnit == nullptr || pUnit->IsNavy() || pUnit->GetLocation() == nullptr)
            continue;
        const CProvince* pLocation = pUnit->GetLocation();
        const CCountryTag owner = pLocation->GetOwnerTag();
        // The country's own land, land without an owner and land of an enemy at war are no cause
        // for alarm.
        if (owner.GetIndex() == country.GetTag().GetIndex() || !owner.NamesCountry() || country.IsAtWarWith(owner))
            continue;
        const CRelation* pRelation = country.GetRelation(owner);
        // A missing relation means no right to be there, so the unit counts.
        if (pRelation != nullptr
            && (pRelation->HasAlliance() || pRelation->GivesMilitaryAccess() || pRelation->LeadsUnion() || pRelation->IsInUnion()))
            continue;
        bCondition = true;
        // Several armies in one province give it a single entry.
        if (_lForeignProvinces.Find(pLocation->GetId()) == nullptr)
            _lForeignProvinces.AddTail(pLocation->GetId());
    }
    // Must precede ShowAlert, which reads _sListText. The revolt check overwrites the string
    // afterwards, by which time the tooltip has its own text.
    _sListText = FormatProvinceList(_lForeignProvinces);
    if (IsShown(_TROOPS_IN_FOREIGN_TERRITORY_) && !bCondition)
        HideAlert(_TROOPS_IN_FOREIGN_TERRITORY_);
    else if (!IsShown(_TROOPS_IN_FOREIGN_TERRITORY_) && bCondition)
        ShowAlert(_TROOPS_IN_FOREIGN_TERRITORY_);
    else if (bCondition && _lForeignProvinces.GetCount() != iPrevious)
        RefreshTextListTooltip(_TROOPS_IN_FOREIGN_TERRITORY_, _sListText);
}

void CAlertManager::EvaluateRevoltRisk(const CCountry& country)
{
    _sListText = CString();
    // Highest risk first; equal risks keep the order they were met in.
    std::vector<std::pair<const CProvince*, CFixedPoint>> sorted;
    for (int iId : country.GetControlledProvinces())
    {
        const CProvince* pProvince = ProvinceOf(iId);
        if (pProvince == nullptr)
            continue;
        const CFixedPoint fRisk = pProvince->GetRevoltRisk();
        if (!(fRisk > CFixedPoint(0)))
            continue;
        auto it = sorted.end();
        // Walks back from the end past smaller risks only, and the strict comparison stops at an
        // equal one. Risks of 3, 5 and 3 end up as 5, the first 3, the second 3.
        while (it != sorted.begin() && Float(std::prev(it)->second) < Float(fRisk))
            --it;
        sorted.insert(it, {pProvince, fRisk});
    }
    // Counts from 20 down to 0, so at most 21 provinces are listed, and those with the highest
    // risk come first.
    int iLeft = 20;
    for (const auto& [pProvince, fRisk] : sorted)
    {
        if (iLeft < 0)
            break;
        // In thousandths: a risk of 0.999 takes the first mark, 1 up to 3.999 the second, and 4 or
        // more the third.
        const char* pColour = fRisk.GetRaw() < 1000 ? "\xA7g" : fRisk.GetRaw() < 4000 ? "\xA7Y" : "\xA7R";
        _sListText += pProvince->GetName() + ": +" + pColour + CString(fRisk, 1) + "%\xA7W\n";
        --iLeft;
    }
    const bool bCondition = !sorted.empty();
    if (IsShown(_REVOLT_RISK_) && !bCondition)
        HideAlert(_REVOLT_RISK_);
    else if (!IsShown(_REVOLT_RISK_) && bCondition)
        ShowAlert(_REVOLT_RISK_);
    else if (bCondition)
        RefreshTextListTooltip(_REVOLT_RISK_, _sListText);
}
