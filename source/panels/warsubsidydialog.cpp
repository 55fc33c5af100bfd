/*
 * Adds a duration in months to the offer dialog's money slider. The buttons change _iDuration,
 * Refresh renews _iAmount from the slider and the player's income, and FillAction copies both into
 * the action to be sent, so the offer carries the values last stored for display.
 */
#include "panels/warsubsidydialog.h"

#include "country/country.h"
#include "diplomacy/warsubsidyaction.h"
#include "gamestate/messagetypedatabase.h"
#include "gui/dialogwindow.h"
#include "gui/enginebutton.h"

CWarSubsidyDialog::CWarSubsidyDialog(CProvincePanelHost* pHost, const CDiplomaticAction& action, CDiplomacyView* pView)
    : COfferDialog(pHost, "WarSubsidyDialog", action, pView),
      _IncreaseDelegate(this, &CWarSubsidyDialog::OnIncreaseDuration),
      _DecreaseDelegate(this, &CWarSubsidyDialog::OnDecreaseDuration),
      _iAmount(0),
      _iDuration(12)
{
    // Computed in the body, once the base class has been built with its window.
    _iAmount = BaseAmount();
    ShowAmount(_iAmount);
    if (_pWindow != nullptr)
    {
        if (CEngineButton* pDecrease = _pWindow->FindButton(CString("decrease_duration_button")))
            pDecrease->AddListener(&_DecreaseDelegate);
        if (CEngineButton* pIncrease = _pWindow->FindButton(CString("increase_duration_button")))
            pIncrease->AddListener(&_IncreaseDelegate);
    }
    ShowDuration();
}

CWarSubsidyDialog::~CWarSubsidyDialog()
{
    if (_pWindow == nullptr)
        return;
    // The delegates are members of this class and are destroyed before the base class, so the
    // buttons must drop them here.
    if (CEngineButton* pDecrease = _pWindow->FindButton(CString("decrease_duration_button")))
        pDecrease->RemoveListener(&_DecreaseDelegate);
    if (CEngineButton* pIncrease = _pWindow->FindButton(CString("increase_duration_button")))
        pIncrease->RemoveListener(&_IncreaseDelegate);
}

std::int32_t CWarSubsidyDialog::BaseAmount() const
{
    const CCountry* pPlayer = Player();
    // Without a player the income counts as 0.
    return SliderAmount(pPlayer != nullptr ? pPlayer->GetEstimatedMonthlyIncome() : CFixedPoint(0));
}

void CWarSubsidyDialog::OnIncreaseDuration()
{
    // Moves by 6 and goes around at the ends: 12 becomes 18, and 60 becomes 6.
    _iDuration = Stepped(_iDuration, _STEP_, _STEP_, _MOST_);
    ShowDuration();
}

void CWarSubsidyDialog::OnDecreaseDuration()
{
    _iDuration = Stepped(_iDuration, -_STEP_, _STEP_, _MOST_);
    ShowDuration();
}

void CWarSubsidyDialog::ShowDuration()
{
    SetInstantText("duration_value", CString(static_cast<int>(_iDuration)) + " " + GetMessageText("MONTHS"));
}

void CWarSubsidyDialog::Refresh()
{
    _iAmount = BaseAmount();
    ShowAmount(_iAmount);
}

void CWarSubsidyDialog::FillAction(CDiplomaticAction& action)
{
    // An action of another kind is left as it is.
    if (auto* pSubsidy = dynamic_cast<CWarSubsidyAction*>(&action))
    {
        pSubsidy->SetAmount(_iAmount);
        pSubsidy->SetDuration(_iDuration);
    }
}
