// CCancelLoanCommand ("cancel_loan", 508): a country refuses to repay a loan from another country.
// A player's order for his own country.
// Fields: those of every loan order (CLoanOrderCommand).
#pragma once

#include "command/loanordercommand.h"
#include "foundation/keywords.h"

#include <cstdint>

class CCancelLoanCommand : public CLoanOrderCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_CANCEL_LOAN_;

    CCancelLoanCommand();
    CCancelLoanCommand(const CCountryTag& country, CLoan* pLoan);

    void Execute() override;
    std::uint32_t GetType() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
};
