/*
 * Holds what the offer dialogs share and leaves Refresh and FillAction to the derived ones. The
 * cloned action lives from the constructor until Update finds the dialog finished. OnAgree works
 * in a fixed order: date, dialog values, command, post, list rebuild, close; the command is made
 * from the copy, so the copy must be complete first.
 */
#include "panels/offerdialog.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "command/diplomaticactioncommand.h"
#include "database/countrydatabase.h"
#include "diplomacy/diplomaticaction.h"
#include "gamestate/gamestate.h"
#include "gui/dialogwindow.h"
#include "gui/instanttextbox.h"
#include "gui/scrollbar.h"
#include "panels/diplomacyview.h"
#include "panels/provincepanelhost.h"

COfferDialog::COfferDialog(CProvincePanelHost* pHost, const char* pType, const CDiplomaticAction& action,
                           CDiplomacyView* pView)
    : CDialog(DialogScreenOf(pHost), CString(pType)),
      _pHost(pHost),
      _pAction(action.Clone()),
      _pView(pView)
{
    SetLeftShield(_pAction->GetActor());
    SetRightShield(_pAction->GetRecipient());
}

COfferDialog::~COfferDialog() = default;

std::int32_t COfferDialog::AmountOf(CFixedPoint fBase, float fSliderValue)
{
    const float fShare = fSliderValue * 0.01f;
    // The raw value counts thousandths: 250500 is 250.5, and a slider at 50 gives 125.25, cut to
    // 125.
    const double fAmount = static_cast<double>(fBase.GetRaw()) * 0.001 * static_cast<double>(fShare);
    // A conversion of a value beyond the range would be undefined.
    constexpr double LOWEST = std::numeric_limits<std::int32_t>::min();
    constexpr double HIGHEST = std::numeric_limits<std::int32_t>::max();
    // Tested before the clamp, because std::clamp would let NaN through to the conversion.
    if (std::isnan(fAmount))
        return 0;
    return static_cast<std::int32_t>(std::trunc(std::clamp(fAmount, LOWEST, HIGHEST)));
}

std::int32_t COfferDialog::SliderAmount(CFixedPoint fBase) const
{
    const CScrollBar* pSlider = _pWindow != nullptr ? _pWindow->FindScrollBar(CString("money_slider")) : nullptr;
    return AmountOf(fBase, pSlider != nullptr ? pSlider->GetValue() : 0.0f);
}

void COfferDialog::ShowAmount(std::int32_t iAmount) { SetInstantText("money_value", CString(static_cast<int>(iAmount))); }

void COfferDialog::SetInstantText(const char* pName, const CString& sText)
{
    if (_pWindow != nullptr)
        if (CInstantTextBox* pBox = _pWindow->FindInstantTextBox(CString(pName)))
            pBox->SetText(sText);
}

bool COfferDialog::Update()
{
    if (!CDialog::Update())
    {
        // With the copy gone, a later OnAgree returns at its null check, and Refresh is not run.
        _pAction.reset();
        return false;
    }
    Refresh();
    return true;
}

void COfferDialog::OnAgree()
{
    if (IsClosed() || _pAction == nullptr)
        return;
    _pAction->SetDate(GetGameState().GetDate());
    FillAction(*_pAction);
    std::unique_ptr<CDiplomaticActionCommand> pCommand = _pAction->CreateCommand();
    Post(pCommand.release());
    // The recipient is read from the dialog's own copy, which the rebuild of the view's list does
    // not touch.
    if (_pView != nullptr)
        _pView->FillActionList(_pAction->GetRecipient());
    Close();
}

std::int32_t COfferDialog::Stepped(std::int32_t iValue, std::int32_t iStep, std::int32_t iLowest, std::int32_t iHighest)
{
    // With limits 1 and 20, a step of +1 from 20 makes 21 and returns 1; a step of -1 from 1 makes
    // 0 and returns 20.
    iValue += iStep;
    if (iValue > iHighest)
        return iLowest;
    if (iValue < iLowest)
        return iHighest;
    return iValue;
}

CCountry* COfferDialog::Player() { return PeekCountry(GetGameState().GetPlayerTag()); }

bool COfferDialog::IsValid() { return _pView != nullptr && _pView->IsShown(); }
