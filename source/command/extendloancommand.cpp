#include "command/extendloancommand.h"

#include "command/commandfields.h"

CExtendLoanCommand::CExtendLoanCommand() : CLoanOrderCommand(_TYPE_) {}

CExtendLoanCommand::CExtendLoanCommand(const CCountryTag& country, CLoan* pLoan) : CLoanOrderCommand(_TYPE_, country, pLoan) {}

void CExtendLoanCommand::Execute()
{
    // Waits for the countries' loans, which move the expiry date and the interest.
}

std::uint32_t CExtendLoanCommand::GetType() const { return _TYPE_; }

CCommand* CExtendLoanCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }
