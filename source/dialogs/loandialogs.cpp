/*
 * Asks the player about a loan and turns the answer into something posted, without changing the
 * loan itself. The shared repayment class holds the loan as an id reference and the debtor as a
 * tag, and resolves both anew on each click and each poll. Its two subclasses supply the texts,
 * the shields and what a refusal posts. IsValid is the poll that drives the repay button, the
 * deadline and the end of the dialog. The offer dialog instead sets the stage of the action it
 * owns and posts the command made from it.
 */
#include "dialogs/loandialogs.h"

#include "command/diplomaticactioncommand.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "country/loan.h"
#include "dialogs/dialogtexts.h"
#include "diplomacy/loanaction.h"
#include "gamestate/gamestate.h"
#include "gui/dialogwindow.h"
#include "gui/enginebutton.h"
#include "shell/qevsettings.h"


CRepayLoanDialog::CRepayLoanDialog(CGameIdler* pIdler, CLoan* pLoan, const CCountryTag& debtor, const CDate& today,
                                   const char* pTitle, const char* pDescription, const char* pDeclineKey)
    : CDialog(pIdler, CString("DefaultDialog")),
      _loan(pLoan, pLoan != nullptr ? pLoan->GetId() : CId()),
      _debtor(debtor),
      _deadline(today)
{
    // Opened on 10 March, the deadline is 10 May; IsValid compares with a strict "greater than",
    // so the dialog still waits on 10 May and declines on 11 May.
    _deadline.AddMonths(2);
    // Without a loan the lender is a default tag and the amount argument stays unset, so
    // construction does not dereference null.
    const CCountryTag lender = pLoan != nullptr ? pLoan->GetLender() : CCountryTag();
    CText description = dialogtexts::Text(pDescription);
    if (pLoan != nullptr)
        description.SetArgument(CString("AMOUNT"), CString(pLoan->GetAmount()));
    description.SetArgument(CString("COUNTRY"), dialogtexts::CountryName(lender));
    SetTitle(dialogtexts::Localised(pTitle));
    SetDescription(dialogtexts::Format(description));
    dialogtexts::SetCaptions(*this, "REPAYLOAN", pDeclineKey);
}

CRepayLoanDialog::~CRepayLoanDialog() = default;

void CRepayLoanDialog::OnAgree()
{
    // A second click in the frame of the first answers nothing more.
    if (IsClosed())
        return;
    // The dialog can stay open while the game goes on, so the loan and the debtor may both have
    // gone by now. Then nothing is posted, but the dialog still closes.
    CLoan* pLoan = FindLoan();
    CCountry* pDebtor = PeekCountry(_debtor);
    if (pLoan != nullptr && pDebtor != nullptr)
        pDebtor->PostPayLoan(pLoan);
    Close();
}

void CRepayLoanDialog::OnDecline()
{
    if (IsClosed())
        return;
    CLoan* pLoan = FindLoan();
    // The debtor is tested here because the PostDecline overrides dereference it without a test of
    // their own.
    if (pLoan != nullptr && PeekCountry(_debtor) != nullptr)
        PostDecline(*pLoan);
    CDialog::OnDecline();
}

bool CRepayLoanDialog::IsValid()
{
    if (CLoan* pLoan = FindLoan())
        if (CEngineButton* pRepay = GetAgreeButton())
        {
            const CCountry* pDebtor = PeekCountry(_debtor);
            const std::int32_t iTreasury = pDebtor != nullptr ? pDebtor->GetTreasury().ToInt() : 0;
            // The treasury is cut to its whole part: with 199.9 a loan of 200 cannot be repaid,
            // with 200.0 it can. A missing debtor counts as a treasury of 0. Each poll decides
            // again, so the button follows the treasury while the dialog is open.
            if (pLoan->GetAmount() > iTreasury)
                pRepay->Disable();
            else
                pRepay->Enable();
        }
    // Once: the decline closes the dialog, which this same poll removes.
    if (FindLoan() != nullptr && GetGameState().GetDate() > _deadline)
        OnDecline();
    // Looked up again instead of reusing the first result, since the decline above may have run in
    // between.
    return FindLoan() != nullptr;
}

CRepayBankLoanDialog::CRepayBankLoanDialog(CGameIdler* pIdler, CLoan* pLoan, const CCountryTag& debtor,
                                           const CDate& today)
    : CRepayLoanDialog(pIdler, pLoan, debtor, today, "REPAYBANKLOAN_TITLE", "REPAYBANKLOAN_DESC", "EXTENDLOAN")
{
    SetLeftShield(debtor);
    SetRightShield(debtor);
}

void CRepayBankLoanDialog::PostDecline(CLoan& loan) { PeekCountry(_debtor)->PostExtendLoan(&loan); }

CRepayCountryLoanDialog::CRepayCountryLoanDialog(CGameIdler* pIdler, CLoan* pLoan, const CCountryTag& debtor,
                                                 const CDate& today)
    : CRepayLoanDialog(pIdler, pLoan, debtor, today, "REPAYCOUNTRY_TITLE", "REPAYCOUNTRY_DESC", "REFUSEPAY")
{
    const CCountryTag lender = pLoan != nullptr ? pLoan->GetLender() : CCountryTag();
    SetLeftShield(lender);
    SetRightShield(lender);
}

void CRepayCountryLoanDialog::PostDecline(CLoan& loan) { PeekCountry(_debtor)->PostCancelLoan(&loan); }

CIncomingLoanOfferDialog::CIncomingLoanOfferDialog(CGameIdler* pIdler, CLoan* pLoan, const CCountryTag& recipient,
                                                   std::unique_ptr<COfferLoanAction> pAction)
    : CDialog(pIdler, CString("DefaultDialog")),
      _loan(pLoan, pLoan != nullptr ? pLoan->GetId() : CId()),
      _recipient(recipient),
      _pAction(std::move(pAction))
{
    // Without an action the dialog keeps no texts or shields of its own, and Answer merely closes
    // it.
    if (_pAction == nullptr)
        return;
    const CCountryTag lender = _pAction->GetActor();
    CText description = dialogtexts::Text("OFFERLOAN_DESC");
    description.SetArgument(CString("AMOUNT"), CString(_pAction->GetAmount()));
    description.SetArgument(CString("INTEREST"), CString(_pAction->GetInterest()));
    // The amount and interest come from the action, but the expiry date is read from the loan, so
    // it needs its own null test.
    if (pLoan != nullptr)
        description.SetArgument(CString("DURATION"),
                                pLoan->GetExpiryDate().FormatDate(CString("dw  d , mw y"),
                                                                  GetQevSettings().GetLanguage()));
    description.SetArgument(CString("COUNTRY"), dialogtexts::CountryName(lender));
    SetTitle(dialogtexts::Localised("OFFERLOAN_TITLE"));
    SetDescription(dialogtexts::Format(description));
    dialogtexts::SetCaptions(*this, "ACCEPTLOAN", "DECLINELOAN");
    SetLeftShield(lender);
    SetRightShield(lender);
}

CIncomingLoanOfferDialog::~CIncomingLoanOfferDialog() = default;

void CIncomingLoanOfferDialog::Answer(std::int32_t iStage)
{
    // The closed test must come before Close, or a second click would post a second answer.
    if (_pAction != nullptr && !IsClosed())
    {
        _pAction->SetStage(iStage);
        // The unique pointer gives the command up here, so Post has to take it over.
        Post(_pAction->CreateCommand().release());
    }
    Close();
}

void CIncomingLoanOfferDialog::OnAgree() { Answer(CDiplomaticAction::_STAGE_ACCEPTED_); }

void CIncomingLoanOfferDialog::OnDecline() { Answer(CDiplomaticAction::_STAGE_REFUSED_); }

bool CIncomingLoanOfferDialog::IsValid() { return _loan.Get() != nullptr; }

CDialog* MakeRepayLoanDialog(CGameIdler* pIdler, CLoan* pLoan, const CCountryTag& debtor, const CDate& today)
{
    // Callers must be ready for null: no loan, no dialog.
    if (pLoan == nullptr)
        return nullptr;
    if (pLoan->IsBankLoan())
        return new CRepayBankLoanDialog(pIdler, pLoan, debtor, today);
    return new CRepayCountryLoanDialog(pIdler, pLoan, debtor, today);
}
