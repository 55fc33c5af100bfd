/*
 * Repays the loan through the country's own PayLoan; the base class reads and writes the fields,
 * and its IsValid establishes that the country owns the loan, which Execute does not test again.
 */
#include "command/payloancommand.h"

#include "command/commandfields.h"
#include "country/country.h"
#include "country/loan.h"
#include "database/countrydatabase.h"

CPayLoanCommand::CPayLoanCommand() : CLoanOrderCommand(_TYPE_) {}

CPayLoanCommand::CPayLoanCommand(const CCountryTag& country, CLoan* pLoan) : CLoanOrderCommand(_TYPE_, country, pLoan) {}

void CPayLoanCommand::Execute()
{
    if (CCountry* pCountry = FindCountry())
        pCountry->PayLoan(GetLoan().Get());
}

std::uint32_t CPayLoanCommand::GetType() const { return _TYPE_; }

CCommand* CPayLoanCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }
