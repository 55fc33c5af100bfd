/*
 * Passes country and loan to CLoanOrderCommand and, when run, hands the loan to the country's own
 * CancelLoan.
 */
#include "command/cancelloancommand.h"

#include "command/commandfields.h"
#include "country/country.h"
#include "country/loan.h"
#include "database/countrydatabase.h"

CCancelLoanCommand::CCancelLoanCommand() : CLoanOrderCommand(_TYPE_) {}

CCancelLoanCommand::CCancelLoanCommand(const CCountryTag& country, CLoan* pLoan) : CLoanOrderCommand(_TYPE_, country, pLoan) {}

void CCancelLoanCommand::Execute()
{
    // A tag that finds no country makes the order do nothing instead of failing.
    if (CCountry* pCountry = FindCountry())
        pCountry->CancelLoan(GetLoan().Get());
}

std::uint32_t CCancelLoanCommand::GetType() const { return _TYPE_; }

CCommand* CCancelLoanCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }
