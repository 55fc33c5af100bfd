#include "command/payloancommand.h"

#include "command/commandfields.h"

CPayLoanCommand::CPayLoanCommand() : CLoanOrderCommand(_TYPE_) {}

CPayLoanCommand::CPayLoanCommand(const CCountryTag& country, CLoan* pLoan) : CLoanOrderCommand(_TYPE_, country, pLoan) {}

void CPayLoanCommand::Execute()
{
    // Waits for the countries' loans: the payment and the "REPAIDLOAN" reports.
}

std::uint32_t CPayLoanCommand::GetType() const { return _TYPE_; }

CCommand* CPayLoanCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }
