/*
 * Adds interest and duration to the shared offer dialog and takes the sum from the money slider.
 * Refresh recomputes the sum from the current treasury, storing and showing the same number. Each
 * of the four button handlers steps one term and rewrites both term texts. When the player agrees,
 * the base calls FillAction, which copies the three stored values into the loan action.
 */
#include "panels/offerloandialog.h"

#include <utility>

#include "country/country.h"
#include "diplomacy/loanaction.h"
#include "gamestate/messagetypedatabase.h"
#include "gui/dialogwindow.h"
#include "gui/enginebutton.h"

COfferLoanDialog::COfferLoanDialog(CProvincePanelHost* pHost, const CDiplomaticAction& action, CDiplomacyView* pView)
    : COfferDialog(pHost, "OfferLoanDialog", action, pView),
      _IncreaseInterestDelegate(this, &COfferLoanDialog::OnIncreaseInterest),
      _DecreaseInterestDelegate(this, &COfferLoanDialog::OnDecreaseInterest),
      _IncreaseDurationDelegate(this, &COfferLoanDialog::OnIncreaseDuration),
      _DecreaseDurationDelegate(this, &COfferLoanDialog::OnDecreaseDuration),
      _iAmount(0),
      _iInterest(10),
      _iDuration(6)
{
    // Refresh first runs with an Update, so the opening amount is computed and shown here.
    _iAmount = BaseAmount();
    ShowAmount(_iAmount);
    // The first element spells out the pair type and the other three take it from there. The
    // destructor walks the same four pairs, so a button added here must be added there too.
    if (_pWindow != nullptr)
        for (const auto& [pName, pDelegate] :
             {std::pair<const char*, CGuiOwnerDelegate<COfferLoanDialog>*>{"decrease_intrest_button", &_DecreaseInterestDelegate},
              {"increase_intrest_button", &_IncreaseInterestDelegate},
              {"decrease_duration_button", &_DecreaseDurationDelegate},
              {"increase_duration_button", &_IncreaseDurationDelegate}})
            if (CEngineButton* pButton = _pWindow->FindButton(CString(pName)))
                pButton->AddListener(pDelegate);
    ShowTerms();
}

COfferLoanDialog::~COfferLoanDialog()
{
    // The delegates are destroyed before the base part of the dialog, so they have to leave the
    // buttons here.
    if (_pWindow == nullptr)
        return;
    for (const auto& [pName, pDelegate] :
         {std::pair<const char*, CGuiOwnerDelegate<COfferLoanDialog>*>{"decrease_intrest_button", &_DecreaseInterestDelegate},
          {"increase_intrest_button", &_IncreaseInterestDelegate},
          {"decrease_duration_button", &_DecreaseDurationDelegate},
          {"increase_duration_button", &_IncreaseDurationDelegate}})
        if (CEngineButton* pButton = _pWindow->FindButton(CString(pName)))
            pButton->RemoveListener(pDelegate);
}

std::int32_t COfferLoanDialog::BaseAmount() const
{
    const CCountry* pPlayer = Player();
    // A treasury of 200 with the slider at 25 gives 50; without a player country the base, and so
    // the amount, is 0.
    return SliderAmount(pPlayer != nullptr ? pPlayer->GetTreasury() : CFixedPoint(0));
}

void COfferLoanDialog::OnIncreaseInterest()
{
    _iInterest = Stepped(_iInterest, 1, COfferLoanAction::_MIN_INTEREST_, COfferLoanAction::_MAX_INTEREST_);
    ShowTerms();
}

void COfferLoanDialog::OnDecreaseInterest()
{
    _iInterest = Stepped(_iInterest, -1, COfferLoanAction::_MIN_INTEREST_, COfferLoanAction::_MAX_INTEREST_);
    ShowTerms();
}

void COfferLoanDialog::OnIncreaseDuration()
{
    _iDuration = Stepped(_iDuration, 1, COfferLoanAction::_MIN_YEARS_, COfferLoanAction::_MAX_YEARS_);
    ShowTerms();
}

void COfferLoanDialog::OnDecreaseDuration()
{
    // Below the shortest duration Stepped goes to the longest: 1 - 1 = 0 becomes 25.
    _iDuration = Stepped(_iDuration, -1, COfferLoanAction::_MIN_YEARS_, COfferLoanAction::_MAX_YEARS_);
    ShowTerms();
}

void COfferLoanDialog::ShowTerms()
{
    // SetInstantText skips a name it cannot find, so a misspelt control name here would just leave
    // its text unwritten.
    SetInstantText("intrest_value", CString(static_cast<int>(_iInterest)) + " %");
    SetInstantText("duration_value", CString(static_cast<int>(_iDuration)) + " " + GetMessageText("YEARS"));
}

void COfferLoanDialog::Refresh()
{
    _iAmount = BaseAmount();
    ShowAmount(_iAmount);
}

void COfferLoanDialog::FillAction(CDiplomaticAction& action)
{
    // An action of another kind is left as it is. The amount written is the one last shown, not a
    // fresh reading of the slider.
    if (auto* pLoan = dynamic_cast<COfferLoanAction*>(&action))
    {
        pLoan->SetAmount(_iAmount);
        pLoan->SetDuration(_iDuration);
        pLoan->SetInterest(_iInterest);
    }
}
