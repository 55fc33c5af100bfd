// The loan dialogs of the player's country: a bank loan due (repay or extend), a loan from
// another country due (repay or refuse), and another country's loan offer (accept or
// decline). Each answer is a command through the session; the dialogs write nothing.
//
// The repayment dialogs give two months from the day they open: on the first day after that
// deadline the open dialog declines by itself, once. While the loan is larger than the
// treasury's whole part the repay button is disabled. A loan that has gone (paid, cancelled,
// its country gone) closes the dialog at the next poll with nothing posted; the loan is
// looked up by its id every time. Main thread only.
#pragma once

#include <memory>

#include "country/loan.h"
#include "database/countrytag.h"
#include "dialogs/dialog.h"
#include "foundation/date.h"
#include "foundation/idref.h"

class COfferLoanAction;

// The common part of the two repayment dialogs.
class CRepayLoanDialog : public CDialog
{
public:
    ~CRepayLoanDialog() override;

    void OnAgree() override;
    // Disables or enables repaying, declines after the deadline, then answers whether the
    // loan is still there.
    bool IsValid() override;

    const CDate& GetDeadline() const { return _deadline; }

protected:
    // The dialog of the loan the debtor owes, opened today.
    CRepayLoanDialog(CGameIdler* pIdler, CLoan* pLoan, const CCountryTag& debtor, const CDate& today,
                     const char* pTitle, const char* pDescription, const char* pDeclineKey);
    CLoan* FindLoan() const { return _loan.Get(); }
    // The debtor posts the refusal's command (extend or cancel).
    virtual void PostDecline(CLoan& loan) = 0;
    void OnDecline() override;

    CIdRef<CLoan> _loan;
    CCountryTag _debtor;
    CDate _deadline;
};

class CRepayBankLoanDialog : public CRepayLoanDialog
{
public:
    CRepayBankLoanDialog(CGameIdler* pIdler, CLoan* pLoan, const CCountryTag& debtor, const CDate& today);

protected:
    void PostDecline(CLoan& loan) override;
};

class CRepayCountryLoanDialog : public CRepayLoanDialog
{
public:
    CRepayCountryLoanDialog(CGameIdler* pIdler, CLoan* pLoan, const CCountryTag& debtor, const CDate& today);

protected:
    void PostDecline(CLoan& loan) override;
};

// Another country's offer of a loan; the dialog owns its copy of the offer.
class CIncomingLoanOfferDialog : public CDialog
{
public:
    CIncomingLoanOfferDialog(CGameIdler* pIdler, CLoan* pLoan, const CCountryTag& recipient,
                             std::unique_ptr<COfferLoanAction> pAction);
    ~CIncomingLoanOfferDialog() override;

    void OnAgree() override;
    void OnDecline() override;
    // Whether the offered loan is still pending.
    bool IsValid() override;

private:
    void Answer(std::int32_t iStage);

    CIdRef<CLoan> _loan;
    CCountryTag _recipient;
    std::unique_ptr<COfferLoanAction> _pAction;
};

// The repayment dialog of a loan of the player's country falling due today: the bank's or a
// country's, by the lender.
CDialog* MakeRepayLoanDialog(CGameIdler* pIdler, CLoan* pLoan, const CCountryTag& debtor, const CDate& today);
