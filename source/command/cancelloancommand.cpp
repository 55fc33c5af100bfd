#include "command/cancelloancommand.h"

#include "command/commandfields.h"

CCancelLoanCommand::CCancelLoanCommand() : CLoanOrderCommand(_TYPE_) {}

CCancelLoanCommand::CCancelLoanCommand(const CCountryTag& country, CLoan* pLoan) : CLoanOrderCommand(_TYPE_, country, pLoan) {}

void CCancelLoanCommand::Execute()
{
    // Waits for the countries' loans: the casus belli and the "CANCELLOAN" reports.
}

std::uint32_t CCancelLoanCommand::GetType() const { return _TYPE_; }

CCommand* CCancelLoanCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }
