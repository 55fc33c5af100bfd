/*
 * Turns the country's distribution settings into rows of sliders whose amounts are money out of
 * one estimated monthly income, and turns them back into shares when the page is left. UpdateTexts
 * stores that income as the scale and sets it as every row's maximum, so it runs before anything
 * that reads a maximum: Show then fills the rows from the settings, and Update then calls Balance.
 * Balance spreads the difference between income and amounts over the rows that are free. OnLeave
 * divides by the same scale and posts the result. The row list runs opposite to the country's
 * list, with the treasury at the back.
 */
#include "domestic/economyview.h"

#include <cmath>

#include "command/boostcommand.h"
#include "command/changeinvestmentcommand.h"
#include "country/advisor.h"
#include "country/country.h"
#include "country/countryledger.h"
#include "country/distributionsetting.h"
#include "country/loan.h"
#include "database/gamelogchannel.h"
#include "database/modifierkind.h"
#include "dialogs/dialogtexts.h"
#include "domestic/courtview.h"
#include "domestic/domestichost.h"
#include "domestic/domestictexts.h"
#include "foundation/keywords.h"
#include "foundation/logstream.h"
#include "gui/button.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "gui/positiontype.h"
#include "gui/scrollbar.h"
#include "session/session.h"

using namespace dialogtexts;
using namespace domestictexts;

namespace
{
    // What the boost costs; the button is enabled from this treasury on.
    const CFixedPoint BOOST_PRICE(200);

    // A box the window lacks is passed over, so a layout without it loses that one text and
    // nothing else.
    void SetText(CPanelLookup& lookup, CWindow* pWindow, const char* pBox, const CString& sText)
    {
        if (CInstantTextBox* pFound = lookup.InstantTextBox(pWindow, pBox))
            pFound->SetText(sText);
    }
}

// ---- one row -------------------------------------------------------------------------------

CInvestmentSlider::CInvestmentSlider(CDomesticHost* pHost, CDistributionSetting* pSetting)
    : _Delegate(this, &CInvestmentSlider::OnBoost), _pWindow(nullptr), _pSetting(pSetting), _pHost(pHost),
      _pBar(nullptr), _pBoost(nullptr)
{
    // A null host gives a null manager, so the scene is asked for further down only when the host
    // exists.
    CGuiManager* pManager = pHost != nullptr ? pHost->GetGuiManager() : nullptr;
    const CString sType("domesticpanel_slider");
    if (pManager != nullptr && pManager->FindType(sType) != nullptr)
        _pWindow = pManager->CreateWindow(sType, pHost->GetScene());
    // Reached for a missing host, manager or type as well as for a failed creation. The row lives
    // on without a window: its bar and button stay null, its amount reads as 0, and the other
    // methods test for that.
    if (_pWindow == nullptr)
    {
        _Lookup.LogMissing(nullptr, sType);
        return;
    }
    // The row stays hidden until the page's Show has given it a position.
    _pWindow->Hide();
    SetText(_Lookup, _pWindow, "title", pSetting->GetTitle());
    _pBoost = _Lookup.Button(_pWindow, "boost_button");
    if (_pBoost != nullptr)
        _pBoost->AddListener(&_Delegate);
    // The tooltips tell the setting by the name its parts carry.
    if (CIcon* pProgress = _Lookup.Icon(_pWindow, "domesticpanel_slider_progress"))
        pProgress->SetOwnerName(pSetting->GetName());
    // The bar is looked up on the window itself, so a missing one is logged by hand below. The row
    // then keeps its title and boost button but holds no amount.
    _pBar = _pWindow->FindScrollBar(CString("actual_slider"));
    if (_pBar == nullptr)
    {
        _Lookup.LogMissing(_pWindow, CString("actual_slider"));
        return;
    }
    _pBar->SetOwnerName(pSetting->GetName());
    _pBar->StopTrackClicks();
}

// The listener comes off first: the button belongs to the window, and the delegate it points to is
// a member that dies with this row.
CInvestmentSlider::~CInvestmentSlider()
{
    if (_pBoost != nullptr)
        _pBoost->RemoveListener(&_Delegate);
    if (_pWindow != nullptr)
        _pWindow->Close();
}

float CInvestmentSlider::GetValue() const { return _pBar != nullptr ? _pBar->GetValue() : 0.0f; }

void CInvestmentSlider::SetValue(float fValue)
{
    if (_pBar != nullptr)
        _pBar->SetValue(fValue, true);
}

// Rounded to tenths like the amounts, so the budget Balance starts from and the amounts it
// subtracts are on the same grid.
float CInvestmentSlider::GetMaximum() const { return _pBar != nullptr ? RoundToTenth(_pBar->GetMaxValue()) : 0.0f; }

// Changes the upper end of the range and recounts its positions, keeping the bar's minimum and
// step. The amount is not rescaled here; Balance evens out what a new income leaves over or short.
void CInvestmentSlider::SetMaximum(float fMaximum)
{
    if (_pBar == nullptr)
        return;
    const CScrollBarRange range = _pBar->GetRange();
    const CFixedPoint fMin(_pBar->GetMinValue());
    const CFixedPoint fMax(fMaximum);
    const CFixedPoint fStep(_pBar->GetStepSize());
    // Starting from a copy carries over whatever else the range holds.
    CScrollBarRange next = range;
    next._Min = fMin;
    next._Max = fMax;
    next._Step = fStep;
    // A zero step divides to -0.001, whose whole part 0 leaves one position.
    const std::int32_t iSteps = ((fMax - fMin) / fStep).ToInt();
    // Both ends count as positions, hence the one added: from 0 to 12.5 in steps of 0.1 there are
    // 125 steps and 126 positions. A maximum below the minimum gives a negative step count and
    // falls back to a single position.
    next._nCount = iSteps >= 0 ? static_cast<std::uint32_t>(iSteps) + 1 : 1;
    _pBar->SetRange(next);
}

// Needs the maximum to be set already, since the setting stores a share and not money: a share of
// 0.25 with a maximum of 12.5 gives 3.125, rounded to 3.1.
void CInvestmentSlider::RefreshFromSetting()
{
    SetValue(RoundToTenth(static_cast<float>(_pSetting->GetValue().ToDouble()) * GetMaximum()));
    Update();
    if (_pBar == nullptr)
        return;
    if (_pSetting->IsAtMaximum())
    {
        _pBar->LockSlider();
        // The amount is read before the bar is set to 0; the other way round the held value would
        // be 0 and the money would be lost to the treasury in Show.
        _fHeldValue = GetValue();
        SetValue(0.0f);
        return;
    }
    _pBar->UnlockSlider();
    // Resets what an earlier refresh may have held, so a setting that has dropped below its
    // maximum is not counted twice, once in its own row and once in the treasury.
    _fHeldValue = 0.0f;
}

// Runs for each row in every Balance pass and once per refresh. It reads the amount and the
// setting but does not change the amount.
void CInvestmentSlider::Update()
{
    if (_pWindow == nullptr)
        return;
    const CCountry* pCountry = _pHost != nullptr ? CountryOf(_pHost->GetPlayerTag()) : nullptr;
    if (_pBoost != nullptr)
    {
        // A treasury of exactly 200 is enough, since only a smaller one fails the test. Without a
        // country the button is disabled.
        if (pCountry != nullptr && !(pCountry->GetTreasury() < BOOST_PRICE))
            _pBoost->Enable();
        else
            _pBoost->Disable();
    }
    const float fProgress = static_cast<float>(_pSetting->GetProgress().ToDouble());
    CIcon* pProgress = _Lookup.Icon(_pWindow, "domesticpanel_slider_progress");
    CInstantTextBox* pLevel = _Lookup.InstantTextBox(_pWindow, "current_tech_level");
    SetText(_Lookup, _pWindow, "value", Printed("%.1f", GetValue()));
    // Negative progress marks a setting without levels. The amount text is already set by now, so
    // such a row still shows its money.
    if (fProgress < 0.0f)
    {
        // The treasury has no levels.
        if (pProgress != nullptr)
            pProgress->Hide();
        if (CIcon* pCircle = _Lookup.Icon(_pWindow, "tech_circle"))
            pCircle->Hide();
        if (pLevel != nullptr)
            pLevel->Hide();
        return;
    }
    if (pLevel != nullptr)
        pLevel->SetText(CString(_pSetting->GetLevel()));
    if (pProgress != nullptr)
    {
        pProgress->Show();
        // The icon has a frame per percent, with the fraction cut off: a progress of 0.5 shows
        // frame 50.
        pProgress->SetFrame(static_cast<std::int32_t>(fProgress * 100.0f));
    }
    // Comes after the level text above and replaces it: stability shows the country's own value,
    // with a plus sign when above 0. Without a country the setting's level stays.
    if (pLevel != nullptr && pCountry != nullptr && _pSetting->GetName() == "stability")
    {
        const CFixedPoint fStability = pCountry->GetStability();
        pLevel->SetText((fStability > CFixedPoint(0) ? CString("+") : CString()) + CString(fStability));
    }
}

void CInvestmentSlider::HideBoostButton()
{
    if (_pBoost != nullptr)
        _pBoost->Hide();
}

bool CInvestmentSlider::IsLocked() const { return _pBar != nullptr && _pBar->IsSliderLocked(); }

// A row counts as moving when its latched flag is set or its knob is held, so a knob held still
// keeps Balance from pulling the row away under the player's hand.
bool CInvestmentSlider::IsMoving() const
{
    if (_bMoved)
        return true;
    const CButton* pKnob = _pBar != nullptr ? _pBar->GetSlider() : nullptr;
    if (pKnob == nullptr)
        return false;
    const std::uint32_t iState = pKnob->GetState();
    return iState == CButton::_STATE_PRESSED_ || iState == CButton::_STATE_HELD_ ||
           iState == CButton::_STATE_PRESS_FROM_OUTSIDE_;
}

// Overwrites the flag instead of adding to it, so a flag Balance left set by returning early lasts
// no longer than the next pass. The bar reports changes made through SetValue too, which is why a
// row that Balance has just adjusted sits out the following pass.
void CInvestmentSlider::LatchMovedFlag() { _bMoved = _pBar != nullptr && _pBar->TakeUserChanged(); }

void CInvestmentSlider::OnBoost()
{
    CSession* pSession = _pHost != nullptr ? _pHost->GetSession() : nullptr;
    if (pSession != nullptr)
        pSession->PostCommand(new CBoostCommand(_pHost->GetPlayerTag(), _pSetting->GetName()));
}

// ---- the page ------------------------------------------------------------------------------

CEconomyView::CEconomyView(const CString& sWindowType, CDomesticHost* pHost)
    : CDomesticView(pHost, sWindowType, CString("economy_view")),
      _LoanDelegate(this, &CEconomyView::OnTakeLoan),
      _WarTaxDelegate(this, &CEconomyView::OnRaiseWarTaxes)
{
    // Without a window or a country the list of rows stays empty. The other methods test for that
    // before they use its front or back.
    CWindow* pWindow = GetWindow();
    if (pWindow == nullptr)
        return;
    Listen(pWindow, "button_take_loan", _LoanDelegate);
    Listen(pWindow, "button_raise_war_taxes", _WarTaxDelegate);
    CCountry* pCountry = GetPlayerCountry();
    if (pCountry == nullptr)
        return;
    // Inserting at the front reverses the order: settings A, B, C become rows C, B, A, and the
    // first setting, the treasury, ends up at the back. GetSliderValue and OnLeave undo this
    // reversal, so all three must change together. Each row keeps a plain pointer to a setting the
    // country owns.
    for (const std::unique_ptr<CDistributionSetting>& pSetting : pCountry->GetDistribution())
    {
        _apSliders.insert(_apSliders.begin(), std::make_unique<CInvestmentSlider>(pHost, pSetting.get()));
        if (CWindow* pSliderWindow = _apSliders.front()->GetWindow())
            pWindow->AddChildWindow(pSetting->GetName(), pSliderWindow);
    }
}

// The rows are members, so they go before the base part of the page, each taking its listener off
// and closing its window.
CEconomyView::~CEconomyView() = default;

float CEconomyView::GetSliderValue(int iIndex) const
{
    const int iCount = static_cast<int>(_apSliders.size());
    if (iIndex < 0 || iIndex >= iCount)
        return 0.0f;
    // Mirrors the index: with six rows, position 0 reads element 5, the treasury, and position 5
    // reads element 0.
    return _apSliders[static_cast<std::size_t>(iCount - 1 - iIndex)]->GetValue();
}

void CEconomyView::Show()
{
    CDomesticView::Show();
    if (GetWindow() == nullptr || _apSliders.empty())
        return;
    // Has to come before the rows are refreshed: it sets their maximum to the current income, and
    // RefreshFromSetting multiplies the shares by that maximum.
    UpdateTexts();
    const CPositionType* pStart = Position("domestic_eco_slider_start");
    const CPositionType* pOffset = Position("domestic_eco_slider_offset");
    // A missing position falls back to 0, 0; a missing offset puts all rows on the same spot.
    CIntPair position = pStart != nullptr ? pStart->GetPosition() : CIntPair(0, 0);
    const CIntPair step = pOffset != nullptr ? pOffset->GetPosition() : CIntPair(0, 0);
    float fHeld = 0.0f;
    for (const std::unique_ptr<CInvestmentSlider>& pSlider : _apSliders)
    {
        if (CWindow* pSliderWindow = pSlider->GetWindow())
        {
            pSliderWindow->SetPosition(static_cast<std::int16_t>(position.x), static_cast<std::int16_t>(position.y));
            pSliderWindow->Show();
            pSliderWindow->BringToFront();
        }
        pSlider->RefreshFromSetting();
        fHeld += pSlider->GetHeldValue();
        position.x += step.x;
        position.y += step.y;
    }
    // The amounts of the locked settings go to the treasury, which has no boost.
    CInvestmentSlider& treasury = *_apSliders.back();
    // With 1.5 and 2.0 held by two locked rows, a treasury of 1.0 becomes 4.5. This waits until
    // the loop is over, because the treasury is the last row refreshed and its refresh would
    // overwrite the sum.
    treasury.SetValue(treasury.GetValue() + fHeld);
    treasury.HideBoostButton();
}

void CEconomyView::Update()
{
    CWindow* pWindow = GetWindow();
    const CCountry* pCountry = GetPlayerCountry();
    if (pWindow == nullptr || pCountry == nullptr || _apSliders.empty())
        return;
    if (CEngineButton* pLoan = Lookup().Button(pWindow, "button_take_loan"))
    {
        pLoan->Enable();
        if (!pCountry->CanTakeLoan())
            pLoan->Disable();
    }
    if (CEngineButton* pWarTaxes = Lookup().Button(pWindow, "button_raise_war_taxes"))
    {
        pWarTaxes->Enable();
        if (!pCountry->CanRaiseWarTaxes())
            pWarTaxes->Disable();
    }
    // Goes before Balance, which reads the maximum this call may have changed. The figures
    // therefore show the amounts as they were before this pass, and the next Update shows the
    // balanced ones.
    UpdateTexts();
    Balance();
}

// One pass towards amounts that add up to the income. Say the maximum is 10.0 and the rows hold
// 5.0 (being dragged), 4.0 and 3.0: the remainder is -2.0, two rows are free, the step is -1.0,
// and they end at 3.0 and 2.0. What rounding or a limit leaves over waits for a later pass.
void CEconomyView::Balance()
{
    // All rows get the same maximum, so the front one stands for the whole income.
    float fRemaining = _apSliders.front()->GetMaximum();
    int iFree = static_cast<int>(_apSliders.size());
    for (const std::unique_ptr<CInvestmentSlider>& pSlider : _apSliders)
    {
        // Latching must precede the IsMoving test below, which would otherwise see the flag of an
        // earlier pass.
        pSlider->Update();
        pSlider->LatchMovedFlag();
        fRemaining -= pSlider->GetValue();
        if (pSlider->IsLocked() || pSlider->IsMoving())
            --iFree;
    }
    // Nothing can give or take, and the division below would be by zero.
    if (iFree == 0)
        return;
    float fStep = fRemaining / static_cast<float>(iFree);
    // A step under a tenth could round to 0 in AdjustSlider and never settle. With 0.2 left for
    // five free rows the step of 0.04 becomes 0.1, and the first two free rows take it all.
    if (std::fabs(fRemaining) > 0.005f && std::fabs(fStep) < 0.1f)
        fStep = fStep < 0.0f ? -0.1f : 0.1f;
    for (const std::unique_ptr<CInvestmentSlider>& pSlider : _apSliders)
    {
        // Locked rows get this far too, but AdjustSlider returns 0 for them. The applied change is
        // subtracted, not the step, so a row stopped by its limit leaves its rest in the
        // remainder.
        if (fRemaining != 0.0f && !pSlider->IsMoving())
            fRemaining -= AdjustSlider(*pSlider, fStep);
        // Compared with a tolerance because float tenths seldom cancel to exactly 0.
        if (std::fabs(fRemaining) < 0.005f)
            return;
        pSlider->ClearMovedFlag();
    }
}

float CEconomyView::AdjustSlider(CInvestmentSlider& slider, float fStep)
{
    const float fDelta = RoundToTenth(fStep);
    if (slider.IsLocked())
        return 0.0f;
    const float fAmount = slider.GetValue();
    const float fMinimum = slider.GetMinimum();
    const float fMaximum = slider.GetMaximum();
    if (fDelta < 0.0f)
    {
        // Landing exactly on the limit also takes the clamped path. An amount of 0.3 with a step
        // of -0.5 would reach -0.2, so it is set to 0 and -0.3 is returned.
        if (fAmount - fMinimum + fDelta > 0.0f)
        {
            slider.SetValue(fAmount + fDelta);
            return fDelta;
        }
        slider.SetValue(fMinimum);
        return fMinimum - fAmount;
    }
    if (fDelta > 0.0f)
    {
        // The same towards the top: 9.8 of 10.0 with a step of 0.5 stops at 10.0 and returns 0.2.
        if (fMaximum - fAmount - fDelta > 0.0f)
        {
            slider.SetValue(fAmount + fDelta);
            return fDelta;
        }
        slider.SetValue(fMaximum);
        return fMaximum - fAmount;
    }
    return 0.0f;
}

void CEconomyView::OnLeave()
{
    if (GetHost() == nullptr || _apSliders.empty())
        return;
    // Without an income there are no shares to form; the country keeps its own.
    if (_fScale == 0.0f)
    {
        // The flag is not reset, so the line is written once in the life of the page, however
        // often it is left.
        if (!_bZeroScaleLogged)
            CLogStream(__FILE__, __LINE__, _LOG_GAME_)
                << "The economy page posts no shares: the estimated monthly income is 0." << std::endl;
        _bZeroScaleLogged = true;
        return;
    }
    std::vector<CFixedPoint> afShares;
    // Inserting at the front turns the rows back into the order of the country's list. An amount
    // of 3.1 at a scale of 12.5 becomes a share of 0.248; a locked row posts 0, its money being in
    // the treasury's amount.
    for (const std::unique_ptr<CInvestmentSlider>& pSlider : _apSliders)
        afShares.insert(afShares.begin(), CFixedPoint(pSlider->GetValue() / _fScale));
    if (CSession* pSession = GetHost()->GetSession())
        pSession->PostCommand(new CChangeInvestmentCommand(GetHost()->GetPlayerTag(), afShares));
}

void CEconomyView::OnTakeLoan()
{
    if (const CCountry* pCountry = GetPlayerCountry())
        pCountry->PostTakeBankLoan();
}

void CEconomyView::OnRaiseWarTaxes()
{
    if (const CCountry* pCountry = GetPlayerCountry())
        pCountry->PostTakeWartaxes();
}

// Besides writing the figures this keeps the scale and the rows' maximum up to date, so it is more
// than a redraw: Show, Balance and OnLeave depend on it having run.
void CEconomyView::UpdateTexts()
{
    CWindow* pWindow = GetWindow();
    const CCountry* pCountry = GetPlayerCountry();
    if (pWindow == nullptr || pCountry == nullptr || _apSliders.empty())
        return;
    const CCountryLedger& ledger = pCountry->GetLedger();
    auto income = [&ledger](int iCategory) { return static_cast<float>(ledger.GetLastMonthIncome(iCategory).ToDouble()); };
    auto expense = [&ledger](int iCategory) { return static_cast<float>(ledger.GetLastMonthExpense(iCategory).ToDouble()); };
    // Income.
    const float fTax = income(CCountryLedger::_INCOME_TAX_) + income(CCountryLedger::_INCOME_EXPORT_DUTIES_) +
                       income(CCountryLedger::_INCOME_HARBOUR_FEES_) + income(CCountryLedger::_INCOME_VASSAL_);
    const float fGoods = income(CCountryLedger::_INCOME_PRODUCTION_) + income(CCountryLedger::_INCOME_MANUFACTORY_);
    const float fTrade = income(CCountryLedger::_INCOME_TRADE_);
    const float fGold = income(CCountryLedger::_INCOME_GOLD_);
    // A net figure, below 0 when more is paid than received. It is kept out of the income total
    // and enters only its own line and the balance.
    const float fSubsidies = income(CCountryLedger::_INCOME_SUBSIDIES_) - expense(CCountryLedger::_EXPENSE_SUBSIDIES_);
    const float fIncome = fTax + fGoods + fTrade + fGold;
    // Fixed expenses: the advisors' monthly charge is their yearly cost.
    float fAdvisors = 0.0f;
    for (const CAdvisor* pAdvisor : pCountry->GetAdvisors())
        fAdvisors += static_cast<float>(pAdvisor->GetYearlyCost(pCountry->GetTag()).ToDouble());
    const float fMaintenance =
        static_cast<float>((pCountry->GetLandMaintenanceCost(pCountry->GetLandMaintenance()) +
                            pCountry->GetNavalMaintenanceCost(pCountry->GetNavalMaintenance()))
                               .ToDouble());
    float fInterest = 0.0f;
    // A loan of 200 at an interest of 5 adds 200 * 5 * 0.00083333335, about 0.83.
    for (const CLoan* pLoan : pCountry->GetLoans())
        fInterest += static_cast<float>(pLoan->GetAmount()) * (static_cast<float>(pLoan->GetInterest()) * 0.00083333335f);
    const float fFixed = fInterest + fMaintenance + fAdvisors;
    // The scale follows the estimated income.
    const float fEstimated = static_cast<float>(pCountry->GetEstimatedMonthlyIncome().ToDouble());
    // An exact comparison is enough, as an unchanged estimate converts to the same float; the
    // bars' ranges are then left alone.
    if (fEstimated != _fScale)
    {
        _fScale = fEstimated;
        for (const std::unique_ptr<CInvestmentSlider>& pSlider : _apSliders)
            pSlider->SetMaximum(_fScale);
    }
    // Everything not left to the treasury counts as invested: a scale of 12.5 with 3.0 in the
    // treasury gives 9.5. This holds as far as the amounts add up to the scale.
    const float fInvestments = _fScale - GetSliderValue(0);
    // For example 15.0 income, 4.0 fixed, 9.5 invested and subsidies of -0.5 leave 1.0.
    const float fBalance = fIncome - fFixed - fInvestments + fSubsidies;
    // A negative index means the kind is not known; the modifier then counts as 0 and the text
    // reads (100%).
    const int iTaxKind = FindModifierKindIndex(_KEYWORD_GLOBAL_TAX_MODIFIER_);
    const double fTaxModifier = iTaxKind >= 0 ? pCountry->GetModifierTotal(iTaxKind).ToDouble() : 0.0;
    CPanelLookup& lookup = Lookup();
    const auto amount = [](float fValue) { return Printed("%.1f", fValue); };
    const auto percent = [](double fValue) { return Printed("(%.0f%%)", fValue * 100.0); };
    SetText(lookup, pWindow, "domestictext_income", Localised("INCOME_HEADER"));
    SetText(lookup, pWindow, "domestictext_taxes", Localised("TAX"));
    SetText(lookup, pWindow, "domestictext_taxes_value", amount(fTax));
    // The tax modifier is an addition to a base of 1, so 0.15 prints as (115%). The two
    // efficiencies below are printed without that base: 0.35 gives (35%).
    SetText(lookup, pWindow, "domestictext_taxes_modifier", percent(1.0 + fTaxModifier));
    SetText(lookup, pWindow, "domestictext_goods", Localised("PROD_INCOME"));
    SetText(lookup, pWindow, "domestictext_goods_value", amount(fGoods));
    SetText(lookup, pWindow, "domestictext_goods_modifier", percent(pCountry->GetProductionEfficiency().ToDouble()));
    SetText(lookup, pWindow, "domestictext_trading", Localised("TRADE_INCOME"));
    SetText(lookup, pWindow, "domestictext_trading_value", amount(fTrade));
    SetText(lookup, pWindow, "domestictext_trading_modifier", percent(pCountry->GetTradeEfficiency().ToDouble()));
    SetText(lookup, pWindow, "domestictext_mines", Localised("GOLD_INCOME"));
    SetText(lookup, pWindow, "domestictext_mines_value", amount(fGold));
    SetText(lookup, pWindow, "domestictext_subsidies", Localised("WARSUBSIDIES_ECOVIEW"));
    SetText(lookup, pWindow, "domestictext_subsidies_value", amount(fSubsidies));
    SetText(lookup, pWindow, "domestictext_incometotal_value", amount(fIncome));
    SetText(lookup, pWindow, "domestictext_fixedexpense", Localised("EXPENSE_HEADER"));
    SetText(lookup, pWindow, "domestictext_advisorcost", Localised("MAINTENANCE_COURT"));
    SetText(lookup, pWindow, "domestictext_advisorcost_value", amount(fAdvisors));
    SetText(lookup, pWindow, "domestictext_militarymaintenance", Localised("MAINTENANCE_EXPENSE"));
    SetText(lookup, pWindow, "domestictext_militarymaintenance_value", amount(fMaintenance));
    SetText(lookup, pWindow, "domestictext_interest", Localised("INTERESTS_XPENSE"));
    SetText(lookup, pWindow, "domestictext_interest_value", amount(fInterest));
    SetText(lookup, pWindow, "domestictext_investments", Localised("INVESTS_EXPENSE"));
    SetText(lookup, pWindow, "domestictext_investments_value", amount(fInvestments));
    SetText(lookup, pWindow, "domestictext_expensetotal_value", amount(fInvestments + fFixed));
    SetText(lookup, pWindow, "domestictext_balance", Localised("BALANCE"));
    SetText(lookup, pWindow, "domestictext_balance_value", amount(fBalance));
    SetText(lookup, pWindow, "domestictext_inflation", Localised("INFLATION"));
    SetText(lookup, pWindow, "domestictext_inflation_value", amount(static_cast<float>(pCountry->GetInflation().ToDouble())));
}
