/*
 * Passes a loan order on to the country's ExtendLoan; the country and loan fields come from
 * CLoanOrderCommand.
 */
#include "command/extendloancommand.h"

#include "command/commandfields.h"
#include "country/country.h"
#include "country/loan.h"
#include "database/countrydatabase.h"

CExtendLoanCommand::CExtendLoanCommand() : CLoanOrderCommand(_TYPE_) {}

CExtendLoanCommand::CExtendLoanCommand(const CCountryTag& country, CLoan* pLoan) : CLoanOrderCommand(_TYPE_, country, pLoan) {}

void CExtendLoanCommand::Execute()
{
    // A tag that finds no country ends the order without effect. The loan is resolved from its
    // reference only now, at execution.
    if (CCountry* pCountry = FindCountry())
        pCountry->ExtendLoan(GetLoan().Get());
}

std::uint32_t CExtendLoanCommand::GetType() const { return _TYPE_; }

CCommand* CExtendLoanCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }
